// Cost of the cumulated course list's rows against the courses-of-a-resource
// display's own computation of the same lines: 400 teachers over 3,000
// courses (one a week over 30 weeks, each with a diploma and a room), at the
// deepest level (the occurrences). The display computes the lines of all
// the teachers at once; the print computes them teacher by teacher (one
// resource per page), gives each line its texts and builds its rows, 50 to
// a page. The display is timed three ways: its lines of all the teachers at
// once (as it computes them), teacher by teacher (as the print asks them),
// and at once with the texts it writes in its cells. Each side is warmed
// once, then run five times; the medians are compared.
//
// Run it in a build of RelWithDebInfo or Release:
//   build/printing/screens/courses-of-resource/bench_printing_screens_coursderessource

#include <cstdio>
#include <string>
#include <vector>

#include "data/commun/bench/MedianeDeBanc.h"
#include "printing/screens/courses-of-resource/rules/LignesCumul.h"
#include "screens/courses/ressource/rules/LignesCoursRessource.h"

namespace vt {
namespace {

constexpr uint32_t kEnseignants = 400, kCours = 3000, kSemaines = 30;
constexpr int kTours = 5;

std::vector<TEntreeCoursRessource> Base() {
  std::vector<TEntreeCoursRessource> entrees(kEnseignants);
  for (uint32_t p = 0; p < kEnseignants; ++p) entrees[p].ressource = 1 + p;
  for (uint32_t c = 0; c < kCours; ++c) {
    TCoursSource s;
    s.cours = 10000 + c;
    s.place = true;
    s.etat = 2;
    s.semainesCours = s.semainesRelation = ((1ull << kSemaines) - 1) << 1;
    s.jour = int32_t(c % 5);
    s.place_ = 20 * uint32_t(s.jour) + c % 8;
    s.dureeSecondes = 5400;
    s.matiere = 500 + c % 12;
    s.regroupement = 600 + c % 3;
    s.autres = {800 + c % 20};
    s.salles = {900 + c % 30};
    const uint32_t p = c % kEnseignants;
    s.principale = 1 + p;
    entrees[p].cours.push_back(std::move(s));
  }
  return entrees;
}

TParametresCoursRessource Parametres() {
  TParametresCoursRessource p;
  p.cumul = true;
  p.niveauDeploiement = 5;
  p.semainesOuvrees = ((1ull << 52) - 1) << 1;
  p.debut = JourPeriode(1, 0);
  p.fin = JourPeriode(52, 4);
  return p;
}

std::string Nom(uint32_t n) { return "R" + std::to_string(n); }

// The line's texts as the print gives them to its rows.
coursressource::TLigneCumulSource Source(const TLigneCoursRessource& l) {
  coursressource::TLigneCumulSource s;
  s.Niveau = l.niveau;
  s.Ressource = l.principale;
  s.Etat = l.etat;
  s.AvecCours = l.cours != 0;
  s.Placee = l.placee;
  s.LibelleRessources = Nom(l.principale);
  s.LibelleFamille = Nom(l.regroupement);
  s.LibelleMatiere = Nom(l.matiere);
  for (uint32_t a : l.autres) s.LibelleLiees += Nom(a);
  for (uint32_t a : l.salles) s.LibelleSalles += Nom(a);
  s.TexteDuree = TexteDureeSecondes(l.duree);
  s.TexteTotal = TexteDureeSecondes(l.dureePonderee);
  if (l.niveau == 4) s.TexteDate = "lun. " + std::to_string(l.date) + " 8h00";
  return s;
}

}  // namespace
}  // namespace vt

int main() {
  using namespace vt;
  const std::vector<TEntreeCoursRessource> base = Base();
  const TParametresCoursRessource parametres = Parametres();
  size_t lignesAffichage = 0;
  int32_t lignesImpression = 0;

  auto affichage = [&] { lignesAffichage = ConstruireLignesCoursRessource(base, parametres).size(); };
  coursressource::TOptionsCumul options;
  options.TriListe = 1;
  options.NiveauCumul = 4;
  coursressource::TSourceCumul source;
  source.Lignes = [&](const std::vector<uint32_t>& ressources) {
    std::vector<TEntreeCoursRessource> entrees;
    for (uint32_t r : ressources) entrees.push_back(base[r - 1]);
    std::vector<coursressource::TLigneCumulSource> sources;
    for (const TLigneCoursRessource& l : ConstruireLignesCoursRessource(entrees, parametres)) sources.push_back(Source(l));
    return sources;
  };
  std::vector<uint32_t> enseignants;
  for (uint32_t p = 1; p <= kEnseignants; ++p) enseignants.push_back(p);
  auto impression = [&] {
    coursressource::TConstructeurCumul c(options, coursressource::kEnseignants, source);
    c.Initialiser();
    c.Construire(coursressource::kPasseImpression, enseignants, 50);
    lignesImpression = c.NombreLignes();
    c.Liberer();
  };
  // The display's computation teacher by teacher, as the print asks it.
  size_t lignesParEnseignant = 0;
  auto affichageParEnseignant = [&] {
    lignesParEnseignant = 0;
    for (const TEntreeCoursRessource& e : base) lignesParEnseignant += ConstruireLignesCoursRessource({e}, parametres).size();
  };
  // The display's lines with the texts it writes in its cells.
  size_t textes = 0;
  auto affichageEtTextes = [&] {
    textes = 0;
    for (const TLigneCoursRessource& l : ConstruireLignesCoursRessource(base, parametres)) textes += Source(l).LibelleMatiere.size();
  };
  affichage();
  affichageParEnseignant();
  affichageEtTextes();
  impression();
  const double a = banc::Mediane(kTours, affichage);
  const double e = banc::Mediane(kTours, affichageParEnseignant);
  const double t = banc::Mediane(kTours, affichageEtTextes);
  const double i = banc::Mediane(kTours, impression);
  std::printf("display, all teachers at once: %zu lines, %.1f ms (median of %d)\n", lignesAffichage, a, kTours);
  std::printf("display, teacher by teacher:   %zu lines, %.1f ms\n", lignesParEnseignant, e);
  std::printf("display, lines and their texts: %.1f ms\n", t);
  std::printf("print rows:                    %d rows, %.1f ms\n", lignesImpression, i);
  std::printf("ratio print / display lines: %.2f; teacher by teacher: %.2f; lines and texts: %.2f\n", i / a, i / e,
              i / t);
  return 0;
}
