// The main window's domain bar on the offscreen platform: what its editors
// show of the working weeks and the course sheet, and which change a click
// in each of them hands to the week-domain entry.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "domain/fiche/FicheCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "tests/domain/SemainesEssai.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

struct SceneBarre {
  D travail = essai::Semaines({1, 2, 3, 4, 5, 6});
  TypeSemainesFicheSaisie fiche;
  std::vector<uint32_t> cours;
  TypeRessourceFicheSaisie ressource;
  std::vector<D> nouveauTravail;
  std::vector<std::vector<uint32_t>> envoyes;
  std::vector<TypeParametresModificationDomaines> demandes;
  std::vector<std::string> informations;

  void Installer() {
    TypePortSaisieDomaines p;
    p.DroitModifierCours = [] { return true; };
    p.CoursFiche = [this] { return cours; };
    p.SemainesFiche = [this] { return fiche; };
    p.LireCours = [](uint32_t n, TypeCoursSaisie& c) {
      c.numero = n;
      c.nombreSeances = 3;
      return true;
    };
    p.SemainesTravail = [this] { return travail; };
    p.RessourceSelectionnee = [this](TypeRessourceFicheSaisie& r) {
      r = ressource;
      return ressource.ressource != 0;
    };
    p.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(0); };
    p.Confirmer = [](const std::string&) { return true; };
    p.Informer = [this](const std::string& t, const std::string&) { informations.push_back(t); };
    p.ModifierSemainesTravail = [this](const D& s) {
      nouveauTravail.push_back(s);
      travail = s;
    };
    p.ModifierDomaines = [this](const std::vector<uint32_t>& c, const TypeParametresModificationDomaines& d) {
      envoyes.push_back(c);
      demandes.push_back(d);
      return uint32_t(c.size());
    };
    PortSaisieDomaines() = std::move(p);
  }
};

class BarreDomainesEcran : public ::testing::Test {
 protected:
  void SetUp() override { EtatBarreDomaines() = {}; }
  void TearDown() override { PortSaisieDomaines() = {}; }
  SceneBarre scene;
};

void Cliquer(TQLSkinCustomDomaine& e, int32_t semaine) {
  const QPoint centre = e.Rangee()->RectCellule(semaine).center();
  QTest::mouseClick(e.Rangee(), Qt::LeftButton, {}, centre);
}

TEST_F(BarreDomainesEcran, EditorsShowTheWorkingWeeksTheSheetAndItsResource) {
  scene.Installer();
  {
    // No course in the sheet: only the working weeks can be changed.
    TBarreDomaines barre(nullptr, true);
    EXPECT_EQ(barre.Objet()->NombreDomaines(), 4);
    EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurTravail)->Domaine(), scene.travail);
    EXPECT_FALSE(barre.EditeurDuGenre(GenreEditeurTravail)->DomaineActif().EstVide());
    EXPECT_TRUE(barre.EditeurDuGenre(GenreEditeurCours)->DomaineActif().EstVide());
    EXPECT_TRUE(barre.EditeurDuGenre(GenreEditeurRessource)->DomaineActif().EstVide());
  }
  scene.cours = {7, 8};
  scene.fiche.nombreCours = 2;
  scene.fiche.unionCours = essai::Semaines({2, 3, 4});
  scene.fiche.differencesCours = essai::Semaines({4});
  scene.fiche.unionPotentiel = essai::Semaines({1, 2, 3, 4, 5});
  scene.ressource.ressource = 12;
  scene.ressource.libelle = "DUPONT";
  scene.ressource.unionSemaines = essai::Semaines({2, 3});
  // The resource's row edits the weeks the sheet allows it.
  const D autorisees = FicheCours().Synthese.SemainesAutorisees;
  FicheCours().Synthese.SemainesAutorisees = D::Plage(1, 20);
  TBarreDomaines barre(nullptr, true);
  FicheCours().Synthese.SemainesAutorisees = autorisees;
  EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurCours)->Domaine(), essai::Semaines({2, 3, 4}));
  EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurCours)->DomaineSecondaire(), essai::Semaines({4}));
  EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurPotentiel)->Domaine(), essai::Semaines({1, 2, 3, 4, 5}));
  // Two courses: no number of sessions beside the potential weeks.
  EXPECT_FALSE(barre.EditeurDuGenre(GenreEditeurPotentiel)->EditionValeur());
  EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurRessource)->Domaine(), essai::Semaines({2, 3}));
  EXPECT_EQ(barre.Objet()->LibelleDomaines()[3], "DUPONT");
  barre.resize(900, barre.height());
  barre.show();
  QApplication::processEvents();
  vt::essai::GarderCapture(barre.grab(), "barre_domaines.png");

  // Without the potential editor the course and resource editors move down.
  TBarreDomaines sansPotentiel(nullptr, false);
  EXPECT_EQ(sansPotentiel.Objet()->NombreDomaines(), 3);
  EXPECT_EQ(sansPotentiel.EditeurDuGenre(GenreEditeurPotentiel), nullptr);
  EXPECT_EQ(sansPotentiel.EditeurDuGenre(GenreEditeurCours), sansPotentiel.Objet()->Domaine(2));
}

TEST_F(BarreDomainesEcran, AClickInAnEditorChangesTheWeeksOfItsKind) {
  scene.cours = {7};
  scene.fiche.nombreCours = 1;
  scene.fiche.unionCours = essai::Semaines({2, 3});
  scene.Installer();
  TBarreDomaines barre(nullptr, true);
  barre.resize(900, barre.height());
  barre.show();
  QApplication::processEvents();

  // A working week taken off: the user's working weeks change and the bar
  // shows them.
  Cliquer(*barre.EditeurDuGenre(GenreEditeurTravail), 6);
  ASSERT_EQ(scene.nouveauTravail.size(), 1u);
  EXPECT_FALSE(scene.nouveauTravail[0].Contient(6));
  EXPECT_EQ(barre.EditeurDuGenre(GenreEditeurTravail)->Domaine(), scene.nouveauTravail[0]);
  EXPECT_TRUE(scene.envoyes.empty());

  // A course week added: the sheet's course goes to the service with it.
  Cliquer(*barre.EditeurDuGenre(GenreEditeurCours), 5);
  ASSERT_EQ(scene.envoyes.size(), 1u);
  EXPECT_EQ(scene.envoyes[0], std::vector<uint32_t>{7});
  EXPECT_TRUE(scene.demandes[0].ADCAAjouter.Contient(5));
  EXPECT_EQ(EtatBarreDomaines().genre, GenreEditeurAucun);
}

}  // namespace
}  // namespace vt::essai
