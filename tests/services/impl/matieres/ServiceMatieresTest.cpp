/*
 * Checks the subject, subject incompatibility and weighting services on top of the course fixture,
 * which supplies a first subject and the means to create courses. Incompatibilities are directed
 * records, so a pair of different subjects takes two and a subject paired with itself takes one;
 * the tests count records to prove that none is left over or missing. Refusals are thrown by the
 * single-record calls, whereas the array calls made with OOT_ContinuerSiErreur return a result and
 * carry on. Some records are written directly to their table to get states that the services would
 * not produce.
 */
#include <gtest/gtest.h>

#include "base/parametres/EnregistrementParametres.h"
#include "data/civilites/SupPonderation.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "services/impl/ImplServiceVT_Famille.h"
#include "services/impl/ImplServiceVT_IncompatibiliteMatieres.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ImplServiceVT_Ponderation.h"
#include "services/invocation/InvocationServices.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

using essai::Refus;

class ServiceMatieres : public essai::ServiceCours {
 protected:
  // Adds the parameter, family and student tables to those the course fixture registers, since the
  // services created in SetUp work on them too.
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    EnregistrerParametresBaseProduit();
    EnregistrerTablesFamillesEtEleves();
  }
  void SetUp() override {
    ServiceCours::SetUp();
    matieres = Nouveau<TServiceMatiere>(base_->ListeProxiesServices(), base_.get());
    familles = Nouveau<TServiceFamille>(base_->ListeProxiesServices(), base_.get());
    gardes[2] = IPtr<IInterface>(static_cast<IServiceMatiere*>(matieres));
    gardes[3] = IPtr<IInterface>(static_cast<IServiceFamille*>(familles));
    incompatibilites = Nouveau<TServiceIncompatibiliteMatieres>(base_->ListeProxiesServices(), base_.get());
    ponderations = Nouveau<TServicePonderation>(base_->ListeProxiesServices(), base_.get());
    gardes[0] = IPtr<IInterface>(static_cast<IServiceIncompatibiliteMatieres*>(incompatibilites));
    gardes[1] = IPtr<IInterface>(static_cast<IServicePonderation*>(ponderations));
  }
  void TearDown() override {
    // The references are dropped while the base still exists; the course fixture's teardown comes
    // after.
    gardes[0] = gardes[1] = gardes[2] = gardes[3] = nullptr;
    ServiceCours::TearDown();
  }
  // Bypasses the subject service on purpose: matieres->Creer would also write the
  // self-incompatibility, and the record counts in the tests rely on starting without it.
  uint32_t NouvelleMatiere(const std::string& code) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(code);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  // Gives the number of the record going from a to b, or 0 when there is none. Direction matters:
  // Relation(a, b) and Relation(b, a) are two different records.
  static uint32_t Relation(uint32_t a, uint32_t b) {
    uint32_t n = 0;
    NumeroIncompatibilite(a, b, n);
    return n;
  }
  uint32_t NombreIncompatibilites() { return Table("RELATIONMATIERE")->NombreArticles(); }

  TServiceIncompatibiliteMatieres* incompatibilites = nullptr;
  TServicePonderation* ponderations = nullptr;
  TServiceMatiere* matieres = nullptr;
  TServiceFamille* familles = nullptr;
  IPtr<IInterface> gardes[4];
};

// Both directions are written and removed together, whichever record is named.
TEST_F(ServiceMatieres, IncompatibilitiesStaySymmetric) {
  const uint32_t francais = NouvelleMatiere("FRA");
  uint32_t paire = 0, seule = 0;
  // The number handed back is that of the direction asked for, and the mirror record is written
  // with it. These two plus the single record for French with itself make the 3 counted below.
  ASSERT_FALSE(incompatibilites->Creer(matiere, francais, paire));
  EXPECT_EQ(Relation(matiere, francais), paire);
  EXPECT_NE(Relation(francais, matiere), 0u);
  ASSERT_FALSE(incompatibilites->Creer(francais, francais, seule));
  EXPECT_EQ(NombreIncompatibilites(), 3u);

  // Names the mirror record, not the one Creer returned, and still both go: 3 records less 2
  // leaves 1.
  ASSERT_FALSE(incompatibilites->Supprimer(Relation(francais, matiere)));
  EXPECT_EQ(Relation(matiere, francais), 0u);
  EXPECT_EQ(Relation(francais, matiere), 0u);
  EXPECT_EQ(NombreIncompatibilites(), 1u);
  ASSERT_FALSE(incompatibilites->RendreCompatible(francais, francais));
  EXPECT_EQ(NombreIncompatibilites(), 0u);

  // Subject 999 does not exist. The count checked next shows that neither direction was written
  // before the refusal.
  EXPECT_EQ(Refus([&] { incompatibilites->Creer(matiere, 999, paire); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(NombreIncompatibilites(), 0u);
}

// A pair stored one way only is refused whole, and keeps its record.
TEST_F(ServiceMatieres, AOneWayPairIsNotMadeCompatible) {
  const uint32_t anglais = NouvelleMatiere("ANG");
  // The service writes both directions, so a one-way pair can only be set up by writing the record
  // directly.
  TypeRelationMatieresXi r{};
  InitialiserRelationMatieres(r);
  r.Matiere1 = matiere;
  r.Matiere2 = anglais;
  uint32_t seule = 0;
  ASSERT_FALSE(Table("RELATIONMATIERE")->CreerArticle(&r, seule));
  EXPECT_EQ(Refus([&] { incompatibilites->RendreCompatible(matiere, anglais); }),
            "TResultatBaseSuppressionImpossible");
  // Asking in the other order meets the same refusal, although here it is the first direction that
  // has no record.
  EXPECT_EQ(Refus([&] { incompatibilites->RendreCompatible(anglais, matiere); }),
            "TResultatBaseSuppressionImpossible");
  EXPECT_EQ(Relation(matiere, anglais), seule);

  // The array form does not throw with this option: the error comes back as its result, and the
  // record must still be there afterwards.
  const TCardinalDynArray liste{seule};
  IPtr<IResultat> res = incompatibilites->SupprimerTableau(liste, OOT_ContinuerSiErreur);
  ASSERT_TRUE(res && res->EstErreur());
  EXPECT_EQ(Relation(matiere, anglais), seule);
}

// A weighting a course names, first or second, is kept: the refusal cancels.
TEST_F(ServiceMatieres, AWeightingInUseIsNotDeleted) {
  uint32_t premiere = 0, seconde = 0, libre = 0;
  ASSERT_FALSE(ponderations->Creer(2, premiere));
  ASSERT_FALSE(ponderations->Creer(3, seconde));
  ASSERT_FALSE(ponderations->Creer(4, libre));
  ASSERT_FALSE(ponderations->ModifierValeur(libre, 7));
  TypePonderationXi p{};
  ASSERT_TRUE(XiLireDans(XiPonderation, libre, &p));
  EXPECT_EQ(p.Valeur, 7u);

  // One weighting goes in each of the course's two fields, so the loop below proves that the
  // second field is searched as well as the first.
  const uint32_t cours = NouveauCours();
  TypeCoursXi c = LireCours(cours);
  c.ponderation = premiere;
  c.ponderationT2 = seconde;
  ASSERT_FALSE(Cours()->ModifierArticle(cours, &c));

  for (uint32_t utilisee : {premiere, seconde}) {
    // Stays false if nothing is thrown or if the result is of another class, so both cases fail
    // the check after the block. The exception type matters too: only a cancellation is caught
    // here.
    bool annulation = false;
    try {
      ponderations->Supprimer(utilisee);
    } catch (EResultatAnnulation& e) {
      annulation = e.GetResultat() && std::string(ObjetInterface(e.GetResultat().get())->ClassName()) ==
                                          "TResultatBaseAnnulationElementAffecteAAutreElement";
    }
    EXPECT_TRUE(annulation) << utilisee;
  }
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  // The weighting in use comes first in the list, so the deletion of the free one shows that the
  // call went on after the refusal.
  liste->Ajouter(seconde);
  liste->Ajouter(libre);
  IPtr<IResultat> res = ponderations->SupprimerTableau(liste.get(), OOT_ContinuerSiErreur);
  ASSERT_TRUE(res);
  EXPECT_FALSE(XiLireDans(XiPonderation, libre, &p));
  EXPECT_TRUE(XiLireDans(XiPonderation, seconde, &p));
}

// Every new subject is incompatible with itself, but the room-reservation one.
TEST_F(ServiceMatieres, CreationMakesTheSubjectIncompatibleWithItself) {
  uint32_t hist = 0, reservation = 0;
  // The code of 20 letters is stored with 16. The count of 1 below also shows that the fixture's
  // own subject has no self-incompatibility.
  ASSERT_FALSE(matieres->Creer(std::string(20, 'H'), "Histoire", hist));
  TypeMatiereXi m{};
  ASSERT_TRUE(XiLireDans(XiMatiere, hist, &m));
  EXPECT_EQ(m.Code.Texte(), std::string(16, 'H'));
  EXPECT_NE(Relation(hist, hist), 0u);
  EXPECT_EQ(NombreIncompatibilites(), 1u);
  // It is the label that marks the room-reservation subject. No record is added for it, so the
  // count stays at 1.
  ASSERT_FALSE(matieres->Creer("RES", TexteReservationSalles(), reservation));
  EXPECT_EQ(Relation(reservation, reservation), 0u);
  EXPECT_EQ(NombreIncompatibilites(), 1u);
}

// An identifier already held is refused even to the subject that holds it, so giving the same one
// twice is an error and not a silent repeat.
TEST_F(ServiceMatieres, IdentifiersStayUnique) {
  const uint32_t a = NouvelleMatiere("A"), b = NouvelleMatiere("B");
  ASSERT_FALSE(matieres->ModifierIdentifiant(a, "ID-1"));
  EXPECT_EQ(Refus([&] { matieres->ModifierIdentifiant(a, "ID-1"); }), "TResultatBaseIdentifiantDejaAffecte");
  EXPECT_EQ(Refus([&] { matieres->ModifierIdentifiant(b, "ID-1"); }), "TResultatBaseIdentifiantDejaAffecte");
  // Subject b has no identifier yet, and clearing it is no error even with OOT_AnnulerSiErreur.
  // Once a has lost "ID-1", b can take it.
  EXPECT_FALSE(matieres->EffacerIdentifiantTableau({a, b}, OOT_AnnulerSiErreur));
  ASSERT_FALSE(matieres->ModifierIdentifiant(b, "ID-1"));
  // The import writes it as given.
  ASSERT_FALSE(matieres->ModifierChampsImportation(a, "A", "A", "Long", 2, 9, "ID-1"));
  // At this point b holds "ID-1" as well: the import skips the uniqueness check that
  // ModifierIdentifiant makes. The 9 read below is the argument just before the identifier.
  TypeMatiereXi m{};
  ASSERT_TRUE(XiLireDans(XiMatiere, a, &m));
  EXPECT_EQ(m.Identifiant.Texte(), "ID-1");
  EXPECT_EQ(Valeur(m.MaxHeuresHebdo), 9u);
  // The default subject is protected: its code cannot be changed, and the deletion test shows that
  // it cannot be removed either.
  EXPECT_EQ(Refus([&] { matieres->ModifierCode(NumeroMatiereParDefaut(), "X"); }), "TResultatBaseArticleParDefaut");
}

// A subject goes with both directions of its incompatibilities; one in use stays whole.
TEST_F(ServiceMatieres, DeletionKeepsIncompatibilitiesConsistent) {
  uint32_t a = 0, b = 0, paire = 0;
  ASSERT_FALSE(matieres->Creer("A", "Alpha", a));
  ASSERT_FALSE(matieres->Creer("B", "Beta", b));
  ASSERT_FALSE(incompatibilites->Creer(a, b, paire));
  // Creating A and B gives one self-incompatibility each, and the pair adds two directions: 1 + 1
  // + 2 = 4.
  EXPECT_EQ(NombreIncompatibilites(), 4u);

  // Takes away A with itself, A to B and B to A, so 4 - 3 = 1 record remains, that of B with
  // itself.
  ASSERT_FALSE(matieres->Supprimer(a));
  EXPECT_EQ(NombreIncompatibilites(), 1u);
  EXPECT_NE(Relation(b, b), 0u);
  EXPECT_EQ(Refus([&] { matieres->Supprimer(a); }), "TResultatBaseArticleInexistant");

  // The course's subject is refused, and keeps its self-incompatibility.
  uint32_t cours = 0;
  // The course makes B a subject in use. Its incompatibilities must not be deleted ahead of the
  // check, or the refusal would leave B without its own record.
  ASSERT_FALSE(CreerCours(cours, b));
  EXPECT_EQ(Refus([&] { matieres->Supprimer(b); }), "TResultatBaseSuppressionElementImpossible");
  EXPECT_NE(Relation(b, b), 0u);
  EXPECT_EQ(Refus([&] { matieres->Supprimer(NumeroMatiereParDefaut()); }),
            "TResultatBaseSuppressionElementImpossible");
}

// Checks that the proxies know which table the article numbers of an argument belong to, first
// over the whole interfaces and then for chosen arguments. The local names are proxies; matiere
// hides the fixture's subject number in this test.
TEST_F(ServiceMatieres, EachArticleNumberArgumentHasItsTable) {
  TListeProxiesServicesInvocables* liste = base_->ListeProxiesServices();
  TProxyAutoService* matiere = essai::ProxyDe(liste, IServiceMatiere::IID);
  TProxyAutoService* incompatibilite = essai::ProxyDe(liste, IServiceIncompatibiliteMatieres::IID);
  TProxyAutoService* ponderation = essai::ProxyDe(liste, IServicePonderation::IID);
  essai::VerifierTables<IServiceMatiere>(matiere);
  essai::VerifierTables<IServiceIncompatibiliteMatieres>(incompatibilite);
  essai::VerifierTables<IServicePonderation>(ponderation);
  essai::VerifierTablesAttendues({
      {matiere, "Creer", "ANumeroCree", "MATIERE"},
      {matiere, "ModifierCouleurTableau", "ATableauMatieres", "MATIERE"},
      {incompatibilite, "Creer", "ANumeroMatiere2", "MATIERE"},
      {incompatibilite, "Creer", "ANumeroCree", "RELATIONMATIERE"},
      {incompatibilite, "SupprimerTableau", "ATableauIncompatibiliteMatieres", "RELATIONMATIERE"},
      {ponderation, "SupprimerTableau", "ATableauPonderation", "PONDERATION"},
  });
  // The array kinds follow the argument's type.
  EXPECT_TRUE(dynamic_cast<TSerialisateurTableauNumerosArticles*>(
      ponderation->ChercherMethode("SupprimerTableau")->ChercherParametre("ATableauPonderation")->Serialisateur.get()));
  // The dynamic_cast yields null for another serializer class, which fails the test. The weighting
  // method takes a TArrayOfNumero object, the subject method a dynamic array, and each needs its
  // own kind.
  EXPECT_TRUE(dynamic_cast<TSerialisateurDynArrayNumerosArticles*>(
      matiere->ChercherMethode("SupprimerTableau")->ChercherParametre("ATableauMatieres")->Serialisateur.get()));
}

}  // namespace
}  // namespace vt
