#include "screens/courses/colonnes/InstallationColonnesCours.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/colonnes/CellulesCours.h"

namespace vt {

namespace {

// The answer of a routine that reads the course table's current course,
// for a course given by number; the cursor put back afterwards.
template <class F>
auto SurCours(uint32_t cours, F&& f, decltype(f()) defaut) {
  if (!XiCours || !TCours::Existe(cours)) return defaut;
  TPositionXi position(XiCours);
  if (!XiLire(XiCours, cours)) return defaut;
  return f();
}

}  // namespace

void InstallerColonnesCours() {
  TPortsCellulesCours& p = PortsCellulesCours();
  p.TexteDuree = [](uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? LibelleHeure(2 * c.duree) : std::string();
  };
  p.TexteMemo = [](uint32_t cours) { return TexteMemoCours(cours, 2); };
  p.EffectifCalcule = [](uint32_t cours) { return SurCours(cours, [] { return EffectifCalcule(); }, 0u); };
  p.AReservationSalle = [](uint32_t cours) { return TCours::AReservationSalle(cours); };
  p.Ferme = [](uint32_t cours) {
    const auto& protege = PortAccesCours().CoursCourantProtege;
    return protege && SurCours(cours, [&] { return protege(); }, false);
  };
  p.FilsPartagent = [](uint32_t pere, uint8_t colonne) {
    return SurCours(pere, [colonne] {
      switch (colonne) {
        case CC_Duree: return FamilleDureeIdentique();
        case CC_Typologie: return FamilleTypologieIdentique();
        case CC_Pond: return FamillePonderationIdentique();
        case CC_PondT2: return FamillePonderationT2Identique();
        case CC_Eff: return FamilleEffectifIdentique();
        case CC_EffCalcule: return FamilleEffectifCalculeIdentique();
        case CC_Memo: return FamilleMemoIdentique();
        case CC_Site: return FamilleSiteIdentique(TypeDomaineHebdomadaire::MasqueSemaines);
        default: return true;
      }
    }, true);
  };
  p.Maintenant = [] { return Maintenant(); };
}

}  // namespace vt
