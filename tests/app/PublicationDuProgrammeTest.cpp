// The teachers' timetables published from the program: "Création des pages
// Web" clicked in the "Fichier" menu opens the timetable print screen for
// the web; all teachers chosen and "Imprimer" clicked, every teacher's image
// and grid file are in the site, each image's period named by its dates,
// each image titled with its teacher's name and dates whatever the main
// window showed, and the supervision of the published pages follows.
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <filesystem>

#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/ImprimableEmploi.h"
#include "publishing/site/FicheHTML.h"
#include "services/contrats/ServiceVT_ParametresBase.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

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

  uint32_t premier = 0;
  ParcourirRessourcesDuGenre(TypeGenreRessource::Professeur, [&] {
    premier = XiArticleCourant(XiRessource);
    return true;
  });
  ASSERT_NE(premier, 0u);
  int32_t enseignants = 0;
  bool supervisee = false;
  std::string titre;
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
                          ASSERT_NE(f, nullptr);
                          EXPECT_TRUE(f->Publication);
                          // The title of a teacher's picture as the screen prepared it, opened from
                          // the teachers' list: a grid's, its tags replaced.
                          f->Emploi().OptionsEmploi().Titre.Developper(
                              premier, TypeDomaineHebdomadaire::Plage(1, 4), false, 0, 0, 4, 0, titre);
                          vt::essai::GarderCapture(f->grab(), "publication-ecran.png");
                          QTest::mouseClick(f->CadreDonnees()->RadioButton(2), Qt::LeftButton);
                          enseignants = f->CadreDonnees()->LabelNombre(2)->text().mid(1).chopped(1).toInt();
                          QTest::mouseClick(f->ButtonImprimer(), Qt::LeftButton);
                        },
                        [&](QWidget* w) {
                          auto* fiche = qobject_cast<TFicheHTML*>(w);
                          ASSERT_NE(fiche, nullptr);
                          supervisee = true;
                          vt::essai::GarderCapture(fiche->grab(), "publication-supervision.png");
                          fiche->reject();
                        }});
  Choisir(ecran_, "CmdCreationPagesWeb");
  ASSERT_TRUE(QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 30000));
  EXPECT_TRUE(supervisee);
  EXPECT_TRUE(messages.empty()) << messages.front();
  EXPECT_EQ(titre.find("<<"), std::string::npos) << titre;
  EXPECT_NE(titre.find(Rogner(NomRessource(premier))), std::string::npos) << titre;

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

  // The period of each image, as the site's visitor reads it (its script's
  // entities undone by Python): the days as numbers, the months by their
  // full names ("du 7 décembre 2026 au 4 décembre 2027"), never "07 déc.".
  const std::string script =
      "import html, re, sys\n"
      "for m in re.finditer(r'new Periode \\(\"[^\"]*\",\"([^\"]*)\",\"([^\"]*)\"\\)', open(sys.argv[1], "
      "encoding='utf-8').read()):\n"
      "  if m.group(2) != 'vide': print(html.unescape(m.group(1)))\n";
  QProcess python;
  python.start("/usr/bin/python3", {"-c", QString::fromStdString(script),
                                    QString::fromStdString(Chemin("site/_periode.js"))});
  ASSERT_TRUE(python.waitForFinished(20000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  const QStringList libelles = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(libelles.size(), enseignants);
  const QString mois = QString::fromUtf8("(janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|"
                                         "novembre|décembre)");
  const QRegularExpression periode("^du [1-9][0-9]?( " + mois + "( [0-9]{4})?)? au [1-9][0-9]? " + mois +
                                   " [0-9]{4}$");
  for (const QString& l : libelles) EXPECT_TRUE(periode.match(l).hasMatch()) << l.toStdString();
}

}  // namespace
}  // namespace vt::essai
