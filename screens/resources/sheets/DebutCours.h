#pragma once
// The sheet of the "DEBUTCOURS" displays of the teachers and diplomas tabs:
// for the one selected teacher or diploma, a row per course (for a teacher,
// per course and diploma) with its first date, the weeks it runs under a
// months band, its last date, its duration and its number of lessons.

#include <QLabel>
#include <QWidget>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/rules/DebutCours.h"
#include "screens/resources/sheets/OccupationMatiere.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

class TQLSkinCustomDomaine;
class TQLSkinListe;
class TQLSkinPanelTitre;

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
  ~TFicheAffichageDebutCours() override;
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  const TLignesDebutCours& Table() const { return table_; }
  TQLSkinListe* Liste() const { return liste_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  QLabel* Message() const { return message_; }
  uint8_t GenreListe() const noexcept { return genreListe_; }
  // The months over the period column's second title row.
  TQLSkinCustomDomaine* DomaineTitre() const { return domaineTitre_; }
  // The text of a column's cell on a list row; "?" for another column.
  std::string TexteCelluleDebutCours(const std::string& identifiant, int32_t aRow) const;
  // The row's weeks placed over its period cell (visible rows only); the
  // controls of rows scrolled away are hidden until drawn again.
  void PlacerDomaineLigne(int32_t aRow, const QRect& cellule, bool selectionnee);
  void PlacerDomaineTitre(const QRect& cellule);
  void MasquerDomaines();
  TQLSkinCustomDomaine* DomaineLigne(int32_t aRow) const;

 private:
  void InitialiserColonnesDebutCours();
  void AjusterListeDebutCours();
  TLignesDebutCours table_;
  uint8_t genreListe_ = 0;
  TQLSkinPanelTitre* titre_ = nullptr;
  QLabel* message_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  TQLSkinCustomDomaine* domaineTitre_ = nullptr;
  // One control a visible row, by the row's place from the top.
  std::vector<TQLSkinCustomDomaine*> domaines_;
};

void EnregistrerFicheDebutCours();

}  // namespace vt
