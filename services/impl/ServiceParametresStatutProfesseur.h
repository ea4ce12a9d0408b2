#pragma once
// The services of the teacher-status defaults and of the establishment
// header of the current base. Each call sets one value of its set, which
// journals the change; a value already held changes nothing. A change asks
// for the right to change the base's parameters, as every parameter service
// of the product does.

#include "services/contrats/ServiceVT_ParametresEtablissementEntete.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TParametresStatutProfesseur;
class TParametresEtablissementEntete;

// The teacher-status settings stored alone: method, value, read, change.
#define VT_REGLAGES_STATUT_PROFESSEUR(X, ...)                                                \
  X(ModifierApportParDefaut, int32_t, ApportParDefaut, ModifierApportParDefaut, __VA_ARGS__) \
  X(ModifierNbMoisParDefaut, int32_t, NbMoisParDefaut, ModifierNbMoisParDefaut, __VA_ARGS__) \
  X(ModifierT3MinParDefaut, int32_t, T3MinParDefaut, ModifierT3MinParDefaut, __VA_ARGS__)    \
  X(ModifierCycleT1, int32_t, CycleT1, ModifierCycleT1, __VA_ARGS__)                         \
  X(ModifierSeuilHSS, int32_t, SeuilHSS, ModifierSeuilHSS, __VA_ARGS__)                      \
  X(ModifierMaxHSS, int32_t, MaxHSS, ModifierMaxHSS, __VA_ARGS__)                            \
  X(ModifierSeuilHSA, int32_t, SeuilHSA, ModifierSeuilHSA, __VA_ARGS__)                      \
  X(ModifierMaxHSA, int32_t, MaxHSA, ModifierMaxHSA, __VA_ARGS__)

class TServiceParametresStatutProfesseur : public TServicesVT, public IServiceParametresStatutProfesseur {
  VT_SERVICE_VT(TServiceParametresStatutProfesseur, IServiceParametresStatutProfesseur)

  // The default contribution follows: times 52 to yearly, divided by 52
  // (toward zero) to weekly.
  void ModifierApportEnAnnuel(bool AApportEnAnnuel) override;
  VT_REGLAGES_STATUT_PROFESSEUR(VT_DECLARER_REGLAGE)

  static TParametresStatutProfesseur* Parametres();

 private:
  void Modifier(int32_t TParametresStatutProfesseur::*champ, void (TParametresStatutProfesseur::*setter)(int32_t),
                int32_t valeur);
};

// The header settings stored alone: method, value, read, change.
#define VT_REGLAGES_ENTETE(X, ...)                                                             \
  X(ModifierAffichageDuLogo, bool, AfficherLeLogo, ModifierAfficherLeLogo, __VA_ARGS__)       \
  X(ModifierTailleVerticale, uint32_t, TailleVerticale, ModifierTailleVerticale, __VA_ARGS__) \
  X(ModifierTailleHorizontale, uint32_t, TailleHorizontale, ModifierTailleHorizontale,        \
    __VA_ARGS__)                                                                               \
  X(ModifierAfficherLeTexte, bool, AfficherLeTexte, ModifierAfficherLeTexte, __VA_ARGS__)     \
  X(ModifierProportions, bool, Proportions, ModifierProportions, __VA_ARGS__)                 \
  X(ModifierAffichageADroite, bool, AffichageADroite, ModifierAffichageADroite, __VA_ARGS__)  \
  X(ModifierAffichageCadre, bool, AffichageCadre, ModifierAffichageCadre, __VA_ARGS__)        \
  X(ModifierAlignementTexte, TypeAlignementTexte, AlignementTexte, ModifierAlignementTexte,   \
    __VA_ARGS__)

// The settings of one line of the header's text: method, value, read; the
// set changes it by its method of the same name.
#define VT_LIGNES_ENTETE(X, ...)                                     \
  X(ModifierTexte, std::string, Texte, __VA_ARGS__)                  \
  X(ModifierAutorisationTexte, bool, AutorisationTexte, __VA_ARGS__) \
  X(ModifierPolice, std::string, Police, __VA_ARGS__)                \
  X(ModifierHeight, uint16_t, Height, __VA_ARGS__)                   \
  X(ModifierStyle, uint16_t, Style, __VA_ARGS__)                     \
  X(ModifierCouleur, int32_t, Couleur, __VA_ARGS__)
#define VT_DECLARER_LIGNE_ENTETE(Methode, Type, ...) void Methode(uint32_t AIndex, Type AValeur) override;

class TServiceParametresEtablissementEntete : public TServicesVT, public IServiceParametresEtablissementEntete {
  VT_SERVICE_VT(TServiceParametresEtablissementEntete, IServiceParametresEtablissementEntete)

  VT_REGLAGES_ENTETE(VT_DECLARER_REGLAGE)
  VT_LIGNES_ENTETE(VT_DECLARER_LIGNE_ENTETE)
  // The whole stream from its start; an empty stream (or an empty picture)
  // gives the default logo, bytes that are not a BMP picture raise
  // EConvertError and leave the logo as it was.
  void ModifierBitmapLogo(TFluxSerialisable* ABitmapLogo) override;

  static TParametresEtablissementEntete* Parametres();
};

// The two parameter sets and their services join the product base.
void EnregistrerParametresStatutEtEntete();

}  // namespace vt
