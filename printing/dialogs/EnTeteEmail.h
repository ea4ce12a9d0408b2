#pragma once
// The e-mail header frame of the mailing print dialogs: the subject and the
// body of the mails of each recipient kind (students, teachers, room
// responsibles, other addresses), edited in place in the mail options, and
// the tags the texts may hold (the name of the teacher, diploma, student or
// room), inserted at the caret of the subject or body.

#include <QString>
#include <cstdint>
#include <string>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vt {

VT_TEXTE(FrameImpressionEnTeteEmail_RS_ResponsablesSalle, "Responsables de salle")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_Destinataires, "Paramètres e-mail des destinataires :")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_Objet, "Objet")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_EnTete, "En-tête de l'e-mail")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_Inserer, "Insérer")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_InsererPromotion, "Insérer le nom de : Promotion/TD/option")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_InsererEtudiant, "Insérer le nom de l'étudiant")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_InsererEnseignant, "Insérer le nom de l'enseignant")
VT_TEXTE(FrameImpressionEnTeteEmail_RS_InsererSalle, "Insérer le nom de la salle")

namespace enteteemail {

// The caption of a recipient kind.
std::string LibelleDestinataire(uint8_t genre);
// The tags of each recipient kind for a list genre (added to the options).
void AjouterBalises(TOptionsEmail& options, uint8_t genreListe);
// The kind shown: the only kind allowed, else the kind whose caption the
// combo shows (1 when none).
uint8_t DestinataireCourant(const TOptionsEmail& options, const std::string& texteCombo);
// The insert button's caption for one tag; empty for several or none.
std::string LibelleInsertion(const TImpBaliseListe& balises);

}  // namespace enteteemail

class TFrameImpEnTeteEmail : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpEnTeteEmail(QWidget* parent = nullptr);

  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;
  // The options are edited in place; they stay the caller's.
  void Initialiser(TOptionsEmail& options, uint8_t genreImpression);
  void InitialiserGenre(TOptionsEmail& options, uint8_t genreListe);
  uint8_t TypeDestinataireCourant() const;
  // Inserts tag i of the list at the caret of the memo that has the focus.
  void InsererBalise(const TImpBaliseListe& balises, int32_t i);

  int32_t Onglet = 0;
  QComboBox* ComboBoxDestinataire() const { return combo_; }
  QPlainTextEdit* MemoObjet() const { return objet_; }
  QPlainTextEdit* MemoContenu() const { return contenu_; }
  QPushButton* ButtonInserer() const { return inserer_; }
  QWidget* PanelDestinataires() const { return panelDestinataires_; }
  QMenu* PopUpInserer() const { return menu_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AfficherTextes();
  void CliquerInserer();

  TOptionsEmail* options_ = nullptr;
  bool affichage_ = false;  // the memos are being filled: no change to write back
  QGroupBox* boite_ = nullptr;
  QWidget* panelDestinataires_ = nullptr;
  QLabel* libelleDestinataire_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLabel* libelleObjet_ = nullptr;
  QPushButton* inserer_ = nullptr;
  QPlainTextEdit* objet_ = nullptr;
  QPlainTextEdit* contenu_ = nullptr;
  QMenu* menu_ = nullptr;
};

}  // namespace vt
