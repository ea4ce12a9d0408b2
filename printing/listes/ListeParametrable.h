#pragma once
// The column layout editor of the list prints: the printed columns side by
// side as the titles of a small list, moved and sized with the mouse or by
// a width typed in millimetres, over a strip showing how much of the row
// fits on the page (the printed zone, given by the print panel whenever the
// page changes). Columns that begin beyond the zone are not printed; the one
// that straddles its end is printed cut.

#include <QGroupBox>
#include <QRect>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "printing/listes/ReglesPanneauListe.h"

class QLabel;
class QFrame;
class QPainter;

namespace vt {

// A caption of the print panel or of its column editor: built-in, or its
// key's text (impliste::LibellePanneau).
inline QString QLibelle(const TChaineRessource& texte) {
  return QString::fromStdString(impliste::LibellePanneau(texte));
}


class TQLSkinListe;
class IGestionnaireColonnes;

VT_TEXTE(QLSkinListeParametrableTitre, "Organisation des colonnes")
VT_TEXTE(VclQrListeParametrableZoneImprimee, "Zone imprimée :")
VT_TEXTE(VclQrListeParametrableMM, "mm")
VT_TEXTE(VclQrListeParametrableInfoHaut, "Modifiez l ordre des colonnes en les déplaçant à la souris.")
VT_TEXTE(VclQrListeParametrableInfoBas,
         "Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.")
VT_TEXTE(VclQrListeParametrableColonneNulle, "La largeur d'une colonne ne peut pas être nulle.")
VT_TEXTE(VclQrListeParametrableColonneEntiere, "La largeur d'une colonne doit être un nombre entier de millimètres.")

class TQLSkinListeParametrable : public QGroupBox {
  Q_OBJECT
 public:
  explicit TQLSkinListeParametrable(QWidget* parent = nullptr);

  // The list the column manager fills (its columns are the offered ones,
  // the printed ones shown).
  TQLSkinListe* Liste() const noexcept { return liste_; }
  void FixerGestionnaire(IGestionnaireColonnes* g) { gestionnaire_ = g; }

  // Share of the strip given to the zone until the columns define it: kept
  // only above 0 and at most 1.
  double RapportPositionHorsZone() const noexcept { return rapport_; }
  void FixerRapportPositionHorsZone(double r);

  long double LargeurZoneMm() const noexcept { return echelle_.mm; }
  int32_t LargeurZonePixels() const noexcept { return echelle_.pixels; }
  const impliste::TEchelleZone& Echelle() const noexcept { return echelle_; }
  void FixerLargeurZone(long double mm);
  QString TexteZone() const;

  // Display positions from 1, over the shown columns.
  int32_t NombreColonnesVisibles() const;
  int32_t NombreColonnesDansZone() const;
  QString IdentifiantColonne(int32_t position) const;
  int32_t LargeurColonnePixels(int32_t position) const;
  int32_t LargeurColonneDixiemes(int32_t position) const;
  int32_t LargeurColonneImprimee(int32_t position) const;
  // The printed widths of all the shown columns, in display order, narrowed
  // together to the zone when they pass it.
  std::vector<int32_t> LargeursColonnesRamenees() const;

  // A width typed for the shown column at position: refused with the
  // message of its kind (null, not whole) and then unchanged; answers
  // whether it was taken.
  bool SaisirLargeurColonne(int32_t position, const QString& texte);
  // Pixel widths from the printed widths at the zone's scale (after the
  // manager declared the columns), then the zone placed; the row under the
  // titles shows each column's printed width and takes a typed one.
  void AppliquerLargeursImprimees();
  // The width row's cell of a column: white in the zone, the out-of-zone
  // colour beyond its marker, the width in whole millimetres (with the unit
  // when it fits), the part past the marker hatched.
  void DessinerTitreColonne(QPainter& p, int32_t colonne, const QRect& rect);
  // The width typed in place over the width row's cell of the shown column
  // at position (at most 3 characters): taken or refused as typed; left
  // without validating, the printed width is rounded to whole millimetres.
  void EditerLargeurColonne(int32_t position, const QRect& cellule);
  // The text the in-place entry ends with, for tests (none: a user types).
  std::function<bool(QString& texte)> SaisieLargeur;
  // The zone label placed where the printed widths run out.
  void AjusterZone();

  QLabel* LibelleZone() const noexcept { return zone_; }
  QFrame* Marqueur() const noexcept { return marqueur_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Disposer();
  void Signaler();
  void PreparerLigneLargeurs();
  // The column's printed width and pixels from whole millimetres.
  void FixerLargeurMm(int32_t colonne, int32_t mm);
  int32_t PositionDeColonne(int32_t colonne) const;
  void SurLargeursChangees();
  std::vector<int32_t> ColonnesVisibles() const;  // column numbers in display order

  TQLSkinListe* liste_ = nullptr;
  QLabel* zone_ = nullptr;
  QLabel* horsZone_ = nullptr;
  QFrame* marqueur_ = nullptr;
  IGestionnaireColonnes* gestionnaire_ = nullptr;
  impliste::TEchelleZone echelle_;
  double rapport_ = 0.8;
  int32_t largeurLibelle_ = 0;
  bool enCours_ = false;
};

}  // namespace vt
