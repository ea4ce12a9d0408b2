#pragma once
// TResultatParCode: the compact result of networked editions, coded by a
// module (Code), a code within the module (CodeSecondaire) and the number of
// the processing (Numero). Its message comes from the code: codes 1 to 139
// are common messages, above 139 the messages of a few modules. It is an
// error when its module is not 0 or when it holds sub-results, and it is
// raised as TExceptionResultatParCode.

#include <cstdint>
#include <string>

#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ResultatParCode_RS_OrdreErreurTableau, "Erreur(s) sur traitement tableau")
VT_TEXTE(ResultatParCode_RS_OrdreSurArticleInexistant, "Element inexistant")
VT_TEXTE(ResultatParCode_RS_OrdreModificationImpossible, "Modification impossible")
VT_TEXTE(ResultatParCode_RS_OrdreCreationImpossible, "Création impossible")
VT_TEXTE(ResultatParCode_RS_TraitementPostCreationImpossible, "Traitements post-création en erreur")
VT_TEXTE(ResultatParCode_RS_CreationDefautImpossible, "Création articles par défaut en erreur")
VT_TEXTE(ResultatParCode_RS_OrdreModificationDefautImpossible, "Modification de cet élément interdite")
VT_TEXTE(ResultatParCode_RS_OrdreSuppressionImpossible, "Suppression impossible")
VT_TEXTE(ResultatParCode_RS_OrdreSurArticleExistant, "Element existant")
VT_TEXTE(ResultatParCode_RS_OrdreSuppressionDefautImpossible, "Suppression de cet élément interdite")
VT_TEXTE(ResultatParCode_RS_OrdreParametresErreurEcriture, "Impossible de sauver les paramètres")

class TResultatParCode;

struct IResultatParCode : IInterface {
  VT_INTERFACE(IResultatParCode, "{F0E917E6-DBF3-4DCC-902A-4C63FF128333}")
  // 0 when it cannot be read.
  virtual uint32_t Code() = 0;
  virtual uint32_t Numero() = 0;
  virtual uint32_t CodeSecondaire() = 0;
  // 0 when it cannot be read.
  virtual uint32_t CodeSecondaireSur() = 0;
  // A common message (1 to 139), or a module's (above 139).
  virtual bool EstCodeMessage() = 0;
  virtual bool EstCodeEtendu() = 0;
  // Module 0, number -1 and sub-results: a mere holder of coded results.
  virtual bool EstConteneur() = 0;
  // The trace at that indentation, its sub-results indented by 2 more; with
  // versDebogueur it also goes to the debugger output.
  virtual std::string TexteTrace(int32_t indentation, bool versDebogueur) = 0;
  virtual std::string Message() = 0;
  virtual TResultatParCode* Objet() = 0;
};

class TResultatParCode : public TResultat, public IResultatParCode {
  VT_CLASSE(TResultatParCode, TResultat)
  VT_INTERFACES(IResultatParCode)
  VT_PROPRIETES(prop::Cardinal("Code", 0), prop::Cardinal("CodeSecondaire", 1), prop::Cardinal("Numero", 2))
 public:
  using TResultat::TResultat;
  // A new coded result: a temporary object, as every new result.
  TResultatParCode(uint32_t code, uint32_t codeSecondaire, uint32_t numero);

  uint32_t Code() override;
  uint32_t Numero() override;
  uint32_t CodeSecondaire() override;
  uint32_t CodeSecondaireSur() override { return CodeSecondaire(); }
  bool EstCodeMessage() override;
  bool EstCodeEtendu() override;
  bool EstConteneur() override;
  std::string TexteTrace(int32_t indentation, bool versDebogueur) override;
  std::string Message() override;
  TResultatParCode* Objet() override { return this; }

  bool EstErreur() override { return Code() != 0 || NombreResultats() > 0; }
  // Raises TExceptionResultatParCode carrying the result when it is an
  // error; a success has nothing to raise, so callers may raise any answer.
  void Lever() override;

  // Its message replaces the coded one in module 1; not serialised.
  IPtr<IResultat> ResultatAttache;
};

// Raised by a coded result; it answers IExceptionResultatParCode.
struct IExceptionResultatParCode : IInterface {
  VT_INTERFACE(IExceptionResultatParCode, "{47AD75F9-DCA3-4223-BC20-23C0760002FE}")
  virtual TResultatParCode* ResultatParCode() = 0;
};

class TExceptionResultatParCode : public EResultat, public IExceptionResultatParCode {
  VT_CLASSE(TExceptionResultatParCode, EResultat)
 public:
  using EResultat::EResultat;
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  // Nil when it carries no coded result.
  TResultatParCode* ResultatParCode() override;
};

}  // namespace vt
