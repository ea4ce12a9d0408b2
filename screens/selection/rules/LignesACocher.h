#pragma once
// The rows of the plain tick picker, whose columns belong to its caller, and
// of the subject picker: subjects under one header per initial (code or
// name order) or per sub-family (a family order).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

// One row of the plain tick picker; the three bytes are the caller's own
// (the course states keep there the tick and a changed flag).
struct TLigneACocher {
  uint32_t Element = 0;
  uint32_t Ordre = 0;
  uint8_t Appelant[3] = {0, 0, 0};
  bool Extrait = false;
};

// The rows on screen: every row in order, or only the extracted ones.
std::vector<TLigneACocher*> LignesACocherAffichees(std::vector<TLigneACocher>& lignes, bool extraitsSeuls);

struct TMatiereACocher {
  uint32_t Matiere = 0;
  std::string Code;
  std::string Nom;
  bool Extrait = true;
};

// A subject row, or a header (subject 0) whose text is its key. Rows sort by
// their header's key, then by their own, so that an accented name stays
// under its plain initial.
struct TLigneMatiere {
  uint32_t Matiere = 0;
  std::string Rubrique;
  std::string Cle;
  bool EstRubrique() const noexcept { return Matiere == 0; }
};

// Orders: 0 code, -1 name, above 0 a family of subjects (its number).
inline constexpr int32_t TriMatiereCode = 0;
inline constexpr int32_t TriMatiereNom = -1;

class TLignesMatieres {
 public:
  // The subjects, as the caller lists them.
  std::vector<TMatiereACocher> Matieres;
  // The name of a subject's sub-family within a family, "" when none.
  std::function<std::string(uint32_t matiere, int32_t famille)> SousFamille;

  // Rebuilds keys and headers for an order: the subjects passing the filter,
  // each under the header of its initial or sub-family, one header per key.
  void Trier(int32_t ordre, bool extraitsSeuls);
  const std::vector<TLigneMatiere>& Affichees() const noexcept { return affichees_; }
  const TMatiereACocher* Matiere(uint32_t numero) const;

 private:
  std::vector<TLigneMatiere> affichees_;
};

}  // namespace vt
