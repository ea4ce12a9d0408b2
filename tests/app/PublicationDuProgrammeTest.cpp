// The teachers' timetables published from the program: "Création des pages
// Web" clicked in the "Fichier" menu opens the timetable print screen for
// the web; all teachers chosen and "Imprimer" clicked, every teacher's image
// and grid file are in the site, and the supervision of the published pages
// follows.
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <filesystem>

#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "publishing/site/FicheHTML.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

class PublicationDuProgramme : public ListeProfesseurs {};

TEST_F(PublicationDuProgramme, LesEmploisDesEnseignantsVontDansLeSite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::string index = Chemin("site/index.htm");
  ServiceParametresConfiguration()->ModifierFichierRacineHTML(index);
  QAction* commande = Commande("CmdCreationPagesWeb");
  ASSERT_NE(commande, nullptr);
  const QString captures = std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp";

  int32_t enseignants = 0;
  bool supervisee = false;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
                          ASSERT_NE(f, nullptr);
                          EXPECT_TRUE(f->Publication);
                          f->grab().save(captures + "/publication-ecran.png");
                          QTest::mouseClick(f->CadreDonnees()->RadioButton(2), Qt::LeftButton);
                          enseignants = f->CadreDonnees()->LabelNombre(2)->text().mid(1).chopped(1).toInt();
                          QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton);
                        },
                        [&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheHTML*>(w);
                          ASSERT_NE(fiche, nullptr);
                          supervisee = true;
                          fiche->grab().save(captures + "/publication-supervision.png");
                          fiche->reject();
                        }});
  Choisir(ecran_, "CmdCreationPagesWeb");
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
  EXPECT_TRUE(supervisee);
  EXPECT_TRUE(messages.empty()) << messages.front();

  ASSERT_GT(enseignants, 0);
  int32_t grilles = 0, images = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(Chemin("site/enseignants"), ec)) {
    grilles += e.path().extension() == ".xml";
    images += e.path().extension() == ".png";
  }
  EXPECT_EQ(grilles, enseignants);
  EXPECT_GE(images, enseignants);
  EXPECT_TRUE(fs::exists(Chemin("site/enseignants.htm")));
}

}  // namespace
}  // namespace vt::essai
