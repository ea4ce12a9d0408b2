#include "screens/selection/affichages/FicheExtractionRessource.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/affichages/ExtractionServices.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

VT_TEXTE(EcrExtRsExtractionEnseignants, "Extraction des enseignants")
VT_TEXTE(EcrExtRsExtractionRegroupements, "Extraction des regroupements")
VT_TEXTE(EcrExtRsExtractionDiplomes, "Extraction des diplômes")
VT_TEXTE(EcrExtRsExtractionSalles, "Extraction des salles")
VT_TEXTE(EcrExtRsLimiterRechercheAuxProfs, "Limiter la recherche aux enseignants déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxGroupes, "Limiter la recherche aux regroupements déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxClasses, "Limiter la recherche aux diplômes déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxSalles, "Limiter la recherche aux salles déjà extraites.")
VT_TEXTE(EcrExtRsCBAvecParties, "Elargir la recherche aux diplômes dont au moins une partie répond aux critères")
VT_TEXTE(EcrExtRsOccRessources, "Occupation")
VT_TEXTE(EcrExtRsOccupees, " Occupé par au moins un cours")
VT_TEXTE(EcrExtRsLibres, " Entièrement libre")
VT_TEXTE(EcrExtRsAucuneRessource, "La liste courante ne contient pas de ressources.")

namespace {

// Keys other screens already give.
inline const TChaineRessource ExtRes_Sites{"EcrExtRessourceSites", "Sites"};
inline const TChaineRessource ExtRes_Familles{"EcrFamilFamilles", "Familles"};
inline const TChaineRessource ExtRes_Acces{"SupConstAccès2", "Accès"};
inline const TChaineRessource ExtRes_Proprietaire{"SupConstPropriété_de4", "Propriété de"};
inline const TChaineRessource ExtRes_AccessibleA{"SupConstAccessible_à3", "Accessible à"};
inline const TChaineRessource ExtRes_Toutes{"ChoixRubriquesToutesLesRubriques", "Toutes les rubriques"};
inline const TChaineRessource ExtRes_AuMoinsUne{"ChoixRubriquesAuMoinsUne", "Au moins une"};
inline const TChaineRessource ExtRes_EnCours{"SupConstExtraction_en_cours_...7", "Extraction en cours..."};

// The criteria's colours: occupied places blue, free places aqua.
const QColor CouleurOccupee(0, 0, 255);
const QColor CouleurLibre(0, 255, 255);

const TChaineRessource& TitreDuGenre(TypeGenreRessource g) {
  switch (g) {
    case TypeGenreRessource::Groupe: return EcrExtRsExtractionRegroupements;
    case TypeGenreRessource::Classe: return EcrExtRsExtractionDiplomes;
    case TypeGenreRessource::Salle: return EcrExtRsExtractionSalles;
    default: return EcrExtRsExtractionEnseignants;
  }
}

const TChaineRessource& LimiterDuGenre(TypeGenreRessource g) {
  switch (g) {
    case TypeGenreRessource::Groupe: return EcrExtRsLimiterRechercheAuxGroupes;
    case TypeGenreRessource::Classe: return EcrExtRsLimiterRechercheAuxClasses;
    case TypeGenreRessource::Salle: return EcrExtRsLimiterRechercheAuxSalles;
    default: return EcrExtRsLimiterRechercheAuxProfs;
  }
}

// The lists of teachers, diplomas, groups and rooms.
bool ListeDeRessources(const IAffichageListe* liste) {
  const int32_t g = liste ? liste->GenreListe() : 0;
  return g == 3 || g == 4 || g == 6 || g == 7;
}

}  // namespace

TFicheExtractionRessource::TFicheExtractionRessource(TypeGenreRessource genre, const std::string& onglet,
                                                     QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(TitreDuGenre(genre)), ServicesApplicationToolkit().GetSkinData(1)),
      genre_(genre),
      onglet_(onglet) {
  PreparerFicheDialogue(*this, "FicheExtractionRessource");
  QWidget* client = Client();
  auto* pile = new QVBoxLayout(client);
  auto* colonnes = new QHBoxLayout;
  pile->addLayout(colonnes, 1);

  // Left: the occupation brushes and the week grid.
  auto* occupation = new QGroupBox(Q(EcrExtRsOccRessources), client);
  occupation->setObjectName("GroupBoxOccupation");
  auto* go = new QVBoxLayout(occupation);
  auto pinceau = [&](const char* nom, const TChaineRessource& texte, const QColor& couleur) {
    auto* ligne = new QHBoxLayout;
    auto* b = Nomme(new QToolButton(occupation), nom);
    b->setCheckable(true);
    b->setFixedSize(22, 22);
    b->setStyleSheet(QStringLiteral("QToolButton { background: %1; } QToolButton:checked { border: 2px solid black; }")
                         .arg(couleur.name()));
    b->setToolTip(Q(texte));
    ligne->addWidget(b);
    auto* l = new QPushButton(Q(texte), occupation);
    l->setFlat(true);
    l->setStyleSheet(QStringLiteral("text-align: left;"));
    connect(l, &QPushButton::clicked, b, &QToolButton::click);
    ligne->addWidget(l, 1);
    go->addLayout(ligne);
    return b;
  };
  pinceauOccupe_ = pinceau("SpeedBoutonOccupe", EcrExtRsOccupees, CouleurOccupee);
  pinceauLibre_ = pinceau("SpeedBoutonLibre", EcrExtRsLibres, CouleurLibre);
  auto* brosses = new QButtonGroup(this);
  brosses->setExclusive(true);
  brosses->addButton(pinceauOccupe_);
  brosses->addButton(pinceauLibre_);
  connect(pinceauOccupe_, &QToolButton::clicked, this, [this] { ChoisirPinceau(true); });
  connect(pinceauLibre_, &QToolButton::clicked, this, [this] { ChoisirPinceau(false); });
  grille_ = Nomme(new QTableWidget(occupation), "GrilleExtraction");
  grille_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grille_->setSelectionMode(QAbstractItemView::NoSelection);
  grille_->verticalHeader()->setDefaultSectionSize(20);
  grille_->horizontalHeader()->setDefaultSectionSize(78);
  grille_->verticalHeader()->setFixedWidth(45);
  grille_->setGridStyle(Qt::SolidLine);
  grille_->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: silver; }"));
  grille_->viewport()->installEventFilter(this);
  go->addWidget(grille_, 1);
  colonnes->addWidget(occupation, 1);

  // Right: families, access, sites.
  auto* droite = new QVBoxLayout;
  auto* familles = new QGroupBox(Q(ExtRes_Familles), client);
  familles->setObjectName("GroupBoxFamilles");
  groupeFamilles_ = familles;
  auto* gf = new QVBoxLayout(familles);
  auMoinsUne_ = Nomme(new QRadioButton(Q(ExtRes_AuMoinsUne), familles), "rbAuMoinsUne");
  toutes_ = Nomme(new QRadioButton(Q(ExtRes_Toutes), familles), "rbToutesLesRubriques");
  auto* radios = new QButtonGroup(this);
  radios->addButton(auMoinsUne_);
  radios->addButton(toutes_);
  auMoinsUne_->setChecked(true);
  gf->addWidget(auMoinsUne_);
  gf->addWidget(toutes_);
  familles_ = Nomme(new QTreeWidget(familles), "TreeCtrlChoixRubrique");
  familles_->setHeaderHidden(true);
  gf->addWidget(familles_, 1);
  droite->addWidget(familles, 1);
  auto* acces = new QGroupBox(Q(ExtRes_Acces), client);
  acces->setObjectName("GroupBoxAcces");
  auto* ga = new QGridLayout(acces);
  ga->addWidget(new QLabel(" " + Q(ExtRes_Proprietaire), acces), 0, 0);
  proprietaire_ = Nomme(new QComboBox(acces), "ComboBoxProprietaire");
  ga->addWidget(proprietaire_, 0, 1);
  labelAcces_ = new QLabel(" " + Q(ExtRes_AccessibleA), acces);
  ga->addWidget(labelAcces_, 1, 0);
  acces_ = Nomme(new QComboBox(acces), "ComboBoxAcces");
  ga->addWidget(acces_, 1, 1);
  droite->addWidget(acces);
  auto* groupeSites = new QGroupBox(Q(ExtRes_Sites), client);
  groupeSites->setObjectName("GroupBoxSites");
  sites_ = Nomme(new QListWidget(groupeSites), "ListeSite");
  sites_->setMaximumHeight(100);
  (new QVBoxLayout(groupeSites))->addWidget(sites_);
  droite->addWidget(groupeSites);
  colonnes->addLayout(droite);

  // The weeks over which the occupation is judged.
  objetDomaine_ = Nomme(new TQLSkinObjetDomaine(client), "DomaineExtraction");
  objetDomaine_->SetOptionDomaine(OdEdition);
  objetDomaine_->SetOrientationBoutons(ObDroite);
  objetDomaine_->SetCellHint(true);
  objetDomaine_->SetSur1Chiffre(true);
  objetDomaine_->SetLeftDomaines(4);
  ParametrerObjetDomaineEtCouleurs(*objetDomaine_, 1, 1, {}, TCouleur(0x90FB90));
  objetDomaine_->SurAccederInfoFantome = [](QObject*, TQLSkinCustomDomaine*, int32_t semaine) {
    return TexteSemaineCellule(semaine);
  };
  domaine_ = objetDomaine_->Domaine(1);
  objetDomaine_->SurPostModificationDomaine = [this](QObject*, int32_t) { SetSemaines(domaine_->Domaine().Semaines()); };
  objetDomaine_->setMinimumSize(760, 50);
  pile->addWidget(objetDomaine_);

  depuisListe_ = Nomme(new QCheckBox(Q(LimiterDuGenre(genre)), client), "BtnDepuisListeCrs");
  pile->addWidget(depuisListe_);
  avecParties_ = Nomme(new QCheckBox(Q(EcrExtRsCBAvecParties), client), "CBAvecParties");
  pile->addWidget(avecParties_);
  const TBoutonsExtraction boutons = CreerBoutonsExtraction(client, pile, "BtnExtraire");
  annuler_ = boutons.Annuler;
  ajouter_ = boutons.Ajouter;
  enlever_ = boutons.Enlever;
  extraire_ = boutons.Extraire;
  connect(annuler_, &QPushButton::clicked, this, [this] { done(2); });
  connect(extraire_, &QPushButton::clicked, this, [this] { Extraire(OR_Extraire); });
  connect(ajouter_, &QPushButton::clicked, this, [this] { Extraire(OR_Ajouter); });
  connect(enlever_, &QPushButton::clicked, this, [this] { Extraire(OR_Enlever); });

  // What each tab offers: access and sites for rooms, parts for diplomas,
  // no families for groups.
  const bool salles = onglet_ == "SALLES";
  labelAcces_->setVisible(salles);
  acces_->setVisible(salles);
  avecParties_->setVisible(onglet_ == "CLASSES");
  groupeFamilles_->setVisible(onglet_ != "GROUPES");
  Remplir();
  groupeSites->setVisible(salles && sites_->count() > 0);
  SetClientSize(775, 604);
  pinceauOccupe_->setChecked(true);
  ChoisirPinceau(true);
}

TFicheExtractionRessource::~TFicheExtractionRessource() = default;

void TFicheExtractionRessource::Remplir() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  proprietaire_->addItem(QStringLiteral(" "));
  acces_->addItem(QStringLiteral(" "));
  if (p.Utilisateurs)
    for (const std::string& login : p.Utilisateurs()) {
      proprietaire_->addItem(QString::fromStdString(login));
      // The supervisor is closed to nothing.
      if (login != "SPR") acces_->addItem(QString::fromStdString(login));
    }
  if (p.Sites)
    for (const auto& [n, texte] : p.Sites()) {
      auto* item = new QListWidgetItem(QString::fromStdString(texte), sites_);
      item->setData(Qt::UserRole, n);
      item->setCheckState(Qt::Unchecked);
    }
  const std::vector<std::string> jours =
      p.Jours ? p.Jours() : std::vector<std::string>{"Lu", "Ma", "Me", "Je", "Ve"};
  const uint32_t places = p.PlacesParJour ? p.PlacesParJour() : PlacesParJour();
  grille_->setColumnCount(int(jours.size()));
  grille_->setRowCount(int(places));
  for (size_t j = 0; j < jours.size(); ++j)
    grille_->setHorizontalHeaderItem(int(j), new QTableWidgetItem(QString::fromStdString(jours[j])));
  for (int r = 0; r < int(places); ++r) {
    const std::string heure = p.LibelleHeure ? p.LibelleHeure(2 * uint32_t(r)) : std::to_string(r + 1);
    grille_->setVerticalHeaderItem(r, new QTableWidgetItem(QString::fromStdString(heure)));
    for (int j = 0; j < int(jours.size()); ++j) grille_->setItem(r, j, new QTableWidgetItem);
  }
}

void TFicheExtractionRessource::RemplirFamilles() {
  familles_->clear();
  const TypeGenreFamilles genre = GenreFamilleDuGenreRessource(genre_);
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, liste.get());
  TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
  for (int32_t i = 0; i < liste->GetNombreElements(); ++i) {
    const uint32_t famille = liste->Element(i);
    if (SousFamillesDeLaFamille(famille, sousFamilles.get()) == 0) continue;
    auto* racine = new QTreeWidgetItem(familles_, {QString::fromStdString(NomFamille(famille))});
    for (int32_t j = 0; j < sousFamilles->GetNombreElements(); ++j) {
      TypeChaineCourte30 nom;
      NomSousFamille(sousFamilles->Element(j), nom);
      auto* item = new QTreeWidgetItem(racine, {QString::fromStdString(nom.Texte())});
      item->setData(0, Qt::UserRole, sousFamilles->Element(j));
      item->setCheckState(0, Qt::Unchecked);
    }
  }
  const bool avec = NombreFamillesDuGenre(genre) > 0;
  auMoinsUne_->setEnabled(avec);
  toutes_->setEnabled(avec);
  familles_->setEnabled(avec);
  if (!avec) groupeFamilles_->hide();
}

void TFicheExtractionRessource::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  if (PortAffichagesCours().MasquerFicheCours) PortAffichagesCours().MasquerFicheCours();
  // The painted places live in the shared sheet, empty at each showing.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  objetDomaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  ParametrerCalendriersObjet(*objetDomaine_);
  BrancherBoutonCalendriers(*objetDomaine_, true);
  objetDomaine_->SurClickBoutonCalendrier2 = [clic = objetDomaine_->SurClickBoutonCalendrier2](QObject* o) {
    if (!TesterSaisieEnCours()) clic(o);
  };
  SetSemaines(ParametresUtilisateur().SemainesSelectionnees().Semaines());
  // The weeks matter once a place is painted.
  objetDomaine_->setEnabled(false);
  if (onglet_ != "GROUPES") RemplirFamilles();
  Redessiner();
}

void TFicheExtractionRessource::hideEvent(QHideEvent* e) {
  TQLSkinFormArrondie::hideEvent(e);
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(true);
}

void TFicheExtractionRessource::SetSemaines(uint64_t semaines) {
  semaines_ = semaines & TypeDomaineHebdomadaire::MasqueSemaines;
  if (domaine_->Domaine().Semaines() != semaines_) domaine_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(semaines_));
}

void TFicheExtractionRessource::ChoisirPinceau(bool occupe) {
  pinceauOccupe_->setChecked(occupe);
  pinceauLibre_->setChecked(!occupe);
  // The brush's own cursor over the grid.
  grille_->viewport()->setCursor(CurseurApplication(occupe ? CurseurPinceauOccupe : CurseurPinceauLibre));
}

void TFicheExtractionRessource::PresserCellule(int32_t jour, int32_t tranche) {
  TypeFicheCours& f = FicheCours();
  trait_.Presser(jour, tranche, uint32_t(grille_->rowCount()), pinceauOccupe_->isChecked(), f.PlacesOccupees,
                 f.PlacesLibres);
  Redessiner();
}

void TFicheExtractionRessource::GlisserVers(int32_t jour, int32_t tranche) {
  TypeFicheCours& f = FicheCours();
  if (trait_.Glisser(jour, tranche, f.PlacesOccupees, f.PlacesLibres)) Redessiner();
}

void TFicheExtractionRessource::Relacher() {
  trait_.Relacher();
  const TypeFicheCours& f = FicheCours();
  objetDomaine_->setEnabled(GenreCritereOccupation(f.PlacesOccupees, f.PlacesLibres) != 0);
}

void TFicheExtractionRessource::Redessiner() {
  const TypeFicheCours& f = FicheCours();
  const size_t parJour = size_t(grille_->rowCount());
  auto dans = [](const std::vector<bool>& v, size_t place) { return place < v.size() && v[place]; };
  for (int j = 0; j < grille_->columnCount(); ++j)
    for (int r = 0; r < grille_->rowCount(); ++r)
      if (QTableWidgetItem* item = grille_->item(r, j)) {
        const size_t place = size_t(j) * parJour + size_t(r);
        item->setBackground(dans(f.PlacesOccupees, place) ? QBrush(CouleurOccupee)
                            : dans(f.PlacesLibres, place) ? QBrush(CouleurLibre)
                                                          : QBrush());
      }
}

bool TFicheExtractionRessource::eventFilter(QObject* objet, QEvent* e) {
  if (grille_ && objet == grille_->viewport()) {
    const auto type = e->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
      auto* souris = static_cast<QMouseEvent*>(e);
      const QModelIndex i = grille_->indexAt(souris->position().toPoint());
      if (type == QEvent::MouseButtonRelease) Relacher();
      else if (i.isValid() && type == QEvent::MouseButtonPress) PresserCellule(i.column(), i.row());
      else if (i.isValid() && (souris->buttons() & Qt::LeftButton)) GlisserVers(i.column(), i.row());
      return true;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

TCriteresRessources TFicheExtractionRessource::Criteres() const {
  TCriteresRessources k;
  const TypeFicheCours& f = FicheCours();
  k.Occupees = f.PlacesOccupees;
  k.Libres = f.PlacesLibres;
  k.Semaines = semaines_;
  for (int i = 0; i < familles_->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* racine = familles_->topLevelItem(i);
    for (int j = 0; j < racine->childCount(); ++j)
      if (racine->child(j)->checkState(0) == Qt::Checked) k.SousFamilles.insert(racine->child(j)->data(0, Qt::UserRole).toUInt());
  }
  k.Toutes = toutes_->isChecked();
  k.AvecProprietaire = proprietaire_->currentIndex() > 0;
  if (k.AvecProprietaire) k.Proprietaire.DepuisChaine(proprietaire_->currentText().toStdString());
  k.AvecAcces = acces_->isVisible() && acces_->currentIndex() > 0;
  if (k.AvecAcces) k.Acces.DepuisChaine(acces_->currentText().toStdString());
  if (sites_->isVisibleTo(this))
    for (int i = 0; i < sites_->count(); ++i)
      if (sites_->item(i)->checkState() == Qt::Checked) k.Sites.insert(sites_->item(i)->data(Qt::UserRole).toUInt());
  k.LimiterAuxExtraites = depuisListe_->isChecked();
  k.AvecParties = avecParties_->isVisibleTo(this) && avecParties_->isChecked();
  return k;
}

QPushButton* TFicheExtractionRessource::Bouton(TOperationRessources operation) const {
  switch (operation) {
    case OR_Ajouter: return ajouter_;
    case OR_Enlever: return enlever_;
    default: return extraire_;
  }
}

void TFicheExtractionRessource::Extraire(TOperationRessources operation) {
  for (QPushButton* b : {extraire_, ajouter_, enlever_}) b->setEnabled(false);
  const TCriteresRessources k = Criteres();
  Patienter(ExtRes_EnCours.Texte(), [&] { ExecuterExtractionRessources(genre_, k, operation); });
  done(1);
  SignalerModificationBase();
}

bool DefinirExtractionRessources(QWidget* parent) {
  IAffichageListe* liste = AffichageListeCourant();
  if (!ListeDeRessources(liste)) {
    AfficherBoiteDeDialogue(true, EcrExtRsAucuneRessource.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, 0);
    return false;
  }
  const TypeGenreRessource genre = GenreRessourceDeListe(uint8_t(liste->GenreListe()));
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  TFicheExtractionRessource fiche(genre, onglet ? onglet() : std::string(), parent);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  fiche.move(zone.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
  fiche.exec();
  return true;
}

void DefinirExtractionSelonAffichage(QWidget* parent) {
  if (const TFicheAffichageServices* s = TFicheAffichageServices::Instance(); s && s->isVisible()) {
    DefinirExtractionServices(parent);
    return;
  }
  IAffichageListe* liste = AffichageListeCourant();
  if (ListeDeRessources(liste)) {
    DefinirExtractionRessources(parent);
    return;
  }
  DefinirExtractionCours();
}

}  // namespace vt
