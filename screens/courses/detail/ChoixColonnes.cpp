#include "screens/courses/detail/ChoixColonnes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

TFicheChoixColonne::TFicheChoixColonne(const TColonnes& colonnes, bool deuxColonnes, QWidget* parent)
    : QDialog(parent), colonnes_(colonnes), deuxColonnes_(deuxColonnes) {
  setWindowTitle(Q(EcrColonneFicheEditionDesListes));
  resize(467, 430);
  disponibles_ = new QListWidget(this);
  affichees_ = new QListWidget(this);
  for (QListWidget* l : {disponibles_, affichees_}) l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  passer_ = new QPushButton(">>", this);
  rendre_ = new QPushButton("<<", this);
  tous_ = new QPushButton(Q(SupConstTous1), this);
  aucun_ = new QPushButton(Q(ChoixColonnesAucun), this);
  monter_ = new QPushButton("\u25B2", this);
  descendre_ = new QPushButton("\u25BC", this);
  largeurs_ = new QPushButton(Q(EcrColonneLargeursParDefaut), this);
  valider_ = new QPushButton(Q(SupConstValider), this);
  annuler_ = new QPushButton(Q(::vt::SupConstAnnuler), this);

  auto* grille = new QGridLayout;
  grille->addWidget(new QLabel(Q(EcrColonneDisponibles), this), 0, 0);
  grille->addWidget(new QLabel(Q(EcrColonneAffichees), this), 0, 2);
  grille->addWidget(disponibles_, 1, 0);
  auto* milieu = new QVBoxLayout;
  milieu->addStretch();
  for (QPushButton* b : {passer_, rendre_, tous_, aucun_}) milieu->addWidget(b);
  milieu->addStretch();
  grille->addLayout(milieu, 1, 1);
  grille->addWidget(affichees_, 1, 2);
  auto* ordre = new QVBoxLayout;
  ordre->addStretch();
  ordre->addWidget(monter_);
  ordre->addWidget(descendre_);
  ordre->addStretch();
  grille->addLayout(ordre, 1, 3);
  auto* bas = new QHBoxLayout;
  bas->addWidget(largeurs_);
  bas->addStretch();
  bas->addWidget(valider_);
  bas->addWidget(annuler_);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(grille, 1);
  principal->addLayout(bas);

  connect(passer_, &QPushButton::clicked, this, [this] { Rendre(disponibles_, true, false); });
  connect(rendre_, &QPushButton::clicked, this, [this] { Rendre(affichees_, false, false); });
  connect(tous_, &QPushButton::clicked, this, [this] { Rendre(disponibles_, true, true); });
  connect(aucun_, &QPushButton::clicked, this, [this] { Rendre(affichees_, false, true); });
  connect(monter_, &QPushButton::clicked, this, [this] { Deplacer(-1); });
  connect(descendre_, &QPushButton::clicked, this, [this] { Deplacer(1); });
  // The request reaches the caller only if the user validates afterwards.
  connect(largeurs_, &QPushButton::clicked, this, [this] { largeursParDefaut_ = true; });
  connect(valider_, &QPushButton::clicked, this, &QDialog::accept);
  connect(annuler_, &QPushButton::clicked, this, &QDialog::reject);
  Remplir();
}

void TFicheChoixColonne::Remplir() {
  auto remplir = [this](QListWidget* liste, const std::vector<size_t>& positions) {
    liste->clear();
    for (size_t p : positions) {
      const TColonneFenetre& c = colonnes_.Colonne(p);
      QString texte = QString::fromStdString(c.titre);
      if (deuxColonnes_ && !c.titreCourt.empty()) texte = QString::fromStdString(c.titreCourt) + "\t" + texte;
      auto* e = new QListWidgetItem(texte, liste);
      e->setData(Qt::UserRole, qulonglong(p));
    }
  };
  remplir(disponibles_, colonnes_.PositionsDisponibles());
  remplir(affichees_, colonnes_.PositionsAffichees());
}

void TFicheChoixColonne::Rendre(QListWidget* de, bool visible, bool tout) {
  for (int i = 0; i < de->count(); ++i)
    if (tout || de->item(i)->isSelected())
      colonnes_.Colonne(size_t(de->item(i)->data(Qt::UserRole).toULongLong())).visible = visible;
  // A column shown again keeps its order number and so takes its place by it.
  Remplir();
}

void TFicheChoixColonne::Deplacer(int sens) {
  const int ligne = affichees_->currentRow();
  const int autre = ligne + sens;
  if (ligne < 0 || autre < 0 || autre >= affichees_->count()) return;
  TColonneFenetre& a = colonnes_.Colonne(size_t(affichees_->item(ligne)->data(Qt::UserRole).toULongLong()));
  TColonneFenetre& b = colonnes_.Colonne(size_t(affichees_->item(autre)->data(Qt::UserRole).toULongLong()));
  std::swap(a.rang, b.rang);
  // Two shown columns with one order number keep the move visible.
  if (a.rang == b.rang) (sens < 0 ? b : a).rang += 1;
  Remplir();
  affichees_->setCurrentRow(autre);
}

bool ChoisirColonnes(TColonnes& colonnes, bool deuxColonnes, bool& largeursParDefaut, QWidget* parent) {
  TFicheChoixColonne fiche(colonnes, deuxColonnes, parent);
  if (fiche.exec() != QDialog::Accepted) {
    largeursParDefaut = false;
    return false;
  }
  colonnes = fiche.Colonnes();
  largeursParDefaut = fiche.LargeursParDefautDemandees();
  return true;
}

}  // namespace vt
