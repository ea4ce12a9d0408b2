#pragma once
// The evaluator turns a course and the frame of a run into a prepared
// evaluation: the course's context with its cousins, and one constraint of
// each kind of its list that has something to say about the course. The
// course evaluator holds the twenty kinds of the product in the order in
// which a place is examined; the course evaluation adds the week evaluators
// of mobile courses and the search of a course's best place. The entry
// routines build the three in one call for the rest of the program.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "solver/engine/Evaluation.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

class TValPlaces;
class TDiagnostics;

// The kinds in the order of examination: a place stops at the first
// constraint after which its diagnosis says so.
enum class TypeGenreContrainte : uint8_t {
  SuperpositionCours,
  PicOccupation,
  Indispo,
  JourFerie,
  DemiPension,
  EspacementCours,
  MaxHoraireSemaineMatiere,
  MaxHoraireJourMatiere,
  IncompatibiliteMatiere,
  MaxHoraireSemaineRessource,
  MaxHoraireJourRessource,
  SiteTrajet,
  SiteTrajetLong,
  SitePauses,
  SiteNbChangements,
  ValeurPlace,
  SuperposerTD,
  MaxPresenceAnnuelle,
  DJT,
  Pause,
};
inline constexpr int NombreGenresContraintes = 20;

// A kind of constraint as the evaluator lists it.
struct TypeClasseContrainte {
  TypeGenreContrainte genre;
  // Nil while the kind is not built: the evaluator then passes over it.
  std::unique_ptr<TContrainteEval> (*creer)();
  // Asked with the course's context before its cousins are found: marks the
  // relations whose cousins the kind needs on every week, and answers whether
  // the kind will read the cousins outside the evaluated weeks (when no kind
  // does, none is made). Nil answers false.
  bool (*enregistrerBesoins)(TContexteEvalCours* contexte);
  // Whether the kind reads the cousins (only those are asked the above).
  bool cousins;
};
using TypeClassesContraintes = std::vector<const TypeClasseContrainte*>;

// The product's kind of that name (see solver/constraints).
const TypeClasseContrainte& ClasseContrainte(TypeGenreContrainte genre);

class TEvaluateur {
 public:
  explicit TEvaluateur(TypeClassesContraintes classes) : classes_(std::move(classes)) {}
  virtual ~TEvaluateur() = default;

  // The prepared evaluation of the course (duration 0: the course's own); it
  // owns the context, which owns the master.
  std::unique_ptr<TEvaluation> Evaluer(uint32_t cours, std::unique_ptr<TContexteMaster> master, int32_t duree);
  virtual std::unique_ptr<TContexteEvalCours> CreerContexte(uint32_t cours, std::unique_ptr<TContexteMaster> master,
                                                            int32_t duree) = 0;
  virtual std::unique_ptr<TEvaluation> CreerEvaluation(std::unique_ptr<TContexteEvalCours> contexte) = 0;
  virtual void PreparerCours(TContexteEvalCours& contexte) = 0;
  virtual void PreparerEvaluation(TEvaluation& evaluation);

  const TypeClassesContraintes& Classes() const noexcept { return classes_; }

 private:
  TypeClassesContraintes classes_;
};

class TEvaluateurCours : public TEvaluateur {
 public:
  // The twenty kinds.
  TEvaluateurCours();
  explicit TEvaluateurCours(TypeClassesContraintes classes) : TEvaluateur(std::move(classes)) {}
  // The twenty kinds less those given, in their order.
  static std::unique_ptr<TEvaluateurCours> CreerSansClasses(const std::vector<TypeGenreContrainte>& exclues);
  // Superposition and room-group peaks: who occupies a place.
  static std::unique_ptr<TEvaluateurCours> CreerOccupation();

  // The master must be a TContexteMasterVT.
  std::unique_ptr<TContexteEvalCours> CreerContexte(uint32_t cours, std::unique_ptr<TContexteMaster> master,
                                                    int32_t duree) override;
  std::unique_ptr<TEvaluation> CreerEvaluation(std::unique_ptr<TContexteEvalCours> contexte) override;
  void PreparerCours(TContexteEvalCours& contexte) override { contexte.DecouvrirCousins(); }
};

// Best-place search tables, each used when given.
struct TypeTablesMeilleurePlace {
  TIntegerParSemaineParPlace* valeurs = nullptr;
  TypeDomaineParPlace* bloquees = nullptr;
  TypeDomaineParPlace* choisies = nullptr;
};

class TEvaluationCours : public TEvaluation {
 public:
  explicit TEvaluationCours(std::unique_ptr<TContexteEvalCours> contexte);

  std::unique_ptr<TValeurPlace> CreerValeurPlace() override { return std::make_unique<TValeurPlaceCours>(); }
  std::unique_ptr<TDiagnosticPlace> CreerDiagnostic() override;

  // The place of the evaluation zone that takes the most of the weeks, the
  // preferred places and the current one winning ties; true when a possible
  // place with at least one week was found.
  bool MeilleurePlace(const TypeDomaineHebdomadaire& semaines, uint32_t nombreVoulu,
                      const TypeTablesMeilleurePlace& tables, TypeDomaineHebdomadaire& semainesTrouvees,
                      TypePointPlace& place, const std::set<uint32_t>& preferees, bool repli);
  // The place's weighted totals per week, with 1000 per week of the second
  // set and less 1000 per week of the first.
  void ValeursParSemaine(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines,
                         TypeValeursSemaines& valeurs);
  uint32_t NombreSemainesVoulu() const noexcept { return nombreVoulu_; }

 protected:
  void EvaluateursDomaine(TypeEvaluateurs& liste) override;

 private:
  uint32_t nombreVoulu_ = 0;
  // Made when first asked: only the mobile courses' choices of weeks and the
  // best-place ties read it, and a value's rows weigh more than the rest of
  // an evaluation, which is made for every course at every step.
  std::unique_ptr<TValeurPlaceCours> valeur_;
};

// A mobile course takes at most its number of weeks, its former weeks first.
// The limit follows the number of weeks that a best-place search wants, read
// when asked, since the evaluators outlive one search.
class TEvaluateurDomaineMobile : public TEvaluateurDomaine {
 public:
  TEvaluateurDomaineMobile(uint32_t nombreSemaines, const TypeDomaineHebdomadaire& mobiles,
                           const uint32_t* voulu = nullptr)
      : nombreSemaines_(nombreSemaines), mobiles_(mobiles), voulu_(voulu) {}
  int32_t Poids() const override { return 100000; }
  int32_t ValeurSemaine(int semaine) override { return mobiles_.Contient(semaine) ? 1 : 0; }
  TypeAcceptationSemaine AccepterSemaine(int semaine, bool repli, const TypeDomaineHebdomadaire& choisies) override;
  uint32_t Limite() const noexcept;

 private:
  uint32_t nombreSemaines_;
  TypeDomaineHebdomadaire mobiles_;
  const uint32_t* voulu_;
};

// Orders weeks of equal possibility by the value of the place on each.
class TEvaluateurDomaineMeilleurePlace : public TEvaluateurDomaine {
 public:
  explicit TEvaluateurDomaineMeilleurePlace(TEvaluationCours& evaluation) : evaluation_(evaluation) {}
  int32_t Poids() const override { return 1; }
  void Preparer(const TypePointPlace& place, const TypeDomaineHebdomadaire& semaines) override {
    evaluation_.ValeursParSemaine(place, semaines, valeurs_);
  }
  // It accepts every week: the values only order them.
  void PreparerAcceptation(const TypePointPlace&, const TypeDomaineHebdomadaire&) override {}
  int32_t ValeurSemaine(int semaine) override {
    return semaine >= 1 && semaine <= 52 ? valeurs_[std::size_t(semaine - 1)] : 0;
  }
  TypeAcceptationSemaine AccepterSemaine(int, bool, const TypeDomaineHebdomadaire&) override { return SemaineAcceptee; }

 private:
  TEvaluationCours& evaluation_;
  TypeValeursSemaines valeurs_{};
};

// ---- Entry routines ---------------------------------------------------------------------------

// Over the whole grid of that many places, the evaluation zone given; the
// twenty kinds when no class is given, else exactly those.
std::unique_ptr<TEvaluation> EvaluerCoursSurZone(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                 const TypeClassesContraintes* classes, const TypeZonePlaces& zone,
                                                 int32_t nombrePlaces, int32_t placesParJour);
// The courses that the course would overlap if it started at the place.
void OccupantsDeLaPlace(uint32_t cours, int32_t place, int32_t nombrePlaces, int32_t placesParJour,
                        TypeNumerosEtDomaines& liste);
std::unique_ptr<TEvaluation> EvaluerCoursAvecParametres(uint32_t cours, int32_t jours, int32_t placesParJour,
                                                        const TypeParametresEvaluation& parametres,
                                                        uint32_t coursExclu,
                                                        const std::vector<TypeGenreContrainte>& exclues,
                                                        const TypeDomaineHebdomadaire& semaines);
// Diagnoses and values every place of the grid into the stores the grid and
// the course sheet show.
void RemplirValeursEtDiagnostics(TValPlaces& valeurs, TEvaluation& evaluation, TDiagnostics* diagnostics,
                                 const TypeParametresEvaluation& parametres);

// The lines of the text to the debugger's output, one at a time.
void TraceDebogage(const std::string& texte);
using TypeSortieDebogage = std::function<void(const std::string& ligne)>;
// Standard error while none is installed.
void InstallerSortieDebogage(TypeSortieDebogage sortie);

// Installs the evaluator into the placement port of the domain: the place
// values and diagnostics of a course, and its best place.
void InstallerEvaluateurPlacement();

}  // namespace vt
