// The lines of 3,000 courses detailed by session (2 teachers, 3 groups and a
// room each over 30 weeks, one group absent for 5 of them), against walking
// the same courses' teachers, groups and rooms week by week in the same run.
// Aim: within three times the walk. The texts of a line are made when it is
// drawn: their cost over all lines is shown apart, as a print pays it.
//
// Run it in a build of RelWithDebInfo or Release:
//   build/printing/screens/kinds/rules/bench_printing_screens_kinds_rules

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "printing/screens/kinds/rules/LignesCoursListe.h"

int main() {
  using namespace vt;
  using namespace vt::impcours;
  using Horloge = std::chrono::steady_clock;
  std::vector<CoursLu> cours(3000);
  const auto semaines = TypeDomaineHebdomadaire::Plage(5, 34);
  for (size_t i = 0; i < cours.size(); ++i) {
    CoursLu& c = cours[i];
    c.domaine = semaines;
    c.etat = Etat::Pose;
    auto ressource = [&](uint32_t id, TypeDomaineHebdomadaire s) {
      return RessourceCours{id, "R" + std::to_string(id), 0, s};
    };
    c.profs = {ressource(1, semaines), ressource(2, semaines)};
    auto absent = semaines;
    for (int w = 10; w < 15; ++w) absent.Exclure(w);
    c.classes = {ressource(3, semaines), ressource(4, absent), ressource(5, semaines)};
    c.salles = {ressource(uint32_t(6 + i % 40), semaines)};
    c.valeurs.textes[TxMatiere] = "Matière";
  }
  OptionsLignes o;
  o.parSeance = true;
  o.lignesParPage = 45;
  o.textePeriode = [](const CoursLu&, const TypeDomaineHebdomadaire&) { return std::string("du 1 au 2"); };
  o.texteSemaine = [](const CoursLu&, int) { return std::string("semaine"); };
  o.texteJourDansSemaine = [](const CoursLu&, int w) { return "le " + std::to_string(w); };

  // The rows take the courses the reader gave: each run gets its own copy,
  // made before the clock starts.
  double lignes = 1e30, parcours = 1e30, dessin = 1e30;
  size_t n = 0, presences = 0, caracteres = 0;
  for (int essai = 0; essai < 5; ++essai) {
    auto copie = cours;
    auto t0 = Horloge::now();
    const LignesCours faites = ConstruireLignes(std::move(copie), o);
    n += faites.size();
    auto t1 = Horloge::now();
    for (const auto& c : cours)
      for (int w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
        if (!c.domaine.Contient(w)) continue;
        for (const auto* liste : {&c.profs, &c.classes, &c.salles})
          for (const auto& r : *liste) presences += r.semaines.Contient(w) ? r.texte.size() : 0;
      }
    auto t2 = Horloge::now();
    // What a print adds: every line's texts and looks, made as it is drawn.
    for (size_t k = 0; k < faites.size(); ++k) caracteres += faites.Ligne(k).textes[TxPeriode].size();
    auto t3 = Horloge::now();
    lignes = std::min(lignes, std::chrono::duration<double, std::milli>(t1 - t0).count());
    parcours = std::min(parcours, std::chrono::duration<double, std::milli>(t2 - t1).count());
    dessin = std::min(dessin, std::chrono::duration<double, std::milli>(t3 - t2).count());
  }
  std::printf("lines of 3,000 courses by session: %.2f ms (%zu lines a run)\n", lignes, n / 5);
  std::printf("walk of their teachers, groups and rooms: %.2f ms (%zu)\n", parcours, presences);
  std::printf("ratio: %.2f (aim: at most 3)\n", lignes / parcours);
  std::printf("every line's texts made, as a print draws them: %.2f ms (%zu)\n", dessin, caracteres);
  return 0;
}
