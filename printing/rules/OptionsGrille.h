#pragma once
// Options of printable timetable grids: grids per page, the hours, days and
// slices shown, frames, hour lines, the lunch break, slice headers and the
// text under the grids.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "printing/rules/Options.h"

namespace vt {

// A byte option the grid options (and the product's planning options) keep
// as one raw byte in the property set; a missing key leaves the value, a
// value of another kind is refused.
void EcrireOctetBrut(TProprietes& p, std::string_view cle, uint8_t v);
void LireOctetBrut(const TProprietes& p, std::string_view cle, uint8_t& v);
// The same for a value of taille raw bytes; a shorter stored value fills
// only its first bytes.
void EcrireBrut(TProprietes& p, std::string_view cle, const void* octets, uint32_t taille);
void LireBrut(const TProprietes& p, std::string_view cle, void* octets, size_t taille);

// The rendering of one course in a grid; the product's gives its content.
class TRenduCours {
 public:
  virtual ~TRenduCours() = default;
};

using TypeTrancheImp = int32_t;
using TypeArrayTranchesImp = std::vector<TypeTrancheImp>;

struct TRenduGrille {
  uint32_t HeureDebut = 0, HeureFin = 0;  // places of the day
  std::vector<uint32_t> JoursUtiles{0, 1, 2, 3, 4, 5, 6};
  bool SeulementHorairesUtiles = false, SeulementTranchesUtiles = false;
  uint32_t CouleurCoursUni = 0xAFFFFF;  // light yellow, $BBGGRR
  bool HorairesEnLignes = true;
  long double LargeurCadreCours = 0.3L;  // millimetres
  bool EncadrerTranches = false, EncadrerHoraires = false, QuadrillerFond = false;
  uint8_t Disponibilites = 0;
  bool DemiPension = true;
  bool AvecBandeComplementaire = true;
  long double LargeurDemiPension = 0.2L, LargeurBandeComplementaire = 0.2L, LargeurHoraires = 0.1L;
  uint32_t DebutDemiPension = 0, FinDemiPension = 0;
  uint32_t DebutBandeComplementaire = 0, FinBandeComplementaire = 0;
  uint32_t PasHoraire = 0;  // the sequence length L of the hour display by sequences
  // Not saved; set by the product: the sequence end bound E and whether the
  // sequences restart after the lunch break (B).
  uint32_t FinSequences = 0;
  bool RepriseApresDemiPension = false;
  // Not saved; set by the planning prints: with only used places asked and
  // none used, the grid stays without hour places rather than showing every
  // place of its days.
  bool GarderGrilleVide = false;

  // Line widths in device pixels, never below one.
  int32_t EpaisseurCours() const;
  int32_t EpaisseurDemiPension() const;
  int32_t EpaisseurBandeComplementaire() const;
  int32_t EpaisseurHoraires() const;
};

class TOptionsImprimableGrille : public TOptionsImprimable {
 public:
  explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> renduCours = nullptr);
  virtual bool TranchesSemaines() const { return false; }

  TRenduGrille RenduGrille;
  uint8_t HorairesAffiches = 0;  // 0 hour scale, 1 in the courses, 2 by sequences
  long double LargeurMaxTranche = 0;  // centimetres; 0 automatic
  TPoliceImpression PoliceTranches{7, 5, "Arial"};
  TPoliceImpression PoliceHoraires{7, 5, "Arial"};
  uint8_t StyleTranches = 0;
  long double FacteurHauteurEnteteTranches = 1.2L;
  int32_t NbLignesHorairesMax = 5;
  uint8_t PositionsHoraire = 1, PositionsTranche = 1;  // bit 0 left or top, bit 1 right or bottom
  std::unique_ptr<TRenduCours> RenduCours;
  int32_t NbGrillesMaxParPage = 1;
  bool OptimiserNbGrillesParPage = false, AutoriserSautPageAnticipe = false, IgnorerGrillesVides = false,
       AutoriserRepetitionGrilles = false;
  std::string PiedGrilles;
  int32_t NbTranchesMin = 0;

  void Charger(const TProprietes& p) override;
  void Sauver(TProprietes& p) const override;
};

// The two bytes of a course element of the product's course rendering.
struct TypeElementRendu {
  uint8_t Actif = 0;
  uint8_t Style = 0;
};
inline void FixerActifElementRendu(TypeElementRendu& e, uint8_t v) { e.Actif = v; }
inline void FixerStyleElementRendu(TypeElementRendu& e, uint8_t v) { e.Style = v; }

}  // namespace vt
