#pragma once
// What the links between two resources that say whether they are mandatory
// share (the composition links, and the links between parts): the SQL
// table (IDENT, both resources with their foreign keys, the flag; both
// resources unique together), its row, and the verifiers that each resource
// still exists.
//
//   return StructureLienRessourcesSQL(t, "VLT_LIENSPARTIE", "FK_LIENSPARTIERESSOURCE1",
//                                     "FK_LIENSPARTIERESSOURCE2", "IX_VLT_LIENSPARTIE");
//   RemplirLigneLienRessourcesSQL<TypeLiensPartieStockee>(*this, ligne, numeroLigne);
//   VT_VERIFICATEURS_RESSOURCES_DU_LIEN(TVerificateurRessource1DeLiensPartie,
//                                       TVerificateurRessource2DeLiensPartie, XiLiensPartie)

#include <cstdint>

#include "data/ressources/RelationRessources.h"

namespace vt {

bool StructureLienRessourcesSQL(TStructureTable& t, const char* nom, const char* cle1, const char* cle2,
                                const char* index);
template <class Stocke>
void RemplirLigneLienRessourcesSQL(TNetXi& table, TDictionnaireStructureChamp& ligne, int32_t numeroLigne);
// Nil when the resource exists; the verifier's error with `texte` otherwise.
IPtr<IResultat> ExigerRessourceDuLien(const TVerificationArticle& verificateur, uint32_t ressource,
                                      const TChaineRessource& texte);

}  // namespace vt

#define VT_VERIFICATEURS_RESSOURCES_DU_LIEN(Verificateur1, Verificateur2, XiLien)                                   \
  IPtr<IResultat> Verificateur1::VerifierArticle(TOptionsVerificationArticle*) {                                  \
    return XiLien ? ExigerRessourceDuLien(*this, XiLien->ressource1, SupRelationRessources_RS_Ressource1) : nullptr; \
  }                                                                                                                \
  IPtr<IResultat> Verificateur2::VerifierArticle(TOptionsVerificationArticle*) {                                  \
    return XiLien ? ExigerRessourceDuLien(*this, XiLien->ressource2, SupRelationRessources_RS_Ressource2) : nullptr; \
  }
