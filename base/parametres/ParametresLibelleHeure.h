#pragma once
// The hour labels of a base ("LIBH"): a start and an end label for every
// place of the day, each shown on screen or not, printed or not. The end of
// place p and the start of place p + 1 are the same moment: their
// visibilities are kept equal, their labels are independent.
//
// An entry is 9 bytes, held as stored: a length (0 to 6), six characters in
// the stored code page, VE (shown) and VI (printed). The tables hold one
// entry per place of the largest grid and one more (145). Stored: after the
// set's name (files from 7.0 on), the start then the end entry of each place
// of the day.
//
// Also the routines that write a number of places as a duration, and build,
// split and check a label ("08h00").

#include <array>
#include <cstdint>
#include <string>

#include "base/temps/Grille.h"
#include "database/bases/ParametresBase.h"

namespace vt {

inline const TChaineRessource LibelleHeure_RS_Separateur{"SupConstH", "h"};

inline constexpr const char* NomParametresLibelleHeure = "LIBH";

enum TypePositionPlage : uint8_t { H_Debut, H_Fin };

#pragma pack(push, 1)
struct TypeLibelleHeure {
  uint8_t longueur;
  char caracteres[6];
  uint8_t visibleEcran;
  uint8_t visibleImpression;
};
#pragma pack(pop)
static_assert(sizeof(TypeLibelleHeure) == 9);

inline constexpr uint32_t NombreLibellesHeure = PlacesParJourMaximum + 1;

class TParametresLibelleHeure : public TParametresBaseVT {
  // Initialiser: the labels from 8 o'clock, on the current grid.
  VT_PARAMETRES_BASE(TParametresLibelleHeure)
  int32_t NombreLignesSQL() override { return int32_t(PlacesParJour()); }

  // A place beyond the tables reads as an empty hidden label and is never written.
  std::string LireLibelle(TypePositionPlage position, uint32_t place) const;
  bool EstVisibleEcran(TypePositionPlage position, uint32_t place) const;
  bool EstVisibleImpression(TypePositionPlage position, uint32_t place) const;
  // Kind 0: the text cut to 6 characters; kinds 1 and 2: the visibilities.
  void ModifierLibelle(TypePositionPlage position, uint32_t place, const std::string& texte);
  void ModifierVisibleEcran(TypePositionPlage position, uint32_t place, bool visible);
  void ModifierVisibleImpression(TypePositionPlage position, uint32_t place, bool visible);

  // Regular labels from that place to one past the last place of the day,
  // starting at the time of the text.
  void GenererLibelles(uint32_t premiere, const std::string& texte);
  // The start of the day and the end of its last place are shown; each end
  // takes the visibilities of the next start.
  void FixerVisibilites();

  const TypeLibelleHeure& Entree(TypePositionPlage position, uint32_t place) const;

 private:
  using TTable = std::array<std::array<TypeLibelleHeure, NombreLibellesHeure>, 2>;
  TypeLibelleHeure* EntreeModifiable(TypePositionPlage position, uint32_t place);
  void JournaliserEntree(int32_t genre, TypePositionPlage position, uint32_t place, TCustomParametre* valeur);
  void LireAvecConversion(IFormatter* formateur);

  TTable libelles_{};
};

TParametresLibelleHeure* ParametresLibelleHeureDe(TNetBase* base);

// Hours and minutes of a number of half places, by the current places per
// hour ("7h30"); empty for an hour of 3 or 5 places. With no separator
// given, the label's. A one-digit hour gets a blank in front.
std::string LibelleHeure(uint32_t demiPlaces, const std::string* separateur = nullptr);
// The same with the hours grouped by thousands ("2 469h00").
std::string LibelleHeureMilliers(uint32_t demiPlaces, const std::string* separateur = nullptr);
// The short weekday of a place of the week and its times, from the hour
// labels of the current base: "lun. 08h00-10h00" (no end for a duration of 0).
std::string LibelleJourHoraire(uint32_t place, uint32_t duree);
// Hours and minutes of a label; a part that is not a number gives 0.
void DecomposerHoraire(const std::string& texte, int32_t& heures, int32_t& minutes);
// The label of that time: minutes brought into 0..59 once, hours into 0..23,
// the hours padded to 2 characters with the padding character.
std::string FormaterHoraire(int64_t heures, int64_t minutes, char remplissage);
// Two characters (a blank or a digit, then a digit), the separator, two digits.
bool EstHoraireValide(const std::string& texte);

}  // namespace vt
