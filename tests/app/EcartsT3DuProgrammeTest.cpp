// The supervision of T3 gaps reached from the teachers tab with the
// apprenticeship-centre follow-up on: its 14 columns with their grouped
// titles, a row per teacher, and its preferences window opened from the
// title's button, each choice changing the titles at once.

#include <QButtonGroup>
#include <QRadioButton>

#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "screens/resources/lists/ListeEcartsT3CFA.h"
#include "screens/resources/rules/EcartsT3CFA.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class EcartsT3DuProgramme : public ListeProfesseurs {};

TEST_F(EcartsT3DuProgramme, ListeEtPreferencesDepuisLOnglet) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  DefinirModeSemainesRealiseesCFA(1);
  DefinirModeResteCFA(0);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.CFAECARTST3"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeEcartsT3ProfesseursCFA*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(liste->isVisible());
  TQLSkinListe* s = liste->Liste();
  EXPECT_EQ(s->NombreColonnes(), 14);
  for (const TColonneEcartT3& c : ColonnesEcartsT3())
    EXPECT_TRUE(s->EstColonneVisible(IdentifiantColonneDeLaSorte(SorteListeProfesseurs, c.Numero))) << int(c.Numero);
  EXPECT_EQ(liste->NombreLignesDonnees(), int32_t(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 2)));
  EXPECT_GT(liste->NombreLignesDonnees(), 0);
  Capturer("i108_ecarts_t3.png");

  // The preferences: the theoretical remainder, the filter's last week.
  bool vu = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheParamSupervisionEcartsT3CFA*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    vu = true;
    EXPECT_TRUE(fiche->BoutonSemaine(1)->isChecked());
    EXPECT_TRUE(fiche->BoutonVolume(0)->isChecked());
    QTest::mouseClick(fiche->BoutonVolume(1), Qt::LeftButton, {}, QPoint(5, fiche->BoutonVolume(1)->height() / 2));
    QTest::mouseClick(fiche->BoutonSemaine(2), Qt::LeftButton, {}, QPoint(5, fiche->BoutonSemaine(2)->height() / 2));
    // One choice per group: the week choice left the volume's alone.
    EXPECT_TRUE(fiche->BoutonVolume(1)->isChecked());
    EXPECT_FALSE(fiche->BoutonSemaine(1)->isChecked());
    vt::essai::GarderCapture(fiche->grab(), "i108_ecarts_t3_parametres.png");
    fiche->done(2);
  }});
  QWidget* bouton = liste->PanelTitre()->BoutonConfigurationControle();
  ASSERT_NE(bouton, nullptr);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  Attendre();
  EXPECT_TRUE(vu);
  EXPECT_EQ(ModeResteCFA(), 1);
  EXPECT_EQ(ModeSemainesRealiseesCFA(), 2);
  EXPECT_EQ(SousTitreEcartT3(CP_T2ThRestant, ModeResteCFA()), "T2 conv.");
  EXPECT_TRUE(liste->isVisible());
  Capturer("i108_ecarts_t3_theorique.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
