// The course service: the week sets of courses (potential weeks, course
// weeks and number of lessons), carried over to relations and families, a
// placed course placed again on its new weeks.

#include <algorithm>
#include <memory>

#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/RelationsCours.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/semaines/ModificationDomaines.h"
#include "services/impl/ServiceCours.h"
#include "services/impl/ServiceCoursInterne.h"

namespace vt {

using namespace servicecours;

namespace {

// Sets that come from a caller are cut to this mask, so bits beyond the last week never reach a
// course or a test for an empty set.
constexpr uint64_t ToutesLesSemaines = TypeDomaineHebdomadaire::MasqueSemaines;

// What the check of a change reads of a course and its family.
TypeCoursPourSynthese PourSynthese(uint32_t cours, const TypeCoursXi& c) {
  TypeCoursPourSynthese s;
  s.cours = c;
  // A simple course and a father stand as their own father; for a son the father's record is read
  // over this one.
  s.pere = c;
  if (Parente(c) == TypeParenteCours::CoursFils) {
    const uint32_t pere = TCours::NumeroPere(cours);
    TCours::Lire(pere, s.pere);
    TCardinalDynArray freres;
    TCours::ListeFils(pere, freres);
    for (uint32_t f : freres) {
      TypeCoursXi x;
      // The course itself is left out, so the sum holds only the lessons its brothers use. A
      // brother that cannot be read adds nothing.
      if (f != cours && TCours::Lire(f, x)) s.semainesAutresFils += x.nombreSemaines;
    }
  } else if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    // The intersections start from the father's own weeks, so they can only shrink. A father on
    // weeks 2, 3 and 4 with sons on 2, 3 and on 3, 4 gives week 3.
    uint64_t coursCommun = Cours64(c), potentielCommun = Potentiel64(c);
    for (uint32_t f : fils) {
      TypeCoursXi x;
      // A son that cannot be read is neither counted nor allowed to narrow the intersections.
      if (!TCours::Lire(f, x)) continue;
      ++s.nombreFils;
      if (EstPlace(x.etat)) ++s.nombreFilsPoses;
      coursCommun &= Cours64(x);
      potentielCommun &= Potentiel64(x);
    }
    s.intersectionSemainesFils = TypeDomaineHebdomadaire::DepuisEntier64(coursCommun);
    s.intersectionPotentielFils = TypeDomaineHebdomadaire::DepuisEntier64(potentielCommun);
  }
  return s;
}

// Course weeks q given with a count, the way the week editor sets them: a
// mobile course not placed counts them as lessons more, a fixed one takes
// them as its potential weeks too.
void AffecterSemaines(TypeCoursXi& c, uint64_t p, uint64_t q, uint32_t n) {
  // Zero means "leave as it is" for each of p, q and n. A q that is not empty also replaces the n
  // received by a count drawn from its weeks.
  bool stocker = q != 0;
  if (q) {
    if (c.coursMobile && EstPlace(c.etat)) {
      n = uint32_t(Nombre(q));
    } else if (c.coursMobile) {
      // The weeks only raise the number of lessons here and are not written: 2 lessons and a q of
      // 3 weeks give 5 lessons, the course weeks staying as they were.
      n = uint32_t(Nombre(q)) + c.nombreSemaines;
      stocker = false;
    } else {
      n = uint32_t(Nombre(q));
      // Any p received is replaced, so the potential weeks of a fixed course become exactly its
      // course weeks.
      p = q;
    }
  }
  if (p) DefinirPotentiel(c, p);
  if (stocker) DefinirCours(c, q);
  if (n && n != c.nombreSemaines) c.nombreSemaines = n;
}

}  // namespace

void TServiceCours::ModifierDomainesCoursCourant(uint32_t cours, const TypeModificationDomaines& e, int32_t nombre,
                                                 bool rafraichir) {
  TypeCoursXi c;
  LireCours(cours, &c);
  // Taken before the week changes, which rewrite the count. The count asked for is compared with
  // this one: with 3 lessons at the start, a demand for 3 is no change, even if added weeks have
  // since brought the count to 5.
  const uint32_t nombreAvant = c.nombreSemaines;
  if (e.dcAjout) AffecterSemaines(c, 0, Cours64(c) | e.dcAjout, 0);
  if (e.dcRetrait) {
    // Each step works on the record as the step before left it, so a week both added and removed
    // ends up removed. When no week would remain, the course weeks are kept and only the number of
    // lessons goes down; the minimum stops that subtraction from wrapping below zero.
    const uint64_t reste = Cours64(c) & ~e.dcRetrait;
    if (reste) AffecterSemaines(c, 0, reste, 0);
    else AffecterSemaines(c, 0, 0, c.nombreSemaines - std::min<uint32_t>(c.nombreSemaines, uint32_t(Nombre(e.dcRetrait))));
  }
  // Potential weeks are added before others are removed. A course on week 3 alone that gains 4 and
  // loses 3 ends on 4; in the other order the removal would leave nothing and be skipped, and the
  // course would keep both.
  if (e.dpAjout) AffecterSemaines(c, Potentiel64(c) | e.dpAjout, 0, 0);
  if (nombre > 0 && uint32_t(nombre) != nombreAvant) AffecterSemaines(c, 0, 0, uint32_t(nombre));
  // Every potential week removed: the course keeps the ones it had.
  if (e.dpRetrait && (Potentiel64(c) & ~e.dpRetrait & ToutesLesSemaines) != 0) AffecterSemaines(c, Potentiel64(c) & ~e.dpRetrait, 0, 0);
  // The steps above change only the copy in memory; this single write saves them together, ahead
  // of the relations.
  ModifierArticle(Cours(), cours, &c);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t n : relations) MettreAJourRelation(n, e, rafraichir);
}

uint32_t TServiceCours::AppliquerSansVerification(uint32_t cours, const TypeModificationDomaines& e, int32_t nombre,
                                                 bool rafraichir) {
  uint32_t courant = cours;
  TypeCoursXi c;
  LireCours(courant, &c);
  // A father's weeks change through its first son.
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(courant, fils);
    // With no son to carry the change, a father is refused before anything is written.
    if (fils.empty()) Refuser<TResultatBaseContexteIncorrect>();
    // The first son is the one with the lowest number, whatever the order of the list.
    // AppliquerDomainesCours picks it in the same way, so the son checked is the son changed.
    courant = *std::min_element(fils.begin(), fils.end());
    LireCours(courant, &c);
  }
  ModifierDomainesCoursCourant(courant, e, nombre, rafraichir);
  // The record c was read before the change, so the tests below see the son as it was. When a
  // father was asked for, c is now its first son and this branch serves it too.
  if (Parente(c) == TypeParenteCours::CoursFils) {
    const uint32_t pere = TCours::NumeroPere(courant);
    if (c.coursMobile) {
      // The brothers of a mobile son may take the weeks it leaves and lose those it takes.
      TypeModificationDomaines e2;
      e2.periode = e.periode;
      e2.dpAjout = e.dpAjout;
      if (e.dpRetrait) {
        e2.force = true;
        e2.dpRetrait = e.dpRetrait;
      }
      // Brothers that may not overlap share out the weeks: if the son drops week 10 and takes week
      // 12, the others gain 10 and lose 12 as potential weeks.
      if (!Superposable(c)) {
        e2.dpRetrait |= e.dcAjout;
        e2.dpAjout |= e.dcRetrait;
        if (e.dcAjout) e2.force = true;
      }
      // Only potential weeks are handed on, and the count of 0 asks for no new number of lessons,
      // so the brothers' course weeks and lessons stay as they are.
      if (e2.dpAjout || e2.dpRetrait) {
        TCardinalDynArray freres;
        TCours::ListeFils(pere, freres);
        for (uint32_t f : freres)
          if (f != courant) ModifierDomainesCoursCourant(f, e2, 0);
      }
    }
    // Called last, once the son and its brothers are written, and for a fixed son as well.
    RecalculerPere(pere);
  }
  // The answer is the course really changed, a son when a father was given; callers must go on
  // with this number.
  return courant;
}

// Goes straight to the change, without the check made by AppliquerDomainesCours. A nombre of 0
// asks for no lesson count of its own.
void TServiceCours::RetirerSemaines(uint32_t cours, uint64_t potentielles, uint64_t enseignees, uint32_t nombre) {
  TypeModificationDomaines e;
  e.dpRetrait = potentielles;
  e.dcRetrait = enseignees;
  e.force = true;
  AppliquerSansVerification(cours, e, int32_t(nombre));
}

bool TServiceCours::AppliquerDomainesCours(uint32_t cours, TypeParametresModificationDomaines& p, uint32_t& reponse) {
  reponse = 0;
  TypeCoursXi c;
  LireCours(cours, &c);
  // A father's weeks change through its first son: the check looks at the
  // course the change is made on (it allows no week of a father itself).
  uint32_t verifie = cours;
  TypeCoursXi v = c;
  if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    if (!fils.empty()) {
      verifie = *std::min_element(fils.begin(), fils.end());
      LireCours(verifie, &v);
    }
  }
  // The weeks are checked on the course that will change, but protection is tested on the course
  // asked for. A refusal returns false with reponse at 0, before any write.
  if (VerifierModificationDomainesCours(PourSynthese(verifie, v), CoursProtege(cours),
                                        TypeDomaineHebdomadaire::DepuisEntier64(SemainesVerrouillees()), p,
                                        true) != ModificationValide)
    return false;
  reponse = cours;
  TypeModificationDomaines e;
  e.dpAjout = p.ADPAAjouter.Semaines() & ToutesLesSemaines;
  e.dpRetrait = p.ADPAEnlever.Semaines() & ToutesLesSemaines;
  e.dcAjout = p.ADCAAjouter.Semaines() & ToutesLesSemaines;
  e.dcRetrait = p.ADCAEnlever.Semaines() & ToutesLesSemaines;
  e.periode = p.APeriodeAffichage.Semaines() & ToutesLesSemaines;
  e.deplacement = p.ADeplacementDomaineAEnleverVersDomaineAJouter;
  e.force = true;
  // The number of places, one past the last place when they count from 0, serves as the number for
  // "no place", both to take the course down and to see that no new place is asked for.
  const uint32_t nonPlace = Cours()->NombrePlaces();
  // Only a placed course that gains course weeks or gets another number of lessons is taken down
  // and placed again. A plain removal, or a change of potential weeks alone, leaves it in place.
  const bool replacer = EstPlace(c.etat) && ((p.ANouvNbSeances > 0 && uint32_t(p.ANouvNbSeances) != c.nombreSemaines) ||
                                             e.dcAjout != 0);
  const TypeEtatCours etat = TypeEtatCours(c.etat);
  const uint32_t place = c.place;
  // State, place and weeks are kept here because taking the course down comes before they are
  // needed again.
  uint64_t anciennes = p.ADAffecteViaPeriode ? 0 : Cours64(c);
  uint32_t courant = cours;
  {
    std::unique_ptr<TCalcul> calcul;
    if (replacer) {
      calcul = std::make_unique<TCalcul>();
      TPlacementParLeService placement(this, false);
      const TypeResultatPlacement r =
          PlacerEtEcrire(cours, TypeEtatCours::APoser, nonPlace, c.domainePotentiel.semaines,
                         p.AEtatsOuLeVerrouillageEstActifEnMono, TypeDomaineHebdomadaire::DepuisEntier64(ToutesLesSemaines), false);
      // Taking the course down may answer another course number; the week change then goes to that
      // one.
      if (r.coursResultat) courant = r.coursResultat;
    }
    // The weeks change while the course is off its place. The calculation object lives until the
    // end of this block, so it is gone before the placing below starts.
    courant = AppliquerSansVerification(courant, e, p.ANouvNbSeances, replacer);
  }
  reponse = courant;
  if (replacer) {
    TPlacementParLeService placement(this, false);
    auto placer = [&](uint32_t n, uint32_t ou, uint64_t semaines, bool deposer) {
      const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::DepuisEntier64(semaines);
      return PlacerEtEcrire(n, etat, ou, s, p.AEtatsOuLeVerrouillageEstActifEnMono, s, deposer);
    };
    // The added weeks in which the course may take the place.
    auto libres = [&](uint32_t n, uint32_t ou) {
      // Without a port entry, each added week counts as free. With weeks 10, 11 and 12 added and
      // 11 refused, 10 and 12 remain; 0 means there is nothing to place.
      uint64_t x = e.dcAjout;
      if (Ports().SemainesPlaceRefusees)
        x &= ~Ports().SemainesPlaceRefusees(n, ou, true, p.APlacementSurJourFerie, TypeEnsembleEtatCours{});
      return x;
    };
    // Weeks being removed must not come back when the old weeks are placed again.
    if (!p.ADAffecteViaPeriode) anciennes &= ~e.dcRetrait;
    if (p.APlaceFutur == nonPlace) {
      uint32_t q = courant;
      if (!p.ADAffecteViaPeriode && anciennes) {
        // The old weeks go back first, at the old place. The course that placing leaves outside
        // the split, if there is one, then receives the added weeks; otherwise the placed course
        // does.
        const TypeResultatPlacement r = placer(courant, place, anciennes, false);
        if (r.coursHorsFractionnement) q = r.coursHorsFractionnement;
        else if (r.coursResultat) q = r.coursResultat;
      }
      reponse = q;
      if (TCours::Existe(q)) {
        if (const uint64_t x = libres(q, place)) {
          const TypeResultatPlacement r = placer(q, place, x, false);
          if (r.coursResultat) reponse = r.coursResultat;
        }
      }
    } else if (p.ADAffecteViaPeriode) {
      if (const uint64_t x = libres(courant, p.APlaceFutur)) {
        const TypeResultatPlacement r = placer(courant, p.APlaceFutur, x, false);
        if (r.coursResultat) reponse = r.coursResultat;
      }
    } else {
      // The old weeks return to the old place and only the course left over goes to the new one.
      // If that placing answers no such course, the added weeks are not placed; with no old weeks,
      // the whole course goes to the new place.
      uint32_t autre = courant;
      if (anciennes) {
        const TypeResultatPlacement r = placer(courant, place, anciennes, false);
        reponse = r.coursResultat ? r.coursResultat : courant;
        autre = r.coursHorsFractionnement;
      }
      if (autre && TCours::Existe(autre)) {
        // A forced placing takes the added weeks without asking which ones the place refuses.
        const uint64_t x = p.AOnForcePlacementCours ? e.dcAjout : libres(autre, p.APlaceFutur);
        if (x) {
          const TypeResultatPlacement r = placer(autre, p.APlaceFutur, x, p.AOnForcePlacementCours);
          if (r.coursResultat) reponse = r.coursResultat;
        }
      }
    }
  }
  if (TCours::Existe(reponse) && !TCours::EstFils(reponse) && !TCours::EstPere(reponse)) return true;
  if (TCours::Existe(reponse)) {
    // The father is looked up before compacting, because the son's number may no longer exist
    // afterwards. It then serves as the answer if the compacted course has gone.
    const uint32_t tete = TCours::EstFils(reponse) ? TCours::NumeroPere(reponse) : reponse;
    reponse = CompacterUnCours(reponse);
    if (TCours::Existe(tete)) CompacterCours(tete);
    if (!TCours::Existe(reponse)) reponse = TCours::Existe(tete) ? tete : reponse;
  }
  return true;
}

IPtr<IResultat> TServiceCours::ModifierDomainesTableau(
    const TC& ATableauCours, const TD& ADPAAjouter, const TD& ADPAEnlever, const TD& ADCAAjouter,
    const TD& ADCAEnlever, const bool& ADAffecteViaPeriode, const int32_t& ANouvNbSeances, const bool& AOnForce,
    const TypeEnsembleEtatCours& AEtats, const bool& APlacementSurJourFerie, const uint32_t& APlaceFutur,
    const bool& AOnForcePlacementCours, const bool& ADeplacement, const TD& APeriodeAffichage, TC& ATableauCoursDest,
    OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriode, this);
  ATableauCoursDest.clear();
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), ATableauCours, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    // The element itself on failure.
    ATableauCoursDest.push_back(cours);
    IPtr<INotifieurDebutFinOperationCours> element =
        TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriode, this);
    // One transaction for each course of the table, opened before the first possible refusal.
    TTransactionService transaction(this);
    const bool vide = ADPAAjouter.EstVide() && ADPAEnlever.EstVide() && ADCAAjouter.EstVide() && ADCAEnlever.EstVide();
    // Four empty sets are accepted when a positive number of lessons is given: a demand for 2
    // lessons alone goes through.
    if ((vide && ANouvNbSeances <= 0) || !DroitModifierCours()) Refuser<TResultatBaseModificationImpossible>();
    TypeParametresModificationDomaines p;
    p.ADPAAjouter = ADPAAjouter;
    p.ADPAEnlever = ADPAEnlever;
    p.ADCAAjouter = ADCAAjouter;
    p.ADCAEnlever = ADCAEnlever;
    p.ADAffecteViaPeriode = ADAffecteViaPeriode;
    p.ANouvNbSeances = ANouvNbSeances;
    p.AOnForce = AOnForce;
    p.AEtatsOuLeVerrouillageEstActifEnMono = BitsEtats(AEtats);
    p.APlacementSurJourFerie = APlacementSurJourFerie;
    p.APlaceFutur = APlaceFutur;
    p.AOnForcePlacementCours = AOnForcePlacementCours;
    p.ADeplacementDomaineAEnleverVersDomaineAJouter = ADeplacement;
    p.APeriodeAffichage = APeriodeAffichage;
    uint32_t reponse = 0;
    if (!AppliquerDomainesCours(cours, p, reponse)) Refuser<TResultatBaseModificationImpossible>();
    // On success the course placed or changed last takes the spot of the element, so the answer
    // keeps the order and length of the input handled so far.
    ATableauCoursDest.back() = reponse;
    return nullptr;
  });
}

}  // namespace vt
