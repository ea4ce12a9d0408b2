// The presence prints over three teachers with placed courses: their
// presence weeks and days, a student's through his resources, the
// teachers' presence-weeks list and calendar of presence days written to
// PDF from the run button, each print's own settings kept across a change
// of print and a closing; the diplomas' print without a calendar.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "data/ressources/AccesRessources.h"
#include "printing/screens/kinds/EcrImpDiplomeDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEleveDomaineDePresence.h"
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "tests/printing/screens/kinds/PresenceEnPDF.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt::essai {
namespace {

// Checks the teachers' presence prints from the day and week queries up to the PDF a screen
// writes. The fixture builds on the print base, shows four teacher columns and feeds the lists
// through a port that returns the entries of its own teachers. Tests then either call the presence
// functions directly or hand a property set to a screen, show it, run or close it, and read that
// set back. The column table and the ports live outside the fixture, so what a test installs there
// has to be undone before the next one.
class ImpPresenceEnseignants : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    // The table has to exist before the loop below can look up its columns.
    ConstruireTableColonnes(false);
    uint32_t rang = 1;
    for (const char* id : {"ColProfNom", "ColProfPrenom", "ColProfNbJoursPresent", "ColProfPresents"}) {
      auto d = RechercherDefinitionColonne(5, id);
      ASSERT_TRUE(d) << id;
      // Adds the shown bit and keeps the other indicators. Ranks run from 1 to 4 in the order of
      // the names above.
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
      d->Rang = rang++;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
    // The lambda holds this fixture's address, so it may stay installed only while the fixture
    // lives.
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }
  void TearDown() override {
    // Emptied first: googletest makes a new fixture for each test, and the port would otherwise
    // keep a pointer to a destroyed one.
    PortsImpression().EntreesListe = {};
    DetruireTableColonnes();
    ImpressionEmplois::TearDown();
  }
  // Runs the screen to a PDF file (all the teachers); its text.
  QString EnPDF(TFicheImpEnseignantDomaineDePresence& f, const QString& fichier) {
    // The checks that follow are non-fatal, so the text is still returned when one fails and the
    // caller's own checks run too.
    ExecuterPresenceEnPDF(f, fichier);
    EXPECT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(PDFValide(fichier));
    return TexteDuPDFImprime(fichier);
  }
  static int Pages(const QString& fichier) { return PagesDuPDF(fichier); }
};

TEST_F(ImpPresenceEnseignants, SemainesEtJoursDePresence) {
  EXPECT_EQ(SemainesPresenceEnseignant(profs[0]), Sem(1, 30));
  const TDateTime lundi = EncoderDate(2026, 9, 7), mercredi = lundi + 2;
  EXPECT_TRUE(EnseignantPresentLe(profs[0], lundi, 1));
  // PETIT teaches on Wednesdays only, weeks 1 to 30.
  EXPECT_FALSE(EnseignantPresentLe(profs[2], lundi, 1));
  EXPECT_TRUE(EnseignantPresentLe(profs[2], mercredi, 1));
  // Date and week number move together: 210 days after Wednesday 9 September 2026 is Wednesday 7
  // April 2027, in week 31, the first one past his thirty.
  EXPECT_FALSE(EnseignantPresentLe(profs[2], mercredi + 7 * 30, 31));
  EXPECT_EQ(NombreJoursPresenceEnseignant(profs[2]), 30);
}

// A student is present when one of his resources is: student 1 belongs to
// PETIT's resource only (Wednesdays), student 2 to nothing.
TEST_F(ImpPresenceEnseignants, PresenceDUnEleveParSesRessources) {
  TypePortAccesRessources port = PortAccesRessources();
  // Kept to be put back at the end; only the student's resources are replaced in the working copy.
  const TypePortAccesRessources ancien = port;
  const uint32_t petit = profs[2];
  port.RessourcesDeLEleve = [petit](uint32_t eleve) { return eleve == 1 ? TCardinalDynArray{petit} : TCardinalDynArray{}; };
  InstallerPortAccesRessources(port);
  const TDateTime lundi = EncoderDate(2026, 9, 7), mercredi = lundi + 2;
  EXPECT_EQ(SemainesPresenceEleve(1), Sem(1, 30));
  EXPECT_TRUE(ElevePresentLe(1, mercredi, 1));
  EXPECT_FALSE(ElevePresentLe(1, lundi, 1));
  EXPECT_EQ(SemainesPresenceEleve(2), 0u);
  // The count takes the presence test as a function of date and week; one Wednesday in each of 30
  // weeks gives 30.
  EXPECT_EQ(NombreJoursPresence([](TDateTime d, int32_t s) { return ElevePresentLe(1, d, s); }), 30);
  // The checks above are non-fatal, so a failed one still reaches this restore.
  InstallerPortAccesRessources(ancien);
  // Each kind offers its own columns.
  EXPECT_EQ(GenrePresenceEleves().ColonneDe("ColEleveSexe"), TColonnePresence::Sexe);
  EXPECT_EQ(GenrePresenceEleves().ColonneDe("ColProfNom"), TColonnePresence::Aucune);
  EXPECT_EQ(GenrePresenceDiplomes().ColonneDe("ColClassePresents"), TColonnePresence::Presents);
}

TEST_F(ImpPresenceEnseignants, SemainesPuisCalendrierEnPDF) {
  QTemporaryDir dossier;
  // Declared outside the blocks so that it outlives both screens: the second opens on what the
  // first stored.
  TProprietes proprietes;
  {
    TFicheImpEnseignantDomaineDePresence f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.FixerDefinition({"PROFESSEURS", "PRESENCE"}, &proprietes, nullptr);
    f.show();
    EXPECT_FALSE(f.EstCalendrier());
    EXPECT_EQ(f.Panneau()->Choix().nombre[2], 3u);
    const QString fichier = dossier.path() + "/semaines.pdf";
    const QString texte = EnPDF(f, fichier);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Pages(fichier), 1);
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) EXPECT_TRUE(texte.contains(nom)) << nom;
    // PETIT's thirty Wednesdays.
    EXPECT_TRUE(texte.contains("30")) << texte.left(800).toStdString();
    // Set to a path, the variable keeps the PDF after the temporary folder goes. QFile::copy does
    // not overwrite, so an earlier copy stays as it was.
    if (const char* copie = std::getenv("VT_PDF_PRESENCE_SEMAINES")) QFile::copy(fichier, copie);
  }
  // The default is the opposite of the expected value, so a missing key fails the check too.
  EXPECT_FALSE(proprietes.LireBoolean("EstCalendrier", true));
  EXPECT_TRUE(proprietes.Existe("SemainePresence.Couleur"));
  {
    TFicheImpEnseignantDomaineDePresence f;
    f.FixerDefinition({"PROFESSEURS", "PRESENCE"}, &proprietes, nullptr);
    f.show();
    f.BoutonCalendrier()->click();
    EXPECT_TRUE(f.EstCalendrier());
    const QString fichier = dossier.path() + "/calendrier.pdf";
    const QString texte = EnPDF(f, fichier);
    // A page a teacher, its name over its calendar.
    EXPECT_EQ(Pages(fichier), 3);
    EXPECT_TRUE(texte.contains("PETIT"));
    EXPECT_TRUE(texte.contains("Septembre")) << texte.left(800).toStdString();
    if (const char* copie = std::getenv("VT_PDF_PRESENCE_CALENDRIER")) QFile::copy(fichier, copie);
  }
  EXPECT_TRUE(proprietes.LireBoolean("EstCalendrier", false));
  EXPECT_TRUE(proprietes.LireBoolean("Calendrier.AvecNumeroSemaine", false));
  EXPECT_TRUE(proprietes.Existe("Calendrier.OptionsRapport"));
  // The weeks' settings are still there after a run made on the calendar.
  EXPECT_TRUE(proprietes.Existe("SemainePresence.OptionsRapport"));
}

TEST_F(ImpPresenceEnseignants, ChaqueImpressionGardeSesReglages) {
  TProprietes proprietes;
  TFicheImpEnseignantDomaineDePresence f;
  f.FixerDefinition({"PROFESSEURS", "PRESENCE"}, &proprietes, nullptr);
  f.show();
  f.Panneau()->Paysage()->click();
  f.FixerCouleur(0, 0x0000FF);
  f.BoutonCalendrier()->click();
  // Never saved, the calendar shows its own page title.
  EXPECT_EQ(f.Panneau()->Titre()->text().toStdString(), EcrImpEnseignantDomaineDePresenceCalendrierJoursPresence.Texte());
  // Portrait is now the last orientation clicked; were it shared between the prints, the weeks
  // would no longer come back in landscape.
  f.Panneau()->Portrait()->click();
  // The box starts checked, so this click clears it.
  f.CaseNumeroSemaine()->click();
  f.BoutonSemaines()->click();
  EXPECT_TRUE(f.Panneau()->Paysage()->isChecked());
  EXPECT_EQ(f.Couleur(0), 0x0000FFu);
  f.BoutonCalendrier()->click();
  EXPECT_TRUE(f.Panneau()->Portrait()->isChecked());
  EXPECT_FALSE(f.CaseNumeroSemaine()->isChecked());
  // A rejected closing stores the settings as well, both the calendar's on show and the weeks'
  // colour set before the change of print.
  f.done(QDialog::Rejected);
  EXPECT_FALSE(proprietes.LireBoolean("Calendrier.AvecNumeroSemaine", true));
  EXPECT_EQ(proprietes.LireCardinal("SemainePresence.Couleur", 0), 0x0000FFu);
}

}  // namespace
}  // namespace vt::essai
