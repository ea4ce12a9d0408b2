/*
 * Lets the user lay out a sheet of labels and, for a mail merge, print or preview it for the
 * chosen recipients. The options inside etiquettes_ are the shared state: a typed value is written
 * there, tested axis by axis with Axe and Tiennent, and Afficher then rewrites the fields and
 * redraws the preview. Lengths are worked in tenths of a millimetre, while margins and gutters are
 * stored in centimetres. exec runs Preparer before the form is shown and Fermer after it closes,
 * which saves unless a set-up was cancelled. The functions outside the class name a PDF output,
 * run the print under a wait window and load saved options.
 */
#include "messaging/merge/FicheImpressionEtiquette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/merge/LigneBoutons.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/product/ImprimableEtiquette.h"
#include "printing/product/rules/GenresImpression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

namespace {

using etiquettes::TypeAxe;

// The orientation is the screen's own: the label print lays its sheet out
// upright whenever its options are applied.
constexpr const char* kCleOrientation = "EtiquettesOrientation";

void Message(const std::string& texte, const std::string& titre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

// Any reply other than BD_ReponseOui counts as a no, so a caller goes on only after an explicit
// yes.
bool Question(const std::string& texte, const std::string& titre) {
  return AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, 1 | 2, GB_Confirmation) ==
         BD_ReponseOui;
}

QString Mm(int32_t dixiemes) { return Q(etiquettes::EnMillimetres(dixiemes)); }

// The group comes back without a layout. The caller has to give it one before passing it to Choix,
// which adds to groupe->layout() without testing it.
QGroupBox* Groupe(const char* nom, const TChaineRessource& titre, QWidget* parent) {
  auto* g = new QGroupBox(" " + Q(titre) + " ", parent);
  g->setObjectName(nom);
  return g;
}

QLineEdit* Edit(const char* nom, QWidget* parent) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(nom);
  e->setMaximumWidth(70);
  return e;
}

// A typed value of a group with its label on its left, at a place of the
// group's grid.
QLineEdit* EditLibelle(QGridLayout* grille, int ligne, int colonne, const char* nom, const TChaineRessource& libelle) {
  // The grid must have been built on its group widget, since the label and field take their parent
  // from it. Each call fills two grid columns, so a second pair on the same row starts two columns
  // further.
  QWidget* groupe = grille->parentWidget();
  QLineEdit* e = Edit(nom, groupe);
  grille->addWidget(new QLabel(Q(libelle), groupe), ligne, colonne);
  grille->addWidget(e, ligne, colonne + 1);
  return e;
}

// One of a group's exclusive choices, under the ones before it.
QRadioButton* Choix(const char* nom, const QString& texte, QGroupBox* groupe) {
  // Radio buttons are exclusive among those sharing a parent, so giving each set its own group box
  // is what keeps orientation and fill order independent.
  auto* r = new QRadioButton(texte, groupe);
  r->setObjectName(nom);
  groupe->layout()->addWidget(r);
  return r;
}

// The picture of a fill order: "GaucheDroite" (row after row) or "BasHaut"
// (column after column), a picture of that name shipped with the program
// when there is one, else drawn: six labels and the way they are filled.
QIcon IconeOrdre(const std::string& nom, bool gaucheDroite) {
  // charge decides which picture is used: while it stays false, the image is replaced by the 28 by
  // 20 drawing below, the same size as the icon size set on the buttons.
  bool charge = false;
  QImage image = ChargerImageRessource(TClasseImage::Png, nom, &charge)->Image();
  if (!charge) {
    image = QImage(28, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(120, 120, 120));
    p.setBrush(Qt::white);
    for (int ligne = 0; ligne < 2; ++ligne)
      for (int colonne = 0; colonne < 3; ++colonne) p.drawRect(QRectF(1.5 + colonne * 9, 1.5 + ligne * 9, 7, 7));
    p.setPen(QPen(QColor(200, 30, 30), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The points are the centres of the drawn labels: a square starting at 1.5 and 7 wide is
    // centred on 5, the next ones on 14 and 23. Row order runs along the top row and cuts back to
    // the second; column order goes down each column before moving right.
    const QPolygonF chemin = gaucheDroite ? QPolygonF({QPointF(5, 5), QPointF(23, 5), QPointF(5, 14), QPointF(23, 14)})
                                          : QPolygonF({QPointF(5, 5), QPointF(5, 14), QPointF(14, 5), QPointF(14, 14),
                                                       QPointF(23, 5), QPointF(23, 14)});
    p.drawPolyline(chemin);
  }
  return QIcon(QPixmap::fromImage(image));
}

// The number of labels across the sheet (horizontal) or down it.
void FixerNombre(TRenduPlanche& planche, bool horizontal, int32_t n) {
  if (horizontal)
    planche.FixerNombreEtiquettesX(n);
  else
    planche.FixerNombreEtiquettesY(n);
}

// A label's width (horizontal) or height, with the number of labels the
// sheet then holds that way.
void FixerTaille(TOptionsImprimableEtiquette& options, bool horizontal, const etiquettes::TypeAjustement& r) {
  if (horizontal)
    options.Etiquette().FixerLargeur(r.Taille);
  else
    options.Etiquette().FixerHauteur(r.Taille);
  // Size and count are stored together because they come from one calculation. Writing only the
  // size could leave a count that no longer fits the sheet.
  FixerNombre(options.Planche, horizontal, r.Nombre);
}

}  // namespace

// Turns a merge recipient's kind into the kind the print's resource table expects. A student gives
// 6 and whatever else is passed gives 0, so a new recipient kind would silently be printed as 0.
uint8_t GenreImpressionDestinataire(int32_t genre) { return genre == GenreDestinataireEtudiant ? 6 : 0; }

// Builds the widgets and connects them, but shows no option values: those depend on ValeurInitiale
// and ProprietesDefinition, which Preparer reads just before the form is shown.
TFicheImpressionEtiquette::TFicheImpressionEtiquette(QWidget* parent)
    : TQLSkinFormImpression(parent), etiquettes_(std::make_unique<TImpressionEtiquettes>()) {
  PreparerFicheDialogue(*this, "FicheImpressionEtiquette");
  SetCaption(Q(FicheImpressionEtiquette_RS_Titre));
  auto* colonne = new QVBoxLayout(Client());
  container_ = new QWidget(Client());
  container_->setObjectName("PanelContainer");
  new QVBoxLayout(container_);
  container_->layout()->setContentsMargins(0, 0, 0, 0);
  // This panel stays empty here. Preparer puts the recipient frame in it only when the list offers
  // more than one choice.
  panelDestinataires_ = new QWidget(container_);
  panelDestinataires_->setObjectName("PanelDestinataires");
  new QVBoxLayout(panelDestinataires_);
  panelDestinataires_->layout()->setContentsMargins(0, 0, 0, 0);
  container_->layout()->addWidget(panelDestinataires_);
  colonne->addWidget(container_);

  auto* milieu = new QHBoxLayout;
  pages_ = new QTabWidget(Client());
  pages_->setObjectName("PageControl");
  auto* planche = new QWidget(pages_);
  planche->setObjectName("Planche");
  auto* grillePlanche = new QGridLayout(planche);
  auto* orientation = Groupe("GroupBoxOrientation", FicheImpressionEtiquette_RS_Orientation, planche);
  new QVBoxLayout(orientation);
  portrait_ = Choix("RadioButtonPortrait", Q(EtiquettesPortrait1), orientation);
  paysage_ = Choix("RadioButtonPaysage", Q(EtiquettesPaysage1), orientation);
  auto* ordre = Groupe("GroupBoxOrdre", FicheImpressionEtiquette_RS_Ordre, planche);
  new QVBoxLayout(ordre);
  ordreGD_ = Choix("RadioButtonOrdreGD", Q(FicheImpressionEtiquette_RS_GaucheDroite), ordre);
  ordreHB_ = Choix("RadioButtonOrdreHB", Q(FicheImpressionEtiquette_RS_HautBas), ordre);
  for (QRadioButton* r : {ordreGD_, ordreHB_}) r->setIconSize(QSize(28, 20));
  ordreGD_->setIcon(IconeOrdre("GaucheDroite", true));
  ordreHB_->setIcon(IconeOrdre("BasHaut", false));
  auto* disposition = Groupe("GroupBoxDisposition", SupImpressionDisposition, planche);
  auto* ld = new QGridLayout(disposition);
  parLigne_ = EditLibelle(ld, 0, 0, "EditEtiquettesParLigne", FicheImpressionEtiquette_RS_NombreParLignes);
  parColonne_ = EditLibelle(ld, 1, 0, "EditEtiquettesParColonne", FicheImpressionEtiquette_RS_NombreParColonnes);
  total_ = new QLabel(disposition);
  total_->setObjectName("LabelTotalEtiquettes");
  ld->addWidget(total_, 2, 0, 1, 2);
  auto* gouttieres = Groupe("GroupBoxGouttieres", FicheImpressionEtiquette_RS_Gouttieres, planche);
  auto* lg = new QGridLayout(gouttieres);
  interLignes_ = EditLibelle(lg, 0, 0, "EditInterLignes", FicheImpressionEtiquette_RS_Horizontale);
  interColonnes_ = EditLibelle(lg, 1, 0, "EditInterColonnes", FicheImpressionEtiquette_RS_Verticale);
  auto* marges = Groupe("GroupBoxMarges", FicheImpressionEtiquette_RS_Marges, planche);
  auto* lm = new QGridLayout(marges);
  const char* nomsMarges[4] = {"EditMargeGauche", "EditMargeHaut", "EditMargeDroite", "EditMargeBas"};
  const TChaineRessource* libelles[4] = {&FicheImpressionEtiquette_RS_Gauche, &FicheImpressionEtiquette_RS_Haut,
                                         &FicheImpressionEtiquette_RS_Droite, &FicheImpressionEtiquette_RS_Bas};
  // The index is the side number used throughout: 0 left, 1 top, 2 right, 3 bottom. Left and top
  // land on the first row at columns 0 and 2, right and bottom on the second row at the same
  // columns.
  for (int i = 0; i < 4; ++i) marges_[i] = EditLibelle(lm, i / 2, (i % 2) * 2, nomsMarges[i], *libelles[i]);
  grillePlanche->addWidget(orientation, 0, 0);
  grillePlanche->addWidget(ordre, 0, 1);
  grillePlanche->addWidget(disposition, 1, 0);
  grillePlanche->addWidget(gouttieres, 1, 1);
  grillePlanche->addWidget(marges, 2, 0, 1, 2);
  pages_->addTab(planche, Q(FicheImpressionEtiquette_RS_Planche));

  auto* etiquette = new QWidget(pages_);
  etiquette->setObjectName("Etiquette");
  auto* le = new QVBoxLayout(etiquette);
  auto* taille = Groupe("GroupBoxlTailleEtiquette", FicheImpressionEtiquette_RS_Taille, etiquette);
  auto* lt = new QGridLayout(taille);
  tailleX_ = EditLibelle(lt, 0, 0, "EditTailleEtiquetteX", FicheImpressionEtiquette_RS_Largeur);
  tailleY_ = EditLibelle(lt, 1, 0, "EditTailleEtiquetteY", FicheImpressionEtiquette_RS_Hauteur);
  auto* police = Groupe("GroupBoxPoliceEtiquette", FicheImpressionEtiquette_RS_Police, etiquette);
  auto* lp = new QGridLayout(police);
  police_ = new QComboBox(police);
  police_->setObjectName("ComboBoxNomPolice");
  taillePolice_ = new QComboBox(police);
  taillePolice_->setObjectName("ComboBoxTaillePolice");
  // Item i stands for size i + 1. The change handler and Preparer both rely on this, so starting
  // the list at another size means changing all three.
  for (int t = 1; t <= 20; ++t) taillePolice_->addItem(QString::number(t));
  gras_ = new QCheckBox(Q(FicheImpressionEtiquette_RS_EnGras), police);
  gras_->setObjectName("CheckBoxPoliceGras");
  lp->addWidget(new QLabel(Q(FicheImpressionEtiquette_RS_Nom), police), 0, 0);
  lp->addWidget(police_, 0, 1);
  lp->addWidget(new QLabel(Q(FicheImpressionEtiquette_RS_TailleSouhaitee), police), 1, 0);
  lp->addWidget(taillePolice_, 1, 1);
  lp->addWidget(gras_, 2, 1);
  le->addWidget(taille);
  le->addWidget(police);
  le->addStretch();
  pages_->addTab(etiquette, Q(FicheImpressionEtiquette_RS_Etiquette));
  milieu->addWidget(pages_);

  auto* apercuPlanche = new QWidget(Client());
  apercuPlanche->setObjectName("PanelApercuPlanche");
  auto* la = new QVBoxLayout(apercuPlanche);
  la->setContentsMargins(0, 0, 0, 0);
  previ_ = new TQLSkinImpressionPrevi(apercuPlanche);
  previ_->setObjectName("VisualisationPlanche");
  previ_->TypeDessin = TQLSkinImpressionPrevi::PlancheEtiquettes;
  previ_->setMinimumSize(180, 240);
  la->addWidget(previ_);
  milieu->addWidget(apercuPlanche);
  colonne->addLayout(milieu);

  groupeImprimante_ = Groupe("GroupBoxImprimante", FicheImpressionEtiquette_RS_Imprimante, Client());
  new QVBoxLayout(groupeImprimante_);
  colonne->addWidget(groupeImprimante_);

  // The three button pointers are set through this call, so the connections that use them have to
  // come after it.
  colonne->addLayout(LigneBoutonsPied(Client(), {{valider_, Q(EtiquettesValider), "ButtonValider"},
                                                  {apercu_, Q(SupConstApercu2), "ButtonApercu"},
                                                  {annuler_, Q(EtiquettesAnnuler), "ButtonAnnuler"}}));

  // The form closes only when Valider succeeds. A refused check, an answer of no or a failed print
  // leaves it open with the values as they are.
  connect(valider_, &QPushButton::clicked, this, [this] {
    if (Valider(false)) accept();
  });
  connect(apercu_, &QPushButton::clicked, this, [this] {
    if (Valider(true)) accept();
  });
  connect(annuler_, &QPushButton::clicked, this, [this] { Annuler(); });
  // clicked is used because it fires on the user's action and not on setChecked. Preparer and
  // ChoisirOrientation can therefore check a button without triggering this handler.
  connect(portrait_, &QRadioButton::clicked, this, [this] { ChoisirOrientation(false); });
  connect(paysage_, &QRadioButton::clicked, this, [this] { ChoisirOrientation(true); });
  connect(ordreGD_, &QRadioButton::clicked, this, [this] { etiquettes_->Imprimable().OptionsEtiquette().OrdreParcours = kParcoursLignes; });
  connect(ordreHB_, &QRadioButton::clicked, this, [this] { etiquettes_->Imprimable().OptionsEtiquette().OrdreParcours = kParcoursColonnes; });
  // editingFinished comes on Enter or when the field loses focus, so half-typed numbers are not
  // tested. True stands for the axis across the sheet, except for gutters, where it names the
  // horizontal gutter that lies between rows.
  for (bool h : {true, false}) {
    connect(EditNombre(h), &QLineEdit::editingFinished, this, [this, h] { SaisirNombre(h, EditNombre(h)->text()); });
    connect(EditTaille(h), &QLineEdit::editingFinished, this, [this, h] { SaisirTaille(h, EditTaille(h)->text()); });
    connect(EditGouttiere(h), &QLineEdit::editingFinished, this,
            [this, h] { SaisirGouttiere(h, EditGouttiere(h)->text()); });
  }
  for (int i = 0; i < 4; ++i)
    connect(marges_[i], &QLineEdit::editingFinished, this, [this, i] { SaisirMarge(i, marges_[i]->text()); });
  connect(police_, &QComboBox::currentTextChanged, this,
          [this](const QString& nom) { etiquettes_->Imprimable().OptionsEtiquette().Police.Nom = nom.toStdString(); });
  // The index is -1 when the box has no selection; the test keeps that from being stored as size
  // 0.
  connect(taillePolice_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 0) etiquettes_->Imprimable().OptionsEtiquette().Police.TailleSouhaitee = i + 1;
  });
  connect(gras_, &QCheckBox::toggled, this, [this](bool b) { etiquettes_->Etiquette().AvecStyleBold = b; });
}

TFicheImpressionEtiquette::~TFicheImpressionEtiquette() = default;

int TFicheImpressionEtiquette::exec() {
  // The options must be loaded before the dialog runs, and saving waits until it has returned.
  // Fermer runs after both accept and reject, and annule_ tells it whether to keep the changes.
  Preparer();
  const int r = TQLSkinFormImpression::exec();
  Fermer();
  return r;
}

// Sorts the two sides first, so the result depends only on the checked radio button and not on the
// way round the report gives its page. With landscape checked, 2100 by 2970 becomes 2970 by 2100.
// An empty or negative size falls back to A4.
QSize TFicheImpressionEtiquette::PageDixiemes() const {
  QSize page = etiquettes_->Rapport().TaillePageDixiemesMm();
  if (page.width() <= 0 || page.height() <= 0) page = QSize(2100, 2970);
  const int petit = std::min(page.width(), page.height()), grand = std::max(page.width(), page.height());
  return paysage_->isChecked() ? QSize(grand, petit) : QSize(petit, grand);
}

// Goes through millimetres whatever unit the margins are held in, then rounds to a whole tenth:
// 1.5 cm gives 15 mm, hence 150.
int32_t TFicheImpressionEtiquette::MargeDixiemes(int cote) const {
  return int32_t(std::lround(double(etiquettes_->Imprimable().OptionsEtiquette().Planche.Marges.ValeurEnMillimetres(cote)) * 10));
}

// Dividing tenths of a millimetre by 100 gives centimetres, so 150 is stored as 1.5. The result is
// right only while the margins' Unite is centimetres, which Preparer sets before the user can
// edit.
void TFicheImpressionEtiquette::FixerMargeDixiemes(int cote, int32_t dixiemes) {
  TMarges& m = etiquettes_->Imprimable().OptionsEtiquette().Planche.Marges;
  m.Valeurs[size_t(cote)] = (long double)dixiemes / 100;
}

// Gathers what the fitting rules need for one direction, read afresh from the options and the
// orientation button. Across an upright A4 sheet the page is 2100, the margins are sides 0 and 2,
// and a vertical gutter of 0.25 cm becomes 25. Callers must store a new value before calling this
// to have it tested.
TypeAxe TFicheImpressionEtiquette::Axe(bool horizontal) const {
  const TOptionsImprimableEtiquette& o = etiquettes_->Imprimable().OptionsEtiquette();
  const QSize page = PageDixiemes();
  TypeAxe a;
  a.Page = horizontal ? page.width() : page.height();
  a.Marge1 = MargeDixiemes(horizontal ? 0 : 1);
  a.Marge2 = MargeDixiemes(horizontal ? 2 : 3);
  // The vertical gutter lies between columns, the horizontal one between rows.
  a.Gouttiere = int32_t(std::lround(double(o.Planche.Gouttieres.Valeurs[horizontal ? 1 : 0]) * 100));
  a.Nombre = horizontal ? o.Planche.NombreEtiquettesX() : o.Planche.NombreEtiquettesY();
  a.Taille = horizontal ? o.Etiquette().Largeur() : o.Etiquette().Hauteur();
  return a;
}

void TFicheImpressionEtiquette::Preparer() {
  // A second pass would add another recipient frame and another target grid to the same panels, so
  // the set-up runs once per form.
  if (prepare_) return;
  prepare_ = true;
  annule_ = false;
  // ValeurInitiale is untyped, so whoever opens the form must have stored a TInfosPublipostage
  // pointer in it, or null. The cast cannot detect another type. With null, the dynamic_cast below
  // also gives null and no recipient frame is made.
  infos_ = static_cast<TInfosPublipostage*>(const_cast<void*>(ValeurInitiale));
  TOptionsImprimableEtiquette& o = etiquettes_->Imprimable().OptionsEtiquette();
  auto* liste = dynamic_cast<TInfosPublipostageVTListe*>(infos_);
  // With a single block and a single scope there is nothing to choose, so the frame is left out
  // and bloc_ and portee_ keep their initial values.
  if (liste && (liste->NombreBlocs() > 1 || liste->NombrePortees(0) > 1)) {
    choix_ = new TFrameChoixDestinataires(panelDestinataires_, true);
    panelDestinataires_->layout()->addWidget(choix_);
    choix_->Mode = ModeChoixDestinataires(liste->Donnees());
    choix_->Initialiser(&liste->Donnees(), false, [this] {
      // Choice 3 means block 1 and the others block 0. Valider works out the same pair again, so
      // the two places must change together.
      bloc_ = choix_->Choix() == 3 ? 1 : 0;
      portee_ = PorteeDeChoix(choix_->Choix());
    });
  }
  // Without a property set the label print's own defaults are shown, and Fermer has nowhere to
  // save to.
  if (ProprietesDefinition) ChargerOptionsEtiquettes(*etiquettes_, *ProprietesDefinition);
  const bool paysage = etiquettes_->Rapport().Options().Orientation == 1;
  // Margins are kept in centimetres whatever unit they were read in.
  for (int i = 0; i < 4; ++i) {
    const int32_t d = MargeDixiemes(i);
    o.Planche.Marges.Unite = impCentimetre;
    FixerMargeDixiemes(i, d);
  }
  (paysage ? paysage_ : portrait_)->setChecked(true);
  cible_ = new TFrameImpGrilleCible(groupeImprimante_);
  groupeImprimante_->layout()->addWidget(cible_);
  // Both callbacks redraw, since another target can bring another page size. They read the
  // orientation buttons, which is why one of them is checked before this point.
  cible_->Initialiser(etiquettes_->Cibles(), [this] { Redessiner(); }, [this] { Redessiner(); });
  cible_->ActualiserCible();
  // The output kinds are not offered: labels go to the printer.
  cible_->TitreSortie()->hide();
  for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF})
    if (QWidget* b = cible_->BoutonGenre(g)) b->hide();
  try {
    etiquettes_->Rapport().PreparerCible();
  } catch (const std::exception&) {
    // Without a printer's settings the page is A4.
  }
  QStringList familles = QFontDatabase::families();
  familles.sort(Qt::CaseInsensitive);
  {
    // Filling the list and showing the stored font are no choice of the
    // planner's: the stored name stays as it is, also when this machine
    // lacks that font and shows the family it is printed in.
    const QSignalBlocker bloque(police_);
    police_->addItems(familles);
    int indice = police_->findText(Q(o.Police.Nom), Qt::MatchFixedString);
    // When the stored name is not in the list, Qt is asked which family it would really use for
    // it, and that one is looked up instead.
    if (indice < 0) indice = police_->findText(QFontInfo(QFont(Q(o.Police.Nom))).family(), Qt::MatchFixedString);
    // If neither search matched, the index is -1 and the box shows no selection; the stored name
    // is still kept.
    police_->setCurrentIndex(indice);
  }
  // A stored size outside 1 to 20 is brought to the nearest bound. Unlike the font name, this
  // signal is not blocked: a stored 30 selects index 19, and the handler then writes 20 into the
  // options.
  taillePolice_->setCurrentIndex(std::clamp(o.Police.TailleSouhaitee, 1, 20) - 1);
  gras_->setChecked(etiquettes_->Etiquette().AvecStyleBold);
  (o.OrdreParcours == kParcoursColonnes ? ordreHB_ : ordreGD_)->setChecked(true);
  // Saved options may not fit the page of the present target. The counts are taken as given and
  // the label sizes are recalculated, before Afficher fills the fields.
  for (bool h : {true, false})
    if (!etiquettes::Tiennent(Axe(h))) AjusterTaille(h);
  Afficher();
  // Outside a merge the form only edits options, so the recipients and the preview button are
  // hidden and the first button confirms without printing.
  if (!EnPublipostage()) {
    container_->hide();
    apercu_->hide();
  } else {
    valider_->setText(Q(SupConstImprimer1));
    annuler_->setText(Q(EtiquettesFermer));
  }
  // The form takes the room its client's content asks for.
  const QSize voulue = Client()->layout()->sizeHint();
  SetClientSize(std::max(voulue.width(), 520), voulue.height());
}

// Rewrites the fields from the options, so text that could not be read, or a value that was
// limited, is replaced by what is really stored. setText does not emit editingFinished, so this
// cannot call the Saisir methods back.
void TFicheImpressionEtiquette::Afficher() {
  const TOptionsImprimableEtiquette& o = etiquettes_->Imprimable().OptionsEtiquette();
  parLigne_->setText(QString::number(o.Planche.NombreEtiquettesX()));
  parColonne_->setText(QString::number(o.Planche.NombreEtiquettesY()));
  tailleX_->setText(Mm(o.Etiquette().Largeur()));
  tailleY_->setText(Mm(o.Etiquette().Hauteur()));
  interLignes_->setText(Mm(Axe(false).Gouttiere));
  interColonnes_->setText(Mm(Axe(true).Gouttiere));
  for (int i = 0; i < 4; ++i) marges_[i]->setText(Mm(MargeDixiemes(i)));
  AfficherTotal();
}

void TFicheImpressionEtiquette::AfficherTotal() {
  const TRenduPlanche& p = etiquettes_->Imprimable().OptionsEtiquette().Planche;
  total_->setText(Q(etiquettes::TexteTotal(p.NombreEtiquettesX(), p.NombreEtiquettesY())));
  Redessiner();
}

// The preview takes whole millimetres, and the integer division drops the rest: a gutter of 25
// tenths is drawn as 2 mm. Only the drawing loses precision, as the options are not touched.
void TFicheImpressionEtiquette::Redessiner() {
  const TOptionsImprimableEtiquette& o = etiquettes_->Imprimable().OptionsEtiquette();
  const QSize page = PageDixiemes();
  previ_->Format = paysage_->isChecked() ? TQLSkinImpressionPrevi::Paysage : TQLSkinImpressionPrevi::Portrait;
  previ_->LargeurPage = page.width() / 10;
  previ_->HauteurPage = page.height() / 10;
  previ_->NombreX = o.Planche.NombreEtiquettesX();
  previ_->NombreY = o.Planche.NombreEtiquettesY();
  previ_->MargeGauche = MargeDixiemes(0) / 10;
  previ_->MargeHaut = MargeDixiemes(1) / 10;
  previ_->MargeDroite = MargeDixiemes(2) / 10;
  previ_->MargeBas = MargeDixiemes(3) / 10;
  // Axe(false) describes the direction down the sheet, whose gutter is the horizontal one between
  // rows; Axe(true) gives the vertical one.
  previ_->GouttiereHorizontale = Axe(false).Gouttiere / 10;
  previ_->GouttiereVerticale = Axe(true).Gouttiere / 10;
  previ_->LargeurEtiquette = o.Etiquette().Largeur() / 10;
  previ_->HauteurEtiquette = o.Etiquette().Hauteur() / 10;
  previ_->update();
}

// Starts from the number of labels and works out their size along one axis. When the rule reports
// that it hit its limit, the user is told the minimum of 10. The count it returns is stored too,
// so it can differ from the one asked for.
void TFicheImpressionEtiquette::AjusterTaille(bool horizontal) {
  const etiquettes::TypeAjustement r = etiquettes::TailleDepuisNombre(Axe(horizontal));
  if (r.Limite)
    Message(Format(horizontal ? FicheImpressionEtiquette_RS_LargeurMinimale.Texte()
                              : FicheImpressionEtiquette_RS_HauteurMinimale.Texte(),
                   {"10"}),
            FicheImpressionEtiquette_RS_ValeurLimite);
  FixerTaille(etiquettes_->Imprimable().OptionsEtiquette(), horizontal, r);
}

void TFicheImpressionEtiquette::AjusterNombre(bool horizontal) {
  FixerNombre(etiquettes_->Imprimable().OptionsEtiquette().Planche, horizontal,
              etiquettes::NombreDepuisTaille(Axe(horizontal)));
}

void TFicheImpressionEtiquette::SaisirNombre(bool horizontal, const QString& texte) {
  bool ok = false;
  // toInt gives 0 for text that is not a number, so n means something only once ok has been
  // tested.
  const int32_t n = etiquettes::NombreSaisi(texte.trimmed().toInt(&ok));
  if (ok) {
    FixerNombre(etiquettes_->Imprimable().OptionsEtiquette().Planche, horizontal, n);
    // The label size is left alone as long as the new count fits. Asking for fewer labels
    // therefore does not enlarge them.
    if (!etiquettes::Tiennent(Axe(horizontal))) AjusterTaille(horizontal);
  }
  Afficher();
}

// Here the typed size leads and the count follows, the reverse of SaisirNombre. The rule gets the
// axis as it was before the entry, and its size and count are stored together.
void TFicheImpressionEtiquette::SaisirTaille(bool horizontal, const QString& texte) {
  int32_t saisie = 0;
  if (etiquettes::LireMillimetres(texte.toStdString(), saisie)) {
    const TypeAxe axe = Axe(horizontal);
    const etiquettes::TypeAjustement r = etiquettes::TailleSaisie(axe, saisie);
    if (r.Limite)
      Message(Format(horizontal ? FicheImpressionEtiquette_RS_LargeurBornes.Texte()
                                : FicheImpressionEtiquette_RS_HauteurBornes.Texte(),
                     {"10", etiquettes::EnMillimetres(axe.EspaceTotal())}),
              FicheImpressionEtiquette_RS_ValeurImpossible);
    FixerTaille(etiquettes_->Imprimable().OptionsEtiquette(), horizontal, r);
  }
  Afficher();
}

void TFicheImpressionEtiquette::SaisirMarge(int cote, const QString& texte) {
  int32_t saisie = 0;
  // The side is checked first because it indexes the margin values. A side out of range or
  // unreadable text changes nothing, and the field goes back to the stored margin.
  if (cote >= 0 && cote < 4 && etiquettes::LireMillimetres(texte.toStdString(), saisie)) {
    const QSize page = PageDixiemes();
    const int32_t avant = MargeDixiemes(cote);
    // (cote + 2) % 4 is the opposite side: 0 pairs with 2 and 1 with 3. The limit uses the shorter
    // side of the page, so it is the same in both orientations.
    FixerMargeDixiemes(cote, etiquettes::MargeLimitee(saisie, MargeDixiemes((cote + 2) % 4),
                                                      std::min(page.width(), page.height())));
    // The new margin is already in the options at this point, because Axe reads it from there. If
    // the labels no longer fit, the earlier value is put back rather than the labels being
    // resized.
    if (!etiquettes::Tiennent(Axe(cote == 0 || cote == 2))) {
      Message(FicheImpressionEtiquette_RS_MargeIncompatible.Texte() + "\n" +
                  FicheImpressionEtiquette_RS_MargePlusPetite.Texte() + "\n" +
                  FicheImpressionEtiquette_RS_ReduireNombre.Texte(),
              FicheImpressionEtiquette_RS_ModificationImpossible);
      FixerMargeDixiemes(cote, avant);
    }
    etiquettes_->CopierMargesPlanche();
  }
  Afficher();
}

void TFicheImpressionEtiquette::SaisirGouttiere(bool horizontale, const QString& texte) {
  int32_t saisie = 0;
  if (etiquettes::LireMillimetres(texte.toStdString(), saisie)) {
    TGouttieres& g = etiquettes_->Imprimable().OptionsEtiquette().Planche.Gouttieres;
    // A reference into the options, so that Axe sees the new gutter during the test below and
    // restoring avant really undoes it.
    long double& valeur = g.Valeurs[horizontale ? 0 : 1];
    const long double avant = valeur;
    // Tenths of a millimetre become centimetres, so 25 is stored as 0.25. A negative entry counts
    // as no gutter.
    valeur = (long double)std::max(0, saisie) / 100;
    // The horizontal gutter lies between rows: it counts down the sheet.
    if (!etiquettes::Tiennent(Axe(!horizontale))) {
      Message(FicheImpressionEtiquette_RS_GouttiereIncompatible.Texte() + "\n" +
                  FicheImpressionEtiquette_RS_GouttierePlusPetite.Texte() + "\n" +
                  FicheImpressionEtiquette_RS_ReduireNombre.Texte(),
              FicheImpressionEtiquette_RS_ModificationImpossible);
      valeur = avant;
    }
    etiquettes_->CopierGouttieres();
  }
  Afficher();
}

void TFicheImpressionEtiquette::ChoisirOrientation(bool paysage) {
  (paysage ? paysage_ : portrait_)->setChecked(true);
  // The button is checked before this and the fit is tested after it, because PageDixiemes reads
  // the button. On A4, going to landscape cuts the height from 2970 to 2100, so label heights that
  // fitted may have to be recalculated.
  etiquettes_->Rapport().Options().Orientation = paysage ? 1 : 0;
  for (bool h : {true, false})
    if (!etiquettes::Tiennent(Axe(h))) AjusterTaille(h);
  Afficher();
}

bool TFicheImpressionEtiquette::Valider(bool apercu) {
  // The choice is read again from the frame, so the scope used is the one on display even if the
  // callback has not run.
  if (choix_) {
    bloc_ = choix_->Choix() == 3 ? 1 : 0;
    portee_ = PorteeDeChoix(choix_->Choix());
  }
  // A last check is needed because a change of target only redraws the sheet and does not refit
  // the labels to the new page.
  if (!etiquettes::Tiennent(Axe(true)) || !etiquettes::Tiennent(Axe(false))) {
    Message(FicheImpressionEtiquette_RS_TaillesInadequates,
            EnPublipostage() ? FicheImpressionEtiquette_RS_ImpressionImpossible
                             : FicheImpressionEtiquette_RS_ValidationImpossible);
    return false;
  }
  if (!EnPublipostage()) return true;
  return Imprimer(apercu);
}

// Builds the list of people to print for, owned by the caller. It is empty when the form was
// opened without merge data, which Imprimer reports as nothing to print.
std::unique_ptr<TTableRessourcesImp> TFicheImpressionEtiquette::TableDestinataires() {
  auto table = std::make_unique<TTableRessourcesImp>(16);
  if (!infos_) return table;
  // Who the labels address follows the list: teachers for the teachers and
  // rooms lists and the diplomas' teaching team, students otherwise.
  bool enseignants = true;
  // When the merge data is not a list of this type, the addressees stay teachers.
  if (const auto* liste = dynamic_cast<TInfosPublipostageVTListe*>(infos_)) {
    const uint8_t genre = liste->Donnees().GenreListe;
    enseignants = genre == GenreListeProfesseurs || genre == GenreListeSalles || liste->EstListeIntervenants();
  }
  // The kind of recipient is set through the model, so the old models are cleared and the new one
  // put in before the recipients are calculated. This changes the object the caller passed in, not
  // a copy.
  infos_->EffacerModeles();
  infos_->ModifierModele(enseignants ? GenreDestinataireEnseignant : GenreDestinataireEtudiant, 0);
  infos_->CalculerDestinataires(bloc_, portee_);
  for (int32_t i = 0; i < infos_->NombreDestinataires(); ++i) {
    const TDestinataire& d = *infos_->Destinataire(i);
    table->Ajouter(d.Numero, GenreImpressionDestinataire(d.Genre()));
  }
  return table;
}

bool TFicheImpressionEtiquette::Imprimer(bool apercu) {
  std::unique_ptr<TTableRessourcesImp> table = TableDestinataires();
  // Tested before the question about the sheets, so nobody is asked to load label paper for an
  // empty print.
  if (table->Nombre() == 0) {
    AfficherBoiteDeDialogue(true, EtiquettesAucuneDonneeAImprimer.Texte(), SupImpressionImpressionImpossible.Texte(),
                            false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    return false;
  }
  // A preview uses no label sheets, so it skips the question.
  if (!apercu && !Question(FicheImpressionEtiquette_RS_EngagerPlanches.Texte() + "\n\n" +
                               FicheImpressionEtiquette_RS_ContinuerImpression.Texte(),
                           FicheImpressionEtiquette_RS_Titre))
    return false;
  // The table is passed as a plain pointer and stays owned here, which keeps it alive for the
  // whole print.
  return ImprimerEtiquettesOuDire(*etiquettes_, table.get(), apercu);
}

// Asks for a file name only when the printer writes PDF and has no name yet. No printer, a real
// printer or a name already set all give true at once; false means that no file was chosen and the
// print must not start.
bool SortieImprimanteNommee(QPrinter* imprimante, std::string nom) {
  if (!imprimante || imprimante->outputFormat() != QPrinter::PdfFormat || !imprimante->outputFileName().isEmpty())
    return true;
  std::string dossier = TPDFQuarlo::DossierPDFParDefaut();
  if (!TPDFQuarlo::ChoisirFichierPDF(dossier, nom, true)) return false;
  imprimante->setOutputFileName(QString::fromStdString(nom + ".pdf"));
  return true;
}

TSortieNommeePourUnTirage::TSortieNommeePourUnTirage(QPrinter* imprimante, std::string nom)
    : imprimante_(imprimante) {
  // Notes whether the name was empty before SortieImprimanteNommee runs, since afterwards a name
  // given here could not be told from an earlier one.
  donnee_ = imprimante_ && imprimante_->outputFileName().isEmpty();
  nommee_ = SortieImprimanteNommee(imprimante_, std::move(nom));
  // True only if the name was empty before and is filled now. With a null printer donnee_ is
  // already false, so the pointer is not followed.
  donnee_ = donnee_ && nommee_ && !imprimante_->outputFileName().isEmpty();
}

TSortieNommeePourUnTirage::~TSortieNommeePourUnTirage() {
  // Clears only a name given by this object, so the next run asks again while a name set by other
  // code is kept.
  if (donnee_) imprimante_->setOutputFileName({});
}

bool ImprimerEtiquettesOuDire(TImpressionEtiquettes& etiquettes, const TTableRessourcesImp* ressources, bool apercu) {
  // A preview leaves c null, and so does a target of another type, so no file name is asked for in
  // those cases.
  auto* c = apercu ? nullptr : dynamic_cast<TCibleRapportImprimante*>(etiquettes.Cibles().Cible(kCibleImprimante));
  // Declared outside the test so that the name lasts until the function returns, after the print,
  // and is cleared on each way out.
  std::optional<TSortieNommeePourUnTirage> sortie;
  if (c && etiquettes.Rapport().Cible() == c) {
    sortie.emplace(&c->Imprimante(), FicheImpressionEtiquette_RS_Titre.Texte());
    if (!sortie->Nommee()) return false;
  }
  // The run's wait screen follows the labels made and takes the stop; the
  // report hides it for its own dialogs and for the preview.
  struct Patience {
    // Made only after the file has been chosen, so the wait window does not cover that dialog. Its
    // destructor detaches the progress from the report before the window is released, on a normal
    // return as well as on an exception.
    TRapport& rapport;
    IPtr<IProgression> fenetre = CreerPatienceSkinnee(FicheImpressionEtiquette_RS_EnCours.Texte(), QLPOAvecInterruption);
    explicit Patience(TRapport& r) : rapport(r) {
      rapport.FixerProgression(fenetre.get());
      fenetre->Afficher();
    }
    ~Patience() {
      rapport.FixerProgression(nullptr);
      fenetre->Masquer();
    }
  } patience(etiquettes.Rapport());
  try {
    // Only print exceptions are turned into a message and a false result; others pass to the
    // caller, with the wait window and the file name still cleaned up on the way.
    return etiquettes.Imprimer(ressources, apercu);
  } catch (const EExceptionImpression& e) {
    AfficherBoiteDeDialogue(true, e.Message(), SupImpressionImpressionImpossible.Texte(), false, 0, 0, 0, nullptr,
                            BD_OK, GB_Alerte);
    return false;
  }
}

void TFicheImpressionEtiquette::Annuler() {
  // Closing a print screen keeps the changes; cancelling a set-up drops them.
  annule_ = !EnPublipostage();
  reject();
}

void TFicheImpressionEtiquette::Fermer() {
  if (annule_ || !ProprietesDefinition) return;
  etiquettes_->Sauver(*ProprietesDefinition);
  // Orientation is stored under its own key, as 1 for landscape and 0 for portrait, the values
  // ChargerOptionsEtiquettes reads back.
  ProprietesDefinition->DefinirValeur(kCleOrientation, ValeurPropDepuisInteger(paysage_->isChecked() ? 1 : 0));
}

void ChargerOptionsEtiquettes(TImpressionEtiquettes& etiquettes, const TProprietes& p) {
  // A set never saved (or saved by an older program) lacks properties: the
  // defaults stay for them.
  try {
    etiquettes.Charger(p);
  } catch (const EExceptionProprieteInexistante&) {
    etiquettes.AppliquerOptions();
  }
  TypeValeurProp v;
  // Set last, because loading or applying the options puts the sheet back upright. A missing key
  // or a value other than 1 gives portrait, and v is read only when the key was found.
  etiquettes.Rapport().Options().Orientation = p.Chercher(kCleOrientation, v) && v.entier == 1 ? 1 : 0;
}

void EnregistrerFicheImpressionEtiquette() {
  // Registers a function that makes a new form each time it is called and hands it over to the
  // caller through the unique_ptr.
  EnregistrerFicheImpression("TFicheImpressionEtiquette", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpressionEtiquette>(parent);
  });
}

}  // namespace vt
