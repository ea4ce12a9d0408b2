// Speed and memory of the owner-drawn list over a record store of 50,000
// rows of 10 texts: the first paint, a Page Down with its repaint, the wheel
// from the top to the bottom (ten rows a notch), the rows the cursor walks in
// each paint, and the list's own heap at 1,000 and 50,000 rows. The baseline
// is Qt's table view over a table model reading the same store, whose cells
// come in no order and each position the cursor again.
//
// Run it in a build of RelWithDebInfo or Release, on the offscreen platform:
//   QT_QPA_PLATFORM=offscreen build/ui/lists/bench_ui_lists_core

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <vector>

#include "database/xi/Xi.h"
#include "ui/lists/core/ListeDessinee.h"

namespace vt {
namespace {

constexpr int32_t NombreColonnes = 10;
constexpr int32_t NombreLignes = 50'000;

struct Article {
  char textes[NombreColonnes][16];
};

Article* CreerTable(int32_t lignes) {
  Article* h = nullptr;
  XiCreer(h, 0, sizeof(Article), 0);
  for (int32_t i = 0; i < lignes; ++i) {
    for (int32_t c = 0; c < NombreColonnes; ++c) std::snprintf(h->textes[c], 16, "L%d C%d", i + 1, c + 1);
    XiAjouter(h);
  }
  return h;
}

struct Mesures {
  std::vector<double> ms;
  void Ajouter(qint64 ns) { ms.push_back(double(ns) / 1e6); }
  double Centile(double p) const {
    if (ms.empty()) return 0;
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
  }
};

size_t TasUtilise() { return mallinfo2().uordblks; }

// The list as a screen holds it: the cursor follows the walk, cells draw the current record.
struct ListeSurTable {
  Article* table;
  TKvdDrawAbstractList liste;
  int64_t lignesParcourues = 0;
  int32_t pireDepassement = 0;
  explicit ListeSurTable(Article* t) : table(t) {
    liste.SetColCount(NombreColonnes);
    liste.SetFixedCols(0);
    liste.SetDefaultColWidth(70);
    liste.SetDefaultRowHeight(20);
    auto aller = [this](TKvdCustomAbstractList* l, TListCoord c) {
      ++lignesParcourues;
      // A row past the partly shown one is a row walked out of view.
      const int32_t depassement = c.Y - (l->LigneHaut() + l->VisibleRowCount());
      pireDepassement = std::max(pireDepassement, depassement);
      XiAllerRang(table, 0, uint32_t(c.Y - l->FixedRows() + 1));
      return true;
    };
    liste.SurAccederAuPremier = aller;
    liste.SurAvancer = aller;
    liste.SurSauverPointeurs = [this](TKvdCustomAbstractList*) { XiEmpiler(table); };
    liste.SurRestaurerPointeurs = [this](TKvdCustomAbstractList*) { XiDepiler(table); };
    liste.OnDrawCell = [this](TKvdDrawAbstractList* l, int32_t c, int32_t r, QRect& rect, TListKvdDrawState) {
      const char* t = r < l->FixedRows() ? "Titre" : table->textes[c];
      l->Canvas()->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(t));
    };
  }
};

class ModeleTable : public QAbstractTableModel {
 public:
  explicit ModeleTable(Article* t, int32_t lignes) : table_(t), lignes_(lignes) {}
  int rowCount(const QModelIndex& = {}) const override { return lignes_; }
  int columnCount(const QModelIndex& = {}) const override { return NombreColonnes; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (role != Qt::DisplayRole) return {};
    XiAllerRang(table_, 0, uint32_t(i.row() + 1));
    return QString::fromLatin1(table_->textes[i.column()]);
  }

 private:
  Article* table_;
  int32_t lignes_;
};

struct Resultat {
  double premiere = 0;
  Mesures page, molette;
};

template <class Peindre, class PageBas, class Molette, class AuBas>
Resultat Mesurer(QWidget& w, Peindre peindre, PageBas pageBas, Molette molette, AuBas auBas) {
  Resultat r;
  w.resize(760, 600);
  w.show();
  (void)QTest::qWaitForWindowExposed(&w);
  QElapsedTimer t;
  t.start();
  peindre();
  r.premiere = double(t.nsecsElapsed()) / 1e6;
  for (int i = 0; i < 200; ++i) {
    t.restart();
    pageBas();
    peindre();
    r.page.Ajouter(t.nsecsElapsed());
  }
  molette(true);  // back to the top
  peindre();
  while (!auBas()) {
    t.restart();
    molette(false);
    peindre();
    r.molette.Ajouter(t.nsecsElapsed());
  }
  return r;
}

void Afficher(const char* nom, const Resultat& r) {
  std::printf("%-10s first paint %7.2f ms | page down+repaint median %6.3f p99 %6.3f ms | wheel step median %6.3f p99 %6.3f ms (%zu steps)\n",
              nom, r.premiere, r.page.Centile(0.5), r.page.Centile(0.99), r.molette.Centile(0.5), r.molette.Centile(0.99),
              r.molette.ms.size());
}

int Principal() {
  Article* table = CreerTable(NombreLignes);

  // The list's own heap at two row counts (the store is made before, and a
  // first list pays the one-time costs of its classes and cursors).
  {
    ListeSurTable chauffe(table);
    chauffe.liste.InitialiserNombreLignes(10, 0, 0);
  }
  size_t tas[2];
  const int32_t tailles[2] = {1'000, NombreLignes};
  for (int i = 0; i < 2; ++i) {
    const size_t avant = TasUtilise();
    auto l = std::make_unique<ListeSurTable>(table);
    l->liste.InitialiserNombreLignes(tailles[i], 0, 0);
    l->liste.AjouterSelection(uint32_t(tailles[i] / 2));
    tas[i] = TasUtilise() - avant;
  }
  std::printf("list heap: %zu bytes at 1,000 rows, %zu bytes at 50,000 rows (ratio %.3f)\n", tas[0], tas[1],
              double(tas[1]) / double(std::max<size_t>(tas[0], 1)));

  ListeSurTable l(table);
  l.liste.InitialiserNombreLignes(NombreLignes, 0, 0);
  int64_t peintures = 0;
  auto molette = [&](QWidget* cible, bool haut, int crans) {
    QWheelEvent e(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, (haut ? 120 : -120) * crans), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cible, &e);
  };
  const Resultat rl = Mesurer(
      l.liste, [&] { l.liste.viewport()->repaint(); ++peintures; },
      [&] { QTest::keyClick(&l.liste, Qt::Key_PageDown); },
      [&](bool haut) {
        if (haut) l.liste.SetLigneHaut(l.liste.FixedRows());
        else molette(l.liste.viewport(), false, 10);
      },
      [&] {
        const auto in = l.liste.Geometrie().HautGaucheMax(l.liste.CalculerInfosDessin());
        return l.liste.LigneHaut() >= in.Y;
      });
  const double parPeinture = double(l.lignesParcourues) / double(std::max<int64_t>(peintures, 1));
  std::printf("rows walked per paint %.1f (two walks of the %d rows in view); worst row past the view %d\n",
              parPeinture, l.liste.VisibleRowCount() + 1, std::max(0, l.pireDepassement));

  QTableView vue;
  ModeleTable modele(table, NombreLignes);
  vue.setModel(&modele);
  vue.verticalHeader()->setDefaultSectionSize(20);
  vue.horizontalHeader()->setDefaultSectionSize(70);
  vue.verticalHeader()->hide();
  const Resultat rv = Mesurer(
      vue, [&] { vue.viewport()->repaint(); },
      [&] { QTest::keyClick(&vue, Qt::Key_PageDown); },
      [&](bool haut) {
        if (haut) vue.verticalScrollBar()->setValue(0);
        else vue.verticalScrollBar()->setValue(vue.verticalScrollBar()->value() + 10);
      },
      [&] { return vue.verticalScrollBar()->value() >= vue.verticalScrollBar()->maximum(); });

  Afficher("list", rl);
  Afficher("table view", rv);
  std::printf("ratios list / table view: first paint %.2f, page down median %.2f p99 %.2f, wheel median %.2f p99 %.2f\n",
              rl.premiere / rv.premiere, rl.page.Centile(0.5) / rv.page.Centile(0.5),
              rl.page.Centile(0.99) / rv.page.Centile(0.99), rl.molette.Centile(0.5) / rv.molette.Centile(0.5),
              rl.molette.Centile(0.99) / rv.molette.Centile(0.99));
  XiDetruire(table);
  return 0;
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  return vt::Principal();
}
