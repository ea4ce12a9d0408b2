#pragma once
// What the two prints of the courses of a resource share, without widgets:
// the kinds they serve, the key of a page (the resource its first row
// belongs to, which names the page's document and its mail addressee), the
// page arithmetic of a row store cut into pages of a fixed number of rows,
// the options both prints keep, and the row store itself.

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TProprietes;

namespace coursressource {

// Print kinds (those of the main window's lists).
inline constexpr uint8_t kEnseignants = 3, kDiplomes = 4, kEleves = 5, kGroupes = 6;
// Kinds of run: the mail, the paper copies of a mail, the print or preview.
inline constexpr int32_t kPasseMail = 0, kPasseCopies = 1, kPasseImpression = 2;

// The resource kind of a page key for a print kind: 0 teacher, 2 diploma,
// 6 student, 1 group; 0 for any other kind.
uint8_t GenreRessourceDeGenre(uint8_t genre);
bool GenreValide(uint8_t genre);

struct TClePage {
  uint32_t Ressource = 0;
  uint8_t Genre = 0;
  bool Vide() const { return Ressource == 0; }
  bool operator==(const TClePage&) const = default;
};

// Pages of n rows: 0 for none, otherwise n over the rows per page rounded up.
int32_t NombrePages(int32_t lignes, int32_t lignesParPage);
// Rows on the unfinished last page (0 when it is full or there is none).
int32_t LignesPageEnCours(int32_t lignes, int32_t lignesParPage);
// The first row of page n (from 1).
int32_t PremiereLigneDePage(int32_t page, int32_t lignesParPage);
// Whether page n starts a document: a page without resource never does,
// page 1 always, any other when its key differs from the page before.
bool DebutDocument(int32_t page, const TClePage& cle, const TClePage& precedente);

// Weeks that are one unbroken run (never the empty set).
bool SemainesContinues(const TypeDomaineHebdomadaire& d);

// The options both prints keep. Only the three switches are saved: the
// screen sets the dates and the weeks at every opening.
class TOptionsCoursDeRessource {
 public:
  virtual ~TOptionsCoursDeRessource() = default;
  double DateDebut = 0;
  double DateFin = 0;
  TypeDomaineHebdomadaire Domaine;
  bool AvecRegroupementCoursComposante = false;
  bool AvecDate = false;
  bool AvecNumeroSemaine = false;

  virtual void Charger(const TProprietes& p);
  virtual void Sauver(TProprietes& p) const;
  bool AvecEntetePeriode() const { return AvecDate || AvecNumeroSemaine; }
};

// The rows of one run, numbered from 1 in the order they were added (the
// number is the store's one index), with the row last positioned. The rows
// live in blocks that never move: a run of a hundred thousand rows of
// fourteen texts spent most of its time moving them as one array grew.
template <class TLigne>
class TMagasinLignes {
 public:
  void Initialiser() {
    Vider();
    actif_ = true;
  }
  void Liberer() {
    Vider();
    actif_ = false;
  }
  bool Actif() const { return actif_; }
  int32_t NombreLignes() const { return int32_t(nombre_); }
  // A new row carrying the next number.
  TLigne& Ajouter() {
    if (nombre_ == blocs_.size() * kLignesParBloc) blocs_.push_back(std::make_unique<TLigne[]>(kLignesParBloc));
    TLigne& l = Rang(nombre_++);
    l.Numero = int32_t(nombre_);
    return l;
  }
  // Row n (from 1), null when there is none.
  const TLigne* Ligne(int32_t n) const { return n >= 1 && n <= NombreLignes() ? &Rang(size_t(n - 1)) : nullptr; }
  TLigne* Ligne(int32_t n) { return n >= 1 && n <= NombreLignes() ? &Rang(size_t(n - 1)) : nullptr; }
  const TLigne* Derniere() const { return nombre_ ? &Rang(nombre_ - 1) : nullptr; }
  // False (and no current row) past the last row.
  bool Positionner(int32_t n) {
    courante_ = Ligne(n) ? n : 0;
    return courante_ != 0;
  }
  // A blank row when none is positioned.
  const TLigne& Courante() const {
    static const TLigne vide{};
    return courante_ ? Rang(size_t(courante_ - 1)) : vide;
  }

 private:
  static constexpr size_t kLignesParBloc = 1024;
  TLigne& Rang(size_t i) const { return blocs_[i / kLignesParBloc][i % kLignesParBloc]; }
  void Vider() {
    blocs_.clear();
    nombre_ = 0;
    courante_ = 0;
  }
  std::vector<std::unique_ptr<TLigne[]>> blocs_;
  size_t nombre_ = 0;
  bool actif_ = false;
  int32_t courante_ = 0;
};

// What both prints' builders share: the row store of one run, cut into
// pages of a fixed number of rows; a print adds its blank rows and its build.
template <class TLigne>
class TConstructeurLignes {
 public:
  virtual ~TConstructeurLignes() = default;
  void Initialiser() { magasin_.Initialiser(); }
  void Liberer() { magasin_.Liberer(); }
  int32_t NombreLignes() const { return magasin_.NombreLignes(); }
  int32_t LignesParPage() const { return lignesParPage_; }
  int32_t NombrePages() const { return coursressource::NombrePages(NombreLignes(), lignesParPage_); }
  int32_t LignesPageEnCours() const { return coursressource::LignesPageEnCours(NombreLignes(), lignesParPage_); }
  virtual void AjouterLignesVides(int32_t n) = 0;
  // Blank rows until the page is full, so that what follows opens a page.
  void CompleterPage() {
    if (lignesParPage_ <= 0) return;
    while (LignesPageEnCours() != 0) AjouterLignesVides(1);
  }
  bool PositionnerLigne(int32_t n) { return magasin_.Positionner(n); }
  const TLigne& Courante() const { return magasin_.Courante(); }
  const TMagasinLignes<TLigne>& Magasin() const { return magasin_; }

 protected:
  int32_t lignesParPage_ = 0;
  TMagasinLignes<TLigne> magasin_;
};

// Column widths, in tenths of a millimetre, shared in proportion to the
// weights over a printable width of largeurMm millimetres (factor 1 when the
// weights sum to 0).
std::vector<int32_t> LargeursProportionnelles(const std::vector<int32_t>& poids, int32_t largeurDixiemes);

}  // namespace coursressource
}  // namespace vt
