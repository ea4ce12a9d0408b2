/*
 * Turns each line of the manual import into a link between two parts of one diploma.
 * LierImportLiensParties installs two handlers that share one TEtatLiens: the first clears it at
 * the start and, when the mode asks, removes the existing links; the second refuses a line or
 * hands it to ImporterLigne. There each part is found by identifier, or else under the line's
 * diploma, where what is missing is created, and the link is then asked of the resource service. A
 * preview goes no further than the refusals.
 */
#include "exchange/import/rules/ImportLiensParties.h"

#include <memory>
#include <set>

#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "exchange/files/FichierImportExport.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Held by both handlers through a shared pointer and cleared at the start of an import, so a
// second run with the same reader removes links afresh.
struct TEtatLiens {
  uint8_t mode = MIL_Ajouter;
  // Mode 1: the diplomas whose links the run already removed.
  std::set<uint32_t> diplomesRencontres;
};


// The diploma, TD or option of that identifier; 0 when none.
uint32_t PartieParIdentifiant(const std::string& identifiant) {
  // The order of the genres decides: an identifier carried by both a diploma and a TD gives the
  // diploma.
  for (G genre : {G::Classe, G::TD, G::Option})
    if (const uint32_t n = NumeroRessourceParIdentifiant(genre, identifiant)) return n;
  return 0;
}

// A part given by identifier: found, and its name the line's when the line
// names it. `contredit` when the identifier names another.
uint32_t PartieConnue(const TPartieLigne& p, bool& contredit) {
  if (p.identifiant.empty()) return 0;
  // An identifier that names nothing is no contradiction: 0 goes back with `contredit` untouched,
  // and the caller looks for the part by partition, code and name.
  const uint32_t n = PartieParIdentifiant(p.identifiant);
  if (n && !p.nom.empty() && !MemeNom(p.nom, NomRessource(n))) {
    contredit = true;
    return 0;
  }
  return n;
}

bool RetirerLiens(uint32_t ressource) { return SupprimerTousLesLiensRessource(ressource, true); }

void RetirerLiensDuDiplome(uint32_t diplome) {
  TCardinalDynArray parties;
  TDDeLaClasse(diplome, parties);
  OptionsDeLaClasse(diplome, parties);
  RetirerLiens(diplome);
  for (uint32_t p : parties) RetirerLiens(p);
}

// The numbers of the three genres are gathered before the first removal, so the lists are not read
// from a base already being changed.
void RetirerTousLesLiens() {
  TCardinalDynArray ressources;
  for (G genre : {G::Classe, G::TD, G::Option}) {
    TCardinalDynArray duGenre;
    RessourcesDuGenreHorsDefaut(genre, duGenre);
    ressources.insert(ressources.end(), duGenre.begin(), duGenre.end());
  }
  for (uint32_t n : ressources) RetirerLiens(n);
}

// Identifier first, then code and name, then creation. An identifier that finds a diploma settles
// it: another name on the line gives 0, not a search by that name. An identifier that finds none
// is written only on a diploma created here.
uint32_t Diplome(TExecutionImport& e) {
  const TLigneImport& l = e.Ligne();
  if (!l.IdentifiantDiplomeLien.empty())
    if (const uint32_t d = NumeroRessourceParIdentifiant(G::Classe, l.IdentifiantDiplomeLien))
      return l.Nom.empty() || MemeNom(l.Nom, NomRessource(d)) ? d : 0;
  if (l.Nom.empty()) return 0;
  {
    // The number must be read while the found diploma is still the current record, before
    // `position` puts the cursor back.
    TPositionXi position(XiRessource);
    if (ChercherRessourceNommee(G::Classe, l.Code, l.Nom, "")) return XiArticleCourant(XiRessource);
  }
  const uint32_t d = CreerClasse(l.Code, l.Nom, 0);
  if (!d) return 0;
  ++e.Compteurs.ClassesCreees;
  // Shown at once in the diplomas' list.
  CocherRessource(d, true);
  if (!l.IdentifiantDiplomeLien.empty()) ModifierIdentifiantRessource(d, l.IdentifiantDiplomeLien);
  return d;
}

bool Lier(uint32_t a, uint32_t b) {
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) {
    uint32_t cree = 0;
    return s.AjouterLien(a, b, false, cree);
  });
}

// False when the line is to be counted as ignored.
bool ImporterLigne(TExecutionImport& e, TEtatLiens& etat) {
  const TLigneImport& l = e.Ligne();
  const TPartieLigne lignes[2] = {{l.NomPartition1, l.CodePartie1, l.NomPartie1, l.IdentifiantPartie1},
                                  {l.NomPartition2, l.CodePartie2, l.NomPartie2, l.IdentifiantPartie2}};
  bool contredit = false;
  uint32_t parties[2] = {PartieConnue(lignes[0], contredit), PartieConnue(lignes[1], contredit)};
  // Both identifiers are checked before anything is created, so a contradiction on the second part
  // leaves nothing made for the first.
  if (contredit) return false;
  // Two identifiers that both resolve need no diploma, so such a line may leave its columns empty.
  if (!parties[0] || !parties[1]) {
    const uint32_t diplome = Diplome(e);
    if (!diplome) return false;
    if (etat.mode == MIL_RemplacerRencontres && etat.diplomesRencontres.insert(diplome).second)
      RetirerLiensDuDiplome(diplome);
    for (int i = 0; i < 2; ++i)
      if (!parties[i] && !(parties[i] = ChercherOuCreerPartie(e, diplome, lignes[i]))) return false;
  }
  // Parts of two diplomas share no student: no link, and the line is not
  // a fault of the file.
  if (RessourcePrincipale(parties[0]) == RessourcePrincipale(parties[1]) && Lier(parties[0], parties[1]))
    ++e.Compteurs.LiensPartiesCrees;
  return true;
}

void FinDeLigneLiens(TExecutionImport& e, TEtatLiens& etat) {
  const TLigneImport& l = e.Ligne();
  // Every test is made; the last that fails names the refusal.
  const TChaineRessource* raison = nullptr;
  // One identifier alone does not do without the diploma, since the other part has to be sought
  // under it. A wholly empty line fails all three tests and is refused for part 2.
  if (l.Nom.empty() && l.IdentifiantDiplomeLien.empty() &&
      (l.IdentifiantPartie1.empty() || l.IdentifiantPartie2.empty()))
    raison = &EcrImportNomClasseVide;
  if (l.NomPartie1.empty() && l.IdentifiantPartie1.empty()) raison = &EcrImportNomPartie1Vide;
  if (l.NomPartie2.empty() && l.IdentifiantPartie2.empty()) raison = &EcrImportNomPartie2Vide;
  if (raison) {
    e.RefuserLigne(*raison);
    return;
  }
  if (e.Apercu()) return;
  // The lists stand on the resources' cursor.
  TPositionXi position(XiRessource);
  if (!ImporterLigne(e, etat)) e.IgnorerLigne();
}

}  // namespace

uint32_t ChercherOuCreerPartie(TExecutionImport& e, uint32_t diplome, const TPartieLigne& p) {
  uint32_t partition = p.partition.empty() ? PartitionSansNom(diplome) : PartitionDeLaClasseParNom(diplome, p.partition);
  if (!partition) {
    // The result serves only as success or failure, so the new partition's number comes from the
    // same search made again.
    if (!CreerPartition(p.partition, diplome)) return 0;
    partition = p.partition.empty() ? PartitionSansNom(diplome) : PartitionDeLaClasseParNom(diplome, p.partition);
    if (!partition) return 0;
    ++e.Compteurs.PartitionsCreees;
  }
  const G genre = p.partition.empty() ? G::Option : G::TD;
  // Searched before the test on the name: only a creation requires one.
  if (const uint32_t n = ChercherRessourceDeLaPartition(partition, p.nom, p.code, genre)) return n;
  if (p.nom.empty()) return 0;
  const uint32_t n = CreerRessourceDuGenre(genre, p.code, p.nom, "", partition, false, 0);
  if (!n) return 0;
  ++(genre == G::TD ? e.Compteurs.TDsCrees : e.Compteurs.OptionsCreees);
  CocherRessource(n, true);
  if (!p.identifiant.empty()) ModifierIdentifiantRessource(n, p.identifiant);
  return n;
}

// The handlers keep `e` by reference, so the execution must outlive their use by the reader.
void LierImportLiensParties(TExecutionImport& e, TKvdFichierImport& lecteur, uint8_t mode) {
  auto etat = std::make_shared<TEtatLiens>();
  etat->mode = mode;
  AjouterApres(lecteur.SurDebutImport, [&e, etat](TKvdFichierImportExport&, const std::string&) {
    etat->diplomesRencontres.clear();
    // Removed once, before any line, and left removed whatever the lines do.
    if (etat->mode == MIL_RemplacerTous && !e.Apercu()) {
      TPositionXi position(XiRessource);
      RetirerTousLesLiens();
    }
  });
  lecteur.SurFinDeLigne = [&e, etat](TKvdFichierImportExport&, const std::string&) { FinDeLigneLiens(e, *etat); };
}

// The list goes in threes, a count and then two fixed numbers, so a count added here brings its
// two numbers with it.
std::vector<int32_t> NombresRapportLiensParties(const TCompteursImport& c) {
  return {c.LiensPartiesCrees, 35, 36, 0,  57, 57, c.ClassesCreees, 21, 22, c.PartitionsCreees, 27, 28,
          c.OptionsCreees,     23, 24, c.TDsCrees, 25, 26};
}

}  // namespace vt
