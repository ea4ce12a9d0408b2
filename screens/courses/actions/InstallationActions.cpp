#include "data/cours/SupRegroupementCours.h"
#include "database/xi/Xi.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/FicheGroupementCours.h"
#include "screens/courses/actions/NombreSemainesEditeur.h"
#include "screens/courses/actions/PlacementCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/Selecteurs.h"

namespace vt {

void InstallerActionsCours() {
  // After an action that asked, the sheet comes back and the open course
  // displays show the courses as they now are.
  PortActionsCours().ApresAction = [] {
    AfficherFicheCours(true);
    if (TFicheListeCours2* l = TFicheListeCours2::Instance()) l->Actualiser(false);
    if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->Actualiser(0);
  };
  PortActionsCours().ChoisirDuree = [](const QWidget* ancre, int32_t& ligne) {
    return SelectionnerDuree(ancre, ligne);
  };
  // The number of weeks of mobile courses through the main window's editor.
  InstallerNombreSemainesEditeur();
  PortActionsCours().SaisirGroupement = [](std::string& nom) { return SaisirNomGroupementDialogue(nom); };
  PortActionsCours().ChoisirProprietesPlacement = [](bool modifiable, uint8_t offertes, bool& fractionnable,
                                                     TypeMobiliteCours& mobilite) {
    return ChoisirProprietesPlacementDialogue(modifiable, offertes, fractionnable, mobilite);
  };
  // The grouping chooser lists the groupings in their name order.
  TPortsSelecteurs& selecteurs = PortsSelecteurs();
  if (!selecteurs.NomsRegroupements)
    selecteurs.NomsRegroupements = [] {
      std::vector<QString> noms;
      if (!XiRegroupementCours) return noms;
      const uint32_t nombre = XiNombre(XiRegroupementCours);
      for (uint32_t rang = 1; rang <= nombre; ++rang) {
        TypeRegroupementCoursXi g{};
        if (XiLireRang(XiRegroupementCours, IndexRegroupementCoursNom, rang, &g))
          noms.push_back(QString::fromStdString(g.nom.Texte()));
      }
      return noms;
    };
}

}  // namespace vt
