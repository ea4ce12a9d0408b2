#pragma once
// The decorated tick dialog: a frame answers which rows there are, which
// are ticked (or grey: only some of what it edits hold the row), which may
// change and what validating does; the dialog, built on the plain tick
// picker, shows them, hands the frame the changes after each click (so that
// it may forbid Valider) and runs it again after a failed validation.
//
//   class TMaFrame : public TQLDecoSelec { ... };
//   TMaFrame frame;
//   TQLSelecAvecHandlers dialogue(&frame);
//   if (frame.Executer(dialogue, titre) == 3) ... frame's error ...

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

#include "screens/selection/SelectionCoches.h"

namespace vt {

class TQLSelecAvecHandlers;

// The results of Executer.
inline constexpr int32_t DecoSelecValide = 1, DecoSelecAnnule = 2, DecoSelecErreur = 3;
// A row's tick as the frame gives it. A grey row left alone is no change; a
// click empties it, the next ticks it, as in the other tick pickers.
inline constexpr uint8_t DecoSansCoche = 0, DecoCoche = 1, DecoCocheGrise = 2;
inline constexpr int32_t LargeurLignesDeco = 220;
// Executer's options, as the callers give them: modal, tick boxes, kept open
// when another window is activated (the dialog is modal: nothing closes it
// then), resizeable.
inline constexpr uint32_t DecoSelecModale = 0x1, DecoSelecCoches = 0x8, DecoSelecResteOuverte = 0x100,
                          DecoSelecRedimensionnable = 0x2000;
inline constexpr uint32_t DecoSelecOptionsCourantes =
    DecoSelecModale | DecoSelecCoches | DecoSelecResteOuverte | DecoSelecRedimensionnable;

class TQLDecoSelec {
 public:
  virtual ~TQLDecoSelec() = default;
  // Prepares the rows; true ends the dialog at once with result 3.
  virtual bool Initialiser() = 0;
  virtual int32_t NombreLignes() const = 0;
  // Rows from 0.
  virtual QString TexteLigne(int32_t ligne) const = 0;
  // DecoSansCoche, DecoCoche or DecoCocheGrise.
  virtual uint8_t EtatLigne(int32_t ligne) const = 0;
  // False refuses a click on the row (the frame tells the planner why).
  virtual bool LigneModifiable(int32_t /*ligne*/) { return true; }
  // The changes since the rows were prepared: r for a row newly ticked,
  // -(r + 1) for a row newly unticked. Answers whether Valider is enabled.
  virtual bool ChangementsSaisis(const std::vector<int32_t>& /*changements*/) { return true; }
  // True closes the dialog; false is a failure, after which Initialiser
  // runs again.
  virtual bool Valider(const std::vector<int32_t>& changements) = 0;
  // A row painted on the list's plain background (a row that cannot change).
  virtual bool LigneSurFondSimple(int32_t /*ligne*/) const { return false; }
  // The row's font, the list's own unless the frame changes it (a heading
  // in bold).
  virtual void PoliceLigne(int32_t /*ligne*/, QFont& /*police*/) const {}
  // The width of the rows' column, which sets the dialog's.
  virtual int32_t LargeurLignes() const { return LargeurLignesDeco; }

  // Shows the rows in the dialog, modally: 1 validated, 2 cancelled, 3
  // ended by Initialiser.
  int32_t Executer(TQLSelecAvecHandlers& dialogue, const QString& titre,
                   uint32_t options = DecoSelecModale | DecoSelecCoches);
};

class TQLSelecAvecHandlers : public TFicheSelectionAvecCoche {
  Q_OBJECT
 public:
  explicit TQLSelecAvecHandlers(TQLDecoSelec* frame, QWidget* parent = nullptr);
  TQLDecoSelec* Frame() const { return frame_; }
  // The changes as the frame receives them.
  std::vector<int32_t> Changements() const;

 private:
  friend class TQLDecoSelec;
  // The frame's rows again: ticks as the frame says; false when the frame
  // asked to end.
  bool Preparer();
  void Cliquer(int32_t ligne);
  TQLDecoSelec* frame_;
};

}  // namespace vt
