/*
 * Keeps the sites, the travels between ordered pairs of sites and the parameters that govern
 * changes of site. Both tables convert records between their packed file form and a wider memory
 * form, and complete themselves after a read: the site table makes sure of a default site, then
 * the travel table joins it to the others, so sites must be ready before travels. The free
 * functions find the tables by name in the current base and answer 0, false, an empty text or a
 * default colour when the table or article is absent. Changes to the parameters pass through one
 * routine that saves for undo, writes and signals, and a replayed command takes the same path.
 */
#include "domain/sites/Sites.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "base/parametres/ModificationParametres.h"
#include "base/temps/Grille.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// ---- Delays ---------------------------------------------------------------------------

TypeDelaiTrajet DelaiDeDureeTrajet(int32_t duree) {
  using G = TypeGenreDelaiTrajet;
  // One signed number carries the kind and the amount: 0 is no delay, a positive value is minutes,
  // three fixed negative codes are calendar delays and the other negatives are days. So 15 gives
  // 15 minutes and -2 gives 2 days.
  if (duree == 0) return {};
  if (duree > 0) return {G::Minutes, uint32_t(duree)};
  switch (duree) {
    case DureeTrajetSemaineSuivante: return {G::SemaineSuivante, 0};
    case DureeTrajetQuinzaineSuivante: return {G::QuinzaineSuivante, 0};
    case DureeTrajetMoisSuivant: return {G::MoisSuivant, 0};
    // The value is widened before its sign is changed, because the lowest 32-bit number has no
    // positive counterpart in 32 bits. The three codes must be tested before this case, or they
    // would read as huge counts of days.
    default: return {G::Jours, uint32_t(-int64_t(duree))};
  }
}

// Inverse of DelaiDeDureeTrajet for amounts within the bounds. Zero minutes and zero days both
// give 0, so they read back as Aucun and lose their kind.
int32_t DureeTrajetDeDelai(const TypeDelaiTrajet& delai) {
  using G = TypeGenreDelaiTrajet;
  switch (delai.genre) {
    case G::Aucun: return 0;
    case G::Minutes:
      // The bound is applied while the value is still unsigned; a larger one would turn negative
      // in the conversion and read back as days or as a calendar code.
      return int32_t(std::min<uint32_t>(delai.valeur, uint32_t(std::numeric_limits<int32_t>::max())));
    case G::Jours:
      // Days stop below the three codes of the calendar delays.
      return delai.valeur == 0 ? 0 : -int32_t(std::min<uint32_t>(delai.valeur, 2147483644u));
    case G::SemaineSuivante: return DureeTrajetSemaineSuivante;
    case G::QuinzaineSuivante: return DureeTrajetQuinzaineSuivante;
    case G::MoisSuivant: return DureeTrajetMoisSuivant;
  }
  // Reached only when the kind holds a number outside the enumeration, for the cases above all
  // return.
  return 0;
}

// ---- Site table -------------------------------------------------------------------------

const TClasseNetXi& TNetSite::Table(const TypeVersion& version) {
  // The bound is 6.0.99, although the name of the older reader speaks of 7.0.0; that reader
  // expects a 40-byte record instead of 39.
  return LecteurSelonVersion(version, {{{6, 0, 99}, ClasseLecteur<TNetSiteAvant7_0_0>}}, ReferenceClasse());
}

// Index 3 is unique on the name without regard to case, so "Nord" and "NORD" cannot both be
// entered. The key covers 31 bytes: the length byte and 30 characters.
void TNetSite::DeclarerIndex() {
  XiDeclarerIndex(Xi(), 3, 1, true);
  XiDeclarerChampIndex(Xi(), 3, 1, &Courant().nom, sizeof(TypeChaineCourte<30>), ComparerChainesCourtesSansCasse);
}

// Goes through a local copy since the stored record is packed and its address need not be aligned.
// The position field of the memory record is not written here.
IPtr<IResultat> TNetSite::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeSiteStocke s;
  std::memcpy(&s, stocke, sizeof s);
  auto& x = *static_cast<TypeSiteXi*>(xi);
  x.ident = s.ident;
  x.nom.Definir("");
  std::memcpy(&x.nom, &s.nom, sizeof x.nom);
  // A length byte past the field is cut to it.
  x.nom.longueur = uint8_t(std::min<unsigned>(x.nom.longueur, 30));
  // The filler brings the colour to offset 40: 4 + 4 + 31 bytes end at 39, and this byte makes up
  // the difference.
  x.remplissage = 0;
  x.couleur = s.couleur;
  return nullptr;
}

IPtr<IResultat> TNetSiteAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeSiteStockeAvant7_0_0 s;
  std::memcpy(&s, stocke, sizeof s);
  auto& x = *static_cast<TypeSiteXi*>(xi);
  x.ident = s.ident;
  x.nom = TypeChaineCourte<30>{};
  // The older field holds one character more than the present one, so a name of 31 characters
  // loses its last.
  const std::string_view octets = s.nom.Octets().substr(0, 30);
  std::memcpy(x.nom.caracteres, octets.data(), octets.size());
  x.nom.longueur = uint8_t(octets.size());
  x.couleur = s.couleur;
  return nullptr;
}

// Writes the 39-byte record of the present format; position and filler exist in memory only and
// are left out.
IPtr<IResultat> TNetSite::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeSiteXi*>(xi);
  TypeSiteStocke s{x.ident, x.nom, x.couleur};
  std::memcpy(stocke, &s, sizeof s);
  return nullptr;
}

bool TNetSite::EstArticleParDefaut(const void* xi) {
  return xi && EstNomSiteParDefaut(static_cast<const TypeSiteXi*>(xi)->nom.Texte());
}

bool TNetSite::NumeroEstArticleParDefaut(uint32_t numero) {
  // Read into a local record, so that the test does not rely on the article being the current one.
  TypeSiteXi x;
  return Xi() && XiLireDans(Xi(), numero, &x) && EstArticleParDefaut(&x);
}

namespace {
// Looks the name up through index 3, then reads the article found to compare its spelling. A
// search for "Nord" in a table that holds "NORD" finds an article but answers 0. Since the index
// is unique, there is no second candidate to try.
uint32_t SiteDeNomExact(TNetSite* table, const std::string& nom) {
  if (!table || !table->Xi()) return 0;
  TypeSiteXi cle{};
  cle.nom.Definir(nom);
  const uint32_t numero = XiTrouverEgal(table->Xi(), 3, &cle);
  // The index ignores case; the name must then be the same byte for byte.
  TypeSiteXi x;
  return numero && XiLireDans(table->Xi(), numero, &x) && x.nom.Texte() == nom ? numero : 0;
}
}  // namespace

// Can be called again at any time: once a site bears the exact default name, it returns without a
// change. CreerSiteParDefaut relies on this.
void TNetSite::ApresLecture() {
  if (!Xi() || SiteDeNomExact(this, SupEtatNomSiteDefaut.Texte())) return;
  TypeSiteXi x{};
  x.nom.Definir(SupEtatNomSiteDefaut.Texte());
  x.couleur = CouleurSiteParDefaut;
  CreerArticleInterne(this, &x);
}

// The column names must stay the same as those RemplirLigneSQL looks up, for a name it does not
// find is passed over in silence.
bool TNetSite::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_SITE");
  auto* nom = AjouterColonne<TStructureChampChaine>(t, true, "NOM", 30);
  AjouterColonne<TStructureChampCouleur>(t, false, "COULEUR");
  return FermerTableSQL(t, "IX_VLT_SITE", {nom});
}

void TNetSite::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  TypeSiteXi x;
  // The row number is a rank in index 1, not an article number. A rank that cannot be read leaves
  // the row as it was.
  if (!XiLireRang(Xi(), 1, uint32_t(numeroLigne), &x)) return;
  if (auto* c = ligne.ChampParNom("IDENT")) c->DefinirCardinal(x.ident);
  if (auto* c = ligne.ChampParNom("NOM")) c->DefinirChaine(x.nom.Texte());
  if (auto* c = ligne.ChampParNom("COULEUR")) c->DefinirEntier(x.couleur);
}

// ---- Travel table ------------------------------------------------------------------------

const TClasseNetXi& TNetTrajetSite::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, ClasseLecteur<TNetTrajetSiteAvant7_0_0>}}, ReferenceClasse());
}

// Index 3 orders travels by departure then arrival and is unique: 2 to 5 and 5 to 2 may both
// exist, but each just once. Index 4 turns the fields round so that the travels reaching a site
// lie side by side; ListerTrajetsDuSite needs both.
void TNetTrajetSite::DeclarerIndex() {
  auto& c = Courant();
  XiDeclarerIndex(Xi(), 3, 2, true);
  XiDeclarerChampIndex(Xi(), 3, 1, &c.siteA, 4, ComparerCardinal);
  XiDeclarerChampIndex(Xi(), 3, 2, &c.siteB, 4, ComparerCardinal);
  XiDeclarerIndex(Xi(), 4, 2, false);
  XiDeclarerChampIndex(Xi(), 4, 1, &c.siteB, 4, ComparerCardinal);
  XiDeclarerChampIndex(Xi(), 4, 2, &c.siteA, 4, ComparerCardinal);
}

// The base class empties the table first and the verifiers are attached afterwards, so they are in
// place for the next contents.
void TNetTrajetSite::Vider() {
  TNetXiVT::Vider();
  AjouterVerification(Nouveau<TVerificateurSiteADeTrajetSite>());
  AjouterVerification(Nouveau<TVerificateurSiteBDeTrajetSite>());
}

TNetSite* TNetTrajetSite::Sites() const {
  return Base() ? dynamic_cast<TNetSite*>(Base()->TableParNom("SITE")) : nullptr;
}

namespace {
// The file names sites by their ident, while memory holds article numbers of the site table. These
// pairs tell the conversions which fields to translate, and through which table, in both
// directions.
constexpr TypeReferenceLien<TypeTrajetSiteStocke, TypeTrajetSiteXi> ReferencesTrajet[] = {
    {&TypeTrajetSiteStocke::identSiteA, &TypeTrajetSiteXi::siteA, "SITE"},
    {&TypeTrajetSiteStocke::identSiteB, &TypeTrajetSiteXi::siteB, "SITE"}};
}  // namespace

VT_DEFINIR_CONVERSIONS(TNetTrajetSite, ReferencesVersXi, ReferencesVersStocke, ReferencesTrajet, dureeTrajet)

void TNetTrajetSite::ApresLecture() {
  TNetSite* sites = Sites();
  if (!Xi() || !sites || !sites->Xi()) return;
  // Without a default site there is nothing to join, hence the need for the site table to have
  // done its own ApresLecture before this one.
  const uint32_t parDefaut = SiteDeNomExact(sites, SupEtatNomSiteDefaut.Texte());
  if (parDefaut == 0) return;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, sites->Xi(), 1);
  // The other sites are gathered before any travel is created, so the cursor is finished by then.
  std::vector<uint32_t> autres;
  while (XiCurseurSuivant(curseur))
    if (curseur.article != parDefaut) autres.push_back(curseur.article);
  for (uint32_t autre : autres) {
    // With default site 1 and others 2 and 3, this asks for 1-2, 2-1, 1-3 and 3-1. Nothing is
    // created between 2 and 3. The duration stays 0 from the initialisation, which means no delay.
    for (auto [a, b] : {std::pair{parDefaut, autre}, std::pair{autre, parDefaut}}) {
      TypeTrajetSiteXi x{};
      x.siteA = a;
      x.siteB = b;
      // A pair already there is refused by the unique index, and kept.
      CreerArticleInterne(this, &x);
    }
  }
}

bool TNetTrajetSite::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_TRAJETSITE");
  auto* a = AjouterColonne<TStructureChampReference>(t, true, "IDENTSITEA");
  auto* b = AjouterColonne<TStructureChampReference>(t, true, "IDENTSITEB");
  AjouterColonne<TStructureChampInteger>(t, false, "DUREETRAJET");
  AjouterCleEtrangere(t, "FK_TRAJETSITESITEA", a, "SITE");
  AjouterCleEtrangere(t, "FK_TRAJETSITESITEB", b, "SITE");
  return FermerTableSQL(t, "IX_VLT_TRAJETSITE", {a, b});
}

void TNetTrajetSite::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  // Here the rank comes before the index number, the reverse of the order XiLireRang takes.
  const uint32_t numero = XiArticleDeRang(Xi(), uint32_t(numeroLigne), 1);
  TypeTrajetSiteStocke s{};
  uint32_t ident = 0;
  if (numero == 0) return;
  // The row is filled from the stored form because the SQL columns refer to sites by ident; the
  // memory record would give article numbers instead.
  EnregistrementDepuisNumero(numero, ident, &s);
  if (auto* c = ligne.ChampParNom("IDENT")) c->DefinirCardinal(s.ident);
  if (auto* c = ligne.ChampParNom("IDENTSITEA")) c->DefinirCardinal(s.identSiteA);
  if (auto* c = ligne.ChampParNom("IDENTSITEB")) c->DefinirCardinal(s.identSiteB);
  if (auto* c = ligne.ChampParNom("DUREETRAJET")) c->DefinirEntier(s.dureeTrajet);
}

// One verifier for each end of the travel, with its own message, so that the report tells which of
// the two sites is wrong.
VT_VERIFIER_LIEN(TVerificateurSiteADeTrajetSite, TNetTrajetSite, &TypeTrajetSiteXi::siteA, "SITE",
                 SupSites_RS_NumeroSiteAIncorrect)
VT_VERIFIER_LIEN(TVerificateurSiteBDeTrajetSite, TNetTrajetSite, &TypeTrajetSiteXi::siteB, "SITE",
                 SupSites_RS_NumeroSiteBIncorrect)

// ---- Helpers -------------------------------------------------------------------------------

namespace {
// The helpers below that take no base all reach their table through this one, so their answers
// follow the current base.
TNetBase* BaseDesSites() { return BaseCourante(); }

// Loads an article with the cursor saved and restored.
template <class T>
bool LireArticle(void* xi, uint32_t numero, T& x) {
  // Article 0 stands for "none" and is refused before any read. The record is then left unset, so
  // callers may use it only when the answer is true.
  return xi && numero != 0 && XiLireDans(xi, numero, &x);
}
}  // namespace

TNetSite* CreerTableSites(TNetBase* base, const TypeVersion& version) {
  // The downcast holds because Table returns the class itself or a reader derived from it,
  // whichever suits the file's version.
  auto* table = static_cast<TNetSite*>(base->EnregistrerTable(&TNetSite::Table(version), &XiSites, ".SIT", "SITE"));
  if (table) table->DefinirVersion(5, 0, 0, 0);
  return table;
}

TNetSite* TableSites() {
  TNetBase* base = BaseDesSites();
  return base ? dynamic_cast<TNetSite*>(base->TableParNom("SITE")) : nullptr;
}

void CreerSiteParDefaut() {
  if (TNetSite* table = TableSites()) table->ApresLecture();
}

bool EstNomSiteParDefaut(const std::string& nom) { return nom == SupEtatNomSiteDefaut.Texte(); }

uint32_t NumeroSiteParDefaut() { return SiteDeNomExact(TableSites(), SupEtatNomSiteDefaut.Texte()); }

// Unlike NumeroSiteDeNom, this moves the table: the site found becomes the current article, and
// NomSiteCourant and CouleurSiteCourant then answer for it.
bool ChercherSite(const TypeChaineCourte<30>& nom) {
  TNetSite* table = TableSites();
  if (!table || !table->Xi()) return false;
  TypeSiteXi cle{};
  cle.nom = nom;
  const uint32_t numero = XiTrouverEgal(table->Xi(), 3, &cle);
  return numero && XiLire(table->Xi(), numero);
}

uint32_t NumeroSiteDeNom(const std::string& nom) { return SiteDeNomExact(TableSites(), nom); }

uint32_t ListerSites(std::vector<uint32_t>& numeros) {
  numeros.clear();
  TNetSite* table = TableSites();
  if (!table || !table->Xi()) return 0;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, table->Xi(), 2);
  while (XiCurseurSuivant(curseur)) numeros.push_back(curseur.article);
  // Sorted so that the result is in order of article number, whatever order the index walked
  // gives.
  std::sort(numeros.begin(), numeros.end());
  return uint32_t(numeros.size());
}

uint32_t NombreSitesTable() {
  TNetSite* table = TableSites();
  return table && table->Xi() ? XiNombre(table->Xi()) : 0;
}

// The article numbers are collected first, so the routine may change the table without upsetting
// the walk. The position is pushed before the first read and popped at the end, which gives the
// caller back its current site. The answer is true when the routine stopped the walk, and false
// when it ran to the end or there is no table.
bool ParcourirSites(int32_t index, const std::function<bool(uint32_t)>& routine) {
  TNetSite* table = TableSites();
  if (!table || !table->Xi()) return false;
  std::vector<uint32_t> ordre;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, table->Xi(), index);
  while (XiCurseurSuivant(curseur)) ordre.push_back(curseur.article);
  XiEmpiler(table->Xi());
  bool fin = false;
  for (uint32_t numero : ordre) {
    // Makes the site current for the routine, and passes over an article that can no longer be
    // read, for instance one deleted by an earlier call.
    if (!XiLire(table->Xi(), numero)) continue;
    // The assignment is meant: the routine's answer is both the stop condition and the result
    // returned.
    if ((fin = routine(numero))) break;
  }
  XiDepiler(table->Xi());
  return fin;
}

std::string LireNomSite(uint32_t numero) {
  TNetSite* table = TableSites();
  TypeSiteXi x;
  return table && LireArticle(table->Xi(), numero, x) ? x.nom.Texte() : std::string();
}

// Reads the record in place, so it depends on an earlier call having positioned the table; with no
// current article the text is empty.
std::string NomSiteCourant() {
  TNetSite* table = TableSites();
  return table && table->Xi() && XiArticleCourant(table->Xi()) ? table->Courant().nom.Texte() : std::string();
}

int32_t LireCouleurSite(uint32_t numero) {
  TNetSite* table = TableSites();
  TypeSiteXi x;
  return table && LireArticle(table->Xi(), numero, x) ? x.couleur : CouleurSiteParDefaut;
}

int32_t CouleurSiteCourant() {
  TNetSite* table = TableSites();
  return table && table->Xi() && XiArticleCourant(table->Xi()) ? table->Courant().couleur : CouleurSiteParDefaut;
}

TNetTrajetSite* CreerTableTrajetsSites(TNetBase* base, const TypeVersion& version) {
  auto* table = static_cast<TNetTrajetSite*>(
      base->EnregistrerTable(&TNetTrajetSite::Table(version), &XiTrajetsSites, ".TSI", "TRAJETSITE"));
  if (table) table->DefinirVersion(5, 0, 0, 0);
  return table;
}

TNetTrajetSite* TableTrajetsSites() {
  TNetBase* base = BaseDesSites();
  return base ? dynamic_cast<TNetTrajetSite*>(base->TableParNom("TRAJETSITE")) : nullptr;
}

uint32_t ListerTrajetsDuSite(uint32_t site, std::vector<uint32_t>& trajets) {
  trajets.clear();
  TNetTrajetSite* table = TableTrajetsSites();
  if (!table || !table->Xi()) return 0;
  TypeTrajetSiteXi cle{};
  // First pass through index 3 for departures, second through index 4 for arrivals. The pointer
  // selects the key field that leads in that index.
  for (auto [index, champ] : {std::pair{3, &cle.siteA}, std::pair{4, &cle.siteB}}) {
    // The key must be cleared between passes. For site 5 the second search has to start at arrival
    // 5, departure 0; with the departure still at 5 from the first pass, the travel from 2 to 5
    // would lie before the start and be missed.
    cle = TypeTrajetSiteXi{};
    *champ = site;
    TypeCurseurXi curseur;
    XiCurseurChercher(curseur, table->Xi(), index, &cle);
    TypeTrajetSiteXi x;
    // Travels of one site are contiguous in the index, so the first article with another leading
    // site ends the pass.
    while (XiCurseurSuivantLire(curseur, &x) && (index == 3 ? x.siteA : x.siteB) == site)
      trajets.push_back(curseur.article);
  }
  return uint32_t(trajets.size());
}

uint32_t SiteATrajet(uint32_t numero) {
  TNetTrajetSite* table = TableTrajetsSites();
  TypeTrajetSiteXi x;
  return table && LireArticle(table->Xi(), numero, x) ? x.siteA : 0;
}

uint32_t SiteBTrajet(uint32_t numero) {
  TNetTrajetSite* table = TableTrajetsSites();
  TypeTrajetSiteXi x;
  return table && LireArticle(table->Xi(), numero, x) ? x.siteB : 0;
}

// An answer of 0 can mean either a travel of no delay or no such travel; test the number from
// TrajetEntre to tell them apart.
int32_t DureeTrajet(uint32_t numero) {
  TNetTrajetSite* table = TableTrajetsSites();
  TypeTrajetSiteXi x;
  return table && LireArticle(table->Xi(), numero, x) ? x.dureeTrajet : 0;
}

// The order of the arguments matters: the travel from 5 to 2 is another article than the one from
// 2 to 5.
uint32_t TrajetEntre(uint32_t siteA, uint32_t siteB) {
  TNetTrajetSite* table = TableTrajetsSites();
  if (!table || !table->Xi()) return 0;
  TypeTrajetSiteXi cle{};
  cle.siteA = siteA;
  cle.siteB = siteB;
  return XiTrouverEgal(table->Xi(), 3, &cle);
}

// To be matched by one DepilerPositionTrajetsSites on the same table, so the current base should
// not change between the two calls.
void EmpilerPositionTrajetsSites() {
  if (TNetTrajetSite* table = TableTrajetsSites(); table && table->Xi()) XiEmpiler(table->Xi());
}

void DepilerPositionTrajetsSites() {
  if (TNetTrajetSite* table = TableTrajetsSites(); table && table->Xi()) XiDepiler(table->Xi());
}

uint32_t NombreTrajetsSites() {
  TNetTrajetSite* table = TableTrajetsSites();
  return table && table->Xi() ? XiNombre(table->Xi()) : 0;
}

// ---- Name pairs ----------------------------------------------------------------------------

namespace {
#pragma pack(push, 1)
// Record of the in-memory list. The two names take 62 bytes and the filler 2, which puts the
// travel number at offset 64.
struct TypeCoupleNoms {
  TypeChaineCourte<30> nomA;
  TypeChaineCourte<30> nomB;
  uint8_t remplissage[2];
  uint32_t trajet;
};
#pragma pack(pop)
static_assert(sizeof(TypeCoupleNoms) == 68);
}  // namespace

TListeCouplesNoms::TListeCouplesNoms() {
  XiCreer(xi_, 0, sizeof(TypeCoupleNoms), 1);
  // The handle points to the current record, and the addresses of its fields tell the index where
  // its keys lie.
  auto* c = static_cast<TypeCoupleNoms*>(xi_);
  XiDeclarerIndex(xi_, 1, 2, true);
  XiDeclarerChampIndex(xi_, 1, 1, &c->nomA, 31, ComparerChainesCourtesSansCasse);
  XiDeclarerChampIndex(xi_, 1, 2, &c->nomB, 31, ComparerChainesCourtesSansCasse);
}

// The list owns its handle, which is why copying is forbidden: two copies would destroy the same
// one.
TListeCouplesNoms::~TListeCouplesNoms() { XiDetruire(xi_); }

// Names and travel number are taken at the time of the call, so a later renaming or a new travel
// does not show in a pair already added. The pair is ordered: A-B and B-A are two entries.
void TListeCouplesNoms::AjouterCoupleNoms(uint32_t siteA, uint32_t siteB) {
  if (siteA == siteB) return;
  TypeCoupleNoms couple{};
  couple.nomA.Definir(LireNomSite(siteA));
  couple.nomB.Definir(LireNomSite(siteB));
  couple.trajet = TrajetEntre(siteA, siteB);
  XiAjouterDepuis(xi_, &couple);
}

uint32_t TListeCouplesNoms::NombreCouplesNoms() const { return XiNombre(xi_); }

bool TListeCouplesNoms::Couple(uint32_t rang, std::string& nomA, std::string& nomB, uint32_t& trajet) const {
  TypeCoupleNoms couple;
  // On a rank that does not exist, the three outputs keep the values the caller gave them.
  if (!XiLireRang(xi_, 1, rang, &couple)) return false;
  nomA = couple.nomA.Texte();
  nomB = couple.nomB.Texte();
  trajet = couple.trajet;
  return true;
}

// ---- Site parameters ------------------------------------------------------------------------

TParametresSite::TParametresSite(TNetBase* base) : TParametresBaseVT("SIT", base) { Initialiser(); }

void TParametresSite::Initialiser() {
  const auto& grille = CrochetsCours().GrilleCourante;
  // The grid of the base is asked for when the hook is set; otherwise the general number of places
  // per day serves.
  const uint32_t p = grille ? grille(Base).placesParJour : PlacesParJour();
  Activation = TypeGenreActivation::Aucune;
  std::fill(std::begin(PauseActive), std::end(PauseActive), false);
  PausePosition[0] = 1;
  // Start, middle and end of the day. With 20 places the pauses fall at 1, 10 and 19. Short days
  // use fixed values to keep the positions apart: with 4 places, the middle is 3 and the last is
  // max(4, 6) - 1 = 5.
  PausePosition[1] = p < 8 ? 3 : p / 2;
  PausePosition[2] = std::max(p, PausePosition[1] + 3) - 1;
  MaxChangementsProf = 3;
  MaxChangementsEleves = 3;
}

// The order and kind of the values form the file layout and must match the second branch of
// LireNom step by step.
void TParametresSite::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireCardinal(uint32_t(Activation));
  for (int i = 0; i < 3; ++i) {
    f->EcrireBoolean(PauseActive[i]);
    f->EcrireCardinal(PausePosition[i]);
  }
  f->EcrireCardinal(MaxChangementsProf);
  f->EcrireCardinal(MaxChangementsEleves);
}

void TParametresSite::LireNom(IFormatter* f) {
  uint32_t activation = 0;
  // The older layout is read without calling the base class, since no name precedes its values.
  if (Base && EstAnterieureAValeurs(Base->VersionFichier(), 7, 0, 0, 0, 3)) {
    // Nine 4-byte slots, each value in the low bytes of its own.
    uint32_t creneaux[9];
    for (uint32_t& c : creneaux) c = parametres::LireCardinal(f);
    activation = creneaux[0] & 0xFF;
    // Slot 0 is the activation, slots 1 to 6 alternate active flag and position, and 7 and 8 are
    // the two maxima. The third pause (i = 2) thus comes from slots 5 and 6.
    for (int i = 0; i < 3; ++i) {
      PauseActive[i] = (creneaux[1 + 2 * i] & 0xFF) != 0;
      PausePosition[i] = creneaux[2 + 2 * i];
    }
    MaxChangementsProf = creneaux[7];
    MaxChangementsEleves = creneaux[8];
  } else {
    TParametresBaseVT::LireNom(f);
    activation = parametres::LireCardinal(f);
    for (int i = 0; i < 3; ++i) {
      PauseActive[i] = parametres::LireBooleen(f);
      PausePosition[i] = parametres::LireCardinal(f);
    }
    MaxChangementsProf = parametres::LireCardinal(f);
    MaxChangementsEleves = parametres::LireCardinal(f);
  }
  // An activation this program does not know reads as none.
  Activation = activation <= uint32_t(TypeGenreActivation::SurPauses) ? TypeGenreActivation(activation)
                                                                       : TypeGenreActivation::Aucune;
}

namespace {
// The change rule of the parameter sets, for a value the command carries
// beside the keys that say which one it is (which pause, which kind).
template <class T>
void ModifierAvecCles(TParametresSite& p, T& champ, T valeur, int32_t code,
                      std::initializer_list<TCustomParametre*> cles) {
  TDictionnaireParametres valeurs;
  for (TCustomParametre* x : cles) TParametresBase::AjouterParametre(valeurs, x);
  // The order counts: the state is saved while the field still has its old value, and the signal
  // goes out once the new one is in place, so those who receive it read the new state.
  p.SauvegarderPourAnnulation();
  champ = valeur;
  parametres::Signaler(p, code, valeurs);
}
}  // namespace

void TParametresSite::ModifierActivation(TypeGenreActivation activation) {
  // An unchanged value leaves early, so it adds no undo step and sends no signal. The other
  // setters do the same.
  if (activation == Activation) return;
  ModifierAvecCles(*this, Activation, activation, 0, {ParametreCardinal(uint32_t(activation), "")});
}

void TParametresSite::ModifierPauseActive(uint32_t pause, bool active) {
  // Pauses are numbered from 1 but stored from 0: pause 2 is PauseActive[1]. The range test must
  // come first, since the comparison after it already reads the array.
  if (pause < 1 || pause > 3 || PauseActive[pause - 1] == active) return;
  ModifierAvecCles(*this, PauseActive[pause - 1], active, 1,
                   {ParametreCardinal(pause, "PAU"), ParametreBooleen(active, "ACT")});
}

void TParametresSite::ModifierPausePosition(uint32_t pause, uint32_t position) {
  if (pause < 1 || pause > 3 || PausePosition[pause - 1] == position) return;
  ModifierAvecCles(*this, PausePosition[pause - 1], position, 2,
                   {ParametreCardinal(pause, "PAU"), ParametreCardinal(position, "POS")});
}

void TParametresSite::ModifierMaxChangements(uint32_t genre, uint32_t maximum) {
  if (genre > 1) return;
  // A reference, so that the comparison and the shared change routine both act on the chosen
  // maximum.
  uint32_t& champ = genre == 0 ? MaxChangementsProf : MaxChangementsEleves;
  if (champ == maximum) return;
  ModifierAvecCles(*this, champ, maximum, 3, {ParametreCardinal(genre, "GRES"), ParametreCardinal(maximum, "MAX")});
}

// Replays a change from its code and values, which must agree with those the setters send. It goes
// through the setters, so undo, signals and range tests apply here too. A missing key or an
// unknown code changes nothing.
void TParametresSite::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  uint32_t numero = 0, valeur = 0;
  bool active = false;
  switch (code) {
    case 0:
      // Checked before the cast, so a number beyond the last kind, such as 3, is ignored instead
      // of becoming an invalid enumeration value.
      if (p.ChercherCardinal("", valeur) && valeur <= uint32_t(TypeGenreActivation::SurPauses))
        ModifierActivation(TypeGenreActivation(valeur));
      break;
    case 1:
      if (p.ChercherCardinal("PAU", numero) && p.ChercherBooleen("ACT", active)) ModifierPauseActive(numero, active);
      break;
    case 2:
      if (p.ChercherCardinal("PAU", numero) && p.ChercherCardinal("POS", valeur)) ModifierPausePosition(numero, valeur);
      break;
    case 3:
      if (p.ChercherCardinal("GRES", numero) && p.ChercherCardinal("MAX", valeur)) ModifierMaxChangements(numero, valeur);
      break;
    default: break;
  }
}

namespace {
// In the order of TypeGenreActivation, whose value is the index. A new kind needs its name here,
// the divisor in RemplirLigneSQL raised, and the upper bound moved in LireNom and
// AppliquerModification.
constexpr const char* NomsActivation[] = {"Aucune", "ToutMoment", "SurPauses"};
}  // namespace

bool TParametresSite::StructureSQL(TStructureTable& t) {
  t.Nom = "VLT_PARAMETRESBASES_SITE";
  t.AjouterChamp(Nouveau<TStructureChampChaine>("ACTIVATION", 50));
  // Columns are numbered from 1 like the pauses, giving PAUSE1ACTIVATION to PAUSE3POSITION;
  // RemplirLigneSQL builds the same names.
  for (int i = 1; i <= 3; ++i) {
    t.AjouterChamp(Nouveau<TStructureChampBoolean>("PAUSE" + std::to_string(i) + "ACTIVATION"));
    t.AjouterChamp(Nouveau<TStructureChampCardinal>("PAUSE" + std::to_string(i) + "POSITION"));
  }
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("MAXCHANGEMENTPROF"));
  t.AjouterChamp(Nouveau<TStructureChampCardinal>("MAXCHANGEMENTELEVES"));
  return true;
}

// The row number is ignored, as the values come from this one object and not from a table of
// articles.
void TParametresSite::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  // The remainder keeps the index within the three names whatever the field holds.
  if (auto* c = ligne.ChampParNom("ACTIVATION")) c->DefinirChaine(NomsActivation[uint8_t(Activation) % 3]);
  for (int i = 1; i <= 3; ++i) {
    if (auto* c = ligne.ChampParNom("PAUSE" + std::to_string(i) + "ACTIVATION")) c->DefinirBooleen(PauseActive[i - 1]);
    if (auto* c = ligne.ChampParNom("PAUSE" + std::to_string(i) + "POSITION")) c->DefinirCardinal(PausePosition[i - 1]);
  }
  if (auto* c = ligne.ChampParNom("MAXCHANGEMENTPROF")) c->DefinirCardinal(MaxChangementsProf);
  if (auto* c = ligne.ChampParNom("MAXCHANGEMENTELEVES")) c->DefinirCardinal(MaxChangementsEleves);
}

}  // namespace vt
