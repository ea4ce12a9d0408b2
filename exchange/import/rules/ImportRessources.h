#pragma once
// The line handling of three resource kinds of the manual import: groups
// with their components, diplomas with their partitions, TDs and options,
// and rooms with their room groups. The way a diploma or one of its parts is
// named, found and created here serves the student and course lines too.
//
//   "BTS1"               the diploma BTS1
//   "<BTS1> <Groupes> G1" the TD G1 of the partition Groupes of BTS1
//   "<BTS1> Anglais"      the option Anglais of BTS1 (its unnamed partition)
//   "<B> B12"             (rooms) the room B12 of the room group B

#include <cstdint>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {


// A diploma, TD or option as a line names it.
struct TRessourceImportee {
  uint32_t Numero = 0;  // 0: not found (nor created)
  TypeGenreRessource Genre = TypeGenreRessource::Classe;
  bool Creee = false;
};

// The diploma, TD or option that the bracket forms of `nom` and `code` name,
// created with whatever it lacks when `creer` (each creation counted and
// shown in the lists). An option's partition (the diploma's unnamed one) is
// never created: without it there is no option.
TRessourceImportee ChercherOuCreerPartieDiplome(TExecutionImport& execution, const TCrochets& nom,
                                               const TCrochets& code, bool creer);
// An identifier looked for as a diploma, then a TD, then an option.
TRessourceImportee PartieDiplomeParIdentifiant(const std::string& identifiant);

void FinDeLigneGroupe(TExecutionImport& execution);
void FinDeLigneDiplome(TExecutionImport& execution);
void FinDeLigneSalle(TExecutionImport& execution);

// The report's threes of each kind.
std::vector<int32_t> NombresRapportGroupes(const TCompteursImport& c);
std::vector<int32_t> NombresRapportDiplomes(const TCompteursImport& c);
std::vector<int32_t> NombresRapportSalles(const TCompteursImport& c);

// The room group that "<B>" names before a room: created as a room when
// missing, the room linked to it. A group newly linked takes the number of
// its rooms and, when the capacity given (0: none) is smaller, that
// capacity.
void LierGroupeDeSalles(TExecutionImport& execution, uint32_t salle, const TCrochets& nom, const TCrochets& code,
                        int32_t capacite);

// ---- Shared with the persons' lines ----

// Refuses, for that reason, a line that gives neither a name nor an
// identifier. False for a refused line and in the preview, which only says
// why a line is refused.
bool LigneNommeeAImporter(TExecutionImport& execution, const TChaineRessource& raison);
// Whether the line's identifier and the item's own agree (either may be
// empty); a line that names another item is ignored.
bool IdentifiantAccorde(TExecutionImport& execution, const std::string& propre);

// Whether some resource of the genre has the name, case ignored.
bool ExisteRessourceDeNom(TypeGenreRessource genre, const std::string& nom);
// The resource of exactly this name in that partition, whatever its code.
uint32_t RessourceDeNom(TypeGenreRessource genre, const std::string& nom, uint32_t identPartition = 0);
// The resource of exactly this code and name (and first name for a
// teacher) in that partition (0: none), the table's cursor kept.
uint32_t RessourceExacte(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                         const std::string& prenom = {}, uint32_t identPartition = 0);

}  // namespace vt
