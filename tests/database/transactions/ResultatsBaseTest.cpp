/*
 * Checks whether the refusals of the base count as errors, as cancellations or as both, which
 * exception they raise, and whether they keep their class through a stream. LeveCommeAnnulation
 * turns the exception raised into a yes or no. The round trip puts two results in one stream, so
 * they have to be read back in the order of writing.
 */
#include "database/transactions/ResultatsBase.h"

#include <gtest/gtest.h>

#include "database/model/Possede.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// Raises the result as its own Lever does; answers whether it came as a cancellation.
bool LeveCommeAnnulation(IPtr<IResultat> r) {
  try {
    // Lever is called on TResultat, so the object behind the interface has to be recovered first.
    dynamic_cast<TResultat*>(ObjetInterface(r.get()))->Lever();
  } catch (const EResultatAnnulation&) {
    // This handler stands before the one for EResultat, so a cancellation is not taken for a plain
    // refusal if both would match.
    return true;
  } catch (const EResultat&) {
    return false;
  }
  return false;
}

TEST(ResultatsBase, AnnulationsEtErreurs) {
  // The index number decides: with -1 no index is named and the refusal is a plain error, while
  // with 3 it is a cancellation.
  EXPECT_FALSE(LeveCommeAnnulation(AdopterResultat(Nouveau<TResultatBaseCreationImpossible>(nullptr, -1))));
  EXPECT_TRUE(LeveCommeAnnulation(AdopterResultat(Nouveau<TResultatBaseCreationImpossible>(nullptr, 3))));

  struct Cas {
    IPtr<IResultat> resultat;
    const char* message;
    bool erreur, annulation;
  };
  // The two flags are independent. Insufficient rights set both, the first case is a cancellation
  // without error, and the last an error without cancellation.
  const Cas cas[] = {
      {AdopterResultat(Nouveau<TResultatBaseAnnulationTraitementSansErreur>()),
       "Erreur sur traitement comptabilisée dans les Succes", false, true},
      {AdopterResultat(Nouveau<TResultatBaseAnnulationTraitementAvecErreur>()),
       "Erreur sur traitement comptabilisée dans les Echecs", true, true},
      {AdopterResultat(Nouveau<TResultatBaseDroitsInsuffisants>()), "Droits insuffisants", true, true},
      {AdopterResultat(Nouveau<TResultatBaseModificationElementParDefautImpossible>()),
       "C'est un article par défaut !!", true, false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(c.resultat->Message(), c.message);
    EXPECT_EQ(c.resultat->EstErreur(), c.erreur) << c.message;
    EXPECT_EQ(c.resultat->EstAnnulation(), c.annulation) << c.message;
  }
}

TEST(ResultatsBase, LesRefusSeRelisentParLeurNom) {
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  IPtr<IResultat> droits = AdopterResultat(Nouveau<TResultatBaseDroitsInsuffisants>());
  IPtr<IResultat> index = AdopterResultat(Nouveau<TResultatBaseModificationImpossible>(nullptr, 4));
  f->EcrireObjet(droits.get(), ClasseFormat<TFSComplet>());
  f->EcrireObjet(index.get(), ClasseFormat<TFSComplet>());
  f->Flux()->SetPosition(0);
  // The stream names the class to build, so the result is received as a TObject and its real type
  // checked afterwards.
  TPossede<TObject> relu(f->LireObjet(ClasseFormat<TFSComplet>()));
  ASSERT_TRUE(relu && relu->Est<TResultatBaseDroitsInsuffisants>());
  TPossede<TObject> reluIndex(f->LireObjet(ClasseFormat<TFSComplet>()));
  auto* modification = dynamic_cast<TResultatBaseModificationImpossible*>(reluIndex.get());
  ASSERT_TRUE(modification);
  // The index number is restored along with the class, so a refusal read back still tells which
  // index caused it.
  EXPECT_EQ(modification->NumeroIndex, 4);
  // The one network failure that crosses a connection is known by name.
  EXPECT_TRUE(TSingletonMetaInfo::MetaInfoParNom("EExceptionArretServeurNecessaire"));
}

}  // namespace
}  // namespace vt
