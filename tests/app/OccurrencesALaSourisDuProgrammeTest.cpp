// The occurrences of a course ("Détails" of the course commands) driven with
// the mouse on the program: a week's memo opened from its cell is the whole
// memo, and validating it keeps what the planner did not change; the type
// and duration cells change the course as the course commands do.

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/traitements/TraitementsVT_TypologieCours.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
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

// The type and duration cells of a week's row, clicked, and the row the
// planner picks in the chooser each opens.
class EditionDesOccurrences : public ListeProfesseurs {
 protected:
  // The sheet's course's details opened from the main menu, the cell of
  // that column in the first row clicked in the window's own system
  // window, then row `choix` (from 0) of the chooser it opens picked and the
  // window closed; false when one of them did not come.
  bool EditerPremiereLigne(const char* colonne, int32_t choix) {
    bool choisi = false, fini = false;
    QTimer pilote;
    pilote.setInterval(30);
    QObject::connect(&pilote, &QTimer::timeout, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (auto* f = qobject_cast<TFicheSelection*>(m); f && f->isVisible() && !choisi) {
        choisi = true;
        TKvdStringList* s = f->ListeSelection()->Liste();
        const QPoint p = s->viewport()->mapTo(f, s->RectangleCellule(0, s->FixedRows() + choix).center());
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
      } else if (auto* d = qobject_cast<TFicheDetailPlaceCours*>(m); d && !fini && !d->Lignes().empty()) {
        // Restarted, the pilot answers the chooser and the click's boxes
        // from within the click.
        pilote.stop();
        fini = true;
        TKvdStringList* l = d->Liste()->Liste();
        const int x = d->Liste()->PositionAffichageColonne(d->Liste()->IndiceColonne(colonne)) - 1;
        if (x >= 0) {
          pilote.start();
          const QPoint p = l->viewport()->mapTo(d, l->RectangleCellule(x, l->FixedRows()).center());
          QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, p);
          // The edit runs within this wait: it ends once the change is through.
          EXPECT_TRUE(QTest::qWaitFor([&] { return choisi; }, 5000)) << "no chooser came";
        }
        QTest::mouseClick(d->BoutonFermer(), Qt::LeftButton);
      }
    });
    pilote.start();
    QAction* details = Commande("CmdAfficherDetails");
    if (!details) return false;
    details->trigger();
    const bool ferme = QTest::qWaitFor([&] { return fini && !QApplication::activeModalWidget(); }, 10000);
    pilote.stop();
    return ferme && choisi;
  }
  static TypeCoursXi Lu(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return c;
  }
  static bool Modifie() { return NetBaseApplication(0)->SessionDeTravail()->EstModifie(); }
  // MARTIN's group given or refused the right to change courses.
  static void DonnerDroitDeModifier(bool accorde) { DonnerDroitAuGroupeModification(32, accorde); }
  // A type made for the test, and its row in the type chooser; -1 when
  // it cannot be made.
  static int32_t RangNouveauType() {
    if (!CreerTypologieCours("Travaux", TypeStructureTypologie::ST_Td)) return -1;
    const auto& lignes = PortsDialogueExtraction().Typologies;
    const TPortsDialogueExtraction::TLignes l = lignes ? lignes() : TPortsDialogueExtraction::TLignes{};
    for (size_t r = 0; r < l.size(); ++r)
      if (l[r].second == "Travaux") return int32_t(r);
    return -1;
  }
  static uint32_t TypeDuRang(int32_t rang) {
    const TPortsDialogueExtraction::TLignes l = PortsDialogueExtraction().Typologies();
    return l.at(size_t(rang)).first;
  }
  // Each cell's choice refused on the course: it keeps its type and its
  // duration, the base stays as it was, and the planner reads why.
  void ChaqueChoixEstRefuse(uint32_t cours, std::initializer_list<std::pair<const char*, int32_t>> choix) {
    const TypeCoursXi avant = Lu(cours);
    NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();
    for (const auto& [colonne, rang] : choix) {
      SCOPED_TRACE(colonne);
      messages.clear();
      ASSERT_TRUE(EditerPremiereLigne(colonne, rang));
      EXPECT_EQ(messages, std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()});
      EXPECT_EQ(Lu(cours).typologie, avant.typologie);
      EXPECT_EQ(Lu(cours).duree, avant.duree);
      EXPECT_FALSE(Modifie());
    }
  }
};

// Without the right to change courses, the planner picks a type and a
// duration for the week: the course keeps both, the base stays as it was,
// and each refusal is told.
TEST_F(EditionDesOccurrences, SansLeDroitDeModifierLesCoursChaqueRefusEstDit) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const int32_t type = RangNouveauType();
  ASSERT_GE(type, 0);
  ConnecterUtilisateurEnModification("MARTIN");
  DonnerDroitDeModifier(false);
  const uint32_t cours = ChoisirCours(2);
  ASSERT_NE(cours, 0u);
  ASSERT_EQ(Lu(cours).duree, 1u);
  ChaqueChoixEstRefuse(cours, {{"Duree", 1}, {"Type", type}});
  ecran_->FermerSansQuestion();
}

// A course its owner protected against the planner: the type he picks for
// the week is not written, nor the duration, and he reads why nothing
// changed.
TEST_F(EditionDesOccurrences, UnCoursProtegeContreLePlanificateurGardeTypeEtDuree) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const int32_t type = RangNouveauType();
  ASSERT_GE(type, 0);
  const uint32_t cours = ChoisirCours(2);
  ASSERT_NE(cours, 0u);
  ConnecterUtilisateurEnModification("MARTIN");
  DefinirLoginCourant("SPR");
  ASSERT_TRUE(AppelerService<IServiceCours>([&](IServiceCours& s) {
    return s.ModifierProtection(cours, TypeProtectionAcces::AccesProtege, "SPR");
  }));
  DefinirLoginCourant("MARTIN");
  ASSERT_TRUE(CoursProtege(cours));
  ChaqueChoixEstRefuse(cours, {{"Type", type}, {"Duree", 1}});
  ecran_->FermerSansQuestion();
}

// The supervisor: the type and a duration that fits are written at once,
// without a word; a duration that runs past the end of the placed course's
// day is refused, and he is told.
TEST_F(EditionDesOccurrences, LesCellulesEcriventOuDisentPourquoiNon) {
  Programme programme(QSize(1024, 768));
  ASSERT_NE(Ouvrir(programme), nullptr);
  const int32_t type = RangNouveauType();
  ASSERT_GE(type, 0);
  const uint32_t cours = ChoisirCours(2);
  ASSERT_NE(cours, 0u);
  ASSERT_EQ(Lu(cours).duree, 1u);

  ASSERT_TRUE(EditerPremiereLigne("Type", type));
  EXPECT_EQ(Lu(cours).typologie, TypeDuRang(type));
  ASSERT_TRUE(EditerPremiereLigne("Duree", 1));
  EXPECT_EQ(Lu(cours).duree, 2u);
  EXPECT_TRUE(messages.empty()) << messages.front();

  // Placed on the last place of the first day: two places run past it.
  const TypeDomaineHebdomadaire semaine = TypeDomaineHebdomadaire::Plage(1, 1);
  ASSERT_TRUE(EditerPremiereLigne("Duree", 0));
  ASSERT_EQ(Lu(cours).duree, 1u);
  ASSERT_EQ(ModifierPlaceCoursParService(cours, PlacesParJour() - 1, TypeEtatCours::Pose, semaine, true, true, true,
                                         {}, semaine),
            cours);
  ASSERT_TRUE(EstPlace(Lu(cours).etat));
  NetBaseApplication(0)->SessionDeTravail()->MarquerEnregistre();
  ASSERT_TRUE(EditerPremiereLigne("Duree", 1));
  EXPECT_EQ(Lu(cours).duree, 1u);
  EXPECT_EQ(messages, std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()});
  EXPECT_FALSE(Modifie());
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
