#include "screens/settings/pages/FicheOnglets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <string>
#include <vector>

#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

std::string Courant(TArbreOnglets& a, const char* groupe) {
  TOnglet* t = a.Groupe(groupe)->Onglets().Courant();
  return t ? t->Nom() : std::string();
}

// Each page says which tab it belongs to and leaves a trace when it goes.
struct Traces {
  std::vector<std::string> evenements;
  std::vector<std::string> codes;
  ~Traces() {
    for (const std::string& c : codes) EnregistrerPage(c, {});
  }
  void Enregistrer(std::initializer_list<const char*> liste) {
    codes.insert(codes.end(), liste.begin(), liste.end());
    for (const char* code : liste)
      EnregistrerPage(code, [this, c = std::string(code)](QWidget* parent) {
        evenements.push_back("+" + c);
        auto* page = new QLabel(QString::fromStdString(c), parent);
        QObject::connect(page, &QObject::destroyed, [this, c] { evenements.push_back("-" + c); });
        return page;
      });
  }
};

// Acts on the window once it shows, then closes it.
std::function<void(TFicheOnglets&)> Puis(std::function<void(TFicheOnglets&)> action) {
  return [action](TFicheOnglets& f) {
    QTimer::singleShot(0, &f, [&f, action] {
      action(f);
      f.BtnFermer()->click();
    });
  };
}

TGraphicTab* OngletGraphique(TQLControleCollectionAffichage* c, const char* code) {
  return c->OngletDe(c->Collection()->Rechercher(code));
}

// Each group remembers the last of the tabs activated while it was built.
TEST(FicheOnglets, OngletsCourantsALaConstruction) {
  TArbreOnglets& p = GroupesParametres();
  EXPECT_EQ(Courant(p, "ETA"), "IDENTITE");
  EXPECT_EQ(Courant(p, "GEN"), "HORAIRES");
  EXPECT_EQ(Courant(p, "OPT"), "COURRIER");
  EXPECT_EQ(Courant(p, "AUT"), "DISPO");
  TArbreOnglets& f = GroupesPreferences();
  EXPECT_EQ(Courant(f, "AFF"), "GENAFF");
  EXPECT_EQ(Courant(f, "IMP"), "");
  EXPECT_EQ(Courant(f, "PLA"), "PPLA");
  EXPECT_EQ(Courant(f, "DON"), "DOCOU");
  EXPECT_EQ(Courant(f, "PLN"), "PLCOC");
  std::string code = "rien";
  CodeGroupeOnglet(*p.Groupe("OPT")->Onglets().Rechercher("SITE"), code);
  EXPECT_EQ(code, "OPT");
}

TEST(FicheOnglets, OuvertureSurGroupeEtOnglet) {
  Traces traces;
  traces.Enregistrer({"DISPO", "POND", "SITE", "HORAIRES", "COURRIER"});
  int actualisations = 0;
  InstallerActualisationApresParametres([&] { ++actualisations; });
  struct Cas {
    const char* groupe;
    const char* onglet;
    const char* attendu;
  } cas[] = {
      {"AUT", "", "DISPO"},
      {"OPT", "", "COURRIER"},
      {"AUT", "POND", "POND"},
      // An unknown tab, or group, changes nothing: the window opens where it was left.
      {"OPT", "INCONNU", "POND"},
      {"XXX", "SITE", "POND"},
      {"opt", "site", "SITE"},
  };
  for (const Cas& c : cas) {
    std::string vu;
    const std::string dernier = OuvrirFicheParametres(false, c.groupe, c.onglet, Puis([&](TFicheOnglets& f) {
      auto* label = qobject_cast<QLabel*>(f.Page());
      vu = label ? label->text().toStdString() : std::string();
    }));
    EXPECT_EQ(vu, c.attendu) << c.groupe << "/" << c.onglet;
    EXPECT_EQ(dernier, c.attendu);
  }
  EXPECT_EQ(actualisations, 6);
  // A tab without page shows nothing and keeps the window's current tab.
  std::string vu = "?";
  OuvrirFicheParametres(false, "GEN", "FERIES", Puis([&](TFicheOnglets& f) {
    vu = f.Page() ? "page" : "";
    EXPECT_EQ(f.OngletCourant(), nullptr);
  }));
  EXPECT_EQ(vu, "");
  // Closing on the families tab refreshes nothing in the main window.
  actualisations = 0;
  OuvrirFicheParametres(false, "AUT", "FAMILLE", Puis([](TFicheOnglets&) {}));
  EnregistrerPage("FAMILLE", [](QWidget* p) { return new QLabel("FAMILLE", p); });
  OuvrirFicheParametres(false, "AUT", "FAMILLE", Puis([](TFicheOnglets&) {}));
  EXPECT_EQ(actualisations, 1);
  // The preferences reload the main window's list on every close.
  OuvrirFichePreference(false, "AFF", "", Puis([](TFicheOnglets&) {}));
  EXPECT_EQ(actualisations, 2);
  InstallerActualisationApresParametres({});
  EXPECT_GE(traces.evenements.size(), 2u);
}

// Tabs shown by who is connected and by the base's settings.
TEST(FicheOnglets, OngletsSelonLUtilisateurEtLaBase) {
  bool administrateur = false, modules = false, eleves = true;
  InstallerContexteArbres({[&] { return administrateur; }, [&] { return modules; }, [&] { return eleves; }});
  ActualiserArbres();
  TOnglets& autres = GroupesParametres().Groupe("AUT")->Onglets();
  TOnglets& donnees = GroupesPreferences().Groupe("DON")->Onglets();
  EXPECT_FALSE(autres.Rechercher("GENSAU")->Visible);
  EXPECT_FALSE(autres.Rechercher("GENJOU")->Visible);
  EXPECT_TRUE(GroupesParametres().Groupe("OPT")->Onglets().Rechercher("STATUT")->Visible);
  EXPECT_FALSE(donnees.Rechercher("DOMOD")->Visible);
  EXPECT_TRUE(donnees.Rechercher("DOETU")->Visible);
  administrateur = true;
  modules = true;
  eleves = false;
  std::vector<std::string> barre;
  OuvrirFicheParametres(false, "AUT", "", Puis([&](TFicheOnglets& f) {
    for (TGraphicTab* t : f.ControleOnglets()->OngletsGraphiques()) barre.push_back(t->Objet()->Nom());
  }));
  EXPECT_NE(std::find(barre.begin(), barre.end(), "GENSAU"), barre.end());
  EXPECT_EQ(std::find(barre.begin(), barre.end(), "GENJOU"), barre.end());
  EXPECT_TRUE(donnees.Rechercher("DOMOD")->Visible);
  EXPECT_FALSE(donnees.Rechercher("DOETU")->Visible);
  InstallerContexteArbres({});
  ActualiserArbres();
}

// A click on a tab makes its page, then frees the old one; during an entry
// the click and the closing are refused and the entry is told.
TEST(FicheOnglets, ChangementDOngletEtRefusPendantUneSaisie) {
  Traces traces;
  traces.Enregistrer({"GENAFF", "CCOU"});
  bool saisie = false;
  InstallerTesterSaisieEnCours([&] { return saisie; });
  OuvrirFichePreference(false, "AFF", "GENAFF", [&](TFicheOnglets& f) {
    QTimer::singleShot(0, &f, [&] {
      traces.evenements.clear();
      TGraphicTab* ccou = OngletGraphique(f.ControleOnglets(), "CCOU");
      ASSERT_NE(ccou, nullptr);
      saisie = true;
      EtatSaisie() = 0;
      QTest::mouseClick(ccou, Qt::LeftButton, {}, ccou->rect().center());
      EXPECT_EQ(Courant(GroupesPreferences(), "AFF"), "GENAFF");
      EXPECT_TRUE(EtatSaisie() & SaisieAnnulee);
      f.BtnFermer()->click();
      EXPECT_TRUE(f.isVisible());
      saisie = false;
      QTest::mouseClick(ccou, Qt::LeftButton, {}, ccou->rect().center());
      EXPECT_EQ(Courant(GroupesPreferences(), "AFF"), "CCOU");
      EXPECT_EQ(traces.evenements, (std::vector<std::string>{"+CCOU", "-GENAFF"}));
      vt::essai::GarderCapture(f.grab(), "vt-preferences.png");
      f.BtnFermer()->click();
    });
  });
  InstallerTesterSaisieEnCours({});
  EXPECT_EQ(traces.evenements.back(), "-CCOU");
}

// The reduced mode shows only the tabs of its one group.
TEST(FicheOnglets, ModeReduit) {
  bool barreCachee = false;
  std::string groupe;
  OuvrirFichePreference(true, "PLN", "", Puis([&](TFicheOnglets& f) {
    barreCachee = !f.ControleGroupes()->isVisible();
    groupe = f.ControleOnglets()->Collection()->Proprietaire()->Nom();
  }));
  EXPECT_TRUE(barreCachee);
  EXPECT_EQ(groupe, "AFF");
}

// The floating course sheet never stays over an open window: hidden when it
// shows and at each tick; the preferences window brings it back on closing
// only when it holds courses and the current display works with it.
TEST(FicheOnglets, FicheCoursMasqueePendantLOuverture) {
  TFicheCours* fiche = TFicheCours::Instance(true);
  ASSERT_NE(fiche, nullptr);
  fiche->show();
  bool cacheeALOuverture = false, cacheeApresTic = false;
  OuvrirFichePreference(false, "AFF", "", [&](TFicheOnglets& f) {
    QTimer::singleShot(0, &f, [&] {
      cacheeALOuverture = !fiche->isVisible();
      fiche->show();
      QTest::qWait(400);
      cacheeApresTic = !fiche->isVisible();
      f.BtnFermer()->click();
    });
  });
  EXPECT_TRUE(cacheeALOuverture);
  EXPECT_TRUE(cacheeApresTic);
  EXPECT_FALSE(fiche->isVisible()) << "an empty sheet does not come back (the sheet's own tests show the rest)";
  // The settings window hides it too, and leaves it hidden.
  OuvrirFicheParametres(false, "GEN", "", Puis([](TFicheOnglets&) {}));
  EXPECT_FALSE(fiche->isVisible());
}

// A click on a tab is refused while the selection dialog shows; an opening
// on codes is not.
TEST(FicheOnglets, RefusPendantLaSelection) {
  std::vector<std::string> courants;
  OuvrirFichePreference(false, "AFF", "GENAFF", Puis([&](TFicheOnglets& f) {
    TGraphicTab* ccou = OngletGraphique(f.ControleOnglets(), "CCOU");
    ASSERT_NE(ccou, nullptr);
    TFicheSelection::Instance().show();
    EXPECT_TRUE(SelectionVisible());
    QTest::mouseClick(ccou, Qt::LeftButton, {}, ccou->rect().center());
    courants.push_back(Courant(GroupesPreferences(), "AFF"));
    TFicheSelection::Instance().hide();
    QTest::mouseClick(ccou, Qt::LeftButton, {}, ccou->rect().center());
    courants.push_back(Courant(GroupesPreferences(), "AFF"));
  }));
  TFicheSelection::Liberer();
  EXPECT_EQ(courants, (std::vector<std::string>{"GENAFF", "CCOU"}));
}

// The colours a page changed are applied once the window is gone, and only those.
TEST(FicheOnglets, CouleursAppliqueesALaFermeture) {
  int actualisations = 0;
  InstallerActualisationCouleursPrincipales([&] { ++actualisations; });
  OuvrirFichePreference(false, "AFF", "CCOU", Puis([](TFicheOnglets&) {}));
  EXPECT_EQ(actualisations, 0);
  for (uint8_t bit : {TFicheOnglets::ModifCouleursPrincipales, TFicheOnglets::ModifActualiserCouleurs})
    OuvrirFichePreference(false, "AFF", "CCOU", Puis([bit](TFicheOnglets& f) { f.Modifications |= bit; }));
  EXPECT_EQ(actualisations, 2);
  InstallerActualisationCouleursPrincipales({});
}

}  // namespace
}  // namespace vt
