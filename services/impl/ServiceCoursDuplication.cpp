// The course service: duplication of courses with their sons, resources,
// memo, availabilities and protections.

#include <algorithm>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/RelationsCours.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;

namespace {

// Without an installed port nothing counts as protected, so the answer is false and the resource
// stays usable.
bool RessourceProtegee(uint32_t ressource, uint64_t semaines) {
  return Ports().RessourceProtegee && Ports().RessourceProtegee(ressource, semaines);
}

// The weeks of the course taught within the reference weeks.
uint32_t NombreSeancesSurDomaine(uint32_t cours, uint64_t reference) {
  TypeCoursXi c;
  if (!TCours::Lire(cours, c)) return 0;
  // A placed course counts the weeks it holds: course weeks 0x0F against reference 0x3C share
  // 0x0C, so 2 sessions.
  if (EstPlace(c.etat)) return uint32_t(Nombre(Cours64(c) & reference));
  // Superposable sessions are not bounded by the number of weeks, so the full count stands.
  if (Superposable(c)) return c.nombreSemaines;
  // An unplaced course that is not superposable gets at most one session per week: 10 sessions
  // with 4 potential weeks in the reference count as 4.
  return std::min<uint32_t>(c.nombreSemaines, uint32_t(Nombre(Potentiel64(c) & reference)));
}

// Whether one resource of the course, on its potential weeks within the
// reference weeks, is open to the current user.
bool ARessourceNonProtegeeSurDomaine(const TypeCoursXi& c, uint32_t cours, uint64_t reference) {
  const uint64_t d = Potentiel64(c) & reference & TypeDomaineHebdomadaire::MasqueSemaines;
  if (d == 0) return false;
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    // One open resource is enough. A course without relations ends at false, and DupliquerCours
    // then copies nothing.
    if (TRelationCours::Lire(n, r) && !RessourceProtegee(r.ressource, d)) return true;
  }
  return false;
}

}  // namespace

// Gives the copy the source's resources, each on the weeks its relation shares with the given
// mask: a relation on 0xF0 with mask 0x3C is created on 0x30. Protection is tested on the
// relation's full weeks, not on that shared part.
void TServiceCours::RecopierRelations(uint32_t source, uint32_t cible, uint64_t semaines) {
  PourChaqueRelationDuCours(source, [&](uint32_t, const TypeRelationCoursXi& r) {
    const uint32_t ressource = r.ressource;
    const uint64_t e = r.semaines & semaines;
    // A resource closed to the caller is not copied.
    if (e == 0 || RessourceProtegee(ressource, r.semaines)) return;
    CreerRelation(cible, ressource, e, true);
  });
}

// Recreates the source's protection articles under the copy's number. The copy must already be
// written, since its owner is read back here to decide which grants are superfluous.
void TServiceCours::RecopierProtections(uint32_t source, uint32_t cible) {
  TNetXi* table = BaseServices() ? BaseServices()->TableParNom("PROTECTIONCOURS") : nullptr;
  if (!table) return;
  TypeCoursXi s, n;
  LireCours(source, &s);
  LireCours(cible, &n);
  for (uint32_t numero : ProtectionsDuCours(source)) {
    TypeProtectionCoursXi p;
    LireArticleVerifie(table, numero, 0, &p);
    // The new owner needs no grant.
    const TypeReferenceUtilisateur accorde = p.Administre.utilisateur, proprietaire = n.proprietaire;
    if (p.Administre.genre == TypeGenreAdministre::User && TypeReferenceUtilisateur::Egal(accorde, proprietaire))
      continue;
    // Position and identifier are cleared because the record read still carries those of the
    // source article, and it is about to be created as a new one.
    p.Position = 0;
    p.Ident = 0;
    p.Cours = cible;
    uint32_t cree = 0;
    CreerArticle(table, &p, cree);
  }
  // The owner of the source keeps access to the copy.
  const TypeReferenceUtilisateur ancien = s.proprietaire;
  // Asked after the loop, once the source's grants have been created on the copy; a grant is added
  // only if the former owner is still shut out.
  if (CoursProtegePour(cible, ancien)) {
    TypeProtectionCoursXi p;
    InitialiserProtectionCours(p);
    p.Cours = cible;
    p.Administre.genre = TypeGenreAdministre::User;
    p.Administre.utilisateur = ancien;
    uint32_t cree = 0;
    CreerArticle(table, &p, cree);
  }
}

// Copies one course and, for a father, its sons by recursion with the new father's number; 0 for
// nouveauPere marks a top-level call. The new record is worked out completely before it is
// created. A result of 0 means nothing was created: unreadable source, no open resource, or no
// session in the reference weeks.
uint32_t TServiceCours::DupliquerCours(uint32_t source, uint64_t reference, uint32_t nouveauPere) {
  reference &= TypeDomaineHebdomadaire::MasqueSemaines;
  TypeCoursXi c;
  uint64_t potentielPere = 0;
  if (nouveauPere) {
    LireCoursDeParente(source, c, TypeParenteCours::CoursFils);
    TypeCoursXi f;
    LireCours(nouveauPere, &f);
    // The father's copy is already written at this point, so these weeks are already cut to the
    // reference.
    potentielPere = Potentiel64(f);
  }
  if (!TCours::Lire(source, c) || !ARessourceNonProtegeeSurDomaine(c, source, reference)) return 0;
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  const bool fils = Parente(c) == TypeParenteCours::CoursFils;
  TypeCoursXi n = c;
  if (c.coursMobile) {
    if (pere) {
      TCardinalDynArray liste;
      TCours::ListeFils(source, liste);
      uint32_t total = 0;
      // The father's count is rebuilt from its sons, because each contributes by its own state: a
      // placed son with 3 weeks in the reference and an unplaced one limited to 2 give 5.
      for (uint32_t f : liste) total += NombreSeancesSurDomaine(f, reference);
      n.nombreSemaines = total;
    }
    DefinirPotentiel(n, Potentiel64(c) & reference);
    if (!pere && EstPlace(c.etat)) n.nombreSemaines = uint32_t(Nombre(Cours64(c) & reference));
    else if (!Superposable(c))
      n.nombreSemaines = std::min<uint32_t>(n.nombreSemaines, uint32_t(Nombre(Potentiel64(n))));
    // Done after the count was bounded by the son's own weeks: a mobile son may then go on any of
    // the new father's weeks without gaining sessions.
    if (nouveauPere) DefinirPotentiel(n, potentielPere);
    // The copy starts unplaced, and a mobile course holds no course weeks until it is placed.
    DefinirCours(n, 0);
  } else {
    // A fixed course keeps course weeks, potential weeks and count in step: potential 0x1E cut by
    // reference 0x0C gives 0x0C for both sets and 2 sessions.
    DefinirPotentiel(n, Potentiel64(c) & reference);
    DefinirCours(n, Potentiel64(n));
    n.nombreSemaines = uint32_t(Nombre(Potentiel64(n)));
  }
  // Leaves before any article exists. In the recursion, a son without sessions is simply left out
  // of the new family.
  if (n.nombreSemaines == 0) return 0;
  // A son copied alone stands on its own.
  if (!nouveauPere && fils) n.parente = uint8_t(TypeParenteCours::CoursSimple);
  const bool nouveauFils = Parente(n) == TypeParenteCours::CoursFils;
  n.position = 0;
  n.ident = 0;
  n.etat = uint8_t(TypeEtatCours::APoser);
  // Valid places run from 0 to NombrePlaces() - 1, so this value stands for no place.
  n.place = Cours()->NombrePlaces();
  n.drapeauxTravail = 0;
  n.proprietaire.AffecterNomProtege(LireLoginCourant());
  if (Parente(n) == TypeParenteCours::CoursSimple) n.compactabilite = 0;
  // The copy gets a memo article of its own instead of sharing the source's number.
  n.memo = CopierMemo(c.memo);
  uint32_t numero = 0;
  CreerArticle(Cours(), &n, numero);
  if (!nouveauFils) {
    // A son has none of its own to give.
    IPtr<IResultat> r;
    if (!fils) CopierDisponibilites(GenreProprietaireCours, source, r, numero);
  } else {
    CreerRelationParente(nouveauPere, numero);
  }
  // A son's resources are kept on the new father's weeks, the others' on the weeks of the copy
  // itself.
  RecopierRelations(source, numero, nouveauFils ? reference & potentielPere : reference & Potentiel64(n));
  if (pere) {
    TCardinalDynArray liste;
    TCours::ListeFils(source, liste);
    // The sons come after the father's article, whose number they need for their parent relation
    // and weeks.
    for (uint32_t f : liste) DupliquerCours(f, reference, numero);
  }
  if (!nouveauFils && !CoursProtege(source)) RecopierProtections(source, numero);
  return numero;
}

// Duplicates each course of the array in its own transaction, then compacts the copy and has its
// groups and number checked while that transaction is still open. The operation notifier is
// declared outside the loop and so covers all the elements.
IPtr<IResultat> TServiceCours::DupliquerTableau(const TC& ATableauCours, const TD& ADomaineDeReference,
                                                TC& ATableauCoursDupliques, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_Duplication, this);
  ATableauCoursDupliques.clear();
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), ATableauCours, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    TTransactionService element(this);
    VerifierDroit(DroitCreerCours());
    // With no new father, a son listed here becomes a simple course, while a father brings its
    // sons along.
    const uint32_t copie = DupliquerCours(cours, ADomaineDeReference.Semaines(), 0);
    // Nothing copied: no course to stand for it.
    TypeCoursXi c;
    LireCours(copie, &c);
    // Compaction may answer with another course number, and the checks below work on that one.
    const uint32_t reste = CompacterCours(copie);
    if (Ports().VerifierGroupesDuCours) {
      TCardinalDynArray fils;
      TCours::ListeFils(reste, fils);
      // Groups are checked on the sons of a family, or on the course itself when it has none.
      if (fils.empty()) fils.push_back(reste);
      for (uint32_t f : fils) Ports().VerifierGroupesDuCours(f);
    }
    if (Ports().VerifierCoursNumero && !Ports().VerifierCoursNumero(reste)) Refuser<TResultatBaseContexteIncorrect>();
    ATableauCoursDupliques.push_back(copie);
    return nullptr;
  });
}

}  // namespace vt
