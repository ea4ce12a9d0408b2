#pragma once
// What each kind of list keeps of its selection across its frames: a tab's
// list frame goes when the tab is left, but the items it had selected, the
// selection the other displays work on and the item they show stay here, so
// that the list selects them again when the tab comes back. And the refresh
// of the main window's current display that every screen calls after a
// change of data.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"

namespace vt {

// List genres 0 (none) to 14; the lists of teachers (3), diplomas (4),
// groups (6) and rooms (7) hold display links, the others records.
inline constexpr uint8_t NombreGenresListe = 15;

struct TInfosListe {
  // Sorted, each item once: the rows selected at the list's last change.
  std::vector<uint32_t> Selection;
  // What the other displays of the tab work on: follows Selection while the
  // selection is followed.
  std::vector<uint32_t> SelectionRetenue;
  // The item the sheets show (for the resource lists, the resource of the
  // first link); 0 when nothing is retained.
  uint32_t ElementCourant = 0;
};

// A genre beyond 14 reads and writes entry 0, which no list fills.
TInfosListe& InfosListe(uint8_t genre);
// True but for the length of a refresh that restores the retained selection.
bool SuivreSelectionListe();
// A base loaded or closed: every genre forgets its items.
void ViderInfosListes();

// A list's selection changed: it becomes the genre's selection, its retained
// selection too while the selection is followed, and the current element is
// the first selected item, else the first retained one.
void NoterSelectionListe(uint8_t genre, std::vector<uint32_t> selection);
// The current element of an item of that genre: the resource of a display
// link for the resource lists, the item itself otherwise (0 when the link
// is gone).
uint32_t ElementDeLaListe(uint8_t genre, uint32_t item);

// The list genre that shows a resource kind (a TD or an option, the
// diplomas'), and the resource kind of a resource list (teachers for any
// list that is not of diplomas, groups or rooms).
uint8_t GenreListeDeRessource(TypeGenreRessource genre);
TypeGenreRessource GenreRessourceDeListe(uint8_t genreListe);

// What the refresh asks of the main window: its sheet refreshed with a code,
// its frames laid out again, the code name of its current tab.
struct TPortAffichageCourant {
  std::function<void(int32_t code)> ActualiserFiche;
  std::function<void()> Redisposer;
  std::function<std::string()> NomOngletCourant;
};
TPortAffichageCourant& PortAffichageCourant();

// After a change of data. With avecListe and a list shown: the list is
// reloaded, keeping its rows selected (suivreSelection) or selecting the
// retained ones again, then the sheet with code 1 when actualiserFiche;
// otherwise the sheet alone with codeFiche. An in-place entry still open is
// validated first.
void ActualiserAffichageCourant(bool avecListe, bool suivreSelection, bool actualiserFiche, int32_t codeFiche);
// After a change of column widths, font size or list level: the current
// display's frames laid out again, an open in-place entry validated first.
void RedisposerAffichageCourant();

// The family kind of a tab, by its code name: the modules-cursus tab's is
// the modules' while its module display is shown, the cursus' otherwise;
// the teachers' for a tab of no family.
TypeGenreFamilles GenreFamilleDeOnglet(const std::string& nomOnglet, bool affichageModules);
// The module display's frame sets it while it stands.
bool& AffichageModulesPresent();
TypeGenreFamilles GenreFamilleDeOngletCourant();

}  // namespace vt
