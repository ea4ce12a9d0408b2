/*
 * Builds the week-by-week occupation table of one list of resources and answers the texts of its
 * cells. Calculer loads and orders the rows, walks the courses to add up minutes per resource and
 * week, then CalculerTotal turns those minutes into rates when the settings ask for them, and
 * CalculerTotauxSemaines sums the columns from the result. The cell methods read the stored values
 * afterwards but still call the port for places and holidays, so port and settings stay in the
 * object. rangs_ indexes ressources_ and must be rebuilt whenever the rows move; table_ is keyed
 * by resource number and does not depend on their order.
 */
#include "screens/planning/occupation/CalculTauxOccupation.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace vt {

namespace {

std::string Format(const char* format, int64_t a) {
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, format, static_cast<long long>(a));
  return tampon;
}

std::string TexteTaux(int64_t taux) { return Format("%3lld", taux) + " %"; }

// Resets the busy mark whichever way the computation ends.
struct TGardeCalcul {
  bool& drapeau;
  explicit TGardeCalcul(bool& d) : drapeau(d) { drapeau = true; }
  ~TGardeCalcul() { drapeau = false; }
};

}  // namespace

uint8_t GenreListeOccupationDeOnglet(const std::string& codeOnglet) {
  if (codeOnglet == "PROFESSEURS") return GenreListeProfesseurs;
  if (codeOnglet == "CLASSES") return GenreListeDiplomes;
  if (codeOnglet == "SALLES") return GenreListeSalles;
  return 0;
}

uint8_t GenreRessourceOccupation(uint8_t genreListe) {
  switch (genreListe) {
    case GenreListeProfesseurs: return 0;
    case GenreListeDiplomes: return 2;
    case GenreListeSalles: return 5;
    default: return 0xFF;
  }
}

// ---- Computation ---------------------------------------------------------------------------------

void TTableOccupation::Vider() {
  table_.clear();
  ressources_.clear();
  rangs_.clear();
  sommes_.fill(0);
  comptes_.fill(0);
  // Port, settings and list genre survive; this zero is what makes the weekly totals answer "?"
  // until the next computation.
  placesParHeure_ = 0;
}

std::vector<int> TTableOccupation::SemainesSelectionnees() const {
  std::vector<int> semaines;
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (reglages_.semaines.Contient(s)) semaines.push_back(s);
  return semaines;
}

const TAffichageOccupation* TTableOccupation::Occupation(uint32_t ressource) const {
  auto it = table_.find(ressource);
  return it == table_.end() ? nullptr : &it->second;
}

// The pointer leads into ressources_, so it holds only until Vider, Ordonner or Calculer changes
// that vector.
const TypeRessourceOccupation* TTableOccupation::Ressource(uint32_t ressource) const {
  auto it = rangs_.find(ressource);
  return it == rangs_.end() ? nullptr : &ressources_[it->second];
}

// Tests the null pointer itself, so callers may pass on what Ressource returns. In the rooms list
// a group's values count rooms, not minutes, which is why rates, weekly sums and over-occupation
// leave it out.
bool TTableOccupation::GroupeEnSalles(const TypeRessourceOccupation* r) const {
  return r && r->groupeDeSalles && genreListe_ == GenreListeSalles;
}

TAffichageOccupation& TTableOccupation::Creer(const TypeRessourceOccupation& r) {
  // std::map keeps its elements in place, so the returned reference stays valid while further rows
  // are created.
  TAffichageOccupation& o = table_[r.numero];
  o.ressource = r.numero;
  o.cours.reserve(100);
  return o;
}

void TTableOccupation::ValeursGroupe(TAffichageOccupation& o) {
  for (int s : SemainesSelectionnees())
    o.valeurs[size_t(s)] = port_.OccupationMaximaleParPlace ? port_.OccupationMaximaleParPlace(o.ressource, s) : 0;
}

bool TTableOccupation::SemaineFerieeExclue(int semaine) const {
  return !reglages_.joursFeries && port_.SemaineFeriee && port_.SemaineFeriee(semaine);
}

bool TTableOccupation::IndisponibleToute(uint32_t ressource, int semaine) const {
  if (reglages_.totale || !port_.Places) return false;
  const TypePlacesSemaine p = port_.Places(ressource, semaine);
  // When holidays do not count, the uncounted places come off first: of 50 places with 10
  // uncounted, 40 unavailable ones block the week (40 >= 40). When they do count, the same week
  // needs all 50. A week with no places at all is not reported as unavailable.
  const int64_t nonComptees = reglages_.joursFeries ? 0 : p.nonComptees;
  return p.toutes > 0 && p.indisponibles >= p.toutes - nonComptees;
}

int64_t TTableOccupation::PlacesDisponibles(uint32_t ressource, int semaine) const {
  if (!port_.Places) return 0;
  const TypePlacesSemaine p = port_.Places(ressource, semaine);
  if (reglages_.totale) return std::max<int64_t>(0, p.toutes - p.nonComptees);
  if (p.indisponibles + p.nonComptees >= p.toutes) return 0;
  // With 50 places, 10 unavailable and 5 uncounted, 35 remain. A weekly maximum of 30 lowers that
  // to 30, and a daily maximum of 5 over 5 working days lowers it to 25.
  int64_t a = p.toutes - p.indisponibles - p.nonComptees;
  if (const TypeRessourceOccupation* r = Ressource(ressource)) {
    if (r->maxPlacesSemaine) a = std::min<int64_t>(a, r->maxPlacesSemaine);
    if (r->maxPlacesJour) {
      const int64_t jours = port_.NombreJoursOuvres ? port_.NombreJoursOuvres() : 0;
      a = std::min<int64_t>(a, int64_t(r->maxPlacesJour) * jours);
    }
  }
  return std::max<int64_t>(0, a);
}

// In rate mode this overwrites the row's minutes with rates in place. It must therefore run once
// per row, after all its courses have been added: a second pass would take rates for minutes.
void TTableOccupation::CalculerTotal(TAffichageOccupation& o) {
  const std::vector<int> semaines = SemainesSelectionnees();
  if (GroupeEnSalles(Ressource(o.ressource))) {
    o.total = 0;
    // Rooms used at once do not add up from week to week, so a group's total is its peak week.
    for (int s : semaines) o.total = std::max(o.total, o.valeurs[size_t(s)]);
    return;
  }
  int64_t somme = 0, exclues = 0;
  for (int s : semaines) {
    const int64_t minutes = o.valeurs[size_t(s)];
    if (!reglages_.enTaux) {
      somme += minutes;
      continue;
    }
    if (SemaineFerieeExclue(s)) {
      // The slot keeps its minutes here; CelluleSemaine answers "F" before it would read them.
      ++exclues;
      continue;
    }
    int64_t taux;
    bool exclue = false;
    const TypePlacesSemaine p = port_.Places ? port_.Places(o.ressource, s) : TypePlacesSemaine{};
    if (reglages_.totale) {
      if (p.toutes - p.nonComptees <= 0) {
        // With no place that counts, the cell reads 100 % but the week stays out of the mean.
        taux = 100;
        exclue = true;
      } else {
        taux = TauxOccupationMinutes(minutes, placesParHeure_, p.toutes - p.nonComptees);
      }
    } else {
      const int64_t disponibles = PlacesDisponibles(o.ressource, s);
      if (disponibles <= 0) {
        taux = 0;
        exclue = true;
      } else {
        taux = TauxOccupationMinutes(minutes, placesParHeure_, disponibles);
      }
    }
    o.valeurs[size_t(s)] = taux;
    if (exclue)
      ++exclues;
    else
      somme += taux;
  }
  // Excluded weeks shrink the divisor: rates of 80 and 60 plus one excluded week give 140 / (3 -
  // 1) = 70. When every week is excluded the total is 0, which also avoids a division by zero.
  const int64_t n = int64_t(semaines.size());
  if (!reglages_.enTaux)
    o.total = somme;
  else
    o.total = exclues >= n ? 0 : ArrondiPair(somme, n - exclues);
}

// Reads the values CalculerTotal leaves behind, so it has to come after it: in rate mode they must
// already be rates.
void TTableOccupation::CalculerTotauxSemaines() {
  sommes_.fill(0);
  comptes_.fill(0);
  for (int s : SemainesSelectionnees()) {
    if (SemaineFerieeExclue(s)) continue;
    for (const TypeRessourceOccupation& r : ressources_) CompterSemaine(r, s, sommes_[size_t(s)], comptes_[size_t(s)]);
  }
}

void TTableOccupation::CompterSemaine(const TypeRessourceOccupation& r, int s, int64_t& somme, int64_t& compte) const {
  const TAffichageOccupation* o = Occupation(r.numero);
  if (!o || GroupeEnSalles(&r)) return;
  if (!reglages_.totale && IndisponibleToute(r.numero, s)) return;
  somme += o->valeurs[size_t(s)];
  // The count has two meanings: one per resource when rates are averaged, the available places
  // when times are added. TexteTotalSemaine divides by it or shows it as capacity accordingly.
  compte += reglages_.enTaux ? 1 : PlacesDisponibles(r.numero, s);
}

void TTableOccupation::Ordonner() {
  const uint8_t genre = GenreRessourceOccupation(genreListe_);
  if (port_.OrdreListe && genre != 0xFF) {
    std::map<uint32_t, size_t> place;
    // A number listed twice keeps its first place, since emplace does not overwrite.
    for (uint32_t r : port_.OrdreListe(genre)) place.emplace(r, place.size());
    const auto placeDe = [&place](uint32_t r) {
      const auto it = place.find(r);
      // SIZE_MAX sends the rows the order does not name to the end, where the stable sorts keep
      // their relative order.
      return it == place.end() ? SIZE_MAX : it->second;
    };
    // Each main row with the components that follow it.
    std::vector<std::vector<TypeRessourceOccupation>> blocs;
    // A component joins its main row only when it directly follows it, or follows other components
    // of it, in ressources_; otherwise it starts a block of its own.
    for (const TypeRessourceOccupation& r : ressources_) {
      if (r.principale && !blocs.empty() && blocs.back().front().numero == r.principale)
        blocs.back().push_back(r);
      else
        blocs.push_back({r});
    }
    const auto avant = [&placeDe](const TypeRessourceOccupation& a, const TypeRessourceOccupation& b) {
      return placeDe(a.numero) < placeDe(b.numero);
    };
    // Sorting from begin() + 1 keeps the main row at the head of its block. Rows 10, 11 and 12
    // (both under 10), 20 with the order 20, 12, 10, 11 become 10, 12, 11 inside the block, then
    // 20, 10, 12, 11 overall.
    for (auto& bloc : blocs) std::stable_sort(bloc.begin() + 1, bloc.end(), avant);
    std::stable_sort(blocs.begin(), blocs.end(), [&avant](const auto& a, const auto& b) { return avant(a[0], b[0]); });
    ressources_.clear();
    for (auto& bloc : blocs) ressources_.insert(ressources_.end(), bloc.begin(), bloc.end());
  }
  // Done even when no list order is supplied, because Ressource finds nothing until the ranks
  // exist.
  rangs_.clear();
  for (size_t i = 0; i < ressources_.size(); ++i) rangs_.emplace(ressources_[i].numero, i);
}

TypeIssueCalcul TTableOccupation::Calculer(const TypePortTauxOccupation& port, const TypeReglagesOccupation& reglages,
                                          uint8_t genreListe) {
  // The wait screen lets events through: a second refresh asked meanwhile
  // must not rebuild the table under the running walk.
  if (enCours_) return TypeIssueCalcul::DejaEnCours;
  // Taken only after the test above, since the guard raises the very flag that test reads. Each
  // return below lowers it again.
  TGardeCalcul garde(enCours_);
  Vider();
  port_ = port;
  reglages_ = reglages;
  genreListe_ = genreListe;
  placesParHeure_ = port_.PlacesParHeure ? port_.PlacesParHeure() : 0;
  const uint8_t genre = GenreRessourceOccupation(genreListe);
  // Both cases leave the table without rows, so CelluleSemaine and CelluleTotal answer "?".
  if (placesParHeure_ == 0 || genre == 0xFF) return TypeIssueCalcul::SansPlacesParHeure;
  if (port_.Ressources) ressources_ = port_.Ressources(genre);
  // Has to precede the walk: the visitor looks resources up through the ranks built here.
  Ordonner();

  // The diploma list (2) also takes links to TD groups (3) and options (4), which have rows of
  // their own in it.
  auto genreCompte = [genre](uint8_t g) { return g == genre || (genre == 2 && (g == 3 || g == 4)); };
  bool interrompu = false;
  if (port_.ParcourirCours)
    port_.ParcourirCours([&](const TypeCoursOccupation& cours) {
      // Answering true skips to the next course; only a stop asked by the user answers false.
      if (cours.pere || (reglages_.coursExtraits && !cours.extrait)) return true;
      for (const TypeLienOccupation& lien : cours.liens) {
        if (!genreCompte(lien.genre)) continue;
        const TypeRessourceOccupation* r = Ressource(lien.ressource);
        if (!r) continue;
        if (port_.Avancer && port_.Avancer()) {
          interrompu = true;
          return false;
        }
        // Looked up first so that a room group's values are read once, on its first link. Courses
        // add nothing to a group, whose figures are rooms at once and not minutes.
        auto existant = table_.find(r->numero);
        const bool nouveau = existant == table_.end();
        TAffichageOccupation& o = nouveau ? Creer(*r) : existant->second;
        if (r->groupeDeSalles) {
          if (nouveau) ValeursGroupe(o);
          continue;
        }
        // A week counts only if it is selected and belongs to both the link and the course. Weeks
        // 3-6, 5-8 and 1-5 leave just week 5, that is bit 5.
        const uint64_t semaines =
            reglages_.semaines.Semaines() & lien.semaines.Semaines() & cours.semaines.Semaines();
        if (!semaines) continue;
        for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
          if (semaines >> s & 1u)
            o.valeurs[size_t(s)] += port_.MinutesOccupees ? port_.MinutesOccupees(cours.numero, lien, s) : 0;
        // The two lists run in parallel: CoursDeCellule reads the same index in both, so they must
        // grow together. A course linked twice to the resource is entered twice.
        o.cours.push_back(cours.numero);
        o.semainesCours.push_back(semaines);
      }
      return true;
    });
  // Returns before any conversion: the values are still minutes and the weekly sums still zero.
  if (interrompu) return TypeIssueCalcul::Interrompu;

  // A resource that no course uses still needs a row of zeros, or its cells would read "?".
  for (const TypeRessourceOccupation& r : ressources_)
    if (!table_.count(r.numero)) {
      TAffichageOccupation& o = Creer(r);
      if (r.groupeDeSalles) ValeursGroupe(o);
    }
  if (!reglages_.semaines.EstVide())
    for (auto& [numero, o] : table_) {
      // Steps the wait screen once per selected week of the row. A stop here leaves the earlier
      // rows converted and the later ones in minutes.
      for (size_t i = 0, n = SemainesSelectionnees().size(); i < n; ++i)
        if (port_.Avancer && port_.Avancer()) return TypeIssueCalcul::Interrompu;
      CalculerTotal(o);
    }
  CalculerTotauxSemaines();
  return TypeIssueCalcul::Complet;
}

// ---- Texts -------------------------------------------------------------------------------------------

std::string TTableOccupation::TexteTemps(int64_t minutes, int64_t placesDisponibles) const {
  std::string texte = TexteHeuresMinutes(minutes);
  // At 2 places per hour, 35 places are 35 * 60 / 2 = 1050 minutes. Testing placesParHeure_ keeps
  // the division from a zero divisor.
  if (!reglages_.dureeBrute && placesParHeure_)
    texte += " / " + TexteHeuresMinutes(placesDisponibles * 60 / placesParHeure_);
  return texte;
}

std::optional<TTableOccupation::TypeCellule> TTableOccupation::CelluleCommune(bool connue, int semaine) const {
  TypeCellule c;
  if (!connue) {
    c.texte = "?";
    return c;
  }
  if (SemaineFerieeExclue(semaine)) {
    c.texte = "F";
    c.ferie = true;
    return c;
  }
  return std::nullopt;
}

TTableOccupation::TypeCellule TTableOccupation::CelluleSemaine(uint32_t ressource, int semaine) const {
  const TAffichageOccupation* o = Occupation(ressource);
  // Past this test o is not null and the week is a valid index into valeurs.
  if (auto commune = CelluleCommune(o && semaine >= PremiereSemaineAnnee && semaine <= DerniereSemaineAnnee, semaine))
    return *commune;
  TypeCellule c;
  if (!reglages_.totale && IndisponibleToute(ressource, semaine)) {
    c.texte = "I";
    c.indisponible = true;
    return c;
  }
  const int64_t v = o->valeurs[size_t(semaine)];
  if (GroupeEnSalles(Ressource(ressource))) {
    c.texte = Format("%2lld", v);
  } else if (reglages_.enTaux) {
    c.texte = TexteTaux(v);
    c.surOccupee = v > 100;
  } else {
    const int64_t disponibles = PlacesDisponibles(ressource, semaine);
    c.texte = TexteTemps(v, disponibles);
    // Multiplying both sides avoids the rounding of a division: at 2 places per hour and 35
    // places, 1050 minutes give 2100 > 2100, not over, and 1051 give 2102, over.
    c.surOccupee = v * int64_t(placesParHeure_) > disponibles * 60;
  }
  return c;
}

TTableOccupation::TypeCellule TTableOccupation::CelluleTotal(uint32_t ressource) const {
  TypeCellule c;
  const TAffichageOccupation* o = Occupation(ressource);
  if (!o) {
    c.texte = "?";
    return c;
  }
  const TypeRessourceOccupation* r = Ressource(ressource);
  if (GroupeEnSalles(r)) {
    // A group without rooms has no meaningful capacity to show.
    c.texte = r->nombreSalles ? Format("%2lld", o->total) + "/" + Format("%2lld", r->nombreSalles) : "?";
  } else if (reglages_.enTaux) {
    c.texte = TexteTaux(o->total);
  } else {
    int64_t disponibles = 0;
    for (int s : SemainesSelectionnees()) disponibles += PlacesDisponibles(ressource, s);
    c.texte = TexteTemps(o->total, disponibles);
  }
  return c;
}

TTableOccupation::TypeCellule TTableOccupation::TotalSemaine(int semaine) const {
  if (auto commune = CelluleCommune(placesParHeure_ && reglages_.semaines.Contient(semaine), semaine)) return *commune;
  return TexteTotalSemaine(sommes_[size_t(semaine)], comptes_[size_t(semaine)]);
}

TTableOccupation::TypeCellule TTableOccupation::TotalSemaine(int semaine,
                                                             const std::vector<uint32_t>& ressources) const {
  if (auto commune = CelluleCommune(placesParHeure_ && reglages_.semaines.Contient(semaine), semaine)) return *commune;
  // Recounted by the same rules as the stored sums; numbers without a row in the table are
  // skipped.
  int64_t somme = 0, compte = 0;
  if (!SemaineFerieeExclue(semaine))
    for (uint32_t n : ressources)
      if (const TypeRessourceOccupation* r = Ressource(n)) CompterSemaine(*r, semaine, somme, compte);
  return TexteTotalSemaine(somme, compte);
}

TTableOccupation::TypeCellule TTableOccupation::TexteTotalSemaine(int64_t somme, int64_t compte) const {
  TypeCellule c;
  // Nothing counted gives a dash and spares the division by zero. Otherwise rates of 80 and 50
  // over two resources read 130 / 2 = 65 %.
  if (compte == 0)
    c.texte = "-";
  else if (reglages_.enTaux)
    c.texte = TexteTaux(ArrondiPair(somme, compte));
  else
    c.texte = TexteTemps(somme, compte);
  return c;
}

std::vector<uint32_t> TTableOccupation::RessourcesSurOccupees() const {
  std::vector<uint32_t> resultat;
  for (const TypeRessourceOccupation& r : ressources_) {
    if (!Occupation(r.numero) || GroupeEnSalles(&r)) continue;
    // Asks the cell itself, so this list agrees with the cells marked surOccupee. One such week is
    // enough.
    for (int s : SemainesSelectionnees())
      if (CelluleSemaine(r.numero, s).surOccupee) {
        resultat.push_back(r.numero);
        break;
      }
  }
  return resultat;
}

std::vector<uint32_t> TTableOccupation::CoursDeCellule(uint32_t ressource, int semaine) const {
  const TAffichageOccupation* o = Occupation(ressource);
  if (!o) return {};
  if (semaine != 0) {
    const TypeCellule c = CelluleSemaine(ressource, semaine);
    // A cell shown as a holiday or as unavailable lists no courses, even if some were counted in
    // that week.
    if (c.ferie || c.indisponible) return {};
  }
  std::vector<uint32_t> cours;
  for (size_t i = 0; i < o->cours.size(); ++i)
    if (semaine == 0 ? (o->semainesCours[i] & reglages_.semaines.Semaines()) : (o->semainesCours[i] >> semaine & 1u))
      cours.push_back(o->cours[i]);
  // unique only removes neighbours, so the sort must come first; it also gives the courses in
  // ascending number.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

}  // namespace vt
