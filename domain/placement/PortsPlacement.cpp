#include "domain/placement/PortsPlacement.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>

#include "base/temps/Grille.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/SignalRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/Placement.h"
#include "domain/placement/RelationsParRessource.h"
#include "domain/placement/Semaines64.h"
#include "domain/semaines/ModificationDomaines.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/Resultat.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

D SemainesVerrouillees() {
  const TParametresTemps* temps = ParametresTempsDe(BaseCourante());
  return temps ? temps->DomaineVerrouillage() : DomaineVide;
}

std::vector<uint32_t> FilsPlacement(uint32_t pere) {
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  return {fils.begin(), fils.end()};
}

// Through the table's checks, hooks and journal; a refusal is raised to the
// caller, whose transaction is then rolled back.
void Ecrire(uint32_t cours, const TypeCoursXi& c) {
  TNetCours* table = TableCours(BaseCourante());
  if (!table) return;
  if (IPtr<IResultat> e = table->ModifierPlacement(cours, c); e && e->EstErreur())
    if (auto* t = dynamic_cast<TResultat*>(e.get())) t->Lever();
}

// The resources the walk of linked resources reaches from a resource, each
// once, in the walk's order; empty for a resource that cannot be read. The
// walk asks the same resources at every trial placement: each answer is kept
// while the resource and link tables do not change.
const std::vector<uint32_t>& RessourcesParcourues(uint32_t ressource) {
  struct TGardee {
    uint64_t generation = 0;
    std::vector<uint32_t> ressources;
  };
  static std::vector<TGardee> gardees;
  const uint64_t generation = GenerationRessources();
  if (ressource >= gardees.size()) gardees.resize(std::size_t(ressource) + 1 + ressource / 2);
  TGardee& g = gardees[ressource];
  if (g.generation != generation) {
    g.ressources.clear();
    EmpilerPositionRessource();
    if (XiLire(XiRessource, ressource))
      AppliquerAuxRessourcesLiees(
          false, false,
          [&](void*) {
            g.ressources.push_back(XiArticleCourant(XiRessource));
            return false;
          },
          nullptr);
    DepilerPositionRessource();
    g.generation = generation;
  }
  return g.ressources;
}

// Whether the course's stored record says it is visible, extracted and not
// a son: read in place, since the search below asks it of thousands of
// courses, and a copy of the whole record cost more than the question. The
// store is found once by the caller, not once per course.
bool CoursVisibleExtraitNonFils(const TOldXi& store, uint32_t cours) {
  if (cours == 0 || !store.Valide(cours)) return false;
  const uint8_t* c = store.AdresseLecture(cours);
  return c[offsetof(TypeCoursXi, periode)] && c[offsetof(TypeCoursXi, extraction)] &&
         c[offsetof(TypeCoursXi, filtre)] &&
         c[offsetof(TypeCoursXi, parente)] != uint8_t(TypeParenteCours::CoursFils);
}

// Marks "seen at this call" by number: a slot holds the number of the call
// that last saw it, so nothing is emptied between calls.
struct TVusAuTour {
  std::vector<uint32_t> tours;
  // Whether n was seen already at this call; marked seen if not.
  bool DejaVu(uint32_t n, uint32_t tour) {
    if (n >= tours.size()) tours.resize(std::size_t(n) + 1 + n / 2, 0u);
    uint32_t& t = tours[n];
    if (t == tour) return true;
    t = tour;
    return false;
  }
  void Oublier() { std::fill(tours.begin(), tours.end(), 0u); }
};

// The visible, extracted courses that are not sons, of the resources of the
// course whose relation meets the weeks and of their linked resources. It
// runs at every trial placement: the course's relations lead to the same
// linked resources and their relations to the same courses again and again,
// so each resource is walked once and each course read once (the answer
// depends on neither), and each resource's relations come from the lists the
// evaluations keep, read from the store again only after they changed.
std::vector<uint32_t> CoursDesRessources(uint32_t cours, const D& semaines) {
  if (!XiCours) return {};
  const TOldXi& store = ObjetXi(XiCours);
  const uint64_t w = Masque64(semaines);
  TRelationsParRessource& gardees = TRelationsParRessource::Instance();
  // Placements follow one another by the thousand: the lists keep their room,
  // and a course or a resource is marked seen with the number of this call,
  // so that no set is built and emptied at each one (a node on the heap per
  // course). The courses found grow there too: grown afresh at each call they
  // went through a dozen allocations; only the answer is allocated, once, at
  // its size.
  static thread_local std::vector<uint32_t> vuAuTour;
  static thread_local TVusAuTour ressourcesVues;
  static thread_local std::vector<uint32_t> trouves;
  trouves.clear();
  static thread_local uint32_t tour = 0;
  if (++tour == 0) {
    std::fill(vuAuTour.begin(), vuAuTour.end(), 0u);
    ressourcesVues.Oublier();
    tour = 1;
  }
  // Read through locals in the loops: about a thousand relations go by per
  // call, and the thread's own lists would be found again at each one.
  const uint32_t ceTour = tour;
  uint32_t* vus = vuAuTour.data();
  std::size_t nombreVus = vuAuTour.size();
  // The course's kept list read in place: the resources' lists below are
  // kept apart from it.
  for (const auto& [n, r] : gardees.DuCours(cours)) {
    if (!(r.semaines & w)) continue;
    for (uint32_t ressource : RessourcesParcourues(r.ressource)) {
      if (ressourcesVues.DejaVu(ressource, ceTour)) continue;
      // The kept list read in place, its weeks filtered here rather than
      // copied: nothing in the loop asks for another resource's list.
      for (const auto& [numero, ra] : gardees.Liste(ressource)) {
        if (!SemainesSeRencontrent(ra.semaines, w)) continue;
        const uint32_t c = ra.cours;
        if (c >= nombreVus) {
          vuAuTour.resize(std::size_t(c) + 1 + c / 2, 0u);
          vus = vuAuTour.data();
          nombreVus = vuAuTour.size();
        }
        if (vus[c] == ceTour) continue;
        vus[c] = ceTour;
        if (CoursVisibleExtraitNonFils(store, c)) trouves.push_back(c);
      }
    }
  }
  std::sort(trouves.begin(), trouves.end());
  return std::vector<uint32_t>(trouves.begin(), trouves.end());
}

// TCours::Lire, read straight from the store when its records are courses
// moved as bytes: a placement reads its course and its family a dozen times
// per move, and the general read zeroes the record, then asks the store twice
// whether it holds it, before copying it.
bool LireCoursDuStore(uint32_t n, TypeCoursXi& c) {
  if (XiCours && n != 0) {
    const TOldXi& store = ObjetXi(XiCours);
    if (store.TailleArticle() == sizeof c && store.RoutineCopie() == nullptr) {
      // Asked of the store's own entry rather than inline: the walk of the
      // resources' courses, by the hundred thousand, keeps the inline check.
      if (!XiExiste(XiCours, n)) {
        c = TypeCoursXi{};
        return false;
      }
      std::memcpy(&c, store.AdresseLecture(n), sizeof c);
      return true;
    }
  }
  return TCours::Lire(n, c);
}

// Whether the store holds the record already, byte for byte, and so does
// the buffer when it is the current record: a placement puts its course's
// period flag back straight into the store after every move, and the flag is
// nearly always the one stored. Writing the same bytes again would leave the
// store as it is and only go round its indexes, its listeners and its
// rollback entries for nothing (the listeners keep what they read, which has
// not changed); what the write leaves besides, no index kept for the next
// read and the status word of a success, is left the same way.
bool DejaEnPlace(uint32_t n, const TypeCoursXi& c) {
  TOldXi& store = ObjetXi(XiCours);
  if (store.TailleArticle() != sizeof c || !store.Valide(n) ||
      std::memcmp(store.AdresseLecture(n), &c, sizeof c) != 0)
    return false;
  if (n == store.ArticleCourant && std::memcmp(store.Tampon, &c, sizeof c) != 0) return false;
  store.IndexCache = -1;
  XiStatut = CodeXiReussi;
  return true;
}

// A course placed from outside the extraction joins it with its whole
// family, so that the lists showing the extraction show what moved. The
// mark lives in memory only: straight into the store, no journal.
void MarquerFamilleExtraite(uint32_t cours) {
  TypeCoursXi c;
  if (!XiCours || !TCours::Lire(cours, c)) return;
  const uint32_t pere = Parente(c) == TypeParenteCours::CoursFils ? TCours::NumeroPere(cours) : cours;
  const uint32_t tete = pere ? pere : cours;
  TCardinalDynArray famille;
  TCours::ListeFils(tete, famille);
  famille.push_back(tete);
  for (uint32_t n : famille) {
    TypeCoursXi x;
    if (!TCours::Lire(n, x) || x.extraction) continue;
    x.extraction = 1;
    XiModifierArticle(XiCours, n, &x);
  }
}

void CalculerClesTri(uint32_t cours) {
  const auto& calculer = PortAccesCours().CalculerClesTriCoursCourant;
  if (!calculer) return;
  EmpilerPositionCours();
  if (XiLire(XiCours, cours)) calculer();
  DepilerPositionCours();
}

D PotentielPere(uint32_t cours) {
  TypeCoursXi p;
  const uint32_t pere = TCours::NumeroPere(cours);
  return pere && TCours::Lire(pere, p) ? D(p.domainePotentiel.semaines) : DomaineVide;
}

// Every course, fathers included, with the weeks it should have and the
// weeks its relations give.
std::vector<TypeCoursRelations> CoursEtRelations() {
  std::vector<TypeCoursRelations> tous;
  const uint32_t nombre = XiCours ? XiNombre(XiCours) : 0;
  for (uint32_t n = 1; n <= nombre; ++n) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    TypeCoursRelations e;
    e.cours = n;
    e.pere = Parente(c) == TypeParenteCours::CoursPere;
    const bool filsMobile = Parente(c) == TypeParenteCours::CoursFils && c.coursMobile;
    e.semainesAttendues = filsMobile ? PotentielPere(n) : D(c.domainePotentiel.semaines);
    uint64_t relations = 0;
    PourChaqueRelationDuCours(n, [&](uint32_t, const TypeRelationCoursXi& r) { relations |= r.semaines; });
    e.semainesRelations = D::DepuisEntier64(relations & D::MasqueSemaines);
    tous.push_back(e);
  }
  return tous;
}

// The change applied through the course service inside a transaction that
// is cancelled on every way out, so that the preview leaves no trace.
void Simuler(uint32_t cours, const TypeParametresModificationDomaines& m,
             const std::function<void(uint32_t coursModifie)>& simulation) {
  auto* base = dynamic_cast<TNetBaseTrans*>(BaseCourante());
  if (!base) return;
  struct Annulation {
    TNetTransaction* transaction;
    ~Annulation() { transaction->Annuler(); }
  } annulation{base->DebuterTransaction()};
  TypeEnsembleEtatCours verrouilles;
  for (uint8_t e = 0; e < 8; ++e)
    if ((m.AEtatsOuLeVerrouillageEstActifEnMono >> e) & 1) verrouilles.Inclure(TypeEtatCours(e));
  TCardinalDynArray modifies;
  ModifierDomainesTableauParService(TCardinalDynArray{cours}, m.ADPAAjouter, m.ADPAEnlever, m.ADCAAjouter,
                                    m.ADCAEnlever, m.ADAffecteViaPeriode, m.ANouvNbSeances, m.AOnForce,
                                    verrouilles,
                                    m.APlacementSurJourFerie, m.APlaceFutur, m.AOnForcePlacementCours,
                                    m.ADeplacementDomaineAEnleverVersDomaineAJouter, m.APeriodeAffichage, modifies);
  simulation(modifies.empty() ? cours : modifies.front());
}

}  // namespace

bool CoursPourSyntheseCourant(TypeCoursPourSynthese& s) {
  const uint32_t n = XiCours ? XiArticleCourant(XiCours) : 0;
  s = TypeCoursPourSynthese{};
  if (!n || !TCours::Lire(n, s.cours)) return false;
  s.pere = s.cours;
  switch (Parente(s.cours)) {
    case TypeParenteCours::CoursFils: {
      const uint32_t pere = TCours::NumeroPere(n);
      if (!pere || !TCours::Lire(pere, s.pere)) {
        s.pere = s.cours;
        break;
      }
      for (uint32_t f : FilsPlacement(pere)) {
        TypeCoursXi x;
        if (f != n && TCours::Lire(f, x)) s.semainesAutresFils += x.nombreSemaines;
      }
      break;
    }
    case TypeParenteCours::CoursPere:
      for (uint32_t f : FilsPlacement(n)) {
        TypeCoursXi x;
        if (!TCours::Lire(f, x)) continue;
        ++s.nombreFils;
        if (EstPlace(x.etat)) ++s.nombreFilsPoses;
      }
      EmpilerPositionCours();
      XiLire(XiCours, n);
      IntersectionDomainesDesFils(1, s.intersectionSemainesFils);
      IntersectionDomainesDesFils(2, s.intersectionPotentielFils);
      DepilerPositionCours();
      break;
    default: break;
  }
  return true;
}

void InstallerPortsPlacement() {
  TypePortPlacement placement;
  placement.Lire = LireCoursDuStore;
  placement.Ecrire = Ecrire;
  placement.Fils = FilsPlacement;
  placement.Pere = [](uint32_t n) { return TCours::NumeroPere(n); };
  placement.Fractionner = [](uint32_t n, const D& semaines, uint32_t nombre) -> std::pair<uint32_t, uint32_t> {
    uint32_t dedans = 0, dehors = 0;
    if (!FractionnerCoursParService(n, semaines, nombre, dedans, dehors)) return {0, 0};
    return {dedans, dehors};
  };
  placement.Compacter = [](uint32_t n) { return CompacterCoursParService(n); };
  placement.SemainesVerrouillees = SemainesVerrouillees;
  placement.NombrePlaces = [] { return NombrePlaces(); };
  placement.CoursDesRessources = CoursDesRessources;
  placement.EcrireDirect = [](uint32_t n, const TypeCoursXi& c) {
    if (!XiCours) return;
    if (DejaEnPlace(n, c)) return;
    TypeCoursXi copie = c;
    XiModifierArticle(XiCours, n, &copie);
  };
  placement.TousLesCours = [] {
    std::vector<uint32_t> tous;
    const TypeCoursXi* sansCle = nullptr;
    ParcourirIndex(XiCours, 3, sansCle, [&](const TypeCoursXi&, uint32_t n) {
      tous.push_back(n);
      return true;
    });
    return tous;
  };
  placement.VisibleSurPeriode = [](const TypeCoursXi& c) {
    const auto& visible = CrochetsCours().CoursVisibleSurDomaine;
    return !visible || visible(c);
  };
  placement.CalculerClesTri = CalculerClesTri;
  placement.MarquerFamilleExtraite = MarquerFamilleExtraite;
  InstallerPortPlacement(std::move(placement));

  TypePortSyntheseSemaines synthese;
  synthese.CoursCourant = CoursPourSyntheseCourant;
  synthese.Cours = [](uint32_t n, TypeCoursPourSynthese& c) {
    EmpilerPositionCours();
    const bool lu = XiLire(XiCours, n) && CoursPourSyntheseCourant(c);
    DepilerPositionCours();
    return lu;
  };
  synthese.SemainesVerrouillees = SemainesVerrouillees;
  InstallerPortSyntheseSemaines(std::move(synthese));

  TypePortModificationDomaines modification;
  modification.CoursCourant = CoursPourSyntheseCourant;
  modification.CoursCourantProtege = [] {
    const auto& protege = PortAccesCours().CoursCourantProtege;
    return protege && protege();
  };
  modification.SemainesVerrouillees = SemainesVerrouillees;
  InstallerPortModificationDomaines(std::move(modification));

  TypePortDiagnostics diagnostics;
  diagnostics.RessourceExiste = [](uint32_t r) { return TRessource::Existe(r); };
  diagnostics.GenreRessource = [](uint32_t r) { return TRessource::Genre(r); };
  diagnostics.RessourceCourante = [] { return XiRessource ? XiArticleCourant(XiRessource) : 0u; };
  diagnostics.RelationCourante = [] { return XiRelationCours ? XiArticleCourant(XiRelationCours) : 0u; };
  InstallerPortDiagnostics(std::move(diagnostics));

  TypePortImpactModification impact;
  impact.SemainesAffichees = [] { return ParametresUtilisateur().SemainesSelectionnees(); };
  impact.Simuler = Simuler;
  InstallerPortImpactModification(std::move(impact));

  TypePortRelationsIncoherentes incoherentes;
  incoherentes.Cours = CoursEtRelations;
  incoherentes.Lire = [](uint32_t n, TypeCoursXi& c) { return TCours::Lire(n, c); };
  incoherentes.Relations = [](uint32_t cours) {
    std::vector<TypeRelationSemaines> relations;
    PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
      relations.push_back({r.genre, D::DepuisEntier64(r.semaines & D::MasqueSemaines)});
    });
    return relations;
  };
  incoherentes.Ressources = [](uint32_t cours) {
    std::vector<std::pair<uint32_t, D>> ressources;
    std::set<uint32_t> groupes;
    PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
      const uint32_t ressource = r.ressource;
      // A resource of several rooms once.
      if (TSalle::NombreSalles(ressource) > 1 && !groupes.insert(ressource).second) return;
      ressources.emplace_back(ressource, D::DepuisEntier64(r.semaines & D::MasqueSemaines));
    });
    return ressources;
  };
  incoherentes.PotentielPere = PotentielPere;
  incoherentes.AjouterSemaines = [](uint32_t ressource, uint32_t cours, const D& ajouter) {
    ModifierDomaineRessourceTableauParService(ressource, TCardinalDynArray{cours}, ajouter, DomaineVide, false, true,
                                              false);
  };
  incoherentes.SemainesVerrouillees = SemainesVerrouillees;
  InstallerPortRelationsCoursIncoherentes(std::move(incoherentes));

  PortOccupation().CalculerOccupationRessource = [](const D& semaines, TTableauParPlace& codes, bool liees) {
    CalculerOccupationRessource(nullptr, semaines, codes, liees);
  };
}

}  // namespace vt
