/*
 * Exercises the course service by calling it on a small fixture, then reading the records back to
 * compare them with literal expectations. SetUp creates the shared records and keeps their
 * numbers; most tests then act on FNumeroCours1. A change over part of the weeks turns a course
 * into a father with sons, and a later change that makes the parts agree again brings back one
 * simple course. The field tests share three such scenarios, driven by a TChamp value. Service
 * calls may answer with another course number than the one given, so later steps follow the
 * returned number.
 */
#include "diagnostics/servicetests/rules/TestServiceVt_Cours.h"

#include <algorithm>

#include "base/users/Utilisateurs.h"
#include "base/verification/VerificationBase.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

namespace {

using TD = TypeDomaineHebdomadaire;
using TC = TCardinalDynArray;
using P = TypeParenteCours;

// Used as the state filter when looking for sons, so that a son is found whichever of these five
// states the change left it in.
const TypeEnsembleEtatCours TousEtats{TypeEtatCours::EnEchec, TypeEtatCours::Impose, TypeEtatCours::Pose,
                                      TypeEtatCours::APoser, TypeEtatCours::NonPlacable};
// The one option handed to the array forms of the service calls, so that they run under the same
// error policy.
constexpr auto Annuler = OOT_AnnulerSiErreur;

// These texts are shared by many checks. The splitting one also serves placement, state and
// resource tests, so locate a failure by its test rather than by the wording.
const char* const Impossible = "Modification impossible";
const char* const Fractionnement = "Modification impossible - Problème de fractionnement";
const char* const Compactage = "Modification impossible - Problème de compactage";

// Answers 0 when a call returned no course. Callers catch that 0 through an existence check or by
// comparing it with an expected number.
uint32_t Premier(const TC& cours) { return cours.empty() ? 0 : cours[0]; }

// The record stores its weeks as an integer mask; turning it back into a domain lets tests compare
// it directly with a week range. The record starts zeroed, so a read that fills nothing yields the
// domain of mask 0.
TD SemainesRelation(uint32_t relation) {
  TypeRelationCoursXi r{};
  TRelationCours::Lire(relation, r);
  return TD::DepuisEntier64(uint64_t(r.semaines));
}

// The resources of the course's relations, in the course index's order.
std::vector<uint32_t> Ressources(uint32_t cours) {
  // Gives one entry per relation without removing duplicates, so a resource bound to the course by
  // two relations appears twice.
  TC relations;
  TRelationCours::RelationsDuCours(cours, relations);
  std::vector<uint32_t> ressources;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    TRelationCours::Lire(n, r);
    ressources.push_back(uint32_t(r.ressource));
  }
  return ressources;
}

bool Contient(const std::vector<uint32_t>& v, uint32_t n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The relations between the resource and the course.
std::vector<uint32_t> RelationsEntre(uint32_t cours, uint32_t ressource) {
  // Answers relation numbers, not resources. Several are possible for one resource, which is why
  // callers check for a size of 1 before reading the weeks of the first.
  TC relations;
  TRelationCours::RelationsDuCours(cours, relations);
  std::vector<uint32_t> entre;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    TRelationCours::Lire(n, r);
    if (uint32_t(r.ressource) == ressource) entre.push_back(n);
  }
  return entre;
}

// Counts the whole table, whatever course the records belong to. Tests expecting exactly 1 or 2
// therefore need the table to be empty when they start. A table that can't be found counts as 0.
uint32_t NombreDisponibilites() {
  TNetXi* t = BaseCourante()->TableParNom("DISPONIBILITECOURS");
  return t ? uint32_t(t->NombreArticles()) : 0;
}

}  // namespace

// ---- Set-up and reading ----------------------------------------------------------------------------

void TTestServiceCours::SetUp() {
  // The inherited set-up runs before the first record is created. Members keep numbers rather than
  // record contents, so each reading in a test reflects the current state of the base and not a
  // stale copy.
  TTestServiceVT::SetUp();
  FNumeroMatiere1 = NouvelleMatiere();
  FNumeroMatiere2 = NouvelleMatiere();
  FNumeroPonderation1 = NouvellePonderation();
  FNumeroPonderation2 = NouvellePonderation();
  FNumeroTypologie1 = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));
  FNumeroTypologie2 = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));
  FNumeroRegroupement1 = NouveauRegroupementCours();
  FNumeroRegroupement2 = NouveauRegroupementCours();
  FNumeroRessource1 = NouvelleRessource();
  FNumeroRessource2 = NouvelleRessource();
  FNumeroSite1 = NouveauSite();
  FNumeroSite2 = NouveauSite();
  FNumeroCours1 = NouveauCours();
  FNumeroCours2 = NouveauCours();
  FNumeroUtilisateur = UtilisateurDeTest();
  FNumeroSalle = NouvelleSalle(3);
}

// A missing course gives a zeroed record instead of a failure. A check whose expected value could
// be 0 must therefore test existence separately, or an absent course would satisfy it.
TypeCoursXi TTestServiceCours::LireCours(uint32_t cours) {
  TypeCoursXi c{};
  if (Existe("COURS", cours)) Lire("COURS", cours, &c);
  return c;
}

// Places count from 0, so this number is one past the last valid place. The tests use it both as
// the end bound of a whole-week availability and as the place held by an unplaced course.
uint32_t TTestServiceCours::NombrePlacesSemaine() { return GrilleCoursCourante().NombrePlaces(); }

// Last place of the first day, counted from 0: with 10 places per day it gives 9. The grid must
// have at least one place per day for the subtraction to make sense.
uint32_t TTestServiceCours::DernierePlaceJour() { return GrilleCoursCourante().placesParJour - 1; }

uint32_t TTestServiceCours::Placer(const TD& semaines) {
  uint32_t dest = 0;
  // Puts the course at place 12 over the given weeks. The number written to dest tells what
  // happened: FNumeroCours1 itself for the whole year, a son when only weeks 1 to 12 are placed.
  // The weeks are passed twice, and both arguments must stay the same domain.
  Exiger(ServiceCours()->ModifierPlaceSurDomaine(FNumeroCours1, dest, 12, TypeEtatCours::Pose, semaines, false, false,
                                                 false, {}, semaines));
  return dest;
}

// ---- Creation and copies ---------------------------------------------------------------------------

void TTestServiceCours::TesterCreer() {
  // One row per creation. The first gives explicit weeks 1 to 12; the two others leave the domain
  // empty and give only a number of weeks. The last row asks for 25 although the potential domain
  // holds 12, and the test expects 25 to be stored unchanged.
  struct Creation {
    uint32_t duree;
    bool variable;
    TD domaine;
    int32_t semaines;
    bool mobile, cumulable;
  };
  const Creation creations[] = {{4, false, Sem(1, 12), 12, false, false},
                                {8, false, TD{}, 4, true, false},
                                {6, true, TD{}, 25, true, true}};
  EtapeCreation([&] {
    IPtr<IServiceCours> service = ServiceCours();
    for (const Creation& c : creations) {
      uint32_t n = 0;
      // Two resources go with two week domains, so the lists must keep the same length when a
      // resource is added here.
      Exiger(service->Creer(FNumeroMatiere1, c.duree, {FNumeroRessource1, FNumeroRessource2}, {Sem(1, 12), Sem(1, 12)},
                            c.variable, c.domaine, Sem(1, 12), c.semaines, c.mobile, c.cumulable, n));
      Check(Existe("COURS", n));
      const TypeCoursXi lu = LireCours(n);
      // The last term compares two booleans. For a row with mobile set, the right side is false,
      // so the mobility read back must be something other than Determine; for the first row it
      // must be exactly Determine.
      Check(int32_t(lu.nombreSemaines) == c.semaines && lu.domaineCours.semaines == c.domaine &&
            lu.domainePotentiel.semaines == Sem(1, 12) && uint32_t(lu.duree) == c.duree &&
            (MobiliteCours(n) == TypeMobiliteCours::Determine) == !c.mobile);
    }
  });
}

void TTestServiceCours::TesterDupliquerTableau() {
  GarderModification([&] {
    TC copies;
    // The copy is a new course whose number comes back in copies; with an empty list, Premier
    // gives 0 and the existence check fails before any weeks are compared.
    Exiger(ServiceCours()->DupliquerTableau({FNumeroCours1}, Sem(1, 52), copies, Annuler));
    Check(Existe("COURS", Premier(copies)) && LireCours(Premier(copies)).domaineCours.semaines == Sem(1, 52),
          Impossible);
  });
}

void TTestServiceCours::TesterDupliquerTableauPartiellement() {
  GarderModification([&] {
    TC copies;
    // The weeks given become the weeks of the copy: the source runs over 1 to 52, while the copy
    // is expected to hold 1 to 12 and nothing more.
    Exiger(ServiceCours()->DupliquerTableau({FNumeroCours1}, Sem(1, 12), copies, Annuler));
    Check(Existe("COURS", Premier(copies)) && LireCours(Premier(copies)).domaineCours.semaines == Sem(1, 12),
          Impossible);
  });
}

// ---- Fields over all or part of the weeks ------------------------------------------------------------

uint32_t TTestServiceCours::ModifierChamp(TChamp champ, uint32_t cours, uint32_t valeur, const TD& semaines) {
  // Single way in for the field scenarios: it sends one course through the service call matching
  // the field and answers the number of the course the service reports. That number can differ
  // from the one given, so callers must not go on with their own.
  IPtr<IServiceCours> s = ServiceCours();
  TC dest;
  switch (champ) {
    case TChamp::Ponderation: Exiger(s->ModifierPonderationTableau({cours}, valeur, semaines, dest, Annuler)); break;
    case TChamp::PonderationT2: Exiger(s->ModifierPonderationT2Tableau({cours}, valeur, semaines, dest, Annuler)); break;
    case TChamp::Typologie: Exiger(s->ModifierTypologieTableau({cours}, valeur, semaines, dest, Annuler)); break;
    case TChamp::Site: Exiger(s->ModifierSiteTableau({cours}, valeur, semaines, dest, Annuler)); break;
    // For the memo, the value says only whether a text is written. ValeurChamp folds the stored
    // field back to 1 or 0, which lets the memo go through the same numeric comparisons as the
    // other fields.
    case TChamp::Memo:
      Exiger(s->ModifierMemoTableau({cours}, valeur ? "Bidon" : "", semaines, dest, Annuler));
      break;
    // The subject is changed by a call that takes one course and answers one number instead of a
    // list, hence the early return that bypasses dest.
    case TChamp::Matiere: {
      uint32_t un = 0;
      Exiger(s->ModifierMatiere(cours, valeur, semaines, un));
      return un;
    }
    case TChamp::Duree: Exiger(s->ModifierDureeTableau({cours}, valeur, false, false, semaines, dest, Annuler)); break;
  }
  // An empty list becomes 0 here, which the scenarios then reject as a course that doesn't exist
  // or has no father.
  return Premier(dest);
}

// Reading side of ModifierChamp: both must speak of the same value for a field, or the comparisons
// in the scenarios mean nothing. The memo is reduced to 1 or 0 because the record's nonzero
// content isn't the value that was passed in.
uint32_t TTestServiceCours::ValeurChamp(TChamp champ, const TypeCoursXi& c) {
  switch (champ) {
    case TChamp::Ponderation: return c.ponderation;
    case TChamp::PonderationT2: return c.ponderationT2;
    case TChamp::Typologie: return c.typologie;
    case TChamp::Site: return c.site;
    case TChamp::Memo: return c.memo != 0 ? 1 : 0;
    case TChamp::Matiere: return c.matiere;
    case TChamp::Duree: return c.duree;
  }
  // Reached only with a value outside the enumerators; it keeps a return on that path too.
  return 0;
}

// The value must differ from what a newly created course holds, otherwise a change over part of
// the weeks would leave nothing to split. It depends only on the field and the fixture, so a
// scenario can call it twice and compare against the same number.
uint32_t TTestServiceCours::NouvelleValeur(TChamp champ) const {
  switch (champ) {
    case TChamp::Ponderation:
    case TChamp::PonderationT2: return FNumeroPonderation1;
    case TChamp::Typologie: return FNumeroTypologie1;
    case TChamp::Site: return FNumeroSite1;
    case TChamp::Memo: return 1;
    case TChamp::Matiere: return FNumeroMatiere1;
    case TChamp::Duree: return 8;
  }
  return 0;
}

// Brings the number answered by a change back to the father. A father is answered as it is, a son
// through its father's number, and a simple course gives 0, which the scenarios read as "no split
// took place".
uint32_t TTestServiceCours::PereDuChangement(uint32_t cours) {
  if (!Existe("COURS", cours)) return 0;
  if (Parente(cours) == P::CoursPere) return cours;
  const uint32_t pere = Parente(cours) == P::CoursFils ? TCours::NumeroPere(cours) : 0;
  // The conditional applies to the whole chain of tests: the number found is answered only if it
  // is nonzero, exists and really is a father; in the other cases the answer is 0.
  return pere != 0 && Existe("COURS", pere) && Parente(pere) == P::CoursPere ? pere : 0;
}

// The week filter is fixed at 1 to 12, the part changed by the splitting scenarios, to pick the
// changed son rather than the one left with weeks 13 to 52. A scenario that splits on other weeks
// needs another filter.
uint32_t TTestServiceCours::FilsDuChangement(uint32_t pere) {
  TC fils;
  TCours::ListeFilsFiltree(pere, TousEtats, fils, Sem(1, 12).Semaines());
  return Premier(fils);
}

// Scenario without a split: the change covers weeks 1 to 52, so no part of the course keeps the
// old value. The check follows the returned number instead of assuming it is still FNumeroCours1.
void TTestServiceCours::TesterChamp(TChamp champ) {
  GarderModification([&] {
    const uint32_t cours = ModifierChamp(champ, FNumeroCours1, NouvelleValeur(champ), Sem(1, 52));
    Check(Existe("COURS", cours) && ValeurChamp(champ, LireCours(cours)) == NouvelleValeur(champ), Impossible);
  });
}

// Scenario with a split: changing 12 of the 52 weeks must leave a father, and the son over those
// weeks must hold the new value. The father is checked first because the search for the son starts
// from it.
void TTestServiceCours::TesterChampAvecFractionnement(TChamp champ) {
  GarderModification([&] {
    const uint32_t pere = PereDuChangement(ModifierChamp(champ, FNumeroCours1, NouvelleValeur(champ), Sem(1, 12)));
    Check(pere != 0, Fractionnement);
    const uint32_t fils = FilsDuChangement(pere);
    Check(fils != 0 && ValeurChamp(champ, LireCours(fils)) == NouvelleValeur(champ), Fractionnement);
  });
}

void TTestServiceCours::TesterChampAvecCompactage(TChamp champ) {
  GarderModification([&] {
    // Read before the first change: once the course is split, this number designates a father and
    // no longer the original simple course.
    const uint32_t garde = ValeurChamp(champ, LireCours(FNumeroCours1));
    const uint32_t pere = PereDuChangement(ModifierChamp(champ, FNumeroCours1, NouvelleValeur(champ), Sem(1, 12)));
    Check(pere != 0, Fractionnement);
    const uint32_t fils = FilsDuChangement(pere);
    Check(fils != 0 && ValeurChamp(champ, LireCours(fils)) == NouvelleValeur(champ), Fractionnement);
    // Giving the son its old value back makes both parts equal again, which is what allows them to
    // merge. For the duration, the parts go from 8 and the old value to twice the old value, and
    // one simple course must remain.
    const uint32_t un = ModifierChamp(champ, fils, garde, Sem(1, 12));
    Check(Existe("COURS", un) && Parente(un) == P::CoursSimple && ValeurChamp(champ, LireCours(un)) == garde,
          Compactage);
  });
}

// Entry points binding one field to one scenario. A new TChamp value needs its case in
// ModifierChamp, ValeurChamp and NouvelleValeur before it can be bound here, since a field missing
// there would fall through to a 0.
void TTestServiceCours::TesterModifierPonderationTableau() { TesterChamp(TChamp::Ponderation); }
void TTestServiceCours::TesterModifierPonderationTableauAvecFractionnement() {
  TesterChampAvecFractionnement(TChamp::Ponderation);
}
void TTestServiceCours::TesterModifierPonderationTableauAvecCompactage() {
  TesterChampAvecCompactage(TChamp::Ponderation);
}
void TTestServiceCours::TesterModifierPonderationT2Tableau() { TesterChamp(TChamp::PonderationT2); }
void TTestServiceCours::TesterModifierPonderationT2TableauAvecFractionnement() {
  TesterChampAvecFractionnement(TChamp::PonderationT2);
}
void TTestServiceCours::TesterModifierPonderationT2TableauAvecCompactage() {
  TesterChampAvecCompactage(TChamp::PonderationT2);
}
void TTestServiceCours::TesterModifierTypologieTableau() { TesterChamp(TChamp::Typologie); }
void TTestServiceCours::TesterModifierTypologieTableauAvecFractionnement() {
  TesterChampAvecFractionnement(TChamp::Typologie);
}
void TTestServiceCours::TesterModifierTypologieTableauAvecCompactage() { TesterChampAvecCompactage(TChamp::Typologie); }
void TTestServiceCours::TesterModifierSiteTableau() { TesterChamp(TChamp::Site); }
void TTestServiceCours::TesterModifierSiteTableauAvecFractionnement() { TesterChampAvecFractionnement(TChamp::Site); }
void TTestServiceCours::TesterModifierSiteTableauAvecCompactage() { TesterChampAvecCompactage(TChamp::Site); }
void TTestServiceCours::TesterModifierMemoTableau() { TesterChamp(TChamp::Memo); }
void TTestServiceCours::TesterModifierMemoTableauAvecFractionnement() { TesterChampAvecFractionnement(TChamp::Memo); }
void TTestServiceCours::TesterModifierMemoTableauAvecCompactage() { TesterChampAvecCompactage(TChamp::Memo); }
void TTestServiceCours::TesterModifierMatiere() { TesterChamp(TChamp::Matiere); }
void TTestServiceCours::TesterModifierMatiereAvecFractionnement() { TesterChampAvecFractionnement(TChamp::Matiere); }
void TTestServiceCours::TesterModifierMatiereAvecCompactage() { TesterChampAvecCompactage(TChamp::Matiere); }
void TTestServiceCours::TesterModifierDureeTableau() { TesterChamp(TChamp::Duree); }
void TTestServiceCours::TesterModifierDureeTableauAvecFractionnement() { TesterChampAvecFractionnement(TChamp::Duree); }
void TTestServiceCours::TesterModifierDureeTableauAvecCompactage() { TesterChampAvecCompactage(TChamp::Duree); }

void TTestServiceCours::TesterModifierMatiereTableauPere() {
  GarderModification([&] {
    // The weighting change is only a means to obtain a father. Splitting on another field than the
    // subject leaves the subject untouched until the call under test changes it.
    const uint32_t pere = PereDuChangement(ModifierChamp(TChamp::Ponderation, FNumeroCours1, FNumeroPonderation1, Sem(1, 12)));
    Check(pere != 0, Fractionnement);
    Exiger(ServiceCours()->ModifierMatiereTableauPere({pere}, FNumeroMatiere1, Annuler));
    const TypeCoursXi lu = LireCours(pere);
    // The change must reach the father's own record without merging the family, so its parentage
    // is checked along with the subject.
    Check(TypeParenteCours(lu.parente) == P::CoursPere && uint32_t(lu.matiere) == FNumeroMatiere1, Fractionnement);
  });
}

void TTestServiceCours::TesterModifierEffectifTableau() {
  GarderModification([&] {
    // The headcount takes no weeks and answers no course number: it is a property of the whole
    // course, so the same number is read back and no split is looked for.
    Exiger(ServiceCours()->ModifierEffectifTableau({FNumeroCours1}, 25, Annuler));
    Check(uint32_t(LireCours(FNumeroCours1).effectif) == 25, Impossible);
  });
}

void TTestServiceCours::TesterModifierRegroupementDuTableau() {
  GarderModification([&] {
    // Like the headcount, the grouping applies to the course as a whole, without a week domain.
    Exiger(ServiceCours()->ModifierRegroupementDuTableau({FNumeroCours1}, FNumeroRegroupement1, Annuler));
    Check(uint32_t(LireCours(FNumeroCours1).regroupement) == FNumeroRegroupement1, Impossible);
  });
}

// ---- Splitting and compaction ------------------------------------------------------------------------

void TTestServiceCours::TesterFractionner() {
  GarderModification([&] {
    uint32_t dans = 0, hors = 0;
    // The service answers two sons: dans for the weeks inside the domain, hors for the rest. The
    // original number survives as their father and keeps the full span, so 1 to 52 is shared out
    // as 1 to 12 and 13 to 52.
    Exiger(ServiceCours()->Fractionner(FNumeroCours1, Sem(1, 12), 12, dans, hors));
    Check(Existe("COURS", FNumeroCours1) && Existe("COURS", dans) && Existe("COURS", hors), Fractionnement);
    const TypeCoursXi pere = LireCours(FNumeroCours1), d = LireCours(dans), h = LireCours(hors);
    Check(TypeParenteCours(pere.parente) == P::CoursPere && pere.domaineCours.semaines == Sem(1, 52), Fractionnement);
    Check(TypeParenteCours(d.parente) == P::CoursFils && d.domaineCours.semaines == Sem(1, 12), Fractionnement);
    Check(TypeParenteCours(h.parente) == P::CoursFils && h.domaineCours.semaines == Sem(13, 52), Fractionnement);
  });
}

void TTestServiceCours::TesterCompacterTableau() {
  GarderModification([&] {
    uint32_t dans = 0, hors = 0;
    Exiger(ServiceCours()->Fractionner(FNumeroCours1, Sem(1, 12), 12, dans, hors));
    Check(Existe("COURS", FNumeroCours1) && Existe("COURS", dans) && Existe("COURS", hors), Fractionnement);
    Check(Parente(FNumeroCours1) == P::CoursPere && Parente(dans) == P::CoursFils && Parente(hors) == P::CoursFils,
          Fractionnement);
    TC dest;
    // Only one of the two sons is given: the service has to find the brother by itself and merge
    // the whole family.
    Exiger(ServiceCours()->CompacterTableau({dans}, dest, Annuler));
    const uint32_t un = Premier(dest);
    Check(Existe("COURS", un) && Parente(un) == P::CoursSimple && LireCours(un).domaineCours.semaines == Sem(1, 52),
          Compactage);
    // Both sons must be gone from the table, not merely detached. The structural check on the
    // remaining course comes last, once its number, parentage and weeks are known to be right.
    Check(!Existe("COURS", dans) && !Existe("COURS", hors), Compactage);
    Check(VerifierCoursNumero(un, false), Compactage);
  });
}

void TTestServiceCours::TesterMAJRelationsCoursPourPereNumero() {
  GarderModification([&] {
    const uint32_t pere = PereDuChangement(ModifierChamp(TChamp::Ponderation, FNumeroCours1, FNumeroPonderation1, Sem(1, 12)));
    Check(pere != 0, Fractionnement);
    const uint32_t fils = FilsDuChangement(pere);
    Check(fils != 0 && uint32_t(LireCours(fils).ponderation) == FNumeroPonderation1, Fractionnement);
    // The father is verified before the update as well as after it, so that a failure in the
    // second check can be put down to the update and not to the split that prepared it.
    Check(VerifierCoursNumero(pere, false), "Modification impossible - Problème sur le cours père avant mide à jour");
    Exiger(ServiceCours()->MAJRelationsCoursPourPereNumero(pere));
    Check(VerifierCoursNumero(pere, false), "Modification impossible - Problème de mise à jour du cours père");
  });
}

// ---- Placement properties and domains ------------------------------------------------------------------

void TTestServiceCours::TesterModifierProprietesPlacementTableau() {
  GarderModification([&] {
    // The cases run in turn on the same course, each starting from the state left by the one
    // before. The last one therefore also proves that both properties can be switched back off.
    const std::pair<bool, TypeMobiliteCours> cas[] = {
        {true, TypeMobiliteCours::Mobile}, {true, TypeMobiliteCours::Cumulable}, {false, TypeMobiliteCours::Determine}};
    for (const auto& [fractionnable, mobilite] : cas) {
      Exiger(ServiceCours()->ModifierProprietesPlacementTableau({FNumeroCours1}, fractionnable, mobilite, Annuler));
      const TypeCoursXi lu = LireCours(FNumeroCours1);
      Check(MobiliteCours(FNumeroCours1) == mobilite && (lu.fractionnement != 0) == fractionnable,
            "Problème sur ModifierProprietesPlacement");
    }
  });
}

void TTestServiceCours::TesterModifierDomainesTableau() {
  GarderModification([&] {
    // The expected weeks are derived from those the course has now, so the test doesn't depend on
    // the span given at creation. They must be read before the call.
    const TD avant = LireCours(FNumeroCours1).domaineCours.semaines;
    TD attendu = avant;
    // Weeks are excluded one by one, both bounds included: from 1 to 52 this leaves 13 to 52.
    for (int s = 1; s <= 12; ++s) attendu.Exclure(s);
    TC dest;
    // Of the four leading domains only the fourth is filled, and the expected result shows that
    // its weeks are the ones taken away.
    Exiger(ServiceCours()->ModifierDomainesTableau({FNumeroCours1}, TD{}, TD{}, TD{}, Sem(1, 12), false, 0, false, {},
                                                   true, 0, false, false, Sem(1, 52), dest, Annuler));
    // Exactly the same course must come back: shrinking the domain is not a change over part of
    // the weeks and must not split the course.
    Check(dest.size() == 1 && dest[0] == FNumeroCours1, "Problème sur ModifierDomaines");
    const TypeCoursXi lu = LireCours(FNumeroCours1);
    // The actual and the potential domain must lose the same weeks, so that the course can't be
    // put back on weeks it was withdrawn from.
    Check(lu.domaineCours.semaines == attendu && lu.domainePotentiel.semaines == attendu,
          "Problème sur ModifierDomaines");
  });
}

void TTestServiceCours::TesterSupprimerTableau() {
  GarderModification([&] {
    // The period covers the course's whole span, so nothing remains and the record itself must
    // disappear. With a shorter period the course survives, as the next test shows.
    Exiger(ServiceCours()->SupprimerTableau({FNumeroCours1}, Sem(1, 52), {TypeEtatCours::Impose}, Annuler));
    Check(!Existe("COURS", FNumeroCours1), Impossible);
  });
}

void TTestServiceCours::TesterSupprimerTableauSurPeriode() {
  GarderModification([&] {
    Exiger(ServiceCours()->SupprimerTableau({FNumeroCours1}, Sem(12, 44), {TypeEtatCours::Impose}, Annuler));
    // Both bounds of the period are removed, which leaves 1 to 11 and 45 to 52, that is 11 + 8 =
    // 19 weeks. The course keeps its number and simply has a gap in its domain.
    TD reste = Sem(1, 11);
    for (int s = 45; s <= 52; ++s) reste.Inclure(s);
    Check(Existe("COURS", FNumeroCours1) && LireCours(FNumeroCours1).domaineCours.semaines == reste, Impossible);
  });
}

// ---- Placement and states -------------------------------------------------------------------------------

void TTestServiceCours::TesterModifierPlaceSurDomaine() {
  GarderModification([&] {
    // Placing over the full span must not split: the answer is the same course, now at place 12.
    const uint32_t cours = Placer(Sem(1, 52));
    Check(cours == FNumeroCours1 && uint32_t(LireCours(cours).place) == 12, Fractionnement);
  });
}

void TTestServiceCours::TesterModifierPlaceSurDomaineAvecFractionnement() {
  GarderModification([&] {
    // Placing over 12 weeks answers the son that was placed, not the father, so the place is read
    // on the returned number.
    const uint32_t fils = Placer(Sem(1, 12));
    Check(fils != FNumeroCours1 && Existe("COURS", fils) && Parente(fils) == P::CoursFils &&
              uint32_t(LireCours(fils).place) == 12,
          Fractionnement);
  });
}

void TTestServiceCours::TesterModifierPlaceSurDomaineAvecCompactage() {
  GarderModification([&] {
    const uint32_t fils = Placer(Sem(1, 12));
    Check(fils != FNumeroCours1 && Existe("COURS", fils) && Parente(fils) == P::CoursFils &&
              uint32_t(LireCours(fils).place) == 12,
          Fractionnement);
    // The second placement is addressed to FNumeroCours1, by now a father. At the same place 12
    // for the whole year the parts no longer differ, so the family must fold back into that number
    // as a simple course.
    const uint32_t cours = Placer(Sem(1, 52));
    Check(cours == FNumeroCours1 && Parente(cours) == P::CoursSimple && uint32_t(LireCours(cours).place) == 12,
          Fractionnement);
  });
}

uint32_t TTestServiceCours::PlacerPuisDepositionner(const TD& semaines) {
  // The starting point is checked before going on: a course never placed would look unplaced at
  // the end and hide a call that did nothing.
  Check(Placer(Sem(1, 52)) == FNumeroCours1 && uint32_t(LireCours(FNumeroCours1).place) == 12, Fractionnement);
  TC dest;
  Exiger(ServiceCours()->DepositionnerTableau({FNumeroCours1}, {}, semaines, dest, Annuler));
  return Premier(dest);
}

bool TTestServiceCours::NonPlace(uint32_t cours, TypeParenteCours parente) {
  // An unplaced course has the state APoser and a place equal to the number of places in the week:
  // with places 0 to 49, that is 50. For number 0 LireCours gives a zeroed record, and the test on
  // cours rejects it.
  const TypeCoursXi lu = LireCours(cours);
  return cours != 0 && TypeParenteCours(lu.parente) == parente && uint32_t(lu.place) == NombrePlacesSemaine() &&
         TypeEtatCours(lu.etat) == TypeEtatCours::APoser;
}

uint32_t TTestServiceCours::FilsAPoser() {
  // Finds the son unplaced by a change over weeks 1 to 12. The state filter sets it apart from the
  // part still placed; 0 means there is none, and NonPlace refuses 0.
  TC fils;
  TCours::ListeFilsFiltree(FNumeroCours1, {TypeEtatCours::APoser}, fils, Sem(1, 12).Semaines());
  return Premier(fils);
}

void TTestServiceCours::TesterDepositionnerTableau() {
  GarderModification([&] {
    const uint32_t cours = PlacerPuisDepositionner(Sem(1, 52));
    Check(cours == FNumeroCours1 && NonPlace(cours, P::CoursSimple), Fractionnement);
  });
}

void TTestServiceCours::TesterDepositionnerTableauAvecFractionnement() {
  GarderModification([&] {
    // Unlike a placement over part of the weeks, unplacing answers the original number, which is
    // now the father. The son has to be looked up separately.
    Check(PlacerPuisDepositionner(Sem(1, 12)) == FNumeroCours1, Fractionnement);
    Check(NonPlace(FilsAPoser(), P::CoursFils), Fractionnement);
  });
}

void TTestServiceCours::TesterDepositionnerTableauAvecCompactage() {
  GarderModification([&] {
    Check(PlacerPuisDepositionner(Sem(1, 12)) == FNumeroCours1, Fractionnement);
    Check(NonPlace(FilsAPoser(), P::CoursFils), Fractionnement);
    TC dest;
    // Unplacing the father over the full year brings both parts to the same state, so they must
    // merge again under the original number.
    Exiger(ServiceCours()->DepositionnerTableau({FNumeroCours1}, {}, Sem(1, 52), dest, Annuler));
    Check(Premier(dest) == FNumeroCours1 && NonPlace(FNumeroCours1, P::CoursSimple), Fractionnement);
  });
}

void TTestServiceCours::TesterRendreNonPlacableTableau() {
  GarderModification([&] {
    TC dest;
    Exiger(ServiceCours()->RendreNonPlacableTableau({FNumeroCours1}, dest, Annuler));
    Check(Premier(dest) == FNumeroCours1 && TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::NonPlacable,
          Fractionnement);
  });
}

void TTestServiceCours::TesterRendrePlacableTableau() {
  GarderModification([&] {
    TC dest;
    Exiger(ServiceCours()->RendreNonPlacableTableau({FNumeroCours1}, dest, Annuler));
    Check(Premier(dest) == FNumeroCours1 && TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::NonPlacable,
          Fractionnement);
    // Emptied so that the check below reads the answer of the second call and not a number left by
    // the first.
    dest.clear();
    Exiger(ServiceCours()->RendrePlacableTableau({FNumeroCours1}, dest, Annuler));
    // Making the course placeable again brings it back to APoser: it can be placed, but no
    // placement is made.
    Check(Premier(dest) == FNumeroCours1 && TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::APoser,
          Fractionnement);
  });
}

void TTestServiceCours::TesterVerrouillerTableau() {
  GarderModification([&] {
    // The course is placed first because locking is checked as a move from Pose to Impose. The
    // returned number can be ignored, since a placement over the full year keeps the same course.
    Placer(Sem(1, 52));
    Exiger(ServiceCours()->VerrouillerTableau({FNumeroCours1}, Annuler));
    Check(TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::Impose, Fractionnement);
  });
}

void TTestServiceCours::TesterDeverrouillerTableau() {
  GarderModification([&] {
    Placer(Sem(1, 52));
    Exiger(ServiceCours()->VerrouillerTableau({FNumeroCours1}, Annuler));
    Check(TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::Impose, Fractionnement);
    Exiger(ServiceCours()->DeverrouillerTableau({FNumeroCours1}, Annuler));
    // Unlocking must return to Pose, the state before the lock, and not go as far back as APoser.
    Check(TypeEtatCours(LireCours(FNumeroCours1).etat) == TypeEtatCours::Pose, Fractionnement);
  });
}

// ---- Protections ----------------------------------------------------------------------------------------

void TTestServiceCours::TesterModifierProtection() {
  GarderModification([&] {
    // The user's login is turned from its encrypted form into text once; the same text is given to
    // the service and compared with the owner read back.
    const std::string login = LoginCrypteVersChaine(LoginDeLArticle(FNumeroUtilisateur));
    Exiger(ServiceCours()->ModifierProtection(FNumeroCours1, TypeProtectionAcces::AccesProtege, login));
    const TypeCoursXi lu = LireCours(FNumeroCours1);
    Check(TypeProtectionAcces(lu.protection) == TypeProtectionAcces::AccesProtege &&
              lu.proprietaire.EnChaine() == login,
          Impossible);
  });
}

void TTestServiceCours::TesterCreerProtection() {
  GarderModification([&] {
    const std::string login = LoginCrypteVersChaine(LoginDeLArticle(FNumeroUtilisateur));
    Exiger(ServiceCours()->CreerProtection(FNumeroCours1, TypeGenreAdministre::User, login));
    // The service call answers no protection number, so the new record is found through the
    // course's own list. The list is tested for being non-empty before its first entry is used.
    const TC protections = ProtectionsDuCours(FNumeroCours1);
    Check(!protections.empty() && Existe("PROTECTIONCOURS", protections[0]), Impossible);
  });
}

void TTestServiceCours::TesterSupprimerProtectionNumero() {
  GarderModification([&] {
    const std::string login = LoginCrypteVersChaine(LoginDeLArticle(FNumeroUtilisateur));
    Exiger(ServiceCours()->CreerProtection(FNumeroCours1, TypeGenreAdministre::User, login));
    const TC protections = ProtectionsDuCours(FNumeroCours1);
    Check(!protections.empty() && Existe("PROTECTIONCOURS", protections[0]), Impossible);
    Exiger(ServiceCours()->SupprimerProtectionNumero(protections[0]));
    // The list was read before the deletion and keeps the old number, which allows the check to go
    // straight to the table.
    Check(!Existe("PROTECTIONCOURS", protections[0]), "Suppression impossible");
  });
}

// ---- Resources ------------------------------------------------------------------------------------------

void TTestServiceCours::TesterRemplacerRessourcesPourTableau() {
  GarderModification([&] {
    const uint32_t nouveau = NouveauProfesseur();
    const std::vector<uint32_t> avant = Ressources(FNumeroCours1);
    // The first resource is indexed several times below, so the course must have at least one.
    Check(!avant.empty(), Fractionnement);
    TC dest;
    // Over the full year the replacement is complete: the new teacher is in, and the former first
    // resource must no longer appear.
    Exiger(ServiceCours()->RemplacerRessourcesPourTableau({FNumeroCours1}, dest, avant[0], {nouveau}, Sem(1, 52),
                                                          false, Annuler));
    std::vector<uint32_t> apres = Ressources(FNumeroCours1);
    Check(Parente(FNumeroCours1) == P::CoursSimple && Contient(apres, nouveau) && !Contient(apres, avant[0]),
          Fractionnement);
    dest.clear();
    // The reverse replacement covers weeks 1 to 12 only. The teacher keeps the 40 other weeks
    // while the former resource returns, so both must be present. The course stays simple: the
    // difference in weeks is carried by the relations and calls for no split.
    Exiger(ServiceCours()->RemplacerRessourcesPourTableau({FNumeroCours1}, dest, nouveau,
                                                          TC(avant.begin(), avant.end()), Sem(1, 12), false, Annuler));
    apres = Ressources(FNumeroCours1);
    Check(Parente(FNumeroCours1) == P::CoursSimple && Contient(apres, nouveau) && Contient(apres, avant[0]),
          Fractionnement);
  });
}

void TTestServiceCours::TesterAjouterRessourceNumero() {
  GarderModification([&] {
    const uint32_t premier = NouveauProfesseur(), second = NouveauProfesseur();
    TC avant;
    // The relations must be listed before the call, as that is how the new ones are recognised
    // afterwards.
    TRelationCours::RelationsDuCours(FNumeroCours1, avant);
    TC dest;
    // Passing 0 as the resource to replace makes this a pure addition of the two teachers.
    Exiger(ServiceCours()->RemplacerRessourcesPourTableau({FNumeroCours1}, dest, 0, {premier, second}, Sem(1, 22),
                                                          false, Annuler));
    Check(Premier(dest) == FNumeroCours1, Impossible);
    TC apres;
    TRelationCours::RelationsDuCours(FNumeroCours1, apres);
    for (uint32_t n : apres) {
      // Relations already there before the addition are skipped, since they carry other resources
      // and weeks. Those that remain must belong to one of the two teachers over exactly weeks 1
      // to 22.
      if (Contient(std::vector<uint32_t>(avant.begin(), avant.end()), n)) continue;
      TypeRelationCoursXi r{};
      TRelationCours::Lire(n, r);
      const uint32_t ressource = r.ressource;
      Check((ressource == premier || ressource == second) && SemainesRelation(n) == Sem(1, 22),
            "Modification incorrect - Prof inconnu !");
    }
  });
}

void TTestServiceCours::TesterSoustraireRessourceNumero() {
  GarderModification([&] {
    const uint32_t professeur = NouveauProfesseur();
    // The test reasons on the number of relations: with n at the start, n + 1 is expected after
    // the addition and n again after the removal, which covers the same weeks 1 to 52.
    const uint32_t avant = TRelationCours::NombreRelationsDuCours(FNumeroCours1);
    Exiger(ServiceCours()->AjouterRessourceNumero(FNumeroCours1, professeur, Sem(1, 52), false));
    Check(TRelationCours::NombreRelationsDuCours(FNumeroCours1) == avant + 1, Impossible);
    Exiger(ServiceCours()->SoustraireRessourceNumero(FNumeroCours1, professeur, Sem(1, 52), Sem(1, 52), 0, false));
    Check(TRelationCours::NombreRelationsDuCours(FNumeroCours1) == avant, Impossible);
  });
}

void TTestServiceCours::TesterAjouterGroupeDeSalles() {
  GarderModification([&] {
    Exiger(ServiceCours()->AjouterGroupeDeSalles(FNumeroCours1, FNumeroSalle, Sem(1, 12)));
    // The room is bound to the course like any other resource, so the result is looked for among
    // the relations: exactly one, over the weeks asked.
    const std::vector<uint32_t> relations = RelationsEntre(FNumeroCours1, FNumeroSalle);
    Check(relations.size() == 1 && Existe("RELATIONCOURS", relations[0]) && SemainesRelation(relations[0]) == Sem(1, 12),
          "Problème sur ajout groupe de salles");
  });
}

void TTestServiceCours::TesterModifierDomaineRessourceNumeroTableau() {
  GarderModification([&] {
    const uint32_t professeur = NouveauProfesseur();
    TC dest;
    Exiger(ServiceCours()->RemplacerRessourcesPourTableau({FNumeroCours1}, dest, 0, {professeur}, Sem(1, 52), false,
                                                          Annuler));
    uint32_t traites = 0;
    // The teacher starts with the full year and the second domain takes weeks 1 to 12 away,
    // leaving 13 to 52. The counter traites must report the single course given.
    Exiger(ServiceCours()->ModifierDomaineRessourceNumeroTableau(professeur, {FNumeroCours1}, TD{}, Sem(1, 12), false,
                                                                 false, false, traites, Annuler));
    Check(traites == 1, "Problème sur ModifierDomaines");
    const std::vector<uint32_t> relations = RelationsEntre(FNumeroCours1, professeur);
    // A size of 1 shows that the existing relation was shortened and that no second one was added
    // beside it.
    Check(relations.size() == 1 && SemainesRelation(relations[0]) == Sem(13, 52),
          "Problème sur ModifierDomaineRessource");
  });
}

// ---- Course relations -----------------------------------------------------------------------------------

uint32_t TTestServiceCours::CreerRelation(const TD& semaines, const char* message) {
  // Common first step of the relation tests. The caller supplies the message, so a failed creation
  // is reported under the name of the test that needed it.
  uint32_t relation = 0;
  Exiger(ServiceCours()->CreerRelationCours(FNumeroCours1, FNumeroRessource1, semaines, true, relation));
  Check(Existe("RELATIONCOURS", relation), message);
  return relation;
}

void TTestServiceCours::TesterCreerRelationCours() {
  GarderModification([&] {
    const char* message = "Problème sur CreerRelationCours";
    Check(SemainesRelation(CreerRelation(Sem(1, 28), message)) == Sem(1, 28), message);
  });
}

void TTestServiceCours::TesterModifierRelationCours() {
  GarderModification([&] {
    const char* message = "Problème sur ModifierRelationCours";
    const uint32_t relation = CreerRelation(Sem(1, 28), message);
    // The new weeks replace the old ones. From 1 to 28 and 4 to 32, the result must be exactly 4
    // to 32: a union would give 1 to 32, an intersection 4 to 28.
    Exiger(ServiceCours()->ModifierRelationCours(relation, Sem(4, 32)));
    Check(SemainesRelation(relation) == Sem(4, 32), message);
  });
}

void TTestServiceCours::TesterSupprimerRelationCours() {
  GarderModification([&] {
    const char* message = "Problème sur SupprimerRelationCours";
    const uint32_t relation = CreerRelation(Sem(1, 28), message);
    Exiger(ServiceCours()->SupprimerRelationCours(relation, false));
    Check(!Existe("RELATIONCOURS", relation), message);
  });
}

void TTestServiceCours::TesterSupprimerRelationCoursCoursEtRessource() {
  GarderModification([&] {
    const char* message = "Problème sur SupprimerRelationCoursCoursEtRessource";
    const uint32_t relation = CreerRelation(Sem(1, 52), message);
    // Here the relation is designated by its course and resource, without its number. The number
    // kept from the creation serves only to check that the record is gone.
    Exiger(ServiceCours()->SupprimerRelationCoursCoursEtRessource(FNumeroCours1, FNumeroRessource1));
    Check(!Existe("RELATIONCOURS", relation), message);
  });
}

// ---- Availabilities -------------------------------------------------------------------------------------

namespace {

// Record n of the course availabilities, when it is this course's, of that
// kind, over weeks 12 to 44, from and to the places given (-1: any).
bool DisponibiliteAttendue(uint32_t n, uint32_t cours, TypeGenreDisponibilite genre, int64_t premiere,
                           int64_t derniere) {
  TNetXi* t = BaseCourante()->TableParNom("DISPONIBILITECOURS");
  // A missing table or record counts as "not as expected" and makes the caller's check fail,
  // without reading anything.
  if (!t || !t->ArticleExiste(n)) return false;
  TypeDisponibiliteXi d{};
  t->LireDans(n, &d);
  // The sign is tested before the conversion: -1 turned into an unsigned 32-bit number would be
  // 4294967295 and would be compared as a real place. The weeks are fixed at 12 to 44, so callers
  // must create their availabilities over that same span.
  return uint32_t(d.Article) == cours && d.Genre == uint8_t(genre) && (premiere < 0 || uint32_t(d.PlaceDebut) == uint32_t(premiere)) &&
         (derniere < 0 || uint32_t(d.PlaceFin) == uint32_t(derniere)) &&
         TD::DepuisEntier64(uint64_t(d.Domaine)) == TD::Plage(12, 44);
}

}  // namespace

void TTestServiceCours::TesterAjouterUneDisponibilite() {
  GarderModification([&] {
    // A span of one day's places: the service refuses places past the end of
    // the day, which would fall on the next days.
    TypeResultatModificationDisponibilite resultat{};
    Exiger(ServiceCours()->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Sem(12, 44),
                                                   0, 0, 0, DernierePlaceJour(), resultat));
    // Looking up record 1 relies on this being the first availability created in the table, which
    // the count of 1 goes with. The end place is inclusive here: the last place of the day.
    Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1 &&
              DisponibiliteAttendue(1, FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, 0, DernierePlaceJour()),
          Impossible);
  });
}

void TTestServiceCours::TesterAjouterDisponibilite() {
  GarderModification([&] {
    // This form takes places counted over the whole week instead of days. The end is expected back
    // exactly as given, so it equals the number of places and not the last valid place.
    Exiger(ServiceCours()->AjouterDisponibilite(FNumeroCours1, 0, NombrePlacesSemaine(), Sem(12, 44),
                                                TypeGenreDisponibilite::GRDisponibilite));
    Check(NombreDisponibilites() == 1 &&
              DisponibiliteAttendue(1, FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, 0, NombrePlacesSemaine()),
          Impossible);
  });
}

void TTestServiceCours::TesterEnleverUneDisponibilite() {
  GarderModification([&] {
    TypeResultatModificationDisponibilite resultat{};
    IPtr<IServiceCours> s = ServiceCours();
    // The span runs over days 0 and 1. The check below leaves the end place open with -1 and
    // requires a single record starting at place 0 for the two days.
    Exiger(s->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Sem(12, 44), 0, 1, 0,
                                      DernierePlaceJour(), resultat));
    Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1 &&
              DisponibiliteAttendue(1, FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, 0, -1),
          Impossible);
    // The removal repeats the arguments of the addition exactly, so nothing of the span may be
    // left and the table must be empty again.
    Exiger(s->EnleverUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, Sem(12, 44), 0, 1, 0,
                                      DernierePlaceJour(), resultat));
    Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 0, Impossible);
  });
}

void TTestServiceCours::TesterEnleverDisponibilite() {
  GarderModification([&] {
    IPtr<IServiceCours> s = ServiceCours();
    Exiger(s->AjouterDisponibilite(FNumeroCours1, 0, NombrePlacesSemaine(), Sem(12, 44),
                                   TypeGenreDisponibilite::GRDisponibilite));
    Check(NombreDisponibilites() == 1 &&
              DisponibiliteAttendue(1, FNumeroCours1, TypeGenreDisponibilite::GRDisponibilite, 0, NombrePlacesSemaine()),
          Impossible);
    // Same bounds, weeks and kind as in the addition, so the record must disappear entirely
    // instead of being cut down.
    Exiger(s->EnleverDisponibilite(FNumeroCours1, 0, NombrePlacesSemaine(), Sem(12, 44),
                                   TypeGenreDisponibilite::GRDisponibilite));
    Check(NombreDisponibilites() == 0, Impossible);
  });
}

void TTestServiceCours::TesterSupprimerDisponibilitesDuGenre() {
  GarderModification([&] {
    IPtr<IServiceCours> s = ServiceCours();
    TypeResultatModificationDisponibilite resultat{};
    // Places 0 to 5 of day 0 give the first wish, whose bounds can be checked as they stand.
    Exiger(s->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRVoeu, Sem(12, 44), 0, 0, 0, 5, resultat));
    Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 1 &&
              DisponibiliteAttendue(1, FNumeroCours1, TypeGenreDisponibilite::GRVoeu, 0, 5),
          Impossible);
    // The same places on day 1 must form a second record and not extend the first. Its bounds
    // depend on the number of places per day, so they are left open.
    Exiger(s->AjouterUneDisponibilite(FNumeroCours1, TypeGenreDisponibilite::GRVoeu, Sem(12, 44), 1, 1, 0, 5, resultat));
    Check(resultat == TypeResultatModificationDisponibilite::RMI_OK && NombreDisponibilites() == 2 &&
              DisponibiliteAttendue(2, FNumeroCours1, TypeGenreDisponibilite::GRVoeu, -1, -1),
          Impossible);
    // Neither days nor weeks are given: the kind alone selects what goes, and both wishes must be
    // removed by the one call.
    Exiger(s->SupprimerDisponibilitesDuGenre(FNumeroCours1, TypeGenreDisponibilite::GRVoeu));
    Check(NombreDisponibilites() == 0, Impossible);
  });
}

}  // namespace vt
