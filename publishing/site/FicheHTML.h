#pragma once
// The supervision of the published timetables: one row per grid file of a
// kind folder, those whose resource's timetable changed in the published
// weeks in red, with their regeneration (with the grid files whose weeks
// overlap them), their deletion and the kind's page in the browser.

#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "publishing/rules/ProducteurSite.h"
#include "publishing/rules/Supervision.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QTabBar;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinListe;
class TQLbsSkinButton;

VT_TEXTE(EcrWebTitre, "Supervision des pages Web")
VT_TEXTE(EcrWebRecapitulatifEDTModifies, "Récapitulatif des emplois du temps modifiés")
VT_TEXTE(EcrWebMettreAjourTousLesEDTModifies, "Mettre à jour tous les emplois du temps modifiés")
VT_TEXTE(EcrWebEDTGeneres, "Emplois du temps générés")
VT_TEXTE(EcrWebSupprimer, "Supprimer")
VT_TEXTE(EcrWebRegenerer, "Régénérer")
VT_TEXTE(EcrWebVisualiser, "Visualiser")
VT_TEXTE(EcrWebModifies, "Modifiés")
VT_TEXTE(EcrWebAJour, "À jour")
VT_TEXTE(EcrWebCreation, "Création")
VT_TEXTE(EcrWebDateD, "Date de début")
VT_TEXTE(EcrWebDateF, "Date de fin")
VT_TEXTE(EcrWebInfos, "Date de création")
VT_TEXTE(EcrWebMiseAJourPageHTML, "Mise à jour des pages Web en cours...")
VT_TEXTE(EcrWebVoulezVousVraimentSupprimer, "Voulez-vous vraiment supprimer")
VT_TEXTE(EcrWebFichierSélectionné, "l'emploi du temps sélectionné ?")
VT_TEXTE(EcrWebFichiersSélectionnés, "les emplois du temps sélectionnés ?")
VT_TEXTE(EcrWebSuppressionsImpossibles, "Ces emplois du temps n'ont pas pu être supprimés :")
VT_TEXTE(EcrWebGrillesDisparues, "Ces emplois du temps n'ont pas été régénérés, leur fichier n'existe plus :")
VT_TEXTE(EcrWebGrillesIllisibles, "Ces emplois du temps n'ont pas été régénérés, leur fichier est illisible :")
VT_TEXTE(EcrWebRessourcesDisparues,
         "Ces emplois du temps n'ont pas été régénérés, leur ressource n'existe plus dans la base :")
inline const TChaineRessource EcrWeb_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource EcrWeb_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource EcrWeb_SupConstSalles1{"SupConstSalles1", "Salles"};
inline const TChaineRessource EcrWeb_SupConstFermer1{"SupConstFermer1", "Fermer"};
inline const TChaineRessource EcrWeb_SupConstNomProf{"SupConstNomProf", "Nom"};
inline const TChaineRessource EcrWeb_SupConstNom{"SupConstNom", "Nom"};
inline const TChaineRessource EcrWeb_SupConstNom1{"SupConstNom1", "Nom"};
inline const TChaineRessource EcrWeb_SupConstDuDate{"SupConstDuDate", "du"};
inline const TChaineRessource EcrWeb_SupConstAu1{"SupConstAu1", "Au"};
inline const TChaineRessource EcrWeb_SupConstTri_13{"SupConstTri_13", "Trier par"};
inline const TChaineRessource EcrWeb_SupConstTri_23{"SupConstTri_23", "puis par"};

// What the screen works on: the open base's unless given.
struct TParametresFicheHTML {
  TypeSourceSite source;
  std::string cheminIndex;
  bool miseEnEvidence = false;
};
TParametresFicheHTML ParametresFicheHTMLDeLaBase();

// Names to the planner the grid files a regeneration left out, one message
// per cause: he asked for them and would think them done.
void DireGrillesNonRegenerees(const TGrillesNonRegenerees& manques);

class TFicheHTML : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheHTML(QWidget* parent = nullptr);
  TFicheHTML(TParametresFicheHTML parametres, QWidget* parent);

  // The tab of a kind: teachers, diplomas or rooms; loads it when it changes.
  void ChoisirGenre(TypeGenreRessource genre);
  TypeGenreRessource Genre() const { return genre_; }
  // The records shown, in row order.
  const std::vector<TypeFichierWeb>& Index() const { return index_; }
  const std::vector<size_t>& Lignes() const { return lignes_; }
  const TFiltreSupervision& Filtre() const { return filtre_; }

  void BasculerFiltre(bool surModifies);
  void RegenererTout();
  void RegenererSelection();
  void SupprimerSelection();
  void Visualiser();
  void Trier();

  TQLSkinListe* Liste() const { return liste_; }
  QTabBar* Onglets() const { return onglets_; }
  TQLSkinCheckBox* CheckBoxModifies() const { return cocheModifies_; }
  TQLSkinCheckBox* CheckBoxAjour() const { return cocheAJour_; }
  TQLbsSkinButton* BtnSupprimerSelection() const { return supprimer_; }
  TQLbsSkinButton* BtnGenererSelection() const { return regenerer_; }
  TQLbsSkinButton* BtnVisualiser() const { return visualiser_; }
  TQLbsSkinButton* BtnButtonToutRegenerer() const { return toutRegenerer_; }
  QLabel* LabelModifies(int32_t rang) const { return comptes_[size_t(rang)]; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DeclarerColonnes();
  void Charger();
  void Compter();
  void Remplir();
  void MettreAJourBoutons();
  std::set<std::string> SelectionRetenue() const;
  void RestaurerSelection(const std::set<std::string>& noms);
  std::vector<size_t> RecordsSelectionnes() const;
  // The conversion of a site of an older version, before any regeneration:
  // true when it ran, or was stopped by an error it told.
  bool ConvertirSite();
  void Executer(const std::vector<TFichierARegenerer>& fichiers);
  const TypeFichierWeb* Ligne(int32_t aRow) const;
  std::string Designation(TypeGenreRessource genre, uint32_t ressource, const std::string& nom) const;
  double Cle(const TypeFichierWeb& f, size_t position, const QString& colonne) const;

  TypeSourceSite source_;
  std::string cheminIndex_;
  std::string dossier_;
  bool evidence_ = false;
  bool charge_ = false;
  TypeGenreRessource genre_ = TypeGenreRessource::Professeur;
  std::vector<TypeFichierWeb> index_;
  std::vector<size_t> lignes_;
  TFiltreSupervision filtre_;

  QWidget* resume_ = nullptr;
  QLabel* comptes_[3] = {};
  TQLbsSkinButton* toutRegenerer_ = nullptr;
  QTabBar* onglets_ = nullptr;
  TQLSkinCheckBox* cocheModifies_ = nullptr;
  TQLSkinCheckBox* cocheAJour_ = nullptr;
  TQLSkinListe* liste_ = nullptr;
  TQLbsSkinButton* supprimer_ = nullptr;
  TQLbsSkinButton* regenerer_ = nullptr;
  TQLbsSkinButton* visualiser_ = nullptr;
  TQLbsSkinButton* fermer_ = nullptr;
};

}  // namespace vt
