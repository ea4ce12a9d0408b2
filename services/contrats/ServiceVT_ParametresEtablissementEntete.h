/*
 * Declares the setters for the look of a printed header: logo, size, frame, text lines, fonts,
 * alignment. Each call changes one property. Those that concern one line or one font take an
 * AIndex first, and the others apply to the header as a whole. Every method returns void, so a
 * call that comes back normally has raised no refusal.
 */
#pragma once
// The contract of the establishment header of printouts. Its methods answer
// nothing: a refusal is raised. The logo travels as a stream holding a BMP
// picture; line indexes are 1 to 5, font indexes 1 to 2.

#include "database/stores/FluxSerialisable.h"
#include "services/contrats/Accesseurs.h"

// Gives the alignment enumeration its parameter type name before ModifierAlignementTexte uses it.
VT_TYPE_PARAMETRE(vt::TypeAlignementTexte, "TypeAlignementTexte")

namespace vt {

struct IServiceParametresEtablissementEntete : IInvokable {
  VT_CONTRAT(IServiceParametresEtablissementEntete, IInvokable, "{CC7CC440-A62E-4DF0-B9E7-3AA78EB33819}")
  virtual void ModifierAffichageDuLogo(bool AAfficherLeLogo) = 0;
  virtual void ModifierTailleVerticale(uint32_t ATailleVerticale) = 0;
  virtual void ModifierTailleHorizontale(uint32_t ATailleHorizontale) = 0;
  virtual void ModifierAfficherLeTexte(bool AAfficherLeTexte) = 0;
  virtual void ModifierProportions(bool AProportions) = 0;
  virtual void ModifierAffichageADroite(bool AAffichageADroite) = 0;
  virtual void ModifierAffichageCadre(bool AAffichageCadre) = 0;
  // AIndex is a text line here and in ModifierAutorisationTexte. The string is passed by value,
  // and an override must keep that form to match.
  virtual void ModifierTexte(uint32_t AIndex, std::string ATexte) = 0;
  virtual void ModifierAutorisationTexte(uint32_t AIndex, bool AAutorisationTexte) = 0;
  // From here to ModifierCouleur, AIndex is a font. A complete change of font takes four calls
  // with the same index: name, height, style and colour.
  virtual void ModifierPolice(uint32_t AIndex, std::string APolice) = 0;
  virtual void ModifierHeight(uint32_t AIndex, uint16_t AHeight) = 0;
  virtual void ModifierStyle(uint32_t AIndex, uint16_t AStyle) = 0;
  virtual void ModifierCouleur(uint32_t AIndex, int32_t ACouleur) = 0;
  // No index: one alignment serves all the lines.
  virtual void ModifierAlignementTexte(TypeAlignementTexte AAlignementTexte) = 0;
  // Replaces the picture itself. Whether it is shown is a separate setting, changed by
  // ModifierAffichageDuLogo.
  virtual void ModifierBitmapLogo(TFluxSerialisable* ABitmapLogo) = 0;
  VT_METHODES(VT_METHODE(ModifierAffichageDuLogo, "AAfficherLeLogo"),
              VT_METHODE(ModifierTailleVerticale, "ATailleVerticale"),
              VT_METHODE(ModifierTailleHorizontale, "ATailleHorizontale"),
              VT_METHODE(ModifierAfficherLeTexte, "AAfficherLeTexte"), VT_METHODE(ModifierProportions, "AProportions"),
              VT_METHODE(ModifierAffichageADroite, "AAffichageADroite"),
              VT_METHODE(ModifierAffichageCadre, "AAffichageCadre"), VT_METHODE(ModifierTexte, "AIndex", "ATexte"),
              VT_METHODE(ModifierAutorisationTexte, "AIndex", "AAutorisationTexte"),
              VT_METHODE(ModifierPolice, "AIndex", "APolice"), VT_METHODE(ModifierHeight, "AIndex", "AHeight"),
              VT_METHODE(ModifierStyle, "AIndex", "AStyle"), VT_METHODE(ModifierCouleur, "AIndex", "ACouleur"),
              VT_METHODE(ModifierAlignementTexte, "AAlignementTexte"),
              VT_METHODE(ModifierBitmapLogo, "ABitmapLogo"))
};
VT_ACCESSEURS_SERVICE(ParametresEtablissementEntete)

}  // namespace vt
