#pragma once
// Week-by-week service quotas of teachers: one record per teacher holding the
// quota of each week 1 to 52.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/model/ValeursHebdomadaires.h"

namespace vt {

#pragma pack(push, 1)
struct TypeQuotitesProfesseurStocke {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  int32_t Quotites[52];  // week 1 first
};
// The weekly values are held inside the record, so that it survives the
// store's byte moves and a rollback without an array of its own to free.
struct TypeQuotitesProfesseurXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Professeur;  // record number in the resource table
  TFixedArrayOfValeurHebdomadaire Quotites;
};
#pragma pack(pop)
static_assert(sizeof(TypeQuotitesProfesseurStocke) == 216 && sizeof(TypeQuotitesProfesseurXi) == 220);

inline constexpr int32_t IndexQuotitesProfesseur = 3;

VT_POIGNEE_TABLE(XiQuotitesProfesseur, TypeQuotitesProfesseurXi, QuotitesProfesseurCourantes)

class TNetQuotitesProfesseur : public TNetXiVT {
  VT_TABLE_XI(TNetQuotitesProfesseur, TypeQuotitesProfesseurStocke, TypeQuotitesProfesseurXi, 3)
  VT_TABLE_XI_LECTEURS

 protected:
  TNetXi* TableRessources() const;
  // The weeks from stored bytes at that offset.
  static void LireSemaines(const void* stocke, uint32_t decalage, TFixedArrayOfValeurHebdomadaire& quotites);
  // An older file's teacher position as a record number; 0 and an error
  // when no teacher was read from there.
  uint32_t ProfesseurDePosition(uint32_t position, IPtr<IResultat>& erreur);
  // Both older layouts: the teacher's position, then the weeks from byte 4;
  // only their record sizes differ.
  IPtr<IResultat> LireEnregistrementAncien(const void* stocke, void* xi);
};

VT_CLASSE_LECTEUR_ANCIEN(TNetQuotitesProfesseurAvant4_0_99, TNetQuotitesProfesseur, 420)

VT_CLASSE_LECTEUR_ANCIEN(TNetQuotitesProfesseurAvant7_0_0, TNetQuotitesProfesseur, 212)

// A new quota record of the teacher (0: none), filled from the default
// status or the teacher's own contribution.
void InitialiserQuotitesProfesseur(TypeQuotitesProfesseurXi& quotites, uint32_t professeur);
bool ChercherQuotitesProfesseur(uint32_t professeur);
// The same for the current resource.
bool ProfesseurCourantAvecQuotites();
uint32_t NumeroQuotitesProfesseur(uint32_t professeur);

}  // namespace vt
