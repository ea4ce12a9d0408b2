#pragma once
// The group of a print screen that chooses what the printed course blocks
// show (subject, teachers, rooms ... and how each is named): a tree of the
// rubrics over a course rendering, every tick written back into it at once.
// The timetable and planning print screens share it.

#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <memory>

#include "printing/product/ChoixRendu.h"

namespace vt {

class TCadreRubriquesCours : public QGroupBox {
  Q_OBJECT
 public:
  explicit TCadreRubriquesCours(QWidget* parent = nullptr);
  ~TCadreRubriquesCours() override;

  // The tree rebuilt over that rendering: `ajouter` gives the rubric groups
  // in their order; null leaves the tree empty.
  void Remplir(TRenduCoursVT* rendu, const std::function<void(TImpChoixRendu&)>& ajouter);
  TQLSkinTreeControl* Arbre() const { return arbre_; }
  // After each change written into the rendering.
  std::function<void()> SurChangement;

 private:
  TQLSkinTreeControl* arbre_ = nullptr;
  std::unique_ptr<TImpChoixRendu> choix_;
  TRenduCoursVT* rendu_ = nullptr;
  bool remplissage_ = false;
};

// The rubric groups of the timetables' course texts: subject, TD, options,
// typology, weighting, memo and head count; the plannings' add the session
// date and the groupings.
inline constexpr uint16_t kRubriquesTexteCours = kRubriqueMatiere | kRubriqueTD | kRubriqueOptions |
                                                 kRubriqueTypologie | kRubriquePonderation | kRubriqueMemo |
                                                 kRubriqueEffectif;
inline constexpr uint16_t kRubriquesTextePlanning = kRubriquesTexteCours | kRubriqueDateSeance | kRubriqueRegroupements;
static_assert(kRubriquesTexteCours == 7778 && kRubriquesTextePlanning == 7787);

// The rubric groups of the course texts of a timetable or planning print:
// the groups of `masque` (kRubrique...), then the teachers, the groupings
// (when asked), the diplomas and the rooms, the group of the printed kind
// `genreImpression` (kGenreImp...) captioned as the "other" ones, then the
// sites when their management is on.
void AjouterRubriquesDesRessources(TImpChoixRendu& choix, uint16_t masque, uint8_t genreImpression,
                                   bool regroupements);

// The group that chooses how the rows of a planning name their resource
// (code, name ...), one kind at a time (0 teachers, 1 diplomas, 2 rooms).
class TCadreIdentificationRessources : public QGroupBox {
  Q_OBJECT
 public:
  explicit TCadreIdentificationRessources(QWidget* parent = nullptr);
  ~TCadreIdentificationRessources() override;

  // The tree of that kind over its set; each change is given to `ecrire`.
  void Remplir(uint8_t genre, uint8_t ensemble, std::function<void(uint8_t ensemble)> ecrire);
  TQLSkinTreeControl* Arbre() const { return arbre_; }

 private:
  TQLSkinTreeControl* arbre_ = nullptr;
  std::unique_ptr<TImpChoixRendu> choix_;
  std::function<void(uint8_t)> ecrire_;
  bool remplissage_ = false;
};

}  // namespace vt
