#include "solver/screens/EcransCalcul.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QHBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Textes.h"
#include "solver/screens/EcranPreferencePlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

using namespace ecrcalcu;

namespace {

TQLbsSkinButton* Bouton(const QString& texte, QWidget* parent) {
  auto* b = new TQLbsSkinButton(parent);
  b->setText(texte);
  b->setFixedHeight(25);
  b->setMinimumWidth(std::max(90, b->fontMetrics().horizontalAdvance(texte) + 24));
  return b;
}

struct TBoutonsLancement {
  QAbstractButton *lancer, *arreter, *fermer;
};

// The row both computing windows end with: start, stop (off until a run
// starts) and close, which hides the window.
TBoutonsLancement RangeeDeLancement(TQLSkinFormArrondie* fiche, QVBoxLayout* pile, const QString& texteLancer,
                                    const QString& texteArreter, const QString& texteFermer,
                                    std::function<void()> lancer, std::function<void()> arreter) {
  auto* rangee = new QHBoxLayout;
  TBoutonsLancement b{Bouton(texteLancer, fiche->Client()), Bouton(texteArreter, fiche->Client()),
                      Bouton(texteFermer, fiche->Client())};
  b.arreter->setEnabled(false);
  rangee->addStretch();
  for (QAbstractButton* x : {b.lancer, b.arreter, b.fermer}) rangee->addWidget(x);
  pile->addLayout(rangee);
  QObject::connect(b.lancer, &QAbstractButton::clicked, fiche, std::move(lancer));
  QObject::connect(b.arreter, &QAbstractButton::clicked, fiche, std::move(arreter));
  QObject::connect(b.fermer, &QAbstractButton::clicked, fiche, [fiche] { fiche->hide(); });
  return b;
}

// The texts of a window take the skin's text font, the one its buttons take
// too: Arial 8 until a skin gives its own.
void PoliceDesTextes(TQLSkinFormArrondie* fiche) {
  fiche->setFont(PoliceQt("Arial", 8));
  fiche->OnPostInitSkinData = [fiche](TQLbsSkinData* skin) {
    if (skin && fiche->GetUseSkinFont() && skin->NombrePolices() > 0) fiche->setFont(skin->Police(0).police);
  };
}

int32_t Demander(const std::string& texte, uint32_t boutons) {
  return AfficherBoiteDeDialogue(true, texte, "", true, 0, 0, 0, nullptr, boutons, GB_Confirmation);
}

// A user who may not change the courses, or whose profile may not run the
// automatic placement, is told why nothing starts.
bool RefuseSansModification(IPortCalculateur& port) {
  const TChaineRessource* refus = !port.ModificationCoursPermise()    ? &EcrCalcuModificationCoursInterdite
                                  : !port.DroitPlacementAutomatique() ? &EcrCalcuPlacementAutomatiqueInterdit
                                                                      : nullptr;
  if (!refus) return false;
  AfficherBoiteDeDialogue(true, refus->Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  return true;
}

// The options scroll when the screen is too low for them all, so that the
// figures and the buttons under them stay in sight. It wishes for the whole
// of its options, not for the few lines a scroll area asks by default, and
// for the room of its bar beside them, so that the bar, when it comes,
// cuts no option's text.
class TDefilementOptions : public QScrollArea {
 public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const QSize options = widget() ? widget()->sizeHint() : QSize();
    const int32_t cadre = 2 * frameWidth();
    return {options.width() + cadre + verticalScrollBar()->sizeHint().width(), options.height() + cadre};
  }
};

void Couleur(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}

// The failed courses, each with why it failed, a few at most: a planner
// reads there what the figures' "En échec" is made of.
QLabel* LabelRaisons(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  Couleur(l, Qt::darkRed);
  l->hide();
  return l;
}

void MontrerRaisons(QLabel* l, IPortCalculateur& port, const TypeDomaineHebdomadaire& semaines) {
  constexpr std::size_t montrees = 5;
  const std::vector<std::string> lignes = port.RaisonsDesEchecs(semaines);
  QStringList texte;
  for (std::size_t i = 0; i < lignes.size() && i < montrees; ++i) texte << QString::fromStdString(lignes[i]);
  if (lignes.size() > montrees) texte << Q(EcrCalcuAutresEchecs).arg(lignes.size() - montrees);
  l->setText(texte.join('\n'));
  l->setVisible(!texte.isEmpty());
  // The window grows to show them rather than squeeze its figures.
  if (auto* fiche = qobject_cast<TQLSkinFormArrondie*>(l->window())) {
    const int32_t voulue = fiche->Client()->layout()->sizeHint().height();
    if (voulue > fiche->ClientHeight()) fiche->SetClientSize(fiche->ClientWidth(), voulue);
  }
}

}  // namespace

std::string TexteTempsEcoule(uint32_t ticks, const std::string& separateurHeures, const std::string& suffixeMinutes) {
  if (ticks < 30) return {};
  const uint32_t heures = ticks / 1800, minutes = ticks % 1800 / 30;
  std::string t;
  if (heures > 0) t = std::to_string(heures) + separateurHeures;
  return t + std::to_string(minutes) + suffixeMinutes;
}

// --- Calculation window ----------------------------------------------------

namespace {
std::vector<TOngletParametresCalcul>& OngletsInstalles() {
  static std::vector<TOngletParametresCalcul> onglets;
  return onglets;
}
}  // namespace

void InstallerOngletsParametresCalcul(std::vector<TOngletParametresCalcul> onglets) {
  OngletsInstalles() = std::move(onglets);
}
const std::vector<TOngletParametresCalcul>& OngletsParametresCalcul() { return OngletsInstalles(); }

void TFicheCalcul::ChoisirOnglet(int index) {
  // An entry running on the page shown keeps its tab: the page it writes
  // to would go with the tab left. The entry learns that it was refused.
  if (index != ongletCourant_ && TesterSaisieEnCours()) {
    EtatSaisie() |= SaisieAnnulee;
    const QSignalBlocker bloque(onglets_);
    onglets_->setCurrentIndex(ongletCourant_);
    return;
  }
  ongletCourant_ = index;
  // One page at a time: the page left is dropped, so that the next one
  // reads the settings as they now stand.
  delete page_;
  page_ = nullptr;
  const auto& onglets = OngletsParametresCalcul();
  const bool autre = index >= 0 && index != ongletPlacement_ && std::size_t(index) < onglets.size();
  if (autre && onglets[std::size_t(index)].creer) {
    // In the room the placement options take, scrolled when the page asks
    // for more.
    auto* defilement = new QScrollArea(panelCriteres_);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    if (QWidget* page = onglets[std::size_t(index)].creer(defilement)) {
      // A settings page is drawn for the settings window, wider than this
      // one, and places its parts by hand: it asks for no size, so the
      // extent of its parts is its wish. Below that it scrolls rather than
      // cut its right side off, and the window grows to show it whole where
      // the screen allows.
      const QRect parts = page->childrenRect();
      const QSize voulue = page->sizeHint().expandedTo(QSize(parts.right() + 1, parts.bottom() + 1));
      page->setMinimumSize(voulue);
      defilement->setWidget(page);
      page_ = defilement;
      if (auto* pile = qobject_cast<QBoxLayout*>(panelCriteres_->layout())) pile->addWidget(page_, 1);
      page_->show();
      int32_t manque = voulue.width() - panelCriteres_->width();
      if (voulue.height() > panelCriteres_->height() - onglets_->height())
        manque += defilement->verticalScrollBar()->sizeHint().width();
      if (manque > 0) {
        SetClientSize(ClientWidth() + manque, ClientHeight());
        AjusterALEcran(false);
      }
    } else {
      delete defilement;
    }
  }
  if (defilementPreference_) defilementPreference_->setVisible(!page_);
}

TFicheCalcul::TFicheCalcul(IPortCalculateur& port, THorloge horloge, QWidget* parent)
    : TQLSkinFormArrondie(parent), port_(port), horloge_(std::move(horloge)) {
  PoliceDesTextes(this);
  SetCaption(Q(EcrCalcuTitreFenetre));
  auto* pile = new QVBoxLayout(Client());
  panelCriteres_ = new QWidget(Client());
  pile->addWidget(panelCriteres_, 1);
  // The settings that the placement uses, one tab each; the placement
  // preferences are the tab this window owns.
  auto* criteres = new QVBoxLayout(panelCriteres_);
  criteres->setContentsMargins(0, 0, 0, 0);
  onglets_ = new QTabBar(panelCriteres_);
  criteres->addWidget(onglets_);
  if (TParametresUtilisateur* parametres = port_.ParametresUtilisateur()) {
    for (const TOngletParametresCalcul& o : OngletsParametresCalcul()) {
      const std::string titre = TraduireCle(o.cleTitre);
      onglets_->addTab(QString::fromStdString(titre.empty() ? o.cleTitre : titre));
    }
    ongletPlacement_ = onglets_->addTab(Q(SupConstPlacement));
    TContextePreferencePlacement contexte;
    contexte.droitPlacementAutomatique = port_.DroitPlacementAutomatique();
    contexte.recompter = [this] { Actualiser(); };
    auto* defilement = new TDefilementOptions(panelCriteres_);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setWidgetResizable(true);
    defilement->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    preference_ = new TFichePreferencePlacementAuto(*parametres, std::move(contexte), defilement);
    defilement->setWidget(preference_);
    criteres->addWidget(defilement, 1);
    defilementPreference_ = defilement;
    // The options the placement reads come first in view; the other
    // settings are a tab away.
    onglets_->setCurrentIndex(ongletPlacement_);
    ongletCourant_ = ongletPlacement_;
    connect(onglets_, &QTabBar::currentChanged, this, [this](int index) { ChoisirOnglet(index); });
  } else {
    panelCriteres_->hide();
  }
  auto* resultats = new QGroupBox(Q(EcrCalcuEnCours), Client());
  auto* grille = new QGridLayout(resultats);
  // Each column's heading sits over its figures, which are right-aligned.
  const TChaineRessource* colonnes[2] = {&EcrCalcuExtraits, &SupConstTotal3};
  for (int j = 0; j < 2; ++j) {
    titres_[j] = new QLabel(Q(*colonnes[j]));
    titres_[j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grille->addWidget(titres_[j], 0, j + 1);
  }
  const TChaineRessource* lignes[4] = {&SupConstEn_échec3, &SupConstVerrouillés2, &SupConstPlacés2, &EcrCalcuReste};
  for (int i = 0; i < 4; ++i) {
    grille->addWidget(new QLabel(Q(*lignes[i])), i + 1, 0);
    for (int j = 0; j < 2; ++j) {
      figures_[i][j] = new QLabel(Q(EcrCalcuCalcul));
      figures_[i][j]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grille->addWidget(figures_[i][j], i + 1, j + 1);
    }
  }
  grille->addWidget(new QLabel(Q(EcrCalcuPlacementCours)), 5, 0);
  gaugeCalcul_ = new TQLbsSkinGauge(resultats);
  grille->addWidget(gaugeCalcul_, 5, 1, 1, 2);
  labelResolution_ = new QLabel(Q(EcrCalcuResolution));
  grille->addWidget(labelResolution_, 6, 0);
  jaugeResolution_ = new TQLbsSkinGauge(resultats);
  grille->addWidget(jaugeResolution_, 6, 1, 1, 2);
  coursReclasser_ = new QLabel(Q(EcrCalcuCoursReclasser));
  aReclasser_ = new QLabel("0");
  grille->addWidget(coursReclasser_, 7, 0);
  grille->addWidget(aReclasser_, 7, 1);
  pile->addWidget(resultats);
  raisons_ = LabelRaisons(Client());
  pile->addWidget(raisons_);
  checkInit_ = new QCheckBox(Q(SupConstRéinitialiser_la_famille_des_cours_dépla8), Client());
  pile->addWidget(checkInit_);
  avertissement_ = new QLabel(Client());
  avertissement_->setWordWrap(true);
  avertissement_->setTextFormat(Qt::PlainText);
  Couleur(avertissement_, Qt::darkRed);
  avertissement_->hide();
  // Right over the launch button, the width of the window: what a launch
  // would move is read before the click.
  pile->addWidget(avertissement_);
  const TBoutonsLancement boutons =
      RangeeDeLancement(this, pile, Q(SupConstLancer_le_calcul3), Q(SupConstArrêter_le_calcul4), Q(SupConstFermer1),
                        [this] { LancerCalcul(); }, [this] { Abandonner(); });
  lancer_ = boutons.lancer;
  abandonner_ = boutons.arreter;
  annuler_ = boutons.fermer;
  AjusterALEcran(true);
}

// No taller than the screen it opens on (the options scroll then), and
// whole on it: a fixed height put the buttons below the bottom of a
// 1024 x 768 screen. Made, it is as tall as its parts wish; shown again,
// it keeps the size it has where the screen holds it.
void TFicheCalcul::AjusterALEcran(bool commeVoulue) {
  const QSize voulue = Client()->layout()->sizeHint();
  int32_t largeur = commeVoulue ? std::max(460, voulue.width()) : ClientWidth();
  int32_t hauteur = commeVoulue ? voulue.height() : ClientHeight();
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!ecran) return SetClientSize(largeur, hauteur);
  const QRect zone = ecran->availableGeometry();
  // The caption and borders around the client, and the frame the window
  // manager adds once the window is shown.
  const QSize autour = frameGeometry().size() - QSize(ClientWidth(), ClientHeight());
  largeur = std::min(largeur, zone.width() - autour.width());
  hauteur = std::min(hauteur, zone.height() - autour.height());
  if (largeur != ClientWidth() || hauteur != ClientHeight()) SetClientSize(largeur, hauteur);
  if (!zone.contains(frameGeometry())) move(CoinDansZone(pos(), frameGeometry().size(), zone));
}

TFicheCalcul::~TFicheCalcul() {
  if (patience_) patience_->Masquer();
}

bool TFicheCalcul::Interrompu() {
  if (phase_ == PC_Amelioration && !interrompu_ && patience_) interrompu_ = patience_->Interrompu();
  if (phase_ == PC_Solutionneur && !interrompu_) {
    const uint64_t ecoule = horloge_() - debutSolutionneur_;
    jaugeResolution_->AffecterBornesEtValeur(0, int32_t(BudgetSolutionneurCoursMs),
                                             int32_t(std::min(ecoule, BudgetSolutionneurCoursMs)));
    if (ecoule >= DelaiAffichageResolutionMs) {
      jaugeResolution_->show();
      labelResolution_->show();
    }
    if (ecoule >= BudgetSolutionneurCoursMs) interrompu_ = true;
  }
  return interrompu_;
}

void TFicheCalcul::AfficherPasse(uint32_t passe, uint32_t maximum) {
  if (phase_ == PC_Solutionneur && maximum > 0) aReclasser_->setText(QString("%1/%2").arg(passe).arg(maximum));
}

void TFicheCalcul::FinPhase() {
  phase_ = PC_EnCours;
  if (!confirme_) interrompu_ = false;
}

void TFicheCalcul::Phase(int32_t genre, bool actif) {
  switch (genre) {
    case PC_ComptagePlaces:
      if (actif) {
        phase_ = PC_ComptagePlaces;
        Couleur(aReclasser_, QColor(0, 160, 0));
      } else {
        aReclasser_->setPalette(palette());
        FinPhase();
      }
      break;
    case PC_Amelioration:
      if (actif) {
        phase_ = PC_Amelioration;
        patience_ = CreerPatienceSkinnee(SupCalcuOptimisationEnCours.Texte(), QLPOAvecInterruption | QLPOInfinie);
        patience_->Afficher();
      } else {
        if (patience_) patience_->Masquer();
        patience_ = nullptr;
        FinPhase();
      }
      break;
    case PC_Solutionneur:
      if (actif) {
        phase_ = PC_Solutionneur;
        Couleur(coursReclasser_, Qt::red);
        Couleur(aReclasser_, Qt::red);
        coursReclasser_->setText(Q(EcrCalcuPasseResoluteur));
        aReclasser_->clear();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        debutSolutionneur_ = horloge_();
        jaugeResolution_->AffecterBornesEtValeur(0, int32_t(BudgetSolutionneurCoursMs), 0);
      } else {
        jaugeResolution_->AffecterBornesEtValeur(0, int32_t(BudgetSolutionneurCoursMs),
                                                 int32_t(BudgetSolutionneurCoursMs));
        FinPhase();
        Couleur(coursReclasser_, Qt::black);
        Couleur(aReclasser_, Qt::black);
        coursReclasser_->setText(Q(EcrCalcuCoursReclasser));
        aReclasser_->setText("0");
        QApplication::restoreOverrideCursor();
        jaugeResolution_->hide();
        labelResolution_->hide();
      }
      break;
    case PC_ArretSurEchec:
      if (actif) phase_ = PC_ArretSurEchec;
      break;
    default: break;
  }
}

void TFicheCalcul::Actualiser() {
  const TFiguresHeures f = port_.CompterHeures(semaines_);
  if (phase_ == PC_Repos) lancer_->setEnabled(f.coursExtraitCompte);
  gaugeCalcul_->AffecterBornesEtValeur(0, int32_t(f.totalExtraits), int32_t(f.totalExtraits - f.extraits[3]));
  for (int i = 0; i < 4; ++i) {
    figures_[i][0]->setText(QString::fromStdString(port_.TexteDuree(2 * f.extraits[size_t(i)])));
    figures_[i][1]->setText(QString::fromStdString(port_.TexteDuree(2 * f.total[size_t(i)])));
  }
  // Before a launch: the placed courses the run may move. Hand placements
  // are locked when the user's option says so; otherwise they are placed
  // courses like the calculator's own, which its improvement moves.
  if (phase_ != PC_Repos) return;
  const TParametresUtilisateur* parametres = port_.ParametresUtilisateur();
  const bool mainsVerrouillees = parametres && parametres->EtatPosition() == 1;
  const double places = f.extraits[2];
  avertissement_->setVisible(!mainsVerrouillees && places > 0);
  const QString duree = QString::fromStdString(port_.TexteDuree(2 * places)).trimmed();
  avertissement_->setText(Q(EcrCalcuCoursPlacesDeplaces).arg(duree));
}

void TFicheCalcul::AfficherNombre(uint32_t n) {
  if (phase_ == PC_ComptagePlaces && (n % 10 == 0 || interrompu_))
    aReclasser_->setText(QString::number(n));
  else if (phase_ == PC_ArretSurEchec)
    coursEnEchec_ = n;
}

void TFicheCalcul::EntrerEnCours(bool valeur) {
  enCours_ = valeur;
  for (QWidget* w : std::initializer_list<QWidget*>{lancer_, annuler_, panelCriteres_, checkInit_})
    w->setEnabled(!valeur);
  abandonner_->setEnabled(valeur);
}

void TFicheCalcul::LancerCalcul() {
  if (RefuseSansModification(port_)) return;
  avertissement_->hide();
  port_.DefinirReinitialiserFamille(checkInit_->isChecked());
  EntrerEnCours(true);
  phase_ = PC_EnCours;
  coursEnEchec_ = 0;
  const TOptionsCalcul options = port_.Options();
  const uint32_t drapeaux =
      (options.resoudreEchecs ? PA_ResoudreEchecs : 0) | (options.arretPremierEchec ? PA_ArretPremierEchec : 0);
  interrompu_ = confirme_ = false;
  struct Fin {
    TFicheCalcul* f;
    ~Fin() {
      f->checkInit_->setChecked(false);
      f->phase_ = PC_Repos;
      f->EntrerEnCours(false);
      f->Actualiser();
    }
  } fin{this};
  port_.PlacerAutomatiquement(*this, drapeaux, semaines_);
  MontrerRaisons(raisons_, port_, semaines_);
  checkInit_->setChecked(false);
  port_.ActualiserApresCalcul(coursEnEchec_);
  if (ficheCoursVisible_) port_.AfficherFicheCours(false);
}

void TFicheCalcul::Abandonner() {
  if (phase_ >= PC_ComptagePlaces && phase_ <= PC_ArretSurEchec) {
    // The phase in hand stops at once; only a confirmed stop ends the run.
    interrompu_ = true;
    if (phase_ == PC_ComptagePlaces && !confirme_) {
      if (Demander(SupConstVoulezVousInterrompreLePlacement.Texte(), MDB_Oui | MDB_Non) == MR_Oui) confirme_ = true;
    } else if (phase_ == PC_Solutionneur && !confirme_) {
      if (Demander(EcrCalcuConfirmArretResoluteur.Texte(), MDB_Oui | MDB_Non | MDB_Annuler) == MR_Oui)
        confirme_ = true;
    }
  } else if (phase_ == PC_EnCours && !interrompu_) {
    if (Demander(SupConstVoulezVousInterrompreLePlacement.Texte(), MDB_Oui | MDB_Non) == MR_Oui)
      interrompu_ = confirme_ = true;
  }
}

void TFicheCalcul::showEvent(QShowEvent* e) {
  ficheCoursVisible_ = port_.FicheCoursVisible();
  port_.AfficherFicheCours(false);
  setWindowModality(Qt::ApplicationModal);
  jaugeResolution_->hide();
  labelResolution_->hide();
  semaines_ = port_.SemainesTraitees();
  phase_ = PC_Repos;
  // The window is kept while hidden; its tab shows the options of now.
  if (preference_) static_cast<TFichePreferencePlacement*>(preference_)->Charger();
  Actualiser();
  MontrerRaisons(raisons_, port_, semaines_);
  AjusterALEcran(false);
  TQLSkinFormArrondie::showEvent(e);
}

void TFicheCalcul::hideEvent(QHideEvent* e) {
  TQLSkinFormArrondie::hideEvent(e);
  if (ficheCoursVisible_ || coursEnEchec_ != 0) port_.AfficherFicheCours(true);
}

// The window stays while the placement runs; the close box or Escape
// meanwhile is the planner asking to stop it, as "Arrêter le calcul" does.
void TFicheCalcul::closeEvent(QCloseEvent* e) {
  if (!enCours_) return TQLSkinFormArrondie::closeEvent(e);
  e->ignore();
  Abandonner();
}

// --- Solver window ---------------------------------------------------------

namespace {
TFicheSolutioneur* solutioneurOuvert = nullptr;
}

TFicheSolutioneur::TFicheSolutioneur(IPortCalculateur& port, QWidget* parent)
    : TQLSkinFormArrondie(parent), port_(port) {
  PoliceDesTextes(this);
  solutioneurOuvert = this;
  auto* pile = new QVBoxLayout(Client());
  auto* visu = new QGridLayout;
  label1_ = new QLabel;
  label2_ = new QLabel;
  temps_ = new QLabel;
  passe_ = new QLabel(" :");
  echecs_ = new QLabel;
  sansSolution_ = new QLabel;
  solution_ = new QLabel;
  jauge_ = new TQLbsSkinGauge(Client());
  visu->addWidget(new QLabel(Q(EcrSolutEchecAResoudre)), 0, 0);
  visu->addWidget(echecs_, 0, 1);
  visu->addWidget(new QLabel(Q(EcrSolutSolutionsTrouvees)), 1, 0);
  visu->addWidget(solution_, 1, 1);
  visu->addWidget(new QLabel(Q(EcrSolutCoursSansSolution)), 2, 0);
  visu->addWidget(sansSolution_, 2, 1);
  visu->addWidget(new QLabel(Q(EcrSolutCoursTraites)), 3, 0);
  visu->addWidget(passe_, 3, 1);
  visu->addWidget(jauge_, 4, 0, 1, 2);
  visu->addWidget(new QLabel(Q(SupConstTempsEcoule)), 5, 0);
  visu->addWidget(temps_, 5, 1);
  visu->addWidget(label1_, 6, 0, 1, 2);
  visu->addWidget(label2_, 7, 0, 1, 2);
  raisons_ = LabelRaisons(Client());
  visu->addWidget(raisons_, 8, 0, 1, 2);
  pile->addLayout(visu);
  fractionnerFixes_ = new QCheckBox(Q(EcrCalcuEcrSolutFractionnerCoursFixes), Client());
  checkInit_ = new QCheckBox(Q(SupConstRéinitialiser_la_famille_des_cours_dépla8), Client());
  pile->addWidget(fractionnerFixes_);
  pile->addWidget(checkInit_);
  const TBoutonsLancement boutons =
      RangeeDeLancement(this, pile, Q(EcrSolutLancerRechercheSolutions), Q(SupConstInterrompre1), Q(SupConstFermer),
                        [this] { Lancer(); }, [this] { DemanderInterruption(); });
  lancer_ = boutons.lancer;
  interrompre_ = boutons.arreter;
  fermer_ = boutons.fermer;
  connect(fractionnerFixes_, &QCheckBox::toggled, this, [this](bool v) { port_.DefinirFractionnerFixes(v); });
  minuterie_.setInterval(2000);
  connect(&minuterie_, &QTimer::timeout, this, [this] { Tic(); });
  SetClientSize(460, 300);
}

TFicheSolutioneur::~TFicheSolutioneur() {
  if (solutioneurOuvert == this) solutioneurOuvert = nullptr;
}

TFicheSolutioneur* TFicheSolutioneur::Ouverte() { return solutioneurOuvert; }

void TFicheSolutioneur::AfficherPasse(uint32_t passe, uint32_t maximum) {
  passeEnCours_ = passe;
  passesPrevues_ = maximum;
  if (passe == 1)
    passe_->setText("(" + Q(SupConst1ère_passe3) + ") :");
  else
    passe_->setText("(" + QString::number(passe) + Q(SupOptimEmePasse) + ") :");
}

void TFicheSolutioneur::AfficherEchecs(int64_t total, int64_t reste, int64_t jaugeMax, int64_t jaugePosition,
                                       int64_t sansSolution) {
  const int64_t pph = std::max<int32_t>(1, port_.PlacesParHeure());
  // The gauge runs over the passes the search may make, so that it moves
  // with each pass even when a pass holds one course.
  const int64_t passes = enCours_ && passesPrevues_ > 1 ? passesPrevues_ : 1;
  const int64_t faites = passes > 1 && passeEnCours_ > 0 ? std::min<int64_t>(passeEnCours_, passes) - 1 : 0;
  jauge_->AffecterBornesEtValeur(0, int32_t(jaugeMax * passes / pph),
                                 int32_t((faites * jaugeMax + jaugePosition) / pph));
  auto duree = [this](int64_t v) { return QString::fromStdString(port_.TexteDuree(2.0 * double(v))); };
  echecs_->setText(duree(reste));
  sansSolution_->setText(duree(sansSolution));
  solution_->setText(duree(total - reste - sansSolution));
}

void TFicheSolutioneur::showEvent(QShowEvent* e) {
  SetCaption("  " + Q(EcrSolutRechercheSolutionEchecs));
  port_.AfficherFicheCours(false);
  interrompu_ = false;
  temps_->clear();
  passe_->setText(" :");
  Recompter();
  const QSignalBlocker bloque(fractionnerFixes_);
  fractionnerFixes_->setChecked(port_.Options().fractionnerFixes);
  TQLSkinFormArrondie::showEvent(e);
}

// The weeks and the failures to solve as they stand now. The window holds
// no other window while it waits, so the base may have changed, or closed,
// since it was shown: a search over figures of then would claim failures
// solved that it never saw.
int64_t TFicheSolutioneur::Recompter() {
  label1_->clear();
  label2_->clear();
  semaines_ = port_.SemainesTraitees();
  const int64_t a = port_.VolumeEchecs(semaines_, port_.Options().fractionnerFixes);
  lancer_->setEnabled(a > 0);
  if (a <= 0) label1_->setText(Q(SupOptimAucunCoursEnEchec));
  MontrerRaisons(raisons_, port_, semaines_);
  AfficherEchecs(a, a, a, 0, 0);
  return a;
}

// The search goes on while its window is hidden, out of the planner's reach:
// closing it while it runs is asking to stop it.
void TFicheSolutioneur::closeEvent(QCloseEvent* e) {
  if (!enCours_) return TQLSkinFormArrondie::closeEvent(e);
  e->ignore();
  if (!interrompu_) DemanderInterruption();
}

void TFicheSolutioneur::DemanderInterruption() {
  if (Demander(SupConstVoulezVousInterrompreLaRecherche.Texte(), MDB_Oui | MDB_Non) == MR_Oui) interrompu_ = true;
}

void TFicheSolutioneur::Tic() {
  ++ticks_;
  if (ticks_ % 30 == 0)
    temps_->setText(QString::fromStdString(
        TexteTempsEcoule(ticks_, SupConstSeparateurHeures.Texte(), SupConstSuffixeMinutes.Texte())));
}

void TFicheSolutioneur::Lancer() {
  if (RefuseSansModification(port_) || Recompter() <= 0) return;
  port_.DefinirReinitialiserFamille(checkInit_->isChecked());
  checkInit_->setChecked(false);
  interrompre_->setEnabled(true);
  for (QWidget* w : std::initializer_list<QWidget*>{lancer_, fermer_, fractionnerFixes_, checkInit_})
    w->setEnabled(false);
  label1_->clear();
  label2_->clear();
  passe_->setText("(" + Q(SupConst1ère_passe3) + ") :");
  temps_->setText(Q(SupConst0mn1));
  ticks_ = 0;
  passeEnCours_ = passesPrevues_ = 0;
  interrompu_ = false;
  minuterie_.start();
  enCours_ = true;
  // After a search that failed the window is left as before it: closable,
  // its boxes free, and able to be run again.
  auto rendre = [this](bool relancer) {
    interrompre_->setEnabled(false);
    lancer_->setEnabled(relancer);
    for (QWidget* w : std::initializer_list<QWidget*>{fermer_, fractionnerFixes_, checkInit_}) w->setEnabled(true);
  };
  try {
    // The search lets events through to keep this window alive: the other
    // windows wait meanwhile, so that nothing changes the base under it and
    // no other computation starts inside it.
    std::vector<QPointer<QWidget>> tenues;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->isVisible() && w->isEnabled()) tenues.emplace_back(w);
    for (QWidget* w : tenues) w->setEnabled(false);
    struct Fin {
      TFicheSolutioneur* f;
      std::vector<QPointer<QWidget>>& tenues;
      ~Fin() {
        f->minuterie_.stop();
        f->enCours_ = false;
        for (QWidget* w : tenues)
          if (w) w->setEnabled(true);
      }
    } fin{this, tenues};
    port_.ReinitialiserEchecs(semaines_);
    port_.ResoudreEchecs(*this, semaines_);
    port_.ActualiserApresCalcul(0);
  } catch (...) {
    rendre(true);
    throw;
  }
  // Ended: the gauge is full, whichever pass the search stopped at.
  jauge_->setValue(jauge_->maximum());
  label1_->setText(Q(EcrSolutRechercheTerminee));
  const int64_t a = port_.VolumeEchecs(semaines_, port_.Options().fractionnerFixes);
  MontrerRaisons(raisons_, port_, semaines_);
  if (a == 0)
    label2_->setText(Q(EcrSolutTousEchecsResolus));
  else if (a == 1)
    label2_->setText(Q(EcrSolutEchecNonResolu));
  else
    label2_->setText(Q(EcrSolutEchecsNonResolus).replace("%s", QString::fromStdString(port_.TexteDuree(2.0 * a))));
  rendre(a > 0);
}

// --- Place-and-arrange window ----------------------------------------------

TFichePlacerEtAmenager::TFichePlacerEtAmenager(QWidget* parent) : TQLSkinFormArrondie(parent) {
  PoliceDesTextes(this);
  // The search lets events through to keep its window alive: the other
  // windows wait, so that nothing changes the base under it.
  setWindowModality(Qt::ApplicationModal);
  SetCaption(Q(EcrPlaceRechSolutionsEnCours));
  auto* pile = new QVBoxLayout(Client());
  passe_ = new QLabel(Q(SupConst1er_niveau_de_recherche4), Client());
  jauge_ = new TQLbsSkinGauge(Client());
  jauge_->AffecterBornesEtValeur(0, 100, 0);
  interrompre_ = Bouton(Q(SupConstInterrompre1), Client());
  connect(interrompre_, &QAbstractButton::clicked, this, [this] { interrompu_ = true; });
  pile->addWidget(passe_);
  pile->addWidget(jauge_);
  pile->addWidget(interrompre_, 0, Qt::AlignHCenter);
  SetClientSize(360, 110);
}

void TFichePlacerEtAmenager::AfficherNiveau(const std::string& texte) {
  passe_->setText(QString::fromStdString(texte));
  repaint();
}
void TFichePlacerEtAmenager::SetPosition(int32_t v) {
  jauge_->setValue(v);
  repaint();
}
void TFichePlacerEtAmenager::SetMinimum(int32_t v) {
  jauge_->setMinimum(v);
  repaint();
}
void TFichePlacerEtAmenager::SetMaximum(int32_t v) {
  jauge_->setMaximum(v);
  repaint();
}
void TFichePlacerEtAmenager::Avancer(int32_t pas) {
  jauge_->setValue(jauge_->value() + pas);
  repaint();
}

}  // namespace vt
