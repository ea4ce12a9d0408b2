#pragma once
// The lines of the read-only panels under the cursus and module lists: the
// diplomas that follow the selected cursus, the cursus that hold the
// selected modules. Two elements of the same sort key share one line, whose
// count says how many times the key was met; a line met fewer times than
// there are selected elements is drawn grey.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/columns/IndexElements.h"

namespace vt {

VT_TEXTE(EcrCursusLstDiplomeTitre, "Diplômes suivant le cursus")
VT_TEXTE(EcrModuleLstCursusTitre, "Cursus contenant le module")

struct TLignePanneauCursus {
  uint32_t Element = 0;  // the diploma (cursus) of the line's first meeting
  std::string Cle;
  int32_t Nombre = 0;
  bool operator==(const TLignePanneauCursus&) const = default;
};

// What one selected element reaches: its diplomas (cursus), each with its key.
struct TElementAtteint {
  uint32_t Element;
  std::string Cle;
};

// The lines sorted by key, case ignored, from what each selected element reaches.
std::vector<TLignePanneauCursus> FusionnerLignesPanneau(const std::vector<std::vector<TElementAtteint>>& parSelectionne);
inline bool LigneGrisee(const TLignePanneauCursus& l, size_t selectionnes) { return size_t(l.Nombre) != selectionnes; }

// The key of a diploma in the diplomas panel: code first when the panel is
// sorted by code, else name first.
std::string CleDiplomePanneau(const std::string& code, const std::string& nom, bool parCode);

// The diplomas the cursus's panel shows for these cursus, and the cursus the
// module's panel shows for these modules, read from the tables.
std::vector<TLignePanneauCursus> LignesDiplomesDesCursus(const std::vector<uint32_t>& cursus, bool parCode);
std::vector<TLignePanneauCursus> LignesCursusDesModules(const std::vector<uint32_t>& modules);

// The panel's title: the selected element's text, or the summary of the
// selection, then " - " and the panel's words; " - " and the words alone
// without selection.
std::string TitrePanneauCursus(TypeListeElements liste, const std::string& selection);

}  // namespace vt
