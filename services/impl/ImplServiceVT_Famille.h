#pragma once
// TServiceFamille: families, the kinds of element they classify, and the
// memberships of elements in their sub-families. No right is tested.
//
// A kind is taken from a family only when no element of that kind is in
// it, and never the subjects from the default family. Deleting a family
// deletes its memberships and, through the sub-family contract, its
// sub-families, all in one transaction.

#include "services/contrats/ServiceVT_Famille.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceFamille : public TServicesVT, public IServiceFamille {
  VT_SERVICE_VT(TServiceFamille, IServiceFamille)

  IPtr<IResultat> Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterSousFamilleAElement(uint32_t ANumeroSousFamille, TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                             uint32_t& ANumeroCree) override;
  // Per element: its memberships in the families of the kind go, but those
  // in the grey sub-families; then it joins each green sub-family.
  IPtr<IResultat> AffecterSousFamillesElements(TTableauNumerosEtGenreFamille* ANumerosEtGenreElements,
                                               TArrayOfNumero* ATableauSousFamillesCocheVerte,
                                               TArrayOfNumero* ATableauSousFamillesCocheGrise,
                                               TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) override;
  IPtr<IResultat> AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;
  // Each kind, subjects to modules, is an element of the array result.
  IPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                 TypeGenresFamilles AGenresSoustraits, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroFamille) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauFamilles, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerTableauRelationsFamille(TArrayOfNumero* ATableauRelationsFamilles,
                                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> EnleverSousFamilleAElement(uint32_t ANumeroSousFamille,
                                             TNumeroEtGenreFamille* ANumeroEtGenreElement) override;
  IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                                     TypeOptionOperationTableau AOption) override;
  // Leaves the memberships of that kind in place.
  IPtr<IResultat> EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) override;

  // Every membership of the element in the family; the family must cover its kind.
  void EnleverElementDeLaFamille(uint32_t famille, const TNumeroEtGenreFamille& element);

 private:
  // The family of the sub-family, which must cover the element's kind.
  uint32_t FamilleCouvrant(uint32_t sousFamille, const TNumeroEtGenreFamille* element);
};

// The family and sub-family services join the product base's services.
void EnregistrerServicesFamilles();

}  // namespace vt
