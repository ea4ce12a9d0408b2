#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {
namespace {

const TDateTime Lundi = EncoderDate(2024, 9, 2);

class ParametresUtilisateurColonnes : public ::testing::Test {
 protected:
  void SetUp() override {
    TTempsVT::InstallerContexte(&jours_, Lundi, Lundi + 364, 0);
    ReinitialiserParametresUtilisateur();
    InstallerColonnesListes();
  }
  void TearDown() override {
    PortsFluxParametresUtilisateur() = {};
    EtatsEcransParametres() = {};
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    ReinitialiserParametresUtilisateur();
    InitialiserPreferencesTri();
    DetruireTableColonnes();
  }
  static bool EmailAffiche() { return EstColonneAffichee(SLC_Professeurs, "ColProfEmail"); }
  TJoursOuvres jours_{JoursLundiASamedi};
};

TEST_F(ParametresUtilisateurColonnes, ColonnesEtTrisSurviventAUneRelecture) {
  ParametresUtilisateurParDefaut();
  EtatTri(TypeListeTriee::Enseignants).Choix1 = 7;
  EtatTri(TypeListeTriee::Salles).Choix1 = 8;
  ModifierIndicateursColonne(SLC_Professeurs, "ColProfEmail", true, ColonneAffichee);
  TMemoryStream flux;
  EcrireParametresUtilisateur(flux);

  ParametresUtilisateurParDefaut();
  EXPECT_EQ(EtatTri(TypeListeTriee::Enseignants).Choix1, 3);
  EXPECT_FALSE(EmailAffiche());

  for (TypeListeTriee l : {TypeListeTriee::Enseignants, TypeListeTriee::Salles}) EtatTri(l).Demande = false;
  CriteresServices() = {};
  flux.SetPosition(0);
  LireParametresUtilisateur(flux, nullptr);
  EXPECT_EQ(EtatTri(TypeListeTriee::Enseignants).Choix1, 7);
  EXPECT_EQ(EtatTri(TypeListeTriee::Salles).Choix1, 8);
  EXPECT_TRUE(EmailAffiche());
  EXPECT_EQ(NombreDefinitionsColonnes(), 544u);
  // After a reading the lists are sorted again and the service views rebuilt.
  EXPECT_TRUE(EtatTri(TypeListeTriee::Salles).Demande);
  EXPECT_EQ(CriteresServices()[15], 1);
}

}  // namespace
}  // namespace vt
