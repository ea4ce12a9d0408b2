// The course service: placement, states and locks of courses.

#include <map>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/relations/RelationsCours.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/placement/Placement.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;


// Also serves as the write entry of the placement port, so what the placement computes goes
// through the service's article changes.
void TServiceCours::EcrireCours(uint32_t cours, const TypeCoursXi& c) { ModifierArticle(Cours(), cours, &c); }

// Returns the number to use from now on. A number that no longer exists comes back unchanged,
// which lets callers pass a course that an earlier compaction folded away.
uint32_t TServiceCours::CompacterUnCours(uint32_t cours) {
  if (!TCours::Existe(cours)) return cours;
  return TCours::EstFils(cours) ? CompacterEtSuivre(cours) : CompacterCours(cours);
}

uint32_t TServiceCours::NombrePlacesSemaine() const { return Cours()->NombrePlaces(); }

// Places, moves or unplaces one course on the weeks of ADomaine. Refusals are raised before the
// placement port is installed, then PlacerEtEcrire does the work. ANumeroCoursDest starts as the
// course itself and changes only if the placement reports another number.
IPtr<IResultat> TServiceCours::ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest,
                                                       uint32_t APlace, TypeEtatCours AEtat, const TD& ADomaine,
                                                       bool AForcerSurBleu, bool AForcerSurRouge,
                                                       bool APlacementSurJourFerie,
                                                       TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                       const TD& ADomaineTraitement) {
  // Declared before the transaction, so it is destroyed after it and listeners hear the end of the
  // operation once the transaction is over.
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Placement, this);
  ANumeroCoursDest = ANumeroCours;
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  // Forcing over red implies forcing over blue.
  const bool bleu = AForcerSurBleu || AForcerSurRouge;
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  TypeEtatCours etat = AEtat;
  // A locked course moved stays locked.
  if (c.etat == uint8_t(TypeEtatCours::Impose) && EstPlace(uint8_t(etat))) etat = TypeEtatCours::Impose;
  if (EstPlace(uint8_t(etat)) && !AForcerSurRouge && Ports().SemainesPlaceRefusees) {
    const uint64_t refusees = Ports().SemainesPlaceRefusees(ANumeroCours, APlace, bleu, APlacementSurJourFerie,
                                                            AEtatsouLeVerrouillageEstActif);
    // One refused week inside the domain refuses the whole move: refused 0x0F and domain 0x18
    // share 0x08. Refused weeks outside the domain do not matter.
    if (refusees & ADomaine.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines)
      Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
  }
  // The bound applies only to placed states, because unplacing passes NombrePlaces() itself as the
  // place.
  if (EstPlace(uint8_t(etat)) && APlace >= Cours()->NombrePlaces()) Refuser<TResultatBaseContexteIncorrect>();
  TypeResultatPlacement r;
  {
    // Lives only in this block: the previous port and mode are back before the course is marked as
    // modified.
    TPlacementParLeService placement(this, true);
    uint32_t cours = ANumeroCours;
    // A father placed over all its weeks becomes one course again: its sons
    // are unplaced first, so that nothing but their split keeps them apart
    // and the family folds back, and the course is then placed whole. Placed
    // son by son, sons on other weeks would stay apart for ever.
    if (Parente(c) == TypeParenteCours::CoursPere && EstPlace(uint8_t(etat)) &&
        (Potentiel64(c) & ~ADomaine.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines) == 0) {
      // Reached when the domain covers all the father's potential weeks: potential 0x0F with
      // domain 0x1F leaves none outside, while domain 0x07 leaves 0x08 and skips this step.
      const TypeResultatPlacement d =
          PlacerEtEcrire(cours, TypeEtatCours::APoser, Cours()->NombrePlaces(), ADomaine,
                         BitsEtats(AEtatsouLeVerrouillageEstActif), ADomaineTraitement, false);
      // The family may have folded into another number, which the real placement below must use.
      if (d.coursResultat) cours = d.coursResultat;
    }
    r = PlacerEtEcrire(cours, etat, APlace, ADomaine, BitsEtats(AEtatsouLeVerrouillageEstActif), ADomaineTraitement,
                       AForcerSurRouge);
  }
  if (r.coursResultat) ANumeroCoursDest = r.coursResultat;
  if (TCours::Existe(ANumeroCoursDest)) {
    MarquerCoursModifie(Cours(), ANumeroCoursDest);
    // Its resources' weeks changed: the publication of changed weeks reads them.
    MarquerSemainesModifieesDuCours(ANumeroCoursDest, 1, 0, false);
  }
  return nullptr;
}

// Unplaces one course, or the sons of a father that are not marked non-compactable. Courses with
// nothing to unplace are passed over silently; one placed outside the treated weeks is passed over
// but reported. The answer is null when nothing was reported.
IPtr<IResultat> TServiceCours::DepositionnerUnCours(uint32_t cours, TypeEnsembleEtatCours etats, uint64_t traitees) {
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TypeCoursXi c;
  LireCours(cours, &c);
  TCardinalDynArray liste;
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    // The compactability is a set of bits, bit n for value n, hence the shifted mask rather than
    // an equality test.
    const uint8_t nonCompactable = uint8_t(1u << uint8_t(TypeCompactabilite::NonCompactable));
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCoursDeParente(f, s, TypeParenteCours::CoursFils);
      if ((s.compactabilite & nonCompactable) == 0) liste.push_back(f);
    }
  } else {
    liste.push_back(cours);
  }
  IPtr<IResultat> reponse;
  const TypeDomaineHebdomadaire t = TypeDomaineHebdomadaire::DepuisEntier64(traitees);
  for (uint32_t n : liste) {
    TypeCoursXi x;
    // Each course is read again at its turn, since unplacing a brother may have changed the
    // family; one that no longer exists is skipped.
    if (!TCours::Lire(n, x)) continue;
    const TypeEtatCours etat = TypeEtatCours(x.etat);
    if (etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable) continue;
    // Locked courses stay in place only if the caller lists Impose among the states whose lock is
    // active.
    if (etat == TypeEtatCours::Impose && etats.Contient(TypeEtatCours::Impose)) continue;
    // A failed course is let through even without course weeks in the treated ones, so it can
    // return to APoser.
    if ((Cours64(x) & traitees) == 0 && etat != TypeEtatCours::EnEchec) {
      // The result is kept and the loop goes on, so the remaining sons are still unplaced.
      reponse = AdopterResultat(Nouveau<TResultatBaseModificationHorsDomaine>());
      continue;
    }
    // Marked before PlacerEtEcrire, while the course still holds the weeks it is about to lose.
    MarquerCoursModifie(Cours(), n);
    MarquerSemainesModifieesDuCours(n, 1, 0, false);
    // With false, the caller's placement mode stays as it is; only the port is replaced for this
    // turn.
    TPlacementParLeService placement(this, false);
    PlacerEtEcrire(n, TypeEtatCours::APoser, Cours()->NombrePlaces(), t, BitsEtats(etats), t, false);
  }
  transaction.Resultat = reponse;
  return reponse;
}

// Unplaces every element first and compacts the families afterwards, outside the calculation
// scope. ATableauCoursDest holds the compacted courses, so it may be shorter than the input and in
// another order.
IPtr<IResultat> TServiceCours::DepositionnerTableau(const TC& ATableauCours, TypeEnsembleEtatCours AEtats,
                                                    const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                                    OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Depositionnement, this);
  ATableauCoursDest.clear();
  IPtr<IResultat> reponse;
  {
    TCalcul calcul;
    reponse = ExecuterSurTableau<TResultatTableauCours>(this, Cours(), ATableauCours, AOption, [&](uint32_t cours) {
      return DepositionnerUnCours(cours, AEtats, ADomaineTraitement.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines);
    });
  }
  ATableauCoursDest = CompacterFamilles(ATableauCours);
  return reponse;
}

// Compacts each family touched by the list once and returns the resulting numbers, sorted and
// without duplicates. Sons 12 and 13 of father 10, listed with 10 itself, lead to a single
// compaction of 10.
TCardinalDynArray TServiceCours::CompacterFamilles(const TC& liste) {
  std::set<uint32_t> familles, compactes;
  for (uint32_t cours : liste) {
    // Numbers may have vanished during the preceding changes, and such entries are dropped.
    if (!TCours::Existe(cours)) continue;
    familles.insert(TCours::EstFils(cours) ? TCours::NumeroPere(cours) : cours);
  }
  for (uint32_t f : familles) {
    try {
      // One transaction per family, so a refusal in one does not stop the others.
      TTransactionService transaction(this);
      compactes.insert(CompacterCours(f));
    } catch (EResultat&) {
      // A family that cannot be compacted stays as it is.
      compactes.insert(f);
    }
  }
  return TCardinalDynArray(compactes.begin(), compactes.end());
}

// Common path of the state changes: each element must be in one of the required states and takes
// the new one. For a father the sons are checked and written, not the father's own record.
// Compaction happens here only when the caller wants the resulting numbers; ChangerVerrous passes
// null and compacts afterwards.
IPtr<IResultat> TServiceCours::ChangerEtats(const TC& liste, uint8_t genre, std::initializer_list<TypeEtatCours> requis,
                                            TypeEtatCours nouveau, TC* dest, OOT option) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  if (dest) dest->clear();
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), liste, option, [&](uint32_t cours) -> IPtr<IResultat> {
    // The element itself on failure.
    if (dest) dest->push_back(cours);
    TTransactionService transaction(this);
    VerifierDroit(DroitModifierCours());
    TypeCoursXi c;
    LireCours(cours, &c);
    TCardinalDynArray cibles;
    if (Parente(c) == TypeParenteCours::CoursPere) TCours::ListeFils(cours, cibles);
    else cibles.push_back(cours);
    for (uint32_t n : cibles) {
      TypeCoursXi x;
      LireCours(n, &x);
      if (Parente(x) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
      // A single son in another state refuses the whole element: locking a father with one son
      // Pose and one APoser raises here, even if the first son was already written in this
      // transaction.
      if (std::find(requis.begin(), requis.end(), TypeEtatCours(x.etat)) == requis.end())
        Refuser<TResultatBaseModificationElementImpossible>();
      x.etat = uint8_t(nouveau);
      ModifierArticle(Cours(), n, &x);
      MarquerCoursModifie(Cours(), n);
    }
    // Replaces the entry pushed at the start, now that all the sons share the new state and may
    // fold together.
    if (dest) dest->back() = CompacterUnCours(cours);
    return nullptr;
  });
}

IPtr<IResultat> TServiceCours::RendreNonPlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) {
  return ChangerEtats(ATableauCours, OU_RenduNonPlacable, {TypeEtatCours::EnEchec, TypeEtatCours::APoser},
                      TypeEtatCours::NonPlacable, &ATableauCoursDest, AOption);
}

// The way back leads to APoser only: a course that was EnEchec before being made non-placeable
// does not return to failure.
IPtr<IResultat> TServiceCours::RendrePlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) {
  return ChangerEtats(ATableauCours, OU_RenduPlacable, {TypeEtatCours::NonPlacable}, TypeEtatCours::APoser,
                      &ATableauCoursDest, AOption);
}

IPtr<IResultat> TServiceCours::VerrouillerTableau(const TC& ATableauCours, OOT AOption) {
  return ChangerVerrous(ATableauCours, true, AOption);
}

IPtr<IResultat> TServiceCours::DeverrouillerTableau(const TC& ATableauCours, OOT AOption) {
  return ChangerVerrous(ATableauCours, false, AOption);
}

// Locking accepts only Pose and unlocking only Impose, so repeating either on the same course is
// refused. The families are compacted even when some elements were refused, and the reply is still
// that of the state changes.
IPtr<IResultat> TServiceCours::ChangerVerrous(const TC& liste, bool verrouiller, OOT option) {
  IPtr<IResultat> reponse;
  {
    TCalcul calcul;
    reponse = verrouiller
                  ? ChangerEtats(liste, OU_Verrouillage, {TypeEtatCours::Pose}, TypeEtatCours::Impose, nullptr, option)
                  : ChangerEtats(liste, OU_Deverrouillage, {TypeEtatCours::Impose}, TypeEtatCours::Pose, nullptr, option);
  }
  // No family is compacted while the states change.
  CompacterFamilles(liste);
  return reponse;
}

// ---- Placement properties -------------------------------------------------------------------

namespace {

TypeMobiliteCours Mobilite(const TypeCoursXi& c) {
  // The two flags add up to the mobility: 0 for a fixed course, 1 for a mobile one, 2 for a mobile
  // and superposable one.
  return TypeMobiliteCours(uint8_t(c.coursMobile != 0) + uint8_t(Superposable(c)));
}

uint8_t MobilitesAutorisees(uint32_t cours) {
  // Bit m allows mobility m; 7 sets bits 0 to 2, so without a port all three values above are
  // allowed.
  return Ports().MobilitesAutorisees ? Ports().MobilitesAutorisees(cours) : uint8_t(7);
}

// The fractioning after a change of mobility.
uint8_t FractionnementPour(const TypeCoursXi& c, TypeMobiliteCours m) {
  if (m == TypeMobiliteCours::Cumulable) return uint8_t(TypeFractionnement::Superposable);
  // Leaving superposition falls back to a fractionable course without it. A non-fractionable
  // course keeps its setting below.
  if (Superposable(c)) return uint8_t(TypeFractionnement::SansSuperposition);
  return c.fractionnement;
}

}  // namespace

// Adds the source's resources to the target without removing any. Relations to the same resource
// are paired by rank: if the source has resource 5 twice and the target once, the first is merged
// and the second created.
void TServiceCours::FusionnerRelationsDans(uint32_t source, uint32_t cible) {
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(source, liste);
  std::map<uint32_t, size_t> rangs;
  for (uint32_t n : liste) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    const uint32_t ressource = r.ressource;
    const size_t rang = rangs[ressource]++;
    TCardinalDynArray siennes;
    // Read again at each turn, because an earlier turn may have just created a relation for this
    // resource.
    RelationsRessourceCours(ressource, cible, siennes);
    if (rang < siennes.size()) {
      TypeRelationCoursXi x;
      TRelationCours::Lire(siennes[rang], x);
      // The weeks are joined, never narrowed: 0x03 with 0x0C gives 0x0F.
      x.semaines |= r.semaines;
      ModifierArticle(relations, siennes[rang], &x);
    } else {
      r.position = 0;
      r.ident = 0;
      r.cours = cible;
      uint32_t copie = 0;
      CreerArticle(relations, &r, copie);
    }
  }
}

// Changes the mobility of a simple course or of a whole family, and returns the number to use
// afterwards, since compaction may change it. Relations are adapted first, from the weeks as they
// stand, then the course is rewritten, then its sons. A son alone is refused because the family
// changes as one.
uint32_t TServiceCours::ChangerMobilite(uint32_t cours, TypeMobiliteCours m) {
  TypeCoursXi c;
  LireCours(cours, &c);
  if (Parente(c) == TypeParenteCours::CoursFils) Refuser<TResultatBaseContexteIncorrect>();
  // Mobility m must have its bit set: an answer of 5 allows 0 and 2 but refuses 1.
  if ((MobilitesAutorisees(cours) & (1u << uint8_t(m))) == 0) Refuser<TResultatBaseModificationImpossible>();
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  const bool etaitSuperposable = Superposable(c);
  const bool mobile = m != TypeMobiliteCours::Determine;
  TCardinalDynArray fils;
  if (pere) TCours::ListeFils(cours, fils);
  if (pere && !c.coursMobile && mobile) {
    // Every son takes part with every resource of its brothers.
    for (size_t i = 0; i + 1 < fils.size(); ++i) FusionnerRelationsDans(fils[i], fils[i + 1]);
    // The first pass gathers everything in the last son, and this one carries it back: with three
    // sons, the third goes into the second, then the second into the first. With no son or one
    // son, neither loop runs.
    for (size_t i = fils.size(); i-- > 1;) FusionnerRelationsDans(fils[i], fils[i - 1]);
  }
  // Once fixed, each son keeps its resources only on its own weeks: those it is taught if placed,
  // its potential ones otherwise.
  if (pere && c.coursMobile && !mobile) {
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      RestreindreRelations(f, EstPlace(s.etat) ? Cours64(s) : Potentiel64(s));
    }
  }
  // p and q are taken before the record changes, because the sons' weeks are computed from them
  // further down.
  const uint64_t p = Potentiel64(c);
  uint64_t q = Cours64(c);
  // For a fixed father, q is rebuilt from the placed sons alone, so that weeks of unplaced sons do
  // not count as occupied.
  if (pere && !c.coursMobile) {
    q = 0;
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      if (EstPlace(s.etat)) q |= Cours64(s);
    }
  }
  const bool change = (c.coursMobile != 0) != mobile;
  if (change && !pere) {
    if (mobile && !EstPlace(c.etat)) DefinirCours(c, 0);
    // A placed course that becomes fixed keeps the weeks it is taught and loses its other
    // potential weeks.
    if (!mobile && EstPlace(c.etat)) DefinirPotentiel(c, Cours64(c));
    if (!mobile && !EstPlace(c.etat)) {
      // Unplaced, it takes as many potential weeks as it has sessions, and these become both its
      // course weeks and its potential weeks.
      const uint64_t premieres = PremieresSemaines(c.domainePotentiel.semaines, c.nombreSemaines).Semaines();
      DefinirPotentiel(c, premieres);
      DefinirCours(c, premieres);
    }
  }
  if (change && pere) {
    if (mobile) {
      DefinirCours(c, q);
    } else {
      const uint32_t deja = uint32_t(Nombre(Cours64(c)));
      // Compared first because the subtraction is unsigned: 6 sessions with 4 weeks held leave 2
      // to find, while 3 sessions with 4 weeks leave 0 instead of wrapping around.
      const uint32_t manque = c.nombreSemaines > deja ? c.nombreSemaines - deja : 0;
      // The missing weeks are drawn only from potential weeks not already held, so none is counted
      // twice.
      const uint64_t ajout =
          PremieresSemaines(TypeDomaineHebdomadaire::DepuisEntier64(Potentiel64(c) & ~Cours64(c)), manque).Semaines();
      DefinirCours(c, Cours64(c) | ajout);
      DefinirPotentiel(c, Cours64(c));
    }
  }
  c.coursMobile = mobile;
  c.fractionnement = FractionnementPour(c, m);
  if (pere && change && !mobile && c.fractionnement == uint8_t(TypeFractionnement::SansSuperposition))
    DefinirCours(c, Potentiel64(c));
  ModifierArticle(Cours(), cours, &c);
  for (uint32_t f : fils) {
    TypeCoursXi s;
    LireCours(f, &s);
    s.coursMobile = mobile;
    s.fractionnement = FractionnementPour(s, m);
    // An unplaced son holds no course weeks when mobile; when fixed it takes the father's weeks
    // that no placed son occupies: p 0x0F and q 0x03 give 0x0C.
    if (!EstPlace(s.etat)) DefinirCours(s, mobile ? 0 : (p & ~q));
    // Uses the course weeks just set. A mobile son without superposition may go on the father's
    // free weeks and its own: with p 0x0F, q 0x03 and its own 0x01 it gets 0x0D, so it cannot land
    // on a placed brother's week. A superposable one gets all of p.
    if (!mobile) DefinirPotentiel(s, Cours64(s));
    else if (Superposable(s)) DefinirPotentiel(s, p);
    else DefinirPotentiel(s, (p & ~q) | Cours64(s));
    ModifierArticle(Cours(), f, &s);
  }
  // A family leaving or keeping superposition is compacted, which may change its number; otherwise
  // only its compactability is worked out again.
  if (etaitSuperposable) return CompacterCours(cours);
  RecalculerCompactabiliteFamille(cours);
  return cours;
}

// Switches a course and its sons between fractionable and not. Asking for the current setting is
// refused, so callers compare first, as ModifierProprietesPlacementTableau does.
uint32_t TServiceCours::ChangerFractionnabilite(uint32_t cours, bool fractionnable) {
  TypeCoursXi c;
  LireCours(cours, &c);
  // A superposable course counts as fractionable, so from there only the change to
  // non-fractionable is possible.
  const bool actuelle = c.fractionnement != uint8_t(TypeFractionnement::NonFractionnable);
  if (Parente(c) == TypeParenteCours::CoursFils || actuelle == fractionnable ||
      (Superposable(c) && (MobilitesAutorisees(cours) & 1u) == 0))
    Refuser<TResultatBaseModificationImpossible>();
  const bool etaitSuperposable = Superposable(c);
  c.fractionnement = uint8_t(fractionnable ? TypeFractionnement::SansSuperposition : TypeFractionnement::NonFractionnable);
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    const uint64_t p = Potentiel64(c);
    // A mobile father's course weeks already give the occupied weeks; for a fixed one they are
    // gathered from its placed sons.
    uint64_t q = c.coursMobile ? Cours64(c) : 0;
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      if (!c.coursMobile && EstPlace(s.etat)) q |= Cours64(s);
    }
    // A second loop, because a son's potential weeks depend on q, which is complete only after all
    // the brothers have been read.
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      s.fractionnement = c.fractionnement;
      DefinirPotentiel(s, s.coursMobile ? (p & ~q) | Cours64(s) : Cours64(s));
      ModifierArticle(Cours(), f, &s);
    }
    if (!c.coursMobile) DefinirPotentiel(c, Cours64(c));
  }
  ModifierArticle(Cours(), cours, &c);
  if (etaitSuperposable && EstPlace(c.etat)) return CompacterCours(cours);
  return cours;
}

// Applies both settings to each course, each in its own transaction. Sons, courses that already
// have both settings and changes the port forbids are refused before anything is written.
IPtr<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TC& ATableauCours, const bool& AFractionnable,
                                                                  const TypeMobiliteCours& AMobilite, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModifStatutPlace, this);
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), ATableauCours, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    VT_OUVRIR_CHANGEMENT_COURS(element, OU_ModifStatutPlace, cours);
    const bool fractionnable = c.fractionnement != uint8_t(TypeFractionnement::NonFractionnable);
    const bool memes = fractionnable == AFractionnable && Mobilite(c) == AMobilite;
    const bool permis = !Ports().ProprietesPlacementModifiables ||
                        Ports().ProprietesPlacementModifiables(cours, AFractionnable, AMobilite);
    if (Parente(c) == TypeParenteCours::CoursFils || memes || !permis)
      Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
    uint32_t n = cours;
    const bool changerMobilite = Mobilite(c) != AMobilite;
    // The order matters. From non-fractionable to fractionable and Cumulable, changing mobility
    // first would make the course superposable, hence already fractionable, and
    // ChangerFractionnabilite would refuse. A superposable course goes the other way round: it
    // leaves superposition first, then changes its fractionability.
    if (Superposable(c)) {
      // n carries the number from one step to the next, since the first change may compact the
      // course into another.
      if (changerMobilite) n = ChangerMobilite(n, AMobilite);
      if (fractionnable != AFractionnable) n = ChangerFractionnabilite(n, AFractionnable);
    } else {
      if (fractionnable != AFractionnable) n = ChangerFractionnabilite(n, AFractionnable);
      if (changerMobilite) n = ChangerMobilite(n, AMobilite);
    }
    return nullptr;
  });
}

}  // namespace vt
