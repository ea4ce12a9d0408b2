#pragma once
// The weekly follow-up of the apprenticeship-centre teachers selected in the
// teachers list (display "CFASUIVIHEBDO" of the teachers tab): one row per
// week with the weekly quota and the hours of each category of the first
// selected teacher, the total rows below; the quota of a week, or of the
// selected weeks, changed for every selected teacher. Its parameters dialog
// and the quota entry dialog are here too.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "screens/curriculum/rules/LignesSuiviCFA.h"
#include "ui/lists/core/GeometrieListe.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QMouseEvent;
class QPainter;
class QRadioButton;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLSkinCheckBox;
class TQLbsSkinButton;

VT_TEXTE(EcrAffSuiviHebdomadaireCFAAucuneSelection, "Sélectionnez un ou plusieurs enseignants")
VT_TEXTE(EcrParamSuiviHebdomadaireCFAParametresDuRealise, "Paramètres du réalisé")
VT_TEXTE(SupConstSuivi_par_semaine_de_lenseignant, "Suivi par semaine de l'enseignant")
VT_TEXTE(SupConstSuivi_par_semaine3, "Suivi par semaine")
VT_TEXTE(SupConstAfficherSuiviParSemaine, "Afficher le suivi par semaine")
VT_TEXTE(EcrSaisieQuotiteSaisirUnApport, "Saisir un apport")
VT_TEXTE(EcrMenusModifierQuotiteSemaines, "Modifier l'apport des semaines sélectionnées")
VT_TEXTE(EcrParamSuiviHebdomadaireCFAPeriodeActive, "Uniquement les semaines de la période de travail")
VT_TEXTE(EcrParamQuotiteCFACheckBoxT2Th, "Afficher le T2 théorique")
VT_TEXTE(EcrParamQuotiteCFACheckBoxT2Programme, "Afficher le T2 programmé")
VT_TEXTE(EcrParamQuotiteCFACheckBoxT2Attribue, "Afficher le T2 attribué")
VT_TEXTE(EcrParamQuotiteCFACheckBoxEcartT2, "Afficher l'écart T2")
VT_TEXTE(EcrParamQuotiteCFACheckBoxRealise, "Afficher le total du réalisé")
VT_TEXTE(EcrParamQuotiteCFARBSemainePrecedente, "jusqu'à la semaine précédente")
VT_TEXTE(EcrParamQuotiteCFARBSemaineCourante, "jusqu'à la semaine courante")
VT_TEXTE(EcrParamQuotiteCFARBSemaineFiltre, "jusqu'à la dernière semaine de la période de travail")
VT_TEXTE(EcrParamQuotiteCFACheckBoxSelection, "Afficher le total de la sélection")
VT_TEXTE(EcrParamQuotiteCFACheckBoxTotal, "Afficher le total de l'année")
inline const TChaineRessource ParametresSuiviCFA_Options{"SupConstOptions1", "Options"};
inline const TChaineRessource ParametresSuiviCFA_Fermer{"SupConstFermer", "Fermer"};
inline const TChaineRessource ParametresSuiviCFA_Annuler{"SupConstAnnuler1", "Annuler"};
inline const TChaineRessource ParametresSuiviCFA_Valider{"SupConstValider1", "Valider"};
inline const TChaineRessource SuiviCFA_Enseignants{"SupConstEnseignants", "enseignants"};

class TFicheSuiviHebdomadaireCFA : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheSuiviHebdomadaireCFA(QWidget* parent);
  ~TFicheSuiviHebdomadaireCFA() override;
  // The one open, or null.
  static TFicheSuiviHebdomadaireCFA* Instance();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect&, const QRect& zone) override;
  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  // Rebuilds for these teachers (the list's selection in the program).
  void AfficherProfesseurs(const std::vector<uint32_t>& professeurs);
  // The parameters dialog, modal; the sheet rebuilds after it.
  void OuvrirParametres();
  // The quota of the row's week typed in place, for every selected teacher.
  void SaisirQuotiteDeLaLigne(int32_t ligne);
  // The quota of the selected weeks through the quota dialog (the main
  // menu's command, offered while the sheet shows teachers and weeks are
  // selected).
  void ModifierQuotiteSemainesSelectionnees();
  bool AvecSemainesSelectionnees() const;

  TQLSkinListe* Liste() const { return liste_; }
  TQLSkinListe* Totaux() const { return totaux_; }
  // The week rows shown.
  int32_t NombreLignes() const;
  // What a cell shows (data rows and total rows from 1), for the checks.
  QString TexteCellule(ColonneSuiviCFA c, int32_t ligne) const;
  QString TexteTotal(ColonneSuiviCFA c, int32_t ligneTotal) const;
  QLabel* Message() const { return message_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  const std::vector<ColonneSuiviCFA>& Colonnes() const { return colonnes_; }
  const TFixedArrayOfValeurHebdomadaire& Quotites() const { return contexte_.quotites; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ChargerQuotites();
  void DeclarerColonnes();
  void Remplir();
  void RemplirTotaux();
  void DessinerCellule(ColonneSuiviCFA c, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                       TListKvdDrawState etat);
  void DessinerTotal(ColonneSuiviCFA c, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect);
  void DessinerMois(QPainter& p, int32_t ligne, const QRect& rect);
  void ModifierCellule(ColonneSuiviCFA c, int32_t ligne, const QRect& rect, TypeToucheDeValidation& touche,
                       bool& continuer);
  void SuivreSouris(QMouseEvent* e);
  TypeDomaineHebdomadaire SemainesDuTotal(int32_t genre) const;
  void DisposerElements();
  int32_t SemaineDeLaLigne(int32_t ligne) const;
  TypeDomaineHebdomadaire SemainesSelectionnees() const;
  // The first teacher's status quota spread over its weeks, in hundredths.
  int32_t QuotiteDuStatut() const;
  void EcrireQuotite(int32_t centiemes, const TypeDomaineHebdomadaire& semaines);

  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  TQLSkinListe* liste_;
  TQLSkinListe* totaux_;
  std::vector<uint32_t> professeurs_;
  std::vector<ColonneSuiviCFA> colonnes_;
  std::vector<int32_t> lignesTotaux_;
  TContexteSuiviCFA contexte_;
  TResultatsSuiviCFA suivi_;
  QString titreProfesseurs_;
  int32_t niveau_ = 4;
  bool affiche_ = false;
  bool remplissage_ = false;
};

// The display parameters of the follow-up: each change is written at once
// into the user's settings; there is no cancel.
class TFicheParamSuiviHebdomadaireCFA : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParamSuiviHebdomadaireCFA(QWidget* parent);
  TQLSkinCheckBox* Case(uint32_t drapeau) const;
  QRadioButton* Bouton(uint8_t mode) const { return modes_[mode < 3 ? mode : 0]; }
  TQLbsSkinButton* Fermer() const { return fermer_; }

 private:
  std::vector<std::pair<uint32_t, TQLSkinCheckBox*>> cases_;
  QRadioButton* modes_[3] = {};
  TQLbsSkinButton* fermer_ = nullptr;
};

// One weekly quota: the value shown, typed in place over it.
class TFicheSaisieQuotite : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheSaisieQuotite(QWidget* parent, int32_t centiemes);
  int32_t Valeur() const { return valeur_; }
  // The typed minutes: false (the reason told and the former value kept)
  // past what a quota can hold.
  bool DefinirMinutes(int64_t minutes);
  QLabel* Panneau() const { return panneau_; }
  TQLbsSkinButton* Valider() const { return valider_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  int32_t valeur_;
  QLabel* panneau_;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
};
// The quota dialog, modal: true and the value when validated.
bool SaisirQuotite(int32_t& centiemes);

void InstallerSuiviHebdomadaireCFA();

}  // namespace vt
