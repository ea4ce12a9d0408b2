#include "screens/courses/ressource/DetailMatieresPerso.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/textes/TextesRessources.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstDiplomeTDOption, "Diplôme, TD ou option")
VT_TEXTE(SupConstMatierePerso, "Matière personnalisée")

TCadreDetailCoursMatierePerso::TCadreDetailCoursMatierePerso(QWidget* parent) : QWidget(parent) {
  liste_ = new QTableWidget(this);
  liste_->setColumnCount(2);
  liste_->setHorizontalHeaderLabels({QString::fromStdString(SupConstDiplomeTDOption.Texte()),
                                     QString::fromStdString(SupConstMatierePerso.Texte())});
  QFont gras = liste_->horizontalHeader()->font();
  gras.setBold(true);
  liste_->horizontalHeader()->setFont(gras);
  liste_->setColumnWidth(0, 150);
  liste_->setColumnWidth(1, 150);
  liste_->verticalHeader()->hide();
  liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(liste_);
}

bool TCadreDetailCoursMatierePerso::Remplir(uint32_t cours) {
  lignes_ = MatieresPersoDuCours(cours, ParametresUtilisateur().SemainesSelectionnees().Semaines());
  liste_->setRowCount(static_cast<int>(lignes_.size()));
  for (size_t i = 0; i < lignes_.size(); ++i) {
    TypeMatiereXi m{};
    TMatiere::Lire(lignes_[i].matierePerso, m);
    liste_->setItem(static_cast<int>(i), 0, new QTableWidgetItem(QString::fromStdString(NomRessource(lignes_[i].ressource))));
    liste_->setItem(static_cast<int>(i), 1, new QTableWidgetItem(QString::fromStdString(m.Libelle.Texte())));
  }
  if (!lignes_.empty()) {
    // The box takes the list's whole size.
    const int hauteur = liste_->horizontalHeader()->height() + liste_->rowHeight(0) * liste_->rowCount() + 4;
    resize(304, hauteur);
  }
  return !lignes_.empty();
}

}  // namespace vt
