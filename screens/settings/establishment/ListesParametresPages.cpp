#include "screens/settings/establishment/ListesParametresPages.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <set>

#include "base/users/Sessions.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/courses/typologies/FicheEdition.h"
#include "screens/curriculum/Ponderations.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int RolePonderation = Qt::UserRole + 1;

// A weighting's cell: its fraction and its decimal value lined up from row
// to row; the creation row as its text.
class TDeleguePonderations : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant valeur = index.data(RolePonderation);
    if (!valeur.isValid()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    p->save();
    const bool choisie = option.state & QStyle::State_Selected;
    p->fillRect(option.rect, choisie ? option.palette.highlight() : option.palette.base());
    p->setPen(choisie ? option.palette.highlightedText().color() : option.palette.text().color());
    DessinerPonderation(*p, option.rect, valeur.toUInt(), option.rect.width() / 2);
    p->restore();
  }
};

QVBoxLayout* CorpsPageListe(QWidget* page, const QString& titre) {
  auto* corps = new QVBoxLayout(page);
  corps->setContentsMargins(0, 0, 0, 0);
  corps->addSpacing(TitrePage(page, titre)->height() + 4);
  return corps;
}

}  // namespace

// ---- Weightings ----------------------------------------------------------------------------------

TFicheParametresListePonderations::TFicheParametresListePonderations(QWidget* parent)
    : QWidget(parent), consultation_(ModeConnexion() == MC_Consultation) {
  setObjectName("FicheParametresListePonderations");
  auto* corps = CorpsPageListe(this, " " + Q(SupConstPondérations2));
  liste_ = Nomme(new QTableWidget(this), "ListePonderations");
  liste_->setColumnCount(1);
  liste_->setColumnWidth(0, 180);
  auto* titre = new QTableWidgetItem(Q(SupConstCoefficient1));
  QFont gras = titre->font();
  gras.setBold(true);
  titre->setFont(gras);
  liste_->setHorizontalHeaderItem(0, titre);
  liste_->verticalHeader()->setVisible(false);
  liste_->verticalHeader()->setDefaultSectionSize(20);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(consultation_ ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
  liste_->setItemDelegate(new TDeleguePonderations(liste_));
  liste_->setFixedWidth(180 + liste_->frameWidth() * 2 + 20);
  corps->addWidget(liste_, 1, Qt::AlignLeft);
  if (!consultation_) {
    connect(liste_, &QTableWidget::cellClicked, this, [this](int l, int) { Modifier(l); });
    auto* suppression = new QShortcut(QKeySequence::Delete, liste_);
    suppression->setContext(Qt::WidgetShortcut);
    connect(suppression, &QShortcut::activated, this, [this] { SupprimerSelection(); });
  }
  Actualiser();
}

uint32_t TFicheParametresListePonderations::PonderationDeLigne(int32_t ligne) const {
  const int32_t i = ligne - (consultation_ ? 0 : 1);
  return i >= 0 && size_t(i) < lignes_.size() ? lignes_[size_t(i)].first : 0;
}

void TFicheParametresListePonderations::Actualiser() {
  std::set<uint32_t> gardees;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows())
    if (const uint32_t n = PonderationDeLigne(i.row())) gardees.insert(n);
  const TPortsEditionPonderation& p = PortsEditionPonderation();
  lignes_ = p.Liste ? p.Liste() : std::vector<std::pair<uint32_t, uint32_t>>{};
  const int premiere = consultation_ ? 0 : 1;
  liste_->clearContents();
  liste_->setRowCount(int(lignes_.size()) + premiere);
  if (!consultation_) {
    auto* nouveau = new QTableWidgetItem(Q(SupConstNouveau1));
    QFont italique = nouveau->font();
    italique.setItalic(true);
    nouveau->setFont(italique);
    nouveau->setToolTip(Q(EcrParametresListePonderationsCreationPonderation));
    liste_->setItem(0, 0, nouveau);
  }
  for (size_t i = 0; i < lignes_.size(); ++i) {
    auto* cellule = new QTableWidgetItem;
    cellule->setData(RolePonderation, lignes_[i].second);
    liste_->setItem(int(i) + premiere, 0, cellule);
    if (gardees.count(lignes_[i].first))
      liste_->selectionModel()->select(liste_->model()->index(int(i) + premiere, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

void TFicheParametresListePonderations::Modifier(int32_t ligne) {
  if (consultation_) return;
  const uint32_t numero = PonderationDeLigne(ligne);
  if (ligne != 0 && !numero) return;
  bool accepte = false, remonte = false;
  ModifierPonderationDeLaListe(ligne == 0, numero, accepte, remonte);
  Actualiser();
  // The row follows the weighting its new value moved.
  if (numero)
    for (size_t i = 0; i < lignes_.size(); ++i)
      if (lignes_[i].first == numero) {
        liste_->clearSelection();
        liste_->selectRow(int(i) + 1);
      }
}

bool TFicheParametresListePonderations::SupprimerSelection() {
  std::set<uint32_t> numeros;
  for (const QModelIndex& i : liste_->selectionModel()->selectedRows())
    if (const uint32_t n = PonderationDeLigne(i.row())) numeros.insert(n);
  if (consultation_ || numeros.empty() || !SupprimerPonderations({numeros.begin(), numeros.end()})) return false;
  SignalerModificationBase();
  liste_->clearSelection();
  Actualiser();
  return true;
}

// ---- Course types -------------------------------------------------------------------------------

TFicheParametresListeTypes::TFicheParametresListeTypes(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheParametresListeTypes");
  auto* corps = CorpsPageListe(this, Q(EcrEditionTypes));
  // The dialog stays the list's owner and logic; only its body is shown here.
  edition_ = new TFicheEdition(1, this);
  edition_->hide();
  QWidget* client = edition_->Client();
  for (QAbstractButton* b : client->findChildren<QAbstractButton*>())
    if (b != edition_->BtnCrayonDuree() && b != edition_->BtnCrayonStructure()) b->hide();
  client->setParent(this);
  client->setFixedWidth(client->sizeHint().width() < 340 ? 340 : client->sizeHint().width());
  corps->addWidget(client, 1, Qt::AlignLeft);
}

}  // namespace vt
