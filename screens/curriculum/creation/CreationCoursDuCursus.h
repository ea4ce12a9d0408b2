#pragma once
// The course creation from a cursus: the lines of the resource's cursus
// (headings and the courses they propose) with their sessions, durations,
// copies and placement properties, the week editor of the selected lines,
// and the creation of one course per copy of each checked line.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/curriculum/rules/CreationCoursCursus.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QMenu;
class QPushButton;

namespace vt {

class TQLSkinListe;
class TQLSkinCheckBox;
class TQLFlatBoutonImage;
class TQLbsSkinButton;
class TQLSkinObjetDomaine;

VT_TEXTE(EcrLstCreationCoursDuCursusBtnValider, "Créer les cours correspondants")
VT_TEXTE(EcrLstCreationCoursDuCursusCBSelectionnerCours, "Sélectionner les cours après leur création")
VT_TEXTE(EcrLstCreationCoursDuCursus, "Ajouter un cours")
VT_TEXTE(EcrLstCreationCoursDuCursusCocheHint, "Cours à créer")
VT_TEXTE(EcrLstCreationCoursDuCursusHintNbSeance, "Nombre de séances")
VT_TEXTE(EcrLstCreationCoursDuCursusHintDureeSeance, "Durée d'une séance")
VT_TEXTE(EcrLstCreationCoursDuCursusHintExCours, "Nombre d'exemplaires de chaque cours")
inline const TChaineRessource CreationCours_SupprimerCours{"EcrMenusSupprimerCours", "Supprimer le cours"};
VT_TEXTE(EcrLstCreationCoursDuCursusPeriodeDuCours, "Période")
VT_TEXTE(EcrLstCreationCoursDuCursusExCours, "Ex.")
VT_TEXTE(EcrLstCreationCoursDuCursusCoursExistants, "Existant")
VT_TEXTE(EcrLstCreationCoursDuCursusDureeCursus, "Cursus")
VT_TEXTE(EcrLstCreationCoursDeCursusEditerPeriode, "Les semaines du cours se choisissent dans la réglette.")
VT_TEXTE(EcrLstCreationCoursDuCursusSaisieExemplaire, "Nombre")
VT_TEXTE(EcrAffApportMatiereCreerCoursDuCursus, "Création de cours du cursus de")
VT_TEXTE(SupConstDetailSeances, "Détail séances")

class TFicheListeCreationCoursDuCursus : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  TFicheListeCreationCoursDuCursus(QWidget* parent, uint32_t ressource, TListeCreationCours lignes);
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TListeCreationCours& Lignes() noexcept { return lignes_; }
  TQLSkinObjetDomaine* DomainePotentiel() const noexcept { return domaine_; }
  TQLSkinCheckBox* SelectionnerCours() const noexcept { return selectionner_; }
  TQLbsSkinButton* BtnValider() const noexcept { return valider_; }
  TQLFlatBoutonImage* Crayon(int32_t i) const { return crayons_[size_t(i)]; }
  // The selected lines (0-based) in selection order.
  std::vector<int32_t> Selection() const;
  void SelectionnerLignes(const std::vector<int32_t>& lignes);
  // The check column clicked on the first selected line.
  void CliquerCoche();
  void MettreAJourEditeur();
  // Menu commands on the single selected line.
  void AjouterLigne();
  void SupprimerLignePeriode();
  // The pencils: sessions, duration, placement, copies over the selection.
  void ModifierNombreSeancesSelection();
  void ChoisirDureeSeances();
  void ModifierPlacementSelection();
  void ModifierExemplairesSelection();
  // Creates the courses; false when nothing was created (the form stays).
  bool Valider();
  const std::vector<uint32_t>& CoursCrees() const noexcept { return crees_; }

 private:
  void Rafraichir();
  // The lines painted again: the list's rows are in its viewport.
  void Repeindre();
  void ModifierCellule(int32_t colonne, int32_t ligne);
  void ApresModificationDomaine();
  void OuvrirMenu(const QPoint& position);
  uint32_t ressource_;
  TListeCreationCours lignes_;
  TQLSkinListe* liste_ = nullptr;
  TQLSkinObjetDomaine* domaine_ = nullptr;
  TQLSkinCheckBox* selectionner_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
  std::vector<TQLFlatBoutonImage*> crayons_;
  int32_t valeurAvantModification_ = 0;
  std::vector<uint32_t> crees_;
};

// The screen for the resource (a diploma, TD or option): 1 when courses
// were created, 2 otherwise (and the message when its cursus gives no line).
int32_t AfficherCreationCoursDuCursus(uint32_t ressource, const std::string& titre);

}  // namespace vt
