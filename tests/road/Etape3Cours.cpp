// Step 3: courses. Two copies of a protected course made on the course
// creation screen (a subject and a teacher taken from their pickers), then
// the weeks of one of them changed from the course menu's period dialog.

#include <QComboBox>
#include <QCheckBox>
#include <QTableWidget>

#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "tests/road/CoursEtVues.h"
#include "tests/road/Route.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::route {
namespace {

// The row of the course list that shows that course, -1 when none.
int32_t LigneDuCours(uint32_t cours) {
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  for (uint32_t r = 1; int32_t(r) < liste->RowCount() - liste->FixedRows() + 1; ++r)
    if (TFicheListeCours2::CoursDeLaLigne(r) == cours) return liste->FixedRows() + int32_t(r) - 1;
  return -1;
}

TEST_F(Route, Etape3_Cours) {
  Programme programme;
  TEcranPrincipal* ecran = Reprendre(programme, 3);
  ASSERT_NE(ecran, nullptr);
  Choisir("Cours", "Liste des cours");
  ASSERT_TRUE(QTest::qWaitFor([] { return TFicheListeCours2::Instance() != nullptr; }, 5000));
  const std::set<uint32_t> avant = CoursDeLaBase();

  // The creation screen: a subject and a teacher, each by a double click on
  // its list's "+" row and the picker's last row; two copies; protected.
  int etapeCreation = 0;
  autre = [this, &etapeCreation](QWidget* modale) {
    if (auto* choix = qobject_cast<TFicheSelection*>(modale)) {
      ChoisirDerniereLigne(choix);
      return true;
    }
    auto* creation = qobject_cast<TFicheCreation*>(modale);
    if (!creation) return false;
    if (++etapeCreation > 40) {
      QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
      return true;
    }
    for (const uint8_t categorie :
         {uint8_t(CategorieMatiere), GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))}) {
      QTableWidget* l = creation->Liste(categorie);
      if (l->rowCount() >= 2) continue;
      // Once the pilot has returned: the picker's modal loop must not run
      // inside the pilot's call.
      const QPoint ligne = l->visualItemRect(l->item(0, 0)).center();
      QTimer::singleShot(0, l, [l, ligne] { QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, ligne); });
      return true;
    }
    if (creation->Exemplaires()->currentIndex() == 0) {
      creation->Exemplaires()->setFocus();
      QTest::keyClick(creation->Exemplaires(), Qt::Key_Down);
      return true;
    }
    if (!creation->Protection()->isChecked()) {
      QTest::mouseClick(creation->Protection(), Qt::LeftButton, {}, QPoint(6, creation->Protection()->height() / 2));
      return true;
    }
    Capturer(3, "creation", creation);
    QTest::mouseClick(creation->BoutonCreer(), Qt::LeftButton);
    return true;
  };
  Choisir("Cours", "Nouveau cours...");
  ASSERT_TRUE(QTest::qWaitFor([] { return !TFicheCreation::Instance(); }, 20000)) << "the creation screen closed";
  Attendre();
  std::vector<uint32_t> crees;
  for (uint32_t c : CoursDeLaBase())
    if (!avant.contains(c)) crees.push_back(c);
  ASSERT_EQ(crees.size(), 2u) << "two copies made; messages: " << (messages.empty() ? "" : messages.back());
  for (uint32_t c : crees) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    EXPECT_NE(uint32_t(x.protection), 0u) << "protected at its creation";
    EXPECT_NE(uint32_t(x.matiere), 0u);
    EXPECT_GE(LigneDuCours(c), 0) << "in the course list";
    Noter("cours", std::to_string(c));
    Noter("cours-protege", std::to_string(c));
  }
  Capturer(3, "cours-crees");

  // The first one alone in the sheet, by a click on its row; then its
  // period: one of its weeks clicked off in the period dialog.
  const uint32_t premier = crees.front();
  TKvdCustomAbstractList* liste = TFicheListeCours2::Instance()->ListeCours()->Liste();
  const int32_t ligne = LigneDuCours(premier);
  ASSERT_GE(ligne, 0);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->RectangleCellule(1, ligne).center());
  Attendre();
  const uint64_t semainesAvant = TCours::DomaineCoursNumero(premier);
  ASSERT_NE(semainesAvant, 0u);
  int semaineOtee = 0;
  for (int s = 52; s >= 1 && !semaineOtee; --s)
    if (semainesAvant >> s & 1) semaineOtee = s;
  bool periodeVue = false;
  int essaisValidation = 0;
  autre = [&](QWidget* modale) {
    auto* periode = qobject_cast<TFicheSaisieDomaine*>(modale);
    if (!periode) return false;
    // A skinned button takes a click only in the active window.
    QApplication::setActiveWindow(periode);
    if (!periodeVue) {
      periodeVue = true;
      TQLSkinCustomDomaine* editeur = periode->DomaineEnSaisie()->Domaine(1);
      TQLSkinCustomPanelDomaine* rangee = editeur->Rangee();
      QTest::mouseClick(rangee, Qt::LeftButton, {}, rangee->RectCellule(semaineOtee).center());
      Capturer(3, "periode", periode);
    }
    // Validated once the dialog takes the change; left with "Annuler" when
    // it never does, the step then fails on the weeks.
    if (++essaisValidation > 100) QTest::mouseClick(periode->BoutonAnnuler(), Qt::LeftButton);
    else if (periode->BoutonValider()->isEnabled()) QTest::mouseClick(periode->BoutonValider(), Qt::LeftButton);
    return true;
  };
  Choisir("Cours", "Période des cours...");
  ASSERT_TRUE(QTest::qWaitFor([&] { return periodeVue && !qobject_cast<TFicheSaisieDomaine*>(QApplication::activeModalWidget()); }, 10000))
      << (messages.empty() ? "the period dialog was not shown" : messages.back());
  Attendre();
  const uint64_t semainesApres = TCours::DomaineCoursNumero(premier);
  EXPECT_EQ(semainesApres, semainesAvant & ~(uint64_t(1) << semaineOtee)) << "week " << semaineOtee << " taken off";
  Noter("cours-semaines", std::to_string(premier) + "=" + std::to_string(semainesApres));
  autre = nullptr;
  Capturer(3, "periode-changee");
  Enregistrer();
}

}  // namespace
}  // namespace vt::route
