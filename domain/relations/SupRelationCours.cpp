/*
 * Holds the table that ties resources to courses over sets of weeks, and the questions asked of
 * it. The table turns stored identifiers into record numbers and back, and marks the course as
 * modified around each change, at once or in one go at the end when that course is deferred. The
 * walker first gathers copies of relations, then filters them and moves the cursors for a
 * callback, where true stops the walk. The other functions work out weeks, conflicts and counts
 * from the relations and courses. What they need from other layers comes through an installed
 * port, and an empty entry there has its own fallback.
 */
#include "domain/relations/SupRelationCours.h"

#include <algorithm>
#include <set>
#include <utility>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

TypePortRelationsCours& PortInstalleRelationsCours() {
  static TypePortRelationsCours port;
  return port;
}

using outils_domaine::Charger;

// The not-placed value of the course table: the places of its grid.
uint32_t NombrePlacesCours() {
  TNetCours* table = TableCours(BaseCourante());
  return table ? table->NombrePlaces() : NombrePlaces();
}
// Zero stands for no current record, and also for a cursor that does not exist yet.
uint32_t Courant(const void* xi) { return xi ? XiArticleCourant(xi) : 0; }

bool LireCours(uint32_t n, TypeCoursXi& c) {
  // Blanked before the reading, so that a caller that ignores the answer, as
  // DomaineRessourceDansCours does, works on an empty record and not on stale bytes.
  c = TypeCoursXi{};
  return XiCours && n != 0 && XiExiste(XiCours, n) && XiLireDans(XiCours, n, &c);
}
uint64_t SemainesCours(const TypeCoursXi& c) { return c.domaineCours.semaines.Semaines(); }
uint64_t SemainesPotentielles(const TypeCoursXi& c) { return c.domainePotentiel.semaines.Semaines(); }

// Only the first relation between the two counts, even when there are several. No relation, or one
// that cannot be read, gives no week.
uint64_t SemainesPremiereRelation(uint32_t ressource, uint32_t cours) {
  TypeRelationCoursXi r;
  const uint32_t n = PremiereRelationRessourceCours(ressource, cours);
  return n != 0 && TRelationCours::Lire(n, r) ? r.semaines & MasqueSemainesRelation : 0;
}

// The components of a class, or the classes holding a TD group or option.
void ComposantesOuContenants(uint32_t ressource, TCardinalDynArray& liees) {
  // Emptied first, so that a resource of another kind answers an empty list.
  liees.clear();
  const G genre = TRessource::Genre(ressource);
  if (genre == G::Classe) {
    TClasse::TDEtOptionsDeLaClasse(ressource, liees);
  } else if (genre == G::TD || genre == G::Option) {
    ListeRessourcesContenant(ressource, G::Classe, liees);
  }
}

}  // namespace

void InstallerPortRelationsCours(TypePortRelationsCours port) { PortInstalleRelationsCours() = std::move(port); }
const TypePortRelationsCours& PortRelationsCours() { return PortInstalleRelationsCours(); }

// ---- The table ------------------------------------------------------------------------

const TClasseNetXi& TNetRelationCours::Table(const TypeVersion& version) {
  return LecteurSelonVersion(version, {{{6, 0, 99}, &ClasseLecteur<TNetRelationCoursAvant7_0_0>}},
                             ReferenceClasse());
}

void TNetRelationCours::Vider() {
  TNetXiVT::Vider();
  // Both verifiers share this filter, so a relation marked local is passed over by the course
  // check and by the resource check alike.
  IPtr<IIgnorerVerificationArticle> locales(Nouveau<TRelationCoursAIgnorerLocal>());
  AjouterVerification(Nouveau<TVerificateurCoursDeRelationCours>(locales.get()));
  AjouterVerification(Nouveau<TVerificateurRessourceDeRelationCours>(locales.get()));
  // What was remembered from one change to the next must not outlive the emptied table, the
  // deferred course included.
  coursSupprime_ = 0;
  creeeMarquee_ = 0;
  DiffererCours(0);
}

void TNetRelationCours::DeclarerIndex() {
  void* xi = Xi();
  // The index fields are declared by their address inside the table's own record buffer: r has to
  // stay a reference, since the addresses in a copy would mean nothing.
  const auto& r = *static_cast<TypeRelationCoursXi*>(xi);
  // Resource first, so that the relations of one resource lie together, and within them those of
  // one course. Several relations may share both values; they are then told apart by their rank.
  XiDeclarerIndex(xi, IRC_RessourceCours, 2, false);
  XiDeclarerChampIndex(xi, IRC_RessourceCours, 1, &r.ressource, 4, ComparerCardinal);
  XiDeclarerChampIndex(xi, IRC_RessourceCours, 2, &r.cours, 4, ComparerCardinal);
  // The kind comes before the resource, so that a course's relations of one kind, its rooms for
  // instance, lie side by side.
  XiDeclarerIndex(xi, IRC_CoursGenreRessource, 3, false);
  XiDeclarerChampIndex(xi, IRC_CoursGenreRessource, 1, &r.cours, 4, ComparerCardinal);
  XiDeclarerChampIndex(xi, IRC_CoursGenreRessource, 2, &r.genre, 1, ComparerByte);
  XiDeclarerChampIndex(xi, IRC_CoursGenreRessource, 3, &r.ressource, 4, ComparerCardinal);
}

// The kind is copied into the relation so that the index by course and the tests on a relation
// need not read the resource. It must run after r.ressource is set. A resource that is zero or
// unreadable gives kind 0 and an error chained to those already found.
void TNetRelationCours::CopierGenre(TypeRelationCoursXi& r, IPtr<IResultat>& erreur) {
  TypeRessourceXi ressource{};
  if (r.ressource != 0 && TRessource::Lire(r.ressource, ressource)) {
    r.genre = ressource.genre;
    return;
  }
  r.genre = G(0);
  ChainerSous(NouvelleErreur(SupRelationCours_RS_RessourceInaccessible.Texte()).get(), erreur,
              SupRelationCours_RS_Export.Texte());
}

IPtr<IResultat> TNetRelationCours::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeRelationCoursStockee*>(stocke);
  auto& r = *static_cast<TypeRelationCoursXi*>(xi);
  IPtr<IResultat> erreur;
  r.ident = s.ident;
  TNetXi* ressources = TableDeLaBase(Base(), "RESSOURCE");
  TNetXi* cours = TableDeLaBase(Base(), "COURS");
  // A missing table gives number 0, which CopierGenre then reports for the resource. The errors
  // are gathered and the record is still filled to the end.
  r.ressource = ressources ? ressources->ConvertirIdentEnNumero(s.identRessource, false, 0, false, erreur, this) : 0;
  r.cours = cours ? cours->ConvertirIdentEnNumero(s.identCours, false, 0, false, erreur, this) : 0;
  CopierGenre(r, erreur);
  r.semaines = s.domaineRelation;
  r.local = 0;
  return erreur;
}

IPtr<IResultat> TNetRelationCours::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& r = *static_cast<const TypeRelationCoursXi*>(xi);
  auto& s = *static_cast<TypeRelationCoursStockee*>(stocke);
  s.ident = r.ident;
  // A local relation has no stored form: the exception abandons the writing, unlike the conversion
  // errors below, which are returned with the record filled.
  if (r.local) throw EExceptionSerialisationArticle(NouvelleErreur(SupRelationCours_RS_RelationLocale.Texte()));
  IPtr<IResultat> erreur;
  TNetXi* ressources = TableDeLaBase(Base(), "RESSOURCE");
  TNetXi* cours = TableDeLaBase(Base(), "COURS");
  s.identRessource = ressources ? ressources->ConvertirNumeroEnIdent(r.ressource, false, 0, false, erreur, this) : 0;
  s.identCours = cours ? cours->ConvertirNumeroEnIdent(r.cours, false, 0, false, erreur, this) : 0;
  s.domaineRelation = r.semaines;
  return erreur;
}

IPtr<IResultat> TNetRelationCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeRelationCoursStockeeAvant7_0_0*>(stocke);
  auto& r = *static_cast<TypeRelationCoursXi*>(xi);
  IPtr<IResultat> erreur;
  // The older record carries no identifier of its own, so a new one is drawn at each conversion.
  // Its resource and course are given as positions, resolved below, where the current format holds
  // identifiers.
  r.ident = NouvelIdent();
  auto* ressources = dynamic_cast<TNetXiVT*>(TableDeLaBase(Base(), "RESSOURCE"));
  auto* cours = dynamic_cast<TNetXiVT*>(TableDeLaBase(Base(), "COURS"));
  r.ressource = ressources ? ressources->ResoudrePosition(s.positionRessource, true, 0, false, this) : 0;
  r.cours = cours ? cours->ResoudrePosition(s.positionCours, true, 0, false, this) : 0;
  CopierGenre(r, erreur);
  r.semaines = s.semaines;
  r.local = 0;
  return erreur;
}

// Works on the relation as the store still holds it, before the change. The course it leaves is
// therefore marked here, and the one it joins in ApresModification: a relation moved from course 4
// to course 9 marks both.
void TNetRelationCours::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  creeeMarquee_ = 0;
  TypeRelationCoursXi r;
  if (numero != 0 && TRelationCours::Lire(numero, r)) {
    if (!CoursDiffere(r.cours)) {
      MarquerCoursModifie(TableCours(Base()), r.cours);
    } else {
      differeDu_ = true;
      // The stamp, made once after the work, no longer sees the resource of
      // a relation deleted: the course's resources are marked now, as the
      // stamp before each change marks them.
      TNetCours* cours = TableCours(Base());
      if (genre == MA_Suppression && cours && cours->OperationCourante != 0 &&
          !(Base() && Base()->EstDansEtat(EB_LectureFichiers)) && CrochetsCours().RafraichirRessourcesDuCours)
        CrochetsCours().RafraichirRessourcesDuCours(*cours, r.cours);
    }
    // An existing relation announces its resource here, before the change; a created one can only
    // do so afterwards, in ApresModification.
    if (genre != MA_Creation && PortInstalleRelationsCours().RessourceModifiee)
      PortInstalleRelationsCours().RessourceModifiee(r.ressource);
    // Kept for ApresModification, which can no longer read the course from a deleted relation.
    coursSupprime_ = genre == MA_Suppression ? r.cours : 0;
  } else {
    coursSupprime_ = 0;
  }
  TNetXiVT::AvantModification(genre, numero, xi);
}

namespace {
// The course's visible mark follows its resources.
void ActualiserMarqueDuCoursDeRelation(uint32_t cours) {
  if (!XiCours) return;
  // The refresh works on the current course, so the cursor is moved there under a saved position.
  TPositionXi position(XiCours);
  if (Charger(XiCours, cours)) ActualiserVisibiliteCoursCourant();
}
}  // namespace

// Marks the course as modified and tells whether that alone refreshed its visible mark. The answer
// is true only when the counter rose by exactly one and the last refresh was of this course: from
// 7 to 8 the caller has nothing to add, while at 7 or 9 it refreshes the mark itself.
bool TNetRelationCours::EstampillerCours(uint32_t cours) {
  const uint64_t avant = ActualisationsVisibilite().Nombre;
  MarquerCoursModifie(TableCours(Base()), cours);
  return ActualisationsVisibilite().Nombre == avant + 1 && ActualisationsVisibilite().Cours == cours;
}

// Marks the course the relation now belongs to, then refreshes the visible mark of one course
// unless the marking has just done so. A relation that can no longer be read falls back on the
// course AvantModification kept.
void TNetRelationCours::ApresModification(uint8_t genre, uint32_t numero) {
  TNetXiVT::ApresModification(genre, numero);
  TypeRelationCoursXi r;
  uint32_t cours = coursSupprime_;
  bool actualise = false;
  if (numero != 0 && TRelationCours::Lire(numero, r)) {
    // For a deferred course only the debt is noted, and TerminerCoursDiffere pays it once. The new
    // resource is still announced now.
    if (cours == 0 && CoursDiffere(r.cours)) {
      differeDu_ = true;
      if (genre == MA_Creation && PortInstalleRelationsCours().RessourceModifiee)
        PortInstalleRelationsCours().RessourceModifiee(r.ressource);
      return;
    }
    // The course's change works its mark out, and nothing after it.
    actualise = EstampillerCours(r.cours);
    if (genre == MA_Creation) creeeMarquee_ = numero;
    if (genre == MA_Creation && PortInstalleRelationsCours().RessourceModifiee) {
      PortInstalleRelationsCours().RessourceModifiee(r.ressource);
      // The announcement comes after the stamp and may change what the visible mark depends on, so
      // the refresh made by the stamp no longer counts.
      actualise = false;
    }
    if (cours == 0) cours = r.cours;
  } else if (CoursDiffere(cours)) {
    // The relation is gone and its course is deferred: the remembered course is cleared here
    // because the common exit below is not reached.
    coursSupprime_ = 0;
    differeDu_ = true;
    return;
  }
  coursSupprime_ = 0;
  // When the relation was not read, actualise is still false, so r.cours is not looked at while
  // unset.
  if (cours == 0 || (actualise && cours == r.cours)) return;
  ActualiserMarqueDuCoursDeRelation(cours);
}

// Ends the deferral and does the marking once for all the changes made meanwhile. Answers false
// when no change was owed.
bool TNetRelationCours::TerminerCoursDiffere() {
  // The deferral is lifted before the stamp, so that the work below no longer meets a deferred
  // course. Both fields are reset even when nothing was due.
  const uint32_t cours = std::exchange(coursDiffere_, 0);
  if (!std::exchange(differeDu_, false) || cours == 0) return false;
  if (!EstampillerCours(cours)) ActualiserMarqueDuCoursDeRelation(cours);
  return true;
}

// The column names have to match those RemplirLigneSQL fills. The two references point to the
// identifiers of the resource and course tables, not to record numbers, which exist only in
// memory.
bool TNetRelationCours::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_RELATIONCOURS";
  auto* ident = AjouterColonne<TStructureChampCardinal>(s, true, "IDENT");
  auto* ressource = AjouterColonne<TStructureChampReference>(s, true, "IDENTRESSOURCE");
  auto* cours = AjouterColonne<TStructureChampReference>(s, true, "IDENTCOURS");
  AjouterColonne<TStructureChampDomaine>(s, false, "DOMAINERELATION");
  DefinirClePrimaire(s, "PK_VLT_RELATIONCOURS", {ident});
  AjouterCleEtrangere(s, "FK_RELATIONCOURSRESSOURCE", ressource, "RESSOURCE");
  AjouterCleEtrangere(s, "FK_RELATIONCOURSCOURS", cours, "COURS");
  return true;
}

void TNetRelationCours::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  std::vector<uint8_t> octets;
  // A line that cannot be read leaves the dictionary as it was.
  if (!EnregistrementDeLigneSQL(*this, numeroLigne, octets)) return;
  // The bytes are in the stored format, so the values are identifiers, as the foreign keys expect.
  const auto& s = *reinterpret_cast<const TypeRelationCoursStockee*>(octets.data());
  ValeurCardinal(ligne, "IDENT", s.ident);
  ValeurCardinal(ligne, "IDENTRESSOURCE", s.identRessource);
  ValeurCardinal(ligne, "IDENTCOURS", s.identCours);
  ValeurDomaine(ligne, "DOMAINERELATION", s.domaineRelation);
}

bool TRelationCoursAIgnorerLocal::AIgnorer(uint32_t, const void* xi) {
  return xi && static_cast<const TypeRelationCoursXi*>(xi)->local != 0;
}

IPtr<IResultat> TVerificateurCoursDeRelationCours::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& r = *static_cast<const TypeRelationCoursXi*>(Table->Xi());
  TNetXi* cours = TableDeLaBase(Base(), "COURS");
  // A missing course table counts as a missing course: the relation is refused in both cases.
  if (cours && cours->ArticleExiste(r.cours)) return nullptr;
  return CreerErreur(SupRelationCours_RS_CoursIncorrect.Texte());
}

IPtr<IResultat> TVerificateurRessourceDeRelationCours::VerifierArticle(TOptionsVerificationArticle*) {
  const auto& r = *static_cast<const TypeRelationCoursXi*>(Table->Xi());
  TNetXi* ressources = TableDeLaBase(Base(), "RESSOURCE");
  if (ressources && ressources->ArticleExiste(r.ressource)) return nullptr;
  return CreerErreur(SupRelationCours_RS_RessourceIncorrecte.Texte());
}

void EnregistrerTableRelationsCours() {
  EnregistrerClasseTable("RELATIONCOURS", TNetRelationCours::ReferenceClasse(), &XiRelationCours);
}

// ---- The walker -----------------------------------------------------------------------

void TParcoursRelationsCours::Ajouter(uint32_t numero, const TypeRelationCoursXi& r) {
  // When merging, relations with the same course, kind and resource become one entry, which keeps
  // the number of the first and the weeks of all. Weeks {3} and {5} are the masks 0x08 and 0x20,
  // merged as 0x28.
  if (fusion_) {
    const auto cle = std::make_tuple(r.cours, uint8_t(r.genre), r.ressource);
    // The map holds positions in copie_ rather than pointers, since the array may move as it
    // grows.
    const auto [it, nouvelle] = fusionnees_.try_emplace(cle, copie_.size());
    if (!nouvelle) {
      auto& existante = copie_[it->second].second;
      existante.semaines = (existante.semaines | r.semaines) & MasqueSemainesRelation;
      return;
    }
  }
  copie_.emplace_back(numero, r);
}

// Adds to what earlier calls gathered, and merging works across those calls too.
void TParcoursRelationsCours::RelationsDeLaRessource(uint32_t ressource) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  PourChaqueRelationLue(relations, [this](uint32_t n, const TypeRelationCoursXi& r) { Ajouter(n, r); });
}

void TParcoursRelationsCours::RelationsDuCours(uint32_t cours) {
  PourChaqueRelationDuCours(cours, [this](uint32_t n, const TypeRelationCoursXi& r) { Ajouter(n, r); });
}

void TParcoursRelationsCours::RelationsRessourceCours(uint32_t ressource, uint32_t cours) {
  TCardinalDynArray relations;
  // The qualifier is needed: the method of the same name hides the free function.
  vt::RelationsRessourceCours(ressource, cours, relations);
  PourChaqueRelationLue(relations, [this](uint32_t n, const TypeRelationCoursXi& r) { Ajouter(n, r); });
}

// Calls the callback for each entry kept by the week filter, in the order of the chosen index, and
// answers true as soon as one call does. Any other index value keeps the order in which the
// relations were gathered.
bool TParcoursRelationsCours::Parcourir(int32_t index, const TAppelParcours& appel) {
  // A copy is sorted, because the positions kept for merging refer to the unsorted array. It also
  // lets the callback change relations without disturbing the walk.
  auto entrees = copie_;
  if (index == IRC_RessourceCours)
    std::stable_sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) {
      // The relation's number comes last, so that relations of the same pair keep a fixed order.
      return std::tie(a.second.ressource, a.second.cours, a.first) < std::tie(b.second.ressource, b.second.cours, b.first);
    });
  else if (index == IRC_CoursGenreRessource)
    std::stable_sort(entrees.begin(), entrees.end(), [](const auto& a, const auto& b) {
      return std::tie(a.second.cours, a.second.genre, a.second.ressource, a.first) <
             std::tie(b.second.cours, b.second.genre, b.second.ressource, b.first);
    });
  for (const auto& [numero, r] : entrees) {
    // Without ToutesSemaines, a relation with no week meets nothing and is dropped unless
    // AccepterSansSemaine lets it in.
    const bool garder = ToutesSemaines || SemainesSeRencontrent(r.semaines, Semaines) ||
                        (AccepterSansSemaine && SemainesVidesRelation(r.semaines));
    if (!garder) continue;
    // The positions are saved anew for each entry and released before the next one, or on the way
    // out. A cursor that is moved but not saved therefore stays on the entry that stopped the
    // walk.
    TPositionXi pl(SauverRelations && PositionnerRelations ? XiRelationCours : nullptr);
    TPositionXi pr(SauverRessource && PositionnerRessource ? static_cast<void*>(XiRessource) : nullptr);
    TPositionXi pc(SauverCours && PositionnerCours ? XiCours : nullptr);
    // The cursors are loaded in turn, and the first failure skips the others.
    bool reussi = !PositionnerRelations || Charger(XiRelationCours, numero);
    reussi = reussi && (!PositionnerRessource || Charger(XiRessource, r.ressource));
    reussi = reussi && (!PositionnerCours || Charger(XiCours, r.cours));
    // An entry that could not be loaded answers ReponseEchec without calling the callback: set to
    // true, it ends the walk as an acceptance would. A missing callback counts as false.
    const bool reponse = reussi ? (appel && appel()) : ReponseEchec;
    if (reponse) return true;
  }
  return false;
}

// ---- Positions and ranks ---------------------------------------------------------------

void RelationsRessourceCours(uint32_t ressource, uint32_t cours, TypeIndices& relations) {
  TCardinalDynArray trouvees;
  RelationsRessourceCours(ressource, cours, trouvees);
  for (uint32_t n : trouvees) AjouterIndice(relations, n);
}

// Moves the cursor to the relation of the given rank between a resource and a course. Ranks start
// at 1: rank 2 loads the second relation found, and rank 0 or one past the last moves nothing and
// answers false.
bool PositionnerRelationCours(uint32_t cours, uint32_t ressource, uint32_t rang) {
  TCardinalDynArray relations;
  RelationsRessourceCours(ressource, cours, relations);
  if (rang == 0 || rang > relations.size()) return false;
  return Charger(XiRelationCours, relations[rang - 1]);
}

// The inverse of PositionnerRelationCours, read from the same list so that the ranks agree. Zero
// means there is no current relation, or that it is not in the list.
uint32_t RangRelationCoursCourante() {
  const uint32_t courante = Courant(XiRelationCours);
  if (courante == 0) return 0;
  const TypeRelationCoursXi r = RelationCoursCourante();
  TCardinalDynArray relations;
  RelationsRessourceCours(r.ressource, r.cours, relations);
  const auto it = std::find(relations.begin(), relations.end(), courante);
  return it == relations.end() ? 0 : uint32_t(it - relations.begin()) + 1;
}

uint32_t RangRelationCours(uint32_t relation) {
  if (!XiRelationCours) return 0;
  // RangRelationCoursCourante reads the current relation, so the cursor is borrowed and its
  // position saved.
  TPositionXi position(XiRelationCours);
  return Charger(XiRelationCours, relation) ? RangRelationCoursCourante() : 0;
}

// Moves from the current relation to its counterpart in another course: same resource, same rank.
// From the second relation of a room it goes to that room's second relation in the other course,
// and answers false if there is only one.
bool PositionnerRelationHomologue(uint32_t cours) {
  if (Courant(XiRelationCours) == 0) return false;
  const uint32_t rang = RangRelationCoursCourante();
  return PositionnerRelationCours(cours, RelationCoursCourante().ressource, rang);
}

bool PositionnerRelationHomologueCoursCourant() { return PositionnerRelationHomologue(Courant(XiCours)); }

// ---- Walks -------------------------------------------------------------------------------

bool ParcourirRelationsDuCours(uint32_t cours, const TAppelParcours& appel, bool sauverPosition) {
  TParcoursRelationsCours parcours;
  parcours.SauverRelations = sauverPosition;
  parcours.RelationsDuCours(cours);
  return parcours.Parcourir(IRC_CoursGenreRessource, appel);
}

bool ParcourirRessourcesCoursCourant(const TAppelParcours& appel, bool sauverPosition) {
  return ParcourirRelationsDuCours(Courant(XiCours), appel, sauverPosition);
}

bool ParcourirRelationsRessourceCours(uint32_t ressource, uint32_t cours, const TAppelParcours& appel,
                                      bool sauverPosition) {
  TParcoursRelationsCours parcours;
  parcours.SauverRelations = sauverPosition;
  parcours.RelationsRessourceCours(ressource, cours);
  return parcours.Parcourir(0, appel);
}

bool ParcourirRelationsDeLaRessource(uint32_t ressource, const TAppelParcours& appel, uint64_t semaines,
                                     bool accepterSansSemaine, bool toutesSemaines, bool fusion) {
  // With merging, the weeks tested are those of the whole group, but a relation cursor is loaded
  // by the number of its first relation and so shows that relation's weeks alone.
  TParcoursRelationsCours parcours(fusion);
  // Lets the callback read the current course for each relation.
  parcours.PositionnerCours = true;
  parcours.Semaines = semaines;
  parcours.AccepterSansSemaine = accepterSansSemaine;
  parcours.ToutesSemaines = toutesSemaines;
  parcours.RelationsDeLaRessource(ressource);
  return parcours.Parcourir(IRC_RessourceCours, appel);
}

// ---- Weeks of a resource in a course -------------------------------------------------------

void DomaineRessourceDansCours(uint32_t ressource, uint32_t cours, bool semainesCours, uint64_t& semaines,
                               bool avecLiensParties, bool avecRessourcesLiees) {
  // Starts from the resource's own relations, adds the weeks of its linked resources, and cuts the
  // whole by the course's weeks at the end. Own weeks {3, 4} and linked weeks {8}, in a course on
  // {4, 8, 9}, give {4, 8}.
  semaines = SemainesRelationsRessourceCours(ressource, cours);
  if (avecLiensParties || avecRessourcesLiees) {
    // A set, because the same resource may be reached by several links.
    std::set<uint32_t> liees;
    auto partenaires = [&](uint32_t partie) {
      TCardinalDynArray p;
      PartenairesDeLaPartie(partie, true, false, p);
      liees.insert(p.begin(), p.end());
    };
    TCardinalDynArray t;
    switch (TRessource::Genre(ressource)) {
      case G::Classe:
        if (avecRessourcesLiees) {
          TClasse::TDEtOptionsDeLaClasse(ressource, t);
          liees.insert(t.begin(), t.end());
        }
        break;
      case G::TD:
      case G::Option:
        if (avecRessourcesLiees) liees.insert(RessourcePrincipale(ressource));
        if (avecLiensParties) partenaires(ressource);
        break;
      case G::Groupe:
        // For a group, links between parts are followed only together with linked resources, since
        // the parts are found among its components.
        if (avecRessourcesLiees) {
          TCardinalDynArray composantes;
          TGroupe::ComposantesDuGroupe(ressource, composantes);
          for (uint32_t c : composantes) {
            liees.insert(c);
            if (TRessource::Genre(c) == G::Classe) {
              TClasse::TDEtOptionsDeLaClasse(c, t);
              liees.insert(t.begin(), t.end());
            } else {
              // A component that is not a class brings in its main resource, as a class brings in
              // its TD groups and options.
              liees.insert(RessourcePrincipale(c));
            }
          }
          if (avecLiensParties) {
            // A copy is walked because partenaires adds to liees. Walking the set itself could
            // also visit the partners just added and go beyond one step of links.
            const std::set<uint32_t> deja = liees;
            for (uint32_t c : deja)
              if (const G g = TRessource::Genre(c); g == G::TD || g == G::Option) partenaires(c);
          }
        }
        break;
      default:
        break;
    }
    // Number 0 is no resource and may have come in from the calls above.
    liees.erase(0);
    for (uint32_t r : liees) semaines |= SemainesRelationsRessourceCours(r, cours);
  }
  TypeCoursXi c;
  LireCours(cours, c);
  // semainesCours chooses between the weeks the course has and those it could have. An unreadable
  // course leaves a blank record to cut by.
  semaines &= (semainesCours ? SemainesCours(c) : SemainesPotentielles(c)) & MasqueSemainesRelation;
}

// Looks at the first relation of the resource in the course and at no other. Groups are refused
// outright, as are a resource or a course that cannot be read.
bool RessourceDansCoursSurDomaine(uint32_t ressource, uint32_t cours, uint64_t semaines, bool placeesSeulement) {
  TypeRessourceXi r{};
  TypeCoursXi c;
  if (!TRessource::Lire(ressource, r) || !LireCours(cours, c) || r.genre == G::Groupe) return false;
  const uint32_t premiere = PremiereRelationRessourceCours(ressource, cours);
  TypeRelationCoursXi relation;
  if (premiere == 0 || !TRelationCours::Lire(premiere, relation)) return false;
  uint64_t s = relation.semaines;
  // A course that is not mobile is always limited to its own weeks. A mobile one is limited only
  // below, when it is placed and placeesSeulement is asked; that flag does not by itself refuse an
  // unplaced course.
  if (!c.coursMobile) s &= SemainesCours(c);
  s &= semaines;
  if (placeesSeulement && EstPlace(c.etat)) s &= SemainesCours(c);
  return !SemainesVidesRelation(s);
}

// The two widenings exclude each other: with avecRessourcesLiees, avecComposantes is not looked
// at.
bool RessourceConcerneeParCours(bool avecRessourcesLiees, bool avecComposantes, uint32_t ressource,
                                uint64_t semaines, uint32_t cours) {
  auto test = [&](uint32_t r) { return RessourceDansCoursSurDomaine(r, cours, semaines, true); };
  if (avecRessourcesLiees) {
    const auto& liees = PortInstalleRelationsCours().AppliquerAuxRessourcesLiees;
    // Without the port's walk, only the resource itself is tested.
    return liees ? liees(ressource, test) : test(ressource);
  }
  if (test(ressource)) return true;
  if (!avecComposantes) return false;
  TCardinalDynArray autres;
  ComposantesOuContenants(ressource, autres);
  return std::any_of(autres.begin(), autres.end(), test);
}

bool RessourcePresenteDansCoursSurDomaine(uint32_t ressource, uint32_t cours, bool, bool avecFils,
                                          uint64_t semaines) {
  TypeCoursXi c;
  if (!LireCours(cours, c)) return false;
  // A placed course is judged on the weeks it has, any other on those it could have. The same cut
  // weeks are then used for the sons.
  const uint64_t utiles = semaines & (EstPlace(c.etat) ? SemainesCours(c) : SemainesPotentielles(c));
  if (SemainesVidesRelation(utiles)) return false;
  TCardinalDynArray relations;
  RelationsRessourceCours(ressource, cours, relations);
  // Every relation of the pair is tried here, where RessourceDansCoursSurDomaine stops at the
  // first.
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (TRelationCours::Lire(n, r) && SemainesSeRencontrent(r.semaines, utiles)) return true;
  }
  if (!avecFils || Parente(c) != TypeParenteCours::CoursPere || !XiCours) return false;
  TCardinalDynArray fils;
  {
    // The sons' numbers are collected first and the position released, so that the tests that
    // follow do not run inside the walk of the sons.
    TPositionXi position(XiCours);
    Charger(XiCours, cours);
    ParcourirCoursFils(
        [&fils](void*) {
          fils.push_back(XiArticleCourant(XiCours));
          return false;
        },
        nullptr, false);
  }
  return std::any_of(fils.begin(), fils.end(),
                     [&](uint32_t f) { return RessourceConcerneeParCours(true, false, ressource, utiles, f); });
}

// The weeks are those of the relations, cut by the weeks asked but not by the course's own. Each
// resource counts through its first relation, and a group or an unknown resource answers no week.
void DomaineRessourceDansCoursAvecLiees(uint32_t ressource, uint32_t cours, uint64_t semaines, uint64_t& resultat) {
  resultat = 0;
  if (TRessource::Genre(ressource) == G::Groupe || !TRessource::Existe(ressource)) return;
  resultat = SemainesPremiereRelation(ressource, cours) & semaines;
  TCardinalDynArray autres;
  ComposantesOuContenants(ressource, autres);
  for (uint32_t r : autres) resultat |= SemainesPremiereRelation(r, cours) & semaines;
  resultat &= MasqueSemainesRelation;
}

namespace {

// Each readable course of a resource's relations, with its relation, until
// f answers false; whether f accepted them all.
template <class F>
bool ChaqueCoursDe(uint32_t ressource, F&& f) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  return std::all_of(relations.begin(), relations.end(), [&](uint32_t n) {
    TypeRelationCoursXi r;
    TypeCoursXi c;
    return !TRelationCours::Lire(n, r) || !LireCours(r.cours, c) || f(r, c);
  });
}

// Whether b could stand beside a in all of a's courses.
bool SansConflitSurCoursDe(uint32_t a, uint32_t b) {
  const uint32_t nombrePlaces = NombrePlacesCours();
  return ChaqueCoursDe(a, [&](const TypeRelationCoursXi& r, const TypeCoursXi& c) {
    // Only weeks where a really attends the course can conflict; with none left, the course is
    // accepted.
    const uint64_t enJeu = r.semaines & SemainesCours(c) & MasqueSemainesRelation;
    if (enJeu == 0) return true;
    // A place below the grid's number of places means the course is placed. The range given to the
    // occupation includes its last place: place 10 and duration 4 ask for 10 to 13. Without the
    // port's entry no conflict is seen.
    if (c.place < nombrePlaces) {
      const auto& occupee = PortInstalleRelationsCours().RessourceOccupee;
      return !(occupee && c.duree > 0 && occupee(b, enJeu, c.place, c.place + c.duree - 1));
    }
    // An unplaced course has no place to compare, so b conflicts only by being in the same course
    // over these weeks.
    return !RessourceDansCoursSurDomaine(b, r.cours, enJeu, true);
  });
}

}  // namespace

// The test is not symmetric: the courses of a are walked and the occupation of b is asked. With
// avecPrincipales, the main resource of each is also tested against the other, unless both have
// the same one.
bool RessourcesSansConflit(uint32_t a, uint32_t b, bool avecPrincipales) {
  if (!SansConflitSurCoursDe(a, b)) return false;
  const uint32_t pa = RessourcePrincipale(a), pb = RessourcePrincipale(b);
  if (!avecPrincipales || pa == pb) return true;
  return SansConflitSurCoursDe(pa, b) && SansConflitSurCoursDe(pb, a);
}

// Tells whether b is free of unavailability at every place and week of the courses of a. Without
// the port's entry the answer is yes, provided a exists.
bool RessourceDisponiblePourCoursDe(uint32_t b, uint32_t a) {
  if (!TRessource::Existe(a)) return false;
  const auto& indisponibilites = PortInstalleRelationsCours().IndisponibilitesDeLaRessource;
  if (!indisponibilites) return true;
  const G genre = TRessource::Genre(b);
  // For a TD group or an option, the unavailabilities are read from its main resource.
  const uint32_t source = genre == G::TD || genre == G::Option ? RessourcePrincipale(b) : b;
  const uint32_t nombrePlaces = NombrePlacesCours();
  return ChaqueCoursDe(a, [&](const TypeRelationCoursXi&, const TypeCoursXi& c) {
    // An unplaced course, or one without duration, takes up no place and so demands nothing of b.
    if (c.place >= nombrePlaces || c.duree == 0) return true;
    const uint64_t semaines = SemainesCours(c);
    uint64_t restantes = semaines;
    indisponibilites(source, [&](uint32_t debut, uint32_t fin, uint64_t s) {
      // Both ranges include their ends. A course at place 10 with duration 4 covers 10 to 13: an
      // unavailability from 13 to 20 touches it and removes its weeks, one from 14 to 20 does not.
      if (debut <= c.place + c.duree - 1 && fin >= c.place) restantes &= ~s;
    });
    // Losing a single week of the course is enough to refuse.
    return (restantes & MasqueSemainesRelation) == (semaines & MasqueSemainesRelation);
  });
}

// Weeks play no part: two resources in the same course on different weeks still have it in common.
bool SansCoursCommun(uint32_t a, uint32_t b, bool aussiRessourcesDeReference) {
  auto sansCommun = [](uint32_t x, uint32_t y) {
    // Number 0 is no resource, so it shares nothing.
    if (x == 0 || y == 0) return true;
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(x, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      if (TRelationCours::Lire(n, r) && PremiereRelationRessourceCours(y, r.cours) != 0) return false;
    }
    return true;
  };
  if (!sansCommun(a, b)) return false;
  const uint32_t pa = RessourcePrincipale(a), pb = RessourcePrincipale(b);
  if (!aussiRessourcesDeReference || pa == pb) return true;
  // The main resources are compared with each other only, not crossed with a and b as in
  // RessourcesSansConflit.
  return sansCommun(pa, pb);
}

// ---- Counts and collections ------------------------------------------------------------------

uint32_t NombreRessourcesElevesDuCours(uint32_t cours) {
  if (!XiCours) return 0;
  // The walk below goes over the current course, so the cursor is moved to the one asked for and
  // its position saved.
  TPositionXi position(XiCours);
  if (!Charger(XiCours, cours)) return 0;
  uint32_t nombre = 0;
  ParcourirRessourcesDuCours(
      [&] {
        const G g = XiRessource->genre;
        if (g == G::Classe || g == G::TD || g == G::Option) ++nombre;
        return false;
      },
      false, 0, true);
  return nombre;
}

uint32_t NombreRessourcesCoursCourant() {
  if (Courant(XiCours) == 0) return 0;
  // Copied before the walk, which moves cursors.
  const TypeCoursXi c = CoursCourant();
  uint32_t nombre = 0;
  ParcourirRessourcesDuCours(
      [&] {
        const TypeRelationCoursXi& r = RelationCoursCourante();
        // Groups are left out of the count. In a mobile course each other relation counts whatever
        // its weeks; otherwise it must meet the weeks of the course.
        if (r.genre == G::Groupe) return false;
        if (c.coursMobile || SemainesSeRencontrent(r.semaines, SemainesCours(c))) ++nombre;
        return false;
      },
      false, 0, true);
  return nombre;
}

void SallesParSemaineCoursCourant(uint32_t salleOuGroupe, std::array<uint32_t, 52>& compteurs) {
  compteurs.fill(0);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenre(Courant(XiCours), G::Salle, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    // Accepts the room itself, or a room whose group is the one given, so one function serves
    // both.
    if (r.ressource != salleOuGroupe && TSalle::GroupeDeLaSalle(r.ressource) != salleOuGroupe) continue;
    // Bit n is week n and bit 0 is not used, while the counters start at 0: a relation on weeks 1
    // and 3 raises counters 0 and 2.
    for (int semaine = 1; semaine <= 52; ++semaine)
      if (r.semaines & (uint64_t(1) << semaine)) ++compteurs[semaine - 1];
  }
}

void CoursProtegesRessourceCourante(TypeIndices& cours) {
  const auto& protege = PortInstalleRelationsCours().CoursCourantProtege;
  // Without the port's test the list is left as the caller gave it, not emptied.
  if (!protege) return;
  ParcourirCoursDeLaRessource(
      [&] {
        if (protege()) AjouterIndice(cours, XiArticleCourant(XiCours));
        return false;
      },
      false, 0, false, true);
}

// Adds to the caller's indices without emptying them, so several calls can be gathered.
void CollecterRessourcesCoursCourant(TypeIndices& ressources, uint64_t semaines) {
  ParcourirRessourcesDuCours(
      [&] {
        if (SemainesSeRencontrent(RelationCoursCourante().semaines, semaines))
          AjouterIndice(ressources, XiArticleCourant(XiRessource));
        return false;
      },
      true, 0, true);
}

// ---- Deletions through the course service ----------------------------------------------------

void SupprimerRelationsCours(const TCardinalDynArray& relations, bool avecFils) {
  for (uint32_t n : relations) SupprimerRelationCoursParService(n, avecFils);
}

bool SupprimerRelationsCoursRessourceCourants() {
  SupprimerRelationsCoursRessourceParService(Courant(XiCours), Courant(XiRessource));
  // False means go on, which lets this function serve as a walk callback.
  return false;
}

// ---- Walk callbacks ------------------------------------------------------------------------

TAppelParcours RelationCouranteSurDomaine(uint64_t semaines) {
  // The weeks are captured by value, because the callback outlives this call. It answers true on
  // the first relation that meets them, which ends the walk.
  return [semaines] { return SemainesSeRencontrent(RelationCoursCourante().semaines, semaines); };
}

TAppelParcours AjouterSemainesRelationCourante(uint64_t& semaines) {
  // Captured by reference: the caller's variable must live as long as the callback. The weeks are
  // added to what it already holds, so it has to be set to zero beforehand for a fresh total.
  return [&semaines] {
    semaines |= RelationCoursCourante().semaines & MasqueSemainesRelation;
    return false;
  };
}

TAppelParcours AjouterRelationCouranteAIndices(TypeIndices& indices) {
  return [&indices] {
    AjouterIndice(indices, XiArticleCourant(XiRelationCours));
    return false;
  };
}

TAppelParcours AjouterRelationCouranteEnFin(TypeIndices& indices) {
  return [&indices] {
    AjouterIndiceEnFin(indices, XiArticleCourant(XiRelationCours));
    return false;
  };
}

}  // namespace vt

namespace vt {

// False for an unreadable relation as well as for one whose course is gone.
// PortsRelationsCours.cpp declares this function and SansCoursCommun by hand, so a change of
// signature has to be made there too.
bool CoursDeLaRelationExiste(uint32_t relation) {
  TypeRelationCoursXi r;
  return TRelationCours::Lire(relation, r) && TCours::Existe(r.cours);
}

}  // namespace vt
