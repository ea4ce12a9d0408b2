/*
 * Edits teacher statuses and finds a replacement when one is deleted. Most setters go through
 * Modifier, which reads a record, applies one change and writes it back; the week domain has its
 * own path because an empty domain must not be written. Deletion uses StatutLePlusProcheDuRatio
 * twice: first to choose where the teachers go, then, if the deleted status carried the default
 * flag, to choose which remaining status receives it.
 */
#include "services/impl/ImplServiceVT_StatutProfesseur.h"

#include <cmath>

#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "database/transactions/ResultatsBase.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

// On the scale of the ratio times 10000, as the search compares it: 4887 means 0.4887.
constexpr double RatioRemplacement = 4887;

TNetXi* Statuts() { return TableService("STATUTPROFESSEUR"); }

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceStatutProfesseur, IServiceStatutProfesseur,
    {"STATUTPROFESSEUR", {"ANumeroCree", "ANumeroStatutProfesseur", "ATabStatutsProf", "ATableauStatuts"}})

uint32_t TServiceStatutProfesseur::StatutLePlusProcheDuRatio(double cible, uint32_t exclu) {
  uint32_t trouve = 0;
  // Starting from the target itself bounds the search. With 4887, a ratio of 0 is at distance 4887
  // and is not chosen, nor is 0.98, at distance 4913; 0.60, at distance 1113, can be.
  double meilleur = cible;
  TPositionXi position(XiStatutProfesseur);
  ParcourirStatutsProfesseur(
      [&](void*) {
        const uint32_t numero = XiArticleCourant(XiStatutProfesseur);
        // Returning false moves on to the next status; returning true ends the walk, which happens
        // on an exact match since nothing can be nearer.
        if (numero == exclu) return false;
        const double distance = std::fabs(RapportStatutCourant() * 10000 - cible);
        if (distance < meilleur) {
          meilleur = distance;
          trouve = numero;
        }
        return distance == 0;
      },
      nullptr);
  return trouve;
}

IPtr<IResultat> TServiceStatutProfesseur::Modifier(uint32_t numero, uint32_t options,
                                                   const std::function<void(TypeStatutProfesseurXi&)>& changement) {
  TNetXi* table = Statuts();
  TypeStatutProfesseurXi s;
  // Read in full first, so the fields that the change leaves alone are written back as they were.
  LireArticleVerifie(table, numero, options, &s);
  changement(s);
  ModifierArticle(table, numero, &s);
  return nullptr;
}

IPtr<IResultat> TServiceStatutProfesseur::Creer(const std::string& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3,
                                                uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeStatutProfesseurXi>(Statuts(), ANumeroCree, [&](TypeStatutProfesseurXi& s) {
    // Fills the record before the given values are set; the other way round, it could overwrite
    // them.
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(ANom);
    s.Quotite = AQuotite;
    s.T1 = AT1;
    s.T3 = AT3;
  });
}

IPtr<IResultat> TServiceStatutProfesseur::ModifierNom(uint32_t n, const std::string& ANom) {
  return Modifier(n, OptionRefuserParDefaut, [&](TypeStatutProfesseurXi& s) { s.Nom.Definir(ANom); });
}
// A number of the status record, stored as it is given.
#define VT_ENTIER_STATUT(Methode, Champ)                                                                  \
  IPtr<IResultat> TServiceStatutProfesseur::Methode(uint32_t n, int32_t v) {                              \
    return Modifier(n, 0, [&](TypeStatutProfesseurXi& s) { s.Champ = v; });                               \
  }
// These setters pass no option, so built-in statuses accept them, unlike a change of name.
VT_ENTIER_STATUT(ModifierQuotite, Quotite)
VT_ENTIER_STATUT(ModifierT1, T1)
VT_ENTIER_STATUT(ModifierT2Forfait, T2Forfait)
VT_ENTIER_STATUT(ModifierT3, T3)
IPtr<IResultat> TServiceStatutProfesseur::ModifierDefaut(uint32_t n, bool v) {
  return Modifier(n, 0, [&](TypeStatutProfesseurXi& s) { s.Defaut = v ? 1 : 0; });
}
VT_ENTIER_STATUT(ModifierMaxT1ParSemaine, MaxT1ParSemaine)
VT_ENTIER_STATUT(ModifierMaxT1ParCycle, MaxT1ParCycle)
VT_ENTIER_STATUT(ModifierQuotiteHebdo, QuotiteHebdomadaire)

IPtr<IResultat> TServiceStatutProfesseur::ModifierDomaineApplication(uint32_t n,
                                                                     const TypeDomaineHebdomadaire& ADomaine) {
  TNetXi* table = Statuts();
  TypeStatutProfesseurXi s;
  LireArticleVerifie(table, n, 0, &s);
  const uint64_t semaines = ADomaine.Semaines();
  // Tested after the read, so a bad status number is still refused even when the domain is empty.
  // The empty case itself returns as a success.
  if (SemainesVides(semaines)) return nullptr;
  s.DomaineApplication = semaines;
  ModifierArticle(table, n, &s);
  return nullptr;
}

IPtr<IResultat> TServiceStatutProfesseur::ModifierDomaineApplicationTableau(const TypeDomaineHebdomadaire& ADomAAjouter,
                                                                          const TypeDomaineHebdomadaire& ADomAEnlever,
                                                                          TArrayOfNumero* ATabStatutsProf,
                                                                          TypeOptionOperationTableau AOption) {
  TNetXi* table = Statuts();
  const uint64_t ajout = ADomAAjouter.Semaines(), retrait = ADomAEnlever.Semaines();
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, table, ATabStatutsProf, AOption, [&](uint32_t n) {
        TypeStatutProfesseurXi s;
        LireArticleVerifie(table, n, 0, &s);
        const uint64_t courant = s.DomaineApplication;
        // Removal comes last and wins over addition: weeks 1 to 3, adding 4 and 5 and removing 2
        // and 5, give 1, 3 and 4.
        const uint64_t nouveau = ((courant | ajout) & SemainesDePlage(1, 52)) & ~retrait;
        // A result with no week left is ignored by the method called here: removing weeks 1 to 3
        // from a status that has just those leaves it unchanged.
        return ModifierDomaineApplication(n, TypeDomaineHebdomadaire::DepuisEntier64(nouveau));
      });
}

IPtr<IResultat> TServiceStatutProfesseur::Supprimer(uint32_t n) {
  TTransactionService transaction(this);
  TNetXi* table = Statuts();
  TypeStatutProfesseurXi s;
  // The option concerns the table's built-in articles; the Defaut flag read below is a separate
  // mark, kept now because the record will be gone when it is needed.
  LireArticleVerifie(table, n, OptionRefuserParDefaut, &s);
  const bool parDefaut = s.Defaut != 0;
  // Chosen before anything changes, and never the status that goes.
  const uint32_t remplacant = StatutLePlusProcheDuRatio(RatioRemplacement, n);
  TCardinalDynArray professeurs;
  ProfesseursDuStatut(n, professeurs);
  if (!professeurs.empty()) {
    // Without a status to go to, or a teacher service to move them, the
    // teachers would point at a deleted status.
    if (remplacant == 0 || !Proxies()->ProxyParService(IServiceProfesseur::IID))
      Refuser<TResultatBaseSuppressionElementImpossible>();
    IPtr<IServiceProfesseur> professeursService = ServiceProfesseurDeListe(Proxies());
    // The first refused move throws, so the status is not deleted. A cancellation keeps its own
    // exception type, to stay distinct from an error.
    for (uint32_t professeur : professeurs)
      if (IPtr<IResultat> refus = professeursService->ModifierStatut(professeur, remplacant, true);
          refus && refus->EstErreur()) {
        if (refus->EstAnnulation()) throw EResultatAnnulation(refus);
        throw EResultat(refus);
      }
  }
  SupprimerArticle(table, n);
  // The deleted row is gone, so this search needs no exclusion. If it finds nothing, no status
  // receives the flag.
  if (parDefaut)
    if (const uint32_t nouveau = StatutLePlusProcheDuRatio(RatioRemplacement)) ModifierDefaut(nouveau, true);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceStatutProfesseur, TArrayOfNumero*, Statuts())

VT_ENREGISTRER_SERVICE(ServiceStatutProfesseur)

}  // namespace vt
