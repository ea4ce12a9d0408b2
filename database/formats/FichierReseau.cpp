/*
 * Opens files with sharing modes enforced by advisory locks, and replaces a file's content so that
 * a failure before the final rename leaves the old file under its name. New content goes to a
 * temporary file in the same folder, is flushed, and is then renamed over the old one, whose locks
 * are held until then. The formatter works through a relay stream, so the stream beneath can be
 * exchanged without rebuilding it. A replacement started by Ouvrir is completed by ViderTampons,
 * by RemplacerContenu or by the destructor, and given up by Abandonner.
 */
#include "database/formats/FichierReseau.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <thread>

#include "database/formats/NetFormatter.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utilitaires.h"

namespace vt {

uint16_t ModeFichier(TypeModeOuvertureFichier mode) {
  switch (mode) {
    case GOF_LectureSeule:
      return fmOpenRead | fmShareDenyNone;
    case GOF_LectureEcriture:
      return fmOpenReadWrite | fmShareDenyWrite;
    case GOF_LectureEcritureExclusive:
      return fmOpenReadWrite | fmShareExclusive;
    default:
      return fmOpenRead | fmShareDenyWrite;
  }
}

// ---- TFluxFichierPartage ---------------------------------------------------------------

namespace {

// The two lock bytes lie far past any content; locks there guard nothing of
// the data, they only tell openers apart.
constexpr off_t OctetPresence = INT64_MAX - 1;  // every opener; an exclusive one alone
constexpr off_t OctetEcriture = INT64_MAX - 2;  // writers alone; deny-writers together

bool EstEcriture(uint16_t mode) { return (mode & 3) == fmOpenWrite || (mode & 3) == fmOpenReadWrite; }
bool EstLecture(uint16_t mode) { return (mode & 3) != fmOpenWrite; }

// 0 when taken (or when the file system keeps no such locks), else errno.
int Verrouiller(int fd, off_t octet, short genre) {
  // Open file description locks belong to the opening, not to the process, so two openings inside
  // one program conflict as well. F_OFD_SETLK does not wait, and the zeroed structure supplies the
  // l_pid of 0 it requires.
  struct flock verrou {};
  verrou.l_type = genre;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = octet;
  verrou.l_len = 1;
  if (::fcntl(fd, F_OFD_SETLK, &verrou) == 0) return 0;
  const int erreur = errno;
  return erreur == EINVAL || erreur == ENOLCK || erreur == EOPNOTSUPP ? 0 : erreur;
}

std::string Dossier(const std::string& chemin) {
  std::string dossier = std::filesystem::path(chemin).parent_path().string();
  return dossier.empty() ? std::string(".") : dossier;
}

// The directory entry of a renamed file reaches the disk too; until it has,
// a crash may bring back the old file. False when the system says it failed
// (a file system that cannot flush folders is not a failure).
bool ViderDossier(const std::string& chemin) {
  int fd = ::open(Dossier(chemin).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool vide = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  ::close(fd);
  return vide;
}

// Called once the rename is done: the new content already bears the name, and the exception
// reports that this may not survive a crash.
[[noreturn]] void DossierNonVide(const std::string& chemin) {
  throw EStreamError(Format(FichierReseau_RS_DossierNonVide_SS.Texte(), {Dossier(chemin), chemin}));
}

// A new name beside the file: a GUID and the file's extension.
std::string NomTemporaire(const std::string& chemin) {
  // Staying in the same folder keeps the later rename within one file system, where it replaces
  // the target in one step.
  return TPath::Combiner(Dossier(chemin),
                         TQLFactoryGUID::NouveauGUID() + std::filesystem::path(chemin).extension().string());
}

}  // namespace

namespace {
// Opens the file and takes the locks of its mode; answers the descriptor.
int OuvrirPartage(const std::string& chemin, uint16_t mode, bool creer, bool exclusif) {
  const int acces = (mode & 3) == fmOpenReadWrite ? O_RDWR : (mode & 3) == fmOpenWrite ? O_WRONLY : O_RDONLY;
  const int options = acces | O_CLOEXEC | (creer ? O_CREAT : 0) | (exclusif ? O_EXCL : 0);
  int fd;
  do {
    fd = ::open(chemin.c_str(), options, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const std::string message = Format(FichierReseau_RS_OuvertureImpossible_SS.Texte(), {chemin, std::strerror(errno)});
    if (creer) throw EFCreateError(message);
    throw EFOpenError(message);
  }
  // A write lock needs a descriptor open for writing and a read lock one open for reading, hence
  // the access tests. For example, GOF_LectureEcriture shares the presence byte and holds the
  // writing byte alone: a GOF_LectureSeule reader, which touches just the presence byte, may join
  // it, a second writer fails on the writing byte, and GOF_LectureEcritureExclusive fails on the
  // presence byte.
  const uint16_t partage = mode & 0xF0;
  int erreur = 0;
  if (partage == fmShareExclusive && EstEcriture(mode)) erreur = Verrouiller(fd, OctetPresence, F_WRLCK);
  else if (EstLecture(mode)) erreur = Verrouiller(fd, OctetPresence, F_RDLCK);
  if (erreur == 0 && EstEcriture(mode)) erreur = Verrouiller(fd, OctetEcriture, F_WRLCK);
  else if (erreur == 0 && partage != fmShareDenyNone && EstLecture(mode))
    erreur = Verrouiller(fd, OctetEcriture, F_RDLCK);
  // Closing also drops a lock already taken on the first byte. A conflict gets its own exception
  // type, apart from other lock errors.
  if (erreur != 0) {
    ::close(fd);
    fd = -1;
    if (erreur == EAGAIN || erreur == EACCES)
      throw EFichierPartage(Format(FichierReseau_RS_FichierPartage_S.Texte(), {chemin}));
    throw EFOpenError(Format(FichierReseau_RS_OuvertureImpossible_SS.Texte(), {chemin, std::strerror(erreur)}));
  }
  return fd;
}
}  // namespace

TFluxFichierPartage::TFluxFichierPartage(const std::string& chemin, uint16_t mode, bool creer, bool exclusif)
    : TFileStream(chemin, DescripteurOuvert{OuvrirPartage(chemin, mode, creer, exclusif)}), mode_(mode) {}

void TFluxFichierPartage::Vider() {
  if (::fsync(Descripteur()) != 0) throw EStreamError(Format(FichierReseau_RS_ViderImpossible_S.Texte(), {Chemin()}));
}

bool TFluxFichierPartage::DatesLisibles() const {
  struct stat s;
  return Descripteur() >= 0 && ::fstat(Descripteur(), &s) == 0;
}

// ---- TFichierReseau ---------------------------------------------------------------------

namespace {

// The stream the formatter works on: it follows the file object's stream, so
// that a content replaced keeps the formatter.
class TFluxRelais : public TStream {
  VT_CLASSE(TFluxRelais, TStream)
 public:
  TStream* Cible = nullptr;
  int64_t Read(void* tampon, int64_t nombre) override { return Cible->Read(tampon, nombre); }
  int64_t Write(const void* tampon, int64_t nombre) override { return Cible->Write(tampon, nombre); }
  int64_t Seek(int64_t decalage, TOrigineFlux origine) override { return Cible->Seek(decalage, origine); }
  int64_t Size() override { return Cible->Size(); }
  void SetSize(int64_t taille) override { Cible->SetSize(taille); }
};

TBinaryFormatter* CreerFormateur(TClass classe, TStream* flux) {
  // A network formatter class builds its own formatter; when it answers null, the choice goes on
  // to the sized form and then the plain one, which also serves a null class.
  if (auto* format = dynamic_cast<const TClasseNetFormatter*>(classe))
    if (TNetFormatter* f = format->Creer(flux, nullptr)) return f;
  if (classe && classe->HeriteDe(&TBinaryFormatterWithSize::ReferenceClasse()))
    return Nouveau<TBinaryFormatterWithSize>(flux);
  return Nouveau<TBinaryFormatter>(flux);
}

// Bounds of the retries of an opening: a file locked for good must not hang
// the program.
constexpr int EssaisOuverture = 20;
// Twenty attempts have 19 pauses between them, so a file that stays locked costs about 19 x 50 =
// 950 ms of waiting before the last error is passed on.
constexpr auto PauseOuverture = std::chrono::milliseconds(50);

}  // namespace

void TFichierReseau::Attacher(TStream* flux, bool possedeFlux, TClass classeFormatteur) {
  // The file object owns the stream from here, whatever happens.
  TPossede<TStream> garde(possedeFlux ? flux : nullptr);
  auto* relais = Nouveau<TFluxRelais>();
  TPossede<TStream> gardeRelais(relais);
  relais->Cible = flux;
  formateur_.reset(CreerFormateur(classeFormatteur, relais));
  formateur_->LeverExceptions = false;
  formateur_->AttacherConteneur(Identite());
  relais_ = std::move(gardeRelais);
  flux_ = flux;
  possedeFlux_ = possedeFlux;
  garde.release();
}

TFichierReseau::~TFichierReseau() {
  if (RemplacementEnCours()) {
    // An object created with one exception in flight is committed if one is still in flight at its
    // destruction, and abandoned if there are two, because the second arose during its life and
    // the content may be incomplete.
    if (std::uncaught_exceptions() > exceptionsALaCreation_) {
      Abandonner();
    } else {
      try {
        ViderTampons();
      } catch (...) {
        // The failure stops here, since a destructor must not throw; after a failed rename this
        // removes the temporary file and leaves the old one.
        Abandonner();
      }
    }
  }
  // The formatter uses the relay and the relay the stream, so they go in that order.
  formateur_.reset();
  relais_.reset();
  if (possedeFlux_) Detruire(flux_);
}

bool TFichierReseau::ChercherInterface(const TGUID& iid, void** obj) {
  if (TObjetInterfacable::ChercherInterface(iid, obj)) return true;
  return formateur_ && formateur_->ChercherInterface(iid, obj);
}

TFichierReseau* TFichierReseau::CreerSurFlux(TStream* flux, TClass classeFormatteur, bool possedeFlux) {
  TPossede<TFichierReseau> fichier(Nouveau<TFichierReseau>());
  fichier->Attacher(flux, possedeFlux, classeFormatteur);
  return fichier.release();
}

TFichierReseau* TFichierReseau::Ouvrir(const std::string& nom, TypeModeOuvertureFichier mode, TClass classeFormatteur,
                                       bool remplacer) {
  const uint16_t acces = ModeFichier(mode);
  TPossede<TFichierReseau> fichier(Nouveau<TFichierReseau>());
  fichier->exceptionsALaCreation_ = std::uncaught_exceptions();
  if (remplacer && TFile::Existe(nom)) {
    // The old file is held in the same mode until the new content takes its
    // name: a program that holds it refuses the replacement.
    TPossede<TFluxFichierPartage> ancien(Nouveau<TFluxFichierPartage>(nom, acces));
    const std::string temporaire = NomTemporaire(nom);
    auto* nouveau = Nouveau<TFluxFichierPartage>(temporaire, acces, true, true);
    try {
      fichier->Attacher(nouveau, true, classeFormatteur);
    } catch (...) {
      std::remove(temporaire.c_str());
      throw;
    }
    fichier->remplace_ = std::move(ancien);
    fichier->cible_ = nom;
  } else {
    // Nothing is truncated: an existing file keeps its content, and an absent one is created
    // directly even when remplacer is set.
    fichier->Attacher(Nouveau<TFluxFichierPartage>(nom, acces, true), true, classeFormatteur);
  }
  return fichier.release();
}

TFichierReseau* TFichierReseau::CreerSurFichier(const std::string& nom, TypeModeOuvertureFichier mode,
                                                TClass classeFormatteur, bool creationAutorisee, bool remplacer,
                                                bool reessayer) {
  const std::string complet = TPath::Developper(nom);
  if (!creationAutorisee && !TFile::Existe(complet))
    throw EFCreateError(Format(FichierReseau_RS_CreationImpossible_S.Texte(), {complet}));
  for (int essai = 1;; ++essai) {
    try {
      return Ouvrir(complet, mode, classeFormatteur, remplacer);
    } catch (const std::exception&) {
      // Any standard exception leads to another attempt, not just a sharing conflict.
      if (!reessayer || essai >= EssaisOuverture) throw;
    }
    std::this_thread::sleep_for(PauseOuverture);
  }
}

TFichierReseau* TFichierReseau::CreerCopie(TFichierReseau* source, TClass classeFormatteur, const std::string& nom,
                                           TypeModeOuvertureFichier mode, bool creationAutorisee, bool remplacer,
                                           bool reessayer) {
  if (!classeFormatteur && source && source->Formatter()) classeFormatteur = &source->Formatter()->ClassType();
  TPossede<TFichierReseau> copie(
      CreerSurFichier(nom, mode, classeFormatteur, creationAutorisee, remplacer, reessayer));
  TStream* origine = source ? source->Flux() : nullptr;
  if (origine && origine->Size() > 0) {
    const int64_t position = origine->Position();
    origine->SetPosition(0);
    const int64_t taille = origine->Size();
    const int64_t copies = copie->Flux()->CopyFrom(*origine, taille);
    // The source's position is restored before the check, so a short copy leaves it as found. The
    // throw then destroys copie during unwinding, which abandons a replacement in progress.
    origine->SetPosition(position);
    if (copies != taille)
      throw EStreamError(Format(FichierReseau_RS_CreationImpossible_S.Texte(), {TPath::Developper(nom)}));
  }
  return copie.release();
}

bool TFichierReseau::Valide() const {
  TFluxFichierPartage* fichier = FluxFichier();
  return fichier && fichier->DatesLisibles();
}

void TFichierReseau::ViderTampons() {
  TFluxFichierPartage* fichier = FluxFichier();
  if (!fichier) return;
  // The data must reach the disk before the rename, or a crash could leave the name on a file with
  // missing content.
  fichier->Vider();
  if (!RemplacementEnCours()) return;
  if (std::rename(fichier->Chemin().c_str(), cible_.c_str()) != 0)
    throw EStreamError(Format(FichierReseau_RS_RemplacementImpossible_S.Texte(), {cible_}));
  // Copied because cible_ is cleared before the folder flush. By then the replacement counts as
  // finished, so an error there cannot make the destructor remove the new file.
  const std::string cible = cible_;
  fichier->DefinirChemin(cible_);
  remplace_.reset();
  cible_.clear();
  if (!ViderDossier(cible)) DossierNonVide(cible);
}

void TFichierReseau::Abandonner() {
  if (!RemplacementEnCours()) return;
  if (TFluxFichierPartage* fichier = FluxFichier()) std::remove(fichier->Chemin().c_str());
  remplace_.reset();
  cible_.clear();
}

void TFichierReseau::RemplacerContenu(TStream& contenu) {
  const int64_t taille = contenu.Size();
  contenu.SetPosition(0);
  TFluxFichierPartage* fichier = FluxFichier();
  if (!fichier) {
    // A stream that is not a shared file is overwritten in place; a failure midway leaves it
    // partly written.
    flux_->SetSize(0);
    flux_->SetPosition(0);
    if (flux_->CopyFrom(contenu, taille) != taille)
      throw EStreamError(Format(FichierReseau_RS_RemplacementImpossible_S.Texte(), {std::string()}));
    return;
  }
  // A replacement in progress already writes beside the old file.
  if (RemplacementEnCours()) {
    fichier->SetSize(0);
    fichier->SetPosition(0);
    if (fichier->CopyFrom(contenu, taille) != taille)
      throw EStreamError(Format(FichierReseau_RS_RemplacementImpossible_S.Texte(), {cible_}));
    ViderTampons();
    return;
  }
  const std::string chemin = fichier->Chemin();
  // The sharing bits stay and the access becomes read-write, as the new file has to be filled:
  // fmOpenRead | fmShareDenyWrite becomes fmOpenReadWrite | fmShareDenyWrite.
  const uint16_t mode = uint16_t((fichier->Mode() & 0xF0) | fmOpenReadWrite);
  TPossede<TFluxFichierPartage> nouveau(Nouveau<TFluxFichierPartage>(NomTemporaire(chemin), mode, true, true));
  try {
    if (nouveau->CopyFrom(contenu, taille) != taille) throw EStreamError(std::string());
    nouveau->Vider();
    if (std::rename(nouveau->Chemin().c_str(), chemin.c_str()) != 0) throw EStreamError(std::string());
  } catch (const std::exception&) {
    // flux_ still points to the old stream, so after this the object works on as before.
    std::remove(nouveau->Chemin().c_str());
    throw EStreamError(Format(FichierReseau_RS_RemplacementImpossible_S.Texte(), {chemin}));
  }
  nouveau->DefinirChemin(chemin);
  TFluxFichierPartage* ancien = fichier;
  flux_ = nouveau.release();
  // Redirected before the old stream is destroyed, so the relay is not left pointing at a dead
  // object.
  static_cast<TFluxRelais*>(relais_.get())->Cible = flux_;
  // The old file goes with its locks: the new one holds them already.
  if (possedeFlux_) Detruire(ancien);
  // The new stream was made here, so it is owned even when the old one belonged to the caller.
  possedeFlux_ = true;
  if (!ViderDossier(chemin)) DossierNonVide(chemin);
}

}  // namespace vt
