#include "services/traitements/TraitementsVT_Pays.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "PAYS";
}

bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code) {
  const std::string c = TexteCourt(code, 3), n = TexteCourt(nom, 30), na = TexteCourt(nationalite, 30);
  return CreerParService<IServicePays>([&](IServicePays& s, uint32_t& cree) { return s.Creer(n, na, c, cree); },
                                       [](uint32_t cree) { return RelireArticle(Donnee, cree); });
}

bool ModifierNomPays(uint32_t numero, const std::string& nom) {
  const std::string court = TexteCourt(nom, 30);
  return AppelerService<IServicePays>([&](IServicePays& s) { return s.ModifierNom(numero, court); });
}
bool ModifierNomPaysCourant(const std::string& nom) { return ModifierNomPays(ArticleCourantDe(Donnee), nom); }

bool ModifierNationalitePays(uint32_t numero, const std::string& nationalite) {
  const std::string court = TexteCourt(nationalite, 30);
  return AppelerService<IServicePays>([&](IServicePays& s) { return s.ModifierNationalite(numero, court); });
}
bool ModifierNationalitePaysCourant(const std::string& nationalite) {
  return ModifierNationalitePays(ArticleCourantDe(Donnee), nationalite);
}

bool ModifierCodePays(uint32_t numero, const std::string& code) {
  const std::string court = TexteCourt(code, 3);
  return AppelerService<IServicePays>([&](IServicePays& s) { return s.ModifierCode(numero, court); });
}
bool ModifierCodePaysCourant(const std::string& code) { return ModifierCodePays(ArticleCourantDe(Donnee), code); }

bool SupprimerPays(uint32_t numero) {
  return AppelerService<IServicePays>([&](IServicePays& s) { return s.Supprimer(numero); });
}
bool SupprimerPaysCourant() { return SupprimerPays(ArticleCourantDe(Donnee)); }

}  // namespace vt
