/*
 * Keeps the teacher statuses, each dividing a yearly quota into parts, and computes ratios and
 * quotas from them. Older stored layouts are completed with default values on reading, and an
 * empty application domain is replaced, so the calculations can count on at least one week. After
 * loading, the standard statuses that are missing are created and, if none is marked as default,
 * one is chosen by its ratio. Routines on the current status read the shared record, while those
 * taking a number mostly read a local copy.
 */
#include "data/statuts/SupStatut.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/UsageArticle.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/traitements/TraitementsVT_StatutProfesseur.h"

namespace vt {

// Null stands for no open table. The searches and calculations on the current status test it
// before touching the shared record.
void* XiStatutProfesseur = nullptr;

namespace {
struct TypeStatutParDefaut {
  const char* nom;
  int32_t quotite, t1, t3;
};
// 143500 equals 41 times 3500, the week count and weekly quota that InitialiserStatutProfesseur
// gives a new status. Changing one of these values alone breaks that agreement.
const TypeStatutParDefaut StatutsParDefaut[] = {
    {"PEG", 143500, 84000, 18450},         {"PETT", 143500, 84000, 18450},
    {"PEPTP électricité", 143500, 88200, 18450}, {"PEPTP autre", 143500, 92400, 18450},
    {"Formateur EPS", 143500, 92400, 18450},     {"Educateur sportif", 143500, 92400, 18450},
};

TNetXi* TableStatuts() { return TableDeBase(BaseCourante(), "STATUTPROFESSEUR"); }

// A domain empty on weeks 1 to 52 becomes weeks 1 to 41.
uint64_t DomaineLu(uint64_t semaines) { return SemainesVides(semaines) ? SemainesDePlage(1, 41) : semaines; }

bool Lire(uint32_t numero, TypeStatutProfesseurXi& s) {
  return LireEnregistrement(XiStatutProfesseur, numero, &s, sizeof s);
}
// What remains of the quota after T1, T3 and T2Forfait, relative to T1. For PEG: 143500 - 84000 -
// 18450 - 0 = 41050, and 41050 / 84000 is about 0.4887. A T1 of zero or less gives 0, which avoids
// the division.
double Rapport(const TypeStatutProfesseurXi& s) {
  if (s.T1 <= 0) return 0;
  return double(s.Quotite - s.T1 - s.T3 - s.T2Forfait) / double(s.T1);
}
}  // namespace

// ---- The table --------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetStatutProfesseur, {{5, 0, 3}, &ClasseLecteur<TNetStatutProfesseurAvant5_0_2>},
                                                {{6, 0, 99}, &ClasseLecteur<TNetStatutProfesseurAvant7_0_0>})

void TNetStatutProfesseur::DeclarerIndex() {
  // Names are ordered without regard to case, and NumeroStatutDeNom compares its result the same
  // way; both must change together.
  DeclarerIndexChamps(Xi(), IndexStatutNom, true,
                      {{&StatutProfesseurCourant().Nom, sizeof(TypeChaineCourte30), ComparerChainesCourtesSansCasse}});
  DeclarerIndexChamps(Xi(), IndexStatutDefaut, false, {{&StatutProfesseurCourant().Defaut, 1, ComparerByte}});
}

namespace {

// The fields the stored and the in-memory status share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsStatut, Ident, Nom, Quotite, T1, T2Forfait, T3, Defaut, QuotiteHebdomadaire,
                  MaxT1ParSemaine, MaxT1ParCycle)

}  // namespace

IPtr<IResultat> TNetStatutProfesseur::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeStatutProfesseurStocke*>(stocke);
  auto& x = *static_cast<TypeStatutProfesseurXi*>(xi);
  CopierChampsStatut(s, x);
  // The domain stays out of the common field list because it is normalised on reading: an empty
  // one becomes weeks 1 to 41. Writing copies it unchanged.
  x.DomaineApplication = DomaineLu(s.DomaineApplication);
  return nullptr;
}

IPtr<IResultat> TNetStatutProfesseur::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& x = *static_cast<const TypeStatutProfesseurXi*>(xi);
  auto& s = *static_cast<TypeStatutProfesseurStocke*>(stocke);
  CopierChampsStatut(x, s);
  s.DomaineApplication = x.DomaineApplication;
  return nullptr;
}

// The creation has to wait for the stored records, because it looks up each standard name and adds
// only the missing ones. Run earlier, it would add statuses that the file also contains.
void TNetStatutProfesseur::ApresLecture() { CreerStatutsProfesseurParDefaut(); }

// Only the name counts, not the quotas nor the Defaut flag. A standard status whose values were
// edited is still recognised; a user's own status marked as default is not.
bool TNetStatutProfesseur::EstArticleParDefaut(const void* xi) {
  const TypeChaineCourte30& nom = static_cast<const TypeStatutProfesseurXi*>(xi)->Nom;
  for (const TypeStatutParDefaut& d : StatutsParDefaut)
    if (Egal(nom, TypeChaineCourte30::De(d.nom))) return true;
  return false;
}

bool TNetStatutProfesseur::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_STATUTPROFESSEUR");
  auto* nom = AjouterColonne<TStructureChampChaine>(s, true, "NOM", 30);
  for (const char* c : {"QUOTITE", "T1", "T2FORFAIT", "T3"}) AjouterColonne<TStructureChampInteger>(s, false, c);
  AjouterColonne<TStructureChampBoolean>(s, false, "DEFAUT");
  for (const char* c : {"QUOTITEHEBDOMADAIRE", "MAXT1PARSEMAINE", "MAXT1PARCYCLE"})
    AjouterColonne<TStructureChampInteger>(s, false, c);
  AjouterColonne<TStructureChampDomaine>(s, false, "DOMAINEAPPLICATION");
  return FermerTableSQL(s, "IX_VLT_STATUTPROFESSEUR", {nom});
}

// The names must be those declared in StructureSQL. Defaut is exported as a boolean, any non-zero
// byte being true.
VT_LIGNE_SQL(TNetStatutProfesseur, TypeStatutProfesseurStocke, s) {
  ValeurTexte(ligne, "NOM", s.Nom);
  ValeurEntier(ligne, "QUOTITE", s.Quotite);
  ValeurEntier(ligne, "T1", s.T1);
  ValeurEntier(ligne, "T2FORFAIT", s.T2Forfait);
  ValeurEntier(ligne, "T3", s.T3);
  ValeurBooleen(ligne, "DEFAUT", s.Defaut != 0);
  ValeurEntier(ligne, "QUOTITEHEBDOMADAIRE", s.QuotiteHebdomadaire);
  ValeurEntier(ligne, "MAXT1PARSEMAINE", s.MaxT1ParSemaine);
  ValeurEntier(ligne, "MAXT1PARCYCLE", s.MaxT1ParCycle);
  ValeurDomaine(ligne, "DOMAINEAPPLICATION", s.DomaineApplication);
}

namespace {

// What every older layout holds as the record does (its name in a string of
// another length); the IDENT is new. The rest is each layout's own.
VT_CHAMPS_COMMUNS(CopierChampsAnciens, Quotite, T1, T3, Defaut)
// And what the layouts from 5.0.2 on added.
VT_CHAMPS_COMMUNS(CopierChampsDepuis5_0_2, T2Forfait, QuotiteHebdomadaire, MaxT1ParSemaine, MaxT1ParCycle)

template <class Ancien>
const Ancien& LireStatutAncien(const void* stocke, TypeStatutProfesseurXi& x, uint32_t ident) {
  // The reference returned points into the stored bytes, not to a copy, so it must not be used
  // once that buffer is gone. Callers use it to read the fields particular to their layout.
  const auto& a = *static_cast<const Ancien*>(stocke);
  x.Ident = ident;
  CopierChaine(x.Nom, a.Nom);
  CopierChampsAnciens(a, x);
  return a;
}

}  // namespace

IPtr<IResultat> TNetStatutProfesseurAvant5_0_2::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeStatutProfesseurXi*>(xi);
  LireStatutAncien<TypeStatutProfesseurAvant5_0_2>(stocke, x, NouvelIdent());
  // This layout lacks the fields below, so each must be set here. The values are those of a newly
  // initialised status.
  x.T2Forfait = 0;
  x.QuotiteHebdomadaire = 3500;
  x.MaxT1ParSemaine = 0;
  x.MaxT1ParCycle = 0;
  x.DomaineApplication = SemainesDePlage(1, 41);
  return nullptr;
}

IPtr<IResultat> TNetStatutProfesseurAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  auto& x = *static_cast<TypeStatutProfesseurXi*>(xi);
  const auto& a = LireStatutAncien<TypeStatutProfesseurAvant7_0_0>(stocke, x, NouvelIdent());
  CopierChampsDepuis5_0_2(a, x);
  // The old domain is first converted to a week mask, and only then tested for being empty, so
  // that it follows the same rule as the current layout.
  x.DomaineApplication = DomaineLu(SemainesDeDomaine(a.DomaineApplication));
  return nullptr;
}

// ---- Routines ---------------------------------------------------------------------

void InitialiserStatutProfesseur(TypeStatutProfesseurXi& s) {
  s = TypeStatutProfesseurXi{};
  s.QuotiteHebdomadaire = 3500;
  s.DomaineApplication = SemainesDePlage(1, 41);
}

VT_DEFINIR_ROUTINES_POSITION(StatutProfesseur, XiStatutProfesseur)

bool ChercherStatutParDefaut() {
  if (!XiStatutProfesseur) return false;
  // The search key is written into the shared current record. Even an unsuccessful search
  // therefore changes that record's Defaut field in memory, and callers that need the current
  // status must protect it.
  StatutProfesseurCourant().Defaut = 1;
  return ChercherExact(XiStatutProfesseur, IndexStatutDefaut);
}

uint32_t NumeroStatutParDefaut() { return NumeroTrouve(XiStatutProfesseur, ChercherStatutParDefaut); }

bool StatutCourantEstParDefaut() { return XiStatutProfesseur && StatutProfesseurCourant().Defaut != 0; }

uint32_t NumeroStatutDeNom(const std::string& nom) {
  TypeStatutProfesseurXi cle{}, trouve{};
  cle.Nom.Definir(nom);
  // The index search returns the first name not below the key, which may be another name. With
  // only the standard statuses, looking for PEH lands on a PEPTP entry; the comparison then turns
  // that into 0.
  const uint32_t numero = PremierNonInferieur(XiStatutProfesseur, IndexStatutNom, &cle, &trouve);
  return numero != 0 && EgalSansCasse(trouve.Nom, cle.Nom) ? numero : 0;
}

// The handle is the current base's table: both lookups are one.
uint32_t NumeroStatutDeNomBaseCourante(const std::string& nom) { return NumeroStatutDeNom(nom); }

bool StatutCourantUtilise() {
  if (!XiStatutProfesseur) return false;
  // A status counts as used for any of three reasons: it is marked as default, it is one of the
  // table's default articles, or a RESSOURCE record refers to it. The field already in memory is
  // tested first, before the calls that need a search.
  if (StatutCourantEstParDefaut()) return true;
  return ArticleCourantParDefaut(TableStatuts(), XiStatutProfesseur) ||
         ArticleCourantReference(XiStatutProfesseur, "STATUTPROFESSEUR", {"RESSOURCE"});
}

bool StatutUtilise(uint32_t numero) { return ArticleUtilise(XiStatutProfesseur, numero, StatutCourantUtilise); }

bool ParcourirStatutsProfesseur(const TypeRoutineParcours& routine, void* donnees) {
  return ParcourirTable(XiStatutProfesseur, 0, routine, donnees);
}

int32_t ResteStatutCourant() {
  if (!XiStatutProfesseur) return 0;
  const TypeStatutProfesseurXi& s = StatutProfesseurCourant();
  // For the standard PEG status this gives 41050. A negative result is possible when the parts
  // exceed the quota, and it is returned as it is.
  return s.Quotite - s.T1 - s.T3 - s.T2Forfait;
}

int32_t ResteStatut(uint32_t numero) {
  TypeStatutProfesseurXi s;
  Lire(numero, s);
  return s.Quotite - s.T1 - s.T3 - s.T2Forfait;
}

double RapportStatutCourant() { return XiStatutProfesseur ? Rapport(StatutProfesseurCourant()) : 0; }

double RapportStatut(uint32_t numero) {
  TypeStatutProfesseurXi s;
  return Lire(numero, s) ? Rapport(s) : 0;
}

// Rounded to the nearest, ties to the even neighbour.
int32_t HeuresSelonRapportStatutCourant(int32_t heures) {
  // With the PEG ratio, 1000 gives 488.69 and so 489. Without an open table the ratio is 0, and so
  // is the result.
  return int32_t(std::nearbyint(RapportStatutCourant() * heures));
}

int32_t HeuresSelonRapportStatut(uint32_t numero, int32_t heures) {
  return int32_t(std::nearbyint(RapportStatut(numero) * heures));
}

uint32_t ChercherStatutDeRapport(double cible) {
  uint32_t trouve = 0;
  // The target is in ten-thousandths, 5000 meaning a ratio of 0.5. Starting the best distance at
  // the target itself rejects a ratio of 0 and any ratio of twice the target or more. A target of
  // 0 or less therefore finds nothing and the result is 0.
  double meilleur = cible;
  ParcourirStatutsProfesseur(
      [&](void*) {
        const double distance = std::fabs(RapportStatutCourant() * 10000 - cible);
        // The strict comparison keeps the first status met when several are equally near, as PEG
        // and PETT are with their standard values.
        if (distance < meilleur) {
          meilleur = distance;
          trouve = XiArticleCourant(XiStatutProfesseur);
        }
        return distance == 0;
      },
      nullptr);
  return trouve;
}

int32_t T2ProportionnelDuStatut(const TypeStatutProfesseurXi& s) {
  // Widening the first operand makes the whole subtraction 64-bit, so extreme fields cannot
  // overflow; the result is then brought back within the int32_t range.
  const int64_t reste = int64_t(s.Quotite) - s.T1 - s.T3 - s.T2Forfait;
  return int32_t(std::clamp<int64_t>(reste, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int32_t CalculerQuotiteT2(const TypeStatutProfesseurXi& s, int32_t quotiteT1) {
  if (s.T1 <= 0) return 0;
  // Applies the status's proportion to an actual T1 quota. For PEG, 42000 is half of 84000, so the
  // result is half of 41050, that is 20525. MulDiv needs a non-zero divisor, hence the test above.
  return MulDiv(quotiteT1, T2ProportionnelDuStatut(s), s.T1);
}

int32_t QuotiteT2DuStatut(uint32_t numero, int32_t quotiteT1) {
  TypeStatutProfesseurXi s{};
  // Status 0, a closed table and a failed read all give 0, so a caller cannot tell them from a
  // status that leaves no T2.
  if (!XiStatutProfesseur || numero == 0 || !Lire(numero, s)) return 0;
  return CalculerQuotiteT2(s, quotiteT1);
}

bool DefinirStatutParDefaut(uint32_t numero) {
  if (numero == 0 || !XiStatutProfesseur) return false;
  // The search and the change below work on the shared current record, so the position is held
  // here for the length of the function.
  TPositionXi position(XiStatutProfesseur);
  // The former default loses its flag before the new one receives it, so that two statuses are not
  // marked at once.
  if (ChercherStatutParDefaut()) ModifierDefautStatutProfesseurCourant(false);
  return ModifierDefautStatutProfesseur(numero, true);
}

// When no status is near enough the number is 0, and DefinirStatutParDefaut returns before
// changing anything: the existing default stays.
void DefinirStatutParDefautSelonRapport(double cible) { DefinirStatutParDefaut(ChercherStatutDeRapport(cible)); }

void CreerStatutsProfesseurParDefaut() {
  if (!XiStatutProfesseur) return;
  TNetXi* table = TableStatuts();
  for (const TypeStatutParDefaut& d : StatutsParDefaut) {
    // An existing name is left alone with whatever values it holds, so a repeated call neither
    // duplicates nor resets a status.
    if (NumeroStatutDeNomBaseCourante(d.nom) != 0) continue;
    // The record the status service writes for a new status.
    TypeStatutProfesseurXi s;
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(d.nom);
    s.Quotite = d.quotite;
    s.T1 = d.t1;
    s.T3 = d.t3;
    CreerArticleInterne(table, &s);
  }
  // A default that is already marked is respected. This test comes after the loop so that the
  // ratio search below can also choose among the statuses just created.
  if (NumeroStatutParDefaut() != 0) return;
  // The default choice made the same way: the status nearest to half.
  if (const uint32_t numero = ChercherStatutDeRapport(5000.0)) {
    // The whole record is read first because the whole record is written back; only Defaut
    // changes. With the standard values alone, PEG and PETT are nearest, at about 4887 against
    // 5000.
    TypeStatutProfesseurXi s;
    Lire(numero, s);
    s.Defaut = 1;
    ModifierArticleInterne(table, numero, &s);
  }
}

}  // namespace vt
