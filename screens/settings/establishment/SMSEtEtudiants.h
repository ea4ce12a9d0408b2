#pragma once
// Two pages of the optional modules: the SMS page (tab COURRIER: the default
// mobile prefix, given to every student and teacher when it changes) and the
// students page (tab ETUDIANT: management by students, the head-count rule,
// modules and cursus). Each change is written at once.

#include <QWidget>
#include <string>

#include "foundation/text/Textes.h"

class QLabel;

namespace vt {

class TChampIdentite;
class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(SupConstEnvoiDeSMS, "Envoi de SMS")
VT_TEXTE(SupParametresSMSIndicatifDefaut, "Indicatif par défaut des téléphones portables :")
VT_TEXTE(SupEnvoiSMSMiseAJourEncours, "Mise à jour des téléphones portables en cours...")
VT_TEXTE(EcrOngletDonneeEleves, "Étudiants")
VT_TEXTE(EcrParametrePreferenceDonneesApportGestionEleve, "Gérer les étudiants")
VT_TEXTE(EcrParametrePreferencesGeneralesAffichageGestionEffectifs, "Effectif des classes :")
VT_TEXTE(EcrParametrePreferencesGeneralesAffichageGestionEffectifs1, "saisi")
VT_TEXTE(EcrParametrePreferencesGeneralesAffichageGestionEffectifs2, "calculé d'après les étudiants")
VT_TEXTE(SupConstCursus1, "Cursus")
VT_TEXTE(EcrParametreActiverGestionCursus, "Activer la gestion des modules et des cursus")

// Stores a typed prefix: blanks removed; when it differs from the stored one
// it is saved and every student's and teacher's mobile takes it, under a wait
// window. True when it changed.
bool ModifierIndicatifSMS(const std::string& saisi);

class TFicheParametreCourriers : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreCourriers(QWidget* parent = nullptr);
  TChampIdentite* EditIndicatifParDefaut() const { return indicatif_; }

  // The click on the prefix: the entry in place, then its saving.
  void Editer();

 private:
  void Afficher();
  TChampIdentite* indicatif_;
};

class TFicheParametreEtablissementEtudiants : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementEtudiants(QWidget* parent = nullptr);
  TQLSkinCheckBox* CheckBoxGererEleve() const { return eleves_; }
  TQLSkinRadioButton* RBGestionEffectifEleve(int32_t i) const { return i == 1 ? effectif1_ : effectif2_; }
  TQLSkinCheckBox* CheckBoxGererCursus() const { return cursus_; }

 private:
  void GererEleves();
  void GestionEffectif();
  void GererCursus();
  void ActiverEffectifs();
  QLabel* libelleEffectif_;
  TQLSkinCheckBox* eleves_;
  TQLSkinRadioButton* effectif1_;
  TQLSkinRadioButton* effectif2_;
  TQLSkinCheckBox* cursus_;
  bool creation_ = true;
};

}  // namespace vt
