/*
 * Stores one flag per subject Ident and answers from it whether a subject is shown. Callers pass a
 * record number of the subject table or rely on its cursor; both are turned into the Ident, which
 * is the key here and in the stream. First flags come from the owner's preference, so the
 * preferences must be ready before the entries are initialised. Bulk changes run a callback over
 * the existing entries, and ReporterVisibiliteMatiere finally copies the flag into the subject
 * record for the list.
 */
#include "data/visibilite/SupVisibiliteMatiere.h"

#include <cstring>

#include "base/users/Utilisateurs.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiVisibiliteMatiere = nullptr;

namespace {

// Only in this kind of list are the selected numbers taken as subject records; the selection
// functions do nothing, or answer false, in the others.
constexpr int32_t ListeDesMatieres = 1;

TypeVisibiliteMatiere& VisibiliteMatiereCourante() { return *static_cast<TypeVisibiliteMatiere*>(XiVisibiliteMatiere); }

bool LireMatiere(uint32_t matiere, TypeMatiereXi& m) {
  return XiMatiere && LireEnregistrement(XiMatiere, matiere, &m, sizeof m);
}

bool MatiereDIdent(uint32_t ident) { return ValeurNommee(XiMatiere, 1, &TypeMatiereXi::Ident, ident); }

// The entry of a subject IDENT; 0 when none.
uint32_t EntreeDIdent(uint32_t ident) {
  return ArticleDeValeur(XiVisibiliteMatiere, 1, &TypeVisibiliteMatiere::Ident, ident);
}

// A subject without an entry reads as hidden.
bool VisibleDIdent(uint32_t ident) {
  const uint32_t n = EntreeDIdent(ident);
  TypeVisibiliteMatiere e;
  return n != 0 && XiLireDans(XiVisibiliteMatiere, n, &e) && e.Visible != 0;
}

// Goes from each entry to its subject by Ident, then lets the condition judge a copy of the
// record. When the subject is gone or the condition fails, the callback returns false and leaves
// the entry's bytes untouched.
void DefinirSi(bool visible, const std::function<bool(TypeMatiereXi& m)>& condition) {
  ModifierEntreesVisibilite(XiVisibiliteMatiere, [&](void* p) {
    TypeVisibiliteMatiere e;
    std::memcpy(&e, p, sizeof e);
    TypeMatiereXi cle{}, m;
    cle.Ident = e.Ident;
    const uint32_t n = XiMatiere ? XiTrouverEgal(XiMatiere, 1, &cle) : 0;
    if (n == 0 || !LireMatiere(n, m) || !condition(m)) return false;
    static_cast<TypeVisibiliteMatiere*>(p)->Visible = visible ? 1 : 0;
    return true;
  });
}

// Whether a selected subject's flag is the one asked.
bool SelectionContient(bool visible) {
  // Since a missing entry reads as hidden, a selected subject without one matches when visible is
  // false.
  if (GenreListeCourante() != ListeDesMatieres) return false;
  TypeMatiereXi m;
  for (uint32_t n : SelectionListeCourante())
    if (LireMatiere(n, m) && VisibleDIdent(m.Ident) == visible) return true;
  return false;
}

}  // namespace

// Raw bytes: the order in which the block is written.
VT_DEFINIR_STOCK_VISIBILITE(XiVisibiliteMatiere, TypeVisibiliteMatiere, CreerVisibilitesMatieres,
                            DetruireVisibilitesMatieres, VisibiliteMatiere, EcrireVisibilitesMatieres,
                            {&VisibiliteMatiereCourante().Ident, 4, ComparerOctets})

bool LireVisibilitesMatieres(TStream& flux) {
  if (!XiVisibiliteMatiere) CreerVisibilitesMatieres();
  return LireBlocVisibilite(flux, sizeof(TypeVisibiliteMatiere), [](void* p) {
    TypeVisibiliteMatiere e{};
    // Five bytes are the Ident (4) and the flag (1). The three filler bytes stay at zero whatever
    // the stream holds.
    std::memcpy(&e, p, 5);
    if (MatiereDIdent(e.Ident)) XiAjouterDepuis(XiVisibiliteMatiere, &e);
  });
}

bool AjouterVisibiliteMatiere(uint32_t matiere, bool visible) {
  if (!XiVisibiliteMatiere) CreerVisibilitesMatieres();
  TypeMatiereXi m;
  // Ident 0 is refused, as it could not identify a subject.
  if (!LireMatiere(matiere, m) || m.Ident == 0) return false;
  TypeVisibiliteMatiere e{};
  e.Ident = m.Ident;
  e.Visible = visible ? 1 : 0;
  return XiAjouterDepuis(XiVisibiliteMatiere, &e) != 0;
}

bool InitialiserVisibiliteMatiere(uint32_t matiere) {
  if (BaseEnLecture()) return true;
  TypeMatiereXi m;
  if (!LireMatiere(matiere, m)) return false;
  // An existing entry is left alone, so the user's own choice is not replaced by the owner's
  // default.
  if (EntreeDIdent(m.Ident) != 0) return false;
  TPositionXi position(XiVisibiliteMatiere);
  return AjouterVisibiliteMatiere(matiere, VisibiliteInitialeDuProprietaire(m.Proprietaire));
}

void InitialiserVisibilitesMatieres() {
  if (!XiMatiere) return;
  TPositionXi position(XiMatiere);
  // The record numbers are collected first and the entries made afterwards, so the walk by rank is
  // over before any owner lookup or addition takes place. Ranks start at 1 and the walk ends at
  // the first one without a record.
  TCardinalDynArray matieres;
  TypeMatiereXi m;
  for (uint32_t rang = 1; XiLireRang(XiMatiere, 1, rang, &m) != 0; ++rang)
    matieres.push_back(XiArticleDeRang(XiMatiere, rang, 1));
  for (uint32_t n : matieres) InitialiserVisibiliteMatiere(n);
}

// The Ident is read from the subject's record, so this must run while that record can still be
// read.
bool SupprimerVisibiliteMatiere(uint32_t matiere) {
  TypeMatiereXi m;
  if (!LireMatiere(matiere, m)) return false;
  const uint32_t n = EntreeDIdent(m.Ident);
  return n != 0 && XiSupprimerArticle(XiVisibiliteMatiere, n);
}

bool ChercherVisibiliteMatiereCourante() {
  if (!XiVisibiliteMatiere || !XiMatiere || XiArticleCourant(XiMatiere) == 0) return false;
  // The key goes into the store's own buffer, over the Ident held there. After a successful search
  // the entry is current, ready for ModifierVisibiliteMatiereCourante.
  VisibiliteMatiereCourante().Ident = MatiereCourante().Ident;
  return ChercherExact(XiVisibiliteMatiere, 1);
}

bool ExisteVisibiliteMatiere(uint32_t matiere) {
  TypeMatiereXi m;
  return LireMatiere(matiere, m) && EntreeDIdent(m.Ident) != 0;
}

bool MatiereCouranteVisible() {
  return XiMatiere && XiArticleCourant(XiMatiere) != 0 && VisibleDIdent(MatiereCourante().Ident);
}

bool MatiereVisible(uint32_t matiere) {
  TypeMatiereXi m;
  return LireMatiere(matiere, m) && VisibleDIdent(m.Ident);
}

// While visibility is not applied the entry is not even looked up, so a subject without one is
// still displayed.
bool MatiereCouranteAffichee() { return !GestionVisibiliteActive() || MatiereCouranteVisible(); }

bool ModifierVisibiliteMatiereCourante(bool visible) {
  if (!XiVisibiliteMatiere || XiArticleCourant(XiVisibiliteMatiere) == 0) return false;
  VisibiliteMatiereCourante().Visible = visible ? 1 : 0;
  return XiModifier(XiVisibiliteMatiere);
}

void ModifierVisibiliteMatieresSelection(bool visible) {
  if (GenreListeCourante() != ListeDesMatieres) return;
  TypeMatiereXi m;
  for (uint32_t n : SelectionListeCourante()) {
    if (!LireMatiere(n, m)) continue;
    const uint32_t entree = EntreeDIdent(m.Ident);
    TypeVisibiliteMatiere e;
    // Only existing entries are changed: a selected subject without one is skipped and none is
    // created.
    if (entree == 0 || !XiLireDans(XiVisibiliteMatiere, entree, &e)) continue;
    e.Visible = visible ? 1 : 0;
    XiModifierArticle(XiVisibiliteMatiere, entree, &e);
  }
}

// Covers the entries, not the subjects: one without an entry stays hidden even after this is
// called with true.
void ModifierVisibiliteToutesMatieres(bool visible) {
  ModifierEntreesVisibilite(XiVisibiliteMatiere, [&](void* p) {
    static_cast<TypeVisibiliteMatiere*>(p)->Visible = visible ? 1 : 0;
    return true;
  });
}

// The name asked is converted once, before the walk, and compared in the form TypeChaineCourte32
// gives back.
void ModifierVisibiliteMatieresDuGroupe(bool visible, const std::string& groupe) {
  TypeChaineCourte32 nom;
  nom.Definir(groupe);
  const std::string cherche = nom.Texte();
  DefinirSi(visible, [&](TypeMatiereXi& m) {
    const std::string g = GroupeDuProprietaire(m.Proprietaire);
    // An owner without a group gives an empty name, which must not match even when the name asked
    // is empty.
    return !g.empty() && g == cherche;
  });
}

// The login is put in its protected form once and compared in that form. The owner must also be a
// known user, so subjects of a user who is gone keep their flag; numero and superviseur are only
// there to receive results.
void ModifierVisibiliteMatieresDuProprietaire(bool visible, const std::string& login) {
  const TypeLoginCrypte cherche = LoginCrypteDeChaine(login);
  DefinirSi(visible, [&](TypeMatiereXi& m) {
    uint32_t numero = 0;
    bool superviseur = false;
    return UtilisateurProprietaire(m.Proprietaire, numero, superviseur) &&
           LoginCrypteEgal(m.Proprietaire.NomProtege(), cherche);
  });
}

bool ReporterVisibiliteMatiere(void* appliquer) {
  if (!XiMatiere || XiArticleCourant(XiMatiere) == 0) return false;
  // A null pointer counts as a byte of 0, which means that visibility is not applied.
  const bool applique = appliquer && *static_cast<const uint8_t*>(appliquer) != 0;
  // The conditional takes the whole || test: not applied gives 1, applied gives 1 or 0 from the
  // entry, and 0 without an entry.
  MatiereCourante().Visible = !applique || MatiereCouranteVisible() ? 1 : 0;
  XiModifier(XiMatiere);
  return false;
}

bool SelectionContientMatiereVisible() { return SelectionContient(true); }
bool SelectionContientMatiereMasquee() { return SelectionContient(false); }

// The first subject in display order is left out: with three records, ranks 2 and 3 are tested,
// and a single record answers false at once.
bool ExisteMatiereMasquee() {
  if (GenreListeCourante() != ListeDesMatieres || !XiMatiere || XiNombre(XiMatiere) <= 1) return false;
  TypeMatiereXi m;
  for (uint32_t rang = 2; XiLireRang(XiMatiere, IndexMatiereAffichage, rang, &m) != 0; ++rang)
    if (!VisibleDIdent(m.Ident)) return true;
  return false;
}

}  // namespace vt
