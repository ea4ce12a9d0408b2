#pragma once
// The teachers' presence print ("PROFESSEURS.PRESENCE"): presence weeks or
// the calendars of presence days.

#include "printing/screens/kinds/EcrImpDomaineDePresence.h"

namespace vt {

VT_TEXTE(EcrImpEnseignantDomaineDePresenceTitreFenetre, "Impression des semaines de présence des enseignants")
VT_TEXTE(EcrImpEnseignantDomaineDePresencetitre, "Semaines de présence des enseignants")

// The weeks (bit n) in which a teacher has a placed course.
inline uint64_t SemainesPresenceEnseignant(uint32_t enseignant) { return SemainesPresenceRessource(enseignant); }
inline bool EnseignantPresentLe(uint32_t enseignant, TDateTime date, int32_t semaine) {
  return RessourcePresenteLe(enseignant, date, semaine);
}
// The days of the year the teacher has a course on.
int32_t NombreJoursPresenceEnseignant(uint32_t enseignant);

const TGenrePresence& GenrePresenceEnseignants();

class TFicheImpEnseignantDomaineDePresence : public TFicheImpDomaineDePresence {
  Q_OBJECT
 public:
  explicit TFicheImpEnseignantDomaineDePresence(QWidget* parent = nullptr)
      : TFicheImpDomaineDePresence(parent, GenrePresenceEnseignants()) {}
};

}  // namespace vt
