/*
 * Edits a report's page layout and grid titles in place: widget changes are written straight into
 * the options objects, with no separate validation step. The page frame holds pointers to the
 * report, its first printable's grid options and the sheet sketch, and contains the title frame,
 * which points to the title options inside those grid options. Initialiser() must run before
 * editing has an effect; until then the handlers find null pointers and leave the options alone.
 * Margin changes pass through the pagegrille functions, which know no widgets, then return to the
 * fields, the sketch and the caller's notification.
 */
#include "printing/dialogs/PageGrille.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/rules/TextesImpression.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace pagegrille {

// Dividing tenths of a millimetre by 100 gives centimetres: for a page of 2100 by 2970 the smaller
// side is 21 cm and the limit 14 cm. Infinity makes the comparison in AppliquerMarge() fail, so an
// unknown page size cuts nothing.
long double LimiteMarges(int32_t largeur, int32_t hauteur) {
  if (largeur <= 0 || hauteur <= 0) return std::numeric_limits<long double>::infinity();
  return std::min(largeur, hauteur) / 100.0L * 2 / 3;
}

long double AppliquerMarge(TMarges& marges, int32_t cote, long double valeur, long double limite,
                           const TMarges& peripherique) {
  // Opposite sides are two apart in the numbering: 0 pairs with 2 and 1 with 3. The side must be
  // within 0 to 3, as nothing checks it here.
  const size_t i = size_t(cote), oppose = size_t((cote + 2) % 4);
  // With a limit of 14 and an opposite margin of 5, a typed 12 becomes 9. The opposite margin is
  // left as it is.
  if (valeur + marges.Valeurs[oppose] > limite) valeur = limite - marges.Valeurs[oppose];
  // Applied last, so the device margin wins over the limit: with 13.8 opposite, a limit of 14
  // leaves 0.2, which a device margin of 0.5 raises again, for a sum of 14.3.
  valeur = std::max(valeur, peripherique.Valeurs[i]);
  marges.Valeurs[i] = valeur;
  return valeur;
}

void MargesMinimales(TMarges& marges, const TMarges& peripherique) {
  // The former margins are discarded, not adjusted: a device margin of 0.4 gives 1, one of 1.3
  // gives 1.3. The page limit plays no part here.
  for (size_t i = 0; i < 4; ++i) marges.Valeurs[i] = std::max(peripherique.Valeurs[i], 1.0L);
}

void VerifierMarges(TMarges& marges, long double limite, const TMarges& peripherique) {
  // The order decides which side gives way, since the first of a pair is cut against the other's
  // old value. With a limit of 14, a bottom of 10 and a top of 8, the bottom drops to 6 and the
  // top then fits unchanged.
  for (int32_t cote : {3, 1, 0, 2})
    AppliquerMarge(marges, cote, std::max(marges.Valeurs[size_t(cote)], peripherique.Valeurs[size_t(cote)]), limite,
                   peripherique);
}

bool LireDecimal(const QString& texte, long double& valeur) {
  double lu = 0;
  // On failure the caller's value is left untouched. Spaces around the number are accepted.
  if (!LireNombreDecimal(texte.trimmed().toStdString(), lu)) return false;
  valeur = lu;
  return true;
}

}  // namespace pagegrille

namespace {


}  // namespace

// ---- Title frame ----

TFrameImpPageTitre::TFrameImpPageTitre(QWidget* parent) : TQLSkinFrame(parent) {
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  boite_ = new QGroupBox(this);
  boite_->setObjectName("GBOptionsTitre");
  pile->addWidget(boite_);
  auto* g = new QGridLayout(boite_);
  memo_ = new QPlainTextEdit(boite_);
  memo_->setObjectName("METexteTitre");
  memo_->setFixedHeight(56);
  // The filter follows the memo's focus, which decides whether a tag can be inserted.
  memo_->installEventFilter(this);
  inserer_ = new QPushButton(Q(FrameImpressionPageTitreInserer), boite_);
  inserer_->setObjectName("ButtonInserer");
  inserer_->setFixedWidth(std::max(70, inserer_->sizeHint().width()));
  // The memo keeps the focus the tag goes in at.
  inserer_->setFocusPolicy(Qt::NoFocus);
  inserer_->setEnabled(false);
  // Clicks are handled in eventFilter(), where the menu opens; no clicked signal is connected.
  inserer_->installEventFilter(this);
  menu_ = new QMenu(this);
  menu_->setObjectName("PMChoixBalise");
  periode_ = new QCheckBox(Q(FrameImpressionPageTitreReglette), boite_);
  periode_->setObjectName("CBPeriodeSurReglette");
  date_ = new QCheckBox(Q(ImpressionDate), boite_);
  date_->setObjectName("CBDateSurReglette");
  semaine_ = new QCheckBox(Q(EcrImpressionEmploiNoSemaines), boite_);
  semaine_->setObjectName("CBSemaineSurReglette");
  g->addWidget(memo_, 0, 0, 1, 3);
  g->addWidget(inserer_, 0, 3, Qt::AlignTop);
  g->addWidget(periode_, 1, 0);
  g->addWidget(date_, 1, 1);
  // Under the insert button too: the box keeps to the width of a tab of a
  // screen sized for 1024 x 768.
  g->addWidget(semaine_, 1, 2, 1, 2);
  g->setColumnStretch(0, 1);

  // The tags are counted again at each change of the text, so the options' record of them follows
  // what is typed.
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    if (!titre_) return;
    titre_->TexteTitre = memo_->toPlainText().toStdString();
    titre_->RecenserBalises();
  });
  connect(periode_, &QCheckBox::clicked, this, [this](bool coche) {
    if (titre_) titre_->AvecReglette = coche;
    AppliquerReglette();
  });
  // At least one of the date and the weeks stays on the ruler.
  connect(date_, &QCheckBox::clicked, this, [this](bool coche) {
    // click() emits clicked, unlike setChecked(), so the other box's handler runs as well. It
    // receives true there and does not click back, which ends the exchange after one step.
    if (!coche && !semaine_->isChecked()) semaine_->click();
    AppliquerReglette();
  });
  connect(semaine_, &QCheckBox::clicked, this, [this](bool coche) {
    if (!coche && !date_->isChecked()) date_->click();
    AppliquerReglette();
  });
}

void TFrameImpPageTitre::Initialiser(TOptionsImprimableGrilleVT& grille, uint8_t genreRessource,
                                     bool publicationWeb) {
  // The address is kept, not a copy: the grid options must outlive the frame's use of them.
  titre_ = &grille.Titre;
  boite_->setTitle(CadreTexte(EcrImpressionPageTitreGrille));
  std::string impression = "GRILLEEDT";
  if (!publicationWeb) {
    // The name comes from a hook that may be unset; the print name is then empty.
    const auto& nom = PortsColonnesProduit().NomAffichageCourant;
    impression = nom ? nom() : std::string();
  }
  titre_->Initialiser(genreRessource, impression);
  // Comes after the title options are prepared, because the menu is built from their tag list.
  RemplirMenuBalises();
  {
    // Without the blocker, loading the text would run the textChanged handler and write it back
    // into the options.
    const QSignalBlocker bloque(memo_);
    memo_->setPlainText(QString::fromStdString(titre_->TexteTitre));
  }
  // The three boxes are loaded before AppliquerReglette(), which copies the date and week boxes
  // back into the options and would otherwise store their old states.
  CocherSansSignal(periode_, titre_->AvecReglette);
  CocherSansSignal(date_, titre_->AvecDateSurReglette);
  CocherSansSignal(semaine_, titre_->AvecSemaineSurReglette);
  AppliquerReglette();
}

void TFrameImpPageTitre::ConfigurerReglette(bool reglette, bool semaines, bool dates, bool jours) {
  if (!titre_) return;
  titre_->RegletteAutorisee = reglette;
  // Must precede AppliquerReglette(), which takes the visibility of the date and week boxes from
  // this one.
  periode_->setVisible(reglette);
  AppliquerReglette();
  titre_->SemainesAutorisees = semaines;
  titre_->DatesAutorisees = dates;
  titre_->JoursAutorises = jours;
}

void TFrameImpPageTitre::AppliquerReglette() {
  for (QCheckBox* c : {date_, semaine_}) {
    // isHidden() tells whether the box was hidden explicitly. isVisible() would also be false
    // while the dialog has not been shown yet, and would hide both boxes during preparation.
    c->setVisible(!periode_->isHidden());
    c->setEnabled(periode_->isChecked());
  }
  if (!titre_) return;
  // Ticks are stored even while the boxes are disabled, so turning the ruler off and on again
  // keeps the choice of date and weeks.
  titre_->AvecDateSurReglette = date_->isChecked();
  titre_->AvecSemaineSurReglette = semaine_->isChecked();
}

void TFrameImpPageTitre::RemplirMenuBalises() {
  menu_->clear();
  if (!titre_) return;
  auto* groupe = new QActionGroup(menu_);
  const TImpBaliseListe& balises = titre_->Balises;
  // Dernier() is the last index, not a count, hence the inclusive bound.
  for (int32_t i = 0; i <= balises.Dernier(); ++i) {
    // A new family starts with a disabled entry that serves as its heading.
    if (balises.NouvelleFamille(i)) menu_->addAction(QString::fromStdString(balises.LibelleFamille(i)))->setEnabled(false);
    QAction* a = menu_->addAction(QString::fromStdString(balises.Description(i)));
    a->setCheckable(true);
    a->setActionGroup(groupe);
    a->setData(i);
    // Captured by value, so the entry inserts its text without going back to the tag list. The
    // insertion replaces the memo's selection, if there is one.
    const QString texte = QString::fromStdString(balises.TexteBalise(i));
    connect(a, &QAction::triggered, this, [this, texte] {
      memo_->insertPlainText(texte);
      memo_->setFocus(Qt::OtherFocusReason);
    });
  }
}

bool TFrameImpPageTitre::eventFilter(QObject* objet, QEvent* e) {
  if (objet == memo_ && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) {
    // The tag menu's popup takes the focus for a while: the button stays.
    if (e->type() == QEvent::FocusIn || static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
      inserer_->setEnabled(e->type() == QEvent::FocusIn);
  } else if (objet == inserer_ && e->type() == QEvent::MouseButtonRelease && inserer_->isEnabled() &&
             static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    // Opens 5 pixels under the button. The release is consumed here, so the button does not handle
    // it itself.
    menu_->popup(inserer_->mapToGlobal(QPoint(0, inserer_->height() + 5)));
    return true;
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

// ---- Page frame ----

TFrameImpGrillePage::TFrameImpGrillePage(QWidget* parent) : TQLSkinFrame(parent) {
  auto* fond = new QVBoxLayout(this);
  fond->setContentsMargins(5, 5, 0, 5);
  fond->setSpacing(5);
  boiteMarges_ = new QGroupBox(this);
  boiteMarges_->setObjectName("GroupBoxMarges");
  auto* gm = new QGridLayout(boiteMarges_);
  const char* noms[4] = {"EditMargeGauche", "EditMargeHaut", "EditMargeDroite", "EditMargeBas"};
  const TChaineRessource* libelles[4] = {&SupConstGauche1, &SupConstHaut1, &SupConstDroite1, &SupConstBas1};
  for (int32_t cote = 0; cote < 4; ++cote) {
    marges_[cote] = new QLineEdit(boiteMarges_);
    marges_[cote]->setObjectName(noms[cote]);
    // Typed through the in-place numeric entry opened on a click.
    marges_[cote]->setReadOnly(true);
    marges_[cote]->setFixedWidth(56);
    marges_[cote]->installEventFilter(this);
    // Sides fill two rows by pairs: left (0) and top (1) go in column 0, right (2) and bottom (3)
    // in column 2, with the field in the column after its label.
    gm->addWidget(new QLabel(Q(*libelles[cote]) + " :", boiteMarges_), cote % 2, (cote / 2) * 2);
    gm->addWidget(marges_[cote], cote % 2, (cote / 2) * 2 + 1);
  }
  gm->setColumnStretch(4, 1);
  fond->addWidget(boiteMarges_);

  boiteEntete_ = new QGroupBox(this);
  boiteEntete_->setObjectName("GroupBoxEntete");
  auto* ge = new QGridLayout(boiteEntete_);
  date_ = new QCheckBox(Q(EcrImpressionEmploiDateEtHeure), boiteEntete_);
  page_ = new QCheckBox(Q(EcrImpressionEmploiNumeroPage), boiteEntete_);
  base_ = new QCheckBox(Q(EcrImpressionEmploiNomBase), boiteEntete_);
  etab_ = new QCheckBox(Q(EcrImpressionEmploiNomEtablissement), boiteEntete_);
  date_->setObjectName("CheckBoxEnteteDate");
  page_->setObjectName("CheckBoxEntetePage");
  base_->setObjectName("CheckBoxEnteteBase");
  etab_->setObjectName("CheckBoxEnteteEtab");
  ge->addWidget(date_, 0, 0);
  ge->addWidget(page_, 0, 1);
  ge->addWidget(base_, 1, 0);
  ge->addWidget(etab_, 1, 1);
  fond->addWidget(boiteEntete_);

  auto* panelTitre = new QWidget(this);
  panelTitre->setObjectName("PanelTitreGrille");
  auto* pt = new QVBoxLayout(panelTitre);
  pt->setContentsMargins(0, 0, 0, 0);
  titre_ = new TFrameImpPageTitre(panelTitre);
  pt->addWidget(titre_);
  fond->addWidget(panelTitre);

  auto* boitePiedGrille = new QGroupBox(CadreTexte(EcrImpressionEmploiPiedGrille), this);
  boitePiedGrille->setObjectName("GroupBoxPiedDeGrille");
  auto* pg = new QVBoxLayout(boitePiedGrille);
  piedGrille_ = new QPlainTextEdit(boitePiedGrille);
  piedGrille_->setObjectName("EditPiedGrille");
  piedGrille_->setFixedHeight(44);
  pg->addWidget(piedGrille_);
  fond->addWidget(boitePiedGrille);

  auto* boitePied = new QGroupBox(CadreTexte(SupConstPied_de_page3), this);
  boitePied->setObjectName("GBPiedDePage");
  auto* pp = new QVBoxLayout(boitePied);
  pied_ = new QPlainTextEdit(boitePied);
  pied_->setObjectName("QLMemoPied");
  pp->addWidget(pied_);
  fond->addWidget(boitePied, 1);

  boiteMarges_->setTitle(CadreTexte(EcrImpressionEmploiMargesCm));
  boiteEntete_->setTitle(CadreTexte(EcrImpressionEmploiCompositionEntete));

  // One handler serves the four header boxes; the pointer to member tells which flag of the
  // options a box drives.
  auto entete = [this](bool TOptionsRapport::*drapeau, QCheckBox* c) {
    connect(c, &QCheckBox::clicked, this, [this, drapeau](bool coche) {
      if (!rapport_) return;
      rapport_->Options().*drapeau = coche;
      ActualiserApercu();
    });
  };
  entete(&TOptionsRapport::Date, date_);
  entete(&TOptionsRapport::NumPage, page_);
  entete(&TOptionsRapport::NomBase, base_);
  entete(&TOptionsRapport::NomEtablissement, etab_);
  connect(pied_, &QPlainTextEdit::textChanged, this, [this] {
    if (!rapport_) return;
    std::vector<std::string>& lignes = rapport_->Options().Pied;
    lignes.clear();
    const QString texte = pied_->toPlainText();
    // Splitting an empty text would give one empty line, so it is kept apart to leave no foot
    // lines at all. Empty lines inside a text are kept: a, an empty line, then b make three.
    if (!texte.isEmpty())
      for (const QString& l : texte.split('\n')) lignes.push_back(l.toStdString());
    ActualiserApercu();
  });
  connect(piedGrille_, &QPlainTextEdit::textChanged, this, [this] {
    // The text under the grids stays one string with its line breaks, and the sketch does not show
    // it, so no refresh follows.
    if (grille_) grille_->PiedGrilles = piedGrille_->toPlainText().toStdString();
  });
}

void TFrameImpGrillePage::Initialiser(TRapport& rapport, TQLSkinImpressionPrevi* apercu, uint8_t genreRessource,
                                      std::function<void()> surChangementMarges, bool sansMargesNiEntete) {
  rapport_ = &rapport;
  apercu_ = apercu;
  surChangement_ = std::move(surChangementMarges);
  sans_ = sansMargesNiEntete;
  TOptionsRapport& o = rapport.Options();
  // The flags are cleared in the report itself, so the printed header loses these parts too, not
  // just the hidden boxes.
  if (sans_) o.Date = o.NumPage = o.NomBase = o.NomEtablissement = false;
  boiteMarges_->setVisible(!sans_);
  boiteEntete_->setVisible(!sans_);
  // This already notifies the caller, before the boxes and texts below are loaded, so the callback
  // must not rely on a filled frame.
  VerifierMarges();
  CocherSansSignal(date_, o.Date);
  CocherSansSignal(page_, o.NumPage);
  CocherSansSignal(base_, o.NomBase);
  CocherSansSignal(etab_, o.NomEtablissement);
  TImprimable* premier = rapport.NombreImprimables() > 0 ? rapport.Imprimable(0) : nullptr;
  // Stays null when the report has no printable or its first one has no grid options; the text
  // under the grids is then disabled. The title frame needs the more specific VT options, and the
  // cast below accepts a null pointer.
  grille_ = premier ? dynamic_cast<TOptionsImprimableGrille*>(&premier->Options()) : nullptr;
  {
    const QSignalBlocker bloque(pied_);
    QStringList lignes;
    for (const std::string& l : o.Pied) lignes << QString::fromStdString(l);
    pied_->setPlainText(lignes.join('\n'));
  }
  {
    const QSignalBlocker bloque(piedGrille_);
    piedGrille_->setPlainText(grille_ ? QString::fromStdString(grille_->PiedGrilles) : QString());
  }
  piedGrille_->setEnabled(grille_ != nullptr);
  if (auto* options = dynamic_cast<TOptionsImprimableGrilleVT*>(grille_))
    titre_->Initialiser(*options, genreRessource, sansMargesNiEntete);
  ActualiserApercu();
}

const TMarges& TFrameImpGrillePage::Peripherique() const {
  // A static object, since the method answers a reference. Without a report or a target the device
  // margins count as zero.
  static const TMarges aucune(0, 0, 0, 0);
  return rapport_ && rapport_->Cible() ? rapport_->Cible()->Options().MargesPeripherique : aucune;
}

long double TFrameImpGrillePage::Limite() const {
  // A default QSize is -1 by -1, which LimiteMarges() takes as unknown and answers with no limit.
  const QSize page = rapport_ ? rapport_->TaillePageDixiemesMm() : QSize();
  return pagegrille::LimiteMarges(page.width(), page.height());
}

void TFrameImpGrillePage::AfficherMarges() {
  if (!rapport_) return;
  // Rewrites the four fields from the options, so a margin that was cut or raised shows the value
  // kept, not the one typed. Rounding to two decimals affects the display alone.
  for (int32_t cote = 0; cote < 4; ++cote)
    marges_[cote]->setText(Q(NombreAffiche(double(rapport_->Options().Marges.Valeurs[size_t(cote)]), 2)));
}

void TFrameImpGrillePage::VerifierMarges() {
  if (!rapport_) return;
  if (sans_) {
    // Without page layout the margins are reset instead of checked. The early return avoids a
    // second notification, as MargesMinimales() sends its own.
    MargesMinimales();
    return;
  }
  pagegrille::VerifierMarges(rapport_->Options().Marges, Limite(), Peripherique());
  AfficherMarges();
  ActualiserApercu();
  Notifier();
}

// Updates the fields and notifies, but leaves the redraw of the sketch to the caller.
void TFrameImpGrillePage::MargesMinimales() {
  if (!rapport_) return;
  pagegrille::MargesMinimales(rapport_->Options().Marges, Peripherique());
  AfficherMarges();
  Notifier();
}

// The lowest of three levels: this stores and displays, SaisirMarge() adds parsing and the sketch,
// EditerMarge() adds the entry field and the notification. Code calling the first two must notify
// by itself if the caller has to know.
void TFrameImpGrillePage::AppliquerMarge(int32_t cote, long double valeur) {
  if (!rapport_ || cote < 0 || cote > 3) return;
  pagegrille::AppliquerMarge(rapport_->Options().Marges, cote, valeur, Limite(), Peripherique());
  AfficherMarges();
}

bool TFrameImpGrillePage::SaisirMarge(int32_t cote, const QString& texte) {
  long double valeur = 0;
  if (!rapport_ || !pagegrille::LireDecimal(texte, valeur)) return false;
  AppliquerMarge(cote, valeur);
  ActualiserApercu();
  return true;
}

void TFrameImpGrillePage::EditerMarge(int32_t cote) {
  if (!rapport_) return;
  // The entry's mask uses a point, so a decimal comma in the displayed text is replaced first.
  QString texte = marges_[cote]->text().replace(',', '.');
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // A cancelled entry or a text that is no number ends here: nothing is stored, no one is notified
  // and the focus does not move on.
  if (!SaisirNombre(marges_[cote], texte, QStringLiteral("##.##"), touche) || !SaisirMarge(cote, texte)) return;
  if (touche == TypeToucheDeValidation::tvTabulationAvant) {
    // Top, bottom, left, right, then the header's first box.
    constexpr int32_t suivante[4] = {2, 3, -1, 0};
    // Indexed by side, -1 ending the chain. The next entry opens inside this call, so after
    // tabbing through several margins their notifications come at the end, the last margin's
    // first.
    if (suivante[cote] >= 0) EditerMarge(suivante[cote]);
    else date_->setFocus(Qt::TabFocusReason);
  }
  Notifier();
}

void TFrameImpGrillePage::ActualiserApercu() {
  if (!apercu_ || !rapport_) return;
  const TOptionsRapport& o = rapport_->Options();
  // Converts centimetres to whole millimetres for the sketch, rounding halves away from zero: 1.25
  // cm gives 13.
  auto mm = [&](int i) { return int32_t(std::lround(double(o.Marges.Valeurs[size_t(i)]) * 10)); };
  apercu_->MargeGauche = mm(0);
  apercu_->MargeHaut = mm(1);
  apercu_->MargeDroite = mm(2);
  apercu_->MargeBas = mm(3);
  // The sketch has room for one foot text, so it receives the first line of the report's list.
  apercu_->LibellePiedDePage = o.Pied.empty() ? QString() : QString::fromStdString(o.Pied.front());
  apercu_->AfficheLaDate = o.Date && !sans_;
  apercu_->AfficheLeNumeroPage = o.NumPage && !sans_;
  apercu_->AfficheNomDeLabase = o.NomBase && !sans_;
  apercu_->AfficheNomEtablissement = o.NomEtablissement && !sans_;
  apercu_->update();
}

bool TFrameImpGrillePage::eventFilter(QObject* objet, QEvent* e) {
  // The margin fields are read-only, so this left click is what starts an entry. Other events, and
  // clicks on other widgets, go on to the base class.
  if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
    for (int32_t cote = 0; cote < 4; ++cote)
      if (objet == marges_[cote]) {
        // The entry runs its own loop: it opens once this release is handled.
        QMetaObject::invokeMethod(this, [this, cote] { EditerMarge(cote); }, Qt::QueuedConnection);
        return true;
      }
  return TQLSkinFrame::eventFilter(objet, e);
}

}  // namespace vt
