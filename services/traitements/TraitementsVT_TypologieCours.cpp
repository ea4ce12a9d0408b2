#include "services/traitements/TraitementsVT_TypologieCours.h"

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

bool ModifierNomTypologieCours(uint32_t numero, const std::string& nom) {
  const std::string court = TexteCourt(nom, 13);
  return AppelerService<IServiceTypologieCours>([&](IServiceTypologieCours& s) { return s.ModifierNom(numero, court); });
}
bool ModifierNomTypologieCoursCourante(const std::string& nom) {
  return ModifierNomTypologieCours(ArticleCourantDe(Donnee), nom);
}

bool ModifierDureeTypologieCours(uint32_t numero, int32_t duree) {
  return AppelerService<IServiceTypologieCours>([&](IServiceTypologieCours& s) { return s.ModifierDuree(numero, duree); });
}

bool ModifierStructureTypologieCours(uint32_t numero, TypeStructureTypologie structure) {
  return AppelerService<IServiceTypologieCours>(
      [&](IServiceTypologieCours& s) { return s.ModifierStructure(numero, structure); });
}

bool ModifierCouleurTypologieCours(uint32_t numero, TColor couleur) {
  return AppelerService<IServiceTypologieCours>(
      [&](IServiceTypologieCours& s) { return s.ModifierCouleur(numero, couleur); });
}
bool ModifierCouleurTypologieCoursCourante(TColor couleur) {
  return ModifierCouleurTypologieCours(ArticleCourantDe(Donnee), couleur);
}

bool SupprimerTableauTypologiesCours(TArrayOfNumero* typologies) {
  if (TableauVide(typologies)) return true;
  return AppelerService<IServiceTypologieCours>(
      [&](IServiceTypologieCours& s) { return s.SupprimerTableau(typologies, OOT_ContinuerSiErreur); });
}

}  // namespace vt
