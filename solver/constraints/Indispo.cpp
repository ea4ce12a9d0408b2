/*
 * Turns availability records into diagnostics and value counts for each starting place.
 * Preparation gathers the records of the course, of its resources and of the classes behind its
 * groups, cuts their weeks to those evaluated, and stores each one once in entrees_, while
 * parPlace_ links every starting place that meets it to its index. Evaluer and ValeursSemaines
 * then only walk the chain of one place, so they need Preparer to have run first, and entrees_
 * must keep its order as long as the chains are read.
 */
#include "solver/constraints/Indispo.h"

#include "data/disponibilites/SupDisponibilite.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/placement/DisponibilitesGardees.h"
#include "domain/placement/Semaines64.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
D DomaineIndispo(uint64_t v) { return Domaine64(v); }

// Gives the value row that counts a symptom's overlap; -1 means the symptom has no row and
// ValeursSemaines leaves it out.
int32_t LigneDuSymptome(TypeSymptome s) {
  switch (s) {
    case DVoeuRessource: return LVVoeuRessource;
    case DVoeuCours: return LVVoeuCours;
    case DIndispoRessource: return LVIndispoRessource;
    case DIndispoCours: return LVIndispoCours;
    default: return -1;
  }
}
}  // namespace

namespace {
// Serves only as a template argument, so it needs no definition; Prendre and Rendre must name the
// same tag to reach the same reserve.
struct EtiquetteEntrees;
}  // namespace

TContrainteIndispo_::~TContrainteIndispo_() {
  entrees_.clear();
  TReserveFil<TEntreeIndispo, EtiquetteEntrees>::Rendre(entrees_);
}

// The zone and the place table must be ready before the collection, because Enregistrer reads
// both. False means that no record touches a starting place.
bool TContrainteIndispo_::Preparer(TContexteEvalCours& contexte) {
  TContrainteEval::Preparer(contexte);
  zone_ = contexte.ZoneEvaluation();
  RenouvelerInfosParPlace(parPlace_, zone_);
  TReserveFil<TEntreeIndispo, EtiquetteEntrees>::Prendre(entrees_);
  entrees_.clear();
  entrees_.reserve(100);
  CollecterIndisponibilites(contexte);
  return !entrees_.empty();
}

void TContrainteIndispo_::Enregistrer(const TEntreeIndispo& e) {
  if (EstZoneVide(zone_) || e.debut.jour > zone_.dernierJour) return;
  const int32_t d = Contexte().Duree();
  // A course of 3 places meets a record beginning at place 5 from place 3 on (5 - 3 + 1). The
  // bound at the zone's first place keeps the start on the record's own day.
  TypePointPlace premier = Point(e.debut.jour, std::max(e.debut.place - d + 1, zone_.premierePlace));
  if (ComparerPoints(premier, Point(zone_.premierJour, zone_.premierePlace)) < 0)
    premier = Point(zone_.premierJour, zone_.premierePlace);
  // The last useful start is the record's own last place, since a course starting there still
  // overlaps it by one place.
  TypePointPlace dernier = e.fin;
  if (ComparerPoints(dernier, Point(zone_.dernierJour, zone_.dernierePlace)) > 0)
    dernier = Point(zone_.dernierJour, zone_.dernierePlace);
  // From the first place to the last, day after day: a course starting at
  // any of them meets the record; whole days between its ends are covered.
  const uint32_t indice = uint32_t(entrees_.size());
  int32_t visitees = 0;
  for (int32_t j = premier.jour; j <= dernier.jour; ++j) {
    // With places 0 to 9, a course of 2 and a record from day 1 place 6 to day 3 place 2, the
    // starts are 5 to 9, then 0 to 9, then 0 to 2.
    const int32_t debut = j == premier.jour ? premier.place : zone_.premierePlace;
    const int32_t fin = std::min(j == dernier.jour ? dernier.place : zone_.dernierePlace, zone_.dernierePlace);
    // The day's places at once; every one of them lies in the table's zone.
    if (debut <= fin) visitees += parPlace_->AjouterSurZone(ZoneCoins(Point(j, debut), Point(j, fin)), indice, e.semaines);
  }
  // The chains were given the index before the entry exists, so the entry must be pushed whenever
  // a place was visited; with none visited, nothing refers to it and it is dropped.
  if (visitees == 0) return;
  if (entrees_.size() == entrees_.capacity()) entrees_.reserve(entrees_.size() + 100);
  entrees_.push_back(e);
}

void TContrainteIndispo_::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  // Copied before the loop, so that every record of the chain is tested against the same weeks,
  // whatever diagnostics are added on the way.
  const D restantes = d.SemainesRestantes();
  if (Masque64(restantes) == 0 || !parPlace_) return;
  for (const TInfoParPlace* i = parPlace_->Premier(p); i; i = i->suivant)
    if (TInfosParPlace::Rencontre(i, restantes)) {
      const TEntreeIndispo& e = entrees_[i->ident];
      d.AjouterDiagnostic(e.relation, e.symptome, e.semaines);
    }
}

void TContrainteIndispo_::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  auto* v = CommeValeurCours(valeur);
  if (!v || !parPlace_) return;
  // A course of 3 starting at place 4 ends at place 6; against a record covering 6 to 8 it counts
  // one common place.
  const TypePointPlace fin = Point(p.jour, p.place + Contexte().Duree() - 1);
  for (const TInfoParPlace* i = parPlace_->Premier(p); i; i = i->suivant) {
    const TEntreeIndispo& e = entrees_[i->ident];
    const int32_t recouvrement = NombrePlacesCommunes(p, fin, e.debut, e.fin);
    const int32_t ligne = LigneDuSymptome(e.symptome);
    if (recouvrement > 0 && ligne >= 0) v->AjouterNombre(ligne, recouvrement, e.semaines);
  }
}

// ---- The product's records --------------------------------------------------------------------

void TContrainteIndispo::EnregistrerListe(TContexteEvalCours& contexte, const TCardinalDynArray& numeros, bool duCours,
                                          const TRelationCoursVT* relation) {
  const uint64_t utiles = SemainesDeLaRelation(contexte, relation);
  for (uint32_t n : numeros) {
    TypeDisponibiliteXi r{};
    if (LireEnregistrement(duCours ? XiDisponibiliteCours : XiDisponibiliteRessource, n, &r, sizeof r))
      EnregistrerDisponibilite(contexte, r, duCours, relation, utiles);
  }
}

void TContrainteIndispo::EnregistrerRessource(TContexteEvalCours& contexte, uint32_t ressource,
                                              const TRelationCoursVT* relation) {
  // The records DisponibilitesDeLaRessourceSurDomaine would name, in its order.
  const uint64_t run = Masque64(contexte.Semaines());
  const uint64_t utiles = SemainesDeLaRelation(contexte, relation);
  for (const auto& [n, r] : TDisponibilitesGardees::Instance().DeLaRessource(ressource))
    if ((r.Domaine & run) != 0) EnregistrerDisponibilite(contexte, r, false, relation, utiles);
}

uint64_t TContrainteIndispo::SemainesDeLaRelation(const TContexteEvalCours& contexte,
                                                  const TRelationCoursVT* relation) {
  // Without a relation every bit is set, and the run's weeks alone then limit the record.
  return relation ? Masque64(contexte.SemainesUtiles(D::DepuisEntier64(relation->relation.semaines))) : ~uint64_t(0);
}

void TContrainteIndispo::EnregistrerDisponibilite(TContexteEvalCours& contexte, const TypeDisponibiliteXi& r,
                                                  bool duCours, const TRelationCoursVT* relation, uint64_t utiles) {
  const uint64_t run = Masque64(contexte.Semaines());
  const uint8_t genre = r.Genre;
  uint64_t semaines = r.Domaine & run;
  TypeSymptome symptome;
  if (genre == GRDisponibilite)
    symptome = duCours ? DIndispoCours : DIndispoRessource;
  else if (genre == GRVoeu)
    symptome = duCours ? DVoeuCours : DVoeuRessource;
  else
    return;
  // A record on weeks 1 to 10, in a run of weeks 5 to 20 with utiles holding the even weeks, keeps
  // 6, 8 and 10. One left without weeks is not stored.
  semaines &= utiles;
  if (!(semaines & D::MasqueSemaines)) return;
  const uint32_t debut = r.PlaceDebut, fin = r.PlaceFin;
  Enregistrer({contexte.Master().PointDePlace(debut), contexte.Master().PointDePlace(fin),
               relation ? relation->numero : 0, symptome, DomaineIndispo(semaines)});
}

void TContrainteIndispo::CollecterIndisponibilites(TContexteEvalCours& contexte) {
  const uint64_t run = Masque64(contexte.Semaines());
  EnregistrerListe(contexte, DisponibilitesDuCoursSurDomaine(TCours::NumeroCoursOuPere(contexte.Cours()), run), true,
                   nullptr);
  TCardinalDynArray classes;
  for (const TRelationCoursVT* r : contexte.Relations()) {
    const uint32_t ressource = r->relation.ressource;
    EnregistrerRessource(contexte, ressource, r);
    const TypeGenreRessource g = r->relation.genre;
    if (g != TypeGenreRessource::TD && g != TypeGenreRessource::Option) continue;
    // The classes' records are entered under the group's relation, so they take its weeks and a
    // diagnostic names that relation. A class reached through two relations is recorded under
    // each.
    ListeRessourcesContenant(ressource, TypeGenreRessource::Classe, classes);
    for (uint32_t c : classes) EnregistrerRessource(contexte, c, r);
  }
}

}  // namespace vt
