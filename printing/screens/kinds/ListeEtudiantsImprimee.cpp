/*
 * Puts the shared students display list in the print's order for as long as the object lives. The
 * constructor saves the list's rows, sorts the list in place and ranks its own students by it; the
 * destructor moves the saved rows back. Without a display port, both leave the list alone.
 */
#include "printing/screens/kinds/ListeEtudiantsImprimee.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "printing/product/ListesImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

TListeEtudiantsImprimee::TListeEtudiantsImprimee(uint8_t choix) {
  TCardinalDynArray eleves;
  TListeImp::ListeEleves(choix, eleves);
  eleves_.assign(eleves.begin(), eleves.end());
  const TPortsTriEleves& ports = PortsTriEleves();
  if (!ports.Lignes) return;
  std::vector<TPortsTriEleves::Ligne>& lignes = ports.Lignes();
  gardees_ = lignes;
  actif_ = true;
  // Every student is walked: the display holds them all for the run.
  if (choix == kChoixTout) {
    lignes.clear();
    lignes.reserve(eleves_.size());
    for (uint32_t e : eleves_) lignes.push_back({e, {}, {}});
  }
  uint8_t masque = 6;
  TrierListeEleves(masque, PreferencesTri().Eleves1, PreferencesTri().Eleves2);
  std::unordered_map<uint32_t, size_t> rang;
  rang.reserve(ports.Lignes().size());
  // A student found on two rows keeps the rank of the first, since emplace ignores a key it
  // already holds.
  for (const TPortsTriEleves::Ligne& l : ports.Lignes()) rang.emplace(l.Eleve, rang.size());
  auto rangDe = [&rang](uint32_t e) {
    const auto i = rang.find(e);
    // Students the display does not hold go last, and the stable sort keeps them in the choice's
    // order.
    return i == rang.end() ? std::numeric_limits<size_t>::max() : i->second;
  };
  std::stable_sort(eleves_.begin(), eleves_.end(), [&](uint32_t a, uint32_t b) { return rangDe(a) < rangDe(b); });
}

TListeEtudiantsImprimee::~TListeEtudiantsImprimee() {
  if (!actif_) return;
  const TPortsTriEleves& ports = PortsTriEleves();
  if (ports.Lignes) ports.Lignes() = std::move(gardees_);
  // The tab's selected students found again on their rows.
  if (ports.ReselectionnerEleves) ports.ReselectionnerEleves();
}

}  // namespace vt
