// A teacher made on the teacher list's creation row of an apprenticeship
// centre's base takes the default status's quotas: its service, its T1, the
// T2 the status gives that T1 and the T3 that is left. The T2 was the
// status's flat T2 alone (0 here), so the status's whole proportional T2
// went to T3 until the status was given again by hand.

#include "base/parametres/ParametresConfiguration.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "services/traitements/TraitementsVT_StatutProfesseur.h"
#include "tests/app/ListeProfesseursEssai.h"

namespace vt::essai {
namespace {

TEST_F(ListeProfesseurs, NouveauProfesseurAuxQuotitesDuStatutParDefaut) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  configuration->ModifierActivationCFA(true);
  // 1200h, T1 800h, T3 100h: a proportional T2 of 300h, no flat T2.
  ASSERT_TRUE(CreerStatutProfesseur("Formateur référent", 120000, 80000, 10000));
  const uint32_t statut = XiArticleCourant(XiStatutProfesseur);
  ASSERT_TRUE(DefinirStatutParDefaut(statut));
  ASSERT_EQ(NumeroStatutParDefaut(), statut);

  TQLSkinListe* l = liste->Liste();
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColProfNom")) - 1;
  const QRect cellule = l->Liste()->RectangleCellule(colonne, l->Liste()->FixedRows() - 1);
  Taper(liste, {"REMY", "Helene"});
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  Attendre(400);
  ASSERT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "REMY", "Helene"));
  const TypeRessourceXi r = *XiRessource;
  EXPECT_EQ(r.prof.statut, statut);
  EXPECT_EQ(r.prof.quotiteService, 120000);
  EXPECT_EQ(r.prof.quotiteT1, 80000);
  EXPECT_EQ(r.prof.quotiteT2, 30000);
  EXPECT_EQ(r.prof.quotiteT3, 10000);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
