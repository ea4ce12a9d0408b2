/*
 * Drives the place search for one course or for the failed courses. RechercherSolutionCours
 * deposes a course if it is placed, then searches level after level in a transaction that is
 * validated only on success. ResoudreEchecs asks for consent and hands over to
 * PlacerCoursParPasses, where each pass searches the courses left by the one before with one more
 * level allowed. The failure reasons steer the passes: CoursDeLaPasse takes only courses whose
 * reason is Indetermine, so the reasons are reset first and a final one keeps a course out.
 * Volumes, meaning duration times weeks, measure the progress and decide the result.
 */
#include "solver/search/Pilotes.h"

#include <algorithm>

#include "database/bases/NetBaseApplication.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/cours/OperationUtilisateur.h"
#include "foundation/services/CrochetsEcrans.h"
#include "solver/search/RecherchePlace.h"
#include "solver/search/Semaines.h"

namespace vt {

using recherche::Inter;

namespace {

// The user operation of a driver, closed on every way out.
class TOperationPilote {
 public:
  TOperationPilote(IMondeRecherche& monde, uint8_t genre) : monde_(monde) { monde_.DebuterOperation(genre); }
  ~TOperationPilote() { monde_.TerminerOperation(); }
  // A copy would end the same operation twice.
  TOperationPilote(const TOperationPilote&) = delete;
  TOperationPilote& operator=(const TOperationPilote&) = delete;

 private:
  IMondeRecherche& monde_;
};

bool EstEnEchecNonPere(const TypeCoursRecherche& c) { return c.etat == TypeEtatCours::EnEchec && !c.EstPere(); }

std::vector<uint32_t> VersTableau(const TEnsembleCardinal& e) {
  std::vector<uint32_t> t;
  for (int32_t i = 0; i < e.Count(); ++i) t.push_back(e.GetItem(i));
  return t;
}

}  // namespace

std::string TexteRaisonEchecAnalyse(TypeRaisonEchec raison) {
  // Two reasons have a text; any other gives an empty string.
  switch (raison) {
    case TypeRaisonEchec::DebordementMMJ: return recherche::SupOptimRaisonDebordementMMJ.Texte();
    case TypeRaisonEchec::TropDeCoursMemeMatiere: return recherche::SupOptimRaisonTropDeCoursMemeMatiere.Texte();
    default: return {};
  }
}

std::string TexteNiveauRecherche(int32_t niveau) {
  if (niveau <= 1) return recherche::SupConst1er_niveau_de_recherche4.Texte();
  return std::to_string(niveau) + recherche::SupOptimEmeNiveauDeRecherche.Texte();
}

// ---- Volumes and failed courses --------------------------------------------------------

std::vector<uint32_t> CoursEnEchec(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines) {
  std::vector<uint32_t> liste;
  for (uint32_t n : monde.TousLesCours()) {
    TypeCoursRecherche c;
    // The extrait and filtre flags are tested here only: a course named directly to
    // PlacerCoursParPasses is not held to them.
    if (!monde.LireCours(n, c) || !EstEnEchecNonPere(c) || !c.extrait || !c.filtre) continue;
    if (Inter(c.domainePotentiel, semaines).EstVide()) continue;
    liste.push_back(n);
  }
  return liste;
}

int64_t VolumeCours(IMondeRecherche& monde, const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& semaines,
                    bool fractionnerFixes) {
  int64_t volume = 0;
  for (uint32_t n : cours) {
    TypeCoursRecherche c;
    if (!monde.LireCours(n, c) || !EstEnEchecNonPere(c)) continue;
    const TypeDomaineHebdomadaire potentielles = Inter(c.domainePotentiel, semaines);
    if (potentielles.EstVide()) continue;
    uint32_t semainesAPlacer = c.nombreSemaines;
    // A course that may be split counts only the weeks still possible, others count all their
    // weeks. With duration 4, 10 weeks and 6 of them possible, the volume is 24 when it can be
    // split and 40 when it cannot or is Superposable.
    if ((fractionnerFixes || c.Fractionnable()) && c.fractionnement != TypeFractionnement::Superposable)
      semainesAPlacer = std::min<uint32_t>(semainesAPlacer, uint32_t(NombreSemainesDomaine(potentielles)));
    volume += int64_t(c.duree) * semainesAPlacer;
  }
  return volume;
}

int64_t VolumeFamille(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                      bool fractionnerFixes) {
  TypeCoursRecherche c;
  // A course with a father, or a father itself, is measured through all the children of the
  // family. A lone course is measured by itself, and one that cannot be read gives 0, since
  // VolumeCours skips it.
  if (monde.LireCours(cours, c) && (c.pere != 0 || c.EstPere()))
    return VolumeCours(monde, monde.FilsFiltres(c.Famille(), {}), semaines, fractionnerFixes);
  return VolumeCours(monde, {cours}, semaines, fractionnerFixes);
}

int64_t VolumeEchecs(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes) {
  return VolumeCours(monde, CoursEnEchec(monde, semaines), semaines, fractionnerFixes);
}

void ReinitialiserRaisonsEchec(IMondeRecherche& monde, const std::vector<uint32_t>& cours,
                               const TypeDomaineHebdomadaire& semaines) {
  for (uint32_t n : cours) {
    TypeCoursRecherche c;
    if (!monde.LireCours(n, c) || !EstEnEchecNonPere(c)) continue;
    if (Inter(c.domainePotentiel, semaines).EstVide()) continue;
    // Indetermine is what lets CoursDeLaPasse take the course; a reason left from an earlier
    // resolution would keep it out of every pass.
    monde.EcrireRaisonEchec(n, TypeRaisonEchec::Indetermine, 0);
  }
}

void ReinitialiserEchecs(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines) {
  ReinitialiserRaisonsEchec(monde, CoursEnEchec(monde, semaines), semaines);
}

bool CoursDeLaPasse(IMondeRecherche& monde, const TEnsembleCardinal& candidats, TEnsembleCardinal& passe,
                    const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes) {
  // The result is emptied before the candidates are read, so the two sets must be distinct.
  passe.Clear();
  const auto retenir = [&](uint32_t n) {
    // A course that is no longer in failure, or has no possible week among those given, has volume
    // 0 and drops out here.
    if (VolumeCours(monde, {n}, semaines, fractionnerFixes) != 0 &&
        monde.RaisonEchec(n) == TypeRaisonEchec::Indetermine)
      passe.Add(n);
  };
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    const uint32_t n = candidats.GetItem(i);
    TypeCoursRecherche c;
    if (!monde.LireCours(n, c)) continue;
    // A father stands for its children, each retained on its own merits. This is how a family
    // number left by the previous pass turns back into the courses still to place.
    if (c.EstPere())
      for (uint32_t fils : monde.FilsFiltres(n, {})) retenir(fils);
    else
      retenir(n);
  }
  return passe.Count() > 0;
}

// ---- Place-and-arrange ------------------------------------------------------------------

bool RechercherSolutionCours(IMondeRecherche& monde, IProgressionOptimiseur* progression, uint32_t& cours,
                             uint32_t place, const TypeDomaineHebdomadaire& semaines) {
  const uint32_t donne = cours;
  TypeCoursRecherche c;
  // On this way out the caller's course number is unchanged and no operation has been opened.
  if (!monde.LireCours(donne, c) || c.EstPere()) return false;

  TOperationPilote operation(monde, OU_PlacerAmenager);
  // Kept from before the search, as the fallback when the course can no longer be read at the end.
  const uint32_t familleDonnee = c.Famille();
  bool succes = false;
  uint32_t cherche = donne;
  std::vector<uint32_t> places;
  {
    // Declared before the transaction, so the calculation bracket closes after the transaction has
    // ended.
    TGardeCalcul calcul;
    std::unique_ptr<ITransactionRecherche> transaction = monde.DebuterTransaction();
    // Rolled back on every way out but success.
    struct Fin {
      // Held by reference, so the destructor sees whether the transaction has been moved out in
      // the meantime.
      std::unique_ptr<ITransactionRecherche>& t;
      ~Fin() {
        if (t) t->Annuler();
      }
    } fin{transaction};

    TypeDomaineHebdomadaire semainesRecherche = semaines;
    // A placed course is deposed first, inside the transaction, so a failed search puts it back.
    // The weeks freed join those to search, and a nonzero number returned by the deposition is the
    // course searched from then on.
    if (EstPlace(uint8_t(c.etat))) {
      TypeDomaineHebdomadaire deposees;
      const uint32_t d = monde.DeposerCours(donne, Inter(c.domainePotentiel, semaines), true, deposees);
      semainesRecherche = recherche::Union(semainesRecherche, deposees);
      if (d != 0) cherche = d;
    }

    TRecherchePlace recherche(monde, TypeModeRecherche::PlacerEtAmenager, progression, progression,
                              semainesRecherche);
    TypeListeCoursATraiter liste;
    AjouterCoursATraiter(monde, liste, cherche, false);
    bool niveauAtteint = true;
    // Up to ten levels are tried, with 2 to 11 passed to the search. The loop stops early when a
    // search ends without reaching its last level, since allowing a deeper one would then change
    // nothing.
    for (int32_t i = 1; i <= 10 && !succes && niveauAtteint && !EstInterrompu(progression); ++i) {
      if (progression) {
        progression->SetPosition(0);
        progression->AfficherNiveau(TexteNiveauRecherche(i));
      }
      succes = recherche.Lancer(i + 1, liste, true, place);
      niveauAtteint = recherche.DernierNiveauAtteint();
      if (succes && progression) progression->TraiterMessages();
    }
    if (succes) {
      // Moving the transaction out leaves the original pointer null, so Fin cancels nothing.
      auto t = std::move(transaction);
      t->Valider();
    }
    // Copied out while the search object still exists; the refresh below needs the list after the
    // block has ended.
    places = VersTableau(recherche.CoursPlaces());
  }
  // Runs once the transaction and the calculation bracket are closed, but still within the user
  // operation. It is done after a failure too.
  monde.ActualiserCours(places);

  TypeCoursRecherche existe;
  // The deposition may have changed the number searched; that number is handed back only on
  // success, because a rollback restores the given course.
  cours = succes ? cherche : donne;
  if (!monde.LireCours(cours, existe)) cours = familleDonnee;
  return succes;
}

// ---- Resolution of failures ------------------------------------------------------------

bool ResoudreEchecs(IMondeRecherche& monde, IProgressionSolutionneur* progression,
                    const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t maximumPasses,
                    TEvaluationDonnee donnee) {
  // Without consent nothing is touched, not even the failure reasons.
  if (!ConsentementApplication()) return false;
  TEnsembleCardinal deplaces;
  bool resultat;
  {
    TGardeCalcul calcul;
    ViderSelectionListeCours();
    resultat = PlacerCoursParPasses(monde, progression, semaines, cours, deplaces, maximumPasses, std::move(donnee));
  }
  // The courses are refreshed after the calculation bracket has closed, whether or not everything
  // was resolved.
  monde.ActualiserCours(VersTableau(deplaces));
  return resultat;
}

bool PlacerCoursParPasses(IMondeRecherche& monde, IProgressionSolutionneur* progression,
                          const TypeDomaineHebdomadaire& semaines, uint32_t cours, TEnsembleCardinal& deplaces,
                          uint32_t maximumPasses, TEvaluationDonnee donnee) {
  // Declared first, so the operation ends last, after Fin has handed back the placed courses.
  TOperationPilote operation(monde, OU_ResolutionEchecs);
  const bool fractionnerFixes = monde.FractionnerFixes();
  TRecherchePlace recherche(monde, TypeModeRecherche::ResolutionEchecs, nullptr, progression, semaines);
  // Until the first search, only the failure reasons change (below): the
  // given evaluation is still the base's.
  recherche.Donner(std::move(donnee));
  // The courses placed are handed back on every way out.
  struct Fin {
    // Fin is declared after the search and so destroyed before it, which keeps this reference
    // valid while the courses are copied.
    TRecherchePlace& r;
    TEnsembleCardinal& d;
    ~Fin() {
      for (int32_t i = 0; i < r.CoursPlaces().Count(); ++i) d.Add(r.CoursPlaces().GetItem(i));
    }
  } fin{recherche, deplaces};

  const auto afficher = [&](int64_t total, int64_t reste, int64_t jaugeMax, int64_t essaye, int64_t sansSolution) {
    if (progression) progression->AfficherEchecs(total, reste, jaugeMax, essaye, sansSolution);
  };

  // Course 0 asks for all failed courses that touch the weeks.
  const std::vector<uint32_t> candidats = cours != 0 ? std::vector<uint32_t>{cours} : CoursEnEchec(monde, semaines);
  ReinitialiserRaisonsEchec(monde, candidats, semaines);
  const int64_t total = VolumeCours(monde, candidats, semaines, fractionnerFixes);
  // The remainder falls when volume is placed and also when it is given up; the latter is counted
  // in sansSolution as well, so the end can tell the two apart.
  int64_t reste = total, sansSolution = 0, volumePasse = 0, essaye = 0;
  TEnsembleCardinal suivante;
  for (uint32_t n : candidats) suivante.Add(n);
  int32_t niveauPermis = 1;
  uint32_t passe = 0;
  // The passes are bounded as place-and-arrange's levels are: a course that
  // still searched to its last level at the deepest one has no solution (the
  // depositions it asks for may chain back on themselves for ever).
  const uint32_t passesPermises = uint32_t(NiveauMaximumResolution - 1);
  // A maximum of 0 means the full bound. The allowed level is always the pass number plus one, so
  // the last pass of the full bound runs at exactly NiveauMaximumResolution.
  const uint32_t maximum = maximumPasses == 0 ? passesPermises : std::min(maximumPasses, passesPermises);
  TEnsembleCardinal coursPasse;

  // The last condition also fills coursPasse from suivante, so it has to run before suivante is
  // emptied for the next pass. It ends the loop when no course is left to search.
  while (!EstInterrompu(progression) && passe < maximum &&
         CoursDeLaPasse(monde, suivante, coursPasse, semaines, fractionnerFixes)) {
    ++niveauPermis;
    ++passe;
    if (progression) progression->AfficherPasse(passe, maximum);
    essaye = 0;
    volumePasse = VolumeCours(monde, VersTableau(coursPasse), semaines, fractionnerFixes);
    suivante.Clear();
    afficher(total, reste, volumePasse, essaye, sansSolution);

    while (!EstInterrompu(progression) && coursPasse.Count() > 0) {
      // The number is taken out before the search, so every turn shortens the pass even when the
      // course is skipped.
      const uint32_t n = coursPasse.GetItem(coursPasse.Count() - 1);
      coursPasse.Remove(n);
      TypeCoursRecherche c;
      // The course is read again because an earlier search of the same pass may have placed it or
      // changed its state.
      if (!monde.LireCours(n, c) || !EstEnEchecNonPere(c) || monde.RaisonEchec(n) != TypeRaisonEchec::Indetermine)
        continue;
      // From the second pass on, the reason of the failure is analysed
      // before the course is searched again. A resource's reason may still
      // give way to deposing, so such a course is searched once more.
      const bool analyse = passe >= 2 && AnalyserEchec(monde, n, semaines, fractionnerFixes);
      if (analyse && monde.RaisonEchec(n) == TypeRaisonEchec::TropDIndisponibilites) {
        // No place at all: searching it again would only overwrite the
        // reason found with "no solution".
        const int64_t v = VolumeCours(monde, {n}, semaines, fractionnerFixes);
        // The volume is given up for good. If a sibling sends the family to the next pass, the
        // reason written keeps this course out of it.
        sansSolution += v;
        reste -= v;
        essaye += v;
        afficher(total, reste, volumePasse, essaye, sansSolution);
        continue;
      }
      const uint32_t famille = c.Famille();
      const int64_t volumeCours = VolumeCours(monde, {n}, semaines, fractionnerFixes);
      // The family's volume and number are taken before the search, which may place or split the
      // course.
      const int64_t avant = VolumeFamille(monde, n, semaines, fractionnerFixes);
      TRecherchePlace::Tracer(0, "*** COURS %u passe %u (niveau autorisé %u)", {n, passe, uint32_t(niveauPermis)});
      TypeListeCoursATraiter liste;
      AjouterCoursATraiter(monde, liste, n, true);
      if (recherche.Lancer(niveauPermis, liste, fractionnerFixes, monde.NombrePlaces())) {
        // A course without father that was split has one now: the
        // remainder is found through it.
        TypeCoursRecherche f;
        // The family is looked up through the course itself, then through its former family if the
        // course can no longer be read, and failing both the number is kept as it is.
        const uint32_t familleApres =
            monde.LireCours(n, f) ? f.Famille() : (monde.LireCours(famille, f) ? famille : n);
        const int64_t apres = VolumeFamille(monde, familleApres, semaines, fractionnerFixes);
        if (progression) progression->TraiterMessages();
        // Weeks still unplaced go to the next pass under the family's number, which CoursDeLaPasse
        // expands into children.
        if (apres > 0) suivante.Add(familleApres);
        // What is placed has no failure to explain any more.
        if (analyse) monde.EcrireRaisonEchec(n, TypeRaisonEchec::Indetermine, 0);
        // Only what the family gained is deducted: from 24 before to 8 after, the remainder falls
        // by 16. It is never raised, even if the family's volume has grown.
        if (apres < avant) reste -= avant - apres;
      } else if ((recherche.DernierNiveauAtteint() && niveauPermis < NiveauMaximumResolution) ||
                 EstInterrompu(progression)) {
        // Either a deeper level may still help or the user has interrupted; in both cases the
        // volume stays in the remainder and no reason is written.
        suivante.Add(famille);
        TRecherchePlace::Tracer(0, "*** %u Continue passe suivante", {n});
      } else {
        // A course that fails below the allowed level is never searched
        // again: at the first pass its failure is analysed now, and a reason
        // found keeps its place over "no solution", so that the course says
        // why.
        if (!(passe >= 2 ? analyse : AnalyserEchec(monde, n, semaines, fractionnerFixes)))
          monde.EcrireRaisonEchec(n, TypeRaisonEchec::AucuneSolution, 0);
        TRecherchePlace::Tracer(0, "*** %u Irrémédiable", {n});
        sansSolution += volumeCours;
        reste -= volumeCours;
      }
      // Counts the volume measured before the search, whatever its outcome, so that the gauge of
      // the pass moves on by the whole course.
      essaye += volumeCours;
      afficher(total, reste, volumePasse, essaye, sansSolution);
    }
  }
  afficher(total, reste, volumePasse, essaye, sansSolution);
  // Having no candidates counts as success. An interruption or a pass limit that leaves volume
  // unplaced gives false, as does any course given up, even with the remainder at 0.
  return reste <= 0 && sansSolution == 0;
}

}  // namespace vt
