#pragma once
// A multi-line edit with a thin rounded border and a translated edit menu,
// built anew at every opening.

#include <QPlainTextEdit>
#include <functional>

#include "foundation/text/Textes.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLSkinPopupMenu;

VT_TEXTE(QLbsUtils_RS_Annuler, "Annuler")
VT_TEXTE(QLbsUtils_RS_Couper, "Couper")
VT_TEXTE(QLbsUtils_RS_Copier, "Copier")
VT_TEXTE(QLbsUtils_RS_Coller, "Coller")
VT_TEXTE(QLbsUtils_RS_Supprimer, "Supprimer")
VT_TEXTE(QLbsUtils_RS_SelectionnerTout, "Sélectionner tout")

class TQLSkinMemo : public QPlainTextEdit, public IArrondissable, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinMemo(QWidget* parent = nullptr);
  ~TQLSkinMemo() override;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }
  // The menu of the last opening (nullptr before any).
  TQLSkinPopupMenu* Menu() const { return menu_; }
  // Builds the menu as the next opening would, without showing it.
  TQLSkinPopupMenu* ConstruireMenu();
  std::function<void(TQLSkinPopupMenu*)> OnPopup;

 protected:
  VT_EVENEMENTS_QT(paint, resize, contextMenu);

 private:
  TQLCustomArrondi arrondi_{this};
  QRegion region_;
  TQLSkinPopupMenu* menu_ = nullptr;
};

}  // namespace vt
