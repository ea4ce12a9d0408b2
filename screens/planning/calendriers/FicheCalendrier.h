#pragma once
// The calendar editor, a page of the settings window: the calendars in name
// order (created on the list's first row, renamed in place, duplicated,
// deleted with the Delete key) and the five named periods of the selected
// calendar, each drawn in a week editor.

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;
class QTableWidget;

namespace vt {

class TQLSkinCustomDomaine;
class TQLSkinPanelTitre;

// The help sheet of the calendar editor.
inline constexpr const char* AideCalendriers = "MFicheCalendriers";

class TFicheCalendrier : public QWidget {
  Q_OBJECT
 public:
  // modifiable: the user's right to edit calendars unless given.
  explicit TFicheCalendrier(QWidget* parent = nullptr, std::optional<bool> modifiable = std::nullopt);
  ~TFicheCalendrier() override;
  // The one page while it exists.
  static TFicheCalendrier* Instance();

  // The list again from the table, the selection kept.
  void Actualiser();
  void Selectionner(uint32_t calendrier);
  uint32_t CalendrierSelectionne() const;
  // Row 0 is the creation row when the user may edit.
  void Nommer(int ligne, const QString& nom);
  void Dupliquer();
  void Supprimer();
  bool Modifiable() const noexcept { return modifiable_; }

  TQLSkinPanelTitre* Titre() const { return titre_; }
  QTableWidget* Liste() const { return liste_; }
  QPushButton* BoutonDupliquer() const { return dupliquer_; }
  // The calendar print, general or detailed.
  QPushButton* BoutonImprimerGeneral() const { return imprimerGeneral_; }
  QPushButton* BoutonImprimerDetaille() const { return imprimerDetaille_; }
  QGroupBox* GroupePeriodes() const { return groupe_; }
  // Editor i (1 to 5) shows period 6 - i.
  TQLSkinCustomDomaine* Editeur(int i) const { return editeurs_[size_t(i - 1)]; }
  QLineEdit* Libelle(int i) const { return libelles_[size_t(i - 1)]; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void SurSelection();
  void PeriodeModifiee(int i);
  void LibelleModifie();
  int LigneCreation() const { return modifiable_ ? 1 : 0; }

  bool modifiable_ = false;
  bool chargement_ = false;
  TQLSkinPanelTitre* titre_ = nullptr;
  QTableWidget* liste_ = nullptr;
  QPushButton* dupliquer_ = nullptr;
  QPushButton* imprimerGeneral_ = nullptr;
  QPushButton* imprimerDetaille_ = nullptr;
  QGroupBox* groupe_ = nullptr;
  std::array<TQLSkinCustomDomaine*, 5> editeurs_{};
  std::array<QLineEdit*, 5> libelles_{};
};

// The page for the settings window's "CALENDRIER" tab.
QWidget* CreerFicheCalendrier(QWidget* parent);

}  // namespace vt
