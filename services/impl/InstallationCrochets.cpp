#include "services/impl/InstallationCrochets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "base/creation/TraitementApresLecture.h"
#include "base/product/SupNetBase.h"
#include "data/apports/MiseAJourApports.h"
#include "data/apports/SupApportMatiere.h"
#include "data/courrier/SupCourrier.h"
#include "data/cours/SupMemoCours.h"
#include "data/cursus/SupCursus.h"
#include "data/familles/SupRelationFamille.h"
#include "data/libelles/SupLibelles.h"
#include "data/modules/SupModule.h"
#include "data/programmes/SupProgramme.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/sms/SupSMS.h"
#include "database/transactions/ResultatsBase.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Groupe.h"
#include "services/contrats/ServiceVT_JourFerie.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/contrats/ServiceVT_SMS.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/contrats/ServiceVT_Tests.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/Refus.h"
#include "services/impl/RefusAppels.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceParametresTemps.h"
#include "services/impl/ServiceRessource.h"
#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

TPossede<TArrayOfNumero> TableauDe(const TCardinalDynArray& numeros) {
  TPossede<TArrayOfNumero> tableau = NouveauTableauNumeros();
  for (uint32_t n : numeros) tableau->Ajouter(n);
  return tableau;
}

// Letters and text messages sent to a teacher; a base offering no such
// service keeps no such records.
template <class I>
void SupprimerEnvoisAuProfesseur(const TCardinalDynArray& envois) {
  if (envois.empty()) return;
  TNetBase* base = NetBaseApplication(ContexteParDefaut);
  IPtr<I> service = base ? base->ListeProxiesServices()->ObtenirService(I::IID).template Query<I>() : IPtr<I>();
  if (service) LeverSiRefus(service->SupprimerTableau(envois, OOT_ContinuerSiErreur));
}

// Whatever names a resource goes before it: nothing may be left pointing at
// a deleted article. Each step raises the refusal of the service it calls,
// so that the whole deletion rolls back.
void InstallerSuppressionRessource() {
  TPortsServiceRessource ports = PortsServiceRessource();
  // The programmes lose the service of a deleted class, TD group or option.
  ports.DetacherDesProgrammes = [](uint32_t ressource) {
    TCardinalDynArray programmes;
    ProgrammesLiesALaRessource(ressource, false, programmes);
    for (uint32_t programme : programmes) {
      try {
        ServiceParDefaut<IServiceProgramme>()->EnleverLeServiceAssocie(programme);
      } catch (const EResultat&) {
        // A programme that keeps it names nothing that goes on existing.
      }
    }
  };
  ports.EnleverSousFamilles = [](uint32_t ressource, uint8_t genre) {
    TNumeroEtGenreFamille element(ressource, TypeGenreFamilles(genre));
    LeverSiRefus(ServiceParDefaut<IServiceFamille>()->EnleverSousFamillesAElementDuGenre(&element, OOT_AnnulerSiErreur));
  };
  ports.SupprimerApports = [](uint32_t ressource) {
    TPossede<TNumeroEtGenreApport> apport(Nouveau<TNumeroEtGenreApport>(ressource, TNumeroEtGenreApport::GA_Ressource));
    LeverSiRefus(
        ServiceParDefaut<IServiceApportMatiere>()->SupprimerApportsDeLElementDuGenre(apport.get(), OOT_AnnulerSiErreur));
  };
  // A teacher's programmes, letters and text messages go with him, after
  // what the teacher and document services delete.
  ports.SupprimerDependancesProfesseur = [suite = ports.SupprimerDependancesProfesseur](uint32_t professeur) {
    if (suite) suite(professeur);
    TCardinalDynArray programmes;
    if (ProgrammesDeLaRessource(professeur, programmes) > 0) {
      TPossede<TArrayOfNumero> tableau = TableauDe(programmes);
      LeverSiRefus(ServiceParDefaut<IServiceProgramme>()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    }
    SupprimerEnvoisAuProfesseur<IServiceCourrierEnvoye>(CourriersDuDestinataire(DestinataireEnseignant, professeur));
    SupprimerEnvoisAuProfesseur<IServiceSMS>(SMSDuDestinataire(DestinataireEnseignant, professeur));
  };
  // The course relations, without the sons; one the course service kept
  // would name a resource that no longer exists.
  ports.SupprimerRelationsCours = [](uint32_t ressource) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(ressource, relations);
    if (relations.empty()) return;
    SupprimerRelationsCours(relations, false);
    relations.clear();
    TRelationCours::RelationsDeLaRessource(ressource, relations);
    if (!relations.empty()) Refuser<TResultatBaseSuppressionImpossible>();
  };
  // The courses of a subject that the resource takes part in, fathers left out.
  ports.NombreCoursMatiere = [](uint32_t matiere, uint32_t ressource) {
    TCardinalDynArray cours;
    TRelationCours::CoursDeLaRessourceSaufPeres(ressource, cours);
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    uint32_t nombre = 0;
    for (uint32_t n : cours) {
      TypeCoursXi c;
      if (TCours::Lire(n, c) && c.matiere == matiere) ++nombre;
    }
    return nombre;
  };
  InstallerPortsServiceRessource(std::move(ports));
}

void InstallerServiceCours() {
  // A resource joins a placed course only in the weeks where none of its
  // other placed courses takes those places.
  TPortsServiceCours& cours = PortsServiceCours();
  cours.SemainesLibresRessource = [](uint32_t ressource, uint32_t numero, uint64_t semaines) {
    TypeCoursXi c;
    if (!TCours::Lire(numero, c) || !EstPlace(c.etat) || Parente(c) == TypeParenteCours::CoursPere || c.duree == 0)
      return semaines;
    return semaines & ~SemainesRessourcePrise(ressource, c.place, c.duree, semaines, numero);
  };
  // The memo table, changed inside the course service's transaction: a
  // refusal of the table rolls the whole change back.
  cours.LireMemo = [](uint32_t memo, std::string& texte) { return LireMemoCours(memo, texte); };
  cours.CreerMemo = [](const std::string& texte) {
    TNetMemoCours* table = TableMemosCours(BaseCourante());
    if (!table) Refuser<TResultatBaseContexteIncorrect>();
    TypeMemoCoursXi m{};
    m.texte = TypeChaineCourte255::De(texte);
    uint32_t memo = 0;
    LeverSiRefus(table->CreerArticle(&m, memo));
    return memo;
  };
  cours.ModifierMemo = [](uint32_t memo, const std::string& texte) {
    TNetMemoCours* table = TableMemosCours(BaseCourante());
    TypeMemoCoursXi m{};
    if (!table || !LireEnregistrement(XiMemoCours, memo, &m, sizeof m)) Refuser<TResultatBaseContexteIncorrect>();
    m.texte = TypeChaineCourte255::De(texte);
    LeverSiRefus(table->ModifierArticle(memo, &m));
  };
  cours.SupprimerMemo = [](uint32_t memo) {
    TNetMemoCours* table = TableMemosCours(BaseCourante());
    if (!table) Refuser<TResultatBaseContexteIncorrect>();
    LeverSiRefus(table->SupprimerArticle(memo));
  };
}

// The steps of the processing after reading that are service calls; their
// refusals are ignored, as the wrappers of the repairs answer false.
void InstallerTraitementApresLecture() {
  TPortsTraitementApresLecture& ports = PortsTraitementApresLecture();
  ports.SupprimerRelationsFamilleZero = [](TSupNetBase&) {
    TPossede<TArrayOfNumero> relations = NouveauTableauNumeros();
    if (RelationsDeLaFamille(0, relations.get()) == 0) return false;
    AppelerService<IServiceFamille>([&](IServiceFamille& s) {
      return s.SupprimerTableauRelationsFamille(relations.get(), OOT_ContinuerSiErreur);
    });
    return true;
  };
  // Every TD group and option loses its availabilities, and so does the
  // room the table's search of the first room lands on.
  ports.SupprimerDisponibilitesTDOptions = [](TSupNetBase&) {
    TCardinalDynArray ressources, options;
    TRessource::RessourcesDuGenre(G::TD, ressources);
    TRessource::RessourcesDuGenre(G::Option, options);
    ressources.insert(ressources.end(), options.begin(), options.end());
    TCardinalDynArray salles;
    TRessource::RessourcesDuGenre(G::Salle, salles);
    if (!salles.empty()) ressources.push_back(salles.front());
    for (uint32_t r : ressources)
      AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.SupprimerDisponibilites(r); });
  };
  ports.MettreAJourEffectifsGroupes = [](TSupNetBase&) {
    AppelerService<IServiceGroupe>(
        [](IServiceGroupe& s) { return s.MettreAJourEffectifCalculeTousLesGroupes(OOT_ContinuerSiErreur); });
  };
  // Older bases computed a course's head-count from its groups without
  // storing it: each course stores what it computed, through the service.
  ports.RecalculerEffectifsCours = [](TSupNetBase&) {
    if (!XiCours) return;
    std::map<uint32_t, TCardinalDynArray> parEffectif;
    {
      TPositionXi position(XiCours);
      const TypeCoursXi* sansCle = nullptr;
      std::vector<uint32_t> cours;
      ParcourirIndex(XiCours, 3, sansCle, [&](const TypeCoursXi&, uint32_t n) {
        cours.push_back(n);
        return true;
      });
      for (uint32_t n : cours)
        if (XiLire(XiCours, n)) parEffectif[EffectifCalcule()].push_back(n);
    }
    for (const auto& [effectif, cours] : parEffectif)
      AppelerService<IServiceCours>(
          [&](IServiceCours& s) { return s.ModifierEffectifTableau(cours, effectif, OOT_ContinuerSiErreur); });
  };
  // Before part links existed, two TD groups or options were joined by a
  // resource relation: each becomes a part link in either direction, then
  // the rooms take the sites of this version.
  ports.ConvertirRelationsEnLiensParties = [](TSupNetBase& base) {
    TNetXi* relations = base.TableParNom("RELATIONRESSOURCES");
    TNetXi* liens = base.TableParNom("LIENSPARTIE");
    if (relations && liens && XiRelationRessources) {
      auto partie = [](TypeGenreRessource g) { return g == G::TD || g == G::Option; };
      const uint32_t nombre = XiNombre(XiRelationRessources);
      for (uint32_t n = 1; n <= nombre; ++n) {
        TypeRelationRessourcesXi r;
        if (!TRelationRessources::Lire(n, r) || !partie(r.genre1) || !partie(r.genre2)) continue;
        const uint32_t a = r.ressource1, b = r.ressource2;
        if (a == b || !TRessource::Existe(a) || !TRessource::Existe(b)) continue;
        for (auto [de, vers] : {std::pair{a, b}, std::pair{b, a}}) {
          if (ExisteLienPartie(de, vers, false)) continue;
          TypeLiensPartieXi lien;
          InitialiserLiensPartie(lien);
          lien.ressource1 = de;
          lien.ressource2 = vers;
          lien.obligatoire = r.obligatoire;
          uint32_t cree = 0;
          liens->CreerArticle(&lien, cree);
        }
        relations->SupprimerArticle(n);
      }
    }
    AffecterSiteParDefautAuxSalles();
  };
  // Bases written before the checks of today are verified and repaired as
  // the user's verification does it: the tables' own checks of every data
  // object, then the courses and resources. Done when the service did not
  // refuse, clean or not.
  ports.VerifierAvecReparation = [](TSupNetBase&, std::vector<uint32_t>& repares) {
    TCardinalDynArray cours;
    bool propre = false;
    const bool fait =
        AppelerService<IServiceTests>([&](IServiceTests& s) { return s.VerifierBase(AvecReparation, cours, propre); });
    repares.assign(cours.begin(), cours.end());
    return fait;
  };
  ports.EcrireInfosVerification = [](TSupNetBase&) {
    AppelerService<IServiceTests>([](IServiceTests& s) { return s.EcrireInfosVerificationsBase(); });
  };
}

// The cursus of a class, its parts or a group, and the cursus a module
// belongs to.
void InstallerCursus() {
  TypePortsCursus ports = PortsCursus();
  ports.CursusDeRessource = [](uint32_t ressource, uint32_t& cursus) {
    TypeRessourceXi r{};
    if (ressource == 0) ressource = XiRessource ? XiArticleCourant(XiRessource) : 0;
    if (!TRessource::Lire(ressource, r)) return false;
    const bool groupeOuPartie =
        r.genre == G::Groupe || r.genre == G::Classe || r.genre == G::TD || r.genre == G::Option;
    cursus = groupeOuPartie ? r.groupe.cursus : 0;
    return true;
  };
  ports.CursusDuModule = [](uint32_t module, std::vector<uint32_t>& cursus) {
    TCardinalDynArray relations;
    ListerRelationsDuModule(module, relations);
    for (uint32_t n : relations) {
      TypeRelationCursusModuleXi relation;
      if (LireEnregistrement(XiRelationCursusModule, n, &relation, sizeof relation)) cursus.push_back(relation.Cursus);
    }
  };
  // The cursus's own contributions and those of each of its modules.
  ports.TotalApports = [](uint32_t cursus) {
    int64_t total = 0;
    if (!XiApportMatiere) return total;
    TPositionXi position(XiApportMatiere);
    ParcourirApportsDuCursusEtDeSesModules(cursus, [&] {
      total += ApportMatiereCourant().Apport;
      return false;
    });
    return total;
  };
  InstallerPortsCursus(std::move(ports));
}

// The upgrade of older contributions: a class takes the cursus of its
// contributions through the resource service; a module's contribution takes
// the typology of the subject's courses in the cursus.
void InstallerMiseAJourApports() {
  TypePortMiseAJourApports port = PortMiseAJourApports();
  port.ModifierCursusRessource = [](uint32_t classe, uint32_t cursus) {
    return AppelerService<IServiceRessource>([&](IServiceRessource& s) { return s.ModifierCursus(classe, cursus); });
  };
  port.TypologieDesCoursDuCursus = [](uint32_t matiere, uint32_t cursus) -> std::optional<uint32_t> {
    const uint32_t nombre = XiCours ? XiNombre(XiCours) : 0;
    for (uint32_t n = 1; n <= nombre; ++n) {
      TypeCoursXi c;
      if (!TCours::Lire(n, c) || c.matiere != matiere || !EstPlace(c.etat)) continue;
      for (G genre : {G::Classe, G::TD, G::Option}) {
        TCardinalDynArray relations;
        TRelationCours::RelationsDuCoursDuGenre(n, genre, relations);
        for (uint32_t relation : relations) {
          TypeRelationCoursXi r;
          TypeRessourceXi ressource{};
          if (TRelationCours::Lire(relation, r) && TRessource::Lire(r.ressource, ressource) &&
              ressource.groupe.cursus == cursus)
            return uint32_t{c.typologie};
        }
      }
    }
    return std::nullopt;
  };
  InstallerPortMiseAJourApports(std::move(port));
}

// An imported class or room without a label gets an empty one through its
// service; whether the service made it.
void InstallerLibelles() {
  TypePortLibelles libelles = PortLibelles();
  libelles.AjouterLibelleClasse = [](uint32_t ressource) {
    uint32_t libelle = 0;
    return AppelerService<IServiceRessource>(
        [&](IServiceRessource& s) { return s.AjouterLibelleClasse(ressource, "", libelle); });
  };
  libelles.AjouterLibelleSalle = [](uint32_t salle) {
    uint32_t libelle = 0;
    return AppelerService<IServiceSalle>([&](IServiceSalle& s) { return s.AjouterLibelleSalle(salle, "", libelle); });
  };
  InstallerPortLibelles(std::move(libelles));
}

// A new school year keeps only its own public holidays; a refusal undoes the
// change of year with it.
void InstallerParametresTemps() {
  TPortsParametresTemps temps = PortsParametresTemps();
  temps.SupprimerJoursFeriesHorsDates = [](TListeProxiesServicesInvocables* proxies, TDateTime debut, TDateTime fin) {
    if (IPtr<IServiceJourFerie> service = ServiceRecense<IServiceJourFerie>(proxies))
      LeverSiRefus(service->SupprimerHorsDates(debut, fin));
  };
  InstallerPortsParametresTemps(std::move(temps));
}

}  // namespace

void InstallerCrochetsServices() {
  // A resource's changed weeks follow its moved courses while the base
  // follows the changes of its published pages.
  TypePortAccesCours acces = PortAccesCours();
  acces.MarquerSemainesModifiees = [](uint32_t ressource, uint64_t semaines) {
    MettreAJourDomaineModifieRessource(ressource, true, TypeDomaineHebdomadaire::DepuisEntier64(semaines));
  };
  InstallerPortAccesCours(std::move(acces));
  InstallerSuppressionRessource();
  InstallerServiceCours();
  InstallerTraitementApresLecture();
  InstallerCursus();
  InstallerMiseAJourApports();
  InstallerParametresTemps();
  InstallerLibelles();
}

}  // namespace vt
