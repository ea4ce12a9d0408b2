#pragma once
// The half-board parameters of a base ("DP"): whether the lunch break
// applies, its range of places of the day, the duration of the lunch
// service, the kinds of resource it concerns, grouping and minimum spacings
// around it, the place that splits the day into half-days, and four breaks.
//
// Stored after the set's name: ACTIVATION, DEBUT, FIN, DUREE, the kinds (a
// cardinal whose low byte is the set), REGROUPEMENTAUTOURDP, the teacher's
// then the class's spacing, PLACEDEMIJOURNEE, then (files from 7.0.0 on)
// each break's flag and place.

#include <array>
#include <cstdint>

#include "base/temps/Grille.h"
#include "database/bases/ParametresBase.h"
#include "database/services/TypesNoyau.h"

namespace vt {

inline constexpr const char* NomParametresDemiPension = "DP";

// Breaks are numbered 1 to 4.
using TypePause = uint8_t;
inline constexpr TypePause NombrePauses = 4;

class TParametresDemiPension : public TParametresBaseVT {
  VT_PARAMETRES_BASE(TParametresDemiPension)

  void ModifierActivation(bool valeur);
  void ModifierDebut(uint32_t valeur);
  void ModifierFin(uint32_t valeur);
  void ModifierDuree(uint32_t valeur);
  void ModifierGenresRessources(TypeListeGenreRessource genres);
  void ModifierRegroupementAutourDP(bool valeur);
  void ModifierEspacementMinimumClasse(uint32_t valeur);
  void ModifierEspacementMinimumProfesseur(uint32_t valeur);
  void ModifierPlaceDemiJournee(uint32_t valeur);
  // A break number outside 1 to 4 changes nothing.
  void ModifierPauseActive(TypePause pause, bool active);
  void ModifierPausePlace(TypePause pause, uint8_t place);

  bool PauseActive(TypePause pause) const;
  uint8_t PausePlace(TypePause pause) const;

  // Mode 0: the defaults of the grid; mode 1: values read from a file brought
  // back into the grid.
  void CorrigerValeurs(int32_t mode);
  // The first place whose start label begins with "12"; else the middle of the day.
  uint32_t PlaceMidi() const;
  // Place values times a div c (on 64 bits); nothing for c = 0.
  void ChangerEchelle(uint32_t a, uint32_t c);

  bool Activation = false;
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  uint32_t Duree = 0;
  TypeListeGenreRessource GenresRessources;
  bool RegroupementAutourDP = false;
  uint32_t EspacementMinimumClasse = 0;
  uint32_t EspacementMinimumProfesseur = 0;
  uint32_t PlaceDemiJournee = 0;

 private:
  std::array<bool, NombrePauses> pausesActives_{};
  std::array<uint8_t, NombrePauses> pausesPlaces_{};
};

// Professeur, Classe, TD and Option.
TypeListeGenreRessource GenresDemiPensionParDefaut();
// "Professeur", "Groupe", "Classe", "TD", "Option", "Salle" of the set, joined by ", ".
std::string TexteGenresRessources(TypeListeGenreRessource genres);

TParametresDemiPension* ParametresDemiPensionDe(TNetBase* base);

}  // namespace vt
