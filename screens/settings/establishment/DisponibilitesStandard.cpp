/*
 * Shows and edits the default availabilities of teachers or diplomas as a grid painted with two
 * brushes. A change of kind reloads the codes from the standard resource into peinture_, which the
 * grid's paint handler reads cell by cell. A press, moves and a release form one stroke: the first
 * two change peinture_ alone, and the release writes all its codes in one transaction. If that
 * write fails, the codes are read again from the base. Both reading and writing move the shared
 * resource cursor, and a scoped object puts it back.
 */
#include "screens/settings/establishment/DisponibilitesStandard.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "domain/occupation/Occupation.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/GrilleBarres.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

// The cursor lands on the kind's standard resource; it goes back where it
// was when the object goes.
struct SurRessourceStandard {
  // The position is pushed before the move, so the destructor's pop finds the caller's place, even
  // when an exception leaves the scope.
  explicit SurRessourceStandard(bool diplomes) {
    EmpilerPositionRessource();
    PositionnerSurPremiereRessourceDuGenre(diplomes ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur);
  }
  ~SurRessourceStandard() { DepilerPositionRessource(); }
  // A copy would pop the cursor stack a second time for a single push.
  SurRessourceStandard(const SurRessourceStandard&) = delete;
  SurRessourceStandard& operator=(const SurRessourceStandard&) = delete;
};

// The more places an hour has, the lower a row may be: 15 for 2 places, 8 for 4, 7 for 6. Other
// divisions give 0.
int32_t HauteurMinimaleLigne() {
  switch (PlacesParHeure()) {
    case 2: return 15;
    case 4: return 8;
    case 6: return 7;
    default: return 0;
  }
}

// A mode button's brush: its tip carries the paint of the cells it makes.
QIcon ImagePinceau(const QColor& peinture) {
  QPixmap image(18, 18);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  // The origin moves to the middle of the 18 by 18 image before the turn, so the handle, the ring
  // and the tip are drawn upright around (0, 0) and come out slanted together.
  p.translate(9, 9);
  p.rotate(45);
  p.setBrush(QColor(160, 110, 60));
  p.drawRect(QRectF(-1.5, -9, 3, 8));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(-2.5, -1, 5, 3));
  p.setBrush(peinture);
  p.drawRoundedRect(QRectF(-3, 2, 6, 6), 2, 2);
  return QIcon(image);
}

}  // namespace

std::vector<uint32_t> LireDisponibilitesStandard(bool diplomes) {
  PTableauParPlace tableau = CreerTableauParPlace();
  {
    // The inner block ends the cursor's excursion as soon as the table is computed; the codes are
    // then read from the table alone.
    SurRessourceStandard standard(diplomes);
    CalculerDisponibilitesRessourceCourante(*tableau, DomainePlein);
  }
  return tableau->Codes();
}

bool EcrireDisponibilitesStandard(bool diplomes, const std::vector<uint32_t>& codes) {
  // Without a base that handles transactions nothing is attempted, and the cursor has not moved
  // yet.
  auto* base = dynamic_cast<TNetBaseTrans*>(BaseCourante());
  if (!base) return false;
  // The table takes its size from the codes, so each index p exists on both sides.
  TTableauParPlace tableau(uint32_t(codes.size()));
  for (uint32_t p = 0; p < tableau.Nombre(); ++p) tableau.Ecrire(p, codes[p]);
  // Declared before the transaction starts, so the cursor goes back on each way out, after the
  // rollback or the commit.
  SurRessourceStandard standard(diplomes);
  // The deletion and the additions stand or fall together: the defaults are
  // never left half written.
  TNetTransaction* transaction = base->DebuterTransaction();
  bool ecrit = false;
  try {
    // Each call finds the standard resource again, whatever a service did
    // with the cursor.
    const TypeGenreRessource genre = diplomes ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur;
    ecrit = EcrireDisponibilitesRessource(tableau, [genre] { PositionnerSurPremiereRessourceDuGenre(genre); });
  } catch (...) {
    ecrit = false;
  }
  // A refusal and an exception both arrive here as false, and share the one rollback.
  if (!ecrit) {
    transaction->Annuler();
    return false;
  }
  // A commit that throws is reported as a failed write, and the caller then reloads what the base
  // holds.
  try {
    transaction->Valider();
  } catch (...) {
    return false;
  }
  return true;
}

// Builds the page from top to bottom and loads it last, because Charger uses the grid, the buttons
// and the chosen kind. The consultation flag is read first, as it decides the cursor and whether
// the mouse handlers are installed.
TFicheStandard::TFicheStandard(QWidget* parent) : QWidget(parent), peinture_(int32_t(PlacesParJour())) {
  setObjectName("FicheStandard");
  setWindowTitle(Q(EcrStandDisponibilites));
  consultation_ = ModeConnexion() == MC_Consultation;
  ChargerCurseursApplication();
  TitrePage(this, Q(SupConstDisponibiliteParDefautDes));
  choix_ = new TQLbsSkinComboBox(this);
  choix_->setObjectName("CBChoix");
  choix_->addItems({Q(Standard_SupConstEnseignants1), Q(SupConstDiplomes2)});
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  // The page opens on diplomas when the current tab is the classes' one, otherwise on teachers.
  // This is set before the signal is connected, so the codes are loaded once.
  choix_->setCurrentIndex(onglet && onglet() == "CLASSES" ? 1 : 0);
  choix_->setGeometry(8, 36, 200, 24);

  auto* boutons = new QWidget(this);
  boutons->setObjectName("PanelDisponibilites");
  boutons->setGeometry(230, 36, 400, 24);
  btnIndispo_ = new QToolButton(boutons);
  btnIndispo_->setObjectName("BtnIndisponibilites");
  labelIndispo_ = new QLabel(Q(SupConstIndisponibilites2), boutons);
  labelIndispo_->setObjectName("LabelDisponibilites");
  btnVoeux_ = new QToolButton(boutons);
  btnVoeux_->setObjectName("BtnVoeux");
  labelVoeux_ = new QLabel(Q(SupConstVoeux1), boutons);
  labelVoeux_->setObjectName("LabelVoeux");
  btnIndispo_->setGeometry(0, 1, 22, 22);
  labelIndispo_->setGeometry(28, 0, 140, 24);
  btnVoeux_->setGeometry(180, 1, 22, 22);
  labelVoeux_->setGeometry(208, 0, 140, 24);
  // The brushes' colours are those the grid paints with.
  btnIndispo_->setIcon(ImagePinceau(QColor(255, 0, 0)));
  btnVoeux_->setIcon(ImagePinceau(QColor(0, 128, 0)));
  for (QToolButton* b : {btnIndispo_, btnVoeux_}) {
    b->setCheckable(true);
    b->setIconSize(QSize(18, 18));
    b->setAutoRaise(true);
  }
  connect(btnIndispo_, &QToolButton::clicked, this, [this] { ChoisirMode(1); });
  connect(btnVoeux_, &QToolButton::clicked, this, [this] { ChoisirMode(0); });
  for (QLabel* l : {labelIndispo_, labelVoeux_}) {
    l->setCursor(Qt::PointingHandCursor);
    l->installEventFilter(this);
  }

  grille_ = CreerGrilleJour(this);
  grille_->setObjectName("GrilleStandard");
  grille_->setGeometry(8, 70, 640, 420);
  grille_->SetMinRowHeight(HauteurMinimaleLigne());
  // The grid's own painter: a second one on the same widget ends the grid's
  // painting under it.
  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) {
    QPainter* p = grille_->Canvas();
    // No canvas means the grid is not painting at this moment, so there is nothing to draw on.
    if (!p) return;
    // Unavailability is tested first: a cell that carries both marks shows red.
    const QColor couleur = peinture_.Indisponible(c, r) ? QColor(255, 0, 0)
                           : peinture_.Voeu(c, r)        ? QColor(0, 128, 0)
                                                         : grille_->GrilleColor();
    p->fillRect(rect, couleur);
  };
  // In consultation the grid gets no mouse handlers, so no stroke can start and nothing is
  // written; the kind can still be changed to look at it.
  if (!consultation_) {
    grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                         TCoordonneeGrille c) {
      if (b == Qt::LeftButton) Appuyer(c.Col, c.Row);
    };
    // Moves are passed on whether or not a button is down; Deplacer relies on peinture_ to say
    // whether anything changed.
    grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
      Deplacer(c.Col, c.Row);
    };
    grille_->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille) { Relacher(); };
    PermettreSaisieLibelles(*grille_, [] { return ModeConnexion() != MC_Consultation; });
  }
  connect(choix_, &QComboBox::currentIndexChanged, this, [this] { Charger(); });
  Charger();
}

// Balances the loading of the cursors in the constructor.
TFicheStandard::~TFicheStandard() { LibererCurseursApplication(); }

// A click on a brush's label chooses it as its button does.
bool TFicheStandard::eventFilter(QObject* objet, QEvent* e) {
  // The release is still handed to the base class, so the label keeps its normal handling.
  if (e->type() == QEvent::MouseButtonRelease && (objet == labelIndispo_ || objet == labelVoeux_))
    ChoisirMode(objet == labelIndispo_ ? 1 : 0);
  return QWidget::eventFilter(objet, e);
}

bool TFicheStandard::Diplomes() const { return choix_->currentIndex() == 1; }

void TFicheStandard::Charger() {
  // The whole set of codes is replaced, so nothing of the kind shown before remains.
  peinture_.Codes() = LireDisponibilitesStandard(Diplomes());
  mode_ = PinceauDisponibilite();
  grille_->Rafraichir();
  // Run again on the value just read: it brings it to 0 or 1 and updates the buttons and the
  // cursor.
  ChoisirMode(mode_);
}

void TFicheStandard::ChoisirMode(uint8_t mode) {
  mode_ = mode == 1 ? 1 : 0;
  // Both buttons are set each time because they are checkable on their own: a click on the one
  // already chosen would otherwise leave neither checked.
  btnIndispo_->setChecked(mode_ == 1);
  btnVoeux_->setChecked(mode_ == 0);
  Curseur();
}

void TFicheStandard::Curseur() {
  grille_->SetGrilleCursor(CurseurApplication(consultation_ ? CurseurSensInterdit
                                              : mode_ == 1  ? CurseurPinceauIndisponibilite
                                                            : CurseurPinceauVoeu));
}

void TFicheStandard::Appuyer(int32_t colonne, int32_t ligne) {
  // The stroke takes the mode at the press. The move step then runs at once on the same cell,
  // without waiting for the mouse to move.
  peinture_.Appuyer({colonne, ligne}, mode_);
  grille_->Rafraichir();
  Deplacer(colonne, ligne);
}

void TFicheStandard::Deplacer(int32_t colonne, int32_t ligne) {
  TypeCellulePeinte ancien, nouveau;
  // No change of corner means no repaint, which spares the grid while the mouse stays within a
  // cell.
  if (!peinture_.Deplacer({colonne, ligne}, ancien, nouveau)) return;
  Repeindre(ancien, nouveau);
}

// The union of the rectangles from the origin to the old and the new corner.
void TFicheStandard::Repeindre(TypeCellulePeinte a, TypeCellulePeinte b) {
  // The old corner counts as well, so that cells left by a shrinking block are redrawn. With
  // origin (2,3), old corner (4,5) and new corner (3,6), columns 2 to 4 and rows 3 to 6 are
  // repainted.
  const TypeCellulePeinte o = peinture_.Origine();
  TRect bloc;
  bloc.left = std::min({o.colonne, a.colonne, b.colonne});
  bloc.top = std::min({o.ligne, a.ligne, b.ligne});
  bloc.right = std::max({o.colonne, a.colonne, b.colonne});
  bloc.bottom = std::max({o.ligne, a.ligne, b.ligne});
  grille_->InvaliderZone(bloc);
}

void TFicheStandard::Relacher() {
  // A release without a stroke under way must not write the defaults again.
  if (!peinture_.EnCours()) return;
  peinture_.Relacher();
  grille_->Rafraichir();
  SignalerModificationBase();
  // The kind and a copy of the codes are taken before the wait, so the write works on fixed values
  // and a failure reloads the same kind.
  const bool diplomes = Diplomes();
  const std::vector<uint32_t> codes = peinture_.Codes();
  bool ecrit = false;
  // The call fills a local variable by reference, so it has to finish before Patienter returns.
  Patienter(EcrStandVeuillezPatienter.Texte(), [&] { ecrit = EcrireDisponibilitesStandard(diplomes, codes); });
  if (ecrit) return;
  // What the grid shows is what the base holds.
  peinture_.Codes() = LireDisponibilitesStandard(diplomes);
  grille_->Rafraichir();
  AfficherBoiteDeDialogue(true, EcrStandEchecEnregistrement.Texte(), "", false, 5, 0, 0, nullptr, BD_OK, GB_Alerte);
}

}  // namespace vt
