/*
 * Makes table changes travel: each is published around the store operation, enlists its table in
 * the current transaction if there is one and, when journalling is on in client-server mode, is
 * captured as a command holding kind, IDENT and stored record. On the way back, TraiterCommande
 * feeds such a command to AppliquerCommande. The last class adds the table header, which carries
 * the IDENT counter and the article count. Without a transactional base, publishing and
 * journalling do nothing.
 */
#include "database/transactions/NetXiTrans.h"

#include <cstring>
#include <vector>

#include "database/transactions/NetBaseTrans.h"
#include "database/transactions/Publisher.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- TCommandeModificationArticle -------------------------------------------------

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* table, uint32_t numero, uint8_t genre)
    : TCommandeModification(table), Genre(genre & 0x7F) {
  Enregistrement.assign(table->TailleEnregistrement(), '\0');
  if (numero == 0) return;
  std::vector<uint8_t> xi(table->TailleXi());
  XiLireDans(table->Xi(), numero, xi.data());
  // The IDENT sits at offset 4 of the Xi record, after the file position; taking it from there
  // makes it independent of what XiVersEnregistrement does to the stored form.
  std::memcpy(&Ident, xi.data() + 4, 4);
  table->XiVersEnregistrement(xi.data(), Enregistrement.data(), numero, true);
}

IPtr<IMetaInfo> TCommandeModificationArticle::MetaInfoAlias() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"), "MA");
}

void TCommandeModificationArticle::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::EcrireRequete(formateur, format);
  // LireRequete must take these back in the same order, and the size has to precede the bytes
  // since it tells the reader how many to expect.
  formateur->EcrireInteger(Genre);
  formateur->EcrireCardinal(Ident);
  formateur->EcrireInteger(int32_t(Enregistrement.size()));
  if (auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>())
    binaire->EcrireDonnee(Enregistrement.data(), int32_t(Enregistrement.size()));
}

void TCommandeModificationArticle::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::LireRequete(formateur, format);
  int32_t genre = 0, taille = 0;
  formateur->LireInteger(genre);
  formateur->LireCardinal(Ident);
  formateur->LireInteger(taille);
  Genre = uint8_t(genre & 0x7F);
  // The record lies in the block: a larger size is a damaged block.
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  // Checked before the buffer is allocated: a size of 5000 with 120 bytes left raises here instead
  // of reserving 5000.
  if (!binaire || taille < 0 || taille > OctetsRestants(formateur)) throw EReadError(Flux_RS_ErreurLecture.Texte());
  Enregistrement.assign(size_t(taille), '\0');
  if (binaire->LireDonnee(Enregistrement.data(), taille) != taille) throw EReadError(Flux_RS_ErreurLecture.Texte());
}

namespace {
// Commands may be read before any was made here.
[[maybe_unused]] const bool classeCommandeEnregistree = [] {
  TCommandeModificationArticle::ReferenceClasse().CompleterMetaInfo();
  return true;
}();
}  // namespace

// ---- TNetXiTrans -------------------------------------------------------------------

TNetXiTrans::TNetXiTrans(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TNetXi(base, std::move(nomFichier), std::move(nom), adresseXi) {}
TNetXiTrans::~TNetXiTrans() = default;

TNetBaseTrans* TNetXiTrans::BaseTrans() const { return BaseTransactionnelle(Base()); }

void TNetXiTrans::JournaliserModification(uint8_t genre, uint32_t numero) {
  TNetBaseTrans* base = BaseTrans();
  if (!base || !base->JournalisationActive() || !base->ModeClientServeur()) return;
  // The command copies the article as it stands at this call, which is why SupprimerArticle
  // journals before it deletes.
  base->AjouterCommande(Nouveau<TCommandeModificationArticle>(this, numero, genre), false);
}

IPtr<IResultat> TNetXiTrans::TraiterCommande(TCommandeModification* commande) {
  try {
    auto* article = dynamic_cast<TCommandeModificationArticle*>(commande);
    if (!article) return nullptr;
    // A record of another size was written by another layout: its bytes are
    // read within the table's record, the rest zero.
    std::string octets = article->Enregistrement;
    // The default conversion copies TailleEnregistrement bytes, so the buffer must have that
    // length: for a 48-byte table, 40 bytes gain eight zeros and 60 are cut to 48.
    octets.resize(TailleEnregistrement(), '\0');
    return AppliquerCommande(octets.data(), article->Genre, article->Ident);
  } catch (const std::exception& e) {
    return ErreurDeException(e);
  }
}

void TNetXiTrans::Publier(uint8_t genreChangement, uint32_t numero, const void* charge) {
  TNetBaseTrans* base = BaseTrans();
  if (!base) return;
  DebutMiseAJour();
  try {
    base->Publisher()->PublierModificationTable(this, genreChangement, charge, numero);
  } catch (...) {
    // The bracket is closed on the failing path too, so that DebutMiseAJour keeps its matching
    // FinMiseAJour before the exception goes on.
    FinMiseAJour();
    throw;
  }
  FinMiseAJour();
}

void TNetXiTrans::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  // Events before a change are odd and those after it even: creation gives 1 and 2, modification 3
  // and 4, deletion 5 and 6. An exception from the publisher leaves here, before the table is
  // enlisted.
  Publier(uint8_t(2 * genre + 1), numero, xi);
  if (TNetBaseTrans* base = BaseTrans(); base && base->TransactionCourante())
    base->TransactionCourante()->InscrireTable(this);
  TNetXi::AvantModification(genre, numero, xi);
}

void TNetXiTrans::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXi::ApresModification(genre, numero);
  Publier(uint8_t(2 * genre + 2), numero, nullptr);
}

// ---- TNetXiMonoFichier ---------------------------------------------------------------

namespace {
#pragma pack(push, 1)
// Packed because it is read and written as raw memory: the order and width of the fields are the
// stored layout.
struct TypeEnteteTable {
  uint32_t compteurIdent;
  uint32_t nombreArticles;
};
#pragma pack(pop)
static_assert(sizeof(TypeEnteteTable) == 8);
}  // namespace

TNetXiMonoFichier::TNetXiMonoFichier(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TNetXiTrans(base, std::move(nomFichier), std::move(nom), adresseXi) {}
TNetXiMonoFichier::~TNetXiMonoFichier() = default;

IPtr<IResultat> TNetXiMonoFichier::LireEntete(IFormatter* formateur) {
  TypeEnteteTable entete{};
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  // The members are set only after a complete read, so a short header leaves them unchanged.
  if (!binaire || binaire->LireDonnee(&entete, sizeof entete) != int32_t(sizeof entete))
    LeverErreurNet<EExceptionLectureStream>(Format(NetXiTrans_RS_ErreurLectureEntete_S.Texte(), {Nom()}));
  CompteurIdent = entete.compteurIdent;
  NombreArticlesEnregistres = entete.nombreArticles;
  return nullptr;
}

IPtr<IResultat> TNetXiMonoFichier::EcrireEntete(IFormatter* formateur) {
  // Counted at the moment of writing, so the saved number is the store's own; 0 when there is no
  // store.
  NombreArticlesEnregistres = Xi() ? XiNombre(Xi()) : 0;
  TypeEnteteTable entete{CompteurIdent, NombreArticlesEnregistres};
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  if (!binaire || binaire->EcrireDonnee(&entete, sizeof entete) != int32_t(sizeof entete))
    LeverErreurNet<EExceptionEcritureFichier>(Format(NetXiTrans_RS_ErreurEcritureEntete_S.Texte(), {Nom()}));
  return nullptr;
}

}  // namespace vt
