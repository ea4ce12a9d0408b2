#include "services/traitements/TraitementsVT_Ponderation.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "PONDERATION";
}

bool CreerPonderation(uint32_t valeur) {
  return CreerParService<IServicePonderation>([&](IServicePonderation& s, uint32_t& n) { return s.Creer(valeur, n); },
                                              [](uint32_t n) { return RelireArticle(Donnee, n); });
}

bool ModifierValeurPonderation(uint32_t numero, uint32_t valeur) {
  return AppelerService<IServicePonderation>([&](IServicePonderation& s) { return s.ModifierValeur(numero, valeur); });
}
bool ModifierValeurPonderationCourante(uint32_t valeur) {
  return ModifierValeurPonderation(ArticleCourantDe(Donnee), valeur);
}

bool SupprimerTableauPonderations(TArrayOfNumero* ponderations) {
  if (TableauVide(ponderations)) return true;
  return AppelerService<IServicePonderation>(
      [&](IServicePonderation& s) { return s.SupprimerTableau(ponderations, OOT_ContinuerSiErreur); });
}

}  // namespace vt
