/*
 * Gathers steps shared by several constraints: reading the genre and weeks of a relation,
 * reporting the cousins in the way, and keeping counts per week and place. TInscriptionsCousins
 * holds cousins in a list and has the place entries refer to them by index. Vider must run before
 * Inscrire, which registers nothing without a table.
 */
#include "solver/constraints/OutilsContraintes.h"

#include "database/bases/NetBaseApplication.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

const TParametresDemiPension* ParametresDemiPensionCourants() {
  // Five kinds ask at each preparation, and each lookup goes by name through
  // the base's settings: within one preparation the first answer stands.
  thread_local uint64_t preparation = 0;
  // Kept per thread, so no lock is needed. A null answer is remembered too, and a preparation
  // number of 0 repeats the lookup at each call.
  thread_local const TParametresDemiPension* parametres = nullptr;
  const uint64_t n = PreparationEnCours();
  if (n != 0 && n == preparation) return parametres;
  parametres = ParametresDemiPensionDe(NetBaseApplication(0));
  preparation = n;
  return parametres;
}

// A missing relation is read as a room, so callers can compare genres without testing for null.
TypeGenreRessource GenreDuCousin(const TCousinageVT& c) noexcept {
  return c.relationDuCousin ? TypeGenreRessource(c.relationDuCousin->relation.genre) : TypeGenreRessource::Salle;
}

TypeGenreRessource GenreEvalue(const TCousinageVT& c) noexcept {
  return c.relationEvaluee ? TypeGenreRessource(c.relationEvaluee->relation.genre) : TypeGenreRessource::Salle;
}

TypeDomaineHebdomadaire SemainesDeRelation(const TContexteEvalCours& contexte, const TRelationCoursVT& r) noexcept {
  const uint64_t semaines = r.relation.semaines;
  return TypeDomaineHebdomadaire::DepuisEntier64(
      contexte.Semaines().Semaines() &
      contexte.SemainesUtiles(TypeDomaineHebdomadaire::DepuisEntier64(semaines)).Semaines() &
      TypeDomaineHebdomadaire::MasqueSemaines);
}

void SignalerCousinsInscrits(const TContrainteCousins& contrainte, const TypePointPlace& p, TDiagnosticPlace& d,
                             TypeSymptome symptome) {
  // Only weeks still open are reported: a cousin on weeks 3 to 6 with 5 to 8 remaining is
  // signalled for 5 and 6.
  const uint64_t restantes = Masque64(d.SemainesRestantes());
  if (restantes == 0) return;
  contrainte.PourChaqueCousin(p, [&](const TCousinageVT& c, uint64_t semaines) {
    if (semaines & restantes) SignalerCousinGenantSurSemaines(d, symptome, c, Domaine64(semaines));
    return true;
  });
}

// Leaves an empty table fitted to the zone in either case, reusing the allocation when the
// dimensions agree.
void RenouvelerComptes(std::unique_ptr<TIntegerParSemaineParPlace>& comptes, const TypeZonePlaces& zone) {
  if (comptes && MemesDimensions(comptes->Zone(), zone))
    comptes->Reinitialiser();
  else
    comptes = std::make_unique<TIntegerParSemaineParPlace>(zone);
}

void AjouterComptesALaLigne(TValeurPlace& valeur, int32_t ligne, const TIntegerParSemaineParPlace* comptes,
                            const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines) {
  auto* v = dynamic_cast<TValeurPlaceCours*>(&valeur);
  if (!v || !comptes) return;
  TypeValeursSemaines montants;
  comptes->Lire(p, montants);
  v->AjouterParSemaine(ligne, montants, semaines);
}

// Table and list are emptied together, since the entries are indices into the list.
void TInscriptionsCousins::Vider(const TypeZonePlaces& zone) {
  RenouvelerInfosParPlace(parPlace_, zone);
  cousins_.clear();
}

// Only the last cousin is compared, so calls for one cousin should follow each other: A, A, B get
// indices 0, 0, 1. Pointers are stored, so the cousins must stay alive and in place until the last
// Signaler.
void TInscriptionsCousins::Inscrire(const TypePointPlace& p, const TCousinageVT& c,
                                    const TypeDomaineHebdomadaire& semaines) {
  if (!parPlace_ || semaines.EstVide() || IndiceStockage(parPlace_->Zone(), p) < 0) return;
  // The same cousin registered again keeps its index.
  if (cousins_.empty() || cousins_.back() != &c) cousins_.push_back(&c);
  parPlace_->Ajouter(p, uint32_t(cousins_.size() - 1), semaines);
}

void TInscriptionsCousins::Signaler(const TypePointPlace& p, TDiagnosticPlace& d, TypeSymptome symptome) const {
  const uint64_t restantes = d.SemainesRestantes().Semaines();
  if (!restantes || !parPlace_) return;
  for (const TInfoParPlace* i = parPlace_->Premier(p); i; i = i->suivant)
    if (const uint64_t s = i->semaines.Semaines() & restantes)
      SignalerCousinGenantSurSemaines(d, symptome, *cousins_[i->ident], TypeDomaineHebdomadaire::DepuisEntier64(s));
}

}  // namespace vt
