#pragma once
// The rows of two prints of the diplomas tab, without widgets.
//
// The subject contributions: one row a line of the contributions display
// (group lines and contributions), the period and tick of a contribution as
// the print shows them (a diploma line stands for its TD groups or options
// when the contribution is meant for them), the printed columns of each view
// mode with the filler that takes the rest of the page, what each cell of a
// row kind draws, and blank rows that start each diploma on a page.
//
// The links: for each chosen resource a header, the other parts of its
// diploma with the link between them and, optionally, the parts of other
// diplomas that share its students; a group kept off the last two lines of
// a page, its header repeated with the continued mark over a page break,
// optionally one resource a page.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impdiplome {

// ---- Contributions ----------------------------------------------------------------------

// The grouping kinds, as the contributions display numbers them.
inline constexpr int32_t kGroupeDiplome = 0, kGroupeMatiere = 1, kGroupeTypologie = 2, kGroupeModule = 3;

enum class TColonneApport : uint8_t { Diplome, Module, Matiere, Typologie, Coche, Duree, Periode, Remplissage };
inline bool ColonneTexte(TColonneApport c) { return c <= TColonneApport::Typologie; }

// The printed columns of a view mode: the grouping texts first (the module
// only when modules are shown), then tick, duration, period and the filler.
std::vector<TColonneApport> ColonnesApports(int32_t mode, bool modules);

// Row kinds: 0, 1, 2 group lines, 3 a contribution, 4 blank.
inline constexpr uint8_t kLigneApportVide = 4;
// Tick: 0 none, 1 green, 2 grey.
inline constexpr uint8_t kCocheAucune = 0, kCocheVerte = 1, kCocheGrise = 2;

struct TLigneApportImp {
  uint8_t Genre = kLigneApportVide;
  std::string Diplome{}, Module{}, Matiere{}, Typologie{}, Duree{}, Periode{};
  uint8_t Coche = kCocheAucune;
  bool Italique = false;  // an incompatible line
  friend bool operator==(const TLigneApportImp&, const TLigneApportImp&) = default;
};

// What decides a contribution's period and tick on the print.
struct TApportAImprimer {
  bool Diplome = false;          // the line's resource is a diploma, else a TD group or an option
  bool StructureClasse = false;  // the typology is meant for diplomas, or there is none
  bool Incompatible = false;
  std::string PeriodeLigne{}, CocheLigne{};  // the line's own texts
  std::string PeriodeDuDiplome{};            // a part's: its diploma's period for the same contribution
  std::string PeriodeCumulee{}, CocheCumulee{};  // a diploma's: over its TD groups or options
};
struct TPeriodeCoche {
  std::string Periode{};
  uint8_t Coche = kCocheAucune;
};
TPeriodeCoche PeriodeEtCoche(const TApportAImprimer& a);
// The tick's code of a tick text: empty none, "COCHE_VERTE" green, any other grey.
uint8_t CodeCoche(const std::string& texte);

// The typology text of a group line: "none" where the level below groups by
// typology and the line has none. niveaux: the kinds of the three levels.
std::string TypologieDuGroupe(int32_t niveau, const std::string& texte, const int32_t niveaux[3],
                              const std::string& aucun);

// The shown lines in order, with blank rows that end a page before each
// first-level line but the first, when one diploma a page is asked in a view
// mode grouped by diploma (mode not 0).
std::vector<TLigneApportImp> PaginerApports(const std::vector<TLigneApportImp>& lignes, bool unDiplomeParPage,
                                            int32_t mode, int32_t lignesParPage);

// The columns' widths (tenths of a millimetre) with the filler taking the
// rest of the width; all scaled down together when they pass it.
std::vector<int32_t> LargeursApports(const std::vector<int32_t>& mesurees, int32_t largeurUtile);

// What one cell of a row draws. Colours: fill 0 white, else the skin set's
// colour of that rank (6, 5, 3); ink 0 black, 1 grey, 2 white.
struct TCelluleApport {
  bool Dessinee = false;
  int32_t Etendue = 1;  // columns covered from this one
  uint8_t Fond = 0;
  uint8_t Encre = 0;
  bool Gras = false;
  friend bool operator==(const TCelluleApport&, const TCelluleApport&) = default;
};
// k: the column's index in `colonnes`; the first three text columns are the
// three groupings.
TCelluleApport CelluleApport(uint8_t genre, size_t k, const std::vector<TColonneApport>& colonnes, bool modules);

// ---- Links ------------------------------------------------------------------------------------

enum class TGenreLigneLien : uint8_t { Entete, Titre, Lien, Vide };
// Marks: 0 none, 1 linked, 2 linked and sharing students, 3 sharing students without link.
inline constexpr uint8_t kMarqueAucune = 0, kMarqueLien = 1, kMarqueLienEleves = 2, kMarqueElevesSansLien = 3;

struct TLigneLienImp {
  TGenreLigneLien Genre = TGenreLigneLien::Vide;
  uint32_t Ressource = 0;
  std::string Entete{}, Texte{};
  uint32_t Couleur = 0;
  uint8_t Marque = kMarqueAucune;
  bool SectionEleves = false;
  friend bool operator==(const TLigneLienImp&, const TLigneLienImp&) = default;
};

// A pair's mark: students are looked at only when the base manages them.
uint8_t MarqueLien(bool lie, bool gestionEleves, bool elevesCommuns);

struct TAutreRessource {
  std::string Libelle{};
  uint32_t Couleur = 0;  // the partition's colour (parts of the same diploma)
  bool Lie = false;
  bool ElevesCommuns = false;
};
struct TRessourceLiee {
  uint32_t Ressource = 0;
  bool Diplome = false;
  std::string Libelle{};
  uint32_t DiplomeDeLaPartie = 0;
  std::string NomDiplome{};
  std::vector<TAutreRessource> Parties{}, ParEleves{};
};
struct TOptionsLiens {
  bool AutresLiens = false;     // the links through students
  bool UneRessourceParPage = false;
  bool GestionEleves = false;
  std::string Suite{};          // the continued mark
  std::string TitreParties{};   // "links between the parts of the diploma"
  std::string TitreEleves{};    // "diplomas and parts"
};

class TLignesLiens {
 public:
  TLignesLiens(int32_t lignesParPage, TOptionsLiens options);
  void Ajouter(const TRessourceLiee& r);
  // The run's last blank row.
  void Terminer();
  const std::vector<TLigneLienImp>& Lignes() const noexcept { return lignes_; }

 private:
  int32_t Restantes() const { return L_ - int32_t(lignes_.size()) % L_; }
  bool DebutDePage() const { return lignes_.size() % size_t(L_) == 0; }
  void Vide();
  void CompleterPage();
  // When one or two lines are left on a page, blank rows end it.
  bool GarderEnsemble();
  void Entete(const TRessourceLiee& r, bool suite);
  void Titre(const TRessourceLiee& r, bool eleves);
  void Liens(const TRessourceLiee& r, bool eleves);
  int32_t L_;
  TOptionsLiens o_;
  std::vector<TLigneLienImp> lignes_{};
};

// The longest text of the rows in characters, framed by one blank each side.
std::string TexteLienLePlusLong(const std::vector<TLigneLienImp>& lignes);
// The three columns (the 5 mm one, the link's, the name's) in tenths of a
// millimetre, scaled down together only when they pass the width.
std::vector<int32_t> LargeursLiens(int32_t lien, int32_t nom, int32_t largeurUtile);

}  // namespace vt::impdiplome
