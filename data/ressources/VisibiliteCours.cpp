/*
 * Works through the installed port on the current record of the course table, and answers two
 * questions about it. TPrecisionsDuCours collects the display positions of the course's teachers,
 * rooms or public, or its site numbers, into its own index set, which outlives the moves of the
 * current records. The visible mark is worked out from the subject first, then the resources, and
 * written to the course or to its whole family. A refresh asked for while a TVisibiliteDifferee
 * lives is only noted in a program-wide set, which the last of these objects empties as it ends.
 * Port functions are tested before use, so a port that is partly installed gives empty lists,
 * false answers or untouched marks.
 */
#include "data/ressources/VisibiliteCours.h"

#include <set>

#include "data/commun/CorpsTable.h"
#include "data/ressources/Curseurs.h"

namespace vt {

VT_PORT_INSTALLE(TypePortCoursVisibilite, PortInstalleCoursVisibilite, InstallerPortCoursVisibilite)

namespace {

using G = TypeGenreRessource;

// The position of the current resource in the display order.
uint32_t RangCourant() { return XiRangArticle(XiRessource, XiArticleCourant(XiRessource), IR_GenrePartitionNomPrenomCode); }

// Adds the positions of the course's resources of that kind; `filtre`
// keeps some of them only.
void AjouterGenre(TypeIndices& indices, G genre, const TypeDomaineHebdomadaire& domaine,
                  const std::function<bool()>& filtre = nullptr) {
  if (!PortInstalleCoursVisibilite().ParcourirRessourcesDuGenreDuCours) return;
  // The walk makes each resource current in turn, which is why neither the filter nor RangCourant
  // takes a resource number. Returning false keeps the walk going to the last one.
  PortInstalleCoursVisibilite().ParcourirRessourcesDuGenreDuCours(genre, domaine, [&] {
    if (!filtre || filtre()) AjouterIndice(indices, RangCourant());
    return false;
  });
}

}  // namespace

const TypePortCoursVisibilite& PortCoursVisibilite() { return PortInstalleCoursVisibilite(); }

// Fills the set for the course that is current, as seen from `ressource`. Its kind decides what is
// listed; resource 0, or one that cannot be read, counts as a class. A teacher asking for
// teachers, or a room asking for rooms, gets an empty set.
void TPrecisionsDuCours::Calculer(int32_t genreDetail, uint32_t ressource, const TypeDomaineHebdomadaire& domaine,
                                  bool toutPublic) {
  Vider();
  if (!XiRessource) return;
  // Taken before XiLire and the walks below, which all move the resource table's current record.
  TPositionXi position(XiRessource);
  G g = G::Classe;
  if (ressource != 0 && XiLire(XiRessource, ressource)) g = XiRessource->genre;
  switch (genreDetail) {
    case DC_Professeurs:
      if (g != G::Professeur) AjouterGenre(indices_, G::Professeur, domaine);
      break;
    case DC_Salles:
      if (g != G::Salle) AjouterGenre(indices_, G::Salle, domaine);
      break;
    case DC_Sites:
      if (PortInstalleCoursVisibilite().AjouterSitesDuCours)
        PortInstalleCoursVisibilite().AjouterSitesDuCours(g == G::Salle, domaine, indices_);
      break;
    case DC_Public:
      switch (g) {
        case G::Professeur:
        case G::Salle:
          AjouterGenre(indices_, G::Groupe, domaine);
          // This test relies on Vider having emptied the set first. A course with one group and
          // two classes lists just the group here; without the group it lists the two classes, and
          // its TD and options with them.
          if (indices_.Nombre == 0)
            for (G autre : {G::Classe, G::TD, G::Option}) AjouterGenre(indices_, autre, domaine);
          break;
        case G::Groupe: {
          // The course's groups are never listed: they only tell whether
          // its classes and parts are.
          TypeIndices groupes;
          AjouterGenre(groupes, G::Groupe, domaine);
          if (groupes.Nombre == 0)
            for (G autre : {G::Classe, G::TD, G::Option}) AjouterGenre(indices_, autre, domaine);
          break;
        }
        case G::Classe:
          if (toutPublic) {
            for (G autre : {G::Classe, G::TD, G::Option}) AjouterGenre(indices_, autre, domaine);
          } else {
            // The candidate is read at each call, so it is the resource the walk has just reached,
            // not the displayed one. Without toutPublic the classes are not listed at all, only
            // the parts of the course tied to this class.
            auto dansLaClasse = [ressource] {
              TPositionXi liens(XiRelationRessources);
              return ExisteRelationEntreRessources(ressource, XiArticleCourant(XiRessource));
            };
            AjouterGenre(indices_, G::TD, domaine, dansLaClasse);
            AjouterGenre(indices_, G::Option, domaine, dansLaClasse);
          }
          break;
        case G::TD:
        case G::Option: {
          // Looked up once, before the walk moves the current resource. A part without a class
          // gives 0, and the filter then refuses every candidate.
          const uint32_t classe = ClasseDeLaRessource(ressource);
          auto dansLaClasse = [classe] {
            TPositionXi liens(XiRelationRessources);
            return classe != 0 && ExisteRelationEntreRessources(classe, XiArticleCourant(XiRessource));
          };
          AjouterGenre(indices_, G::TD, domaine, dansLaClasse);
          AjouterGenre(indices_, G::Option, domaine, dansLaClasse);
          break;
        }
      }
      break;
    default:
      break;
  }
}

// Computes the details for a course other than the current one. The push must come before
// LireCours, which replaces the current course, and the pop after the computation, which reads it.
// A course that cannot be loaded leaves an empty set, not the previous result.
void TPrecisionsDuCours::CalculerPourCours(int32_t genre, uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                           uint32_t ressource) {
  if (PortInstalleCoursVisibilite().EmpilerCours) PortInstalleCoursVisibilite().EmpilerCours();
  if (PortInstalleCoursVisibilite().LireCours && PortInstalleCoursVisibilite().LireCours(cours))
    Calculer(genre, ressource, domaine, false);
  else Vider();
  if (PortInstalleCoursVisibilite().DepilerCours) PortInstalleCoursVisibilite().DepilerCours();
}

// Same push, load and pop, but with no displayed resource: 0 makes Calculer reason as for a class.
// With DC_Public and toutPublic true, the result is the course's classes, TD and options together.
void TPrecisionsDuCours::CalculerPourCoursToutPublic(int32_t genre, bool toutPublic,
                                                     const TypeDomaineHebdomadaire& domaine, uint32_t cours) {
  if (PortInstalleCoursVisibilite().EmpilerCours) PortInstalleCoursVisibilite().EmpilerCours();
  if (PortInstalleCoursVisibilite().LireCours && PortInstalleCoursVisibilite().LireCours(cours))
    Calculer(genre, 0, domaine, toutPublic);
  else Vider();
  if (PortInstalleCoursVisibilite().DepilerCours) PortInstalleCoursVisibilite().DepilerCours();
}

// These column numbers are not those of TypeDetailCours: rooms are 3 here and 2 there. Column 2
// changes with the kind displayed, and for a TD or an option the text is left as it was.
void LibelleDetailCours(G genre, int32_t colonne, std::string& texte) {
  switch (colonne) {
    case 0: texte = SupConstMatière2.Texte(); break;
    case 1: texte = SupConstProfesseur1.Texte(); break;
    case 2:
      if (genre == G::Professeur || genre == G::Groupe || genre == G::Salle) texte = SupConstDiplomeTDOption.Texte();
      else if (genre == G::Classe) texte = SupConstTd_option4.Texte();
      break;
    case 3: texte = SupConstSalle1.Texte(); break;
    case 4: texte = SupConstPondération2.Texte(); break;
    case 5: texte = SupConstMémo2.Texte(); break;
    case 6: texte = SupConstTypologie1.Texte(); break;
    case 7: texte = SupConstSite1.Texte(); break;
    default: break;
  }
}

// A visible subject is enough; otherwise one visible resource of any kind walked decides, and the
// search stops at it.
bool CoursCourantVisible() {
  if (PortInstalleCoursVisibilite().MatiereCouranteVisible && PortInstalleCoursVisibilite().MatiereCouranteVisible())
    return true;
  if (!PortInstalleCoursVisibilite().ParcourirRessourcesDuGenreDuCours ||
      !PortInstalleCoursVisibilite().RessourceCouranteVisible)
    return false;
  const TypeDomaineHebdomadaire semaines = PortInstalleCoursVisibilite().DomaineTraitement
                                               ? PortInstalleCoursVisibilite().DomaineTraitement()
                                               : TypeDomaineHebdomadaire::Plage(1, 52);
  // Goes through the kinds by number, from 0 to Salle included, so a kind numbered after Salle
  // would not be looked at.
  for (uint8_t g = 0; g <= uint8_t(G::Salle); ++g)
    if (PortInstalleCoursVisibilite().ParcourirRessourcesDuGenreDuCours(
            G(g), semaines, [] { return PortCoursVisibilite().RessourceCouranteVisible(); }))
      return true;
  return false;
}

namespace {
void DefinirMarque(uint8_t marque) {
  // Written only when it changes: the store is not touched for nothing.
  if (PortInstalleCoursVisibilite().MarqueVisibleCourante && PortInstalleCoursVisibilite().EcrireMarqueVisible &&
      PortInstalleCoursVisibilite().MarqueVisibleCourante() != marque)
    PortInstalleCoursVisibilite().EcrireMarqueVisible(marque);
}
}  // namespace

TypeActualisationsVisibilite& ActualisationsVisibilite() {
  static TypeActualisationsVisibilite actualisations;
  return actualisations;
}

namespace {
// Shared by the whole program: the number of TVisibiliteDifferee alive, and the courses noted
// meanwhile. The set keeps a course once however often it is refreshed.
struct TypeDifferes {
  uint32_t profondeur = 0;
  std::set<uint32_t> cours;
};
TypeDifferes& Differes() {
  static TypeDifferes differes;
  return differes;
}
}  // namespace

TVisibiliteDifferee::TVisibiliteDifferee() { ++Differes().profondeur; }

TVisibiliteDifferee::~TVisibiliteDifferee() {
  TypeDifferes& d = Differes();
  // With two nested objects the inner end takes the depth from 2 to 1 and leaves; the outer one
  // takes it to 0 and does the work. The depth must be 0 by then, or the refreshes below would
  // only be noted again.
  if (--d.profondeur != 0) return;
  // Moved out and then cleared, as a moved-from set has no guaranteed content. The next deferral
  // thus starts empty, even when the port lacks what the work needs.
  const std::set<uint32_t> cours = std::move(d.cours);
  d.cours.clear();
  const auto& p = PortInstalleCoursVisibilite();
  if (cours.empty() || !p.LireCours || !p.ParenteCoursCourant || !p.NumeroCoursCourant) return;
  if (p.EmpilerCours) p.EmpilerCours();
  // Pops in its destructor, so the push just made is matched however the block below ends.
  struct Depiler {
    const TypePortCoursVisibilite& p;
    ~Depiler() {
      if (p.DepilerCours) p.DepilerCours();
    }
  } depiler{p};
  try {
    // Each family once, from its father: the walk from any of its courses
    // gives the whole family the same mark.
    std::set<uint32_t> faites;
    for (uint32_t n : cours) {
      if (!p.LireCours(n)) continue;
      uint32_t tete = n;
      // A child is replaced by its father. For children 12 and 15 of father 10, course 12 leads to
      // 10 and refreshes the family; 15 leads to 10 again, already in `faites`, and is passed
      // over. If the father cannot be reached, the course is loaded again, since the attempt may
      // have moved the current record.
      if (p.ParenteCoursCourant() == TypeParenteCours::CoursFils && p.AllerAuCoursPere) {
        if (p.AllerAuCoursPere()) tete = p.NumeroCoursCourant();
        else if (!p.LireCours(n)) continue;
      }
      if (faites.insert(tete).second) ActualiserVisibiliteCoursCourant();
    }
  } catch (...) {
    // Left from a destructor: a mark not worked out again stays as it was,
    // as when the change that asked for it failed.
  }
}

// Refreshes the mark of the current course and of its family. Every call is counted, including one
// that is only noted, so a deferred refresh counts when asked for and its family once more when
// worked out.
void ActualiserVisibiliteCoursCourant() {
  ++ActualisationsVisibilite().Nombre;
  ActualisationsVisibilite().Cours = 0;
  const auto& p = PortInstalleCoursVisibilite();
  if (!p.ParenteCoursCourant) return;
  // A course without a number cannot be found again later, so it is worked out at once even during
  // a deferral.
  if (Differes().profondeur && p.NumeroCoursCourant) {
    if (const uint32_t n = p.NumeroCoursCourant()) {
      Differes().cours.insert(n);
      return;
    }
  }
  const TypeParenteCours parente = p.ParenteCoursCourant();
  if (parente == TypeParenteCours::CoursSimple) {
    DefinirMarque(CoursCourantVisible() ? 1 : 0);
    return;
  }
  if (p.EmpilerCours) p.EmpilerCours();
  bool surPere = parente == TypeParenteCours::CoursPere;
  // The kind is read again after the move, because the walk over the children must start from a
  // father. When none is reached, no mark is changed.
  if (!surPere && p.AllerAuCoursPere) surPere = p.AllerAuCoursPere() && p.ParenteCoursCourant() == TypeParenteCours::CoursPere;
  if (surPere && p.ParcourirCoursFils) {
    // The whole family shares one mark: whether some child is visible.
    const bool visible = p.ParcourirCoursFils(false, [] { return CoursCourantVisible(); });
    // A second walk is needed because the mark is known only once the first has ended. The father
    // is left out of the first and included in this one: with one child hidden and one visible,
    // all three records get 1.
    p.ParcourirCoursFils(true, [visible] {
      DefinirMarque(visible ? 1 : 0);
      return false;
    });
  }
  if (p.DepilerCours) p.DepilerCours();
}

// Like the two functions below, answers false when the port has no such function, just as when the
// port itself answers false.
bool LireMatiereDuCoursCourant() {
  return PortInstalleCoursVisibilite().LireMatiereDuCoursCourant &&
         PortInstalleCoursVisibilite().LireMatiereDuCoursCourant();
}
bool LirePonderationDuCoursCourant() {
  return PortInstalleCoursVisibilite().LirePonderationDuCoursCourant &&
         PortInstalleCoursVisibilite().LirePonderationDuCoursCourant();
}
bool RessourceDansCours(uint32_t ressource, uint32_t cours) {
  return PortInstalleCoursVisibilite().RessourceDansCours &&
         PortInstalleCoursVisibilite().RessourceDansCours(ressource, cours);
}

}  // namespace vt
