/*
 * Turns course lengths and week masks into the seconds and minutes shown for a resource. The
 * volumes share one rule: the length in places becomes time through the places per hour, then is
 * multiplied by the number of weeks kept, so a grid with 0 places per hour has to be turned away
 * before the division. MinutesAjouteesParLeCours takes its weeks from
 * SemainesLibresRessourceCours, while OccupationRessource hands the count to the occupation
 * calculation with adjusted settings. Nothing is stored between calls.
 */
#include "screens/courses/creation/VolumesRessource.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/TableauxDynamiques.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "data/ressources/AccesRessources.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ReglagesOccupation.h"

namespace vt {

using D = TypeDomaineHebdomadaire;

std::string TexteMatiereDuCours(uint32_t cours) {
  TypeCoursXi c{};
  TypeMatiereXi m{};
  // The tests run in order, and the subject is read only once the course has been read and names
  // one. Any failure gives an empty text.
  if (!TCours::Lire(cours, c) || !c.matiere || !XiMatiere || !XiLireDans(XiMatiere, c.matiere, &m)) return {};
  return m.Libelle.Texte();
}

uint64_t SecondesCoursDeLaMatiere(uint32_t ressource, const std::string& matiere, bool annuel, uint64_t periode) {
  const uint32_t parHeure = PlacesParHeure();
  if (!parHeure || (!annuel && !(periode & D::MasqueSemaines))) return 0;
  const uint64_t semaines = annuel ? D::MasqueSemaines : periode & D::MasqueSemaines;
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, false, true, false, semaines, false, cours);
  uint64_t secondes = 0;
  TCardinalDynArray vus;
  for (uint32_t n : cours) {
    // A course holding the resource through several links counts once.
    if (std::find(vus.begin(), vus.end(), n) != vus.end()) continue;
    vus.push_back(n);
    TypeCoursXi c{};
    if (!TCours::Lire(n, c) || c.parente == uint8_t(TypeParenteCours::CoursPere)) continue;
    // Compared by text and not by number, so two subjects with the same label are added together.
    if (TexteMatiereDuCours(n) != matiere) continue;
    const uint64_t domaine = c.domaineCours.semaines.Semaines() & D::MasqueSemaines;
    const TypeEtatCours etat = Etat(c);
    const bool nonPlace =
        etat == TypeEtatCours::EnEchec || etat == TypeEtatCours::APoser || etat == TypeEtatCours::NonPlacable;
    // For a period of weeks 1 to 4, a course over weeks 1 to 10 counts 4 weeks when placed and 10
    // when not.
    const uint64_t comptees = nonPlace || annuel ? domaine : domaine & semaines;
    // The division comes before the weeks, so a remainder is dropped in each week. 3 places at 2
    // per hour make 5400 seconds a week, 54000 over 10 weeks.
    secondes += uint64_t(c.duree) * 3600 / parHeure * uint64_t(__builtin_popcountll(comptees));
  }
  return secondes;
}

int64_t MinutesAjouteesParLeCours(uint32_t ressource, uint32_t cours, uint64_t traitement) {
  const uint32_t parHeure = PlacesParHeure();
  TypeCoursXi c{};
  if (!parHeure || !TCours::Lire(cours, c) || c.parente == uint8_t(TypeParenteCours::CoursPere)) return 0;
  TypeDemandeSemainesLibres demande;
  demande.Ressource = ressource;
  demande.Cours = cours;
  demande.Mode = 1;
  // The potential weeks are used, not those of domaineCours, so the course can be counted before
  // it is placed.
  demande.Semaines = traitement & c.domainePotentiel.semaines.Semaines() & D::MasqueSemaines;
  const uint64_t libres = SemainesLibresRessourceCours(demande);
  return int64_t(c.duree) * 60 / parHeure * __builtin_popcountll(libres);
}

int64_t MinutesCreation(uint32_t places, uint32_t parHeure, uint64_t semaines, uint64_t actives) {
  if (!parHeure) return 0;
  // Bits outside the week mask do not count as chosen weeks. 3 places at 2 per hour over 4 weeks
  // give 90 * 4 = 360 minutes.
  const uint64_t comptees = (semaines & D::MasqueSemaines) ? semaines : actives;
  return int64_t(places) * 60 / parHeure * __builtin_popcountll(comptees & D::MasqueSemaines);
}

TypeOccupationRessource OccupationRessource(uint32_t ressource, uint8_t genreListe, uint64_t semaines) {
  if (genreListe != GenreListeProfesseurs && genreListe != GenreListeDiplomes && genreListe != GenreListeSalles)
    return {};
  // A local value: the two changes below apply to this call only.
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  // As a time over the weeks asked, whatever the rates display shows.
  reglages.enTaux = false;
  reglages.semaines = D::DepuisEntier64(semaines & D::MasqueSemaines);
  // The settings as third argument select the overload of the occupation calculation; passing the
  // mask here would call this function again.
  return OccupationRessource(ressource, genreListe, reglages);
}

std::string TexteOccupationRessource(uint32_t ressource, uint8_t genreListe, uint64_t semaines) {
  return OccupationRessource(ressource, genreListe, semaines).Texte;
}

int64_t MaximumEnseignant(uint32_t enseignant) {
  TypeRessourceXi r{};
  // 1833 hundredths give (109980 + 50) / 100 = 1100 minutes; without the 50 the result would be
  // 1099. Another kind of resource gives 0, which RougesHeuresEnseignant reads as no maximum.
  if (!TRessource::Lire(enseignant, r) || r.genre != TypeGenreRessource::Professeur) return 0;
  // Hundredths of an hour, to the nearest minute.
  return r.prof.quotiteService > 0 ? (int64_t(r.prof.quotiteService) * 60 + 50) / 100 : 0;
}

TypeRougesHeures RougesHeuresEnseignant(bool annuel, int64_t maximum, int64_t volume, int64_t ajout) {
  TypeRougesHeures r;
  if (!annuel || maximum <= 0) return r;
  // The comparisons are strict, so reaching the maximum exactly is not red. With a maximum of
  // 1080, a volume of 1050 and 60 added, only Ajout is set, since 1080 is below 1110; a volume of
  // 1100 sets Figure alone.
  r.Figure = maximum < volume;
  r.Ajout = !r.Figure && maximum < volume + ajout;
  return r;
}

}  // namespace vt
