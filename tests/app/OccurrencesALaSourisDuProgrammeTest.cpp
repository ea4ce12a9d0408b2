// The occurrences of a course ("Détails" of the course commands) driven with
// the mouse on the program: a week's memo opened from its cell is the whole
// memo, and validating it keeps what the planner did not change.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/selection/SaisiesSimples.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/forms/SkinMemo.h"

namespace vt::essai {
namespace {

using OccurrencesALaSouris = ListeProfesseurs;

// A memo of two lines, its cell clicked in the row of one week: the memo
// window shows both lines, and "Valider" leaves the week's memo whole.
TEST_F(OccurrencesALaSouris, MemoDeLaSemaineOuvertEtGardeEntier) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t cours = ChoisirCours(1);
  ASSERT_NE(cours, 0u);
  const std::string memo = "Apporter la calculatrice\nSalle informatique";
  ModifierMemoCoursParService(cours, TypeChaineCourte255::De(memo), DomainePlein);
  ASSERT_EQ(TexteMemoCours(cours, 0), memo);

  std::string montre;
  int semaine = 0;
  bool fini = false;
  QTimer pilote;
  pilote.setInterval(30);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (auto* f = qobject_cast<TFicheMemo*>(m)) {
      montre = f->MemoTexte()->toPlainText().toStdString();
      QTest::mouseClick(f->BtnValider(), Qt::LeftButton);
    } else if (auto* d = qobject_cast<TFicheDetailPlaceCours*>(m); d && !semaine && !d->Lignes().empty()) {
      pilote.stop();
      semaine = d->Lignes().front().semaine;
      TKvdStringList* l = d->Liste()->Liste();
      const int colonne = d->Liste()->PositionAffichageColonne(d->Liste()->IndiceColonne("Memo")) - 1;
      ASSERT_GE(colonne, 0) << "no memo column shown";
      // The memo window the click opens is answered from within it.
      pilote.start();
      QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(colonne, l->FixedRows()).center());
      Attendre();
      fini = true;
      QTest::mouseClick(d->BoutonFermer(), Qt::LeftButton);
    }
  });
  pilote.start();
  ASSERT_NE(Commande("CmdAfficherDetails"), nullptr);
  Commande("CmdAfficherDetails")->trigger();
  VT_ATTENDRE_VRAI(fini && !QApplication::activeModalWidget(), 10000);
  pilote.stop();
  EXPECT_EQ(montre, memo) << "the memo window showed a part of the memo";
  EXPECT_EQ(TexteMemoCours(cours, 0), memo) << "validating the memo of week " << semaine << " cut it";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
