// The manual import's two costs, on the curriculum services' base:
// - 20,000 subject lines read from a text by the catalogue's routines and
//   handled by the subjects' end of line, against 20,000 bare creations and
//   import-field changes through the same service in a fresh base;
// - the preview of the first 31 lines of a 50,000-line file by the screen;
// - a whole file of 50,000 then 100,000 subject lines imported from disk,
//   against a bare read of the same file in the same run (its bytes read and
//   its lines counted): the ratio, and the time per line at both sizes,
//   which stays flat while the work is linear in the lines.
// - a whole file of 50,000 then 100,000 course lines (the campaign's slow
//   file: each line a subject, a teacher and a room among a few hundred of
//   each, made by the first lines that name them, and its weeks) imported
//   from disk over the course service's base, against a bare read of the
//   same file: the ratio and the time per line at both sizes.
// Prints the medians and the ratio. Built with VT_BENCHMARKS; not run by
// CTest.

#include <QComboBox>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>
#include <string>

#include "data/commun/bench/MedianeDeBanc.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/FicheImport.h"
#include "exchange/import/rules/ImportCours.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/importchecks/ControlesImport.h"
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_Professeur.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/impl/ServiceRessource.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/exchange/import/BaseImport.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt {
namespace {

constexpr int Lignes = 20000;

// A kind's lines read as the screen's import reads them (the kind's default
// columns, ";" between fields), from the reader that `lire` fills (a text,
// or a file from disk), each handled by the kind's end of line.
template <class Lire>
TCompteursImport ImporterPar(int32_t type, void (*finDeLigne)(TExecutionImport&), TKvdFichierImport& lecteur,
                             Lire lire) {
  TDonneeImportExport* donnee = ListeDonneesImportExport().ChercherDonnee(type);
  donnee->ReinitialiserPositions(true);
  lecteur.ModifierSeparateur(";");
  lecteur.IgnorerErreurNombreDeColonnes = false;
  donnee->FichierImport = &lecteur;
  donnee->PreparerColonnes(GIE_Import, donnee->PositionMax(GIE_Import, 0), RoutineColonneIgnoree(), 7);
  auto e = TExecutionImport::Ouvrir(false);
  e->Lier(lecteur);
  TExecutionImport* x = e.get();
  lecteur.SurFinDeLigne = [x, finDeLigne](TKvdFichierImportExport&, const std::string&) { finDeLigne(*x); };
  lire();
  donnee->FichierImport = nullptr;
  return e->Compteurs;
}

TCompteursImport ImporterFichier(int32_t type, void (*finDeLigne)(TExecutionImport&), const std::string& chemin) {
  TKvdFichierImport lecteur;
  lecteur.ModifierNomFichier(chemin);
  const TCompteursImport c = ImporterPar(type, finDeLigne, lecteur, [&] { lecteur.Importer(0); });
  EXPECT_EQ(lecteur.Statut, SF_Succes);
  return c;
}

// The bytes of a file and its lines counted: what any reading costs.
size_t LectureNue(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return size_t(std::count(octets.begin(), octets.end(), '\n'));
}

// Files of 50,000 then 100,000 lines (`ligne` writes the i-th), each
// imported three times into a fresh base (`neuve` makes it) and read bare
// in the same run; `verifier` checks what an import made. Prints the
// medians, the ratio, the time a line and the peak memory, and checks that a
// line costs the same at twice the lines (within the noise).
template <class Ligne, class Neuve, class Verifier>
void FichiersEntiersContreLectureNue(const char* genre, int32_t type, void (*finDeLigne)(TExecutionImport&),
                                     Ligne ligne, Neuve neuve, Verifier verifier) {
  InitialiserListeImportExport();
  std::vector<double> parLigne;
  for (const int lignes : {50000, 100000}) {
    const std::string chemin = "/tmp/bench_import_" + std::string(genre) + "_" + std::to_string(lignes) + ".txt";
    {
      std::ofstream f(chemin, std::ios::binary);
      for (int i = 0; i < lignes; ++i) ligne(f, i);
    }
    std::vector<double> imports, nues;
    for (int tour = 0; tour < 3; ++tour) {
      neuve();
      TCompteursImport c;
      imports.push_back(banc::Mediane(1, [&] { c = ImporterFichier(type, finDeLigne, chemin); }));
      verifier(c, lignes);
      size_t comptees = 0;
      nues.push_back(banc::Mediane(1, [&] { comptees = LectureNue(chemin); }));
      ASSERT_EQ(comptees, size_t(lignes));
    }
    std::sort(imports.begin(), imports.end());
    std::sort(nues.begin(), nues.end());
    const double import = imports[1], nue = nues[1];
    parLigne.push_back(import * 1000 / lignes);
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    std::printf("%d %s lines: import %.0f ms, bare read %.2f ms, ratio %.0f, %.2f us a line, peak %ld MB\n", lignes,
                genre, import, nue, import / nue, import * 1000 / lignes, r.ru_maxrss / 1024);
  }
  std::printf("time a %s line, 100,000 against 50,000: %.2f\n", genre, parLigne[1] / parLigne[0]);
  EXPECT_LT(parLigne[1] / parLigne[0], 1.6);
}

class BancImport : public essai::BaseImport {
 protected:
  static std::string Texte() {
    std::string t;
    for (int i = 0; i < Lignes; ++i) {
      const std::string n = std::to_string(i);
      t += "C" + n + ";Matiere " + n + ";;2;Matiere longue " + n + ";10;ID" + n + "\r\n";
    }
    return t;
  }
  static TCompteursImport Importer(const std::string& texte) {
    TKvdFichierImport lecteur;
    return ImporterPar(DIE_Matieres, FinDeLigneMatiere, lecteur, [&] { lecteur.ImporterTexte(texte, 0); });
  }
};

TEST_F(BancImport, FichierEntierContreLectureNue) {
  FichiersEntiersContreLectureNue(
      "subject", DIE_Matieres, FinDeLigneMatiere,
      [](std::ofstream& f, int i) {
        f << "C" << i << ";Matiere " << i << ";;2;Matiere longue " << i << ";10;ID" << i << "\r\n";
      },
      [this] {
        TearDown();
        SetUp();
      },
      [](const TCompteursImport& c, int lignes) { ASSERT_EQ(c.MatieresCreees, lignes); });
}

TEST_F(BancImport, MatieresContreAppelsNus) {
  InitialiserListeImportExport();
  const std::string texte = Texte();
  double import = 0, nus = 0;
  for (int tour = 0; tour < 3; ++tour) {
    TearDown();
    SetUp();
    TCompteursImport c;
    const double t = banc::Mediane(1, [&] { c = Importer(texte); });
    ASSERT_EQ(c.MatieresCreees, Lignes);
    import = tour ? std::min(import, t) : t;
    TearDown();
    SetUp();
    const double b = banc::Mediane(1, [&] {
      for (int i = 0; i < Lignes; ++i) {
        const std::string n = std::to_string(i);
        ASSERT_TRUE(CreerMatiere("C" + n, "Matiere " + n));
        ModifierChampsImportationMatiere(XiArticleCourant(XiMatiere), "C" + n, "Matiere " + n,
                                         "Matiere longue " + n, 4, 20, "ID" + n);
      }
    });
    nus = tour ? std::min(nus, b) : b;
  }
  std::printf("%d subject lines: import %.0f ms, bare calls %.0f ms, ratio %.2f\n", Lignes, import, nus, import / nus);
}

TEST_F(BancImport, ApercuDUnGrandFichier) {
  const std::string chemin = "/tmp/bench_import_50000.txt";
  {
    std::ofstream f(chemin, std::ios::binary);
    for (int i = 0; i < 50000; ++i) f << "C" << i << ";Matiere " << i << ";;2;Matiere longue;10;ID" << i << "\r\n";
  }
  TFicheImport fiche(0);
  fiche.findChild<QComboBox*>("CBChoixDonnees")->setCurrentIndex(0);
  fiche.findChild<QRadioButton*>("SelPointVirgule")->click();
  fiche.ChoisirFichier(chemin);
  const double ms = banc::Mediane(15, [&] { fiche.Previsualiser(); });
  ASSERT_EQ(fiche.Grille()->Contenu().NombreLignes(), 31);
  std::printf("50,000-line file, 31 lines previewed: median %.2f ms\n", ms);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The course service's base with what a course line makes on its way: its
// subject, teacher and room.
class BancImportCours : public essai::ServiceCours {
 protected:
  void SetUp() override {
    ServiceCours::SetUp();
    auto* proxies = base_->ListeProxiesServices();
    auto garder = [this](IInterface* i) { gardes_.push_back(IPtr<IInterface>(i)); };
    garder(static_cast<IServiceProfesseur*>(Nouveau<TServiceProfesseur>(proxies, base_.get())));
    garder(static_cast<IServiceRessource*>(Nouveau<TServiceRessource>(proxies, base_.get())));
    garder(static_cast<IServiceSalle*>(Nouveau<TServiceSalle>(proxies, base_.get())));
    garder(static_cast<IServiceMatiere*>(Nouveau<TServiceMatiere>(proxies, base_.get())));
    garder(static_cast<IServiceIncompatibiliteMatieres*>(
        Nouveau<TServiceIncompatibiliteMatieres>(proxies, base_.get())));
  }
  void TearDown() override {
    gardes_.clear();
    ServiceCours::TearDown();
  }
  std::vector<IPtr<IInterface>> gardes_;
};

TEST_F(BancImportCours, FichierEntierContreLectureNue) {
  FichiersEntiersContreLectureNue(
      "course", DIE_Cours, FinDeLigneCours,
      // The default columns: duration, weeks, subject code and name,
      // teacher, room.
      [](std::ofstream& f, int i) {
        f << "1h00;;1..10;;;;M" << i % 500 << ";Matiere " << i % 500 << ";;;PROF" << i % 300 << ";;;;;;;S" << i % 100
          << "\r\n";
      },
      [this] {
        TearDown();
        SetUp();
      },
      [](const TCompteursImport& c, int lignes) {
        ASSERT_EQ(c.CoursCrees, lignes);
        ASSERT_EQ(c.MatieresCreees, 500);
        ASSERT_EQ(c.LignesIgnorees, 0);
      });
}

}  // namespace
}  // namespace vt
