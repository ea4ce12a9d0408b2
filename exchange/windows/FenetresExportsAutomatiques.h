#pragma once
// The settings windows of the automatic exports towards Verdane and as an
// SQL script, and the Fichier menu's commands that show them: each window is
// loaded from the base's settings, shown, and its record is stored through
// the task-parameter service whatever button closed it (Annuler hands back
// the record it was loaded with).

#include <functional>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTaches.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vt {

class TQLbsSkinButton;

VT_TEXTE(EcrExportationAutoVerdaneTitre, "Exportation automatique vers Verdane")
VT_TEXTE(EcrExportationAutoVerdaneLabelCheminGeneral, "Dossier des fichiers exportés :")
VT_TEXTE(EcrExportationAutoVerdaneActiver, "Activer l'exportation automatique")
VT_TEXTE(EcrExportationAutoVerdaneFermeture, "A la fermeture de la base")
VT_TEXTE(EcrExportationAutoVerdaneSave, "A chaque enregistrement de la base")
VT_TEXTE(EcrExportationAutoVerdaneHeureFixe, "Tous les jours à heure fixe")
VT_TEXTE(EcrExportationAutoVerdaneIntervalle, "A intervalle régulier")
VT_TEXTE(EcrExportataionAutoVerdaneComment,
         "Les cours sont exportés semaine par semaine ; des regroupements sont créés pour les cours communs à plusieurs diplômes.")
VT_TEXTE(EcrExportationAutoVerdaneLabelModif, "Après l'exportation, les regroupements créés sont :")
VT_TEXTE(EcrExportationAutoVerdaneConserver, "conservés dans la liste des regroupements")
VT_TEXTE(EcrExportationAutoVerdaneSupprimer, "supprimés")
VT_TEXTE(EcrExportationAutoVerdaneCreationRegroupement, "Création des regroupements")
VT_TEXTE(EcrExportationAutoVerdaneCoursExportes, "Cours exportés")
VT_TEXTE(EcrExportationAutoVerdaneChoisirRep, "Choisir le dossier d'exportation")
VT_TEXTE(EcrExportationAutoVerdaneRepInexistant, "Le dossier \"%s\" n'existe pas.")
VT_TEXTE(EcrExportationAutoVerdaneTitreRepInexistant, "Dossier inexistant")
VT_TEXTE(EcrExportAutoSQLTitre, "Exportation automatique SQL")
VT_TEXTE(EcrExportAutoSQLLabelChemin, "Fichier SQL :")
VT_TEXTE(EcrExportAutoSQLActiver, "Activer l'exportation automatique")
VT_TEXTE(EcrExportAutoSQLFermeture, "A la fermeture de la base")
VT_TEXTE(EcrExportAutoSQLSave, "A chaque enregistrement de la base")
VT_TEXTE(EcrExportAutoSQLHeureFixe, "Tous les jours à heure fixe")
VT_TEXTE(EcrExportAutoSQLIntervalle, "A intervalle régulier")
VT_TEXTE(EcrExportAutoSQLFormat, "Format :")
VT_TEXTE(SupConstMySQL, "MySQL")
VT_TEXTE(SupConstOracle, "Oracle")
VT_TEXTE(EcrExportAutoSQLChoisir, "Choisir le fichier SQL")
VT_TEXTE(EcrExportAutoSQLRepInexistant, "Le dossier du fichier \"%s\" n'existe pas.")
VT_TEXTE(EcrExportAutoSQLTitreRepInexistant, "Dossier inexistant")
VT_TEXTE(EcrExportAutoSQLFiltre, "Scripts SQL (*.sql)")

// The folder of the open base's file, with its final "/"; empty without a
// base.
std::string DossierBaseOuverte();
// The text with its one "%s" filled.
std::string FormaterChemin(const std::string& format, const std::string& chemin);
// Says that the folder is missing, under its title.
void SignalerDossierInexistant(const std::string& format, const std::string& titre, const std::string& chemin);

// What the settings windows of the automatic Verdane and SQL exports share:
// the path line with its "..." button, the trigger under it, the window's
// own controls, then the Valider and Annuler foot; the room of its content
// when it shows.
class TFicheReglagesExport : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  virtual void Valider() = 0;

  TDeclenchementEchange* Declenchement = nullptr;
  QLineEdit* EditChemin1Etab = nullptr;
  TQLbsSkinButton* BtnValider = nullptr;
  TQLbsSkinButton* BtnFermer = nullptr;

 protected:
  // The window `nom` under `titre`, its path line under `libelle` (the
  // "..." button runs `parcourir`), then the trigger of `textes`; the
  // window's own controls go into `Pile` before `TerminerReglages`.
  TFicheReglagesExport(QWidget* parent, const QString& titre, const char* nom, const QString& libelle,
                       const std::function<void()>& parcourir, const TTextesDeclenchement& textes);
  // The foot, then the controls that follow the activation set from it.
  void TerminerReglages();
  void showEvent(QShowEvent* e) override;

  QVBoxLayout* Pile = nullptr;
};

class TFicheExportationAutoVerdane : public TFicheReglagesExport {
  Q_OBJECT
 public:
  explicit TFicheExportationAutoVerdane(QWidget* parent = nullptr);

  void ChargerParametresExportVerdane(const TParametresExportAutoVerdane& parametres);
  const TParametresExportAutoVerdane& Parametres() const { return parametres_; }
  // True when the folder exists; said when it does not while the export is on.
  bool VerifierRepertoireExport(const std::string& dossier);
  void Valider() override;

  QRadioButton* RadioConserver = nullptr;
  QRadioButton* RadioSupprimer = nullptr;
  QLabel* LabelModification = nullptr;

 private:
  TParametresExportAutoVerdane parametres_;
};

class TFicheExportAutoSQL : public TFicheReglagesExport {
  Q_OBJECT
 public:
  explicit TFicheExportAutoSQL(QWidget* parent = nullptr);

  void ChargerParametresExportSQL(const TParametresExportAutoSQL& parametres);
  const TParametresExportAutoSQL& Parametres() const { return parametres_; }
  void Valider() override;

  QLabel* LabelFormat = nullptr;
  QComboBox* CBFormat = nullptr;

 private:
  TParametresExportAutoSQL parametres_;
};

// The Fichier menu's command of an automatic exchange's window `Fiche`:
// nothing without the open base's task settings; the window loaded from them
// by `charger`, shown, and its record given by `enregistrer` to the
// task-parameter service whatever closed it, a refusal said under `titre`.
template <class Fiche, class Charger, class Enregistrer>
void CommandeReglagesEchange(QWidget* parent, const std::string& titre, Charger charger, Enregistrer enregistrer) {
  const TParametresParametresTaches* taches = ParametresTachesDe(BaseCourante());
  if (!taches) return;
  Fiche fiche(parent);
  charger(fiche, *taches);
  fiche.exec();
  const auto& p = fiche.Parametres();
  EnregistrerReglagesEchange(titre, [&] { enregistrer(p); });
}

// The Fichier menu's commands.
void CommandeExportAutoVerdane(QWidget* parent);
void CommandeExportAutoSQL(QWidget* parent);

}  // namespace vt
