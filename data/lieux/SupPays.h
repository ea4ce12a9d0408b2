#pragma once
// Countries: a code, a name and the nationality adjective; students refer to
// a country of birth. No default article, verifier or change hook.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI(TypePays,
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Nom;
  TypeChaineCourte30 Nationalite;
)
#pragma pack(pop)
static_assert(sizeof(TypePaysStocke) == 70);

enum : int32_t { IndexPaysCode = 3, IndexPaysNom = 4, IndexPaysNationalite = 5 };

VT_POIGNEE_TABLE(XiPays, TypePaysXi, PaysCourant)

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetPays, TypePays, 5, VT_TABLE_XI_LECTEURS)
VT_CLASSE_LECTEUR_ANCIEN(TNetPaysAvant7_0_0, TNetPays, 66)

void InitialiserPays(TypePaysXi& pays);
VT_ROUTINES_POSITION(Pays)
uint32_t NumeroPaysParDefaut();
void NomPaysCourant(std::string& texte);
void NationalitePaysCourant(std::string& texte);
void CodePaysCourant(std::string& texte);
void NomPays(uint32_t numero, std::string& texte);
void NationalitePays(uint32_t numero, std::string& texte);
void CodePays(uint32_t numero, std::string& texte);
bool PaysCourantUtilise();

}  // namespace vt
