/*
 * Runs the consistency checks of the data and keeps their outcome. A run goes through the
 * functions installed as ports, and what they signal gathers in the one shared TEtatVerification,
 * which is reset at the start of each full run and must be read before the next one. The run's
 * answer, the report text and the dates and counters kept by TInfosVerificationBase are all drawn
 * from that state. Two rules stand apart and work on their arguments alone: the settling of
 * overlapping availability ranges, which only proposes corrections, and the table of permitted
 * resource relations.
 */
#include "base/verification/VerificationBase.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Used as a function whose result can be assigned: InstallerPortsVerification replaces the whole
// set at once, so a port left empty in the new set is empty afterwards.
VT_INSTANCE_STATIQUE(PortsVerificationBase, TPortsVerification)

VT_INSTANCE_STATIQUE(PortFiche, TPortFicheVerification)

const std::array<const char*, NombreGenresAnomalie> Noms = {
    "ParenteInvalide", "PlaceInvalide", "PlacePereInvalide", "DureeInvalide", "EtatInvalide",
    "EtatPereInvalide", "CompactageInvalide", "CompactabiliteInvalide", "DomaineHorsPlein", "DomaineCoursInvalide",
    "DomainePotentielInvalide", "MobiliteInvalide", "FractionnementInvalide", "NombreSeancesInvalide",
    "MatiereCoursInvalide", "ProtectionInvalide", "CoursSansRessource", "CoursPereMonoFils", "Superposition",
    "DomaineRelationInvalide", "DomaineRelationFilsInvalide", "RelationFilsManquante", "RelationRessourceInvalide",
    "RelationParenteInvalide", "DoublonRelationCours", "NumeroPartitionInvalide", "NomRessourceVide", "",
    "RelationCoursInvalide", "NumeroCoursPereNul", "NumeroCoursPereInvalide", "", "GenreInvalide", "", "", "", "", "",
    "", ""};

}  // namespace

// Empty for a number outside the table and also for the blank entries inside it, such as 27, so
// callers that need something to show must test for an empty answer.
std::string NomAnomalie(int32_t genre) {
  return genre >= 0 && genre < NombreGenresAnomalie ? Noms[size_t(genre)] : "";
}

VT_INSTANCE_STATIQUE(EtatVerification, TEtatVerification)

void TEtatVerification::Debuter(TypeGenreVerification genre, bool baseEntiere) {
  *this = TEtatVerification();
  // These are set after the assignment above, which wipes everything the previous run left.
  genre_ = genre;
  baseEntiere_ = baseEntiere;
  enCours_ = true;
}

// The set of kinds and the counter of the target are updated for every call; the conditions that
// follow only decide whether the course is also listed. An anomaly can therefore make a run fail
// without appearing among the courses.
void TEtatVerification::SignalerAnomalie(int32_t genre, TypeCibleAnomalie cible, bool compte,
                                         const TCoursSignale& cours) {
  // One bit per kind: kind 18 sets bit 18. The 64-bit one is needed because kinds go up to 39. A
  // kind outside the table sets no bit but is still counted below.
  if (genre >= 0 && genre < NombreGenresAnomalie) ensemble_ |= uint64_t(1) << genre;
  // The counter stays at its maximum instead of wrapping to 0, which would read as no anomaly.
  if (compteurs_[cible] < UINT16_MAX) ++compteurs_[cible];
  if (cible != CA_Cours || !Extraction() || !compte || cours.Numero == 0) return;
  // Kinds that a repair settles without the user's review are never listed.
  const bool jamais = genre == 22 || genre == 29 || (!cours.Mobile && (genre == 10 || genre == 13));
  if (jamais) return;
  // A child known by its own number is listed under its parent: child 12 of parent 5 gives 5. With
  // no parent number (0) its own is kept.
  cours_.insert(cours.Fils && cours.ParNumero && cours.Pere ? cours.Pere : cours.Numero);
}

// ---- Availabilities ---------------------------------------------------------------------------

std::vector<TCorrectionDisponibilite> CorrigerChevauchements(const std::vector<TPlageDisponibilite>& plages,
                                                             uint32_t nombrePlaces,
                                                             std::vector<TConservationDisponibilite>* gardees,
                                                             std::vector<TPaireDisponibilites>* aChoisir) {
  std::vector<TCorrectionDisponibilite> corrections;
  // A range that is not one of the week's places is the damaged record
  // itself: it goes, and takes no place from the sound ones.
  std::vector<size_t> valides;
  for (size_t i = 0; i < plages.size(); ++i) {
    const TPlageDisponibilite& d = plages[i];
    // Both ends are inclusive, so with 10 places the last valid Fin is 9. The code below indexes
    // preneurs by place without testing again and relies on this filter.
    if (d.Debut > d.Fin || d.Fin >= nombrePlaces)
      corrections.push_back({TCorrectionDisponibilite::Supprimer, d.Numero, 0, 0, 0, 0});
    else
      valides.push_back(i);
  }
  // A record that names the wrong owner gives way to those that agree with
  // theirs; then a record that overlaps several others is the one most
  // likely damaged: the ranges that overlap fewer others take their places
  // first, so that one damaged range never trims or deletes the sound ones
  // it covers. Equal counts keep the order of the records.
  std::vector<uint32_t> recouvrements(plages.size(), 0);
  // Compares each pair once and counts it for both records. The counts are indexed by position in
  // plages, not in valides, so they stay right after the sort.
  for (size_t a = 0; a < valides.size(); ++a)
    for (size_t b = a + 1; b < valides.size(); ++b) {
      const TPlageDisponibilite &x = plages[valides[a]], &y = plages[valides[b]];
      // Sharing a single place is enough: 0 to 3 and 3 to 5 overlap at 3.
      if (x.Debut <= y.Fin && y.Debut <= x.Fin) ++recouvrements[valides[a]], ++recouvrements[valides[b]];
    }
  // The sort must be stable, as the order of the records is what settles equal counts, and
  // ParOrdre is reported on that ground.
  std::stable_sort(valides.begin(), valides.end(), [&](size_t a, size_t b) {
    if (plages[a].Desaccord != plages[b].Desaccord) return !plages[a].Desaccord;
    return recouvrements[a] < recouvrements[b];
  });

  // Each place taken, by the record (its index) that took it.
  constexpr size_t Libre = SIZE_MAX;
  std::vector<size_t> preneurs(nombrePlaces, Libre);
  std::vector<bool> corrigees(plages.size(), false), notees(plages.size(), false);
  auto prendre = [&](uint32_t debut, uint32_t fin, size_t i) {
    for (uint32_t p = debut; p <= fin; ++p) preneurs[p] = i;
  };
  // Records a correction and, when asked, explains it by the records that stood in the way. Those
  // were all handled earlier in the loop, so their corrigees flag is already final.
  auto corriger = [&](size_t i, TCorrectionDisponibilite correction, const std::vector<size_t>& devant) {
    corrections.push_back(correction);
    corrigees[i] = true;
    if (!gardees) return;
    // Those kept whole in its places, and why they were.
    for (size_t g : devant) {
      // A record that was itself corrected was not kept whole; one already noted keeps the reason
      // of its first mention.
      if (corrigees[g] || notees[g]) continue;
      notees[g] = true;
      // Tested in the same order as the sort keys, so the reason given is the one that really put
      // g ahead of i.
      const auto raison = plages[i].Desaccord && !plages[g].Desaccord ? TConservationDisponibilite::EnAccord
                          : recouvrements[g] < recouvrements[i]      ? TConservationDisponibilite::MoinsDeRecouvrements
                                                                     : TConservationDisponibilite::ParOrdre;
      gardees->push_back({raison, plages[g].Numero});
    }
  };
  // Ranges take their places in priority order. Take 0 to 3, 2 to 5 and 4 to 8, all in agreement:
  // the middle one overlaps two others and comes last, finds 2 to 5 fully taken and is deleted,
  // while the other two are kept for having fewer overlaps.
  for (size_t i : valides) {
    const TPlageDisponibilite& d = plages[i];
    const uint32_t fin = d.Fin;
    // Signed and wider than a place number, so that -1 can mean that no taken place was met.
    int64_t premiere = -1, derniere = -1;
    uint32_t libres = 0;
    std::vector<size_t> devant;  // the records whose places it meets
    bool devantEnAccord = false;
    for (uint32_t p = d.Debut; p <= fin; ++p) {
      const size_t preneur = preneurs[p];
      if (preneur != Libre) {
        if (premiere < 0) premiere = p;
        derniere = p;
        if (std::find(devant.begin(), devant.end(), preneur) == devant.end()) devant.push_back(preneur);
        devantEnAccord = devantEnAccord || !plages[preneur].Desaccord;
      } else {
        ++libres;
      }
    }
    if (premiere < 0) {
      prendre(d.Debut, fin, i);
      continue;
    }
    // Nothing tells it from any record it meets: either may be the damaged
    // one, so neither is touched; it takes the places still free.
    auto saine = [](const TPlageDisponibilite& p) { return p.Examinee && !p.Desaccord; };
    // Every record met must have the same overlap count and, like this one, be examined and in
    // agreement. A single exception sends the range to the corrections below.
    const bool indiscernable = saine(d) && std::all_of(devant.begin(), devant.end(), [&](size_t g) {
      return saine(plages[g]) && recouvrements[g] == recouvrements[i];
    });
    if (indiscernable) {
      for (size_t g : devant)
        if (aChoisir) aChoisir->push_back({plages[g].Numero, d.Numero});
      // Only free places are filled, so the first taker keeps the shared ones, and later ranges
      // will meet this record on the rest.
      for (uint32_t p = d.Debut; p <= fin; ++p)
        if (preneurs[p] == Libre) preneurs[p] = i;
      continue;
    }
    // A record in disagreement that meets one in agreement is deleted even if it still has free
    // places. A deleted record takes none, leaving them to later ranges.
    if (libres == 0 || (d.Desaccord && devantEnAccord)) {
      corriger(i, {TCorrectionDisponibilite::Supprimer, d.Numero, 0, 0, 0, 0}, devant);
    } else if (uint32_t(premiere) > d.Debut && uint32_t(derniere) < fin) {
      // Only the parts outside the first and last taken places survive: 0 to 9 with 3 and 6 taken
      // becomes 0 to 2 and 7 to 9, and the free places 4 and 5 are given up.
      corriger(i,
               {TCorrectionDisponibilite::Scinder, d.Numero, d.Debut, uint32_t(premiere) - 1, uint32_t(derniere) + 1,
                fin},
               devant);
      prendre(d.Debut, uint32_t(premiere) - 1, i);
      prendre(uint32_t(derniere) + 1, fin, i);
    } else if (uint32_t(premiere) > d.Debut) {
      // Keeps the start: 0 to 5 with 4 and 5 taken becomes 0 to 3. The test above guarantees that
      // premiere is at least 1, so the subtraction cannot wrap.
      corriger(i, {TCorrectionDisponibilite::Modifier, d.Numero, d.Debut, uint32_t(premiere) - 1, 0, 0}, devant);
      prendre(d.Debut, uint32_t(premiere) - 1, i);
    } else if (uint32_t(derniere) < fin) {
      // Keeps the end: 2 to 7 with 2 and 3 taken becomes 4 to 7.
      corriger(i, {TCorrectionDisponibilite::Modifier, d.Numero, uint32_t(derniere) + 1, fin, 0, 0}, devant);
      prendre(uint32_t(derniere) + 1, fin, i);
    } else {
      // Taken at both ends with free places between: the free span is kept.
      uint32_t debut = d.Debut, finLibre = fin;
      while (preneurs[debut] != Libre) ++debut;
      while (preneurs[finLibre] != Libre) --finLibre;
      corriger(i, {TCorrectionDisponibilite::Modifier, d.Numero, debut, finLibre, 0, 0}, devant);
      prendre(debut, finLibre, i);
    }
  }
  // Deletions of invalid ranges come first, then the others in priority order, not in the order of
  // the records.
  return corrections;
}

std::string RaisonConservation(TConservationDisponibilite::Raison raison) {
  switch (raison) {
    case TConservationDisponibilite::EnAccord: return VerificationBase_GardeeEnAccord.Texte();
    case TConservationDisponibilite::MoinsDeRecouvrements: return VerificationBase_GardeeMoinsDeRecouvrements.Texte();
    case TConservationDisponibilite::ParOrdre: break;
  }
  // Reached for ParOrdre, and for a value outside the enumeration.
  return VerificationBase_GardeeParOrdre.Texte();
}

std::string TexteSuppressionsVerification(const TEtatVerification& etat) {
  std::string texte;
  for (const TSuppressionVerification& s : etat.Suppressions()) {
    // A kind without a name is shown by its number, so the line never has a blank there.
    const std::string genre = NomAnomalie(s.Genre).empty() ? std::to_string(s.Genre) : NomAnomalie(s.Genre);
    texte += "\t" + Format(VerificationBase_Suppression_SDS.Texte(), {s.Table, s.Ident, genre}) + "\r\n";
  }
  for (const TConservationVerification& c : etat.Conservations())
    texte += "\t" + Format(VerificationBase_Conservation_SDS.Texte(), {c.Table, c.Ident, c.Raison}) + "\r\n";
  for (const TPaireVerification& p : etat.Paires())
    texte += "\t" + Format(VerificationBase_AChoisir_SDD.Texte(), {p.Table, p.Ident1, p.Ident2}) + "\r\n";
  return texte;
}

// ---- Resource relations ---------------------------------------------------------------------

bool RelationRessourceValide(uint8_t g1, uint8_t g2, bool meme) {
  // The order of the sides matters: 1 with 2 is accepted but 2 with 1 is not. For 0, 1 and 2, a
  // relation of a kind with itself also needs meme, while 3, 4 and 5 ignore that flag.
  switch (g1) {
    case 0: return g2 == 0 && meme;
    case 1: return g2 == 2 || g2 == 3 || g2 == 4 || (g2 == 1 && meme);
    case 2: return g2 == 3 || g2 == 4 || (g2 == 2 && meme);
    case 3:
    case 4: return g2 == 3 || g2 == 4;
    case 5: return g2 == 5;
    default: return true;  // a first side above 5 is not checked
  }
}

// ---- The run ---------------------------------------------------------------------------------

void InstallerPortsVerification(TPortsVerification ports) { PortsVerificationBase() = std::move(ports); }

// Runs the installed passes in a fixed order and answers true when no kind of anomaly was
// recorded.
bool VerifierToutesLesDonnees(TypeGenreVerification genre) {
  TEtatVerification& etat = EtatVerification();
  etat.Debuter(genre, true);
  const TPortsVerification& p = PortsVerificationBase();
  auto passe = [](const std::function<void()>& f) {
    // A port may be left empty; calling an empty std::function would throw.
    if (f) f();
  };
  // An extraction goes through every pass to collect all it can; any other run stops at the first
  // test that finds a kind recorded. The three passes before the loop are not followed by a test,
  // so what they signal takes effect after the first pass of the loop.
  auto arreter = [&] { return !etat.Extraction() && etat.Ensemble() != 0; };
  bool arrete = false;
  passe(p.EffacerMarquesCours);
  passe(p.VerifierFamilles);
  passe(p.RamenerDisponibilitesAuxSemaines);
  for (const auto* f : {&p.VerifierDisponibilitesCours, &p.VerifierDisponibilitesRessources, &p.VerifierCours,
                        &p.VerifierRelationsRessources, &p.VerifierRessources}) {
    passe(*f);
    if (arreter()) {
      arrete = true;
      break;
    }
  }
  if (!arrete) {
    passe(p.VerifierLiensRessources);
    passe(p.VerifierSuperpositions);
  }
  // Reached on an early stop too, so that the state does not remain marked as running, which would
  // make VerifierCoursNumero skip its check.
  etat.Terminer();
  return etat.Ensemble() == 0;
}

bool VerifierCoursNumero(uint32_t numero, bool reparation) {
  // A course sheet opened during a run has nothing to add to it.
  if (EtatVerification().EnCours() || !PortsVerificationBase().VerifierUnCours) return true;
  return PortsVerificationBase().VerifierUnCours(numero, reparation);
}

void InstallerPortFicheVerification(TPortFicheVerification port) { PortFiche() = std::move(port); }
const TPortFicheVerification& PortFicheVerification() { return PortFiche(); }

void TInfosVerificationBase::Actualiser(const TEtatVerification& etat, TypeGenreVerification genre,
                                        double maintenant) {
  const bool trouve = etat.Ensemble() != 0;
  // A check that finds anomalies without repairing them leaves the previous date in place.
  if (!trouve || genre == AvecReparation) DerniereVerification = maintenant;
  // The counters describe the last repair that had something to repair; a later run that finds
  // nothing does not reset them.
  if (genre == AvecReparation && trouve) {
    DerniereReparation = maintenant;
    CompteurCours = etat.Compteur(CA_Cours);
    CompteurRessources = etat.Compteur(CA_Ressource);
  }
}

const TPortsVerification& PortsVerification() { return PortsVerificationBase(); }

}  // namespace vt
