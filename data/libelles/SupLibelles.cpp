/*
 * Keeps the full names given to classes and rooms in two tables that share one body, TNetLibelle,
 * and differ by what PourSalles answers. On loading, the stored IDENT of a resource, or its file
 * position in old files, becomes a record number in RESSOURCE; on writing it goes back to an
 * IDENT. The free routines look a label up by that record number through index 3, and the
 * "Courante" ones take the number from the current article of XiRessource. Missing labels are
 * created by the services behind the installed port, never written here directly.
 */
#include "data/libelles/SupLibelles.h"

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// While a handle is null, the lookups below answer 0, false or an empty text instead of failing.
void* XiLibelleClasse = nullptr;
void* XiLibelleSalle = nullptr;

VT_PORT_INSTALLE(TypePortLibelles, PortLibellesTable, InstallerPortLibelles)

TNetXi* TNetLibelle::TableRessources() const { return TableDeBase(Base(), "RESSOURCE"); }

// NumeroLibelle searches this index by its number, 3, with a key in which only Ressource is
// filled: a change of number or key here must be made there too.
void TNetLibelle::DeclarerIndex() {
  auto& l = *static_cast<TypeLibelleXi*>(Xi());
  DeclarerIndexChamps(Xi(), 3, true, {ChampCardinal(l.Ressource)});
}

// PourSalles is pure virtual in TNetLibelle, so this must run on a complete derived table, not
// from the base constructor. The two verifiers check the same link and differ in their message.
void TNetLibelle::Vider() {
  TNetXiVT::Vider();
  if (PourSalles()) AjouterVerification(Nouveau<TVerificateurSalleDeLibelleSalle>());
  else AjouterVerification(Nouveau<TVerificateurClasseDeLibelleClasse>());
}

// The one link of a label, used in both directions: LienVersXi and XiVersLien read the same row,
// so loading and writing can't disagree on the fields.
constexpr TypeReferenceLien<TypeLibelleStocke, TypeLibelleXi> ReferencesLibelle[] = {
    {&TypeLibelleStocke::IdentRessource, &TypeLibelleXi::Ressource, "RESSOURCE"}};

// The link helper deals with the resource and the lambda copies the rest. 74 is the full width of
// the field: one length byte and 73 characters.
IPtr<IResultat> TNetLibelle::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LienVersXi(this, stocke, xi, ReferencesLibelle, [](const auto& s, auto& l) {
    // The length byte is bounded by the field's width.
    ChaineDepuisOctets(l.NomComplet, &s, offsetof(TypeLibelleStocke, NomComplet), 74);
  });
}

// The old layout has no IDENT, so a new one is drawn. Bytes 0 to 3 hold the resource's position
// and bytes 4 to 79 the label, a length byte and up to 75 characters. A position that matches no
// resource is an error, as a label can't exist without its resource.
IPtr<IResultat> TNetLibelle::LireAncien(const void* stocke, void* xi) {
  TypeLibelleXi l{};
  l.Ident = NouvelIdent();
  const uint32_t position = MotDepuisOctets(stocke, 0);
  l.Ressource = NumeroDePosition(TableRessources(), position, this);
  if (l.Ressource == 0) return ErreurPositionInconnue(*this, position);
  ChaineDepuisOctets(l.NomComplet, stocke, 4, 76);
  // The record is built aside and copied last, so xi is left untouched when the position is
  // unknown.
  std::memcpy(xi, &l, sizeof l);
  return nullptr;
}

// The resource's record number holds only in memory; ReferencesLibelle turns it back into the
// IDENT that the file keeps.
IPtr<IResultat> TNetLibelle::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return XiVersLien(this, xi, stocke, ReferencesLibelle, [](const auto& l, auto& s) { s.NomComplet = l.NomComplet; });
}

// The resource column alone makes up the closing index, which mirrors index 3 in memory. The
// column names chosen here are the ones RemplirLigneSQL fills.
bool TNetLibelle::StructureSQL(TStructureTable& t) {
  const bool salles = PourSalles();
  OuvrirTableSQL(t, salles ? "VLT_LIBELLESALLE" : "VLT_LIBELLECLASSE");
  auto* ressource = AjouterColonne<TStructureChampReference>(t, true, salles ? "IDENTSALLE" : "IDENTCLASSE");
  AjouterColonne<TStructureChampChaine>(t, false, "NOMCOMPLET", 73);
  AjouterCleEtrangere(t, salles ? "FK_LIBELLESALLERESSOURCE" : "FK_LibelleClasseRESSOURCE", ressource, "RESSOURCE");
  return FermerTableSQL(t, salles ? "IX_VLT_LIBELLESALLE" : "IX_VLT_LIBELLECLASSE", {ressource});
}

// Works from the stored form of the record, so the resource column receives an IDENT and not a
// record number.
void TNetLibelle::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  RemplirLigneIdent<TypeLibelleStocke>(*this, ligne, numeroLigne, [&](const TypeLibelleStocke& s) {
    ValeurCardinal(ligne, PourSalles() ? "IDENTSALLE" : "IDENTCLASSE", s.IdentRessource);
    ValeurTexte(ligne, "NOMCOMPLET", s.NomComplet);
  });
}

VT_DEFINIR_TABLE_LECTEURS(TNetLibelleClasse, {{6, 0, 99}, &ClasseLecteur<TNetLibelleClasseAvant7_0_0>})

VT_DEFINIR_TABLE_LECTEURS(TNetLibelleSalle, {{6, 0, 99}, &ClasseLecteur<TNetLibelleSalleAvant7_0_0>})

namespace {
IPtr<IResultat> VerifierRessource(TVerificationArticle& v, const TChaineRessource& message) {
  return VerifierLien<TNetLibelle>(v, &TypeLibelleXi::Ressource, "RESSOURCE", message);
}
}  // namespace

IPtr<IResultat> TVerificateurClasseDeLibelleClasse::VerifierArticle(TOptionsVerificationArticle*) {
  return VerifierRessource(*this, SupLibelleClasse_RS_NumeroClasseIncorrect);
}

IPtr<IResultat> TVerificateurSalleDeLibelleSalle::VerifierArticle(TOptionsVerificationArticle*) {
  return VerifierRessource(*this, SupLibelleSalle_RS_NumeroSalleIncorrect);
}

void EnregistrerTablesLibelles() {
  EnregistrerClasseTable("LIBELLECLASSE", TNetLibelleClasse::ReferenceClasse(), &XiLibelleClasse);
  EnregistrerClasseTable("LIBELLESALLE", TNetLibelleSalle::ReferenceClasse(), &XiLibelleSalle);
}

// ---- Routines ----------------------------------------------------------------------------------

namespace {
// PremierNonInferieur gives the first label whose resource is equal or greater, so the resource
// read must be compared again. With labels for resources 5 and 9, asking for 7 lands on the label
// of 9 and the answer is 0. The test of n comes first because l is not filled when nothing is
// found.
uint32_t NumeroLibelle(void* xi, uint32_t ressource) {
  if (!xi || ressource == 0) return 0;
  TypeLibelleXi cle{};
  cle.Ressource = ressource;
  TypeLibelleXi l;
  const uint32_t n = PremierNonInferieur(xi, 3, &cle, &l);
  return n != 0 && l.Ressource == ressource ? n : 0;
}

uint32_t RessourceCouranteLibelles() { return XiRessource ? XiArticleCourant(XiRessource) : 0; }

bool AllerAuLibelle(void* xi) {
  const uint32_t n = NumeroLibelle(xi, RessourceCouranteLibelles());
  return n != 0 && XiLire(xi, n);
}

// Reads into a local record, where AllerAuLibelle makes the label current.
std::string NomComplet(void* xi, uint32_t ressource) {
  TypeLibelleXi l{};
  const uint32_t n = NumeroLibelle(xi, ressource);
  return n != 0 && XiLireDans(xi, n, &l) ? l.NomComplet.Texte() : std::string();
}

// A resource number that can't be read gives an empty text before any label is searched. The
// position object must stay ahead of XiLire, which changes the current resource.
std::string NomCompletDeRessource(void* xi, uint32_t ressource) {
  if (!XiRessource) return {};
  TPositionXi position(XiRessource);
  if (!XiLire(XiRessource, ressource)) return {};
  return NomComplet(xi, ressource);
}

// Without a resource table the answer is false, so this test alone does not stop a creation.
bool EstParDefaut(uint32_t ressource) {
  TNetXi* ressources = TableDeBase(BaseCourante(), "RESSOURCE");
  return ressources && ressources->NumeroEstArticleParDefaut(ressource);
}
}  // namespace

void InitialiserLibelleClasse(TypeLibelleXi& l) { std::memset(static_cast<void*>(&l), 0, sizeof l); }
void InitialiserLibelleSalle(TypeLibelleXi& l) { std::memset(static_cast<void*>(&l), 0, sizeof l); }
VT_DEFINIR_ROUTINES_POSITION(LibelleClasse, XiLibelleClasse)
VT_DEFINIR_ROUTINES_POSITION(LibelleSalle, XiLibelleSalle)
bool AllerAuLibelleDeClasseCourante() { return AllerAuLibelle(XiLibelleClasse); }
bool AllerAuLibelleDeSalleCourante() { return AllerAuLibelle(XiLibelleSalle); }
uint32_t NumeroLibelleDeClasse(uint32_t ressource) { return NumeroLibelle(XiLibelleClasse, ressource); }
uint32_t NumeroLibelleDeSalle(uint32_t ressource) { return NumeroLibelle(XiLibelleSalle, ressource); }
std::string NomCompletClasseCourante() { return NomComplet(XiLibelleClasse, RessourceCouranteLibelles()); }
std::string NomCompletSalleCourante() { return NomComplet(XiLibelleSalle, RessourceCouranteLibelles()); }
std::string NomCompletClasseDeRessource(uint32_t r) { return NomCompletDeRessource(XiLibelleClasse, r); }
std::string NomCompletSalleDeRessource(uint32_t r) { return NomCompletDeRessource(XiLibelleSalle, r); }

// Acts on the current resource, which must be a class, a TD or an option.
uint32_t CreerLibelleClasseSiAbsent() {
  const uint32_t r = RessourceCouranteLibelles();
  if (r == 0) return 0;
  const TypeGenreRessource g = XiRessource->genre;
  if (g != TypeGenreRessource::Classe && g != TypeGenreRessource::TD && g != TypeGenreRessource::Option) return 0;
  if (EstParDefaut(r) || NumeroLibelleDeClasse(r) != 0) return 0;
  // The port's function is tested before the call, since calling an empty std::function throws.
  // Once the service accepts, the new label becomes current.
  if (PortLibellesTable().AjouterLibelleClasse && PortLibellesTable().AjouterLibelleClasse(r))
    AllerAuLibelle(XiLibelleClasse);
  return 0;
}

// Takes the resource by number and reads it into a copy to check its kind, where the class routine
// relies on the current resource.
uint32_t CreerLibelleSalleSiAbsent(uint32_t ressource) {
  TypeRessourceXi r{};
  if (!XiRessource || !XiLireDans(XiRessource, ressource, &r) || r.genre != TypeGenreRessource::Salle) return 0;
  if (EstParDefaut(ressource) || NumeroLibelleDeSalle(ressource) != 0) return 0;
  if (PortLibellesTable().AjouterLibelleSalle && PortLibellesTable().AjouterLibelleSalle(ressource)) {
    // The port answers only yes or no, so the new label's number has to be looked up again before
    // it can be made current.
    const uint32_t n = NumeroLibelleDeSalle(ressource);
    if (n) XiLire(XiLibelleSalle, n);
  }
  return 0;
}

const TypePortLibelles& PortLibelles() { return PortLibellesTable(); }

}  // namespace vt
