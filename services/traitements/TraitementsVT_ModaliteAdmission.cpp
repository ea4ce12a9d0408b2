#include "services/traitements/TraitementsVT_ModaliteAdmission.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "MODALITEADMISSION";
}

bool CreerModaliteAdmission(const std::string& libelle) {
  const std::string court = TexteCourt(libelle, 60);
  return CreerParService<IServiceModaliteAdmission>(
      [&](IServiceModaliteAdmission& s, uint32_t& n) { return s.Creer(court, n); },
      [](uint32_t n) { return RelireArticle(Donnee, n); });
}

bool ModifierLibelleModaliteAdmission(uint32_t numero, const std::string& libelle) {
  const std::string court = TexteCourt(libelle, 60);
  return AppelerService<IServiceModaliteAdmission>(
      [&](IServiceModaliteAdmission& s) { return s.ModifierLibelle(numero, court); });
}
bool ModifierLibelleModaliteAdmissionCourante(const std::string& libelle) {
  return ModifierLibelleModaliteAdmission(ArticleCourantDe(Donnee), libelle);
}

bool SupprimerModaliteAdmission(uint32_t numero) {
  return AppelerService<IServiceModaliteAdmission>([&](IServiceModaliteAdmission& s) { return s.Supprimer(numero); });
}
bool SupprimerModaliteAdmissionCourante() { return SupprimerModaliteAdmission(ArticleCourantDe(Donnee)); }

}  // namespace vt
