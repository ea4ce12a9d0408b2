#pragma once
// Teacher statuses: the annual service of a teacher (a total quota split into
// T1, T2 and T3 hours), the limits of T1 hours per week and per cycle, a
// weekly quota and the weeks it applies to. Hours are hundredths of an hour.
// One status is the default one.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"

namespace vt {

#pragma pack(push, 1)
struct TypeStatutProfesseurStocke {
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  uint8_t Defaut;
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  uint64_t DomaineApplication;
};
// The in-memory record keeps the alignment of its fields.
struct TypeStatutProfesseurXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte30 Nom;
  uint8_t Alignement1;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  uint8_t Defaut;
  uint8_t Alignement2[3];
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  uint64_t DomaineApplication;
};
struct TypeStatutProfesseurAvant5_0_2 {
  TypeChaineCourte<31> Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T3;
  uint8_t Defaut;
  uint8_t NonLus[23];
};
struct TypeStatutProfesseurAvant7_0_0 {
  TypeChaineCourte<31> Nom;
  int32_t Quotite;
  int32_t T1;
  int32_t T2Forfait;
  int32_t T3;
  uint8_t Defaut;
  uint8_t NonLus[3];
  int32_t QuotiteHebdomadaire;
  int32_t MaxT1ParSemaine;
  int32_t MaxT1ParCycle;
  TypeDomaineHebdomadaire DomaineApplication;
  uint8_t NonLu;
};
#pragma pack(pop)
static_assert(sizeof(TypeStatutProfesseurStocke) == 72 && offsetof(TypeStatutProfesseurStocke, Defaut) == 51 &&
              offsetof(TypeStatutProfesseurStocke, DomaineApplication) == 64);
static_assert(sizeof(TypeStatutProfesseurXi) == 80 && offsetof(TypeStatutProfesseurXi, Quotite) == 40 &&
              offsetof(TypeStatutProfesseurXi, Defaut) == 56 && offsetof(TypeStatutProfesseurXi, QuotiteHebdomadaire) == 60 &&
              offsetof(TypeStatutProfesseurXi, DomaineApplication) == 72);
static_assert(sizeof(TypeStatutProfesseurAvant5_0_2) == 68 && sizeof(TypeStatutProfesseurAvant7_0_0) == 72);

enum : int32_t { IndexStatutNom = 3, IndexStatutDefaut = 4 };

VT_POIGNEE_TABLE(XiStatutProfesseur, TypeStatutProfesseurXi, StatutProfesseurCourant)

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetStatutProfesseur, TypeStatutProfesseur, 4,
                   VT_TABLE_XI_LECTEURS VT_TABLE_XI_DEFAUTS(TypeStatutProfesseurXi))

VT_CLASSE_LECTEUR_ANCIEN(TNetStatutProfesseurAvant5_0_2, TNetStatutProfesseur, sizeof(TypeStatutProfesseurAvant5_0_2))

VT_CLASSE_LECTEUR_ANCIEN(TNetStatutProfesseurAvant7_0_0, TNetStatutProfesseur, sizeof(TypeStatutProfesseurAvant7_0_0))

// A new status applies to weeks 1 to 41, 35 hours a week.
void InitialiserStatutProfesseur(TypeStatutProfesseurXi& statut);
VT_ROUTINES_POSITION(StatutProfesseur)
bool ChercherStatutParDefaut();
uint32_t NumeroStatutParDefaut();
bool StatutCourantEstParDefaut();
uint32_t NumeroStatutDeNom(const std::string& nom);
uint32_t NumeroStatutDeNomBaseCourante(const std::string& nom);
bool StatutCourantUtilise();
bool StatutUtilise(uint32_t numero);
bool ParcourirStatutsProfesseur(const TypeRoutineParcours& routine, void* donnees);
int32_t ResteStatutCourant();
int32_t ResteStatut(uint32_t numero);
double RapportStatutCourant();
double RapportStatut(uint32_t numero);
int32_t HeuresSelonRapportStatutCourant(int32_t heures);
int32_t HeuresSelonRapportStatut(uint32_t numero, int32_t heures);
uint32_t ChercherStatutDeRapport(double cible);
// The proportional T2 of a status: its total less its T1, T3 and flat T2.
int32_t T2ProportionnelDuStatut(const TypeStatutProfesseurXi& statut);
// The T2 a status gives a teacher of T1 hours: T1 times the status's
// proportional T2 over its T1, to the nearest; 0 when the status has no
// positive T1. By number, 0 for a status the table does not hold.
int32_t CalculerQuotiteT2(const TypeStatutProfesseurXi& statut, int32_t quotiteT1);
int32_t QuotiteT2DuStatut(uint32_t numero, int32_t quotiteT1);
// Through the status contract: the former default status loses the mark,
// status n gains it. False for 0 or a refusal.
bool DefinirStatutParDefaut(uint32_t numero);
void DefinirStatutParDefautSelonRapport(double cible);
void CreerStatutsProfesseurParDefaut();

}  // namespace vt
