#pragma once
// The two tables behind the display of the links between parts of diplomas:
// for one resource R (a diploma, TD group or option), the other components
// of R's diploma, each linked to R or not, and the diplomas and parts of
// other diplomas that R's students also belong to. The display holds them
// while it exists; with no display, every routine here does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

inline const TChaineRessource LiensDiplome_CoursCommun{
    "EcrSaisieLiensCoursCommunOuMemeRegroupement",
    "Des parties ne peuvent pas être liées : elles ont un cours en commun ou sont dans un même regroupement."};
inline const TChaineRessource LiensDiplome_LienImpossible{"EcrAffLiensLienImpossible", "Lien impossible"};
inline const TChaineRessource LiensDiplome_LiensImpossibles{"EcrAffLiensLiensImpossibles", "Liens impossibles"};
inline const TChaineRessource LiensDiplome_CertainsImpossibles{"EcrAffLiensCertainsLiensImpossibles",
                                                               "Certains liens sont impossibles"};

struct TLigneLienDiplome {
  int32_t Rang = 0;  // the composition link's place in the display order
  uint32_t Ressource = 0, Composante = 0;
  uint32_t CouleurPartition = 0;
  bool Lie = false;
};
struct TLignePartieAutreClasse {
  uint32_t Rang = 0;  // the part's place in the resources' order
  uint32_t Partie = 0, Ressource = 0;
  bool Lie = false;
};

// What the links display keeps: its two tables, in their index order.
struct TEtatAffichageLiens {
  std::vector<TLigneLienDiplome> LiensDiplome;
  std::vector<TLignePartieAutreClasse> PartiesAutresClasses;
};
// The display's state while it exists (null otherwise).
TEtatAffichageLiens*& EtatAffichageLiens();

void CreerTableLiensDiplome();
void DetruireTableLiensDiplome();
void CreerTablePartiesAutresClasses();
void DetruireTablePartiesAutresClasses();
// The components of R's diploma other than R; untouched when R does not exist.
void RemplirLiensDiplome(uint32_t ressource);
// The diplomas, TD groups and options of R's students outside R's diploma.
void RemplirPartiesAutresClasses(uint32_t ressource);
// One row each (R itself left out).
void AjouterLigneLienDiplome(uint32_t ressource, uint32_t composante, int32_t rang);
void AjouterLignePartieAutreClasse(uint32_t ressource, uint32_t partie);
// Whether two resources have a student in common.
bool ElevesEnCommunRessources(uint32_t a, uint32_t b);

// The title of the report after asking `demandes` links of which `crees`
// were made: empty when all were.
std::string TitreCompteRenduLiens(uint32_t demandes, uint32_t crees);

}  // namespace vt
