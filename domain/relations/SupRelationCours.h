#pragma once
// The table of course relations "RELATIONCOURS" (".RLC"): a course reaches its
// resources only through it. One relation says that one resource takes part
// in one course during a set of weeks. The records, the handle XiRelationCours
// and the reading class TRelationCours are in data/relations/RelationsCours.h;
// here are the table with its reader of older files and its verifiers, the
// walker TParcoursRelationsCours, and the routines over the current records
// of the relation, course and resource tables.
//
// Every routine answers false, 0 or an empty result for an article that does
// not exist, and restores the positions it moves unless it says otherwise.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "database/formats/NetXiVT.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"

namespace vt {

VT_TEXTE(SupRelationCours_RS_Export, "Export TNetRelationCours")
VT_TEXTE(SupRelationCours_RS_RessourceInaccessible, "Impossible d'accéder à la ressource")
VT_TEXTE(SupRelationCours_RS_RelationLocale, "Relation cours locale")
VT_TEXTE(SupRelationCours_RS_CoursIncorrect, "NumeroCours incorrect")
VT_TEXTE(SupRelationCours_RS_RessourceIncorrecte, "NumeroRessource incorrect")

// What the relations ask of layers that are built above or beside them.
// An empty entry answers what a base without that layer holds.
struct TypePortRelationsCours {
  // A resource whose computed values must be refreshed (resource screens).
  std::function<void(uint32_t ressource)> RessourceModifiee;
  // The test applied to the resource and the resources related to it
  // (placement engine); the resource alone when unset.
  std::function<bool(uint32_t ressource, const std::function<bool(uint32_t)>& test)> AppliquerAuxRessourcesLiees;
  // Whether resource b is occupied at a place of [debut, fin] in those
  // weeks (occupation grids); false when unset.
  std::function<bool(uint32_t b, uint64_t semaines, uint32_t debut, uint32_t fin)> RessourceOccupee;
  // The unavailabilities of a resource as spans of places with their weeks
  // (availability table); none when unset.
  std::function<void(uint32_t ressource,
                     const std::function<void(uint32_t debut, uint32_t fin, uint64_t semaines)>& visiter)>
      IndisponibilitesDeLaRessource;
  // The current course is closed to the current user; false when unset.
  std::function<bool()> CoursCourantProtege;
};
void InstallerPortRelationsCours(TypePortRelationsCours port);
const TypePortRelationsCours& PortRelationsCours();

// Table(version): the reader of files before 6.0.99, else this class.
class TNetRelationCours : public TNetXiVT {
  VT_TABLE_XI(TNetRelationCours, TypeRelationCoursStockee, TypeRelationCoursXi, 4)
  VT_TABLE_XI_LECTEURS

  void Vider() override;
  // The relations never publish the table's signal: their course's change
  // tells the screens.
  int32_t SignalerTable() override { return 0; }
  // A local relation raises EExceptionSerialisationArticle.
  void AvantModification(uint8_t genre, uint32_t numero, const void* xi) override;
  void ApresModification(uint8_t genre, uint32_t numero) override;
  // Whether the creation of that relation, the last one made in this table,
  // has just stamped the relation's course as changed: whoever created it
  // need not stamp the course again.
  bool CoursMarqueALaCreation(uint32_t relation) const { return relation != 0 && relation == creeeMarquee_; }
  // A course whose relations are being created, restricted or deleted
  // (a new course, a course cut week by week): each change leaves the
  // course as it is (the resources' port is told all the same), and
  // TerminerCoursDiffere stamps it once, its mark worked out, when one
  // changed (answering whether one did). Every stamp rewrites the record
  // and works its mark out again, and only the last one's stays.
  // DiffererCours(0) stops deferring without stamping (the work that
  // failed is rolled back).
  void DiffererCours(uint32_t cours) noexcept {
    coursDiffere_ = cours;
    differeDu_ = false;
  }
  bool CoursDiffere(uint32_t cours) const noexcept { return cours != 0 && cours == coursDiffere_; }
  bool DiffereUnCours() const noexcept { return coursDiffere_ != 0; }
  bool TerminerCoursDiffere();

 protected:
  // The kind of the resource copied into the relation; the error when the
  // resource cannot be reached.
  void CopierGenre(TypeRelationCoursXi& r, IPtr<IResultat>& erreur);

 private:
  // The course of a relation being deleted, between the two hooks.
  uint32_t coursSupprime_ = 0;
  // The relation whose creation stamped its course, until the next change.
  uint32_t creeeMarquee_ = 0;
  // The course whose stamp waits for TerminerCoursDiffere, and whether a
  // relation of it changed meanwhile.
  uint32_t coursDiffere_ = 0;
  bool differeDu_ = false;

  // Stamps the course as changed: whether that worked its mark out, and
  // nothing since.
  bool EstampillerCours(uint32_t cours);
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationCoursAvant7_0_0, TNetRelationCours, sizeof(TypeRelationCoursStockeeAvant7_0_0))

class TRelationCoursAIgnorerLocal : public TIgnorerVerificationArticle {
  VT_CLASSE(TRelationCoursAIgnorerLocal, TIgnorerVerificationArticle)
 public:
  bool AIgnorer(uint32_t numero, const void* xi) override;
};

class TVerificateurCoursDeRelationCours : public TVerificationArticleCorrectionSuppression {
  VT_VERIFICATEUR(TVerificateurCoursDeRelationCours, TVerificationArticleCorrectionSuppression)
};

class TVerificateurRessourceDeRelationCours : public TVerificationArticleCorrectionSuppression {
  VT_VERIFICATEUR(TVerificateurRessourceDeRelationCours, TVerificationArticleCorrectionSuppression)
};

// Joins the table to the product base under "RELATIONCOURS".
void EnregistrerTableRelationsCours();

// ---- The walker ------------------------------------------------------------------------

// Copies the relations of interest and walks the copy, so that the routine
// may create, change or delete relations during the walk. With fusion, the
// relations of one resource in one course are one entry whose weeks are
// their union.
class TParcoursRelationsCours {
 public:
  explicit TParcoursRelationsCours(bool fusion = false) : fusion_(fusion) {}

  bool PositionnerRelations = true, SauverRelations = true;
  bool PositionnerRessource = false, SauverRessource = true;
  bool PositionnerCours = false, SauverCours = true;
  bool ReponseEchec = false;
  bool ToutesSemaines = true;
  bool AccepterSansSemaine = false;
  uint64_t Semaines = TypeDomaineHebdomadaire::MasqueSemaines;

  void RelationsDeLaRessource(uint32_t ressource);
  void RelationsDuCours(uint32_t cours);
  void RelationsRessourceCours(uint32_t ressource, uint32_t cours);
  // Index 0 (gathering order), 3 (resource, course) or 4 (course, genre, resource).
  bool Parcourir(int32_t index, const TAppelParcours& appel);

 private:
  void Ajouter(uint32_t numero, const TypeRelationCoursXi& r);
  bool fusion_;
  std::vector<std::pair<uint32_t, TypeRelationCoursXi>> copie_;
  // The entry of each (course, genre, resource) when merging.
  std::map<std::tuple<uint32_t, uint8_t, uint32_t>, size_t> fusionnees_;
};

// Adds the relations between them to a sorted list of numbers.
void RelationsRessourceCours(uint32_t ressource, uint32_t cours, TypeIndices& relations);

// ---- Positions and ranks ----------------------------------------------------------------

// The i-th relation (from 1, by article number) between them made current;
// false, the table left where it was, for 0 or beyond their count.
bool PositionnerRelationCours(uint32_t cours, uint32_t ressource, uint32_t rang);
uint32_t RangRelationCoursCourante();
uint32_t RangRelationCours(uint32_t relation);
// In that course, the relation of the current relation's resource with the
// current relation's rank.
bool PositionnerRelationHomologue(uint32_t cours);
bool PositionnerRelationHomologueCoursCourant();

// ---- Walks ----------------------------------------------------------------------------------

bool ParcourirRelationsDuCours(uint32_t cours, const TAppelParcours& appel, bool sauverPosition);
bool ParcourirRessourcesCoursCourant(const TAppelParcours& appel, bool sauverPosition);
bool ParcourirRelationsRessourceCours(uint32_t ressource, uint32_t cours, const TAppelParcours& appel,
                                      bool sauverPosition);
// The relation and its course current during the call.
bool ParcourirRelationsDeLaRessource(uint32_t ressource, const TAppelParcours& appel, uint64_t semaines,
                                     bool accepterSansSemaine, bool toutesSemaines, bool fusion);

// ---- Weeks of a resource in a course ---------------------------------------------------------

// The union of the weeks of every relation between them (and, when asked,
// of the resources related to it by part links or composition), within the
// course's weeks (semainesCours) or its potential weeks.
void DomaineRessourceDansCours(uint32_t ressource, uint32_t cours, bool semainesCours, uint64_t& semaines,
                               bool avecLiensParties, bool avecRessourcesLiees);
// The resource's first relation in the course meets the weeks (a group never).
bool RessourceDansCoursSurDomaine(uint32_t ressource, uint32_t cours, uint64_t semaines, bool placeesSeulement);
bool RessourceConcerneeParCours(bool avecRessourcesLiees, bool avecComposantes, uint32_t ressource,
                                uint64_t semaines, uint32_t cours);
bool RessourcePresenteDansCoursSurDomaine(uint32_t ressource, uint32_t cours, bool sauverPosition, bool avecFils,
                                          uint64_t semaines);
void DomaineRessourceDansCoursAvecLiees(uint32_t ressource, uint32_t cours, uint64_t semaines,
                                        uint64_t& resultat);
bool RessourcesSansConflit(uint32_t a, uint32_t b, bool avecPrincipales);
bool RessourceDisponiblePourCoursDe(uint32_t b, uint32_t a);
// The two resources have no course in common (the courses of a walked);
// with the flag and different reference resources, the same test is made
// on the reference resources too.
bool SansCoursCommun(uint32_t a, uint32_t b, bool aussiRessourcesDeReference);

// ---- Counts and collections -------------------------------------------------------------------

uint32_t NombreRessourcesElevesDuCours(uint32_t cours);
uint32_t NombreRessourcesCoursCourant();
void SallesParSemaineCoursCourant(uint32_t salleOuGroupe, std::array<uint32_t, 52>& compteurs);
void CoursProtegesRessourceCourante(TypeIndices& cours);
void CollecterRessourcesCoursCourant(TypeIndices& ressources, uint64_t semaines);

// ---- Deletions through the course service ------------------------------------------------------

void SupprimerRelationsCours(const TCardinalDynArray& relations, bool avecFils);
bool SupprimerRelationsCoursRessourceCourants();

// ---- Walk callbacks ----------------------------------------------------------------------------

TAppelParcours RelationCouranteSurDomaine(uint64_t semaines);
TAppelParcours AjouterSemainesRelationCourante(uint64_t& semaines);
TAppelParcours AjouterRelationCouranteAIndices(TypeIndices& indices);
TAppelParcours AjouterRelationCouranteEnFin(TypeIndices& indices);

}  // namespace vt
