#pragma once
// The state shared by the in-place editors of lists and grids: which key
// ended the last entry, how it ended, whether one is open, and the simple
// text editor itself. Commands ask SaisieEnCours before they act, so that an
// entry is never left half done behind a tab switch or a sort.

#include <QLineEdit>
#include <QPointer>
#include <cstdint>
#include <functional>

#include "ui/toolkit/skin/DeclarationsControles.h"

class QEventLoop;

namespace vt {

// The key that ended an in-place entry.
enum class TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite,
};

// Bits of EtatSaisie.
inline constexpr uint8_t SaisieValidee = 0x01;
inline constexpr uint8_t SaisieAnnulee = 0x02;
inline constexpr uint8_t SaisieFinParPerteFocus = 0x10;

// How the last entry ended (read right after it).
uint8_t& EtatSaisie();
// Whether the last text entry came back empty as it went in: a walk that
// creates elements one after another stops on it rather than loop for ever.
bool& SaisieVideInchangee();

// Whether an in-place entry runs; replaceable (EditeurEnLigneVisible by default).
using TTestSaisieEnCours = std::function<bool()>;
void InstallerTesterSaisieEnCours(TTestSaisieEnCours test);
bool TesterSaisieEnCours();
bool EditeurEnLigneVisible();
// When an entry runs, asks it to end (cancelled with annuler, else validated)
// and answers true: the caller then does nothing.
bool SaisieEnCours(bool annuler);
// Asks the open editor, if any, to end; true when there was one.
bool TerminerEditeurOuvert(bool valider);
// Ends the open editor, if any, as the planner leaving it ends it; true
// when there was one.
bool QuitterEditeurOuvert();

// A key that reaches an entry once it has ended (the planner typed on while
// the program was busy: the keys after Return come in the same batch) is
// the next entry's, not the ended one's, which would take it into its own
// text. It is handed on once the entry's loop has unwound, to the widget that
// then has the focus of the entry's window: the walk's next entry, or the
// list when the walk is over. Answers true when the key was kept.
bool RemettreToucheApresSaisie(QWidget* entree, QEvent* e);

// A shortcut of the entry's window (an enabled action or shortcut of its
// window holds that key) typed while the entry runs, which the entry's own
// editing keys did not take: its command would run inside the entry's loop,
// before the value typed is written, and what it opens would meet the entry
// still open. The entry ends as when the planner leaves it (terminer), and
// the command runs once the entry is deleted, as its owner deletes it after
// its loop. Answers true, the event accepted so that the command does not
// run now, when e was such a key.
bool DifererRaccourciPendantSaisie(QWidget* entree, QEvent* e, const std::function<void()>& terminer);

// Option bits of the simple editor.
inline constexpr int32_t SaisieObligatoire = 0x01;

// The simple in-place text editor: it ends its owner's loop on Return,
// Escape, Tab, Shift+Tab, Up, Down, Page Up, Page Down or a loss of focus,
// and remembers which key it was.
class TChampsSaisieSimple : public QLineEdit {
  Q_OBJECT
 public:
  TChampsSaisieSimple(QWidget* parent, QEventLoop& boucle, std::function<bool(QChar)> filtre, int32_t option = 0);
  ~TChampsSaisieSimple() override;

  // The open editor, null when none.
  static TChampsSaisieSimple* Ouvert();
  // valider: end as validated (cancelled when a value is required and the
  // text is empty); otherwise as cancelled.
  void TerminerSaisie(bool valider);
  // Ends as a loss of focus does: the text kept when it passes, given up
  // otherwise, and the list's walk stops there rather than open the next
  // cell, as after Return.
  void Quitter();

  bool Garde() const noexcept { return garde_; }
  TypeToucheDeValidation ToucheFinale() const noexcept { return touche_; }
  // Refuses a text to validate: the entry stays open.
  std::function<bool(const QString&)> Validation;

 protected:
  bool event(QEvent* e) override;
  VT_EVENEMENTS_QT(keyPress, focusOut);

 private:
  void Terminer(bool garder, TypeToucheDeValidation touche, uint8_t etat);
  QEventLoop& boucle_;
  std::function<bool(QChar)> filtre_;
  int32_t option_ = 0;
  bool fini_ = false, finiParTouche_ = false;
  bool garde_ = true;
  TypeToucheDeValidation touche_ = TypeToucheDeValidation::tvAucune;
};

}  // namespace vt
