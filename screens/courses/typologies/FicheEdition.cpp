#include "screens/courses/typologies/FicheEdition.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>

#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/courses/typologies/FicheEditionListe.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int RoleNumero = Qt::UserRole + 1;
constexpr int RoleCouleurTypologie = Qt::UserRole + 2;

// The name cell with its colour marker, the colour cell filled with the
// typology's colour; a predefined typology's name keeps the list's
// background unless selected.
class TDelegueTypologies : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QVariant couleur = index.data(RoleCouleurTypologie);
    if (!couleur.isValid()) {
      QStyledItemDelegate::paint(p, option, index);
      return;
    }
    p->save();
    const bool choisie = option.state & QStyle::State_Selected;
    if (index.column() == TFicheEdition::ColonneCouleur) {
      p->fillRect(option.rect.adjusted(1, 1, -1, -1), VersQColor(couleur.toUInt()));
    } else {
      p->setBrush(choisie ? option.palette.highlight() : option.palette.base());
      p->setPen(choisie ? option.palette.highlightedText().color() : option.palette.text().color());
      DessinerCelluleTypologie(*p, option.rect, index.data().toString(), couleur.toUInt(),
                               int(Qt::AlignLeft | Qt::AlignVCenter), 0);
    }
    p->restore();
  }
};

}  // namespace

TFicheEdition::TFicheEdition(uint8_t mode, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(edition::EcrEditionTypes), ServicesApplicationToolkit().GetSkinData(1)),
      mode_(mode),
      consultation_(AppelerPort(PortTypologies().Consultation)) {
  PreparerFicheDialogue(*this, "FicheEdition");
  auto* colonne = new QVBoxLayout(Client());
  auto* crayons = new QHBoxLayout;
  crayons->addStretch(1);
  crayonDuree_ = new TQLbsSkinButton(Client());
  crayonStructure_ = new TQLbsSkinButton(Client());
  crayonDuree_->setObjectName("BtnCrayonDuree");
  crayonStructure_->setObjectName("BtnCrayonStructure");
  crayonDuree_->setToolTip(Q(edition::EcrAffModuleBtnCrayonDureeHint));
  crayonStructure_->setToolTip(Q(edition::EcrAffModuleBtnCrayonStructureHint));
  for (TQLbsSkinButton* b : {crayonDuree_, crayonStructure_}) {
    b->SetCaption(QString::fromUtf8("\u270E"));
    b->setFixedSize(24, 22);
    crayons->addWidget(b);
    b->setVisible(!consultation_);
  }
  colonne->addLayout(crayons);

  liste_ = Nomme(new QTableWidget(Client()), "ListeParametresDonnees");
  liste_->setColumnCount(4);
  const int largeurs[] = {30, 120, 60, 100};
  for (int c = 0; c < 4; ++c) liste_->setColumnWidth(c, largeurs[c]);
  auto* titreCouleur = new QTableWidgetItem;
  titreCouleur->setIcon(QIcon(QPixmap::fromImage(ImageColonne("PaletteDesCouleurs"))));
  liste_->setHorizontalHeaderItem(ColonneCouleur, titreCouleur);
  const QString titres[] = {Q(edition::SupConstNom), Q(SupConstDuree2), Q(SupConstStructure)};
  for (int c = 1; c < 4; ++c) {
    auto* titre = new QTableWidgetItem(titres[c - 1]);
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
    liste_->setHorizontalHeaderItem(c, titre);
  }
  liste_->horizontalHeaderItem(ColonneDuree)->setToolTip(Q(edition::EcrEditionHintTypeColonneDuree));
  liste_->horizontalHeaderItem(ColonneStructure)->setToolTip(Q(edition::EcrEditionHintTypeColonneStructure));
  liste_->verticalHeader()->setVisible(false);
  liste_->verticalHeader()->setDefaultSectionSize(20);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(consultation_ ? QAbstractItemView::SingleSelection
                                         : QAbstractItemView::ExtendedSelection);
  liste_->setItemDelegate(new TDelegueTypologies(liste_));
  colonne->addWidget(liste_, 1);

  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{valider_, Q(edition::EcrEditionQuitterEdition)}}));

  BrancherFermetureEtSuppression(*this, valider_, liste_, consultation_, [this] { SupprimerSelection(); });
  connect(crayonDuree_, &QAbstractButton::clicked, this, [this] { BtnCrayonDureeClick(); });
  connect(crayonStructure_, &QAbstractButton::clicked, this, [this] { BtnCrayonStructureClick(); });
  connect(liste_, &QTableWidget::cellClicked, this, [this](int l, int c) { CelluleCliquee(l, c); });
  Recharger();
  if (liste_->rowCount() > 0) liste_->selectRow(0);
  // Fitted to the columns, as the list shows them all without scrolling.
  int largeur = 16 + liste_->frameWidth() * 2;
  for (int c = 0; c < 4; ++c) largeur += liste_->columnWidth(c);
  SetClientSize(largeur + 4, 340);
}

void TFicheEdition::Remplir() {
  const int premiere = consultation_ ? 0 : 1;
  liste_->clearContents();
  liste_->setRowCount(int(typologies_.size()) + premiere);
  if (!consultation_) {
    auto* nouveau = new QTableWidgetItem(Q(SupConstNouveau1));
    QFont italique = nouveau->font();
    italique.setItalic(true);
    nouveau->setFont(italique);
    nouveau->setToolTip(Q(edition::EcrEditionNouveauTypeCliquez));
    liste_->setItem(0, ColonneNom, nouveau);
    liste_->setSpan(0, ColonneNom, 1, 3);
  }
  for (size_t i = 0; i < typologies_.size(); ++i) {
    const TypeTypologieListee& t = typologies_[i];
    const int ligne = int(i) + premiere;
    auto* couleur = new QTableWidgetItem;
    couleur->setData(RoleCouleurTypologie, t.couleur);
    liste_->setItem(ligne, ColonneCouleur, couleur);
    auto* nom = new QTableWidgetItem(Q(LibelleTypologieNom(t.nom, t.predefinie, false)));
    nom->setData(RoleCouleurTypologie, t.couleur);
    nom->setData(RoleNumero, t.numero);
    liste_->setItem(ligne, ColonneNom, nom);
    liste_->setItem(ligne, ColonneDuree, new QTableWidgetItem(Q(TexteDureeTypologie(t.duree))));
    liste_->setItem(ligne, ColonneStructure, new QTableWidgetItem(Q(TexteStructureTypologie(t.structure))));
  }
}

void TFicheEdition::Recharger() {
  const std::vector<uint32_t> gardees = TypologiesSelectionnees();
  typologies_ = AppelerPort(PortTypologies().Lister);
  Remplir();
  Selectionner(gardees);
}

void TFicheEdition::Selectionner(const std::vector<uint32_t>& numeros) {
  liste_->clearSelection();
  for (uint32_t n : numeros)
    if (const int32_t l = LigneDeTypologie(n); l >= 0) {
      liste_->selectionModel()->select(liste_->model()->index(l, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
      liste_->setCurrentCell(l, ColonneNom, QItemSelectionModel::NoUpdate);
    }
}

const TypeTypologieListee* TFicheEdition::TypologieDeLigne(int32_t ligne) const {
  const int32_t i = ligne - (consultation_ ? 0 : 1);
  return i >= 0 && size_t(i) < typologies_.size() ? &typologies_[size_t(i)] : nullptr;
}

int32_t TFicheEdition::LigneDeTypologie(uint32_t numero) const {
  for (size_t i = 0; i < typologies_.size(); ++i)
    if (typologies_[i].numero == numero) return int32_t(i) + (consultation_ ? 0 : 1);
  return -1;
}

std::vector<uint32_t> TFicheEdition::TypologiesSelectionnees() const {
  std::set<int> lignes;
  for (const QModelIndex& i : liste_->selectionModel()->selectedIndexes()) lignes.insert(i.row());
  std::vector<uint32_t> numeros;
  for (int l : lignes)
    if (const TypeTypologieListee* t = TypologieDeLigne(l)) numeros.push_back(t->numero);
  return numeros;
}

void TFicheEdition::CelluleCliquee(int32_t ligne, int32_t colonne) {
  if (consultation_) return;
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  if (!t || colonne == ColonneNom) {
    SaisirNom(ligne);
    return;
  }
  const TypeTypologieListee typologie = *t;
  bool change = false;
  switch (colonne) {
    case ColonneCouleur: change = ChoisirCouleurTypologie(typologie); break;
    case ColonneDuree: change = ChoisirDuree({typologie.numero}); break;
    case ColonneStructure: change = ChoisirStructure({typologie.numero}); break;
    default: break;
  }
  if (change) Recharger();
}

void TFicheEdition::SaisirNom(int32_t ligne) {
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  if (t && t->predefinie) {
    // Refused before the entry opens.
    SaisirNomTypologie(t, {});
    return;
  }
  QString texte = t ? Q(t->nom) : QString();
  const QRect rect = liste_->visualRect(liste_->model()->index(ligne, ColonneNom));
  if (SaisirTexteDansListe(liste_->viewport(), rect, texte, 13)) ValiderNom(ligne, texte.toStdString());
}

bool TFicheEdition::ValiderNom(int32_t ligne, const std::string& texte) {
  const TypeTypologieListee* t = TypologieDeLigne(ligne);
  const std::optional<TypeTypologieListee> avant = t ? std::optional(*t) : std::nullopt;
  if (!SaisirNomTypologie(avant ? &*avant : nullptr, texte)) return false;
  Recharger();
  // The row follows the typology, its name having moved it.
  if (avant) Selectionner({avant->numero});
  return true;
}

bool TFicheEdition::SupprimerSelection() {
  const std::vector<uint32_t> numeros = TypologiesSelectionnees();
  if (numeros.empty() || !SupprimerTypologies(numeros)) return false;
  AppelerPort(PortTypologies().SignalerModificationBase);
  liste_->clearSelection();
  Recharger();
  return true;
}

bool TFicheEdition::ChoisirDuree(const std::vector<uint32_t>& typologies) {
  int32_t duree = 0;
  if (typologies.empty() || !AppelerPort(PortTypologies().ChoisirDuree, duree)) return false;
  return ChoisirDureeTypologies(typologies, duree);
}

bool TFicheEdition::ChoisirStructure(const std::vector<uint32_t>& typologies) {
  int32_t structure = 0;
  if (typologies.empty() || !AppelerPort(PortTypologies().ChoisirStructure, structure)) return false;
  return ChoisirStructureTypologies(typologies, TypeStructureTypologie(std::clamp(structure, 0, 3)));
}

void TFicheEdition::BtnCrayonDureeClick() {
  ChoisirDuree(TypologiesSelectionnees());
  Recharger();
  crayonDuree_->SetDown(false);
}

void TFicheEdition::BtnCrayonStructureClick() {
  if (ChoisirStructure(TypologiesSelectionnees())) Recharger();
  crayonStructure_->SetDown(false);
}

void OuvrirFicheEdition(uint8_t mode) {
  if (mode >= ModePonderations && mode <= ModeGenresEtablissement) {
    TFicheEditionListe fiche(mode);
    fiche.exec();
    return;
  }
  TFicheEdition fiche(mode);
  fiche.exec();
}

}  // namespace vt
