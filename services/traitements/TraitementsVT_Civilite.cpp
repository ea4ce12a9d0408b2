#include "services/traitements/TraitementsVT_Civilite.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "CIVILITE";
}

bool CreerCivilite(const std::string& nom) {
  const std::string court = TexteCourt(nom, 5);
  return CreerParService<IServiceCivilite>([&](IServiceCivilite& s, uint32_t& n) { return s.Creer(court, n); },
                                           [](uint32_t n) { return RelireArticle(Donnee, n); });
}

bool ModifierNomCivilite(uint32_t numero, const std::string& nom) {
  const std::string court = TexteCourt(nom, 5);
  return AppelerService<IServiceCivilite>([&](IServiceCivilite& s) { return s.ModifierNom(numero, court); });
}

bool ModifierNomCiviliteCourante(const std::string& nom) { return ModifierNomCivilite(ArticleCourantDe(Donnee), nom); }

bool SupprimerTableauCivilites(const TCardinalDynArray& numeros) {
  return AppelerServiceSurTableau<IServiceCivilite>(
      numeros, [&](IServiceCivilite& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); });
}

}  // namespace vt
