#include "screens/curriculum/rules/DureesServices.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

#include "foundation/calendar/Dates.h"

namespace vt::services {

namespace {

// Each week of the mask in turn, from the first.
template <class F>
void ChaqueSemaine(uint64_t semaines, F&& f) {
  for (uint64_t s = semaines & MasqueSemainesServices; s; s &= s - 1) f(std::countr_zero(s));
}

// The week of a date from the base's first date (week 1 holds it); a date
// before it gives week 0 or less, bounded so that it stays a small number.
int32_t SemaineDeDate(double date, double premiereDate) noexcept {
  const double jours = std::floor(date) - std::floor(premiereDate);
  return int32_t(std::clamp(std::floor(jours / 7.0) + 1.0, -1000.0, 1000.0));
}

}  // namespace

int64_t TDureesHebdo::SommeSurDomaine(uint64_t semaines) const noexcept {
  int64_t somme = 0;
  ChaqueSemaine(semaines, [&](int s) { somme += valeurs_[size_t(s)]; });
  return somme;
}

void TDureesHebdo::AjouterSurDomaine(const TDureesHebdo& autre, uint64_t semaines) noexcept {
  // Every week in one pass, the weeks outside the domain adding 0: the
  // totals add whole lines, and the loop without a branch runs in vectors.
  semaines &= MasqueSemainesServices;
  for (size_t s = 0; s < valeurs_.size(); ++s)
    valeurs_[s] += autre.valeurs_[s] & -int64_t((semaines >> s) & 1u);
}

void TDureesHebdo::InitialiserSurDomaine(int64_t valeur, uint64_t semaines) noexcept {
  valeurs_.fill(0);
  ChaqueSemaine(semaines, [&](int s) { valeurs_[size_t(s)] = valeur; });
}

int64_t MulDivArrondi(int64_t a, int64_t b, int64_t c) noexcept {
  if (c == 0) return 0;
  const __int128 produit = __int128(a) * b;
  const bool negatif = (produit < 0) != (c < 0);
  const __int128 na = produit < 0 ? -produit : produit;
  const __int128 nc = c < 0 ? -__int128(c) : __int128(c);
  const __int128 q = (na + nc / 2) / nc;
  return int64_t(negatif ? -q : q);
}

uint64_t DomainePeriodeDuCours(double debut, double fin, double premiereDate, int32_t jourPlace,
                               uint64_t semainesCours) noexcept {
  int32_t premiere = SemaineDeDate(debut, premiereDate);
  int32_t derniere = SemaineDeDate(fin, premiereDate);
  if (jourPlace >= 1 && jourPlace <= 7) {
    // The course's day of the first week comes before the period starts, or
    // that of the last week after it ends.
    if (jourPlace < JourDeLaSemaineIso(debut)) ++premiere;
    if (jourPlace > JourDeLaSemaineIso(fin)) --derniere;
  }
  if (premiere > derniere || premiere > 52 || derniere < 1) return 0;
  premiere = std::max(premiere, 1);
  derniere = std::min(derniere, 52);
  const uint64_t plage = ((2ull << derniere) - 1) & ~((1ull << premiere) - 1);
  return plage & semainesCours & MasqueSemainesServices;
}

TDureesLigne CalculerDureesLigne(const TParametresDurees& p, uint64_t semaines) {
  TDureesLigne d;
  const int64_t secondes = p.PlacesParHeure ? int64_t(p.Duree) * 3600 / p.PlacesParHeure : 0;
  const bool pondere = p.AvecPonderation && p.ValeurPonderation > 0;
  // A line's weeks mostly carry one duration: its weighting is computed
  // once for each run of equal durations (a wide division per week was most
  // of a line's cost).
  int64_t reelPrecedent = 0, ecartPrecedent = 0;
  bool calcule = false;
  auto ponderer = [&](int s, int64_t reel) {
    if (!pondere) return;
    if (!calcule || reel != reelPrecedent) {
      ecartPrecedent = MulDivArrondi(reel, p.ValeurPonderation, 36000) - reel;
      reelPrecedent = reel;
      calcule = true;
    }
    d.Ponderation.FixerCumul(s, ecartPrecedent);
  };
  ChaqueSemaine(semaines, [&](int s) {
    if (p.Place) {
      if (p.SemainesFeriees >> s & 1) {
        if (p.ComptabiliserFeries) d.SurFeries.FixerCumul(s, secondes);
      } else {
        d.Enseignee.FixerCumul(s, secondes);
      }
      ponderer(s, d.Enseignee.Cumul(s) + d.SurFeries.Cumul(s));
    } else {
      const int64_t minutes = p.MinutesNonPlaceesSemaine ? p.MinutesNonPlaceesSemaine(s) : 0;
      d.NonPlaces.FixerCumul(s, 60 * minutes);
      ponderer(s, d.NonPlaces.Cumul(s));
    }
  });
  return d;
}

bool LigneServiceRetenue(const TDureesLigne& d, uint64_t semaines, bool comptabiliserFeries, bool sansRubriqueAffichee,
                         uint32_t rangRubrique) noexcept {
  const bool compte =
      comptabiliserFeries || d.Enseignee.SommeSurDomaine(semaines) > 0 || d.NonPlaces.SommeSurDomaine(semaines) > 0;
  return compte && (sansRubriqueAffichee || rangRubrique != 0);
}

std::vector<TPartieGroupes> DecouperParGroupesPartiels(uint64_t semaines, const std::vector<TGroupePartiel>& groupes) {
  semaines &= MasqueSemainesServices;
  if (groupes.empty()) return semaines ? std::vector<TPartieGroupes>{{{}, semaines}} : std::vector<TPartieGroupes>{};
  // Most lines have one group (a course's diploma): the weeks it attends,
  // and those it does not, make at most two parts, the empty set first.
  if (std::all_of(groupes.begin(), groupes.end(), [&](const TGroupePartiel& g) { return g.Rang == groupes[0].Rang; })) {
    uint64_t avec = 0;
    for (const TGroupePartiel& g : groupes) avec |= g.Semaines;
    avec &= semaines;
    std::vector<TPartieGroupes> resultat;
    if (const uint64_t sans = semaines & ~avec) resultat.push_back({{}, sans});
    if (avec) resultat.push_back({{groupes[0].Rang}, avec});
    return resultat;
  }
  // Most courses have a handful of groups: each week's set as a bit mask of
  // the distinct ranks, no allocation per week.
  std::vector<uint32_t> rangs;
  rangs.reserve(groupes.size());
  for (const TGroupePartiel& g : groupes) rangs.push_back(g.Rang);
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  if (rangs.size() <= 64) {
    std::array<uint64_t, 53> masques{};
    for (const TGroupePartiel& g : groupes) {
      const uint64_t bit = 1ull << (std::lower_bound(rangs.begin(), rangs.end(), g.Rang) - rangs.begin());
      ChaqueSemaine(g.Semaines & semaines, [&](int s) { masques[size_t(s)] |= bit; });
    }
    std::vector<std::pair<uint64_t, uint64_t>> parMasque;  // set, weeks
    ChaqueSemaine(semaines, [&](int s) {
      const uint64_t m = masques[size_t(s)];
      auto it = std::find_if(parMasque.begin(), parMasque.end(), [m](const auto& p) { return p.first == m; });
      if (it == parMasque.end()) parMasque.emplace_back(m, 1ull << s);
      else it->second |= 1ull << s;
    });
    std::vector<TPartieGroupes> resultat;
    resultat.reserve(parMasque.size());
    for (const auto& [m, domaine] : parMasque) {
      TPartieGroupes partie;
      partie.Semaines = domaine;
      for (size_t i = 0; i < rangs.size(); ++i)
        if ((m >> i) & 1u) partie.Groupes.push_back(rangs[i]);
      resultat.push_back(std::move(partie));
    }
    std::sort(resultat.begin(), resultat.end(), [](const TPartieGroupes& a, const TPartieGroupes& b) {
      return a.Groupes.size() != b.Groupes.size() ? a.Groupes.size() < b.Groupes.size() : a.Groupes < b.Groupes;
    });
    return resultat;
  }
  // Per week, the sorted ranks attending it; then the weeks of equal sets
  // united.
  std::array<std::vector<uint32_t>, 53> parSemaine;
  std::vector<TGroupePartiel> tries = groupes;
  std::stable_sort(tries.begin(), tries.end(), [](const auto& a, const auto& b) { return a.Rang < b.Rang; });
  for (const TGroupePartiel& g : tries)
    ChaqueSemaine(g.Semaines & semaines, [&](int s) {
      std::vector<uint32_t>& v = parSemaine[size_t(s)];
      if (v.empty() || v.back() != g.Rang) v.push_back(g.Rang);
    });
  auto ordre = [](const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::map<std::vector<uint32_t>, uint64_t, decltype(ordre)> parties(ordre);
  ChaqueSemaine(semaines, [&](int s) { parties[parSemaine[size_t(s)]] |= 1ull << s; });
  std::vector<TPartieGroupes> resultat;
  for (auto& [ensemble, domaine] : parties) resultat.push_back({ensemble, domaine});
  return resultat;
}

}  // namespace vt::services
