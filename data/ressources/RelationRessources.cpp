/*
 * Maintains the links that say which resource contains which, and answers questions about
 * composition in both directions. A stored link holds two resources and a mandatory flag; in
 * memory it also carries the kind, code and name of each end, sort keys and display flags, so that
 * the indexes can order links without reading the resources. LiensDepuis goes from a container
 * down to its components and LiensVers from a component up to its containers, and most routines
 * are built on one of them. TD groups and options are related through the part links of
 * Partitions.cpp instead. Walks load each record as current, call back, and stop when the callback
 * answers true.
 */
#include "data/ressources/RelationRessources.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "base/product/RegistresProduit.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/LiensRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

TypeRelationRessourcesXi* XiRelationRessources = nullptr;

VT_PORT_INSTALLE(TypePortRelations, PortLiens, InstallerPortRelations)

namespace {

using G = TypeGenreRessource;

// As a signed value this is -2147483647, one above INT32_MIN. A new link thus sorts ahead of
// ordinary keys, yet still after the INT32_MIN that CleMode uses as starting point, so a walk does
// not miss it.
constexpr int32_t CleTriNouvelle = int32_t(0x80000001u);

bool EstPartie(G g) { return g == G::TD || g == G::Option; }

// A key of index 3 or 4.
TypeRelationRessourcesXi Cle(G genre1, uint32_t r1, G genre2, uint32_t r2) {
  TypeRelationRessourcesXi c{};
  c.genre1 = genre1;
  c.ressource1 = r1;
  c.genre2 = genre2;
  c.ressource2 = r2;
  return c;
}

// The links of index 3 from (genre, r, genre2, 0) whose first resource is r
// and (when filtrerGenre2) whose second kind is genre2.
template <class F>
void LiensDepuis(uint32_t r, G genre, G genre2, bool filtrerGenre2, F&& f) {
  // Kind 0 in the key starts at the lowest second kind. With the filter on, the key starts
  // directly at genre2, and the first link of another kind ends the walk because the entries are
  // sorted by it.
  const TypeRelationRessourcesXi cle = Cle(genre, r, filtrerGenre2 ? genre2 : G(0), 0);
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t numero) {
                   if (l.genre1 != genre || l.ressource1 != r) return false;
                   if (filtrerGenre2 && l.genre2 != genre2) return false;
                   return f(l, numero);
                 });
}

// The links of index 4 whose second resource is r (of that kind), first
// kind from genre1 on.
template <class F>
void LiensVers(uint32_t r, G genre, G genre1, F&& f) {
  // genre1 is only where the walk starts, not a filter. A caller that wants one kind of container
  // must itself answer false when l.genre1 changes, as GroupesContenantLaRessource does.
  const TypeRelationRessourcesXi cle = Cle(genre1, 0, genre, r);
  ParcourirIndex(XiRelationRessources, IRR_Ressource2Ressource1, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t numero) {
                   if (l.genre2 != genre || l.ressource2 != r) return false;
                   return f(l, numero);
                 });
}

// The kind that follows g in the composition: a room group holds rooms.
G GenreSuivant(G g) { return g == G::Salle ? G::Salle : G(uint8_t(g) + 1); }

// On success the resource becomes the current one, so callers save the position if they must not
// move it. Number 0 stands for no resource and is refused before the read.
bool ChargerRessource(uint32_t n) { return XiRessource && n != 0 && XiLire(XiRessource, n); }

}  // namespace

// Gives other sources, such as TesterCreationLienPartie, read access to the installed functions. A
// caller must test the member it wants before calling it.
const TypePortRelations& PortRelations() { return PortLiens(); }

// ---- The table ------------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRelationRessources, {{6, 0, 99}, &ClasseLecteur<TNetRelationRessourcesAvant7_0_0>})

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationRessources, TNetXiVT,
                            TVerificateurRessource1DeRelationRessources, TVerificateurRessource2DeRelationRessources)

void TNetRelationRessources::DeclarerIndex() {
  // Indexes 3 and 4 mirror each other: the first groups links by container, the second by
  // component. The kind precedes the number in both, so a search key must carry the right kind as
  // well as the resource.
  void* xi = Xi();
  const auto& r = *static_cast<TypeRelationRessourcesXi*>(xi);
  DeclarerIndexChamps(xi, 3, true,
                      {{&r.genre1, 1, ComparerByte}, ChampCardinal(r.ressource1), {&r.genre2, 1, ComparerByte},
                       ChampCardinal(r.ressource2)});
  DeclarerIndexChamps(xi, 4, false,
                      {{&r.genre2, 1, ComparerByte}, ChampCardinal(r.ressource2), {&r.genre1, 1, ComparerByte},
                       ChampCardinal(r.ressource1)});
  // Visibility and the expanded flag lead, so the links that are both visible and expanded form
  // one run for each first kind. The names come after the four sort keys and only settle ties
  // between equal keys.
  DeclarerIndexChamps(xi, 5, false,
                      {{&r.visible, 1, ComparerByte}, {&r.deplie, 1, ComparerByte}, {&r.genre1, 1, ComparerByte},
                       {&r.cleTri1, 4, ComparerInteger}, {&r.cleTri2, 4, ComparerInteger},
                       {&r.cleTri3, 4, ComparerInteger}, {&r.cleTri4, 4, ComparerInteger}, ChampTexte(r.nom1),
                       {&r.genre2, 1, ComparerByte}, ChampTexte(r.nom2)});
  // Orders by names alone, without the sort keys.
  DeclarerIndexChamps(xi, 6, false,
                      {{&r.genre1, 1, ComparerByte}, ChampTexte(r.nom1), {&r.genre2, 1, ComparerByte},
                       ChampTexte(r.nom2)});
  DeclarerIndexChamps(xi, 7, false,
                      {{&r.genre1, 1, ComparerByte}, {&r.cleTri1, 4, ComparerInteger}, {&r.cleTri2, 4, ComparerInteger},
                       {&r.cleTri3, 4, ComparerInteger}, {&r.cleTri4, 4, ComparerInteger}, ChampTexte(r.nom1),
                       {&r.genre2, 1, ComparerByte}, ChampTexte(r.nom2)});
  DeclarerIndexChamps(xi, 8, false,
                      {{&r.genre1, 1, ComparerByte}, {&r.genre2, 1, ComparerByte}, {&r.visible, 1, ComparerByte},
                       {&r.deplie, 1, ComparerByte}});
  // With both kinds in front, the links of one pair of kinds stay together, in the order of their
  // sort keys.
  DeclarerIndexChamps(xi, 9, false,
                      {{&r.genre1, 1, ComparerByte}, {&r.genre2, 1, ComparerByte}, {&r.cleTri1, 4, ComparerInteger},
                       {&r.cleTri2, 4, ComparerInteger}, {&r.cleTri3, 4, ComparerInteger},
                       {&r.cleTri4, 4, ComparerInteger}});
  DeclarerIndexChamps(xi, 10, false,
                      {{&r.visible, 1, ComparerByte}, {&r.genre1, 1, ComparerByte}, {&r.cleTri1, 4, ComparerInteger},
                       {&r.cleTri2, 4, ComparerInteger}, {&r.cleTri3, 4, ComparerInteger},
                       {&r.cleTri4, 4, ComparerInteger}, ChampTexte(r.nom1), {&r.genre2, 1, ComparerByte},
                       ChampTexte(r.nom2)});
  // Same order as index 9 but split by visibility first, so a walk over visible links can end at
  // the first hidden one.
  DeclarerIndexChamps(xi, 11, false,
                      {{&r.visible, 1, ComparerByte}, {&r.genre1, 1, ComparerByte}, {&r.genre2, 1, ComparerByte},
                       {&r.cleTri1, 4, ComparerInteger}, {&r.cleTri2, 4, ComparerInteger},
                       {&r.cleTri3, 4, ComparerInteger}, {&r.cleTri4, 4, ComparerInteger}});
}

void TNetRelationRessources::CopierRessource(uint32_t numero, G& genre, TypeChaineCourte16& code,
                                             TypeChaineCourte30& nom) {
  // When the number is 0 or the resource cannot be read, the three outputs keep what they held.
  // The copies serve the indexes that sort by kind and name.
  TypeRessourceXi r{};
  if (numero != 0 && TRessource::Lire(numero, r)) {
    genre = r.genre;
    code = r.code;
    nom = r.nom;
  }
}

void TNetRelationRessources::FlagsAffichage(TypeRelationRessourcesXi& r, uint8_t genre) {
  // A link read from a file or created by a replay starts collapsed and
  // visible; a replayed modification keeps what memory holds.
  if (genre == MA_Creation) {
    r.deplie = 0;
    r.visible = 1;
  }
}

constexpr TypeReferenceLien<TypeRelationRessourcesStockee, TypeRelationRessourcesXi> ReferencesRelation[] = {
    {&TypeRelationRessourcesStockee::identRessource1, &TypeRelationRessourcesXi::ressource1, "RESSOURCE"},
    {&TypeRelationRessourcesStockee::identRessource2, &TypeRelationRessourcesXi::ressource2, "RESSOURCE"}};

// The callback relies on ressource1 and ressource2 already holding record numbers, because it uses
// them to fetch the kinds, codes and names.
IPtr<IResultat> TNetRelationRessources::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  return ReferencesVersXi(this, stocke, xi, ReferencesRelation, [this, genre](const auto& s, auto& r) {
    CopierRessource(r.ressource1, r.genre1, r.code1, r.nom1);
    CopierRessource(r.ressource2, r.genre2, r.code2, r.nom2);
    r.obligatoire = s.obligatoire;
    FlagsAffichage(r, genre);
  });
}

IPtr<IResultat> TNetRelationRessources::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  // Besides the two references only the mandatory flag is written. Kinds, codes and names are
  // taken from the resources again on the next read, and the display state is not stored.
  return ReferencesVersStocke(this, xi, stocke, ReferencesRelation,
                              [](const auto& r, auto& s) { s.obligatoire = r.obligatoire; });
}

IPtr<IResultat> TNetRelationRessourcesAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  // Same old layout as the part links: file positions at 0 and 4, the flag at byte 8, and no
  // IDENT, so a new one is given.
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto& r = ArticleNeuf<TypeRelationRessourcesXi>(xi, NouvelIdent());
  uint32_t p1, p2;
  std::memcpy(&p1, o, 4);
  std::memcpy(&p2, o + 4, 4);
  // Errors gathered earlier are set aside so that only those of the two resolutions are returned,
  // and they are put back just after.
  IPtr<IResultat> avant = ErreursConversion;
  ErreursConversion = nullptr;
  if (auto* ressources = dynamic_cast<TNetXiVT*>(TableDeBase(Base(), "RESSOURCE"))) {
    r.ressource1 = ressources->ResoudrePosition(p1, true, 0, false, this);
    r.ressource2 = ressources->ResoudrePosition(p2, true, 0, false, this);
  }
  IPtr<IResultat> erreur = ErreursConversion;
  ErreursConversion = avant;
  // Must follow the resolution, which supplies the record numbers. A link whose resource stayed at
  // 0 gets no kind or name from here.
  CopierRessource(r.ressource1, r.genre1, r.code1, r.nom1);
  CopierRessource(r.ressource2, r.genre2, r.code2, r.nom2);
  r.obligatoire = o[8];
  FlagsAffichage(r, genre);
  return erreur;
}

namespace {
// A link made in a diploma, a group or a room group comes with the key that
// sorts first: its list is to be sorted again before it shows it.
void MarquerListeDuNouveauLien(const void* xi, uint32_t numero) {
  // Works on a local copy, so the current link does not move. For rooms, only a link between two
  // different resources marks the list; the link of a room group to itself does not. A class
  // linked to a TD group marks the G::Classe list.
  if (!PortLiens().ListeARetrier) return;
  TypeRelationRessourcesXi l{};
  if (!XiLireDans(xi, numero, &l)) return;
  if (l.genre1 == G::Classe && l.genre2 != G::Classe)
    PortLiens().ListeARetrier(G::Classe);
  else if (l.genre1 == G::Groupe && l.genre2 != G::Groupe)
    PortLiens().ListeARetrier(G::Groupe);
  else if (l.genre1 == G::Salle && l.genre2 == G::Salle && l.ressource1 != l.ressource2)
    PortLiens().ListeARetrier(G::Salle);
}
}  // namespace

void TNetRelationRessources::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  // Only a creation needs more than the inherited treatment. The list is marked before the
  // visibility is looked at, so it is marked even when no visibility function is installed.
  if (genre != MA_Creation || !Xi()) return;
  MarquerListeDuNouveauLien(Xi(), numero);
  if (!PortLiens().VisibiliteNouveauLien) return;
  if (!XiLire(Xi(), numero)) return;
  const uint8_t visible = PortLiens().VisibiliteNouveauLien() ? 1 : 0;
  // Visibility leads several indexes, so a change has to go through XiModifier for the link to
  // move to its new place. When the value is already right the write is spared.
  if (XiRelationRessources->visible != visible) {
    XiRelationRessources->visible = visible;
    XiModifier(Xi());
  }
}

void TNetRelationRessources::AvantModificationExterne(uint8_t genre, uint32_t numero) {
  TNetXiVT::AvantModificationExterne(genre, numero);
  // A deletion has to be examined beforehand, while the link can still be read to learn its kinds.
  // Only rooms taken out of a room group mark a list here.
  if (genre != MA_Suppression || !PortLiens().ListeARetrier) return;
  TypeRelationRessourcesXi l{};
  if (XiLireDans(Xi(), numero, &l) && l.genre1 == G::Salle && l.genre2 == G::Salle && l.ressource1 != l.ressource2)
    PortLiens().ListeARetrier(G::Salle);
}

void TNetRelationRessources::ApresModificationExterne(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModificationExterne(genre, numero);
  // An external creation marks the list to sort again, but unlike ApresModification it does not
  // adjust the visibility.
  if (genre == MA_Creation) MarquerListeDuNouveauLien(Xi(), numero);
}

bool StructureLienRessourcesSQL(TStructureTable& t, const char* nom, const char* cle1, const char* cle2,
                                const char* index) {
  // Shared by the composition links and the part links, which differ only in the names of the
  // table, foreign keys and index. The column names must agree with those used in
  // RemplirLigneLienRessourcesSQL.
  OuvrirTableSQL(t, nom);
  auto* r1 = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCE1");
  auto* r2 = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCE2");
  AjouterColonne<TStructureChampBoolean>(t, false, "OBLIGATOIRE");
  AjouterCleEtrangere(t, cle1, r1, "RESSOURCE");
  AjouterCleEtrangere(t, cle2, r2, "RESSOURCE");
  return FermerTableSQL(t, index, {r1, r2});
}

template <class Stocke>
void RemplirLigneLienRessourcesSQL(TNetXi& table, TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  RemplirLigneIdent<Stocke>(table, ligne, numeroLigne, [&](const Stocke& s) {
    ValeurCardinal(ligne, "IDENTRESSOURCE1", s.identRessource1);
    ValeurCardinal(ligne, "IDENTRESSOURCE2", s.identRessource2);
    ValeurBooleen(ligne, "OBLIGATOIRE", s.obligatoire != 0);
  });
}
// The template body is in this source, so each record type used elsewhere needs its explicit
// instantiation here. Without the second one, the call in Partitions.cpp would not link.
template void RemplirLigneLienRessourcesSQL<TypeRelationRessourcesStockee>(TNetXi&, TDictionnaireStructureChamp&,
                                                                          int32_t);
template void RemplirLigneLienRessourcesSQL<TypeLiensPartieStockee>(TNetXi&, TDictionnaireStructureChamp&, int32_t);

IPtr<IResultat> ExigerRessourceDuLien(const TVerificationArticle& verificateur, uint32_t ressource,
                                      const TChaineRessource& texte) {
  // Null means accepted; otherwise the error carries the text chosen by the calling verifier.
  return TRessource::Existe(ressource) ? nullptr : verificateur.CreerErreur(texte.Texte());
}

bool TNetRelationRessources::StructureSQL(TStructureTable& t) {
  return StructureLienRessourcesSQL(t, "VLT_RELATIONRESSOURCES", "FK_RELATIONRESSOURCESRESS1",
                                    "FK_RELATIONRESSOURCESRESS2", "IX_VLT_RELATIONRESSOURCES");
}

void TNetRelationRessources::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  RemplirLigneLienRessourcesSQL<TypeRelationRessourcesStockee>(*this, ligne, numeroLigne);
}

VT_VERIFICATEURS_RESSOURCES_DU_LIEN(TVerificateurRessource1DeRelationRessources,
                                    TVerificateurRessource2DeRelationRessources, XiRelationRessources)

void EnregistrerTableRelationRessources() {
  EnregistrerClasseTable("RELATIONRESSOURCES", TNetRelationRessources::ReferenceClasse(),
                         reinterpret_cast<void**>(&XiRelationRessources));
}

// ---- Static interface ------------------------------------------------------------------

bool TRelationRessources::Lire(uint32_t lien, TypeRelationRessourcesXi& r) {
  // As with partitions, r is cleared when there is no table, so it never comes back with
  // leftovers.
  if (!XiRelationRessources) {
    r = TypeRelationRessourcesXi{};
    return false;
  }
  return XiLireDans(XiRelationRessources, lien, &r);
}

bool TRelationRessources::Existe(uint32_t lien) {
  // Number 0 stands for no link and is refused before the table is asked.
  return XiRelationRessources && lien != 0 && XiExiste(XiRelationRessources, lien);
}

uint32_t TRelationRessources::Ressource2(uint32_t lien) {
  TypeRelationRessourcesXi r{};
  return Lire(lien, r) ? r.ressource2 : 0;
}

TCardinalDynArray TRelationRessources::RessourcesDesRelations(const TCardinalDynArray& liens) {
  // The set removes duplicates and puts the numbers in ascending order. Links that cannot be read
  // and resources that no longer exist drop out.
  std::set<uint32_t> ensemble;
  for (uint32_t lien : liens)
    if (uint32_t r = Ressource2(lien); r != 0 && TRessource::Existe(r)) ensemble.insert(r);
  return {ensemble.begin(), ensemble.end()};
}

void TRelationRessources::RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& liens) {
  liens.clear();
  if (!TRessource::Existe(ressource)) return;
  const G g = TRessource::Genre(ressource);
  // Collects the links where the resource is the container, then those where it is the component.
  // The link of a resource to itself turns up in both walks, and the set keeps it once.
  std::set<uint32_t> ensemble;
  LiensDepuis(ressource, g, G(0), false, [&](const TypeRelationRessourcesXi&, uint32_t n) {
    ensemble.insert(n);
    return true;
  });
  LiensVers(ressource, g, G(0), [&](const TypeRelationRessourcesXi&, uint32_t n) {
    ensemble.insert(n);
    return true;
  });
  liens.assign(ensemble.begin(), ensemble.end());
}

// ---- Routines ----------------------------------------------------------------------------

void InitialiserRelationRessources(TypeRelationRessourcesXi& r) {
  // A link prepared here starts expanded, while FlagsAffichage collapses one read from a file. The
  // lowest sort key places it ahead of those already sorted.
  r = TypeRelationRessourcesXi{};
  r.cleTri1 = r.cleTri2 = r.cleTri3 = r.cleTri4 = CleTriNouvelle;
  r.deplie = 1;
  r.visible = 1;
}

void InitialiserRelationEntre(TypeRelationRessourcesXi& r, uint32_t a, uint32_t b) {
  // The kinds are filled in along with the numbers because both belong to the search key. The
  // codes and names stay empty at this stage.
  InitialiserRelationRessources(r);
  r.ressource1 = a;
  r.genre1 = TRessource::Genre(a);
  r.ressource2 = b;
  r.genre2 = TRessource::Genre(b);
}

void EmpilerPositionRelationRessources() { XiEmpiler(XiRelationRessources); }
void DepilerPositionRelationRessources() { XiDepiler(XiRelationRessources); }

bool ExisteRelationEntreRessources(uint32_t r1, uint32_t r2) {
  // The shared buffer serves as key, so the current link is replaced, and on success the one found
  // is left there. Only the direction r1 to r2 is tested.
  if (!XiRelationRessources) return false;
  const G g1 = TRessource::Genre(r1), g2 = TRessource::Genre(r2);
  *XiRelationRessources = Cle(g1, r1, g2, r2);
  XiChercher(XiRelationRessources, IRR_Ressource1Ressource2);
  return XiStatut == 1;
}

bool RelationsEntreRessources(uint32_t a, uint32_t b, uint32_t& lienAB, uint32_t& lienBA) {
  // Looks in both directions with a local key, so the buffer is not used for the search. Each
  // output is the link's number, or 0 if that direction does not exist.
  lienAB = lienBA = 0;
  if (!XiRelationRessources) return false;
  const G ga = TRessource::Genre(a), gb = TRessource::Genre(b);
  TypeRelationRessourcesXi cle = Cle(ga, a, gb, b);
  lienAB = XiTrouverEgal(XiRelationRessources, IRR_Ressource1Ressource2, &cle);
  cle = Cle(gb, b, ga, a);
  lienBA = XiTrouverEgal(XiRelationRessources, IRR_Ressource1Ressource2, &cle);
  return lienAB != 0 || lienBA != 0;
}

bool ExisteRelationReflexive(uint32_t ressource) {
  // Looks for a link whose two ends are this same resource, as ComposantesDirectes and
  // SallesDuGroupeDeSalles leave out for room groups.
  if (!XiRelationRessources || !TRessource::Existe(ressource)) return false;
  const G g = TRessource::Genre(ressource);
  const TypeRelationRessourcesXi cle = Cle(g, ressource, g, ressource);
  return XiTrouverEgal(XiRelationRessources, IRR_Ressource1Ressource2, &cle) != 0;
}

bool PositionnerRessourceDeLaRelation(uint32_t lien) {
  TypeRelationRessourcesXi l{};
  // On success the contained resource becomes current. The resource cursor is moved without being
  // saved, the link cursor is not involved.
  if (!TRelationRessources::Lire(lien, l)) return false;
  return ChargerRessource(l.ressource2);
}

uint32_t Ressource2Existante(uint32_t lien) {
  const uint32_t r = TRelationRessources::Ressource2(lien);
  return TRessource::Existe(r) ? r : 0;
}

bool RessourceAppartientAUnGroupe(G genre, uint32_t ressource) {
  bool trouve = false;
  // The key starts at G::Groupe, so the first entry met settles the question: either it is a
  // group, or no group contains the resource. The walk therefore ends after one entry.
  LiensVers(ressource, genre, G::Groupe, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    trouve = l.genre1 == G::Groupe;
    return false;
  });
  return trouve;
}

bool RessourceCouranteAppartientAUnGroupe() {
  return XiRessource && RessourceAppartientAUnGroupe(XiRessource->genre, XiArticleCourant(XiRessource));
}

uint32_t GroupesContenantLaRessource(G genre, uint32_t ressource, TCardinalDynArray& groupes) {
  groupes.clear();
  // The groups follow one another from the start of the walk, so the first container of another
  // kind ends it.
  LiensVers(ressource, genre, G::Groupe, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.genre1 != G::Groupe) return false;
    groupes.push_back(uint32_t{l.ressource1});
    return true;
  });
  return uint32_t(groupes.size());
}

uint32_t ComposantesDuGenreHorsPartition(uint32_t ressource, G genre, uint32_t partition,
                                         TCardinalDynArray& composantes) {
  composantes.clear();
  const G g = TRessource::Genre(ressource);
  // Only a class, or a resource of the kind asked for, has components here; anything else gives an
  // empty list.
  if (!TRessource::Existe(ressource) || (g != G::Classe && g != genre)) return 0;
  LiensDepuis(ressource, g, genre, true, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    TypeRessourceXi r{};
    TRessource::Lire(l.ressource2, r);
    // The component holds the IDENT of its partition while the parameter is a record number, hence
    // the translation before comparing. Partition 0 excludes nothing.
    if (partition == 0 || NumeroPartitionParIdent(r.identPartition) != partition) composantes.push_back(uint32_t{l.ressource2});
    return true;
  });
  return uint32_t(composantes.size());
}

uint32_t SallesDuGroupeDeSalles(uint32_t groupe, TCardinalDynArray& salles) {
  // A room group may carry a link to itself, which is not one of its rooms and is left out.
  LiensDepuis(groupe, G::Salle, G::Salle, true, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.ressource2 != groupe) salles.push_back(uint32_t{l.ressource2});
    return true;
  });
  return uint32_t(salles.size());
}

uint32_t ComposantesDuGroupe(uint32_t groupe, TCardinalDynArray& composantes) {
  composantes.clear();
  // Starting at G::Classe and ending after G::Option keeps classes, TD groups and options, which
  // are consecutive kinds. Groups contained in the group fall before the starting key.
  const TypeRelationRessourcesXi cle = Cle(G::Groupe, groupe, G::Classe, 0);
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t) {
                   if (l.genre1 != G::Groupe || l.ressource1 != groupe || uint8_t(l.genre2) > uint8_t(G::Option))
                     return false;
                   composantes.push_back(uint32_t{l.ressource2});
                   return true;
                 });
  return uint32_t(composantes.size());
}

bool ContenantUnique(uint32_t ressource, G genre, uint32_t& contenant) {
  // The link of a resource to itself does not count as a container. With two containers nombre
  // reaches 2 and the answer is false, although contenant has been written, so read it only when
  // the answer is true.
  if (TRessource::Genre(ressource) != genre || !TRessource::Existe(ressource)) return false;
  uint32_t nombre = 0;
  LiensVers(ressource, genre, G(0), [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.ressource1 == ressource) return true;
    contenant = l.ressource1;
    ++nombre;
    return true;
  });
  return nombre == 1;
}

namespace {

// The partners of a part through the links between parts, first resource a.
template <class F>
void LiensPartieDe(uint32_t a, F&& f) {
  ParcourirValeur(XiLiensPartie, ILP_Ressource1, &TypeLiensPartieXi::ressource1, a, f);
}

// The parts of other classes linked to the class q, sorted.
std::set<uint32_t> PartiesAutresClassesLiees(uint32_t q) {
  // Gathering into a set removes duplicates and finishes the walk of the part links before the
  // caller starts visiting, so the visits cannot disturb it.
  std::set<uint32_t> parties;
  LiensPartieDe(q, [&](const TypeLiensPartieXi& l, uint32_t) {
    if (TRessource::Existe(l.ressource2) && RessourcePrincipale(l.ressource2) != q) parties.insert(uint32_t{l.ressource2});
    return true;
  });
  return parties;
}

// The components of q, not a part, of kind g, by index 3 (a room group's
// link to itself left out), while f answers true.
template <class F>
void ComposantesDirectes(G g, uint32_t q, F&& f) {
  // Starts at the kind just after g, so a group begins with its classes and a class with its TD
  // groups; a room stays among rooms. Later kinds are visited too, since the walk ends only when
  // the container changes.
  const TypeRelationRessourcesXi cle = Cle(g, q, GenreSuivant(g), 0);
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t) {
                   if (l.genre1 != g || l.ressource1 != q) return false;
                   if (l.genre2 == G::Salle && l.ressource2 == q) return true;
                   return f(uint32_t{l.ressource2});
                 });
}

}  // namespace

void RessourcesLiees(uint32_t q, bool autresClasses, TCardinalDynArray& liees) {
  liees.clear();
  // Three cases. A teacher has nothing linked. A resource that is not a part gives its direct
  // components, and a class may add the parts of other classes linked to it. A part gives itself
  // and then its partners.
  if (!TRessource::Existe(q)) return;
  const G g = TRessource::Genre(q);
  if (g == G::Professeur) return;
  if (!EstPartie(g)) {
    ComposantesDirectes(g, q, [&](uint32_t r) {
      if (TRessource::Existe(r)) liees.push_back(r);
      return true;
    });
    if (autresClasses && g == G::Classe) {
      LiensPartieDe(q, [&](const TypeLiensPartieXi& l, uint32_t) {
        if (TRessource::Existe(l.ressource2) && RessourcePrincipale(l.ressource2) != q) liees.push_back(uint32_t{l.ressource2});
        return true;
      });
    }
    return;
  }
  // A part counts among its own linked resources and comes first. A link of the part to itself is
  // then skipped below, so that it does not appear twice.
  liees.push_back(q);
  const uint32_t classe = RessourcePrincipale(q);
  LiensPartieDe(q, [&](const TypeLiensPartieXi& l, uint32_t) {
    const uint32_t s = l.ressource2;
    // Without autresClasses, a partner is kept only if it has the same reference resource as the
    // part.
    if (s != q && TRessource::Existe(s) && (autresClasses || RessourcePrincipale(s) == classe)) liees.push_back(s);
    return true;
  });
}

uint32_t NombreRessourcesLieesCourante() {
  if (!XiRessource) return 0;
  TCardinalDynArray liees;
  // Partners from other classes are not counted, and a part counts itself: with two partners in
  // its class the answer is 3.
  RessourcesLiees(XiArticleCourant(XiRessource), false, liees);
  return uint32_t(liees.size());
}

bool ParcourirComposantesDeLaRessource(bool autresClasses, const TAppelParcours& appel) {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  // Number and kind are copied at once, because each visit loads another resource into
  // XiRessource.
  const uint32_t q = XiArticleCourant(XiRessource);
  const G g = XiRessource->genre;
  if (g == G::Professeur) return false;
  TPositionSauvee liens(XiRelationRessources), ressources(XiRessource);
  bool stop = false;
  // Two answers are kept apart: the return value says whether to go on, stop says whether the
  // callback asked to end. A resource that cannot be loaded is passed over.
  auto visiter = [&](uint32_t r) {
    if (ChargerRessource(r)) stop = appel();
    return !stop;
  };
  if (!EstPartie(g)) {
    ComposantesDirectes(g, q, visiter);
    // Parts of other classes are visited only if the callback has not already stopped the walk
    // among the direct components.
    if (!stop && autresClasses && g == G::Classe)
      for (uint32_t r : PartiesAutresClassesLiees(q))
        if (!visiter(r)) break;
    return stop;
  }
  // A part is visited before its partners, the order RessourcesLiees uses as well.
  if (!visiter(q)) return stop;
  const uint32_t classe = RessourcePrincipale(q);
  LiensPartieDe(q, [&](const TypeLiensPartieXi& l, uint32_t) {
    const uint32_t s = l.ressource2;
    if (s == q || !TRessource::Existe(s) || !(autresClasses || RessourcePrincipale(s) == classe)) return true;
    return visiter(s);
  });
  return stop;
}

bool ParcourirRessourcesContenantLaRessource(G genre, const TAppelParcours& appel) {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  // The current resource is noted before the walk, since each container is loaded in its place for
  // the callback. The positions of links and resources are restored on leaving.
  const uint32_t q = XiArticleCourant(XiRessource);
  const G g = XiRessource->genre;
  TPositionSauvee liens(XiRelationRessources), ressources(XiRessource);
  bool stop = false;
  LiensVers(q, g, genre, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.genre1 != genre) return false;
    if (ChargerRessource(l.ressource1)) stop = appel();
    return !stop;
  });
  return stop;
}

void ListeRessourcesContenant(uint32_t ressource, G genre, TCardinalDynArray& contenants) {
  contenants.clear();
  // Gives numbers without loading the containers, so it does not move the resource cursor to them
  // as the walk above does. The kind asked for must match exactly.
  if (!TRessource::Existe(ressource)) return;
  LiensVers(ressource, TRessource::Genre(ressource), genre, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.genre1 != genre) return false;
    contenants.push_back(uint32_t{l.ressource1});
    return true;
  });
}

bool ParcourirComposantesDuGenre(G genre, uint32_t partitionExclue, const TAppelParcours& appel) {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  const uint32_t q = XiArticleCourant(XiRessource);
  const G g = XiRessource->genre;
  // As in ComposantesDuGenreHorsPartition, only a class or a resource of the same kind is
  // accepted.
  if (g != G::Classe && g != genre) return false;
  TPositionSauvee liens(XiRelationRessources), ressources(XiRessource), partitions(XiPartition);
  bool stop = false;
  auto visiter = [&](uint32_t r) {
    // The partition of the component is loaded before the callback, which can thus rely on both
    // the current resource and its partition. The excluded partition is skipped without ending the
    // walk.
    if (!ChargerRessource(r)) return true;
    const uint32_t partition = NumeroPartitionParIdent(XiRessource->identPartition);
    if (partition != 0 && XiPartition) XiLire(XiPartition, partition);
    if (partitionExclue == 0 || partition != partitionExclue) stop = appel();
    return !stop;
  };
  // Between parts the relation lives in the part links, so the part itself is visited first and
  // then its partners. Otherwise the composition links of the requested kind are followed.
  if (!EstPartie(g) || !EstPartie(genre)) {
    LiensDepuis(q, g, genre, true, [&](const TypeRelationRessourcesXi& l, uint32_t) { return visiter(l.ressource2); });
  } else if (visiter(q)) {
    LiensPartieDe(q, [&](const TypeLiensPartieXi& l, uint32_t) { return visiter(l.ressource2); });
  }
  return stop;
}

bool ParcourirComposantesDuGroupe(uint32_t groupe, const TAppelParcours& appel) {
  TPositionSauvee liens(XiRelationRessources), ressources(XiRessource);
  bool stop = false;
  LiensDepuis(groupe, G::Groupe, G(0), false, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    // The walk starts at the lowest kind, so groups within the group can turn up; they are
    // skipped, not taken as the end.
    if (l.genre2 == G::Groupe) return true;
    if (ChargerRessource(l.ressource2)) stop = appel();
    return !stop;
  });
  return stop;
}

bool ParcourirComposantesDuGroupeCourant(const TAppelParcours& appel) {
  return XiRessource && ParcourirComposantesDuGroupe(XiArticleCourant(XiRessource), appel);
}

uint32_t NombreComposantesDuGroupe(uint32_t groupe) {
  // Counts through the walk itself, so a component that cannot be loaded is not counted, just as
  // it is not visited.
  return NombreDAppels([&](const auto& appel) { return ParcourirComposantesDuGroupe(groupe, appel); });
}

std::string NomsDesComposantesDuGroupe(uint32_t groupe, const std::string& separateur) {
  if (TRessource::Genre(groupe) != G::Groupe || !TRessource::Existe(groupe)) return {};
  // The numbers are gathered first and the names read afterwards, so names come in ascending order
  // of record number and not alphabetically. Two components 3A and 3B with separator "; " give
  // "3A; 3B", with no separator at either end.
  std::set<uint32_t> numeros;
  ParcourirComposantesDuGroupe(groupe, [&numeros] {
    numeros.insert(XiArticleCourant(XiRessource));
    return false;
  });
  std::string texte;
  for (uint32_t n : numeros) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    if (!texte.empty()) texte += separateur;
    texte += r.nom.Texte();
  }
  return texte;
}

std::string NomsDesComposantesDuGroupeCourant(const std::string& separateur) {
  if (!XiRessource || XiRessource->genre != G::Groupe) return {};
  return NomsDesComposantesDuGroupe(XiArticleCourant(XiRessource), separateur);
}

bool ParcourirContenantsDuGenre(G genre, uint32_t ressource, const TAppelParcours& appel) {
  // Only classes, TD groups and options are looked up in groups; another kind ends at once with
  // false.
  if (genre != G::Classe && !EstPartie(genre)) return false;
  TPositionSauvee liens(XiRelationRessources), ressources(XiRessource);
  bool stop = false;
  LiensVers(ressource, genre, G::Groupe, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.genre1 != G::Groupe) return false;
    if (ChargerRessource(l.ressource1)) stop = appel();
    return !stop;
  });
  return stop;
}

bool ParcourirContenantsDuGenreCourant(const TAppelParcours& appel) {
  return XiRessource && ParcourirContenantsDuGenre(XiRessource->genre, XiArticleCourant(XiRessource), appel);
}

namespace {

// The display order of a mode: its index, and the leading key values.
bool IndexDuMode(int32_t mode, bool memeGenre, int32_t& index) {
  // Mode 0 takes all links, mode 1 the visible ones, mode 2 those visible and expanded. Mode 2 has
  // no order restricted to one kind, so it is refused with memeGenre. An unknown mode is refused
  // as well.
  switch (mode) {
    case 0: index = memeGenre ? IRR_GenresTri : IRR_Tri; return true;
    case 1: index = memeGenre ? IRR_VisibleGenresTri : IRR_VisibleTri; return true;
    case 2: index = IRR_VisibleDeplieTri; return !memeGenre;
    default: return false;
  }
}

// Whether a link belongs to the entries of the mode from its key.
bool DansMode(const TypeRelationRessourcesXi& l, int32_t mode, G genre1, bool memeGenre) {
  // The fields tested are the leading ones of the index chosen by IndexDuMode, so callers treat
  // the first false as the end of the run and stop there.
  if (l.genre1 != genre1) return false;
  if (memeGenre && l.genre2 != genre1) return false;
  if (mode >= 1 && l.visible != 1) return false;
  if (mode == 2 && l.deplie != 1) return false;
  return true;
}

TypeRelationRessourcesXi CleMode(int32_t mode, G genre, bool memeGenre) {
  TypeRelationRessourcesXi c{};
  c.genre1 = genre;
  if (memeGenre) c.genre2 = genre;
  // The sort keys start from the lowest integer. A key left at 0 would begin after the new links,
  // whose value is negative, and they would be missed.
  c.cleTri1 = c.cleTri2 = c.cleTri3 = c.cleTri4 = INT32_MIN;
  if (mode >= 1) c.visible = 1;
  if (mode == 2) c.deplie = 1;
  return c;
}

}  // namespace

uint32_t NombreLiensDeGroupesDuGenre(G genre, int32_t mode) {
  int32_t index = 0;
  if (!IndexDuMode(mode, false, index) || !XiRelationRessources) return 0;
  uint32_t n = 0;
  const TypeRelationRessourcesXi cle = CleMode(mode, G::Groupe, false);
  ParcourirIndex(XiRelationRessources, index, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (!DansMode(l, mode, G::Groupe, false)) return false;
    // The second kind comes after the sort keys and the first name in these indexes, so the links
    // wanted are scattered: the others are passed over and the run is read to its end.
    if (l.genre2 == genre) ++n;
    return true;
  });
  return n;
}

bool ParcourirLiensDeGroupes(int32_t mode, const TAppelParcours& appel) {
  int32_t index = 0;
  if (!IndexDuMode(mode, false, index) || !XiRelationRessources) return false;
  TPositionSauvee liens(XiRelationRessources);
  // The resource position is saved only in mode 2; in the other modes a callback that moves the
  // resource cursor leaves it moved.
  TPositionSauvee ressources(mode == 2 ? static_cast<void*>(XiRessource) : nullptr);
  bool stop = false;
  const TypeRelationRessourcesXi cle = CleMode(mode, G::Groupe, false);
  ParcourirIndex(XiRelationRessources, index, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    if (!DansMode(l, mode, G::Groupe, false)) return false;
    // The callback works on the current link, so each one is loaded before the call.
    XiLire(XiRelationRessources, n);
    stop = appel();
    return !stop;
  });
  return stop;
}

namespace {
bool PositionnerAuRang(G genre, int32_t mode, uint32_t rang, bool memeGenre) {
  int32_t index = 0;
  // Ranks start at 1, and 0 is refused. The rank is reached by counting the entries one after
  // another, so the cost grows with it.
  if (!IndexDuMode(mode, memeGenre, index) || !XiRelationRessources || rang == 0) return false;
  uint32_t i = 0, trouve = 0;
  const TypeRelationRessourcesXi cle = CleMode(mode, genre, memeGenre);
  ParcourirIndex(XiRelationRessources, index, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    if (l.genre1 != genre || (mode >= 1 && l.visible != 1) || (mode == 2 && l.deplie != 1)) return false;
    if (memeGenre && l.genre2 != genre) return false;
    if (++i == rang) {
      trouve = n;
      return false;
    }
    return true;
  });
  // The link is loaded only after the walk, and only if the rank exists; with 5 entries, rank 6
  // answers false.
  return trouve != 0 && XiLire(XiRelationRessources, trouve);
}
}  // namespace

bool PositionnerRelationRessourcesAuRang(G genre, int32_t mode, uint32_t rang) {
  return PositionnerAuRang(genre, mode, rang, false);
}
bool PositionnerRelationRessourcesAuRangMemeGenre(G genre, int32_t mode, uint32_t rang) {
  return PositionnerAuRang(genre, mode, rang, true);
}

uint32_t RangDansRelationsDuGenre(G genre) {
  if (!XiRelationRessources || XiArticleCourant(XiRelationRessources) == 0) return 0;
  const uint32_t lien = XiArticleCourant(XiRelationRessources);
  uint32_t premier = 0;
  {
    // Finding the first link of the kind moves the cursor, so the position is saved for this
    // block. The number of the starting link was taken beforehand.
    TPositionSauvee position(XiRelationRessources);
    const int32_t mode = XiRelationRessources->deplie ? 2 : 1;
    if (PositionnerRelationRessourcesAuRang(genre, mode, 1))
      premier = XiRangArticle(XiRelationRessources, XiArticleCourant(XiRelationRessources), IRR_VisibleDeplieTri);
  }
  const uint32_t rang = XiRangArticle(XiRelationRessources, lien, IRR_VisibleDeplieTri);
  // Turns a rank in the whole index into one that starts at the first link of the kind. If that
  // one is at 12 and the link at 15, the answer is 4. Without a first link, or if the link comes
  // before it, the answer is 0.
  return premier == 0 || rang < premier ? 0 : rang - premier + 1;
}

uint32_t RangDeLaRelation(uint32_t lien, G genre) {
  // The requested link becomes current and stays so after the call.
  if (!XiRelationRessources || !XiLire(XiRelationRessources, lien)) return 0;
  return RangDansRelationsDuGenre(genre);
}

// ---- Reference resources --------------------------------------------------------------------

uint32_t ClasseDeLaRessource(uint32_t ressource) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return 0;
  // A class is its own class. A part goes through its partition, which holds the record number of
  // the class. Other kinds, and a part without a partition, give 0.
  if (r.genre == G::Classe) return ressource;
  if (!EstPartie(r.genre) || r.identPartition == 0) return 0;
  TypePartitionXi p{};
  return TPartition::LireParIdent(r.identPartition, p) ? p.classe : 0;
}

uint32_t ClasseDeLaRessourceCourante() {
  return XiRessource ? ClasseDeLaRessource(XiArticleCourant(XiRessource)) : 0;
}

uint32_t RessourcePrincipale(uint32_t ressource) { return TRessource::RessourceDeReference(ressource); }

uint32_t NumeroRessourceDeReferenceCourante() {
  return XiRessource ? RessourcePrincipale(XiArticleCourant(XiRessource)) : 0;
}

uint32_t GroupeDeSallesDeLaRessource(uint32_t ressource) { return TSalle::GroupeDeLaSalle(ressource); }

uint32_t NumeroRessourcePrincipaleCourante() {
  return XiRessource ? GroupeDeSallesDeLaRessource(XiArticleCourant(XiRessource)) : 0;
}

bool AllerALaRessourcePrincipale() {
  if (!XiRessource) return false;
  // On success the reference resource is left current, and no position is saved here.
  // AllerALaRessourcePrincipaleDe adds the return to the starting point on failure.
  const uint32_t p = RessourcePrincipale(XiArticleCourant(XiRessource));
  return p != 0 && ChargerRessource(p);
}

bool AllerALaRessourcePrincipaleDe(uint32_t ressource) {
  if (!XiRessource) return false;
  // A pushed position serves here and not TPositionSauvee, because it must be restored only on
  // failure. Each way out has to remove exactly one entry from the stack.
  XiEmpiler(XiRessource);
  if (ChargerRessource(ressource) && AllerALaRessourcePrincipale()) {
    // The position pushed is dropped: the reference resource stays current.
    PileDepiler(ObjetXi(XiRessource).Pile);
    return true;
  }
  XiDepiler(XiRessource);
  return false;
}

bool GroupeOuCoursCommun(uint32_t b) {
  if (!XiRessource) return false;
  const uint32_t a = XiArticleCourant(XiRessource);
  if (a == b) return false;
  // The groups of the current resource are gathered first, then those of b are walked until one is
  // in the set. The same resource on both sides answers false.
  std::set<uint32_t> groupesA;
  ParcourirRessourcesContenantLaRessource(G::Groupe, [&groupesA] {
    groupesA.insert(XiArticleCourant(XiRessource));
    return false;
  });
  bool commun = false;
  {
    // The block limits how long b is current, so that the starting resource is back before the
    // search for common courses.
    TPositionSauvee position(XiRessource);
    if (ChargerRessource(b))
      ParcourirRessourcesContenantLaRessource(G::Groupe, [&] {
        commun = groupesA.count(XiArticleCourant(XiRessource)) != 0;
        return commun;
      });
  }
  if (commun) return true;
  return PortLiens().CoursCommun && PortLiens().CoursCommun(a, b);
}

TAppelParcours AjouterRelationCourante(std::set<uint32_t>& ensemble) {
  // The callback keeps a reference to the set, so the set must outlive it. It answers false so
  // that the walk using it goes on to the end.
  return [&ensemble] {
    ensemble.insert(XiArticleCourant(XiRelationRessources));
    return false;
  };
}

TAppelParcours AjouterGroupesDeLaRessourceCourante(std::set<uint32_t>& ensemble) {
  return [&ensemble] {
    // Meant to be called from a walk over resources: for each current one it adds the groups that
    // contain it. The inner walk restores the resource position, so the outer one continues from
    // where it was.
    ParcourirContenantsDuGenreCourant([&ensemble] {
      ensemble.insert(XiArticleCourant(XiRessource));
      return false;
    });
    return false;
  };
}

void AjouterRessourcesDesRelations(const std::set<uint32_t>& liens, std::set<uint32_t>& ensemble) {
  TPositionSauvee position(XiRessource);
  for (uint32_t lien : liens)
    if (uint32_t r = TRelationRessources::Ressource2(lien)) ensemble.insert(r);
}

bool AutresElevesCommuns(uint32_t a, uint32_t b, uint32_t eleve) {
  if (!PortLiens().ElevesDeLaRessource) return false;
  TCardinalDynArray ea = PortLiens().ElevesDeLaRessource(a), eb = PortLiens().ElevesDeLaRessource(b);
  // set_intersection requires both lists in order, hence the two sorts on local copies. With 4, 7,
  // 9 and 7, 9, 12 the common pupils are 7 and 9; if eleve is 7, 9 remains and the answer is true.
  // Without an installed source of pupils the answer is false.
  std::sort(ea.begin(), ea.end());
  std::sort(eb.begin(), eb.end());
  TCardinalDynArray communs;
  std::set_intersection(ea.begin(), ea.end(), eb.begin(), eb.end(), std::back_inserter(communs));
  std::erase(communs, eleve);
  return !communs.empty();
}

}  // namespace vt
