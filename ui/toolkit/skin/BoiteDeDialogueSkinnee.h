#pragma once
// The skinned message box that the application puts in the message hooks at
// start: the same arguments, kinds and answers as the older control layer's
// box, in the colours and fonts of the application's skin, with a skinned
// title band. Messages asked for while one is shown wait their turn.

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/toolkit/legacy/BoutonRapide.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "ui/toolkit/legacy/FileMessages.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

VT_TEXTE(QLConstDialogue_Reessayer, "Réessayer")

struct TBoutonSkinne {
  std::string legende;
  int32_t resultat;
  int32_t largeur;
};
struct TJeuBoutonsSkinnes {
  std::vector<TBoutonSkinne> gaucheADroite;
  int32_t defaut = -1;    // index of the button Enter presses, -1: none
  int32_t echappe = -1;   // index of the button Escape presses, -1: none
};
// The buttons of any set: the six sets of the older box as it shows them,
// and every other set bit by bit (Retry included).
TJeuBoutonsSkinnes BoutonsSkinnes(uint8_t boutons);

class TQLBoiteMessageSkinnee : public TFenetreMessage, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  TQLBoiteMessageSkinnee(const TMessageEnAttente& message, QWidget* controle, TQLbsSkinData* skin);

  TQLSkinPanelTitreDlg* Bandeau() const { return bandeau_; }
  const std::vector<TKvdSpeedButton*>& Boutons() const { return boutons_; }
  QLabel* LabelTexte() const { return texte_; }
  // The colour of the edges framing the text and the buttons.
  QColor CouleurCadre() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void AppliquerSkin(TQLbsSkinData* skin);

  TQLSkinPanelTitreDlg* bandeau_ = nullptr;
  QWidget* corps_ = nullptr;
  QWidget* zoneBoutons_ = nullptr;
  QLabel* titre_ = nullptr;
  QLabel* texte_ = nullptr;
  std::vector<TKvdSpeedButton*> boutons_;
  QColor cadre_;
};

int32_t AfficherMessageSkinne(const TMessageEnAttente& message);
// Puts the skinned handlers of both hooks in the hooks.
void InstallerDialoguesSkinnes();

}  // namespace vt
