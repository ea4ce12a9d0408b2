#pragma once
// Property setters of the controls that keep the value, then act (repaint,
// lay out again, apply the skin again) each time they are called, even with
// the value already held. One line defines the setters of a class that do
// the same thing after keeping their value, each given as
// (Setter, parameter type, member):
//
//   VT_MODIFIER_PUIS(TQLCustomPanelArrondi, update(), (SetParentColor, bool, parentColor_),
//                    (SetCaption, const QString&, caption_))
//
// defines `void TQLCustomPanelArrondi::SetParentColor(bool valeur) {
// parentColor_ = valeur; update(); }` and so on. A setter that must act only
// on a real change uses ChangerSiDifferent (DeclarationsControles.h).

#include "ui/toolkit/skin/DeclarationsControles.h"

#define VT_MP_OUVRIR_(...) __VA_ARGS__
#define VT_MP_APPEL_(M, arguments) M arguments
#define VT_MP_UN_(Classe, Action, Methode, Type, champ) \
  void Classe::Methode(Type valeur) {                   \
    champ = valeur;                                     \
    Action;                                             \
  }
#define VT_MP_DEFINIR_(Classe, Action, t, ...)                \
  VT_MP_APPEL_(VT_MP_UN_, (Classe, Action, VT_MP_OUVRIR_ t)) \
  __VA_OPT__(VT_MP_ENCORE_ VT_EVT_PARENTHESES_(Classe, Action, __VA_ARGS__))
#define VT_MP_ENCORE_() VT_MP_DEFINIR_
#define VT_MODIFIER_PUIS(Classe, Action, ...) VT_EVT_DEPLIER_(VT_MP_DEFINIR_(Classe, Action, __VA_ARGS__))
