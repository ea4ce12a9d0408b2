/*
 * Changes the rows of a course sheet and the weeks they hold, handled as 64-bit masks. An addition
 * starts in AjouterRessourceFiche, which deletes the rows the new one displaces, goes through
 * AjouterRessourceAvecSemaines, which cuts the weeks down to the free ones, and ends in a new row
 * or in weeks given to existing ones. The exclus_ set names rows whose weeks do not count as
 * taken; the methods share it, and it holds bare pointers, so a deleted row must leave it.
 */
#include "screens/courses/creation/EditionRubriques.h"

#include <algorithm>

#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/OutilsRubriques.h"

namespace vt {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

using namespace rubriques;

namespace {

// The resource itself (a grouping alone) and, for a class, TD or option, the
// class with its parts: the rows whose weeks this one may not take again.
TCardinalDynArray Liees(uint32_t ressource) {
  TCardinalDynArray liees;
  RessourcesAssociees(ressource, AssocieesParties, liees);
  if (liees.empty()) liees.push_back(ressource);
  return liees;
}

TCardinalDynArray Composantes(uint32_t groupe) {
  TCardinalDynArray composantes;
  ComposantesDuGroupe(groupe, composantes);
  return composantes;
}

uint64_t Semaines(const TRubrique* r) { return r->SemainesRelation.Semaines(); }
// Weeks are merged into those the row has, so giving a week twice changes nothing.
void Donner(TRubrique* r, uint64_t semaines) { r->SemainesRelation = D::DepuisEntier64(Semaines(r) | semaines); }
void Prendre(TRubrique* r, uint64_t semaines) { r->SemainesRelation = D::DepuisEntier64(Semaines(r) & ~semaines); }

}  // namespace

TEditeurRubriques::TEditeurRubriques(TypeFicheCours& fiche, uint8_t categorieEditee, bool extraction)
    : fiche_(fiche), categorieEditee_(categorieEditee), extraction_(extraction) {}

namespace {
// The rows of one resource in its kind, in the sheet's order.
TRubriqueDynArray RubriquesDe(const TypeFicheCours& fiche, uint32_t ressource) {
  // The answer is a separate list, which lets callers delete rows from the sheet while they walk
  // it.
  TRubriqueDynArray toutes = fiche.ListeRubriquesDeCategorie(CategorieDe(ressource)), lui;
  for (TRubrique* r : toutes)
    if (r->Element == ressource) lui.push_back(r);
  return lui;
}
}  // namespace

void TEditeurRubriques::Supprimer(TRubrique* r) {
  // The row is deleted only once the sheet has let go of it; a null row, or one the sheet does not
  // give up, is left alone.
  if (!r || !fiche_.RetirerRubrique(r)) return;
  exclus_.erase(r);
  delete r;
}

void TEditeurRubriques::SupprimerRubriquesDe(uint32_t ressource) {
  for (TRubrique* r : RubriquesDe(fiche_, ressource)) Supprimer(r);
}

uint64_t TEditeurRubriques::SemainesRubriquesLiees(uint32_t ressource) const {
  uint64_t tenues = 0;
  const TCardinalDynArray liees = extraction_ ? TCardinalDynArray{ressource} : Liees(ressource);
  for (uint32_t x : liees) {
    // Groupings and room groups do not block here: a grouping shares its weeks with its parts, and
    // a room group is counted room by room in RetirerSemainesDejaPrises.
    if (TRessource::Genre(x) == G::Groupe || EstGroupeDeSalles(x)) continue;
    for (TRubrique* r : RubriquesDe(fiche_, x))
      if (!Exclue(r)) tenues |= Semaines(r);
  }
  return tenues;
}

void TEditeurRubriques::RetirerSemainesDejaPrises(uint32_t ressource, uint64_t& semaines) const {
  if (EstGroupeDeSalles(ressource)) {
    // A week stays while the group still has a room for the rows asked.
    const uint32_t salles = TSalle::NombreSalles(ressource);
    const TRubriqueDynArray rubriques = fiche_.ListeRubriquesDeCategorie(CategorieSalle);
    for (int w = 1; w <= 52; ++w) {
      if (!(semaines & Bit(w))) continue;
      // Counts the rows that use a room of the group this week, whether they stand for the group
      // itself or for one of its rooms. With 3 rooms, 2 rows taken and 1 occurrence asked, 3 < 3
      // is false and the week stays; with 3 rows taken, 3 < 4 removes it.
      uint32_t prises = 0;
      for (const TRubrique* r : rubriques)
        if ((r->Element == ressource || r->GroupeDeSalles == ressource) && (Semaines(r) & Bit(w))) ++prises;
      if (salles < prises + Occurrences) semaines &= ~Bit(w);
    }
    return;
  }
  const uint32_t reference = TRessource::RessourceDeReference(ressource);
  // The weeks taken by the reference resource are removed first; the recursion ends at a resource
  // that has no reference or is its own.
  if (reference && reference != ressource) RetirerSemainesDejaPrises(reference, semaines);
  for (const TRubrique* r : RubriquesDe(fiche_, ressource))
    if (!Exclue(r)) semaines &= ~Semaines(r);
}

uint64_t TEditeurRubriques::SemainesDisponibles(uint32_t ressource, uint64_t semaines) {
  // Asks for one room while the check runs. The public field goes back to 0 before the return,
  // whatever it held before.
  Occurrences = 1;
  if (extraction_) {
    RetirerSemainesDejaPrises(ressource, semaines);
  } else {
    if (TRessource::Genre(ressource) == G::Groupe) {
      // The parts of a grouping sit in the sheet beside it on the same weeks, so their rows must
      // not make those weeks look taken.
      for (uint32_t c : Composantes(ressource))
        for (TRubrique* r : RubriquesDe(fiche_, c)) Exclure(r);
    } else {
      exclus_.clear();
    }
    for (uint32_t x : Liees(ressource)) RetirerSemainesDejaPrises(x, semaines);
  }
  Occurrences = 0;
  return semaines;
}

TRubrique* TEditeurRubriques::AjouterEntreeRessource(uint32_t ressource, uint64_t semaines) {
  const uint8_t categorie = CategorieDe(ressource);
  const bool salle = categorie == CategorieSalle;
  const uint32_t groupe = salle ? TSalle::GroupeDeLaSalle(ressource) : 0;
  const bool protegee = RessourceProtegee(ressource);
  // A room group may have as many rows as it has rooms; another resource is limited to one.
  const uint32_t voulues = EstGroupeDeSalles(ressource) ? TSalle::NombreSalles(ressource) : 1;
  const TRubriqueDynArray existantes = RubriquesDe(fiche_, ressource);
  TRubrique* choisie = nullptr;
  // With the rows at their maximum, the weeks are shared out among them. For 2 rooms whose rows
  // hold weeks 1-3 and 1-2, a request for weeks 3-4 gives week 4 to the first row and week 3 to
  // the second.
  if (existantes.size() >= voulues) {
    for (TRubrique* r : existantes) {
      if (!semaines) break;
      const uint64_t gain = semaines & ~Semaines(r);
      if (!gain) continue;
      Donner(r, gain);
      semaines &= ~gain;
      if (categorie == categorieEditee_ && !choisie) choisie = r;
    }
    return choisie;
  }
  TRubrique* r = fiche_.AjouterRubrique(ressource, 0, false, protegee, fiche_.SemainesPotentielles,
                                        D::DepuisEntier64(semaines), categorie, groupe);
  return r && categorie == categorieEditee_ ? r : nullptr;
}

TRubrique* TEditeurRubriques::AjouterRessourceAvecSemaines(uint32_t ressource, uint64_t semaines) {
  // Weeks held by related rows go first, then those SemainesDisponibles finds taken; the second
  // call has its own exclusions.
  semaines &= ~SemainesRubriquesLiees(ressource);
  semaines = SemainesDisponibles(ressource, semaines);
  // While groupings are being edited, a row is added even without a free week, for the grouping as
  // for its parts; for the other kinds an empty set adds nothing.
  if (!semaines && categorieEditee_ != GenreVersCategorie(uint8_t(G::Groupe))) return nullptr;
  // A room group takes one row per room asked, the others one row in all.
  if (!EstGroupeDeSalles(ressource)) {
    // The resource is already in the sheet: its first row absorbs the weeks, so no duplicate
    // appears.
    const TRubriqueDynArray existantes = RubriquesDe(fiche_, ressource);
    if (!existantes.empty()) {
      Donner(existantes.front(), semaines);
      return CategorieDe(ressource) == categorieEditee_ ? existantes.front() : nullptr;
    }
  }
  return AjouterEntreeRessource(ressource, semaines);
}

TRubrique* TEditeurRubriques::AjouterRessourceFiche(TRubrique* aRetirer, uint32_t ressource) {
  uint64_t semaines = fiche_.SemainesPotentielles.Semaines();
  exclus_.clear();
  if (aRetirer) {
    // A replacement can only take weeks of the row it replaces. They are read now, along with the
    // element and its kind, because the row is deleted below.
    semaines &= Semaines(aRetirer);
    const uint32_t e = aRetirer->Element;
    const G g = e ? TRessource::Genre(e) : G::Professeur;
    if (e && aRetirer->Categorie != CategorieMatiere && g == G::Groupe) {
      // A grouping leaves with the rows of its components, which came in with it.
      SupprimerRubriquesDe(e);
      for (uint32_t c : Composantes(e)) SupprimerRubriquesDe(c);
    } else if (e && aRetirer->Categorie != CategorieMatiere && EstPartie(g)) {
      // A grouping that contains this part would no longer describe the rows present, so its rows
      // go too.
      TCardinalDynArray groupes;
      ListeRessourcesContenant(e, G::Groupe, groupes);
      for (uint32_t x : groupes) SupprimerRubriquesDe(x);
      Supprimer(aRetirer);
    } else {
      Supprimer(aRetirer);
    }
  }
  if (!ressource) return nullptr;
  const uint8_t categorieGroupe = GenreVersCategorie(uint8_t(G::Groupe));
  auto supprimerGroupes = [&] {
    for (TRubrique* r : fiche_.ListeRubriquesDeCategorie(categorieGroupe))
      if (r->Element) Supprimer(r);
  };
  const G g = TRessource::Genre(ressource);
  TRubrique* choisie = nullptr;
  if (g == G::Groupe) {
    // A sheet keeps one grouping at a time: the earlier ones go before the new one comes in.
    supprimerGroupes();
    const TCardinalDynArray composantes = Composantes(ressource);
    // The grouping gets its own row only when the class, TD and option rows present are all among
    // its components. For a grouping of A and B added beside a class C, only A and B get rows.
    bool seulesComposantes = true;
    for (G partie : {G::Classe, G::TD, G::Option})
      for (TRubrique* r : fiche_.ListeRubriquesDeCategorie(GenreVersCategorie(uint8_t(partie))))
        if (r->Element && std::find(composantes.begin(), composantes.end(), r->Element) == composantes.end())
          seulesComposantes = false;
    if (seulesComposantes) choisie = AjouterRessourceAvecSemaines(ressource, semaines);
    for (uint32_t c : composantes) {
      TRubrique* r = AjouterRessourceAvecSemaines(c, semaines);
      // The grouping's row is preferred for the selection; failing that, the first component whose
      // row is of the edited kind.
      if (!choisie) choisie = r;
    }
  } else {
    // Adding a single class, TD or option removes the grouping rows, even if the part belongs to
    // one of them.
    if (EstPartie(g)) supprimerGroupes();
    choisie = AjouterRessourceAvecSemaines(ressource, semaines);
  }
  return choisie;
}

void TEditeurRubriques::RetirerRessourceFiche(TRubrique* rubrique) {
  if (!rubrique) return;
  // Recorded before the row is deleted, since its element cannot be read afterwards. The value
  // stays set after the call.
  SetRessourceRemplacee(rubrique->Element);
  AjouterRessourceFiche(rubrique, 0);
}

bool TEditeurRubriques::AjouterRessourceChoisie(TRubrique* aRemplacer, uint32_t ressource, TRubrique*& choisie) {
  choisie = nullptr;
  if (!ressource || CategorieDe(ressource) != categorieEditee_) return false;
  if (TRessource::Genre(ressource) == G::Groupe && NombreComposantesDuGroupe(ressource) == 0) return false;
  choisie = AjouterRessourceFiche(aRemplacer, ressource);
  return true;
}

void TEditeurRubriques::ChoisirMatiereFiche(TRubrique* remplacee, uint32_t matiere) {
  if (!matiere) return;
  // The old subject leaves before the search below, so choosing the same subject again recreates
  // its row. A subject row carries no weeks of its own, hence the empty domain.
  if (remplacee) Supprimer(remplacee);
  if (!fiche_.RubriqueDeLElement(matiere, CategorieMatiere))
    fiche_.AjouterRubrique(matiere, 0, false, false, fiche_.SemainesPotentielles, D{}, CategorieMatiere, 0);
}

bool TEditeurRubriques::RessourceAjoutable(TRubrique* aRemplacer, uint32_t ressource) {
  uint64_t semaines = fiche_.SemainesPotentielles.Semaines();
  exclus_.clear();
  if (aRemplacer) {
    if (aRemplacer->Element && TRessource::Genre(aRemplacer->Element) == G::Groupe) {
      // A grouping being replaced takes its linked resources and parts with it, so the weeks of
      // all their rows are treated as free.
      TCardinalDynArray liees;
      RessourcesAssociees(aRemplacer->Element, AssocieesLiees | AssocieesParties, liees);
      for (uint32_t x : liees)
        for (TRubrique* r : RubriquesDe(fiche_, x)) Exclure(r);
    } else {
      Exclure(aRemplacer);
    }
    semaines &= Semaines(aRemplacer);
  }
  const uint64_t tenues = SemainesRubriquesLiees(ressource) & semaines;
  // No week is left when the related rows hold all those asked, and this also holds for an empty
  // request, 0 being equal to 0. A room group goes on to the count of its rooms.
  if (tenues == semaines && !EstGroupeDeSalles(ressource)) return false;
  return SemainesDisponibles(ressource, semaines & ~tenues) != 0;
}

void TEditeurRubriques::ChangerSemainesRessource(TRubrique* rubrique, uint64_t semaines, bool ajouter) {
  semaines &= D::MasqueSemaines;
  if (!rubrique || !rubrique->Element || !semaines || rubrique->Categorie == CategorieMatiere) return;
  const uint32_t q = rubrique->Element;
  if (rubrique->Categorie == CategorieSalle) {
    // The rows of a room group share the weeks out: a new week goes to the
    // first row without it, a removed week leaves the last row holding it.
    TRubriqueDynArray lignes = RubriquesDe(fiche_, q);
    // Reversing the list lets one loop serve both cases: additions look from the first row,
    // removals from the last.
    if (!ajouter) std::reverse(lignes.begin(), lignes.end());
    for (int w = 1; w <= 52; ++w) {
      if (!(semaines & Bit(w))) continue;
      // Finds the first row whose state for this week must change. With week 5 on the first of two
      // rows, adding week 5 reaches the second row; a removal then takes it from that second row
      // again. A week no row can take or give is dropped.
      for (TRubrique* r : lignes)
        if (bool(Semaines(r) & Bit(w)) != ajouter) {
          ajouter ? Donner(r, Bit(w)) : Prendre(r, Bit(w));
          break;
        }
    }
    return;
  }
  if (!ajouter) {
    Prendre(rubrique, semaines);
    return;
  }
  if (TRessource::Genre(q) != G::Groupe) {
    // The row's own weeks must not count against it. The set is emptied again afterwards so that
    // no row pointer lingers in it.
    exclus_.clear();
    Exclure(rubrique);
    for (uint32_t x : Liees(q)) RetirerSemainesDejaPrises(x, semaines);
    exclus_.clear();
  }
  // Weeks outside the course's potential weeks are dropped, which is why ChangerSemainesCours
  // widens those before it gives the weeks to the rows.
  Donner(rubrique, semaines & fiche_.SemainesPotentielles.Semaines());
}

void TEditeurRubriques::ChangerSemainesCours(uint64_t semaines, bool ajouter, bool mobile) {
  semaines &= D::MasqueSemaines;
  if (!semaines) return;
  const uint64_t p = fiche_.SemainesPotentielles.Semaines();
  fiche_.SemainesPotentielles = D::DepuisEntier64(ajouter ? p | semaines : p & ~semaines);
  // Without mobile sessions the course takes place in all its potential weeks and the count
  // follows them. With mobile sessions the number of sessions is a separate choice and stays as it
  // is.
  if (!mobile) {
    fiche_.SemainesCours = fiche_.SemainesPotentielles;
    fiche_.NombreSemaines = uint32_t(__builtin_popcountll(fiche_.SemainesCours.Semaines()));
  }
  // Kinds in order: a grouping takes its weeks before its parts.
  for (uint8_t k = 1; k < NombreCategoriesRubriques; ++k)
    for (TRubrique* r : fiche_.ListeRubriquesDeCategorie(k)) ChangerSemainesRessource(r, semaines, ajouter);
}

}  // namespace vt
