// The course service: memo, subject and duration of courses.

#include <cctype>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/protection/SupProtectionCours.h"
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

// A memo holds what a short string of 255 Windows-1252 characters holds.
std::string TexteMemoCoupe(const std::string& texte) { return EnChaine(DepuisChaine<255>(texte)); }

}  // namespace

// ---- Memo ---------------------------------------------------------------------------------

std::string servicecours::TexteMemo(uint32_t memo) {
  std::string texte;
  // Number 0, an absent read port and a failed read all come out as an empty text; the clear drops
  // whatever a failed read may have left in it.
  if (memo && Ports().LireMemo && !Ports().LireMemo(memo, texte)) texte.clear();
  return texte;
}

// Equal numbers answer at once without a read. Otherwise the texts decide, ignoring case, so
// "Salle" and "SALLE" match, and so do number 0 and a memo whose text is empty or cannot be read.
bool servicecours::MemesMemos(uint32_t a, uint32_t b) {
  if (a == b) return true;
  const std::string x = TexteMemo(a), y = TexteMemo(b);
  // The loop below indexes y by the length of x, so the lengths must agree first.
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i]))) return false;
  return true;
}

// The copy gets a number of its own, so a later change to one memo's text leaves the other alone.
// An empty or unreadable memo gives 0, the same value as no memo.
uint32_t servicecours::CopierMemo(uint32_t memo) {
  if (!memo || !Ports().CreerMemo) return 0;
  const std::string texte = TexteMemo(memo);
  return texte.empty() ? 0 : Ports().CreerMemo(texte);
}

// Only the record in memory changes here; storing it is left to the caller. An existing memo keeps
// its number when its text changes, an empty text removes it, and a new one is created only when
// there is text to hold.
void TServiceCours::EcrireMemoCours(TypeCoursXi& c, const std::string& texte) {
  VerifierDroit(DroitModifierCours());
  const TPortsServiceCours& p = Ports();
  // All three ports are required up front, whichever branch follows, so a refusal comes before
  // anything has changed.
  if (!p.CreerMemo || !p.ModifierMemo || !p.SupprimerMemo) Refuser<TResultatBaseContexteIncorrect>();
  const std::string m = TexteMemoCoupe(texte);
  const uint32_t memo = c.memo;
  if (memo && !m.empty()) {
    p.ModifierMemo(memo, m);
  } else if (memo) {
    try {
      p.SupprimerMemo(memo);
    } catch (EResultat&) {
      // The course lets go of it all the same.
    }
    c.memo = 0;
  } else if (!m.empty()) {
    c.memo = p.CreerMemo(m);
  }
}

// Deletes the course's memo unless its father, or one of its sons, still points to it. With father
// 10 and son 11 both on memo 7, freeing either leaves memo 7 in place.
void TServiceCours::LibererMemo(uint32_t cours, const TypeCoursXi& c) {
  const uint32_t memo = c.memo;
  if (!memo || !Ports().SupprimerMemo) return;
  // A father shares the memo of its first son.
  if (Parente(c) == TypeParenteCours::CoursFils) {
    TypeCoursXi p;
    if (TCours::Lire(TCours::NumeroPere(cours), p) && p.memo == memo) return;
  } else if (Parente(c) == TypeParenteCours::CoursPere) {
    TCardinalDynArray fils;
    TCours::ListeFils(cours, fils);
    for (uint32_t f : fils) {
      TypeCoursXi s;
      if (f != cours && TCours::Lire(f, s) && s.memo == memo) return;
    }
  }
  try {
    Ports().SupprimerMemo(memo);
  } catch (EResultat&) {
    // A memo that cannot go stays behind; the course goes all the same.
  }
}

IPtr<IResultat> TServiceCours::ModifierMemoTableau(const TC& ATableauCours, const std::string& AMemo,
                                                   const TD& ADomaine, TC& ATableauCoursDest, OOT AOption) {
  // Cut once, before both functions use it: a text of 300 characters compared uncut would never
  // equal the 255 that are stored. The comparison is exact, so a change of case alone still counts
  // as a difference.
  const std::string texte = TexteMemoCoupe(AMemo);
  return ModifierTableauSurDomaine(
      ATableauCours, OU_ModificationMemo, nullptr, 0, ADomaine, ATableauCoursDest, AOption,
      [&](void* c) { EcrireMemoCours(*static_cast<TypeCoursXi*>(c), texte); },
      [&](const void* c) { return TexteMemo(static_cast<const TypeCoursXi*>(c)->memo) == texte; });
}

// ---- Subject ------------------------------------------------------------------------------

IPtr<IResultat> TServiceCours::ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                               const TD& ADomaineTraitement, uint32_t& ANumeroCoursDest) {
  // Declared before the transaction and so destroyed after it: the operation encloses the whole
  // change.
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationMatiere, this);
  // Set before the checks, so that a refusal leaves the caller with the course it passed in.
  ANumeroCoursDest = ANumeroCours;
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours() && !CoursProtege(ANumeroCours));
  VerifierArticle(TableNommee(NomTableMatieres), ANumeroMatiere, 0);
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  // Locked weeks are left out: weeks 3 to 6 with week 4 locked leave 3, 5 and 6.
  const uint64_t traitees = ADomaineTraitement.Semaines() & ~SemainesVerrouillees();
  auto ecrire = [&](void* x) { static_cast<TypeCoursXi*>(x)->matiere = ANumeroMatiere; };
  if (Parente(c) != TypeParenteCours::CoursPere) {
    ModifierSurDomaine(ANumeroCours, traitees, ecrire, TypeChangementSurDomaine::Matiere, false);
  } else {
    TCardinalDynArray fils;
    TCours::ListeFils(ANumeroCours, fils);
    bool change = false;
    for (uint32_t f : fils) {
      TypeCoursXi s;
      LireCours(f, &s);
      // A son whose weeks lie outside the treated weeks keeps its subject.
      if ((SemainesEnseignees(s) & traitees) == 0) continue;
      ModifierSurDomaine(f, traitees, ecrire, TypeChangementSurDomaine::Matiere, false);
      change = true;
    }
    // A father is changed only through its sons, so if none of them teaches in the treated weeks
    // nothing has been done, and that is refused.
    if (!change) Refuser<TResultatBaseModificationHorsDomaine>();
  }
  // Compaction may leave the course under another number, which is what the caller receives. The
  // kind tested is the one read before the change.
  ANumeroCoursDest = Parente(c) == TypeParenteCours::CoursFils ? CompacterEtSuivre(ANumeroCours)
                                                               : CompacterCours(ANumeroCours);
  return nullptr;
}

IPtr<IResultat> TServiceCours::ModifierMatiereTableauPere(const TC& ATableauCours, uint32_t ANumeroMatiere,
                                                          OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationMatiere, this);
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), ATableauCours, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    // One transaction for each course, inside the loop over the table.
    TTransactionService element(this);
    VerifierDroit(DroitModifierCours());
    VerifierArticle(TableNommee(NomTableMatieres), ANumeroMatiere, 0);
    TypeCoursXi c;
    LireCours(cours, &c);
    // Simple courses and sons are passed over without an error.
    if (Parente(c) != TypeParenteCours::CoursPere) return nullptr;
    if ((Potentiel64(c) & ~SemainesVerrouillees()) == 0) Refuser<TResultatBaseModificationHorsDomaine>();
    // The sons keep their own subject.
    c.matiere = ANumeroMatiere;
    ModifierArticle(Cours(), cours, &c);
    return nullptr;
  });
}

// ---- Duration -----------------------------------------------------------------------------

void TServiceCours::DefinirDuree(uint32_t cours, uint32_t duree, int64_t decalage) {
  TypeCoursXi s;
  LireCours(cours, &s);
  // A father has to be handled through its sons, as the callers do for a whole father.
  if (Parente(s) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
  const int64_t nombrePlaces = Cours()->NombrePlaces();
  // A place at or beyond the number of places means the course has no start to move; only its
  // duration changes.
  if (s.place < nombrePlaces) {
    // Signed arithmetic, so that place 2 with a shift of -4 gives -2 and is refused instead of
    // wrapping to a huge place.
    const int64_t place = int64_t(s.place) + decalage;
    // A start moved off the week would be a place of nothing.
    if (place < 0 || place >= nombrePlaces) Refuser<TResultatBaseModificationHorsDomaine>();
    s.place = uint32_t(place);
  }
  s.duree = duree;
  ModifierArticle(Cours(), cours, &s);
  MarquerCoursModifie(Cours(), cours);
  MarquerSemainesModifieesDuCours(cours, 1, 0, false);
}

IPtr<IResultat> TServiceCours::ModifierDureeTableau(const TC& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                                    bool AAutoriseSurIndisp, const TD& ADomaineTraitement,
                                                    TC& ATableauCoursDest, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationDuree, this);
  ATableauCoursDest.clear();
  const uint64_t t = ADomaineTraitement.Semaines();
  return ExecuterSurTableau<TResultatTableauCours>(
      this, Cours(), ATableauCours, AOption, [&](uint32_t cours) -> IPtr<IResultat> {
    // The element itself on failure.
    ATableauCoursDest.push_back(cours);
    TTransactionService element(this);
    VerifierDroit(DroitModifierCours());
    TypeCoursXi c;
    LireCours(cours, &c);
    // The week tests below depend on these two: a father or a placed course is judged on its
    // actual weeks, any other on its potential weeks.
    const bool pere = Parente(c) == TypeParenteCours::CoursPere, place = EstPlace(c.etat);
    if (!pere && !place && ADuree != 0 && (t & Potentiel64(c)) == 0) Refuser<TResultatBaseModificationHorsDomaine>();
    if ((pere || place) && (t & Cours64(c)) == 0) Refuser<TResultatBaseModificationHorsDomaine>();
    if (TCours::VerifierModificationDuree(cours, ADuree, AParLeHaut, AAutoriseSurIndisp, t) > COC_PartieDesSemaines)
      Refuser<TResultatBaseModificationHorsDomaine>();
    // Changing from the top keeps the end fixed and moves the start: from 4 to 6 places the shift
    // is -2, from 6 to 4 it is +2.
    const int64_t decalage = AParLeHaut ? int64_t(c.duree) - int64_t(ADuree) : 0;
    // True when weeks of the course lie outside the treated ones, as for a course on weeks 1 to 10
    // treated on 1 to 4. A son takes this path in every case.
    const bool enPartie = Parente(c) == TypeParenteCours::CoursFils ||
                          (!pere && !place && (Potentiel64(c) & ~t) != 0) ||
                          ((pere || place) && (Cours64(c) & ~t) != 0);
    if (enPartie) {
      uint32_t cible = cours;
      // A mobile course without a place is not split; it takes the new duration whole.
      if (!(c.coursMobile && !place)) {
        uint32_t dans = 0, hors = 0;
        IPtr<IResultat> r = Fractionner(cours, ADomaineTraitement, uint32_t(Nombre(t)), dans, hors);
        // Without a usable part from the split, the target stays the course itself, and
        // DefinirDuree refuses it if it is a father.
        if (!(r && r->EstErreur()) && dans != 0) cible = dans;
      }
      DefinirDuree(cible, ADuree, decalage);
    } else if (!pere) {
      DefinirDuree(cours, ADuree, decalage);
    } else {
      TCardinalDynArray fils;
      TCours::ListeFils(cours, fils);
      // Each son moves by the same shift, worked out from the father's duration.
      for (uint32_t f : fils) DefinirDuree(f, ADuree, decalage);
    }
    // Replaces the entry pushed at the start of this element, reached only when every step before
    // it succeeded.
    ATableauCoursDest.back() =
        Parente(c) == TypeParenteCours::CoursFils ? CompacterEtSuivre(cours) : CompacterCours(cours);
    return nullptr;
  });
}

}  // namespace vt
