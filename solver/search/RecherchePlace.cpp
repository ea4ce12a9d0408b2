/*
 * Places the courses of a stack by backtracking. Lancer sets the depth limit and calls Rechercher,
 * which takes the last course, evaluates it over its weeks and gets two lists: the places free as
 * things stand and the places to free. A trial succeeds only when the course, the courses it
 * pushed out or the weeks it split off (unless deferred), and then the rest of the stack have all
 * been placed by nested calls. TLimitesRecherche narrows what is tried as the level grows. All the
 * nested calls share the course base behind monde_, the reused syntheses and the set of courses
 * placed.
 */
#include "solver/search/RecherchePlace.h"

#include <algorithm>

#include "database/transactions/Publisher.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/OptionsWrapper.h"
#include "solver/search/Semaines.h"

namespace vt {

using recherche::Inclus;
using recherche::Inter;
using recherche::Moins;

namespace {

std::string Texte(const TypeDomaineHebdomadaire& d) { return DomaineEnTexte(d); }

// The transaction of one trial: rolled back on every way out unless the
// trial succeeded. It is opened at the trial's first change of the base, so
// that a trial that changes nothing (the last one of a failed search, or a
// search with nothing to try) neither opens nor rolls back an empty one.
class TEssai {
 public:
  explicit TEssai(IMondeRecherche& monde) : monde_(monde) {}
  ~TEssai() {
    if (transaction_) transaction_->Annuler();
  }
  TEssai(const TEssai&) = delete;
  TEssai& operator=(const TEssai&) = delete;
  // Before each change: every change of a trial, nested searches included,
  // falls within its transaction.
  void Ouvrir() {
    if (!transaction_) transaction_ = monde_.DebuterTransaction();
  }
  void Valider() {
    // Moving the pointer out first leaves transaction_ empty, so the destructor finds nothing to
    // roll back after a validated trial.
    if (auto t = std::move(transaction_)) t->Valider();
  }
  // Rolls back what was tried; the next trial opens its own transaction.
  void AnnulerEtReprendre() {
    if (auto t = std::move(transaction_)) t->Annuler();
  }

 private:
  IMondeRecherche& monde_;
  std::unique_ptr<ITransactionRecherche> transaction_;
};

// Keeps the course table's position around the processing of events.
void AvancerPatienceEnGardantPosition(IMondeRecherche& monde) {
  const TGardePositionMonde position(monde);
  AvancerPatience();
}

}  // namespace

// ---- Lists ---------------------------------------------------------------------------------

void ViderCoursATraiter(TypeListeCoursATraiter& liste) { liste.clear(); }

// The order is kept, and since the search takes the last entry, the last number of `cours` is the
// first one searched. A course that cannot be read is still listed, with father 0.
void RemplirCoursATraiter(IMondeRecherche& monde, TypeListeCoursATraiter& liste, const std::vector<uint32_t>& cours) {
  liste.clear();
  for (uint32_t c : cours) {
    TypeCoursRecherche r;
    const uint32_t pere = monde.LireCours(c, r) ? r.pere : 0;
    liste.push_back({pere, c, false});
  }
}

void AjouterCoursATraiter(IMondeRecherche& monde, TypeListeCoursATraiter& liste, uint32_t cours, bool differe) {
  if (std::any_of(liste.begin(), liste.end(), [&](const TypeCoursATraiter& e) { return e.cours == cours; })) return;
  TypeCoursRecherche r;
  const uint32_t pere = monde.LireCours(cours, r) ? r.pere : 0;
  liste.push_back({pere, cours, differe});
}

// Duplicates stay, unlike in AjouterCoursATraiter. `autre` must be another list than `liste`,
// because a vector cannot insert a range of its own elements.
void AjouterListeCoursATraiter(TypeListeCoursATraiter& liste, const TypeListeCoursATraiter& autre) {
  liste.insert(liste.end(), autre.begin(), autre.end());
}

TEnsembleCardinal EnsembleCoursATraiter(const TypeListeCoursATraiter& liste) {
  TEnsembleCardinal e;
  for (const TypeCoursATraiter& c : liste) e.Add(c.cours);
  return e;
}

std::string TexteCoursATraiter(const TypeListeCoursATraiter& liste) {
  std::string t;
  for (const TypeCoursATraiter& c : liste) {
    if (!t.empty()) t += ", ";
    t += std::to_string(c.cours);
  }
  return t;
}

// ---- Limits --------------------------------------------------------------------------------

int32_t TLimitesRecherche::MaximumGenants(TypeModeRecherche mode, int32_t niveau) {
  // At level 1 a place is tried with up to 3 obstructing courses in ResolutionEchecs and up to
  // 1000 in PlacerEtAmenager. From level 2 on both modes stop at 2, since each course deposed is
  // one more to place again a level deeper.
  if (niveau <= 1) return mode == TypeModeRecherche::PlacerEtAmenager ? 1000 : 3;
  return 2;
}

int32_t TLimitesRecherche::SeuilEssaisParJour(TypeModeRecherche mode, int32_t niveau, int32_t maximum) {
  if (mode == TypeModeRecherche::PlacerEtAmenager) {
    if (niveau <= 2) return 0;
    // Past its two unlimited levels this mode counts like ResolutionEchecs one level up: level 3
    // gets the 3 tries of level 2, and level 4 under a maximum of 4 is read as level 3 and gets 1.
    return SeuilEssaisParJour(TypeModeRecherche::ResolutionEchecs, niveau - 1, maximum);
  }
  if (niveau <= 1) return 4;
  if (niveau == 2) return 3;
  // From level 3 on, a deeper maximum leaves fewer tries per day, 2 when it is 3 and 1 when it is
  // 4 or more, which holds back the growth of the search tree.
  return maximum > 3 ? 1 : 2;
}

bool TLimitesRecherche::FractionnementPermis(TypeModeRecherche mode, int32_t niveau) {
  // Splitting is refused in one case only: the first level of PlacerEtAmenager.
  return mode == TypeModeRecherche::ResolutionEchecs || niveau > 1;
}

TypeSymptomes TLimitesRecherche::SymptomesRemediables(int32_t niveau, int32_t maximum) {
  // Nothing is curable at the maximum level, because no course is deposed there. This test comes
  // first, so a maximum of 1 gives 0 at level 1 too.
  if (niveau >= maximum) return 0;
  if (niveau <= 2)
    return Symptome(DOccupe) | Symptome(DEspacementCours) | Symptome(DMatieresIncompatibles) |
           Symptome(DMaxHeureJourMatiere) | Symptome(DMaxHeureJourRessource);
  return Symptome(DOccupe);
}

// ---- Search --------------------------------------------------------------------------------

TRecherchePlace::TRecherchePlace(IMondeRecherche& monde, TypeModeRecherche mode, IProgressionOptimiseur* progression,
                                 IInterruptible* interruption, const TypeDomaineHebdomadaire& semainesCalcul)
    : monde_(monde),
      interruption_(interruption),
      progression_(progression),
      semainesVerrouillees_(monde.SemainesVerrouillees()),
      semainesCalcul_(semainesCalcul),
      mode_(mode) {}

bool TRecherchePlace::TraceActive() noexcept { return OptionsLibrairies.TraceActif; }

void TRecherchePlace::Tracer(int32_t niveau, std::string_view motif, std::initializer_list<TArgFormat> args) {
  if (!OptionsLibrairies.TraceActif) return;
  std::string indentation;
  for (int32_t i = 0; i < niveau; ++i) indentation += ".   ";
  EcrireSortieDebogueur(Format("%2u%s%s", {uint32_t(niveau), indentation, Format(motif, args)}));
}

void TRecherchePlace::NoterPlace(uint32_t cours) {
  TypeCoursRecherche c;
  // The parts of one split share a father and thus a single entry. The note is made at placing,
  // before the outcome of the trial is known.
  coursPlaces_.Add(monde_.LireCours(cours, c) ? c.Famille() : cours);
}

TypeDomaineHebdomadaire TRecherchePlace::SemainesADeposer(const TypeCoursRecherche& g,
                                                          const TypeDomaineHebdomadaire& demandees) {
  if (g.etat == TypeEtatCours::Impose) return DomaineVide;
  // Locked weeks are taken out of the request rather than refusing it: asked on weeks 2 and 3 with
  // week 2 locked, the answer is week 3. A course that cannot be split and stands on weeks 2 and 3
  // then fails the inclusion test below and gives none.
  const TypeDomaineHebdomadaire w = Moins(demandees, semainesVerrouillees_);
  if (w.EstVide()) return DomaineVide;
  if (!g.Fractionnable() && !Inclus(g.domaineCours, w)) return DomaineVide;
  return w;
}

bool TRecherchePlace::GenantsDeposables(int32_t niveau, const TypeSynthesePlace& e) {
  // Checked before any change is made, so a place refused here opens no transaction. One course
  // that cannot be read or deposed rules the place out; with no obstructing course the answer is
  // true.
  if (e.genants.nombre > TLimitesRecherche::MaximumGenants(mode_, niveau)) return false;
  for (int32_t i = 0; i < e.genants.nombre; ++i) {
    const TypeNumeroEtDomaine& g = e.genants.elements[std::size_t(i)];
    TypeCoursRecherche c;
    if (!monde_.LireCours(g.numero, c)) return false;
    if (SemainesADeposer(c, Inter(g.domaine, e.semaines)).EstVide()) return false;
  }
  return true;
}

bool TRecherchePlace::Lancer(int32_t niveauMaximum, const TypeListeCoursATraiter& liste, bool fractionnerFixes,
                             uint32_t restriction) {
  // Set again at each launch: Rechercher turns it on as soon as it has a course to place at the
  // maximum level. coursPlaces_ is not reset here and goes on growing from one launch to the next.
  dernierNiveau_ = false;
  niveauMaximum_ = niveauMaximum;
  TypeListeCoursATraiter resultats;
  const bool reussi = Rechercher(1, liste, true, fractionnerFixes, restriction, resultats);
  // A given evaluation not taken is of a base that may have changed since.
  donnee_ = {};
  return reussi;
}

// The list comes by value because each call removes its own course and works on the rest. With {A,
// B, C}, C is placed first, then {A, B} is searched inside C's trial; if B finds no place, that
// trial is rolled back and C goes to its next place. True therefore means that the whole list is
// placed. `haut` is false on the calls for the brothers and serves only the progress.
bool TRecherchePlace::Rechercher(int32_t niveau, TypeListeCoursATraiter liste, bool haut, bool fractionnerFixes,
                                 uint32_t restriction, TypeListeCoursATraiter& resultats) {
  AvancerPatienceEnGardantPosition(monde_);
  // Tested before the empty list, so an interruption makes even a finished chain fail and the
  // trials around it roll back.
  if (Interrompu()) return false;
  if (liste.empty()) return true;

  const TypeCoursATraiter entreeC = liste.back();
  liste.pop_back();
  const TypeListeCoursATraiter& freres = liste;
  const uint32_t c = entreeC.cours;
  const bool dernier = niveau >= niveauMaximum_;
  if (dernier) dernierNiveau_ = true;
  if (TraceActive()) {
    TypeListeCoursATraiter tous = liste;
    tous.push_back(entreeC);
    Tracer(niveau, "recherche pour cours %u sur {%s} %s",
           {c, TexteCoursATraiter(tous), dernier ? "(dernier niveau)" : ""});
  }

  TypeCoursRecherche cours;
  if (!monde_.LireCours(c, cours)) return false;
  TypeDomaineHebdomadaire w = cours.domainePotentiel;
  // A course that can be split, or any course under fractionnerFixes, is cut to the weeks of the
  // calculation. Otherwise it keeps all its weeks and only has to share one with them. Potential
  // weeks 1 to 10 against calculation weeks 5 to 20 give 5 to 10 in the first case and 1 to 10 in
  // the second.
  if (fractionnerFixes || cours.Fractionnable()) w = Inter(w, semainesCalcul_);
  if (Inter(w, semainesCalcul_).EstVide()) return false;

  const uint32_t nombrePlaces = monde_.NombrePlaces();
  const bool restreint = restriction < nombrePlaces;
  // The lists of this level of the recursion, kept from one search to the
  // next: their entries and the free places' values (2 KB each) are filled
  // again rather than made and freed at every course tried.
  if (std::size_t(profondeur_) >= syntheses_.size()) syntheses_.push_back(std::make_unique<TypeSyntheseEvaluation>());
  // The depth is not the level: brothers and remainders go one deeper at the same level. The
  // vector may grow during a nested search, but it holds pointers, so this reference stays valid.
  TypeSyntheseEvaluation& synthese = *syntheses_[std::size_t(profondeur_)];
  ++profondeur_;
  // Gives the depth back on every way out, exceptions included, so that the next search at this
  // depth fills the same slot again.
  struct TRendre {
    int32_t& profondeur;
    ~TRendre() { --profondeur; }
  } rendre{profondeur_};
  const TypeSymptomes remediables = TLimitesRecherche::SymptomesRemediables(niveau, niveauMaximum_);
  const TEnsembleCardinal exclus = EnsembleCoursATraiter(resultats);
  // At the last level a place to free is only tried by splitting the
  // course; with no split allowed and no progress to show per place, the
  // places to free are never read: the diagnosis then stops at the first
  // place's blocking record instead of gathering what would free it. The
  // free places are the same either way.
  const bool fractionner = TLimitesRecherche::FractionnementPermis(mode_, niveau) && cours.Fractionnable();
  const bool aLiberer = !dernier || fractionner || (progression_ && niveau == 2 && haut);
  {
    // Only the first evaluation of a search may be the given one: the
    // trials change the base.
    std::unique_ptr<IEvaluationSynthese> evaluation;
    // The given evaluation leaves donnee_ here whether it fits or not, so no nested search can
    // find it. It fits only without a restriction, for the same course on exactly the same weeks.
    if (TEvaluationDonnee donnee = std::move(donnee_); donnee.evaluation && !restreint && donnee.cours == c &&
                                                        donnee.semaines == w)
      evaluation = std::move(donnee.evaluation);
    if (!evaluation) evaluation = monde_.Evaluer(c, w, restreint ? restriction : nombrePlaces, restreint);
    if (!evaluation) return false;
    // The evaluation goes away at the end of this block, before the first trial changes the base;
    // the loops below read the synthesis instead.
    TDiagnosticResoluteur diagnostic(w, cours.Fractionnable(), exclus, remediables);
    ordre_.Synthetiser(*evaluation, diagnostic, synthese, w, aLiberer);
  }

  // One object serves all the trials of this course in turn. A return that does not pass through
  // reussir rolls back whatever is still open.
  TEssai essai(monde_);
  const auto reussir = [&] {
    essai.Valider();
    return true;
  };

  // Free places.
  for (int32_t i = 0; i < synthese[0].nombre; ++i) {
    const TypeSynthesePlace& e = synthese[0].entrees[std::size_t(i)];
    if (TraceActive()) Tracer(niveau, "pose %u place libre %u sur %s", {c, e.place, Texte(e.semaines)});
    essai.Ouvrir();
    // Zero means that nothing was placed. Otherwise p, not c, is the number that the results and
    // the set of placed courses follow.
    const uint32_t p = monde_.PlacerCours(c, e.place, e.semaines);
    if (p != 0) {
      NoterPlace(p);
      if (TraceActive()) Tracer(niveau, "on passe aux frères {%s}", {TexteCoursATraiter(freres)});
      TypeListeCoursATraiter resultatsFreres;
      // The brothers keep the restriction here, whereas the splitting and deposing trials below
      // search them at every place.
      if (Rechercher(niveau, freres, false, fractionnerFixes, restriction, resultatsFreres)) {
        resultats.push_back({0, p, false});
        AjouterListeCoursATraiter(resultats, resultatsFreres);
        if (TraceActive()) Tracer(niveau, "SUCCES pour %u place %u sur %s, car frères replacés", {c, e.place, Texte(e.semaines)});
        return reussir();
      }
    }
    if (TraceActive()) Tracer(niveau, "ECHEC pour %u place %u sur %s car frères non replacés", {c, e.place, Texte(e.semaines)});
    essai.AnnulerEtReprendre();
    // A nested search also returns false when it is interrupted, so this is asked again before the
    // next place is tried.
    if (Interrompu()) return false;
  }

  // Places to free.
  std::map<int32_t, int32_t> essaisParJour;
  // Only places really tried by splitting or deposing count towards the limit. With a limit of 4,
  // the fifth such place of a day is skipped, but the loop goes on because each day has its own
  // count.
  const int32_t seuil = TLimitesRecherche::SeuilEssaisParJour(mode_, niveau, niveauMaximum_);
  bool seuilSignale = false;
  for (int32_t i = 0; i < synthese[1].nombre; ++i) {
    const TypeSynthesePlace& e = synthese[1].entrees[std::size_t(i)];
    // Advanced before the skips below, so a place counts as a step whether or not it is tried.
    // This is why aLiberer asks for these places even when the level cannot use them.
    if (progression_ && niveau == 2 && haut) progression_->Avancer(1);
    if (seuil != 0 && essaisParJour[e.jour] >= seuil) {
      if (!seuilSignale) Tracer(niveau, "Seuil d'essais par jour atteint (%d) pour cours %u", {seuil, c});
      seuilSignale = true;
      Tracer(niveau, "Place %u non essayée", {e.place});
      continue;
    }
    if (Interrompu()) return false;

    // Splitting onto the free weeks of the place.
    const TypeDomaineHebdomadaire libres = SemainesLibres(e);
    // A course that can be split and has a free week here is split and nothing else: when that
    // fails, the loop moves on without deposing anything for the same place.
    if (TLimitesRecherche::FractionnementPermis(mode_, niveau) && cours.Fractionnable() && !libres.EstVide()) {
      ++essaisParJour[e.jour];
      if (TraceActive()) Tracer(niveau, "pose %u place %u sur %s (fractionnement)", {c, e.place, Texte(libres)});
      bool reussi = false;
      essai.Ouvrir();
      const uint32_t p = monde_.PlacerCours(c, e.place, libres);
      if (p != 0) {
        NoterPlace(p);
        TypeCoursRecherche placee;
        // The weeks left over are looked for among the father's sons that failed, wait or cannot
        // be placed. Without a father the list stays empty and its search succeeds at once.
        const uint32_t pereP = monde_.LireCours(p, placee) ? placee.pere : 0;
        TypeListeCoursATraiter reliquat;
        if (pereP != 0)
          RemplirCoursATraiter(monde_, reliquat,
                               monde_.FilsFiltres(pereP, {TypeEtatCours::EnEchec, TypeEtatCours::APoser,
                                                          TypeEtatCours::NonPlacable}));
        Tracer(niveau, "recherche reliquat %u (fractionné de %u)", {p, c});
        TypeListeCoursATraiter resultatsReliquat;
        // A deferred entry skips its remainder and goes straight to the brothers. Otherwise the
        // remainder comes first, at the same level, since no other course was pushed out.
        bool suite = entreeC.differe ||
                     Rechercher(niveau, reliquat, true, fractionnerFixes, nombrePlaces, resultatsReliquat);
        if (suite) {
          if (TraceActive()) Tracer(niveau, "après reliquat on passe aux frères {%s}", {TexteCoursATraiter(freres)});
          TypeListeCoursATraiter resultatsFreres;
          if (Rechercher(niveau, freres, false, fractionnerFixes, nombrePlaces, resultatsFreres)) {
            // The father stands for all the parts of the split in the results; p is used when
            // there is none.
            resultats.push_back({0, pereP != 0 ? pereP : p, false});
            if (!entreeC.differe) AjouterListeCoursATraiter(resultats, resultatsReliquat);
            AjouterListeCoursATraiter(resultats, resultatsFreres);
            Tracer(niveau, "SUCCES pour %u (fractionné %u) car frère replacés", {c, p});
            reussi = true;
          }
        }
      }
      if (reussi) return reussir();
      Tracer(niveau, "ECHEC pour fractionnement %u", {c});
      essai.AnnulerEtReprendre();
      continue;
    }

    // Deposed courses need a further level to be placed again, so the last level stops at
    // splitting.
    if (dernier) continue;

    // Deposing the obstructing courses.
    if (!e.semainesIrremediables.EstVide() || !GenantsDeposables(niveau, e)) continue;
    Tracer(niveau, "Essais %u place %u avec dépose de gênants", {c, e.place});
    ++essaisParJour[e.jour];
    const TypeDomaineHebdomadaire v = Inter(w, e.semaines);
    TypeListeCoursATraiter deposes;
    // Opened before the first course is deposed, so that the deposing, the placing and the nested
    // searches are undone together.
    essai.Ouvrir();
    for (int32_t k = 0; k < e.genants.nombre; ++k) {
      const TypeNumeroEtDomaine& g = e.genants.elements[std::size_t(k)];
      TypeCoursRecherche genant;
      if (!monde_.LireCours(g.numero, genant)) continue;
      // The same weeks that GenantsDeposables has just checked. An obstruction on weeks 1 to 6 of
      // a place wanted on weeks 4 to 9 is asked to leave weeks 4 to 6 only.
      const TypeDomaineHebdomadaire aDeposer = SemainesADeposer(genant, Inter(g.domaine, e.semaines));
      TypeDomaineHebdomadaire deposees;
      const uint32_t d =
          monde_.DeposerCours(g.numero, aDeposer, false, deposees);
      if (!TraceActive()) {
      } else if (!(deposees == aDeposer)) {
        Tracer(niveau, "dépose gênant %u demandé sur %s effectué sur %s (cours fixe)",
               {g.numero, Texte(aDeposer), Texte(deposees)});
      } else {
        Tracer(niveau, "dépose gênant %u sur %s", {g.numero, Texte(deposees)});
      }
      if (d != 0) AjouterCoursATraiter(monde_, deposes, d, false);
    }

    bool possible = false;
    // Fewer weeks than asked may have been deposed, so the place is evaluated again on the base as
    // it now stands. A missing evaluation counts as not possible.
    if (std::unique_ptr<IEvaluationSynthese> evaluation = monde_.Evaluer(c, v, e.place, restreint)) {
      TDiagnosticResoluteur diagnostic(v, cours.Fractionnable(), exclus, remediables);
      diagnostic.LireLiberation(false);
      possible = evaluation->EvaluerPlace(Point(e.jour, e.creneau), diagnostic) && diagnostic.EstPossible();
    }
    if (!possible) {
      Tracer(niveau, "ECHEC %u place %u, les gênants déposés ne suffisent pas à la libérer", {c, e.place});
      essai.AnnulerEtReprendre();
      continue;
    }
    if (TraceActive()) Tracer(niveau, "Place %u libérée, pose %u sur %s", {e.place, c, Texte(v)});
    bool reussi = false;
    // The course takes the place before the deposed ones are searched, so they have to find room
    // around it.
    if (const uint32_t p = monde_.PlacerCours(c, e.place, v); p != 0) {
      NoterPlace(p);
      Tracer(niveau, "Traitement des fils déposés:", {});
      TypeListeCoursATraiter resultatsDeposes;
      // The only call that goes a level deeper: the level counts the chain of deposings, and the
      // maximum bounds it.
      if (Rechercher(niveau + 1, deposes, true, fractionnerFixes, nombrePlaces, resultatsDeposes)) {
        Tracer(niveau, "Fils replacés,traitement des frères:", {});
        TypeListeCoursATraiter resultatsFreres;
        if (Rechercher(niveau, freres, false, fractionnerFixes, nombrePlaces, resultatsFreres)) {
          resultats.push_back({0, p, false});
          AjouterListeCoursATraiter(resultats, resultatsDeposes);
          AjouterListeCoursATraiter(resultats, resultatsFreres);
          if (TraceActive()) Tracer(niveau, "SUCCES pour %u en %u sur %s, car fils et frères replacé", {c, e.place, Texte(v)});
          reussi = true;
        }
      }
    }
    if (reussi) return reussir();
    if (TraceActive()) Tracer(niveau, "ECHEC pour %u en %u sur %s, car fils ou frères non replacés", {c, e.place, Texte(v)});
    essai.AnnulerEtReprendre();
  }

  Tracer(niveau, "ECHEC global pour %u, aucune place valable", {c});
  return false;
}

}  // namespace vt
