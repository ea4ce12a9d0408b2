// The courses of the selected blocks of the grids shown, reached from the
// course menu's entries while a grid is shown: they become the extraction or
// leave it, a son bringing or taking its whole family whatever the order of
// its brothers; a no changes nothing; a silenced question is a yes.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QTest>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/extraction/InstallationExtraction.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocCours.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ExtractionBlocs : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    // The ports as the program fills them, the question answered here.
    InstallerExtractionCours();
    programme = PortsExtractionCours().Demander;
    PortsExtractionCours().Demander = [this](const std::string& q) {
      questions.push_back(q);
      return oui;
    };
    a = CoursPlace(22, 2);
    b = CoursPlace(44, 2);
    pere = Cours(Sem(1, 30), Sem(1, 30));
    filsA = CoursPlace(66, 2);
    filsB = CoursPlace(88, 2);  // after its brother in the table
    LierFils(pere, filsA);
    LierFils(pere, filsB);
    fiche.Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
  }
  void TearDown() override {
    for (auto& g : grilles_) RetirerGrille(g.get());
    PortsExtractionCours() = {};
    PortsDialogueExtraction() = {};
    PortsChoixAffichage().ActualiserListeCours = nullptr;
    PortsFluxParametresUtilisateur().TablesExtraction[2] = {};
    BaseGrille::TearDown();
  }
  void Marquer(std::initializer_list<uint32_t> extraits) {
    for (uint32_t n : {a, b, pere, filsA, filsB})
      Changer(n, [&](TypeCoursXi& c) { c.extraction = std::count(extraits.begin(), extraits.end(), n) ? 1 : 0; });
  }
  std::set<uint32_t> Extraits() const {
    std::set<uint32_t> r;
    for (uint32_t n : {a, b, pere, filsA, filsB})
      if (CoursExtrait(n)) r.insert(n);
    return r;
  }
  TGrilleZoom& Grille() {
    TGrilleZoom& g = Emploi(prof, 700, 520);
    g.FicheCours = &fiche;
    EnregistrerGrille(egAffichageGrilles, &g);
    return g;
  }
  static void Cliquer(TGrilleZoom& g, uint32_t cours, Qt::KeyboardModifiers touches = {}) {
    for (int32_t i = 0; i < g.NombreLignes(); ++i) {
      int32_t position = 0;
      if (!g.Ligne(i)->Blocs().ChercherBlocDuCours(cours, position)) continue;
      TBlocShapeCours* s = static_cast<TBlocCours*>(g.Ligne(i)->Blocs().Bloc(position))->ShapeCours();
      ASSERT_TRUE(s && s->isVisible());
      QTest::mouseClick(s, Qt::LeftButton, touches, s->rect().center());
      return;
    }
    FAIL() << "no block for course " << cours;
  }
  // The course menu's entry with that text.
  void Choisir(const char* texte) {
    QWidget fenetre;
    QMenu menu;
    AjouterMenusCours(&menu, &fenetre);
    for (QAction* action : menu.actions())
      if (action->text() == QString::fromUtf8(texte)) {
        action->trigger();
        return;
      }
    FAIL() << "no entry " << texte;
  }

  std::function<bool(const std::string&)> programme;
  std::vector<std::string> questions;
  bool oui = true;
  TypeFicheCours fiche;
  uint32_t a = 0, b = 0, pere = 0, filsA = 0, filsB = 0;
};

TEST_F(ExtractionBlocs, LesEntreesDuMenuSurUneGrille) {
  Marquer({b});
  TGrilleZoom& g = Grille();
  Cliquer(g, a);
  Cliquer(g, filsA, Qt::ControlModifier);
  const std::vector<uint32_t> selection = g.CoursSelectionnesDesBlocs();
  EXPECT_EQ(std::set<uint32_t>(selection.begin(), selection.end()), (std::set<uint32_t>{a, filsA}))
      << "the blocks pressed, not the others";
  vt::essai::GarderCapture(g.grab(), "extraction_blocs_selectionnes.png");

  Choisir("Extraire les cours de la sélection");
  ASSERT_EQ(questions.size(), 1u);
  ASSERT_NE(TexteParDefaut("SupExtraExtraireCoursCorrespondants"), nullptr);
  EXPECT_EQ(questions[0], TexteParDefaut("SupExtraExtraireCoursCorrespondants"));
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{a, pere, filsA, filsB}))
      << "the blocks' courses replace the extraction; a son brings its family";

  // A no changes nothing; adding has no meaning on a grid and asks nothing.
  oui = false;
  Choisir("Enlever les cours de la sélection");
  EXPECT_EQ(questions.size(), 2u);
  oui = true;
  Choisir("Ajouter les cours de la sélection");
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{a, pere, filsA, filsB}));

  // The second son alone takes its whole family out.
  Cliquer(g, filsB);
  Choisir("Enlever les cours de la sélection");
  EXPECT_EQ(questions.size(), 3u);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{a}));
}

TEST_F(ExtractionBlocs, UnFilsSeulAmeneSaFamilleQuelQueSoitLOrdreDesFreres) {
  // Only the first son's block is selected: its brother, later in the table
  // and not selected, must not take the family back out.
  PortsExtractionCours().CoursDesBlocs = [this] { return std::vector<uint32_t>{filsA}; };
  Marquer({a, b});
  EXPECT_TRUE(ExtraireCoursCorrespondants());
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));

  PortsExtractionCours().CoursDesBlocs = [this] { return std::vector<uint32_t>{filsB}; };
  Marquer({a, pere, filsA, filsB});
  EXPECT_TRUE(EnleverCoursCorrespondants());
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{a}));
}

TEST_F(ExtractionBlocs, UneQuestionTueeVautOui) {
  ASSERT_TRUE(programme);
  const bool avant = ParametresUtilisateur().MessageEdt();
  ParametresUtilisateur().DefinirMessageEdt(false);
  EXPECT_TRUE(programme("SupExtraConfirmEnleverCours")) << "no box while the user silences questions";
  ParametresUtilisateur().DefinirMessageEdt(avant);
}

}  // namespace
}  // namespace vt::essai
