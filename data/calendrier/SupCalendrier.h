#pragma once
// The calendars: up to five named periods of teaching weeks each. Classes, TD
// and options refer to a calendar; the calendar with an empty label is the
// default one and exists once a base has been read.
//
// This unit is the model of every entity table (docs/data-and-rules.md): the
// stored and Xi records, the table class with its readers of older layouts,
// the handle variable, the fieldless reading class and the plain routines.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
VT_ENREGISTREMENTS_XI(TypeCalendrier,
  TypeChaineCourte30 Libelle;
  uint64_t Periodes[5];  // period 0 first
  TypeChaineCourte12 LibellesPeriodes[5];
)
// Before 5.0.99: a 10-character label and 7-byte domains.
struct TypeCalendrierAvant6_0_0 {
  TypeChaineCourte<10> Libelle;
  TypeDomaineHebdomadaire Periodes[5];
  TypeChaineCourte12 LibellesPeriodes[5];
};
// Before 6.0.99: the 30-character label, still 7-byte domains.
struct TypeCalendrierAvant7_0_0 {
  TypeChaineCourte30 Libelle;
  TypeDomaineHebdomadaire Periodes[5];
  TypeChaineCourte12 LibellesPeriodes[5];
};
#pragma pack(pop)
static_assert(sizeof(TypeCalendrierStocke) == 140 && offsetof(TypeCalendrierStocke, Periodes) == 35 &&
              offsetof(TypeCalendrierStocke, LibellesPeriodes) == 75);
static_assert(sizeof(TypeCalendrierXi) == 144);
static_assert(sizeof(TypeCalendrierAvant6_0_0) == 111 && offsetof(TypeCalendrierAvant6_0_0, LibellesPeriodes) == 46);
static_assert(sizeof(TypeCalendrierAvant7_0_0) == 131 && offsetof(TypeCalendrierAvant7_0_0, LibellesPeriodes) == 66);

inline constexpr int32_t NombreMaxPeriodes = 5;
inline constexpr int32_t IndexCalendrierLibelle = 3;

// The handle of the calendar table: its current-record buffer, nil until a
// base makes the table.
VT_POIGNEE_TABLE(XiCalendrier, TypeCalendrierXi, CalendrierCourant)

class TNetCalendrier : public TNetXiVT {
  VT_TABLE_XI_COPIEE(TNetCalendrier, TypeCalendrierStocke, TypeCalendrierXi, 3)
  VT_TABLE_XI_LECTEURS
  VT_TABLE_XI_DEFAUTS(TypeCalendrierXi)
  void ApresModificationExterne(uint8_t genre, uint32_t numero) override;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetCalendrierAvant6_0_0, TNetCalendrier, sizeof(TypeCalendrierAvant6_0_0))

VT_CLASSE_LECTEUR_ANCIEN(TNetCalendrierAvant7_0_0, TNetCalendrier, sizeof(TypeCalendrierAvant7_0_0))

class TCalendrier : public TClasseNonInstanciable {
  VT_CLASSE(TCalendrier, TClasseNonInstanciable)
 public:
  // Calendar n into the buffer; false and zeros when n is not live.
  static bool Lire(uint32_t numero, TypeCalendrierXi& calendrier);
  // The calendar at 1-based position p of index k, and its number.
  static bool LireRang(int32_t index, uint32_t rang, TypeCalendrierXi& calendrier, uint32_t& numero);
};

VT_ROUTINES_POSITION(Calendrier)
uint32_t NumeroCalendrierParDefaut();
// The content of a new default calendar (IDENT 0).
void InitialiserCalendrierParDefaut(TypeCalendrierXi& calendrier);
void CreerCalendrierParDefautSiAbsent();
bool ChercherCalendrierParLibelle(const std::string& libelle);
bool DomainePeriodeCalendrier(const std::string& libellePeriode, const std::string& libelleCalendrier,
                              uint64_t& semaines);
bool CalendrierCourantUtilise();
bool CalendrierUtilise(uint32_t numero);
bool ParcourirCalendriers(const TypeRoutineParcours& routine, void* pointeur);
int32_t NombreCalendriers();
int32_t NombrePeriodesCalendrierCourant(bool toutes);
int32_t NombrePeriodesCalendrier(uint32_t numero, bool toutes);
// The name of the period of the calendar of a class, TD group or option
// whose weeks are exactly the domain (the five periods in order); false for
// an empty domain, another kind of resource or no such period.
bool NomPeriodeDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, std::string& texte);

}  // namespace vt
