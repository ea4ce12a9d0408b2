#include "domain/InstallationCrochets.h"

#include <algorithm>
#include <array>
#include <climits>
#include <set>

#include "base/creation/ParametrageCreation.h"
#include "base/creation/TraitementApresLecture.h"
#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "base/verification/VerificationBase.h"
#include "data/apports/MiseAJourApports.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/PortsTables.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupMemoCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/familles/SupFamille.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/TableRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/OutilsDomaine.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/CompactageCours.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/Occupation.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/Placement.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/semaines/ModificationDomaines.h"
#include "domain/services/TraitementsCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/sites/Sites.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_Salle.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

TParametresConfiguration* Configuration() { return ParametresConfigurationDe(BaseCourante()); }
TParametresStatutProfesseur* Statuts() { return ParametresStatutProfesseurDe(BaseCourante()); }

using outils_domaine::Courant;

// ---- A new resource's values -----------------------------------------------------------------

void InstallerValeursRessources() {
  TypePortRessources port = PortRessources();
  // A base without its configuration answers the configuration's own defaults.
  port.GestionParEleves = [] {
    const TParametresConfiguration* c = Configuration();
    return !c || c->GestionParEleves();
  };
  port.GestionEffectifSaisi = [] {
    const TParametresConfiguration* c = Configuration();
    return !c || c->GestionEffectifSaisi();
  };
  port.IndicatifSMSDefaut = []() -> std::string {
    const TParametresConfiguration* c = Configuration();
    return c ? c->IndicatifSMSDefaut() : "+33";
  };
  port.CiviliteParDefaut = [] { return NumeroCiviliteVide(); };
  port.StatutLePlusProche = [] { return ChercherStatutDeRapport(4887.0); };
  port.StatutParDefaut = [] { return NumeroStatutParDefaut(); };
  // The statutory base's import reads its T2 here as well.
  port.T2DuStatut = [](uint32_t statut, int32_t t1) { return QuotiteT2DuStatut(statut, t1); };
  port.NbMoisParDefaut = [] {
    const TParametresStatutProfesseur* s = Statuts();
    return s ? s->NbMoisParDefaut : 12;
  };
  port.EffectifClasseParDefaut = [] { return ParametresUtilisateur().EffectifClasseParDefaut(); };
  port.CapaciteSalleParDefaut = [] { return ParametresUtilisateur().EffectifSalleParDefaut(); };
  // The owner of a new resource is whoever is logged in.
  port.UtilisateurConnecte = [] {
    TypeReferenceUtilisateur utilisateur;
    utilisateur.DepuisChaine(LoginCourant());
    return utilisateur;
  };
  // Among resources without code and name, only the first is the default
  // one while a verification runs: the others are checked as any resource.
  port.VerificationEnCours = [] { return EtatVerification().EnCours(); };
  port.ModifierSiteSalle = [](uint32_t salle, uint32_t site) {
    return ServiceParDefaut<IServiceSalle>()->ModifierSite(salle, site);
  };
  InstallerPortRessources(std::move(port));

  TypePortsTables tables = PortsTables();
  tables.ActivationCFA = [] {
    const TParametresConfiguration* c = Configuration();
    return c && c->ActivationCFA();
  };
  tables.ApportEnAnnuel = [] {
    const TParametresStatutProfesseur* s = Statuts();
    return !s || s->ApportEnAnnuel;
  };
  tables.ApportParDefaut = [] {
    const TParametresStatutProfesseur* s = Statuts();
    return s ? s->ApportParDefaut : 0;
  };
  // Through its service, as every change of the set; a refusal leaves it as it was.
  tables.DefinirApportEnAnnuel = [](bool annuel) {
    AppelerService<IServiceParametresStatutProfesseur>(
        [&](IServiceParametresStatutProfesseur& s) { s.ModifierApportEnAnnuel(annuel); });
  };
  tables.LireProfesseur = [](uint32_t professeur, uint32_t& statut, int32_t& apport) {
    return LireProfesseurPourStatuts(professeur, statut, apport);
  };
  // A subject named by an imported label is made through its service, so
  // that a refusal leaves nothing half made.
  tables.CreerMatiere = [](const std::string& libelle) {
    uint32_t matiere = 0;
    if (!AppelerService<IServiceMatiere>([&](IServiceMatiere& s) { return s.Creer("", libelle, matiere); }))
      return 0u;
    return matiere;
  };
  // Each course of the subject current in turn, in creation order.
  tables.ParcourirCoursDeMatiere = [](uint32_t matiere, const std::function<bool(void*)>& routine, void* argument) {
    if (!XiCours || !routine) return false;
    std::vector<uint32_t> cours;
    const TypeCoursXi* sansCle = nullptr;
    ParcourirIndex(XiCours, 3, sansCle, [&](const TypeCoursXi& c, uint32_t n) {
      if (c.matiere == matiere) cours.push_back(n);
      return true;
    });
    std::sort(cours.begin(), cours.end());
    TPositionSauvee position(XiCours);
    for (uint32_t n : cours)
      if (XiLire(XiCours, n) && routine(argument)) return true;
    return false;
  };
  InstallerPortsTables(std::move(tables));
}

// ---- The grids' availability writes ------------------------------------------------------------

void InstallerEcrituresDisponibilites() {
  TypePortOccupation& port = PortOccupation();
  using GD = TypeGenreDisponibilite;
  using D = TypeDomaineHebdomadaire;
  port.SupprimerDisponibilitesRessource = [] {
    const uint32_t r = Courant(XiRessource);
    return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.SupprimerDisponibilites(r); });
  };
  port.AjouterDisponibiliteRessource = [](GD genre, uint32_t debut, uint32_t fin, const D& semaines) {
    const uint32_t r = Courant(XiRessource);
    return AppelerService<IServiceRessource>(
        [&](IServiceRessource& s) { return s.AjouterDisponibilite(r, debut, fin, semaines, genre); });
  };
  port.SupprimerDisponibilitesCoursDuGenre = [](GD genre) {
    const uint32_t c = Courant(XiCours);
    return AppelerService<IServiceCours>([&](IServiceCours& s) { return s.SupprimerDisponibilitesDuGenre(c, genre); });
  };
  port.EnleverDisponibiliteCours = [](GD genre, uint32_t debut, uint32_t fin, const D& semaines) {
    const uint32_t c = Courant(XiCours);
    return AppelerService<IServiceCours>(
        [&](IServiceCours& s) { return s.EnleverDisponibilite(c, debut, fin, semaines, genre); });
  };
  port.AjouterDisponibiliteCours = [](GD genre, uint32_t debut, uint32_t fin, const D& semaines) {
    const uint32_t c = Courant(XiCours);
    return AppelerService<IServiceCours>(
        [&](IServiceCours& s) { return s.AjouterDisponibilite(c, debut, fin, semaines, genre); });
  };
  // Closing a series of changes: a course deleted meanwhile is passed over,
  // and a son whose father is listed leaves its family's refresh to him.
  port.CoursLisible = [](uint32_t cours) {
    TypeCoursXi c;
    return TCours::Lire(cours, c);
  };
  port.PereDuCoursListe = [](uint32_t cours) {
    const uint32_t pere = TCours::NumeroCoursOuPere(cours);
    return pere != 0 && pere != cours && ContientIndice(CoursModifies(), pere);
  };
}

// ---- How far the current course may grow --------------------------------------------------

// The places before the course's start (upward) or after its end, in its day,
// free for it over its course weeks among the weeks given; the least over a
// father's sons. A course not placed bounds nothing; one whose course weeks
// miss the weeks keeps its duration.
uint32_t ExtensionPossibleCoursCourant(bool versLeHaut, bool valeursPlaces, uint64_t semaines) {
  const uint32_t parJour = PlacesParJour();
  uint32_t borne = parJour;
  TypeCoursXi courant;
  const uint32_t numero = Courant(XiCours);
  if (!parJour || !TCours::Lire(numero, courant)) return borne;
  TCardinalDynArray cours{numero};
  if (Parente(courant) == TypeParenteCours::CoursPere) TCours::ListeFils(numero, cours);
  TPositionSauvee position(XiCours);
  for (uint32_t n : cours) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c) || !EstPlace(c.etat)) continue;
    const uint64_t domaine = c.domaineCours.semaines.Semaines();
    const uint64_t w = semaines & domaine;
    if (SemainesVidesRelation(w)) {
      borne = std::min(borne, uint32_t(c.duree));
      continue;
    }
    TValPlaces valeurs(NombrePlaces());
    TDiagnostics diagnostics(NombrePlaces());
    TypeMeilleurePlace resultat;
    MeilleurePlace(n, TypeDomaineHebdomadaire::DepuisEntier64(w), &valeurs, resultat, 0, 0, false, true, false,
                   valeursPlaces ? nullptr : &diagnostics);
    // Symptoms 1 to 4: the place is occupied (locked, softly locked or protected).
    constexpr TypeEnsembleSymptomes occupe =
        (1u << DOccupe) | (1u << DOccupeVerrouille) | (1u << DOccupeVerrouilleSouple) | (1u << DOccupeProtege);
    auto libre = [&](uint32_t place) {
      if (valeursPlaces) return (valeurs.SemainesImpossibles(place).Semaines() & domaine) == 0;
      return (diagnostics.SymptomesTous(place, TypeDomaineHebdomadaire::DepuisEntier64(w)) & occupe) == 0;
    };
    const uint32_t debutJour = c.place / parJour * parJour;
    uint32_t duree = c.duree;
    if (versLeHaut) {
      for (uint32_t p = c.place; p > debutJour && libre(p - 1); --p) ++duree;
    } else {
      for (uint32_t p = c.place + c.duree; p < debutJour + parJour && libre(p); ++p) ++duree;
    }
    borne = std::min(borne, duree);
  }
  return borne;
}

// ---- Course places after reading ------------------------------------------------------------

using outils_domaine::Chevauchent;

// Whether every resource of the course is free at [place, place + duree) in
// the weeks: a group always is; a room while the headcounts of the courses
// in it there stay within its capacity; any other resource while none of its
// other placed courses meets those places and weeks.
bool RessourcesLibresALaPlace(uint32_t cours, uint32_t effectif, uint32_t place, uint32_t duree, uint64_t semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t relation : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(relation, r) || r.genre == G::Groupe) continue;
    const uint64_t semainesRessource = semaines & r.semaines;
    if (SemainesVidesRelation(semainesRessource)) continue;
    TCardinalDynArray autres;
    TRelationCours::RelationsDeLaRessource(r.ressource, autres);
    // A room's head-count is counted week by week: two courses that share
    // it in different weeks never sit in it together.
    std::array<uint64_t, 56> occupes{};
    for (uint32_t s = 1; s < occupes.size(); ++s)
      if (semainesRessource >> s & 1u) occupes[s] = effectif;
    for (uint32_t autre : autres) {
      TypeRelationCoursXi a;
      TypeCoursXi c;
      if (!TRelationCours::Lire(autre, a) || a.cours == cours || !TCours::Lire(a.cours, c)) continue;
      if (!EstPlace(c.etat) || Parente(c) == TypeParenteCours::CoursPere) continue;
      const uint64_t communes = a.semaines & c.domaineCours.semaines.Semaines() & semainesRessource;
      if (!SemainesSeRencontrent(communes, semainesRessource)) continue;
      if (!Chevauchent(place, duree, c.place, c.duree)) continue;
      if (r.genre != G::Salle) return false;
      for (uint32_t s = 1; s < occupes.size(); ++s)
        if (communes >> s & 1u) occupes[s] += c.effectif;
    }
    // A room of capacity 0 holds any head-count, as the course checks have it.
    TypeRessourceXi salle;
    if (r.genre == G::Salle && TRessource::Lire(r.ressource, salle) && salle.effectifSaisi != 0 &&
        std::any_of(occupes.begin(), occupes.end(), [&](uint64_t n) { return n > salle.effectifSaisi; }))
      return false;
  }
  return true;
}

}  // namespace

bool CorrigerPlacesDesCours(TSupNetBase& base, bool conversion) {
  TNetCours* table = TableCours(&base);
  if (!table || !XiCours) return false;
  std::vector<uint32_t> numeros;
  const TypeCoursXi* sansCle = nullptr;
  ParcourirIndex(XiCours, 3, sansCle, [&](const TypeCoursXi&, uint32_t n) {
    numeros.push_back(n);
    return true;
  });
  // In creation order: a course put back counts for those that follow it.
  std::sort(numeros.begin(), numeros.end());
  const uint32_t placesParJour = PlacesParJour();
  const uint32_t nonPlace = table->NombrePlaces();
  bool change = false;
  for (uint32_t n : numeros) {
    TypeCoursXi c;
    if (!TCours::Lire(n, c)) continue;
    TypePositionCoursConvertie avant;
    const bool convertie = conversion && EstPlace(c.etat) && LirePositionCoursAvantConversion(table, c.ident, avant);
    if (c.duree == 0) {
      c.duree = placesParJour;
      c.etat = uint8_t(TypeEtatCours::EnEchec);
      c.place = nonPlace;
    } else if (convertie) {
      c.domaineCours.semaines = avant.domaine;
      if (Parente(c) == TypeParenteCours::CoursPere) {
        c.place = nonPlace;
      } else if (avant.place < nonPlace && uint64_t(avant.place) + c.duree <= nonPlace &&
                 RessourcesLibresALaPlace(n, c.effectif, avant.place, c.duree, avant.domaine.Semaines())) {
        c.place = avant.place;
      } else {
        c.place = nonPlace;
        c.etat = uint8_t(TypeEtatCours::EnEchec);
      }
    } else {
      continue;
    }
    XiModifierArticle(XiCours, n, &c);
    change = true;
  }
  return change;
}

bool LireCoursPourMatierePerso(uint32_t cours, TypeCoursPourMatierePerso& lu) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return false;
  lu.matiere = c.matiere;
  lu.ressources.clear();
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    lu.ressources.emplace_back(uint32_t{r.ressource}, uint64_t{r.semaines});
  });
  return true;
}

void InstallerCrochetsDomaine() {
  InstallerValeursRessources();
  // The courses that placements outside the service left to be looked at
  // again are numbers of one base: a base made or released drops them.
  for (const TypeEtapeBase etape : {TypeEtapeBase::ApresInitialiserDonnees, TypeEtapeBase::Vider})
    AbonnerEtapeBase(etape, [](TSupNetBase&) { ViderCoursAReexaminer(); });
  // The personalised subjects read a course's subject and its relations
  // (the subject a course shows for a resource, in prints and lists).
  InstallerLecteurCoursMatierePerso(LireCoursPourMatierePerso);
  InstallerTauxOccupation();
  AbonnerCreationParametresTemps();
  // A new base's site pauses were first counted on the grid in force when
  // its parameters were made (the base open before it): they are set again
  // on its own grid; then its occupation figures are computed on it. Once,
  // however often the program registers its units.
  static const bool sitesAbonnes = [] {
    AbonnerCreationBase([](TNetBase& base, const TSupParametrageCreationBase&) {
      if (!base.DictionnaireParametres()) return;
      if (auto* sites = dynamic_cast<TParametresSite*>(base.DictionnaireParametres()->Parametres("SIT")))
        sites->Initialiser();
      RecalculerVolumesToutesRessources();
    });
    return true;
  }();
  (void)sitesAbonnes;
  InstallerCrochetsRessourcesDuCours();
  // A son's availabilities are its father's.
  TypePortDisponibilites disponibilites = PortDisponibilites();
  disponibilites.NumeroCoursPere = [](uint32_t cours) { return TCours::NumeroCoursOuPere(cours); };
  // A course's availabilities changed: the course is rewritten unchanged, so
  // that inside a user operation it carries that operation's stamp. The
  // availability tables and the course table are those of the open base.
  disponibilites.RafraichirCours = [](uint32_t cours) {
    if (TNetCours* table = TableCours(BaseCourante())) table->RafraichirCours(cours);
  };
  InstallerPortDisponibilites(std::move(disponibilites));
  InstallerEcrituresDisponibilites();
  // The verification's repair of a course whose typology is lost goes
  // through the course service, as every user change.
  CrochetsCours().ModifierTypologieParService = [](uint32_t cours, uint32_t typologie) {
    ModifierTypologieCoursParService(cours, typologie, DomainePlein);
    TypeCoursXi c;
    return TCours::Lire(cours, c) && c.typologie == typologie;
  };
  CrochetsCours().MemoExiste = [](uint32_t memo) { return XiMemoCours && XiExiste(XiMemoCours, memo); };
  // The memo texts the course lists, texts and compaction compare.
  TypePortAccesCours acces = PortAccesCours();
  acces.TexteDuMemo = [](uint32_t memo, std::string& texte) { return LireMemoCours(memo, texte); };
  acces.ExtensionPossible = ExtensionPossibleCoursCourant;
  // The sites of the rooms of a course without a site of its own.
  acces.SitesEnUsage = [](uint32_t cours, uint64_t semaines) {
    std::set<uint32_t> sites;
    const auto utilises =
        Sites().SitesUtilisesParCours(TypeDomaineHebdomadaire::DepuisEntier64(semaines), {cours}, 0);
    if (utilises) utilises->Parcourir([&](TUsedSite& u) {
        sites.insert(u.Site());
        return false;
      });
    return sites;
  };
  // A class with its TD groups and options, a part with its classes: the
  // resource itself comes first, each other once.
  acces.RessourcesLiees = [](uint32_t ressource) {
    TCardinalDynArray liees{ressource};
    if (!XiRessource) return liees;
    TPositionSauvee position(XiRessource);
    if (!XiLire(XiRessource, ressource)) return liees;
    AppliquerAuxRessourcesLiees(
        false, false,
        [&](void*) {
          const uint32_t n = XiArticleCourant(XiRessource);
          if (std::find(liees.begin(), liees.end(), n) == liees.end()) liees.push_back(n);
          return false;
        },
        nullptr);
    return liees;
  };
  InstallerPortAccesCours(std::move(acces));
  TPortsTraitementApresLecture& apresLecture = PortsTraitementApresLecture();
  apresLecture.CorrigerPlacesCours = CorrigerPlacesDesCours;
  // An older base of an apprenticeship centre has its "CFA" family of resources.
  apresLecture.FamilleCFAExiste = [](TSupNetBase&) {
    const auto nom = TypeChaineCourte30::De(NomFamilleCFA);
    for (TypeGenreFamilles genre : {GF_Professeurs, GF_Classes, GF_Salles})
      if (NumeroFamilleParNomEtGenre(nom, genre) != 0) return true;
    return false;
  };
  // A grid conversion takes its owner from a range it could not move: the
  // record would name no resource and no course.
  apresLecture.SupprimerDisponibilitesSansProprietaire = [](TSupNetBase&) {
    bool supprimees = false;
    for (void* xi : {XiDisponibiliteRessource, XiDisponibiliteCours}) {
      std::vector<uint32_t> sansProprietaire;
      // Owner 0 comes first in the owner index.
      const TypeDisponibiliteXi* depuisLePremier = nullptr;
      ParcourirIndex(xi, IndexDisponibiliteProprietaire, depuisLePremier,
                     [&](const TypeDisponibiliteXi& d, uint32_t n) {
                       if (d.Article != 0) return false;
                       sansProprietaire.push_back(n);
                       return true;
                     });
      for (uint32_t n : sansProprietaire) supprimees |= XiSupprimerArticle(xi, n);
    }
    return supprimees;
  };
  // An apprenticeship centre counts service per year: a base still weekly
  // has every teacher's figure turned into a year's.
  apresLecture.PasserStatutsEnAnnuel = [](TSupNetBase& base) {
    TParametresStatutProfesseur* statuts = ParametresStatutProfesseurDe(&base);
    if (!statuts || statuts->ApportEnAnnuel || !XiRessource) return false;
    statuts->ModifierApportEnAnnuel(true);
    TPositionSauvee position(XiRessource);
    ParcourirRessourcesDuGenre(G::Professeur, [] {
      int32_t& service = XiRessource->prof.quotiteService;
      service = int32_t(std::clamp<int64_t>(int64_t(service) * 52, INT32_MIN, INT32_MAX));
      XiModifier(XiRessource);
      return false;
    });
    return true;
  };
  // Bases before 5.0.1 gave contributions to classes and cursus: each
  // becomes the contribution of a module of that name.
  apresLecture.ConvertirApportsEnApportsDeModule = [](TSupNetBase&) { ConvertirApportsAvant501(); };
  apresLecture.CompacterCoursApresConversion = [](TSupNetBase&) { CompacterCoursPeres(); };
  apresLecture.ModulesOuCursusExistent = [](TSupNetBase& base) {
    for (const char* nom : {"MODULE", "RELATIONCURSUSMODULE"})
      if (TNetXi* table = base.TableParNom(nom); table && table->NombreArticles() != 0) return true;
    return false;
  };
  // Once a base is read, the families whose hours are cumulated follow its
  // configuration (the placement data made them before it was read).
  TypeFournisseursBase fournisseurs = FournisseursBase();
  fournisseurs.InitialiserFamillesCumulees = InitialiserFamillesCumulees;
  InstallerFournisseursBase(std::move(fournisseurs));
  // The user's parameters of 6.0.4 and 6.0.5 came with courses left without
  // resources on some of their weeks: the user is told once, when one of
  // them is his to see.
  PortsFluxParametresUtilisateur().SignalerCoursVidesExtraits = [] {
    if (!XiCours) return;
    TPositionSauvee position(XiCours);
    for (uint32_t cours : CoursRelationsIncoherentes(true)) {
      if (!XiLire(XiCours, cours) || !CoursCourantVisible()) continue;
      AfficherBoiteDeDialogue(true, SupParametreUtilisateurActiverExtraire.Texte(),
                              SupParametreUtilisateurCoursVides.Texte(), true, 0, 0, 0, nullptr, BD_OK, GB_Information);
      return;
    }
  };
}

}  // namespace vt
