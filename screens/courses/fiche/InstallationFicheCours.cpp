#include "screens/courses/fiche/InstallationFicheCours.h"

#include "data/ressources/AccesRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/planning/domaines/SaisieDomaines.h"

namespace vt {

void InstallerFicheCours() {
  InstallerAccordSelections();
  // The editing of the sheet's rows follows the main window's current list.
  PortAffichagesCours().GenreListeCourant = [] { return GenreListeCourante(); };
  PortSaisieDomaines().RessourceSelectionnee = [](TypeRessourceFicheSaisie& r) {
    const TFicheCours* fenetre = TFicheCours::Instance(false);
    const TRubrique* ligne = fenetre ? fenetre->RubriqueSelectionnee() : nullptr;
    if (!ligne) return false;
    const TypeFicheCours& fiche = FicheCours();
    TypeRessourceXi x;
    const std::string libelle = TRessource::Lire(ligne->Element, x) ? x.nom.Texte() : std::string();
    // Only a single course opens the period dialog, whose remove button this decides.
    const bool retirable = fiche.Cours.Nombre != 1 ||
                           RessourceRetirableDuCours(ligne->Element, IndiceA(fiche.Cours, 1),
                                                     fiche.SemainesTraitement.Semaines());
    r = RessourceDeLaLigne(*ligne, libelle, retirable);
    return true;
  };
}

}  // namespace vt
