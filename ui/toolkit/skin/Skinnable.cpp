/*
 * Finds a skin by walking up the QObject parents, spreads one by walking down the child widgets,
 * and gives the two companions their storage: a member for one, the control itself for the other.
 * Setting a skin through a companion stores it, hands it to the descendants, then calls the change
 * handler. Each ISkinnable child that receives it does the same for what lies below it, so one
 * call on a form runs down the tree.
 */
#include "ui/toolkit/skin/Skinnable.h"

#include "foundation/object/Exceptions.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

// ---- Along the tree ---------------------------------------------------------------------

bool TOutilSkinnable::ChercherSkinDataParent(QObject* controle, TQLbsSkinData*& skin) {
  skin = nullptr;
  if (!controle) return false;
  for (QObject* parent = controle->parent(); parent; parent = parent->parent()) {
    auto* s = dynamic_cast<ISkinnable*>(parent);
    // An ancestor in design mode counts as skinned without holding data, so the search can end
    // with true and a null skin.
    if (s && s->EstSkinne()) {
      skin = s->GetQLSkinData();
      return true;
    }
  }
  return false;
}

bool TOutilSkinnable::ChercherSkinData(QObject* objet, TQLbsSkinData*& skin) {
  if (auto* s = dynamic_cast<ISkinnable*>(objet); s && s->EstSkinne()) {
    skin = s->GetQLSkinData();
    return true;
  }
  return ChercherSkinDataParent(objet, skin);
}

void TOutilSkinnable::AppliquerSkinData(QObject* controle, TQLbsSkinData* skin) {
  if (!controle || !controle->isWidgetType()) return;
  for (QObject* enfant : controle->children()) {
    auto* w = qobject_cast<QWidget*>(enfant);
    // Child windows are not controls of this one.
    if (!w || w->isWindow()) continue;
    if (auto* s = dynamic_cast<ISkinnable*>(w)) {
      if (!s->EstSkinne() || !skin) s->SetQLSkinData(skin);
      // Its own SetQLSkinData spread the skin below it; a child with its own
      // skin keeps its sub-tree as it is.
    } else {
      AppliquerSkinData(w, skin);
    }
  }
}

// ---- Both companions --------------------------------------------------------------------

bool TCompagnonSkin::ReprendreSkinParent() {
  TQLbsSkinData* skin = nullptr;
  if (!TOutilSkinnable::ChercherSkinDataParent(controle_, skin)) return false;
  SetQLSkinData(skin);
  return true;
}

void TCompagnonSkin::VerifierSkin() {
  if (!EstSkinne()) ReprendreSkinParent();
}

// ---- Toolkit controls -------------------------------------------------------------------

void TQLCustomSkinnable::SetQLSkinData(TQLbsSkinData* valeur) {
  // Setting the skin already held ends here: neither the descendants nor the handler hear of it.
  if (!ChangerSiDifferent(skin_, valeur)) return;
  TOutilSkinnable::AppliquerSkinData(controle_, valeur);
  // By now the descendants have the skin too, so the handler may restyle them. A removal does not
  // call it.
  if (valeur && surChangement_) surChangement_(skin_);
}

void TQLCustomSkinnable::RetirerSkinData(bool appliquer) {
  if (appliquer)
    SetQLSkinData(nullptr);
  else
    skin_ = nullptr;
}

// ---- Skin-pack controls -----------------------------------------------------------------

void TQLBSCustomSkinnable::AccederSkinData(bool ecrire, QWidget* controle, bool appliquerAuxEnfants,
                                           TQLbsSkinData*& skin) {
  auto* c = dynamic_cast<TbsSkinControle*>(controle);
  if (!c) {
    if (!ecrire) skin = nullptr;
    return;
  }
  if (!ecrire) {
    TbsSkinData* tenue = c->SkinData();
    // The cast gives null both for no data and for data of another class; the pointer read before
    // it tells the two apart.
    skin = dynamic_cast<TQLbsSkinData*>(tenue);
    if (tenue && !skin) throw EInvalidCast("Transtypage incorrect");
    return;
  }
  if (c->SkinData() == skin) return;
  c->SetSkinData(skin);
  // Without skin the control draws its plain look.
  if (!skin) c->SetIndexPartieSkin(-1);
  if (appliquerAuxEnfants && skin) TOutilSkinnable::AppliquerSkinData(controle, skin);
}

TQLbsSkinData* TQLBSCustomSkinnable::GetQLSkinData() const {
  TQLbsSkinData* skin = nullptr;
  AccederSkinData(false, controle_, false, skin);
  return skin;
}

void TQLBSCustomSkinnable::SetQLSkinData(TQLbsSkinData* valeur) {
  AccederSkinData(true, controle_, true, valeur);
  // Unlike the toolkit companion, this one calls the handler even when the control already held
  // this skin.
  if (valeur && surChangement_) surChangement_(valeur);
}

bool TQLBSCustomSkinnable::EstSkinne() const { return conception_ || GetQLSkinData() != nullptr; }

void TQLBSCustomSkinnable::RetirerSkinData(bool appliquer) {
  if (appliquer) return SetQLSkinData(nullptr);
  // The skin parameter is a reference, so the null needs a variable of its own.
  TQLbsSkinData* aucun = nullptr;
  AccederSkinData(true, controle_, false, aucun);
}

}  // namespace vt
