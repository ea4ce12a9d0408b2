#include "screens/courses/fiche/InstallationFicheCours.h"

#include <QTimer>
#include <memory>
#include <vector>

#include "data/ressources/AccesRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/BarreSemainesFiche.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "screens/planning/domaines/SaisieDomaines.h"

namespace vt {

namespace {

// A change of weeks given up leaves the editors showing weeks the courses do
// not have. The sheet is computed again once the editor's own handling is
// over (it may still be inside the editor's signal), however many times it
// was marked meanwhile.
void MarquerFicheARecalculer() {
  static QTimer* minuterie = nullptr;
  if (!minuterie) {
    minuterie = new QTimer();
    minuterie->setSingleShot(true);
    minuterie->setInterval(0);
    QObject::connect(minuterie, &QTimer::timeout, [] {
      if (FicheCours().Cours.Nombre == 0) return;
      FicheCours().CalculerDomaines();
      ActualiserFicheCours();
    });
  }
  if (!minuterie->isActive()) minuterie->start();
}

}  // namespace

void InstallerFicheCours() {
  InstallerAccordSelections();
  // The editing of the sheet's rows follows the main window's current list.
  PortAffichagesCours().GenreListeCourant = [] { return GenreListeCourante(); };
  PortSaisieDomaines().RessourceSelectionnee = [](TypeRessourceFicheSaisie& r) {
    const TFicheCours* fenetre = TFicheCours::Instance(false);
    const std::vector<const TRubrique*> lignes =
        fenetre ? fenetre->RubriquesSelectionnees() : std::vector<const TRubrique*>();
    if (lignes.empty()) return false;
    const TypeFicheCours& fiche = FicheCours();
    const auto nom = [](const TRubrique& ligne) {
      TypeRessourceXi x;
      return TRessource::Lire(ligne.Element, x) ? x.nom.Texte() : std::string();
    };
    if (lignes.size() > 1) {
      const auto barre = std::make_shared<TypeBarreSemainesFiche>(BarreSemainesSelection(
          fiche, lignes, nom, [](uint8_t categorie) { return LibelleGenreOrdreAffichage(uint8_t(CategorieVersGenre(categorie))); }));
      r = {};
      r.lignes = uint32_t(lignes.size());
      r.libelle = barre->libelle;
      r.unionSemaines = barre->semaines;
      r.differencesSemaines = barre->secondaires;
      if (barre->avecValeurs) r.valeurCellule = [barre](int32_t semaine) { return barre->Valeur(semaine); };
      return true;
    }
    const TRubrique* ligne = lignes.front();
    const std::string libelle = nom(*ligne);
    // Only a single course opens the period dialog, whose remove button this decides.
    const bool retirable = fiche.Cours.Nombre != 1 ||
                           RessourceRetirableDuCours(ligne->Element, IndiceA(fiche.Cours, 1),
                                                     fiche.SemainesTraitement.Semaines());
    r = RessourceDeLaLigne(*ligne, libelle, retirable);
    return true;
  };
  PortSaisieDomaines().RessourceLibre = [](uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& s) {
    return RessourceLibrePourCours(ressource, cours, s.Semaines());
  };
  PortSaisieDomaines().ExtraireCours = [](const std::vector<uint32_t>& cours) {
    ActualiserCoursAffiches(TCardinalDynArray(cours.begin(), cours.end()));
  };
  PortSaisieDomaines().MarquerFicheARecalculer = MarquerFicheARecalculer;
}

}  // namespace vt
