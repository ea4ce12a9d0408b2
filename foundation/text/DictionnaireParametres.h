#pragma once
// TDictionnaireParametres: typed parameters carried as a set, by name.

#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/Association.h"
#include "foundation/values/Parametres.h"

namespace vt {

class TDictionnaireParametres : public TAssociationStringObject {
  VT_CLASSE(TDictionnaireParametres, TAssociationStringObject)
 public:
  explicit TDictionnaireParametres(bool possedeValeurs = true) : TAssociationStringObject(possedeValeurs) {}

  // The parameter of that name, or nullptr.
  TCustomParametre* Parametre(const std::string& nom) const;

  // The value of the parameter of that name; EExceptionLectureFichier ("Nom de
  // paramètres inconnu") when absent, EInvalidCast when of another type.
  bool LireBooleen(const std::string& nom) const;
  int32_t LireEntier(const std::string& nom) const;
  uint32_t LireCardinal(const std::string& nom) const;
  std::string LireChaine(const std::string& nom) const;
  TDateTime LireDateTime(const std::string& nom) const;
  TypeDomaineHebdomadaire LireDomaine(const std::string& nom) const;

  // False when absent; EInvalidCast when of another type.
  bool ChercherBooleen(const std::string& nom, bool& valeur) const;
  bool ChercherEntier(const std::string& nom, int32_t& valeur) const;
  bool ChercherCardinal(const std::string& nom, uint32_t& valeur) const;
  bool ChercherChaine(const std::string& nom, std::string& valeur) const;
  bool ChercherDateTime(const std::string& nom, TDateTime& valeur) const;
  bool ChercherDomaine(const std::string& nom, TypeDomaineHebdomadaire& valeur) const;
};

}  // namespace vt
