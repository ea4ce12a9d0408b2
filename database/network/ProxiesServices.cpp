/*
 * Gives network objects their identity and lets a base find its service contracts by GUID. A
 * network object enters the identification registry on construction and leaves it on destruction,
 * and a change of identifier moves its entry. AjouterProxy files a proxy under the GUID it carries
 * at that moment, so Service has to be set first; ObtenirService then looks the contract up and
 * answers either the local implementation or the proxy itself.
 */
#include "database/network/ProxiesServices.h"

#include "foundation/serialisation/Formats.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- TObjetReseau ---------------------------------------------------------------------

TObjetReseau::TObjetReseau(bool collecte, bool libererAZero, IInterface* controleur)
    : TSerializable(collecte, libererAZero, controleur) {
  TGestionnaireIdentificationReseau::Enregistrer(this);
}

TObjetReseau::~TObjetReseau() { TGestionnaireIdentificationReseau::Desenregistrer(this); }

void TObjetReseau::DefinirIdentifiant(const TGUID& identifiant) {
  // The entry is removed while identifiant_ still holds the old key, then made again under the new
  // one. An object that the registry did not hold under its old identifier only takes the new
  // value, and a null new identifier leaves it unregistered.
  const bool enregistre = !identifiant_.EstNul() && TGestionnaireIdentificationReseau::Chercher(identifiant_) == this;
  if (enregistre) TGestionnaireIdentificationReseau::Desenregistrer(this);
  identifiant_ = identifiant;
  if (enregistre && !identifiant_.EstNul()) TGestionnaireIdentificationReseau::Enregistrer(this);
}

void TObjetReseau::LireReference(IFormatter* formateur, TClasseFormat) {
  TGUID identifiant;
  // A read of anything but 16 bytes keeps the current identifier.
  if (formateur->LireGuid(identifiant) == 16) DefinirIdentifiant(identifiant);
}

void TObjetReseau::EcrireContenuObjet(IFormatter* formateur, TClasseFormat format) {
  for (TCustomParametre* parametre : Parametres()) formateur->EcrireObjet(parametre->Identite(), format);
}

void TObjetReseau::LireContenuObjet(IFormatter* formateur, TClasseFormat format) {
  // No count or name precedes the parameters here, so both sides must publish the same ones in the
  // same order.
  for (TCustomParametre* parametre : Parametres()) format->Lire(parametre->Identite(), formateur);
}

// ---- TProxyServiceInvocable -----------------------------------------------------------

TProxyServiceInvocable::TProxyServiceInvocable(bool collecte, bool libererAZero, IInterface* controleur)
    : TObjetSerialisable(collecte, libererAZero, controleur) {}
TProxyServiceInvocable::~TProxyServiceInvocable() = default;

TProxyAutoServiceInvocable::TProxyAutoServiceInvocable(bool collecte, bool libererAZero, IInterface* controleur)
    : TProxyServiceInvocable(collecte, libererAZero, controleur) {}
TProxyAutoServiceInvocable::~TProxyAutoServiceInvocable() = default;

void TProxyServiceInvocable::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Ecrire(formateur, format);
  formateur->EcrireGuid(Service);
}

void TProxyServiceInvocable::Lire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Lire(formateur, format);
  formateur->LireGuid(Service);
}

void TProxyServiceInvocable::Invoquer(int32_t methode, TStream* flux, uint32_t options) {
  // With no invoker, as on a local proxy, nothing is sent and flux is left as it was.
  if (Invocateur) Invocateur->Invoquer(Service, methode, flux, options);
}

void TProxyServiceInvocable::TracerInfos(IFormatter* formateur) {
  formateur->OuvrirBloc("Classe");
  formateur->EcrireString(ClassName());
  formateur->FermerBloc();
  formateur->OuvrirBloc("Service");
  formateur->EcrireGuid(Service);
  formateur->FermerBloc();
}

// ---- TListeProxiesServicesInvocables ------------------------------------------------------

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { LibererProxies(); }

TProxyServiceInvocable* TListeProxiesServicesInvocables::ProxyParService(const TGUID& service) const {
  return static_cast<TProxyServiceInvocable*>(proxies_.Valeur(service));
}

TProxyServiceInvocable* TListeProxiesServicesInvocables::Proxy(const TGUID& service) {
  TProxyServiceInvocable* proxy = ProxyParService(service);
  if (!proxy) throw Exception(Format(ProxiesServices_RS_ServiceNonRecense_S.Texte(), {service.EnTexte()}));
  return proxy;
}

IPtr<IInterface> TListeProxiesServicesInvocables::ObtenirService(const TGUID& service) {
  TProxyServiceInvocable* proxy = Proxy(service);
  // Proxy has already raised for an unknown GUID, so the pointer needs no test here.
  if (proxy->ServiceLocal) return proxy->ServiceLocal;
  return IPtr<IInterface>(proxy->Identite());
}

void TListeProxiesServicesInvocables::AjouterProxy(TProxyServiceInvocable* proxy) {
  if (!proxy) return;
  if (proxies_.Contient(proxy->Service)) refuses_.push_back(proxy);
  else proxies_.Definir(proxy->Service, proxy);
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(uint32_t masque) const {
  TypeTableauProxies tableau;
  tableau.reserve(size_t(proxies_.NombreElements()));
  for (int32_t i = 0; i < proxies_.NombreElements(); ++i) {
    auto* proxy = static_cast<TProxyServiceInvocable*>(proxies_.Valeur(proxies_.CleA(i)));
    // With TypesClient 2, a mask of 3 shares a bit and keeps the proxy, while a mask of 4 gives 0
    // and skips it; a mask of 0 keeps none.
    if (proxy->TypesClient & masque) tableau.push_back(proxy);
  }
  return tableau;
}

void TListeProxiesServicesInvocables::LibererProxies() {
  proxies_.Vider();
  for (TObject* proxy : refuses_) Detruire(proxy);
  // Emptied so that a second call, such as the destructor's after Vider, does not destroy the same
  // objects again.
  refuses_.clear();
}

}  // namespace vt
