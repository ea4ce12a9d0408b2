/*
 * Stores a teacher's quotas week by week and builds the first values of a new record. Three stored
 * layouts are read into one in-memory form: the current one names the teacher by identifier, the
 * two older ones by position, and both become a record number in the resource table. Writing and
 * SQL export use the current layout only. New records take their value and weeks from the
 * teacher's status data, reached through optional ports. Searches share one current-record buffer,
 * except the one that returns a number.
 */
#include "data/statuts/SupQuotite.h"

#include <bit>

#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiQuotitesProfesseur = nullptr;

namespace {
// This bounds each loop over the weeks, including those over the stored array of 52 values, so it
// must not exceed 52.
constexpr uint32_t NombreSemainesQuotite = TFixedArrayOfValeurHebdomadaire::NombreSemaines;

// Both the table structure and the row use this, which keeps the names equal. Week 1 gives
// QUOTITES1, without zero padding.
std::string ColonneSemaine(uint32_t semaine) { return "QUOTITES" + std::to_string(semaine); }

// The weeks of a status's application domain.
TypeDomaineHebdomadaire DomaineStatut(uint32_t numero) {
  // The number must be that of an existing status, because the result of the read is not tested.
  // The caller checks with XiExiste first.
  TypeStatutProfesseurXi s;
  LireEnregistrement(XiStatutProfesseur, numero, &s, sizeof s);
  return TypeDomaineHebdomadaire::DepuisEntier64(s.DomaineApplication);
}
}  // namespace

VT_DEFINIR_TABLE_LECTEURS(TNetQuotitesProfesseur, {{4, 0, 99}, &ClasseLecteur<TNetQuotitesProfesseurAvant4_0_99>},
                                                  {{6, 0, 99}, &ClasseLecteur<TNetQuotitesProfesseurAvant7_0_0>})

TNetXi* TNetQuotitesProfesseur::TableRessources() const { return TableDeBase(Base(), "RESSOURCE"); }

void TNetQuotitesProfesseur::DeclarerIndex() {
  // The key address lies in the shared current record, which is why ChercherQuotitesProfesseur
  // writes the teacher there before searching.
  DeclarerIndexChamps(Xi(), IndexQuotitesProfesseur, true, {TypeChampIndex{&QuotitesProfesseurCourantes().Professeur, 4, ComparerCardinal}});
}

void TNetQuotitesProfesseur::LireSemaines(const void* stocke, uint32_t decalage,
                                          TFixedArrayOfValeurHebdomadaire& quotites) {
  // Weeks count from 1 but bytes from 0. With the current layout the offset is 8, so week 1 is
  // read at byte 8 and week 52 at byte 212. The cast to int32_t gives back the sign of a negative
  // quota.
  for (uint32_t semaine = 1; semaine <= NombreSemainesQuotite; ++semaine)
    quotites.Ecrire(int32_t(semaine), int32_t(MotDepuisOctets(stocke, decalage + 4 * (semaine - 1))));
}

uint32_t TNetQuotitesProfesseur::ProfesseurDePosition(uint32_t position, IPtr<IResultat>& erreur) {
  // The position is resolved by the resource table, so resources must have been read before the
  // old quota records.
  const uint32_t numero = NumeroDePosition(TableRessources(), position, this);
  if (numero == 0) erreur = ErreurPositionInconnue(*this, position);
  return numero;
}

IPtr<IResultat> TNetQuotitesProfesseur::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeQuotitesProfesseurStocke*>(stocke);
  auto& q = *static_cast<TypeQuotitesProfesseurXi*>(xi);
  IPtr<IResultat> erreur;
  q.Ident = s.Ident;
  TNetXi* ressources = TableRessources();
  q.Professeur = ReferenceVersNumero(ressources, s.IdentProfesseur, erreur, this);
  // An unresolved teacher stops the reading here; the weeks of q are left as they were.
  if (erreur) return erreur;
  LireSemaines(stocke, offsetof(TypeQuotitesProfesseurStocke, Quotites), q.Quotites);
  return nullptr;
}

IPtr<IResultat> TNetQuotitesProfesseur::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& q = *static_cast<const TypeQuotitesProfesseurXi*>(xi);
  auto& s = *static_cast<TypeQuotitesProfesseurStocke*>(stocke);
  IPtr<IResultat> erreur;
  s.Ident = q.Ident;
  TNetXi* ressources = TableRessources();
  s.IdentProfesseur = ReferenceVersIdent(ressources, q.Professeur, erreur, this);
  // The weeks are copied even when the teacher could not be resolved; the error is returned only
  // at the end, unlike in the reading above.
  for (uint32_t semaine = 1; semaine <= NombreSemainesQuotite; ++semaine)
    s.Quotites[semaine - 1] = q.Quotites.Lire(int32_t(semaine));
  return erreur;
}

bool TNetQuotitesProfesseur::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_QUOTITESPROFESSEUR");
  auto* professeur = AjouterColonne<TStructureChampReference>(s, true, "IDENTPROFESSEUR");
  for (uint32_t semaine = 1; semaine <= NombreSemainesQuotite; ++semaine)
    AjouterColonne<TStructureChampInteger>(s, false, ColonneSemaine(semaine));
  AjouterCleEtrangere(s, "FK_QUOTITESPROFESSEURRESS", professeur, "RESSOURCE");
  return FermerTableSQL(s, "IX_VLT_QUOTITESPROFESSEUR", {professeur});
}

VT_LIGNE_SQL(TNetQuotitesProfesseur, TypeQuotitesProfesseurStocke, q) {
  ValeurCardinal(ligne, "IDENTPROFESSEUR", q.IdentProfesseur);
  for (uint32_t semaine = 1; semaine <= NombreSemainesQuotite; ++semaine)
    ValeurEntier(ligne, ColonneSemaine(semaine), q.Quotites[semaine - 1]);
}

IPtr<IResultat> TNetQuotitesProfesseur::LireEnregistrementAncien(const void* stocke, void* xi) {
  auto& q = *static_cast<TypeQuotitesProfesseurXi*>(xi);
  IPtr<IResultat> erreur;
  // The older layouts carry no identifier, their first four bytes being the teacher's position, so
  // each record read receives a new one.
  q.Ident = NouvelIdent();
  q.Professeur = ProfesseurDePosition(MotDepuisOctets(stocke, 0), erreur);
  if (erreur) return erreur;
  // The weeks occupy bytes 4 to 211, which fills the 212-byte layout exactly; in the 420-byte one
  // the bytes after them are not read.
  LireSemaines(stocke, 4, q.Quotites);
  return nullptr;
}

IPtr<IResultat> TNetQuotitesProfesseurAvant4_0_99::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LireEnregistrementAncien(stocke, xi);
}

IPtr<IResultat> TNetQuotitesProfesseurAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  return LireEnregistrementAncien(stocke, xi);
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserQuotitesProfesseur(TypeQuotitesProfesseurXi& q, uint32_t professeur) {
  q = TypeQuotitesProfesseurXi{};
  const TypePortsTables& ports = PortsTables();
  // This has to come before ApportEnAnnuel is read below, since that answer decides whether the
  // value is divided among the weeks. Ports may be unset, so each is tested before its call.
  if (ports.DefinirApportEnAnnuel) {
    try {
      ports.DefinirApportEnAnnuel(true);
    } catch (...) {
      // The setting only changes how the values below are spread.
    }
  }
  const bool annuel = ports.ApportEnAnnuel && ports.ApportEnAnnuel();
  uint32_t statutProfesseur = 0;
  int32_t apportProfesseur = 0;
  // With teacher 0, no port or a failed read, this is false and the default values are used
  // instead of the teacher's own.
  const bool avecProfesseur =
      professeur != 0 && ports.LireProfesseur && ports.LireProfesseur(professeur, statutProfesseur, apportProfesseur);
  if (ports.ActivationCFA && ports.ActivationCFA()) {
    const uint32_t parDefaut = NumeroStatutParDefaut();
    TypeStatutProfesseurXi statut;
    LireEnregistrement(XiStatutProfesseur, parDefaut, &statut, sizeof statut);
    int32_t valeur = statut.Quotite;
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(statut.DomaineApplication);
    // The default status supplies value and weeks first. The teacher's contribution and the weeks
    // of their status replace them together, and only if that status exists.
    if (avecProfesseur && XiStatutProfesseur && XiExiste(XiStatutProfesseur, statutProfesseur)) {
      semaines = DomaineStatut(statutProfesseur);
      valeur = apportProfesseur;
    }
    const int32_t nombre = int32_t(std::popcount(semaines.Semaines()));
    // A status never holds an empty domain once read; should one come, no
    // week receives anything rather than a division by nothing.
    if (nombre == 0) return;
    // An annual value is shared among the status's weeks: 143500 over 41 weeks gives 3500 each.
    // The division is integral, so a remainder is dropped.
    if (annuel) valeur /= nombre;
    q.Quotites.AffecterDomaine(valeur, semaines);
    return;
  }
  int32_t valeur = avecProfesseur ? apportProfesseur : (ports.ApportParDefaut ? ports.ApportParDefaut() : 0);
  // Without the CFA option the value is spread over the whole year, whatever the status's weeks:
  // 143500 / 52 gives 2759 and the remaining 32 is lost.
  if (annuel) valeur /= int32_t(NombreSemainesQuotite);
  q.Quotites.AffecterDomaine(valeur, TypeDomaineHebdomadaire::Plage(1, 52));
}

bool ChercherQuotitesProfesseur(uint32_t professeur) {
  if (!XiQuotitesProfesseur) return false;
  // Overwrites the teacher in the shared current record to serve as search key, so a caller must
  // not rely on that field keeping its former value.
  QuotitesProfesseurCourantes().Professeur = professeur;
  return ChercherExact(XiQuotitesProfesseur, IndexQuotitesProfesseur);
}

bool ProfesseurCourantAvecQuotites() {
  TNetXi* ressources = TableDeBase(BaseCourante(), "RESSOURCE");
  return ressources && ressources->Xi() && ChercherQuotitesProfesseur(XiArticleCourant(ressources->Xi()));
}

uint32_t NumeroQuotitesProfesseur(uint32_t professeur) {
  if (!XiQuotitesProfesseur) return 0;
  // A local key is used here, so the shared record is not overwritten to prepare the search. The
  // result is 0 when the table is not open.
  TypeQuotitesProfesseurXi cle{};
  cle.Professeur = professeur;
  return XiTrouverEgal(XiQuotitesProfesseur, IndexQuotitesProfesseur, &cle);
}

}  // namespace vt
