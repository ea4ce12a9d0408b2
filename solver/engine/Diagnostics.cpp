/*
 * Keeps the diagnostics of a place, each with a linked chain of the courses in the way, and copies
 * or merges those chains into lists. The chain links live in a shared block allocator, so they
 * last only until the next reset. Creation has to come first, as it provides that allocator.
 */
#include "solver/engine/Diagnostics.h"

namespace vt {

void TDiagnosticPlaceBasic::NouvelAllocateur() { genants_ = std::make_unique<AllocateurGenants>(); }

void TDiagnosticPlaceBasic::Reinitialiser() {
  // Old entries stay in the list, but their chains point into recycled blocks: only indices below
  // the count are valid.
  nombre_ = 0;
  if (genants_) genants_->Recycler();
}

void TDiagnosticPlaceBasic::Agrandir() { liste_.resize(liste_.size() + 10); }

const TypeListeDiagnostics& TDiagnosticPlaceBasic::ListeDiagnostics() {
  liste_.resize(std::size_t(nombre_));
  return liste_;
}

void TDiagnosticPlaceBasic::ListeGenants(const TypeDiagnostic& d, TypeNumerosEtDomaines& liste) const {
  liste.Vider();
  for (const TInfoGenant* g = d.genants; g; g = g->suivant) liste.Ajouter(g->cours, g->semaines, g->valeur);
}

// Returns how many links were not excluded, not how many entries were added. Two links for course
// 5, on weeks 1 and 2, give one entry with both weeks and a result of 2; the entry keeps the value
// it had first.
int32_t TDiagnosticPlaceBasic::FusionnerGenants(const TypeDiagnostic& d, const TEnsembleCardinal* exclus,
                                                TypeNumerosEtDomaines& genants) {
  int32_t pris = 0;
  for (const TInfoGenant* g = d.genants; g; g = g->suivant) {
    if (exclus && exclus->Contains(g->cours)) continue;
    ++pris;
    bool trouve = false;
    for (int32_t i = 0; i < genants.nombre; ++i) {
      TypeNumeroEtDomaine& e = genants.elements[std::size_t(i)];
      if (e.numero != g->cours) continue;
      e.domaine = Domaine64(Masque64(e.domaine) | Masque64(g->semaines));
      trouve = true;
      break;
    }
    if (!trouve) genants.Ajouter(g->cours, g->semaines, g->valeur);
  }
  return pris;
}

void TDiagnosticPlace::Creer(const TypeDomaineHebdomadaire& semainesInitiales) {
  semainesInitiales_ = semainesInitiales;
  // An instance made again for new weeks keeps its blocks: the week
  // evaluators do so at every place.
  if (!Genants()) NouvelAllocateur();
  // Comes after the initial weeks are stored, since the reset copies them into the remaining
  // weeks.
  Reinitialiser();
}

void TDiagnosticPlace::Reinitialiser() {
  TDiagnosticPlaceBasic::Reinitialiser();
  symptomes_ = 0;
  semainesRestantes_ = semainesInitiales_;
}

void TDiagnosticPlace::AjouterGenant(int32_t indice, uint32_t cours, int32_t valeur,
                                     const TypeDomaineHebdomadaire& semaines) {
  if (indice < 0 || indice >= nombre_ || !Genants()) return;
  TypeDiagnostic& d = liste_[std::size_t(indice)];
  // Every member is written below.
  TInfoGenant* g = Genants()->AllouerSansInitialiser();
  g->semaines = semaines;
  g->cours = cours;
  g->valeur = valeur;
  g->suivant = d.genants;
  d.genants = g;
  ++d.nombreGenants;
}

}  // namespace vt
