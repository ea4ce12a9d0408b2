// The grids of a planning print and what each of them shows.

#include "printing/product/rules/JoursGrilles.h"

#include <algorithm>
#include <bit>

#include "base/temps/Grille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/calendar/Calendrier.h"
#include "printing/product/rules/RessourcesGrilles.h"
#include "printing/product/rules/RessourcesParGrille.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

bool EstPartieRessource(uint32_t r) {
  const G g = TRessource::Genre(r);
  return g == G::TD || g == G::Option;
}

// A TD group or option of that class (the class of its partition).
bool PartieDeLaClasse(const std::vector<uint32_t>& ligne, uint32_t classe) {
  return !ligne.empty() && EstPartieRessource(ligne.front()) && TRessource::RessourceDeReference(ligne.front()) == classe;
}

// 0 stands for an empty row, and RessourceLigne passes it on as no resource.
uint32_t Premiere(const std::vector<uint32_t>& ligne) { return ligne.empty() ? 0 : ligne.front(); }

}  // namespace

void TJoursGrilles::AjouterGrille(TypeEnsembleJours jours, const TypeLignesPlanning& lignes, bool debutGroupe,
                                  const TypeDomaineHebdomadaire& domaine) {
  // Rows and weeks are copied into the grid, so later changes to the options' domain do not reach
  // it. Page starts at 0 until NoterPage fills it.
  grilles_.push_back({jours, lignes, domaine, 0, debutGroupe});
}

void TJoursGrilles::Construire(const TypeLignesPlanning& lignes, TOptionsImprimablePlanning& options) {
  TPositionXi position(XiRessource);
  // The mask keeps bits 1 to 7, the weekdays; bit 0 alone counts as no day. Grids already present
  // are kept, which is why Initialiser calls Vider first.
  if (options.Domaine().EstVide() || lignes.empty() || (options.JoursPlanning & 0xFE) == 0) return;
  if (options.GrilleAImprimer == kPlanningParJour) {
    for (int32_t d = 1; d <= 7; ++d)
      if ((options.JoursPlanning >> d) & 1) ConstruireGrilles(TypeEnsembleJours(1u << d), lignes, options);
    return;
  }
  ConstruireGrilles(options.JoursPlanning, lignes, options);
  // Set after the grids are built, because ConstruireGrilles reads this same flag to choose how it
  // cuts the rows.
  options.AutoriserSautPageAnticipe = true;
}

void TJoursGrilles::ConstruireGrilles(TypeEnsembleJours jours, const TypeLignesPlanning& lignes,
                                      TOptionsImprimablePlanning& options) {
  TypeLignesPlanning copie = lignes;
  // The shown days must be in place before RetirerLignesVides, which hands these options to
  // Remplir to look for courses.
  options.RenduGrille.JoursUtiles = PositionsJoursOuvres(jours);
  RetirerLignesVides(copie, options);
  // At least one row per chunk, otherwise j could equal i and the loop would not advance.
  const size_t maximum = size_t(std::max(options.NbLignesParGrille, 1));
  const bool parRessource = options.AutoriserSautPageAnticipe;
  const bool uneGrille = options.JoursEnchaines() || options.GrilleAImprimer == kPlanningParJour;
  // Remembers a class whose parts overflowed the last chunk, so that the rest stay together. With
  // a maximum of 3 and rows C, T1, T2, T3, T4 (the parts of class C), the first chunk is C, T1, T2
  // and the second T3, T4. Without it, T3 and T4 would get a chunk each.
  uint32_t classeContinuee = 0;
  for (size_t i = 0; i < copie.size();) {
    size_t j = i + 1;
    if (!parRessource) {
      // Cuts by count alone: 7 rows with a maximum of 3 give chunks of 3, 3 and 1.
      j = std::min(copie.size(), i + maximum);
    } else {
      // One resource, or a class with its TD groups and options.
      const uint32_t premiere = Premiere(copie[i]);
      uint32_t classe = 0;
      if (TRessource::Genre(premiere) == G::Classe)
        classe = premiere;
      else if (classeContinuee && PartieDeLaClasse(copie[i], classeContinuee))
        classe = classeContinuee;
      if (classe)
        while (j < copie.size() && j - i < maximum && PartieDeLaClasse(copie[j], classe)) ++j;
      // Kept when the row limit stopped the chunk in the middle of the class, and reset to 0 as
      // soon as the next row is not one of its parts.
      classeContinuee = classe && j < copie.size() && PartieDeLaClasse(copie[j], classe) ? classe : 0;
    }
    const TypeLignesPlanning morceau(copie.begin() + std::ptrdiff_t(i), copie.begin() + std::ptrdiff_t(j));
    if (uneGrille) {
      AjouterGrille(jours, morceau, true, options.Domaine());
    } else {
      // The first day's grid alone opens the group. For jours 10 (Monday and Wednesday) the chunk
      // gives a grid with days 2 marked as a start, then one with days 8 that is not.
      bool premier = true;
      for (int32_t d = 1; d <= 7; ++d)
        if ((jours >> d) & 1) {
          AjouterGrille(TypeEnsembleJours(1u << d), morceau, premier, options.Domaine());
          premier = false;
        }
    }
    i = j;
  }
}

void TJoursGrilles::RetirerLignesVides(TypeLignesPlanning& lignes, const TOptionsImprimablePlanning& options) {
  if (!options.RenduGrille.SeulementTranchesUtiles) return;
  std::erase_if(lignes, [&](const std::vector<uint32_t>& ligne) {
    // Each row is filled as a planning of its own, so the courses of one row cannot keep another.
    // If no row has a course, the list ends up empty and no grid is made.
    TCoursDansGrillePlanning cours({ligne}, &options.Domaine(), options.JoursEnchaines());
    cours.Remplir(options, true);
    return cours.EstVide();
  });
}

TypeEnsembleJours TJoursGrilles::Jours() const { return Courante() ? Courante()->Jours : 0; }

int32_t TJoursGrilles::Initialiser(const TOptionsImprimableGrille& options) {
  Vider();
  // Set before the early return, so a print without resources or planning options is already
  // finished.
  Termine = true;
  // The constness is cast away because building writes the shown days and the page-break flag into
  // the caller's options.
  auto* o = const_cast<TOptionsImprimablePlanning*>(OptionsPlanning(options));
  if (!Ressources() || !o) return 0;
  TypeRessourcesParGrille entrees;
  RessourcesParGrille(*Ressources(), o->FiltreCours, false, entrees);
  TypeLignesPlanning lignes;
  for (const auto& e : entrees) {
    if (!e.Ressources || e.Ressources->Nombre() == 0) continue;
    std::vector<uint32_t> ligne;
    // Element counts from 1. The order matters: the first number becomes the row's resource for
    // labels, styles and availability.
    for (int32_t i = 1; i <= e.Ressources->Nombre(); ++i) ligne.push_back(e.Ressources->Element(i));
    lignes.push_back(std::move(ligne));
  }
  Construire(lignes, *o);
  courante_ = -1;
  Termine = grilles_.empty();
  // Moves from -1 to the first grid and loads its DebutGroupe; without grids it sets Termine
  // again.
  Suivante();
  return int32_t(grilles_.size());
}

void TJoursGrilles::Vider() {
  grilles_.clear();
  courante_ = -1;
}

void TJoursGrilles::Suivante() {
  ++courante_;
  if (courante_ >= int32_t(grilles_.size())) {
    // Past the last grid there is no current one, so Courante returns null. A further call would
    // start again at the first grid.
    courante_ = -1;
    Termine = true;
    return;
  }
  Termine = false;
  DebutGroupe = grilles_[size_t(courante_)].DebutGroupe;
}

void TJoursGrilles::Positionner(uint32_t grille) {
  if (grille == 0 || grille > grilles_.size()) return;
  // Grids are numbered from 1, so this stops one before the target and lets Suivante step onto it,
  // updating Termine and DebutGroupe too. Grid 3 sets index 1, then 2. A number out of range
  // leaves the position as it was.
  courante_ = int32_t(grille) - 2;
  Suivante();
}

void TJoursGrilles::NoterPage(int32_t page) {
  // A negative page is stored as 0, the same as not printed yet.
  if (courante_ >= 0) grilles_[size_t(courante_)].Page = uint32_t(std::max(page, 0));
}

void TJoursGrilles::DomaineGrille(TypeDomaineHebdomadaire& semaines) {
  semaines = Courante() ? Courante()->Domaine : DomaineVide;
}

std::unique_ptr<TCoursDansGrille> TJoursGrilles::CreerCoursDansGrille(const TOptionsImprimableGrille& options) {
  const TypeGrilleJours* g = Courante();
  const auto* o = OptionsPlanning(options);
  if (!g) return nullptr;
  // The grid's days become the shown days of the rendering.
  const_cast<TOptionsImprimableGrille&>(options).RenduGrille.JoursUtiles = PositionsJoursOuvres(g->Jours);
  return std::make_unique<TCoursDansGrillePlanning>(g->Lignes, &g->Domaine, o && o->JoursEnchaines());
}

uint32_t TJoursGrilles::RessourceLigne(int32_t tranche, const TOptionsImprimableGrille& options) const {
  const TypeGrilleJours* g = Courante();
  const auto* o = OptionsPlanning(options);
  if (!g || !o || o->GrilleAImprimer > kPlanningParJour) return 0;
  // Tranches count from 1: tranche 2 reads Lignes[1].
  if (tranche < 1 || size_t(tranche) > g->Lignes.size()) return 0;
  uint32_t r = Premiere(g->Lignes[size_t(tranche) - 1]);
  if (r && (o->FiltreCours & 1) && EstPartieRessource(r)) {
    const uint32_t classe = TRessource::RessourceDeReference(r);
    // A part whose reference is 0 keeps its own number.
    if (classe) r = classe;
  }
  return r;
}

std::string TJoursGrilles::LibelleTranche(int32_t tranche, bool, const TOptionsImprimableGrille& options) {
  const uint32_t r = RessourceLigne(tranche, options);
  if (!r) return {};
  const auto* o = OptionsPlanning(options);
  const auto& port = PortsLibellesRendu().Titre;
  // No null test on o is needed: a non-zero resource already implies planning options. The plain
  // name serves when no title port is installed.
  return port ? port(r, o->RessourceTitre(0), o->RessourceTitre(1), o->RessourceTitre(2)) : NomRessource(r);
}

uint8_t TJoursGrilles::StyleTranche(int32_t tranche, const TOptionsImprimableGrille& options) {
  const uint32_t r = RessourceLigne(tranche, options);
  // A missing row is treated as a teacher to reach the options' style. When the filter turns a
  // part into its class, the label is bold, not italic.
  switch (r ? TRessource::Genre(r) : G::Professeur) {
    case G::Classe: return kStyleGras;
    case G::TD:
    case G::Option: return kStyleItalique;
    default: return options.StyleTranches;
  }
}

std::string TJoursGrilles::TitreGrille(const TOptionsImprimableGrille& options, int32_t niveau) {
  const TypeGrilleJours* g = Courante();
  const auto* o = OptionsPlanning(options);
  if (!g || !o) return {};
  TPositionXi position(XiRessource);
  std::string texte;
  // The expansion reads the tags' values; it changes nothing of the options.
  const_cast<TOptionsTitre&>(o->Titre).DevelopperJour(g->Domaine, g->Jours, o->NumerotationCalendaire, niveau, texte);
  return texte;
}

bool TJoursGrilles::JourFerieDansLaGrille(uint32_t jour) const {
  const TypeGrilleJours* g = Courante();
  if (!g) return false;
  const uint64_t semaines = g->Domaine.Semaines();
  // Without weeks the loop below would not run and the day would wrongly count as a holiday.
  if (!semaines) return false;
  const int32_t jourSemaine = TTempsVT::JoursOuvres().JourDIndice(jour);
  const TDateTime debut = TTempsVT::PremiereDate();
  // Visits the set bits from the lowest, each being a week index: 20 gives weeks 2 and 4. One
  // ordinary week is enough to answer false.
  for (uint64_t s = semaines; s; s &= s - 1)
    if (!EstJourFerie(TJourVT::DateJourSemaine(jourSemaine, std::countr_zero(s), debut))) return false;
  return true;
}

std::string TJoursGrilles::TexteFond(int32_t, uint32_t jour, const TOptionsImprimableGrille& options) {
  const auto* o = OptionsPlanning(options);
  if (!o) return {};
  if (o->GrilleAImprimer == kPlanningJoursChoisis)
    return JourFerieDansLaGrille(jour) ? ImpressionSupGrilleFerie.Texte() : std::string();
  // One planning per day: the caller found the grid's day to be a holiday.
  if (o->GrilleAImprimer == kPlanningParJour) return ImpressionSupGrilleFerie.Texte();
  return {};
}

std::unique_ptr<TMatriceDisponibilites> TJoursGrilles::CreerMatriceDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& c) {
  const TypeGrilleJours* g = Courante();
  // With both low bits clear there is nothing to mark, so no matrix is built.
  if (!g || (options.RenduGrille.Disponibilites & 3) == 0) return nullptr;
  auto matrice = std::make_unique<TMatriceDisponibilitesVT>();
  matrice->Dimensionner(c.NombreTranches(), c.NombreHoraires());
  const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
  // The default day of a single-day grid: its working day's position.
  const std::vector<uint32_t> positions = PositionsJoursOuvres(g->Jours);
  // A grid over several days passes 0 as the default.
  const int32_t defaut = positions.size() == 1 ? int32_t(positions.front()) : 0;
  TPositionXi position(XiRessource);
  for (int32_t k = 0; k < c.NombreTranches(); ++k) {
    const int32_t tranche = c.Tranches[size_t(k)];
    // k is the matrix row and tranche the grid row, which can differ; a skipped row leaves its
    // cells unmarked.
    if (tranche < 1 || size_t(tranche) > g->Lignes.size() || g->Lignes[size_t(tranche) - 1].empty()) continue;
    const uint32_t r = g->Lignes[size_t(tranche) - 1].front();
    TTableauIndices ressources;
    switch (TRessource::Genre(r)) {
      case G::Professeur:
      case G::Classe:
      case G::Salle: ressources.AjouterFin(r); break;
      case G::TD:
      case G::Option:
        // A part shows the availability of its class, and nothing when it has no class other than
        // itself.
        if (const uint32_t classe = TRessource::RessourceDeReference(r); classe && classe != r)
          ressources.AjouterFin(classe);
        break;
      default: break;
    }
    if (ressources.Nombre() == 0) continue;
    for (int32_t i = 0; i < c.NombreHoraires() && i < matrice->NombreColonnes(); ++i) {
      auto* cellule = dynamic_cast<TDisponibilitesImp*>(&matrice->Cellule(k, i));
      // The last argument is the place in the week: with 20 places a day, day position 2 and slot
      // 5 give 45.
      if (cellule)
        MarquerDisponibilite(options, ressources, *cellule, g->Domaine, c.Jour(defaut, i) * ppj + c.Creneau(i));
    }
  }
  return matrice;
}

}  // namespace vt
