#include "messaging/sms/FicheEditionEtEnvoiSMS.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/users/DroitsFonctionnels.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/Publipostage.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

inline const TChaineRessource FicheSMS_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource FicheSMS_Fermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource FicheSMS_Nouveau{"SupConstNouveau1", "Nouveau"};
inline const TChaineRessource FicheSMS_Categorie{"SupConstCategorie", "Catégorie"};
inline const TChaineRessource FicheSMS_NomDejaDansLaListe{"SupConstCe_nom_est_deja_dans_la_liste",
                                                          "Ce nom est déjà dans la liste."};

namespace {

constexpr int RoleModele = Qt::UserRole;
constexpr int RoleGenre = Qt::UserRole + 1;

// The tag of the name field of a kind, as its merge fields write it.
std::string BaliseNom(TRubriquesCourrier& rubriques, int32_t genre) {
  TRubriques* groupe = rubriques.RubriquesDuGenre(genre);
  const std::string nom = genre == 0 ? RubriqueCourrierVT_BaliseCivNomProf.Texte()
                                     : RubriqueCourrierVT_BaliseCivPrenomNomEle.Texte();
  TRubriqueItem* r = groupe ? groupe->RubriqueParNom(nom) : nullptr;
  return r ? r->Balise() : TexteBalise(nom);
}

}  // namespace

TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrEditionEtEnvoiSMSTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheEditionEtEnvoiSMS");
  const bool droit = DroitLettresEtSMSTypes();
  auto* colonne = new QVBoxLayout(Client());
  conteneur_ = Nomme(new QWidget(Client()), "PanelContainer");
  new QVBoxLayout(conteneur_);
  conteneur_->layout()->setContentsMargins(0, 0, 0, 0);
  conteneur_->hide();
  colonne->addWidget(conteneur_);

  auto* milieu = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  titreListe_ = Nomme(new QLabel(Q(EcrEditionEtEnvoiSMSSelectionner), Client()), "PanelDroiteSMSType");
  gauche->addWidget(titreListe_);
  liste_ = Nomme(new QTableWidget(0, 1, Client()), "ListeSMS");
  liste_->horizontalHeader()->hide();
  liste_->verticalHeader()->hide();
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setEditTriggers(droit ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                : QAbstractItemView::NoEditTriggers);
  liste_->setColumnWidth(0, 230);
  liste_->setFixedWidth(234);
  liste_->horizontalHeader()->setStretchLastSection(true);
  liste_->installEventFilter(this);
  gauche->addWidget(liste_, 1);
  compteur_ = Nomme(new QLabel(Client()), "CompteurListeSMS");
  gauche->addWidget(compteur_);
  milieu->addLayout(gauche);

  auto* droite = new QVBoxLayout;
  surSelection_ = Nomme(new QWidget(Client()), "PanelSurSelection");
  auto* edition = new QVBoxLayout(surSelection_);
  edition->setContentsMargins(0, 0, 0, 0);
  titreEdition_ = Nomme(new QLabel(surSelection_), "PanelTitreEditionSMS");
  QFont gras = titreEdition_->font();
  gras.setBold(true);
  titreEdition_->setFont(gras);
  edition->addWidget(titreEdition_);
  panelBalises_ = Nomme(new QWidget(surSelection_), "PanelBalises");
  auto* balises = new QHBoxLayout(panelBalises_);
  balises->setContentsMargins(0, 0, 0, 0);
  ajoutNom_ = Nomme(new TQLbsSkinButton(panelBalises_), "BtnAjoutNom");
  ajoutNom_->setFixedHeight(25);
  ajoutNom_->setMinimumWidth(200);
  balises->addWidget(ajoutNom_);
  balises->addStretch(1);
  panelBalises_->setVisible(droit);
  edition->addWidget(panelBalises_);
  memo_ = Nomme(new QPlainTextEdit(surSelection_), "MemoTexte");
  memo_->setReadOnly(!droit);
  edition->addWidget(memo_, 1);
  infosSMS_ = Nomme(new QLabel(surSelection_), "PanelInfosSMS");
  infosSMS_->setWordWrap(true);
  edition->addWidget(infosSMS_);
  panelInfosDest_ = Nomme(new QWidget(surSelection_), "PanelInfosDest");
  auto* dest = new QVBoxLayout(panelInfosDest_);
  dest->setContentsMargins(0, 6, 0, 0);
  nbDestinataires_ = Nomme(new QLabel(panelInfosDest_), "LabelNbDestinataires");
  nbSansSMS_ = Nomme(new QLabel(panelInfosDest_), "LabelNbDestinatairesSansSMS");
  nbSMS_ = Nomme(new QLabel(panelInfosDest_), "LabelNbSMS");
  for (QLabel* l : {nbDestinataires_, nbSansSMS_, nbSMS_}) dest->addWidget(l);
  edition->addWidget(panelInfosDest_);
  droite->addWidget(surSelection_, 1);
  milieu->addLayout(droite, 1);
  colonne->addLayout(milieu, 1);

  // Cancel, save-and-send and send at the foot, as the planner knows them.
  auto* boutons = new QWidget(Client());
  boutons->setObjectName("PanelBoutons");
  boutons->setFixedHeight(31);
  annuler_ = Nomme(new TQLbsSkinButton(boutons), "BtnAnnuler");
  annuler_->setText(Q(FicheSMS_Annuler));
  annuler_->setGeometry(344, 3, 70, 25);
  enregistrerEtEnvoyer_ = Nomme(new TQLbsSkinButton(boutons), "BtnEnregistrerEtEnvoyer");
  enregistrerEtEnvoyer_->setText(Q(EcrEditionEtEnvoiSMSEnregEtEnvoi));
  enregistrerEtEnvoyer_->setGeometry(420, 3, 150, 25);
  envoyer_ = Nomme(new TQLbsSkinButton(boutons), "BtnEnvoyer");
  envoyer_->setText(Q(EcrEditionEtEnvoiSMSEnvoyer));
  envoyer_->setGeometry(576, 3, 80, 25);
  colonne->addWidget(boutons);

  for (int32_t g : {0, 1}) rubriques_[g].Configurer(g, 0, 1);

  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  connect(envoyer_, &QAbstractButton::clicked, this, [this] { CliquerEnvoi(false); });
  connect(enregistrerEtEnvoyer_, &QAbstractButton::clicked, this, [this] { CliquerEnvoi(true); });
  connect(ajoutNom_, &QAbstractButton::clicked, this, [this] { InsererNom(); });
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] { TexteModifie(); });
  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (remplissage_) return;
    table_.NumeroSelection = ModeleSelectionne();
    table_.GenreSelection = TSMSType::Genre(table_.NumeroSelection);
    AfficherSelection();
    AfficherComptes();
  });
  connect(liste_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (remplissage_ || !item) return;
    const int ligne = item->row();
    const std::string texte = item->text().toStdString();
    // The list is rebuilt after the change: not from inside the item's own signal.
    QMetaObject::invokeMethod(this, [this, ligne, texte] { CelluleModifiee(ligne, texte); }, Qt::QueuedConnection);
  });
  SetClientSize(680, 460);
}

TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS() = default;

void TFicheEditionEtEnvoiSMS::DefinirPublipostage(TInfosPublipostage* infos) {
  infos_ = infos;
  bloc_ = portee_ = 0;
  const auto* liste = dynamic_cast<TInfosPublipostageVTListe*>(infos);
  if (infos && liste && (infos->NombreBlocs() > 1 || infos->NombrePortees(0) > 1)) {
    choix_ = new TFrameChoixDestinataires(conteneur_);
    conteneur_->layout()->addWidget(choix_);
    choix_->Mode = ModeChoixDestinataires(liste->Donnees());
    choix_->Initialiser(&liste->Donnees(), false, [this] { ChoixDestinatairesModifie(); });
    conteneur_->show();
  }
  if (infos) {
    table_.AppliquerGenres(infos->GenresAutorises());
    if (infos->MultiDestinataire) annuler_->setText(Q(FicheSMS_Fermer));
  }
  Rafraichir(true);
}

void TFicheEditionEtEnvoiSMS::ChoixDestinatairesModifie() {
  if (choix_) {
    bloc_ = choix_->Choix() == 3 ? 1 : 0;
    portee_ = PorteeDeChoix(choix_->Choix());
  }
  AfficherComptes();
}

uint32_t TFicheEditionEtEnvoiSMS::ModeleSelectionne() const {
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows())
    if (const QTableWidgetItem* it = liste_->item(i.row(), 0)) return it->data(RoleModele).toUInt();
  return 0;
}

void TFicheEditionEtEnvoiSMS::RemplirListe() {
  remplissage_ = true;
  const QSignalBlocker b(liste_);
  liste_->clearContents();
  liste_->setRowCount(0);
  const bool droit = DroitLettresEtSMSTypes();
  for (int32_t p = 1; p <= table_.NombreLignesAffichees(); ++p) {
    const TAffSMSType& l = *table_.LigneAffichee(p);
    auto* item = new QTableWidgetItem;
    item->setData(RoleModele, l.NumeroArticle);
    item->setData(RoleGenre, l.GenreDestinataire);
    if (l.LigneCumul()) {
      item->setText(Q(TTableAffSMSType::LibelleGenre(l.GenreDestinataire)));
      QFont f = item->font();
      f.setBold(true);
      item->setFont(f);
      item->setBackground(palette().color(QPalette::Mid));
      item->setFlags(Qt::ItemIsEnabled);
    } else {
      item->setText(Q(l.Libelle));
      item->setToolTip(Q(l.Libelle + " - " + TexteGenreSMS(l.GenreDestinataire)));
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (droit ? Qt::ItemIsEditable : Qt::NoItemFlags));
    }
    const int r = liste_->rowCount();
    liste_->insertRow(r);
    liste_->setItem(r, 0, item);
  }
  if (droit) {
    auto* item = new QTableWidgetItem(Q(FicheSMS_Nouveau));
    item->setData(RoleModele, 0u);
    item->setData(RoleGenre, -1);
    item->setToolTip(Q(EcrListeSMSCliquez));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
    item->setBackground(QColor(0xF4, 0xF4, 0xE8));
    const int r = liste_->rowCount();
    liste_->insertRow(r);
    liste_->setItem(r, 0, item);
  }
  compteur_->setText(QStringLiteral("%1 / %2").arg(table_.NombreModelesAffiches()).arg(table_.NombreModeles()));
  remplissage_ = false;
}

void TFicheEditionEtEnvoiSMS::Rafraichir(bool premier) {
  if (!premier) {
    table_.NumeroSelection = ModeleSelectionne();
    table_.GenreSelection = TSMSType::Genre(table_.NumeroSelection);
  }
  table_.Remplir();
  if (premier) table_.SelectionnerPremier();
  RemplirListe();
  {
    const QSignalBlocker b(liste_);
    liste_->clearSelection();
    if (const int32_t p = table_.PositionDe(table_.NumeroSelection)) {
      liste_->selectRow(p - 1);
      liste_->scrollToItem(liste_->item(p - 1, 0));
    } else {
      table_.NumeroSelection = 0;
    }
  }
  AfficherSelection();
  AfficherComptes();
}

void TFicheEditionEtEnvoiSMS::AfficherSelection() {
  const uint32_t modele = table_.NumeroSelection;
  TypeSMSTypeXi m{};
  const bool selection = modele && TSMSType::Lire(modele, m);
  surSelection_->setVisible(selection);
  if (!selection) return;
  titreEdition_->setText(Q(Format(EcrAffSMSEditionTitre.Texte(), {m.Libelle.Texte()})));
  {
    const QSignalBlocker b(memo_);
    memo_->setPlainText(Q(m.Texte.Texte()));
  }
  const int32_t genre = m.GenreDestinataire;
  ajoutNom_->setProperty("tag", genre);
  ajoutNom_->setText(Q(genre == 0 ? EcrAffSMSAjoutNomEnseignant : EcrAffSMSAjoutNomEtudiant));
  TexteModifie();
}

void TFicheEditionEtEnvoiSMS::AfficherComptes() {
  const uint32_t modele = table_.NumeroSelection;
  const bool visible = modele && infos_;
  panelInfosDest_->setVisible(visible);
  int32_t avecSMS = 0;
  if (visible) {
    const int32_t genre = TSMSType::Genre(modele);
    infos_->EffacerModeles();
    infos_->ModifierModele(genre, int32_t(modele));
    infos_->ModifierCategorie(genre, 0);
    const int32_t nombre = infos_->CalculerDestinataires(bloc_, portee_);
    avecSMS = infos_->NombreDestinatairesSMS();
    const std::string nom = TexteGenreSMS(genre);
    nbDestinataires_->setText(Q(Format(EcrEditionEtEnvoiSMSNbConcernes.Texte(), {nom, nombre})));
    nbSansSMS_->setText(Q(Format(EcrEditionEtEnvoiSMSNbSansSMS.Texte(), {nom, nombre - avecSMS})));
    nbSMS_->setText(Q(Format(EcrEditionEtEnvoiSMSNbSMSEnvoyes.Texte(), {avecSMS})));
  }
  const bool actif = modele && avecSMS > 0 && !memo_->toPlainText().isEmpty() && DroitLettresEtSMSTypes();
  envoyer_->setEnabled(actif);
  enregistrerEtEnvoyer_->setEnabled(actif);
}

void TFicheEditionEtEnvoiSMS::TexteModifie() {
  bool trop = false;
  infosSMS_->setText(Q(InfosCaracteres(memo_->toPlainText().toStdString(), trop)));
  infosSMS_->setStyleSheet(trop ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
  AfficherComptes();
}

void TFicheEditionEtEnvoiSMS::InsererNom() {
  const int32_t genre = ajoutNom_->property("tag").toInt();
  if (genre != 0 && genre != 1) return;
  memo_->insertPlainText(Q(BaliseNom(rubriques_[genre], genre)));
  memo_->setFocus();
}

void TFicheEditionEtEnvoiSMS::CliquerEnvoi(bool enregistrer) {
  ChoixDestinatairesModifie();
  const uint32_t modele = table_.NumeroSelection;
  // The model keeps the new text even when the gateway then refuses.
  if (enregistrer && modele) TSMSType::ModifierTexte(modele, memo_->toPlainText().toStdString());
  if (Envoyer() && infos_ && !infos_->MultiDestinataire) accept();
}

bool TFicheEditionEtEnvoiSMS::Envoyer() {
  if (NumeroRNEEtablissement().empty()) {
    AfficherBoiteDeDialogue(true, EcrEditionEtEnvoiSMSNoRNENonRenseigne.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    return false;
  }
  if (!infos_ || infos_->NombreDestinataires() == 0) return false;
  const std::string question = Format(SupEditionEtEnvoiSMSConfirmerEnvoi.Texte(), {infos_->NombreDestinatairesSMS()});
  if (AfficherBoiteDeDialogue(true, question, "", false, 0, 0, 0, nullptr, 0, GB_Confirmation) != BD_ReponseOui)
    return false;
  TEnvoiSMS_VT lot(memo_->toPlainText().toStdString());
  lot.Vider();
  for (int32_t i = 0; i < infos_->NombreDestinataires(); ++i)
    if (TDestinataire* d = infos_->Destinataire(i); d && d->PeutRecevoirSMS()) lot.AjouterDestinataire(*d);
  const bool ok = lot.Envoyer();
  if (ok) {
    const int32_t envoyes = lot.NombreEnvoyes();
    const std::string texte = envoyes == 1 ? SupEditionEtEnvoiSMS1EnvoisCorrect.Texte()
                                           : Format(SupEditionEtEnvoiSMSNbEnvoisCorrects.Texte(), {envoyes});
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_Information);
  }
  return ok;
}

void TFicheEditionEtEnvoiSMS::CelluleModifiee(int ligne, const std::string& saisi) {
  const QTableWidgetItem* item = liste_->item(ligne, 0);
  if (!item || !DroitLettresEtSMSTypes()) return;
  const uint32_t modele = item->data(RoleModele).toUInt();
  std::string texte = saisi;
  if (texte.size() > 60) texte.resize(60);
  bool ok = false;
  if (modele) {
    if (texte.empty()) return Rafraichir(false);
    ok = TSMSType::ModifierLibelle(modele, texte);
  } else {
    while (!texte.empty() && texte.back() == ' ') texte.pop_back();
    if (texte.empty() || texte == FicheSMS_Nouveau.Texte()) return Rafraichir(false);
    int32_t genre = -1;
    const std::set<int32_t>& genres = table_.Genres();
    if (genres.size() == 1) {
      genre = *genres.begin();
    } else {
      QMenu menu(this);
      menu.setTitle(Q(FicheSMS_Categorie));
      for (int32_t g : genres) menu.addAction(Q(TexteGenreSMS(g)))->setData(g);
      const QRect r = liste_->visualItemRect(item);
      if (QAction* a = menu.exec(liste_->viewport()->mapToGlobal(r.bottomLeft()))) genre = a->data().toInt();
    }
    if (genre < 0) return Rafraichir(false);
    uint32_t cree = 0;
    ok = TSMSType::Creer(genre, 0, texte, cree);
    if (ok) {
      if (!TSMSType::GroupeAvecDefaut(genre, 0)) TSMSType::ModifierEstDefaut(cree, true);
      table_.NumeroSelection = cree;
      table_.GenreSelection = genre;
      table_.Remplir();
      RemplirListe();
      const QSignalBlocker b(liste_);
      if (const int32_t p = table_.PositionDe(cree)) liste_->selectRow(p - 1);
    }
  }
  if (!ok) {
    QApplication::beep();
    AfficherBoiteDeDialogue(true, FicheSMS_NomDejaDansLaListe.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
  }
  Rafraichir(false);
}

void TFicheEditionEtEnvoiSMS::SupprimerSelection() {
  const uint32_t modele = ModeleSelectionne();
  if (!modele || !DroitLettresEtSMSTypes()) return;
  if (table_.SupprimerAvecConfirmation(TSMSType::Genre(modele), modele)) {
    liste_->clearSelection();
    table_.NumeroSelection = 0;
    Rafraichir(false);
  }
}

bool OuvrirFicheSMS(TInfosPublipostage& infos) {
  TFicheEditionEtEnvoiSMS fiche(QApplication::activeWindow());
  fiche.DefinirPublipostage(&infos);
  return fiche.exec() == QDialog::Accepted;
}

void OuvrirSMSFicheCours() {
  TInfosPublipostageVTCours infos;
  const TypeFicheCours& fiche = FicheCours();
  TCardinalDynArray cours;
  for (uint32_t i = 0; i < fiche.Cours.Nombre; ++i) cours.push_back(fiche.Cours.Bloc[i]);
  infos.ModifierCours(cours);
  infos.EstSMS = true;
  infos.MultiDestinataire = true;
  if (infos.Preparer() <= 0) {
    AfficherBoiteDeDialogue(true, EcrPublipostageSMSAucunDestinataire.Texte(), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
    return;
  }
  OuvrirFicheSMS(infos);
}

}  // namespace vt
