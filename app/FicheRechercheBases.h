#pragma once
// The search of base files as a planner runs it from the file menu: the
// patterns (three preset items), the start folder and its chooser, the
// results with their folder, size and date (sortable by column, Delete
// removes a file), the counters, and the opening of the base selected. The
// walk itself is the model's (base/recherche); the form shows it.

#include <QStandardItemModel>
#include <memory>

#include "base/recherche/RechercheBases.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinComboBox;
class TQLbsSkinEdit;
class TQLbsSkinListView;
class TQLbsSkinPanel;

VT_TEXTE(FicheRechercheBases_EcrRechercheBaseRechercheDeBase, "Recherche de bases")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseRechFichiers, "Rechercher des fichiers")
VT_TEXTE(FicheRechercheBases_SupConstNom, "Nom")
VT_TEXTE(FicheRechercheBases_SupConstDans, "Dans")
VT_TEXTE(FicheRechercheBases_EcrRechercherBase, "Rechercher")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseArreter, "Arrêter")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseResultats, "Résultats")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseOuvrirFichier, "Ouvrir le fichier")
VT_TEXTE(FicheRechercheBases_SupConstAnnuler, "Annuler")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseDansDossier, "Dans le dossier")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseTaille, "Taille")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseModifie, "Modifié le")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseComboRech2, "*.vlt Bases")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseComboRech3, "*.zip Archives de bases")
VT_TEXTE(FicheRechercheBases_EcrRechercherBaseDans, "Rechercher dans le dossier")
VT_TEXTE(FicheRechercheBases_SupConstValider, "Valider")
VT_TEXTE(FicheRechercheBases_EcrRechercheBaseVerrouillageAutoInactif,
         "Une base ouverte par la recherche n'est pas verrouillée automatiquement")
VT_TEXTE(FicheRechercheBases_EcrMenusRechercherBase, "Rechercher une base...")

class TFicheRechercherBase : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheRechercherBase(QWidget* parent = nullptr);
  ~TFicheRechercherBase() override;

  TQLbsSkinComboBox* ComboRech() const { return combo_; }
  TQLbsSkinEdit* EditPath() const { return chemin_; }
  TQLbsSkinButton* BtnModifier() const { return modifier_; }
  TQLbsSkinButton* Rechercher() const { return rechercher_; }
  TQLbsSkinButton* Arreter() const { return arreter_; }
  TQLbsSkinButton* OuvrirFichier() const { return ouvrir_; }
  TQLbsSkinButton* Annuler() const { return annuler_; }
  TQLbsSkinListView* ListeRecherche() const { return liste_; }
  TQLbsSkinPanel* PanelTrouve() const { return trouve_; }
  const TRechercheBases& Recherche() const { return recherche_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void LancerRecherche();
  void AjouterLignes(size_t depuis, bool reconstruites);
  void AfficherCompteurs();
  void Selectionner();
  void Ouvrir();
  void Trier(int colonne);
  void Supprimer();
  int LigneCourante() const;
  void EtatRecherche(bool enCours);

  TRechercheBases recherche_;
  QStandardItemModel modele_;
  TQLbsSkinComboBox* combo_ = nullptr;
  TQLbsSkinEdit* chemin_ = nullptr;
  TQLbsSkinButton* modifier_ = nullptr;
  TQLbsSkinButton *rechercher_ = nullptr, *arreter_ = nullptr, *ouvrir_ = nullptr, *annuler_ = nullptr;
  TQLbsSkinListView* liste_ = nullptr;
  TQLbsSkinPanel* trouve_ = nullptr;
  TQLbsSkinPanel* verrouillage_ = nullptr;
  bool enCours_ = false;
  bool colonnesPosees_ = false;
};

// The file menu's command: the form, shown modally over the main window.
void CommandeRechercherBase();

}  // namespace vt
