/*
 * Builds the print panel of a list report and keeps its widgets in step with the bound report's
 * options. User changes go from the widgets' signals straight into those options; LireOptions goes
 * the other way and fills the widgets, with lecture_ raised so that the fill is not written back.
 * Choosing an output passes through ChoisirCible, which prepares the page through ActualiserPage,
 * refreshes the margins and hands the printable width to the column editor. The hosting screen
 * binds a report, may place its own controls in the tabs and reserved panels, and receives the
 * preview and run clicks through OnClickButton.
 */
#include "printing/listes/ImprimanteListe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/CibleImprimante.h"
#include "printing/DefinitionImpression.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/ExceptionsImpression.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {
// The margins' sides in the order of their fields: top, bottom, left, right.
constexpr int32_t kOrdreMarges[4] = {1, 3, 0, 2};
// Indexed by side number: 0 left, 1 top, 2 right, 3 bottom. marges_ and the report's
// Marges.Valeurs use the same numbers, so a change here must be made in kOrdreMarges,
// LargeurZoneMm and EditerMarge too.
const TChaineRessource* const kLibellesMarges[4] = {&VclQrImprimanteGauche, &VclQrImprimanteHaut,
                                                    &VclQrImprimanteDroite, &VclQrImprimanteBas};
}  // namespace

// The widgets are built before a report is bound, so the handlers that touch the report test
// rapport_ first.
TQLSkinImprimanteListe::TQLSkinImprimanteListe(QWidget* parent) : QWidget(parent) {
  setObjectName("QRVCLImprimante1");
  Construire();
}

// The report is not the panel's: its screen unbinds it.
TQLSkinImprimanteListe::~TQLSkinImprimanteListe() = default;

// Stacks the panel from top to bottom: data choice, output frame, tabs, buttons, with a reserved
// panel before, between and after the first three. The last lines fill the sizes and show the
// initial state, which needs all the widgets created above.
void TQLSkinImprimanteListe::Construire() {
  auto* pile = new QVBoxLayout(this);
  // Creates an empty host for a screen's own controls. The order of the calls fixes the places: 0
  // above the data, 1 under them, 2 under the output, 3 under the tabs. A host stays hidden until
  // PlacerDansPanneau puts something in it.
  auto reserve = [this, pile](int32_t numero) {
    auto* w = panneaux_[size_t(numero)] = new QWidget(this);
    w->setObjectName(QString("PanneauReserve%1").arg(numero));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    w->hide();
    pile->addWidget(w);
  };
  reserve(0);

  // Data to print.
  auto* groupeDonnees = groupeDonnees_ = new QGroupBox(QLibelle(VclQrImprimanteDonnees), this);
  auto* lignesDonnees = new QVBoxLayout(groupeDonnees);
  auto* boutons = new QHBoxLayout();
  libellesDonnees_ = {QLibelle(VclQrImprimanteSelection), QLibelle(VclQrImprimanteExtraction), QLibelle(VclQrImprimanteTout)};
  const char* noms[3] = {"ChkSelection", "ChkExtraction", "ChkTout"};
  for (int i = 0; i < 3; ++i) {
    donnees_[size_t(i)] = new QRadioButton(libellesDonnees_[size_t(i)], groupeDonnees);
    donnees_[size_t(i)]->setObjectName(noms[i]);
    boutons->addWidget(donnees_[size_t(i)]);
    // choix_ holds the state, not the buttons: the click is recorded there, then AfficherChoix
    // redraws the three buttons and the detail line from it.
    connect(donnees_[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      choix_.Cocher(i);
      AfficherChoix(false);
    });
  }
  lignesDonnees->addLayout(boutons);
  ligneDetail_ = new QWidget(groupeDonnees);
  ligneDetail_->setObjectName("LigneDetail");
  auto* ligneDetail = new QHBoxLayout(ligneDetail_);
  ligneDetail->setContentsMargins(0, 0, 0, 0);
  ligneDetail->addWidget(new QLabel(QLibelle(VclQrImprimanteDetail), ligneDetail_));
  detail_ = new QLabel(ligneDetail_);
  detail_->setObjectName("Detail");
  ligneDetail->addWidget(detail_, 1);
  ligneDetail_->hide();
  textesDetail_ = {QLibelle(VclQrImprimanteDetailSelection), QLibelle(VclQrImprimanteDetailExtraction),
                   QLibelle(VclQrImprimanteDetailTout)};
  lignesDonnees->addWidget(ligneDetail_);
  pile->addWidget(groupeDonnees);
  reserve(1);

  // Output: the kinds the report registered, with their settings.
  cadreCible_ = new TFrameImpGrilleCible(this);
  cadreCible_->setObjectName("CadreCible");
  noirEtBlanc_ = new QCheckBox(QLibelle(VclQrImprimanteNoirEtBlanc), cadreCible_->PanelImprimante());
  noirEtBlanc_->setObjectName("NoirEtBlanc");
  // rowCount() is the first row after those in use, so the box goes under the printer's settings,
  // across four columns.
  if (auto* grille = qobject_cast<QGridLayout*>(cadreCible_->PanelImprimante()->layout()))
    grille->addWidget(noirEtBlanc_, grille->rowCount(), 0, 1, 4);
  pile->addWidget(cadreCible_);
  reserve(2);
  // The printer output is looked up at each toggle, since the report can change during the panel's
  // life. Without a report or a printer output the toggle is not stored.
  connect(noirEtBlanc_, &QCheckBox::toggled, this, [this](bool b) {
    if (auto* c = rapport_ ? dynamic_cast<TCibleRapportImprimante*>(rapport_->CibleDuGenre(kCibleImprimante)) : nullptr)
      c->OptionsImprimante().NoirEtBlanc = b;
  });

  // The page and the columns.
  onglets_ = new QTabWidget(this);
  onglets_->setObjectName("Onglets");
  auto* page = pageMiseEnPage_ = new QWidget(onglets_);
  page->setObjectName("PageMiseEnPage");
  auto* grille = new QGridLayout(page);
  auto* groupePolice = new QGroupBox(QLibelle(VclQrImprimantePolice), page);
  auto* lignePolice = new QHBoxLayout(groupePolice);
  polices_ = new QComboBox(groupePolice);
  polices_->setObjectName("Polices");
  QStringList familles = QFontDatabase::families();
  familles.sort(Qt::CaseInsensitive);
  polices_->addItems(familles);
  tailles_ = new QComboBox(groupePolice);
  tailles_->setObjectName("Tailles");
  lignePolice->addWidget(polices_, 1);
  lignePolice->addWidget(tailles_);
  grille->addWidget(groupePolice, 0, 0);
  auto* groupeOrientation = groupeOrientation_ = new QGroupBox(QLibelle(VclQrImprimanteOrientation), page);
  auto* ligneOrientation = new QHBoxLayout(groupeOrientation);
  portrait_ = new QRadioButton(QLibelle(VclQrImprimantePortrait), groupeOrientation);
  paysage_ = new QRadioButton(QLibelle(VclQrImprimantePaysage), groupeOrientation);
  portrait_->setObjectName("Portrait");
  paysage_->setObjectName("Paysage");
  ligneOrientation->addWidget(portrait_);
  ligneOrientation->addWidget(paysage_);
  grille->addWidget(groupeOrientation, 0, 1);
  auto* groupeMarges = new QGroupBox(QLibelle(VclQrImprimanteMarges), page);
  auto* ligneMarges = new QGridLayout(groupeMarges);
  for (int k = 0; k < 4; ++k) {
    const int32_t cote = kOrdreMarges[k];
    auto* champ = new QLineEdit(groupeMarges);
    champ->setObjectName(QString("Marge%1").arg(cote));
    champ->setReadOnly(true);
    champ->setMaximumWidth(60);
    // The field is read-only: a mouse press on it is caught by eventFilter, which opens the entry
    // through EditerMarge.
    champ->installEventFilter(this);
    // Stored by side but laid out by k: for k = 0 the side is 1, so the top margin takes columns 0
    // and 1, while the right margin, side 2, comes last in columns 6 and 7.
    marges_[size_t(cote)] = champ;
    // The four on one row: the tab then leaves room for a screen's own
    // boxes within a small screen's height.
    ligneMarges->addWidget(new QLabel(QLibelle(*kLibellesMarges[cote]), groupeMarges), 0, k * 2);
    ligneMarges->addWidget(champ, 0, k * 2 + 1);
  }
  grille->addWidget(groupeMarges, 1, 0, 1, 2);
  auto* groupeEntete = new QGroupBox(QLibelle(VclQrImprimanteEntetePied), page);
  auto* ligneEntete = new QGridLayout(groupeEntete);
  date_ = new QCheckBox(QLibelle(VclQrImprimanteDateHeure), groupeEntete);
  numPage_ = new QCheckBox(QLibelle(VclQrImprimanteNumeroPage), groupeEntete);
  nomBase_ = new QCheckBox(QLibelle(VclQrImprimanteNomBase), groupeEntete);
  nomEtablissement_ = new QCheckBox(QLibelle(VclQrImprimanteNomEtablissement), groupeEntete);
  // Two boxes a row: four in one row cut the last caption off in the
  // narrowest print screens. The title and footer fields start under the
  // second column.
  ligneEntete->addWidget(date_, 0, 0);
  ligneEntete->addWidget(numPage_, 0, 1);
  ligneEntete->addWidget(nomBase_, 1, 0);
  ligneEntete->addWidget(nomEtablissement_, 1, 1);
  avecTitre_ = new QCheckBox(QLibelle(VclQrImprimanteTitrePage), groupeEntete);
  titre_ = new QLineEdit(groupeEntete);
  titre_->setObjectName("TitrePage");
  avecPied_ = new QCheckBox(QLibelle(VclQrImprimantePiedPage), groupeEntete);
  pied_ = new QLineEdit(groupeEntete);
  pied_->setObjectName("PiedPage");
  ligneEntete->addWidget(avecTitre_, 2, 0);
  ligneEntete->addWidget(titre_, 2, 1);
  ligneEntete->addWidget(avecPied_, 3, 0);
  ligneEntete->addWidget(pied_, 3, 1);
  ligneEntete->setColumnStretch(1, 1);
  grille->addWidget(groupeEntete, 2, 0, 1, 2);
  grille->setRowStretch(3, 1);
  onglets_->addTab(page, QLibelle(VclQrImprimanteMiseEnPage));
  auto* contenu = pageContenu_ = new QWidget(onglets_);
  contenu->setObjectName("PageContenu");
  auto* pileContenu = new QVBoxLayout(contenu);
  transfert_ = new TQLSkinTransfert(contenu);
  transfert_->setObjectName("TransfertColonnes");
  transfert_->setMinimumHeight(150);
  editeur_ = new TQLSkinListeParametrable(contenu);
  // Its band, a list of one width row and its two lines of help, the second
  // wrapped: less let the list run over the help.
  editeur_->setMinimumHeight(190);
  pileContenu->addWidget(transfert_, 1);
  pileContenu->addWidget(editeur_, 1);
  onglets_->addTab(contenu, QLibelle(VclQrImprimanteContenu));
  onglets_->setTabVisible(onglets_->indexOf(contenu), false);
  // Filled by the screens that have options, or mail settings.
  pageOptions_ = new QWidget(onglets_);
  pageOptions_->setObjectName("PageOptions");
  // Installs the layout on the page, as the constructor's argument is its owner. PlacerDansOptions
  // relies on finding it through layout().
  new QVBoxLayout(pageOptions_);
  onglets_->addTab(pageOptions_, QLibelle(VclQrImprimanteOptions));
  // Tabs are addressed by number here and in the methods below: 0 page setup, 1 content, 2
  // options, 3 mail. Hiding a tab keeps its number, but inserting one ahead of these would shift
  // them.
  onglets_->setTabVisible(2, false);
  pageEmail_ = new QWidget(onglets_);
  pageEmail_->setObjectName("PageParametresEmail");
  new QVBoxLayout(pageEmail_);
  onglets_->addTab(pageEmail_, QLibelle(VclQrImprimanteParametreEmail));
  onglets_->setTabVisible(3, false);
  pile->addWidget(onglets_, 1);
  reserve(3);

  // While LireOptions runs, lecture_ makes the option pointer null, so selecting the font in the
  // list does not overwrite the option being read.
  connect(polices_, &QComboBox::currentTextChanged, this, [this](const QString& nom) {
    if (TOptionsImprimableListe* o = rapport_ && !lecture_ ? rapport_->OptionsListe() : nullptr)
      o->Police.Nom = nom.toStdString();
  });
  // The size is worked out from the position, so the list must hold consecutive sizes from
  // TailleFontMin: position 3 means TailleFontMin + 3. A position of -1, when nothing is selected,
  // is ignored.
  connect(tailles_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (TOptionsImprimableListe* o = rapport_ && !lecture_ && i >= 0 ? rapport_->OptionsListe() : nullptr)
      o->Police.TailleSouhaitee = TailleFontMin + i;
  });
  // clicked is emitted for user clicks and not for setChecked, so FixerPortrait can set both
  // buttons without calling itself again.
  connect(portrait_, &QRadioButton::clicked, this, [this] { FixerPortrait(true); });
  connect(paysage_, &QRadioButton::clicked, this, [this] { FixerPortrait(false); });
  // Ties a check box to one boolean of the report's options through a pointer to member. The
  // options are fetched at each toggle, so a newly bound report is served without reconnecting.
  auto drapeau = [this](QCheckBox* b, bool TOptionsRapport::*membre) {
    connect(b, &QCheckBox::toggled, this, [this, membre](bool v) {
      if (rapport_ && !lecture_) rapport_->Options().*membre = v;
    });
  };
  drapeau(date_, &TOptionsRapport::Date);
  drapeau(numPage_, &TOptionsRapport::NumPage);
  drapeau(nomBase_, &TOptionsRapport::NomBase);
  drapeau(nomEtablissement_, &TOptionsRapport::NomEtablissement);
  // The field is enabled or greyed even during LireOptions; only the write to the option waits for
  // lecture_ to be off.
  connect(avecTitre_, &QCheckBox::toggled, this, [this](bool v) {
    titre_->setEnabled(v);
    if (TOptionsImprimableListe* o = rapport_ && !lecture_ ? rapport_->OptionsListe() : nullptr) o->AvecTitre = v;
  });
  // textEdited is emitted for typing and not for setText, so LireOptions can fill the field
  // without a lecture_ test here.
  connect(titre_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (TOptionsImprimableListe* o = rapport_ ? rapport_->OptionsListe() : nullptr) o->Titre = t.toStdString();
  });
  connect(avecPied_, &QCheckBox::toggled, this, [this](bool v) {
    pied_->setEnabled(v);
    if (rapport_ && !lecture_) rapport_->Options().AvecPied = v;
  });
  connect(pied_, &QLineEdit::textEdited, this, [this](const QString& t) {
    if (!rapport_) return;
    // The footer is a list of lines: an emptied field stores no line at all, not one empty line.
    rapport_->Options().Pied = t.isEmpty() ? std::vector<std::string>{} : std::vector<std::string>{t.toStdString()};
  });

  // Buttons.
  auto* barre = new QHBoxLayout();
  barre->addStretch();
  fermer_ = new QPushButton(QLibelle(VclQrImprimanteFermer), this);
  apercu_ = new QPushButton(QLibelle(VclQrImprimanteApercu), this);
  executer_ = new QPushButton(QLibelle(VclQrImprimanteImprimer), this);
  fermer_->setObjectName("BoutonFermer");
  apercu_->setObjectName("BoutonApercu");
  executer_->setObjectName("BoutonExecuter");
  barre->addWidget(fermer_);
  barre->addWidget(apercu_);
  barre->addWidget(executer_);
  pile->addLayout(barre);
  connect(fermer_, &QPushButton::clicked, this, [this] {
    if (OnFermer) OnFermer();
  });
  // The second argument tells OnClickButton which action was asked for: 1 for the preview, 2 for
  // the run.
  connect(apercu_, &QPushButton::clicked, this, [this] { CliquerBouton(apercu_, 1); });
  connect(executer_, &QPushButton::clicked, this, [this] { CliquerBouton(executer_, 2); });

  for (int32_t t : impliste::TaillesPolice(TailleFontMin, TailleFontMax)) tailles_->addItem(QString::number(t));
  AfficherChoix(false);
  ActualiserCibles();
}

// ---- Report and outputs -----------------------------------------------------------------------

void TQLSkinImprimanteListe::FixerRapport(TRapportListeVT* rapport) {
  // Null unbinds the report. The outputs, orientation lock and margins follow at once through
  // ActualiserCibles, but the font, title, footer and header boxes keep their values until
  // LireOptions is called.
  rapport_ = rapport;
  ActualiserCibles();
}

QRadioButton* TQLSkinImprimanteListe::BoutonCible(uint8_t genre) const { return cadreCible_->BoutonGenre(genre); }

// Offers the outputs of the bound report, then selects one. It must run again when the report
// changes, because the frame was initialised with the former report's outputs.
void TQLSkinImprimanteListe::ActualiserCibles() {
  if (rapport_) {
    // The frame offers what the report registered, the printer only with
    // the right to print.
    cadreCible_->Droit = [this](uint8_t genre) {
      // The frame keeps this function, which may be asked again after the report is unbound, hence
      // the test at each call.
      if (!rapport_) return false;
      return genre == kCibleImprimante ? rapport_->ImprimanteProposee() : rapport_->CibleDuGenre(genre) != nullptr;
    };
    // Before a first choice cible_ is 0, and the printer is then the kind proposed to
    // CibleAutorisee.
    cadreCible_->CibleCourante = rapport_->CibleAutorisee(cible_ ? cible_ : kCibleImprimante);
    // Both callbacks lead to SurCibleCadre, which returns at once while dansCadre_ is set: the
    // frame's own setup is thus not taken for a user's choice.
    dansCadre_ = true;
    cadreCible_->Initialiser(rapport_->Cibles(), [this] { SurCibleCadre(); }, [this] { SurCibleCadre(); });
    dansCadre_ = false;
  } else {
    for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF}) cadreCible_->BoutonGenre(g)->hide();
  }
  // Without a report the kind is 0, which disables the preview and run buttons.
  ChoisirCible(rapport_ ? rapport_->CibleAutorisee(cible_) : 0);
}

// Called by the frame for a new kind as well as for a changed setting. The same kind as before
// means a setting, which can impose another orientation or alter the page, so both are worked out
// again.
void TQLSkinImprimanteListe::SurCibleCadre() {
  if (dansCadre_ || !rapport_) return;
  // A kind clicked in the frame, or a setting changed there.
  if (cadreCible_->CibleCourante != cible_) ChoisirCible(cadreCible_->CibleCourante);
  else {
    AppliquerOrientationImposee();
    ActualiserPage();
  }
}

void TQLSkinImprimanteListe::ChoisirCible(uint8_t genre) {
  // A kind without registered output falls back on what the user may use.
  cible_ = rapport_ ? rapport_->CibleAutorisee(genre) : 0;
  if (cible_) {
    dansCadre_ = true;
    cadreCible_->CibleCourante = cible_;
    for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF}) {
      QRadioButton* b = cadreCible_->BoutonGenre(g);
      // Signals are blocked so that checking the button does not pass for a click in the frame,
      // then the former blocking state is put back.
      const bool bloque = b->blockSignals(true);
      b->setChecked(g == cible_);
      b->blockSignals(bloque);
    }
    cadreCible_->ActualiserCible();
    dansCadre_ = false;
  }
  const TChaineRessource* libelle = &VclQrImprimanteImprimer;
  if (cible_ == impliste::kSortiePDF) libelle = &VclQrImprimanteGenererUnPdf;
  // The mail caption depends on whether the printer is also offered to this user.
  if (cible_ == impliste::kSortieEmail)
    libelle = rapport_ && rapport_->ImprimanteProposee() ? &VclQrImprimanteMailer : &VclQrImprimanteMailerSeul;
  executer_->setText(QLibelle(*libelle));
  // Nothing to run without an output the user may use.
  apercu_->setEnabled(cible_ != 0);
  executer_->setEnabled(cible_ != 0);
  // The mail settings page, only for the mail output.
  onglets_->setTabVisible(3, cible_ == impliste::kSortieEmail && pageEmail_->layout()->count() > 0);
  if (cible_ == impliste::kSortieImprimante) ActualiserCopies();
  // The orientation comes before the page, as the page size and the margin limits depend on it.
  AppliquerOrientationImposee();
  ActualiserPage();
}

// Greys the orientation choice when the output's settings dictate it, and brings the report into
// line. The printer is left out: there the user's choice stands.
void TQLSkinImprimanteListe::AppliquerOrientationImposee() {
  bool portrait = true;
  const bool imposee = cible_ != kCibleImprimante && cadreCible_->OrientationImposee(portrait);
  groupeOrientation_->setEnabled(!imposee);
  // Orientation 0 is portrait. With 0 stored and landscape imposed, true differs from false and
  // FixerPortrait(false) is called; when they already agree, nothing is touched.
  if (imposee && rapport_ && (rapport_->Options().Orientation == 0) != portrait) FixerPortrait(portrait);
}

void TQLSkinImprimanteListe::ActualiserCopies() {
  auto* c = rapport_ ? dynamic_cast<TCibleRapportImprimante*>(rapport_->CibleDuGenre(kCibleImprimante)) : nullptr;
  if (!c) return;
  cadreCible_->ActualiserCopies();
  // Loading the stored value must not trigger the toggled handler, which would write it back to
  // the output's options.
  const bool bloque = noirEtBlanc_->blockSignals(true);
  noirEtBlanc_->setChecked(c->OptionsImprimante().NoirEtBlanc);
  noirEtBlanc_->blockSignals(bloque);
}

// The first control placed makes the Options tab appear; until then it stays hidden.
void TQLSkinImprimanteListe::PlacerDansOptions(QWidget* controle) {
  controle->setParent(pageOptions_);
  pageOptions_->layout()->addWidget(controle);
  onglets_->setTabVisible(2, true);
}

QGroupBox* TQLSkinImprimanteListe::PlacerCasesDansOptions(const QString& titre, const char* nom,
                                                         std::initializer_list<TCaseOption> cases) {
  auto* groupe = new QGroupBox(" " + titre + " ");
  groupe->setObjectName(nom);
  // Keeps the group from growing taller than its boxes need when the page has room to spare.
  groupe->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  auto* pile = new QVBoxLayout(groupe);
  for (const TCaseOption& c : cases) {
    c.cocher = new QCheckBox(c.libelle, groupe);
    c.cocher->setObjectName(c.nom);
    c.cocher->setChecked(c.valeur);
    pile->addWidget(c.cocher);
    // Takes the address of the caller's boolean, not of the list's element, which is gone after
    // the call. That boolean must live as long as the check box.
    bool* valeur = &c.valeur;
    // Only user clicks are stored: code that calls setChecked on the box later must update the
    // boolean itself. With the box as context, the connection ends with it.
    connect(c.cocher, &QCheckBox::clicked, c.cocher, [valeur](bool coche) { *valeur = coche; });
  }
  PlacerDansOptions(groupe);
  return groupe;
}

void TQLSkinImprimanteListe::PlacerEnHautDesOptions(std::initializer_list<QWidget*> groupes) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  for (QWidget* groupe : groupes) l->addWidget(groupe);
  // The stretch takes the spare height, so the groups stay together at the top. They reach the tab
  // as a single control.
  l->addStretch(1);
  PlacerDansOptions(page);
}

void TQLSkinImprimanteListe::PlacerDansMiseEnPage(QWidget* controle) {
  auto* grille = qobject_cast<QGridLayout*>(pageMiseEnPage_->layout());
  if (!grille || !controle) return;
  controle->setParent(pageMiseEnPage_);
  // The stretch stays under the last control placed.
  grille->setRowStretch(rangMiseEnPage_, 0);
  // Each control takes a full row of its own: if the next free row is 5, the control goes there,
  // the counter moves to 6 and row 6 takes the stretch.
  grille->addWidget(controle, rangMiseEnPage_++, 0, 1, 2);
  grille->setRowStretch(rangMiseEnPage_, 1);
}

void TQLSkinImprimanteListe::PlacerCoteACoteDansMiseEnPage(std::initializer_list<QWidget*> groupes) {
  auto* rangee = new QWidget;
  auto* l = new QHBoxLayout(rangee);
  l->setContentsMargins(0, 0, 0, 0);
  for (QWidget* groupe : groupes) l->addWidget(groupe, 0, Qt::AlignTop);
  l->addStretch(1);
  PlacerDansMiseEnPage(rangee);
}

// An unknown number or a null control is ignored, and a refused control keeps its parent.
void TQLSkinImprimanteListe::PlacerDansPanneau(int32_t numero, QWidget* controle) {
  if (numero < 0 || numero >= int32_t(panneaux_.size()) || !controle) return;
  QWidget* panneau = panneaux_[size_t(numero)];
  controle->setParent(panneau);
  panneau->layout()->addWidget(controle);
  panneau->show();
}

void TQLSkinImprimanteListe::PlacerDansParametresEmail(QWidget* controle) {
  controle->setParent(pageEmail_);
  pageEmail_->layout()->addWidget(controle);
  // With another output selected the tab stays hidden for now; ChoisirCible shows it once mail is
  // chosen, because the page then holds a control.
  onglets_->setTabVisible(3, cible_ == impliste::kSortieEmail);
}

// ---- Data choice ------------------------------------------------------------------------------

void TQLSkinImprimanteListe::FixerChoixDonnees(int choix) {
  // Choices are 0 selection, 1 extraction, 2 everything; other values leave the current choice
  // alone.
  if (choix < 0 || choix > 2) return;
  choix_.Cocher(choix);
  AfficherChoix(false);
}

// Redraws the buttons and the detail line from choix_. With afficher the captions gain their
// counts, as in "(12)"; without it they are left as they are, so a count shown earlier stays.
void TQLSkinImprimanteListe::AfficherChoix(bool afficher) {
  for (int i = 0; i < 3; ++i) {
    QRadioButton* b = donnees_[size_t(i)];
    b->setEnabled(choix_.actif[i]);
    b->setChecked(choix_.coche[i]);
    if (afficher) b->setText(libellesDonnees_[size_t(i)] + QString(" (%1)").arg(choix_.nombre[i]));
  }
  detail_->setText(textesDetail_[size_t(choix_.Choix())]);
}

void TQLSkinImprimanteListe::MasquerChoixDonnees() { groupeDonnees_->hide(); }

void TQLSkinImprimanteListe::AfficherDetailRessources(bool afficher) {
  avecDetail_ = afficher;
  ligneDetail_->setVisible(afficher);
}

void TQLSkinImprimanteListe::FixerTexteDetail(int choix, const QString& texte) {
  if (choix < 0 || choix > 2) return;
  // The text is kept for its choice and appears only when that choice is the current one.
  textesDetail_[size_t(choix)] = texte;
  AfficherChoix(false);
}

void TQLSkinImprimanteListe::AfficherContenu(bool afficher) {
  const int i = onglets_->indexOf(pageContenu_);
  onglets_->setTabVisible(i, afficher);
  // A hidden tab left current would still show its page.
  if (!afficher && onglets_->currentIndex() == i) onglets_->setCurrentIndex(0);
}

bool TQLSkinImprimanteListe::ContenuAffiche() const { return onglets_->isTabVisible(onglets_->indexOf(pageContenu_)); }

void TQLSkinImprimanteListe::FixerNombreSelection(uint32_t n, bool afficher) {
  // The redraw follows the new count because choix_ decides which buttons are enabled and checked.
  // Only this button's caption is then rebuilt, from the bare label, so counts do not pile up. The
  // two methods below work alike.
  choix_.FixerNombreSelection(n);
  AfficherChoix(false);
  if (afficher) donnees_[0]->setText(libellesDonnees_[0] + QString(" (%1)").arg(n));
}

void TQLSkinImprimanteListe::FixerNombreExtraction(uint32_t n, bool afficher) {
  choix_.FixerNombreExtraction(n);
  AfficherChoix(false);
  if (afficher) donnees_[1]->setText(libellesDonnees_[1] + QString(" (%1)").arg(n));
}

void TQLSkinImprimanteListe::FixerNombreTout(uint32_t n, bool afficher) {
  choix_.FixerNombreTout(n);
  AfficherChoix(false);
  if (afficher) donnees_[2]->setText(libellesDonnees_[2] + QString(" (%1)").arg(n));
}

// ---- Columns ----------------------------------------------------------------------------------

void TQLSkinImprimanteListe::FixerGestionnaireColonnes(IGestionnaireColonnes* gestionnaire) {
  gestionnaire_ = gestionnaire;
  editeur_->FixerGestionnaire(gestionnaire);
  // With null the editor is still told, but there are no printed widths to apply.
  if (gestionnaire) {
    editeur_->AppliquerLargeursImprimees();
    ActualiserZone();
  }
}

// ---- Page -------------------------------------------------------------------------------------

void TQLSkinImprimanteListe::FixerPortrait(bool portrait) {
  // The buttons are set even without a report; the report and the page follow only when one is
  // bound.
  portrait_->setChecked(portrait);
  paysage_->setChecked(!portrait);
  if (!rapport_) return;
  rapport_->FixerPortrait(portrait);
  ActualiserPage();
}

// Prepares the current output, then derives from it all that depends on the page: size, margin
// limits, margins shown, column zone. Does nothing without a report or when it has no output of
// the current kind.
void TQLSkinImprimanteListe::ActualiserPage() {
  if (!rapport_) return;
  TCibleRapport* c = rapport_->CibleDuGenre(cible_);
  if (!c) return;
  rapport_->FixerCible(c, cible_);
  try {
    // The page size is read only after this succeeds. If the output cannot be prepared, the
    // margins and the column zone stay as they were and no message is shown.
    rapport_->PreparerCible();
  } catch (const std::exception&) {
    return;
  }
  const QSize page = rapport_->TaillePageDixiemesMm();
  pagegrille::VerifierMarges(rapport_->Options().Marges, pagegrille::LimiteMarges(page.width(), page.height()),
                             c->Options().MargesPeripherique);
  AfficherMarges();
  ActualiserZone();
}

long double TQLSkinImprimanteListe::LargeurZoneMm() const {
  if (!rapport_) return 0;
  const TMarges& m = rapport_->Options().Marges;
  // The page size is in tenths of a millimetre and the margins are taken in millimetres: a width
  // of 2100 with 10 mm left and right gives 210 - 10 - 10 = 190.
  return rapport_->TaillePageDixiemesMm().width() / 10.0L - m.MargeMm(0) - m.MargeMm(2);
}

void TQLSkinImprimanteListe::ActualiserZone() {
  // A width of 0 means there is no page size yet; passing it on would give the editor a negative
  // zone as soon as there are margins.
  if (rapport_ && rapport_->TaillePageDixiemesMm().width() > 0) editeur_->FixerLargeurZone(LargeurZoneMm());
}

void TQLSkinImprimanteListe::AfficherMarges() {
  if (!rapport_) return;
  for (int32_t cote = 0; cote < 4; ++cote)
    marges_[size_t(cote)]->setText(Q(NombreAffiche(double(rapport_->Options().Marges.Valeurs[size_t(cote)]), 2)));
}

// Returns false, with the margins unchanged, when there is no report, the side is not 0 to 3 or
// the text is not a number. EditerMarge uses this to stop moving between fields.
bool TQLSkinImprimanteListe::SaisirMarge(int32_t cote, const QString& texte) {
  long double valeur = 0;
  if (!rapport_ || cote < 0 || cote > 3 || !pagegrille::LireDecimal(texte, valeur)) return false;
  TCibleRapport* c = rapport_->CibleDuGenre(cible_);
  const QSize page = rapport_->TaillePageDixiemesMm();
  // Without an output the device margins count as zero, so only the page size limits the value.
  pagegrille::AppliquerMarge(rapport_->Options().Marges, cote, valeur,
                             pagegrille::LimiteMarges(page.width(), page.height()),
                             c ? c->Options().MargesPeripherique : TMarges{0, 0, 0, 0});
  AfficherMarges();
  // Only the left and right margins change the width left for the columns.
  if (cote == 0 || cote == 2) ActualiserZone();
  return true;
}

// Lets the user type over one margin and, on Tab, goes on to the next by calling itself. The side
// must be 0 to 3, as it indexes arrays unchecked; eventFilter passes only those.
void TQLSkinImprimanteListe::EditerMarge(int32_t cote) {
  // The field may show a decimal comma while the entry mask uses a point: "12,5" is edited as
  // "12.5".
  QString texte = marges_[size_t(cote)]->text().replace(',', '.');
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (!SaisirNombre(marges_[size_t(cote)], texte, QStringLiteral("##.##"), touche) || !SaisirMarge(cote, texte))
    return;
  if (touche == TypeToucheDeValidation::tvTabulationAvant) {
    // Top, bottom, left, right, then the header's first box.
    constexpr int32_t suivante[4] = {2, 3, -1, 0};
    // -1 marks the right margin as the end of the chain. A click on the left margin thus leads to
    // the right one, then to the date box.
    if (suivante[cote] >= 0) EditerMarge(suivante[cote]);
    else date_->setFocus(Qt::TabFocusReason);
  }
}

bool TQLSkinImprimanteListe::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    for (int32_t cote = 0; cote < 4; ++cote)
      if (objet == marges_[size_t(cote)]) {
        EditerMarge(cote);
        // Returning true consumes the press, so the read-only field does not handle it as well.
        return true;
      }
  return QWidget::eventFilter(objet, e);
}

// ---- Options shown ----------------------------------------------------------------------------

void TQLSkinImprimanteListe::LireOptions() {
  if (!rapport_) return;
  // Raised for the whole fill, so that handlers run by setChecked or setCurrentIndex do not write
  // half-read values into the options. An early return added below would have to lower it again.
  lecture_ = true;
  AfficherChoix(false);
  ChoisirCible(cible_);
  if (TOptionsImprimableListe* o = rapport_->OptionsListe()) {
    const QString nom = QString::fromStdString(o->Police.Nom);
    int i = polices_->findText(nom);
    // A font this machine lacks ("Arial" by default) shows as the family the
    // printout gets in its place, not the first one of the list.
    if (i < 0) i = polices_->findText(QFontInfo(QFont(nom)).family());
    polices_->setCurrentIndex(i >= 0 ? i : 0);
    // Written by hand because lecture_ silences the list's handler: the option must name the
    // family shown, even when it replaced a missing one. The size below is stored back for the
    // same reason.
    o->Police.Nom = polices_->currentText().toStdString();
    tailles_->setCurrentIndex(impliste::PositionTaille(o->Police.TailleSouhaitee, TailleFontMin, TailleFontMax));
    o->Police.TailleSouhaitee = TailleFontMin + std::max(0, tailles_->currentIndex());
    avecTitre_->setChecked(o->AvecTitre);
    titre_->setEnabled(o->AvecTitre);
    titre_->setText(QString::fromStdString(o->Titre));
  }
  avecPied_->setChecked(rapport_->Options().AvecPied);
  pied_->setEnabled(rapport_->Options().AvecPied);
  pied_->setText(rapport_->Options().Pied.empty() ? QString() : QString::fromStdString(rapport_->Options().Pied[0]));
  date_->setChecked(rapport_->Options().Date);
  numPage_->setChecked(rapport_->Options().NumPage);
  nomEtablissement_->setChecked(rapport_->Options().NomEtablissement);
  nomBase_->setChecked(rapport_->Options().NomBase);
  lecture_ = false;
  // Comes last, as it also recomputes the page, the margins and the column zone from the options
  // now shown.
  FixerPortrait(rapport_->Options().Orientation == 0);
}

// ---- Buttons ----------------------------------------------------------------------------------

void TQLSkinImprimanteListe::CliquerBouton(QWidget* sender, int numero) {
  // The flag drops clicks that arrive while an earlier one is still being handled, for instance
  // while the handler has a dialog open.
  if (!evenementsActifs_ || !OnClickButton) return;
  evenementsActifs_ = false;
  // Raises the flag again however the function is left. It is declared outside the try block, so
  // the buttons also stay inactive while the failure message is on screen.
  struct Retour {
    bool& b;
    ~Retour() { b = true; }
  } retour{evenementsActifs_};
  try {
    OnClickButton(sender, numero);
  } catch (const std::exception& e) {
    // Any other failure is told too: let through, it would end the program
    // from the button's event.
    if (!TExceptionImpression::Traiter(e))
      AfficherBoiteDeDialogue(true, e.what(), SupImpressionImpressionImpossible.Texte(), false, 0, 0, 0, nullptr,
                              BD_OK, GB_Information);
  }
}

}  // namespace vt
