/*
 * Creates, splits, merges, changes and deletes courses while keeping each record in step with its
 * resource relations and its family of father and sons. Weeks are 64-bit masks: Cours64 for the
 * weeks held, Potentiel64 for those possible. Service methods open an operation or a transaction,
 * check the right, then call inner methods that read, change and rewrite records. A change limited
 * to some weeks cuts the course with Fractionner, alters one piece, then lets CompacterCours join
 * sons that are alike. CompacterCours does nothing while a calculation runs, so longer work opens
 * a TCalcul and compacts after it closes.
 */
#include "services/impl/ServiceCours.h"

#include "services/impl/ArgumentsParTable.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ImplServiceVT_Groupe.h"
#include "services/impl/ProxiesTables.h"
#include "services/impl/ServiceCoursDeposePar.h"
#include "services/impl/ServiceCoursInterne.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "data/commun/TablesLiens.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/civilites/SupPonderation.h"
#include "data/typologies/SupTypologieCours.h"
#include "foundation/text/ComparaisonsCles.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/services/TraitementsCours.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace vt {

using namespace servicecours;

// The one set of ports of the program, built at the first call. A port may be empty, so the code
// tests each before calling it.
TPortsServiceCours& servicecours::Ports() {
  static TPortsServiceCours ports;
  return ports;
}

namespace {

// A multiset, because the same room group may take part twice in a course: ComparerCours must see
// a course holding the group twice as different from one holding it once.
std::multiset<uint32_t> RessourcesDuCours(uint32_t cours) {
  std::multiset<uint32_t> ressources;
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) { ressources.insert(r.ressource); });
  return ressources;
}


}  // namespace

// Replaces the whole set: a port left empty in the argument is empty afterwards, even if it was
// installed before.
void InstallerPortsServiceCours(TPortsServiceCours ports) { Ports() = std::move(ports); }
TPortsServiceCours& PortsServiceCours() { return Ports(); }

// ANumeroCree is a course number in Creer but a relation number in CreerRelationCours, which is
// why those entries also name their method.
VT_RECENSER_PAR_TABLES(TServiceCours, IServiceCours,
    {"COURS",
     {"ANumeroCours", "ATableauCours", "ANumeroCoursDest", "ATableauCoursDest", "ATableauCoursSource",
      "ATableauCoursDupliques", "ANoCoursDansFraction", "ANoCoursHorsFraction"}},
    {"COURS", {"ANumero"}, "AjouterGroupeDeSalles"},
    {"COURS", {"ANumeroCree"}, "Creer"},
    {"RELATIONCOURS", {"ANumeroCree"}, "CreerRelationCours"},
    {"RELATIONCOURS", {"ANumeroRelationCours"}},
    {"RESSOURCE",
     {"ANumeroRessource", "AListeRessource", "ANumeroAncienneRessource", "ATableauNouvellesRessources",
      "ANumeroGroupeDeSalles"}},
    {"MATIERE", {"ANumeroMatiere"}},
    {"PONDERATION", {"ANumeroPonderation"}},
    {"TYPOLOGIECOURS", {"ANumeroTypologie"}},
    {"SITE", {"ANumeroSite"}},
    {"REGROUPEMENTCOURS", {"ANumeroRegroupementCours"}},
    {"PROTECTIONCOURS", {"ANumeroProtectionCours"}})

TNetCours* TServiceCours::Cours() const {
  TNetCours* table = TableCours(BaseServices());
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

// Refuses both when no base is open and when the base lacks the table, so callers use the pointer
// without testing it. Code that can do without a table asks the base directly, as
// SupprimerDefinitivement does for the protections.
TNetXi* TServiceCours::TableNommee(const char* nom) const {
  TNetXi* table = BaseServices() ? BaseServices()->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

void TServiceCours::LireCours(uint32_t numero, void* cours) const { LireArticleVerifie(Cours(), numero, 0, cours); }

// The kinship is checked after the read, so a refusal leaves the caller's record already filled.
void TServiceCours::LireCoursDeParente(uint32_t numero, TypeCoursXi& cours, TypeParenteCours parente) const {
  LireCours(numero, &cours);
  if (Parente(cours) != parente) Refuser<TResultatBaseContexteIncorrect>();
}

// ---- Creation ---------------------------------------------------------------------------

IPtr<IResultat> TServiceCours::Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TC& AListeRessource,
                                     const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TD& ADomaineCours,
                                     const TD& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                                     bool AEstCumulable, uint32_t& ANumeroCree) {
  // Declared before the transaction, so it is destroyed after it: the operation outlives the
  // transaction it surrounds.
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(OU_Creation, this);
  ANumeroCree = 0;
  // The two lists run in parallel: the domain at index i gives the weeks of the resource at index
  // i. A course without any resource is refused too.
  if (AListeRessource.empty() || AListeRessource.size() != AListeDomaine.size())
    Refuser<TResultatBaseContexteIncorrect>();
  TTransactionService transaction(this);
  VerifierDroit(DroitCreerCours());
  const TTablesRelation tables = TablesRelation();
  TNetCours* table = tables.cours;
  VerifierArticle(TableNommee(NomTableMatieres), ANumeroMatiere, 0);
  TypeCoursXi c;
  InitialiserCours(*table, c);
  c.domaineCours.semaines = ADomaineCours;
  c.domainePotentiel.semaines = ADomainePotentiel;
  c.coursMobile = AEstMobile;
  // A course that is not variable cannot be split, whatever AEstCumulable says. A variable one is
  // superposable when AEstCumulable is true, and otherwise its pieces may not share weeks.
  c.fractionnement = uint8_t(!AEstVariable   ? TypeFractionnement::NonFractionnable
                             : AEstCumulable ? TypeFractionnement::Superposable
                                             : TypeFractionnement::SansSuperposition);
  c.secondePlace = c.place;
  c.duree = ADuree;
  c.nombreSemaines = uint32_t(ANombreSemaine);
  c.matiere = ANumeroMatiere;
  // A new course has no site until one is given.
  c.site = 0;
  c.proprietaire.AffecterNomProtege(LireLoginCourant());
  uint32_t numero = 0;
  // The new course is stamped, and its filter flag worked out, once after
  // all its relations.
  auto* liens = dynamic_cast<TNetRelationCours*>(tables.relations);
  // Asked before the article is created, since the creation is what would work out the filter
  // flag. The deferral of the stamp has to wait until after it, because it needs the new number.
  if (liens) table->DiffererFiltreCreation();
  try {
    CreerArticle(table, &c, numero);
    if (liens) liens->DiffererCours(numero);
    // The resources linked so far. The course is new, so this list is enough to find a repeated
    // resource without searching the stored relations. A resource left with no week gets no
    // relation and is not added.
    std::vector<uint32_t> liees;
    liees.reserve(AListeRessource.size());
    for (size_t i = 0; i < AListeRessource.size(); ++i)
      if (CreerRelation(tables, numero, AListeRessource[i], AListeDomaine[i].Semaines(), true, &liees))
        liees.push_back(AListeRessource[i]);
  } catch (...) {
    // The tables outlive this call: both deferrals must be ended before the exception goes on, or
    // they would still be waiting for a course that was not kept.
    table->TerminerFiltreDiffere(false);
    if (liens) liens->DiffererCours(0);
    throw;
  }
  // The inner call runs first, as part of the argument. The filter is asked for here when the
  // relation table is of another class or when TerminerCoursDiffere answers false.
  table->TerminerFiltreDiffere(!(liens && liens->TerminerCoursDiffere()));
  // The check needs the complete course, so it comes after all the relations. ANumeroCree is
  // filled last and stays 0 on any refusal.
  if (Ports().VerifierCoursNumero && !Ports().VerifierCoursNumero(numero)) Refuser<TResultatBaseContexteIncorrect>();
  ANumeroCree = numero;
  return nullptr;
}


// ---- Relations --------------------------------------------------------------------------

TServiceCours::TTablesRelation TServiceCours::TablesRelation() const {
  // Looked up once and passed along, so that Creer does not search for the three tables by name
  // again for each resource.
  TTablesRelation t;
  t.cours = Cours();
  t.relations = TableNommee("RELATIONCOURS");
  t.ressources = TableNommee("RESSOURCE");
  return t;
}

// The null list makes the full version look for a repeated resource among the stored relations.
uint32_t TServiceCours::CreerRelation(uint32_t cours, uint32_t ressource, uint64_t semaines, bool testerProtection) {
  return CreerRelation(TablesRelation(), cours, ressource, semaines, testerProtection, nullptr);
}

// Returns the number of the new relation, or 0 with nothing written when none of the asked weeks
// suits the course. A protected resource or a repeated one is refused by an exception instead, so
// 0 does not stand for an error.
uint32_t TServiceCours::CreerRelation(const TTablesRelation& tables, uint32_t cours, uint32_t ressource,
                                      uint64_t semaines, bool testerProtection, const std::vector<uint32_t>* liees) {
  if (testerProtection && Ports().RessourceProtegee && Ports().RessourceProtegee(ressource, semaines))
    Refuser<TResultatBaseDroitsInsuffisants>();
  TypeCoursXi c;
  LireArticleVerifie(tables.cours, cours, 0, &c);
  TNetXi* relations = tables.relations;
  TypeRessourceXi x;
  LireArticleVerifie(tables.ressources, ressource, OptionRefuserParDefaut, &x);
  // Only a room group takes part more than once in a course.
  if (liees) {
    if (std::find(liees->begin(), liees->end(), ressource) != liees->end() && !TSalle::EstGroupeDeSalles(ressource))
      Refuser<TResultatBaseContexteIncorrect>();
  } else if (!TSalle::EstGroupeDeSalles(ressource) && PremiereRelationRessourceCours(ressource, cours) != 0) {
    Refuser<TResultatBaseContexteIncorrect>();
  }
  // The asked weeks are cut down to those the course can use. A fixed course allows the weeks it
  // holds, and a mobile one its potential. For a mobile son the father's potential is used, since
  // RetirerFraction may have narrowed the son's own around its placed brothers. For a fixed course
  // holding 0b0110, asking for 0b1100 gives a relation on 0b0100.
  uint64_t e = semaines;
  if (!c.coursMobile) e &= Cours64(c);
  else if (Parente(c) == TypeParenteCours::CoursFils) e &= TCours::DomainePotentielNumero(TCours::NumeroPere(cours));
  else e &= Potentiel64(c);
  e &= TypeDomaineHebdomadaire::MasqueSemaines;
  if (e == 0) return 0;
  TypeRelationCoursXi r{};
  r.cours = cours;
  r.ressource = ressource;
  // The genre is the one of the record just read, when the resources read
  // are those of the current base, where the genre is otherwise read again.
  r.genre = tables.ressources->Xi() == static_cast<const void*>(XiRessource) ? x.genre : TRessource::Genre(ressource);
  r.semaines = e;
  uint32_t numero = 0;
  CreerArticle(relations, &r, numero);
  // The relation table stamps the course when it creates the relation (and
  // works its mark out), or the course's creator stamps it after all its
  // relations: a second stamp would rewrite the same record.
  const auto* table = dynamic_cast<const TNetRelationCours*>(relations);
  if (!table || !(table->CoursMarqueALaCreation(numero) || table->CoursDiffere(cours)))
    MarquerCoursModifie(tables.cours, cours);
  return numero;
}

IPtr<IResultat> TServiceCours::CreerRelationCours(const uint32_t& ANumeroCours, const uint32_t& ANumeroRessource,
                                                  const TD& ADomaine, const bool& ATesterSiRessourceProtegee,
                                                  uint32_t& ANumeroCree) {
  VT_OUVRIR_MODIFICATION_COURS(operation, OU_ModificationPeriode);
  // Nothing created (no week left): the number stays as it was.
  if (const uint32_t n = CreerRelation(ANumeroCours, ANumeroRessource, ADomaine.Semaines(), ATesterSiRessourceProtegee))
    ANumeroCree = n;
  return nullptr;
}

// Sets the weeks of the relation to the given ones; it does not add to them. Weeks a fixed course
// does not hold are dropped, and a relation left with none is deleted. For a son the father is
// brought up to date, which calls this method again on the father's relations; it goes no deeper,
// as a father is not a son.
void TServiceCours::ModifierRelation(uint32_t relation, uint64_t semaines) {
  TypeRelationCoursXi r;
  TNetXi* relations = TableNommee("RELATIONCOURS");
  LireArticleVerifie(relations, relation, 0, &r);
  const uint32_t cours = r.cours, ressource = r.ressource;
  TypeCoursXi c;
  LireCours(cours, &c);
  VerifierArticle(TableNommee("RESSOURCE"), ressource, OptionRefuserParDefaut);
  const uint64_t e = (c.coursMobile ? semaines : semaines & Cours64(c)) & TypeDomaineHebdomadaire::MasqueSemaines;
  if (e == 0) {
    SupprimerRelation(relation, false);
  } else {
    r.semaines = e;
    ModifierArticle(relations, relation, &r);
    MarquerCoursModifie(Cours(), cours);
  }
  // A father's relations are the union of its sons'.
  if (Parente(c) == TypeParenteCours::CoursFils) MAJRelationsPere(TCours::NumeroPere(cours));
}

IPtr<IResultat> TServiceCours::ModifierRelationCours(const uint32_t& ANumeroRelationCours, const TD& ADomaine) {
  VT_OUVRIR_MODIFICATION_COURS(operation, OU_ModificationPeriode);
  ModifierRelation(ANumeroRelationCours, ADomaine.Semaines());
  return nullptr;
}

namespace {
// The rank of a relation among those of its resource with its course.
size_t RangRelation(uint32_t relation, uint32_t ressource, uint32_t cours) {
  // A relation that is not in the list gets the size of the list, a rank past its end.
  TCardinalDynArray liste;
  RelationsRessourceCours(ressource, cours, liste);
  return size_t(std::find(liste.begin(), liste.end(), relation) - liste.begin());
}
}  // namespace

// With aussiLesFils, deleting a father's relation also deletes the relation of the same resource
// and the same rank in each son. If the father's second relation with a room group goes (rank 1),
// each son loses its second one, and a son that has just one keeps it.
void TServiceCours::SupprimerRelation(uint32_t relation, bool aussiLesFils) {
  TypeRelationCoursXi r;
  TNetXi* relations = TableNommee("RELATIONCOURS");
  LireArticleVerifie(relations, relation, 0, &r);
  const uint32_t cours = r.cours, ressource = r.ressource;
  TypeCoursXi c;
  const bool pere = TCours::Lire(cours, c) && Parente(c) == TypeParenteCours::CoursPere;
  if (pere && aussiLesFils) {
    // The rank is taken before any deletion, because removing a relation shifts the ranks of those
    // after it.
    const size_t rang = RangRelation(relation, ressource, cours);
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    for (uint32_t f : fils) {
      TCardinalDynArray homologues;
      RelationsRessourceCours(ressource, f, homologues);
      if (rang < homologues.size()) SupprimerRelation(homologues[rang], false);
    }
  }
  // While the relation still says which resource and weeks it held.
  MarquerSemainesModifieesRelation(relation, 1, 0, false);
  SupprimerArticle(relations, relation);
  MarquerCoursModifie(Cours(), cours);
  if (pere) RecalculerCompactabiliteFamille(cours);
}

IPtr<IResultat> TServiceCours::SupprimerRelationCours(const uint32_t& ANumeroRelationCours, const bool& AAussiLesFils) {
  VT_OUVRIR_MODIFICATION_COURS(operation, OU_ModificationPeriode);
  SupprimerRelation(ANumeroRelationCours, AAussiLesFils);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerRelationCoursCoursEtRessource(const uint32_t& ANumeroCours,
                                                                      const uint32_t& ANumeroRessource) {
  VT_OUVRIR_CHANGEMENT_COURS(operation, OU_ModificationPeriode, ANumeroCours);
  VerifierArticle(TableNommee("RESSOURCE"), ANumeroRessource, OptionRefuserParDefaut);
  TCardinalDynArray liste;
  RelationsRessourceCours(ANumeroRessource, ANumeroCours, liste);
  // The numbers were gathered before the first deletion, so the walk is not disturbed. When the
  // course is a father, false leaves the relations of its sons in place.
  for (uint32_t n : liste) SupprimerRelation(n, false);
  return nullptr;
}

// Refuses a course that is not a father. The set visits a resource once even when several sons use
// it, or one son uses it twice; the repeats are sorted out by rank in
// MAJRelationPerePourRessource.
void TServiceCours::MAJRelationsPere(uint32_t pere) {
  TypeCoursXi p;
  LireCoursDeParente(pere, p, TypeParenteCours::CoursPere);
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  std::set<uint32_t> ressources;
  for (uint32_t f : fils)
    for (uint32_t r : RessourcesDuCours(f)) ressources.insert(r);
  for (uint32_t r : ressources) MAJRelationPerePourRessource(pere, r, fils);
}

void TServiceCours::MAJRelationPerePourRessource(uint32_t pere, uint32_t ressource, const TCardinalDynArray& fils) {
  // By rank: the union of the sons' relations of that rank.
  std::vector<uint64_t> unions;
  // If one son uses a room group on week 1 and again on week 2, and another son uses it once on
  // week 3, then unions[0] holds weeks 1 and 3 and unions[1] holds week 2. A father with a single
  // relation to the group has it set to weeks 1 and 3 and gets a second one on week 2.
  for (uint32_t f : fils) {
    TCardinalDynArray liste;
    RelationsRessourceCours(ressource, f, liste);
    if (unions.size() < liste.size()) unions.resize(liste.size(), 0);
    for (size_t i = 0; i < liste.size(); ++i) {
      TypeRelationCoursXi r;
      if (TRelationCours::Lire(liste[i], r)) unions[i] |= r.semaines;
    }
  }
  TCardinalDynArray siennes;
  RelationsRessourceCours(ressource, pere, siennes);
  // Runs to the longer of the two lists. A relation of the father whose rank no son reaches
  // receives an empty set of weeks, which makes ModifierRelation delete it.
  for (size_t i = 0; i < std::max(unions.size(), siennes.size()); ++i) {
    const uint64_t u = i < unions.size() ? unions[i] : 0;
    if (i < siennes.size()) ModifierRelation(siennes[i], u);
    else if (u == 0) break;
    else CreerRelation(pere, ressource, u, true);
  }
}

IPtr<IResultat> TServiceCours::MAJRelationsCoursPourPereNumero(const uint32_t& ANumeroCours) {
  // Part of the caller's work when there is one; undone whole otherwise.
  TTransactionService transaction(this);
  // No operation is opened here; the right still has to be checked, as the method can be called on
  // its own.
  VerifierDroit(DroitModifierCours());
  MAJRelationsPere(ANumeroCours);
  return nullptr;
}

IPtr<IResultat> TServiceCours::AjouterGroupeDeSalles(const uint32_t& ANumero, const uint32_t& ANumeroGroupeDeSalles,
                                                     const TD& ADomaine) {
  VT_OUVRIR_MODIFICATION_COURS(operation, OU_AjoutRessources);
  TCardinalDynArray liste;
  RelationsRessourceCours(ANumeroGroupeDeSalles, ANumero, liste);
  // What w still holds after each turn of the loop below is what remains to be placed in another
  // relation.
  uint64_t w = ADomaine.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines;
  if (!liste.empty()) {
    VerifierArticle(TableNommee("RESSOURCE"), ANumeroGroupeDeSalles, 0);
    // The weeks where the group is used once already go on to its next relation.
    for (uint32_t n : liste) {
      if (w == 0) break;
      TypeRelationCoursXi r;
      if (!TRelationCours::Lire(n, r)) continue;
      // Take a course that has all these weeks and a group already used on weeks 1 and 2. Adding
      // weeks 2 and 3 turns this relation into weeks 1 to 3, and w keeps week 2, where the group
      // was already in use. With no further relation, week 2 gets a new one, so the group is there
      // twice that week.
      const uint64_t avant = r.semaines;
      ModifierRelation(n, avant | w);
      w &= avant;
    }
  }
  if (w != 0) CreerRelation(ANumero, ANumeroGroupeDeSalles, w, true);
  return nullptr;
}

// ---- Fractioning and compaction ------------------------------------------------------------

namespace {


// Whether X weeks with k of them taught can be split off the course.
bool Fractionnable(const TypeCoursXi& c, uint64_t x, uint32_t k) {
  // Both pieces must keep at least one taught week: a course of 5 weeks can give up 1 to 4 of
  // them.
  if (k < 1 || k >= c.nombreSemaines) return false;
  if (Superposable(c)) return true;
  const uint64_t y = (!c.coursMobile || EstPlace(c.etat)) ? Cours64(c) : Potentiel64(c);
  // The cut must leave weeks on both sides. For y = 0b0111, x = 0b0001 is accepted, x = 0b1111 is
  // not since nothing would remain, and x = 0b1000 is not since it touches no week of the course.
  return (x & y) != 0 && (y & ~x) != 0;
}

}  // namespace

namespace {
// Equal stored owners need no decoding of their logins.
bool MemeProprietaire(const TypeCoursXi& x, const TypeCoursXi& y) {
  const TypeReferenceUtilisateur a = x.proprietaire, b = y.proprietaire;
  return std::memcmp(&a, &b, sizeof a) == 0 || TypeReferenceUtilisateur::Egal(a, b);
}
}  // namespace

namespace {
// The stamps that the relation changes of one course would each make, made
// once when the work is done (TNetRelationCours::DiffererCours): the course
// cut week by week had its record rewritten and its mark worked out again
// after each relation copied, restricted or deleted. Nothing is deferred
// while another course's stamp already waits; a way out by an exception
// stops deferring without stamping (the transaction puts the course back).
class TEstampilleUnique {
 public:
  TEstampilleUnique(TNetXi* relations, uint32_t cours) : liens_(dynamic_cast<TNetRelationCours*>(relations)) {
    if (liens_ && !liens_->DiffereUnCours())
      liens_->DiffererCours(cours);
    else
      liens_ = nullptr;
  }
  ~TEstampilleUnique() {
    if (liens_) liens_->DiffererCours(0);
  }
  // Two copies would both end the same deferral.
  TEstampilleUnique(const TEstampilleUnique&) = delete;
  TEstampilleUnique& operator=(const TEstampilleUnique&) = delete;
  // The course stamped when one of its relations changed.
  void Terminer() {
    // The pointer is emptied first, so a second call does nothing and the destructor does not
    // touch a deferral that is already over.
    if (TNetRelationCours* liens = std::exchange(liens_, nullptr)) liens->TerminerCoursDiffere();
  }

 private:
  TNetRelationCours* liens_;
};
}  // namespace

namespace {
// Whether article a comes before article b in an index of its table; an
// article the table does not hold (0 among them) never comes before.
bool AvantDansIndex(const void* xi, uint32_t a, uint32_t b, int32_t index) {
  if (!xi || a == b) return false;
  const uint32_t ra = a ? XiRangArticle(xi, a, index) : 0;
  if (ra == 0) return false;
  const uint32_t rb = b ? XiRangArticle(xi, b, index) : 0;
  // Rank 0 means absent. An article a that is present comes before an absent b; with both present
  // the smaller rank wins, so rank 3 comes before rank 5.
  return rb == 0 || ra < rb;
}

// A failed course that has no reason of its own shows the one of the course
// that joins it.
void PrendreRaisonEchec(TypeCoursXi& recoit, const TypeCoursXi& donne) {
  if (RaisonEchecCours(recoit) == 0) recoit.travail[0] = RaisonEchecCours(donne);
}
}  // namespace

// Returns 0 when the courses agree on all the criteria asked for, otherwise a set of bits: 6 for a
// difference of duration or subject, 2 for another property, 1 for a difference of state, place or
// weeks held. The first difference found decides, and the heavier ones are tested first: with both
// duration and site different the answer is 6, not 2. A course that cannot be read counts as 6.
uint8_t ComparerCours(uint32_t a, uint32_t b, uint16_t criteres) {
  TypeCoursXi x, y;
  if (!TCours::Lire(a, x) || !TCours::Lire(b, y)) return uint8_t(6);
  auto demande = [&](uint16_t critere) { return (criteres & critere) != 0; };
  // States that may be merged share a group: failed and still to be placed are group 1, the placed
  // states group 2. Any other state gets a group of its own, from 3 upward.
  auto groupe = [](uint8_t etat) {
    if (etat == uint8_t(TypeEtatCours::EnEchec) || etat == uint8_t(TypeEtatCours::APoser)) return 1;
    if (EstPlace(etat)) return 2;
    return 3 + etat;
  };
  uint8_t r = 0;
  if (demande(0x0001) && x.duree != y.duree) r = 6;
  else if (demande(0x0002) && x.matiere != y.matiere) r = 6;
  else if (demande(0x0004) && x.typologie != y.typologie) r = 2;
  else if (demande(0x0008) && x.ponderation != y.ponderation) r = 2;
  else if (demande(0x0010) && x.ponderationT2 != y.ponderationT2) r = 2;
  else if (demande(0x0020) && x.protection != y.protection) r = 2;
  else if (demande(0x0040) && !MemeProprietaire(x, y)) r = 2;
  else if (demande(0x0080) && !MemesMemos(x.memo, y.memo)) r = 2;
  else if (demande(0x4000) && x.site != y.site) r = 2;
  else if (demande(0x0200) && x.coursMobile != y.coursMobile) r = 2;
  else if (demande(0x0400) && x.fractionnement != y.fractionnement) r = 2;
  else if (demande(0x0100) && x.etat != y.etat && groupe(x.etat) != groupe(y.etat)) r = 1;
  else if (EstPlace(y.etat) && demande(0x0800) && x.place != y.place) r = 1;
  else if (EstPlace(y.etat) && demande(0x1000) && Cours64(x) != Cours64(y)) r = 1;
  // Tested outside the chain, so its bits join a 1 already found and give 7. It is skipped when
  // bit 4 is already set, as it could add nothing that matters more. The resources of fixed
  // courses are not compared, because FusionnerFils joins their relations instead.
  if ((r & uint8_t(4)) == 0 && y.coursMobile && demande(0x2000) && RessourcesDuCours(a) != RessourcesDuCours(b))
    r = uint8_t(r | 6);
  return r;
}

void TServiceCours::CreerRelationParente(uint32_t pere, uint32_t fils) {
  TypeRelationParenteCoursXi l{};
  l.coursPere = pere;
  l.coursFils = fils;
  uint32_t n = 0;
  CreerArticle(TableNommee("RELATIONPARENTECOURS"), &l, n);
}

// Makes a new son of pere from source without the weeks in retirees. The caller passes the part to
// leave out, not the part to keep. Source and father are the same course when a simple course is
// cut for the first time.
uint32_t TServiceCours::CreerFraction(uint32_t source, uint32_t pere, uint64_t retirees, uint32_t nombreRetire) {
  TypeCoursXi s, f;
  LireCours(source, &s);
  LireCours(pere, &f);
  // The counts are unsigned: without this check, removing 6 weeks from a course of 5 would wrap
  // round to a huge number.
  if (s.nombreSemaines < nombreRetire) Refuser<TResultatBaseContexteIncorrect>();
  TypeCoursXi n = s;
  // These belong to the source's own article and must not be carried into the new one.
  n.position = 0;
  n.ident = 0;
  n.parente = uint8_t(TypeParenteCours::CoursFils);
  n.nombreSemaines = s.nombreSemaines - nombreRetire;
  DefinirCours(n, Cours64(s) & ~retirees);
  // The fraction may move to any week the source could take, except those the father holds, and
  // keeps its own. With a potential of weeks 1 to 6, weeks 1 to 3 held and week 1 removed, it
  // holds weeks 2 and 3 and has a potential of weeks 2 to 6. Superposable pieces may share weeks,
  // so they keep the whole potential.
  if (!Superposable(s)) DefinirPotentiel(n, (Potentiel64(s) & ~Cours64(f)) | Cours64(n));
  // A placed course whose held weeks are all taken away has nothing left to be placed on: it goes
  // back to being placed later, and NombrePlaces() is the value for a course without a place.
  if (Cours64(n) == 0 && EstPlace(s.etat)) {
    n.etat = uint8_t(TypeEtatCours::APoser);
    n.place = Cours()->NombrePlaces();
  }
  // Each course owns its memo article: the fraction gets a copy of the text.
  n.memo = CopierMemo(s.memo);
  uint32_t numero = 0;
  // The creation gives the number that the family link, the copied relations and the stamp all
  // need, so it comes before them.
  CreerArticle(Cours(), &n, numero);
  CreerRelationParente(pere, numero);
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(source, liste);
  TEstampilleUnique estampille(relations, numero);
  for (uint32_t r : liste) {
    TypeRelationCoursXi x;
    if (!TRelationCours::Lire(r, x)) continue;
    x.position = 0;
    x.ident = 0;
    x.cours = numero;
    // A fixed son takes part on its own weeks only, as a new relation would.
    x.semaines &= n.coursMobile ? Potentiel64(f) : Cours64(n);
    if (x.semaines == 0) continue;
    uint32_t copie = 0;
    CreerArticle(relations, &x, copie);
  }
  estampille.Terminer();
  RemplacerCoursDansDeposePar(source, numero);
  return numero;
}

// Shrinks an existing son once its new brother has been created, taking away nombreRetire taught
// weeks and the weeks in retirees. Unless the son is superposable, it also loses from its
// potential the weeks where a brother is placed, so that two pieces cannot end up on the same
// week.
void TServiceCours::RetirerFraction(uint32_t fils, uint32_t nombreRetire, uint64_t retirees, uint32_t frere) {
  TypeCoursXi s;
  LireCours(fils, &s);
  TFreresPlacesDecoupe* suivis = TDecoupeParSemaine::Freres();
  if (!Superposable(s)) {
    const uint32_t pere = TCours::NumeroPere(fils);
    uint64_t freresPlaces = 0;
    TypeCoursXi x;
    // When the same son of the same father is cut again and again, the weeks of the brothers
    // already known are reused and just the brother made by this cut is read. For any other father
    // or son the kept set does not apply, and all the brothers are read.
    if (suivis && suivis->pere == pere && suivis->fils == fils) {
      // The brothers of the cut before, which it left as they were, and the
      // one made since.
      freresPlaces = suivis->semaines;
      if (TCours::Lire(frere, x) && EstPlace(x.etat)) freresPlaces |= Cours64(x);
    } else {
      TCardinalDynArray freres;
      TCours::ListeFils(pere, freres);
      for (uint32_t f : freres)
        if (f != fils && TCours::Lire(f, x) && EstPlace(x.etat)) freresPlaces |= Cours64(x);
    }
    if (suivis) *suivis = {pere, fils, freresPlaces};
    DefinirPotentiel(s, Potentiel64(s) & ~freresPlaces);
  } else if (suivis) {
    *suivis = {};
  }
  s.nombreSemaines -= nombreRetire;
  DefinirCours(s, Cours64(s) & ~retirees);
  // A fixed course has no freedom of movement: its potential is exactly the weeks it holds.
  if (!s.coursMobile) DefinirPotentiel(s, Cours64(s));
  // The relations restricted first and the course written after them: its
  // rewrite stamps it once, where the stamp of the relations rewrote it a
  // second time and marked its resources again.
  if (!s.coursMobile) RestreindreRelations(fils, Cours64(s), false);
  ModifierArticle(Cours(), fils, &s);
}

// Cuts each relation of the course down to the given weeks and deletes those left empty. It takes
// weeks away and does not add any, so a relation already inside them is not rewritten.
void TServiceCours::RestreindreRelations(uint32_t cours, uint64_t semaines, bool estampiller) {
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(cours, liste);
  TEstampilleUnique estampille(relations, cours);
  for (uint32_t n : liste) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r) || (r.semaines & ~semaines) == 0) continue;
    r.semaines &= semaines;
    if (r.semaines == 0) SupprimerArticle(relations, n);
    else ModifierArticle(relations, n, &r);
  }
  // With estampiller false the deferred stamp is dropped when the object is destroyed, so the
  // caller must write the course itself, as RetirerFraction does.
  if (estampiller) estampille.Terminer();
}

// Cuts the weeks x out of the course. On return dans is the course on those weeks and hors the one
// with the rest; x and k have been reduced by what was treated, so the caller can check that
// nothing is left over.
void TServiceCours::FractionnerCours(uint32_t cours, uint64_t& x, uint32_t& k, uint32_t& dans, uint32_t& hors) {
  TypeCoursXi c;
  LireCours(cours, &c);
  if (Fractionnable(c, x, k)) {
    const uint64_t d = x & (c.coursMobile ? Potentiel64(c) : Cours64(c));
    if (d == 0) Refuser<TResultatBaseContexteIncorrect>();
    // Pieces that may not share weeks cannot teach more weeks than d contains, so the count is
    // limited to that number. Superposable pieces have no such limit and keep k.
    const uint32_t nd = Superposable(c) ? k : std::min<uint32_t>(k, uint32_t(Nombre(d)));
    if (nd > c.nombreSemaines) Refuser<TResultatBaseContexteIncorrect>();
    // A simple course becomes the father and keeps its number; both pieces are new sons. For a
    // fixed course on weeks 1 to 4 cut on weeks 1 and 2, d is those two weeks and nd is 2. The
    // first call removes them and leaves hors with weeks 3 and 4, a count of 2. The second removes
    // weeks 3 and 4 and a count of 4 - 2, and leaves dans with weeks 1 and 2.
    if (Parente(c) == TypeParenteCours::CoursSimple) {
      c.parente = uint8_t(TypeParenteCours::CoursPere);
      ModifierArticle(Cours(), cours, &c);
      hors = CreerFraction(cours, cours, d, nd);
      dans = CreerFraction(cours, cours, Potentiel64(c) & ~d, c.nombreSemaines - nd);
    } else {
      // A son keeps its number and becomes the piece on the asked weeks. The brother is copied
      // from it first: once RetirerFraction has shrunk the son, the weeks the brother needs would
      // be gone.
      hors = CreerFraction(cours, TCours::NumeroPere(cours), d, nd);
      RetirerFraction(cours, c.nombreSemaines - nd, Potentiel64(c) & ~d, hors);
      dans = cours;
    }
    k -= nd;
    x &= ~d;
  }
  // Read again because the cut may have rewritten the course. If it can still take weeks left in
  // x, they were not split off: the course answers for them as a whole, and there is no outer
  // piece.
  LireCours(cours, &c);
  if (x & Potentiel64(c)) {
    x &= ~Potentiel64(c);
    dans = cours;
    hors = 0;
  }
}

IPtr<IResultat> TServiceCours::Fractionner(const uint32_t& ANumeroCours, const TD& ADomaineScission,
                                           const uint32_t& ANbSemainesScission, uint32_t& ANoCoursDansFraction,
                                           uint32_t& ANoCoursHorsFraction) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Fractionnement, this);
  // Cleared before any refusal: ModifierSurDomaine takes a 0 in the first one to mean that no
  // piece was made.
  ANoCoursDansFraction = ANoCoursHorsFraction = 0;
  // The refusals below only read: they come before the transaction, which
  // would roll back nothing (the placement asks many splits that are refused).
  VerifierDroit(DroitModifierCours());
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  if (Parente(c) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
  const uint64_t s = ADomaineScission.Semaines();
  uint64_t x = s & Potentiel64(c);
  uint32_t k = 0;
  // How many taught weeks go with the cut. A placed mobile course gives the weeks it really holds
  // there: holding weeks 1 to 4 and cut on weeks 3 to 8, it gives 2. A mobile course not placed
  // gives the number asked for, at most the number of weeks in x. A fixed course gives all the
  // weeks in x.
  if (c.coursMobile && EstPlace(c.etat)) k = uint32_t(Nombre(s & Cours64(c)));
  else if (c.coursMobile) k = std::min<uint32_t>(ANbSemainesScission, uint32_t(Nombre(x)));
  else k = uint32_t(Nombre(x));
  if (x == 0) Refuser<TResultatBaseModificationHorsDomaine>();
  // The weeks that must all have been treated once the cut is done, checked after it. Superposable
  // mobile courses have no such demand, hence 0.
  const uint64_t y = !c.coursMobile ? Potentiel64(c) : !Superposable(c) ? Cours64(c) : 0;
  // Answered, not thrown: ModifierSurDomaine reads this answer and changes the course whole
  // instead.
  if (!Fractionnable(c, x, k)) return AdopterResultat(Nouveau<TResultatBaseFractionnementImpossible>());
  TTransactionService transaction(this);
  {
    // The courses it cuts stay as they are until the cut is whole.
    TCalcul calcul;
    FractionnerCours(ANumeroCours, x, k, ANoCoursDansFraction, ANoCoursHorsFraction);
  }
  // Some required week was left uncut. The exception leaves the transaction, so a cut done in part
  // is not kept.
  if (x & y) Refuser<TResultatBaseContexteIncorrect>();
  return nullptr;
}

// Removes a son whose content has been, or is about to be, taken over by another course. Links and
// relations go before the course they point to. Unlike SupprimerDefinitivement it marks no week as
// changed, because the brother or the father goes on holding them.
void TServiceCours::SupprimerFilsFusionne(uint32_t fils) {
  TypeCoursXi o;
  LireCoursDeParente(fils, o, TypeParenteCours::CoursFils);
  // While the link still tells whether the father shares the memo.
  LibererMemo(fils, o);
  TNetXi* liens = TableNommee("RELATIONPARENTECOURS");
  TCardinalDynArray liste;
  TRelationParenteCours::RelationsDuCours(fils, liste);
  for (uint32_t n : liste) SupprimerArticle(liens, n);
  TNetXi* relations = TableNommee("RELATIONCOURS");
  liste.clear();
  TRelationCours::RelationsDuCours(fils, liste);
  for (uint32_t n : liste) SupprimerArticle(relations, n);
  SupprimerArticle(Cours(), fils);
}

// Works the father out again from its sons: the record is emptied, the first son gives the
// starting values, then each son adds its weeks and count and raises effectif to the larger value.
// Sons with 3 weeks on 1 to 3 and 2 weeks on 4 and 5 give a father with 5 weeks on 1 to 5.
void TServiceCours::ReinitialiserPere(uint32_t pere) {
  TypeCoursXi p;
  LireCoursDeParente(pere, p, TypeParenteCours::CoursPere);
  const uint32_t ancienMemo = p.memo;
  // The state from which the sons are combined through EtatPrioritaire; the former state of the
  // father must not take part.
  p.etat = uint8_t(TypeEtatCours::NonPlacable);
  DefinirCours(p, 0);
  DefinirPotentiel(p, 0);
  p.nombreSemaines = 0;
  ModifierArticle(Cours(), pere, &p);
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  bool premier = true;
  for (uint32_t f : fils) {
    TypeCoursXi s;
    LireCoursDeParente(f, s, TypeParenteCours::CoursFils);
    LireCours(pere, &p);
    if (premier) {
      p.duree = s.duree;
      p.ponderation = s.ponderation;
      p.ponderationT2 = s.ponderationT2;
      p.typologie = s.typologie;
      p.protection = s.protection;
      p.proprietaire = s.proprietaire;
      p.memo = s.memo;
    } else {
      // Whatever the order of the sons, the father shows the memo first in
      // text order and the typology and weightings first in their lists.
      const auto memoPere = DepuisChaine<255>(TexteMemo(p.memo)), memoFils = DepuisChaine<255>(TexteMemo(s.memo));
      if (ComparerChainesCourtesSansCasse(&memoPere, &memoFils) > 0) p.memo = s.memo;
      if (AvantDansIndex(XiTypologieCours, s.typologie, p.typologie, IndexTypologieNom)) p.typologie = s.typologie;
      if (AvantDansIndex(XiPonderation, s.ponderation, p.ponderation, IndexPonderationValeur))
        p.ponderation = s.ponderation;
      if (AvantDansIndex(XiPonderation, s.ponderationT2, p.ponderationT2, IndexPonderationValeur))
        p.ponderationT2 = s.ponderationT2;
    }
    premier = false;
    p.effectif = std::max(uint32_t{p.effectif}, uint32_t{s.effectif});
    p.etat = uint8_t(EtatPrioritaire(TypeEtatCours(p.etat), TypeEtatCours(s.etat)));
    if (s.etat == uint8_t(TypeEtatCours::EnEchec)) PrendreRaisonEchec(p, s);
    // The sons may be placed differently, so a father has no place of its own.
    p.place = Cours()->NombrePlaces();
    DefinirPotentiel(p, Potentiel64(p) | Potentiel64(s));
    DefinirCours(p, Cours64(p) | Cours64(s));
    p.nombreSemaines += s.nombreSemaines;
    ModifierArticle(Cours(), pere, &p);
  }
  // The father's own memo article, once no course holds it any more.
  LireCours(pere, &p);
  if (ancienMemo && p.memo != ancienMemo) {
    // LibererMemo is given the record whose memo must go. The father already shows another memo by
    // now, so a copy of its record carrying the former number is passed.
    TypeCoursXi ancien = p;
    ancien.memo = ancienMemo;
    LibererMemo(pere, ancien);
  }
}

// Joins the son autre to garde if they are alike on every criterion ComparerCours knows (0x7FFF
// covers all fifteen bits). Otherwise nothing is changed, raison tells what differs and the answer
// is false.
bool TServiceCours::FusionnerFils(uint32_t garde, uint32_t autre, uint8_t& raison) {
  raison = ComparerCours(garde, autre, 0x7FFF);
  if (raison != 0) return false;
  TypeCoursXi o;
  // Read now, since the record is deleted below and its weeks, count and state are still needed
  // after that. The relations of a fixed son must also be joined before the deletion takes them
  // away.
  LireCours(autre, &o);
  // Each relation of the other son joins the like relation of the kept one.
  if (!o.coursMobile) FusionnerRelationsDans(autre, garde);
  SupprimerFilsFusionne(autre);
  RemplacerCoursDansDeposePar(autre, garde);
  TypeCoursXi k;
  LireCours(garde, &k);
  // ComparerCours lets a course still to be placed merge with a failed one; the failure wins, so
  // that it stays visible.
  if (k.etat == uint8_t(TypeEtatCours::APoser) && o.etat == uint8_t(TypeEtatCours::EnEchec)) {
    k.etat = o.etat;
    k.place = Cours()->NombrePlaces();
  }
  DefinirCours(k, Cours64(k) | Cours64(o));
  DefinirPotentiel(k, Potentiel64(k) | Potentiel64(o));
  // The taught weeks add up, while effectif takes the larger value: counts of 3 and 2 with
  // effectif 25 and 28 become 5 and 28.
  k.nombreSemaines += o.nombreSemaines;
  k.effectif = std::max(uint32_t{k.effectif}, uint32_t{o.effectif});
  if (k.etat == uint8_t(TypeEtatCours::EnEchec)) PrendreRaisonEchec(k, o);
  ModifierArticle(Cours(), garde, &k);
  // The brothers of a mobile course may now take the weeks the merged son held.
  if (k.coursMobile && !Superposable(k) && PortPlacement().AjusterFamilleMobile)
    PortPlacement().AjusterFamilleMobile(garde);
  // The weeks joined may leave the kept son with groups that no longer fit its parts.
  if (PortsServiceGroupe().VerifierGroupesDuCours) PortsServiceGroupe().VerifierGroupesDuCours(garde, true);
  return true;
}

// Merges the sons of a family that have become alike and returns the course to go on with: the
// father when a single son was left and folded into it, otherwise the number given. Cuts and
// property changes rely on it to bring a family back to as few courses as it needs.
uint32_t TServiceCours::CompacterCours(uint32_t cours) {
  TTransactionService transaction(this);
  TypeCoursXi c;
  LireCours(cours, &c);
  // Under a calculation the courses it walks must stay as they are: a son
  // merged away in the middle of a resource change made the change fail.
  // The calculation compacts its courses once it is over.
  if (CalculEnCours() || Parente(c) == TypeParenteCours::CoursSimple) return cours;
  TCardinalDynArray liste;
  uint32_t pere = cours;
  bool unePasse = false;
  if (Parente(c) == TypeParenteCours::CoursFils) {
    pere = TCours::NumeroPere(cours);
    // The son asked for goes first because the first of the list is the one kept: its number stays
    // valid as long as the family is not folded. One pass is enough, since just the likeness to
    // this son matters.
    liste.push_back(cours);
    TCardinalDynArray fils;
    TCours::ListeFils(pere, fils);
    for (uint32_t f : fils)
      if (f != cours) liste.push_back(f);
    unePasse = true;
  } else {
    TCours::ListeFils(pere, liste);
  }
  uint8_t raisons = 0;
  bool fusion = false;
  if (liste.size() >= 2) {
    // Each pass keeps the first son, merges into it those that are like it and leaves the rest for
    // the next pass. With A like C and B like D, the first pass keeps A and leaves B and D, and
    // the second keeps B. A son merged nowhere stays in the base; it just leaves the list.
    do {
      const uint32_t garde = liste[0];
      TCardinalDynArray restants;
      for (size_t i = 1; i < liste.size(); ++i) {
        uint8_t raison = 0;
        if (!FusionnerFils(garde, liste[i], raison)) {
          raisons |= raison;
          restants.push_back(liste[i]);
        }
      }
      liste = std::move(restants);
    } while (!unePasse && liste.size() > 1);
    ReinitialiserPere(pere);
    // Tells that the father has been worked out again, even if no two sons merged, so the branch
    // below does not do it twice.
    fusion = true;
  }
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  // A family of one son is folded: the father takes over what ReinitialiserPere does not carry,
  // its subject and place, and becomes a simple course again. The son is read before it is
  // deleted.
  if (fils.size() == 1) {
    if (!fusion) ReinitialiserPere(pere);
    TypeCoursXi s;
    LireCours(fils[0], &s);
    SupprimerFilsFusionne(fils[0]);
    RemplacerCoursDansDeposePar(fils[0], pere);
    TypeCoursXi p;
    LireCours(pere, &p);
    p.matiere = s.matiere;
    p.place = s.place;
    if (p.etat == uint8_t(TypeEtatCours::APoser)) p.etat = s.etat;
    if (p.etat == uint8_t(TypeEtatCours::EnEchec)) PrendreRaisonEchec(p, s);
    p.parente = uint8_t(TypeParenteCours::CoursSimple);
    p.compactabilite = 0;
    ModifierArticle(Cours(), pere, &p);
    return pere;
  }
  // A difference of state or place alone is not recorded: reasons 1 and 2 together (3) are stored
  // as 2. The whole family, father included, receives the same value.
  raisons = uint8_t(raisons & ~uint8_t(1));
  fils.push_back(pere);
  for (uint32_t f : fils) {
    TypeCoursXi x;
    LireCours(f, &x);
    x.compactabilite = raisons;
    ModifierArticle(Cours(), f, &x);
  }
  return cours;
}

IPtr<IResultat> TServiceCours::CompacterTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(OU_Compactage, this);
  ATableauCoursDest.clear();
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  return ExecuterSurTableau<TResultatTableauCours>(this, Cours(), ATableauCours, AOption,
                                                   [&](uint32_t cours) { ATableauCoursDest.push_back(CompacterCours(cours)); });
}

// ---- Deletion ---------------------------------------------------------------------------

void TServiceCours::SupprimerDefinitivement(uint32_t cours) {
  // Deletes the course with what hangs from it, the course article last. The record is read first,
  // as the release of the memo needs it.
  TypeCoursXi c;
  LireCours(cours, &c);
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(cours, liste);
  // The resources lose the course on its weeks: the publication of changed
  // weeks must see it as it sees a move.
  for (uint32_t n : liste) {
    MarquerSemainesModifieesRelation(n, 1, 0, false);
    SupprimerArticle(relations, n);
  }
  // Memo first: whether the family shares it is read through the links.
  LibererMemo(cours, c);
  TNetXi* liens = TableNommee("RELATIONPARENTECOURS");
  liste.clear();
  TRelationParenteCours::RelationsDuCours(cours, liste);
  for (uint32_t n : liste) SupprimerArticle(liens, n);
  IPtr<IResultat> resultat;
  SupprimerToutesLesDisponibilites(cours, GenreProprietaireCours, resultat);
  // The table is asked for directly, because TableNommee would refuse the deletion in a base that
  // has no protections.
  if (BaseServices() && BaseServices()->TableParNom("PROTECTIONCOURS")) SupprimerProtectionsDuCours(cours);
  if (Ports().SupprimerLienDuCours) Ports().SupprimerLienDuCours(cours);
  SupprimerArticle(Cours(), cours);
}

// Lighter than ReinitialiserPere: after a son has gone, just the weeks, the count and the
// relations of the father are worked out again. Its other properties stay as they were.
void TServiceCours::RecalculerPere(uint32_t pere) {
  TypeCoursXi p;
  LireCours(pere, &p);
  uint64_t cours = 0, potentiel = 0;
  uint32_t nombre = 0;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  for (uint32_t f : fils) {
    TypeCoursXi s;
    LireCours(f, &s);
    cours |= Cours64(s);
    potentiel |= Potentiel64(s);
    nombre += s.nombreSemaines;
  }
  DefinirCours(p, cours);
  DefinirPotentiel(p, potentiel);
  p.nombreSemaines = nombre;
  ModifierArticle(Cours(), pere, &p);
  // After the father's record is written: ModifierRelation and CreerRelation read it again and cut
  // the relations to the weeks it holds.
  MAJRelationsPere(pere);
  if (!p.coursMobile) {
    RestreindreRelations(pere, cours);
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      RestreindreRelations(f, Cours64(s));
    }
  }
}

// Takes the weeks e out of a simple course: w are those it holds, v those of a mobile course's
// potential. When neither these nor a number of weeks to keep gives anything to do, the refusal is
// answered, not thrown.
IPtr<IResultat> TServiceCours::SupprimerSimpleEnPartie(uint32_t cours, uint64_t e) {
  TypeCoursXi c;
  LireCours(cours, &c);
  const uint64_t w = Cours64(c) & e;
  uint64_t v = 0;
  uint32_t n = 0;
  if (c.coursMobile) {
    v = Potentiel64(c) & e;
    // A mobile course not yet placed can keep no more taught weeks than its remaining potential
    // offers. With 10 weeks to teach, a potential of weeks 1 to 12 and weeks 1 to 8 taken out, 4
    // remain and n is 4.
    if (!EstPlace(c.etat) && !Superposable(c))
      n = std::min<uint32_t>(c.nombreSemaines, uint32_t(Nombre(Potentiel64(c) & ~e)));
  }
  if (v == 0 && w == 0 && n == 0) return AdopterResultat(Nouveau<TResultatBaseSuppressionElementImpossible>());
  RetirerSemaines(cours, v, w, n);
  return nullptr;
}

// Deletes the course on the treated weeks: whole when nothing would be left of it, otherwise by
// cutting those weeks out. recursif marks a son deleted along with its father: it then goes whole,
// without any compaction.
IPtr<IResultat> TServiceCours::SupprimerCoursSurDomaine(uint32_t cours, uint64_t traitees, bool recursif,
                                                        TypeEnsembleEtatCours etats) {
  TTransactionService transaction(this);
  TypeCoursXi c;
  LireCours(cours, &c);
  const uint64_t verrouillees = SemainesVerrouillees();
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  uint64_t e = traitees;
  TCardinalDynArray fils;
  bool filsImpose = false;
  uint64_t placeesFils = 0;
  if (pere) {
    TCours::ListeFils(cours, fils);
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      if (s.etat == uint8_t(TypeEtatCours::Impose)) filsImpose = true;
      if (EstPlace(s.etat)) {
        placeesFils |= Cours64(s);
        // A locked week is spared when a placed son holds it. With weeks 1 to 6 treated, weeks 1
        // and 2 locked and a son placed on weeks 2 to 4, week 2 leaves e while week 1 stays,
        // unless another placed son holds it.
        if (Cours64(s) & traitees) e &= ~(Cours64(s) & verrouillees);
      }
    }
  } else if (EstPlace(c.etat) || c.etat == uint8_t(TypeEtatCours::NonPlacable)) {
    // What happened on a locked week stays.
    e &= ~verrouillees;
  }
  // An imposed course is passed over without error when etats contains that state.
  if (!pere && c.etat == uint8_t(TypeEtatCours::Impose) && etats.Contient(TypeEtatCours::Impose)) return nullptr;
  const uint64_t semaines = (EstPlace(c.etat) || !c.coursMobile) ? Cours64(c) : Potentiel64(c);
  const bool seulementImpose = etats == TypeEnsembleEtatCours{TypeEtatCours::Impose};
  // A simple course or a son goes whole when no week of it lies outside e. A father goes whole
  // when its potential lies inside e, no son is placed on a locked week, and it is not the case
  // that etats holds just the imposed state while a son is imposed.
  const bool entier = recursif || (!pere && (semaines & ~e) == 0) ||
                      (pere && (Potentiel64(c) & ~e) == 0 && (placeesFils & verrouillees) == 0 &&
                       !(seulementImpose && filsImpose));
  if (!entier) {
    IPtr<IResultat> reponse;
    if (Parente(c) == TypeParenteCours::CoursFils) {
      const uint64_t w = Cours64(c) & e;
      uint32_t n = 0;
      if (c.coursMobile && !EstPlace(c.etat) && !Superposable(c))
        n = std::min<uint32_t>(c.nombreSemaines, uint32_t(Nombre(Potentiel64(c) & ~e)));
      // No held week is treated and the count would not change: the son is refused here, and the
      // father's loop below passes on to the next one.
      if (w == 0 && (n == 0 || n == c.nombreSemaines)) Refuser<TResultatBaseAnnulationTraitementAvecErreur>();
      RetirerSemaines(cours, 0, w, n);
    } else if (!pere) {
      reponse = SupprimerSimpleEnPartie(cours, e);
    } else {
      for (uint32_t f : fils) {
        try {
          SupprimerCoursSurDomaine(f, e, false, etats);
        } catch (EResultat&) {
          // A son that keeps its weeks stays as it is.
        }
      }
      // Treating the sons may have compacted the family and folded it into its father. The
      // remaining course is then a simple one and is treated as such.
      LireCours(cours, &c);
      if (Parente(c) == TypeParenteCours::CoursSimple) reponse = SupprimerSimpleEnPartie(cours, e);
    }
    LireCours(cours, &c);
    if (Parente(c) == TypeParenteCours::CoursFils && !recursif) CompacterEtSuivre(cours);
    else if (Parente(c) == TypeParenteCours::CoursPere && !recursif) CompacterCours(cours);
    // The answer may be a refusal that was not thrown, so the transaction is told of it too.
    transaction.Resultat = reponse;
    return reponse;
  }
  // Read before the deletion, which removes the link to the father.
  const uint32_t pereDuFils = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : 0;
  // With recursif true no compaction happens between two sons; one would change the family while
  // its list is still being walked.
  for (uint32_t f : fils) SupprimerCoursSurDomaine(f, e, true, etats);
  SupprimerDefinitivement(cours);
  // A father that has just lost its last son is not treated here; SupprimerTableau deletes it
  // afterwards.
  if (pereDuFils && TCours::NombreFils(pereDuFils) > 0) {
    RecalculerPere(pereDuFils);
    if (!recursif) CompacterCours(pereDuFils);
  }
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerTableau(const TC& ATableauCours, const TD& ADomaineTraitement,
                                                TypeEnsembleEtatCours AEtats, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(OU_Suppression, this);
  TTransactionService transaction(this);
  // Deleting is a change of the courses, and asks for the right to change
  // them. The right to delete courses is the course list's to hold to, which
  // waives it for the owner of a course's protection: asked for here as
  // well, it refused that owner what the list had let him delete.
  VerifierDroit(DroitModifierCours());
  // The families to look at again once their sons are gone.
  TCardinalDynArray familles;
  // The family is noted before anything is deleted, while a son can still name its father. Several
  // sons of one father give a single entry.
  std::set<uint32_t> vues;
  for (uint32_t cours : ATableauCours) {
    TypeCoursXi c;
    if (!TCours::Lire(cours, c)) continue;
    const uint32_t f = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : cours;
    if (vues.insert(f).second) familles.push_back(f);
  }
  IPtr<IResultat> reponse;
  {
    // No compaction until every course is treated: a son merged into its
    // brother in the middle of the list would leave the brother's element
    // without a course, and fail the list.
    TCalcul calcul;
    reponse = ExecuterSurTableau<TResultatTableauCours>(this, Cours(), ATableauCours, AOption, [&](uint32_t cours) {
      return SupprimerCoursSurDomaine(cours, ADomaineTraitement.Semaines(), false, AEtats);
    });
    // A father without sons is deleted on all weeks, which takes the whole-deletion branch: no
    // week lies outside the mask and no son is placed or imposed.
    for (uint32_t f : familles) {
      TypeCoursXi c;
      if (TCours::Lire(f, c) && Parente(c) == TypeParenteCours::CoursPere && TCours::NombreFils(f) == 0)
        SupprimerCoursSurDomaine(f, TypeDomaineHebdomadaire::MasqueSemaines, false,
                                 TypeEnsembleEtatCours{TypeEtatCours::Impose});
    }
  }
  // Outside the calculation, since CompacterCours does nothing while one runs. Each family gets
  // its own try, so one that refuses does not stop the next.
  for (uint32_t f : familles) {
    TypeCoursXi c;
    if (!TCours::Lire(f, c)) continue;
    try {
      CompacterCours(f);
    } catch (EResultat&) {
      // A family that cannot be compacted stays as it is.
    }
  }
  return reponse;
}

// ---- Property changes -------------------------------------------------------------------

IPtr<IResultat> TServiceCours::ModifierFamilles(const TC& liste, uint8_t genre, OOT option, TypePorteeFamille portee,
                                                const std::function<void(void*)>& modification,
                                                const std::function<void(uint32_t cours, const void* avant)>& apres) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  VerifierDroit(DroitModifierCours());
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), liste, option, [&](uint32_t numero) -> IPtr<IResultat> {
    TTransactionService element(this);
    VerifierDroit(DroitModifierCours());
    TypeCoursXi c;
    LireCours(numero, &c);
    const TypeParenteCours parente = Parente(c);
    // The scope decides what a son in the list means. PereSeul refuses it, FilsInchange accepts it
    // without changing it, PereEtFils changes that son alone, and Famille changes it and its
    // father. A father is changed with all its sons in every scope but Simple, which refuses any
    // course that belongs to a family.
    if (parente == TypeParenteCours::CoursFils && portee == TypePorteeFamille::PereSeul)
      Refuser<TResultatBaseContexteIncorrect>();
    if (parente == TypeParenteCours::CoursFils && portee == TypePorteeFamille::FilsInchange) return nullptr;
    // The placement properties of a family are not changed here.
    if (parente != TypeParenteCours::CoursSimple && portee == TypePorteeFamille::Simple)
      Refuser<TResultatBaseContexteIncorrect>();
    TCardinalDynArray cours;
    // A family shares the value: a father's sons take it first.
    if (parente == TypeParenteCours::CoursPere) TCours::ListeFils(numero, cours);
    cours.push_back(numero);
    if (parente == TypeParenteCours::CoursFils && portee == TypePorteeFamille::Famille)
      cours.push_back(TCours::NumeroPere(numero));
    for (uint32_t n : cours) {
      TypeCoursXi x;
      LireCours(n, &x);
      modification(&x);
      ModifierArticle(Cours(), n, &x);
    }
    // Runs after the whole family is written, with the record of the listed course as it was
    // before.
    if (apres) apres(numero, &c);
    return nullptr;
  });
}

// Changes a simple course or a son on the treated weeks and returns the course that carries the
// change: the course itself, the piece split off, or what compaction made of it. A course with no
// taught week among the treated ones is refused.
uint32_t TServiceCours::ModifierSurDomaine(uint32_t numero, uint64_t traitees,
                                          const std::function<void(void*)>& modification, TypeChangementSurDomaine genre,
                                          bool compacter) {
  TypeCoursXi c;
  LireCours(numero, &c);
  // A father changes through its sons.
  if (Parente(c) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
  const bool matiere = genre == TypeChangementSurDomaine::Matiere;
  auto refuser = [&] {
    if (matiere) Refuser<TResultatBaseModificationHorsDomaine>();
    Refuser<TResultatBaseModificationImpossible>();
  };
  if ((SemainesEnseignees(c) & traitees) == 0) refuser();
  const bool place = EstPlace(c.etat);
  bool entier = false;
  if (matiere) {
    // A mobile course that is not placed holds no definite weeks to split off, so it changes
    // whole.
    entier = c.coursMobile && !place;
    if (!place && (traitees & Potentiel64(c)) == 0) refuser();
    if (place && (traitees & (c.coursMobile ? Cours64(c) : Potentiel64(c))) == 0) refuser();
  } else {
    // For the other changes a mobile course counts as without a place when its place is
    // NombrePlaces(), the value CreerFraction and ReinitialiserPere write.
    entier = c.coursMobile && c.place == Cours()->NombrePlaces();
    if (!entier) {
      const bool aPoser = c.etat == uint8_t(TypeEtatCours::APoser);
      if (aPoser && (traitees & Potentiel64(c)) == 0) refuser();
      if (!aPoser && c.coursMobile && (traitees & Cours64(c)) == 0) refuser();
      if (!aPoser && !c.coursMobile && (traitees & Potentiel64(c)) == 0) refuser();
    }
  }
  uint32_t cible = numero;
  // Splitting is needed when some taught week lies outside the treated ones. A course taught on
  // weeks 1 to 4 and treated on weeks 3 to 6 is split, as weeks 1 and 2 must keep the old value;
  // treated on weeks 1 to 10 it changes whole.
  if (!entier && (SemainesEnseignees(c) & ~traitees) != 0) {
    // The treated weeks are split off first, changed, then merged back
    // where they became identical again; a course that cannot be split
    // changes whole.
    uint32_t dans = 0, hors = 0;
    IPtr<IResultat> r = Fractionner(numero, TypeDomaineHebdomadaire::DepuisEntier64(traitees),
                                    uint32_t(Nombre(traitees)), dans, hors);
    if (!(r && r->EstErreur()) && dans != 0) cible = dans;
  }
  TypeCoursXi m;
  LireCours(cible, &m);
  modification(&m);
  ModifierArticle(Cours(), cible, &m);
  // A father's sons come here with compacter false: ModifierCoursSurDomaine compacts once after
  // the last of them, since merging in between could remove a son still in its list.
  if (compacter && Parente(m) == TypeParenteCours::CoursFils) cible = CompacterEtSuivre(cible);
  return cible;
}

// Compacts the family of a son and returns the course to follow from there. The father's number is
// read first, because the link goes if the son does.
uint32_t TServiceCours::CompacterEtSuivre(uint32_t cours) {
  const uint32_t pere = TCours::NumeroPere(cours);
  const uint32_t reste = CompacterCours(cours);
  TypeCoursXi r;
  if (TCours::Lire(cours, r)) return cours;
  // The son merged into a brother or folded into its father.
  return pere && TCours::Lire(pere, r) && Parente(r) == TypeParenteCours::CoursSimple ? pere : reste;
}

// Changes a course on the treated weeks, a father through each of its sons. Courses for which
// dejaFait is true are left alone, which spares them a split and a rewrite.
uint32_t TServiceCours::ModifierCoursSurDomaine(uint32_t numero, uint64_t traitees,
                                               const std::function<void(void*)>& modification,
                                               const std::function<bool(const void*)>& dejaFait,
                                               TypeChangementSurDomaine genre) {
  TypeCoursXi c;
  LireCours(numero, &c);
  if (Parente(c) != TypeParenteCours::CoursPere) {
    if (dejaFait && dejaFait(&c)) return numero;
    return ModifierSurDomaine(numero, traitees, modification, genre, true);
  }
  const uint8_t nonEvaluable = uint8_t(1u << uint8_t(TypeCompactabilite::NonEvaluable));
  // compactabilite holds one bit for each kind of obstacle, numbered by the enumeration. A father
  // with this one set keeps its values, without any error, while memo and subject changes still go
  // through.
  if (genre == TypeChangementSurDomaine::Valeur && (c.compactabilite & nonEvaluable) != 0) return numero;
  TCardinalDynArray fils;
  TCours::ListeFils(numero, fils);
  for (uint32_t f : fils) {
    TypeCoursXi s;
    LireCours(f, &s);
    if (dejaFait && dejaFait(&s)) continue;
    // A son whose weeks the treated weeks miss keeps its value.
    if ((SemainesEnseignees(s) & traitees) == 0) continue;
    ModifierSurDomaine(f, traitees, modification, genre, false);
  }
  // CompacterCours can rebuild the father too, but returns at once while a calculation runs. Done
  // here, the father shows the sons' new memo in both cases.
  if (genre == TypeChangementSurDomaine::Memo) ReinitialiserPere(numero);
  const uint32_t reste = CompacterCours(numero);
  return TCours::Existe(numero) ? numero : reste;
}

IPtr<IResultat> TServiceCours::ModifierTableauSurDomaine(const TC& liste, uint8_t genre, const char* table,
                                                         uint32_t valeur, const TD& domaine, TC& dest, OOT option,
                                                         const std::function<void(void*)>& modification,
                                                         const std::function<bool(const void*)>& dejaFait) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  dest.clear();
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), liste, option, [&](uint32_t numero) -> IPtr<IResultat> {
    TTransactionService element(this);
    VerifierDroit(DroitModifierCours());
    // A site may be none (0); the other values must exist.
    if (table && !(valeur == 0 && std::strcmp(table, NomTableSites) == 0)) VerifierArticle(TableNommee(table), valeur, 0);
    // The destination receives the course that carries the change, which may be a piece split off
    // and not the one listed. A null table marks a memo change, which names no record to check.
    dest.push_back(ModifierCoursSurDomaine(numero, domaine.Semaines(), modification, dejaFait,
                                           table ? TypeChangementSurDomaine::Valeur : TypeChangementSurDomaine::Memo));
    return nullptr;
  });
}

// The member pointer lets all the reference fields share one path. The second function reports a
// course that already has the value, so it is neither split nor written.
IPtr<IResultat> TServiceCours::ModifierValeurTableau(const TC& liste, uint8_t genre, const char* table, uint32_t valeur,
                                                     const TD& domaine, TC& dest, OOT option,
                                                     uint32_t TypeCoursXi::*champ) {
  return ModifierTableauSurDomaine(
      liste, genre, table, valeur, domaine, dest, option,
      [&](void* c) { EcrireChampLien(*static_cast<TypeCoursXi*>(c), champ, valeur); },
      [&](const void* c) { return LireChampLien(*static_cast<const TypeCoursXi*>(c), champ) == valeur; });
}

// An array change of one reference field of the course record, on the
// treated weeks: the operation told, the table the value names, the field.
#define VT_COURS_VALEUR_TABLEAU(Methode, Operation, Table, Champ)                                                   \
  IPtr<IResultat> TServiceCours::Methode(const TC& ATableauCours, uint32_t AValeur, const TD& ADomaineTraitement,   \
                                         TC& ATableauCoursDest, OOT AOption) {                                      \
    return ModifierValeurTableau(ATableauCours, Operation, Table, AValeur, ADomaineTraitement, ATableauCoursDest,   \
                                 AOption, &TypeCoursXi::Champ);                                                     \
  }

// The two weighting methods name the same table, since both fields hold numbers of its records;
// they differ by the operation told and the field written.
VT_COURS_VALEUR_TABLEAU(ModifierPonderationTableau, OU_ModificationPonderation, NomTablePonderations, ponderation)

VT_COURS_VALEUR_TABLEAU(ModifierPonderationT2Tableau, OU_ModificationPonderationT2, NomTablePonderations, ponderationT2)

VT_COURS_VALEUR_TABLEAU(ModifierTypologieTableau, OU_ModificationType, NomTableTypologies, typologie)

VT_COURS_VALEUR_TABLEAU(ModifierSiteTableau, OU_ModificationSite, NomTableSites, site)

IPtr<IResultat> TServiceCours::ModifierEffectifTableau(const TC& ATableauCours, uint32_t AEffectif, OOT AOption) {
  return ModifierFamilles(ATableauCours, OU_ModificationEffectif, AOption, TypePorteeFamille::Famille,
                         [&](void* c) { static_cast<TypeCoursXi*>(c)->effectif = AEffectif; });
}

IPtr<IResultat> TServiceCours::ModifierStatusExportVerdaneTableau(const TC& ATableauCours,
                                                                  TypeStatusExportationVerdane AStatus, OOT AOption) {
  return ModifierFamilles(ATableauCours, OU_ModificationExportVerdane, AOption, TypePorteeFamille::FilsInchange,
                          [&](void* c) {
    static_cast<TypeCoursXi*>(c)->statusExportationVerdane = uint8_t(AStatus);
  });
}

IPtr<IResultat> TServiceCours::ModifierRegroupementDuTableau(const TC& ATableauCours,
                                                             uint32_t ANumeroRegroupementCours, OOT AOption) {
  // Zero takes the courses out of any grouping and names no record, so there is nothing to check.
  if (ANumeroRegroupementCours != 0) VerifierArticle(TableNommee(NomTableRegroupements), ANumeroRegroupementCours, 0);
  return ModifierFamilles(
      ATableauCours, OU_ModificationNoGroupe, AOption, TypePorteeFamille::PereEtFils,
      [&](void* c) { static_cast<TypeCoursXi*>(c)->regroupement = ANumeroRegroupementCours; },
      [&](uint32_t, const void* avant) {
        const uint32_t ancien = static_cast<const TypeCoursXi*>(avant)->regroupement;
        if (ancien == 0 || ancien == ANumeroRegroupementCours) return;
        // The former grouping goes once no course belongs to it.
        IPtr<IServiceRegroupementCours> regroupements = ServiceRegroupementCoursDeListe(Proxies());
        if (!regroupements) return;
        try {
          // Tried each time a course leaves the grouping. If three courses leave it one after the
          // other, the first two attempts are refused and the third, with no course left, deletes
          // it.
          regroupements->Supprimer(ancien);
        } catch (EResultat&) {
          // Courses still belong to it.
        }
      });
}

IPtr<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TC& ATableauCours, bool ARespecterPauses,
                                                              OOT AOption) {
  return ModifierFamilles(ATableauCours, OU_RespecterPauses, AOption, TypePorteeFamille::PereSeul,
                         [&](void* c) { static_cast<TypeCoursXi*>(c)->respecterPauses = ARespecterPauses; });
}


IPtr<IResultat> TServiceCours::ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                                 const std::string& AProprietaire) {
  VT_OUVRIR_CHANGEMENT_COURS(operation, OU_ModifDroitsAcces, ANumeroCours);
  TypeReferenceUtilisateur proprietaire;
  proprietaire.DepuisChaine(AProprietaire);
  // A family shares its protection: the sons follow their father.
  TCardinalDynArray cours{ANumeroCours};
  // The record c is declared by the macro that opens the change, not in this method.
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(ANumeroCours, fils);
    cours.insert(cours.end(), fils.begin(), fils.end());
  }
  for (uint32_t n : cours) {
    TypeCoursXi x;
    LireCours(n, &x);
    x.protection = uint8_t(AProtection);
    x.proprietaire = proprietaire;
    ModifierArticle(Cours(), n, &x);
  }
  return nullptr;
}

// ---- Not built yet: refused, nothing changed ----------------------------------------------


void InstallerFamillesServiceDonnee() {
  // Lets the data service ask about course families through a port, with functions that need no
  // instance of this service.
  TypePortServiceDonnee port;
  port.CoursEstFils = [](uint32_t cours) { return TCours::EstFils(cours); };
  port.FamilleDuCours = [](uint32_t cours, uint32_t& pere, std::vector<uint32_t>& fils) {
    // A father or any of its sons may be given. For a simple course the answer is false, though
    // pere has already been set to the course itself.
    pere = TCours::EstFils(cours) ? TCours::NumeroPere(cours) : cours;
    if (!TCours::EstPere(pere)) return false;
    TCardinalDynArray liste;
    TCours::ListeFils(pere, liste);
    fils.assign(liste.begin(), liste.end());
    // Sorted by number, so callers do not depend on the order in which ListeFils gives the sons.
    std::sort(fils.begin(), fils.end());
    return true;
  };
  // All the criteria fit in fifteen bits, so narrowing the mask to sixteen loses none of them.
  port.ComparerCours = [](uint32_t a, uint32_t b, uint32_t masque) { return ComparerCours(a, b, uint16_t(masque)); };
  port.EcrireCompactabilite = [](uint32_t cours, uint8_t valeur) {
    TypeCoursXi c;
    TNetCours* table = TableCours(BaseCourante());
    // With no service at hand the table comes from the current base. A missing base or course ends
    // the call without an error, and no transaction is opened here.
    if (!table || !TCours::Lire(cours, c)) return;
    c.compactabilite = valeur;
    TServicesBaseTransactionnel::ModifierArticle(table, cours, &c);
  };
  InstallerPortServiceDonnee(std::move(port));
}

// Registering the service also installs the family port, so the data service gets its family
// functions from the same call.
void EnregistrerServiceCours() {
  EnregistrerFabrique<TServiceCours>("TServiceCours");
  InstallerFamillesServiceDonnee();
}

}  // namespace vt
