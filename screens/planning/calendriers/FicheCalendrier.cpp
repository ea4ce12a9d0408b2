#include "screens/planning/calendriers/FicheCalendrier.h"

#include <QApplication>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
using namespace ecrcalen;

namespace {

VT_INSTANCE_STATIQUE_VALEUR(Unique, TFicheCalendrier*, nullptr)

void Message(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, 0);
}

}  // namespace

TFicheCalendrier* TFicheCalendrier::Instance() { return Unique(); }

TFicheCalendrier::TFicheCalendrier(QWidget* parent, std::optional<bool> modifiable) : QWidget(parent) {
  Unique() = this;
  setObjectName("FicheCalendrier");
  modifiable_ = modifiable.value_or(DroitEditionCalendriers());
  auto* racine = new QVBoxLayout(this);
  // The title band's help button opens the calendars' help sheet.
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(24);
  titre_->SetCaption(Q(EcrCalenEditeurDesCalendriers.Texte()));
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide(AideCalendriers);
  racine->addWidget(titre_);
  QFont gras = font();
  gras.setBold(true);
  auto* corps = new QHBoxLayout();
  auto* gauche = new QVBoxLayout();
  liste_ = new QTableWidget(0, 1, this);
  liste_->setHorizontalHeaderLabels({Q(Calendriers_Libelle.Texte())});
  liste_->horizontalHeader()->setFont(gras);
  liste_->verticalHeader()->hide();
  liste_->setColumnWidth(0, 250);
  liste_->setFixedWidth(254);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  liste_->setEditTriggers(modifiable_ ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                      : QAbstractItemView::NoEditTriggers);
  liste_->verticalHeader()->setDefaultSectionSize(18);
  liste_->installEventFilter(this);
  gauche->addWidget(liste_);
  corps->addLayout(gauche);
  dupliquer_ = new QPushButton(Q(EcrCalenDupliquer.Texte()), this);
  dupliquer_->setVisible(modifiable_);
  auto* milieu = new QVBoxLayout();
  milieu->addWidget(dupliquer_);
  milieu->addStretch(1);
  // The print's opening byte: 1 the general calendar, 0 the detailed one.
  imprimerGeneral_ = new QPushButton(Q(EcrCalenImprimerGeneral.Texte()), this);
  imprimerDetaille_ = new QPushButton(Q(EcrCalenImprimerDetaille.Texte()), this);
  // Under the list, which keeps its width: the week editors keep theirs.
  gauche->addWidget(imprimerGeneral_);
  gauche->addWidget(imprimerDetaille_);
  // In the settings window (a dialog) the Return that ends a period's name
  // would press the first of these buttons: it copied the calendar.
  for (QPushButton* b : {dupliquer_, imprimerGeneral_, imprimerDetaille_}) b->setAutoDefault(false);
  imprimerGeneral_->setFixedWidth(254);
  imprimerDetaille_->setFixedWidth(254);
  connect(imprimerGeneral_, &QPushButton::clicked, this, [] {
    static const uint8_t general = 1;
    DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "CALENDRIER"}, &general);
  });
  connect(imprimerDetaille_, &QPushButton::clicked, this, [] {
    static const uint8_t detaille = 0;
    DefinitionImpressionApplication().ImprimerDefinition({"SPECIAL", "CALENDRIER"}, &detaille);
  });
  corps->addSpacing(20);
  corps->addLayout(milieu);

  groupe_ = new QGroupBox(this);
  auto* grille = new QGridLayout(groupe_);
  for (int i = 1; i <= 5; ++i) {
    auto* l = new QLineEdit(groupe_);
    l->setMaxLength(12);
    l->setFixedWidth(90);
    l->setReadOnly(!modifiable_);
    connect(l, &QLineEdit::editingFinished, this, [this] { LibelleModifie(); });
    auto* e = new TQLSkinCustomDomaine(groupe_);
    ParametrerEditeurDomaine(*e, 0x90FB90, {});
    e->SetEditionDomaine(true);
    // The settings window does not grow with its page: the editors share
    // what the group box has left beside the labels, 4 pixels a week at
    // the least, and never reach past its right edge.
    e->setMinimumSize(52 * 4, 34);
    e->setMaximumHeight(40);
    e->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    e->setEnabled(modifiable_);
    e->SurPostModificationDomaine = [this, i](QObject*) { PeriodeModifiee(i); };
    libelles_[size_t(i - 1)] = l;
    editeurs_[size_t(i - 1)] = e;
    grille->addWidget(l, i - 1, 0);
    grille->addWidget(e, i - 1, 1);
  }
  corps->addWidget(groupe_, 1);
  racine->addLayout(corps);

  connect(liste_, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!chargement_) SurSelection();
  });
  connect(liste_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!chargement_) Nommer(item->row(), item->text());
  });
  connect(dupliquer_, &QPushButton::clicked, this, [this] { Dupliquer(); });
  Actualiser();
}

TFicheCalendrier::~TFicheCalendrier() {
  if (Unique() == this) Unique() = nullptr;
}

void TFicheCalendrier::Actualiser() {
  const uint32_t choisi = CalendrierSelectionne();
  const std::vector<uint32_t> calendriers = CalendriersParNom();
  chargement_ = true;
  liste_->clearContents();
  liste_->setRowCount(int(calendriers.size()) + LigneCreation());
  if (modifiable_) {
    auto* creation = new QTableWidgetItem(Q(SupConstNouveau1.Texte()));
    creation->setToolTip(Q(EcrCalenCliquezPourCreer.Texte()));
    creation->setForeground(Qt::darkGray);
    creation->setData(Qt::UserRole, 0u);
    liste_->setItem(0, 0, creation);
  }
  for (size_t i = 0; i < calendriers.size(); ++i) {
    auto* item = new QTableWidgetItem(Q(NomAfficheCalendrier(calendriers[i])));
    item->setData(Qt::UserRole, calendriers[i]);
    if (!modifiable_ || EstCalendrierParDefaut(calendriers[i])) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    liste_->setItem(int(i) + LigneCreation(), 0, item);
  }
  chargement_ = false;
  Selectionner(choisi);
}

void TFicheCalendrier::Selectionner(uint32_t calendrier) {
  chargement_ = true;
  liste_->clearSelection();
  for (int r = LigneCreation(); r < liste_->rowCount(); ++r)
    if (calendrier && liste_->item(r, 0)->data(Qt::UserRole).toUInt() == calendrier) liste_->selectRow(r);
  chargement_ = false;
  SurSelection();
}

uint32_t TFicheCalendrier::CalendrierSelectionne() const {
  const auto rangs = liste_->selectionModel() ? liste_->selectionModel()->selectedRows() : QModelIndexList{};
  if (rangs.isEmpty() || !liste_->item(rangs.front().row(), 0)) return 0;
  return liste_->item(rangs.front().row(), 0)->data(Qt::UserRole).toUInt();
}

void TFicheCalendrier::SurSelection() {
  const uint32_t n = CalendrierSelectionne();
  TypeCalendrierXi c{};
  const bool lu = LireCalendrier(n, c);
  for (int i = 1; i <= 5; ++i) {
    const int k = 6 - i;
    editeurs_[size_t(i - 1)]->SetDomaine(lu ? TypeDomaineHebdomadaire::DepuisEntier64(c.Periodes[k - 1]) : TypeDomaineHebdomadaire{});
    libelles_[size_t(i - 1)]->setText(lu ? Q(LibellePeriode(c, k)) : QString());
  }
  groupe_->setEnabled(lu && modifiable_);
  groupe_->setTitle(lu ? Q(NomAfficheCalendrier(n) + " " + EcrCalenPeriodes.Texte()) : QString());
  dupliquer_->setEnabled(lu && modifiable_);
}

void TFicheCalendrier::Nommer(int ligne, const QString& nom) {
  QTableWidgetItem* item = liste_->item(ligne, 0);
  if (!item || !modifiable_) return;
  const uint32_t n = item->data(Qt::UserRole).toUInt();
  TypeRefusCalendrier refus;
  const uint32_t fait = NommerCalendrier(n, nom.toStdString(), refus);
  if (!fait) {
    QApplication::beep();
    Message(refus == TypeRefusCalendrier::Defaut ? EcrCalenCalendrierNonModifiable.Texte()
                                                   : Calendriers_NomDejaPris.Texte());
    Actualiser();
    return;
  }
  Selectionner(fait);
  Actualiser();
  Selectionner(fait);
}

void TFicheCalendrier::Dupliquer() {
  const uint32_t modele = CalendrierSelectionne();
  if (!modele || !modifiable_) return;
  const uint32_t copie = DupliquerCalendrier(modele);
  Actualiser();
  Selectionner(copie ? copie : modele);
}

void TFicheCalendrier::Supprimer() {
  const uint32_t n = CalendrierSelectionne();
  if (!n || !modifiable_) return;
  TypeRefusCalendrier refus;
  if (!SupprimerCalendrier(n, refus) && refus == TypeRefusCalendrier::Defaut)
    Message(EcrCalenSuppressionImpossibleDefaut.Texte());
  liste_->clearSelection();
  Actualiser();
}

void TFicheCalendrier::PeriodeModifiee(int i) {
  const uint32_t n = CalendrierSelectionne();
  if (!n) return;
  TypeRefusCalendrier refus;
  if (!ModifierPeriodeCalendrier(n, 6 - i, editeurs_[size_t(i - 1)]->Domaine().Semaines(), refus) &&
      refus == TypeRefusCalendrier::VideInterdit)
    Message(EcrCalenCalendrierVideInterdit.Texte());
  // The editors show what is stored, refused or not.
  SurSelection();
}

void TFicheCalendrier::LibelleModifie() {
  const uint32_t n = CalendrierSelectionne();
  if (!n) return;
  std::array<std::string, 5> libelles;
  for (int i = 1; i <= 5; ++i) libelles[size_t(5 - i)] = libelles_[size_t(i - 1)]->text().toStdString();
  ModifierLibellesPeriodes(n, libelles);
  SurSelection();
}

bool TFicheCalendrier::eventFilter(QObject* o, QEvent* e) {
  // While a name is typed the keys go to its editor, not to the list.
  if (o == liste_ && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
    Supprimer();
    return true;
  }
  return QWidget::eventFilter(o, e);
}

QWidget* CreerFicheCalendrier(QWidget* parent) { return new TFicheCalendrier(parent); }

}  // namespace vt
