#pragma once
// Three small pages: the automatic backup (tab GENSAU: on or off, folder,
// frequency), the operation journal (tab GENJOU: keep a trace, days kept,
// today's file) and the resources' password length (tab SECURITE: 8, 10 or
// 12 characters), with the reading and writing of that length.

#include <QWidget>
#include <functional>

#include "foundation/text/Textes.h"

class QComboBox;
class QLineEdit;

class QAbstractButton;

namespace vt {

class TQLFlatBoutonImage;
class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(SupConstPreferenceSauvegarde, "Sauvegarde automatique")
VT_TEXTE(EcrParametrePreferencesGeneralesSauvegardeRepertoire, "Dossier de sauvegarde :")
VT_TEXTE(EcrParametrePreferencesGeneralesSauvegardeFrequence, "Fréquence :")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalCheckBoxActiverSauvegarde, "Activer la sauvegarde automatique")
VT_TEXTE(EcrParametreServeurToutesLesHeures, "Toutes les heures")
VT_TEXTE(EcrParametreServeurToutesLes2Heures, "Toutes les 2 heures")
VT_TEXTE(EcrParametreServeurToutesLes4Heures, "Toutes les 4 heures")
VT_TEXTE(EcrParametreServeurToutesLes6Heures, "Toutes les 6 heures")
VT_TEXTE(EcrParametreServeurToutesLes12Heures, "Toutes les 12 heures")
VT_TEXTE(EcrParametreServeurToutesLes24Heures, "Toutes les 24 heures")
VT_TEXTE(SupArchivageEtSauvegardeTitreSelectionRepertoireSauv, "Choisissez le dossier des sauvegardes")
VT_TEXTE(SupConstPreferenceJournal, "Journal des opérations")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalRepertoire, "Fichier du jour :")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalPendant, "Conserver pendant")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalCheckBoxConserverTrace, "Conserver une trace des opérations")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalJour, "jour")
VT_TEXTE(EcrParametrePreferencesGeneralesJournalJours, "jours")
VT_TEXTE(EcrParametresGenerauxSecuriteTitre, "Longueur des mots de passe des ressources")

// The resources' password length as stored in the publication settings
// (0 when never set), and its change (false when refused).
uint32_t LongueurMotDePasseEspaces();
bool ModifierLongueurMotDePasseEspaces(uint32_t longueur);

// What the backup page asks the program when the backup's settings change:
// schedule the next automatic backup again. Installed by the program.
void InstallerProgrammationSauvegarde(std::function<void()> programmer);

// The folder chooser of the backup page; replaceable (tests).
using TChoixRepertoire = std::function<bool(std::string& dossier, const QString& titre)>;
void InstallerChoixRepertoireSauvegarde(TChoixRepertoire choix);

class TFicheParametrePreferencesGeneralesSauvegarde : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametrePreferencesGeneralesSauvegarde(QWidget* parent = nullptr);
  TQLSkinCheckBox* CheckBoxActiverSauvegarde() const { return active_; }
  QComboBox* ComboBoxFrequenceSauvegarde() const { return frequence_; }
  QLineEdit* EditPathRepertoire() const { return repertoire_; }
  TQLFlatBoutonImage* BtnModifier() const { return modifier_; }

  void ChangerFrequence(int index);
  void ChoisirRepertoire();

 private:
  void Actualiser();
  TQLSkinCheckBox* active_;
  QComboBox* frequence_;
  QLineEdit* repertoire_;
  TQLFlatBoutonImage* modifier_;
  bool modifiable_ = false;
};

class TFicheParametrePreferencesGeneralesJournal : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametrePreferencesGeneralesJournal(QWidget* parent = nullptr);
  ~TFicheParametrePreferencesGeneralesJournal() override;
  TQLSkinCheckBox* CheckBoxConserverTrace() const { return trace_; }
  QComboBox* ComboBoxNbJours() const { return jours_; }
  QLineEdit* LabelPathRepertoire() const { return chemin_; }

 private:
  TQLSkinCheckBox* trace_;
  QComboBox* jours_;
  QLineEdit* chemin_;
};

class TFicheParametresGenerauxSecurite : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresGenerauxSecurite(QWidget* parent = nullptr);
  // 0: 8 characters, 1: 10, 2: 12.
  TQLSkinRadioButton* Bouton(int32_t i) const { return boutons_[i]; }

 private:
  TQLSkinRadioButton* boutons_[3];
};

}  // namespace vt
