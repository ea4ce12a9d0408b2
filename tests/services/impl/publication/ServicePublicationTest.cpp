// The publication settings: values and their defaults, the published flag,
// and the list of kept nodes, which no number can write outside.

#include <gtest/gtest.h>

#include "data/publication/SupPublicationSurInternet.h"
#include "services/impl/ImplServiceVT_PublicationSurInternet.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

using essai::Refus;
using V = TypeHttpVariable;

// The base is set up with the publication table already registered, then the service is built on
// the base's proxy list. Tests call the service directly and read the stored nodes back through
// Lu, so a check sees what was written to the table and not what the service answered.
class ServicePublication : public essai::BaseTables {
 protected:
  void SetUp() override {
    EnregistrerTablePublicationSurInternet();
    BaseTables::SetUp();
    service = Nouveau<TServicePublicationSurInternet>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IServicePublicationSurInternet*>(service));
  }
  void TearDown() override {
    // The reference goes before the base does, since the service was built on base_ and its proxy
    // list.
    garde = nullptr;
    BaseTables::TearDown();
  }
  struct Noeud {
    std::string valeur, defaut;
    bool publie, modifie;
    uint32_t indice;
  };
  static Noeud Lu(uint32_t n) {
    TypePublicationSurInternetXi x{};
    // A failed read marks the test as failed but still returns, with the fields of the zeroed x,
    // because a function that returns a value cannot use ASSERT.
    EXPECT_TRUE(LirePublicationSurInternet(n, x)) << n;
    return {x.Noeud.Valeur.Texte(), x.Noeud.ValeurParDefaut.Texte(), x.Noeud.Publie != 0, x.Noeud.Modifie != 0,
            uint32_t(x.Noeud.Indice)};
  }
  TNetPublicationSurInternet& Table() {
    return *dynamic_cast<TNetPublicationSurInternet*>(base_->TableParNom("PUBLICATIONSURINTERNET"));
  }

  // Bare pointer for the calls, while garde holds the counted reference; both are set again after
  // Relire.
  TServicePublicationSurInternet* service = nullptr;
  IPtr<IInterface> garde;
};

TEST_F(ServicePublication, ValuesDefaultsAndPublishedFlag) {
  uint32_t espace = 0, couleur = 0;
  // An empty result means success here, and espace receives the new node's number, used below as
  // the parent.
  ASSERT_FALSE(service->Creer(0, "Espace", 0, "", V::TypeHttpCategorie, espace, true, false));
  ASSERT_FALSE(service->Creer(espace, "CouleurFond", 0, "#FDDBBA", V::TypeHttpColor, couleur, true, false));
  EXPECT_EQ(ChercherNoeud(espace, "couleurfond", 0), couleur);
  EXPECT_EQ(Lu(couleur).defaut, "#FDDBBA");
  // Under one parent, a name and index are one node, whatever the case.
  uint32_t n = 0;
  // This refusal arrives as a raised result, which Refus turns into a name; an empty name would
  // mean the call went through.
  EXPECT_NE(Refus([&] { service->Creer(espace, "COULEURFOND", 0, "", V::TypeHttpColor, n, true, false); }), "");

  // With false the call writes the default; with true, below, it writes the value and leaves the
  // default at #FFFFFF.
  ASSERT_FALSE(service->ModifierValeur(couleur, "#FFFFFF", false));
  EXPECT_EQ(Lu(couleur).defaut, "#FFFFFF");
  ASSERT_FALSE(service->ModifierValeur(couleur, "#000000", true));
  EXPECT_EQ(Lu(couleur).valeur, "#000000");
  EXPECT_EQ(Lu(couleur).defaut, "#FFFFFF");
  EXPECT_TRUE(Lu(couleur).modifie);

  // The published state asked again changes nothing, the modified flag included.
  ASSERT_FALSE(service->ModifierPublie(couleur, true, false));
  EXPECT_TRUE(Lu(couleur).modifie);
  // A real change of state, from true to false, leaves Modifie false although the value change had
  // set it.
  ASSERT_FALSE(service->ModifierPublie(couleur, false, false));
  EXPECT_FALSE(Lu(couleur).publie);
  EXPECT_FALSE(Lu(couleur).modifie);
  ASSERT_FALSE(service->ModifierIndice(couleur, 3));
  EXPECT_EQ(Lu(couleur).indice, 3u);

  // Kept in the base file as written.
  garde = nullptr;
  Relire();
  // Found under index 3, set above, and still with the same number after the reload.
  EXPECT_EQ(ChercherNoeud(espace, "CouleurFond", 3), couleur);
  EXPECT_EQ(Lu(couleur).valeur, "#000000");
  EXPECT_EQ(Lu(couleur).defaut, "#FFFFFF");
  service = Nouveau<TServicePublicationSurInternet>(base_->ListeProxiesServices(), base_.get());
  garde = IPtr<IInterface>(static_cast<IServicePublicationSurInternet*>(service));

  // A node goes alone.
  ASSERT_FALSE(service->Supprimer(espace));
  EXPECT_EQ(Lu(couleur).valeur, "#000000");
  EXPECT_EQ(Refus([&] { service->Supprimer(espace); }), "TResultatBaseArticleInexistant");
}

TEST_F(ServicePublication, KeptNodesListHasItsBounds) {
  uint32_t n = 0;
  ASSERT_FALSE(service->Creer(0, "Divers", 0, "", V::TypeHttpCategorie, n, true, false));
  // Creating a node also marks its number in the table's list.
  EXPECT_TRUE(Table().NoeudsConserves.EstMarque(n));
  TNoeudsConserves liste;
  // The accepted numbers run from 1 to 20000: zero, the first number past the end and the largest
  // uint32_t are ignored, and both ends are accepted below.
  for (uint32_t numero : {0u, 20001u, 0xFFFFFFFFu}) {
    liste.Marquer(numero);
    EXPECT_FALSE(liste.EstMarque(numero)) << numero;
  }
  liste.Marquer(20000);
  liste.Marquer(1);
  EXPECT_TRUE(liste.EstMarque(20000));
  EXPECT_TRUE(liste.EstMarque(1));
  liste.Vider();
  EXPECT_FALSE(liste.EstMarque(1));
}

TEST_F(ServicePublication, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServicePublicationSurInternet::IID);
  essai::VerifierTables<IServicePublicationSurInternet>(proxy);
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "ANumeroCree"), "PUBLICATIONSURINTERNET");
  // The parent is named by its identifier, which needs no conversion.
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "AIdentPere"), "");
}

}  // namespace
}  // namespace vt
