#pragma once
// The message window of the older control layer and the default handlers of
// the two message hooks (AfficherBoiteDeDialogue, AfficherMessageAvecDelai).
// Messages go through one queue and are shown one at a time, each in its own
// modal window; before the queue is started (or once it is stopped) a message
// goes to the platform's plain box, or to standard error without a
// QApplication.

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/object/Classe.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/legacy/FileMessages.h"

class QLabel;
class QScrollBar;

namespace vt {

class TKvdPanel;
class TKvdSpeedButton;

// A widget passed through the hook's TObject* argument: shown in the message
// window in place of the text, and given back to its parent afterwards.
class TControleIncorpore : public TObject {
  VT_CLASSE(TControleIncorpore, TObject)
 public:
  TControleIncorpore() = default;
  explicit TControleIncorpore(QWidget* w) : widget(w) {}
  QPointer<QWidget> widget;
};

// What both message windows (this one and the skinned one) answer alike:
// the close box and the delay answer Cancel and Ok; Escape does nothing
// unless a button takes it.
class TFenetreMessage : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

 public slots:
  void reject() override { done(MR_Annuler); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// The window of one message. Without an embedded control it shows the kind's
// picture, the title and text (with a scroll bar once they are taller than
// the window allows) and the buttons of the set.
class TKvdMessageForm : public TFenetreMessage {
  Q_OBJECT
 public:
  TKvdMessageForm(const TMessageEnAttente& message, QWidget* controle);

  TKvdSpeedButton* Bouton(TBoutonMessage b) const { return boutons_[int(b)]; }
  TKvdPanel* PanneauImages() const { return panneauImages_; }
  TKvdPanel* PanneauTexte() const { return panneauTexte_; }
  TKvdPanel* PanneauBoutons() const { return panneauBoutons_; }
  QWidget* PanneauTitreEtTexte() const { return titreEtTexte_; }
  QScrollBar* Barre() const { return barre_; }
  QLabel* LabelTitre() const { return labelTitre_; }
  QLabel* LabelTexte() const { return labelTexte_; }
  const TDispositionMessage& Disposition() const { return disposition_; }

 private:
  TKvdPanel* panneauImages_ = nullptr;
  TKvdPanel* panneauTexte_ = nullptr;
  TKvdPanel* panneauBoutons_ = nullptr;
  QWidget* titreEtTexte_ = nullptr;
  QScrollBar* barre_ = nullptr;
  QLabel* labelTitre_ = nullptr;
  QLabel* labelTexte_ = nullptr;
  TKvdSpeedButton* boutons_[6] = {};
  TDispositionMessage disposition_;
};

// Shows one message modally and answers the button pressed; an embedded
// control goes back to its parent afterwards, also when showing fails.
int32_t AfficherMessageCourant(const TMessageEnAttente& message);

// Start and stop of the queue (the unit's start and end).
void DemarrerDialogues();
void ArreterDialogues();
// The queue while started, else nullptr.
TFileMessages* FileDesMessages();

// The default handler of AfficherBoiteDeDialogue, with its arguments.
int32_t BoiteDeDialogueParDefaut(bool afficher, const std::string& texte, const std::string& titre,
                                 bool afficherMaintenant, int32_t valeur1, int32_t valeur2, int32_t valeur3,
                                 TObject* controle, uint32_t boutons, uint8_t genre);
// Puts both default handlers in the hooks.
void InstallerDialoguesParDefaut();

// What both message windows (this one and the skinned one) share.
// The message's embedded control moved into `parent` at `position` and
// shown; answers the size of the window's client, `marges` larger than the
// control.
QSize IncorporerControle(QWidget* controle, QWidget* parent, QPoint position, QSize marges);
// The message's title and text in their labels: plain text wrapped at the
// top left, the message's line breaks made real ones.
void RemplirLibellesMessage(QLabel* titre, QLabel* texte, const TMessageEnAttente& message);
// The message's embedded control, if any, lent to the window `creer` makes
// for it, which is shown modally: the control goes back to its parent,
// geometry and visibility whatever happens, before the window is freed.
int32_t MontrerAvecControlePrete(const TMessageEnAttente& message,
                                 const std::function<std::unique_ptr<QDialog>(QWidget* controle)>& creer);
// Closes the window with Ok once the delay has run (nothing for 0).
void FermerApresDelai(QDialog* fenetre, uint32_t delaiMs);
// A message queued in `file` and, when asked, the queue shown through
// `afficher`: the result of the last one shown, Cancel when only queued.
// Without a queue the message goes to `sansFile` instead.
using TMessageSansFile = int32_t (*)(const std::string& texte, const std::string& titre, uint32_t boutons);
int32_t MettreEnFile(TFileMessages* file, const TFileMessages::TAfficheur& afficher, TMessageSansFile sansFile,
                     const std::string& texte, const std::string& titre, uint8_t genre, uint8_t boutons,
                     TObject* controle, uint32_t delaiMs, bool afficherMaintenant);
// How one kind of message window reaches the user: the queue it goes
// through (nullptr without windows), how it shows a queued message, and
// where a message goes without the queue. Both kinds route the hooks'
// calls alike and differ only by these three.
struct TVoieMessages {
  TFileMessages* (*File)() = nullptr;
  int32_t (*Afficher)(const TMessageEnAttente& message) = nullptr;
  TMessageSansFile SansFile = nullptr;
};
// The hooks' handlers over one kind, with the hooks' arguments (the three
// values of AfficherBoiteDeDialogue and the delayed message's value are not
// read by either kind).
int32_t BoiteDeDialogueParVoie(const TVoieMessages& voie, bool afficher, const std::string& texte,
                               const std::string& titre, bool afficherMaintenant, TObject* controle,
                               uint32_t boutons, uint8_t genre);
void MessageAvecDelaiParVoie(const TVoieMessages& voie, const std::string& texte, const std::string& titre,
                             uint32_t delaiMs, uint8_t genre, uint8_t boutons, bool afficherMaintenant);
// Puts both handlers of one kind in the hooks.
void InstallerDialoguesParVoie(TVoieMessages voie);
// Without windows: the title and text on standard error, and the box's
// default answer.
int32_t MessageSurSortieErreur(const std::string& texte, const std::string& titre, uint32_t boutons);

// The platform's plain box used without the queue: its buttons, and the
// answer given on standard error when no QApplication exists.
QMessageBox::StandardButtons BoutonsBoitePlateforme(uint32_t boutons);
int32_t ReponseBoitePlateforme(QMessageBox::StandardButton bouton);
int32_t ReponseParDefautBoitePlateforme(uint32_t boutons);

}  // namespace vt
