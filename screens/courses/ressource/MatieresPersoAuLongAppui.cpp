// The long press on a session's subject in the courses of a resource: the
// box of the personalised subjects of the sheet's first course, shown while
// the button is held.

#include <QEvent>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QTimer>
#include <set>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

constexpr int32_t GenreListeDiplomesMatieresPerso = 4;

}  // namespace

bool TFicheAffichageCoursDeRessource::LigneAvecMatieresPerso(int32_t ligneAffichee) const {
  if (genre_ == GenreListeDiplomesMatieresPerso || ligneAffichee < 0 || size_t(ligneAffichee) >= affichees_.size()) return false;
  const TLigneCoursRessource& l = lignes_[affichees_[size_t(ligneAffichee)]];
  if (l.niveau != 4 || l.cours == 0) return false;
  uint64_t ouvrees = 0;
  for (int32_t w : semainesOuvrees_)
    if (w >= 1 && w <= 63) ouvrees |= uint64_t(1) << w;
  std::set<uint32_t> matieres;
  for (const TLigneMatierePersoCours& m : MatieresPersoDuCours(l.cours, ouvrees)) matieres.insert(m.matierePerso);
  return matieres.size() >= 2;
}

void TFicheAffichageCoursDeRessource::AppuyerSurMatiere(int32_t ligneAffichee, const QPoint& ecran) {
  if (boiteMatieres_ || (appui_ && appui_->isActive()) || !LigneAvecMatieresPerso(ligneAffichee)) return;
  // The press selects the row first: the box follows the sheet it loaded.
  if (!appui_) appui_ = DelaiAppuiMatiere(this, [this] { OuvrirBoiteMatieres(pointAppui_); });
  pointAppui_ = ecran;
  appui_->start();
}

void TFicheAffichageCoursDeRessource::OuvrirBoiteMatieres(const QPoint& ecran) {
  if (boiteMatieres_ || FicheCours().Cours.Nombre == 0) return;
  boiteMatieres_ = MontrerMatieresPersoPresDeLAppui(FicheCours().Cours.Bloc[0], ecran, *liste_);
}

void TFicheAffichageCoursDeRessource::RelacherMatiere() {
  if (appui_) appui_->stop();
  delete boiteMatieres_;
  boiteMatieres_ = nullptr;
}

int32_t TFicheAffichageCoursDeRessource::LigneMatiereSous(const QPoint& p) const {
  TKvdStringList* il = liste_->Liste();
  int32_t colonne = -1, ligne = -1;
  il->PointVersCellule(p.x(), p.y(), colonne, ligne);
  if (ligne < il->FixedRows()) return -1;
  const TInfoColonne* c = il->ColonneALaPosition(colonne);
  return c && c->Identifiant.Texte() == "Matiere" ? ligne - il->FixedRows() : -1;
}

bool TFicheAffichageCoursDeRessource::eventFilter(QObject* o, QEvent* e) {
  if (!liste_ || o != liste_->Liste()->viewport()) return QWidget::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::ToolTip:
      // Over the titles, the difference column's own hint; elsewhere the list's.
      if (MontrerBulleTitre(liste_->Liste(), static_cast<QHelpEvent*>(e),
                            [this](const std::string& colonne) { return BulleTitre(colonne); }))
        return true;
      break;
    case QEvent::MouseMove: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->buttons() == Qt::NoButton)
        liste_->Liste()->viewport()->setCursor(LigneAvecMatieresPerso(LigneMatiereSous(m->position().toPoint()))
                                                   ? Qt::PointingHandCursor
                                                   : Qt::ArrowCursor);
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) break;
      if (const int32_t ligne = LigneMatiereSous(m->position().toPoint()); LigneAvecMatieresPerso(ligne))
        AppuyerSurMatiere(ligne, m->globalPosition().toPoint());
      break;
    }
    case QEvent::MouseButtonRelease: RelacherMatiere(); break;
    default: break;
  }
  return QWidget::eventFilter(o, e);
}

}  // namespace vt
