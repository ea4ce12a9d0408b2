// The rights of the logged-in user and of the groups of the users tables:
// the sets of DroitsFonctionnels.cpp read where the users module keeps them.
#include "base/users/DroitsFonctionnels.h"

#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

bool TraitementInterneEnCours() {
  TNetBase* base = BaseCourante();
  return base && base->TraitementInterne();
}

// Nobody logged in may change nothing, except during internal processing.
TypeAutorisations AutorisationsSansUtilisateur() {
  return BooleensDesDroits(TraitementInterneEnCours() ? DroitsTous : DroitsConsultation);
}

// The cursors of the users and groups tables, put back at the end.
class TCurseursSauves {
 public:
  TCurseursSauves() {
    XiEmpiler(XiUtilisateurs);
    XiEmpiler(XiGroupesUtilisateurs);
  }
  ~TCurseursSauves() {
    XiDepiler(XiGroupesUtilisateurs);
    XiDepiler(XiUtilisateurs);
  }
  TCurseursSauves(const TCurseursSauves&) = delete;
  TCurseursSauves& operator=(const TCurseursSauves&) = delete;
};

}  // namespace

bool EnregistrerAutorisationsGroupe(const TypeAutorisations& autorisations) {
  if (XiGroupesUtilisateurs == nullptr || XiArticleCourant(XiGroupesUtilisateurs) == 0) return false;
  TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
  g.Droits = DroitsDepuisAutorisations(autorisations);
  return ModifierGroupeUtilisateurs(g);
}

TypeAutorisations AutorisationsGroupeCourant() {
  if (TraitementInterneEnCours()) return BooleensDesDroits(DroitsTous);
  if (XiGroupesUtilisateurs == nullptr) return BooleensDesDroits(DroitsTous * DroitsModification);
  return BooleensDesDroits(DroitsDuGroupe(XiGroupesUtilisateurs->Droits, XiGroupesUtilisateurs->Genre));
}

TypeAutorisations AutorisationsGroupeUtilisateurCourant() {
  const uint32_t utilisateur = NumeroUtilisateurCourant();
  if (utilisateur == 0) return AutorisationsSansUtilisateur();
  TCurseursSauves curseurs;
  if (ChercherGroupeUtilisateur(utilisateur, NumeroProfilCourant())) return AutorisationsGroupeCourant();
  return BooleensDesDroits(UtilisateurExiste(utilisateur) ? DroitsModification : MasqueDroitsConsultation);
}

namespace {

// What the logged-in user's rights come to, kept while the users module's
// generation stays the same: every service call tests a right, and finding
// the user and his group each time cost more than the call's own work. Only
// whether internal processing runs is read again at each test, for it
// follows the current base and its transaction, not the users tables.
struct TDroitsConnus {
  uint64_t generation = 0;
  bool valides = false;
  // The user's group was found: internal processing then grants everything.
  bool parGroupe = false;
  TypeAutorisations autorisations{};
  uint8_t genre = 0;
};

TDroitsConnus& DroitsConnus() {
  // One per thread: a thread never reads what another is writing.
  thread_local TDroitsConnus connus;
  return connus;
}

const TypeAutorisations& AutorisationsTraitementInterne() {
  static const TypeAutorisations tous = BooleensDesDroits(DroitsTous);
  return tous;
}

// The rights and the group's kind of a user who is logged in, found in the
// tables as they are now.
void TrouverDroits(uint32_t utilisateur, TDroitsConnus& connus) {
  connus.parGroupe = false;
  if (!ChercherUtilisateur(utilisateur)) {
    connus.autorisations = BooleensDesDroits(MasqueDroitsConsultation);
    connus.genre = 1;
    return;
  }
  const bool superviseur = EstSuperviseur();
  // The supervisor's rights are those of the group named as the
  // administration group, but his kind is always 0.
  const bool trouve = superviseur ? ChercherGroupeUtilisateursParNom(NomGroupeAdministration())
                                  : ChercherGroupeUtilisateur(utilisateur, NumeroProfilCourant());
  if (trouve) {
    connus.parGroupe = true;
    connus.autorisations = BooleensDesDroits(DroitsDuGroupe(XiGroupesUtilisateurs->Droits, XiGroupesUtilisateurs->Genre));
    connus.genre = superviseur ? 0 : uint8_t(XiGroupesUtilisateurs->Genre);
  } else {
    connus.autorisations = BooleensDesDroits(DroitsModification);
    connus.genre = superviseur ? 0 : 1;
  }
}

// Those of the current generation. The cursors of the users and groups
// tables are saved and put back whether the tables are searched or not, so
// that a test leaves them, their buffers and the status of the last read
// exactly as a search would.
const TDroitsConnus& DroitsUtilisateurConnecte(uint32_t utilisateur) {
  TDroitsConnus& connus = DroitsConnus();
  const uint64_t generation = GenerationUtilisateurs();
  TCurseursSauves curseurs;
  if (!connus.valides || connus.generation != generation) {
    connus.valides = false;
    TrouverDroits(utilisateur, connus);
    connus.generation = generation;
    connus.valides = true;
  }
  return connus;
}

}  // namespace

TypeAutorisations AutorisationsUtilisateurCourant() {
  const uint32_t utilisateur = NumeroUtilisateurCourant();
  if (utilisateur == 0) return AutorisationsSansUtilisateur();
  const TDroitsConnus& connus = DroitsUtilisateurConnecte(utilisateur);
  if (connus.parGroupe && TraitementInterneEnCours()) return AutorisationsTraitementInterne();
  return connus.autorisations;
}

uint8_t GenreGroupeUtilisateurCourant() {
  const uint32_t utilisateur = NumeroUtilisateurCourant();
  if (utilisateur == 0) return uint8_t(TypeGenreGroupeUtilisateurs::GG_Consultation);
  return DroitsUtilisateurConnecte(utilisateur).genre;
}

bool DroitAccorde(int32_t droit) {
  return droit >= 0 && droit < NombreDroits && AutorisationsUtilisateurCourant()[size_t(droit)];
}

bool DroitNonRestreint(int32_t droit) { return GenreGroupeUtilisateurCourant() <= 1 || DroitAccorde(droit); }

bool DroitCreerCours() { return TraitementInterneEnCours() || DroitAccorde(30); }

bool DroitImpressionOuPDF() {
  const TypeAutorisations a = AutorisationsUtilisateurCourant();
  return a[41] || a[42];
}

bool DroitImpressionPDFOuMail() {
  const TypeAutorisations a = AutorisationsUtilisateurCourant();
  return a[41] || a[42] || a[37];
}

bool DroitImpressionOuMail() {
  const TypeAutorisations a = AutorisationsUtilisateurCourant();
  return a[41] || a[37];
}

bool DroitEnvoiMailsDuGroupe() { return AutorisationsGroupeUtilisateurCourant()[37]; }

}  // namespace vt
