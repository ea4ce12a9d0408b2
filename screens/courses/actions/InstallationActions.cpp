#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"

namespace vt {

void InstallerActionsCours() {
  // After an action that asked, the sheet comes back and the open course
  // displays show the courses as they now are.
  PortActionsCours().ApresAction = [] {
    AfficherFicheCours(true);
    if (TFicheListeCours2* l = TFicheListeCours2::Instance()) l->Actualiser(false);
    if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->Actualiser(0);
  };
}

}  // namespace vt
