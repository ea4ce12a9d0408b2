#pragma once
// Whether a row of the course sheet window may be edited (its creation row
// or one of its resources changed through the course editing). The window
// only advises: the course services check the rights again.

#include <cstdint>

namespace vt {

// The booking-request list, where the sheet edits as on the course list.
inline constexpr int32_t GenreListeDemandesReservation = 10;

struct TypeDroitsLigneFiche {
  bool consultation = false;
  bool modifierCours = false;
  // The sheet's first course is protected; rooms of it need their own right.
  bool coursProtege = false;
  bool sallesCoursProteges = false;
};

// categorie: the row's list (0 the subject list .. 6 rooms); affichage: the
// current display edits with the sheet; semainesATraiter: the sheet's
// allowed weeks meet the processing weeks.
bool LigneFicheModifiable(int categorie, const TypeDroitsLigneFiche& droits, bool affichage, bool semainesATraiter);

// The current display lets the sheet edit: the displays that show it, and
// the booking-request list.
bool AffichageEditeAvecFicheCours();

}  // namespace vt
