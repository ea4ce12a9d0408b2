// Cost of the print run against drawing the same texts straight onto Qt's
// PDF writer: 200 pages of 40 text blocks (a frame and a centred text each).
// The run lays the blocks out, records every page with its header and
// footer, then replays the pages into the PDF; the baseline draws each frame
// and text directly on the writer's pages. Both sides are warmed once (fonts,
// glyph caches), then run in turn several times; the medians of the elapsed
// and of the processor times are compared (the machine is often shared, and
// processor time is what the run itself costs), and the best turns, least
// disturbed by other work.
//
// Run it in a build of RelWithDebInfo or Release, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/printing/bench_printing [folder [direct|run]]
// With a folder, both PDFs are written there to be compared by eye ("" for
// none); "direct" or "run" times that side alone.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "data/commun/bench/MedianeDeBanc.h"
#include "printing/Cibles.h"
#include "printing/bench/ChronoDeBanc.h"

namespace vt {
namespace {

constexpr int32_t kPages = 200, kBlocsParPage = 40, kColonnes = 4, kLignes = 10, kTours = 9;

using banc::TChrono;

struct TMesure {
  double mur = 0, processeur = 0, construction = 0;
  size_t operations = 0;  // of the run's first page
};

double Minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

class TBlocsTexte : public TImprimable {
 public:
  explicit TBlocsTexte(TRapport& r) : TImprimable(r) { Options().Gouttieres = TGouttieres(0.2L, 0.2L); }
  void Debuter() override {
    TImprimable::Debuter();
    i_ = 0;
  }
  void DimensionnerBloc(bool, bool, QSize& taille, uint32_t& d) override {
    taille = Rapport().TailleBloc(kColonnes, kLignes, &Options().Gouttieres);
    d = kBlocHauteurEntiere;
  }
  bool ImprimerBloc(TBlocImpression& bloc, bool) override {
    QPainter& p = PeintreDuBloc(bloc);
    TDessinImp::DessinerBordures(p, bloc.Rect(), kBordCadre);
    TDessinImp::EcrireTexte(p, bloc.Rect(), ".", true, kAlignCentre, kAlignCentre,
                            QStringLiteral("Cours %1 salle B12").arg(i_));
    return true;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= kPages * kBlocsParPage; }

 private:
  int32_t i_ = 0;
};

TMesure Moteur(QByteArray& pdf) {
  TChrono t;
  TMesure m;
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  rapport.Options().Orientation = 0;
  rapport.FixerCible(&cible, kCiblePDF);
  TBlocsTexte blocs(rapport);
  rapport.Generer();
  rapport.LibererCanvas();
  m.construction = t.Processeur();
  QBuffer tampon(&pdf);
  tampon.open(QIODevice::WriteOnly);
  cible.EcrireDocument(cible.Documents().Tous(), &tampon);
  int32_t pages = rapport.NombrePages();
  m.operations = pages ? rapport.Page(1)->NombreOperations() : 0;
  rapport.Liberer();
  if (pages != kPages) std::fprintf(stderr, "pages: %d, attendu %d\n", pages, kPages);
  m.mur = t.Mur();
  m.processeur = t.Processeur();
  return m;
}

TMesure Direct(QByteArray& pdf) {
  TChrono t;
  QBuffer tampon(&pdf);
  tampon.open(QIODevice::WriteOnly);
  QPdfWriter ecrivain(&tampon);
  ecrivain.setResolution(300);
  ecrivain.setPageSize(QPageSize(QPageSize::A4));
  ecrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter p(&ecrivain);
  QFont f("Arial");
  f.setPixelSize(33);
  p.setFont(f);
  const int32_t marge = 118, l = 2480 - 2 * marge, h = 3508 - 2 * marge;
  const int32_t lb = l / kColonnes, hb = h / kLignes;
  int32_t n = 0;
  for (int32_t page = 0; page < kPages; ++page) {
    if (page) ecrivain.newPage();
    for (int32_t b = 0; b < kBlocsParPage; ++b, ++n) {
      QRect r(marge + (b % kColonnes) * lb, marge + (b / kColonnes) * hb, lb - 24, hb - 24);
      p.drawRect(r);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("Cours %1 salle B12").arg(n));
    }
  }
  p.end();
  return {t.Mur(), t.Processeur(), 0, 0};
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // "direct" or "run" times one side alone (after warming both).
  const std::string seul = argc > 2 ? argv[2] : "";
  QByteArray a, b;
  // Fonts and glyph caches are loaded once for both sides.
  const vt::TMesure d0 = vt::Direct(b), m0 = vt::Moteur(a);
  std::printf("a page of the run records %zu operations\n", m0.operations);
  std::printf("  first turn (as a program prints once): direct %.3f / %.3f s, run %.3f / %.3f s (built in %.3f s)\n",
              d0.mur, d0.processeur, m0.mur, m0.processeur, m0.construction);
  std::vector<double> directMur, directProc, moteurMur, moteurProc, construction;
  for (int32_t tour = 0; tour < vt::kTours; ++tour) {
    a.clear();
    b.clear();
    const vt::TMesure d = seul != "run" ? vt::Direct(b) : vt::TMesure{1, 1, 0, 0};
    const vt::TMesure m = seul != "direct" ? vt::Moteur(a) : vt::TMesure{1, 1, 0, 0};
    directMur.push_back(d.mur);
    directProc.push_back(d.processeur);
    moteurMur.push_back(m.mur);
    moteurProc.push_back(m.processeur);
    construction.push_back(m.construction);
    std::printf("  turn %d: direct %.3f / %.3f s, run %.3f / %.3f s\n", tour + 1, d.mur, d.processeur, m.mur,
                m.processeur);
  }
  using vt::banc::MedianeDe;
  std::printf("200 pages x 40 blocs -> PDF, medians of %d turns (elapsed / processor)\n", vt::kTours);
  std::printf("  direct on QPdfWriter : %7.3f s / %7.3f s  (%lld bytes)\n", MedianeDe(directMur),
              MedianeDe(directProc), (long long)b.size());
  std::printf("  print run            : %7.3f s / %7.3f s  (%lld bytes; pages built in %.3f s)\n",
              MedianeDe(moteurMur), MedianeDe(moteurProc), (long long)a.size(), MedianeDe(construction));
  std::printf("  ratio run / direct   : %7.2f   / %7.2f\n", MedianeDe(moteurMur) / MedianeDe(directMur),
              MedianeDe(moteurProc) / MedianeDe(directProc));
  using vt::Minimum;
  std::printf("  best turns           : direct %.3f / %.3f s, run %.3f / %.3f s, ratio %.2f / %.2f\n",
              Minimum(directMur), Minimum(directProc), Minimum(moteurMur), Minimum(moteurProc),
              Minimum(moteurMur) / Minimum(directMur), Minimum(moteurProc) / Minimum(directProc));
  if (argc > 1 && argv[1][0]) {
    for (auto [nom, octets] : {std::pair{"direct.pdf", &b}, std::pair{"run.pdf", &a}}) {
      QFile f(QString::fromLocal8Bit(argv[1]) + "/" + nom);
      if (f.open(QIODevice::WriteOnly)) f.write(*octets);
    }
  }
  return 0;
}
