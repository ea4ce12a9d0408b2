/*
 * Runs the life of a table's fixed-size records in an Xi store: making the store and its indexes,
 * changing articles, replaying journalled changes and finding articles by IDENT or position. A
 * direct change calls AvantModification, alters the store, marks the base modified and calls
 * ApresModification, with journalling after a creation or modification but before a deletion. A
 * replay takes a shorter path that itself neither journals nor marks the base. Lookups rest on the
 * two indexes CreerStockage declares, so it must run before articles are changed.
 */
#include "database/transactions/NetXi.h"

#include <cstring>
#include <vector>

#include "database/transactions/NetBase.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {
// Both offsets count from the start of the Xi record, not of the stored record, where the IDENT is
// at 0.
constexpr uint32_t DecalagePosition = 0;
constexpr uint32_t DecalageIdent = 4;

// Copied with memcpy because a raw byte buffer gives no promise of 32-bit alignment; the word is
// in the machine's byte order.
uint32_t LireMot(const void* xi, uint32_t decalage) {
  uint32_t v;
  std::memcpy(&v, static_cast<const uint8_t*>(xi) + decalage, 4);
  return v;
}
void EcrireMot(void* xi, uint32_t decalage, uint32_t v) { std::memcpy(static_cast<uint8_t*>(xi) + decalage, &v, 4); }

// The index that refused the last change of the store, -1 when none did.
int32_t IndexRefus(void* xi) {
  TIndexXi* index = ObjetXi(xi).IndexRefus();
  return index ? index->Numero() : -1;
}
}  // namespace

TNetXi::TNetXi(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
    : TCustomNetDonnee(base, std::move(nomFichier), std::move(nom)), adresseXi_(adresseXi ? adresseXi : &xiPropre_) {}

TNetXi::~TNetXi() { DetruireStockage(); }

void TNetXi::CreerStockage() {
  DetruireStockage();
  XiCreer(*adresseXi_, 0, TailleXi(), uint32_t(NombreIndex()));
  uint8_t* tampon = static_cast<uint8_t*>(Xi());
  XiDeclarerIndex(Xi(), 1, 1, true);
  // Index fields are declared as addresses inside the current-record buffer, so the store must
  // already exist when they are declared.
  XiDeclarerChampIndex(Xi(), 1, 1, tampon + DecalageIdent, 4, ComparerCardinal);
  XiDeclarerIndex(Xi(), 2, 1, false);
  XiDeclarerChampIndex(Xi(), 2, 1, tampon + DecalagePosition, 4, ComparerCardinal);
  DeclarerIndex();
}

void TNetXi::DetruireStockage() {
  if (*adresseXi_) XiDetruire(*adresseXi_);
  CompteurIdent = 0;
}

IPtr<IResultat> TNetXi::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  std::memcpy(static_cast<uint8_t*>(xi) + 4, stocke, TailleEnregistrement());
  return nullptr;
}

IPtr<IResultat> TNetXi::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  std::memcpy(stocke, static_cast<const uint8_t*>(xi) + 4, TailleEnregistrement());
  return nullptr;
}

void TNetXi::MarquerSessionModifiee() {
  if (Base()) Base()->MarquerModifie();
}

IPtr<IResultat> TNetXi::CreerArticle(void* xi, uint32_t& numero) {
  numero = 0;
  // The counter itself moves only once the store has accepted the article: with CompteurIdent at 7
  // the record gets 8, and a refusal leaves 7, so the next attempt takes 8 again.
  EcrireMot(xi, DecalageIdent, CompteurIdent + 1);
  AvantModification(MA_Creation, 0, xi);
  numero = XiAjouterDepuis(Xi(), xi);
  if (numero == 0) {
    // An index number is reported only when the store's last code is a refused addition; other
    // failures give -1.
    int32_t index = ObjetXi(Xi()).DernierCode() == CodeXiAjoutRefuse ? IndexRefus(Xi()) : -1;
    return AdopterResultat(Nouveau<TResultatBaseCreationImpossible>(this, index));
  }
  ++CompteurIdent;
  JournaliserModification(MA_Creation, numero);
  MarquerSessionModifiee();
  ApresModification(MA_Creation, numero);
  return nullptr;
}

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
  std::vector<uint8_t> article(TailleXi());
  // This copy, taken before anything changes, gives AvantModification the content about to be
  // deleted.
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

void TNetXi::DebutMiseAJour() {
  if (Xi()) XiEmpiler(Xi());
}

void TNetXi::FinMiseAJour() {
  if (Xi()) XiDepiler(Xi());
}

IPtr<IResultat> TNetXi::AppliquerCommande(const void* octets, uint8_t genre, uint32_t ident) {
  const bool lecture = Base() && Base()->EstDansEtat(EB_LectureFichiers);
  uint32_t numero = 0;
  if (genre != MA_Creation) {
    numero = NumeroDIdent(ident);
    if (numero == 0) return nullptr;
  }
  std::vector<uint8_t> xi(TailleXi());
  IPtr<IResultat> erreur;
  // The current article is loaded first so that bytes the conversion leaves alone, such as the
  // file position, keep their value; a creation starts from zeros.
  if (genre != MA_Creation) XiLireDans(Xi(), numero, xi.data());
  if (genre != MA_Suppression) erreur = EnregistrementVersXi(octets, xi.data(), genre);
  if (!lecture) {
    try {
      AvantModification(genre, numero, xi.data());
    } catch (...) {
      // Replaying must go on whatever the reactions of the table do.
    }
  }
  const TChaineRessource* motif = nullptr;
  switch (genre) {
    case MA_Creation:
      EcrireMot(xi.data(), DecalagePosition, 0);
      numero = XiAjouterDepuis(Xi(), xi.data());
      // The counter rises to a replayed IDENT but does not fall: from 10, an IDENT of 15 gives 15
      // and an IDENT of 4 leaves 10, so the next creation gets a number above the replayed one.
      if (numero == 0) motif = &NetXi_RS_ErreurCreation_SD;
      else CompteurIdent = std::max(CompteurIdent, LireMot(xi.data(), DecalageIdent));
      break;
    case MA_Modification:
      CompteurIdent = std::max(CompteurIdent, LireMot(xi.data(), DecalageIdent));
      if (!XiModifierArticle(Xi(), numero, xi.data())) motif = &NetXi_RS_ErreurModification_SD;
      break;
    default:
      if (!XiSupprimerArticle(Xi(), numero)) motif = &NetXi_RS_ErreurSuppression_SD;
      break;
  }
  if (motif) return NouvelleErreur(Format(motif->Texte(), {Nom(), -ObjetXi(Xi()).DernierCode()}));
  if (!lecture) ApresModification(genre, numero);
  return erreur;
}

bool TNetXi::ChercherCle(uint32_t decalage, uint32_t valeur, int32_t index) {
  if (!Xi()) return false;
  // The current record serves as the search key, so whatever it held is lost; clearing it keeps
  // leftover bytes out of the key.
  std::memset(Xi(), 0, TailleXi());
  EcrireMot(Xi(), decalage, valeur);
  XiChercher(Xi(), index);
  return XiStatut == 1;
}

bool TNetXi::ChercherParPosition(uint32_t position) { return ChercherCle(DecalagePosition, position, 2); }

bool TNetXi::ChercherParIdent(uint32_t ident) { return ChercherCle(DecalageIdent, ident, 1); }

bool TNetXi::ArticleExiste(uint32_t numero) const { return Xi() && XiExiste(Xi(), numero); }

uint32_t TNetXi::IdentDeNumero(uint32_t numero) const {
  // Eight bytes are enough: four of position, then the IDENT.
  uint8_t debut[8] = {};
  if (!Xi() || !XiLireOctets(Xi(), numero, debut, sizeof debut)) return 0;
  return LireMot(debut, DecalageIdent);
}

uint32_t TNetXi::NumeroDIdent(uint32_t ident) const {
  if (!Xi() || ident == 0) return 0;
  // The key is built in a local buffer, so the current record is not used as scratch space as it
  // is in ChercherCle.
  std::vector<uint8_t> cle(TailleXi());
  EcrireMot(cle.data(), DecalageIdent, ident);
  return XiTrouverEgal(Xi(), 1, cle.data());
}

void TNetXi::ChainerErreurConversion(IResultat* erreur) {
  ChainerSous(erreur, ErreursConversion,
              Format(NetXi_RS_ErreurConversionDeserialisation_SS.Texte(), {Nom(), ClassName()}));
}

}  // namespace vt
