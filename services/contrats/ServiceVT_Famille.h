/*
 * Declares the changes to families, to the kinds they apply to, and to the links between
 * sub-families and elements. An element is passed as an object joining its number and its kind,
 * since a number alone would not tell a subject from a teacher. Links can be removed by sub-family
 * and element, by element alone, or by a table of relations. The list at the end follows the
 * declaration order.
 */
#pragma once
// The contract of the families of elements and of the attachment of
// sub-families to subjects, teachers, diplomas, students, rooms, cursus and
// modules.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceFamille : IInvokable {
  VT_CONTRAT(IServiceFamille, IInvokable, "{F03530BA-EA0E-4920-A2B7-0D5319A62EF5}")
  virtual IPtr<IResultat> Creer(TypeGenresFamilles AGenres, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  // Fills ANumeroCree, yet undoing the link does not need that number: EnleverSousFamilleAElement
  // takes the same sub-family and element.
  virtual IPtr<IResultat> AjouterSousFamilleAElement(uint32_t ANumeroSousFamille,
                                                     TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                                     uint32_t& ANumeroCree) = 0;
  // Works on several elements at once. The two tables of sub-families have the same type, so the
  // compiler does not notice if the CocheVerte and CocheGrise ones are swapped.
  virtual IPtr<IResultat> AffecterSousFamillesElements(TTableauNumerosEtGenreFamille* ANumerosEtGenreElements,
                                                       TArrayOfNumero* ATableauSousFamillesCocheVerte,
                                                       TArrayOfNumero* ATableauSousFamillesCocheGrise,
                                                       TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) = 0;
  virtual IPtr<IResultat> AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
  // Takes the kinds to add and the kinds to remove as two sets in one call, added first.
  // AjouterGenre and EnleverGenre take a single TypeGenreFamilles, a different type from the
  // TypeGenresFamilles used here.
  virtual IPtr<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamilles AGenresAjoutes,
                                         TypeGenresFamilles AGenresSoustraits, TypeOptionOperationTableau AOption) = 0;
  // The tables are passed as TArrayOfNumero pointers here, unlike the TCardinalDynArray references
  // of the student contract.
  VT_SUPPRESSIONS(TArrayOfNumero*)
  virtual IPtr<IResultat> SupprimerTableauRelationsFamille(TArrayOfNumero* ATableauRelationsFamilles,
                                                           TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> EnleverSousFamilleAElement(uint32_t ANumeroSousFamille,
                                                     TNumeroEtGenreFamille* ANumeroEtGenreElement) = 0;
  // Names no sub-family: the element and its kind are the whole selection.
  virtual IPtr<IResultat> EnleverSousFamillesAElementDuGenre(TNumeroEtGenreFamille* ANumeroEtGenreElement,
                                                             TypeOptionOperationTableau AOption) = 0;
  virtual IPtr<IResultat> EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamilles AGenre) = 0;
  VT_METHODES(VT_METHODE(Creer, "AGenres", "ANom", "ANumeroCree"),
              VT_METHODE(AjouterSousFamilleAElement, "ANumeroSousFamille", "ANumeroEtGenreElement", "ANumeroCree"),
              VT_METHODE(AffecterSousFamillesElements, "ANumerosEtGenreElements", "ATableauSousFamillesCocheVerte",
                         "ATableauSousFamillesCocheGrise", "AOption"),
              VT_METHODE(ModifierNom, "ANumeroFamille", "ANom"), VT_METHODE(AjouterGenre, "ANumeroFamille", "AGenre"),
              VT_METHODE(ModifierGenres, "ANumeroFamille", "AGenresAjoutes", "AGenresSoustraits", "AOption"),
              VT_METHODES_SUPPRESSION("ANumeroFamille", "ATableauFamilles"),
              VT_METHODE(SupprimerTableauRelationsFamille, "ATableauRelationsFamilles", "AOption"),
              VT_METHODE(EnleverSousFamilleAElement, "ANumeroSousFamille", "ANumeroEtGenreElement"),
              VT_METHODE(EnleverSousFamillesAElementDuGenre, "ANumeroEtGenreElement", "AOption"),
              VT_METHODE(EnleverGenre, "ANumeroFamille", "AGenre"))
};
VT_ACCESSEURS_SERVICE(Famille)

}  // namespace vt
