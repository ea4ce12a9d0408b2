/*
 * Judges whether a place on disk can be used by opening it as a directory and reading up to the
 * first real entry. EtatVolume does the work: it settles which directory to look at, through
 * LecteurDuChemin unless the complete path is asked for, and has EtatDeErreur translate errno when
 * the opening fails. VolumeDisponible reduces that status to yes or no.
 */
#include "database/bases/DisqueVolume.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace vt {

std::string TDisqueInfos::LecteurDuChemin(const std::string& chemin) {
  std::filesystem::path p(chemin);
  std::error_code ec;
  // A relative path such as "data/x" is placed under the current directory, which gives the root
  // "/". With ec, a failure yields an empty path instead of an exception, and EtatVolume then
  // opens ".".
  if (p.is_relative()) p = std::filesystem::absolute(p, ec);
  return p.root_path().string();
}

TypeEtatVolume TDisqueInfos::EtatDeErreur(int erreur) noexcept {
  switch (erreur) {
    case 0: return EV_Disponible;
    case ENOENT:
    case ENOTDIR: return EV_CheminIntrouvable;
#ifdef ENOMEDIUM
    case ENOMEDIUM:
#endif
    case ENODEV:
    case ENXIO: return EV_NonPret;
#ifdef EMEDIUMTYPE
    case EMEDIUMTYPE: return EV_SupportInconnu;
#endif
    case ENOSPC: return EV_Plein;
#ifdef EUCLEAN
    case EUCLEAN: return EV_Corrompu;
#endif
    case ENETUNREACH:
    case EHOSTUNREACH:
    case ECONNABORTED:
    case ETIMEDOUT: return EV_Reseau;
    default: return EV_Inconnu;
  }
}

TypeEtatVolume TDisqueInfos::EtatVolume(const std::string& chemin, std::string* message, bool cheminComplet) {
  const std::string cible = cheminComplet ? chemin : LecteurDuChemin(chemin);
  TypeEtatVolume etat;
  int erreur = 0;
  if (DIR* dossier = ::opendir(cible.empty() ? "." : cible.c_str())) {
    etat = EV_Vide;
    while (dirent* entree = ::readdir(dossier)) {
      std::string_view nom = entree->d_name;
      // An empty directory holds these two names as well, so they prove nothing.
      if (nom != "." && nom != "..") {
        etat = EV_Disponible;
        break;
      }
    }
    ::closedir(dossier);
    if (etat == EV_Vide) erreur = ENOENT;  // the search found nothing
  } else {
    // errno is read at once, before another call can overwrite it.
    erreur = errno;
    etat = EtatDeErreur(erreur);
  }
  if (message && etat != EV_Disponible) {
    *message = etat == EV_Inconnu ? DisqueVolumeInformationsInconnu.Texte()
                                  : std::string(std::strerror(erreur));
    std::string avecSeparateur = cible;
    if (avecSeparateur.empty() || avecSeparateur.back() != '/') avecSeparateur += '/';
    *message += " (" + avecSeparateur + ")";
  }
  return etat;
}

bool TDisqueInfos::VolumeDisponible(const std::string& chemin, std::string* message, bool cheminComplet) {
  switch (EtatVolume(chemin, message, cheminComplet)) {
    case EV_Vide:
    case EV_Disponible:
    case EV_PlusDEntree:
    case EV_Plein: return true;
    default: return false;
  }
}

}  // namespace vt
