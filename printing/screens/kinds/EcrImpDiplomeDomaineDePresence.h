#pragma once
// The diplomas' presence weeks ("CLASSES.PRESENCE"): a line per diploma,
// and per TD group and option when the diploma list shows them, in the
// list's style of its parts. No calendar.

#include "printing/screens/kinds/EcrImpDomaineDePresence.h"

namespace vt {

VT_TEXTE(EcrImpDiplomeDomaineDePresenceTitreFenetre, "Impression des semaines de présence des diplômes")
VT_TEXTE(ecrImpDiplomeDomaineDePresencetitre, "Semaines de présence des diplômes")

const TGenrePresence& GenrePresenceDiplomes();

class TFicheImpDiplomeDomaineDePresence : public TFicheImpDomaineDePresence {
  Q_OBJECT
 public:
  explicit TFicheImpDiplomeDomaineDePresence(QWidget* parent = nullptr)
      : TFicheImpDomaineDePresence(parent, GenrePresenceDiplomes()) {}
};

}  // namespace vt
