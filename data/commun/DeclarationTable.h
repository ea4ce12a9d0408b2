#pragma once
// The declaration every table class opens with, once: its class reference,
// the record sizes and index count that its two layouts give, and the five
// routines each table writes for itself (the index declaration, the two
// conversions between the stored and the in-memory record, the SQL
// description and the SQL row). What a table adds (a reader of an older
// layout, the processing after reading, default articles) it declares
// after it, as before.
//
//   class TNetCivilite : public TNetXiVT {
//     VT_TABLE_XI(TNetCivilite, TypeCiviliteStocke, TypeCiviliteXi, 3)
//    public:
//     ...
//   };
//
// VT_TABLE_XI_SANS_SQL leaves out the SQL description and row,
// VT_TABLE_XI_COPIEE the two conversions; VT_LECTEUR_ANCIEN opens the
// reader of an older layout:
//
//   class TNetCiviliteAvant7_0_0 : public TNetCivilite {
//     VT_LECTEUR_ANCIEN(TNetCiviliteAvant7_0_0, TNetCivilite, sizeof(TypeChaineCourte5))
//   };

#include <cstdint>

#include "database/formats/NetXiVT.h"
#include "database/formats/StructuresSQL.h"

#define VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)                   \
  VT_CLASSE(Nom, TNetXiVT)                                                 \
 public:                                                                   \
  uint32_t TailleEnregistrement() const override { return sizeof(Stocke); } \
  uint32_t TailleXi() const override { return sizeof(EnMemoire); }         \
  int32_t NombreIndex() const override { return Index; }                   \
  void DeclarerIndex() override;
#define VT_TABLE_XI_CONVERSIONS                                                                          \
  ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override; \
  ::vt::IPtr<::vt::IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero,      \
                                                   bool drapeau) override;
#define VT_TABLE_XI_SQL                                             \
  bool StructureSQL(::vt::TStructureTable& structure) override; \
  void RemplirLigneSQL(::vt::TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;

#define VT_TABLE_XI(Nom, Stocke, EnMemoire, Index)   \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_CONVERSIONS                           \
  VT_TABLE_XI_SQL                                   \
                                                    \
 private:
// A reader of an older stored layout of the table Parent: the size of such a
// record (an expression) and its conversion into the current in-memory
// record. What else a reader changes it declares after it.
#define VT_LECTEUR_ANCIEN(Nom, Parent, TailleStockee)                        \
  VT_CLASSE(Nom, Parent)                                                     \
 public:                                                                     \
  using Parent::Parent;                                                      \
  uint32_t TailleEnregistrement() const override { return TailleStockee; } \
  ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;

// A table with no SQL description of its own.
#define VT_TABLE_XI_SANS_SQL(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)        \
  VT_TABLE_XI_CONVERSIONS                                  \
                                                           \
 private:
// A table whose records the base class converts (the in-memory record is
// the stored one after its position).
#define VT_TABLE_XI_COPIEE(Nom, Stocke, EnMemoire, Index) \
  VT_TABLE_XI_ENTETE(Nom, Stocke, EnMemoire, Index)      \
  VT_TABLE_XI_SQL                                        \
                                                         \
 private:
