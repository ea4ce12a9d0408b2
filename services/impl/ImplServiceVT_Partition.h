#pragma once
// TServicePartition: the partitions that divide a class into TD groups or
// options. No right is tested here: the parts' own services ask theirs.
// Deleting a partition deletes its TD groups and options through the
// resource service, in the caller's transaction when there is one.
// Duplicating a partition into a class gives it a name the class does not
// hold yet ("Nom", "Nom2", "Nom3" ..., within 30 characters) and copies its
// parts into it.

#include "services/contrats/ServiceVT_Partition.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServicePartition : public TServicesVT, public IServicePartition {
  VT_SERVICE_VT(TServicePartition, IServicePartition)

  IPtr<IResultat> Creer(const std::string& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreerPourTableauClasse(const std::string& ANom, TArrayOfNumero* ATableauClasse,
                                         TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> DupliquerPourLaClasseNumero(uint32_t ANumeroPartition, uint32_t ANumeroClasse,
                                              uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroPartition, const std::string& ANom) override;
  IPtr<IResultat> ModifierNomPourTableauClasses(TArrayOfNumero* ATableauClasse, const std::string& AAncienNom,
                                                const std::string& ANouveauNom,
                                                TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroPartition) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauPartitions, TypeOptionOperationTableau AOption) override;
};

// The candidate name number i of a copy: the name itself for 1, else the
// name cut to leave room for the decimal digits of i, then those digits,
// within `largeur` characters.
std::string NomCandidatPartition(const std::string& nom, uint32_t i, size_t largeur = 30);

// The partition service joins the product base's services, and the resource
// service makes, copies and deletes a class's partitions through it
// (CompleterPortsRessourcePartitions, keeping the port's other entries).
void EnregistrerServicePartition();
void CompleterPortsRessourcePartitions();

}  // namespace vt
