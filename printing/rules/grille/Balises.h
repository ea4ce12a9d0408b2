/*
 * Declares the tags and the ordered list that offers them. A tag is mainly two small numbers, a
 * family that gives its caption and a type that gives its name and description; the texts are
 * looked up on request rather than stored. TImpBaliseListe is filled by appending, then read by
 * index from 0 to Dernier(). Its order matters, since a caption line is decided by comparing a tag
 * with the one before it.
 */
#pragma once
// Tags of typed titles: "<<name>>" stands for a value of the printed resource
// (families 0 to 5) or of the period (family 6). A list holds the tags one
// kind of print offers, in the order of its insertion menu.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

// After the family captions come the names that go between the brackets, then the descriptions.
// Changing a name changes the tag that EstDansTexte looks for, so titles holding the former name
// no longer match.
VT_TEXTE(SupImpressionBalise_RS_Professeur, "Professeur")
VT_TEXTE(SupImpressionBalise_RS_Groupe, "Regroupement")
VT_TEXTE(SupImpressionBalise_RS_Classe, "Promotion")
VT_TEXTE(SupImpressionBalise_RS_Classes, "Promotion(s)")
VT_TEXTE(SupImpressionBalise_RS_Salle, "Salle")
VT_TEXTE(SupImpressionBalise_RS_Cours, "Cours")
VT_TEXTE(SupImpressionBalise_RS_Eleve, "Etudiant")
VT_TEXTE(SupImpressionBalise_RS_Domaine, "Domaine")

VT_TEXTE(SupImpressionBalise_RS_BaliseLibelleLong, "LibelléLong")
VT_TEXTE(SupImpressionBalise_RS_BaliseNbSalle, "NbSalle")
VT_TEXTE(SupImpressionBalise_RS_BaliseGroupeSalle, "GroupeSalle")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomDiplome, "NomPromotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseCodDiplome, "CodePromotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseLlgDiplome, "LibLongPromotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseCodNomDiplome, "Code,NomPromotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseCodLlgDiplome, "Code,LLg.Promotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomLlgDiplome, "Nom,LLg.Promotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseCodNomLlgDiplome, "Code,Nom,LLg.Promotion")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomEtudiant, "NomEtudiant")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomEnseignant, "NomEnseignant")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomDiplomeTDOption, "NomPromotion/TD/option")
VT_TEXTE(SupImpressionBalise_RS_BaliseNomSalle, "NomSalle")

VT_TEXTE(SupImpressionBalise_RS_Code, "Code ou nom")
VT_TEXTE(SupImpressionBalise_RS_Libelle, "Libellé long ou nom")
VT_TEXTE(SupImpressionBalise_RS_NbSalle, "Nombre de salle du groupe")
VT_TEXTE(SupImpressionBalise_RS_GroupeSalle, "Groupe de salle d'appartenance")
VT_TEXTE(SupImpressionBalise_RS_Date, "Date (du ... au ...)")
VT_TEXTE(SupImpressionBalise_RS_Semaine, "N° semaine (semaine ... à ...)")
VT_TEXTE(SupImpressionBalise_RS_CodNomDiplome, "Code et nom")
VT_TEXTE(SupImpressionBalise_RS_CodLlgDiplome, "Code et libellé long")
VT_TEXTE(SupImpressionBalise_RS_NomLlgDiplome, "Nom et libellé long")
VT_TEXTE(SupImpressionBalise_RS_CodNomLlgDiplome, "Code et nom et libellé long")
VT_TEXTE(SupImpressionBalise_RS_NomEtudiant, "Nom de l'étudiant")
VT_TEXTE(SupImpressionBalise_RS_NomEnseignant, "Nom de l'enseignant")
VT_TEXTE(SupImpressionBalise_RS_NomDiplomeTDOption, "Nom de la promotion/TD/option")
VT_TEXTE(SupImpressionBalise_RS_NomSalle, "Nom de la salle")

// Tag families.
inline constexpr uint8_t kBaliseProfesseur = 0, kBaliseGroupe = 1, kBaliseClasse = 2, kBaliseSalle = 3,
                         kBaliseCours = 4, kBaliseEleve = 5, kBaliseDomaine = 6;

struct TImpBalise {
  TImpBalise(uint8_t famille, uint8_t type) : Famille(famille), Type(type) {}
  TImpBalise(uint8_t famille, uint8_t indicateur, uint8_t type)
      : Famille(famille), Type(type), Indicateur(indicateur) {}
  uint8_t Famille;
  // Row of the kTypes table in Balises.cpp; a number past its end has neither name nor
  // description.
  uint8_t Type;
  // Read for kBaliseClasse alone, where 0 selects the caption with "(s)" and another value the
  // singular one.
  uint8_t Indicateur = 1;

  // "<<" + the type's name + ">>", empty for an unknown type.
  static std::string TexteBalise(uint8_t type);
  static std::string Description(uint8_t type);
  // Empty for a family outside 0 to 6.
  std::string LibelleFamille() const;
};

// Tags are appended and not removed one by one, so the index returned by Ajouter keeps designating
// the same tag. Duplicates are accepted; a caller that wants none asks Contient first.
class TImpBaliseListe {
 public:
  int32_t Ajouter(uint8_t famille, uint8_t type);
  int32_t AjouterAvecIndicateur(uint8_t famille, uint8_t type, uint8_t indicateur);
  bool Contient(const TImpBalise& b) const { return ContientBalise(b.Famille, b.Type); }
  bool ContientBalise(uint8_t famille, uint8_t type) const;
  // Also the return value of both adding methods; -1 on an empty list.
  int32_t Dernier() const noexcept { return int32_t(elements_.size()) - 1; }
  // i must lie between 0 and Dernier(): the vector is read unchecked, and a negative i becomes a
  // huge size_t.
  uint8_t Type(int32_t i) const { return elements_[size_t(i)].Type; }
  uint8_t Famille(int32_t i) const { return elements_[size_t(i)].Famille; }
  std::string TexteBalise(int32_t i) const { return TImpBalise::TexteBalise(Type(i)); }
  // Upper-cased, as the insertion menu shows it.
  std::string LibelleFamille(int32_t i) const;
  std::string Description(int32_t i) const { return TImpBalise::Description(Type(i)); }
  // The menu starts a caption line before tag i.
  bool NouvelleFamille(int32_t i) const;
  // Case-sensitive, the whole tag with its brackets.
  bool EstDansTexte(int32_t i, const std::string& texte) const;

 private:
  std::vector<TImpBalise> elements_;
};

}  // namespace vt
