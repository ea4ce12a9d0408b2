// The links print over the students' services' base: what one TD group's
// links are (the other parts of its diploma with their marks, the parts of
// another diploma through its students), the print into a PDF checked and
// its text read, one document a resource when the PDF target asks it, the
// options kept, and both diploma prints opened by their print keys.

#include "printing/screens/curriculum/EcrImpDiplomeLiens.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <algorithm>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QProcess>
#include <QTemporaryDir>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/Cibles.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "tests/printing/listes/ExecutionEnPDF.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

using impdiplome::TAutreRessource;

class ImpDiplomeLiens : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ports_ = PortsImpression();
    InstallerListesImpression();
    composition_ = EtatsEcransParametres().CompositionAffichages;
    EtatsEcransParametres().CompositionAffichages[2] = 1;
    ParametresConfigurationDe(base_.get())->ModifierGestionParEleves(true);
    // BTS: G1 and G2 in two partitions and the option Latin; DUT: D1. The
    // first student follows G1, G2 and D1, the second G1 and Latin.
    bts = NouvelleClasse("BTS");
    g1 = NouveauTD(bts, "G1", "P1");
    g2 = NouveauTD(bts, "G2", "P2");
    latin = NouvelleOption(bts, "Latin");
    dut = NouvelleClasse("DUT");
    d1 = NouveauTD(dut, "D1", "P1");
    const uint32_t e1 = Etudiant("e1"), e2 = Etudiant("e2");
    for (uint32_t r : {bts, g1, g2, dut, d1}) Inscrire(e1, r);
    for (uint32_t r : {bts, g1, latin}) Inscrire(e2, r);
    // Joining made the links; G1 and Latin keep none.
    SupprimerLienRessources(g1, latin, true);
  }
  void TearDown() override {
    EtatsEcransParametres().CompositionAffichages = composition_;
    PortsImpression() = ports_;
    BaseEleves::TearDown();
  }
  static std::unique_ptr<TFicheImpDiplomeLiens> Ouvrir(TProprietes& proprietes) {
    auto f = std::make_unique<TFicheImpDiplomeLiens>();
    f->FixerDefinition({"CLASSES", "LIENS"}, &proprietes, nullptr);
    f->show();
    QApplication::processEvents();
    return f;
  }

  uint32_t bts = 0, g1 = 0, g2 = 0, latin = 0, dut = 0, d1 = 0;
  TPortsImpression ports_;
  decltype(EtatsEcransParametres().CompositionAffichages) composition_{};
};

std::vector<std::pair<std::string, uint8_t>> Marques(const std::vector<TAutreRessource>& autres, bool eleves) {
  std::vector<std::pair<std::string, uint8_t>> v;
  for (const TAutreRessource& a : autres) v.emplace_back(a.Libelle, impdiplome::MarqueLien(a.Lie, true, eleves || a.ElevesCommuns));
  return v;
}

TEST_F(ImpDiplomeLiens, LiensDUnePartieEtDUnDiplome) {
  const impdiplome::TRessourceLiee r = RessourceLieeAImprimer(g1, true, true);
  EXPECT_FALSE(r.Diplome);
  EXPECT_EQ(r.DiplomeDeLaPartie, bts);
  ASSERT_EQ(r.Parties.size(), 2u);
  // G2 linked and sharing a student; Latin sharing one without link.
  std::vector<uint8_t> marques;
  for (const auto& m : Marques(r.Parties, false)) marques.push_back(m.second);
  std::sort(marques.begin(), marques.end());
  EXPECT_EQ(marques, (std::vector<uint8_t>{impdiplome::kMarqueLienEleves, impdiplome::kMarqueElevesSansLien}));
  // Through the students: DUT and D1.
  EXPECT_EQ(r.ParEleves.size(), 2u);
  // Without the option, no student rows; the option alone gives a diploma
  // its rows.
  EXPECT_TRUE(RessourceLieeAImprimer(g1, false, true).ParEleves.empty());
  const impdiplome::TRessourceLiee d = RessourceLieeAImprimer(bts, true, true);
  EXPECT_TRUE(d.Diplome);
  EXPECT_TRUE(d.Parties.empty());
  EXPECT_EQ(d.ParEleves.size(), 2u);
}

TEST_F(ImpDiplomeLiens, ImpressionEnPDFEtOptionsGardees) {
  TProprietes proprietes;
  QTemporaryDir dossier;
  {
    const auto f = Ouvrir(proprietes);
    ASSERT_TRUE(f->MessageRefus.isEmpty());
    f->CaseListeLienEtudiant()->click();
    EXPECT_TRUE(f->AvecListeAutresLiens());
    const QString fichier = dossier.path() + "/liens.pdf";
    const int32_t pages = ExecuterEnPDFVerifie(*f, fichier, "liens");
    if (pages >= 0) {
      EXPECT_EQ(pages, 1);
      QProcess outil;
      outil.start("pdftotext", {"-layout", fichier, "-"});
      const QString texte = outil.waitForFinished(20000) ? QString::fromUtf8(outil.readAllStandardOutput()) : QString();
      if (!texte.isEmpty()) {
        for (const char* attendu : {"Liens entre les parties du diplôme BTS", "Diplômes et parties", "DUT", "Latin"})
          EXPECT_TRUE(texte.contains(QString::fromUtf8(attendu))) << attendu << "\n" << texte.toStdString();
      }
    }
  }
  EXPECT_TRUE(proprietes.LireBoolean("AvecListeAutresLiens", false));
  EXPECT_FALSE(proprietes.LireBoolean("AvecUneRessourceParPage", true));
  const auto f = Ouvrir(proprietes);
  EXPECT_TRUE(f->CaseListeLienEtudiant()->isChecked());
  f->done(QDialog::Rejected);
}

// A PDF target that makes one document a resource: each resource on its own
// pages, whatever the saved option.
TEST_F(ImpDiplomeLiens, UnDocumentParRessource) {
  TProprietes proprietes;
  QTemporaryDir dossier;
  const auto f = Ouvrir(proprietes);
  f->CaseListeLienEtudiant()->click();
  f->Construire();
  f->Rapport()->DroitImpression = false;
  f->Rapport()->DroitPDF = true;
  f->Rapport()->LierImprimanteListe(f->Panneau());
  f->Panneau()->LireOptions();
  auto* pdf = static_cast<TCibleRapportPDF*>(f->Rapport()->CibleDuGenre(3));
  ASSERT_NE(pdf, nullptr);
  pdf->OptionsPDF().DemanderFichier = false;
  pdf->OptionsPDF().OuvertureDossier = false;
  pdf->OptionsPDF().Dossier = dossier.path().toStdString();
  pdf->OptionsPDF().UnDocumentParRessource = true;
  f->Panneau()->BoutonDonnees(2)->click();
  QTest::mouseClick(f->Panneau()->BoutonExecuter(), Qt::LeftButton);
  // BTS, G1, G2, Latin, DUT, D1: each has links to print.
  const QStringList fichiers = QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  EXPECT_EQ(fichiers.size(), 6) << fichiers.join(",").toStdString();
  EXPECT_FALSE(f->AvecUneRessourceParPage());
}

TEST_F(ImpDiplomeLiens, OuvertesParLesDefinitions) {
  InstallerDefinitionsImpressionGraphiques();
  EnregistrerImpressionsDiplomeCursusLiens();
  for (const char* cle : {"CLASSES.APPMATIERE", "CLASSES.LIENS"}) {
    bool vu = false;
    TRepondeur repondeur({[&](QWidget* w) {
      const bool attendu = std::string(cle) == "CLASSES.LIENS" ? qobject_cast<TFicheImpDiplomeLiens*>(w) != nullptr
                                                                : qobject_cast<TFicheImpDiplomeCursus*>(w) != nullptr;
      EXPECT_TRUE(attendu) << w->metaObject()->className();
      vu = true;
      if (auto* fiche = qobject_cast<TFicheImpressionListe*>(w))
        QTest::mouseClick(fiche->Panneau()->BoutonFermer(), Qt::LeftButton);
    }});
    auto& definitions = static_cast<TDefinitionImpressionClientGraphique&>(DefinitionImpressionApplication());
    EXPECT_TRUE(definitions.OuvrirFiche(cle, nullptr)) << cle;
    EXPECT_TRUE(vu) << cle;
  }
}

}  // namespace
}  // namespace vt::essai
