/*
 * Shows the constraints of the selected resources or courses as coloured cells and turns mouse
 * strokes on them into service calls. Actualiser reads selection, codes, rights and limits from
 * the port into members, Construire lays the grid out as one week or as a planning of weeks, and
 * DessinerCellule paints from those members. A stroke goes through Appuyer, Deplacer and Relacher:
 * the first two change a local preview, the last sends the rectangle and reloads everything.
 * Cellule turns a grid cell into a table and a place for drawing, hints and strokes alike, so it
 * must agree with the layout Construire last built.
 */
#include "screens/planning/panneau/PanneauDisponibilites.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QCursor>
#include <QEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/occupation/Occupation.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/control/Libelles.h"
#include "ui/grid/zoom/GeometrieZoom.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/grid/zoom/LibellesHorairesBase.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/forms/TexteTourne.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Numbers as answered by the port's Genre. The first three mark the genres shown without editing;
// the room number serves to recognise a selection of rooms from one group.
constexpr int32_t GenreGroupe = 1, GenreTD = 3, GenreOption = 4, GenreSalle = 5;

// Several resources shown together: a flag shows where any of them has it,
// the values add up.
void Combiner(TypeCodesPeinture& cible, const TypeCodesPeinture& source) {
  // The first resource is copied whole. Merged into empty codes instead, its all-weeks flags would
  // be lost, since those survive only when both sides carry them.
  if (cible.tables.empty()) {
    cible = source;
    return;
  }
  // Tables and places that only one side has are left as the target holds them; the bounds keep
  // both reads in range.
  for (size_t t = 0; t < std::min(cible.tables.size(), source.tables.size()); ++t)
    for (size_t p = 0; p < std::min(cible.tables[t].size(), source.tables[t].size()); ++p) {
      const uint32_t a = cible.tables[t][p], b = source.tables[t][p];
      // Values 1 and 2 give 3; the cap at the mask keeps a large sum from running over into the
      // flag bits stored in the same word.
      const uint32_t valeur = std::min<uint32_t>((a & MasqueValeurOccupation) + (b & MasqueValeurOccupation),
                                                 MasqueValeurOccupation);
      uint32_t drapeaux = (a | b) & (BitIndispo | BitVoeu);
      // Over all the weeks only when every resource is.
      drapeaux |= (a & b) & (BitIndispoToutesSemaines | BitVoeuToutesSemaines);
      cible.tables[t][p] = drapeaux | valeur;
    }
}

void Hachurer(QPainter& p, const QRect& r, uint32_t couleur, int32_t decalage) {
  // A hatch colour equal to the background stands for no hatch, so nothing is drawn over the cell.
  if (couleur != CouleurFondPeinture) HachurerCellule(p, r, VersQColor(couleur), decalage);
}

}  // namespace

VT_INSTANCE_STATIQUE(PortPanneauDisponibilites, TypePortPanneauDisponibilites)

TFicheAffichageDonneeGrilleKvd::TFicheAffichageDonneeGrilleKvd(int32_t genreListe, QWidget* parent)
    : QFrame(parent), genreListe_(genreListe) {
  setObjectName("FicheAffichageDonneeGrilleKvd");
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(0, 0, 0, 0);
  titre_ = Nomme(new TQLSkinPanelTitre(this), "TitreGrilleKvd");
  titre_->setFixedHeight(24);
  // The title's button lives as long as the panel, being its child, so capturing this is enough
  // here and in the grid's callbacks below.
  titre_->OnConfigurationClick = [this](QObject*) { Configurer(); };
  colonne->addWidget(titre_);
  aucuneSelection_ = Nomme(new QLabel(this), "LabelMessageAucuneSelection");
  aucuneSelection_->setAlignment(Qt::AlignCenter);
  aucuneSelection_->setWordWrap(true);
  switch (genreListe) {
    case 3: aucuneSelection_->setText(Q(EcrAffDonneeGrilleKvdAucuneSelectionProf)); break;
    case 4: aucuneSelection_->setText(Q(EcrAffDonneeGrilleKvdAucuneSelectionClasse)); break;
    case 6: aucuneSelection_->setText(Q(EcrAffDonneeGrilleKvdAucuneSelectionGroupe)); break;
    case 7: aucuneSelection_->setText(Q(EcrAffDonneeGrilleKvdAucuneSelectionSalle)); break;
    default: aucuneSelection_->setText(Q(EcrAffDonneeGrilleKvdAucuneSelectionCours)); break;
  }
  colonne->addWidget(aucuneSelection_);

  panneau_ = Nomme(new QWidget(this), "PanelAffichageDonneeGrilleKvd");
  auto* interieur = new QVBoxLayout(panneau_);
  interieur->setContentsMargins(0, 0, 0, 0);
  auto* barre = new QHBoxLayout;
  choix_ = Nomme(new QComboBox(panneau_), "QLbsSkinComboBoxChoixAffichage");
  choix_->addItems({Q(EcrAffDonneeGrilleKvdSurLaGrille), Q(EcrAffDonneeGrilleKvdSurLePlanning)});
  barre->addWidget(choix_);
  barre->addSpacing(60);
  btnIndispo_ = new QToolButton(panneau_);
  btnVoeux_ = new QToolButton(panneau_);
  // The two brushes share one handler: the tag says which.
  btnIndispo_->setProperty("Tag", int(PinceauIndisponibilite));
  btnVoeux_->setProperty("Tag", int(PinceauVoeu));
  for (QToolButton* b : {btnIndispo_, btnVoeux_}) {
    b->setCheckable(true);
    b->setFixedSize(22, 22);
    // A checkable button toggles itself on a click. ChoisirPinceau then sets both buttons again,
    // so clicking the active brush leaves it checked.
    connect(b, &QToolButton::clicked, this, [this, b] { ChoisirPinceau(uint8_t(b->property("Tag").toInt())); });
  }
  btnIndispo_->setStyleSheet("QToolButton{background:#e04040;} QToolButton:checked{border:2px solid black;}");
  btnVoeux_->setStyleSheet("QToolButton{background:#40a040;} QToolButton:checked{border:2px solid black;}");
  labelIndispo_ = Nomme(new QLabel(Q(SupConstIndisponibilites2), panneau_), "LabelDisponibilites");
  labelVoeux_ = Nomme(new QLabel(Q(SupConstVoeux1), panneau_), "LabelVoeux");
  labelIndispo_->setProperty("Tag", int(PinceauIndisponibilite));
  labelVoeux_->setProperty("Tag", int(PinceauVoeu));
  for (QLabel* l : {labelIndispo_, labelVoeux_}) {
    l->setCursor(Qt::PointingHandCursor);
    // A label has no click signal: eventFilter catches its mouse press and reads the same tag as
    // the buttons.
    l->installEventFilter(this);
  }
  barre->addWidget(btnIndispo_);
  barre->addWidget(labelIndispo_);
  barre->addSpacing(40);
  barre->addWidget(btnVoeux_);
  barre->addWidget(labelVoeux_);
  barre->addStretch(1);
  interieur->addLayout(barre);
  grille_ = Nomme(new TCustomGrilleZoom(panneau_), "GrilleKvd");
  interieur->addWidget(grille_, 1);
  colonne->addWidget(panneau_, 1);

  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) { DessinerCellule(c, r, rect); };
  grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille c) {
    if (b == Qt::LeftButton) Appuyer(c);
  };
  grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    // Hints follow the pointer during a stroke too. Deplacer returns at once when no stroke is
    // running, and the highlighting of weeks waits until none is.
    SurvolerCellule(c);
    Deplacer(c);
    if (!peinture_) ClicLeger(c);
  };
  grille_->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                     TCoordonneeGrille) { Relacher(); };
  grille_->SetGrilleColor(VersQColor(CouleurFondPeinture));

  // The course tab has the week grid alone: planning_ stays false there, so the choice, the title
  // hints and the day separators are not wired.
  if (OngletCours()) {
    choix_->setVisible(false);
    titre_->SetIdentifiantAide("MFicheIndisponibiliteCours");
  } else {
    titre_->SetIdentifiantAide("MFicheIndisponibilite");
    titre_->SetHintIcone(Q(EcrAffDonneeGrilleKvdParametresEmploisDuTemps));
    // The stored choice is put in the combo box before the signal is connected; otherwise
    // restoring it would store it again and ask for a new layout while the panel is still being
    // built.
    planning_ = AppelerPort(PortPanneauDisponibilites().ChoixAffichage) == 1;
    titre_->SetBoutonConfiguration(planning_);
    choix_->setCurrentIndex(planning_ ? 1 : 0);
    connect(choix_, &QComboBox::currentIndexChanged, this, [this](int i) {
      AppelerPort(PortPanneauDisponibilites().SetChoixAffichage, int32_t(i));
      // The display changes before the new layout is asked for, because CalculerDimensions picks
      // the width from planning_.
      SetPlanning(i == 1);
      // The grid and the planning do not ask for the same width.
      AppelerPort(PortPanneauDisponibilites().Redisposer);
    });
    // The planning's hints: a cell's date, a week title's week.
    grille_->SurTitreColonneMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, int32_t i) {
      SurvolerTitre(true, i);
    };
    grille_->SurTitreLigneMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, int32_t i) {
      SurvolerTitre(false, i);
    };
    // On the planning, a line between days.
    grille_->SurRequeteSeparateurGrille = [this](QObject*, TDirectionStyle d, TCoordonneeGrille c) {
      if (!planning_) return ssDefaut;
      const auto& port = PortPanneauDisponibilites();
      // The days run down the rows when the weeks are columns, and across the columns otherwise;
      // the first argument after the direction tells which.
      return SeparateurJour(d, AppelerPort(port.SemainesEnColonnes) ? 2 : 1, c,
                            std::max(1, AppelerPort(port.PlacesParJour)));
    };
    // Forgetting the title lets its hint appear again when the pointer comes back to the same one.
    const auto quitter = [this](QObject*) { survol_ = {-1, -1}; };
    grille_->SurEnteteColonnesLeave = quitter;
    grille_->SurEnteteLignesLeave = quitter;
  }
  grille_->SurGrilleLeave = [this](QObject*) { Quitter(); };
  // The upright day titles are written over the row strip once it has drawn.
  grille_->CadreLignes()->installEventFilter(this);
  // Starts with the brush last chosen in the program, not with this panel's default.
  ChoisirPinceau(PinceauDisponibilite());
}

TFicheAffichageDonneeGrilleKvd::~TFicheAffichageDonneeGrilleKvd() {
  // The strip is a descendant widget, destroyed after this body has run. Without the removal it
  // would still name this panel as its filter while the panel's own members are already gone.
  grille_->CadreLignes()->removeEventFilter(this);
  // The sheet may have shown what this panel pointed at.
  AppelerPort(PortPanneauDisponibilites().MarquerFicheARecalculer);
}

bool TFicheAffichageDonneeGrilleKvd::eventFilter(QObject* objet, QEvent* e) {
  // The press is consumed here, so the label itself does not handle it.
  if ((objet == labelIndispo_ || objet == labelVoeux_) && e->type() == QEvent::MouseButtonPress) {
    ChoisirPinceau(uint8_t(objet->property("Tag").toInt()));
    return true;
  }
  // The cast is needed because event() is public in QObject but protected in QWidget. Called
  // directly, it bypasses the event filters, so this branch is not entered again for the same
  // paint.
  if (objet == grille_->CadreLignes() && e->type() == QEvent::Paint && !joursVerticaux_.isEmpty()) {
    // The strip's own painting first (its lines and selection), then the
    // days over it: turned text in one title would be cut to one place.
    static_cast<QObject*>(grille_->CadreLignes())->event(e);
    // Answering true afterwards keeps the strip from painting itself a second time over the days.
    DessinerJoursVerticaux();
    return true;
  }
  return QFrame::eventFilter(objet, e);
}

// Each title gets a band as high as its day's places. With 8 places and rows of 10 pixels a day
// takes 80, so the third title starts 160 below the origin. The origin is the strip's own, so the
// titles follow its scrolling.
void TFicheAffichageDonneeGrilleKvd::DessinerJoursVerticaux() {
  TCadreLibelles* cadre = grille_->CadreLignes();
  const int32_t P = std::max(1, AppelerPort(PortPanneauDisponibilites().PlacesParJour));
  const int32_t jour = P * grille_->RowHeight();
  // Rows without height leave no band to write in.
  if (jour < 1) return;
  QPainter p(cadre);
  p.setClipRect(cadre->Fenetre());
  p.setFont(grille_->font());
  p.setPen(cadre->palette().color(QPalette::WindowText));
  const int32_t origine = cadre->Origine();
  for (int32_t j = 0; j < joursVerticaux_.size(); ++j)
    DessinerTexteTourne(p, QRect(0, origine + j * jour, cadre->width(), jour), joursVerticaux_[j], 90);
}

QSize TFicheAffichageDonneeGrilleKvd::CalculerDimensions(TClasseTaille, const QRect& disponible,
                                                         bool& sansSeparateur) {
  // The panel asks for a width of its own but takes all the height offered.
  sansSeparateur = false;
  // By the seven width classes of the main window.
  return {LargeurPrefereePanneau(planning_, ClasseLargeurDe(window()->size())), disponible.height()};
}

void TFicheAffichageDonneeGrilleKvd::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  // The geometry comes first because Construire works out how many weeks fit from the grid's
  // current size.
  setGeometry(zone);
  Construire();
}

void TFicheAffichageDonneeGrilleKvd::SetPlanning(bool planning) {
  // The course tab refuses the planning, whatever the caller asks.
  planning_ = planning && !OngletCours();
  // The configuration concerns the planning's days only.
  if (!OngletCours() && titre_->BoutonConfiguration() != planning_) titre_->SetBoutonConfiguration(planning_);
  survol_ = {-1, -1};
  // Construire has to be called here: Actualiser rebuilds for other weeks or days, but does not
  // notice that the display itself changed.
  Construire();
  Actualiser(0);
}

void TFicheAffichageDonneeGrilleKvd::Configurer() {
  // The first selected resource speaks for the whole selection; with nothing selected, genre 0 is
  // passed.
  const int32_t genre = selection_.empty() ? 0 : AppelerPort(PortPanneauDisponibilites().Genre, selection_.front());
  if (!ConfigurerPlanning(this, genre, 4)) return;
  // The days chosen are the user's: saved with the base.
  ParametresUtilisateur().MarquerModifie(true);
  Construire();
  Actualiser(0);
  AppelerPort(PortPanneauDisponibilites().Redisposer);
}

// Brings the port's answer into the range of the working days, with at least one day. With 5 days,
// a first position of 1 and a count of 0 give 4 days, all visible; a first position of 7 becomes 4
// and leaves one day. Construire and Actualiser both use this corrected form, so their comparison
// is like for like.
TypeJoursPlanning TFicheAffichageDonneeGrilleKvd::Jours() const {
  const auto& port = PortPanneauDisponibilites();
  const int32_t tous = std::max<int32_t>(1, int32_t(AppelerPort(port.TitresJours).size()));
  TypeJoursPlanning j = port.JoursPlanning ? port.JoursPlanning() : TypeJoursPlanning{};
  j.premier = std::clamp(j.premier, 0, tous - 1);
  j.nombre = j.nombre <= 0 ? tous - j.premier : std::min(j.nombre, tous - j.premier);
  if (j.visibles <= 0 || j.visibles > j.nombre) j.visibles = j.nombre;
  return j;
}

void TFicheAffichageDonneeGrilleKvd::ChoisirPinceau(uint8_t pinceau) {
  // The brush is the program's: every availability display shares it.
  pinceau_ = PinceauDisponibilite() = pinceau;
  // Both buttons are set each time, so exactly the one matching the brush stays down, whether the
  // choice came from a button, a label or Actualiser.
  btnIndispo_->setChecked(pinceau == PinceauIndisponibilite);
  btnVoeux_->setChecked(pinceau == PinceauVoeu);
  // The cursor depends on editable_ as well as on the brush, which is why Actualiser calls this
  // method again with an unchanged brush.
  curseur_ = CurseurPeinture(editable_, pinceau_);
  grille_->SetGrilleCursor(curseur_ == 15 ? Qt::ForbiddenCursor : Qt::CrossCursor);
}

// Sets up one of three layouts. With 5 days of 10 places and 36 weeks, the week grid has 5 columns
// by 10 rows, the planning 36 by 50 with weeks in columns, or 50 by 36 with weeks in rows. The
// days and weeks used are kept, since Cellule, the hints and Actualiser refer to them later.
void TFicheAffichageDonneeGrilleKvd::Construire() {
  const auto& port = PortPanneauDisponibilites();
  const int32_t P = std::max(1, AppelerPort(port.PlacesParJour));
  const QStringList jours = AppelerPort(port.TitresJours);
  const int32_t D = std::max<int32_t>(1, int32_t(jours.size()));
  const std::vector<int32_t> semaines = AppelerPort(port.SemainesTravail);
  const int32_t N = int32_t(semaines.size());
  QStringList titresSemaines;
  for (int32_t s : semaines)
    titresSemaines << (port.TitreSemaine ? Q(port.TitreSemaine(s)) : QString("S%1").arg(s));
  // The planning shows the user's days, from the first to the last shown.
  const TypeJoursPlanning affiches = joursConstruits_ = Jours();
  const int32_t DP = affiches.nombre;
  // Across the places, a day's title stands on its middle place.
  QStringList places;
  // With 8 places the title goes to index 4 and the other seven stay blank. Days are counted from
  // the first one shown, not from the first working day.
  for (int32_t j = 0; j < DP; ++j)
    for (int32_t p = 0; p < P; ++p) places << (p == P / 2 ? jours.value(affiches.premier + j) : QString());
  // An empty list also switches off the extra painting in eventFilter, so titles of an earlier
  // layout do not linger over the strip.
  joursVerticaux_.clear();
  // One cell per column: each cell is one place.
  grille_->SetCellulesParLigne(1);
  grille_->SetCellulesParColonne(1);
  grille_->SetEpaisseurTitreColonnes(26);
  grille_->SetEpaisseurTitreLignes(planning_ ? 26 : 46);
  grille_->SetVertCadreOrientation(0);
  if (!planning_) {
    grille_->SetOrientation(2);
    grille_->SetTitreColonnesTransparent(false);
    grille_->SetTitreLignesTransparent(true);
    grille_->SetColCount(D);
    grille_->SetRowCount(P);
    grille_->SetVisibleCol(D);
    grille_->SetVisibleRow(P);
    grille_->SetTitreColonnes(jours);
    // The places of the day by the base's hour labels, as on the week grids.
    DonnerTitresHeures(*grille_, P, LibellesHorairesBase());
  } else if (AppelerPort(port.SemainesEnColonnes)) {
    grille_->SetOrientation(2);
    grille_->SetTitreColonnesTransparent(false);
    grille_->SetTitreLignesTransparent(true);
    grille_->SetColCount(N);
    grille_->SetRowCount(DP * P);
    // Up to five weeks share the width. Beyond that, about 50 pixels are allowed per column: a
    // grid 600 wide shows 12 weeks and scrolls to the rest. The inner bound of 1 covers a grid
    // that has no width yet.
    grille_->SetVisibleCol(N > 5 ? std::min(N, std::max(1, grille_->width() / 50)) : std::max(N, 1));
    // The day counts are multiplied by the places, since each row is one place and not one day.
    grille_->SetVisibleRow(affiches.visibles * P);
    grille_->SetTitreColonnes(titresSemaines);
    // The days run down the rows: their titles stand upright over their places.
    grille_->SetVertCadreAdjust(caLeft);
    // The strip's own titles are emptied because DessinerJoursVerticaux writes there.
    grille_->SetTitreLignes({});
    joursVerticaux_ = jours.mid(affiches.premier, DP);
  } else {
    grille_->SetOrientation(1);
    grille_->SetTitreColonnesTransparent(true);
    grille_->SetTitreLignesTransparent(false);
    grille_->SetColCount(DP * P);
    grille_->SetRowCount(N);
    grille_->SetVisibleCol(affiches.visibles * P);
    // The same rule for rows: beyond eleven weeks, about 25 pixels each, so a height of 500 shows
    // 20.
    grille_->SetVisibleRow(N > 11 ? std::min(N, std::max(1, grille_->height() / 25)) : std::max(N, 1));
    grille_->SetTitreColonnes(places);
    grille_->SetVertCadreAdjust(caLeft);
    grille_->SetTitreLignes(titresSemaines);
  }
  // A planning without any working week has no cells to show; the week grid does not depend on the
  // weeks.
  grille_->setVisible(!planning_ || N > 0);
  construite_ = true;
  semainesConstruites_ = semaines;
  grille_->Rafraichir();
}

// On the planning, the first day shown is passed along so that the place counts from the first
// working day even when earlier days are hidden. It comes from the layout built, not from the
// port, whose answer may have changed since.
TypeCelluleDisponibilite TFicheAffichageDonneeGrilleKvd::Cellule(int32_t colonne, int32_t ligne) const {
  const auto& port = PortPanneauDisponibilites();
  const int32_t P = std::max(1, AppelerPort(port.PlacesParJour));
  if (!planning_) return CelluleGrilleDisponibilites(colonne, ligne, P);
  return CellulePlanning(colonne, ligne, AppelerPort(port.SemainesEnColonnes), joursConstruits_.premier, P);
}

void TFicheAffichageDonneeGrilleKvd::SurvolerCellule(TCoordonneeGrille c) {
  // Moving inside the same cell stops here, so the hint is not shown anew at each mouse move.
  if (!planning_ || c.Col < 0 || c.Row < 0 || c == survol_) return;
  survol_ = c;
  const auto& port = PortPanneauDisponibilites();
  QString texte;
  if (AppelerPort(port.DateDansHint)) {
    const TypeCelluleDisponibilite cellule = Cellule(c.Col, c.Row);
    const int32_t P = std::max(1, AppelerPort(port.PlacesParJour));
    // Planning tables count from 1, so table 3 is the third week, at index 2. Dividing the place
    // by the places per day gives the day: place 23 with 10 places is day 2, counted from 0.
    if (cellule.table >= 1 && cellule.table <= semainesConstruites_.size())
      texte = Q(AppelerPort(port.TexteDateJour, semainesConstruites_[cellule.table - 1], int32_t(cellule.place) / P));
  }
  MontrerBulle(grille_->CellArea(), texte);
}

void TFicheAffichageDonneeGrilleKvd::SurvolerTitre(bool colonnes, int32_t indice) {
  const auto& port = PortPanneauDisponibilites();
  // Only the titles of the weeks have a hint, whatever the user's setting.
  if (!planning_ || colonnes != AppelerPort(port.SemainesEnColonnes)) return;
  // Title 0 gives column -2 and title 3 gives -5, so neither meets a real cell or the -1 that
  // means none.
  const TCoordonneeGrille cle{-2 - indice, -2};
  if (cle == survol_) return;
  survol_ = cle;
  QString texte;
  if (indice >= 0 && size_t(indice) < semainesConstruites_.size())
    texte = Q(AppelerPort(port.TexteSemaine, semainesConstruites_[size_t(indice)]));
  MontrerBulle(colonnes ? static_cast<QWidget*>(grille_->CadreColonnes()) : grille_->CadreLignes(), texte);
}

void TFicheAffichageDonneeGrilleKvd::MontrerBulle(QWidget* sous, const QString& texte) {
  // The text is kept even when empty; an empty one also takes down the hint of the cell or title
  // just left.
  bulle_ = texte;
  if (texte.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(QCursor::pos(), texte, sous);
}

// Reloads all that is displayed; the code received is not used. editable_ must be settled before
// the brush is applied, and the rebuild comes before the final redraw so that cells are mapped
// with the current weeks and days.
void TFicheAffichageDonneeGrilleKvd::Actualiser(int32_t) {
  const auto& port = PortPanneauDisponibilites();
  selection_ = AppelerPort(port.Selection);
  situation_ = TypeSituationGroupe::Aucune;
  if (OngletCours()) {
    const uint32_t n = AppelerPort(port.NombreCoursFiche);
    if (n == 0)
      titre_->SetCaption(Q(SupConstContraintes));
    else if (n > 1)
      titre_->SetCaption(Q(EcrAffDonneeGrilleKvdContraintesCoursSelectionnes.Texte() + std::to_string(n) + " )"));
    else
      titre_->SetCaption(Q(EcrAffDonneesGrilleKVDDisponibilitesDuCours));
    // Editing needs at least one course, a session that is not consultation only, and the right
    // asked with -1, which stands for the course tab.
    editable_ = n > 0 && !AppelerPort(port.Consultation) && AppelerPort(port.Droit, int32_t(-1));
    coursIndispo_ = AppelerPort(port.CoursConcernes, uint8_t(PinceauIndisponibilite));
    coursVoeux_ = AppelerPort(port.CoursConcernes, uint8_t(PinceauVoeu));
    // Own places and taken places are asked for when the sheet holds a single course; with
    // several, neither is shown.
    placesCours_ = n == 1 ? AppelerPort(port.PlacesDuCoursFiche) : std::vector<uint32_t>{};
    occupees_.clear();
    if (n == 1)
      for (uint32_t place : AppelerPort(port.PlacesOccupeesFiche)) {
        // The list grows to the highest taken place; DessinerCellule treats places past its end as
        // free.
        if (place >= occupees_.size()) occupees_.resize(place + 1, false);
        occupees_[place] = true;
      }
    limites_ = AppelerPort(port.LimitesJournee, int32_t(-1));
    AppelerPort(port.AfficherFicheCours);
    placesPeintes_.clear();
    // On this tab selection_ holds n zeros, not numbers to look up. Its size alone matters: for
    // the colours, the empty message and the wait window.
    selection_.assign(n, 0);
  } else {
    // Emptied first, so that the first resource is copied and not added to the previous selection.
    codes_ = {};
    for (uint32_t r : selection_) Combiner(codes_, AppelerPort(port.Codes, r));
    groupeSeul_ = selection_.size() == 1 && AppelerPort(port.EstGroupeDeSalles, selection_.front());
    limites_ = selection_.empty() ? TLimitesJournee{}
                                  : AppelerPort(port.LimitesJournee, AppelerPort(port.Genre, selection_.front()));
    if (selection_.empty()) {
      titre_->SetCaption({});
      editable_ = false;
    } else {
      std::string qui = selection_.size() == 1 ? AppelerPort(port.Libelle, selection_.front())
                                               : AppelerPort(port.TexteSelection);
      // An empty name or selection text falls back to the number of resources, so the title does
      // not start with a bare dash.
      if (qui.empty()) qui = std::to_string(selection_.size());
      titre_->SetCaption(Q(qui + " - " + EcrAffDonneeGrilleKvdContraintesDe.Texte()));
      // The genre of the first resource decides the right to edit for the whole selection.
      const int32_t genre = AppelerPort(port.Genre, selection_.front());
      // Groups, TD groups and options are shown, never edited here.
      editable_ = genre != GenreGroupe && genre != GenreTD && genre != GenreOption && !AppelerPort(port.Consultation) &&
                  !AppelerPort(port.SemainesATraiter).EstVide() && AppelerPort(port.Droit, genre);
    }
  }
  // DessinerCellule reads the same limits to decide whether to draw the lunch break, so both
  // copies are set together.
  grille_->SetLimites(limites_);
  ChoisirPinceau(pinceau_);
  // Other working weeks than those the grid was built for: built again.
  const std::vector<int32_t> semaines = AppelerPort(port.SemainesTravail);
  // So are other days shown.
  if (!construite_ || semaines != semainesConstruites_ || (planning_ && Jours() != joursConstruits_)) Construire();
  // Without a selection the message takes the place of both the title and the grid.
  const bool vide = selection_.empty();
  panneau_->setVisible(!vide);
  titre_->setVisible(!vide);
  aucuneSelection_->setVisible(vide);
  AppelerPort(port.MarquerFicheARecalculer);
  grille_->Rafraichir();
}

// Paints one cell in layers: background, two hatches, lunch break, then the room count or the
// course card. The order matters, as each layer covers the one before.
void TFicheAffichageDonneeGrilleKvd::DessinerCellule(int32_t colonne, int32_t ligne, const QRect& r) {
  QPainter* p = grille_->Canvas();
  if (!p) return;
  const TypeCelluleDisponibilite c = Cellule(colonne, ligne);
  TypeCouleursCellule couleurs;
  uint32_t valeur = 0;
  if (OngletCours()) {
    const uint32_t n = std::max<uint32_t>(1, uint32_t(selection_.size()));
    // Places past the end of a count list read as 0.
    auto compte = [&](const std::vector<uint32_t>& v) { return c.place < v.size() ? v[c.place] : 0u; };
    uint32_t indispo = compte(coursIndispo_), voeux = compte(coursVoeux_);
    // During a stroke the painted set replaces the real count of the chosen brush: a place shows
    // all n courses or none. Resources need no such step, as Deplacer repaints codes_ itself.
    if (peinture_ && c.place < placesPeintes_.size()) {
      uint32_t& vise = pinceau_ == PinceauIndisponibilite ? indispo : voeux;
      vise = placesPeintes_[c.place] ? n : 0;
    }
    const bool occupee = c.place < occupees_.size() && occupees_[c.place];
    couleurs = CouleursCelluleCours(indispo, voeux, n, occupee);
    // The course's own places carry the course card.
    valeur = std::find(placesCours_.begin(), placesCours_.end(), uint32_t(c.place)) != placesCours_.end() ? 1 : 0;
  } else {
    const uint32_t code = codes_.Lire(c.table, c.place);
    couleurs = CouleursCelluleRessource(code);
    valeur = code & MasqueValeurOccupation;
  }
  p->fillRect(r, VersQColor(couleurs.fond));
  const int32_t phaseH = PhaseHachures(grille_->ColWidth()), phaseV = PhaseHachures(grille_->RowHeight());
  // The offset follows the cell's position. With phases 2 and 5, column 3 and row 2 give 16, hence
  // offsets 7 and 11 modulo 12; the two hatches stay 4 apart and do not hide each other.
  const int32_t base = colonne * phaseH + ligne * phaseV;
  Hachurer(*p, r, couleurs.hachure1, (base + 3) % 12);
  Hachurer(*p, r, couleurs.hachure2, (base + 7) % 12);
  // The grid draws the lunch break from its own limits, given in Actualiser.
  if (limites_.debutDemiPension < limites_.finDemiPension) grille_->DessinerDemiPension(*p, int32_t(c.place), r);
  if (valeur > 0 && groupeSeul_) {
    // One room group alone: how many of its rooms are taken there.
    QFont f = p->font();
    f.setPointSize(6);
    p->setFont(f);
    p->setPen(Qt::white);
    p->drawText(r, Qt::AlignCenter, QString::number(valeur));
  } else if (valeur > 0) {
    // A place with courses: a small course card in the middle.
    const QRect carte(r.center() - QPoint(4, 3), QSize(9, 7));
    p->fillRect(carte, Qt::white);
    p->setPen(QPen(Qt::black, 1));
    p->drawRect(carte);
  }
}

void TFicheAffichageDonneeGrilleKvd::ClicLeger(TCoordonneeGrille c) {
  // One resource is required, because the weeks highlighted are those of a single availability
  // entry.
  if (OngletCours() || selection_.size() != 1 || c.Col < 0 || c.Row < 0) return;
  const int64_t place = int64_t(Cellule(c.Col, c.Row).place);
  // On the planning the same place recurs in each week, so moving from one week to another at the
  // same hour asks for nothing new.
  if (place == placeLegere_) return;
  placeLegere_ = place;
  const auto& port = PortPanneauDisponibilites();
  AppelerPort(port.SurlignerSemaines,
              AppelerPort(port.SemainesDisponibiliteALaPlace, selection_.front(), uint32_t(place)));
  AppelerPort(port.MarquerFicheARecalculer);
}

// Forgets the last cell and place so that coming back to them counts as entering, and takes the
// highlight off with an empty set of weeks.
void TFicheAffichageDonneeGrilleKvd::Quitter() {
  survol_ = {-1, -1};
  placeLegere_ = -1;
  const auto& port = PortPanneauDisponibilites();
  AppelerPort(port.SurlignerSemaines, TypeDomaineHebdomadaire{});
  AppelerPort(port.MarquerFicheARecalculer);
}

// Starts a stroke. The cell pressed settles for the whole stroke whether it adds or removes, and
// what Deplacer needs to redraw the preview is gathered here once.
void TFicheAffichageDonneeGrilleKvd::Appuyer(TCoordonneeGrille c) {
  const auto& port = PortPanneauDisponibilites();
  if (peinture_ || !editable_ || c.Col < 0 || c.Row < 0) return;
  const TypeCelluleDisponibilite cellule = Cellule(c.Col, c.Row);
  if (OngletCours()) {
    if (AppelerPort(port.TousCoursProteges)) return;
    const std::vector<uint32_t>& ensemble = pinceau_ == PinceauIndisponibilite ? coursIndispo_ : coursVoeux_;
    placesPeintes_.assign(ensemble.size(), false);
    // A place counts as set as soon as one course has it. Starting on such a place removes;
    // starting on any other place adds.
    for (size_t i = 0; i < ensemble.size(); ++i) placesPeintes_[i] = ensemble[i] > 0;
    ajout_ = !(cellule.place < placesPeintes_.size() && placesPeintes_[cellule.place]);
  } else {
    bool tousProteges = true;
    // The stroke is refused only when every resource is protected. A mixed selection goes on, and
    // the service's count of protected ones is reported at the end.
    for (uint32_t r : selection_) tousProteges = tousProteges && AppelerPort(port.Protegee, r);
    if (tousProteges) return;
    groupe_ = {};
    // front() is valid here: editable_ is true on this tab only when the selection is not empty.
    const uint32_t groupeCommun = AppelerPort(port.GroupeDeLaSalle, selection_.front());
    const bool uneSalleGroupe = selection_.size() == 1 && AppelerPort(port.EstGroupeDeSalles, selection_.front());
    // Group 0 means none, so rooms without a group do not count as sharing one. Two rooms both
    // answering group 3 do, provided neither is itself a group.
    bool sallesDUnGroupe = groupeCommun != 0;
    for (uint32_t r : selection_)
      sallesDUnGroupe = sallesDUnGroupe && AppelerPort(port.Genre, r) == GenreSalle &&
                        AppelerPort(port.GroupeDeLaSalle, r) == groupeCommun && !AppelerPort(port.EstGroupeDeSalles, r);
    // For a group, its rooms' codes are merged as reference; for rooms of one group, the group's
    // own codes are. Deplacer hands them to PeindreRectangle.
    if (uneSalleGroupe) {
      situation_ = TypeSituationGroupe::Groupe;
      for (uint32_t salle : AppelerPort(port.SallesDuGroupe, selection_.front()))
        Combiner(groupe_, AppelerPort(port.Codes, salle));
    } else if (sallesDUnGroupe) {
      situation_ = TypeSituationGroupe::SallesDUnGroupe;
      groupe_ = AppelerPort(port.Codes, groupeCommun);
    } else {
      situation_ = TypeSituationGroupe::Aucune;
    }
    // The codes before the stroke, from which each move repaints.
    intacts_ = codes_;
    ajout_ = PeintureAjoute(codes_.Lire(cellule.table, cellule.place), pinceau_);
  }
  // Set before Deplacer, which does nothing without it; this call paints the pressed cell, so a
  // plain click is a stroke of one cell.
  peinture_ = true;
  depart_ = courant_ = c;
  Deplacer(c);
}

// Repaints the rectangle from the pressed cell to the current one, starting from the state before
// the stroke, so that cells left by a shrinking rectangle get their old look back. Outside the
// cells the last valid one is kept.
void TFicheAffichageDonneeGrilleKvd::Deplacer(TCoordonneeGrille c) {
  if (!peinture_ || c.Col < 0 || c.Row < 0) return;
  courant_ = c;
  const TypeRectangleCellules r{depart_.Col, depart_.Row, courant_.Col, courant_.Row};
  const TypeCarteCellules carte = [this](int32_t col, int32_t ligne) { return Cellule(col, ligne); };
  if (OngletCours()) {
    const std::vector<uint32_t>& ensemble = pinceau_ == PinceauIndisponibilite ? coursIndispo_ : coursVoeux_;
    // Appuyer gave placesPeintes_ the size of this set, and Actualiser empties it when it loads
    // new counts.
    for (size_t i = 0; i < placesPeintes_.size(); ++i) placesPeintes_[i] = ensemble[i] > 0;
    for (int32_t col = r.Gauche(); col <= r.Droite(); ++col)
      for (int32_t l = r.Haut(); l <= r.Bas(); ++l)
        if (const size_t p = carte(col, l).place; p < placesPeintes_.size()) placesPeintes_[p] = ajout_;
  } else {
    PeindreRectangle(codes_, intacts_, r, carte, pinceau_, ajout_, situation_,
                     situation_ == TypeSituationGroupe::Aucune ? nullptr : &groupe_);
  }
  grille_->Rafraichir();
}

void TFicheAffichageDonneeGrilleKvd::Relacher() {
  if (!peinture_) return;
  // Cleared before the services run, so that mouse moves arriving during the wait window or a
  // report no longer extend the rectangle.
  peinture_ = false;
  placeLegere_ = -1;
  if (OngletCours())
    TerminerCours();
  else
    TerminerRessources();
  AppelerPort(PortPanneauDisponibilites().ApresModification);
  // Reads everything back from the port, so the preview gives way to what the services accepted.
  Actualiser(0);
}

// Turns the rectangle into calls: on the planning from the working weeks, with the locked ones
// given, on the week grid from the weeks to be treated. Each call carries the whole selection.
void TFicheAffichageDonneeGrilleKvd::TerminerRessources() {
  const auto& port = PortPanneauDisponibilites();
  const TypeRectangleCellules r{depart_.Col, depart_.Row, courant_.Col, courant_.Row};
  const std::vector<TypeAppelDisponibilite> appels =
      planning_ ? AppelsPlanning(r, AppelerPort(port.SemainesEnColonnes), AppelerPort(port.SemainesTravail),
                                 AppelerPort(port.SemainesVerrouillees), joursConstruits_.premier,
                                 std::max(1, AppelerPort(port.PlacesParJour)))
                : AppelsGrille(r, AppelerPort(port.SemainesATraiter), 0);
  TypeComptesDisponibilite total;
  // The totals are captured by reference and read just below, so all the calls must be over before
  // the report is written.
  const auto envoyer = [&] {
    for (const TypeAppelDisponibilite& a : appels) {
      const TypeComptesDisponibilite n = AppelerPort(port.ModifierRessources, selection_, pinceau_, ajout_, a);
      total.totaux += n.totaux;
      total.partiels += n.partiels;
      total.proteges += n.proteges;
    }
  };
  // Many resources take a while: the planner sees that it works.
  if (selection_.size() > 2)
    Patienter(PanneauTraitementEnCours.Texte(), envoyer);
  else
    envoyer();
  const std::string rapport = TexteRapportRessources(total.partiels, total.proteges, selection_.size() == 1, ajout_);
  // An empty report means there is nothing to tell, and no message is shown.
  if (!rapport.empty()) AppelerPort(port.Informer, rapport);
}

// Sends the places of the rectangle itself, not placesPeintes_, which also holds places that were
// set before the stroke.
void TFicheAffichageDonneeGrilleKvd::TerminerCours() {
  const auto& port = PortPanneauDisponibilites();
  const TypeRectangleCellules r{depart_.Col, depart_.Row, courant_.Col, courant_.Row};
  std::vector<uint32_t> places;
  for (int32_t col = r.Gauche(); col <= r.Droite(); ++col)
    for (int32_t l = r.Haut(); l <= r.Bas(); ++l) places.push_back(uint32_t(Cellule(col, l).place));
  // The loops collect column by column; sorting gives the service the places in ascending order
  // whatever the layout.
  std::sort(places.begin(), places.end());
  uint32_t proteges = 0;
  const auto envoyer = [&] { proteges = AppelerPort(port.ModifierCours, pinceau_, ajout_, places); };
  if (selection_.size() > 2)
    Patienter(PanneauTraitementEnCours.Texte(), envoyer);
  else
    envoyer();
  const std::string rapport = TexteRapportCours(proteges);
  if (!rapport.empty()) AppelerPort(port.Informer, rapport);
}

}  // namespace vt
