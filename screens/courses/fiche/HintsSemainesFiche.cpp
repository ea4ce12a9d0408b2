/*
 * Completes the text of a week cell with either the holiday word or the resource's volume, not
 * both. HintSemaineFiche gets both facts through the functions held in SourcesHintSemaine, so it
 * does no reading of its own.
 */
#include "screens/courses/fiche/HintsSemainesFiche.h"

#include "data/fiche/Rubriques.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/rules/JoursFeriesCours.h"

namespace vt {

namespace {

// Zero marks a category without volume text, which TexteVolumeRessourceSemaine turns into an empty
// string.
uint8_t GenreListeDeCategorie(int categorie) {
  switch (categorie) {
    case 1: return GenreListeProfesseurs;
    case 3:
    case 4:
    case 5: return GenreListeDiplomes;
    case CategorieSalle: return GenreListeSalles;
    default: return 0;
  }
}

}  // namespace

VT_INSTANCE_STATIQUE_VALEUR(SourcesHintSemaine, TypeSourcesHintSemaine, SemaineAvecJourFerie,
                            TexteVolumeRessourceSemaine)

std::string HintSemaineFiche(const std::string& libelleSemaine, int categorie, uint32_t ressource, int semaine,
                             bool ficheVisible) {
  if (categorie == CategorieMatiere || !ficheVisible || !ressource) return libelleSemaine;
  const TypeSourcesHintSemaine& s = SourcesHintSemaine();
  // The holiday comes first, so its week never has a volume computed. A source left unset is
  // skipped.
  if (s.SemaineFeriee && s.SemaineFeriee(semaine)) return libelleSemaine + " - " + SupConstFerie.Texte();
  const std::string volume = s.Volume ? s.Volume(ressource, categorie, semaine) : std::string();
  return volume.empty() ? libelleSemaine : libelleSemaine + " - " + volume;
}

std::string TexteVolumeRessourceSemaine(uint32_t ressource, int categorie, int semaine) {
  if (semaine < 1 || semaine > 52 || GenreListeDeCategorie(categorie) == 0) return {};
  // The week goes before the resource here, the reverse of this function's own parameters.
  return TexteInfoFantomeVolume(semaine, ressource);
}

bool SemaineAvecJourFerie(int semaine) {
  if (semaine < 1 || semaine > 52) return false;
  TypeDomaineHebdomadaire feriees;
  // The range holds the one week asked for, so a result that is not empty means a holiday in that
  // week.
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), TypeDomaineHebdomadaire::Plage(semaine, semaine), nullptr,
                                feriees);
  return !feriees.EstVide();
}

}  // namespace vt
