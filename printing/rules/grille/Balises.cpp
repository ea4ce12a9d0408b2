/*
 * Turns the numbers of a tag into the texts a user sees: the tag itself, its description and its
 * family caption. A type number is a row index in kTypes, so name and description need no tag
 * object, while the caption also depends on the tag's indicator. TImpBaliseListe answers by index
 * and delegates to TImpBalise, adding upper-cased captions and a test for a change of caption.
 * Type and family numbers without a text give an empty string, but list indexes are not checked.
 */
#include "printing/rules/grille/Balises.h"

#include <iterator>

#include "foundation/text/LoginCrypte.h"
#include "printing/rules/TextesImpression.h"

namespace vt {

namespace {

// Keys shared with the list columns' captions.
const TChaineRessource kConstCivilite{"SupConstCivilité2", "Civilité"};
const TChaineRessource kConstNom1{"SupConstNom1", "Nom"};
const TChaineRessource kConstCapacite{"SupConstCapacité2", "Capacité"};
const TChaineRessource kConstJour{"SupConstJour1", "Jour"};
const TChaineRessource kConstLibelleLong{"SupConstLibellé_long3", "Libellé long"};

struct TypeBaliseDef {
  const TChaineRessource* nom;
  const TChaineRessource* description;
};

// A row's position is its type number, from 0 for the code tag to 25 for the last row. Inserting
// or moving a row renumbers those after it, so new rows go at the end.
const TypeBaliseDef kTypes[] = {
    {&ImpressionCode, &SupImpressionBalise_RS_Code},
    {&kConstCivilite, &kConstCivilite},
    {&kConstNom1, &kConstNom1},
    {&ImpressionPrenom, &ImpressionPrenom},
    {&ImpressionMatiere, &ImpressionMatiere},
    {&SupImpressionBalise_RS_BaliseLibelleLong, &SupImpressionBalise_RS_Libelle},
    {&ImpressionEffectif, &ImpressionEffectif},
    {&kConstCapacite, &kConstCapacite},
    {&SupImpressionBalise_RS_BaliseNbSalle, &SupImpressionBalise_RS_NbSalle},
    {&SupImpressionBalise_RS_BaliseGroupeSalle, &SupImpressionBalise_RS_GroupeSalle},
    {&ImpressionDate, &SupImpressionBalise_RS_Date},
    {&SupConstSemaine, &SupImpressionBalise_RS_Semaine},
    {&kConstJour, &kConstJour},
    {&ImpressionPeriode, &ImpressionPeriode},
    {&SupImpressionBalise_RS_BaliseNomDiplome, &ImpressionNom},
    {&SupImpressionBalise_RS_BaliseCodDiplome, &ImpressionCode},
    {&SupImpressionBalise_RS_BaliseLlgDiplome, &kConstLibelleLong},
    {&SupImpressionBalise_RS_BaliseCodNomDiplome, &SupImpressionBalise_RS_CodNomDiplome},
    {&SupImpressionBalise_RS_BaliseCodLlgDiplome, &SupImpressionBalise_RS_CodLlgDiplome},
    {&SupImpressionBalise_RS_BaliseNomLlgDiplome, &SupImpressionBalise_RS_NomLlgDiplome},
    {&SupImpressionBalise_RS_BaliseCodNomLlgDiplome, &SupImpressionBalise_RS_CodNomLlgDiplome},
    {&SupImpressionBalise_RS_BaliseNomEtudiant, &SupImpressionBalise_RS_NomEtudiant},
    {&SupImpressionBalise_RS_BaliseNomEnseignant, &SupImpressionBalise_RS_NomEnseignant},
    {&SupImpressionBalise_RS_BaliseNomDiplomeTDOption, &SupImpressionBalise_RS_NomDiplomeTDOption},
    {&SupImpressionBalise_RS_BaliseNomSalle, &SupImpressionBalise_RS_NomSalle},
    {&ImpressionNom, &ImpressionNom},
};

}  // namespace

std::string TImpBalise::TexteBalise(uint8_t type) {
  if (type >= std::size(kTypes)) return {};
  std::string nom = kTypes[type].nom->Texte();
  // An empty name gives an empty tag rather than bare brackets.
  return nom.empty() ? std::string() : "<<" + nom + ">>";
}

std::string TImpBalise::Description(uint8_t type) {
  return type < std::size(kTypes) ? kTypes[type].description->Texte() : std::string();
}

std::string TImpBalise::LibelleFamille() const {
  switch (Famille) {
    case kBaliseProfesseur: return SupImpressionBalise_RS_Professeur.Texte();
    case kBaliseGroupe: return SupImpressionBalise_RS_Groupe.Texte();
    case kBaliseClasse:
      return Indicateur == 0 ? SupImpressionBalise_RS_Classes.Texte() : SupImpressionBalise_RS_Classe.Texte();
    case kBaliseSalle: return SupImpressionBalise_RS_Salle.Texte();
    case kBaliseCours: return SupImpressionBalise_RS_Cours.Texte();
    case kBaliseEleve: return SupImpressionBalise_RS_Eleve.Texte();
    case kBaliseDomaine: return SupImpressionBalise_RS_Domaine.Texte();
  }
  return {};
}

int32_t TImpBaliseListe::Ajouter(uint8_t famille, uint8_t type) {
  elements_.emplace_back(famille, type);
  return Dernier();
}

int32_t TImpBaliseListe::AjouterAvecIndicateur(uint8_t famille, uint8_t type, uint8_t indicateur) {
  // The constructor takes the indicator before the type, the reverse of this method's parameters;
  // all three are uint8_t, so a swap would still compile.
  elements_.emplace_back(famille, indicateur, type);
  return Dernier();
}

bool TImpBaliseListe::ContientBalise(uint8_t famille, uint8_t type) const {
  // The indicator takes no part in the comparison.
  for (const auto& b : elements_)
    if (b.Famille == famille && b.Type == type) return true;
  return false;
}

std::string TImpBaliseListe::LibelleFamille(int32_t i) const {
  return EnMajuscules(elements_[size_t(i)].LibelleFamille());
}

bool TImpBaliseListe::NouvelleFamille(int32_t i) const {
  if (i < 1) return true;
  // Captions are compared, not family numbers: with the default texts, neighbouring kBaliseClasse
  // tags with indicators 0 and 1 get separate captions.
  return LibelleFamille(i) != LibelleFamille(i - 1);
}

bool TImpBaliseListe::EstDansTexte(int32_t i, const std::string& texte) const {
  const std::string b = TexteBalise(i);
  // Searching for an empty string succeeds at position 0, so without the first test an unknown
  // type would count as present in every text.
  return !b.empty() && texte.find(b) != std::string::npos;
}

}  // namespace vt
