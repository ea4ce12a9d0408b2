/*
 * Keeps a table of records about files stored beside the base (kind, relative path, size,
 * checksum) in step with the files themselves. A change checks the path, then alters the disk and
 * the record, with transactions that roll records back on failure. Outside client-server mode, the
 * content a change replaces, moves or deletes is kept in a folder of copies, named by record
 * identifier, until the next successful save; reading the base again puts those copies back. The
 * folders of the kinds are declared on first use and forgotten when the base is read or renamed.
 */
#include "data/fichiers/TableFichiersExternes.h"

#include <openssl/evp.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "base/archives/ArchivesZip.h"
#include "base/product/SupNetBase.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace fs = std::filesystem;

void* XiFichierExterne = nullptr;

// ---- Results ----------------------------------------------------------------------

TResultatFichierExterne::TResultatFichierExterne(uint32_t code) : TResultat(true, false, nullptr) {
  SetCardinal(0, code);
}

// A code without a case of its own, CFE_Indeterminee included, gets the undetermined text.
std::string TResultatFichierExterne::Message() {
  switch (Code()) {
    case CFE_Succes: return TableFichiersExternes_RS_Succes.Texte();
    case CFE_Inexistant: return TableFichiersExternes_RS_Inexistant.Texte();
    case CFE_Utilise: return TableFichiersExternes_RS_Utilise.Texte();
    case CFE_Desynchronise: return TableFichiersExternes_RS_Desynchronise.Texte();
    case CFE_CopieFlux: return TableFichiersExternes_RS_CopieFlux.Texte();
    case CFE_ArticleInexistant: return TableFichiersExternes_RS_ArticleInexistant.Texte();
    case CFE_CreationRepertoires: return TableFichiersExternes_RS_CreationRepertoires.Texte();
    case CFE_Renommage: return TableFichiersExternes_RS_Renommage.Texte();
    case CFE_Suppression: return TableFichiersExternes_RS_Suppression.Texte();
    case CFE_CheminRefuse: return TableFichiersExternes_RS_CheminRefuse.Texte();
    default: return TableFichiersExternes_RS_Indeterminee.Texte();
  }
}

// Does not return. Callers rely on this to end a branch: without the throw, CheminVerifie would go
// on with a refused path.
void LeverResultatFichierExterne(uint32_t code) {
  throw EResultat(AdopterResultat(Nouveau<TResultatFichierExterne>(code)));
}

// The answer is wider than the 32-bit code, so -1 cannot be mistaken for one. It covers both
// foreign exceptions and results raised by other tables.
int64_t CodeFichierExterneDe(const std::exception& e) {
  const auto* r = dynamic_cast<const EResultat*>(&e);
  if (!r) return -1;
  IPtr<IResultat> resultat = const_cast<EResultat*>(r)->GetResultat();
  IPtr<IResultatFichierExterne> code = resultat.Query<IResultatFichierExterne>();
  return code ? int64_t(code->Code()) : -1;
}

namespace {

// A refusal answered by a record operation is raised as it is.
void LeverSiEchec(const IPtr<IResultat>& resultat) {
  // A null result counts as success, as the record conversions below return it.
  if (resultat && resultat->EstErreur()) throw EResultat(resultat);
}

// A transaction of the table's base for the life of the object: rolled back
// unless committed, so that every failure leaves the records as they were.
class TTransactionFichier {
 public:
  explicit TTransactionFichier(TNetBase* base) {
    // When the base gives no transactional face, the object stays empty and both ends of its life
    // do nothing.
    if (auto* b = BaseTransactionnelle(base)) transaction_ = b->DebuterTransaction();
  }
  ~TTransactionFichier() {
    if (transaction_) transaction_->Annuler();
  }
  void Valider() {
    TNetTransaction* t = transaction_;
    // Forgotten before the commit, so that a commit that throws is not followed by a rollback of
    // the same transaction in the destructor.
    transaction_ = nullptr;
    if (t) t->Valider();
  }
  TTransactionFichier(const TTransactionFichier&) = delete;
  TTransactionFichier& operator=(const TTransactionFichier&) = delete;

 private:
  TNetTransaction* transaction_ = nullptr;
};

// Reads the whole stream from its start, wherever the caller had left it, and then puts the
// position back. The content is held entirely in memory.
std::string LireFlux(TStream& flux) {
  const int64_t position = flux.Position();
  flux.SetPosition(0);
  std::string octets;
  char tampon[65536];
  for (int64_t lu; (lu = flux.Read(tampon, sizeof tampon)) > 0;) octets.append(tampon, size_t(lu));
  flux.SetPosition(position);
  return octets;
}

bool CreerDossiersDe(const std::string& chemin) {
  std::error_code e;
  const fs::path parent = fs::path(chemin).parent_path();
  fs::create_directories(parent, e);
  // The folder itself is tested because create_directories also answers false when it already
  // exists.
  return fs::is_directory(parent, e);
}

// Every file under the folder (links to folders not followed), as paths
// relative to it with "/"; sub-folders first walked, then removed when asked
// and they hold no file directly.
void ParcourirFichiers(const fs::path& dossier, const fs::path& racine,
                       const std::function<void(const fs::path& fichier, const std::string& relatif)>& action,
                       bool retirerDossiersVides) {
  std::error_code e;
  // The entries are listed before any is handled, since the action may delete files and change the
  // folder being read.
  std::vector<fs::path> entrees;
  for (fs::directory_iterator i(dossier, e), fin; !e && i != fin; i.increment(e)) entrees.push_back(i->path());
  for (const fs::path& entree : entrees) {
    // The link itself is examined, not its target: a link to a folder goes to the action as a
    // file, and the walk never leaves the tree through it.
    const fs::file_status statut = fs::symlink_status(entree, e);
    if (fs::is_directory(statut)) {
      ParcourirFichiers(entree, racine, action, retirerDossiersVides);
      if (!retirerDossiersVides) continue;
      bool fichierDirect = false;
      // The folder is read again because the action may just have emptied it. If a/b holds one
      // file and the action deletes it, b is removed, then a in turn. The starting folder is never
      // removed.
      for (fs::directory_iterator j(entree, e), fin; !e && j != fin; j.increment(e))
        if (!fs::is_directory(fs::symlink_status(j->path(), e))) fichierDirect = true;
      if (!fichierDirect) fs::remove(entree, e);  // fails while sub-folders remain: left
    } else {
      // Written with "/" so that it can be compared with what CheminSysteme makes of a stored
      // path.
      action(entree, entree.lexically_relative(racine).generic_string());
    }
  }
}

}  // namespace

// ---- Checksums and paths -------------------------------------------------------------

std::string ChecksumOctets(std::string_view octets) {
  unsigned char empreinte[EVP_MAX_MD_SIZE];
  unsigned int longueur = 0;
  EVP_Digest(octets.data(), octets.size(), empreinte, &longueur, EVP_md5(), nullptr);
  static constexpr char Chiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (unsigned int i = 0; i < longueur; ++i) {
    // High half first: the byte 0x3F gives "3F", and the 16 bytes of MD5 give 32 characters.
    // Stored and computed checksums are compared as text, so the capitals must stay.
    texte += Chiffres[empreinte[i] >> 4];
    texte += Chiffres[empreinte[i] & 15];
  }
  return texte;
}

std::string ChecksumFlux(TStream& flux) { return ChecksumOctets(LireFlux(flux)); }

// Judges the text alone, without looking at the disk; CheminVerifie adds the check on real
// folders. DossierGenre applies it to the folder names of the kinds as well.
bool CheminRelatifAcceptable(std::string_view chemin) {
  if (chemin.empty()) return false;
  // Stored in 255 code-page characters, unchanged: a cut or an unmapped
  // character would make the record name another file than the one written.
  const std::string octets = Utf8VersCp1252(chemin);
  if (octets.size() > 255 || Cp1252VersUtf8(octets) != chemin) return false;
  size_t debut = 0;
  // The bound includes the end of the text, so "a/" yields an empty last part and is refused. An
  // empty part also rules out "/a" and "a//b".
  while (debut <= chemin.size()) {
    size_t fin = chemin.find_first_of("\\/", debut);
    if (fin == std::string_view::npos) fin = chemin.size();
    const std::string_view partie = chemin.substr(debut, fin - debut);
    if (partie.empty() || partie == "." || partie == "..") return false;
    // The bytes are taken as unsigned: as signed values, those of an accented UTF-8 letter could
    // be negative, pass for control characters and be refused. Refusing ":" shuts out drive
    // letters.
    for (unsigned char c : partie)
      if (c < 0x20 || c == 0x7F || c == ':') return false;
    debut = fin + 1;
  }
  return true;
}

std::string CheminSysteme(std::string_view chemin) {
  std::string systeme(chemin);
  for (char& c : systeme)
    if (c == '\\') c = '/';
  return systeme;
}

// ---- The table -----------------------------------------------------------------------

void TNetFichierExterne::DeclarerIndex() {
  TypeFichierExterneXi& f = FichierExterneCourant();
  // The kind comes first so that FichiersDuGenre can list the records of one kind by the leading
  // field; FichierExiste searches the same index with both fields.
  DeclarerIndexChamps(Xi(), IndexFichierExterneGenreChemin, true,
                      {ChampCardinal(f.Genre),
                       {&f.CheminRelatif, sizeof(TypeChaineCourte255), ComparerChainesCourtesSansCasse}});
}

namespace {

// The stored and the in-memory records hold the same fields: one list for
// both directions.
VT_CHAMPS_COMMUNS(CopierChamps, Ident, Genre, CheminRelatif, Taille, Checksum)

}  // namespace

IPtr<IResultat> TNetFichierExterne::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeFichierExterneStocke*>(stocke);
  auto& f = *static_cast<TypeFichierExterneXi*>(xi);
  CopierChamps(s, f);
  return nullptr;
}

IPtr<IResultat> TNetFichierExterne::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& f = *static_cast<const TypeFichierExterneXi*>(xi);
  auto& s = *static_cast<TypeFichierExterneStocke*>(stocke);
  CopierChamps(f, s);
  return nullptr;
}

IPtr<IResultat> TNetFichierExterne::FinLecture() {
  IPtr<IResultat> resultat = TNetXiVT::FinLecture();
  // The base just read is the last saved one, while the files may have changed since: the copies
  // bring them back to it. The records must be loaded first, as each copy is matched to one by its
  // identifier.
  if (!Base() || !Base()->EstDansEtat(EB_LectureFlux)) RestaurerCopiesTransaction();
  // The root folder depends on the base's file name, so the kinds are declared again at the next
  // use.
  genres_.clear();
  genresDeclares_ = false;
  return resultat;
}

IPtr<IResultat> TNetFichierExterne::FinEcriture() {
  IPtr<IResultat> resultat = TNetXiVT::FinEcriture();
  // Saved under a new name, the base has another root folder and the declared ones no longer
  // apply.
  if (Base() && Base()->EstDansEtat(EB_NouveauNom)) {
    genres_.clear();
    genresDeclares_ = false;
  }
  // The saved base now holds what the files hold: the copies are no longer
  // needed. A write that failed keeps them, so that the next reading still
  // brings the files back to the base on disk.
  if (!resultat || !resultat->EstErreur()) ViderCopiesTransaction();
  return resultat;
}

bool TNetFichierExterne::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_FICHIEREXTERNE");
  auto* genre = AjouterColonne<TStructureChampCardinal>(s, true, "GENRE");
  auto* chemin = AjouterColonne<TStructureChampChaine>(s, true, "CHEMINRELATIF", 255);
  AjouterColonne<TStructureChampInteger>(s, false, "TAILLE");
  AjouterColonne<TStructureChampChaine>(s, false, "CHECKSUM", 65);
  return FermerTableSQL(s, "IX_VLT_FICHIEREXTERNE", {genre, chemin});
}

// The names given here must be those of the columns declared in StructureSQL.
VT_LIGNE_SQL(TNetFichierExterne, TypeFichierExterneStocke, f) {
  ValeurCardinal(ligne, "GENRE", f.Genre);
  ValeurTexte(ligne, "CHEMINRELATIF", f.CheminRelatif);
  // The column takes a signed 32-bit value: up to 2147483647 bytes it is the real size, beyond
  // that just the low 32 bits.
  ValeurEntier(ligne, "TAILLE", int32_t(uint32_t(uint64_t(f.Taille) & 0xFFFFFFFFu)));
  ValeurTexte(ligne, "CHECKSUM", f.Checksum);
}

// ---- Lookups ---------------------------------------------------------------------------

bool TNetFichierExterne::LireDans(uint32_t numero, TypeFichierExterneXi& fichier) const {
  return LireEnregistrement(Xi(), numero, &fichier, sizeof fichier);
}

// Both separators are accepted, since stored paths may use either: "a\b.doc" gives "b.doc". An
// unknown record gives an empty name.
std::string TNetFichierExterne::NomFichier(uint32_t numero) const {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) return {};
  const std::string chemin = f.CheminRelatif.Texte();
  const size_t separateur = chemin.find_last_of("\\/");
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

// A second declaration of the same kind replaces the first.
void TNetFichierExterne::DeclarerGenre(const TInfosGenreFichierExterne& infos) { genres_[infos.Genre] = infos; }

void TNetFichierExterne::GenresDeclares() {
  if (genresDeclares_) return;
  // Set before the call, so that a lookup made from within DeclarerGenres does not start the
  // declaration again.
  genresDeclares_ = true;
  DeclarerGenres();
}

// The pointer leads into the table of kinds and dies when FinLecture or FinEcriture clears it: use
// it at once and do not keep it.
const TInfosGenreFichierExterne* TNetFichierExterne::InfosGenre(uint32_t genre) {
  GenresDeclares();
  auto i = genres_.find(genre);
  return i == genres_.end() ? nullptr : &i->second;
}

std::string TNetFichierExterne::DossierGenre(uint32_t genre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(genre);
  // Without a root or a folder name the kind would be the root itself, or
  // the program's folder: no file goes there.
  if (!infos || infos->DossierRacine.empty() || !CheminRelatifAcceptable(infos->NomDossier)) return {};
  return TPath::Combiner(infos->DossierRacine, infos->NomDossier);
}

std::string TNetFichierExterne::SousDossierGenre(uint32_t genre) {
  const TInfosGenreFichierExterne* infos = InfosGenre(genre);
  return infos ? infos->NomDossier : std::string();
}

// Builds text from the record without checking it or the disk. With the folder "docs" and the path
// "a/b.txt", the complete form is "docs/a/b.txt", still relative to the root. Use CheminPhysique
// to reach the file.
std::string TNetFichierExterne::CheminFichier(uint32_t numero, bool complet) {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) return {};
  const std::string relatif = f.CheminRelatif.Texte();
  if (!complet) return relatif;
  // Relative to the root: joined by hand, since the path helper makes paths full.
  const std::string dossier = SousDossierGenre(f.Genre);
  return dossier.empty() || dossier.back() == '/' ? dossier + relatif : dossier + "/" + relatif;
}

int64_t TNetFichierExterne::TailleFichier(uint32_t numero) const {
  TypeFichierExterneXi f;
  return LireDans(numero, f) ? f.Taille : 0;
}

// Answers from the records alone: the file may be missing from the disk.
bool TNetFichierExterne::FichierExiste(uint32_t genre, std::string_view cheminRelatif) const {
  TypeFichierExterneXi cle{};
  cle.Genre = genre;
  cle.CheminRelatif.Definir(cheminRelatif);
  return XiTrouverEgal(Xi(), IndexFichierExterneGenreChemin, &cle) != 0;
}

std::vector<uint32_t> TNetFichierExterne::FichiersDuGenre(uint32_t genre) const {
  std::vector<uint32_t> numeros;
  ListerParPremierChamp(const_cast<void*>(Xi()), IndexFichierExterneGenreChemin, &TypeFichierExterneXi::Genre, genre,
                        numeros);
  return numeros;
}

std::string TNetFichierExterne::CheminRelatif(std::string_view complet, std::string_view racine) {
  // One more than the root, for the separator. The root "/base" and "/base/a.txt" give "a.txt".
  // Nothing compares the two texts, so the full path has to start with the root, given without a
  // final separator.
  const size_t coupe = racine.size() + 1;
  return coupe >= complet.size() ? std::string() : std::string(complet.substr(coupe));
}

std::string TNetFichierExterne::RacineOuVide(std::string_view nom) {
  const std::string racine = DossierRacine();
  // An empty root stays empty, because combining it with a name would yield a full path somewhere
  // else.
  return racine.empty() ? std::string() : TPath::Combiner(racine, nom);
}

// The gate to the disk for the operations on a single file: it returns a path under the folder of
// the kind or raises CFE_CheminRefuse. It also serves files that do not exist yet.
std::string TNetFichierExterne::CheminVerifie(uint32_t genre, std::string_view cheminRelatif) {
  const std::string dossier = DossierGenre(genre);
  if (dossier.empty() || !CheminRelatifAcceptable(cheminRelatif)) LeverResultatFichierExterne(CFE_CheminRefuse);
  const std::string chemin = TPath::Combiner(dossier, CheminSysteme(cheminRelatif));
  // Links resolved, the file must still lie below the kind's folder.
  std::error_code e1, e2;
  // The weak form resolves the part of the path that exists and keeps the rest, which a file about
  // to be created needs.
  const fs::path base = fs::weakly_canonical(dossier, e1);
  const fs::path cible = fs::weakly_canonical(chemin, e2);
  if (e1 || e2) LeverResultatFichierExterne(CFE_CheminRefuse);
  // With the base /r/docs and a link leading to /tmp, the target /tmp/f becomes "../../tmp/f" and
  // is refused for its first part. A first part "." means the folder itself, which is no file.
  const fs::path relatif = cible.lexically_relative(base);
  if (relatif.empty() || *relatif.begin() == ".." || *relatif.begin() == "." || relatif.is_absolute())
    LeverResultatFichierExterne(CFE_CheminRefuse);
  // The joined path is returned, not the resolved one, so renaming or removing acts on a link
  // rather than on its target.
  return chemin;
}

// Turns a refusal into an empty path; SupprimerFichier needs this to drop a record whose path is
// not acceptable.
std::string TNetFichierExterne::CheminPhysique(uint32_t numero) {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) return {};
  try {
    return CheminVerifie(f.Genre, f.CheminRelatif.Texte());
  } catch (const std::exception&) {
    return {};
  }
}

// ---- Changes ---------------------------------------------------------------------------

void TNetFichierExterne::AjouterFichier(const std::string& cheminRelatif, uint32_t genre, uint32_t& numero,
                                        TStream& contenu) {
  // Stays 0 until everything has succeeded, so a caller that catches a failure does not hold the
  // number of a cancelled record.
  numero = 0;
  const std::string chemin = CheminVerifie(genre, cheminRelatif);
  TTransactionFichier transaction(Base());
  const std::string octets = LireFlux(contenu);
  TypeFichierExterneXi f{};
  f.Genre = genre;
  f.CheminRelatif.Definir(cheminRelatif);
  f.Taille = int64_t(octets.size());
  f.Checksum.Definir(ChecksumOctets(octets));
  uint32_t cree = 0;
  // The record comes before the file: if its creation is refused, the disk has not been touched,
  // and if the writing then fails, the transaction takes the record back.
  LeverSiEchec(CreerArticle(&f, cree));
  if (!CreerDossiersDe(chemin)) LeverResultatFichierExterne(CFE_CreationRepertoires);
  if (!TFile::EcrireEnRemplacant(chemin, octets)) LeverResultatFichierExterne(CFE_CopieFlux);
  transaction.Valider();
  numero = cree;
}

void TNetFichierExterne::RenommerFichier(uint32_t numero, const std::string& nouveauChemin) {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) throw EResultat(AdopterResultat(Nouveau<TResultatBaseArticleInexistant>(this)));
  // Both paths are checked, the old one too, before the transaction opens. The kind does not
  // change, so the file stays within the same folder tree.
  const std::string ancien = CheminVerifie(f.Genre, f.CheminRelatif.Texte());
  const std::string nouveau = CheminVerifie(f.Genre, nouveauChemin);
  TTransactionFichier transaction(Base());
  std::string copie;
  // Read before the record changes, since the reading finds the file through the stored path.
  const bool avecCopie = CopieDeSecours(numero, copie);
  f.CheminRelatif.Definir(nouveauChemin);
  LeverSiEchec(ModifierArticle(numero, &f));
  std::error_code e;
  if (!CreerDossiersDe(nouveau)) LeverResultatFichierExterne(CFE_Renommage);
  fs::rename(ancien, nouveau, e);
  if (e) LeverResultatFichierExterne(CFE_Renommage);
  transaction.Valider();
  // Kept only once the renaming is committed. The copy is named by the identifier, which renaming
  // leaves alone, so a later reading writes it at the path the saved record gives.
  if (avecCopie) SauverCopieTransaction(f.Ident, copie);
}

void TNetFichierExterne::RemplacerContenuFichier(uint32_t numero, TStream& contenu, bool restauration) {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) throw EResultat(AdopterResultat(Nouveau<TResultatBaseArticleInexistant>(this)));
  const std::string chemin = CheminVerifie(f.Genre, f.CheminRelatif.Texte());
  std::string copie;
  // The old content must be read before it is overwritten. A restoration takes no copy, as what it
  // overwrites is the unsaved content.
  const bool avecCopie = !restauration && CopieDeSecours(numero, copie);
  const std::string octets = LireFlux(contenu);
  if (!CreerDossiersDe(chemin)) LeverResultatFichierExterne(CFE_CreationRepertoires);
  if (!TFile::EcrireEnRemplacant(chemin, octets)) LeverResultatFichierExterne(CFE_CopieFlux);
  // While restoring, the record has just been read from the saved base and already describes these
  // bytes.
  if (restauration) return;
  f.Taille = int64_t(octets.size());
  f.Checksum.Definir(ChecksumOctets(octets));
  LeverSiEchec(ModifierArticle(numero, &f));
  if (avecCopie) SauverCopieTransaction(f.Ident, copie);
}

void TNetFichierExterne::SupprimerFichier(uint32_t numero, bool tolererAbsence) {
  TypeFichierExterneXi f;
  if (!LireDans(numero, f)) throw EResultat(AdopterResultat(Nouveau<TResultatBaseArticleInexistant>(this)));
  const std::string chemin = CheminPhysique(numero);
  {
    TTransactionFichier transaction(Base());
    std::string copie;
    const bool avecCopie = CopieDeSecours(numero, copie);
    std::error_code e;
    const bool supprime = !chemin.empty() && fs::remove(chemin, e) && !e;
    // remove answers false without an error when the file was not there. With tolererAbsence, a
    // missing file or a refused path is accepted, but a file still present raises. The link itself
    // is tested, so one whose target is gone counts as present.
    if (!supprime && (!tolererAbsence || (!chemin.empty() && fs::exists(fs::symlink_status(chemin, e)))))
      LeverResultatFichierExterne(CFE_Suppression);
    transaction.Valider();
    if (avecCopie) SauverCopieTransaction(f.Ident, copie);
  }
  LeverSiEchec(SupprimerArticle(numero));
}

void TNetFichierExterne::LireContenuFichier(uint32_t numero, TMemoryStream& contenu) {
  // The caller gets the whole checked content or an empty stream: each failure path below clears
  // it again.
  contenu.Clear();
  try {
    TypeFichierExterneXi f;
    if (!LireDans(numero, f)) LeverResultatFichierExterne(CFE_ArticleInexistant);
    const std::string chemin = CheminVerifie(f.Genre, f.CheminRelatif.Texte());
    std::ifstream entree(chemin, std::ios::binary);
    if (!entree) {
      std::error_code e;
      // A file that exists but does not open is reported as in use, otherwise as missing.
      LeverResultatFichierExterne(fs::exists(chemin, e) ? CFE_Utilise : CFE_Inexistant);
    }
    std::ostringstream octets;
    octets << entree.rdbuf();
    if (entree.bad()) LeverResultatFichierExterne(CFE_CopieFlux);
    const std::string lu = octets.str();
    // The size is compared first and spares the checksum when it differs. A file changed outside
    // the table ends here, while an empty file with a recorded size of 0 passes.
    if (int64_t(lu.size()) != f.Taille || ChecksumOctets(lu) != f.Checksum.Texte())
      LeverResultatFichierExterne(CFE_Desynchronise);
    contenu.Write(lu.data(), int64_t(lu.size()));
    // Writing has left the position at the end; the reader expects the start.
    contenu.SetPosition(0);
  } catch (const EResultat&) {
    contenu.Clear();
    throw;
  } catch (const std::exception&) {
    contenu.Clear();
    LeverResultatFichierExterne(CFE_Indeterminee);
  }
}

// Goes from the disk to the records and deletes what no record names. The records must be fully
// loaded when it runs: a kind without a record loses the files in its folder.
void TNetFichierExterne::PurgerFichiersNonReferences() {
  GenresDeclares();
  for (const auto& [genre, infos] : genres_) {
    if (!(infos.Options & OptionGenrePurge)) continue;
    const std::string dossier = DossierGenre(genre);
    std::error_code e;
    // A folder of the kind that is itself a link is left alone.
    if (dossier.empty() || !fs::is_directory(fs::symlink_status(dossier, e))) continue;
    std::set<std::string> references;
    TypeFichierExterneXi f;
    for (uint32_t n : FichiersDuGenre(genre))
      if (LireDans(n, f)) references.insert(CheminSysteme(f.CheminRelatif.Texte()));
    ParcourirFichiers(
        dossier, dossier,
        [&](const fs::path& fichier, const std::string& relatif) {
          std::error_code ignore;
          if (!references.count(relatif)) fs::remove(fichier, ignore);
        },
        true);
  }
}

// The reverse of the purge: records whose file is absent. The folder is walked once and the
// records are looked up in the result. Presence alone is tested, not size or checksum, and without
// a folder the readable records are all reported.
std::vector<uint32_t> TNetFichierExterne::FichiersManquants(uint32_t genre) {
  std::vector<uint32_t> manquants;
  const std::vector<uint32_t> numeros = FichiersDuGenre(genre);
  if (numeros.empty()) return manquants;
  std::set<std::string> trouves;
  const std::string dossier = DossierGenre(genre);
  std::error_code e;
  if (!dossier.empty() && fs::is_directory(dossier, e))
    ParcourirFichiers(
        dossier, dossier, [&](const fs::path&, const std::string& relatif) { trouves.insert(relatif); }, false);
  TypeFichierExterneXi f;
  for (uint32_t n : numeros)
    if (LireDans(n, f) && !trouves.count(CheminSysteme(f.CheminRelatif.Texte()))) manquants.push_back(n);
  // The index lists them by path; callers get them by rising number.
  std::sort(manquants.begin(), manquants.end());
  return manquants;
}

// ---- Copies kept until the next save -----------------------------------------------------

bool TNetFichierExterne::CopieDeSecours(uint32_t numero, std::string& copie) {
  if (!Base() || Base()->ModeClientServeur()) return false;
  try {
    TMemoryStream contenu;
    LireContenuFichier(numero, contenu);
    copie = contenu.Octets();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TNetFichierExterne::SauverCopieTransaction(uint32_t ident, const std::string& copie) {
  const std::string dossier = DossierCopiesTransaction();
  if (dossier.empty() || !TDirectory::Creer(dossier)) return;
  // Only the first copy since the last save: it holds the saved content.
  const std::string fichier = TPath::Combiner(dossier, std::to_string(ident));
  // If content A was saved, then replaced by B and later by C, the first change stores A and the
  // second finds it there and leaves it: the restoration brings back A, not B.
  if (!TFile::Existe(fichier)) TFile::EcrireEnRemplacant(fichier, copie);
}

void TNetFichierExterne::ViderCopiesTransaction() {
  const std::string dossier = DossierCopiesTransaction();
  if (dossier.empty() || !TDirectory::Existe(dossier)) return;
  AdopterResultat(TDirectory::ViderDossier(dossier));
}

void TNetFichierExterne::RestaurerCopiesTransaction() {
  const std::string dossier = DossierCopiesTransaction();
  if (dossier.empty() || !TDirectory::Existe(dossier)) return;
  for (const std::string& nom : TDirectory::ListeFichiers(dossier)) {
    // Names not written by SauverCopieTransaction are skipped. The largest 32-bit identifier,
    // 4294967295, has 10 digits, and with that limit stoull cannot overflow.
    if (nom.empty() || nom.size() > 10 || nom.find_first_not_of("0123456789") != std::string::npos) continue;
    const uint64_t ident = std::stoull(nom);
    uint32_t numero = 0;
    // Ten digits can still exceed 32 bits, as 9999999999 does. A copy whose record is not in the
    // base read has nowhere to go.
    if (ident > 0xFFFFFFFFu || !NumeroDIdent(uint32_t(ident), numero)) continue;
    try {
      std::ifstream entree(TPath::Combiner(dossier, nom), std::ios::binary);
      std::ostringstream octets;
      octets << entree.rdbuf();
      TMemoryStream copie(octets.str());
      // True writes the bytes alone: the record stays as read and no new copy enters the folder
      // being emptied.
      RemplacerContenuFichier(numero, copie, true);
    } catch (const std::exception&) {
      // One file that cannot be put back does not keep the others.
    }
  }
  // Needed before further changes, since a copy left here would be taken for the first one and
  // keep the newer content from being stored.
  ViderCopiesTransaction();
}

// ---- The base's table ----------------------------------------------------------------------

// The folders' names come from the language module, as the archives name
// them: they follow the language of the installation.
std::string NomDossierGenre(uint32_t genre) {
  switch (genre) {
    case GFE_DocumentJoint: return ArchivesZip_SupDocJointNomRepartoire.Texte();
    case GFE_LettreType: return ArchivesZip_SupLettreTypeNomRepartoire.Texte();
    case GFE_CourrierEnvoye: return ArchivesZip_SupCourrierEnvoyeNomRepartoire.Texte();
    // An empty name makes DossierGenre answer no folder, so an unknown kind is refused.
    default: return {};
  }
}

void TNetTableFichiersExternes::DeclarerGenres() {
  const std::string racine = DossierRacine();
  // The kinds share one root and differ by their folder; all of them take part in the purge.
  for (uint32_t genre : {GFE_DocumentJoint, GFE_LettreType, GFE_CourrierEnvoye})
    DeclarerGenre({genre, racine, NomDossierGenre(genre), OptionGenrePurge});
}

std::string TNetTableFichiersExternes::DossierRacine() {
  // Derived from the base's file name, which is why a reading or a new name makes the kinds be
  // declared again.
  return Base() ? DossierDocumentsJoints(Base()->NomFichier()) : std::string();
}

bool TNetTableFichiersExternes::DossierDuGenre(uint32_t genre, std::string& dossier) {
  dossier.clear();
  // Kinds outside this range are refused here, before any lookup.
  if (genre < GFE_DocumentJoint || genre > GFE_CourrierEnvoye) return false;
  dossier = DossierGenre(genre);
  return !dossier.empty();
}

// The table name given here is the one TableFichiersExternes searches for, so the two must change
// together.
TNetTableFichiersExternes* DeclarerTableFichiersExternes(TNetBase* base, const TypeVersion& version) {
  auto* table =
      EnregistrerTableDe<TNetTableFichiersExternes>(base, version, XiFichierExterne, ".SFX", "FICHIEREXTERNE");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

// Null when the base has no such table or when the one found is of another type.
TNetFichierExterne* TableFichiersExternes(TNetBase* base) {
  return dynamic_cast<TNetFichierExterne*>(TableDeBase(base, "FICHIEREXTERNE"));
}

}  // namespace vt
