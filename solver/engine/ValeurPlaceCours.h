#pragma once
// The course's value of a place: per week, the amounts that the constraints
// add by row (wishes, unavailabilities, tutorial-group pairing, daily subject
// hours, resource place values) and their weighted total; and the course's
// diagnosis, which grades a week by the most serious group of symptoms on it.

#include <array>
#include <cstdint>
#include <typeinfo>

#include "solver/engine/Cumuls.h"
#include "solver/engine/Diagnostics.h"

namespace vt {

enum TypeLigneValeur : int32_t {
  LVVoeuRessource = 0,
  LVVoeuCours = 1,
  LVIndispoRessource = 2,
  LVIndispoCours = 3,
  LVSuperposerTD = 4,
  LVMaxHoraireJourMatiere = 5,
  LVValeurPlace = 6,
  LVTotal = 7,
  LVPremieresSemaines = 8,
  LVSecondesSemaines = 9,
};
inline constexpr int NombreLignesValeur = 10;
using TypePoidsLignes = std::array<int32_t, 8>;

class TValeurPlaceCours final : public TValeurPlace {
 public:
  TValeurPlaceCours() { Reinitialiser(); }
  void Reinitialiser() override;
  // Negative: this place before the other, over every week.
  int32_t Comparer(const TValeurPlace& autre) const override;
  std::string Texte() const override { return "todo"; }

  // Sum over the weeks of b's total less a's.
  static int64_t Comparer(const TValeurPlaceCours& a, const TValeurPlaceCours& b,
                          const TypeDomaineHebdomadaire& semaines);
  // A weight of 0 or less, or an amount that the weight would turn into a
  // loss, only changes the row: preferences never lower a total.
  void AjouterNombre(int32_t ligne, int32_t n, const TypeDomaineHebdomadaire& semaines);
  // montants[w - 1] for week w.
  void AjouterParSemaine(int32_t ligne, const TypeValeursSemaines& montants, const TypeDomaineHebdomadaire& semaines);
  void CompterSemaines(const TypeDomaineHebdomadaire& premieres, const TypeDomaineHebdomadaire& secondes);
  const TypeValeursSemaines& Totaux() const noexcept { return lignes_[LVTotal]; }
  const TypeValeursSemaines& Ligne(int32_t ligne) const { return lignes_[std::size_t(ligne)]; }

  // The process-wide weights of rows 0 to 7.
  static const TypePoidsLignes& Poids() noexcept;
  // Every weight to 0, row 6 to 1, then the four given.
  static void DefinirPoids(int32_t poidsVoeuCours, int32_t poidsVoeuRessource, int32_t poidsSuperposerTD,
                           int32_t poidsMaxHoraireJourMatiere);
  static void FixerPoids(int32_t ligne, int32_t poids);
  // The weights that the program starts with.
  static void PoidsParDefaut();

 private:
  std::array<TypeValeursSemaines, NombreLignesValeur> lignes_;
};

// The value as a course's value, or null. The class is final, so its dynamic
// type answers as a cast would; places are compared by the thousand at every
// evaluation, and a cast walks the type's hierarchy each time.
inline const TValeurPlaceCours* CommeValeurCours(const TValeurPlace& v) noexcept {
  return typeid(v) == typeid(TValeurPlaceCours) ? static_cast<const TValeurPlaceCours*>(&v) : nullptr;
}
inline TValeurPlaceCours* CommeValeurCours(TValeurPlace& v) noexcept {
  return typeid(v) == typeid(TValeurPlaceCours) ? static_cast<TValeurPlaceCours*>(&v) : nullptr;
}

class TDiagnosticPlaceCours : public TDiagnosticPlace {
 public:
  using TDiagnosticPlace::TDiagnosticPlace;
  void SemainesParNiveau(int semaine, std::array<bool, 3>& niveaux) const override;
  bool SemainesDesGroupes(std::array<uint64_t, 3>& groupes) const override;
};

}  // namespace vt
