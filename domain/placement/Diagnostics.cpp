/*
 * Records, for each place, which weeks each symptom touches, and answers questions on them by
 * combining 64-bit week sets in which bit w is week w. TDiagnostics files a symptom in several
 * TDiagnostic tables at once: course or resources, everything, and one per resource and relation.
 * TValPlaces gathers barred weeks and saturating values and forwards its symptoms to a
 * TDiagnostics, while TCumulsPlaces counts capacities down and ReporterCumuls merges the exhausted
 * weeks. The port must be installed before resource symptoms are added, as they are dropped
 * without it. Separate helpers at the end format dates, move sized blocks and class display sizes.
 */
#include "domain/placement/Diagnostics.h"

#include <algorithm>
#include <cstdio>

#include "domain/placement/EvalRess.h"
#include "domain/placement/ParcoursSemaines.h"
#include "foundation/calendar/Dates.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {

namespace {

constexpr uint64_t Masque = TypeDomaineHebdomadaire::MasqueSemaines;

// Drops the bits that are not weeks, so raw words can be combined freely before they become a
// domain again.
TypeDomaineHebdomadaire Domaine(uint64_t v) { return TypeDomaineHebdomadaire::DepuisEntier64(v & Masque); }

// The group set a symptom is filed in besides its own: 0 constraints,
// 1 public holidays, 2 occupations, -1 none (nothing and the wishes).
int GroupeDuCode(TypeCodeSymptome code) {
  // Tested before the switch because the occupation bit decides whatever number the code carries.
  // The default below also answers 2, so a new constraint code has to be listed with the
  // constraints or it will count as an occupation.
  if (code & CodeOccupation) return 2;
  switch (code) {
    case DAucune:
    case DVoeuCours:
    case DVoeuRessource:
      return -1;
    case DIndispoCours:
    case DMatieresIncompatibles:
    case DMaxHeureJourMatiere:
    case DMaxHeureHebdoMatiere:
    case DMaxHeureJourRessource:
    case DMaxHeureHebdoRessource:
    case DMaxJoursAnnuelsRessource:
    case DMaxJoursTravailles:
    case DMaxDemiJoursTravailles:
    case DPauses:
      return 0;
    case DJourFerie:
      return 1;
    default:
      return 2;
  }
}

// Built at the first call, so it is ready even if another unit asks for it during static
// initialisation.
TypePortDiagnostics& PortDiagnosticsInstalle() {
  static TypePortDiagnostics port;
  return port;
}

std::unique_ptr<TDiagnostics>& Courants() {
  static std::unique_ptr<TDiagnostics> diagnostics;
  return diagnostics;
}

}  // namespace

// ---- TDiagnostic ----------------------------------------------------------------------

TDiagnostic::TDiagnostic(uint32_t nombrePlaces) : nombrePlaces_(nombrePlaces), places_(nombrePlaces) {}

void TDiagnostic::Vider() {
  for (auto& p : places_) p.fill(0);
}

// Sets 0 to 2 of a place are the groups and set 3 + n belongs to symptom n, so a constraint
// numbered 5 goes into sets 0 and 8. Weeks are added by union, which makes a repeated symptom
// harmless. DAucune succeeds without recording anything, while a place out of range or an unknown
// code is refused.
bool TDiagnostic::AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeCodeSymptome code) {
  if (place >= nombrePlaces_ || !EstCodeSymptome(code)) return false;
  if (code == DAucune) return true;
  uint64_t s = semaines.Semaines();
  auto& ensembles = places_[place];
  int groupe = GroupeDuCode(code);
  if (groupe >= 0) ensembles[size_t(groupe)] |= s;
  ensembles[size_t(3 + (code & 127))] |= s;
  return true;
}

// The set number follows the layout used by AjouterSymptome and is not checked here; only the
// place is.
TypeDomaineHebdomadaire TDiagnostic::Ensemble(uint32_t place, int ensemble) const {
  if (place >= nombrePlaces_) return DomaineVide;
  return Domaine(places_[place][size_t(ensemble)]);
}

// Bit n of the mask selects symptom n: mask 5 (bits 0 and 2) unites sets 3 and 5, and the filter
// then trims the union.
TypeDomaineHebdomadaire TDiagnostic::SemainesDesSymptomes(uint32_t place, TypeEnsembleSymptomes symptomes,
                                                          const TypeDomaineHebdomadaire& filtre) const {
  if (place >= nombrePlaces_) return DomaineVide;
  uint64_t r = 0;
  for (int n = 0; n < NombreSymptomes; ++n)
    if (symptomes & (1u << n)) r |= places_[place][size_t(3 + n)];
  return Domaine(r & filtre.Semaines());
}

// The reverse question: bit n is set as soon as symptom n touches at least one of the given weeks.
TypeEnsembleSymptomes TDiagnostic::SymptomesSurDomaine(uint32_t place, const TypeDomaineHebdomadaire& semaines) const {
  if (place >= nombrePlaces_) return 0;
  TypeEnsembleSymptomes r = 0;
  for (int n = 0; n < NombreSymptomes; ++n)
    if (places_[place][size_t(3 + n)] & semaines.Semaines()) r |= 1u << n;
  return r;
}

// ---- TDiagnostics ---------------------------------------------------------------------

void InstallerPortDiagnostics(TypePortDiagnostics port) { PortDiagnosticsInstalle() = std::move(port); }
const TypePortDiagnostics& PortDiagnostics() { return PortDiagnosticsInstalle(); }

TDiagnostics::TDiagnostics(uint32_t nombrePlaces)
    : nombrePlaces_(nombrePlaces), cours_(nombrePlaces), ressources_(nombrePlaces), nonSalles_(nombrePlaces),
      tous_(nombrePlaces) {}

// Clearing the map destroys the tables per resource, so pointers from DiagnosticRessource do not
// survive this call. The flag changes together with the clearing because it decides the keys under
// which later symptoms are filed.
void TDiagnostics::Reinitialiser(bool sansRelation) {
  sansRelation_ = sansRelation;
  cours_.Vider();
  ressources_.Vider();
  nonSalles_.Vider();
  tous_.Vider();
  parRessource_.clear();
}

// A zero resource or relation stands for the current one, asked of the port, and stays 0 if the
// port has no such function. Without relations, all of a resource's symptoms share the key with
// relation 0. The result is nil when no table exists and creer is false. Tables are held by
// pointer, so their addresses stay valid as the map grows.
TDiagnostic* TDiagnostics::DiagnosticRessource(uint32_t ressource, uint32_t relation, bool creer) {
  const auto& port = PortDiagnosticsInstalle();
  if (ressource == 0) ressource = port.RessourceCourante ? port.RessourceCourante() : 0;
  if (sansRelation_) relation = 0;
  else if (relation == 0) relation = port.RelationCourante ? port.RelationCourante() : 0;
  auto cle = std::make_pair(ressource, relation);
  auto it = parRessource_.find(cle);
  if (it != parRessource_.end()) return it->second.get();
  if (!creer) return nullptr;
  return parRessource_.emplace(cle, std::make_unique<TDiagnostic>(nombrePlaces_)).first->second.get();
}

// The resource is checked before anything is filed, so an unknown one leaves no trace, not even in
// tous_. A known resource is filed in the common resource table, in its own table and, unless it
// is a room, in nonSalles_. If the port cannot tell the kind, the resource counts as a teacher and
// so as a non-room.
void TDiagnostics::AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeCodeSymptome code,
                                   bool pourRessource, uint32_t ressource, uint32_t relation) {
  if (semaines.EstVide() || !EstCodeSymptome(code)) return;
  if (pourRessource) {
    const auto& port = PortDiagnosticsInstalle();
    if (!port.RessourceExiste || !port.RessourceExiste(ressource)) return;
    ressources_.AjouterSymptome(place, semaines, code);
    DiagnosticRessource(ressource, relation, true)->AjouterSymptome(place, semaines, code);
    TypeGenreRessource genre = port.GenreRessource ? port.GenreRessource(ressource) : TypeGenreRessource::Professeur;
    if (genre != TypeGenreRessource::Salle) nonSalles_.AjouterSymptome(place, semaines, code);
  } else {
    cours_.AjouterSymptome(place, semaines, code);
  }
  tous_.AjouterSymptome(place, semaines, code);
}

// Mode 1 keeps the weeks outside SemainesCours, mode 2 those inside it, mode 3 those in
// SemainesPotentielles, and other modes filter nothing. With weeks 3, 4 and 5 and a course in week
// 4, mode 1 gives 3 and 5 and mode 2 gives 4.
TypeDomaineHebdomadaire TDiagnostics::FiltrerSemaines(const TypeDomaineHebdomadaire& semaines, int mode) const {
  switch (mode) {
    case 1: return Domaine(semaines.Semaines() & ~SemainesCours.Semaines());
    case 2: return Domaine(semaines.Semaines() & SemainesCours.Semaines());
    case 3: return Domaine(semaines.Semaines() & SemainesPotentielles.Semaines());
    default: return semaines;
  }
}

TypeDomaineHebdomadaire TDiagnostics::SemainesContraintes(uint32_t place, int mode) const {
  return FiltrerSemaines(
      Domaine(cours_.SemainesContraintes(place).Semaines() | ressources_.SemainesContraintes(place).Semaines()), mode);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesContraintesCours(uint32_t place, int mode) const {
  return FiltrerSemaines(cours_.SemainesContraintes(place), mode);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesFeriees(uint32_t place, int mode) const {
  return FiltrerSemaines(
      Domaine(cours_.SemainesFeriees(place).Semaines() | ressources_.SemainesFeriees(place).Semaines()), mode);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesOccupees(uint32_t place, int mode) const {
  return FiltrerSemaines(SemainesOccupeesSurDomaine(place, DomainePlein), mode);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesOccupeesSurDomaine(uint32_t place,
                                                                  const TypeDomaineHebdomadaire& semaines) const {
  return Domaine((cours_.SemainesOccupees(place).Semaines() | ressources_.SemainesOccupees(place).Semaines()) &
                 semaines.Semaines());
}
// Asks without creating, so a query does not add a table to the map; a resource that has none
// gives the empty domain.
TypeDomaineHebdomadaire TDiagnostics::SemainesContraintesRessource(uint32_t place, uint32_t ressource, int mode,
                                                                    uint32_t relation) {
  TDiagnostic* d = DiagnosticRessource(ressource, relation, false);
  return d ? FiltrerSemaines(d->SemainesContraintes(place), mode) : DomaineVide;
}
TypeDomaineHebdomadaire TDiagnostics::SemainesOccupeesRessource(uint32_t place, uint32_t ressource, int mode,
                                                                 uint32_t relation) {
  TDiagnostic* d = DiagnosticRessource(ressource, relation, false);
  return d ? FiltrerSemaines(d->SemainesOccupees(place), mode) : DomaineVide;
}

// Finds the weeks in which at least one place is neither occupied nor a public holiday;
// constraints and room occupations do not count. Here restantes holds the weeks still without a
// free place, and the loop stops once it is empty. For weeks 1 and 2, if place 0 is taken in week
// 1, week 2 is free at once and only week 1 is sought in place 1.
TypeDomaineHebdomadaire TDiagnostics::SemainesAvecPlaceLibre(const TypeDomaineHebdomadaire& semaines, int mode) const {
  uint64_t restantes = semaines.Semaines(), libres = 0;
  for (uint32_t p = 0; p < nombrePlaces_ && restantes; ++p) {
    uint64_t prises = cours_.SemainesOccupees(p).Semaines() | cours_.SemainesFeriees(p).Semaines() |
                      nonSalles_.SemainesOccupees(p).Semaines() | nonSalles_.SemainesFeriees(p).Semaines();
    libres |= restantes & ~prises;
    restantes &= prises;
  }
  return FiltrerSemaines(Domaine(libres), mode);
}

TypeDomaineHebdomadaire TDiagnostics::SemainesSymptomesCours(uint32_t place, TypeEnsembleSymptomes symptomes,
                                                             const TypeDomaineHebdomadaire& filtre) const {
  return cours_.SemainesDesSymptomes(place, symptomes, filtre);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesSymptomesTous(uint32_t place, TypeEnsembleSymptomes symptomes,
                                                            const TypeDomaineHebdomadaire& filtre) const {
  return tous_.SemainesDesSymptomes(place, symptomes, filtre);
}
TypeDomaineHebdomadaire TDiagnostics::SemainesSymptomesRessource(uint32_t place, uint32_t ressource, uint32_t relation,
                                                                 TypeEnsembleSymptomes symptomes,
                                                                 const TypeDomaineHebdomadaire& filtre) {
  TDiagnostic* d = DiagnosticRessource(ressource, relation, false);
  return d ? d->SemainesDesSymptomes(place, symptomes, filtre) : DomaineVide;
}
TypeEnsembleSymptomes TDiagnostics::SymptomesCours(uint32_t place, const TypeDomaineHebdomadaire& semaines) const {
  return cours_.SymptomesSurDomaine(place, semaines);
}
TypeEnsembleSymptomes TDiagnostics::SymptomesTous(uint32_t place, const TypeDomaineHebdomadaire& semaines) const {
  return tous_.SymptomesSurDomaine(place, semaines);
}
TypeEnsembleSymptomes TDiagnostics::SymptomesRessources(uint32_t place, const TypeDomaineHebdomadaire& semaines) const {
  return ressources_.SymptomesSurDomaine(place, semaines);
}

TDiagnostics* DiagnosticsCourants() noexcept { return Courants().get(); }
// Zero places leaves no current diagnostics. The previous object is destroyed, so pointers
// obtained earlier from DiagnosticsCourants must not be kept across this call.
void RemplacerDiagnosticsCourants(uint32_t nombrePlaces) {
  Courants().reset(nombrePlaces ? new TDiagnostics(nombrePlaces) : nullptr);
}

// ---- TValPlaces -----------------------------------------------------------------------

TValPlaces::TValPlaces(uint32_t nombrePlaces)
    : SemainesReference(DomainePlein), nombrePlaces_(nombrePlaces), places_(nombrePlaces) {}

// The reference weeks go back to the full domain too, so a restriction must be set again after
// emptying.
void TValPlaces::Vider() {
  std::fill(places_.begin(), places_.end(), TypePlace{});
  SemainesReference = DomainePlein;
}

// The reference weeks are applied on reading because the methods that add barred weeks do not
// apply them. The possible weeks were already trimmed by DefinirPlace.
TypeDomaineHebdomadaire TValPlaces::SemainesImpossibles(uint32_t place) const {
  return place < nombrePlaces_ ? Domaine(places_[place].impossibles & SemainesReference.Semaines()) : DomaineVide;
}
TypeDomaineHebdomadaire TValPlaces::SemainesPossibles(uint32_t place) const {
  return place < nombrePlaces_ ? Domaine(places_[place].possibles) : DomaineVide;
}

// Replaces both week sets of the place, including weeks barred earlier. The place is possible when
// it has at least one possible week, none of them is barred, and there are enough of them. With
// possible weeks 2 and 3 and two required, barring week 5 leaves it possible but barring week 3
// does not.
bool TValPlaces::DefinirPlace(uint32_t place, int semainesRequises, const TypeDomaineHebdomadaire& impossibles,
                              const TypeDomaineHebdomadaire& possibles) {
  if (place >= nombrePlaces_) return false;
  auto& p = places_[place];
  p.impossibles = impossibles.Semaines() & SemainesReference.Semaines();
  p.possibles = possibles.Semaines() & SemainesReference.Semaines();
  p.possible = p.possibles != 0 && (p.possibles & p.impossibles) == 0 && std::popcount(p.possibles) >= semainesRequises;
  return p.possible;
}

// Answers with the verdict of the last DefinirPlace; weeks barred afterwards by symptoms or values
// do not change it.
bool TValPlaces::EstPossible(uint32_t place) const { return place < nombrePlaces_ && places_[place].possible; }

// Wishes and DAucune mark the weeks with their bit but do not bar them; the other codes do both.
// The symptom is also forwarded when a TDiagnostics is given.
bool TValPlaces::AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t relation,
                                 uint32_t ressource, TDiagnostics* diagnostics, bool pourRessource,
                                 TypeCodeSymptome code) {
  if (place >= nombrePlaces_ || !EstCodeSymptome(code)) return false;
  auto& p = places_[place];
  uint64_t s = semaines.Semaines();
  if (code != DAucune && code != DVoeuCours && code != DVoeuRessource) p.impossibles |= s;
  PourChaqueSemaine(s, [&](int w) { p.symptomes[size_t(w - 1)] |= 1u << (code & 127); });
  if (diagnostics) diagnostics->AjouterSymptome(place, semaines, code, pourRessource, ressource, relation);
  return true;
}

// Adds the value to the weeks not yet barred, and bars those where AjouterSature returns true.
// Only these newly barred weeks reach the diagnostics, so a week barred earlier is not reported
// again. The place's own symptom bits stay as they were.
void TValPlaces::AjouterCumul(uint32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t relation,
                              uint32_t ressource, TDiagnostics* diagnostics, bool pourRessource, TypeCodeSymptome code,
                              int32_t valeur) {
  if (place >= nombrePlaces_) return;
  auto& p = places_[place];
  uint64_t considerees = semaines.Semaines() & ~p.impossibles;
  if (!considerees) return;
  uint64_t interdites = 0;
  PourChaqueSemaine(considerees, [&](int w) {
    if (TMethodesMathematique::AjouterSature(p.valeurs[size_t(w - 1)], valeur)) interdites |= uint64_t(1) << w;
  });
  if (!interdites) return;
  p.impossibles |= interdites;
  if (diagnostics && EstCodeSymptome(code))
    diagnostics->AjouterSymptome(place, Domaine(interdites), code, pourRessource, ressource, relation);
}

// The given array is indexed by week number, so week 1 reads entry 1 but adds to slot 0 of the
// place. Unlike AjouterCumul, saturation here does not bar the week.
void TValPlaces::AjouterValeurs(uint32_t place, const std::array<int32_t, 55>& valeurs,
                                const TypeDomaineHebdomadaire& semaines) {
  if (place >= nombrePlaces_) return;
  auto& p = places_[place];
  PourChaqueSemaine(semaines.Semaines(), [&](int w) {
    TMethodesMathematique::AjouterSature(p.valeurs[size_t(w - 1)], valeurs[size_t(w)]);
  });
}

// Merges by union over the places both objects have, so places beyond the shorter one are left
// alone and merging the same counts twice changes nothing.
void TValPlaces::ReporterCumuls(const TCumulsPlaces& cumuls) {
  uint32_t n = std::min(nombrePlaces_, cumuls.nombrePlaces_);
  for (uint32_t i = 0; i < n; ++i) {
    places_[i].impossibles |= cumuls.places_[i].saturees;
    for (size_t w = 0; w < 52; ++w) places_[i].symptomes[w] |= cumuls.places_[i].symptomes[w];
  }
}

// Visits the starting places from which the whole duration fits: with 10 places and a duration of
// 3, places 0 to 7. A duration longer than the grid evaluates nothing.
void TValPlaces::EvaluerRessource(TEvalRess& eval, const TypeDomaineHebdomadaire& semaines,
                                  const TypePoidsValeurPlace& poids, uint32_t duree) {
  if (duree > nombrePlaces_) return;
  for (uint32_t place = 0; place + duree <= nombrePlaces_; ++place) {
    auto& p = places_[place];
    if ((~p.impossibles & Masque) == 0) continue;
    // Barred weeks are left out before the evaluation, which spares a call to ValeurPlace for
    // them. Weeks that saturate are barred in turn and will be skipped by a later evaluation.
    PourChaqueSemaine(semaines.Semaines() & ~p.impossibles, [&](int w) {
      if (TMethodesMathematique::AjouterSature(p.valeurs[size_t(w - 1)], eval.ValeurPlace(place, w, poids, duree)))
        p.impossibles |= uint64_t(1) << w;
    });
  }
}

// Weeks run from 1 to 52. A place or week out of range gives 0, which cannot be told from a stored
// 0.
int32_t TValPlaces::Valeur(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? places_[place].valeurs[size_t(semaine - 1)] : 0;
}
TypeEnsembleSymptomes TValPlaces::SymptomesSemaine(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? places_[place].symptomes[size_t(semaine - 1)] : 0;
}

// ---- TCumulsPlaces --------------------------------------------------------------------

TCumulsPlaces::TCumulsPlaces(uint32_t nombrePlaces) : nombrePlaces_(nombrePlaces), places_(nombrePlaces) {}

// Whatever the capacity, weeks start unsaturated and without symptoms, since a capacity of 0 makes
// the fill pattern 0 as well. With that capacity the first Consommer on a week saturates it, even
// for a quantity of 0.
void TCumulsPlaces::Initialiser(uint8_t capacite) {
  for (auto& p : places_) {
    p.compteurs.fill(capacite);
    // The whole record takes the byte, as the stored layout is filled.
    uint64_t octets = 0x0101010101010101ull * capacite;
    p.saturees = octets;
    p.symptomes.fill(uint32_t(octets));
    if (capacite != 0) {
      p.saturees = 0;
      p.symptomes.fill(0);
    }
  }
}

// Copies counters, saturated weeks and symptoms of place 0 over the other places, replacing what
// they held.
void TCumulsPlaces::DupliquerPremier() {
  for (uint32_t i = 1; i < nombrePlaces_; ++i) places_[i] = places_[0];
}

// Returns just the weeks exhausted by this call, as weeks already saturated are skipped. Reaching
// zero counts as exhausted: from 5, taking 2 leaves 3, and taking 3 more saturates the week. The
// counter stops at 0 rather than wrapping around when the quantity is larger.
TypeDomaineHebdomadaire TCumulsPlaces::Consommer(uint32_t place, const TypeDomaineHebdomadaire& semaines,
                                                 TypeSymptome symptome, uint8_t quantite) {
  if (place >= nombrePlaces_) return DomaineVide;
  auto& p = places_[place];
  uint64_t resultat = 0;
  PourChaqueSemaine(semaines.Semaines() & ~p.saturees, [&](int w) {
    uint8_t& c = p.compteurs[size_t(w - 1)];
    if (quantite < c) {
      c = uint8_t(c - quantite);
    } else {
      c = 0;
      resultat |= uint64_t(1) << w;
    }
  });
  p.saturees |= resultat;
  // The test keeps the shift within the 32 bits of the mask; a larger symptom still saturates the
  // weeks but leaves no bit.
  if (symptome < 32) PourChaqueSemaine(resultat, [&](int w) { p.symptomes[size_t(w - 1)] |= 1u << symptome; });
  return Domaine(resultat);
}

uint8_t TCumulsPlaces::Compteur(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? places_[place].compteurs[size_t(semaine - 1)] : 0;
}
TypeDomaineHebdomadaire TCumulsPlaces::SemainesSaturees(uint32_t place) const {
  return place < nombrePlaces_ ? Domaine(places_[place].saturees) : DomaineVide;
}
TypeEnsembleSymptomes TCumulsPlaces::SymptomesSemaine(uint32_t place, int semaine) const {
  return place < nombrePlaces_ && semaine >= 1 && semaine <= 52 ? places_[place].symptomes[size_t(semaine - 1)] : 0;
}

// Zero padding gives fixed columns, so 5 March 2024 becomes "20240305" and, for four-digit years,
// text order is date order.
std::string DateEnChaineCourte(double date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", annee, mois, jour);
  return texte;
}

namespace {
// One read or write of a sized block on the stream through a formatter of its
// own, destroyed even when the call throws; whether the call succeeded.
template <class Appel>
bool AvecFormateurTaille(TStream* flux, Appel appel) {
  // A nil stream is reported as a failure before a formatter is created.
  if (!flux) return false;
  TBinaryFormatterWithSize* f = Nouveau<TBinaryFormatterWithSize>(flux);
  int32_t r = -1;
  try {
    r = appel(*f);
  } catch (...) {
    Detruire(f);
    throw;
  }
  Detruire(f);
  // Only a negative result is a failure; 0 counts as success.
  return r >= 0;
}
}  // namespace

bool TQLStream::LireDonnee(TStream* flux, void* tampon, int32_t taille) {
  return AvecFormateurTaille(flux, [&](TBinaryFormatterWithSize& f) { return f.LireDonnee(tampon, taille); });
}

bool TQLStream::EcrireDonnee(TStream* flux, const void* tampon, int32_t taille) {
  return AvecFormateurTaille(flux, [&](TBinaryFormatterWithSize& f) { return f.EcrireDonnee(tampon, taille); });
}

namespace {

// The measures start at -1 so that a first measure of 0 or more is seen as a change.
struct TypeEtatClasses {
  TypeClassesTaille classes;
  int32_t largeurMesuree = -1;
  int32_t hauteurMesuree = -1;
  int32_t hauteurMesureeMoinsDix = 0;
  std::function<void()> redisposer;
};

TypeEtatClasses& EtatClasses() {
  static TypeEtatClasses etat;
  return etat;
}

// The class is the number of thresholds reached, a threshold itself included. With the width
// thresholds, 1100 reaches 1, 640, 800 and 1024 and gives 4; a measure below 1 gives 0.
int32_t ClasseDeMesure(int32_t mesure, std::initializer_list<int32_t> paliers) {
  int32_t n = 0;
  for (int32_t p : paliers)
    if (p <= mesure) ++n;
  return n;
}

}  // namespace

const TypeClassesTaille& ClassesTaille() noexcept { return EtatClasses().classes; }
void InstallerRedispositionAffichage(std::function<void()> redisposer) {
  EtatClasses().redisposer = std::move(redisposer);
}

// Classes are recomputed only when their measure differs from the last one. The return value tells
// whether a new layout was called for, even if no callback is installed.
bool AjusterClassesTaille(const TypeMesuresAffichage& m, bool force) {
  auto& e = EtatClasses();
  bool change = false;
  if (m.largeurClient != e.largeurMesuree) {
    e.largeurMesuree = m.largeurClient;
    e.classes.largeur = ClasseDeMesure(m.largeurClient, {1, 640, 800, 1024, 1152, 1280, 1600});
    change = true;
  }
  // Computed in 64 bits so that the product and the subtractions cannot overflow before the clamp.
  // A client height of 768 with one row of tabs 25 high and a header of 40 leaves 671, which is
  // height class 3.
  const int64_t disponible =
      int64_t(m.hauteurClient) - int64_t(m.lignesOnglets) * m.hauteurOnglet - m.hauteurEntete - 32;
  const int32_t hauteur = int32_t(std::clamp<int64_t>(disponible, INT32_MIN, INT32_MAX));
  if (hauteur != e.hauteurMesuree) {
    e.hauteurMesuree = hauteur;
    e.hauteurMesureeMoinsDix = hauteur - 10;
    e.classes.hauteur = ClasseDeMesure(hauteur, {1, 480, 600, 768, 964, 1024, 1200});
    change = true;
  }
  if (!(change || force)) return false;
  // Called after the state is updated, so the callback reads the new classes through
  // ClassesTaille. When forced, it runs even though nothing changed.
  if (e.redisposer) e.redisposer();
  return true;
}

}  // namespace vt
