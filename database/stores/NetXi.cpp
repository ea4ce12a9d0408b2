/*
 * Keeps the articles of one table in an indexed Xi store and moves them between that store, the
 * table's file and the journalled commands. Reading fills the store from fixed-size stored
 * records, and writing walks the store back into them, with a conversion between the two layouts
 * that a table can override. Local changes go through a before step, the store, the journal, the
 * session mark and an after step, whereas replayed commands take a path of their own.
 * CompteurIdent is shared by all these paths and holds the last IDENT given or met, so
 * CreerStockage must come first and a rebuild must save and restore the counter around it.
 */
#include "database/stores/NetXi.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/formats/NetXiVT.h"
#include "database/transactions/ResultatsBase.h"
#include "database/verification/VerificationArticles.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {
// An Xi record begins with two 32-bit words: the article's position in the file, then its IDENT.
// Indexes 2 and 1 are declared on these two words, so their places cannot move alone.
constexpr uint32_t DecalagePosition = 0;
constexpr uint32_t DecalageIdent = 4;

// Goes through memcpy because the record is a plain byte buffer, with no promise of alignment for
// a 32-bit read.
uint32_t LireMot(const void* xi, uint32_t decalage) {
  uint32_t v;
  std::memcpy(&v, static_cast<const uint8_t*>(xi) + decalage, 4);
  return v;
}
void EcrireMot(void* xi, uint32_t decalage, uint32_t v) { std::memcpy(static_cast<uint8_t*>(xi) + decalage, &v, 4); }

// The index that refused the last change of the store, -1 when none did.
int32_t IndexRefus(void* xi) {
  // A refusal can come without an index to blame, hence the test before asking for its number.
  TIndexXi* index = ObjetXi(xi).IndexRefus();
  return index ? index->Numero() : -1;
}

// Keeps the cursor position of a store across a block, whatever happens in it.
class TPositionGardee {
 public:
  // A null store is accepted, and then nothing is pushed or popped.
  explicit TPositionGardee(void* xi) : xi_(xi) {
    if (xi_) XiEmpiler(xi_);
  }
  ~TPositionGardee() {
    if (xi_) XiDepiler(xi_);
  }
  // A copy would pop the position a second time for a single push.
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;

 private:
  void* xi_;
};

// The first error answered, the next ones under it.
void Cumuler(IPtr<IResultat>& cumul, const IPtr<IResultat>& erreur) {
  if (!erreur) return;
  if (cumul) cumul->AjouterResultat(erreur.get());
  else cumul = erreur;
}
}  // namespace

// The store pointer can live in a variable of the caller, reached through adresseXi_, or in
// xiPropre_ when no address is given. A variable of the caller must outlive the table, since the
// destructor still goes through it.
TNetXi::TNetXi(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TCustomNetTable(base, std::move(nomFichier), std::move(nom)), adresseXi_(adresseXi ? adresseXi : &xiPropre_) {}

// Calls made from a destructor stop at this class's versions, so an override of these two methods
// in a derived table does not run here.
TNetXi::~TNetXi() {
  OublierSauvegardeStockage();
  DetruireStockage();
}

// Starts by destroying any present store, which also puts CompteurIdent back to 0. Indexes 1
// (IDENT) and 2 (position) are fixed numbers that the look-ups below use directly. The table's own
// indexes come after them in DeclarerIndex, and NombreIndex must count them all.
int32_t TNetXi::CreerStockage() {
  DetruireStockage();
  XiCreer(*adresseXi_, 0, TailleXi(), uint32_t(NombreIndex()));
  uint8_t* tampon = static_cast<uint8_t*>(Xi());
  XiDeclarerIndex(Xi(), 1, 1, true);
  // The key field is given as an address inside the store's own record buffer, which is what Xi()
  // points to.
  XiDeclarerChampIndex(Xi(), 1, 1, tampon + DecalageIdent, 4, ComparerCardinal);
  XiDeclarerIndex(Xi(), 2, 1, false);
  XiDeclarerChampIndex(Xi(), 2, 1, tampon + DecalagePosition, 4, ComparerCardinal);
  DeclarerIndex();
  return 0;
}

void TNetXi::DetruireStockage() {
  if (*adresseXi_) XiDetruire(*adresseXi_);
  CompteurIdent = 0;
}

uint32_t TNetXi::NombreArticles() { return Xi() ? XiNombre(Xi()) : 0; }

// With the counter at 0, the next article created receives IDENT 1. The verifiers go too and must
// be added again with AjouterVerification.
void TNetXi::Vider() {
  TCustomNetTable::Vider();
  CompteurIdent = 0;
  verificateurs_.clear();
  numerosVerification_.clear();
}

void TNetXi::AjouterVerification(TVerificationArticle* verificateur) {
  if (!verificateur) return;
  verificateurs_.emplace_back(verificateur);
  // Table is null for a verifier added to a table that is not a TNetXiVT.
  verificateur->Table = dynamic_cast<TNetXiVT*>(this);
}

// Answers nil when there is no verifier, no options or the verification is inactive; in these
// cases the numbers waiting in numerosVerification_ stay for a later run.
TResultat* TNetXi::Verifier(TOptionsVerification* options) {
  if (verificateurs_.empty() || !options || !GetActive()) return nullptr;
  // Numbers already collected limit the run to those articles; an empty list means the whole
  // table. Ranks count from 1.
  if (numerosVerification_.empty() && Xi())
    for (uint32_t rang = 1, n = XiNombre(Xi()); rang <= n; ++rang)
      numerosVerification_.push_back(XiArticleDeRang(Xi(), rang, 0));
  std::vector<TVerificationArticle*> verificateurs;
  for (const auto& v : verificateurs_) verificateurs.push_back(v.get());
  IPtr<IResultat> erreur;
  // The walk may delete articles: it works on a copy of the numbers.
  const TCardinalDynArray numeros = numerosVerification_;
  TVerificationArticles::VerifierArticles(options, verificateurs, erreur, numeros, dynamic_cast<TNetXiVT*>(this));
  // Both scopes drop the numbers: the next run sees the articles of then.
  numerosVerification_.clear();
  // Only the message is carried into the new result, as the gathered error is released on return.
  return erreur ? Nouveau<TErreur>(erreur->Message()) : nullptr;
}

// The presence of the array is what switches EcrireDonnees to the selected mode. An array left
// empty therefore writes no article, while no array at all writes the whole table.
void TNetXi::DebutSelection() { selection_.reset(TArrayOfNumero::Create(false, true)); }

void TNetXi::FinSelection() { selection_.reset(); }

// ---- Reading and writing -------------------------------------------------------------

void TNetXi::Ecrire(IFormatter* formateur, TClasseFormat format) {
  // The count is taken before any step of the write, because EcrireDonnees compares the articles
  // it walks with it.
  NombreArticlesEnregistres = NombreArticles();
  TCustomNetTable::Ecrire(formateur, format);
}

// NombreArticlesEnregistres must be known before this runs. An error in one article is gathered
// and the next one is still read. With a count of 10, records of 40 bytes and 100 bytes left, two
// articles are read and the loop stops on the last 20 bytes.
IPtr<IResultat> TNetXi::LireDonnees(IFormatter* formateur) {
  if (!formateur) return nullptr;
  IPtr<IResultat> erreurs;
  const uint32_t taille = TailleEnregistrement();
  for (uint32_t i = 0; i < NombreArticlesEnregistres; ++i) {
    // A count beyond what the stream holds stops with the stream: the
    // remaining reads could only fail.
    if (taille == 0 || formateur->Flux()->Restant() < int64_t(taille)) break;
    // The parent's message is formatted with the first error only.
    if (IPtr<IResultat> erreur = LireArticle(formateur))
      ChainerSous(erreur.get(), erreurs,
                  erreurs ? std::string() : Format(NetXi_RS_ErreurChargement_S.Texte(), {Nom()}));
  }
  return erreurs;
}

// Reads one stored record, converts it and adds it to the store. Nil covers a loaded article as
// well as a record that is short or filled with 0xFF, both passed over without an error.
IPtr<IResultat> TNetXi::LireArticle(IFormatter* formateur) {
  IPtr<IResultat> erreur;
  std::vector<uint8_t> xi(TailleXi());
  // The conversion message is formatted only when an error comes under it:
  // a base is read article by article, and nearly all of them read cleanly.
  auto chainer = [&](IResultat* sous) {
    if (sous) ChainerSous(sous, erreur, Format(NetXi_RS_ErreurConvertion_S.Texte(), {Nom()}));
  };
  try {
    const uint32_t taille = TailleEnregistrement();
    // Taken before the read, so that index 2 holds the start of the record and not its end.
    const int64_t position = formateur->Flux()->Position();
    uint8_t* stocke = TamponEnregistrement();
    auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
    if (!binaire || binaire->LireDonnee(stocke, int32_t(taille)) != int32_t(taille)) return nullptr;
    if (EstEnregistrementVide(stocke, taille)) return nullptr;

    ViderEnregistrement(xi.data());
    // A conversion error does not reject the article: it is reported, and the article is still
    // added if it has an IDENT.
    chainer(EnregistrementVersXi(stocke, xi.data(), 0).get());
    const uint32_t ident = LireMot(xi.data(), DecalageIdent);
    if (ident == 0) {
      chainer(NouvelleErreur(Format(NetXi_RS_IdentNul_S.Texte(), {Nom()})).get());
      // The store did not take this record, so what the conversion attached to it has to be
      // released here.
      LibererEnregistrement(xi.data());
      return erreur;
    }
    // The counter must never be below an IDENT in use, or CreerArticle would give that IDENT
    // again. With the counter at 10, reading IDENT 12 raises it to 12 and the next creation gets
    // 13. ControleCompteurIdent decides only whether the gap is reported; the article is loaded
    // either way.
    if (ident > CompteurIdent) {
      CompteurIdent = ident;
      if (ControleCompteurIdent())
        ChainerSous(NouvelleErreur(Format(NetXi_RS_DesynchronisationCompteur_S.Texte(), {Nom()})).get(), erreur,
                    Format(NetXi_RS_WarningLecture_S.Texte(), {Nom()}));
    }
    EcrireMot(xi.data(), DecalagePosition, uint32_t(position));
    if (uint32_t numero = XiAjouterDepuis(Xi(), xi.data())) {
      chainer(ApresChargementArticle(stocke, numero, xi.data()).get());
    } else {
      chainer(NouvelleErreur(Format(NetXi_RS_ErreurCreationLecture_S.Texte(), {Nom()})).get());
      LibererEnregistrement(xi.data());
    }
  } catch (const std::exception& e) {
    // The exception ends this article only, and its message replaces the errors gathered for it so
    // far.
    erreur = NouvelleErreur(e.what());
  }
  return erreur;
}

// Writes the selected articles, or else all of them in the order of IndexEcriture. Conversion
// errors are gathered and the walk goes on, but a failed write raises an exception and ends it.
IPtr<IResultat> TNetXi::EcrireDonnees(IFormatter* formateur) {
  if (!formateur || !Xi()) return nullptr;
  IPtr<IResultat> erreurs;
  TPositionGardee position(Xi());
  // One record buffer and one binary writer serve every article of the table;
  // the parent's message is formatted with the first error only.
  std::vector<uint8_t> xi(TailleXi());
  IPtr<IFormatterBinaire> binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  auto ecrire = [&](uint32_t numero) {
    if (IPtr<IResultat> erreur = EcrireArticle(binaire.get(), numero, xi))
      ChainerSous(erreur.get(), erreurs,
                  erreurs ? std::string() : Format(NetXi_RS_ErreurEcritureDonnees_S.Texte(), {Nom()}));
  };
  if (selection_) {
    // The selection holds IDENTs, so one whose article has since been deleted finds no number and
    // is skipped.
    for (uint32_t ident : *selection_)
      if (uint32_t numero = NumeroDIdent(ident)) ecrire(numero);
    return erreurs;
  }
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, Xi(), IndexEcriture());
  uint32_t nombre = 0;
  while (XiCurseurSuivant(curseur)) {
    ++nombre;
    ecrire(curseur.article);
  }
  // The count taken in Ecrire has to match the records written: 12 counted and 11 walked raises an
  // error. A selection returns earlier and is not held to this count.
  if (nombre != NombreArticlesEnregistres)
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(NetXi_RS_NombreArticlesEcrits_SDD.Texte(), {Nom(), nombre, NombreArticlesEnregistres}));
  return erreurs;
}

IPtr<IResultat> TNetXi::EcrireArticle(IFormatterBinaire* binaire, uint32_t numero, std::vector<uint8_t>& xi) {
  const uint32_t taille = TailleEnregistrement();
  uint8_t* stocke = TamponEnregistrement();
  // The stored-record buffer is shared by all articles, so without this a byte the conversion
  // leaves alone would carry the previous article's value.
  std::memset(stocke, 0, taille);
  // Each article starts from a blank buffer, as if it were the first.
  std::fill(xi.begin(), xi.end(), uint8_t(0));
  if (!XiLireDans(Xi(), numero, xi.data())) return NouvelleErreur(NetXi_RS_EcritureArticleInexistant.Texte());
  IPtr<IResultat> erreur;
  try {
    erreur = XiVersEnregistrement(xi.data(), stocke, numero, true);
  } catch (const EExceptionSerialisationArticle& e) {
    // The record keeps its full size, so the articles after it stay in step, and LireArticle skips
    // it because EstEnregistrementVide recognises the 0xFF filling. An error merely returned by
    // the conversion leaves the converted bytes to be written.
    std::memset(stocke, 0xFF, taille);
    IPtr<IResultat> porte = const_cast<EExceptionSerialisationArticle&>(e).GetResultat();
    erreur = NouvelleErreur(porte ? porte->Message() : std::string(e.what()));
  } catch (const std::exception& e) {
    std::memset(stocke, 0xFF, taille);
    erreur = NouvelleErreur(NetXi_RS_Exception.Texte() + e.what());
  }
  // Raised rather than returned, so that no further article is written after a failed one. A
  // formatter without the binary interface ends here too.
  if (!binaire || binaire->EcrireDonnee(stocke, int32_t(taille)) < 0)
    LeverErreurNet<EExceptionEcritureFichier>(Format(NetXi_RS_ErreurEcritureDonnees_S.Texte(), {Nom()}));
  return erreur;
}

// One byte other than 0xFF is enough to make a record count as filled. A size of 0 answers true.
bool TNetXi::EstEnregistrementVide(const void* stocke, uint32_t taille) {
  const auto* octets = static_cast<const uint8_t*>(stocke);
  return std::all_of(octets, octets + taille, [](uint8_t o) { return o == 0xFF; });
}

void TNetXi::ViderEnregistrement(void* xi) { std::memset(xi, 0, TailleXi()); }

// By default the stored record is the Xi record without its leading position word, so the IDENT at
// offset 4 in Xi is at offset 0 once stored. TailleXi must be at least TailleEnregistrement plus
// 4; a table with another layout overrides both conversions.
IPtr<IResultat> TNetXi::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  std::memcpy(static_cast<uint8_t*>(xi) + 4, stocke, TailleEnregistrement());
  return nullptr;
}

IPtr<IResultat> TNetXi::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  std::memcpy(stocke, static_cast<const uint8_t*>(xi) + 4, TailleEnregistrement());
  return nullptr;
}

IPtr<IResultat> TNetXi::EnregistrementDepuisNumero(uint32_t numero, uint32_t& ident, void* stocke) {
  std::vector<uint8_t> xi(TailleXi());
  XiLireDans(Xi(), numero, xi.data());
  ident = LireMot(xi.data(), DecalageIdent);
  return XiVersEnregistrement(xi.data(), stocke, numero, true);
}

// ---- Changes ---------------------------------------------------------------------

void TNetXi::MarquerSessionModifiee() {
  TNetBase* base = Base();
  if (!base) return;
  // A table of the base's list joins the running transactions at its change,
  // which a rollback takes back; the change of any other table stays, as a
  // mark from outside the tables.
  if (IndexTable >= 0) base->SessionDeTravail()->MarquerModifieParUneTable();
  else base->MarquerModifie();
}

// The new IDENT is written into the caller's buffer, where it remains even if the creation is
// refused. AvantModification gets number 0, as the article has none yet.
IPtr<IResultat> TNetXi::CreerArticle(void* xi, uint32_t& numero) {
  numero = 0;
  EcrireMot(xi, DecalageIdent, CompteurIdent + 1);
  AvantModification(MA_Creation, 0, xi);
  numero = XiAjouterDepuis(Xi(), xi);
  if (numero == 0) {
    // The refusing index is looked up only for a refused addition; any other failure reports -1.
    int32_t index = ObjetXi(Xi()).DernierCode() == CodeXiAjoutRefuse ? IndexRefus(Xi()) : -1;
    return AdopterResultat(Nouveau<TResultatBaseCreationImpossible>(this, index));
  }
  // Advanced only once the store has accepted the article, so a refusal uses up no IDENT. With the
  // counter at 41, a refused creation tried 42 and the next attempt tries 42 again.
  ++CompteurIdent;
  JournaliserModification(MA_Creation, numero);
  MarquerSessionModifiee();
  ApresModification(MA_Creation, numero);
  return nullptr;
}

// A refused change leaves before the journal and the session mark, so neither records it.
IPtr<IResultat> TNetXi::ModifierArticle(uint32_t numero, const void* xi) {
  AvantModification(MA_Modification, numero, xi);
  if (!XiModifierArticle(Xi(), numero, xi)) {
    int32_t index = ObjetXi(Xi()).DernierCode() == CodeXiModificationRefusee ? IndexRefus(Xi()) : -1;
    return AdopterResultat(Nouveau<TResultatBaseModificationImpossible>(this, index));
  }
  JournaliserModification(MA_Modification, numero);
  MarquerSessionModifiee();
  ApresModification(MA_Modification, numero);
  return nullptr;
}

IPtr<IResultat> TNetXi::SupprimerArticle(uint32_t numero) {
  // AvantModification receives this copy, read while the article is still in the store.
  std::vector<uint8_t> article(TailleXi());
  XiLireDans(Xi(), numero, article.data());
  AvantModification(MA_Suppression, numero, article.data());
  // While the article still exists: the command carries what is deleted.
  JournaliserModification(MA_Suppression, numero);
  if (!XiSupprimerArticle(Xi(), numero))
    return AdopterResultat(Nouveau<TResultatBaseSuppressionImpossible>(this));
  MarquerSessionModifiee();
  ApresModification(MA_Suppression, numero);
  return nullptr;
}

// The values to create are those in the store's current buffer. They are copied first because
// XiRelire reloads that buffer, and the creation then works from the copy. On success the new
// article becomes the one read into the buffer.
IPtr<IResultat> TNetXi::CreerDepuisCourant() {
  std::vector<uint8_t> copie(static_cast<const uint8_t*>(Xi()), static_cast<const uint8_t*>(Xi()) + TailleXi());
  XiRelire(Xi());
  uint32_t numero = 0;
  IPtr<IResultat> refus = CreerArticle(copie.data(), numero);
  if (!refus) XiLire(Xi(), numero);
  return refus;
}

IPtr<IResultat> TNetXi::ModifierDepuisCourant() {
  std::vector<uint8_t> copie(static_cast<const uint8_t*>(Xi()), static_cast<const uint8_t*>(Xi()) + TailleXi());
  XiRelire(Xi());
  const uint32_t numero = XiArticleCourant(Xi());
  IPtr<IResultat> refus = ModifierArticle(numero, copie.data());
  // Done after a refusal as well, so the buffer shows what the store really holds and not the
  // refused values.
  XiLire(Xi(), numero);
  return refus;
}

IPtr<IResultat> TNetXi::SupprimerCourant() { return SupprimerArticle(XiArticleCourant(Xi())); }

// Pushes the cursor position that FinMiseAJour pops, so each call needs its counterpart, with the
// store present at both.
void TNetXi::DebutMiseAJour() {
  if (Xi()) XiEmpiler(Xi());
}

void TNetXi::FinMiseAJour() {
  if (Xi()) XiDepiler(Xi());
}

// Replays one command on the store, outside the path of local changes: nothing here writes to the
// journal or marks the session. The article is designated by IDENT, since record numbers belong to
// the store.
IPtr<IResultat> TNetXi::AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident) {
  // While the base reads its files, a replayed change is loaded as the
  // articles of the file are: nobody is told.
  const bool lecture = Base() && Base()->EstDansEtat(EB_LectureFichiers);
  uint32_t numero = 0;
  if (genre != MA_Creation) {
    numero = NumeroDIdent(ident);
    // A change or deletion aimed at an unknown IDENT is passed over and answers nil, as a success
    // would.
    if (numero == 0) return nullptr;
  }
  if (!lecture) {
    try {
      AvantModificationExterne(genre, numero);
    } catch (...) {
      // Replaying must go on whatever the reactions to it do.
    }
  }
  std::vector<uint8_t> xi(TailleXi());
  IPtr<IResultat> erreur;
  // Loading the present article first keeps its position word and whatever the conversion does not
  // fill in.
  if (genre != MA_Creation) XiLireDans(Xi(), numero, xi.data());
  if (genre != MA_Suppression) erreur = EnregistrementVersXi(octets, xi.data(), genre);
  if (!lecture) {
    try {
      AvantModification(genre, numero, xi.data());
    } catch (...) {
    }
  }
  const TChaineRessource* motif = nullptr;
  switch (genre) {
    case MA_Creation:
      EcrireMot(xi.data(), DecalagePosition, 0);
      numero = XiAjouterDepuis(Xi(), xi.data());
      if (numero == 0) {
        motif = &NetXi_RS_ErreurCreation_SD;
        break;
      }
      // The command brings its own IDENT, which may be above or below the counter. From 20, IDENT
      // 35 moves the counter to 35, while IDENT 7 leaves it at 20.
      CompteurIdent = std::max(CompteurIdent, LireMot(xi.data(), DecalageIdent));
      if (lecture) Cumuler(erreur, ApresChargementArticle(octets, numero, xi.data()));
      else ApresModification(MA_Creation, numero);
      break;
    case MA_Modification:
      CompteurIdent = std::max(CompteurIdent, LireMot(xi.data(), DecalageIdent));
      if (!XiModifierArticle(Xi(), numero, xi.data())) {
        motif = &NetXi_RS_ErreurModification_SD;
        break;
      }
      if (lecture) Cumuler(erreur, ApresChargementArticle(octets, numero, xi.data()));
      else ApresModification(MA_Modification, numero);
      break;
    default:
      if (lecture) LibererEnregistrement(xi.data());
      if (!XiSupprimerArticle(Xi(), numero)) {
        motif = &NetXi_RS_ErreurSuppression_SD;
        break;
      }
      if (!lecture) ApresModification(MA_Suppression, numero);
      break;
  }
  if (motif) {
    // The sign is reversed for the message, so a last code of -3 is displayed as 3.
    const int32_t code = -ObjetXi(Xi()).DernierCode();
    // The refused record never entered the store, so it is released here.
    if (genre == MA_Creation) LibererEnregistrement(xi.data());
    return NouvelleErreur(Format(motif->Texte(), {Nom(), code}));
  }
  // Announced only when the change was made and no conversion error was met.
  if (!lecture && !erreur) ApresModificationExterne(genre, numero);
  return erreur;
}

// ---- Look-ups ------------------------------------------------------------------------

bool TNetXi::ChercherCle(uint32_t decalage, uint32_t valeur, int32_t index) {
  if (!Xi()) return false;
  // The key is built in the store's own buffer, which erases the current values there.
  // NumeroDIdent and IdentDePosition use a buffer of their own instead.
  std::memset(Xi(), 0, TailleXi());
  EcrireMot(Xi(), decalage, valeur);
  XiChercher(Xi(), index);
  // XiStatut belongs to the last Xi operation, so it has to be tested straight after the search.
  return XiStatut == 1;
}

bool TNetXi::ChercherParPosition(uint32_t position) { return ChercherCle(DecalagePosition, position, 2); }

bool TNetXi::ChercherParIdent(uint32_t ident) { return ChercherCle(DecalageIdent, ident, 1); }

bool TNetXi::ArticleExiste(uint32_t numero) const { return Xi() && XiExiste(Xi(), numero); }

void TNetXi::LireDans(uint32_t numero, void* tampon) const {
  if (Xi()) XiLireDans(Xi(), numero, tampon);
  else std::memset(tampon, 0, TailleXi());
}

uint32_t TNetXi::IdentDeNumero(uint32_t numero) const {
  // The first 8 bytes cover both leading words, which avoids loading a whole article to get its
  // IDENT.
  uint8_t debut[8] = {};
  if (!Xi() || !XiLireOctets(Xi(), numero, debut, sizeof debut)) return 0;
  return LireMot(debut, DecalageIdent);
}

uint32_t TNetXi::NumeroDIdent(uint32_t ident) const {
  // 0 means no article throughout the look-ups, so it is answered without a search.
  if (!Xi() || ident == 0) return 0;
  std::vector<uint8_t> cle(TailleXi());
  EcrireMot(cle.data(), DecalageIdent, ident);
  return XiTrouverEgal(Xi(), 1, cle.data());
}

bool TNetXi::IdentDePosition(uint32_t position, uint32_t& ident) {
  ident = 0;
  if (Xi()) {
    std::vector<uint8_t> cle(TailleXi());
    EcrireMot(cle.data(), DecalagePosition, position);
    ident = IdentDeNumero(XiTrouverEgal(Xi(), 2, cle.data()));
  }
  return ident != 0;
}

bool TNetXi::IdentDeNumero(uint32_t numero, uint32_t& ident) const {
  ident = IdentDeNumero(numero);
  return ident != 0;
}

bool TNetXi::NumeroDIdent(uint32_t ident, uint32_t& numero) const {
  numero = NumeroDIdent(ident);
  return numero != 0;
}

namespace {
// Both refusals are errors, not cancellations: raised as EResultat.
template <class R>
[[noreturn]] void LeverRefus(TNetXi* table) {
  throw EResultat(AdopterResultat(Nouveau<R>(table)));
}
}  // namespace

void TNetXi::LeverArticleInexistant() { LeverRefus<TResultatBaseArticleInexistant>(this); }

// With options 3, number 0 is accepted and answers 0, while a default article is refused. With
// options 0, it is the reverse.
uint32_t TNetXi::IdentDeNumeroVerifie(uint32_t numero, uint32_t options) {
  if (numero == 0) {
    if (options & 2) return 0;
    LeverArticleInexistant();
  }
  if ((options & 1) && NumeroEstArticleParDefaut(numero)) LeverRefus<TResultatBaseArticleParDefaut>(this);
  const uint32_t ident = IdentDeNumero(numero);
  if (ident == 0) LeverArticleInexistant();
  return ident;
}

uint32_t TNetXi::NumeroDIdentVerifie(uint32_t ident, uint32_t options) {
  if (ident == 0) {
    if (options & 2) return 0;
    LeverArticleInexistant();
  }
  const uint32_t numero = NumeroDIdent(ident);
  if (numero == 0) LeverArticleInexistant();
  // The default-article test works on numbers, so it has to wait until the IDENT has been
  // resolved.
  if ((options & 1) && NumeroEstArticleParDefaut(numero)) LeverRefus<TResultatBaseArticleParDefaut>(this);
  return numero;
}

void TNetXi::AjouterNumerosDIdents(const TCardinalDynArray& idents, TCardinalDynArray& numeros) const {
  // The result is replaced, not extended, and must not be the same array as the source. Values
  // that are not found are dropped, so positions in the two arrays may not correspond.
  numeros.clear();
  for (uint32_t ident : idents)
    if (uint32_t numero = NumeroDIdent(ident)) numeros.push_back(numero);
}

void TNetXi::AjouterIdentsDeNumeros(const TCardinalDynArray& numeros, TCardinalDynArray& idents) const {
  idents.clear();
  for (uint32_t numero : numeros)
    if (uint32_t ident = IdentDeNumero(numero)) idents.push_back(ident);
}

namespace {
// Builds a new list in cible and answers whether every value was converted. For three values with
// the second unknown, the other two are added and the answer is false. An empty source gives an
// empty list and true.
template <class Conversion>
bool Convertir(const TCardinalDynArray& source, TPossede<TArrayOfNumero>& cible, Conversion conversion) {
  cible.reset(TArrayOfNumero::Create(true, false));
  bool tous = true;
  for (uint32_t valeur : source) {
    if (uint32_t converti = conversion(valeur)) cible->Ajouter(converti);
    else tous = false;
  }
  return tous;
}
}  // namespace

bool TNetXi::NumerosDIdents(const TCardinalDynArray& idents, TPossede<TArrayOfNumero>& numeros) const {
  return Convertir(idents, numeros, [this](uint32_t ident) { return NumeroDIdent(ident); });
}

bool TNetXi::IdentsDeNumeros(const TCardinalDynArray& numeros, TPossede<TArrayOfNumero>& idents) const {
  return Convertir(numeros, idents, [this](uint32_t numero) { return IdentDeNumero(numero); });
}

// Without a store the answer is an empty array, not null. The array is newly made and passes to
// the caller.
TArrayOfNumero* TNetXi::TousLesNumeros() const {
  TArrayOfNumero* numeros = TArrayOfNumero::Create(true, false);
  if (Xi())
    for (uint32_t rang = 1, n = XiNombre(Xi()); rang <= n; ++rang) numeros->Ajouter(XiArticleDeRang(Xi(), rang, 0));
  return numeros;
}

std::string TNetXi::MessageArticleInexistant() {
  return Format(NetXi_RS_ArticleInexistant_SS.Texte(), {Nom(), ClassName()});
}

// Tries in turn an accepted 0, the article found, then the default, which is given without any
// error. Failing all three, it answers 0 and adds an error to erreur. The inner message names this
// table, where the article was sought, and the outer one names the table being converted.
uint32_t TNetXi::ConvertirIdentEnNumero(uint32_t ident, bool zeroRefuse, uint32_t defaut, bool utiliserDefaut,
                                        IPtr<IResultat>& erreur, TNetXi* tableConvertie) {
  if (ident == 0 && !zeroRefuse) return 0;
  if (uint32_t numero = NumeroDIdent(ident)) return numero;
  if (utiliserDefaut) return defaut;
  TNetXi* convertie = tableConvertie ? tableConvertie : this;
  ChainerSous(NouvelleErreur(Format(NetXi_RS_ConversionIdent_SD.Texte(), {MessageArticleInexistant(), ident})).get(),
              erreur,
              Format(NetXi_RS_ErreurConversionDeserialisation_SS.Texte(), {convertie->Nom(), convertie->ClassName()}));
  return 0;
}

uint32_t TNetXi::ConvertirNumeroEnIdent(uint32_t numero, bool zeroRefuse, uint32_t defaut, bool utiliserDefaut,
                                        IPtr<IResultat>& erreur, TNetXi* tableConvertie) {
  if (numero == 0 && !zeroRefuse) return 0;
  // Number 0 is not looked up; once refused as a value, it goes on to the default or the error.
  if (uint32_t ident = numero ? IdentDeNumero(numero) : 0) return ident;
  if (utiliserDefaut) return defaut;
  TNetXi* convertie = tableConvertie ? tableConvertie : this;
  ChainerSous(
      NouvelleErreur(Format(NetXi_RS_ConversionNumero_SD.Texte(), {MessageArticleInexistant(), numero})).get(),
      erreur, Format(NetXi_RS_ErreurConversionSerialisation_S.Texte(), {convertie->Nom()}));
  return 0;
}

void TNetXi::ChainerErreurConversion(IResultat* erreur) {
  ChainerSous(erreur, ErreursConversion,
              Format(NetXi_RS_ErreurConversionDeserialisation_SS.Texte(), {Nom(), ClassName()}));
}

// ---- Counters and copies of the store -------------------------------------------------

TInfoNetXi::TInfoNetXi() = default;
TInfoNetXi::~TInfoNetXi() = default;

TInfoCustomNetTable* TNetXi::CreerInfos() { return Nouveau<TInfoNetXi>(); }

void TNetXi::SauverInfos(TInfoCustomNetTable& infos) {
  // A snapshot of another kind is ignored. It must be taken before the store is rebuilt, because
  // CreerStockage sets the counter back to 0.
  if (auto* i = dynamic_cast<TInfoNetXi*>(&infos)) i->CompteurIdent = CompteurIdent;
}

void TNetXi::RestaurerInfos(const TInfoCustomNetTable& infos) {
  if (auto* i = dynamic_cast<const TInfoNetXi*>(&infos)) CompteurIdent = i->CompteurIdent;
}

int32_t TNetXi::SauvegarderStockage() {
  // The previous copy is dropped first, so one copy at most is kept. If there is no store, none
  // remains.
  OublierSauvegardeStockage();
  if (Xi()) XiDupliquer(Xi(), xiSauvegarde_);
  return 0;
}

// With garder the saved copy is duplicated and can serve again; otherwise it becomes the store
// itself. CompteurIdent is left as it is, so IDENTs given since the copy was made are not given a
// second time.
int32_t TNetXi::RestaurerStockage(bool garder) {
  if (*adresseXi_) XiDetruire(*adresseXi_);
  if (garder) {
    if (xiSauvegarde_) XiDupliquer(xiSauvegarde_, *adresseXi_);
  } else {
    *adresseXi_ = xiSauvegarde_;
    // Ownership has moved to the table's store pointer; keeping it here too would have the same
    // store destroyed twice.
    xiSauvegarde_ = nullptr;
  }
  return 0;
}

int32_t TNetXi::OublierSauvegardeStockage() {
  if (xiSauvegarde_) XiDetruire(xiSauvegarde_);
  return 0;
}

// Walks this table's store and has the target merge one article at each step. An error is chained
// into the request and the walk continues. Without a store or a target, the request's result comes
// back unchanged.
IPtr<IResultat> TNetXi::FusionModification(TRequeteFusion& requete) {
  if (!Xi() || !requete.Cible) return requete.Resultat;
  TPositionGardee position(Xi());
  for (bool present = XiPremier(Xi(), 0); present; present = XiSuivant(Xi(), 0)) {
    ChainerSous(requete.Cible->FusionnerArticle(requete.XiSource, requete).get(), requete.Resultat,
                NetDonnee_RS_ErreurFusion.Texte());
    // FusionnerArticle may have disturbed the current article, so it is read again before moving
    // to the next one.
    XiRelire(Xi());
  }
  return requete.Resultat;
}

}  // namespace vt
