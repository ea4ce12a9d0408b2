#include "screens/courses/rules/EditionLignesFiche.h"

#include "data/fiche/Rubriques.h"
#include "screens/courses/rules/ActualisationCours.h"

namespace vt {

bool LigneFicheModifiable(int categorie, const TypeDroitsLigneFiche& d, bool affichage, bool semainesATraiter) {
  if (categorie < CategorieMatiere || categorie > CategorieSalle) return false;
  if (categorie == CategorieMatiere && d.consultation) return false;
  if (!affichage) return false;
  // Without the right to modify courses the rooms alone stay open, and
  // those of a protected course only to who manages its rooms.
  if (!d.modifierCours && (categorie != CategorieSalle || (d.coursProtege && !d.sallesCoursProteges))) return false;
  return semainesATraiter;
}

bool AffichageEditeAvecFicheCours() {
  const auto& port = PortAffichagesCours();
  if (port.GenreListeCourant && port.GenreListeCourant() == GenreListeDemandesReservation) return true;
  return AffichageAvecFicheCours();
}

}  // namespace vt
