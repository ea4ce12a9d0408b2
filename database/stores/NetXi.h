#pragma once
// TNetXi: a persistent table whose articles are fixed-size records held in
// an Xi store. An article has two forms: the stored record (the bytes of the
// base file, beginning with the article's 32-bit IDENT) and the Xi record (a
// 32-bit file position, then the converted stored record, so the IDENT lies
// at offset 4). Index 1 of every store is the IDENT, index 2 the position.
// References to other articles are IDENTs in the stored record and record
// numbers in the Xi record.
//
// Creation, modification and deletion go through the table: it tells itself
// before and after (kind 0 creation, 1 modification, 2 deletion), journals
// the change (after a creation or modification, before a deletion, so the
// command carries the new content or the content deleted), and answers a
// refusal result or nil. IDENTs come from the table's counter and survive
// renumbering in saved data and over the wire.
//
// Reading never stops on a bad article: each problem becomes an error of the
// read and the article is skipped. An article that cannot be converted for
// writing is written as a record of 0xFF bytes, which reading skips, so that
// the rest of the file stays readable.

#include <cstdint>
#include <string>
#include <vector>

#include "database/stores/NetDonnee.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(NetXi_RS_ErreurCreation_SD, "Impossible de créer un article (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurModification_SD, "Impossible de modifier unarticle (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurSuppression_SD, "Impossible de supprimer un article (%s) - Erreur = %d")
VT_TEXTE(NetXi_RS_ErreurConversionDeserialisation_SS, "Erreur conversion déserialisation %s (%s)")
VT_TEXTE(NetXi_RS_ErreurConversionSerialisation_S, "Erreur conversion sérialisation %s")
VT_TEXTE(NetXi_RS_ConversionIdent_SD, "%s - IDENT = %d")
VT_TEXTE(NetXi_RS_ConversionNumero_SD, "%s - Numero = %d")
VT_TEXTE(NetXi_RS_ArticleInexistant_SS, "Article inexistant %s (%s)")
VT_TEXTE(NetXi_RS_ErreurChargement_S, "LireDonnee %s : Erreur chargement")
VT_TEXTE(NetXi_RS_ErreurConvertion_S, "LireArticle %s : Erreur de convertion")
VT_TEXTE(NetXi_RS_IdentNul_S, "LireArticle %s : Ident = 0")
VT_TEXTE(NetXi_RS_WarningLecture_S, "LireArticle %s : warning lecture")
VT_TEXTE(NetXi_RS_DesynchronisationCompteur_S, "LireArticle %s : Désynchronisation compteur ident")
VT_TEXTE(NetXi_RS_ErreurCreationLecture_S, "LireArticle %s : Erreur de création")
VT_TEXTE(NetXi_RS_ErreurEcritureDonnees_S, "Erreur écriture données de la table %s")
VT_TEXTE(NetXi_RS_EcritureArticleInexistant, "Demande écriture article inexistant")
VT_TEXTE(NetXi_RS_Exception, "Exception = ")
VT_TEXTE(NetXi_RS_NombreArticlesEcrits_SDD, "Table %s : %d articles écrits au lieu de %d")

struct IFormatterBinaire;
class TNetXi;
class TVerificationArticle;

// Kinds of change of an article.
enum TypeModificationArticle : uint8_t { MA_Creation = 0, MA_Modification = 1, MA_Suppression = 2 };

// The class operations of tables.
class TClasseNetXi : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The virtual constructor: base, file name, data-object name, address of
  // the handle variable. Nil for a class that cannot be made so.
  virtual TNetXi* CreerTable(TNetBase* base, const std::string& nomFichier, const std::string& nom,
                             void** adresseXi) const = 0;
  // The class that reads a file of that version: the class itself, or a
  // reader of an older layout.
  virtual const TClasseNetXi& Table(const TypeVersion& version) const = 0;
};

// The table's identifier counter, kept across a rebuild of the tables.
class TInfoNetXi : public TInfoCustomNetTable {
  VT_CLASSE(TInfoNetXi, TInfoCustomNetTable)
 public:
  TInfoNetXi();
  ~TInfoNetXi() override;
  uint32_t CompteurIdent = 0;
};

class TNetXi : public TCustomNetTable {
  VT_CLASSE(TNetXi, TCustomNetTable)
 public:
  using Metaclasse = TClasseNetXi;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    TNetXi* CreerTable(TNetBase* base, const std::string& nomFichier, const std::string& nom,
                       void** adresseXi) const override {
      if constexpr (!std::is_abstract_v<T> &&
                    std::is_constructible_v<T, TNetBase*, std::string, std::string, void**>)
        return Nouveau<T>(base, nomFichier, nom, adresseXi);
      else
        return nullptr;
    }
    const TClasseNetXi& Table(const TypeVersion& version) const override { return T::Table(version); }
  };
  // Every table reads every version unless it says otherwise.
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
  const TClasseNetXi& ClasseNetXi() const noexcept { return static_cast<const TClasseNetXi&>(ClassType()); }

  // The store is reached through a handle variable (the table unit's current
  // record); without one the table keeps its own. The counter is 0.
  TNetXi(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi = nullptr);
  ~TNetXi() override;

  // The store's handle, i.e. its current-record buffer; nil without store.
  void* Xi() const noexcept { return *adresseXi_; }
  void** AdresseXi() const noexcept { return adresseXi_; }

  // The highest IDENT given; the next creation takes the one after. It only
  // grows while the table lives, and goes back to 0 with Vider and
  // DetruireStockage.
  uint32_t CompteurIdent = 0;
  // The article count of the table's header: the store's, set before
  // writing; the file's, read before the articles.
  uint32_t NombreArticlesEnregistres = 0;
  // Raises the counter and answers it (readers of older layouts).
  uint32_t NouvelIdent() noexcept { return ++CompteurIdent; }

  // The Xi record: the position, then the stored record.
  virtual uint32_t TailleXi() const { return TailleEnregistrement() + 4; }
  // Index numbers 1 .. NombreIndex of the store; 1 and 2 are the IDENT and
  // the position, a table declares its own from 3 on in DeclarerIndex.
  virtual int32_t NombreIndex() const { return 2; }
  // Makes an empty store and declares its indexes; 0 on success.
  virtual int32_t CreerStockage() override;
  virtual void DeclarerIndex() {}
  // Frees the store; the counter goes back to 0.
  void DetruireStockage() override;
  uint32_t NombreArticles() override;

  // The counter 0, the verifiers and the record numbers cache gone. Tables
  // that check their articles attach their verifiers again after it.
  void Vider() override;
  // Appends the verifier (the table owns it) and makes it work on this table.
  void AjouterVerification(TVerificationArticle* verificateur);
  // Runs the verifiers over every article, in creation order; nothing
  // without verifiers or when the table's verification is inactive.
  TResultat* Verifier(TOptionsVerification* options) override;

  // The selected-articles mode: while it is on, only the IDENTs of the
  // selection (kept sorted, without duplicates) are written.
  void DebutSelection() override;
  void FinSelection() override;
  TArrayOfNumero* Selection() const noexcept { return selection_.get(); }

  // Sets the article count from the store, then writes.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  // Reads the header's count of articles.
  IPtr<IResultat> LireDonnees(IFormatter* formateur) override;
  // Writes every article in the order of IndexEcriture (the selection alone
  // in the selected-articles mode); a store whose count differs from the
  // header's raises EExceptionEcritureFichier.
  IPtr<IResultat> EcrireDonnees(IFormatter* formateur) override;
  // One article read (or skipped) at the formatter's position.
  IPtr<IResultat> LireArticle(IFormatter* formateur);
  // One article written through the table's binary writer, xi being a buffer
  // of TailleXi() bytes the caller lends for every article; a record that
  // cannot be converted is written as 0xFF bytes and its error answered.
  IPtr<IResultat> EcrireArticle(IFormatterBinaire* binaire, uint32_t numero, std::vector<uint8_t>& xi);
  // The index whose order the articles are written in: the IDENT.
  virtual int32_t IndexEcriture() { return 1; }
  // True when every byte is 0xFF: an article lost when written.
  virtual bool EstEnregistrementVide(const void* stocke, uint32_t taille);
  // Releases what a dropped Xi record owns; nothing here.
  virtual void LibererEnregistrement(void* xi) {}
  // Zero-fills an Xi record.
  virtual void ViderEnregistrement(void* xi);

  // Here the bytes are copied as they are, the position left alone.
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
  IPtr<IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero, bool drapeau) override;
  // The record read, its IDENT and its stored form; the conversion's error.
  IPtr<IResultat> EnregistrementDepuisNumero(uint32_t numero, uint32_t& ident, void* stocke);

  // Each answers the refusal result (bound to this table), nil on success.
  // The new article's IDENT is set in the record given.
  virtual IPtr<IResultat> CreerArticle(void* xi, uint32_t& numero);
  virtual IPtr<IResultat> ModifierArticle(uint32_t numero, const void* xi);
  virtual IPtr<IResultat> SupprimerArticle(uint32_t numero);
  // The same through the current record: created (and made current),
  // modified with the content of the current buffer, or deleted.
  IPtr<IResultat> CreerDepuisCourant();
  IPtr<IResultat> ModifierDepuisCourant();
  IPtr<IResultat> SupprimerCourant();

  virtual bool EstArticleParDefaut(const void* xi) { return false; }
  virtual bool NumeroEstArticleParDefaut(uint32_t numero) { return false; }

  // Told before and after each change of an article.
  virtual void AvantModification(uint8_t genre, uint32_t numero, const void* xi) {}
  virtual void ApresModification(uint8_t genre, uint32_t numero) {}
  // The update bracket: the cursor position is kept across it.
  void DebutMiseAJour() override;
  void FinMiseAJour() override;
  // Journals a change of the article (transaction layer).
  virtual void JournaliserModification(uint8_t genre, uint32_t numero) = 0;

  // Replays a journalled change: the stored record, the kind and the IDENT.
  // A modification or deletion of an IDENT the table does not hold changes
  // nothing and answers nil. While the base reads its files the change is
  // loaded as read, telling nobody.
  virtual IPtr<IResultat> AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident);

  // Whether an article read with an IDENT above the counter is reported.
  virtual bool ControleCompteurIdent() { return false; }

  // Put the position (or IDENT) into the current record and search it: true
  // on an exact match, the article then being current.
  virtual bool ChercherParPosition(uint32_t position);
  virtual bool ChercherParIdent(uint32_t ident);

  bool ArticleExiste(uint32_t numero) const;
  void LireDans(uint32_t numero, void* tampon) const;
  // 0 when absent.
  uint32_t IdentDeNumero(uint32_t numero) const;
  uint32_t NumeroDIdent(uint32_t ident) const;
  bool IdentDePosition(uint32_t position, uint32_t& ident) override;
  bool IdentDeNumero(uint32_t numero, uint32_t& ident) const override;
  bool NumeroDIdent(uint32_t ident, uint32_t& numero) const override;
  // Raise TResultatBaseArticleInexistant for an article missing (0 too,
  // unless bit 1 accepts it), TResultatBaseArticleParDefaut for a default
  // article when bit 0 refuses it.
  uint32_t IdentDeNumeroVerifie(uint32_t numero, uint32_t options) override;
  uint32_t NumeroDIdentVerifie(uint32_t ident, uint32_t options) override;
  // The list emptied, then each value that converts appended.
  void AjouterNumerosDIdents(const TCardinalDynArray& idents, TCardinalDynArray& numeros) const;
  void AjouterIdentsDeNumeros(const TCardinalDynArray& numeros, TCardinalDynArray& idents) const;
  // A new array of each value that converts; false when one did not.
  bool NumerosDIdents(const TCardinalDynArray& idents, TPossede<TArrayOfNumero>& numeros) const;
  bool IdentsDeNumeros(const TCardinalDynArray& numeros, TPossede<TArrayOfNumero>& idents) const;
  // The record numbers of every article, in creation order.
  TArrayOfNumero* TousLesNumeros() const;

  // "Article inexistant name (class)".
  virtual std::string MessageArticleInexistant();
  // The reference conversions of the record conversions. 0 converts to 0
  // unless zero is refused (it is then missing). A missing article answers
  // the default when asked, else 0 with an error chained into the erreur
  // variable under a parent naming the table being converted.
  uint32_t ConvertirIdentEnNumero(uint32_t ident, bool zeroRefuse, uint32_t defaut, bool utiliserDefaut,
                                  IPtr<IResultat>& erreur, TNetXi* tableConvertie);
  uint32_t ConvertirNumeroEnIdent(uint32_t numero, bool zeroRefuse, uint32_t defaut, bool utiliserDefaut,
                                  IPtr<IResultat>& erreur, TNetXi* tableConvertie);

  // The conversion errors that this table met while converting references.
  IPtr<IResultat> ErreursConversion;
  void ChainerErreurConversion(IResultat* erreur);

  // The counter into and out of a TInfoNetXi.
  void SauverInfos(TInfoCustomNetTable& infos) override;
  void RestaurerInfos(const TInfoCustomNetTable& infos) override;
  // Out of line: written here, every unit that derives a table made the
  // snapshot's class, its class reference and its virtual table again.
  TInfoCustomNetTable* CreerInfos() override;

  // A copy of the store; restoring destroys the store and puts the copy in
  // its place (a copy of it when the copy is kept).
  int32_t SauvegarderStockage() override;
  int32_t RestaurerStockage(bool garder) override;
  int32_t OublierSauvegardeStockage() override;

  // Walks the store, merging each article into the request's target table.
  IPtr<IResultat> FusionModification(TRequeteFusion& requete) override;

 private:
  bool ChercherCle(uint32_t decalage, uint32_t valeur, int32_t index);
  void MarquerSessionModifiee();
  [[noreturn]] void LeverArticleInexistant();

  void* xiPropre_ = nullptr;
  void** adresseXi_;
  void* xiSauvegarde_ = nullptr;
  std::vector<TPossede<TVerificationArticle>> verificateurs_;
  TPossede<TArrayOfNumero> selection_;
  TCardinalDynArray numerosVerification_;
};

}  // namespace vt
