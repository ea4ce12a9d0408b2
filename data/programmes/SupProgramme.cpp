/*
 * Keeps programmes, each owned by one resource and possibly tied to a subject, and the relations
 * that link them to resources. A programme's service is its subject together with the linked
 * teachers and the other linked resources; it is not stored as such, so the service searches
 * rebuild the two sets from the relations of each candidate programme and compare them. The walks
 * collect record numbers first, then make each programme current for the caller's routine and
 * restore the position afterwards. Labels come from the display port when it provides them, else
 * from the records.
 */
#include "data/programmes/SupProgramme.h"
#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"

#include <cstring>
#include <algorithm>

#include "data/commun/TablesLiens.h"
#include "foundation/text/MethodesMathematique.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiProgramme = nullptr;
void* XiRelationProgrammeRessource = nullptr;

namespace {

// Compares as sets: the arrays are taken by value, so sorting and removing duplicates leave the
// caller's order alone. {5, 3, 5} equals {3, 5}, but an empty array equals nothing, not even
// another empty one, so a programme without a linked teacher matches no service.
bool MemesMembres(TCardinalDynArray a, TCardinalDynArray b) {
  if (a.empty() || b.empty()) return false;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  a.erase(std::unique(a.begin(), a.end()), a.end());
  b.erase(std::unique(b.begin(), b.end()), b.end());
  return a == b;
}
}  // namespace

// ---- Programmes ------------------------------------------------------------------------

void TNetProgramme::DeclarerIndex() {
  TypeProgrammeXi& p = ProgrammeCourant();
  // Unique on resource then name: two resources may use the same name, one resource may not use it
  // twice. The same index gives the name order that ParcourirProgrammesDeLaRessourceParNom and
  // AllerAuProgrammeDeNom rely on.
  DeclarerIndexChamps(Xi(), IndexProgrammeRessourceNom, true, {ChampCardinal(p.Ressource), ChampTexte(p.Nom)});
  DeclarerIndexChamps(Xi(), IndexProgrammeMatiere, false, {ChampCardinal(p.Matiere)});
  DeclarerIndexChamps(Xi(), IndexProgrammeRessource, false, {ChampCardinal(p.Ressource)});
}

constexpr TypeReferenceLien<TypeProgrammeStocke, TypeProgrammeXi> ReferencesProgramme[] = {
    {&TypeProgrammeStocke::IdentRessource, &TypeProgrammeXi::Ressource, "RESSOURCE"},
    // No subject stays none; a subject that is gone is an error.
    {&TypeProgrammeStocke::IdentMatiere, &TypeProgrammeXi::Matiere, "MATIERE", TypeAbsenceReference::ZeroAdmis}};

VT_DEFINIR_CONVERSIONS(TNetProgramme, ReferencesVersXi, ReferencesVersStocke, ReferencesProgramme, Nom, EstDeploye)

bool TNetProgramme::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_PROGRAMME");
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 40);
  auto* ressource = AjouterColonne<TStructureChampReference>(s, true, "IDENTRESSOURCE");
  auto* matiere = AjouterColonne<TStructureChampReference>(s, false, "IDENTMATIERE");
  AjouterColonne<TStructureChampBoolean>(s, false, "ESTDEPLOYE");
  AjouterCleEtrangere(s, "FK_PROGRAMMERESSOURCE", ressource, "RESSOURCE");
  AjouterCleEtrangere(s, "FK_PROGRAMMEMATIERE", matiere, "MATIERE");
  return FermerTableSQL(s, "IX_VLT_PROGRAMME", {nom, ressource});
}

VT_LIGNE_SQL(TNetProgramme, TypeProgrammeStocke, p) {
  ValeurTexte(ligne, "NOM", p.Nom);
  ValeurCardinal(ligne, "IDENTRESSOURCE", p.IdentRessource);
  ValeurCardinal(ligne, "IDENTMATIERE", p.IdentMatiere);
  ValeurBooleen(ligne, "ESTDEPLOYE", p.EstDeploye != 0);
}

// ---- Programme-resource relations ---------------------------------------------------------

void TNetRelationProgrammeRessource::DeclarerIndex() {
  TypeRelationProgrammeRessourceXi& r = RelationProgrammeRessourceCourante();
  // The same unique pair is indexed in both orders: this one finds the relations of a programme,
  // the next one the programmes linked to a resource.
  DeclarerIndexChamps(Xi(), IndexRelationProgrammeRessource, true,
                      {ChampCardinal(r.Programme), ChampCardinal(r.Ressource)});
  DeclarerIndexChamps(Xi(), IndexRelationRessourceProgramme, true,
                      {ChampCardinal(r.Ressource), ChampCardinal(r.Programme)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationProgrammeRessource, TNetXiVT,
                            TVerificateurProgrammeDeRelationProgrammeRessource,
                            TVerificateurRessourceDeRelationProgrammeRessource)

VT_LIEN_DEUX_REFERENCES(RelationProgrammeRessource, ReferencesVersXi, ReferencesVersStocke,
                        "VLT_RELATIONPROGRAMMERESSOURCE", "PK_VLT_RELPROGRAMMERESSOURCE", "IX_VLT_RELPROGRAMMERESSOURCE",
                        (IdentProgramme, Programme, "PRO", "IDENTPROGRAMME", "FK_RELPROGRAMMERESSPROGRAMME"),
                        (IdentRessource, Ressource, "RESSOURCE", "IDENTRESSOURCE", "FK_RELPROGRAMMERESSRESSOURCE"))

VT_VERIFIER_LIEN(TVerificateurProgrammeDeRelationProgrammeRessource, TNetXiVT,
                 &TypeRelationProgrammeRessourceXi::Programme, "PRO", SupProgramme_RS_ProgrammeIncorrect)

VT_VERIFIER_LIEN(TVerificateurRessourceDeRelationProgrammeRessource, TNetXiVT,
                 &TypeRelationProgrammeRessourceXi::Ressource, "RESSOURCE", SupProgramme_RS_RessourceIncorrecte)

TNetProgramme* DeclarerTableProgrammes(TNetBase* base, const TypeVersion& version) {
  auto* table = EnregistrerTableDe<TNetProgramme>(base, version, XiProgramme, ".PRO", "PRO");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

TNetRelationProgrammeRessource* DeclarerTableRelationsProgrammeRessource(TNetBase* base, const TypeVersion& version) {
  auto* table = EnregistrerTableDe<TNetRelationProgrammeRessource>(base, version, XiRelationProgrammeRessource, ".RPR",
                                                                    "RELATIONPROGRAMMERESSOURCE");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

// ---- Routines -------------------------------------------------------------------------------

VT_PORT_INSTALLE(TypePortAffichageProgrammes, PortAffichage, InstallerPortAffichageProgrammes)

namespace {
std::string TexteRessource(uint32_t ressource) {
  // An installed label routine has the last word, even when it returns an empty text; the record's
  // own name serves only without one.
  if (PortAffichage().LibelleRessource) return PortAffichage().LibelleRessource(ressource);
  TypeRessourceXi r;
  return TRessource::Lire(ressource, r) ? r.nom.Texte() : std::string();
}
std::string Joindre(const TCardinalDynArray& ressources) {
  std::string texte;
  for (uint32_t r : ressources) {
    if (!texte.empty()) texte += ", ";
    texte += TexteRessource(r);
  }
  return texte;
}
}  // namespace

std::string TexteMatiereProgramme(uint32_t programme) {
  const uint32_t matiere = MatiereDuProgramme(programme);
  if (matiere == 0) return {};
  if (PortAffichage().LibelleMatiere) return PortAffichage().LibelleMatiere(matiere);
  TypeMatiereXi m;
  return TMatiere::Lire(matiere, m) ? m.Libelle.Texte() : std::string();
}

std::string TexteMatiereProgrammeCourant() {
  return XiProgramme ? TexteMatiereProgramme(XiArticleCourant(XiProgramme)) : std::string();
}

std::string TexteRessourcesDuProgramme(uint32_t programme) {
  TCardinalDynArray ressources;
  RessourcesDuProgramme(programme, false, ressources);
  return Joindre(ressources);
}

std::string TexteProfesseursDuProgramme(uint32_t programme) {
  TCardinalDynArray professeurs;
  RessourcesDuProgramme(programme, true, professeurs);
  return Joindre(professeurs);
}

std::string TexteServiceProgramme(uint32_t programme) {
  const std::string texte = "(" + TexteMatiereProgramme(programme) + " - " + TexteRessourcesDuProgramme(programme) +
                            " - " + TexteProfesseursDuProgramme(programme) + ")";
  // With all three parts empty the concatenation yields exactly "( -  - )", with two spaces
  // between the dashes, and that becomes an empty text. A change to the separators must be made in
  // both places. One part is enough to keep the whole: "(Maths -  - )".
  return texte == "( -  - )" ? std::string() : texte;
}

// Visits in name order. A true from the routine does not stop this walk: the result is that of the
// last call, or false when no call was made. ParcourirProgrammesDeLaRessource, by contrast, stops
// at the first true.
bool ParcourirProgrammesDeLaRessourceParNom(uint32_t ressource, const std::function<bool()>& routine) {
  if (!XiProgramme) return false;
  TPositionXi position(XiProgramme);
  TypeProgrammeXi cle{}, p{};
  cle.Ressource = ressource;
  TypeCurseurXi curseur;
  // Only the resource is set in the key, so the cursor starts at that resource's first name, and
  // the loop ends at the first record of another resource.
  XiCurseurChercher(curseur, XiProgramme, IndexProgrammeRessourceNom, &cle);
  TCardinalDynArray programmes;
  while (XiCurseurSuivantLire(curseur, &p) && p.Ressource == ressource) programmes.push_back(curseur.article);
  bool resultat = false;
  for (uint32_t n : programmes)
    if (XiLire(XiProgramme, n)) resultat = routine();
  return resultat;
}

void InitialiserProgramme(TypeProgrammeXi& programme) { programme = TypeProgrammeXi{}; }
void InitialiserRelationProgrammeRessource(TypeRelationProgrammeRessourceXi& relation) {
  relation = TypeRelationProgrammeRessourceXi{};
}

uint32_t ProgrammesDeLaRessource(uint32_t ressource, TCardinalDynArray& programmes) {
  return ListerParPremierChamp(XiProgramme, IndexProgrammeRessource, &TypeProgrammeXi::Ressource, ressource,
                               programmes);
}

uint32_t ProgrammesDeLaMatiere(uint32_t matiere, TCardinalDynArray& programmes) {
  return ListerParPremierChamp(XiProgramme, IndexProgrammeMatiere, &TypeProgrammeXi::Matiere, matiere, programmes);
}

// Moves the table and leaves it there. The target is the first programme not below (resource,
// name): with "Algebre" and "Optique", a search for "Mecanique" lands on "Optique". Past the
// resource's last name it can land on another resource's programme, and past the last key it takes
// the last programme of the index. The result is true in every case, so it does not tell whether
// the name was found.
bool AllerAuProgrammeDeNom(const std::string& nom, uint32_t ressource) {
  if (!XiProgramme) return true;
  TypeProgrammeXi cle{}, trouve{};
  cle.Ressource = ressource;
  cle.Nom.Definir(nom);
  const uint32_t numero = PremierNonInferieur(XiProgramme, IndexProgrammeRessourceNom, &cle, &trouve);
  if (numero != 0)
    XiLire(XiProgramme, numero);
  else
    XiDernier(XiProgramme, IndexProgrammeRessourceNom);
  return true;
}

bool ParcourirProgrammesDeLaRessource(uint32_t ressource, const std::function<bool()>& routine) {
  if (!XiProgramme) return false;
  TPositionXi position(XiProgramme);
  TCardinalDynArray programmes;
  ProgrammesDeLaRessource(ressource, programmes);
  std::sort(programmes.begin(), programmes.end());
  for (uint32_t n : programmes)
    if (XiLire(XiProgramme, n) && routine()) return true;
  return false;
}

bool ProgrammeAUnService(uint32_t programme) { return MatiereDuProgramme(programme) != 0; }

bool ProgrammeEstDeploye(uint32_t programme) {
  TypeProgrammeXi p;
  return LireEnregistrement(XiProgramme, programme, &p, sizeof p) && p.EstDeploye != 0;
}

uint32_t RessourceDuProgramme(uint32_t programme) {
  TypeProgrammeXi p;
  return LireEnregistrement(XiProgramme, programme, &p, sizeof p) ? p.Ressource : 0;
}

uint32_t MatiereDuProgramme(uint32_t programme) {
  TypeProgrammeXi p;
  return LireEnregistrement(XiProgramme, programme, &p, sizeof p) ? p.Matiere : 0;
}

std::string NomProgrammeCourant() { return XiProgramme ? ProgrammeCourant().Nom.Texte() : std::string(); }

std::string NomProgramme(uint32_t programme) {
  TypeProgrammeXi p;
  return LireEnregistrement(XiProgramme, programme, &p, sizeof p) ? p.Nom.Texte() : std::string();
}

std::string TexteContenusEtSeancesProgramme(uint32_t programme) {
  return std::to_string(NombreContenusDuProgramme(programme)) + "/" +
         std::to_string(NombreSeancesDuProgramme(programme));
}

// Reads the linked resources from the relations, not the owner in the programme's own Ressource
// field, and replaces the caller's list. With the flag true it keeps the teachers, with false all
// the rest.
void RessourcesDuProgramme(uint32_t programme, bool professeurs, TCardinalDynArray& ressources) {
  TCardinalDynArray relations;
  RelationsDuProgramme(programme, relations);
  ressources.clear();
  TypeRelationProgrammeRessourceXi r;
  for (uint32_t n : relations) {
    if (!XiLireDans(XiRelationProgrammeRessource, n, &r)) continue;
    // Existence is tested before the kind is asked. A linked resource that is gone counts as a
    // non-teacher and so appears in the list asked for with false.
    const bool estProfesseur = TRessource::Existe(r.Ressource) && GenreRessource(r.Ressource) == TypeGenreRessource::Professeur;
    if (estProfesseur == professeurs) ressources.push_back(r.Ressource);
  }
}

uint32_t ProgrammesLiesALaRessource(uint32_t ressource, bool professeurs, TCardinalDynArray& programmes) {
  programmes.clear();
  if (!TRessource::Existe(ressource)) return 0;
  // The flag must agree with the resource's real kind: asking for a teacher's programmes with
  // false gives an empty list and 0.
  if ((GenreRessource(ressource) == TypeGenreRessource::Professeur) != professeurs) return 0;
  TCardinalDynArray relations;
  ListerParPremierChamp(XiRelationProgrammeRessource, IndexRelationRessourceProgramme,
                        &TypeRelationProgrammeRessourceXi::Ressource, ressource, relations);
  TypeRelationProgrammeRessourceXi r;
  for (uint32_t n : relations)
    if (XiLireDans(XiRelationProgrammeRessource, n, &r)) programmes.push_back(r.Programme);
  return uint32_t(programmes.size());
}

uint32_t RelationsDuProgramme(uint32_t programme, TCardinalDynArray& relations) {
  return ListerParPremierChamp(XiRelationProgrammeRessource, IndexRelationProgrammeRessource,
                               &TypeRelationProgrammeRessourceXi::Programme, programme, relations);
}

// A programme matches when its subject, its teachers and its other resources are exactly those
// asked for, in whatever order: one with resources {4, 9} and teacher {2} matches {9, 4} with {2},
// but not {4} with {2}. True means that the routine stopped the walk, false that it ran to the end
// or found no match.
bool ParcourirProgrammesDuService(uint32_t matiere, const TCardinalDynArray& ressources,
                                  const TCardinalDynArray& professeurs, const std::function<bool()>& routine) {
  if (!XiProgramme) return false;
  TPositionXi position(XiProgramme);
  TCardinalDynArray programmes;
  ProgrammesDeLaMatiere(matiere, programmes);
  std::sort(programmes.begin(), programmes.end());
  TCardinalDynArray autres, enseignants;
  for (uint32_t n : programmes) {
    RessourcesDuProgramme(n, false, autres);
    RessourcesDuProgramme(n, true, enseignants);
    if (!MemesMembres(autres, ressources) || !MemesMembres(enseignants, professeurs)) continue;
    if (XiLire(XiProgramme, n) && routine()) return true;
  }
  return false;
}

uint32_t ProgrammesDuService(uint32_t matiere, const TCardinalDynArray& ressources, const TCardinalDynArray& professeurs,
                             TCardinalDynArray& programmes) {
  programmes.clear();
  // Returning false makes the walk go on to each match, and the walk has just made that match
  // current, so its number can be read from the table.
  ParcourirProgrammesDuService(matiere, ressources, professeurs, [&] {
    programmes.push_back(XiArticleCourant(XiProgramme));
    return false;
  });
  return uint32_t(programmes.size());
}

uint32_t ProgrammeDuServicePourLaRessource(uint32_t ressource, const TCardinalDynArray& professeurs, uint32_t matiere,
                                           const TCardinalDynArray& ressources) {
  TCardinalDynArray programmes;
  ProgrammesDuService(matiere, ressources, professeurs, programmes);
  // Several programmes can share a service under different owners. The list comes in record number
  // order, so the owner's lowest number wins; 0 means that the resource owns none.
  for (uint32_t n : programmes)
    if (RessourceDuProgramme(n) == ressource) return n;
  return 0;
}

// Replaces the list by the numbers of the copies. A programme that cannot be read, or for which no
// name is accepted, leaves no entry, so the new list may be shorter and need not match the old one
// place by place: {7, 8, 9} with 8 unreadable gives at most two copies.
void DupliquerProgrammes(TCardinalDynArray& programmes) {
  TCardinalDynArray copies;
  {
    TPositionXi position(XiProgramme);
    for (uint32_t n : programmes) {
      TypeProgrammeXi p;
      if (!LireEnregistrement(XiProgramme, n, &p, sizeof p)) continue;
      TNomCopie noms;
      // Names are tried one by one until CreerProgramme sets a number. The copy stays under the
      // same resource, where names are unique, so a name already taken has to lead to the next
      // one. The 40 is the width of the NOM column.
      noms.Initialiser(p.Nom.Texte(), false, 100, 40);
      uint32_t copie = 0;
      while (copie == 0 && !noms.EstEpuise())
        if (const std::string nom = noms.Suivant(); !nom.empty()) CreerProgramme(p.Ressource, nom, copie);
      if (copie == 0) continue;
      copies.push_back(copie);
      TCardinalDynArray contenus;
      // The contents are taken by their order number, so they are copied in the sequence they have
      // in the source programme.
      ContenusDuProgrammeSelonIndex(n, contenus, IndexContenuProgrammeNoOrdre);
      for (uint32_t c : contenus) CopierContenuDansProgramme(c, copie);
    }
  }
  programmes = copies;
}

const TypePortAffichageProgrammes& PortAffichageProgrammes() { return PortAffichage(); }

}  // namespace vt
