#pragma once
// The letters display of the models tab: the list of letter models grouped
// by recipient kind (create, rename, delete, duplicate, recover from files)
// and, beside it, the letter-writing screen that loads the selected model
// into the editor frame, saves it back when changed, and offers to write a
// model again when its file is missing.

#include <QWidget>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/courrier/SupCourrier.h"
#include "messaging/letters/CadreLettre.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vt {

class TQLSkinListe;
enum class TypeToucheDeValidation : uint8_t;

VT_TEXTE(SupConstLectureEnCours, "Lecture en cours...")
VT_TEXTE(SupConstLettreTypeDejaPresente, "Une lettre type de ce nom existe déjà.")
VT_TEXTE(SupConstLettreTypeErreurCreation, "La lettre type n'a pas pu être créée.")
VT_TEXTE(SupConstLettreTypeIntrouvable, "Le fichier de la lettre type %s est introuvable.")
VT_TEXTE(SupConstLettreTypeErreurSuppression, "La lettre type n'a pas pu être supprimée.")
VT_TEXTE(SupConstLettreTypeErreurReattribution, "La lettre n'a pas pu être réécrite.")
VT_TEXTE(EcrListeCourrierToutesLesLettresTypes, "Toutes les lettres types")
VT_TEXTE(EcrListeCourrierSupprimerLettreType, "Voulez-vous supprimer la lettre type « %s » ?")
VT_TEXTE(EcrListeCourrierCliquez, "Cliquez ici pour créer une lettre type")
VT_TEXTE(EcrListeCourrierDupliquerLaSelection, "Dupliquer la sélection")
VT_TEXTE(EcrListeCourrierRecupererLettreType, "Récupérer des lettres types")
VT_TEXTE(EcrListeCourrierFiltreFichiers, "Lettres types (*%s);;Tous les fichiers (*%s*)")
VT_TEXTE(EcrListeCourrierAucunCourrierRecupere, "Aucune lettre type n'a été récupérée.")
VT_TEXTE(EcrListeCourrier1CourrierRecupere, "%d lettre type a été récupérée.")
VT_TEXTE(EcrListeCourrierNCourriersRecuperes, "%d lettres types ont été récupérées.")
VT_TEXTE(SupListeCourrierTitreLettresEnseignants, "Lettres aux enseignants")
VT_TEXTE(SupListeCourrierTitreLettresEtudiants, "Lettres aux étudiants")
VT_TEXTE(ColCourrierLibelle, "Titre")
VT_TEXTE(ColCourrierCategorie, "Catégorie")
VT_TEXTE(EcrAffCourrierMessageAucuneSelection, "Sélectionnez une lettre type dans la liste pour la rédiger.")
VT_TEXTE(EcrAffCourrierLabel1, "Le fichier de cette lettre type est absent.")
VT_TEXTE(EcrAffCourrierLabel2, "Les lettres types écrites en gris dans la liste sont absentes.")
VT_TEXTE(EcrAffCourrierLabel3, "Remettez leurs fichiers « .COU » dans le dossier des lettres types de la base,")
VT_TEXTE(EcrAffCourrierLabel4, "ou récupérez-les depuis la liste.")
VT_TEXTE(EcrAffCourrierLabel5, "Vous pouvez aussi écrire à nouveau cette lettre :")
VT_TEXTE(EcrAffCourrierReattribuer, "Réécrire la lettre")
VT_TEXTE(EcrAffCourrierRedactionLettresTypes, "Rédaction des lettres types")
VT_TEXTE(SupAffCourrierCopiePrefixe, "Copie ")
VT_TEXTE(SupAffCourrierCopieDe, "Copie de %s")
VT_TEXTE(SupAffCourrierNiemeCopieDe, "Copie (%d) de %s")
VT_TEXTE(EcrMenusRestaurerLettresTypes, "Restaurer les lettres types par défaut")
VT_TEXTE(SupAffCourrierModelesRestaures,
         "Les lettres types par défaut ont été réécrites depuis les modèles livrés avec le logiciel.")
VT_TEXTE(SupAffCourrierModelesNonRestaures,
         "Certaines lettres types par défaut n'ont pas pu être réécrites : leur modèle livré avec le logiciel "
         "est absent du dossier Courrier ou illisible.")
VT_TEXTE(SupAffCourrierAucunModeleParDefaut, "La base ne contient aucune lettre type par défaut.")

// What the screens ask the user, replaceable by the tests.
struct TPortDialoguesCourriers {
  std::function<void(const std::string& texte)> Erreur;
  std::function<bool(const std::string& texte)> Confirmer;
  // The category chosen for a new model among the offered (kind, category)
  // pairs; false when nothing was chosen.
  std::function<bool(const std::vector<std::pair<int32_t, int32_t>>& choix, std::pair<int32_t, int32_t>& choisi)>
      ChoisirCategorie;
  std::function<std::vector<std::string>(const std::string& dossier, const std::string& filtre)> ChoisirFichiers;
};
TPortDialoguesCourriers& PortDialoguesCourriers();

// The number of copy prefixes in a title.
int32_t NombreCopiesDansTitre(const std::string& titre);
// Every non-modifiable model written again from its default file; false
// when one of them could not be.
bool RestaurerModelesParDefaut();
// The main menu's command: the models restored, then the planner told how
// it went (a base without default model is told so too).
void CommandeRestaurerModelesParDefaut();
// The text " - " joined title and category of a model.
std::string TitreEtCategorie(uint32_t modele);

class TFicheListeCourriers;

class TFicheAffichageCourrier : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageCourrier(QWidget* parent = nullptr);
  ~TFicheAffichageCourrier() override;
  // The screen while it stands (the list's creation and deletion need it).
  static TFicheAffichageCourrier* Courante();

  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  // The stream of a new model of that record at that date; false without a
  // screen.
  bool NouvelleLettre(const TypeLettreTypeXi& modele, std::string& flux, TDateTime date);
  // The copy's number, 0 when nothing was created.
  uint32_t DupliquerLettreType(const TypeLettreTypeXi& source);
  // Saves the letter when it changed.
  void Valider();
  void QuitterLettre(bool sauver);

  TFrameRichTextWPTools* Cadre() const noexcept { return cadre_; }
  uint32_t ModeleCharge() const noexcept { return charge_ ? modele_ : 0; }
  QWidget* PanneauFichierAbsent() const noexcept { return fichierAbsent_; }
  QPushButton* BoutonReattribuer() const noexcept { return reattribuer_; }
  QLabel* MessageAucuneSelection() const noexcept { return aucune_; }
  QLabel* Titre() const noexcept { return titre_; }

 private:
  void Charger(uint32_t modele);
  void Reattribuer();
  void MontrerPanneaux(bool modele, bool absent);
  TFrameRichTextWPTools* cadre_;
  QLabel *titre_, *aucune_, *label5_;
  QWidget* fichierAbsent_;
  QPushButton* reattribuer_;
  bool charge_ = false;
  uint32_t modele_ = 0;
};

class TFicheListeCourriers : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeCourriers(QWidget* parent = nullptr);
  ~TFicheListeCourriers() override;
  static TFicheListeCourriers* Courante();

  int32_t GenreListe() const override { return 11; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& elements) override;
  int32_t NombreLignesDonnees() const override;
  void Actualiser(bool garderSelection) override;
  void Activer() override;

  // The model shown beside, 0 when the selection is not exactly one model.
  uint32_t ModeleAffiche() const noexcept { return affiche_; }
  // The kinds offered: all (-1), teachers (0) or students (1).
  int32_t GenreFiltre() const;
  void Filtrer(int32_t index);
  bool Creer(const std::string& titre);
  bool Renommer(uint32_t modele, const std::string& titre);
  bool Supprimer();
  bool Dupliquer();
  int32_t Recuperer();

  TQLSkinListe* Liste() const noexcept { return liste_; }
  QComboBox* Filtre() const noexcept { return filtre_; }
  QPushButton* BoutonDupliquer() const noexcept { return dupliquer_; }
  QPushButton* BoutonRecuperer() const noexcept { return recuperer_; }
  // The shown row of a model (from 0), -1 when not listed.
  int32_t LigneDuModele(uint32_t modele) const;
  // A model's title is written grey (file missing or obsolete); it may be
  // typed over (a modifiable model whose file is there, with the right).
  bool TitreGrise(uint32_t modele) const;
  bool TitreModifiable(uint32_t modele) const;
  const std::set<uint32_t>& Obsoletes() const noexcept { return obsoletes_; }

 private:
  // A row: a model, or the header of a recipient kind.
  struct TLigne {
    uint32_t Modele = 0;
    int32_t Genre = 0;
  };
  void Remplir();
  void SelectionChangee();
  void ModifierTitre(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  void DessinerCellule(int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee);
  void MettreAJourBoutons();
  void Selectionner(uint32_t modele);
  const TLigne* Ligne(int32_t aRow) const;
  std::vector<TLigne> lignes_;
  TQLSkinListe* liste_;
  QComboBox* filtre_;
  QPushButton *dupliquer_, *recuperer_;
  uint32_t affiche_ = 0;
  std::set<uint32_t> obsoletes_;
  bool remplissage_ = false;
};

// Saves the letter being written, when it changed (before a save of the base).
void ValiderLettreEnCours();

// Registers the two frames of the letters display and the file manager's
// save of the letter being written.
void InstallerEcransCourriers();

}  // namespace vt
