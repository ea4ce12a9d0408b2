#include "screens/courses/fiche/FenetreFicheCours.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "data/protection/SupProtectionCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ModificationFiche.h"
#include "screens/courses/fiche/ContourFicheCours.h"
#include "screens/courses/fiche/HintSiteFiche.h"
#include "screens/courses/fiche/HintsSemainesFiche.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/rules/HintLibelleFiche.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

// Column 0 the rubric text, 1 its markers, 2 its week editor (extended view).
constexpr int ColonneTexte = 0, ColonneMarques = 1, ColonneSemaines = 2;
constexpr int HauteurLigneFiche = 15;

VT_INSTANCE_STATIQUE_VALEUR(Unique, TFicheCours*, nullptr)

bool PlusieursCours(const TypeFicheCours& f) { return f.Cours.Nombre > 1 || f.NombrePeres > 0; }

// The picture markers of a row side by side, a pixel apart, centred on
// the tallest.
QPixmap ImagesMarqueurs(const std::vector<TypeMarqueFiche>& marques) {
  std::vector<QImage> images;
  int largeur = 0, hauteur = 0;
  for (const auto& m : marques)
    if (!m.nombre) {
      images.push_back(ImageColonne(m.image));
      largeur += images.back().width() + 1;
      hauteur = std::max(hauteur, images.back().height());
    }
  if (images.empty()) return {};
  QImage rangee(largeur - 1, hauteur, QImage::Format_ARGB32_Premultiplied);
  rangee.fill(Qt::transparent);
  QPainter p(&rangee);
  int x = 0;
  for (const QImage& i : images) {
    p.drawImage(x, (hauteur - i.height()) / 2, i);
    x += i.width() + 1;
  }
  return QPixmap::fromImage(rangee);
}

std::string LibelleRessource(uint32_t ressource) {
  TypeRessourceXi r;
  if (!TRessource::Lire(ressource, r)) return {};
  return r.nom.Texte();
}

// Whether the window was placed in this run: at its first showing it goes
// where the planner left it last time, else against the right edge of the
// main window, under its menus and tabs.
bool fichePlacee = false;

void MontrerFiche(TFicheCours& fiche) {
  if (!fichePlacee) {
    fichePlacee = true;
    const std::string cle = ClePlacementFenetre("TFicheCours");
    SuivrePlacementFenetre(fiche, cle);
    if (!RestaurerPlacementFenetre(fiche, cle))
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* principale = qobject_cast<QMainWindow*>(w); principale && principale->isVisible()) {
          const QWidget* centre = principale->centralWidget() ? principale->centralWidget() : principale;
          const QRect zone(centre->mapToGlobal(QPoint(0, 0)), centre->size());
          const QSize taille = fiche.frameGeometry().size();
          fiche.move(CoinSurEcran({zone.right() - taille.width() - TFicheCours::Marge, zone.top() + zone.height() / 5},
                                  taille, principale->screen()));
          break;
        }
  }
  fiche.show();
}

}  // namespace

VT_INSTANCE_STATIQUE(PortLegendeFicheCours, TypePortLegendeFicheCours)
VT_INSTANCE_STATIQUE(PortMessagesFicheCours, TypePortMessagesFicheCours)

TFicheCours* TFicheCours::Instance(bool creer) {
  if (!Unique() && creer) Unique() = new TFicheCours();
  return Unique();
}

TFicheCours::TFicheCours(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("FicheCours");
  setWindowTitle(Q(EcrFicheCours.Texte()));
  setAttribute(Qt::WA_DeleteOnClose, false);
  QFont gras("Arial", 8);
  gras.setBold(true);
  setFont(gras);
  setStyleSheet("#FicheCours { background: #f4f4f4; border: 1px solid #b3b3b3; border-radius: 8px; }");
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(Marge, 4, Marge, Marge);
  racine->setSpacing(3);

  auto* tete = new QHBoxLayout();
  titre_ = new QLabel(Q(EcrFicheCours.Texte()), this);
  etat_ = new QLabel(this);
  protection_ = new QLabel(this);
  protection_->setPixmap(QPixmap::fromImage(ImageColonne("PointRougeEnRelief")));
  auto bouton = [this](const QString& texte, const std::string& hint) {
    auto* b = new QToolButton(this);
    b->setText(texte);
    b->setToolTip(Q(hint));
    b->setAutoRaise(true);
    return b;
  };
  boutonMemo_ = bouton(QStringLiteral("✎"), EcrFicheCoursMemoPostit.Texte());
  boutonMail_ = bouton(QStringLiteral("✉"), EcrFicheCoursEnvoyerMessageAlerte.Texte());
  boutonSMS_ = bouton(QStringLiteral("SMS"), SupConstEnvoyerUnSMS.Texte());
  boutonEtendre_ = bouton(QStringLiteral("»"), SupConstEtendre_la_fiche3.Texte());
  boutonLegende_ = bouton(QStringLiteral("?"), EcrFicheCoursHintMontrerLegende.Texte());
  boutonLegende_->setCheckable(true);
  boutonFermer_ = bouton(QStringLiteral("✕"), {});
  tete->addWidget(titre_);
  tete->addWidget(etat_);
  tete->addWidget(protection_);
  tete->addStretch(1);
  for (QToolButton* b : {boutonMemo_, boutonMail_, boutonSMS_, boutonEtendre_, boutonLegende_, boutonFermer_}) tete->addWidget(b);
  racine->addLayout(tete);

  auto* infos = Nomme(new QWidget(this), "Informations");
  infos->setStyleSheet("#Informations { background: #5a7fa8; border-radius: 8px; } QLabel { color: white; }");
  auto* infosLayout = new QVBoxLayout(infos);
  infosLayout->setContentsMargins(6, 2, 6, 2);
  infosLayout->setSpacing(0);
  periode_ = new QLabel(infos);
  placement_ = new QLabel(infos);
  QFont normal("Arial", 8);
  periode_->setFont(normal);
  placement_->setFont(normal);
  placement_->setTextFormat(Qt::RichText);
  infosLayout->addWidget(periode_);
  infosLayout->addWidget(placement_);
  racine->addWidget(infos);

  for (int i = 0; i < NombreListes; ++i) {
    auto* l = new QTableWidget(0, 3, this);
    l->horizontalHeader()->hide();
    l->verticalHeader()->hide();
    l->verticalHeader()->setMinimumSectionSize(HauteurLigneFiche);
    l->verticalHeader()->setDefaultSectionSize(HauteurLigneFiche + 2);
    l->setShowGrid(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setColumnWidth(ColonneTexte, 150);
    l->setColumnWidth(ColonneMarques, 40);
    l->setColumnWidth(ColonneSemaines, 423);
    l->setColumnHidden(ColonneSemaines, true);
    l->viewport()->installEventFilter(this);
    // A right click on a list is the list's own: the sheet's menu stays shut.
    l->setContextMenuPolicy(Qt::PreventContextMenu);
    l->installEventFilter(this);
    listes_.push_back(l);
    connect(l, &QTableWidget::cellDoubleClicked, this, [this, i](int ligne, int colonne) {
      if (colonne == ColonneTexte || colonne == ColonneMarques) ModifierLigne(i, ligne);
    });
    // The main window's resource editor follows the selected resource row.
    connect(l, &QTableWidget::itemSelectionChanged, this, [] { ActualiserBarreDomaines(); });
    racine->addWidget(l);
  }
  connect(boutonFermer_, &QToolButton::clicked, this, &QWidget::hide);
  connect(boutonEtendre_, &QToolButton::clicked, this, [this] { BasculerEtendue(); });
  connect(boutonLegende_, &QToolButton::clicked, this, [this] { BasculerLegende(); });
  boutonMail_->setObjectName("BoutonMessageAlerte");
  connect(boutonMail_, &QToolButton::clicked, this, [] {
    if (const auto& alerte = PortMessagesFicheCours().Alerte) alerte();
  });
  connect(boutonSMS_, &QToolButton::clicked, this, [] {
    if (const auto& sms = PortMessagesFicheCours().SMS) sms();
  });
}

// Deleted with the main window it belongs to, the one window is made again
// at the next use.
TFicheCours::~TFicheCours() {
  if (Unique() != this) return;
  Unique() = nullptr;
  fichePlacee = false;
}

void TFicheCours::Rattacher(QWidget* fenetrePrincipale) {
  if (!fenetrePrincipale || parentWidget() == fenetrePrincipale) return;
  const bool visible = isVisible();
  const QPoint place = pos();
  setParent(fenetrePrincipale, (windowFlags() | Qt::Tool | Qt::FramelessWindowHint) & ~Qt::WindowStaysOnTopHint);
  move(place);
  if (visible) show();
}

void TFicheCours::BasculerLegende() {
  legende_ = !legende_;
  boutonLegende_->setChecked(legende_);
  boutonLegende_->setToolTip(Q((legende_ ? EcrFicheCoursHintMasquerLegende : EcrFicheCoursHintMontrerLegende).Texte()));
  const auto& port = PortLegendeFicheCours();
  if (legende_ && port.Afficher)
    port.Afficher(frameGeometry());
  else if (!legende_ && port.Masquer)
    port.Masquer();
}

// Made on first use, when the main menu has filled the shared catalogue.
void TFicheCours::contextMenuEvent(QContextMenuEvent* e) {
  if (!menu_) {
    menu_ = new TQLPopupMenu(this);
    menuContextuel_ = std::make_unique<TMenuContextuel>(menu_);
    menuContextuel_->AjouterElements(GroupesMenuBlocs);
  }
  // The entries it repeats take the sheet's state as in the grids' block menu.
  if (PortsGrilleCours().PreparerMenuBlocs) PortsGrilleCours().PreparerMenuBlocs();
  menuContextuel_->Preparer();
  if (!menu_->isEmpty()) menu_->popup(e->globalPos());
  e->accept();
}

// The legend follows the sheet: gone while it is hidden, back beside it.
void TFicheCours::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (legende_ && PortLegendeFicheCours().Afficher) PortLegendeFicheCours().Afficher(frameGeometry());
}

void TFicheCours::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  if (PortLegendeFicheCours().Masquer) PortLegendeFicheCours().Masquer();
}

// The lists' body is set in by the margin under the head, which the
// window's outline follows; the weeks column stays inside the lists here,
// so the extended view has no notch of its own.
void TFicheCours::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  TypeGeometrieContour g;
  g.largeur = g.largeurUtile = width();
  g.hauteur = height();
  g.marge = Marge;
  g.hauteurTete = listes_.empty() ? 60 : std::max(listes_.front()->y(), 2 * Marge);
  g.hautEncoche = g.hauteurTete + 2;
  g.etendue = etendue_;
  setMask(ContourFicheCours(g));
}

void TFicheCours::Charger() {
  const TypeFicheCours& fiche = FicheCours();
  entete_ = RemplirEnteteFicheCours(fiche);
  titre_->setText(Q(entete_.titre));
  etat_->setPixmap(QPixmap::fromImage(ImageColonne(entete_.imageEtat)));
  etat_->setVisible(!entete_.imageEtat.empty());
  protection_->setVisible(entete_.protege);
  periode_->setText(Q(entete_.periode));
  periode_->setToolTip(Q(entete_.hintPeriode));
  // The placement kind's pictures take the room the text leaves for them.
  QString placement;
  for (const std::string& image : {entete_.imageStatut, entete_.imageMobilite})
    if (!image.empty()) placement += QStringLiteral("<img src=\":/vt/images/%1\"> ").arg(Q(image));
  placement_->setText(placement + Q(entete_.placement).trimmed().toHtmlEscaped());
  boutonMail_->setVisible(DroitEnvoiMails());
  boutonSMS_->setVisible(DroitEnvoiSMS());
  ActualiserRemplacement();
  TCardinalDynArray cours;
  IndicesVersTableau(fiche.Cours, cours);
  bool memoVide = true;
  for (uint32_t c : cours) memoVide = memoVide && TexteMemoCours(c, 0).empty();
  boutonMemo_->setText(memoVide ? QStringLiteral("✎") : QStringLiteral("✎*"));
  RemplirListes();
  ActualiserBarreDomaines();
}

void TFicheCours::RemplirListes() {
  const TSelectionFiche selection = SelectionCourante();
  for (QTableWidget* l : listes_) l->clearSelection();
  for (int i = 0; i < NombreListes; ++i) RemplirListe(i);
  RetablirSelection(selection);
  AjusterTaille();
}

TFicheCours::TSelectionFiche TFicheCours::SelectionCourante() const {
  TSelectionFiche s;
  for (int kind = 0; kind < NombreListes; ++kind)
    for (const QModelIndex& i : listes_[size_t(kind)]->selectionModel()->selectedRows()) {
      if (i.row() == 0) continue;
      s.lignes.emplace_back(kind, i.row());
      const QTableWidgetItem* it = listes_[size_t(kind)]->item(i.row(), ColonneTexte);
      const uint32_t ressource = it ? it->data(Qt::UserRole).toUInt() : 0;
      if (kind != CategorieMatiere && ressource) s.ressources.push_back(ressource);
    }
  return s;
}

// With several courses in the sheet one row at most is selected again: a
// resource's row of one course says nothing of the others.
void TFicheCours::RetablirSelection(const TSelectionFiche& selection) {
  const bool une = PlusieursCours(FicheCours());
  const auto selectionner = [this](int kind, int ligne) {
    QTableWidget* l = listes_[size_t(kind)];
    l->selectionModel()->select(l->model()->index(ligne, 0),
                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
  };
  int faits = 0;
  for (int kind = CategorieMatiere + 1; kind < NombreListes && !selection.ressources.empty(); ++kind) {
    QTableWidget* l = listes_[size_t(kind)];
    for (int ligne = 1; ligne < l->rowCount() && !(une && faits > 0); ++ligne) {
      const QTableWidgetItem* it = l->item(ligne, ColonneTexte);
      const uint32_t ressource = it ? it->data(Qt::UserRole).toUInt() : 0;
      if (ressource && std::find(selection.ressources.begin(), selection.ressources.end(), ressource) !=
                           selection.ressources.end()) {
        selectionner(kind, ligne);
        ++faits;
      }
    }
  }
  if (!selection.ressources.empty()) return;
  for (const auto& [kind, ligne] : selection.lignes) {
    if (une && faits > 0) break;
    if (ligne < listes_[size_t(kind)]->rowCount()) {
      selectionner(kind, ligne);
      ++faits;
    }
  }
}

void TFicheCours::RemplirListe(int kind) {
  const TypeFicheCours& fiche = FicheCours();
  QTableWidget* l = listes_[size_t(kind)];
  l->clearContents();
  const int nombre = int(fiche.NombreRubriques(uint8_t(kind)));
  // Every kind begins with its empty rubric, drawn as the creation row.
  l->setRowCount(std::max(nombre, 1));
  QFont gras("Arial", 8);
  gras.setBold(true);
  auto* creation = new QTableWidgetItem(QStringLiteral("+ ") + Q(NomsListesFiche[kind]->Texte()));
  creation->setFont(gras);
  creation->setFlags(Qt::ItemIsEnabled);
  l->setItem(0, ColonneTexte, creation);
  auto* compte = new QTableWidgetItem(QString::number(std::max(nombre - 1, 0)));
  compte->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  compte->setFlags(Qt::ItemIsEnabled);
  l->setItem(0, ColonneMarques, compte);
  const bool plusieurs = PlusieursCours(fiche);
  for (int ligne = 2; ligne <= nombre; ++ligne) {
    const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
    if (!r) continue;
    auto* texte = new QTableWidgetItem(Q(TexteRubrique(r, true, 0)));
    texte->setFont(gras);
    texte->setData(Qt::UserRole, r->Element);
    if (r->HorsSemainesFiche) texte->setForeground(QColor(0xC0, 0xC0, 0xC0));
    if (r->Protegee) texte->setText(texte->text() + QStringLiteral("  ●"));
    texte->setToolTip(
        Q(HintAvecSiteSalle(HintLibelleRubrique(*r, LibelleRessource(r->Element), deplacement_.get()), *r, fiche)));
    l->setItem(ligne - 1, ColonneTexte, texte);
    const auto marques = MarquesRubrique(*r, plusieurs, kind == CategorieSalle && TSalle::EstGroupeDeSalles(r->Element),
                                         LibelleRessource(r->Element), deplacement_.get());
    QString nombres;
    QStringList hints;
    for (const auto& m : marques) {
      if (m.nombre) nombres += QString::number(m.valeur) + " ";
      if (!m.hint.empty()) hints << Q(m.hint);
    }
    auto* cellule = new QTableWidgetItem(nombres.trimmed());
    cellule->setData(Qt::DecorationRole, ImagesMarqueurs(marques));
    cellule->setToolTip(hints.join('\n'));
    cellule->setData(Qt::UserRole, int(marques.size()));
    l->setItem(ligne - 1, ColonneMarques, cellule);
  }
  if (etendue_) RemplirEditeurs(kind);
  // Up to four rows in view; more scroll.
  const int enVue = std::min(std::max(nombre, 1), 4);
  l->setVerticalScrollBarPolicy(nombre > 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  l->setFixedHeight(l->rowHeight(0) * enVue + 2 * l->frameWidth());
}

void TFicheCours::RemplirEditeurs(int kind) {
  const TypeFicheCours& fiche = FicheCours();
  QTableWidget* l = listes_[size_t(kind)];
  const bool reelles = !fiche.SemainesCours.EstVide();
  const TypeDomaineHebdomadaire verrouillees = AppelerPort(PortSaisieDomaines().SemainesVerrouillees);
  for (int ligne = 2; ligne <= l->rowCount(); ++ligne) {
    const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
    if (!r) continue;
    auto* editeur = new TQLSkinCustomDomaine();
    ParametrerEditeurDomaine(*editeur, kind == CategorieMatiere ? (reelles ? 0x90FB90 : 0xFFB793) : 0x85FAFC, {});
    if (kind == CategorieMatiere) {
      const TypeDomaineHebdomadaire& semaines = reelles ? fiche.SemainesCours : fiche.SemainesPotentielles;
      editeur->SetDomaine(semaines);
      editeur->SetDomaineSecondaire(
          IntersectionDomaines(reelles ? fiche.SemainesCoursDifferentes : fiche.SemainesPotentiellesDifferentes, semaines));
    } else {
      editeur->SetDomaine(r->SemainesRelation);
      editeur->SetDomaineSecondaire(r->SemainesComplementaires);
    }
    editeur->SetDomaineActif(SemainesEditablesFiche(fiche, kind, verrouillees));
    // While a block moves the row shows where the place fails it.
    const TypeMarquesEditeurFiche marques = MarquesEditeurFiche(*r, deplacement_.get());
    editeur->SetDomaineFerie(marques.feriees);
    editeur->SetDomaineCroix(marques.croix);
    editeur->SetDomaineCroixSouple(marques.croixSouples);
    editeur->SetCellHint(true);
    const uint32_t ressource = kind == CategorieMatiere ? 0 : r->Element;
    editeur->SurAccederInfoFantome = [this, kind, ressource](QObject* e, int32_t semaine) {
      return HintSemaineFiche(static_cast<TQLSkinCustomDomaine*>(e)->LibelleSemaine(semaine), kind, ressource,
                              semaine, isVisible());
    };
    editeur->SurPreModificationDomaine = [this, kind, ligne](QObject*) {
      if (kind != CategorieMatiere && !modificationSemaines_) SelectionnerSeule(kind, ligne);
    };
    editeur->SurPostModificationDomaine = [this, kind, ligne](QObject* s) {
      ModifierSemainesLigne(kind, ligne, *static_cast<TQLSkinCustomDomaine*>(s));
    };
    l->setCellWidget(ligne - 1, ColonneSemaines, editeur);
  }
}

void TFicheCours::SelectionnerSeule(int kind, int ligne) {
  for (QTableWidget* l : listes_) l->clearSelection();
  listes_[size_t(kind)]->selectRow(ligne - 1);
}

const TRubrique* TFicheCours::RubriqueSelectionnee() const {
  const TRubrique* trouvee = nullptr;
  for (int kind = CategorieMatiere + 1; kind < NombreListes; ++kind)
    for (uint32_t rang : RangsSelectionnes(kind)) {
      if (trouvee) return nullptr;
      trouvee = FicheCours().RubriqueDeCategorie(rang, uint8_t(kind));
    }
  return trouvee;
}

// The change goes through the week-domain entry, which sorts the courses,
// asks for confirmation and calls the course service; the services check
// the rights again whatever the editor let through.
void TFicheCours::ModifierSemainesLigne(int kind, int ligne, const TQLSkinCustomDomaine& editeur) {
  if (modificationSemaines_) return;
  const TypeFicheCours& fiche = FicheCours();
  if (!fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind))) return;
  // The questions pump events; the sheet reloads under the editor meanwhile.
  modificationSemaines_ = true;
  struct Fin {
    bool& drapeau;
    ~Fin() { drapeau = false; }
  } fin{modificationSemaines_};
  if (kind != CategorieMatiere) SelectionnerSeule(kind, ligne);
  const TypeEtatEditeurDomaine etat =
      EtatEditeurFiche(fiche, kind, editeur.Domaine(), editeur.DomaineSecondaire(),
                       AppelerPort(PortSaisieDomaines().SemainesVerrouillees));
  int32_t genre = GenreEditeurFiche(fiche, kind);
  AppliquerModificationDomaine(false, genre, etat, true, etat);
}

std::vector<TypeMarqueFiche> TFicheCours::MarquesLigne(int kind, int ligne) const {
  const TypeFicheCours& fiche = FicheCours();
  const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
  if (!r) return {};
  return MarquesRubrique(*r, PlusieursCours(fiche), kind == CategorieSalle && TSalle::EstGroupeDeSalles(r->Element),
                         LibelleRessource(r->Element), deplacement_.get());
}

void TFicheCours::SetBlocDeplacement(std::unique_ptr<TypeDeplacementFiche> deplacement) {
  deplacement_ = std::move(deplacement);
  ActualiserRemplacement();
  RemplirListes();
}

void TFicheCours::ActualiserRemplacement() {
  const bool remplacement = deplacement_ && deplacement_->remplacement;
  for (QToolButton* b : {boutonMemo_, boutonMail_, boutonSMS_}) b->setEnabled(!remplacement);
}

void TFicheCours::BasculerEtendue() {
  etendue_ = !etendue_;
  boutonEtendre_->setText(etendue_ ? QStringLiteral("«") : QStringLiteral("»"));
  boutonEtendre_->setToolTip(Q(etendue_ ? EcrFicheCoursReduireFiche.Texte() : SupConstEtendre_la_fiche3.Texte()));
  for (QTableWidget* l : listes_) l->setColumnHidden(ColonneSemaines, !etendue_);
  RemplirListes();
  // Reduced near the left edge, the window stays on its monitor.
  if (!etendue_) {
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran && x() < ecran->availableGeometry().left()) move(ecran->availableGeometry().left(), y());
  }
}

void TFicheCours::AjusterTaille() {
  int texte = 106;
  const QFontMetrics mesure(font());
  for (QTableWidget* l : listes_)
    for (int ligne = 0; ligne < l->rowCount(); ++ligne)
      if (const QTableWidgetItem* it = l->item(ligne, ColonneTexte))
        texte = std::max(texte, mesure.horizontalAdvance(it->text()) + 8);
  int marques = 30;
  for (QTableWidget* l : listes_)
    for (int ligne = 1; ligne < l->rowCount(); ++ligne)
      if (const QTableWidgetItem* it = l->item(ligne, ColonneMarques))
        marques = std::max(marques, 10 * it->data(Qt::UserRole).toInt() + 6);
  for (QTableWidget* l : listes_) {
    l->setColumnWidth(ColonneTexte, texte);
    l->setColumnWidth(ColonneMarques, marques);
  }
  const int largeur = texte + marques + (etendue_ ? 423 : 0) + 2 * Marge + 8;
  // Never narrower than the head: its title and buttons stay whole.
  setFixedWidth(std::max(largeur, layout()->minimumSize().width()));
  adjustSize();
  // Grown wider against the screen's right edge (a longer head, the extended
  // view), the sheet moves left: it showed its buttons out of sight.
  if (isVisible()) move(CoinSurEcran(pos(), frameGeometry().size(), screen()));
}

std::vector<uint32_t> TFicheCours::RangsSelectionnes(int kind) const {
  std::vector<uint32_t> rangs;
  for (const QModelIndex& i : listes_[size_t(kind)]->selectionModel()->selectedRows())
    if (i.row() > 0) rangs.push_back(uint32_t(i.row() + 1));
  std::sort(rangs.begin(), rangs.end());
  return rangs;
}

void TFicheCours::RetirerSelection(int kind, bool parGlisser, const QPoint& finGlisser, int ligne) {
  if (kind < CategorieMatiere || kind >= NombreListes) return;
  // Let go on the sheet itself, the row stays whatever lies beneath.
  if (parGlisser && frameGeometry().contains(finGlisser)) return;
  if (parGlisser && DeposerSurGrilles(kind, ligne, finGlisser)) return;
  if (parGlisser && deplacement_ && deplacement_->remplacement) return;
  if (ModeConnexion() == MC_Consultation || kind == CategorieMatiere) return;
  if (!DroitModifierCours()) {
    const bool protege = XiCours && CoursProtege(IndiceA(FicheCours().Cours, 1));
    if (kind != CategorieSalle || (protege && !DroitGererSallesCoursProteges())) {
      if (PortAffichagesCours().Informer)
        PortAffichagesCours().Informer(
            FenetreFicheCours_SupRessourceSuppressionImpossibleDroitUtilisateur.Texte(),
            (kind == CategorieSalle ? EcrFicheCoursModificationImposs : EcrFicheCoursModificationImpossible).Texte());
      return;
    }
  }
  const auto ressources = RessourcesARetirer(FicheCours(), uint8_t(kind), RangsSelectionnes(kind));
  if (!ressources.empty()) RetirerRessourcesCours(ressources);
}

bool TFicheCours::LigneModifiable(int kind) const {
  const TypeFicheCours& fiche = FicheCours();
  TypeDroitsLigneFiche droits;
  droits.consultation = ModeConnexion() == MC_Consultation;
  droits.modifierCours = DroitModifierCours();
  droits.coursProtege = XiCours && fiche.Cours.Nombre > 0 && CoursProtege(IndiceA(fiche.Cours, 1));
  droits.sallesCoursProteges = DroitGererSallesCoursProteges();
  const bool semaines =
      (fiche.Synthese.SemainesAutorisees.Semaines() & ParametresTraitement().DomaineTraitement(true).Semaines()) != 0;
  return LigneFicheModifiable(kind, droits, AffichageEditeAvecFicheCours(), semaines);
}

// Row 0 is the creation row: a resource added; another row is replaced.
void TFicheCours::ModifierLigne(int kind, int ligne) {
  if (ligne < 0) return;
  // An empty sheet (a new or empty base, no course selected) has no course
  // whose subject or resources could change: the planner is told so rather
  // than left with a double click that does nothing.
  if (FicheCours().Cours.Nombre == 0 && ModeConnexion() != MC_Consultation) {
    if (PortAffichagesCours().Informer)
      PortAffichagesCours().Informer(SupAffDomaineAucunCoursAModifier.Texte(), EcrFicheCoursModificationImpossible.Texte());
    return;
  }
  if (!LigneModifiable(kind)) return;
  ModifierRessourceCoursSelectionnes(uint8_t(kind), uint32_t(ligne), frameGeometry());
}

TZoneGlisserFiche TFicheCours::ZoneGlisser(const QPoint& ecran) const {
  if (frameGeometry().contains(ecran)) return TZoneGlisserFiche::Fiche;
  const auto sous = [&ecran](const QWidget* w) {
    return w && w->isVisible() && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(ecran);
  };
  if (const TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance(); z && z->isVisible())
    for (int32_t i = 1; i <= EtatZoom().Choix + 1; ++i)
      if (sous(z->Grille(i))) return TZoneGlisserFiche::Grille;
  if (const TFicheAffichagePlanningHebdomadaire* p = TFicheAffichagePlanningHebdomadaire::Instance();
      p && p->isVisible() && sous(p->Grille()))
    return TZoneGlisserFiche::Grille;
  return TZoneGlisserFiche::Ailleurs;
}

uint32_t TFicheCours::CouleurFantome(const QPoint& ecran) const {
  const TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance();
  const TFicheAffichagePlanningHebdomadaire* p = TFicheAffichagePlanningHebdomadaire::Instance();
  const bool grilles = (z && z->isVisible()) || (p && p->isVisible());
  return CouleurFantomeFiche(ZoneGlisser(ecran), ModeConnexion() == MC_Consultation, grilles);
}

// The zoomed timetable first, then the weekly planning: the first that has
// a grid under the point shows the row, or says why it will not.
bool TFicheCours::DeposerSurGrilles(int kind, int ligne, const QPoint& ecran) const {
  const auto& port = PortAffichagesCours();
  const int32_t genre = port.GenreListeCourant ? port.GenreListeCourant() : 0;
  const bool services = port.NomAffichageCourant && port.NomAffichageCourant() == "SERVICE";
  if (!DepotFicheSurGrilles(genre, services)) return false;
  const TRubrique* r = ligne > 0 ? FicheCours().RubriqueDeCategorie(size_t(ligne), uint8_t(kind)) : nullptr;
  const uint32_t element = r ? r->Element : 0;
  const bool sansAffichage =
      GlisserFicheSansAffichage(kind, kind != CategorieMatiere && element && RessourceVisibleSelonParametres(element));
  if (TFicheAffichageGrilleZoom* z = TFicheAffichageGrilleZoom::Instance();
      z && z->isVisible() && z->DeposerRessource(kind, sansAffichage, element, ecran))
    return true;
  TFicheAffichagePlanningHebdomadaire* p = TFicheAffichagePlanningHebdomadaire::Instance();
  return p && p->isVisible() && p->DeposerRessource(element, ecran, kind, sansAffichage);
}

// The ghost carries the row's name under the pointer, coloured by what
// letting it go there would do.
void TFicheCours::CommencerGlisser(int kind, const QPoint& ecran) {
  const TRubrique* r = FicheCours().RubriqueDeCategorie(size_t(ligneGlisser_), uint8_t(kind));
  if (!r) return;
  glisse_ = true;
  QString texte = Q(TexteRubrique(r, true, 0));
  if (!texte.isEmpty()) texte[0] = texte[0].toUpper();
  TFantome* f = CreerFantomeGlissement(font(), QSize(150, HauteurLigneFiche + 2), true, false);
  f->SetTexte(texte);
  SuivreGlisser(ecran);
  f->show();
}

void TFicheCours::SuivreGlisser(const QPoint& ecran) {
  TFantome* f = Fantome();
  if (!f) return;
  f->SetCouleurs(0xFFFFFF, CouleurFantome(ecran));
  PlacerFantome(ecran, false);
}

bool TFicheCours::eventFilter(QObject* o, QEvent* e) {
  for (int i = 0; i < NombreListes; ++i) {
    QTableWidget* l = listes_[size_t(i)];
    if (o != l->viewport() && o != l) continue;
    // Only a mouse event is one: other events reach the filter too.
    const bool estSouris = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                           e->type() == QEvent::MouseButtonRelease;
    const auto* souris = estSouris ? static_cast<QMouseEvent*>(e) : nullptr;
    if (e->type() == QEvent::MouseButtonPress && o == l->viewport() && souris->button() == Qt::LeftButton) {
      debutGlisser_ = souris->pos();
      listeGlisser_ = i;
      // Row 0 of a list is its creation row: it never leaves.
      const int ligne = l->rowAt(souris->pos().y());
      ligneGlisser_ = ligne > 0 ? ligne + 1 : 0;
      glisse_ = false;
    } else if (e->type() == QEvent::MouseMove && listeGlisser_ == i && glisse_) {
      SuivreGlisser(souris->globalPosition().toPoint());
      return true;
    } else if (e->type() == QEvent::MouseMove && listeGlisser_ == i && ligneGlisser_ > 0 &&
               (souris->buttons() & Qt::LeftButton) &&
               (souris->pos() - debutGlisser_).manhattanLength() >= QApplication::startDragDistance()) {
      CommencerGlisser(i, souris->globalPosition().toPoint());
      return true;
    } else if (e->type() == QEvent::MouseButtonRelease && listeGlisser_ == i && glisse_) {
      glisse_ = false;
      listeGlisser_ = -1;
      LibererFantome();
      // The list sees the release too, so that it leaves its drag selection.
      RetirerSelection(i, true, souris->globalPosition().toPoint(), ligneGlisser_);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      listeGlisser_ = -1;
    } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
      RetirerSelection(i, false, {});
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TFicheCours::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return;
  }
  QWidget::keyPressEvent(e);
}

// The window is dragged by any point of its body.
void TFicheCours::mousePressEvent(QMouseEvent* e) {
  origineDeplacement_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
}

void TFicheCours::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - origineDeplacement_);
}

void AfficherFicheCoursHorsZone(bool masquerSiVide, const QRect& zone) {
  TFicheCours* fiche = TFicheCours::Instance(true);
  const bool vide = FicheCours().Cours.Nombre == 0;
  if (vide && masquerSiVide) {
    fiche->hide();
    return;
  }
  fiche->Charger();
  MontrerFiche(*fiche);
  if (!fiche->Etendue() && !zone.isEmpty() && fiche->frameGeometry().intersects(zone))
    fiche->move(zone.left() - fiche->frameGeometry().width(), fiche->y());
  fiche->update();
}

void AfficherFicheCours(bool masquerSiVide) { AfficherFicheCoursHorsZone(masquerSiVide, QRect()); }

void MasquerFicheCours() {
  if (TFicheCours* fiche = TFicheCours::Instance(false)) {
    fiche->hide();
    for (int i = 0; i < TFicheCours::NombreListes; ++i) fiche->Liste(i)->clearSelection();
  }
  ActualiserBarreDomaines();
}

void ReafficherFicheCours() {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche || !fiche->isEnabled() || FicheCours().Cours.Nombre == 0) return;
  if (!AffichageAvecFicheCours()) return;
  fiche->Charger();
  MontrerFiche(*fiche);
}

void ActualiserFicheCours() {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche || FicheCours().Cours.Nombre == 0) return;
  fiche->Charger();
  if (fiche->isVisible()) fiche->update();
}

void LibererFicheCours() {
  delete Unique();
  Unique() = nullptr;
  fichePlacee = false;
}

TypeDeplacementFiche DeplacementDuBloc(const TBlocDeplacement& bloc) {
  const TypeDomaineHebdomadaire semaines = bloc.DomaineDeplacement();
  const bool partiel = bloc.SurDomainePartiel();
  // The course weeks of the check: the block's when it reaches beyond the
  // processing weeks, else the sheet's actual weeks, or its potential ones.
  const TypeFicheCours& fiche = FicheCours();
  const TypeDomaineHebdomadaire cours =
      partiel ? semaines : (fiche.SemainesCours.EstVide() ? fiche.SemainesPotentielles : fiche.SemainesCours);
  TypeDeplacementFiche d = DeplacementDepuisDiagnosticsCourants(bloc.DebutCandidat, semaines, partiel, cours);
  d.remplacement = bloc.Remplacement() != nullptr;
  return d;
}

void SuivreBlocDeplacement(TBlocDeplacement* bloc) {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche) return;
  fiche->SetBlocDeplacement(bloc ? std::make_unique<TypeDeplacementFiche>(DeplacementDuBloc(*bloc)) : nullptr);
}

}  // namespace vt
