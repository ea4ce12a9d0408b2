#pragma once
// The processing after reading: run once each time a base file has been read
// into the product's base. It brings bases written by older versions up to
// date, repairs what the reading left inconsistent, and prepares the
// application's working state. The versions below are those of the file
// read, compared on their first three numbers.
//
// Most steps work on tables and services above this layer: each is a port
// that its layer installs when it starts; a step whose port is empty is
// skipped. Failures of the repairs are theirs to swallow (their service
// wrappers answer false); an exception of the group headcounts is ignored
// here; a refusal of the reader passes to the file manager.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

class TSupNetBase;

VT_TEXTE(TraitementApresLecture_SupFichiLectureDe, "Lecture de la base")
VT_TEXTE(TraitementApresLecture_SupFichiPeutEtreLong, "(cette opération peut être longue)")
VT_TEXTE(TraitementApresLecture_SupFichiIncoherencesLiensEnFonctionDesEleves,
         "Des classes ont des liens incohérents avec leurs élèves.")

struct TPortsTraitementApresLecture {
  std::function<void(TSupNetBase&)> ReinitialiserPlacement;
  // Deletes the family relations of family 0; true when there were some.
  std::function<bool(TSupNetBase&)> SupprimerRelationsFamilleZero;
  std::function<void(TSupNetBase&)> EtendreFamillesClassesAuxEleves;
  std::function<void(TSupNetBase&)> SupprimerDisponibilitesTDOptions;
  std::function<void(TSupNetBase&)> MettreAJourEffectifsGroupes;
  std::function<bool(TSupNetBase&)> FamilleCFAExiste;
  // In conversion: deletes the availabilities without owner; true when any.
  std::function<bool(TSupNetBase&)> SupprimerDisponibilitesSansProprietaire;
  // Yearly service figures for an apprenticeship centre; true when switched.
  std::function<bool(TSupNetBase&)> PasserStatutsEnAnnuel;
  // The places of the courses (durations of 0, mapping of a conversion);
  // true when a course changed.
  std::function<bool(TSupNetBase&, bool conversion)> CorrigerPlacesCours;
  std::function<void(TSupNetBase&)> ConvertirRelationsEnLiensParties;
  std::function<void(TSupNetBase&)> ConvertirAppartenanceEleves;
  // Before 5.0.1: the class and cursus contributions become module ones.
  std::function<void(TSupNetBase&)> ConvertirApportsEnApportsDeModule;
  std::function<bool(TSupNetBase&)> ModulesOuCursusExistent;
  // The verification with repair; false when it failed. The repaired courses.
  std::function<bool(TSupNetBase&, std::vector<uint32_t>& coursRepares)> VerifierAvecReparation;
  std::function<void(TSupNetBase&)> EcrireInfosVerification;
  std::function<void(TSupNetBase&)> RemplirCalendriers;
  std::function<void(TSupNetBase&)> ReparerCoursFilsMobiles;
  std::function<bool(TSupNetBase&)> LiensClassesIncoherents;
  std::function<void(TSupNetBase&)> RecalculerEffectifsCours;
  std::function<void(TSupNetBase&)> PreparerEtatTravail;
  // The documents every base holds (the default password letter), created
  // when missing, once the base is open.
  std::function<void(TSupNetBase&)> CreerDocumentsParDefaut;
  // A base the file manager built (converted into another grid): its father
  // courses compacted once the processing is over (nothing while a placement
  // calculation runs).
  std::function<void(TSupNetBase&)> CompacterCoursApresConversion;
};
void InstallerPortsTraitementApresLecture(TPortsTraitementApresLecture ports);
// The installed ports, so that each layer fills its own steps.
TPortsTraitementApresLecture& PortsTraitementApresLecture();

// Whether the base was changed; the repaired courses, in increasing order.
void TraiterBaseApresLecture(TSupNetBase& base, bool& modifiee, std::vector<uint32_t>& coursRepares);

// The product base runs it after each read.
void EnregistrerTraitementApresLecture();

}  // namespace vt
