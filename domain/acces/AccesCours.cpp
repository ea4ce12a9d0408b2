/*
 * Answers questions about courses: family, weeks, resources, headcounts, memos, and whether an
 * operation is allowed. Some functions take a course number and read a copy of its record; others
 * work on the current record of XiCours, so the caller must have loaded the right course first.
 * Where a current-record function is needed for another course, the code loads that course and
 * puts the former position back afterwards. Work belonging to other layers goes through an
 * installed port of functions, each tested before its call. A father's answer is often derived
 * from its sons, found through ListeFils.
 */
#include "domain/acces/AccesCours.h"

#include "data/cours/SupMemoCours.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/RoutinesTable.h"
#include "database/bases/NetBaseApplication.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "foundation/object/InstanceStatique.h"
#include "domain/cours/Cours.h"
#include "foundation/services/Patience.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;

// Since every function of the port is tested before use, one left empty gives a neutral answer:
// not protected, no reservation, no memo text, nothing marked.
VT_INSTANCE_STATIQUE(PortInstalleAccesCours, TypePortAccesCours)

// The father of the current course's family (the current course itself when
// it is the father); none without a current course or for a simple course.
std::optional<uint32_t> PereDuCoursCourant() {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return std::nullopt;
  const uint32_t courant = XiArticleCourant(XiCours);
  // Taken as a copy because NumeroPere, called below, loads a record into the same table.
  const TypeCoursXi c = CoursCourant();
  if (Parente(c) == TypeParenteCours::CoursSimple) return std::nullopt;
  return Parente(c) == TypeParenteCours::CoursPere ? courant : TCours::NumeroPere(courant);
}

// Depth of nested calculations, not a flag: an inner SortirCalcul must not end the outer
// calculation.
int32_t calculs = 0;

uint64_t Semaines(const TypeDomaineCours& d) { return d.semaines.Semaines(); }
// Week w is bit w, so week 1 gives 2 and bit 0 is not used. A week outside 1 to 52 gives 0, which
// meets no week.
uint64_t SemaineSeule(int semaine) {
  return semaine >= 1 && semaine <= 52 ? uint64_t(1) << semaine : 0;
}
bool EstPereC(const TypeCoursXi& c) { return Parente(c) == TypeParenteCours::CoursPere; }

// The course made current for the length of the object, the former one back after.
class TCoursCourant {
 public:
  // The member position_ is initialised before the body runs, so the former position is saved
  // before XiLire moves it. Callers must test Charge: when the load fails, the current course is
  // not the one asked for.
  explicit TCoursCourant(uint32_t cours) : position_(XiCours) {
    charge_ = XiCours && cours != 0 && XiExiste(XiCours, cours) && XiLire(XiCours, cours);
  }
  bool Charge() const { return charge_; }

 private:
  TPositionXi position_;
  bool charge_ = false;
};

// The port function takes no argument and judges the current course, hence the temporary load.
// Without that function, or when the course cannot be loaded, the answer is false.
bool Protege(uint32_t cours) {
  const auto& protege = PortInstalleAccesCours().CoursCourantProtege;
  if (!protege) return false;
  TCoursCourant courant(cours);
  return courant.Charge() && protege();
}

// The states of the sons of a father.
std::vector<E> EtatsDesFils(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  std::vector<E> etats;
  for (uint32_t f : fils) {
    TypeCoursXi c;
    if (TCours::Lire(f, c)) etats.push_back(Etat(c));
  }
  return etats;
}
bool AucunFils(const std::vector<E>& etats, E etat) {
  return std::none_of(etats.begin(), etats.end(), [etat](E e) { return e == etat; });
}

// The resources of the course's relations of those kinds whose weeks meet
// the week (every relation with semaine 0).
void RessourcesDesGenres(uint32_t cours, uint64_t semaines, std::initializer_list<G> genres, bool groupesParComposantes,
                         std::set<uint32_t>& ressources) {
  // Zero weeks means no week filter here, so a caller with a possibly invalid week must rule out 0
  // before calling.
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    if (semaines != 0 && !SemainesSeRencontrent(r.semaines, semaines)) return;
    if (std::find(genres.begin(), genres.end(), r.genre) != genres.end()) ressources.insert(uint32_t{r.ressource});
    // The components are added even when Groupe is not among the requested kinds: the classes of a
    // group attend the course without a relation of their own. Components of other kinds are
    // dropped.
    if (groupesParComposantes && r.genre == G::Groupe) {
      TCardinalDynArray composantes;
      TGroupe::ComposantesDuGroupe(r.ressource, composantes);
      for (uint32_t c : composantes)
        if (const G g = TRessource::Genre(c); g == G::Classe || g == G::TD || g == G::Option) ressources.insert(c);
    }
  });
}

}  // namespace

// The whole port is replaced, so a function left empty in the new one is no longer available even
// if the former port had it.
void InstallerPortAccesCours(TypePortAccesCours port) { PortInstalleAccesCours() = std::move(port); }
const TypePortAccesCours& PortAccesCours() { return PortInstalleAccesCours(); }

void EntrerCalcul() { ++calculs; }
// An unmatched exit is ignored. Going down to -1 would make CalculEnCours answer true with nothing
// running.
void SortirCalcul() {
  if (calculs > 0) --calculs;
}
bool CalculEnCours() { return calculs != 0; }

// ---- Reading ---------------------------------------------------------------------------------

bool TCours::Lire(uint32_t cours, TypeCoursXi& c) { return LireEnregistrement(XiCours, cours, &c, sizeof c); }

bool TCours::Existe(uint32_t cours) { return XiCours && cours != 0 && XiExiste(XiCours, cours); }

void EmpilerPositionCours() { EmpilerPosition(XiCours); }

void DepilerPositionCours() { DepilerPosition(XiCours); }

// ---- Family ------------------------------------------------------------------------------------

uint32_t TCours::NumeroPere(uint32_t cours) {
  // NumeroCoursPere works on the current course, so the son is loaded first. The result is 0 for a
  // father, a simple course or an unreadable number, and callers use 0 as "no father".
  TCoursCourant courant(cours);
  if (!courant.Charge() || Parente(CoursCourant()) != TypeParenteCours::CoursFils) return 0;
  return NumeroCoursPere();
}

// A father, a simple course and an unreadable number all come back unchanged, so the result does
// not prove that the course exists.
uint32_t TCours::NumeroCoursOuPere(uint32_t cours) {
  const uint32_t pere = NumeroPere(cours);
  return pere != 0 ? pere : cours;
}

bool TCours::EstPere(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && EstPereC(c);
}

bool TCours::EstFils(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && Parente(c) == TypeParenteCours::CoursFils;
}

bool TCours::EstPlace(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) && vt::EstPlace(c.etat);
}

void TCours::ListeFils(uint32_t pere, TCardinalDynArray& fils) {
  // Cleared before any test, so a course that is not a father yields an empty list rather than
  // what the caller's array held.
  fils.clear();
  // The sons from the father's links alone: a cut week by week lists its
  // brothers at each cut, and loading each one into the course table was
  // most of that.
  TypeCoursXi c;
  if (!Lire(pere, c) || !EstPereC(c)) return;
  for (uint32_t f : CoursFilsExistants(pere)) fils.push_back(f);
}

void TCours::ListeFreres(uint32_t fils, TCardinalDynArray& freres) {
  freres.clear();
  const uint32_t pere = NumeroPere(fils);
  if (pere == 0) return;
  ListeFils(pere, freres);
  // ListeFils returns the whole family, including the course asked about, which is taken out here.
  freres.erase(std::remove(freres.begin(), freres.end(), fils), freres.end());
}

void TCours::ListeFilsFiltree(uint32_t pere, TypeEnsembleEtatCours etats, TCardinalDynArray& fils, uint64_t semaines) {
  // The full family goes into a local array because ListeFils clears the one it receives. The week
  // filter looks at domaineCours whatever the son's state, not at the potential weeks.
  TCardinalDynArray tous;
  ListeFils(pere, tous);
  fils.clear();
  for (uint32_t f : tous) {
    TypeCoursXi c;
    if (Lire(f, c) && etats.Contient(Etat(c)) && SemainesSeRencontrent(Semaines(c.domaineCours), semaines))
      fils.push_back(f);
  }
}

uint32_t TCours::NombreFils(uint32_t pere) {
  TCardinalDynArray fils;
  ListeFils(pere, fils);
  return uint32_t(fils.size());
}

uint32_t TCours::Typologie(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? c.typologie : 0;
}

uint32_t TCours::Memo(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? c.memo : 0;
}

// ---- Weeks -------------------------------------------------------------------------------------

uint64_t TCours::DomaineCours() {
  // A placed course is described by the weeks it occupies, another by the weeks it could take. The
  // mask keeps only the bits that are meaningful in a relation's weeks.
  if (!XiCours || XiArticleCourant(XiCours) == 0) return 0;
  const TypeCoursXi& c = CoursCourant();
  return (vt::EstPlace(c.etat) ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel)) & MasqueSemainesRelation;
}

uint64_t TCours::DomaineCoursNumero(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return 0;
  return (vt::EstPlace(c.etat) ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel)) & MasqueSemainesRelation;
}

uint64_t TCours::DomainePotentielNumero(uint32_t cours) {
  TypeCoursXi c;
  return Lire(cours, c) ? Semaines(c.domainePotentiel) & MasqueSemainesRelation : 0;
}

bool TCours::PresentSurDomaine(uint64_t semaines) {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return false;
  const TypeCoursXi& c = CoursCourant();
  // A father is judged on its potential weeks even when its state counts as placed, unlike in
  // DomaineCours.
  const bool cours = vt::EstPlace(c.etat) && !EstPereC(c);
  return SemainesSeRencontrent(semaines, cours ? Semaines(c.domaineCours) : Semaines(c.domainePotentiel));
}

// ---- Resources on a week -----------------------------------------------------------------------

void TCours::GroupesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  // The test on the week is needed: an invalid week gives 0, which RessourcesDesGenres would take
  // as "every relation".
  if (const uint64_t s = SemaineSeule(semaine)) RessourcesDesGenres(cours, s, {G::Groupe}, false, ressources);
}

void TCours::ClassesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  if (const uint64_t s = SemaineSeule(semaine))
    RessourcesDesGenres(cours, s, {G::Classe, G::TD, G::Option}, true, ressources);
}

void TCours::Classes(uint32_t cours, std::set<uint32_t>& ressources) {
  ressources.clear();
  // Here 0 is passed on purpose, to take the relations of all weeks.
  RessourcesDesGenres(cours, 0, {G::Classe, G::TD, G::Option}, true, ressources);
}

void TCours::EnseignantsSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources) {
  ressources.clear();
  if (const uint64_t s = SemaineSeule(semaine)) RessourcesDesGenres(cours, s, {G::Professeur}, false, ressources);
}

void TCours::CoursPlacesDeLaMatiere(uint32_t matiere, std::set<uint32_t>& cours) {
  cours.clear();
  if (!XiCours) return;
  // Only the subject is set in the key, so the cursor starts at the first course of that subject.
  // Courses of one subject follow each other in this index, and the first different subject ends
  // the walk.
  TypeCoursXi cle{};
  cle.matiere = matiere;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiCours, 4, &cle);
  TypeCoursXi c{};
  while (XiCurseurSuivantLire(curseur, &c) && c.matiere == matiere)
    if (!EstPereC(c) && vt::EstPlace(c.etat)) cours.insert(curseur.article);
}

// ---- Operation checks -----------------------------------------------------------------------------

uint8_t TCours::VerifierModificationDuree(uint32_t cours, uint32_t duree, bool versLeHaut, bool valeursPlaces,
                                          uint64_t semaines) {
  // The order of the tests decides which code is reported when several refusals apply: existence,
  // rights, duration, protection, room, then weeks.
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (!DroitModifierCours()) return COC_DroitsInsuffisants;
  if (duree == 0 || duree > PlacesParJour()) return COC_DureeIncorrecte;
  if (Protege(cours)) return COC_Protege;
  // Without a function to measure the room, the limit is the whole day, which the test on the
  // duration has already enforced.
  uint32_t extension = PlacesParJour();
  if (const auto& possible = PortInstalleAccesCours().ExtensionPossible) {
    TCoursCourant courant(cours);
    extension = possible(versLeHaut, valeursPlaces, semaines);
  }
  if (duree > extension) return COC_PasAssezDePlaces;
  // Weeks the change would leave out. With weeks 1 to 10 requested and a course placed on weeks 1
  // to 12, weeks 11 and 12 remain and the change is refused as partial.
  const uint64_t hors = ~semaines & MasqueSemainesRelation;
  const bool place = vt::EstPlace(c.etat);
  if (Parente(c) == TypeParenteCours::CoursFils) return COC_PartieDesSemaines;
  // An unplaced simple course must be changed on all its potential weeks, except when it is
  // Superposable.
  if (!EstPereC(c) && !place && TypeFractionnement(c.fractionnement) != TypeFractionnement::Superposable &&
      (Semaines(c.domainePotentiel) & hors) != 0)
    return COC_PartieDesSemaines;
  if ((EstPereC(c) || place) && (Semaines(c.domaineCours) & hors) != 0) return COC_PartieDesSemaines;
  return COC_Autorise;
}

uint8_t TCours::CodeDepositionnement(uint32_t cours, uint8_t options) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  auto code = [](E e) -> uint8_t {
    switch (e) {
      case E::Impose: return COC_Verrouille;
      case E::APoser: return COC_NonPlace;
      case E::NonPlacable: return COC_NonPlacable;
      default: return COC_Autorise;
    }
  };
  uint8_t resultat = COC_Autorise;
  if (EstPereC(c)) {
    // One son that can be taken off is enough to authorise the father, so the loop stops there. A
    // father with no readable son keeps the initial COC_Autorise.
    const std::vector<E> etats = EtatsDesFils(cours);
    for (E e : etats)
      if ((resultat = code(e)) == COC_Autorise) break;
  } else {
    resultat = code(Etat(c));
  }
  // A locked course may be taken off the grid unless the caller asks to keep locks.
  if (resultat == COC_Verrouille && (options & 2) == 0) resultat = COC_Autorise;
  if (resultat != COC_Autorise) return resultat;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeRendreNonPlacable(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  if (EstPereC(c)) {
    // A single son in another state than Pose lets the checks go on. With no readable son the test
    // is true as well, and the father is reported as already placed.
    const std::vector<E> etats = EtatsDesFils(cours);
    if (std::all_of(etats.begin(), etats.end(), [](E e) { return e == E::Pose; })) return COC_DejaPlace;
  } else if (vt::EstPlace(c.etat)) {
    return COC_DejaPlace;
  }
  if (Etat(c) == E::NonPlacable) return COC_DejaNonPlacable;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

uint8_t TCours::CodeRendrePlacable(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  // For a father, one non-placeable son is enough to leave something to do, even when the father's
  // own state is different.
  if (Etat(c) != E::NonPlacable && (!EstPereC(c) || AucunFils(EtatsDesFils(cours), E::NonPlacable)))
    return COC_DejaPlacable;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}

namespace {
// 15 when the state (a father: of every son) is outside the set.
bool HorsEtats(const TypeCoursXi& c, uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  // Without avecEtats the set of states is ignored and no course is outside it. A father is inside
  // as soon as one son's state is in the set; a father with no readable son is outside.
  if (!avecEtats) return false;
  if (!EstPereC(c)) return !etats.Contient(Etat(c));
  const std::vector<E> fils = EtatsDesFils(cours);
  return std::none_of(fils.begin(), fils.end(), [&](E e) { return etats.Contient(e); });
}

// Locking and unlocking are one test: `vise` is the state the change gives
// (a father: no son is still in `depart`); a course already there answers
// `dejaFait`.
uint8_t CodeBasculeVerrou(uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats, E depart, E vise,
                          uint8_t dejaFait) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return COC_Inexistant;
  if (!EstPereC(c) && !vt::EstPlace(c.etat)) return COC_NonPlace;
  // For locking, `depart` is Pose and `vise` is Impose. A father whose sons are both Impose is
  // already locked; with one Impose and one Pose the checks go on. This comes before the state
  // filter, so a course already done is reported as such even when outside the set.
  if (EstPereC(c) ? AucunFils(EtatsDesFils(cours), depart) : Etat(c) == vise) return dejaFait;
  if (HorsEtats(c, cours, avecEtats, etats)) return COC_Inexistant;
  return Protege(cours) ? COC_Protege : COC_Autorise;
}
}  // namespace

uint8_t TCours::CodeVerrouillage(uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  return CodeBasculeVerrou(cours, avecEtats, etats, E::Pose, E::Impose, COC_Verrouille);
}

uint8_t TCours::CodeDeverrouillage(uint32_t cours, bool avecEtats, TypeEnsembleEtatCours etats) {
  return CodeBasculeVerrou(cours, avecEtats, etats, E::Impose, E::Pose, COC_PlaceNonVerrouille);
}

uint8_t TCours::CodeSuppression(uint32_t cours) {
  TypeCoursXi c;
  if (!Lire(cours, c)) return COC_Inexistant;
  {
    // Ownership is read from the current course. The block ends the temporary load before Protege
    // makes its own.
    TCoursCourant courant(cours);
    if (!CoursCourantDeLUtilisateur()) return COC_DroitsInsuffisants;
  }
  if (Protege(cours)) return COC_Protege;
  // The lock is reported only when rights and protection raise no objection.
  return Etat(c) == E::Impose ? COC_Verrouille : COC_Autorise;
}

// ---- Families of several courses ----------------------------------------------------------------

void CompleterAvecPeres(const TCardinalDynArray& cours, TCardinalDynArray& resultat) {
  // A father joins the result only when all its sons are present. If 10 has sons 11 and 12, the
  // list 12, 11 gives 10, 11, 12, while 11 alone gives 11. The result is sorted and without
  // duplicates.
  std::set<uint32_t> ensemble(cours.begin(), cours.end());
  for (uint32_t n : cours) {
    const uint32_t pere = TCours::NumeroPere(n);
    if (pere == 0 || ensemble.count(pere)) continue;
    TCardinalDynArray fils;
    TCours::ListeFils(pere, fils);
    if (std::all_of(fils.begin(), fils.end(), [&](uint32_t f) { return ensemble.count(f) != 0; }))
      ensemble.insert(pere);
  }
  resultat.assign(ensemble.begin(), ensemble.end());
}

void CoursOuPeres(const TCardinalDynArray& cours, bool trier, TCardinalDynArray& resultat) {
  // Built aside, so that cours and resultat may be the same array. Without sorting, the result
  // matches cours position by position: two sons of 10 give 10, 10. With sorting they give a
  // single 10.
  TCardinalDynArray sortie;
  sortie.reserve(cours.size());
  for (uint32_t n : cours) sortie.push_back(TCours::NumeroCoursOuPere(n));
  if (trier) {
    std::sort(sortie.begin(), sortie.end());
    sortie.erase(std::unique(sortie.begin(), sortie.end()), sortie.end());
  }
  resultat = std::move(sortie);
}

// ---- Owner, mobility, priority ----------------------------------------------------------------------

bool CoursCourantDeLUtilisateur() {
  // Holders of this right pass before the current course is looked at, so the answer is true even
  // when there is none.
  if (DroitAccorde(31)) return true;
  if (!XiCours || XiArticleCourant(XiCours) == 0) return false;
  return CoursCourant().proprietaire.Numero() == NumeroUtilisateurCourant();
}

TypeMobiliteCours MobiliteCours(uint32_t cours) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return TypeMobiliteCours::Determine;
  // The mobility is a count of two properties: a mobile course adds one and a Superposable one
  // adds another, so a course with both gives the value 2.
  uint8_t m = c.coursMobile ? 1 : 0;
  if (TypeFractionnement(c.fractionnement) == TypeFractionnement::Superposable) ++m;
  return TypeMobiliteCours(std::min<uint8_t>(m, 2));
}

// The higher rank wins: a failed course outranks one to place, then Pose, then Impose, then the
// remaining states. On equal ranks the second argument is returned.
TypeEtatCours EtatPrioritaire(TypeEtatCours a, TypeEtatCours b) {
  auto priorite = [](E e) {
    switch (e) {
      case E::EnEchec: return 5;
      case E::APoser: return 4;
      case E::Pose: return 3;
      case E::Impose: return 2;
      default: return 1;
    }
  };
  return priorite(a) > priorite(b) ? a : b;
}

TCardinalDynArray ModifierNombreSemainesAffiche(const TCardinalDynArray& cours, int32_t nombreSemaines) {
  // Holds only the courses for which the port's function answered true; skipped and refused
  // courses are absent, and the list is empty without that function.
  TCardinalDynArray modifies;
  const auto& modifier = PortInstalleAccesCours().ModifierNombreSemainesAffiche;
  if (!modifier) return modifies;
  auto traiter = [&] {
    for (uint32_t n : cours) {
      TypeCoursXi c;
      // Fathers, courses that are not mobile and courses already at the requested count are passed
      // over. The comparison is made in 64 bits so that a negative request is not turned into a
      // large unsigned number.
      if (!TCours::Lire(n, c) || !c.coursMobile || EstPereC(c) || int64_t(c.nombreSemaines) == nombreSemaines)
        continue;
      if (modifier(n, nombreSemaines)) modifies.push_back(n);
    }
  };
  if (cours.size() > 1)
    PatienterImp(SupConstTraitementEnCours.Texte(), traiter, true, false, {});
  else
    Patienter(SupConstTraitementEnCours.Texte(), traiter);
  return modifies;
}

// ---- Predicates on the current course --------------------------------------------------------------

namespace {
// Gives 0 without a current base, without that table or when the table is not open, so callers
// must not take 0 for an article.
uint32_t CourantDe(const char* table) {
  TNetBase* base = BaseCourante();
  TNetXi* t = base ? base->TableParNom(table) : nullptr;
  return t && t->Xi() ? XiArticleCourant(t->Xi()) : 0;
}
bool Courant() { return XiCours && XiArticleCourant(XiCours) != 0; }
}  // namespace

bool FamilleMatiereIdentique() {
  if (!Courant()) return false;
  const TypeCoursXi c = CoursCourant();
  if (Parente(c) == TypeParenteCours::CoursSimple) return true;
  // Whether the current course is a father or a son, the family is examined from the father.
  const uint32_t pere = EstPereC(c) ? XiArticleCourant(XiCours) : TCours::NumeroPere(XiArticleCourant(XiCours));
  TypeCoursXi p;
  if (!TCours::Lire(pere, p)) return true;
  // Only a family whose subjects may differ is walked.
  if ((p.compactabilite & (1u << uint8_t(TypeCompactabilite::NonEvaluable))) == 0) return true;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return std::all_of(fils.begin(), fils.end(), [&](uint32_t f) {
    TypeCoursXi s;
    // A son that cannot be read does not make the family differ.
    return !TCours::Lire(f, s) || s.matiere == p.matiere;
  });
}

bool CoursDeMatiereCourante() {
  if (!Courant()) return false;
  const TypeCoursXi& c = CoursCourant();
  // The test against 0 prevents a course without a subject from matching a table with no current
  // record. A father must also share its subject with all its sons to qualify.
  if (c.matiere == 0 || c.matiere != CourantDe("MATIERE")) return false;
  return !EstPereC(c) || FamilleMatiereIdentique();
}

bool CoursDeTypologieCourante() {
  return Courant() && CoursCourant().typologie != 0 && CoursCourant().typologie == CourantDe("TYPOLOGIECOURS");
}

bool CoursCourantUtilisePonderationCourante(uint8_t drapeaux) {
  if (!Courant()) return false;
  const uint32_t ponderation = CourantDe("PONDERATION");
  const TypeCoursXi& c = CoursCourant();
  // Bit 1 asks for a match on the first weighting and bit 2 on the second; with both, the two must
  // match. A condition not asked for counts as met, which is why a call with neither bit has to be
  // refused below.
  const bool premiere = (drapeaux & 1) == 0 || c.ponderation == ponderation;
  const bool seconde = (drapeaux & 2) == 0 || c.ponderationT2 == ponderation;
  return (drapeaux & 3) != 0 && premiere && seconde;
}

// The comparison is with Pose alone, so a course in the state Impose answers true here and false
// in CoursCourantNonPereEtPose.
bool CoursCourantNonPereEtNonPose() { return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) != E::Pose; }
bool CoursCourantNonPereEtPose() { return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) == E::Pose; }
bool CoursCourantNonPereEtImpose() {
  return Courant() && !EstPereC(CoursCourant()) && Etat(CoursCourant()) == E::Impose;
}
bool CoursCourantPereOuNonPlacable() {
  return Courant() && (EstPereC(CoursCourant()) || Etat(CoursCourant()) == E::NonPlacable);
}
bool CoursCourantPereOuDansEtats(TypeEnsembleEtatCours etats) {
  return Courant() && (EstPereC(CoursCourant()) || etats.Contient(Etat(CoursCourant())));
}

}  // namespace vt

namespace vt {

// ---- Arrays of the resources on a week ---------------------------------------------------------

namespace {
void VersTableau(const std::set<uint32_t>& ensemble, TCardinalDynArray& tableau) {
  // Replaces the array's content; the numbers come out in increasing order without duplicates, as
  // the set holds them.
  tableau.assign(ensemble.begin(), ensemble.end());
}

// Every course (creation order) whose field is the article.
template <class F>
uint32_t CoursDont(F&& champ, uint32_t article, TCardinalDynArray& cours) {
  cours.clear();
  // The walk makes each course current in turn. The callback answers false to go on, since true
  // would stop the walk.
  ParcourirTable(XiCours, 0, [&](void*) {
    if (champ(CoursCourant()) == article) cours.push_back(XiArticleCourant(XiCours));
    return false;
  }, nullptr);
  return uint32_t(cours.size());
}

// The records of the view-flags index from the key, while garder answers true.
template <class F>
void ParcourirVues(uint8_t filtre, uint8_t periode, uint8_t extraction, uint8_t etat, uint8_t parente, F&& garder) {
  if (!XiCours) return;
  // The key sets where the walk begins, not where it ends: garder must answer false at the first
  // record out of range, otherwise the walk continues into the next groups.
  TypeCoursXi cle{};
  cle.filtre = filtre;
  cle.periode = periode;
  cle.extraction = extraction;
  cle.etat = etat;
  cle.parente = parente;
  ParcourirIndex(XiCours, 3, &cle, [&](const TypeCoursXi& c, uint32_t) { return garder(c); });
}
}  // namespace

void GroupesSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources) {
  std::set<uint32_t> e;
  TCours::GroupesSurSemaine(cours, semaine, e);
  VersTableau(e, ressources);
}

void ClassesSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources) {
  std::set<uint32_t> e;
  TCours::ClassesSurSemaine(cours, semaine, e);
  VersTableau(e, ressources);
}

void EnseignantsSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources) {
  std::set<uint32_t> e;
  TCours::EnseignantsSurSemaine(cours, semaine, e);
  VersTableau(e, ressources);
}

uint32_t CoursDeLaPonderation(uint32_t p, TCardinalDynArray& cours) {
  return CoursDont([](const TypeCoursXi& c) { return c.ponderation; }, p, cours);
}
uint32_t CoursDeLaPonderationT2(uint32_t p, TCardinalDynArray& cours) {
  return CoursDont([](const TypeCoursXi& c) { return c.ponderationT2; }, p, cours);
}
uint32_t CoursDuRegroupement(uint32_t r, TCardinalDynArray& cours) {
  return CoursDont([](const TypeCoursXi& c) { return c.regroupement; }, r, cours);
}
uint32_t CoursDuSite(uint32_t s, TCardinalDynArray& cours) {
  return CoursDont([](const TypeCoursXi& c) { return c.site; }, s, cours);
}
uint32_t CoursDeLaTypologie(uint32_t t, TCardinalDynArray& cours) {
  return CoursDont([](const TypeCoursXi& c) { return c.typologie; }, t, cours);
}

// ---- Courses shown -------------------------------------------------------------------------------

uint32_t NombreCours() {
  uint32_t n = 0;
  // The three flags lead the key, so the courses with all of them set follow each other and the
  // first one lacking a flag ends the count.
  ParcourirVues(1, 1, 1, 0, 0, [&](const TypeCoursXi& c) {
    if (!c.filtre || !c.periode || !c.extraction) return false;
    ++n;
    return true;
  });
  return n;
}

uint32_t NombreCoursAffiches() {
  uint32_t n = 0;
  ParcourirVues(1, 1, 1, 0, 0, [&](const TypeCoursXi& c) {
    if (!c.filtre || !c.periode) return false;
    ++n;
    return true;
  });
  return n;
}

uint32_t NombreCoursSelonFiltres(bool filtre, bool periode, bool extraction, TypeEtatCours etat) {
  uint32_t n = 0;
  // Starting at CoursFils within the requested state passes over the records whose parente sorts
  // lower. The callback then stops as soon as a flag or the state changes.
  ParcourirVues(filtre, periode, extraction, uint8_t(etat), uint8_t(TypeParenteCours::CoursFils),
                [&](const TypeCoursXi& c) {
                  if (bool(c.filtre) != filtre || bool(c.periode) != periode || bool(c.extraction) != extraction ||
                      c.etat != uint8_t(etat))
                    return false;
                  ++n;
                  return true;
                });
  return n;
}

bool ExisteCoursSelonFiltres(bool filtre, bool periode, bool extraction, TypeEtatCours etat) {
  return NombreCoursSelonFiltres(filtre, periode, extraction, etat) != 0;
}

bool ExisteCoursSurPeriode() {
  bool existe = false;
  ParcourirTable(XiCours, 0, [&](void*) {
    const TypeCoursXi& c = CoursCourant();
    // Reassigned for each course; the walk stops at the first true value, so that value is the one
    // returned.
    existe = c.periode && Parente(c) != TypeParenteCours::CoursPere;
    return existe;
  }, nullptr);
  return existe;
}

// ---- Family uniformity ----------------------------------------------------------------------------

namespace {
// The father of the current course compared with each son on the property,
// when the father's compactability holds the bit (always when bit is -1).
template <class F>
bool FamilleIdentique(int32_t bit, F&& valeur) {
  // A simple course, or no current course, counts as uniform because there is nothing to compare.
  const std::optional<uint32_t> famille = PereDuCoursCourant();
  if (!famille) return true;
  const uint32_t pere = *famille;
  TypeCoursXi p;
  if (!TCours::Lire(pere, p)) return true;
  // When the father does not hold the bit, the answer is true without reading any son. The bit
  // therefore has to be up to date on the father for a difference to be seen.
  if (bit >= 0 && (p.compactabilite & (1u << bit)) == 0) return true;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return std::all_of(fils.begin(), fils.end(), [&](uint32_t f) {
    TypeCoursXi s;
    return !TCours::Lire(f, s) || valeur(s) == valeur(p);
  });
}
constexpr int32_t NonEvaluable = int32_t(TypeCompactabilite::NonEvaluable);
constexpr int32_t NonCompactable = int32_t(TypeCompactabilite::NonCompactable);
}  // namespace

// Duration, like the subject, depends on the NonEvaluable bit, while typology, weightings and memo
// depend on NonCompactable. Testing the wrong bit would skip the comparison of the sons.
bool FamilleDureeIdentique() {
  return FamilleIdentique(NonEvaluable, [](const TypeCoursXi& c) { return c.duree; });
}
bool FamilleMatiereIdentiqueNumero(uint32_t cours) {
  // The position is saved before XiLire makes the requested course current. A course that cannot
  // be loaded is reported as uniform.
  TPositionXi position(XiCours);
  if (!XiCours || !TCours::Existe(cours) || !XiLire(XiCours, cours)) return true;
  return FamilleMatiereIdentique();
}
bool FamilleTypologieIdentique() {
  return FamilleIdentique(NonCompactable, [](const TypeCoursXi& c) { return c.typologie; });
}
bool FamillePonderationIdentique() {
  return FamilleIdentique(NonCompactable, [](const TypeCoursXi& c) { return c.ponderation; });
}
bool FamillePonderationT2Identique() {
  return FamilleIdentique(NonCompactable, [](const TypeCoursXi& c) { return c.ponderationT2; });
}
bool FamilleEffectifIdentique() {
  // No bit of the father is consulted for the headcount, so the sons are compared each time.
  return FamilleIdentique(-1, [](const TypeCoursXi& c) { return c.effectif; });
}

// ---- Headcounts -------------------------------------------------------------------------------------

namespace {
// The headcount of the course's students on one week: groups first, then
// the classes, TD groups and options that no group counted holds.
uint32_t EffectifSurSemaine(uint32_t cours, int semaine, uint32_t exclue) {
  // The set comptees gathers the components of groups already visited, so a class met after its
  // group is not added again. With a group of 15 containing TD 5, then TD 5 itself and a separate
  // class of 30, the headcount is 45.
  std::set<uint32_t> groupes, comptees;
  uint32_t effectif = 0;
  const uint64_t s = SemaineSeule(semaine);
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    if (r.ressource == exclue || !SemainesSeRencontrent(r.semaines, s)) return;
    if (r.genre == G::Groupe) {
      // A group attached by several relations on the same week is counted once.
      if (!groupes.insert(uint32_t{r.ressource}).second) return;
      effectif += EffectifRessource(r.ressource);
      TCardinalDynArray composantes;
      TGroupe::ComposantesDuGroupe(r.ressource, composantes);
      comptees.insert(composantes.begin(), composantes.end());
    } else if (r.genre == G::Classe || r.genre == G::TD || r.genre == G::Option) {
      if (comptees.insert(uint32_t{r.ressource}).second) effectif += EffectifRessource(r.ressource);
    }
  });
  return effectif;
}
}  // namespace

uint32_t EffectifCalcule() {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return 0;
  const uint32_t cours = XiArticleCourant(XiCours);
  const uint64_t semaines = TCours::DomaineCours();
  // The result is the fullest week, not a sum: weeks with 24 and 30 students give 30.
  uint32_t plus = 0;
  for (int semaine = 1; semaine <= 52; ++semaine)
    if (semaines & SemaineSeule(semaine)) plus = std::max(plus, EffectifSurSemaine(cours, semaine, 0));
  return plus;
}

bool SemainesSurEffectif(uint32_t cours, uint64_t semaines, uint32_t exclue, std::array<int32_t, 52>& excedents,
                         uint64_t& semainesExcedent) {
  // Both results are reset before the course is read, so they are empty rather than stale when the
  // function answers false.
  excedents.fill(0);
  semainesExcedent = 0;
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return false;
  // Requested weeks on which the course does not take place are ignored.
  const uint64_t utiles = semaines & TCours::DomaineCoursNumero(cours);
  TCardinalDynArray salles;
  TRelationCours::RelationsDuCoursDuGenre(cours, G::Salle, salles);
  for (int semaine = 1; semaine <= 52; ++semaine) {
    const uint64_t s = SemaineSeule(semaine);
    if ((utiles & s) == 0) continue;
    // A headcount entered on the course replaces the computed one, and `exclue` then affects only
    // the rooms. It is held signed in 64 bits because subtracting the capacities can take it below
    // zero.
    int64_t excedent = c.effectif != 0 ? int64_t(c.effectif) : int64_t(EffectifSurSemaine(cours, semaine, exclue));
    bool sansBorne = false;
    for (uint32_t n : salles) {
      TypeRelationCoursXi r;
      if (!TRelationCours::Lire(n, r) || r.ressource == exclue || !SemainesSeRencontrent(r.semaines, s)) continue;
      const uint32_t capacite = EffectifRessource(r.ressource);
      // A capacity of 0 means that the room sets no limit, so one such room cancels any excess for
      // the week.
      if (capacite == 0) sansBorne = true;
      // Room capacities add up: 35 students in rooms of 20 and 10 leave an excess of 5. With no
      // room on that week the whole headcount is in excess.
      excedent -= capacite;
    }
    if (sansBorne || excedent <= 0) continue;
    // The array starts at week 1, hence the shift by one, while the mask below uses the week
    // number itself as the bit.
    excedents[size_t(semaine - 1)] = int32_t(std::min<int64_t>(excedent, INT32_MAX));
    semainesExcedent |= s;
  }
  return semainesExcedent != 0;
}

bool ExcedentBorne(int32_t limite, const std::array<int32_t, 52>& valeurs, uint64_t semaines) {
  // An excess equal to the limit is accepted. Only the weeks in the mask are examined, so an empty
  // mask gives true.
  for (int semaine = 1; semaine <= 52; ++semaine)
    if ((semaines & SemaineSeule(semaine)) && valeurs[size_t(semaine - 1)] > limite) return false;
  return true;
}

VT_INSTANCE_STATIQUE(ValeursCreation, TypeValeursCreation)

void InitialiserValeursCreation() {
  TypeValeursCreation& v = ValeursCreation();
  v = TypeValeursCreation{};
  // With 4 places per hour the value is 3. When the grid has no places yet the default is kept,
  // which avoids computing 0 - 1.
  if (PlacesParHeure() > 0) v.creneau = PlacesParHeure() - 1;
}

}  // namespace vt

namespace vt {

// ---- Refreshes ------------------------------------------------------------------------------------

namespace {
void Marquer(uint32_t ressource, uint64_t semaines) {
  const auto& marquer = PortInstalleAccesCours().MarquerSemainesModifiees;
  // Empty weeks are dropped first, so callers can pass an intersection without testing it.
  if (!marquer || SemainesVidesRelation(semaines)) return;
  const auto& liees = PortInstalleAccesCours().RessourcesLiees;
  // When linked resources are available, only the list returned is marked: the resource itself is
  // marked only if it is in that list. Otherwise it is marked alone.
  const TCardinalDynArray ressources = liees ? liees(ressource) : TCardinalDynArray{ressource};
  for (uint32_t r : ressources) marquer(r, semaines & MasqueSemainesRelation);
}
}  // namespace

void MarquerSemainesModifieesRessource(int32_t mode, uint64_t semaines) {
  if (!XiRessource || !XiRelationCours || XiArticleCourant(XiRelationCours) == 0) return;
  const uint64_t relation = RelationCoursCourante().semaines;
  // Mode 1 takes all the relation's weeks and ignores the argument; another mode keeps only the
  // weeks common to both. The resource and the relation must both be current.
  Marquer(XiArticleCourant(XiRessource), mode == 1 ? relation : relation & semaines);
}

void MarquerSemainesModifieesDuCours(uint32_t cours, int32_t mode, uint64_t semaines, bool forcer) {
  TypeCoursXi c;
  // `forcer` lifts only the condition that the course is placed; a relation still has to meet the
  // course's weeks to be marked.
  if (!TCours::Lire(cours, c) || (!forcer && !vt::EstPlace(c.etat))) return;
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    // With a relation on weeks 1 to 10, a course on 5 to 8 and an argument of 6 to 12, mode 1
    // marks 1 to 10 and another mode 6 to 10.
    if (SemainesSeRencontrent(r.semaines, Semaines(c.domaineCours)))
      Marquer(r.ressource, mode == 1 ? r.semaines : r.semaines & semaines);
  });
}

void MarquerSemainesModifieesDesCours(const TCardinalDynArray& cours) {
  for (uint32_t n : cours) MarquerSemainesModifieesDuCours(n, 1, 0, false);
}

void MarquerSemainesModifieesRelation(uint32_t relation, int32_t mode, uint64_t semaines, bool forcer) {
  TypeRelationCoursXi r;
  TypeCoursXi c;
  // The relation is followed to its course only for the placed test; unlike the version for a
  // whole course, its weeks are not compared with the course's weeks.
  if (!TRelationCours::Lire(relation, r) || !TCours::Lire(r.cours, c)) return;
  if (!forcer && !vt::EstPlace(c.etat)) return;
  Marquer(r.ressource, mode == 1 ? r.semaines : r.semaines & semaines);
}

// ---- Sets of courses ------------------------------------------------------------------------------

void RemplacerCoursSupprimes(TCardinalDynArray& cours, const TCardinalDynArray& remplacements) {
  // The arrays are paired by position, and entries beyond the shorter one are left alone. A
  // deleted course whose replacement does not exist either keeps its old number.
  for (size_t i = 0; i < cours.size() && i < remplacements.size(); ++i)
    if (!TCours::Existe(cours[i]) && TCours::Existe(remplacements[i])) cours[i] = remplacements[i];
}

void FiltrerCoursSurPeriode(TCardinalDynArray& cours, uint64_t periode) {
  // PresentSurDomaine reads the current course, so each candidate is loaded in turn and the
  // caller's position comes back on exit. Courses that no longer exist are removed too.
  TPositionXi position(XiCours);
  std::erase_if(cours, [&](uint32_t n) { return !TCours::Existe(n) || !XiLire(XiCours, n) || !TCours::PresentSurDomaine(periode); });
}

bool ParcourirFilsChevauchants(const std::function<bool()>& appel) {
  if (!XiCours || XiArticleCourant(XiCours) == 0) return false;
  const uint32_t fils = XiArticleCourant(XiCours);
  // A copy is needed, since the loop makes the brothers current while still comparing with this
  // course.
  const TypeCoursXi c = CoursCourant();
  if (Parente(c) != TypeParenteCours::CoursFils) return false;
  TCardinalDynArray freres;
  TCours::ListeFreres(fils, freres);
  bool stop = false;
  for (uint32_t f : freres) {
    TypeCoursXi s;
    if (!TCours::Lire(f, s)) continue;
    // The end place is excluded: a course at 10 with duration 4 occupies 10 to 13, so a brother at
    // 13 overlaps and one at 14 does not. The sums are made in 64 bits so they cannot wrap. Weeks
    // are not compared.
    const bool chevauche = uint64_t(s.place) < uint64_t(c.place) + c.duree && uint64_t(c.place) < uint64_t(s.place) + s.duree;
    // The overlapping brother is made current because the callback takes no argument.
    if (!chevauche || !XiLire(XiCours, f)) continue;
    if ((stop = appel && appel())) break;
  }
  // The starting course is made current again, also after an early stop, so the caller finds the
  // table where it left it.
  XiLire(XiCours, fils);
  return stop;
}

bool ExisteCoursMatiereRessource(uint32_t matiere, uint32_t ressource) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  TPositionXi position(XiCours);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    TypeCoursXi c;
    if (!TRelationCours::Lire(n, r) || !TCours::Lire(r.cours, c) || c.matiere != matiere) continue;
    if (!EstPereC(c)) return true;
    // A father counts only when all its sons share the subject; FamilleMatiereIdentique needs it
    // to be the current course.
    if (XiLire(XiCours, r.cours) && FamilleMatiereIdentique()) return true;
  }
  return false;
}

bool CoursCourantExtraitEtFiltre() {
  return XiCours && XiArticleCourant(XiCours) != 0 && CoursCourant().extraction && CoursCourant().filtre;
}

bool CoursCourantNonPereEtAPlacer() {
  if (!XiCours || XiArticleCourant(XiCours) == 0 || EstPereC(CoursCourant())) return false;
  const E e = Etat(CoursCourant());
  return e == E::EnEchec || e == E::APoser;
}

}  // namespace vt

namespace vt {

// ---- Memo texts ------------------------------------------------------------------------------------

namespace {
// A short string of 255 characters holds the text, cut when longer.
std::string Court(std::string texte) {
  TypeChaineCourte255 court;
  court.Definir(texte);
  return court.Texte();
}
bool LireMemo(uint32_t cours, std::string& texte) {
  // The text is emptied first, so a false answer leaves no earlier text behind.
  texte.clear();
  TypeCoursXi c;
  const auto& lire = PortInstalleAccesCours().TexteDuMemo;
  return TCours::Lire(cours, c) && c.memo != 0 && lire && lire(c.memo, texte);
}
}  // namespace

std::string TexteMemoSelonMode(const std::string& texte, int32_t mode, int32_t ligne, const std::string& separateur,
                               bool* tronque) {
  bool coupe = false;
  const std::string resultat = TexteMemoParMode(texte, mode, ligne, separateur, coupe);
  // The course's form answers "cut" for every one-line text.
  if (tronque) *tronque = mode == MTM_PremiereLigne;
  return Court(resultat);
}

std::string TexteMemoCours(uint32_t cours, int32_t mode, int32_t ligne, const std::string& separateur) {
  std::string texte;
  if (!LireMemo(cours, texte)) return {};
  return TexteMemoSelonMode(texte, mode, ligne, separateur);
}

uint32_t NombreLignesMemoCours(uint32_t cours) {
  std::string texte;
  if (!LireMemo(cours, texte)) return 0;
  // Lines are counted on the cut text, so those beyond the short string's limit do not count.
  return uint32_t(LignesMemo(Court(texte)).size());
}

bool FamilleMemoIdentique() {
  // Texts are compared, not memo numbers: two memos with the same text are identical, and no memo
  // equals an empty one. Differences beyond the short string's limit are not seen.
  return FamilleIdentique(NonCompactable, [](const TypeCoursXi& c) {
    std::string texte;
    const auto& lire = PortInstalleAccesCours().TexteDuMemo;
    if (c.memo != 0 && lire) lire(c.memo, texte);
    return Court(texte);
  });
}

void CompterCoursParFiltres(uint32_t& tous, uint32_t& filtres, uint32_t& periode, uint32_t& extraits) {
  // Each counter includes the next: a course that passes the filter but is outside the period adds
  // to `tous` and `filtres` only. Fathers are left out, so a family counts through its sons.
  tous = filtres = periode = extraits = 0;
  ParcourirTable(XiCours, 0, [&](void*) {
    const TypeCoursXi& c = CoursCourant();
    if (EstPereC(c)) return false;
    ++tous;
    if (!c.filtre) return false;
    ++filtres;
    if (!c.periode) return false;
    ++periode;
    if (c.extraction) ++extraits;
    return false;
  }, nullptr);
}

}  // namespace vt

namespace vt {

uint32_t TCours::SiteCourant() { return XiCours && XiArticleCourant(XiCours) != 0 ? CoursCourant().site : 0; }

uint32_t TCours::DemandeReservation(uint32_t cours) {
  const auto& demande = PortInstalleAccesCours().DemandeReservation;
  // A result of 0 stands for no reservation request, no function to ask, or a course that does not
  // exist; AReservationSalle relies on it.
  return demande && Existe(cours) ? demande(cours) : 0;
}

bool TCours::AReservationSalle(uint32_t cours) { return DemandeReservation(cours) != 0; }

void FiltrerCoursVisibles(TCardinalDynArray& cours) {
  if (!XiCours) {
    cours.clear();
    return;
  }
  TPositionXi position(XiCours);
  const auto& visible = CrochetsCours().CoursVisibleSurDomaine;
  const auto& cles = PortInstalleAccesCours().CalculerClesTriCoursCourant;
  // Besides shortening the list, the call updates the period flag of each course that can be
  // loaded. Without a visibility hook all of those stay.
  std::erase_if(cours, [&](uint32_t n) {
    if (!TCours::Existe(n) || !XiLire(XiCours, n)) return true;
    // The flags live in memory only: written in the store, not journalled.
    CoursCourant().periode = !visible || visible(CoursCourant());
    // The sort keys are recomputed after the flag changes and before the record is written.
    // XiModifier must follow because the period flag is part of the key that ParcourirVues walks.
    if (cles) cles();
    XiModifier(XiCours);
    return !CoursCourant().periode;
  });
}

bool FamilleEffectifCalculeIdentique() {
  const std::optional<uint32_t> famille = PereDuCoursCourant();
  if (!famille) return true;
  const uint32_t pere = *famille;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  TPositionXi position(XiCours);
  // EffectifCalcule works on the current course, hence the load of each member. A member that
  // cannot be loaded counts as 0, so here an unreadable son can make the family differ, unlike in
  // FamilleIdentique.
  auto effectif = [](uint32_t n) { return XiLire(XiCours, n) ? EffectifCalcule() : 0u; };
  const uint32_t dupere = effectif(pere);
  return std::all_of(fils.begin(), fils.end(), [&](uint32_t f) { return effectif(f) == dupere; });
}

uint32_t NombreMatieresAvecRessources(const TCardinalDynArray& ressources) {
  std::set<uint32_t> matieres;
  for (uint32_t r : ressources) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(r, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi rel;
      TypeCoursXi c;
      // The test on the set comes before ExisteCoursMatiereRessource, which walks the resource's
      // relations again, so a subject already counted costs nothing more. That last call keeps out
      // a father whose sons have different subjects.
      if (TRelationCours::Lire(n, rel) && TCours::Lire(rel.cours, c) && c.matiere != 0 &&
          !matieres.count(uint32_t{c.matiere}) && ExisteCoursMatiereRessource(c.matiere, r))
        matieres.insert(uint32_t{c.matiere});
    }
  }
  return uint32_t(matieres.size());
}

}  // namespace vt

namespace vt {

bool FamilleSiteIdentique(uint64_t semaines) {
  const std::optional<uint32_t> famille = PereDuCoursCourant();
  if (!famille) return true;
  const uint32_t pere = *famille;
  TypeCoursXi p;
  if (!TCours::Lire(pere, p)) return true;
  const auto& enUsage = PortInstalleAccesCours().SitesEnUsage;
  auto sites = [&](uint32_t n, const TypeCoursXi& x) {
    // A course with its own site is compared on that site alone. With site 0 the sites in use over
    // the weeks are asked for; without that function the set is just 0.
    return x.site != 0 || !enUsage ? std::set<uint32_t>{x.site} : enUsage(n, semaines);
  };
  const std::set<uint32_t> duPere = sites(pere, p);
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return std::all_of(fils.begin(), fils.end(), [&](uint32_t f) {
    TypeCoursXi s;
    // Both the field and the set must agree. Two courses with site 0 still differ when the father
    // uses sites 2 and 3 and the son only site 2.
    return !TCours::Lire(f, s) || (s.site == p.site && sites(f, s) == duPere);
  });
}

}  // namespace vt
