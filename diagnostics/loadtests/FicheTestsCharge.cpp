/*
 * Shows the load-test console as a window and passes the user's actions on to the console object,
 * which holds the tests and decides what runs. Control goes both ways: buttons, combo boxes and
 * clicks call the console, and the console calls back through functions set in the constructor to
 * repaint lists, buttons and title. The lists hold no test data; their cells ask the console for
 * the test of a row each time they are drawn. One window exists at a time, tracked by a guarded
 * pointer, and closing it waits until no run is in progress.
 */
#include "diagnostics/loadtests/FicheTestsCharge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "diagnostics/loadtests/rules/GestionnaireTestsCharge.h"
#include "foundation/services/TacheSauvegarde.h"
#include "ui/lists/columns/ColonnesDessinees.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

// The guarded pointer turns null by itself when the window is destroyed, so the next opening
// builds a new one instead of using a dead object.
QPointer<TFicheTestsCharge>& InstanceCourante() {
  static QPointer<TFicheTestsCharge> instance;
  return instance;
}

const char* const TitresListes[NombreGroupesTestCharge] = {"Tests mode modification", "Tests mode exclusif",
                                                           "Tests mode consultation"};

// The five points of the lists: the state of a test, or its selection.
QImage Point(uint8_t etat) {
  QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  static const QColor couleurs[] = {QColor(160, 160, 160), QColor(40, 90, 220), QColor(30, 170, 60),
                                    QColor(210, 40, 40), QColor(240, 170, 0)};
  // A state above ETC_Avertissement takes the first colour, which keeps the index inside the
  // table.
  const QColor c = couleurs[etat <= ETC_Avertissement ? etat : 0];
  QRadialGradient relief(QPointF(5, 5), 8);
  relief.setColorAt(0, c.lighter(160));
  relief.setColorAt(1, c);
  p.setBrush(relief);
  p.setPen(c.darker(140));
  p.drawEllipse(QRectF(1, 1, 12, 12));
  if (etat == ETC_Avertissement) {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(QPointF(7, 3.5), QPointF(7, 8));
    p.drawPoint(QPointF(7, 10.5));
  }
  return image;
}

QString HeureMinuteSeconde(TDateTime t) {
  // The fraction of the day is rounded to whole seconds: 0.5 gives 43200, shown as 12:00:00. A
  // time within half a second of midnight rounds up to 86400, and the modulo turns that into
  // 00:00:00 instead of 24:00:00.
  const int32_t s = int32_t(std::lround((t - std::floor(t)) * 86400.0)) % 86400;
  return QString("%1:%2:%3").arg(s / 3600, 2, 10, QChar('0')).arg(s / 60 % 60, 2, 10, QChar('0')).arg(s % 60, 2, 10,
                                                                                                       QChar('0'));
}

// Minutes, seconds, comma, milliseconds.
QString DureeTexte(TDateTime d) {
  // A duration is counted in days: 0.001 is 86400 ms, shown as 1:26,400. Minutes are not wrapped
  // into hours, so two hours read 120:00,000.
  const int64_t ms = std::llround(d * 86400000.0);
  return QString("%1:%2,%3").arg(ms / 60000).arg(ms / 1000 % 60, 2, 10, QChar('0')).arg(ms % 1000, 3, 10, QChar('0'));
}

class TMinuterieQt : public IMinuterieTache {
 public:
  TMinuterieQt() { minuterie_.setSingleShot(true); }
  void Armer(uint32_t ms, std::function<void()> echeance) override {
    // The previous callback is dropped first; otherwise arming the timer again would run the old
    // one as well as the new one.
    minuterie_.disconnect();
    QObject::connect(&minuterie_, &QTimer::timeout, std::move(echeance));
    // QTimer takes a signed int, so a longer delay is capped at INT32_MAX instead of turning
    // negative.
    minuterie_.start(int(std::min<uint32_t>(ms, uint32_t(INT32_MAX))));
  }
  void Arreter() override { minuterie_.stop(); }
  bool Armee() const override { return minuterie_.isActive(); }

 private:
  QTimer minuterie_;
};

}  // namespace

void InstallerMinuteriesTachesQt() {
  InstallerFabriqueMinuterieTache([] { return std::make_unique<TMinuterieQt>(); });
}

TFicheTestsCharge* TFicheTestsCharge::Instance() { return InstanceCourante(); }

TFicheTestsCharge::TFicheTestsCharge(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), console_(std::make_unique<TConsoleTestsCharge>()) {
  setObjectName("FicheTestsCharge");
  setWindowTitle("Tests charge");
  resize(1225, 459);
  auto* principal = new QVBoxLayout(this);
  auto* panneauListes = new QHBoxLayout;
  for (uint8_t g = 0; g < NombreGroupesTestCharge; ++g) {
    auto* colonne = new QVBoxLayout;
    auto* titre = new QLabel(TitresListes[g], this);
    colonne->addWidget(titre);
    listes_[g] = new TQLSkinListe(this);
    listes_[g]->setObjectName(QString("ListeTests%1").arg(g));
    // Every column of a list shows without scrolling.
    listes_[g]->setMinimumWidth(g == GTC_AccesModification ? 400 : 300);
    colonne->addWidget(listes_[g], 1);
    panneauListes->addLayout(colonne, g == GTC_AccesModification ? 2 : 1);
    DeclarerColonnes(g);
  }
  auto* droite = new QVBoxLayout;
  droite->addWidget(new QLabel("Nb.entités à créer par défaut :", this));
  nombre_ = new QComboBox(this);
  nombre_->setObjectName("ComboBoxNbreEntitesACreerParDefaut");
  for (int32_t n : TConsoleTestsCharge::NombresEntites()) nombre_->addItem(QString(" %1").arg(n));
  nombre_->setCurrentIndex(TConsoleTestsCharge::IndiceNombreParDefaut);
  droite->addWidget(nombre_);
  droite->addWidget(new QLabel("Périodicité", this));
  periodicite_ = new QComboBox(this);
  periodicite_->setObjectName("ComboBoxPeriodicite");
  periodicite_->addItem("OneShot");
  for (int32_t m : TConsoleTestsCharge::PeriodesMinutes()) periodicite_->addItem(QString(" %1 mn").arg(m));
  droite->addWidget(periodicite_);
  details_ = new QPlainTextEdit(this);
  details_->setObjectName("CptrDetails");
  details_->setReadOnly(true);
  details_->setLineWrapMode(QPlainTextEdit::NoWrap);
  droite->addWidget(details_, 1);
  panneauListes->addLayout(droite, 3);
  principal->addLayout(panneauListes, 1);

  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutonReprendre_ = new QPushButton("Reprendre", this);
  boutonReprendre_->setObjectName("BoutonReprendre");
  boutonValider_ = new QPushButton("Lancer", this);
  boutonValider_->setObjectName("BoutonValider");
  boutonAnnuler_ = new QPushButton("Cacher", this);
  boutonAnnuler_->setObjectName("BoutonAnnuler");
  boutons->addWidget(boutonReprendre_);
  boutons->addWidget(boutonValider_);
  boutons->addWidget(boutonAnnuler_);
  principal->addLayout(boutons);

  // From here the console can reach the window. The widgets these callbacks use have been created
  // above, so none of them can meet an unset pointer.
  TConsoleTestsCharge& c = *console_;
  c.SurActualiserTout = [this] { ActualiserTout(); };
  // The row number is ignored: the whole visible part of the group's list is repainted.
  c.SurActualiserLigne = [this](uint8_t g, int32_t) { listes_[g]->Liste()->viewport()->update(); };
  c.SurActualiserBoutons = [this](bool f, bool p) { ActualiserBoutons(f, p); };
  c.SurMontrer = [this] { show(); };
  c.EstVisible = [this] { return isVisible(); };
  c.SurViderSelections = [this] {
    for (TQLSkinListe* l : listes_) l->ViderSelection();
    details_->clear();
  };
  // Remembers the window active now and returns a function that activates it again later. The
  // guarded pointer makes that function do nothing if the window has been destroyed in between or
  // if none was active.
  c.GarderFenetreActive = [] {
    QPointer<QWidget> active = QApplication::activeWindow();
    return std::function<void()>([active] {
      if (active) active->activateWindow();
    });
  };
  connect(boutonValider_, &QPushButton::clicked, this, [this] { console_->LancerOuArreter(false); });
  connect(boutonReprendre_, &QPushButton::clicked, this, [this] { console_->LancerOuArreter(true); });
  connect(boutonAnnuler_, &QPushButton::clicked, this, &QWidget::hide);
  // Connected after the combo boxes are filled: adding the first item and setting the default
  // index both change the current index, and would otherwise call the console during construction.
  connect(nombre_, &QComboBox::currentIndexChanged, this, [this](int i) {
    console_->ChoisirNombreEntites(i);
    ActualiserTout();
  });
  connect(periodicite_, &QComboBox::currentIndexChanged, this, [this](int i) { console_->ChoisirPeriodicite(i); });
}

// The console is a member, so it is destroyed after this body has run. The callbacks cleared here
// capture the window, and must not be called while it is being taken apart.
TFicheTestsCharge::~TFicheTestsCharge() {
  // The task stops before the tests and the console it runs go.
  console_->SurActualiserTout = nullptr;
  console_->SurActualiserLigne = nullptr;
  console_->SurActualiserBoutons = nullptr;
  console_->SurMontrer = nullptr;
  console_->EstVisible = nullptr;
  console_->SurViderSelections = nullptr;
}

void TFicheTestsCharge::DeclarerColonnes(uint8_t groupe) {
  TQLSkinListe* liste = listes_[groupe];
  TKvdStringList* l = liste->Liste();
  l->SetDefaultRowHeight(18);
  l->SetFixedRows(1);
  l->SetKvdOptions({});
  const struct {
    const char* id;
    int32_t largeur;
    const char* titre;
  } colonnes[] = {{"TODO", 40, "On"},
                  {"DESC", groupe == GTC_AccesModification ? 180 : 140, "Descriptif"},
                  {"CPTR", 40, "Cptr"},
                  {"DEP", 60, "Dép."},
                  {"TPS", 60, "Duree s,xxx"}};
  // Turns a list row into its test. With one fixed row, row 0 (the headings) gives -1 and no test,
  // and row 1 gives test 0; a row past the end gives none either. The console is asked at each
  // call, so the answer follows changes in the group.
  auto test = [this, groupe](int32_t aRow) -> ITestDeCharge* {
    const int32_t r = aRow - listes_[groupe]->Liste()->FixedRows();
    const auto& tests = console_->TestsDuGroupe(groupe);
    return r < 0 || r >= int32_t(tests.size()) ? nullptr : tests[size_t(r)].get();
  };
  for (const auto& c : colonnes) {
    TypeChaineCourte30 id{};
    id.Definir(c.id);
    auto* info = new TInfoColonneCallbacks(id, c.largeur, 0, c.titre);
    // The drawing functions run long after this loop, when the local column table is gone, so they
    // capture their own copies of the id and the title.
    const QString colonne = c.id;
    const QString titre = c.titre;
    info->SurDessinerTitre = [titre](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect,
                                     TListKvdDrawState) {
      QPainter* p = l->Canvas();
      if (!p) return;
      DessinerTitreGrasAGauche(*p, rect, titre);
    };
    info->SurDessinerCellule = [test, colonne](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                               TListKvdDrawState etat) {
      QPainter* p = l->Canvas();
      ITestDeCharge* t = test(aRow);
      if (!p || !t) return;
      // Saving the painter keeps the white pen of a selected row from carrying over to whatever is
      // drawn next.
      p->save();
      const bool choisie = etat.Contient(TListKvdDrawStateItem::gdSelected);
      // The skin's background outside the first column; an unskinned list keeps its own.
      TQLSkinListe* skinnee = TQLSkinListe::ListeSkinneeDe(l);
      if (colonne != "TODO" && !choisie && skinnee && skinnee->EstSkinnee())
        p->fillRect(rect, QColor(TQLSkinListe::CouleurFond(l)));
      if (choisie) p->setPen(Qt::white);
      // Relies on the order of the states: start time and duration stay blank for a state placed
      // before ETC_Reussi.
      const bool fait = t->Etat() >= ETC_Reussi;
      if (colonne == "TODO" || colonne == "CPTR") {
        // The selection column borrows the state images: an active test is drawn like ETC_Reussi,
        // an inactive one like ETC_NonSelectionne.
        const QImage image = Point(colonne == "TODO" ? uint8_t(t->EstActive() ? ETC_Reussi : ETC_NonSelectionne) : uint8_t(t->Etat()));
        p->drawImage(rect.center().x() - image.width() / 2 + 1, rect.center().y() - image.height() / 2 + 2, image);
      } else {
        QString texte;
        if (colonne == "DESC") {
          std::string d;
          t->Descriptif(d);
          texte = QString::fromStdString(d);
        } else if (colonne == "DEP" && fait) {
          texte = HeureMinuteSeconde(t->Debut());
        } else if (colonne == "TPS" && fait) {
          texte = DureeTexte(t->Duree());
        }
        p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
      }
      p->restore();
    };
    liste->AjouterInfoColonne(info);
  }
  // The same check serves for reaching a first row and for moving on: a row is accepted when it
  // holds a test, which rules out the headings.
  liste->SurAccederAuPremier = [test](TQLSkinListe*, TListCoord c) { return test(c.Y) != nullptr; };
  liste->SurAvancer = liste->SurAccederAuPremier;
  liste->SurSelection = [this, groupe](TQLSkinListe*) { AfficherDetails(groupe); };
  liste->OnMouseUp = [this, groupe](TQLSkinListe* l, QMouseEvent* e) {
    // The position goes through global coordinates because the lookup of the cell expects those of
    // the inner list, not of the widget that received the event.
    const QPoint p = l->Liste()->mapFromGlobal(e->globalPosition().toPoint());
    BasculerSelection(groupe, p.x(), p.y());
  };
}

void TFicheTestsCharge::BasculerSelection(uint8_t groupe, int32_t x, int32_t y) {
  TQLSkinListe* liste = listes_[groupe];
  const TListCoord cellule = liste->Liste()->SourisVersCellule(x, y);
  const int32_t premiere = liste->PositionAffichageColonne(liste->IndiceColonne("TODO")) - 1;
  if (cellule.X != premiere) return;
  const int32_t ligne = cellule.Y - liste->Liste()->FixedRows();
  if (ligne >= int32_t(console_->TestsDuGroupe(groupe).size())) return;
  // A click on the heading row reaches the console as -1, which is no test index; rows below the
  // last test were turned away above.
  console_->BasculerSelection(groupe, ligne < 0 ? -1 : ligne);
  liste->Liste()->viewport()->update();
}

void TFicheTestsCharge::AfficherDetails(uint8_t groupe) {
  // Clearing first leaves the pane empty when no row or several rows are selected.
  details_->clear();
  TQLSkinListe* liste = listes_[groupe];
  if (liste->NombreSelections() != 1) return;
  // The selected row is counted from 1 among the tests, so row 1 is index 0.
  const int32_t r = int32_t(liste->LigneSelectionnee(1)) - 1;
  const auto& tests = console_->TestsDuGroupe(groupe);
  if (r < 0 || r >= int32_t(tests.size())) return;
  QStringList lignes;
  for (const std::string& l : tests[size_t(r)]->Details()) lignes << QString::fromStdString(l);
  details_->setPlainText(lignes.join('\n'));
}

// Brings the row counts into line with the console's groups, then the buttons and title. It must
// run after tests are added or removed, since drawing alone does not change the number of rows.
void TFicheTestsCharge::ActualiserTout() {
  for (uint8_t g = 0; g < NombreGroupesTestCharge; ++g) {
    listes_[g]->InitialiserNombreLignes(int32_t(console_->TestsDuGroupe(g).size()), 0, 0);
    listes_[g]->Liste()->viewport()->update();
  }
  ActualiserBoutons(false, false);
  details_->viewport()->update();
}

// The window keeps no running state of its own: button text, the resume button and the title all
// come from what the console answers here.
void TFicheTestsCharge::ActualiserBoutons(bool forcerEnCours, bool prochainRecalcule) {
  const TConsoleTestsCharge::TAffichageBoutons etat = console_->EtatBoutons(forcerEnCours, prochainRecalcule);
  boutonValider_->setText(etat.arreter ? "Arrêter" : "Lancer");
  boutonReprendre_->setEnabled(etat.reprendre);
  setWindowTitle(QString::fromStdString(etat.titre));
}

void TFicheTestsCharge::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  ActualiserTout();
}

// Closing may take several passes. While a run is in progress, the console is asked to stop, the
// event is refused and a new close is queued; returning to the event loop lets the run finish
// before the next attempt. Hiding the window does not come through here, so it stops nothing.
void TFicheTestsCharge::closeEvent(QCloseEvent* e) {
  if (console_->TacheActive() && console_->Gestionnaire()) console_->Gestionnaire()->SignalerTermine(true);
  // A run in progress ends after its test; the console goes once it has.
  if (console_->EnCours()) {
    console_->LancerOuArreter(false);
    e->ignore();
    QTimer::singleShot(0, this, &QWidget::close);
    return;
  }
  // Reached once no run is in progress. The delete attribute is set at this point, so accepting
  // the event also frees the window and empties the instance pointer.
  console_->RecreerTache();
  setAttribute(Qt::WA_DeleteOnClose);
  QWidget::closeEvent(e);
}

TFicheTestsCharge* AfficherFicheTestsCharge(bool& cree, const TGestionnaireTestsChargePtr& gestionnaire,
                                            QWidget* parent) {
  // Taken by reference so that the assignment below updates the shared pointer and not a local
  // copy. A window that already exists keeps its tests but still receives the manager passed in,
  // and the parent is then ignored.
  QPointer<TFicheTestsCharge>& instance = InstanceCourante();
  cree = !instance;
  if (cree) instance = new TFicheTestsCharge(parent);
  instance->Console().DefinirGestionnaire(gestionnaire);
  return instance;
}

TFicheTestsCharge* CommandeTestsCharge(QWidget* parent) {
  auto gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  bool cree = false;
  TFicheTestsCharge* fiche = AfficherFicheTestsCharge(cree, gestionnaire, parent);
  // Tests are registered on a new window; one kept from an earlier call already has them.
  if (cree) EnregistrerTestsDeCharge(fiche->Console(), gestionnaire);
  fiche->show();
  fiche->raise();
  return fiche;
}

}  // namespace vt
