// A base converted into another grid as the program converts it: its start's
// registration, the file manager's ports of its session, then the file
// manager's conversion. The base read back holds the chosen grid and working
// days, its placed course on the new grid and its lunch break rescaled.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Lancement.h"
#include "base/ControleBase.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "tests/app/ProgrammeCoursEssai.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class ConversionDuProgramme : public essai::ProgrammeAvecCours {
 protected:
  void SetUp() override {
    essai::ProgrammeAvecCours::SetUp();
    fournisseurs_ = FournisseursBase();
  }
  void TearDown() override {
    InstallerFournisseursBase(fournisseurs_);
    if (PortsGestionnaireFichier().LibererBaseApplication) PortsGestionnaireFichier().LibererBaseApplication();
    InstallerPortsGestionnaireFichier({});
    essai::ProgrammeAvecCours::TearDown();
  }
  // Those of the program's start, put back after the test's save dialog.
  TypeFournisseursBase fournisseurs_;
};

// From 20 places a day (two an hour), Monday to Saturday, to 10 places a day
// (one an hour), Monday to Friday: Tuesday's place 4 (its third hour) becomes
// place 2 of Tuesday, a course of one hour keeps one hour, and the lunch
// break from place 8 to 12 becomes 4 to 6.
TEST_F(ConversionDuProgramme, LaBaseRelueALaGrilleEtLesJoursDeLaCible) {
  ASSERT_EQ(PlacesParJour(), 20u);
  ASSERT_EQ(TTempsVT::JoursOuvres().Jours(), JoursLundiASamedi);
  const uint32_t cours = CoursPlace({Professeur("A")}, TD::Plage(1, 10), 20 + 4, 2);
  // Lunch start, end, service and the half-day place.
  auto demiPension = [this] {
    const TParametresDemiPension* p = ParametresDemiPensionDe(base_.get());
    return p ? std::vector<uint32_t>{p->Debut, p->Fin, p->Duree, p->PlaceDemiJournee} : std::vector<uint32_t>{};
  };
  ASSERT_EQ(demiPension(), (std::vector<uint32_t>{8, 12, 2, 8}));
  base_->Enregistrer(nullptr);
  base_.reset();
  DefinirNetBaseApplication(0, nullptr);

  // The session's file manager; the converted base is saved under a new name.
  InstallerGestionnaireFichierProgramme();
  TypeFournisseursBase fournisseurs = fournisseurs_;
  fournisseurs.DialogueEnregistrement = [this](const std::string&, const std::string&, const std::string&,
                                               std::string& dossier, std::string& nom) {
    dossier = dossier_;
    nom = "Convertie.vlt";
    return true;
  };
  InstallerFournisseursBase(fournisseurs);
  TSupParametrageCreationBase cible;
  cible.PlacesParHeure = 1;
  cible.HeuresParJour = 10;
  cible.JoursOuvres = JoursLundiASamedi & ~(1u << 6);  // Saturday off
  {
    TGestionnaireFichierMonoposte gestionnaire(Chemin("Base.vlt"), PortsGestionnaireFichier().BaseApplication());
    ASSERT_TRUE(gestionnaire.Convertir(cible));
  }
  EXPECT_FALSE(CibleConversion().Definie()) << "the target outlives its conversion";
  PortsGestionnaireFichier().LibererBaseApplication();

  base_.reset(Nouveau<essai::TBaseTables>());
  DefinirNetBaseApplication(0, base_.get());
  ASSERT_FALSE(base_->Lire(Chemin("Convertie.vlt"), {}, nullptr));
  EXPECT_EQ(PlacesParJour(), 10u);
  EXPECT_EQ(HeuresParJour(), 10u);
  EXPECT_EQ(TTempsVT::JoursOuvres().Jours(), cible.JoursOuvres);
  EXPECT_EQ(NombrePlaces(), 50u);
  const TypeCoursXi c = Lu(cours);
  EXPECT_EQ(c.etat, uint8_t(TypeEtatCours::Pose));
  EXPECT_EQ(c.place, 10u + 2u);
  EXPECT_EQ(c.duree, 1u);
  EXPECT_EQ(demiPension(), (std::vector<uint32_t>{4, 6, 1, 4}));
}

}  // namespace
}  // namespace vt
