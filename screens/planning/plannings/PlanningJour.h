#pragma once
// The planning by day: one column per resource selected in the current
// teacher, diploma or room list, one line per place of the day, and a tab
// per working day above the grid. The day shown is shared by every opening.

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/plannings/CadrePlanning.h"

class QTabBar;

namespace vt {

// The day shown (working-day index), kept while the program runs.
int32_t& JourAffichePlanning();

// The tab texts: the day's date when the weeks are a single week, otherwise
// the weekday's name.
QStringList TitresOngletsJours(uint64_t semaines);

class TFicheAffichagePlanning : public TCadrePlanning {
  Q_OBJECT
  VT_PLANNING_DE_LISTE(TFicheAffichagePlanning)
  // One column per resource (through its composition link, each once).
  void AfficherRessources(const std::vector<uint32_t>& ressources);
  // The refresh on these resources: the columns under the wait window, the
  // sheet on their courses, a single course to place on its best day.
  void AfficherSelection(const std::vector<uint32_t>& ressources);
  const std::vector<uint32_t>& Ressources() const { return ressources_; }
  QTabBar* Onglets() const { return onglets_; }
  // Every column shows that working day; the moving block keeps its slot.
  void ChangerJour(int32_t jour);
  // Leaving the display, the sheet holds the course list's selection again.
  void Masquer() override;

 protected:
  void Disposer() override;

 private:
  // The sheet on the course list's selection of the columns' courses; of
  // several, those placed on the day shown.
  void ChargerFicheDuJour();
  // A single course not placed: the tab of the day of its best place.
  void AllerAuJourDeLaMeilleurePlace();
  // The user's three related-course settings of the plannings as the
  // display found them, put back when it goes: what was changed while it
  // stood was for this display only.
  struct TParenteAOuverture {
    TypeTroisOctets valeurs = ParametresUtilisateur().AffichageParente();
    ~TParenteAOuverture() { ParametresUtilisateur().DefinirAffichageParente(valeurs); }
  } parente_;
  QTabBar* onglets_;
  std::vector<uint32_t> ressources_;
  bool remplissage_ = false;
};

}  // namespace vt
