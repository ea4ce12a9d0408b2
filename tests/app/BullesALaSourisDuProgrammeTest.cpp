// The hints of the main window, met with the mouse as a planner meets them.
// Every display button of every tab says what its display shows, without a
// menu's mnemonic mark, and resting the mouse on one shows that text. Before,
// most of them (the teachers' grid, the timetables, the plannings, the
// students...) had a description the language module did not hold: an empty
// hint, so the mouse resting on them showed nothing, under any window manager.

#include <QToolTip>

#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/tabs/ObjetsAffichage.h"

namespace vt::essai {
namespace {

class BullesALaSouris : public ListeProfesseurs {
 protected:
  // The tab clicked where the strip draws it, and its displays' buttons once
  // they stand.
  std::vector<TQLFlatBoutonImage*> MontrerOnglet(TOnglet* onglet) {
    TQLControleOngletsEtAffichages* controle = ecran_->ControleOnglets();
    TGraphicTab* graphique = controle->OngletDe(onglet);
    if (!graphique) return {};
    if (!onglet->EstCourant()) {
      // Within its caption: a current tab's right part holds its buttons.
      QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {},
                        graphique->mapTo(ecran_, QPoint(6, graphique->height() / 2)));
      Attendre();
    }
    std::vector<TQLFlatBoutonImage*> boutons;
    (void)QTest::qWaitFor([&] {
      if (!onglet->EstCourant() || PositionnementEnCours()) return false;
      boutons.clear();
      for (int32_t i = 0; i < onglet->Affichages().Nombre(); ++i) {
        auto* a = dynamic_cast<TAffichage*>(onglet->Affichages().Element(i));
        if (!a || !a->Visible) continue;
        TQLFlatBoutonImage* b = controle->BoutonDe(a);
        if (!b || !b->isVisible()) return false;
        boutons.push_back(b);
      }
      return !boutons.empty();
    }, 10000);
    return boutons;
  }
};

TEST_F(BullesALaSouris, ChaqueBoutonDAffichageDitCeQuIlMontre) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  int32_t vus = 0;
  TOnglets& onglets = ecran_->GroupePrincipal().Onglets();
  for (int32_t i = 0; i < onglets.Nombre(); ++i) {
    auto* onglet = dynamic_cast<TOnglet*>(onglets.Element(i));
    if (!onglet || !onglet->Visible || !onglet->Actif) continue;
    const std::vector<TQLFlatBoutonImage*> boutons = MontrerOnglet(onglet);
    EXPECT_FALSE(boutons.empty()) << onglet->Nom();
    for (TQLFlatBoutonImage* b : boutons) {
      const QString bulle = b->toolTip();
      EXPECT_FALSE(bulle.trimmed().isEmpty()) << onglet->Nom() << "." << b->objectName().toStdString();
      EXPECT_FALSE(bulle.contains('&')) << onglet->Nom() << "." << b->objectName().toStdString() << ": "
                                        << bulle.toStdString();
      ++vus;
    }
  }
  EXPECT_GT(vus, 0);
}

TEST_F(BullesALaSouris, LaSourisPoseeSurUnBoutonMontreSaBulle) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TOnglet* profs = ecran_->GroupePrincipal().Onglets().Rechercher("PROFESSEURS");
  ASSERT_NE(profs, nullptr);
  ASSERT_FALSE(MontrerOnglet(profs).empty());
  auto* grille = dynamic_cast<TAffichage*>(profs->Affichages().Rechercher("GRILLEINDISPO"));
  ASSERT_NE(grille, nullptr);
  TQLFlatBoutonImage* bouton = ecran_->ControleOnglets()->BoutonDe(grille);
  ASSERT_NE(bouton, nullptr);
  // The platform shows hints over the active window only.
  QApplication::setActiveWindow(ecran_);
  // Over the list first, then onto the button, as a hand moves: the strip
  // sees the mouse come in and the platform's hint delay starts there.
  QWindow* fenetre = ecran_->windowHandle();
  QTest::mouseMove(fenetre, ecran_->rect().center());
  Attendre(100);
  const QPoint centre = bouton->mapTo(ecran_, bouton->rect().center());
  QTest::mouseMove(fenetre, centre - QPoint(2, 0));
  QTest::mouseMove(fenetre, centre);
  const QString attendu = QString::fromStdString(TraduireCle("EcrMenusLaGrille"));
  EXPECT_EQ(attendu, "Afficher la grille d'occupation");
  EXPECT_TRUE(QTest::qWaitFor([&] { return QToolTip::isVisible() && QToolTip::text() == attendu; }, 4000))
      << "hint shown: " << QToolTip::isVisible() << " '" << QToolTip::text().toStdString() << "'";
  Capturer("bulle_bouton_affichage.png");
}

}  // namespace
}  // namespace vt::essai
