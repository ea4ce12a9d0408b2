/*
 * Fills the port of the visibility commands with callbacks on the data layer's subjects, resources
 * and students, and answers whether a group's or a user's items differ from a wanted flag. Much of
 * the work goes through table cursors shared by the whole program: a walk or a read makes a record
 * current, then a second call reads or recomputes the flag of that current record. The two
 * difference queries share one scan of the three tables and bring only their own owner test. The
 * selection callbacks rely on the data layer's current list, which InstallerListeCourante ties to
 * the composed display.
 */
#include "ui/lists/tabs/VisibiliteDonnees.h"

#include <functional>

#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "foundation/text/LoginCrypte.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

namespace {

// Only the protected name is set; the rest of the reference keeps its defaults. The resource and
// student calls by owner take such a reference, while the subjects' call takes the login text
// itself.
TypeReferenceUtilisateur ReferenceDeLogin(const std::string& login) {
  TypeReferenceUtilisateur r;
  r.AffecterNomProtege(LoginCrypteDeChaine(login));
  return r;
}

// Every record of the table made current in turn; the cursor is put back.
void PourChaque(void* xi, const std::function<void()>& action) {
  // Without a table there is nothing to walk, and the action is not run.
  if (!xi) return;
  ParcourirTable(
      xi, 0,
      [&](void*) {
        // The false returned after it lets the walk go on to the next record. The action has no
        // means to stop the walk, so a search must keep its own "already found" flag.
        action();
        return false;
      },
      nullptr);
}

// The first item of the three stores whose owner passes the test and whose
// flag differs from the mode.
bool ExisteEcart(const std::function<bool(const TypeReferenceUtilisateur&)>& retenu, bool mode) {
  // An owner that cannot be resolved to a user is skipped, and a supervisor is ruled out before
  // the caller's test runs.
  auto proprietaireRetenu = [&](const TypeReferenceUtilisateur& p) {
    uint32_t numero = 0;
    bool superviseur = false;
    return UtilisateurProprietaire(p, numero, superviseur) && !superviseur && retenu(p);
  };
  bool trouve = false;
  PourChaque(XiMatiere, [&] {
    const TypeMatiereXi& m = *static_cast<TypeMatiereXi*>(XiMatiere);
    // trouve is tested first, so once a difference is found the remaining records cost neither an
    // owner lookup nor a flag read. MatiereCouranteVisible takes no number: it answers for the
    // record the walk has just made current, so nothing in the owner test may leave this cursor
    // elsewhere.
    if (!trouve && proprietaireRetenu(m.Proprietaire) && MatiereCouranteVisible() != mode) trouve = true;
  });
  PourChaque(XiEleve, [&] {
    const TypeEleveXi& e = *static_cast<TypeEleveXi*>(XiEleve);
    if (!trouve && proprietaireRetenu(e.Proprietaire) && EleveCourantVisible() != mode) trouve = true;
  });
  PourChaque(XiRessource, [&] {
    if (!trouve && proprietaireRetenu(XiRessource->proprietaire) && RessourceCouranteVisible() != mode) trouve = true;
  });
  return trouve;
}

// A student's flag, read through the table's cursor, which is put back.
bool EleveVisible(uint32_t eleve) {
  // No table, number 0 and an absent record all answer false, the same as a hidden student.
  // Callers that must tell them apart test for existence first.
  if (!XiEleve || eleve == 0 || !XiExiste(XiEleve, eleve)) return false;
  // The cursor goes back when this object is destroyed, after the return value has been computed,
  // so the flag read is still that of the student asked for.
  TPositionXi position(XiEleve);
  XiLire(XiEleve, eleve);
  return EleveCourantVisible();
}

// Whether a student of the current list's selection has the flag asked.
bool SelectionContientEleve(bool visible) {
  // The existence test matters when hidden students are sought: EleveVisible is false for an
  // absent record, so a selected number no longer in the table would otherwise count as hidden.
  for (uint32_t n : SelectionListeCourante())
    if (XiEleve && XiExiste(XiEleve, n) && EleveVisible(n) == visible) return true;
  return false;
}

// Looks at the students ListeDesEleves gives, not at the selection, and stops at the first hidden
// one; an empty list gives false.
bool ExisteEleveMasque() {
  TCardinalDynArray eleves;
  ListeDesEleves(eleves);
  for (uint32_t n : eleves)
    if (!EleveVisible(n)) return true;
  return false;
}

// The students whose owner belongs to the user group of that name, matched
// as the subjects match it: on the group name as the users file keeps it.
void ModifierVisibiliteElevesDuGroupe(bool visible, const std::string& groupe) {
  TypeChaineCourte32 nom;
  nom.Definir(groupe);
  const std::string cherche = nom.Texte();
  TCardinalDynArray eleves;
  ListeDesEleves(eleves);
  TypeEleveXi e;
  for (uint32_t n : eleves) {
    // A failed read must skip the student: e is reused from one turn to the next and could still
    // hold the previous student, whose owner would then decide for this one.
    if (!LireEnregistrement(XiEleve, n, &e, sizeof e)) continue;
    const std::string g = GroupeDuProprietaire(e.Proprietaire);
    // An owner without a group gives an empty name and is left out, so asking for an empty group
    // name changes nothing.
    if (!g.empty() && g == cherche) ModifierVisibiliteEleve(n, visible);
  }
}

}  // namespace

bool ExisteEcartVisibiliteGroupe(uint32_t groupe, bool mode) {
  return ExisteEcart(
      [&](const TypeReferenceUtilisateur& p) {
        // The search moves the cursor of the user groups, which is put back after each owner. The
        // group's number is read only when the search succeeds, as the cursor otherwise does not
        // stand on the owner's group.
        TPositionXi position(XiGroupesUtilisateurs);
        return ChercherGroupeDeLogin(p.NomProtege(), NumeroProfilCourant()) &&
               XiGroupesUtilisateurs->Numero == groupe;
      },
      mode);
}

bool ExisteEcartVisibiliteUtilisateur(const std::string& login, bool mode) {
  // The login is converted once, before the scan, and owners are compared in the protected form
  // they are stored in.
  const TypeLoginCrypte cherche = LoginCrypteDeChaine(login);
  return ExisteEcart([&](const TypeReferenceUtilisateur& p) { return LoginCrypteEgal(p.NomProtege(), cherche); },
                     mode);
}

TPortVisibilite PortVisibiliteDonnees() {
  TPortVisibilite port;
  TUniteVisibilite& m = port.matieres;
  m.SelectionAUnVisible = [] { return SelectionContientMatiereVisible(); };
  m.SelectionAUnMasque = [] { return SelectionContientMatiereMasquee(); };
  m.ExisteMasque = [] { return ExisteMatiereMasquee(); };
  m.RendreSelectionVisible = [](bool v) { ModifierVisibiliteMatieresSelection(v); };
  m.RendreToutVisible = [](bool v) { ModifierVisibiliteToutesMatieres(v); };
  m.RendreVisibleParGroupe = [](bool v, const std::string& g) { ModifierVisibiliteMatieresDuGroupe(v, g); };
  m.RendreVisibleParUtilisateur = [](bool v, const std::string& u) { ModifierVisibiliteMatieresDuProprietaire(v, u); };
  m.Reappliquer = [](bool filtrage) {
    // The walk receives the address of this byte as the parameter for its callback; the local
    // variable is enough because the walk ends before the function returns.
    uint8_t applique = filtrage ? 1 : 0;
    if (XiMatiere) ParcourirTable(XiMatiere, 0, ReporterVisibiliteMatiere, &applique);
  };

  TUniteVisibilite& r = port.ressources;
  r.SelectionAUnVisible = [] { return SelectionContientRessourceVisible(); };
  r.SelectionAUnMasque = [] { return SelectionContientRessourceInvisible(); };
  r.ExisteMasque = [] { return ExisteRessourceInvisibleDansLaListe(); };
  r.RendreSelectionVisible = [](bool v) { ModifierVisibiliteSelection(v); };
  // Resources are switched one genre at a time, so this unit fills RendreGenreVisible where the
  // subjects and students fill RendreToutVisible.
  r.RendreGenreVisible = [](TypeGenreRessource g, bool v) { ModifierVisibiliteDuGenre(g, v); };
  r.RendreVisibleParGroupe = [](bool v, const std::string& g) { ModifierVisibiliteDuGroupeUtilisateur(v, g); };
  r.RendreVisibleParUtilisateur = [](bool v, const std::string& u) {
    ModifierVisibiliteDuProprietaire(v, ReferenceDeLogin(u));
  };
  // The composition links carry the flag the resource lists show.
  r.Reappliquer = [](bool filtrage) {
    PourChaque(XiRelationRessources, [&] { CalculerVisibiliteRelationCourante(filtrage); });
  };

  TUniteVisibilite& e = port.eleves;
  e.SelectionAUnVisible = [] { return SelectionContientEleve(true); };
  e.SelectionAUnMasque = [] { return SelectionContientEleve(false); };
  e.ExisteMasque = [] { return ExisteEleveMasque(); };
  e.RendreSelectionVisible = [](bool v) {
    // Selected numbers whose record is gone are passed over before any change is asked for.
    for (uint32_t n : SelectionListeCourante())
      if (XiEleve && XiExiste(XiEleve, n)) ModifierVisibiliteEleve(n, v);
  };
  e.RendreToutVisible = [](bool v) { ModifierVisibiliteTousEleves(v); };
  e.RendreVisibleParGroupe = [](bool v, const std::string& g) { ModifierVisibiliteElevesDuGroupe(v, g); };
  e.RendreVisibleParUtilisateur = [](bool v, const std::string& u) {
    ModifierVisibiliteElevesDuProprietaire(v, ReferenceDeLogin(u));
  };
  e.Reappliquer = [](bool filtrage) { PourChaque(XiEleve, [&] { CalculerVisibiliteEleveCourant(filtrage); }); };

  port.liste.Genre = [] { return GenreListeCourante(); };
  port.liste.LireSelection = [] {
    const TCardinalDynArray s = SelectionListeCourante();
    return std::vector<uint32_t>(s.begin(), s.end());
  };
  port.liste.SelectionnerElements = [](const std::vector<uint32_t>& elements) {
    // Without a current list the request is dropped; the same holds for Actualiser below.
    if (IAffichageListe* l = AffichageListeCourant()) l->SelectionnerElements(elements);
  };
  port.liste.Actualiser = [] {
    if (IAffichageListe* l = AffichageListeCourant()) l->Actualiser(true);
  };
  port.Filtrage = [] { return GestionVisibiliteActive(); };
  // A course's visible mark follows its subject and resources, which may
  // just have changed.
  port.RecalculerCours = [] { PourChaque(XiCours, [] { ActualiserVisibiliteCoursCourant(); }); };
  return port;
}

void InstallerListeCourante() {
  // Both callbacks look the list up at each call instead of keeping a pointer, so they follow the
  // display composed at that moment.
  InstallerPortListeCourante({[] {
                                IAffichageListe* l = AffichageListeCourant();
                                return l ? l->GenreListe() : 0;
                              },
                              [] {
                                IAffichageListe* l = AffichageListeCourant();
                                if (!l) return TCardinalDynArray{};
                                const std::vector<uint32_t> s = l->LireSelection();
                                return TCardinalDynArray(s.begin(), s.end());
                              }});
}

}  // namespace vt
