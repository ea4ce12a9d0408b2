#pragma once
// The display "APPMATIERE" of the diplomas tab: the hours the curriculum of
// the selected diplomas (TD, options) asks for each subject and course type,
// grouped and totalled by subject, diploma or type, with the period and the
// tick of each contribution for the resource; its button opens the course
// creation for a single resource with a cursus.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/ApportsDiplomes.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QCheckBox;
class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLbsSkinButton;

VT_TEXTE(SupConstApport_matière_par_diplôme6, "Apport matière par diplôme")
VT_TEXTE(EcrAffApportMatiereAucuneSelection, "Sélectionnez un ou plusieurs diplômes.")
VT_TEXTE(EcrAffApportMatiereCreerCours, "Créer les cours")
VT_TEXTE(EcrAffApportMatiereUECompatible, "Seulement les apports compatibles avec")
VT_TEXTE(EcrAffApportMatiereLeDiplome, "le diplôme")
VT_TEXTE(EcrAffApportMatiereLeTD, "le TD")
VT_TEXTE(EcrAffApportMatiereLOption, "l'option")
VT_TEXTE(EcrAffApportMatiereApportMatiereDe, "apports matière")
VT_TEXTE(EcrAffApportMataiereUneCause, "La personnalisation n'a pas pu être enregistrée.")
VT_TEXTE(EcrAffApportMatiereModeMatiere, "Par matière")
VT_TEXTE(EcrAffApportMatiereModeDiplome, "Par diplôme")
VT_TEXTE(EcrAffApportMatiereModeType, "Par type")
VT_TEXTE(EcrParamapportMatiereAfficherLesModules, "Afficher les modules")

class TFicheAffichageApportMatiere : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageApportMatiere(QWidget* parent);
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLbsSkinButton* BtnCreationCours() const noexcept { return creer_; }
  QCheckBox* Compatibles() const noexcept { return compatibles_; }
  QCheckBox* Modules() const noexcept { return modules_; }
  QLabel* Message() const noexcept { return message_; }
  const std::vector<uint32_t>& Ressources() const noexcept { return ressources_; }
  const std::vector<TLigneApportDiplome>& Lignes() const noexcept { return lignes_; }
  // The shown rows in display order (indices into Lignes()).
  const std::vector<size_t>& Montrees() const noexcept { return montrees_; }
  // The grouping order: 0 by subject, 1 by diploma, 2 by type.
  void ChangerMode(int32_t mode);
  // The text of a shown row in a column ("1" ... "8").
  QString TexteCellule(size_t montree, const QString& colonne) const;
  // A click on a cell: folds a group, picks a period, switches a tick.
  void ModifierCellule(size_t montree, const QString& colonne);
  void CreerCours();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Remplir();
  void Montrer();
  TQLSkinPanelTitre* titre_;
  QWidget* modes_;
  QCheckBox* modules_;
  QCheckBox* compatibles_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* creer_;
  QLabel* message_;
  std::vector<uint32_t> ressources_;
  std::vector<TLigneApportDiplome> lignes_;
  std::vector<size_t> montrees_;
};

// Registers "TFicheAffichageApportMatiere".
void InstallerAffichageApportMatiere();

}  // namespace vt
