#include "services/traitements/TraitementsVT_TypologieCours.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "TYPOLOGIECOURS";
}

bool CreerTypologieCours(const std::string& nom, TypeStructureTypologie structure) {
  const std::string court = TexteCourt(nom, 13);
  return CreerParService<IServiceTypologieCours>(
      [&](IServiceTypologieCours& s, uint32_t& n) { return s.Creer(court, structure, n); },
      [](uint32_t n) { return RelireArticle(Donnee, n); });
}

VT_ENVELOPPES_TEXTE(TypologieCours, Nom, 13, Courante, ArticleCourantDe(Donnee))

VT_ENVELOPPE_CHAMP(TypologieCours, Duree, int32_t)

VT_ENVELOPPE_CHAMP(TypologieCours, Structure, TypeStructureTypologie)

VT_ENVELOPPES_CHAMP(TypologieCours, Couleur, TColor, Courante, ArticleCourantDe(Donnee))

VT_ENVELOPPE_NUMEROS(SupprimerTableauTypologiesCours, &IServiceTypologieCours::SupprimerTableau)

}  // namespace vt
