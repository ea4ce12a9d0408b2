/*
 * Plays two selection dialogs, one of ticked rows and one of subjects grouped under headers,
 * through clicks made while they are open. Each test fills the dialog's storage and callbacks,
 * queues a zero-delay timer, then opens the dialog with a call that blocks until it closes. The
 * timer's lambda therefore runs inside that call, and what it recorded is compared afterwards.
 * Tick states belong to the caller: the dialog reports a click and the callback changes the state.
 */
#include "screens/selection/SelectionCoches.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <map>

#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {


// The course states as a caller would list them: the tick in the caller's
// first byte; states 2 and 3 extracted.
TEST(SelectionAvecCoche, LignesDeLAppelantFiltreEtValidation) {
  TFicheSelectionAvecCoche f;
  f.CreerStockageCoches();
  // The second field ranks the rows: 5 - etat gives states 4, 3, 2, 1 the ranks 1, 2, 3, 4, so
  // they display in the reverse of their insertion order.
  for (uint32_t etat = 1; etat <= 4; ++etat)
    f.StockageCoches().push_back({etat, 5 - etat, {uint8_t(etat == 1), 0, 0}, etat == 2 || etat == 3});
  f.ListeSelection()->AjouterColonne(
      "1", 160, "", nullptr, [](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
        TFicheSelectionAvecCoche* fiche = TFicheSelectionAvecCoche::FicheDeLaListe(liste);
        // LigneAffichee counts from 1 without the fixed rows: with one fixed row, grid row 1 gives
        // 1 - 1 + 1 = 1.
        const TLigneACocher* l = fiche ? fiche->LigneAffichee(aRow - liste->FixedRows() + 1) : nullptr;
        if (!l) return;
        DessinerCoche(*liste->Canvas(), rect, l->Appelant[0] ? 2 : 0);
        liste->Canvas()->drawText(rect.adjusted(20, 0, 0, 0), Qt::AlignVCenter, "Etat " + QString::number(l->Element));
      });
  int validations = 0, entetes = 0;
  std::vector<uint32_t> cliques;
  QTimer::singleShot(0, [&] {
    ASSERT_EQ(f.LigneAffichee(1)->Element, 4u);  // the caller's order
    // Row 2 of the order 4, 3, 2, 1 is state 3. Once the filter leaves 3 and 2, that same state is
    // row 1, so both clicks reach it.
    f.ListeSelection()->CliquerLigne(2);
    f.CaseExtrait()->SetChecked(true);
    ASSERT_NE(f.LigneAffichee(2), nullptr);
    EXPECT_EQ(f.LigneAffichee(1)->Element, 3u);
    EXPECT_EQ(f.LigneAffichee(3), nullptr);
    f.ListeSelection()->CliquerLigne(1);
    vt::essai::GarderCapture(f.grab(), "selection-coches.png");
    f.BoutonValider()->click();  // refused: stays open
    EXPECT_TRUE(f.isVisible());
    f.BoutonValider()->click();
  });
  const int32_t resultat = f.AfficherSelection(
      [&] { ++entetes; },
      [&](int32_t ligne) {
        if (TLigneACocher* l = f.LigneAffichee(ligne)) {
          // Flips the caller's own byte; two clicks on state 3 bring it back to 0.
          l->Appelant[0] ^= 1;
          cliques.push_back(l->Element);
        }
      },
      [&] { return ++validations == 2; }, true);
  EXPECT_EQ(resultat, 1);
  EXPECT_EQ(cliques, (std::vector<uint32_t>{3, 3}));
  EXPECT_EQ(entetes, 0);
}

// Tried as a user would: subjects under their initials, one ticked by a
// click, the order changed to name then to a family through the menu, the
// extracted-only box kept as the subjects' choice of the selection dialog.
TEST(SelectionMatieres, TriParCodeNomEtFamille) {
  TFicheSelectionMatieres f;
  f.CreerStockageMatieres();
  // The literal is split after \x89 because the "c" that follows is a hexadecimal digit and would
  // be read as part of the escape.
  f.StockageMatieres().Matieres = {{1, "ECO", "\xC3\x89" "conomie", true},
                                   {2, "ANG", "Anglais", true},
                                   {3, "", "Atelier", false},
                                   {4, "MAT", "Math\xC3\xA9matiques", true}};
  f.StockageMatieres().SousFamille = [](uint32_t m, int32_t) { return m == 4 ? "Sciences" : ""; };
  f.Familles = [] { return std::vector<std::pair<int32_t, std::string>>{{7, "Domaines"}}; };
  std::map<uint32_t, uint8_t> coches{{2, 2}};
  // A subject missing from the map is inserted with 0, hence unticked.
  f.EtatCoche = [&](uint32_t m) { return coches[m]; };
  auto texte = [&] {
    std::string t;
    for (const auto& l : f.Affichees()) t += l.EstRubrique() ? "[" + l.Cle + "]" : std::to_string(l.Matiere);
    return t;
  };
  std::string parCode, parNom, parFamille, extraits;
  QTimer::singleShot(0, [&] {
    parCode = texte();
    f.ListeSelection()->CliquerLigne(6);  // subject 1 under "E"
    f.ListeSelection()->CliquerLigne(1);  // a header: nothing
    vt::essai::GarderCapture(f.grab(), "selection-matieres.png");
    TQLPopupMenu* menu = f.ConstruireMenuTri();
    ASSERT_EQ(menu->actions().size(), 3);
    menu->actions()[1]->trigger();
    parNom = texte();
    EXPECT_EQ(f.LabelTri()->text(), "Nom");
    // The menu is built again for the second choice; entry 2 is the family supplied by Familles,
    // after code and name.
    f.ConstruireMenuTri()->actions()[2]->trigger();
    parFamille = texte();
    EXPECT_EQ(f.LabelTri()->text(), "Domaines");
    f.CaseExtrait()->SetChecked(true);
    extraits = texte();
    f.BoutonAnnuler()->click();
  });
  std::vector<uint32_t> choisies;
  const int32_t resultat = f.AfficherSelectionMatieres(
      [&](uint32_t m) {
        choisies.push_back(m);
        coches[m] = coches[m] ? 0 : 2;
      },
      {}, true);
  EXPECT_EQ(resultat, 2);
  EXPECT_EQ(parCode, "[...]3[A]2[E]1[M]4");
  EXPECT_EQ(choisies, (std::vector<uint32_t>{1}));
  EXPECT_EQ(parNom, "[A]23[E]1[M]4");
  EXPECT_EQ(parFamille, "[ ]231[Sciences]4");
  EXPECT_EQ(extraits, "[ ]21[Sciences]4");
  // The box's state outlives the dialog in the options shared by genre, so it and the static sort
  // order are reset for the tests that follow.
  EXPECT_EQ(OptionsSelectionParGenre()[GS_Matieres].Extrait, 1);
  OptionsSelectionParGenre()[GS_Matieres].Extrait = 0;
  TFicheSelectionMatieres::TriCourant() = TriMatiereCode;
}

}  // namespace
}  // namespace vt
