#pragma once
// Places: a named place (town) in a country; students refer to a place of
// birth and of residence, teachers to a place.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "data/lieux/SupPays.h"

namespace vt {

#pragma pack(push, 1)
// The country: its IDENT when stored (0: none), its record number in the
// country table in memory.
VT_ENREGISTREMENTS_XI_REFERENCE(TypeLieu, (), Pays, TypeChaineCourte30 Libelle;)
#pragma pack(pop)
static_assert(sizeof(TypeLieuStocke) == 39 && sizeof(TypeLieuXi) == 43);

enum : int32_t { IndexLieuPays = 3, IndexLieuLibelle = 4 };

VT_POIGNEE_TABLE(XiLieu, TypeLieuXi, LieuCourant)

class TNetLieu : public TNetXiVT {
  VT_TABLE_XI(TNetLieu, TypeLieuStocke, TypeLieuXi, 4)
  VT_TABLE_XI_LECTEURS

 protected:
  TNetXi* TablePays() const;
};
VT_CLASSE_LECTEUR_ANCIEN(TNetLieuAvant7_0_0, TNetLieu, 36)

void InitialiserLieu(TypeLieuXi& lieu);
VT_ROUTINES_POSITION(Lieu)
uint32_t NumeroLieuParDefaut();
uint32_t PaysParDefautDuLieu();
void LibelleLieuCourant(TypeChaineCourte30& valeur);
void LibelleLieu(uint32_t numero, TypeChaineCourte30& valeur);
bool ChercherLieuParLibelle(const TypeChaineCourte30& libelle);
uint32_t ListerLieuxDuPays(uint32_t pays, TCardinalDynArray& numeros);
bool LieuCourantUtilise();

}  // namespace vt
