/*
 * Each rule here computes its result from its arguments alone and keeps no state.
 * DomainesDesStatuts merges the weeks of the selected statuses, and the secondary set it returns
 * is what ModificationDomaineStatuts needs to leave mixed weeks untouched.
 */
#include "screens/settings/rules/ReglesStatuts.h"

#include <cmath>
#include <limits>

namespace vt {

std::optional<int32_t> CentiemesDeMinutes(int64_t minutes) {
  // Rounded half away from zero, as the stored values are read back.
  const double centiemes = std::round(double(minutes) * 100.0 / 60.0);
  // Tested before the cast, since converting a double outside the int32_t range is undefined; 50
  // minutes pass and give 83.
  if (centiemes > double(std::numeric_limits<int32_t>::max()) ||
      centiemes < -double(std::numeric_limits<int32_t>::max()))
    return std::nullopt;
  return int32_t(centiemes);
}

bool ApportHebdomadaireEnEcart(int32_t semaines, int32_t apportHebdomadaire, int32_t t2Forfait, int32_t quotite) {
  return int64_t(semaines) * int64_t(apportHebdomadaire) + int64_t(t2Forfait) != int64_t(quotite);
}

TDomainesStatuts DomainesDesStatuts(const std::vector<TypeDomaineHebdomadaire>& statuts) {
  if (statuts.empty()) return {};
  // Starting from every week lets the first status set the common weeks: {1, 2} and {2, 3} give 1
  // to 3, with 1 and 3 secondary.
  uint64_t tous = 0, communs = TypeDomaineHebdomadaire::MasqueSemaines;
  for (const TypeDomaineHebdomadaire& d : statuts) {
    tous |= d.Semaines();
    communs &= d.Semaines();
  }
  return {TypeDomaineHebdomadaire::DepuisEntier64(tous), TypeDomaineHebdomadaire::DepuisEntier64(tous & ~communs)};
}

TModificationDomaineStatuts ModificationDomaineStatuts(const TypeDomaineHebdomadaire& edite,
                                                       const TypeDomaineHebdomadaire& secondaire) {
  TModificationDomaineStatuts m;
  if (edite.EstVide()) {
    m.refusee = true;
    return m;
  }
  const uint64_t masque = TypeDomaineHebdomadaire::MasqueSemaines;
  // A secondary week still chosen goes into neither set; one unticked is removed by the next line.
  m.ajouter = TypeDomaineHebdomadaire::DepuisEntier64(edite.Semaines() & ~secondaire.Semaines());
  m.enlever = TypeDomaineHebdomadaire::DepuisEntier64(masque & ~edite.Semaines());
  return m;
}

std::optional<int32_t> CycleT1Saisi(const std::string& texte, int32_t ancien) {
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  // Nine digits at most keep the sum below within int32_t.
  if (chiffres.empty() || chiffres.size() > 9) return ancien;
  int32_t valeur = 0;
  for (char c : chiffres) {
    if (c < '0' || c > '9') return ancien;
    valeur = valeur * 10 + (c - '0');
  }
  if (valeur > 52) return std::nullopt;
  return valeur;
}

}  // namespace vt
