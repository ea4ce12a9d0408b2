#include "base/recherche/RechercheBases.h"

#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/product/SupNetBase.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Minuscules.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

bool Correspond(const std::string& motif, const std::string& nom) {
  // "*.*" names every file, as the users of these patterns expect.
  const std::string m = motif == "*.*" ? "*" : motif;
  return ::fnmatch(m.c_str(), nom.c_str(), FNM_CASEFOLD) == 0;
}

}  // namespace

std::vector<std::string> DecouperMotifs(const std::string& texte) {
  std::vector<std::string> motifs;
  std::string courant;
  bool guillemets = false;
  auto finir = [&] {
    if (courant.empty()) return;
    if (courant.find('.') == std::string::npos && courant.find('*') == std::string::npos) courant += "*.*";
    motifs.push_back(courant);
    courant.clear();
  };
  for (char c : texte) {
    if (c == '"') guillemets = !guillemets;
    else if (!guillemets && (c == ';' || c == ' ' || c == '\t')) finir();
    else courant += c;
  }
  finir();
  return motifs;
}

std::string PremierMot(const std::string& texte) { return texte.substr(0, texte.find(' ')); }

std::string TexteTaille(int64_t taille, bool avecBlanc) {
  if (taille < 1024) return std::to_string(taille);
  return std::to_string(taille / 1024 + 1) + (avecBlanc ? " " : "") + RechercheBases_SupConstKo1.Texte();
}

std::string TLigneRecherche::NomComplet() const { return (fs::path(Dossier) / Nom).string(); }

bool TLigneRecherche::Ouvrable() const {
  const std::string bas = Minuscules(NomComplet());
  return bas.find(".vlt") != std::string::npos || bas.find(".smp") != std::string::npos;
}

TRechercheBases::TRechercheBases() {
  const char* maison = std::getenv("HOME");
  DossierDepart = maison && *maison ? maison : fs::current_path().string();
  Motifs = DecouperMotifs(PremierMot(RechercheBases_EcrRechercherBaseComboRech1.Texte()));
}

void TRechercheBases::ChercherDans(const std::string& dossier) {
  for (const std::string& motif : Motifs) {
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, fs::directory_options::skip_permission_denied, erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
      const fs::directory_entry& entree = *it;
      std::error_code e;
      if (entree.is_directory(e)) continue;
      const std::string nom = entree.path().filename().string();
      if (!Correspond(motif, nom)) continue;
      TLigneRecherche ligne;
      ligne.Nom = nom;
      ligne.Dossier = entree.path().parent_path().lexically_normal().string();
      ligne.Taille = int64_t(entree.file_size(e));
      const auto quand = entree.last_write_time(e);
      // The file clock has an epoch of its own: the date is taken on the system's.
      ligne.Date = int64_t(std::chrono::duration_cast<std::chrono::seconds>(
                               std::chrono::file_clock::to_sys(quand).time_since_epoch())
                               .count());
      stock_.push_back(ligne);
      affichees_.push_back(ligne);
      ++fichiers_;
    }
    // A folder counts once per pattern.
    ++dossiers_;
  }
}

bool TRechercheBases::Rechercher() {
  stock_.clear();
  affichees_.clear();
  fichiers_ = dossiers_ = 0;
  arret_ = arrete_ = false;
  auto sousDossiers = [](const std::string& dossier, std::vector<std::string>& file) {
    std::error_code erreur;
    for (fs::directory_iterator it(dossier, fs::directory_options::skip_permission_denied, erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
      std::error_code e;
      // Links to folders are not followed: a loop of links would never end.
      if (it->is_directory(e) && !it->is_symlink(e)) file.push_back(it->path().string());
    }
  };
  std::vector<std::string> niveau, suivant;
  sousDossiers(DossierDepart, niveau);
  ChercherDans(DossierDepart);
  while (!niveau.empty()) {
    suivant.clear();
    for (const std::string& dossier : niveau) {
      if (Avancer) Avancer();
      if (arret_) {
        arrete_ = true;
        return false;
      }
      sousDossiers(dossier, suivant);
      ChercherDans(dossier);
    }
    niveau.swap(suivant);
  }
  return true;
}

std::string TRechercheBases::TexteCompteurs() const {
  std::string texte = std::to_string(fichiers_) + " " + RechercheBases_EcrRechercherBaseFichiersTrouves.Texte() + " " +
                      std::to_string(dossiers_) + " " + RechercheBases_EcrRechercherBaseDossiersParcourus.Texte();
  if (arrete_) texte += RechercheBases_EcrRechercherBaseDossiersParcourusStop.Texte();
  return texte;
}

void TRechercheBases::Trier(TypeColonneRecherche colonne) {
  affichees_ = stock_;
  std::stable_sort(affichees_.begin(), affichees_.end(), [colonne](const TLigneRecherche& a, const TLigneRecherche& b) {
    switch (colonne) {
      case TypeColonneRecherche::Nom: return a.Nom < b.Nom;
      case TypeColonneRecherche::Dossier: return a.Dossier < b.Dossier;
      case TypeColonneRecherche::Taille: return a.Taille < b.Taille;
      case TypeColonneRecherche::Date: return a.Date < b.Date;
    }
    return false;
  });
}

bool TRechercheBases::Supprimer(size_t ligne) {
  if (ligne >= affichees_.size()) return false;
  const std::string nom = affichees_[ligne].NomComplet();
  if (AfficherBoiteDeDialogue(true, RechercheBases_EcrRechercherBaseEcraser.Texte() + "\r" + nom, std::string(), false,
                              0, 0, 0, nullptr, GF_BoutonOui | GF_BoutonNon | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return false;
  std::error_code erreur;
  if (!fs::remove(nom, erreur)) return false;
  affichees_.erase(affichees_.begin() + std::ptrdiff_t(ligne));
  return true;
}

bool TRechercheBases::Ouvrir(size_t ligne) {
  if (ligne >= affichees_.size() || !affichees_[ligne].Ouvrable()) return false;
  return TGestionnaireFichier::OuvrirBase(affichees_[ligne].NomComplet());
}

}  // namespace vt
