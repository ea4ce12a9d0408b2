#pragma once
// The right-click menus of the lists repeat commands of the main menu. A
// screen picks groups of the application's catalogue of entries; each time
// its menu opens, the entries are copied afresh from the main-menu items
// (caption, picture, state, handler, sub-items), so they always show the
// main menu as it stands.

#include <QAction>
#include <QIcon>
#include <QString>
#include <memory>
#include <vector>

namespace vt {

class TQLPopupMenu;

struct TMenuContextuelItem {
  QAction* MenuItem = nullptr;  // not owned
  int32_t Groupe = 0;
  int32_t Ordre = 0;
  int32_t Image = -1;  // -1: the item's own picture
  int32_t ImageDesactivee = -1;
  QString Libelle;  // empty: the item's own caption
  // The caption shown: the entry's own, else the item's.
  QString LibelleAffiche() const;
};

// An ordered list of entries and the pictures their numbers refer to.
class TListeMenuContextuelItem {
 public:
  TMenuContextuelItem* Ajouter(QAction* menuItem, int32_t groupe, int32_t imageDesactivee, int32_t image,
                               const QString& libelle, int32_t ordre);
  int32_t Nombre() const noexcept { return int32_t(items_.size()); }
  TMenuContextuelItem& Item(int32_t i) { return *items_.at(size_t(i)); }
  const TMenuContextuelItem& Item(int32_t i) const { return *items_.at(size_t(i)); }
  std::vector<std::unique_ptr<TMenuContextuelItem>>& Items() noexcept { return items_; }
  // Not owned.
  const std::vector<QIcon>* Images = nullptr;

 private:
  std::vector<std::unique_ptr<TMenuContextuelItem>> items_;
};

// The application's catalogue of context-menu entries: main-menu commands
// grouped by number, filled once by the shell as it builds its main menu.
// Until then it is empty and the menus built from it show nothing.
TListeMenuContextuelItem& CatalogueMenuContextuel();

// The groups each kind of screen asks for.
inline const std::vector<int32_t> GroupesMenuListes{1, 3, 9, 19, 25};
inline const std::vector<int32_t> GroupesMenuListeCours{5, 7, 9, 29};
inline const std::vector<int32_t> GroupesMenuDemandes{3, 27, 28};
inline const std::vector<int32_t> GroupesMenuBlocs{11, 15, 17, 20, 21, 30};

class TMenuContextuel {
 public:
  // The menu stays its owner's; it is rebuilt each time it opens.
  explicit TMenuContextuel(TQLPopupMenu* menu);
  ~TMenuContextuel();
  TMenuContextuel(const TMenuContextuel&) = delete;
  TMenuContextuel& operator=(const TMenuContextuel&) = delete;

  // Copies the catalogue's entries of those groups, in catalogue order.
  void AjouterElements(const std::vector<int32_t>& groupes, const TListeMenuContextuelItem& catalogue);
  // The same from the application's shared catalogue.
  void AjouterElements(const std::vector<int32_t>& groupes) { AjouterElements(groupes, CatalogueMenuContextuel()); }
  // Rebuilds the menu from the entries: what runs before each opening.
  void Preparer();
  const TListeMenuContextuelItem& Elements() const noexcept { return elements_; }

 private:
  void AjouterEntree(const TMenuContextuelItem& e);
  TQLPopupMenu* menu_;
  TListeMenuContextuelItem elements_;
};

}  // namespace vt
