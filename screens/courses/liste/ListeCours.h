#pragma once
// The course list of the "COURS" tab: one row per course that is visible,
// present on the displayed weeks and extracted, in the order of the course
// table's list index, drawn and edited by the course columns
// (screens/courses/colonnes) that the user keeps in the column table.
// Selecting rows loads the course sheet; the two sort cursors sort the
// course table's list index again.

#include <QWidget>
#include <set>

#include "screens/courses/colonnes/ColonnesCours.h"
#include "ui/lists/skin/CurseurTri.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLFlatBoutonImage;
class TFicheListeCours2;

// What the columns ask of the list: rows are positions of index 5.
class TEcranListeCoursFiche : public TEcranListeCours {
 public:
  explicit TEcranListeCoursFiche(TFicheListeCours2* fiche) : fiche_(fiche) {}
  uint32_t AllerALaLigne(int32_t ligne) override;
  TypeContexteCelluleCours Contexte(int32_t ligne, uint32_t cours) override;
  void Actualiser(uint8_t colonneModifiee) override;

 private:
  TFicheListeCours2* fiche_;
};

class TFicheListeCours2 : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeCours2(QWidget* parent = nullptr);
  ~TFicheListeCours2() override;
  static TFicheListeCours2* Instance();

  TQLSkinListe* ListeCours() const { return liste_; }
  TQLSkinPanelTitre* PanelTitreCours() const { return titre_; }
  TEcranListeCours* Ecran() { return &ecran_; }

  // IAffichageListe
  int32_t GenreListe() const override { return 8; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& cours) override;
  void Actualiser(bool garderSelection) override;
  void Activer() override;
  void Masquer() override {}

  void InitialiserListeCours();
  // The columns given the column table's widths, places and states
  // (unless garder), the sort criteria kept on visible columns, the list
  // sorted and the cursors put on their columns.
  void ChoisirColonnesDepuisTable(bool garder);
  void AfficherInfosListeCours();
  // The rows selected by the user become the course sheet.
  void AppliquerSelectionListeCours();
  void ChargerFicheDepuisListeCours();
  // After an in-place change of that column: sorted again when it is a
  // criterion, then refreshed.
  void ApresModificationColonne(uint8_t colonne);
  // The column editor over this list.
  void EditerColonnes();
  // The course of data row r (1-based), 0 when none.
  static uint32_t CoursDeLaLigne(uint32_t ligne);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  void TrierSelonCurseurs(TypeTrisChanges tris);
  // The mouse cursor over the list's cell under the point.
  void ActualiserCurseur(const QPoint& p);
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  TQLFlatBoutonImage* boutonReduction_ = nullptr;
  TEcranListeCoursFiche ecran_{this};
  bool ctrl_ = false;
};

// The hint of the course list's column title of that identifier, as the
// user's settings and the base give it; empty for a column without one.
std::string BulleTitreListeCours(const std::string& identifiant);

// The column kind of the course list in the column table.
inline constexpr uint8_t SorteColonnesListeCours = 14;

// Registers the frame with the main window's displays and fills what the
// refresh of course displays and the course sort ask of the course list.
void InstallerListeCours();

}  // namespace vt
