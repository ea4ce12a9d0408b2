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
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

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
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/courses/creation/ModificationFiche.h"
#include "screens/courses/fiche/ContourFicheCours.h"
#include "screens/courses/fiche/DessinTitreAjout.h"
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
#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

// Column "1" the rubric text, "2" its markers, "3" its week editor
// (extended view), "4" as wide as the lists' bar.
constexpr int HauteurLigneFiche = 15;
constexpr int LargeurSemainesFiche = 423;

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

QFont PoliceFicheCours() {
  QFont gras("Arial", 8);
  gras.setBold(true);
  return gras;
}

// The sheet and the kind of a cell's list (the cells are plain routines).
TFicheCours* FicheCoursDeLaListe(const TKvdCustomAbstractList* liste, int& kind) {
  int32_t numero = 0;
  TFicheCours* f = FenetreDuPanneau<TFicheCours>(liste, numero);
  kind = numero - 1;
  return f && kind >= 0 && kind < TFicheCours::NombreListes ? f : nullptr;
}

// The creation row: the adding picture and the kind's name, then the number
// of its rows.
void DessinerCreationFiche(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                           TListKvdDrawState) {
  int kind = -1;
  QPainter* p = liste->Canvas();
  if (!FicheCoursDeLaListe(liste, kind) || !p) return;
  p->setFont(PoliceFicheCours());
  if (aCol == 0) {
    DessinerTitreAjout(*p, rect, Q(NomsListesFiche[kind]->Texte()));
  } else if (aCol == 1) {
    const int n = std::max(int(FicheCours().NombreRubriques(uint8_t(kind))) - 1, 0);
    p->drawText(QRect(rect.left(), rect.top(), std::min(25, rect.width()), rect.height()),
                int(Qt::AlignVCenter | Qt::AlignRight), QString::number(n));
  }
}

// A rubric's text: silver outside the sheet's weeks, the red dot at its end
// when the resource is closed to the user.
void DessinerTexteFiche(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  int kind = -1;
  QPainter* p = liste->Canvas();
  const TRubrique* r = FicheCoursDeLaListe(liste, kind) ? FicheCours().RubriqueDeCategorie(size_t(aRow + 1), uint8_t(kind))
                                                    : nullptr;
  if (!p || !r) return;
  p->setFont(PoliceFicheCours());
  const QPen avant = p->pen();
  if (r->HorsSemainesFiche) p->setPen(QColor(0xC0, 0xC0, 0xC0));
  QRect texte = rect.adjusted(5, 0, -2, 0);
  if (r->Protegee) {
    const QImage point = ImageColonne("PointRougeEnRelief");
    p->drawImage(rect.right() - point.width() - 1, rect.center().y() - point.height() / 2, point);
    texte.setRight(texte.right() - point.width() - 2);
  }
  p->drawText(texte, int(Qt::AlignVCenter | Qt::AlignLeft), Q(TexteRubrique(r, true, 0)));
  p->setPen(avant);
}

// The markers of a row: their pictures side by side, then their numbers.
void DessinerMarquesFiche(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                          TListKvdDrawState) {
  int kind = -1;
  const TFicheCours* f = FicheCoursDeLaListe(liste, kind);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  const auto marques = f->MarquesLigne(kind, aRow + 1);
  const QPixmap images = ImagesMarqueurs(marques);
  int x = rect.left() + 2;
  if (!images.isNull()) {
    p->drawPixmap(x, rect.center().y() - images.height() / 2, images);
    x += images.width() + 3;
  }
  QString nombres;
  for (const auto& m : marques)
    if (m.nombre) nombres += QString::number(m.valeur) + " ";
  p->setFont(PoliceFicheCours());
  p->drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), int(Qt::AlignVCenter | Qt::AlignLeft),
              nombres.trimmed());
}

// A double click on a row's text or markers changes it, a click on the
// creation row adds to the kind.
void ModifierLigneFiche(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                        bool& continuer) {
  continuer = false;
  int kind = -1;
  if (TFicheCours* f = FicheCoursDeLaListe(liste, kind)) f->ModifierLigne(kind, aRow);
}

// Whether the window was placed in this run: at its first showing it goes
// where the planner left it last time, else against the right edge of the
// main window, under its menus and tabs.
bool fichePlacee = false;

// Closed by the planner (its cross, Escape): the selections no longer bring
// it back, over the timetables he is working on, until he asks for it again.
bool fermeeParLePlanificateur = false;

// Another window holds the planner: a modal one (the calculator), or an
// active window of the program other than the main window (the failures'
// search, a dialog). A hidden sheet does not come up over it.
bool AutreFenetreAuPremierPlan(const QWidget* fiche) {
  if (const QWidget* modale = QApplication::activeModalWidget(); modale && modale != fiche) return true;
  const QWidget* active = QApplication::activeWindow();
  return active && active != fiche && active != fiche->parentWidget() && !qobject_cast<const QMainWindow*>(active);
}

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
  reservation_ = Nomme(new QLabel(this), "ImageDemandeReservation");
  reservation_->setPixmap(QPixmap::fromImage(ImageColonne("ReservationSalle")));
  reservation_->setToolTip(Q(EcrFicheCoursHintDemandeReservation.Texte()));
  reservation_->hide();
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
  tete->addWidget(reservation_);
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

  multi_ = Nomme(new TQLMultiListes(this), "MultiListes");
  multi_->SetListCount(NombreListes);
  multi_->SetDefaultRowHeight(HauteurLigneFiche);
  multi_->SetShowHint(true);
  multi_->SupprimerColonnes();
  multi_->AjouterColonne("1", 85, ModifierLigneFiche, DessinerTexteFiche, DessinerCreationFiche, DessinerCreationFiche);
  multi_->AjouterColonne("2", 30, ModifierLigneFiche, DessinerMarquesFiche, DessinerCreationFiche,
                         DessinerCreationFiche);
  multi_->AjouterColonne("3", LargeurSemainesFiche);
  multi_->AjouterColonne("4", multi_->LargeurAscenseur() - 2);
  multi_->AfficherColonne("3", false);
  TKvdOptions options = multi_->KvdOptions();
  multi_->SetKvdOptions(options.Inclure(TKvdOption::AvecMultiSelec));
  // The main window's resource editor follows the selected resource rows.
  multi_->SurSelection = [](TQLSkinListe*) { ActualiserBarreDomaines(); };
  // Delete removes the selected rows; a row dragged out is the sheet's own
  // drag (its ghost says where it would go), never the list's. A click
  // leaves the list ready to drag its row, which is no reason to refuse the
  // key pressed after it.
  multi_->SurRequeteSuppression = [](TQLSkinListe* l, TListCoord) {
    return l->Liste()->SuppressionParClavier() ||
           l->Liste()->ModeInteraction() != TModeInteraction::GlissementSuppression;
  };
  multi_->SurSuppression = [this](TQLSkinListe* l) { RetirerSelection(multi_->IndiceListe(l) - 1, false, {}); };
  multi_->SurListeAccederHint = [this](QObject*, int32_t kind, uint32_t colonne, uint32_t ligne, QString& nomCol,
                                       int32_t&) { return HintLigne(kind, colonne, ligne, nomCol); };
  multi_->SurTopLeftChange = [this](QObject*, int32_t numero) { PlacerEditeurs(numero - 1); };
  for (int i = 0; i < NombreListes; ++i) {
    TQLMListe* l = multi_->Liste(i + 1);
    // The hints carry more than a cut label: the site, the place's troubles.
    l->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
    l->Liste()->viewport()->installEventFilter(this);
  }
  racine->addWidget(multi_);
  connect(boutonFermer_, &QToolButton::clicked, this, [this] { FermerParLePlanificateur(); });
  connect(boutonEtendre_, &QToolButton::clicked, this, [this] { BasculerEtendue(); });
  connect(boutonLegende_, &QToolButton::clicked, this, [this] { BasculerLegende(); });
  // The memo of the sheet's courses, asked and confirmed as the Courses
  // menu's entry does it.
  boutonMemo_->setObjectName("BoutonMemo");
  connect(boutonMemo_, &QToolButton::clicked, this, [] { SaisirMemoCours(false); });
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

TQLMListe* TFicheCours::Liste(int kind) const { return multi_->Liste(kind + 1); }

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
  g.hauteurTete = multi_ ? std::max(multi_->y(), 2 * Marge) : 60;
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
  reservation_->setVisible(entete_.demandeReservation);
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
  multi_->Deselectionner();
  for (int i = 0; i < NombreListes; ++i) RemplirListe(i);
  RetablirSelection(selection);
  AjusterTaille();
  multi_->Invalider();
}

TFicheCours::TSelectionFiche TFicheCours::SelectionCourante() const {
  TSelectionFiche s;
  for (int kind = 0; kind < NombreListes; ++kind)
    for (uint32_t rang : RangsSelectionnes(kind)) {
      s.lignes.emplace_back(kind, int(rang) - 1);
      const auto& ressources = ressourcesLignes_[size_t(kind)];
      const uint32_t ressource = rang - 2 < ressources.size() ? ressources[rang - 2] : 0;
      if (kind != CategorieMatiere && ressource) s.ressources.push_back(ressource);
    }
  return s;
}

// With several courses in the sheet one row at most is selected again: a
// resource's row of one course says nothing of the others.
void TFicheCours::RetablirSelection(const TSelectionFiche& selection) {
  const bool une = PlusieursCours(FicheCours());
  int faits = 0;
  for (int kind = CategorieMatiere + 1; kind < NombreListes && !selection.ressources.empty(); ++kind) {
    const auto& ressources = ressourcesLignes_[size_t(kind)];
    for (size_t i = 0; i < ressources.size() && !(une && faits > 0); ++i)
      if (ressources[i] && std::find(selection.ressources.begin(), selection.ressources.end(), ressources[i]) !=
                               selection.ressources.end()) {
        multi_->Liste(kind + 1)->AjouterSelection(uint32_t(i + 1));
        ++faits;
      }
  }
  if (!selection.ressources.empty()) return;
  for (const auto& [kind, ligne] : selection.lignes) {
    if (une && faits > 0) break;
    if (ligne <= multi_->NombreLignes(kind + 1)) {
      multi_->Liste(kind + 1)->AjouterSelection(uint32_t(ligne));
      ++faits;
    }
  }
}

// Every kind begins with its empty rubric, drawn as the creation row; the
// rows after it are the kind's rubrics.
void TFicheCours::RemplirListe(int kind) {
  const TypeFicheCours& fiche = FicheCours();
  const int nombre = std::max(int(fiche.NombreRubriques(uint8_t(kind))) - 1, 0);
  auto& ressources = ressourcesLignes_[size_t(kind)];
  ressources.clear();
  for (int ligne = 2; ligne <= nombre + 1; ++ligne) {
    const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
    ressources.push_back(r ? r->Element : 0);
  }
  multi_->SetNombreLignes(kind + 1, nombre);
  RemplirEditeurs(kind);
}

QString TFicheCours::HintLigne(int kind, uint32_t colonne, uint32_t ligne, QString& nomCol) const {
  const TypeFicheCours& fiche = FicheCours();
  const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne) + 1, uint8_t(kind));
  if (!r) return {};
  if (colonne == 1) {
    nomCol = "1";
    return Q(HintAvecSiteSalle(HintLibelleRubrique(*r, LibelleRessource(r->Element), deplacement_.get()), *r, fiche));
  }
  if (colonne != 2) return {};
  nomCol = "2";
  QStringList hints;
  for (const auto& m : MarquesLigne(kind, int(ligne) + 1))
    if (!m.hint.empty()) hints << Q(m.hint);
  return hints.join('\n');
}

void TFicheCours::RemplirEditeurs(int kind) {
  const TypeFicheCours& fiche = FicheCours();
  TQLMListe* l = multi_->Liste(kind + 1);
  auto& objets = ObjetsSousListe(*l);
  // Later: the editor being changed may be the one whose change reloads the sheet.
  for (QPointer<QObject>& o : objets)
    if (auto* w = qobject_cast<QWidget*>(o.data())) {
      w->hide();
      w->deleteLater();
    }
  objets.clear();
  // The editors are made for the extended view only, over the rows' weeks cells.
  if (!etendue_) return;
  const bool reelles = !fiche.SemainesCours.EstVide();
  const TypeDomaineHebdomadaire verrouillees = AppelerPort(PortSaisieDomaines().SemainesVerrouillees);
  for (int ligne = 2; ligne <= multi_->NombreLignes(kind + 1) + 1; ++ligne) {
    const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
    auto* editeur = new TQLSkinCustomDomaine(l->Liste()->viewport());
    objets.emplace_back(editeur);
    if (!r) continue;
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
  }
  PlacerEditeurs(kind);
}

QString TFicheCours::TexteLigne(int kind, int ligne) const {
  const TRubrique* r = ligne >= 2 ? FicheCours().RubriqueDeCategorie(size_t(ligne), uint8_t(kind)) : nullptr;
  return r ? Q(TexteRubrique(r, true, 0)) : QString();
}

TQLSkinCustomDomaine* TFicheCours::EditeurLigne(int kind, int ligne) const {
  const auto& objets = ObjetsSousListe(*multi_->Liste(kind + 1));
  return ligne >= 2 && size_t(ligne - 2) < objets.size()
             ? qobject_cast<TQLSkinCustomDomaine*>(objets[size_t(ligne - 2)].data())
             : nullptr;
}

// Each editor over its row's weeks cell, shown while the row is in view.
void TFicheCours::PlacerEditeurs(int kind) {
  if (kind < 0 || kind >= NombreListes) return;
  TQLMListe* l = multi_->Liste(kind + 1);
  TKvdStringList* k = l->Liste();
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("3")) - 1;
  const QRect vue = k->viewport()->rect();
  auto& objets = ObjetsSousListe(*l);
  for (size_t i = 0; i < objets.size(); ++i) {
    auto* editeur = qobject_cast<QWidget*>(objets[i].data());
    if (!editeur) continue;
    const int32_t rangee = int32_t(i) + k->FixedRows();
    const QRect cellule = etendue_ && rangee >= k->LigneHaut() ? k->RectangleCellule(colonne, rangee) : QRect();
    const bool visible = cellule.isValid() && vue.contains(cellule.center());
    if (visible) editeur->setGeometry(cellule.adjusted(2, 1, -2, -1));
    editeur->setVisible(visible);
  }
}

void TFicheCours::SelectionnerSeule(int kind, int ligne) {
  multi_->Deselectionner();
  multi_->Liste(kind + 1)->AjouterSelection(uint32_t(ligne - 1));
  multi_->Invalider();
}

const TRubrique* TFicheCours::RubriqueSelectionnee() const {
  const std::vector<const TRubrique*> lignes = RubriquesSelectionnees();
  return lignes.size() == 1 ? lignes.front() : nullptr;
}

std::vector<const TRubrique*> TFicheCours::RubriquesSelectionnees() const {
  std::vector<const TRubrique*> lignes;
  for (int kind = CategorieMatiere + 1; kind < NombreListes; ++kind)
    for (uint32_t rang : RangsSelectionnes(kind))
      if (const TRubrique* r = FicheCours().RubriqueDeCategorie(rang, uint8_t(kind))) lignes.push_back(r);
  return lignes;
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
  multi_->AfficherColonne("3", etendue_);
  RemplirListes();
  // Reduced near the left edge, the window stays on its monitor.
  if (!etendue_) {
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran && x() < ecran->availableGeometry().left()) move(ecran->availableGeometry().left(), y());
  }
}

// The text column as wide as the widest rubric, the markers' as their
// number, the window as wide as its lists or its head; each list shows up
// to four rows, more scroll.
void TFicheCours::AjusterTaille() {
  const TypeFicheCours& fiche = FicheCours();
  int texte = 106, marques = 30, lignes = 0;
  const QFontMetrics mesure(PoliceFicheCours());
  for (int kind = 0; kind < NombreListes; ++kind) {
    texte = std::max(texte, LargeurTitreAjout(mesure, Q(NomsListesFiche[kind]->Texte())) + 6);
    const int n = multi_->NombreLignes(kind + 1);
    for (int ligne = 2; ligne <= n + 1; ++ligne) {
      const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(kind));
      if (!r) continue;
      const int point = r->Protegee ? ImageColonne("PointRougeEnRelief").width() + 2 : 0;
      texte = std::max(texte, mesure.horizontalAdvance(Q(TexteRubrique(r, true, 0))) + point + 8);
      marques = std::max(marques, 10 * int(MarquesLigne(kind, ligne).size()) + 6);
    }
    lignes += 1 + std::min(n, 3);
  }
  const int barre = multi_->LargeurAscenseur() - 2;
  const int bordures = 2 * TQLSkinListe::LargeurBordure + 2;
  int liste = texte + marques + (etendue_ ? LargeurSemainesFiche : 0) + barre + bordures;
  // Never narrower than the head: its title and buttons stay whole; the
  // text column takes what the head leaves.
  const int tete =
      std::max(layout()->itemAt(0)->minimumSize().width(), layout()->itemAt(1)->minimumSize().width());
  if (tete > liste) {
    texte += tete - liste;
    liste = tete;
  }
  for (int kind = 0; kind < NombreListes; ++kind) {
    TQLMListe* l = multi_->Liste(kind + 1);
    l->SetLargeurColonneNommee("1", texte);
    l->SetLargeurColonneNommee("2", marques);
  }
  multi_->setFixedSize(liste, lignes * (HauteurLigneFiche + 1) + NombreListes * TQLSkinListe::LargeurBordure + 2);
  setFixedWidth(liste + 2 * Marge);
  adjustSize();
  for (int kind = 0; kind < NombreListes; ++kind) PlacerEditeurs(kind);
  // Grown wider against the screen's right edge (a longer head, the extended
  // view), the sheet moves left: it showed its buttons out of sight.
  if (isVisible()) move(CoinSurEcran(pos(), frameGeometry().size(), screen()));
}

std::vector<uint32_t> TFicheCours::RangsSelectionnes(int kind) const {
  std::vector<uint32_t> rangs;
  const TQLMListe* l = multi_->Liste(kind + 1);
  for (int32_t i = 1; l && i <= l->NombreSelections(); ++i) rangs.push_back(l->LigneSelectionnee(i) + 1);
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

RefusLigneFiche TFicheCours::RefusLigne(int kind) const {
  const TypeFicheCours& fiche = FicheCours();
  TypeDroitsLigneFiche droits;
  droits.consultation = ModeConnexion() == MC_Consultation;
  droits.modifierCours = DroitModifierCours();
  droits.coursProtege = XiCours && fiche.Cours.Nombre > 0 && CoursProtege(IndiceA(fiche.Cours, 1));
  droits.sallesCoursProteges = DroitGererSallesCoursProteges();
  const bool semaines =
      (fiche.Synthese.SemainesAutorisees.Semaines() & ParametresTraitement().DomaineTraitement(true).Semaines()) != 0;
  return RefusModificationLigneFiche(kind, droits, AffichageEditeAvecFicheCours(), semaines);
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
  const TChaineRessource* raison = nullptr;
  switch (RefusLigne(kind)) {
    case RefusLigneFiche::Aucun: break;
    case RefusLigneFiche::HorsFiche: return;
    case RefusLigneFiche::Droit: raison = &EcrFicheCoursModificationDroitUtilisateur; break;
    case RefusLigneFiche::DroitSallesProtegees: raison = &EcrFicheCoursSallesCoursProtegesDroitUtilisateur; break;
    case RefusLigneFiche::Semaines: raison = &EcrFicheCoursAucuneSemaineATraiter; break;
  }
  if (raison) {
    if (PortAffichagesCours().Informer)
      PortAffichagesCours().Informer(raison->Texte(), EcrFicheCoursModificationImpossible.Texte());
    return;
  }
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
    TKvdStringList* l = multi_->Liste(i + 1)->Liste();
    if (o != l->viewport()) continue;
    if (e->type() == QEvent::Resize) PlacerEditeurs(i);
    // Only a mouse event is one: other events reach the filter too.
    const bool estSouris = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
                           e->type() == QEvent::MouseButtonRelease;
    const auto* souris = estSouris ? static_cast<QMouseEvent*>(e) : nullptr;
    if (e->type() == QEvent::MouseButtonPress && souris->button() == Qt::LeftButton) {
      debutGlisser_ = souris->pos();
      listeGlisser_ = i;
      // Row 0 of a list is its creation row: it never leaves.
      const int rangee = l->SourisVersCellule(souris->pos().x(), souris->pos().y()).Y;
      ligneGlisser_ = rangee >= l->FixedRows() ? rangee + 1 : 0;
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
      // The list sees the release too, so that it leaves its press; a
      // press's removal is the sheet's, never the list's.
      RetirerSelection(i, true, souris->globalPosition().toPoint(), ligneGlisser_);
    } else if (e->type() == QEvent::MouseButtonRelease) {
      listeGlisser_ = -1;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TFicheCours::FermerParLePlanificateur() {
  fermeeParLePlanificateur = true;
  hide();
}

void TFicheCours::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    FermerParLePlanificateur();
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

namespace {

// Where the sheet goes off a zone it covers: beside the zone's timetable
// when the screen leaves room for it there, so that it hides none of the
// timetable's days; else against the zone's left, or its right when the
// left has no room.
QPoint HorsDeLaZone(const QRect& fiche, const QRect& zone, const QRect& grille, const QRect& ecran) {
  const int largeur = fiche.width();
  if (!grille.isEmpty() && grille.contains(zone.center())) {
    if (grille.left() - largeur >= ecran.left()) return {grille.left() - largeur, fiche.top()};
    if (grille.right() + 1 + largeur <= ecran.right() + 1) return {grille.right() + 1, fiche.top()};
  }
  if (zone.left() - largeur >= ecran.left() || ecran.isEmpty()) return {zone.left() - largeur, fiche.top()};
  return {std::min(zone.right() + 1, ecran.right() + 1 - largeur), fiche.top()};
}

}  // namespace

void AfficherFicheCoursHorsZone(bool masquerSiVide, const QRect& zone, const QRect& grille) {
  TFicheCours* fiche = TFicheCours::Instance(true);
  const bool vide = FicheCours().Cours.Nombre == 0;
  if (vide && masquerSiVide) {
    fiche->hide();
    return;
  }
  fiche->Charger();
  if (!fiche->isVisible() && (fermeeParLePlanificateur || AutreFenetreAuPremierPlan(fiche))) return;
  MontrerFiche(*fiche);
  if (!fiche->Etendue() && !zone.isEmpty() && fiche->frameGeometry().intersects(zone)) {
    const QScreen* ecran = fiche->screen() ? fiche->screen() : QGuiApplication::primaryScreen();
    const QPoint coin =
        HorsDeLaZone(fiche->frameGeometry(), zone, grille, ecran ? ecran->availableGeometry() : QRect());
    fiche->move(coin);
  }
  fiche->update();
}

void AfficherFicheCours(bool masquerSiVide) { AfficherFicheCoursHorsZone(masquerSiVide, QRect()); }

void RouvrirFicheCours() {
  fermeeParLePlanificateur = false;
  AfficherFicheCours(false);
}

void MasquerFicheCours() {
  if (TFicheCours* fiche = TFicheCours::Instance(false)) {
    fiche->hide();
    fiche->MultiListes()->Deselectionner();
  }
  ActualiserBarreDomaines();
}

void ReafficherFicheCours() {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche || !fiche->isEnabled() || FicheCours().Cours.Nombre == 0) return;
  if (!AffichageAvecFicheCours() || fermeeParLePlanificateur) return;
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
  fermeeParLePlanificateur = false;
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

std::vector<std::string> RaisonsDuBloc(const TBlocDeplacement& bloc) {
  const TypeFicheCours& fiche = FicheCours();
  const TypeDeplacementFiche d = DeplacementDuBloc(bloc);
  std::vector<std::string> raisons;
  auto ajouter = [&raisons](const std::string& t) {
    if (!t.empty() && std::find(raisons.begin(), raisons.end(), t) == raisons.end()) raisons.push_back(t);
  };
  for (int kind = 0; kind < TFicheCours::NombreListes; ++kind)
    for (size_t ligne = 2; ligne <= fiche.NombreRubriques(uint8_t(kind)); ++ligne) {
      const TRubrique* r = fiche.RubriqueDeCategorie(ligne, uint8_t(kind));
      if (!r) continue;
      const std::string libelle = LibelleRessource(r->Element);
      ajouter(HintLibelleRubrique(*r, libelle, &d));
      // The occurrence counts and the room-group picture say nothing of the place.
      for (const TypeMarqueFiche& m : MarquesRubrique(*r, false, false, libelle, &d)) ajouter(m.hint);
    }
  return raisons;
}

void SuivreBlocDeplacement(TBlocDeplacement* bloc) {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche) return;
  fiche->SetBlocDeplacement(bloc ? std::make_unique<TypeDeplacementFiche>(DeplacementDuBloc(*bloc)) : nullptr);
}

}  // namespace vt
