#pragma once
// The per-user parameters stream: the current user's preferences and the
// saved states of other screens, as one binary stream kept beside the base
// (the base file's name with the login as extension). A 256-byte header,
// then blocks in a fixed order; the version in the header tells which
// blocks an older stream holds, and every value has a default used when its
// block is absent, of another size or unreadable. Reading never fails: an
// unusable stream gives the defaults.
//
// Most blocks are sized (a 32-bit byte count, then the bytes). The sections
// of later layers (planning choices, extraction states, list columns and
// sorting, visibility, occupation rates, print options) read and write
// themselves through ports. Until a layer installs its port, its section is
// kept here byte for byte as read (its extent known from its framing) and
// written back in its place, so that nothing a later screen saved is lost;
// the same holds for the few values of other screens that are plain sized
// blocks (`EtatsEcransParametres`).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "foundation/services/Progression.h"
#include "foundation/services/Version.h"

namespace vt {

class TSupNetBase;

// A section of another layer, at its place in the stream.
struct TypeSectionParametres {
  // Reads the section at the stream's position for a stream of that
  // version; false when it fell back to its own defaults.
  std::function<bool(TStream& flux, const TypeVersion& version)> Lire;
  std::function<void(TStream& flux)> Ecrire;
  // The section's state when the stream is not used.
  std::function<void()> Defaut;
};

// One table of the extraction states (block 9), as its layer answers it.
struct TypeTableExtraction {
  // Every article: its identifier, then its record number.
  std::function<std::vector<std::pair<uint32_t, uint32_t>>()> Articles;
  // The two flags an article is saved with (the second is the courses' own).
  std::function<std::array<uint8_t, 2>(uint32_t numero)> Drapeaux;
  // The flags read back for an article of the stream.
  std::function<void(uint32_t numero, const std::array<uint8_t, 2>& drapeaux)> Appliquer;
  // An article the stream does not name: extracted.
  std::function<void(uint32_t numero)> Extraire;
  // Once the table is read (the resources pass their state on).
  std::function<void()> Terminer;
};
// Subjects, resources, courses, students, modules, cursus, booking requests, programmes.
inline constexpr size_t NombreTablesExtraction = 8;

struct TPortsFluxParametresUtilisateur {
  TypeSectionParametres ChoixAffichagePlanning;  // block 8
  std::array<TypeTableExtraction, NombreTablesExtraction> TablesExtraction;  // block 9
  TypeSectionParametres ColonnesListes;          // block 10
  TypeSectionParametres TriListes;               // block 11
  // Subjects, resources, students, then the preferences (block 17).
  TypeSectionParametres Visibilites;
  TypeSectionParametres TauxOccupation;          // block 25, from 4.0.4
  TypeSectionParametres OptionsImpression;       // block 87
  // The main window's week editor shows the selection read.
  std::function<void()> SemainesLues;
  // The sorted lists are to be sorted again.
  std::function<void()> ListesARetrier;
  // The teachers' service columns rebuilt from the list columns.
  std::function<void()> ColonnesServicesReconstruites;
  // The calendar as its 1-based place in the calendars' third index (0 for
  // none) and back.
  std::function<uint32_t(uint32_t calendrier)> RangCalendrier;
  std::function<uint32_t(uint32_t rang)> CalendrierDuRang;
  // Before writing: the display properties rebuilt from the main window.
  std::function<void()> ReconstruireProprietesAffichages;
  // The five list flags of streams before 6.0.99, in their order, mapped
  // onto the list states.
  std::function<void(const std::array<bool, 5>& drapeaux)> AnciensDrapeauxListes;
  // After the last block, and after the defaults: the visibility
  // preferences brought up to date and every subject, resource and student
  // given its first visibility entry.
  std::function<void()> CompleterVisibilites;
  // Streams of 6.0.4 and 6.0.5 only: the courses whose weeks outside the
  // locked weeks differ from their relations' are pointed out to the user.
  std::function<void()> SignalerCoursVidesExtraits;
};
// Each layer fills its own members, keeping the others.
TPortsFluxParametresUtilisateur& PortsFluxParametresUtilisateur();

// What other screens keep in the stream, held here for them.
struct TypeEtatsEcransParametres {
  std::array<uint8_t, 6> CompositionAffichages{};           // block 6
  uint8_t FormatPonderations = 6;                           // header 96
  std::array<uint32_t, 12> CriteresTri{13, 15, 3, 2, 2, 3, 2, 2, 2, 2, 1, 2};  // header 196 .. 240
  uint8_t ColonnesDureesParFamille = 0;                     // block 23
  uint32_t TriSelection = 0, VarianteTriSelection = 0;      // blocks 52, 53
  std::array<uint32_t, 7> FamillesAffichees{1, 1, 1, 1, 1, 1, 1};  // block 60
  uint32_t TriDemandesReservation = 1;                      // block 73
  uint32_t TriImpressionDemandesReservation = 2;            // block 76
  std::array<bool, 5> AnciensDrapeauxListes{};
  // Sections kept as read while their layer has no port (empty: none read),
  // and so each table of the extraction states.
  std::string ChoixAffichagePlanning, ColonnesListes, TriListes, Visibilites, TauxOccupation, OptionsImpression;
  std::array<std::string, NombreTablesExtraction> EtatsExtraction;
};
TypeEtatsEcransParametres& EtatsEcransParametres();

// The version of the stream being read (or last read): the readers of the
// sections consult it.
const TypeVersion& VersionParametresLus();
// The version this program writes: 7.0.7, build 5.
TypeVersion VersionParametresEcrits();

// Replaces the current parameters by their defaults, then reads; the
// progress goes from 0 to 10.
void LireParametresUtilisateur(TStream& flux, IProgression* progression);
void EcrireParametresUtilisateur(TStream& flux);
void ParametresUtilisateurParDefaut();

// The providers of the product base, through these routines.
void InstallerFluxParametresUtilisateur();

}  // namespace vt
