/*
 * Declares the weighting table, its packed records and the routines that search or test it through
 * one shared current record.
 */
#pragma once
// Weightings: the values that courses refer to as their weighting and their
// T2 weighting; 36000 is the default weighting.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
// In memory a four-byte Position precedes the stored eight bytes, 12 in all, so the base class can
// convert by copying.
VT_ENREGISTREMENTS_XI(TypePonderation, uint32_t Valeur;)
#pragma pack(pop)
static_assert(sizeof(TypePonderationStocke) == 8 && sizeof(TypePonderationXi) == 12);

inline constexpr int32_t IndexPonderationValeur = 3;
inline constexpr uint32_t ValeurPonderationParDefaut = 36000;

// PonderationCourante dereferences the handle untested: call it only once XiPonderation is set.
VT_POIGNEE_TABLE(XiPonderation, TypePonderationXi, PonderationCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetPonderation, TypePonderation, 3,
                   VT_TABLE_XI_LECTEURS VT_TABLE_XI_DEFAUTS(TypePonderationXi))

VT_CLASSE_LECTEUR_ANCIEN(TNetPonderationAvant7_0_0, TNetPonderation, 4)

void InitialiserPonderation(TypePonderationXi& ponderation);
VT_ROUTINES_POSITION(Ponderation)
bool ChercherPonderationParDefaut();
uint32_t NumeroPonderationParDefaut();
bool PonderationCouranteUtilisee();
bool PonderationUtilisee(uint32_t numero);
void CreerPonderationsParDefaut();

}  // namespace vt
