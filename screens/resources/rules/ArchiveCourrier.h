#pragma once
// The rows of the archive of sent letters: for one kind of recipient and a
// period, the letters grouped by class and person with their counts, the
// texts the list sorts on, the letters of the selected rows, and the
// working days offered by the two day pickers that bound the period (also
// those of the archive of sent text messages).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "data/courrier/SupCourrier.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupListeArchiveCourrierModeleSupprime, "Modèle supprimé")

// Row kinds.
inline constexpr int32_t ArchiveTotalClasse = 1, ArchiveTotalPersonne = 2, ArchiveCourrier = 3;

struct TLigneArchiveCourrier {
  std::string nom, prenom;
  int32_t genreDestinataire = 0;  // 0 teacher, 1 student (totals: 0)
  uint32_t destinataire = 0;
  std::string classe;             // students only
  TDateTime date = 0;
  std::string modele;
  uint32_t nombre = 0;            // 1 for a letter, the group's letters for a total
  int32_t genreLigne = 0;
  uint8_t drapeauA = 1, drapeauB = 1, lettre = 0;
  std::string tri1, tri2;
  uint32_t courrier = 0;          // the sent letter (letter rows)
};

// The diplomas of a student as the archive writes them.
using TClassesEleve = std::function<std::string(uint32_t eleve)>;

// Indexes of the rows: 1 grouped (totals before the letters of their group),
// 2 class, name, model; 3 sorted (the two sort texts); 4 the sort texts
// alone; 5 the sent letter.
class TLignesArchiveCourrier {
 public:
  const std::vector<TLigneArchiveCourrier>& Lignes() const { return lignes_; }
  size_t Nombre() const { return lignes_.size(); }
  // Rows with the letter flag.
  uint32_t NombreCourriers() const;
  // Position p (from 0) of the index: the row it holds.
  std::vector<size_t> Ordre(int32_t index) const;
  void AjouterTotal(const TLigneArchiveCourrier& groupe, int32_t genreLigne, uint32_t nombre);
  // Nothing when the letter does not exist.
  void AjouterCourrier(uint32_t courrier, const TClassesEleve& classes);
  // Rebuilt for a valid recipient kind (0 or 1) and the period.
  void Construire(int32_t genre, TDateTime debut, TDateTime fin, const TClassesEleve& classes);
  // The sent letters of the rows at those positions (from 1) of index 3
  // (sorted) or 1, totals skipped; ascending, each once.
  std::vector<uint32_t> LireSelection(const std::vector<uint32_t>& positions, bool trie) const;
  // The sort text of cursor 1 (or 2) for every row.
  void CalculerTextesTri(int32_t curseur, int32_t colonne, bool avecClasse);
  // The two identifiers of the columns under the sort cursors.
  std::string colonneTri1, colonneTri2;

 private:
  std::vector<TLigneArchiveCourrier> lignes_;
};

// The store of the archive screen: made empty by Creer, freed by Liberer.
TLignesArchiveCourrier* LignesArchiveCourrier();
TLignesArchiveCourrier& CreerLignesArchiveCourrier();
void LibererLignesArchiveCourrier();

// A column's text for a row (see the archive's columns: with the class
// column 1 class, 2 person, 3 date "yyyymmdd", 4 model, 5 model's
// category; without it the same from the person on); empty otherwise.
std::string TexteColonneArchive(const TLigneArchiveCourrier& ligne, int32_t colonne, bool avecClasse);

// ---- Day pickers -----------------------------------------------------------------------------

struct TJoursOuvresSemaine {
  bool actif = false;
  std::vector<int32_t> jours;      // working weekdays, 1 Monday .. 7
  std::vector<TDateTime> dates;    // their dates in the week
  std::vector<std::string> textes;  // in the long date format
  int32_t choisi = -1;             // the item of the day asked, or the last one
};
// The working days of a week for a picker; week 0 leaves it empty and off.
TJoursOuvresSemaine JoursSemaine(int32_t semaine, int32_t jour);
// A bound of the period from a picker: the date's weekday when the date is
// set; the date of the day chosen in the week; moved up to the lower bound
// when that is later (the picker then filled again on its weekday).
struct TBornePeriode {
  TDateTime date = 0;
  TJoursOuvresSemaine jours;
};
TBornePeriode AjusterJourPeriode(int32_t jour, int32_t semaine, TDateTime borneInferieure, TDateTime date);

}  // namespace vt
