/*
 * Keeps a small store of show or hide defaults keyed by kind and Numero, and derives from it the
 * first flag of an item according to its owner. Entries come from the per-user stream, from
 * explicit additions and from the synchronisation, which completes what the stream gave and so
 * must run after it. The functions on the current entry work through the store's own cursor and
 * buffer; the others look an entry up by key and work on a local copy. Numbers are taken from the
 * users base, and a TPositionXi is declared on its tables before the searches that move their
 * cursors.
 */
#include "data/visibilite/SupPreferenceVisibilite.h"

#include <cstring>

#include "base/users/Utilisateurs.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiPreferenceVisibilite = nullptr;

namespace {

// Dereferences the store pointer without a test, so the store must exist before the call.
TypePreferenceVisibilite& PreferenceCourante() {
  return *static_cast<TypePreferenceVisibilite*>(XiPreferenceVisibilite);
}

// A local static is built at the first call, so the hook can be installed from another unit's
// static initialisation whatever the order. It stays empty until InstallerBaseChargee is called.
std::function<bool()>& BaseChargee() {
  static std::function<bool()> chargee;
  return chargee;
}

uint32_t ChercherEntree(uint8_t genre, uint32_t numero) {
  if (!XiPreferenceVisibilite) return 0;
  TypePreferenceVisibilite cle{};
  cle.Genre = genre;
  cle.Numero = numero;
  return XiTrouverEgal(XiPreferenceVisibilite, 1, &cle);
}

// Creates the store at first use, so callers need no prior set-up. An entry already there keeps
// its flag and the result is false.
bool Ajouter(uint8_t genre, uint32_t numero, bool affiche) {
  if (!XiPreferenceVisibilite) CreerPreferencesVisibilite();
  TypePreferenceVisibilite entree{};
  entree.Genre = genre;
  entree.Numero = numero;
  entree.Affiche = affiche ? 1 : 0;
  // The unique index refuses an entry that exists.
  return XiAjouterDepuis(XiPreferenceVisibilite, &entree) != 0;
}

// The Numero of the group or user under the users base's cursor; 0 when none.
uint32_t NumeroSousLeCurseur(uint8_t genre) {
  // The conditional takes the whole && test: a missing table or an unset cursor gives 0. Any kind
  // other than PV_Groupe is read from the users.
  if (genre == PV_Groupe) return XiGroupesUtilisateurs && XiArticleCourant(XiGroupesUtilisateurs) ? XiGroupesUtilisateurs->Numero : 0;
  return XiUtilisateurs && XiArticleCourant(XiUtilisateurs) ? XiUtilisateurs->Numero : 0;
}

}  // namespace

// The key is the kind byte, then Numero, so group 5 and user 5 are two distinct entries.
VT_DEFINIR_STOCK_VISIBILITE(XiPreferenceVisibilite, TypePreferenceVisibilite, CreerPreferencesVisibilite,
                            DetruirePreferencesVisibilite, Preference, EcrirePreferencesVisibilite,
                            {&PreferenceCourante().Genre, 1, ComparerOctets},
                            ChampCardinal(PreferenceCourante().Numero))

bool LirePreferencesVisibilite(TStream& flux) {
  if (!XiPreferenceVisibilite) CreerPreferencesVisibilite();
  TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  return LireBlocVisibilite(flux, sizeof(TypePreferenceVisibilite), [](void* p) {
    TypePreferenceVisibilite e;
    std::memcpy(&e, p, sizeof e);
    // The number must still exist in the table of its kind. An unknown kind gives false and its
    // entry is dropped.
    const bool existe = e.Genre == PV_Groupe       ? ChercherGroupeUtilisateursParNumero(e.Numero)
                        : e.Genre == PV_Utilisateur ? ChercherUtilisateur(e.Numero)
                                                    : false;
    if (existe) Ajouter(e.Genre, e.Numero, e.Affiche != 0);
  });
}

bool AjouterPreference(uint8_t genre, uint32_t article, bool affiche) {
  TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  uint32_t numero = 0;
  // The record number only serves to reach the record: the entry is keyed on its Numero.
  if (genre == PV_Groupe) {
    TypeGroupeUtilisateurs g;
    if (!LireEnregistrement(XiGroupesUtilisateurs, article, &g, sizeof g)) return false;
    numero = g.Numero;
  } else if (genre == PV_Utilisateur) {
    TypeUtilisateur u;
    if (!LireEnregistrement(XiUtilisateurs, article, &u, sizeof u)) return false;
    numero = u.Numero;
  } else {
    return false;
  }
  return Ajouter(genre, numero, affiche);
}

bool ChercherPreferenceCourante(uint8_t genre) {
  return ChercherParCle(XiPreferenceVisibilite, 1, [&] {
    PreferenceCourante().Genre = genre;
    PreferenceCourante().Numero = NumeroSousLeCurseur(genre);
  });
}

bool ModifierPreferenceCourante(bool affiche) {
  // The entry to change is the one under the store's cursor, so a successful search must come
  // first.
  if (!XiPreferenceVisibilite || XiArticleCourant(XiPreferenceVisibilite) == 0) return false;
  PreferenceCourante().Affiche = affiche ? 1 : 0;
  return XiModifier(XiPreferenceVisibilite);
}

bool SupprimerPreferenceCourante() {
  return XiPreferenceVisibilite && XiArticleCourant(XiPreferenceVisibilite) != 0 && XiSupprimer(XiPreferenceVisibilite);
}

void InstallerBaseChargee(std::function<bool()> chargee) { BaseChargee() = std::move(chargee); }

void SupprimerPreference(uint8_t genre) {
  // Calling an empty std::function throws, hence the first test; without a hook, nothing is
  // deleted.
  if (!BaseChargee() || !BaseChargee()()) return;
  TPositionXi position(XiPreferenceVisibilite);
  // The key comes from the users base's cursor, so the group or user being removed must still be
  // current here.
  const uint32_t n = ChercherEntree(genre, NumeroSousLeCurseur(genre));
  if (n != 0) XiSupprimerArticle(XiPreferenceVisibilite, n);
}

bool PreferenceAffichee(uint8_t genre, uint32_t numero) {
  const uint32_t n = ChercherEntree(genre, numero);
  TypePreferenceVisibilite e;
  return n != 0 && XiLireDans(XiPreferenceVisibilite, n, &e) && e.Affiche != 0;
}

void SynchroniserPreferencesVisibilite() {
  if (!XiPreferenceVisibilite) CreerPreferencesVisibilite();
  TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  const uint32_t connecte = NumeroUtilisateurCourant();
  bool superviseur = false;
  uint32_t groupeDuConnecte = 0;
  if (ChercherUtilisateur(connecte)) {
    superviseur = EstSuperviseur();
    // The group is only looked up for an ordinary user. A supervisor, or a user without a group
    // for this profile, leaves groupeDuConnecte at 0.
    if (!superviseur && ChercherGroupeUtilisateur(connecte, NumeroProfilCourant()))
      groupeDuConnecte = XiGroupesUtilisateurs->Numero;
  }
  TypeGroupeUtilisateurs g;
  for (uint32_t rang = 1; XiLireRang(XiGroupesUtilisateurs, IndexGroupeNom, rang, &g) != 0; ++rang) {
    const uint32_t n = ChercherEntree(PV_Groupe, g.Numero);
    if (n == 0) {
      // For a user of group 3 among new groups 2, 3 and 4, the flags are 0, 1 and 0. With
      // groupeDuConnecte at 0, all three get 1.
      Ajouter(PV_Groupe, g.Numero, groupeDuConnecte == 0 || g.Numero == groupeDuConnecte);
    } else if (g.Numero == groupeDuConnecte) {
      TypePreferenceVisibilite e;
      XiLireDans(XiPreferenceVisibilite, n, &e);
      // A user's own group is forced back to shown at each synchronisation; the other existing
      // entries keep their flag.
      if (!e.Affiche) {
        e.Affiche = 1;
        XiModifierArticle(XiPreferenceVisibilite, n, &e);
      }
    }
  }
  // The supervisor's entry starts shown whoever is logged in. An existing one is forced to shown
  // only when the supervisor himself is logged in, so another user's choice to hide his items is
  // kept.
  if (ChercherSuperviseur()) {
    const uint32_t numeroSuperviseur = XiUtilisateurs->Numero;
    const uint32_t n = ChercherEntree(PV_Utilisateur, numeroSuperviseur);
    if (n == 0) {
      Ajouter(PV_Utilisateur, numeroSuperviseur, true);
    } else if (superviseur) {
      TypePreferenceVisibilite e;
      XiLireDans(XiPreferenceVisibilite, n, &e);
      if (!e.Affiche) {
        e.Affiche = 1;
        XiModifierArticle(XiPreferenceVisibilite, n, &e);
      }
    }
  }
}

bool VisibiliteInitialeDuProprietaire(TypeReferenceUtilisateur proprietaire) {
  uint32_t numero = 0;
  bool superviseur = false;
  // An unknown owner gives shown, whereas a known one without a group for the profile gives
  // hidden. For an owner in group 3, the entry (PV_Groupe, 3) decides, and its absence means
  // hidden.
  if (!UtilisateurProprietaire(proprietaire, numero, superviseur)) return true;
  if (superviseur) return PreferenceAffichee(PV_Utilisateur, numero);
  TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  if (!ChercherGroupeUtilisateur(numero, NumeroProfilCourant())) return false;
  return PreferenceAffichee(PV_Groupe, XiGroupesUtilisateurs->Numero);
}

}  // namespace vt
