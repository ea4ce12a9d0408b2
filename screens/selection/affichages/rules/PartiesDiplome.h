#pragma once
// The parts of the selected diplomas as the parts display and the automatic
// creation dialog show them: their partitions, the TD of the chosen
// partitions and their options, each gathered in one row per name (per code
// and name for TD and options) across the diplomas, so that an action on a
// row acts on every diploma that holds a part of that name. The deletions
// with their questions and the filters that keep a creation from doubling a
// name live here too. No widgets: the diplomas come from the caller.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The options partition's empty name, wherever a partition name is shown.
VT_TEXTE(SupConstPartitions1, "Partitions")
VT_TEXTE(SupAffPartiesSuppressionImpossible,
         "Suppression impossible : les partitions sélectionnées sont utilisées dans des cours.")
VT_TEXTE(SupAffPartiesSuppressionImpossible2,
         "Suppression impossible : les TD sélectionnés sont utilisés dans des cours.")
VT_TEXTE(SupAffPartiesSuppressionImpossible3,
         "Suppression impossible : les options sélectionnées sont utilisées dans des cours.")
VT_TEXTE(SupAffPartiesCertainesPartitionsOccupees,
         "Certaines partitions sont utilisées dans des cours et ne seront pas supprimées. ")
VT_TEXTE(SupAffPartiesCertainsTDsOccupes, "Certains TD sont utilisés dans des cours et ne seront pas supprimés. ")
VT_TEXTE(SupAffPartiesCertainesOptionsOccupees,
         "Certaines options sont utilisées dans des cours et ne seront pas supprimées. ")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerLaPartitionSelec, "la partition sélectionnée ?")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerLesPartitionsSelec, "les partitions sélectionnées ?")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerLeTdSelec, "le TD sélectionné ?")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerLesTdsSelec, "les TD sélectionnés ?")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerOptionSelec, "l'option sélectionnée ?")
VT_TEXTE(SupAffPartiesVoulezVousSupprimerOptionsSelec, "les options sélectionnées ?")
VT_TEXTE(EcrAffPartiesConfirmationCreationPartitionMultiSelection,
         "La partition %s existe déjà dans %d des diplômes sélectionnés. Voulez-vous la créer dans les autres ?")
VT_TEXTE(EcrAffPartiesConfirmationCreationTDMultiSelection,
         "%s existe déjà dans %d des partitions concernées. Voulez-vous le créer dans les autres ?")
inline const TChaineRessource Parties_VoulezVousSupprimer{"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"};
inline const TChaineRessource Parties_TraitementEnCours{"SupConstTraitement_en_cours_...7",
                                                        "Traitement en cours ..."};

// A row of the partition list: the first partition met with that name.
struct TLignePartition {
  std::string Nom;
  uint32_t Position = 0;  // in the partition table's (diploma, name) index
  uint32_t Partition = 0;
};
// A row of the TD or option list: the first part met with that code and name.
struct TLignePartie {
  uint32_t Ressource = 0;
  uint32_t HorsEnseignement = 0;
};

// The three working lists, rebuilt from the tables at each refresh. The
// parts display and the creation dialog each work on a set of their own.
struct TListesParties {
  std::vector<TLignePartition> Partitions;
  std::vector<TLignePartie> TD;
  std::vector<TLignePartie> Options;
};
// The set the routines below fill: the parts display's, or the creation
// dialog's while it is open.
TListesParties& ListesParties();
// Puts a set of its own in place for its lifetime, then the former back
// (the creation dialog opened over the display).
class TListesPartiesLocales {
 public:
  TListesPartiesLocales();
  ~TListesPartiesLocales();
  TListesPartiesLocales(const TListesPartiesLocales&) = delete;
  TListesPartiesLocales& operator=(const TListesPartiesLocales&) = delete;

 private:
  TListesParties propres_;
  TListesParties* ancien_;
};

// The lists rebuilt: the named partitions of the diplomas (one row per name
// without case), the TD of the partitions, the options of the diplomas (one
// row per code and name without case); each in name, then code order.
void RemplirListePartitionsParties(const std::vector<uint32_t>& diplomes);
void RemplirListeTDParties(const std::vector<uint32_t>& partitions);
void RemplirListeOptionsParties(const std::vector<uint32_t>& diplomes);

// The partition's name, the options partition's shown as "Options"; empty
// when it does not exist.
std::string NomPartition(uint32_t partition);
// The partition of that name (without case) in each diploma that has one.
std::vector<uint32_t> PartitionsDeNom(const std::string& nom, const std::vector<uint32_t>& diplomes);
// For each chosen partition row, the partitions of its name in every diploma.
std::vector<uint32_t> PartitionsDesLignes(const std::vector<size_t>& lignes, const std::vector<uint32_t>& diplomes);

// Several diplomas, and each has a partition of that name.
bool PartitionCommuneAuxDiplomes(const std::string& nom, const std::vector<uint32_t>& diplomes);
// Several diplomas, and each has an option of that code and name.
bool OptionCommuneAuxDiplomes(const std::string& nom, const std::string& code, const std::vector<uint32_t>& diplomes);
// Two partitions at least, and each has a TD of that code and name.
bool TDCommunAuxPartitions(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions);
// The diplomas that have a partition of that name.
std::vector<uint32_t> DiplomesAvecPartition(const std::string& nom, const std::vector<uint32_t>& diplomes);
// Each diploma's first option of that code and name.
std::vector<uint32_t> OptionsDeMemeNom(const std::string& nom, const std::string& code,
                                       const std::vector<uint32_t>& diplomes);
// Each partition's TD of that code and name.
std::vector<uint32_t> TDDeMemeNom(const std::string& nom, const std::string& code,
                                  const std::vector<uint32_t>& partitions);
// One of the parts has another entered (computed) head count, or another
// services flag, than the first.
bool EffectifsSaisisDifferents(const std::vector<uint32_t>& parties);
bool EffectifsCalculesDifferents(const std::vector<uint32_t>& parties);
bool HorsEnseignementDifferents(const std::vector<uint32_t>& parties);

// Deletions, each after its question; true when the user said yes. A used
// part (or a partition holding one) is never sent to the service: the
// partition service would delete a used TD with its partition.
bool SupprimerPartitionsSelectionnees(const std::vector<uint32_t>& partitions);
bool SupprimerTDSelectionnes(const std::vector<uint32_t>& td);
bool SupprimerOptionsSelectionnees(const std::vector<uint32_t>& options);
// The question of a deletion: the members kept (not used) and its text;
// nothing kept means refused.
struct TQuestionSuppression {
  std::vector<uint32_t> Gardes;
  std::string Texte;
};
enum class TGenreParties : uint8_t { Partitions, TD, Options };
TQuestionSuppression QuestionSuppression(TGenreParties genre, const std::vector<uint32_t>& membres);

// Creation filters: the items that do not hold the part yet go to kept.
// False when all hold it (the caller refuses the name); when only some do,
// the user is asked, and any answer but yes keeps none.
bool DiplomesSansPartition(const std::string& nom, const std::vector<uint32_t>& diplomes,
                           std::vector<uint32_t>& gardes);
bool PartitionsSansTD(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions,
                      std::vector<uint32_t>& gardes);
bool PartitionsSansOption(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions,
                          std::vector<uint32_t>& gardes);

}  // namespace vt
