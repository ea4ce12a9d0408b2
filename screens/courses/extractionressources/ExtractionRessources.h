#pragma once
// The extraction marks of the resource, subject, module and cursus lists and
// the commands that set them, worked on a plain model of the list entries so
// that the rules hold apart from the tables that store the marks.
//
// A resource list is built on the resource relations: every resource has
// its main entry, and a resource that contains others has one component
// entry per contained resource (TD and options under a class, rooms under a
// room group). Each entry carries its own mark.

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace vt {

// The Tag of the item that starts a command.
enum : uint8_t {
  TagToutExtraire = 0,
  TagExtraireSelection = 1,
  TagEnleverSelection = 2,
  TagRessourcesPresentes = 4,
};
// The mode of a subject extraction, from the Tag of its button: matching
// subjects become the extraction, are added, or are removed.
enum : uint8_t { ModeExtraireRemplacer = 0, ModeExtraireAjouter = 1, ModeExtraireEnlever = 2 };

struct TypeEntreeListeRessources {
  uint32_t ressource = 0;    // the resource that owns the entry
  uint32_t composante = 0;   // the contained resource, 0 for the main entry
  bool salle = false;         // the entry is (or contains) a room
  uint32_t nombreSalles = 1;  // rooms of the resource (0: an empty room group)
  uint32_t groupeDeSalles = 0;  // for a room, its room group (0 none)
  bool marque = false;
  bool Principale() const { return composante == 0; }
};

// The entries of one list (one resource genre).
struct TypeListeRessourcesExtraction {
  std::vector<TypeEntreeListeRessources> entrees;
  // Positions of the selected rows.
  std::set<size_t> selection;
  bool groupes = false;  // the group list
};

// The command of Tag 0, 1 or 2 on the list; the selection afterwards holds
// the rows selected before and the marked components collected under them.
void ExtraireRessourcesSelonCommande(TypeListeRessourcesExtraction& liste, uint8_t tag);
// Tag 4: every entry of a present resource marked, the others unmarked; a
// room's own entry is also marked when a present room group holds it.
void ExtraireRessourcesPresentes(TypeListeRessourcesExtraction& liste, const std::set<uint32_t>& presentes);

// A subject as the criteria read it.
struct TypeMatiereExtraction {
  bool parDefaut = false;  // a default article of the subject table
  std::set<uint32_t> sousFamilles;
  bool avecFamille = false;  // it has at least one family link
  uint32_t couleur = 0;
  bool marque = false;
};
struct TypeCriteresMatieres {
  std::set<uint32_t> sousFamilles;
  std::set<uint32_t> couleurs;
  bool auMoinsUne = true;
  uint8_t mode = ModeExtraireRemplacer;
  bool restriction = false;  // only the subjects already extracted
};
bool MatiereCorrespondAuxCriteres(const TypeMatiereExtraction& m, const TypeCriteresMatieres& c);
void ExtraireMatieresSelonCriteres(std::vector<TypeMatiereExtraction>& matieres, const TypeCriteresMatieres& c);
// Tag 0, 1 or 2 on the subject list; subject 0 is the default subject and
// stays extracted through Tag 1.
void ExtraireMatieresSelonCommande(std::vector<TypeMatiereExtraction>& matieres, std::set<size_t>& selection,
                                   uint8_t tag);
// Tag 0, 1 or 2 on the module or the cursus list: every entry marked, the
// entries marked exactly when selected, or the selected ones unmarked and
// the selection emptied.
void ExtraireElementsSelonCommande(std::vector<bool>& marques, std::set<size_t>& selection, uint8_t tag);
// The sort key of a colour of the dialog: hue × 256 + saturation, on the
// 0-240 scale (a grey has hue 160, saturation 0); the colour as 0x00BBGGRR.
uint32_t CleTriCouleur(uint32_t couleur);

}  // namespace vt
