#pragma once
// The kinds of user operation on courses. Every change of courses belongs to
// one: while it runs, the course table knows its kind and stamps it, with the
// user and the time, on each course written. An operation is open as long as
// a reference to its notifier lives; nested operations leave the outermost
// one's kind in place, so a duplication that creates courses stamps them as
// a duplication.

#include <cstdint>
#include <string>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupTraitementInconnu, "Traitement inconnu")
VT_TEXTE(SupTraitementChangementVersion, "Changement de version")
VT_TEXTE(SupTraitementCreation, "Création")
VT_TEXTE(SupTraitementDuplication, "Duplication")
VT_TEXTE(SupTraitementModification, "Modification")
VT_TEXTE(SupTraitementModificationPonderation, "Modification de la pondération")
VT_TEXTE(SupTraitementModificationPonderationT2, "Modification de la pondération T2")
VT_TEXTE(SupTraitementModificationType, "Modification du type")
VT_TEXTE(SupTraitementFractionnement, "Fractionnement")
VT_TEXTE(SupTraitementModifDroitsAcces, "Modification des droits d'accès")
VT_TEXTE(SupTraitementModificationMemo, "Modification du mémo")
VT_TEXTE(SupTraitementModificationMatiere, "Modification de la matière")
VT_TEXTE(SupTraitementModificationDuree, "Modification de la durée")
VT_TEXTE(SupTraitementPlacement, "Placement")
VT_TEXTE(SupTraitementModificationMobilite, "Modification de la mobilité")
VT_TEXTE(SupTraitementModificationEffectif, "Modification de l'effectif")
VT_TEXTE(SupTraitementModificationNoGroupe, "Modification du regroupement")
VT_TEXTE(SupTraitementGenerationNoGroupe, "Génération du regroupement")
VT_TEXTE(SupTraitementModifStatutPlace, "Modification du statut de placement")
VT_TEXTE(SupTraitementModificationSite, "Modification du site")
VT_TEXTE(SupTraitementDepositionnement, "Dépositionnement")
VT_TEXTE(SupTraitementVerrouillage, "Verrouillage")
VT_TEXTE(SupTraitementDeverrouillage, "Déverrouillage")
VT_TEXTE(SupTraitementRenduPlacable, "Rendu plaçable")
VT_TEXTE(SupTraitementRenduNonPlacable, "Rendu non plaçable")
VT_TEXTE(SupTraitementVerrouillageSouple, "Verrouillage souple")
VT_TEXTE(SupTraitementSuppression, "Suppression")
VT_TEXTE(SupTraitementCompactage, "Compactage")
VT_TEXTE(SupTraitementAjoutRessources, "Ajout de ressources")
VT_TEXTE(SupTraitementRemplacementRessources, "Remplacement de ressources")
VT_TEXTE(SupTraitementRetraitRessources, "Retrait de ressources")
VT_TEXTE(SupTraitementModifPresenceRessources, "Modification de la présence des ressources")
VT_TEXTE(SupTraitementPlacamentAutomatique, "Placement automatique")
VT_TEXTE(SupTraitementResolutionEchecs, "Résolution des échecs")
VT_TEXTE(SupTraitementModificationPeriode, "Modification de la période")
VT_TEXTE(SupTraitementModifVerificationBase, "Vérification de la base")
VT_TEXTE(SupTraitementModifIndispo, "Modification des indisponibilités")
VT_TEXTE(SupTraitementModificationPeriodeRessource, "Modification de la période d'une ressource")
VT_TEXTE(SupTraitementPermutationsPossibles, "Permutation de cours")
VT_TEXTE(SupTraitementModificationExportVerdane, "Modification de l'export")
VT_TEXTE(SupTraitementPlacerAmenager, "Placement avec aménagement")
VT_TEXTE(SupTraitementRespecterPauses, "Respect des pauses")

class TNetCours;
class TNetBase;
class TServicesBase;

// Kinds 1 to 42; 0 means no operation in progress.
enum TypeOperationUtilisateur : uint8_t {
  OU_Aucune = 0,
  OU_Inconnu = 1,
  OU_ChangementVersion = 2,
  OU_Creation = 3,
  OU_Duplication = 4,
  OU_Modification = 5,
  OU_ModificationPonderation = 6,
  OU_ModificationPonderationT2 = 7,
  OU_ModificationType = 8,
  OU_Fractionnement = 9,
  OU_ModifDroitsAcces = 10,
  OU_ModificationMemo = 11,
  OU_ModificationMatiere = 12,
  OU_ModificationDuree = 13,
  OU_Placement = 14,
  OU_ModificationMobilite = 15,
  OU_ModificationEffectif = 16,
  OU_ModificationNoGroupe = 17,
  OU_GenerationNoGroupe = 18,
  OU_ModifStatutPlace = 19,
  OU_ModificationSite = 20,
  OU_Depositionnement = 21,
  OU_Verrouillage = 22,
  OU_Deverrouillage = 23,
  OU_RenduPlacable = 24,
  OU_RenduNonPlacable = 25,
  OU_VerrouillageSouple = 26,
  OU_Suppression = 27,
  OU_Compactage = 28,
  OU_AjoutRessources = 29,
  OU_RemplacementRessources = 30,
  OU_RetraitRessources = 31,
  OU_ModifPresenceRessources = 32,
  OU_PlacementAutomatique = 33,
  OU_ResolutionEchecs = 34,
  OU_ModificationPeriode = 35,
  OU_ModifVerificationBase = 36,
  OU_ModifIndispo = 37,
  OU_ModificationPeriodeRessource = 38,
  OU_PermutationsPossibles = 39,
  OU_ModificationExportVerdane = 40,
  OU_PlacerAmenager = 41,
  OU_RespecterPauses = 42,
};
inline constexpr uint32_t DerniereOperationUtilisateur = 42;

// Holding a reference keeps the operation open; it has no method of its own.
struct INotifieurDebutFinOperationCours : IInterface {
  VT_INTERFACE(INotifieurDebutFinOperationCours, "{E169C631-1A9B-4E7B-BAE5-E05E3F8DB8D4}")
};

class TNotifieurDebutFinOperationCours : public TObjetInterfacable, public INotifieurDebutFinOperationCours {
  VT_CLASSE(TNotifieurDebutFinOperationCours, TObjetInterfacable)
  VT_INTERFACES(INotifieurDebutFinOperationCours)
 public:
  // Takes the table's current operation when none is in progress.
  TNotifieurDebutFinOperationCours(uint8_t genre, TNetCours* table);
  // Gives it back when this notifier took it.
  ~TNotifieurDebutFinOperationCours() override;

  uint8_t Genre() const noexcept { return genre_; }
  bool Pris() const noexcept { return pris_; }

 private:
  TNetCours* table_;
  uint8_t genre_;
  bool pris_ = false;
};

class TOperationUtilisateur : public TClasseNonInstanciable {
  VT_CLASSE(TOperationUtilisateur, TClasseNonInstanciable)
 public:
  // The translated text of the kind; 0 and kinds above 42 read as unknown.
  static std::string Libelle(uint32_t genre);
  // The kind of a code that versions before 6.0.99 stored; 1 for any code
  // they did not write, the current kinds included.
  static uint32_t GenreDepuisCodeAncien(uint32_t code);
  // Opens an operation of that kind on the table (nil table: a notifier that
  // takes nothing).
  static IPtr<INotifieurDebutFinOperationCours> CreerNotifieur(uint8_t genre, TNetCours* table);
  // The same on the course table of the base (its "COURS" data object).
  static IPtr<INotifieurDebutFinOperationCours> CreerNotifieurPourBase(uint8_t genre, TNetBase* base);
  // The same on the course table of the service's base.
  static IPtr<INotifieurDebutFinOperationCours> CreerNotifieurPourService(uint8_t genre, TServicesBase* service);
};

}  // namespace vt
