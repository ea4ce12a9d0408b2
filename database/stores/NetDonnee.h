#pragma once
// TCustomNetDonnee: a named persistent data object of a base (a table, the
// base parameters). It is written to and read from its file in complete
// serialisation, as a header then a body between a start and an end step,
// publishes an event at each start and end, can be verified, and applies the
// journalled modification commands addressed to it by name.
//
// TCustomNetTable: a data object made of fixed-size stored records. It
// publishes the changes made from outside (replayed commands) and the steps
// of a merge, and keeps its counters across a rebuild of its base's tables.

#include <cstdint>
#include <string>
#include <vector>

#include "database/model/Possede.h"
#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Verification.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Association.h"

namespace vt {

VT_TEXTE(NetDonnee_RS_ErreurSerialisation_S, "Erreur de sérialisation NetDonnee %s")
VT_TEXTE(NetDonnee_RS_ErreurDeserialisation_S, "Erreur de désérialisation NetDonnee %s")
VT_TEXTE(NetDonnee_RS_ErreurFusion, "Erreur pendant la fusion")

class TNetBase;
class TNetFichier;
class TCommandeModification;

// Events of data objects, each published with the object.
extern const TypeEventId EvenementNetDonneeAvantLecture;
extern const TypeEventId EvenementNetDonneeAvantEcriture;
extern const TypeEventId EvenementNetDonneeApresLecture;
extern const TypeEventId EvenementNetDonneeApresEcriture;
// Events of tables: with the table, or with the merge request for the merge steps.
extern const TypeEventId EvenementNetTableSignaler;
extern const TypeEventId EvenementNetTableAvantModificationExterne;
extern const TypeEventId EvenementNetTableApresModificationExterne;
extern const TypeEventId EvenementNetTableAvantFusion;
extern const TypeEventId EvenementNetTableFusionCreation;
extern const TypeEventId EvenementNetTableFusionModification;
extern const TypeEventId EvenementNetTableApresFusion;

// The selected-articles write mode: while it is on, a table writes only the
// articles selected. A file switches all its data objects together.
struct ISelectionEcriture : IInterface {
  VT_INTERFACE(ISelectionEcriture, "{79809FF8-A5A9-47E5-A885-26BF29C359D1}")
  virtual void DebutSelection() = 0;
  virtual void FinSelection() = 0;
  virtual bool GetSelection() = 0;
  // Nothing when unchanged; otherwise DebutSelection or FinSelection.
  virtual void SetSelection(bool valeur) = 0;
};

class TCustomNetDonnee : public TObjetEvent, public IVerifiable, public ISelectionEcriture {
  VT_CLASSE(TCustomNetDonnee, TObjetEvent)
  VT_INTERFACES(IVerifiable, ISelectionEcriture)
 public:
  // The version is empty; Vider runs once the whole construction is over.
  TCustomNetDonnee(TNetBase* base, std::string nomFichier, std::string nom);
  ~TCustomNetDonnee() override;
  void ApresConstruction() override;

  const std::string& Nom() const noexcept { return nom_; }
  TNetBase* Base() const noexcept { return base_; }
  // The name of the file that stores the object, and the file once it holds it.
  const std::string& NomFichier() const noexcept { return nomFichier_; }
  void DefinirNomFichier(std::string nom) { nomFichier_ = std::move(nom); }
  TNetFichier* Fichier() const noexcept { return fichier_; }
  void DefinirFichier(TNetFichier* fichier) noexcept { fichier_ = fichier; }

  // The version of the data: empty, or the version that introduced the
  // object, so that a file holding only later objects is not read.
  const TypeVersion& Version() const noexcept { return version_; }
  void DefinirVersion(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4);

  // ISelectionEcriture; the two steps do nothing here.
  void DebutSelection() override {}
  void FinSelection() override {}
  bool GetSelection() override { return selection_; }
  void SetSelection(bool valeur) override;

  // Header and body, each answering its error; nothing here.
  virtual IPtr<IResultat> LireEntete(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> LireDonnees(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> EcrireEntete(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> EcrireDonnees(IFormatter* formateur) { return nullptr; }
  // Around a read or a write: each publishes its event and answers nil here.
  virtual IPtr<IResultat> DebutLecture();
  virtual IPtr<IResultat> FinLecture();
  virtual IPtr<IResultat> DebutEcriture();
  virtual IPtr<IResultat> FinEcriture();

  // The four steps of a write (or of a read), all of them even when one
  // fails; their errors are raised together under one parent, as
  // EExceptionSerializationNetDonnee on writing and
  // EExceptionDeserializationNetDonnee on reading. No collect flag: the
  // content of a data block is the object's own.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  // Empties the object; nothing here. Tables call the inherited operation.
  virtual void Vider() {}
  // Applies a replayed command; answers its error, nil on success.
  virtual IPtr<IResultat> TraiterCommande(TCommandeModification* commande) { return nullptr; }
  // Sets the object's verification inactive.
  virtual void DesactiverVerification();

  // IVerifiable: everything but the verification itself is the node's,
  // made on first use. Nothing is verified here.
  void ApresEchec(TOptionsVerification* options, TResultat* resultat) override;
  TypeOptionsVerification GetOptions(TypePorteeVerification portee) override;
  void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  bool GetActive() override;
  void SetActive(bool valeur) override;
  void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) override;
  TResultat* Verifier(TOptionsVerification* options) override { return nullptr; }

  // Position among the tables of its base; -1 for a data object that is not one.
  int32_t IndexTable = -1;

 protected:
  IVerifiable& NoeudVerification();

 private:
  TPossede<TCustomVerifiable> verification_;
  bool selection_ = false;
  TNetBase* base_;
  TNetFichier* fichier_ = nullptr;
  std::string nomFichier_;
  std::string nom_;
  TypeVersion version_;
};

// A snapshot of a table's counters, kept across a rebuild of the tables.
class TInfoCustomNetTable : public TObject {
  VT_CLASSE(TInfoCustomNetTable, TObject)
 public:
  // Out of line, as its kinds': the destructor is the class's one virtual not
  // written here, so its virtual table is compiled in its unit only.
  TInfoCustomNetTable();
  ~TInfoCustomNetTable() override;
};

class TCustomNetTable;

// A request to merge a table into another: its kind (0 a creation, any
// other an update), the store read from, the table that receives, and the
// errors met.
class TRequeteFusion : public TObject {
  VT_CLASSE(TRequeteFusion, TObject)
 public:
  uint8_t Genre = 0;
  void* XiSource = nullptr;
  TCustomNetTable* Cible = nullptr;
  IPtr<IResultat> Resultat;
};

class TCustomNetTable : public TCustomNetDonnee {
  VT_CLASSE(TCustomNetTable, TCustomNetDonnee)
 public:
  using TCustomNetDonnee::TCustomNetDonnee;
  // Takes the stored record size once, with a zero-filled buffer of it.
  void ApresConstruction() override;

  // Size in bytes of one stored record.
  virtual uint32_t TailleEnregistrement() const = 0;
  virtual uint32_t NombreArticles() = 0;

  // Publishes its event; then, when no error was met and the base is not
  // being created, ApresLecture.
  IPtr<IResultat> FinLecture() override;
  // After the table was read, or was found missing from the files read.
  virtual void ApresLecture() {}
  // The update bracket.
  virtual void DebutMiseAJour() {}
  virtual void FinMiseAJour() {}

  // Around a change made from outside (a replayed command): each publishes
  // its event with the table.
  virtual void AvantModificationExterne(uint8_t genre, uint32_t numero);
  virtual void ApresModificationExterne(uint8_t genre, uint32_t numero);
  // Publishes its event with the table; answers 0.
  virtual int32_t SignalerTable();

  // The kinds of merge request passed on (bit n for kind n); {1, 3} at first.
  uint8_t GenresFusionAcceptes = 0b1010;
  // A kind above 7 or not accepted answers nil and does nothing; kind 0 goes
  // to FusionCreation, any other to FusionModification.
  IPtr<IResultat> TraiterFusion(TRequeteFusion& requete);
  // One article of the source store merged into this table; nil here.
  virtual IPtr<IResultat> FusionnerArticle(void* xiSource, TRequeteFusion& requete) { return nullptr; }
  // The merge steps publish their event with the request and answer its result.
  virtual IPtr<IResultat> AvantFusion(TRequeteFusion& requete);
  virtual IPtr<IResultat> FusionCreation(TRequeteFusion& requete);
  virtual IPtr<IResultat> FusionModification(TRequeteFusion& requete);
  virtual IPtr<IResultat> ApresFusion(TRequeteFusion& requete);

  // The table's counters into or out of a snapshot; the snapshot, nil here.
  virtual void SauverInfos(TInfoCustomNetTable& infos) {}
  virtual void RestaurerInfos(const TInfoCustomNetTable& infos) {}
  virtual TInfoCustomNetTable* CreerInfos() { return nullptr; }
  // The snapshot stored under the table's name (the association owns it),
  // and read back from there.
  void SauverInfosDans(_AssocStringObject& infos);
  void RestaurerInfosDepuis(_AssocStringObject& infos);

  // The base enters or leaves one of its states; nothing here.
  virtual void DebutEtatBase(uint8_t etat) {}
  virtual void FinEtatBase(uint8_t etat) {}

  // A change record received from another party: 12 bytes of head (the
  // first one 2 for a deletion), then the stored record. Unless it is a
  // deletion, the record is copied into the stored-record buffer, within
  // the bytes given.
  static constexpr uint32_t TailleEnregistrementRecu = 2060;
  virtual int32_t RecevoirEnregistrement(const void* enregistrement, uint32_t taille);

  // Conversions between the stored record and the Xi record (the kind of the
  // change, 0 when reading a file); each answers its error, nil on success.
  virtual IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) = 0;
  virtual IPtr<IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero, bool drapeau) = 0;
  // After an article was loaded from a file (or replayed while reading); nil here.
  virtual IPtr<IResultat> ApresChargementArticle(const void* stocke, uint32_t numero, void* xi) { return nullptr; }

  // Look-ups between file positions, record numbers and IDENTs; each answers
  // whether the value was found (0 otherwise).
  virtual bool IdentDePosition(uint32_t position, uint32_t& ident) = 0;
  virtual bool IdentDeNumero(uint32_t numero, uint32_t& ident) const = 0;
  virtual bool NumeroDIdent(uint32_t ident, uint32_t& numero) const = 0;
  // Bit 0 of the options refuses a default article; bit 1 accepts 0.
  virtual uint32_t IdentDeNumeroVerifie(uint32_t numero, uint32_t options) = 0;
  virtual uint32_t NumeroDIdentVerifie(uint32_t ident, uint32_t options) = 0;

  // A copy of the store kept for a rollback of the whole table.
  virtual int32_t SauvegarderStockage();
  virtual int32_t RestaurerStockage(bool garder) { return 0; }
  virtual int32_t OublierSauvegardeStockage() { return 0; }
  virtual int32_t CreerStockage() = 0;
  virtual void DetruireStockage() = 0;

 protected:
  // The stored-record buffer, of the stored record size.
  uint8_t* TamponEnregistrement();

 private:
  std::vector<uint8_t> tampon_;
};

}  // namespace vt
