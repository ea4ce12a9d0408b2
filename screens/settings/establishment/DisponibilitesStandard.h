#pragma once
// The default availabilities page (tab DISPO): the unavailabilities and
// wishes a new teacher or diploma starts with, painted on the week's places.
// They are the availabilities of the kind's standard resource; each drag is
// written when the mouse is released, in one transaction of the base, so a
// refused call leaves the previous defaults and says so.

#include <QWidget>
#include <memory>

#include "foundation/text/Textes.h"
#include "screens/settings/rules/PeintureStandard.h"

class QLabel;
class QToolButton;

namespace vt {

class TCustomGrilleZoom;
class TQLbsSkinComboBox;

VT_TEXTE(EcrStandDisponibilites, "Disponibilités par défaut")
VT_TEXTE(SupConstDisponibiliteParDefautDes, "Disponibilités par défaut des")
// The kinds the page chooses between, under the keys the other screens use.
inline const TChaineRessource Standard_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
VT_TEXTE(EcrStandVeuillezPatienter, "Enregistrement des disponibilités par défaut...")
VT_TEXTE(EcrStandEchecEnregistrement,
         "Les disponibilités par défaut n'ont pas pu être enregistrées : les précédentes sont conservées.")

// Reads the standard resource's codes of a kind (teachers or diplomas) over
// the week's places; the resource cursor is left where it was.
std::vector<uint32_t> LireDisponibilitesStandard(bool diplomes);
// Rewrites them from the codes' unavailability and wish bits; false, with
// the previous ones kept, when a call is refused or fails.
bool EcrireDisponibilitesStandard(bool diplomes, const std::vector<uint32_t>& codes);

class TFicheStandard : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheStandard(QWidget* parent = nullptr);
  ~TFicheStandard() override;

  TQLbsSkinComboBox* CBChoix() const { return choix_; }
  TCustomGrilleZoom* GrilleStandard() const { return grille_; }
  QToolButton* BtnIndisponibilites() const { return btnIndispo_; }
  QToolButton* BtnVoeux() const { return btnVoeux_; }
  const TPeintureStandard& Peinture() const { return peinture_; }
  uint8_t Mode() const { return mode_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Charger();
  void ChoisirMode(uint8_t mode);
  void Curseur();
  void Appuyer(int32_t colonne, int32_t ligne);
  void Deplacer(int32_t colonne, int32_t ligne);
  void Relacher();
  void Repeindre(TypeCellulePeinte a, TypeCellulePeinte b);
  bool Diplomes() const;

  TQLbsSkinComboBox* choix_;
  TCustomGrilleZoom* grille_;
  QToolButton* btnIndispo_;
  QToolButton* btnVoeux_;
  QLabel* labelIndispo_;
  QLabel* labelVoeux_;
  TPeintureStandard peinture_;
  uint8_t mode_ = 1;
  bool consultation_ = false;
};

}  // namespace vt
