#pragma once
// TNetBase: a base, the set of named persistent data objects of one timetable
// (its tables and its parameter sets), the file that stores them, its work
// session and its journal switch. This is the kernel's part of the base: the
// base layer completes it (files of several kinds, reading, saving, states,
// verification) by subclassing and overriding its virtual operations.

#include <cstdint>
#include <string>
#include <vector>

#include "database/transactions/Possede.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/services/Version.h"
#include "foundation/values/Association.h"

namespace vt {

class TNetBase;
class TCustomNetDonnee;
class TNetXi;
class TNetFichier;
class TNetNotifiantReseau;
class TParametresBase;

// The work session: whether the base holds changes not saved yet.
struct ISessionDeTravail : IInterface {
  VT_INTERFACE(ISessionDeTravail, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}")
  virtual void DefinirBase(TNetBase* base) = 0;
  virtual void MarquerEnregistre() = 0;
  virtual void MarquerModifie() = 0;
  virtual bool EstModifie() = 0;
};

// The control of a base. ModeClientServeur is the journal switch: while it is
// on, changes are built into modification commands and sent.
struct INetControleBase : IInterface {
  VT_INTERFACE(INetControleBase, "{1CD102C6-5150-4AA3-910F-4811F606704D}")
  virtual bool FichierOuvert() = 0;
  virtual bool ControleActif() = 0;
  virtual void DefinirControleActif(bool valeur) = 0;
  virtual bool ModeClientServeur() = 0;
  virtual void DefinirModeClientServeur(bool valeur) = 0;
};

// The base's parameter sets by name; it owns them.
class TDictionnaireParametresBase : public _AssocStringObject {
  VT_CLASSE(TDictionnaireParametresBase, _AssocStringObject)
 public:
  TDictionnaireParametresBase() : _AssocStringObject(nullptr, true, true, false) {}
  // Stores the set under its name.
  void Ajouter(TParametresBase* parametres);
  TParametresBase* Parametres(const std::string& nom) const;
};

// States of a base, each a bit of a 16-bit set.
enum TypeEtatBase : uint8_t {
  EB_LectureFichiers = 0,  // reading its files: replays notify nobody, nothing is journalled
  EB_SansJournal = 1,      // nothing is journalled either
  EB_LectureFlux = 10,     // read from a stream: the structures are rebuilt after the header
};
using TypeEtatsBase = TEnsemble<TypeEtatBase, 16>;

class TNetBase : public TObjetInterfacable, public ISessionDeTravail, public INetControleBase {
  VT_CLASSE(TNetBase, TObjetInterfacable)
  VT_INTERFACES(ISessionDeTravail, INetControleBase)
 public:
  // The number under which the application holds the base (0 for its own).
  explicit TNetBase(int32_t numeroBase = 0);
  ~TNetBase() override;

  int32_t NumeroBase() const noexcept { return numeroBase_; }

  // Data objects, in registration order; the base owns them. A table is also
  // one of the tables, in the fixed order every transaction follows.
  void EnregistrerDonnee(TCustomNetDonnee* donnee);
  // Registers a table stored in the named file.
  virtual void EnregistrerTable(TNetXi* table, const std::string& nomFichier);
  int32_t NombreDonnees() const noexcept { return int32_t(donnees_.size()); }
  TCustomNetDonnee* Donnee(int32_t index) const { return donnees_.at(size_t(index)).get(); }
  // Nil when absent.
  TCustomNetDonnee* DonneeParNom(const std::string& nom) const;
  int32_t NombreTables() const noexcept { return int32_t(tables_.size()); }
  TNetXi* Table(int32_t index) const { return tables_.at(size_t(index)); }
  TNetXi* TableParNom(const std::string& nom) const;

  // The base's own file (owned); nil until given.
  TNetFichier* Fichier() const noexcept { return fichier_.get(); }
  void DefinirFichier(TNetFichier* fichier);
  // The network notifier (owned): none in the single-user edition.
  TNetNotifiantReseau* NotifiantReseau() const noexcept { return notifiant_.get(); }
  void DefinirNotifiantReseau(TNetNotifiantReseau* notifiant);

  const TypeVersion& VersionFichier() const noexcept { return versionFichier_; }
  const TypeVersion& VersionReference() const noexcept { return versionReference_; }
  // The version read from a file header; with the flag also the version the
  // structures are built for.
  virtual void DefinirVersionFichier(const TypeVersion& version, bool reference);

  // The text that multi-file table headers hold to name their base.
  std::string IdentifiantBase;

  // The base's parameter sets (those of the base it copies, for a copy).
  TDictionnaireParametresBase* DictionnaireParametres() const noexcept { return dictionnaire_; }

  bool EstDansEtat(TypeEtatBase etat) const noexcept { return etats_.Contient(etat); }
  void AjouterEtat(TypeEtatBase etat) noexcept { etats_.Inclure(etat); }
  void RetirerEtat(TypeEtatBase etat) noexcept { etats_.Exclure(etat); }

  // True while the journal is suspended: for every base but the
  // application's own (number 0).
  virtual bool TraitementInterne() { return numeroBase_ != 0; }
  virtual bool TransactionEnCours() { return false; }
  // Ends a batch of notifications: the notifier is told.
  virtual void FinNotification();
  // Copies the settings to another base: hands it the parameter sets.
  virtual void CopierProprietes(TNetBase* autre);
  // Rebuilds the structures: a new dictionary of parameter sets bound to the
  // "PARAMBASE" data object, and a new store for every table.
  virtual void InitialiserDonnees();

  // ISessionDeTravail
  void DefinirBase(TNetBase*) override {}
  void MarquerEnregistre() override { sessionModifiee_ = false; }
  void MarquerModifie() override { sessionModifiee_ = true; }
  bool EstModifie() override { return sessionModifiee_; }
  // INetControleBase: the journal switch is on by default.
  bool FichierOuvert() override;
  bool ControleActif() override { return controleActif_; }
  void DefinirControleActif(bool valeur) override { controleActif_ = valeur; }
  bool ModeClientServeur() override { return modeClientServeur_; }
  void DefinirModeClientServeur(bool valeur) override { modeClientServeur_ = valeur; }

 protected:
  // The data objects are freed before the rest of the base.
  void LibererDonnees() noexcept;

 private:
  int32_t numeroBase_;
  std::vector<TPossede<TCustomNetDonnee>> donnees_;
  std::vector<TNetXi*> tables_;
  TPossede<TNetFichier> fichier_;
  TPossede<TNetNotifiantReseau> notifiant_;
  TPossede<TDictionnaireParametresBase> dictionnairePropre_;
  TDictionnaireParametresBase* dictionnaire_;
  TypeVersion versionFichier_;
  TypeVersion versionReference_;
  TypeEtatsBase etats_;
  bool sessionModifiee_ = false;
  bool controleActif_ = true;
  bool modeClientServeur_ = true;
};

}  // namespace vt
