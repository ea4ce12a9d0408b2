// Cost of printing timetables to PDF: the timetables of 400 teachers (one
// grid each over one week, 3,000 placed courses, each with a teacher, a
// diploma and a room) built and written to one PDF file, against 400 blank
// pages written with Qt's PDF writer in the same run.
//
//   QT_QPA_PLATFORM=offscreen build/printing/product/bench_printing_product_emplois_pdf

#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cstdio>
#include <string>

#include "printing/product/bench/EmploisDeBanc.h"

namespace vt {
namespace {

double PagesBlanches(const std::string& dossier, int32_t pages) {
  const auto t = std::chrono::steady_clock::now();
  QPdfWriter pdf(QString::fromStdString(dossier + "/Blanches.pdf"));
  pdf.setResolution(300);
  pdf.setPageSize(QPageSize(QPageSize::A4));
  pdf.setPageOrientation(QPageLayout::Landscape);
  QPainter p(&pdf);
  for (int32_t i = 1; i < pages; ++i) pdf.newPage();
  p.end();
  return banc::Secondes(t);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  using namespace vt;
  auto mesurer = [](banc::TProfesseursDeBanc& f, const std::string& dossier) {
    int32_t pages = 0;
    // Fonts and the writer warmed once.
    vt::PagesBlanches(dossier, 10);
    const double emplois = banc::EmploisDeBanc(f, dossier, {0, 1, 2, 3, 4, 5}, pages);
    const double blanches = vt::PagesBlanches(dossier, pages);
    std::printf("%d teachers' timetables, %d courses: %d pages\n", banc::kProfesseursDeBanc, banc::kCoursDeBanc, pages);
    std::printf("  timetables built and written to one PDF: %.3f s\n", emplois);
    std::printf("  %d blank pages written by QPdfWriter:     %.3f s\n", pages, blanches);
    std::printf("  ratio: %.1f (wanted within 20, and under 20 s)\n", blanches > 0 ? emplois / blanches : 0.0);
  };
  return banc::ProgrammePDFDeBanc(argc, argv, "Emplois.vlt", mesurer);
}
