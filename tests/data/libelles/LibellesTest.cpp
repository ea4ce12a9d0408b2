/*
 * Tests the label tables of classes and rooms: one label per resource, the stored bytes, an older
 * layout, and the checkers that find labels whose resource is gone. In memory a label holds the
 * number of its resource, while the stored record holds the resource's IDENT. Reading a record
 * therefore has to find the resource again, and reports an error when it cannot.
 */
#include "data/libelles/SupLibelles.h"

#include <gtest/gtest.h>

#include "database/verification/VerificationArticles.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

using namespace essai;

class Libelles : public BaseTables {
 protected:
  void SetUp() override {
    // The label tables are registered before BaseTables::SetUp, and Table() is used only after it.
    EnregistrerTablesLibelles();
    BaseTables::SetUp();
    auto* ressources = static_cast<TTableRessourcesEssai*>(Table("RESSOURCE"));
    r1 = ressources->Creer(1, "C1");
    r2 = ressources->Creer(2, "C2");
    r3 = ressources->Creer(3, "C3");
  }
  // Returns 0 when the creation is refused, as CreerArticle gives a non-null result only on
  // failure. One record type serves both label tables, so the table name alone decides where the
  // label goes.
  uint32_t Libeller(const char* table, uint32_t ressource, const std::string& nom) {
    TypeLibelleXi l;
    InitialiserLibelleClasse(l);
    l.Ressource = ressource;
    l.NomComplet.Definir(nom);
    uint32_t n = 0;
    return Table(table)->CreerArticle(&l, n) ? 0 : n;
  }
  template <class V>
  std::string Verifier(TNetXi* table, bool corriger) {
    V verificateur;
    verificateur.Table = dynamic_cast<TNetXiVT*>(table);
    TOptionsVerification options(OV_Globale, false,
                                 corriger ? TypeOptionsVerification{OV_AvecCorrection} : TypeOptionsVerification{OV_AvecTrace});
    IPtr<IResultat> erreur;
    TCardinalDynArray numeros;
    // The numbers are gathered before the check starts because a correcting run deletes records,
    // which would shift the ranks during the walk. Ranks count from 1.
    for (uint32_t rang = 1; rang <= XiNombre(table->Xi()); ++rang) numeros.push_back(XiArticleDeRang(table->Xi(), rang, 0));
    TVerificationArticles::VerifierArticles(&options, {&verificateur}, erreur, numeros, verificateur.Table);
    return erreur ? erreur->Message() : std::string();
  }
  uint32_t r1 = 0, r2 = 0, r3 = 0;
};

TEST_F(Libelles, UnLibelleParRessourceEtSonEnregistrement) {
  const uint32_t n = Libeller("LIBELLECLASSE", r3, "Terminale scientifique");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Libeller("LIBELLECLASSE", r3, "Autre"), 0u) << "a second label of the same resource";
  EXPECT_NE(Libeller("LIBELLESALLE", r3, "Salle"), 0u) << "the twin table is another one";
  EXPECT_EQ(NumeroLibelleDeClasse(r3), n);
  EXPECT_EQ(NumeroLibelleDeClasse(r1), 0u) << "labels of other resources follow it in the index";
  EXPECT_EQ(NomCompletClasseDeRessource(999), "");

  const std::string stocke = Stocke(Table("LIBELLECLASSE"), n);
  // 8 bytes come before the text, the last 4 of them the resource's IDENT; a length byte and 73
  // characters make up the rest.
  EXPECT_EQ(stocke.size(), 82u);
  EXPECT_EQ(stocke.substr(4, 4), OctetsDe(Table("RESSOURCE")->IdentDeNumero(r3)));
  EXPECT_EQ(stocke.substr(8), Courte("Terminale scientifique", 73));
  // A length byte beyond the field is bounded by it.
  std::string long75 = stocke;
  // Byte 8 is the length of the text; 200 must come back as 73, the size of the field.
  long75[8] = char(200);
  std::vector<uint8_t> xi = Converti(Table("LIBELLECLASSE"), long75);
  TypeLibelleXi l;
  std::memcpy(&l, xi.data(), sizeof l);
  EXPECT_EQ(l.NomComplet.longueur, 73);

  TPossede<TNetXi> ancien = Lecteur(base_.get(), TNetLibelleSalle::ReferenceClasse(), 6, 0, 0);
  EXPECT_EQ(ancien->TailleEnregistrement(), 80u);
  IPtr<IResultat> erreur;
  // The older record refers to its resource by a position and takes 4 + 1 + 75 = 80 bytes. No
  // resource was read from position 777, so an error is expected.
  Converti(ancien.get(), Octets({OctetsDe(uint32_t(777)), Courte(std::string(75, 'x'), 75)}), &erreur);
  EXPECT_TRUE(erreur) << "a position from which no resource was read";
}

TEST_F(Libelles, LibelleSansRessourceSignaleEtSupprime) {
  Libeller("LIBELLECLASSE", r2, "Seconde");
  Libeller("LIBELLESALLE", r2, "Amphi");
  // Deleting the resource leaves its labels behind, which is the state the checkers look for.
  ASSERT_FALSE(Table("RESSOURCE")->SupprimerArticle(r2));
  EXPECT_NE(Verifier<TVerificateurClasseDeLibelleClasse>(Table("LIBELLECLASSE"), false).find("NumeroClasse incorrect"),
            std::string::npos);
  EXPECT_NE(Verifier<TVerificateurSalleDeLibelleSalle>(Table("LIBELLESALLE"), false).find("NumeroSalle incorrect"),
            std::string::npos);
  // The message is not needed here: the only label belonged to the deleted resource, so the
  // correction must leave the table empty.
  Verifier<TVerificateurClasseDeLibelleClasse>(Table("LIBELLECLASSE"), true);
  EXPECT_EQ(NombreEnregistrements(Table("LIBELLECLASSE")->Xi()), 0u);
}

}  // namespace
}  // namespace vt
