/*
 * Finds the start places at which rooms are free for a course of the frame's length, then sorts,
 * ticks and sums up the result. Collecter is called per room and fills two linked stores: salles_,
 * with the lines that carry the ticks, and places_, whose rows point into salles_ by index.
 * Charger and Basculer work on these, and the totals read the ticked lines. The indexes hold
 * because salles_ only grows until Vider empties everything. In week masks, bit s stands for week
 * s, from 1 to 52.
 */
#include "screens/planning/plannings/rules/PlacesLibres.h"

#include <algorithm>

namespace vt {

namespace {

uint32_t Compte(const std::vector<uint32_t>& occupation, uint32_t place) {
  return place < occupation.size() ? (occupation[place] & MasqueCompteOccupation) : 0;
}

// A place beyond the table is unavailable, although Compte gives 0 for it, so a short table never
// makes a room look free.
bool Indisponible(const std::vector<uint32_t>& occupation, uint32_t place) {
  return place >= occupation.size() || (occupation[place] & MasqueIndisponibiliteOccupation) != 0;
}

}  // namespace

// Rates a start place from 100 to 125, higher when it adjoins existing use: 5 for use that day, 10
// for use just before, 10 just after. With 10 places a day, length 2, start 13 and a room busy
// only at 12, the score is 100 + 5 + 10 = 115.
uint32_t ScorePlace(const std::vector<uint32_t>& occupation, uint32_t place, uint32_t duree, uint32_t placesParJour,
                    bool groupe) {
  if (placesParJour == 0 || duree == 0) return 0;
  uint32_t score = 100;
  const uint32_t debutJour = place - place % placesParJour, finJour = debutJour + placesParJour;
  const uint32_t ici = Compte(occupation, place);
  if (groupe) {
    // A group is "already used that day" when the span is quieter than the
    // busiest place before it.
    uint32_t plusOccupee = 0;
    for (uint32_t p = debutJour; p < place; ++p) plusOccupee = std::max(plusOccupee, Compte(occupation, p));
    // With nothing busy earlier in the day this starts false, the loop is skipped and the bonus is
    // not given.
    bool moins = plusOccupee > 0;
    for (uint32_t p = place; moins && p < place + duree; ++p) moins = Compte(occupation, p) < plusOccupee;
    if (moins) score += 5;
  } else {
    for (uint32_t p = debutJour; p < finJour; ++p)
      if (Compte(occupation, p) > 0) {
        score += 5;
        break;
      }
  }
  if (place > debutJour) {
    const uint32_t avant = Compte(occupation, place - 1);
    if (groupe ? avant > ici : avant > 0) score += 10;
  }
  // The strict comparison keeps the neighbour within the same day; the 64-bit sum cannot wrap.
  if (static_cast<uint64_t>(place) + duree < finJour) {
    const uint32_t apres = Compte(occupation, place + duree);
    if (groupe ? apres > ici : apres > 0) score += 10;
  }
  return std::min<uint32_t>(score, 125);
}

// Character s - 1 stands for week s: weeks 1 and 3 give "0 0" and then 49 blanks.
std::string TexteSemainesVoulues(uint64_t voulues) {
  std::string t(52, ' ');
  for (int s = 1; s <= 52; ++s)
    if ((voulues >> s) & 1u) t[static_cast<size_t>(s - 1)] = '0';
  return t;
}

// Counts one more room in each given week: blank or '0' becomes '1', '9' becomes '+', and '+'
// stays.
void AjouterSemainesTexte(std::string& texte, uint64_t semaines) {
  if (texte.size() < 52) texte.resize(52, ' ');
  for (int s = 1; s <= 52; ++s) {
    if (!((semaines >> s) & 1u)) continue;
    char& c = texte[static_cast<size_t>(s - 1)];
    if (c == ' ') c = '1';
    else if (c >= '0' && c <= '8') ++c;
    else if (c == '9') c = '+';
  }
}

TPlacesLibres::TPlacesLibres(TCadrePlacesLibres cadre) : cadre_(std::move(cadre)) {}

// With 10 places a day and length 3, place 17 fits (7 + 3 = 10) but 18 does not.
bool TPlacesLibres::TientDansJournee(uint32_t place) const {
  const uint32_t w = cadre_.placesParJour;
  return w > 0 && cadre_.duree > 0 && place < w * cadre_.nombreJours &&
         static_cast<uint64_t>(place % w) + cadre_.duree <= w;
}

// Can be called again for the same room, say for other weeks: the rows then merge. The answer
// concerns this call alone, while trouve_ stays true until Vider.
bool TPlacesLibres::Collecter(uint32_t salle, uint32_t rang, bool eligible, uint32_t lignes, uint64_t semaines,
                              const std::vector<uint32_t>& occupation, const std::vector<uint32_t>* groupe,
                              uint32_t sallesGroupe) {
  const uint32_t w = cadre_.placesParJour, d = cadre_.duree;
  if (w == 0 || d == 0 || d > w || lignes == 0) return false;
  bool libre = false;
  for (uint32_t jour = 0; jour < cadre_.nombreJours; ++jour) {
    if (cadre_.JourFerie && cadre_.JourFerie(jour)) continue;
    for (uint32_t creneau = 0; creneau + d <= w; ++creneau) {
      const uint32_t p = jour * w + creneau;
      if (cadre_.PlaceAdmise && !cadre_.PlaceAdmise(p)) continue;
      bool ok = true;
      uint32_t disponible = 1;
      for (uint32_t k = p; ok && k < p + d; ++k) ok = !Indisponible(occupation, k) && Compte(occupation, k) == 0;
      if (ok && groupe) {
        uint32_t moins = sallesGroupe;
        for (uint32_t k = p; ok && k < p + d; ++k) {
          ok = !Indisponible(*groupe, k);
          const uint32_t c = Compte(*groupe, k);
          // Keeps the smallest number of rooms left over the span: a group of 4 with counts 1 and
          // 3 leaves 1. A count above the group's size gives 0 instead of wrapping.
          moins = std::min(moins, c >= sallesGroupe ? 0u : sallesGroupe - c);
        }
        disponible = moins;
        ok = ok && disponible > 0;
      }
      if (!ok) continue;
      libre = trouve_ = true;
      const uint32_t score =
          cadre_.scorer ? ScorePlace(groupe ? *groupe : occupation, p, d, w, groupe != nullptr) : 0;
      // A room's lines are consecutive, so its first index is enough to find them. The first
      // successful call fixes their number, rank and eligibility.
      auto [it, nouvelle] = premiereLigne_.try_emplace(salle, static_cast<uint32_t>(salles_.size()));
      if (nouvelle) {
        lignesSalle_[salle] = lignes;
        for (uint32_t i = 0; i < lignes; ++i) salles_.push_back({salle, rang, false, eligible, 0});
      }
      std::vector<TSallePlace>& rangs = places_[p];
      for (uint32_t i = 0; i < lignesSalle_[salle]; ++i) {
        const uint32_t ligne = it->second + i;
        auto e = std::find_if(rangs.begin(), rangs.end(), [ligne](const TSallePlace& r) { return r.ligne == ligne; });
        if (e == rangs.end()) {
          rangs.push_back({0, ligne, disponible, score, semaines});
        } else {
          e->score += score;
          e->semaines |= semaines;
          e->disponible = disponible;
        }
      }
    }
  }
  return libre;
}

// The reference points into places_, so Vider invalidates it and Charger reorders what it shows.
const std::vector<TSallePlace>& TPlacesLibres::Place(uint32_t place) const {
  static const std::vector<TSallePlace> aucune;
  const auto it = places_.find(place);
  return it == places_.end() ? aucune : it->second;
}

uint64_t TPlacesLibres::SemainesCouvertes(uint32_t place) const {
  uint64_t s = 0;
  for (const TSallePlace& r : Place(place)) s |= r.semaines;
  return s;
}

// The rooms cover the weeks jointly: for weeks 1 to 3, one room free in 1 and 2 and another in 3
// are enough.
bool TPlacesLibres::CouvreVoulues(uint32_t place) const {
  return (cadre_.voulues & ~SemainesCouvertes(place)) == 0;
}

bool TPlacesLibres::PlaceCouverte(uint32_t place) const {
  const uint32_t w = cadre_.placesParJour;
  if (w == 0 || cadre_.duree == 0) return false;
  const uint32_t debutJour = place - place % w;
  // Tries each start whose course would reach this place, without going below 0. For length 3 and
  // place 11 these are 9 to 11; with 10 places a day, 9 is dropped as the day before.
  for (uint32_t p = place + 1 >= cadre_.duree ? place + 1 - cadre_.duree : 0; p <= place; ++p)
    if (p >= debutJour && !Place(p).empty()) return true;
  return false;
}

// Sorts the stored rows themselves and returns a copy; equal keys fall back on the line index,
// which keeps the order stable.
std::vector<TSallePlace> TPlacesLibres::Charger(uint32_t place, uint8_t critere, const TInfosTri& infos) {
  const auto it = places_.find(place);
  if (it == places_.end()) return {};
  for (TSallePlace& r : it->second) {
    const TSalleTrouvee& s = salles_[r.ligne];
    switch (critere) {
      // The offset sends unticked rooms behind the ticked ones, each part staying in rank order.
      case 1: r.cle = s.rang + (s.coche ? 0u : 0x3FFFFFFFu); break;
      case 3: {
        const uint32_t rang = infos.RangProprietaire ? infos.RangProprietaire(s.salle) : 0;
        // Rooms without an owner come first; owner rank 2 gives 20, or 21 when access is
        // restricted.
        r.cle = rang == 0 ? 0 : rang * 10 + ((infos.AccesRestreint && infos.AccesRestreint(s.salle)) ? 1 : 0);
        break;
      }
      // Subtracting from the maximum puts the largest capacity first in an ascending sort.
      case 4: r.cle = 0x7FFFFFFFu - std::min<uint32_t>(infos.Capacite ? infos.Capacite(s.salle) : 0, 0x7FFFFFFFu); break;
      case 5: r.cle = 0x7FFFFFFFu - std::min<uint32_t>(r.score, 0x7FFFFFFFu); break;
      default: r.cle = s.rang; break;
    }
  }
  std::sort(it->second.begin(), it->second.end(),
            [](const TSallePlace& a, const TSallePlace& b) { return a.cle != b.cle ? a.cle < b.cle : a.ligne < b.ligne; });
  return it->second;
}

bool TPlacesLibres::Basculer(uint32_t ligne, uint32_t place) {
  if (ligne >= salles_.size() || !salles_[ligne].eligible) return false;
  TSalleTrouvee& s = salles_[ligne];
  s.coche = !s.coche;
  uint32_t disponible = 1;
  for (const TSallePlace& r : Place(place))
    if (r.ligne == ligne) {
      disponible = r.disponible;
      s.choisies = s.coche ? r.semaines : 0;
    }
  // Lines of one group share its free rooms. With 3 lines and 2 rooms available, the second tick
  // locks the third line; unticking one opens it again. Ticked lines stay eligible so that they
  // can be unticked.
  if (lignesSalle_[s.salle] > 1) {
    const uint32_t premiere = premiereLigne_[s.salle], n = lignesSalle_[s.salle];
    uint32_t cochees = 0;
    for (uint32_t i = premiere; i < premiere + n; ++i) cochees += salles_[i].coche ? 1 : 0;
    for (uint32_t i = premiere; i < premiere + n; ++i)
      if (!salles_[i].coche) salles_[i].eligible = cochees < disponible;
  }
  return true;
}

uint32_t TPlacesLibres::NombreCoches() const {
  return static_cast<uint32_t>(std::count_if(salles_.begin(), salles_.end(), [](const TSalleTrouvee& s) { return s.coche; }));
}

uint64_t TPlacesLibres::SemainesChoisies() const {
  uint64_t s = 0;
  for (const TSalleTrouvee& r : salles_)
    if (r.coche) s |= r.choisies;
  return s;
}

// Each ticked line adds one to its weeks, so two lines chosen in week 5 show '2' at index 4 of a
// blank start.
std::string TPlacesLibres::TexteChoisi(std::string depart) const {
  for (const TSalleTrouvee& r : salles_)
    if (r.coche) AjouterSemainesTexte(depart, r.choisies);
  return depart;
}

// The stores are emptied together since they refer to each other by index; the frame is kept for
// another collection.
void TPlacesLibres::Vider() {
  trouve_ = false;
  salles_.clear();
  places_.clear();
  premiereLigne_.clear();
  lignesSalle_.clear();
}

}  // namespace vt
