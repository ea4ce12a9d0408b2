// The automatic teacher import's two costs, on the curriculum services' base
// with the teachers' service:
// - a file of 5,000 new teachers imported, against 5,000 bare creations and
//   whole-record changes through the same services in a fresh base;
// - the preview of the first lines of a 50,000-line file.
// Prints the best of three and the ratio, and the preview's median. Built
// with VT_BENCHMARKS; not run by CTest.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "base/temps/Grille.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "exchange/autoimport/rules/ImportAutomatiqueProfesseurs.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"

namespace vt {
namespace {

constexpr int Professeurs = 5000;

class BancImportAutomatique : public essai::ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    InitialiserGrille();
    garde_ = IPtr<IInterface>(
        static_cast<IServiceProfesseur*>(Nouveau<TServiceProfesseur>(base_->ListeProxiesServices(), base_.get())));
  }
  void TearDown() override {
    garde_ = nullptr;
    ServicesCurriculum::TearDown();
  }
  // Civility empty, code, name, maiden name, first name, then the e-mail and
  // the identifier in their default columns.
  static void Ecrire(const std::string& chemin, int lignes) {
    std::ofstream f(chemin, std::ios::binary);
    for (int i = 0; i < lignes; ++i) {
      const std::string n = std::to_string(i);
      f << "\tP" << n << "\tNom" << n << "\t\tPrenom" << n << "\t\t\t\t\tp" << n << "@ecole.fr\t\t\t\t\t\t\t\tID" << n
        << "\n";
    }
  }
  IPtr<IInterface> garde_;
};

TEST_F(BancImportAutomatique, ProfesseursContreAppelsNus) {
  const std::string chemin = "/tmp/bench_import_auto_5000.txt";
  Ecrire(chemin, Professeurs);
  ListeDonneesImportAuto().OptionsParDefaut();
  ListeDonneesImportAuto().AvecEntete = false;
  TParametresImportAutoASCII p;
  p.Repertoire = chemin;
  double import = 0, nus = 0;
  for (int tour = 0; tour < 3; ++tour) {
    TearDown();
    SetUp();
    TImportAutomatiqueProfesseurs auto_;
    auto_.ChargerParametres(p);
    auto_.InitialiserImport();
    const double t = banc::Mediane(1, [&] { auto_.Importer(false, 0); });
    ASSERT_EQ(auto_.ProfesseursCrees, Professeurs);
    import = tour ? std::min(import, t) : t;
    TearDown();
    SetUp();
    const double b = banc::Mediane(1, [&] {
      for (int i = 0; i < Professeurs; ++i) {
        const std::string n = std::to_string(i);
        const uint32_t prof = CreerProfesseur("P" + n, "Nom" + n, "Prenom" + n);
        ASSERT_NE(prof, 0u);
        TypeRessourceXi r{};
        XiLireDans(XiRessource, prof, &r);
        r.identifiant.Definir("ID" + n);
        r.email.Definir("p" + n + "@ecole.fr");
        ModifierRessource(prof, &r);
      }
    });
    nus = tour ? std::min(nus, b) : b;
  }
  std::printf("%d new teachers: import %.0f ms, bare calls %.0f ms, ratio %.2f\n", Professeurs, import, nus,
              import / nus);
}

TEST_F(BancImportAutomatique, ApercuDUnGrandFichier) {
  const std::string chemin = "/tmp/bench_import_auto_50000.txt";
  Ecrire(chemin, 50000);
  ListeDonneesImportAuto().OptionsParDefaut();
  ListeDonneesImportAuto().AvecEntete = false;
  TParametresImportAutoASCII p;
  p.Repertoire = chemin;
  TImportAutomatiqueProfesseurs apercu;
  apercu.ChargerParametres(p);
  apercu.InitialiserImport();
  const double ms = banc::Mediane(15, [&] { apercu.Importer(true, LignesApercuImportAuto); });
  ASSERT_EQ(apercu.LignesApercu, LignesApercuImportAuto);
  ASSERT_TRUE(apercu.SuiteApercu);
  std::printf("50,000-line file, %d lines previewed: median %.2f ms\n", apercu.LignesApercu, ms);
}

}  // namespace
}  // namespace vt
