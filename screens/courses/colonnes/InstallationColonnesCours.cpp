#include "screens/courses/colonnes/InstallationColonnesCours.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Jours.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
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
    TypeCategorieRessource categorie = CR_Diplomes;
    switch (genre) {
      case TypeGenreRessource::Professeur: categorie = CR_Enseignants; break;
      case TypeGenreRessource::Groupe: categorie = CR_Regroupements; break;
      case TypeGenreRessource::Salle: categorie = CR_Salles; break;
      default: break;
    }
    const std::string libelle =
        LibelleAffichage(FormatAffichageUtilisateur(categorie, GA_Liste), uint8_t(categorie), r);
    if (libelle.empty()) continue;
    if (!texte.empty()) texte += ", ";
    texte += libelle;
  }
  return texte;
}

}  // namespace

void InstallerColonnesCours() {
  TPortsCellulesCours& p = PortsCellulesCours();
  p.TexteDuree = [](uint32_t cours) {
    TypeCoursXi c{};
    return TCours::Lire(cours, c) ? LibelleHeure(2 * c.duree) : std::string();
  };
  p.TexteMemo = [](uint32_t cours) { return TexteMemoCours(cours, 2); };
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
    return LibelleAffichage(FormatAffichageUtilisateur(CR_Matieres, GA_Liste), uint8_t(CR_Matieres), c.matiere);
  };
  p.TexteProfesseurs = [](uint32_t cours) { return TexteRessources(cours, {TypeGenreRessource::Professeur}); };
  p.TexteDiplomes = [](uint32_t cours) {
    return TexteRessources(cours, {TypeGenreRessource::Groupe, TypeGenreRessource::Classe, TypeGenreRessource::TD,
                                   TypeGenreRessource::Option});
  };
  p.TexteSalles = [](uint32_t cours) { return TexteRessources(cours, {TypeGenreRessource::Salle}); };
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
