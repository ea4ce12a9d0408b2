/*
 * Keeps the table of list column definitions: one record per kind of list and column identifier,
 * holding its rank, flags, titles and widths. Building it walks the catalogue, adds a record for
 * the screen kind and one for the print kind, then sets the compulsory and default flags.
 * Everything shares one table with one current record: a search writes its key into that record
 * and moves the position, so callers get copies, and a position that matters must be pushed and
 * popped around other calls. Changes go through lookup by kind and identifier, and clear the mark
 * that lets an untouched default table be reused.
 */
#include "ui/lists/columns/CatalogueColonnes.h"

#include <cstring>

#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/ComparaisonsCles.h"
#include "ui/lists/columns/DonneesCatalogue.h"
#include "ui/lists/columns/TitresColonnes.h"

namespace vt {

namespace {

// Returned by reference so that XiCreer can store the record's address in it. It is null before a
// table is created, and the functions that use it test for that.
TypeDefinitionColonne*& Table() {
  static TypeDefinitionColonne* table = nullptr;
  return table;
}

// Whether the table is still as ConstruireTableColonnes(false) left it: every
// write below clears it, so that asking for the defaults again can keep it.
VT_INSTANCE_STATIQUE_VALEUR(TelleQueConstruite, bool, false)

TypeChaineCourte30 Chaine30(std::string_view texte) { return TypeChaineCourte30::De(texte); }

// Positions the table on the exact (kind, identifier); its record number, 0 when absent.
uint32_t Positionner(uint8_t sorte, std::string_view identifiant) {
  TypeDefinitionColonne* t = Table();
  if (!t) return 0;
  // The search key is written into the table's own record, so a lookup overwrites the fields of
  // whatever record was current.
  t->Sorte = sorte;
  t->Identifiant = Chaine30(identifiant);
  XiChercher(t, IndexColonnesIdentifiant);
  // Only status 1 counts as an exact match; any other outcome gives 0, which the callers read as
  // absent.
  return XiStatut == 1 ? XiArticleCourant(t) : 0;
}

// Walks the definitions of a kind along index 2 from a position; the
// routine gets each record number and its definition, and false stops.
template <class F>
void ParcourirSorte(uint8_t sorte, uint32_t rangDepart, F&& f) {
  TypeDefinitionColonne* t = Table();
  if (!t) return;
  t->Sorte = sorte;
  t->Rang = rangDepart;
  XiChercher(t, IndexColonnesRang);
  // The search may land on a later rank or on another kind, so the kind is tested on each turn; it
  // also ends the walk after the kind's last definition.
  while (XiStatut > 0 && t->Sorte == sorte) {
    // The routine receives a copy because the table's record changes with each move. The routines
    // passed in this code only collect, and leave changes until the walk is over.
    const TypeDefinitionColonne d = *t;
    if (!f(XiArticleCourant(t), d)) return;
    XiSuivant(t, IndexColonnesRang);
  }
}

// Placeholder identifiers recognised by EstColonneFictive; RenumeroterColonnes leaves those at
// rank 0.
const char* const Fictives[] = {"ColMatiereBidon", "ColModuleBidon",  "ColCourrierBidon", "ColArcCourrierBidon",
                                "ColArcSMSBidon",  "ColProfBidon",    "ColClasseBidon",   "ColGroupeBidon",
                                "ColEleveBidon",   "ColSalleBidon",   "ColCoursBidon",    "ColBidonSM",
                                "ColBidonSP",      "ColBidonSC",      "ColBidonSS",       "ColBidonDR",
                                "ColBidonDC"};

// The kinds of a pair (the print twin when there is one).
void PourLaPaire(uint8_t sorteEcran, std::string_view identifiant, bool mettre, uint8_t masque) {
  ModifierIndicateursColonne(sorteEcran, identifiant, mettre, masque);
  const catalogue::TypeListeCatalogue* l = catalogue::ListeDeLaSorte(sorteEcran);
  // A negative print kind means the list has no print twin; the second test avoids doing the same
  // work twice when the kind given is itself the print one.
  if (l && l->sorteImpression >= 0 && l->sorteImpression != sorteEcran)
    ModifierIndicateursColonne(uint8_t(l->sorteImpression), identifiant, mettre, masque);
}

// A port that was not supplied counts as false, so the catalogue works without its host.
bool Port(const std::function<bool()>& f) { return f && f(); }

// A column becomes compulsory by losing its optional flag. Identifiers absent from the kind are
// passed over silently by ModifierIndicateursColonne.
void RendreObligatoires() {
  const auto obligatoire = [](uint8_t sorte, std::initializer_list<std::string_view> ids) {
    for (std::string_view id : ids) ModifierIndicateursColonne(sorte, id, false, ColonneOptionnelle);
  };
  obligatoire(0, {"ColMatiereLibelle"});
  obligatoire(2, {"ColModuleLibelle"});
  obligatoire(4, {"ColProfNom", "ColProfPresents"});
  obligatoire(6, {"ColGroupeNom"});
  obligatoire(8, {"ColClasseNom", "ColClassePresents"});
  obligatoire(10, {"ColSalleNom"});
  obligatoire(12, {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColElevePresents"});
  obligatoire(14, {"ColCoursDuree", "ColCoursMatiere", "ColCoursProf"});
  obligatoire(24, {"ColEnseignantDR", "ColDestinataireDR", "ColEtatDR"});
  // The helper changes a single kind, unlike PourLaPaire, so both kinds of a pair must be named
  // where both are wanted.
  for (uint8_t s : {16, 17}) obligatoire(s, {"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM"});
  obligatoire(17, {"ColDureeEnseigneeSM"});
  // Read while the table is being built, so the port has to be installed before
  // ConstruireTableColonnes for this column to become compulsory.
  if (Port(PortsCatalogueColonnes().CompterJoursFeries)) obligatoire(17, {"ColDureeSurFeriesSM"});
  for (uint8_t s : {18, 19}) obligatoire(s, {"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP"});
  for (uint8_t s : {20, 21}) obligatoire(s, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC", "ColProfesseurSC"});
  obligatoire(21, {"ColComposanteSC"});
  for (uint8_t s : {22, 23})
    obligatoire(s, {"ColFamilleSS", "ColSalleSS", "ColMatiereSS", "ColProfesseurSS", "ColDiplomeSS"});
  for (uint8_t s : {26, 27, 29}) {
    const auto& ids = IdentifiantsDeLaSorte(s);
    // Starts at 1: the first identifier of these kinds keeps its optional flag.
    for (size_t i = 1; i < ids.size(); ++i) ModifierIndicateursColonne(s, ids[i], false, ColonneOptionnelle);
  }
}

void AfficherParDefaut() {
  const auto afficher = [](uint8_t sorte, std::initializer_list<std::string_view> ids) {
    // Goes through PourLaPaire, so a column shown by default on screen is shown on its print twin
    // as well.
    for (std::string_view id : ids) PourLaPaire(sorte, id, true, ColonneAffichee);
  };
  afficher(0, {"ColMatiereCouleur", "ColMatiereCode", "ColMatiereLibelle", "ColMatiereFamille"});
  const auto& profs = IdentifiantsDeLaSorte(4);
  // Entry 0 is skipped and the walk stops at entry 63 or at the end of the list, whichever comes
  // first; the columns named below stay hidden by default.
  for (size_t i = 1; i <= 63 && i < profs.size(); ++i) {
    const std::string_view id = profs[i];
    if (id == "ColProfNomComplet" || id == "ColProfEmail" || id == "ColProfApport" || id == "ColProfMHJ" ||
        id == "ColProfMHH" || id == "ColProfOccPeriode" || id == "ColProfNbJoursPresent" ||
        id == "ColProfMotDePasse" || id == "ColProfProprietaire" || id == "ColProfProfil")
      continue;
    PourLaPaire(4, id, true, ColonneAffichee);
  }
  afficher(8, {"ColClasseCode", "ColClasseNom", "ColClasseFamille", "ColClasseEffectif", "ColClasseEffSaisi",
               "ColClasseEffCalcule", "ColClasseOccAnnuel", "ColClasseOccPeriode", "ColClasseCalendrier",
               "ColClassePresents"});
  afficher(6, {"ColGroupeCode", "ColGroupeNom", "ColGroupeOccAnnuelle", "ColGroupeOccPeriode", "ColGroupeEffSaisi",
               "ColGroupeEffCalcule"});
  afficher(10, {"ColSalleCode", "ColSalleNom", "ColSalleEff", "ColSalleNb", "ColSalleFamille", "ColSalleOccAnnuelle",
                "ColSalleOccPeriode"});
  afficher(12, {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveClasse", "ColEleveTD",
                "ColEleveOption", "ColEleveFamille", "ColElevePresents"});
  afficher(14, {"ColCoursDuree", "ColCoursPeriode", "ColCoursJourHeure", "ColCoursFractionnement", "ColCoursMobile",
                "ColCoursEtat", "ColCoursTypologie", "ColCoursMatiere", "ColCoursProf", "ColCoursClasse",
                "ColCoursSalle"});
  afficher(24, {"ColDateDR", "ColEnseignantDR", "ColDureeDR", "ColPlaceDR", "ColTypologieDR", "ColDiplomeDR",
                "ColMatiereDR", "ColCapaciteDR", "ColFamilleDR", "ColSalleDR", "ColCompareSalleDR",
                "ColSalleAffecteesDR", "ColDestinataireDR", "ColEtatDR"});
  // These two are set for kind 24 alone, without touching a print twin.
  for (std::string_view id : {"ColSiteDR", "ColCoursAssocieDR"}) ModifierIndicateursColonne(24, id, true, ColonneAffichee);
}

}  // namespace

VT_INSTANCE_STATIQUE(PortsCatalogueColonnes, TPortsCatalogueColonnes)

void CreerTableColonnes() {
  // An existing table is released first, so calling this again starts from an empty one.
  DetruireTableColonnes();
  TypeDefinitionColonne*& t = Table();
  XiCreer(t, 0, sizeof(TypeDefinitionColonne), 3);
  XiDeclarerIndex(t, IndexColonnesIdentifiant, 2, true);
  // The fields are declared by their address inside the record, so this can only follow XiCreer.
  // Each index begins with the kind, which keeps the definitions of one kind together for
  // ParcourirSorte.
  XiDeclarerChampIndex(t, IndexColonnesIdentifiant, 1, &t->Sorte, 1, ComparerOctets);
  XiDeclarerChampIndex(t, IndexColonnesIdentifiant, 2, &t->Identifiant, sizeof t->Identifiant,
                       ComparerChainesCourtesSansCasse);
  XiDeclarerIndex(t, IndexColonnesRang, 2, false);
  XiDeclarerChampIndex(t, IndexColonnesRang, 1, &t->Sorte, 1, ComparerOctets);
  XiDeclarerChampIndex(t, IndexColonnesRang, 2, &t->Rang, 4, ComparerCardinal);
  XiDeclarerIndex(t, IndexColonnesFamille, 2, false);
  XiDeclarerChampIndex(t, IndexColonnesFamille, 1, &t->Sorte, 1, ComparerOctets);
  XiDeclarerChampIndex(t, IndexColonnesFamille, 2, &t->Famille, 4, ComparerCardinal);
}

void DetruireTableColonnes() {
  // The mark describes the table being dropped, so a later one must not inherit it.
  TelleQueConstruite() = false;
  if (Table()) XiDetruire(Table());
}

bool TableColonnesExiste() { return Table() != nullptr; }
TypeDefinitionColonne* TableColonnes() { return Table(); }
uint32_t NombreDefinitionsColonnes() { return Table() ? XiNombre(Table()) : 0; }

void ConstruireTableColonnes(bool sansRangs) {
  CreerTableColonnes();
  // Titled as they are added: titling the table afterwards rewrote most of
  // its records.
  TTitresColonnes titres;
  for (const catalogue::TypeListeCatalogue& l : catalogue::Listes()) {
    for (size_t i = 0; i < l.identifiants.size(); ++i) {
      // Each identifier gives up to two records, screen then print; a negative kind means that
      // side does not exist.
      for (int32_t sorte : {l.sorteEcran, l.sorteImpression}) {
        if (sorte < 0) continue;
        TypeDefinitionColonne d = DefinitionVide(uint8_t(sorte), l.identifiants[i]);
        d.Impression = sorte == l.sorteImpression ? 1 : 0;
        d.Indicateurs = l.indicateurs;
        // The rank is the place in the catalogue, so the first column has rank 0, the same value
        // as a column without rank. With sansRangs they all get 0 and RenumeroterColonnes can
        // number them later.
        d.Rang = sansRangs ? 0 : uint32_t(i);
        d.Largeurs = catalogue::LargeursParDefaut(l.identifiants[i]);
        titres.Titrer(d);
        XiAjouterDepuis(Table(), &d);
      }
    }
  }
  // Both steps look their columns up in the table, so they must come after the records are added.
  RendreObligatoires();
  AfficherParDefaut();
  // Has to come last: the flag changes just above write to the table and clear the mark. A table
  // built without ranks is not the default one and is never marked.
  TelleQueConstruite() = !sansRangs;
}

void TableColonnesParDefaut() {
  // A table that is missing or was changed since it was built is rebuilt entirely, which drops
  // those changes.
  if (!Table() || !TelleQueConstruite()) {
    ConstruireTableColonnes(false);
    return;
  }
  // Kept as built; its titles follow the language and the debugging option,
  // which may have changed since.
  AffecterLibellesColonnes();
  // Set again after the titles, so that retitling alone does not count as a change.
  TelleQueConstruite() = true;
}

// Pair each call with DepilerPositionColonne, around code that must not lose the current record;
// without a table both do nothing.
void EmpilerPositionColonne() {
  if (Table()) XiEmpiler(Table());
}
void DepilerPositionColonne() {
  if (Table()) XiDepiler(Table());
}

TypeDefinitionColonne DefinitionVide(uint8_t sorte, std::string_view identifiant) {
  // Value-initialised, so the fields not filled here start from their defaults instead of stray
  // memory.
  TypeDefinitionColonne d{};
  d.Sorte = sorte;
  d.Identifiant = Chaine30(identifiant);
  return d;
}

std::optional<TypeDefinitionColonne> RechercherDefinitionColonne(uint8_t sorte, std::string_view identifiant) {
  if (Positionner(sorte, identifiant) == 0) return std::nullopt;
  // A copy, so later searches do not alter what the caller holds.
  return *Table();
}

// Several columns of a kind may share a rank, 0 above all; one of them is returned. Only an exact
// rank is accepted, not the next one up.
std::optional<TypeDefinitionColonne> RechercherColonneParRang(uint8_t sorte, uint32_t rang) {
  TypeDefinitionColonne* t = Table();
  if (!t) return std::nullopt;
  t->Sorte = sorte;
  t->Rang = rang;
  XiChercher(t, IndexColonnesRang);
  if (XiStatut != 1) return std::nullopt;
  return *t;
}

bool EstColonneAffichee(uint8_t sorte, std::string_view identifiant) {
  const auto d = RechercherDefinitionColonne(sorte, identifiant);
  return d && (d->Indicateurs & ColonneAffichee) != 0;
}

// The copies come in rank order, starting with the columns at rank 0, and stay valid while the
// caller changes the table. Without a table the result is empty.
std::vector<TypeDefinitionColonne> DefinitionsDeLaSorte(uint8_t sorte) {
  std::vector<TypeDefinitionColonne> v;
  ParcourirSorte(sorte, 0, [&](uint32_t, const TypeDefinitionColonne& d) {
    v.push_back(d);
    return true;
  });
  return v;
}

std::vector<TypeDefinitionColonne> DefinitionsColonnes() {
  std::vector<TypeDefinitionColonne> v;
  TypeDefinitionColonne* t = Table();
  if (!t) return v;
  // Covers every kind in one pass and leaves the table's position moved.
  for (bool encore = XiPremier(t, 0); encore && XiStatut > 0; encore = XiSuivant(t, 0)) v.push_back(*t);
  return v;
}

bool ModifierDefinitionColonne(const TypeDefinitionColonne& definition) {
  // The record is found from the definition's own kind and identifier, so this cannot rename a
  // column: a changed identifier would look for another record.
  const uint32_t numero = Positionner(definition.Sorte, definition.Identifiant.Texte());
  if (numero == 0) return false;
  TelleQueConstruite() = false;
  return XiModifierArticle(Table(), numero, &definition);
}

bool AjouterDefinitionColonne(const TypeDefinitionColonne& definition) {
  // A second definition with the same kind and identifier is refused.
  if (!Table() || Positionner(definition.Sorte, definition.Identifiant.Texte()) != 0) return false;
  TelleQueConstruite() = false;
  return XiAjouterDepuis(Table(), &definition) != 0;
}

bool SupprimerDefinitionColonne(uint8_t sorte, std::string_view identifiant) {
  const uint32_t numero = Positionner(sorte, identifiant);
  if (numero == 0) return false;
  TelleQueConstruite() = false;
  return XiSupprimerArticle(Table(), numero);
}

void ModifierIndicateursColonne(uint8_t sorte, std::string_view identifiant, bool mettre, uint8_t masque) {
  auto d = RechercherDefinitionColonne(sorte, identifiant);
  if (!d) return;
  // Only the bits of the mask change: flags 0x0F with mask 0x03 become 0x0C when cleared and stay
  // 0x0F when set. An unknown column is left alone.
  d->Indicateurs = mettre ? uint8_t(d->Indicateurs | masque) : uint8_t(d->Indicateurs & ~masque);
  ModifierDefinitionColonne(*d);
}

std::string LibelleCourtColonne(const TypeDefinitionColonne& definition) { return definition.LibelleCourt.Texte(); }
std::string LibelleLongColonne(const TypeDefinitionColonne& definition) { return definition.LibelleLong.Texte(); }
void ModifierLibelleCourtColonne(TypeDefinitionColonne& definition, std::string_view texte) {
  definition.LibelleCourt.Definir(texte);
}
void ModifierLibelleLongColonne(TypeDefinitionColonne& definition, std::string_view texte) {
  definition.LibelleLong.Definir(texte);
}

std::string LibelleColonneSelonLargeur(const std::function<int32_t(const std::string&)>& largeurTexte,
                                       int32_t largeur, uint8_t sorte, std::string_view identifiant) {
  const auto d = RechercherDefinitionColonne(sorte, identifiant);
  if (!d) return {};
  const std::string long_ = LibelleLongColonne(*d);
  // The caller measures the text in its own font. A long title exactly as wide as the column still
  // fits; the short one is returned without being measured.
  return largeurTexte(long_) <= largeur ? long_ : LibelleCourtColonne(*d);
}

const std::vector<std::string_view>& IdentifiantsDeLaSorte(uint8_t sorte) {
  // The function returns a reference, so an unknown kind needs an empty list that outlives the
  // call.
  static const std::vector<std::string_view> aucun;
  const catalogue::TypeListeCatalogue* l = catalogue::ListeDeLaSorte(sorte);
  return l ? l->identifiants : aucun;
}

uint32_t NumeroColonne(uint8_t sorte, std::string_view identifiant) {
  const auto& ids = IdentifiantsDeLaSorte(sorte);
  // The stored identifiers are 30 characters at most: compare as stored.
  const std::string cherche = Chaine30(identifiant).Texte();
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == cherche) return uint32_t(i);
  // An identifier that is not found gives 0, like the first one of the list; EstColonneDeLaSorte
  // tells the two apart.
  return 0;
}
uint32_t NumeroColonneMatiere(std::string_view id) { return NumeroColonne(SLC_Matieres, id); }
uint32_t NumeroColonneProfesseur(std::string_view id) { return NumeroColonne(SLC_Professeurs, id); }
uint32_t NumeroColonneGroupe(std::string_view id) { return NumeroColonne(SLC_Groupes, id); }
uint32_t NumeroColonneClasse(std::string_view id) { return NumeroColonne(SLC_Classes, id); }
uint32_t NumeroColonneSalle(std::string_view id) { return NumeroColonne(SLC_Salles, id); }
uint32_t NumeroColonneEleve(std::string_view id) { return NumeroColonne(SLC_Eleves, id); }
uint32_t NumeroColonneCours(std::string_view id) { return NumeroColonne(SLC_Cours, id); }
uint32_t NumeroColonneServiceMatiere(std::string_view id) { return NumeroColonne(SLC_ServicesMatiere, id); }
uint32_t NumeroColonneServiceProfesseur(std::string_view id) { return NumeroColonne(SLC_ServicesProfesseur, id); }
uint32_t NumeroColonneServiceClasse(std::string_view id) { return NumeroColonne(SLC_ServicesClasse, id); }
uint32_t NumeroColonneServiceSalle(std::string_view id) { return NumeroColonne(SLC_ServicesSalle, id); }
uint32_t NumeroColonneDemandeReservation(std::string_view id) { return NumeroColonne(SLC_DemandesReservation, id); }
uint32_t NumeroColonneDebutCours(std::string_view id) { return NumeroColonne(SLC_DebutsCours, id); }
uint32_t NumeroColonneArchiveSMS(std::string_view id) { return NumeroColonne(SLC_ArchivesSMS, id); }

bool EstColonneDeLaSorte(uint8_t sorte, std::string_view identifiant) {
  // Kinds are taken modulo 128, so 132 is checked as kind 4.
  sorte = uint8_t(sorte % 128);
  if (sorte >= NombreSortesColonnes) return false;
  const std::string cherche = Chaine30(identifiant).Texte();
  for (std::string_view id : IdentifiantsDeLaSorte(sorte))
    if (id == cherche) return true;
  return false;
}

bool EstColonneFictive(std::string_view identifiant) {
  // The comparison is exact, letter case included.
  for (const char* f : Fictives)
    if (identifiant == f) return true;
  return false;
}

int32_t LargeurImpressionParDefaut(const TypeDefinitionColonne& definition) {
  const uint8_t s = definition.Sorte;
  // Odd kinds up to 25 take entry 7 from the catalogue, ignoring a width changed in the
  // definition; the other kinds use the definition's own entry.
  if (s % 2 == 1 && s <= 25) return catalogue::LargeursParDefaut(definition.Identifiant.Texte())[7];
  return definition.Largeurs[7];
}

// Gives a rank to the columns that have none, after those already ranked. Ranks 0, 0, 1, 2, 5
// leave dernier at 5, and the two columns at 0 receive 6 and 7.
void RenumeroterColonnes(uint8_t sorte) {
  TypeDefinitionColonne* t = Table();
  if (!t) return;
  // The walks and searches below move the current record; the matching XiDepiler at the end gives
  // the caller its position back.
  XiEmpiler(t);
  uint32_t dernier = 0;
  // The walk follows rank order, so the last value seen is the highest. When no column holds rank
  // 1 it is skipped and numbering starts at 1.
  if (RechercherColonneParRang(sorte, 1))
    ParcourirSorte(sorte, 1, [&](uint32_t, const TypeDefinitionColonne& d) {
      dernier = d.Rang;
      return true;
    });
  // The record numbers are gathered first because writing a new rank moves the record within the
  // very index being walked.
  std::vector<uint32_t> sansRang;
  if (RechercherColonneParRang(sorte, 0))
    ParcourirSorte(sorte, 0, [&](uint32_t numero, const TypeDefinitionColonne& d) {
      // Ranks come in ascending order, so the first non-zero one ends the search.
      if (d.Rang != 0) return false;
      if (!EstColonneFictive(d.Identifiant.Texte())) sansRang.push_back(numero);
      return true;
    });
  for (uint32_t numero : sansRang) {
    TypeDefinitionColonne d;
    // A record that cannot be read is skipped before the counter advances, so it leaves no gap in
    // the ranks.
    if (!XiLireDans(t, numero, &d)) continue;
    d.Rang = ++dernier;
    TelleQueConstruite() = false;
    XiModifierArticle(t, numero, &d);
  }
  XiDepiler(t);
}

void RenumeroterToutesColonnes() {
  for (uint8_t s = 0; s < NombreSortesColonnes; ++s) RenumeroterColonnes(s);
}

void AjusterColonnesSelonConfiguration() {
  for (uint8_t s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 26, 27, 29}) {
    const auto& ids = IdentifiantsDeLaSorte(s);
    // The first identifier of each of these kinds loses the bits of 0x03 and keeps its other
    // flags; a kind with no catalogue list is skipped.
    if (!ids.empty()) ModifierIndicateursColonne(s, ids[0], false, 0x03);
  }
  ModifierIndicateursColonne(15, "ColCoursEtat", false, 0x03);
  ModifierIndicateursColonne(15, "ColCoursCouleur", false, 0x03);
  for (std::string_view id :
       {"ColProfApport",        "ColProfNbMois",        "ColProfQuotiteMensuelle", "ColProfModeCalcul",
        "ColProfStatut",        "ColProfCoefficient",   "ColProfT3",               "ColProfT1MaxHebdo",
        "ColProfT1MaxCycle",    "ColProfT1Annuel",      "ColProfT2ThAnnuel",       "ColProfT3Min",
        "ColProfT3Annuel",      "ColProfT3AnnuelPourHS", "ColProfA1",              "ColProfTotal1",
        "ColProfT1Disponible",  "ColProfT3Disponible",  "ColProfTempDisponible",   "ColProfHSS",
        "ColProfHSA",           "ColProfA2",            "ColProfHC",               "ColProfT1Realise",
        "ColProfA1Realise",     "ColProfTotal1Realise", "ColProfA2Realise",        "ColProfEcartT3",
        "ColProfT1Restant",     "ColProfT2ThRestant",   "ColProfT3Restant",        "ColProfA1Restant",
        "ColProfTotal1Restant", "ColProfA2Restant"})
    PourLaPaire(4, id, false, 0x0F);
  // Read once, so all the choices below follow the same answer.
  const bool cfa = Port(PortsCatalogueColonnes().ActivationCFA);
  const std::initializer_list<std::string_view> periodes = {"ColProfT1Periode", "ColProfT2ThPeriode",
                                                            "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode"};
  // Without the option both groups of columns lose their four low flags. With it only the
  // per-period columns are written; the four others keep the flags they already have.
  if (!cfa) {
    for (std::string_view id : {"ColProfT1", "ColProfT2Th", "ColProfT2ThRealise", "ColProfT3Realise"})
      PourLaPaire(4, id, false, 0x0F);
    for (std::string_view id : periodes) PourLaPaire(4, id, false, 0x0F);
  } else {
    // 0x0D sets bits 0, 2 and 3 and leaves bit 1 as it was, whereas clearing uses the full 0x0F.
    for (std::string_view id : periodes) PourLaPaire(4, id, true, 0x0D);
  }
  for (std::string_view id : {"ColCoursEff", "ColCoursEffCalcule"}) {
    // The screen kind gains only the available flag, so whether the column is shown stays as it
    // was; the print kind is set with the wider mask 0x03.
    ModifierIndicateursColonne(14, id, true, ColonneDisponible);
    ModifierIndicateursColonne(15, id, true, 0x03);
  }
  if (!cfa) PourLaPaire(14, "ColCoursPondT2", false, 0x03);
}

// Acts on kind 8 alone; the print twin is not changed.
void AfficherColonneCursus(bool afficher) { ModifierIndicateursColonne(8, "ColClasseCursus", afficher, ColonneAffichee); }

// Shows or hides the site columns of kinds 14 and 10 with their print twins. The answer says
// whether the list on display is one of the three kinds tested below.
bool AjusterColonnesSites() {
  const TPortsCatalogueColonnes& p = PortsCatalogueColonnes();
  const bool sites = Port(p.AvecSites);
  PourLaPaire(14, "ColCoursSite", sites, ColonneAffichee);
  PourLaPaire(10, "ColSalleSite", sites, ColonneAffichee);
  // Without this port there is no current list: the flags are still updated, and the function
  // answers false without reactivating anything.
  const std::optional<int32_t> genre = p.GenreListeCourante ? p.GenreListeCourante() : std::nullopt;
  if (!genre || (*genre != 7 && *genre != 8 && *genre != 10)) return false;
  if (p.ReactiverListeCourante) p.ReactiverListeCourante();
  return true;
}

}  // namespace vt
