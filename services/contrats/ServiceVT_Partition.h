/*
 * Declares the creation, copying, renaming and removal of partitions, for one class or for a table
 * of classes. Single calls work from numbers and return a created number by reference. Table calls
 * receive a pointer to a table, and the two that create or rename also take AOption.
 */
#pragma once
// The contract of the partitions of a diploma into parts (tutorial groups, options).

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServicePartition : IInvokable {
  VT_CONTRAT(IServicePartition, IInvokable, "{8D5193C2-0D77-40F7-81B5-27C99611F202}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
  // Unlike Creer, this has no output for the numbers created.
  virtual IPtr<IResultat> CreerPourTableauClasse(const std::string& ANom, TArrayOfNumero* ATableauClasse, TypeOptionOperationTableau AOption) = 0;
  // The first number is the partition to copy, the second the class that receives the copy. Both
  // are uint32_t, so a swap compiles.
  virtual IPtr<IResultat> DupliquerPourLaClasseNumero(uint32_t ANumeroPartition, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) = 0;
  // Finds its partitions by class and former name, since no partition number is passed.
  virtual IPtr<IResultat> ModifierNomPourTableauClasses(TArrayOfNumero* ATableauClasse, const std::string& AAncienNom, const std::string& ANouveauNom, TypeOptionOperationTableau AOption) = 0;
  VT_SUPPRESSIONS(TArrayOfNumero*)
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANumeroClasse", "ANumeroCree"),
              VT_METHODE(CreerPourTableauClasse, "ANom", "ATableauClasse", "AOption"),
              VT_METHODE(DupliquerPourLaClasseNumero, "ANumeroPartition", "ANumeroClasse", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroPartition", "ANom"),
              VT_METHODE(ModifierNomPourTableauClasses, "ATableauClasse", "AAncienNom", "ANouveauNom", "AOption"),
              VT_METHODES_SUPPRESSION("ANumeroPartition", "ATableauPartitions"))
};
VT_ACCESSEURS_SERVICE(Partition)

static_assert(NumeroMethode<IServicePartition>("SupprimerTableau") == 9);

}  // namespace vt
