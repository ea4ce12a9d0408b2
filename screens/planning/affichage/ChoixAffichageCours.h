#pragma once
// The frames through which a user chooses what the course blocks show: the
// order frame (items of a timetable kind, shown or not, moved up or down,
// the colour of the blocks) with the session-number frame, and a preview of
// a block drawn in the chosen order. No OK nor Cancel: every click is
// written at once into the user's parameters; the window that holds the
// frame saves them and refreshes the displays when it closes.

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vt {

class TQLFlatBoutonImage;
class TQLSkinListe;
class TQLSkinPuceTitre;

// The per-user settings the frames write.
struct TPortsChoixAffichage {
  // Colour of the blocks: 0 subject, 1 typology, 2 site.
  std::function<uint8_t()> AffichageSites;
  std::function<void(uint8_t)> ChangerAffichageSites;
  // Session numbers: 0 none, 1 by service, 2 by audience and subject, 3 by audience and teacher.
  std::function<uint8_t()> NumeroOrdreSeance;
  std::function<void(uint8_t)> ChangerNumeroOrdreSeance;
  // The course list refreshed after a change of the session numbers.
  std::function<void()> ActualiserListeCours;
  // The days of the grids: how many are shown at once, across or down, and
  // whether a day's hint shows its date; the count of working days.
  std::function<uint32_t()> NombreJoursAffiches;
  std::function<void(uint32_t)> ChangerNombreJoursAffiches;
  std::function<bool()> JoursVerticaux;
  std::function<void(bool)> ChangerJoursVerticaux;
  std::function<bool()> DateDansHintGrille;
  std::function<void(bool)> ChangerDateDansHintGrille;
  std::function<uint32_t()> NombreJoursOuvres;
  // A line of the preview block for an item (sample texts when empty).
  std::function<std::string(uint8_t element)> TexteExemple;
};
TPortsChoixAffichage& PortsChoixAffichage();
// The members on the user's parameters.
void InstallerChoixAffichage();

// The course block as the grid writes it: one line per shown item, in order.
class TApercuBlocCours : public QWidget {
  Q_OBJECT
 public:
  explicit TApercuBlocCours(QWidget* parent = nullptr);
  void SetGenre(uint8_t genre);
  QSize sizeHint() const override { return {170, 120}; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  uint8_t genre_ = 0;
};

class TFicheChoixAffichageNumeroOrdreSeance : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheChoixAffichageNumeroOrdreSeance(QWidget* parent = nullptr);
  QCheckBox* Case() const { return case_; }
  QRadioButton* Bouton(int32_t mode) const { return boutons_[mode - 1]; }
  void MettreAJourChecked();

 private:
  void Ecrire(uint8_t mode);
  QCheckBox* case_;
  QRadioButton* boutons_[3];
};

// The days-display frame: direction of the days, date in the hints, number
// of days shown (written when the frame goes).
class TFicheChoixAffichageCoursAffichage : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheChoixAffichageCoursAffichage(QWidget* parent = nullptr);
  ~TFicheChoixAffichageCoursAffichage() override;
  void SetNombreJoursVisible(bool visible);
  void SetJoursVisible(bool visible);
  QComboBox* NombreJours() const { return nombre_; }
  QRadioButton* Verticaux() const { return verticaux_; }
  QCheckBox* DateDansHint() const { return hint_; }

 private:
  QWidget *panelJours_, *panelNombre_;
  QRadioButton *horizontaux_, *verticaux_;
  QCheckBox* hint_;
  QComboBox* nombre_;
};

class TFicheChoixAffichageCoursOrdre : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheChoixAffichageCoursOrdre(QWidget* parent = nullptr);
  void SetGenreRessource(uint8_t genre);
  uint8_t GenreSelectionne() const;
  // The row selected in the list (1 first; 0 none).
  int32_t LigneSelectionnee() const;
  void SelectionnerLigne(int32_t ligne);
  void BtnUpClick();
  void BtnDownClick();
  // A click in the first column toggles the item of the row.
  void BasculerLigne(int32_t ligne);

  QComboBox* Combo() const { return combo_; }
  // The program's skinned list: a title row, then one row per item; the
  // arrows on its bar move the selected item.
  TQLSkinListe* Liste() const { return liste_; }
  TQLFlatBoutonImage* BtnUp() const { return haut_; }
  TQLFlatBoutonImage* BtnDown() const { return bas_; }
  QRadioButton* CouleurSite() const { return couleurs_[2]; }
  // The field frame of the selected row's item (none for the others) and its
  // title (empty while the title is hidden).
  QWidget* CadreChamps() const { return champs_; }
  QString TitreChamps() const;
  TQLSkinPuceTitre* PuceTitreChamps() const { return titreChamps_; }

 private:
  void ActualiserListeGenre();
  void MiseAJourBoutons();
  void DeclarerColonnes();
  // The item of a row of the inner list (-1 for the title row and past the end).
  int ElementDeLigne(int32_t ligne) const;

  QComboBox* combo_;
  TQLSkinListe* liste_;
  TQLFlatBoutonImage *haut_, *bas_;
  std::vector<uint8_t> lignes_;  // the items of the rows, from the first data row
  QRadioButton* couleurs_[3];
  TApercuBlocCours* apercu_;
  TQLSkinPuceTitre* titreChamps_;
  QWidget* parametres_;
  QWidget* champs_ = nullptr;
  TFicheChoixAffichageNumeroOrdreSeance* numeros_;
};

// A window holding the order frame, from the menu; the parameters are
// marked modified by each click, and the displays refreshed at its end.
void AfficherChoixAffichageCours(QWidget* parent = nullptr);

}  // namespace vt
