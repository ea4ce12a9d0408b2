#pragma once
// The choice of the texts a printed course block shows: a tree of check
// boxes, one branch per element of the block (subject, teachers, classes,
// rooms ...) and, under each, the parts of the name (code, name, long label,
// first name ...). The tree shows a course rendering and reads it back; the
// label routines write a resource as such a choice asks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/rules/TextesImpression.h"
#include "ui/lists/multi/ArbreSkinne.h"

namespace vt {

VT_TEXTE(EcrImpressionEmploiDateSeance, "Date des séances")
VT_TEXTE(SupImpChoixRenduMatiere, "Matière")
VT_TEXTE(SupImpChoixRenduCode, "Code")
VT_TEXTE(SupImpChoixRenduLibelle, "Libellé")
VT_TEXTE(SupImpChoixRenduLibelleLong, "Libellé long")
VT_TEXTE(SupImpChoixRenduEnseignants, "Enseignants")
VT_TEXTE(SupImpChoixRenduNomProfesseur, "Nom")
VT_TEXTE(SupImpChoixRenduPrenom, "Prénom")
VT_TEXTE(SupImpChoixRenduCivilite, "Civilité")
VT_TEXTE(SupImpChoixRenduEnMajuscule, "En majuscules")
VT_TEXTE(SupImpChoixRenduPrenomComplet, "Prénom complet")
VT_TEXTE(SupImpChoixRenduInitialePrenom, "Initiale du prénom")
VT_TEXTE(SupImpChoixRenduRegroupements, "Regroupements")
VT_TEXTE(SupImpChoixRenduNom, "Nom")
VT_TEXTE(SupImpChoixRenduDiplomes, "Promotions")
VT_TEXTE(SupImpChoixRenduTD, "TD")
VT_TEXTE(SupImpChoixRenduOptions, "Options")
VT_TEXTE(SupImpChoixRenduSalles, "Salles")
VT_TEXTE(SupImpChoixRenduSites, "Sites")
VT_TEXTE(SupImpChoixRenduTypologie, "Typologie")
VT_TEXTE(SupImpChoixRenduPonderation, "Pondération")
VT_TEXTE(SupImpChoixRenduMemo, "Mémo")
VT_TEXTE(SupImpressionChoixRendu_RS_Effectif, "Effectif")

// The 16-bit set of elements given to AjouterRubriques, bit n for element
// n in the order of the adders.
inline constexpr uint16_t kRubriqueDateSeance = 0x1, kRubriqueMatiere = 0x2, kRubriqueEnseignants = 0x4,
                          kRubriqueRegroupements = 0x8, kRubriqueDiplomes = 0x10, kRubriqueTD = 0x20,
                          kRubriqueOptions = 0x40, kRubriqueSalles = 0x80, kRubriqueSites = 0x100,
                          kRubriqueTypologie = 0x200, kRubriquePonderation = 0x400, kRubriqueMemo = 0x800,
                          kRubriqueEffectif = 0x1000;

class TImpChoixRendu {
 public:
  // The tree is the screen's.
  explicit TImpChoixRendu(TQLSkinTreeControl* arbre) : arbre_(arbre) {
    positions_.fill(-1);
    positionsTitre_.fill(-1);
  }

  int32_t NombreRubriques() const { return int32_t(libelles_.size()); }
  const std::string& Libelle(int32_t i) const { return libelles_.at(size_t(i)); }
  void AjouterRubriques(uint16_t rubriques);
  void AjouterDateSeance();
  void AjouterMatiere();
  void AjouterEnseignants() { AjouterEnseignantsLibelle(SupImpChoixRenduEnseignants.Texte()); }
  void AjouterEnseignantsLibelle(const std::string& libelle);
  void AjouterRegroupements();
  void AjouterDiplomes() { AjouterDiplomesLibelle(SupImpChoixRenduDiplomes.Texte()); }
  void AjouterDiplomesLibelle(const std::string& libelle);
  void AjouterTD();
  void AjouterOptions();
  void AjouterSalles() { AjouterSallesLibelle(SupImpChoixRenduSalles.Texte()); }
  void AjouterSallesLibelle(const std::string& libelle);
  void AjouterSites();
  void AjouterTypologie();
  void AjouterPonderation();
  void AjouterMemo();
  void AjouterEffectif();

  // The present elements as nodes, placed by the rendering's order.
  void RemplirArbre(TRenduCoursVT& rendu);
  void AfficherRendu(const TRenduCoursVT& rendu);
  // What is ticked and enabled; LireRenduCoches takes the ticks alone.
  void LireRendu(TRenduCoursVT& rendu) const { Lire(rendu, false); }
  void LireRenduCoches(TRenduCoursVT& rendu) const { Lire(rendu, true); }

  // The choice of how a title names its resource, one kind at a time (0
  // teachers, 1 classes, 2 rooms), with its own one-byte set. The tree shows
  // the first kind added (teachers, else classes, else rooms).
  void AjouterRubriquesTitre(uint8_t genre);
  void RemplirArbreTitre();
  // A set naming nothing gets the name first.
  void AfficherTitre(uint8_t titre);
  // What is ticked and enabled; a choice that would name nothing gets the
  // name back (or the code when the name was just unticked), in the tree
  // too.
  uint8_t LireTitre();

 private:
  void Ajouter(int32_t premier, int32_t dernier, const std::string& libelleElement);
  void Lire(TRenduCoursVT& rendu, bool cochesSeules) const;

  int32_t GenreTitreAffiche() const;

  TQLSkinTreeControl* arbre_;
  std::vector<std::string> libelles_;
  std::array<int32_t, 37> positions_{};
  std::array<int32_t, 13> positionsTitre_{};
};

// A resource written as a course block's choice asks; empty when it cannot
// be read. A name is written when chosen, or when neither a code nor a long
// label would be, so that no label is empty.
std::string LibelleEnseignantRendu(uint32_t ressource, uint8_t rendu);
std::string LibelleRegroupementRendu(uint32_t ressource, uint8_t rendu);
std::string LibelleMatiereRendu(uint32_t matiere, uint8_t rendu);
std::string LibelleSalleRendu(uint32_t ressource, uint8_t rendu);
std::string LibellePromotionRendu(uint32_t ressource, uint8_t rendu);
// A class, TD group or option under the rendering's sets; its class's label
// added for a TD group or option when the classes' display format of that
// variant asks for it.
std::string LibellePartieRendu(uint32_t ressource, const TRenduCoursVT& rendu, uint8_t variante);

// How a title names its resource: one set per kind (the bits of the title
// choice).
struct TypeRessourceTitre {
  uint8_t Enseignants = 0x02, Classes = 0x02, Salles = 0x02;
};
// A class, TD group or option by the classes' set, a room by the rooms',
// any other resource by the teachers'.
std::string LibelleRessourceTitre(uint32_t ressource, const TypeRessourceTitre& titre);

// Gives the printed course blocks (printing/product/rules) these label
// routines; run at start.
void InstallerLibellesRendu();

}  // namespace vt
