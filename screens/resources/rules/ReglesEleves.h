#pragma once
// What the student screens decide before any window shows: which students
// the filter of the student list extracts and the title it gives, when a
// change elsewhere makes the chosen filter item stale, the extraction flags
// of the working set, the days on which a student has courses, and the
// checks of what is typed on the list's rows (sex, birth date, national
// number). The extraction and visibility flags live in the student table's
// memory only.

#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupAffEleveTousLesEleves, "Tous les étudiants")
VT_TEXTE(SupAffEleveToutesLesClasses, "Tous les étudiants avec diplôme")
VT_TEXTE(SupAffEleveLesElevesSansClasses, "Les étudiants sans diplôme")
VT_TEXTE(SupAffEleveTousLesGroupes, "Tous les étudiants avec regroupement")
VT_TEXTE(SupAffEleveLesElevesSansGroupes, "Les étudiants sans regroupement")
VT_TEXTE(EcrListeEleveConstEleves, "Étudiants")
VT_TEXTE(EcrListeEleveToutesLesClasses, "Étudiants avec diplôme")
VT_TEXTE(EcrListeEleveTousLesGroupes, "Étudiants avec regroupement")
VT_TEXTE(EcrListeEleveElevesSansClasse, "Étudiants sans diplôme")
VT_TEXTE(EcrListeEleveElevesSansGroupe, "Étudiants sans regroupement")
VT_TEXTE(EcrListeEleveConstElevesDeLaClasse, "Étudiants du diplôme")
VT_TEXTE(EcrListeEleveConstElevesDuGroupe, "Étudiants du regroupement")
VT_TEXTE(SupAffEleveNEstPasValide, "n'est pas valide.")
VT_TEXTE(SupAffEleveNEstPasDateValide, "n'est pas une date valide.")

// ---- Filter of the student list ------------------------------------------------------------

// The grouping of the filter and its chosen item: 0 all students, 1 those of
// some diploma (group), 2 those of none, K >= 3 those of the (K - 3)-th
// diploma (group) offered; -1 none chosen.
inline constexpr uint8_t FiltreParDiplomes = 0, FiltreParGroupes = 1;
struct TFiltreEleves {
  uint8_t genre = FiltreParDiplomes;
  int32_t item = 0;
};
TFiltreEleves& FiltreEleves();
// The filter is the user's between sessions: kept in named entries of his
// properties, written at each change and read when the list opens.
void NoterFiltreEleves();
void RelireFiltreEleves();

// Whether the chosen item still describes the working set after a change
// made elsewhere: 1 a student was created (it has no diploma yet), 2 the
// diplomas or parts of students changed, 3 the working set was changed by
// hand. Any other reason leaves the filter as it is.
bool FiltreElevesReste(int32_t raison, const TFiltreEleves& filtre);
// Puts the item to -1 unless it still holds (see above).
void OublierFiltreEleves(int32_t raison);

// The diplomas (groups) offered after the three fixed items, in name order,
// default articles left out.
std::vector<uint32_t> RessourcesFiltreEleves(uint8_t genre);
// The label of a resource offered, as the lists write it.
using TLibelleRessourceFiltre = std::function<std::string(uint32_t ressource)>;
// The texts of the filter's items, fixed ones first.
std::vector<std::string> ItemsFiltreEleves(uint8_t genre, const std::vector<uint32_t>& ressources,
                                           const TLibelleRessourceFiltre& libelle);
// The students the item extracts, among the visible ones; an item past the
// offered resources (a diploma deleted elsewhere) extracts none.
std::vector<uint32_t> ElevesDuFiltre(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources);
// Marks exactly those students extracted (every other visible student
// not); reports the base modified when a flag changed. Nothing for -1.
void AppliquerFiltreEleves(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources);
// The list's title for the item; a stale item reads as none.
std::string TitreListeEleves(uint8_t genre, int32_t item, const std::vector<uint32_t>& ressources,
                             const TLibelleRessourceFiltre& libelle);

// ---- Extraction -------------------------------------------------------------------------------

// Every visible student whose flag differs gets it; true (and the base
// reported modified) when one changed. The student table's cursor is kept.
bool MarquerElevesExtraits(bool extrait);
// The flag of each student given; the base reported modified.
void MarquerElevesDonnesExtraits(const std::vector<uint32_t>& eleves, bool extrait);
// The students shown by the list: visible and extracted, in table order.
std::vector<uint32_t> ElevesListes();

// ---- Days of presence -------------------------------------------------------------------------

// Seven week sets, one per weekday (0 Monday): the weeks 1 to 52 present in
// each, added up.
uint32_t CompterJoursPresence(const std::array<uint64_t, 7>& jours);
// Over the current student's diplomas, TD groups and options: every placed,
// active course met in the user's period marks its weekday for the weeks
// common to the period, the course and the link.
uint32_t NombreJoursPresenceEleveCourant();
// The weekday sets of the count above; their union (weeks 1 to 52): the
// weeks the current student has courses, as its presence strip shows them.
std::array<uint64_t, 7> JoursPresenceEleveCourant();
uint64_t SemainesPresenceEleveCourant();
std::string TexteNombreJoursPresenceEleveCourant();

// ---- What is typed on the list --------------------------------------------------------------

// "M"/"m" male (false), "F"/"f" female (true), after trimming; else none.
std::optional<bool> SexeSaisi(std::string_view texte);
// A birth date is refused when it is not after -1 or after today.
bool DateNaissanceAcceptable(TDateTime date, TDateTime aujourdhui);
// Today, typed as a birth date, means no date.
TDateTime DateNaissanceSaisie(TDateTime date, TDateTime aujourdhui);
// Another student already holds this national number (an empty one never).
bool NumeroNationalPrisParUnAutre(const std::string& numero, uint32_t eleve);

}  // namespace vt
