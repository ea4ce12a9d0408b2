#pragma once
// What the subject list and the sheets beside subjects decide without a
// window: the coefficient typed in place, the columns the list declares and
// the creation line's order, the type-ahead row, the rows of the
// incompatibilities and of the personalised subjects of diplomas.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrMatiereCoeffCompris0Et100, "Le coefficient doit être compris entre 0 et 100.")
VT_TEXTE(SupImportErreurChampMalForme, "Champ mal formé")

// Subject column kinds: places in the subject identifier table (list kind 0).
enum : uint8_t {
  CM_Bidon = 0,
  CM_Couleur = 1,
  CM_Code = 2,
  CM_Libelle = 3,
  CM_Famille = 4,
  CM_Imprimable = 5,
  CM_Coeff = 6,
  CM_MHJ = 7,
  CM_MHH = 8,
  CM_LibelleLong = 9,
  CM_Proprietaire = 10,
  CM_Profil = 11,
  CM_Visible = 12,
  CM_Publiable = 13,
  CM_Identifiant = 14,
};
inline constexpr uint8_t SorteListeMatieres = 0;

// ---- Coefficient ---------------------------------------------------------------------------
enum class TLectureCoefficient : uint8_t { Valide, HorsBornes, MalForme };
// The typed text (trimmed; empty is 0) in hundredths, read exactly from its
// decimal digits, never through a float, the hundredth rounded half to even.
// Between 0 and 100 included.
TLectureCoefficient LireCoefficientMatiere(const std::string& texte, uint32_t& centiemes);
// The value as the entry starts from it: "12.5", "100", "0".
std::string TexteSaisieCoefficient(uint32_t centiemes);

// ---- Columns ---------------------------------------------------------------------------------
// The kinds the list declares, in order; the coefficient only for an
// apprenticeship centre.
std::vector<uint8_t> ColonnesDeclareesMatieres(bool cfa);
// The creation line's edit order: label, code, colour, identifier while a
// code is asked for; label, identifier otherwise.
std::vector<uint8_t> OrdreCreationMatieres(bool codeAffiche, bool codeFacultatif);
// Whether the subject is created as soon as its label is validated.
inline bool CreationSurLibelle(bool codeAffiche, bool codeFacultatif) { return !codeAffiche || codeFacultatif; }

// ---- Type-ahead ---------------------------------------------------------------------------
// The data row (from 1) of the first subject shown whose label then code is
// not below the text; past every label, the subject table's count minus 1
// (the default subject is one of them).
uint32_t ChercherLigneSaisieMatiere(const std::string& texte);

// ---- Incompatibilities ---------------------------------------------------------------------
struct TLigneContrainteMatiere {
  uint32_t cle = 0;  // the first subject's place in label order
  uint32_t matiere1 = 0, matiere2 = 0, relation = 0;
};
// For each subject given (once each): its incompatibilities, grouped by
// subject in label order, then by the second subject's number.
std::vector<TLigneContrainteMatiere> LignesContraintesMatiere(const std::vector<uint32_t>& matieres);
// A subject incompatible with itself is left aside while it has a daily maximum.
bool ContrainteMatiereIgnoree(uint32_t matiere1, uint32_t matiere2);

// ---- Personalised subjects -----------------------------------------------------------------
inline constexpr int64_t PersoDifferentes = -1;
struct TLigneMatierePerso {
  uint32_t matiere = 0;
  // The personalised subject the diplomas share; 0 none; -1 they differ.
  int64_t perso = 0;
  uint32_t cle = 0;
};
// Every subject but the default one, in label order, that the reduction of
// lists shows and, when `duDiplome`, that a course of one of the diplomas
// teaches; with the personalised subject common to the diplomas concerned.
std::vector<TLigneMatierePerso> LignesMatieresPerso(const std::vector<uint32_t>& diplomes, bool duDiplome,
                                                    bool reduction);
// Some subject and some diploma where the subject is no personalised subject
// of the diploma's links (so it may be personalised).
bool PeutPersonnaliser(const std::vector<uint32_t>& matieres, const std::vector<uint32_t>& diplomes);
// Some subject and some diploma that has a link for it.
bool PeutDepersonnaliser(const std::vector<uint32_t>& matieres, const std::vector<uint32_t>& diplomes);
// The subject is a personalised subject of every diploma (and there is one).
bool PersonnaliseeDeTous(uint32_t matiere, const std::vector<uint32_t>& diplomes);

}  // namespace vt
