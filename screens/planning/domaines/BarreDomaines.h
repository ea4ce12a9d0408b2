#pragma once
// The main window's domain bar: the user's working weeks at the bottom, then
// the potential weeks and the course weeks of the course sheet's courses,
// and on top the weeks of the sheet's selected resource. A change in one of
// its editors goes through the week-domain entry's pre- and post-modification
// handlers, which sort the courses, ask and call the course service.

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/planning/domaines/SaisieDomaines.h"

namespace vt {

class TQLSkinObjetDomaine;
class TQLSkinCustomDomaine;

VT_TEXTE(EcrBarreDomainesTravail, "Travail")
VT_TEXTE(EcrBarreDomainesCours, "Cours")
VT_TEXTE(EcrBarreDomainesRessource, "Ressource")

class TBarreDomaines : public QWidget {
  Q_OBJECT
 public:
  explicit TBarreDomaines(QWidget* parent = nullptr, bool potentielAffiche = true);
  ~TBarreDomaines() override;
  // The editors take the working weeks, the sheet's weeks and its selected
  // resource's weeks again.
  void Actualiser();
  TQLSkinObjetDomaine* Objet() const noexcept { return objet_; }
  // The editor of a kind (1 working weeks .. 4 resource weeks); null when
  // that kind has no editor.
  TQLSkinCustomDomaine* EditeurDuGenre(int32_t genre) const;

 private:
  TypeEtatEditeurDomaine Etat(const TQLSkinCustomDomaine* editeur) const;
  void Fin();
  void HorsIntervalle();
  TQLSkinObjetDomaine* objet_;
  std::array<int32_t, 5> numeros_{};
  std::vector<std::string> libelles_;
  // The resource whose weeks the top row shows (0: none).
  uint32_t ressource_ = 0;
  bool actualisation_ = false;
};

// The bar of the main window, when built.
TBarreDomaines* BarreDomainesPrincipale();
// Builds the main window's bar under parent (once).
TBarreDomaines* CreerBarreDomaines(QWidget* parent);
// Refreshes the main window's bar, when there is one.
void ActualiserBarreDomaines();

}  // namespace vt
