// The settings windows as the Paramètres menu opens them in the program:
// what a planner changes on a page is what the base keeps once the window
// is closed, and what the page shows when it is opened again; the default
// status's list opens under its box.

#include <QTimer>
#include <QAbstractItemView>
#include <QComboBox>
#include <QToolTip>
#include <functional>
#include <map>

#include "base/parametres/ParametresLibelleHeure.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/establishment/StatutsEnseignants.h"
#include "base/parametres/ParametresConfiguration.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/preferences/PreferenceCouleur.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class FenetresDesParametres : public SessionSurDisque {
 protected:
  // The tab opened from the Paramètres menu (or another of the bar); `agir`
  // works on its page once the window shows, then the window is closed with
  // its own button.
  template <class Page>
  void SurLaPage(const QString& groupe, const QString& onglet, std::function<void(Page&)> agir,
                 const QString& menu = "Paramètres") {
    bool vue = false, fait = false;
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
      auto* fiche = qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget());
      if (fait || !fiche || !fiche->isVisible()) return;
      fait = true;
      if (auto* page = qobject_cast<Page*>(fiche->Page())) {
        vue = true;
        agir(*page);
      }
      // A skinned button takes a click only in the active window.
      QApplication::setActiveWindow(fiche);
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
    });
    guet.start();
    ChoisirDans(ecran_, menu, groupe, onglet);
    VT_ATTENDRE_VRAI(!qobject_cast<TFicheOnglets*>(QApplication::activeModalWidget()), 5000);
    EXPECT_TRUE(vue) << onglet.toStdString();
  }
  TEcranPrincipal* ecran_ = nullptr;
};

// The screen and print boxes of the day's first and last places, and of one
// between, changed together: the base keeps every one once the window is
// closed (a change that took the first or the last place was lost whole),
// and the page shows them again.
TEST_F(FenetresDesParametres, LesCasesDesHorairesSontGardeesPourLaPremiereEtLaDernierePlace) {
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
  ASSERT_NE(l, nullptr);
  uint32_t n = 0;
  SurLaPage<TFicheParametreEtablissementHoraires>("Généraux", "Horaires",
                                                  [&](TFicheParametreEtablissementHoraires& p) {
                                                    n = uint32_t(p.Libelles().size());
                                                  });
  ASSERT_GT(n, 2u);
  const uint32_t places[] = {0, 1, n - 1};
  struct Etat {
    bool ecran, impression;
  };
  std::vector<Etat> avant;
  for (uint32_t p : places) avant.push_back({l->EstVisibleEcran(H_Debut, p), l->EstVisibleImpression(H_Debut, p)});
  SurLaPage<TFicheParametreEtablissementHoraires>("Généraux", "Horaires",
                                                  [&](TFicheParametreEtablissementHoraires& p) {
                                                    for (uint32_t place : places) {
                                                      QTest::mouseClick(p.CaseEcran(place), Qt::LeftButton);
                                                      QTest::mouseClick(p.CaseImpression(place), Qt::LeftButton);
                                                    }
                                                  });
  for (size_t i = 0; i < std::size(places); ++i) {
    SCOPED_TRACE(places[i]);
    EXPECT_EQ(l->EstVisibleEcran(H_Debut, places[i]), !avant[i].ecran);
    EXPECT_EQ(l->EstVisibleImpression(H_Debut, places[i]), !avant[i].impression);
  }
  SurLaPage<TFicheParametreEtablissementHoraires>("Généraux", "Horaires",
                                                  [&](TFicheParametreEtablissementHoraires& p) {
                                                    for (size_t i = 0; i < std::size(places); ++i) {
                                                      SCOPED_TRACE(places[i]);
                                                      EXPECT_EQ(p.CaseEcran(places[i])->isChecked(), !avant[i].ecran);
                                                      EXPECT_EQ(p.CaseImpression(places[i])->isChecked(),
                                                                !avant[i].impression);
                                                    }
                                                  });
  ecran_->close();
}

// The colour sets of the windows and of the course sheet: each row shows the
// set in use when the page opens (it showed none), and a set picked with the
// keyboard is the one the windows take when the preferences close, and the
// one the row shows again.
TEST_F(FenetresDesParametres, LesJeuxDeCouleursChoisisSontMontresALaReouverture) {
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  TQLbsSkinData* fenetres = ServicesApplicationToolkit().GetSkinData(1);
  TQLbsSkinData* fiche = ServicesApplicationToolkit().GetSkinData(3);
  ASSERT_TRUE(fenetres && fiche);
  const QString menu = "Préférences";
  std::map<std::string, std::string> choisis;
  SurLaPage<TFramePreferenceCouleur>("Affichage", "Couleurs", [&](TFramePreferenceCouleur& p) {
    for (const auto& [nom, skin] : {std::pair{"IDSKINGRIS", fenetres}, std::pair{"IDSKINFC", fiche}}) {
      SCOPED_TRACE(nom);
      QComboBox* c = p.findChild<QComboBox*>(nom);
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->currentText().toStdString(), skin->SkinJeuxCouleurs().nom);
      c->setFocus();
      QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
      choisis[nom] = c->currentText().toStdString();
      EXPECT_NE(choisis[nom], skin->SkinJeuxCouleurs().nom);
    }
  }, menu);
  EXPECT_EQ(fenetres->SkinJeuxCouleurs().nom, choisis["IDSKINGRIS"]);
  EXPECT_EQ(fiche->SkinJeuxCouleurs().nom, choisis["IDSKINFC"]);
  SurLaPage<TFramePreferenceCouleur>("Affichage", "Couleurs", [&](TFramePreferenceCouleur& p) {
    for (const char* nom : {"IDSKINGRIS", "IDSKINFC"})
      EXPECT_EQ(p.findChild<QComboBox*>(nom)->currentText().toStdString(), choisis[nom]) << nom;
  }, menu);
  ecran_->close();
}

// The identity page's fields clicked one after the other, each while the
// one before is open: the field clicked opens (a click ended the open entry
// as Enter does, and the walk opened the field after it, where the text
// then went), what was typed in the one left is kept, and a text longer
// than its field is told beside it.
TEST_F(FenetresDesParametres, UnClicSurUnChampDeLIdentiteOuvreCeChamp) {
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  std::vector<int32_t> ouverts;
  QString bulle;
  std::map<int32_t, std::string> vus;
  SurLaPage<TFrameParametreEtablissementIdentite>("Établissement", "Identité",
                                                  [&](TFrameParametreEtablissementIdentite& p) {
    // The tag of the field the open entry lies over, 0 when none is open.
    auto ouvert = [&p] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || !e->isVisible()) return 0;
      for (int32_t tag : {1, 2, 3, 4, 5, 6, 9, 11})
        if (p.Champ(tag)->geometry() == e->geometry()) return tag;
      return -1;
    };
    auto cliquer = [&p](int32_t tag) {
      QTest::mouseClick(p.Champ(tag), Qt::LeftButton, {}, p.Champ(tag)->rect().center());
    };
    // Each step once an entry is open: the field it lies over noted, the
    // text typed, then the next field clicked (the click runs inside the
    // entry's loop, so each step waits on a timer of its own).
    struct Pas {
      const char* texte;
      int32_t clic;
    };
    const std::vector<Pas> pas = {{"Grenoble", 5}, {"38000", 1}, {"", 5}, {"Valmont", 0}};
    // Taken by reference: the page waits below until the last step has run.
    std::function<void(size_t, int)> etape;
    etape = [&](size_t i, int essais) {
      if (i >= pas.size()) return;
      if (ouvert() == 0) {
        if (essais < 150) QTimer::singleShot(20, &p, [&etape, i, essais] { etape(i, essais + 1); });
        return;
      }
      ouverts.push_back(ouvert());
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (*pas[i].texte) {
        e->selectAll();
        QTest::keyClicks(e, pas[i].texte);
      }
      if (!pas[i].clic) {
        bulle = QToolTip::isVisible() ? QToolTip::text() : QString();
        QTest::keyClick(e, Qt::Key_Escape);
        return;
      }
      QTimer::singleShot(20, &p, [&etape, i] { etape(i + 1, 0); });
      cliquer(pas[i].clic);
    };
    QTimer::singleShot(0, &p, [&] {
      QTimer::singleShot(20, &p, [&etape] { etape(0, 0); });
      cliquer(6);
    });
    VT_ATTENDRE_VRAI(ouverts.size() == pas.size() && !TChampsSaisieSimple::Ouvert(), 8000);
    for (int32_t tag : {4, 5, 6, 9}) vus[tag] = p.Champ(tag)->text().toStdString();
    // Whatever is left open is given up before the window closes.
    if (TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert()) QTest::keyClick(e, Qt::Key_Escape);
  });
  EXPECT_EQ(ouverts, (std::vector<int32_t>{6, 5, 1, 5}));
  EXPECT_EQ(vus[6], "Grenoble");
  EXPECT_EQ(vus[5], "38000");
  EXPECT_EQ(vus[4], "");
  EXPECT_EQ(vus[9], "");
  EXPECT_EQ(bulle.toStdString(), "Ce champ tient au plus 5 caractères : la suite n'est pas prise.");
  ecran_->close();
}

// The default status chosen in the centre's page: its list drops under its
// box, from the box's left edge, and leaves the statuses list above it in
// sight. Before, it opened on the current status, over the ruler and the
// statuses list.
TEST_F(FenetresDesParametres, LaListeDuStatutParDefautSOuvreSousSaBoite) {
  Programme programme;
  ecran_ = OuvrirSession(programme);
  ASSERT_NE(ecran_, nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierActivationCFA(true);
  SurLaPage<TFicheParametreCCCAStatutsEnseignants>("Modules optionnels", "CFA",
                                                   [&](TFicheParametreCCCAStatutsEnseignants& p) {
    QComboBox* boite = p.StatutParDefaut();
    ASSERT_GE(boite->count(), 2);
    boite->setCurrentIndex(boite->count() - 1);
    QTest::mouseClick(boite, Qt::LeftButton, {}, boite->rect().center());
    QWidget* liste = boite->view()->window();
    VT_ATTENDRE_VRAI(liste->isVisible(), 3000);
    QTest::qWait(100);
    const QRect place = liste->geometry();
    const QPoint bas = boite->mapToGlobal(QPoint(0, boite->height()));
    EXPECT_EQ(place.left(), bas.x());
    EXPECT_GE(place.top(), bas.y()) << "the list over its box";
    const QRect statuts(p.ListeStatuts()->mapToGlobal(QPoint(0, 0)), p.ListeStatuts()->size());
    EXPECT_FALSE(place.intersects(statuts)) << "the list over the statuses";
    boite->hidePopup();
  });
}

}  // namespace
}  // namespace vt::essai
