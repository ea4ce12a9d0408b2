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
  if (TParametresStatutProfesseur* p = Parametres()) ChangerParametreDe(*p, champ, setter, valeur);
}

void TServiceParametresStatutProfesseur::ModifierApportParDefaut(int32_t v) {
  Modifier(&TParametresStatutProfesseur::ApportParDefaut, &TParametresStatutProfesseur::ModifierApportParDefaut, v);
}
void TServiceParametresStatutProfesseur::ModifierNbMoisParDefaut(int32_t v) {
  Modifier(&TParametresStatutProfesseur::NbMoisParDefaut, &TParametresStatutProfesseur::ModifierNbMoisParDefaut, v);
}
void TServiceParametresStatutProfesseur::ModifierT3MinParDefaut(int32_t v) {
  Modifier(&TParametresStatutProfesseur::T3MinParDefaut, &TParametresStatutProfesseur::ModifierT3MinParDefaut, v);
}
void TServiceParametresStatutProfesseur::ModifierCycleT1(int32_t v) {
  Modifier(&TParametresStatutProfesseur::CycleT1, &TParametresStatutProfesseur::ModifierCycleT1, v);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSS(int32_t v) {
  Modifier(&TParametresStatutProfesseur::SeuilHSS, &TParametresStatutProfesseur::ModifierSeuilHSS, v);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSS(int32_t v) {
  Modifier(&TParametresStatutProfesseur::MaxHSS, &TParametresStatutProfesseur::ModifierMaxHSS, v);
}
void TServiceParametresStatutProfesseur::ModifierSeuilHSA(int32_t v) {
  Modifier(&TParametresStatutProfesseur::SeuilHSA, &TParametresStatutProfesseur::ModifierSeuilHSA, v);
}
void TServiceParametresStatutProfesseur::ModifierMaxHSA(int32_t v) {
  Modifier(&TParametresStatutProfesseur::MaxHSA, &TParametresStatutProfesseur::ModifierMaxHSA, v);
}

// ---- Establishment header ---------------------------------------------------------------

void TServiceParametresEtablissementEntete::RecenserServices() {
  RecenserService(IServiceParametresEtablissementEntete::IID,
                  ProxyAvecTables<IServiceParametresEtablissementEntete>({}));
}

TParametresEtablissementEntete* TServiceParametresEtablissementEntete::Parametres() {
  return ParametresEtablissementEnteteDe(BaseCourante());
}

#define VT_ENTETE(Methode, Champ, Type, Parametre)                                           \
  void TServiceParametresEtablissementEntete::Methode(Type Parametre) {                     \
    if (auto* p = Parametres()) ChangerParametreDe(*p, &TParametresEtablissementEntete::Champ, \
                                                  &TParametresEtablissementEntete::Methode, Parametre); \
  }

void TServiceParametresEtablissementEntete::ModifierAffichageDuLogo(bool AAfficherLeLogo) {
  if (auto* p = Parametres())
    ChangerParametreDe(*p, &TParametresEtablissementEntete::AfficherLeLogo,
                       &TParametresEtablissementEntete::ModifierAfficherLeLogo, AAfficherLeLogo);
}
VT_ENTETE(ModifierTailleVerticale, TailleVerticale, uint32_t, ATailleVerticale)
VT_ENTETE(ModifierTailleHorizontale, TailleHorizontale, uint32_t, ATailleHorizontale)
VT_ENTETE(ModifierAfficherLeTexte, AfficherLeTexte, bool, AAfficherLeTexte)
VT_ENTETE(ModifierProportions, Proportions, bool, AProportions)
VT_ENTETE(ModifierAffichageADroite, AffichageADroite, bool, AAffichageADroite)
VT_ENTETE(ModifierAffichageCadre, AffichageCadre, bool, AAffichageCadre)
VT_ENTETE(ModifierAlignementTexte, AlignementTexte, TypeAlignementTexte, AAlignementTexte)
#undef VT_ENTETE

#define VT_ENTETE_LIGNE(Methode, Lecture, Type, Parametre)                                                   \
  void TServiceParametresEtablissementEntete::Methode(uint32_t AIndex, Type Parametre) {                     \
    if (auto* p = Parametres())                                                                              \
      ChangerParametre(Type(p->Lecture(AIndex)), Parametre, [&](const Type&) { p->Methode(AIndex, Parametre); }); \
  }

VT_ENTETE_LIGNE(ModifierTexte, Texte, std::string, ATexte)
VT_ENTETE_LIGNE(ModifierAutorisationTexte, AutorisationTexte, bool, AAutorisationTexte)
VT_ENTETE_LIGNE(ModifierPolice, Police, std::string, APolice)
VT_ENTETE_LIGNE(ModifierHeight, Height, uint16_t, AHeight)
VT_ENTETE_LIGNE(ModifierStyle, Style, uint16_t, AStyle)
VT_ENTETE_LIGNE(ModifierCouleur, Couleur, int32_t, ACouleur)
#undef VT_ENTETE_LIGNE

void TServiceParametresEtablissementEntete::ModifierBitmapLogo(TFluxSerialisable* ABitmapLogo) {
  TParametresEtablissementEntete* p = Parametres();
  if (!p) return;
  std::string octets;
  if (ABitmapLogo) {
    octets.resize(size_t(ABitmapLogo->Size()));
    ABitmapLogo->SetPosition(0);
    octets.resize(size_t(ABitmapLogo->Read(octets.data(), int64_t(octets.size()))));
  }
  // A picture of no pixels is the empty bitmap: the default logo.
  if (EstBMPVide(octets)) octets.clear();
  TypeEnteteBMP entete;
  if (!octets.empty() && !LireEnteteBMP(octets, entete))
    throw EConvertError(SupParametresEtab_RS_LogoIllisible.Texte());
  VerifierDroitModificationParametres();
  p->ModifierLogo(octets);
}

void EnregistrerParametresStatutEtEntete() {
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
