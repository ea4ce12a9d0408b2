#pragma once
// The layout rules of the plannings, without widgets: how many weeks, days
// and places a weekly planning shows, how many lines stay in view, where the
// day separators fall, and the kept rows of the general planning.

#include <cstdint>
#include <vector>

namespace vt {

// The weekly planning's axes: n displayed weeks, e days shown from the first
// to the last shown day, W places per day, v days in view.
struct TDimensionsPlanningHebdo {
  int32_t semaines = 0;
  int32_t jours = 0;
  int32_t placesParJour = 0;
  int32_t joursVisibles = 0;
  int32_t Places() const { return jours * placesParJour; }
  int32_t PlacesVisibles() const { return joursVisibles * placesParJour; }
};
// v is the user's number of days shown when it is not above e (or negative,
// as a stored "all"), otherwise e. A last day before the first shows one day.
TDimensionsPlanningHebdo DimensionsPlanningHebdo(uint64_t semainesAffichees, int32_t premierJour, int32_t dernierJour,
                                                 int32_t nombreJoursAffiches, int32_t placesParJour);

// Week lines in view: weeks as columns, 6 up to 5 columns, else (width − 6)
// / 50; weeks as rows, 12 up to 11 rows, else (height − 32) / 25; never more
// than the lines and never less than one.
int32_t SemainesVisibles(bool semainesEnColonnes, int32_t nombre, int32_t largeur, int32_t hauteur);
// Resource rows in view in the general planning: 12 up to 11 rows, else the
// height left divided by 35 (at most all).
int32_t LignesVisiblesPlanningGeneral(int32_t nombre, int32_t hauteurRestante);
// A separator before the first place of every day.
bool SeparateurAvantPlace(int32_t place, int32_t placesParJour);

// The rows a general planning keeps: composition links in the order of the
// link table's display index. Adding answers whether the set grew.
class TLignesPlanning {
 public:
  bool Ajouter(uint32_t lien);
  bool Retirer(uint32_t lien);
  bool Vider();
  bool Vide() const { return liens_.empty(); }
  const std::vector<uint32_t>& Liens() const { return liens_; }
  // The links still existing, in the display order the caller gives.
  void Restaurer(const std::vector<uint32_t>& sauves, bool (*existe)(uint32_t));

 private:
  std::vector<uint32_t> liens_;
};

}  // namespace vt
