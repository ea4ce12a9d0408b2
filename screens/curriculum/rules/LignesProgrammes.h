#pragma once
// The rows of the programme lists, without their window: the programmes of
// chosen teachers, each followed by its contents in order, shown or folded,
// and a hidden "none" row the programme picker shows; the cell texts, the
// menu's states and the order buttons, and the content names tried when a
// content is added.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

struct TLigneProgramme {
  bool visible = false;
  bool deploye = false;
  uint32_t programme = 0;  // 0 on the "none" row
  uint32_t contenu = 0;    // 0 on a programme row and on the "none" row
  uint32_t ressource = 0;
  uint32_t matiere = 0;
  std::string nomProgramme, nomContenu, description;
  int32_t noOrdre = 0;
  int32_t nbSeance = 0;
  bool EstProgramme() const { return contenu == 0; }
  bool EstAucun() const { return programme == 0 && contenu == 0; }
};

// The display order: shown rows first, then by teacher, programme name
// (without case), programme, order and content, so that a programme row
// comes just before its contents.
bool AvantLigneProgramme(const TLigneProgramme& a, const TLigneProgramme& b);

class TLignesProgrammes {
 public:
  // Rebuilt from the base for these teachers, in their order: each
  // programme by name, its contents by order (stored but hidden when the
  // programme is folded), then the "none" row, hidden.
  void Construire(const std::vector<uint32_t>& enseignants);
  // Rebuilt from given rows (the "none" row is added).
  void Construire(std::vector<TLigneProgramme> lignes);
  void Vider() { lignes_.clear(); }

  // The shown rows, which come first.
  int32_t NombreVisibles() const;
  int32_t Nombre() const { return int32_t(lignes_.size()); }
  // Row r of the list, from 1; null out of range.
  const TLigneProgramme* Ligne(int32_t r) const;
  // The row of the programme and content (0: its programme row); 0 when
  // absent.
  int32_t LigneDe(uint32_t programme, uint32_t contenu) const;
  int32_t LigneDuContenu(uint32_t contenu) const;
  // The number of contents of a programme.
  int32_t NombreContenus(uint32_t programme) const;

  // The picker's folding: the programme's contents shown or hidden, its
  // row's expanded mark inverted; nothing reaches the base.
  void BasculerDansLaSelection(uint32_t programme);
  // The picker offers "none": the row shown (it comes first, owned by no
  // teacher).
  void MontrerLigneAucun();
  // The first row of the programme of the row's teacher whose name is the
  // first not below the text (the last one when all are below); -1 without
  // programmes.
  int32_t LigneDuProgrammeCherche(const std::string& texte, int32_t ligneCourante) const;

 private:
  void Trier();
  std::vector<TLigneProgramme> lignes_;
};

// The one store the programme screens share: the last builder wins.
TLignesProgrammes& LignesProgrammes();

// What a cell of the programme lists writes, by column identifier
// ("Deployer", "Libelle", "Description", "NbSeance", "OrdreSeance", "PJ").
// The picker (selection mode) adds the service to a programme's name.
std::string TexteCelluleProgramme(const TLigneProgramme& ligne, const std::string& colonne, bool modeSelection);
// The range of sessions a content covers: "Séance 4 - Séance 6".
std::string LibelleSeancesDuContenu(uint32_t contenu);

// The programme list's menu entries, in order: duplicate, delete, remove
// the service, add a content, add above, add several, move up, move down.
enum TEntreeMenuProgramme : int32_t {
  EMP_Dupliquer, EMP_Supprimer, EMP_EnleverService, EMP_Ajouter, EMP_AjouterDessus, EMP_AjouterPlusieurs,
  EMP_Monter, EMP_Descendre, EMP_Nombre
};
struct TEtatEntreeMenu {
  bool visible = false, actif = false;
  friend bool operator==(const TEtatEntreeMenu&, const TEtatEntreeMenu&) = default;
};
// n selected rows; the first one's content (0 on a programme row), its
// order and its programme's number of contents.
std::vector<TEtatEntreeMenu> EtatsMenuProgramme(int32_t selection, uint32_t contenu, int32_t noOrdre,
                                                 int32_t nombreContenus);
// The up and down buttons beside the list's bar.
struct TEtatBoutonsOrdre {
  bool monter = false, descendre = false;
  friend bool operator==(const TEtatBoutonsOrdre&, const TEtatBoutonsOrdre&) = default;
};
TEtatBoutonsOrdre EtatBoutonsOrdre(int32_t selection, uint32_t contenu, int32_t noOrdre, int32_t nombreContenus);

// A new content of the programme under the default name, or "<name> (2)",
// "(3)"... (each cut to 20) while the name is refused; 0 once 100 names were
// refused.
inline constexpr int32_t EssaisNomContenu = 100;
uint32_t CreerContenuNomLibre(uint32_t programme);
// The new content placed at order `ordre`: the contents from there on move
// one place down first.
bool PlacerContenuAuRang(uint32_t contenu, int32_t ordre);
// A content's move by one place up (-1) or down (+1): it swaps with the
// content that held that order; false when there is none.
bool DeplacerContenu(uint32_t contenu, int32_t pas);

}  // namespace vt
