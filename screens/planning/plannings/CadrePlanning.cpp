/*
 * Provides the common frame of the plannings: a title bar, a centred message and a zoom grid with
 * one row per resource. The constructor builds and registers the grid, and the two menu methods
 * add context menus where a planning wants them. AfficherLignesRessources sets up the day columns
 * from the user's parameters, then fills the rows and shows the grid if there are any. Clicks in
 * the menus and title lead to Configurer, which has the display refreshed once the settings are
 * accepted. The remaining methods link the planning with the shared course sheet, either marking
 * its course in the grid or loading it from the current list.
 */
#include "screens/planning/plannings/CadrePlanning.h"

#include <QCursor>
#include <QMenu>
#include <QResizeEvent>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/GenresListes.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/fiche/FicheCours.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "base/temps/Jours.h"
#include "data/textes/TextesRessources.h"
#include "domain/acces/AccesCours.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/zoom/GeometrieZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {

TCadrePlanning::TCadrePlanning(QWidget* parent, TEcranGrilles ecran) : QWidget(parent) {
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(24);
  titre_->SetBoutonConfiguration(true);
  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  message_->hide();
  grille_ = new TGrilleZoom(this);
  grille_->SetEpaisseurTitreLignes(100);
  grille_->SetGenreGrille(GG_PlanningGeneral);
  // Every planning's grid stands over the course sheet: a pressed block puts
  // its course there, as on the timetables.
  grille_->FicheCours = &FicheCours();
  // A thick line before the first place of every day.
  grille_->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle d, TCoordonneeGrille c) {
    return SeparateurJourGrille(*grille_, d, c, static_cast<int32_t>(PlacesParJour()));
  };
  // The grid stays hidden until AfficherLignesRessources has rows to show.
  grille_->hide();
  EnregistrerGrille(ecran, grille_);
}

// The grid is a child widget, deleted by QWidget's destructor after this body, so it still exists
// while it is being withdrawn from the register.
TCadrePlanning::~TCadrePlanning() { RetirerGrille(grille_); }

void TCadrePlanning::DonnerMenuBlocs(const std::vector<int32_t>& groupes) {
  auto* menu = Nomme(new TQLSkinPopupMenu(this), "PopupMenuPourBlocs");
  menu->PopupComponent = this;
  menuBlocs_ = std::make_unique<TMenuContextuel>(menu);
  menuBlocs_->AjouterElements(groupes);
  // The entries are fixed once by AjouterElements, but Preparer runs at each opening so that they
  // can match the state of that moment.
  connect(menu, &QMenu::aboutToShow, this, [this] { menuBlocs_->Preparer(); });
  grille_->MenuBlocs = menu;
}

// The grid menu is rebuilt at each opening because its entries concern the resource under the
// pointer. genreAffichage is kept for Configurer, which the title button reaches as well.
void TCadrePlanning::DonnerMenuGrille(int32_t genreAffichage) {
  genreAffichage_ = genreAffichage;
  auto* menu = Nomme(new QMenu(grille_), "PopupMenuPourGrille");
  grille_->MenuGrille = menu;
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // Without this, each opening would add its entries to those of the previous one; it also
    // leaves the menu empty when the pointer is over no resource.
    menu->clear();
    const uint32_t r = RessourceSousPoint(QCursor::pos());
    if (!r) return;
    // The resource is captured by value: by the time an entry is clicked, the pointer has moved
    // off the cell the menu was opened on.
    menu->addAction(Q(EcrAffPlanningConfigurer), this, [this, r] { Configurer(r); });
    menu->addAction(Q(SupConstCours_non_places4), this, [r] {
          if (PortsGrilleCours().AfficherCoursNonPlacesRessource) PortsGrilleCours().AfficherCoursNonPlacesRessource(r);
        })->setEnabled(ACoursNonPlaces(r));
  });
  titre_->OnConfigurationClick = [this](QObject*) {
    const int32_t choisie = grille_->LigneSelectionnee() - 1;
    uint32_t r = choisie >= 0 ? grille_->RessourceLigne(choisie) : 0;
    if (!r) r = grille_->RessourceLigne(0);
    if (r) Configurer(r);
  };
}

// Returns 0 for "no resource": grid hidden, point outside the cells, cell without a row or place,
// or a resource that no longer exists. Callers need test only that one value.
uint32_t TCadrePlanning::RessourceSousPoint(QPoint ecran) const {
  TCoordonneeGrille c;
  double fx = 0, fy = 0;
  uint32_t place = 0, ressource = 0;
  if (!grille_->isVisible() || !grille_->CelluleDuPointEcran(ecran, c, fx, fy)) return 0;
  if (!grille_->LigneEtPlaceDeCellule(c.Col, c.Row, place, ressource)) return 0;
  return ressource && TRessource::Existe(ressource) ? ressource : 0;
}

void TCadrePlanning::Configurer(uint32_t ressource) {
  if (!TRessource::Existe(ressource)) return;
  // A false return ends here, so the parameters are not marked as modified and nothing is redrawn.
  if (!ConfigurerPlanning(this, static_cast<int32_t>(TRessource::Genre(ressource)), genreAffichage_)) return;
  ParametresUtilisateur().MarquerModifie(true);
  // The port, when installed, refreshes the current display in place of this frame's own
  // Actualiser; only one of the two runs.
  if (PortZoom().ActualiserAffichageCourant) PortZoom().ActualiserAffichageCourant();
  else Actualiser(0);
}

QSize TCadrePlanning::CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) {
  // The width comes from the size class of the whole window, not from `disponible`, which only
  // supplies the height.
  sansSeparateur = false;
  // The plannings follow the monitor by its seven width classes.
  return {LargeurFicheSelonClasse(ClasseLargeurDe(window()->size())), disponible.height()};
}

void TCadrePlanning::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  // Called explicitly because setGeometry with an unchanged size brings no resize event, and the
  // children would then keep their old places.
  Disposer();
}

void TCadrePlanning::Disposer() {
  const int32_t h = titre_->height();
  titre_->setGeometry(0, 0, width(), h);
  // With the title 24 high, the grid starts at 27 and leaves 4 pixels below, plus hauteurBas_ for
  // what stands under it: a frame 500 high with hauteurBas_ 0 gives 469. The lower bound of 1
  // keeps the size positive in a very small frame.
  grille_->setGeometry(1, h + 3, std::max(width() - 3, 1), std::max(height() - (h + 3) - 4 - hauteurBas_, 1));
  message_->setGeometry(titre_->x(), (height() - 32) / 2, titre_->width(), 32);
}

void TCadrePlanning::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// One grid column stands for one place, so day counts are multiplied by the places per day: 5 days
// of 24 places make 120 columns, and 3 visible days show 72 of them. premierJour counts from 0,
// whereas the title routine is given a day counted from 1.
void TCadrePlanning::PreparerColonnesJours(int32_t jours, int32_t premierJour, uint64_t semaines,
                                           int32_t joursVisibles) {
  const int32_t w = static_cast<int32_t>(PlacesParJour());
  grille_->SetCellulesParLigne(1);
  grille_->SetCellulesParColonne(std::max<int32_t>(static_cast<int32_t>(PlacesParHeure()), 1));
  grille_->SetOrientation(1);
  grille_->SetColCount(jours * w);
  grille_->SetVisibleCol(std::max(joursVisibles * w, 1));
  grille_->SetTitreLignesTransparent(false);
  // The day's title runs over its places; a line between days.
  grille_->SetTitreColonnesTransparent(true);
  grille_->SetSeparateurTitreColonne(sp_SimpleTrait);
  // Frame lines in the frame's colour: the place lines stay quiet.
  grille_->SetLinesColor(QColor(0xA0, 0xA0, 0xA0));
  grille_->SetLinesColorCadre(QColor(0x80, 0x80, 0x80));
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  QStringList titres = RemplirTitresPlaces(jours * w, semaines, "ddd dd MMMM", ouvres, premierJour + 1, w,
                                           TTempsVT::PremiereDate());
  grille_->SetTitreColonnes(titres);
}

// Rebuilds the whole grid for the given resources, in their order. It is hidden and its blocks
// masked first, so no half-filled state is seen, and it stays hidden when the list is empty.
void TCadrePlanning::AfficherLignesRessources(const std::vector<uint32_t>& ressources) {
  grille_->hide();
  grille_->MasquerBlocs();
  const TParametresUtilisateur& p = ParametresUtilisateur();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  // The user's first and last days are turned into working-day ranks with the same reference day,
  // so that the two can be compared when the dimensions are worked out.
  const int32_t premier = ouvres.RangJourOuvre(p.PremierJourAffiche(), ouvres.PremierJour());
  const int32_t dernier = ouvres.RangJourOuvre(p.DernierJourAffiche(), ouvres.PremierJour());
  const TDimensionsPlanningHebdo d =
      DimensionsPlanningHebdo(p.SemainesSelectionnees().Semaines(), premier, dernier,
                              static_cast<int32_t>(p.NombreJoursAffiches()), static_cast<int32_t>(PlacesParJour()));
  PreparerColonnesJours(d.jours, premier, p.SemainesSelectionnees().Semaines(), d.joursVisibles);
  const int32_t n = static_cast<int32_t>(ressources.size());
  grille_->SetRowCount(n);
  // The rows must exist before the loop, which addresses them by index.
  grille_->CreerLignes(n);
  QStringList titres;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t r = ressources[static_cast<size_t>(i)];
    titres << TexteRessource(r);
    grille_->SetGenreLigne(i, uint8_t(CodeGenreRessourceGrille(TRessource::Genre(r))));
    grille_->SetSemainesLigne(i, p.SemainesSelectionnees());
    grille_->SetJourLigne(i, premier);
    grille_->SetRessourceLigne(i, r);
    // Refreshed last, once the row's kind, weeks, day and resource are all set.
    grille_->ActualiserLigne(i);
  }
  grille_->SetTitreLignes(titres);
  grille_->setVisible(n > 0);
}

// Only sets the text; showing or hiding the message is left to the caller. The array must hold the
// texts for list kinds 3, 4 and 7 in that order, and a null pointer selects the weekly planning's
// texts. Other kinds get a blank message.
void TCadrePlanning::MessageSelonListe(int32_t genreListe, const std::array<const TChaineRessource*, 3>* textes) {
  static const std::array<const TChaineRessource*, 3> hebdo{&EcrAffPlanningHebdomadaireAucuneSelectionProf,
                                                            &EcrAffPlanningHebdomadaireAucuneSelectionClasse,
                                                            &EcrAffPlanningHebdomadaireAucuneSelectionSalle};
  const auto& t = textes ? *textes : hebdo;
  switch (genreListe) {
    case 3: message_->setText(QString::fromStdString(t[0]->Texte())); break;
    case 4: message_->setText(QString::fromStdString(t[1]->Texte())); break;
    case 7: message_->setText(QString::fromStdString(t[2]->Texte())); break;
    default: message_->setText(" ");
  }
}

QString TCadrePlanning::TexteRessource(uint32_t ressource) {
  // As the planner's display format writes a resource of that kind.
  if (!TRessource::Existe(ressource)) return {};
  // Trimming makes a label of spaces alone count as empty, so that the fallback to the name
  // applies to it too.
  const QString texte = QString::fromStdString(LibelleRessourceSelonAffichage(ressource, false, GA_Liste)).trimmed();
  // A format that writes nothing still leaves the resource named.
  return texte.isEmpty() ? QString::fromStdString(NomRessource(ressource)) : texte;
}

// One resource is named, several are summed up by a count, and with none, or with no current list
// to count from, the planning's own name stands alone.
QString TCadrePlanning::TitreRessources(const std::vector<uint32_t>& ressources, const QString& planning) {
  QString tete;
  if (ressources.size() == 1) {
    tete = TexteRessource(ressources.front());
  } else if (const IAffichageListe* liste = AffichageListeCourant(); liste && ressources.size() > 1) {
    // The count is taken from the list's selection, not from `ressources`; the two can differ,
    // since RessourcesDeLaListe drops links that lead to no existing resource.
    const std::vector<uint32_t> selection = liste->LireSelection();
    tete = QString::fromStdString(TexteNombreElementsSelection(uint8_t(liste->GenreListe()), selection,
                                                               int32_t(selection.size()), false));
  }
  return tete.isEmpty() ? planning : tete + " - " + planning + " ";
}

void TCadrePlanning::MontrerCoursDeLaFiche() {
  // Needs exactly one course on the sheet, since only Bloc[0] is read. isVisibleTo asks whether
  // the grid would show once this frame does, so the course can be prepared while the frame itself
  // is still hidden.
  if (FicheCours().Cours.Nombre != 1 || !XiCours || !grille_->isVisibleTo(this)) return;
  const uint32_t cours = FicheCours().Cours.Bloc[0];
  TypeCoursXi c;
  if (!XiLireDans(XiCours, cours, &c)) return;
  // A course still to place gets its best place marked in the weeks shown.
  const TypeEtatCours e = Etat(c);
  if (e == TypeEtatCours::EnEchec || e == TypeEtatCours::APoser || e == TypeEtatCours::NonPlacable)
    grille_->SelectionnerCours(cours, Qt::NoModifier);
  grille_->MontrerCours(cours);
}

void TCadrePlanning::MontrerFiche() {
  MontrerCoursDeLaFiche();
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
}

std::function<std::set<uint32_t>()>& TCadrePlanning::CoursChoisisDansLaListe() {
  // A single routine shared by all the plannings. Returning it by reference lets other code
  // install it; until then it is empty, and callers must test it before the call.
  static std::function<std::set<uint32_t>()> routine;
  return routine;
}

// Replaces the sheet's content with the given courses over the selected weeks, skipping those that
// no longer exist. A null `ressources` means no filter, whereas an empty vector still goes through
// the filter.
void TCadrePlanning::ChargerFicheSurCours(const std::set<uint32_t>& cours, const std::vector<uint32_t>* ressources) {
  TypeFicheCours& fiche = FicheCours();
  fiche.Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : cours)
    if (TCours::Existe(c)) fiche.AjouterCours(c, false, false, DomainePlein, false);
  if (ressources) {
    // Also works the week sets and occupations out again.
    fiche.RetirerCoursHorsRessources(-1, *ressources);
    return;
  }
  // The courses were added one by one without these results, so they are worked out once at the
  // end, the week sets before the occupations.
  fiche.CalculerDomaines();
  fiche.CalculerOccupations();
}

void TCadrePlanning::ChargerFicheDeLaListeDesCours(const std::vector<uint32_t>& ressourcesDeLaListe) {
  if (!CoursChoisisDansLaListe()) return;
  const IAffichageListe* liste = AffichageListeCourant();
  const int32_t genre = liste ? liste->GenreListe() : 0;
  // Only a list of resources narrows the courses to its own resources; with another kind of list,
  // or none, the chosen courses are all loaded.
  const bool listeDeRessources = genre == GenreListeProfesseurs || genre == GenreListeDiplomes ||
                                 genre == GenreListeGroupes || genre == GenreListeSalles;
  // The first pair of parentheses fetches the routine, the second runs it.
  ChargerFicheSurCours(CoursChoisisDansLaListe()(), listeDeRessources ? &ressourcesDeLaListe : nullptr);
}

// Keeps the order of the selection and drops links without an existing resource. The result is
// empty when there is no current list.
std::vector<uint32_t> TCadrePlanning::RessourcesDeLaListe() {
  std::vector<uint32_t> ressources;
  if (IAffichageListe* liste = AffichageListeCourant())
    for (uint32_t lien : liste->LireSelection())
      if (const uint32_t r = Ressource2Existante(lien)) ressources.push_back(r);
  return ressources;
}

}  // namespace vt
