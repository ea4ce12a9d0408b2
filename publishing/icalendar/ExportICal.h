#pragma once
// The timetable of chosen resources or students written as iCalendar files,
// one per resource (its own courses and those of the resources its
// timetable gathers) or per student (its classes, TD and options with
// courses), into a folder: one event per placed course and week, and every
// holiday as an all-day event. The events are composed by the rules
// (EvenementsICal.h); here the base is walked for them.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauIndices.h"
#include "publishing/rules/EvenementsICal.h"

namespace vt {

VT_TEXTE(SupExportICALAttente, "Export des emplois du temps au format iCalendar...")
VT_TEXTE(ExportICAL_RS_EcritureImpossible_SS, "Le fichier \"%s\" n'a pas pu être écrit : %s")

struct TypeOptionsExportICal {
  std::string repertoire;
  bool enUTC = false;        // times converted to UTC in the machine's zone
  bool parEtudiant = false;  // the items are students, else display positions of resources
  bool ouvrirDossier = false;
  bool avecDate = false;     // today's date in the file names
};

class TExportICAL {
 public:
  // Without a converter, UTC is asked of the machine's zone.
  explicit TExportICAL(TypeOptionsExportICal options, TConvertisseurUTC versUTC = {});

  // The files of the items (students, or the resources' display positions,
  // index 7 of the resource relations). False when the folder neither
  // exists nor can be made; a time the zone skips, or a file that cannot be
  // written (EFCreateError, with the file and the system's reason), raises
  // out of it, the files written so far kept.
  bool Exporter(const TTableauIndices& elements);

  // The calendar text of resource or student `qui` over the resources of its
  // timetable.
  std::string Calendrier(uint32_t qui, const std::vector<uint32_t>& ressources);
  std::string NomRessource(uint32_t qui, std::string_view separateur) const;
  const std::vector<std::string>& FichiersEcrits() const noexcept { return fichiers_; }

  TypeDomaineHebdomadaire Semaines = DomainePlein;

 private:
  void EvenementsCours(uint32_t qui, uint32_t ressource, int32_t semaine, TypeCalendrierICal& calendrier);
  void EcrireFichier(uint32_t qui, const std::vector<uint32_t>& ressources);
  void EcrireFichiers(const TTableauIndices& elements);

  TypeOptionsExportICal options_;
  TConvertisseurUTC versUTC_;
  // What a course gives every event of it, read once per export: its record,
  // its last change as a UTC stamp, its resources with their weeks, kinds
  // and texts in name order, and its typology.
  struct TRessourceLue {
    TypeGenreRessource genre;
    uint64_t semaines;
    std::string texte;
    uint32_t site;
  };
  struct TCoursLu {
    bool lu = false;
    uint32_t place = 0, duree = 0, site = 0;
    std::string modification, typologie;
    std::vector<TRessourceLue> ressources;
  };
  const TCoursLu& Lire(uint32_t cours);

  TEvenementsEcrits ecrits_;
  std::unordered_map<uint32_t, TCoursLu> cours_;
  std::unordered_map<uint32_t, std::string> matieres_;
  TNomsFichiersICal noms_;
  std::string horodatage_;
  std::vector<std::string> fichiers_;
};

}  // namespace vt
