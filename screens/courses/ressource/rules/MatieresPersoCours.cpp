/*
 * Reads the course, then walks its resource relations and collects a row for each class, TD or
 * option link that passes the week test and resolves to another subject than the course's own.
 */
#include "screens/courses/ressource/rules/MatieresPersoCours.h"

#include "data/cours/EnregistrementCours.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"

namespace vt {

std::vector<TLigneMatierePersoCours> MatieresPersoDuCours(uint32_t cours, uint64_t semaines) {
  std::vector<TLigneMatierePersoCours> lignes;
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return lignes;
  TPositionXi position(XiCours);
  ParcourirRelationsDuCours(
      cours,
      [&] {
        const TypeRelationCoursXi& r = RelationCoursCourante();
        // Three-way intersection: weeks 0b0110 on the link and 0b0011 asked share 0b0010, so the
        // link counts. The mask discards bits outside the week range.
        if (!(r.semaines & semaines & TypeDomaineHebdomadaire::MasqueSemaines)) return false;
        const TypeGenreRessource g = TRessource::Genre(r.ressource);
        if (g != TypeGenreRessource::Classe && g != TypeGenreRessource::TD && g != TypeGenreRessource::Option)
          return false;
        const uint32_t perso = TRelationRessourceMatiere::MatierePerso(r.ressource, c.matiere, true);
        if (perso != 0 && perso != c.matiere) lignes.push_back({r.ressource, perso});
        return false;
      },
      true);
  return lignes;
}

}  // namespace vt
