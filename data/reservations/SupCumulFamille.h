#pragma once
// The hours of each teacher cumulated by family and sub-family while the
// occupation rates are computed, weekly and monthly; the apprenticeship-
// centre follow-up reads them back. Only the family "CFA" is cumulated, and
// only in the apprenticeship-centre mode. Never saved.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <type_traits>

#include "database/model/ValeursHebdomadaires.h"

namespace vt {

// The arrays are held in the record, so that the store may move it whole;
// never stored, so laid out with the arrays aligned.
struct TypeCumulFamille {
  uint32_t Ressource;
  uint32_t Famille;
  uint32_t SousFamille;  // 0: the family as a whole
  uint8_t Genre;         // 1: the cumulations of courses
  TFixedArrayOfValeurHebdomadaire Semaines1, Semaines2;
  TFixedArrayOfValeurMensuelle Mois1, Mois2;
};
static_assert(std::is_trivially_copyable_v<TypeCumulFamille>);

inline constexpr uint8_t GenreCumulCours = 1;

extern void* XiCumulFamille;

void CreerCumulsFamille();
void DetruireCumulsFamille();
// The families cumulated: "CFA" of the subjects when the mode is on.
void InitialiserFamillesCumulees();
const std::set<uint32_t>& FamillesCumulees();
void RemettreAZeroCumulsRessourceCourante();
// The hours of a course of that subject for the current resource (the four
// counts change nothing the store answers).
void AjouterCumulsCoursRessourceCourante(uint32_t matiere, const TFixedArrayOfValeurHebdomadaire& s1,
                                         const TFixedArrayOfValeurHebdomadaire& s2,
                                         const TFixedArrayOfValeurMensuelle& m1,
                                         const TFixedArrayOfValeurMensuelle& m2, int32_t nombre1 = 0,
                                         int32_t nombre2 = 0, int32_t nombre3 = 0, int32_t nombre4 = 0);
void AjouterCumulPondere(uint8_t genre, uint32_t ressource, uint32_t famille, const TFixedArrayOfValeurHebdomadaire& s,
                         const TFixedArrayOfValeurMensuelle& m, double coefficient);
// New arrays owned by the caller, empty when the names or the record are
// unknown. The family forms take the current resource unless the kind is 0.
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines1CumulFamille(uint8_t genre, const TypeDomaineHebdomadaire& domaine,
                                                                       const std::string& famille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois1CumulFamille(uint8_t genre, uint16_t mois, const std::string& famille);
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines1CumulSousFamille(const TypeDomaineHebdomadaire& domaine,
                                                                           const std::string& famille,
                                                                           const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurHebdomadaire> Semaines2CumulSousFamille(const TypeDomaineHebdomadaire& domaine,
                                                                           const std::string& famille,
                                                                           const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois1CumulSousFamille(uint16_t mois, const std::string& famille,
                                                                    const std::string& sousFamille);
std::unique_ptr<TFixedArrayOfValeurMensuelle> Mois2CumulSousFamille(uint16_t mois, const std::string& famille,
                                                                    const std::string& sousFamille);

}  // namespace vt
