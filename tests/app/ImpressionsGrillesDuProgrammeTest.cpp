// The occupation and planning prints reached from the program: a display of
// the teachers or courses tab shown, "Imprimer" clicked in the "Fichier"
// menu of the main window's menu bar; the print screen of that display opens
// (occupation grid, day, week or general planning), the PDF output is chosen
// and its "Imprimer" button writes a document that pdfinfo reads. An empty
// general planning is refused with its reason.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <bit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "printing/Cibles.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "publishing/site/PagesWeb.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ImpressionsGrillesDuProgramme : public ListeProfesseurs {
 protected:
  // "Imprimer" of the "Fichier" menu: the print screen that opens is set by
  // `regler`, then writes its PDF to the file, its output chosen and its
  // print button clicked, then `apres` run on the screen. False when the
  // screen was not answered whole or stayed open.
  bool ImprimerDuMenu(const QString& fichier, const std::function<void(TQLSkinFormImpression*)>& regler,
                      const std::function<void(TQLSkinFormImpression*)>& apres = {}) {
    auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
        [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
          f = fichier.toStdString();
          return true;
        });
    bool regle = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = dynamic_cast<TQLSkinFormImpression*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      regler(f);
      if (testing::Test::HasFatalFailure()) return;
      regle = true;
      // The output buttons sit on a frame of their own: clicked by their routine.
      auto* cible = f->findChild<TFrameImpGrilleCible*>();
      ASSERT_NE(cible, nullptr);
      cible->BoutonGenre(kCiblePDF)->click();
      auto* imprimer = f->findChild<QAbstractButton*>("ButtonImprimer");
      ASSERT_NE(imprimer, nullptr);
      QTest::mouseClick(imprimer, Qt::LeftButton);
      if (apres) apres(f);
    }});
    messages.clear();
    Choisir(ecran_, "CmdImprimer");
    const bool fini = QTest::qWaitFor([&] { return repondeur.Fini() && !QApplication::activeModalWidget(); }, 60000);
    TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
    return fini && regle;
  }
};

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
    bool deLaClasse = false;
    QString titre;
    ASSERT_TRUE(ImprimerDuMenu(fichier, [&](TQLSkinFormImpression* w) {
      deLaClasse = c.DeLaClasse(w);
      auto* f = dynamic_cast<TFicheImpressionGrille*>(w);
      ASSERT_NE(f, nullptr);
      titre = f->CadrePage()->FrameTitre()->TexteTitre()->toPlainText();
      vt::essai::GarderCapture(f->grab(), QString(c.capture) + "-ecran.png");
    }));
    EXPECT_TRUE(deLaClasse);
    // Each grid is titled by default: a page says whose grid it is.
    EXPECT_FALSE(titre.trimmed().isEmpty());
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(QFile::exists(fichier));
    EXPECT_GE(PagesDuPDF(fichier), 1);
    if (const QString pages = vt::essai::CheminCapture(c.capture); !pages.isEmpty())
      QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", fichier, pages});
  }
  ecran_->close();
}

// A grid printed to a PDF file in a folder that does not exist: the planner
// is told the file could not be made, and the print screen stays open with
// its settings, to print elsewhere. Before, the screen closed after the box
// as if the print were done.
TEST_F(ImpressionsGrillesDuProgramme, UnPDFQuiNePeutSEcrireLaisseLEcranOuvert) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEINDISPO"));
  Attendre();
  ASSERT_NE(AffichageListeCourant(), nullptr);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  CliquerProfesseur(professeurs.front());
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/absent/occupation.pdf";
  bool ouvertApres = false;
  ASSERT_TRUE(ImprimerDuMenu(fichier, [](TQLSkinFormImpression*) {}, [&](TQLSkinFormImpression* f) {
    ouvertApres = f->isVisible();
    if (auto* fermer = f->findChild<QAbstractButton*>("ButtonFermer")) fermer->click();
  }));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], VclQrReportVerifiezOuverturePDF.Texte());
  EXPECT_TRUE(ouvertApres) << "the print screen closed as if the file were written";
  EXPECT_FALSE(QFile::exists(fichier));
  ecran_->close();
}

// The pages' text of a PDF file by pdftotext, empty when it cannot be read.
QStringList PagesDuTexte(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  if (!texte.waitForFinished(20000) || texte.exitStatus() != QProcess::NormalExit || texte.exitCode() != 0) return {};
  QStringList pages = QString::fromUtf8(texte.readAllStandardOutput()).split('\f');
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.pop_back();
  return pages;
}

// A control of a print screen clicked where it is drawn, its tab shown
// first by a click on the tab's title.
void CliquerDansLEcran(QTabWidget* onglets, QAbstractButton* b) {
  for (int i = 0; i < onglets->count(); ++i)
    if (onglets->widget(i)->isAncestorOf(b))
      QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
  QApplication::processEvents();
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// An entry of a drop-down list chosen with the mouse: the list opened by a
// click, the entry clicked in it.
void ChoisirALaSouris(QComboBox* liste, const QString& texte) {
  const int rang = liste->findText(texte);
  ASSERT_GE(rang, 0) << texte.toStdString();
  QTest::mouseClick(liste, Qt::LeftButton);
  QAbstractItemView* vue = liste->view();
  VT_ATTENDRE_VRAI(vue->isVisible(), 3000);
  // The list takes no click in its first moments (none goes through it).
  QTest::qWait(QApplication::doubleClickInterval() + 50);
  const QModelIndex entree = vue->model()->index(rang, liste->modelColumn());
  vue->scrollTo(entree);
  QApplication::processEvents();
  // The entries' rectangles may run wider than the list drawn.
  const QPoint point(vue->viewport()->width() / 2, vue->visualRect(entree).center().y());
  QTest::mouseMove(vue->viewport(), point);
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, point);
  VT_ATTENDRE_VRAI(!vue->isVisible(), 3000);
  ASSERT_EQ(liste->currentIndex(), rang);
}

// Each print screen of a display of the teachers tab, opened by "Imprimer"
// in the "Fichier" menu, with one of its options left or set with the
// mouse: the PDF it writes shows what the option changes. The timetable's
// week lines named by their number; the day planning of every teacher with
// one teacher a grid, a page each; the week planning of the teacher
// selected with one week a page.
TEST_F(ImpressionsGrillesDuProgramme, UneOptionDeChaqueEcranSeLitDansLePDF) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_GT(professeurs.size(), 1u);
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(professeurs.front(), professeurs.front(), aller, retour);
  const QRegularExpression numeroDeSemaine("(^|\\s)S \\d+(\\s|$)");
  int32_t semaines = 0;

  struct Cas {
    const char* affichage;
    const char* capture;
    bool option;
    std::function<void(TQLSkinFormImpression*)> regler;
    std::function<void(const QStringList& pages)> verifier;
  };
  const Cas cas[] = {
      {"PRINCIPAL.PROFESSEURS.GRILLEEDT", "emploi-lignes", false,
       [](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         CliquerDansLEcran(f->Onglets(), f->BoutonMode(3));
       },
       [&](const QStringList& pages) {
         EXPECT_FALSE(pages.join("\n").contains(numeroDeSemaine)) << pages.value(0).left(800).toStdString();
       }},
      {"PRINCIPAL.PROFESSEURS.GRILLEEDT", "emploi-lignes-numeros", true,
       [](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         CliquerDansLEcran(f->Onglets(), f->BoutonMode(3));
         CliquerDansLEcran(f->Onglets(), f->findChild<QCheckBox*>("CheckBoxLibSemaineEnNumero"));
       },
       [&](const QStringList& pages) {
         EXPECT_TRUE(pages.join("\n").contains(numeroDeSemaine)) << pages.value(0).left(800).toStdString();
       }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGJOUR", "planning-jour-tous", false,
       [](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionPlanningJour*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         QAbstractButton* tous = f->CadreDonnees()->RadioButton(kChoixTout);
         QTest::mouseClick(tous, Qt::LeftButton, {}, QPoint(6, tous->height() / 2));
       },
       [&](const QStringList& pages) { EXPECT_LT(pages.size(), int(professeurs.size())); }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGJOUR", "planning-jour-un-par-grille", true,
       [](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionPlanningJour*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         QAbstractButton* tous = f->CadreDonnees()->RadioButton(kChoixTout);
         QTest::mouseClick(tous, Qt::LeftButton, {}, QPoint(6, tous->height() / 2));
         // One teacher a grid, typed over the count in the layout tab.
         QSpinBox* nombre = f->ComboBoxNombreRessourcesParGrille();
         QTabWidget* onglets = f->Onglets();
         for (int i = 0; i < onglets->count(); ++i)
           if (onglets->widget(i)->isAncestorOf(nombre))
             QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
         QApplication::processEvents();
         ASSERT_TRUE(nombre->isVisible());
         QTest::mouseClick(nombre, Qt::LeftButton);
         QTest::keyClick(nombre, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(nombre, "1");
         ASSERT_EQ(nombre->value(), 1);
       },
       [&](const QStringList& pages) { EXPECT_EQ(pages.size(), int(professeurs.size())); }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", "planning-semaine-dix", false,
       [&](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionPlanningSemaine*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         semaines = std::popcount(f->OptionsGrilleVT().Domaine().Semaines());
       },
       [&](const QStringList& pages) { EXPECT_LT(pages.size(), semaines); }},
      {"PRINCIPAL.PROFESSEURS.PLANNINGHEBDO", "planning-semaine-une", true,
       [&](TQLSkinFormImpression* w) {
         auto* f = qobject_cast<TFicheImpressionPlanningSemaine*>(w);
         ASSERT_NE(f, nullptr) << w->metaObject()->className();
         semaines = std::popcount(f->OptionsGrilleVT().Domaine().Semaines());
         QComboBox* nombre = f->ComboBoxNombreGrilleParPage();
         QTabWidget* onglets = f->Onglets();
         for (int i = 0; i < onglets->count(); ++i)
           if (onglets->widget(i)->isAncestorOf(nombre))
             QTest::mouseClick(onglets->tabBar(), Qt::LeftButton, {}, onglets->tabBar()->tabRect(i).center());
         QApplication::processEvents();
         ChoisirALaSouris(nombre, "1");
       },
       [&](const QStringList& pages) { EXPECT_EQ(pages.size(), semaines); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.capture);
    ASSERT_TRUE(ecran_->AfficherParNom(c.affichage));
    Attendre();
    TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
    if (zoom && std::string(c.affichage).find("GRILLEEDT") != std::string::npos) {
      ASSERT_TRUE(zoom->AfficherRessourceSurGrille(1, professeurs.front()));
      Attendre();
    }
    if (AffichageListeCourant()) {
      AffichageListeCourant()->SelectionnerElements({aller});
      NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
      Attendre();
    }
    QTemporaryDir dossier;
    const QString fichier = dossier.path() + "/" + c.capture + ".pdf";
    ASSERT_TRUE(ImprimerDuMenu(fichier, [&](TQLSkinFormImpression* f) {
      c.regler(f);
      vt::essai::GarderCapture(f->grab(), QString(c.capture) + "-ecran.png");
    }));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_TRUE(QFile::exists(fichier));
    const QStringList pages = PagesDuTexte(fichier);
    ASSERT_FALSE(pages.isEmpty()) << "pdftotext";
    c.verifier(pages);
    if (const QString pages = vt::essai::CheminCapture(c.capture); !pages.isEmpty())
      QProcess::execute("pdftoppm", {"-png", "-r", "50", "-f", "1", "-l", "1", fichier, pages});
  }
  ecran_->close();
}

// The courses' timetable is printable from "Fichier" once one of its grids
// shows a resource, and not while they are all empty.
// The teachers' timetables printed from the "Fichier" menu to PDF with "Un
// document par ressource": each file is named with its teacher's name as
// it is written, accents and all (they were dropped: "Lefvre Hlne").
TEST_F(ImpressionsGrillesDuProgramme, UnDocumentParRessourceGardeLesLettresDuNom) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  uint32_t cree = 0;
  ASSERT_FALSE(ServiceProfesseur()->Creer("LH", "LEFÈVRE", "Hélène", cree));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEEDT"));
  Attendre();
  QTemporaryDir dossier;
  ASSERT_TRUE(ImprimerDuMenu(dossier.path() + "/edt.pdf", [](TQLSkinFormImpression* w) {
    auto* f = qobject_cast<TFicheImpressionEmploi*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    QAbstractButton* tous = f->CadreDonnees()->RadioButton(kChoixTout);
    QTest::mouseClick(tous, Qt::LeftButton, {}, QPoint(6, tous->height() / 2));
    auto* cible = f->findChild<TFrameImpGrilleCible*>();
    ASSERT_NE(cible, nullptr);
    cible->BoutonGenre(kCiblePDF)->click();
    QCheckBox* unParRessource = nullptr;
    for (QCheckBox* c : cible->findChildren<QCheckBox*>())
      if (c->text() == QString::fromStdString(VclQrImprimanteUnDocumentParRessource.Texte())) unParRessource = c;
    ASSERT_NE(unParRessource, nullptr);
    ASSERT_TRUE(unParRessource->isVisible());
    if (!unParRessource->isChecked())
      QTest::mouseClick(unParRessource, Qt::LeftButton, {}, QPoint(6, unParRessource->height() / 2));
    ASSERT_TRUE(unParRessource->isChecked());
    vt::essai::GarderCapture(f->grab(), "un-document-par-ressource-ecran.png");
  }));
  const QStringList fichiers = QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files);
  EXPECT_EQ(fichiers.filter(QString::fromUtf8("LEFÈVRE")).size(), 1) << fichiers.join(" | ").toStdString();
  EXPECT_GT(fichiers.size(), 1) << fichiers.join(" | ").toStdString();
}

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
