#include "screens/courses/extraction/InstallationExtraction.h"

#include <memory>
#include <optional>
#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/TableEntite.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/fiche/Rubriques.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "data/relations/ParcoursCours.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/planning/rules/JoursFeriesCours.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "data/matieres/SupMatiere.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/ModificationFiche.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/selection/Confirmation.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

namespace {

// The names of a table's records in creation order, with their numbers.
template <class Enregistrement, class Nom>
TPortsDialogueExtraction::TLignes Lignes(void* xi, Nom&& nom) {
  TPortsDialogueExtraction::TLignes r;
  if (!xi) return r;
  ParcourirTable(xi, 0, [&](void*) {
    const Enregistrement& e = *static_cast<const Enregistrement*>(xi);
    r.emplace_back(XiArticleCourant(xi), nom(e));
    return false;
  }, nullptr);
  return r;
}

// The site of the course over the weeks: its own, else the one its rooms
// give; the sites its rooms use, and whether they agree.
uint32_t SiteEtSallesDuCours(uint32_t cours, uint64_t semaines, bool& coherent, std::set<uint32_t>* salles) {
  coherent = true;
  if (!XiCours) return 0;
  TPositionXi position(XiCours);
  if (!XiLire(XiCours, cours)) return 0;
  uint32_t site = 0;
  std::unique_ptr<TUsedSites> utilises;
  coherent = Sites().SitesDuCours(site, utilises, TypeDomaineHebdomadaire::DepuisEntier64(semaines));
  if (!utilises) return site;
  TypeIndices numeros{};
  InitialiserIndices(numeros);
  utilises->AjouterNumeros(numeros);
  TCardinalDynArray liste;
  IndicesVersTableau(numeros, liste);
  LibererIndices(numeros);
  if (site == TSites::SiteIndefini() && coherent && liste.size() == 1) site = liste[0];
  if (salles) salles->insert(liste.begin(), liste.end());
  return site;
}

// The criteria sheet: the subjects and resources the planner chose, edited
// by the course-sheet editing while the dialog works.
VT_INSTANCE_STATIQUE(FicheCriteresExtraction, TypeFicheCours)

std::set<uint32_t> ElementsChoisis(bool matieres) {
  std::set<uint32_t> r;
  const TListeRubriques* rubriques = FicheCriteresExtraction().Rubriques.get();
  if (!rubriques) return r;
  for (size_t i = 1; i <= rubriques->NombreTotal(); ++i)
    if (const TRubrique* x = rubriques->Rubrique(i); x && x->Element && (x->Categorie == CategorieMatiere) == matieres)
      r.insert(x->Element);
  return r;
}

// The course list, when shown, rebuilt with its selection kept.
void ActualiserListeCoursAffichee() {
  if (TFicheListeCours2* liste = TFicheListeCours2::Instance()) liste->Actualiser(true);
}

}  // namespace

void InstallerExtractionCours() {
  InstallerMarquesExtractionCours();
  TPortsExtractionCours& p = PortsExtractionCours();
  p.Confirmer = [](const std::string& texte) {
    return AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, 1 | 2, GB_Confirmation) ==
           BD_ReponseOui;
  };
  p.Informer = [](const std::string& texte) {
    AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.Demander = [](const std::string& texte) { return DemanderConfirmation(texte) == ReponseOui; };
  // Every grid shown marks the same courses (those of the course sheet),
  // each on the blocks it draws.
  p.CoursDesBlocs = [] {
    std::vector<uint32_t> cours;
    for (const TGrilleZoom* g : GrillesAffichees())
      for (uint32_t c : g->CoursSelectionnesDesBlocs())
        if (std::find(cours.begin(), cours.end(), c) == cours.end()) cours.push_back(c);
    return cours;
  };
  p.ActualiserAffichages = [](const TCardinalDynArray& cours) { ActualiserAffichagesCours(cours, true); };
  // The course list shown reloads on the new extraction at once: the
  // planner judges what a command did by the rows it leaves him. The
  // extraction travels with the user's parameters, written when the base
  // closes: it changes nothing the base must save, and quitting does not
  // ask for it.
  p.ActualiserListeCours = [] { ActualiserListeCoursAffichee(); };
  p.SemainesUtilisateur = [] { return ParametresUtilisateur().SemainesSelectionnees().Semaines(); };
  p.ChangerSemainesUtilisateur = [](uint64_t semaines) {
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::DepuisEntier64(semaines));
    ActualiserApresChangementSemaines();
  };
  p.CoursSurFeries = [] {
    std::set<uint32_t> cours;
    ParcourirCoursSurJoursFeries([&](int32_t) {
      cours.insert(XiArticleCourant(XiCours));
      return 0;
    }, 0, DomainePlein);
    return cours;
  };
  p.SansRessource = [](uint32_t cours) { return NombreRessourcesDuCours(cours) == 0; };
  p.ProblemeCapacite = [](uint32_t cours) {
    std::array<int32_t, 52> excedents{};
    uint64_t semaines = 0;
    return SemainesSurEffectif(cours, TypeDomaineHebdomadaire::MasqueSemaines, 0, excedents, semaines) &&
           semaines != 0;
  };
  p.FermeA = [](uint32_t cours, const TypeReferenceUtilisateur& utilisateur) {
    return CoursProtegePour(cours, utilisateur);
  };
  p.SiteDuCours = [](uint32_t cours, uint64_t semaines, bool& coherent) {
    return SiteEtSallesDuCours(cours, semaines, coherent, nullptr);
  };
  p.SitesDesSalles = [](uint32_t cours, uint64_t semaines) {
    std::set<uint32_t> salles;
    bool coherent = true;
    SiteEtSallesDuCours(cours, semaines, coherent, &salles);
    return salles;
  };
  // Groups and rooms have no subject of their own.
  p.MatieresPersonnelles = [](uint32_t cours, uint64_t semaines) {
    std::set<uint32_t> matieres;
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c)) return matieres;
    TCardinalDynArray ressources;
    RessourcesDuCours(cours, false, semaines, ressources);
    for (uint32_t r : ressources) {
      const TypeGenreRessource genre = TRessource::Genre(r);
      if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Salle) continue;
      if (const uint32_t perso = TRelationRessourceMatiere::MatierePerso(r, c.matiere, false)) matieres.insert(perso);
    }
    return matieres;
  };
  // Weeks of the course that none of its resources' links covers.
  p.SeanceSansRessource = [](uint32_t cours) {
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c)) return false;
    uint64_t couvertes = 0;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r{};
      if (TRelationCours::Lire(n, r)) couvertes |= r.semaines;
    }
    return (c.domaineCours.semaines.Semaines() & ~couvertes & TypeDomaineHebdomadaire::MasqueSemaines) != 0;
  };
  // While the dialog works the course-sheet editing works on its criteria.
  p.ModeFiche = [](int32_t mode) {
    static std::optional<TGardeModeFiche> garde;
    if (mode == int32_t(TypeModeFiche::Extraction)) {
      TypeFicheCours& criteres = FicheCriteresExtraction();
      criteres.Initialiser(ParametresUtilisateur().SemainesSelectionnees());
      // A resource joins the criteria over these weeks: a sheet without any
      // would refuse every subject and resource the planner chooses.
      criteres.SemainesCours = criteres.SemainesPotentielles = ParametresUtilisateur().SemainesSelectionnees();
      InstallerFicheExtraction(&criteres);
      garde.emplace(TypeModeFiche::Extraction);
    } else {
      garde.reset();
      InstallerFicheExtraction(nullptr);
    }
  };
  p.PlanningOuvert = [] {
    return TFicheAffichageGrilleZoom::Instance() != nullptr || TFicheAffichagePlanningHebdomadaire::Instance() != nullptr;
  };
  p.RetrierListesApresSemaines = [] {
    MarquerListesARetrier();
    ActualiserListeCoursAffichee();
  };
  // The session numbers of the planning display choices show in the course list.
  PortsChoixAffichage().ActualiserListeCours = ActualiserListeCoursAffichee;
  TPortsDialogueExtraction& d = PortsDialogueExtraction();
  d.PlacesParJour = [] { return PlacesParJour(); };
  d.Sites = [] {
    TPortsDialogueExtraction::TLignes r;
    const TSites& sites = Sites();
    if (!sites.AvecSites()) return r;
    for (uint32_t rang = 1; rang <= sites.NombreSites(); ++rang) {
      const uint32_t site = sites.SiteDeRang(rang);
      if (site != TSites::SiteIndefini()) r.emplace_back(site, sites.NomSite(site));
    }
    return r;
  };
  // The multi-list shows the criteria sheet's rows past each category's
  // creation row; its changes go through the course sheet's rubric editor.
  d.Rubriques = [](uint8_t k) {
    std::vector<TypeLigneRubriqueExtraction> lignes;
    const TypeFicheCours& fiche = FicheCriteresExtraction();
    const size_t n = fiche.NombreRubriques(k);
    for (size_t i = 2; i <= n; ++i) {
      const TRubrique* r = fiche.RubriqueDeCategorie(i, k);
      if (!r) continue;
      TypeLigneRubriqueExtraction l;
      l.texte = TexteRubrique(r, true, 0);
      TypeMatiereXi m;
      if (k == CategorieMatiere && TMatiere::Lire(r->Element, m)) {
        l.avecCouleur = true;
        l.couleur = m.Couleur;
      }
      if (k == CategorieSalle && Sites().AvecSites()) l.texte += " (" + Sites().NomSite(SiteDeLaSalle(r->Element)) + ")";
      lignes.push_back(std::move(l));
    }
    return lignes;
  };
  d.ModifierRubrique = [](uint8_t k, uint32_t ligne, const QRect& ancre) { ModifierRubriqueFiche(k, ligne, ancre); };
  d.RetirerRubrique = [](uint8_t k, uint32_t ligne) {
    RetirerRubriqueFiche(FicheCriteresExtraction().RubriqueDeCategorie(size_t(ligne) + 1, k));
  };
  d.MatieresChoisies = [] { return ElementsChoisis(true); };
  d.RessourcesChoisies = [] { return ElementsChoisis(false); };
  d.LibelleHeure = [](uint32_t demiPlaces) { return LibelleHeure(demiPlaces); };
  d.Typologies = [] {
    return Lignes<TypeTypologieCoursXi>(XiTypologieCours, [](const TypeTypologieCoursXi& t) { return t.Nom.Texte(); });
  };
  d.Regroupements = [] {
    return Lignes<TypeRegroupementCoursXi>(XiRegroupementCours,
                                           [](const TypeRegroupementCoursXi& g) { return g.nom.Texte(); });
  };
  d.Utilisateurs = [] {
    std::vector<std::string> logins;
    ParcourirUtilisateurs([&] {
      const TypeLoginCrypte crypte = XiUtilisateurs->Login;
      const std::string login = LoginCrypteVersChaine(crypte);
      if (!login.empty()) logins.push_back(login);
      return false;
    });
    return logins;
  };
  d.Jours = [](uint64_t semaines, const std::string& format) {
    std::vector<std::string> jours;
    for (const QString& titre : RemplirTitresJours(semaines, QString::fromStdString(format), TypeEnsembleJours(0xFE),
                                                   TTempsVT::JoursOuvres(), TTempsVT::PremiereDate()))
      jours.push_back(titre.toStdString());
    return jours;
  };
}

}  // namespace vt
