#pragma once
// Civilities: the short titles of address of teachers and students, at most
// five characters. The civility with an empty name is the neutral one that
// records converted from older files receive.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

inline const TChaineRessource SupCiviliteDefautM{"SupCivilite/DefautM", "M."};
inline const TChaineRessource SupCiviliteDefautMlle{"SupCivilite/DefautMlle", "Mlle"};
inline const TChaineRessource SupCiviliteDefautMme{"SupCivilite/DefautMme", "Mme"};

#pragma pack(push, 1)
// The in-memory record is 16 bytes.
VT_ENREGISTREMENTS_XI_REMPLIS(TypeCivilite, 2, TypeChaineCourte5 Nom;)
#pragma pack(pop)
static_assert(sizeof(TypeCiviliteStocke) == 10 && sizeof(TypeCiviliteXi) == 16);

inline constexpr int32_t IndexCiviliteNom = 3;

VT_POIGNEE_TABLE(XiCivilite, TypeCiviliteXi, CiviliteCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetCivilite, TypeCivilite, 3,
                   VT_TABLE_XI_LECTEURS VT_TABLE_XI_DEFAUTS(TypeCiviliteXi))

VT_CLASSE_LECTEUR_ANCIEN(TNetCiviliteAvant7_0_0, TNetCivilite, sizeof(TypeChaineCourte5))

void InitialiserCivilite(TypeCiviliteXi& civilite);
VT_ROUTINES_POSITION(Civilite)
uint32_t NumeroCiviliteVide();
bool CiviliteExiste(const std::string& nom);
bool CiviliteCouranteUtilisee();
bool CiviliteUtilisee(uint32_t numero);
void NomCiviliteCourante(std::string& texte);
void NomCivilite(uint32_t numero, std::string& texte);
void CreerCivilitesParDefaut();

}  // namespace vt
