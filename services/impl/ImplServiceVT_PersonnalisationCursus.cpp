/*
 * Keeps one record per pair of resource and subject contribution, holding a calendar, a period and
 * a tick. Both writing methods go through one helper that finds the pair's record or creates it,
 * and each sets only its own fields. Bulk removals list the records of a resource, contribution or
 * calendar, then run the single-record methods on them. The ports at the end let the resource
 * service clear or copy a resource's records through the same methods.
 */
#include "services/impl/ImplServiceVT_PersonnalisationCursus.h"

#include "base/product/RegistresProduit.h"
#include "data/apports/SupApportMatiere.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

namespace {

TNetXi* Personnalisations() { return TableService("RELATIONAPPORTPERIODE"); }

// The entry of the pair, changed by the routine, or created from an empty
// entry so changed; its number.
template <class F>
uint32_t EcrireEntree(TServicesBaseTransactionnel& service, uint32_t ressource, uint32_t apport, F&& changement) {
  TNetXi* table = Personnalisations();
  TypeRelationApportPeriodeXi e;
  // Zero means that the pair has no entry yet. An existing entry is read whole before the change,
  // so the fields that the routine leaves alone keep their values: setting the tick does not lose
  // the calendar. Writing an entry without this search would break the rule of one entry per pair.
  if (const uint32_t n = NumeroPersonnalisation(ressource, apport)) {
    service.LireArticleVerifie(table, n, 0, &e);
    changement(e);
    service.ModifierArticle(table, n, &e);
    return n;
  }
  InitialiserRelationApportPeriode(e);
  // The pair is set here and not by the routine, so callers only deal with the calendar, period or
  // tick. Whatever they leave out keeps its initial value.
  e.Ressource = ressource;
  e.Apport = apport;
  changement(e);
  uint32_t cree = 0;
  service.CreerArticle(table, &e, cree);
  return cree;
}

// The personalisations that `lister` gives for article n of `table` (which
// must exist), each passed to `operation` as one array operation; nothing
// when there is none.
template <class Lister, class Operation>
IPtr<IResultat> SurPersonnalisationsDe(TServicesBaseTransactionnel& service, const char* table, uint32_t n,
                                       Lister lister, TypeOptionOperationTableau option, Operation&& operation) {
  // Without this check an unknown number would give an empty list and pass for a success.
  service.VerifierArticle(TableService(table), n, 0);
  TCardinalDynArray entrees;
  // The lister returns how many it found. Finding none is a success, and no array operation is
  // started.
  if (lister(n, entrees) == 0) return nullptr;
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(&service, Personnalisations(), entrees, option,
                                                                       operation);
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServicePersonnalisationCursus, IServicePersonnalisationCursus,
    {"RESSOURCE", {"ANumeroRessource"}},
    {"APPORTMATIERE", {"ANumeroApportMatiere", "ANumeroApport"}},
    {"CALENDRIER", {"ANumeroCalendrier"}},
    {"RELATIONAPPORTPERIODE", {"ANumeroCree", "ANumeroPersonnalisationCursus"}})

IPtr<IResultat> TServicePersonnalisationCursus::CreerOuModifier(uint32_t ANumeroRessource, uint32_t ANumeroApportMatiere,
                                                                uint32_t ANumeroCalendrier, uint32_t ANumeroPeriode,
                                                                uint32_t& ANumeroCree) {
  // One transaction covers the entries of all the parts, so a refusal on the third TD group does
  // not leave the first two changed.
  TTransactionService transaction(this);
  TNetXi* ressources = TableService("RESSOURCE");
  TypeRessourceXi r{};
  LireArticleVerifie(ressources, ANumeroRessource, 0, &r);
  TypeApportMatiereXi a{};
  LireArticleVerifie(TableService("APPORTMATIERE"), ANumeroApportMatiere, 0, &a);
  // Zero is accepted for the calendar: it is what MettreA0Calendrier leaves, and copying a
  // resource passes such entries through here again.
  VerifierArticle(TableService("CALENDRIER"), ANumeroCalendrier, OptionZeroAccepte);
  const TypeStructureTypologie structure = StructureDeTypologie(a.Type);
  // A TD group or option takes the entry itself whatever the typology, and so does a class when
  // the typology is given to whole classes. Only a class with another typology goes on to the
  // parts below: for ST_Td, a class with three TD groups gets three entries and none of its own.
  if (r.genre != TypeGenreRessource::Classe || structure == TypeStructureTypologie::ST_Classe) {
    ANumeroCree = EcrireEntree(*this, ANumeroRessource, ANumeroApportMatiere, [&](TypeRelationApportPeriodeXi& e) {
      e.Calendrier = ANumeroCalendrier;
      e.Periode = ANumeroPeriode;
    });
    return nullptr;
  }
  // The class's parts that the typology is given to take the entry.
  TCardinalDynArray parties;
  // Any structure other than ST_Td that gets this far is handled through the options.
  if (structure == TypeStructureTypologie::ST_Td) TDDeLaClasse(ANumeroRessource, parties);
  else OptionsDeLaClasse(ANumeroRessource, parties);
  for (uint32_t p : parties) {
    TypeRessourceXi partie{};
    LireArticleVerifie(ressources, p, 0, &partie);
    // The parts are checked one at a time, between writes. If the first group follows the class's
    // cursus and the second does not, the first already has its entry when the refusal comes, and
    // the transaction is what takes it back.
    if (partie.groupe.cursus != r.groupe.cursus) RefuserSurTable<TResultatBaseRessourceErronnee>(ressources);
    // The call goes one level deep, because a part is not a class and takes the direct branch
    // above. Each pass overwrites ANumeroCree, so the caller gets the number of the last part's
    // entry. For a class without such parts it is not written.
    CreerOuModifier(p, ANumeroApportMatiere, ANumeroCalendrier, ANumeroPeriode, ANumeroCree);
  }
  return nullptr;
}

IPtr<IResultat> TServicePersonnalisationCursus::CreerOuModifierCoche(uint32_t ANumeroRessource,
                                                                     uint32_t ANumeroApportMatiere, bool AEstCoche,
                                                                     uint32_t& ANumeroCree) {
  VerifierArticle(TableService("RESSOURCE"), ANumeroRessource, 0);
  VerifierArticle(TableService("APPORTMATIERE"), ANumeroApportMatiere, 0);
  // Only the tick is set. An entry created here starts with the calendar and period given by its
  // initialisation, and an existing one keeps its own.
  ANumeroCree = EcrireEntree(*this, ANumeroRessource, ANumeroApportMatiere,
                             [&](TypeRelationApportPeriodeXi& e) { e.EstCoche = AEstCoche; });
  return nullptr;
}

IPtr<IResultat> TServicePersonnalisationCursus::MettreA0Calendrier(uint32_t ANumeroPersonnalisationCursus) {
  return ModifierArticleLu<TypeRelationApportPeriodeXi>(Personnalisations(), ANumeroPersonnalisationCursus, 0,
                                                        [](TypeRelationApportPeriodeXi& e) {
                                                          // The resource, contribution and tick stay, so a
                                                          // later CreerOuModifier for the same pair finds this
                                                          // entry and fills it again.
                                                          e.Calendrier = 0;
                                                          e.Periode = 0;
                                                        });
}

IPtr<IResultat> TServicePersonnalisationCursus::Supprimer(uint32_t ANumeroPersonnalisationCursus) {
  TNetXi* table = Personnalisations();
  VerifierArticle(table, ANumeroPersonnalisationCursus, 0);
  SupprimerArticle(table, ANumeroPersonnalisationCursus);
  return nullptr;
}

IPtr<IResultat> TServicePersonnalisationCursus::EnleverTousDeRessource(uint32_t ANumeroRessource,
                                                                       TypeOptionOperationTableau AOption) {
  // The lister and the routine are all that differ between the three bulk methods. This one and
  // the next delete each entry.
  return SurPersonnalisationsDe(*this, "RESSOURCE", ANumeroRessource, ListerPersonnalisationsDeLaRessource, AOption,
                                [this](uint32_t n) { return Supprimer(n); });
}

IPtr<IResultat> TServicePersonnalisationCursus::EnleverTousDApport(uint32_t ANumeroApport,
                                                                   TypeOptionOperationTableau AOption) {
  return SurPersonnalisationsDe(*this, "APPORTMATIERE", ANumeroApport, ListerPersonnalisationsDeLApport, AOption,
                                [this](uint32_t n) { return Supprimer(n); });
}

IPtr<IResultat> TServicePersonnalisationCursus::EnleverTousDeCalendrier(uint32_t ANumeroCalendrier,
                                                                        TypeOptionOperationTableau AOption) {
  // Here the routine clears entries instead of deleting them, because the pair and its tick still
  // mean something without the calendar.
  return SurPersonnalisationsDe(*this, "CALENDRIER", ANumeroCalendrier, ListerPersonnalisationsDuCalendrier, AOption,
                                [this](uint32_t n) { return MettreA0Calendrier(n); });
}

void EnregistrerServicePersonnalisationCursus() {
  EnregistrerFabrique<TServicePersonnalisationCursus>("TServicePersonnalisationCursus",
                                                      CompleterPortsRessourcePersonnalisations);
}

void CompleterPortsRessourcePersonnalisations() {
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    ports.EnleverPersonnalisationsCursus = [](uint32_t ressource) {
      // The refusal is raised, so the resource service cannot carry on as if the entries were
      // gone.
      LeverSiRefus(ServiceParDefaut<IServicePersonnalisationCursus>()->EnleverTousDeRessource(ressource,
                                                                                             OOT_AnnulerSiErreur));
    };
    // A copied resource follows its model's calendars, periods and ticks.
    ports.CopierPersonnalisationsCursus = [](uint32_t source, uint32_t cible) {
      IPtr<IServicePersonnalisationCursus> service = ServiceParDefaut<IServicePersonnalisationCursus>();
      TCardinalDynArray entrees;
      // The source's entries are listed before anything is written for the target, so the writes
      // cannot change what the loop goes through.
      ListerPersonnalisationsDeLaRessource(source, entrees);
      for (uint32_t n : entrees) {
        TypeRelationApportPeriodeXi e{};
        // An entry that cannot be read is passed over, and the rest of the copy goes on.
        if (!XiLireDans(XiRelationApportPeriode, n, &e)) continue;
        uint32_t cree = 0;
        // Two calls are needed, since the first sets the calendar and period and the second only
        // the tick. The number each gives back is not used.
        LeverSiRefus(service->CreerOuModifier(cible, e.Apport, e.Calendrier, e.Periode, cree));
        LeverSiRefus(service->CreerOuModifierCoche(cible, e.Apport, e.EstCoche != 0, cree));
      }
    };
  });
}

}  // namespace vt
