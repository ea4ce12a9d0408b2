// The texts that name a printed resource or student in document names.

#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt::essai {
namespace {

// Checks the key texts built for students and resources. A student's key is the name and first
// name, then the separator and the birth date; a resource's key joins name and first name with the
// separator. A part that is missing takes its separator with it, and an unknown number gives an
// empty text.
class CleUnique : public BaseFamilles {
 protected:
  uint32_t Eleve(const std::string& nom, const std::string& prenom, double date) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    e.Prenom.Definir(prenom);
    e.NaissanceDate = date;
    uint32_t n = 0;
    // CreerArticle answers non-zero on failure, which becomes student number 0.
    return Table("ELEVE")->CreerArticle(&e, n) ? 0 : n;
  }
};

TEST_F(CleUnique, StudentsAndResources) {
  using G = TypeGenreRessource;
  const uint32_t ne = Eleve("Durand", "Marie", EncoderDate(2005, 3, 4));
  const uint32_t homonyme = Eleve("Durand", "Marie", EncoderDate(2006, 1, 2));
  const uint32_t sansDate = Eleve("Petit", "Paul", 0);
  const uint32_t prof = Creer(G::Professeur, "MARTIN ", "", " Jean");
  const uint32_t sansPrenom = Creer(G::Professeur, "DUPONT");
  const uint32_t salle = Creer(G::Salle, " B12");

  auto etudiant = [](uint32_t n) {
    // The text starts non-empty, so an empty result proves that it was overwritten.
    std::string t = "x";
    TCleUnique::CleEtudiant(n, "_", t);
    return t;
  };
  auto ressource = [](uint32_t n) {
    std::string t = "x";
    TCleUnique::CleRessource(n, "_", t);
    return t;
  };
  EXPECT_EQ(etudiant(ne), "Durand Marie_" + DateNaissanceEleve(ne));
  // The two differ only by birth date.
  EXPECT_NE(etudiant(ne), etudiant(homonyme));
  EXPECT_EQ(etudiant(sansDate), "Petit Paul") << "no trailing separator";
  EXPECT_EQ(etudiant(9999), "");
  // The outer blanks of "MARTIN " and " Jean" are trimmed before joining.
  EXPECT_EQ(ressource(prof), "MARTIN_Jean");
  EXPECT_EQ(ressource(sansPrenom), "DUPONT");
  EXPECT_EQ(ressource(salle), "B12");
  EXPECT_EQ(ressource(9999), "");
}

}  // namespace
}  // namespace vt::essai
