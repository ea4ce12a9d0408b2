#pragma once
// The students' presence print ("ETUDIANTS.PRESENCE"): presence weeks or
// the calendars of presence days; a student is present when one of the
// resources he belongs to is.

#include "printing/screens/kinds/EcrImpDomaineDePresence.h"

namespace vt {

VT_TEXTE(EcrImpEleveDomaineDePresenceTitreFenetre, "Impression des semaines de présence des étudiants")
VT_TEXTE(EcrImpEleveDomaineDePresenceTitre, "Semaines de présence des étudiants")

// The union of the presence weeks of the student's resources, weeks 1 to 52.
uint64_t SemainesPresenceEleve(uint32_t eleve);
bool ElevePresentLe(uint32_t eleve, TDateTime date, int32_t semaine);

const TGenrePresence& GenrePresenceEleves();

class TFicheImpEleveDomaineDePresence : public TFicheImpDomaineDePresence {
  Q_OBJECT
 public:
  explicit TFicheImpEleveDomaineDePresence(QWidget* parent = nullptr)
      : TFicheImpDomaineDePresence(parent, GenrePresenceEleves()) {}
};

}  // namespace vt
