#pragma once
// TNetBase: a base, the set of named persistent data objects of one timetable
// (its tables and its parameter sets), the files that store them with the
// control file first, its work session, its two lists of service proxies,
// and the operations that open, read, create, save, save as, copy, delete
// and verify it.
//
// Reading a base: its header gives the version of the file (the tables are
// rebuilt for it), every file is opened, the structures are made, every file
// is read and the commands appended to it replayed; a failed read always
// leaves an empty base with closed files. Saving writes every file whole from
// memory (see TNetFichier) and marks the work session saved.
//
// The base's data objects come either from CreerDonnees, which the product
// base overrides and which runs again whenever the version of the file
// changes (each table class choosing the reader of that version), or are
// registered from outside, and then stay as they are.
//
// Questions to the user go through IInteractionBase and progress through
// IProgression, both implemented by the screens.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/bases/SessionDeTravail.h"
#include "database/formats/FichierReseau.h"
#include "database/model/Possede.h"
#include "foundation/object/Ensemble.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Verification.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Association.h"

namespace vt {

VT_TEXTE(NetBase_RS_ErreurLectureBase, "Erreur lecture base")
VT_TEXTE(NetBase_RS_ErreurEcritureBase, "Erreur écriture base")
VT_TEXTE(NetBase_RS_LectureBase_S, "Lecture de la base %s")
VT_TEXTE(NetBase_RS_Conversion_SS, "Conversion de la base de %s en %s")
VT_TEXTE(NetBase_RS_CreationBase_S, "Création de la base %s")
VT_TEXTE(NetBase_RS_EnregistrementEnCours, "Enregistrement base en cours")
VT_TEXTE(NetBase_RS_LectureUlterieure, "Lecture de base ultérieure impossible")
VT_TEXTE(NetBase_RS_FichierAbsent, "Le fichier n'existe pas !")
VT_TEXTE(NetBase_RS_FichierUtilise, "Le fichier est utilisé par un autre processus")
VT_TEXTE(NetBase_RS_FichierInvalide, "Fichier invalide")
VT_TEXTE(NetBase_RS_CopieMemeFichier, "Appel EnregistrerUneCopieSous avec même fichier que la base source")
VT_TEXTE(NetBase_RS_SuppressionAvantEcriture, "Impossible de supprimer les fichiers de meme nom avant écriture")
VT_TEXTE(NetBase_RS_ErreurCopie_SS, "Erreur de copie du fichier %s en %s")
VT_TEXTE(NetBase_RS_VolumeInaccessible_S, "Le disque du fichier %s n'est pas accessible")
VT_TEXTE(NetBase_RS_ChargementParametresUtilisateur, "Chargement des paramètres utilisateur")
VT_TEXTE(NetBase_RS_EnregistrementParametresUtilisateur, "Enregistrement des paramètres utilisateurs")
VT_TEXTE(NetBase_RS_VerifierAvant, "TNetBase.Verifier : TraiterAvantVerifier")
VT_TEXTE(NetBase_RS_VerifierErreur, "TNetBase.Verifier : Erreur de vérification")
VT_TEXTE(NetBase_RS_VerifierApres, "TNetBase.Verifier : TraiterApresVerifier")

class TNetBase;
class TCustomNetDonnee;
class TNetXi;
class TNetFichier;
class TNetNotifiantReseau;
class TParametresBase;
class TListeProxiesServicesInvocables;
class TClasseNetFichier;
class TClasseNetFormatter;
class TClasseNetXi;
class TCompresseurZip;
struct IProgression;

using TypeModesOuverture = std::vector<TypeModeOuvertureFichier>;

// The control of a base, answered by its control file: whether the base is
// shared by several parties (its changes are then journalled as commands),
// and whether the control is on (off while the base reads its files).
struct INetControleBase : IInterface {
  VT_INTERFACE(INetControleBase, "{1CD102C6-5150-4AA3-910F-4811F606704D}")
  virtual bool FichierOuvert() = 0;
  virtual bool ControleActif() = 0;
  virtual void DefinirControleActif(bool valeur) = 0;
  virtual bool ModeClientServeur() = 0;
  virtual void DefinirModeClientServeur(bool valeur) = 0;
};

// A base as the invocation layer sees it.
struct IBaseDeDonnees : IInterface {
  VT_INTERFACE(IBaseDeDonnees, "{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}")
  virtual bool TraitementInterne() = 0;
  // A base that stands for a remote one: never here.
  virtual bool EstBaseDistante() = 0;
};

// What a base asks the user.
struct IInteractionBase : IInterface {
  VT_INTERFACE(IInteractionBase, "{5D3A9E71-0C2B-4F86-A1D4-7E6B2C9F0A35}")
  // The name to save the base under, the dialog starting in the folder, and
  // whether an existing file may be replaced; false when the user cancels.
  virtual bool DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser) = 0;
};

// The base's parameter sets by name; it owns them.
class TDictionnaireParametresBase : public _AssocStringObject {
  VT_CLASSE(TDictionnaireParametresBase, _AssocStringObject)
 public:
  TDictionnaireParametresBase() : _AssocStringObject(nullptr, true, true, false) {}
  // Stores the set under its name.
  void Ajouter(TParametresBase* parametres);
  TParametresBase* Parametres(const std::string& nom) const;
  // Every set in the dictionary's order, each writing or reading itself.
  void EcrireParametres(IFormatter* formateur) const;
  void LireParametres(IFormatter* formateur) const;

 private:
  // Where a name was last found, by a few bits of the name: the evaluations
  // ask for the same few sets thousands of times. Only a hint, checked
  // against the key at that place, so that no change of the dictionary has
  // to reach it. The product's set names each have a slot of their own.
  mutable std::array<uint32_t, 16> places_{};
};

// States of a base, each a bit of a 16-bit set.
enum TypeEtatBase : uint8_t {
  EB_LectureFichiers = 0,        // reading its files: replays notify nobody, nothing is journalled
  EB_SansJournal = 1,            // nothing is journalled either
  EB_Creation = 2,               // a new base: missing files are created, tables skip ApresLecture
  EB_Convertie = 3,              // converted from an older version, not saved yet
  EB_ConstructionNouvelle = 5,   // built by the file manager from creation parameters
  EB_SelectionArticles = 7,      // selected-articles write mode of every file
  EB_LectureFlux = 10,           // read from a stream: the structures are rebuilt after the header
  EB_Enregistrement = 12,        // being saved: missing files are created
  EB_FichiersLus = 13,           // its files have been read
  EB_NouveauNom = 14,            // a save-as has just given it its new name
};
using TypeEtatsBase = TEnsemble<TypeEtatBase, 16>;

// The options of a verification of a base, with the tables that failed.
class TOptionsVerificationBase : public TOptionsVerification {
  VT_CLASSE(TOptionsVerificationBase, TOptionsVerification)
 public:
  TOptionsVerificationBase(TNetBase* base, TypePorteeVerification portee, TypeOptionsVerification options)
      : TOptionsVerification(portee, false, options), Base(base) {}
  TNetBase* const Base;
  std::vector<int32_t> TablesEnErreur;
};

class TNetBase : public TObjetEvent,
                 public IBaseDeDonnees,
                 public ISessionDeTravail,
                 public INetControleBase,
                 public IVerifiable {
  VT_CLASSE(TNetBase, TObjetEvent)
  VT_COMPTAGE_HERITE()

 public:
  // The number under which the application holds the base (0 for its own);
  // the class of its work session (TNetSessionDeTravail when none) and of its
  // control file (TNetControleBase when none).
  explicit TNetBase(int32_t numeroBase = 0, TClasseSession classeSession = nullptr,
                    const TClasseNetFichier* classeControle = nullptr);
  ~TNetBase() override;

  int32_t NumeroBase() const noexcept { return numeroBase_; }
  // Also answers INetFichierParametres through the control file.
  bool ChercherInterface(const TGUID& iid, void** obj) override;

  // ---- Data objects and files ----

  // Registers the object (the base owns it) and adds it to the file whose
  // extension it names (the control file when it names none). A table is
  // also one of the tables, in the fixed order every transaction follows.
  void EnregistrerDonnee(TCustomNetDonnee* donnee);
  // Registers a table stored in the named file (a name or an extension).
  virtual void EnregistrerTable(TNetXi* table, const std::string& nomFichier);
  // A table of the class (the reader of the file's version the caller
  // chose), over the store of the handle variable, registered; without a
  // class, the store alone is kept, destroyed by Vider.
  TNetXi* EnregistrerTable(const TClasseNetXi* classe, void** adresseXi, const std::string& extension,
                           const std::string& nom);
  void EnregistrerStockage(void** adresseXi);
  int32_t NombreDonnees() const noexcept { return int32_t(donnees_.size()); }
  TCustomNetDonnee* Donnee(int32_t index) const { return donnees_.at(size_t(index)).donnee.get(); }
  // Nil when absent.
  TCustomNetDonnee* DonneeParNom(const std::string& nom) const;
  int32_t NombreTables() const noexcept { return int32_t(tables_.size()); }
  TNetXi* Table(int32_t index) const { return tables_.at(size_t(index)); }
  // Changes whenever the list of tables does: what is kept of the tables by
  // index holds while it stays the same.
  uint64_t GenerationTables() const noexcept { return generationTables_; }
  TNetXi* TableParNom(const std::string& nom) const;

  // The file of that extension (case-insensitive), else a new one of the
  // class (the base's file class when none) named after the base; the data
  // object, when given, is registered and added to it.
  TNetFichier* ObtenirFichier(const std::string& extension, const TClasseNetFichier* classe = nullptr,
                              TCustomNetDonnee* donnee = nullptr);
  int32_t NombreFichiers() const noexcept { return int32_t(fichiers_.size()); }
  TNetFichier* FichierNumero(int32_t index) const { return fichiers_.at(size_t(index)).get(); }
  // The control file, always the first of the files.
  TNetFichier* Fichier() const noexcept { return fichiers_.front().get(); }
  // Replaces the control file (the base takes it).
  void DefinirFichier(TNetFichier* fichier);

  // The full name of the control file.
  const std::string& NomFichier() const noexcept { return nomFichier_; }
  // The control file takes the name made full, with the name's own extension
  // when it has one; every other file the name with its own extension.
  virtual void DefinirNom(const std::string& nom);
  static TypeEventId EvenementRenommage();

  // ---- Versions ----

  const TypeVersion& VersionFichier() const noexcept { return versionFichier_; }
  const TypeVersion& VersionReference() const noexcept { return versionReference_; }
  // The version read from a file header; with the flag also the version the
  // structures are built for. A change of its first three numbers rebuilds
  // the data objects made by CreerDonnees, their counters kept.
  virtual void DefinirVersionFichier(const TypeVersion& version, bool reference);
  // The running program's version.
  virtual TypeVersion VersionLogiciel();
  // The text that multi-file table headers hold to name their base.
  std::string IdentifiantBase;

  // ---- Parameter sets, states, session, control ----

  // The base's parameter sets (those of the base it took them from, with CopierProprietes).
  TDictionnaireParametresBase* DictionnaireParametres() const noexcept { return dictionnaire_; }

  bool EstDansEtat(TypeEtatBase etat) const noexcept { return etats_.Contient(etat); }
  // Entering a state set, or leaving one not set, does nothing; state 7
  // switches the selected-articles mode of every file.
  void AjouterEtat(TypeEtatBase etat);
  void RetirerEtat(TypeEtatBase etat);

  // True while the journal is suspended: for every base but the
  // application's own (number 0).
  bool TraitementInterne() override { return numeroBase_ != 0; }
  bool EstBaseDistante() override { return false; }
  virtual bool TransactionEnCours() { return false; }

  // The work session, made on first use.
  TNetSessionDeTravail* SessionDeTravail();
  void DefinirBase(TNetBase*) override {}
  void MarquerEnregistre() override;
  void MarquerModifie() override;
  bool EstModifie() override;

  // Through the control file when it answers the control; otherwise the
  // base keeps the values itself (shared and active by default).
  bool FichierOuvert() override;
  bool ControleActif() override;
  void DefinirControleActif(bool valeur) override;
  bool ModeClientServeur() override;
  void DefinirModeClientServeur(bool valeur) override;

  // The proxies of internal processing while TraitementInterne holds,
  // else the user's.
  TListeProxiesServicesInvocables* ListeProxiesServices();
  TListeProxiesServicesInvocables* ListeProxiesUtilisateur() const noexcept { return proxiesUtilisateur_.get(); }
  TListeProxiesServicesInvocables* ListeProxiesInterne() const noexcept { return proxiesInterne_.get(); }

  // The network notifier (owned), made by CreerNotifiant: none here.
  TNetNotifiantReseau* NotifiantReseau() const noexcept { return notifiant_.get(); }
  void DefinirNotifiantReseau(TNetNotifiantReseau* notifiant);
  virtual TNetNotifiantReseau* CreerNotifiant() { return nullptr; }
  // False when a batch is open already; else opens one on the notifier.
  virtual bool DebutNotification();
  virtual void FinNotification();

  // What the base asks the user (nil: nothing is asked, a save-as is cancelled).
  IPtr<IInteractionBase> Interaction;

  // ---- Reading ----

  // Reads the header of the file through the registry and refuses what the
  // base cannot read, raising EExceptionNet.
  void LireEntete(const std::string& nom, TypeVersion& version);
  // Reads the base from its file; answers the errors that did not stop the
  // reading. A failure leaves the base empty and raises.
  IPtr<IResultat> Lire(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression);
  // Reads every file (from the stream when given); answers their errors.
  virtual IPtr<IResultat> LireFichiers(TStream* flux, IProgression* progression);
  IPtr<IResultat> LireDepuisFlux(TStream* flux, IProgression* progression);
  // Opens every file in the first mode that opens them all.
  void OuvrirFichiers(const TypeModesOuverture& modes, uint32_t drapeaux);
  static constexpr uint32_t OuvrirSaufControle = 1;
  static constexpr uint32_t OuvrirSaufOuverts = 2;
  void FermerFichiers();
  bool ReouvrirFichiers();
  TypeModeOuvertureFichier ModeOuverture() const noexcept { return modeOuverture_; }

  // ---- Creating, saving, copying ----

  // A new base under that name, built from the creation parameters.
  void CreerVide(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression,
                 TObject* parametresCreation);
  void Initialiser(TObject* parametresCreation);
  void Creer(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression);
  // Writes the base (and the per-user parameters when used).
  void Enregistrer(IProgression* progression);
  // Writes every file (into the stream when given); failures raise
  // EExceptionEcritureFichier.
  virtual void Ecrire(TStream* flux, IProgression* progression);
  // Saves the base under the name the user gives; the same name writes it in
  // place. Answers the error of copying its companion files.
  IPtr<IResultat> EnregistrerSous(const TypeModesOuverture& modes, IProgression* progression,
                                  const std::string& dossier, bool inclure, const std::vector<std::string>& extensions);
  // Writes a copy of the base under another name; answers the first error.
  IPtr<IResultat> EnregistrerUneCopieSous(const std::string& cible, const std::vector<std::string>& extensions,
                                          bool supprimerExistants, bool inclure);
  // The files named like the base with another extension, the base's own
  // files never included; with inclure the listed extensions are left out,
  // else only they are kept.
  std::vector<std::string> ListerFichiersAnnexes(const std::string& nom, const std::vector<std::string>& extensions,
                                                 bool inclure) const;
  static std::vector<std::string> ExtensionsNonCopiees();
  // Copies every file of the base and its companion files to the target name.
  IPtr<IResultat> CopierFichiersBase(const std::string& cible, const std::vector<std::string>& extensions, bool inclure);
  // Adds every open file of the base and its companion files to the archive;
  // true when all were added. A failure raises EExceptionNet.
  bool AjouterBaseAuZip(TCompresseurZip& archive, const std::vector<std::string>& extensions, bool inclure);
  // Deletes the base's files and its known companions (its user-parameter
  // file and the obsolete files of an older version); true when all went.
  bool SupprimerFichiers();
  // A save identifier made at each save and copy, emptied when files are read.
  const std::string& IdentifiantEnregistrement() const noexcept { return identifiantEnregistrement_; }
  // The obsolete files of an older version, deleted at the next save.
  const std::vector<std::string>& FichiersObsoletes() const noexcept { return fichiersObsoletes_; }

  // ---- Lifecycle ----

  // A new dictionary of parameter sets, bound to "PARAMBASE", and a new
  // store for every table.
  virtual void InitialiserDonnees();
  // Empties the base: proxies, parameter sets, stores.
  virtual void Vider();
  // Saves the per-user parameters when asked and used, then Vider.
  virtual void Fermer(bool enregistrerParametresUtilisateur, IProgression* progression);
  // A snapshot of every table's store and counters, to undo a whole run of
  // changes: Restaurer puts it back (and keeps it when asked), and
  // OublierSauvegarde drops it. Sauvegarder answers the first table's error
  // code, 0 when every table was kept.
  int32_t Sauvegarder();
  void Restaurer(bool garder);
  void OublierSauvegarde();
  bool SauvegardeFaite() const noexcept { return sauvegardeFaite_; }
  // Hands another base this one's settings: parameter sets, version, counters.
  virtual void CopierProprietes(TNetBase* autre);

  // ---- Verification ----

  IPtr<IResultat> Verifier(const TypeOptionsVerification& options, TypePorteeVerification portee);
  void ApresEchec(TOptionsVerification*, TResultat*) override { DesactiverVerification(); }
  TypeOptionsVerification GetOptions(TypePorteeVerification portee) override { return Verification().GetOptions(portee); }
  void SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    Verification().SetOptions(portee, options);
  }
  bool GetActive() override { return Verification().GetActive(); }
  void SetActive(bool valeur) override { Verification().SetActive(valeur); }
  void AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    Verification().AjouterOptions(portee, options);
  }
  void RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) override {
    Verification().RetirerOptions(portee, options);
  }
  TResultat* Verifier(TOptionsVerification* options) override;
  virtual void DesactiverVerification() { SetActive(false); }

 protected:
  // ---- Hooks of the layers above ----
  virtual IPtr<IResultat> AvantLireFichiers() { return nullptr; }
  virtual void AvantSauvegarde() {}
  virtual void ApresSauvegarde() {}
  virtual void AvantRestauration() {}
  virtual void ApresRestauration() {}
  virtual void AvantOubliSauvegarde() {}
  virtual void ApresOubliSauvegarde() {}
  virtual IPtr<IResultat> ApresLireFichiers() { return nullptr; }
  virtual void ApresEnregistrerSous(const std::string& ancienNom, IProgression* progression) {}
  // Registers the data objects of the version of the file.
  virtual void CreerDonnees() {}
  virtual void ApresCreerDonnees() {}
  // 1: refused (with the error), 0: not decided.
  virtual int32_t VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                         const TypeVersion& version);
  virtual TypeModesOuverture ModesOuverture() { return {GOF_LectureEcriture}; }
  virtual void SignalerEchecOuverture(TypeModeOuvertureFichier mode, TypeModeOuvertureFichier suivant,
                                      const std::vector<TNetFichier*>& echecs) {}
  virtual void SignalerFichiersManquants(const std::vector<TNetFichier*>& manquants) {}
  virtual void SignalerAnciensFichiers(const std::vector<std::string>& fichiers) {}
  virtual void SupprimerAnciensFichiers(const std::vector<std::string>& fichiers);
  virtual bool AvecParametresUtilisateur() { return false; }
  virtual void ControlePostLecture() {}
  virtual void ApresLectureVersion() {}
  virtual std::string MessageConversion();
  // The name to save under; false when the user cancels.
  virtual bool DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser);
  virtual void MemoriserBase() {}
  virtual void AppliquerParametresCreation(TObject* parametresCreation) {}
  virtual void TraiterAvantVerifier(TOptionsVerificationBase* options, IPtr<IResultat>& erreur) {}
  virtual void TraiterApresVerifier(TOptionsVerificationBase* options, IPtr<IResultat>& erreur) {}
  virtual bool ApresInitialisation() { return true; }
  virtual bool ApresOuverture() { return true; }
  virtual void AnnoncerAbandon(int32_t raison, const TypeVersion& version) {}
  virtual void ApresEchecLecture() {}
  virtual void ApresLectureTables() {}
  virtual void DebutMiseAJourTables() {}
  virtual void FinMiseAJourTables() {}
  // The per-user parameters: the file's name (empty: none), reading, defaults, writing.
  virtual std::string NomFichierParametresUtilisateur() { return {}; }
  virtual void ParametresUtilisateurParDefaut() {}
  virtual int32_t LireParametresUtilisateur(IFormatter* formateur) { return 0; }
  virtual int32_t EcrireParametresUtilisateur(IFormatter* formateur) { return 0; }

  void ChargerParametresUtilisateur(IProgression* progression);
  void EnregistrerParametresUtilisateur(IProgression* progression);
  // The data objects are freed before the rest of the base.
  void LibererDonnees() noexcept;

 private:
  struct EntreeDonnee {
    TPossede<TCustomNetDonnee> donnee;
    bool parCreation;  // made by CreerDonnees: rebuilt with the version
  };

  void Inscrire(TCustomNetDonnee* donnee);
  void ReconstruireDonnees(bool vider);
  void PreparerProgression(IProgression* progression, const std::string& titre);
  void NouvelIdentifiantEnregistrement();
  std::string NomAvecExtension(const std::string& nom, const std::string& extension) const;
  TCustomVerifiable& Verification();

  int32_t numeroBase_;
  TClasseSession classeSession_;
  TPossede<TNetSessionDeTravail> session_;
  std::vector<TPossede<TNetFichier>> fichiers_;
  TPossede<TNetNotifiantReseau> notifiant_;
  TypeEtatsBase etats_;
  std::string identifiantEnregistrement_;
  TPossede<TDictionnaireParametresBase> dictionnairePropre_;
  TDictionnaireParametresBase* dictionnaire_;
  std::vector<void**> stockagesADetruire_;
  TypeModeOuvertureFichier modeOuverture_ = GOF_Aucun;
  std::vector<std::string> fichiersObsoletes_;
  bool avecObsoletes_ = false;
  TPossede<TListeProxiesServicesInvocables> proxiesUtilisateur_;
  TPossede<TListeProxiesServicesInvocables> proxiesInterne_;
  TypeVersion versionFichier_;
  TypeVersion versionReference_;
  std::string nomFichier_;
  std::vector<EntreeDonnee> donnees_;
  std::vector<TNetXi*> tables_;
  // The same tables by name, for TableParNom, which the services and the
  // stores' hooks ask at every call: open addressing on a few characters of
  // the name, at most half full; the first table registered under a name
  // wins, as in tables_. A table's name never changes.
  std::vector<TNetXi*> tablesParNom_;
  uint64_t generationTables_ = 0;
  void IndexerTables();
  void IndexerTable(TNetXi* table);
  TPossede<TCustomVerifiable> verification_;
  TAssociationStringObject compteursSauvegarde_{true};
  bool sauvegardeFaite_ = false;
  bool notificationOuverte_ = false;
  bool enCreation_ = false;
  bool controleActif_ = true;
  bool modeClientServeur_ = true;
};

}  // namespace vt
