#pragma once
// The course creation dialog: the planner describes a course (subject,
// resources and their weeks, duration, typology, weighting, site,
// head-count, placement settings, unavailable and wished places,
// protection, memo, respect of breaks) on the creation sheet and creates it
// once or as up to ten identical copies. The sheet is edited through the
// sheet-editing routines while the dialog holds the editing context in
// creation mode (restored on every way out).

#include <QDialog>
#include <array>
#include <memory>

#include "foundation/text/Textes.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/ReglesCreation.h"

class QCheckBox;
class QPainter;
class QRect;
class QComboBox;
class QHelpEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vt {

class TQLCustomGrille;
class TQLFlatBoutonImage;
class TQLMListe;
class TQLMultiListes;
class TQLSkinCustomDomaine;
class TQLSkinObjetDomaine;
class TRubrique;

// The texts of the creation screens, in a namespace of their own so that
// another screen may declare the same key.
namespace ecrcreat {
VT_TEXTE(EcrCreatTitreFenetre, "Création de cours")
VT_TEXTE(EcrCreatActivezAuMoinsUneSemaine, "Activez au moins une semaine non verrouillée.")
VT_TEXTE(EcrCreatCreationDeCoursImpossible, "Création de cours impossible")
VT_TEXTE(EcrCreatCreationImpossible, "Ce regroupement ne contient aucune ressource : création impossible.")
VT_TEXTE(EcrCreatActivezAuMoinsUneSemaineDomainePotentielCours,
         "Activez au moins une semaine dans le domaine potentiel du cours.")
VT_TEXTE(EcrCreatActivezAuMoinsUneSemaineDomaineCours, "Activez au moins une semaine dans le domaine du cours.")
VT_TEXTE(EcrConstAugmentationDuFiltreAvecSemainesCoursCree,
         "Les semaines du cours créé ont été ajoutées aux semaines affichées.")
VT_TEXTE(SupConstCaracteristiques, "Caractéristiques")
VT_TEXTE(EcrCreatContraintesHoraires, "Contraintes horaires")
VT_TEXTE(SupConstMatiereEtRessources, "Matière et ressources")
// The ghost of a row dragged out of a list.
inline const TChaineRessource Creation_Selection{"SupConstSélection2", "Sélection"};
VT_TEXTE(EcrCreatEffectif, "Effectif saisi :")
VT_TEXTE(SupColonEffCalculeLong, "Effectif calculé")
VT_TEXTE(EcrCreatTypologie, "Typologie :")
VT_TEXTE(EcrCreatSite, "Site :")
VT_TEXTE(SupConstPlacement, "Placement")
VT_TEXTE(EcrCreatNombreExemplaires, "Nombre d'exemplaires :")
VT_TEXTE(EcrCreatCreer, "Créer")
VT_TEXTE(SupConstAnnuler, "Annuler")
VT_TEXTE(EcrCreatMemo, "Mémo")
VT_TEXTE(EcrCreatRespecterLesPauses, "Respecter les pauses")
VT_TEXTE(EcrCreatUtilisateurGroupe, "Groupe de l'utilisateur")
VT_TEXTE(EcrCreatPersonnalise, "Personnalisé")
VT_TEXTE(EcrCreatBtnPersonnalise, "...")
VT_TEXTE(SupConstPotentiel1, "Potentiel")
VT_TEXTE(SupConstVoeux1, "Voeux")
VT_TEXTE(SupConstRessource1, "Ressource")
VT_TEXTE(SupConstLe_regroupement_ne_contient_pas_de_compo7, "Le regroupement ne contient pas de composante.")
inline const TChaineRessource Creation_SupConstDuree4{"SupConstDurée_:4", "Durée :"};
inline const TChaineRessource Creation_SupConstPonderation4{"SupConstPondération_:4", "Pondération :"};
inline const TChaineRessource Creation_SupConstCoursProtege4{"SupConstCours_protégé4", "Cours protégé"};
inline const TChaineRessource Creation_SupConstNonPlacable3{"SupConstNon_plaçable3", "Non plaçable"};
inline const TChaineRessource Creation_SupConstPlaceFixe2{"SupConstPlace_fixe2", "Place fixe"};
inline const TChaineRessource Creation_SupConstPlaceVariable2{"SupConstPlace_variable2", "Place variable"};
inline const TChaineRessource Creation_SupConstSeancesMobiles3{"SupConstSéances_mobiles3", "Séances mobiles"};
inline const TChaineRessource Creation_SupConstSeancesCumulables3{"SupConstSéances_cumulables3",
                                                                   "Séances cumulables"};
inline const TChaineRessource Creation_SupConstIndisponibilites2{"SupConstIndisponibilités2", "Indisponibilités"};
inline const TChaineRessource Creation_SupConstCours3{"SupConstCours_:3", "Cours :"};
inline const TChaineRessource Creation_SupConstNombreDeSeances4{"SupConstNombre_de_séances4", "Nombre de séances"};
}  // namespace ecrcreat

// The help sheet on placement properties.
inline constexpr const char* AideProprietesPlacement = "MFicheProprietePlacement";

// What the dialog opens besides itself; empty members leave their button off.
struct TypePortsCreation {
  // The access-rights dialog of a new protected course (owner and list kept
  // for the creation).
  std::function<void(QWidget* parent)> AccesPersonnalise;
  // The settings page of typologies (1), weightings (2) or sites (3).
  std::function<void(int32_t page)> Parametres;
  // A weighting drawn in a cell, its fraction ending at `milieu`, its
  // decimal value after it (the weighting screens' drawing).
  std::function<void(QPainter& p, const QRect& cellule, uint32_t valeur, int32_t milieu)> DessinerPonderation;
};
TypePortsCreation& PortsCreation();

// A list row's hint: its label in Arial 8 bold.
QString TexteHintLigne(const QString& libelle);

class TFicheCreation : public QDialog {
  Q_OBJECT
 public:
  static constexpr int NombreListes = 7;
  explicit TFicheCreation(QWidget* parent = nullptr);
  ~TFicheCreation() override;

  // The open dialog, nullptr when none.
  static TFicheCreation* Instance();

  // The sheet reset on the weeks and the combo boxes filled.
  void Initialiser(const TypeDomaineHebdomadaire& semaines);
  TRubrique* RubriqueCourante() const noexcept { return courante_; }
  // A row that is not in the sheet sets none.
  void SetRubriqueCourante(TRubrique* r);
  void ActualiserListes();
  void SelectionnerRubriqueCourante();
  uint32_t SiteChoisi() const;
  // Week editors enabled and offered after the current row, the mobility
  // and the row being changed, if any.
  void ActualiserEtatDomaines();
  // The row being changed (see Editeur), -1 at rest.
  int RangModifie() const noexcept { return modifie_; }
  void ControlerCreation();
  // The list of a kind activated on a row (0: its creation row).
  void ModifierRubrique(int categorie, int ligne);
  void RetirerRubriqueCourante();
  // "Créer": the copies made and the dialog closed.
  void Creer();
  TypeProprietesPlacement Proprietes() const noexcept { return proprietes_; }
  const TypeBilanCreation& Bilan() const noexcept { return bilan_; }

  // The parts, for the tests.
  QComboBox* Exemplaires() const { return exemplaires_; }
  QComboBox* Duree() const { return duree_; }
  QComboBox* Typologie() const { return type_; }
  QComboBox* Ponderation() const { return ponderation_; }
  QComboBox* Site() const { return site_; }
  QLineEdit* Effectif() const { return effectif_; }
  QLineEdit* EffectifCalcule() const { return effectifCalcule_; }
  QRadioButton* PlaceFixe() const { return placeFixe_; }
  QRadioButton* PlaceVariable() const { return placeVariable_; }
  QCheckBox* MobilesFixe() const { return mobilesFixe_; }
  QCheckBox* MobilesVariable() const { return mobilesVariable_; }
  QCheckBox* Cumulables() const { return cumulables_; }
  QCheckBox* NonPlacable() const { return nonPlacable_; }
  QCheckBox* Protection() const { return protection_; }
  QCheckBox* RespecterPauses() const { return pauses_; }
  QPlainTextEdit* Memo() const { return memo_; }
  // The lists by kind (subject 0 to rooms 6); their rows are the sheet's
  // entries of the kind after the creation row.
  TQLMultiListes* MultiListes() const { return multi_; }
  TQLMListe* Liste(int categorie) const;
  // The label of row `ligne` of a kind's list (1 the first entry), and
  // whether it is a room too small for the head-count.
  QString TexteLigne(int categorie, int ligne) const;
  bool SalleTropPetite(int categorie, int ligne) const;
  // The day grid: one column per working day, one row per place of a day.
  TQLCustomGrille* Grille() const { return grille_; }
  // The week editors: 2 rows without mobile sessions (course weeks, the
  // current row's weeks), 3 with (potential weeks, number of sessions, the
  // current row's weeks), the calendar list and its button beside them.
  TQLSkinObjetDomaine* DomaineCreation() const { return domaine_; }
  // 0 potential weeks (null without mobile sessions), 1 course weeks or
  // number of sessions, 2 the row's weeks.
  TQLSkinCustomDomaine* Editeur(int i) const;
  std::string LibelleEditeur(int i) const;
  QPushButton* BoutonCreer() const { return creer_; }
  QPushButton* BoutonAnnuler() const { return annuler_; }
  QPushButton* PinceauIndisponibilites() const { return pinceaux_[1]; }
  QPushButton* PinceauVoeux() const { return pinceaux_[0]; }
  TQLFlatBoutonImage* AidePlacement() const { return aidePlacement_; }
  // Moved back whole onto its screen.
  void GarderSurEcran();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Construire();
  void RemplirCombos();
  void AfficherEffectifCalcule();
  // The head-count typed taken into the sheet (none for blank or "-").
  void ValiderEffectif();
  void DisposerEditeurs();
  // The object's rows rebuilt when their number no longer suits the mobility.
  void MettreAJourDomaineCreation(bool mobile);
  // The number of the object's row of editor i (see Editeur), 0 when none.
  int32_t NumeroEditeur(int i) const;
  void EditeurModifie(int i);
  void PlaceFixeOuVariable();
  void MobileCoche(bool variable);
  void CumulablesCoche();
  void NonPlacableCoche();
  void ProtectionCochee();
  void ApresProprietes();
  void RepeindreGrille();
  void ChoisirPinceau(int mode);
  // A press on a cell (day, place of the day) starts a stroke, the move to
  // another cell paints the rectangle between them.
  void Peindre(int32_t jour, int32_t place, bool debut);
  void DessinerCellule(int32_t jour, int32_t place, const QRect& r);

  TGardeModeFiche garde_{TypeModeFiche::Creation};
  TRubrique* courante_ = nullptr;
  TypeProprietesPlacement proprietes_;
  TypeBilanCreation bilan_;
  bool mobileMemorise_ = false, cumulableMemorise_ = false;
  uint32_t seancesMemorisees_ = 0;
  std::array<TypeDomaineHebdomadaire, 3> avant_{};
  int modePeinture_ = 1;
  std::unique_ptr<TPeintureGrille> peinture_;

  QComboBox *exemplaires_ = nullptr, *duree_ = nullptr, *type_ = nullptr, *ponderation_ = nullptr,
            *site_ = nullptr;
  QLineEdit *effectif_ = nullptr, *effectifCalcule_ = nullptr;
  QRadioButton *placeFixe_ = nullptr, *placeVariable_ = nullptr;
  QCheckBox *mobilesFixe_ = nullptr, *mobilesVariable_ = nullptr, *cumulables_ = nullptr, *nonPlacable_ = nullptr;
  QCheckBox *protection_ = nullptr, *pauses_ = nullptr;
  QRadioButton *accesGroupe_ = nullptr, *accesPersonnalise_ = nullptr;
  QPushButton* boutonAcces_ = nullptr;
  QPlainTextEdit* memo_ = nullptr;
  TQLMultiListes* multi_ = nullptr;
  TQLCustomGrille* grille_ = nullptr;
  // The hatch phases of the grid's cell width and height.
  int32_t phaseColonnes_ = 0, phaseLignes_ = 0;
  // The cell the stroke last reached.
  int32_t jourPeint_ = -1, placePeinte_ = -1;
  TQLSkinObjetDomaine* domaine_ = nullptr;
  // The editor being changed (see Editeur), -1 at rest; set while the
  // dialog itself writes the editors, so their events are not the user's.
  int modifie_ = -1;
  bool actualisation_ = false;
  // Whether the current row's editor is on (-1 after the rows are rebuilt).
  int8_t ligneActive_ = -1;
  std::array<QPushButton*, 2> pinceaux_{};
  QPushButton *creer_ = nullptr, *annuler_ = nullptr;
  TQLFlatBoutonImage* aidePlacement_ = nullptr;
};

// No processing week left outside the locked weeks: creation refused.
bool CreationPossible();
// The menu's command: the dialog opened modally on the processing weeks and
// pre-filled from the selection of the main window's current list.
void OuvrirFicheCreation();

}  // namespace vt
