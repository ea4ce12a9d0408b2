#pragma once
// Occupation of the resources of one kind (teachers, diplomas with their TD
// and options, rooms) week by week: the occupied minutes of every course at
// every resource, turned into rates or kept as times, the row totals, the
// weekly totals, the texts of the cells and the extraction of the
// over-occupied. No widgets: the display reads the table it leaves.
//
// What it reads of the base (resources, courses and their links, the places
// of a week, minutes of a course) comes through TypePortTauxOccupation, so
// that the arithmetic is checked on small fixtures.
//
// Minutes and places are 64-bit; rates are rounded to the nearest integer, a
// half going to the even one. A grid without places per hour computes
// nothing (every cell shows "?").

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/commun/GenresListes.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The per-user choices the computation follows.
struct TypeReglagesOccupation {
  bool enTaux = true;       // rates, else times
  bool dureeBrute = false;  // the occupied time alone
  bool totale = true;       // rates over every place, else over the available places
  bool joursFeries = false;  // public holidays count as ordinary days
  bool coursNonPlaces = true;
  bool coursExtraits = false;  // only the extracted courses count
  TypeDomaineHebdomadaire semaines;  // the selected weeks
};

// List genres and resource kinds of the three occupation displays.
// "PROFESSEURS", "CLASSES", "SALLES" give 3, 4, 7; any other code 0.
uint8_t GenreListeOccupationDeOnglet(const std::string& codeOnglet);
// 0 teachers, 2 diplomas, 5 rooms; 0xFF for another list genre.
uint8_t GenreRessourceOccupation(uint8_t genreListe);

// One resource of the display, in the order of its list.
struct TypeRessourceOccupation {
  uint32_t numero = 0;
  uint8_t genre = 0;  // 0 teacher, 2 diploma, 3 TD, 4 option, 5 room
  std::string libelle;
  bool groupeDeSalles = false;
  uint32_t nombreSalles = 0;       // of a room group
  uint32_t maxPlacesSemaine = 0;   // 0: none
  uint32_t maxPlacesJour = 0;      // 0: none
  // A TD group's or option's row is marked with its partition's colour.
  std::optional<uint32_t> couleurPartition;
  bool lienObligatoire = false;  // a room with a mandatory link, drawn apart
  // A component row (a TD group or option under its diploma, a room under
  // its room group) follows this main row; 0 for a main row.
  uint32_t principale = 0;
};
// A row shown under its main row, which opens and closes it.
inline bool EstComposante(const TypeRessourceOccupation& r) {
  return r.principale != 0 || r.genre == 3 || r.genre == 4;
}

// One course as the walk sees it, with its links to resources.
struct TypeLienOccupation {
  uint32_t ressource = 0;
  uint8_t genre = 0;
  TypeDomaineHebdomadaire semaines;  // the weeks of the link
};
struct TypeCoursOccupation {
  uint32_t numero = 0;
  bool pere = false;
  bool extrait = true;
  TypeDomaineHebdomadaire semaines;  // the course's weeks
  std::vector<TypeLienOccupation> liens;
};

// Places of one resource in one week: all of them (P), those that do not
// count (X) and those at which the resource is unavailable (U).
struct TypePlacesSemaine {
  int64_t toutes = 0;
  int64_t nonComptees = 0;
  int64_t indisponibles = 0;
};

struct TypePortTauxOccupation {
  std::function<std::vector<TypeRessourceOccupation>(uint8_t genreRessource)> Ressources;
  // The resources of the kind's list in its display order, components
  // included (empty: the rows keep the order of Ressources).
  std::function<std::vector<uint32_t>(uint8_t genreRessource)> OrdreListe;
  // Every course; the visitor answers false to stop the walk.
  std::function<void(const std::function<bool(const TypeCoursOccupation&)>&)> ParcourirCours;
  // Minutes of a course at a resource in one week, under the settings
  // (unplaced courses, holidays, uncounted places).
  std::function<int64_t(uint32_t cours, const TypeLienOccupation& lien, int semaine)> MinutesOccupees;
  // The greatest number of the group's rooms used at once in the week.
  std::function<int64_t(uint32_t groupe, int semaine)> OccupationMaximaleParPlace;
  std::function<TypePlacesSemaine(uint32_t ressource, int semaine)> Places;
  std::function<uint32_t()> PlacesParHeure;
  std::function<uint32_t()> NombreJoursOuvres;
  // The seven days of the week are public holidays.
  std::function<bool(int semaine)> SemaineFeriee;
  // Steps the wait screen; true when the user asked to stop.
  std::function<bool()> Avancer;
};

struct TAffichageOccupation {
  uint32_t ressource = 0;
  std::vector<uint32_t> cours;
  std::vector<uint64_t> semainesCours;  // per course: the weeks it counted in (bit n = week n)
  std::array<int64_t, 53> valeurs{};  // weeks 1..52: minutes, rates, or rooms at once
  int64_t total = 0;
};

enum class TypeIssueCalcul : uint8_t { Complet, Interrompu, SansPlacesParHeure, DejaEnCours };

// The table of one display and what its cells read.
class TTableOccupation {
 public:
  // Recomputes everything for a list genre (3, 4 or 7).
  TypeIssueCalcul Calculer(const TypePortTauxOccupation& port, const TypeReglagesOccupation& reglages,
                           uint8_t genreListe);
  void Vider();
  bool EnCours() const noexcept { return enCours_; }

  uint8_t GenreListe() const noexcept { return genreListe_; }
  const TypeReglagesOccupation& Reglages() const noexcept { return reglages_; }
  const std::vector<TypeRessourceOccupation>& Ressources() const noexcept { return ressources_; }
  // The rows in the list's display order read again (after the list was
  // sorted): main rows by their place, each with its components under it;
  // a row the order does not name keeps its turn after the others.
  void Ordonner();
  const TAffichageOccupation* Occupation(uint32_t ressource) const;
  const TypeRessourceOccupation* Ressource(uint32_t ressource) const;
  std::vector<int> SemainesSelectionnees() const;

  // A week left out everywhere: its seven days are holidays that do not count.
  bool SemaineFerieeExclue(int semaine) const;
  // In partial mode, the resource is unavailable at every place that counts.
  bool IndisponibleToute(uint32_t ressource, int semaine) const;
  // Available places of a week (total: P - X; partial: P - U - X within the
  // resource's maxima; never below 0).
  int64_t PlacesDisponibles(uint32_t ressource, int semaine) const;

  struct TypeCellule {
    std::string texte;
    bool surOccupee = false;
    bool ferie = false;        // "F"
    bool indisponible = false;  // "I": a block, no text
  };
  TypeCellule CelluleSemaine(uint32_t ressource, int semaine) const;
  TypeCellule CelluleTotal(uint32_t ressource) const;
  TypeCellule TotalSemaine(int semaine) const;
  // The weekly total over these resources only (a printout of some of them).
  TypeCellule TotalSemaine(int semaine, const std::vector<uint32_t>& ressources) const;

  // Resources with a counted week above 100 % or above their available time.
  std::vector<uint32_t> RessourcesSurOccupees() const;
  // The courses behind a cell: of one week (0 for the whole selection).
  std::vector<uint32_t> CoursDeCellule(uint32_t ressource, int semaine) const;

 private:
  TAffichageOccupation& Creer(const TypeRessourceOccupation& r);
  void ValeursGroupe(TAffichageOccupation& o);
  void CalculerTotal(TAffichageOccupation& o);
  void CalculerTotauxSemaines();
  // Adds what a resource counts in a week to the week's sum and count.
  void CompterSemaine(const TypeRessourceOccupation& r, int semaine, int64_t& somme, int64_t& compte) const;
  TypeCellule TexteTotalSemaine(int64_t somme, int64_t compte) const;
  bool GroupeEnSalles(const TypeRessourceOccupation* r) const;
  std::string TexteTemps(int64_t minutes, int64_t placesDisponibles) const;
  // "?" when nothing is known, "F" for a holiday week left out; nothing otherwise.
  std::optional<TypeCellule> CelluleCommune(bool connue, int semaine) const;

  TypePortTauxOccupation port_;
  TypeReglagesOccupation reglages_;
  uint8_t genreListe_ = 0;
  uint32_t placesParHeure_ = 0;
  std::vector<TypeRessourceOccupation> ressources_;
  std::map<uint32_t, size_t> rangs_;
  std::map<uint32_t, TAffichageOccupation> table_;
  std::array<int64_t, 53> sommes_{}, comptes_{};
  bool enCours_ = false;
};


}  // namespace vt
