/*
 * Checks a change to a course's weeks on a copy of the course, previews what the change would do
 * to its placement, and finds and repairs courses whose relations do not match their expected
 * weeks. The check runs in a fixed order (potential weeks added, course weeks removed then added,
 * number of lessons, potential weeks removed), each step working on the state left by the one
 * before. Course data comes through ports that must be installed first; a port function left empty
 * leads to an early return or a default value. The preview also writes into the diagnostics shared
 * with the grid.
 */
#include "domain/semaines/ModificationDomaines.h"

#include <array>
#include <bit>

#include "foundation/object/InstanceStatique.h"
#include "domain/OutilsDomaine.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "domain/relations/SupRelationCours.h"
#include "data/relations/RelationsCours.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

using outils_domaine::De;
using outils_domaine::W;
// Bits outside the week mask are dropped first, so they cannot inflate a count that is compared
// with a number of lessons.
int64_t NombreSemainesMasque(uint64_t v) { return std::popcount(v & D::MasqueSemaines); }

VT_INSTANCE_STATIQUE(PortInstalleModificationDomaines, TypePortModificationDomaines)

// Puts the change back as it came unless the caller keeps it trimmed, on
// every way out of the checks.
class TGardeModification {
 public:
  // The copy is taken here, so the guard has to exist before the checks start trimming the change.
  TGardeModification(TypeParametresModificationDomaines& m, bool garder) : m_(m), copie_(m), garder_(garder) {}
  ~TGardeModification() {
    // With garder on, the trimmed weeks stay even after a refusal, so a caller must look at the
    // answer before using them.
    if (!garder_) m_ = copie_;
  }
  // A copied guard would write the saved change back a second time.
  TGardeModification(const TGardeModification&) = delete;
  TGardeModification& operator=(const TGardeModification&) = delete;

 private:
  TypeParametresModificationDomaines& m_;
  TypeParametresModificationDomaines copie_;
  bool garder_;
};

// The course comes by value, so the writes through x stay in this call, while m is the caller's
// object and is trimmed in place. The first failing check ends the routine, leaving the later
// parts of m untrimmed.
uint8_t Verifier(TypeCoursPourSynthese c, bool protege, const D& verrouillees, TypeParametresModificationDomaines& m) {
  if (protege) return ModificationRefusee;
  TypeCoursXi& x = c.cours;
  const bool fils = Parente(x) == TypeParenteCours::CoursFils;
  const bool superposable = TypeFractionnement(x.fractionnement) == TypeFractionnement::Superposable;
  // The weeks and lessons the rest of the family leaves to this son.
  uint64_t famille = 0;
  int64_t marge = 0;
  if (fils) {
    // With a father on weeks 1 to 4 for 4 lessons and a son on weeks 3 and 4 for 2 lessons,
    // famille is weeks 1 and 2 and marge is 2. For any other course both stay 0, so the later
    // comparisons concern the course alone.
    famille = W(c.pere.domainePotentiel.semaines) & ~W(x.domainePotentiel.semaines);
    marge = int64_t(c.pere.nombreSemaines) - int64_t(x.nombreSemaines);
  }
  // The enum value of the state is the bit position tested in the mask, so an imposed course is
  // refused before anything is trimmed.
  if (Etat(x) == TypeEtatCours::Impose && (m.AEtatsOuLeVerrouillageEstActifEnMono >> uint8_t(TypeEtatCours::Impose)) & 1)
    return ModificationRefusee;
  uint8_t r = ModificationSansEffet;
  // Each check sees the course as the previous ones left it.
  auto synthese = [&] {
    // For any course but a son, the family's values are its own.
    if (!fils) c.pere = x;
    return SyntheseSemainesCours(c, verrouillees);
  };
  auto potentiel = [&]() -> D& { return x.domainePotentiel.semaines; };
  auto semainesCours = [&]() -> D& { return x.domaineCours.semaines; };

  if (!m.ADPAAjouter.EstVide()) {
    TypeSyntheseSemainesCours s = synthese();
    if (s.NombreMobiles == 0) return ModificationRefusee;
    // Weeks already potential are dropped before the test against the free weeks, so they cannot
    // cause a refusal. With potential weeks 1 to 4, a request for 4 and 5 is tested on 5 alone.
    m.ADPAAjouter = De(W(m.ADPAAjouter) & ~W(potentiel()));
    if (W(m.ADPAAjouter) & ~W(s.SemainesLibres)) return ModificationRefusee;
    potentiel() = De(W(potentiel()) | W(m.ADPAAjouter));
    r = m.ADPAAjouter.EstVide() ? ModificationSansEffet : ModificationValide;
  }
  // Declared outside the two blocks because the addition of course weeks may reuse the synthesis
  // made for the removal.
  TypeSyntheseSemainesCours s;
  if (!m.ADCAEnlever.EstVide()) {
    s = synthese();
    if (s.NombreAvecSemaines == 0) return ModificationRefusee;
    m.ADCAEnlever = De(W(m.ADCAEnlever) & W(semainesCours()));
    if (W(m.ADCAEnlever) & ~W(s.SemainesAutorisees)) return ModificationRefusee;
    // A course may lose all its weeks only if the same change also adds some. A course that has
    // none also stops here, since its trimmed removal is empty too.
    if (m.ADCAEnlever == semainesCours() && m.ADCAAjouter.EstVide()) return ModificationIncoherente;
    semainesCours() = De(W(semainesCours()) & ~W(m.ADCAEnlever));
    // The number of lessons follows the removal, and the requested number is compared with this
    // new value further down.
    x.nombreSemaines = uint32_t(NombreSemainesMasque(W(semainesCours())));
    if (!m.ADCAEnlever.EstVide()) r = ModificationValide;
  }
  if (!m.ADCAAjouter.EstVide()) {
    // When the removal took weeks out, the limits used here are those computed before it;
    // otherwise a new synthesis is made.
    if (m.ADCAEnlever.EstVide()) s = synthese();
    if (s.NombreAvecSemaines == 0) return ModificationRefusee;
    m.ADCAAjouter = De(W(m.ADCAAjouter) & ~W(semainesCours()));
    if (W(m.ADCAAjouter) & ~W(s.SemainesAutorisees)) return ModificationRefusee;
    semainesCours() = De(W(semainesCours()) | W(m.ADCAAjouter));
    if (x.coursMobile && NombreSemainesMasque(W(semainesCours())) > int64_t(s.NombreSemainesMax))
      return ModificationIncoherente;
    if (semainesCours().EstVide()) return ModificationRefusee;
    if (!m.ADCAAjouter.EstVide()) r = ModificationValide;
  }
  // Zero or a negative number means that no new number is asked for, and asking for the present
  // number changes nothing.
  if (m.ANouvNbSeances > 0 && uint32_t(m.ANouvNbSeances) != x.nombreSemaines) {
    s = synthese();
    const int64_t n = m.ANouvNbSeances;
    // A superposable course is held between its minimum and maximum only. For the others, the
    // family's weeks must hold the family's lessons: 2 weeks in famille, 2 potential weeks, marge
    // 2 and n = 3 give 4 < 5, which is incoherent.
    if (superposable) {
      if (n < int64_t(s.NombreSemainesMin) || n > int64_t(s.NombreSemainesMax)) return ModificationRefusee;
    } else if (n < int64_t(s.NombreSemainesMin) || NombreSemainesMasque(famille | W(potentiel())) < marge + n) {
      return ModificationIncoherente;
    }
    x.nombreSemaines = uint32_t(n);
    r = ModificationValide;
  }
  // Potential weeks are removed last, so this step takes account of the weeks just added and of
  // the new number of lessons.
  if (m.ADPAEnlever.EstVide()) return r;
  s = synthese();
  if (s.NombreMobiles == 0) return ModificationRefusee;
  m.ADPAEnlever = De(W(m.ADPAEnlever) & W(potentiel()));
  if (W(m.ADPAEnlever) & ~W(s.SemainesLibres)) return ModificationRefusee;
  // At least one potential week has to remain.
  if (m.ADPAEnlever == potentiel()) return ModificationIncoherente;
  potentiel() = De(W(potentiel()) & ~W(m.ADPAEnlever));
  if (!m.ADPAEnlever.EstVide()) r = ModificationValide;
  if (superposable) return r;
  // The weeks left must still hold the lessons: a course alone with 6 potential weeks and 4
  // lessons cannot lose 3 of them, since 3 < 4.
  const int64_t n = m.ANouvNbSeances != 0 ? m.ANouvNbSeances : int64_t(x.nombreSemaines);
  if (NombreSemainesMasque(famille | W(potentiel())) < marge + n) return ModificationIncoherente;
  return r;
}

}  // namespace

void InstallerPortModificationDomaines(TypePortModificationDomaines port) {
  PortInstalleModificationDomaines() = std::move(port);
}

uint8_t VerifierModificationDomainesCours(const TypeCoursPourSynthese& cours, bool protege, const D& verrouillees,
                                          TypeParametresModificationDomaines& modification, bool garder) {
  // The answer is computed before the guard's destructor runs, so putting the change back does not
  // affect it.
  TGardeModification garde(modification, garder);
  return Verifier(cours, protege, verrouillees, modification);
}

uint8_t VerifierModificationDomaines(TypeParametresModificationDomaines& modification, bool garder) {
  const auto& port = PortInstalleModificationDomaines();
  TypeCoursPourSynthese cours;
  if (!port.CoursCourant || !port.CoursCourant(cours)) return ModificationRefusee;
  // Without the corresponding function, the course counts as not protected and no locked weeks are
  // passed.
  const bool protege = port.CoursCourantProtege && port.CoursCourantProtege();
  const D verrouillees = port.SemainesVerrouillees ? port.SemainesVerrouillees() : DomaineVide;
  return VerifierModificationDomainesCours(cours, protege, verrouillees, modification, garder);
}

namespace {
VT_INSTANCE_STATIQUE(PortImpact, TypePortImpactModification)
}  // namespace

void InstallerPortImpactModification(TypePortImpactModification port) { PortImpact() = std::move(port); }
const TypePortImpactModification& PortImpactModification() { return PortImpact(); }

// Works out the weeks at stake, evaluates the place for them, then simulates the change to look
// for secondary constraints. The counts of weeks are finally turned into flags; an unreadable
// course answers 0.
uint8_t ImpactModificationDomaines(uint32_t cours, const TypeParametresModificationDomaines& m) {
  const auto& placement = PortPlacement();
  const auto& port = PortImpact();
  TypeCoursXi c{};
  if (!placement.Lire || !placement.Lire(cours, c)) return 0;
  const uint32_t nombrePlaces = placement.NombrePlaces ? placement.NombrePlaces() : 0;
  const bool pose = EstEtatPlace(Etat(c));
  // A future place equal to the number of places stands for no new place, and the course keeps its
  // own.
  const uint32_t place = !pose ? nombrePlaces : (m.APlaceFutur == nombrePlaces ? c.place : m.APlaceFutur);
  const uint64_t d = W(c.domaineCours.semaines);
  // Through a period, all the weeks the course would end up with are at stake; otherwise only
  // those it does not already keep. With weeks 1 and 2, adding 2 and 3 and removing 1 gives weeks
  // 2 and 3 in the first case and week 3 in the second.
  const uint64_t enjeu = m.ADAffecteViaPeriode ? (d | W(m.ADCAAjouter)) & ~W(m.ADCAEnlever)
                                               : W(m.ADCAAjouter) & ~(d & ~W(m.ADCAEnlever));
  const D a = De(enjeu);
  if (!pose) return NombreSemainesMasque(enjeu) == 1 ? ImpactUneSeanceNonPlacee : ImpactSeancesNonPlacees;

  // The grid's shared diagnostics receive the values of this evaluation.
  if (!DiagnosticsCourants()) RemplacerDiagnosticsCourants(nombrePlaces);
  TDiagnostics* diagnostics = DiagnosticsCourants();
  const D affichees = port.SemainesAffichees ? port.SemainesAffichees() : DomaineVide;
  const int32_t options = port.OptionsEvaluation ? port.OptionsEvaluation() : 0;
  TypeMeilleurePlace meilleure;
  // The displayed potential weeks are evaluated too, so the shared diagnostics cover them; the
  // results are cut back to enjeu below.
  MeilleurePlace(cours, De(enjeu | (W(affichees) & W(c.domainePotentiel.semaines))), nullptr, meilleure, options,
                 m.AEtatsOuLeVerrouillageEstActifEnMono, m.APlacementSurJourFerie, true, false, diagnostics);
  uint64_t occupees = diagnostics ? W(diagnostics->SemainesOccupees(place, 0)) & enjeu : 0;
  const uint64_t feriees = port.JoursFeries ? W(port.JoursFeries(place, a)) & enjeu : 0;
  // When placing on holidays is not allowed, holiday weeks count as occupied, which also brings
  // surFerie to 0.
  if (!m.APlacementSurJourFerie) occupees |= feriees;
  const int64_t nonPlacees = NombreSemainesMasque(occupees & enjeu);
  const int64_t surFerie = NombreSemainesMasque(feriees & enjeu & ~occupees);
  // Allowed holiday weeks count as placed: of 5 weeks at stake, 1 occupied and 2 others on
  // holidays give nonPlacees 1, surFerie 2 and placees 4.
  const int64_t placees = NombreSemainesMasque(enjeu) - nonPlacees;
  int64_t secondaires = 0;
  if (placees != 0 && port.Simuler) {
    // The second evaluation has to happen inside the callback, while the simulated change is still
    // in the table.
    port.Simuler(cours, m, [&](uint32_t modifie) {
      TypeResultatPlacement r;
      DeposerCours(modifie, DomainePlein, r);
      const uint32_t reference = r.coursReference ? r.coursReference : modifie;
      TypeCoursXi cp{};
      if (!placement.Lire(reference, cp)) return;
      TValPlaces valeurs(nombrePlaces);
      MeilleurePlace(reference, cp.domainePotentiel.semaines, &valeurs, meilleure, options,
                     m.AEtatsOuLeVerrouillageEstActifEnMono, m.APlacementSurJourFerie, false, true, diagnostics);
      secondaires = diagnostics ? NombreSemainesMasque(W(diagnostics->SemainesContraintes(place, 0)) & enjeu) : 0;
      const int64_t possibles = NombreSemainesMasque(W(valeurs.SemainesPossibles(place)));
      // When no constrained week is reported, the gap between lessons and possible weeks is used
      // instead: 10 lessons with 8 possible weeks give 2.
      if (secondaires == 0 && possibles != int64_t(cp.nombreSemaines)) secondaires = int64_t(cp.nombreSemaines) - possibles;
    });
  }
  uint8_t drapeaux = 0;
  if (nonPlacees == 1) drapeaux |= ImpactUneSeanceNonPlacee;
  else if (nonPlacees > 1) drapeaux |= ImpactSeancesNonPlacees;
  if (surFerie == 1) drapeaux |= ImpactUneSeanceFeriee;
  else if (surFerie > 1) drapeaux |= ImpactSeancesFeriees;
  // With 5 weeks placed, 2 constrained ones give the partial flag and 5 give the full one.
  if (secondaires != 0) drapeaux |= secondaires < placees ? ImpactContrainteSecondairePartielle : ImpactContrainteSecondaire;
  if (placees == 1) drapeaux |= ImpactUneSeancePlacee;
  else if (placees > 1) drapeaux |= ImpactSeancesPlacees;
  return drapeaux;
}

uint8_t ImpactModificationDomainesFamille(uint32_t cours, const TypeParametresModificationDomaines& m) {
  const auto& placement = PortPlacement();
  TypeCoursXi c{};
  if (!placement.Lire || !placement.Lire(cours, c)) return 0;
  if (Parente(c) != TypeParenteCours::CoursPere) return ImpactModificationDomaines(cours, m);
  uint8_t drapeaux = 0;
  // The sons' flags are joined bit by bit, so a singular and a plural flag can both be set: one
  // son answering 4 and another 8 give 12.
  if (placement.Fils)
    for (uint32_t fils : placement.Fils(cours)) drapeaux |= ImpactModificationDomaines(fils, m);
  return drapeaux;
}

bool RessourcesMultiplesParSemaine(const std::vector<TypeRelationSemaines>& relations, const D& semaines) {
  auto famille = [](TypeGenreRessource g) {
    return g == TypeGenreRessource::TD || g == TypeGenreRessource::Option ? TypeGenreRessource::Classe : g;
  };
  std::array<uint8_t, 64> compteurs{};
  bool premier = true;
  TypeGenreRessource dernier = TypeGenreRessource::Professeur;
  for (const auto& r : relations) {
    // The counters restart at each change of kind, which is why the relations must come grouped by
    // kind. A class and an option both on week 3 bring its counter to 2 and answer true.
    if (premier || famille(r.genre) != famille(dernier)) compteurs.fill(0);
    premier = false;
    dernier = r.genre;
    uint64_t communes = W(r.semaines) & W(semaines);
    while (communes) {
      // Takes the lowest week set, then clears it: bits 1 and 3 are visited in that order.
      int s = std::countr_zero(communes);
      communes &= communes - 1;
      if (++compteurs[size_t(s)] > 1) return true;
    }
  }
  return false;
}

bool EstCoursRelationsIncoherent(const TypeCoursRelations& c, const D& verrouillees, bool nonVerrouilleesSeules) {
  if (c.pere || c.semainesAttendues == c.semainesRelations) return false;
  // Here a difference in either direction counts. With the restriction on, surplus weeks in the
  // relations are ignored: expected weeks 1 and 2 against relations on 1 to 3 answer false.
  if (!nonVerrouilleesSeules) return true;
  return (W(c.semainesAttendues) & ~W(c.semainesRelations) & ~W(verrouillees)) != 0;
}

std::set<uint32_t> CoursRelationsIncoherentes(const std::vector<TypeCoursRelations>& cours, const D& verrouillees,
                                              bool nonVerrouilleesSeules) {
  std::set<uint32_t> incoherents;
  for (const auto& c : cours)
    if (EstCoursRelationsIncoherent(c, verrouillees, nonVerrouilleesSeules)) incoherents.insert(c.cours);
  return incoherents;
}

namespace {
VT_INSTANCE_STATIQUE(PortIncoherentes, TypePortRelationsIncoherentes)
}  // namespace

void InstallerPortRelationsCoursIncoherentes(TypePortRelationsIncoherentes port) { PortIncoherentes() = std::move(port); }

std::set<uint32_t> CoursRelationsIncoherentes(bool nonVerrouilleesSeules) {
  const auto& port = PortIncoherentes();
  if (!port.Cours) return {};
  const D verrouillees = port.SemainesVerrouillees ? port.SemainesVerrouillees() : DomaineVide;
  return CoursRelationsIncoherentes(port.Cours(), verrouillees, nonVerrouilleesSeules);
}

void ReparerRelationsCours() {
  const auto& port = PortIncoherentes();
  if (!port.Lire || !port.Ressources || !port.AjouterSemaines) return;
  // The set is complete before the first repair, so the weeks added in the loop do not disturb the
  // walk. Locked weeks are not left out, since the restriction is off.
  for (uint32_t cours : CoursRelationsIncoherentes(false)) {
    TypeCoursXi c{};
    if (!port.Lire(cours, c)) continue;
    if (port.Relations && RessourcesMultiplesParSemaine(port.Relations(cours), DomainePlein)) continue;
    if (Parente(c) == TypeParenteCours::CoursPere || !c.coursMobile) continue;
    const bool fils = Parente(c) == TypeParenteCours::CoursFils;
    const D potentielPere = fils && port.PotentielPere ? port.PotentielPere(cours) : DomaineVide;
    for (const auto& [ressource, semaines] : port.Ressources(cours)) {
      // A son's resource receives the father's potential weeks it does not have yet. For another
      // course the whole potential is passed, including weeks the resource already has.
      const D manquantes = fils ? De(W(potentielPere) & ~W(semaines)) : c.domainePotentiel.semaines;
      port.AjouterSemaines(ressource, cours, manquantes);
    }
  }
}

bool CumulerRelationHomologue(void* cumul) {
  auto& semaines = *static_cast<TypeDomaineHebdomadaire*>(cumul);
  // The push and pop enclose the move to the homologous relation; the answer is kept in fin so
  // that the pop runs whether or not one was found.
  EmpilerPositionRelationsCours();
  bool fin = false;
  if (PositionnerRelationHomologueCoursCourant()) {
    const uint64_t relation = RelationCoursCourante().semaines;
    semaines = De(W(semaines) | relation);
    fin = W(semaines) == TypeDomaineHebdomadaire::MasqueSemaines;
  }
  DepilerPositionRelationsCours();
  return fin;
}

const TypePortModificationDomaines& PortModificationDomaines() { return PortInstalleModificationDomaines(); }

const TypePortRelationsIncoherentes& PortRelationsCoursIncoherentes() { return PortIncoherentes(); }

}  // namespace vt
