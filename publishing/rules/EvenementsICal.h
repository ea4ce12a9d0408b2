#pragma once
// The events of a resource's calendar as the export composes them from one
// course occurrence or one holiday: summary, location and description
// chosen by the kind of the resource whose calendar it is, the times from
// the base's hour labels, the identifiers that tell occurrences apart.
// The walk over the base gives these plain values; nothing here reads a
// table.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"
#include "publishing/rules/CalendrierICal.h"

namespace vt {

VT_TEXTE(SupExportICALCours, "Cours")
VT_TEXTE(SupExportICALFerie, "Férié")
VT_TEXTE(SupExportICALVacances, "Vacances")
inline const TChaineRessource ICal_SupConstRegroupement1{"SupConstRegroupement1", "Regroupement"};
inline const TChaineRessource ICal_SupConstRegroupements1{"SupConstRegroupements1", "Regroupements"};
inline const TChaineRessource ICal_SupConstDiplome2{"SupConstDiplome2", "Diplôme"};
inline const TChaineRessource ICal_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource ICal_SupConstParties{"SupConstParties", "Parties"};
inline const TChaineRessource ICal_SupConstOption1{"SupConstOption1", "Option"};
inline const TChaineRessource ICal_SupConstOptions1{"SupConstOptions1", "Options"};
inline const TChaineRessource ICal_SupConstEnseignant1{"SupConstEnseignant1", "Enseignant"};
inline const TChaineRessource ICal_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};

// One course in one week, as seen from the calendar's resource.
struct TypeOccurrenceICal {
  uint32_t cours = 0;
  int32_t semaine = 0;
  std::string jour;                      // "yyyymmdd"
  std::string libelleDebut, libelleFin;  // the hour labels, such as "08h30"
  std::string modification;              // the course's last change, UTC stamp
  // The course's resources for the weeks concerned, each in name order.
  std::vector<std::string> enseignants, groupes, classes, tds, options, salles, sites;
  bool plusieursSites = false;  // the base has more than one site
  std::string matiere, typologie;
};

// Converts a local time "yyyymmddThhnnss" to its UTC stamp; raises when the
// time does not exist or is ambiguous in the zone.
using TConvertisseurUTC = std::function<std::string(std::string_view local)>;

// "08h30" gives "083000": every "h" removed, trimmed, then "00".
std::string HeureDuLibelle(std::string_view libelle);

// The course event of an occurrence for a calendar of resource kind `genre`;
// times converted when a converter is given.
TypeEvenementICal EvenementCours(const TypeOccurrenceICal& o, TypeGenreRessource genre, std::string_view horodatage,
                                 const TConvertisseurUTC* versUTC);
// A holiday or holiday period: all-day, up to the day after its last day.
TypeEvenementICal EvenementFerie(uint32_t numero, std::string_view premierJour, std::string_view lendemainDernier,
                                 bool plusieursJours, std::string_view horodatage);

// Each (course, week, resource) once per export.
class TEvenementsEcrits {
 public:
  // False when it was written already; else remembers it.
  bool Ajouter(uint32_t cours, int32_t semaine, uint32_t ressource) {
    return ecrits_.insert({cours, uint32_t(semaine), ressource}).second;
  }

 private:
  std::set<std::tuple<uint32_t, uint32_t, uint32_t>> ecrits_;
};

// The file name of a resource's calendar: the name, "_" and the date when
// asked, without the characters no file system takes; a name already given
// in this export gets " (2)", " (3)" ... so that homonyms do not overwrite
// each other.
class TNomsFichiersICal {
 public:
  std::string Nom(std::string_view ressource, std::optional<std::string_view> date);

 private:
  std::set<std::string> donnes_;
};

}  // namespace vt
