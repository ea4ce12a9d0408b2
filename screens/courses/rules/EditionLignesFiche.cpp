#include "screens/courses/rules/EditionLignesFiche.h"

#include "data/fiche/Rubriques.h"
#include "screens/courses/rules/ActualisationCours.h"

namespace vt {

RefusLigneFiche RefusModificationLigneFiche(int categorie, const TypeDroitsLigneFiche& d, bool affichage,
                                            bool semainesATraiter) {
  using R = RefusLigneFiche;
  if (categorie < CategorieMatiere || categorie > CategorieSalle) return R::HorsFiche;
  if (categorie == CategorieMatiere && d.consultation) return R::Droit;
  if (!affichage) return R::HorsFiche;
  // Without the right to modify courses the rooms alone stay open, and
  // those of a protected course only to who manages its rooms.
  if (!d.modifierCours && categorie != CategorieSalle) return R::Droit;
  if (!d.modifierCours && d.coursProtege && !d.sallesCoursProteges) return R::DroitSallesProtegees;
  return semainesATraiter ? R::Aucun : R::Semaines;
}

bool AffichageEditeAvecFicheCours() {
  const auto& port = PortAffichagesCours();
  if (port.GenreListeCourant && port.GenreListeCourant() == GenreListeDemandesReservation) return true;
  return AffichageAvecFicheCours();
}

}  // namespace vt
