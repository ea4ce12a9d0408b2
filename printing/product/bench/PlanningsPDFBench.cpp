// Cost of printing plannings to PDF: the planning of 400 teachers over five
// chained days (one week, 3,000 placed courses, each with a teacher, a
// diploma and a room) built and written to one PDF file, against the
// timetables of the same teachers over the same days in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/printing/product/bench_printing_product_plannings_pdf

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "printing/product/ImprimablePlanning.h"
#include "printing/product/bench/EmploisDeBanc.h"

namespace vt {
namespace {

double Plannings(const banc::TProfesseursDeBanc& f, const std::string& dossier, int32_t& pages) {
  return banc::ImprimerPDFDeBanc<TImprimablePlanning>(
      f, dossier, "Plannings", pages, [] { return std::make_unique<TJoursGrilles>(kPlanningEnseignants); },
      [](TImprimablePlanning& planning) {
        auto& o = planning.OptionsPlanning();
        o.GrilleAImprimer = kPlanningJoursChoisis;
        o.JoursPlanning = 2 | 4 | 8 | 16 | 32;  // Monday to Friday, chained
        o.FixerDomaine(TypeDomaineHebdomadaire::Plage(12, 12));
        o.RenduGrille.HeureDebut = 0;
        o.RenduGrille.HeureFin = PlacesParJour() - 1;
        o.NbLignesParGrille = 10;
        o.NbGrillesMaxParPage = 1;
        o.Titre.TexteTitre = "Planning";
      });
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  using namespace vt;
  auto mesurer = [](banc::TProfesseursDeBanc& f, const std::string& dossier) {
    int32_t pagesEmplois = 0, pagesPlannings = 0;
    // Fonts and the writer warmed once.
    vt::Plannings(f, dossier, pagesPlannings);
    const double emplois = banc::EmploisDeBanc(f, dossier, {0, 1, 2, 3, 4}, pagesEmplois);
    const double plannings = vt::Plannings(f, dossier, pagesPlannings);
    std::printf("%d teachers, %d courses, five days of one week\n", banc::kProfesseursDeBanc, banc::kCoursDeBanc);
    std::printf("  timetables built and written to one PDF: %.3f s (%d pages)\n", emplois, pagesEmplois);
    std::printf("  plannings over chained days, same PDF:   %.3f s (%d pages)\n", plannings, pagesPlannings);
    std::printf("  ratio: %.2f (wanted within 2)\n", emplois > 0 ? plannings / emplois : 0.0);
  };
  return banc::ProgrammePDFDeBanc(argc, argv, "Plannings.vlt", mesurer);
}
