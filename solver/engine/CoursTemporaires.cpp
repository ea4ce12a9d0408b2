/*
 * Creates, copies and deletes courses that exist only for a simulation, together with their
 * resource relations, directly in the course and relation stores. Creation and duplication both
 * take a number from the top of the range, add the course first, then add relations carrying the
 * number the store returned. Deletion undoes either one and also serves as the rollback when a
 * creation fails halfway. The coursLocal mark set on creation is what later allows a course to be
 * deleted.
 */
#include "solver/engine/CoursTemporaires.h"

#include <cstring>
#include <vector>

#include "data/commun/TableEntite.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"

namespace vt {

namespace {

constexpr uint32_t DecalageIdent = 4;

bool AjouterRelationTemporaire(uint32_t cours, uint32_t ressource, uint64_t semaines) {
  TypeRelationCoursXi r{};
  r.ident = NumeroTemporaireLibre(XiRelationCours);
  r.cours = cours;
  r.ressource = ressource;
  r.genre = TRessource::Genre(ressource);
  r.semaines = semaines & MasqueSemainesRelation;
  r.local = 1;
  return XiAjouterDepuis(XiRelationCours, &r) != 0;
}

}  // namespace

// Tries numbers from the top of the 32-bit range down, 4294967295 for k = 1, then 4294967294, and
// returns the first that index 1 does not find. Nothing is reserved: the record must be added
// before another number is asked for, or the same one comes back.
uint32_t NumeroTemporaireLibre(void* xi) {
  const uint32_t taille = XiTailleArticle(xi);
  std::vector<uint8_t> cle(taille, 0);
  for (uint32_t k = 1;; ++k) {
    const uint32_t ident = uint32_t(-int64_t(k));
    std::memcpy(cle.data() + DecalageIdent, &ident, sizeof ident);
    if (XiTrouverEgal(xi, 1, cle.data()) == 0) return ident;
  }
}

bool CreerCoursTemporaire(uint32_t matiere, uint32_t duree, const TypeDomaineHebdomadaire& semaines, uint32_t& cours,
                          uint32_t ressource) {
  cours = 0;
  TNetCours* table = TableCours(BaseCourante());
  if (!table || !XiCours || !XiRelationCours) return false;
  TypeCoursXi c;
  InitialiserCours(*table, c);
  c.matiere = matiere;
  c.duree = duree;
  c.coursMobile = 0;
  c.domaineCours.semaines = semaines;
  c.domainePotentiel.semaines = semaines;
  c.nombreSemaines = uint32_t(NombreSemainesDomaine(semaines));
  c.periode = 1;
  c.extraction = 1;
  c.filtre = 0;
  c.coursLocal = 1;
  c.coursSource = 0;
  c.ident = NumeroTemporaireLibre(XiCours);
  cours = XiAjouterDepuis(XiCours, &c);
  bool succes = cours != 0 && XiExiste(XiCours, cours);
  if (succes) succes = AjouterRessourceTemporaire(cours, ressource, semaines);
  if (!succes && cours != 0) {
    // The course already carries coursLocal, so the deletion accepts it and takes away whatever
    // relations were added before the failure. Its coursSource is 0, so no other course is
    // touched.
    SupprimerCoursTemporaire(cours);
    cours = 0;
  }
  return succes;
}

bool AjouterRessourceTemporaire(uint32_t cours, uint32_t ressource, const TypeDomaineHebdomadaire& semaines) {
  if (!XiRelationCours) return false;
  TPositionXi position(XiRessource);
  // A number that names no resource would make a relation to nothing: the
  // simulation is refused, and its caller says so.
  if (!TRessource::Existe(ressource)) return false;
  bool succes = AjouterRelationTemporaire(cours, ressource, semaines.Semaines());
  if (TRessource::Genre(ressource) == TypeGenreRessource::Groupe) {
    TCardinalDynArray composantes;
    ComposantesDuGroupe(ressource, composantes);
    // The call stands before "&& succes", so a failed component does not stop the others from
    // being tried, yet the result stays false.
    for (uint32_t composante : composantes)
      succes = AjouterRelationTemporaire(cours, composante, semaines.Semaines()) && succes;
  }
  return succes;
}

bool DupliquerCoursTemporaire(uint32_t source, const TypeDomaineHebdomadaire& semaines, uint32_t& cours) {
  cours = 0;
  if (!XiCours || !XiRelationCours) return false;
  TypeCoursXi c;
  if (!XiLireDans(XiCours, source, &c)) return false;
  // The copy gets no week its source lacks: a source on weeks 1 to 10 asked for weeks 5 to 15
  // gives weeks 5 to 10, and nombreSemaines becomes 6.
  const TypeDomaineHebdomadaire domaine = IntersectionDomaines(c.domaineCours.semaines, semaines);
  const TypeDomaineHebdomadaire potentiel = IntersectionDomaines(c.domainePotentiel.semaines, semaines);
  c.position = 0;
  c.coursLocal = 1;
  // Linked both ways: the copy knows its source, and deleting it clears the
  // source's link, which would otherwise name a deleted course.
  c.coursSource = source;
  c.domaineCours.semaines = domaine;
  c.domainePotentiel.semaines = potentiel;
  c.nombreSemaines = uint32_t(NombreSemainesDomaine(domaine));
  c.ident = NumeroTemporaireLibre(XiCours);
  cours = XiAjouterDepuis(XiCours, &c);
  if (cours == 0) return false;

  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(source, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r)) continue;
    r.position = 0;
    r.cours = cours;
    r.semaines &= semaines.Semaines() & MasqueSemainesRelation;
    r.local = 1;
    r.ident = NumeroTemporaireLibre(XiRelationCours);
    XiAjouterDepuis(XiRelationCours, &r);
  }

  // The link lives in memory only: the source is rewritten in the store,
  // not through the journal.
  TypeCoursXi s;
  // Read afresh, because c now holds the copy's number, domains and marks.
  if (XiLireDans(XiCours, source, &s)) {
    s.coursSource = cours;
    XiModifierArticle(XiCours, source, &s);
  }
  XiLire(XiCours, cours);
  return true;
}

void SupprimerCoursTemporaire(uint32_t cours) {
  if (cours == 0 || !XiCours) return;
  TPositionXi position(XiCours);
  TypeCoursXi c;
  // A course without the local mark is left untouched, whatever number the caller passes.
  if (!XiLireDans(XiCours, cours, &c) || !c.coursLocal) return;
  const uint32_t lien = c.coursSource;
  if (XiRelationCours) {
    // The relations are listed before the first is deleted, so the loop does not depend on a store
    // that is changing under it.
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    for (uint32_t n : relations) XiSupprimerArticle(XiRelationCours, n);
  }
  XiSupprimerArticle(XiCours, cours);
  TypeCoursXi s;
  if (lien != 0 && XiLireDans(XiCours, lien, &s)) {
    s.coursSource = 0;
    XiModifierArticle(XiCours, lien, &s);
  }
}

}  // namespace vt
