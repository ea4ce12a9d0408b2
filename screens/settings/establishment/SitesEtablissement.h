#pragma once
// The sites page (settings tab SITE): site management on or off, the sites
// (colour, name, creation, deletion), when people may change site (at any
// time or at up to three breaks), the most changes per day, and the travel
// delay of each pair of sites, set in the travel delay dialog. Both lists are
// the program's skinned lists: a site is made on the sites' creation row and
// renamed by a double click on its name, its colour and a journey's delay
// open with one click on their cell, Delete deletes the selected site.

#include <QWidget>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QComboBox;
class QLabel;
class QAbstractButton;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinPuceTitre;
class TQLSkinListe;
class TQLSkinRadioButton;

VT_TEXTE(EcrEtatSites, "Sites")
VT_TEXTE(EcrEtatActiverGestionSites, "Activer la gestion des sites")
VT_TEXTE(EcrEtatGestionSiteActivee, "Gestion des sites activée")
VT_TEXTE(EcrEtatGestionSiteInactive, "Gestion des sites inactive")
VT_TEXTE(EcrPrappSites, "Sites")
VT_TEXTE(EcrParametreEtablissementSitesCreationSite, "Cliquez sur « Nouveau » pour créer un site")
VT_TEXTE(EcrParametreEtablissementSitesDureeTrajet, "Cliquez sur un délai pour le modifier")
VT_TEXTE(EcrEtatTitre1ListeTrajet, "Du site")
VT_TEXTE(EcrEtatTitre2ListeTrajet, "Au site")
VT_TEXTE(EcrEtatTitre3ListeTrajet, "Délai de trajet")
VT_TEXTE(EcrEtatTitre1ListeTrajetHint, "Site de départ du trajet")
VT_TEXTE(EcrEtatTitre2ListeTrajetHint, "Site d'arrivée du trajet")
VT_TEXTE(EcrEtatTitre3ListeTrajetHint, "Temps nécessaire pour aller d'un site à l'autre : cliquez pour le modifier")
VT_TEXTE(EcrEtatOptionsChangementsSites, "Changements de site")
VT_TEXTE(EcrEtatPermettreChangement, "Permettre les changements de site :")
VT_TEXTE(EcrEtatAToutMoment, "à tout moment")
VT_TEXTE(EcrEtatSurPausesDefinies, "sur les pauses définies")
VT_TEXTE(EcrEtatPause1, "Pause 1")
VT_TEXTE(EcrEtatPause2, "Pause 2")
VT_TEXTE(EcrEtatPause3, "Pause 3")
VT_TEXTE(EcrEtatMaximumDeChangements, "Nombre maximum de changements par jour :")
VT_TEXTE(EcrEtatMaximumPourProfs, "pour les enseignants")
VT_TEXTE(EcrEtatMaximumPourClasses, "pour les classes")
VT_TEXTE(EcrPrAppNomDejaDansListe, "Ce nom est déjà utilisé")
VT_TEXTE(EcrPrAppSuppressionImpossible, "Le site principal ne peut pas être supprimé")
VT_TEXTE(SupEtatConfirmerSiteSuppression, "Ce site est utilisé. Voulez-vous vraiment le supprimer ?")
VT_TEXTE(EcrDelaiTrajetSiteEnHeure, "Durée")
VT_TEXTE(EcrDelaiTrajetSiteEnJour, "En jours")
VT_TEXTE(EcrDelaiTrajetSiteEnSemaine, "En semaines")

// The travel delay dialog of one journey.
class TFicheDelaiTrajetSite : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheDelaiTrajetSite(uint32_t trajet, QWidget* parent = nullptr);
  int32_t CodeDelai() const { return code_; }
  TQLSkinRadioButton* Bouton(int32_t i) const { return boutons_[i]; }  // none, duration, days, weeks
  QComboBox* Liste(int32_t i) const { return listes_[i]; }       // durations, days, weeks
  QAbstractButton* BtnValider() const { return valider_; }
  void ChoisirListe(int32_t liste, int index);
  void ChoisirAucun();

 private:
  void AfficherDelai();
  uint32_t trajet_;
  int32_t code_;
  TQLSkinRadioButton* boutons_[4];
  QComboBox* listes_[3];
  QAbstractButton* valider_;
};

// Opens the dialog beside the rectangle (screen coordinates); true when the
// journey took a new delay.
bool ChoisirDelaiTrajet(uint32_t trajet, const QRect& rectangle);
// The dialog the page opens; replaceable (tests answer it).
using TDialogueDelai = std::function<bool(uint32_t trajet, const QRect& rectangle)>;
void InstallerDialogueDelai(TDialogueDelai dialogue);

class TFicheParametreEtablissementSites : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementSites(QWidget* parent = nullptr);

  TQLSkinCheckBox* ActiveSite() const { return active_; }
  TQLSkinListe* ListeSite() const { return sites_; }
  TQLSkinListe* ListeTrajetSite() const { return trajets_; }
  TQLSkinRadioButton* RBToutMoment() const { return toutMoment_; }
  TQLSkinRadioButton* RBSurPauses() const { return surPauses_; }
  TQLSkinCheckBox* PanelPause(int32_t n) const { return pauses_[n]; }
  QComboBox* ComboBoxPause(int32_t n) const { return listesPauses_[n]; }
  QComboBox* ComboMaxProfs() const { return maxProfs_; }
  QComboBox* ComboMaxEleves() const { return maxEleves_; }
  const std::vector<uint32_t>& Trajets() const { return trajetsListe_; }

  // The site of a grid row of the sites list (fixed rows counted; 0 off the
  // sites), and back (-1 when not listed).
  uint32_t SiteDeLigne(int32_t ligne) const;
  int32_t LigneDeSite(uint32_t site) const;

  // What the mouse does on the lists, for the tests as for the user; rows
  // are the lists' grid rows.
  void CreerSite(const std::string& nom);
  void RenommerSite(int32_t ligne, const std::string& nom);
  void SupprimerSite(int32_t ligne);
  void ColorerSite(int32_t ligne);
  void ChangerDelai(int32_t ligne);
  void BasculerGestion();

 private:
  void DeclarerColonnesSites();
  void DeclarerColonnesTrajets();
  void DessinerSite(int32_t colonne, int32_t rangee, const QRect& rect, bool selectionnee);
  void DessinerTrajet(int32_t colonne, int32_t rangee, const QRect& rect, bool selectionnee);
  void ModifierNom(int32_t colonne, int32_t rangee, TypeToucheDeValidation& touche, bool& continuer);
  void ActualiserEtat();
  void ActualiserSites();
  void ActualiserTrajets();
  void ActualiserPauses();
  void RemplirPauses();
  TQLSkinCheckBox* active_;
  TQLSkinPuceTitre* etat_;
  TQLSkinListe* sites_;
  TQLSkinListe* trajets_;
  TQLSkinRadioButton* toutMoment_;
  TQLSkinRadioButton* surPauses_;
  TQLSkinCheckBox* pauses_[3];
  QComboBox* listesPauses_[3];
  QComboBox* maxProfs_;
  QComboBox* maxEleves_;
  std::vector<uint32_t> trajetsListe_;
  bool modifiable_ = false;
  bool consultation_ = false;
};

}  // namespace vt
