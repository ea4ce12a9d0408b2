/*
 * Gathers the figures that the follow-up calculation needs for the teacher the resource cursor is
 * on, runs it, and answers sums, remaining hours, texts and export columns from the result. Inputs
 * and results live in one shared state that each run overwrites, so a reader gets whichever
 * teacher was computed last. The cursor must be on a teacher before the run and stay on him while
 * remaining hours or unprorated quotas are read, because those take the quota from the live record
 * and the hours from the shared results. The user's modes and working filter come from his
 * supplementary properties and decide which weeks count as done.
 */
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"

#include <map>
#include <memory>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/familles/SupFamille.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/calendar/Calendrier.h"

namespace vt {

namespace {

// These strings identify the stored entries: changing one makes the setting already saved under it
// read as the default.
constexpr const char* CleModeRealise = "SuiviCFAModeSemainesRealisees";
constexpr const char* CleModeReste = "SuiviCFAModeReste";
constexpr const char* CleFiltre = "SuiviCFAFiltreTravail";
// The months 1 to 13 of the year as a mask (month n is bit n).
constexpr uint16_t TousLesMois = 0x3FFE;

// The inputs are kept beside the results so that a run without a refresh can reuse the sub-family
// series already read.
struct TEtatSuivi {
  TEntreesSuiviCFA entrees;
  TResultatsSuiviCFA resultats;
};
// Built on first use and never replaced, only assigned into. References handed out by SuiviCFA and
// SerieCFA therefore stay valid, but their contents change with the next run.
TEtatSuivi& Etat() {
  static auto etat = std::make_unique<TEtatSuivi>();
  return *etat;
}

// The modes are written through ValeurPropDepuisInteger and the filter through
// ValeurPropDepuisInt64, so more than one integer kind has to be accepted here.
int64_t LireEntier(const char* cle, int64_t defaut) {
  TypeValeurProp v;
  if (!ParametresUtilisateur().ProprietesSupplementaires().Chercher(cle, v)) return defaut;
  return v.genre == tvInteger || v.genre == tvInt64 || v.genre == tvCardinal ? v.entier : defaut;
}
// `ancienne` is the value in effect, which is the default when no entry exists. Reading with
// `ancienne - 1` as the fallback keeps a missing entry from passing for an equal one: choosing
// mode 0 with nothing stored compares -1 with 0 and writes the entry. An unchanged value returns
// early and does not mark the settings as modified.
void EcrireEntier(const char* cle, const TypeValeurProp& valeur, int64_t ancienne) {
  if (LireEntier(cle, ancienne - 1) == valeur.entier) return;
  ParametresUtilisateur().ProprietesSupplementaires().DefinirValeur(cle, valeur);
  ParametresUtilisateur().MarquerModifie(true);
}
// The range is tested before narrowing: a stored 257 reads as mode 0, where the bare cast would
// give 1.
uint8_t Mode(const char* cle) {
  const int64_t m = LireEntier(cle, 0);
  return m >= 0 && m <= 255 ? uint8_t(m) : 0;
}

// `r` receives a copy of the record, so later cursor moves do not alter it. It is filled even when
// the answer is false because the resource is of another kind; it is left alone only when there is
// no resource table.
bool ProfesseurCourant(TypeRessourceXi& r) {
  if (!XiRessource) return false;
  r = *XiRessource;
  return r.genre == TypeGenreRessource::Professeur;
}

// The lambdas return by value, so each series is copied into the inputs and survives later reads
// of the cumulation. Conventional T2 is left out because every run reads it, refreshed or not.
void LireSeries(TEntreesSuiviCFA& e) {
  auto semaines1 = [](const char* sous) { return *Semaines1CumulSousFamille(DomainePlein, NomFamilleCFA, sous); };
  auto mois1 = [](const char* sous) { return *Mois1CumulSousFamille(TousLesMois, NomFamilleCFA, sous); };
  e.t1 = semaines1("T1");
  e.t1PondereesT2 = *Semaines2CumulSousFamille(DomainePlein, NomFamilleCFA, "T1");
  e.t2Programmees = semaines1("T2");
  e.t3 = semaines1("T3");
  e.a1 = semaines1("A1");
  e.a2 = semaines1("A2");
  e.t1Mois = mois1("T1");
  e.t3Mois = mois1("T3");
  e.a1Mois = mois1("A1");
  e.a2Mois = mois1("A2");
}

}  // namespace

uint8_t ModeSemainesRealiseesCFA() { return Mode(CleModeRealise); }
void DefinirModeSemainesRealiseesCFA(uint8_t mode) {
  EcrireEntier(CleModeRealise, ValeurPropDepuisInteger(mode), ModeSemainesRealiseesCFA());
}
uint8_t ModeResteCFA() { return Mode(CleModeReste); }
void DefinirModeResteCFA(uint8_t mode) { EcrireEntier(CleModeReste, ValeurPropDepuisInteger(mode), ModeResteCFA()); }
// Bits outside the weeks are dropped from the stored number. A stored 0 is an empty filter, not a
// return to the default of all weeks.
TypeDomaineHebdomadaire FiltreTravailCFA() {
  return TypeDomaineHebdomadaire::DepuisEntier64(
      uint64_t(LireEntier(CleFiltre, int64_t(DomainePlein.Semaines()))) & TypeDomaineHebdomadaire::MasqueSemaines);
}
void DefinirFiltreTravailCFA(const TypeDomaineHebdomadaire& semaines) {
  EcrireEntier(CleFiltre, ValeurPropDepuisInt64(int64_t(semaines.Semaines())), int64_t(FiltreTravailCFA().Semaines()));
}

bool SuiviCFAActif() { return ModeCFAActif(); }

// The weeks of the last run are passed as the previous ones, so a mode the calculation does not
// know keeps them.
TypeDomaineHebdomadaire SemainesRealiseesUtilisateurCFA() {
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(false, TTempsVT::PremiereDate(), Maintenant());
  return SemainesRealiseesCFA(ModeSemainesRealiseesCFA(), semaine, FiltreTravailCFA(),
                              Etat().resultats.semainesRealisees);
}

// The inputs are cleared too: a run without a refresh straight after this works on empty
// sub-family series.
void InitialiserSuiviHebdomadaireCFA() { Etat() = TEtatSuivi{}; }

const TResultatsSuiviCFA& SuiviCFA() { return Etat().resultats; }

bool CalculerSuiviHebdomadaireCFA(bool rafraichir) {
  TypeRessourceXi r{};
  // Both tests come before any write to the state, which is what keeps the previous figures whole
  // on a false return.
  if (!SuiviCFAActif() || !ProfesseurCourant(r)) return false;
  TEtatSuivi& etat = Etat();
  // Set before the calculation, which takes the done weeks as given and does not work them out.
  etat.resultats.semainesRealisees = SemainesRealiseesUtilisateurCFA();
  TEntreesSuiviCFA& e = etat.entrees;
  e.quotiteService = r.prof.quotiteService;
  e.quotiteT1 = r.prof.quotiteT1;
  e.quotiteT1MaxHebdo = r.prof.quotiteT1MaxHebdo;
  e.quotiteT1MaxCycle = r.prof.quotiteT1MaxCycle;
  e.quotiteT2 = r.prof.quotiteT2;
  e.quotiteT3 = r.prof.quotiteT3;
  e.quotiteMensuelle = r.prof.quotiteMensuelle;
  e.nombreMoisDeTravail = r.prof.nombreMoisDeTravail;
  e.modeCalculHS = r.prof.modeCalculHS;
  {
    // A teacher without a quota record has no weekly quota: the record the
    // cursor happens to be on belongs to another teacher.
    TPositionXi quotites(XiQuotitesProfesseur);
    // The inputs outlive the run, so without this a teacher who has no quota record would keep the
    // weekly quotas of the one computed before him.
    e.quotites.Vider();
    if (ProfesseurCourantAvecQuotites()) e.quotites.Assigner(QuotitesProfesseurCourantes().Quotites);
  }
  {
    TPositionXi statuts(XiStatutProfesseur);
    // The ratio falls to 0 when the teacher has no status or the status table is not there.
    e.ratioT2Statut = r.prof.statut && XiStatutProfesseur ? RapportStatut(r.prof.statut) : 0;
  }
  if (const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante())) {
    e.t3Min = p->T3MinParDefaut;
    e.cycleT1 = p->CycleT1;
    e.seuilHSS = p->SeuilHSS;
    e.maxHSS = p->MaxHSS;
    e.seuilHSA = p->SeuilHSA;
  } else {
    // The defaults are written back explicitly, since the persistent inputs may still hold the
    // thresholds of an earlier run. A fresh structure supplies them, which leaves the header as
    // their one source.
    const TEntreesSuiviCFA defauts;
    e.t3Min = defauts.t3Min;
    e.cycleT1 = defauts.cycleT1;
    e.seuilHSS = defauts.seuilHSS;
    e.maxHSS = defauts.maxHSS;
    e.seuilHSA = defauts.seuilHSA;
  }
  // Without a refresh the sub-family series are those last read, whoever they belonged to. Pass
  // false only while the teacher and his courses are the same as in that run.
  if (rafraichir) LireSeries(e);
  e.t2Conventionnelles = *Semaines1CumulFamille(GenreCumulCours, DomainePlein, NomFamilleCFA);
  e.t2ConventionnellesMois = *Mois1CumulFamille(GenreCumulCours, TousLesMois, NomFamilleCFA);
  CalculerSuiviCFA(e, etat.resultats);
  return true;
}

const TFixedArrayOfValeurHebdomadaire& SerieCFA(CategorieCFA c) {
  const TResultatsSuiviCFA& r = SuiviCFA();
  switch (c) {
    case CategorieCFA::T1: return r.heuresT1;
    case CategorieCFA::T2Conventionnel: return r.heuresT2Conventionnelles;
    case CategorieCFA::T2Realise: return r.heuresT2Realisees;
    case CategorieCFA::T2Programme: return r.heuresT2Programmees;
    case CategorieCFA::T3: return r.heuresT3;
    case CategorieCFA::A1: return r.heuresA1;
    case CategorieCFA::A2: return r.heuresA2;
    case CategorieCFA::Total1: return r.total1;
    case CategorieCFA::Total2: return r.total2;
    case CategorieCFA::HSS: return r.heuresSupplementaires;
  }
  // Reached only by a value outside the enumeration, as the switch covers each category.
  return r.heuresT1;
}

// In minutes, added up in 64 bits.
int64_t SommeCFA(CategorieCFA c, const TypeDomaineHebdomadaire& semaines) {
  const TFixedArrayOfValeurHebdomadaire& s = SerieCFA(c);
  int64_t somme = 0;
  for (int32_t t = 1; t <= TFixedArrayOfValeurHebdomadaire::NombreSemaines; ++t)
    if (semaines.Contient(t)) somme += s.Lire(t);
  return somme;
}

// With a T1 quota of 60000 hundredths (36000 minutes), 20000 minutes done and 10000 to come, mode
// 0 gives 10000, mode 1 gives 16000 and mode 2 gives 6000. Modes 1 and 2 go negative once the
// hours exceed the quota.
int64_t ResteSelonModeCFA(CategorieCFA c, uint8_t mode) {
  const TypeDomaineHebdomadaire faites = SuiviCFA().semainesRealisees;
  // The weeks to come are the plain complement of the done ones; the working filter is not
  // consulted here. The mask removes the high bits that the inversion sets.
  const TypeDomaineHebdomadaire aVenir = TypeDomaineHebdomadaire::DepuisEntier64(~faites.Semaines() &
                                                                                 TypeDomaineHebdomadaire::MasqueSemaines);
  int32_t quotite;
  switch (c) {
    // The unprorated quota comes from the record under the cursor, while the sums come from the
    // last run: both must be about the same teacher.
    case CategorieCFA::T1: quotite = QuotiteT1CFA(false); break;
    case CategorieCFA::T2Conventionnel: quotite = QuotiteT2CFA(false); break;
    case CategorieCFA::T3: quotite = QuotiteT3CFA(false); break;
    case CategorieCFA::A1:
    case CategorieCFA::A2: return mode == 0 ? SommeCFA(c, aVenir) : 0;
    // The totals, realised and programmed T2 and HSS have no remainder, even in mode 0.
    default: return 0;
  }
  const int64_t minutes = CentiemesEnMinutesCFA(quotite);
  switch (mode) {
    case 0: return SommeCFA(c, aVenir);
    case 1: return minutes - SommeCFA(c, faites);
    case 2: return minutes - SommeCFA(c, faites) - SommeCFA(c, aVenir);
    default: return 0;
  }
}

// The terms are added with their signs, so an overrun in one category eats into the others: -120
// for T1 and 300 for T3, with the rest at 0, give 180.
int64_t ResteTotalSelonModeCFA(uint8_t mode) {
  return ResteSelonModeCFA(CategorieCFA::T1, mode) + ResteSelonModeCFA(CategorieCFA::T2Conventionnel, mode) +
         ResteSelonModeCFA(CategorieCFA::T3, mode) + ResteSelonModeCFA(CategorieCFA::A1, mode);
}

namespace {
// Answers 0 when the current resource is not a teacher, which callers cannot tell from a quota of
// 0.
int32_t Record(int32_t TypeZoneProfesseur::*champ) {
  TypeRessourceXi r{};
  return ProfesseurCourant(r) ? r.prof.*champ : 0;
}
}  // namespace

int32_t QuotiteServiceCFA(bool proratisee) {
  return proratisee ? SuiviCFA().quotiteServiceProratisee : Record(&TypeZoneProfesseur::quotiteService);
}
int32_t QuotiteT1CFA(bool proratisee) {
  return proratisee ? SuiviCFA().quotiteT1Proratisee : Record(&TypeZoneProfesseur::quotiteT1);
}
int32_t QuotiteT2CFA(bool proratisee) {
  return proratisee ? SuiviCFA().quotiteT2Proratisee : Record(&TypeZoneProfesseur::quotiteT2);
}
int32_t QuotiteT3CFA(bool proratisee) {
  return proratisee ? SuiviCFA().quotiteT3Proratisee : Record(&TypeZoneProfesseur::quotiteT3);
}

std::string TexteHeuresCFA(CategorieCFA c, const TypeDomaineHebdomadaire& semaines, bool decimal) {
  return TexteHeuresPositivesCFA(SommeCFA(c, semaines), decimal);
}

std::string TexteRealiseCFA(CategorieCFA c) { return TexteHeuresCFA(c, SuiviCFA().semainesRealisees); }

// The sign is written here because TexteMinutesCFA sets it against the digits: a gap of -125
// minutes reads "- 2h05", not "-2h05".
std::string TexteRealiseEcartT2CFA() {
  const int64_t ecart = SuiviCFA().ecartT2.SommeDomaine(SuiviCFA().semainesRealisees);
  return ecart < 0 ? "- " + TexteMinutesCFA(-ecart) : TexteMinutesCFA(ecart);
}

std::string TexteResteSelonModeCFA(CategorieCFA c) { return TexteMinutesCFA(ResteSelonModeCFA(c, ModeResteCFA())); }
std::string TexteResteT1AnnuelCFA() { return TexteMinutesCFA(SuiviCFA().resteT1); }
std::string TexteResteT3AnnuelCFA() { return TexteMinutesCFA(SuiviCFA().resteT3); }

// Reads the live record, not the last run; each mode other than CalculReel is written as "T3 min".
std::string TexteModeCalculHSCFA() {
  TypeRessourceXi r{};
  if (!ProfesseurCourant(r)) return std::string();
  return r.prof.modeCalculHS == TypeModeCalculHS::CalculReel ? EcrRessoT3reel.Texte() : SupConstT3_min3.Texte();
}

bool MinutesColonneExportCFA(uint32_t professeur, const std::string& cle, int64_t& minutes, bool& toujoursEcrite) {
  using Valeur = int64_t (*)();
  // `valeur` is a plain function pointer, so a column's lambda can capture nothing and must return
  // exactly int64_t. Those that read a 32-bit field need the explicit return type to convert.
  struct Colonne {
    Valeur valeur;
    bool toujours;
  };
  // The entries hold functions rather than figures, so the table is built once and still serves
  // every teacher.
  static const std::map<std::string, Colonne, std::less<>> colonnes = {
      {"SupImportExportT1AnnuelC", {[]() -> int64_t { return SuiviCFA().totalAnnuelT1; }, false}},
      {"SupImportExportT2ThAnnuelC", {[]() -> int64_t { return SuiviCFA().totalAnnuelT2Conventionnel; }, false}},
      {"SupImportExportT3AnnuelPourHSC", {[]() -> int64_t { return SuiviCFA().t3Retenu; }, false}},
      {"SupImportExportA1AnnuelC", {[]() -> int64_t { return SuiviCFA().totalAnnuelA1; }, false}},
      {"SupImportExportT1DisponibleAnnuelC", {[]() -> int64_t { return SuiviCFA().resteT1; }, true}},
      {"SupImportExportT3DisponibleAnnuelC", {[]() -> int64_t { return SuiviCFA().resteT3; }, true}},
      {"SupImportExportHSSC", {[]() { return SommeCFA(CategorieCFA::HSS, DomainePlein); }, false}},
      {"SupImportExportHSAC", {[]() -> int64_t { return SuiviCFA().heuresSupplementairesAnnuelles; }, false}},
      {"SupImportExportA2C", {[]() -> int64_t { return SuiviCFA().totalAnnuelA2; }, false}},
      {"SupImportExportHCC", {[]() -> int64_t { return SuiviCFA().heuresComplementaires; }, false}},
      {"SupImportExportT1RealiseC", {[] { return SommeCFA(CategorieCFA::T1, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportT2ThRealiseC",
       {[] { return SommeCFA(CategorieCFA::T2Realise, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportT3RealiseC", {[] { return SommeCFA(CategorieCFA::T3, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportA1RealiseC", {[] { return SommeCFA(CategorieCFA::A1, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportTotal1RealiseC",
       {[] { return SommeCFA(CategorieCFA::Total1, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportA2RealiseC", {[] { return SommeCFA(CategorieCFA::A2, SuiviCFA().semainesRealisees); }, false}},
      {"SupImportExportTempsDisponibleC", {[] { return ResteTotalSelonModeCFA(ModeResteCFA()); }, true}},
      {"SupImportExportT1RestantC", {[] { return ResteSelonModeCFA(CategorieCFA::T1, ModeResteCFA()); }, true}},
      {"SupImportExportT2ThRestantC",
       {[] { return ResteSelonModeCFA(CategorieCFA::T2Conventionnel, ModeResteCFA()); }, true}},
      {"SupImportExportT3RestantC", {[] { return ResteSelonModeCFA(CategorieCFA::T3, ModeResteCFA()); }, true}},
      {"SupImportExportA1RestantC", {[] { return ResteSelonModeCFA(CategorieCFA::A1, ModeResteCFA()); }, true}},
      {"SupImportExportA2RestantC", {[] { return ResteSelonModeCFA(CategorieCFA::A2, ModeResteCFA()); }, true}},
  };
  const auto c = colonnes.find(cle);
  // An unknown key is turned down before the cursor moves or anything is computed. On every false
  // return `minutes` and `toujoursEcrite` are left as the caller had them.
  if (c == colonnes.end() || !XiRessource) return false;
  // The cursor's place is kept for the caller, but the shared results are not: after a successful
  // call they are those of `professeur`, and a screen showing another teacher must compute again.
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, professeur)) return false;
  // The cumulation follows the teacher's courses once his occupation is up to date.
  MettreAJourRessourceCouranteSiNecessaire();
  if (!CalculerSuiviHebdomadaireCFA(true)) return false;
  // Evaluated only now, after the run and with the cursor still on this teacher, because the
  // remaining-hours columns read his quota from the record.
  minutes = c->second.valeur();
  toujoursEcrite = c->second.toujours;
  return true;
}

// The list has 13 entries in every case, month m at index m - 1; a month without weeks keeps its
// place so that the later ones do not shift.
std::vector<TypeDomaineHebdomadaire> SemainesDesMoisCFA() {
  std::vector<TypeDomaineHebdomadaire> mois;
  for (int32_t m = 1; m <= 13; ++m) {
    // Starting from 0 makes a month whose bounds are not filled in fail the test below and give
    // the empty set.
    int32_t premiere = 0, derniere = 0;
    TMethodesCalendrier::SemainesDuMois(m, true, TTempsVT::PremiereDate(), premiere, derniere);
    mois.push_back(premiere >= 1 && derniere >= premiere ? TypeDomaineHebdomadaire::Plage(premiere, derniere)
                                                         : DomaineVide);
  }
  return mois;
}

}  // namespace vt
