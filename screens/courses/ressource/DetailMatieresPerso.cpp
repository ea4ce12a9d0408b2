#include "screens/courses/ressource/DetailMatieresPerso.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/textes/TextesRessources.h"
#include "foundation/text/Textes.h"
#include "screens/courses/ListesDetailCours.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"

namespace vt {

VT_TEXTE(EcrDetailCoursMatierePersoTitre, "Matières personnalisées du cours")
VT_TEXTE(SupConstDiplomeTDOption, "Diplôme, TD ou option")
VT_TEXTE(SupConstMatierePerso, "Matière personnalisée")

TCadreDetailCoursMatierePerso::TCadreDetailCoursMatierePerso(QWidget* parent) : QWidget(parent) {
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeDetailCoursMatierePerso"));
  PreparerListeDetailCours(liste_, TKvdOptions{}, TScrollStyle::ssNone,
                           [this](int32_t ligne) { return ligne >= 0 && size_t(ligne) < lignes_.size(); });
  const std::pair<const char*, const TChaineRessource*> colonnes[] = {{"ColDiplome", &SupConstDiplomeTDOption},
                                                                      {"ColMatierePerso", &SupConstMatierePerso}};
  for (const auto& [id, titre] : colonnes) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), 150, 0, QString::fromStdString(titre->Texte()));
    c->ProcDessinerTitre = DessinerTitreLibelle;
    const QString colonne = QString::fromLatin1(id);
    c->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState) {
      const int32_t i = aRow - liste->FixedRows();
      if (QPainter* p = liste->Canvas(); p && i >= 0)
        DessinerTexteAvecMarges(*p, rect, TexteCellule(size_t(i), colonne), 3, 3);
    };
    liste_->AjouterInfoColonne(c);
  }
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->addWidget(liste_);
}

QString TCadreDetailCoursMatierePerso::TexteCellule(size_t ligne, const QString& colonne) const {
  if (ligne >= lignes_.size()) return {};
  if (colonne == QLatin1String("ColDiplome")) return QString::fromStdString(NomRessource(lignes_[ligne].ressource));
  TypeMatiereXi m{};
  return TMatiere::Lire(lignes_[ligne].matierePerso, m) ? QString::fromStdString(m.Libelle.Texte()) : QString();
}

bool TCadreDetailCoursMatierePerso::Remplir(uint32_t cours) {
  lignes_ = MatieresPersoDuCours(cours, ParametresUtilisateur().SemainesSelectionnees().Semaines());
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
  // The box takes the list's whole size.
  if (!lignes_.empty()) resize(liste_->LargeurTotale(), liste_->HauteurTotale());
  return !lignes_.empty();
}

QWidget* MontrerMatieresPersoPresDeLAppui(uint32_t cours, const QPoint& appui, const QWidget& liste) {
  auto* boite = new TCadreDetailCoursMatierePerso(nullptr);
  boite->setObjectName(QStringLiteral("DetailCoursMatierePerso"));
  boite->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  boite->setWindowTitle(QString::fromStdString(EcrDetailCoursMatierePersoTitre.Texte()));
  if (!boite->Remplir(cours)) {
    delete boite;
    return nullptr;
  }
  const QRect zone(liste.mapToGlobal(QPoint(0, 0)), liste.size());
  const int x = std::max(appui.x() - boite->width(), zone.left());
  const int y = std::min(appui.y(), std::max(zone.bottom() - boite->height(), zone.top()));
  boite->move(x, y);
  boite->show();
  return boite;
}

TAppuiMatieresPerso::TAppuiMatieresPerso(const QWidget& liste, TReglage reglage)
    : liste_(liste), reglage_(std::move(reglage)), delai_(std::make_unique<QTimer>()) {
  delai_->setSingleShot(true);
  delai_->setInterval(10);
  QObject::connect(delai_.get(), &QTimer::timeout, delai_.get(), [this] { Ouvrir(); });
}

TAppuiMatieresPerso::~TAppuiMatieresPerso() { delete boite_; }

void TAppuiMatieresPerso::Suivre(const QEvent& e, QWidget& viewport) {
  switch (e.type()) {
    case QEvent::MouseMove: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      if (m.buttons() == Qt::NoButton)
        viewport.setCursor(reglage_.coursSous(m.position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      if (m.button() != Qt::LeftButton || (!reglage_.avecModificateurs && m.modifiers() != Qt::NoModifier)) break;
      if (boite_ || delai_->isActive()) break;
      if (const uint32_t cours = reglage_.coursSous(m.position().toPoint())) {
        cours_ = cours;
        point_ = m.globalPosition().toPoint();
        delai_->start();
      }
      break;
    }
    case QEvent::MouseButtonRelease: Relacher(); break;
    default: break;
  }
}

void TAppuiMatieresPerso::Ouvrir() {
  const uint32_t cours = reglage_.coursDeLaBoite ? reglage_.coursDeLaBoite(cours_) : cours_;
  if (boite_ || !cours) return;
  boite_ = MontrerMatieresPersoPresDeLAppui(cours, point_, liste_);
}

void TAppuiMatieresPerso::Relacher() {
  delai_->stop();
  cours_ = 0;
  delete boite_;
  boite_ = nullptr;
}

}  // namespace vt
