#pragma once
// The base of this product: which data objects a timetable holds, where they
// are stored, which services work on it, and how it reacts while it is
// opened, read, saved and saved as. Four classes stack on the single-file
// transactional base, each adding one concern:
//
//   TSupNetBase                  product content and checks
//   TSupNetBaseUtilisateur       the per-user parameters
//   TSupNetBaseClientGraphique   transaction extras, working stores, screens
//   TSupNetBaseMonoposte         the single-user edition: open modes, locks
//
// The tables, services and parameter sets come from later layers: each
// registers its class or factory under its name (RegistresProduit.h) and
// joins the base when it lands. Meanwhile, in a single-file base, the data
// block of a table not registered yet is kept as it was read and written
// back unchanged (an empty table's 8-byte header when the file had none), so
// that saving never loses what a later program stored. What the base asks of the
// screens and of the domain layers goes through the steps and providers
// below, which those layers fill.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/transactions/NetBaseTrans.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupNetBasesVersionNonRelue,
         "Cette version (%s) ne relit pas les bases de la version %s : ouvrez-la d'abord avec la version %s.")
VT_TEXTE(SupPreferenceFichiersmanquants, "%s fichier(s) de la base sont introuvables. Voulez-vous poursuivre ?")
VT_TEXTE(SupPreferenceBaseVTIncomplete, "Base incomplète")
VT_TEXTE(SupFichiEnregistrerSous, "Enregistrer sous")
VT_TEXTE(SupFichiFichierExisteDeja, "Ce fichier existe déjà. Voulez-vous le remplacer ?")
VT_TEXTE(SupNetBasesCopieDesDocumentsJoints, "Copie des documents joints")
VT_TEXTE(SupFichiReparationBaseNecessaire, "La base a dû être réparée.")
VT_TEXTE(EcrMenusExtraireCoursRepares, "Voulez-vous extraire les cours réparés ?")
VT_TEXTE(SupNetBase_RS_BaseUtilisee_S, "la base %s est en cours d'utilisation.")
VT_TEXTE(SupNetBase_RS_FichiersUtilises_DDS, "%d/%d fichiers de la base %s sont en cours d'utilisation.")
VT_TEXTE(SupNetBase_RS_BaseLectureSeule_S, "la base %s est en lecture seule.")
VT_TEXTE(SupNetBase_RS_FichiersLectureSeule_DDS, "%d/%d fichiers de la base %s sont en lecture seule.")
VT_TEXTE(SupNetBase_RS_DroitsEcriture_S, "Vous ne possédez pas les droits permettant d'écrire le fichier %s")
VT_TEXTE(SupNetBase_RS_VersionUlterieure, "Cette base est illisible car enregistrée avec une version ultérieure !")
VT_TEXTE(SupNetBase_RS_ErreurBaseDeDonnees, "Erreur Base de données")

class TSupNetBase;
class TListeProxiesServicesInvocables;
class TOldXi;

// ---- What the layers above do at the steps of a base -------------------------------

enum class TypeEtapeBase : uint8_t {
  ApresLireFichiers,              // external files purged (data tables)
  ApresLireFichiersClient,        // list columns, occupation rates, planning selection (screens)
  ApresInitialiserDonnees,        // after the parameter sets: planning store, sites, time set, preferences
  ApresInitialiserDonneesClient,  // the working visibility stores
  Vider,                          // placement caches, planning store, site usage
  AvantViderClient,               // per-user changes, calendar strip, visibility stores, occupation
  ApresViderClient,               // course record, creation parameters, screen state
  AvantViderMonoposte,            // with the files read: menus refreshed, calendar strip hidden
  ApresInitialisationMonoposte,   // selection filters reset, menus refreshed
  ApresOuvertureMonoposte,        // backup timer, calendar strip
  ApresEchecLecture,              // the main window's file marked not loaded
};
using TActionBase = std::function<void(TSupNetBase& base)>;
// Actions run in the order they subscribed.
void AbonnerEtapeBase(TypeEtapeBase etape, TActionBase action);
void ExecuterEtapeBase(TypeEtapeBase etape, TSupNetBase& base);

// What the base asks of one layer each; anything not provided does nothing.
struct TypeFournisseursBase {
  // The set of families whose hours are cumulated, rebuilt once a base is
  // read, before the processing after reading.
  std::function<void()> InitialiserFamillesCumulees;
  // The processing after reading (families, repair, compaction): whether it
  // changed the base, and the courses it repaired.
  std::function<void(TSupNetBase&, bool& modifiee, std::vector<uint32_t>& coursRepares)> TraiterApresLecture;
  // Marks and shows the repaired courses.
  std::function<void(TSupNetBase&, const std::vector<uint32_t>& cours)> ExtraireCoursRepares;
  // A version as the application writes it (two numbers); EnTexte when none.
  std::function<std::string(const TypeVersion& version, bool avecNom)> TexteVersion;
  // The application's message window; an information box when none.
  std::function<void(const std::string& titre, const std::string& texte)> AfficherMessage;
  // The save dialog: title, proposed file name, initial folder; the chosen
  // folder and file name, or false when cancelled. Without it, the base's
  // own question is asked.
  std::function<bool(const std::string& titre, const std::string& nom, const std::string& dossier,
                     std::string& dossierChoisi, std::string& nomChoisi)>
      DialogueEnregistrement;
  // The two list-sorting stores whose changes follow the base's transactions.
  std::function<std::array<void*, 2>()> MagasinsTriListes;
  // The per-user parameters stream.
  std::function<void(TSupNetBase&)> ParametresUtilisateurParDefaut;
  std::function<int32_t(TSupNetBase&, IFormatter*)> LireParametresUtilisateur;
  std::function<int32_t(TSupNetBase&, IFormatter*)> EcrireParametresUtilisateur;
};
void InstallerFournisseursBase(TypeFournisseursBase fournisseurs);
const TypeFournisseursBase& FournisseursBase();

// The box buttons of the questions asked here (BD_Oui, BD_Non,
// BD_DefautRefus) come with the box, foundation/services/BoiteDeDialogue.h.

// ---- The classes --------------------------------------------------------------------

class TSupNetBase : public TNetBaseMonoFichier {
  VT_CLASSE(TSupNetBase, TNetBaseMonoFichier)
 public:
  // The services of internal processing are created on the base.
  TSupNetBase(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle);
  ~TSupNetBase() override;

  // One service of each registered class on the list (the proxy management
  // first, when asked).
  void CreerServices(TListeProxiesServicesInvocables* proxies, bool avecGestion);

  // Before version 7.0.0 a table keeps the file of its own extension; from
  // then on every table lives in the control file.
  void EnregistrerTable(TNetXi* table, const std::string& nomFichier) override;
  // Into the control file whatever the version.
  void EnregistrerTableDansControle(TNetXi* table);

  // The parameter sets, in their order, into the dictionary, with their defaults.
  void InitialiserDonnees() override;
  void Vider() override;
  // The defaults of every set, as a new base gets them and before any read.
  void InitialiserParametresProduit();

  // Raises EExceptionVerrouillageFichier with what keeps the files from
  // opening (shown first when asked); without a failed file, without a result.
  void SignalerFichiersVerrouilles(const std::vector<TNetFichier*>& echecs, bool afficher);
  // The errors of a read or a write are reported (when the library option
  // asks for it) before they go on to the caller.
  IPtr<IResultat> LireFichiers(TStream* flux, IProgression* progression) override;
  void Ecrire(TStream* flux, IProgression* progression) override;
  // Shows a read or write report while the option "netbase.affichageTrace" is on.
  static void AfficherCompteRendu(IResultat* resultat);
  // Offers to extract the courses the processing after reading repaired.
  void ProposerExtractionCoursRepares(const std::vector<uint32_t>& cours);

  // The data blocks kept for the tables not registered, by name; they
  // outlive the rebuilds of the data objects and are dropped when new
  // structures are made.
  std::map<std::string, std::string, std::less<>> BlocsConserves;

 protected:
  IPtr<IResultat> ApresLireFichiers() override;
  // Creation parameters that answer IParametrageCreationBase apply themselves.
  void AppliquerParametresCreation(TObject* parametresCreation) override;
  // Copies the attached-documents folder of the old name to the new one.
  void ApresEnregistrerSous(const std::string& ancienNom, IProgression* progression) override;
  void CreerDonnees() override;
  int32_t VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                 const TypeVersion& version) override;
  void SignalerFichiersManquants(const std::vector<TNetFichier*>& manquants) override;
  bool DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser) override;
  bool ApresInitialisation() override;
  bool ApresOuverture() override;
  void AnnoncerAbandon(int32_t raison, const TypeVersion& version) override;
  void ApresEchecLecture() override;
};

class TSupNetBaseUtilisateur : public TSupNetBase {
  VT_CLASSE(TSupNetBaseUtilisateur, TSupNetBase)
 public:
  TSupNetBaseUtilisateur(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle);
  ~TSupNetBaseUtilisateur() override;

 protected:
  // The base file's name with the logged-in user's login as extension, in a
  // form that stays a plain file name of the base's folder; none while
  // nobody is logged in.
  std::string NomFichierParametresUtilisateur() override;
  void ParametresUtilisateurParDefaut() override;
  int32_t LireParametresUtilisateur(IFormatter* formateur) override;
  int32_t EcrireParametresUtilisateur(IFormatter* formateur) override;
};

class TSupNetBaseClientGraphique : public TSupNetBaseUtilisateur {
  VT_CLASSE(TSupNetBaseClientGraphique, TSupNetBaseUtilisateur)
 public:
  // Verifications of this base never correct by themselves.
  TSupNetBaseClientGraphique(int32_t numeroBase, TClasseSession classeSession,
                             const TClasseNetFichier* classeControle);
  ~TSupNetBaseClientGraphique() override;

  void InitialiserDonnees() override;
  void Vider() override;
  // The list-sorting stores follow the transaction.
  TNetTransaction* DebuterTransaction(bool sansJournal = false) override;

 protected:
  IPtr<IResultat> ApresLireFichiers() override;
};

class TSupNetBaseMonoposte : public TSupNetBaseClientGraphique {
  VT_CLASSE(TSupNetBaseMonoposte, TSupNetBaseClientGraphique)
 public:
  // The user's services are created too: each list has its own.
  TSupNetBaseMonoposte(int32_t numeroBase, TClasseSession classeSession, const TClasseNetFichier* classeControle);
  ~TSupNetBaseMonoposte() override;

  void Vider() override;

 protected:
  bool ApresInitialisation() override;
  bool ApresOuverture() override;
  // Read-write only while creating; otherwise read-only after.
  TypeModesOuverture ModesOuverture() override;
  // Every failure raises EExceptionVerrouillageFichier.
  void SignalerEchecOuverture(TypeModeOuvertureFichier mode, TypeModeOuvertureFichier suivant,
                              const std::vector<TNetFichier*>& echecs) override;
  bool AvecParametresUtilisateur() override { return true; }
};

// Rolls the two list-sorting stores back and forth with the transaction.
class TSupInfosTransactionSupplementaireClient : public TInfosTransactionSupplementaire {
  VT_CLASSE(TSupInfosTransactionSupplementaireClient, TInfosTransactionSupplementaire)
 public:
  // Begins a transaction on each store given (nil: none).
  explicit TSupInfosTransactionSupplementaireClient(const std::array<void*, 2>& magasins);
  void Valider(TNetBaseTrans* base) override;
  void Annuler(TNetBaseTrans* base) override;

 private:
  std::array<TOldXi*, 2> transactions_{};
};

// The application's base (the current one), nil when it is not the product's.
TSupNetBase* SupBaseCourante();

// The folder of a base file's attached documents: the file's folder joined
// with its name without extension.
std::string DossierDocumentsJoints(const std::string& nomBase);
// A login as it may end a file name: letters, digits, "-" and "_" kept, any
// other byte written "%XX", so that it holds no separator, no "..", no
// control character.
std::string LoginPourNomFichier(const std::string& login);
// The message of files that would not open: r of the failed files are
// read-only, t files make the base, f failed; premierExiste tells whether the
// first failed file exists.
std::string MessageFichiersVerrouilles(int32_t r, int32_t t, int32_t f, bool premierExiste,
                                       const std::string& nomBase, const std::string& nomPremier);

}  // namespace vt
