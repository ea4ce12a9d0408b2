#pragma once
// The teaching team of resources: the teachers of their courses with the
// time each teaches, by teacher, by (teacher, subject) and by (teacher,
// subject, personalised subject of that subject for the resource). Rows are
// kept in the display order: the rows shown at the current detail level
// first, then by teacher, subject and personalised subject in their tables'
// name order. No widgets.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

struct TLigneEquipe {
  uint32_t professeur = 0;
  uint32_t matiere = 0;       // 0 on teacher rows
  uint32_t matierePerso = 0;  // 0 on teacher and subject rows
  int64_t duree = 0;          // minutes
  int32_t niveau = 1;         // 1 teacher, 2 subject, 3 personalised subject
  bool extrait = true;        // shown at the detail level in force when made
  uint32_t tri1 = 0, tri2 = 0, tri3 = 0;
};

class TEquipePedagogique {
 public:
  // The detail level (1 to 3) rows made from now on are shown at.
  void DefinirNiveau(int32_t niveau) noexcept { niveau_ = niveau; }
  int32_t Niveau() const noexcept { return niveau_; }
  void Vider() { lignes_.clear(); }

  // The team of the resource over the weeks (bit n: week n): its courses,
  // with its related resources when avecParties (a TD or option brings its
  // diploma and the diploma's parts). Father courses never count; a teacher
  // counts the weeks common to the course, his link, the resource's link,
  // weeks 1 to 52 and those asked; unplaced courses follow the user's
  // occupation choice.
  void AjouterRessource(uint32_t ressource, bool avecParties, uint64_t semaines, bool avecMatierePerso);
  // The resource alone, plus its TD groups and / or options.
  void AjouterRessourceEtParties(uint32_t ressource, bool avecTD, bool avecOptions, uint64_t semaines,
                                 bool avecMatierePerso);
  // Emptied, then each distinct resource once, a folded diploma with its
  // parts (avecParties gives the flag of each resource).
  void Calculer(const std::vector<uint32_t>& ressources, const std::vector<bool>& avecParties, uint64_t semaines,
                bool avecMatierePerso);

  // In display order.
  const std::vector<TLigneEquipe>& Lignes() const noexcept { return lignes_; }
  size_t NombreExtraits() const;
  // The teachers of the rows shown, in display order.
  std::vector<uint32_t> ProfesseursExtraits() const;

 private:
  void AjouterCours(uint32_t ressource, uint32_t lien, uint32_t cours, uint64_t semaines, bool avecMatierePerso);
  void Ajouter(int32_t niveau, uint32_t professeur, uint32_t matiere, uint32_t perso, int64_t duree);
  std::vector<TLigneEquipe> lignes_;
  int32_t niveau_ = 1;
};

// The distinct teachers of the resource's courses over the weeks,
// ascending (the same walk and weeks as the team).
std::vector<uint32_t> CollecterIntervenantsRessource(uint32_t ressource, bool avecParties, uint64_t semaines);

// Minutes as hours without leading zeros, "h", two-digit minutes.
std::string TexteDureeEquipe(int64_t minutes);

// The columns' widths over a list of that width less the scroll bar's:
// 47 units shared 22 : 20 : 5 with the duration, else 25 : 22, the rest of
// the division to the last column; never below 0.
struct TLargeursEquipe {
  int32_t nom = 0, matiere = 0, duree = 0;
};
TLargeursEquipe LargeursEquipe(int32_t largeur, int32_t ascenseur, bool avecDuree);

}  // namespace vt
