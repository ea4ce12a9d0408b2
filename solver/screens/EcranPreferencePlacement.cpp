#include "solver/screens/EcranPreferencePlacement.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

#include "foundation/services/BoiteDeDialogue.h"
#include "solver/placement/ProprietesPlacement.h"
#include "solver/screens/TextesCalcul.h"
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

// The value is edited in place, at most four characters.
class DelegueCritere : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(4);
    return e;
  }
};

}  // namespace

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
  criteres_ = new QTableWidget(8, 2, groupeCriteres_);
  criteres_->horizontalHeader()->hide();
  criteres_->verticalHeader()->hide();
  criteres_->setColumnWidth(0, 305);
  criteres_->setColumnWidth(1, 60);
  criteres_->setItemDelegateForColumn(1, new DelegueCritere(criteres_));
  criteres_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
  c->addWidget(criteres_);
  auto* defaut = new TQLbsSkinButton(groupeCriteres_);
  defaut->setText(Q(SupConstValeurs_par_défaut4));
  defaut->setFixedSize(140, 25);
  defaut_ = defaut;
  c->addWidget(defaut, 0, Qt::AlignRight);
  pile->addWidget(groupeCriteres_);
  // Room to spare goes under the groups, not between their parts.
  pile->addStretch(1);

  // The options as they stand.
  etatPosition_->setChecked(parametres_.EtatPosition() == 1);
  souple_->setChecked(parametres_.VerrouillageSouple() == 0);
  mono_->setChecked(parametres_.VerrouillageSoupleMono() == 2 && parametres_.VerrouillageSouple() == 0);
  mono_->setEnabled(souple_->isChecked());
  feries_->setChecked(parametres_.AutoriserCalculateur());
  arret_->setChecked(parametres_.ArretSurUnEchec());
  fractionner_->setChecked(parametres_.FractionnerFixes());
  resoluteur_->setChecked(parametres_.PlacementAutoAvecResoluteur());
  for (QCheckBox* b : {arret_, fractionner_, resoluteur_}) b->setEnabled(contexte_.droitPlacementAutomatique);
  RemplirCriteres();
  criteres_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  criteres_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  AjusterHauteurCriteres();

  connect(etatPosition_, &QCheckBox::clicked, this,
          [this](bool v) { parametres_.DefinirEtatPosition(v ? 1 : 2); });
  connect(souple_, &QCheckBox::clicked, this, [this](bool v) {
    parametres_.DefinirVerrouillageSouple(v ? 0 : 2);
    parametres_.DefinirVerrouillageSoupleMono(v ? 0 : 2);
    mono_->setEnabled(v);
    if (!v) mono_->setChecked(false);
  });
  connect(mono_, &QCheckBox::clicked, this, [this](bool v) { parametres_.DefinirVerrouillageSoupleMono(v ? 2 : 0); });
  connect(feries_, &QCheckBox::clicked, this, [this](bool v) {
    parametres_.DefinirAutoriserCalculateur(v);
    if (contexte_.feriesSurCroixSouples) contexte_.feriesSurCroixSouples(!v);
  });
  connect(arret_, &QCheckBox::clicked, this, [this](bool v) { parametres_.DefinirArretSurUnEchec(v); });
  connect(resoluteur_, &QCheckBox::clicked, this,
          [this](bool v) { parametres_.DefinirPlacementAutoAvecResoluteur(v); });
  connect(fractionner_, &QCheckBox::clicked, this, [this](bool v) {
    parametres_.DefinirFractionnerFixes(v);
    if (contexte_.recompter) contexte_.recompter();
  });
  connect(defaut_, &QAbstractButton::clicked, this, [this] {
    parametres_.DefinirPoidsPlacement(CriteresPlacementParDefaut);
    RemplirCriteres();
  });
  connect(criteres_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (remplissage_ || item->column() != 1) return;
    const int ligne = item->row() + 1;
    const QString saisie = item->text();
    TCriteresPlacement poids = parametres_.PoidsPlacement();
    if (SaisirCritere(poids, ligne, saisie.toStdString())) parametres_.DefinirPoidsPlacement(poids);
    RemplirCriteres();
    const std::optional<int32_t> lu = LireCritere(saisie.toStdString());
    if (lu && DansLesBornesCritere(ligne, *lu)) return;
    // The list is itself again before the planner is told why: the box
    // waits for the edit to close.
    const TBornesCritere bornes = BornesCritere(ligne);
    const QString texte = Q(lu ? EcrCriCaValeurHorsBornes : EcrCriCaValeurNonEntiere)
                              .arg(saisie.trimmed(), Q(*cles[ligne - 1]))
                              .arg(ValeurCritereAffichee(parametres_.PoidsPlacement(), ligne))
                              .arg(bornes.minimum)
                              .arg(bornes.maximum);
    QTimer::singleShot(0, this, [texte] {
      AfficherBoiteDeDialogue(true, texte.toStdString(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
    });
  });
}

void TFichePreferencePlacement::RemplirCriteres() {
  remplissage_ = true;
  QFont courier("Courier New");
  QFont gras = font();
  gras.setBold(true);
  for (int i = 0; i < 8; ++i) {
    auto* texte = new QTableWidgetItem(Q(*cles[i]) + "  " + QString::fromStdString(TexteBornesCritere(i + 1)));
    texte->setFlags(Qt::ItemIsEnabled);
    criteres_->setItem(i, 0, texte);
    auto* valeur = new QTableWidgetItem(QString::number(ValeurCritereAffichee(parametres_.PoidsPlacement(), i + 1)));
    valeur->setFont(gras);
    valeur->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    criteres_->setItem(i, 1, valeur);
  }
  remplissage_ = false;
}

// The list is as tall as its rows, whatever the font, so that the last one
// is never cut at the bottom, and as wide as its two columns.
void TFichePreferencePlacement::AjusterHauteurCriteres() {
  criteres_->resizeRowsToContents();
  criteres_->setFixedSize(criteres_->horizontalHeader()->length() + 2 * criteres_->frameWidth(),
                          criteres_->verticalHeader()->length() + 2 * criteres_->frameWidth());
}

void TFichePreferencePlacement::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::FontChange) AjusterHauteurCriteres();
}

void TFichePreferencePlacement::MasquerPlacementManuel() { manuel_->hide(); }

TFichePreferencePlacementAuto::TFichePreferencePlacementAuto(TParametresUtilisateur& parametres,
                                                             TContextePreferencePlacement contexte, QWidget* parent)
    : TFichePreferencePlacement(parametres, std::move(contexte), parent) {
  MasquerPlacementManuel();
}

}  // namespace vt
