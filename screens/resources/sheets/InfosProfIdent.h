#pragma once
// The sheet of the display "IDENTITE" of the teachers tab: the identity and
// contact data of the teacher the list made current, each field sent at once
// through the teacher's service. And the civility and place combos the
// identity sheets fill the same way.

#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QToolButton;

namespace vt {

VT_TEXTE(EcrAffInfosProfIdentSelectionnezProf, "Sélectionnez un enseignant dans la liste.")
VT_TEXTE(EcrAffInfosProfIdentIdent, "Identité")
VT_TEXTE(EcrAffInfosProfIdentHintEditionVille, "Modifier la liste des villes")
VT_TEXTE(EcrAffInfosProfIdentProfExisteDeja, "Un enseignant de même nom et prénom existe déjà.")

// Every civility in name order, the nameless one first (an empty item);
// a civility's item, item 0 for none.
void RemplirComboCivilites(QComboBox* combo);
void SelectionnerCiviliteCombo(uint32_t civilite, QComboBox* combo);
// The civility of an item of that combo: item K the civility at K + 1 in
// name order; item 0 (or none) the nameless civility, 0 when the base has none.
uint32_t CiviliteDeLItemCombo(int item);
// A blank item, then every place by its label; a place's item, the blank
// one for none.
void RemplirComboLieux(QComboBox* combo);
void SelectionnerLieuCombo(uint32_t lieu, QComboBox* combo);

// A value panel whose entry opens on the release of a mouse button; the
// press ends any other entry first, as validated.
class TPanneauSaisie : public TPanneauValeur {
 public:
  using TPanneauValeur::TPanneauValeur;
  std::function<void()> SurRelache;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// A text field of the teacher: its panel, its entry's length, how it is
// read from the record and sent for the current teacher.
struct TChampProfesseur {
  TPanneauSaisie* panneau = nullptr;
  int32_t longueur = 0;
  std::function<std::string()> Lire;
  std::function<bool(const std::string&)> Envoyer;
  bool vide = true;  // an empty text may be sent
};

class TFicheAffichageInfosProfIdent : public QWidget, public IAffichageFiche {
  Q_OBJECT

 public:
  explicit TFicheAffichageInfosProfIdent(QWidget* parent);
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

  // The entries and choices, as the controls' handlers run them.
  void EditerChamp(size_t champ);
  void EditerDateNaissance();
  void ChoisirCivilite(int item);
  void ChoisirVille(int item);
  void EditerVilles();
  void ChoisirSMS(bool avec);

  QLabel* Titre() const { return titre_; }
  QLabel* Message() const { return message_; }
  QWidget* PanelProf() const { return panel_; }
  const std::vector<TChampProfesseur>& Champs() const { return champs_; }
  TPanneauSaisie* Champ(const char* nom) const;
  TPanneauSaisie* PanneauDate() const { return date_; }
  QComboBox* ComboCivilite() const { return civilite_; }
  QComboBox* ComboVille() const { return ville_; }
  QToolButton* BoutonVille() const { return btnVille_; }
  QCheckBox* CaseSMS() const { return sms_; }

 private:
  bool enMiseAJour_ = false;
  QLabel* titre_;
  QLabel* message_;
  QWidget* panel_;
  QGroupBox* identite_;
  std::vector<TChampProfesseur> champs_;
  TPanneauSaisie* date_;
  QComboBox *civilite_, *ville_;
  QToolButton* btnVille_;
  QCheckBox* sms_;
};

// The display frame, registered for the teachers tab.
void EnregistrerFicheInfosProfIdent();

}  // namespace vt
