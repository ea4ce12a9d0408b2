#pragma once
// TNetXiVT: the base class of every entity table. Its header in the single
// base file is the 8-byte one; in a file of one table (older layouts) the
// records follow the empty article and their count is what the file holds.
// It resolves the file positions that older files stored as references, and
// describes itself for the SQL export (no SQL table here: each entity table
// gives its own). The entity tables complete it.

#include <cstdint>

#include "database/bases/ParametresBase.h"
#include "database/transactions/NetXiTrans.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetXiVT_RS_PositionInconnue_SD, "%s - Position = %d")

class TNetXiVT : public TNetXiMonoFichier, public IDescriptionSQL {
  VT_CLASSE(TNetXiVT, TNetXiMonoFichier)
  VT_INTERFACES(IDescriptionSQL)
 public:
  // Out of line, as its parents': every entity table's constructor and
  // destructor call them.
  TNetXiVT(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi = nullptr);
  ~TNetXiVT() override;

  IPtr<IResultat> LireEntete(IFormatter* formateur) override;
  IPtr<IResultat> EcrireEntete(IFormatter* formateur) override;

  // The record number of the article read from that file position: 0 for
  // position 0 (unless zero counts as missing); when none, the default if
  // tolerant, else 0 with an error chained into the referencing table.
  uint32_t ResoudrePosition(uint32_t position, bool zeroManquant, uint32_t defaut, bool tolerant,
                            TNetXi* tableReferencante);

  // From version 6.0.99.0 on, an article read with an IDENT above the counter
  // is reported.
  bool ControleCompteurIdent() override;

  bool StructureSQL(TStructureTable&) override { return false; }
  void RemplirLigneSQL(TDictionnaireStructureChamp&, int32_t) override {}
  int32_t NombreLignesSQL() override;
};

}  // namespace vt
