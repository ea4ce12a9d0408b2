/*
 * Answers two questions about a resource and the ones tied to it by genre. RessourcesAssociees
 * reads one record and builds a list of numbers from it, while AppliquerAuxRessourcesLiees walks
 * from the table's current record and calls a routine on the way. Both switch on the genre, and a
 * class, TD or option reached as a member of a group is expanded again. The walks share the stack
 * niveaux: opening a walk pushes a level, Appeler works on the top one, and an answer of true
 * stops the walk.
 */
#include "data/ressources/RessourcesAssociees.h"

#include <vector>

#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/values/Indices.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

void Ajouter(TCardinalDynArray& r, const TCardinalDynArray& autres) { r.insert(r.end(), autres.begin(), autres.end()); }

// A member of a group: a class with its linked resources, another genre
// through the classes that contain it, then its linked resources.
void ExpansionMembre(uint32_t membre, bool parties, TCardinalDynArray& r) {
  TCardinalDynArray l;
  if (TRessource::Genre(membre) == G::Classe) {
    r.push_back(membre);
  } else {
    ListeRessourcesContenant(membre, G::Classe, l);
    Ajouter(r, l);
  }
  RessourcesLiees(membre, parties, l);
  Ajouter(r, l);
}

}  // namespace

void RessourcesAssociees(uint32_t q, uint32_t options, TCardinalDynArray& r) {
  r.clear();
  TypeRessourceXi res{};
  if (q == 0 || !TRessource::LireArticle(q, res)) return;
  const bool liees = options & AssocieesLiees, parties = options & AssocieesParties;
  TCardinalDynArray l;
  switch (res.genre) {
    case G::Professeur:
      r.push_back(q);
      break;
    case G::Groupe:
      r.push_back(q);
      // Without AssocieesLiees a group stands alone. With it, the members are fetched without
      // parts, and parties applies one level down, inside ExpansionMembre.
      if (liees) {
        RessourcesLiees(q, false, l);
        for (uint32_t m : l) ExpansionMembre(m, parties, r);
      }
      break;
    case G::Classe:
      r.push_back(q);
      // A class brings its linked resources whatever AssocieesLiees says; the options only decide
      // on the parts.
      RessourcesLiees(q, parties, l);
      Ajouter(r, l);
      break;
    case G::TD:
    case G::Option:
      ListeRessourcesContenant(q, G::Classe, l);
      Ajouter(r, l);
      // The containing classes come first in both cases. The number q is pushed here only when
      // linked resources were not asked for.
      if (liees) {
        RessourcesLiees(q, parties, l);
        Ajouter(r, l);
      } else {
        r.push_back(q);
      }
      break;
    case G::Salle: {
      uint32_t groupe = 0;
      if (options & AssocieesGroupesSalles) {
        if (TSalle::EnregistrementEstGroupeDeSalles(res))
          groupe = q;
        else
          groupe = TSalle::GroupeDeLaSalle(q);
      }
      // Zero means that groups were not asked for or that the room has none, and the room then
      // answers for itself.
      if (groupe) {
        r.push_back(groupe);
        TSalle::SallesDuGroupe(groupe, l);
        Ajouter(r, l);
      } else {
        r.push_back(q);
      }
      break;
    }
  }
}

void RessourcesAssocieesParDrapeaux(uint32_t ressource, bool avecLiees, bool avecParties, TCardinalDynArray& r) {
  // Gives bits 0 and 1 only: linked without parts is 1, parts alone 2, both 3. Bit 2 stays clear,
  // so a room is never widened to its group through this call.
  const uint32_t options = !avecParties ? (avecLiees ? 1u : 0u) : (avecLiees ? 3u : 2u);
  RessourcesAssociees(ressource, options, r);
}

// ---- The walk ---------------------------------------------------------------------------------

namespace {

// One of methode and routine is set, the other null. methode points to the caller's function,
// which must live until the walk returns.
struct Niveau {
  const std::function<bool(void*)>* methode = nullptr;
  TypeRoutineRessource routine = nullptr;
  void* donnees = nullptr;
  TypeIndices visites;
};
// One level per open call; the vector keeps its capacity so that a walk in a
// loop allocates only its visited index.
std::vector<Niveau> niveaux;

// Pops the level on every way out, a routine that raised included, so that
// the next walk never finds a stale level.
struct TNiveauOuvert {
  TNiveauOuvert(TypeRoutineRessource routine, const std::function<bool(void*)>* methode, void* donnees) {
    niveaux.emplace_back();
    Niveau& n = niveaux.back();
    n.routine = routine;
    n.methode = methode;
    n.donnees = donnees;
    InitialiserIndices(n.visites);
  }
  ~TNiveauOuvert() {
    // The index is freed while its level still exists; after pop_back there would be nothing left
    // to free.
    LibererIndices(niveaux.back().visites);
    niveaux.pop_back();
  }
};

// The routine for the current resource, once per resource within the level.
bool Appeler() {
  Niveau& n = niveaux.back();
  const uint32_t q = XiArticleCourant(XiRessource);
  // A resource already seen answers false, which means "go on", so a repeat does not end the walk.
  if (q == 0 || !AjouterIndice(n.visites, q)) return false;
  // Do not use n after this call: a routine that starts its own walk grows niveaux, which can move
  // the levels.
  return n.methode ? (*n.methode)(n.donnees) : n.routine(n.donnees);
}

bool ComposantesDeLaCourante(bool parties) { return ParcourirComposantesDeLaRessource(parties, Appeler); }

bool ClassesContenantLaCourante() { return ParcourirRessourcesContenantLaRessource(G::Classe, Appeler); }

bool Parcourir(bool avecComposantes, bool parties) {
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return false;
  switch (XiRessource->genre) {
    case G::Groupe:
      if (!avecComposantes) return Appeler();
      if (Appeler()) return true;
      // The members are taken without parts, and parties counts for their own components. A member
      // that is neither class, TD nor option is passed over.
      return ParcourirComposantesDeLaRessource(false, [&] {
        switch (XiRessource->genre) {
          case G::Classe:
            return Appeler() || ComposantesDeLaCourante(parties);
          case G::TD:
          case G::Option:
            return ClassesContenantLaCourante() || ComposantesDeLaCourante(parties);
          default:
            return false;
        }
      });
    case G::Classe:
      return Appeler() || ComposantesDeLaCourante(parties);
    case G::TD:
    case G::Option:
      // The current TD or option is called directly only when components are not wanted.
      if (ClassesContenantLaCourante()) return true;
      return avecComposantes ? ComposantesDeLaCourante(parties) : Appeler();
    default:
      return Appeler();
  }
}

}  // namespace

bool AppliquerAuxRessourcesLiees(bool avecComposantes, bool parties, TypeRoutineRessource routine, void* donnees) {
  if (!routine) return false;
  TNiveauOuvert niveau(routine, nullptr, donnees);
  return Parcourir(avecComposantes, parties);
}

bool AppliquerAuxRessourcesLiees(bool avecComposantes, bool parties, const std::function<bool(void*)>& methode,
                                 void* donnees) {
  if (!methode) return false;
  TNiveauOuvert niveau(nullptr, &methode, donnees);
  return Parcourir(avecComposantes, parties);
}

uint32_t ProfondeurParcoursRessourcesLiees() noexcept { return uint32_t(niveaux.size()); }

}  // namespace vt
