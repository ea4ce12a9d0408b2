#pragma once
// The contract of the calendars that classes, TD groups and options follow.

#include <string>

#include "services/contrats/TypeArticle.h"
#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceCalendrier : IInvokable {
  VT_CONTRAT(IServiceCalendrier, IInvokable, "{62BE2A43-1FE8-4318-AA38-0DF373B03E58}")
  // A copy of the model (0: a new calendar's values) under that label.
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t ANumeroModele, uint32_t& ANumeroCree) = 0;
  // The whole record carried, the stored IDENT kept.
  virtual IPtr<IResultat> Modifier(uint32_t ANumeroCalendrier, TObjetNetArticle* ACalendrier) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) = 0;
  // Its resources and cursus personalisations go back to the default first,
  // in the same transaction.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "ANumeroModele", "ANumeroCree"),
              VT_METHODE(Modifier, "ANumeroCalendrier", "ACalendrier"),
              VT_METHODE(ModifierLibelle, "ANumeroCalendrier", "ALibelle"),
              VT_METHODES_SUPPRESSION("ANumeroCalendrier", "ATableauCalendriers"))
};
VT_ACCESSEURS_SERVICE(Calendrier)

static_assert(NumeroMethode<IServiceCalendrier>("SupprimerTableau") == 7);

}  // namespace vt
