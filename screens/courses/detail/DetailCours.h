#pragma once
// The courses behind a total of the apprenticeship-centre recap columns: the
// courses of the subjects of one course sub-family over a period, optionally
// only those of one teacher, each with its minutes over the counted weeks,
// in the course list's order. Read-only.

#include <QDialog>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

class QTableWidget;
class QPushButton;

namespace vt {

VT_TEXTE(EcrDetailCoursTitreFenetre, "Détail des cours de '")
VT_TEXTE(EcrDetailCoursTitreFenetrePourLeProf, "pour '")
VT_TEXTE(EcrDetailCoursTitreCumulDureeCours, "Cumul")

struct TypeLigneDetailCours {
  uint32_t cours = 0;
  int32_t cle1 = 0, cle2 = 0;  // the course list's sort keys
  int64_t minutes = 0;
};

// Rows of a sub-family over a period; teacher 0 for all. Each course once,
// ordered by the two sort keys.
std::vector<TypeLigneDetailCours> CalculerCoursDetail(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode,
                                                      uint32_t enseignant, bool compterNonPlaces);

class TFicheDetailCours : public QDialog {
  Q_OBJECT
 public:
  TFicheDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                    QWidget* parent = nullptr);
  const std::vector<TypeLigneDetailCours>& Lignes() const noexcept { return lignes_; }
  QTableWidget* Liste() const noexcept { return liste_; }

 private:
  std::vector<TypeLigneDetailCours> lignes_;
  QTableWidget* liste_;
  QPushButton* fermer_;
};

void AfficherDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                         QWidget* parent = nullptr);

}  // namespace vt
