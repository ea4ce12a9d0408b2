#pragma once
// Durations as text, for traces: a duration is a number of days. The text
// gives the number, then its split into days, hours, minutes, seconds and
// milliseconds ("1.5 soit 1 jour 12 heures"); reading takes the number back.

#include <string>
#include <string_view>

#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(FormateurDuree_RS_ErreurChaineEnDuree_S, "Impossible de convertir en durée la chaîne \"%s\".")

class TErreurChaineEnDuree : public TErreur {
  VT_CLASSE(TErreurChaineEnDuree, TErreur)
 public:
  using TErreur::TErreur;
  // The message names the text, followed by a blank and the complement when
  // there is one.
  TErreurChaineEnDuree(std::string_view chaine, std::string_view complement);
};

class TCustomFormateurDuree : public TObject {
  VT_CLASSE(TCustomFormateurDuree, TObject)
 public:
  virtual std::string DureeEnTexte(double duree) = 0;
  // The duration read from the text; on failure NaN and an error (collected).
  virtual TErreurChaineEnDuree* TexteEnDuree(std::string_view texte, double& duree) = 0;
};

class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  VT_CLASSE(TFormateurDureePourDebogage, TCustomFormateurDuree)
 public:
  std::string DureeEnTexte(double duree) override;
  TErreurChaineEnDuree* TexteEnDuree(std::string_view texte, double& duree) override;
};

}  // namespace vt
