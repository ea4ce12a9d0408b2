// The timetable print screen on the three teachers of the fixture: opened
// for its key, it counts the teachers, writes one PDF per teacher, shows
// the preview, refuses the courses' key, and its data frame falls back on
// the choices that have something to print.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/PortsImpression.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt::essai {
namespace {

class FicheEmploi : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    ListerLesEnseignants();
  }
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    PortsImpression().SelectionListe = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  TProprietes proprietes;
};

TEST_F(FicheEmploi, OnePdfPerTeacherFromTheScreen) {
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  // Nothing selected: the saved choice of the selection falls back on the
  // extraction; all three are counted.
  TFrameImpGrilleChoixDonnees& donnees = *fiche.CadreDonnees();
  EXPECT_FALSE(donnees.RadioButton(0)->isEnabled());
  EXPECT_EQ(donnees.Choix, 1);
  EXPECT_EQ(donnees.LabelNombre(2)->text(), "(3)");
  fiche.show();
  QApplication::processEvents();
  fiche.grab().save(QString::fromUtf8(qgetenv("VT_PNG_DIR").isEmpty() ? "/tmp" : qgetenv("VT_PNG_DIR")) +
                    "/fiche_emploi.png");

  QTemporaryDir dossier;
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCiblePDF), Qt::LeftButton);
  ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCiblePDF);
  auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles().Cible(kCiblePDF));
  pdf->OptionsPDF().DemanderFichier = false;
  pdf->OptionsPDF().OuvertureDossier = false;
  pdf->OptionsPDF().Dossier = dossier.path().toStdString();
  pdf->OptionsPDF().UnDocumentParRessource = true;
  const uint16_t filtre = fiche.Emploi().OptionsEmploi().FiltreCours;
  ASSERT_TRUE(fiche.Lancer(false));
  // The run's own options are put back.
  EXPECT_EQ(fiche.Emploi().OptionsEmploi().FiltreCours, filtre);
  EXPECT_FALSE(fiche.Emploi().OptionsEmploi().AutoriserSautPageAnticipe);

  const QStringList fichiers = QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  ASSERT_EQ(fichiers.size(), 3) << fichiers.join(",").toStdString();
  for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
    const QStringList trouve = fichiers.filter(nom);
    ASSERT_EQ(trouve.size(), 1) << nom;
    const QString chemin = dossier.path() + "/" + trouve.front();
    if (const int32_t pages = PagesPDF(chemin); pages >= 0) {
      EXPECT_EQ(pages, 1) << nom;
    }
    if (const int32_t verif = VerifierPDF(chemin); verif >= 0) {
      EXPECT_EQ(verif, 0) << nom;
    }
  }
}

// The mail output's choices show their whole texts in the screen as it
// opens: beside one another they were cut ("Joindre la versio", "Per").
TEST_F(FicheEmploi, MailChoicesShowTheirWholeTexts) {
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  fiche.show();
  QApplication::processEvents();
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
  ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCibleMail);
  QApplication::processEvents();
  for (QWidget* panneau : {fiche.CadreCible()->PanelEmail(), fiche.CadreCible()->PanelFormat()})
    for (QAbstractButton* b : panneau->findChildren<QAbstractButton*>())
      if (b->isVisible()) {
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
      }
  fiche.grab().save(QString::fromUtf8(qgetenv("VT_PNG_DIR").isEmpty() ? "/tmp" : qgetenv("VT_PNG_DIR")) +
                    "/fiche_emploi_email.png");
}

TEST_F(FicheEmploi, PreviewShowsEveryTeacherAndLeavesTheScreenOpen) {
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  int32_t pages = -1;
  fiche.AvantApercu = [&](TFicheApercuImp& apercu) {
    pages = fiche.Rapport().NombrePages();
    QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
  };
  EXPECT_FALSE(fiche.Lancer(true));
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(fiche.Rapport().NombrePages(), 0);
}

// The per-page list follows the mode: the grid counts that fill a sheet in
// the grid modes, 1 to 49 lines in the week-line mode, each written into
// its own option.
TEST_F(FicheEmploi, PerPageListFollowsTheMode) {
  EXPECT_EQ(NombresParPageProposes(0), (std::vector<int32_t>{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18}));
  EXPECT_EQ(NombresParPageProposes(3).size(), 49u);
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  QComboBox* liste = fiche.ComboBoxNombreGrilleParPage();
  TOptionsImprimableEmploi& o = fiche.Emploi().OptionsEmploi();
  EXPECT_EQ(liste->count(), 12);
  EXPECT_EQ(liste->currentText(), "1");
  liste->activated(liste->findText("6"));
  EXPECT_EQ(o.NbGrillesMaxParPage, 6);
  fiche.BoutonMode(3)->click();
  EXPECT_EQ(liste->count(), 49);
  EXPECT_EQ(liste->currentText(), "10");
  EXPECT_TRUE(fiche.LabelNombreParPage()->text().startsWith(Q(EcrImpressionEmploiNbreLignesParPage)));
  liste->activated(liste->findText("5"));
  EXPECT_EQ(o.NbLignesParGrille, 5);
  EXPECT_EQ(o.NbGrillesMaxParPage, 6);
  fiche.BoutonMode(0)->click();
  EXPECT_EQ(liste->currentText(), "6");
  o.NbGrillesMaxParPage = 5;
  fiche.BoutonMode(1)->click();
  EXPECT_EQ(liste->currentIndex(), -1) << "a count the list does not offer";
}

// The course texts' tree of the content tab: the teachers' group is that
// of the others, the session date is offered on a grid of the period
// only, and a key press on the rooms' node takes them off the blocks.
TEST_F(FicheEmploi, CourseTextsChosenInTheContentTab) {
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  QTreeWidget* arbre = fiche.CadreRubriques()->Arbre()->Arbre();
  auto noeud = [arbre](const std::string& texte) -> QTreeWidgetItem* {
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
      if (arbre->topLevelItem(i)->text(0).toStdString() == texte) return arbre->topLevelItem(i);
    return nullptr;
  };
  EXPECT_NE(noeud("Autres enseignants"), nullptr);
  fiche.BoutonMode(0)->click();
  EXPECT_NE(noeud(EcrImpressionEmploiDateSeance.Texte()), nullptr);
  fiche.BoutonMode(2)->click();
  EXPECT_EQ(noeud(EcrImpressionEmploiDateSeance.Texte()), nullptr);
  TRenduCoursVT& rendu = fiche.Emploi().OptionsEmploi().Rendu();
  QTreeWidgetItem* salles = noeud(SupImpChoixRenduSalles.Texte());
  ASSERT_NE(salles, nullptr);
  const bool avant = rendu.Actif(kElementSalle);
  arbre->setCurrentItem(salles);
  QTest::keyClick(arbre, Qt::Key_Space);
  EXPECT_NE(rendu.Actif(kElementSalle), avant);
  fiche.Onglets()->setCurrentIndex(1);
  fiche.grab().save(QString::fromUtf8(qgetenv("VT_PNG_DIR").isEmpty() ? "/tmp" : qgetenv("VT_PNG_DIR")) +
                    "/fiche_emploi_contenu.png");
}

TEST_F(FicheEmploi, RefusesWhatItCannotPrint) {
  for (const char* onglet : {"COURS", "MATIERES"}) {
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({onglet, "GRILLEKVD"}, &proprietes, nullptr);
    EXPECT_FALSE(fiche.Construire()) << onglet;
    EXPECT_EQ(fiche.MessageRefus, Q(ImpressionAucuneDonneeAImprimer)) << onglet;
  }
}

// As in the program: the ports filled at start from the main window's lists,
// one teacher selected in the teachers' list.
TEST_F(FicheEmploi, SelectionOfTheTeachersListIsCountedAndPrinted) {
  PortsImpression().EntreesListe = {};
  InstallerImpressionEmploi();
  ASSERT_TRUE(PortsImpression().SelectionListe && PortsImpression().EntreesListe);
  EXPECT_EQ(PortsImpression().EntreesListe(kListeProfesseurs, 1).size(), 3u);
  NoterSelectionListe(kListeProfesseurs, {entree[profs[1]]});

  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  TFrameImpGrilleChoixDonnees& donnees = *fiche.CadreDonnees();
  EXPECT_EQ(donnees.LabelNombre(0)->text(), "(1)");
  EXPECT_TRUE(donnees.RadioButton(0)->isEnabled());
  EXPECT_EQ(donnees.Choix, 0);
  EXPECT_EQ(donnees.LabelNombre(2)->text(), "(3)");
  int32_t pages = -1;
  fiche.AvantApercu = [&](TFicheApercuImp& apercu) {
    pages = fiche.Rapport().NombrePages();
    QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
  };
  fiche.Lancer(true);
  EXPECT_EQ(pages, 1) << "the selected teacher alone";

  // A list reloaded without its rows: the selection its tab still works on.
  InfosListe(kListeProfesseurs).Selection.clear();
  EXPECT_EQ(PortsImpression().SelectionListe(kListeProfesseurs), TCardinalDynArray{entree[profs[1]]});
}

TEST_F(FicheEmploi, ChosenWeeksDrawApartFromTheOthers) {
  TFrameImpDomaine cadre;
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(2);
  cadre.Initialiser(semaines, false, {});
  TQLSkinCustomDomaine* editeur = cadre.DomaineImp()->Domaine(1);
  ASSERT_NE(editeur, nullptr);
  EXPECT_NE(editeur->CouleurSelection(), editeur->CouleurNonSelection());
  EXPECT_EQ(cadre.Semaines(), semaines);
  EXPECT_EQ(cadre.DomaineImp()->NombreCalendriers(), 0) << "no calendars without the planning screens";
}

// The week editor offers the calendars the way the main window's bar does,
// through the planning screens' port, and keeps its weeks.
TEST_F(FicheEmploi, WeeksFrameOffersTheCalendars) {
  auto& port = PortsImpression().CalendriersDomaine;
  const auto ancien = port;
  int appels = 0;
  port = [&appels](TQLSkinObjetDomaine& objet) {
    ++appels;
    objet.SetNombreCalendriers(2);
    objet.SetItemIndexCalendriers(1);
  };
  TFrameImpDomaine cadre;
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(3, 5);
  cadre.Initialiser(semaines, false, {});
  port = ancien;
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(cadre.DomaineImp()->NombreCalendriers(), 2);
  EXPECT_EQ(cadre.DomaineImp()->ItemIndexCalendriers(), 1);
  EXPECT_EQ(cadre.Semaines(), semaines);
}

TEST_F(FicheEmploi, DataChoiceFallsBackOnWhatHasSomething) {
  TFrameImpGrilleChoixDonnees cadre;
  struct Cas {
    uint8_t sauve;
    uint32_t selection, extraction, tout;
    uint8_t choix;
  };
  for (const Cas& c : {Cas{0, 2, 1, 5, 0}, Cas{0, 0, 1, 5, 1}, Cas{0, 0, 0, 5, 2}, Cas{1, 2, 0, 5, 2},
                       Cas{2, 2, 1, 5, 2}}) {
    cadre.Choix = c.sauve;
    int notifications = 0;
    TypeDecomptesChoix d{};
    d[0][0] = c.selection;
    d[1][0] = c.extraction;
    d[2][0] = c.tout;
    cadre.InitialiserDecomptes(kListeProfesseurs, false, d);
    EXPECT_EQ(cadre.Choix, c.choix) << int(c.sauve) << c.selection << c.extraction;
    EXPECT_TRUE(cadre.RadioButton(c.choix)->isChecked());
    EXPECT_EQ(cadre.RadioButton(0)->isEnabled(), c.selection > 0);
    EXPECT_EQ(cadre.LabelNombre(1)->isEnabled(), c.extraction > 0);
    EXPECT_EQ(notifications, 0);
  }
}

}  // namespace
}  // namespace vt::essai
