#include "screens/settings/establishment/SitesEtablissement.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/toolkit/forms/ChoixCouleur.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

TDialogueDelai& Dialogue() {
  static TDialogueDelai d;
  return d;
}

void Informer(const TChaineRessource& texte) {
  AfficherBoiteDeDialogue(true, texte.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

std::string LibellePlace(uint32_t p) {
  const TParametresLibelleHeure* l = ParametresLibelleHeureDe(BaseCourante());
  return l ? l->LireLibelle(H_Debut, p) : std::to_string(p);
}

TPausesSites EtatPauses() {
  TPausesSites p;
  for (uint32_t n = 0; n < 3; ++n) {
    p.actives[n] = Sites().PauseActive(n + 1);
    p.places[n] = Sites().PausePosition(n + 1);
  }
  return p;
}

}  // namespace

// ---- Travel delay dialog -----------------------------------------------------------------------

TFicheDelaiTrajetSite::TFicheDelaiTrajetSite(uint32_t trajet, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrEtatTitre3ListeTrajet), ServicesApplicationToolkit().GetSkinData(1)),
      trajet_(trajet),
      code_(Sites().DureeTrajetDe(trajet)) {
  setObjectName("FicheDelaiTrajetSite");
  SetConfiguration(false);
  SetAide(false);
  QWidget* client = Client();
  const TChaineRessource* textes[4] = {&SupTrajetSiteDelaiAucun, &EcrDelaiTrajetSiteEnHeure, &EcrDelaiTrajetSiteEnJour,
                                       &EcrDelaiTrajetSiteEnSemaine};
  for (int32_t i = 0; i < 4; ++i) {
    boutons_[i] = BoutonRadio(Q(*textes[i]), client);
    boutons_[i]->setGeometry(10, 10 + 30 * i, 110, 22);
  }
  for (int32_t i = 0; i < 3; ++i) {
    listes_[i] = new TQLbsSkinComboBox(client);
    listes_[i]->setGeometry(125, 40 + 30 * i, 195, 22);
    QFont gras = listes_[i]->font();
    gras.setBold(true);
    listes_[i]->setFont(gras);
  }
  for (uint32_t k = 0; k < PlacesParJour(); ++k) listes_[0]->addItem(Q(TSites::TexteChoixDuree(k)));
  for (uint32_t k = 0; k < TSites::NombreChoixJours; ++k) listes_[1]->addItem(Q(TSites::TexteChoixJours(k)));
  for (uint32_t k = 0; k < TSites::NombreChoixSemaines; ++k) listes_[2]->addItem(Q(TSites::TexteChoixSemaines(k)));
  auto* annuler = BoutonPage(Q(ecrplacement::SupConstAnnuler), client);
  annuler->setGeometry(160, 135, 75, 25);
  valider_ = BoutonPage(Q(ecrplacement::SupConstValider), client);
  valider_->setGeometry(245, 135, 75, 25);
  connect(annuler, &QAbstractButton::clicked, this, &QDialog::reject);
  connect(valider_, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(boutons_[0], &QAbstractButton::clicked, this, &TFicheDelaiTrajetSite::ChoisirAucun);
  for (int32_t i = 0; i < 3; ++i) {
    connect(boutons_[i + 1], &QAbstractButton::clicked, this, [this, i] { ChoisirListe(i, listes_[i]->currentIndex()); });
    connect(listes_[i], &QComboBox::activated, this, [this, i](int index) { ChoisirListe(i, index); });
  }
  SetClientSize(330, 170);
  AfficherDelai();
}

void TFicheDelaiTrajetSite::ChoisirAucun() {
  code_ = 0;
  AfficherDelai();
}

void TFicheDelaiTrajetSite::ChoisirListe(int32_t liste, int index) {
  if (index < 0) index = 0;
  const uint32_t i = uint32_t(index);
  code_ = liste == 0 ? TSites::DelaiChoixDuree(i) : liste == 1 ? TSites::DelaiChoixJours(i) : TSites::DelaiChoixSemaines(i);
  AfficherDelai();
}

void TFicheDelaiTrajetSite::AfficherDelai() {
  for (TQLSkinRadioButton* b : boutons_) {
    const QSignalBlocker bloque(b);
    b->SetCheckedSansNotification(false);
  }
  for (QComboBox* l : listes_) l->setEnabled(false);
  int32_t index = 0;
  const uint32_t liste = TSites::DecoderDelaiTrajet(code_, index);
  if (liste >= 1 && liste <= 3) {
    listes_[liste - 1]->setCurrentIndex(index);
    listes_[liste - 1]->setEnabled(true);
    boutons_[liste]->SetCheckedSansNotification(true);
  } else {
    boutons_[0]->SetCheckedSansNotification(true);
  }
  valider_->setEnabled(Sites().DelaiTrajetModifiable(trajet_, code_));
}

bool ChoisirDelaiTrajet(uint32_t trajet, const QRect& rectangle) {
  if (Dialogue()) return Dialogue()(trajet, rectangle);
  TFicheDelaiTrajetSite fiche(trajet, QApplication::activeWindow());
  const QWidget* principale = QApplication::activeWindow();
  const QRect cadre = principale ? principale->frameGeometry() : QApplication::primaryScreen()->availableGeometry();
  const auto [x, y] = PlacerDialogueDelai({rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()},
                                          fiche.width(), fiche.height(),
                                          {cadre.x(), cadre.y(), cadre.width(), cadre.height()});
  fiche.move(x, y);
  if (fiche.exec() != QDialog::Accepted) return false;
  const int32_t code = fiche.CodeDelai();
  return Sites().DelaiTrajetModifiable(trajet, code) && Sites().ModifierDureeTrajet(trajet, code);
}

void InstallerDialogueDelai(TDialogueDelai dialogue) { Dialogue() = std::move(dialogue); }

// ---- The page ------------------------------------------------------------------------------------

TFicheParametreEtablissementSites::TFicheParametreEtablissementSites(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametreEtablissementSites");
  modifiable_ = EtablissementModifiable();
  consultation_ = ModeConnexion() == MC_Consultation;
  TitrePage(this, Q(EcrEtatSites));
  etat_ = new QLabel(this);
  etat_->setGeometry(8, 30, 200, 22);
  active_ = CaseACocher(Q(EcrEtatActiverGestionSites), this);
  active_->setObjectName("ActiveSite");
  active_->setGeometry(210, 30, 250, 22);
  active_->SetCheckedSansNotification(Sites().Activation() != TypeGenreActivation::Aucune);
  connect(active_, &QCheckBox::clicked, this, &TFicheParametreEtablissementSites::BasculerGestion);

  auto* creation = new QLabel(Q(EcrParametreEtablissementSitesCreationSite), this);
  creation->setGeometry(8, 258, 195, 30);
  creation->setWordWrap(true);
  QFont petite = creation->font();
  petite.setPointSize(petite.pointSize() - 1);
  creation->setFont(petite);
  sites_ = new QTableWidget(this);
  sites_->setObjectName("ListeSite");
  sites_->setGeometry(8, 76, 190, 180);
  sites_->setColumnCount(2);
  sites_->setHorizontalHeaderLabels({"", Q(EcrPrappSites)});
  sites_->setColumnWidth(0, 30);
  sites_->setColumnWidth(1, 130);
  sites_->verticalHeader()->hide();
  sites_->verticalHeader()->setDefaultSectionSize(19);
  sites_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sites_->setSelectionBehavior(QAbstractItemView::SelectRows);
  sites_->setSelectionMode(QAbstractItemView::SingleSelection);
  sites_->installEventFilter(this);
  connect(sites_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c == 0) ColorerSite(r);
  });
  connect(sites_, &QTableWidget::cellDoubleClicked, this, [this](int r, int c) {
    if (c == 1) EditerNom(r);
  });

  auto* trajet = new QLabel(Q(EcrParametreEtablissementSitesDureeTrajet), this);
  trajet->setGeometry(210, 56, 350, 18);
  trajets_ = new QTableWidget(this);
  trajets_->setObjectName("ListeTrajetSite");
  trajets_->setGeometry(210, 76, 370, 180);
  trajets_->setColumnCount(3);
  trajets_->setHorizontalHeaderLabels({Q(EcrEtatTitre1ListeTrajet), Q(EcrEtatTitre2ListeTrajet), Q(EcrEtatTitre3ListeTrajet)});
  for (int c = 0; c < 3; ++c) trajets_->setColumnWidth(c, 115);
  trajets_->verticalHeader()->hide();
  trajets_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  trajets_->setSelectionBehavior(QAbstractItemView::SelectRows);
  connect(trajets_, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (c == 2) ChangerDelai(r);
  });

  auto* options = new QLabel(Q(EcrEtatOptionsChangementsSites), this);
  options->setGeometry(8, 292, 300, 20);
  auto* permettre = new QLabel(Q(EcrEtatPermettreChangement), this);
  permettre->setGeometry(8, 314, 250, 20);
  toutMoment_ = BoutonRadio(Q(EcrEtatAToutMoment), this);
  toutMoment_->setObjectName("RBToutMoment");
  toutMoment_->setGeometry(20, 336, 200, 20);
  surPauses_ = BoutonRadio(Q(EcrEtatSurPausesDefinies), this);
  surPauses_->setObjectName("RBSurPauses");
  surPauses_->setGeometry(20, 358, 200, 20);
  for (TQLSkinRadioButton* b : {toutMoment_, surPauses_})
    connect(b, &QAbstractButton::clicked, this, [this] {
      const TypeGenreActivation a = toutMoment_->isChecked()  ? TypeGenreActivation::ToutMoment
                                    : surPauses_->isChecked() ? TypeGenreActivation::SurPauses
                                                              : TypeGenreActivation::Aucune;
      Sites().ModifierActivation(a, false);
      SignalerModificationBase();
      ActualiserPauses();
    });
  const TChaineRessource* noms[3] = {&EcrEtatPause1, &EcrEtatPause2, &EcrEtatPause3};
  for (int32_t n = 0; n < 3; ++n) {
    pauses_[n] = CaseACocher(Q(*noms[n]), this);
    pauses_[n]->setObjectName(QString("PanelPause%1").arg(n + 1));
    pauses_[n]->setGeometry(240, 336 + 24 * n, 90, 22);
    listesPauses_[n] = new TQLbsSkinComboBox(this);
    listesPauses_[n]->setObjectName(QString("ComboBoxPause%1").arg(n + 1));
    listesPauses_[n]->setGeometry(335, 336 + 24 * n, 90, 22);
    connect(pauses_[n], &QCheckBox::clicked, this, [this, n] {
      const bool coche = pauses_[n]->isChecked();
      if (!PauseSiteBasculable(EtatPauses(), uint8_t(n), coche)) {
        const QSignalBlocker bloque(pauses_[n]);
        pauses_[n]->SetCheckedSansNotification(!coche);
        return;
      }
      Sites().ModifierPauseActive(uint32_t(n + 1), coche, false);
      RemplirPauses();
      SignalerModificationBase();
      ActualiserPauses();
    });
    connect(listesPauses_[n], &QComboBox::activated, this, [this, n](int i) {
      TPausesSites p = EtatPauses();
      const TPausesSites avant = p;
      ChoisirPauseSite(p, uint8_t(n), i);
      for (uint32_t k = 0; k < 3; ++k)
        if (p.places[k] != avant.places[k]) Sites().ModifierPausePosition(k + 1, p.places[k], false);
      SignalerModificationBase();
      RemplirPauses();
      ActualiserPauses();
    });
  }
  auto* nombre = new QLabel(Q(EcrEtatMaximumDeChangements), this);
  nombre->setGeometry(8, 414, 300, 20);
  auto* profs = new QLabel(Q(EcrEtatMaximumPourProfs), this);
  profs->setGeometry(20, 438, 160, 22);
  auto* classes = new QLabel(Q(EcrEtatMaximumPourClasses), this);
  classes->setGeometry(20, 464, 160, 22);
  maxProfs_ = new TQLbsSkinComboBox(this);
  maxProfs_->setObjectName("ComboMaxProfs");
  maxProfs_->setGeometry(190, 438, 60, 22);
  maxEleves_ = new TQLbsSkinComboBox(this);
  maxEleves_->setObjectName("ComboMaxEleves");
  maxEleves_->setGeometry(190, 464, 60, 22);
  const uint32_t a = MaximumChangementsSites(PlacesParJour());
  for (auto [liste, genre] : {std::pair{maxProfs_, uint8_t(0)}, std::pair{maxEleves_, uint8_t(1)}}) {
    for (uint32_t k = 0; k <= a; ++k) liste->addItem(QString::number(k));
    liste->setCurrentIndex(int(std::min(a, Sites().MaxChangements(genre))));
    connect(liste, &QComboBox::activated, this, [genre](int i) {
      Sites().ModifierMaxChangements(genre, uint32_t(i), false);
      SignalerModificationBase();
    });
  }
  RemplirPauses();
  ActualiserEtat();
  ActualiserPauses();
  ActualiserSites();
  ActualiserTrajets();
  // Read-only for anyone but an administrator outside the consultation mode.
  if (!modifiable_)
    for (QWidget* w : findChildren<QWidget*>())
      if (w != sites_ && w != trajets_) w->setEnabled(false);
}

uint32_t TFicheParametreEtablissementSites::SiteDeLigne(int32_t ligne) const {
  const int32_t creation = modifiable_ ? 1 : 0;
  return ligne < creation ? 0 : Sites().SiteDeRang(uint32_t(ligne - creation + 1));
}

void TFicheParametreEtablissementSites::ActualiserEtat() {
  const bool geree = Sites().Activation() != TypeGenreActivation::Aucune;
  active_->setEnabled(modifiable_);
  etat_->setText(Q(geree ? EcrEtatGestionSiteActivee : EcrEtatGestionSiteInactive));
  for (QWidget* w : std::initializer_list<QWidget*>{toutMoment_, surPauses_, maxProfs_, maxEleves_})
    w->setEnabled(geree && modifiable_);
  {
    const QSignalBlocker b1(toutMoment_), b2(surPauses_);
    toutMoment_->SetCheckedSansNotification(Sites().Activation() == TypeGenreActivation::ToutMoment);
    surPauses_->SetCheckedSansNotification(Sites().Activation() == TypeGenreActivation::SurPauses);
  }
  if (!geree) {
    sites_->clearSelection();
    trajets_->clearSelection();
  }
}

void TFicheParametreEtablissementSites::ActualiserSites() {
  const uint32_t n = Sites().NombreSites();
  const int32_t creation = modifiable_ ? 1 : 0;
  sites_->setRowCount(int(n) + creation);
  if (creation) {
    sites_->setItem(0, 0, new QTableWidgetItem);
    sites_->setItem(0, 1, new QTableWidgetItem(Q(SupConstNouveau1)));
  }
  for (uint32_t r = 1; r <= n; ++r) {
    const uint32_t site = Sites().SiteDeRang(r);
    auto* couleur = new QTableWidgetItem;
    couleur->setBackground(VersQColor(TCouleur(Sites().CouleurSite(site))));
    auto* nom = new QTableWidgetItem(Q(Sites().NomSite(site)));
    // The default site's name is fixed: drawn on the list's background.
    if (Sites().EstSiteParDefaut(site) || !modifiable_) nom->setForeground(QColor(0x60, 0x60, 0x60));
    sites_->setItem(int(r) - 1 + creation, 0, couleur);
    sites_->setItem(int(r) - 1 + creation, 1, nom);
  }
}

void TFicheParametreEtablissementSites::ActualiserTrajets() {
  Sites().ListeTrajetsTriee(trajetsListe_);
  trajets_->setRowCount(int(trajetsListe_.size()));
  for (size_t i = 0; i < trajetsListe_.size(); ++i) {
    const uint32_t t = trajetsListe_[i];
    trajets_->setItem(int(i), 0, new QTableWidgetItem(Q(Sites().NomSiteATrajet(t))));
    trajets_->setItem(int(i), 1, new QTableWidgetItem(Q(Sites().NomSiteBTrajet(t))));
    trajets_->setItem(int(i), 2, new QTableWidgetItem(Q(Sites().TexteDureeTrajet(t))));
  }
}

void TFicheParametreEtablissementSites::RemplirPauses() {
  const TPausesSites p = EtatPauses();
  for (int32_t n = 0; n < 3; ++n) {
    const QSignalBlocker bloque(listesPauses_[n]);
    listesPauses_[n]->clear();
    if (n > 0 && !p.actives[n]) continue;
    for (uint32_t place : PlacesPauseSite(p, uint8_t(n), PlacesParJour())) listesPauses_[n]->addItem(Q(LibellePlace(place)));
  }
}

void TFicheParametreEtablissementSites::ActualiserPauses() {
  const bool surPauses = Sites().Activation() == TypeGenreActivation::SurPauses;
  if (surPauses && !consultation_ && !Sites().PauseActive(1) && modifiable_) {
    Sites().ModifierPauseActive(1, true, false);
    SignalerModificationBase();
    RemplirPauses();
  }
  const TPausesSites p = EtatPauses();
  const uint32_t places = PlacesParJour();
  for (int32_t n = 0; n < 3; ++n) {
    const bool visible = surPauses && (n == 0 || p.actives[n]);
    {
      const QSignalBlocker bloque(pauses_[n]);
      pauses_[n]->SetCheckedSansNotification(visible);
    }
    // A later break's box shows too, unticked, while the one before it may be followed.
    const bool suivante = n > 0 && surPauses && p.actives[n - 1] && p.places[n - 1] + 1 < places;
    pauses_[n]->setVisible(visible || suivante);
    pauses_[n]->setEnabled(modifiable_ && (n == 0 ? surPauses : suivante));
    listesPauses_[n]->setVisible(visible);
    listesPauses_[n]->setEnabled(modifiable_);
    const int32_t index = n == 0 ? int32_t(p.places[0]) - 1 : int32_t(p.places[n]) - int32_t(p.places[n - 1]) - 1;
    const QSignalBlocker bloque(listesPauses_[n]);
    listesPauses_[n]->setCurrentIndex(index);
  }
}

void TFicheParametreEtablissementSites::EditerNom(int32_t ligne) {
  if (!modifiable_ || SaisieEnCours(false)) return;
  const uint32_t site = SiteDeLigne(ligne);
  if (site && Sites().EstSiteParDefaut(site)) return;
  QString texte = site ? Q(Sites().NomSite(site)) : QString();
  sites_->scrollToItem(sites_->item(ligne, 1));
  const QRect r = sites_->visualItemRect(sites_->item(ligne, 1));
  if (!SaisirTexteDansListe(sites_->viewport(), r, texte, 30)) return;
  if (site) RenommerSite(ligne, texte.toStdString());
  else CreerSite(texte.toStdString());
}

void TFicheParametreEtablissementSites::CreerSite(const std::string& saisi) {
  const std::string nom = SansBlancsAutour(saisi);
  if (!modifiable_ || nom.empty()) return;
  TypeChaineCourte<30> n;
  n.Definir(nom);
  if (!Sites().CreerSite(n, CouleurSiteParDefaut)) {
    Informer(EcrPrAppNomDejaDansListe);
    return;
  }
  SignalerModificationBase();
  ActualiserSites();
  ActualiserTrajets();
}

void TFicheParametreEtablissementSites::RenommerSite(int32_t ligne, const std::string& saisi) {
  const std::string nom = SansBlancsAutour(saisi);
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || nom.empty() || !site || Sites().EstSiteParDefaut(site)) return;
  TypeChaineCourte<30> n;
  n.Definir(nom);
  if (!Sites().RenommerSite(site, n)) {
    Informer(EcrPrAppNomDejaDansListe);
    return;
  }
  if (!active_->isChecked() && Sites().NombreSites() > 1) {
    active_->SetCheckedSansNotification(true);
    BasculerGestion();
  }
  SignalerModificationBase();
  ActualiserSites();
  ActualiserTrajets();
}

void TFicheParametreEtablissementSites::SupprimerSite(int32_t ligne) {
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || !site) return;
  if (Sites().EstSiteParDefaut(site)) {
    Informer(EcrPrAppSuppressionImpossible);
    return;
  }
  if (Sites().SiteUtilise(site) &&
      AfficherBoiteDeDialogue(true, SupEtatConfirmerSiteSuppression.Texte(), "", false, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non | MDB_DefautRefus, GB_Confirmation) != BD_ReponseOui)
    return;
  if (!Sites().SupprimerSite(site)) return;
  SignalerModificationBase();
  ActualiserSites();
  // One site left: site management goes off with it.
  const bool plusieurs = Sites().NombreSites() > 1;
  if (active_->isChecked() != plusieurs) {
    active_->SetCheckedSansNotification(plusieurs);
    BasculerGestion();
  }
  ActualiserTrajets();
  if (trajets_->rowCount()) trajets_->selectRow(0);
}

void TFicheParametreEtablissementSites::ColorerSite(int32_t ligne) {
  const uint32_t site = SiteDeLigne(ligne);
  if (!modifiable_ || !site) return;
  uint32_t couleur = uint32_t(Sites().CouleurSite(site));
  if (!ChoisirCouleur(couleur)) return;
  if (Sites().ModifierCouleurSite(site, int32_t(couleur))) SignalerModificationBase();
  ActualiserSites();
}

void TFicheParametreEtablissementSites::ChangerDelai(int32_t ligne) {
  if (!modifiable_ || Sites().Activation() == TypeGenreActivation::Aucune || ligne < 0 ||
      size_t(ligne) >= trajetsListe_.size())
    return;
  const QRect r(trajets_->mapToGlobal(QPoint(0, 0)), trajets_->size());
  if (ChoisirDelaiTrajet(trajetsListe_[size_t(ligne)], r)) {
    SignalerModificationBase();
    ActualiserTrajets();
  }
}

void TFicheParametreEtablissementSites::BasculerGestion() {
  if (!modifiable_) return;
  TypeGenreActivation mode = TypeGenreActivation::ToutMoment;
  if (!active_->isChecked()) {
    mode = TypeGenreActivation::Aucune;
  } else if (Sites().NombreSites() <= 1) {
    // A single site: the entry of a second one opens at once; left empty,
    // management stays off.
    etat_->setText(Q(EcrEtatGestionSiteActivee));
    active_->setEnabled(false);
    EditerNom(0);
    active_->setEnabled(true);
    if (Sites().NombreSites() <= 1) {
      active_->SetCheckedSansNotification(false);
      mode = TypeGenreActivation::Aucune;
    }
  }
  if (Sites().Activation() != mode && !(mode == TypeGenreActivation::ToutMoment && Sites().Activation() != TypeGenreActivation::Aucune))
    Sites().ModifierActivation(mode, false);
  SignalerModificationBase();
  ActualiserEtat();
  ActualiserSites();
  ActualiserTrajets();
  ActualiserPauses();
  AppelSilencieux([] { AjusterColonnesSites(); });
}

bool TFicheParametreEtablissementSites::eventFilter(QObject* objet, QEvent* e) {
  if (objet == sites_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    SupprimerSite(sites_->currentRow());
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

}  // namespace vt
