// The calendars of 400 teachers over 3,000 placed courses (each over 30 to
// 40 weeks) walked from the base and written, against libical making and
// serialising the same events from plain values alone, the two timed in
// turn in the same run. Good: within 2x.
//
// Run it in a build of RelWithDebInfo or Release:
//   build/publishing/icalendar/bench_publishing_icalendar

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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
  banc::EnregistrerTablesDesGrillesDeBanc();
  EnregistrerParametresBaseProduit();
  EnregistrerTableJoursFeries();
  {
    banc::TBaseGrillesDeBanc banc("ICal.vlt");
    if (TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(banc.base.get())) libelles->Initialiser();
    const auto [profs, classes, salles, matieres] = banc::PeuplerBaseDeBanc(banc, 3000);

    // The events as the export writes them, read back once into plain
    // values: the baseline has libical make and serialise the same events,
    // every property and parameter the file holds (the stamp, the last
    // change, the category, the texts' language, the holidays' dates).
    std::vector<std::string> textes;
    auto exporter = [&] {
      TExportICAL e(TypeOptionsExportICal{banc.dossier, false, false, false, false});
      textes.clear();
      for (uint32_t p : profs) textes.push_back(e.Calendrier(p, {p}));
    };
    exporter();
    struct Evenement {
      std::string uid, resume, lieu, description, categorie, langue;
      icaltimetype debut{}, fin{}, horodatage{}, modification{};
      bool journee = false, avecModification = false;
    };
    std::vector<std::vector<Evenement>> calendriers;
    size_t evenements = 0;
    for (const std::string& t : textes) {
      icalcomponent* c = icalparser_parse_string(t.c_str());
      auto& liste = calendriers.emplace_back();
      for (icalcomponent* v = icalcomponent_get_first_component(c, ICAL_VEVENT_COMPONENT); v;
           v = icalcomponent_get_next_component(c, ICAL_VEVENT_COMPONENT)) {
        auto texte = [](const char* x) { return std::string(x ? x : ""); };
        Evenement e;
        e.uid = texte(icalcomponent_get_uid(v));
        e.resume = texte(icalcomponent_get_summary(v));
        e.lieu = texte(icalcomponent_get_location(v));
        e.description = texte(icalcomponent_get_description(v));
        e.debut = icalcomponent_get_dtstart(v);
        e.fin = icalcomponent_get_dtend(v);
        e.journee = e.debut.is_date != 0;
        e.horodatage = icalcomponent_get_dtstamp(v);
        if (icalproperty* p = icalcomponent_get_first_property(v, ICAL_CATEGORIES_PROPERTY))
          e.categorie = texte(icalproperty_get_categories(p));
        if (icalproperty* p = icalcomponent_get_first_property(v, ICAL_LASTMODIFIED_PROPERTY)) {
          e.modification = icalproperty_get_lastmodified(p);
          e.avecModification = true;
        }
        if (icalproperty* p = icalcomponent_get_first_property(v, ICAL_SUMMARY_PROPERTY))
          if (icalparameter* l = icalproperty_get_first_parameter(p, ICAL_LANGUAGE_PARAMETER))
            e.langue = texte(icalparameter_get_language(l));
        liste.push_back(std::move(e));
      }
      evenements += liste.size();
      icalcomponent_free(c);
    }
    size_t octets = 0;
    auto libical = [&] {
      octets = 0;
      for (const auto& liste : calendriers) {
        icalcomponent* cal = icalcomponent_new_vcalendar();
        for (const Evenement& e : liste) {
          icalcomponent* v = icalcomponent_new_vevent();
          auto texte = [&](icalproperty* p) {
            if (!e.langue.empty()) icalproperty_add_parameter(p, icalparameter_new_language(e.langue.c_str()));
            icalcomponent_add_property(v, p);
          };
          if (!e.categorie.empty()) icalcomponent_add_property(v, icalproperty_new_categories(e.categorie.c_str()));
          icalcomponent_add_property(v, icalproperty_new_dtstamp(e.horodatage));
          if (e.avecModification) icalcomponent_add_property(v, icalproperty_new_lastmodified(e.modification));
          icalcomponent_add_property(v, icalproperty_new_uid(e.uid.c_str()));
          icalproperty* debut = icalproperty_new_dtstart(e.debut);
          icalproperty* fin = icalproperty_new_dtend(e.fin);
          if (e.journee) {
            icalproperty_add_parameter(debut, icalparameter_new_value(ICAL_VALUE_DATE));
            icalproperty_add_parameter(fin, icalparameter_new_value(ICAL_VALUE_DATE));
          }
          icalcomponent_add_property(v, debut);
          icalcomponent_add_property(v, fin);
          if (!e.resume.empty()) texte(icalproperty_new_summary(e.resume.c_str()));
          if (!e.lieu.empty()) texte(icalproperty_new_location(e.lieu.c_str()));
          if (!e.description.empty()) texte(icalproperty_new_description(e.description.c_str()));
          icalcomponent_add_component(cal, v);
        }
        char* t = icalcomponent_as_ical_string_r(cal);
        octets += std::string_view(t).size();
        icalmemory_free_buffer(t);
        icalcomponent_free(cal);
      }
    };
    // The machine is shared: the two are timed in turn, round after round,
    // and the ratio is the median of each round's own.
    const banc::TContreBase r = banc::ContreBase(7, libical, exporter);
    size_t exportes = 0;
    for (const std::string& t : textes) exportes += t.size();
    // VT_COPIE_BANC=file keeps the calendars written, to compare the bytes
    // across changes.
    if (const char* copie = std::getenv("VT_COPIE_BANC")) {
      std::ofstream f(copie, std::ios::binary);
      for (const std::string& t : textes) f << t;
    }
    std::printf("%zu events in 400 calendars\n", evenements);
    std::printf("libical making and serialising them alone: %.1f ms\nexport walked and written: %.1f ms\n", r.Base,
                r.Mesure);
    std::printf("ratio: %.2f (good within 2)  (%zu bytes by libical alone, %zu written)\n", r.Rapport, octets,
                exportes);
  }
  return 0;
}
