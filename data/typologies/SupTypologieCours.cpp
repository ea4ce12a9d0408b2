/*
 * Keeps the table of course typologies: it declares the name index, converts records of older
 * layouts, describes the SQL export and answers lookups by name or number. After a read, any
 * missing default typology is created, so the name searches for "Aucun" and "Cours" have a record
 * to find. The routines share the handle XiTypologieCours, and the single-record getters go
 * through TTypologieCours::Lire, each with its own fallback when the number cannot be read.
 */
#include "data/typologies/SupTypologieCours.h"

#include "base/temps/Grille.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiTypologieCours = nullptr;

namespace {
const char* const NomsTypologiesParDefaut[] = {"Aucun", "Cours", "TD", "TP", "Option"};
// Parallel to the names above: entry i is the structure of name i, so both arrays must keep the
// same length and order. "TP", at index 3, takes ST_Td just as "TD" does.
const TypeStructureTypologie StructuresParDefaut[] = {TypeStructureTypologie::ST_Aucune, TypeStructureTypologie::ST_Classe,
                                                      TypeStructureTypologie::ST_Td, TypeStructureTypologie::ST_Td,
                                                      TypeStructureTypologie::ST_Option};

TNetXi* TableTypologies() { return TableDeBase(BaseCourante(), "TYPOLOGIECOURS"); }

// Searches the name index for the name, the table staying on what it found.
bool ChercherParNom(const char* nom) {
  // The key is written into the current record's own name field, the one the index is declared on,
  // so the handle must be tested first and that field is overwritten even when nothing matches.
  if (!XiTypologieCours) return false;
  TypologieCoursCourante().Nom.Definir(nom);
  return ChercherExact(XiTypologieCours, IndexTypologieNom);
}
}  // namespace

VT_DEFINIR_TABLE_LECTEURS(TNetTypologieCours, {{4, 0, 99}, &ClasseLecteur<TNetTypologieCoursAvant4_0_99>},
                                              {{6, 0, 99}, &ClasseLecteur<TNetTypologieCoursAvant7_0_0>})

void TNetTypologieCours::DeclarerIndex() {
  // Names are ordered without regard to case, so NumeroTypologieCoursParNom must also compare
  // without case.
  DeclarerIndexChamps(Xi(), IndexTypologieNom, true,
                      {{&TypologieCoursCourante().Nom, sizeof(TypeChaineCourte13), ComparerChainesCourtesSansCasse}});
}

void TNetTypologieCours::ApresLecture() { CreerTypologiesParDefautSiAbsentes(); }

bool TNetTypologieCours::EstArticleParDefaut(const void* xi) {
  // This comparison is exact, unlike the name index: "cours" is not a default name here.
  const std::string_view nom = static_cast<const TypeTypologieCoursXi*>(xi)->Nom.Octets();
  for (const char* defaut : NomsTypologiesParDefaut)
    if (nom == defaut) return true;
  return false;
}

bool TNetTypologieCours::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_TYPOLOGIECOURS");
  AjouterColonne<TStructureChampCouleur>(s, false, "COULEUR");
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 13);
  AjouterColonne<TStructureChampInteger>(s, false, "DUREE");
  AjouterColonne<TStructureChampChaine>(s, false, "STRUCTURE", 50);
  return FermerTableSQL(s, "IX_VLT_TYPOLOGIECOURS", {nom});
}

VT_LIGNE_SQL(TNetTypologieCours, TypeTypologieCoursStocke, t) {
  ValeurEntier(ligne, "COULEUR", int32_t(t.Couleur));
  ValeurTexte(ligne, "NOM", t.Nom);
  ValeurEntier(ligne, "DUREE", t.Duree);
  std::string structure;
  // The column holds text, not the enum's number; ST_Aucune comes out as an empty string.
  StructureTypologieEnTexte(t.Structure, structure);
  ValeurTexte(ligne, "STRUCTURE", structure);
}

namespace {

// What every older layout holds as the record does: its name (in a string of
// another length) and its colour; the IDENT is new.
template <class Ancien>
const Ancien& LireTypologieAncienne(const void* stocke, TypeTypologieCoursXi& t, uint32_t ident) {
  const auto& ancien = *static_cast<const Ancien*>(stocke);
  t.Ident = ident;
  // The two string types differ in length, so the name cannot be copied as raw bytes.
  CopierChaine(t.Nom, ancien.Nom);
  t.Couleur = ancien.Couleur;
  return ancien;
}

}  // namespace

IPtr<IResultat> TNetTypologieCoursAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& t = *static_cast<TypeTypologieCoursXi*>(xi);
  LireTypologieAncienne<TypeTypologieCoursAvant4_0_99>(stocke, t, NouvelIdent());
  // This layout has neither duration nor structure, so each record gets one hour and ST_Classe.
  // With 4 places per hour the duration is 4. A default name read here keeps ST_Classe, because
  // the later creation skips names already present.
  t.Duree = int32_t(PlacesParHeure());
  t.Structure = TypeStructureTypologie::ST_Classe;
  return nullptr;
}

IPtr<IResultat> TNetTypologieCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& t = *static_cast<TypeTypologieCoursXi*>(xi);
  const auto& ancien = LireTypologieAncienne<TypeTypologieCoursAvant7_0_0>(stocke, t, NouvelIdent());
  t.Duree = ancien.Duree;
  t.Structure = ancien.Structure;
  return nullptr;
}

bool TTypologieCours::Lire(uint32_t numero, TypeTypologieCoursXi& typologie) {
  return LireEnregistrement(XiTypologieCours, numero, &typologie, sizeof typologie);
}

// Resets the whole record before setting its defaults, so nothing of the caller's earlier content
// survives; the duration is one hour in grid places, and the name is left for the caller to set.
void InitialiserTypologieCours(TypeTypologieCoursXi& t) {
  t = TypeTypologieCoursXi{};
  t.Couleur = CouleurFaceBouton;
  t.Duree = int32_t(PlacesParHeure());
  t.Structure = TypeStructureTypologie::ST_Aucune;
}

VT_DEFINIR_ROUTINES_POSITION(TypologieCours, XiTypologieCours)

uint32_t NumeroTypologieCoursParNom(const std::string& nom) {
  TypeTypologieCoursXi cle{}, trouve{};
  cle.Nom.Definir(nom);
  // The search stops on the first name not below the key, which may be another name. Asked for
  // "TD" in a table holding only "Cours" and "TP", it lands on "TP"; the equality test then turns
  // that into 0.
  const uint32_t numero = PremierNonInferieur(XiTypologieCours, IndexTypologieNom, &cle, &trouve);
  return numero != 0 && EgalSansCasse(trouve.Nom, cle.Nom) ? numero : 0;
}

void NomTypologieCours(uint32_t numero, std::string& texte) {
  TypeTypologieCoursXi t;
  texte = TTypologieCours::Lire(numero, t) ? t.Nom.Texte() : std::string();
}

bool ChercherTypologieAucun() { return ChercherParNom("Aucun"); }
bool ChercherTypologieCours() { return ChercherParNom("Cours"); }

uint32_t NumeroTypologieAucun() { return NumeroTrouve(XiTypologieCours, ChercherTypologieAucun); }

int32_t DureeTypologieAucun() {
  TypeTypologieCoursXi t;
  return TTypologieCours::Lire(NumeroTypologieAucun(), t) ? t.Duree : 0;
}

TypeStructureTypologie StructureTypologieAucun() { return StructureDeTypologie(NumeroTypologieAucun()); }

// An unreadable number gives ST_Classe, not ST_Aucune; StructureTypologieAucun inherits that
// fallback when "Aucun" is not found.
TypeStructureTypologie StructureDeTypologie(uint32_t numero) {
  TypeTypologieCoursXi t;
  return TTypologieCours::Lire(numero, t) ? t.Structure : TypeStructureTypologie::ST_Classe;
}

bool EstTypologieAucun(uint32_t numero) {
  TypeTypologieCoursXi t;
  return TTypologieCours::Lire(numero, t) && t.Nom.Octets() == "Aucun";
}

TypeStructureTypologie StructurePourGenreRessource(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::TD: return TypeStructureTypologie::ST_Td;
    case TypeGenreRessource::Option: return TypeStructureTypologie::ST_Option;
    default: return TypeStructureTypologie::ST_Classe;
  }
}

// The text is always replaced, whatever it held. These names end up in the STRUCTURE column, so
// changing one changes the exported data.
void StructureTypologieEnTexte(TypeStructureTypologie structure, std::string& texte) {
  switch (structure) {
    case TypeStructureTypologie::ST_Classe: texte = "ST_Classe"; break;
    case TypeStructureTypologie::ST_Td: texte = "ST_Td"; break;
    case TypeStructureTypologie::ST_Option: texte = "ST_Option"; break;
    default: texte.clear(); break;
  }
}

// Works on the record the cursor stands on. The default test comes first, so a default typology
// that is also referenced reports parDefaut as true. When the answer is false, parDefaut is left
// untouched.
bool TypologieCouranteUtilisee(bool& parDefaut) {
  if (!XiTypologieCours) return false;
  if (ArticleCourantParDefaut(TableTypologies(), XiTypologieCours)) {
    parDefaut = true;
    return true;
  }
  if (ArticleCourantReference(XiTypologieCours, "TYPOLOGIECOURS", {"COURS", "APPORTMATIERE"})) {
    parDefaut = false;
    return true;
  }
  return false;
}

bool TypologieUtilisee(uint32_t numero, bool& parDefaut) {
  if (!XiTypologieCours) return false;
  // Holds the cursor's position, since the next line moves it to the record being tested.
  TPositionXi position(XiTypologieCours);
  XiLire(XiTypologieCours, numero);
  return TypologieCouranteUtilisee(parDefaut);
}

// Only a change to ST_Aucune can be refused, and only while APPORTMATIERE refers to the typology;
// references from COURS do not count here.
bool StructureTypologieRefusee(uint32_t numero, TypeStructureTypologie structure) {
  return structure == TypeStructureTypologie::ST_Aucune && ArticleReferenceAilleurs("TYPOLOGIECOURS", numero, "APPORTMATIERE");
}

void CreerTypologiesParDefautSiAbsentes() {
  if (!XiTypologieCours) return;
  for (size_t i = 0; i < std::size(NomsTypologiesParDefaut); ++i) {
    // Looking each name up first makes repeated calls harmless: a name already present, in
    // whatever case, is neither duplicated nor modified.
    if (NumeroTypologieCoursParNom(NomsTypologiesParDefaut[i]) != 0) continue;
    // The record the typology service writes for a default name.
    TypeTypologieCoursXi t;
    InitialiserTypologieCours(t);
    t.Nom.Definir(NomsTypologiesParDefaut[i]);
    // Replaces the ST_Aucune set by the initialisation; the colour and duration stay as
    // initialised.
    t.Structure = StructuresParDefaut[i];
    CreerArticleInterne(TableTypologies(), &t);
  }
  // Ends on number 0, which the name lookup uses for "not found", rather than on the last record
  // handled.
  XiLire(XiTypologieCours, 0);
}

std::string TexteTypologieParDefaut() { return SupAffTypologieCoursParDefaut.Texte(); }
std::string TexteTypologieTD() { return SupTypologieCoursTD.Texte(); }
std::string TexteTypologieTP() { return SupTypologieCoursTP.Texte(); }
std::string TexteTypologieOption() { return SupTypologieCoursOption.Texte(); }
std::string TexteTypologieAucun() { return SupConstAucun1.Texte(); }

}  // namespace vt
