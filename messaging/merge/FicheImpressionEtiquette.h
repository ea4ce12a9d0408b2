#pragma once
// The label sheet screen: the geometry of a sheet of address labels
// (orientation, labels across and down, gutters, margins, label size,
// font, filling order) edited on a drawn sheet, each value held so that the
// labels fit the page; opened by the print definitions under "SPECIAL",
// "ETIQUETTE", with a merge (print mode: the rows that count are chosen and
// the labels printed or previewed) or without (set-up mode, from the letter
// merge screen). The options live in the definition's property set.

#include <QString>
#include <cstdint>
#include <memory>

#include "foundation/text/Textes.h"
#include "messaging/rules/EtiquettesPlanche.h"
#include "printing/DefinitionImpression.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

class QPrinter;

namespace vt {

class TFrameChoixDestinataires;
class TFrameImpGrilleCible;
class TImpressionEtiquettes;
class TInfosPublipostage;
class TQLSkinImpressionPrevi;
class TTableRessourcesImp;

VT_TEXTE(FicheImpressionEtiquette_RS_Titre, "Impression des étiquettes")
VT_TEXTE(FicheImpressionEtiquette_RS_Planche, "Planche")
VT_TEXTE(FicheImpressionEtiquette_RS_Etiquette, "Etiquette")
VT_TEXTE(FicheImpressionEtiquette_RS_Orientation, "Orientation")
VT_TEXTE(FicheImpressionEtiquette_RS_Ordre, "Ordre")
VT_TEXTE(FicheImpressionEtiquette_RS_Gouttieres, "Gouttières (mm)")
VT_TEXTE(FicheImpressionEtiquette_RS_Taille, "Taille (mm)")
VT_TEXTE(FicheImpressionEtiquette_RS_Marges, "Marges (mm)")
VT_TEXTE(FicheImpressionEtiquette_RS_Imprimante, "Imprimante :")
VT_TEXTE(FicheImpressionEtiquette_RS_Police, "Police")
VT_TEXTE(SupImpressionDisposition, "Disposition")
VT_TEXTE(FicheImpressionEtiquette_RS_Horizontale, "Horizontale :")
VT_TEXTE(FicheImpressionEtiquette_RS_Verticale, "Verticale :")
VT_TEXTE(FicheImpressionEtiquette_RS_NombreParLignes, "Nombre par lignes :")
VT_TEXTE(FicheImpressionEtiquette_RS_NombreParColonnes, "Nombre par colonnes :")
VT_TEXTE(FicheImpressionEtiquette_RS_HautBas, "De haut en bas")
VT_TEXTE(FicheImpressionEtiquette_RS_GaucheDroite, "De gauche à droite")
VT_TEXTE(FicheImpressionEtiquette_RS_Largeur, "Largeur :")
VT_TEXTE(FicheImpressionEtiquette_RS_Hauteur, "Hauteur :")
VT_TEXTE(FicheImpressionEtiquette_RS_Haut, "Haut :")
VT_TEXTE(FicheImpressionEtiquette_RS_Bas, "Bas :")
VT_TEXTE(FicheImpressionEtiquette_RS_Gauche, "Gauche :")
VT_TEXTE(FicheImpressionEtiquette_RS_Droite, "Droite :")
VT_TEXTE(FicheImpressionEtiquette_RS_Nom, "Nom :")
VT_TEXTE(FicheImpressionEtiquette_RS_TailleSouhaitee, "Taille souhaitée :")
VT_TEXTE(FicheImpressionEtiquette_RS_EnGras, "En gras")
// Keys other screens declare too, under names of their own here.
inline const TChaineRessource EtiquettesValider{"SupConstValider", "Valider"};
inline const TChaineRessource EtiquettesAnnuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource EtiquettesFermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource EtiquettesPaysage1{"SupConstPaysage1", "Paysage"};
inline const TChaineRessource EtiquettesPortrait1{"SupConstPortrait1", "Portrait"};
VT_TEXTE(FicheImpressionEtiquette_RS_LargeurMinimale,
         "La largeur minimale d'une étiquette ne peut être inférieure à %s mm.")
VT_TEXTE(FicheImpressionEtiquette_RS_HauteurMinimale,
         "La hauteur minimale d'une étiquette ne peut être inférieure à %s mm.")
VT_TEXTE(FicheImpressionEtiquette_RS_ValeurLimite, "Valeur limite atteinte !")
VT_TEXTE(FicheImpressionEtiquette_RS_LargeurBornes,
         "En tenant compte des marges et gouttières définies, la largeur d'une étiquette doit être comprise en %s "
         "et %s mm.")
VT_TEXTE(FicheImpressionEtiquette_RS_HauteurBornes,
         "En tenant compte des marges et gouttières définies, la hauteur d'une étiquette doit être comprise en %s "
         "et %s mm.")
VT_TEXTE(FicheImpressionEtiquette_RS_ValeurImpossible, "Valeur impossible !")
VT_TEXTE(FicheImpressionEtiquette_RS_MargeIncompatible,
         "La marge saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous devez : ")
VT_TEXTE(FicheImpressionEtiquette_RS_MargePlusPetite, "  - définir une marge plus petite,")
VT_TEXTE(FicheImpressionEtiquette_RS_GouttiereIncompatible,
         "La gouttière saisie est incompatible avec le nombre d'étiquettes et/ou leur taille, vous devez : ")
VT_TEXTE(FicheImpressionEtiquette_RS_GouttierePlusPetite, "  - définir une gouttière plus petite,")
VT_TEXTE(FicheImpressionEtiquette_RS_ReduireNombre, "  - ou réduire le nombre d'étiquettes et/ou leur taille.")
VT_TEXTE(FicheImpressionEtiquette_RS_ModificationImpossible, "Modification impossible !")
VT_TEXTE(FicheImpressionEtiquette_RS_ImpressionImpossible, "Impression impossible !")
VT_TEXTE(FicheImpressionEtiquette_RS_ValidationImpossible, "Validation impossible !")
VT_TEXTE(FicheImpressionEtiquette_RS_TaillesInadequates,
         "Les tailles définies ne sont pas en adéquation. Il est impératif de les redéfinir pour imprimer vos "
         "planches d'étiquettes.")
VT_TEXTE(FicheImpressionEtiquette_RS_EngagerPlanches, "Veuillez engager les planches d'étiquettes dans votre imprimante.")
VT_TEXTE(FicheImpressionEtiquette_RS_ContinuerImpression, "Continuer l'impression ?")
VT_TEXTE(FicheImpressionEtiquette_RS_EnCours, "Impression des étiquettes en cours...")
inline const TChaineRessource EtiquettesAucuneDonneeAImprimer{"SupImpressionAucuneDonneeAImprimer", "Aucune donnée à imprimer"};

// The print genre of a recipient kind in a table of printed resources:
// students 6, teachers 0.
uint8_t GenreImpressionDestinataire(int32_t genre);

class TFicheImpressionEtiquette : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpressionEtiquette(QWidget* parent = nullptr);
  ~TFicheImpressionEtiquette() override;

  // Shown: prepared (loaded from the property set), then run; closed: the
  // options saved unless cancelled.
  int exec() override;
  void Preparer();
  void Fermer();
  // The sheet checked, then (print mode) the labels printed or previewed;
  // true when the screen may close.
  bool Valider(bool apercu);
  void Annuler();

  // The values typed in an edit, as when it is left.
  void SaisirNombre(bool horizontal, const QString& texte);
  void SaisirTaille(bool horizontal, const QString& texte);
  // Side 0 left, 1 top, 2 right, 3 bottom.
  void SaisirMarge(int cote, const QString& texte);
  // Horizontal: between rows; vertical: between columns.
  void SaisirGouttiere(bool horizontale, const QString& texte);
  void ChoisirOrientation(bool paysage);

  bool EnPublipostage() const noexcept { return infos_ != nullptr; }
  bool EstAnnule() const noexcept { return annule_; }
  TImpressionEtiquettes& Etiquettes() const { return *etiquettes_; }
  etiquettes::TypeAxe Axe(bool horizontal) const;
  TFrameChoixDestinataires* FrameChoix() const noexcept { return choix_; }
  TQLSkinImpressionPrevi* Visualisation() const noexcept { return previ_; }
  QLineEdit* EditNombre(bool horizontal) const { return horizontal ? parLigne_ : parColonne_; }
  QLineEdit* EditTaille(bool horizontal) const { return horizontal ? tailleX_ : tailleY_; }
  QLineEdit* EditMarge(int cote) const { return marges_[cote]; }
  QLineEdit* EditGouttiere(bool horizontale) const { return horizontale ? interLignes_ : interColonnes_; }
  QLabel* LabelTotal() const noexcept { return total_; }
  QPushButton* BoutonValider() const noexcept { return valider_; }
  QPushButton* BoutonApercu() const noexcept { return apercu_; }
  QPushButton* BoutonAnnuler() const noexcept { return annuler_; }
  QWidget* PanelContainer() const noexcept { return container_; }
  // The table of printed resources of the recipients (print mode).
  std::unique_ptr<TTableRessourcesImp> TableDestinataires();

 private:
  void Afficher();
  void AfficherTotal();
  void Redessiner();
  void AjusterTaille(bool horizontal);
  void AjusterNombre(bool horizontal);
  bool Imprimer(bool apercu);
  QSize PageDixiemes() const;
  int32_t MargeDixiemes(int cote) const;
  void FixerMargeDixiemes(int cote, int32_t dixiemes);

  std::unique_ptr<TImpressionEtiquettes> etiquettes_;
  TInfosPublipostage* infos_ = nullptr;
  bool annule_ = false, prepare_ = false;
  int32_t bloc_ = 0, portee_ = 0;
  TFrameChoixDestinataires* choix_ = nullptr;
  TFrameImpGrilleCible* cible_ = nullptr;
  TQLSkinImpressionPrevi* previ_;
  QTabWidget* pages_;
  QRadioButton *portrait_, *paysage_, *ordreGD_, *ordreHB_;
  QLineEdit *parLigne_, *parColonne_, *interLignes_, *interColonnes_, *tailleX_, *tailleY_;
  QLineEdit* marges_[4];
  QLabel* total_;
  QComboBox *police_, *taillePolice_;
  QCheckBox* gras_;
  QWidget *container_, *panelDestinataires_, *groupeImprimante_;
  QPushButton *valider_, *apercu_, *annuler_;
};

// A label print's options from a property set the screen saved, its
// orientation included.
void ChargerOptionsEtiquettes(TImpressionEtiquettes& etiquettes, const TProprietes& p);
// On a machine without a printer of its own the printer writes a PDF file,
// which the planner names first (offered under `nom`): without a name the
// printer cannot start. False when the planner gave none; true for any
// other device.
bool SortieImprimanteNommee(QPrinter* imprimante, std::string nom);
// The file one run named that way, for the time of that run: the next run
// asks again, so that a file that could not be written (a folder that does
// not exist, a read-only one) is not tried again and again without a word
// from the planner. A file set up in the printer's own settings stays.
class TSortieNommeePourUnTirage {
 public:
  TSortieNommeePourUnTirage(QPrinter* imprimante, std::string nom);
  ~TSortieNommeePourUnTirage();
  TSortieNommeePourUnTirage(const TSortieNommeePourUnTirage&) = delete;
  TSortieNommeePourUnTirage& operator=(const TSortieNommeePourUnTirage&) = delete;
  // As SortieImprimanteNommee answers.
  bool Nommee() const noexcept { return nommee_; }

 private:
  QPrinter* imprimante_;
  bool donnee_ = false, nommee_ = true;
};
// The labels printed (with the preview: shown); a print failure the engine
// leaves to its caller (a printer that cannot start) is told to the planner
// and answers false, rather than reaching the window system.
bool ImprimerEtiquettesOuDire(TImpressionEtiquettes& etiquettes, const TTableRessourcesImp* ressources, bool apercu);

// Registers the screen with the print definitions.
void EnregistrerFicheImpressionEtiquette();

}  // namespace vt
