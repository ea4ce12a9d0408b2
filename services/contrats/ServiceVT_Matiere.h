/*
 * Declares the creation, changes and deletion of subjects, one by one or by table. Creation takes
 * only a code and a label, and the remaining fields are filled by later calls, singly or several
 * at once through ModifierChampsImportation. The list repeats the declarations in order, and the
 * check at the end ties its length to the number of the last method.
 */
#pragma once
// The contract of the subjects.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceMatiere : IInvokable {
  VT_CONTRAT(IServiceMatiere, IInvokable, "{732C38A1-BD26-4647-B21C-B8E4D4F44771}")
  virtual IPtr<IResultat> Creer(const std::string& ACode, const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  // Sets several fields in one call. Three texts stand side by side, then the daily and weekly
  // maximum, both uint32_t, so a swap inside either group compiles unnoticed.
  virtual IPtr<IResultat> ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode, const std::string& ALibelle, const std::string& ALibelleLong, uint32_t AMaxHeuresJour, uint32_t AMaxHeuresHebdo, const std::string& AIdentifiant) = 0;
  virtual IPtr<IResultat> ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) = 0;
  virtual IPtr<IResultat> ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) = 0;
  virtual IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) = 0;
  virtual IPtr<IResultat> ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) = 0;
  // The table form of ModifierMaxHeuresJour, under a shortened name: MHJ goes with AMaxHeuresJour,
  // and MHH below with AMaxHeuresHebdo. Both are written out, because the pair macro takes a
  // single base name.
  virtual IPtr<IResultat> ModifierMHJDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierMHHDuTableau(const TCardinalDynArray& ATableauMatieres, uint32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroMatiere, uint32_t AMaxHeuresJour) = 0;
  virtual IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, uint32_t AMaxHeuresHebdo) = 0;
  // Declares the change of colour for one subject and for a table. These are numbers 14 and 15,
  // and the publication pair that follows takes 16 and 17.
  VT_MODIFICATION_ET_TABLEAU(ModifierCouleur, TColor, const TCardinalDynArray&)
  VT_MODIFICATION_ET_TABLEAU(ModifierPublication, bool, const TCardinalDynArray&)
  virtual IPtr<IResultat> ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) = 0;
  virtual IPtr<IResultat> ModifierProprio(uint32_t ANumeroMatiere, const std::string& AProprietaire) = 0;
  // The value is named ACodeUtilisateur here and AProprietaire in the single form, so the two need
  // separate entries in the list.
  virtual IPtr<IResultat> ModifierProprioTableau(const TCardinalDynArray& ATableauMatieres, const std::string& ACodeUtilisateur, TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray& ATableauMatieres, TypeOptionOperationTableau AOption) = 0;
  // Declares Supprimer and SupprimerTableau, the last two methods, numbered 22 and 23. A method
  // added before them moves both and makes the check at the end fail until its number is updated.
  VT_SUPPRESSIONS(const TCardinalDynArray&)
  VT_METHODES(VT_METHODE(Creer, "ACode", "ALibelle", "ANumeroCree"),
              VT_METHODE(ModifierChampsImportation, "ANumeroMatiere", "ACode", "ALibelle", "ALibelleLong", "AMaxHeuresJour", "AMaxHeuresHebdo", "AIdentifiant"),
              VT_METHODE(ModifierCode, "ANumeroMatiere", "ACode"),
              VT_METHODE(ModifierLibelle, "ANumeroMatiere", "ALibelle"),
              VT_METHODE(ModifierNomComplet, "ANumeroMatiere", "ANomComplet"),
              VT_METHODE(ModifierIdentifiant, "ANumeroMatiere", "AIdentifiant"),
              VT_METHODE(ModifierCoeff, "ANumeroMatiere", "ACoeff"),
              VT_METHODE(ModifierMHJDuTableau, "ATableauMatieres", "AMaxHeuresJour", "AOption"),
              VT_METHODE(ModifierMHHDuTableau, "ATableauMatieres", "AMaxHeuresHebdo", "AOption"),
              VT_METHODE(ModifierMaxHeuresJour, "ANumeroMatiere", "AMaxHeuresJour"),
              VT_METHODE(ModifierMaxHeuresHebdo, "ANumeroMatiere", "AMaxHeuresHebdo"),
              VT_METHODES_MODIFICATION(ModifierCouleur, "ANumeroMatiere", "ACouleur", "ATableauMatieres"),
              VT_METHODES_MODIFICATION(ModifierPublication, "ANumeroMatiere", "AEstPublie", "ATableauMatieres"),
              VT_METHODE(ModifierNonImprimable, "ANumeroMatiere", "ANonImprimable"),
              VT_METHODE(ModifierProprio, "ANumeroMatiere", "AProprietaire"),
              VT_METHODE(ModifierProprioTableau, "ATableauMatieres", "ACodeUtilisateur", "AOption"),
              VT_METHODE(EffacerIdentifiantTableau, "ATableauMatieres", "AOption"),
              VT_METHODES_SUPPRESSION("ANumeroMatiere", "ATableauMatieres"))
};
VT_ACCESSEURS_SERVICE(Matiere)

static_assert(NumeroMethode<IServiceMatiere>("SupprimerTableau") == 23);

}  // namespace vt
