/*
 * Shows one to four timetable grids side by side or stacked, each under its own title, next to the
 * current list. Creating the display makes only the panel, the message and the grid count box;
 * Afficher then creates the four grids once and gives them back their stored contents, and
 * Actualiser refills them, with grid 1 following the list's selection or the course sheet. The
 * grid count and the contents live in EtatZoom, so they outlast the display. PortZoom lets the
 * program replace the sources and actions used here, and where one of its functions is unset a
 * local default mostly takes over.
 */
#include "screens/planning/zoom/AffichageGrilleZoom.h"

#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/lists/tabs/InfosListes.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The display now open, or null: set by the constructor and cleared by the destructor, it lets
// code without a pointer to the display reach it.
VT_INSTANCE_STATIQUE_VALEUR(InstanceOuverte, TFicheAffichageGrilleZoom*, nullptr)

VT_INSTANCE_STATIQUE(FiltresDuRun, TFiltresZoom)

int32_t LargeurEcranZoom(const QWidget* w) {
  if (PortZoom().LargeurEcran) return PortZoom().LargeurEcran();
  const QScreen* e = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return e ? e->size().width() : 1024;
}

// The numbers are those of the list kinds, which differ from the grids' content codes: students
// are list kind 5 but content code 6. With no current list the kind is 0.
int32_t GenreListeZoom() {
  if (PortZoom().GenreListe) return PortZoom().GenreListe();
  const IAffichageListe* l = AffichageListeCourant();
  return l ? l->GenreListe() : 0;
}

uint32_t ElementCourantZoom() {
  if (PortZoom().ElementCourant) return PortZoom().ElementCourant();
  const IAffichageListe* l = AffichageListeCourant();
  if (!l) return 0;
  // Only the first selected element counts, however many are selected; an empty selection gives 0.
  const std::vector<uint32_t> s = l->LireSelection();
  // The resource lists select display links: the grid shows their resource.
  return s.empty() ? 0 : ElementDeLaListe(uint8_t(l->GenreListe()), s.front());
}

void ActualiserCourant() {
  if (PortZoom().ActualiserAffichageCourant) PortZoom().ActualiserAffichageCourant();
  else if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance()) z->Actualiser(0);
}

// The planning configuration of a grid's timetable: when it was not
// cancelled, the user's settings are to be saved with the base and the
// display shows them.
void ConfigurerGrille(QWidget* parent, uint8_t code, uint32_t ressource) {
  const bool fait = PortZoom().Configurer ? PortZoom().Configurer(code, ressource)
                                          : ConfigurerPlanning(parent, code, 0);
  if (!fait) return;
  ParametresUtilisateur().MarquerModifie(true);
  ActualiserCourant();
}

// Content code 6 is a student, who is not in the resource table. Without a port function to ask, a
// student number other than 0 is taken to exist.
bool ContenuExiste(uint8_t code, uint32_t ressource) {
  if (!ressource) return false;
  if (code == 6) return !PortZoom().EleveExiste || PortZoom().EleveExiste(ressource);
  return TRessource::Existe(ressource);
}

// The rows of a grid from the base's grid, the days and weeks shown, with
// the day and hour titles.
void InitialiserGrilleZoom(TGrilleZoom& g) {
  // A user setting with no day at all would give a grid without columns, so the working days stand
  // in for it.
  TypeEnsembleJours jours = ParametresUtilisateur().JoursAffiches();
  if (!jours) jours = TTempsVT::JoursOuvres().Jours();
  const TypeDomaineHebdomadaire semaines = ParametresUtilisateur().SemainesSelectionnees();
  g.InitialiserGrille(int32_t(PlacesParJour()), jours, int32_t(PlacesParHeure()));
  g.SetSemaines(semaines);
  TLibellesHoraires libelles;
  // Without hour labels from the base both functions still get a default below, an empty text and
  // always visible, so that the titles can be built all the same.
  if (const TParametresLibelleHeure* p = ParametresLibelleHeureDe(NetBaseApplication(0))) libelles = LibellesDe(*p);
  if (!libelles.lire) libelles.lire = [](TypePositionPlage, uint32_t) { return std::string(); };
  if (!libelles.visibleEcran) libelles.visibleEcran = [](TypePositionPlage, uint32_t) { return true; };
  InitialiserTitresGrilleJours(g, semaines.Semaines(), int32_t(PlacesParJour()), jours, TTempsVT::JoursOuvres(),
                               TTempsVT::PremiereDate(), libelles);
}

// Kinds without a case of their own, 0 and 3 among them, get the teacher message.
const TChaineRessource& MessageAucuneSelection(int32_t genre) {
  switch (genre) {
    case 4: return EcrAffGrilleZoomAucuneSelectionClasse;
    case 5: return EcrAffGrilleZoomAucuneSelectionEleve;
    case 6: return EcrAffGrilleZoomAucuneSelectionGroupe;
    case 7: return EcrAffGrilleZoomAucuneSelectionSalle;
    case 8: return EcrAffGrilleZoomAucuneSelectionCours;
    case 10: return EcrAffGrilleZoomAucuneSelectionDemandeReservation;
    default: return EcrAffGrilleZoomAucuneSelectionProf;
  }
}

}  // namespace

// No request selected gives the plain message, two or more the multiple one. With exactly one, the
// sheet decides: if it holds courses they lie outside the active period, otherwise the request has
// none.
const TChaineRessource& MessageAucuneDemandeZoom(size_t demandes, bool ficheAvecCours) {
  if (demandes == 0) return EcrAffGrilleZoomAucuneSelectionDemandeReservation;
  if (demandes > 1) return EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti;
  return ficheAvecCours ? EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive
                        : EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCours;
}

bool ACoursNonPlaces(uint32_t ressource) {
  if (!ressource || !XiCours || !TRessource::Existe(ressource)) return false;
  const uint64_t semaines = ParametresTraitement().DomaineTraitement(false).Semaines();
  // With no week to process there is nothing to look for, so the answer is false before the course
  // list is built.
  if (!semaines) return false;
  TCardinalDynArray cours;
  CoursDeLaRessource(ressource, false, false, false, semaines, false, cours);
  TypeCoursXi c;
  // Fathers are left out whatever their state, and a course that cannot be read is skipped. The
  // first one to place or in failure settles the answer.
  for (uint32_t n : cours)
    if (XiLireDans(XiCours, n, &c) && Parente(c) != TypeParenteCours::CoursPere &&
        (Etat(c) == TypeEtatCours::APoser || Etat(c) == TypeEtatCours::EnEchec))
      return true;
  return false;
}

VT_INSTANCE_STATIQUE(PortZoom, TPortZoom)

TFiltresZoom FiltresZoomUtilisateur() {
  return PortZoom().LireFiltres ? PortZoom().LireFiltres() : FiltresDuRun();
}

// Reading and writing each choose between the port and the value of the run on their own. If only
// one of the two port functions is set, filters written here are not the ones read back.
void EcrireFiltresZoomUtilisateur(const TFiltresZoom& f) {
  if (PortZoom().EcrireFiltres) PortZoom().EcrireFiltres(f);
  else FiltresDuRun() = f;
}

// Dropping a TD or option on the grid that already shows it switches that grid to its reference
// resource. In other cases, or when there is no reference, the resource itself is shown.
uint32_t RessourceAMontrer(uint32_t ressource, uint32_t ressourceDeLaGrille) {
  if (ressource != ressourceDeLaGrille || !TRessource::Existe(ressource)) return ressource;
  const TypeGenreRessource g = TRessource::Genre(ressource);
  if (g != TypeGenreRessource::TD && g != TypeGenreRessource::Option) return ressource;
  const uint32_t reference = TRessource::RessourceDeReference(ressource);
  return reference ? reference : ressource;
}

// ---- one grid under its title

TGrilleZoomAvecLabel::TGrilleZoomAvecLabel(QWidget* parent, int32_t indice) : QWidget(parent), indice_(indice) {
  setObjectName(QString("GrilleZoom%1").arg(indice));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(SupGrilleZoomParametresEmploisDuTemps));
  titre_->OnBasculeCoursClick = [this](QObject*) { BasculerCours(); };
  titre_->OnConfigurationClick = [this](QObject*) {
    if (Ressource()) ConfigurerGrille(this, Genre(), Ressource());
  };
  if (TQLFlatBoutonImage* b = titre_->AjouterBouton(1, "CoursNonPlaces")) {
    b->ChargerPNG("BtnCoursNonPlaces");
    b->setToolTip(Q(BtnCoursNonPlacesHint));
    b->OnClick = [this] { grille_->AfficherCoursNonPlaces(); };
    b->setVisible(false);
  }
  grille_ = Nomme(new TGrilleZoom(this), "Grille");
  // Lets eventFilter see the presses on the grid, which go to the grid and not to this widget.
  grille_->installEventFilter(this);
  grille_->FicheCours = &FicheCours();
  grille_->SetEpaisseurTitreLignes(45);
  AppliquerFiltres(FiltresZoomUtilisateur());
  Vider();
}

TGrilleZoomAvecLabel::~TGrilleZoomAvecLabel() {
  // The grid is taken off the register while it still exists; as a child widget it is deleted only
  // after this body has run. The filters are then stored for the next grids, which read them in
  // their constructor.
  RetirerGrille(grille_);
  EcrireFiltresZoomUtilisateur(filtres_);
}

uint32_t TGrilleZoomAvecLabel::Ressource() const { return grille_->Ressource(); }
uint8_t TGrilleZoomAvecLabel::Genre() const { return grille_->Genre(); }

QString TGrilleZoomAvecLabel::Libelle() const {
  const uint32_t r = Ressource();
  if (!r || !Genre()) return " ???";
  // A student's name comes from the port; without it the number itself serves as the name.
  std::string nom = Genre() == 6 ? (PortZoom().LibelleEleve ? PortZoom().LibelleEleve(r) : std::to_string(r))
                                 : LibelleRessourceBloc(r);
  // Leading spaces are cut, so "  3A" becomes "3A". A name made only of spaces has no first other
  // character and is erased whole.
  nom.erase(0, nom.find_first_not_of(' ') == std::string::npos ? nom.size() : nom.find_first_not_of(' '));
  return QString::fromStdString(nom + " - " + EcrAffGrilleZoomEmploiDuTempsDe.Texte());
}

namespace {
// Kind of the last resource put in a grid. It is shared by the four grids and outlives them;
// emptying a grid or showing a student leaves it unchanged.
TypeGenreRessource dernierGenreAffiche = TypeGenreRessource::Professeur;
}  // namespace

TypeGenreRessource GenreDernierAffichageEmploi() { return dernierGenreAffiche; }

void TGrilleZoomAvecLabel::SetContenu(uint8_t code, uint32_t ressource) {
  // Code and resource go to empty together: with resource 0 the code is forced to 0, so no grid
  // keeps a kind without content.
  if (!ressource) code = 0;
  // A student's grid shows a student, not a resource of the tables.
  if (ressource && code != 6) dernierGenreAffiche = TRessource::Genre(ressource);
  grille_->SetGenre(code);
  grille_->SetRessource(ressource);
  // The caption comes last because Libelle reads the kind and the resource back from the grid.
  titre_->SetCaption(Libelle());
}

// Each filter drives a differently named relation of the grid: Classes goes to ParenteTDOption,
// Parties to ParenteClasse and Composantes to ParenteGroupe. The copy kept in filtres_ is what the
// toggle flips and what the destructor stores, so the two must change together.
void TGrilleZoomAvecLabel::AppliquerFiltres(const TFiltresZoom& f) {
  filtres_ = f;
  // A filter that leaves the related courses out lets none pass.
  grille_->ParenteTDOption.Mode = f.Classes ? 1 : 0;
  grille_->ParenteClasse.Mode = f.Parties ? 1 : 0;
  grille_->ParenteGroupe.Mode = f.Composantes ? 1 : 0;
}

TFiltresZoom TGrilleZoomAvecLabel::Filtres() const { return filtres_; }

void TGrilleZoomAvecLabel::Actualiser() {
  // The resource may have been deleted since it was shown. The grid is emptied before the caption
  // and the buttons are worked out from it.
  if (Ressource() && !ContenuExiste(Genre(), Ressource())) Vider();
  titre_->SetCaption(Libelle());
  ActualiserBoutonNonPlaces();
  ActualiserBasculeCours();
  grille_->ActualiserLignes();
}

void TGrilleZoomAvecLabel::ActualiserBoutonNonPlaces() {
  if (TQLFlatBoutonImage* b = titre_->Bouton("CoursNonPlaces"))
    b->setVisible(Genre() != 6 && ACoursNonPlaces(Ressource()));
  // The title is laid out again because the button has just appeared or gone.
  titre_->Disposer();
}

void TGrilleZoomAvecLabel::ActualiserBasculeCours() {
  // Switched off first, so that the early return below leaves the title without a toggle.
  titre_->SetBasculeCours(false);
  const uint8_t code = Genre();
  // Only codes 2 to 4 have a toggle, and code - 2 is the position in the hint tables below: code 3
  // takes the second entry, the one for Parties. Widening this range means extending both tables.
  if (code < 2 || code > 4 || !TRessource::Existe(Ressource()) || LibelleRessourceBloc(Ressource()).empty()) return;
  const bool test = TestFiltre(filtres_, code);
  titre_->SetAfficherCoursSelection(test);
  titre_->SetBasculeCours(true);
  static const TChaineRessource* afficher[] = {&EcrAffGrilleZoomAfficherComposantesG, &EcrAffGrilleZoomAfficherParties,
                                               &EcrAffGrilleZoomAfficherClasses};
  static const TChaineRessource* masquer[] = {&EcrAffGrilleZoomMasquerComposantes, &EcrAffGrilleZoomMasquerParties,
                                              &EcrAffGrilleZoomMasquerClasses};
  titre_->SetHintBascule(Q(test ? *afficher[code - 2] : *masquer[code - 2]));
}

void TGrilleZoomAvecLabel::BasculerCours() {
  if (!Ressource() || Genre() == 6) return;
  TFiltresZoom f = filtres_;
  // The pointer leads into the local copy f, not into filtres_. It is null for a code without a
  // filter, and the change takes effect only through AppliquerFiltres.
  bool* b = FiltreDuCode(f, Genre());
  if (!b) return;
  *b = !*b;
  AppliquerFiltres(f);
  // Inside the display this callback spreads the filters to the four grids and stores them. A grid
  // used without it stores them itself.
  if (SurBascule) SurBascule(this);
  else EcrireFiltresZoomUtilisateur(f);
  ActualiserBasculeCours();
  ActualiserCourant();
}

void TGrilleZoomAvecLabel::Disposer() {
  // Its own state, not whether it is seen: laid out before its display is
  // shown, a grid must not come back hidden for good.
  const bool visible = !isHidden();
  // At 300 by 200 the title takes 297 by 20, and the grid starts at 23 with a height of 175, which
  // leaves 2 pixels below it.
  titre_->setGeometry(0, 0, std::max(0, width() - 3), 20);
  grille_->setGeometry(0, 23, titre_->width(), std::max(0, height() - 20 - 5));
  setVisible(visible);
}

void TGrilleZoomAvecLabel::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

bool TGrilleZoomAvecLabel::eventFilter(QObject* o, QEvent* e) {
  // The press is only reported: it still reaches the grid, which does its own work with it.
  if (o == grille_ && e->type() == QEvent::MouseButtonPress && SurClic) SurClic(this);
  return QWidget::eventFilter(o, e);
}

// ---- the display

TFicheAffichageGrilleZoom::TFicheAffichageGrilleZoom(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageGrilleZoom");
  InstanceOuverte() = this;
  panel_ = Nomme(new QWidget(this), "PanelGrilleZoom");
  // The display paints its whole area itself: where no grid stands yet,
  // nothing of the display shown before it may stay on screen.
  panel_->setAutoFillBackground(true);
  message_ = Nomme(new QLabel(panel_), "LabelMessageAucuneSelection");
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  QFont police("Arial");
  police.setBold(true);
  message_->setFont(police);
  message_->setText(Q(MessageAucuneSelection(GenreListeZoom())));
  choix_ = Nomme(new QComboBox(panel_), "ChoixZoom");
  choix_->addItem(Q(EcrAffGrilleZoom1KVD));
  // The entry at position n - 1 stands for n grids, so the stored choice is always one less than
  // the number of grids.
  for (int32_t n = 2; n <= 4; ++n) choix_->addItem(QString("%1 ").arg(n) + Q(EcrAffGrilleZoomKvd));
  choix_->setCurrentIndex(std::clamp(EtatZoom().Choix, 0, 3));
  // This signal comes only from the user's own choice, not from setCurrentIndex, so the code can
  // set the box without coming back into ChoixZoomChange.
  connect(choix_, &QComboBox::activated, this, [this](int i) { ChoixZoomChange(i); });
}

TFicheAffichageGrilleZoom::~TFicheAffichageGrilleZoom() {
  // The contents are read before the grids are deleted, and Afficher gives them back to the next
  // display. Grids never created leave the stored contents as they were.
  for (size_t i = 0; i < grilles_.size(); ++i)
    if (grilles_[i]) EtatZoom().Grilles[i] = {grilles_[i]->Genre(), grilles_[i]->Ressource()};
  for (TGrilleZoomAvecLabel*& g : grilles_) {
    // Deleted here and not left to the parent widget, so that their destructors run while this
    // display's members still exist.
    delete g;
    g = nullptr;
  }
  if (PortsGrilleCours().FicheCoursBlocDeplacement) PortsGrilleCours().FicheCoursBlocDeplacement(nullptr);
  // A newer display may already have taken the place, and must not be cleared with this one.
  if (InstanceOuverte() == this) InstanceOuverte() = nullptr;
}

TFicheAffichageGrilleZoom* TFicheAffichageGrilleZoom::Instance() { return InstanceOuverte(); }

QSize TFicheAffichageGrilleZoom::CalculerDimensions(TClasseTaille, const QRect& disponible, bool&) {
  // The timetable follows the monitor by its seven width classes.
  return {LargeurAffichageZoom(ClasseLargeurDe(window()->size())), disponible.height()};
}

void TFicheAffichageGrilleZoom::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  panel_->setGeometry(rect());
  // A geometry of unchanged size sends no resize event, so the grids are laid out here explicitly.
  PanelGrilleZoomPreResize();
}

void TFicheAffichageGrilleZoom::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  panel_->setGeometry(rect());
  PanelGrilleZoomPreResize();
}

QMenu* TFicheAffichageGrilleZoom::MenuBlocs() const { return menuBlocs_; }

void TFicheAffichageGrilleZoom::CreerGrilles() {
  // The four grids are made together, so the first stands for all; a second call changes nothing.
  if (grilles_[0]) return;
  // One block menu for the four grids, copied afresh from the main menu at
  // each opening so that it shows the commands' current state; it takes the
  // colours of this display's skin, as the lists' menus take theirs (the
  // menu's own defaults are a dark gradient under black text).
  auto* menuBlocs = new TQLSkinPopupMenu(this);
  menuBlocs->PopupComponent = this;
  menuBlocs_ = Nomme(menuBlocs, "MenuBlocs");
  menuContextuelBlocs_ = std::make_unique<TMenuContextuel>(menuBlocs_);
  menuContextuelBlocs_->AjouterElements(GroupesMenuBlocs);
  connect(menuBlocs_, &QMenu::aboutToShow, this, [this] { menuContextuelBlocs_->Preparer(); });
  for (int32_t i = 1; i <= 4; ++i) {
    auto* g = new TGrilleZoomAvecLabel(panel_, i);
    g->SurClic = [this](TGrilleZoomAvecLabel* x) { SelectionnerGrilleCourante(x->Indice()); };
    g->SurBascule = [this](TGrilleZoomAvecLabel* x) {
      PropagerFiltresGrilles(x->Filtres());
      EcrireFiltresZoomUtilisateur(x->Filtres());
    };
    TGrilleZoom* grille = g->Grille();
    auto* menu = new QMenu(grille);
    grille->MenuGrille = menu;
    grille->MenuBlocs = menuBlocs_;
    // The grid's menu is filled only as it opens, from the cell under the mouse at that moment,
    // since its entries depend on that cell's place.
    connect(menu, &QMenu::aboutToShow, this, [this, i, grille] {
      TCoordonneeGrille c;
      double fx = 0, fy = 0;
      grille->CelluleDuPointEcran(QCursor::pos(), c, fx, fy);
      PreparerMenuGrille(i, c.Col, c.Row);
    });
    g->hide();
    grilles_[size_t(i - 1)] = g;
  }
}

void TFicheAffichageGrilleZoom::Afficher() {
  CreerGrilles();
  for (int32_t i = 1; i <= 4; ++i) {
    TGrilleZoomAvecLabel* g = Grille(i);
    TGrilleZoom* grille = g->Grille();
    grille->SetGenreGrille(0);
    InitialiserGrilleZoom(*grille);
    const TContenuGrilleZoom& c = EtatZoom().Grilles[size_t(i - 1)];
    // The stored resource may have been deleted since the last display, so it is given back only
    // if it still exists.
    if (ContenuExiste(c.Code, c.Ressource)) g->SetContenu(c.Code, c.Ressource);
    // The choice counts from 0: with choice 1, grids 1 and 2 are registered as in use and grids 3
    // and 4 are not.
    EnregistrerGrille(egAffichageGrilles, grille, i <= EtatZoom().Choix + 1);
  }
  PanelGrilleZoomPreResize();
}

void TFicheAffichageGrilleZoom::Actualiser(int32_t) {
  // The hooks called further down may ask for a refresh again; the flag, lowered on the last line,
  // turns such a nested call away. A return added in between would have to lower it, or no later
  // refresh would run.
  if (dedans_ || !grilles_[0]) return;
  dedans_ = true;
  const int32_t genre = GenreListeZoom();
  // 1. The rows again, from the days and weeks shown.
  for (TGrilleZoomAvecLabel* g : grilles_) {
    // Code and resource are noted before the grid is set up again, so that its content can be put
    // back afterwards.
    const uint8_t code = g->Genre();
    const uint32_t r = g->Ressource();
    InitialiserGrilleZoom(*g->Grille());
    if (r) g->SetContenu(code, r);
  }
  // 3. What grid 1 shows follows the list on the left.
  TGrilleZoomAvecLabel* g1 = Grille(1);
  const uint32_t element = ElementCourantZoom();
  // Kinds 3 to 8 set the content of grid 1, or empty it when nothing valid is selected. With any
  // other kind, such as 10, it keeps what it showed.
  if (genre == 5) {
    g1->SetContenu(6, element);
  } else if (genre == 8) {
    // The sheet's teacher, else its first resource of any kind.
    uint32_t r = 0;
    // The categories are searched in order from 1 to 6, and the first row whose resource exists
    // ends all the loops.
    for (uint8_t categorie = 1; categorie <= 6 && !r; ++categorie)
      for (size_t i = 1; i <= FicheCours().NombreRubriques(categorie) && !r; ++i)
        if (const TRubrique* rub = FicheCours().RubriqueDeCategorie(i, categorie))
          if (rub->Element && TRessource::Existe(rub->Element)) r = rub->Element;
    if (r && TRessource::Existe(r))
      g1->SetContenu(uint8_t(CodeGenreRessourceGrille(TRessource::Genre(r))), r);
    else
      g1->SetContenu(1, 0);
  } else if (genre >= 3 && genre <= 7) {
    if (element && TRessource::Existe(element))
      g1->SetContenu(uint8_t(CodeGenreRessourceGrille(TRessource::Genre(element))), element);
    else
      g1->Vider();
  }
  // 5. The grid or the message. The message names the kind of the list
  // shown now: the frame may have been made while another tab's list was
  // current, whose kind it would still ask for.
  message_->setText(Q(MessageAucuneSelection(genre)));
  if (genre == 10) {
    const IAffichageListe* liste = AffichageListeCourant();
    message_->setText(Q(MessageAucuneDemandeZoom(liste ? liste->LireSelection().size() : 0,
                                                  FicheCours().Cours.Nombre > 0)));
  }
  // Taken after grid 1 got its content: the grid and the message share the place, and one of the
  // two is shown.
  const bool montre = g1->Ressource() != 0;
  g1->setVisible(montre);
  message_->setVisible(!montre);
  // 6.
  for (TGrilleZoomAvecLabel* g : grilles_) g->Actualiser();
  if (PortZoom().AccorderSelections) PortZoom().AccorderSelections();
  // 7.
  choix_->setCurrentIndex(std::clamp(EtatZoom().Choix, 0, 3));
  PanelGrilleZoomPreResize();
  // Comes after the layout and the new contents, because it looks for the course in the grids now
  // in use.
  MontrerMeilleurePlace();
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  dedans_ = false;
}

void TFicheAffichageGrilleZoom::MontrerMeilleurePlace() {
  MasquerBlocsDesGrilles();
  // With several courses on the sheet, or none, no single place can be shown and the blocks stay
  // hidden.
  if (FicheCours().Cours.Nombre != 1 || !XiCours) return;
  const uint32_t cours = FicheCours().Cours.Bloc[0];
  TypeCoursXi c;
  if (!XiLireDans(XiCours, cours, &c)) return;
  const bool aPlacer = Etat(c) == TypeEtatCours::EnEchec || Etat(c) == TypeEtatCours::APoser ||
                       Parente(c) == TypeParenteCours::CoursPere;
  if (!aPlacer) return;
  for (int32_t i = 1; i <= EtatZoom().Choix + 1; ++i) {
    // Grids that are empty, show a student or show a resource outside the course are passed over.
    // The search ends at the first grid whose moving block really appears; if it does not, the
    // next grid is tried.
    TGrilleZoom* g = Grille(i)->Grille();
    if (!g->Ressource() || Grille(i)->Genre() == 6 || !g->RessourceDansCours(cours)) continue;
    g->SelectionnerCours(cours, Qt::NoModifier);
    if (g->BlocDeplacement() && g->BlocDeplacement()->EstVisible()) break;
  }
}

void TFicheAffichageGrilleZoom::PanelGrilleZoomPreResize() {
  if (!grilles_[0]) return;
  // The stored choice is brought back into 0 to 3 before use, so one to four grids are laid out.
  const int32_t nombre = std::clamp(EtatZoom().Choix, 0, 3) + 1;
  const TDispositionZoom d = DisposerZoom(panel_->size(), choix_->sizeHint(), nombre);
  choix_->resize(choix_->sizeHint());
  choix_->move(d.Choix);
  choix_->raise();
  message_->setGeometry(d.Message);
  // With one or two grids the current grid goes back to the first, whichever was clicked before.
  if (nombre <= 2) courante_ = 1;
  for (size_t i = 0; i < 4; ++i) {
    TGrilleZoomAvecLabel* g = grilles_[i];
    g->setGeometry(d.Grilles[i]);
    // Grid 1 also needs a resource, as the message takes its place otherwise; the others are shown
    // even when empty.
    const bool voir = d.Visibles[i] && (i > 0 || g->Ressource() != 0);
    g->setVisible(voir);
    // What is registered is the grid's place in the layout, not whether it is seen: grid 1 stays
    // in use while the message covers for it.
    EnregistrerGrille(egAffichageGrilles, g->Grille(), d.Visibles[i]);
  }
}

void TFicheAffichageGrilleZoom::ChoixZoomChange(int32_t index) {
  // The sheet window shown again for its courses first: the grids about to
  // be laid out again select their blocks from it.
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  index = std::clamp(index, 0, 3);
  // A non-empty text is the reason why this many grids do not fit the screen's width. The stored
  // choice is then left alone.
  const std::string refus = RefusChoixZoom(LargeurEcranZoom(this), index);
  if (!refus.empty()) {
    AfficherBoiteDeDialogue(true, refus, "", false, 0, 0, 0, nullptr, BD_OK, 3);
  } else {
    EtatZoom().Choix = index;
  }
  // Puts the box back on the former choice after a refusal; after an accepted change it already
  // stands there.
  choix_->setCurrentIndex(EtatZoom().Choix);
  PanelGrilleZoomPreResize();
  // Two grids side by side need the display's whole width: the main
  // window lays the display out again.
  RedisposerAffichageCourant();
}

void TFicheAffichageGrilleZoom::SelectionnerGrilleCourante(int32_t k) {
  if (k < 1 || k > 4) return;
  // Another click on the current grid only clears the blocks of the three others and keeps their
  // rows.
  if (k == courante_) {
    for (int32_t i = 1; i <= 4; ++i)
      if (i != k) {
        Grille(i)->Grille()->RepeindreBlocs();
        Grille(i)->Grille()->MasquerBlocs();
      }
    return;
  }
  Grille(courante_)->Grille()->RepeindreBlocs();
  Grille(courante_)->Grille()->MasquerBlocs();
  courante_ = k;
  // The new current grid is left as it is, since its click is still being handled; only the others
  // rebuild their rows.
  for (int32_t i = 1; i <= 4; ++i)
    if (i != k) Grille(i)->Grille()->ActualiserLignes();
}

void TFicheAffichageGrilleZoom::PropagerFiltresGrilles(const TFiltresZoom& f) {
  for (TGrilleZoomAvecLabel* g : grilles_) g->AppliquerFiltres(f);
}

QMenu* TFicheAffichageGrilleZoom::PreparerMenuGrille(int32_t i, int32_t colonne, int32_t ligne) {
  TGrilleZoomAvecLabel* g = Grille(i);
  QMenu* menu = g->Grille()->MenuGrille;
  if (!menu) return nullptr;
  menu->clear();
  uint32_t place = 0;
  // The menu stays empty when the grid has no valid content or the click is on no place, such as a
  // title.
  if (!TRessource::Existe(g->Ressource()) && g->Genre() != 6) return menu;
  if (!g->Grille()->PlaceDeCellule(colonne, ligne, place)) return menu;
  const uint32_t ressource = g->Ressource();
  menu->addAction(Q(EcrAffPlanningConfigurer), this, [this, g] { ConfigurerGrille(this, g->Genre(), g->Ressource()); });
  // From a student list the entries about unplaced courses are left out.
  const bool eleves = GenreListeZoom() == 5;
  const bool nonPlaces = ACoursNonPlaces(ressource);
  const auto montrerNonPlaces = [ressource] {
    if (PortsGrilleCours().AfficherCoursNonPlacesRessource) PortsGrilleCours().AfficherCoursNonPlacesRessource(ressource);
  };
  if (!eleves) menu->addAction(Q(SupConstCours_non_places4), this, montrerNonPlaces)->setEnabled(nonPlaces);
  // The entry holds its place; the grid's handler asks this display to show it.
  QAction* parmiPlaces = menu->addAction(Q(EcraffGrillZoomQuelCoursParmiLesPlaces));
  // The entry carries the place, which ChoixPlaceClick gets by being handed the entry itself.
  parmiPlaces->setData(place);
  connect(parmiPlaces, &QAction::triggered, g->Grille(),
          [grille = g->Grille(), parmiPlaces] { grille->ChoixPlaceClick(parmiPlaces); });
  if (!eleves) {
    menu->addAction(Q(EcraffGrillZoomQuelCoursParmiLesNonPlaces), this, [g, ressource, place, montrerNonPlaces] {
      // Without the port the entry falls back to the resource's full list of unplaced courses,
      // without regard to the place.
      if (!PortZoom().CoursNonPlacesALaPlace) return montrerNonPlaces();
      PortZoom().CoursNonPlacesALaPlace(ressource, place);
      // The course chosen is framed at the place, ready to be dropped there.
      g->Grille()->AmenerBlocDeplacementA(place);
    })->setEnabled(nonPlaces);
  }
  return menu;
}

bool TFicheAffichageGrilleZoom::AfficherRessourceSurGrille(int32_t i, uint32_t ressource) {
  // Only a grid in use can take a resource: with choice 1, positions 3 and 4 are refused.
  if (i < 1 || i > EtatZoom().Choix + 1 || !TRessource::Existe(ressource)) return false;
  courante_ = i;
  TGrilleZoomAvecLabel* g = Grille(i);
  // Compared with what the grid shows now, so this must come before SetContenu. The code below is
  // taken from the result, whose kind may differ from that of the resource given.
  const uint32_t r = RessourceAMontrer(ressource, g->Ressource());
  g->SetContenu(uint8_t(CodeGenreRessourceGrille(TRessource::Genre(r))), r);
  g->Actualiser();
  g->setVisible(true);
  if (i == 1) message_->setVisible(false);
  return true;
}

bool TFicheAffichageGrilleZoom::DeposerRessource(int32_t genreGlisse, bool glisserSupprime, uint32_t ressource,
                                                 const QPoint& ecran) {
  for (int32_t i = 1; i <= EtatZoom().Choix + 1; ++i) {
    TGrilleZoomAvecLabel* g = Grille(i);
    // The drop point is in screen coordinates, so the grid's rectangle is converted to them before
    // the test.
    if (!g->isVisible() || !QRect(g->mapToGlobal(QPoint(0, 0)), g->size()).contains(ecran)) continue;
    courante_ = i;
    if (!glisserSupprime) {
      // A resource hidden by the user's settings is not shown, without any message.
      if (genreGlisse != 0 && RessourceVisibleSelonParametres(ressource)) AfficherRessourceSurGrille(i, ressource);
    } else if (genreGlisse != 0) {
      AfficherBoiteDeDialogue(true, EcrAffGrilleZoomVisualisationImpossibleExplication.Texte(),
                              EcrAffGrilleZoomVisualisationImpossibleTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, 3);
    }
    // True means that the drop fell on a grid, even if nothing was shown there; false leaves the
    // drop to the caller.
    return true;
  }
  return false;
}

}  // namespace vt
