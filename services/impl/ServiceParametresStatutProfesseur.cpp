/*
 * Changes the settings of teacher statuses and of the establishment header, and registers the
 * factories of both parameter objects and both services. A change takes the parameter object of
 * the current base, does nothing if there is none, and writes through that object's setter. Most
 * setters are generated from macro lists and share one helper per service; the yearly contribution
 * and the logo are written out because they convert or check their value first.
 */
#include "services/impl/ServiceParametresStatutProfesseur.h"

#include <algorithm>
#include <climits>

#include "base/product/RegistresProduit.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ProxiesTables.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/parametres/ImageBMP.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "domain/parametres/ParametresStatutProfesseur.h"

namespace vt {

// ---- Teacher statuses ----------------------------------------------------------------

void TServiceParametresStatutProfesseur::RecenserServices() {
  RecenserService(IServiceParametresStatutProfesseur::IID, ProxyAvecTables<IServiceParametresStatutProfesseur>({}));
}

TParametresStatutProfesseur* TServiceParametresStatutProfesseur::Parametres() {
  return ParametresStatutProfesseurDe(BaseCourante());
}

void TServiceParametresStatutProfesseur::ModifierApportEnAnnuel(bool AApportEnAnnuel) {
  TParametresStatutProfesseur* p = Parametres();
  // An unchanged value returns before the right is checked, so it is not refused to a user who may
  // not change settings. This also keeps the contribution below from being converted twice.
  if (!p || p->ApportEnAnnuel == AApportEnAnnuel) return;
  VerifierDroitModificationParametres();
  p->ModifierApportEnAnnuel(AApportEnAnnuel);
  // 64 bits: a yearly value beyond the 32-bit range stays at its bound.
  const int64_t apport = AApportEnAnnuel ? int64_t(p->ApportParDefaut) * 52 : int64_t(p->ApportParDefaut) / 52;
  p->ModifierApportParDefaut(int32_t(std::clamp<int64_t>(apport, INT32_MIN, INT32_MAX)));
}

void TServiceParametresStatutProfesseur::Modifier(int32_t TParametresStatutProfesseur::*champ,
                                                  void (TParametresStatutProfesseur::*setter)(int32_t),
                                                  int32_t valeur) {
  // The field and its setter come as member pointers, so one body serves the integer settings of
  // the list.
  if (TParametresStatutProfesseur* p = Parametres()) ChangerParametreDe(*p, champ, setter, valeur);
}

VT_REGLAGES_STATUT_PROFESSEUR(VT_DEFINIR_REGLAGE, TServiceParametresStatutProfesseur, Modifier, TParametresStatutProfesseur)

// ---- Establishment header ---------------------------------------------------------------

void TServiceParametresEtablissementEntete::RecenserServices() {
  RecenserService(IServiceParametresEtablissementEntete::IID,
                  ProxyAvecTables<IServiceParametresEtablissementEntete>({}));
}

TParametresEtablissementEntete* TServiceParametresEtablissementEntete::Parametres() {
  return ParametresEtablissementEnteteDe(BaseCourante());
}

namespace {

// What the header's settings list calls (VT_DEFINIR_REGLAGE).
template <class L, class M, class V>
void ChangerEntete(L lire, M modifier, const V& valeur) {
  // A template, unlike Modifier above, so the reader, the setter and the value can be of any type
  // the header's list uses.
  if (auto* p = TServiceParametresEtablissementEntete::Parametres())
    TServicesVT::ChangerParametreDe(*p, lire, modifier, valeur);
}

}  // namespace

VT_REGLAGES_ENTETE(VT_DEFINIR_REGLAGE, TServiceParametresEtablissementEntete, ChangerEntete,
                   TParametresEtablissementEntete)

#define VT_DEFINIR_LIGNE_ENTETE(Methode, Type, Lecture, ...)                                                   \
  void TServiceParametresEtablissementEntete::Methode(uint32_t AIndex, Type AValeur) {                        \
    if (auto* p = Parametres())                                                                               \
      ChangerParametre(Type(p->Lecture(AIndex)), AValeur, [&](const Type&) { p->Methode(AIndex, AValeur); }); \
  }
VT_LIGNES_ENTETE(VT_DEFINIR_LIGNE_ENTETE)
#undef VT_DEFINIR_LIGNE_ENTETE

void TServiceParametresEtablissementEntete::ModifierBitmapLogo(TFluxSerialisable* ABitmapLogo) {
  TParametresEtablissementEntete* p = Parametres();
  if (!p) return;
  std::string octets;
  if (ABitmapLogo) {
    octets.resize(size_t(ABitmapLogo->Size()));
    // The stream may arrive already read, so it is taken from its start. The buffer is then cut to
    // the bytes really read, which can be fewer than the size announced.
    ABitmapLogo->SetPosition(0);
    octets.resize(size_t(ABitmapLogo->Read(octets.data(), int64_t(octets.size()))));
  }
  // A picture of no pixels is the empty bitmap: the default logo.
  if (EstBMPVide(octets)) octets.clear();
  // The header is decoded only to prove that the picture can be read. Bytes that cannot be decoded
  // raise the error before the right is checked and before the stored logo is touched; a null
  // stream leaves no bytes and passes.
  TypeEnteteBMP entete;
  if (!octets.empty() && !LireEnteteBMP(octets, entete))
    throw EConvertError(SupParametresEtab_RS_LogoIllisible.Texte());
  VerifierDroitModificationParametres();
  p->ModifierLogo(octets);
}

void EnregistrerParametresStatutEtEntete() {
  // The parameter factories build their object for the base they are given. The names are the keys
  // under which the factories are registered, so a changed name must also change wherever it is
  // looked up.
  EnregistrerFabriqueParametres("TParametresStatutProfesseur", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresStatutProfesseur>(base);
  });
  EnregistrerFabriqueParametres("TParametresEtablissementEntete", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresEtablissementEntete>(base);
  });
  EnregistrerFabrique<TServiceParametresStatutProfesseur>("TServiceParametresStatutProfesseur");
  EnregistrerFabrique<TServiceParametresEtablissementEntete>("TServiceParametresEtablissementEntete");
}

}  // namespace vt
