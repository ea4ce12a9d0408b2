#pragma once
// The options of the courses-of-a-resource display: chronological or
// accumulated order, the optional columns and what the sums count. Each
// change is written to the user's preferences at once; the display rebuilds
// when the dialog closes.

#include <QDialog>

#include "foundation/text/Textes.h"

class QCheckBox;
class QRadioButton;

namespace vt {

VT_TEXTE(SupConstApport1, "Apport")

VT_TEXTE(EcrAffCoursDeRessourcesParametreListeCours, "Paramètres de la liste des cours")

class TFicheParamCoursDeRessource : public QDialog {
  Q_OBJECT
 public:
  // genreListe: 3 teachers, 4 diplomas, 5 students, 6 groups.
  TFicheParamCoursDeRessource(int32_t genreListe, QWidget* parent = nullptr);

  QRadioButton* OrdreChrono() const { return chrono_; }
  QRadioButton* ParCumul() const { return cumul_; }
  QCheckBox* ColonneSalle() const { return salle_; }
  QCheckBox* ColonnePonderation() const { return ponderation_; }
  QCheckBox* ColonneTotal() const { return total_; }
  QCheckBox* ColonneCursus() const { return cursus_; }
  QCheckBox* JoursFeries() const { return feries_; }
  QCheckBox* NonPlaces() const { return nonPlaces_; }
  QCheckBox* Extraits() const { return extraits_; }
  QCheckBox* RattacherTdOptions() const { return rattacher_; }

 private:
  void ChoisirOrdre(bool cumul);
  void BasculerColonne(uint8_t bit, bool coche);
  void ActualiserEtats();

  int32_t genre_;
  QRadioButton* chrono_;
  QRadioButton* cumul_;
  QCheckBox* salle_;
  QCheckBox* ponderation_;
  QCheckBox* total_;
  QCheckBox* cursus_;
  QCheckBox* feries_;
  QCheckBox* nonPlaces_;
  QCheckBox* extraits_;
  QCheckBox* rattacher_;
};

}  // namespace vt
