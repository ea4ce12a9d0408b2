#include "solver/ports/ControlePlace.h"

#include <vector>

#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/cours/Cours.h"
#include "domain/placement/Diagnostics.h"
#include "database/bases/NetBaseApplication.h"
#include "services/impl/ServiceCours.h"
#include "solver/engine/Contextes.h"
#include "solver/engine/Evaluateur.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

uint64_t SemainesPlaceRefusees(uint32_t cours, uint32_t place, bool forcerSurBleu, bool joursFeriesAutorises) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return 0;
  const uint64_t potentielles = c.domainePotentiel.semaines.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines;
  TNetCours* table = TableCours(BaseCourante());
  const uint32_t places = table ? table->NombrePlaces() : 0;
  const uint32_t parJour = GrilleCoursCourante().placesParJour;
  if (potentielles == 0 || place >= places || parJour == 0 || places < parJour) return 0;
  TGardeCalcul garde;
  std::vector<TypeGenreContrainte> exclues;
  if (joursFeriesAutorises) exclues.push_back(TypeGenreContrainte::JourFerie);
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(potentielles);
  auto evaluation = EvaluerCoursAvecParametres(cours, int32_t(places / parJour), int32_t(parJour),
                                               ParametresEvaluationParDefaut(), 0, exclues, semaines);
  if (!evaluation) return 0;
  // This diagnosis never stops early: every constraint says all it finds,
  // so that forcing can set aside some symptoms without hiding others. A
  // place where the course cannot start is recorded out of the grid.
  TDiagnosticPlaceCours diagnostic(semaines);
  evaluation->EvaluerPlace(evaluation->Contexte().Master().PointDePlace(place), diagnostic);
  // The placement diagnostics file each symptom in its group: constraints,
  // public holidays, occupations (the wishes in none).
  TDiagnostic groupes(1);
  for (int32_t i = 0; i < diagnostic.Nombre(); ++i) {
    const TypeDiagnostic& d = diagnostic.Diagnostic(i);
    groupes.AjouterSymptome(0, d.semaines, TypeCodeSymptome(d.symptome));
  }
  uint64_t refusees = groupes.SemainesOccupees(0).Semaines() | groupes.SemainesFeriees(0).Semaines();
  if (!forcerSurBleu) refusees |= groupes.SemainesContraintes(0).Semaines();
  return refusees & potentielles;
}

void InstallerControlePlace() {
  PortsServiceCours().SemainesPlaceRefusees = [](uint32_t cours, uint32_t place, bool forcerSurBleu,
                                                 bool joursFeriesAutorises, TypeEnsembleEtatCours) {
    return SemainesPlaceRefusees(cours, place, forcerSurBleu, joursFeriesAutorises);
  };
}

}  // namespace vt
