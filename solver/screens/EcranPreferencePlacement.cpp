/*
 * Shows the user's placement options as check boxes and the eight criteria as an editable list,
 * and writes each change at once to the shared parameters, with no validation step. Charger goes
 * the other way and brings the widgets in line with the parameters. The list stores no values of
 * its own: its drawing callbacks read the weights when a row is painted, so a change of weights is
 * followed by RemplirCriteres to repaint it. Rows count from 0 here, while the criteria functions
 * take numbers from 1.
 */
#include "solver/screens/EcranPreferencePlacement.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/services/BoiteDeDialogue.h"
#include "solver/placement/ProprietesPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

using namespace ecrpreference;

namespace {

// The criteria's texts, row 1 to 8; their bounds are shown beside them.
const TChaineRessource* const cles[8] = {
    &SupBouclFavoriserDHLibres,    &SupBouclPenaliserTrousProfesseur, &SupBouclPenaliserTrousClasse,
    &SupBouclFavoriserJourneesLibres, &SupBouclLaisserTrousDH,        &SupBouclFavoriserVoeuxRessource,
    &SupBouclFavoriserVoeuxCours,  &SupBouclRepartirMatieres,
};

}  // namespace

// The parameters are held by reference and must outlive the frame. The widgets, including the list
// and its columns, have to exist before Charger fills them and AjusterHauteurCriteres measures
// them.
TFichePreferencePlacement::TFichePreferencePlacement(TParametresUtilisateur& parametres,
                                                     TContextePreferencePlacement contexte, QWidget* parent)
    : QWidget(parent), parametres_(parametres), contexte_(std::move(contexte)) {
  setWindowTitle(Q(EcrCriCaTitre));
  auto* pile = new QVBoxLayout(this);
  manuel_ = new QGroupBox(Q(EcrParametrePreferencePlacementManuel), this);
  auto* m = new QVBoxLayout(manuel_);
  etatPosition_ = new QCheckBox(Q(EcrParametrePreferenceLabelPoseVerrouillage), manuel_);
  souple_ = new QCheckBox(Q(EcrParametrePreferencePlacementModifCoursVerrouilleSouple), manuel_);
  mono_ = new QCheckBox(Q(EcrParametrePreferencePlacementModifCoursVerrouilleSoupleMono), manuel_);
  m->addWidget(etatPosition_);
  m->addWidget(souple_);
  m->addWidget(mono_);
  pile->addWidget(manuel_);
  automatique_ = new QGroupBox(Q(EcrCriCaPlacementAutomatique), this);
  auto* a = new QVBoxLayout(automatique_);
  feries_ = new QCheckBox(Q(AutoriserCalculateur), automatique_);
  arret_ = new QCheckBox(Q(EcrCalcuArret1Echec), automatique_);
  fractionner_ = new QCheckBox(Q(ecrcalcu::EcrCalcuEcrSolutFractionnerCoursFixes), automatique_);
  resoluteur_ = new QCheckBox(Q(EcrCalcuPlacementAutoAvecResoluteur), automatique_);
  for (QCheckBox* c : {feries_, arret_, fractionner_, resoluteur_}) a->addWidget(c);
  pile->addWidget(automatique_);
  groupeCriteres_ = new QGroupBox(Q(ecrcalcuCriteresDeCalcul), this);
  auto* c = new QVBoxLayout(groupeCriteres_);
  criteres_ = new TQLSkinListe(groupeCriteres_);
  criteres_->setObjectName("GrilleCriteres");
  DeclarerColonnesCriteres();
  c->addWidget(criteres_);
  auto* defaut = new TQLbsSkinButton(groupeCriteres_);
  defaut->setText(Q(SupConstValeurs_par_défaut4));
  defaut->setFixedSize(140, 25);
  defaut_ = defaut;
  c->addWidget(defaut, 0, Qt::AlignRight);
  pile->addWidget(groupeCriteres_);
  // Room to spare goes under the groups, not between their parts.
  pile->addStretch(1);

  // The right governs these three boxes only; the public holidays box stays usable without it.
  for (QCheckBox* b : {arret_, fractionner_, resoluteur_}) b->setEnabled(contexte_.droitPlacementAutomatique);
  Charger();
  AjusterHauteurCriteres();

  // The state is stored as 1 for checked and 2 for unchecked, not as 1 and 0; Charger tests for 1.
  connect(etatPosition_, &QCheckBox::clicked, this,
          [this](bool v) { parametres_.DefinirEtatPosition(v ? 1 : 2); });
  // Here 0 means on and 2 means off. Both settings are written together, and the single-selection
  // box is usable only while this one is checked.
  connect(souple_, &QCheckBox::clicked, this, [this](bool v) {
    parametres_.DefinirVerrouillageSouple(v ? 0 : 2);
    parametres_.DefinirVerrouillageSoupleMono(v ? 0 : 2);
    mono_->setEnabled(v);
    if (!v) mono_->setChecked(false);
  });
  // The coding is the reverse of the box above: 2 means checked and 0 unchecked.
  connect(mono_, &QCheckBox::clicked, this, [this](bool v) { parametres_.DefinirVerrouillageSoupleMono(v ? 2 : 0); });
  connect(feries_, &QCheckBox::clicked, this, [this](bool v) {
    parametres_.DefinirAutoriserCalculateur(v);
    // The callback is optional, and calling an empty std::function would throw. It receives the
    // opposite of the box: allowing public holidays passes false.
    if (contexte_.feriesSurCroixSouples) contexte_.feriesSurCroixSouples(!v);
  });
  connect(arret_, &QCheckBox::clicked, this, [this](bool v) { parametres_.DefinirArretSurUnEchec(v); });
  connect(resoluteur_, &QCheckBox::clicked, this,
          [this](bool v) { parametres_.DefinirPlacementAutoAvecResoluteur(v); });
  connect(fractionner_, &QCheckBox::clicked, this, [this](bool v) {
    // Stored before the callback runs, so that a recount reading the option finds the new choice.
    parametres_.DefinirFractionnerFixes(v);
    if (contexte_.recompter) contexte_.recompter();
  });
  connect(defaut_, &QAbstractButton::clicked, this, [this] {
    parametres_.DefinirPoidsPlacement(CriteresPlacementParDefaut);
    RemplirCriteres();
  });
}

// Can be called again whenever the parameters may have changed. The handlers listen to clicked,
// which setChecked does not emit, so loading writes nothing back.
void TFichePreferencePlacement::Charger() {
  etatPosition_->setChecked(parametres_.EtatPosition() == 1);
  souple_->setChecked(parametres_.VerrouillageSouple() == 0);
  // Both values are needed: turning the flexible option off stores 2 in each, and a test of the
  // second alone would show this box checked while its parent option is off.
  mono_->setChecked(parametres_.VerrouillageSoupleMono() == 2 && parametres_.VerrouillageSouple() == 0);
  mono_->setEnabled(souple_->isChecked());
  feries_->setChecked(parametres_.AutoriserCalculateur());
  arret_->setChecked(parametres_.ArretSurUnEchec());
  fractionner_->setChecked(parametres_.FractionnerFixes());
  resoluteur_->setChecked(parametres_.PlacementAutoAvecResoluteur());
  RemplirCriteres();
}

void TFichePreferencePlacement::DeclarerColonnesCriteres() {
  // No title row: eight rows, a value changed in place, no bars.
  criteres_->Liste()->SetDefaultRowHeight(19);
  PreparerListeLignes(criteres_, 0, {TKvdOption::AvecModification}, TScrollStyle::ssNone,
                      [](int32_t ligne) { return ligne >= 0 && ligne < 8; });
  criteres_->SupprimerColonnes();
  // Turns a list row into a criterion index from 0, leaving out fixed rows: with one fixed row,
  // list row 3 would be criterion 2. The callbacks below copy this lambda, since they outlive the
  // method.
  const auto rangee = [this](int32_t ligne) { return ligne - criteres_->Liste()->FixedRows(); };
  TypeChaineCourte30 id{};
  id.Definir("1");
  auto* texte = new TInfoColonneCallbacks(id, 305, 0, QString());
  texte->SurDessinerCellule = [rangee](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                       TListKvdDrawState) {
    QPainter* p = l->Canvas();
    const int r = rangee(ligne);
    // The index is checked before cles is read, which holds exactly eight entries.
    if (!p || r < 0 || r >= 8) return;
    // The criterion, then its bounds in a fixed-width font.
    const QString nom = Q(*cles[r]) + "  ";
    DessinerTexteAvecMarges(*p, rect, nom, 3, 2);
    p->save();
    QFont courier("Courier New");
    // The list's font is sized in pixels, as the skin's are: its size in
    // points is -1, which a font refuses with a warning.
    if (const int pixels = p->font().pixelSize(); pixels > 0)
      courier.setPixelSize(pixels);
    else
      courier.setPointSizeF(p->font().pointSizeF());
    p->setFont(courier);
    // The bounds start where the name ends: a name 120 pixels wide shifts them by 123, its left
    // margin of 3 included. The width is measured with the list's font because the painter already
    // holds the fixed-width one.
    DessinerTexteAvecMarges(*p, rect.adjusted(3 + QFontMetrics(l->font()).horizontalAdvance(nom), 0, 0, 0),
                            QString::fromStdString(TexteBornesCritere(r + 1)), 0, 2);
    p->restore();
  };
  criteres_->AjouterInfoColonne(texte);
  id.Definir("2");
  auto* valeur = new TInfoColonneCallbacks(id, 60, 0, QString());
  valeur->SurDessinerCellule = [this, rangee](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                              TListKvdDrawState) {
    QPainter* p = l->Canvas();
    const int r = rangee(ligne);
    if (!p || r < 0 || r >= 8) return;
    p->save();
    QFont gras = p->font();
    gras.setBold(true);
    p->setFont(gras);
    DessinerTexteAvecMarges(*p, rect, TexteValeur(r), 2, 4, Qt::AlignRight);
    p->restore();
  };
  // At most four characters, Return taking them.
  valeur->SurModifier = [this, rangee](TKvdCustomAbstractList* l, int32_t colonne, int32_t ligne,
                                       TypeToucheDeValidation& touche, bool& continuer) {
    // Set first, so that the early returns below leave it false too.
    continuer = false;
    const int r = rangee(ligne);
    if (r < 0 || r >= 8) return;
    QString saisie = TexteValeur(r);
    // The entry opens on the value shown; when it returns false, the weights are left alone.
    if (!SaisirTexteDansListe(l, l->RectangleCellule(colonne, ligne), saisie, touche, {}, 0, 4)) return;
    SaisirValeur(r, saisie);
  };
  criteres_->AjouterInfoColonne(valeur);
}

QString TFichePreferencePlacement::TexteCritere(int rangee) const {
  if (rangee < 0 || rangee >= 8) return {};
  return Q(*cles[rangee]) + "  " + QString::fromStdString(TexteBornesCritere(rangee + 1));
}

QString TFichePreferencePlacement::TexteValeur(int rangee) const {
  if (rangee < 0 || rangee >= 8) return {};
  // Goes through ValeurCritereAffichee rather than the raw weight, so that drawing, entry and
  // messages agree on the figure.
  return QString::number(ValeurCritereAffichee(parametres_.PoidsPlacement(), rangee + 1));
}

// Works on a copy of the weights and stores it only when SaisirCritere accepts the text. The text
// is then read again to tell apart the two kinds of refusal: no value read, or a value outside the
// bounds.
void TFichePreferencePlacement::SaisirValeur(int rangee, const QString& saisie) {
  if (rangee < 0 || rangee >= 8) return;
  const int ligne = rangee + 1;
  TCriteresPlacement poids = parametres_.PoidsPlacement();
  if (SaisirCritere(poids, ligne, saisie.toStdString())) parametres_.DefinirPoidsPlacement(poids);
  RemplirCriteres();
  const std::optional<int32_t> lu = LireCritere(saisie.toStdString());
  if (lu && DansLesBornesCritere(ligne, *lu)) return;
  // The list is itself again before the planner is told why: the box
  // waits for the entry to close.
  const TBornesCritere bornes = BornesCritere(ligne);
  // The first call fills %1 and %2 together, and the following ones fill %3, %4 and %5 in turn.
  // The value given for %3 is read after the refusal, so it is the one the row keeps.
  const QString texte = Q(lu ? EcrCriCaValeurHorsBornes : EcrCriCaValeurNonEntiere)
                            .arg(saisie.trimmed(), Q(*cles[ligne - 1]))
                            .arg(ValeurCritereAffichee(parametres_.PoidsPlacement(), ligne))
                            .arg(bornes.minimum)
                            .arg(bornes.maximum);
  // The text is captured by value because the method has returned by the time the box opens. With
  // the frame as context, the call is dropped if the frame is destroyed first.
  QTimer::singleShot(0, this, [texte] {
    AfficherBoiteDeDialogue(true, texte.toStdString(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  });
}

void TFichePreferencePlacement::RemplirCriteres() {
  criteres_->InitialiserNombreLignes(8, 0, 0);
  // The row count stays at eight, so a repaint is asked for explicitly to make the callbacks read
  // the new weights.
  criteres_->Liste()->viewport()->update();
}

// The list is as tall as its rows, whatever the font, so that the last one
// is never cut at the bottom, and as wide as its two columns.
void TFichePreferencePlacement::AjusterHauteurCriteres() {
  // A font 13 pixels high needs 17 and gets the minimum of 19; one of 20 gets 24. The row height
  // is set before the total sizes are read for the fixed size.
  criteres_->Liste()->SetDefaultRowHeight(std::max(19, QFontMetrics(font()).height() + 4));
  criteres_->setFixedSize(criteres_->LargeurTotale(), criteres_->HauteurTotale());
}

void TFichePreferencePlacement::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The font can change after construction, for instance when a parent window takes its skin's
  // font, and the fixed size would otherwise stay that of the old one.
  if (e->type() == QEvent::FontChange) AjusterHauteurCriteres();
}

// The group is hidden, not deleted: Charger still sets its boxes.
void TFichePreferencePlacement::MasquerPlacementManuel() { manuel_->hide(); }

TFichePreferencePlacementAuto::TFichePreferencePlacementAuto(TParametresUtilisateur& parametres,
                                                             TContextePreferencePlacement contexte, QWidget* parent)
    : TFichePreferencePlacement(parametres, std::move(contexte), parent) {
  // Called once the base constructor has built the group.
  MasquerPlacementManuel();
}

}  // namespace vt
