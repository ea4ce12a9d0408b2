#pragma once
// Course typologies: what kind of teaching a course is (lecture, tutorial,
// practical, option ...), with a colour, a default duration and the kind of
// student group it is taught to. "Aucun", "Cours", "TD", "TP" and "Option"
// always exist once a base has been read.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/services/TypesNoyau.h"

namespace vt {

VT_TEXTE(SupAffTypologieCoursParDefaut, "Cours")
VT_TEXTE(SupTypologieCoursTD, "TD")
VT_TEXTE(SupTypologieCoursTP, "TP")
VT_TEXTE(SupTypologieCoursOption, "Option")
VT_TEXTE(SupConstAucun1, "Aucun")

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI(TypeTypologieCours,
  uint32_t Couleur;
  TypeChaineCourte13 Nom;
  int32_t Duree;  // in places of the grid
  TypeStructureTypologie Structure;
)
struct TypeTypologieCoursAvant4_0_99 {
  TypeChaineCourte<15> Nom;
  uint32_t Couleur;
};
struct TypeTypologieCoursAvant7_0_0 {
  TypeChaineCourte<15> Nom;
  uint32_t Couleur;
  int32_t Duree;
  TypeStructureTypologie Structure;
  uint8_t NonLus[3];
};
#pragma pack(pop)
static_assert(sizeof(TypeTypologieCoursStocke) == 27 && offsetof(TypeTypologieCoursStocke, Duree) == 22);
static_assert(sizeof(TypeTypologieCoursXi) == 31);
static_assert(sizeof(TypeTypologieCoursAvant4_0_99) == 20 && sizeof(TypeTypologieCoursAvant7_0_0) == 28);

inline constexpr int32_t IndexTypologieNom = 3;
// The colour of button faces, a system colour.
inline constexpr uint32_t CouleurFaceBouton = 0xFF00000F;

VT_POIGNEE_TABLE(XiTypologieCours, TypeTypologieCoursXi, TypologieCoursCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetTypologieCours, TypeTypologieCours, 3,
                   VT_TABLE_XI_LECTEURS VT_TABLE_XI_DEFAUTS(TypeTypologieCoursXi))

VT_CLASSE_LECTEUR_ANCIEN(TNetTypologieCoursAvant4_0_99, TNetTypologieCours, sizeof(TypeTypologieCoursAvant4_0_99))

VT_CLASSE_LECTEUR_ANCIEN(TNetTypologieCoursAvant7_0_0, TNetTypologieCours, sizeof(TypeTypologieCoursAvant7_0_0))

class TTypologieCours : public TClasseNonInstanciable {
  VT_CLASSE(TTypologieCours, TClasseNonInstanciable)
 public:
  static bool Lire(uint32_t numero, TypeTypologieCoursXi& typologie);
};

void InitialiserTypologieCours(TypeTypologieCoursXi& typologie);
VT_ROUTINES_POSITION(TypologieCours)
uint32_t NumeroTypologieCoursParNom(const std::string& nom);
void NomTypologieCours(uint32_t numero, std::string& texte);
bool ChercherTypologieAucun();
bool ChercherTypologieCours();
uint32_t NumeroTypologieAucun();
int32_t DureeTypologieAucun();
TypeStructureTypologie StructureTypologieAucun();
TypeStructureTypologie StructureDeTypologie(uint32_t numero);
bool EstTypologieAucun(uint32_t numero);
TypeStructureTypologie StructurePourGenreRessource(TypeGenreRessource genre);
void StructureTypologieEnTexte(TypeStructureTypologie structure, std::string& texte);
bool TypologieCouranteUtilisee(bool& parDefaut);
bool TypologieUtilisee(uint32_t numero, bool& parDefaut);
bool StructureTypologieRefusee(uint32_t numero, TypeStructureTypologie structure);
void CreerTypologiesParDefautSiAbsentes();
std::string TexteTypologieParDefaut();
std::string TexteTypologieTD();
std::string TexteTypologieTP();
std::string TexteTypologieOption();
std::string TexteTypologieAucun();

}  // namespace vt
