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

  int32_t EcrireBoolean(bool valeur) override;
  int32_t LireBoolean(bool& valeur) override;
  int32_t EcrireChar(char valeur) override;
  int32_t LireChar(char& valeur) override;
  int32_t EcrireShortInt(int8_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireShortInt(int8_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireSmallInt(int16_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireSmallInt(int16_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireInteger(int32_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireInteger(int32_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireInt64(int64_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireInt64(int64_t& valeur) override;
  int32_t EcrireByte(uint8_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireByte(uint8_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireWord(uint16_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireWord(uint16_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireCardinal(uint32_t valeur) override { return EcrireString(std::to_string(valeur)); }
  int32_t LireCardinal(uint32_t& valeur) override { return LireBorne(valeur); }
  int32_t EcrireDouble(double valeur) override;
  int32_t LireDouble(double& valeur) override;
  int32_t EcrireExtended(long double valeur) override;
  int32_t LireExtended(long double& valeur) override;
  // Escapes "&", "<" and ">" and writes UTF-8.
  int32_t EcrireString(std::string_view valeur) override;
  int32_t LireString(std::string& valeur) override;
  int32_t EcrireWideString(std::u16string_view valeur) override;
  int32_t LireWideString(std::u16string& valeur) override;
  int32_t EcrireGuid(const TGUID& valeur) override;
  int32_t LireGuid(TGUID& valeur) override;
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
