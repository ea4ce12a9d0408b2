/*
 * Lets the user choose what a course block shows, in what order and colour, and how the grid lays
 * out its days. The frames reach most settings through a table of ports, whose functions may be
 * empty and are tested before use. In the order frame, a change of kind or a move refills the list
 * with ActualiserListeGenre, then calls MiseAJourBoutons, which rebuilds the selected row's field
 * frame and sets the arrows. Choices made here are written at the click, save the number of days,
 * written when its frame is destroyed. The modal dialog puts both frames side by side.
 */
#include "screens/planning/affichage/ChoixAffichageCours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Textes.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PuceTitre.h"

namespace vt {

namespace {

const TChaineRessource Titre{"EcrChoixAffichagePlanningTitre", "Affichage des cours"};
const TChaineRessource GCouleur{"EcrChoixAffichagePlanningLabelAfficherCouleur", "Couleur des cours"};
const TChaineRessource CTypologie{"EcrChoixAffichagePlanningCoulTypologie", "du type de cours"};
const TChaineRessource CMatiere{"EcrChoixAffichagePlanningCoulMatiere", "de la matière"};
const TChaineRessource CSite{"EcrChoixAffichagePlanningCoulSite", "du site"};
const TChaineRessource GInfo{"EcrChoixAffichagePlanningInformation", "Informations affichées"};
const TChaineRessource L1{"EcrChoixAffichagePlanningTitreLabel1", "Emploi du temps des"};
const TChaineRessource L2{"EcrChoixAffichagePlanningTitreLabel2", "Cochez et ordonnez les informations"};
const TChaineRessource TGenres{"EcrChoixAffichagePlanningGenres", "Informations"};
const TChaineRessource TitreSalles{"EcrChoixAffichageCoursChampsAffichageTitreSalles", "Affichage des salles"};
const TChaineRessource TitreParties{"EcrParametresListeClassesAffichageDuNomDesParties", "Affichage du nom des parties"};
const TChaineRessource TitrePromo{"EcrParametresListeClassesTitreAffPromo", "Affichage des promotions"};
const TChaineRessource TitreMatieres{"EcrParametresChoixAffichageMatieres", "Affichage des matières"};
const TChaineRessource TitreEnseignants{"EcrParametresListeCommentAfficherEnseignants", "Affichage des enseignants"};
const TChaineRessource DJours{"EcrChoixAffichagePlanningLabelAfficherJours", "Afficher les jours"};
const TChaineRessource DHorizontaux{"EcrChoixAffichagePlanningJoursHorizontaux", "horizontalement"};
const TChaineRessource DVerticaux{"EcrChoixAffichagePlanningJoursVerticaux", "verticalement"};
const TChaineRessource DHint{"EcrChoixAffichagePlanningAfficherHint", "Afficher la date dans la bulle d'aide"};
const TChaineRessource DNombre{"EcrCfgPlNbJoursMax", "Nombre de jours affichés au maximum"};
const TChaineRessource NCase{"EcrParametrePreferenceDonneesApportNumOrdreSession", "Numéroter les séances"};
const TChaineRessource NAide{"EcrParametrePreferenceDonneesApportHintNumOrdreSession",
                             "Le numéro d'ordre de la séance s'affiche dans le cours"};
const TChaineRessource N1{"EcrChoixAffichageNumeroOrdreSeanceService", "par service"};
const TChaineRessource N2{"EcrChoixAffichageNumeroOrdreSeanceDuoPromoMatiere", "par public et matière"};
const TChaineRessource N3{"EcrChoixAffichageNumeroOrdreSeanceDuoPromoProf", "par public et enseignant"};

}  // namespace

VT_INSTANCE_STATIQUE(PortsChoixAffichage, TPortsChoixAffichage)

void InstallerChoixAffichage() {
  // Joins the ports to the user's settings. The session-number, list-refresh and sample-text ports
  // are not filled here, and their users do without them when they are empty.
  TPortsChoixAffichage& p = PortsChoixAffichage();
  p.AffichageSites = [] { return ParametresUtilisateur().AffichageSites(); };
  p.ChangerAffichageSites = [](uint8_t v) { ParametresUtilisateur().DefinirCouleurCours(v); };
  p.NombreJoursAffiches = [] { return ParametresUtilisateur().NombreJoursAffiches(); };
  p.ChangerNombreJoursAffiches = [](uint32_t n) { ParametresUtilisateur().DefinirNombreJoursAffiches(n); };
  // A negative count is raised to 0 before the cast: -1 as unsigned would be 4294967295, and the
  // days box adds one entry per day.
  p.NombreJoursOuvres = [] { return uint32_t(std::max(TTempsVT::JoursOuvres().Nombre(), 0)); };
  p.JoursVerticaux = [] { return ParametresUtilisateur().JoursVerticaux(); };
  p.ChangerJoursVerticaux = [](bool v) { ParametresUtilisateur().DefinirJoursVerticaux(v); };
  p.DateDansHintGrille = [] { return ParametresUtilisateur().DateDansHintGrille(); };
  p.ChangerDateDansHintGrille = [](bool v) { ParametresUtilisateur().DefinirDateDansHintGrille(v); };
}

// ---- Preview ------------------------------------------------------------------------------------

TApercuBlocCours::TApercuBlocCours(QWidget* parent) : QWidget(parent) {
  setObjectName("ApercuBlocCours");
  setMinimumSize(sizeHint());
}

void TApercuBlocCours::SetGenre(uint8_t genre) {
  genre_ = genre;
  update();
}

void TApercuBlocCours::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The outline of drawRect reaches one pixel beyond the rectangle's right and bottom, hence 5
  // there against 4 on the other sides. In a widget 100 wide the block runs from 4 to 94, its
  // outline ends at 95 and 4 pixels stay free on either side.
  const QRect bloc = rect().adjusted(4, 4, -5, -5);
  p.fillRect(bloc, QColor(255, 236, 160));
  p.setPen(Qt::black);
  p.drawRect(bloc);
  const auto& texte = PortsChoixAffichage().TexteExemple;
  int32_t y = bloc.top() + 2;
  const int32_t h = p.fontMetrics().height();
  for (uint8_t element : ElementsAffiches(genre_)) {
    // The item's label stands in for a sample text when that port is empty.
    const std::string t = texte ? texte(element) : LibelleElementAffichageCours(genre_, element);
    p.drawText(QRect(bloc.left() + 4, y, bloc.width() - 8, h), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromStdString(t));
    y += h;
    if (y > bloc.bottom()) break;
  }
}

// ---- Session numbers ----------------------------------------------------------------------------

TFicheChoixAffichageNumeroOrdreSeance::TFicheChoixAffichageNumeroOrdreSeance(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheChoixAffichageNumeroOrdreSeance");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  case_ = Nomme(new QCheckBox(Q(NCase), this), "CheckBoxNumeroOrdreSession");
  case_->setToolTip(Q(NAide));
  // The orange corner the blocks carry beside their session number, shown
  // 25 pixels past the box's text.
  auto* ligne = new QHBoxLayout;
  ligne->setSpacing(25);
  // Maximum keeps the box at its text's width; otherwise it could take the free room and push the
  // corner away from the text.
  case_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  ligne->addWidget(case_);
  QPixmap coin(12, 12);
  coin.fill(Qt::transparent);
  {
    // The braces end the painter before the pixmap is handed to the label; a pixmap should not be
    // copied while it is being painted on.
    QPainter p(&coin);
    const QColor orange(255, 153, 51);
    p.setPen(orange);
    p.setBrush(orange);
    // The right angle lies at the bottom right, so the triangle fills the lower right half and the
    // rest stays transparent.
    p.drawPolygon(QPolygon({QPoint(11, 11), QPoint(11, 0), QPoint(0, 11)}));
  }
  auto* image = Nomme(new QLabel(this), "ImageNumeroOrdreSession");
  image->setPixmap(coin);
  ligne->addWidget(image);
  ligne->addStretch(1);
  l->addLayout(ligne);
  const TChaineRessource* textes[3] = {&N1, &N2, &N3};
  // Button i stands for mode i + 1, as 0 is the mode of the unticked box.
  for (int i = 0; i < 3; ++i) {
    boutons_[i] = new QRadioButton(Q(*textes[i]), this);
    boutons_[i]->setObjectName(QString("RBNumeroOrdre%1").arg(i + 1));
    l->addWidget(boutons_[i]);
    connect(boutons_[i], &QRadioButton::clicked, this, [this, i] {
      if (case_->isChecked()) Ecrire(uint8_t(i + 1));
    });
  }
  connect(case_, &QCheckBox::clicked, this, [this](bool coche) {
    const auto& p = PortsChoixAffichage();
    const uint8_t avant = p.NumeroOrdreSeance ? p.NumeroOrdreSeance() : 0;
    // Checking keeps a mode already chosen; unchecking forgets it.
    Ecrire(coche ? (avant == 0 ? 1 : avant) : 0);
  });
  MettreAJourChecked();
}

// The controls are set again from the stored mode, not from the argument, so they show what was
// really kept; the course list is refreshed last, once the new mode is in place.
void TFicheChoixAffichageNumeroOrdreSeance::Ecrire(uint8_t mode) {
  const auto& p = PortsChoixAffichage();
  if (p.ChangerNumeroOrdreSeance) p.ChangerNumeroOrdreSeance(mode);
  MettreAJourChecked();
  if (p.ActualiserListeCours) p.ActualiserListeCours();
}

// Sets the controls without writing: setChecked does not emit clicked, the signal the handlers
// listen to. With no reading port the mode counts as 0 and the three buttons are disabled.
void TFicheChoixAffichageNumeroOrdreSeance::MettreAJourChecked() {
  const auto& p = PortsChoixAffichage();
  const uint8_t mode = p.NumeroOrdreSeance ? p.NumeroOrdreSeance() : 0;
  case_->setChecked(mode != 0);
  for (int i = 0; i < 3; ++i) {
    boutons_[i]->setChecked(mode == i + 1);
    boutons_[i]->setEnabled(mode != 0);
  }
}

// ---- Days display ------------------------------------------------------------------------------

TFicheChoixAffichageCoursAffichage::TFicheChoixAffichageCoursAffichage(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheChoixAffichageCoursAffichage");
  const TPortsChoixAffichage& p = PortsChoixAffichage();
  auto* l = new QVBoxLayout(this);
  // The first and last days shown head the frame.
  l->addWidget(new TFicheParametresGrilleJours(this));
  auto* jours = Nomme(new QGroupBox(Q(DJours), this), "PanelJours");
  panelJours_ = jours;
  auto* lj = new QVBoxLayout(jours);
  horizontaux_ = Nomme(new QRadioButton(Q(DHorizontaux), jours), "RadioBtnJoursHorizontaux");
  horizontaux_->setProperty("Tag", 0);
  verticaux_ = Nomme(new QRadioButton(Q(DVerticaux), jours), "RadioBtnJoursVerticaux");
  verticaux_->setProperty("Tag", 1);
  lj->addWidget(horizontaux_);
  lj->addWidget(verticaux_);
  const bool vertical = p.JoursVerticaux && p.JoursVerticaux();
  (vertical ? verticaux_ : horizontaux_)->setChecked(true);
  for (QRadioButton* r : {horizontaux_, verticaux_})
    connect(r, &QRadioButton::clicked, this, [r] {
      // Both buttons share the handler: the tag says the direction.
      if (PortsChoixAffichage().ChangerJoursVerticaux)
        PortsChoixAffichage().ChangerJoursVerticaux(r->property("Tag").toInt() > 0);
    });
  hint_ = Nomme(new QCheckBox(Q(DHint), jours), "CheckBoxAfficherHintGrille");
  hint_->setChecked(p.DateDansHintGrille && p.DateDansHintGrille());
  connect(hint_, &QCheckBox::clicked, this, [](bool coche) {
    if (PortsChoixAffichage().ChangerDateDansHintGrille) PortsChoixAffichage().ChangerDateDansHintGrille(coche);
  });
  lj->addWidget(hint_);
  l->addWidget(jours);
  auto* nombre = Nomme(new QGroupBox(Q(DNombre), this), "PanelNombreJourMaximun");
  panelNombre_ = nombre;
  nombre_ = Nomme(new QComboBox(nombre), "NombreJours");
  (new QVBoxLayout(nombre))->addWidget(nombre_);
  const uint32_t ouvres = p.NombreJoursOuvres ? p.NombreJoursOuvres() : 7;
  for (uint32_t i = 1; i <= ouvres; ++i) nombre_->addItem(QString::number(i));
  const uint32_t affiches = p.NombreJoursAffiches ? p.NombreJoursAffiches() : ouvres;
  // The stored count is brought between 1 and the number of working days, then made an index: 7
  // stored with 5 working days gives min(7, 5) - 1 = 4, the entry "5". With no working days the
  // box is empty and its index stays -1.
  nombre_->setCurrentIndex(int(std::min(std::max(affiches, 1u), std::max(ouvres, 1u))) - 1);
  l->addWidget(nombre);
  l->addStretch();
}

// The count is written here and not at each change. The combo box is still alive, since Qt deletes
// the children in QWidget's destructor, which runs after this body. An index of -1, that of an
// empty box, writes nothing, nor does a count equal to the stored one.
TFicheChoixAffichageCoursAffichage::~TFicheChoixAffichageCoursAffichage() {
  const TPortsChoixAffichage& p = PortsChoixAffichage();
  const uint32_t choisi = uint32_t(nombre_->currentIndex() + 1);
  if (nombre_->currentIndex() >= 0 && p.ChangerNombreJoursAffiches &&
      (!p.NombreJoursAffiches || p.NombreJoursAffiches() != choisi))
    p.ChangerNombreJoursAffiches(choisi);
}

void TFicheChoixAffichageCoursAffichage::SetNombreJoursVisible(bool visible) { panelNombre_->setVisible(visible); }
void TFicheChoixAffichageCoursAffichage::SetJoursVisible(bool visible) { panelJours_->setVisible(visible); }

// ---- Order frame ------------------------------------------------------------------------------

TFicheChoixAffichageCoursOrdre::TFicheChoixAffichageCoursOrdre(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheChoixAffichageCoursOrdre");
  auto* principal = new QHBoxLayout(this);

  auto* info = Nomme(new QGroupBox(Q(GInfo), this), "GBInfo");
  auto* gi = new QGridLayout(info);
  gi->addWidget(new QLabel(Q(L1), info), 0, 0);
  combo_ = Nomme(new QComboBox(info), "ComboChoixRessource");
  // The kinds are added in the order of GenresOrdreAffichage; GenreSelectionne turns the entry's
  // index back into a kind, so the two must agree.
  for (uint8_t g : GenresOrdreAffichage) combo_->addItem(QString::fromStdString(LibelleGenreOrdreAffichage(g)));
  gi->addWidget(combo_, 0, 1);
  gi->addWidget(new QLabel(Q(L2), info), 1, 0, 1, 2);
  liste_ = Nomme(new TQLSkinListe(info), "ListGenres");
  PreparerListeLignes(liste_, 1, {}, TScrollStyle::ssVertical, [this](int32_t ligne) { return ElementDeLigne(ligne) >= 0; });
  liste_->SurSelection = [this](TQLSkinListe*) { MiseAJourBoutons(); };
  // A click in the tick's column shows or hides the row's item.
  liste_->OnMouseDown = [this](TQLSkinListe* s, QMouseEvent* e) {
    // A double click toggles once: Qt delivers its second press as MouseButtonDblClick, not as
    // MouseButtonPress.
    if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton) return;
    const TListCoord c = s->Liste()->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
    // The cell's column counts from 0 and the displayed columns from 1, hence c.X + 1; the
    // identifier is compared, not the position. The row passed on counts from 1 below the fixed
    // ones: with one fixed row, Y = 3 gives 3 - 1 + 1 = 3.
    if (ElementDeLigne(c.Y) >= 0 && s->IdentifiantColonneAffichee(c.X + 1) == "1")
      BasculerLigne(c.Y - s->Liste()->FixedRows() + 1);
  };
  DeclarerColonnes();
  gi->addWidget(liste_, 2, 0, 1, 2);
  haut_ = liste_->AjouterBoutonAscenseur(true, 0);
  haut_->setObjectName(QStringLiteral("BtnUp"));
  haut_->ChargerPNG("FlecheVersLeHautPourListe");
  haut_->OnClick = [this] { BtnUpClick(); };
  bas_ = liste_->AjouterBoutonAscenseur(true, 1);
  bas_->setObjectName(QStringLiteral("BtnDown"));
  bas_->ChargerPNG("FlecheVersLeBasPourListe");
  bas_->OnClick = [this] { BtnDownClick(); };
  gi->setRowStretch(3, 1);
  principal->addWidget(info);

  auto* droite = new QVBoxLayout;
  auto* couleur = Nomme(new QGroupBox(Q(GCouleur), this), "GBCouleur");
  auto* gc = new QVBoxLayout(couleur);
  // The index of a colour button is the value stored: 0 for the subject, 1 for the course type, 2
  // for the site.
  const TChaineRessource* textes[3] = {&CMatiere, &CTypologie, &CSite};
  const char* noms[3] = {"RadioBtnCouleurMatiere", "RadioBtnCouleurTypologie", "RadioBtnCouleurSite"};
  const uint8_t mode = PortsChoixAffichage().AffichageSites ? PortsChoixAffichage().AffichageSites() : 0;
  for (uint8_t i = 0; i < 3; ++i) {
    couleurs_[i] = new QRadioButton(Q(*textes[i]), couleur);
    couleurs_[i]->setObjectName(noms[i]);
    couleurs_[i]->setChecked(mode == i);
    gc->addWidget(couleurs_[i]);
    connect(couleurs_[i], &QRadioButton::clicked, this, [i] {
      if (PortsChoixAffichage().ChangerAffichageSites) PortsChoixAffichage().ChangerAffichageSites(i);
    });
  }
  // The site colour is offered on the same test as the site box of the room fields, so the two
  // appear together.
  couleurs_[2]->setVisible(SitesAffiches() == 1);
  droite->addWidget(couleur);
  // The title of the selected item's fields, over their frame; hidden until
  // an item with titled fields is selected.
  titreChamps_ = Nomme(new TQLSkinPuceTitre(this), "PuceTitreChampsAffichage");
  titreChamps_->hide();
  droite->addWidget(titreChamps_);
  parametres_ = Nomme(new QWidget(this), "PanelParametres");
  // MiseAJourBoutons adds the field frames to this layout, so it must exist before the first call
  // below.
  new QVBoxLayout(parametres_);
  parametres_->layout()->setContentsMargins(0, 0, 0, 0);
  droite->addWidget(parametres_);
  apercu_ = new TApercuBlocCours(this);
  droite->addWidget(apercu_);
  numeros_ = new TFicheChoixAffichageNumeroOrdreSeance(this);
  droite->addWidget(numeros_);
  droite->addStretch();
  principal->addLayout(droite);

  // Connected only now: the first entry added to an empty combo box already changes its index, and
  // the handler needs the list, the preview and the field panel to exist.
  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    ActualiserListeGenre();
    MiseAJourBoutons();
  });
  if (OrdreAffichage().Nombre() == 0) OrdreAffichageParDefaut();
  ActualiserListeGenre();
  MiseAJourBoutons();
}

uint8_t TFicheChoixAffichageCoursOrdre::GenreSelectionne() const { return GenreDeLEntree(combo_->currentIndex()); }

// Setting the index the box already has emits no signal, so the list and the buttons are brought
// up to date here as well.
void TFicheChoixAffichageCoursOrdre::SetGenreRessource(uint8_t genre) {
  combo_->setCurrentIndex(PremierGenreRessourceParDefaut(genre));
  ActualiserListeGenre();
  MiseAJourBoutons();
}

void TFicheChoixAffichageCoursOrdre::DeclarerColonnes() {
  liste_->SupprimerColonnes();
  const auto colonne = [](const char* identifiant, int32_t largeur, const QString& titre) {
    TypeChaineCourte30 id{};
    id.Definir(identifiant);
    return new TInfoColonneCallbacks(id, largeur, 0, titre);
  };
  auto* coche = colonne("1", 25, QString());
  coche->SurDessinerTitre = [](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    static const QImage image = ImageColonne("CocheVerte");
    if (QPainter* p = l->Canvas()) p->drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
  };
  coche->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                     TListKvdDrawState) {
    QPainter* p = l->Canvas();
    const int element = ElementDeLigne(ligne);
    if (!p || element < 0) return;
    p->fillRect(rect, VersQColor(l->Color()));
    // The tick is looked up at each drawing and not kept in the list, so a repaint is enough to
    // show a change. An item without an entry in the order gets no tick.
    const TypeOrdreAffichage* e = OrdreAffichage().Chercher(GenreSelectionne(), uint8_t(element));
    static const QImage image = ImageColonne("CocheVerte");
    if (e && e->Affiche == 1) p->drawImage(rect.center() - QPoint(image.width() / 2, image.height() / 2), image);
  };
  liste_->AjouterInfoColonne(coche);
  auto* nom = colonne("2", 150, Q(TGenres));
  nom->SurDessinerTitre = DessinerTitreLibelle;
  nom->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                   TListKvdDrawState etat) {
    QPainter* p = l->Canvas();
    const int element = ElementDeLigne(ligne);
    if (!p || element < 0) return;
    const uint8_t genre = GenreSelectionne();
    const TypeOrdreAffichage* e = OrdreAffichage().Chercher(genre, uint8_t(element));
    const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
    // Shown items in black, hidden ones in grey; the movable ones in bold,
    // the fixed one in italics.
    p->fillRect(rect, VersQColor(selectionnee ? l->CouleurSelection() : TQLSkinListe::CouleurFond(l)));
    p->save();
    // Selection comes before the shown state: white on the selection colour, then black or grey.
    // An item with no entry is drawn grey, like a hidden one.
    p->setPen(selectionnee ? QColor(Qt::white) : e && e->Affiche == 1 ? QColor(Qt::black) : QColor(Qt::gray));
    QFont police = p->font();
    const bool deplacable = ElementDeplacable(genre, uint8_t(element));
    police.setBold(deplacable);
    police.setItalic(!deplacable);
    p->setFont(police);
    DessinerTexteAvecMarges(*p, rect, QString::fromStdString(LibelleElementAffichageCours(genre, uint8_t(element))), 3,
                            2);
    p->restore();
  };
  liste_->AjouterInfoColonne(nom);
}

// Turns a row of the list, fixed rows included, into an item code. With one fixed row, row 3 is r
// = 2, the third item; a title row or one past the end gives -1, which no uint8_t code can equal.
int TFicheChoixAffichageCoursOrdre::ElementDeLigne(int32_t ligne) const {
  const int32_t r = ligne - liste_->Liste()->FixedRows();
  return r >= 0 && size_t(r) < lignes_.size() ? lignes_[size_t(r)] : -1;
}

// Counts from 1. No selection, or several rows, gives 0, which callers take as no row.
int32_t TFicheChoixAffichageCoursOrdre::LigneSelectionnee() const {
  return liste_->NombreSelections() == 1 ? int32_t(liste_->LigneSelectionnee(1)) : 0;
}

// A number below 1 only clears the selection; the arrows and the field frame then follow.
void TFicheChoixAffichageCoursOrdre::SelectionnerLigne(int32_t ligne) {
  liste_->ViderSelection();
  if (ligne >= 1) liste_->AjouterSelection(uint32_t(ligne));
  liste_->Liste()->viewport()->update();
  MiseAJourBoutons();
}

// The selection is kept by row number, not by item: row 6 stays selected if the new kind has at
// least 6 rows and is dropped if it has 4. The number is read first, before the rows are reset and
// the selection emptied.
void TFicheChoixAffichageCoursOrdre::ActualiserListeGenre() {
  const uint8_t genre = GenreSelectionne();
  const int32_t choisie = LigneSelectionnee();
  lignes_ = LignesOrdreAffichage(genre);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->ViderSelection();
  if (choisie >= 1 && choisie <= int32_t(lignes_.size())) liste_->AjouterSelection(uint32_t(choisie));
  // As tall as its rows, as wide as its columns with the bar.
  TKvdStringList* l = liste_->Liste();
  liste_->setFixedSize(liste_->LargeurTotale(), liste_->HauteurTotale());
  l->viewport()->update();
  apercu_->SetGenre(genre);
}

// isVisibleTo ignores whether the dialog itself is on screen, so the title can be read before it
// is shown.
QString TFicheChoixAffichageCoursOrdre::TitreChamps() const {
  return titreChamps_->isVisibleTo(this) ? titreChamps_->Caption() : QString();
}

void TFicheChoixAffichageCoursOrdre::MiseAJourBoutons() {
  const int32_t ligne = LigneSelectionnee();
  const uint8_t genre = GenreSelectionne();
  // The field frame of the row's item, made again at each change of row.
  titreChamps_->hide();
  // Deleting the frame also takes it out of the panel's layout. The pointer is cleared at once
  // because the default case below makes no new frame.
  delete champs_;
  champs_ = nullptr;
  const std::vector<uint8_t> lignes = LignesOrdreAffichage(genre);
  // No row, or a row past the end, gives -1, which falls to the default case: no title and no
  // field frame.
  const int element = ligne >= 1 && size_t(ligne) <= lignes.size() ? lignes[size_t(ligne - 1)] : -1;
  QString titre;
  switch (element) {
    case EAC_Salles:
      titre = Q(TitreSalles);
      champs_ = new TFicheChoixChampsAffichage(parametres_, SorteChampsAffichage::Salles, GA_Grille, CR_Salles);
      break;
    case EAC_Matiere:
      titre = Q(TitreMatieres);
      champs_ = new TFicheChoixChampsAffichage(parametres_, SorteChampsAffichage::Matieres, GA_Grille, CR_Matieres);
      break;
    case EAC_Professeurs:
      titre = Q(TitreEnseignants);
      champs_ = new TFicheChoixChampsAffichage(parametres_, SorteChampsAffichage::Enseignants, GA_Grille,
                                               CR_Enseignants);
      break;
    case EAC_DiplomesTDOptions:
      if (genre == 2) {
        titre = Q(TitreParties);
        champs_ = new TFicheChoixChampsAffichage(parametres_, SorteChampsAffichage::TDOptions, GA_Grille, CR_Diplomes);
      } else {
        // The promotion and the parts, one under the other, each under its
        // own title: the frame's title stays hidden.
        champs_ = Nomme(new QWidget(parametres_), "FicheChoixAffichageGrillePromoTDOpt");
        auto* l = new QVBoxLayout(champs_);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Nomme(new TQLSkinPuceTitre(champs_, Q(TitrePromo)), "PuceTitrePromo"));
        l->addWidget(new TFicheChoixChampsAffichage(champs_, SorteChampsAffichage::Promotions, GA_Grille, CR_Diplomes));
        l->addWidget(Nomme(new TQLSkinPuceTitre(champs_, Q(TitreParties)), "PuceTitreTdOpt"));
        // This frame and the promotion frame above work on the same word, that of diplomas in the
        // grid. Each rereads it before writing and changes its own bits only, so neither undoes
        // the other's choice as long as their masks do not overlap.
        l->addWidget(new TFicheChoixChampsAffichage(champs_, SorteChampsAffichage::TDOptions, GA_Grille, CR_Diplomes));
      }
      break;
    default: break;
  }
  titreChamps_->SetCaption(titre);
  titreChamps_->setVisible(!titre.isEmpty());
  parametres_->setVisible(champs_ != nullptr);
  if (champs_) {
    parametres_->layout()->addWidget(champs_);
    // A widget made under a parent already on screen is not shown along with it.
    champs_->show();
  }
  // The row is tested first, so that the arrow rules are not asked about row 0.
  haut_->setEnabled(ligne >= 1 && FlecheHautActive(genre, ligne));
  bas_->setEnabled(ligne >= 1 && FlecheBasActive(genre, ligne));
}

// The selection is moved before the list is refilled, because ActualiserListeGenre restores the
// row number it finds: the item on row 3 goes to 2 and stays selected. A refused move leaves the
// list and the selection as they were.
void TFicheChoixAffichageCoursOrdre::BtnUpClick() {
  const int32_t ligne = LigneSelectionnee();
  if (!MonterElementAffichage(GenreSelectionne(), ligne)) return;
  liste_->ViderSelection();
  liste_->AjouterSelection(uint32_t(ligne - 1));
  ActualiserListeGenre();
  MiseAJourBoutons();
}

// The mirror of BtnUpClick: the item on row 2 goes to 3 and the selection follows it.
void TFicheChoixAffichageCoursOrdre::BtnDownClick() {
  const int32_t ligne = LigneSelectionnee();
  if (!DescendreElementAffichage(GenreSelectionne(), ligne)) return;
  liste_->ViderSelection();
  liste_->AjouterSelection(uint32_t(ligne + 1));
  ActualiserListeGenre();
  MiseAJourBoutons();
}

// Takes a row counted from 1. The refill repaints the list and, through SetGenre, the preview; the
// arrows and the field frame are not rebuilt.
void TFicheChoixAffichageCoursOrdre::BasculerLigne(int32_t ligne) {
  if (!BasculerElementAffichage(GenreSelectionne(), ligne)) return;
  ActualiserListeGenre();
}

void AfficherChoixAffichageCours(QWidget* parent) {
  QDialog fenetre(parent);
  fenetre.setObjectName("FenetreChoixAffichageCours");
  fenetre.setWindowTitle(Q(Titre));
  auto* l = new QVBoxLayout(&fenetre);
  // The order frame, then the days shown, which the planning configuration
  // puts in its grid tab instead.
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(new TFicheChoixAffichageCoursOrdre(&fenetre));
  ligne->addWidget(new TFicheChoixAffichageCoursAffichage(&fenetre), 0, Qt::AlignTop);
  l->addLayout(ligne);
  fenetre.exec();
  // Done however the dialog was closed: the boxes and buttons write at each click and not on
  // acceptance, so the result of exec is not looked at.
  ParametresUtilisateur().MarquerModifie(true);
  // The grids shown write their blocks again in the order chosen.
  RafraichirGrilles();
}

}  // namespace vt
