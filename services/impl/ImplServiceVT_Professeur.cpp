/*
 * Edits teachers' records, their weekly quota articles and their links to preferred diplomas. Most
 * single-teacher setters go through Professeur, which checks and reads, and ChangerProfesseur,
 * which writes only when the lambda reports a change; the array versions call the single ones for
 * each number. The service quota drives the rest: changing it or the status recomputes the T1, T2
 * and T3 parts, stores them, and can then rewrite the weekly quotas kept in QUOTITEPROF. At the
 * end, the class hooks itself into the resource service's ports, so that creating or deleting
 * resources keeps quotas and diplomas in step.
 */
#include "services/impl/ImplServiceVT_Professeur.h"

#include <openssl/rand.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/product/RegistresProduit.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/familles/SupFamille.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBase.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"

namespace vt {

using G = TypeGenreRessource;

namespace {

// In hundredths of an hour like the quotas it bounds, so 500,000 hours. The bound is inclusive,
// and it also keeps accepted quotas far below the int32_t limit.
constexpr int32_t QuotiteMaximale = 50000000;
// Inclusive: 364 is accepted and 365 refused.
constexpr int32_t JoursParAnMaximum = 364;
// What the stored password field holds.
constexpr uint32_t LongueurChampMotDePasse = 30;

// Serves two purposes: storing a 64-bit difference in a 32-bit field without wrapping, and testing
// whether a value fits, since v == Sature(v) holds exactly when v is within int32_t.
int32_t Sature(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// A text into its field, cut in its stored form; true when the field changed.
template <unsigned N>
bool Remplacer(TypeChaineCourte<N>& champ, const std::string& texte) {
  const TypeChaineCourte<N> nouveau = TypeChaineCourte<N>::De(texte);
  // The comparison is made on the stored bytes, after the cut. A new text that differs from the
  // old one only beyond the field's end therefore counts as unchanged and causes no write.
  if (nouveau.Octets() == champ.Octets()) return false;
  champ = nouveau;
  return true;
}
// The same for a number of a packed record (no reference binds to one).
#define VT_REMPLACER(champ, valeur)          \
  [&] {                                      \
    const auto nouveau_ = (valeur);          \
    if ((champ) == nouveau_) return false;   \
    (champ) = nouveau_;                      \
    return true;                             \
  }()

// The kinds of resource that may stand as a preferred diploma. Adding a link and clearing a
// diploma's links both rely on this one test.
bool EstDiplome(G g) { return g == G::Classe || g == G::TD || g == G::Option; }

// The teacher-status parameters of the base, or their defaults.
struct TypeParametresStatut {
  bool apportEnAnnuel = true;
  int32_t apportParDefaut = 0;
  // 184.5 hours, in hundredths. RepartirQuotiteService scales it by the ratio of the teacher's
  // quota to the status's total.
  int32_t t3MinParDefaut = 18450;
};
TypeParametresStatut ParametresStatut(TNetBase* base) {
  TypeParametresStatut p;
  // With a null base, or a base without a parameter object, p keeps the defaults of the struct, so
  // callers need no test of their own.
  if (TParametresStatutProfesseur* s = base ? ParametresStatutProfesseurDe(base) : nullptr) {
    p.apportEnAnnuel = s->ApportEnAnnuel;
    p.apportParDefaut = s->ApportParDefaut;
    p.t3MinParDefaut = s->T3MinParDefaut;
  }
  return p;
}

// The minimum length of a password: the publication's, else 12.
uint32_t LongueurMinimaleMotDePasse() {
  const auto& longueur = PortsServiceRessource().LongueurMotDePasse;
  // A port that is not set and a port that answers 0 mean the same: no minimum published, so the
  // constant of the header applies.
  const uint32_t m = longueur ? longueur() : 0;
  return m ? m : LongueurMinimaleMotDePasseProfesseur;
}

// Callers write the password straight after this call, so they count on a refusal not returning
// here. The parameter is 64 bits wide to take both a size_t and a uint32_t without narrowing.
void VerifierLongueurMotDePasse(uint64_t longueur) {
  if (longueur < LongueurMinimaleMotDePasse()) Refuser<TResultatBaseModificationElementImpossible>();
}

}  // namespace

// ---- Passwords and the quota split ------------------------------------------------------------

std::string GenererChaineAleatoire(uint32_t longueur, std::string_view alphabet) {
  std::string mot;
  // A single byte picks each character, so an alphabet of more than 256 could not be reached in
  // full. Such a request, like a zero length or an empty alphabet, gives an empty text rather than
  // an error.
  if (longueur == 0 || alphabet.empty() || alphabet.size() > 256) return mot;
  // Strictly below: when the length equals the alphabet's size, repeats are allowed.
  const bool unique = longueur < alphabet.size();
  // Bytes at or above the last whole multiple of the alphabet's size would
  // favour its first characters: they are drawn again.
  const unsigned limite = 256 - 256 % unsigned(alphabet.size());
  unsigned char tampon[64];
  // Starting at the end of the buffer makes the first pass of the loop fill it, so there is a
  // single place where random bytes are fetched and checked.
  size_t lu = sizeof tampon;
  while (mot.size() < longueur) {
    if (lu == sizeof tampon) {
      // RAND_bytes answers 1 on success only. Going on after another answer would build the
      // password from bytes that are not random.
      if (RAND_bytes(tampon, int(sizeof tampon)) != 1) throw std::runtime_error("RAND_bytes");
      lu = 0;
    }
    const unsigned octet = tampon[lu++];
    // With the 51 characters of the teachers' alphabet, 256 % 51 is 1 and limite is 255: only the
    // byte 255 is drawn again, and each character is reached by exactly 5 byte values.
    if (octet >= limite) continue;
    const char c = alphabet[octet % alphabet.size()];
    // Dropping repeats cannot stall the loop: the length is below the alphabet's size, so an
    // unused character remains as long as the text is incomplete.
    if (unique && mot.find(c) != std::string::npos) continue;
    mot += c;
  }
  // The buffer determines the password. A plain memset just before the return could be removed by
  // the optimiser as a dead store; OPENSSL_cleanse is not.
  OPENSSL_cleanse(tampon, sizeof tampon);
  return mot;
}

TypeRepartitionService RepartirQuotiteService(int32_t quotite, int32_t t3MinParDefaut,
                                             const TypeStatutProfesseurXi& s) {
  TypeRepartitionService r;
  // Example: quota 10000, minimum 2000 and a status total of 20000 give T3 = 10000 * 2000 / 20000
  // = 1000. With a flat T2 of 1000, reste below is then 8000.
  r.t3 = MulDiv(quotite, t3MinParDefaut, s.Quotite);
  // Proportional T2 plus T1: the status's total less its T3 and flat T2.
  const int64_t reste = int64_t(quotite) - r.t3 - s.T2Forfait;
  // Both sums are made in 64 bits, because adding or subtracting 32-bit fields could overflow
  // before the range test on the next line sees the result.
  const int64_t diviseur = int64_t(T2ProportionnelDuStatut(s)) + s.T1;
  // T1 takes its share of what remains. Continuing the example, a proportional T2 of 4000 and a
  // status T1 of 12000 give a divisor of 16000, hence 8000 * 12000 / 16000 = 6000. A term outside
  // int32_t gives -1, the same answer as a zero divisor.
  r.t1 = reste == Sature(reste) && diviseur == Sature(diviseur) ? MulDiv(int32_t(reste), s.T1, int32_t(diviseur)) : -1;
  // Must follow T1, from which it is derived; the flat T2 was already taken off in reste and is
  // not part of the proportional share.
  r.t2 = CalculerQuotiteT2(s, r.t1);
  return r;
}

// ---- The frame of one teacher ------------------------------------------------------------------

VT_RECENSER_RESSOURCE(TServiceProfesseur, IServiceProfesseur,
    {"ANumeroProfesseur", "RESSOURCE"},
    {"ANumeroDiplome", "RESSOURCE"},
    {"ATableau", "RESSOURCE"},
    {"ANumeroCree", "RESSOURCE", "Creer"},
    {"ANumeroCree", "QUOTITEPROF", "AjouterQuotites"},
    {"ANumeroCivilite", "CIVILITE"},
    {"ANumeroVille", "LIEU"},
    {"ANumeroStatutProfesseur", "STATUTPROFESSEUR"})

TypeRessourceXi TServiceProfesseur::Professeur(uint32_t numero, bool borneRespectee, bool verifierGenre) const {
  // The order decides which refusal is answered when several apply. A caller without the right is
  // stopped before the read, and so does not learn whether the number exists.
  VerifierDroit(DroitModifierEnseignants());
  if (!borneRespectee) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  TypeRessourceXi r = LireRessource(numero, true);
  // Only ModifierReceptionSMS switches this test off; the other callers keep the default and work
  // on teachers alone.
  if (verifierGenre && r.genre != G::Professeur) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  return r;
}

template <class F>
IPtr<IResultat> TServiceProfesseur::ChangerProfesseur(uint32_t numero, F&& changer, bool borneRespectee,
                                                      bool verifierGenre) {
  TypeRessourceXi r = Professeur(numero, borneRespectee, verifierGenre);
  // The lambda works on a local copy of the whole record, so returning false leaves the stored
  // article untouched, and anything it altered in r before that is lost.
  if (changer(r)) ModifierArticle(Ressources(), numero, &r);
  return nullptr;
}

TypeStatutProfesseurXi TServiceProfesseur::StatutDe(uint32_t statut) const {
  TypeStatutProfesseurXi s{};
  LireArticleVerifie(TableNommee("STATUTPROFESSEUR"), statut, 0, &s);
  return s;
}

uint32_t TServiceProfesseur::QuotitesDuProfesseur(uint32_t professeur) {
  TableNommee("QUOTITEPROF");
  uint32_t quotites = NumeroQuotitesProfesseur(professeur);
  // A number of 0 means the teacher has no quota article. AjouterQuotites writes the new number
  // into quotites, so the value returned is usable in both cases.
  if (quotites == 0) AjouterQuotites(professeur, quotites);
  return quotites;
}

// ---- Creation ------------------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::Creer(const S& ACode, const S& ANom, const S& APrenom, uint32_t& ANumeroCree) {
  // Cleared first, so that a refusal during the creation leaves the caller with 0 and not with a
  // stale number.
  ANumeroCree = 0;
  return CreerRessource(G::Professeur, ACode, ANom, APrenom, 0, true, 0, ANumeroCree);
}

// This creates an article without looking for an existing one; code that may deal with a teacher
// who already has quotas goes through QuotitesDuProfesseur, which looks first.
IPtr<IResultat> TServiceProfesseur::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierArticle(Ressources(), ANumeroProfesseur, 0);
  TypeQuotitesProfesseurXi q;
  InitialiserQuotitesProfesseur(q, ANumeroProfesseur);
  q.Professeur = ANumeroProfesseur;
  CreerArticle(TableNommee("QUOTITEPROF"), &q, ANumeroCree);
  return nullptr;
}

// ---- Identity and contact ------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) {
  // Professeur tests the same right again later. Testing it here too keeps it ahead of the look-up
  // in CIVILITE, so that a missing right is refused before a bad title number.
  VerifierDroit(DroitModifierEnseignants());
  VerifierArticle(TableNommee("CIVILITE"), ANumeroCivilite, 0);
  return ChangerProfesseur(ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.civilite, ANumeroCivilite); });
}

IPtr<IResultat> TServiceProfesseur::ModifierCiviliteDuTableau(const TC& ATableauRessources, uint32_t ANumeroCivilite,
                                                              OOT AOption) {
  // Each number goes through the single-teacher method and so gets the same checks, including the
  // title's, which is verified again for each teacher.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierCivilite(n, ANumeroCivilite); });
}

// A text of the teacher's record, replaced as it is given.
#define VT_TEXTE_PROFESSEUR(Methode, champ)                                                         \
  IPtr<IResultat> TServiceProfesseur::Methode(uint32_t ANumeroRessource, const S& AValeur) {        \
    return ChangerProfesseur(ANumeroRessource, [&](TypeRessourceXi& r) { return Remplacer(r.champ, AValeur); }); \
  }
// Each such line defines one complete method; the second argument names the field of
// TypeRessourceXi it replaces. An unchanged text causes no write.
VT_TEXTE_PROFESSEUR(ModifierPrenom, prenom)
VT_TEXTE_PROFESSEUR(ModifierEmail, email)
VT_TEXTE_PROFESSEUR(ModifierNomJF, nomJF)
IPtr<IResultat> TServiceProfesseur::ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) {
  return ChangerProfesseur(ANumeroRessource, [&](TypeRessourceXi& r) {
    // No comparison with the stored date is made: returning true writes the record each time, even
    // for an equal date.
    r.infoNaissanceDate = double(ADate);
    return true;
  });
}
VT_TEXTE_PROFESSEUR(ModifierAdresse1, adresse1)
VT_TEXTE_PROFESSEUR(ModifierAdresse2, adresse2)
VT_TEXTE_PROFESSEUR(ModifierCodePostal, codePostal)

IPtr<IResultat> TServiceProfesseur::ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) {
  TypeRessourceXi r = Professeur(ANumeroRessource);
  // 0 clears the town.
  VerifierArticle(TableNommee("LIEU"), ANumeroVille, OptionZeroAccepte);
  // The teacher has been read before the town was verified, the reverse of ModifierCivilite, so a
  // wrong teacher number is refused ahead of a wrong town. The check sits between reading and
  // writing, and a refused town leaves the record as it was.
  if (VT_REMPLACER(r.lieu, ANumeroVille)) ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierTelephonePortable(uint32_t ANumeroRessource, const S& ATelephonePortable) {
  return ChangerProfesseur(ANumeroRessource,
                           [&](TypeRessourceXi& r) { return Remplacer(r.telephonePortableNumero, ATelephonePortable); });
}
IPtr<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                                       const S& AIndicatifPortable) {
  return ChangerProfesseur(ANumeroRessource, [&](TypeRessourceXi& r) {
    return Remplacer(r.telephonePortableIndicatif, AIndicatifPortable);
  });
}
IPtr<IResultat> TServiceProfesseur::ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources,
                                                                              const S& AIndicatif, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierTelephonePortableIndicatif(n, AIndicatif); });
}
VT_TEXTE_PROFESSEUR(ModifierTelephoneFixe, telephoneFixe)

IPtr<IResultat> TServiceProfesseur::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) {
  // The last argument lifts the test of the kind, so a resource that is not a teacher is accepted
  // too; the right is still asked. The true before it is only there to reach that argument, as no
  // bound applies.
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.avecReceptionSMS, uint8_t(AAvecReceptionSMS)); },
      true, false);
}
IPtr<IResultat> TServiceProfesseur::ModifierReceptionSMSTableau(const TC& ATableauRessources, bool AAvecReceptionSMS,
                                                                OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption,
      [&](uint32_t n) { return ModifierReceptionSMS(n, AAvecReceptionSMS); });
}

// ---- Passwords -----------------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) {
  TypeRessourceXi r = Professeur(ANumeroRessource);
  // The length is counted in the stored code page and not in UTF-8, where an accented letter takes
  // two bytes. Eleven characters with one "é" make 12 bytes in UTF-8 but 11 here, and are refused
  // under a minimum of 12.
  VerifierLongueurMotDePasse(Utf8VersCp1252(AMotDePasse).size());
  if (Remplacer(r.motDePasse, AMotDePasse)) ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse,
                                                                OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierMotDePasse(n, AMotDePasse); });
}

IPtr<IResultat> TServiceProfesseur::GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres,
                                                                            OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableau, AOption, [&](uint32_t n) {
        TypeRessourceXi r = Professeur(n);
        // The same minimum as a chosen password; only what the field keeps
        // is drawn, however long the length asked.
        VerifierLongueurMotDePasse(ANbCarcateres);
        // The draw happens inside the lambda, so each teacher gets a different password. A request
        // for 40 draws 30. As 30 is below the alphabet's 51 characters, no character appears twice
        // in a generated password.
        r.motDePasse.Definir(
            GenererChaineAleatoire(std::min(ANbCarcateres, LongueurChampMotDePasse), AlphabetMotDePasseProfesseur));
        ModifierArticle(Ressources(), n, &r);
        return IPtr<IResultat>();
      });
}

// ---- Service and status --------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) {
  // Covers the teacher's record and the weekly quotas together: if the spreading at the end is
  // refused, the new split is undone as well.
  TTransactionService transaction(this);
  TypeRessourceXi r = Professeur(ANumeroRessource, AQuotite <= QuotiteMaximale);
  // Must be taken before the field is overwritten: the last test needs to know whether the teacher
  // had a service quota until now.
  const int32_t precedente = r.prof.quotiteService;
  r.prof.quotiteService = AQuotite;
  const TypeStatutProfesseurXi s = StatutDe(r.prof.statut);
  const TypeRepartitionService repartition =
      RepartirQuotiteService(AQuotite, ParametresStatut(BaseServices()).t3MinParDefaut, s);
  r.prof.quotiteT1 = repartition.t1;
  r.prof.quotiteT2 = repartition.t2;
  r.prof.quotiteT3 = repartition.t3;
  // The write has to precede AffecterQuotites, which reads the quota back from the table and would
  // otherwise spread the old one.
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  // In CFA mode the weekly quotas are filled only the first time, when the previous quota was 0;
  // later changes leave the weeks as they are. Outside that mode each change spreads the quota
  // again.
  if (!ModeCFAActif() || precedente == 0) AffecterQuotites(ANumeroRessource, 0);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite,
                                                                  OOT AOption) {
  // Since this goes through ModifierQuotiteService, the split and, under the same conditions, the
  // weekly quotas are redone for each teacher.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableauRessources, AOption, [&](uint32_t n) { return ModifierQuotiteService(n, AQuotite); });
}

IPtr<IResultat> TServiceProfesseur::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) {
  TypeRessourceXi r = Professeur(ANumeroRessource, AQuotiteT1 <= QuotiteMaximale);
  const TypeStatutProfesseurXi s = StatutDe(r.prof.statut);
  r.prof.quotiteT1 = AQuotiteT1;
  // The given T1 fixes T2, and T3 takes what is left, while the service quota stays as stored. If
  // the quota is 18000, T1 9000, the computed T2 6000 and the flat T2 1000, then T3 becomes 2000.
  r.prof.quotiteT2 = CalculerQuotiteT2(s, AQuotiteT1);
  r.prof.quotiteT3 = Sature(int64_t(r.prof.quotiteService) - r.prof.quotiteT1 - r.prof.quotiteT2 - s.T2Forfait);
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) {
  TypeRessourceXi r = Professeur(ANumeroRessource, AQuotiteT3 <= QuotiteMaximale);
  const TypeStatutProfesseurXi s = StatutDe(r.prof.statut);
  r.prof.quotiteT3 = AQuotiteT3;
  // The reverse of ModifierQuotiteT1: T3 is imposed and T1 is deduced, by the same steps as in
  // RepartirQuotiteService. With a quota of 10000, T3 of 1000 and a flat T2 of 600, 8400 remains;
  // status shares of 300 for T1 and 100 for T2 give T1 = 8400 * 300 / 400 = 6300.
  const int64_t reste = int64_t(r.prof.quotiteService) - AQuotiteT3 - s.T2Forfait;
  const int64_t diviseur = int64_t(T2ProportionnelDuStatut(s)) + s.T1;
  r.prof.quotiteT1 =
      reste == Sature(reste) && diviseur == Sature(diviseur) ? MulDiv(int32_t(reste), s.T1, int32_t(diviseur)) : -1;
  r.prof.quotiteT2 = CalculerQuotiteT2(s, r.prof.quotiteT1);
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                                   bool AAvecApportHebdo) {
  // Keeps the new status and the weekly quotas together: a refusal in one of the two weekly calls
  // also undoes the change of status.
  TTransactionService transaction(this);
  TypeRessourceXi r = Professeur(ANumeroRessource);
  const TypeStatutProfesseurXi s = StatutDe(ANumeroStatutProfesseur);
  r.prof.statut = ANumeroStatutProfesseur;
  // The teacher's previous service quota is replaced, not carried over: by the status's total in
  // CFA mode, by the base's default otherwise. The parts below are computed from this new value,
  // so it must be set first.
  r.prof.quotiteService = ModeCFAActif() ? s.Quotite : ParametresStatut(BaseServices()).apportParDefaut;
  r.prof.quotiteT1 = s.T1;
  r.prof.quotiteT2 = CalculerQuotiteT2(s, s.T1);
  r.prof.quotiteT3 = Sature(int64_t(r.prof.quotiteService) - r.prof.quotiteT1 - r.prof.quotiteT2 - s.T2Forfait);
  // The two T1 limits are taken from the status as well, so values set earlier through
  // ModifierQuotiteT1MaxHebdo or ModifierQuotiteT1MaxCycle are overwritten.
  r.prof.quotiteT1MaxHebdo = s.MaxT1ParSemaine;
  r.prof.quotiteT1MaxCycle = s.MaxT1ParCycle;
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  if (AAvecApportHebdo) {
    const TD application = TD::DepuisEntier64(s.DomaineApplication & TD::MasqueSemaines);
    // The complement is kept within the mask of weeks, so no stray bits are set. On four weeks, an
    // application of 0110 leaves 1001. The two calls that follow thus touch separate weeks and
    // together cover them all: zero outside, the status's weekly quota inside.
    const TD horsApplication = TD::DepuisEntier64(TD::MasqueSemaines & ~application.Semaines());
    ModifierQuotiteHebdomadaire(ANumeroRessource, 0, horsApplication);
    ModifierQuotiteHebdomadaire(ANumeroRessource, uint32_t(s.QuotiteHebdomadaire), application);
  }
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) {
  // The outcome of the bound is passed on instead of being refused here, so that Professeur can
  // test the right first. The setters below with a maximum do the same.
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.quotiteT1MaxHebdo, AQuotiteT1MaxHebdo); },
      AQuotiteT1MaxHebdo <= QuotiteMaximale);
}
IPtr<IResultat> TServiceProfesseur::ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) {
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.quotiteT1MaxCycle, AQuotiteT1MaxCycle); },
      AQuotiteT1MaxCycle <= QuotiteMaximale);
}
IPtr<IResultat> TServiceProfesseur::ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) {
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.quotiteMensuelle, AQuotiteMensuelle); },
      AQuotiteMensuelle <= QuotiteMaximale);
}
IPtr<IResultat> TServiceProfesseur::ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) {
  return ChangerProfesseur(ANumeroRessource,
                           [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.nombreMoisDeTravail, ANombreMois); });
}
IPtr<IResultat> TServiceProfesseur::ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) {
  return ChangerProfesseur(ANumeroRessource,
                           [&](TypeRessourceXi& r) { return VT_REMPLACER(r.prof.modeCalculHS, AModeCalculHS); });
}

// ---- Weekly quotas -------------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                                                const TD& ADomaineFiltre) {
  TTransactionService transaction(this);
  const uint32_t numero = QuotitesDuProfesseur(ANumeroProfesseur);
  TNetXi* table = TableNommee("QUOTITEPROF");
  // The comparison is unsigned, so a negative int32_t converted by a caller is refused too: -1
  // arrives as 4294967295. The quota article may already have been created above, which is why the
  // transaction opens first.
  if (AQuotite > uint32_t(QuotiteMaximale)) RefuserSurTable<TResultatBaseContexteIncorrect>(table);
  TypeQuotitesProfesseurXi q;
  LireArticleVerifie(table, numero, 0, &q);
  // Weeks are numbered from 1 and the last one is included. Weeks outside the filter keep the
  // quota just read, which is why the article is read in full before being written back.
  for (int32_t w = 1; w <= TFixedArrayOfValeurHebdomadaire::NombreSemaines; ++w)
    if (ADomaineFiltre.Contient(w)) q.Quotites.Ecrire(w, int32_t(AQuotite));
  ModifierArticle(table, numero, &q);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t) {
  TTransactionService transaction(this);
  // The stored service quota is spread, not the argument.
  TypeRessourceXi r{};
  LireArticleVerifie(Ressources(), ANumeroProfesseur, 0, &r);
  const uint32_t numero = QuotitesDuProfesseur(ANumeroProfesseur);
  TNetXi* table = TableNommee("QUOTITEPROF");
  TypeQuotitesProfesseurXi q;
  LireArticleVerifie(table, numero, 0, &q);
  TD semaines;
  // Weeks that already hold a positive quota are the ones to fill, so a teacher's pattern of
  // worked weeks survives a new service quota. When there is none, as with all quotas at zero, the
  // full domain is used instead.
  q.Quotites.DomaineValeursPositives(DomainePlein, semaines);
  if (semaines.EstVide()) semaines = DomainePlein;
  // Each selected week receives the same value. An annual quota is first divided by 41 in CFA mode
  // or by 52 otherwise, and the remainder is dropped: 104000 / 52 gives 2000, 100000 / 52 gives
  // 1923. A quota that is not annual goes into each week as it is.
  int32_t valeur = r.prof.quotiteService;
  if (ParametresStatut(BaseServices()).apportEnAnnuel)
    valeur = int32_t(uint32_t(valeur) / (ModeCFAActif() ? 41u : 52u));
  q.Quotites.AffecterDomaine(valeur, semaines);
  ModifierArticle(table, numero, &q);
  return nullptr;
}

IPtr<IResultat> TServiceProfesseur::EnleverQuotites(uint32_t ANumeroProfesseur) {
  TNetXi* table = TableNommee("QUOTITEPROF");
  const uint32_t numero = NumeroQuotitesProfesseur(ANumeroProfesseur);
  // A teacher without quotas yields the number 0, which is refused here, so a caller for whom that
  // is a normal case has to test first, as the deletion port at the end does.
  VerifierArticle(table, numero, 0);
  SupprimerArticle(table, numero);
  return nullptr;
}

// ---- Working-day limits --------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.joursParAnMaximum, AValeur); },
      AValeur <= JoursParAnMaximum);
}
IPtr<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  // The bound follows the number of working days, read at each call. With 5 of them, at most 5
  // days are accepted here, and at most 10 half-days in the next method.
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.joursParSemaineMaximum, AValeur); },
      AValeur <= TTempsVT::JoursOuvres().Nombre());
}
IPtr<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return ChangerProfesseur(
      ANumeroRessource, [&](TypeRessourceXi& r) { return VT_REMPLACER(r.demiJoursParSemaineMaximum, AValeur); },
      AValeur <= 2 * TTempsVT::JoursOuvres().Nombre());
}
IPtr<IResultat> TServiceProfesseur::ModifierJoursParAnMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableau, AOption, [&](uint32_t n) { return ModifierJoursParAnMaximum(n, AValeur); });
}
IPtr<IResultat> TServiceProfesseur::ModifierJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableau, AOption, [&](uint32_t n) { return ModifierJoursParSemaineMaximum(n, AValeur); });
}
IPtr<IResultat> TServiceProfesseur::ModifierDemiJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur,
                                                                              OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATableau, AOption, [&](uint32_t n) { return ModifierDemiJoursParSemaineMaximum(n, AValeur); });
}

// ---- Preferred diplomas --------------------------------------------------------------------------

IPtr<IResultat> TServiceProfesseur::AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome,
                                                                      OOT AOption) {
  TNetXi* liens = TableNommee("RELPROFDIPLOME");
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, liens, ATableau, AOption, [&](uint32_t n) {
        // Called for its checks alone; the record it returns is not needed.
        Professeur(n);
        // The diploma's kind is tested for each teacher inside the lambda, so an empty array tests
        // nothing.
        if (!EstDiplome(LireRessource(ANumeroDiplome, true).genre))
          RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
        // A link that exists already is left alone, so a teacher listed twice, or linked earlier,
        // does not get a second one and the call still succeeds.
        if (TRelationProfesseurDiplome::ChercherRelation(n, ANumeroDiplome) == 0) {
          TypeRelationProfesseurDiplomeXi lien{};
          lien.Professeur = n;
          lien.Diplome = ANumeroDiplome;
          uint32_t cree = 0;
          CreerArticle(liens, &lien, cree);
        }
        return IPtr<IResultat>();
      });
}

IPtr<IResultat> TServiceProfesseur::SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome,
                                                                        OOT AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, TableNommee("RELPROFDIPLOME"), ATableau, AOption, [&](uint32_t n) {
        SupprimerRelationProfesseurDiplome(n, ANumeroDiplome);
        return IPtr<IResultat>();
      });
}

// No transaction: a refusal on one teacher leaves the earlier removals done.
IPtr<IResultat> TServiceProfesseur::SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) {
  if (!EstDiplome(LireRessource(ANumeroDiplome, true).genre)) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  TCardinalDynArray professeurs;
  // The teachers are gathered into a separate array before the first removal, so that deleting
  // links does not disturb the search that finds them.
  TRelationProfesseurDiplome::ProfesseursDuDiplome(ANumeroDiplome, professeurs);
  for (uint32_t professeur : professeurs) SupprimerRelationProfesseurDiplome(professeur, ANumeroDiplome);
  return nullptr;
}

// ---- Registration ----------------------------------------------------------------------------------

void EnregistrerServiceProfesseur() {
  // The completing function is handed over with the registration and not called here.
  EnregistrerFabrique<TServiceProfesseur>("TServiceProfesseur", CompleterPortsRessourceProfesseur);
}

void CompleterPortsRessourceProfesseur() {
  // Each port looks the service up when it is called and holds no instance. The service methods
  // answer with a result, while a port returns nothing, so LeverSiRefus is what carries a refusal
  // on to the port's caller.
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    ports.AjouterQuotites = [](uint32_t professeur) {
      uint32_t cree = 0;
      LeverSiRefus(ServiceParDefaut<IServiceProfesseur>()->AjouterQuotites(professeur, cree));
    };
    // A deleted class, TD group or option leaves every teacher's preferred diplomas.
    ports.RetirerDesDiplomesPreferentiels = [](uint32_t diplome) {
      LeverSiRefus(ServiceParDefaut<IServiceProfesseur>()->SupprimerDiplomePreferentiel(diplome));
    };
    // The teacher's quotas go with it, before the steps of the other services.
    ports.SupprimerDependancesProfesseur = [suite = ports.SupprimerDependancesProfesseur](uint32_t professeur) {
      // Tests first because EnleverQuotites refuses a teacher who has no quota article, and that
      // refusal would block the deletion of the teacher.
      if (NumeroQuotitesProfesseur(professeur) != 0)
        LeverSiRefus(ServiceParDefaut<IServiceProfesseur>()->EnleverQuotites(professeur));
      // Empty when no step was installed earlier; calling an empty std::function would throw.
      if (suite) suite(professeur);
    };
  });
}

}  // namespace vt
