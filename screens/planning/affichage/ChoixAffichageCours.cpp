#include "screens/planning/affichage/ChoixAffichageCours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Textes.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ControleNomme.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/TexteQt.h"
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
  TPortsChoixAffichage& p = PortsChoixAffichage();
  p.AffichageSites = [] { return ParametresUtilisateur().AffichageSites(); };
  p.ChangerAffichageSites = [](uint8_t v) { ParametresUtilisateur().DefinirCouleurCours(v); };
  p.NombreJoursAffiches = [] { return ParametresUtilisateur().NombreJoursAffiches(); };
  p.ChangerNombreJoursAffiches = [](uint32_t n) { ParametresUtilisateur().DefinirNombreJoursAffiches(n); };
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
  const QRect bloc = rect().adjusted(4, 4, -5, -5);
  p.fillRect(bloc, QColor(255, 236, 160));
  p.setPen(Qt::black);
  p.drawRect(bloc);
  const auto& texte = PortsChoixAffichage().TexteExemple;
  int32_t y = bloc.top() + 2;
  const int32_t h = p.fontMetrics().height();
  for (uint8_t element : ElementsAffiches(genre_)) {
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
  l->addWidget(case_);
  const TChaineRessource* textes[3] = {&N1, &N2, &N3};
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

void TFicheChoixAffichageNumeroOrdreSeance::Ecrire(uint8_t mode) {
  const auto& p = PortsChoixAffichage();
  if (p.ChangerNumeroOrdreSeance) p.ChangerNumeroOrdreSeance(mode);
  MettreAJourChecked();
  if (p.ActualiserListeCours) p.ActualiserListeCours();
}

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
  nombre_->setCurrentIndex(int(std::min(std::max(affiches, 1u), std::max(ouvres, 1u))) - 1);
  l->addWidget(nombre);
  l->addStretch();
}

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
  for (uint8_t g : GenresOrdreAffichage) combo_->addItem(QString::fromStdString(LibelleGenreOrdreAffichage(g)));
  gi->addWidget(combo_, 0, 1);
  gi->addWidget(new QLabel(Q(L2), info), 1, 0, 1, 2);
  liste_ = Nomme(new QTableWidget(info), "ListGenres");
  liste_->setColumnCount(2);
  liste_->setColumnWidth(0, 25);
  liste_->setColumnWidth(1, 150);
  liste_->verticalHeader()->hide();
  liste_->horizontalHeader()->setStretchLastSection(true);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* titreCoche = new QTableWidgetItem;
  titreCoche->setIcon(QPixmap::fromImage(ImageColonne("CocheVerte")));
  liste_->setHorizontalHeaderItem(0, titreCoche);
  auto* titre = new QTableWidgetItem(Q(TGenres));
  QFont gras = titre->font();
  gras.setBold(true);
  titre->setFont(gras);
  liste_->setHorizontalHeaderItem(1, titre);
  gi->addWidget(liste_, 2, 0, 1, 2);
  auto* fleches = new QVBoxLayout;
  haut_ = Nomme(new QPushButton(QString::fromUtf8("\u25B2"), info), "BtnUp");
  bas_ = Nomme(new QPushButton(QString::fromUtf8("\u25BC"), info), "BtnDown");
  haut_->setFixedWidth(28);
  bas_->setFixedWidth(28);
  fleches->addWidget(haut_);
  fleches->addWidget(bas_);
  fleches->addStretch();
  gi->addLayout(fleches, 2, 2);
  gi->setRowStretch(3, 1);
  principal->addWidget(info);

  auto* droite = new QVBoxLayout;
  auto* couleur = Nomme(new QGroupBox(Q(GCouleur), this), "GBCouleur");
  auto* gc = new QVBoxLayout(couleur);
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
  couleurs_[2]->setVisible(SitesAffiches() == 1);
  droite->addWidget(couleur);
  // The title of the selected item's fields, over their frame; hidden until
  // an item with titled fields is selected.
  titreChamps_ = Nomme(new TQLSkinPuceTitre(this), "PuceTitreChampsAffichage");
  titreChamps_->hide();
  droite->addWidget(titreChamps_);
  parametres_ = Nomme(new QWidget(this), "PanelParametres");
  new QVBoxLayout(parametres_);
  parametres_->layout()->setContentsMargins(0, 0, 0, 0);
  droite->addWidget(parametres_);
  apercu_ = new TApercuBlocCours(this);
  droite->addWidget(apercu_);
  numeros_ = new TFicheChoixAffichageNumeroOrdreSeance(this);
  droite->addWidget(numeros_);
  droite->addStretch();
  principal->addLayout(droite);

  connect(combo_, &QComboBox::currentIndexChanged, this, [this] {
    ActualiserListeGenre();
    MiseAJourBoutons();
  });
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] { MiseAJourBoutons(); });
  connect(liste_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (col == 0) BasculerLigne(row + 1);
  });
  connect(haut_, &QPushButton::clicked, this, [this] { BtnUpClick(); });
  connect(bas_, &QPushButton::clicked, this, [this] { BtnDownClick(); });
  if (OrdreAffichage().Nombre() == 0) OrdreAffichageParDefaut();
  ActualiserListeGenre();
  MiseAJourBoutons();
}

uint8_t TFicheChoixAffichageCoursOrdre::GenreSelectionne() const { return GenreDeLEntree(combo_->currentIndex()); }

void TFicheChoixAffichageCoursOrdre::SetGenreRessource(uint8_t genre) {
  combo_->setCurrentIndex(PremierGenreRessourceParDefaut(genre));
  ActualiserListeGenre();
  MiseAJourBoutons();
}

int32_t TFicheChoixAffichageCoursOrdre::LigneSelectionnee() const {
  const auto choisis = liste_->selectionModel()->selectedRows();
  return choisis.size() == 1 ? choisis.front().row() + 1 : 0;
}

void TFicheChoixAffichageCoursOrdre::SelectionnerLigne(int32_t ligne) {
  liste_->clearSelection();
  if (ligne >= 1) liste_->selectRow(ligne - 1);
  MiseAJourBoutons();
}

void TFicheChoixAffichageCoursOrdre::ActualiserListeGenre() {
  const uint8_t genre = GenreSelectionne();
  const std::vector<uint8_t> lignes = LignesOrdreAffichage(genre);
  const int32_t choisie = LigneSelectionnee();
  const QSignalBlocker bloque(liste_);
  liste_->setRowCount(int(lignes.size()));
  const QImage coche = ImageColonne("CocheVerte");
  for (size_t r = 0; r < lignes.size(); ++r) {
    const TypeOrdreAffichage* e = OrdreAffichage().Chercher(genre, lignes[r]);
    const bool affiche = e && e->Affiche == 1;
    auto* c0 = new QTableWidgetItem;
    if (affiche) c0->setIcon(QPixmap::fromImage(coche));
    liste_->setItem(int(r), 0, c0);
    auto* c1 = new QTableWidgetItem(QString::fromStdString(LibelleElementAffichageCours(genre, lignes[r])));
    QFont police = c1->font();
    const bool deplacable = ElementDeplacable(genre, lignes[r]);
    police.setBold(deplacable);
    police.setItalic(!deplacable);
    c1->setFont(police);
    c1->setForeground(affiche ? QColor(Qt::black) : QColor(Qt::gray));
    liste_->setItem(int(r), 1, c1);
  }
  if (choisie >= 1 && choisie <= int32_t(lignes.size())) liste_->selectRow(choisie - 1);
  liste_->setFixedHeight((liste_->verticalHeader()->defaultSectionSize()) * int(lignes.size()) +
                         liste_->horizontalHeader()->height() + 4);
  apercu_->SetGenre(genre);
}

QString TFicheChoixAffichageCoursOrdre::TitreChamps() const {
  return titreChamps_->isVisibleTo(this) ? titreChamps_->Caption() : QString();
}

void TFicheChoixAffichageCoursOrdre::MiseAJourBoutons() {
  const int32_t ligne = LigneSelectionnee();
  const uint8_t genre = GenreSelectionne();
  // The field frame of the row's item, made again at each change of row.
  titreChamps_->hide();
  delete champs_;
  champs_ = nullptr;
  const std::vector<uint8_t> lignes = LignesOrdreAffichage(genre);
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
    champs_->show();
  }
  haut_->setEnabled(ligne >= 1 && FlecheHautActive(genre, ligne));
  bas_->setEnabled(ligne >= 1 && FlecheBasActive(genre, ligne));
}

void TFicheChoixAffichageCoursOrdre::BtnUpClick() {
  const int32_t ligne = LigneSelectionnee();
  if (!MonterElementAffichage(GenreSelectionne(), ligne)) return;
  liste_->selectRow(ligne - 2);
  ActualiserListeGenre();
  MiseAJourBoutons();
}

void TFicheChoixAffichageCoursOrdre::BtnDownClick() {
  const int32_t ligne = LigneSelectionnee();
  if (!DescendreElementAffichage(GenreSelectionne(), ligne)) return;
  liste_->selectRow(ligne);
  ActualiserListeGenre();
  MiseAJourBoutons();
}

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
  ParametresUtilisateur().MarquerModifie(true);
  // The grids shown write their blocks again in the order chosen.
  RafraichirGrilles();
}

}  // namespace vt
