#include "ui/lists/skin/MenuContextuel.h"

#include <QCollator>
#include <QMenu>
#include <algorithm>
#include <vector>

#include "foundation/object/InstanceStatique.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/Skinnable.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

VT_INSTANCE_STATIQUE(CatalogueMenuContextuel, TListeMenuContextuelItem)

namespace {

// The menu item that holds this one in the main menu (its sub-menu's entry), or null.
QAction* ItemParent(const QAction* a) {
  for (QObject* o : a->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) return m->menuAction();
  return nullptr;
}

// An item is offered only when every item above it can be reached.
bool Atteignable(const QAction* m) {
  if (!m->isVisible()) return false;
  for (const QAction* p = ItemParent(m); p; p = ItemParent(p))
    if (!p->isVisible() || !p->isEnabled()) return false;
  return true;
}

// The menus an item stands in, with those above them and its own sub-menu's.
void AjouterMenusDe(const QAction* a, std::vector<QMenu*>& menus) {
  const auto ajouter = [&menus](QMenu* m) {
    if (m && std::find(menus.begin(), menus.end(), m) == menus.end()) menus.push_back(m);
  };
  for (const QAction* p = a; p; p = ItemParent(p))
    for (QObject* o : p->associatedObjects()) ajouter(qobject_cast<QMenu*>(o));
  ajouter(a->menu());
}

void Copier(const QAction* m, QAction* n, TQLPopupMenu* proprietaire) {
  n->setText(m->text());
  QObject::connect(n, &QAction::triggered, m, [m = const_cast<QAction*>(m)] { m->trigger(); });
  TQLPopupMenu::MarquerGere(n);
  n->setVisible(Atteignable(m));
  n->setEnabled(m->isEnabled());
  n->setIcon(m->icon());
  n->setData(m->data());
  if (const QMenu* sous = m->menu()) {
    auto* copie = new TQLPopupMenu(proprietaire);
    for (const QAction* s : sous->actions()) {
      if (s->isSeparator()) {
        copie->addSeparator();
        continue;
      }
      auto* ns = new QAction(proprietaire);
      Copier(s, ns, proprietaire);
      copie->addAction(ns);
    }
    n->setMenu(copie);
  }
}

}  // namespace

QString TMenuContextuelItem::LibelleAffiche() const {
  return Libelle.isEmpty() && MenuItem ? MenuItem->text() : Libelle;
}

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(QAction* menuItem, int32_t groupe, int32_t imageDesactivee,
                                                       int32_t image, const QString& libelle, int32_t ordre) {
  auto e = std::make_unique<TMenuContextuelItem>();
  e->MenuItem = menuItem;
  e->Groupe = groupe;
  e->ImageDesactivee = imageDesactivee;
  e->Image = image;
  e->Libelle = libelle;
  e->Ordre = ordre;
  items_.push_back(std::move(e));
  return items_.back().get();
}

TMenuContextuel::TMenuContextuel(TQLPopupMenu* menu) : menu_(menu) {
  menu_->OnInitBeforePopup = [this](QObject*) { Preparer(); };
  menu_->MenuItemHeight = 20;
  menu_->SeparatorHeight = 10;
}

TMenuContextuel::~TMenuContextuel() {
  if (menu_) menu_->OnInitBeforePopup = nullptr;
}

void TMenuContextuel::AjouterElements(const std::vector<int32_t>& groupes, const TListeMenuContextuelItem& catalogue) {
  for (int32_t i = 0; i < catalogue.Nombre(); ++i) {
    const TMenuContextuelItem& e = catalogue.Item(i);
    if (std::find(groupes.begin(), groupes.end(), e.Groupe) == groupes.end()) continue;
    elements_.Ajouter(e.MenuItem, e.Groupe, e.ImageDesactivee, e.Image, e.Libelle, e.Ordre);
  }
  if (!elements_.Images) elements_.Images = catalogue.Images;
}

void TMenuContextuel::Preparer() {
  for (QAction* a : menu_->actions()) {
    menu_->removeAction(a);
    if (a->parent() == menu_) a->deleteLater();
  }
  QCollator collation;
  collation.setCaseSensitivity(Qt::CaseInsensitive);
  auto& items = elements_.Items();
  // The main menus work out their entries' state as they open: without it
  // here, the copies showed the state of the last time the main menu was
  // opened, greying what the row clicked allows, or the reverse.
  // A menu that prepares another as it opens is not asked again from there.
  static bool enCours = false;
  if (!enCours) {
    enCours = true;
    std::vector<QMenu*> menus;
    for (const auto& e : items)
      if (e->MenuItem) AjouterMenusDe(e->MenuItem, menus);
    for (QMenu* m : menus)
      if (m != menu_) Q_EMIT m->aboutToShow();
    enCours = false;
  }
  std::stable_sort(items.begin(), items.end(), [&](const auto& a, const auto& b) {
    if (a->Groupe != b->Groupe) return a->Groupe < b->Groupe;
    if (a->Ordre != b->Ordre) return a->Ordre < b->Ordre;
    return collation.compare(a->LibelleAffiche(), b->LibelleAffiche()) < 0;
  });
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0 && items[i]->Groupe != items[i - 1]->Groupe) menu_->addSeparator();
    AjouterEntree(*items[i]);
  }
  // The menu takes the colours of the skin of the control it opens on; a
  // control that wears none (a grid's display) gives the application's main
  // skin, that of the lists' menus, rather than the menu's own dark defaults.
  auto* skinne = dynamic_cast<TQLSkinPopupMenu*>(menu_);
  QWidget* controle = skinne ? skinne->PopupComponent : nullptr;
  TQLbsSkinData* skin = nullptr;
  if (!controle) return;
  if (!TOutilSkinnable::ChercherSkinData(controle, skin) || !skin) skin = ServicesApplicationToolkit().GetSkinData(0);
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  double t, s, l;
  menu_->Degrade = true;
  menu_->BarWidth = 10;
  TUtilitairesCouleur::CouleurVersTSL(jeu.Teinte(1), t, s, l);
  menu_->Color = TUtilitairesCouleur::TSLVersCouleur(t, s - 0.3, l - 0.07);
  TUtilitairesCouleur::CouleurVersTSL(jeu.Teinte(4), t, s, l);
  menu_->EndGradientColor = TUtilitairesCouleur::TSLVersCouleur(t, s + 0.3, l + 0.07);
  menu_->BarColor = jeu.Teinte(4);
  menu_->SelectedBorderColor = jeu.Teinte(4);
  menu_->SelectedColor = jeu.Teinte(6);
  menu_->SeparatorColor = jeu.Teinte(6);
}

void TMenuContextuel::AjouterEntree(const TMenuContextuelItem& e) {
  auto* n = new QAction(menu_);
  menu_->addAction(n);
  if (e.MenuItem) Copier(e.MenuItem, n, menu_);
  n->setText(e.LibelleAffiche());
  // Pictures of the entry's own come from the catalogue's list, by number.
  // The item's own picture stands for "its number" when the entry gives none.
  const bool imageItem = e.MenuItem && !e.MenuItem->icon().isNull();
  int32_t image = e.Image;
  if ((image != -1 || imageItem) && e.MenuItem && !e.MenuItem->isEnabled()) image = e.ImageDesactivee;
  else if (image == -1) return;
  n->setProperty("vt_image", image);
  n->setIcon(image >= 0 && elements_.Images && image < int32_t(elements_.Images->size())
                 ? elements_.Images->at(size_t(image))
                 : QIcon());
}

}  // namespace vt
