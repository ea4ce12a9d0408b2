#include "screens/courses/typologies/FicheEditionListe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <set>

#include "screens/courses/typologies/FicheEdition.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ControleNomme.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

void BrancherFermetureEtSuppression(TQLSkinFormArrondie& fiche, TQLbsSkinButton* fermer, QTableWidget* liste,
                                    bool consultation, std::function<void()> supprimer) {
  QObject::connect(fermer, &QAbstractButton::clicked, &fiche, [&fiche] { fiche.done(1); });
  if (consultation) return;
  auto* suppression = new QShortcut(QKeySequence::Delete, liste);
  suppression->setContext(Qt::WidgetShortcut);
  QObject::connect(suppression, &QShortcut::activated, &fiche, std::move(supprimer));
}

TFicheEditionListe::TFicheEditionListe(uint8_t mode, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(PresentationListe(mode).titre), ServicesApplicationToolkit().GetSkinData(1)),
      mode_(mode),
      consultation_(AppelerPort(PortTypologies().Consultation)),
      presentation_(PresentationListe(mode)) {
  PreparerFicheDialogue(*this, "FicheEdition");
  auto* colonne = new QVBoxLayout(Client());
  liste_ = Nomme(new QTableWidget(Client()), "ListeParametresDonnees");
  liste_->setColumnCount(1);
  liste_->setColumnWidth(0, presentation_.largeur);
  liste_->horizontalHeader()->setVisible(false);
  liste_->verticalHeader()->setVisible(false);
  liste_->verticalHeader()->setDefaultSectionSize(20);
  liste_->setShowGrid(false);
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
  liste_->setSelectionMode(QAbstractItemView::SingleSelection);
  colonne->addWidget(liste_, 1);

  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{valider_, Q(edition::EcrEditionQuitterEdition.Texte())}}));

  connect(liste_, &QTableWidget::cellClicked, this, [this](int l, int) { CelluleCliquee(l); });
  BrancherFermetureEtSuppression(*this, valider_, liste_, consultation_, [this] { SupprimerSelection(); });
  Recharger();
  if (liste_->rowCount() > 0) liste_->selectRow(0);
  SetClientSize(std::max(presentation_.largeur + 24 + liste_->frameWidth() * 2, 200), 300);
}

void TFicheEditionListe::Recharger() {
  lignes_ = AppelerPort(PortListeParametres(mode_).Lister);
  const int premiere = consultation_ ? 0 : 1;
  liste_->clearContents();
  liste_->setRowCount(int(lignes_.size()) + premiere);
  if (!consultation_) {
    auto* nouveau = new QTableWidgetItem(Q(presentation_.nouveau));
    QFont italique = nouveau->font();
    italique.setItalic(true);
    nouveau->setFont(italique);
    nouveau->setToolTip(Q(presentation_.nouveauLong));
    liste_->setItem(0, 0, nouveau);
  }
  for (size_t i = 0; i < lignes_.size(); ++i)
    liste_->setItem(int(i) + premiere, 0, new QTableWidgetItem(Q(lignes_[i].nom)));
}

const TypeParametreListe* TFicheEditionListe::ParametreDeLigne(int32_t ligne) const {
  const int32_t i = ligne - (consultation_ ? 0 : 1);
  return i >= 0 && size_t(i) < lignes_.size() ? &lignes_[size_t(i)] : nullptr;
}

std::vector<TypeParametreListe> TFicheEditionListe::Selection() const {
  std::set<int> rangs;
  for (const QModelIndex& i : liste_->selectionModel()->selectedIndexes()) rangs.insert(i.row());
  std::vector<TypeParametreListe> r;
  for (int l : rangs)
    if (const TypeParametreListe* p = ParametreDeLigne(l)) r.push_back(*p);
  return r;
}

void TFicheEditionListe::Selectionner(uint32_t numero) {
  for (size_t i = 0; i < lignes_.size(); ++i)
    if (lignes_[i].numero == numero) liste_->selectRow(int(i) + (consultation_ ? 0 : 1));
}

void TFicheEditionListe::CelluleCliquee(int32_t ligne) {
  if (consultation_) return;
  const TypeParametreListe* p = ParametreDeLigne(ligne);
  QString texte = p ? Q(p->nom) : QString();
  const QRect rect = liste_->visualRect(liste_->model()->index(ligne, 0));
  if (SaisirTexteDansListe(liste_->viewport(), rect, texte, presentation_.longueur))
    ValiderNom(ligne, texte.toStdString());
}

bool TFicheEditionListe::ValiderNom(int32_t ligne, const std::string& texte) {
  const TypeParametreListe* p = ParametreDeLigne(ligne);
  const std::optional<TypeParametreListe> avant = p ? std::optional(*p) : std::nullopt;
  if (!SaisirNomParametre(mode_, avant ? &*avant : nullptr, texte)) return false;
  Recharger();
  if (avant) Selectionner(avant->numero);
  return true;
}

bool TFicheEditionListe::SupprimerSelection() {
  const bool fait = SupprimerParametres(mode_, Selection());
  if (fait) liste_->clearSelection();
  Recharger();
  return fait;
}

}  // namespace vt
