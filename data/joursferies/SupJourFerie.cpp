/*
 * Answers which days and weeks are holidays, from a table of date intervals held in the store
 * behind `XiJourFerie`. The point tests go through `EstJourFerie`, a search in the order of first
 * days, and the week functions repeat it for each day or week they look at. The heavier counts
 * make a single walk over the intervals instead. The last three functions plan a merge, a removal
 * or a trim: they fill lists of record numbers and new dates and leave the table itself unchanged.
 * Dates are day numbers held as doubles, both ends of an interval included.
 */
#include "data/joursferies/SupJourFerie.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "database/bases/NetBase.h"
#include "foundation/calendar/Calendrier.h"

namespace vt {

// Null means no table: the day tests then answer false, the counts 0, and the walks by last day
// visit nothing.
void* XiJourFerie = nullptr;

namespace {
// A local static is built on first use, so the callback can be installed whatever the order in
// which other globals are initialised.
std::function<void()>& Rafraichissement() {
  static std::function<void()> rafraichir;
  return rafraichir;
}

// Dates ordered as numbers, read as bytes: the keys sit at offsets 8 and 16
// of a packed record.
int32_t ComparerDates(const void* a, const void* b, uint32_t) noexcept {
  double x, y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
  return x < y ? -1 : (x > y ? 1 : 0);
}

double Debut(const TypeJourFerieXi& j) {
  double d;
  std::memcpy(&d, &j.DateDebut, 8);
  return d;
}
double Fin(const TypeJourFerieXi& j) {
  double d;
  std::memcpy(&d, &j.DateFin, 8);
  return d;
}

// Every holiday in the order of the last days, with its number.
template <class F>
void ParcourirParFin(F&& f) {
  if (!XiJourFerie) return;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiJourFerie, IndexJourFerieFin);
  TypeJourFerieXi j;
  while (XiCurseurSuivantLire(curseur, &j)) f(curseur.article, j);
}

// Every holiday that meets the days from debut to limite, in the order of the
// first days: the walk stops at the first one that begins after limite.
template <class F>
void ParcourirRencontrant(TDateTime debut, TDateTime limite, F&& f) {
  // Callers test `XiJourFerie` first; unlike `ParcourirParFin`, this walk does not.
  TypeJourFerieXi j{};
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiJourFerie, IndexJourFerieDebut);
  while (XiCurseurSuivantLire(curseur, &j) && Debut(j) <= limite) {
    // A skip, not a stop: the order is by first day, so a later record may still reach debut.
    if (Fin(j) < debut) continue;
    f(j);
  }
}

// Only the dates change; every other field of the record is carried over.
TypeJourFerieXi Copie(const TypeJourFerieXi& j, double debut, double fin) {
  TypeJourFerieXi c = j;
  c.DateDebut = debut;
  c.DateFin = fin;
  return c;
}

TDateTime JourSansHeure(TDateTime d) { return std::floor(d); }
}  // namespace

// Replaces the previous callback; an empty function turns the refresh off.
void InstallerRafraichissementJoursFeries(std::function<void()> rafraichir) {
  Rafraichissement() = std::move(rafraichir);
}

VT_DEFINIR_TABLE_LECTEURS(TNetJourFerie, {{6, 0, 99}, &ClasseLecteur<TNetJourFerieAvant7_0_0>})

void TNetJourFerie::DeclarerIndex() {
  // The searches depend on both orders: by first day for `EstJourFerie` and the bounded walk, by
  // last day for the three planning functions.
  DeclarerIndexChamps(Xi(), IndexJourFerieDebut, true, {{&JourFerieCourant().DateDebut, 8, ComparerDates}});
  DeclarerIndexChamps(Xi(), IndexJourFerieFin, false, {{&JourFerieCourant().DateFin, 8, ComparerDates}});
}

IPtr<IResultat> TNetJourFerieAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& j = ArticleNeuf<TypeJourFerieXi>(xi, NouvelIdent());
  // Sixteen bytes fill `DateDebut` and the `DateFin` that follows it, so the two fields must stay
  // adjacent.
  std::memcpy(&j.DateDebut, stocke, 16);
  return nullptr;
}

void TNetJourFerie::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  // Called after the inherited handling, so the callback runs once that is complete.
  if (Rafraichissement()) Rafraichissement()();
}

bool TNetJourFerie::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_JOURFERIE");
  auto* debut = AjouterColonne<TStructureChampDate>(s, true, "DATEDEBUT");
  AjouterColonne<TStructureChampDate>(s, true, "DATEFIN");
  return FermerTableSQL(s, "IX_VLT_JOURFERIE_DATEDEBUT", {debut});
}

VT_LIGNE_SQL(TNetJourFerie, TypeJourFerieStocke, s) {
  ValeurReel(ligne, "DATEDEBUT", s.DateDebut);
  ValeurReel(ligne, "DATEFIN", s.DateFin);
}

void EnregistrerTableJoursFeries() {
  EnregistrerClasseTable("JOURFERIE", TNetJourFerie::ReferenceClasse(), &XiJourFerie);
}

// ---- Routines ----------------------------------------------------------------------

void AjouterModificationJourFerie(TypeListeModifsJours& liste, uint32_t numero, const TypeJourFerieXi& jourFerie,
                                  TDateTime debut, TDateTime fin) {
  liste.push_back({numero, Copie(jourFerie, debut, fin)});
}

void InitialiserJourFerie(TypeJourFerieXi& jourFerie) { jourFerie = TypeJourFerieXi{}; }
VT_DEFINIR_ROUTINES_POSITION(JourFerie, XiJourFerie)

bool ParcourirJoursFeries(const std::function<bool()>& routine) {
  return ParcourirTable(XiJourFerie, 0, [&](void*) { return routine(); }, nullptr);
}

// Expects a whole day: with a holiday 10 to 10, the date 10.5 is past its end. Only one
// predecessor is examined, so the answer relies on stored holidays not overlapping.
bool EstJourFerie(TDateTime date) {
  if (!XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return false;
  // The holiday that starts last on or before the date holds it when it has
  // not ended before it; found on the cursor's own copy, so the current
  // holiday stays what it was.
  TypeJourFerieXi cle{}, j{};
  cle.DateDebut = date;
  const uint32_t n = PremierNonInferieur(XiJourFerie, IndexJourFerieDebut, &cle, &j);
  if (n && Debut(j) == date) return true;
  // With holidays 10 to 12 and 20 to 20, date 11 finds the second at rank 2, so rank 1 is read and
  // 12 >= 11 gives true; date 15 reads the same record and gives false. When no holiday starts on
  // or after the date, the count plus one makes the last record the predecessor.
  const uint32_t rang = n ? XiRangArticle(XiJourFerie, n, IndexJourFerieDebut) : NombreEnregistrements(XiJourFerie) + 1;
  if (rang <= 1) return false;
  if (!XiLireRang(XiJourFerie, IndexJourFerieDebut, rang - 1, &j)) return false;
  return Fin(j) >= date;
}

// Needs all seven days, unworked ones included; `SemaineSansCours` looks at the worked days alone.
bool SemaineFeriee(int32_t semaine) {
  const TDateTime premier = TTempsVT::PremiereDate() + 7.0 * (semaine - 1);
  for (int jour = 0; jour < 7; ++jour)
    if (!EstJourFerie(premier + jour)) return false;
  return true;
}

bool SemaineSansCours(int32_t semaine) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const TDateTime premier = TTempsVT::PremiereDate() + 7.0 * (semaine - 1);
  // Stays false when the week has no worked day, so such a week is not reported as lost to
  // holidays.
  bool ouvre = false;
  for (int jour = 0; jour < 7; ++jour) {
    if (!ouvres.EstDateOuvree(premier + jour)) continue;
    if (!EstJourFerie(premier + jour)) return false;
    ouvre = true;
  }
  return ouvre;
}

TypeDomaineHebdomadaire SemainesDeCours(const TypeDomaineHebdomadaire& domaine) {
  TypeDomaineHebdomadaire cours = domaine;
  if (!XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return cours;
  for (int n = 1; n <= 52; ++n)
    if (domaine.Contient(n) && SemaineSansCours(n)) cours.Exclure(n);
  // If holidays would remove every week, the domain comes back unchanged rather than empty.
  return cours.EstVide() ? domaine : cours;
}

void SemainesFerieesDuDomaine(const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat) {
  // Cleared before domaine is read, so the two arguments must be different objects.
  resultat = DomaineVide;
  for (int n = 1; n <= 52; ++n)
    if (domaine.Contient(n) && SemaineFeriee(n)) resultat.Inclure(n);
}

// Here jour counts from 0: day 0 is the first date itself, moved on by seven for each later week.
bool JourFerieDansDomaine(uint16_t jour, const TypeDomaineHebdomadaire& domaine) {
  const TDateTime date = TTempsVT::PremiereDate() + jour;
  for (int n = 1; n <= 52; ++n)
    if (domaine.Contient(n) && EstJourFerie(date + 7.0 * (n - 1))) return true;
  return false;
}

void DomaineJoursFeries(int32_t jour, const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat,
                        TDateTime reference) {
  resultat = DomaineVide;
  const uint64_t semaines = domaine.Semaines();
  if (semaines == 0 || !XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return;
  // One walk over the holidays rather than a search per week: the occupation
  // rates ask this for every placed course. Week n's day is premier + 7 (n - 1).
  const TDateTime premier = TJourVT::DateJourSemaine(jour, 1, reference);
  // Week n is bit n, so the highest set bit is the last week asked for; the zero test above keeps
  // this from giving -1.
  const int derniere = 63 - std::countl_zero(semaines);
  const TDateTime limite = premier + 7.0 * (derniere - 1);
  uint64_t feriees = 0;
  ParcourirRencontrant(premier, limite, [&](const TypeJourFerieXi& j) {
    // k is the week number less one. With premier at 100, a holiday 105 to 115 gives ceil(5/7) = 1
    // and floor(15/7) = 2, hence weeks 2 and 3, days 107 and 114. A holiday 101 to 105 gives 1 and
    // 0, so the loop does nothing. The bounds 0 and derniere - 1 keep the shift within the mask.
    const int64_t de = std::max<int64_t>(0, int64_t(std::ceil((Debut(j) - premier) / 7.0)));
    const int64_t a = std::min<int64_t>(derniere - 1, int64_t(std::floor((Fin(j) - premier) / 7.0)));
    for (int64_t k = de; k <= a; ++k) feriees |= uint64_t(1) << (k + 1);
  });
  // The walk marks weeks between those requested too; the mask drops them.
  resultat = TypeDomaineHebdomadaire::DepuisEntier64(feriees & semaines);
}

namespace {
int32_t SemainesFerieesDuJour(int32_t jour, TypeDomaineHebdomadaire& domaine, TypeEnsembleJours jours,
                              TDateTime reference, bool retirer) {
  // Bit n of jours stands for day n, from 1 to 7; a day outside the range or not in the set counts
  // for nothing.
  if (jour < 1 || jour > 7 || !((jours >> jour) & 1)) return 0;
  const TDateTime date = TJourVT::DateJourDansSemaine(jour, reference);
  int32_t nombre = 0;
  for (int n = 1; n <= 52; ++n) {
    if (!domaine.Contient(n) || !EstJourFerie(date + 7.0 * (n - 1))) continue;
    ++nombre;
    if (retirer) domaine.Exclure(n);
  }
  return nombre;
}
}  // namespace

int32_t NombreSemainesFerieesDuJour(int32_t jour, const TypeDomaineHebdomadaire& domaine, TypeEnsembleJours jours,
                                    TDateTime reference) {
  // The shared helper takes a modifiable domain, hence the copy.
  TypeDomaineHebdomadaire copie = domaine;
  return SemainesFerieesDuJour(jour, copie, jours, reference, false);
}

int32_t RetirerSemainesFerieesDuJour(int32_t jour, TypeDomaineHebdomadaire& domaine, TypeEnsembleJours jours,
                                     TDateTime reference) {
  return SemainesFerieesDuJour(jour, domaine, jours, reference, true);
}

int32_t NombreJoursOuvresFeries(const TypeDomaineHebdomadaire& domaine, TDateTime premiereDate,
                                TDateTime derniereDate) {
  if (domaine.EstVide() || !XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return 0;
  // The search ends because an empty domain has already returned.
  int premiereSemaine = 1;
  while (!domaine.Contient(premiereSemaine)) ++premiereSemaine;
  const TDateTime limite = JourSansHeure(derniereDate);
  const TDateTime debut = JourSansHeure(premiereDate) + 7.0 * (premiereSemaine - 1);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  int64_t nombre = 0;
  // From the first holiday: one begun before the domain's first week may
  // still reach into it, and its days there are holidays like any other.
  ParcourirRencontrant(debut, limite, [&](const TypeJourFerieXi& j) {
    // Whole days only: a stored time of day or a huge interval cannot make
    // the count run away (the cap below bounds the answer anyway).
    const double fin = std::min(Fin(j), limite);
    // Starting from a whole day keeps d on whole days, even if the stored end has a time.
    for (double d = std::max(JourSansHeure(Debut(j)), debut); d <= fin; d += 1.0) {
      const int32_t semaine = TMethodesCalendrier::NumeroSemaine(false, premiereDate, d);
      if (semaine >= 1 && semaine <= 52 && domaine.Contient(semaine) && ouvres.EstDateOuvree(d)) ++nombre;
    }
  });
  // No more than every worked day of every week in the domain: 3 weeks of 5 worked days cap the
  // count at 15.
  const int64_t plafond = int64_t(NombreSemainesDomaine(domaine)) * ouvres.Nombre();
  return int32_t(std::min(nombre, plafond));
}

void JoursFeriesAFusionner(TCardinalDynArray& numeros, TypeJourFerieXi& jourFerie, TDateTime debut, TDateTime fin) {
  numeros.clear();
  double d = debut, f = fin;
  ParcourirParFin([&](uint32_t n, const TypeJourFerieXi& h) {
    // The extra day also takes neighbours that merely touch. For 10 to 12, holidays 8 to 9 and 13
    // to 15 are both listed and the result is 8 to 15, while 14 to 15 is left out. The test uses
    // the given period, not the widened one.
    if (fin + 1 < Debut(h) || Fin(h) + 1 < debut) return;
    numeros.push_back(n);
    d = std::min(d, Debut(h));
    f = std::max(f, Fin(h));
  });
  jourFerie.DateDebut = d;
  jourFerie.DateFin = f;
}

void JoursFeriesARetirerDePeriode(TCardinalDynArray& numeros, TypeListeModifsJours& modifs, TDateTime debut,
                                  TDateTime fin) {
  numeros.clear();
  modifs.clear();
  ParcourirParFin([&](uint32_t n, const TypeJourFerieXi& h) {
    const double hd = Debut(h), hf = Fin(h);
    if (fin < hd || hf < debut) return;
    // Take a holiday 10 to 20. Removing 5 to 25 lists it for deletion; 13 to 15 leaves 10 to 12
    // and 16 to 20; 5 to 12 leaves 13 to 20; 18 to 25 leaves 10 to 17.
    if (debut <= hd && hf <= fin) {
      numeros.push_back(n);
    } else if (hd < debut && fin < hf) {
      AjouterModificationJourFerie(modifs, n, h, hd, debut - 1);
      TypeJourFerieXi nouveau;
      InitialiserJourFerie(nouveau);
      // Number 0 marks a record to create. It starts from a blank record, not a copy of h, so it
      // shares no other field with the first half.
      AjouterModificationJourFerie(modifs, 0, nouveau, fin + 1, hf);
    } else if (hd >= debut) {
      AjouterModificationJourFerie(modifs, n, h, fin + 1, hf);
    } else {
      AjouterModificationJourFerie(modifs, n, h, hd, debut - 1);
    }
  });
}

// The reverse of the removal: what lies inside the bounds is kept. For 10 to 20, a holiday 2 to 9
// is listed for deletion, 8 to 25 becomes 10 to 20, 18 to 25 becomes 18 to 20, and 12 to 14
// appears in neither list.
void JoursFeriesHorsDates(TCardinalDynArray& numeros, TypeListeModifsJours& modifs, TDateTime debut, TDateTime fin) {
  numeros.clear();
  modifs.clear();
  ParcourirParFin([&](uint32_t n, const TypeJourFerieXi& h) {
    const double hd = Debut(h), hf = Fin(h);
    if (hf < debut || hd > fin) {
      numeros.push_back(n);
    } else if (hd < debut) {
      // A holiday over both bounds keeps only what lies between them.
      AjouterModificationJourFerie(modifs, n, h, debut, std::min(hf, fin));
    } else if (fin < hf) {
      AjouterModificationJourFerie(modifs, n, h, hd, fin);
    }
  });
}

}  // namespace vt
