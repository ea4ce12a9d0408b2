/*
 * Dresses a plain-text edit in a thin rounded outline and gives it its own edit menu. The
 * constructor fixes the outline's look once, a resize asks for its region again, and painting has
 * the skin checked before Qt draws the text. A context-menu event rebuilds the menu from the
 * current selection, undo state and clipboard, then opens it.
 */
#include "ui/toolkit/forms/SkinMemo.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QPainter>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {

TQLSkinMemo::TQLSkinMemo(QWidget* parent) : QPlainTextEdit(parent), TSkinnableParCompagnon(this) {
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(2, 2, 2, 2);
  arrondi_.SetRayonCourbure(2);
  arrondi_.SetCoinsArrondis(akHautGauche | akBasGauche | akHautDroit | akBasDroit);
  arrondi_.SetParentRayonCourbure(false);
  arrondi_.SetParentCoinsArrondis(false);
  arrondi_.SetBordure(true);
  arrondi_.SetLargeurBordure(1);
  const TCouleur cadre = JeuCouleursDefaut().Teinte(4);
  arrondi_.CouleurBordure().SetCouleurActive(cadre);
  arrondi_.CouleurBordure().SetCouleurInactive(cadre);
  arrondi_.SetRegionARecalculer(true);
  // The thin rounded border is the outline's colour and radius.
  setStyleSheet(QString("QPlainTextEdit { border: 1px solid %1; border-radius: 2px; }")
                    .arg(VersQColor(cadre).name()));
}

TQLSkinMemo::~TQLSkinMemo() = default;

void TQLSkinMemo::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  QPlainTextEdit::paintEvent(e);
}

void TQLSkinMemo::resizeEvent(QResizeEvent* e) {
  arrondi_.SetRegionARecalculer(true);
  QPlainTextEdit::resizeEvent(e);
  update();
}

TQLSkinPopupMenu* TQLSkinMemo::ConstruireMenu() {
  // The previous menu is destroyed first, so a pointer kept from an earlier call or from Menu()
  // must not be used after this.
  delete menu_;
  menu_ = new TQLSkinPopupMenu(this);
  // What is enabled is decided here, at build time: with text selected in a read-only memo,
  // copying is offered but cutting and deleting are not.
  const bool selection = textCursor().hasSelection();
  const bool ecriture = !isReadOnly();
  auto entree = [this](const TChaineRessource& t, std::function<void()> f, bool actif) {
    QAction* a = menu_->Entree(QString::fromStdString(t.Texte()), std::move(f));
    a->setEnabled(actif);
  };
  entree(QLbsUtils_RS_Annuler, [this] { undo(); }, document()->isUndoAvailable());
  menu_->addSeparator();
  entree(QLbsUtils_RS_Couper, [this] { cut(); }, selection && ecriture);
  entree(QLbsUtils_RS_Copier, [this] { copy(); }, selection);
  const QClipboard* pressePapier = QGuiApplication::clipboard();
  entree(QLbsUtils_RS_Coller, [this] { paste(); },
         pressePapier && !pressePapier->text().isEmpty() && ecriture);
  entree(QLbsUtils_RS_Supprimer, [this] { textCursor().removeSelectedText(); }, selection && ecriture);
  menu_->addSeparator();
  // Select-all is offered when the selection is not already the whole text.
  entree(QLbsUtils_RS_SelectionnerTout, [this] { selectAll(); }, textCursor().selectedText().replace(QChar(0x2029), QChar(0x0A)) != toPlainText());
  // Called once the standard entries exist, so the handler can add to them or change them.
  if (OnPopup) OnPopup(menu_);
  return menu_;
}

void TQLSkinMemo::contextMenuEvent(QContextMenuEvent* e) {
  ConstruireMenu();
  QPoint ou = e->globalPos();
  // A menu opened by key has no useful pointer position, so it goes to the memo's centre: (100,
  // 40) in one of 200 by 80.
  if (e->reason() == QContextMenuEvent::Keyboard) ou = mapToGlobal(QPoint(width() / 2, height() / 2));
  menu_->popup(ou);
}

}  // namespace vt
