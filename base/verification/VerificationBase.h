#pragma once
// The verification of a base and its repair: it walks the data of the
// product's base, records each kind of anomaly found (40 kinds, numbered 0 to
// 39) and, in repair mode, corrects them through the service contracts or by
// rewriting records.
//
// The passes work on tables of the layers above (courses, resources,
// availabilities, families); each is a port that its table fills when it
// lands (TPortsVerification). This module holds what is common to them: the
// state of a run and its anomaly set, the rule by which a course joins the
// list of repaired or concerned courses, the order of the passes and where a
// run stops, the overlap repair of availabilities, the validity of resource
// relations, and how a run updates the verification information a base
// keeps.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(VerificationBase_SupTestsVerificationEnCours, "Vérification de la base en cours...")
VT_TEXTE(VerificationBase_Suppression_SDS, "Supprimé : %s n° %d (%s)")
VT_TEXTE(VerificationBase_Conservation_SDS, "Gardé : %s n° %d (%s)")
VT_TEXTE(VerificationBase_GardeeEnAccord,
         "il s'accorde avec le cours qu'il nomme, l'autre non : semaines que le cours n'a jamais ou place où le cours "
         "est placé interdite")
VT_TEXTE(VerificationBase_GardeeMoinsDeRecouvrements, "il recouvre moins d'autres plages que l'autre")
VT_TEXTE(VerificationBase_GardeeParOrdre, "rien ne les distinguait : le premier enregistrement garde ses places")
VT_TEXTE(VerificationBase_AChoisir_SDD,
         "À choisir : %s n° %d et n° %d se recouvrent et rien ne les distingue ; les deux sont gardés, au planificateur "
         "de supprimer celui qui est faux")

// AvecReparation: repair and list the repaired courses; AvecExtraction: no
// repair, list the courses concerned, go through every pass; AvecArret: no
// repair, no list, stop at the end of the first pass that found something.
enum TypeGenreVerification : uint8_t { AvecReparation, AvecExtraction, AvecArret };

inline constexpr int32_t NombreGenresAnomalie = 40;
// The name of a kind in the report; empty for the kinds without a name.
std::string NomAnomalie(int32_t genre);

enum TypeCibleAnomalie : uint8_t { CA_Cours = 0, CA_Ressource = 1, CA_Autre = 2 };

// The course a signal is about, when it is one.
struct TCoursSignale {
  uint32_t Numero = 0;
  bool Mobile = false;
  bool Fils = false;
  uint32_t Pere = 0;
  // Given by number rather than being the course under verification.
  bool ParNumero = false;
};

// A record the repair deleted, as the report names it: its table, its
// IDENT and the kind of anomaly that deleted it.
struct TSuppressionVerification {
  std::string Table;
  uint32_t Ident = 0;
  int32_t Genre = 0;
};
// Two records that overlap where nothing tells which is damaged: both are
// kept, for the planner to choose.
struct TPaireVerification {
  std::string Table;
  uint32_t Ident1 = 0, Ident2 = 0;
};
// A record the repair kept whole over another that it overlapped: its
// table, its IDENT and why it was the one kept.
struct TConservationVerification {
  std::string Table;
  uint32_t Ident = 0;
  std::string Raison;
};

class TEtatVerification {
 public:
  // A new run: everything cleared.
  void Debuter(TypeGenreVerification genre, bool baseEntiere);
  void Terminer() { enCours_ = false; }

  bool Reparation() const noexcept { return genre_ == AvecReparation; }
  bool Extraction() const noexcept { return genre_ != AvecArret; }
  bool EnCours() const noexcept { return enCours_; }
  bool BaseEntiere() const noexcept { return baseEntiere_; }

  // Records the kind (kinds above 39 are counted, not recorded) and counts
  // it on its target; a course joins the list (see the header) when counted.
  // The record's own mark is the caller's (MarquerAnomalie of the ports).
  void SignalerAnomalie(int32_t genre, TypeCibleAnomalie cible, bool compte, const TCoursSignale& cours = {});

  uint64_t Ensemble() const noexcept { return ensemble_; }
  bool Contient(int32_t genre) const noexcept { return genre >= 0 && genre < 40 && (ensemble_ >> genre) & 1; }
  uint16_t Compteur(TypeCibleAnomalie cible) const noexcept { return compteurs_[cible]; }
  // Sorted, once each.
  const std::set<uint32_t>& Cours() const noexcept { return cours_; }
  // Every record deleted by the repair, in the order of the deletions.
  void NoterSuppression(const std::string& table, uint32_t ident, int32_t genre) {
    suppressions_.push_back({table, ident, genre});
  }
  const std::vector<TSuppressionVerification>& Suppressions() const noexcept { return suppressions_; }
  // Every record kept whole over another, in the order of the repairs.
  void NoterConservation(const std::string& table, uint32_t ident, const std::string& raison) {
    conservations_.push_back({table, ident, raison});
  }
  const std::vector<TConservationVerification>& Conservations() const noexcept { return conservations_; }
  // Every pair left for the planner to choose from.
  void NoterPaire(const std::string& table, uint32_t ident1, uint32_t ident2) {
    paires_.push_back({table, ident1, ident2});
  }
  const std::vector<TPaireVerification>& Paires() const noexcept { return paires_; }

 private:
  TypeGenreVerification genre_ = AvecArret;
  uint64_t ensemble_ = 0;
  uint16_t compteurs_[3] = {};
  std::set<uint32_t> cours_;
  std::vector<TSuppressionVerification> suppressions_;
  std::vector<TConservationVerification> conservations_;
  std::vector<TPaireVerification> paires_;
  bool enCours_ = false, baseEntiere_ = false;
};

// The state of the run in progress (one at a time, on the main thread).
TEtatVerification& EtatVerification();

// ---- Availabilities ---------------------------------------------------------------------------

// One availability of an owner: the places it covers, both included, and
// whether the record disagrees with the owner it names (a damaged record
// that names the wrong owner).
struct TPlageDisponibilite {
  uint32_t Numero = 0;
  uint32_t Debut = 0, Fin = 0;
  bool Desaccord = false;
  // Whether the record was held against the owner it names (a course's
  // availability is): only then can "it agrees" tell two records apart.
  bool Examinee = false;
};
// What the repair does to an availability.
struct TCorrectionDisponibilite {
  enum Genre : uint8_t { Supprimer, Modifier, Scinder } Action;
  uint32_t Numero;
  uint32_t Debut, Fin;            // the new places (Modifier, Scinder's first part)
  uint32_t DebutNouvelle, FinNouvelle;  // Scinder: the part created
};
// A record kept whole over one it overlapped, and why.
struct TConservationDisponibilite {
  enum Raison : uint8_t { EnAccord, MoinsDeRecouvrements, ParOrdre } Pourquoi;
  uint32_t Numero;
};
// Two records that overlap and that nothing tells apart (both held against
// their owner and found to agree with it, and they overlap as many others):
// the repair cannot know which is damaged, so it keeps both.
struct TPaireDisponibilites {
  uint32_t Premier, Second;
  bool operator==(const TPaireDisponibilites&) const = default;
};
// The availabilities of one owner, in order, against a table of the week's
// places: each one over places already taken is trimmed (wholly covered:
// deleted; covered at its end or start: shortened; covered in its middle:
// split). A range outside the week's places (or ending before it starts) is
// a damaged record: it is deleted and takes no place. The records that
// agree with their owner take their places first, then the ranges that
// overlap fewer others (equal counts in order), so that a damaged range
// over sound ones is the one trimmed; a record that disagrees with its
// owner and meets the places of one that agrees is the damaged one and is
// deleted whole. A record examined against its owner and found to agree,
// that meets only records alike in this and in their overlaps, is left
// whole: deleting either could delete the sound one, so both stay and the
// pair is given back for the planner to choose. The
// corrections are given back (an empty list means nothing to correct),
// and, when asked, each record kept whole over one it overlapped, once,
// with the reason it was the one kept, and each pair left whole.
std::vector<TCorrectionDisponibilite> CorrigerChevauchements(const std::vector<TPlageDisponibilite>& plages,
                                                             uint32_t nombrePlaces,
                                                             std::vector<TConservationDisponibilite>* gardees = nullptr,
                                                             std::vector<TPaireDisponibilites>* aChoisir = nullptr);
// The report's words for the reason a record was kept.
std::string RaisonConservation(TConservationDisponibilite::Raison raison);

// The lines of the report that name each record the run deleted, one a
// line ("\tSupprimé : TABLE n° IDENT (Kind)"), then each record it kept
// whole over another ("\tGardé : TABLE n° IDENT (why)"), then each pair
// left for the planner ("\tÀ choisir : ..."); empty when none.
std::string TexteSuppressionsVerification(const TEtatVerification& etat);

// ---- Resource relations ---------------------------------------------------------------------

// The genres of the two sides of a composition link (0 teacher, 1 group,
// 2 class, 3 TD, 4 option, 5 room) and whether both name one resource.
bool RelationRessourceValide(uint8_t genre1, uint8_t genre2, bool memeRessource);

// ---- The run ---------------------------------------------------------------------------------

// The passes, in order; each answers nothing and signals what it finds.
struct TPortsVerification {
  std::function<void()> EffacerMarquesCours;            // 1 (whole base)
  std::function<void()> VerifierFamilles;               // 2
  std::function<void()> RamenerDisponibilitesAuxSemaines;  // 3
  std::function<void()> VerifierDisponibilitesCours;    // 4
  std::function<void()> VerifierDisponibilitesRessources;  // 5
  std::function<void()> VerifierCours;                  // 6
  std::function<void()> VerifierRelationsRessources;    // 7
  std::function<void()> VerifierRessources;             // 8
  std::function<void()> VerifierLiensRessources;        // 9
  std::function<void()> VerifierSuperpositions;         // 10 (whole base)
  // One course by number (course sheets): true when nothing was found.
  std::function<bool(uint32_t numero, bool reparation)> VerifierUnCours;
};
void InstallerPortsVerification(TPortsVerification ports);
const TPortsVerification& PortsVerification();

// Runs the passes: after passes 4 to 8, a run that does not extract stops as
// soon as something was found. True when nothing was found.
bool VerifierToutesLesDonnees(TypeGenreVerification genre);

// One course (the course sheets): success at once while a run is in
// progress; true when nothing was found.
bool VerifierCoursNumero(uint32_t numero, bool reparation);

// ---- The course sheet around a verification -------------------------------------------------

// What a verification run through the tests contract asks of the course
// screens until they exist: the courses the course sheet shows, and the
// refresh of their displays once the sheet is reloaded.
struct TPortFicheVerification {
  std::function<std::vector<uint32_t>()> CoursDeLaFiche;
  std::function<void(const std::vector<uint32_t>& cours)> ActualiserAffichagesCours;
};
void InstallerPortFicheVerification(TPortFicheVerification port);
const TPortFicheVerification& PortFicheVerification();

// The verification information a base keeps (the parameter set
// TParametresVerification, base/parametres, stores it with the base).
struct TInfosVerificationBase {
  double DerniereVerification = 0;
  double DerniereReparation = 0;
  uint16_t CompteurCours = 0;
  uint16_t CompteurRessources = 0;
  uint16_t CompteurAutres = 0;
  void Vider() { *this = {}; }
  // After a run at that moment.
  void Actualiser(const TEtatVerification& etat, TypeGenreVerification genre, double maintenant);
};

}  // namespace vt
