#pragma once
// The special states print without widgets: which courses make a notice,
// the absent teachers and their weeks with the months over them, and the
// rows of the notices (one course a page, a label and a value a line) and
// of the tables (a block of lines a course and run of weeks, a comment
// under every page). The texts come ready from the screen; here they are
// only laid out on the pages.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "printing/screens/kinds/rules/DessinCalendrier.h"

namespace vt::etatspart {

// The five notices, in the order of the kind's setting ("EtatAImprimer").
enum Sorte : int { AbsencesEnseignant, SeancesRattrapage, ReservationSalles, ChangementHoraire, Autres, NombreSortes };
// The kind's sub-set of the print's properties; an unknown kind reads as the
// teacher absences.
const char* SousEnsembleSorte(int sorte);
int SorteValide(int64_t valeur);

// A course makes a notice when it is imposed or placed (the tables' state
// ordinals 1 and 2, the high bit left aside), its weeks meet the period and
// it ends before the last place of the week grid.
bool CoursQualifie(uint8_t etat, uint64_t semaines, uint64_t periode, uint32_t place, uint32_t duree,
                   uint32_t placesSemaine);

// ---- The absent teachers ----------------------------------------------------------------------

inline constexpr uint64_t kToutesSemaines = (uint64_t(1) << 53) - 2;  // weeks 1 to 52
inline constexpr int32_t kSemainesListe = 52;  // the cells of a teacher's week control

struct ProfAbsent {
  uint32_t prof = 0;
  std::string texte;
  bool choisi = true;              // marked absent by the user
  bool sansCoursSurPeriode = false;  // not listed
  std::vector<uint32_t> cours;     // the chosen courses he teaches, ascending
  uint64_t semainesAbsence = kToutesSemaines;
};
struct ProfDuCours {
  uint32_t prof = 0;
  std::string texte;
};
struct CoursChoisi {
  uint32_t cours = 0;
  std::vector<ProfDuCours> profs;  // his teachers over the course's potential weeks
};
// A record a teacher of the chosen courses, in the order met, each course
// once in his list; every teacher chosen and absent the whole year.
std::vector<ProfAbsent> ConstruireProfsAbsents(const std::vector<CoursChoisi>& cours);
// Keeps listed the teachers who teach one of their courses within the
// period (`enseigne(cours, prof, periode)`), their absence weeks cut to it.
void RestreindreAPeriode(std::vector<ProfAbsent>& profs, uint64_t periode,
                         const std::function<bool(uint32_t cours, uint32_t prof, uint64_t periode)>& enseigne);
// The listed teachers, by their text.
std::vector<size_t> ProfsListes(const std::vector<ProfAbsent>& profs);
// Whether a teacher is listed and chosen.
bool AucunChoisi(const std::vector<ProfAbsent>& profs);

// The months over the teachers' week controls, from the base's first day to
// its last: on the cells the controls draw (nombreSemaines cells of
// largeurSemaine from gauche, as many as the base's days fill), each month
// as wide as its days, a separator between two months. A last day before
// the first one leaves every cell to the months.
dessincal::TBandesMois BandeMois(int32_t gauche, int32_t largeurSemaine, int32_t nombreSemaines, int32_t hauteur,
                                 TDateTime premierJour, TDateTime dernierJour);

// ---- The rows ---------------------------------------------------------------------------------

enum class TypeLigne : uint8_t { Vide = 0, Valeur = 2, Commentaire = 3 };
// The texts of a table line.
enum Texte : int { TxProf, TxDiplome, TxMatiere, TxPeriode, TxHoraire, TxSalle, TxMemo, TxType, NombreTextes };

struct Ligne {
  TypeLigne type = TypeLigne::Vide;
  std::string libelle, valeur;  // a notice's line; a comment line's label and text
  std::array<std::string, NombreTextes> textes;
  bool finDePage = false;  // the table's frames close under it
};

// What the screen read of a course, its texts as the lists show them.
struct CoursEtat {
  uint32_t numero = 0;
  std::vector<std::string> profs, diplomes, salles, memo;
  std::string matiere, horaire, type;
  // One text a run of consecutive weeks of the course in the period.
  std::vector<std::string> dates;
};
// A course of an absent teacher met by his absence.
struct AbsenceCours {
  std::string prof;
  CoursEtat cours;
  std::vector<std::string> dates;  // one text a run of his absence weeks on the course
};

// The labels of the notices (each followed by " :") and of the comment.
struct Libelles {
  std::string enseignant, absent, diplome, matiere, date, horaire, salle, memo, type, commentaire, suite;
};

struct Options {
  int lignesParPage = 40;
  bool avecMemo = false, avecType = false, avecCommentaire = false;
  std::vector<std::string> commentaire;  // its lines
  std::string libelleCommentaire;         // before the table's first comment line
};

// The rows written so far and the page rule: R rows a page; a block of n
// rows fits when it is no shorter than a page, when nothing is written yet,
// or when no multiple of R lies from N to N + n.
class Pages {
 public:
  Pages(const Options& o);
  int Ecrites() const noexcept { return int(lignes_.size()); }
  bool Tient(int n) const;
  void Ajouter(Ligne l) { lignes_.push_back(std::move(l)); }
  void Vide() { Ajouter({}); }
  // Blank rows up to the end of the page (nothing at a page's top).
  void SautDePage();
  // A block that does not fit starts the next page.
  void Placer(int n);
  // The table's page end: blank rows while the comment block still fits, the
  // frames closed on the last row, the comment under them.
  void FermerPage();
  bool Pleine() const { return Ecrites() > 0 && Ecrites() % r_ == 0; }
  int Commentaire() const noexcept { return c_; }
  std::vector<Ligne> Lignes() && { return std::move(lignes_); }

 private:
  const Options& o_;
  int r_, c_;
  std::vector<Ligne> lignes_;
};

// One course a page: the notices of the qualifying courses, a page break
// before each but the first.
std::vector<Ligne> LignesNotices(const std::vector<CoursEtat>& cours, const Options& o, const Libelles& l);
// One notice a course of an absent teacher, each ending its page.
std::vector<Ligne> LignesNoticesAbsences(const std::vector<AbsenceCours>& absences, const Options& o,
                                         const Libelles& l);
// The table: a block of lines a course and run of its weeks.
std::vector<Ligne> LignesTableau(const std::vector<CoursEtat>& cours, const Options& o);
// The absences' table: a block a course and run of the teacher's absence.
std::vector<Ligne> LignesTableauAbsences(const std::vector<AbsenceCours>& absences, const Options& o,
                                         const Libelles& l);

// The table's columns in order (texts of the line), memo and typology last
// when printed.
std::vector<Texte> ColonnesTableau(bool absences, bool avecMemo, bool avecType);
// Widths in tenths of a millimetre over the printable width W: the period
// and schedule columns at least as wide as their widest texts (D, S), the
// other k + 4 columns sharing the rest. When D and S leave too little,
// these two are narrowed (their texts cut) so that every other column keeps
// half of an even share: no width is ever negative.
struct Largeurs {
  int32_t autre = 0, periode = 0, horaire = 0;
};
Largeurs LargeursTableau(int32_t largeur, int32_t periode, int32_t horaire, int k);

}  // namespace vt::etatspart
