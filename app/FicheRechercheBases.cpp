/*
 * Builds the search dialog and runs the search inside it. LancerRecherche calls recherche_
 * synchronously, and its Avancer callback adds new rows and lets Qt handle events, so user actions
 * can arrive while that call is still on the stack. The enCours_ flag makes the handlers that
 * would start, sort, open, delete or close refuse during that time. Rows of modele_ follow
 * recherche_.Lignes() index for index, and the selected row number is passed straight to the
 * search object. Whatever reorders or removes results must therefore change both.
 */
#include "app/FicheRechercheBases.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ApplicationVT.h"
#include "base/fichiers/GestionnaireFichier.h"
#include "ui/toolkit/forms/ChoixRepertoire.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {

namespace {

// Hands back the pointer with its concrete type, so a control can be created, named and stored in
// one expression.
template <class Controle>
Controle* NommeRecherche(Controle* controle, const char* nom) {
  controle->setObjectName(nom);
  return controle;
}

// These positions follow the header labels and the item order in AjouterLignes. Trier also casts
// them to TypeColonneRecherche, so a reordering has to be made in all these places.
constexpr int ColonneNom = 0, ColonneDossier = 1, ColonneTaille = 2, ColonneDate = 3;

}  // namespace

TFicheRechercherBase::TFicheRechercherBase(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(FicheRechercheBases_EcrRechercheBaseRechercheDeBase),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "TFicheRechercherBase");
  SetResizeable(true);
  auto* colonne = new QVBoxLayout(Client());
  auto* groupe = new QGroupBox(" " + Q(FicheRechercheBases_EcrRechercherBaseRechFichiers) + " ", Client());
  auto* grille = new QGridLayout(groupe);
  combo_ = NommeRecherche(new TQLbsSkinComboBox(groupe), "ComboRech");
  combo_->setEditable(true);
  for (const TChaineRessource* t : {&RechercheBases_EcrRechercherBaseComboRech1,
                                    &FicheRechercheBases_EcrRechercherBaseComboRech2,
                                    &FicheRechercheBases_EcrRechercherBaseComboRech3})
    combo_->addItem(Q(*t));
  combo_->setCurrentIndex(0);
  // setCurrentIndex does not emit activated, so the handler that cuts a preset to its pattern has
  // not run for the first item; the cut is made here by hand.
  combo_->setEditText(Q(PremierMot(RechercheBases_EcrRechercherBaseComboRech1.Texte())));
  chemin_ = NommeRecherche(new TQLbsSkinEdit(groupe), "EditPath");
  chemin_->setReadOnly(true);
  chemin_->setText(Q(recherche_.DossierDepart));
  modifier_ = NommeRecherche(new TQLbsSkinButton(groupe), "BtnModifier");
  modifier_->setText("...");
  modifier_->setFixedSize(25, 22);
  grille->addWidget(new QLabel(Q(FicheRechercheBases_SupConstNom) + " :", groupe), 0, 0);
  grille->addWidget(combo_, 0, 1, 1, 2);
  grille->addWidget(new QLabel(Q(FicheRechercheBases_SupConstDans), groupe), 1, 0);
  grille->addWidget(chemin_, 1, 1);
  grille->addWidget(modifier_, 1, 2);
  auto* boutons = new QVBoxLayout;
  rechercher_ = AjouterBoutonSkinne(boutons, Client(), Q(FicheRechercheBases_EcrRechercherBase), {110, 25}, "Rechercher");
  arreter_ = AjouterBoutonSkinne(boutons, Client(), Q(FicheRechercheBases_EcrRechercherBaseArreter), {110, 25}, "Arreter");
  boutons->addStretch(1);
  auto* haut = new QHBoxLayout;
  haut->addWidget(groupe, 1);
  haut->addLayout(boutons);
  colonne->addLayout(haut);
  colonne->addWidget(new QLabel(Q(FicheRechercheBases_EcrRechercherBaseResultats), Client()));
  liste_ = NommeRecherche(new TQLbsSkinListView(Client()), "ListeRecherche");
  modele_.setHorizontalHeaderLabels({Q(FicheRechercheBases_SupConstNom), Q(FicheRechercheBases_EcrRechercherBaseDansDossier),
                                     Q(FicheRechercheBases_EcrRechercherBaseTaille),
                                     Q(FicheRechercheBases_EcrRechercherBaseModifie)});
  // The model must be set before the selectionChanged connection below, because setModel gives the
  // view a new selection model. A later setModel would leave that connection on the old one.
  liste_->setModel(&modele_);
  liste_->setRootIsDecorated(false);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setIconSize({16, 16});
  liste_->header()->setSectionsClickable(true);
  // The view never sorts by itself: a header click goes to Trier, which reorders the results
  // first. Sorting in the view alone would break the match between row and result numbers.
  liste_->header()->setSortIndicatorShown(false);
  liste_->installEventFilter(this);
  colonne->addWidget(liste_, 1);
  trouve_ = NommeRecherche(new TQLbsSkinPanel(Client()), "PanelTrouve");
  trouve_->setFixedHeight(22);
  colonne->addWidget(trouve_);
  verrouillage_ = NommeRecherche(new TQLbsSkinPanel(Client()), "PanelverrouillageAuto");
  verrouillage_->Caption = Q(FicheRechercheBases_EcrRechercheBaseVerrouillageAutoInactif);
  verrouillage_->setFixedHeight(22);
  colonne->addWidget(verrouillage_);
  colonne->addLayout(LigneBoutonsSkinnes(
      Client(), {{ouvrir_, Q(FicheRechercheBases_EcrRechercherBaseOuvrirFichier), "OuvrirFichier"},
                 {annuler_, Q(FicheRechercheBases_SupConstAnnuler), "Annuler"}},
      {130, 25}));
  arreter_->setEnabled(false);
  ouvrir_->setEnabled(false);

  connect(rechercher_, &QAbstractButton::clicked, this, [this] { LancerRecherche(); });
  connect(arreter_, &QAbstractButton::clicked, this, [this] { recherche_.Arreter(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { reject(); });
  connect(ouvrir_, &QAbstractButton::clicked, this, [this] { Ouvrir(); });
  connect(liste_, &QAbstractItemView::doubleClicked, this, [this] { Ouvrir(); });
  // Both signals are needed: clicked also comes for a row already selected, while selectionChanged
  // covers moves by keyboard.
  connect(liste_, &QAbstractItemView::clicked, this, [this] { Selectionner(); });
  connect(liste_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { Selectionner(); });
  connect(liste_->header(), &QHeaderView::sectionClicked, this, [this](int c) { Trier(c); });
  connect(modifier_, &QAbstractButton::clicked, this, [this] {
    // The chooser works on a copy, so a cancelled choice leaves the start folder as it was.
    std::string dossier = recherche_.DossierDepart;
    if (!ChoisirRepertoire(dossier, FicheRechercheBases_EcrRechercherBaseDans.Texte(),
                           FicheRechercheBases_SupConstValider.Texte()))
      return;
    recherche_.DossierDepart = dossier;
    chemin_->setText(Q(dossier));
  });
  // A preset item keeps only its pattern, the caption after it dropped.
  connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    combo_->setEditText(Q(PremierMot(combo_->currentText().toStdString())));
  });
  connect(combo_, &QComboBox::editTextChanged, this, [this](const QString& texte) {
    ouvrir_->setEnabled(false);
    rechercher_->setEnabled(!enCours_ && !texte.trimmed().isEmpty());
  });
  SetClientSize(640, 420);
}

void TFicheRechercherBase::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  if (colonnesPosees_) return;
  colonnesPosees_ = true;
  // Modified, size, then folder two thirds and name one third of the rest,
  // on the list's width once laid out.
  const int reste = std::max(120, liste_->viewport()->width() - 195);
  liste_->setColumnWidth(ColonneNom, reste / 3);
  liste_->setColumnWidth(ColonneDossier, reste * 2 / 3);
  liste_->setColumnWidth(ColonneTaille, 70);
  liste_->setColumnWidth(ColonneDate, 105);
}

TFicheRechercherBase::~TFicheRechercherBase() { recherche_.Arreter(); }

// The open button is left out on purpose of the state: a row picked during the search may enable
// it, and Ouvrir itself refuses until enCours_ is false again.
void TFicheRechercherBase::EtatRecherche(bool enCours) {
  enCours_ = enCours;
  combo_->setEnabled(!enCours);
  modifier_->setEnabled(!enCours);
  arreter_->setEnabled(enCours);
  annuler_->setEnabled(!enCours);
  rechercher_->setEnabled(!enCours && !combo_->currentText().trimmed().isEmpty());
}

void TFicheRechercherBase::LancerRecherche() {
  if (enCours_) return;
  trouve_->Caption.clear();
  trouve_->update();
  ouvrir_->setEnabled(false);
  EtatRecherche(true);
  // Emptying the rows first matters because rowCount() then serves as the index of the next result
  // to add. With 12 rows shown and 15 results found, Avancer adds results 12 to 14.
  modele_.removeRows(0, modele_.rowCount());
  recherche_.Motifs = DecouperMotifs(combo_->currentText().toStdString());
  // Between two folders: the rows found so far shown, the counters, and
  // the planner's clicks (Arrêter, a result) taken.
  recherche_.Avancer = [this] {
    AjouterLignes(size_t(modele_.rowCount()), false);
    AfficherCompteurs();
    QApplication::processEvents();
  };
  recherche_.Rechercher();
  recherche_.Avancer = nullptr;
  // Picks up the results found since the last Avancer call, which would otherwise stay out of the
  // list.
  AjouterLignes(size_t(modele_.rowCount()), false);
  AfficherCompteurs();
  EtatRecherche(false);
}

// Appends the results from index depuis to the end, without touching the rows already there. The
// reconstruites flag only affects how the size is written: false for rows shown as they are found,
// true for rows rebuilt after a sort. The icon provider is created on first call and shared by
// later ones.
void TFicheRechercherBase::AjouterLignes(size_t depuis, bool reconstruites) {
  static QFileIconProvider icones;
  const auto& lignes = recherche_.Lignes();
  for (size_t i = depuis; i < lignes.size(); ++i) {
    const TLigneRecherche& l = lignes[i];
    auto* nom = new QStandardItem(icones.icon(QFileInfo(Q(l.NomComplet()))), Q(l.Nom));
    auto* taille = new QStandardItem(Q(TexteTaille(l.Taille, reconstruites)));
    taille->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The date is held in seconds since the epoch and shown in local time.
    auto* date = new QStandardItem(QDateTime::fromSecsSinceEpoch(l.Date).toString("dd/MM/yyyy HH:mm"));
    modele_.appendRow({nom, new QStandardItem(Q(l.Dossier)), taille, date});
  }
}

void TFicheRechercherBase::AfficherCompteurs() {
  trouve_->Caption = Q(recherche_.TexteCompteurs());
  trouve_->update();
}

int TFicheRechercherBase::LigneCourante() const {
  const QModelIndex i = liste_->currentIndex();
  return i.isValid() ? i.row() : -1;
}

void TFicheRechercherBase::Selectionner() {
  // Only a row the planner selected counts, not the current row the list
  // takes by itself as rows come.
  if (!liste_->selectionModel()->hasSelection()) return;
  const int ligne = LigneCourante();
  // The index is checked against the results, not the view, since it is used on them just below.
  if (ligne < 0 || size_t(ligne) >= recherche_.Lignes().size()) return;
  // A click in the results stops a running search after its folder.
  recherche_.Selectionner();
  ouvrir_->setEnabled(recherche_.Lignes()[size_t(ligne)].Ouvrable());
}

void TFicheRechercherBase::Ouvrir() {
  const int ligne = LigneCourante();
  // A double click arrives here without going through the button, so the button's state is tested
  // to refuse rows that are not openable.
  if (!ouvrir_->isEnabled() || ligne < 0 || enCours_) return;
  recherche_.Ouvrir(size_t(ligne));
  const auto& chargee = PortsGestionnaireFichier().BaseChargee;
  // The form closes only when the port is installed and reports a loaded base; otherwise it stays
  // up for another choice.
  if (chargee && chargee()) accept();
}

void TFicheRechercherBase::Trier(int colonne) {
  // The range test comes before the cast to the enum. A sort during a search is refused because
  // rows are still being appended by index.
  if (enCours_ || colonne < ColonneNom || colonne > ColonneDate) return;
  ouvrir_->setEnabled(false);
  recherche_.Trier(TypeColonneRecherche(colonne));
  // The rows are rebuilt from the sorted results, which also drops the selection; this is why the
  // open button was disabled above.
  modele_.removeRows(0, modele_.rowCount());
  AjouterLignes(0, true);
}

void TFicheRechercherBase::Supprimer() {
  const int ligne = LigneCourante();
  if (ligne < 0 || enCours_) return;
  // The row leaves the view only if the search object reports success, so a failed deletion keeps
  // the file listed.
  if (recherche_.Supprimer(size_t(ligne))) modele_.removeRow(ligne);
}

bool TFicheRechercherBase::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    Supprimer();
    // The key is consumed even when Supprimer did nothing, so the list does not handle it as well.
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

void TFicheRechercherBase::closeEvent(QCloseEvent* e) {
  // A running search is asked to stop; the form closes once it has.
  if (enCours_) {
    recherche_.Arreter();
    e->ignore();
    return;
  }
  TQLSkinFormArrondie::closeEvent(e);
}

// Escape comes here as well as the cancel button, which is disabled during a search. While one
// runs, the request only stops it, since LancerRecherche still uses the form; a request made after
// it has ended closes the form.
void TFicheRechercherBase::reject() {
  if (enCours_) {
    recherche_.Arreter();
    return;
  }
  TQLSkinFormArrondie::reject();
}

void CommandeRechercherBase() {
  TApplicationVT* application = TApplicationVT::Instance();
  // The form lives on the stack, so its results and settings last for one exec() only. Without an
  // application object it opens with no parent.
  TFicheRechercherBase fiche(application ? application->EcranPrincipal() : nullptr);
  fiche.exec();
}

}  // namespace vt
