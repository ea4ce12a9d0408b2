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

class TServiceParametresStatutProfesseur : public TServicesVT, public IServiceParametresStatutProfesseur {
  VT_SERVICE_VT(TServiceParametresStatutProfesseur, IServiceParametresStatutProfesseur)

  // The default contribution follows: times 52 to yearly, divided by 52
  // (toward zero) to weekly.
  void ModifierApportEnAnnuel(bool AApportEnAnnuel) override;
  void ModifierApportParDefaut(int32_t AApport) override;
  void ModifierNbMoisParDefaut(int32_t ANbMois) override;
  void ModifierT3MinParDefaut(int32_t AT3Min) override;
  void ModifierCycleT1(int32_t ACycleT1) override;
  void ModifierSeuilHSS(int32_t ASeuil) override;
  void ModifierMaxHSS(int32_t ASeuil) override;
  void ModifierSeuilHSA(int32_t ASeuil) override;
  void ModifierMaxHSA(int32_t ASeuil) override;

  static TParametresStatutProfesseur* Parametres();

 private:
  void Modifier(int32_t TParametresStatutProfesseur::*champ, void (TParametresStatutProfesseur::*setter)(int32_t),
                int32_t valeur);
};

class TServiceParametresEtablissementEntete : public TServicesVT, public IServiceParametresEtablissementEntete {
  VT_SERVICE_VT(TServiceParametresEtablissementEntete, IServiceParametresEtablissementEntete)

  void ModifierAffichageDuLogo(bool AAfficherLeLogo) override;
  void ModifierTailleVerticale(uint32_t ATailleVerticale) override;
  void ModifierTailleHorizontale(uint32_t ATailleHorizontale) override;
  void ModifierAfficherLeTexte(bool AAfficherLeTexte) override;
  void ModifierProportions(bool AProportions) override;
  void ModifierAffichageADroite(bool AAffichageADroite) override;
  void ModifierAffichageCadre(bool AAffichageCadre) override;
  void ModifierTexte(uint32_t AIndex, std::string ATexte) override;
  void ModifierAutorisationTexte(uint32_t AIndex, bool AAutorisationTexte) override;
  void ModifierPolice(uint32_t AIndex, std::string APolice) override;
  void ModifierHeight(uint32_t AIndex, uint16_t AHeight) override;
  void ModifierStyle(uint32_t AIndex, uint16_t AStyle) override;
  void ModifierCouleur(uint32_t AIndex, int32_t ACouleur) override;
  void ModifierAlignementTexte(TypeAlignementTexte AAlignementTexte) override;
  // The whole stream from its start; an empty stream (or an empty picture)
  // gives the default logo, bytes that are not a BMP picture raise
  // EConvertError and leave the logo as it was.
  void ModifierBitmapLogo(TFluxSerialisable* ABitmapLogo) override;

  static TParametresEtablissementEntete* Parametres();
};

// The two parameter sets and their services join the product base.
void EnregistrerParametresStatutEtEntete();

}  // namespace vt
