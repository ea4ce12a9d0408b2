/*
 * Provides the two screens where model SMS are managed, a list filtered by kind and an editor for
 * the selected model's text. They reach each other through two file-level pointers, set by the
 * constructors and cleared by the destructors. A change of selection in the list makes the editor
 * read that selection back, store the text typed for the previous model, then load the new one.
 * The text is also stored when the editor loses the focus, is hidden, or a deletion is asked for.
 * InstallerEcransSMSType registers both screens by name.
 */
#include "messaging/sms/FichesSMSType.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/ListeSMSType.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {


namespace {
// Each points to the last instance built, or is null when there is none, so users of Courante()
// test it first.
TFicheListeSMS* listeCourante = nullptr;
TFicheAffichageSMS* editeurCourant = nullptr;
}  // namespace

// Gives the name tag that a button inserts: title and name for kind 0, the student's form for any
// other kind. If the group or the entry is not found, the tag is built from the name itself, so
// the caller gets a text in either case.
std::string BaliseNomSMS(TRubriquesCourrier& rubriques, int32_t genre) {
  TRubriques* groupe = rubriques.RubriquesDuGenre(genre);
  const std::string nom = genre == 0 ? RubriqueCourrierVT_BaliseCivNomProf.Texte()
                                     : RubriqueCourrierVT_BaliseCivPrenomNomEle.Texte();
  TRubriqueItem* r = groupe ? groupe->RubriqueParNom(nom) : nullptr;
  return r ? r->Balise() : TexteBalise(nom);
}

// ---- The list --------------------------------------------------------------------------

TFicheListeSMS::TFicheListeSMS(QWidget* parent) : QWidget(parent) {
  setObjectName("TFicheListeSMS");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  auto* tete = new TQLSkinPanelTitre(this);
  tete->setObjectName("PanelTitreSMS");
  tete->setMinimumHeight(24);
  auto* lt = new QHBoxLayout(tete);
  lt->setContentsMargins(4, 2, 4, 2);
  titre_ = new QLabel(tete);
  lt->addWidget(titre_);
  filtre_ = new QComboBox(tete);
  filtre_->setObjectName("CBSmsType");
  lt->addWidget(filtre_, 1);
  l->addWidget(tete);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeSMS");
  modeles_ = std::make_unique<TListeSMSType>(liste_, donnees_, true, true);
  l->addWidget(liste_, 1);
  compteur_ = new QLabel(this);
  compteur_->setObjectName("CompteurListeSMS");
  l->addWidget(compteur_);
  modeles_->SurSelection = [this] { SelectionChangee(); };
  modeles_->SurSuppression = [this] { Supprimer(); };
  // Qt emits activated only for a choice made by the user, so the setCurrentIndex calls in Activer
  // and Filtrer do not come back here.
  connect(filtre_, &QComboBox::activated, this, &TFicheListeSMS::Filtrer);
  modeles_->SurLibelle = [this](uint32_t modele, bool cree) {
    // The list is rebuilt after the entry: not from inside the list's own edit.
    QMetaObject::invokeMethod(
        this,
        [this, modele, cree] {
          // A renamed model keeps the selection; after a creation the old selection is dropped and
          // the new model is selected once the list contains it.
          Actualiser(!cree);
          if (cree) SelectionnerElements({modele});
        },
        Qt::QueuedConnection);
  };
  listeCourante = this;
}

TFicheListeSMS::~TFicheListeSMS() {
  // A newer list may already have taken the place, and its pointer must not be cleared.
  if (listeCourante == this) listeCourante = nullptr;
}

TFicheListeSMS* TFicheListeSMS::Courante() { return listeCourante; }

// Rebuilds the filter each time, since the students' entry depends on GestionParEleves, then
// refills the list. The previous choice is kept by its index.
void TFicheListeSMS::Activer() {
  const QSignalBlocker b(filtre_);
  const int32_t index = std::max(0, filtre_->currentIndex());
  filtre_->clear();
  filtre_->addItem(Q(EcrListeSMSTousLesSMSTypes));
  filtre_->addItem(Q(TexteGenreSMS(0)));
  if (GestionParEleves()) filtre_->addItem(Q(TexteGenreSMS(1)));
  // The index is held within the entries left: a choice of 2 with only two entries becomes 1, and
  // an empty combo's -1 was already raised to 0.
  filtre_->setCurrentIndex(std::min(index, filtre_->count() - 1));
  titre_->setText(NetBaseApplication(0) ? Q(SupConstSMSTypes) : QString());
  titre_->setMinimumWidth(titre_->sizeHint().width());
  Actualiser(true);
}

// Entry 0 gives all kinds, entry 1 gives kind 0 and entry 2 gives kind 1. The students' kind is
// left out of every result when students are not managed.
std::set<int32_t> TFicheListeSMS::GenresDuFiltre() const {
  const int32_t i = filtre_->currentIndex();
  if (i <= 0) return GestionParEleves() ? std::set<int32_t>{0, 1} : std::set<int32_t>{0};
  if (i == 2 && !GestionParEleves()) return {};
  return {i - 1};
}

void TFicheListeSMS::Filtrer(int32_t index) {
  // For a call from code the combo is moved first, because Actualiser reads the kinds from its
  // current index and not from the argument.
  if (filtre_->currentIndex() != index) filtre_->setCurrentIndex(index);
  // The model stays selected when its kind is still shown.
  Actualiser(true);
  SelectionChangee();
}

std::vector<uint32_t> TFicheListeSMS::LireSelection() const { return modeles_->ModelesSelectionnes(); }

void TFicheListeSMS::SelectionnerElements(const std::vector<uint32_t>& elements) {
  modeles_->SelectionnerModeles(elements);
  SelectionChangee();
}

int32_t TFicheListeSMS::NombreLignesDonnees() const { return donnees_.NombreLignesAffichees(); }

// The selection is read before the refill and restored after it, so it lasts as far as its models
// are still listed.
void TFicheListeSMS::Actualiser(bool garderSelection) {
  const std::vector<uint32_t> selection = garderSelection ? LireSelection() : std::vector<uint32_t>{};
  // Selection signals raised while the list is being filled are ignored; SelectionChangee is then
  // called once, on the final state.
  remplissage_ = true;
  donnees_.AppliquerGenres(GenresDuFiltre());
  donnees_.Remplir();
  modeles_->Remplir();
  compteur_->setText(QStringLiteral("%1 / %2").arg(donnees_.NombreModelesAffiches()).arg(donnees_.NombreModeles()));
  remplissage_ = false;
  modeles_->SelectionnerModeles(selection);
  SelectionChangee();
}

void TFicheListeSMS::SelectionChangee() {
  if (remplissage_) return;
  const std::vector<uint32_t> s = LireSelection();
  // The editor works on a single model, so several selected ones count as 0, just like none.
  const uint32_t nouveau = s.size() == 1 ? s.front() : 0;
  donnees_.NumeroSelection = nouveau;
  // The same model again is not reloaded. Zero passes through, because none and several both give
  // 0 but the editor shows its message only for none.
  if (nouveau == affiche_ && nouveau) return;
  affiche_ = nouveau;
  if (TFicheAffichageSMS* f = TFicheAffichageSMS::Courante()) f->Actualiser(2);
}

// Acts on affiche_, which is 0 unless exactly one model is selected.
bool TFicheListeSMS::Supprimer() {
  const uint32_t modele = affiche_;
  if (!modele || !DroitLettresEtSMSTypes()) return false;
  // The typed text is stored before the question is asked, so giving up the deletion does not lose
  // it.
  if (TFicheAffichageSMS* f = TFicheAffichageSMS::Courante()) f->Valider();
  const TIssueSuppressionSMS issue = donnees_.SupprimerAvecConfirmation(donnees_.GenreDe(modele), modele);
  if (issue == TIssueSuppressionSMS::Abandonnee) return false;
  // Refused, the model may be gone all the same: the list shows the base.
  modeles_->SelectionnerModeles({});
  Actualiser(false);
  // True only for a deletion carried out; the refused case has refreshed the list as well but
  // returns false.
  return issue == TIssueSuppressionSMS::Effectuee;
}

// ---- The editor ------------------------------------------------------------------------

TFicheAffichageSMS::TFicheAffichageSMS(QWidget* parent) : QWidget(parent) {
  setObjectName("TFicheAffichageSMS");
  const bool droit = DroitLettresEtSMSTypes();
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(6, 6, 6, 6);
  titre_ = new QLabel(Q(EcrAffCourrierRedactionSMSTypes), this);
  titre_->setObjectName("TitreEditionSMS");
  QFont gras = titre_->font();
  gras.setBold(true);
  titre_->setFont(gras);
  l->addWidget(titre_);
  aucune_ = new QLabel(Q(EcrAffSMSMessageAucuneSelection), this);
  aucune_->setObjectName("LabelMessageAucuneSelection");
  aucune_->setAlignment(Qt::AlignCenter);
  l->addWidget(aucune_, 1);
  surSelection_ = new QWidget(this);
  surSelection_->setObjectName("PanelSurSelection");
  auto* s = new QVBoxLayout(surSelection_);
  s->setContentsMargins(0, 6, 0, 0);
  panelBalises_ = new QWidget(surSelection_);
  panelBalises_->setObjectName("PanelBalises");
  auto* b = new QHBoxLayout(panelBalises_);
  b->setContentsMargins(0, 0, 0, 0);
  ajoutNom_ = new TQLbsSkinButton(panelBalises_);
  ajoutNom_->setObjectName("BtnAjoutNom");
  ajoutNom_->setFixedHeight(25);
  ajoutNom_->setMinimumWidth(200);
  b->addWidget(ajoutNom_);
  b->addStretch(1);
  panelBalises_->setVisible(droit);
  s->addWidget(panelBalises_);
  memo_ = new QPlainTextEdit(surSelection_);
  memo_->setObjectName("MemoTexte");
  memo_->setReadOnly(!droit);
  // The filter lets eventFilter see the editor lose the focus, which is one of the moments when
  // the text is stored.
  memo_->installEventFilter(this);
  s->addWidget(memo_, 1);
  infos_ = new QLabel(surSelection_);
  infos_->setObjectName("PanelInfosSMS");
  infos_->setWordWrap(true);
  s->addWidget(infos_);
  l->addWidget(surSelection_, 1);
  // Stays hidden until Charger has read a model.
  surSelection_->hide();
  for (int32_t g : {0, 1}) rubriques_[g].Configurer(g, 0, 1);
  infos_->setText(Q(Format(SupAffSMSTypeInfosLimitationCaractereMemo.Texte(), {LongueurMaxSMS})));

  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    // Marks the text as to be stored. Typing and tag insertion come through here, but loading does
    // not, as Charger blocks the signal.
    modifie_ = true;
    bool trop = false;
    infos_->setText(Q(InfosCaracteres(memo_->toPlainText().toStdString(), trop)));
    infos_->setStyleSheet(trop ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
  });
  connect(ajoutNom_, &QAbstractButton::clicked, this, [this] {
    const int32_t genre = ajoutNom_->property("tag").toInt();
    if (genre != 0 && genre != 1) return;
    memo_->insertPlainText(Q(BaliseNomSMS(rubriques_[genre], genre)));
    memo_->setFocus();
  });
  editeurCourant = this;
}

TFicheAffichageSMS::~TFicheAffichageSMS() {
  // The editor loses the focus as it is destroyed: nothing is stored, nor a
  // box shown, from a window going away.
  memo_->removeEventFilter(this);
  if (editeurCourant == this) editeurCourant = nullptr;
}

TFicheAffichageSMS* TFicheAffichageSMS::Courante() { return editeurCourant; }

void TFicheAffichageSMS::Afficher() { Actualiser(2); }

// The screen is going away, so a failure message must be deferred.
void TFicheAffichageSMS::Masquer() { Valider(true); }

// Stores the typed text in the model it was loaded from. It does nothing when the text is
// unchanged, no model is loaded, a save is under way or no list exists, so it can be called freely
// at each moment when the text might be lost.
void TFicheAffichageSMS::Valider(bool differer) {
  // The box of a failure takes the focus from the editor: not saved again
  // from inside it.
  if (enregistrement_ || !modifie_ || !modele_ || !TFicheListeSMS::Courante()) return;
  // Lowered before the right is checked: without the right the change is not kept for a later try.
  modifie_ = false;
  if (!DroitLettresEtSMSTypes()) return;
  enregistrement_ = true;
  // Not stored, the typed text stays in the editor and is stored at the
  // next try.
  modifie_ = !TSMSType::ModifierTexte(modele_, memo_->toPlainText().toStdString());
  enregistrement_ = false;
  if (!modifie_) return;
  // Captures nothing of the editor, so it can still run from the queue after the editor has been
  // destroyed.
  const auto dire = [] {
    AfficherBoiteDeDialogue(true, EcrAffSMSTexteNonEnregistre.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
  };
  // A display left is freed at once: the box waits for the main window's
  // loop, and goes with the window when the program closes.
  if (differer) QMetaObject::invokeMethod(window(), dire, Qt::QueuedConnection);
  else {
    // modifie_ is true again at this point, so without this flag the focus lost to the box would
    // start a second save.
    enregistrement_ = true;
    dire();
    enregistrement_ = false;
  }
}

// The model is taken from the list's selection; the argument is not used.
void TFicheAffichageSMS::Actualiser(int32_t) {
  TFicheListeSMS* liste = TFicheListeSMS::Courante();
  if (!liste) return;
  const std::vector<uint32_t> selection = liste->LireSelection();
  const uint32_t modele = selection.size() == 1 ? selection.front() : 0;
  // The text typed for the model shown before goes to that model.
  if (modele != modele_) Valider();
  Charger(modele);
  // With several models selected the message and the text are both hidden; the message is for an
  // empty selection only.
  aucune_->setVisible(selection.empty());
  if (selection.empty()) titre_->setText(Q(EcrAffCourrierRedactionSMSTypes));
}

void TFicheAffichageSMS::Charger(uint32_t modele) {
  TypeSMSTypeXi m{};
  const bool present = modele && TSMSType::Lire(modele, m);
  surSelection_->setVisible(present);
  // A model that cannot be read leaves 0 here, and Valider then writes nothing.
  modele_ = present ? modele : 0;
  if (!present) return;
  titre_->setText(Q(Format(EcrAffSMSEditionTitre.Texte(), {m.Libelle.Texte()})));
  {
    // Otherwise textChanged would mark the freshly loaded text as modified. The characters left
    // are therefore computed by hand below.
    const QSignalBlocker b(memo_);
    memo_->setPlainText(Q(m.Texte.Texte()));
  }
  bool trop = false;
  infos_->setText(Q(InfosCaracteres(m.Texte.Texte(), trop)));
  infos_->setStyleSheet(trop ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
  const int32_t genre = m.GenreDestinataire;
  ajoutNom_->setProperty("tag", genre);
  ajoutNom_->setText(Q(genre == 0 ? EcrAffSMSAjoutNomEnseignant : EcrAffSMSAjoutNomEtudiant));
  modifie_ = false;
}

bool TFicheAffichageSMS::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet == memo_ && evenement->type() == QEvent::FocusOut) Valider();
  // The event is only observed and goes on to the editor, which handles its loss of focus as
  // usual.
  return QWidget::eventFilter(objet, evenement);
}

// Must run before a screen is asked for by one of these names. Each request builds a new widget
// under the given parent, which owns it as Qt parents do.
void InstallerEcransSMSType() {
  EnregistrerCadre("TFicheListeSMS", [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheListeSMS(parent); });
  EnregistrerCadre("TFicheAffichageSMS",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageSMS(parent); });
}

}  // namespace vt
