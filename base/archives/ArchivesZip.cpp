#include "base/archives/ArchivesZip.h"
#include "base/fichiers/RestesDeTravail.h"
#include "base/product/SupNetBase.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Fichiers.h"

#include <fcntl.h>
#include <iconv.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <new>
#include <utility>

#include "database/bases/NetBase.h"
#include "database/formats/FichierReseau.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/services/Patience.h"
#include "foundation/services/Progression.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/Format.h"
#include "foundation/text/Minuscules.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// Index of the first occurrence of motif in texte, ignoring case; npos when none.
size_t ChercherSansCasse(const std::string& texte, const std::string& motif) {
  if (motif.empty()) return std::string::npos;
  return Minuscules(texte).find(Minuscules(motif));
}

std::string RemplacerToutSansCasse(const std::string& texte, const std::string& motif, const std::string& par) {
  if (motif.empty()) return texte;
  const std::string bas = Minuscules(texte), motifBas = Minuscules(motif);
  std::string r;
  size_t debut = 0;
  for (size_t i = bas.find(motifBas); i != std::string::npos; i = bas.find(motifBas, debut)) {
    r += texte.substr(debut, i - debut) + par;
    debut = i + motif.size();
  }
  return r + texte.substr(debut);
}

// The name with the first occurrence of the extension removed, ignoring case.
std::string SansExtension(const std::string& nom, const std::string& extension) {
  const size_t i = ChercherSansCasse(nom, extension);
  return i == std::string::npos ? nom : nom.substr(0, i) + nom.substr(i + extension.size());
}

VT_INSTANCE_STATIQUE(PortsArchivesZip, TPortsArchivage)

// Shown at once: a refusal queued for a later showing would leave the
// command ending without a word, and a question must be answered before
// the command goes on.
void Message(const std::string& texte, const std::string& titre) {
  AfficherBoiteDeDialogue(true, texte, titre, true, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}
// `ecraser`: Yes overwrites a file, and No is the default.
bool Question(const std::string& texte, bool ecraser = false) {
  return AfficherBoiteDeDialogue(true, texte, std::string(), true, 0, 0, 0, nullptr,
                                 BD_Oui | BD_Non | (ecraser ? BD_DefautRefus : 0), GB_Confirmation) == BD_ReponseOui;
}

// An item name that would leave the folder it is extracted into.
bool ElementDangereux(const std::string& nom) {
  if (nom.empty() || nom.front() == '/' || nom.front() == '\\') return true;
  if (nom.size() >= 2 && nom[1] == ':') return true;  // a drive
  std::string partie;
  for (size_t i = 0; i <= nom.size(); ++i) {
    if (i == nom.size() || nom[i] == '/' || nom[i] == '\\') {
      if (partie == "..") return true;
      partie.clear();
    } else {
      partie += nom[i];
    }
  }
  return false;
}

struct ArchiveLue {
  explicit ArchiveLue(const std::string& nom) {
    int erreur = 0;
    z = zip_open(nom.c_str(), ZIP_RDONLY, &erreur);
    if (!z) throw Exception(Format(ArchivesZip_ArchiveIllisible_S.Texte(), {nom}));
  }
  ~ArchiveLue() {
    if (z) zip_discard(z);
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
      const char* nom = zip_get_name(z, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
      noms.emplace_back(nom ? nom : "");
    }
    return noms;
  }
  ::zip* z = nullptr;
};

std::string ExtensionDe(const std::string& nom) { return fs::path(nom).extension().string(); }

// The gauge of the wait screen in progress, when there is one, set to go
// from 0 to the total; the answer advances it by one step.
std::function<void()> PasDeLaPatience(uint32_t total) {
  IProgression* patience = PatienceCourante();
  if (!patience) return {};
  patience->SetValeurMin(0);
  patience->SetValeurMax(total);
  patience->SetValeur(0);
  return [patience] { patience->Avancer(1); };
}

// A task under a wait screen with a gauge and no interrupt button: the
// screen in progress is the task's while it runs, and the task sets the
// gauge (the counting wait screen would run the task once per count).
void PatienterAvecJauge(const std::string& texte, const TRoutinePatience& tache) {
  PatienterImp(texte, tache, /*avecJauge*/ true, /*avecInterruption*/ false, {});
}

}  // namespace

namespace {

// A base file on disk and the files named like it (less the excluded extensions).
void AjouterFichierEtCompagnons(TCompresseurLibZip& archive, const std::string& nomBase) {
  archive.AjouterFichier(nomBase);
  const std::vector<std::string> exclues = TNetBase::ExtensionsNonCopiees();
  const fs::path base(nomBase);
  std::error_code erreur;
  for (const auto& entree : fs::directory_iterator(base.parent_path().empty() ? "." : base.parent_path(), erreur)) {
    const fs::path& p = entree.path();
    if (!entree.is_regular_file() || p.stem() != base.stem() || p == base) continue;
    const std::string ext = Minuscules(p.extension().string());
    if (std::find(exclues.begin(), exclues.end(), ext) != exclues.end()) continue;
    archive.AjouterFichier(p.string());
  }
}

VT_INSTANCE_STATIQUE(PortsAssistance, TPortsAssistance)

}  // namespace

// ---- TCompresseurLibZip ------------------------------------------------------------------------

TCompresseurLibZip::~TCompresseurLibZip() {
  if (zip_) zip_discard(zip_);
}

void TCompresseurLibZip::DefinirArchive(const std::string& archive) {
  std::string ext = ExtensionDe(archive);
  for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
  archive_ = ext == ".ZIP" ? archive : archive + ".zip";
}

// libzip writes beside the file it is given ("<name>.XXXXXX") and renames:
// given "<archive>.tmp<pid>", what a killed archive leaves carries the
// process's number and is removed once that process is gone.
std::string TCompresseurLibZip::Temporaire() const { return archive_ + ".tmp" + std::to_string(::getpid()); }

::zip* TCompresseurLibZip::Ouvrir() {
  if (!zip_) {
    int erreur = 0;
    zip_ = zip_open(Temporaire().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!zip_) LeverErreurNet<EExceptionEcritureFichier>(Format(ArchivesZip_EcritureImpossible_S.Texte(), {archive_}));
  }
  return zip_;
}

std::string TCompresseurLibZip::NomDansArchive(const std::string& fichier) const {
  const fs::path chemin(fichier);
  if (!DossierBase.empty()) {
    // The path below the base folder, drive and dot steps left out.
    std::string relatif = chemin.lexically_normal().lexically_relative(fs::path(DossierBase).lexically_normal()).generic_string();
    if (!relatif.empty() && !ElementDangereux(relatif)) return relatif;
  }
  return chemin.filename().string();
}

bool TCompresseurLibZip::AjouterFichier(const std::string& fichier) {
  std::error_code erreur;
  if (!fs::is_regular_file(fichier, erreur)) return false;
  ::zip* z = Ouvrir();
  zip_source_t* source = zip_source_file(z, fichier.c_str(), 0, -1);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(z, NomDansArchive(fichier).c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  // The item keeps the file's modification time.
  struct stat etat {};
  if (::stat(fichier.c_str(), &etat) == 0) zip_file_set_mtime(z, zip_uint64_t(index), etat.st_mtime, 0);
  nombre_ = int32_t(zip_get_num_entries(z, 0));
  return true;
}

bool TCompresseurLibZip::AjouterFlux(const std::string& fichier, TStream& flux) {
  std::error_code erreur;
  if (!fs::exists(fichier, erreur)) return false;
  ::zip* z = Ouvrir();
  std::string octets(size_t(flux.Size()), '\0');
  flux.SetPosition(0);
  if (!octets.empty()) flux.Read(octets.data(), int64_t(octets.size()));
  tampons_.push_back(std::move(octets));
  const std::string& garde = tampons_.back();
  zip_source_t* source = zip_source_buffer(z, garde.data(), garde.size(), 0);
  if (!source) return false;
  if (zip_file_add(z, NomDansArchive(fichier).c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  nombre_ = int32_t(zip_get_num_entries(z, 0));
  return true;
}

// libzip gives the items equal shares of the work, in order: the items done
// are the whole part of the fraction times their number. An exception must
// not cross libzip's frames: it is kept, the writing cancelled, and it is
// raised again once libzip has returned.
void TCompresseurLibZip::Avancer(double fraction) {
  if (erreurProgression_) return;
  const int32_t faits = std::min(nombre_, int32_t(fraction * nombre_ + 1e-9));
  try {
    while (ecrits_ < faits) {
      ++ecrits_;
      Progression();
    }
  } catch (...) {
    erreurProgression_ = std::current_exception();
  }
}

void TCompresseurLibZip::Enregistrer() {
  ::zip* z = Ouvrir();
  ecrits_ = 0;
  erreurProgression_ = nullptr;
  if (Progression) {
    zip_register_progress_callback_with_state(
        z, 0.0, [](zip_t*, double fraction, void* moi) { static_cast<TCompresseurLibZip*>(moi)->Avancer(fraction); },
        nullptr, this);
    zip_register_cancel_callback_with_state(
        z, [](zip_t*, void* moi) { return static_cast<TCompresseurLibZip*>(moi)->erreurProgression_ ? 1 : 0; },
        nullptr, this);
  }
  // libzip writes beside its file and renames it into place; that file is
  // then renamed over the archive.
  std::error_code erreur;
  if (zip_close(z) != 0) {
    const std::string message = zip_strerror(z);
    zip_discard(z);
    zip_ = nullptr;
    fs::remove(Temporaire(), erreur);
    if (erreurProgression_) std::rethrow_exception(std::exchange(erreurProgression_, nullptr));
    LeverErreurNet<EExceptionEcritureFichier>(Format(ArchivesZip_EcritureImpossible_S.Texte(), {archive_}) + " : " + message);
  }
  zip_ = nullptr;
  tampons_.clear();
  // An archive without any item is not written.
  if (fs::exists(Temporaire(), erreur)) {
    fs::rename(Temporaire(), archive_, erreur);
    if (erreur) {
      fs::remove(Temporaire(), erreur);
      LeverErreurNet<EExceptionEcritureFichier>(Format(ArchivesZip_EcritureImpossible_S.Texte(), {archive_}));
    }
  }
  // The last items' steps, when libzip's last report fell short of them.
  if (Progression) {
    Avancer(1.0);
    if (erreurProgression_) std::rethrow_exception(std::exchange(erreurProgression_, nullptr));
  }
}

// ---- Names ---------------------------------------------------------------------------------------

std::string NomArchiveProposee(const std::string& nomBase) {
  if (nomBase.size() < 4) return nomBase + ".zip";
  return nomBase.substr(0, nomBase.size() - 4) + "(" + ExtensionDe(nomBase) + ").zip";
}

std::string NomBaseRestaureeProposee(const std::string& nomArchive, const std::string& extension) {
  const std::string tronque = nomArchive.size() >= 4 ? nomArchive.substr(0, nomArchive.size() - 4) : nomArchive;
  return tronque + ArchivesZip_EcrZipArchive.Texte() + extension;
}

std::string NomEnAscii(const std::string& nom) {
  // Transliteration follows the character type of a UTF-8 locale.
  locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
  locale_t avant = utf8 ? uselocale(utf8) : locale_t(0);
  std::string r;
  iconv_t cd = iconv_open("ASCII//TRANSLIT", "UTF-8");
  if (cd != iconv_t(-1)) {
    std::string entree = nom;
    char* in = entree.data();
    size_t restant = entree.size();
    std::string sortie(entree.size() * 4 + 8, '\0');
    char* out = sortie.data();
    size_t place = sortie.size();
    while (restant > 0) {
      if (iconv(cd, &in, &restant, &out, &place) == size_t(-1)) {
        if (errno == E2BIG) break;
        // An unconvertible byte becomes "_".
        ++in;
        --restant;
        if (place > 0) *out++ = '_', --place;
      }
    }
    sortie.resize(sortie.size() - place);
    iconv_close(cd);
    r = sortie;
  }
  if (utf8) {
    uselocale(avant);
    freelocale(utf8);
  }
  for (char& c : r)
    if (static_cast<unsigned char>(c) > 127 || c == '?') c = '_';
  return r;
}

bool FichierUtiliseParAutreProgramme(const std::string& nom) {
  std::error_code erreur;
  if (!fs::exists(nom, erreur)) return false;
  // A base is held through the share locks of its open mode: opening it
  // exclusively is what another program holding it refuses.
  try {
    TPossede<TFluxFichierPartage> libre(Nouveau<TFluxFichierPartage>(nom, ModeFichier(GOF_LectureEcritureExclusive)));
    return false;
  } catch (const std::exception&) {
    return true;
  }
}

// ---- Archiving -----------------------------------------------------------------------------------

bool ArchiverBase(TNetBase* baseOuverte, const std::string& nomBase, const TOptionsArchivage& options,
                  const std::string& nomArchive) {
  bool fait = false;
  RetenirDossierDeTravail(nomArchive);
  PatienterAvecJauge(ArchivesZip_EcrZipCompactageEnCours.Texte(), [&] {
    TPossede<TCompresseurLibZip> archive(Nouveau<TCompresseurLibZip>(nomArchive));
    if (baseOuverte) {
      baseOuverte->AjouterBaseAuZip(*archive, TNetBase::ExtensionsNonCopiees(), true);
    } else {
      if (FichierUtiliseParAutreProgramme(nomBase)) {
        Message(ArchivesZip_EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation.Texte(),
                ArchivesZip_EcrZipArchivageImpossible.Texte());
        return;
      }
      AjouterFichierEtCompagnons(*archive, nomBase);
    }
    // The external folders, with their paths below the base's folder.
    const fs::path base(nomBase);
    const fs::path dossierExterne = base.parent_path() / base.stem();
    std::error_code erreur;
    if (fs::is_directory(dossierExterne, erreur)) {
      archive->DossierBase = base.parent_path().string();
      const std::pair<bool, std::string> dossiers[] = {
          {options.DocumentsJoints, ArchivesZip_SupDocJointNomRepartoire.Texte()},
          {options.LettresTypes, ArchivesZip_SupLettreTypeNomRepartoire.Texte()},
          {options.Courriers, ArchivesZip_SupCourrierEnvoyeNomRepartoire.Texte()}};
      for (const auto& [coche, nom] : dossiers) {
        const fs::path dossier = dossierExterne / nom;
        if (!coche || !fs::is_directory(dossier, erreur)) continue;
        for (const auto& entree : fs::recursive_directory_iterator(dossier, erreur))
          if (entree.is_regular_file()) archive->AjouterFichier(entree.path().string());
      }
    }
    // The items are packed as the archive is written: that is what the gauge counts.
    archive->Progression = PasDeLaPatience(uint32_t(archive->NombreElements()));
    archive->Enregistrer();
    fait = true;
  });
  return fait;
}

// ---- Restoring -----------------------------------------------------------------------------------

std::string ExtensionBaseArchivee(const std::string& nomArchive) {
  ArchiveLue archive(nomArchive);
  for (const std::string& nom : archive.Noms()) {
    const std::string ext = Minuscules(ExtensionDe(nom));
    if (ext == ".vlt" || ext == ".smp") return ExtensionDe(nom);
  }
  return {};
}

namespace {

// An item to write: its index in the archive, its path below the folder
// once renamed, and the size the archive gives it.
struct TElementRestaure {
  zip_uint64_t index;
  fs::path relatif;
  uint64_t taille;
};

// The longest name a folder entry may have, less the room of a temporary suffix.
constexpr size_t LongueurNomMaximum = 255 - 16;

// Writes one item into the file, streamed, never more than the archive
// says it holds.
void ExtraireElement(::zip* archive, const TElementRestaure& e, const fs::path& fichier,
                     const std::string& nomArchive) {
  zip_file_t* element = zip_fopen_index(archive, e.index, 0);
  if (!element) throw Exception(Format(ArchivesZip_ArchiveIllisible_S.Texte(), {nomArchive}));
  const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    zip_fclose(element);
    LeverErreurNet<EExceptionEcritureFichier>(Format(ArchivesZip_EcritureImpossible_S.Texte(), {fichier.string()}));
  }
  char tampon[65536];
  zip_int64_t lus = 0;
  uint64_t total = 0;
  bool ecrit = true;
  while (ecrit && (lus = zip_fread(element, tampon, sizeof tampon)) > 0) {
    total += uint64_t(lus);
    if (total > e.taille) {
      lus = -1;
      break;
    }
    for (zip_int64_t fait = 0; ecrit && fait < lus;) {
      const ssize_t n = ::write(fd, tampon + fait, size_t(lus - fait));
      if (n < 0 && errno == EINTR) continue;
      ecrit = n > 0;
      fait += n > 0 ? n : 0;
    }
  }
  zip_fclose(element);
  ecrit = ecrit && ::fsync(fd) == 0;
  ::close(fd);
  if (lus < 0) throw Exception(Format(ArchivesZip_ArchiveIllisible_S.Texte(), {nomArchive}));
  if (!ecrit)
    LeverErreurNet<EExceptionEcritureFichier>(Format(ArchivesZip_EcritureImpossible_S.Texte(), {fichier.string()}));
}

}  // namespace

void RestaurerArchive(const std::string& nomArchive, const std::string& cible) {
  ArchiveLue archive(nomArchive);
  const std::vector<std::string> noms = archive.Noms();
  // Nothing is written from an archive that would write elsewhere.
  for (const std::string& nom : noms)
    if (ElementDangereux(nom)) throw Exception(Format(ArchivesZip_ElementDangereux_S.Texte(), {nom}));

  const fs::path cheminCible(cible);
  const fs::path dossier = cheminCible.parent_path().empty() ? fs::path(".") : cheminCible.parent_path();
  const std::string nomCible = cheminCible.filename().string();
  const std::string souche = SansExtension(nomCible, ExtensionDe(nomCible));
  // The stem of the base item: the first whose extension is exactly ".vlt",
  // else exactly ".smp".
  std::string source;
  for (const char* ext : {".vlt", ".smp"}) {
    for (const std::string& nom : noms)
      if (ExtensionDe(nom) == ext) {
        source = SansExtension(fs::path(nom).filename().string(), ext);
        break;
      }
    if (!source.empty()) break;
  }

  // The names once renamed must stay inside the folder too, fit a folder
  // entry, and never need a file and a folder of one name.
  std::vector<TElementRestaure> elements;
  uint64_t total = 0;
  for (size_t i = 0; i < noms.size(); ++i) {
    std::string relatif = source.empty() ? noms[i] : RemplacerToutSansCasse(noms[i], source, souche);
    if (ElementDangereux(relatif)) throw Exception(Format(ArchivesZip_ElementDangereux_S.Texte(), {relatif}));
    if (relatif.back() == '/' || relatif.back() == '\\') continue;  // a folder item
    std::replace(relatif.begin(), relatif.end(), '\\', '/');
    const fs::path chemin = fs::path(relatif).lexically_normal();
    for (const fs::path& partie : chemin)
      if (partie.native().size() > LongueurNomMaximum)
        throw Exception(Format(ArchivesZip_ElementImpossible_S.Texte(), {relatif}));
    zip_stat_t etat;
    zip_stat_init(&etat);
    if (zip_stat_index(archive.z, zip_uint64_t(i), 0, &etat) != 0 || !(etat.valid & ZIP_STAT_SIZE))
      throw Exception(Format(ArchivesZip_ArchiveIllisible_S.Texte(), {nomArchive}));
    total += etat.size;
    // An item given twice: the last one is what the folder gets.
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [&](const TElementRestaure& e) { return e.relatif == chemin; }),
                   elements.end());
    elements.push_back({zip_uint64_t(i), chemin, etat.size});
  }
  std::error_code erreur;
  for (const TElementRestaure& e : elements) {
    // A link already in the folder where an item goes (its companion
    // folder, a file) would take the item wherever it points: refused, never
    // followed, whether it points inside or outside or nowhere.
    fs::path sousLeDossier;
    for (const fs::path& partie : e.relatif) {
      sousLeDossier /= partie;
      if (fs::is_symlink(fs::symlink_status(dossier / sousLeDossier, erreur)))
        throw Exception(Format(ArchivesZip_LienSurLeChemin_S.Texte(), {(dossier / sousLeDossier).string()}));
    }
    for (fs::path parent = e.relatif.parent_path(); !parent.empty(); parent = parent.parent_path()) {
      const bool fichierDansArchive = std::any_of(elements.begin(), elements.end(),
                                                  [&](const TElementRestaure& f) { return f.relatif == parent; });
      const fs::path surDisque = dossier / parent;
      if (fichierDansArchive || (fs::exists(surDisque, erreur) && !fs::is_directory(surDisque, erreur)))
        throw Exception(Format(ArchivesZip_ElementImpossible_S.Texte(), {e.relatif.generic_string()}));
    }
    if (fs::is_directory(dossier / e.relatif, erreur))
      throw Exception(Format(ArchivesZip_ElementImpossible_S.Texte(), {e.relatif.generic_string()}));
  }
  // The files the items replace are held exclusively until replaced, as a
  // copy does: one that a program holds open (the base another program
  // works on) is refused, and none can open them meanwhile.
  std::vector<TPossede<TFluxFichierPartage>> tenus;
  for (const TElementRestaure& e : elements) {
    const fs::path destination = dossier / e.relatif;
    if (!fs::exists(destination, erreur)) continue;
    try {
      tenus.emplace_back(
          Nouveau<TFluxFichierPartage>(destination.string(), ModeFichier(GOF_LectureEcritureExclusive)));
    } catch (const EFichierPartage&) {
      throw Exception(Format(ArchivesZip_CibleUtilisee_S.Texte(), {destination.string()}));
    } catch (const std::exception&) {
      throw Exception(Format(ArchivesZip_EcritureImpossible_S.Texte(), {destination.string()}));
    }
  }
  // Every item is on disk before the first is put in place: the free space
  // must hold them all.
  fs::path existant = fs::absolute(dossier, erreur);
  while (existant.has_parent_path() && existant != existant.parent_path() && !fs::exists(existant, erreur))
    existant = existant.parent_path();
  const fs::space_info place = fs::space(existant, erreur);
  if (!erreur && total > place.available)
    throw Exception(Format(ArchivesZip_PlaceInsuffisante_S.Texte(), {nomArchive}));

  // The items are written into a folder of their own beside the target
  // (named so that what a killed restore leaves is recognised and removed),
  // then moved into place: a failure leaves the folder as it was.
  const fs::path attente = dossier / ("." + souche + ".vlt.tmp" + std::to_string(::getpid()));
  RetenirDossierDeTravail(cible);
  const fs::path anciens = attente.string() + ".ancien";
  std::vector<fs::path> dossiersCrees, places, remplaces;
  try {
    for (fs::path parent = dossier; !parent.empty() && !fs::exists(parent, erreur); parent = parent.parent_path())
      dossiersCrees.push_back(parent);
    fs::create_directories(dossier);
    fs::remove_all(attente, erreur);
    fs::remove_all(anciens, erreur);
    fs::create_directory(attente);
    PatienterAvecJauge(ArchivesZip_EcrZipDecompactageBaseCours.Texte(), [&] {
      // One step per item of the archive, folders and items given again included.
      const std::function<void()> pas = PasDeLaPatience(uint32_t(noms.size()));
      auto e = elements.begin();
      for (zip_uint64_t i = 0; i < noms.size(); ++i) {
        if (e != elements.end() && e->index == i) {
          fs::create_directories((attente / e->relatif).parent_path());
          ExtraireElement(archive.z, *e, attente / e->relatif, nomArchive);
          ++e;
        }
        if (pas) pas();
      }
      // A file replaced is first moved aside, beside the staging folder (a
      // name no item can take), so that a failure can put it back.
      for (const TElementRestaure& e : elements) {
        const fs::path destination = dossier / e.relatif;
        for (fs::path parent = destination.parent_path(); parent != dossier && !fs::exists(parent, erreur);
             parent = parent.parent_path())
          dossiersCrees.push_back(parent);
        fs::create_directories(destination.parent_path());
        if (fs::exists(destination, erreur)) {
          fs::create_directories((anciens / e.relatif).parent_path());
          fs::rename(destination, anciens / e.relatif);
          remplaces.push_back(e.relatif);
        }
        places.push_back(e.relatif);
        fs::rename(attente / e.relatif, destination);
      }
    });
  } catch (const std::exception& e) {
    // What was put in place goes, and what it replaced comes back.
    for (const fs::path& relatif : places) fs::remove(dossier / relatif, erreur);
    for (const fs::path& relatif : remplaces) fs::rename(anciens / relatif, dossier / relatif, erreur);
    fs::remove_all(attente, erreur);
    fs::remove_all(anciens, erreur);
    // The deepest first: a folder goes once empty.
    std::sort(dossiersCrees.begin(), dossiersCrees.end(),
              [](const fs::path& a, const fs::path& b) { return a.native().size() > b.native().size(); });
    for (const fs::path& cree : dossiersCrees) fs::remove(cree, erreur);
    if (dynamic_cast<const Exception*>(&e)) throw;
    if (dynamic_cast<const std::bad_alloc*>(&e)) throw Exception(ArchivesZip_MemoireInsuffisante.Texte());
    throw Exception(Format(ArchivesZip_RestaurationImpossible_SS.Texte(), {nomArchive, std::string(e.what())}));
  }
  fs::remove_all(attente, erreur);
  fs::remove_all(anciens, erreur);
}

// ---- Support request -----------------------------------------------------------------------------

bool CompacterBase(TCourrierAssistance& courrier, TNetBase* baseOuverte) {
  const fs::path base(courrier.NomFichierBase);
  const std::string archive =
      (fs::path(courrier.DossierPieceJointe) / (NomEnAscii(base.stem().string()) + ".zip")).string();
  courrier.PieceJointe.clear();
  try {
    std::error_code erreur;
    fs::remove(archive, erreur);
    TPossede<TCompresseurLibZip> zip(Nouveau<TCompresseurLibZip>(archive));
    if (baseOuverte) {
      baseOuverte->AjouterBaseAuZip(*zip, TNetBase::ExtensionsNonCopiees(), true);
    } else {
      if (FichierUtiliseParAutreProgramme(courrier.NomFichierBase)) {
        Message(ArchivesZip_EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation.Texte(),
                ArchivesZip_EcrZipArchivageImpossible.Texte());
        return false;
      }
      AjouterFichierEtCompagnons(*zip, courrier.NomFichierBase);
    }
    zip->Progression = PasDeLaPatience(uint32_t(zip->NombreElements()));
    zip->Enregistrer();
    courrier.PieceJointe = zip->NomArchive();
    return true;
  } catch (const std::exception&) {
    // Any failure (a base too large for memory among them) leaves no attachment.
    courrier.PieceJointe.clear();
    return false;
  }
}

void InstallerPortsAssistance(TPortsAssistance ports) { PortsAssistance() = std::move(ports); }

bool EnvoyerBaseAuServiceAssistance() {
  TPortsAssistance& p = PortsAssistance();
  if (!p.TesterConnexion || !p.SaisirCourrier || !p.Envoyer) return false;
  while (!p.TesterConnexion())
    if (!p.ParametrerConnexionInternet || !p.ParametrerConnexionInternet()) return false;
  TCourrierAssistance courrier;
  std::error_code erreur;
  // The archive waits in a folder of this request alone, readable by the
  // user only, and removed whole whatever the outcome.
  std::string modele = (fs::temp_directory_path(erreur) / "VELTARO-SAV-XXXXXX").string();
  if (!mkdtemp(modele.data())) return false;
  courrier.DossierPieceJointe = modele;
  struct TNettoyage {
    std::string dossier;
    ~TNettoyage() {
      std::error_code e;
      fs::remove_all(dossier, e);
    }
  } nettoyage{modele};
  courrier.NomFichierBase = p.FichierBaseOuverte ? p.FichierBaseOuverte() : std::string();
  if (!courrier.NomFichierBase.empty() && fs::exists(courrier.NomFichierBase, erreur)) {
    courrier.NomEtablissement = p.NomEtablissement ? p.NomEtablissement() : std::string();
  } else {
    courrier.NomFichierBase.clear();
  }
  if (!p.SaisirCourrier(courrier)) return false;
  if (courrier.AvecBase && fs::exists(courrier.NomFichierBase, erreur)) {
    TNetBase* ouverte = nullptr;
    if (p.FichierBaseOuverte && courrier.NomFichierBase == p.FichierBaseOuverte()) {
      if (p.BaseOuverteModifiee && p.BaseOuverteModifiee() &&
          Question(ArchivesZip_EcrAffEnvoiBaseAssistanceVoulezVousEnregistrerBase.Texte()) && p.EnregistrerBaseOuverte)
        p.EnregistrerBaseOuverte();
      ouverte = p.BaseOuverte ? p.BaseOuverte() : nullptr;
    }
    bool compacte = false;
    PatienterAvecJauge(ArchivesZip_EcrZipCompactageEnCours.Texte(), [&] { compacte = CompacterBase(courrier, ouverte); });
    if (!compacte) return false;
  }
  return p.Envoyer(courrier);
}

// ---- Commands ------------------------------------------------------------------------------------

void InstallerPortsArchivage(TPortsArchivage ports) { PortsArchivesZip() = std::move(ports); }

bool ArchiverOuRestaurerBase(bool archiver, std::string& nomRestaure) {
  nomRestaure.clear();
  TPortsArchivage& p = PortsArchivesZip();
  try {
    if (archiver) {
      std::string nomBase;
      if (!p.ChoisirBaseAArchiver || !p.ChoisirBaseAArchiver(nomBase)) return false;
      TNetBase* ouverte = p.BaseOuverte ? p.BaseOuverte() : nullptr;
      if (ouverte && ouverte->NomFichier() != nomBase) ouverte = nullptr;
      if (ouverte && p.BaseModifiee && p.BaseModifiee() &&
          Question(ArchivesZip_EcrZipDesirezEnregistrerBase.Texte()) && p.EnregistrerBaseOuverte)
        p.EnregistrerBaseOuverte();
      std::string nomArchive = NomArchiveProposee(nomBase);
      TOptionsArchivage options;
      if (!p.ChoisirArchive || !p.ChoisirArchive(nomArchive, options)) return false;
      std::error_code erreur;
      if (fs::exists(nomArchive, erreur)) {
        if (!Question(Format(ArchivesZip_EcrZipEstPresentSurDisqueDesirezEcraser.Texte(), {nomArchive}), true))
          return false;
        fs::remove(nomArchive, erreur);
      }
      return ArchiverBase(ouverte, nomBase, options, nomArchive);
    }
    std::string nomArchive;
    if (!p.ChoisirArchiveARestaurer || !p.ChoisirArchiveARestaurer(nomArchive)) return false;
    const std::string extension = ExtensionBaseArchivee(nomArchive);
    if (extension.empty()) throw Exception(Format(ArchivesZip_ArchiveSansBase_S.Texte(), {nomArchive}));
    std::string cible = NomBaseRestaureeProposee(nomArchive, extension);
    if (!p.ChoisirBaseRestauree || !p.ChoisirBaseRestauree(extension, cible)) return false;
    RestaurerArchive(nomArchive, cible);
    nomRestaure = cible;
    return true;
  } catch (Exception& e) {
    Message(e.Message(), ArchivesZip_EcrZipArchivageImpossible.Texte());
  } catch (const std::bad_alloc&) {
    Message(ArchivesZip_MemoireInsuffisante.Texte(), ArchivesZip_EcrZipArchivageImpossible.Texte());
  } catch (const std::exception& e) {
    Message(e.what(), ArchivesZip_EcrZipArchivageImpossible.Texte());
  }
  return false;
}

const TPortsArchivage& PortsArchivage() { return PortsArchivesZip(); }

const TPortsAssistance& PortsAssistanceInstalles() { return PortsAssistance(); }

}  // namespace vt
