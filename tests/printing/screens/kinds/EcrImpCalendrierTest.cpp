// The calendar print over a small base: the general form and the detailed
// form written to PDF from the run button (checked with pdfinfo, qpdf and
// pdftotext), each form's settings and page set-up in its own sub-tree and
// kept across a switch of form, and the calendar screen's selection.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "printing/Cibles.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

class ImpCalendrier : public BaseEleves {
 protected:
  // A year from Monday 1 September 2025, Monday to Friday worked.
  void SetUp() override {
    BaseEleves::SetUp();
    ancienJours_ = &TTempsVT::JoursOuvres();
    ancienDebut_ = TTempsVT::PremiereDate();
    ancienFin_ = TTempsVT::DerniereDate();
    const TDateTime debut = EncoderDate(2025, 9, 1);
    TTempsVT::InstallerContexte(&jours_, debut, debut + 364, 0);
  }
  void TearDown() override {
    CalendriersSelectionnesImpression() = nullptr;
    TTempsVT::InstallerContexte(ancienJours_, ancienDebut_, ancienFin_, 0);
    BaseEleves::TearDown();
  }
  TJoursOuvres jours_{TypeEnsembleJours(0x3E)};
  const TJoursOuvres* ancienJours_ = nullptr;
  TDateTime ancienDebut_ = 0, ancienFin_ = 0;
  uint32_t Calendrier(const std::string& nom, std::array<uint64_t, 5> periodes) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(nom);
    for (int i = 0; i < 5; ++i) c.Periodes[i] = periodes[size_t(i)];
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    return n;
  }
  // The screen of that form built, printing to PDF only.
  static void VersPDF(TFicheImpCalendrier& f) {
    f.Construire();
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
  }
  // Runs the screen of that form to a PDF file; its text.
  QString ImprimerEnPDF(bool general, const QString& fichier, TProprietes& proprietes) {
    auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
        [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
          f = fichier.toStdString();
          return true;
        });
    const uint8_t octet = general ? 1 : 0;
    {
      TFicheImpCalendrier f;
      f.FixerDefinition({"SPECIAL", "CALENDRIER"}, &proprietes, &octet);
      f.show();
      VersPDF(f);
      EXPECT_EQ(f.CalendrierGeneral(), general);
      EXPECT_EQ(f.BoutonGeneral()->isChecked(), general);
      f.Panneau()->BoutonDonnees(1)->click();
      QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
      EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
    EXPECT_TRUE(QFile::exists(fichier));
    EXPECT_TRUE(PDFValide(fichier));
    return TexteDuPDFImprime(fichier);
  }
  static int Pages(const QString& fichier) { return PagesDuPDF(fichier); }
};

TEST_F(ImpCalendrier, CalendrierGeneralEnPDF) {
  Calendrier("Alternance", {Semaines(1, 10), Semaines(12, 20), 0, 0, 0});
  Calendrier("Sans semaine", {});
  Calendrier("Stages", {0, 0, Semaines(30, 35), 0, 0});
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/general.pdf";
  TProprietes proprietes;
  const QString texte = ImprimerEnPDF(true, fichier, proprietes);
  EXPECT_EQ(Pages(fichier), 1);
  EXPECT_TRUE(texte.contains("Alternance")) << texte.left(600).toStdString();
  EXPECT_TRUE(texte.contains("Stages"));
  EXPECT_TRUE(texte.contains("2025 - 2026"));
  EXPECT_TRUE(texte.contains("Octobre"));
  // A calendar without weeks prints no line.
  EXPECT_FALSE(texte.contains("Sans semaine"));
  if (const char* copie = std::getenv("VT_PDF_CALENDRIER_GENERAL")) QFile::copy(fichier, copie);
  // The general form's settings in its own sub-tree, the other created empty.
  EXPECT_TRUE(proprietes.Existe("CalendrierGeneral.OptionsRapport"));
  EXPECT_TRUE(proprietes.Existe("CalendrierGeneral.AvecUnCalendrierParPage"));
  EXPECT_TRUE(proprietes.Existe("CalendrierDetaille"));
  EXPECT_FALSE(proprietes.Existe("CalendrierDetaille.OptionsRapport"));
}

TEST_F(ImpCalendrier, CalendrierDetailleUnePageParCalendrier) {
  Calendrier("Alternance", {Semaines(1, 10), Semaines(5, 20), Semaines(5, 6), 0, 0});
  Calendrier("Stages", {0, 0, Semaines(30, 35), 0, 0});
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/detaille.pdf";
  TProprietes proprietes;
  const QString texte = ImprimerEnPDF(false, fichier, proprietes);
  // A page a calendar, the default one included.
  EXPECT_EQ(Pages(fichier), NombreCalendriers());
  EXPECT_TRUE(texte.contains("Alternance")) << texte.left(600).toStdString();
  EXPECT_TRUE(texte.contains("Septembre"));
  if (const char* copie = std::getenv("VT_PDF_CALENDRIER_DETAILLE")) QFile::copy(fichier, copie);
  EXPECT_EQ(proprietes.LireInteger("CalendrierDetaille.PeriodeAImprimer", -1), 62);
  EXPECT_TRUE(proprietes.LireBoolean("CalendrierDetaille.AvecNumeroSemaine", false));
}

TEST_F(ImpCalendrier, ChaqueFormeGardeSaMiseEnPage) {
  Calendrier("Alternance", {Semaines(1, 10), 0, 0, 0, 0});
  TProprietes proprietes;
  const uint8_t general = 1;
  {
    TFicheImpCalendrier f;
    f.FixerDefinition({"SPECIAL", "CALENDRIER"}, &proprietes, &general);
    f.show();
    f.Panneau()->Paysage()->click();
    f.CaseUnParPage()->click();
    f.BoutonDetaille()->click();
    EXPECT_FALSE(f.CalendrierGeneral());
    EXPECT_FALSE(f.CaseNumeroSemaine()->parentWidget()->isHidden());
    EXPECT_TRUE(f.CaseUnParPage()->parentWidget()->isHidden());
    f.Panneau()->Portrait()->click();
    f.CasePeriode(2)->click();  // period 2 off
    EXPECT_EQ(f.PeriodesAImprimer(), 62 & ~4);
    f.BoutonGeneral()->click();
    EXPECT_TRUE(f.Panneau()->Paysage()->isChecked());
    EXPECT_TRUE(f.CaseUnParPage()->isChecked());
    f.BoutonDetaille()->click();
    EXPECT_TRUE(f.Panneau()->Portrait()->isChecked());
    f.done(QDialog::Rejected);
  }
  // Closed on the detailed form: its settings kept, the general's too.
  EXPECT_EQ(proprietes.LireInteger("CalendrierDetaille.PeriodeAImprimer", -1), 62 & ~4);
  EXPECT_TRUE(proprietes.LireBoolean("CalendrierGeneral.AvecUnCalendrierParPage", false));
}

TEST_F(ImpCalendrier, SelectionDeLEcranDesCalendriers) {
  const uint32_t a = Calendrier("A", {Semaines(1, 2), 0, 0, 0, 0});
  Calendrier("B", {Semaines(1, 2), 0, 0, 0, 0});
  EXPECT_TRUE(TFicheImpCalendrier::CalendriersAImprimer(0).empty());
  CalendriersSelectionnesImpression() = [a] { return std::vector<uint32_t>{a}; };
  EXPECT_EQ(TFicheImpCalendrier::CalendriersAImprimer(0), (std::vector<uint32_t>{a}));
  // The extraction: every calendar by name, the default one included.
  EXPECT_EQ(TFicheImpCalendrier::CalendriersAImprimer(1).size(), size_t(NombreCalendriers()));
  TFicheImpCalendrier f;
  f.Construire();
  EXPECT_EQ(f.Panneau()->Choix().nombre[0], 1u);
  EXPECT_FALSE(f.Panneau()->BoutonDonnees(2)->isEnabled());
}

}  // namespace
}  // namespace vt::essai
