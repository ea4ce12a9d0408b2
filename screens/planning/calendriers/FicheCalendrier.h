#pragma once
// The calendar editor, a page of the settings window: the calendars in name
// order in the program's skinned list (created on its creation row, renamed
// in place by a double click, duplicated, deleted with the Delete key) and
// the five named periods of the selected calendar, each drawn in a week
// editor.

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QGroupBox;
class QPushButton;

namespace vt {

class TQLSkinCustomDomaine;
class TQLSkinListe;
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
  // ligne: a row of the inner list, its creation row (the last fixed row)
  // when the user may edit.
  void Nommer(int ligne, const QString& nom);
  // The calendar of a data row of the inner list (0 for any other row), and
  // the row of a calendar (-1 when it has none).
  uint32_t CalendrierDeLigne(int ligne) const;
  int LigneDeCalendrier(uint32_t calendrier) const;
  void Dupliquer();
  void Supprimer();
  bool Modifiable() const noexcept { return modifiable_; }

  TQLSkinPanelTitre* Titre() const { return titre_; }
  TQLSkinListe* Liste() const { return liste_; }
  QPushButton* BoutonDupliquer() const { return dupliquer_; }
  // The calendar print, general or detailed.
  QPushButton* BoutonImprimerGeneral() const { return imprimerGeneral_; }
  QPushButton* BoutonImprimerDetaille() const { return imprimerDetaille_; }
  QGroupBox* GroupePeriodes() const { return groupe_; }
  // Editor i (1 to 5) shows period 6 - i.
  TQLSkinCustomDomaine* Editeur(int i) const { return editeurs_[size_t(i - 1)]; }
  QLineEdit* Libelle(int i) const { return libelles_[size_t(i - 1)]; }

 private:
  void SurSelection();
  void PeriodeModifiee(int i);
  void LibelleModifie();
  void DeclarerColonne();
  // The name typed in place over its cell, on the creation row or a calendar's.
  void SaisirNom(int colonne, int ligne);

  bool modifiable_ = false;
  bool chargement_ = false;
  TQLSkinPanelTitre* titre_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  std::vector<uint32_t> calendriers_;  // the rows' calendars, in name order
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
