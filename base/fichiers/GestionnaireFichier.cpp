/*
 * Runs the file commands from the first question to the result shown. A menu operation fetches the
 * base through the ports, builds a short-lived manager on it and calls an instance method, which
 * places the virtual before and after steps around the base's own reading or writing. Errors come
 * back from the base as results or exceptions and end as a message and a false. The installed
 * ports are shared state: a command run before them finds no base. Closing releases the base, so
 * an operation that goes on afterwards fetches it again.
 */
#include "base/fichiers/GestionnaireFichier.h"

#include <cctype>
#include <filesystem>

#include "base/creation/ParametrageCreation.h"
#include "base/fichiers/RestesDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/formats/FichierReseau.h"
#include "foundation/text/NomsFichiers.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "foundation/text/Minuscules.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// Both lines give an accessor to one shared instance, returned by reference: the install functions
// assign to it and the rest of the code reads it. An entry may be unset, and calling an empty
// std::function throws, so it is tested before the call.
VT_INSTANCE_STATIQUE(PortsGestionFichiers, TPortsGestionnaireFichier)

VT_INSTANCE_STATIQUE(Suppression, TSuppressionFichiersAnciennesVersions)

void MessageFichier(const std::string& texte, const std::string& titre = {}) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}
// A base that does not open: which file, and why.
std::string RefusOuverture(const std::string& nom, const std::string& raison) {
  return GestionnaireFichier_SupFichiImpossibleDOuvrirLaBase.Texte() + " " + nom + " ! " + raison;
}
// The question of an overwrite: No is its default.
bool QuestionRemplacer(const std::string& texte) {
  return AfficherBoiteDeDialogue(true, texte, std::string(), false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                                 GB_Confirmation) == BD_ReponseOui;
}

// The name of a file with another stem suffix: the folder, the stem, the
// suffix, the extension; a name without folder becomes a full path.
std::string AvecSuffixe(const std::string& nom, const std::string& suffixe) {
  // Works on a copy, because the suffix function changes the name it is given. The current folder
  // serves for a name without one: Base.vlt with _ancien in /b gives /b/Base_ancien.vlt.
  std::string n = nom;
  AjouterSuffixeNomFichier(suffixe, n, fs::current_path().string());
  return n;
}

std::string Dossier(const std::string& nom) { return fs::path(nom).parent_path().string(); }

// Whether the file can be opened for reading and writing now.
bool FichierLibre(const std::string& nom) {
  // The test is a real opening for reading and writing, given up at once. A failure of whatever
  // kind counts as not free, so callers check first that the file exists: a missing one would look
  // held.
  try {
    TFichierReseau* f = TFichierReseau::CreerSurFichier(nom, GOF_LectureEcriture, &TBinaryFormatter::ReferenceClasse(),
                                                        false, false, false);
    Detruire(f);
    return true;
  } catch (Exception&) {
    return false;
  }
}

IBaseGeree* BaseZero() { return PortsGestionFichiers().BaseApplication ? PortsGestionFichiers().BaseApplication() : nullptr; }

// ---- The kernel base ------------------------------------------------------------------------------

class TBaseGereeNet : public IBaseGeree {
 public:
  // The base is borrowed, not owned: it must outlive this adapter, which never deletes it.
  explicit TBaseGereeNet(TNetBase* base) : base_(base) {}
  std::string NomFichier() override { return base_->NomFichier(); }
  void LireEntete(const std::string& nom, TypeVersion& version) override { base_->LireEntete(nom, version); }
  void Lire(const std::string& nom) override {
    // The base reports a failed read as a result. It is raised here as an exception so that Ouvrir
    // has a single failure path, and a null result counts as success.
    IPtr<IResultat> r = base_->Lire(nom, TypeModesOuverture{}, nullptr);
    if (r && r->EstErreur()) throw EExceptionNet(r);
  }
  void Enregistrer() override { base_->Enregistrer(nullptr); }
  void EnregistrerSous(const std::string& dossier) override {
    // A failure or a refusal reported as a result becomes an exception, which
    // TGestionnaireFichier::EnregistrerSous catches. Without this it would go on to register the
    // new file as the main one.
    IPtr<IResultat> r =
        base_->EnregistrerSous(TypeModesOuverture{}, nullptr, dossier, true, TNetBase::ExtensionsNonCopiees());
    if (r && r->EstErreur()) throw EExceptionNet(r);
  }
  IPtr<IResultat> EnregistrerUneCopieSous(const std::string& cible, bool ecraser) override {
    // Unlike reading and saving, the two copy operations hand their result back as it is, so the
    // caller must test it for an error.
    return base_->EnregistrerUneCopieSous(cible, TNetBase::ExtensionsNonCopiees(), ecraser, true);
  }
  IPtr<IResultat> CopierFichiersBase(const std::string& cible) override {
    return base_->CopierFichiersBase(cible, TNetBase::ExtensionsNonCopiees(), true);
  }
  void Fermer(bool enregistrer) override { base_->Fermer(enregistrer, nullptr); }
  void ArreterVerifications() override { base_->DesactiverVerification(); }
  void Vider() override { base_->Vider(); }
  void DefinirConversion(bool enConversion) override {
    // The conversion state is a flag on the base itself and outlasts the manager. Each switch on
    // therefore needs its switch off, which Convertir does on the normal and on the exception
    // path.
    if (enConversion) base_->AjouterEtat(EB_ConstructionNouvelle);
    else base_->RetirerEtat(EB_ConstructionNouvelle);
  }
  void CreerVide(const std::string& nom, TSupParametrageCreationBase& parametres) override {
    base_->CreerVide(nom, TypeModesOuverture{}, nullptr, &parametres);
  }
  bool Convertie() override { return base_->EstDansEtat(EB_Convertie); }
  bool EnConversion() override { return base_->EstDansEtat(EB_ConstructionNouvelle); }
  TypeVersion VersionFichier() override { return base_->VersionFichier(); }
  TypeVersion VersionLogiciel() override { return base_->VersionLogiciel(); }
  bool SessionModifiee() override { return base_->EstModifie(); }
  void MarquerEnregistre() override { base_->MarquerEnregistre(); }

 private:
  TNetBase* base_;
};

}  // namespace

std::unique_ptr<IBaseGeree> BaseGereeDe(TNetBase* base) { return std::make_unique<TBaseGereeNet>(base); }

// Replaces the whole set: a port left empty in the new set is empty from then on, even when an
// earlier call had filled it.
void InstallerPortsGestionnaireFichier(TPortsGestionnaireFichier ports) { PortsGestionFichiers() = std::move(ports); }

void InstallerSuppressionFichiersAnciennesVersions(TSuppressionFichiersAnciennesVersions suppression) {
  Suppression() = std::move(suppression);
}

// ---- Names ---------------------------------------------------------------------------------------

std::string TGestionnaireFichier::NomFichierAncien(const std::string& nom) {
  // Empty names and names of spaces and tabs alone come back unchanged, since there is no stem to
  // put the suffix on.
  if (nom.find_first_not_of(" \t") == std::string::npos) return nom;
  return AvecSuffixe(nom, "_ancien");
}

std::string TGestionnaireFichier::NomFichierVersion(const std::string& nom, const TypeVersion& version) {
  if (nom.find_first_not_of(" \t") == std::string::npos) return nom;
  std::string n = nom;
  NomFichierVersionne(version, n, fs::current_path().string());
  return n;
}

// ---- Instance ------------------------------------------------------------------------------------

TGestionnaireFichier::TGestionnaireFichier(std::string nomFichier, IBaseGeree* base)
    : nomFichier_(std::move(nomFichier)), base_(base) {
  // A manager made without a name works on the base already open. It reads no header, so version_
  // stays at zero and the header does not count as unreadable.
  if (nomFichier_.empty()) return;
  // The open moves into the base's folder before reading it: a name
  // relative to where the program was started would no longer lead there.
  std::error_code erreur;
  const fs::path absolu = fs::absolute(nomFichier_, erreur);
  // When no absolute path can be formed the name is kept as given. Otherwise dots are also
  // resolved in the text: /b/x/../Base.vlt becomes /b/Base.vlt.
  if (!erreur) nomFichier_ = absolu.lexically_normal().string();
  LireEnteteFichier();
}

void TGestionnaireFichier::LireEnteteFichier() {
  // Set before the attempt, so that an exception from the read leaves it true; only a read that
  // completes clears it. Ouvrir and OuvrirBase both rely on it to stop early.
  enteteIllisible_ = true;
  try {
    base_->LireEntete(nomFichier_, version_);
    enteteIllisible_ = false;
  } catch (Exception& e) {
    MessageFichier(RefusOuverture(nomFichier_, e.Message()));
  }
}

// Brings the manager back in line with the base once a save or a creation has given it another
// file. An unreadable header is passed over in silence here, because the operation itself has
// already succeeded.
void TGestionnaireFichier::ReprendreEnteteBase() {
  nomFichier_ = base_->NomFichier();
  try {
    base_->LireEntete(nomFichier_, version_);
  } catch (Exception&) {
  }
}

void TGestionnaireFichier::VerifierFichiersLiesLibres() {
  if (nomFichier_.empty()) return;
  const fs::path chemin(nomFichier_);
  // The path without its extension, from which the backup name is built: /b/Base.vlt leads to
  // /b/Base_ancien.vlt. A backup that does not exist is no obstacle.
  const std::string sansExtension = (chemin.parent_path() / chemin.stem()).string();
  const std::string ancien = sansExtension + "_ancien.vlt";
  std::error_code erreur;
  auto refuser = [&](const TChaineRessource& raison) {
    LeverErreurNet<EExceptionNet>(RefusOuverture(nomFichier_, raison.Texte()));
  };
  if (fs::exists(ancien, erreur) && !FichierLibre(ancien)) refuser(GestionnaireFichier_SupFichiFichierAncienUtilise);
  // The other direction, when the file being opened is itself a backup: /b/Base_ancien.vlt also
  // requires /b/Base.vlt to be free. The ending is compared in lower case, but the original's name
  // is cut from the name as given, so the case of its folder and stem is kept.
  const std::string bas = Minuscules(nomFichier_);
  const std::string suffixe = "_ancien.vlt";
  if (bas.size() >= suffixe.size() && bas.compare(bas.size() - suffixe.size(), suffixe.size(), suffixe) == 0) {
    const std::string original = nomFichier_.substr(0, nomFichier_.size() - suffixe.size()) + ".vlt";
    if (fs::exists(original, erreur) && !FichierLibre(original))
      refuser(GestionnaireFichier_SupFichiFichierOriginalUtilise);
  }
}

void TGestionnaireFichier::SupprimerFichiersAnciennesVersions() {
  // Without an installed rule nothing is deleted. With one, a failure must not turn a finished
  // save into a failed one, so standard exceptions stop here.
  if (!Suppression()) return;
  try {
    Suppression()(base_->NomFichier(), base_->VersionFichier());
  } catch (const std::exception&) {
    // A file left behind is read by no version of today.
  }
}

void TGestionnaireFichier::ApresEnregistrerSous() { SupprimerFichiersAnciennesVersions(); }

TypeVersion TGestionnaireFichier::VersionDuFichier() {
  // A manager made for the open base has read no header: the base knows the
  // version of the file it read.
  for (uint32_t n : version_.Composantes)
    if (n) return version_;
  return base_->VersionFichier();
}

void TGestionnaireFichier::AvantOuverture() {
  std::error_code ignore;
  // The change of folder uses the form that does not throw, so a folder that cannot be entered
  // does not stop the opening by itself.
  if (!Dossier(nomFichier_).empty()) fs::current_path(Dossier(nomFichier_), ignore);
  VerifierFichiersLiesLibres();
}

void TGestionnaireFichier::ApresLecture() {
  // A sample base of an older version is saved under a new name before use.
  if (base_->Convertie() && !base_->EnConversion() && Minuscules(fs::path(base_->NomFichier()).extension().string()) == ".smp" &&
      !EnregistrerSous(Dossier(base_->NomFichier())))
    throw EExceptionAbandonLecture();
}

void TGestionnaireFichier::AvantEnregistrerSous() {
  // Done while the base still carries its old name. The files on disk are in the older format, and
  // this keeps them under a name that shows their version.
  if (base_->Convertie()) base_->CopierFichiersBase(NomFichierVersion(base_->NomFichier(), VersionDuFichier()));
}

bool TGestionnaireFichier::AvantEnregistrer() {
  const std::string nom = base_->NomFichier();
  // A converted base is copied to its version name and not to the backup name: a file of 6.0.2
  // goes to Base_V_6_0_2.vlt, where a later ordinary backup to Base_ancien.vlt does not replace
  // it.
  const std::string sauvegarde = base_->Convertie() ? NomFichierVersion(nom, VersionDuFichier()) : NomFichierAncien(nom);
  IPtr<IResultat> r;
  try {
    // The copy can fail by an exception or by an error result. The first is turned into the
    // second, so that one test below covers both and the message can give the reason.
    r = base_->CopierFichiersBase(sauvegarde);
  } catch (Exception& e) {
    r = NouvelleErreur(e.Message());
  }
  if (r && r->EstErreur()) {
    MessageFichier(Format(GestionnaireFichier_SauvegardeImpossible_S.Texte(), {sauvegarde}) + "\n" + r->Message());
    return false;
  }
  return true;
}

void TGestionnaireFichier::ApresEnregistrer() {
  base_->MarquerEnregistre();
  if (PortsGestionFichiers().ParametresUtilisateurEnregistres) PortsGestionFichiers().ParametresUtilisateurEnregistres();
}

void TGestionnaireFichier::MettreAJourFichierPrincipal() {
  // Name and folder are taken from the base and not from nomFichier_, because a save as inside
  // ApresLecture may have changed the file since the opening began.
  const fs::path chemin(base_->NomFichier());
  // What a save killed in this folder leaves is removed at the next start.
  RetenirDossierDeTravail(base_->NomFichier());
  if (PortsGestionFichiers().DefinirFichierPrincipal)
    PortsGestionFichiers().DefinirFichierPrincipal(true, chemin.filename().string(), chemin.parent_path().string());
}

bool TGestionnaireFichier::Ouvrir() {
  // The message was already shown when the constructor read the header, so nothing is said again.
  // The base is left untouched, without the emptying done for a failed read.
  if (enteteIllisible_) return false;
  try {
    Patienter(GestionnaireFichier_SupFichiLectureEnCours.Texte(), [&] {
      // The linked files are checked before the read, and inside this block, so that a refusal
      // takes the same path as a read error.
      AvantOuverture();
      base_->Lire(nomFichier_);
    });
    // Kept outside the wait screen because it may open a save dialog. The file becomes the main
    // one only after this step has accepted it.
    ApresLecture();
    MettreAJourFichierPrincipal();
    return true;
  } catch (EExceptionAbandonLecture&) {
  } catch (Exception& e) {
    MessageFichier(RefusOuverture(nomFichier_, e.Message()), GestionnaireFichier_LectureImpossible.Texte());
  }
  // A failed open leaves no half-read base.
  base_->Vider();
  return false;
}

bool TGestionnaireFichier::Enregistrer() {
  // The base may have changed its file since this manager was made, and a manager from
  // EnregistrerBase starts with no name at all, so the name is taken afresh.
  nomFichier_ = base_->NomFichier();
  if (!AvantEnregistrer()) return false;
  try {
    // Only .vlt files are written in place. With /b/Base.smp open the save becomes a save as that
    // starts in /b, and the steps after an in-place save are then not run.
    if (Minuscules(fs::path(nomFichier_).extension().string()) != ".vlt") return EnregistrerSous(Dossier(nomFichier_));
    Patienter(GestionnaireFichier_SupFichierEnregistrementEnCours.Texte(), [&] { base_->Enregistrer(); });
    // Only once the file of today is written: until then the backup copy and
    // the older file still need them.
    SupprimerFichiersAnciennesVersions();
    ApresEnregistrer();
    return true;
  } catch (EExceptionEcritureFichier&) {
    // A write error falls back to saving under a new name.
    MessageFichier(GestionnaireFichier_EcritureEnErreur.Texte());
    // An empty folder is passed, and not the current one as above, since writing there has just
    // failed.
    EnregistrerSous(std::string());
  } catch (Exception& e) {
    MessageFichier(e.Message());
  }
  return false;
}

bool TGestionnaireFichier::EnregistrerSous(const std::string& dossier) {
  try {
    AvantEnregistrerSous();
    Patienter(GestionnaireFichier_SupFichierEnregistrementEnCours.Texte(), [&] { base_->EnregistrerSous(dossier); });
    // The base has taken the name chosen in its dialog. Choosing the same file again leaves the
    // name and the version read earlier as they are.
    if (nomFichier_ != base_->NomFichier()) ReprendreEnteteBase();
    ApresEnregistrerSous();
    // Run after a save as, an opening and a creation, since these can change the main file; an
    // in-place save does not need it.
    MettreAJourFichierPrincipal();
    return true;
  } catch (EExceptionEcritureFichier&) {
    MessageFichier(GestionnaireFichier_EcritureEnErreur.Texte());
  } catch (Exception&) {
    // A cancelled dialog (or any other failure of the dialog) says nothing.
  }
  return false;
}

bool TGestionnaireFichier::Copier(const std::string& cible, bool confirmer, const std::string& texte) {
  bool ecraser = false;
  std::error_code erreur;
  // An existing target may be overwritten after a Yes, or without a question when the caller
  // passes confirmer as false. A refusal returns false before anything is written and without an
  // error message.
  if (fs::exists(cible, erreur)) {
    if (confirmer && !QuestionRemplacer(GestionnaireFichier_SupFichiFichierExisteDeja.Texte())) return false;
    ecraser = true;
  }
  try {
    auto copier = [&] {
      IPtr<IResultat> r = base_->EnregistrerUneCopieSous(cible, ecraser);
      // Raised so that an error result and an exception from the copy end in the same message.
      if (r && r->EstErreur()) throw EExceptionNet(r);
    };
    if (texte.empty()) copier();
    else Patienter(texte, copier);
    return true;
  } catch (Exception&) {
    MessageFichier(GestionnaireFichier_CopieImpossible.Texte());
  }
  return false;
}

bool TGestionnaireFichier::Fermer(bool avecAttente) {
  if (PortsGestionFichiers().BaseChargee && PortsGestionFichiers().BaseChargee()) {
    // Nothing the closing empties is to be checked any more.
    base_->ArreterVerifications();
    // The window is told that no file is loaded before the base is emptied, so that it does not go
    // on showing a base in the middle of its closing.
    if (PortsGestionFichiers().DefinirFichierPrincipal) PortsGestionFichiers().DefinirFichierPrincipal(false, std::string(), std::string());
    auto fermer = [&] {
      // The per-user parameters are saved for the user who is logged in.
      if (XiUtilisateurs) ChercherUtilisateurParLogin(LireLoginCourant());
      // The same flag chooses the wait screen and tells the base whether to save the per-user
      // parameters, so a silent close also skips that saving.
      base_->Fermer(avecAttente);
    };
    try {
      if (avecAttente) Patienter(GestionnaireFichier_SupFichiFermetureEnCours.Texte(), fermer);
      else fermer();
    } catch (Exception& e) {
      MessageFichier(e.Message());
    }
  }
  // Reached also when no base was loaded or when the closing failed with a message. The pointer
  // may be dead after the release and is cleared; this manager must not drive a base again.
  if (PortsGestionFichiers().LibererBaseApplication) PortsGestionFichiers().LibererBaseApplication();
  base_ = nullptr;
  return true;
}

// ---- Single-user edition ---------------------------------------------------------------------------

void TGestionnaireFichierMonoposte::ApresLecture() {
  // The general rule comes first. If it has already saved a sample file under a new name, the
  // versions compared below are those the base reports after that save.
  TGestionnaireFichier::ApresLecture();
  const TypeVersion fichier = base_->VersionFichier(), logiciel = base_->VersionLogiciel();
  // Each number is compared alone, as the files of this edition always were.
  bool ancienne = false;
  // One lower number among the first three is enough: a file of 7.0.9 read by 7.1.0 counts as
  // older because 0 is less than 1, although 9 is greater than 0.
  for (int i = 0; i < 3; ++i) ancienne = ancienne || fichier.Composantes[i] < logiciel.Composantes[i];
  if (ancienne && !EnregistrerSous(Dossier(base_->NomFichier()))) throw EExceptionAbandonLecture();
}

bool TGestionnaireFichierMonoposte::AvantEnregistrer() {
  // The backup comes first: if it fails, the save stops and the letter being edited is left alone.
  // Otherwise the letter is validated before the base is written.
  if (!TGestionnaireFichier::AvantEnregistrer()) return false;
  if (PortsGestionFichiers().ValiderLettreEnCours) PortsGestionFichiers().ValiderLettreEnCours();
  return true;
}

void TGestionnaireFichierMonoposte::ApresEnregistrer() {
  TGestionnaireFichier::ApresEnregistrer();
  // Moment 1 stands for after saving. It comes once the base is marked as saved, so a change the
  // exchanges make is not hidden by that mark.
  if (PortsGestionFichiers().EchangesAutomatiques) PortsGestionFichiers().EchangesAutomatiques(1);
}

void TGestionnaireFichierMonoposte::MettreAJourFichierPrincipal() {
  TGestionnaireFichier::MettreAJourFichierPrincipal();
  if (PortsGestionFichiers().RafraichirMenus) PortsGestionFichiers().RafraichirMenus();
}

// ---- Class operations ----------------------------------------------------------------------------

bool TGestionnaireFichier::ConfirmerSauvegardeDernieresModifs() {
  IBaseGeree* base = BaseZero();
  // True means that the closing may go on. With no base loaded, nothing modified or a base only
  // consulted there is nothing to ask.
  if (!(PortsGestionFichiers().BaseChargee && PortsGestionFichiers().BaseChargee()) || !base || !base->SessionModifiee()) return true;
  if (PortsGestionFichiers().Consultation && PortsGestionFichiers().Consultation()) return true;
  const int32_t reponse =
      AfficherBoiteDeDialogue(true, GestionnaireFichier_SupFichiSauvegardeDernieresModifs.Texte(), std::string(), false,
                              0, 0, 0, nullptr, GF_BoutonOui | GF_BoutonNon | GF_BoutonAnnuler, GB_Confirmation);
  if (reponse == BD_ReponseOui) {
    // The menu command is preferred when it is installed; the direct save stands in for it
    // otherwise.
    if (PortsGestionFichiers().CommandeEnregistrer) PortsGestionFichiers().CommandeEnregistrer();
    else EnregistrerBase();
    return true;
  }
  // No (7) lets the closing go on with the changes dropped; any other answer that gets here, such
  // as Cancel (2), gives false and keeps the base open.
  return reponse == GF_ReponseNon;
}

bool TGestionnaireFichier::FermerBaseApresConfirmation(bool echangesDeFermeture) {
  // A function and not a value, because it is asked twice: after the question, and again after the
  // exchanges, which may have modified the base.
  const auto modifiee = [] {
    IBaseGeree* base = BaseZero();
    return PortsGestionFichiers().BaseChargee && PortsGestionFichiers().BaseChargee() && base &&
           base->SessionModifiee();
  };
  if (!ConfirmerSauvegardeDernieresModifs()) return false;
  // Still modified after the question: the planner chose not to save.
  const bool abandonnee = modifiee();
  if (echangesDeFermeture && PortsGestionFichiers().EchangesAutomatiques) {
    PortsGestionFichiers().EchangesAutomatiques(0);
    // What the closing exchanges changed (the teachers an automatic import
    // brought) would go with the closed base: it is saved, unless the
    // planner has just declined to save, or only consults the base.
    const bool consultation = PortsGestionFichiers().Consultation && PortsGestionFichiers().Consultation();
    if (!abandonnee && !consultation && modifiee()) EnregistrerBase();
  }
  FermerBase(true);
  return true;
}

bool TGestionnaireFichier::FermerBase(bool avecAttente) {
  TGestionnaireFichierMonoposte gestionnaire(std::string(), BaseZero());
  return gestionnaire.Fermer(avecAttente);
}

bool TGestionnaireFichier::OuvrirBase(const std::string& nom) {
  // The file is checked before the open base is closed: a file that is no
  // base (or none the program reads) leaves the planner on his base, without
  // a question about saving it, told which file was refused and why.
  if (IBaseGeree* ouverte = BaseZero(); ouverte && TGestionnaireFichierMonoposte(nom, ouverte).EnteteIllisible())
    return false;
  // The exchanges of closing are not run when one base gives way to another; a Cancel leaves the
  // open base in place.
  if (!FermerBaseApresConfirmation(false)) return false;
  // Fetched again on purpose: the closing released the base, and the pointer tested above must not
  // be used any more.
  IBaseGeree* base = BaseZero();
  if (!base) return false;
  TGestionnaireFichierMonoposte gestionnaire(nom, base);
  return gestionnaire.Ouvrir();
}

bool TGestionnaireFichier::EnregistrerBase() {
  IBaseGeree* base = BaseZero();
  if (!base) return false;
  TGestionnaireFichierMonoposte gestionnaire(std::string(), base);
  return gestionnaire.Enregistrer();
}

bool TGestionnaireFichier::CreerCopieBase() {
  IBaseGeree* base = BaseZero();
  if (!base || !PortsGestionFichiers().DialogueEnregistrement) return false;
  const std::string ouverte = base->NomFichier();
  const fs::path cheminOuvert(ouverte);
  std::string choisi;
  // The proposed name always ends in .vlt, so an open Base.smp proposes Base.vlt in the same
  // folder.
  if (!PortsGestionFichiers().DialogueEnregistrement(GestionnaireFichier_SupConstCreerUneCopieDeLaBase.Texte(),
                                      cheminOuvert.stem().string() + ".vlt", cheminOuvert.parent_path().string(),
                                      choisi))
    return false;
  // The first test below asks whether the backup name of the choice is the open file: with
  // /b/Base_ancien.vlt open, choosing /b/Base.vlt is refused.
  const fs::path chemin(choisi);
  // A copy over the base's own backup would be overwritten by the next save.
  if ((chemin.parent_path() / (chemin.stem().string() + "_ancien.vlt")).string() == ouverte) {
    MessageFichier(GestionnaireFichier_SupFichiImpossibleDeCopier.Texte() + chemin.filename().string() + ")! \n" +
            GestionnaireFichier_SupFichiChoisirAutreNomOuEnregistrerSous.Texte());
    return false;
  }
  // The extension typed by the user is replaced: Copie.bak becomes Copie.vlt. The open name gets
  // the same treatment, so with Base.smp open a copy to Base.vlt in that folder is refused too.
  const std::string cible = (chemin.parent_path() / (chemin.stem().string() + ".vlt")).string();
  const std::string ouverteVlt = (cheminOuvert.parent_path() / (cheminOuvert.stem().string() + ".vlt")).string();
  // Compared in lower case, so that BASE.vlt and Base.vlt count as the same file.
  if (Minuscules(cible) == Minuscules(ouverteVlt)) {
    MessageFichier(GestionnaireFichier_SupFichiCopieImpossible.Texte());
    return false;
  }
  TGestionnaireFichierMonoposte gestionnaire(std::string(), base);
  return gestionnaire.Copier(cible, true, GestionnaireFichier_EcnMenusCopieDeLaBase.Texte());
}

}  // namespace vt

namespace vt {

bool TGestionnaireFichier::Creer(const std::string& nom, TSupParametrageCreationBase& parametres) {
  try {
    parametres.NomFichier = nom;
    Patienter(GestionnaireFichier_SupFichierEnregistrementEnCours.Texte(), [&] { base_->CreerVide(nom, parametres); });
    // NouvelleBase comes here with a manager that has no name, so the name and version of the new
    // file are read back from the base.
    if (nomFichier_ != base_->NomFichier()) ReprendreEnteteBase();
    MettreAJourFichierPrincipal();
    return true;
  } catch (Exception& e) {
    MessageFichier(e.Message(), GestionnaireFichier_CreationImpossible.Texte());
  }
  return false;
}

namespace {

// A new or converted base starts from the open base's grid and working days,
// when a base is open.
TPossede<TSupParametrageCreationBase> ParametresDeDepart(TPortsGestionnaireFichier& p) {
  TPossede<TSupParametrageCreationBase> parametres(Nouveau<TSupParametrageCreationBase>());
  if (p.BaseChargee && p.BaseChargee()) {
    // Reads the open base, so callers must run this before they close it; with no base loaded the
    // parameters keep their initial values.
    parametres->RemplirDepuisGrilleCourante();
    if (p.JoursOuvresCourants) parametres->JoursOuvres = p.JoursOuvresCourants();
  }
  return parametres;
}

}  // namespace

bool TGestionnaireFichier::NouvelleBase() {
  TPortsGestionnaireFichier& p = PortsGestionFichiers();
  TPossede<TSupParametrageCreationBase> parametres = ParametresDeDepart(p);
  if (!FermerBaseApresConfirmation(false)) return false;
  // The old base is already closed at this point, so a Cancel here or in the save dialog leaves
  // the program without an open base.
  if (!p.ParametrerCreation || !p.ParametrerCreation(*parametres)) return false;
  std::string choisi;
  if (!p.DialogueEnregistrement ||
      !p.DialogueEnregistrement(GestionnaireFichier_SupFichiEnregistrerNouveauSous.Texte(), std::string(), std::string(),
                                choisi))
    return false;
  // Completed before the test of existence, so that the test looks at the file that will be
  // written: Lycee becomes Lycee.vlt. A typed extension is kept.
  if (fs::path(choisi).extension().empty()) choisi += ".vlt";
  std::error_code erreur;
  if (fs::exists(choisi, erreur)) {
    if (!QuestionRemplacer(GestionnaireFichier_SupFichiFichierExisteDeja.Texte())) return false;
    // The file about to be replaced is kept under its backup name.
    fs::copy_file(choisi, NomFichierAncien(choisi), fs::copy_options::overwrite_existing, erreur);
  }
  IBaseGeree* base = BaseZero();
  if (!base) return false;
  TGestionnaireFichierMonoposte gestionnaire(std::string(), base);
  return gestionnaire.Creer(choisi, *parametres);
}

}  // namespace vt

namespace vt {

bool TGestionnaireFichier::Convertir(TSupParametrageCreationBase& parametres) {
  TPortsGestionnaireFichier& p = PortsGestionFichiers();
  // The target grid must be known before Ouvrir, since the conversion takes place while the file
  // is being read.
  if (p.DefinirCibleConversion)
    p.DefinirCibleConversion(parametres.PlacesParJour(), parametres.HeuresParJour, parametres.JoursOuvres);
  base_->DefinirConversion(true);
  bool ouvert = false;
  try {
    ouvert = Ouvrir();
    // An empty folder is passed, and the result does not count: what is returned below says
    // whether the base was opened.
    if (ouvert) EnregistrerSous(std::string());
  } catch (...) {
    // Ouvrir lets through what does not derive from Exception. The flag and the target grid must
    // be reset then too, or the next ordinary opening would be converted as well.
    base_->DefinirConversion(false);
    if (p.DefinirCibleConversion) p.DefinirCibleConversion(0, 0, 0);
    throw;
  }
  base_->DefinirConversion(false);
  if (p.DefinirCibleConversion) p.DefinirCibleConversion(0, 0, 0);
  return ouvert;
}

bool TGestionnaireFichier::ConvertirBase() {
  TPortsGestionnaireFichier& p = PortsGestionFichiers();
  // The starting values come from the base that is open now, not from the one to convert, so they
  // are taken before the closing.
  TPossede<TSupParametrageCreationBase> parametres = ParametresDeDepart(p);
  if (!FermerBaseApresConfirmation(false)) return false;
  std::string nom;
  if (!p.ChoisirBaseAConvertir || !p.ChoisirBaseAConvertir(nom)) return false;
  if (!p.ParametrerCreation || !p.ParametrerCreation(*parametres)) return false;
  IBaseGeree* base = BaseZero();
  if (!base) return false;
  // The constructor reads the header of the chosen file. If that fails, Ouvrir inside Convertir
  // returns false and no save is attempted.
  TGestionnaireFichierMonoposte gestionnaire(nom, base);
  return gestionnaire.Convertir(*parametres);
}

const TPortsGestionnaireFichier& PortsGestionnaireFichier() { return PortsGestionFichiers(); }

}  // namespace vt
