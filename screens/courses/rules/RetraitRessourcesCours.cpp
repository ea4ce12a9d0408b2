#include "screens/courses/rules/RetraitRessourcesCours.h"

#include <set>

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "domain/services/TraitementsCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"

namespace vt {

TRetraitRessourceCours& RetraitRessourceCours() {
  static TRetraitRessourceCours retrait = [](uint32_t cours, uint32_t ressource) {
    return SupprimerRelationsCoursRessourceParService(cours, ressource);
  };
  return retrait;
}

uint32_t RetirerRessourcesCours(const std::vector<uint32_t>& ressources) {
  TCardinalDynArray cours;
  SelectionnerCoursFicheTableau(cours);
  uint32_t faits = 0, demandes = 0;
  std::set<uint32_t> refuses;
  for (uint32_t c : cours) {
    TCardinalDynArray siennes;
    RessourcesDuCours(c, true, 0, siennes);
    const std::set<uint32_t> du(siennes.begin(), siennes.end());
    for (uint32_t r : ressources) {
      if (!du.count(r)) continue;
      ++demandes;
      // The advice first, so that a protected course is named once; the
      // service checks the rights again.
      bool refuse = false;
      if (XiCours) {
        TPositionXi position(XiCours);
        refuse = XiLire(XiCours, c) && RetraitRessourceRefuse(r);
      }
      if (refuse) {
        refuses.insert(c);
        continue;
      }
      if (RetraitRessourceCours()(c, r)) ++faits;
    }
  }
  SignalerCoursProteges(uint32_t(refuses.size()), {});
  ConclureModificationCours(cours, faits, demandes, true, true, false);
  return faits;
}

uint32_t CouleurFantomeFiche(TZoneGlisserFiche zone, bool consultation, bool grillesAffichees) {
  constexpr uint32_t Marine = 0x800000, Vert = 0x008000, Rouge = 0x0000FF;
  switch (zone) {
    case TZoneGlisserFiche::Fiche: return Marine;
    case TZoneGlisserFiche::Grille: return Vert;
    default: return consultation && grillesAffichees ? Marine : Rouge;
  }
}

bool GlisserFicheSansAffichage(int32_t categorie, bool ressourceVisible) {
  return categorie == 0 || !ressourceVisible;
}

bool DepotFicheSurGrilles(int32_t genreListe, bool affichageServices) {
  switch (genreListe) {
    case 5: case 8: case 10: return true;
    case 3: case 4: case 6: case 7: return !affichageServices;
    default: return false;
  }
}

}  // namespace vt
