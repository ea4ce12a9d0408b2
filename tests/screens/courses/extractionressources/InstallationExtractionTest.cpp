// The subject-extraction port on the subject table: the subjects read with
// their marks, and a mark written in place only when it changes.

#include <gtest/gtest.h>

#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "screens/courses/extractionressources/InstallationExtractionRessources.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {
namespace {

// The extraction port is a global, so TearDown empties it before the tables go and the next test
// starts without the functions installed here.
class MatieresDeLaTable : public BaseTables {
 protected:
  void TearDown() override {
    PortExtractionMatieres() = {};
    BaseTables::TearDown();
  }
  uint32_t Creer(const std::string& libelle, uint32_t couleur) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir(libelle);
    m.Code.Definir(libelle.substr(0, 3));
    m.Couleur = couleur;
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
};

TEST_F(MatieresDeLaTable, MarksReadAndWrittenOnTheSubjects) {
  const uint32_t maths = Creer("Maths", 0xFF), anglais = Creer("Anglais", 0xFF00);
  InstallerExtractionRessources();
  const auto& port = PortExtractionMatieres();
  auto marque = [](uint32_t n) {
    // The mark is read back from the table rather than through the port, so that what Cocher wrote
    // is checked apart from what Matieres returns.
    TypeMatiereXi m{};
    XiLireDans(XiMatiere, n, &m);
    return static_cast<uint8_t>(m.Extrait) != 0;
  };
  port.Cocher(maths, true);
  port.Cocher(anglais, false);
  EXPECT_TRUE(marque(maths));
  EXPECT_FALSE(marque(anglais));
  // Indexed by number because the test looks only for its own two subjects, whatever else the list
  // holds and in whatever order.
  std::map<uint32_t, TypeMatiereListee> lues;
  for (const TypeMatiereListee& m : port.Matieres()) lues[m.numero] = m;
  // Stops the test here, because lues[...] would insert a default entry for a missing number and
  // the checks below would then judge a subject that was never listed.
  ASSERT_TRUE(lues.count(maths) && lues.count(anglais));
  EXPECT_TRUE(lues[maths].matiere.marque);
  EXPECT_FALSE(lues[anglais].matiere.marque);
  EXPECT_EQ(lues[anglais].matiere.couleur, 0xFF00u);
  EXPECT_FALSE(lues[anglais].matiere.avecFamille);
  port.Cocher(maths, false);
  EXPECT_FALSE(marque(maths));
}

}  // namespace
}  // namespace vt::essai
