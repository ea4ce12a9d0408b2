/*
 * Links students to the classes, TD groups and options they attend, and keeps a second, in-memory
 * table with a visibility flag per student. Membership queries fill the leading fields of a key
 * and walk one of the three indexes set up in DeclarerIndex; the Parcourir functions then make the
 * resource or student found current, call the routine and stop when it returns true. Visibility
 * entries are keyed by the student's IDENT, not by record number, and come from a stream or from
 * the installed rule. CompleterPortsRessourcesEleves hands both sides to other units through
 * ports, so it has to run before those ports are used.
 */
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"

#include <algorithm>

#include "base/parametres/ParametresConfiguration.h"
#include "data/commun/PortsTables.h"
#include "data/commun/TablesLiens.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupRelationFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// Both handles also serve as the address of the table's current record: they are cast to the
// record type to fill a key or change a field. Null means that the table does not exist.
void* XiRelationRessourceEleve = nullptr;
void* XiVisibiliteEleve = nullptr;

// The rule receives the student's owner and gives the first visibility of a new entry. It is
// optional: InitialiserVisibiliteEleve takes the student as visible without it.
VT_PORT_INSTALLE(TVisibiliteInitialeEleve, RegleVisibilite, InstallerVisibiliteInitialeEleve)

namespace {
using G = TypeGenreRessource;
using TypeAppartenance = TypeRelationRessourceEleveXi;

// Record numbers in the order of index k, from the key onwards, as long as garder accepts them.
// Callers leave the trailing key fields at zero, so that the walk begins ahead of the first real
// entry with the given leading fields; garder must test those same leading fields.
template <class F>
TCardinalDynArray Plage(int32_t k, const TypeAppartenance& cle, F&& garder) {
  return PlageDeCle(XiRelationRessourceEleve, k, cle, std::forward<F>(garder));
}

// Reads into a local record instead of the table's own, so callers can look at a link in the
// middle of a walk without going through AppartenanceCourante().
TypeAppartenance Lue(uint32_t n) {
  TypeAppartenance a{};
  LireEnregistrement(XiRelationRessourceEleve, n, &a, sizeof a);
  return a;
}

using genres_ressources::EstClasseOuPartie;

// Turns a record number into the IDENT that keys the visibility table. Gives 0 when there is no
// ELEVE table, and the callers that search or add treat 0 as no student.
uint32_t IdentEleve(uint32_t eleve) {
  TNetXi* eleves = TableDeBase(BaseCourante(), "ELEVE");
  return eleves ? eleves->IdentDeNumero(eleve) : 0;
}

// Writes the key into the table's current record, then searches. On success the entry found is
// current, which SupprimerVisibiliteEleve and ModifierVisibiliteEleve rely on to delete or change
// it. The previous content of the Ident field is lost either way.
bool ChercherVisibilite(uint32_t ident) {
  if (!XiVisibiliteEleve) return false;
  static_cast<TypeVisibiliteEleve*>(XiVisibiliteEleve)->Ident = ident;
  return ChercherExact(XiVisibiliteEleve, 1);
}
}  // namespace

// ---- The table --------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRelationRessourceEleve, {{6, 0, 99}, &ClasseLecteur<TNetRelationRessourceEleveAvant7_0_0>})

TNetXi* TNetRelationRessourceEleve::TableDe(const char* donnee) const { return TableDeBase(Base(), donnee); }

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationRessourceEleve, TNetXiVT,
                            TVerificateurRessourceDeRelationRessourceEleve, TVerificateurEleveDeRelationRessourceEleve)

void TNetRelationRessourceEleve::DeclarerIndex() {
  // The indexes are declared on the addresses of fields inside the table's own record, so this
  // reference must be to Xi() and not to a copy.
  auto& a = *static_cast<TypeAppartenance*>(Xi());
  void* xi = Xi();
  // Unique: a student is linked at most once to a given resource of a given kind. The students of
  // one resource lie side by side here, in order of student number.
  DeclarerIndexChamps(xi, IndexAppartenanceRessource, true,
                      {{&a.Genre, 1, ComparerByte}, ChampCardinal(a.Ressource), ChampCardinal(a.Eleve)});
  // The same three fields with the student first: one prefix gives all the links of a student, a
  // longer one his links of one kind, and the full key a single link. It need not be unique, since
  // the index above already forbids duplicates.
  DeclarerIndexChamps(xi, IndexAppartenanceEleve, false,
                      {ChampCardinal(a.Eleve), {&a.Genre, 1, ComparerByte}, ChampCardinal(a.Ressource)});
  // Not unique, because a student may have several links of the same kind, for instance two TD
  // groups.
  DeclarerIndexChamps(xi, IndexAppartenanceGenre, false, {{&a.Genre, 1, ComparerByte}, ChampCardinal(a.Eleve)});
}

// The stored record refers to the resource and the student by IDENT, the record in memory by
// record number. This list pairs the two fields with the table that translates them and serves
// both directions of conversion.
constexpr TypeReferenceLien<TypeRelationRessourceEleveStocke, TypeAppartenance> ReferencesAppartenance[] = {
    {&TypeRelationRessourceEleveStocke::IdentRessource, &TypeAppartenance::Ressource, "RESSOURCE"},
    {&TypeRelationRessourceEleveStocke::IdentEleve, &TypeAppartenance::Eleve, "ELEVE"}};

VT_DEFINIR_CONVERSIONS(TNetRelationRessourceEleve, ReferencesVersXi, ReferencesVersStocke, ReferencesAppartenance,
                       Genre)

bool TNetRelationRessourceEleve::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_RELATIONRESSOURCEELEVE");
  auto* genre = AjouterColonne<TStructureChampChaine>(t, false, "GENRERESSOURCE", 50);
  auto* ressource = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCE");
  auto* eleve = AjouterColonne<TStructureChampReference>(t, true, "IDENTELEVE");
  AjouterCleEtrangere(t, "FK_RELATIONRESSOURCEELEVERESS", ressource, "RESSOURCE");
  AjouterCleEtrangere(t, "FK_RELATIONRESSOURCEELEVEETUD", eleve, "ELEVE");
  // The same column order as the unique index in memory: kind, resource, student.
  return FermerTableSQL(t, "IX_VLT_RELATIONRESSOURCEELEVE", {genre, ressource, eleve});
}

VT_LIGNE_SQL(TNetRelationRessourceEleve, TypeRelationRessourceEleveStocke, s) {
  // The SQL table holds the kind as text, unlike the byte held in the record, so the two columns
  // of references must be read together with that text.
  ValeurTexte(ligne, "GENRERESSOURCE", TexteGenreRessource(uint8_t(s.Genre)));
  ValeurCardinal(ligne, "IDENTRESSOURCE", s.IdentRessource);
  ValeurCardinal(ligne, "IDENTELEVE", s.IdentEleve);
}

// Reads the older layout, whose references are file positions. They are resolved through the
// RESSOURCE and ELEVE tables, which must therefore be filled before the links are read. The link
// receives a new IDENT here.
IPtr<IResultat> TNetRelationRessourceEleveAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& o = *static_cast<const TypeRelationRessourceEleveAncienne*>(stocke);
  auto& a = ArticleNeuf<TypeAppartenance>(xi, NouvelIdent());
  a.Genre = G(o.Genre);
  a.Ressource = NumeroDePosition(TableDe("RESSOURCE"), o.PositionRessource, this);
  a.Eleve = NumeroDePosition(TableDe("ELEVE"), o.PositionEleve, this);
  // Each number is paired with the position it came from, resource first, so that a position that
  // found no article can be reported.
  return ErreurPremierePositionInconnue(*this, {{a.Ressource, o.PositionRessource}, {a.Eleve, o.PositionEleve}});
}

VT_VERIFIER_LIEN(TVerificateurRessourceDeRelationRessourceEleve, TNetXiVT, &TypeAppartenance::Ressource, "RESSOURCE",
                 SupRelationRessourceEleve_RS_Ressource)

VT_VERIFIER_LIEN(TVerificateurEleveDeRelationRessourceEleve, TNetXiVT, &TypeAppartenance::Eleve, "ELEVE",
                 SupRelationRessourceEleve_RS_Eleve)

void CompleterPortsRessourcesEleves() {
  // The installed port is copied, completed and installed again: starting from an empty one would
  // drop the functions that other units have already put in it.
  TypePortRelations relations = PortRelations();
  // The lambda selects the overload with one argument, which looks up the kind of the resource
  // itself.
  relations.ElevesDeLaRessource = [](uint32_t ressource) { return ElevesDeLaRessource(ressource); };
  InstallerPortRelations(relations);
  TypePortAccesRessources acces = PortAccesRessources();
  acces.RessourcesDeLEleve = [](uint32_t eleve) {
    TCardinalDynArray ressources;
    TCardinalDynArray appartenances;
    AppartenancesDeLEleve(eleve, appartenances);
    for (uint32_t n : appartenances) ressources.push_back(uint32_t{Lue(n).Ressource});
    return ressources;
  };
  acces.SousFamillesDeLaSalle = [](uint32_t salle) {
    TCardinalDynArray sousFamilles;
    SousFamillesDeLElement(salle, GF_Salles, sousFamilles);
    return sousFamilles;
  };
  InstallerPortAccesRessources(acces);
  // The reference tables ask whether a student uses their articles.
  EnregistrerReferencant("ELEVE", EleveReferenceArticle);
  // Built from nothing, unlike the two ports above, since both of its functions are set here. The
  // lambdas discard the bool results: an entry that already exists or is already gone is not an
  // error for the student table.
  TypePortVisibiliteEleve visibilite;
  visibilite.Initialiser = [](uint32_t eleve) { InitialiserVisibiliteEleve(eleve); };
  visibilite.Supprimer = [](uint32_t eleve) { SupprimerVisibiliteEleve(eleve); };
  InstallerPortVisibiliteEleve(visibilite);
}

// ---- Memberships ------------------------------------------------------------------

void InitialiserRelationRessourceEleve(TypeAppartenance& relation) {
  relation = TypeAppartenance{};
  relation.Genre = G::Classe;
}

VT_DEFINIR_ROUTINES_POSITION(RelationRessourceEleve, XiRelationRessourceEleve)

bool ChercherAppartenance(uint32_t eleve, G genre, uint32_t ressource) {
  // The key is written into the current membership, so the search changes AppartenanceCourante().
  // Use AppartenanceDeLEleveALaRessource to get a record number with a separate key.
  return ChercherParCle(XiRelationRessourceEleve, IndexAppartenanceEleve, [&] {
    AppartenanceCourante().Eleve = eleve;
    AppartenanceCourante().Genre = genre;
    AppartenanceCourante().Ressource = ressource;
  });
}

// Answers whether the student has a link of this kind. With several, the one made current is not
// specified here, as the index has no resource field.
bool ChercherAppartenanceDuGenre(G genre, uint32_t eleve) {
  return ChercherParCle(XiRelationRessourceEleve, IndexAppartenanceGenre, [&] {
    AppartenanceCourante().Genre = genre;
    AppartenanceCourante().Eleve = eleve;
  });
}

uint32_t AppartenancesDeLEleve(uint32_t eleve, TCardinalDynArray& appartenances) {
  TypeAppartenance cle{};
  cle.Eleve = eleve;
  appartenances = Plage(IndexAppartenanceEleve, cle, [&](const TypeAppartenance& a) { return a.Eleve == eleve; });
  return uint32_t(appartenances.size());
}

uint32_t AppartenancesDeLaRessource(uint32_t ressource, TCardinalDynArray& appartenances) {
  TypeAppartenance cle{};
  // The index begins with the kind, so a key without it would start among the links of another
  // kind.
  cle.Genre = TRessource::Genre(ressource);
  cle.Ressource = ressource;
  appartenances = Plage(IndexAppartenanceRessource, cle, [&](const TypeAppartenance& a) {
    return a.Genre == cle.Genre && a.Ressource == ressource;
  });
  return uint32_t(appartenances.size());
}

// Record number of the link, 0 when there is none or no table. All three fields are filled because
// the search is for an equal key, not a prefix.
uint32_t AppartenanceDeLEleveALaRessource(uint32_t ressource, uint32_t eleve) {
  if (!XiRelationRessourceEleve) return 0;
  TypeAppartenance cle{};
  cle.Eleve = eleve;
  cle.Genre = TRessource::Genre(ressource);
  cle.Ressource = ressource;
  return XiTrouverEgal(XiRelationRessourceEleve, IndexAppartenanceEleve, &cle);
}

// Resource numbers in ascending order, as the resource is the last field of this index after the
// fixed student and kind.
TCardinalDynArray RessourcesDeLEleveDuGenre(uint32_t eleve, G genre) {
  TypeAppartenance cle{};
  cle.Eleve = eleve;
  cle.Genre = genre;
  TCardinalDynArray ressources;
  for (uint32_t n : Plage(IndexAppartenanceEleve, cle,
                          [&](const TypeAppartenance& a) { return a.Eleve == eleve && a.Genre == genre; }))
    ressources.push_back(uint32_t{Lue(n).Ressource});
  return ressources;
}

namespace {
// Keeps the parts whose main resource is the given class. For a student in TD groups 30 and 41,
// whose main resources are 12 and 15, asking for class 12 gives 30 alone and returns 1.
uint32_t PartiesDansLaClasse(uint32_t classe, uint32_t eleve, G genre, TCardinalDynArray& parties) {
  parties.clear();
  for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, genre))
    if (RessourcePrincipale(r) == classe) parties.push_back(r);
  return uint32_t(parties.size());
}
}  // namespace

uint32_t TDDeLEleveDansLaClasse(uint32_t classe, uint32_t eleve, TCardinalDynArray& tds) {
  return PartiesDansLaClasse(classe, eleve, G::TD, tds);
}
uint32_t OptionsDeLEleveDansLaClasse(uint32_t classe, uint32_t eleve, TCardinalDynArray& options) {
  return PartiesDansLaClasse(classe, eleve, G::Option, options);
}

bool EleveDansLaClasse(uint32_t eleve, uint32_t classe) {
  TypeAppartenance cle{};
  cle.Eleve = eleve;
  cle.Genre = G::Classe;
  cle.Ressource = classe;
  return XiRelationRessourceEleve && XiTrouverEgal(XiRelationRessourceEleve, IndexAppartenanceEleve, &cle) != 0;
}

bool EleveDansLaPartie(uint32_t eleve, uint32_t ressource) {
  if (!XiRelationRessourceEleve) return false;
  // The kind is part of the key, so both kinds of part are tried rather than reading the resource
  // to learn which it is. A class number therefore gives false.
  for (G genre : {G::TD, G::Option}) {
    TypeAppartenance cle{};
    cle.Eleve = eleve;
    cle.Genre = genre;
    cle.Ressource = ressource;
    if (XiTrouverEgal(XiRelationRessourceEleve, IndexAppartenanceEleve, &cle) != 0) return true;
  }
  return false;
}

bool EleveAUneClasse(uint32_t eleve) { return !RessourcesDeLEleveDuGenre(eleve, G::Classe).empty(); }
bool EleveCourantAUneClasse() { return XiEleve && EleveAUneClasse(XiArticleCourant(XiEleve)); }

// Classes first, then TD groups, then options. The numbers of one kind are gathered before the
// routine sees any of them, but those of the next kind are looked up only afterwards, so links
// changed by the routine can affect the later kinds. Resources that cannot be read are skipped.
bool ParcourirRessourcesDeLEleveParType(uint32_t eleve, const std::function<bool()>& routine) {
  if (!XiRessource) return false;
  TPositionXi position(XiRessource);
  for (G genre : {G::Classe, G::TD, G::Option})
    for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, genre))
      if (XiLire(XiRessource, r) && routine()) return true;
  return false;
}

// The lowest record number over the three kinds, not the first class: with class 40 and TD group
// 12 the answer is 12. Gives 0 for a student without links.
uint32_t PremiereRessourceDeLEleve(uint32_t eleve) {
  std::set<uint32_t> ressources;
  for (G genre : {G::Classe, G::TD, G::Option})
    for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, genre)) ressources.insert(r);
  return ressources.empty() ? 0 : *ressources.begin();
}

TCardinalDynArray ElevesDeLaRessource(uint32_t ressource) {
  return ElevesDeLaRessource(ressource, TRessource::Genre(ressource));
}

// The kind must be the resource's own; a wrong one finds no link. Kinds other than class or part
// give an empty list.
TCardinalDynArray ElevesDeLaRessource(uint32_t ressource, G genre) {
  TCardinalDynArray eleves;
  if (!EstClasseOuPartie(genre) || !XiRelationRessourceEleve) return eleves;
  // Each link read once, by rank: the checks that compare the students of
  // many resources call this for each, and a second read of every link (its
  // number, then its record) was most of their cost.
  TOldXi& objet = ObjetXi(XiRelationRessourceEleve);
  TypeAppartenance cle{}, a{};
  cle.Genre = genre;
  cle.Ressource = ressource;
  // The key has student 0, so RangCle lands on the first link of the resource. If resource 7 has
  // students 3 and 9 at ranks 5 and 6, the walk starts at 5 and leaves at 7, where another
  // resource begins. The lower bound also ends the loop at once on rank 0.
  for (uint32_t rang = objet.Index(IndexAppartenanceRessource)->RangCle(&cle, 0);
       rang >= 1 && rang <= objet.Nombre(); ++rang) {
    // Links of one resource are contiguous in this index, so the first foreign one means there are
    // no more.
    if (XiLireRang(XiRelationRessourceEleve, IndexAppartenanceRessource, rang, &a) == 0 || a.Genre != genre ||
        a.Ressource != ressource)
      break;
    eleves.push_back(uint32_t{a.Eleve});
  }
  return eleves;
}

bool ParcourirElevesDuGenre(G genre, uint32_t ressource, const std::function<bool()>& routine) {
  if (!XiEleve || !EstClasseOuPartie(genre)) return false;
  TPositionXi position(XiEleve);
  TypeAppartenance cle{};
  cle.Genre = genre;
  cle.Ressource = ressource;
  // The list of links is complete before the routine is first called, so the routine may move the
  // membership table without disturbing the walk.
  for (uint32_t n : Plage(IndexAppartenanceRessource, cle,
                          [&](const TypeAppartenance& a) { return a.Genre == genre && a.Ressource == ressource; }))
    if (XiLire(XiEleve, Lue(n).Eleve) && routine()) return true;
  return false;
}

bool ParcourirRessourcesDeLEleve(uint32_t eleve, const std::function<bool()>& routine) {
  if (!XiRelationRessourceEleve || !XiRessource) return false;
  TCardinalDynArray appartenances;
  AppartenancesDeLEleve(eleve, appartenances);
  // Sorting by record number replaces the index order (kind, then resource) with the order of the
  // links in the table. Callers that stop early depend on which resource comes first.
  std::sort(appartenances.begin(), appartenances.end());
  TPositionXi position(XiRelationRessourceEleve);
  TPositionXi positionRessource(XiRessource);
  for (uint32_t n : appartenances) {
    // Makes the link current as well as the resource, so the routine can read
    // AppartenanceCourante() in addition to the current resource.
    if (!XiLire(XiRelationRessourceEleve, n)) continue;
    if (XiLire(XiRessource, AppartenanceCourante().Ressource) && routine()) return true;
  }
  return false;
}

bool ParcourirRessourcesDeLEleveCourant(const std::function<bool()>& routine) {
  return XiEleve && ParcourirRessourcesDeLEleve(XiArticleCourant(XiEleve), routine);
}

namespace {
bool ParcourirDuGenreCourant(G genre, const std::function<bool()>& routine) {
  if (!XiEleve || !XiRessource) return false;
  TPositionXi position(XiRessource);
  // The student's number is read once, before the first call, so a routine that moves the student
  // table does not change whose resources are walked.
  for (uint32_t r : RessourcesDeLEleveDuGenre(XiArticleCourant(XiEleve), genre))
    if (XiLire(XiRessource, r) && routine()) return true;
  return false;
}
uint32_t NombreDuGenreCourant(G genre) {
  return XiEleve ? uint32_t(RessourcesDeLEleveDuGenre(XiArticleCourant(XiEleve), genre).size()) : 0;
}
}  // namespace

bool ParcourirClassesDeLEleveCourant(const std::function<bool()>& routine) {
  return ParcourirDuGenreCourant(G::Classe, routine);
}
bool ParcourirTDDeLEleveCourant(const std::function<bool()>& routine) { return ParcourirDuGenreCourant(G::TD, routine); }
bool ParcourirOptionsDeLEleveCourant(const std::function<bool()>& routine) {
  return ParcourirDuGenreCourant(G::Option, routine);
}
uint32_t NombreClassesDeLEleveCourant() { return NombreDuGenreCourant(G::Classe); }
uint32_t NombreTDDeLEleveCourant() { return NombreDuGenreCourant(G::TD); }
uint32_t NombreOptionsDeLEleveCourant() { return NombreDuGenreCourant(G::Option); }
bool EleveCourantSansClasse() { return !EleveCourantAUneClasse(); }

bool EleveCourantDansUnGroupe() {
  // The routine's true stops the walk, so one resource in a group is enough; a student without
  // resources is in none.
  return ParcourirRessourcesDeLEleveCourant([] { return RessourceCouranteAppartientAUnGroupe(); });
}
bool EleveCourantHorsGroupe() { return !EleveCourantDansUnGroupe(); }

bool EleveDeLaClasseCourante(uint32_t eleve) {
  return XiRessource && EleveDansLaClasse(eleve, XiArticleCourant(XiRessource));
}

void AjouterGroupesDesRessourcesDeLEleve(uint32_t eleve, std::set<uint32_t>& groupes) {
  const TAppelParcours ajouter = AjouterGroupesDeLaRessourceCourante(groupes);
  ParcourirRessourcesDeLEleve(eleve, [&] {
    ajouter();
    // Returning false keeps the walk going over all the resources; true would stop after the first
    // one's groups.
    return false;
  });
}

// Says whether the student may join the resource: true allows it, with conflits listing the
// memberships that it would replace; false refuses it. On refusal the list ends at the membership
// that blocks, so it is not the full set.
bool AppartenancesEnConflit(uint32_t eleve, uint32_t ressource, TCardinalDynArray& conflits) {
  conflits.clear();
  const G genre = TRessource::Genre(ressource);
  // Options and other kinds conflict with nothing, and are accepted with an empty list.
  if (genre != G::Classe && genre != G::TD) return true;
  // The set merges classes and TD groups in order of resource number, which is also the order of
  // conflits.
  std::set<uint32_t> siennes;
  for (G g : {G::Classe, G::TD})
    for (uint32_t r : RessourcesDeLEleveDuGenre(eleve, g)) siennes.insert(r);
  TPositionXi position(XiRessource);
  const uint32_t principale = RessourcePrincipale(ressource);
  TypeRessourceXi classe{};
  // The setting that makes TD groups exclusive is held by the class, so it is read from the main
  // resource even when the new one is a TD group.
  TRessource::Lire(principale, classe);
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  const bool selonAutresClasses = configuration && configuration->LienSelonAutresClasses();
  for (uint32_t x : siennes) {
    if (x == ressource) continue;
    bool conflit;
    // Within one class, only two TD groups can conflict, and only if the class has
    // liensSelonEleves set. Take a student in class 10 and its TD group 11: joining TD group 12 of
    // that class lists 11 but not 10. Joining class 20 lists both 10 and 11 if the configuration
    // sets LienSelonAutresClasses, and neither otherwise.
    if (RessourcePrincipale(x) == principale)
      conflit = classe.groupe.liensSelonEleves != 0 && genre != G::Classe && TRessource::Genre(x) != G::Classe;
    else
      conflit = selonAutresClasses;
    if (!conflit) continue;
    conflits.push_back(x);
    // A conflicting membership sharing a group or a course with the new
    // resource cannot be replaced: the membership is refused.
    if (XiLire(XiRessource, x) && GroupeOuCoursCommun(ressource)) return false;
  }
  return true;
}

bool AppartenancesEnConflitSansTableau(uint32_t eleve, uint32_t ressource) {
  TCardinalDynArray conflits;
  return AppartenancesEnConflit(eleve, ressource, conflits);
}

// ---- Student visibility --------------------------------------------------------------

void CreerVisibiliteEleve() {
  // Removes an existing table first, so calling this again starts from an empty one.
  DetruireVisibiliteEleve();
  XiCreer(XiVisibiliteEleve, 0, sizeof(TypeVisibiliteEleve), 1);
  // One entry per IDENT. The key is the first four bytes of the record, so Ident must remain the
  // first member of TypeVisibiliteEleve. With raw bytes on a little-endian machine, IDENT 256
  // sorts before 1: ranks do not follow numeric order.
  XiDeclarerIndex(XiVisibiliteEleve, 1, 1, true);
  // Compared as raw bytes, as the stored block is ordered.
  XiDeclarerChampIndex(XiVisibiliteEleve, 1, 1, XiVisibiliteEleve, 4, ComparerOctets);
}

void DetruireVisibiliteEleve() {
  if (XiVisibiliteEleve) XiDetruire(XiVisibiliteEleve);
}

// Reads what EcrireVisibiliteEleve writes: a count, a record size, then the records. A different
// record size is refused before any record is read.
bool LireVisibiliteEleve(TStream& flux) {
  if (!XiVisibiliteEleve) CreerVisibiliteEleve();
  uint32_t nombre = 0, taille = 0;
  if (flux.Read(&nombre, 4) != 4 || flux.Read(&taille, 4) != 4 || taille != sizeof(TypeVisibiliteEleve)) return false;
  const int64_t debut = flux.Position();
  TNetXi* eleves = TableDeBase(BaseCourante(), "ELEVE");
  for (uint32_t i = 0; i < nombre; ++i) {
    TypeVisibiliteEleve entree{};
    if (flux.Read(&entree, sizeof entree) != int64_t(sizeof entree)) {
      // A short block: the stream is put after it, as its header says.
      const int64_t fin = debut + int64_t(nombre) * int64_t(sizeof entree);
      return flux.Seek(fin, TOrigineFlux::Debut) == fin;
    }
    // An entry whose student no longer exists is read, to keep the stream in step, but not added.
    if (eleves && eleves->NumeroDIdent(entree.Ident) != 0) {
      // Clears the filler bytes, which would otherwise be written back with whatever the stream
      // held.
      entree.Inutilise[0] = entree.Inutilise[1] = entree.Inutilise[2] = 0;
      XiAjouterDepuis(XiVisibiliteEleve, &entree);
    }
  }
  return true;
}

bool EcrireVisibiliteEleve(TStream& flux) {
  // Without a table, a header with a count of 0 is still written, so the reader finds a valid
  // empty block.
  const uint32_t nombre = XiVisibiliteEleve ? XiNombre(XiVisibiliteEleve) : 0, taille = sizeof(TypeVisibiliteEleve);
  bool complet = flux.Write(&nombre, 4) == 4 && flux.Write(&taille, 4) == 4;
  TypeVisibiliteEleve entree;
  for (uint32_t rang = 1; rang <= nombre; ++rang) {
    XiLireRang(XiVisibiliteEleve, 1, rang, &entree);
    // The write stands before complet in the condition: after one failure the remaining records
    // are still attempted, and the failure is still returned.
    complet = flux.Write(&entree, sizeof entree) == int64_t(sizeof entree) && complet;
  }
  return complet;
}

// Adds an entry but never changes one: a student who already has one gives false and keeps his
// flag. ModifierVisibiliteEleve is the counterpart for existing entries.
bool DefinirVisibiliteEleve(uint32_t eleve, bool visible) {
  if (!XiVisibiliteEleve) CreerVisibiliteEleve();
  const uint32_t ident = IdentEleve(eleve);
  if (ident == 0 || ChercherVisibilite(ident)) return false;
  TypeVisibiliteEleve entree{};
  entree.Ident = ident;
  entree.Visible = visible ? 1 : 0;
  return XiAjouterDepuis(XiVisibiliteEleve, &entree) != 0;
}

bool InitialiserVisibiliteEleve(uint32_t eleve) {
  TypeEleveXi e;
  if (!LireEnregistrement(XiEleve, eleve, &e, sizeof e)) return false;
  if (EstDansVisibiliteEleve(eleve)) return false;
  const bool visible = RegleVisibilite() ? RegleVisibilite()(e.Proprietaire) : true;
  return DefinirVisibiliteEleve(eleve, visible);
}

void InitialiserVisibiliteTousEleves() {
  TCardinalDynArray eleves;
  ListeDesEleves(eleves);
  // Students who already have an entry keep it, so this fills the gaps after a read without
  // undoing stored choices.
  for (uint32_t e : eleves) InitialiserVisibiliteEleve(e);
}

// Must run while the student still exists, because his IDENT is looked up from his record number.
// The search makes the entry current, and the deletion acts on that current entry.
bool SupprimerVisibiliteEleve(uint32_t eleve) {
  const uint32_t ident = IdentEleve(eleve);
  return ident != 0 && ChercherVisibilite(ident) && XiSupprimer(XiVisibiliteEleve);
}

bool EstDansVisibiliteEleve(uint32_t eleve) {
  return ValeurNommee(XiVisibiliteEleve, 1, &TypeVisibiliteEleve::Ident, IdentEleve(eleve));
}

void ModifierVisibiliteTousEleves(bool visible) {
  if (!XiVisibiliteEleve) return;
  TypeVisibiliteEleve entree;
  // Walking by rank while modifying works because the flag is not part of the key: no entry
  // changes rank.
  for (uint32_t rang = 1; rang <= XiNombre(XiVisibiliteEleve); ++rang) {
    const uint32_t n = XiLireRang(XiVisibiliteEleve, 1, rang, &entree);
    entree.Visible = visible ? 1 : 0;
    XiModifierArticle(XiVisibiliteEleve, n, &entree);
  }
}

bool ModifierVisibiliteEleve(uint32_t eleve, bool visible) {
  const uint32_t ident = IdentEleve(eleve);
  if (ident == 0 || !ChercherVisibilite(ident)) return false;
  // ChercherVisibilite has just made this entry current, so the flag is set in place and then
  // written. Any search between the two would redirect the change.
  static_cast<TypeVisibiliteEleve*>(XiVisibiliteEleve)->Visible = visible ? 1 : 0;
  return XiModifier(XiVisibiliteEleve);
}

// Answers false when in doubt: no current student, an empty name, no IDENT or no entry. The local
// record serves first as the key and then receives the entry, so the table's own record is not
// used as a buffer.
bool EleveCourantVisible() {
  if (!XiEleve || ChaineVide(EleveCourant().Nom)) return false;
  const uint32_t ident = EleveCourant().Ident;
  if (!XiVisibiliteEleve || ident == 0) return false;
  TypeVisibiliteEleve cle{};
  cle.Ident = ident;
  const uint32_t n = XiTrouverEgal(XiVisibiliteEleve, 1, &cle);
  if (n == 0) return false;
  XiLireDans(XiVisibiliteEleve, n, &cle);
  return cle.Visible != 0;
}

bool ChercherVisibiliteEleveCourant() {
  return XiEleve && EleveCourant().Ident != 0 && ChercherVisibilite(EleveCourant().Ident);
}

void ModifierVisibiliteElevesDuProprietaire(bool visible, const TypeReferenceUtilisateur& proprietaire) {
  TCardinalDynArray eleves;
  ListeDesEleves(eleves);
  TypeEleveXi e;
  for (uint32_t n : eleves) {
    if (!LireEnregistrement(XiEleve, n, &e, sizeof e)) continue;
    // Students of this owner without an entry stay without one, since the modification does not
    // create any.
    if (TypeReferenceUtilisateur::Egal(e.Proprietaire, proprietaire)) ModifierVisibiliteEleve(n, visible);
  }
}

bool CalculerVisibiliteEleveCourant(bool gestion) {
  if (!XiEleve) return false;
  // The condition groups as (!gestion || visible) ? 1 : 0. With gestion false, every student is
  // shown and the visibility table is not consulted.
  EleveCourant().Visible = !gestion || EleveCourantVisible() ? 1 : 0;
  XiModifier(XiEleve);
  // False in all cases, so that as a walk routine it never stops the walk; it does not report the
  // visibility.
  return false;
}

}  // namespace vt
