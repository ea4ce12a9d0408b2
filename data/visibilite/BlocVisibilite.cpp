/*
 * Moves visibility entries between a store and the per-user stream as raw fixed-size records
 * behind an 8-byte header, and lets a routine edit them in place. It also answers what the stores
 * need to know about the current list, the base's state and an entry's owner. Cursor positions are
 * held by TPositionXi objects around the edits and the user searches.
 */
#include "data/visibilite/BlocVisibilite.h"

#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"

namespace vt {

bool LireBlocVisibilite(TStream& flux, uint32_t taille, const std::function<void(void* entree)>& ajouter) {
  uint32_t nombre = 0, tailleLue = 0;
  // Entries are raw record images, so a different size cannot be interpreted; the refusal comes
  // before any entry is handed over.
  if (flux.Read(&nombre, 4) != 4 || flux.Read(&tailleLue, 4) != 4 || tailleLue != taille) return false;
  const int64_t debut = flux.Position();
  std::vector<uint8_t> entree(taille);
  for (uint32_t i = 0; i < nombre; ++i) {
    if (flux.Read(entree.data(), taille) != int64_t(taille)) {
      // Computed in 64 bits so the product cannot wrap at 32. With 10 entries of 12 bytes starting
      // at 108, the end is 228. Entries already handed to ajouter are not taken back.
      const int64_t fin = debut + int64_t(nombre) * int64_t(taille);
      return flux.Seek(fin, TOrigineFlux::Debut) == fin;
    }
    // The same buffer serves every entry, so ajouter must copy what it wants to keep.
    ajouter(entree.data());
  }
  return true;
}

bool EcrireBlocVisibilite(TStream& flux, void* xi) {
  // A null store still writes a header, with count 0 and size 0, so the next block starts where a
  // reader expects it.
  const uint32_t nombre = xi ? XiNombre(xi) : 0;
  const uint32_t taille = xi ? ObjetXi(xi).TailleArticle() : 0;
  if (flux.Write(&nombre, 4) != 4 || flux.Write(&taille, 4) != 4) return false;
  // The extra byte keeps the buffer from being empty when the size is 0.
  std::vector<uint8_t> entree(taille + 1);
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    XiLireRang(xi, 1, rang, entree.data());
    if (flux.Write(entree.data(), taille) != int64_t(taille)) return false;
  }
  return true;
}

void ModifierEntreesVisibilite(void* xi, const std::function<bool(void* entree)>& routine) {
  if (!xi) return;
  TPositionXi position(xi);
  std::vector<uint8_t> entree(XiTailleArticle(xi));
  // The flags are not keys: changing one never moves an entry in index 1.
  for (uint32_t rang = 1; rang <= XiNombre(xi); ++rang) {
    const uint32_t n = XiLireRang(xi, 1, rang, entree.data());
    // A rank that yields no record is skipped, and an entry the routine declines is not written
    // back, even if its buffer was changed.
    if (n != 0 && routine(entree.data())) XiModifierArticle(xi, n, entree.data());
  }
}

// Calling an empty std::function throws, so the getters below test theirs first and fall back to
// kind 0 or an empty selection.
VT_PORT_INSTALLE(TypePortListeCourante, PortListe, InstallerPortListeCourante)

int32_t GenreListeCourante() { return PortListe().Genre ? PortListe().Genre() : 0; }
TCardinalDynArray SelectionListeCourante() { return PortListe().Selection ? PortListe().Selection() : TCardinalDynArray{}; }

bool GestionVisibiliteActive() { return ParametresUtilisateur().RessourcesVisualisables() != 0; }

bool BaseEnLecture() {
  TNetBase* base = BaseCourante();
  return base && base->EstDansEtat(EB_LectureFichiers);
}

bool UtilisateurProprietaire(TypeReferenceUtilisateur proprietaire, uint32_t& numero, bool& superviseur) {
  // Both outputs are reset first, so a false answer leaves 0 and false in them.
  numero = 0;
  superviseur = false;
  const uint32_t n = proprietaire.Numero();
  if (n == 0) return false;
  TPositionXi position(XiUtilisateurs);
  if (!ChercherUtilisateur(n)) return false;
  numero = n;
  // Takes no argument, so it must follow the search that made this user current.
  superviseur = EstSuperviseur();
  return true;
}

std::string GroupeDuProprietaire(TypeReferenceUtilisateur proprietaire) {
  uint32_t numero = 0;
  bool superviseur = false;
  // The supervisor is turned away like an unknown owner, before the groups are consulted.
  if (!UtilisateurProprietaire(proprietaire, numero, superviseur) || superviseur) return {};
  TPositionXi groupes(XiGroupesUtilisateurs);
  return NomGroupeUtilisateurDeLogin(proprietaire.NomProtege(), NumeroProfilCourant());
}

const TypePortListeCourante& PortListeCourante() { return PortListe(); }

}  // namespace vt
