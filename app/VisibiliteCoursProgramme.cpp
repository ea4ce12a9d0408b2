#include "app/VisibiliteCoursProgramme.h"

#include <functional>
#include <vector>

#include "app/SiVide.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "data/civilites/SupPonderation.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/sites/SingletonSites.h"

namespace vt {
namespace {

using installation::SiVide;

bool CoursCourantLu() { return XiCours && XiArticleCourant(XiCours) != 0; }

}  // namespace

void RecalculerVisibiliteTousCours() {
  if (!XiCours) return;
  std::vector<uint32_t> cours;
  {
    TPositionXi position(XiCours);
    for (bool trouve = XiPremier(XiCours, 1); trouve; trouve = XiSuivant(XiCours, 1))
      cours.push_back(XiArticleCourant(XiCours));
  }
  // The marks are keys of the view indexes: the courses are taken from a
  // list, not from a walk those writes would move.
  TPositionXi position(XiCours);
  // The period marks first: a son's follows its father's, which a son read
  // before its father and its link could not know.
  const auto& periode = CrochetsCours().CoursVisibleSurDomaine;
  for (uint32_t n : cours) {
    if (!periode || !XiLire(XiCours, n)) continue;
    const uint8_t marque = periode(CoursCourant()) ? 1 : 0;
    if (marque == CoursCourant().periode) continue;
    CoursCourant().periode = marque;
    XiModifierArticle(XiCours, n, &CoursCourant());
  }
  for (uint32_t n : cours)
    if (XiLire(XiCours, n)) ActualiserVisibiliteCoursCourant();
}

void InstallerVisibiliteCoursProgramme() {
  TypePortCoursVisibilite p = PortCoursVisibilite();
  SiVide(p.EmpilerCours, EmpilerPositionCours);
  SiVide(p.DepilerCours, DepilerPositionCours);
  SiVide(p.LireCours, [](uint32_t cours) { return XiCours && cours != 0 && XiLire(XiCours, cours); });
  SiVide(p.ParenteCoursCourant, [] { return TypeParenteCours(CoursCourant().parente); });
  SiVide(p.NumeroCoursCourant, []() -> uint32_t { return XiCours ? XiArticleCourant(XiCours) : 0; });
  SiVide(p.MarqueVisibleCourante, []() -> uint8_t { return CoursCourantLu() ? CoursCourant().filtre : 0; });
  // Working data of the user, written in the store without a journalled change.
  SiVide(p.EcrireMarqueVisible, [](uint8_t marque) {
    if (!CoursCourantLu()) return;
    CoursCourant().filtre = marque;
    XiModifierArticle(XiCours, XiArticleCourant(XiCours), &CoursCourant());
  });
  SiVide(p.AllerAuCoursPere, [] { return AllerAuCoursPere(); });
  SiVide(p.ParcourirCoursFils, [](bool avecPere, const std::function<bool()>& appel) {
    return ParcourirCoursFils([&appel](void*) { return appel(); }, nullptr, avecPere);
  });
  SiVide(p.ParcourirRessourcesDuGenreDuCours,
         [](TypeGenreRessource genre, const TypeDomaineHebdomadaire& domaine, const std::function<bool()>& appel) {
           return ParcourirRessourcesDuGenreDuCours(genre, appel, domaine.Semaines(), false);
         });
  SiVide(p.MatiereCouranteVisible, [] { return LireMatiereDuCoursCourant() && MatiereCouranteVisible(); });
  SiVide(p.DomaineTraitement, [] { return ParametresTraitement().DomaineTraitement(true); });
  SiVide(p.RessourceCouranteVisible, [] { return RessourceCouranteVisibleSelonParametres(); });
  SiVide(p.LireMatiereDuCoursCourant,
         [] { return CoursCourantLu() && XiMatiere && XiLire(XiMatiere, CoursCourant().matiere); });
  SiVide(p.LirePonderationDuCoursCourant,
         [] { return CoursCourantLu() && XiPonderation && XiLire(XiPonderation, CoursCourant().ponderation); });
  SiVide(p.RessourceDansCours,
         [](uint32_t ressource, uint32_t cours) { return PremiereRelationRessourceCours(ressource, cours) != 0; });
  // Seen from a room, only the course's own site when it is not the room's;
  // otherwise its own site, or the sites of its rooms over the domain.
  SiVide(p.AjouterSitesDuCours, [](bool estSalle, const TypeDomaineHebdomadaire& domaine, TypeIndices& sites) {
    if (CoursCourantLu()) Sites().AjouterSitesDuCours(sites, domaine, estSalle);
  });
  InstallerPortCoursVisibilite(std::move(p));
  // A change of a father-son link: the family shares one mark again.
  SiVide(CrochetVisibiliteFamilleCours, [] { ActualiserVisibiliteCoursCourant(); });
  // A course created or changed: its family's mark worked out again.
  SiVide(CrochetsCours().ActualiserFiltre, [](TNetCours&, uint32_t cours) {
    if (!XiCours) return;
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return;
    ActualiserVisibiliteCoursCourant();
    ActualisationsVisibilite().Cours = cours;
  });

  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    // After the user's parameters, whose visibility settings the marks read.
    AbonnerEtapeBase(TypeEtapeBase::ApresOuvertureMonoposte, [](TSupNetBase&) { RecalculerVisibiliteTousCours(); });
  }
}

}  // namespace vt
