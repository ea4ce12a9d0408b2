/*
 * Puts the database layer's refusal classes through two checks: a round trip through the binary
 * formatter, then raising as exceptions. The first test walks a table whose rows pair a factory
 * with the class name, text and kind expected of its object, all written as literals. Each object
 * is written to a stream, read back, and judged only on what was read. The second test raises a
 * cancellation and a plain refusal and looks at the exception type that arrives.
 */
#include "database/transactions/ResultatsBaseVT.h"

#include <gtest/gtest.h>

#include <functional>

#include "database/model/Possede.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// One row of the table. It holds a factory rather than an object, so nothing is allocated until
// the loop reaches the row and adopts the pointer at once.
struct Cas {
  std::function<TResultat*()> creer;
  const char* classe;
  const char* message;
  bool annulation;
};

// Only fits classes that can be built without arguments; the table's last row passes one, so it
// writes its own lambda.
template <class T>
std::function<TResultat*()> De() {
  return [] { return Nouveau<T>(); };
}

// Each refusal is written by a formatter and created back by its class name,
// with its text and its kind.
TEST(ResultatsBaseVT, ChaqueRefusSeRelitParSonNom) {
  // Must come before any reading: the class name in the stream is what selects the object to
  // create.
  EnregistrerResultatsBaseVT();
  // Two rows share the text "L'élement est déjà affecté" and differ only by class name and
  // cancellation flag, so the text alone cannot identify a refusal.
  const Cas cas[] = {
      {De<TResultatBaseArticleProtege>(), "TResultatBaseArticleProtege", "Article protégé", false},
      {De<TResultatBaseIdentifiantDejaAffecte>(), "TResultatBaseIdentifiantDejaAffecte",
       "Cet identifiant est deja affecté à un autre élément", false},
      {De<TResultatBaseCreationTDOuOptionSansPartition>(), "TResultatBaseCreationTDOuOptionSansPartition",
       "Impossible de créer un TD ou une option sans partition", false},
      {De<TResultatBaseRessourceDansGroupe>(), "TResultatBaseRessourceDansGroupe",
       "La ressource est déjà dans un groupe", false},
      {De<TResultatBaseRessourceErronnee>(), "TResultatBaseRessourceErronnee", "La ressource est érronée", false},
      {De<TResultatBaseNombreSallesTropFaible>(), "TResultatBaseNombreSallesTropFaible",
       "Le nombre de salles est trop faible", false},
      {De<TResultatBasePlusDUneSalleUtilisee>(), "TResultatBasePlusDUneSalleUtilisee", "Plus d'une salle est utilisée",
       false},
      {De<TResultatBasePlusDUneSalleSimultanee>(), "TResultatBasePlusDUneSalleSimultanee",
       "Plus d'une salle simultanée", false},
      {De<TResultatBaseGroupeDeSalleNonVide>(), "TResultatBaseGroupeDeSalleNonVide", "Le groupe de salles est non vide",
       false},
      {De<TResultatBaseCoupleMatiereTypeExistant>(), "TResultatBaseCoupleMatiereTypeExistant",
       "Il existe déjà un couple matière type dans ce cursus", false},
      {De<TResultatBaseLiensPartieEntreClasseEtTDOption>(), "TResultatBaseLiensPartieEntreClasseEtTDOption",
       "On ne peut pas créer de PointeurLiensPartie entre une classe et un de ses TD/options", false},
      {De<TResultatBaseIncompatibiliteAffiliationLiensPartie>(), "TResultatBaseIncompatibiliteAffiliationLiensPartie",
       "Incompatibilité d'affiliation", false},
      {De<TResultatBaseIncompatibiliteKvdLiensPartie>(), "TResultatBaseIncompatibiliteKvdLiensPartie",
       "Les ressources ont un emploi du temps incompatible", false},
      {De<TResultatBaseElementAffecteAAutreElement>(), "TResultatBaseElementAffecteAAutreElement",
       "L'élement est déjà affecté", false},
      {De<TResultatBaseAnnulationElementAffecteAAutreElement>(), "TResultatBaseAnnulationElementAffecteAAutreElement",
       "L'élement est déjà affecté", true},
      {De<TResultatBaseModificationHorsDomaine>(), "TResultatBaseModificationHorsDomaine",
       "La modification demandée est inefficace sur le domaine", false},
      {De<TResultatBaseCompactageImpossible>(), "TResultatBaseCompactageImpossible",
       "Les cours fils ne sont pas compactables", false},
      {De<TResultatBaseFractionnementImpossible>(), "TResultatBaseFractionnementImpossible",
       "Le cours n'est pas fractionnable avec les paramètres passés", false},
      // Not in the language module of the tests: an empty text.
      {[] { return Nouveau<TResultatBaseModifArticleParDefautFamilles>(nullptr); },
       "TResultatBaseModifArticleParDefautFamilles", "", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe);
    IPtr<IResultat> refus = AdopterResultat(c.creer());
    TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
    f->EcrireObjet(refus.get(), ClasseFormat<TFSComplet>());
    // Writing leaves the stream positioned after the object; without going back to 0, the read
    // would start at the end.
    f->Flux()->SetPosition(0);
    TPossede<TObject> relu(f->LireObjet(ClasseFormat<TFSComplet>()));
    // An ASSERT leaves the whole test, so the later rows are not run; it is kept for pointers that
    // the next lines dereference.
    ASSERT_TRUE(relu);
    EXPECT_EQ(relu->ClassName(), c.classe);
    auto* resultat = dynamic_cast<TResultat*>(relu.get());
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->Message(), c.message);
    // A cancellation is still an error: its row must pass this check as well as the next one.
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->EstAnnulation(), c.annulation);
  }
}

// A cancellation is raised as such, every other refusal as a plain refusal.
TEST(ResultatsBaseVT, LeveeSelonLeGenre) {
  // These two classes carry the same text, so only their kind can explain a difference in what is
  // raised.
  IPtr<IResultat> annulation = AdopterResultat(Nouveau<TResultatBaseAnnulationElementAffecteAAutreElement>());
  IPtr<IResultat> refus = AdopterResultat(Nouveau<TResultatBaseElementAffecteAAutreElement>());
  EXPECT_THROW(dynamic_cast<TResultat*>(annulation.get())->Lever(), EResultatAnnulation);
  // Written as a try block because the exception itself is examined. The first FAIL covers a Lever
  // that returns normally, and the cancellation handler stands before the general one so that a
  // cancellation is not taken for a plain refusal.
  try {
    dynamic_cast<TResultat*>(refus.get())->Lever();
    FAIL();
  } catch (EResultatAnnulation&) {
    FAIL();
  } catch (EResultat& e) {
    // The exception gives access to the refusal it was raised from.
    EXPECT_EQ(e.GetResultat(), refus);
  }
}

}  // namespace
}  // namespace vt
