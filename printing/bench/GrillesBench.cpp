// Cost of laying out week grids: 400 grids of 30 courses built into pages
// (four grids a page: frame, hour scale, lanes, fitted course texts), against
// recording the same course rectangles and texts into pages without any
// layout. Pages are built, not written.
//
//   QT_QPA_PLATFORM=offscreen build/printing/bench_printing_grids [grilles|brut]

#include <QApplication>
#include <cstdio>
#include <string>
#include <memory>
#include <vector>
#include <ctime>

#include "printing/Cibles.h"
#include "printing/grille/ImprimableGrille.h"

namespace vt {
namespace {

constexpr int32_t kGrilles = 400, kCours = 30, kParPage = 4;

// Course i of a grid: day i % 5, from 8h + (i / 5) x 1h30, 1 or 2 hours.
struct Cours {
  int32_t jour;
  uint32_t debut, duree;
};
Cours CoursNumero(int32_t i) { return {i % 5, uint32_t(8 + (i / 5) * 3 / 2), uint32_t(1 + i % 2)}; }

class TCoords : public TCoordsUtilesGrille {
 public:
  TCoords() : TCoordsUtilesGrille(0) {}
  void ListerTranches(const TOptionsImprimableGrille&, std::vector<int32_t>& t) override { t = {0, 1, 2, 3, 4}; }
  std::string LibelleHoraire(int32_t genre, uint32_t h, bool) override { return std::to_string(h + genre) + "h00"; }
  std::string LibelleJour(uint32_t j, bool) override { return "J" + std::to_string(j); }
};

class TCoursGrille : public TCoursDansGrille {
 public:
  TCoursGrille() { FixerCoordonnees(std::make_unique<TCoords>()); }
  void Couleurs(const TOptionsImprimableGrille&, uint32_t& f, uint32_t& t) override { f = 0xC0E0FF, t = 0; }
  void Remplir(const TOptionsImprimableGrille&, bool arret) override {
    Initialiser();
    for (int32_t i = 0; i < kCours; ++i) {
      const Cours c = CoursNumero(i);
      TypeCoursDansGrille x;
      x.NumeroCours = uint32_t(i), x.Tranche = c.jour, x.Debut = c.debut, x.Duree = c.duree;
      Ajouter(x);
      if (arret) break;
    }
  }
  void InfosCours(const TOptionsImprimableGrille&, TypeInfosCours& infos) override {
    infos = {{"MATHEMATIQUES", kStyleGras, 2}, {"M. DURAND", 0, 2}, {"Salle " + std::to_string(NumeroCours()), 0, 2}};
  }
};

class TSource : public TSourcesGrilles {
 public:
  int32_t Initialiser(const TOptionsImprimableGrille&) override { return kGrilles - (i_ = 0); }
  void Vider() override {}
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille&) override {
    return std::make_unique<TCoursGrille>();
  }
  uint32_t GrilleCourante() override { return uint32_t(i_ + 1); }
  bool EstTermine() override { return i_ >= kGrilles; }
  void Suivante() override { ++i_; }
  void Positionner(uint32_t g) override { i_ = int32_t(g) - 1; }
  bool EstDebutGroupe() override { return true; }
  std::string LibelleTranche(int32_t t, bool, const TOptionsImprimableGrille&) override {
    return "Jour " + std::to_string(t);
  }
  std::string TitreGrille(const TOptionsImprimableGrille&, int32_t) override { return "Grille " + std::to_string(i_); }

 private:
  int32_t i_ = 0;
};

class TGrilles : public TImprimableGrille {
 public:
  explicit TGrilles(TRapport& r) : TImprimableGrille(r, std::make_unique<TSource>()) {}
  void ImprimerTitreGrille(TBlocImpression& bloc) override {
    bloc.FixerHauteurLigne(Options().HauteurLigne());
    EcrireTexteCellule(PeintreDuBloc(bloc), bloc.RectLignes(0, 1), ".", true, kAlignCentre, kAlignCentre,
                       QString::fromStdString(Sources().TitreGrille(OptionsGrille(), 0)));
    bloc.AvancerLignes(1, false);
  }
};

// Processor time: the machine may be shared with other work.
double Secondes(std::clock_t depuis) { return double(std::clock() - depuis) / CLOCKS_PER_SEC; }

double Grilles(int32_t& pages) {
  const std::clock_t t = std::clock();
  TRapport rapport;
  TCibleRapportPDF cible(rapport, 300, 96);
  cible.OptionsPDF().RenduImage.Format = 1;
  rapport.FixerCible(&cible, kCiblePDF);
  TGrilles grilles(rapport);
  auto& o = grilles.OptionsGrille();
  o.NbGrillesMaxParPage = kParPage;
  o.RenduGrille.HeureDebut = 8;
  o.RenduGrille.HeureFin = 17;
  o.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  o.RenduGrille.PasHoraire = 1;
  rapport.Generer();
  pages = rapport.NombrePages();
  rapport.LibererCanvas();  // the pages closed, as the baseline's are
  const double s = Secondes(t);
  std::printf("  a page of grids records %zu operations\n", rapport.Page(1)->NombreOperations());
  rapport.Liberer();
  return s;
}

// The same rectangles and texts recorded without layout: each course a
// filled frame with its three lines at a fixed size.
double SansMiseEnPage(int32_t pages) {
  const std::clock_t t = std::clock();
  FixerConvertisseurUnitesCourant(std::make_unique<TConvertisseurUnitesImp>(300, 300, 96, 96));
  // Kept until the end, as a run keeps its pages for its target.
  std::vector<std::unique_ptr<TPageEnregistree>> images;
  for (int32_t page = 0; page < pages; ++page) {
    images.push_back(PageVierge(3508, 2480));
    TPageEnregistree& image = *images.back();
    QPainter p(&image);
    QFont f("Arial");
    f.setPixelSize(33);
    p.setFont(f);
    for (int32_t g = 0; g < kParPage; ++g) {
      const int32_t x0 = (g % 2) * 1700, y0 = (g / 2) * 1200;
      for (int32_t i = 0; i < kCours; ++i) {
        const Cours c = CoursNumero(i);
        const QRect r(x0 + 100 + c.jour * 300, y0 + 80 + int32_t(c.debut - 8) * 100, 300, int32_t(c.duree) * 100);
        p.fillRect(r, QColor(255, 224, 192));
        p.drawRect(r);
        p.drawText(r.adjusted(0, 0, 0, -66), Qt::AlignCenter, "MATHEMATIQUES");
        p.drawText(r, Qt::AlignCenter, "M. DURAND");
        p.drawText(r.adjusted(0, 66, 0, 0), Qt::AlignCenter, QStringLiteral("Salle %1").arg(i));
      }
    }
    p.end();
    if (page == 0) std::printf("  a page without layout records %zu operations\n", image.NombreOperations());
  }
  const double s = Secondes(t);
  FixerConvertisseurUnitesCourant(nullptr);
  return s;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // "grilles" or "brut" runs one side alone (to count its instructions with perf stat).
  const std::string seul = argc > 1 ? argv[1] : "";
  int32_t pages = 100;
  // Fonts, glyph caches and memory warmed once for both sides.
  if (seul.empty()) vt::SansMiseEnPage(pages);
  const double grilles = seul == "brut" ? 0 : vt::Grilles(pages);
  const double brut = seul == "grilles" ? 0 : vt::SansMiseEnPage(pages);
  std::printf("%d grids of %d courses, %d pages\n", vt::kGrilles, vt::kCours, pages);
  std::printf("  grids laid out (processor time): %.3f s (%.1f ms a page of %d grids)\n", grilles,
              pages ? grilles * 1000 / pages : 0.0, vt::kParPage);
  std::printf("  recorded without layout:         %.3f s\n", brut);
  std::printf("  ratio: %.2f\n", brut > 0 ? grilles / brut : 0.0);
  return 0;
}
