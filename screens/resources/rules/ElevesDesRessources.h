#pragma once
// The students of the elements selected beside the students sheet of the
// diplomas and groups tabs (a group through its components), each once and
// marked when it belongs to every retained element; and which students may
// join a diploma or part.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

inline const TChaineRessource ElevesRes_AffectationImpossible{
    "SupAffEleveAffectationImpossible", "%d étudiant(s) n'ont pas pu être affectés."};

struct TEleveAffiche {
  uint32_t Eleve = 0;
  bool DansToutesLesRessources = false;
};

// The students of a resource; a group gives those of its components.
TCardinalDynArray ElevesDeLElement(uint32_t ressource);
// Whether the student belongs to the resource (a group: to one of its components).
bool EleveDansElement(uint32_t eleve, uint32_t ressource);
// The students visible to the user of the resources, in student order, each
// once; marked when in every retained resource (all of them for none).
std::vector<TEleveAffiche> ElevesDesRessources(const std::vector<uint32_t>& ressources,
                                               const std::vector<uint32_t>& retenues);
// The students who may not join the resource are taken out; false when the
// set was empty or someone was taken out.
bool FiltrerElevesAffectables(TCardinalDynArray& eleves, uint32_t ressource);
// The refusal of `nombre` students.
std::string TexteAffectationImpossible(uint32_t nombre);

// ---- The tick window over the selected students ----------------------------------------------

// What validating a changed row of diplomas, TD groups and options does.
enum class TActionCocheEleves : uint8_t {
  InsererDansPartie,      // ticked TD group (the students who may join) or option
  RetirerDeLaPartie,      // unticked TD group or option
  ModifierDiplome,        // ticked diploma (the students who may join)
  RetirerDuDiplome,       // diploma neither ticked nor grey
};
struct TRangeeCocheEleves {
  uint32_t Diplome = 0, Partie = 0;  // Partie 0 for a diploma row
  bool Option = false, Coche = false, Partiel = false, Modifie = false;
};
struct TEtapeCocheEleves {
  TActionCocheEleves Action;
  uint32_t Element = 0;
  bool Filtrer = false;  // the students who may not join are counted out
};
// Over the rows in display order: every removal before any addition, rows
// not changed skipped, a diploma left grey untouched.
std::vector<TEtapeCocheEleves> EtapesCocheEleves(const std::vector<TRangeeCocheEleves>& rangees);

}  // namespace vt
