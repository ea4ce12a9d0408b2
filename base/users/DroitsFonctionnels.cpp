#include "base/users/DroitsFonctionnels.h"

#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"

namespace vt {

static_assert(FlagsDesDroits[NombreDroits - 1] == FlagFormeCourante);

namespace {

bool TraitementInterneEnCours() {
  TNetBase* base = BaseCourante();
  return base && base->TraitementInterne();
}

TypeDroitsFonctionnels Flags(std::initializer_list<uint8_t> flags) {
  TypeDroitsFonctionnels d;
  for (uint8_t f : flags) d.Inclure(f);
  return d;
}

// A set in its current form; one written before flag 54 existed is widened.
TypeDroitsFonctionnels FormeCourante(TypeDroitsFonctionnels droits) {
  if (droits.Contient(FlagFormeCourante)) return droits;
  droits = droits + PlageDroits(6, 23) + PlageDroits(30, 32) + Flags({26, FlagFormeCourante, 103});
  if (droits.Contient(1)) droits = droits + Flags({27, 33});
  if (droits.Contient(2)) droits = droits + Flags({24, 25});
  return droits;
}

TypeAutorisations Booleens(const TypeDroitsFonctionnels& droits) {
  TypeAutorisations a{};
  for (int32_t i = 0; i < NombreDroits; ++i) a[size_t(i)] = droits.Contient(FlagsDesDroits[size_t(i)]);
  return a;
}

// What a group of that kind may hold: consultation groups never more than
// their mask, even with a stored set in the older form.
TypeDroitsFonctionnels DroitsDuGroupe(const TypeDroitsFonctionnels& droits, TypeGenreGroupeUtilisateurs genre) {
  const bool modification = uint8_t(genre) <= uint8_t(TypeGenreGroupeUtilisateurs::GG_Modification);
  return FormeCourante(droits) * (modification ? DroitsModification : MasqueDroitsConsultation);
}

// Nobody logged in may change nothing, except during internal processing.
TypeAutorisations AutorisationsSansUtilisateur() {
  return Booleens(TraitementInterneEnCours() ? DroitsTous : DroitsConsultation);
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

TypeDroitsFonctionnels DroitsDepuisAutorisations(const TypeAutorisations& autorisations) {
  TypeDroitsFonctionnels d;
  for (int32_t i = 0; i < NombreDroits; ++i)
    if (autorisations[size_t(i)]) d.Inclure(FlagsDesDroits[size_t(i)]);
  return d;
}

TypeAutorisations AutorisationsDepuisDroits(TypeDroitsFonctionnels droits) { return Booleens(FormeCourante(droits)); }

void MettreAJourDroitsGroupe(int32_t version, TypeDroitsFonctionnels& droits, TypeGenreGroupeUtilisateurs genre) {
  const uint8_t g = uint8_t(genre);
  switch (version) {
    case 1:
      droits.Inclure(5);
      break;
    case 5:
    case 6:
    case 7:
      if (g == 0) {
        droits = droits + Flags({34, 35, 55, 56, 57, 58, 59, 60});
      } else if (g == 1) {
        if (droits.Contient(29)) droits.Inclure(55);
        droits = droits + Flags({35, 56, 57, 58, 59, 60});
        droits.Exclure(34);
      } else {
        droits.Inclure(55);
        droits = droits - PlageDroits(56, 60);
      }
      break;
    case 8:
      if (g <= 1) droits.Inclure(61);
      else droits.Exclure(61);
      break;
    default:
      break;
  }
}

TypeDroitsFonctionnels DroitsParDefautDuGenre(uint8_t genre) {
  switch (genre) {
    case 0: return DroitsModification;
    case 1: return DroitsModificationStandard;
    default: return DroitsConsultation;
  }
}

bool EnregistrerAutorisationsGroupe(const TypeAutorisations& autorisations) {
  if (XiGroupesUtilisateurs == nullptr || XiArticleCourant(XiGroupesUtilisateurs) == 0) return false;
  TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
  g.Droits = DroitsDepuisAutorisations(autorisations);
  return ModifierGroupeUtilisateurs(g);
}

TypeAutorisations AutorisationsGroupeCourant() {
  if (TraitementInterneEnCours()) return Booleens(DroitsTous);
  if (XiGroupesUtilisateurs == nullptr) return Booleens(DroitsTous * DroitsModification);
  return Booleens(DroitsDuGroupe(XiGroupesUtilisateurs->Droits, XiGroupesUtilisateurs->Genre));
}

TypeAutorisations AutorisationsGroupeUtilisateurCourant() {
  const uint32_t utilisateur = NumeroUtilisateurCourant();
  if (utilisateur == 0) return AutorisationsSansUtilisateur();
  TCurseursSauves curseurs;
  if (ChercherGroupeUtilisateur(utilisateur, NumeroProfilCourant())) return AutorisationsGroupeCourant();
  return Booleens(UtilisateurExiste(utilisateur) ? DroitsModification : MasqueDroitsConsultation);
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
  static const TypeAutorisations tous = Booleens(DroitsTous);
  return tous;
}

// The rights and the group's kind of a user who is logged in, found in the
// tables as they are now.
void TrouverDroits(uint32_t utilisateur, TDroitsConnus& connus) {
  connus.parGroupe = false;
  if (!ChercherUtilisateur(utilisateur)) {
    connus.autorisations = Booleens(MasqueDroitsConsultation);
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
    connus.autorisations = Booleens(DroitsDuGroupe(XiGroupesUtilisateurs->Droits, XiGroupesUtilisateurs->Genre));
    connus.genre = superviseur ? 0 : uint8_t(XiGroupesUtilisateurs->Genre);
  } else {
    connus.autorisations = Booleens(DroitsModification);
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
