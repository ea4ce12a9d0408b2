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

// Why a row may not be edited: the list is not one of the sheet's or the
// display does not edit with the sheet (nothing to say), a right is
// missing (the rooms of a protected course have their own), or the courses
// have no allowed week among the processing weeks (a course whose weeks are
// still to be given has none), the edit working on those weeks only.
enum class RefusLigneFiche : uint8_t { Aucun, HorsFiche, Droit, DroitSallesProtegees, Semaines };

// categorie: the row's list (0 the subject list .. 6 rooms); affichage: the
// current display edits with the sheet; semainesATraiter: the sheet's
// allowed weeks meet the processing weeks.
RefusLigneFiche RefusModificationLigneFiche(int categorie, const TypeDroitsLigneFiche& droits, bool affichage,
                                            bool semainesATraiter);
inline bool LigneFicheModifiable(int categorie, const TypeDroitsLigneFiche& droits, bool affichage,
                                 bool semainesATraiter) {
  return RefusModificationLigneFiche(categorie, droits, affichage, semainesATraiter) == RefusLigneFiche::Aucun;
}

// The current display lets the sheet edit: the displays that show it, and
// the booking-request list.
bool AffichageEditeAvecFicheCours();

}  // namespace vt
