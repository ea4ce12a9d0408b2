/*
 * Words the note added to a deletion question and turns the rows of a maximum-hours picker into
 * counts, labels and stored values. The row functions that take grid sizes are plain arithmetic,
 * and the others feed them the current grid. The label and the stored value go through the same
 * conversion, so a row stores the maximum it shows.
 */
#include "screens/resources/rules/OperationsMatieres.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "services/traitements/TraitementsVT_Curriculum.h"

namespace vt {

std::string NoteModulesCursus(size_t supprimables, size_t avecContributions) {
  if (avecContributions == 0) return {};
  // The counts tell "all" from "some": 3 of 3 gives the first text, 2 of 3 the second.
  return "\r\n" + (avecContributions == supprimables ? EcrAffMatiereConfirmationTousModuleCursus.Texte()
                                                     : EcrAffMatiereConfirmationModuleCursus.Texte());
}

std::string NoteModulesCursusDe(const TCardinalDynArray& supprimables) {
  if (supprimables.empty()) return {};
  return NoteModulesCursus(supprimables.size(), NombreMatieresAvecApports(supprimables));
}

uint32_t NombreLignesMaxHeures(bool journalier, uint32_t placesParJour, uint32_t placesParSemaine,
                               uint32_t placesParHeure) {
  // The added one is row 0.
  if (journalier) return placesParJour + 1;
  // A grid without places per hour offers the row of no maximum only.
  return (placesParHeure == 0 ? 0 : placesParSemaine / placesParHeure) + 1;
}

uint32_t PlacesDeLaLigneMaxHeures(bool journalier, uint32_t ligne, uint32_t placesParHeure) {
  // With 4 places per hour, weekly row 3 stores 12 places; daily row 3 stores 3, its rows being
  // places already.
  return journalier ? ligne : ligne * placesParHeure;
}

uint32_t NombreLignesMaxHeuresGrille(bool journalier) {
  return NombreLignesMaxHeures(journalier, PlacesParJour(), NombrePlaces(), PlacesParHeure());
}

std::string TexteLigneMaxHeures(bool journalier, uint32_t ligne) {
  // The hour label reads half places.
  return LibelleHeure(2 * PlacesDeLaLigneMaxHeures(journalier, ligne, PlacesParHeure()));
}

bool AffecterMaxHeuresAuxMatieres(const TCardinalDynArray& matieres, bool journalier, uint32_t ligne) {
  const uint32_t places = PlacesDeLaLigneMaxHeures(journalier, ligne, PlacesParHeure());
  return journalier ? ModifierMHJDuTableauMatieres(matieres, places) : ModifierMHHDuTableauMatieres(matieres, places);
}

std::string NomProfilProprietaireMatiere() {
  return NomGroupeUtilisateurDeLogin(MatiereCourante().Proprietaire.NomProtege(), NumeroProfilCourant());
}

}  // namespace vt
