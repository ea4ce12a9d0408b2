#include <QTableWidget>

#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class SuiviCFADuProgramme : public ListeProfesseurs {};

// The centre switched on, a teacher selected in the teachers tab: the weekly
// follow-up display shows his 52 weeks.
TEST_F(SuiviCFADuProgramme, SuiviParSemaineDUnEnseignantDepuisLOnglet) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  uint32_t aller = 0, retour = 0;
  RelationsEntreRessources(professeurs[0], professeurs[0], aller, retour);
  ASSERT_NE(aller, 0u);
  AffichageListeCourant()->SelectionnerElements({aller});
  NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
  ecran_->ActualiserListeCourante();
  Attendre();
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.CFASUIVIHEBDO"));
  Attendre();
  TFicheSuiviHebdomadaireCFA* suivi = TFicheSuiviHebdomadaireCFA::Instance();
  ASSERT_NE(suivi, nullptr);
  EXPECT_TRUE(suivi->Liste()->isVisible());
  EXPECT_EQ(suivi->Liste()->rowCount(), 52);
  EXPECT_FALSE(suivi->Message()->isVisible());
  Capturer("i107_suivi_cfa.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
