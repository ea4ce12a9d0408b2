/*
 * Connects the decisions taken in SaisieDomaines.cpp to the rest of the program. One call to
 * InstallerSaisieDomaines stores lambdas in the shared object returned by PortSaisieDomaines(),
 * and the entry code calls them later, so the installation has to come before the first edit. The
 * lambdas mostly convert: vectors to dynamic arrays, state bits to sets, service results to
 * counts. Calls that work on the current course go through SurCours, which moves the shared course
 * cursor. CoursGardes is the one state kept here between two changes of the working weeks.
 */
#include "screens/planning/domaines/InstallationSaisieDomaines.h"

#include <QCoreApplication>
#include <QTimer>


#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Diagnostics.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/Patience.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/FicheSaisieDomaine.h"
#include "screens/planning/domaines/PlaceFuture.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/selection/Confirmation.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {

namespace {

// The sheet's courses while the working weeks are empty: the next weeks
// give back those they show.
VT_INSTANCE_STATIQUE(CoursGardes, std::vector<uint32_t>)

using D = TypeDomaineHebdomadaire;

// Bit e stands for TypeEtatCours(e): 0b10010 gives states 1 and 4, and bits above the fifth are
// ignored. ConfirmerModificationDomaines tests the same layout when it shifts the byte by a
// course's state.
TypeEnsembleEtatCours EnsembleEtats(uint8_t bits) {
  TypeEnsembleEtatCours etats;
  for (uint8_t e = 0; e < 5; ++e)
    if ((bits >> e) & 1u) etats.Inclure(TypeEtatCours(e));
  return etats;
}

// Returns false before writing anything when the course cannot be read, so s then keeps what it
// held.
bool LireCours(uint32_t numero, TypeCoursSaisie& s) {
  TypeCoursXi c;
  if (!TCours::Lire(numero, c)) return false;
  s.numero = numero;
  s.pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
  s.fils = c.parente == uint8_t(TypeParenteCours::CoursFils);
  s.impose = c.etat == uint8_t(TypeEtatCours::Impose);
  // An imposed course counts as placed too. Code that tests `place` therefore covers both states,
  // and `impose` singles out the stricter one.
  s.place = s.impose || c.etat == uint8_t(TypeEtatCours::Pose);
  s.etat = c.etat;
  s.semainesCours = c.domaineCours.semaines;
  s.potentiel = c.domainePotentiel.semaines;
  s.nombreSeances = c.nombreSemaines;
  s.protege = CoursProtege(numero);
  return true;
}

// Each routine that moves the course cursor puts it back.
template <class F>
auto SurCours(uint32_t cours, F f) {
  // Built before the cursor moves, so that the position it restores is the caller's, on the early
  // return as well as after f().
  TPositionXi position(XiCours);
  using R = decltype(f());
  // When the table is not open or the course is not found, f is not run and the result is the
  // value-initialised one: false or zero for a plain type.
  if (!XiCours || !XiLire(XiCours, cours)) return R{};
  return f();
}

// The weeks of a placed course's place that will pose problems, over all
// the weeks but the locked ones: occupied, flagged by the other
// constraints, and on holidays; for one of its resources when given.
TypeDiagnosticPeriode DiagnosticCours(uint32_t cours, uint32_t ressource) {
  // Stays as constructed on each early return, so the caller gets a diagnostic with nothing in it
  // rather than an error.
  TypeDiagnosticPeriode r;
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return r;
  const auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
  // Works on the week bits: 0b1111 with week bit 0b0100 locked leaves 0b1011. If the port gives no
  // locked weeks, a default domain is subtracted instead.
  const D semaines = D::DepuisEntier64(DomainePlein.Semaines() & ~(verrouillees ? verrouillees() : D{}).Semaines());
  TDiagnostics* d = DiagnosticsCourants();
  if (!d) return r;
  // Has to run before the queries below, which read from d what this call works out for the
  // course.
  DiagnostiquerCours(cours, semaines, d, nullptr, nullptr, true);
  const uint32_t place = c.place;
  // Places run from 0 to NombrePlaces() - 1. A course whose place is outside that range has
  // nothing to look up.
  if (place >= d->NombrePlaces()) return r;
  if (ressource) {
    r.occupees = d->SemainesOccupeesRessource(place, ressource, 3, 0);
    r.signalees = d->SemainesContraintesRessource(place, ressource, 3, 0);
  } else {
    r.occupees = d->SemainesOccupees(place, 3);
    r.signalees = d->SemainesContraintes(place, 3);
  }
  // A week that is both occupied and flagged is kept as occupied alone, so the two kinds of cross
  // never fall on the same week: occupied 0b0110 and flagged 0b0011 leave flagged 0b0001. Holidays
  // are not reduced this way and may overlap either.
  r.signalees = D::DepuisEntier64(r.signalees.Semaines() & ~r.occupees.Semaines());
  r.feriees = d->SemainesFeriees(place, 3);
  return r;
}

}  // namespace

// The three arguments are plain function pointers, copied into the lambdas, so nothing refers to
// this call once it returns. Each may be null and is tested before use. Port members that are not
// assigned here, such as RessourceSelectionnee, keep what they held.
void InstallerSaisieDomaines(TConclusionCours conclure, TCoursDeLaFiche coursFiche,
                             TApresSemainesTravail apresSemainesTravail) {
  TypePortSaisieDomaines& p = PortSaisieDomaines();
  p.DroitModifierCours = [] { return DroitModifierCours(); };
  p.CoursFiche = [coursFiche] {
    TCardinalDynArray cours;
    if (coursFiche) coursFiche(cours);
    return std::vector<uint32_t>(cours.begin(), cours.end());
  };
  // Each kind of week goes out as a pair: the union over the sheet's courses, and the weeks on
  // which they differ. Union minus differences gives the weeks they have in common, which is how
  // the entry code finds what need not be added.
  p.SemainesFiche = [] {
    const TypeFicheCours& f = FicheCours();
    TypeSemainesFicheSaisie s;
    s.unionCours = f.SemainesCours;
    s.differencesCours = f.SemainesCoursDifferentes;
    s.unionPotentiel = f.SemainesPotentielles;
    s.differencesPotentiel = f.SemainesPotentiellesDifferentes;
    // This comes from the sheet's own list, whereas CoursFiche gives each family once, so the two
    // counts can differ. The entry code looks at both.
    s.nombreCours = f.Cours.Nombre;
    s.avecPere = f.NombrePeres > 0;
    // The bounds of the number of sessions, as the sheet's week synthesis
    // gives them for its mobile courses (0 when it holds none).
    if (f.Synthese.NombreMobilesPourBornes != 0) {
      s.minimumSeances = int32_t(f.Synthese.NombreSemainesMin);
      s.maximumSeances = int32_t(f.Synthese.NombreSemainesMax);
    }
    return s;
  };
  p.LireCours = LireCours;
  // m is a non-const reference that the check may write into, so the caller hands in a scratch
  // copy for each course.
  p.Evaluer = [](uint32_t cours, TypeParametresModificationDomaines& m) {
    return SurCours(cours, [&] { return VerifierModificationDomaines(m, false); });
  };
  p.Consequences = [](uint32_t cours, const TypeParametresModificationDomaines& m) {
    return ImpactModificationDomainesFamille(cours, m);
  };
  p.EtatsVerrouilles = [](bool unSeul) { return ParametresUtilisateur().OptionPlacement(unSeul); };
  p.SemainesTravail = [] { return ParametresUtilisateur().SemainesSelectionnees(); };
  p.SemainesVerrouillees = [] {
    const auto& f = PortsParametresUtilisateur().SemainesVerrouillees;
    return f ? f() : DomaineVide;
  };
  p.NombrePlaces = [] { return NombrePlaces(); };
  // The number of places doubles as the answer for "no place": with 50 places, 0 to 49 are real
  // and 50 means none. ConfirmerModificationDomaines compares with the same number, so both have
  // to keep using it.
  p.PlaceFuture = [] { return PlaceFutureDesGrilles(NombrePlaces()); };
  // The same user choice that lets a lesson be put on a holiday from the grid.
  p.PlacementSurJourFerie = [] { return ParametresUtilisateur().OccupationJoursFeries(); };
  p.SemainesRessourceDansCours = [](uint32_t ressource, uint32_t cours) {
    // The service answers through this variable. Starting from zero gives an empty domain if it
    // writes nothing.
    uint64_t semaines = 0;
    DomaineRessourceDansCours(ressource, cours, true, semaines, false, false);
    return D::DepuisEntier64(semaines);
  };
  // The port takes the resource first and the service takes the course first. Both are uint32_t,
  // so the compiler would not notice a swap.
  p.AjoutRessourceRefuse = [](uint32_t ressource, uint32_t cours) { return AjoutRessourceCoursRefuse(cours, ressource); };
  // The service is given the resource alone and works on the current course, hence the move of the
  // cursor.
  p.RetraitRessourceRefuse = [](uint32_t ressource, uint32_t cours) {
    return SurCours(cours, [&] { return RetraitRessourceRefuse(ressource); });
  };

  // Resource 0 asks for the diagnostic of the whole course, so 0 cannot stand for a real resource
  // here.
  p.Diagnostic = [](uint32_t cours) { return DiagnosticCours(cours, 0); };
  p.DiagnosticRessource = DiagnosticCours;
  p.SaisirPeriode = [](TypeSaisiePeriode& s) { return SaisirPeriode(s); };
  p.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  // Any answer other than ReponseOui counts as a refusal.
  p.Confirmer = [](const std::string& texte) { return DemanderConfirmation(texte) == ReponseOui; };
  p.ConfirmerRetrait = [](const std::string& texte) { return DemanderSuppression(texte) == ReponseOui; };
  // Returns whether the box was ticked, not how the message was closed.
  p.InformerAvecCoche = [](const std::string& texte, const std::string& titre, const std::string& coche) {
    bool etat = false;
    AfficherInformationAvecCoche(texte, coche, true, true, etat, titre);
    return etat;
  };

  // The return value is the number of courses the service puts in dest, which the entry code takes
  // as the number of courses changed.
  p.ModifierDomaines = [](const std::vector<uint32_t>& cours, const TypeParametresModificationDomaines& m) {
    TCardinalDynArray dest;
    ModifierDomainesTableauParService(TCardinalDynArray(cours.begin(), cours.end()), m.ADPAAjouter, m.ADPAEnlever,
                                      m.ADCAAjouter, m.ADCAEnlever, m.ADAffecteViaPeriode, m.ANouvNbSeances,
                                      m.AOnForce, EnsembleEtats(m.AEtatsOuLeVerrouillageEstActifEnMono),
                                      m.APlacementSurJourFerie, m.APlaceFutur, m.AOnForcePlacementCours,
                                      m.ADeplacementDomaineAEnleverVersDomaineAJouter, m.APeriodeAffichage, dest);
    return uint32_t(dest.size());
  };
  p.Supprimer = [](const std::vector<uint32_t>& cours, const D& semaines, uint8_t etats) {
    uint32_t echecs = 0;
    const TCardinalDynArray tableau(cours.begin(), cours.end());
    SupprimerTableauCoursParService(tableau, semaines, EnsembleEtats(etats), echecs);
    // The service reports failures and the port wants successes: 3 courses with 1 failure give 2.
    // Capping the failures at the table's size keeps the unsigned subtraction from wrapping round.
    return uint32_t(tableau.size() - std::min<size_t>(echecs, tableau.size()));
  };
  p.RendreCumulables = [](const std::vector<uint32_t>& cours) {
    ModifierProprietesPlacementTableauParService(TCardinalDynArray(cours.begin(), cours.end()), true,
                                                 TypeMobiliteCours::Cumulable);
  };
  p.ModifierDomaineRessource = [](uint32_t ressource, const std::vector<uint32_t>& cours,
                                  const TypeDemandeModificationDomaineRessource& d) {
    return ModifierDomaineRessourceTableauParService(ressource, TCardinalDynArray(cours.begin(), cours.end()),
                                                     d.aAjouter, d.aEnlever, d.creerSiInexistante,
                                                     d.affectationPartielle, d.remplacement);
  };

  // The working weeks decide which courses the lists and grids show: each
  // course's visibility is taken again, the sheet keeps those still shown.
  p.ModifierSemainesTravail = [apresSemainesTravail, coursFiche](const D& semaines) {
    std::vector<uint32_t>& gardes = CoursGardes();
    // Tested before the new weeks are stored, because it also looks at the weeks in force until
    // now. The list is taken again when either the old or the new weeks are empty and the sheet
    // still holds courses; an empty sheet leaves the earlier list alone, so it survives until
    // weeks are chosen again.
    if ((semaines.EstVide() || ParametresUtilisateur().SemainesSelectionnees().EstVide()) && FicheCours().Cours.Nombre) {
      TCardinalDynArray cours;
      if (coursFiche) coursFiche(cours);
      gardes.assign(cours.begin(), cours.end());
    }
    if (const auto& masquer = EcransFicheCours().MasquerBlocsGrille) masquer();
    ParametresUtilisateur().DefinirSemainesSelectionnees(semaines);
    // Every course's visibility is taken again: long on a large base.
    if (apresSemainesTravail) Patienter(SaisieDomainesTraitementEnCours.Texte(), apresSemainesTravail);
    // With empty weeks the kept list waits for the next call. With nothing kept there is nothing
    // to put back.
    if (semaines.EstVide() || gardes.empty()) return;
    // The sheet loads back those the new weeks show, and shows itself.
    for (uint32_t c : gardes) AjouterIndice(FicheCours().Cours, c);
    // Emptied once used, so that a later change of weeks does not bring the same courses back into
    // the sheet.
    gardes.clear();
    RechargerFicheSurPeriode(false);
    if (const auto& afficher = EcransFicheCours().AfficherFicheCours) afficher();
  };
  p.Conclure = [conclure](const std::vector<uint32_t>& cours, uint32_t faits, uint32_t demandes) {
    // The fixed flags ask for the courses and the current display to be refreshed and say that
    // this is not a deletion.
    if (conclure) conclure(TCardinalDynArray(cours.begin(), cours.end()), faits, demandes, true, true, false);
  };
  p.ActualiserAffichagesCours = [](const std::vector<uint32_t>& cours) {
    if (const auto& f = EcransFicheCours().ActualiserAffichagesCoursEnsemble)
      f(TCardinalDynArray(cours.begin(), cours.end()));
  };
  p.MasquerBlocs = [] {
    if (const auto& f = EcransFicheCours().MasquerBlocsGrille) f();
  };
  p.SignalerModificationBase = [] { SignalerModificationBase(); };
  p.ApresSucces = [](int32_t) {
    if (const auto& f = EcransFicheCours().RafraichirAffichageCourant) f();
  };
  p.ApresEchec = [] {
    if (const auto& f = EcransFicheCours().AfficherFicheCours) f();
    if (const auto& f = EcransFicheCours().RafraichirAffichageCourant) f();
  };
  // A block moved or dropped on a grid: the main window's week bar takes the
  // sheet's weeks again once the events in hand are through, once however
  // often the grid asks meanwhile.
  TypePortsGrilleCours grilles = PortsGrilleCours();
  // Three calls during one event lead to a single refresh: the first sets the flag and starts the
  // timer, the other two return at once.
  grilles.ActualisationDomaines = [] {
    static bool demandee = false;
    if (demandee) return;
    // Without an application object there is no event loop to wait for, so the bar is refreshed
    // straight away.
    if (!QCoreApplication::instance()) return ActualiserBarreDomaines();
    demandee = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
      // Cleared before the refresh, so that a request made while the bar is being refreshed starts
      // a new timer instead of being lost.
      demandee = false;
      ActualiserBarreDomaines();
    });
  };
  // A course selected alone on a grid: the bar shows its weeks.
  grilles.ActualiserSemainesCoursPlannings = grilles.ActualisationDomaines;
  // The set of grid ports was copied, two members were replaced, and the whole is handed back.
  // Callbacks installed earlier for the other members are kept that way.
  InstallerPortsGrilleCours(std::move(grilles));
  // A user's parameters read: the week bar shows the weeks he works on.
  PortsFluxParametresUtilisateur().SemainesLues = [] { ActualiserBarreDomaines(); };
}

}  // namespace vt
