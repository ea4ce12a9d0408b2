#pragma once
// What a printed week grid holds, without drawing: the grids of a source, the
// courses of one grid with their clusters and lanes, the tranches and horaires
// shown, the hour segments of the scale and the text items of a course.
//
// A grid has two axes: tranches (the days of a timetable, the resources or
// days of a planning) and horaires (slots of a day, or places of several days
// one after the other: horaire = day x PlacesParJour + slot).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/rules/Blocs.h"
#include "printing/rules/OptionsGrille.h"

namespace vt {

// Font style bits of a text item.
inline constexpr uint8_t kStyleGras = 1, kStyleItalique = 2, kStyleSouligne = 4, kStyleBarre = 8;
// How an item joins the one before it.
inline constexpr uint8_t kEnchainementNumero = 0, kEnchainementPremier = 1, kEnchainementNouvelleLigne = 2,
                         kEnchainementMemeLigne = 3, kEnchainementFin = 4;

struct TypeInfoCours {
  std::string Texte;
  uint8_t Style = 0;
  uint8_t Enchainement = kEnchainementNouvelleLigne;
  bool operator==(const TypeInfoCours&) const = default;
};
using TypeInfosCours = std::vector<TypeInfoCours>;

// Owns a copy of one course's items.
class TInfosCours {
 public:
  explicit TInfosCours(TypeInfosCours infos) : infos_(std::move(infos)) {}
  const TypeInfosCours& Infos() const noexcept { return infos_; }
  // Same items, kinds and styles; texts compared case-sensitively.
  bool Egal(const TypeInfosCours& autres) const { return infos_ == autres; }

 private:
  TypeInfosCours infos_;
};

// A sorted set of 32-bit values without duplicates, searched by bisection.
class TEnsembleCardinaux {
 public:
  TEnsembleCardinaux() { valeurs_.reserve(100); }
  // Values mostly come in ascending order (the horaires of the shown days).
  void Ajouter(uint32_t v) {
    if (valeurs_.empty() || valeurs_.back() < v)
      valeurs_.push_back(v);
    else
      Inserer(v);
  }
  bool Contient(uint32_t v) const;
  // Index of v, -1 when absent.
  int32_t Indice(uint32_t v) const;
  void Vider() { valeurs_.clear(); }
  int32_t Nombre() const noexcept { return int32_t(valeurs_.size()); }
  bool EstVide() const noexcept { return valeurs_.empty(); }
  uint32_t operator[](int32_t i) const { return valeurs_[size_t(i)]; }
  const std::vector<uint32_t>& Valeurs() const noexcept { return valeurs_; }

 private:
  void Inserer(uint32_t v);
  std::vector<uint32_t> valeurs_;
};

// Bits of a segment's marks.
inline constexpr uint8_t kSegmentPremier = 1, kSegmentDernier = 2, kSegmentInterieur = 4;

struct TypeSegmentHoraire {
  uint32_t Premier = 0, Dernier = 0;  // indexes into the shown horaires
  std::string LibelleDebut, LibelleFin;
  uint8_t Marques = 0;
  bool operator==(const TypeSegmentHoraire&) const = default;
};

struct TypeSegmentsHoraires {
  std::vector<TypeSegmentHoraire> Segments;
  int32_t Nombre() const noexcept { return int32_t(Segments.size()); }
  void Vider() { Segments.clear(); }
  int32_t Ajouter(TypeSegmentHoraire s) {
    Segments.push_back(std::move(s));
    return Nombre() - 1;
  }
  bool AvecDeuxLibelles(int32_t i) const {
    return !Segments[size_t(i)].LibelleDebut.empty() && !Segments[size_t(i)].LibelleFin.empty();
  }
};

// The horaires 0 .. nombre - 1 taken in runs, in order: fait(premier,
// dernier) for each run, where suite(i) tells whether horaire i + 1 carries
// on the run of horaire i. The grids draw a day's scale, names and
// background texts once over the day's run of horaires.
template <class Suite, class Fait>
void ParSuitesHoraires(int32_t nombre, Suite suite, Fait fait) {
  int32_t debut = 0;
  for (int32_t i = 0; i < nombre; ++i) {
    if (i + 1 < nombre && suite(i)) continue;
    fait(debut, i);
    debut = i + 1;
  }
}

// The tranches and horaires shown by one grid.
class TCoordsUtilesGrille {
 public:
  explicit TCoordsUtilesGrille(uint32_t placesParJour) : PlacesParJour(placesParJour) {}
  virtual ~TCoordsUtilesGrille() = default;

  // Every tranche of the grid, in display order.
  virtual void ListerTranches(const TOptionsImprimableGrille& options, std::vector<int32_t>& tranches) = 0;
  // genre 0 start, 1 end; without force a label may be empty where the
  // scale prints none.
  virtual std::string LibelleHoraire(int32_t genre, uint32_t horaire, bool force) = 0;
  virtual std::string LibelleJour(uint32_t jour, bool formeLongue) = 0;
  virtual std::string LibelleSequence(uint32_t /*numero*/) { return {}; }

  void Vider();
  void AjouterCours(uint32_t debut, uint32_t duree);
  void AjouterTranche(int32_t tranche);
  void Calculer(const TOptionsImprimableGrille& options);

  int32_t NombreHoraires() const noexcept { return HorairesVisibles.Nombre(); }
  int32_t NombreTranches() const noexcept { return int32_t(Tranches.size()); }
  uint32_t PremierHoraire() const { return HorairesVisibles[0]; }
  uint32_t DernierHoraire() const { return HorairesVisibles[NombreHoraires() - 1]; }
  int32_t IndiceHoraire(uint32_t h) const { return HorairesVisibles.Indice(h); }
  int32_t IndiceTranche(int32_t t) const;
  uint32_t Horaire(int32_t i) const { return HorairesVisibles[i]; }
  uint32_t Creneau(int32_t i) const;
  uint32_t Jour(int32_t defaut, int32_t i) const;
  bool AvecJours() const noexcept { return PlacesParJour != 0; }
  // The runs of the visible horaires of one day each (the day of tranche
  // `defaut`, as Jour gives it).
  template <class Fait>
  void ParJours(int32_t defaut, Fait fait) const {
    ParSuitesHoraires(NombreHoraires(), [&](int32_t i) { return Jour(defaut, i + 1) == Jour(defaut, i); }, fait);
  }
  bool FinDistincte(uint32_t h);

  void DebuterSegments() { indiceSegment_ = 0; }
  bool SegmentSuivant(TypeSegmentHoraire& s);
  void CalculerSegments(TypeSegmentsHoraires& segments);

  const uint32_t PlacesParJour;
  TEnsembleCardinaux TranchesOccupees, HorairesOccupes, DebutsCours, FinsCours, HorairesVisibles;
  std::vector<int32_t> Tranches;  // shown, ascending

 private:
  uint32_t indiceSegment_ = 0;
};

struct TypeCoursDansGrille {
  uint32_t NumeroCours = 0;
  int32_t Tranche = 0;
  uint32_t Debut = 0, Duree = 0;
  int32_t Demi = 0;  // 0 full width, 1 left half, 2 right half
  uint32_t CleTri1 = 0, CleTri2 = 0;
  uint32_t Amas = 0;
  uint8_t Seul = 0;
  uint32_t NombreCouloirs = 0, Couloir = 0;
  uint32_t Lien = 0;
  uint8_t AvecLibelleDebut = 0, AvecLibelleFin = 0, FinDedans = 0;
};

// Where a course is drawn: its tranche and first horaire as indexes of the
// shown ones, and its share of the column's width.
struct TypeGeometrieCours {
  int32_t IndiceTranche = -1, IndiceHoraire = -1;
  uint32_t Duree = 0;
  double Decalage = 0, Largeur = 1;
};

// The courses of one grid. A grid holds tens of courses: the three orders of
// the passes are kept as sorted lists of positions rather than a record store.
class TCoursDansGrille {
 public:
  TCoursDansGrille() = default;
  virtual ~TCoursDansGrille() = default;

  // Background and text colours ($BBGGRR) of the current course.
  virtual void Couleurs(const TOptionsImprimableGrille& options, uint32_t& fond, uint32_t& texte) = 0;
  virtual void Remplir(const TOptionsImprimableGrille& options, bool arretAuPremier) = 0;
  virtual void InfosCours(const TOptionsImprimableGrille& options, TypeInfosCours& infos) = 0;

  void Initialiser() {
    cours_.clear();
    ordre_.clear();
    courant_ = -1;
  }
  void Ajouter(const TypeCoursDansGrille& c);
  void Calculer(const TOptionsImprimableGrille& options);
  void AvantPremier() { courant_ = -1; }
  bool Suivant();
  bool EstVide() const noexcept { return cours_.empty(); }
  int32_t Nombre() const noexcept { return int32_t(cours_.size()); }
  uint32_t NumeroCours() const { return Courant() ? Courant()->NumeroCours : 0; }
  int32_t Tranche() const { return Courant() ? Courant()->Tranche : 0; }
  uint32_t Duree() const { return Courant() ? Courant()->Duree : 0; }
  const TypeCoursDansGrille* Courant() const;
  void Geometrie(TypeGeometrieCours& g) const;
  void LibellesHoraires(std::string& debut, std::string& fin, bool& finDedans);

  TCoordsUtilesGrille& Coordonnees() const { return *coordonnees_; }
  void FixerCoordonnees(std::unique_ptr<TCoordsUtilesGrille> c) { coordonnees_ = std::move(c); }

 private:
  void CalculerAmas(const TOptionsImprimableGrille& options);
  void CalculerCouloirs();
  void CalculerLibelles();

  std::vector<TypeCoursDansGrille> cours_;
  std::vector<size_t> ordre_;  // drawing order: tranche, start, course
  int32_t courant_ = -1;       // position in ordre_
  std::unique_ptr<TCoordsUtilesGrille> coordonnees_;
};

// A box of the hour display by sequences of L slots: its first shown horaire,
// its span, whether it is a whole sequence, and the sequence number of its
// label (-1: no label).
struct TypeBoiteSequence {
  int32_t Premier = 0, Nombre = 1;
  bool Pleine = false;
  int64_t Sequence = -1;
  bool operator==(const TypeBoiteSequence&) const = default;
};
// The boxes over the shown horaires: L the sequence length (0 counts as 1),
// e the lunch break's end slot, E the sequences' end bound, B the restart of
// the sequences after the lunch break.
std::vector<TypeBoiteSequence> BoitesSequences(const TCoordsUtilesGrille& c, uint32_t L, uint32_t e, uint32_t E,
                                               bool B);
// True when shown horaire i starts a sequence (the inner grid lines).
bool DebutSequence(const TCoordsUtilesGrille& c, int32_t i, uint32_t L, uint32_t e, bool B);

// One availability cell per (shown tranche, shown horaire) of a grid; what a
// cell records is the product's.
class TCelluleDisponibilite {
 public:
  virtual ~TCelluleDisponibilite() = default;
};

class TMatriceDisponibilites {
 public:
  virtual ~TMatriceDisponibilites() = default;
  // Every cell is created through CreerCellule; call once after construction.
  void Dimensionner(int32_t lignes, int32_t colonnes);
  int32_t NombreLignes() const noexcept { return lignes_; }
  int32_t NombreColonnes() const noexcept { return colonnes_; }
  TCelluleDisponibilite& Cellule(int32_t ligne, int32_t colonne);

 protected:
  virtual std::unique_ptr<TCelluleDisponibilite> CreerCellule() = 0;

 private:
  int32_t lignes_ = 0, colonnes_ = 0;
  std::vector<std::vector<std::unique_ptr<TCelluleDisponibilite>>> cellules_;
};

// The grids of a print, walked one at a time.
class TSourcesGrilles {
 public:
  virtual ~TSourcesGrilles() = default;
  // Builds the list and moves to the first grid; the number of grids.
  virtual int32_t Initialiser(const TOptionsImprimableGrille& options) = 0;
  virtual void Vider() = 0;
  virtual std::unique_ptr<TCoursDansGrille> CreerCoursDansGrille(const TOptionsImprimableGrille& options) = 0;
  // Unique within the source; 0 when none.
  virtual uint32_t GrilleCourante() = 0;
  virtual bool EstTermine() = 0;
  virtual void Suivante() = 0;
  virtual void Positionner(uint32_t grille) = 0;
  virtual bool EstDebutGroupe() = 0;
  // Availability cells of the current grid, or none when no availability is
  // shaded ("RenduGrille.Disponibilites" empty).
  virtual std::unique_ptr<TMatriceDisponibilites> CreerMatriceDisponibilites(const TOptionsImprimableGrille&,
                                                                             TCoordsUtilesGrille&) {
    return nullptr;
  }
  virtual std::string TexteFond(int32_t /*tranche*/, uint32_t /*jour*/, const TOptionsImprimableGrille&) {
    return {};
  }
  virtual std::string LibelleTranche(int32_t tranche, bool formeLongue, const TOptionsImprimableGrille& options) = 0;
  virtual uint8_t StyleTranche(int32_t /*tranche*/, const TOptionsImprimableGrille& options) {
    return options.StyleTranches;
  }
  // Level 0 the most detailed, 2 the shortest.
  virtual std::string TitreGrille(const TOptionsImprimableGrille& options, int32_t niveau) = 0;
  virtual void NoterPage(int32_t /*page*/) {}
};

// True when the current grid of the source holds no course.
bool GrilleSansCours(TSourcesGrilles& source, const TOptionsImprimableGrille& options);

// The column layout of a grid block: 0 the left header, 1..Nombre the data,
// Nombre + 1 an empty column, Nombre + 2 the right header.
class TColonnesImprimableGrille : public TColonnesImprimable {
 public:
  int32_t Nombre() const override { return nombre_; }
  int32_t Position(int32_t i) const override;
  int32_t Largeur(int32_t i) const override;
  void FixerLargeurTotale(int32_t largeur) override;
  // Columns sized for at least n while reel are drawn (reel 0: n).
  void FixerNombre(int32_t n, int32_t reel);

  int32_t LargeurPremiere = 0, LargeurDerniere = 0, LargeurColonne = 0;

 private:
  int32_t nombre_ = 0;
};

}  // namespace vt
