/*
 * Answers, for one candidate resource, how many of the card's courses could take it, and whether
 * the row being edited refuses it. Both routines read the replaced resource from
 * RessourceRemplacee(), so the editing must set it before the dialog asks.
 * InstallerLiberteSelection hands them to the dialog's ports together with a translation of the
 * sheet mode.
 */
#include "screens/courses/creation/LiberteSelection.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/values/Indices.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "screens/courses/creation/EvaluationAjout.h"

namespace vt {

TLiberteSurFiche LiberteRessourceSurFiche(TypeGenreRessource, uint32_t ressource) {
  TypeDemandeAjoutRessource d;
  IndicesVersTableau(FicheCours().Cours, d.Cours);
  d.Ressource = ressource;
  d.Remplacee = RessourceRemplacee();
  d.Semaines = ParametresTraitement().DomaineTraitement(true).Semaines();
  const TypeEvaluationAjout e = EvaluerAjoutRessourceCours(d);
  return {uint32_t(e.Restants.size()), uint32_t(e.EnTotalite.size()), uint32_t(e.EnPartie.size())};
}

bool RubriqueCouranteRefuse(TypeGenreRessource genre, uint32_t ressource) {
  TypeFicheCours& fiche = FicheDuMode();
  const uint8_t categorie = GenreVersCategorie(uint8_t(genre));
  TRubrique* remplacee = nullptr;
  // The row is looked up again by its resource, since only the number is shared; with 0, or when
  // no row matches, remplacee stays null and the question becomes that of a plain addition.
  if (const uint32_t r = RessourceRemplacee())
    for (TRubrique* x : fiche.ListeRubriquesDeCategorie(categorie))
      if (x->Element == r) {
        remplacee = x;
        break;
      }
  TEditeurRubriques edition(fiche, categorie, ModeFiche() == TypeModeFiche::Extraction);
  return !edition.RessourceAjoutable(remplacee, ressource);
}

void InstallerLiberteSelection() {
  TPortsFicheSelection& p = PortsFicheSelection();
  p.Liberte = LiberteRessourceSurFiche;
  p.RubriqueRefuse = RubriqueCouranteRefuse;
  // The editing context knows the extraction apart from the creation.
  p.Contexte = [] {
    switch (ModeFiche()) {
      case TypeModeFiche::Creation: return TypeContexteFiche::Creation;
      case TypeModeFiche::Extraction: return TypeContexteFiche::Extraction;
      default: return TypeContexteFiche::Carte;
    }
  };
}

}  // namespace vt
