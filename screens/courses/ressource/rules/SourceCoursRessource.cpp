/*
 * Turns database records into plain rows and amounts in seconds. LireCoursRessource does the main
 * read: it lists the courses of a resource, copies each record and walks its relations for weeks,
 * rooms and other resources. LireCoursEleve runs that read, or the one supplied, for each resource
 * of a student and hands the results to the merge. The expected amounts come from separate reads,
 * of a teacher's service and of cursus contributions. When the course, weighting or contribution
 * table is not open, the result is empty or neutral.
 */
#include "screens/courses/ressource/rules/SourceCoursRessource.h"

#include <algorithm>
#include <bit>

#include "base/temps/Grille.h"
#include "data/apports/SupApportMatiere.h"
#include "data/civilites/SupPonderation.h"
#include "data/commun/PortsTables.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

namespace {

// Falls back to 1.0, the neutral factor, for no weighting, an unopened table or an unreadable
// record. A stored value equal to ValeurPonderationParDefaut also gives 1.0, and one twice as
// large gives 2.0.
double CoefficientPonderation(uint32_t ponderation) {
  TypePonderationXi p{};
  if (!ponderation || !XiPonderation || !XiLireDans(XiPonderation, ponderation, &p)) return 1.0;
  return static_cast<double>(p.Valeur) / ValeurPonderationParDefaut;
}

}  // namespace

uint32_t DiplomeDeLaPartie(uint32_t ressource) {
  const TypeGenreRessource g = TRessource::Genre(ressource);
  if (g != TypeGenreRessource::TD && g != TypeGenreRessource::Option) return 0;
  return TRessource::RessourceDeReference(ressource);
}

TEntreeCoursRessource LireCoursEleve(uint32_t eleve, const std::function<TEntreeCoursRessource(uint32_t)>& lire) {
  TCardinalDynArray ressources;
  RessourcesDeLEleve(eleve, ressources);
  std::vector<TEntreeCoursRessource> parRessource;
  for (uint32_t r : ressources) parRessource.push_back(lire ? lire(r) : LireCoursRessource(r));
  return FusionnerCoursEleve(eleve, parRessource);
}

TEntreeCoursRessource LireCoursRessource(uint32_t ressource) {
  TEntreeCoursRessource e;
  e.ressource = ressource;
  if (!XiCours) return e;
  TCardinalDynArray numeros;
  TRelationCours::CoursDeLaRessourceSaufPeres(ressource, numeros);
  std::vector<uint32_t> vus;
  const uint32_t placesParHeure = PlacesParHeure();
  // At least 1, because the day is found by dividing by it.
  const uint32_t placesParJour = std::max<uint32_t>(PlacesParJour(), 1);
  // A TD or option reports its diploma as main resource; with no diploma, or for another kind, the
  // resource stands for itself.
  const uint32_t principale = DiplomeDeLaPartie(ressource) ? DiplomeDeLaPartie(ressource) : ressource;
  for (uint32_t numero : numeros) {
    // Without this test a number listed twice would count its course twice.
    if (std::find(vus.begin(), vus.end(), numero) != vus.end()) continue;
    vus.push_back(numero);
    TypeCoursXi c{};
    if (!TCours::Lire(numero, c)) continue;
    TCoursSource s;
    s.cours = numero;
    s.pere = Parente(c) == TypeParenteCours::CoursPere;
    s.place = EstPlace(c.etat);
    s.mobile = c.coursMobile != 0;
    s.extrait = c.extraction != 0;
    s.etat = c.etat;
    s.semainesCours = c.domaineCours.semaines.Semaines();
    s.semainesPotentielles = c.domainePotentiel.semaines.Semaines();
    s.place_ = c.place;
    // Whole division gives a day counted from 0: with 20 places a day, place 45 falls on day 2.
    s.jour = static_cast<int32_t>(c.place / placesParJour);
    s.nombreSemaines = c.nombreSemaines;
    s.fractionnement = c.fractionnement;
    // 64 bits: a long course times 3600 stays exact.
    s.dureeSecondes = placesParHeure ? static_cast<int64_t>(uint64_t(c.duree) * 3600 / placesParHeure) : 0;
    s.coefficient = CoefficientPonderation(c.ponderation);
    s.matiere = c.matiere;
    s.regroupement = c.typologie;
    s.principale = principale;
    TPositionXi position(XiCours);
    ParcourirRelationsDuCours(
        numero,
        [&] {
          const TypeRelationCoursXi& r = RelationCoursCourante();
          if (r.ressource == ressource) {
            // Several links to the same resource add up their weeks: 0b0011 and 0b0100 give
            // 0b0111.
            s.semainesRelation |= r.semaines;
          } else if (TRessource::Genre(r.ressource) == TypeGenreRessource::Salle) {
            if (std::find(s.salles.begin(), s.salles.end(), r.ressource) == s.salles.end())
              s.salles.push_back(r.ressource);
          } else if (std::find(s.autres.begin(), s.autres.end(), r.ressource) == s.autres.end()) {
            s.autres.push_back(r.ressource);
          }
          return false;
        },
        true);
    e.cours.push_back(std::move(s));
  }
  return e;
}

// Contributions and services are kept in hundredths of an hour.
constexpr int64_t SecondesParCentieme = 36;

int64_t ServiceAttenduSecondes(uint32_t professeur, uint64_t semaines) {
  if (TRessource::Genre(professeur) != TypeGenreRessource::Professeur) return 0;
  TypeRessourceXi r{};
  if (!TRessource::Lire(professeur, r)) return 0;
  // Hundredths of an hour to seconds: 1800 becomes 64800, that is 18 hours. With three weeks set
  // in the mask, the non-annual result is 194400.
  const int64_t service = int64_t(r.prof.quotiteService) * SecondesParCentieme;
  const bool annuel = PortsTables().ApportEnAnnuel && PortsTables().ApportEnAnnuel();
  return annuel ? service : service * std::popcount(semaines);
}

std::vector<TAttenduMatiere> AttendusDuCursus(uint32_t ressource, const std::vector<uint32_t>& parties) {
  std::vector<TAttenduMatiere> attendus;
  if (!XiApportMatiere) return attendus;
  TPositionXi position(XiApportMatiere);
  // The resource's own contributions are walked first, then those of the parts in the order given.
  std::vector<uint32_t> toutes{ressource};
  toutes.insert(toutes.end(), parties.begin(), parties.end());
  for (uint32_t r : toutes) ParcourirApportsDeLaRessource(r, [&] {
    const TypeApportMatiereXi& a = ApportMatiereCourant();
    auto meme = std::find_if(attendus.begin(), attendus.end(), [&](const TAttenduMatiere& x) {
      return x.matiere == a.Matiere && x.regroupement == a.Type;
    });
    if (meme == attendus.end()) attendus.push_back({a.Type, a.Matiere, 0});
    (meme == attendus.end() ? attendus.back() : *meme).secondes += int64_t(a.Apport) * SecondesParCentieme;
    return false;
  });
  return attendus;
}

std::vector<uint32_t> PartiesNonObligatoires(uint32_t diplome) {
  if (TRessource::Genre(diplome) != TypeGenreRessource::Classe || RessourceAvecLienObligatoire(diplome)) return {};
  TCardinalDynArray parties;
  TClasse::TDEtOptionsDeLaClasse(diplome, parties);
  return {parties.begin(), parties.end()};
}

}  // namespace vt
