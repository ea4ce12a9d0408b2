#pragma once
// The sheet of the "DEBUTCOURS" displays of the teachers and diplomas tabs:
// for the one selected teacher or diploma, a row per course (for a teacher,
// per course and diploma) with its first date, the weeks it runs under a
// months band, its last date, its duration and its number of lessons.

#include <QLabel>
#include <QWidget>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/DebutCours.h"
#include "screens/resources/sheets/OccupationMatiere.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QTableWidget;

namespace vt {

VT_TEXTE(SupConstDebutDesCours, "Début des cours")
VT_TEXTE(EcrAffDebutCoursProfAucuneSelection, "Sélectionnez un enseignant dans la liste.")
VT_TEXTE(EcrAffDebutCoursDiplomeAucuneSelection, "Sélectionnez un diplôme dans la liste.")
VT_TEXTE(SupConstMatiere2, "Matière")
VT_TEXTE(SupConstDebut, "Début")
VT_TEXTE(SupConstFin, "Fin")
VT_TEXTE(SupConstNbSeance, "Nb séances")

class TFicheAffichageDebutCours : public QWidget, public IAffichageFiche {
  Q_OBJECT

 public:
  explicit TFicheAffichageDebutCours(QWidget* parent);
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  const TAffichageDebutCours& Table() const { return table_; }
  QTableWidget* Liste() const { return liste_; }
  QLabel* Titre() const { return titre_; }
  QLabel* Message() const { return message_; }

 private:
  void Ajuster();
  TAffichageDebutCours table_;
  uint8_t genreListe_ = 0;
  QLabel* titre_;
  QLabel* message_;
  QTableWidget* liste_;
};

void EnregistrerFicheDebutCours();

}  // namespace vt
