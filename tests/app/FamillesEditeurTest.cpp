// The families editor of the program, opened while the teachers tab is
// current: a family created by typing on the creation row takes the
// teachers' kind and offers its rubrics at once; a name already listed is
// refused; the kinds of a family are changed in their tick dialog, whose
// Valider waits while the family would keep no kind.

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "screens/resources/sheets/ChoixGenreFamille.h"
#include "screens/resources/sheets/FicheFamille.h"
#include "screens/selection/DecoSelection.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::ListeProfesseurs;
using essai::Programme;

class FamillesEditeur : public ListeProfesseurs {
 protected:
  // A click on the cell of a row (0 the creation row) and column of a list
  // of the editor, then the texts typed one after the other, each ended by
  // Return; Escape after the last.
  void TaperDans(TQLSkinListe* l, int32_t ligne, int32_t colonne, QStringList textes) {
    QTimer::singleShot(50, l, [this, l, textes]() mutable { Suite(l, textes); });
    const QRect cellule = l->Liste()->RectangleCellule(colonne, ligne + l->Liste()->FixedRows() - 1);
    QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  }
  void Suite(TQLSkinListe* l, QStringList textes) {
    QWidget* racine = l->window();
    QPointer<QLineEdit> edit;
    for (QLineEdit* e : racine->findChildren<QLineEdit*>())
      if (e->isVisible()) edit = e;
    if (!edit) return;
    if (textes.isEmpty()) {
      QTest::keyClick(edit, Qt::Key_Escape);
      return;
    }
    edit->clear();
    QTest::keyClicks(edit, textes.takeFirst());
    QTest::keyClick(edit, Qt::Key_Return);
    QTimer::singleShot(80, l, [this, l, textes] { Suite(l, textes); });
  }
  // The editor, shown over the program's main window.
  std::unique_ptr<TFicheFamille> EditeurMontre() {
    auto fiche = std::make_unique<TFicheFamille>();
    fiche->show();
    Attendre();
    return fiche;
  }
  static std::vector<std::string> NomsRubriques(uint32_t famille) {
    TPossede<TArrayOfNumero> n(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(famille, n.get());
    std::vector<std::string> noms;
    for (int32_t i = 0; i < n->GetNombreElements(); ++i) noms.push_back(NomSousFamille(n->Element(i)));
    std::sort(noms.begin(), noms.end());
    return noms;
  }
};

TEST_F(FamillesEditeur, CreationRubriquesEtGenres) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto fiche = EditeurMontre();
  EXPECT_EQ(fiche->GenreNouvelles(), GF_Professeurs);
  // Nothing selected: the message stands where the rubrics would.
  EXPECT_EQ(fiche->FamilleSelectionnee(), 0u);
  EXPECT_TRUE(fiche->PanelMessageAucuneSelection()->isVisible());
  EXPECT_FALSE(fiche->ListeRubriques()->isVisible());

  // A family typed on the creation row, then two rubrics offered at once.
  TaperDans(fiche->ListeFamilles(), 0, 0, {"  Anciennete  ", "Junior", "Senior"});
  Attendre(1200);
  const uint32_t famille = NumeroFamilleDeNom(TypeChaineCourte30::De("Anciennete"));
  ASSERT_NE(famille, 0u);
  EXPECT_TRUE(GenresDeLaFamille(famille) == (TypeGenresFamilles{GF_Professeurs}));
  EXPECT_EQ(NomsRubriques(famille), (std::vector<std::string>{"Junior", "Senior"}));
  EXPECT_EQ(fiche->FamilleSelectionnee(), famille);
  EXPECT_TRUE(fiche->ListeRubriques()->isVisible());
  vt::essai::GarderCapture(fiche->grab(), "i99_editeur_familles.png");
  EXPECT_TRUE(messages.empty()) << messages.front();

  // The same name again is refused in words.
  TaperDans(fiche->ListeFamilles(), 0, 0, {"Anciennete"});
  Attendre(600);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "Ce nom est déjà dans la liste.");

  // The kinds: unticking the only kind waits; ticking rooms lets Valider go.
  bool attente = false, permis = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* d = qobject_cast<TQLSelecAvecHandlers*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    d->ListeSelection()->CliquerLigne(2);  // teachers
    attente = !d->BoutonValider()->isEnabled();
    for (int32_t r = 0; r < d->Frame()->NombreLignes(); ++r)
      if (d->Frame()->TexteLigne(r) == QString::fromStdString(LibelleGenreFamille(GF_Salles)))
        d->ListeSelection()->CliquerLigne(uint32_t(r + 1));
    permis = d->BoutonValider()->isEnabled();
    vt::essai::GarderCapture(d->grab(), "i99_genres_famille.png");
    QTest::mouseClick(d->BoutonValider(), Qt::LeftButton);
  }});
  ChoisirGenresFamille(famille);
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_TRUE(attente);
  EXPECT_TRUE(permis);
  EXPECT_TRUE(GenresDeLaFamille(famille) == (TypeGenresFamilles{GF_Salles}));
  fiche.reset();
  ecran_->close();
}

// The bubble of the families list, asked as the list asks it (the column
// from 1, the row from the first data row): the kinds of the row's family
// over the kinds column, nothing over the name column.
TEST_F(FamillesEditeur, LaBulleDesGenresEstCelleDeLaLigneSurvolee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  auto fiche = EditeurMontre();
  TaperDans(fiche->ListeFamilles(), 0, 0, {"Aaa premiere"});
  Attendre(800);
  const uint32_t famille = NumeroFamilleDeNom(TypeChaineCourte30::De("Aaa premiere"));
  ASSERT_NE(famille, 0u);
  TQLSkinListe* l = fiche->ListeFamilles();
  ASSERT_EQ(l->NombreSelections(), 1);
  const uint32_t ligne = l->LigneSelectionnee(1);
  QString nomCol;
  int32_t sup = 0;
  EXPECT_EQ(l->SurAccederHint(l, 2, ligne, nomCol, sup), QString::fromStdString(LibelleGenreFamille(GF_Professeurs)));
  EXPECT_EQ(nomCol, "2");
  EXPECT_EQ(l->SurAccederHint(l, 1, ligne, nomCol, sup), QString());
  EXPECT_EQ(nomCol, "1");
  fiche.reset();
  ecran_->close();
}

}  // namespace
}  // namespace vt
