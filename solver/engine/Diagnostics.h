#pragma once
// The diagnosis of one place for the evaluated course: which symptom, on which
// weeks, for which relation of the course, and which courses are in the way.
// One diagnosis serves a whole evaluation and is reset for every place; its
// obstructing-course nodes come from a block allocator reset in one step.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "domain/placement/Semaines64.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Liste.h"
#include "solver/engine/Allocateurs.h"
#include "solver/engine/Symptomes.h"

namespace vt {

struct TInfoGenant {
  TypeDomaineHebdomadaire semaines;
  uint32_t cours;
  int32_t valeur;  // 1 for an occupation, the contribution for a threshold
  TInfoGenant* suivant;
};

struct TypeDiagnostic {
  uint32_t relation = 0;  // 0: the course as a whole
  TypeSymptome symptome = DAucune;
  TypeDomaineHebdomadaire semaines;
  uint32_t nombreGenants = 0;
  TInfoGenant* genants = nullptr;  // newest first
};
using TypeListeDiagnostics = std::vector<TypeDiagnostic>;

class TDiagnosticPlaceBasic : public TObjetEvaluation {
 public:
  TDiagnosticPlaceBasic() = default;
  virtual ~TDiagnosticPlaceBasic() = default;
  TDiagnosticPlaceBasic(const TDiagnosticPlaceBasic&) = delete;
  TDiagnosticPlaceBasic& operator=(const TDiagnosticPlaceBasic&) = delete;

  virtual void Reinitialiser();
  // Appended without obstructing course; answers its index.
  virtual int32_t AjouterDiagnostic(uint32_t relation, TypeSymptome symptome, const TypeDomaineHebdomadaire& semaines);

  int32_t Nombre() const noexcept { return nombre_; }
  const TypeDiagnostic& Diagnostic(int32_t i) const { return liste_[std::size_t(i)]; }
  // The live array trimmed to the count: copy it before the next reset.
  const TypeListeDiagnostics& ListeDiagnostics();
  void ListeGenants(const TypeDiagnostic& d, TypeNumerosEtDomaines& liste) const;
  // Merges the record's obstructing courses, except the excluded ones, into
  // `genants` by course: a course already listed gets the union of the weeks
  // (within weeks 1..52) and keeps its value, another one is appended. The
  // search asks which courses to depose, so one course must appear once
  // however many records it blocks. Answers how many courses were taken; 0
  // tells the caller that nothing can be deposed to cure the record.
  static int32_t FusionnerGenants(const TypeDiagnostic& d, const TEnsembleCardinal* exclus,
                                  TypeNumerosEtDomaines& genants);

 protected:
  TAllocateurRawObjects<TInfoGenant>* Genants() noexcept { return genants_.get(); }
  void NouvelAllocateur();
  int32_t nombre_ = 0;
  TypeListeDiagnostics liste_;  // its size is the capacity

 private:
  // Made with each diagnosis: its memory is kept as the diagnosis's is.
  struct AllocateurGenants : TAllocateurRawObjects<TInfoGenant>, TObjetEvaluation {
    AllocateurGenants() : TAllocateurRawObjects<TInfoGenant>(10) {}
  };
  std::unique_ptr<AllocateurGenants> genants_;
  // The list's room, grown by ten records.
  void Agrandir();
};

class TDiagnosticPlace : public TDiagnosticPlaceBasic {
 public:
  explicit TDiagnosticPlace(const TypeDomaineHebdomadaire& semainesInitiales) { Creer(semainesInitiales); }
  // Re-initialises this instance for new weeks, as a fresh one.
  void Creer(const TypeDomaineHebdomadaire& semainesInitiales);

  void Reinitialiser() override;
  int32_t AjouterDiagnostic(uint32_t relation, TypeSymptome symptome, const TypeDomaineHebdomadaire& semaines) override;
  // Asked before each constraint: nothing left to evaluate on this place.
  virtual bool Arreter() const { return Masque64(semainesRestantes_) == 0; }
  virtual bool EstPossible() const { return SymptomesUtilisables(symptomes_); }
  virtual bool Accepter() const { return true; }
  virtual void AjouterGenant(int32_t indice, uint32_t cours, int32_t valeur, const TypeDomaineHebdomadaire& semaines);
  void HorsGrille() { AjouterDiagnostic(0, DHorsGrille, DomainePlein); }
  std::string TexteSymptomes() const { return vt::TexteSymptomes(symptomes_); }
  // Group A, group C, group B present on the week.
  virtual void SemainesParNiveau(int semaine, std::array<bool, 3>& niveaux) const = 0;
  // The weeks of groups A, C and B at once, for a diagnosis that grades by
  // them: one pass over the records instead of one per week. False leaves
  // SemainesParNiveau to be asked week by week.
  virtual bool SemainesDesGroupes(std::array<uint64_t, 3>& /*groupes*/) const { return false; }

  TypeSymptomes Symptomes() const noexcept { return symptomes_; }
  const TypeDomaineHebdomadaire& SemainesInitiales() const noexcept { return semainesInitiales_; }
  const TypeDomaineHebdomadaire& SemainesRestantes() const noexcept { return semainesRestantes_; }

 protected:
  TypeSymptomes symptomes_ = 0;
  TypeDomaineHebdomadaire semainesInitiales_;
  TypeDomaineHebdomadaire semainesRestantes_;
};

// Inline, so that the diagnoses that add to them (the resolver's adds
// millions of records on a large base) do not pay a call for each.
inline int32_t TDiagnosticPlaceBasic::AjouterDiagnostic(uint32_t relation, TypeSymptome symptome,
                                                        const TypeDomaineHebdomadaire& semaines) {
  if (std::size_t(nombre_) == liste_.size()) Agrandir();
  TypeDiagnostic& d = liste_[std::size_t(nombre_)];
  d = TypeDiagnostic{relation, symptome, semaines, 0, nullptr};
  return nombre_++;
}

inline int32_t TDiagnosticPlace::AjouterDiagnostic(uint32_t relation, TypeSymptome symptome,
                                                   const TypeDomaineHebdomadaire& semaines) {
  const int32_t i = TDiagnosticPlaceBasic::AjouterDiagnostic(relation, symptome, semaines);
  if (symptome < 32) symptomes_ |= TypeSymptomes(1) << symptome;
  return i;
}

// The value of a place: weighted preferences rather than prohibitions.
class TValeurPlace {
 public:
  virtual ~TValeurPlace() = default;
  virtual void Reinitialiser() = 0;
  virtual int32_t Comparer(const TValeurPlace& autre) const = 0;
  virtual std::string Texte() const = 0;
};

}  // namespace vt
