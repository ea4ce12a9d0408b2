#include "database/bases/NetFichier.h"
#include "foundation/text/NomsFichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <cstring>
#include <string_view>

#include "database/bases/CheminsBase.h"
#include "database/bases/CompresseurZip.h"
#include "database/bases/NetBase.h"
#include "database/bases/ParametresBase.h"
#include "database/formats/FormateursBase.h"
#include "database/formats/GestionnaireListeClasses.h"
#include "database/formats/NetFormatter.h"
#include "database/stores/AnnoncePhase.h"
#include "database/stores/NetDonnee.h"
#include "database/stores/NetXi.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

const TypeEventId evenementDebutLecture = NouvelEventId();
const TypeEventId evenementFinLecture = NouvelEventId();
const TypeEventId evenementDebutEcriture = NouvelEventId();
const TypeEventId evenementFinEcriture = NouvelEventId();

std::string_view Contenu(TMemoryStream& memoire) {
  return {reinterpret_cast<const char*>(memoire.Memory()), size_t(memoire.Size())};
}

// Keeps the file as it stands under the backup name, as a file of its own:
// a second name for the same bytes would let an interrupted save leave the
// base and its backup one file, which the next commits would change both.
// The copy is written beside, flushed and renamed, so that the previous
// backup is replaced only once the new one is complete.
bool GarderSauvegarde(const std::string& nom, const std::string& sauvegarde) {
  return CopierFichierDisque(nom, sauvegarde);
}

// A name made of a GUID with its braces, then the extension: the temporary
// files of whole writes (TFichierReseau).
bool EstNomTemporaire(std::string_view nom, std::string_view extension) {
  if (nom.size() != 38 + extension.size() || nom.compare(38, std::string::npos, extension) != 0) return false;
  if (nom[0] != '{' || nom[37] != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    const bool tiret = i == 9 || i == 14 || i == 19 || i == 24;
    if (tiret ? nom[i] != '-' : !std::isxdigit(static_cast<unsigned char>(nom[i]))) return false;
  }
  return true;
}

// Whether "<name>.tmp<pid>" (or libzip's "<name>.tmp<pid>.XXXXXX" beside it)
// is the temporary of a base, a backup, an archive or a restore: the name
// before ".tmp" ends with one of the program's extensions.
bool EstNomDeTravail(std::string_view nom) {
  auto finit = [&](std::string_view ext) {
    if (nom.size() < ext.size()) return false;
    for (size_t i = 0; i < ext.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(nom[nom.size() - ext.size() + i])) != ext[i]) return false;
    return true;
  };
  return finit(".vlt") || finit(".smp") || finit(".zip");
}

// The pid that ends a copy's name ("<name>.tmp" then the pid) names a
// process that is gone: another program's, never this one's.
bool ProcessusDisparu(std::string_view texte) {
  if (texte.empty() || texte.find_first_not_of("0123456789") != std::string::npos || texte.size() > 9) return false;
  const pid_t pid = pid_t(std::stol(std::string(texte)));
  return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// "<name>.tmp<pid>", optionally followed by libzip's ".XXXXXX": the
// temporary file of a copy, a save, an archive or a restore made by the
// process pid; left over when that process is gone.
bool EstCopieAbandonnee(std::string_view nom) {
  const size_t tmp = nom.rfind(".tmp");
  if (tmp == std::string::npos || tmp == 0 || !EstNomDeTravail(nom.substr(0, tmp))) return false;
  std::string_view texte = nom.substr(tmp + 4);
  const size_t point = texte.find('.');
  if (point != std::string::npos) {
    const std::string_view suite = texte.substr(point + 1);
    if (suite.size() != 6 || !std::all_of(suite.begin(), suite.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) != 0;
        }))
      return false;
    texte = texte.substr(0, point);
  }
  return ProcessusDisparu(texte);
}

}  // namespace

// What interrupted saves, archives and restores left in the folder:
// temporary files of whole writes that no program holds open any more (and
// that are not being made right now), and copies whose process is gone. Each
// may be as large as a base; nothing else removes them.
void SupprimerRestesDuDossier(const std::string& dossier, const std::string& extension) {
  namespace fs = std::filesystem;
  const fs::path racine = dossier.empty() ? fs::path(".") : fs::path(dossier);
  // The folder is read name by name: the folder of a base may hold many
  // other files, and only the names that can be leftovers are worth a path
  // and a question to the disk.
  const std::unique_ptr<DIR, int (*)(DIR*)> liste(::opendir(racine.c_str()), &::closedir);
  if (!liste) return;
  const auto maintenant = fs::file_time_type::clock::now();
  while (const dirent* e = ::readdir(liste.get())) {
    const std::string_view entree = e->d_name;
    std::error_code ecFichier;
    if (EstCopieAbandonnee(entree)) {
      // A restore stages its items in a folder of that name.
      fs::remove_all(racine / entree, ecFichier);
      continue;
    }
    if (extension.empty() || !EstNomTemporaire(entree, extension)) continue;
    const fs::path chemin = racine / entree;
    if (!fs::is_regular_file(chemin, ecFichier)) continue;
    // One being written now is held open by its program, and was made just now.
    const auto date = fs::last_write_time(chemin, ecFichier);
    if (ecFichier || maintenant - date < std::chrono::seconds(5)) continue;
    try {
      TPossede<TFluxFichierPartage> libre(
          Nouveau<TFluxFichierPartage>(chemin.string(), uint16_t(fmOpenReadWrite | fmShareExclusive)));
    } catch (const std::exception&) {
      continue;
    }
    fs::remove(chemin, ecFichier);
  }
}

void SupprimerCopiesAbandonnees(const std::string& fichier) {
  namespace fs = std::filesystem;
  const fs::path chemin(fichier);
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  const std::string prefixe = chemin.filename().string() + ".tmp";
  const std::unique_ptr<DIR, int (*)(DIR*)> liste(::opendir(dossier.c_str()), &::closedir);
  if (!liste) return;
  while (const dirent* e = ::readdir(liste.get())) {
    const std::string_view entree = e->d_name;
    if (entree.size() <= prefixe.size() || entree.compare(0, prefixe.size(), prefixe) != 0 ||
        !ProcessusDisparu(entree.substr(prefixe.size())))
      continue;
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(dossier / entree, ec))) fs::remove(dossier / entree, ec);
  }
}

void SupprimerRestesEnregistrement(const std::string& nom, const std::string&) {
  const std::filesystem::path chemin(nom);
  SupprimerRestesDuDossier(chemin.has_parent_path() ? chemin.parent_path().string() : std::string("."),
                           chemin.extension().string());
}

namespace {

// Every failure of a read but those that pass as they are becomes
// EExceptionLectureFichier carrying the chained errors.
[[noreturn]] void LeverEchecLecture(IPtr<IResultat>& erreurs, const std::string& message) {
  try {
    throw;
  } catch (const EExceptionAbandonLecture&) {
    throw;
  } catch (const EExceptionFichierManquant&) {
    throw;
  } catch (const EExceptionFormatFichierInconnu& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionFormatFichierInconnu(erreurs);
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionLectureFichier(erreurs);
  }
}

// The physical file over `nom`, created or opened; a failure is the message
// (which names the file) with the exception's result beneath it.
IPtr<IResultat> PoserPhysique(TPossede<TFichierReseau>& physique, const std::string& nom, TypeModeOuvertureFichier mode,
                              bool creer, bool reessayer, const TChaineRessource& message) {
  try {
    physique.reset(
        TFichierReseau::CreerSurFichier(nom, mode, &TBinaryFormatter::ReferenceClasse(), creer, false, reessayer));
  } catch (const std::exception& e) {
    IPtr<IResultat> erreur = NouvelleErreur(Format(message.Texte(), {nom}));
    erreur->AjouterResultat(ErreurDeException(e).get());
    return erreur;
  }
  return nullptr;
}

}  // namespace

bool CopierFichierDisque(const std::string& source, const std::string& cible) { return CopierFichier(source, cible, 1); }

TypeEventId TNetFichier::EvenementDebutLecture() { return evenementDebutLecture; }
TypeEventId TNetFichier::EvenementFinLecture() { return evenementFinLecture; }
TypeEventId TNetFichier::EvenementDebutEcriture() { return evenementDebutEcriture; }
TypeEventId TNetFichier::EvenementFinEcriture() { return evenementFinEcriture; }

// ---- Names and data objects ----------------------------------------------------------------

TNetFichier::TNetFichier(TNetBase* base, const std::string& nomOuExtension)
    : TObjetEvent(false, false, nullptr), base_(base) {
  if (nomOuExtension.empty() || nomOuExtension.front() == '.') extension_ = nomOuExtension;
  else DefinirNom(nomOuExtension, true);
}

TNetFichier::~TNetFichier() = default;

void TNetFichier::DefinirExtension(const std::string& extension) {
  extension_ = extension;
  if (!nom_.empty()) nom_ = ChangerExtension(nom_, extension_);
}

void TNetFichier::DefinirNom(const std::string& nom, bool garderExtension) {
  if (nom.empty()) return;
  if (garderExtension && !ExtensionNom(nom).empty()) extension_ = ExtensionNom(nom);
  nom_ = ChangerExtension(nom, extension_);
}

TCustomNetDonnee* TNetFichier::Donnee(int32_t index) {
  return index >= 0 && index < NombreDonnees() ? donnees_[size_t(index)] : nullptr;
}

int32_t TNetFichier::AjouterDonnee(TCustomNetDonnee* donnee) {
  donnees_.push_back(donnee);
  return NombreDonnees();
}

void TNetFichier::RetirerDonnee(TCustomNetDonnee* donnee) {
  donnees_.erase(std::remove(donnees_.begin(), donnees_.end(), donnee), donnees_.end());
}

// ---- The physical file ----------------------------------------------------------------------

bool TNetFichier::Existe() const { return TFile::Existe(nom_); }

bool TNetFichier::Supprimer() {
  if (!Existe()) return true;
  Fermer();
  return TFile::Supprimer(nom_) || !Existe();
}

TStream* TNetFichier::Flux() const noexcept { return physique_ ? physique_->Flux() : nullptr; }

void TNetFichier::DefinirFlux(TStream* flux) {
  physique_.reset(flux ? TFichierReseau::CreerSurFlux(flux, &TBinaryFormatter::ReferenceClasse(), true) : nullptr);
  finCommandes_ = -1;
}

int64_t TNetFichier::Taille() { return physique_ ? Flux()->Size() : TFile::Taille(nom_); }

IPtr<IResultat> TNetFichier::Ouvrir(TypeModeOuvertureFichier mode, bool reessayer) {
  if (physique_) return nullptr;
  finCommandes_ = -1;
  if (!Existe()) return NouvelleErreur(Format(NetFichier_RS_FichierInexistant_S.Texte(), {nom_}));
  return PoserPhysique(physique_, nom_, mode, false, reessayer, NetFichier_RS_OuvertureImpossible_S);
}

IPtr<IResultat> TNetFichier::CreerFichierPhysique(TypeModeOuvertureFichier mode) {
  Fermer();
  return PoserPhysique(physique_, nom_, mode, true, false, NetFichier_RS_CreationImpossible_S);
}

void TNetFichier::ViderTampons() {
  if (!physique_) return;
  try {
    physique_->ViderTampons();
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichierPhysique>(e.what());
  }
}

bool TNetFichier::FichierValide() { return physique_ && (!physique_->FluxFichier() || physique_->Valide()); }

void TNetFichier::Reouvrir(bool avecReouverture) {
  if (FichierValide()) return;
  if (!avecReouverture) LeverErreurNet<EExceptionEcritureFichier>(NetFichier_RS_FichierOuvertInvalide.Texte());
  // The same file again: its next transaction still goes after the last whole one.
  const int64_t finCommandes = finCommandes_;
  Fermer();
  TypeModeOuvertureFichier mode = base_ && base_->ModeOuverture() != GOF_Aucun ? base_->ModeOuverture()
                                                                                : GOF_LectureEcriture;
  if (IPtr<IResultat> erreur = Ouvrir(mode)) {
    IPtr<IResultat> echec = NouvelleErreur(NetFichier_RS_ReouvertureImpossible.Texte());
    echec->AjouterResultat(erreur.get());
    throw EExceptionEcritureFichier(echec);
  }
  finCommandes_ = finCommandes;
}

uint16_t TNetFichier::FormatEcriture() {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  return classe ? classe->NumeroFormat() : 0;
}

TNetFormatter* TNetFichier::CreerFormateurEcriture(TStream* flux) {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  return classe ? classe->Creer(flux, this) : nullptr;
}

// ---- Reading --------------------------------------------------------------------------------

std::string TNetFichier::TexteVersion(const TypeVersion& version) {
  return "Version " + EnTexte(version, false, 4, "");
}

bool TNetFichier::ALire() {
  if (!base_) return true;
  const TypeVersion& versionBase = base_->VersionFichier();
  if (donnees_.empty() || this == base_->Fichier()) return !EstAnterieureA(versionBase, version_, 3);
  for (TCustomNetDonnee* donnee : donnees_)
    if (!EstAnterieureA(versionBase, donnee->Version(), 3)) return true;
  return false;
}

IPtr<IResultat> TNetFichier::DebutLecture() { return AnnoncerPhase(*this, evenementDebutLecture); }
IPtr<IResultat> TNetFichier::FinLecture() { return AnnoncerPhase(*this, evenementFinLecture); }
IPtr<IResultat> TNetFichier::DebutEcriture() { return AnnoncerPhase(*this, evenementDebutEcriture); }
IPtr<IResultat> TNetFichier::FinEcriture() { return AnnoncerPhase(*this, evenementFinEcriture); }

IPtr<IResultat> TNetFichier::Lire(TStream* source, std::vector<std::string>* nomsLus, IProgression* progression) {
  if (!ALire()) {
    return NouvelleErreur(Format(NetFichier_RS_PasALire_SS.Texte(),
                                 {nom_, TexteVersion(base_ ? base_->VersionFichier() : TypeVersion{})}));
  }
  const std::string message = Format(NetFichier_RS_ErreurLecture_S.Texte(), {nom_});
  TMemoryStream memoire;
  if (source) {
    uint32_t taille = 0;
    if (source->Read(&taille, 4) != 4 || int64_t(taille) > source->Restant())
      LeverErreurNet<EExceptionLectureFichier>(message);
    if (taille == 0) return nullptr;
    memoire.SetSize(taille);
    if (memoire.CopyFrom(*source, taille) != int64_t(taille)) LeverErreurNet<EExceptionLectureFichier>(message);
  } else {
    if (!physique_) LeverErreurNet<EExceptionLectureFichier>(message);
    const int64_t taille = Flux()->Size();
    memoire.SetSize(taille);
    Flux()->SetPosition(0);
    if (memoire.CopyFrom(*Flux(), taille) != taille) LeverErreurNet<EExceptionLectureFichier>(message);
  }
  memoire.SetPosition(0);
  finCommandes_ = -1;
  IPtr<IResultat> erreurs;
  try {
    erreurs = LireMemoire(memoire, nomsLus, progression);
  } catch (...) {
    finCommandes_ = -1;
    throw;
  }
  // Only a read of the file itself tells where its next transaction goes.
  if (source) finCommandes_ = -1;
  return erreurs;
}

IPtr<IResultat> TNetFichier::LireMemoire(TMemoryStream& memoire, std::vector<std::string>* nomsLus,
                                         IProgression* progression) {
  const std::string message = Format(NetFichier_RS_ErreurLecture_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  try {
    ChainerSous(DebutLecture().get(), erreurs, message);
    TClasseFormatteur classe = TGestionnaireListeClasses::ClasseLecture(&memoire, nom_);
    if (!classe) LeverErreurNet<EExceptionFormatFichierInconnu>(NetFichier_RS_FormatInconnu.Texte());
    TPossede<TNetFormatter> formateur(classe->Creer(&memoire, this));
    ChainerSous(LireEntete(formateur.get()).get(), erreurs, message);
    if (progression && base_ && base_->EstDansEtat(EB_LectureFlux) && this == base_->Fichier())
      progression->SetValeurMax(uint32_t(base_->NombreFichiers() + base_->NombreTables()));
    ChainerSous(LireDonnees(formateur.get(), nomsLus, progression).get(), erreurs, message);
    ChainerSous(LireCommandes(formateur.get()).get(), erreurs, message);
    ChainerSous(FinLecture().get(), erreurs, message);
  } catch (...) {
    LeverEchecLecture(erreurs, message);
  }
  return erreurs;
}

IPtr<IResultat> TNetFichier::LireEntete(TNetFormatter* formateur) {
  IPtr<IResultat> erreur = formateur->LireEntete();
  if (auto* base = dynamic_cast<TNetDatabaseFormatter*>(formateur)) version_ = base->Entete().Version;
  return erreur;
}

IPtr<IResultat> TNetFichier::LireDonnees(TNetFormatter* formateur, std::vector<std::string>* nomsLus,
                                         IProgression* progression) {
  IPtr<IResultat> erreurs;
  try {
    while (formateur->DonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      IPtr<IResultat> erreur = formateur->LireDonnee(donnee);
      if (donnee && nomsLus) nomsLus->push_back(donnee->Nom());
      if (erreur) ChainerSous(erreur.get(), erreurs, erreurs ? std::string() : NetFichier_RS_ErreurLectureDonnees.Texte());
      if (progression) progression->Avancer(1);
    }
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, NetFichier_RS_ErreurLectureDonnees.Texte());
    throw EExceptionLectureStream(erreurs);
  }
  return erreurs;
}

namespace {

// The start of every command block: the string "CMD".
constexpr std::string_view DebutBlocCommande{"\x03\x00\x00\x00" "CMD", 7};

// Whether the bytes from the position to the end are the beginning of a
// command block that the end of the file cut: its start, or a block whose
// size runs past the end.
bool BlocCoupe(std::string_view octets, size_t position) {
  const std::string_view reste = octets.substr(position);
  if (reste.size() < DebutBlocCommande.size() + 4)
    return DebutBlocCommande.substr(0, std::min(reste.size(), DebutBlocCommande.size())) ==
           reste.substr(0, std::min(reste.size(), DebutBlocCommande.size()));
  if (reste.substr(0, DebutBlocCommande.size()) != DebutBlocCommande) return false;
  uint32_t taille;
  std::memcpy(&taille, reste.data() + DebutBlocCommande.size(), 4);
  return uint64_t(taille) > reste.size() - DebutBlocCommande.size() - 4;
}

// Whether a whole transaction lies somewhere after the position: a head block
// whose command blocks all follow with their checksum. Then what comes
// before it was not cut by the end of the file but damaged.
bool TransactionEntiereApres(std::string_view octets, size_t position) {
  static constexpr std::string_view alias{"\x02\x00\x00\x00" "MT", 6};
  // The head block: "CMD", its size, then the alias, the synchronous byte,
  // the empty name, the number, the size and the checksum of the blocks.
  constexpr size_t avantAlias = DebutBlocCommande.size() + 4;
  constexpr size_t tailleTete = avantAlias + alias.size() + 1 + 4 + 12;
  for (size_t trouve = octets.find(alias, position + avantAlias); trouve != std::string_view::npos;
       trouve = octets.find(alias, trouve + 1)) {
    const size_t debut = trouve - avantAlias;
    if (octets.size() - debut < tailleTete || octets.substr(debut, DebutBlocCommande.size()) != DebutBlocCommande)
      continue;
    uint32_t champs[4];  // the name's length, the number, the size, the checksum
    std::memcpy(champs, octets.data() + trouve + alias.size() + 1, sizeof champs);
    const size_t debutBlocs = debut + tailleTete;
    if (champs[0] != 0 || champs[2] > octets.size() - debutBlocs) continue;
    if (TCommandeTransaction::Controle(octets.substr(debutBlocs, champs[2])) == champs[3]) return true;
  }
  return false;
}

// Replayed as a live command is run, so that its own steps before and after
// the work run too, on the base that reads the file; its result is not
// examined.
void Rejouer(TCommandeModification* commande, TNetBase* base) {
  commande->BaseRejeu = base;
  commande->Envoyer(ComportementDe<TComportementLocal>());
}

}  // namespace

// Each commit appended a transaction head and its blocks. A transaction is
// replayed only once all its blocks are read; the last one, cut by a crash
// or a full disk, is dropped and reported. Anything else that cannot be read
// is a damaged file. Blocks without a head (written by earlier programs) are
// replayed one by one.
IPtr<IResultat> TNetFichier::LireCommandes(TNetFormatter* formateur) {
  const std::string message = Format(NetFichier_RS_ErreurLectureCommandes_S.Texte(), {nom_});
  const std::string echec = Format(NetFichier_RS_CommandeEndommagee_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  TStream* flux = formateur->Flux();
  auto* memoire = dynamic_cast<TMemoryStream*>(flux);
  const std::string_view octets =
      memoire ? std::string_view(reinterpret_cast<const char*>(memoire->Memory()), size_t(memoire->Size()))
              : std::string_view();
  const int64_t fin = flux->Size();
  if (!memoire) {
    try {
      while (formateur->CommandeSuivante()) {
        TPossede<TCommandeModification> commande(formateur->LireCommande());
        Rejouer(commande.get(), base_);
      }
    } catch (const std::exception& e) {
      ChainerSous(ErreurDeException(e).get(), erreurs, message);
      throw EExceptionLectureStream(erreurs);
    }
    return erreurs;
  }
  try {
    for (;;) {
      const int64_t debut = flux->Position();
      finCommandes_ = debut;
      if (debut >= fin) break;
      // The last transaction, cut by the end of the file, is dropped and
      // reported; one followed by a whole transaction was damaged.
      auto coupee = [&] {
        if (TransactionEntiereApres(octets, size_t(debut))) LeverErreurNet<EExceptionLectureStream>(echec);
        ChainerSous(NouvelleErreur(Format(NetFichier_RS_TransactionCoupee_S.Texte(), {nom_})).get(), erreurs,
                    message);
      };
      if (!formateur->CommandeSuivante()) {
        if (BlocCoupe(octets, size_t(debut))) {
          coupee();
          break;
        }
        // What follows the blocks is not a block: as the format says, it is
        // not read, but it is not left unsaid either.
        LeverErreurNet<EExceptionLectureStream>(echec);
      }
      if (BlocCoupe(octets, size_t(debut))) {
        coupee();
        break;
      }
      TPossede<TCommandeModification> commande(formateur->LireCommande());
      auto* tete = dynamic_cast<TCommandeTransaction*>(commande.get());
      if (!tete) {
        Rejouer(commande.get(), base_);
        continue;
      }
      const int64_t debutBlocs = flux->Position();
      const int64_t finBlocs = debutBlocs + int64_t(tete->Longueur);
      const bool entiere = finBlocs <= fin && TCommandeTransaction::Controle(octets.substr(
                                                  size_t(debutBlocs), tete->Longueur)) == tete->Somme;
      if (!entiere) {
        coupee();
        break;
      }
      std::vector<TPossede<TCommandeModification>> commandes;
      while (flux->Position() < finBlocs) {
        if (!formateur->CommandeSuivante()) LeverErreurNet<EExceptionLectureStream>(echec);
        commandes.emplace_back(formateur->LireCommande());
        if (dynamic_cast<TCommandeTransaction*>(commandes.back().get())) LeverErreurNet<EExceptionLectureStream>(echec);
      }
      if (flux->Position() != finBlocs || commandes.size() != tete->Nombre)
        LeverErreurNet<EExceptionLectureStream>(echec);
      for (auto& c : commandes) Rejouer(c.get(), base_);
    }
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionLectureStream(erreurs);
  }
  return erreurs;
}

// ---- Writing --------------------------------------------------------------------------------

void TNetFichier::EcrireEntete(TNetFormatter* formateur) { formateur->EcrireEntete(); }

IPtr<IResultat> TNetFichier::EcrireDonnees(TNetFormatter* formateur, IProgression* progression) {
  IPtr<IResultat> erreurs;
  for (TCustomNetDonnee* donnee : donnees_) {
    // The parent's message is formatted with the first error only.
    if (IPtr<IResultat> erreur = formateur->EcrireDonnee(donnee))
      ChainerSous(erreur.get(), erreurs, erreurs ? std::string() : Format(NetFichier_RS_ErreurEcriture_S.Texte(), {nom_}));
    if (progression) progression->Avancer(1);
  }
  return erreurs;
}

IPtr<IResultat> TNetFichier::Ecrire(TStream* cible, IProgression* progression, bool reessayer) {
  if (!cible && !physique_) Reouvrir(true);
  const std::string message = Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {nom_});
  IPtr<IResultat> erreurs;
  try {
    TMemoryStream memoire;
    ChainerSous(DebutEcriture().get(), erreurs, message);
    TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&memoire));
    if (!formateur) return NouvelleErreur(NetFichier_RS_AucuneClasseEcriture.Texte());
    EcrireEntete(formateur.get());
    ChainerSous(EcrireDonnees(formateur.get(), progression).get(), erreurs, message);
    ChainerSous(FinEcriture().get(), erreurs, message);
    formateur.reset();
    if (cible) {
      const auto taille = uint32_t(memoire.Size());
      memoire.SetPosition(0);
      if (cible->Write(&taille, 4) != 4 || cible->CopyFrom(memoire, memoire.Size()) != memoire.Size())
        LeverErreurNet<EExceptionEcritureFichierPhysique>(message);
    } else {
      EcrirePhysique(memoire);
    }
  } catch (const EExceptionEcritureFichierPhysique& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    if (!reessayer) throw EExceptionEcritureFichierPhysique(erreurs);
    Reouvrir(true);
    return Ecrire(cible, progression, false);
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
    throw EExceptionEcritureFichier(erreurs);
  }
  return erreurs;
}

// The physical file replaces its whole content at once (on disk: beside the
// file, flushed, renamed over it), once the backup of the file it replaces
// is made.
void TNetFichier::EcrirePhysique(TMemoryStream& memoire) {
  const std::string ancien = NomFichierAncien();
  if (physique_->FluxFichier() && !ancien.empty() && TFile::Taille(nom_) > 0 && !GarderSauvegarde(nom_, ancien))
    LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_SauvegardeImpossible_SS.Texte(), {ancien, nom_}));
  finCommandes_ = -1;
  try {
    physique_->RemplacerContenu(memoire);
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichierPhysique>(e.what());
  }
}

// One transaction, one append: its head and its blocks reach the file in a
// single write, flushed to disk. A failure cuts the file back to where the
// transaction began before it is reported, so that a later append never
// follows a fragment; a fragment that could not be cut (the disk refusing
// even that) is cut before the next append, and a reader drops it meanwhile.
void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& commandes) {
  const std::string echec = Format(NetFichier_RS_ErreurEcritureCommandes_S.Texte(), {nom_});
  if (!physique_) LeverErreurNet<EExceptionEcritureFichier>(echec);
  if (commandes.empty()) return;
  TMemoryStream blocs;
  TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&blocs));
  if (!formateur) LeverErreurNet<EExceptionEcritureFichier>(NetFichier_RS_AucuneClasseEcriture.Texte());
  for (TCommandeModification* commande : commandes) formateur->EcrireCommande(commande);
  TMemoryStream transaction;
  TPossede<TNetFormatter> ecrivain(CreerFormateurEcriture(&transaction));
  TPossede<TCommandeTransaction> tete(Nouveau<TCommandeTransaction>(uint32_t(commandes.size()), Contenu(blocs)));
  ecrivain->EcrireCommande(tete.get());
  transaction.Seek(0, TOrigineFlux::Fin);
  blocs.SetPosition(0);
  transaction.CopyFrom(blocs, blocs.Size());

  TStream* flux = Flux();
  const int64_t avant = finCommandes_ >= 0 ? finCommandes_ : flux->Size();
  try {
    if (flux->Size() != avant) flux->SetSize(avant);
    flux->SetPosition(avant);
    const std::string_view octets = Contenu(transaction);
    if (flux->Write(octets.data(), int64_t(octets.size())) != int64_t(octets.size()))
      LeverErreurNet<EExceptionEcritureFichier>(echec);
    ViderTampons();
  } catch (const std::exception& e) {
    finCommandes_ = avant;
    try {
      flux->SetSize(avant);
      ViderTampons();
    } catch (const std::exception&) {
      // The fragment stays until the next append cuts it; readers drop it.
    }
    if (dynamic_cast<const EExceptionEcritureFichier*>(&e)) throw;
    LeverErreurNet<EExceptionEcritureFichier>(e.what());
  }
  finCommandes_ = avant + transaction.Size();
}

// ---- Copies ---------------------------------------------------------------------------------

IPtr<IResultat> TNetFichier::VerifierCopiable(const std::string& cible, bool memeExtension) {
  const std::string nom = memeExtension ? ChangerExtension(cible, extension_) : cible;
  if (!TFile::Existe(nom)) return nullptr;
  // Openable exclusively: no other program holds it (its locks say so).
  try {
    TPossede<TFluxFichierPartage> essai(Nouveau<TFluxFichierPartage>(nom, ModeFichier(GOF_LectureEcritureExclusive)));
  } catch (const std::exception&) {
    return NouvelleErreur(Format(NetFichier_RS_CopieImpossible_SS.Texte(), {nom_, nom}));
  }
  return nullptr;
}

IPtr<IResultat> TNetFichier::CopierVers(const std::string& cible, bool memeExtension) {
  const std::string nom = memeExtension ? ChangerExtension(cible, extension_) : cible;
  TMemoryStream contenu;
  bool lu = false;
  if (physique_) {
    const int64_t taille = Flux()->Size();
    contenu.SetSize(taille);
    Flux()->SetPosition(0);
    lu = contenu.CopyFrom(*Flux(), taille) == taille;
    lu = lu && TFile::EcrireEnRemplacant(nom, Contenu(contenu));
  } else {
    lu = CopierFichierDisque(nom_, nom);
  }
  if (!lu)
    return NouvelleErreur(Format(NetFichier_RS_CopieImpossible_SS.Texte(), {nom_, nom}));
  return nullptr;
}

void TNetFichier::CopierDansFlux(IFormatter* cible) {
  const bool ouvert = physique_ != nullptr;
  if (!ouvert) {
    if (IPtr<IResultat> erreur = Ouvrir(GOF_LectureSeule)) throw EExceptionLectureFichier(erreur);
  }
  try {
    Flux()->SetPosition(0);
    auto binaire = IPtr<IFormatter>(cible).Query<IFormatterBinaire>();
    if (!binaire || binaire->EcrireFlux(*Flux()) < 0)
      LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {nom_}));
  } catch (...) {
    if (!ouvert) Fermer();
    throw;
  }
  if (!ouvert) Fermer();
}

bool TNetFichier::AjouterAuZip(TCompresseurZip& archive) {
  if (!physique_ || !Existe()) return false;
  Flux()->SetPosition(0);
  archive.AjouterFlux(nom_, *Flux());
  return true;
}

// ---- TNetFichierParametres -------------------------------------------------------------

TNetFichierParametres::TNetFichierParametres(TNetBase* base, const std::string& nomOuExtension)
    : TNetFichier(base, nomOuExtension) {}
TNetFichierParametres::~TNetFichierParametres() = default;

TNetControleBase::TNetControleBase(TNetBase* base, const std::string& nomOuExtension)
    : TNetFichierParametres(base, nomOuExtension) {}
TNetControleBase::~TNetControleBase() = default;

IPtr<IResultat> TNetFichierParametres::LireParametres(IFormatter* formateur) {
  if (Base() && Base()->DictionnaireParametres()) Base()->DictionnaireParametres()->LireParametres(formateur);
  return nullptr;
}

IPtr<IResultat> TNetFichierParametres::EcrireParametres(IFormatter* formateur) {
  if (Base() && Base()->DictionnaireParametres()) Base()->DictionnaireParametres()->EcrireParametres(formateur);
  return nullptr;
}

IPtr<IResultat> TNetFichierParametres::EnregistrerParametres(bool sansArret, bool avecReprise) {
  const std::string message = Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {NomFichier()});
  try {
    if (!EstOuvert()) LeverErreurNet<EExceptionEcritureFichier>(message);
    // On disk the parameters are saved with the whole file, written beside
    // and renamed: a header rewritten in place could be left half-written.
    if (ecritureComplete_ || FichierPhysique()->FluxFichier()) return Ecrire(nullptr, nullptr, avecReprise);
    return EnregistrerParametresUneFois(avecReprise);
  } catch (const EExceptionEcritureFichier& e) {
    if (!sansArret && Base() && Base()->ModeClientServeur())
      throw EExceptionArretServeurNecessaire(NouvelleErreur(e.Message()));
    return nullptr;
  } catch (const std::exception&) {
    return NouvelleErreur(message);
  }
}

IPtr<IResultat> TNetFichierParametres::EnregistrerParametresUneFois(bool avecReprise) {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  if (!classe) LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_ErreurEcritureFichier_S.Texte(), {NomFichier()}));
  TPossede<TNetFormatter> formateur(classe->Creer(Flux(), this));
  if (!formateur) return NouvelleErreur(NetFichier_RS_PasDeFichier.Texte());
  try {
    return formateur->ReecrireParametres();
  } catch (const std::exception&) {
    formateur.reset();
    if (!avecReprise) return nullptr;
    Reouvrir(true);
    return EnregistrerParametresUneFois(false);
  }
}

}  // namespace vt
