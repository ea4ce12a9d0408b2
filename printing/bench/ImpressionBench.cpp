// Cost of the print run against drawing the same texts straight onto Qt's
// PDF writer: 200 pages of 40 text blocks (a frame and a centred text each).
// The run lays the blocks out, records every page as a picture with its
// header and footer, then replays the pictures into the PDF; the baseline
// draws each frame and text directly on the writer's pages.
//
// Run it in a build of RelWithDebInfo or Release, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/printing/bench_printing [folder]
// With a folder, both PDFs are written there to be compared by eye.

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <cstdio>

#include "printing/Cibles.h"

namespace vt {
namespace {

constexpr int32_t kPages = 200, kBlocsParPage = 40, kColonnes = 4, kLignes = 10;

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

double Moteur(QByteArray& pdf) {
  QElapsedTimer t;
  t.start();
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  rapport.Options().Orientation = 0;
  rapport.FixerCible(&cible, kCiblePDF);
  TBlocsTexte blocs(rapport);
  rapport.Generer();
  rapport.LibererCanvas();
  std::printf("  (pages built in %.3f s)\n", t.elapsed() / 1000.0);
  QBuffer tampon(&pdf);
  tampon.open(QIODevice::WriteOnly);
  cible.EcrireDocument(cible.Documents().Tous(), &tampon);
  int32_t pages = rapport.NombrePages();
  rapport.Liberer();
  if (pages != kPages) std::fprintf(stderr, "pages: %d, attendu %d\n", pages, kPages);
  return t.elapsed() / 1000.0;
}

double Direct(QByteArray& pdf) {
  QElapsedTimer t;
  t.start();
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
  return t.elapsed() / 1000.0;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QByteArray a, b;
  double direct = vt::Direct(b);
  double moteur = vt::Moteur(a);
  std::printf("200 pages x 40 blocs -> PDF\n");
  std::printf("  direct on QPdfWriter : %7.3f s  (%lld bytes)\n", direct, (long long)b.size());
  std::printf("  print run            : %7.3f s  (%lld bytes)\n", moteur, (long long)a.size());
  std::printf("  ratio run / direct   : %7.2f\n", moteur / direct);
  if (argc > 1) {
    for (auto [nom, octets] : {std::pair{"direct.pdf", &b}, std::pair{"run.pdf", &a}}) {
      QFile f(QString::fromLocal8Bit(argv[1]) + "/" + nom);
      if (f.open(QIODevice::WriteOnly)) f.write(*octets);
    }
  }
  return 0;
}
