#pragma once
// The lines of the teaching services, and the total lines that make them a
// tree: rubric, then resource or subject, then a third grouping, then the
// course lines. The computation adds the detail lines (one per course,
// resource, rubric and set of attending partial groups); `Cumuler` then adds
// the totals, and the display, the prints and the export walk `Ordre()`.
//
//   TLignesServices t(vue);
//   t.AjouterDetail(ligne);             // Niveau 3, Cours != 0
//   t.Cumuler(sources);                 // the totals and, for the teachers, the grand totals
//   for (uint32_t n : t.Ordre()) ... t.Ligne(n) ...
//
// Nothing here reads the base: what the totals need of a resource (its
// statutory service, its rubrics, a course's teachers) comes from the
// caller through `TSourcesTotaux`.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "screens/curriculum/rules/DureesServices.h"

namespace vt::services {

// The four services views, by the tab that shows them.
enum TModeServices : uint8_t { MS_Matieres = 0, MS_Professeurs = 1, MS_Diplomes = 2, MS_Salles = 3 };

// What a column position groups by (the column order of the view).
enum TCritereService : uint8_t { CS_Rien = 0, CS_Famille = 1, CS_Matiere = 2, CS_Professeur = 3, CS_Diplome = 4, CS_Salle = 5 };

struct TVueServices {
  TModeServices Mode = MS_Professeurs;
  // Subjects view: the lines carry the subject, a grouping level.
  bool AvecColonneMatiere = true;
  // What positions 1..5 of the view's columns group by (index 0 unused).
  std::array<uint8_t, 6> Colonnes{};
  // The deepest level shown, 0..3.
  uint8_t NiveauAffiche = 3;
  bool TroisiemeParMatiere() const noexcept { return Colonnes[3] == CS_Matiere; }
};

// One named rubric cell: "family/sub-family", cut to 30 characters.
struct TCelluleRubrique {
  std::string Nom;
  int64_t Duree = 0;
};

struct TLigneService {
  bool Visible = false;
  uint32_t Cours = 0;  // 0 on total lines
  uint32_t RangMatiere = 0;
  uint32_t RangRubrique = 0;
  uint32_t LigneParente = 0;  // the total line it adds into, 0 none
  uint32_t Niveau = 3;        // 3 detail, 0..2 totals
  uint32_t RangRessource = 0;
  uint32_t Ponderation = 0;
  std::vector<uint32_t> SousRessources;    // sorted
  std::vector<uint32_t> AutresRessources;  // sorted; rooms view
  int64_t Apport = 0;                      // statutory service, seconds
  TDureesLigne Durees;
  std::vector<TCelluleRubrique> Cellules;
  uint64_t Semaines = 0;

  int64_t Enseignee() const noexcept { return Durees.Enseignee.SommeSurDomaine(MasqueSemainesServices); }
  int64_t SurFeries() const noexcept { return Durees.SurFeries.SommeSurDomaine(MasqueSemainesServices); }
  int64_t NonPlaces() const noexcept { return Durees.NonPlaces.SommeSurDomaine(MasqueSemainesServices); }
  int64_t Ponderee() const noexcept { return Durees.Ponderation.SommeSurDomaine(MasqueSemainesServices); }
};

// What the totals read of the base.
struct TSourcesTotaux {
  // A resource's statutory service in seconds (0 for what is not a teacher);
  // the resource is given by its rank.
  std::function<int64_t(uint32_t rang)> Apport;
  // The teachers' totals (teachers view, without "extracted courses only"):
  // the computation's teachers by rank, and the rubric ranks of each in the
  // chosen family (empty: none).
  std::vector<uint32_t> Enseignants;
  std::function<std::vector<uint32_t>(uint32_t rang)> RubriquesEnseignant;
  bool AvecLignesEnseignants = false;
  // Lines without rubric are listed.
  bool SansRubriqueAffichee = true;
  // For the grand totals' duplicates: the teachers of a course, by rank,
  // and how many sub-families of a rubric's family a teacher belongs to.
  std::function<std::vector<uint32_t>(uint32_t cours)> EnseignantsDuCours;
  std::function<uint32_t(uint32_t rangRubrique, uint32_t rang)> SousFamillesDansFamille;
  // Holidays counted: they join the placed hours of the grand totals.
  bool ComptabiliserFeries = false;
};

// The teachers view's grand totals, 64-bit seconds.
struct TTotauxGeneraux {
  int64_t Apport = 0, Enseignee = 0, Ponderation = 0, SurFeries = 0, NonPlaces = 0;
  std::vector<TCelluleRubrique> Cellules;
};

class TLignesServices {
 public:
  // The lines' storage comes from the last table freed: a line holds its
  // weeks' arrays (1.8 KB), and memory the process has never touched costs
  // a fault per page, which made a computation's time follow the size of
  // the base rather than its lines.
  explicit TLignesServices(TVueServices vue);
  ~TLignesServices();
  TLignesServices(TLignesServices&&) noexcept = default;
  TLignesServices& operator=(TLignesServices&&) noexcept = default;
  TLignesServices(const TLignesServices&) = default;
  TLignesServices& operator=(const TLignesServices&) = default;
  // Room for this many lines at once, so that they are not moved again.
  void Reserver(size_t lignes) { lignes_.reserve(lignes); }

  const TVueServices& Vue() const noexcept { return vue_; }
  // A detail line, with its level, visibility and course set by the view.
  uint32_t AjouterDetail(TLigneService&& ligne);
  // Every line taken off (a replacing extraction starts again).
  void Vider() noexcept {
    lignes_.clear();
    totaux_par_cle_.clear();
  }
  // Removes the detail lines the predicate picks (before `Cumuler`).
  void SupprimerDetails(const std::function<bool(const TLigneService&)>& supprimer);
  // The total lines and, in the teachers view, the grand totals.
  void Cumuler(const TSourcesTotaux& sources);

  uint32_t Nombre() const noexcept { return uint32_t(lignes_.size()); }
  // Lines by number from 1.
  const TLigneService& Ligne(uint32_t numero) const { return lignes_.at(numero - 1); }
  // Every line in display order, the visible ones first.
  std::vector<uint32_t> Ordre() const;
  uint32_t NombreVisibles() const;
  // The level shown changes only the lines' visibility.
  void AfficherNiveau(uint8_t niveau);
  // A total line expanded (its children shown) or collapsed (every line
  // beneath it hidden, down to the courses).
  void BasculerLigne(uint32_t numero, bool deployer);
  const TTotauxGeneraux& Totaux() const noexcept { return totaux_; }

  // -1, 0, 1 in the view's display order.
  int32_t ComparerAffichage(const TLigneService& a, const TLigneService& b) const;

 private:
  struct TCle {
    uint32_t Rubrique = 0, Matiere = 0, Ressource = 0, Niveau = 0;
    std::vector<uint32_t> Sous, Autres;
    auto operator<=>(const TCle&) const = default;
  };
  uint32_t TotalPour(const TLigneService& detail, uint32_t niveau);
  void AjouterAuTotal(uint32_t total, const TLigneService& detail, bool avecCellules);
  bool VisibleAuNiveau(uint32_t niveau) const noexcept;
  void TotauxGeneraux(const std::map<std::pair<uint32_t, uint32_t>, int64_t>& apports, const TTotauxGeneraux& doubles);

  TVueServices vue_;
  std::vector<TLigneService> lignes_;
  std::map<TCle, uint32_t> totaux_par_cle_;
  TTotauxGeneraux totaux_;
};

}  // namespace vt::services
