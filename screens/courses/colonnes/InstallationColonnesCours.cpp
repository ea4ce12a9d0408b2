#include "screens/courses/colonnes/InstallationColonnesCours.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "base/users/Utilisateurs.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "solver/search/MondeRechercheBase.h"
#include "ui/lists/columns/DureesCours.h"
#include "ui/lists/labels/LibellesElements.h"

#include <algorithm>

namespace vt {

namespace {

// The answer of a routine that reads the course table's current course,
// for a course given by number; the cursor put back afterwards.
template <class F>
auto SurCours(uint32_t cours, F&& f, decltype(f()) defaut) {
  if (!XiCours || !TCours::Existe(cours)) return defaut;
  TPositionXi position(XiCours);
  if (!XiLire(XiCours, cours)) return defaut;
  return f();
}

// The labels of the course's resources of those genres on the user's
// weeks, in the user's list format of their category, joined by commas.
std::string TexteRessources(uint32_t cours, std::initializer_list<TypeGenreRessource> genres) {
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, false, ParametresUtilisateur().SemainesSelectionnees().Semaines(), ressources);
  std::string texte;
  for (uint32_t r : ressources) {
    const TypeGenreRessource genre = TRessource::Genre(r);
    if (std::find(genres.begin(), genres.end(), genre) == genres.end()) continue;
    const std::string libelle = LibelleRessourceSelonAffichage(r);
    if (libelle.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += libelle;
  }
  return texte;
}

// A text of TTextesCours, which reads the current course.
template <class F>
std::function<std::string(uint32_t)> TexteCourant(F f) {
  return [f](uint32_t cours) { return SurCours(cours, f, std::string()); };
}

uint64_t SemainesUtilisateur() { return ParametresUtilisateur().SemainesSelectionnees().Semaines(); }

// A duration in half places as hours, held at what the label takes.
std::string TexteDemiPlaces(uint64_t demiPlaces) {
  return LibelleHeure(uint32_t(std::min<uint64_t>(demiPlaces, UINT32_MAX)));
}

// The debugging option that shows article numbers in the two duration columns.
bool NumerosDansColonnes() { return OptionsDebug().NumeroCoursDansColonne; }

}  // namespace

std::string LibelleRessourceSelonListe(uint32_t ressource) { return LibelleRessourceSelonAffichage(ressource); }

void InstallerColonnesCours() {
  TPortsCellulesCours& p = PortsCellulesCours();
  p.TexteDuree = [](uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? LibelleHeure(2 * c.duree) : std::string();
  };
  // With the debug option, the memo's record number comes first: what ties
  // a course to its memo record is seen at a glance.
  p.TexteMemo = [](uint32_t cours) {
    std::string texte = TexteMemoCours(cours, 2);
    TypeCoursXi c{};
    if (OptionsDebug().NumeroMemoCours && TCours::Lire(cours, c) && c.memo != 0)
      texte = std::to_string(c.memo) + " > " + texte;
    return texte;
  };
  // The placement search keeps why a course failed and on which resource
  // for the session, beside the course record.
  p.RaisonEchec = [](uint32_t cours) { return uint8_t(RaisonEchecCours(cours).first); };
  p.GenreRessourceEchec = [](uint32_t cours) {
    const uint32_t ressource = RaisonEchecCours(cours).second;
    TypeRessourceXi r{};
    return ressource && TRessource::LireArticle(ressource, r) ? uint8_t(r.genre) : uint8_t(0);
  };
  p.LibelleRessourceEchec = [](uint32_t cours) {
    const uint32_t ressource = RaisonEchecCours(cours).second;
    return ressource && TRessource::Existe(ressource) ? LibelleRessourceSelonAffichage(ressource) : std::string();
  };
  p.EffectifCalcule = [](uint32_t cours) { return SurCours(cours, [] { return EffectifCalcule(); }, 0u); };
  p.AReservationSalle = [](uint32_t cours) { return TCours::AReservationSalle(cours); };
  p.Ferme = [](uint32_t cours) {
    const auto& protege = PortAccesCours().CoursCourantProtege;
    return protege && SurCours(cours, [&] { return protege(); }, false);
  };
  p.FilsPartagent = [](uint32_t pere, uint8_t colonne) {
    return SurCours(pere, [colonne] {
      switch (colonne) {
        case CC_Duree: return FamilleDureeIdentique();
        case CC_Typologie: return FamilleTypologieIdentique();
        case CC_Pond: return FamillePonderationIdentique();
        case CC_PondT2: return FamillePonderationT2Identique();
        case CC_Eff: return FamilleEffectifIdentique();
        case CC_EffCalcule: return FamilleEffectifCalculeIdentique();
        case CC_Memo: return FamilleMemoIdentique();
        case CC_Site: return FamilleSiteIdentique(TypeDomaineHebdomadaire::MasqueSemaines);
        default: return true;
      }
    }, true);
  };
  p.Maintenant = [] { return Maintenant(); };
  p.TexteMatiere = [](uint32_t cours) {
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c)) return std::string();
    return LibelleSelonAffichage(CR_Matieres, c.matiere);
  };
  p.TexteProfesseurs = [](uint32_t cours) { return TexteRessources(cours, {TypeGenreRessource::Professeur}); };
  p.TexteDiplomes = [](uint32_t cours) {
    return TexteRessources(cours, {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                   TypeGenreRessource::Option});
  };
  p.TexteSalles = [](uint32_t cours) { return TexteRessources(cours, {TypeGenreRessource::Salle}); };
  p.TextePeriode = TexteCourant([] { return TTextesCours::TextePeriode(SemainesUtilisateur()); });
  p.TexteJourHeure = TexteCourant([] { return TTextesCours::TexteJourHeure(false); });
  p.TexteTypologie = TexteCourant([] { return TTextesCours::TexteTypologie(); });
  p.TextePonderation = TexteCourant([] { return TTextesCours::TextePonderation(); });
  p.TextePonderationT2 = TexteCourant([] { return TTextesCours::TextePonderationT2(); });
  p.TexteProprietaire = TexteCourant([] { return TTextesCours::TexteProprietaire(); });
  p.TexteDernierModifiant = TexteCourant([] { return TTextesCours::TexteDernierModificateur(); });
  p.TexteDerniereOperation = TexteCourant([] { return TTextesCours::TexteDerniereModification(); });
  p.NomRegroupement = [](uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? NomRegroupement(c.regroupement) : std::string();
  };
  // The user group of the owner in the current profile.
  p.TexteProfil = [](uint32_t cours) {
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c) || !c.protection) return std::string();
    return NomGroupeUtilisateurDeLogin(c.proprietaire.NomProtege(), NumeroProfilCourant());
  };
  // One site, its name; several, the rooms that bring them.
  p.TexteSite = TexteCourant([] {
    uint32_t site = 0;
    bool desSalles = false;
    const TypeDomaineHebdomadaire semaines = ParametresUtilisateur().SemainesSelectionnees();
    if (!Sites().SiteDuCours(2, site, desSalles, semaines)) return std::string();
    if (desSalles) return "<<" + TTextesCours::TexteSallesNoms(semaines.Semaines()) + ">>";
    return site ? Sites().NomSite(site) : std::string();
  });
  // The sort reads the same figures (DureesCours.h): the list sorted by a
  // duration reads in the order of what it shows.
  p.DureePlaceeSurPeriode = [](uint32_t cours) {
    if (NumerosDansColonnes()) return std::to_string(cours);
    return TexteDemiPlaces(2 * DureePlaceeSurPeriodeCours(cours, SemainesUtilisateur()));
  };
  p.DureeAnnuelle = [](uint32_t cours) {
    if (NumerosDansColonnes()) {
      TypeCoursXi c{};
      return TCours::Lire(cours, c) ? std::to_string(c.ident) : std::string();
    }
    return TexteDemiPlaces(DureeAnnuelleCours(cours));
  };
  // The same test as the extraction of courses with a capacity problem.
  p.ProblemeCapacite = [](uint32_t cours) {
    const auto& f = PortsExtractionCours().ProblemeCapacite;
    return f && f(cours);
  };
  p.CouleurCours = [](uint32_t cours, uint8_t) {
    // The subject's colour; the typology and site colours come with their screens.
    TypeCoursXi c{};
    std::optional<uint32_t> couleur;
    std::string texte;
    if (TCours::Lire(cours, c))
      ConstruireLibelleAffichage(1u << PAI_Couleur, uint8_t(CR_Matieres), c.matiere, texte, false, &couleur);
    return couleur.value_or(0xFFFFFFu);
  };
}

}  // namespace vt
