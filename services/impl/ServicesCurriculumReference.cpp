/*
 * Carries out the edits and deletions of contributions of a subject to a cursus, module or class,
 * of calendars and of civilities, on the tables of the base. A typical call checks the numbers it
 * receives, reads the stored record, changes a local copy and writes it back; refusals leave as
 * exceptions and success is a null result. Work that belongs to other services, such as removing
 * personalisations or moving resources, teachers and students to a default, goes through one
 * shared set of replaceable ports. Those ports are filled by
 * EnregistrerServicesCurriculumReference, and an empty port means its step is skipped.
 */
#include "services/impl/ServicesCurriculumReference.h"

#include <algorithm>
#include <cstring>

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/apports/SupApportMatiere.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/Refus.h"
#include "services/invocation/InvocationServices.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt {

namespace {

using TC = TCardinalDynArray;
using OOT = TypeOptionOperationTableau;

// Provides PortsCurriculumReference(), the one mutable set of ports that all three services read
// at the moment of each call, so a port replaced later takes effect at once.
VT_INSTANCE_STATIQUE(PortsCurriculumReference, TPortsServicesCurriculumReference)

void LeverSiErreur(const IPtr<IResultat>& resultat) {
  // A null result counts as success, which is also what the methods here return when they succeed.
  if (!resultat || !resultat->EstErreur()) return;
  // A cancellation also answers true to the error test above, so it has to be singled out first;
  // otherwise it would leave as a plain EResultat and callers could not tell the two apart.
  if (resultat->EstAnnulation()) throw EResultatAnnulation(resultat);
  throw EResultat(resultat);
}

// Callers use the returned pointer without testing it, so both a service with no base and an
// unknown table name must end in the refusal here.
TNetXi* Table(TServicesBaseTransactionnel& service, const char* nom) {
  TNetXi* table = service.BaseServices() ? service.BaseServices()->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

// Each number deleted in a transaction of its own, through the services'
// one array loop; under OOT_AnnulerSiErreur the first failure also rolls back
// the deletions already done.
template <class F>
IPtr<IResultat> SupprimerChacun(TServicesBaseTransactionnel* service, TNetXi* table, const TC& numeros, OOT option,
                                F&& supprimer) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      service, table, numeros, option,
      [&](uint32_t n) {
        // Opened inside the loop body so that its scope is one number; the deletion called below
        // may open its own transaction within it.
        TTransactionService element(service);
        return supprimer(n);
      },
      TypeTransactionTableau::SiAnnulerSiErreur);
}

// Reads the article (refusing as the options say), changes it, writes it.
template <class T, class F>
void ChangerArticle(TNetXi* table, uint32_t numero, uint32_t options, F&& changer) {
  // The record is read whole and written whole, so fields that the callback leaves alone keep
  // their stored values. A refused read raises before the callback runs, and nothing is written.
  T a;
  TServicesBaseTransactionnel::LireArticleVerifie(table, numero, options, &a);
  changer(a);
  TServicesBaseTransactionnel::ModifierArticle(table, numero, &a);
}

// ---- Contributions ------------------------------------------------------------------------

TypeGenreApport GenreApport(const TNumeroEtGenreApport& e) { return TypeGenreApport(e.Genre); }

// The element and kind given; the element must exist in the table of its kind.
const TNumeroEtGenreApport& Element(TServicesBaseTransactionnel& service, const TNumeroEtGenreApport* e) {
  // An empty table name is how an unknown kind shows itself, so it is refused together with a null
  // pointer before any lookup.
  if (!e || TNumeroEtGenreApport::NomTable(e->Genre).empty()) Refuser<TResultatBaseContexteIncorrect>();
  // The std::string supplies a terminated name for Table; as a temporary it lives to the end of
  // the whole statement, long enough for the lookup.
  TServicesBaseTransactionnel::VerifierArticle(Table(service, std::string(TNumeroEtGenreApport::NomTable(e->Genre)).c_str()),
                                               e->Numero, 0);
  // This is the caller's own object, not a copy: the reference holds only as long as the argument
  // passed in.
  return *e;
}

// The cursus a contribution of that element answers to: the cursus itself,
// those that hold the module; none for a class.
TC CursusDeLElement(uint32_t element, TypeGenreApport genre) {
  // If module 7 is held by cursus 3 and 5, the relations of 7 are read one by one and the result
  // is {3, 5}. A module held by no cursus gives an empty list, exactly as a class does, and
  // callers then skip the uniqueness check.
  TC cursus;
  if (genre == GA_ApportCursus) {
    cursus.push_back(element);
  } else if (genre == GA_ApportModule) {
    TC relations;
    ListerRelationsDuModule(element, relations);
    for (uint32_t r : relations) {
      TypeRelationCursusModuleXi l;
      // A relation that cannot be read is passed over rather than refused.
      if (LireEnregistrement(XiRelationCursusModule, r, &l, sizeof l)) cursus.push_back(l.Cursus);
    }
  }
  return cursus;
}

// Both the subject and the type must match in the same contribution: an element with (12, 1) and
// (14, 2) does not carry (12, 2). Type 0 is compared like any other value.
bool PorteLeCouple(uint32_t element, TypeGenreApport genre, uint32_t matiere, uint32_t type) {
  TC apports;
  ApportsDeLElement(element, genre, apports);
  for (uint32_t n : apports) {
    TypeApportMatiereXi a;
    if (LireEnregistrement(XiApportMatiere, n, &a, sizeof a) && a.Matiere == matiere && a.Type == type) return true;
  }
  return false;
}

}  // namespace

// Replaces the whole set, empty members included. Called before
// EnregistrerServicesCurriculumReference, the ports given are kept and only the empty ones are
// filled; called after it, an empty member removes the port already there and its step is then
// skipped.
void InstallerPortsServicesCurriculumReference(TPortsServicesCurriculumReference ports) { PortsCurriculumReference() = std::move(ports); }

void TServiceApportMatiere::RecenserServices() {
  using I = IServiceApportMatiere;
  // Each row ties a parameter of one method, by name, to the table its number belongs to, so
  // renaming a parameter or method means changing its rows too. The element and kind have no row
  // because their table depends on the kind; Element checks them during the call.
  RecenserService(I::IID, ProxyAvecTables<I>({
                              {"ANumeroMatiere", "MATIERE", "AjouterApportALaMatierePourLElementDuGenre"},
                              {"ANumeroMatiere", "MATIERE", "Modifier"},
                              {"ANumeroMatiere", "MATIERE", "ModifierMatiere"},
                              {"ANumeroMatiere", "MATIERE", "SupprimerApportALaMatiereDeLElementDuGenre"},
                              {"ANumeroType", "TYPOLOGIECOURS", "AjouterApportALaMatierePourLElementDuGenre"},
                              {"ANumeroType", "TYPOLOGIECOURS", "Modifier"},
                              {"ANumeroType", "TYPOLOGIECOURS", "ModifierType"},
                              {"ANumeroCree", "APPORTMATIERE", "AjouterApportALaMatierePourLElementDuGenre"},
                              {"ANumeroApportMatiere", "APPORTMATIERE", "Modifier"},
                              {"ANumeroApportMatiere", "APPORTMATIERE", "ModifierQuotite"},
                              {"ANumeroApportMatiere", "APPORTMATIERE", "ModifierType"},
                              {"ANumeroApportMatiere", "APPORTMATIERE", "ModifierMatiere"},
                              {"ANumeroApportMatiere", "APPORTMATIERE", "Supprimer"},
                              {"ATableauApportsMatiere", "APPORTMATIERE", "SupprimerTableau"},
                          }));
}

// Refuses the pair as soon as one of the given cursus, or a module held by one, already carries
// it. Say module 7 belongs to cursus 3, which also holds module 8: giving 7 the pair (12, 2) is
// refused if cursus 3, module 7 or module 8 has it. A contribution already stored with that pair
// counts as well, so callers must not ask when the pair is unchanged.
void TServiceApportMatiere::VerifierCoupleMatiereTypeUnique(uint32_t matiere, uint32_t type, const TC& cursus) {
  for (uint32_t c : cursus)
    if (PorteLeCouple(c, GA_ApportCursus, matiere, type)) RefuserSurTable<TResultatBaseCreationImpossible>(Table(*this, "APPORTMATIERE"));
  // The pair may also sit in a sibling module, hence the walk back down from each cursus to all
  // its modules.
  for (uint32_t c : cursus) {
    TC relations;
    ListerRelationsDuCursus(c, relations);
    for (uint32_t r : relations) {
      TypeRelationCursusModuleXi l;
      if (LireEnregistrement(XiRelationCursusModule, r, &l, sizeof l) && PorteLeCouple(l.Module, GA_ApportModule, matiere, type))
        RefuserSurTable<TResultatBaseCreationImpossible>(Table(*this, "APPORTMATIERE"));
    }
  }
}

// Personalisations survive a change of type as long as both types have the same structure. Must be
// called before the new type is written, while the caller still holds the old one.
void TServiceApportMatiere::EnleverPersonnalisationsSiStructureChange(uint32_t apport, uint32_t ancienType,
                                                                     uint32_t nouveauType) {
  if (ancienType == nouveauType || StructureDeTypologie(ancienType) == StructureDeTypologie(nouveauType)) return;
  if (PortsCurriculumReference().EnleverPersonnalisationsDApport) PortsCurriculumReference().EnleverPersonnalisationsDApport(Proxies(), apport);
}

// Either updates the contribution that already has this exact element, subject and type, or
// creates one. In both cases ANumeroCree receives the number of the contribution concerned.
IPtr<IResultat> TServiceApportMatiere::AjouterApportALaMatierePourLElementDuGenre(
    int32_t AQuotite, uint32_t ANumeroMatiere, TNumeroEtGenreApport* ANumeroEtGenreApport, bool AAvecAjout,
    uint32_t& ANumeroCree, uint32_t ANumeroType) {
  // Cleared first so that a refused check leaves 0 and not a number from an earlier call.
  ANumeroCree = 0;
  TTransactionService transaction(this);
  TNetXi* table = Table(*this, "APPORTMATIERE");
  VerifierArticle(Table(*this, "MATIERE"), ANumeroMatiere, 0);
  const TNumeroEtGenreApport& e = Element(*this, ANumeroEtGenreApport);
  // Type 0 is let through here by its option, whereas Modifier and ModifierType check the type
  // without that option.
  VerifierArticle(Table(*this, "TYPOLOGIECOURS"), ANumeroType, OptionZeroAccepte);
  VerifierDroit(DroitModifierCursus());
  // Has to come before the uniqueness check, which would find this very contribution and refuse
  // the call instead of updating it.
  if (const uint32_t n = ApportExact(GenreApport(e), e.Numero, ANumeroMatiere, ANumeroType)) {
    TypeApportMatiereXi a;
    LireArticleVerifie(table, n, 0, &a);
    // With 60 stored and AQuotite at 30, the result is 30 without AAvecAjout and 90 with it.
    // Adding 0 would change nothing and is refused as an impossible creation, while setting 0
    // without AAvecAjout is accepted.
    if (!AAvecAjout) a.Apport = AQuotite;
    else if (AQuotite != 0) a.Apport += AQuotite;
    else RefuserSurTable<TResultatBaseCreationImpossible>(table);
    ModifierArticle(table, n, &a);
    ANumeroCree = n;
    return nullptr;
  }
  const TC cursus = CursusDeLElement(e.Numero, GenreApport(e));
  // An empty list means a class, or a module no cursus holds: there is no cursus in which the pair
  // could clash.
  if (!cursus.empty()) VerifierCoupleMatiereTypeUnique(ANumeroMatiere, ANumeroType, cursus);
  TypeApportMatiereXi a;
  // Comes before the assignments, which would otherwise be lost, and gives a starting value to the
  // fields not set below.
  InitialiserApportMatiere(a);
  a.Apport = AQuotite;
  a.Matiere = ANumeroMatiere;
  a.GenreApport = GenreApport(e);
  a.Element = e.Numero;
  a.Type = ANumeroType;
  CreerArticle(table, &a, ANumeroCree);
  return nullptr;
}

// Replaces quota, subject, element, kind and type together, so the caller must pass the current
// value of whatever should stay the same.
IPtr<IResultat> TServiceApportMatiere::Modifier(uint32_t ANumeroApportMatiere, int32_t AQuotite, uint32_t ANumeroMatiere,
                                                TNumeroEtGenreApport* ANumeroEtGenreApport, uint32_t ANumeroType) {
  TTransactionService transaction(this);
  TNetXi* table = Table(*this, "APPORTMATIERE");
  VerifierArticle(Table(*this, "MATIERE"), ANumeroMatiere, 0);
  VerifierArticle(Table(*this, "TYPOLOGIECOURS"), ANumeroType, 0);
  const TNumeroEtGenreApport& e = Element(*this, ANumeroEtGenreApport);
  VerifierDroit(DroitModifierCursus());
  TypeApportMatiereXi a;
  LireArticleVerifie(table, ANumeroApportMatiere, 0, &a);
  // With the pair unchanged, the check would meet this contribution's own stored pair and refuse a
  // plain change of quota.
  if (ANumeroMatiere != a.Matiere || ANumeroType != a.Type) {
    // The cursus are those of the element requested, not of the stored one, since that is where
    // the contribution will end up.
    const TC cursus = CursusDeLElement(e.Numero, GenreApport(e));
    if (!cursus.empty()) VerifierCoupleMatiereTypeUnique(ANumeroMatiere, ANumeroType, cursus);
    EnleverPersonnalisationsSiStructureChange(ANumeroApportMatiere, a.Type, ANumeroType);
    // Read again because removing personalisations runs another service through a port; writing
    // back the earlier copy could undo what that service changed in this record.
    LireArticleVerifie(table, ANumeroApportMatiere, 0, &a);
  }
  a.Apport = AQuotite;
  a.Matiere = ANumeroMatiere;
  a.GenreApport = GenreApport(e);
  a.Element = e.Numero;
  a.Type = ANumeroType;
  ModifierArticle(table, ANumeroApportMatiere, &a);
  return nullptr;
}

// Subject and type stay as they are, so neither the uniqueness check nor the removal of
// personalisations applies. ADuree goes into Apport, the same field AQuotite fills elsewhere.
IPtr<IResultat> TServiceApportMatiere::ModifierQuotite(uint32_t ANumeroApportMatiere, int32_t ADuree) {
  VerifierDroit(DroitModifierCursus());
  ChangerArticle<TypeApportMatiereXi>(Table(*this, "APPORTMATIERE"), ANumeroApportMatiere, 0,
                                      [&](TypeApportMatiereXi& a) { a.Apport = ADuree; });
  return nullptr;
}

IPtr<IResultat> TServiceApportMatiere::ModifierType(uint32_t ANumeroApportMatiere, uint32_t ANumeroType) {
  TTransactionService transaction(this);
  TNetXi* table = Table(*this, "APPORTMATIERE");
  VerifierArticle(Table(*this, "TYPOLOGIECOURS"), ANumeroType, 0);
  VerifierDroit(DroitModifierCursus());
  TypeApportMatiereXi a;
  LireArticleVerifie(table, ANumeroApportMatiere, 0, &a);
  // Giving the type already stored is a success that writes nothing.
  if (ANumeroType != a.Type) {
    // No element is passed in, so the one stored in the contribution decides which cursus are
    // searched.
    const TC cursus = CursusDeLElement(a.Element, TypeGenreApport(a.GenreApport));
    if (!cursus.empty()) VerifierCoupleMatiereTypeUnique(a.Matiere, ANumeroType, cursus);
    EnleverPersonnalisationsSiStructureChange(ANumeroApportMatiere, a.Type, ANumeroType);
    LireArticleVerifie(table, ANumeroApportMatiere, 0, &a);
    a.Type = ANumeroType;
    ModifierArticle(table, ANumeroApportMatiere, &a);
  }
  return nullptr;
}

IPtr<IResultat> TServiceApportMatiere::ModifierMatiere(uint32_t ANumeroApportMatiere, uint32_t ANumeroMatiere) {
  TNetXi* table = Table(*this, "APPORTMATIERE");
  VerifierArticle(Table(*this, "MATIERE"), ANumeroMatiere, 0);
  VerifierDroit(DroitModifierCursus());
  TypeApportMatiereXi a;
  LireArticleVerifie(table, ANumeroApportMatiere, 0, &a);
  // Only the subject moves here. The removal of personalisations depends on a change of type, so
  // this method has no need of it, nor of a second read before writing.
  if (ANumeroMatiere != a.Matiere) {
    const TC cursus = CursusDeLElement(a.Element, TypeGenreApport(a.GenreApport));
    if (!cursus.empty()) VerifierCoupleMatiereTypeUnique(ANumeroMatiere, a.Type, cursus);
    a.Matiere = ANumeroMatiere;
    ModifierArticle(table, ANumeroApportMatiere, &a);
  }
  return nullptr;
}

IPtr<IResultat> TServiceApportMatiere::Supprimer(uint32_t ANumeroApportMatiere) {
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCursus());
  TNetXi* table = Table(*this, "APPORTMATIERE");
  // Checked before the port is called, so that an unknown number is refused before any
  // personalisation is removed.
  VerifierArticle(table, ANumeroApportMatiere, 0);
  // Goes first, while the contribution still exists. The default port raises on error, which keeps
  // the deletion below from running.
  if (PortsCurriculumReference().EnleverPersonnalisationsDApport) PortsCurriculumReference().EnleverPersonnalisationsDApport(Proxies(), ANumeroApportMatiere);
  SupprimerArticle(table, ANumeroApportMatiere);
  return nullptr;
}

IPtr<IResultat> TServiceApportMatiere::SupprimerTableau(const TC& ATableauApportsMatiere, OOT AOption) {
  return SupprimerChacun(this, Table(*this, "APPORTMATIERE"), ATableauApportsMatiere, AOption,
                         [this](uint32_t n) { return Supprimer(n); });
}

IPtr<IResultat> TServiceApportMatiere::SupprimerApportsDeLElementDuGenre(TNumeroEtGenreApport* ANumeroEtGenreApport,
                                                                         OOT AOption) {
  // An element without contributions is not an error: the list is empty, no deletion is attempted
  // and the call succeeds.
  const TNumeroEtGenreApport& e = Element(*this, ANumeroEtGenreApport);
  TC apports;
  // Only under OOT_AnnulerSiErreur does a failure reach the caller (raised).
  if (ApportsDeLElement(e.Numero, GenreApport(e), apports) > 0) SupprimerTableau(apports, AOption);
  return nullptr;
}

IPtr<IResultat> TServiceApportMatiere::SupprimerApportALaMatiereDeLElementDuGenre(
    uint32_t ANumeroMatiere, TNumeroEtGenreApport* ANumeroEtGenreApport) {
  TNetXi* table = Table(*this, "APPORTMATIERE");
  const TNumeroEtGenreApport& e = Element(*this, ANumeroEtGenreApport);
  VerifierArticle(Table(*this, "MATIERE"), ANumeroMatiere, 0);
  const uint32_t n = ApportDeLaMatierePourLElement(ANumeroMatiere, e.Numero, GenreApport(e));
  // The search gives 0 when the element has no contribution to this subject, which is reported as
  // a missing article.
  if (n == 0) RefuserSurTable<TResultatBaseArticleInexistant>(table);
  SupprimerArticle(table, n);
  return nullptr;
}

// ---- Calendars ------------------------------------------------------------------------------

void TServiceCalendrier::RecenserServices() {
  using I = IServiceCalendrier;
  // The model given to Creer is itself a calendar, so its number is tied to the same table as the
  // number created.
  RecenserService(I::IID, ProxyAvecTables<I>({{"ANumeroModele", "CALENDRIER", "Creer"},
                                               {"ANumeroCree", "CALENDRIER", "Creer"},
                                               {"ANumeroCalendrier", "CALENDRIER", "Modifier"},
                                               {"ANumeroCalendrier", "CALENDRIER", "ModifierLibelle"},
                                               {"ANumeroCalendrier", "CALENDRIER", "Supprimer"},
                                               {"ATableauCalendriers", "CALENDRIER", "SupprimerTableau"}}));
}

IPtr<IResultat> TServiceCalendrier::Creer(const std::string& ALibelle, uint32_t ANumeroModele, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierDroit(DroitEditionCalendriers());
  TNetXi* table = Table(*this, "CALENDRIER");
  TypeCalendrierXi c;
  // Model 0 means none: the calendar then starts from the default contents. Any other number must
  // be an existing calendar, whose whole record is copied.
  if (ANumeroModele != 0) {
    LireArticleVerifie(table, ANumeroModele, 0, &c);
    // Position and Ident belong to the model itself and are cleared so that the copy does not
    // carry them over.
    c.Position = 0;
    c.Ident = 0;
  } else {
    InitialiserCalendrierParDefaut(c);
  }
  // Set after both branches, since each of them fills the whole record, label included.
  c.Libelle.Definir(ALibelle);
  CreerArticle(table, &c, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceCalendrier::Modifier(uint32_t ANumeroCalendrier, TObjetNetArticle* ACalendrier) {
  VerifierDroit(DroitEditionCalendriers());
  TNetXi* table = Table(*this, "CALENDRIER");
  TypeCalendrierXi stocke;
  // Serves two ends: it refuses an unknown number, and it supplies the position and IDENT put back
  // further down.
  LireArticleVerifie(table, ANumeroCalendrier, 0, &stocke);
  // Only a calendar's record, whose size is the table's, replaces it.
  if (!ACalendrier || !ACalendrier->Article || ACalendrier->NomTable != "CALENDRIER" ||
      table->TailleXi() != sizeof(TypeCalendrierXi))
    RefuserSurTable<TResultatBaseModificationImpossible>(table);
  TypeCalendrierXi c;
  // Copied into a local record, so restoring the stored fields below leaves the caller's article
  // untouched.
  std::memcpy(&c, ACalendrier->Article, sizeof c);
  // A calendar names no other article; its IDENT and place stay the stored ones.
  c.Position = stocke.Position;
  c.Ident = stocke.Ident;
  ModifierArticle(table, ANumeroCalendrier, &c);
  return nullptr;
}

IPtr<IResultat> TServiceCalendrier::ModifierLibelle(uint32_t ANumeroCalendrier, const std::string& ALibelle) {
  VerifierDroit(DroitEditionCalendriers());
  ChangerArticle<TypeCalendrierXi>(Table(*this, "CALENDRIER"), ANumeroCalendrier, OptionRefuserParDefaut,
                                   [&](TypeCalendrierXi& c) { c.Libelle.Definir(ALibelle); });
  return nullptr;
}

// Resources that use the calendar are moved to the default one and its personalisations are
// removed before the record goes, so that neither is left naming a deleted calendar.
IPtr<IResultat> TServiceCalendrier::Supprimer(uint32_t ANumeroCalendrier) {
  VerifierDroit(DroitEditionCalendriers());
  TTransactionService transaction(this);
  TNetXi* table = Table(*this, "CALENDRIER");
  // Checked before anything moves. The option matters because the default calendar takes over the
  // resources below and so cannot be the one deleted.
  VerifierArticle(table, ANumeroCalendrier, OptionRefuserParDefaut);
  TC ressources;
  // The list is complete before the first move, so moving resources off the calendar does not
  // disturb the loop over them.
  RessourcesDuCalendrier(ANumeroCalendrier, ressources);
  const uint32_t defaut = NumeroCalendrierParDefaut();
  if (PortsCurriculumReference().ModifierCalendrierRessource)
    for (uint32_t r : ressources) PortsCurriculumReference().ModifierCalendrierRessource(Proxies(), r, defaut);
  if (PortsCurriculumReference().EnleverPersonnalisationsDeCalendrier)
    PortsCurriculumReference().EnleverPersonnalisationsDeCalendrier(Proxies(), ANumeroCalendrier);
  SupprimerArticle(table, ANumeroCalendrier);
  return nullptr;
}

IPtr<IResultat> TServiceCalendrier::SupprimerTableau(const TC& ATableauCalendriers, OOT AOption) {
  // Checked here as well as in Supprimer, so that a missing right refuses the whole call up front,
  // even for an empty array, instead of once per calendar.
  VerifierDroit(DroitEditionCalendriers());
  return SupprimerChacun(this, Table(*this, "CALENDRIER"), ATableauCalendriers, AOption,
                         [this](uint32_t n) { return Supprimer(n); });
}

// ---- Civilities ---------------------------------------------------------------------------

void TServiceCivilite::RecenserServices() {
  using I = IServiceCivilite;
  RecenserService(I::IID, ProxyAvecTables<I>({{"ANumeroCree", "CIVILITE", "Creer"},
                                               {"ANumeroCivilite", "CIVILITE", "ModifierNom"},
                                               {"ANumeroCivilite", "CIVILITE", "Supprimer"},
                                               {"ATableauCivilites", "CIVILITE", "SupprimerTableau"}}));
}

IPtr<IResultat> TServiceCivilite::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeCiviliteXi>(Table(*this, "CIVILITE"), ANumeroCree, [&](TypeCiviliteXi& c) {
    // Runs before the name is set, as it prepares the whole record.
    InitialiserCivilite(c);
    // Cut to 5 characters of the stored form.
    c.Nom.Definir(ANom);
  });
}

IPtr<IResultat> TServiceCivilite::ModifierNom(uint32_t ANumeroCivilite, const std::string& ANom) {
  // Uses the same Definir as Creer, so a changed name is cut in the same way as a new one.
  ChangerArticle<TypeCiviliteXi>(Table(*this, "CIVILITE"), ANumeroCivilite, OptionRefuserParDefaut,
                                 [&](TypeCiviliteXi& c) { c.Nom.Definir(ANom); });
  return nullptr;
}

IPtr<IResultat> TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  TTransactionService transaction(this);
  TNetXi* table = Table(*this, "CIVILITE");
  VerifierArticle(table, ANumeroCivilite, OptionRefuserParDefaut);
  // The empty civility replaces the deleted one for its teachers and students, which is why the
  // check above carries an option against deleting a default.
  const uint32_t defaut = NumeroCiviliteVide();
  TC professeurs, eleves;
  ProfesseursDeLaCivilite(ANumeroCivilite, professeurs);
  ElevesDeCivilite(ANumeroCivilite, eleves);
  // Teachers, and then students, are handed over as one array per call, unlike the resources of a
  // calendar, which go one at a time. The port is not called at all for an empty list.
  if (!professeurs.empty() && PortsCurriculumReference().ModifierCiviliteProfesseurs)
    PortsCurriculumReference().ModifierCiviliteProfesseurs(Proxies(), professeurs, defaut);
  if (!eleves.empty() && PortsCurriculumReference().ModifierCiviliteEleves) PortsCurriculumReference().ModifierCiviliteEleves(Proxies(), eleves, defaut);
  SupprimerArticle(table, ANumeroCivilite);
  return nullptr;
}

IPtr<IResultat> TServiceCivilite::SupprimerTableau(const TC& ATableauCivilites, OOT AOption) {
  return SupprimerChacun(this, Table(*this, "CIVILITE"), ATableauCivilites, AOption,
                         [this](uint32_t n) { return Supprimer(n); });
}

// Makes the three services available by name and fills the ports still empty with calls to the
// real services. A port installed beforehand is kept, and a second call leaves the ports as they
// are.
void EnregistrerServicesCurriculumReference() {
  EnregistrerFabrique<TServiceApportMatiere>("TServiceApportMatiere");
  EnregistrerFabrique<TServiceCalendrier>("TServiceCalendrier");
  EnregistrerFabrique<TServiceCivilite>("TServiceCivilite");
  // Held by reference: the assignments below must reach the shared set, not a copy.
  TPortsServicesCurriculumReference& p = PortsCurriculumReference();
  if (!p.EnleverPersonnalisationsDApport)
    p.EnleverPersonnalisationsDApport = [](TListeProxiesServicesInvocables* proxies, uint32_t apport) {
      // The other service reports failure by its result, which a port cannot return. Raising it
      // instead stops the deletion in progress before its own record is removed, and the option
      // makes the whole batch fail on the first error.
      LeverSiErreur(ServicePersonnalisationCursusDeListe(proxies)->EnleverTousDApport(apport, OOT_AnnulerSiErreur));
    };
  if (!p.EnleverPersonnalisationsDeCalendrier)
    p.EnleverPersonnalisationsDeCalendrier = [](TListeProxiesServicesInvocables* proxies, uint32_t calendrier) {
      LeverSiErreur(
          ServicePersonnalisationCursusDeListe(proxies)->EnleverTousDeCalendrier(calendrier, OOT_AnnulerSiErreur));
    };
  if (!p.ModifierCalendrierRessource)
    p.ModifierCalendrierRessource = [](TListeProxiesServicesInvocables* proxies, uint32_t ressource, uint32_t calendrier) {
      // One resource per call and therefore no array option; a failure raised here ends the loop
      // in TServiceCalendrier::Supprimer at that resource.
      LeverSiErreur(ServiceRessourceDeListe(proxies)->ModifierCalendrier(ressource, calendrier));
    };
  if (!p.ModifierCiviliteProfesseurs)
    p.ModifierCiviliteProfesseurs = [](TListeProxiesServicesInvocables* proxies, const TC& professeurs, uint32_t civilite) {
      LeverSiErreur(ServiceProfesseurDeListe(proxies)->ModifierCiviliteDuTableau(professeurs, civilite, OOT_AnnulerSiErreur));
    };
  if (!p.ModifierCiviliteEleves)
    p.ModifierCiviliteEleves = [](TListeProxiesServicesInvocables* proxies, const TC& eleves, uint32_t civilite) {
      LeverSiErreur(ServiceEleveDeListe(proxies)->ModifierCiviliteTableau(eleves, civilite, OOT_AnnulerSiErreur));
    };
}

// Read access for code outside this unit; changes go through
// InstallerPortsServicesCurriculumReference.
const TPortsServicesCurriculumReference& PortsServicesCurriculumReference() { return PortsCurriculumReference(); }

}  // namespace vt
