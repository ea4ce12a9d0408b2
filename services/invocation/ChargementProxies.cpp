/*
 * Fetches a client's proxies from a server, answers two network requests about a whole base, and
 * writes the trace of a list's proxies as XML. Loading for a client takes two passes: a temporary
 * list serves only to ask the server for the identifier of the client's own list, then an invoker
 * bound to that identifier fills the real one. The requests write and read their fields in the
 * same order, inherited part first, and do their work in Traiter. Freeing a base is left to a
 * function that the application installs beforehand.
 */
#include "services/invocation/ChargementProxies.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "foundation/serialisation/FormateurXml.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/Fichiers.h"
#include "services/invocation/BlocBinaire.h"

namespace vt {

namespace {

std::function<void(int32_t)>& Liberation() {
  // A local static exists from its first use, whatever the start-up order. It stays empty until a
  // function is installed, so it is tested before each call.
  static std::function<void(int32_t)> liberer;
  return liberer;
}

using invocation::EcrireBloc;
using invocation::LireBloc;

}  // namespace

void ChargerProxies(TListeProxiesServicesInvocables& liste, IPtr<IInvocateurService> invocateur) {
  // The list of proxies can only be asked for through a proxy, so this first one is made locally
  // from the contract.
  TPossede<TProxyAutoService> amorce(TProxyAutoService::Pour<IServiceGestionProxies>());
  amorce->Invocateur = invocateur;
  TypeTableauProxies recus;
  amorce->Appeler<&IServiceGestionProxies::TableauProxies>(recus, invocateur->TypeClient());
  for (size_t i = 0; i < recus.size(); ++i) {
    // Empty entries of the answer are skipped; the others receive the invoker before they join the
    // list, so that none is found there without one.
    if (!recus[i]) continue;
    recus[i]->Invocateur = invocateur;
    liste.AjouterProxy(recus[i]);
  }
}

IPtr<IInvocateurService> ChargerProxiesClient(TInterlocuteur* interlocuteur, uint32_t typeClient) {
  IPtr<IInvocateurService> premier = TNetInvocateurService::CreerInvocateurParDefaut(interlocuteur, typeClient);
  TGUID identifiant{};
  {
    // This list lives only for the block: its proxies call through the first invoker, and nothing
    // but the identifier is kept from it.
    TPossede<TListeProxiesServicesInvocables> temporaire(Nouveau<TListeProxiesServicesInvocables>());
    ChargerProxies(*temporaire, premier);
    // The lookup gives nothing usable when the server did not send this contract; the exception
    // then names the missing GUID.
    auto* proxy = dynamic_cast<TProxyAutoService*>(temporaire->Proxy(IServiceIdentificationClient::IID));
    if (!proxy) throw Exception(Format(ProxiesServices_RS_ServiceNonRecense_S.Texte(), {IServiceIdentificationClient::IID.EnTexte()}));
    int64_t moities[2] = {0, 0};
    proxy->Appeler<&IServiceIdentificationClient::IdentifiantListe>(moities[0], moities[1]);
    // The two 8-byte halves fill the 16 bytes of the GUID as they lie in memory, the first half at
    // the start.
    std::memcpy(&identifiant, moities, sizeof identifiant);
  }
  return TNetInvocateurService::CreerInvocateur(interlocuteur, identifiant, typeClient);
}

void ChargerProxiesBaseCliente(TNetBase& base, uint32_t typeClient) {
  // Slot 3 of the interlocutors is the link to the server.
  IPtr<IInvocateurService> invocateur =
      ChargerProxiesClient(TGestionnaireInterlocuteurs::Interlocuteur(3), typeClient);
  ChargerProxies(*base.ListeProxiesServices(), invocateur);
  // Set after the loading, so the loading call itself runs with the options the invoker was
  // created with. The loaded proxies hold this same invoker and follow the change.
  invocateur->DefinirOptions(1);
}

// The request of an order on one application base: the request's own
// fields, then the base's number.
#define VT_REQUETE_NUMERO_BASE(Classe)                                  \
  void Classe::EcrireRequete(IFormatter* f, TClasseFormat format) {     \
    TRequeteReseau::EcrireRequete(f, format);                           \
    f->EcrireInteger(NumeroBase);                                       \
  }                                                                     \
  void Classe::LireRequete(IFormatter* f, TClasseFormat format) {       \
    TRequeteReseau::LireRequete(f, format);                             \
    invocation::VerifierLu(f->LireInteger(NumeroBase), 4);              \
  }

// ---- TOrdreCreerBaseVide ----------------------------------------------------------------------

void InstallerLiberationBase(std::function<void(int32_t)> liberer) { Liberation() = std::move(liberer); }

// The number travels as four bytes after the inherited fields; a shorter read raises EReadError.
VT_REQUETE_NUMERO_BASE(TOrdreCreerBaseVide)

IPtr<IResultat> TOrdreCreerBaseVide::Traiter() {
  bool mode = false;
  if (TNetBase* ancienne = NetBaseApplication(NumeroBase)) {
    // Read before the base is emptied and freed, since the pointer may no longer be valid
    // afterwards.
    mode = ancienne->ModeClientServeur();
    ancienne->Vider();
    if (Liberation()) Liberation()(NumeroBase);
  }
  // Looked up again instead of reusing the earlier pointer, because the installed function may
  // have freed that base.
  TNetBase* base = NetBaseApplication(NumeroBase);
  if (!base) throw Exception(Format(ProxiesServices_RS_ServiceNonRecense_S.Texte(), {std::to_string(NumeroBase)}));
  const std::string nom = (std::filesystem::path(RepertoireTemporaire()) / "BaseVideTests.vlt").string();
  base->CreerVide(nom, TypeModesOuverture{}, nullptr, nullptr);
  // The mode of the replaced base is put back once the new one exists; without a previous base it
  // is false.
  base->DefinirModeClientServeur(mode);
  return nullptr;
}

// ---- TOrdreGetStreamBase ----------------------------------------------------------------------

VT_REQUETE_NUMERO_BASE(TOrdreGetStreamBase)
void TOrdreGetStreamBase::EcrireReponse(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::EcrireReponse(f, format);
  EcrireBloc(f, Flux);
}
// Must read in the order EcrireReponse writes: the inherited response, then the block.
void TOrdreGetStreamBase::LireReponse(IFormatter* f, TClasseFormat format) {
  TRequeteReseau::LireReponse(f, format);
  LireBloc(f, Flux);
}

IPtr<IResultat> TOrdreGetStreamBase::Traiter() {
  // Emptied first, so that handling the same request twice does not append to the earlier answer.
  Flux.Clear();
  try {
    TNetBase* base = NetBaseApplication(NumeroBase);
    // An unknown number is no error here: the answer is an empty stream.
    if (!base) return nullptr;
    TBinaryFormatterWithSize f(&Flux);
    // Turns a failed write into an exception, which stops the writing at the catch below.
    f.LeverExceptions = true;
    f.EcrireString(base->NomFichier());
    base->Ecrire(&Flux, nullptr);
  } catch (...) {
    // What was written travels; the client finds the base incomplete.
  }
  // Back to the start, so that a reader of Flux meets the file name first.
  Flux.SetPosition(0);
  return nullptr;
}

// ---- Trace ------------------------------------------------------------------------------------------

void EcrireTraceInvocationServices(TListeProxiesServicesInvocables& liste, TStream& flux) {
  TFormateurXml f(&flux);
  f.LeverExceptions = true;
  f.OuvrirBloc("Proxies");
  for (TProxyServiceInvocable* proxy : liste.TableauProxies(0xFFFFFFFF)) {
    f.OuvrirBloc("Proxy");
    proxy->TracerInfos(&f);
    f.FermerBloc();
  }
  f.FermerBloc();
}

std::string EcrireFichierTraceInvocationServices(TListeProxiesServicesInvocables& liste, const std::string& dossier) {
  const std::string nom = (std::filesystem::path(dossier) / "TraceInvocationServices.xml").string();
  // The whole trace is built in memory first: if a proxy fails to write its part, the previous
  // file has not been touched.
  TMemoryStream flux;
  EcrireTraceInvocationServices(liste, flux);
  // Written beside, flushed, then renamed over the previous trace.
  if (!TFile::EcrireEnRemplacant(nom, std::string_view(reinterpret_cast<const char*>(flux.Memory()), size_t(flux.Size()))))
    throw std::runtime_error(nom);
  return nom;
}

void EnregistrerChargementProxies() {
  EnregistrerInvocationServices();
  CompleterMetaInfos<TOrdreCreerBaseVide, TOrdreGetStreamBase>();
}

#undef VT_REQUETE_NUMERO_BASE

}  // namespace vt
