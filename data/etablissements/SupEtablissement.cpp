/*
 * Keeps establishments and their kinds in two in-memory tables, with their indexes, SQL
 * description, checks and lookups. A stored establishment names its kind by Ident and an in-memory
 * one by record number, so the conversions both ways go through the kind table, which has to be
 * filled first. After a read, the kind table adds the default kinds it lacks, then the
 * establishment table tries to add a default establishment that points at the kind with the empty
 * label. The verifier repairs a bad kind to that same empty kind. Changes asked by the user to a
 * kind go through a service instead of the tables.
 */
#include "data/etablissements/SupEtablissement.h"

#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/commun/UsageArticle.h"
#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Registration passes the address of each handle. Null stands for a table that is not there, and
// the routines that use a handle directly test for it first.
void* XiGenreEtablissement = nullptr;
void* XiEtablissement = nullptr;

TypeChaineCourte8 TexteEnChaine8(const std::string& texte) { return TypeChaineCourte8::De(texte); }

namespace {
// The labels of the default kinds as stored: empty, then the three
// translated kinds cut to 25 characters.
std::vector<TypeChaineCourte25> LibellesParDefaut() {
  std::vector<TypeChaineCourte25> libelles(1);
  // The texts are asked for again on each call, so a kind counts as default by the wording Texte()
  // gives at that moment. A kind stored under another wording is an ordinary one.
  for (const TChaineRessource* cle :
       {&SupEtablissement_RS_CentreDeFormation, &SupEtablissement_RS_Universite, &SupEtablissement_RS_Lycee})
    libelles.push_back(TypeChaineCourte25::De(cle->Texte()));
  return libelles;
}
}  // namespace

// ---- Kinds -------------------------------------------------------------------------

void TNetGenreEtablissement::DeclarerIndex() {
  // The index is described by the address of the label inside the current record. Its uniqueness
  // is what lets ApresLecture try to create every default kind without looking first.
  DeclarerIndexChaine(Xi(), IndexGenreEtablissementLibelle, &GenreEtablissementCourant().Libelle,
                      sizeof(TypeChaineCourte25), true);
}

void TNetGenreEtablissement::ApresLecture() {
  // Each default kind the table lacks; the unique label index refuses the
  // others, and the refusal is dropped.
  for (const TypeChaineCourte25& libelle : LibellesParDefaut()) {
    TypeGenreEtablissementXi g;
    // Each attempt starts from an empty record, so nothing of the previous kind is carried into
    // the next one.
    TGenreEtablissement::Initialiser(g);
    g.Libelle = libelle;
    CreerArticleInterne(this, &g);
  }
  // 0 is no record number: the table is left without the last created kind as its current record.
  XiLire(Xi(), 0);
}

// No flag is stored for a default kind: the label alone decides, so renaming a kind can make it
// default or stop it being so.
bool TNetGenreEtablissement::EstArticleParDefaut(const void* xi) {
  return TGenreEtablissement::EstParDefaut(*static_cast<const TypeGenreEtablissementXi*>(xi));
}

VT_DEFINIR_SQL_UN_TEXTE(TNetGenreEtablissement, TypeGenreEtablissementStocke, "VLT_GENREETABLISSEMENT", "LIBELLE", Libelle, 25, false,
                        "IX_VLT_LIBELLE")

// ---- Establishments ----------------------------------------------------------------

TNetXi* TNetEtablissement::TableGenres() const { return TableDeBase(Base(), "GENREETABLISSEMENT"); }

void TNetEtablissement::DeclarerIndex() {
  // Not unique, because several secondary establishments share rank 1. ChercherPrincipal relies on
  // its order, where rank 0 comes first.
  DeclarerIndexChamps(Xi(), IndexEtablissementRang, false, {TypeChampIndex{&EtablissementCourant().RangEtablissement, 4, ComparerCardinal}});
  // Unique, and the empty number counts as a value like the others: at most one establishment can
  // be without register number.
  DeclarerIndexChaine(Xi(), IndexEtablissementRNE, &EtablissementCourant().NumeroRNE, sizeof(TypeChaineCourte8),
                      true);
}

VT_VIDER_AVEC_VERIFICATEURS(TNetEtablissement, TNetXiVT, TVerificateurGenreEtablissementDeEtablissement)

IPtr<IResultat> TNetEtablissement::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The stored Ident becomes the record number in the kind table. Without that table the kind is
  // 0, which the verifier reports as incorrect.
  return StockeVersXi<TypeEtablissementStocke, TypeEtablissementXi>(
      stocke, xi, [this](const auto& s, auto& e, IPtr<IResultat>& erreur) {
        TNetXi* genres = TableGenres();
        e.GenreEtablissement =
            genres ? genres->ConvertirIdentEnNumero(s.IdentGenreEtablissement, false, 0, false, erreur, this) : 0;
      });
}

// Record numbers mean something only in memory, so the kind is written back as its Ident, or as 0
// when the kind table is absent.
IPtr<IResultat> TNetEtablissement::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersStocke<TypeEtablissementXi, TypeEtablissementStocke>(
      xi, stocke, [this](const auto& e, auto& s, IPtr<IResultat>& erreur) {
        TNetXi* genres = TableGenres();
        s.IdentGenreEtablissement =
            genres ? genres->ConvertirNumeroEnIdent(e.GenreEtablissement, false, 0, false, erreur, this) : 0;
      });
}

void TNetEtablissement::ApresLecture() {
  // Every reading: the unique register-number index refuses it while an
  // establishment without register number exists.
  TypeEtablissementXi e;
  // The default record has an empty register number, which is the key the unique index judges. It
  // also looks up the empty kind, so the default kinds must already be in place.
  TEtablissement::InitialiserParDefaut(e);
  // The result is not looked at, since a refusal is the normal case. A base saved with its
  // unnumbered establishment and read again gets the creation refused and keeps the one it had.
  CreerArticleInterne(this, &e);
  XiLire(Xi(), 0);
}

bool TNetEtablissement::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_ETABLISSEMENT");
  AjouterColonne<TStructureChampChaine>(s, false, "NOM", 255);
  // Rank and origin are numbers in the record but text columns here. The row below must use the
  // same column names and write their labels.
  AjouterColonne<TStructureChampChaine>(s, false, "RANGETABLISSEMENT", 50);
  AjouterColonne<TStructureChampChaine>(s, false, "ADRESSE", 255);
  auto* genre = AjouterColonne<TStructureChampReference>(s, false, "IDENTGENREETABLISSEMENT");
  auto* rne = AjouterColonne<TStructureChampChaine>(s, false, "NUMERORNE", 8);
  AjouterColonne<TStructureChampChaine>(s, false, "CP", 5);
  AjouterColonne<TStructureChampChaine>(s, false, "VILLE", 30);
  AjouterColonne<TStructureChampChaine>(s, false, "TELSECRETARIAT", 20);
  AjouterColonne<TStructureChampChaine>(s, false, "FAX", 20);
  AjouterColonne<TStructureChampBoolean>(s, false, "SENSIBLE");
  AjouterColonne<TStructureChampChaine>(s, false, "ORIGINECONSTRUCTION", 50);
  AjouterColonne<TStructureChampChaine>(s, false, "CHEMINEXPORTATIONVERDANE", 255);
  // Only the kind and register-number columns are kept in variables, because the foreign key and
  // the index have to name them.
  AjouterCleEtrangere(s, "FK_ETABLISSEMENTGENREETABL", genre, "GENREETABLISSEMENT");
  return FermerTableSQL(s, "IX_VLT_NUMERORNE", {rne});
}

VT_LIGNE_SQL(TNetEtablissement, TypeEtablissementStocke, s) {
  // Both texts start empty because the label routines leave them alone for an unknown value: a
  // rank of 5 gives an empty column.
  std::string rang, origine;
  TEtablissement::LibelleRang(s.RangEtablissement, rang);
  TEtablissement::LibelleOrigineConstruction(uint32_t(s.OrigineConstruction), origine);
  ValeurTexte(ligne, "NOM", s.Nom);
  ValeurTexte(ligne, "RANGETABLISSEMENT", rang);
  ValeurTexte(ligne, "ADRESSE", s.Adresse);
  ValeurCardinal(ligne, "IDENTGENREETABLISSEMENT", s.IdentGenreEtablissement);
  ValeurTexte(ligne, "NUMERORNE", s.NumeroRNE);
  ValeurTexte(ligne, "CP", s.CP);
  ValeurTexte(ligne, "VILLE", s.Ville);
  ValeurTexte(ligne, "TELSECRETARIAT", s.TelSecretariat);
  ValeurTexte(ligne, "FAX", s.Fax);
  ValeurBooleen(ligne, "SENSIBLE", s.Sensible != 0);
  ValeurTexte(ligne, "ORIGINECONSTRUCTION", origine);
  ValeurTexte(ligne, "CHEMINEXPORTATIONVERDANE", s.CheminExportationVerdane);
}

// Checks the current record of the table. A null result means nothing to report; kind 0, a missing
// kind record or an absent kind table all give the error.
IPtr<IResultat> TVerificateurGenreEtablissementDeEtablissement::VerifierArticle(TOptionsVerificationArticle*) {
  auto* table = dynamic_cast<TNetEtablissement*>(Table);
  if (!table) return nullptr;
  const uint32_t genre = ChampDe(*static_cast<const TypeEtablissementXi*>(table->Xi()),
                                 &TypeEtablissementXi::GenreEtablissement);
  TNetXi* genres = table->TableGenres();
  if (genre != 0 && genres && genres->ArticleExiste(genre)) return nullptr;
  return CreerErreur(SupEtablissement_RS_NumeroGenreEtablissementIncorrect.Texte());
}

void TVerificateurGenreEtablissementDeEtablissement::CorrigerArticle(void* xi) {
  const uint32_t vide = NumeroGenreEtablissementVide();
  // The record is packed, so the field need not lie on a four-byte boundary; its bytes are copied
  // instead of being written through a pointer.
  std::memcpy(&static_cast<TypeEtablissementXi*>(xi)->GenreEtablissement, &vide, 4);
}

void EnregistrerTablesEtablissements() {
  EnregistrerClasseTable("GENREETABLISSEMENT", TNetGenreEtablissement::ReferenceClasse(), &XiGenreEtablissement);
  EnregistrerClasseTable("ETABLISSEMENT", TNetEtablissement::ReferenceClasse(), &XiEtablissement);
}

// ---- Routines ----------------------------------------------------------------------

void TGenreEtablissement::Initialiser(TypeGenreEtablissementXi& genre) { genre = TypeGenreEtablissementXi{}; }

bool TGenreEtablissement::Lire(uint32_t numero, TypeGenreEtablissementXi& genre) {
  return LireEnregistrement(XiGenreEtablissement, numero, &genre, sizeof genre);
}

void TGenreEtablissement::Libelle(uint32_t numero, std::string& texte) {
  TypeGenreEtablissementXi g;
  // An unknown number gives the same empty text as the kind with the empty label, so a caller
  // cannot tell the two apart from the text.
  texte = Lire(numero, g) ? g.Libelle.Texte() : std::string();
}

bool TGenreEtablissement::EstParDefaut(const TypeGenreEtablissementXi& genre) {
  for (const TypeChaineCourte25& libelle : LibellesParDefaut())
    if (Egal(genre.Libelle, libelle)) return true;
  return false;
}

bool AllerAuGenreEtablissementVide() {
  if (!XiGenreEtablissement) return false;
  // ChercherExact receives no key: it searches for what the current record holds. The label there
  // is therefore overwritten, and a caller that needs its current kind must save the position
  // before.
  GenreEtablissementCourant().Libelle = TypeChaineCourte25{};
  return ChercherExact(XiGenreEtablissement, IndexGenreEtablissementLibelle);
}

uint32_t NumeroGenreEtablissementVide() { return NumeroTrouve(XiGenreEtablissement, AllerAuGenreEtablissementVide); }

bool GenreEtablissementExiste(uint32_t numero) {
  return XiGenreEtablissement && numero != 0 && XiExiste(XiGenreEtablissement, numero);
}

bool GenreEtablissementCourantUtilise() {
  if (!XiGenreEtablissement) return false;
  TCardinalDynArray numeros;
  // A default kind counts as used even when the list is empty, which covers the kinds ApresLecture
  // would create again.
  TEtablissement::EtablissementsDuGenre(XiArticleCourant(XiGenreEtablissement), numeros);
  return !numeros.empty() || TGenreEtablissement::EstParDefaut(GenreEtablissementCourant());
}

void TEtablissement::InitialiserParDefaut(TypeEtablissementXi& e) {
  e = TypeEtablissementXi{};
  e.RangEtablissement = RangPrincipal;
  std::string nom;
  // The name comes from the configuration when there is one and it gives a name, otherwise from
  // the constant, so the name is never left empty.
  if (TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante()))
    nom = configuration->NomEtablissementSPR();
  e.Nom.Definir(nom.empty() ? NomEtablissementParDefaut : nom);
  e.GenreEtablissement = NumeroGenreEtablissementVide();
  e.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
}

bool TEtablissement::Lire(uint32_t numero, TypeEtablissementXi& e) {
  return LireEnregistrement(XiEtablissement, numero, &e, sizeof e);
}

// The indexes declared for this table cover rank and register number, not the kind, so every
// establishment is read. The list is emptied first and stays empty without a table.
void TEtablissement::EtablissementsDuGenre(uint32_t genre, TCardinalDynArray& numeros) {
  numeros.clear();
  if (!XiEtablissement) return;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiEtablissement, 0);
  TypeEtablissementXi e;
  while (XiCurseurSuivantLire(curseur, &e))
    if (ChampDe(e, &TypeEtablissementXi::GenreEtablissement) == genre) numeros.push_back(curseur.article);
}

bool TEtablissement::ChercherPrincipal(uint32_t& numero) {
  numero = 0;
  if (!XiEtablissement) return false;
  TypeEtablissementXi cle{}, e{};
  // The zeroed key has rank 0, so the search returns the establishment of lowest rank. When all
  // have rank 1 it still returns one, hence the test of the rank it found.
  const uint32_t n = PremierNonInferieur(XiEtablissement, IndexEtablissementRang, &cle, &e);
  if (!n || ChampDe(e, &TypeEtablissementXi::RangEtablissement) != RangPrincipal) return false;
  numero = n;
  return true;
}

uint32_t TEtablissement::NumeroPrincipal() {
  uint32_t n = 0;
  return ChercherPrincipal(n) ? n : 0;
}

void TEtablissement::NomPrincipal(std::string& texte) {
  TypeEtablissementXi e;
  const uint32_t n = NumeroPrincipal();
  // Two cases end in the default name: no principal establishment, and a principal one whose name
  // is empty.
  texte = n && Lire(n, e) ? e.Nom.Texte() : std::string();
  if (texte.empty()) texte = NomEtablissementParDefaut;
}

void TEtablissement::NumeroRNE(uint32_t numero, std::string& texte) {
  TypeEtablissementXi e;
  texte = Lire(numero, e) ? e.NumeroRNE.Texte() : std::string();
}

void TEtablissement::LibelleOrigineConstruction(uint32_t valeur, std::string& texte) {
  if (valeur == 0) texte = "NouvelleBase";
  else if (valeur == 1) texte = "Autre";
}

void TEtablissement::LibelleRang(uint32_t valeur, std::string& texte) {
  if (valeur == RangPrincipal) texte = "Principal";
  else if (valeur == RangSecondaire) texte = "Secondaire";
}

// ---- Client side ------------------------------------------------------------------

bool CreerGenreEtablissement(const std::string& libelle) {
  // The first routine asks the service for the creation and receives the new number; the second
  // makes that kind current in the client's table, and fails when there is no table.
  return CreerParService<IServiceGenreEtablissement>(
      [&](IServiceGenreEtablissement& s, uint32_t& n) { return s.Creer(libelle, n); },
      [](uint32_t n) { return XiGenreEtablissement && XiLire(XiGenreEtablissement, n); });
}

bool SupprimerGenreEtablissement(uint32_t numero, bool forcerSiParDefaut) {
  return AppelerService<IServiceGenreEtablissement>(
      [&](IServiceGenreEtablissement& s) { return s.Supprimer(numero, forcerSiParDefaut); });
}

bool SupprimerGenreEtablissementCourant(bool forcerSiParDefaut) {
  // Without a kind table the service is not called, as there is no current kind to name.
  return XiGenreEtablissement &&
         SupprimerGenreEtablissement(XiArticleCourant(XiGenreEtablissement), forcerSiParDefaut);
}

bool ModifierLibelleGenreEtablissement(uint32_t numero, const std::string& libelle) {
  return AppelerService<IServiceGenreEtablissement>(
      [&](IServiceGenreEtablissement& s) { return s.ModifierLibelle(numero, libelle); });
}

}  // namespace vt
