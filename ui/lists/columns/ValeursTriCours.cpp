// The course keys read from the tables around the course: its teachers,
// classes and rooms over the user's weeks, its subject, typology,
// weightings and memo, the subject's colour, its owner and his profile, its
// placed and annual durations, its site, its computed headcount and whether
// a room request waits for it.

#include <algorithm>
#include <limits>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/civilites/SupPonderation.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupMemoCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "database/xi/Xi.h"
#include "ui/lists/columns/DureesCours.h"
#include "ui/lists/columns/InstallationColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

constexpr int64_t SansValeur = 0x7FFFFFFF;
// The course table's order by owner.
constexpr int32_t IndexCoursProprietaire = 9;

bool Lire(uint32_t n, TypeCoursXi& c) { return XiCours && XiLireDans(XiCours, n, &c); }

// The agreement of a course on one attribute: a course with children holds
// it when they all share it; a child is judged by its parent; any other
// course holds it.
template <class Attribut>
bool Accord(uint32_t cours, const TypeCoursXi& c, Attribut attribut) {
  uint32_t tete = cours;
  if (Parente(c) == TypeParenteCours::CoursFils) tete = ParentDuCoursTrie(cours);
  TypeCoursXi t{};
  if (tete == 0 || !Lire(tete, t) || Parente(t) != TypeParenteCours::CoursPere) return true;
  const std::vector<uint32_t> enfants = EnfantsDuCoursTrie(tete);
  bool premier = true;
  uint32_t valeur = 0;
  for (uint32_t e : enfants) {
    TypeCoursXi f{};
    if (!Lire(e, f)) continue;
    if (!premier && attribut(f) != valeur) return false;
    valeur = attribut(f);
    premier = false;
  }
  return true;
}

// The smallest place by name of the course's resources of those kinds whose
// weeks meet the user's weeks; nothing when it has none.
std::optional<int64_t> PlusPetitePosition(uint32_t cours, std::initializer_list<TypeGenreRessource> genres) {
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, false, ParametresUtilisateur().SemainesSelectionnees().Semaines(), ressources);
  std::optional<int64_t> plus;
  for (uint32_t r : ressources) {
    const TypeGenreRessource g = TRessource::Genre(r);
    if (std::find(genres.begin(), genres.end(), g) == genres.end()) continue;
    const int64_t p = XiRangArticle(XiRessource, r, 3);
    if (!plus || p < *plus) plus = p;
  }
  return plus;
}

// A referenced article's place, plus the count when the agreement holds
// (an absent article: the agreement's sentinel, or the count alone).
int64_t CleReference(uint32_t numero, int64_t position, int64_t nombre, bool accord) {
  if (accord) return numero == 0 ? SansValeur : position + nombre;
  return numero == 0 ? nombre : position;
}

// The site key of the current course: its own site by position; without
// one, the sites its rooms stand on over the user's weeks (one site by its
// position, several apart from one another before several that share a
// week, none last); then the courses whose family agrees on its sites after
// those whose does not, as the other agreement keys do.
int64_t CleSiteCourant() {
  const TSites& sites = Sites();
  const int64_t n = sites.NombreSites();
  const TypeDomaineHebdomadaire semaines = ParametresUtilisateur().SemainesSelectionnees();
  uint32_t site = TSites::SiteIndefini();
  std::unique_ptr<TUsedSites> utilises;
  sites.SitesDuCours(site, utilises, semaines);
  int64_t cle = 10 * n + 30;
  if (site != TSites::SiteIndefini()) {
    cle = 10 * int64_t(sites.RangSite(site));
  } else if (utilises) {
    // A room on no site, in a base without a default site, brings none.
    std::vector<const TUsedSite*> reels;
    utilises->Parcourir([&](TUsedSite& u) {
      if (u.Site() != TSites::SiteIndefini()) reels.push_back(&u);
      return false;
    });
    if (reels.size() == 1) {
      cle = 10 * int64_t(sites.RangSite(reels.front()->Site())) + 1;
    } else if (reels.size() > 1) {
      bool semaineCommune = false;
      for (size_t i = 0; i < reels.size(); ++i)
        for (size_t j = i + 1; j < reels.size(); ++j)
          semaineCommune = semaineCommune || (reels[i]->Semaines().Semaines() & reels[j]->Semaines().Semaines()) != 0;
      cle = 10 * n + (semaineCommune ? 20 : 10);
    }
  }
  if (FamilleSiteIdentique(semaines.Semaines())) cle += 10 * n + 30;
  return cle;
}

}  // namespace

std::optional<int64_t> ValeurTriCours(std::string_view colonne, uint32_t cours) {
  TypeCoursXi c{};
  if (!XiRessource || !Lire(cours, c)) return std::nullopt;
  if (colonne == "ColCoursProf")
    return PlusPetitePosition(cours, {TypeGenreRessource::Professeur}).value_or(CleCoursSansValeur);
  if (colonne == "ColCoursClasse") {
    // Its groups; without, its classes; without, its TD groups and options.
    for (const auto& genres : {std::initializer_list<TypeGenreRessource>{TypeGenreRessource::Groupe},
                               std::initializer_list<TypeGenreRessource>{TypeGenreRessource::Classe},
                               std::initializer_list<TypeGenreRessource>{TypeGenreRessource::TD,
                                                                          TypeGenreRessource::Option}})
      if (const auto p = PlusPetitePosition(cours, genres)) return *p;
    return CleCoursSansValeur;
  }
  if (colonne == "ColCoursSalle")
    return PlusPetitePosition(cours, {TypeGenreRessource::Salle}).value_or(CleCoursSansValeur);
  if (colonne == "ColCoursCouleur") {
    TypeMatiereXi m{};
    return XiMatiere && c.matiere != 0 && XiLireDans(XiMatiere, c.matiere, &m) ? int64_t(m.Couleur) : 0;
  }
  if (colonne == "ColCoursMatiere") {
    if (!XiMatiere) return std::nullopt;
    // A course without a subject refers to the table's default one.
    const uint32_t matiere = c.matiere == NumeroMatiereParDefaut() ? 0 : c.matiere;
    const bool parCode = Contient(FormatAffichageUtilisateur(CR_Matieres, GA_Liste), PAI_Code);
    const int64_t position =
        matiere != 0 ? XiRangArticle(XiMatiere, matiere, parCode ? IndexMatiereCodeLibelle : IndexMatiereLibelleCode)
                     : 0;
    return CleReference(matiere, position, XiNombre(XiMatiere),
                        Accord(cours, c, [](const TypeCoursXi& f) { return f.matiere; }));
  }
  if (colonne == "ColCoursTypologie") {
    if (!XiTypologieCours) return std::nullopt;
    const int64_t position = c.typologie != 0 ? XiRangArticle(XiTypologieCours, c.typologie, IndexTypologieNom) : 0;
    return CleReference(c.typologie, position, XiNombre(XiTypologieCours),
                        Accord(cours, c, [](const TypeCoursXi& f) { return f.typologie; }));
  }
  if (colonne == "ColCoursProfil") return SansProprietaire(c.proprietaire) ? 0 : 10 * PositionProfilProprietaire(c.proprietaire);
  if (colonne == "ColCoursProprietaire") {
    // Where the owner's first course stands in the owner index, so that an
    // owner's courses stand together; then a restricted course, and one
    // closed to the current user, after the open ones.
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return std::nullopt;
    const bool fermee = CoursCourantProtege();
    const bool restreinte = c.protection != uint8_t(TypeProtectionAcces::AccesLibre);
    TypeCoursXi cle{};
    cle.proprietaire = c.proprietaire;
    CoursCourant() = cle;
    const int64_t rang = XiChercher(XiCours, IndexCoursProprietaire);
    return 10 * rang + (fermee ? 2 : restreinte ? 1 : 0);
  }
  if (colonne == "ColCoursMemo") {
    if (!XiMemoCours) return std::nullopt;
    TypeMemoCoursXi memo{};
    const bool texte = c.memo != 0 && XiLireDans(XiMemoCours, c.memo, &memo) && !memo.texte.Octets().empty();
    const int64_t position = c.memo != 0 ? XiRangArticle(XiMemoCours, c.memo, IndexMemoCoursTexte) : 0;
    const int64_t n = XiNombre(XiCours);
    if (Accord(cours, c, [](const TypeCoursXi& f) { return f.memo; })) return texte ? position + n : SansValeur;
    return c.memo != 0 ? position : n;
  }
  if (colonne == "ColCoursPond" || colonne == "ColCoursPondT2") {
    if (!XiPonderation) return std::nullopt;
    const bool t2 = colonne == "ColCoursPondT2";
    const uint32_t ponderation = t2 ? c.ponderationT2 : c.ponderation;
    const int64_t position = ponderation != 0 ? XiRangArticle(XiPonderation, ponderation, IndexPonderationValeur) : 0;
    const bool accord = Accord(cours, c, [t2](const TypeCoursXi& f) { return t2 ? f.ponderationT2 : f.ponderation; });
    return position + (accord ? int64_t(XiNombre(XiPonderation)) : 0);
  }
  // The list shows stored annual durations nowhere (a course keeps none):
  // both duration columns sort on the figures their cells show.
  if (colonne == "ColCoursDureePlaceeSurPeriode")
    return int64_t(DureePlaceeSurPeriodeCours(cours, ParametresUtilisateur().SemainesSelectionnees().Semaines()));
  if (colonne == "ColCoursDureeAnnuelle") return int64_t(DureeAnnuelleCours(cours));
  if (colonne == "ColCoursDemandeReservation") return TCours::AReservationSalle(cours) ? 0 : 1;
  if (colonne == "ColCoursSite" || colonne == "ColCoursEffCalcule") {
    // Both read the course table's current course.
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return std::nullopt;
    return colonne == "ColCoursSite" ? CleSiteCourant() : int64_t(EffectifCalcule());
  }
  return std::nullopt;
}

bool AccordDureeCours(uint32_t cours) {
  if (!XiCours) return true;
  TPositionXi position(XiCours);
  return !XiLire(XiCours, cours) || FamilleDureeIdentique();
}

}  // namespace vt
