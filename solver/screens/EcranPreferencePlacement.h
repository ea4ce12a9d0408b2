#pragma once
// The user's placement preferences: options of manual placement, of the
// automatic placement, and the eight criteria shown of the place evaluation
// in the program's skinned list, their values typed in place.
// The frame edits a TParametresUtilisateur in place; TFichePreferencePlacementAuto
// is the calculation window's tab, without the manual-placement group.

#include <QCheckBox>
#include <QGroupBox>
#include <functional>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/text/Textes.h"

class QAbstractButton;

namespace vt {
class TQLSkinListe;
}

namespace vt {

namespace ecrpreference {
VT_TEXTE(EcrCriCaTitre, "Critères de calcul")
VT_TEXTE(EcrParametrePreferencePlacementManuel, "Placement manuel")
VT_TEXTE(EcrParametrePreferenceLabelPoseVerrouillage, "Verrouiller à leur place  les cours placés à la main")
VT_TEXTE(EcrParametrePreferencePlacementVerrouCours, "Cours verrouillés")
VT_TEXTE(EcrParametrePreferencePlacementModifCoursVerrouilleSouple, "Tout Autoriser pour les cours verrouillés ")
VT_TEXTE(EcrParametrePreferencePlacementModifCoursVerrouilleSoupleMono, "En monoselection uniquement")
VT_TEXTE(EcrCriCaPlacementAutomatique, "Placement automatique")
inline const TChaineRessource AutoriserCalculateur{"SupConstAutoriser_le_placement_des_cours_sur_les7",
                                                   "Autoriser le calculateur à placer des cours sur des jours fériés"};
VT_TEXTE(EcrCalcuArret1Echec, "Arrêter le calcul au premier échec")
VT_TEXTE(EcrCalcuPlacementAutoAvecResoluteur, "Résoudre les échecs (2 passes)")
VT_TEXTE(ecrcalcuCriteresDeCalcul, "Critères de calcul")
VT_TEXTE(SupConstValeurs_par_défaut4, "Valeurs par Défaut")
VT_TEXTE(SupBouclFavoriserDHLibres, "Favoriser les demi-heures libres")
VT_TEXTE(SupBouclPenaliserTrousProfesseur, "Pénaliser les trous des professeurs")
VT_TEXTE(SupBouclPenaliserTrousClasse, "Pénaliser les trous des classes")
VT_TEXTE(SupBouclFavoriserJourneesLibres, "Favoriser les journées libres")
VT_TEXTE(SupBouclLaisserTrousDH, "Laisser des trous d'une demi-heure")
VT_TEXTE(SupBouclFavoriserVoeuxRessource, "Favoriser les voeux des ressources")
VT_TEXTE(SupBouclFavoriserVoeuxCours, "Favoriser les voeux des cours")
VT_TEXTE(SupBouclRepartirMatieres, "Répartir les matières")
VT_TEXTE(EcrCriCaValeurNonEntiere,
         "« %1 » n'est pas un nombre entier : « %2 » garde sa valeur, %3.\nSaisissez un nombre entier de %4 à %5.")
VT_TEXTE(EcrCriCaValeurHorsBornes,
         "« %1 » est hors des valeurs permises : « %2 » garde sa valeur, %3.\nSaisissez un nombre entier de %4 à %5.")
}  // namespace ecrpreference

// What the frame needs besides the user's parameters.
struct TContextePreferencePlacement {
  // Profile right 33: the automatic-placement options may be changed.
  bool droitPlacementAutomatique = true;
  // The main screen's week domain shows public holidays as soft crosses.
  std::function<void(bool)> feriesSurCroixSouples;
  // In the calculation window's tab: the window recounts.
  std::function<void()> recompter;
};

class TFichePreferencePlacement : public QWidget {
  Q_OBJECT
 public:
  TFichePreferencePlacement(TParametresUtilisateur& parametres, TContextePreferencePlacement contexte,
                            QWidget* parent = nullptr);

  // The boxes and the criteria show the options as they stand: the options
  // change elsewhere too (the solver window's box, another base opened).
  void Charger();

  QCheckBox* CheckEtatPosition() const { return etatPosition_; }
  QCheckBox* CheckVerrouillageSouple() const { return souple_; }
  QCheckBox* CheckVerrouillageSoupleMono() const { return mono_; }
  QCheckBox* CheckBoxAutoriserCalculateur() const { return feries_; }
  QCheckBox* CBArretSur1Echec() const { return arret_; }
  QCheckBox* CBFractionnerFixes() const { return fractionner_; }
  QCheckBox* CBPlacementAutoAvecResoluteur() const { return resoluteur_; }
  TQLSkinListe* GrilleCriteres() const { return criteres_; }
  // What the list shows on a row (0 to 7): the criterion with its bounds, and
  // its value.
  QString TexteCritere(int rangee) const;
  QString TexteValeur(int rangee) const;
  // A value typed for a row (0 to 7): taken when it is a whole number within
  // the row's bounds, otherwise the row keeps its value and the planner is
  // told why once the entry has closed.
  void SaisirValeur(int rangee, const QString& saisie);
  QAbstractButton* ButtonDefaut() const { return defaut_; }
  QGroupBox* GroupeManuel() const { return manuel_; }

 protected:
  void MasquerPlacementManuel();
  void changeEvent(QEvent* e) override;

 private:
  void DeclarerColonnesCriteres();
  void RemplirCriteres();
  void AjusterHauteurCriteres();

  TParametresUtilisateur& parametres_;
  TContextePreferencePlacement contexte_;
  QGroupBox *manuel_, *automatique_, *groupeCriteres_;
  QCheckBox *etatPosition_, *souple_, *mono_, *feries_, *arret_, *fractionner_, *resoluteur_;
  TQLSkinListe* criteres_;
  QAbstractButton* defaut_;
};

class TFichePreferencePlacementAuto : public TFichePreferencePlacement {
  Q_OBJECT
 public:
  TFichePreferencePlacementAuto(TParametresUtilisateur& parametres, TContextePreferencePlacement contexte,
                                QWidget* parent = nullptr);
};

}  // namespace vt
