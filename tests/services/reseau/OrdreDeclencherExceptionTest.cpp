/*
 * Checks an order that carries an error, an exception or both, and raises what it carries when it
 * is processed. Envoyer, Traiter and TraiterAnnexe are each tried as the trigger, and a carried
 * exception takes precedence over a carried error. The last test writes a response and reads it
 * into a second order to show that both survive the passage.
 */
#include "services/reseau/OrdreDeclencherException.h"

#include <gtest/gtest.h>

#include "database/model/Possede.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "services/reseau/ResultatParCode.h"

namespace vt {
namespace {

TPossede<TOrdreDeclencherException> Ordre() {
  return TPossede<TOrdreDeclencherException>(Nouveau<TOrdreDeclencherException>());
}

TEST(OrdreDeclencherException, LeveCeQuIlPorte) {
  // Nothing to raise.
  EXPECT_FALSE(Ordre()->Traiter());

  auto erreur = Ordre();
  erreur->DefinirErreurPourException(NouvelleErreur("refusé là-bas"));
  try {
    // Must leave by an exception, so the failure on the next line is reached only if nothing was
    // raised. The cancellation handler comes first to detect an ordinary error raised under that
    // more specific type.
    erreur->Envoyer(nullptr);
    ADD_FAILURE();
  } catch (const EResultatAnnulation&) {
    ADD_FAILURE();
  } catch (const EResultat& e) {
    EXPECT_STREQ(e.what(), "refusé là-bas");
  }

  // A carried cancellation is raised as one, through a wrapper.
  auto annulation = Ordre();
  // Set together with the exception below, to show that the exception is the one raised.
  annulation->DefinirErreurPourException(NouvelleErreur("inutile"));
  IPtr<IResultat> annule = AdopterResultat(Nouveau<TErreurAnnulation>(std::string("abandon")));
  annulation->DefinirExceptionSerialisable(Nouveau<EResultatAnnulation>(annule));
  EXPECT_THROW(annulation->TraiterAnnexe(), EResultatAnnulation);

  auto code = Ordre();
  code->DefinirExceptionSerialisable(
      Nouveau<TExceptionResultatParCode>(AdopterResultat(Nouveau<TResultatParCode>(5, 28, 0))));
  try {
    code->Traiter();
    ADD_FAILURE();
  } catch (TExceptionResultatParCode& e) {
    EXPECT_STREQ(e.what(), "Matière inexistante");
  }

  // A coded success carried across raises nothing on this side.
  auto succes = Ordre();
  succes->DefinirExceptionSerialisable(
      Nouveau<TExceptionResultatParCode>(AdopterResultat(Nouveau<TResultatParCode>(0, 0, 0))));
  EXPECT_FALSE(succes->Traiter());
}

TEST(OrdreDeclencherException, LaReponsePorteLErreurEtLException) {
  auto ordre = Ordre();
  ordre->DefinirErreurPourException(NouvelleErreur("erreur"));
  ordre->DefinirExceptionSerialisable(Nouveau<EResultat>(NouvelleErreur("exception")));
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  ordre->EcrireReponse(f.get(), ClasseFormat<TFSModeReponse>());
  // Writing leaves the position at the end, so it is moved back before the same formatter reads.
  f->Flux()->SetPosition(0);

  auto relu = Ordre();
  relu->LireReponse(f.get(), ClasseFormat<TFSModeReponse>());
  // Nothing left over means that reader and writer agree on the length of the response.
  EXPECT_EQ(f->Flux()->Restant(), 0);
  ASSERT_TRUE(relu->ErreurPourException());
  EXPECT_EQ(relu->ErreurPourException()->Message(), "erreur");
  ASSERT_TRUE(relu->ExceptionSerialisable());
  EXPECT_STREQ(relu->ExceptionSerialisable()->what(), "exception");
  EXPECT_EQ(relu->ResultatPourException()->Message(), "exception");
}

}  // namespace
}  // namespace vt
