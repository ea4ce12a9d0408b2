// The long press on a session's subject in the courses of a resource: the
// box of the personalised subjects of the sheet's first course, shown while
// the button is held.

#include <QEvent>
#include <QHelpEvent>
#include <set>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/CelluleSous.h"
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

std::unique_ptr<TAppuiMatieresPerso> TFicheAffichageCoursDeRessource::CreerAppuiMatieres() {
  TAppuiMatieresPerso::TReglage r;
  r.coursSous = [this](const QPoint& p) {
    const int32_t ligne = LigneMatiereSous(p);
    return LigneAvecMatieresPerso(ligne) ? lignes_[affichees_[size_t(ligne)]].cours : 0;
  };
  // The press selects the row first: the box follows the sheet it loaded.
  r.coursDeLaBoite = [](uint32_t) { return FicheCours().Cours.Nombre == 0 ? 0 : FicheCours().Cours.Bloc[0]; };
  return std::make_unique<TAppuiMatieresPerso>(*liste_, std::move(r));
}

QWidget* TFicheAffichageCoursDeRessource::BoiteMatieres() const { return appuiMatieres_->Boite(); }

int32_t TFicheAffichageCoursDeRessource::LigneMatiereSous(const QPoint& p) const {
  const TCelluleSous s = CelluleSous(*liste_->Liste(), p);
  return s.colonne && s.colonne->Identifiant.Texte() == "Matiere" ? s.ligne : -1;
}

bool TFicheAffichageCoursDeRessource::eventFilter(QObject* o, QEvent* e) {
  if (!liste_ || o != liste_->Liste()->viewport()) return QWidget::eventFilter(o, e);
  // Over the titles, the difference column's own hint; elsewhere the list's.
  if (e->type() == QEvent::ToolTip &&
      MontrerBulleTitre(liste_->Liste(), static_cast<QHelpEvent*>(e),
                        [this](const std::string& colonne) { return BulleTitre(colonne); }))
    return true;
  appuiMatieres_->Suivre(*e, *liste_->Liste()->viewport());
  return QWidget::eventFilter(o, e);
}

}  // namespace vt
