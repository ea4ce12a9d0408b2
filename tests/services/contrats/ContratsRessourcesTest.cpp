// The resource contracts: every kind's contract answers the resource
// methods under the same numbers, and the declared order is the slot order.

#include <gtest/gtest.h>

#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_Option.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_TD.h"

namespace vt {
namespace {

template <class I>
void VerifierContratDeGenre(int32_t nombrePropres) {
  EXPECT_TRUE(VerifierOrdreMethodes<I>()) << I::NomContrat;
  ASSERT_EQ(NombreMethodesContrat<I>(), 60 + nombrePropres) << I::NomContrat;
  const auto ressource = MethodesContrat<IServiceRessource>();
  const auto genre = MethodesContrat<I>();
  for (size_t i = 0; i < ressource.size(); ++i) EXPECT_EQ(genre[i].Nom, ressource[i].Nom);
  EXPECT_EQ(NumeroMethode<I>("Creer"), 63) << I::NomContrat;
}

TEST(ContratsRessources, ChaqueGenreRepondLesMethodesDesRessourcesSousLesMemesNumeros) {
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceRessource>());
  VerifierContratDeGenre<IServiceClasse>(5);
  VerifierContratDeGenre<IServiceProfesseur>(43);
  VerifierContratDeGenre<IServiceSalle>(11);
  VerifierContratDeGenre<IServiceTD>(4);
  VerifierContratDeGenre<IServiceGroupe>(4);
  VerifierContratDeGenre<IServiceOption>(2);
  // Out parameters are cleared before the call and written by the service.
  const auto m = MethodesContrat<IServiceRessource>();
  EXPECT_EQ(m[0].Parametres[7].Mode, TypeModeParametre::Out);
  EXPECT_EQ(m[13].Parametres[1].Type, "TObjetNetArticle");
}

}  // namespace
}  // namespace vt
