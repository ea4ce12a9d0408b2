/*
 * Checks that a dictionary of named parameters returns each value under its name and type, and
 * tells a missing name from a wrong type.
 */
#include "foundation/text/DictionnaireParametres.h"

#include <gtest/gtest.h>

#include "foundation/services/ExceptionsNet.h"
#include "foundation/values/TableauDomaines.h"

namespace vt {
namespace {

TEST(DictionnaireParametres, ReadsAndFindsTypedParametersByName) {
  auto* d = Nouveau<TDictionnaireParametres>();
  auto* actif = TParametreBooleen::CreateNomme("AC", false);
  actif->SetValeur(true);
  d->Definir("AC", actif);
  auto* semaines = TParametreDomaine::CreateNomme("SEM", false);
  semaines->SetValeur(TypeDomaineHebdomadaire::Plage(3, 5));
  d->Definir("SEM", semaines);

  EXPECT_TRUE(d->LireBooleen("AC"));
  EXPECT_EQ(d->LireDomaine("SEM"), TypeDomaineHebdomadaire::Plage(3, 5));
  bool b = false;
  EXPECT_TRUE(d->ChercherBooleen("AC", b));
  EXPECT_TRUE(b);
  // Starting at 7 shows that a failed search leaves the caller's variable untouched.
  uint32_t c = 7;
  EXPECT_FALSE(d->ChercherCardinal("ABSENT", c));
  EXPECT_EQ(c, 7u);
  EXPECT_EQ(d->Parametre("ABSENT"), nullptr);

  try {
    d->LireChaine("ABSENT");
    ADD_FAILURE() << "exception attendue";
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), "Nom de paramètres inconnu");
  }
  // The name exists but holds a boolean. A search throws here as well: it answers false for an
  // unknown name, not for a wrong type.
  EXPECT_THROW(d->LireEntier("AC"), EInvalidCast);
  std::string s;
  EXPECT_THROW(d->ChercherChaine("SEM", s), EInvalidCast);
  Detruire(d);  // owns its parameters
}

}  // namespace
}  // namespace vt
