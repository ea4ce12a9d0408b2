/*
 * Lets a test drive the creation dialog without a user: SetUp saves the shared hooks, then has
 * message boxes and choosers answer from the fixture's fields. A test fills reponses before
 * acting, then reads demandes and messages. TearDown puts the saved hooks back before the base
 * class's own teardown.
 */
#include "tests/screens/courses/creation/EcranCreation.h"

#include "screens/courses/creation/EditionRubriques.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"

namespace vt::essai {

void FicheCreationEcran::SetUp() {
  BaseCreation::SetUp();
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MAT");
  m.Libelle.Definir("Mathématiques");
  EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                   int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    messages.push_back(texte);
    return BD_ReponseOK;
  });
  ancienChoix_ = PortChoixRessources();
  ancienneMatiere_ = PortChoixMatiere();
  // Captures this, so the hook must be put back before the fixture dies; reponses is read at each
  // call and stays in place for later ones.
  PortChoixRessources() = [this](TypeGenreRessource g, bool multi, const QRect&) {
    demandes.push_back({g, multi});
    return reponses.empty() ? std::vector<TypeRessourceChoisie>{} : reponses;
  };
  PortChoixMatiere() = [this](const QRect&) { return matiere; };
  // Saved though unchanged here, so a test may replace the follow-ups freely.
  suites_ = SuitesCreation();
  ecrans_ = EcransFicheCours();
  TypeEcransFicheCours e = ecrans_;
  // The mode is read at each call, not fixed at set-up.
  e.EcranCreationActif = [] { return ModeFiche() == TypeModeFiche::Creation; };
  InstallerEcransFicheCours(std::move(e));
}

void FicheCreationEcran::TearDown() {
  SuitesCreation() = suites_;
  InstallerEcransFicheCours(ecrans_);
  PortChoixRessources() = ancienChoix_;
  PortChoixMatiere() = ancienneMatiere_;
  InstallerBoiteDeDialogue(ancienneBoite_);
  PortsSelection() = {};
  TFicheSelection::Liberer();
  BaseCreation::TearDown();
}

void FicheCreationEcran::PreparerListeSalles() {
  InitialiserOptionsSelection();
  PortsDialogues().FenetrePrincipale = [] { return QRect(0, 0, 1000, 760); };
  InstallerArticlesRessources();
  // Null replaces no row, so one is added.
  TEditeurRubriques(Fiche(), CategorieSalle).AjouterRessourceFiche(nullptr, gs);
}

}  // namespace vt::essai
