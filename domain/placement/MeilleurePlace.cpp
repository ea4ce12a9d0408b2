/*
 * Prepares a request for a course's best place, hands it to the installed evaluator port and
 * grades the answer. The requested weeks are cut to the course's potential ones unless imposed,
 * and the evaluator fills the place values over them. A required week count is then worked out
 * from the course or its sons, and the port's search returns a place and weeks. The port sits in
 * one function-local static, so it must be installed before a search can find anything; until then
 * the result says not found.
 */
#include "domain/placement/MeilleurePlace.h"

#include <memory>

#include "domain/placement/Placement.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

uint64_t BitsSemaines(const D& d) { return d.Semaines(); }
D DomaineDeBits(uint64_t v) { return D::DepuisEntier64(v & D::MasqueSemaines); }
uint32_t Nombre(uint64_t v) { return uint32_t(std::popcount(v & D::MasqueSemaines)); }

TypePortEvaluateur& PortEvaluateurInstalle() {
  static TypePortEvaluateur port;
  return port;
}

bool NonEvaluablePlacement(const TypeCoursXi& x) {
  return TypeCompactabilite(x.compactabilite) == TypeCompactabilite::NonEvaluable;
}

}  // namespace

void InstallerPortEvaluateur(TypePortEvaluateur port) { PortEvaluateurInstalle() = std::move(port); }

void MeilleurePlace(uint32_t cours, const D& semaines, TValPlaces* valeurs, TypeMeilleurePlace& r, int32_t options,
                    uint8_t etatsVerrouilles, bool joursFeriesAutorises, bool semainesImposees, bool recherche,
                    TDiagnostics* diagnostics) {
  // Reset before any check, so an early return leaves trouve false and place equal to the number
  // of places, which lies past the last valid index.
  r = TypeMeilleurePlace{};
  r.place = NombrePlacesPlacement();
  TypeCoursXi c;
  if (!LireCoursPlacement(cours, c)) return;
  r.cours = cours;
  const uint64_t potentiel = BitsSemaines(c.domainePotentiel.semaines);
  // With weeks 3 to 5 asked and 4 to 6 potential, this examines 4 and 5, or all of 3 to 5 when the
  // weeks are imposed.
  uint64_t examinees = semainesImposees ? BitsSemaines(semaines) : BitsSemaines(semaines) & potentiel;
  if (!(examinees & D::MasqueSemaines)) return;
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  if (diagnostics) {
    diagnostics->Reinitialiser(pere);
    diagnostics->SemainesCours = c.domaineCours.semaines;
    diagnostics->SemainesPotentielles = c.domainePotentiel.semaines;
  }
  std::unique_ptr<TValPlaces> propres;
  // Diagnostics without values still need a table for the per-place impossible weeks read below;
  // propres owns it until the function returns.
  if (!valeurs && diagnostics) {
    propres = std::make_unique<TValPlaces>(NombrePlacesPlacement());
    valeurs = propres.get();
  }
  if (valeurs) {
    valeurs->Vider();
    valeurs->SemainesReference = c.domainePotentiel.semaines;
  }
  // Captures by reference, so the second call sees examinees as narrowed by the fixed sons, not as
  // it was at the first call.
  auto remplir = [&] {
    if (valeurs && PortEvaluateurInstalle().RemplirValeursEtDiagnostics)
      PortEvaluateurInstalle().RemplirValeursEtDiagnostics(cours, DomaineDeBits(examinees), options,
                                                           joursFeriesAutorises, valeurs, diagnostics);
  };
  remplir();
  if (!recherche) return;

  const uint64_t demandees = BitsSemaines(semaines) & potentiel;
  int64_t requises = 0;
  std::vector<uint32_t> occupees;
  if (!pere) {
    // A placed course keeps the weeks it holds outside the examined ones: 10 weeks with 4 held
    // outside leaves 6 to find.
    if (EstEtatPlace(Etat(c)))
      requises = int64_t(c.nombreSemaines) - Nombre(BitsSemaines(c.domaineCours.semaines) & ~examinees);
    else requises = std::min<int64_t>(c.nombreSemaines, Nombre(demandees));
    occupees.push_back(c.place);
  } else {
    requises = c.nombreSemaines;
    const bool imposeVerrouille = (etatsVerrouilles >> uint8_t(TypeEtatCours::Impose)) & 1;
    std::vector<TypeCoursXi> fils;
    for (uint32_t f : FilsDuPort(cours)) {
      TypeCoursXi x;
      if (LireCoursPlacement(f, x)) fils.push_back(x);
    }
    for (const TypeCoursXi& x : fils) {
      // A fixed son gives up its whole week count, and its weeks leave the search unless it is
      // superposable. Another son only counts for the weeks it holds outside the examined ones. A
      // father of 12 weeks with a fixed son of 4 and a son holding 2 weeks outside needs 12 - 4 -
      // 2 = 6.
      const bool fixe =
          NonEvaluablePlacement(x) || (Etat(x) == TypeEtatCours::Impose && (imposeVerrouille || !semainesImposees));
      if (fixe) {
        requises -= x.nombreSemaines;
        if (TypeFractionnement(x.fractionnement) != TypeFractionnement::Superposable)
          examinees &= ~BitsSemaines(x.domaineCours.semaines);
      } else {
        requises -= Nombre(BitsSemaines(x.domaineCours.semaines) & ~examinees);
      }
    }
    requises = std::max<int64_t>(0, std::min<int64_t>(requises, Nombre(demandees)));
    r.rienAPlacer = requises == 0;
    if (EstEtatPlace(Etat(c))) {
      occupees.push_back(c.place);
    } else {
      for (const TypeCoursXi& x : fils)
        if (EstEtatPlace(Etat(x)) && (BitsSemaines(x.domaineCours.semaines) & examinees)) occupees.push_back(x.place);
    }
  }
  // The subtraction for a placed course can go below zero, which would become a huge count in the
  // unsigned conversion below.
  requises = std::max<int64_t>(0, requises);

  TypeRechercheMeilleurePlace q;
  q.cours = cours;
  q.semaines = DomaineDeBits(semainesImposees ? demandees : examinees);
  q.semainesRequises = uint32_t(requises);
  q.placesOccupees = std::move(occupees);
  q.semainesImposees = semainesImposees;
  const uint32_t n = NombrePlacesPlacement();
  q.impossibles.assign(n, DomaineVide);
  q.possibles.assign(n, DomaineVide);
  for (uint32_t p = 0; p < n; ++p) {
    if (valeurs) q.impossibles[p] = valeurs->SemainesImpossibles(p);
    q.possibles[p] = DomaineDeBits(BitsSemaines(q.semaines) & ~BitsSemaines(q.impossibles[p]));
  }
  uint32_t place = n;
  D trouvees;
  r.trouve = PortEvaluateurInstalle().Chercher && PortEvaluateurInstalle().Chercher(q, place, trouvees);
  r.place = r.trouve ? place : n;
  r.semaines = r.trouve ? trouvees : DomaineVide;
  if (valeurs) {
    // The refill comes before DefinirPlace, so the last weeks written for a place are those the
    // search left in q.
    remplir();
    for (uint32_t p = 0; p < n && p < q.possibles.size(); ++p)
      valeurs->DefinirPlace(p, int(requises), q.impossibles[p], q.possibles[p]);
  }
  r.toutesSemainesTrouvees = r.trouve && Nombre(BitsSemaines(r.semaines)) == uint32_t(requises);
  r.meilleureQueMaintenant =
      !NonEvaluablePlacement(c) && !(r.place == c.place && r.semaines == c.domaineCours.semaines);
}

void MeilleurePlaceCours(uint32_t cours, const D& semaines, TValPlaces* valeurs, TypeMeilleurePlace& resultat,
                         int32_t options, uint8_t etatsVerrouilles, bool joursFeriesAutorises) {
  TypeCoursXi c;
  if (!LireCoursPlacement(cours, c)) {
    resultat = TypeMeilleurePlace{};
    return;
  }
  MeilleurePlace(cours, semaines, valeurs, resultat, options, etatsVerrouilles, joursFeriesAutorises, false, true,
                 nullptr);
}

bool MeilleurePlaceSatisfaisante(const TypeMeilleurePlace& r, const D& semaines, bool strict) {
  TypeCoursXi c;
  if (!LireCoursPlacement(r.cours, c) || !r.trouve || r.semaines.EstVide()) return false;
  if (r.toutesSemainesTrouvees || TypeFractionnement(c.fractionnement) != TypeFractionnement::NonFractionnable)
    return true;
  if (!strict) return false;
  if (!c.coursMobile)
    return r.semaines == DomaineDeBits(BitsSemaines(c.domainePotentiel.semaines) & BitsSemaines(semaines));
  // A partial answer for a mobile course passes only if the potential weeks outside those asked
  // can hold the rest: 10 weeks with 7 found needs at least 3 of them.
  return int64_t(Nombre(BitsSemaines(c.domainePotentiel.semaines) & ~BitsSemaines(semaines))) >=
         int64_t(c.nombreSemaines) - Nombre(BitsSemaines(r.semaines));
}

const TypePortEvaluateur& PortEvaluateur() { return PortEvaluateurInstalle(); }

}  // namespace vt
