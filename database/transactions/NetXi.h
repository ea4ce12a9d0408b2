#pragma once
// TNetXi: a persistent table whose articles are fixed-size records held in
// an Xi store. An article has two forms: the stored record (the bytes of the
// base file, beginning with the article's 32-bit IDENT) and the Xi record (a
// 32-bit file position, then the converted stored record, so the IDENT lies
// at offset 4). Index 1 of every store is the IDENT, index 2 the position.
//
// Creation, modification and deletion go through the table: it tells itself
// before and after (kind 0 creation, 1 modification, 2 deletion), journals
// the change (after a creation or modification, before a deletion, so the
// command carries the new content or the content deleted), and answers a
// refusal result or nil. IDENTs come from the table's counter and survive
// renumbering in saved data and over the wire.
//
// This is the kernel's part of the table; the base layer completes it
// (reading and writing its articles, verification, merges).

#include <cstdint>
#include <string>
#include <vector>

#include "database/transactions/NetDonnee.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetXi_RS_ErreurCreation_SD, "Impossible de créer un article (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurModification_SD, "Impossible de modifier unarticle (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurSuppression_SD, "Impossible de supprimer un article (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurConversionDeserialisation_SS, "Erreur conversion déserialisation %s (%s)")

// Kinds of change of an article.
enum TypeModificationArticle : uint8_t { MA_Creation = 0, MA_Modification = 1, MA_Suppression = 2 };

class TNetXi : public TCustomNetDonnee {
  VT_CLASSE(TNetXi, TCustomNetDonnee)
 public:
  // The store is reached through a handle variable (the table unit's current
  // record); without one the table keeps its own.
  TNetXi(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi = nullptr);
  ~TNetXi() override;

  // The store's handle, i.e. its current-record buffer; nil without store.
  void* Xi() const noexcept { return *adresseXi_; }
  void** AdresseXi() const noexcept { return adresseXi_; }

  // The highest IDENT given; the next creation takes the one after.
  uint32_t CompteurIdent = 0;
  // The article count of the table's header, as last written or read.
  uint32_t NombreArticlesEnregistres = 0;
  uint32_t NouvelIdent() noexcept { return ++CompteurIdent; }

  virtual uint32_t TailleEnregistrement() const = 0;
  // The Xi record: the position, then the stored record.
  virtual uint32_t TailleXi() const { return TailleEnregistrement() + 4; }
  // Index numbers 1 .. NombreIndex of the store; 1 and 2 are the IDENT and
  // the position, a table declares its own from 3 on in DeclarerIndex.
  virtual int32_t NombreIndex() const { return 2; }
  // Makes an empty store and declares its indexes.
  virtual void CreerStockage();
  virtual void DeclarerIndex() {}
  // Frees the store; the counter goes back to 0.
  void DetruireStockage();

  // Conversions between the stored record and the Xi record (the kind of the
  // change, 0 when reading a file); each answers its error, nil on success.
  // Here the bytes are copied as they are, the position left alone.
  virtual IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre);
  virtual IPtr<IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero, bool drapeau);

  // Each answers the refusal result (bound to this table), nil on success.
  // The new article's IDENT is set in the record given.
  virtual IPtr<IResultat> CreerArticle(void* xi, uint32_t& numero);
  virtual IPtr<IResultat> ModifierArticle(uint32_t numero, const void* xi);
  virtual IPtr<IResultat> SupprimerArticle(uint32_t numero);

  virtual bool EstArticleParDefaut(const void* xi) { return false; }
  virtual bool NumeroEstArticleParDefaut(uint32_t numero) { return false; }

  // Told before and after each change of an article.
  virtual void AvantModification(uint8_t genre, uint32_t numero, const void* xi) {}
  virtual void ApresModification(uint8_t genre, uint32_t numero) {}
  // The update bracket: the cursor position is kept across it.
  virtual void DebutMiseAJour();
  virtual void FinMiseAJour();
  // Journals a change of the article (transaction layer).
  virtual void JournaliserModification(uint8_t genre, uint32_t numero) = 0;

  // Replays a journalled change: the stored record, the kind and the IDENT.
  // A modification or deletion of an IDENT the table does not hold changes
  // nothing and answers nil.
  virtual IPtr<IResultat> AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident);

  // Whether an article read with an IDENT above the counter is reported.
  virtual bool ControleCompteurIdent() { return false; }

  // Put the position (or IDENT) into the current record and search it: true
  // on an exact match, the article then being current.
  virtual bool ChercherParPosition(uint32_t position);
  virtual bool ChercherParIdent(uint32_t ident);

  bool ArticleExiste(uint32_t numero) const;
  // 0 when absent.
  uint32_t IdentDeNumero(uint32_t numero) const;
  uint32_t NumeroDIdent(uint32_t ident) const;

  // The conversion errors that this table met while converting references.
  IPtr<IResultat> ErreursConversion;
  void ChainerErreurConversion(IResultat* erreur);

 private:
  bool ChercherCle(uint32_t decalage, uint32_t valeur, int32_t index);
  void MarquerSessionModifiee();

  void* xiPropre_ = nullptr;
  void** adresseXi_;
};

}  // namespace vt
