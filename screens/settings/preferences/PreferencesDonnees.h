#pragma once
// The data and planning preference pages (groups DON and PLN of the
// preferences window): for the logged-in user, which fields name each kind
// of data in the lists, on the course sheet and on the grids, a few entry
// defaults and how occupation rates count. Every change is applied at once;
// the pages are built alike on TFicheParametresDonnees.

#include <QWidget>
#include <vector>

#include "foundation/text/Textes.h"

class QCheckBox;
class QRadioButton;
class QVBoxLayout;

namespace vt {

class TBlocOccupation;
class TChampIdentite;
class TFicheChoixChampsAffichage;
class TQLSkinPanelTitre;

VT_TEXTE(EcrParametresListesPreferencesMatieres, "Préférences des matières")
VT_TEXTE(SupConstPreferencesDeSaisie, "Préférences de saisie")
VT_TEXTE(EcrParametresChoixAffichageMatieres, "Affichage des matières")
VT_TEXTE(EcrParametrePreferenceDonneesApportCodeMatFacult, "Le code d'une matière est facultatif")
VT_TEXTE(EcrParametresListesPreferencesModules, "Préférences des modules et des cursus")
VT_TEXTE(EcrParametresListeCursusAffichageCursusTitre, "Affichage des cursus")
VT_TEXTE(EcrParametresListeCursusAffichageModuleTitre, "Affichage des modules")
VT_TEXTE(EcrParametresListesPreferencesSpecifiquesEnseignants, "Préférences spécifiques aux enseignants")
VT_TEXTE(EcrParametrePreferenceDonneesApportParDefautProf, "Apport annuel d'un enseignant")
VT_TEXTE(EcrParametresListeCommentAfficherEnseignants, "Affichage des enseignants")
VT_TEXTE(EcrParametresListesPreferencesOccupationDiplomes, "Occupation")
VT_TEXTE(EcrParametresListesPreferencesDiplomes, "Préférences spécifiques aux diplômes")
VT_TEXTE(EcrParametresListeClassesAffichageDuNomDesParties, "Affichage du nom des TD et options")
VT_TEXTE(EcrParametresListeClassesTitreAffPromo, "Affichage des diplômes")
VT_TEXTE(EcrParametrePreferenceDonneesApportEffectifDefaut, "Effectif d'un diplôme")
VT_TEXTE(EcrParametresListeEtudiantsTitrePrefAffichage, "Préférences d'affichage des étudiants")
VT_TEXTE(EcrParametresListeEtudiantsCommentAfficherEtudiants, "Affichage des étudiants")
VT_TEXTE(EcrParametresListesPreferencesGroupes, "Occupation")
VT_TEXTE(EcrParametresListeGroupesTitreAff, "Préférences d'affichage des regroupements")
VT_TEXTE(EcrParametresListeGroupesCommentAfficherGroupes, "Affichage des regroupements")
VT_TEXTE(EcrParametresListesPreferencesCours, "Préférences des cours")
VT_TEXTE(EcrParametreGenerauxParametresDonneesAffichagePonderations, "Affichage des pondérations")
VT_TEXTE(EcrParametresListeCoursTitreCommentAfficher, "Affichage des cours")
VT_TEXTE(EcrParametreGenerauxParametresDonneesSousFormeFraction, "Sous forme de fraction")
VT_TEXTE(SupConstEn_décimal3, "En décimal")
VT_TEXTE(EcrParametrePreferenceDonneesTousLesFils, "Afficher les cours fils placés hors du filtre de travail")
VT_TEXTE(EcrParametresGrillePreferenceGrille, "Préférences des grilles")

// What every data page shares: its controls stacked under title bands.
class TFicheParametresDonnees : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresDonnees(const char* nom, QWidget* parent);
  // The field frames of the page, in the order they were made.
  const std::vector<TFicheChoixChampsAffichage*>& Champs() const { return champs_; }
  TBlocOccupation* Occupation() const { return occupation_; }

 protected:
  TQLSkinPanelTitre* Titre(const TChaineRessource& texte);
  void Ajouter(QWidget* w);
  // One frame per place of display of a kind, in a box of that title.
  void AjouterChamps(const TChaineRessource& titre, int sorte, int categorie, const std::vector<int>& lieux);
  // The occupation block under its title, whose help button opens the
  // occupation's help card.
  void AjouterOccupation(const TChaineRessource& titre, bool avecCoursNonPlaces, const char* onglet);
  // An entry field shown as a label: clicked, it opens its in-place entry.
  TChampIdentite* AjouterChampSaisie(const char* nom, const TChaineRessource& libelle, bool actif);
  void Terminer();

 private:
  QVBoxLayout* pile_;
  std::vector<TFicheChoixChampsAffichage*> champs_;
  TBlocOccupation* occupation_ = nullptr;
};

class TFicheParametresListeMatieres : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeMatieres(QWidget* parent = nullptr);
  QCheckBox* CheckBoxCodeMatFacultatif() const { return codeFacultatif_; }

 private:
  QCheckBox* codeFacultatif_;
};

class TFicheParametresListeCursus : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeCursus(QWidget* parent = nullptr);
};

class TFicheParametresListeProfesseurs : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeProfesseurs(QWidget* parent = nullptr);
  TChampIdentite* PanelSaisieQuotiteProf() const { return apport_; }
  QWidget* GBOptions() const { return options_; }
  // The contribution typed in minutes: stored through the service (a value
  // past the stored range refused); the field shows the stored value.
  bool ValiderApport(int64_t minutes);

 private:
  void Afficher();
  void Editer();
  TChampIdentite* apport_;
  QWidget* options_;
};

class TFicheParametresListeClasses : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeClasses(QWidget* parent = nullptr);
  TChampIdentite* PanelSaisieEffectifParDefaut() const { return effectif_; }
  // Blanks removed; what is not a number keeps the stored head count.
  void ValiderEffectif(const QString& texte);

 private:
  void Editer();
  TChampIdentite* effectif_;
};

class TFicheParametresListeEtudiants : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeEtudiants(QWidget* parent = nullptr);
};

class TFicheParametresListeGroupes : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeGroupes(QWidget* parent = nullptr);
};

class TFicheParametresListeCours : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  explicit TFicheParametresListeCours(QWidget* parent = nullptr);
  QRadioButton* RadioButtonAffichagePonderationFraction() const { return fraction_; }
  QRadioButton* RadioButtonAffichagePonderationDecimal() const { return decimal_; }
  QCheckBox* CheckBoxAfficherTousLesFils() const { return tousLesFils_; }

 private:
  QRadioButton *fraction_, *decimal_;
  QCheckBox* tousLesFils_;
};

// The planning pages: one block of the planning screens under the grids'
// title; what they changed shows on the current display when they go.
class TFicheParametresPlanning : public TFicheParametresDonnees {
  Q_OBJECT
 public:
  ~TFicheParametresPlanning() override;

 protected:
  // The block is made by `bloc`, the page its parent.
  TFicheParametresPlanning(const char* nom, QWidget* parent, QWidget* (*bloc)(QWidget* page));
};

class TFicheParametresGrilleDisposition : public TFicheParametresPlanning {
  Q_OBJECT
 public:
  explicit TFicheParametresGrilleDisposition(QWidget* parent = nullptr);
};

class TFicheParametresPlanningsContenuCours : public TFicheParametresPlanning {
  Q_OBJECT
 public:
  explicit TFicheParametresPlanningsContenuCours(QWidget* parent = nullptr);
};

// Registers the data and planning pages under their tab codes.
void EnregistrerPagesDonnees();

}  // namespace vt
