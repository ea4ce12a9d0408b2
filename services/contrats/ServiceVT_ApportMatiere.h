/*
 * Declares an interface whose methods and parameters are also described in a compile-time table,
 * so that calls can be carried by method number. The virtual declarations fix the slots,
 * VT_METHODES repeats them in the same order with the names that travel, and the accessors then
 * obtain the contract from a proxy list. Changing one side alone puts the numbers and slots out of
 * step.
 */
#pragma once
// The contract of the subject contributions: hours of a subject that a cursus or a module carries.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceApportMatiere : IInvokable {
  VT_CONTRAT(IServiceApportMatiere, IInvokable, "{E66F941F-A06E-4878-92E7-670AA3624C98}")
  virtual IPtr<IResultat> AjouterApportALaMatierePourLElementDuGenre(int32_t AQuotite, uint32_t ANumeroMatiere, TNumeroEtGenreApport* ANumeroEtGenreApport, bool AAvecAjout, uint32_t& ANumeroCree, uint32_t ANumeroType) = 0;
  // ANumeroEtGenreApport is a pointer, so ModeDe gives it mode Valeur, not Out; its pointed-to
  // type needs its own VT_TYPE_PARAMETRE or the table does not compile.
  virtual IPtr<IResultat> Modifier(uint32_t ANumeroApportMatiere, int32_t AQuotite, uint32_t ANumeroMatiere, TNumeroEtGenreApport* ANumeroEtGenreApport, uint32_t ANumeroType) = 0;
  virtual IPtr<IResultat> ModifierQuotite(uint32_t ANumeroApportMatiere, int32_t ADuree) = 0;
  virtual IPtr<IResultat> ModifierType(uint32_t ANumeroApportMatiere, uint32_t ANumeroType) = 0;
  virtual IPtr<IResultat> ModifierMatiere(uint32_t ANumeroApportMatiere, uint32_t ANumeroMatiere) = 0;
  // Expands to Supprimer and SupprimerTableau, which take numbers 8 and 9, so the next method is
  // 10.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  virtual IPtr<IResultat> SupprimerApportsDeLElementDuGenre(TNumeroEtGenreApport* ANumeroEtGenreApport, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> SupprimerApportALaMatiereDeLElementDuGenre(uint32_t ANumeroMatiere, TNumeroEtGenreApport* ANumeroEtGenreApport) = 0;
  // Numbers run from 3 in this order: ModifierQuotite, third, is 5. The assertion below pins only
  // the last name at 11; two earlier entries swapped would pass it, and only VerifierOrdreMethodes
  // compares each with its slot.
  VT_METHODES(VT_METHODE(AjouterApportALaMatierePourLElementDuGenre, "AQuotite", "ANumeroMatiere", "ANumeroEtGenreApport", "AAvecAjout", "ANumeroCree", "ANumeroType"),
              VT_METHODE(Modifier, "ANumeroApportMatiere", "AQuotite", "ANumeroMatiere", "ANumeroEtGenreApport", "ANumeroType"),
              VT_METHODE(ModifierQuotite, "ANumeroApportMatiere", "ADuree"),
              VT_METHODE(ModifierType, "ANumeroApportMatiere", "ANumeroType"),
              VT_METHODE(ModifierMatiere, "ANumeroApportMatiere", "ANumeroMatiere"),
              VT_METHODES_SUPPRESSION("ANumeroApportMatiere", "ATableauApportsMatiere"),
              VT_METHODE(SupprimerApportsDeLElementDuGenre, "ANumeroEtGenreApport", "AOption"),
              VT_METHODE(SupprimerApportALaMatiereDeLElementDuGenre, "ANumeroMatiere", "ANumeroEtGenreApport"))
};
VT_ACCESSEURS_SERVICE(ApportMatiere)

static_assert(NumeroMethode<IServiceApportMatiere>("SupprimerApportALaMatiereDeLElementDuGenre") == 11);

}  // namespace vt
