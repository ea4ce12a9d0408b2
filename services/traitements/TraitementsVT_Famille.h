#pragma once
// Call wrappers of the family contract, and the current family of each kind
// of element.

#include <array>
#include <string>
#include <vector>

#include "services/contrats/ServiceVT_Famille.h"

namespace vt {

// Reads the new family on success.
bool CreerFamille(TypeGenresFamilles genres, const std::string& nom);
// Reads the new family relation on success.
bool AjouterSousFamilleAElement(uint32_t sousFamille, uint32_t element, TypeGenreFamilles genre);
// For each element of the kind: the green sub-families attached, the grey
// ones left as they are, the others detached.
bool AffecterSousFamillesElements(const TCardinalDynArray& elements, TypeGenreFamilles genre,
                                  const TCardinalDynArray& vertes, const TCardinalDynArray& grises);
bool ModifierNomFamille(uint32_t numero, const std::string& nom);
// The kinds of a family changed, each kind on its own: the refused kinds
// when the service lists them, otherwise the words of its refusal; a call
// that raised says so.
struct TResultatGenresFamille {
  bool Succes = false;
  std::vector<TypeGenreFamilles> Refuses;
  std::string Message;
  bool Exception = false;
};
TResultatGenresFamille ModifierGenresFamille(uint32_t famille, TypeGenresFamilles ajoutes, TypeGenresFamilles enleves);
bool ModifierNomFamilleCourante(const std::string& nom);
// An empty array makes no call; on failure the array receives the numbers
// whose deletion failed.
bool SupprimerTableauFamilles(TArrayOfNumero* familles);
bool SupprimerTableauRelationsFamille(TArrayOfNumero* relations);

// For each kind of element, in the order of TypeGenreFamilles, the position
// from 1 of the current family among the families of that kind.
inline constexpr size_t NombreGenresFamilles = 7;
extern std::array<uint32_t, NombreGenresFamilles> FamillesCourantes;
// The first family of each kind.
void InitialiserFamillesCourantes();
// Once at start: the current families set, and set again whenever the
// graphical client's base is emptied.
void InstallerFamillesCourantes();

}  // namespace vt
