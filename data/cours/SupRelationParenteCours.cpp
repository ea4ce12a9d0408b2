/*
 * Stores which course is the father of which and answers questions about such families. Each link
 * holds the record numbers of a father and a son; one index lists the links of a father, the other
 * finds the single link of a son. Most of the navigation starts from the current course of
 * XiCours, which must therefore be set beforehand. The helpers gather numbers into lists and read
 * courses into local buffers, while the walks make each course or link current for the routine
 * they call and put the position back when they finish.
 */
#include "data/cours/SupRelationParenteCours.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiRelationParenteCours = nullptr;

// ---- The table -------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRelationParenteCours, {{6, 0, 99}, ClasseLecteur<TNetRelationParenteCoursAvant7_0_0>})

void TNetRelationParenteCours::DeclarerIndex() {
  auto* c = static_cast<TypeRelationParenteCoursXi*>(Xi());
  // With the father first and the son second, the links of one father lie side by side.
  // LiensDuPere and the exact search in ParcourirCoursFils both depend on this order.
  DeclarerIndexChamps(Xi(), IndexRelationParenteParPere, false,
                      {ChampCardinal(c->coursPere), ChampCardinal(c->coursFils)});
  // A son has one father at most.
  DeclarerIndexChamps(Xi(), IndexRelationParenteParFils, true, {ChampCardinal(c->coursFils)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationParenteCours, TNetXiVT,
                            TVerificateurCoursPereDeRelationParenteCours, TVerificateurCoursFilsDeRelationParenteCours)

TNetXiVT* TNetRelationParenteCours::TableCours() const {
  return dynamic_cast<TNetXiVT*>(TableDeBase(Base(), "COURS"));
}

namespace {
// Both conversions use this one list, so the pairing of a stored ident with its field in memory is
// written in a single place.
constexpr TypeReferenceLien<TypeRelationParenteCoursStocke, TypeRelationParenteCoursXi> ReferencesParente[] = {
    {&TypeRelationParenteCoursStocke::identCoursPere, &TypeRelationParenteCoursXi::coursPere, "COURS"},
    {&TypeRelationParenteCoursStocke::identCoursFils, &TypeRelationParenteCoursXi::coursFils, "COURS"}};
}  // namespace

IPtr<IResultat> TNetRelationParenteCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return ReferencesVersXi(this, stocke, xi, ReferencesParente);
}

IPtr<IResultat> TNetRelationParenteCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeRelationParenteCoursAvant7_0_0 s;
  std::memcpy(&s, stocke, sizeof s);
  auto& x = *static_cast<TypeRelationParenteCoursXi*>(xi);
  // The old link has no ident of its own and names its courses by position, not by ident, so it
  // gets a new ident and each position is resolved through the course table. Without that table
  // both ends become 0.
  x.ident = NouvelIdent();
  TNetXiVT* cours = TableCours();
  x.coursPere = cours ? cours->ResoudrePosition(s.positionCoursPere, true, 0, false, this) : 0;
  x.coursFils = cours ? cours->ResoudrePosition(s.positionCoursFils, true, 0, false, this) : 0;
  return nullptr;
}

IPtr<IResultat> TNetRelationParenteCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  return ReferencesVersStocke(this, xi, stocke, ReferencesParente);
}

void TNetRelationParenteCours::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  // After a deletion there is no link left to read the father from, so the hook is not called.
  if (genre == MA_Suppression || !XiCours || !CrochetVisibiliteFamilleCours) return;
  TypeRelationParenteCoursXi lien;
  if (!XiLireDans(Xi(), numero, &lien)) return;
  TPositionXi position(XiCours);
  // The hook takes no argument, so the father is made the current course before the call. If he
  // can't be read, the hook is not called.
  if (XiLire(XiCours, lien.coursPere)) CrochetVisibiliteFamilleCours();
}

bool TNetRelationParenteCours::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_RELATIONPARENTECOURS");
  auto* pere = AjouterColonne<TStructureChampReference>(t, true, "IDENTCOURSPERE");
  auto* fils = AjouterColonne<TStructureChampReference>(t, true, "IDENTCOURSFILS");
  AjouterCleEtrangere(t, "FK_RELPARENTECOURSCOURSPERE", pere, "COURS");
  AjouterCleEtrangere(t, "FK_RELPARENTECOURSCOURSFILS", fils, "COURS");
  return FermerTableSQL(t, "IX_VLT_RELATIONPARENTECOURS", {fils});
}

VT_LIGNE_SQL(TNetRelationParenteCours, TypeRelationParenteCoursStocke, s) {
  ValeurCardinal(ligne, "IDENTCOURSPERE", s.identCoursPere);
  ValeurCardinal(ligne, "IDENTCOURSFILS", s.identCoursFils);
}

VT_VERIFIER_LIEN(TVerificateurCoursPereDeRelationParenteCours, TNetRelationParenteCours,
                 &TypeRelationParenteCoursXi::coursPere, "COURS", SupRelationParenteCours_RS_CoursPereIncorrect)
VT_VERIFIER_LIEN(TVerificateurCoursFilsDeRelationParenteCours, TNetRelationParenteCours,
                 &TypeRelationParenteCoursXi::coursFils, "COURS", SupRelationParenteCours_RS_CoursFilsIncorrect)

TNetRelationParenteCours* DeclarerTableRelationParenteCours(TNetBase* base, const TypeVersion& version) {
  return EnregistrerTableDe<TNetRelationParenteCours>(base, version, XiRelationParenteCours, ".RPC",
                                                      "RELATIONPARENTECOURS");
}

// ---- Navigation ------------------------------------------------------------------------

namespace {

// Gives 0 when there is no course table, so callers need a single test.
uint32_t CoursCourantParente() { return XiCours ? XiArticleCourant(XiCours) : 0; }

bool LireCours(uint32_t numero, TypeCoursXi& cours) { return XiCours && numero && XiLireDans(XiCours, numero, &cours); }

// The links whose father is that course, in index order (sons ascending).
std::vector<uint32_t> LiensDuPere(uint32_t pere, std::vector<uint32_t>* fils = nullptr) {
  std::vector<uint32_t> liens;
  if (!XiRelationParenteCours || pere == 0) return liens;
  TypeRelationParenteCoursXi cle{};
  // The son stays 0 in the key, which places the cursor before the father's first link. With the
  // links (5,8), (5,12) and (7,3), asking for father 5 gives sons 8 and 12, then stops at (7,3).
  cle.coursPere = pere;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiRelationParenteCours, IndexRelationParenteParPere, &cle);
  TypeRelationParenteCoursXi lien;
  while (XiCurseurSuivantLire(curseur, &lien) && lien.coursPere == pere) {
    liens.push_back(curseur.article);
    if (fils) fils->push_back(uint32_t{lien.coursFils});
  }
  return liens;
}

// The link in which the course is the son, 0 when none.
uint32_t LienDuFils(uint32_t fils) {
  return ArticleDeValeur(XiRelationParenteCours, IndexRelationParenteParFils, &TypeRelationParenteCoursXi::coursFils,
                         fils);
}

// Gives 0 when the course has no link or its link can't be read. LiensDuPere answers 0 with an
// empty list, so callers can pass the result on untested.
uint32_t PereDuFils(uint32_t fils) {
  TypeRelationParenteCoursXi lien;
  const uint32_t numero = LienDuFils(fils);
  return numero && XiLireDans(XiRelationParenteCours, numero, &lien) ? lien.coursPere : 0;
}

std::vector<uint32_t> FilsDuPere(uint32_t pere) {
  std::vector<uint32_t> fils;
  LiensDuPere(pere, &fils);
  return fils;
}

// The other sons of the son's father; none for a course that is not a son.
std::vector<uint32_t> FreresDe(uint32_t cours) {
  TypeCoursXi c;
  if (!LireCours(cours, c) || c.parente != uint8_t(TypeParenteCours::CoursFils)) return {};
  std::vector<uint32_t> freres = FilsDuPere(PereDuFils(cours));
  // The father's list includes the course itself, which must not count as its own brother.
  freres.erase(std::remove(freres.begin(), freres.end(), cours), freres.end());
  return freres;
}

// The states are listed one by one: a new state does not count as unplaced until it is added here.
bool EstNonPlace(uint8_t etat) {
  return etat == uint8_t(TypeEtatCours::EnEchec) || etat == uint8_t(TypeEtatCours::APoser) ||
         etat == uint8_t(TypeEtatCours::NonPlacable);
}

// Joins the weeks of the courses that pass the test, a week shared by several counting once:
// 0b0011 and 0b0110 give 0b0111. Courses that can't be read are left out, and the mask drops bits
// outside the valid weeks.
TypeDomaineHebdomadaire Union(const std::vector<uint32_t>& cours, bool (*retenu)(const TypeCoursXi&)) {
  uint64_t semaines = 0;
  TypeCoursXi c;
  for (uint32_t n : cours)
    if (LireCours(n, c) && retenu(c)) semaines |= c.domaineCours.semaines.Semaines();
  return TypeDomaineHebdomadaire::DepuisEntier64(semaines & TypeDomaineHebdomadaire::MasqueSemaines);
}

bool Place(const TypeCoursXi& c) { return EstPlace(c.etat); }
bool NonPlaceFixe(const TypeCoursXi& c) { return EstNonPlace(c.etat) && !c.coursMobile; }

// A field of the family's father, the default without one.
template <class F>
auto DuPere(F&& champ, decltype(champ(std::declval<TypeCoursXi&>())) defaut) {
  if (!XiCours) return defaut;
  // AllerAuCoursPere moves the current course, so the position is held here. The field is read
  // before this object is destroyed, while the father is still current.
  TPositionXi position(XiCours);
  return AllerAuCoursPere() ? champ(CoursCourant()) : defaut;
}

}  // namespace

VT_DEFINIR_ROUTINES_POSITION(RelationParenteCours, XiRelationParenteCours)

bool AllerAuCoursPere() {
  if (!XiCours || !CoursCourantParente()) return false;
  switch (TypeParenteCours(CoursCourant().parente)) {
    case TypeParenteCours::CoursPere: return true;
    case TypeParenteCours::CoursFils: {
      const uint32_t lien = LienDuFils(CoursCourantParente());
      // The link must be made current first, because the father's number is then taken from the
      // table's own buffer. The current link therefore changes too.
      if (lien == 0 || !XiLire(XiRelationParenteCours, lien)) return false;
      return XiLire(XiCours, static_cast<TypeRelationParenteCoursXi*>(XiRelationParenteCours)->coursPere);
    }
    default: return false;
  }
}

// Gives the father's number without moving anything. A course that is not a son gives its own
// number, even when it is not a father either; a son without a link gives 0.
uint32_t NumeroCoursPere() {
  const uint32_t cours = CoursCourantParente();
  if (!cours || CoursCourant().parente != uint8_t(TypeParenteCours::CoursFils)) return cours;
  return PereDuFils(cours);
}

bool AllerAuPremierCoursFils() {
  const std::vector<uint32_t> fils = FilsDuPere(CoursCourantParente());
  return !fils.empty() && XiLire(XiCours, fils.front());
}

std::vector<uint32_t> CoursFilsExistants(uint32_t pere) {
  std::vector<uint32_t> fils = FilsDuPere(pere);
  std::sort(fils.begin(), fils.end());
  // A link may outlast its course, so sons that no longer exist are removed from the list.
  fils.erase(std::remove_if(fils.begin(), fils.end(), [](uint32_t f) { return !XiCours || !XiExiste(XiCours, f); }),
             fils.end());
  return fils;
}

// Calls the routine on each son in turn, with that son as the current course, until the routine
// returns true. That value is passed back, so true means the walk was stopped early.
bool ParcourirCoursFils(const TypeRoutineCours& routine, void* donnees, bool avecLeCours) {
  // Noted before the first call, since the routine may change the current course.
  const uint32_t pere = CoursCourantParente();
  if (avecLeCours && routine(donnees)) return true;
  if (!pere) return false;
  EmpilerPositionRelationParenteCours();
  // The sons first, each link checked again before its call: the routine
  // may delete links and courses.
  std::vector<uint32_t> fils = FilsDuPere(pere);
  std::sort(fils.begin(), fils.end());
  bool fin = false;
  for (uint32_t f : fils) {
    if (!XiLire(XiCours, f)) continue;
    TypeRelationParenteCoursXi cle{};
    cle.coursPere = pere;
    cle.coursFils = f;
    // The son may still exist while its link to this father has gone, so the exact pair is
    // searched again.
    if (!XiTrouverEgal(XiRelationParenteCours, IndexRelationParenteParPere, &cle)) continue;
    if ((fin = routine(donnees))) break;
  }
  DepilerPositionRelationParenteCours();
  // The sons were made current one after another; this returns to the course the walk started
  // from.
  XiLire(XiCours, pere);
  return fin;
}

// Works like ParcourirCoursFils, but from a son. With avecLeCours the course comes at its own
// place among its brothers, not ahead of them.
bool ParcourirCoursFreres(const TypeRoutineCours& routine, void* donnees, bool avecLeCours) {
  const uint32_t cours = CoursCourantParente();
  if (!cours || CoursCourant().parente != uint8_t(TypeParenteCours::CoursFils)) return false;
  const uint32_t pere = PereDuFils(cours);
  EmpilerPositionRelationParenteCours();
  bool fin = false;
  for (uint32_t lien : LiensDuPere(pere)) {
    TypeRelationParenteCoursXi l;
    // The list was made before the calls, and an earlier call may have deleted this link or given
    // it another father.
    if (!XiLireDans(XiRelationParenteCours, lien, &l) || l.coursPere != pere) continue;
    if (!avecLeCours && l.coursFils == cours) continue;
    if (!XiLire(XiCours, l.coursFils)) continue;
    if ((fin = routine(donnees))) break;
  }
  DepilerPositionRelationParenteCours();
  XiLire(XiCours, cours);
  return fin;
}

bool ParcourirRelationsParenteDuCours(const TypeRoutineCours& routine, void* donnees) {
  const uint32_t cours = CoursCourantParente();
  if (!cours || !XiRelationParenteCours) return false;
  std::vector<uint32_t> liens = LiensDuPere(cours);
  if (uint32_t lien = LienDuFils(cours)) liens.push_back(lien);
  std::sort(liens.begin(), liens.end());
  // A link whose father and son were the same course would be found from both sides; sorting
  // brings the two entries together so that one is dropped.
  liens.erase(std::unique(liens.begin(), liens.end()), liens.end());
  TPositionXi position(XiRelationParenteCours);
  for (uint32_t lien : liens)
    if (XiLire(XiRelationParenteCours, lien) && routine(donnees)) return true;
  return false;
}

uint32_t NombreCoursFils() {
  uint32_t n = 0;
  TypeCoursXi c;
  // Only sons whose record can be read are counted, so the result may be lower than the number of
  // links.
  for (uint32_t f : FilsDuPere(CoursCourantParente())) n += LireCours(f, c) ? 1 : 0;
  return n;
}

uint32_t NombreCoursFilsPlaces() {
  uint32_t n = 0;
  TypeCoursXi c;
  for (uint32_t f : FilsDuPere(CoursCourantParente())) n += LireCours(f, c) && EstPlace(c.etat) ? 1 : 0;
  return n;
}

uint32_t NombreCoursFilsNonPlaces() {
  uint32_t n = 0;
  TypeCoursXi c;
  for (uint32_t f : FilsDuPere(CoursCourantParente())) n += LireCours(f, c) && EstNonPlace(c.etat) ? 1 : 0;
  return n;
}

TypeDomaineHebdomadaire DomaineCoursFilsPlaces() { return Union(FilsDuPere(CoursCourantParente()), &Place); }

TypeDomaineHebdomadaire DomaineCoursFilsPlacesDuCours(uint32_t cours) { return Union(FilsDuPere(cours), &Place); }

TypeDomaineHebdomadaire DomaineCoursFreresPlaces() { return Union(FreresDe(CoursCourantParente()), &Place); }

TypeDomaineHebdomadaire DomaineCoursFreresPlacesDuCours(uint32_t cours) { return Union(FreresDe(cours), &Place); }

// Unplaced brothers marked as mobile are not included, because NonPlaceFixe rejects them.
TypeDomaineHebdomadaire DomaineCoursFreresNonPlaces() { return Union(FreresDe(CoursCourantParente()), &NonPlaceFixe); }

TypeDomaineHebdomadaire DomaineOccupeParLesFreres() {
  uint32_t cours = CoursCourantParente();
  TypeCoursXi c;
  if (!LireCours(cours, c)) return {};
  // A local copy stands for the course it was made from.
  if (c.coursLocal && c.coursSource) {
    cours = c.coursSource;
    if (!LireCours(cours, c)) return {};
  }
  // Neither a father nor a superposable course has weeks taken by brothers, so the answer is
  // empty.
  if (c.parente == uint8_t(TypeParenteCours::CoursPere) ||
      c.fractionnement == uint8_t(TypeFractionnement::Superposable))
    return {};
  const std::vector<uint32_t> freres = FreresDe(cours);
  // Unplaced brothers take up their weeks too, unless they are mobile. A placed brother on 0b0011,
  // an unplaced fixed one on 0b0100 and an unplaced mobile one on 0b1000 give 0b0111.
  return TypeDomaineHebdomadaire::DepuisEntier64(Union(freres, &Place).Semaines() |
                                                 Union(freres, &NonPlaceFixe).Semaines());
}

TypeDomaineHebdomadaire DomaineOccupeParLesFreresDuCours(uint32_t cours) {
  if (!XiCours) return {};
  // The calculation starts from the current course, so the requested one is made current while
  // this object holds the caller's position.
  TPositionXi position(XiCours);
  return XiLire(XiCours, cours) ? DomaineOccupeParLesFreres() : TypeDomaineHebdomadaire{};
}

TypeDomaineHebdomadaire DomaineCoursPere() {
  // Called on a father, this gives his own weeks; outside a family it gives an empty domain.
  return DuPere([](TypeCoursXi& c) { return c.domaineCours.semaines; }, TypeDomaineHebdomadaire{});
}

TypeDomaineHebdomadaire DomainePotentielCoursPere() {
  return DuPere([](TypeCoursXi& c) { return c.domainePotentiel.semaines; }, TypeDomaineHebdomadaire{});
}

uint32_t NombreSemainesCoursPere() {
  return DuPere([](TypeCoursXi& c) { return c.nombreSemaines; }, 0u);
}

uint32_t NombreSemainesCoursFreres() {
  uint32_t n = 0;
  TypeCoursXi c;
  // This is a sum and not a union: two brothers of 10 weeks each give 20, even if their weeks
  // coincide.
  for (uint32_t f : FreresDe(CoursCourantParente())) n += LireCours(f, c) ? c.nombreSemaines : 0;
  return n;
}

// Lists the links of a course without moving the current record of either table: first those where
// it is the father, in index order, then the one where it is the son. Earlier contents of the list
// are discarded.
void TRelationParenteCours::RelationsDuCours(uint32_t cours, TCardinalDynArray& relations) {
  relations.clear();
  for (uint32_t lien : LiensDuPere(cours)) relations.push_back(lien);
  if (uint32_t lien = LienDuFils(cours)) relations.push_back(lien);
}

}  // namespace vt
