#pragma once
// The screen a string list belongs to, for the column routines that receive
// only the inner list: the nearest of its parents that is a window (a form),
// a list or sheet frame of a display, or the toolkit's frame. Asked at each
// call rather than kept from the list's construction, since a Qt widget is
// often made first and placed in its screen afterwards.

class QWidget;

namespace vt {

// nullptr for a control that is not a string list, or one not yet placed.
QWidget* ObjetAssocie(const QWidget* controle);

}  // namespace vt
