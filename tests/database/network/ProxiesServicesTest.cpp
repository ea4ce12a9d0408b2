/*
 * Checks the list that maps a contract's GUID to a proxy and hands out the service behind it. A
 * proxy with a local service gives that service, and one without gives itself. The tests also
 * cover the filter on client types, the trace and stored forms of a proxy, and the register that
 * finds network objects by identifier. That register follows an object when its identifier changes
 * and forgets it when it is destroyed.
 */
#include "database/network/ProxiesServices.h"

#include <gtest/gtest.h>

#include "database/bases/NetBase.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

struct IContratEssai : IInterface {
  VT_INTERFACE(IContratEssai, "{3B9E51C4-0A7D-4F28-9C63-81E2D5F0B7A4}")
  virtual int Valeur() = 0;
};
// No interface here declares this GUID, so it can serve as an unknown contract or as a second,
// distinct key.
constexpr TGUID ContratAbsent = GuidDe("{00000000-1111-2222-3333-444444444444}");

class TServiceLocal : public TObjetInterfacable, public IContratEssai {
  VT_CLASSE(TServiceLocal, TObjetInterfacable)
  VT_INTERFACES(IContratEssai)
 public:
  explicit TServiceLocal(int valeur) : TObjetInterfacable(nullptr, true), valeur_(valeur) {}
  int Valeur() override { return valeur_; }

 private:
  int valeur_;
};

// The GUID is free: the proxy can be filed under a contract that its local service does not
// implement, which is enough for tests that only look at the list. By default all type bits are
// set.
TProxyServiceInvocable* Proxy(const TGUID& service, int valeur, uint32_t types = 0xFFFFFFFF) {
  auto* proxy = Nouveau<TProxyAutoServiceInvocable>();
  proxy->Service = service;
  proxy->ServiceLocal = IPtr<IContratEssai>(Nouveau<TServiceLocal>(valeur)).Query<IInterface>();
  proxy->TypesClient = types;
  return proxy;
}

TEST(ProxiesServices, UnContratNonRecenseEstRefuse) {
  TNetBase base;
  TListeProxiesServicesInvocables* liste = base.ListeProxiesServices();
  liste->AjouterProxy(Proxy(IContratEssai::IID, 1));
  try {
    liste->ObtenirService(ContratAbsent);
    // FAIL returns from the test rather than throwing, so the handler below cannot swallow it.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Service non recensé {00000000-1111-2222-3333-444444444444}");
  }
  EXPECT_EQ(liste->Nombre(), 1);
  // The user's list serves the application's base; the internal one the others.
  EXPECT_EQ(liste, base.ListeProxiesUtilisateur());
  // A base built with 1 has a different list, which stays empty although a proxy was added through
  // `base`.
  EXPECT_EQ(TNetBase(1).ListeProxiesServices()->Nombre(), 0);
}

TEST(ProxiesServices, LeServiceLocalEstRenduEtLePremierRecensementGagne) {
  TListeProxiesServicesInvocables liste;
  liste.AjouterProxy(Proxy(IContratEssai::IID, 1));
  liste.AjouterProxy(Proxy(IContratEssai::IID, 2));
  // The second proxy has the same GUID and is not added. The value 1 read below confirms that the
  // first was kept.
  EXPECT_EQ(liste.Nombre(), 1);
  IPtr<IContratEssai> contrat = liste.ObtenirService(IContratEssai::IID).Query<IContratEssai>();
  ASSERT_TRUE(contrat);
  EXPECT_EQ(contrat->Valeur(), 1);

  // A client proxy is handed out itself.
  auto* client = Nouveau<TProxyAutoServiceInvocable>();
  client->Service = ContratAbsent;
  liste.AjouterProxy(client);
  // `ServiceLocal` was left empty, so there is no local object to return and the proxy's own
  // identity comes back.
  EXPECT_EQ(liste.ObtenirService(ContratAbsent).get(), client->Identite());
}

TEST(ProxiesServices, TableauSelonLesTypesDeClient) {
  TListeProxiesServicesInvocables liste;
  liste.AjouterProxy(Proxy(IContratEssai::IID, 1, 0b01));
  liste.AjouterProxy(Proxy(ContratAbsent, 2, 0b10));
  // A proxy is listed when its types share at least one bit with the argument. Zero therefore
  // matches none, and 0b10 leaves out the proxy registered with 0b01.
  EXPECT_TRUE(liste.TableauProxies(0).empty());
  EXPECT_EQ(liste.TableauProxies(0xFFFFFFFF).size(), 2u);
  ASSERT_EQ(liste.TableauProxies(0b10).size(), 1u);
  EXPECT_EQ(liste.TableauProxies(0b10)[0]->Service, ContratAbsent);
  liste.LibererProxies();
  EXPECT_EQ(liste.Nombre(), 0);
}

TEST(ProxiesServices, TraceEtFormeStockeeDUnProxy) {
  TPossede<TProxyServiceInvocable> proxy(Proxy(IContratEssai::IID, 1));
  TBinaryFormatter trace;
  ClasseFormat<TFSTraceInfoInvocation>()->Ecrire(proxy->Identite(), &trace);
  // The expected trace is built by hand, so the comparison fixes the block names, their order and
  // their contents byte for byte.
  TBinaryFormatter attendu;
  attendu.OuvrirBloc("Classe");
  attendu.EcrireString("TProxyAutoServiceInvocable");
  attendu.FermerBloc();
  attendu.OuvrirBloc("Service");
  attendu.EcrireGuid(IContratEssai::IID);
  attendu.FermerBloc();
  EXPECT_EQ(static_cast<TMemoryStream*>(trace.Flux())->Octets(), static_cast<TMemoryStream*>(attendu.Flux())->Octets());

  // Only the contract's GUID travels.
  TBinaryFormatter flux;
  proxy->Ecrire(&flux, ClasseFormat<TFSComplet>());
  flux.Flux()->SetPosition(0);
  TProxyAutoServiceInvocable relu;
  relu.Lire(&flux, ClasseFormat<TFSComplet>());
  EXPECT_EQ(relu.Service, IContratEssai::IID);
  // A proxy read back knows its contract but has no local service, since that object is not part
  // of the stored form.
  EXPECT_FALSE(relu.ServiceLocal);
}

TEST(ProxiesServices, IdentiteDesObjetsReseau) {
  // Declared outside the block so that the identifier can still be looked up after the list is
  // gone.
  TGUID identifiant;
  {
    TListeProxiesServicesInvocables liste;
    identifiant = liste.IdentifiantReseau();
    EXPECT_FALSE(identifiant.EstNul());
    EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(identifiant), &liste);

    // Its identifier replaced, the object is found under the new one only.
    const TGUID autre = GuidDe("{9A4F3C21-55B0-4E7A-8D16-0C2B7E9F4A13}");
    TBinaryFormatter flux;
    flux.EcrireGuid(autre);
    flux.Flux()->SetPosition(0);
    // Reading by reference gives an existing object the identifier found in the stream; it does
    // not create another object.
    ClasseFormat<TFSObjetParReference>()->Lire(liste.Identite(), &flux);
    EXPECT_EQ(liste.IdentifiantReseau(), autre);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(identifiant), nullptr);
    EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(autre), &liste);
    identifiant = autre;
  }
  // The list's destructor has removed its entry, so the register keeps no pointer to a dead
  // object.
  EXPECT_EQ(TGestionnaireIdentificationReseau::Chercher(identifiant), nullptr);
}

}  // namespace
}  // namespace vt
