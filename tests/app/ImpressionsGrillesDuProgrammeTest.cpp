// The occupation and planning prints reached from the program: a display of
// the teachers or courses tab shown, "Imprimer" clicked in the "Fichier"
// menu of the main window's menu bar; the print screen of that display opens
// (occupation grid, day, week or general planning), the PDF output is chosen
// and its "Imprimer" button writes a document that pdfinfo reads. An empty
// general planning is refused with its reason.
#include <QPlainTextEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "publishing/site/PagesWeb.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class ImpressionsGrillesDuProgramme : public ListeProfesseurs {};

// The pages of a PDF file by pdfinfo, -1 when it cannot be read.
int32_t PagesDuPDF(const QString& fichier) {
  QProcess info;
  info.start("pdfinfo", {fichier});
  if (!info.waitForFinished(20000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) return -1;
  const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(info.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST_F(ImpressionsGrillesDuProgramme, ChaqueAffichageImprimeSaGrilleDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(professeurs.front(), professeurs.front(), aller, retour);
  const QString captures = std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp";

  struct Cas {
    const char* affichage;
    const char* capture;
    bool (*DeLaClasse)(QWidget*);
  };
  const Cas cas[] = {
      {"PRINCIPAL.PROFESSEURS.GRILLEINDISPO", "occupation",
       [](QWidget* w) { return qobject_cast<TFicheImpressionOccupation*>(w) != nullptr; }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGJOUR", "planning-jour",
       [](QWidget* w) { return qobject_cast<TFicheImpressionPlanningJour*>(w) != nullptr; }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", "planning-semaine",
       [](QWidget* w) { return qobject_cast<TFicheImpressionPlanningSemaine*>(w) != nullptr; }},
      {"PRINCIPAL.COURS.PLANNINGRESS", "planning-general",
       [](QWidget* w) { return qobject_cast<TFicheImpressionPlanningGeneral*>(w) != nullptr; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.affichage);
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    if (TFicheAffichagePlanningGeneral* general = TFicheAffichagePlanningGeneral::Instance();
        general && std::string(c.affichage).find("COURS") != std::string::npos) {
      // An empty general planning has nothing to print, and says so.
      general->Vider();
      Attendre();
      messages.clear();
      Choisir(ecran_, "CmdImprimer");
      ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
      EXPECT_NE(messages.front().find("Aucune"), std::string::npos) << messages.front();
      // The planner's row: the first teacher.
      ASSERT_TRUE(general->AjouterRessourcePlanning(professeurs.front()));
      Attendre();
    }
    if (std::string(c.affichage).find("PROFESSEURS") != std::string::npos && AffichageListeCourant()) {
      AffichageListeCourant()->SelectionnerElements({aller});
      NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
      Attendre();
    }
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/" + c.capture + ".pdf";
    auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
        [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
          f = fichier.toStdString();
          return true;
        });
    bool deLaClasse = false;
    QString titre;
    TRepondeur repondeur({[&](QWidget* w) {
      deLaClasse = c.DeLaClasse(w);
      auto* f = dynamic_cast<TFicheImpressionGrille*>(w);
      ASSERT_NE(f, nullptr);
      titre = f->CadrePage()->FrameTitre()->TexteTitre()->toPlainText();
      f->grab().save(captures + "/" + c.capture + "-ecran.png");
      // The output buttons sit on a tab not shown: clicked by their own routine.
      f->CadreCible()->BoutonGenre(kCiblePDF)->click();
      QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton);
    }});
    messages.clear();
    Choisir(ecran_, "CmdImprimer");
    const bool fini = QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 60000);
    TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
    ASSERT_TRUE(fini);
    EXPECT_TRUE(deLaClasse);
    // Each grid is titled by default: a page says whose grid it is.
    EXPECT_FALSE(titre.trimmed().isEmpty());
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_GE(PagesDuPDF(fichier), 1);
    QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", fichier, captures + "/" + c.capture});
  }
  ecran_->close();
}

// The courses' timetable is printable from "Fichier" once one of its grids
// shows a resource, and not while they are all empty.
TEST_F(ImpressionsGrillesDuProgramme, LaGrilleDesCoursSImprimeQuandElleMontreUneRessource) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURS.GRILLEEDT"));
  Attendre();
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  for (int32_t i = 1; i <= 4; ++i) zoom->Grille(i)->Vider();
  Attendre();
  EXPECT_FALSE(DefinitionImpressionApplication().ImpressionPossible());
  ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, professeurs.front()));
  Attendre();
  EXPECT_TRUE(DefinitionImpressionApplication().ImpressionPossible());
  // The site's supervision opens on the kind of the timetable shown last.
  ASSERT_TRUE(PortsPagesWeb().GenreDernierEmploiAffiche);
  EXPECT_EQ(PortsPagesWeb().GenreDernierEmploiAffiche(), TypeGenreRessource::Professeur);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, diplomes.front()));
  EXPECT_EQ(PortsPagesWeb().GenreDernierEmploiAffiche(), TypeGenreRessource::Classe);

  // The teachers' availability grid shown as a planning prints as one.
  auto* definitions = dynamic_cast<TDefinitionImpressionClientGraphique*>(&DefinitionImpressionApplication());
  ASSERT_NE(definitions, nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEINDISPO"));
  Attendre();
  ParametresUtilisateur().DefinirChoixAffichageGrille(0);
  EXPECT_EQ(definitions->CleCourante(), "PROFESSEURS.GRILLEINDISPO");
  ParametresUtilisateur().DefinirChoixAffichageGrille(1);
  EXPECT_EQ(definitions->CleCourante(), "PROFESSEURS.GRILLEINDISPO.INDISPOSPLANNING");
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
