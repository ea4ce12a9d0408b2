#pragma once
// Kinds shared by the whole program that travel as service parameters: kinds
// of resource and of family, the error policy of array operations, and the
// display settings of lists, sheets and grids.

#include <cstdint>

#include "foundation/object/Ensemble.h"

namespace vt {

// Scoped: its value names are common words.
enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, TD, Option, Salle };
// Held in one byte.
using TypeListeGenreRessource = TEnsemble<TypeGenreRessource, 6>;

enum TypeGenreFamilles : uint8_t { GF_Matieres, GF_Professeurs, GF_Classes, GF_Eleves, GF_Salles, GF_Cursus, GF_Modules };

// What an array operation of a service does when an element fails. Each
// element runs in its own transaction.
enum TypeOptionOperationTableau : uint8_t {
  OOT_AnnulerSiErreur,                // stop at the first failure (the whole array is rolled back)
  OOT_ContinuerSiErreur,              // go on; failed elements alone are rolled back
  OOT_ContinuerSiErreurRetourSucces,  // go on, and answer the array result even without failure
};

// Sets of resource kinds stored as integers in parameter sets.
struct TMethodesListeGenreRessource {
  static int32_t EnEntier(TypeListeGenreRessource genres) noexcept { return int32_t(genres.Octets()[0]); }
  static TypeListeGenreRessource DepuisEntier(int32_t valeur) noexcept {
    TypeListeGenreRessource genres;
    genres.Octets()[0] = uint8_t(valeur);
    return genres;
  }
};

enum TypeAlignementTexte : uint8_t { at_Gauche, at_Centre, at_Droit };

enum TypeParametreAffichage : uint8_t {
  PAI_Couleur,
  PAI_Civilite,
  PAI_Code,
  PAI_LibelleLong,
  PAI_Nom,
  PAI_Prenom,
  PAI_Site,
  PAI_Partition,
  PAI_Diplome,
  PAI_CodeTDOpt,
  PAI_NomTDOpt,
  PAI_LibelleLongTDOpt,
  PAI_CodeDiplome,
  PAI_NomDiplome,
  PAI_LibelleLongDiplome,
  PAI_InitialeDuPrenom,
  PAI_PrenomComplet,
  PAI_EnMajuscule,
  PAI_GroupeSalle,
};
enum TypeGenreAffichage : uint8_t { GA_Liste, GA_FicheCours, GA_Grille };
enum TypeCategorieRessource : uint8_t {
  CR_Matieres,
  CR_Enseignants,
  CR_Diplomes,
  CR_Etudiants,
  CR_Regroupements,
  CR_Salles,
  CR_Cursus,
  CR_Modules,
};

}  // namespace vt
