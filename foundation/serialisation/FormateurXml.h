#pragma once
// TFormateurXml: a formatter that writes values as escaped UTF-8 text and
// blocks as XML elements, giving a readable XML file from the same calls that
// feed the binary formatters (the trace of service invocations). It writes
// only: its reading operations work on an empty text.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/serialisation/Formateur.h"

namespace vt {

VT_TEXTE(FormateurXml_RS_ErreurBalancementXml, "Des balises XML ouvrantes et fermantes ne concordent pas.")
VT_TEXTE(FormateurXml_RS_PasLeBonNombreDeCaracteres_S, "L'expression \"%s\" n'a pas le nombre de caractères attendu.")
VT_TEXTE(FormateurXml_RS_BooleenInvalide_S, "'%s' n'est pas une valeur booléenne")
VT_TEXTE(FormateurXml_RS_DebordementEntier, "Débordement d'entier")
VT_TEXTE(FormateurXml_RS_DebordementReel, "Débordement en virgule flottante")
VT_TEXTE(FormateurXml_RS_GuidInvalide_S, "'%s' n'est pas un GUID valide")

class TFormateurXml : public TCustomFormatter {
  VT_CLASSE(TFormateurXml, TCustomFormatter)
 public:
  // Writes the XML declaration, then the header text as it stands.
  explicit TFormateurXml(TStream* flux = nullptr, std::string_view entete = {}, bool possedeFlux = false);

  static constexpr std::string_view DeclarationXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

  // The bytes as they are; 0 for an empty text.
  int32_t EcrireTexteBrut(std::string_view texte);

  VT_VALEUR_FORMATEUR(Boolean, bool, bool)
  VT_VALEUR_FORMATEUR(Char, char, char)
  // The integers as their decimal text; read through LireInt64, then the
  // range of their type.
#define VT_ENTIER_XML(Nom, Ecrit, Lu)                                                           \
  int32_t Ecrire##Nom(Ecrit valeur) override { return EcrireString(std::to_string(valeur)); } \
  int32_t Lire##Nom(Lu& valeur) override { return LireBorne(valeur); }
  VT_ENTIERS_FORMATEUR(VT_ENTIER_XML)
#undef VT_ENTIER_XML
  int32_t EcrireInt64(int64_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireInt64(int64_t& valeur) override;
  VT_VALEUR_FORMATEUR(Double, double, double)
  // Strings: escapes "&", "<" and ">" and writes UTF-8.
  VT_VALEURS_CONVERTIES_FORMATEUR(VT_VALEUR_FORMATEUR)
  // "<name>", the name as it stands; FermerBloc writes the innermost "</name>".
  int32_t OuvrirBloc(std::string_view nom) override;
  int32_t LireOuvertureBloc(std::string& nom) override;
  int32_t FermerBloc() override;
  int32_t LireFermetureBloc() override { return 0; }
  int32_t Version() override { return 0; }

 private:
  // A signed or unsigned integer type: LireInt64, then the range of T.
  template <class T>
  int32_t LireBorne(T& valeur);

  TEntitesXml entites_;
  TNoeudTexteSgml noeud_{entites_, false};
  std::vector<std::string> blocsOuverts_;
};

}  // namespace vt
