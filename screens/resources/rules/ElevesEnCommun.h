#pragma once
// Parts without a link between them may have courses at the same time, which
// is sound only when no student belongs to both. This finds the pairs of
// parts without link that share students (inside each diploma whose links
// follow its students, or between diplomas), and keeps what the planner
// decides for each: restore the link, or take the students in common out of
// one of the two parts. It also writes the report of what the choices
// changed. The dialog and the changes themselves are the screens'.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

inline const TChaineRessource ElevesCommuns_Coherence{
    "SupAffEleveCoherenceAffectation",
    "Pour garder les affectations cohérentes, les changements suivants ont été faits :"};
inline const TChaineRessource ElevesCommuns_CoursDepositionne{"SupAffEleveNbCoursDepositionne", "cours dépositionné"};
inline const TChaineRessource ElevesCommuns_CoursDepositionnes{"SupAffEleveNbCoursDepositionnes",
                                                               "cours dépositionnés"};
inline const TChaineRessource ElevesCommuns_CoursModifie{"SupAffEleveNbCoursModifie", "cours modifié"};
inline const TChaineRessource ElevesCommuns_CoursModifies{"SupAffEleveNbCoursModifies", "cours modifiés"};
inline const TChaineRessource ElevesCommuns_GroupeModifie{"SupAffEleveNbGroupeModifie", "regroupement modifié"};
inline const TChaineRessource ElevesCommuns_GroupesModifies{"SupAffEleveNbGroupesModifies",
                                                            "regroupements modifiés"};
inline const TChaineRessource ElevesCommuns_ExtraireCours{"SupAffEleveExtraireCoursConcernes",
                                                          "Extraire les cours concernés"};
inline const TChaineRessource ElevesCommuns_ExtraireCoursEtGroupes{"SupAffEleveExtraireCoursEtGroupesConcernes",
                                                                   "Extraire les cours et regroupements concernés"};
inline const TChaineRessource ElevesCommuns_ExtraireGroupes{"SupAffEleveExtraireGroupesConcernes",
                                                            "Extraire les regroupements concernés"};

// What a check gives back to its caller.
struct TBilanPartiesElevesEnCommun {
  bool Annule = false;  // the planner closed the dialog with Cancel
  uint32_t NbCoursDepositionnes = 0;
  uint32_t NbGroupesModifies = 0;
  uint32_t NbCoursModifies = 0;
  TCardinalDynArray GroupesModifies;  // sorted, each once
  TCardinalDynArray CoursConcernes;
};

// A pair's state: whether a link is to be made, whether students are kept
// in both parts.
enum : uint8_t {
  EP_SansLienSansEleve = 0,
  EP_SansLienAvecEleves = 1,  // as found; the only state that keeps the dialog from validating
  EP_LienAvecEleves = 2,
  EP_LienSansEleve = 3,
};

// Membership bits: 2 part 1, 1 part 2.
enum : uint8_t { AP_Partie2 = 1, AP_Partie1 = 2, AP_Deux = 3 };

struct TElevePaire {
  uint8_t Appartenance = 0;  // as found (a one-part student's clicks change it)
  uint32_t Eleve = 0;
  uint8_t AppartenanceRetenue = 0;  // what the planner keeps
};

// A heading (only the diploma set; 0 for the pairs between diplomas) or a
// pair of parts. Rows sort by diploma, partition and part of each side, so
// that a heading comes first among its pairs and heading 0 before all.
struct TPairePartie {
  uint32_t Diplome = 0, PartitionPartie1 = 0, Partie1 = 0, PartitionPartie2 = 0, Partie2 = 0;
  uint8_t Etat = EP_SansLienAvecEleves;
  // Students in both parts first, then part 1 only, then part 2 only, each
  // by number.
  std::vector<TElevePaire> Eleves;
  bool EstEntete() const noexcept { return Partie1 == 0 && Partie2 == 0; }
};

class TPairesParties {
 public:
  // Rows in their order.
  const std::vector<TPairePartie>& Lignes() const noexcept { return lignes_; }
  TPairePartie& Ligne(size_t i) { return lignes_[i]; }
  size_t Nombre() const noexcept { return lignes_.size(); }
  // A heading once; then a pair with its students (both sets sorted). False
  // when the pair was there already.
  void AjouterEntete(uint32_t diplome);
  bool AjouterPaire(uint32_t diplome, uint32_t partition1, uint32_t partie1, uint32_t partition2, uint32_t partie2,
                    const TCardinalDynArray& eleves1, const TCardinalDynArray& eleves2);

  // The students of the pair kept in both parts.
  static uint32_t ElevesRetenusDansLesDeux(const TPairePartie& p);
  // No pair keeps students in both parts without a link.
  bool ValidationPermise() const;
  // A double click on the pair's link cell; false when refused (the link
  // of two diplomas that cannot change). Nothing on a heading.
  bool BasculerLien(size_t ligne, bool deuxDiplomes);
  // A click on a student's tick in the pair's column of part 1 (or 2): only
  // for a student of both parts. Every pair of the same heading that holds
  // that part follows. False when nothing changed.
  bool BasculerEleve(size_t ligne, size_t rangEleve, bool partie1);
  // Every pair gets its link (states 0 and 1 become 3 and 2).
  void RetablirTout();

 private:
  void Basculer(uint32_t diplome, uint32_t eleve, uint32_t partie);
  // Where a row of that key is, or goes.
  std::vector<TPairePartie>::iterator Place(const TPairePartie& p);
  std::vector<TPairePartie> lignes_;
};

// The students of each resource (by its own kind) and whether they meet.
bool ElevesEnCommun(uint32_t ressource1, uint32_t ressource2, TCardinalDynArray& eleves1,
                    TCardinalDynArray& eleves2);

// The pairs of the given diplomas (the TD groups of each diploma whose links
// follow its students, or of every one when forcer), then, when
// autresClasses, those between TD groups and diplomas of different
// diplomas. Other resources given are skipped.
TPairesParties ChercherPairesParties(const TCardinalDynArray& ressources, bool forcer, bool autresClasses);
// Whether a pair exists among those diplomas, links following or not
// (forcer false), with the base's setting for other diplomas.
bool ExistePartiesElevesEnCommunSansLien(const TCardinalDynArray& ressources);

// The report's message: empty when nothing changed. The check box's text.
std::string MessageCoherenceAffectation(const TBilanPartiesElevesEnCommun& bilan);
std::string CaseCoherenceAffectation(const TBilanPartiesElevesEnCommun& bilan);

}  // namespace vt
