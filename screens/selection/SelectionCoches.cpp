/*
 * Builds and runs the modal tick picker, then the subject picker on top of it. A show stores the
 * caller's three routines with Garder, then Montrer refreshes the rows through the virtual
 * Actualiser, centres the form and runs it. A click released on the list reaches the stored row
 * routine, and the accept button asks the stored validation before closing with 1; cancelling
 * gives 2. The subject picker replaces Actualiser and the sort menu, and keeps its order and its
 * extracted-only filter outside the form, so both carry over to the next show.
 */
#include "screens/selection/SelectionCoches.h"

#include <QApplication>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheDeLaListe.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/rules/GeometrieSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int32_t HauteurLigneCoches = 17;

}  // namespace

// ---- The plain picker ------------------------------------------------------------------

TFicheSelectionAvecCoche::TFicheSelectionAvecCoche(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrSelecTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  SetAide(false);
  SetConfiguration(false);
  colonne_ = new QVBoxLayout(Client());
  colonne_->setContentsMargins(0, 0, 0, 4);
  entete_ = new QWidget(Client());
  entete_->setFixedHeight(28);
  entete_->installEventFilter(this);
  extrait_ = new TQLSkinCheckBox(entete_);
  extrait_->setGeometry(4, 6, 250, 17);
  // Actualiser is virtual and runs at click time, so a derived picker's own refresh answers the
  // box.
  extrait_->OnClick = [this](QObject*) { Actualiser(); };
  colonne_->addWidget(entete_);
  liste_ = Nomme(new TQLSkinListe(Client()), "ListeSelection");
  liste_->Liste()->SetDefaultRowHeight(HauteurLigneCoches);
  // The caller's columns have no titles.
  liste_->Liste()->SetFixedRows(0);
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < int32_t(affichees_.size());
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->OnMouseUp = [this](TQLSkinListe* s, QMouseEvent* e) {
    // The column where the button was let go: the list's current cell does
    // not follow a click, and stayed on the first column.
    TKvdStringList* l = s->Liste();
    // Stored before the row routine runs, because that routine may read ColonneCliquee.
    colonneCliquee_ = e ? l->CelluleSousPoint(int32_t(e->position().x()), int32_t(e->position().y()),
                                              l->CalculerInfosDessin())
                              .X
                        : -1;
    if (s->NombreSelections() == 0) return;
    const int32_t ligne = int32_t(s->LigneSelectionnee(1));
    if (surSelection_) surSelection_(ligne);
    s->Liste()->viewport()->update();
  };
  colonne_->addWidget(liste_, 1);
  auto* boutons = new QHBoxLayout;
  annuler_ = new TQLbsSkinButton(Client());
  valider_ = new TQLbsSkinButton(Client());
  for (TQLbsSkinButton* b : {annuler_, valider_}) {
    b->setFixedHeight(25);
    boutons->addWidget(b, 1);
  }
  colonne_->addLayout(boutons);
  // A validation that answers false keeps the form open with its ticks; without a validation the
  // form closes at once with 1.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    if (!validation_ || validation_()) done(1);
  });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
}

void TFicheSelectionAvecCoche::CreerLabelTri() {
  // The menu's picture, "Trier par :", the current order and, for the
  // orders that say so, a picture after it; a press on any of them drops
  // the sort menu.
  panelTri_ = Nomme(new QWidget(Client()), "PanelTri");
  panelTri_->setFixedHeight(21);
  auto* ligne = new QHBoxLayout(panelTri_);
  ligne->setContentsMargins(2, 0, 2, 0);
  ligne->setSpacing(4);
  imageMenu_ = Nomme(new QLabel(panelTri_), "ImageMenu");
  imageMenu_->setFixedSize(16, 12);
  const QImage choix = ImageColonne("choixFamille");
  if (!choix.isNull()) imageMenu_->setPixmap(QPixmap::fromImage(choix));
  auto* labelMenu = Nomme(new QLabel(Q(EcrSelecTriPar), panelTri_), "LabelMenu");
  labelTri_ = Nomme(new QLabel(panelTri_), "LabelTri");
  imageTri_ = Nomme(new QLabel(panelTri_), "ImageTri");
  imageTri_->setFixedSize(16, 16);
  imageTri_->hide();
  ligne->addWidget(imageMenu_, 0, Qt::AlignVCenter);
  ligne->addWidget(labelMenu);
  ligne->addWidget(labelTri_);
  ligne->addWidget(imageTri_, 0, Qt::AlignVCenter);
  ligne->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{panelTri_, imageMenu_, labelMenu, labelTri_, imageTri_}) {
    w->installEventFilter(this);
    w->setCursor(Qt::PointingHandCursor);
  }
  // Index 1 falls between the header strip at 0 and the list, so the constructor must have added
  // both in that order.
  colonne_->insertWidget(1, panelTri_);
}

// Does nothing for a picker that has not called CreerLabelTri. The tick is drawn on the first
// showing and kept in the label afterwards.
void TFicheSelectionAvecCoche::MontrerImageTri(bool montree) {
  if (!imageTri_) return;
  if (montree && imageTri_->pixmap().isNull()) {
    QPixmap coche(16, 16);
    coche.fill(Qt::transparent);
    QPainter p(&coche);
    DessinerCoche(p, QRect(-4, 0, 16, 16), 2);
    imageTri_->setPixmap(coche);
  }
  imageTri_->setVisible(montree);
}

// A press on the header strip is consumed only when the caller gave a header routine; a press on
// the sort panel or what it contains is consumed even if ConstruireMenuTri returns null, as it
// does in the base. The panelTri_ test must come first, since pickers without sorting leave it
// null.
bool TFicheSelectionAvecCoche::eventFilter(QObject* objet, QEvent* e) {
  if (objet == entete_ && e->type() == QEvent::MouseButtonPress && surEntete_) {
    surEntete_();
    return true;
  }
  if (panelTri_ && e->type() == QEvent::MouseButtonPress &&
      (objet == panelTri_ || (objet->isWidgetType() && panelTri_->isAncestorOf(static_cast<QWidget*>(objet))))) {
    if (TQLPopupMenu* menu = ConstruireMenuTri()) menu->popup(liste_->mapToGlobal(QPoint(0, 0)));
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// All three are replaced together, and an empty one has a meaning: no header action, a click that
// only repaints, or a validation that accepts. They stay until the next call, so what they capture
// must live through the show.
void TFicheSelectionAvecCoche::Garder(TSurEntete surEntete, TSurSelection surSelection, TSurValidation validation) {
  surEntete_ = std::move(surEntete);
  surSelection_ = std::move(surSelection);
  validation_ = std::move(validation);
}

TFicheSelectionAvecCoche* TFicheSelectionAvecCoche::FicheDeLaListe(const QObject* o) {
  return vt::FicheDeLaListe<TFicheSelectionAvecCoche>(o);
}

// Row 1 is affichees_[0]. The pointers come from the last Actualiser; adding records to coches_
// can move them in memory, so refresh before using a row again.
TLigneACocher* TFicheSelectionAvecCoche::LigneAffichee(int32_t ligne) {
  return ligne >= 1 && ligne <= int32_t(affichees_.size()) ? affichees_[size_t(ligne - 1)] : nullptr;
}

void TFicheSelectionAvecCoche::Actualiser() {
  affichees_ = LignesACocherAffichees(coches_, extrait_->Checked());
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(int32_t(affichees_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
}

// The caller sets the size first, because centring reads width() and height() here: a form 400
// wide on a main window starting at 100 and 1000 wide lands at 100 + 300 = 400.
int32_t TFicheSelectionAvecCoche::Montrer(bool avecEntete) {
  valider_->SetCaption(Q(ecrplacement::SupConstValider));
  annuler_->SetCaption(annulerSansFermer_ ? Q(ecrplacement::SupConstAnnuler) : Q(ecrcalcu::SupConstFermer));
  extrait_->SetCaption(Q(EcrSelecUniquementExtraits));
  entete_->setVisible(avecEntete);
  Actualiser();
  // No modal loop is started while the application is going down; the caller sees the same 2 as a
  // cancel.
  if (QCoreApplication::closingDown()) return 2;
  // Centred on the main window.
  const QRect principale = RectangleFenetrePrincipale();
  move(principale.left() + (principale.width() - width()) / 2, principale.top() + (principale.height() - height()) / 2);
  return exec();
}

// The columns must already be added, since their widths set the form's: columns of 25 and 250 give
// 275 plus the scroll bar and 2. The height does not depend on the number of rows.
int32_t TFicheSelectionAvecCoche::AfficherSelection(TSurEntete surEntete, TSurSelection surSelection,
                                                    TSurValidation validation, bool avecEntete) {
  Garder(std::move(surEntete), std::move(surSelection), std::move(validation));
  int32_t largeur = 0;
  for (int32_t n = 1; n <= liste_->NombreColonnes(); ++n) largeur += liste_->LargeurColonne(n);
  SetClientSize(largeur + TQLSkinListe::LargeurAscenseur + 2, 400);
  return Montrer(avecEntete);
}

// ---- The subject picker ----------------------------------------------------------------

namespace {

// Both columns share this routine and find their form through the list. Header rows fill each cell
// but write their title in column 1 only; a subject row draws its tick in column 0.
void DessinerMatiere(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                     TListKvdDrawState) {
  auto* f = qobject_cast<TFicheSelectionMatieres*>(TFicheSelectionAvecCoche::FicheDeLaListe(liste));
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  const int32_t r = aRow - liste->FixedRows();
  if (r < 0 || r >= int32_t(f->Affichees().size())) return;
  const TLigneMatiere& l = f->Affichees()[size_t(r)];
  if (l.EstRubrique()) {
    p->fillRect(rect, QColor(200, 215, 235));
    // The subjects outside the family's sub-families gather under one blank.
    if (aCol == 1)
      DessinerTitreGras(*p, rect, l.Cle == " " ? Q(SupConstSans_rubrique2) : QString::fromStdString(l.Cle));
    return;
  }
  if (aCol == 0) {
    DessinerCoche(*p, rect, f->EtatCoche ? f->EtatCoche(l.Matiere) : 0);
  } else if (const TMatiereACocher* m = f->StockageMatieres().Matiere(l.Matiere)) {
    // The code goes before the name only in code order and when there is one: code M1 and name
    // Maths give M1, two spaces, Maths. In the other orders the name stands alone.
    const QString texte = TFicheSelectionMatieres::TriCourant() == TriMatiereCode && !m->Code.empty()
                              ? QString::fromStdString(m->Code + "  " + m->Nom)
                              : QString::fromStdString(m->Nom);
    p->drawText(rect.adjusted(4, 0, -2, 0), Qt::AlignVCenter, texte);
  }
}

}  // namespace

// One instance for the whole program, made on first use. The subject picker copies what it needs
// in its constructor, so the routines must be filled in before it is made.
TPortsSelectionAvecCoche& PortsSelectionAvecCoche() {
  static TPortsSelectionAvecCoche ports;
  return ports;
}

int32_t& TFicheSelectionMatieres::TriCourant() {
  static int32_t tri = TriMatiereCode;
  return tri;
}

TFicheSelectionMatieres::TFicheSelectionMatieres(QWidget* parent) : TFicheSelectionAvecCoche(parent) {
  setObjectName("FicheSelectionMatieres");
  Familles = PortsSelectionAvecCoche().FamillesMatieres;
  lignes_.SousFamille = PortsSelectionAvecCoche().SousFamilleMatiere;
  SetResizeable(true);
  CreerLabelTri();
  ListeSelection()->AjouterColonne("1", 25, "", nullptr, DessinerMatiere);
  ListeSelection()->AjouterColonne("2", 250, "", nullptr, DessinerMatiere);
}

// Each family's own number serves as its sort order, so the chosen entry passes it straight to
// TrierStockageMatieres. Familles is asked again at every build.
TQLPopupMenu* TFicheSelectionMatieres::ConstruireMenuTri() {
  const auto entree = NouveauMenuTri(menuTri_, this, TriCourant(), [this](int32_t t) { TrierStockageMatieres(t); });
  entree(Q(EcrSelecCode), TriMatiereCode);
  entree(Q(EcrSelecNom), TriMatiereNom);
  if (Familles)
    for (const auto& f : Familles()) entree("- " + QString::fromStdString(f.second), f.first);
  return menuTri_;
}

// Stores the order first, because Actualiser and the drawing read it back from TriCourant. A
// family number that Familles no longer lists leaves the label on the code caption.
void TFicheSelectionMatieres::TrierStockageMatieres(int32_t ordre) {
  TriCourant() = ordre;
  QString texte = Q(ordre == TriMatiereNom ? EcrSelecNom2 : EcrSelecCode2);
  if (ordre > 0 && Familles)
    for (const auto& f : Familles())
      if (f.first == ordre) texte = QString::fromStdString(f.second);
  LabelTri()->setText(texte);
  Actualiser();
}

void TFicheSelectionMatieres::Actualiser() {
  // The box is the extracted-only choice of the selection dialog's subjects.
  OptionsSelectionParGenre()[GS_Matieres].Extrait = CaseExtrait()->Checked() ? 1 : 0;
  lignes_.Trier(TriCourant(), CaseExtrait()->Checked());
  ListeSelection()->ViderSelection();
  ListeSelection()->InitialiserNombreLignes(int32_t(lignes_.Affichees().size()), 0, 0);
  ListeSelection()->Liste()->viewport()->update();
}

void TFicheSelectionMatieres::Dimensionner() {
  TQLSkinListe* l = ListeSelection();
  std::vector<int32_t> colonnes;
  for (int32_t n = 1; n <= l->NombreColonnes(); ++n) colonnes.push_back(l->LargeurColonne(n));
  // Narrow columns: the first one takes what lacks to 200.
  if (const int32_t premiere = LargeurPremiereColonneMatieres(colonnes); !colonnes.empty() && premiere != colonnes[0]) {
    l->SetLargeurColonne(1, premiere);
    colonnes[0] = premiere;
  }
  // Each column counts one more pixel than its width: 25 and 250 give 26 + 251 = 277, above the
  // floor of 200.
  int32_t somme = 0;
  for (int32_t c : colonnes) somme += c + 1;
  const int32_t largeur = TQLSkinListe::LargeurAscenseur + std::max(somme, 200);
  // Everything but the rows: the frames, the filter box, the sort bar, the
  // buttons, the band and 8, with the list's own bars and borders.
  TMesuresSelectionMatieres m;
  // 28 and 21 are the fixed heights given to the header strip and the sort panel; change them
  // together.
  m.PartieFixe = 2 * BorderWidth() + 28 + 21 + 32 + HauteurBandeau() + 8 + TQLSkinListe::HauteurBandeTris +
                 TQLSkinListe::HauteurAscenseur + 4 * TQLSkinListe::LargeurBordure;
  m.HauteurLigne = HauteurLigneCoches;
  m.NombreLignes = int32_t(lignes_.Affichees().size());
  m.HautFiche = y();
  const QRect principale = RectangleFenetrePrincipale();
  // QRect's right() and bottom() are the last pixel inside, so 1 is added to get the edge: left 0
  // and width 1000 give 999, then 1000.
  m.Principale = {principale.left(), principale.top(), principale.right() + 1, principale.bottom() + 1};
  const int32_t hauteur = HauteurSelectionMatieres(m);
  const int32_t cadre = 2 * BorderWidth() + HauteurBandeau();
  SetClientSize(largeur, hauteur - cadre);
  // The user sets the height, never below five rows; only the form sets its width.
  setMinimumHeight(HauteurMinimaleMatieres(m));
  setFixedWidth(width());
}

int32_t TFicheSelectionMatieres::AfficherSelectionMatieres(std::function<void(uint32_t)> surSelection,
                                                           TSurValidation validation, bool avecEntete) {
  // Headers answer nothing; a subject gives its number, then the list lets
  // the row go so the same subject can be clicked again.
  auto selection = [this, surSelection = std::move(surSelection)](int32_t ligne) {
    if (ligne < 1 || ligne > int32_t(Affichees().size())) return;
    const TLigneMatiere& l = Affichees()[size_t(ligne - 1)];
    if (!l.EstRubrique() && surSelection) surSelection(l.Matiere);
    ListeSelection()->ViderSelection();
  };
  // Restored before sorting, because Actualiser writes the box back into the same option and would
  // overwrite the kept choice with the box's old state.
  CaseExtrait()->SetCheckedSansNotification(OptionsSelectionParGenre()[GS_Matieres].Extrait != 0);
  // Sorting again with the kept order sets the label and fills the rows, which Dimensionner then
  // counts.
  TrierStockageMatieres(TriCourant());
  Dimensionner();
  Garder({}, selection, std::move(validation));
  return Montrer(avecEntete);
}

}  // namespace vt
