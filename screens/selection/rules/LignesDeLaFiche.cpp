/*
 * Decides which filters the selection dialog offers for the current course sheet and which
 * resources pass them. PreparerOptionsDeLaFiche sets the options first, then
 * RetenirRessourceDeLaFiche is asked about each resource and fills its row, calling
 * RessourceLibreSurPeriode for availability. What is known of the sheet comes through the ports,
 * many of which may be left unset. The lists kept by the curriculum and typology filters, and the
 * flag telling that nothing is free, are shared state outliving a call.
 */
#include "screens/selection/rules/LignesDeLaFiche.h"

#include <algorithm>

#include "foundation/object/InstanceStatique.h"
#include "domain/sites/SingletonSites.h"
#include "screens/selection/rules/RemplissageSelection.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsFicheSelection, TPortsFicheSelection)

VT_INSTANCE_STATIQUE_VALEUR(AucunElementLibre, bool, true)

namespace {

VT_INSTANCE_STATIQUE(MatieresCursus, std::vector<uint32_t>)

VT_INSTANCE_STATIQUE(TypologiesDeLaFiche, std::vector<uint32_t>)

template <class R>
R Demander(const std::function<R()>& f, R defaut) {
  // An unset port yields the fallback; calling an empty std::function would throw.
  return f ? f() : defaut;
}

TypeContexteFiche Contexte() { return Demander(PortsFicheSelection().Contexte, TypeContexteFiche::Carte); }

}  // namespace

bool CapaciteSuffisante(int64_t effectifSalle, int64_t placesDemandees) {
  // When no places are asked for, any room is large enough, even one of size 0.
  return placesDemandees <= 0 || effectifSalle >= placesDemandees;
}

const std::vector<uint32_t>& MatieresRetenuesParLeCursus() { return MatieresCursus(); }
const std::vector<uint32_t>& TypologiesRetenues() { return TypologiesDeLaFiche(); }

void PreparerOptionsDeLaFiche(uint8_t genre, TypeSelectionDuGenre& o, bool filtresDeFiche) {
  const auto& p = PortsFicheSelection();
  const bool avecFiche = Demander(p.AvecFiche, false);
  const uint32_t groupes = avecFiche ? Demander(p.NombreGroupes, 0u) : 0;
  const uint32_t matieres = avecFiche ? Demander(p.NombreMatieres, 0u) : 0;
  // Both lists are emptied first, so nothing from an earlier preparation survives when a condition
  // below fails.
  MatieresCursus().clear();
  TypologiesDeLaFiche().clear();
  o.AvecCursus = 0;
  if (genre == GS_Matieres && filtresDeFiche && groupes == 1 && Demander(p.CursusActif, false) && p.MatieresDuCursus) {
    MatieresCursus() = p.MatieresDuCursus();
    o.AvecCursus = MatieresCursus().empty() ? 0 : 1;
  }
  o.AvecCapacite = genre == GS_Salles && filtresDeFiche ? 1 : 0;
  o.Site = TSites::SiteIndefini();
  // The site is left undefined unless all these conditions hold, and an undefined site also keeps
  // the site box out of the filter panel.
  if (genre == GS_Salles && filtresDeFiche && avecFiche && Demander(p.AvecSites, false) &&
      Contexte() != TypeContexteFiche::Extraction)
    o.Site = Demander(p.SiteDeLaFiche, TSites::SiteIndefini());
  o.AvecIntervenant = genre == GS_Professeurs && filtresDeFiche && groupes == 1 ? 1 : 0;
  o.AvecProfDeLaMatiere = genre == GS_Professeurs && filtresDeFiche && matieres == 1 ? 1 : 0;
  o.AvecTypeAdequat = 0;
  if (genre == GS_Typologies && groupes == 1 && matieres == 1 && p.TypologiesAdequates) {
    TypologiesDeLaFiche() = p.TypologiesAdequates();
    o.AvecTypeAdequat = TypologiesDeLaFiche().empty() ? 0 : 1;
  }
  // The compatible-typology list holds only while its filter is ticked.
  if (!(o.AvecTypeAdequat && o.TypeAdequat)) TypologiesDeLaFiche().clear();
  // Only the list is dropped; AvecCursus keeps its value, so the box is still offered while
  // unticked.
  if (!(o.AvecCursus && o.Cursus)) MatieresCursus().clear();
}

// This function only ever lowers AucunElementLibre, so the flag must be raised before a pass over
// the resources for its result to mean anything.
bool RessourceLibreSurPeriode(TypeGenreRessource genre, uint32_t ressource, bool extrait, bool masqueCache,
                              const TypeSelectionDuGenre& o) {
  const auto& p = PortsFicheSelection();
  if (!Demander(p.AvecFiche, false)) {
    AucunElementLibre() = false;
    return true;
  }
  const TypeContexteFiche contexte = Contexte();
  if (contexte != TypeContexteFiche::Carte) {
    AucunElementLibre() = false;
    if (p.RubriqueRefuse && p.RubriqueRefuse(genre, ressource)) return false;
    return !(o.Extrait && !extrait) && !masqueCache;
  }
  if (!p.Liberte) {
    // No check of the card's weeks yet: nothing is taken for occupied.
    AucunElementLibre() = false;
    return !(o.Extrait && !extrait) && !masqueCache;
  }
  const TLiberteSurFiche l = p.Liberte(genre, ressource);
  // Done before the filters below, so a free resource that they reject still counts as one that
  // exists.
  if (l.Totalement || l.Partiellement) AucunElementLibre() = false;
  if ((o.Extrait && !extrait) || masqueCache) return false;
  // With 4 examined, 4 totally free passes and 3 does not. When the option is off, 3 is enough,
  // and a resource that is only partially free passes if there is exactly one course.
  if (o.LibreTotalement) return l.Totalement == l.Examines;
  return l.Totalement > 0 || (Demander(p.NombreCours, 0u) == 1 && l.Partiellement > 0);
}

// The row may already be partly filled when false is returned, so the caller must discard it in
// that case.
bool RetenirRessourceDeLaFiche(uint8_t genre, const TArticleSelection& a, bool masquesCaches,
                               const TypeSelectionDuGenre& o, TLigneSelection& l) {
  const auto& p = PortsFicheSelection();
  const TypeGenreRessource kind = GenreRessourceDeSelection(genre);
  const bool masqueCache = a.Masque && masquesCaches;
  // Leaving here keeps a hidden resource from lowering AucunElementLibre.
  if (masqueCache) return false;
  if (!RessourceLibreSurPeriode(kind, a.Numero, a.Extrait, masqueCache, o)) return false;
  if (!o.Familles.empty()) {
    // Without the port, membership cannot be checked and a family filter rejects everything.
    if (!p.DansSousFamille) return false;
    auto dans = [&](uint32_t s) { return p.DansSousFamille(a.Numero, s); };
    const bool garde = ToutesLesRubriques() ? std::all_of(o.Familles.begin(), o.Familles.end(), dans)
                                            : std::any_of(o.Familles.begin(), o.Familles.end(), dans);
    if (!garde) return false;
  }
  l.AvecParties = kind == TypeGenreRessource::Classe ? 1 : 0;
  // Outside an extraction, a resource that has an owner is still listed but cannot be selected,
  // and its row carries the owner.
  const bool choisissable = Contexte() == TypeContexteFiche::Extraction || a.Proprietaire == 0;
  l.Selectionnable = l.SelectionnableCourant = choisissable ? 1 : 0;
  l.Proprietaire = choisissable ? 0 : a.Proprietaire;
  l.DeLaFiche = 1;
  if (genre == GS_Salles) {
    const bool adequate = p.CapaciteAdequate ? p.CapaciteAdequate(a.Numero) : true;
    // An unsuitable room is marked -1 rather than 0, and without the port every room counts as
    // suitable.
    l.CapaciteAdequate = adequate ? 1 : -1;
    l.SiteIncompatible = p.SiteIncompatible && p.SiteIncompatible(a.Numero, o.Site) ? 1 : 0;
    if (l.SiteIncompatible && o.SiteCompatible) return false;
    // A room with size 0 is never rejected for its capacity.
    if (o.AvecCapacite && o.Capacite && !adequate && a.Effectif != 0) return false;
  }
  if (genre == GS_Professeurs) {
    // If the team port is unset, this filter rejects every teacher, whereas the opposite filter
    // below rejects none.
    if (o.AvecIntervenant && o.Intervenant && !(p.DansLEquipe && p.DansLEquipe(a.Numero))) return false;
    if (o.AvecIntervenant && o.NonIntervenant && p.DansLEquipe && p.DansLEquipe(a.Numero)) return false;
    if (o.AvecProfDeLaMatiere && o.ProfDeLaMatiere && !(p.EnseigneLaMatiere && p.EnseigneLaMatiere(a.Numero)))
      return false;
  }
  return true;
}

}  // namespace vt
