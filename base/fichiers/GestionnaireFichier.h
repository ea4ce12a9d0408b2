#pragma once
// The file manager: the file operations a user asks for on the application's
// base (open, save, save as, copy, close after the question about unsaved
// changes). It decides the backup copies made around a save, the files that
// go with a base file and the names it gives them, and the messages shown on
// failure. The reading and writing are the base's.
//
// One manager is made per operation. Every failure is shown in a message box
// and becomes a false result; no exception leaves the class operations. The
// screens are reached through hooks: the message box, the wait screens, and
// the ports below (the main window's file state, the save dialog, the
// automatic exchanges, the single-user grid dialog).
//
// Before an in-place save the current files are copied to the backup name
// (Base.vlt to Base_ancien.vlt); when that copy fails the save is stopped
// with a message, so that the user never loses the previous file to a save
// that then fails.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/Resultat.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"

namespace vt {

class TNetBase;
class TSupParametrageCreationBase;

VT_TEXTE(GestionnaireFichier_SupFichiImpossibleDOuvrirLaBase, "Impossible d'ouvrir la base")
VT_TEXTE(GestionnaireFichier_SupFichiFichierAncienUtilise, "Le fichier de sauvegarde (_ancien) est utilisé par un autre programme.")
VT_TEXTE(GestionnaireFichier_SupFichiFichierOriginalUtilise, "Le fichier original est utilisé par un autre programme.")
VT_TEXTE(GestionnaireFichier_SupFichiSauvegardeDernieresModifs, "Voulez-vous enregistrer les dernières modifications ?")
VT_TEXTE(GestionnaireFichier_SupFichiFichierExisteDeja, "Ce fichier existe déjà. Voulez-vous le remplacer ?")
VT_TEXTE(GestionnaireFichier_SupFichiImpossibleDeCopier, "Impossible de copier la base (")
VT_TEXTE(GestionnaireFichier_SupFichiChoisirAutreNomOuEnregistrerSous, "Choisissez un autre nom ou utilisez \"Enregistrer sous\".")
VT_TEXTE(GestionnaireFichier_SupFichiCopieImpossible, "Copie impossible : le fichier choisi est la base ouverte.")
VT_TEXTE(GestionnaireFichier_SupConstCreerUneCopieDeLaBase, "Créer une copie de la base")
VT_TEXTE(GestionnaireFichier_EcnMenusCopieDeLaBase, "Copie de la base en cours...")
VT_TEXTE(GestionnaireFichier_SupFichierEnregistrementEnCours, "Enregistrement en cours...")
VT_TEXTE(GestionnaireFichier_SupFichiLectureEnCours, "Lecture de la base en cours...")
VT_TEXTE(GestionnaireFichier_SupFichiFermetureEnCours, "Fermeture de la base en cours...")
VT_TEXTE(GestionnaireFichier_EcritureEnErreur, "Ecriture du fichier en erreur")
VT_TEXTE(GestionnaireFichier_CopieImpossible, "Impossible de copier la base de données")
VT_TEXTE(GestionnaireFichier_LectureImpossible, "Lecture de la base impossible")
VT_TEXTE(GestionnaireFichier_SupFichiEnregistrerNouveauSous, "Enregistrer la nouvelle base sous")
VT_TEXTE(GestionnaireFichier_CreationImpossible, "Création base impossible")
VT_TEXTE(GestionnaireFichier_SauvegardeImpossible_S,
         "La copie de sauvegarde %s n'a pas pu être faite : la base n'a pas été enregistrée.")

// Button and answers of the three-way question (beside BD_Oui and BD_Non).
inline constexpr uint32_t GF_BoutonOui = 1, GF_BoutonNon = 2, GF_BoutonAnnuler = 4;
inline constexpr int32_t GF_ReponseNon = 7, GF_ReponseAnnuler = 2;

// The base as the file manager drives it. Failures are raised as the base
// raises them (EExceptionNet and descendants; EExceptionAbandonUtilisateur
// for a cancelled dialog, EExceptionAbandonLecture for a refused read).
struct IBaseGeree {
  virtual ~IBaseGeree() = default;
  virtual std::string NomFichier() = 0;
  virtual void LireEntete(const std::string& nom, TypeVersion& version) = 0;
  virtual void Lire(const std::string& nom) = 0;
  virtual void Enregistrer() = 0;
  // Asks the new name in the base's own save dialog, starting in the folder.
  virtual void EnregistrerSous(const std::string& dossier) = 0;
  virtual IPtr<IResultat> EnregistrerUneCopieSous(const std::string& cible, bool ecraser) = 0;
  // The base's files and companion files (less the excluded extensions) to the target name.
  virtual IPtr<IResultat> CopierFichiersBase(const std::string& cible) = 0;
  virtual void Fermer(bool enregistrerParametresUtilisateur) = 0;
  virtual void Vider() = 0;
  // The conversion into another grid (state 5) while the base is read.
  virtual void DefinirConversion(bool enConversion) = 0;
  // A new empty base file, the creation parameters applied.
  virtual void CreerVide(const std::string& nom, TSupParametrageCreationBase& parametres) = 0;
  // Read from a file older than 7.0.7 / being converted into another grid.
  virtual bool Convertie() = 0;
  virtual bool EnConversion() = 0;
  virtual TypeVersion VersionFichier() = 0;
  virtual TypeVersion VersionLogiciel() = 0;
  virtual bool SessionModifiee() = 0;
  // The base's own checks, switched off while it closes.
  virtual void ArreterVerifications() {}
  virtual void MarquerEnregistre() = 0;
};
// The file manager's view of a kernel base.
std::unique_ptr<IBaseGeree> BaseGereeDe(TNetBase* base);

// What the file manager asks of the screens and of the application.
struct TPortsGestionnaireFichier {
  // The application's base 0 (made when missing) and its release.
  std::function<IBaseGeree*()> BaseApplication;
  std::function<void()> LibererBaseApplication;
  // The main window's file state.
  std::function<bool()> BaseChargee;
  std::function<void(bool charge, const std::string& nom, const std::string& dossier)> DefinirFichierPrincipal;
  std::function<bool()> Consultation;
  // The save dialog: title, proposed name and folder; the chosen full name,
  // or false when cancelled.
  std::function<bool(const std::string& titre, const std::string& nom, const std::string& dossier,
                     std::string& choisi)>
      DialogueEnregistrement;
  // The main menu's save command (the answer Yes of the close question).
  std::function<void()> CommandeEnregistrer;
  // The automatic exchanges whose moment is at closing (0) or after saving (1).
  std::function<void(int32_t moment)> EchangesAutomatiques;
  // The letter being edited is kept before a save.
  std::function<void()> ValiderLettreEnCours;
  // The per-user parameters are marked unmodified after a save.
  std::function<void()> ParametresUtilisateurEnregistres;
  // The main menus after a change of file.
  std::function<void()> RafraichirMenus;
  // The working days of the open base (its time parameters), as a set of days.
  std::function<uint8_t()> JoursOuvresCourants;
  // The single-user grid dialog filled from the creation parameters, which
  // it updates; true when closed with OK.
  std::function<bool(TSupParametrageCreationBase& parametres)> ParametrerCreation;
  // The base to convert (open dialog); false when cancelled.
  std::function<bool(std::string& nom)> ChoisirBaseAConvertir;
  // The grid the parameters block reader converts the file into (places per
  // day, hours per day, working days); nothing when all are 0.
  std::function<void(uint32_t placesParJour, uint32_t heuresParJour, uint8_t joursOuvres)> DefinirCibleConversion;
};
void InstallerPortsGestionnaireFichier(TPortsGestionnaireFichier ports);
const TPortsGestionnaireFichier& PortsGestionnaireFichier();

// Deletes the files that older versions kept beside a base file, by the
// version of the file the base read (a rule of the timetable domain).
using TSuppressionFichiersAnciennesVersions =
    std::function<void(const std::string& fichierBase, const TypeVersion& versionLue)>;
void InstallerSuppressionFichiersAnciennesVersions(TSuppressionFichiersAnciennesVersions suppression);

class TGestionnaireFichier {
 public:
  // Reads the header when the name is not empty (a failure is shown once and
  // makes Ouvrir do nothing).
  TGestionnaireFichier(std::string nomFichier, IBaseGeree* base);
  virtual ~TGestionnaireFichier() = default;

  // The backup name: C:/B/Base.vlt gives C:/B/Base_ancien.vlt; a blank name stays.
  static std::string NomFichierAncien(const std::string& nom);
  // The older-version name: Base_V_6_0_2.vlt for a file of version 6.0.2.
  static std::string NomFichierVersion(const std::string& nom, const TypeVersion& version);

  bool Ouvrir();
  bool Enregistrer();
  bool EnregistrerSous(const std::string& dossier);
  bool Copier(const std::string& cible, bool confirmer, const std::string& texte);
  bool Fermer(bool avecAttente);
  // Raises EExceptionNet when the backup or the original of the file is held
  // by another program.
  void VerifierFichiersLiesLibres();
  const TypeVersion& Version() const noexcept { return version_; }
  bool EnteteIllisible() const noexcept { return enteteIllisible_; }

  // The class operations of the menu commands (on base 0).
  static bool OuvrirBase(const std::string& nom);
  static bool FermerBase(bool avecAttente);
  static bool EnregistrerBase();
  static bool CreerCopieBase();
  static bool ConfirmerSauvegardeDernieresModifs();
  static bool FermerBaseApresConfirmation(bool echangesDeFermeture);
  // The menu command for a new base.
  static bool NouvelleBase();
  // The menu command that converts a base into another grid.
  static bool ConvertirBase();
  bool Convertir(TSupParametrageCreationBase& parametres);
  bool Creer(const std::string& nom, TSupParametrageCreationBase& parametres);

 protected:
  virtual void AvantOuverture();
  virtual void ApresLecture();
  virtual void AvantEnregistrerSous();
  virtual void ApresEnregistrerSous();
  // False stops the save (its message shown).
  virtual bool AvantEnregistrer();
  virtual void ApresEnregistrer();
  virtual void MettreAJourFichierPrincipal();
  void LireEnteteFichier();
  void ReprendreEnteteBase();
  TypeVersion VersionDuFichier();
  void SupprimerFichiersAnciennesVersions();

  std::string nomFichier_;
  TypeVersion version_{};
  bool enteteIllisible_ = false;
  IBaseGeree* base_;
};

// The single-user edition: a file of an older program version is saved under
// a new name before it is used (its numbers compared one by one).
class TGestionnaireFichierMonoposte : public TGestionnaireFichier {
 public:
  using TGestionnaireFichier::TGestionnaireFichier;

 protected:
  void ApresLecture() override;
  bool AvantEnregistrer() override;
  void ApresEnregistrer() override;
  void MettreAJourFichierPrincipal() override;
};

}  // namespace vt
