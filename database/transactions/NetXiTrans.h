#pragma once
// The table layers of the transaction kernel: TNetXiTrans journals each
// change of an article as a TCommandeModificationArticle ("MA") and publishes
// it; TNetXiMonoFichier is a table stored in the single base file, with its
// 8-byte header (identifier counter, article count).

#include <cstdint>
#include <string>

#include "database/stores/NetXi.h"
#include "database/transactions/CommandeModification.h"

namespace vt {

VT_TEXTE(NetXiTrans_RS_ErreurLectureEntete_S, "%s : Erreur lecture entête")
VT_TEXTE(NetXiTrans_RS_ErreurEcritureEntete_S, "%s : Erreur écriture entête")

class TNetBaseTrans;

// The change of one article: its kind, its IDENT and its stored record
// (the new content, or the content deleted).
class TCommandeModificationArticle : public TCommandeModification {
  VT_CLASSE(TCommandeModificationArticle, TCommandeModification)
 public:
  using TCommandeModification::TCommandeModification;
  // Article 0 gives an empty record.
  TCommandeModificationArticle(TNetXi* table, uint32_t numero, uint8_t genre);
  static IPtr<IMetaInfo> MetaInfoAlias();

  // After the name: kind, IDENT, size, then the stored record.
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;

  uint8_t Genre = 0;  // low 7 bits only
  uint32_t Ident = 0;
  std::string Enregistrement;  // the stored record's bytes
};

class TNetXiTrans : public TNetXi {
  VT_CLASSE(TNetXiTrans, TNetXi)
 public:
  // Made and destroyed in the unit: inline, every unit that makes a table
  // compiled them again.
  TNetXiTrans(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi = nullptr);
  ~TNetXiTrans() override;

  TNetBaseTrans* BaseTrans() const;

  // Builds the command and queues it, while the base journals.
  void JournaliserModification(uint8_t genre, uint32_t numero) override;
  // A replayed article command; every failure becomes the answered error.
  IPtr<IResultat> TraiterCommande(TCommandeModification* commande) override;
  // Publishes the coming change, records the table in the running
  // transaction, then the inherited operation.
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  // The inherited operation, then publishes the change made.
  void ApresModification(uint8_t genre, uint32_t numero) override;

 private:
  void Publier(uint8_t genreChangement, uint32_t numero, const void* charge);
};

class TNetXiMonoFichier : public TNetXiTrans {
  VT_CLASSE(TNetXiMonoFichier, TNetXiTrans)
 public:
  TNetXiMonoFichier(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi = nullptr);
  ~TNetXiMonoFichier() override;
  // The 8-byte header: identifier counter, article count (the store's at writing).
  IPtr<IResultat> LireEntete(IFormatter* formateur) override;
  IPtr<IResultat> EcrireEntete(IFormatter* formateur) override;
};

}  // namespace vt
