#pragma once
// The questions every screen asks: Yes/No or an information, silenced by the
// user's preference unless forced, with up to ten check boxes or radio
// buttons whose states come back to the caller. The boxes go through the
// program's message box (AfficherBoiteDeDialogue) with the panel as body.

#include <QFrame>
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "screens/selection/rules/ReglesConfirmation.h"

class QLabel;
class QScrollBar;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinRadioButton;

// The toolkit's plain frame.
class TQLFrame : public QFrame {
  Q_OBJECT
 public:
  explicit TQLFrame(QWidget* parent = nullptr) : QFrame(parent) {}
};

// One choice of a panel.
struct TypeTexteEventCheckedPourCheckBox {
  std::string Texte;
  std::function<void(QObject* sender)> Evenement;
  bool Coche = false;
};
using TChoixPanel = std::array<TypeTexteEventCheckedPourCheckBox, NombreChoixMaximal>;

class TFichePanelKVDMessage : public TQLFrame {
  Q_OBJECT
 public:
  explicit TFichePanelKVDMessage(QWidget* parent = nullptr);

  // Lays out the title, the message and the choices; answers the container
  // to show as a box's body.
  QWidget* CreerPanelKVDMessageAvecCheckBox(const std::string& titre, const std::string& message, int32_t largeur,
                                            int32_t hauteurMin, int32_t hauteurMax, bool choixEnBas, bool radio,
                                            int32_t nombre, const TChoixPanel& choix);

  QWidget* ConteneurPanel() const { return conteneur_; }
  QScrollBar* ScrollBarPanel() const { return barre_; }
  QLabel* Titre() const { return titre_; }
  QLabel* TexteMessage() const { return texte_; }
  QWidget* PanelTexte() const { return panelTexte_; }
  QWidget* PanelChoix() const { return panelChoix_; }
  // Choice i from 1 (nullptr when not built).
  TQLSkinCheckBox* CaseACocher(int32_t i) const;
  TQLSkinRadioButton* BoutonRadio(int32_t i) const;
  QLabel* LibelleChoix(int32_t i) const;

  // The answers of this panel's choices, entry i - 1 for choice i: each
  // panel keeps its own, so a question asked meanwhile cannot change them.
  std::array<bool, NombreChoixMaximal> Reponses{};

 private:
  void InitialiserChoix(int32_t largeur, int32_t nombre, const TChoixPanel& choix, bool radio);
  QWidget* conteneur_;
  QWidget* vueTexte_;
  QScrollBar* barre_;
  QWidget* panelTexte_;
  QLabel* titre_;
  QLabel* texte_;
  QWidget* panelChoix_;
  std::array<TQLSkinCheckBox*, NombreChoixMaximal> cases_{};
  std::array<TQLSkinRadioButton*, NombreChoixMaximal> radios_{};
  std::array<QLabel*, NombreChoixMaximal> libelles_{};
};

class TConfirmation : public TFichePanelKVDMessage {
  Q_OBJECT
 public:
  using TFichePanelKVDMessage::TFichePanelKVDMessage;
};

// The general routine: 6 Yes, 7 No, 1 OK. `defautRefus`: Yes overrides a
// constraint or loses something, and No is the default.
int32_t DemanderConfirmationAvecCoche(const std::string& message, const std::string& texteCoche, bool avecCoche,
                                      bool utiliserEtat, bool& etat, const std::string& titre = {},
                                      bool informationSeule = false, bool defautRefus = false);
// A Yes/No question shown only while the user's preference shows messages
// (always with a check box).
int32_t DemanderConfirmation(const std::string& message, const std::string& texteCoche = {}, bool avecCoche = false,
                             const std::string& titre = {});
// The question of a deletion, or of anything its Yes overwrites or loses:
// Yes/No with No the default, shown while the user's preference shows
// messages, or whatever it when forced.
int32_t DemanderSuppression(const std::string& message, bool forcee = false);
// The same with a check box, always shown; its state comes back on Yes.
int32_t DemanderSuppressionAvecCoche(const std::string& message, const std::string& texteCoche, bool& etat);
// A Yes/No question shown whatever the preference.
int32_t DemanderConfirmationForcee(const std::string& message, const std::string& texteCoche = {},
                                   bool avecCoche = false);
// A plain information box, its OK button alone, shown whatever the
// preference: what a screen tells the planner of a refusal or a result.
void AfficherInformation(const std::string& texte, const std::string& titre = {});
// An entry refused: the beep, then why in that box.
void RefuserAvecBip(const std::string& texte, const std::string& titre = {});
int32_t AfficherInformationAvecCoche(const std::string& message, const std::string& texteCoche, bool avecCoche,
                                     bool utiliserEtat, bool& etat, const std::string& titre = {});
// `defautRefus`: Yes loses something, and No is the default.
int32_t DemanderConfirmationAvecDeuxChoix(const std::string& message, const std::string& choix1,
                                          const std::string& choix2, bool avecChoix, bool utiliserEtats, bool radio,
                                          bool& etat1, bool& etat2, const std::string& titre = {},
                                          bool informationSeule = false, bool defautRefus = false);

}  // namespace vt
