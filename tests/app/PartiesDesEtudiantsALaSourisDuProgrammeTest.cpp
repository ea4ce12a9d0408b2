// A student's TD groups and options chosen from the student list of the
// running program: the TD cell of a student who has a diploma and no TD yet
// opens the diplomas' window with that diploma's TD shown, one ticked and
// validated puts him in it; opened from the diploma cell, a double click on
// the diploma's name shows its TD. The window showed the diplomas alone,
// and a double click folded back what its first click had unfolded.

#include <QTest>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "database/xi/Xi.h"
#include "screens/selection/SelectionAvecCoche.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class PartiesDesEtudiants : public ListeEtudiantsEssai {
 protected:
  // The rank on screen of the diploma's row, or of its part's; -1 when not shown.
  static int32_t Rang(TFicheSelectionAvecCocheEtDeploie* f, uint32_t diplome, uint32_t partie = 0) {
    for (size_t i = 0; i < f->Affichees().size(); ++i)
      if (const TLigneCocheDeploie* r = f->Affichees()[i];
          !r->EstRubrique() && r->Diplome == diplome && r->Partie == partie)
        return int32_t(i);
    return -1;
  }
  // A point of a cell of the window's list (column 0 the tick, 1 the name),
  // in the window, where the mouse reaches it through its system window.
  static QPoint Point(TFicheSelectionAvecCocheEtDeploie* f, int32_t colonne, int32_t rang) {
    TKvdStringList* k = f->ListeSelection()->Liste();
    return k->viewport()->mapTo(f, k->RectangleCellule(colonne, k->FixedRows() + rang).center());
  }
  // The window opened by a double click on the student's cell of that
  // column, `dedans` run in it.
  void OuvrirDepuis(TFicheListeEtudiants* liste, uint32_t eleve, const char* colonne,
                    const std::function<void(TFicheSelectionAvecCocheEtDeploie*)>& dedans,
                    bool* suite = nullptr) {
    CliquerEtudiant(liste, eleve);
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t x = liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne(colonne)) - 1;
    ASSERT_GE(x, 0) << colonne << " shown";
    const QPoint cellule(l->RectangleCellule(x, 0).center().x(), CelluleEtudiant(liste, eleve).y());
    // Validated, the window opens again for the next row's student: that
    // one is cancelled, which ends the entry.
    const auto annuler = [suite](QWidget* w) {
      if (suite) *suite = true;
      if (auto* f = qobject_cast<TFicheSelectionAvecCocheEtDeploie*>(w))
        QTest::mouseClick(f->BoutonAnnuler(), Qt::LeftButton, {}, f->BoutonAnnuler()->rect().center());
    };
    bool repondue = false;
    TRepondeur repondeur({[&](QWidget* w) {
                            repondue = true;
                            auto* f = qobject_cast<TFicheSelectionAvecCocheEtDeploie*>(w);
                            ASSERT_NE(f, nullptr) << w->metaObject()->className();
                            dedans(f);
                            if (QApplication::activeModalWidget() != f) return;
                            QTest::mouseClick(f->BoutonAnnuler(), Qt::LeftButton, {},
                                              f->BoutonAnnuler()->rect().center());
                          },
                          annuler});
    QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(ecran_, cellule));
    VT_ATTENDRE_VRAI(repondue && !QApplication::activeModalWidget(), 10000);
    Attendre(600);
    VT_ATTENDRE_VRAI(!QApplication::activeModalWidget(), 10000);
    Attendre(200);
  }
};

TEST_F(PartiesDesEtudiants, LesTDDuDiplomeSeChoisissentDepuisLaListe) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_TRUE(diplome && !tds.empty());
  const uint32_t alpha = EtudiantDans("ALPHA", "Luc", 37000, diplome);
  const uint32_t bravo = EtudiantDans("BRAVO", "Emma", 38000, diplome);
  ASSERT_TRUE(alpha && bravo);
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);

  // From the TD cell: the diploma's TD are there to tick.
  bool tdMontre = false;
  // Validated, the entry goes on: the window opens for the next row.
  bool suite = false;
  OuvrirDepuis(liste, alpha, "ColEleveTD", [&](TFicheSelectionAvecCocheEtDeploie* f) {
    const int32_t rang = Rang(f, diplome, tds.front());
    tdMontre = rang >= 0;
    if (!tdMontre) return;
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, Point(f, 0, rang));
    GarderCapture(f->grab(), "td-depuis-la-liste.png");
    QTest::mouseClick(f->BoutonValider(), Qt::LeftButton, {}, f->BoutonValider()->rect().center());
  }, &suite);
  EXPECT_TRUE(suite) << "validated, the window did not go on with the next row's student";
  EXPECT_TRUE(tdMontre) << "the TD cell showed the diplomas alone";
  EXPECT_NE(AppartenanceDeLEleveALaRessource(tds.front(), alpha), 0u) << "the student is not in the TD";
  EXPECT_NE(AppartenanceDeLEleveALaRessource(diplome, alpha), 0u) << "the student left the diploma";

  // From the diploma cell the parts are folded; a double click on the
  // diploma's name shows them and leaves its tick.
  bool avant = true, apres = false, coche = false;
  OuvrirDepuis(liste, bravo, "ColEleveClasse", [&](TFicheSelectionAvecCocheEtDeploie* f) {
    avant = Rang(f, diplome, tds.front()) >= 0;
    const int32_t rang = Rang(f, diplome);
    ASSERT_GE(rang, 0) << "the diploma is listed";
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, Point(f, 1, rang));
    QApplication::processEvents();
    apres = Rang(f, diplome, tds.front()) >= 0;
    coche = f->Affichees()[size_t(Rang(f, diplome))]->Coche;
  });
  EXPECT_FALSE(avant) << "parts shown before the double click";
  EXPECT_TRUE(apres) << "the double click left the TD folded";
  EXPECT_TRUE(coche) << "the double click changed the diploma's tick";
  EXPECT_EQ(AppartenanceDeLEleveALaRessource(tds.front(), bravo), 0u);
  ecran_->FermerSansQuestion();
}

// The keys of the window opened from the diploma cell: Right and "+" show
// the TD of the diploma the arrows reached, Left and "-" fold them, from
// the diploma or from one of its TD; after a click on the diploma's tick
// the keys act on that row. The window kept no current row: the keys did
// nothing, and a click left the next key at the top of the list.
TEST_F(PartiesDesEtudiants, LesTouchesDeplientLeDiplomeCourant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_TRUE(diplome && !tds.empty());
  const uint32_t alpha = EtudiantDans("ALPHA", "Luc", 37000, diplome);
  ASSERT_TRUE(alpha);
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);

  std::vector<std::pair<std::string, bool>> vus;
  bool coche = false;
  OuvrirDepuis(liste, alpha, "ColEleveClasse", [&](TFicheSelectionAvecCocheEtDeploie* f) {
    QApplication::setActiveWindow(f);
    auto taper = [f](Qt::Key touche, char texte = 0) {
      QTest::keyClick(f->windowHandle(), touche, {}, texte);
      QApplication::processEvents();
    };
    auto montre = [&] { return Rang(f, diplome, tds.front()) >= 0; };
    auto noter = [&](const char* quoi) { vus.emplace_back(quoi, montre()); };
    const int32_t rang = Rang(f, diplome);
    ASSERT_GE(rang, 0);
    for (int32_t n = 0; n <= rang + 1 && int32_t(f->ListeSelection()->LigneSelectionnee(1)) != rang + 1; ++n)
      taper(Qt::Key_Down);
    ASSERT_EQ(int32_t(f->ListeSelection()->LigneSelectionnee(1)), rang + 1) << "the arrows reach the diploma";
    noter("ouvert");
    taper(Qt::Key_Right);
    noter("Droite");
    GarderCapture(f->grab(), "td-deplies-au-clavier.png");
    taper(Qt::Key_Left);
    noter("Gauche");
    taper(Qt::Key_Plus, '+');
    noter("+");
    // From its TD, Left folds the diploma.
    taper(Qt::Key_Down);
    taper(Qt::Key_Left);
    noter("Gauche sur le TD");
    taper(Qt::Key_Minus, '-');
    noter("-");
    // A click on the diploma's tick, then Right on that row.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, Point(f, 0, Rang(f, diplome)));
    QApplication::processEvents();
    taper(Qt::Key_Right);
    noter("Droite après un clic");
    coche = f->Affichees()[size_t(Rang(f, diplome))]->Coche;
  });
  const std::vector<std::pair<std::string, bool>> attendus{
      {"ouvert", false}, {"Droite", true},  {"Gauche", false}, {"+", true},
      {"Gauche sur le TD", false}, {"-", false}, {"Droite après un clic", true}};
  EXPECT_EQ(vus, attendus);
  EXPECT_FALSE(coche) << "a click on the tick flips it once; the keys leave it";
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
