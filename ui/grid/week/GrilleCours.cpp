/*
 * Holds the rows and floating blocks of a week grid and carries course changes to the grids on
 * screen. A grid owns its rows, one moving frame and one best-place marker; the frame and marker
 * outlive the rows, which are rebuilt when the number of rows changes and only adjusted when the
 * time axis changes. The free functions go through a shared registry of grids, which screens fill
 * with EnregistrerGrille and the destructor clears. InstallerCrochetsGrilleCours connects those
 * functions to the course sheet, the course table and the base's life cycle.
 */
#include "ui/grid/week/GrilleCours.h"
#include "foundation/object/InstanceStatique.h"
#include "ui/grid/week/PermutationGrilles.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "base/ControleBase.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Diagnostics.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/CrochetsEcrans.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

namespace {

using outils_grille::Annee;
using outils_grille::S;

// Our own marks: a small red padlock and a red dot in relief.
QPixmap ImageVerrouPetit() {
  QPixmap image(9, 11);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xB0, 0x00, 0x00), 1.5));
  // Qt counts arc angles in sixteenths of a degree, so this is a half turn: the shackle's upper
  // half. The body is painted afterwards and covers its lower ends.
  p.drawArc(QRectF(1.5, 0.75, 6, 7), 0, 180 * 16);
  p.fillRect(QRectF(0, 4.5, 9, 6.5), QColor(0xE0, 0x10, 0x10));
  p.fillRect(QRectF(4, 6.5, 1, 2.5), Qt::white);
  return image;
}

QPixmap ImagePointRougeEnRelief() {
  QPixmap image(8, 8);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient degrade(QPointF(3, 3), 4);
  degrade.setColorAt(0, QColor(0xFF, 0x90, 0x90));
  degrade.setColorAt(1, QColor(0xA0, 0x00, 0x00));
  p.setBrush(degrade);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(0.5, 0.5, 7, 7));
  return image;
}

// One registered grid and its screen. The QPointer turns null when the widget is destroyed, which
// is why the readers of the registry test Grille before using it.
struct TEntreeGrille {
  TEcranGrilles Ecran;
  QPointer<TGrilleZoom> Grille;
  bool Affichee;
};

VT_INSTANCE_STATIQUE(Registre, std::vector<TEntreeGrille>)

// The shown grids, and this one too when no screen registered it.
template <class F>
void PourGrilles(TGrilleZoom* celleCi, F&& f) {
  // The loop runs on a separate list, so f may register or remove grids without disturbing it. A
  // grid that is already shown is not visited twice; an added one comes last.
  auto grilles = GrillesAffichees();
  if (celleCi && std::find(grilles.begin(), grilles.end(), celleCi) == grilles.end()) grilles.push_back(celleCi);
  for (TGrilleZoom* g : grilles) f(*g);
}

}  // namespace

std::vector<uint32_t> CoursDeLaFiche(const TypeFicheCours* fiche) {
  if (!fiche) return {};
  // Only the first Nombre entries of the sheet's array count. A null sheet gives an empty list, so
  // callers need no test of their own.
  return std::vector<uint32_t>(fiche->Cours.Bloc.begin(), fiche->Cours.Bloc.begin() + fiche->Cours.Nombre);
}

bool TypeFiltreParente::Passe(uint32_t ressource) const {
  // Mode 0 lets every resource pass and mode 2 only those listed; another mode lets none pass. The
  // binary search needs Ressources sorted in ascending order.
  return Mode == 0 || (Mode == 2 && std::binary_search(Ressources.begin(), Ressources.end(), ressource));
}

// ---- construction

TGrilleZoom::TGrilleZoom(QWidget* parent) : TCustomGrilleZoom(parent) {
  verrou_ = ImageVerrouPetit();
  protection_ = ImagePointRougeEnRelief();
  valeurs_ = std::make_unique<TValPlaces>(::vt::NombrePlaces());
  deplacement_ = std::make_unique<TBlocDeplacement>(this, nullptr);
  marqueur_ = std::make_unique<TBlocMeilleurePlace>(this, nullptr);
  SetMargeDroite(10);
  SetMargeBasse(10);
  SetEpaisseurTitreColonnes(26);
  SetEpaisseurTitreLignes(40);
  SetHorzCadreAdjust(caCenter);
  SetVertCadreAdjust(caBarre);
  SetCadrePrioritaire(ssVertical);
  SetGrilleBevelWidth(1);
  SetGrilleColor(QColor(0x80, 0x80, 0x80));
  // A starting set of six rows. The first change of the count across the time axis replaces them
  // through CreerLignes, so nothing set on them before that survives.
  CreerLignes(6);
  SurGrilleMouseDown = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers etat, int32_t, int32_t,
                              TCoordonneeGrille c) { GrilleMouseDown(etat, c); };
  SetEscapeOptions(es_Clavier | es_ClickAilleurs);
  SurEscape = [this](QObject*, TEscapeOption) { EchapperGrille(); };
}

TGrilleZoom::~TGrilleZoom() {
  // Leaving the registry comes first, so that no loop over the grids reaches one that is half
  // destroyed. The frame and the marker go next, before the rows they may still point to.
  RetirerGrille(this);
  marqueur_.reset();
  deplacement_.reset();
  lignes_.clear();
}

// ---- rows

TKvdJourneeRessource* TGrilleZoom::Ligne(int32_t i) const {
  // Answers null outside the range, negative indexes included. Most row methods here rely on this
  // and simply do nothing for a row that does not exist.
  return i >= 0 && i < NombreLignes() ? lignes_[static_cast<size_t>(i)].get() : nullptr;
}

int32_t TGrilleZoom::IndiceLigne(const TKvdJourneeRessource* ligne) const {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].get() == ligne) return static_cast<int32_t>(i);
  return -1;
}

void TGrilleZoom::CreerLignes(int32_t n) {
  // The moving block and the marker stay for the grid's whole life: hidden,
  // and pointing at no row, since the rows they stood on are freed here.
  if (deplacement_) {
    deplacement_->SetVisible(false);
    deplacement_->OublierJournees();
  }
  if (marqueur_) {
    marqueur_->SetVisible(false);
    marqueur_->OublierJournees();
  }
  lignes_.clear();
  // Without places in a day no row can hold a place.
  const int32_t parJour = static_cast<int32_t>(PlacesParJour());
  if (parJour <= 0) return;
  // The cells along the time axis divided by the places of a day: 100 cells at 20 places a day
  // make rows of 5 days. Orientation 2 runs time downwards, so it counts rows instead of columns.
  const int32_t jours = (Orientation() == 2 ? RowCount() : ColCount()) / parJour;
  for (int32_t i = 0; i < n; ++i) {
    lignes_.push_back(std::make_unique<TKvdJourneeRessource>(this, avecVoiles_, jours, parJour, i));
    // When only visible rows are loaded, a row starts inactive and PrePaint activates it once it
    // scrolls into view.
    lignes_.back()->SetActif(!ChargerVisiblesSeules);
  }
}

void TGrilleZoom::SetAvecVoiles(bool b) {
  if (!ChangerSiDifferent(avecVoiles_, b)) return;
  for (auto& l : lignes_) l->SetAvecVoile(b);
}

uint8_t TGrilleZoom::GenreLigne(int32_t i) const { return Ligne(i) ? Ligne(i)->Genre() : 0; }

void TGrilleZoom::SetGenreLigne(int32_t i, uint8_t code) {
  TKvdJourneeRessource* l = Ligne(i);
  if (!l || l->Genre() == code) return;
  // The old resource is dropped before the kind changes, so the row never pairs a resource with
  // the wrong kind. A caller changing both must therefore set the kind first and the resource
  // second.
  l->SetRessource(0);
  l->SetGenre(code);
}

void TGrilleZoom::SetGenre(uint8_t code) {
  for (int32_t i = 0; i < NombreLignes(); ++i) SetGenreLigne(i, code);
}

uint32_t TGrilleZoom::RessourceLigne(int32_t i) const { return Ligne(i) ? Ligne(i)->Ressource() : 0; }

void TGrilleZoom::SetRessourceLigne(int32_t i, uint32_t r) {
  // The first call reaches only the grids registered as shown; the second covers this grid when it
  // is not among them. Both run even if the resource turns out to be the same.
  MasquerBlocsDesGrilles();
  MasquerBlocs();
  if (TKvdJourneeRessource* l = Ligne(i); l && l->Ressource() != r) l->SetRessource(r);
}

void TGrilleZoom::SetRessource(uint32_t r) {
  MasquerBlocsDesGrilles();
  MasquerBlocs();
  for (int32_t i = 0; i < NombreLignes(); ++i)
    if (Ligne(i)->Ressource() != r) Ligne(i)->SetRessource(r);
  // The rows now hold other blocks, so those of the sheet's courses must take up their selection
  // again. With resource 0 there is nothing to mark.
  if (FicheCours && r > 0) ActualiserSelectionCours(CoursDeLaFiche(FicheCours));
}

void TGrilleZoom::SetJourLigne(int32_t i, int32_t jour) {
  TKvdJourneeRessource* l = Ligne(i);
  if (!l) return;
  if (l->Jour() != jour) l->SetJour(jour);
  // The row is reloaded even when the day is unchanged, so calling this with the current day
  // serves as a refresh.
  l->Actualiser();
}

TypeDomaineHebdomadaire TGrilleZoom::SemainesLigne(int32_t i) const { return Ligne(i) ? Ligne(i)->Semaines() : TypeDomaineHebdomadaire{}; }

void TGrilleZoom::SetSemainesLigne(int32_t i, const TypeDomaineHebdomadaire& s) {
  if (TKvdJourneeRessource* l = Ligne(i)) l->SetSemaines(s);
}

void TGrilleZoom::SetSemaines(const TypeDomaineHebdomadaire& s) {
  for (auto& l : lignes_) l->SetSemaines(s);
}

void TGrilleZoom::ActualiserLigne(int32_t i) {
  if (TKvdJourneeRessource* l = Ligne(i)) l->Actualiser();
}

void TGrilleZoom::ActualiserLignes() {
  for (auto& l : lignes_) l->Actualiser();
}

bool TGrilleZoom::InitialiserGrille(int32_t lignes, TypeEnsembleJours jours, int32_t placesParHeure) {
  if (!TCustomGrilleZoom::InitialiserGrille(lignes, jours, placesParHeure)) return false;
  SetLimites(LimitesJourneeBase());
  // Rows take the days of the set in order, bit 1 to bit 7, without gaps: with bits 1, 2 and 4
  // set, row 2 receives day 4. What is stored is the day's rank from RangJourOuvre, not the bit
  // number. Days beyond the last row are ignored.
  int32_t i = 0;
  for (int32_t jour = 1; jour <= 7; ++jour) {
    if (!((jours >> jour) & 1)) continue;
    if (TKvdJourneeRessource* l = Ligne(i++)) {
      l->SetJour(TTempsVT::JoursOuvres().RangJourOuvre(jour, 1));
      l->Actualiser();
    }
  }
  return true;
}

bool TGrilleZoom::PlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place) const {
  const TKvdJourneeRessource* l = Ligne(Orientation() == 2 ? colonne : ligne);
  if (!l) return false;
  // The row's first place plus the index along the time axis: a row starting at place 40 gives 43
  // for index 3. On failure, place keeps its former value.
  place = l->PremierePlace() + static_cast<uint32_t>(Orientation() == 2 ? ligne : colonne);
  return true;
}

TKvdJourneeRessource* TGrilleZoom::LigneEtPlaceDeCellule(int32_t colonne, int32_t ligne, uint32_t& place,
                                                         uint32_t& ressource) const {
  if (!PlaceDeCellule(colonne, ligne, place)) return nullptr;
  TKvdJourneeRessource* l = Ligne(Orientation() == 2 ? colonne : ligne);
  // A student's row (kind 6) answers resource 0 although the row itself is valid. Callers must
  // test the returned pointer, not the resource, to know whether the cell has a row.
  ressource = l->Genre() == 6 ? 0 : l->Ressource();
  return l;
}

bool TGrilleZoom::AfficheSeule(uint32_t ressource) const {
  switch (TRessource::Genre(ressource)) {
    case TypeGenreRessource::Classe: return ParenteClasse.Passe(ressource);
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return ParenteTDOption.Passe(ressource);
    case TypeGenreRessource::Groupe: return ParenteGroupe.PasseSansRessource();
    default: return true;
  }
}

// For a class, a TD or an option this is the exact opposite of AfficheSeule. A Groupe differs: it
// answers false here whatever its filter says.
bool TGrilleZoom::ParenteAffichee(uint32_t ressource) const {
  switch (TRessource::Genre(ressource)) {
    case TypeGenreRessource::Classe: return !ParenteClasse.Passe(ressource);
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return !ParenteTDOption.Passe(ressource);
    default: return false;
  }
}

void TGrilleZoom::RessourcesAffichees(std::vector<uint32_t>& ressources) const {
  const uint32_t r = Ressource();
  if (!r || !TRessource::Existe(r)) return;
  ressources.push_back(r);
  const TypeGenreRessource g = TRessource::Genre(r);
  // A Groupe always brings its linked resources; a class, a TD or an option does so only when its
  // filter does not pass without a resource. Linked ones already in the list are skipped, and the
  // list is not emptied first.
  const bool liees = g == TypeGenreRessource::Groupe ||
                     (g == TypeGenreRessource::Classe && !ParenteClasse.PasseSansRessource()) ||
                     ((g == TypeGenreRessource::TD || g == TypeGenreRessource::Option) &&
                      !ParenteTDOption.PasseSansRessource());
  if (liees && PortAccesCours().RessourcesLiees) {
    TPositionXi position(XiRessource);
    for (uint32_t autre : PortAccesCours().RessourcesLiees(r))
      if (std::find(ressources.begin(), ressources.end(), autre) == ressources.end()) ressources.push_back(autre);
  }
}

void TGrilleZoom::InvaliderLigne(int32_t i) {
  if (i < 0 || ColCount() <= 0 || RowCount() <= 0) return;
  // The rectangle is in cells with both ends included, hence the - 1. An empty grid has returned
  // above, as its last cell would be -1.
  InvaliderZone(Orientation() == 2 ? TRect{i, 0, i, RowCount() - 1} : TRect{0, i, ColCount() - 1, i});
}

// ---- courses

TKvdJourneeRessource* TGrilleZoom::LigneDuCours(uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c) || (ColCount() == 0 && RowCount() == 0) || lignes_.empty()) return nullptr;
  switch (GenreGrille()) {
    case 0: {
      const uint32_t parJour = PlacesParJour();
      TKvdJourneeRessource* trouvee = nullptr;
      // Place 45 at 20 places a day falls on day 2. Without places in a day the limit value is
      // used instead, which avoids the division and ends on the first row.
      const uint32_t place = parJour ? MeilleurePlace(cours).place : ::vt::NombrePlaces();
      if (place < ::vt::NombrePlaces())
        for (auto& l : lignes_)
          if (l->Jour() == static_cast<int32_t>(place / parJour)) trouvee = l.get();
      return trouvee ? trouvee : lignes_.front().get();
    }
    case 2:
      for (auto& l : lignes_)
        if (S(l->Semaines()) & S(c.domaineCours.semaines)) return l.get();
      return nullptr;
    case 1:
    case 3: {
      // The locked weeks are added to the processed ones, so a resource that takes part in the
      // course only during a locked week still has its row found.
      const uint64_t semaines = S(ParametresTraitement().DomaineTraitement(false)) |
                                (PortsParametresUtilisateur().SemainesVerrouillees
                                     ? S(PortsParametresUtilisateur().SemainesVerrouillees())
                                     : 0);
      for (auto& l : lignes_)
        if (l->Ressource() && RessourceConcerneeParCours(ParenteAffichee(l->Ressource()), false, l->Ressource(),
                                                         semaines, cours))
          return l.get();
      return nullptr;
    }
    default:
      return nullptr;
  }
}

void TGrilleZoom::AfficherBloc(const QRect& shape, int32_t duree) {
  if (ColWidth() <= 0 || RowHeight() <= 0) return;
  // The shape's position is relative to the visible area; adding the scroll position gives grid
  // pixels, which the cell size turns into indexes. Scrolled by 100 with columns of 50, a shape at
  // 60 starts in column 3.
  const int32_t l = shape.left() + PositionAscenseur(true), t = shape.top() + PositionAscenseur(false);
  if (Orientation() == 1)
    RendreBlocVisible({l / ColWidth(), t / RowHeight() + 1, l / ColWidth() + duree, t / RowHeight() + 1});
  else
    RendreBlocVisible({l / ColWidth(), t / RowHeight(), l / ColWidth(), t / RowHeight() + duree});
}

void TGrilleZoom::MontrerCours(uint32_t cours) {
  TypeCoursXi c{};
  if (TCours::Lire(cours, c) && c.etat == uint8_t(TypeEtatCours::NonPlacable)) return;
  TKvdJourneeRessource* l = LigneDuCours(cours);
  if (!l) return;
  // A throwaway block, built only to learn where the course would be drawn. It works even if the
  // grid has no block for the course yet, and it disappears when the method returns.
  TBlocCours temporaire(this, l);
  temporaire.AjouterUnCours(cours);
  if (TBlocShape* s = temporaire.ShapeCourante()) AfficherBloc(s->geometry(), temporaire.Duree());
}

void TGrilleZoom::SetVisibleCours(uint32_t cours, bool visible) {
  for (auto& l : lignes_) {
    std::vector<int32_t> positions;
    l->Blocs().BlocsChevauchantCours(cours, positions);
    for (int32_t i : positions) l->Blocs().Bloc(i)->SetVisible(visible);
  }
}

std::vector<uint32_t> TGrilleZoom::AvecFils(std::vector<uint32_t> cours) const {
  // The size is taken before the loop because the sons are appended to the same vector: they are
  // not searched for sons in turn. Access by index stays valid when the vector grows. If 7 is the
  // father of 8 and 9, {7, 3} becomes {3, 7, 8, 9}.
  const size_t n = cours.size();
  for (size_t i = 0; i < n; ++i)
    if (TCours::EstPere(cours[i])) {
      TCardinalDynArray fils;
      TCours::ListeFils(cours[i], fils);
      cours.insert(cours.end(), fils.begin(), fils.end());
    }
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

void TGrilleZoom::ActualiserSelectionCours(std::vector<uint32_t> cours) {
  TPositionXi position(XiCours);
  cours = AvecFils(std::move(cours));
  for (auto& l : lignes_)
    for (uint32_t n : cours) {
      int32_t i = 0;
      if (l->Blocs().ChercherBlocDuCours(n, i))
        if (auto* s = static_cast<TBlocCours*>(l->Blocs().Bloc(i))->ShapeCours()) {
          s->ActualiserSelection();
          s->update();
        }
    }
}

// Unlike ActualiserSelectionCours, which stops at one block per row, this goes through all the
// blocks found for a course in a row. It requests no repaint itself.
void TGrilleZoom::ActualiserBlocsCours(std::vector<uint32_t> cours) {
  TPositionXi position(XiCours);
  cours = AvecFils(std::move(cours));
  for (auto& l : lignes_) {
    std::vector<int32_t> positions;
    l->Blocs().BlocsContenantCours(cours, positions);
    for (int32_t i : positions)
      if (auto* s = static_cast<TBlocCours*>(l->Blocs().Bloc(i))->ShapeCours()) s->ActualiserSelection();
  }
}

void TGrilleZoom::SelectionnerCoursDansBlocs(uint32_t cours, Qt::KeyboardModifiers etat) {
  for (auto& l : lignes_) {
    int32_t i = 0;
    if (!l->Blocs().ChercherBlocDuCours(cours, i)) continue;
    auto* b = static_cast<TBlocCours*>(l->Blocs().Bloc(i));
    // The buttons select by position within the block, not by course number, so the number is
    // converted first.
    if (auto* s = b->ShapeCours()) s->Selectionner(b->IndiceCours(cours), etat);
  }
}

void TGrilleZoom::EffacerSelectionsBlocs() {
  for (auto& l : lignes_)
    for (int32_t i = 1; i <= l->Blocs().Nombre(); ++i)
      if (auto* s = static_cast<TBlocCours*>(l->Blocs().Bloc(i))->ShapeCours()) {
        s->Boutons().Selectionnes.clear();
        // Clearing the selection alone would leave the former courses displayed. Here {2, 4} falls
        // back to {1}, while a single displayed position such as {3} stays.
        s->Boutons().AjusterAffiches(true);
        s->update();
      }
}

std::vector<uint32_t> TGrilleZoom::CoursSelectionnesDesBlocs() const {
  std::vector<uint32_t> cours;
  for (const auto& l : lignes_)
    for (int32_t i = 1; i <= l->Blocs().Nombre(); ++i) {
      const auto* b = static_cast<const TBlocCours*>(l->Blocs().Bloc(i));
      const TBlocShapeCours* s = b->ShapeCours();
      if (!s) continue;
      // Positions are checked against the block's present count, because SetNombreCours does not
      // trim the selection when a block loses courses. A course selected on several rows is
      // returned once.
      for (int32_t position : s->Boutons().Selectionnes)
        if (position >= 1 && position <= b->NombreCours() &&
            std::find(cours.begin(), cours.end(), b->Cours(position)) == cours.end())
          cours.push_back(b->Cours(position));
    }
  return cours;
}

void TGrilleZoom::RepeindreBlocs() {
  for (auto& l : lignes_)
    for (int32_t i = 1; i <= l->Blocs().Nombre(); ++i)
      for (const auto& paire : l->Blocs().Bloc(i)->Paires())
        if (paire.Shape) paire.Shape->update();
}

bool TGrilleZoom::CoursAffiche(uint32_t cours) const {
  int32_t i = 0;
  return std::any_of(lignes_.begin(), lignes_.end(), [&](const auto& l) { return l->Blocs().ChercherBlocDuCours(cours, i); });
}

void TGrilleZoom::AjouterCoursLignes(uint32_t cours) {
  for (auto& l : lignes_) l->AjouterCours(cours);
}

void TGrilleZoom::RetirerCoursLignes(uint32_t cours) {
  for (auto& l : lignes_) l->RetirerCours(cours);
}

void TGrilleZoom::InvaliderLignesDuCours(uint32_t cours) {
  // The potential weeks are used rather than the placed ones, so rows where the course could go
  // are repainted too, not only those where it stands.
  const uint64_t potentielles = S(TypeDomaineHebdomadaire::DepuisEntier64(TCours::DomainePotentielNumero(cours)));
  for (int32_t i = 0; i < NombreLignes(); ++i) {
    const TKvdJourneeRessource* l = Ligne(i);
    bool repeindre = false;
    // Student rows are repainted without any test. In a grid of kind 2, a row outside the
    // potential weeks is repainted only when exactly one week is processed.
    if (l->Genre() == 6) repeindre = true;
    else if (S(l->Semaines()) & potentielles)
      repeindre = l->Ressource() && RessourceConcerneeParCours(true, false, l->Ressource(), potentielles, cours);
    else if (GenreGrille() == 2)
      repeindre = std::popcount(S(ParametresTraitement().DomaineTraitement(false))) == 1;
    if (repeindre) InvaliderLigne(i);
  }
}

std::vector<TKvdJourneeRessource*> TGrilleZoom::LignesDuBloc(uint32_t cours, int32_t semaines) {
  std::vector<TKvdJourneeRessource*> lignes;
  if (!deplacement_ || !deplacement_->PlusieursLignes) return lignes;
  TPositionXi position(XiCours);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return lignes;
  uint64_t voulues = Annee;
  // Only the sign of semaines matters: negative accepts the whole year, otherwise the weeks must
  // be possible at the frame's candidate start.
  if (semaines >= 0) voulues = S(ValeursPlaces().SemainesPossibles(deplacement_->DebutCandidat));
  const uint64_t t1 = S(ParametresTraitement().DomaineTraitement(true)),
                 t0 = S(ParametresTraitement().DomaineTraitement(false));
  if (GenreGrille() == 2) {
    const uint64_t sc = S(c.domaineCours.semaines), sp = S(c.domainePotentiel.semaines);
    uint64_t siennes = 0;
    if (!c.coursMobile) siennes = sc & t1;
    else if (c.fractionnement == 2) siennes = sp & t0;
    else siennes = (sp & t0) & ~(sc & ~t1);
    for (auto& l : lignes_)
      if (S(l->Semaines()) & siennes & voulues) lignes.push_back(l.get());
  } else if (GenreGrille() == 1 || GenreGrille() == 3) {
    TCardinalDynArray ressources;
    RessourcesDuCours(cours, false, t0, ressources);
    for (auto& l : lignes_)
      if (std::find(ressources.begin(), ressources.end(), l->Ressource()) != ressources.end()) lignes.push_back(l.get());
  }
  return lignes;
}

void TGrilleZoom::MasquerBlocs() {
  if (marqueur_) marqueur_->SetVisible(false);
  if (!deplacement_) return;
  deplacement_->SetVisible(false);
  // The frame may have shapes on several rows. Once hidden it goes back to its current pair, so
  // that the next display does not bring back the others.
  deplacement_->GarderPaireCourante();
}

void TGrilleZoom::AfficherCoursNonPlaces() {
  if (Ressource() && PortsGrilleCours().AfficherCoursNonPlacesRessource)
    PortsGrilleCours().AfficherCoursNonPlacesRessource(Ressource());
}

void TGrilleZoom::GrilleMouseDown(Qt::KeyboardModifiers etat, TCoordonneeGrille c) {
  SelectionSurGrille() = true;
  SaisieEnCours(true);
  if (!(etat & Qt::AltModifier)) return;
  const auto& registre = Registre();
  const bool surAffichage = std::any_of(registre.begin(), registre.end(), [this](const TEntreeGrille& e) {
    return e.Grille == this && e.Ecran == egAffichageGrilles && e.Affichee;
  });
  // Here columns are rows of the week and c.Row is the place within the day: on day 2 with 20
  // places a day, cell 5 asks for place 45.
  const TKvdJourneeRessource* l = Ligne(c.Col);
  if (!surAffichage || !l || c.Row < 0) return;
  // The next call of EchapperGrille will only clear this flag. Without it, that escape would hide
  // the blocks and empty the course sheet just after the place was shown.
  IgnorerEchappement = true;
  if (PortsGrilleCours().MontrerPlace)
    PortsGrilleCours().MontrerPlace(static_cast<uint32_t>(l->Jour()) * PlacesParJour() + static_cast<uint32_t>(c.Row));
}

void TGrilleZoom::EchapperGrille() {
  if (!IgnorerEchappement) {
    // The solver's permutation of the grid starts again from the next selection.
    if (EcransFicheCours().ReinitialiserPermutation) EcransFicheCours().ReinitialiserPermutation();
    // The shared calls reach the registered shown grids, and the direct ones this grid in case it
    // is not among them. Blocks, selections and sheet are all emptied before the repaint at the
    // end, which must draw the cleared state.
    MasquerBlocsDesGrilles();
    MasquerBlocs();
    EffacerSelectionsDesGrilles();
    EffacerSelectionsBlocs();
    if (FicheCours) FicheCours->Initialiser(ParametresTraitement().DomaineTraitement(false));
    if (PortsGrilleCours().ViderSelectionCours) PortsGrilleCours().ViderSelectionCours();
    if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
    RafraichirGrilles();
    Rafraichir();
  }
  IgnorerEchappement = false;
}

void TGrilleZoom::ChoixPlaceClick(QAction* item) {
  if (item && item->data().isValid() && PortsGrilleCours().MontrerPlace)
    PortsGrilleCours().MontrerPlace(item->data().toUInt());
}

void TGrilleZoom::ChoixCoursPlaceClick(QAction* item) {
  if (!item) return;
  const QList<QVariant> valeurs = item->data().toList();
  // The entry carries exactly two values, the course then the place; anything else is ignored.
  if (valeurs.size() != 2) return;
  const uint32_t cours = valeurs[0].toUInt(), place = valeurs[1].toUInt();
  MasquerBlocsDesGrilles();
  if (PortsGrilleCours().AfficherCoursPourPlace) PortsGrilleCours().AfficherCoursPourPlace(cours, place);
  // This must come after the course is shown: AmenerBlocDeplacementA does nothing while the frame
  // is hidden, and the shown grids' frames have just been hidden.
  AmenerBlocDeplacementA(place);
}

void TGrilleZoom::AmenerBlocDeplacementA(uint32_t place) {
  const uint32_t parJour = PlacesParJour();
  if (deplacement_ && deplacement_->EstVisible() && parJour) {
    // The row is taken as the day's index, so place 45 at 20 places a day goes to row 2. The day
    // is set before the start, the order a drag also follows.
    deplacement_->SetJourneeCourante(Ligne(static_cast<int32_t>(place / parJour)));
    deplacement_->SetDebut(place);
  }
}

bool TGrilleZoom::SourisHorsBlocs(QPoint ecran) const {
  int32_t i = 0;
  return std::none_of(lignes_.begin(), lignes_.end(), [&](const auto& l) { return l->Blocs().BlocSousPoint(ecran, i); });
}

void TGrilleZoom::contextMenuEvent(QContextMenuEvent* e) {
  if (SourisHorsBlocs(e->globalPos()) && MenuGrille) {
    MenuGrille->popup(e->globalPos());
    e->accept();
    return;
  }
  TCustomGrilleZoom::contextMenuEvent(e);
}

bool TGrilleZoom::OuvrirMenuBlocs(QContextMenuEvent* e, bool applicable) const {
  // False tells the calling block that no menu opened, and it can then fall back on its default
  // handling.
  if (!MenuBlocs || !applicable) return false;
  // The menu copies the main-menu entries as they stand when it opens.
  if (PortsGrilleCours().PreparerMenuBlocs) PortsGrilleCours().PreparerMenuBlocs();
  MenuBlocs->popup(e->globalPos());
  e->accept();
  return true;
}

// ---- hooks

void TGrilleZoom::PrePaint(QPainter& p) {
  TCustomGrilleZoom::PrePaint(p);
  if (!ChargerVisiblesSeules) return;
  const TCoordonneeGrille c0 = CelluleHautGauche();
  for (int32_t i = 0; i < NombreLignes(); ++i) {
    // The first visible cell is included and the end excluded: starting at 3 with 4 visible, rows
    // 3 to 6 become active and the others inactive.
    const bool vue = Orientation() == 2 ? c0.Col <= i && i < c0.Col + VisibleCol()
                                        : c0.Row <= i && i < c0.Row + VisibleRow();
    Ligne(i)->SetActif(vue);
  }
  // A weekly planning looking at one course processes only the weeks in
  // which its resource takes part in that course.
  if (GenreGrille() != 2 || !FicheCours || FicheCours->Cours.Nombre != 1 || !Ressource()) return;
  TParametresTraitement& t = ParametresTraitement();
  const uint64_t traitees = S(t.DomaineTraitement(S(t.SemainesTraitement) != 0));
  uint64_t siennes = 0;
  DomaineRessourceDansCours(Ressource(), FicheCours->Cours.Bloc[0], true, siennes, false, false);
  // This narrows the shared processing parameters during a paint, so whatever reads them
  // afterwards sees the reduced weeks. It is reached only when visible rows alone are loaded and
  // the sheet holds a single course.
  t.SemainesTraitement = TypeDomaineHebdomadaire::DepuisEntier64(traitees & siennes & Annee);
}

void TGrilleZoom::PreResize() {
  // Only the blocks follow: the grid's own pre-resize event is not raised.
  // The marker goes with the cells as the frame does: left where it was, it
  // showed the best place on cells of the former size.
  const bool marqueurVisible = marqueur_ && marqueur_->EstVisible();
  const bool visible = deplacement_ && deplacement_->EstVisible();
  if (marqueur_) {
    marqueur_->SetVisible(false);
    marqueur_->Positionner();
  }
  if (deplacement_) {
    deplacement_->SetVisible(false);
    deplacement_->Positionner();
  }
  for (auto& l : lignes_) {
    l->PositionnerBlocs();
    l->PositionnerVoile();
  }
  if (marqueur_ && marqueurVisible) marqueur_->SetVisible(true);
  if (deplacement_ && visible) deplacement_->SetVisible(true);
}

void TGrilleZoom::AjusterLignes(bool lignesSurColonnes) {
  const int32_t parJour = static_cast<int32_t>(PlacesParJour());
  if (parJour <= 0) return;
  // The count is that of the time axis: columns when the flag is true, rows otherwise. The rows
  // keep their resources and weeks and only learn their new number of days.
  const int32_t compte = lignesSurColonnes ? ColCount() : RowCount();
  for (auto& l : lignes_) {
    l->SetPlacesParJour(parJour);
    l->SetNombreJours(compte / parJour);
  }
}

void TGrilleZoom::ChangementColCount() {
  // In orientation 1 the columns are places, so the existing rows are adjusted. Otherwise each
  // column is itself a row and all are rebuilt empty: resources, days and weeks have to be set
  // after the grid is sized. ChangementRowCount mirrors this.
  if (Orientation() == 1) AjusterLignes(true);
  else CreerLignes(ColCount());
}

void TGrilleZoom::ChangementRowCount() {
  if (Orientation() == 2) AjusterLignes(false);
  else CreerLignes(RowCount());
}

// ---- every shown grid

void EnregistrerGrille(TEcranGrilles ecran, TGrilleZoom* grille, bool affichee) {
  auto& r = Registre();
  // A grid registered again has its entry updated in place, so it never appears twice and keeps
  // its original rank.
  for (auto& e : r)
    if (e.Grille == grille) {
      e.Ecran = ecran;
      e.Affichee = affichee;
      return;
    }
  r.push_back({ecran, grille, affichee});
}

void RetirerGrille(TGrilleZoom* grille) {
  auto& r = Registre();
  // Entries whose grid has already been destroyed are removed at the same time.
  r.erase(std::remove_if(r.begin(), r.end(), [grille](const TEntreeGrille& e) { return !e.Grille || e.Grille == grille; }),
          r.end());
}

std::vector<TGrilleZoom*> GrillesAffichees(bool toutesAffichage) {
  std::vector<TEntreeGrille> entrees = Registre();
  // A copy is sorted, leaving the registry in its own order. The stable sort groups grids by
  // screen and keeps the registration order within each one.
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const TEntreeGrille& a, const TEntreeGrille& b) { return a.Ecran < b.Ecran; });
  std::vector<TGrilleZoom*> grilles;
  for (const auto& e : entrees)
    if (e.Grille && (e.Affichee || (toutesAffichage && e.Ecran == egAffichageGrilles))) grilles.push_back(e.Grille);
  return grilles;
}

std::vector<TGrilleZoom*> GrillesDeLAffichageZoom() {
  std::vector<TGrilleZoom*> grilles;
  for (const auto& e : Registre())
    if (e.Grille && e.Affichee && e.Ecran == egAffichageGrilles) grilles.push_back(e.Grille);
  return grilles;
}

TGrilleZoom* PlanningHebdoAffiche() {
  for (const auto& e : Registre())
    if (e.Grille && e.Affichee && e.Ecran == egPlanningHebdo) return e.Grille;
  return nullptr;
}

void MasquerBlocsDesGrilles() {
  for (TGrilleZoom* g : GrillesAffichees()) g->MasquerBlocs();
}

void EffacerSelectionsDesGrilles() {
  for (TGrilleZoom* g : GrillesAffichees()) g->EffacerSelectionsBlocs();
}

void ActualiserSelectionDesGrilles(const std::vector<uint32_t>& cours) {
  for (TGrilleZoom* g : GrillesAffichees()) g->ActualiserSelectionCours(cours);
}

void ActualiserCoursDansGrille(TGrilleZoom* grille, uint32_t cours, bool ajoute) {
  // A grid without a resource is left untouched. Otherwise the course, or a father with its sons,
  // is removed from or added to the rows one number at a time.
  if (!grille || !grille->Ressource()) return;
  TPositionXi position(XiCours);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) {
    // A course deleted leaves no block behind.
    if (!ajoute) grille->RetirerCoursLignes(cours);
    return;
  }
  TCardinalDynArray concernes{cours};
  if (Parente(c) == TypeParenteCours::CoursPere) TCours::ListeFils(cours, concernes);
  for (uint32_t n : concernes) {
    // Blocks are hidden while the rows change and shown again afterwards. The second search runs
    // on the new arrangement, so it also finds a block that was just created.
    grille->SetVisibleCours(n, false);
    ajoute ? grille->AjouterCoursLignes(n) : grille->RetirerCoursLignes(n);
    grille->SetVisibleCours(n, true);
  }
}

void ActualiserCoursDansGrilles(uint32_t cours, bool ajoute) {
  for (TGrilleZoom* g : GrillesAffichees()) ActualiserCoursDansGrille(g, cours, ajoute);
}

void PourChaqueGrille(TGrilleZoom* aussi, const std::function<void(TGrilleZoom&)>& f) { PourGrilles(aussi, f); }

void ActualiserCoursDansGrilles(uint32_t cours, bool ajoute, TGrilleZoom* aussi) {
  PourGrilles(aussi, [&](TGrilleZoom& g) { ActualiserCoursDansGrille(&g, cours, ajoute); });
}

void ActualiserToutesGrilles() {
  for (TGrilleZoom* g : GrillesAffichees(true)) {
    const auto& r = Registre();
    // GrillesAffichees returns grids without their screen, so the entry is looked up again to
    // leave out those of the weekly planning.
    const auto it = std::find_if(r.begin(), r.end(), [g](const TEntreeGrille& e) { return e.Grille == g; });
    if (it != r.end() && it->Ecran == egPlanningHebdo) continue;
    g->ActualiserLignes();
  }
  // The unavailability display draws from the rows just reloaded.
  if (EcransFicheCours().EcranCourant && EcransFicheCours().EcranCourant() == "GRILLEINDISPO")
    ActualiserAffichageCourant();
}

void RafraichirGrilles() {
  for (TGrilleZoom* g : GrillesAffichees(true)) g->Rafraichir();
}

void NotifierGrillesCours() {
  const auto& actualiser = PortsGrilleCours().ActualiserCoursNonPlaces;
  if (!actualiser) return;
  // This loop runs on the registry itself, so the callback must not register or remove a grid:
  // that would invalidate the iteration.
  for (const auto& e : Registre())
    if (e.Grille && e.Affichee && (e.Ecran == egAffichageGrilles || e.Ecran == egPlanningHebdo)) actualiser(*e.Grille);
}

void ActualiserLimitesDesGrilles() {
  const TLimitesJournee l = LimitesJourneeBase();
  // Hidden grids of the main display are included, so they already have the new limits when they
  // are shown.
  for (TGrilleZoom* g : GrillesAffichees(true)) {
    g->SetLimites(l);
    g->Rafraichir();
  }
}

void InstallerCrochetsGrilleCours() {
  // Starting from a copy of the installed hooks keeps those that are not set here when the whole
  // structure is put back.
  TypeEcransFicheCours e = EcransFicheCours();
  e.MasquerBlocsGrille = [] { MasquerBlocsDesGrilles(); };
  e.ReinitialiserPermutation = [] { ReinitialiserPermutationDesGrilles(); };
  e.PlanningHebdomadaireAffiche = [] { return PlanningHebdoAffiche() != nullptr; };
  e.GrilleAffichee = [] { return !GrillesAffichees().empty(); };
  e.GrillesAfficherCours = [](uint32_t cours) {
    for (const auto& entree : Registre())
      if (entree.Grille && entree.Affichee && entree.Ecran != egAffichageGrilles) entree.Grille->MontrerCours(cours);
  };
  // Courses changed from the sheet: every shown grid takes their blocks again.
  e.RafraichirAffichagesModifies = [](const TCardinalDynArray& cours) {
    for (uint32_t n : cours) {
      // Removing then adding makes each block anew from the course's current data; adding alone
      // would not first take away the block at its former place.
      ActualiserCoursDansGrilles(n, false);
      ActualiserCoursDansGrilles(n, true);
    }
  };
  InstallerEcransFicheCours(std::move(e));
  // A course written through its table repaints the grids on screen, and
  // their titles tell again whether their resource has unplaced courses.
  if (!CrochetsCours().RafraichirGrilles)
    CrochetsCours().RafraichirGrilles = [] {
      RafraichirGrilles();
      NotifierGrillesCours();
    };
  // Whichever screen places or unplaces a course, the shown grids follow it.
  InstallerSuiviPlacementCours([](uint32_t avant, uint32_t apres) {
    // The course number may change with the placement, so the old one leaves the grids first. The
    // new one is removed before being added, in case a row already shows it; when both numbers are
    // equal, one removal is enough.
    ActualiserCoursDansGrilles(avant, false);
    if (apres != avant) ActualiserCoursDansGrilles(apres, false);
    ActualiserCoursDansGrilles(apres, true);
  });
  // The diagnostics of every place and the course sheet live as long as the
  // open base: made once its time grid and parameters are read, freed when
  // it empties. Once only, however often the program registers its units.
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    AbonnerEtapeBase(TypeEtapeBase::ApresInitialiserDonneesClient, [](TSupNetBase&) { CreerDonneesPlacement(); });
    AbonnerEtapeBase(TypeEtapeBase::Vider, [](TSupNetBase&) { LibererDonneesPlacement(); });
  }
  // A base read may bring another grid than the one the state was made on.
  InstallerPortsControleBase({.ReconstruireEtatPlacement = [] { CreerDonneesPlacement(); }});
}

}  // namespace vt
