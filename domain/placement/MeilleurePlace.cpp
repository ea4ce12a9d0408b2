#include "domain/placement/MeilleurePlace.h"

#include <memory>

#include "domain/placement/Placement.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

uint64_t W(const D& d) { return d.Semaines(); }
D De(uint64_t v) { return D::DepuisEntier64(v & D::MasqueSemaines); }
uint32_t Nombre(uint64_t v) { return uint32_t(std::popcount(v & D::MasqueSemaines)); }

TypePortEvaluateur& Port() {
  static TypePortEvaluateur port;
  return port;
}

bool Lire(uint32_t n, TypeCoursXi& x) {
  x = TypeCoursXi{};
  return n != 0 && PortPlacement().Lire && PortPlacement().Lire(n, x);
}
uint32_t NombrePlaces() { return PortPlacement().NombrePlaces ? PortPlacement().NombrePlaces() : 0; }
std::vector<uint32_t> Fils(uint32_t n) {
  return PortPlacement().Fils ? PortPlacement().Fils(n) : std::vector<uint32_t>{};
}
bool NonEvaluable(const TypeCoursXi& x) {
  return TypeCompactabilite(x.compactabilite) == TypeCompactabilite::NonEvaluable;
}

}  // namespace

void InstallerPortEvaluateur(TypePortEvaluateur port) { Port() = std::move(port); }

void MeilleurePlace(uint32_t cours, const D& semaines, TValPlaces* valeurs, TypeMeilleurePlace& r, int32_t options,
                    uint8_t etatsVerrouilles, bool joursFeriesAutorises, bool semainesImposees, bool recherche,
                    TDiagnostics* diagnostics) {
  r = TypeMeilleurePlace{};
  r.place = NombrePlaces();
  TypeCoursXi c;
  if (!Lire(cours, c)) return;
  r.cours = cours;
  const uint64_t potentiel = W(c.domainePotentiel.semaines);
  uint64_t examinees = semainesImposees ? W(semaines) : W(semaines) & potentiel;
  if (!(examinees & D::MasqueSemaines)) return;
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  if (diagnostics) {
    diagnostics->Reinitialiser(pere);
    diagnostics->SemainesCours = c.domaineCours.semaines;
    diagnostics->SemainesPotentielles = c.domainePotentiel.semaines;
  }
  std::unique_ptr<TValPlaces> propres;
  if (!valeurs && diagnostics) {
    propres = std::make_unique<TValPlaces>(NombrePlaces());
    valeurs = propres.get();
  }
  if (valeurs) {
    valeurs->Vider();
    valeurs->SemainesReference = c.domainePotentiel.semaines;
  }
  auto remplir = [&] {
    if (valeurs && Port().RemplirValeursEtDiagnostics)
      Port().RemplirValeursEtDiagnostics(cours, De(examinees), options, joursFeriesAutorises, valeurs, diagnostics);
  };
  remplir();
  if (!recherche) return;

  const uint64_t demandees = W(semaines) & potentiel;
  int64_t requises = 0;
  std::vector<uint32_t> occupees;
  if (!pere) {
    if (EstEtatPlace(Etat(c))) requises = int64_t(c.nombreSemaines) - Nombre(W(c.domaineCours.semaines) & ~examinees);
    else requises = std::min<int64_t>(c.nombreSemaines, Nombre(demandees));
    occupees.push_back(c.place);
  } else {
    requises = c.nombreSemaines;
    const bool imposeVerrouille = (etatsVerrouilles >> uint8_t(TypeEtatCours::Impose)) & 1;
    std::vector<TypeCoursXi> fils;
    for (uint32_t f : Fils(cours)) {
      TypeCoursXi x;
      if (Lire(f, x)) fils.push_back(x);
    }
    for (const TypeCoursXi& x : fils) {
      const bool fixe = NonEvaluable(x) || (Etat(x) == TypeEtatCours::Impose && (imposeVerrouille || !semainesImposees));
      if (fixe) {
        requises -= x.nombreSemaines;
        if (TypeFractionnement(x.fractionnement) != TypeFractionnement::Superposable)
          examinees &= ~W(x.domaineCours.semaines);
      } else {
        requises -= Nombre(W(x.domaineCours.semaines) & ~examinees);
      }
    }
    requises = std::max<int64_t>(0, std::min<int64_t>(requises, Nombre(demandees)));
    r.rienAPlacer = requises == 0;
    if (EstEtatPlace(Etat(c))) {
      occupees.push_back(c.place);
    } else {
      for (const TypeCoursXi& x : fils)
        if (EstEtatPlace(Etat(x)) && (W(x.domaineCours.semaines) & examinees)) occupees.push_back(x.place);
    }
  }
  requises = std::max<int64_t>(0, requises);

  TypeRechercheMeilleurePlace q;
  q.cours = cours;
  q.semaines = De(semainesImposees ? demandees : examinees);
  q.semainesRequises = uint32_t(requises);
  q.placesOccupees = std::move(occupees);
  q.semainesImposees = semainesImposees;
  const uint32_t n = NombrePlaces();
  q.impossibles.assign(n, DomaineVide);
  q.possibles.assign(n, DomaineVide);
  for (uint32_t p = 0; p < n; ++p) {
    if (valeurs) q.impossibles[p] = valeurs->SemainesImpossibles(p);
    q.possibles[p] = De(W(q.semaines) & ~W(q.impossibles[p]));
  }
  uint32_t place = n;
  D trouvees;
  r.trouve = Port().Chercher && Port().Chercher(q, place, trouvees);
  r.place = r.trouve ? place : n;
  r.semaines = r.trouve ? trouvees : DomaineVide;
  if (valeurs) {
    remplir();
    for (uint32_t p = 0; p < n && p < q.possibles.size(); ++p)
      valeurs->DefinirPlace(p, int(requises), q.impossibles[p], q.possibles[p]);
  }
  r.toutesSemainesTrouvees = r.trouve && Nombre(W(r.semaines)) == uint32_t(requises);
  r.meilleureQueMaintenant = !NonEvaluable(c) && !(r.place == c.place && r.semaines == c.domaineCours.semaines);
}

void MeilleurePlaceCours(uint32_t cours, const D& semaines, TValPlaces* valeurs, TypeMeilleurePlace& resultat,
                         int32_t options, uint8_t etatsVerrouilles, bool joursFeriesAutorises) {
  TypeCoursXi c;
  if (!Lire(cours, c)) {
    resultat = TypeMeilleurePlace{};
    return;
  }
  MeilleurePlace(cours, semaines, valeurs, resultat, options, etatsVerrouilles, joursFeriesAutorises, false, true,
                 nullptr);
}

bool MeilleurePlaceSatisfaisante(const TypeMeilleurePlace& r, const D& semaines, bool strict) {
  TypeCoursXi c;
  if (!Lire(r.cours, c) || !r.trouve || r.semaines.EstVide()) return false;
  if (r.toutesSemainesTrouvees || TypeFractionnement(c.fractionnement) != TypeFractionnement::NonFractionnable)
    return true;
  if (!strict) return false;
  if (!c.coursMobile) return r.semaines == De(W(c.domainePotentiel.semaines) & W(semaines));
  return int64_t(Nombre(W(c.domainePotentiel.semaines) & ~W(semaines))) >=
         int64_t(c.nombreSemaines) - Nombre(W(r.semaines));
}

const TypePortEvaluateur& PortEvaluateur() { return Port(); }

}  // namespace vt
