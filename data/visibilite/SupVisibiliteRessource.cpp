/*
 * Stores a show or hide flag per resource, keyed by kind and Ident, and computes from it the flag
 * of the composition links. A resource's record number is turned into that key, then into an entry
 * number, 0 meaning none, through which the flag is read or written on a copy. First flags come
 * from the owner's preference, so the preferences must be ready beforehand. A link's flag is a
 * stored result: after entries change, it follows only when CalculerVisibiliteRelationCourante is
 * run on that link again.
 */
#include "data/visibilite/SupVisibiliteRessource.h"

#include <cstring>

#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiVisibiliteRessource = nullptr;

namespace {

using G = TypeGenreRessource;

// Kinds of the main window's lists that show resources.
enum : int32_t { ListeProfesseurs = 3, ListeClasses = 4, ListeGroupes = 6, ListeSalles = 7 };

// Needs an existing store: the pointer is not tested here.
TypeVisibiliteRessource& VisibiliteRessourceCourante() {
  return *static_cast<TypeVisibiliteRessource*>(XiVisibiliteRessource);
}

bool LireRessource(uint32_t ressource, TypeRessourceXi& r) {
  return XiRessource && LireEnregistrement(XiRessource, ressource, &r, sizeof r);
}

uint32_t Entree(G genre, uint32_t ident) {
  // Ident 0 never has an entry to find, in line with DefinirVisibiliteRessource, which refuses to
  // add one.
  if (!XiVisibiliteRessource || ident == 0) return 0;
  TypeVisibiliteRessource cle{};
  cle.Genre = genre;
  cle.Ident = ident;
  return XiTrouverEgal(XiVisibiliteRessource, 1, &cle);
}

// An unreadable resource gives 0, which Visible and Definir both take as having no entry.
uint32_t EntreeDe(uint32_t ressource) {
  TypeRessourceXi r;
  return LireRessource(ressource, r) ? Entree(r.genre, r.ident) : 0;
}

bool Visible(uint32_t entree) {
  TypeVisibiliteRessource e;
  return entree != 0 && XiLireDans(XiVisibiliteRessource, entree, &e) && e.Visible != 0;
}

// Changes an existing entry only; without one it returns false and creates nothing.
bool Definir(uint32_t entree, bool visible) {
  TypeVisibiliteRessource e;
  if (entree == 0 || !XiLireDans(XiVisibiliteRessource, entree, &e)) return false;
  e.Visible = visible ? 1 : 0;
  return XiModifierArticle(XiVisibiliteRessource, entree, &e);
}

void DefinirSi(bool visible, const std::function<bool(const TypeVisibiliteRessource&)>& condition) {
  ModifierEntreesVisibilite(XiVisibiliteRessource, [&](void* p) {
    TypeVisibiliteRessource e;
    std::memcpy(&e, p, sizeof e);
    if (!condition(e)) return false;
    // Only the flag byte is written in place. Kind and Ident form the key and must not change
    // during the walk.
    static_cast<TypeVisibiliteRessource*>(p)->Visible = visible ? 1 : 0;
    return true;
  });
}

// The resource of an entry; 0 when it is gone.
uint32_t RessourceDeLEntree(const TypeVisibiliteRessource& e) {
  if (!XiRessource) return 0;
  // The search is on the Ident alone, so a caller to whom the kind matters must compare it itself.
  TypeRessourceXi cle{};
  cle.ident = e.Ident;
  return XiTrouverEgal(XiRessource, IR_Ident, &cle);
}

bool ListeDeRessources(int32_t genre) {
  return genre == ListeProfesseurs || genre == ListeClasses || genre == ListeGroupes || genre == ListeSalles;
}

// The selection holds composition links, and the second resource of each is the one tested. A
// resource without an entry counts as hidden.
bool SelectionContientRessources(bool visible) {
  if (!ListeDeRessources(GenreListeCourante()) || !XiRelationRessources) return false;
  TypeRelationRessourcesXi l;
  for (uint32_t lien : SelectionListeCourante())
    if (LireEnregistrement(XiRelationRessources, lien, &l, sizeof l) && RessourceVisible(l.ressource2) == visible)
      return true;
  return false;
}

// A resource without an entry is enough to make this true.
bool ExisteInvisibleDuGenre(G genre) {
  TCardinalDynArray ressources;
  TRessource::RessourcesDuGenre(genre, ressources);
  for (uint32_t r : ressources)
    if (!RessourceVisible(r)) return true;
  return false;
}

}  // namespace

// The kind comes first in the key, so the entries of one kind are adjacent, and the same Ident
// under two kinds makes two keys.
VT_DEFINIR_STOCK_VISIBILITE(XiVisibiliteRessource, TypeVisibiliteRessource, CreerVisibiliteRessource,
                            DetruireVisibiliteRessource, VisibiliteRessource, EcrireVisibiliteRessource,
                            {&VisibiliteRessourceCourante().Genre, 1, ComparerOctets},
                            ChampCardinal(VisibiliteRessourceCourante().Ident))

void ViderEnregistrementVisibiliteRessource() {
  // Clears the record buffer only; the stored entries are not touched.
  if (XiVisibiliteRessource) VisibiliteRessourceCourante() = {};
}

bool LireVisibiliteRessource(TStream& flux) {
  if (!XiVisibiliteRessource) CreerVisibiliteRessource();
  TPositionXi position(XiRessource);
  return LireBlocVisibilite(flux, sizeof(TypeVisibiliteRessource), [](void* p) {
    TypeVisibiliteRessource e{};
    // Six bytes are the Ident (4), the kind (1) and the flag (1). The two unused bytes stay at
    // zero whatever the stream holds.
    std::memcpy(&e, p, 6);
    TypeRessourceXi r;
    const uint32_t n = RessourceDeLEntree(e);
    // The resource was found by Ident alone, so this comparison is what drops an entry whose kind
    // no longer agrees.
    if (n != 0 && LireRessource(n, r) && r.genre == e.Genre) XiAjouterDepuis(XiVisibiliteRessource, &e);
  });
}

// Goes through an addition, not an update: changing the flag of an existing entry is left to
// Definir and the modifying functions.
bool DefinirVisibiliteRessource(uint32_t ressource, bool visible) {
  if (!XiVisibiliteRessource) CreerVisibiliteRessource();
  TypeRessourceXi r;
  if (!LireRessource(ressource, r) || r.ident == 0) return false;
  TypeVisibiliteRessource e{};
  e.Ident = r.ident;
  e.Genre = r.genre;
  e.Visible = visible ? 1 : 0;
  return XiAjouterDepuis(XiVisibiliteRessource, &e) != 0;
}

bool InitialiserVisibiliteRessource(uint32_t ressource) {
  if (BaseEnLecture()) return true;
  TypeRessourceXi r;
  // An existing entry keeps the user's choice. A resource with Ident 0 passes this test, as Entree
  // gives 0, but is then refused by DefinirVisibiliteRessource, so the result is false too.
  if (!LireRessource(ressource, r) || Entree(r.genre, r.ident) != 0) return false;
  TPositionXi position(XiVisibiliteRessource);
  return DefinirVisibiliteRessource(ressource, VisibiliteInitialeDuProprietaire(r.proprietaire));
}

void InitialiserVisibiliteToutesRessources() {
  if (!XiRessource) return;
  // The record numbers are gathered before any entry is made, so the walk by rank does not overlap
  // the owner lookups and additions.
  TCardinalDynArray ressources;
  TypeRessourceXi r;
  for (uint32_t rang = 1; XiLireRang(XiRessource, IR_Ident, rang, &r) != 0; ++rang)
    ressources.push_back(XiArticleDeRang(XiRessource, rang, IR_Ident));
  for (uint32_t n : ressources) InitialiserVisibiliteRessource(n);
}

bool ModifierVisibiliteRessourceCourante(bool visible) {
  // Acts on the store's cursor, so ChercherVisibiliteRessourceCourante or another successful
  // positioning must come first.
  if (!XiVisibiliteRessource || XiArticleCourant(XiVisibiliteRessource) == 0) return false;
  VisibiliteRessourceCourante().Visible = visible ? 1 : 0;
  return XiModifier(XiVisibiliteRessource);
}

// The kind of list is not tested here, so the caller must make sure that the selection holds
// composition links. The result is true as soon as one entry was written.
bool ModifierVisibiliteSelection(bool visible) {
  if (!XiRelationRessources) return false;
  bool modifie = false;
  TypeRelationRessourcesXi l;
  // The |= does not short-circuit, so Definir still runs for the links that follow a first
  // success.
  for (uint32_t lien : SelectionListeCourante())
    if (LireEnregistrement(XiRelationRessources, lien, &l, sizeof l)) modifie |= Definir(EntreeDe(l.ressource2), visible);
  return modifie;
}

void ModifierVisibiliteDuGenre(TypeGenreRessource genre, bool visible) {
  DefinirSi(visible, [&](const TypeVisibiliteRessource& e) { return e.Genre == genre; });
}

void ModifierVisibiliteDuGroupeUtilisateur(bool visible, const std::string& groupe) {
  TypeChaineCourte32 nom;
  nom.Definir(groupe);
  const std::string cherche = nom.Texte();
  DefinirSi(visible, [&](const TypeVisibiliteRessource& e) {
    TypeRessourceXi r;
    if (!LireRessource(RessourceDeLEntree(e), r)) return false;
    const std::string g = GroupeDuProprietaire(r.proprietaire);
    // The empty name is excluded so that resources whose owner has no group do not match an empty
    // request.
    return !g.empty() && g == cherche;
  });
}

void ModifierVisibiliteDuProprietaire(bool visible, TypeReferenceUtilisateur utilisateur) {
  uint32_t cherche = 0;
  bool superviseur = false;
  // The user is resolved once, before the walk; when he is unknown, no entry changes.
  if (!UtilisateurProprietaire(utilisateur, cherche, superviseur)) return;
  DefinirSi(visible, [&](const TypeVisibiliteRessource& e) {
    TypeRessourceXi r;
    uint32_t numero = 0;
    // Owners are compared by Numero. The superviseur variable only receives a result here and
    // plays no part in the choice.
    return LireRessource(RessourceDeLEntree(e), r) && UtilisateurProprietaire(r.proprietaire, numero, superviseur) &&
           numero == cherche;
  });
}

// Kind and Ident are read from the resource's record, so call this before the record goes.
bool SupprimerVisibiliteRessource(uint32_t ressource) {
  const uint32_t n = EntreeDe(ressource);
  return n != 0 && XiSupprimerArticle(XiVisibiliteRessource, n);
}

bool ChercherVisibiliteRessourceCourante() {
  if (!XiVisibiliteRessource || !XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  // Both key fields must be set before the search. They overwrite those of the entry held in the
  // buffer.
  VisibiliteRessourceCourante().Genre = XiRessource->genre;
  VisibiliteRessourceCourante().Ident = XiRessource->ident;
  return ChercherExact(XiVisibiliteRessource, 1);
}

bool EstDansVisibiliteRessource(uint32_t ressource) { return EntreeDe(ressource) != 0; }

bool RessourceCouranteVisible() {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  return Visible(Entree(XiRessource->genre, XiRessource->ident));
}

// Also true when no resource is current or when it has no entry.
bool RessourceCouranteInvisible() { return !RessourceCouranteVisible(); }

bool RessourceVisible(uint32_t ressource) { return Visible(EntreeDe(ressource)); }

bool RessourceCouranteVisibleSelonParametres() {
  if (!GestionVisibiliteActive()) return true;
  if (!RessourceCouranteVisible()) return false;
  // The buffer can be read here because RessourceCouranteVisible has already checked that the
  // table exists and has a current record.
  const G g = XiRessource->genre;
  if (g != G::TD && g != G::Option) return true;
  // A visible TD group whose class is hidden is therefore not shown.
  return RessourceVisible(ClasseDeLaRessourceCourante());
}

bool RessourceVisibleSelonParametres(uint32_t ressource) {
  return !GestionVisibiliteActive() || RessourceVisible(ressource);
}

bool VisibiliteRelationCourante(bool gestion) {
  if (!XiRelationRessources || XiArticleCourant(XiRelationRessources) == 0) return false;
  // Works on a copy of the link, so the lookups below do not depend on the table's buffer.
  const TypeRelationRessourcesXi l = *XiRelationRessources;
  const uint32_t r1 = l.ressource1, r2 = l.ressource2;
  const G g1 = l.genre1, g2 = l.genre2;
  // Tested before gestion: a link from a TD group, an option or a room to another resource is
  // hidden even when visibility is not applied. A link from such a resource to itself goes on.
  if (r1 != r2 && (g1 == G::TD || g1 == G::Option || g1 == G::Salle)) return false;
  if (!gestion) return true;
  switch (g2) {
    case G::Classe:
      // Under a group, the group's flag decides for the class; elsewhere the class's own flag
      // does.
      return RessourceVisible(g1 == G::Groupe ? r1 : r2);
    case G::TD:
    case G::Option:
      // Under a class, both flags are needed: class 1 and TD group 0 give hidden. Under a group,
      // the group's flag alone decides. Otherwise, as for a TD group linked to itself, its class
      // is looked up and both must be visible.
      if (g1 == G::Classe) return RessourceVisible(r1) && RessourceVisible(r2);
      if (g1 == G::Groupe) return RessourceVisible(r1);
      return RessourceVisible(ClasseDeLaRessource(r2)) && RessourceVisible(r2);
    case G::Salle: {
      // A hidden group of rooms is still shown when at least one of its rooms is visible: room
      // flags 0, 0, 1 give true, while 0, 0, 0 or an empty group give false.
      if (RessourceVisible(r2)) return true;
      if (!TSalle::EstGroupeDeSalles(r2)) return false;
      TCardinalDynArray salles;
      TSalle::SallesDuGroupe(r2, salles);
      for (uint32_t s : salles)
        if (RessourceVisible(s)) return true;
      return false;
    }
    default:
      return RessourceVisible(r2);
  }
}

// Both paths return false, so the result says nothing about the flag: read it in the link.
bool CalculerVisibiliteRelationCourante(bool gestion) {
  if (!XiRelationRessources || XiArticleCourant(XiRelationRessources) == 0) return false;
  XiRelationRessources->visible = VisibiliteRelationCourante(gestion) ? 1 : 0;
  XiModifier(XiRelationRessources);
  return false;
}

bool SelectionContientRessourceVisible() { return SelectionContientRessources(true); }
bool SelectionContientRessourceInvisible() { return SelectionContientRessources(false); }

bool ExisteRessourceInvisibleDansLaListe() {
  switch (GenreListeCourante()) {
    case ListeProfesseurs: return ExisteInvisibleDuGenre(G::Professeur);
    case ListeClasses:
      // The class list covers three kinds, so a single hidden TD group or option is enough for a
      // true answer even when the classes are all visible.
      return ExisteInvisibleDuGenre(G::Classe) || ExisteInvisibleDuGenre(G::TD) || ExisteInvisibleDuGenre(G::Option);
    case ListeGroupes: return ExisteInvisibleDuGenre(G::Groupe);
    case ListeSalles: return ExisteInvisibleDuGenre(G::Salle);
    default: return false;
  }
}

}  // namespace vt
