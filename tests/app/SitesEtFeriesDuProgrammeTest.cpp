// The establishment's sites, holidays and hours as a planner sets them in the
// program: each page reached from "Paramètres" in the main window's menus,
// its lists clicked and typed in through the settings window, and the base
// read once the window is closed.

#include <QColorDialog>
#include <QTabBar>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/joursferies/SupJourFerie.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/sites/SingletonSites.h"
#include "screens/settings/establishment/FeriesEtablissement.h"
#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/settings/establishment/SitesEtablissement.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

QString Texte(const TChaineRessource& t) { return QString::fromStdString(t.Texte()).remove('&'); }

class SitesEtFeriesDuProgramme : public ListeProfesseurs {
 protected:
  // A click where the window system puts it: on the window at that point of
  // the widget.
  static void CliquerDans(QWidget* w, const QPoint& p, bool doubleClic = false) {
    QWidget* fenetre = w->window();
    const QPoint point = w->mapTo(fenetre, p);
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
    if (doubleClic) QTest::mouseDClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
  }
  static void Sauver(QWidget* w, const char* nom) {
    (void)vt::essai::GarderCapture(w->grab(), nom);
  }
  // The next window in front over the current one answered from a timer,
  // for a window that a click on the current one opens.
  static void RepondreA(std::function<void(QWidget*)> reponse) {
    QWidget* avant = QApplication::activeModalWidget();
    auto* minuterie = new QTimer;
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, avant, reponse, essais = 0]() mutable {
      QWidget* m = QApplication::activeModalWidget();
      if (++essais < 500 && (!m || m == avant || !m->isVisible())) return;
      minuterie->stop();
      minuterie->deleteLater();
      if (m && m != avant) reponse(m);
      else ADD_FAILURE() << "no window came up";
    });
    minuterie->start(20);
  }
  // The settings window opened on a page from the menus; `sur` gets its
  // page, then the window is closed by its button; `vue` tells whether the
  // page was reached.
  template <class P>
  void SurPage(const TChaineRessource& groupe, const TChaineRessource& onglet, std::function<void(P*)> sur,
               bool& vue) {
    vue = false;
    std::deque<std::function<void(QWidget*)>> suivantes;
    suivantes.push_front([&](QWidget* w) {
      auto* fiche = qobject_cast<TFicheOnglets*>(w);
      ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
      QApplication::setActiveWindow(fiche);
      auto* page = qobject_cast<P*>(fiche->Page());
      ASSERT_NE(page, nullptr);
      vue = true;
      sur(page);
      // The window whole on a 1024 x 768 screen.
      EXPECT_LE(fiche->frameGeometry().width(), 1024);
      EXPECT_LE(fiche->frameGeometry().height(), 768);
      // A window in front over it may have taken the activation away.
      QApplication::setActiveWindow(fiche);
      QTest::mouseClick(fiche->BtnFermer(), Qt::LeftButton);
    });
    TRepondeur repondeur(std::move(suivantes));
    ChoisirDans(ecran_, Texte(EcrMenusParametres), Texte(groupe), Texte(onglet));
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  }
};

// A second site made on the sites' creation row turns management on, the
// new site's colour chosen with one click on its cell and the journey's delay
// with one click on its delay: the base holds each of them.
TEST_F(SitesEtFeriesDuProgramme, UnSiteEtSonTrajetSaisisDansLesListes) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_EQ(Sites().NombreSites(), 1u);
  TEntreesEnLigne entrees;
  bool vue = false;
  uint32_t premier = 0;
  SurPage<TFicheParametreEtablissementSites>(
      EcrParametreNouveauModulesOptionnels, SupConstSites,
      [&](TFicheParametreEtablissementSites* page) {
        TKvdStringList* l = page->ListeSite()->Liste();
        entrees.Repondre({"Annexe"});
        CliquerDans(l->viewport(), l->RectangleCellule(1, l->FixedRows() - 1).center());
        VT_ATTENDRE_EGAL(Sites().NombreSites(), 2u, 3000);
        VT_ATTENDRE_VRAI(Sites().Activation() == TypeGenreActivation::ToutMoment, 3000);
        EXPECT_TRUE(page->ActiveSite()->isChecked());
        int32_t annexe = -1;
        for (int32_t r = l->FixedRows(); r < l->RowCount(); ++r)
          if (Sites().NomSite(page->SiteDeLigne(r)) == "Annexe") annexe = r;
        ASSERT_GE(annexe, 0);
        RepondreA([](QWidget* w) {
          auto* d = qobject_cast<QColorDialog*>(w);
          ASSERT_NE(d, nullptr) << w->metaObject()->className();
          d->setCurrentColor(QColor(0, 0x80, 0));
          d->accept();
        });
        CliquerDans(l->viewport(), l->RectangleCellule(0, annexe).center());
        VT_ATTENDRE_EGAL(uint32_t(Sites().CouleurSite(page->SiteDeLigne(annexe))), 0x008000u, 3000);
        TKvdStringList* t = page->ListeTrajetSite()->Liste();
        ASSERT_FALSE(page->Trajets().empty());
        premier = page->Trajets().front();
        Sauver(page->window(), "i156_sites_programme.png");
        RepondreA([](QWidget* w) {
          auto* d = qobject_cast<TFicheDelaiTrajetSite*>(w);
          ASSERT_NE(d, nullptr) << w->metaObject()->className();
          QApplication::setActiveWindow(d);
          // "En jours", on its first entry: not before the next day.
          CliquerDans(d->Bouton(2), d->Bouton(2)->rect().center());
          Sauver(d, "i156_delai_trajet_programme.png");
          // Every entry whole in its list, beside the arrow.
          for (int32_t i = 0; i < 3; ++i)
            for (int k = 0; k < d->Liste(i)->count(); ++k)
              EXPECT_LE(d->Liste(i)->fontMetrics().horizontalAdvance(d->Liste(i)->itemText(k)) + 30, d->Liste(i)->width())
                  << d->Liste(i)->itemText(k).toStdString();
          ASSERT_TRUE(d->BtnValider()->isEnabled());
          QTest::mouseClick(d->BtnValider(), Qt::LeftButton);
        });
        CliquerDans(t->viewport(), t->RectangleCellule(2, t->FixedRows()).center());
      },
      vue);
  ASSERT_TRUE(vue);
  ASSERT_EQ(Sites().NombreSites(), 2u);
  EXPECT_EQ(Sites().Activation(), TypeGenreActivation::ToutMoment);
  uint32_t annexe = 0;
  for (uint32_t r = 1; r <= Sites().NombreSites(); ++r)
    if (Sites().NomSite(Sites().SiteDeRang(r)) == "Annexe") annexe = Sites().SiteDeRang(r);
  ASSERT_NE(annexe, 0u);
  EXPECT_EQ(uint32_t(Sites().CouleurSite(annexe)), 0x008000u);
  ASSERT_NE(premier, 0u);
  EXPECT_EQ(Sites().DureeTrajetDe(premier), -1);
  ecran_->close();
}

// Two holidays painted on the calendar's first full week make one period,
// listed; clicked in the list then deleted by its key, it is gone from the
// base. The hours' preview shows the day's labels on Monday and Tuesday.
TEST_F(SitesEtFeriesDuProgramme, UnePeriodeFerieeSupprimeeAuClavier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TDateTime ferie = 0;
  size_t listees = 0;
  bool vue = false;
  SurPage<TFicheParametreEtablissementFeries>(
      EcrMenusParamAdmin, EcrParametreEtablissementFeries, [&](TFicheParametreEtablissementFeries* page) {
        TCalendrierFeries* g = page->GrilleJoursFeries();
        const TDateTime premiere = TTempsVT::PremiereDate();
        const TDateTime c0 = PremiereCaseOnglet(premiere, page->TabSetMois()->currentIndex());
        int32_t ligne = 0;
        while (c0 + 7 * ligne < premiere) ++ligne;
        ferie = c0 + 7 * ligne + 1;
        QTest::mousePress(g, Qt::LeftButton, {}, g->RectangleCase(1, ligne).center());
        QTest::mouseMove(g, g->RectangleCase(2, ligne).center());
        QTest::mouseRelease(g, Qt::LeftButton, {}, g->RectangleCase(2, ligne).center());
        listees = page->Lignes().size();
        TKvdStringList* l = page->ListeJoursFeries()->Liste();
        Sauver(page->window(), "i156_feries_programme.png");
        // The dates whole in their columns at the program's font.
        const QFontMetrics mesure(l->font());
        EXPECT_LE(mesure.horizontalAdvance("30/12/2026") + 5, l->RectangleCellule(0, l->FixedRows()).width());
        CliquerDans(l->viewport(), l->RectangleCellule(0, l->FixedRows()).center());
        QTest::keyClick(page->window()->windowHandle(), Qt::Key_Delete);
      },
      vue);
  ASSERT_TRUE(vue);
  EXPECT_EQ(listees, 1u);
  EXPECT_FALSE(EstJourFerie(ferie));
  EXPECT_FALSE(EstJourFerie(ferie + 1));

  QStringList titres;
  SurPage<TFicheParametreEtablissementHoraires>(
      EcrMenusParamAdmin, EcrParametreEtablissementHoraires, [&](TFicheParametreEtablissementHoraires* page) {
        TCustomGrilleZoom* g = page->GrilleExemple();
        EXPECT_EQ(g->ColCount(), 2);
        titres = g->TitreLignes();
        Sauver(page->window(), "i156_horaires_programme.png");
        EXPECT_TRUE(QRect(QPoint(), page->size()).contains(g->geometry()));
      },
      vue);
  ASSERT_TRUE(vue);
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
  ASSERT_NE(l, nullptr);
  ASSERT_GE(titres.size(), 2);
  EXPECT_EQ(titres[0].toStdString(), l->EstVisibleEcran(H_Debut, 0) ? l->LireLibelle(H_Debut, 0) : "");
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
