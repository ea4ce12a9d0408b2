// Site production over 400 grid files and 1,200 images against reading and
// parsing the same 400 grid files alone; calendars of 400 teachers over
// 3,000 course events composed and written against libical serialising the
// same events alone. Each against its baseline timed in turn, round after
// round, in the same run. Run by hand (VT_COPIE_BANC=folder
// keeps a copy of the site produced).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <libical/ical.h>

#include "data/commun/bench/MedianeDeBanc.h"
#include "publishing/rules/CalendrierICal.h"
#include "publishing/rules/EvenementsICal.h"
#include "publishing/rules/FichierGrille.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/rules/ProducteurSite.h"

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

static double Secondes(Horloge::time_point a, Horloge::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

// The folder is the first argument when given (/tmp otherwise): on a disk
// shared with other work, the site's durable writes (each file flushed, then
// renamed) wait on the disk far longer than the production computes, and a
// memory-backed folder (/dev/shm) shows the work alone.
int main(int argc, char** argv) {
  using namespace vt;
  std::string modele = std::string(argc > 1 ? argv[1] : "/tmp") + "/vt_bench_site_XXXXXX";
  const fs::path racine = mkdtemp(modele.data());
  const fs::path ens = racine / "enseignants";
  fs::create_directories(ens);
  for (uint32_t r = 1; r <= 400; ++r) {
    TypeFichierGrille g;
    g.joursOuvres = {1, 2, 3, 4, 5};
    g.placesParJour = 20;
    g.placesParHeure = 2;
    g.grille->DefinirValeur("GestionRenvois", ValeurPropDepuisInteger(2));
    for (uint64_t p = 0; p < 3; ++p) {
      const std::string image = NomFichierWeb(TypeGenreRessource::Professeur, r, 'S', 0xFull << (4 * p));
      std::ofstream(ens / (image + ".png"), std::ios::binary) << "png";
      g.images.push_back({image, {{"Salles", "Arial", 8, {"Cours en salle B12", "Cours à distance"}}}});
    }
    std::ofstream(ens / (NomFichierWeb(TypeGenreRessource::Professeur, r, 'S', 0xFFF) + ".xml"), std::ios::binary)
        << EcrireFichierGrille(g);
  }
  TypeSourceSite source;
  source.libelle = [](TypeGenreRessource, uint32_t r) -> std::optional<std::string> {
    return "Enseignant " + std::to_string(r);
  };
  source.semainesModifiees = [](uint32_t) { return TypeDomaineHebdomadaire::Plage(3, 3); };
  source.libelleSemaines = [](const TypeDomaineHebdomadaire&) { return std::string("du 7 au 11 septembre 2026"); };

  // The machine is shared: the parse alone and the site are timed in turn,
  // nine rounds, and the ratio is the median of each round's own.
  size_t total = 0;
  auto lecture = [&] {
    total = 0;
    for (const auto& e : fs::directory_iterator(ens)) {
      if (e.path().extension() != ".xml") continue;
      std::ifstream f(e.path(), std::ios::binary);
      const std::string octets{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
      TypeFichierGrille g;
      if (LireFichierGrille(octets, g)) total += g.images.size();
    }
  };
  if (std::getenv("VT_DETAIL")) {
    const auto a = Horloge::now();
    const auto images = LireIndex(racine.string(), source, false);
    const auto b = Horloge::now();
    const auto grilles = LireIndex(racine.string(), source, true);
    const auto c = Horloge::now();
    std::printf("image index %.3f s (%zu), grid index %.3f s (%zu)\n", Secondes(a, b), images.size(), Secondes(b, c),
                grilles.size());
  }
  const TypeTextesSite textes = TextesSiteTraduits("7.0.0.1", "2026", "16/12/2026");
  const banc::TContreBase site = banc::ContreBase(9, lecture, [&] {
    GenererSite((racine / "index.htm").string(), TypeGenreRessource::Professeur, textes, source);
  });
  // A copy of the site produced, to compare the bytes across changes.
  if (const char* copie = std::getenv("VT_COPIE_BANC")) fs::copy(racine, copie, fs::copy_options::recursive);
  fs::remove_all(racine);
  std::printf("grid files parsed alone: %.3f s (%zu images)\nsite produced:           %.3f s\nratio:                   %.2f (good within 2)\n",
              site.Base / 1000, total, site.Mesure / 1000, site.Rapport);

  // 400 teachers, 3,000 course occurrences spread over them.
  std::vector<std::vector<TypeOccurrenceICal>> parEnseignant(400);
  for (uint32_t c = 0; c < 3000; ++c) {
    TypeOccurrenceICal o;
    o.cours = c;
    o.semaine = int32_t(c % 30 + 1);
    o.jour = "20260105";
    o.libelleDebut = "08h00";
    o.libelleFin = "09h45";
    o.enseignants = {"DUPONT Jean"};
    o.classes = {"BTS1", "BTS2"};
    o.salles = {"B12"};
    o.matiere = "Mathématiques";
    parEnseignant[c % 400].push_back(o);
  }
  std::vector<std::vector<TypeEvenementICal>> evenements(400);
  for (size_t i = 0; i < 400; ++i)
    for (const auto& o : parEnseignant[i])
      evenements[i].push_back(EvenementCours(o, TypeGenreRessource::Professeur, "20261216T101500Z", nullptr));
  size_t octets = 0;
  auto libical = [&] {
    for (size_t i = 0; i < 400; ++i) {
      icalcomponent* cal = icalcomponent_new_vcalendar();
      for (const auto& e : evenements[i]) {
        icalcomponent* v = icalcomponent_new_vevent();
        icalcomponent_add_property(v, icalproperty_new_uid(e.uid.c_str()));
        icalcomponent_add_property(v, icalproperty_new_dtstart(icaltime_from_string(e.debut.c_str())));
        icalcomponent_add_property(v, icalproperty_new_dtend(icaltime_from_string(e.fin.c_str())));
        icalcomponent_add_property(v, icalproperty_new_summary(e.resume.c_str()));
        icalcomponent_add_property(v, icalproperty_new_location(e.lieu.c_str()));
        icalcomponent_add_property(v, icalproperty_new_description(e.description.c_str()));
        icalcomponent_add_component(cal, v);
      }
      char* t = icalcomponent_as_ical_string_r(cal);
      octets += std::strlen(t);
      icalmemory_free_buffer(t);
      icalcomponent_free(cal);
    }
  };
  auto calendriers = [&] {
    TNomsFichiersICal noms;
    for (size_t i = 0; i < 400; ++i) {
      TypeCalendrierICal cal;
      cal.produit = "Quarlo - VT2026";
      cal.nom = "VT - Enseignant " + std::to_string(i);
      cal.description = "Emploi du temps";
      for (const auto& o : parEnseignant[i])
        cal.evenements.push_back(EvenementCours(o, TypeGenreRessource::Professeur, "20261216T101500Z", nullptr));
      octets += EcrireCalendrier(cal).size() + noms.Nom(cal.nom, std::nullopt).size();
    }
  };
  const banc::TContreBase ical = banc::ContreBase(9, libical, calendriers);
  std::printf("libical alone:           %.3f s\ncalendars written:       %.3f s\nratio:                   %.2f (good within 2)\n(%zu bytes)\n",
              ical.Base / 1000, ical.Mesure / 1000, ical.Rapport, octets);
  return 0;
}
