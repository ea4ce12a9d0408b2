#pragma once
// What every control of the toolkit declares or writes the same way.
//
// The Qt event handlers a control takes over, one name each, in one line:
//
//   protected:
//     VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease, leave);
//
// declares `void paintEvent(QPaintEvent* e) override;`, `void
// mousePressEvent(QMouseEvent* e) override;` and so on; each name brings the
// event type Qt gives that handler. Handlers that answer something (`event`,
// `viewportEvent`) stay written out.
//
// Handlers that hand the event to the base class, then do one same thing,
// defined in the unit in one line:
//
//   VT_EVENEMENTS_PUIS(TQLPopupMenu, QMenu, AjusterFenetre(), show, resize)
//
// defines showEvent and resizeEvent as `QMenu::showEvent(e); AjusterFenetre();`.
//
// A run of members alike but for their name, through a macro of one name:
//
//   #define VT_PROPRIETE_GEOMETRIE_(Nom) int32_t Nom() const noexcept { return g_.Nom; }
//   VT_POUR_CHAQUE(VT_PROPRIETE_GEOMETRIE_, ColCount, RowCount, FixedCols)
//   #undef VT_PROPRIETE_GEOMETRIE_
//
// and, for members described by several values, a macro of one tuple:
//
//   #define VT_RELAIS_CADRE_(p) VT_RELAIS_CADRE p
//   VT_POUR_CHAQUE(VT_RELAIS_CADRE_, (bool, TitreLignesTransparent, cadreLignes_, Transparent), ...)
//
// A property whose change must be acted on (laid out again, repainted) only
// when the value really changes:
//
//   void TQLbsSkinButton::SetLayout(TbsButtonLayout v) {
//     if (ChangerSiDifferent(layout_, v)) update();
//   }

#include <utility>

#define VT_EVT_TYPE_paint QPaintEvent
#define VT_EVT_TYPE_resize QResizeEvent
#define VT_EVT_TYPE_move QMoveEvent
#define VT_EVT_TYPE_show QShowEvent
#define VT_EVT_TYPE_hide QHideEvent
#define VT_EVT_TYPE_close QCloseEvent
#define VT_EVT_TYPE_change QEvent
#define VT_EVT_TYPE_enter QEnterEvent
#define VT_EVT_TYPE_leave QEvent
#define VT_EVT_TYPE_mousePress QMouseEvent
#define VT_EVT_TYPE_mouseMove QMouseEvent
#define VT_EVT_TYPE_mouseRelease QMouseEvent
#define VT_EVT_TYPE_mouseDoubleClick QMouseEvent
#define VT_EVT_TYPE_wheel QWheelEvent
#define VT_EVT_TYPE_keyPress QKeyEvent
#define VT_EVT_TYPE_keyRelease QKeyEvent
#define VT_EVT_TYPE_focusIn QFocusEvent
#define VT_EVT_TYPE_focusOut QFocusEvent
#define VT_EVT_TYPE_contextMenu QContextMenuEvent
#define VT_EVT_TYPE_timer QTimerEvent
#define VT_EVT_TYPE_dragEnter QDragEnterEvent
#define VT_EVT_TYPE_dragMove QDragMoveEvent
#define VT_EVT_TYPE_dragLeave QDragLeaveEvent
#define VT_EVT_TYPE_drop QDropEvent

#define VT_EVT_PARENTHESES_ ()
#define VT_EVT_DEPLIER_(...) VT_EVT_DEPLIER3_(VT_EVT_DEPLIER3_(VT_EVT_DEPLIER3_(VT_EVT_DEPLIER3_(__VA_ARGS__))))
#define VT_EVT_DEPLIER3_(...) VT_EVT_DEPLIER2_(VT_EVT_DEPLIER2_(VT_EVT_DEPLIER2_(VT_EVT_DEPLIER2_(__VA_ARGS__))))
#define VT_EVT_DEPLIER2_(...) VT_EVT_DEPLIER1_(VT_EVT_DEPLIER1_(VT_EVT_DEPLIER1_(VT_EVT_DEPLIER1_(__VA_ARGS__))))
#define VT_EVT_DEPLIER1_(...) __VA_ARGS__
#define VT_EVT_DECLARER_(nom, ...)             \
  void nom##Event(VT_EVT_TYPE_##nom* e) override \
  __VA_OPT__(; VT_EVT_ENCORE_ VT_EVT_PARENTHESES_(__VA_ARGS__))
#define VT_EVT_ENCORE_() VT_EVT_DECLARER_

#define VT_EVENEMENTS_QT(...) VT_EVT_DEPLIER_(VT_EVT_DECLARER_(__VA_ARGS__))

#define VT_EVT_DEFINIR_PUIS_(Classe, Base, Action, nom, ...) \
  void Classe::nom##Event(VT_EVT_TYPE_##nom* e) {            \
    Base::nom##Event(e);                                     \
    Action;                                                  \
  }                                                          \
  __VA_OPT__(VT_EVT_ENCORE_PUIS_ VT_EVT_PARENTHESES_(Classe, Base, Action, __VA_ARGS__))
#define VT_EVT_ENCORE_PUIS_() VT_EVT_DEFINIR_PUIS_
#define VT_EVENEMENTS_PUIS(Classe, Base, Action, ...) \
  VT_EVT_DEPLIER_(VT_EVT_DEFINIR_PUIS_(Classe, Base, Action, __VA_ARGS__))

// One macro applied to each name of a list, for a run of members that differ
// only by their name: VT_POUR_CHAQUE(VT_PROPRIETE_X_, ColCount, RowCount).
#define VT_PC_APPLIQUER_(M, nom, ...) \
  M(nom)                              \
  __VA_OPT__(VT_PC_ENCORE_ VT_EVT_PARENTHESES_(M, __VA_ARGS__))
#define VT_PC_ENCORE_() VT_PC_APPLIQUER_
#define VT_POUR_CHAQUE(M, ...) VT_EVT_DEPLIER_(VT_PC_APPLIQUER_(M, __VA_ARGS__))

namespace vt {

// Gives the member its new value; answers whether it changed, so that the
// caller acts only then.
template <class T, class U>
bool ChangerSiDifferent(T& membre, U&& valeur) {
  if (membre == valeur) return false;
  membre = std::forward<U>(valeur);
  return true;
}

}  // namespace vt
