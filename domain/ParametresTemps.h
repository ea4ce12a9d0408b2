#pragma once
// The time parameters of a base ("TPS"): the first date of the school year
// (the Monday that starts week 1), the locked weeks, whether elapsed weeks
// are locked automatically, the working days and the date of the last update
// of the SMS data. Every change of the first date or of the SMS date
// republishes the time frame (TTempsVT), from which the rest of the program
// turns weeks into dates.
//
// Stored after the set's name: the first date (double), the locked weeks
// (64-bit, bit w for week w), the automatic closing (1 byte), the working
// days (4 bytes, the set in the low byte), the SMS date (double).
// Changes journal kinds 0 (first date), 1 (locked weeks), 2 (automatic
// closing) and 3 (SMS date), each with one unnamed value; the working days
// are not journalled: they are chosen when the base is created and change
// afterwards only by reading a file.

#include <cstdint>

#include "base/temps/Jours.h"
#include "database/bases/ParametresBase.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

inline constexpr const char* NomParametresTemps = "TPS";

class TParametresTemps : public TParametresBaseVT {
  VT_PARAMETRES_BASE(TParametresTemps)
  ~TParametresTemps() override;

  // Each always republishes the frame, even when nothing changed.
  void ModifierPremiereDate(TDateTime date);
  void ModifierDateMajSMS(TDateTime date);
  // Compared on weeks 1 to 52 only.
  void ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine);
  void ModifierClotureAutomatique(bool cloture);
  // The working days chosen for a new base (bits 1 to 6, as a file holds
  // them); republishes the frame, whose places of the week follow them.
  void DefinirJoursOuvres(TypeEnsembleJours jours);

  TDateTime PremiereDate() const noexcept { return premiereDate_; }
  const TypeDomaineHebdomadaire& DomaineVerrouillage() const noexcept { return domaineVerrouillage_; }
  bool ClotureAutomatique() const noexcept { return clotureAutomatique_; }
  const TJoursOuvres& JoursOuvres() const noexcept { return joursOuvres_; }
  TDateTime DateMajSMS() const noexcept { return dateMajSMS_; }
  // 52 weeks after the first date: the day after week 52.
  TDateTime DerniereDate() const noexcept { return premiereDate_ + 364; }
  // Week of a date: 1 for the seven days from the first date, 0 or less before it.
  int32_t SemaineDeLaDate(TDateTime date) const noexcept;

  // Installs the frame in the time context (and the grid's count of places).
  void Publier();

 private:
  TDateTime premiereDate_ = 0;
  TypeDomaineHebdomadaire domaineVerrouillage_{};
  bool clotureAutomatique_ = false;
  TJoursOuvres joursOuvres_;
  TDateTime dateMajSMS_ = 0;
};

// The time parameters of a base; nil when it has none.
TParametresTemps* ParametresTempsDe(TNetBase* base);

// A new base takes the working days chosen for it (its creation parameters).
void AbonnerCreationParametresTemps();

}  // namespace vt
