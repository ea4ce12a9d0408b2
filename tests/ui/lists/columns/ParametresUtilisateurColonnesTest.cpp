/*
 * Checks that sort choices and column flags come back from a stream of user settings, and that
 * sorts and column titles obey program-wide hooks and options. The tests change state shared by
 * the whole program, so the fixture installs a time context and the column table before each test
 * and takes them down after it.
 */
#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "domain/ParametresTaches.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "foundation/calendar/Dates.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriCours.h"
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
    // The context was given the address of jours_, a member of the fixture, so it is detached
    // before the fixture is destroyed.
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

  // Going back to the defaults first (choice 3, e-mail hidden) means the 7 and the shown column
  // found later come from the stream.
  ParametresUtilisateurParDefaut();
  EXPECT_EQ(EtatTri(TypeListeTriee::Enseignants).Choix1, 3);
  EXPECT_FALSE(EmailAffiche());

  // Cleared by hand, so that the sort request and the service criterion checked at the end are the
  // work of the reading.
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

// Installed at start, the sorts asked for a wait window run inside the
// program's, with their own text, and the debugging option of the tasks'
// settings titles the two course columns by article numbers.
TEST_F(ParametresUtilisateurColonnes, LesTrisAttendentDansLaFenetreDuProgramme) {
  std::vector<std::string> fenetres;
  TCrochetsPatience crochets;
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    fenetres.push_back(texte);
    // The hook has to run the routine itself: the sort is inside it.
    routine();
  };
  const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
  bool enAttente = true;
  TrierListeCours(enAttente, 2, true, false, false);
  TrierListeSalles(2, true, false);
  // The first sort cleared this flag; left cleared, the next call would not sort, and the lack of
  // a window would prove nothing.
  enAttente = true;
  TrierListeCours(enAttente, 2, false, false, false);
  TrierListeSalles(2, false, false);
  InstallerCrochetsPatience(avant);
  EXPECT_EQ(fenetres, (std::vector<std::string>{TraduireCle("SupTriEnCours"), TraduireCle("SupTriTriEnCours")}));

  OptionsDebug().NumeroCoursDansColonne = true;
  ConstruireTableColonnes(false);
  // The title is fixed when the table is built, so the option can be cleared before the check, and
  // it takes a rebuild to bring the usual title back.
  OptionsDebug().NumeroCoursDansColonne = false;
  EXPECT_EQ(LibelleLongColonne(*RechercherDefinitionColonne(SLC_Cours, "ColCoursDureePlaceeSurPeriode")),
            "No article");
  ConstruireTableColonnes(false);
  EXPECT_NE(LibelleLongColonne(*RechercherDefinitionColonne(SLC_Cours, "ColCoursDureePlaceeSurPeriode")),
            "No article");
}

}  // namespace
}  // namespace vt
