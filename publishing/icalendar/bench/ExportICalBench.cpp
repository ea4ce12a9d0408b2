// The calendars of 400 teachers over 3,000 placed courses (each over 30 to
// 40 weeks) walked from the base and written, against libical making and
// serialising the same events from plain values alone, in the same run.
// Good: within 2x.
//
// Run it in a build of RelWithDebInfo or Release:
//   build/publishing/icalendar/bench_publishing_icalendar

#include <libical/ical.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/parametres/EnregistrementParametres.h"
#include "base/product/RegistresProduit.h"
#include "domain/InstallationCrochets.h"
#include "domain/relations/SupRelationCours.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/EnregistrementTables.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/ressources/EnregistrementRessources.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "domain/cours/Cours.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"
#include "publishing/icalendar/ExportICal.h"

using namespace vt;
using G = TypeGenreRessource;

int main() {
  InitialiserGrille();
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerParametresBaseProduit();
  EnregistrerTableJoursFeries();
  EnregistrerClasseTable("COURS", TNetCours::ReferenceClasse(), &XiCours);
  EnregistrerClasseTable("RELATIONPARENTECOURS", TNetRelationParenteCours::ReferenceClasse(), &XiRelationParenteCours);
  EnregistrerTableRelationsCours();
  InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
  TJoursOuvres ouvres{JoursLundiASamedi};
  {
    banc::TBaseCoursDeBanc banc("ICal.vlt");
    TTempsVT::InstallerContexte(&ouvres, EncoderDate(2026, 9, 7), EncoderDate(2027, 7, 4), 0);
    CalculerGrille();
    if (TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(banc.base.get())) libelles->Initialiser();
    const auto [profs, classes, salles, matieres] = banc::PeuplerBaseDeBanc(banc, 3000);

    // The events as the export writes them, read back once into plain
    // values: the baseline has libical make and serialise the same events.
    std::vector<std::string> textes;
    size_t octets = 0;
    const double export_ = banc::Mediane(5, [&] {
      TExportICAL e(TypeOptionsExportICal{banc.dossier, false, false, false, false});
      textes.clear();
      for (uint32_t p : profs) textes.push_back(e.Calendrier(p, {p}));
    });
    struct Evenement {
      std::string uid, debut, fin, resume, lieu, description;
    };
    std::vector<std::vector<Evenement>> calendriers;
    size_t evenements = 0;
    for (const std::string& t : textes) {
      icalcomponent* c = icalparser_parse_string(t.c_str());
      auto& liste = calendriers.emplace_back();
      for (icalcomponent* v = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT); v;
           v = icalcomponent_get_next_component(c, ICAL_VEVENT_COMPONENT)) {
        auto texte = [](const char* x) { return std::string(x ? x : ""); };
        liste.push_back({texte(icalcomponent_get_uid(v)), icaltime_as_ical_string(icalcomponent_get_dtstart(v)),
                         icaltime_as_ical_string(icalcomponent_get_dtend(v)), texte(icalcomponent_get_summary(v)),
                         texte(icalcomponent_get_location(v)), texte(icalcomponent_get_description(v))});
      }
      evenements += liste.size();
      icalcomponent_free(c);
    }
    const double libical = banc::Mediane(5, [&] {
      for (const auto& liste : calendriers) {
        icalcomponent* cal = icalcomponent_new_vcalendar();
        for (const Evenement& e : liste) {
          icalcomponent* v = icalcomponent_new_vevent();
          icalcomponent_add_property(v, icalproperty_new_uid(e.uid.c_str()));
          icalcomponent_add_property(v, icalproperty_new_dtstart(icaltime_from_string(e.debut.c_str())));
          icalcomponent_add_property(v, icalproperty_new_dtend(icaltime_from_string(e.fin.c_str())));
          if (!e.resume.empty()) icalcomponent_add_property(v, icalproperty_new_summary(e.resume.c_str()));
          if (!e.lieu.empty()) icalcomponent_add_property(v, icalproperty_new_location(e.lieu.c_str()));
          if (!e.description.empty())
            icalcomponent_add_property(v, icalproperty_new_description(e.description.c_str()));
          icalcomponent_add_component(cal, v);
        }
        char* t = icalcomponent_as_ical_string_r(cal);
        octets += std::string_view(t).size();
        icalmemory_free_buffer(t);
        icalcomponent_free(cal);
      }
    });
    std::printf("%zu events in 400 calendars\n", evenements);
    std::printf("libical making and serialising them alone: %.1f ms\nexport walked and written: %.1f ms\n", libical,
                export_);
    std::printf("ratio: %.2f (good within 2)  (%zu bytes)\n", export_ / libical, octets);
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  }
  return 0;
}
