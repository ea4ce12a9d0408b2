#pragma once
// The row index of the module list and of the cursus list. Neither list
// shows its table in the table's own order: each keeps in memory one record
// per element with its sort key, duration, extraction mark and whether the
// user's list filter lets it through, and row N of the list is the N-th
// record of the index's first order (shown and extracted elements first,
// then by key). The list screens fill it when the list is loaded or sorted
// again, and go through it to turn rows into element numbers and back.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/object/ChaineCourte.h"

namespace vt {

class TQLSkinListe;

enum class TypeListeElements : uint8_t { Modules, Cursus };

// One record of the index (kept in memory only).
struct TypeIndexElement {
  uint32_t Element;   // record number of the module (cursus)
  int32_t Duree;      // hundredths of an hour
  uint8_t Extrait;    // 1 extracted
  uint8_t Affiche;    // 1 when the user's list filter lets it through
  // The duration when the list is sorted by duration, else 0: compared
  // before the text key so that durations of eight digits and more keep
  // their numeric order, which the seven-digit text alone would lose.
  int32_t CleDuree;
  TypeChaineCourte255 Cle;
};

inline constexpr int32_t IndexElementsParCle = 1;      // shown, extracted (1 first), key
inline constexpr int32_t IndexElementsParNumero = 2;   // shown, extracted (1 first), element
inline constexpr int32_t IndexElementsExtraits = 3;    // extracted (1 first), element

// Column numbers of the module and cursus lists (catalogue kind 2).
inline constexpr uint8_t ColonneTriCode = 1, ColonneTriLibelle = 2, ColonneTriFamille = 3, ColonneTriDuree = 4;

// The duration as seven digits, zero-padded; eight digits and more as they are.
std::string CleDureeElement(int64_t duree);

// An element as the table gives it.
struct TypeElementListe {
  uint32_t Numero;
  std::string Code;
  std::string Nom;
};

// What the index asks of the tables, the extraction commands, the user's
// settings and the list screens.
struct TPortsIndexElements {
  // The elements in the order of the table's third index; unset, the
  // module (cursus) table is walked.
  std::function<std::vector<TypeElementListe>(TypeListeElements)> Elements;
  // DureeModuleCourant / DureeCursusCourant of an element.
  std::function<int32_t(TypeListeElements, uint32_t element)> Duree;
  std::function<bool(TypeListeElements, uint32_t element)> Extrait;
  // ModuleFiltre / CursusFiltre: a contribution (or, for a cursus, a module)
  // concerns a subject hidden from the lists.
  std::function<bool(TypeListeElements, uint32_t element)> Filtre;
  // The user's list filtering setting.
  std::function<bool()> FiltrageListes;
  // The sub-family labels of an element for the family chosen for its list.
  std::function<std::string(TypeListeElements, uint32_t element)> LibelleSousFamilles;
  // The sort column kept by the list screen.
  std::function<uint8_t(TypeListeElements)> ColonneTri;
  // The list display selects the items of the extraction set again.
  std::function<void(TypeListeElements)> SelectionnerExtraits;
};
TPortsIndexElements& PortsIndexElements();

// What the tables give, which InstallerColonnesListes puts in
// the ports: an element's duration (a module's contributions; a cursus's own
// and its modules'), and whether one of its contributions concerns a subject
// hidden from the lists (for a cursus, else one of its modules).
int32_t DureeElementDesApports(TypeListeElements liste, uint32_t element);
bool ElementFiltreParSesApports(TypeListeElements liste, uint32_t element);
// The extraction mark kept in the module (cursus) record; a new element is
// extracted.
bool ElementExtraitDansSaTable(TypeListeElements liste, uint32_t element);
// The element's rubrics in the first family of its kind, joined by ", ".
std::string SousFamillesElementDansSaTable(TypeListeElements liste, uint32_t element);

// The process-wide handle of a list's index (null: no index).
TypeIndexElement* IndexElements(TypeListeElements liste);

void LibererIndexElements(TypeListeElements liste);
void CreerIndexElements(TypeListeElements liste);
void RemplirIndexElements(TypeListeElements liste);
inline void LibererIndexModules() { LibererIndexElements(TypeListeElements::Modules); }
inline void LibererIndexCursus() { LibererIndexElements(TypeListeElements::Cursus); }
inline void RemplirIndexModules() { RemplirIndexElements(TypeListeElements::Modules); }
inline void RemplirIndexCursus() { RemplirIndexElements(TypeListeElements::Cursus); }

// The extraction commands keep the mark of an element's record up to date.
void MarquerExtraitDansIndex(TypeListeElements liste, uint32_t element, bool extrait);

// The element of a list row (1-based, in the first order); 0 when none.
uint32_t ElementDeLaLigne(TypeListeElements liste, uint32_t ligne);
// The elements of selected rows, in selection order.
std::vector<uint32_t> ElementsDesLignes(TypeListeElements liste, const std::vector<uint32_t>& lignes);
// The rows that show the given elements, among those extracted and let
// through by the filter. Before any fill the module index answers none; the
// cursus index is filled first.
std::vector<uint32_t> LignesDesElements(TypeListeElements liste, std::vector<uint32_t> elements);

// The rows of the index: all (0), those the filter lets through (1), those
// let through and extracted (2): the rows a list shows.
int32_t CompterLignesElements(TypeListeElements liste, int32_t genre);

// The duration of a row: hours and minutes, or the seven-digit key.
std::string TexteDureeIndex(TypeListeElements liste, uint32_t ligne, bool enHeures);

// The same on a skinned list: its selection read and set.
std::vector<uint32_t> LireSelectionElements(TypeListeElements liste, const TQLSkinListe& controle);
void SelectionnerElements(TypeListeElements liste, TQLSkinListe& controle, const std::vector<uint32_t>& elements);
// The kind-2 columns applied to the list unless already applied, then the
// editing order: name before code when the code shows, else code alone.
void AppliquerColonnesElements(TQLSkinListe& controle, bool dejaAppliquees, uint8_t classeLargeur);

}  // namespace vt
