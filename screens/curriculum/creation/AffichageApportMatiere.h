#pragma once
// The display "APPMATIERE" of the diplomas tab: the hours the curriculum of
// the selected diplomas (TD, options) asks for each subject and course type,
// grouped and totalled by subject, diploma or type (set in its settings
// dialog, as whether the modules show), folded to the level its level
// buttons choose; the period and the tick of each contribution for the
// resource, typed in a cell or given to the selected rows by the two
// pencils; its button opens the course creation for a single resource with
// a cursus.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/ApportsDiplomes.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QGroupBox;
class QLabel;
class QRadioButton;

namespace vt {

class TQLFlatBoutonImage;
class TQLSkinCheckBox;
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
VT_TEXTE(EcrAffApportMatièreHintBtnConfigurer, "Configurer l'affichage des apports")
VT_TEXTE(EcrAffApportMatierePeriodeHint, "Affecter une période aux lignes sélectionnées")
VT_TEXTE(EcrAffApportMatiereBtnCocheHint, "Cocher ou décocher les apports des TD et des options")
VT_TEXTE(EcrAffApportMatierePeriodeColHint, "Période du calendrier dans laquelle l'apport est dispensé")
VT_TEXTE(EcrAffApportMatiereCocheColHint, "Apport retenu pour le TD ou l'option")
VT_TEXTE(EcrAffApportMatiereHintCumulModule, "Cumuler par module")
VT_TEXTE(EcrAffApportMatiereHintCumulMatiere, "Cumuler par matière")
VT_TEXTE(EcrAffApportMatiereHintCumulType, "Cumuler par type")
VT_TEXTE(EcrAffApportMatiereHintCumulDiplome, "Cumuler par diplôme")
VT_TEXTE(EcrAffApportMatiereHintDetailDiplome, "Détail par diplôme")
VT_TEXTE(EcrAffApportMatiereHintDetailType, "Détail par type")
VT_TEXTE(EcrAffApportMatiereHintDetailMatiere, "Détail par matière")
VT_TEXTE(EcrAffApportMatiereDroitInsuffisant,
         "Vos droits ne permettent pas de modifier les apports de ce diplôme, de ce TD ou de cette option.")
VT_TEXTE(EcrParamApportMatiereParametreDuCursus, "Paramètres des apports matière")
VT_TEXTE(EcrParamapportMatiereAfficherLesModules, "Afficher les modules")
VT_TEXTE(EcrParamApportMatiereMultiSelectionDeDiplome, "Affichage des apports")
VT_TEXTE(EcrParamapportMatiereOrdreDesColonnes, "Ordre des colonnes :")
VT_TEXTE(EcrParamApportMatiereCumulParDiplomeModule, "Diplôme, module, matière, type")
VT_TEXTE(EcrParamApportMatiereCumulParMatièreModule, "Module, matière, type, diplôme")
VT_TEXTE(EcrParamApportMatiereCumulParTypeModule, "Diplôme, module, type, matière")
VT_TEXTE(EcrParamApportMatiereCumulParDiplome, "Diplôme, matière, type")
VT_TEXTE(EcrParamApportMatiereCumul_par_matière2, "Matière, type, diplôme")
VT_TEXTE(EcrParamApportMatiereCumul_par_Type2, "Diplôme, type, matière")
VT_TEXTE(EcrSaisieCocheTitre, "Cocher les apports")
VT_TEXTE(EcrSaisieCocheMettreSelection, "Cocher les lignes sélectionnées")
VT_TEXTE(EcrSaisieCocheEnleverSelection, "Décocher les lignes sélectionnées")
VT_TEXTE(EcrSaisieCocheEnleverTous, "Décocher toutes les lignes")

class TFicheAffichageApportMatiere : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageApportMatiere(QWidget* parent);
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* Titre() const noexcept { return titre_; }
  TQLbsSkinButton* BtnCreationCours() const noexcept { return creer_; }
  TQLSkinCheckBox* Compatibles() const noexcept { return compatibles_; }
  TQLFlatBoutonImage* CrayonPeriode() const noexcept { return crayonPeriode_; }
  TQLFlatBoutonImage* CrayonCoche() const noexcept { return crayonCoche_; }
  QLabel* Message() const noexcept { return message_; }
  const std::vector<uint32_t>& Ressources() const noexcept { return ressources_; }
  const std::vector<TLigneApportDiplome>& Lignes() const noexcept { return lignes_; }
  // The shown rows in display order (indices into Lignes()).
  const std::vector<size_t>& Montrees() const noexcept { return montrees_; }
  // The text of a shown row in a column ("1" ... "8"); the tick column's
  // is the name of its picture ("COCHE_VERTE", "COCHE_GRISE").
  QString TexteCellule(size_t montree, const QString& colonne) const;
  QString TexteDeLigne(const TLigneApportDiplome& ligne, const QString& colonne) const;
  // A click on a cell: folds a group, picks a period, switches a tick.
  void ModifierCellule(size_t montree, const QString& colonne);
  void CreerCours();
  // The settings dialog of the title's button; the display then refreshed.
  void OuvrirParametres();
  // Level button n (1 the top level): the levels shown down to n - 1, every
  // level for the last button.
  void CliquerNiveau(int32_t bouton);
  // The two pencils: the period given to the selected rows, the tick dialog.
  void CrayonPeriodeClick();
  void CrayonCocheClick();
  // The selected rows (indices into Lignes()).
  std::vector<size_t> LignesSelectionnees() const;

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Remplir();
  void Montrer();
  void AjusterLargeurs();
  void PlacerCrayons();
  void PlacerCase();
  void ReglerNiveauDeploiement(int32_t niveau);
  // The right of the row's resource kind, said when it lacks.
  bool DroitSurLaLigne(const TLigneApportDiplome& l) const;
  // The period chosen among the calendar's of `ressource` over `controle`:
  // 0 none, 1 to 5 a period; false when nothing was chosen.
  bool ChoisirPeriode(uint32_t ressource, const QWidget* controle, int32_t& choix) const;
  // The period `choix` (0 none) given to a row's resource and contribution.
  bool DonnerPeriode(const TLigneApportDiplome& l, int32_t choix) const;
  TQLSkinPanelTitre* titre_;
  TQLSkinCheckBox* compatibles_;
  QWidget* panneau_;
  TQLSkinListe* liste_;
  TQLbsSkinButton* creer_;
  TQLFlatBoutonImage* crayonPeriode_ = nullptr;
  TQLFlatBoutonImage* crayonCoche_ = nullptr;
  QLabel* message_;
  std::vector<uint32_t> ressources_;
  std::vector<TLigneApportDiplome> lignes_;
  std::vector<size_t> montrees_;
};

// The display's settings: the module level and the grouping order.
class TFicheParamApportMatiere : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParamApportMatiere(QWidget* parent = nullptr);
  TQLSkinCheckBox* CheckBoxModule() const noexcept { return modules_; }
  // By grouping mode: 0 subject, 1 diploma, 2 type.
  QRadioButton* RadioBtnMode(int32_t mode) const { return modes_[mode]; }
  TQLbsSkinButton* BtnFermer() const noexcept { return fermer_; }

 private:
  void MettreAJourLeTexteDesRadioBtn();
  TQLSkinCheckBox* modules_;
  QRadioButton* modes_[3] = {};
  TQLbsSkinButton* fermer_ = nullptr;
};

// The tick given to, or taken from, the contributions of the TD groups and
// options: of the selected rows, or taken from every row.
class TFicheSaisieCoche : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheSaisieCoche(QWidget* parent, std::vector<TLigneApportDiplome> selection,
                    std::vector<TLigneApportDiplome> toutes);
  QRadioButton* RBMettreSelection() const noexcept { return mettre_; }
  QRadioButton* RBEnleverSelection() const noexcept { return enlever_; }
  QRadioButton* RBEnleverTous() const noexcept { return enleverTous_; }
  TQLbsSkinButton* BtnValider() const noexcept { return valider_; }
  TQLbsSkinButton* BtnFermer() const noexcept { return fermer_; }

 private:
  void Valider();
  std::vector<TLigneApportDiplome> selection_, toutes_;
  QRadioButton* mettre_;
  QRadioButton* enlever_;
  QRadioButton* enleverTous_;
  TQLbsSkinButton* valider_ = nullptr;
  TQLbsSkinButton* fermer_ = nullptr;
};

// Registers "TFicheAffichageApportMatiere".
void InstallerAffichageApportMatiere();

}  // namespace vt
