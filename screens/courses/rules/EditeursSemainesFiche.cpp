/*
 * Turns a sheet row and its week editor into the records that the week entry reads. The category
 * decides the path: CategorieMatiere is the course row, and other values are handled as resource
 * rows. EtatEditeurFiche takes its editable weeks from SemainesEditablesFiche, so a change to that
 * rule reaches the editor's state too.
 */
#include "screens/courses/rules/EditeursSemainesFiche.h"

#include "data/fiche/Rubriques.h"
#include "domain/fiche/FicheCours.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
}  // namespace

int32_t GenreEditeurFiche(const TypeFicheCours& fiche, int categorie) {
  if (categorie != CategorieMatiere) return GenreEditeurRessource;
  return fiche.SemainesCours.EstVide() ? GenreEditeurPotentiel : GenreEditeurCours;
}

D SemainesEditablesFiche(const TypeFicheCours& fiche, int categorie, const D& verrouillees) {
  // The locked weeks are not taken out here; verrouillees counts for the course row alone.
  if (categorie != CategorieMatiere) return fiche.Synthese.SemainesAutorisees;
  // With weeks 3 and 4 locked, the mask clears those two bits and leaves the rest of DomainePlein.
  return D::DepuisEntier64(DomainePlein.Semaines() & ~verrouillees.Semaines());
}

TypeEtatEditeurDomaine EtatEditeurFiche(const TypeFicheCours& fiche, int categorie, const D& semaines,
                                        const D& secondaires, const D& verrouillees) {
  TypeEtatEditeurDomaine e;
  e.semaines = semaines;
  e.secondaires = secondaires;
  e.editables = SemainesEditablesFiche(fiche, categorie, verrouillees);
  return e;
}

TypeRessourceFicheSaisie RessourceDeLaLigne(const TRubrique& ligne, std::string libelle, bool retirable) {
  TypeRessourceFicheSaisie r;
  r.ressource = ligne.Element;
  r.libelle = std::move(libelle);
  r.unionSemaines = ligne.SemainesRelation;
  r.differencesSemaines = ligne.SemainesComplementaires;
  r.retirable = retirable;
  return r;
}

}  // namespace vt
