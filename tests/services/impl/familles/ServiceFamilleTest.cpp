/*
 * Runs the family and sub-family services on a test base: which elements may join a sub-family,
 * how a set of memberships is reassigned, and what a deletion takes with it. A family accepts a
 * set of element kinds, a sub-family belongs to a family, and a relation record ties one element
 * to one sub-family. The tests create them in that order, because each step needs the number given
 * by the one before. Effects are then read from the tables, not only from the returned result,
 * which tests false on success.
 */
#include "services/impl/ImplServiceVT_Famille.h"

#include <gtest/gtest.h>

#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/transactions/ResultatsBase.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "services/impl/ImplServiceVT_SousFamille.h"
#include "tests/data/familles/BaseFamilles.h"

namespace vt {
namespace {

using essai::Refus;

class ServiceFamilles : public essai::BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    // Both services take base_ and its proxy list, so they are created after the base fixture's
    // SetUp.
    familles = Nouveau<TServiceFamille>(base_->ListeProxiesServices(), base_.get());
    sousFamilles = Nouveau<TServiceSousFamille>(base_->ListeProxiesServices(), base_.get());
    gardes[0] = IPtr<IInterface>(static_cast<IServiceFamille*>(familles));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceSousFamille*>(sousFamilles));
  }
  void TearDown() override {
    // The right-hand assignment runs first, so the sub-family service's guard is dropped before
    // the family's, and both before the base is torn down.
    gardes[0] = gardes[1] = nullptr;
    BaseFamilles::TearDown();
  }
  // The name picks the table handle, and a name other than the two compared reads the family
  // table. The size must be that of the same table's record; the bytes read are thrown away, only
  // success matters.
  static bool Existe(const char* table, uint32_t numero, uint32_t taille) {
    std::vector<uint8_t> tampon(taille);
    void* xi = std::string_view(table) == "RELATIONFAMILLE" ? XiRelationFamille
               : std::string_view(table) == "SOUSFAMILLE"   ? XiSousFamille
                                                            : XiFamille;
    return LireEnregistrement(xi, numero, tampon.data(), taille);
  }
  static bool RelationExiste(uint32_t n) { return Existe("RELATIONFAMILLE", n, sizeof(TypeRelationFamilleXi)); }

  TServiceFamille* familles = nullptr;
  TServiceSousFamille* sousFamilles = nullptr;
  IPtr<IInterface> gardes[2];
};

// Takes one family from accepting teachers alone to accepting classes alone; its single membership
// decides which changes of kind are possible on the way.
TEST_F(ServiceFamilles, MembershipsFollowTheFamilyKinds) {
  uint32_t f = 0, sf = 0, r = 0;
  // Forty characters are given and thirty are kept.
  ASSERT_FALSE(familles->Creer({GF_Professeurs}, std::string(40, 'F'), f));
  EXPECT_EQ(NomFamille(f), std::string(30, 'F'));
  ASSERT_FALSE(sousFamilles->Creer("Titulaires", f, sf));
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT");

  // The family accepts only GF_Professeurs, so the subject is refused for its kind while the
  // teacher gets in.
  TNumeroEtGenreFamille matiere(1, GF_Matieres), professeur(prof, GF_Professeurs);
  EXPECT_EQ(Refus([&] { familles->AjouterSousFamilleAElement(sf, &matiere, r); }), "TResultatBaseContexteIncorrect");
  ASSERT_FALSE(familles->AjouterSousFamilleAElement(sf, &professeur, r));
  EXPECT_EQ(RelationDeLElementDansLaSousFamille(sf, prof, GF_Professeurs), r);

  // A kind still in use stays; another is added in the same call.
  IPtr<IResultat> res = familles->ModifierGenres(f, {GF_Classes}, {GF_Professeurs}, OOT_ContinuerSiErreur);
  // A result is expected this time: GF_Professeurs still has a member and cannot be removed, while
  // GF_Classes is added because the option lets the call go on.
  ASSERT_TRUE(res);
  auto tableau = IPtr<IResultat>(res).Query<IResultatOperationTableau>();
  ASSERT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
  // The failed list carries the kind itself as a number, not the number of a record.
  EXPECT_EQ(*tableau->NumerosEchecs()->begin(), uint32_t(GF_Professeurs));
  EXPECT_EQ(GenresDeLaFamille(f), (TypeGenresFamilles{GF_Professeurs, GF_Classes}));

  // Once the only membership is gone, the removal of the kind that failed above succeeds, even
  // under OOT_AnnulerSiErreur.
  ASSERT_FALSE(familles->EnleverSousFamilleAElement(sf, &professeur));
  EXPECT_FALSE(RelationExiste(r));
  EXPECT_EQ(Refus([&] { familles->EnleverSousFamilleAElement(sf, &professeur); }), "TResultatBaseArticleInexistant");
  EXPECT_FALSE(familles->ModifierGenres(f, {}, {GF_Professeurs}, OOT_AnnulerSiErreur));
  EXPECT_EQ(GenresDeLaFamille(f), (TypeGenresFamilles{GF_Classes}));
}

// The teacher starts in A and B. With C green and A grey, A is left alone, C is joined, and B,
// being in neither list, is left.
TEST_F(ServiceFamilles, AssignmentKeepsGreyAndSetsGreen) {
  uint32_t f = 0, a = 0, b = 0, c = 0;
  ASSERT_FALSE(familles->Creer({GF_Professeurs}, "Corps", f));
  ASSERT_FALSE(sousFamilles->Creer("A", f, a));
  ASSERT_FALSE(sousFamilles->Creer("B", f, b));
  ASSERT_FALSE(sousFamilles->Creer("C", f, c));
  const uint32_t p = Creer(TypeGenreRessource::Professeur, "MARTIN");
  TNumeroEtGenreFamille prof(p, GF_Professeurs);
  uint32_t ra = 0, rb = 0;
  ASSERT_FALSE(familles->AjouterSousFamilleAElement(a, &prof, ra));
  ASSERT_FALSE(familles->AjouterSousFamilleAElement(b, &prof, rb));

  // One kind serves for all the numbers in the array, here a single teacher.
  TTableauNumerosEtGenreFamille elements;
  elements.Genre = GF_Professeurs;
  elements.Numeros->Ajouter(p);
  TPossede<TArrayOfNumero> verte(TArrayOfNumero::Create(false, false)), grise(TArrayOfNumero::Create(false, false));
  verte->Ajouter(c);
  grise->Ajouter(a);
  EXPECT_FALSE(familles->AffecterSousFamillesElements(&elements, verte.get(), grise.get(), OOT_AnnulerSiErreur));
  // (Numbers of deleted records are given again: look the memberships up.)
  auto dans = [&](uint32_t sousFamille) { return RelationDeLElementDansLaSousFamille(sousFamille, p, GF_Professeurs); };
  // The grey membership keeps its number.
  EXPECT_EQ(dans(a), ra);
  EXPECT_EQ(dans(b), 0u);
  // Only a non-zero number can be asked for: the new membership may well have taken the number
  // that B's gave up.
  EXPECT_NE(dans(c), 0u);

  // Takes the element out of both remaining sub-families in one call, the kept one and the newly
  // joined one.
  EXPECT_FALSE(familles->EnleverSousFamillesAElementDuGenre(&prof, OOT_AnnulerSiErreur));
  EXPECT_EQ(dans(a), 0u);
  EXPECT_EQ(dans(c), 0u);
}

// A family goes with its sub-families and every membership of them.
TEST_F(ServiceFamilles, DeletingAFamilyDeletesItsSubFamiliesAndMemberships) {
  uint32_t f = 0, a = 0, b = 0, ra = 0, rb = 0;
  ASSERT_FALSE(familles->Creer({GF_Professeurs}, "Corps", f));
  ASSERT_FALSE(sousFamilles->Creer("A", f, a));
  ASSERT_FALSE(sousFamilles->Creer("B", f, b));
  // Two teachers in two different sub-families, so the cascade has to go through each sub-family
  // to reach both memberships.
  TNumeroEtGenreFamille p1(Creer(TypeGenreRessource::Professeur, "UN"), GF_Professeurs);
  TNumeroEtGenreFamille p2(Creer(TypeGenreRessource::Professeur, "DEUX"), GF_Professeurs);
  ASSERT_FALSE(familles->AjouterSousFamilleAElement(a, &p1, ra));
  ASSERT_FALSE(familles->AjouterSousFamilleAElement(b, &p2, rb));

  EXPECT_FALSE(familles->Supprimer(f));
  EXPECT_FALSE(Existe("FAMILLE", f, sizeof(TypeFamilleXi)));
  EXPECT_FALSE(Existe("SOUSFAMILLE", a, sizeof(TypeSousFamilleXi)));
  EXPECT_FALSE(Existe("SOUSFAMILLE", b, sizeof(TypeSousFamilleXi)));
  // Looking up by number is sound here, since nothing is created after the deletion that could
  // take these numbers again.
  EXPECT_FALSE(RelationExiste(ra));
  EXPECT_FALSE(RelationExiste(rb));
  EXPECT_EQ(Refus([&] { familles->Supprimer(f); }), "TResultatBaseArticleInexistant");
}

// A created number belongs to the table of what was created: a family, a
// sub-family, or the membership made by attaching one to an element.
TEST_F(ServiceFamilles, EachArticleNumberArgumentHasItsTable) {
  auto* proxies = base_->ListeProxiesServices();
  // These local proxies hide the fixture's services of the same names.
  TProxyAutoService* familles = essai::ProxyDe(proxies, IServiceFamille::IID);
  TProxyAutoService* sousFamilles = essai::ProxyDe(proxies, IServiceSousFamille::IID);
  essai::VerifierTables<IServiceFamille>(familles);
  essai::VerifierTables<IServiceSousFamille>(sousFamilles);
  // Each row gives a proxy, a method, an argument and the table expected. The argument's name
  // alone does not settle it: ANumeroCree leads to three different tables below.
  essai::VerifierTablesAttendues({
      {familles, "Creer", "ANumeroCree", "FAMILLE"},
      {familles, "AjouterSousFamilleAElement", "ANumeroCree", "RELATIONFAMILLE"},
      {familles, "AjouterSousFamilleAElement", "ANumeroSousFamille", "SOUSFAMILLE"},
      {familles, "AffecterSousFamillesElements", "ATableauSousFamillesCocheGrise", "SOUSFAMILLE"},
      {familles, "SupprimerTableauRelationsFamille", "ATableauRelationsFamilles", "RELATIONFAMILLE"},
      {sousFamilles, "Creer", "ANumeroCree", "SOUSFAMILLE"},
      {sousFamilles, "Creer", "ANumeroFamille", "FAMILLE"},
  });
}

}  // namespace
}  // namespace vt
