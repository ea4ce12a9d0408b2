#pragma once
// The grids of a timetable print: given the resources (or students) chosen
// in a print screen and the timetable options, which grids are printed (one
// per resource and period: the whole weeks, runs of unchanged weeks, week by
// week, weeks as lines, or months), in which order, and what each grid
// shows besides its courses: tranche labels, title, public-holiday marks,
// availability cells, the composition of a group and the calendar periods.
// After a run it tells on which page each grid was printed, so that the
// output can be cut per resource.
//
// A print holds a few hundred grids: they are kept in a vector in creation
// order, the walk orders being sorted lists of their positions.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauIndices.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/product/rules/SourcesGrillesVT.h"

namespace vt {

// The key is the plannings' too: one text of the language module.
inline const TChaineRessource ImpressionSupGrilleFerie{"SupGrilleFerie", "Férié"};
VT_TEXTE(SupConstImpressionInitialeSemaine, "S")

// Runs of consecutive weeks of a set, each a set of its own, in week order.
std::vector<uint64_t> SequencesDeSemaines(uint64_t semaines);
// A partition of weeks (runs, each a set) cut by x: an element lying across
// x's edges is cut into its runs inside and outside x; the weeks of x not
// yet covered before, between or after the elements are added as runs.
// `imprimees` bounds the weeks added after the last element.
std::vector<uint64_t> ScinderPartition(const std::vector<uint64_t>& partition, uint64_t x, uint64_t imprimees);
// The weeks of `semaines` no element holds, added as runs, every element
// then placed in order of its first week.
void CompleterPartition(std::vector<uint64_t>& partition, uint64_t semaines);

struct TypeGrilleRessource {
  uint32_t Ressource = 0;   // the resource, or the student of a student grid
  uint8_t GenreGrille = 0;  // the resource's genre, 6 for a student
  std::vector<uint32_t> RessourcesGrille;
  TypeDomaineHebdomadaire Domaine;  // empty for a month grid
  uint8_t Periode = 0;              // the month of a month grid
  uint32_t Page = 0;                // printed on, 0 until then
  uint32_t Ordre = 0;               // creation number from 1
};

class TRessourcesGrilles : public TSourcesGrillesVT {
 public:
  explicit TRessourcesGrilles(uint8_t genre) : Genre(genre) {}

  int32_t Initialiser(const TOptionsImprimableGrille& options) override;
  void Vider() override;
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) override;
  // The grid's number: its position in creation order, from 1.
  uint32_t GrilleCourante() override { return courante_ < 0 ? 0 : uint32_t(ordre_[size_t(courante_)]) + 1; }
  void Suivante() override;
  void Positionner(uint32_t grille) override;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& c) override;
  std::string TexteFond(int32_t tranche, uint32_t jour, const TOptionsImprimableGrille& options) override;
  std::string LibelleTranche(int32_t tranche, bool formeLongue, const TOptionsImprimableGrille& options) override;
  std::string TitreGrille(const TOptionsImprimableGrille& options, int32_t niveau) override;
  void NoterPage(int32_t page) override;
  void DomaineGrille(TypeDomaineHebdomadaire& semaines) override;

  // Reads the current grid's resource into the resource table's cursor.
  bool LireRessourceCourante();
  const std::vector<TypeGrilleRessource>& Grilles() const noexcept { return grilles_; }
  const TypeGrilleRessource* Courante() const {
    return courante_ < 0 ? nullptr : &grilles_[size_t(ordre_[size_t(courante_)])];
  }
  int32_t IndexParcours() const noexcept { return indexParcours_; }

  // The grids printed on a page, by page then resource: their numbers,
  // resources, weeks and months.
  std::vector<uint32_t> GrillesDeLaPage(uint32_t page) const;
  std::vector<uint32_t> RessourcesDeLaPage(uint32_t page) const;
  std::vector<TypeDomaineHebdomadaire> DomainesDeLaPage(uint32_t page) const;
  std::vector<uint8_t> PeriodesDeLaPage(uint32_t page) const;
  // The grids of a resource, in walk order.
  std::vector<uint32_t> GrillesDeLaRessource(uint32_t ressource) const;
  // The resource of the first grid (walk order) printed on the page, else
  // on the nearest page before; 0 when none.
  uint32_t RessourceDeLaPage(uint32_t page) const;
  // The current grid's group components joined by ", ".
  std::string TexteComposition() const;
  // The period lines of the calendar of the current grid's resource, or of
  // the classes of its student (each calendar once).
  std::vector<std::string> PeriodesCalendrier() const;

  const uint8_t Genre;

 protected:
  // The resources whose availabilities count for the current grid, sorted.
  std::vector<uint32_t> RessourcesDisponibilites() const;
  // The weeks and default day of a tranche (Algorithm of the availability
  // cells); empty weeks when the month has no such day.
  void SemainesEtJourTranche(const TOptionsImprimableEmploi& o, int32_t tranche, TypeDomaineHebdomadaire& semaines,
                             int32_t& jour) const;
  void RemplirDisponibilites(const TOptionsImprimableEmploi& o, TCoordsUtilesGrille& c,
                             TMatriceDisponibilites& matrice);

 private:
  void GrillesDesRessources(const TOptionsImprimableEmploi& o);
  void GrillesDesEtudiants(const TOptionsImprimableEmploi& o);
  void GrillesDeLaRessource(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& ressources,
                            const TOptionsImprimableEmploi& o, bool etudiant);
  std::vector<uint64_t> PartitionParCours(const std::vector<uint32_t>& ressources, const TOptionsImprimableEmploi& o);
  bool GrilleAvecCours(bool etudiant, uint32_t ressource, const TOptionsImprimableEmploi& o, uint8_t periode,
                       int32_t semaine, const std::vector<uint32_t>& ressources);
  void AjouterGrille(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& ressources,
                     const TypeDomaineHebdomadaire& domaine, uint8_t periode);
  void Trier();
  // Positions of the grids printed on a page, by page then resource.
  std::vector<size_t> PositionsDeLaPage(uint32_t page) const;

  std::vector<TypeGrilleRessource> grilles_;
  std::vector<int32_t> ordre_;  // grid positions in walk order
  int32_t courante_ = -1;       // position in ordre_
  int32_t indexParcours_ = 0;
};

// The occupation cells of the occupation print: a count of occupations and
// whether the occupying room stands for several rooms.
class TDisponibilitesOccupationImp : public TDisponibilitesImp {
 public:
  int32_t Nombre = 0;
  bool Plusieurs = false;
};

class TMatriceDisponibilitesOccupationVT : public TMatriceDisponibilitesVT {
 protected:
  std::unique_ptr<TCelluleDisponibilite> CreerCellule() override {
    return std::make_unique<TDisponibilitesOccupationImp>();
  }
};

class TRessourcesGrillesDisponibilites : public TRessourcesGrilles {
 public:
  using TRessourcesGrilles::TRessourcesGrilles;
  std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille& options,
                                                                     TCoordsUtilesGrille& c) override;
};

// The apprenticeship-centre weekly follow-up of a teacher over some weeks,
// as the texts of the eight columns of its printed table (contribution, T1,
// conventional, programmed and realised T2, T3, A1, A2). Computed by the
// teaching-service layer, which fills it at start; until then the cells stay
// empty.
struct TPortSuiviCFAImpression {
  std::function<std::vector<std::string>(uint32_t professeur, uint64_t semaines)> Textes;
};
TPortSuiviCFAImpression& PortSuiviCFAImpression();

}  // namespace vt
