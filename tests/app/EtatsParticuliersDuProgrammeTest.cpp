// The special states print reached from the program: the course sheet holds
// a placed course of the base, "Imprimer les états particuliers" is clicked
// in the "Fichier" menu of the main window's menu bar; the print screen opens
// for "SPECIAL.ETATSPARTICULIERS" with that course chosen, is saved as a
// picture, and its run button writes the PDF of the make-up sessions' table.
#include "tests/AttenteQt.h"
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/screens/kinds/EcrImpEtatsParticuliers.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class EtatsParticuliersDuProgramme : public ListeProfesseurs {};

TEST_F(EtatsParticuliersDuProgramme, EtatsDuMenuFichier) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // The first placed course of the base on the course sheet.
  uint32_t place = 0;
  for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours) && !place; ++rang) {
    const uint32_t n = XiArticleDeRang(XiCours, rang, 0);
    TypeCoursXi c{};
    if (TCours::Lire(n, c) && EstPlace(uint8_t(c.etat & 0x7F)) && c.domaineCours.semaines.Semaines()) place = n;
  }
  ASSERT_NE(place, 0u);
  ReinitialiserIndices(FicheCours().Cours);
  AjouterIndiceEnFin(FicheCours().Cours, place);

  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/etats.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  bool vue = false, choisi = false;
  QString titre;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = dynamic_cast<TFicheImpEtatsParticuliers*>(w);
    ASSERT_NE(f, nullptr);
    vue = true;
    choisi = f->CoursChoisis() == std::vector<uint32_t>{place};
    // The whole year, whatever the user's weeks.
    f->FixerPeriode(TypeDomaineHebdomadaire::Plage(1, 52));
    QTest::mouseClick(f->BoutonSorte(etatspart::SeancesRattrapage), Qt::LeftButton);
    titre = f->Panneau()->Titre()->text();
    vt::essai::GarderCapture(f->grab(), "etats-particuliers-impression.png");
    if (QRadioButton* pdf = f->Panneau()->BoutonCible(3)) QTest::mouseClick(pdf, Qt::LeftButton);
    QTest::mouseClick(f->Panneau()->BoutonExecuter(), Qt::LeftButton);
    if (f->isVisible()) f->reject();
  }});

  Choisir(ecran_, "CmdImprimerEtatsParticuliers");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ReinitialiserIndices(FicheCours().Cours);
  EXPECT_TRUE(vue);
  EXPECT_TRUE(choisi);
  // The panel shows the kind's page title.
  EXPECT_EQ(titre, QString::fromStdString(EcrImpEtatsParticuliersRATTRAPAGE.Texte()));
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.front());
  ASSERT_TRUE(QFile::exists(fichier));
  QProcess qpdf;
  qpdf.start("qpdf", {"--check", fichier});
  EXPECT_TRUE(qpdf.waitForFinished(20000) && qpdf.exitCode() == 0);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
