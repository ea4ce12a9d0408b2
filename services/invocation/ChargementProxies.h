#pragma once
// What puts the invocation machinery to work around it: the loading of a
// client's proxies from a server (through IServiceGestionProxies, the one
// contract every server answers), the two requests about a whole base (an
// empty test base, the files of a base as a stream), and the XML trace of the
// proxies of a list. In this edition nothing loads proxies from a server: the
// self-tests make the empty test base locally and the trace works on the
// local proxies.

#include <cstdint>
#include <functional>
#include <string>

#include "database/network/ProxiesServices.h"
#include "services/invocation/InvocationServices.h"

VT_TYPE_PARAMETRE(vt::TypeTableauProxies, "TypeTableauProxies")
VT_TYPE_PARAMETRE(int64_t, "Int64")

namespace vt {

class TNetBase;

// The server's proxies meant for a kind of client. The answer (a dynamic
// array of proxies, each with its method table and serialisers) comes first
// in the argument area, as a function result would.
struct IServiceGestionProxies : IInvokable {
  VT_CONTRAT(IServiceGestionProxies, IInvokable, "{0EC02013-FAA4-4916-BCD2-556B43D6F34E}")
  virtual void TableauProxies(TypeTableauProxies& Result, uint32_t ATypeDeClient) = 0;
  VT_METHODES(VT_METHODE(TableauProxies, "Result", "ATypeDeClient"))
};

// A server contract that this program only calls: the identifier of the
// client's own list of proxies on the server, as two 8-byte halves.
struct IServiceIdentificationClient : IInvokable {
  VT_CONTRAT(IServiceIdentificationClient, IInvokable, "{988F0D37-21DE-4D17-BADE-3E2A30EE991B}")
  virtual void IdentifiantListe(int64_t& APremiereMoitie, int64_t& ASecondeMoitie) = 0;
  VT_METHODES(VT_METHODE(IdentifiantListe, "APremiereMoitie", "ASecondeMoitie"))
};

// Adds the server's proxies to the list, each calling through the invoker (a
// GUID already present keeps its first proxy). Failures of the server call
// pass; the proxies added before stay.
void ChargerProxies(TListeProxiesServicesInvocables& liste, IPtr<IInvocateurService> invocateur);
// The invoker of this client's own list on the server.
IPtr<IInvocateurService> ChargerProxiesClient(TInterlocuteur* interlocuteur, uint32_t typeClient);
// The server's proxies into the base's first list; the invoker's options become 1.
void ChargerProxiesBaseCliente(TNetBase& base, uint32_t typeClient);

// Creates the empty test base "BaseVideTests.vlt" of the temporary folder as
// application base NumeroBase, keeping the client-server mode of the base it
// replaces (0 when there was none).
class TOrdreCreerBaseVide : public TRequeteReseau {
  VT_CLASSE(TOrdreCreerBaseVide, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  int32_t NumeroBase = 0;
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;
  IPtr<IResultat> Traiter() override;
};
// How the application frees one of its bases (the shell installs it).
void InstallerLiberationBase(std::function<void(int32_t numeroBase)> liberer);

// The files of a base as a stream: its full name, then its files.
class TOrdreGetStreamBase : public TRequeteReseau {
  VT_CLASSE(TOrdreGetStreamBase, TRequeteReseau)
 public:
  using TRequeteReseau::TRequeteReseau;
  int32_t NumeroBase = 0;
  TMemoryStream Flux;
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;
  void EcrireReponse(IFormatter* formateur, TClasseFormat format) override;
  void LireReponse(IFormatter* formateur, TClasseFormat format) override;
  // A failure while writing is dropped: the answer carries what was written.
  IPtr<IResultat> Traiter() override;
};

// "Proxies" holding one "Proxy" per proxy of the list (its trace); raises on
// XML write errors.
void EcrireTraceInvocationServices(TListeProxiesServicesInvocables& liste, TStream& flux);
// The menu command: "TraceInvocationServices.xml" in the folder, replaced.
std::string EcrireFichierTraceInvocationServices(TListeProxiesServicesInvocables& liste, const std::string& dossier);

void EnregistrerChargementProxies();

}  // namespace vt
