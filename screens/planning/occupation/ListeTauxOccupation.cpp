#include "screens/planning/occupation/ListeTauxOccupation.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "foundation/object/InstanceStatique.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/AvancerPatience.h"
#include "screens/planning/occupation/BandeMois.h"
#include "screens/planning/occupation/ImpressionTauxOccupation.h"
#include "screens/planning/occupation/ImprimableTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/legacy/FormesPatience.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortAffichageOccupation, TypePortAffichageOccupation)

VT_INSTANCE_STATIQUE(FabriquePortTauxOccupation, TFabriquePortTauxOccupation)

namespace {

// How a cell is drawn, kept in the item under RoleCellule.
constexpr int RoleCellule = Qt::UserRole + 1;
enum : int { CelluleFeriee = 1, CelluleIndisponible = 2, CelluleSurOccupee = 4, CelluleTotal = 8 };
// A name cell: where its text starts, in pixels from the cell's left edge,
// and the mark of a row with components (DeploiementAucun for the others).
constexpr int RoleRetrait = Qt::UserRole + 2;
constexpr int RoleDeploiement = Qt::UserRole + 3;
enum : int { DeploiementAucun = 0, DeploiementFerme = 1, DeploiementOuvert = 2 };
// The zone at the left of a name cell that holds the open or closed mark.
constexpr int LargeurZoneDeploiement = 15;

int Marques(const TTableOccupation::TypeCellule& c) {
  return (c.ferie ? CelluleFeriee : 0) | (c.indisponible ? CelluleIndisponible : 0) |
         (c.surOccupee ? CelluleSurOccupee : 0);
}

class TDelegueOccupation : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const int marques = index.data(RoleCellule).toInt();
    const QString texte = index.data(Qt::DisplayRole).toString();
    const QRect r = option.rect;
    p->save();
    QFont police = option.font;
    if (marques & CelluleTotal) {
      p->fillRect(r, option.palette.color(QPalette::Highlight));
      police.setBold(true);
      p->setPen(Qt::white);
    } else {
      p->fillRect(r, (option.state & QStyle::State_Selected) ? option.palette.color(QPalette::Highlight).lighter(170)
                                                             : option.palette.color(QPalette::Base));
      p->setPen(option.palette.color(QPalette::Text));
    }
    if (marques & CelluleIndisponible) {
      // No text: a red block marks a resource unavailable the whole week.
      p->fillRect(QRect(r.left() + r.width() / 2 - 5, r.top() + 1, 10, 15), Qt::red);
    } else if (marques & CelluleFeriee) {
      p->setPen(Qt::red);
      p->setFont(police);
      p->drawText(r, Qt::AlignCenter, texte);
    } else if (const QVariant retrait = index.data(RoleRetrait); retrait.isValid()) {
      DessinerNom(p, r, index, police, retrait.toInt());
    } else {
      if (marques & CelluleSurOccupee) {
        police.setBold(true);
        p->setPen(Qt::red);
      }
      // A bold figure may be wider than its column: the font shrinks rather than cut it.
      const QRect zone = r.adjusted(2, 0, -3, 0);
      while (police.pointSizeF() > 5 && QFontMetrics(police).horizontalAdvance(texte) > zone.width())
        police.setPointSizeF(police.pointSizeF() - 0.5);
      p->setFont(police);
      const QVariant alignement = index.data(Qt::TextAlignmentRole);
      p->drawText(zone, alignement.isValid() ? Qt::Alignment(alignement.toInt()) : Qt::AlignRight | Qt::AlignVCenter,
                  texte);
    }
    p->restore();
  }

 private:
  // A resource's name: the open or closed mark of a row with components in
  // the zone at the left, a TD group's or option's partition colour 10
  // pixels before its text.
  static void DessinerNom(QPainter* p, const QRect& r, const QModelIndex& index, QFont police, int retrait) {
    const int deploiement = index.data(RoleDeploiement).toInt();
    if (deploiement != DeploiementAucun) {
      const QImage image =
          ImageColonne(deploiement == DeploiementOuvert ? "DeployerDetailLigneOuvert" : "DeployerDetailLigneFerme");
      p->drawImage(QPoint(r.left() + (LargeurZoneDeploiement - image.width()) / 2,
                          r.top() + (r.height() - image.height()) / 2),
                   image);
    }
    const QVariant marque = index.data(Qt::DecorationRole);
    if (marque.canConvert<QPixmap>()) {
      const QPixmap pixmap = marque.value<QPixmap>();
      p->drawPixmap(r.left() + retrait - 10, r.top() + (r.height() - pixmap.height()) / 2, pixmap);
    }
    if (const QVariant f = index.data(Qt::FontRole); f.isValid()) police.setItalic(f.value<QFont>().italic());
    p->setFont(police);
    p->drawText(r.adjusted(retrait, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                p->fontMetrics().elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                            r.width() - retrait - 2));
  }
};

// The band of month names over the week columns.
class TBandeMois : public QWidget {
 public:
  TBandeMois(TFicheListeSallesTauxOccupation* fiche, QWidget* parent) : QWidget(parent), fiche_(fiche) {
    setFixedHeight(18);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    QTableWidget* liste = fiche_->ListeSemaines();
    const int decalage = liste->frameWidth() + liste->verticalHeader()->width();
    DessinerBandeMois(p, palette(), height(), liste->columnCount(),
                      [this](int c) { return fiche_->SemaineDeColonne(c); },
                      [liste, decalage](int c) {
                        return QRect(decalage + liste->columnViewportPosition(c), 0, liste->columnWidth(c), 1);
                      });
  }

 private:
  TFicheListeSallesTauxOccupation* fiche_;
};

QTableWidget* NouvelleListe(QWidget* parent) {
  auto* l = new QTableWidget(parent);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->verticalHeader()->hide();
  l->verticalHeader()->setDefaultSectionSize(19);
  l->setSelectionBehavior(QAbstractItemView::SelectRows);
  l->setItemDelegate(new TDelegueOccupation(l));
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->horizontalHeader()->setHighlightSections(false);
  return l;
}

// The open displays, which the sort of the resource lists by occupation reads.
VT_INSTANCE_STATIQUE(AffichagesOuverts, std::set<TFicheListeSallesTauxOccupation*>)

TypeListeTriee ListeDuGenre(uint8_t genreListe) {
  return genreListe == GenreListeProfesseurs ? TypeListeTriee::Enseignants
         : genreListe == GenreListeDiplomes  ? TypeListeTriee::Classes
                                             : TypeListeTriee::Salles;
}
// The criteria of the list: its occupation column and its name column.
uint8_t CritereDuGenre(uint8_t genreListe, bool parTotal) {
  switch (genreListe) {
    case GenreListeProfesseurs: return uint8_t(NumeroColonneProfesseur(parTotal ? "ColProfOccPeriode" : "ColProfNom"));
    case GenreListeDiplomes: return uint8_t(NumeroColonneClasse(parTotal ? "ColClasseOccPeriode" : "ColClasseNom"));
    default: return uint8_t(NumeroColonneSalle(parTotal ? "ColSalleOccPeriode" : "ColSalleNom"));
  }
}

// Whether the components are shown, per list genre, shared by the displays of a kind.
std::map<uint8_t, bool>& ComposantesParGenre() {
  static std::map<uint8_t, bool> etats;
  return etats;
}
// The rows opened or closed one by one since the kind's button was last
// pressed (main resource -> shown), per list genre.
std::map<uint8_t, std::map<uint32_t, bool>>& DeploiementsParGenre() {
  static std::map<uint8_t, std::map<uint32_t, bool>> etats;
  return etats;
}

// The row of the main resource of each row (its own for a main row).
std::vector<int> LignesPrincipales(const std::vector<TypeRessourceOccupation>& ressources) {
  std::vector<int> principales(ressources.size());
  int courante = -1;
  for (size_t i = 0; i < ressources.size(); ++i) {
    if (!EstComposante(ressources[i]) || courante < 0) courante = int(i);
    principales[i] = courante;
  }
  return principales;
}

QTableWidgetItem* Element(const QString& texte, int marques = 0) {
  auto* e = new QTableWidgetItem(texte);
  e->setData(RoleCellule, marques);
  return e;
}

// A cell whose sessions can be shown: not a holiday week, not a week the
// resource is wholly unavailable, not empty.
bool CelluleOuvrable(const QTableWidgetItem* e) {
  if (!e) return false;
  const QString t = e->text().trimmed();
  return !t.isEmpty() && t != QLatin1String("F") && t != QLatin1String("I");
}

// The double-click cursor over the cells that open their sessions, the
// plain one elsewhere and once the mouse leaves the list.
class TSuiviCurseur : public QObject {
 public:
  TSuiviCurseur(QTableWidget* liste, int premiereColonne) : QObject(liste), liste_(liste) {
    liste->setMouseTracking(true);
    liste->viewport()->installEventFilter(this);
    QObject::connect(liste, &QTableWidget::cellEntered, this, [this, premiereColonne](int ligne, int colonne) {
      if (colonne >= premiereColonne && CelluleOuvrable(liste_->item(ligne, colonne)))
        liste_->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
      else
        liste_->viewport()->unsetCursor();
    });
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Leave) liste_->viewport()->unsetCursor();
    return false;
  }

 private:
  QTableWidget* liste_;
};

}  // namespace

bool OccupationAffichee() { return !AffichagesOuverts().empty(); }

std::optional<int64_t> TotalOccupationAffiche(uint32_t ressource) {
  for (const TFicheListeSallesTauxOccupation* fiche : AffichagesOuverts())
    if (const TAffichageOccupation* o = fiche->Table().Occupation(ressource)) return o->total;
  return std::nullopt;
}

TFicheListeSallesTauxOccupation::TFicheListeSallesTauxOccupation(uint8_t genreListe, QWidget* parent)
    : QWidget(parent), genreListe_(genreListe) {
  AffichagesOuverts().insert(this);
  // The rows follow the list's name order unless the list is sorted by the total.
  TypeEtatTri& tri = EtatTri(ListeDuGenre(genreListe_));
  critereAvant_ = tri.Courant;
  if (tri.Courant != CritereDuGenre(genreListe_, true)) tri.Courant = CritereDuGenre(genreListe_, false);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(4, 4, 4, 4);
  auto* entete = new QHBoxLayout;
  titre_ = new QLabel(this);
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  parametres_ = new QToolButton(this);
  parametres_->setText("...");
  parametres_->setToolTip(Q(EcrSalleTauxOccupationParametre));
  imprimer_ = new QToolButton(this);
  imprimer_->setText(Q(EcrSalleTauxOccupationImprimer));
  entete->addWidget(titre_, 1);
  if (genreListe_ != GenreListeProfesseurs) {
    composantes_ = new QToolButton(this);
    entete->addWidget(composantes_);
    connect(composantes_, &QToolButton::clicked, this, [this] { BasculerComposantes(); });
    MettreAJourBoutonComposantes();
  }
  entete->addWidget(imprimer_);
  entete->addWidget(parametres_);
  principal->addLayout(entete);

  auto* grille = new QGridLayout;
  grille->setSpacing(0);
  noms_ = NouvelleListe(this);
  semaines_ = NouvelleListe(this);
  semaines_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  semaines_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Whole weeks at a time, as the totals row under it scrolls.
  semaines_->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  PreparerTotaux();
  new TSuiviCurseur(noms_, 1);  // the total column only
  noms_->viewport()->installEventFilter(this);
  new TSuiviCurseur(semaines_, 0);
  labelTotaux_ = new QLabel(Q(EcrAffServicesLabelTotaux), this);
  labelTotaux_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bandeMois_ = new TBandeMois(this, this);
  grille->addWidget(bandeMois_, 0, 1);
  grille->addWidget(noms_, 1, 0);
  grille->addWidget(semaines_, 1, 1);
  grille->addWidget(labelTotaux_, 2, 0);
  grille->addWidget(totaux_, 2, 1);
  grille->setColumnStretch(1, 1);
  principal->addLayout(grille, 1);

  // The name list and the week list share their rows; the totals follow the weeks' columns.
  connect(semaines_->verticalScrollBar(), &QScrollBar::valueChanged, noms_->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(semaines_->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int) {
    // The week list scrolls by whole columns: the totals show the same first week.
    totaux_->Liste()->SetColonneGauche(totaux_->Liste()->FixedCols() + std::max(0, semaines_->columnAt(0)));
    bandeMois_->update();
  });
  connect(noms_, &QTableWidget::itemSelectionChanged, this, [this] {
    QSignalBlocker b(semaines_);
    semaines_->clearSelection();
    // Row by row with Select: selectRow would clear the rows added before it.
    for (const QModelIndex& i : noms_->selectionModel()->selectedRows())
      semaines_->selectionModel()->select(semaines_->model()->index(i.row(), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
  });
  connect(semaines_, &QTableWidget::cellClicked, this,
          [this](int ligne, int colonne) { OuvrirCellule(ligne, SemaineDeColonne(colonne)); });
  connect(noms_, &QTableWidget::cellClicked, this, [this](int ligne, int colonne) {
    if (colonne == 1) OuvrirCellule(ligne, 0);
  });
  connect(noms_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int colonne) { TrierParTotal(colonne == 1); });
  connect(parametres_, &QToolButton::clicked, this, [this] {
    if (PortAffichageOccupation().Parametrer) PortAffichageOccupation().Parametrer(this);
  });
  connect(imprimer_, &QToolButton::clicked, this, [this] { OuvrirImpression(this); });
  titre_->setText(TexteTitre());
}

bool TFicheListeSallesTauxOccupation::OuvrirImpression(QWidget* parent) {
  TFicheImpTauxOccupation ecran(table_, Selection(), ExtraireSurOccupees(), parent);
  return ecran.Ouvrir();
}

std::vector<QImage> TFicheListeSallesTauxOccupation::Imprimer(bool noirEtBlanc) const {
  TypeOptionsImpressionOccupation options;
  options.noirEtBlanc = noirEtBlanc;
  options.PremierJour = PortAffichageOccupation().PremierJourSemaine;
  return ImprimerTauxOccupation(table_, TitreImpressionOccupation(genreListe_), options);
}

TFicheListeSallesTauxOccupation::~TFicheListeSallesTauxOccupation() {
  AffichagesOuverts().erase(this);
  // The list gets its criterion back; its keys are computed again at its next sort.
  TypeEtatTri& tri = EtatTri(ListeDuGenre(genreListe_));
  tri.Courant = critereAvant_;
  tri.Demande = true;
}

bool TFicheListeSallesTauxOccupation::TrieParTotal() const {
  return EtatTri(ListeDuGenre(genreListe_)).Courant == CritereDuGenre(genreListe_, true);
}

void TFicheListeSallesTauxOccupation::TrierParTotal(bool parTotal) {
  EtatTri(ListeDuGenre(genreListe_)).Courant = CritereDuGenre(genreListe_, parTotal);
  const std::vector<uint32_t> choisies = Selection();
  TrierListe(ListeDuGenre(genreListe_), 2, false, false);
  table_.Ordonner();
  Remplir();
  SelectionnerRessources(choisies);
}

int TFicheListeSallesTauxOccupation::SemaineDeColonne(int colonne) const {
  return colonne >= 0 && colonne < int(colonnes_.size()) ? colonnes_[size_t(colonne)] : 0;
}

QString TFicheListeSallesTauxOccupation::TexteTitre() const {
  const TChaineRessource& titre = genreListe_ == GenreListeProfesseurs ? EcrSalleTauxOccupationTitreTauxOccupationProf
                                  : genreListe_ == GenreListeDiplomes
                                      ? EcrSalleTauxOccupationTitreTauxOccupationClasse
                                      : EcrSalleTauxOccupationTitreTauxOccupation;
  QString texte = Q(titre);
  const TypeReglagesOccupation& r = table_.Reglages();
  bool toute = true;
  for (uint8_t place : PlacesNonComptabilisees())
    if (place) toute = false;
  texte += " - " + Q(toute ? EcrSalleTauxOccupationTouteLaGrille : EcrSalleTauxOccupationPersonalise);
  if (r.joursFeries && r.coursNonPlaces)
    texte += " - " + Q(EcrSalleTauxOccupationJoursFerieEtNonPlace);
  else if (r.joursFeries)
    texte += " - " + Q(EcrSalleTauxOccupationJoursFerie);
  else if (r.coursNonPlaces)
    texte += " - " + Q(EcrSalleTauxOccupationNonPlace);
  return texte;
}

bool TFicheListeSallesTauxOccupation::Actualiser() { return Actualiser(ReglagesOccupationCourants()); }

bool TFicheListeSallesTauxOccupation::Actualiser(const TypeReglagesOccupation& reglages) {
  return Calculer(reglages, Q(SupConstCalculDesTauxDOccupationEnCours));
}

bool TFicheListeSallesTauxOccupation::Calculer(const TypeReglagesOccupation& reglages, const QString& attente) {
  TypePortTauxOccupation port;
  if (FabriquePortTauxOccupation()) port = FabriquePortTauxOccupation()(reglages);
  if (table_.EnCours()) return false;  // a refresh asked from inside a running walk
  // The wait screen's button stops the walk at its next step, once the user confirmed.
  interrompu_ = false;
  std::unique_ptr<TPatienterImp> patience;
  if (isVisible()) {
    QPointer<TFicheListeSallesTauxOccupation> moi(this);
    patience = std::make_unique<TPatienterImp>(attente, [moi] {
      if (moi) moi->interrompu_ = true;
    });
    patience->Montrer();
  }
  auto avancer = port.Avancer;
  port.Avancer = [this, avancer] {
    AvancerPatience();
    const bool demande = avancer && avancer();
    return interrompu_ || demande;
  };
  MontrerListes(false);
  const TypeIssueCalcul issue = table_.Calculer(port, reglages, genreListe_);
  patience.reset();
  if (issue == TypeIssueCalcul::DejaEnCours) return false;
  // Interrupted: the lists stay hidden until a refresh completes.
  if (issue == TypeIssueCalcul::Interrompu) return false;
  largeurColonne_ = reglages.enTaux || reglages.dureeBrute ? 44 : 88;
  // The list's keys read the new totals when it is sorted by them.
  TrierListe(ListeDuGenre(genreListe_), 2, false, false);
  table_.Ordonner();
  Remplir();
  MontrerListes(true);
  return true;
}

void TFicheListeSallesTauxOccupation::MontrerListes(bool montrer) {
  for (QWidget* w : {static_cast<QWidget*>(noms_), static_cast<QWidget*>(semaines_),
                     static_cast<QWidget*>(totaux_), bandeMois_, static_cast<QWidget*>(labelTotaux_)})
    w->setVisible(montrer);
}

bool TFicheListeSallesTauxOccupation::ComposantesAffichees() const {
  auto& etats = ComposantesParGenre();
  auto trouve = etats.find(genreListe_);
  return trouve == etats.end() || trouve->second;
}

void TFicheListeSallesTauxOccupation::MettreAJourBoutonComposantes() {
  if (!composantes_) return;
  const bool diplomes = genreListe_ == GenreListeDiplomes;
  const bool affichees = ComposantesAffichees();
  composantes_->setText(Q(diplomes ? (affichees ? EcrClasseBoutonMasquerComposantes : EcrClasseBoutonAfficherComposantes)
                                   : (affichees ? EcrSalleBoutonMasquerComposantes : EcrSalleBoutonAfficherComposantes)));
}

void TFicheListeSallesTauxOccupation::BasculerComposantes() {
  if (!composantes_) return;
  ComposantesParGenre()[genreListe_] = !ComposantesAffichees();
  // The button opens or closes every row, whatever was done row by row.
  DeploiementsParGenre()[genreListe_].clear();
  RemplirAffichagesDuGenre();
}

bool TFicheListeSallesTauxOccupation::LigneDeployee(uint32_t principale) const {
  const auto& lignes = DeploiementsParGenre()[genreListe_];
  auto trouve = lignes.find(principale);
  return trouve == lignes.end() ? ComposantesAffichees() : trouve->second;
}

bool TFicheListeSallesTauxOccupation::BasculerLigne(int ligne) {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  if (ligne < 0 || ligne + 1 >= int(ressources.size()) || EstComposante(ressources[size_t(ligne)]) ||
      !EstComposante(ressources[size_t(ligne) + 1]))
    return false;  // not a row with components
  const uint32_t principale = ressources[size_t(ligne)].numero;
  DeploiementsParGenre()[genreListe_][principale] = !LigneDeployee(principale);
  RemplirAffichagesDuGenre();
  return true;
}

void TFicheListeSallesTauxOccupation::RemplirAffichagesDuGenre() {
  // Every open display of the kind follows.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(w))
      if (fiche->genreListe_ == genreListe_) {
        fiche->MettreAJourBoutonComposantes();
        fiche->Remplir();
      }
}

bool TFicheListeSallesTauxOccupation::eventFilter(QObject* objet, QEvent* e) {
  // The double-click cursor over the totals that open their sessions.
  if (QWidget* vue = totaux_->Liste()->viewport(); objet == vue) {
    if (e->type() == QEvent::MouseMove) {
      const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
      const TListCoord c = totaux_->Liste()->SourisVersCellule(p.x(), p.y());
      const QString t = c.Y == 0 ? TexteTotalColonne(c.X - totaux_->Liste()->FixedCols()).trimmed() : QString();
      if (!t.isEmpty() && t != QLatin1String("F") && t != QLatin1String("I"))
        vue->setCursor(CurseurApplication(CurseurDoubleClic));
      else
        vue->unsetCursor();
    } else if (e->type() == QEvent::Leave) {
      vue->unsetCursor();
    }
  }
  // A press on the open or closed mark of a row opens or closes its components.
  if (objet == noms_->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    const QModelIndex index = noms_->indexAt(souris->position().toPoint());
    if (souris->button() == Qt::LeftButton && index.isValid() && index.column() == 0 &&
        index.data(RoleDeploiement).toInt() != DeploiementAucun &&
        souris->position().x() - noms_->visualRect(index).left() < LargeurZoneDeploiement)
      return BasculerLigne(index.row());
  }
  return QWidget::eventFilter(objet, e);
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::Selection() const {
  std::vector<int> lignes;
  for (const QModelIndex& i : noms_->selectionModel()->selectedRows()) lignes.push_back(i.row());
  std::sort(lignes.begin(), lignes.end());
  std::vector<uint32_t> selection;
  for (int l : lignes)
    if (l >= 0 && size_t(l) < table_.Ressources().size()) selection.push_back(table_.Ressources()[size_t(l)].numero);
  return selection;
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::ExtraireRessourcesSurOccupees() {
  // Interrupted: the kind's extraction stays as it was.
  if (!Calculer(ReglagesOccupationCourants(), Q(SupConstExtraction_en_cours_7))) return {};
  const std::vector<uint32_t> extraites = table_.RessourcesSurOccupees();
  if (PortAffichageOccupation().Extraire) PortAffichageOccupation().Extraire(genreListe_, extraites);
  SelectionnerRessources(extraites);
  return extraites;
}

void TFicheListeSallesTauxOccupation::SelectionnerRessources(const std::vector<uint32_t>& ressources) {
  const std::set<uint32_t> choisies(ressources.begin(), ressources.end());
  noms_->clearSelection();
  const auto& lignes = table_.Ressources();
  for (size_t i = 0; i < lignes.size() && i < size_t(noms_->rowCount()); ++i)
    if (choisies.count(lignes[i].numero) && !noms_->isRowHidden(int(i)))
      noms_->selectionModel()->select(noms_->model()->index(int(i), 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TFicheListeSallesTauxOccupation::Remplir() {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  const int lignes = int(ressources.size());
  colonnes_ = table_.SemainesSelectionnees();
  const auto& port = PortAffichageOccupation();

  noms_->clear();
  noms_->setColumnCount(2);
  noms_->setRowCount(lignes);
  noms_->setHorizontalHeaderLabels({Q(SupConstNom), Q(EcrSalleTauxOccupationTotal)});
  noms_->horizontalHeaderItem(1)->setToolTip(Q(EcrSalleTauxOccupationHintTotal));
  noms_->setColumnWidth(0, 92);
  noms_->setColumnWidth(1, table_.Reglages().enTaux ? largeurColonne_ : largeurColonne_ + 20);

  semaines_->clear();
  const int nColonnes = colonnes_.empty() ? 1 : int(colonnes_.size());
  semaines_->setColumnCount(nColonnes);
  semaines_->setRowCount(lignes);
  if (colonnes_.empty()) {
    // One column of width 0 keeps the list's shape when no week is chosen.
    semaines_->setHorizontalHeaderItem(0, new QTableWidgetItem(Q(EcrSalleTauxOccupationTotal)));
    semaines_->horizontalHeaderItem(0)->setToolTip(Q(EcrSalleTauxOccupationHintTotal));
    semaines_->setColumnWidth(0, 0);
  }
  for (size_t c = 0; c < colonnes_.size(); ++c) {
    const int s = colonnes_[c];
    auto* titre = new QTableWidgetItem(port.DateSemaine ? QString::fromStdString(port.DateSemaine(s))
                                                        : QString::number(s));
    std::string libelle;
    LibelleSemaine(s, libelle);
    titre->setToolTip(QString::fromStdString(libelle));
    semaines_->setHorizontalHeaderItem(int(c), titre);
    semaines_->setColumnWidth(int(c), largeurColonne_);
  }

  QFont italique = noms_->font();
  italique.setItalic(true);
  const QFontMetrics mesure(noms_->font());
  const std::vector<int> principales = LignesPrincipales(ressources);
  for (int i = 0; i < lignes; ++i) {
    const TypeRessourceOccupation& r = ressources[size_t(i)];
    QString nom = QString::fromStdString(r.libelle);
    const bool composante = EstComposante(r);
    const bool salle = genreListe_ == GenreListeSalles;
    if (r.groupeDeSalles && salle) nom += QString(" (%1)").arg(r.nombreSalles);
    auto* e = Element(nom);
    e->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Diplomas 15 pixels from the left, their TD and options 35; rooms 18,
    // a room of a group or with a mandatory link 10 further.
    int retrait = genreListe_ == GenreListeProfesseurs ? 4 : 15;
    if (salle) retrait = composante || r.lienObligatoire ? 28 : 18;
    else if (composante) retrait = 35;
    e->setData(RoleRetrait, retrait);
    if (!composante && i + 1 < lignes && principales[size_t(i) + 1] == i)
      e->setData(RoleDeploiement, LigneDeployee(r.numero) ? DeploiementOuvert : DeploiementFerme);
    if (composante || r.lienObligatoire) e->setFont(italique);
    if (r.couleurPartition) {
      QPixmap marque(5, 7);
      marque.fill(VersQColor(*r.couleurPartition));
      e->setData(Qt::DecorationRole, marque);
    }
    // The whole name as hint when the column cuts it.
    if (mesure.horizontalAdvance(nom) > noms_->columnWidth(0) - 4) e->setToolTip(nom);
    noms_->setItem(i, 0, e);
    const bool cachee = composante && !LigneDeployee(ressources[size_t(principales[size_t(i)])].numero);
    noms_->setRowHidden(i, cachee);
    semaines_->setRowHidden(i, cachee);
    noms_->setItem(i, 1, Element(QString::fromStdString(table_.CelluleTotal(r.numero).texte), CelluleTotal));
    for (size_t c = 0; c < colonnes_.size(); ++c) {
      const TTableOccupation::TypeCellule cellule = table_.CelluleSemaine(r.numero, colonnes_[c]);
      auto* w = Element(QString::fromStdString(cellule.texte), Marques(cellule));
      if (cellule.ferie)
        w->setToolTip(Q(EcrSalleTauxOccupationConventionFerie));
      else if (cellule.indisponible)
        w->setToolTip(Q(EcrSalleTauxOccupationConventionIndisponible));
      else if (r.groupeDeSalles)
        w->setToolTip(Q(EcrSalleTauxOccupationHintGroupeSalle));
      semaines_->setItem(i, int(c), w);
    }
  }
  DeclarerColonnesTotaux();
  noms_->setFixedWidth(noms_->columnWidth(0) + noms_->columnWidth(1) + 2 * noms_->frameWidth());
  labelTotaux_->setFixedWidth(noms_->width());
  // The names and the weeks keep the same header height so that rows line up.
  noms_->horizontalHeader()->setFixedHeight(semaines_->horizontalHeader()->sizeHint().height());
  titre_->setText(TexteTitre());
  bandeMois_->update();
}

void TFicheListeSallesTauxOccupation::PreparerTotaux() {
  totaux_ = new TQLSkinListe(this);
  totaux_->setObjectName(QStringLiteral("ListeTotaux"));
  TKvdStringList* l = totaux_->Liste();
  l->SetDefaultRowHeight(19);
  // One row of figures, never chosen: a click opens the week's sessions.
  PreparerListeLignes(totaux_, 0, TKvdOptions{TKvdOption::SansSelection}, TScrollStyle::ssNone,
                      [](int32_t ligne) { return ligne == 0; });
  totaux_->setFixedHeight(22);
  // Each total's text as its hint, however narrow it is.
  totaux_->ShowHint = true;
  totaux_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne));
    const int semaine = SemaineDeColonne(int(colonne) - 1);
    if (semaine && table_.TotalSemaine(semaine).ferie) return Q(EcrSalleTauxOccupationConventionFerie);
    return TexteTotalColonne(int(colonne) - 1);
  };
  totaux_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  totaux_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    TKvdStringList* ligne = totaux_->Liste();
    const QPoint p = e->position().toPoint();
    const TListCoord c = ligne->SourisVersCellule(p.x(), p.y());
    if (c.Y == 0 && c.X >= ligne->FixedCols()) OuvrirCellule(-1, SemaineDeColonne(c.X - ligne->FixedCols()));
  };
  l->viewport()->setMouseTracking(true);
  l->viewport()->installEventFilter(this);
}

void TFicheListeSallesTauxOccupation::DeclarerColonnesTotaux() {
  totaux_->SupprimerColonnes();
  // Bold white figures on the list's highlight colour, as the rows' totals.
  const auto dessiner = [this](TKvdCustomAbstractList* liste, int32_t colonne, int32_t, const QRect& rect,
                               TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    if (!p) return;
    p->save();
    p->fillRect(rect, VersQColor(liste->CouleurSelection()));
    // The display's font at its size on screen, as the rows' totals beside
    // it: the list's canvas may be a device of another resolution.
    QFont police = font();
    police.setPixelSize(QFontInfo(font()).pixelSize());
    police.setBold(true);
    p->setPen(Qt::white);
    const QString texte = TexteTotalColonne(colonne - liste->FixedCols());
    // A bold figure may be wider than its column: the font shrinks rather than cut it.
    const QRect zone = rect.adjusted(2, 0, -3, 0);
    while (police.pixelSize() > 7 && QFontMetrics(police).horizontalAdvance(texte) > zone.width())
      police.setPixelSize(police.pixelSize() - 1);
    p->setFont(police);
    p->drawText(zone, Qt::AlignRight | Qt::AlignVCenter, texte);
    p->restore();
  };
  const auto declarer = [this, &dessiner](const QString& identifiant, int32_t largeur) {
    TypeChaineCourte30 id{};
    id.Definir(identifiant.toStdString());
    auto* c = new TInfoColonneCallbacks(id, largeur, 0, QString());
    c->SurDessinerCellule = dessiner;
    totaux_->AjouterInfoColonne(c);
  };
  // One column of width 0 keeps the list's shape when no week is chosen.
  if (colonnes_.empty()) declarer(QStringLiteral("Total"), 0);
  for (size_t c = 0; c < colonnes_.size(); ++c) declarer(QString("Occ%1").arg(c + 1), largeurColonne_);
  totaux_->InitialiserNombreLignes(1, 2, 1);
  totaux_->Liste()->SetColonneGauche(totaux_->Liste()->FixedCols() + std::max(0, semaines_->columnAt(0)));
  totaux_->Liste()->viewport()->update();
}

QString TFicheListeSallesTauxOccupation::TexteTotalColonne(int colonne) const {
  const int semaine = SemaineDeColonne(colonne);
  return semaine ? QString::fromStdString(table_.TotalSemaine(semaine).texte) : QString();
}

void TFicheListeSallesTauxOccupation::OuvrirCellule(int ligne, int semaine) {
  const auto& port = PortAffichageOccupation();
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  TypeDomaineHebdomadaire semaines;
  if (semaine)
    semaines.Inclure(semaine);
  else
    semaines = table_.Reglages().semaines;
  std::set<uint32_t> cours;
  if (ligne >= 0) {
    if (ligne >= int(ressources.size()) || !table_.Occupation(ressources[size_t(ligne)].numero)) return;
    const uint32_t r = ressources[size_t(ligne)].numero;
    if (semaine) {
      const TTableOccupation::TypeCellule c = table_.CelluleSemaine(r, semaine);
      if (c.ferie || c.indisponible) return;
    }
    for (uint32_t c : table_.CoursDeCellule(r, semaine)) cours.insert(c);
  } else {
    if (!semaine || table_.TotalSemaine(semaine).ferie) return;
    for (const TypeRessourceOccupation& r : ressources)
      for (uint32_t c : table_.CoursDeCellule(r.numero, semaine)) cours.insert(c);
  }
  if (port.DetailCours) port.DetailCours(std::vector<uint32_t>(cours.begin(), cours.end()), semaines);
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::ExtraireSurOccupees() {
  if (!Actualiser()) return {};
  return table_.RessourcesSurOccupees();
}

}  // namespace vt
