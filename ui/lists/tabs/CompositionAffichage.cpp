#include "ui/lists/tabs/CompositionAffichage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <map>

namespace vt {

namespace {

std::map<std::string, TFabriqueCadre>& Cadres() {
  static std::map<std::string, TFabriqueCadre> cadres;
  return cadres;
}

QWidget* Cadre(QWidget* parent, const std::string& classe, TAffichage& affichage) {
  if (auto it = Cadres().find(classe); it != Cadres().end())
    if (QWidget* w = it->second(parent, affichage)) return w;
  auto* vide = new QLabel(QString::fromStdString(affichage.Libelle), parent);
  vide->setObjectName(QString::fromStdString(classe));
  vide->setAlignment(Qt::AlignCenter);
  vide->setFrameShape(QFrame::StyledPanel);
  return vide;
}

}  // namespace

void EnregistrerCadre(const std::string& classe, TFabriqueCadre fabrique) { Cadres()[classe] = std::move(fabrique); }
bool CadreEnregistre(const std::string& classe) { return Cadres().count(classe) != 0; }

QWidget* ComposerAffichage(QWidget* parent, TAffichage& affichage) {
  auto* composition = new QSplitter(Qt::Horizontal, parent);
  composition->setObjectName(QString::fromStdString(affichage.GetNomComplet()));
  std::string liste, fiche;
  if (auto* a = dynamic_cast<TListeEtAffichageVT*>(&affichage)) {
    liste = a->ClasseListe;
    fiche = a->ClasseFiche;
  } else if (auto* v = dynamic_cast<TAffichageVT*>(&affichage)) {
    fiche = v->ClasseFiche;
  }
  if (!liste.empty()) {
    QWidget* l = Cadre(composition, liste, affichage);
    if (affichage.LargeurListe > 0) l->resize(affichage.LargeurListe, l->height());
    composition->addWidget(l);
  }
  // An empty sheet leaves the list alone on screen.
  if (!fiche.empty() && (fiche != FicheAffichageNulle || CadreEnregistre(fiche) || liste.empty()))
    composition->addWidget(Cadre(composition, fiche, affichage));
  return composition;
}

}  // namespace vt
