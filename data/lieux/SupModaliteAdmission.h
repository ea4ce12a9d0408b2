/*
 * Declares the record, table class and routines for admission modes, a table reached through one
 * handle and searched by label.
 */
#pragma once
// Admission modes: the named ways a student was admitted.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
// Stored, a mode takes 65 bytes: 4 for the IDENT and 61 for the label with its length byte.
VT_ENREGISTREMENTS_XI(TypeModaliteAdmission, TypeChaineCourte<60> Libelle;)
#pragma pack(pop)
static_assert(sizeof(TypeModaliteAdmissionStocke) == 65);

// Used both to declare the index and to search it, so the two stay in step.
inline constexpr int32_t IndexModaliteAdmissionLibelle = 3;

VT_POIGNEE_TABLE(XiModaliteAdmission, TypeModaliteAdmissionXi, ModaliteAdmissionCourante)

VT_CLASSE_TABLE_XI(VT_TABLE_XI_COPIEE, TNetModaliteAdmission, TypeModaliteAdmission, 3, VT_TABLE_XI_LECTEURS)
VT_CLASSE_LECTEUR_ANCIEN(TNetModaliteAdmissionAvant7_0_0, TNetModaliteAdmission, 61)

void InitialiserModaliteAdmission(TypeModaliteAdmissionXi& modalite);
VT_ROUTINES_POSITION(ModaliteAdmission)
uint32_t NumeroModaliteAdmissionParDefaut();
void LibelleModaliteAdmissionCourante(std::string& texte);
// The text is emptied when the number can't be read.
void LibelleModaliteAdmission(uint32_t numero, std::string& texte);
bool ChercherModaliteAdmissionParLibelle(const TypeChaineCourte<60>& libelle);
bool ModaliteAdmissionCouranteUtilisee();

}  // namespace vt
