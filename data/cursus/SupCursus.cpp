/*
 * Holds the cursus table in memory: converts records between the file layouts and TypeCursusXi,
 * orders them in three indexes and answers lookups by label, code or tick. Reading goes through
 * EnregistrementVersXi of the current class or of one of two readers chosen by file version;
 * writing goes through XiVersEnregistrement. The free routines work on the shared handle XiCursus,
 * and the search routines also move its current record. Questions about modules, resources,
 * contributions and display go to the installed ports.
 */
#include "data/cursus/SupCursus.h"

#include <cstring>

#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiCursus = nullptr;

VT_PORT_INSTALLE(TypePortsCursus, PortsInstallesCursus, InstallerPortsCursus)

VT_DEFINIR_TABLE_LECTEURS(TNetCursus, {{4, 0, 99}, ClasseLecteur<TNetCursusAvant4_0_99>},
                                      {{6, 0, 99}, ClasseLecteur<TNetCursusAvant7_0_0>})

void TNetCursus::DeclarerIndex() {
  auto* c = static_cast<TypeCursusXi*>(Xi());
  DeclarerIndexChamps(Xi(), IndexCursusLibelleCode, true, {ChampTexte(c->libelle), ChampTexte(c->code)});
  DeclarerIndexChamps(Xi(), IndexCursusCodeLibelle, true, {ChampTexte(c->code), ChampTexte(c->libelle)});
  // The tick compares in descending order, so ticked entries (1) come before unticked ones (0),
  // each group sorted by label. AllerAuCursusCocheDeLibelle depends on this order.
  DeclarerIndexChamps(Xi(), IndexCursusCoche, false, {{&c->coche, 1, ComparerByteDecroissant}, ChampTexte(c->libelle)});
}

IPtr<IResultat> TNetCursus::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeCursusXi*>(xi);
  x.ident = MotDepuisOctets(stocke, 0);
  // The stored record is packed: ident in bytes 0 to 3, label in 51 bytes from 4, code in 21 bytes
  // from 55, which makes the 76 bytes asserted in the header.
  ChaineDepuisOctets(x.libelle, stocke, 4, sizeof(TypeChaineCourte50));
  ChaineDepuisOctets(x.code, stocke, 55, sizeof(TypeChaineCourte20));
  // The file holds no tick, so it has to be set here rather than left as the buffer had it.
  x.coche = 0;
  return nullptr;
}

namespace {
// An older cursus: a new IDENT, the label (a short string of 30) at 0, then
// the code (of 20) at 31 in the layouts that have one.
IPtr<IResultat> LireCursusAncien(TypeCursusXi& x, uint32_t ident, const void* stocke, bool avecCode) {
  x.ident = ident;
  ChaineDepuisOctets(x.libelle, stocke, 0, 31);
  // With a code the record ends at 31 + 21 = 52 bytes. The layout without one stops at 31, so
  // reading a code there would run past its end.
  if (avecCode)
    ChaineDepuisOctets(x.code, stocke, 31, 21);
  else
    x.code = TypeChaineCourte20{};
  x.coche = 0;
  return nullptr;
}
}  // namespace

IPtr<IResultat> TNetCursusAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LireCursusAncien(*static_cast<TypeCursusXi*>(xi), NouvelIdent(), stocke, false);
}

IPtr<IResultat> TNetCursusAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LireCursusAncien(*static_cast<TypeCursusXi*>(xi), NouvelIdent(), stocke, true);
}

IPtr<IResultat> TNetCursus::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeCursusXi*>(xi);
  // The initialisers follow the field order of TypeCursusStocke; position and coche are not
  // written.
  TypeCursusStocke s{x.ident, x.libelle, x.code};
  std::memcpy(stocke, &s, sizeof s);
  return nullptr;
}

VT_DEFINIR_SQL_LIBELLE_CODE(TNetCursus, TypeCursusStocke, "VLT_CURSUS", "IX_VLT_CURSUS", libelle, code)

TNetCursus* DeclarerTableCursus(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetCursus>(base, version, XiCursus, ".CUR", "CURSUS");
}

void InitialiserCursus(TypeCursusXi& cursus) {
  cursus = TypeCursusXi{};
  cursus.coche = 1;
}

VT_DEFINIR_ROUTINES_POSITION(Cursus, XiCursus)

bool CursusUtilise(uint32_t cursus) { return cursus != 0 && ArticleReferenceAilleurs("CURSUS", cursus, "RESSOURCE"); }

bool CursusCourantUtilise() { return XiCursus && CursusUtilise(XiArticleCourant(XiCursus)); }

bool AllerAuCursusCocheDeLibelle(const std::string& texte) {
  if (!XiCursus) return true;
  TypeCursusXi cle{};
  cle.coche = 1;
  cle.libelle.Definir(texte);
  TypeCursusXi trouve;
  uint32_t numero = PremierNonInferieur(XiCursus, IndexCursusCoche, &cle, &trouve);
  // Nothing stands at or after the key, so the last entry is taken: its rank equals the record
  // count, for example rank 3 of 3.
  if (numero == 0) numero = XiArticleDeRang(XiCursus, XiNombre(XiCursus), IndexCursusCoche);
  if (numero) XiLire(XiCursus, numero);
  return true;
}

bool ChercherCursusDeLibelleEtCode(const TypeChaineCourte20& code, const TypeChaineCourte50& libelle) {
  if (!XiCursus) return false;
  TypeCursusXi cle{};
  cle.libelle = libelle;
  cle.code = code;
  const uint32_t numero = XiTrouverEgal(XiCursus, IndexCursusLibelleCode, &cle);
  // True needs both a match and a successful load of the record.
  return numero && XiLire(XiCursus, numero);
}

uint32_t CursusDuModule(uint32_t module, std::vector<uint32_t>& cursus) {
  // Emptied first, so that without a port the count is 0 and not that of the caller's old entries.
  cursus.clear();
  if (PortsInstallesCursus().CursusDuModule) PortsInstallesCursus().CursusDuModule(module, cursus);
  return uint32_t(cursus.size());
}

bool ParcourirCursus(const std::function<bool(void*)>& routine, void* donnees) {
  return ParcourirTable(XiCursus, IndexCursusLibelleCode, [&](void* d) { return routine(d); }, donnees);
}

int64_t TotalApportsDuCursusCourant() {
  if (!XiCursus || !PortsInstallesCursus().TotalApports) return 0;
  return PortsInstallesCursus().TotalApports(XiArticleCourant(XiCursus));
}

std::string LibelleCursus(uint32_t cursus) {
  TypeCursusXi c;
  // c is not initialised, so its label is used only after a successful read; otherwise the text is
  // empty.
  return LireEnregistrement(XiCursus, cursus, &c, sizeof c) ? c.libelle.Texte() : std::string();
}

std::string CodeCursus(uint32_t cursus) {
  TypeCursusXi c;
  return LireEnregistrement(XiCursus, cursus, &c, sizeof c) ? c.code.Texte() : std::string();
}

std::string TexteAffichageCursus(uint32_t cursus, int32_t variante) {
  if (PortsInstallesCursus().TexteAffichage) return PortsInstallesCursus().TexteAffichage(cursus, variante);
  return LibelleCursus(cursus);
}

bool RessourceAUnCursus(uint32_t ressource) {
  uint32_t cursus = 0;
  // A zero resource is refused before the port is asked, because the port takes 0 as the current
  // resource and would answer for that one.
  return ressource != 0 && PortsInstallesCursus().CursusDeRessource &&
         PortsInstallesCursus().CursusDeRessource(ressource, cursus) && cursus != 0;
}

bool RessourceCouranteDuCursus(uint32_t cursus) {
  uint32_t courant = 0;
  // 0 asks the port for the current resource. One without a cursus gives 0, so it matches a call
  // made with cursus 0.
  return PortsInstallesCursus().CursusDeRessource && PortsInstallesCursus().CursusDeRessource(0, courant) &&
         courant == cursus;
}

const TypePortsCursus& PortsCursus() { return PortsInstallesCursus(); }

}  // namespace vt
