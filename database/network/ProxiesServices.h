#pragma once
// The list of service proxies of a base: a caller never holds a service
// implementation, it asks the list for a contract by GUID. A proxy either
// carries the local implementation (in this edition every contract is
// registered so, and ObtenirService hands the implementation itself out) or
// is a client proxy that sends each call through an invoker.
//
// Network objects carry a 16-byte identifier that is the same on both sides
// of a connection; the list is one, which is how an invocation order names
// the list it addresses.

#include <cstdint>
#include <vector>

#include "foundation/object/Guid.h"
#include "foundation/serialisation/IdentificationReseau.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Association.h"

namespace vt {

VT_TEXTE(ProxiesServices_RS_ServiceNonRecense_S, "Service non recensé %s")

// A serialisable object with an identity, registered under it while it lives.
class TObjetReseau : public TSerializable,
                     public IIdentiteReseau,
                     public ISerialisationObjetParReference,
                     public ISerialisationDeclarationObjet,
                     public ISerialisationContenuObjet {
  VT_CLASSE(TObjetReseau, TSerializable)
  VT_INTERFACES(IIdentiteReseau, ISerialisationObjetParReference, ISerialisationDeclarationObjet,
                ISerialisationContenuObjet)
 public:
  explicit TObjetReseau(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TObjetReseau() override;

  const TGUID& IdentifiantReseau() const noexcept { return identifiant_; }
  void Identifiant(TGUID& identifiant) override { identifiant = identifiant_; }
  // An object registered under its former identifier is registered under the
  // new one instead, so that the registry never hands out a stale entry.
  void DefinirIdentifiant(const TGUID& identifiant) override;

  // By reference and by declaration: the identifier alone.
  void EcrireReference(IFormatter* formateur, TClasseFormat) override { formateur->EcrireGuid(identifiant_); }
  void LireReference(IFormatter* formateur, TClasseFormat format) override;
  void EcrireDeclaration(IFormatter* formateur, TClasseFormat format) override { EcrireReference(formateur, format); }
  void LireDeclaration(IFormatter* formateur, TClasseFormat format) override { LireReference(formateur, format); }
  // The content: each published parameter in declaration order.
  void EcrireContenuObjet(IFormatter* formateur, TClasseFormat format) override;
  void LireContenuObjet(IFormatter* formateur, TClasseFormat format) override;

 private:
  TGUID identifiant_{};
};

// How a client proxy sends its calls (the network layer implements it).
struct IInvocateurService : IInterface {
  VT_INTERFACE(IInvocateurService, "{0B7E3C58-2A61-4F9D-8C4E-5D19A3F7B260}")
  // On return the stream holds the answer.
  virtual void Invoquer(const TGUID& service, int32_t methode, TStream* flux, uint32_t options) = 0;
  virtual uint32_t TypeClient() = 0;
  virtual uint32_t Options() = 0;
  virtual void DefinirOptions(uint32_t options) = 0;
};

// One service contract of a list.
class TProxyServiceInvocable : public TObjetSerialisable, public ISerialisationTraceInfoInvocation {
  VT_CLASSE(TProxyServiceInvocable, TObjetSerialisable)
  VT_INTERFACES(ISerialisationTraceInfoInvocation)
 public:
  // Out of line: inline, every unit that makes a proxy compiled them again.
  explicit TProxyServiceInvocable(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TProxyServiceInvocable() override;

  TGUID Service{};
  // The local implementation (a strong reference); nil on a client proxy.
  IPtr<IInterface> ServiceLocal;
  // The kinds of client the proxy is handed out to.
  uint32_t TypesClient = 0xFFFFFFFF;
  // Nil on a local proxy.
  IPtr<IInvocateurService> Invocateur;

  // The serialisable part, then the contract's GUID; nothing else travels.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  // Through the invoker, with the proxy's contract.
  void Invoquer(int32_t methode, TStream* flux, uint32_t options);
  // The block "Classe" (the class name), then the block "Service" (the GUID).
  virtual void TracerInfos(IFormatter* formateur);
  // Runs an invocation read from a stream against the local implementation.
  virtual void ExecuterLocalement(int32_t methode, IFormatter* requete, IFormatter* reponse) = 0;

  void EcrireTraceInfoInvocation(IFormatter* formateur, TClasseFormat) override { TracerInfos(formateur); }
  void LireTraceInfoInvocation(IFormatter*, TClasseFormat) override {}
};

// The proxy a service registers itself with; the invocation layer gives it
// the generated entry points of client proxies.
class TProxyAutoServiceInvocable : public TProxyServiceInvocable {
  VT_CLASSE(TProxyAutoServiceInvocable, TProxyServiceInvocable)
 public:
  // The destructor, out of line, is the class's first virtual not written
  // here: its virtual table is compiled in its unit only.
  explicit TProxyAutoServiceInvocable(bool collecte = false, bool libererAZero = false,
                                      IInterface* controleur = nullptr);
  ~TProxyAutoServiceInvocable() override;
  // Nothing to run here: a local proxy is never called through a stream.
  void ExecuterLocalement(int32_t, IFormatter*, IFormatter*) override {}
};

using TypeTableauProxies = std::vector<TProxyServiceInvocable*>;

// The service contracts of a base by GUID; the list owns its proxies.
class TListeProxiesServicesInvocables : public TObjetReseau {
  VT_CLASSE(TListeProxiesServicesInvocables, TObjetReseau)
 public:
  using TObjetReseau::TObjetReseau;
  ~TListeProxiesServicesInvocables() override;

  // The interface to use for the contract: the local implementation when
  // there is one, else the proxy itself. An unregistered GUID raises
  // Exception "Service non recensé {...}" and changes nothing.
  IPtr<IInterface> ObtenirService(const TGUID& service);
  // The registered proxy; raises as ObtenirService when there is none.
  TProxyServiceInvocable* Proxy(const TGUID& service);
  // Nil when there is none.
  TProxyServiceInvocable* ProxyParService(const TGUID& service) const;
  // The list takes the proxy. The first registration of a GUID wins: a
  // second proxy for it is not handed out (it is kept aside, so that the
  // service it holds lives as long as the list, and freed with the others).
  void AjouterProxy(TProxyServiceInvocable* proxy);
  // The proxies whose client kinds share a bit with the mask, in GUID order.
  TypeTableauProxies TableauProxies(uint32_t masque) const;
  int32_t Nombre() const { return proxies_.NombreElements(); }
  void LibererProxies();
  void Vider() { LibererProxies(); }

 private:
  TAssociationGuidObjet proxies_{true};
  std::vector<TObject*> refuses_;
};

}  // namespace vt
