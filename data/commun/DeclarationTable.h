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

#include <cstdint>

#include "database/formats/NetXiVT.h"
#include "database/formats/StructuresSQL.h"

#define VT_TABLE_XI(Nom, Stocke, EnMemoire, Index)                                                  \
  VT_CLASSE(Nom, TNetXiVT)                                                                          \
 public:                                                                                            \
  uint32_t TailleEnregistrement() const override { return sizeof(Stocke); }                         \
  uint32_t TailleXi() const override { return sizeof(EnMemoire); }                                  \
  int32_t NombreIndex() const override { return Index; }                                            \
  void DeclarerIndex() override;                                                                    \
  ::vt::IPtr<::vt::IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override; \
  ::vt::IPtr<::vt::IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero,      \
                                                   bool drapeau) override;                             \
  bool StructureSQL(::vt::TStructureTable& structure) override;                                     \
  void RemplirLigneSQL(::vt::TDictionnaireStructureChamp& ligne, int32_t numeroLigne) override;      \
                                                                                                    \
 private:
