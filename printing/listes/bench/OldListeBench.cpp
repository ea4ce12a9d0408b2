// Cost of a flat list print against drawing the same texts straight onto
// Qt's PDF writer: 5,000 rows of 10 columns (a title line on every page).
// The run computes the lines per page, walks the rows page after page,
// draws each cell through its column's routine (text cut to the cell,
// borders), records the pages and replays them into the PDF; the baseline
// draws the same texts into the same rectangles, recorded from a first run,
// directly on the writer's pages. Both sides are warmed once, then run in
// turn; the medians of the elapsed and processor times are compared.
//
// Run it in a build of RelWithDebInfo or Release, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/printing/listes/bench_printing_listes [folder]
// With a folder, both PDFs of the big list and a PDF of a 25-row list are
// written there ("liste.pdf", "direct.pdf", "liste25.pdf").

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
#include "printing/listes/ImprimableOldListe.h"

namespace vt {
namespace {

constexpr int32_t kLignes = 5000, kColonnes = 10, kTours = 7;

using banc::TChrono;

// One drawn cell, for the baseline.
struct TCellule {
  int32_t page;
  QRect rect;
  QString texte;
  bool titre;
};

class TListeEssai : public TImprimableOldListe {
 public:
  TListeEssai(TRapport& r, int32_t lignes, std::vector<TCellule>* cellules)
      : TImprimableOldListe(r), lignes_(lignes), cellules_(cellules) {
    OptionsOld().Titre = "Liste des cours";
    OptionsOld().Police = TPoliceImpression{9, 5, "Arial"};
  }
  void Debuter() override {
    FixerNombreLignes(lignes_);
    TImprimableOldListe::Debuter();
  }
  void DeclarerColonnes() override {
    for (int32_t c = 0; c < kColonnes; ++c)
      AjouterColonneDonnee(
          c,
          [this](TImprimableOldListe& i, int32_t ligne, uint16_t nature, int32_t donnee, const TRectImp& r,
                 QPainter& p) {
            const bool titre = nature & kNatureTitre;
            const QString texte = titre ? QStringLiteral("Colonne %1").arg(donnee + 1)
                                        : QStringLiteral("Cours %1, rubrique %2").arg(article_).arg(donnee + 1);
            i.EcrireCellule(p, r, true, kCouleurNoire, titre ? kStyleGras : 0,
                            titre ? kCouleurArgent : kCouleurBlanche, 15, Qt::AlignVCenter | Qt::AlignLeft, texte);
            if (cellules_) cellules_->push_back({i.NumeroPage(), VersQRect(r), texte, titre});
            (void)ligne;
          },
          270);
  }
  void PositionnerArticle(int32_t numero) override { article_ = numero; }

 private:
  int32_t lignes_;
  int32_t article_ = 0;
  std::vector<TCellule>* cellules_;
};

// The run into a PDF; its page count.
int32_t Moteur(QByteArray& pdf, int32_t lignes, std::vector<TCellule>* cellules) {
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  rapport.Options().Orientation = 1;
  rapport.FixerCible(&cible, kCiblePDF);
  TListeEssai liste(rapport, lignes, cellules);
  rapport.Generer();
  rapport.LibererCanvas();
  QBuffer tampon(&pdf);
  tampon.open(QIODevice::WriteOnly);
  cible.EcrireDocument(cible.Documents().Tous(), &tampon);
  const int32_t pages = rapport.NombrePages();
  rapport.Liberer();
  return pages;
}

void Direct(QByteArray& pdf, const std::vector<TCellule>& cellules) {
  QBuffer tampon(&pdf);
  tampon.open(QIODevice::WriteOnly);
  QPdfWriter ecrivain(&tampon);
  ecrivain.setResolution(300);
  ecrivain.setPageSize(QPageSize(QPageSize::A4));
  ecrivain.setPageOrientation(QPageLayout::Landscape);
  ecrivain.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter p(&ecrivain);
  QFont normale("Arial");
  normale.setPixelSize(38);
  QFont grasse = normale;
  grasse.setBold(true);
  int32_t page = cellules.empty() ? 0 : cellules.front().page;
  for (const TCellule& c : cellules) {
    if (c.page != page) {
      ecrivain.newPage();
      page = c.page;
    }
    if (c.titre) p.fillRect(c.rect, QColor(192, 192, 192));
    p.setFont(c.titre ? grasse : normale);
    const QFontMetrics m(p.font());
    const QString t = m.elidedText(c.texte, Qt::ElideNone, c.rect.width());
    p.drawText(c.rect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, t);
    p.drawRect(c.rect);
  }
  p.end();
}

void Ecrire(const QString& dossier, const QString& nom, const QByteArray& octets) {
  QFile f(dossier + "/" + nom);
  if (f.open(QIODevice::WriteOnly)) f.write(octets);
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const QString dossier = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  std::vector<vt::TCellule> cellules;
  QByteArray a, b;
  // Fonts and glyph caches warmed; the cells of the run recorded for the baseline.
  const int32_t pages = vt::Moteur(a, vt::kLignes, &cellules);
  vt::Direct(b, cellules);
  std::printf("%d rows of %d columns: %d pages, %zu cells\n", vt::kLignes, vt::kColonnes, pages, cellules.size());
  if (!dossier.isEmpty()) {
    vt::Ecrire(dossier, "liste.pdf", a);
    vt::Ecrire(dossier, "direct.pdf", b);
    QByteArray petite;
    vt::Moteur(petite, 25, nullptr);
    vt::Ecrire(dossier, "liste25.pdf", petite);
  }
  std::vector<double> dm, dp, mm, mp;
  for (int32_t tour = 0; tour < vt::kTours; ++tour) {
    a.clear();
    b.clear();
    vt::TChrono td;
    vt::Direct(b, cellules);
    dm.push_back(td.Mur());
    dp.push_back(td.Processeur());
    vt::TChrono tm;
    vt::Moteur(a, vt::kLignes, nullptr);
    mm.push_back(tm.Mur());
    mp.push_back(tm.Processeur());
  }
  using vt::banc::MedianeDe;
  const double dM = MedianeDe(dm), dP = MedianeDe(dp), mM = MedianeDe(mm), mP = MedianeDe(mp);
  std::printf("median of %d turns: direct %.3f s elapsed / %.3f s processor, list run %.3f / %.3f s\n", vt::kTours,
              dM, dP, mM, mP);
  std::printf("ratio list run / direct: %.2f elapsed, %.2f processor (good: within 2)\n", mM / dM, mP / dP);
  return 0;
}
