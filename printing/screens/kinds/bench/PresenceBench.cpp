// Cost of the presence-day calendars of 200 teachers against their
// presence-weeks list, both printed to PDF by the teachers' presence print
// in the same run. The calendar asks at each drawn day whether the teacher
// has a course that day, walking the teacher's courses again (nothing is
// kept between cells); the list draws one bar of weeks a teacher. Each side
// is warmed once, then both run in turn; the medians are compared.
// Good: the calendars within 20 times the list, and under 30 s.
//
// Run it by hand in a Release or RelWithDebInfo build:
//   build/printing/screens/kinds/bench_printing_screens_kinds_presence [--gtest_filter=...]
// With VT_BANC_DOSSIER set, both PDFs are left in that folder.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpEnseignantDomaineDePresence.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt::essai {
namespace {

constexpr int kEnseignants = 200, kTours = 3;

class BancPresence : public BaseImpressions {
 protected:
  void SetUp() override {
    BaseImpressions::SetUp();
    ConstruireTableColonnes(false);
    uint32_t rang = 1;
    for (const char* id : {"ColProfNom", "ColProfPresents"}) {
      auto d = RechercherDefinitionColonne(5, id);
      ASSERT_TRUE(d);
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
      d->Rang = rang++;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
    // Each teacher: six courses over three weekdays, weeks 1 to 30.
    for (int i = 0; i < kEnseignants; ++i) {
      const uint32_t p = Afficher(Creer(G::Professeur, "PROF" + std::to_string(i)));
      profs.push_back(p);
      for (int k = 0; k < 6; ++k) CoursPlace(uint32_t(((i + k) % 5) * 20 + (k % 3) * 4), {p});
    }
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    DetruireTableColonnes();
    BaseImpressions::TearDown();
  }
  // One print of all the teachers to a PDF file; its elapsed seconds.
  double Imprimer(bool calendrier, const QString& fichier) {
    auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
        [&](std::string& nom, const std::string&, const std::string&, const std::string&, bool) {
          nom = fichier.toStdString();
          return true;
        });
    TProprietes proprietes;
    TFicheImpEnseignantDomaineDePresence f;
    f.FixerDefinition({"PROFESSEURS", "PRESENCE"}, &proprietes, nullptr);
    f.show();
    if (calendrier) f.BoutonCalendrier()->click();
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
    f.Panneau()->BoutonDonnees(2)->click();
    QElapsedTimer chrono;
    chrono.start();
    const bool fait = f.Imprimer(2);
    const double secondes = chrono.elapsed() / 1000.0;
    TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
    EXPECT_TRUE(fait);
    EXPECT_TRUE(QFile::exists(fichier));
    return secondes;
  }
};

TEST_F(BancPresence, CalendriersContreSemaines) {
  QTemporaryDir temporaire;
  const QByteArray demande = qgetenv("VT_BANC_DOSSIER");
  const QString dossier = demande.isEmpty() ? temporaire.path() : QString::fromLocal8Bit(demande);
  QDir().mkpath(dossier);
  const QString semaines = dossier + "/presence_semaines.pdf", calendriers = dossier + "/presence_calendriers.pdf";
  Imprimer(false, semaines);
  Imprimer(true, calendriers);
  std::vector<double> s, c;
  for (int i = 0; i < kTours; ++i) {
    QFile::remove(semaines);
    QFile::remove(calendriers);
    s.push_back(Imprimer(false, semaines));
    c.push_back(Imprimer(true, calendriers));
  }
  const auto mediane = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double ms = mediane(s), mc = mediane(c);
  std::printf("%d teachers: presence weeks %.3f s, presence-day calendars %.3f s, ratio %.1f\n", kEnseignants, ms,
              mc, ms > 0 ? mc / ms : 0.0);
  EXPECT_LT(mc, 30.0);
  EXPECT_LE(mc, 20 * ms);
}

}  // namespace
}  // namespace vt::essai
