#include "services/invocation/InvocationServices.h"
#include "services/invocation/ChargementProxies.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/serialisation/Formats.h"
#include "services/contrats/Accesseurs.h"
#include "tests/database/BaseEssai.h"

namespace vt {

struct IServiceInvocationEssai : IInvokable {
  VT_CONTRAT(IServiceInvocationEssai, IInvokable, "{6B1D2E47-3C58-4A09-9E7F-12A4C6B8D035}")
  virtual IPtr<IResultat> Creer(uint32_t ANumero, const TCardinalDynArray& ANumeros, uint32_t& ANumeroCree) = 0;
  virtual void Noter(bool AActif, const TypeDomaineHebdomadaire& ADomaine, TypeDomaineHebdomadaire AValeur,
                     const std::string& ATexte, TDateTime ADate, int32_t& ASortie) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANumero", "ANumeros", "ANumeroCree"),
              VT_METHODE(Noter, "AActif", "ADomaine", "AValeur", "ATexte", "ADate", "ASortie"))
};

namespace {

class TServiceInvocationEssai : public TServicesBase, public IServiceInvocationEssai {
  VT_CLASSE(TServiceInvocationEssai, TServicesBase)
  VT_INTERFACES(IServiceInvocationEssai)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override {
    RecenserService(IServiceInvocationEssai::IID, TProxyAutoService::Pour<IServiceInvocationEssai>());
  }
  IPtr<IResultat> Creer(uint32_t numero, const TCardinalDynArray& numeros, uint32_t& cree) override {
    cree = numero + uint32_t(numeros.size());
    return numero ? nullptr : NouvelleErreur("zéro");
  }
  void Noter(bool actif, const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire valeur,
             const std::string& texte, TDateTime date, int32_t& sortie) override {
    Recu = texte + (actif ? "+" : "-") + std::to_string(domaine.EnEntier64()) + "/" +
           std::to_string(valeur.EnEntier64()) + "@" + std::to_string(int(date));
    sortie = -7;
  }
  std::string Recu;
};

std::string Octets(TMemoryStream& flux) { return flux.Octets(); }
template <class T>
std::string Brut(T v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}
std::string Chaine(const std::string& s) { return Brut(uint32_t(s.size())) + s; }

TEST(InvocationServices, TableDesMethodes) {
  TPossede<TProxyAutoService> proxy(TProxyAutoService::Pour<IServiceInvocationEssai>());
  ASSERT_EQ(proxy->Methodes.size(), 5u);
  EXPECT_EQ(proxy->Methodes[3]->Nom, "Creer");
  EXPECT_EQ(proxy->Methodes[0]->TailleParametres, 12);
  struct Cas {
    int methode;
    const char* nom;
    int32_t position;
    uint8_t mode;
  };
  // IResultat Creer(Cardinal, const dynamic array, out Cardinal), then a
  // method answering nothing with a Boolean, a wide set by const and by value.
  for (Cas c : {Cas{3, "Result", 8, 6}, Cas{3, "ANumero", 16, 1}, Cas{3, "ANumeros", 20, 1}, Cas{3, "ANumeroCree", 24, 6},
                Cas{4, "AActif", 12, 1}, Cas{4, "ADomaine", 16, 5}, Cas{4, "AValeur", 20, 1}, Cas{4, "ATexte", 28, 1},
                Cas{4, "ADate", 32, 1}, Cas{4, "ASortie", 40, 6}}) {
    TInfoParametre* p = proxy->Methodes[size_t(c.methode)]->ChercherParametre(c.nom);
    ASSERT_TRUE(p) << c.nom;
    EXPECT_EQ(p->Position, c.position) << c.nom;
    EXPECT_EQ(p->Mode, c.mode) << c.nom;
  }
  EXPECT_EQ(proxy->Methodes[3]->PositionSelf, 12);
  EXPECT_EQ(proxy->Methodes[3]->TailleParametres, 20);
  EXPECT_FALSE(proxy->Methodes[3]->ResultatEnRegistre);
  EXPECT_EQ(proxy->Methodes[4]->PositionSelf, 8);
  EXPECT_EQ(proxy->Methodes[4]->TailleParametres, 36);
}

TEST(InvocationServices, FormeDesValeurs) {
  essai::BaseEssai b;
  DefinirNetBaseApplication(0, b.base);
  struct Cas {
    const char* nom;
    TSerialisateurParametre* serialiseur;
    TValeurArgument valeur;
    std::string attendu;
  };
  TypeDomaineHebdomadaire domaine = TypeDomaineHebdomadaire::DepuisEntier64(0x0102030405060Eull);
  Cas cas[] = {
      {"Cardinal", Nouveau<TSerialisateurParametreCardinal>(), {uint32_t(5)}, Brut(uint32_t(5))},
      {"Int64", Nouveau<TSerialisateurParametreInt64>(), {int64_t(-2)}, Brut(int64_t(-2))},
      {"Real", Nouveau<TSerialisateurParametreReal>(), {1.5}, Brut(1.5)},
      {"String", Nouveau<TSerialisateurParametreString>(), {std::string("abc")}, Chaine("abc")},
      {"Boolean", invocation::Argument<bool>::Serialiseur(), invocation::Argument<bool>::Valeur(true),
       Brut(uint32_t(1)) + "\x01"},
      {"Domaine", invocation::Argument<TypeDomaineHebdomadaire>::Serialiseur(),
       invocation::Argument<TypeDomaineHebdomadaire>::Valeur(domaine),
       Brut(uint32_t(7)) + std::string(reinterpret_cast<const char*>(domaine.octets), 7)},
      {"Objet nil", Nouveau<TSerialisateurParametreObject>(), {static_cast<TObject*>(nullptr)}, Chaine("NIL")},
      {"Tableau", invocation::Argument<TCardinalDynArray>::Serialiseur(),
       invocation::Argument<TCardinalDynArray>::Valeur({4, 9}), Brut(uint32_t(2)) + Brut(uint32_t(4)) + Brut(uint32_t(9))},
      {"Numéros vides", TSerialisateurDynArrayNumerosArticles::Creer("ESSAI"), {std::vector<TValeurArgument>{}},
       Brut(uint32_t(0))},
      {"TArrayOfNumero nil", TSerialisateurTableauNumerosArticles::Creer("ESSAI"), {static_cast<TObject*>(nullptr)},
       Brut(int32_t(-1))},
      {"Numéro 0 accepté", TSerialisateurNumeroArticle::Creer("ESSAI", 2), {uint32_t(0)}, Brut(uint32_t(0))},
  };
  for (Cas& c : cas) {
    TPossede<TSerialisateurParametre> garde(c.serialiseur);
    TMemoryStream flux;
    TBinaryFormatter f(&flux);
    c.serialiseur->EcrireValeur(c.valeur, &f);
    EXPECT_EQ(Octets(flux), c.attendu) << c.nom;
    // What is written reads back to the same bytes.
    flux.SetPosition(0);
    TValeurArgument relu;
    c.serialiseur->LireValeur(&f, relu);
    TMemoryStream encore;
    TBinaryFormatter g(&encore);
    c.serialiseur->EcrireValeur(relu, &g);
    EXPECT_EQ(Octets(encore), c.attendu) << c.nom;
    if (auto* o = std::get_if<TObject*>(&relu.Valeur); o && *o) Detruire(*o);
  }
  // The number 0 without the option is no article; a count beyond the bytes left refuses the stream.
  TPossede<TSerialisateurNumeroArticle> strict(TSerialisateurNumeroArticle::Creer("ESSAI", 0));
  TMemoryStream flux;
  TBinaryFormatter f(&flux);
  EXPECT_ANY_THROW(strict->EcrireValeur({uint32_t(0)}, &f));
  TMemoryStream court(Brut(uint32_t(1000)));
  TBinaryFormatter lecteur(&court);
  TPossede<TSerialisateurParametre> tableau(invocation::Argument<TCardinalDynArray>::Serialiseur());
  TValeurArgument v;
  EXPECT_THROW(tableau->LireValeur(&lecteur, v), EReadError);
  DefinirNetBaseApplication(0, nullptr);
}

class Invocation : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerChargementProxies();
    service = Nouveau<TServiceInvocationEssai>(b.base->ListeProxiesServices(), b.base);
  }
  essai::BaseEssai b;
  TServiceInvocationEssai* service = nullptr;
};

TEST_F(Invocation, OrdreEtAllerRetour) {
  // The request of an order with no in-argument.
  {
    TPossede<TOrdreInvocationService> ordre(Nouveau<TOrdreInvocationService>(nullptr));
    ordre->Cible = GuidDe("{00000000-0000-0000-0000-000000000001}");
    ordre->Service = IServiceInvocationEssai::IID;
    ordre->NumeroMethode = 3;
    TMemoryStream flux;
    TBinaryFormatter f(&flux);
    ordre->EcrireRequete(&f, ClasseFormat<TFSModeRequete>());
    TMemoryStream guids;
    TBinaryFormatter g(&guids);
    g.EcrireGuid(ordre->Cible);
    g.EcrireGuid(ordre->Service);
    EXPECT_EQ(Octets(flux), std::string("\x01", 1) + Octets(guids) + Brut(int32_t(3)) + Brut(uint32_t(0)));
  }

  // A client proxy is the server's, received by serialisation.
  TListeProxiesServicesInvocables* liste = b.base->ListeProxiesServices();
  TMemoryStream flux;
  {
    TBinaryFormatter f(&flux);
    f.EcrireInstance(liste->ProxyParService(IServiceInvocationEssai::IID), ClasseFormat<TFSComplet>());
  }
  flux.SetPosition(0);
  TBinaryFormatter lecteur(&flux);
  TPossede<TProxyAutoService> client(dynamic_cast<TProxyAutoService*>(lecteur.LireObjet(ClasseFormat<TFSComplet>())));
  ASSERT_TRUE(client);
  ASSERT_EQ(client->Methodes.size(), 5u);
  EXPECT_EQ(client->Methodes[4]->ChercherParametre("ADomaine")->Mode, 5);
  EXPECT_EQ(client->NomService, "IServiceInvocationEssai");
  client->Invocateur = TNetInvocateurService::CreerInvocateur(nullptr, liste->IdentifiantReseau(), 0);

  uint32_t cree = 99;
  TCardinalDynArray numeros{1, 2, 3};
  IPtr<IResultat> r = client->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(5), numeros, cree);
  EXPECT_FALSE(r);
  EXPECT_EQ(cree, 8u);
  r = client->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(0), numeros, cree);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r->Message(), "zéro");
  EXPECT_EQ(cree, 3u);

  int32_t sortie = 0;
  client->Appeler<&IServiceInvocationEssai::Noter>(true, TypeDomaineHebdomadaire::DepuisEntier64(6),
                                                   TypeDomaineHebdomadaire::DepuisEntier64(8), std::string("é"),
                                                   TDateTime(45000.5), sortie);
  EXPECT_EQ(sortie, -7);
  EXPECT_EQ(service->Recu, "é+6/8@45000");

  // A number outside the table.
  TMemoryStream vide;
  TBinaryFormatter a(&vide), c(&vide);
  EXPECT_ANY_THROW(liste->ProxyParService(IServiceInvocationEssai::IID)->ExecuterLocalement(9, &a, &c));
}

TEST_F(Invocation, TraceSansLesOperationsDInterface) {
  TMemoryStream flux;
  EcrireTraceInvocationServices(*b.base->ListeProxiesServices(), flux);
  const std::string trace = Octets(flux);
  for (const char* attendu : {"<Proxies>", "<Proxy>", "<NomService>IServiceInvocationEssai</NomService>",
                              "<Nom>Creer</Nom>", "<Nom>ANumeroCree</Nom>", "<Classe>TSerialisateurParametreCardinal</Classe>"})
    EXPECT_NE(trace.find(attendu), std::string::npos) << attendu;
  for (const char* absent : {"QueryInterface", "_AddRef", "_Release"})
    EXPECT_EQ(trace.find(absent), std::string::npos) << absent;
}

// The server's side of the proxy loading, as a server answers it.
class TServiceGestionProxiesEssai : public TServicesBase, public IServiceGestionProxies {
  VT_CLASSE(TServiceGestionProxiesEssai, TServicesBase)
  VT_INTERFACES(IServiceGestionProxies)
 public:
  using TServicesBase::TServicesBase;
  void RecenserServices() override {
    RecenserService(IServiceGestionProxies::IID, TProxyAutoService::Pour<IServiceGestionProxies>());
  }
  void TableauProxies(TypeTableauProxies& resultat, uint32_t typeClient) override {
    resultat = Vide ? TypeTableauProxies{} : ListeServeur->TableauProxies(typeClient);
  }
  TListeProxiesServicesInvocables* ListeServeur = nullptr;
  bool Vide = false;
};

TEST_F(Invocation, ChargementDesProxiesDUnServeur) {
  TListeProxiesServicesInvocables* serveur = b.base->ListeProxiesServices();
  auto* gestion = Nouveau<TServiceGestionProxiesEssai>(serveur, b.base);
  gestion->ListeServeur = serveur;
  IPtr<IInvocateurService> invocateur = TNetInvocateurService::CreerInvocateur(nullptr, serveur->IdentifiantReseau(), 16);

  TPossede<TListeProxiesServicesInvocables> client(Nouveau<TListeProxiesServicesInvocables>());
  gestion->Vide = true;
  ChargerProxies(*client, invocateur);
  EXPECT_EQ(client->Nombre(), 0);

  gestion->Vide = false;
  ChargerProxies(*client, invocateur);
  EXPECT_EQ(client->Nombre(), serveur->Nombre());
  auto* proxy = dynamic_cast<TProxyAutoService*>(client->ProxyParService(IServiceInvocationEssai::IID));
  ASSERT_TRUE(proxy);
  EXPECT_NE(proxy, serveur->ProxyParService(IServiceInvocationEssai::IID));  // a copy, not the server's
  uint32_t cree = 0;
  EXPECT_FALSE(proxy->Appeler<&IServiceInvocationEssai::Creer>(uint32_t(2), TCardinalDynArray{7}, cree));
  EXPECT_EQ(cree, 3u);
}

}  // namespace
}  // namespace vt
