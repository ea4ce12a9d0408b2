// TNetBase: reading, creating, saving and copying the base's files.

#include <algorithm>
#include <filesystem>
#include <optional>

#include "database/bases/CheminsBase.h"
#include "database/bases/CompresseurZip.h"
#include "database/bases/DisqueVolume.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetFichier.h"
#include "database/formats/GestionnaireListeClasses.h"
#include "database/formats/NetFormatter.h"
#include "database/stores/NetXi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/IdentificationReseau.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace fs = std::filesystem;

namespace vt {

namespace {

// Leaves a state in every case.
class TEtatTemporaire {
 public:
  TEtatTemporaire(TNetBase* base, TypeEtatBase etat) : base_(base), etat_(etat) { base_->AjouterEtat(etat_); }
  ~TEtatTemporaire() { base_->RetirerEtat(etat_); }
  // A copy would call RetirerEtat from its own destructor, ending the state while the original is
  // still in scope.
  TEtatTemporaire(const TEtatTemporaire&) = delete;
  TEtatTemporaire& operator=(const TEtatTemporaire&) = delete;

 private:
  TNetBase* base_;
  TypeEtatBase etat_;
};

// Compares without regard to case, so ".BAK" matches ".bak". An empty list matches nothing.
bool ExtensionParmi(const std::string& extension, const std::vector<std::string>& extensions) {
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const std::string& e) { return TextesEgauxSansCasse(e, extension); });
}

}  // namespace

// ---- Header ---------------------------------------------------------------------------------

int32_t TNetBase::VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter*, std::string& erreur,
                                         const TypeVersion& version) {
  if (reponse == 1 && EstAnterieureA(VersionLogiciel(), version, 3)) {
    erreur = NetBase_RS_LectureUlterieure.Texte();
    return 1;
  }
  return 0;
}

void TNetBase::LireEntete(const std::string& nom, TypeVersion& version) {
  TClasseFormatteur classe = nullptr;
  const int32_t reponse = TGestionnaireListeClasses::LireVersionFichier(nom, classe, version);
  std::string erreur;
  if (VerifierVersionLecture(reponse, classe, erreur, version) != 0) {
    if (!erreur.empty()) LeverErreurNet<EExceptionNet>(erreur);
    return;
  }
  // No case needs a break, because LeverErreurNet raises.
  switch (reponse) {
    case -3:
      LeverErreurNet<EExceptionNet>(NetBase_RS_FichierAbsent.Texte());
    case -2:
      LeverErreurNet<EExceptionNet>(NetBase_RS_FichierUtilise.Texte());
    default:
      LeverErreurNet<EExceptionNet>(NetBase_RS_FichierInvalide.Texte());
  }
}

// ---- Opening ----------------------------------------------------------------------------------

void TNetBase::OuvrirFichiers(const TypeModesOuverture& modes, uint32_t drapeaux) {
  // Each pass tries one mode on all the files, and a mode counts only if no file fails with it.
  // With modes {A, B}, a single failure under A closes everything and the pass starts again under
  // B. An empty list opens nothing and leaves modeOuverture_ as it was.
  for (size_t m = 0; m < modes.size(); ++m) {
    const TypeModeOuvertureFichier mode = modes[m];
    // Sorted afresh for each mode: crees must hold only what this attempt put on disk, since those
    // files are deleted if it fails.
    std::vector<TNetFichier*> echecs, crees, manquants;
    for (size_t i = 0; i < fichiers_.size(); ++i) {
      TNetFichier* fichier = fichiers_[i].get();
      if ((i == 0 && (drapeaux & OuvrirSaufControle)) || ((drapeaux & OuvrirSaufOuverts) && fichier->EstOuvert()))
        continue;
      // A file still open from an earlier mode or name is closed first, so that Ouvrir below
      // applies the mode of this pass.
      fichier->Fermer();
      bool creer = false;
      if (fichier->Existe()) {
        // Ouvrir answers with an error result, so non-null means failure. Only the file is kept,
        // not the reason; Lire opens the control file once more when it needs that reason.
        if (fichier->Ouvrir(mode)) echecs.push_back(fichier);
        continue;
      }
      // For a file absent from disk the order of the tests matters. Under EB_Creation it is
      // created even if ALire is false; otherwise a file that is not ALire is passed over; one
      // that is ALire is created during a save and counted as missing during a read.
      if (EstDansEtat(EB_Creation)) creer = true;
      else if (!fichier->ALire()) continue;
      else if (EstDansEtat(EB_Enregistrement)) creer = true;
      if (!creer) {
        manquants.push_back(fichier);
      } else if (fichier->CreerFichierPhysique(mode)) {
        echecs.push_back(fichier);
      } else {
        crees.push_back(fichier);
      }
    }
    // Missing files are reported but do not count as failures: unless SignalerFichiersManquants
    // raises, the mode is still accepted when the files present opened.
    if (!manquants.empty()) SignalerFichiersManquants(manquants);
    if (echecs.empty()) {
      // Later calls in Lire, Ecrire and EnregistrerSous reopen files with the mode kept here.
      modeOuverture_ = mode;
      // A program that may write the base clears what its interrupted saves left.
      if (mode != GOF_LectureSeule)
        for (auto& fichier : fichiers_)
          if (fichier->EstOuvert()) SupprimerRestesEnregistrement(fichier->NomFichier(), fichier->NomFichierAncien());
      return;
    }
    // Closes every file, even one that OuvrirSaufOuverts had left alone, before the files created
    // by this attempt are deleted. Files that existed before are never deleted here.
    FermerFichiers();
    for (TNetFichier* fichier : crees) fichier->Supprimer();
    // The second argument is the mode about to be tried: with modes {A, B}, the first failure
    // passes A then B, the second passes B then GOF_Aucun.
    SignalerEchecOuverture(mode, m + 1 < modes.size() ? modes[m + 1] : GOF_Aucun, echecs);
  }
}

void TNetBase::FermerFichiers() {
  for (auto& fichier : fichiers_) fichier->Fermer();
}

// Stops at the first file that raises: the files before it are already reopened, those after it
// are untouched, and the caller learns only that the whole did not succeed.
bool TNetBase::ReouvrirFichiers() {
  try {
    for (auto& fichier : fichiers_) fichier->Reouvrir(true);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// ---- Reading ------------------------------------------------------------------------------------

void TNetBase::PreparerProgression(IProgression* progression, const std::string& titre) {
  if (!progression) return;
  progression->SetMessage(titre);
  progression->SetValeurMin(0);
  progression->SetValeur(0);
  // One step per file plus one per table: 2 files and 30 tables give 32. LireFichiers and Ecrire
  // advance the file steps themselves and hand the progression on to each file.
  progression->SetValeurMax(uint32_t(NombreFichiers() + NombreTables()));
  progression->Afficher();
}

std::string TNetBase::MessageConversion() {
  return Format(NetBase_RS_Conversion_SS.Texte(),
                {EnTexte(versionFichier_, false, 4, ""), EnTexte(VersionLogiciel(), false, 4, "")});
}

// Returns the errors met while reading the files, chained, or null when there were none; such
// errors do not stop the opening. Whatever raises goes through the catch below, which closes the
// base before passing the exception on.
IPtr<IResultat> TNetBase::Lire(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression) {
  // GOF_Aucun means that no mode has succeeded yet; the code that reopens files later takes it as
  // GOF_LectureEcriture.
  modeOuverture_ = GOF_Aucun;
  TypeVersion version;
  try {
    LireEntete(nom, version);
    DefinirVersionFichier(version, true);
    DefinirNom(nom);
    const TypeModesOuverture essais = modes.empty() ? ModesOuverture() : modes;
    OuvrirFichiers(essais, 0);
    // No mode opened the control file: the read stops on why.
    if (!Fichier()->EstOuvert() && !essais.empty())
      if (IPtr<IResultat> erreur = Fichier()->Ouvrir(essais.back())) throw EExceptionLectureFichier(erreur);
    InitialiserDonnees();
    ApresInitialisation();
    if (progression) {
      const bool conversion = EstAnterieureA(versionFichier_, VersionLogiciel(), 3) || EstDansEtat(EB_Convertie);
      PreparerProgression(progression,
                          conversion ? MessageConversion() : Format(NetBase_RS_LectureBase_S.Texte(), {nomFichier_}));
    }
    // The null stream makes each file read from its own disk file and has LireFichiers switch the
    // control off for the duration.
    IPtr<IResultat> erreurs = LireFichiers(nullptr, progression);
    if (AvecParametresUtilisateur()) ChargerParametresUtilisateur(progression);
    const TypeVersion logiciel = VersionLogiciel();
    if (!EgaleA(logiciel, versionReference_, 3)) {
      // An older base: its files are replaced by those of this version at the next save.
      std::vector<std::string> anciens;
      // The names are taken before DefinirVersionFichier, as the comparison below needs the names
      // the files had when they were read.
      for (const auto& fichier : fichiers_) anciens.push_back(fichier->NomFichier());
      SignalerAnciensFichiers(anciens);
      DefinirVersionFichier(logiciel, true);
      // Opens the files under this version's names in the mode that worked for the read. The
      // control file and the files already open are left as they are.
      OuvrirFichiers({modeOuverture_ == GOF_Aucun ? GOF_LectureEcriture : modeOuverture_},
                     OuvrirSaufControle | OuvrirSaufOuverts);
      // Starts at 1 because the control file, index 0, was excluded from the opening just above.
      for (size_t i = 1; i < fichiers_.size(); ++i)
        if (!fichiers_[i]->EstOuvert()) LeverErreurNet<EExceptionLectureFichier>(
            Format(NetFichier_RS_OuvertureImpossible_S.Texte(), {fichiers_[i]->NomFichier()}));
      // A name still in use is not obsolete. If the files were X and Y before and are X and Z now,
      // only Y stays in the list.
      for (const auto& fichier : fichiers_)
        anciens.erase(std::remove(anciens.begin(), anciens.end(), fichier->NomFichier()), anciens.end());
      // Nothing is deleted at this point: Ecrire removes these files once a save to disk has
      // succeeded.
      fichiersObsoletes_ = std::move(anciens);
      // Set even when the list is empty, because EnregistrerSous uses it to tell that the base
      // came from another version.
      avecObsoletes_ = true;
    }
    ApresLectureVersion();
    ControlePostLecture();
    ApresOuverture();
    if (progression) progression->Masquer();
    MemoriserBase();
    return erreurs;
  } catch (...) {
    // Cleared first, so that no later save or deletion through this object removes files listed by
    // an opening that failed.
    fichiersObsoletes_.clear();
    avecObsoletes_ = false;
    if (progression) progression->Masquer();
    FermerFichiers();
    Fermer(false, nullptr);
    ApresEchecLecture();
    try {
      // Rethrown inside a nested try to sort the exception by type after the common cleanup. Any
      // other type leaves from here unchanged.
      throw;
    } catch (const EExceptionAbandonLecture& e) {
      // Reason 6 skips the announcement, but the exception still reaches the caller.
      if (e.Raison() != 6) AnnoncerAbandon(e.Raison(), version);
      throw;
    }
  }
}

// Serves both the disk and a stream. Error results are chained and the remaining files are still
// read; only an exception stops the loop.
IPtr<IResultat> TNetBase::LireFichiers(TStream* flux, IProgression* progression) {
  identifiantEnregistrement_.clear();
  if (progression) progression->SetValeur(0);
  IPtr<IResultat> erreurs;
  const std::string message = NetBase_RS_ErreurLectureBase.Texte();
  ChainerSous(AvantLireFichiers().get(), erreurs, message);
  const bool controleActif = ControleActif();
  // The control is switched off only when reading from disk. With a stream the choice belongs to
  // the caller, and Creer makes it itself.
  if (!flux) DefinirControleActif(false);
  // Passed to each file in turn, then searched below for the tables that no file supplied.
  std::vector<std::string> nomsLus;
  try {
    TEtatTemporaire lecture(this, EB_LectureFichiers);
    for (const auto& fichier : fichiers_) {
      ChainerSous(fichier->Lire(flux, &nomsLus, progression).get(), erreurs, message);
      if (progression) progression->Avancer(1);
    }
  } catch (...) {
    // The previous setting has to be restored on this path as well as after the loop, otherwise
    // the control would stay off after a failed read.
    if (!flux) DefinirControleActif(controleActif);
    throw;
  }
  if (!flux) DefinirControleActif(controleActif);
  // A table missing from the files is complete all the same.
  if (!EstDansEtat(EB_LectureFlux))
    for (TNetXi* table : tables_)
      if (std::find(nomsLus.begin(), nomsLus.end(), table->Nom()) == nomsLus.end()) table->ApresLecture();
  ChainerSous(ApresLireFichiers().get(), erreurs, message);
  // Set even if errors were chained, but not when a file raised.
  AjouterEtat(EB_FichiersLus);
  return erreurs;
}

IPtr<IResultat> TNetBase::LireDepuisFlux(TStream* flux, IProgression* progression) {
  // This state makes LireFichiers skip ApresLecture for tables absent from the stream, so a stream
  // holding part of the tables does not complete the others.
  TEtatTemporaire lectureFlux(this, EB_LectureFlux);
  return LireFichiers(flux, progression);
}

// ---- Creating -----------------------------------------------------------------------------------

void TNetBase::CreerVide(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression,
                         TObject* parametresCreation) {
  // Three steps with two kinds of failure: Initialiser empties the base and raises, while Creer
  // also closes its files. Creer sets the name again because it can be called without going
  // through here.
  DefinirNom(nom);
  Initialiser(parametresCreation);
  Creer(nom, modes, progression);
}

// Fills the base in memory without opening a file; Creer then writes that content.
void TNetBase::Initialiser(TObject* parametresCreation) {
  try {
    DefinirVersionFichier(VersionLogiciel(), true);
    InitialiserDonnees();
    AppliquerParametresCreation(parametresCreation);
    ParametresUtilisateurParDefaut();
    ApresLectureTables();
  } catch (...) {
    Vider();
    throw;
  }
}

void TNetBase::Creer(const std::string& nom, const TypeModesOuverture& modes, IProgression* progression) {
  try {
    // Creates the files, writes the present content to memory, reinitialises the data, reads it
    // back and saves it. The tables must therefore hold their initial content before the call.
    DefinirNom(nom);
    {
      // Limited to the opening: under this state OuvrirFichiers creates every absent file it
      // handles, which the later steps must not inherit.
      TEtatTemporaire creation(this, EB_Creation);
      OuvrirFichiers(modes.empty() ? ModesOuverture() : modes, 0);
    }
    if (progression) progression->SetMessage(Format(NetBase_RS_CreationBase_S.Texte(), {nomFichier_}));
    // The new base is read back from what it writes, as a base is opened,
    // through memory: written to disk here it would be flushed there only to
    // be written again below, and that second save would first set it aside
    // as the backup. The one save to disk is the last one, made as every
    // save is (beside the file, flushed, renamed).
    TMemoryStream contenu;
    // The user parameters travel in a stream of their own, since Ecrire puts only the base's files
    // in the first one.
    TMemoryStream parametres;
    // With a stream, Ecrire stops before the steps reserved for a real save: no new identifier, no
    // removal of old files, no mark as saved.
    Ecrire(&contenu, progression);
    if (AvecParametresUtilisateur()) {
      TPossede<TBinaryFormatter> formateur(Nouveau<TBinaryFormatter>(&parametres, nullptr, false));
      EcrireParametresUtilisateur(formateur.get());
    }
    // The bar starts again from zero, because the writing above has already moved it and the read
    // back counts the same files and tables.
    PreparerProgression(progression, Format(NetBase_RS_CreationBase_S.Texte(), {nomFichier_}));
    // Resets the data before the read back, so that what the base holds afterwards comes from the
    // streams.
    InitialiserDonnees();
    ApresInitialisation();
    // Writing left the position at the end, where there would be nothing to read.
    contenu.SetPosition(0);
    {
      // Read as the files are read: without the control.
      const bool controleActif = ControleActif();
      DefinirControleActif(false);
      try {
        // Called directly rather than through LireDepuisFlux, whose EB_LectureFlux state would
        // leave the tables missing from the stream without their ApresLecture.
        LireFichiers(&contenu, progression);
      } catch (...) {
        DefinirControleActif(controleActif);
        throw;
      }
      DefinirControleActif(controleActif);
    }
    if (AvecParametresUtilisateur()) {
      parametres.SetPosition(0);
      TPossede<TBinaryFormatter> formateur(Nouveau<TBinaryFormatter>(&parametres, nullptr, false));
      LireParametresUtilisateur(formateur.get());
    }
    ApresOuverture();
    // Runs after the control is restored and ApresOuverture has been called, so the disk receives
    // the base as it will be used.
    Enregistrer(progression);
    MemoriserBase();
  } catch (...) {
    FermerFichiers();
    Fermer(false, nullptr);
    ApresEchecLecture();
    throw;
  }
}

// ---- Saving ---------------------------------------------------------------------------------------

void TNetBase::NouvelIdentifiantEnregistrement() { identifiantEnregistrement_ = NouveauGuid().EnTexte(); }

// The user parameters are written second: Ecrire raises if the base was not saved whole, and they
// are then left untouched.
void TNetBase::Enregistrer(IProgression* progression) {
  if (progression) progression->SetMessage(NetBase_RS_EnregistrementEnCours.Texte());
  Ecrire(nullptr, progression);
  if (AvecParametresUtilisateur()) EnregistrerParametresUtilisateur(progression);
}

// A null stream is a save to disk, any other a plain copy of the content. Both raise
// EExceptionEcritureFichier carrying all the errors gathered.
void TNetBase::Ecrire(TStream* flux, IProgression* progression) {
  const std::string message = NetBase_RS_ErreurEcritureBase.Texte();
  IPtr<IResultat> erreurs;
  try {
    // Optional because only a save to disk enters the state, yet it has to last until the end of
    // the try, beyond the block that sets it.
    std::optional<TEtatTemporaire> enregistrement;
    if (!flux) {
      enregistrement.emplace(this, EB_Enregistrement);
      // Drawn once per save, before any file is written.
      NouvelIdentifiantEnregistrement();
    }
    if (progression) {
      progression->SetValeur(0);
      progression->SetValeurMax(uint32_t(NombreFichiers() + NombreTables()));
    }
    if (!flux) {
      // Needs EB_Enregistrement, set above: it is what lets OuvrirFichiers create a file that is
      // to be read but absent, instead of reporting it missing. Files already open keep their
      // present mode.
      OuvrirFichiers({modeOuverture_ == GOF_Aucun ? GOF_LectureEcriture : modeOuverture_}, OuvrirSaufOuverts);
      for (const auto& fichier : fichiers_)
        if (!fichier->EstOuvert())
          ChainerSous(NouvelleErreur(Format(NetFichier_RS_OuvertureImpossible_S.Texte(), {fichier->NomFichier()})).get(),
                      erreurs, message);
    }
    // No file is written if even one could not be opened. Once writing has begun, an error in one
    // file does not stop the others, so the exception lists them all.
    if (!erreurs)
      for (const auto& fichier : fichiers_) {
        ChainerSous(fichier->Ecrire(flux, progression, true).get(), erreurs, message);
        if (progression) progression->Avancer(1);
      }
  } catch (const std::exception& e) {
    // Added to the errors already chained, so the ones found before the exception are not lost.
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionEcritureFichier(erreurs);
  }
  // A save that met errors is not a save: the session stays modified and
  // the files of an older version stay, the only whole copy of the base.
  if (erreurs) throw EExceptionEcritureFichier(erreurs);
  // The base on disk has not changed, so its obsolete files and its modified state must stay.
  if (flux) return;
  RetirerEtat(EB_Convertie);
  // Only now is the new content complete on disk, so the files of the older version are no longer
  // the only copy.
  SupprimerAnciensFichiers(fichiersObsoletes_);
  fichiersObsoletes_.clear();
  avecObsoletes_ = false;
  MarquerEnregistre();
}

IPtr<IResultat> TNetBase::EnregistrerSous(const TypeModesOuverture& modes, IProgression* progression,
                                          const std::string& dossier, bool inclure,
                                          const std::vector<std::string>& extensions) {
  // The former name, the parameters file and the list of companions are all taken now, because
  // DefinirNom below changes the name they depend on.
  const std::string ancienNom = nomFichier_;
  const std::string anciensParametres = AvecParametresUtilisateur() ? NomFichierParametresUtilisateur() : std::string();
  const std::vector<std::string> annexes = ListerFichiersAnnexes(ancienNom, extensions, inclure);
  // A copy is needed: a successful Ecrire resets avecObsoletes_, and the copying of companions
  // further down still has to know how the base started.
  const bool obsoletesAuDebut = avecObsoletes_;
  std::string nouveau;
  // Asks again until a name is usable. Giving up raises EExceptionAbandonUtilisateur with an empty
  // text, before anything has been closed or renamed.
  for (;;) {
    bool ecraser = false;
    std::string nom;
    if (!DemanderNomFichier(dossier, nom, ecraser)) LeverErreurNet<EExceptionAbandonUtilisateur>(std::string());
    nouveau = TPath::Developper(nom);
    // A name differing only in case is the same file. It skips the tests below, which are meant
    // for files the base does not already hold.
    if (TextesEgauxSansCasse(nouveau, ancienNom)) break;
    // Every file must be writable under the new name; an existing file is
    // replaced only with the user's leave, and then only once the new
    // content is complete.
    bool possible = true;
    for (const auto& fichier : fichiers_) {
      // A file without an extension of its own takes the one typed. For "Essai.abc", a file whose
      // extension is ".xyz" goes to "Essai.xyz" and one with none to "Essai.abc".
      const std::string cible = ChangerExtension(nouveau, fichier->Extension().empty() ? ExtensionNom(nouveau)
                                                                                      : fichier->Extension());
      if ((TFile::Existe(cible) && !ecraser) || fichier->VerifierCopiable(cible, false)) possible = false;
    }
    if (possible) break;
  }
  if (TextesEgauxSansCasse(nouveau, ancienNom)) {
    // Saving under the current name is an ordinary save: no companion is copied and
    // ApresEnregistrerSous is not called.
    Enregistrer(progression);
    return nullptr;
  }
  TEtatTemporaire nouveauNom(this, EB_NouveauNom);
  // Kept because OuvrirFichiers replaces modeOuverture_ with the mode obtained under the new name.
  const TypeModeOuvertureFichier ancienMode = modeOuverture_ == GOF_Aucun ? GOF_LectureEcriture : modeOuverture_;
  // Whatever fails under the new name, the base goes on under its former
  // name with its files open: nothing was written there.
  auto reprendreAncienNom = [&] {
    // The files must be closed before the name changes back, then opened under it. Both callers
    // are in a catch, where EB_Enregistrement has already been left, so an absent file is not
    // created under the former name.
    FermerFichiers();
    DefinirNom(ancienNom);
    OuvrirFichiers({ancienMode}, 0);
  };
  FermerFichiers();
  DefinirNom(nouveau);
  try {
    // Lets the opening create the files absent under the new name. It ends with this block, and
    // Ecrire enters the state again for itself.
    TEtatTemporaire enregistrement(this, EB_Enregistrement);
    OuvrirFichiers(modes.empty() ? ModesOuverture() : modes, 0);
    for (const auto& fichier : fichiers_)
      if (!fichier->EstOuvert() && fichier->ALire())
        LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_OuvertureImpossible_S.Texte(), {fichier->NomFichier()}));
  } catch (...) {
    reprendreAncienNom();
    throw;
  }
  std::vector<std::string> aCopier = annexes;
  if (avecObsoletes_) {
    // An older base saved under its own name with this version's extension:
    // its former file goes with the other files of its version, once saved.
    const bool extensionSeule = ExtensionNom(nouveau) != ExtensionNom(ancienNom) &&
                                TextesEgauxSansCasse(ChangerExtension(nouveau, ""), ChangerExtension(ancienNom, ""));
    // Example: "Lycee.old" saved as "Lycee.new" puts "Lycee.old" in the list, and the save deletes
    // it. Saved as "Copie.new", it is not added.
    if (extensionSeule) fichiersObsoletes_.push_back(ancienNom);
    // A file due for deletion must not be copied to the new name as a companion.
    for (const std::string& obsolete : fichiersObsoletes_)
      aCopier.erase(std::remove(aCopier.begin(), aCopier.end(), obsolete), aCopier.end());
    // Under a really different name the older base stays whole where it is, so the list is emptied
    // before Enregistrer can delete from it.
    if (!extensionSeule) {
      fichiersObsoletes_.clear();
      avecObsoletes_ = false;
    }
  }
  try {
    Enregistrer(progression);
  } catch (...) {
    // The base keeps its former name and files: nothing was lost there.
    reprendreAncienNom();
    throw;
  }
  IPtr<IResultat> erreur;
  // The companions follow only a base that was already of this version when the call began.
  if (!obsoletesAuDebut) {
    aCopier.push_back(anciensParametres);
    for (const std::string& annexe : aCopier) {
      // The parameters name is empty when the base has no user parameters.
      if (annexe.empty() || !TFile::Existe(annexe)) continue;
      const std::string cible = ChangerExtension(nouveau, ExtensionNom(annexe));
      if (!CopierFichierDisque(annexe, cible)) {
        // The base itself is already saved, so a failed copy is returned as a result rather than
        // raised. It ends the copying, and the companions copied so far stay.
        erreur = NouvelleErreur(Format(NetBase_RS_ErreurCopie_SS.Texte(), {annexe, cible}));
        break;
      }
    }
  }
  ApresEnregistrerSous(ancienNom, progression);
  if (progression) progression->Masquer();
  MemoriserBase();
  return erreur;
}

// ---- Copies ---------------------------------------------------------------------------------------

std::vector<std::string> TNetBase::ExtensionsNonCopiees() { return {".sem", ".bak", ".tmp", ".zip", ".sav"}; }

std::vector<std::string> TNetBase::ListerFichiersAnnexes(const std::string& nom, const std::vector<std::string>& extensions,
                                                         bool inclure) const {
  // Companions are files in the base's folder with the same stem that are not files of the base
  // itself. For a base "Essai.abc", "Essai.txt" is a candidate and "Essai2.txt" is not.
  std::vector<std::string> annexes;
  if (nom.empty()) return annexes;
  const fs::path chemin(nom);
  const std::string racine = chemin.stem().string();
  for (const std::string& entree : TDirectory::ListeFichiers(chemin.parent_path().string())) {
    const fs::path p(entree);
    if (p.stem().string() != racine) continue;
    const std::string extension = p.extension().string();
    bool propre = false;
    for (const auto& fichier : fichiers_) propre = propre || TextesEgauxSansCasse(fichier->Extension(), extension);
    if (propre || TextesEgauxSansCasse(extension, chemin.extension().string())) continue;
    // The flag gives the list its meaning. When true, the listed extensions are left out and the
    // rest kept; when false, only the listed ones are kept. An empty list thus gives every
    // companion or none.
    if (ExtensionParmi(extension, extensions) == inclure) continue;
    annexes.push_back((chemin.parent_path() / p.filename()).string());
  }
  return annexes;
}

IPtr<IResultat> TNetBase::CopierFichiersBase(const std::string& cible, const std::vector<std::string>& extensions,
                                             bool inclure) {
  try {
    // A base of a single file takes the target name exactly as given; with several, each file
    // keeps its own extension to stay distinct.
    auto cibleDe = [&](TNetFichier* fichier) {
      return fichiers_.size() > 1 ? ChangerExtension(cible, fichier->Extension()) : cible;
    };
    // All targets are checked before the first copy, so that a refusal known in advance leaves no
    // partial copy behind.
    for (const auto& fichier : fichiers_)
      if (IPtr<IResultat> erreur = fichier->VerifierCopiable(cibleDe(fichier.get()), false)) return erreur;
    for (const auto& fichier : fichiers_)
      if (IPtr<IResultat> erreur = fichier->CopierVers(cibleDe(fichier.get()), false)) return erreur;
    for (const std::string& annexe : ListerFichiersAnnexes(nomFichier_, extensions, inclure)) {
      const std::string destination = ChangerExtension(cible, ExtensionNom(annexe));
      if (!CopierFichierDisque(annexe, destination))
        return NouvelleErreur(Format(NetBase_RS_ErreurCopie_SS.Texte(), {annexe, destination}));
    }
  } catch (const std::exception& e) {
    // Failures come back as a result here, even those raised as exceptions; null means that
    // everything was copied.
    return ErreurDeException(e);
  }
  return nullptr;
}

IPtr<IResultat> TNetBase::EnregistrerUneCopieSous(const std::string& cible, const std::vector<std::string>& extensions,
                                                  bool supprimerExistants, bool inclure) {
  // Writes the content the base holds in memory, unlike CopierFichiersBase, which copies the
  // files. The base keeps its name and its modified state.
  const std::string nom = TPath::Developper(cible);
  if (TextesEgauxSansCasse(nom, nomFichier_)) return NouvelleErreur(NetBase_RS_CopieMemeFichier.Texte());
  std::string message;
  if (!TDisqueInfos::VolumeDisponible(fs::path(nom).parent_path().string(), &message, false))
    return NouvelleErreur(message.empty() ? Format(NetBase_RS_VolumeInaccessible_S.Texte(), {nom}) : message);
  auto destinationDe = [&](TNetFichier* fichier) {
    return fichiers_.size() > 1 ? ChangerExtension(nom, fichier->Extension()) : nom;
  };
  // An existing target is held exclusively until it is replaced, as opening
  // a base does: one that another program holds open is refused, and no
  // program can open it meanwhile.
  std::vector<TPossede<TFluxFichierPartage>> tenues;
  // All existing targets are taken before any is written, so one that is in use refuses the copy
  // before the others are rewritten.
  for (const auto& fichier : fichiers_) {
    const std::string destination = destinationDe(fichier.get());
    if (!TFile::Existe(destination)) continue;
    try {
      tenues.emplace_back(
          Nouveau<TFluxFichierPartage>(destination, ModeFichier(GOF_LectureEcritureExclusive)));
    } catch (const std::exception& e) {
      IPtr<IResultat> erreur = NouvelleErreur(Format(NetFichier_RS_CopieImpossible_SS.Texte(), {nomFichier_, destination}));
      erreur->AjouterResultat(ErreurDeException(e).get());
      return erreur;
    }
    // A failed deletion matters only if the file is still there afterwards.
    if (supprimerExistants && !TFile::Supprimer(destination) && TFile::Existe(destination))
      return NouvelleErreur(NetBase_RS_SuppressionAvantEcriture.Texte());
  }
  // Each file is built in memory as a save builds it and written beside the
  // target, then renamed over it: an existing target that was kept is
  // replaced only by a complete copy.
  NouvelIdentifiantEnregistrement();
  for (const auto& fichier : fichiers_) {
    const std::string destination = destinationDe(fichier.get());
    TMemoryStream memoire;
    try {
      if (IPtr<IResultat> erreur = fichier->Ecrire(&memoire, nullptr, false)) return erreur;
    } catch (const std::exception& e) {
      return ErreurDeException(e);
    }
    // The file's content is preceded in the stream by its length on 4 bytes, which must not reach
    // the disk. With a length of 1000, bytes 4 to 1003 are written.
    uint32_t taille = 0;
    memoire.SetPosition(0);
    memoire.Read(&taille, 4);
    // A view into memoire, not a copy: the stream must stay alive and unchanged until the write is
    // done.
    const std::string_view contenu(reinterpret_cast<const char*>(memoire.Memory()) + 4, taille);
    if (!TFile::EcrireEnRemplacant(destination, contenu))
      return NouvelleErreur(Format(NetFichier_RS_CreationImpossible_S.Texte(), {destination}));
  }
  // Companions are looked up from nomFichier_, so they are copied only if the control file is
  // valid and the target does not lead back to the base's own file.
  if (Fichier()->FichierValide() && !TextesEgauxSansCasse(ChangerExtension(nom, Fichier()->Extension()), nomFichier_)) {
    for (const std::string& annexe : ListerFichiersAnnexes(nomFichier_, extensions, inclure)) {
      const std::string destination = ChangerExtension(nom, ExtensionNom(annexe));
      if (!CopierFichierDisque(annexe, destination))
        return NouvelleErreur(Format(NetBase_RS_ErreurCopie_SS.Texte(), {annexe, destination}));
    }
  }
  return nullptr;
}

bool TNetBase::AjouterBaseAuZip(TCompresseurZip& archive, const std::vector<std::string>& extensions, bool inclure) {
  try {
    // In each update the call stands before "&& tous", so one failure does not prevent the
    // remaining files from being added. The same order serves in SupprimerFichiers.
    bool tous = true;
    // A base file that is not open is passed over without making the answer false.
    for (const auto& fichier : fichiers_)
      if (fichier->EstOuvert()) tous = fichier->AjouterAuZip(archive) && tous;
    for (const std::string& annexe : ListerFichiersAnnexes(nomFichier_, extensions, inclure))
      tous = archive.AjouterFichier(annexe) && tous;
    return tous;
  } catch (const EExceptionNet&) {
    // Passed on as it is; the next handler would rebuild it from its text alone and lose its exact
    // type.
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionNet>(e.what());
  }
}

// ---- Deleting -------------------------------------------------------------------------------------

bool TNetBase::SupprimerFichiers() {
  // Stops at the first base file that cannot be deleted, before any companion is touched. Files
  // deleted before it are not restored.
  for (const auto& fichier : fichiers_)
    if (!fichier->Supprimer()) return false;
  // Only the known companions of the base go with it.
  std::vector<std::string> annexes = fichiersObsoletes_;
  annexes.push_back(NomFichierParametresUtilisateur());
  annexes.push_back(ChangerExtension(nomFichier_, ".SPR"));
  bool toutes = true;
  for (const std::string& annexe : annexes)
    if (!annexe.empty() && TFile::Existe(annexe)) toutes = TFile::Supprimer(annexe) && toutes;
  return toutes;
}

void TNetBase::SupprimerAnciensFichiers(const std::vector<std::string>& fichiers) {
  // The current base file is spared even if it is listed, whatever its case. A file that cannot be
  // deleted is left without an error, since the save has already succeeded.
  for (const std::string& fichier : fichiers)
    if (!fichier.empty() && !TextesEgauxSansCasse(fichier, nomFichier_)) TFile::Supprimer(fichier);
}

// ---- Questions ------------------------------------------------------------------------------------

bool TNetBase::DemanderNomFichier(const std::string& dossier, std::string& nom, bool& ecraser) {
  // Without an Interaction installed the answer is false, which EnregistrerSous treats as the user
  // giving up.
  return Interaction && Interaction->DemanderNomFichier(dossier, nom, ecraser);
}

// ---- Per-user parameters --------------------------------------------------------------------------

void TNetBase::ChargerParametresUtilisateur(IProgression* progression) {
  if (progression) progression->SetMessage(NetBase_RS_ChargementParametresUtilisateur.Texte());
  const std::string nom = NomFichierParametresUtilisateur();
  // The defaults apply only when there is no file to read.
  if (!nom.empty() && TFile::Existe(nom)) {
    try {
      // Read whole at once: the reader takes its values a few bytes at a
      // time, which straight from the file is a system call for each.
      TMemoryStream* memoire = Nouveau<TMemoryStream>();
      // The stream is allocated apart and handed to the formatter with true, whereas the streams
      // that are local variables are passed with false.
      TPossede<TBinaryFormatter> formateur(Nouveau<TBinaryFormatter>(memoire, nullptr, true));
      {
        // The inner block closes the file as soon as it is in memory, before its content is
        // interpreted.
        TFileStream fichier(nom, fmOpenRead | fmShareDenyNone);
        memoire->CopyFrom(fichier, fichier.Size());
      }
      memoire->SetPosition(0);
      LireParametresUtilisateur(formateur.get());
    } catch (const std::exception&) {
      // Parameters that cannot be read leave what was read in place.
    }
    // Also reached after a failed read: the defaults are not applied over the values already
    // taken.
    return;
  }
  ParametresUtilisateurParDefaut();
}

void TNetBase::EnregistrerParametresUtilisateur(IProgression* progression) {
  if (progression) progression->SetMessage(NetBase_RS_EnregistrementParametresUtilisateur.Texte());
  const std::string nom = NomFichierParametresUtilisateur();
  // With no name or no reachable volume, the parameters are skipped silently; the save of the base
  // remains valid.
  if (nom.empty() || !TDisqueInfos::VolumeDisponible(fs::path(nom).parent_path().string(), nullptr, false)) return;
  // Built whole in memory first, so an exception while writing the values leaves the existing file
  // as it was.
  TMemoryStream memoire;
  TPossede<TBinaryFormatter> formateur(Nouveau<TBinaryFormatter>(&memoire, nullptr, false));
  EcrireParametresUtilisateur(formateur.get());
  TFile::EcrireEnRemplacant(nom, std::string_view(reinterpret_cast<const char*>(memoire.Memory()), size_t(memoire.Size())));
}

}  // namespace vt
