#include "services/traitements/TraitementsVT_Civilite.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
constexpr std::string_view Donnee = "CIVILITE";
}

bool CreerCivilite(const std::string& nom) {
  return CreerParMethode<&IServiceCivilite::Creer>(Donnee, TexteCourt(nom, 5));
}

VT_ENVELOPPES_TEXTE(Civilite, Nom, 5, Courante, ArticleCourantDe(Donnee))

bool SupprimerTableauCivilites(const TCardinalDynArray& numeros) {
  return AppelerServiceSurTableau<IServiceCivilite>(
      numeros, [&](IServiceCivilite& s) { return s.SupprimerTableau(numeros, OOT_ContinuerSiErreur); });
}

}  // namespace vt
