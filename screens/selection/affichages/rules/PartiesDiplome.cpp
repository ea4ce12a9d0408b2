/*
 * Builds the partition, TD and option rows shown for several diplomas, and turns a row back into
 * the parts it stands for. Rows merge parts by text, so the lookups search each diploma or
 * partition again by name, or by name and code. The Remplir routines write into the set that
 * ListesParties returns, which TListesPartiesLocales can swap for a while. Deletions go through
 * QuestionSuppression, which drops the used members before the user is asked, and creations go
 * through Filtrer, which sets aside the items already holding the name.
 */
#include "screens/selection/affichages/rules/PartiesDiplome.h"

#include <algorithm>
#include <functional>

#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"
#include "foundation/values/Liste.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// The yes, no and cancel buttons of the questions asked here.
constexpr uint32_t BoutonOui = 1, BoutonNon = 2, BoutonAnnuler = 4;

TListesParties& ListesDuAffichage() {
  static TListesParties listes;
  return listes;
}
// Returns the pointer itself by reference, so that TListesPartiesLocales can redirect all the
// routines that go through ListesParties.
TListesParties*& ListesEnCours() {
  static TListesParties* listes = &ListesDuAffichage();
  return listes;
}

bool MemeTexte(const std::string& a, const std::string& b) { return ComparerChainesSansCasse(a, b) == 0; }

struct TPartieLue {
  std::string Nom, Code;
  uint32_t Partition = 0;  // IDENT
  uint32_t Saisi = 0, Calcule = 0, HorsEnseignement = 0;
  G Genre = G::Professeur;
};
// False for number 0 or a failed read, with p left as the caller had it.
bool LirePartie(uint32_t n, TPartieLue& p) {
  TypeRessourceXi r{};
  if (!n || !TRessource::Lire(n, r)) return false;
  p.Nom = r.nom.Texte();
  p.Code = r.code.Texte();
  p.Partition = uint32_t(r.identPartition);
  p.Saisi = uint32_t(r.effectifSaisi);
  p.Calcule = uint32_t(r.effectifCalcule);
  p.HorsEnseignement = uint32_t(r.horsEnseignement);
  p.Genre = r.genre;
  return true;
}

// Adds the part as a row unless a row has its code and name.
void AjouterPartie(std::vector<TLignePartie>& lignes, uint32_t n) {
  TPartieLue p;
  if (!LirePartie(n, p)) return;
  // Rows hold only the resource number, so each one is read again to compare its texts. Both name
  // and code must match: the same name under two codes makes two rows.
  for (const TLignePartie& l : lignes) {
    TPartieLue q;
    if (LirePartie(l.Ressource, q) && MemeTexte(q.Nom, p.Nom) && MemeTexte(q.Code, p.Code)) return;
  }
  lignes.push_back({n, p.HorsEnseignement});
}

// Name, then code, without case: the order of the resource index by genre,
// name and code.
void TrierParties(std::vector<TLignePartie>& lignes) {
  std::vector<std::pair<TPartieLue, TLignePartie>> lues;
  for (const TLignePartie& l : lignes) {
    TPartieLue p;
    // A failed read is not dropped: the row keeps an empty name and code and sorts with them.
    LirePartie(l.Ressource, p);
    lues.emplace_back(std::move(p), l);
  }
  std::stable_sort(lues.begin(), lues.end(), [](const auto& a, const auto& b) {
    if (int32_t c = ComparerChainesSansCasse(a.first.Nom, b.first.Nom)) return c < 0;
    return ComparerChainesSansCasse(a.first.Code, b.first.Code) < 0;
  });
  lignes.clear();
  for (auto& [p, l] : lues) lignes.push_back(l);
}

// Only G::TD selects the TD; any other genre gives the options.
std::vector<uint32_t> PartiesDe(uint32_t partition, G genre) {
  TCardinalDynArray parties;
  if (genre == G::TD)
    TDDeLaPartition(partition, parties);
  else
    OptionsDeLaPartition(partition, parties);
  return {parties.begin(), parties.end()};
}

// The part of that genre, code and name in the partition, 0 when none.
uint32_t PartieDeNom(uint32_t partition, const std::string& nom, const std::string& code, G genre) {
  for (uint32_t n : PartiesDe(partition, genre)) {
    TPartieLue p;
    if (LirePartie(n, p) && MemeTexte(p.Nom, nom) && MemeTexte(p.Code, code)) return n;
  }
  return 0;
}

// The array is created here and handed over: Supprimer holds it in a TPossede for the length of
// the service call.
TArrayOfNumero* Tableau(const std::vector<uint32_t>& numeros) {
  TArrayOfNumero* t = TArrayOfNumero::Create(false, true);
  for (uint32_t n : numeros) t->Ajouter(n);
  return t;
}

// Only an explicit yes gives true; no, cancel or any other answer counts as a refusal.
bool Confirmer(const std::string& texte, uint32_t boutons) {
  return AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, boutons, GB_Confirmation) ==
         BD_ReponseOui;
}
void Informer(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

// The filter of a creation: items holding the part are counted, the others
// kept; the question when some hold it.
bool Filtrer(const std::vector<uint32_t>& items, const std::function<bool(uint32_t)>& tient, const std::string& nom,
             const TChaineRessource& question, std::vector<uint32_t>& gardes) {
  gardes.clear();
  int32_t tenants = 0;
  for (uint32_t i : items) {
    if (tient(i))
      ++tenants;
    else
      gardes.push_back(i);
  }
  // All items already hold the part, so there is nothing to ask and the caller gets false. An
  // empty list is excluded from this case and returns true with nothing kept.
  if (!items.empty() && size_t(tenants) == items.size()) return false;
  if (tenants == 0) return true;
  // With 5 items of which 2 hold the part, the question quotes 2; yes keeps the other 3, any other
  // answer keeps none. The result is true either way, so the caller must also look at whether
  // gardes is empty.
  if (!Confirmer(Format(question.Texte(), {nom, tenants}), BoutonOui | BoutonNon | BoutonAnnuler)) gardes.clear();
  return true;
}

}  // namespace

TListesParties& ListesParties() { return *ListesEnCours(); }

// Instances must end in the reverse order of their creation, as local variables do, since each one
// puts back the set it found. References taken from ListesParties beforehand still point to the
// former set.
TListesPartiesLocales::TListesPartiesLocales() : ancien_(ListesEnCours()) { ListesEnCours() = &propres_; }
TListesPartiesLocales::~TListesPartiesLocales() { ListesEnCours() = ancien_; }

void RemplirListePartitionsParties(const std::vector<uint32_t>& diplomes) {
  std::vector<TLignePartition>& lignes = ListesParties().Partitions;
  lignes.clear();
  for (uint32_t d : diplomes) {
    TCardinalDynArray partitions;
    PartitionsDeLaClasse(d, partitions);
    for (uint32_t n : partitions) {
      TypePartitionXi p{};
      // Partitions without a name get no row here; RemplirListeOptionsParties reads their content
      // instead.
      if (!TPartition::Lire(n, p) || p.nom.longueur == 0) continue;
      const std::string nom = p.nom.Texte();
      // The first diploma in the caller's order supplies the number and the spelling of the row;
      // later partitions of that name are reached through PartitionsDeNom.
      if (std::any_of(lignes.begin(), lignes.end(), [&](const TLignePartition& l) { return MemeTexte(l.Nom, nom); }))
        continue;
      // The position falls back to 0 when the partition table is not there.
      lignes.push_back({nom, XiPartition ? XiRangArticle(XiPartition, n, IP_ClasseNom) : 0, n});
    }
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLignePartition& a, const TLignePartition& b) {
    if (int32_t c = ComparerChainesSansCasse(a.Nom, b.Nom)) return c < 0;
    return a.Position < b.Position;
  });
}

// Takes partition numbers, not rows: PartitionsDesLignes gives them from the chosen rows, across
// all the diplomas.
void RemplirListeTDParties(const std::vector<uint32_t>& partitions) {
  std::vector<TLignePartie>& lignes = ListesParties().TD;
  lignes.clear();
  for (uint32_t p : partitions)
    for (uint32_t n : PartiesDe(p, G::TD)) AjouterPartie(lignes, n);
  TrierParties(lignes);
}

void RemplirListeOptionsParties(const std::vector<uint32_t>& diplomes) {
  std::vector<TLignePartie>& lignes = ListesParties().Options;
  lignes.clear();
  TNetXi* table = TableDeBase(BaseCourante(), "RESSOURCE");
  for (uint32_t d : diplomes) {
    // The default diploma stands for none: the diplomas after it are not read.
    if (table && table->NumeroEstArticleParDefaut(d)) break;
    // The options of a diploma hang under its unnamed partition; a diploma without one adds
    // nothing.
    const uint32_t partition = PartitionSansNom(d);
    if (!partition) continue;
    // TD are added before options, so when both have the same code and name the row points to the
    // TD.
    for (uint32_t n : PartiesDe(partition, G::TD)) AjouterPartie(lignes, n);
    for (uint32_t n : PartiesDe(partition, G::Option)) AjouterPartie(lignes, n);
  }
  TrierParties(lignes);
}

// Tells two cases apart: number 0 or a failed read gives an empty string, while an existing
// partition without a name gives the replacement text.
std::string NomPartition(uint32_t partition) {
  TypePartitionXi p{};
  if (!partition || !TPartition::Lire(partition, p)) return {};
  return p.nom.longueur == 0 ? SupConstPartitions1.Texte() : p.nom.Texte();
}

// Diplomas without the partition are skipped, so the result can be shorter than the input and its
// positions do not line up with the diplomas.
std::vector<uint32_t> PartitionsDeNom(const std::string& nom, const std::vector<uint32_t>& diplomes) {
  std::vector<uint32_t> r;
  if (nom.empty()) return r;
  for (uint32_t d : diplomes)
    if (uint32_t p = PartitionDeLaClasseParNom(d, nom)) r.push_back(p);
  return r;
}

// The indices refer to the current partition list, so they must be used before it is refilled or
// swapped. A row stores a single partition, hence the way back through its name to reach the other
// diplomas.
std::vector<uint32_t> PartitionsDesLignes(const std::vector<size_t>& lignes, const std::vector<uint32_t>& diplomes) {
  std::vector<uint32_t> r;
  const std::vector<TLignePartition>& partitions = ListesParties().Partitions;
  for (size_t l : lignes) {
    // An index past the end, such as one left from a longer list, is ignored.
    if (l >= partitions.size()) continue;
    // Two chosen rows, or a diploma given twice, can lead to the same partition; it is kept once,
    // at its first place.
    for (uint32_t p : PartitionsDeNom(partitions[l].Nom, diplomes))
      if (std::find(r.begin(), r.end(), p) == r.end()) r.push_back(p);
  }
  return r;
}

// Comparing sizes is enough because a diploma contributes at most one partition: 3 diplomas with 2
// found give false. A single diploma also gives false, even when it has the partition.
bool PartitionCommuneAuxDiplomes(const std::string& nom, const std::vector<uint32_t>& diplomes) {
  return diplomes.size() > 1 && PartitionsDeNom(nom, diplomes).size() == diplomes.size();
}

bool OptionCommuneAuxDiplomes(const std::string& nom, const std::string& code, const std::vector<uint32_t>& diplomes) {
  return diplomes.size() > 1 && OptionsDeMemeNom(nom, code, diplomes).size() == diplomes.size();
}

bool TDCommunAuxPartitions(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions) {
  return partitions.size() > 1 && TDDeMemeNom(nom, code, partitions).size() == partitions.size();
}

// Returns the diplomas themselves where PartitionsDeNom returns their partitions; an empty name
// matches none.
std::vector<uint32_t> DiplomesAvecPartition(const std::string& nom, const std::vector<uint32_t>& diplomes) {
  std::vector<uint32_t> r;
  for (uint32_t d : diplomes)
    if (!nom.empty() && PartitionDeLaClasseParNom(d, nom)) r.push_back(d);
  return r;
}

// One result at most per diploma, which OptionCommuneAuxDiplomes relies on when it compares sizes.
std::vector<uint32_t> OptionsDeMemeNom(const std::string& nom, const std::string& code,
                                       const std::vector<uint32_t>& diplomes) {
  std::vector<uint32_t> r;
  for (uint32_t d : diplomes) {
    const uint32_t partition = PartitionSansNom(d);
    if (!partition) continue;
    uint32_t n = PartieDeNom(partition, nom, code, G::Option);
    // The option list also shows the TD of the unnamed partition, so a TD is accepted when no
    // option matches.
    if (!n) n = PartieDeNom(partition, nom, code, G::TD);
    if (n) r.push_back(n);
  }
  return r;
}

// One TD at most per partition, in the caller's order; TDCommunAuxPartitions compares this count
// with the number of partitions.
std::vector<uint32_t> TDDeMemeNom(const std::string& nom, const std::string& code,
                                  const std::vector<uint32_t>& partitions) {
  std::vector<uint32_t> r;
  for (uint32_t p : partitions)
    if (uint32_t n = PartieDeNom(p, nom, code, G::TD)) r.push_back(n);
  return r;
}

namespace {
// The first part that can be read is the reference and unreadable ones are skipped. Values 30,
// unreadable, 30, 28 give true at the fourth; an empty list or a single readable part gives false.
template <class F>
bool Differents(const std::vector<uint32_t>& parties, F valeur) {
  TPartieLue premiere;
  bool lue = false;
  for (uint32_t n : parties) {
    TPartieLue p;
    if (!LirePartie(n, p)) continue;
    if (!lue) {
      premiere = p;
      lue = true;
    } else if (valeur(p) != valeur(premiere)) {
      return true;
    }
  }
  return false;
}
}  // namespace

bool EffectifsSaisisDifferents(const std::vector<uint32_t>& parties) {
  return Differents(parties, [](const TPartieLue& p) { return p.Saisi; });
}
bool EffectifsCalculesDifferents(const std::vector<uint32_t>& parties) {
  return Differents(parties, [](const TPartieLue& p) { return p.Calcule; });
}
bool HorsEnseignementDifferents(const std::vector<uint32_t>& parties) {
  // Compared as a flag: 1 and 2 count as equal, 0 and 1 as different.
  return Differents(parties, [](const TPartieLue& p) { return p.HorsEnseignement != 0; });
}

TQuestionSuppression QuestionSuppression(TGenreParties genre, const std::vector<uint32_t>& membres) {
  TQuestionSuppression q;
  for (uint32_t n : membres)
    if (!(genre == TGenreParties::Partitions ? PartitionUtilisee(n) : RessourceUtilisee(n))) q.Gardes.push_back(n);
  // Everything is in use: the text stays empty, and Supprimer shows a refusal in place of a
  // question.
  if (q.Gardes.empty()) return q;
  // This table and the two below are indexed by the value of TGenreParties, so their entries must
  // follow the order Partitions, TD, Options. A new genre needs an entry in each, and in the
  // refusals of Supprimer.
  static const TChaineRessource* const certains[] = {&SupAffPartiesCertainesPartitionsOccupees,
                                                     &SupAffPartiesCertainsTDsOccupes,
                                                     &SupAffPartiesCertainesOptionsOccupees};
  static const TChaineRessource* const un[] = {&SupAffPartiesVoulezVousSupprimerLaPartitionSelec,
                                               &SupAffPartiesVoulezVousSupprimerLeTdSelec,
                                               &SupAffPartiesVoulezVousSupprimerOptionSelec};
  static const TChaineRessource* const plusieurs[] = {&SupAffPartiesVoulezVousSupprimerLesPartitionsSelec,
                                                      &SupAffPartiesVoulezVousSupprimerLesTdsSelec,
                                                      &SupAffPartiesVoulezVousSupprimerOptionsSelec};
  const size_t g = size_t(genre);
  if (q.Gardes.size() < membres.size()) q.Texte = certains[g]->Texte();
  // Singular or plural follows the members kept, not those selected: 3 selected with 1 used gives
  // the warning and the plural, 2 selected with 1 used gives the warning and the singular.
  q.Texte += Parties_VoulezVousSupprimer.Texte() + " " + (q.Gardes.size() == 1 ? un[g] : plusieurs[g])->Texte();
  return q;
}

namespace {
// Common path of the three deletions. False covers an empty selection, which shows no box, a
// refusal because all members are used, and a user who did not say yes.
bool Supprimer(TGenreParties genre, const std::vector<uint32_t>& membres) {
  if (membres.empty()) return false;
  const TQuestionSuppression q = QuestionSuppression(genre, membres);
  if (q.Gardes.empty()) {
    static const TChaineRessource* const refus[] = {&SupAffPartiesSuppressionImpossible,
                                                    &SupAffPartiesSuppressionImpossible2,
                                                    &SupAffPartiesSuppressionImpossible3};
    Informer(refus[size_t(genre)]->Texte());
    return false;
  }
  if (!Confirmer(q.Texte, BoutonOui | BoutonNon | MDB_DefautRefus)) return false;
  // Built from the kept members only, so the used ones never reach the service even though the
  // user selected them.
  TPossede<TArrayOfNumero> tableau(Tableau(q.Gardes));
  // Deleting partitions takes their TD and options with them: under the
  // wait screen.
  if (genre == TGenreParties::Partitions)
    Patienter2(Parties_TraitementEnCours.Texte(), [&] { SupprimerTableauPartitions(tableau.get()); });
  else
    SupprimerTableauRessources(tableau.get());
  return true;
}
}  // namespace

bool SupprimerPartitionsSelectionnees(const std::vector<uint32_t>& partitions) {
  return Supprimer(TGenreParties::Partitions, partitions);
}
bool SupprimerTDSelectionnes(const std::vector<uint32_t>& td) { return Supprimer(TGenreParties::TD, td); }
bool SupprimerOptionsSelectionnees(const std::vector<uint32_t>& options) {
  return Supprimer(TGenreParties::Options, options);
}

// Tests each diploma for the partition name; the diplomas left in gardes are those where the
// creation may go ahead.
bool DiplomesSansPartition(const std::string& nom, const std::vector<uint32_t>& diplomes,
                           std::vector<uint32_t>& gardes) {
  return Filtrer(
      diplomes, [&](uint32_t d) { return PartitionDeLaClasseParNom(d, nom) != 0; }, nom,
      EcrAffPartiesConfirmationCreationPartitionMultiSelection, gardes);
}

// The test needs both name and code to match, though the question quotes only the name: a TD of
// the same name under another code does not hold the partition back.
bool PartitionsSansTD(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions,
                      std::vector<uint32_t>& gardes) {
  return Filtrer(
      partitions, [&](uint32_t p) { return PartieDeNom(p, nom, code, G::TD) != 0; }, nom,
      EcrAffPartiesConfirmationCreationTDMultiSelection, gardes);
}

// Only a part of the option genre counts as holding the name here; a TD with the same name and
// code does not.
bool PartitionsSansOption(const std::string& nom, const std::string& code, const std::vector<uint32_t>& partitions,
                          std::vector<uint32_t>& gardes) {
  return Filtrer(
      partitions, [&](uint32_t p) { return PartieDeNom(p, nom, code, G::Option) != 0; }, nom,
      EcrAffPartiesConfirmationCreationTDMultiSelection, gardes);
}

}  // namespace vt
