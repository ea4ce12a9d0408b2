#pragma once
// Sorting of the teacher, class, group and room lists. Their rows are the
// composition links of the resources ("RELATIONRESSOURCES"), read in the
// order of an index on the links' four sort keys; sorting a list computes
// those keys again for every link of the list from the chosen column and
// writes the links back. Also the users' sort choices, kept as nine sized
// values of the per-user parameters. No Qt here.
//
// A key is computed in 64 bits: a composite key puts its major value 14 bits
// up and a position in the default order below, and never wraps. Each link
// keeps it in two of its 32-bit keys (high word, then low word made
// unsigned-ordered), which the index compares in that order.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupTriTriEnCours, "Tri en cours...")

// Keys of one position.
inline constexpr int64_t CleDerniere = 0x7FFFFFFF;                     // sorts last
inline constexpr int64_t ClePremiere = -0x7FFFFFFF;                    // sorts first (a key a list does not use)
inline constexpr int64_t DecalageCleComposee = 16384;                  // the major value's shift (14 bits)
inline constexpr int64_t SansValeurComposee = int64_t(1) << 46;        // after every major value of 32 bits
// A composite key: major value, shifted, plus the minor position; a missing
// major value sorts after every present one.
int64_t CleComposee(std::optional<int64_t> majeure, int64_t mineure);
// The key of a resource by its sub-families in the chosen family (their
// 1-based places in name order, any order, repeats allowed): the four
// smallest, two decimal digits each; with none, or one above 99, after every
// other resource in default order.
int64_t CleFamille(std::vector<uint32_t> rangs, uint32_t nombreRessources, uint32_t position);

// A 64-bit key as the two 32-bit keys of a link, and back.
void CleVersMots(int64_t cle, int32_t& haut, int32_t& bas);
int64_t MotsVersCle(int32_t haut, int32_t bas);

// The four sorted lists.
enum class TypeListeTriee : uint8_t { Enseignants, Classes, Groupes, Salles };

struct TypeEtatTri {
  uint8_t Courant;
  uint8_t Choix0;
  uint8_t Choix1;  // kept in the user's parameters
  bool Demande = false;
};
TypeEtatTri& EtatTri(TypeListeTriee liste);

// The nine persisted choices, in their stored order.
struct TypePreferencesTri {
  uint8_t Matieres = 3, Enseignants = 3, Groupes = 2, Classes = 2, Eleves1 = 1, Eleves2 = 2, Salles = 2,
          Cours1 = 6, Cours2 = 14;
};
TypePreferencesTri& PreferencesTri();
void InitialiserPreferencesTri();
// Stops at the first value that fails (the others keep what they had);
// true when all nine were read.
bool LirePreferencesTri(TStream& flux, IProgression* progression);
void EcrirePreferencesTri(TStream& flux);

// What the sorts ask of the layers that keep the figures, the settings and
// the shown lists.
struct TPortsTriRessources {
  // A resource's value for a column whose figure another layer keeps
  // (occupations, service and follow-up figures, positions of civilities,
  // statuses, calendars, cursus and long labels, owner keys, presence days,
  // the visibility flag, the owner's profile position); nothing when the
  // resource has none (no visibility entry, no owner reference).
  std::function<std::optional<int64_t>(TypeGenreRessource genre, std::string_view colonne, uint32_t ressource)>
      Valeur;
  // The places of a resource's sub-families in the family chosen for its kind.
  std::function<std::vector<uint32_t>(TypeGenreRessource genre, uint32_t ressource)> RangsSousFamilles;
  // Whether the list's display format of that kind shows the code first.
  std::function<bool(TypeGenreRessource genre)> FormatAvecCode;
  // The main window shows the occupation rates, and a resource's rate there.
  std::function<bool()> AffichageOccupation;
  std::function<std::optional<int64_t>(uint32_t ressource)> TauxOccupation;
  // The position of a site among the sites (0: none).
  std::function<uint32_t(uint32_t site)> PositionSite;
  // After a sort: the list of that kind selects its remembered items again.
  std::function<void(TypeListeTriee liste)> ReselectionnerListe;
  // When refresh is asked and the main window shows that list: its new row count.
  std::function<void(TypeListeTriee liste)> ActualiserListe;
  // Runs the work under the wait window with that text.
  std::function<void(const std::string& texte, const std::function<void()>& travail)> Patienter;
};
TPortsTriRessources& PortsTriRessources();

// choix 0 and 1 take the criterion of that choice, any other value keeps the
// current one.
void TrierListeEnseignants(uint8_t choix, bool avecAttente, bool actualiser);
void TrierListeClasses(uint8_t choix, bool avecAttente, bool actualiser);
void TrierListeGroupes(uint8_t choix, bool avecAttente, bool actualiser);
void TrierListeSalles(uint8_t choix, bool avecAttente, bool actualiser);
void TrierListe(TypeListeTriee liste, uint8_t choix, bool avecAttente, bool actualiser);
// Every list is to be sorted again at its next sort.
void MarquerListesARetrier();
// The list of a kind of resource (teachers, groups, classes and their parts,
// rooms) is to be sorted again.
void MarquerListeARetrier(TypeGenreRessource genre);
// The list sorted now when a change marked it, with its current criterion
// (a list shows its rows in the order of the keys: a link made since the last
// sort carries the key that sorts first).
void TrierListeSiDemande(TypeListeTriee liste);

}  // namespace vt
