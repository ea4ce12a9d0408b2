#pragma once
// Sorting of the subject, course and student lists, as the resource lists
// are sorted: keys computed from the chosen column and written into the rows,
// which a display index orders. The course list keeps two keys per cursor
// and three group keys copied from the parent course, so that child courses
// stay under their parent; sorted by grouping, it paints its rows in bands.
// No Qt here.
//
// Keys are computed in 64 bits. The records keep 32-bit keys: when every key
// of a sort fits, it is stored as it is; otherwise each key is stored as its
// rank among the sort's keys, which keeps their order where storing the
// value would have wrapped.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// Course band colours (0x00BBGGRR).
inline constexpr int32_t CouleurBandeCours1 = 0x8000FF;
inline constexpr int32_t CouleurBandeCours2 = 0xFF8000;
// A course key no row of the table sets.
inline constexpr int64_t CleCoursSansValeur = 0x7FFF;

// RangEtatCours, by the course's state value.
uint8_t RangEtatCours(uint8_t etat);

// The keys of many rows as 32-bit keys of the same order (see above).
std::vector<int32_t> ClesSur32Bits(const std::vector<int64_t>& cles);

struct TypeEtatTriCours {
  uint8_t Premier = 6, Second = 14;  // ColCoursJourHeure, ColCoursProf
  uint8_t Premier0 = 6, Second0 = 14;
  uint8_t Premier1 = 6, Second1 = 14;  // kept in the user's parameters
  // The list shown from the last row to the first: both keys are stored
  // negated, the course number still parting equal keys in creation order.
  // Children stay under their parent, reversed among themselves too.
  bool Inverse = false;
};
TypeEtatTriCours& EtatTriCours();
struct TypeEtatTriMatieres {
  uint8_t Courant = 3, Choix0 = 3, Choix1 = 3;  // ColMatiereLibelle
  bool Demande = false;
};
TypeEtatTriMatieres& EtatTriMatieres();

// What the sorts ask of the layers that keep the figures, the settings and
// the shown lists.
struct TPortsTriCours {
  // A course's key for a column whose figure is read around the course
  // (placed and annual durations, typology, subject, teachers, classes,
  // rooms, site, computed headcount, weightings, owner, profile, memo, room
  // request, subject colour), agreement tests included; nothing gives the
  // neutral key. InstallerColonnesListes puts ValeurTriCours here.
  std::function<std::optional<int64_t>(std::string_view colonne, uint32_t cours)> Valeur;
  // The agreement test of a course on its duration (a group course whose
  // children all agree, or any other course).
  std::function<bool(uint32_t cours)> AccordDuree;
  // The parent of a child course, the children of a course with children;
  // unset, the parentage table answers.
  std::function<uint32_t(uint32_t cours)> Parent;
  std::function<std::vector<uint32_t>(uint32_t cours)> Enfants;
  // P, the places of the week, and the places of a day; unset, the grid's.
  std::function<uint32_t()> PlacesSemaine;
  std::function<uint32_t()> PlacesJour;
  // The courses of the course sheet, and their displays refreshed.
  std::function<std::vector<uint32_t>()> CoursDeLaFiche;
  std::function<void(const std::vector<uint32_t>&)> ActualiserAffichagesCours;
  // The list display of courses (subjects) told its new row count.
  std::function<void()> ActualiserListeCours;
  std::function<void()> ActualiserListeMatieres;
  // A subject's key for a column another layer keeps (family key, owner,
  // profile position, visibility flag); nothing leaves the key unchanged.
  std::function<std::optional<int64_t>(std::string_view colonne, uint32_t matiere)> ValeurMatiere;
  // The subject list selects its remembered items again.
  std::function<void()> ReselectionnerMatieres;
  std::function<void(const std::string& texte, const std::function<void()>& travail)> Patienter;
};
TPortsTriCours& PortsTriCours();

// The parent of a child course (0 for none) and the children of a course,
// through the ports when set, else from the parentage table.
uint32_t ParentDuCoursTrie(uint32_t cours);
std::vector<uint32_t> EnfantsDuCoursTrie(uint32_t cours);

// The 64-bit key of a course for a column of the course list.
int64_t CleCours(uint8_t colonne, uint32_t cours);

// choix 0 and 1 take the cursors of that choice, other values keep them;
// nothing else happens unless the pending flag is set, which it clears.
void TrierListeCours(bool& enAttente, uint8_t choix, bool avecAttente, bool actualiser, bool garderFiche);
// The keys of one course again (its children's with it); by grouping, its
// band too.
void RetrierCours(uint32_t cours);
// RetrierCours of the course table's current course; the current record
// keeps what was set in it and takes the keys and band written.
void CalculerClesTriCoursCourant();

int64_t CleMatiere(uint8_t colonne, uint32_t matiere);
void TrierListeMatieres(uint8_t choix, bool avecAttente, bool actualiser);

// Student keys: texts that put empty values after every other.
inline constexpr const char* CleEleveVide = "zzzz";
// The student list's texts of a student for a column (name, first name,
// classes, e-mail...), flags as "1"/"" and dates as yyyymmdd; unset or
// nothing, the key is the empty value's.
struct TPortsTriEleves {
  std::function<std::optional<std::string>(std::string_view colonne, uint32_t eleve)> Texte;
  // The rows of the student display: a student and its two keys, written back.
  struct Ligne {
    uint32_t Eleve;
    std::string Cle1, Cle2;
  };
  std::function<std::vector<Ligne>&()> Lignes;
  std::function<void()> ReselectionnerEleves;
};
TPortsTriEleves& PortsTriEleves();
std::string CleEleve(uint8_t colonne, uint32_t eleve);
// Nothing when the mask is 0; bit 2 recomputes the first key, bit 4 the second.
void TrierListeEleves(uint8_t& masque, uint8_t colonne1, uint8_t colonne2);

}  // namespace vt
