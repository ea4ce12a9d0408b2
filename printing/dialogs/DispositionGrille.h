#pragma once
// The "layout" part of the grid print dialogs: which axis carries the hours
// and which the slices, on which sides their labels are printed, the page
// orientation, and the range of days and hours printed. It edits in place
// the report's orientation and the grid options of the report's grid
// printable, and keeps the sheet sketch in step. The print screens re-parent
// its three panels into their own boxes.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/rules/Options.h"
#include "printing/rules/OptionsGrille.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vt {

class TQLSkinImpressionPrevi;

VT_TEXTE(SupConstPortrait1, "Portrait")
VT_TEXTE(SupConstPaysage1, "Paysage")
// Keys the planning screens hold too: one text each in the language module.
inline const TChaineRessource ImpressionSupConstDu{"SupConstDu1", "du"};
inline const TChaineRessource ImpressionSupConstAu{"SupConstAu", "au"};
VT_TEXTE(SupConstDe1, "De")
inline const TChaineRessource ImpressionSupConstA1{"SupConstà1", "à"};
VT_TEXTE(FrameImpressionGrilleDipositionPermuterAxes, "Permuter les axes")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_Heures, "Heures")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_Jours, "Jours")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_Horizontal, "Horizontal :")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_Vertical, "Vertical :")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_AGauche, "A gauche")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_ADroite, "A droite")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_EnHaut, "En haut")
VT_TEXTE(FrameImpressionGrilleDisposition_RS_EnBas, "En bas")

// The rules of the frame, on the options alone.
namespace disposition {
// A side box: its bit set or cleared in the byte; an axis always keeps one
// side of labels (the opposite bit comes back when both are cleared).
// Answers the byte.
uint8_t Cote(uint8_t positions, int32_t bit, bool coche);
// Hours as rows inverted, the two position bytes exchanged.
void PermuterAxes(TOptionsImprimableGrille& o);
// The days printed as the run from first to last, the other end following
// when it is passed.
void JourDebut(TRenduGrille& r, uint32_t premier);
void JourFin(TRenduGrille& r, uint32_t dernier);
void HeureDebut(TRenduGrille& r, uint32_t place);
void HeureFin(TRenduGrille& r, uint32_t place);
// The ranges brought within the working days and places of the day.
void BornerPlages(TRenduGrille& r, uint32_t jours, uint32_t places);
}  // namespace disposition

class TFrameImpGrilleDisposition : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpGrilleDisposition(QWidget* parent = nullptr);

  void Initialiser(TOptionsRapport& rapport, TOptionsImprimableGrille& grille, std::function<void()> surChangement,
                   TQLSkinImpressionPrevi* apercu);
  void LibelleJours(const QString& texte);

  QWidget* PanelDefinitionAxes() const { return axes_; }
  QWidget* PanelOrientation() const { return orientation_; }
  QWidget* PanelDefinitionPlage() const { return plage_; }
  QRadioButton* Portrait() const { return portrait_; }
  QRadioButton* Paysage() const { return paysage_; }
  QCheckBox* AGauche() const { return gauche_; }
  QCheckBox* ADroite() const { return droite_; }
  QCheckBox* EnHaut() const { return haut_; }
  QCheckBox* EnBas() const { return bas_; }
  // The two arrows that swap the axes (up: the line goes behind; down: it
  // comes in front); both do the same, as a double click on either axis's
  // name does.
  QPushButton* Permuter() const { return permuter_; }
  QPushButton* PermuterBas() const { return permuterBas_; }
  QComboBox* JourDebut() const { return jourDebut_; }
  QComboBox* JourFin() const { return jourFin_; }
  QComboBox* HeureDebut() const { return heureDebut_; }
  QComboBox* HeureFin() const { return heureFin_; }
  QLabel* LabelJours() const { return jours_; }
  QLabel* LabelHeures() const { return heures_; }
  void ActualiserAxes();

 private:
  void RemplirPlages();
  void Cocher(int32_t cote, bool coche);
  void Notifier();
  void PermuterLesAxes();
  bool eventFilter(QObject* objet, QEvent* e) override;

  TOptionsRapport* rapport_ = nullptr;
  TOptionsImprimableGrille* grille_ = nullptr;
  TQLSkinImpressionPrevi* apercu_ = nullptr;
  std::function<void()> surChangement_;
  bool chargement_ = false;
  QWidget *axes_ = nullptr, *orientation_ = nullptr, *plage_ = nullptr;
  QRadioButton *portrait_ = nullptr, *paysage_ = nullptr;
  QCheckBox *gauche_ = nullptr, *droite_ = nullptr, *haut_ = nullptr, *bas_ = nullptr;
  QPushButton *permuter_ = nullptr, *permuterBas_ = nullptr;
  QComboBox *jourDebut_ = nullptr, *jourFin_ = nullptr, *heureDebut_ = nullptr, *heureFin_ = nullptr;
  QLabel *jours_ = nullptr, *heures_ = nullptr;
};

}  // namespace vt
