/*
 * Offers the course service's operations as plain functions that answer a Boolean, a count or a
 * course number. The service calls go through Garder, which turns a refusal or an unregistered
 * contract into a fallback value and lets other exceptions through. Small templates above it fix
 * what each kind of function answers for an empty array, a refusal or a success, and these answers
 * differ from one kind to another. Creation also loads the new record into its table, and
 * placement changes are reported to an installed observer.
 */
#include "domain/services/TraitementsCours.h"

#include <string_view>
#include <utility>

#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "database/network/ProxiesServices.h"
#include "database/xi/Xi.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

using TD = TypeDomaineHebdomadaire;
using TC = TCardinalDynArray;

// "Service non recensé %s": the text before the GUID.
bool EstServiceNonRecense(const Exception& e) {
  // Only the text before the first percent sign is compared, because the rest of the message
  // varies. Without a percent sign, find gives npos and substr keeps the whole text.
  const std::string motif = ProxiesServices_RS_ServiceNonRecense_S.Texte();
  const std::string_view debut = std::string_view(motif).substr(0, motif.find('%'));
  return std::string_view(e.Message()).substr(0, debut.size()) == debut;
}

VT_INSTANCE_STATIQUE(Suivi, TSuiviPlacementCours)

void Suivre(uint32_t avant, uint32_t apres) {
  // A zero new number means there is no resulting course, so nothing is reported.
  if (Suivi() && apres) Suivi()(avant, apres);
}

// Runs the call with the contract; a refusal or an unregistered contract
// runs echec() and answers false; any other exception goes on.
template <class F, class E>
bool Garder(F&& appel, E&& echec) {
  // The service is obtained inside the try, so a failure to get it is treated like a failure of
  // the call. Values the call wrote before throwing stay as they are unless echec() resets them.
  try {
    IPtr<IServiceCours> service = ServiceCours();
    appel(*service);
    return true;
  } catch (EResultat&) {
  } catch (Exception& e) {
    if (!EstServiceNonRecense(e)) throw;
  }
  // Runs outside the try, so an exception thrown by the fallback itself goes on to the caller.
  echec();
  return false;
}
template <class F>
bool Garder(F&& appel) {
  // With no fallback, the caller's variables keep their initial values on a refusal, so they must
  // start out as the failure answer.
  return Garder(std::forward<F>(appel), [] {});
}

bool Succes(const IPtr<IResultat>& r) { return EstSucces(r.get()); }

uint32_t NombreSucces(const IPtr<IResultat>& r) {
  if (!r) return 0;
  // The count exists only on results that offer the array interface; a null result or one without
  // it counts as 0.
  auto tableau = r.Query<IResultatOperationTableau>();
  return tableau ? uint32_t(tableau->NombreSucces()) : 0;
}

uint32_t NombreEchecs(const IPtr<IResultat>& r) {
  if (!r) return 0;
  auto tableau = r.Query<IResultatOperationTableau>();
  // The failures are counted from the list of failed numbers; a missing list gives 0.
  TArrayOfNumero* echecs = tableau ? tableau->NumerosEchecs() : nullptr;
  return echecs ? uint32_t(echecs->GetNombreElements()) : 0;
}

// A Boolean form: the method's result read as success.
template <class F>
bool Booleen(F&& methode) {
  // Stays false when Garder absorbs a refusal, since the assignment is then not reached.
  bool ok = false;
  Garder([&](IServiceCours& s) { ok = Succes(methode(s)); });
  return ok;
}

// An array form answering the success count and its output array.
template <class F>
uint32_t TableauCompte(const TC& cours, TC& dest, F&& methode) {
  // An empty array returns before dest is touched, so dest keeps its former contents.
  if (cours.empty()) return 0;
  // Since dest is cleared before the call, it must not be the same array as cours, or the service
  // would receive no course.
  dest.clear();
  uint32_t nombre = 0;
  // After a refusal, dest holds the original courses and the count is 0, so the caller still has
  // numbers to work with.
  Garder([&](IServiceCours& s) { nombre = NombreSucces(methode(s)); }, [&] { dest = cours; });
  return nombre;
}

// A single-course form over an array method with an output array.
template <class F>
uint32_t UnCours(uint32_t cours, F&& methode) {
  const TC tableau = CreerTableauCardinaux({cours});
  TC dest;
  Garder([&](IServiceCours& s) { methode(s, tableau, dest); });
  // Falls back on the course given when the service puts nothing in dest. For course 12, an answer
  // of {57} gives 57 and a refusal before any output gives 12, so the returned number alone does
  // not prove success.
  return dest.empty() ? cours : dest.front();
}

// An array form answering a Boolean and the success count.
template <class F>
bool TableauBooleenCompte(const TC& cours, uint32_t& nombre, F&& methode) {
  nombre = 0;
  // Nothing to do counts as success, with a count of 0; a refusal gives false with the same count.
  if (cours.empty()) return true;
  bool ok = false;
  Garder([&](IServiceCours& s) {
    IPtr<IResultat> r = methode(s);
    ok = Succes(r);
    nombre = NombreSucces(r);
  });
  return ok;
}

// The same for one contract method on the array, its values, then the
// option that goes on past a failing course.
template <auto Methode, class... A>
bool TableauCompte(const TC& cours, uint32_t& nombre, const A&... valeurs) {
  // The contract method is a template argument, which tells this form apart from the one above,
  // whose first parameter is a type. The values are passed between the array and the option, so
  // they must follow the method's own parameter order.
  return TableauBooleenCompte(cours, nombre, [&](IServiceCours& s) {
    return (s.*Methode)(cours, valeurs..., OOT_ContinuerSiErreurRetourSucces);
  });
}

using outils_domaine::Charger;

// The map's resources and their weeks side by side, in the map's order.
void Deplier(TAssociationCardinalDomaine& carte, TC& ressources, TDomaineDynArray& semaines) {
  uint32_t ressource = 0;
  TD domaine;
  for (bool ok = carte.PremierCouple(ressource, domaine); ok; ok = carte.CoupleSuivant(ressource, domaine)) {
    // Both arrays grow together, so index i ties a resource to its weeks. They are appended to, so
    // the caller must supply them empty.
    ressources.push_back(ressource);
    semaines.push_back(domaine);
  }
}

bool Creer(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& carte, bool variable, const TD& domaineCours,
           const TD& potentiel, int32_t nombreSemaines, bool mobile, bool cumulable) {
  bool ok = false;
  Garder([&](IServiceCours& s) {
    TC ressources;
    TDomaineDynArray semaines;
    Deplier(carte, ressources, semaines);
    uint32_t cree = 0;
    IPtr<IResultat> r = s.Creer(matiere, duree, ressources, semaines, variable, domaineCours, potentiel,
                                nombreSemaines, mobile, cumulable, cree);
    // The new course is loaded only after a successful result. False can therefore also mean that
    // the course was created but could not be loaded.
    ok = Succes(r) && Charger(XiCours, cree);
  });
  return ok;
}

}  // namespace

// ---- Creation -------------------------------------------------------------------------

bool CreerCoursParService(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources, bool variable,
                          const TD& semaines, int32_t nombreSemaines, bool cumulable) {
  const TD potentiel = semaines;
  // The weeks given become the potential weeks only: the course is mobile and starts with no weeks
  // of its own.
  return Creer(matiere, duree, ressources, variable, DomaineVide, potentiel, nombreSemaines, true, cumulable);
}

bool CreerCoursSurDomaineParService(uint32_t matiere, uint32_t duree, TAssociationCardinalDomaine& ressources,
                                    const TD& semaines, bool variable) {
  const TD domaine = semaines;
  // The same weeks serve as course weeks and potential weeks, and the number of lessons is their
  // count, so 3 weeks give 3 lessons. The course is not mobile.
  return Creer(matiere, duree, ressources, variable, domaine, domaine, NombreSemainesDomaine(domaine), false, false);
}

uint32_t CreerCoursDesRessourcesParService(uint32_t matiere, uint32_t duree, const TC& ressources, const TD& semaines,
                                           bool variable) {
  TPossede<TAssociationCardinalDomaine> carte(Nouveau<TAssociationCardinalDomaine>());
  // Each resource is given the same weeks, those of the course itself.
  for (uint32_t r : ressources) carte->Definir(r, semaines);
  if (!CreerCoursSurDomaineParService(matiere, duree, *carte, semaines, variable)) return 0;
  // Relies on Creer having just loaded the new course as the table's current record; anything
  // moving the table in between would change the number returned. 0 means the creation failed.
  return XiCours ? XiArticleCourant(XiCours) : 0;
}

void DupliquerTableauCoursParService(const TC& cours, const TD& reference, TC& copies) {
  const TD semaines = reference;
  // The count is dropped here, so after a refusal copies holds the original courses, not new ones.
  TableauCompte(cours, copies, [&](IServiceCours& s) {
    return s.DupliquerTableau(cours, semaines, copies, OOT_ContinuerSiErreurRetourSucces);
  });
}

// ---- Properties -------------------------------------------------------------------------

bool AjouterRessourceCoursParService(uint32_t cours, uint32_t ressource, const TD& semaines, bool partielle) {
  // The local copy keeps the weeks fixed during the call, even if the caller's reference points to
  // something the call modifies. The other functions taking weeks do the same.
  const TD domaine = semaines;
  return Booleen([&](IServiceCours& s) { return s.AjouterRessourceNumero(cours, ressource, domaine, partielle); });
}

// Produces two functions per property. The single-course one answers a course number through
// UnCours and uses OptionUn on error; the array one answers the success count and goes on past a
// failing course.
#define VT_PAIRE_TABLEAU(Nom, Methode, OptionUn)                                                          \
  uint32_t Nom##CoursParService(uint32_t cours, uint32_t valeur, const TD& traitement) {                 \
    const TD domaine = traitement;                                                                        \
    return UnCours(cours, [&](IServiceCours& s, const TC& t, TC& dest) {                                  \
      return s.Methode(t, valeur, domaine, dest, OptionUn);                                               \
    });                                                                                                   \
  }                                                                                                       \
  uint32_t Nom##TableauParService(const TC& cours, uint32_t valeur, const TD& traitement, TC& dest) {     \
    const TD domaine = traitement;                                                                        \
    return TableauCompte(cours, dest, [&](IServiceCours& s) {                                             \
      return s.Methode(cours, valeur, domaine, dest, OOT_ContinuerSiErreurRetourSucces);                  \
    });                                                                                                   \
  }

// The last argument affects the single-course function only, and the site's differs from the other
// three: it continues on error where they cancel.
VT_PAIRE_TABLEAU(ModifierPonderation, ModifierPonderationTableau, OOT_AnnulerSiErreur)
VT_PAIRE_TABLEAU(ModifierPonderationT2, ModifierPonderationT2Tableau, OOT_AnnulerSiErreur)
VT_PAIRE_TABLEAU(ModifierTypologie, ModifierTypologieTableau, OOT_AnnulerSiErreur)
VT_PAIRE_TABLEAU(ModifierSite, ModifierSiteTableau, OOT_ContinuerSiErreur)
#undef VT_PAIRE_TABLEAU

bool ModifierProtectionCoursParService(uint32_t cours, TypeProtectionAcces protection,
                                       const std::string& proprietaire) {
  return Booleen([&](IServiceCours& s) { return s.ModifierProtection(cours, protection, proprietaire); });
}

bool CreerProtectionCoursParService(uint32_t cours, const TypeAdministre& administre) {
  return Booleen([&](IServiceCours& s) { return s.CreerProtection(cours, administre.genre, administre.EnChaine()); });
}

bool SupprimerProtectionCoursParService(uint32_t protection) {
  return Booleen([&](IServiceCours& s) { return s.SupprimerProtectionNumero(protection); });
}

void MAJRelationsCoursPourPereParService(uint32_t cours) {
  // The result is not read and a refusal is absorbed, so the caller learns nothing of either.
  Garder([&](IServiceCours& s) { s.MAJRelationsCoursPourPereNumero(cours); });
}

uint32_t ModifierMemoCoursParService(uint32_t cours, const TypeChaineCourte255& memo, const TD& traitement) {
  const TD domaine = traitement;
  // The lambda holds the text by reference, which works because UnCours runs it before returning.
  const std::string texte = memo.Texte();
  return UnCours(cours, [&](IServiceCours& s, const TC& t, TC& dest) {
    return s.ModifierMemoTableau(t, texte, domaine, dest, OOT_AnnulerSiErreur);
  });
}

uint32_t ModifierMemoTableauParService(const TC& cours, const TypeChaineCourte255& memo, const TD& traitement,
                                       TC& dest) {
  const TD domaine = traitement;
  const std::string texte = memo.Texte();
  return TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.ModifierMemoTableau(cours, texte, domaine, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

bool ModifierMatiereCoursPereParService(uint32_t cours, uint32_t matiere) {
  // The contract takes an array, so the course is wrapped in one. Unlike the array form below, an
  // error cancels the operation.
  const TC tableau = CreerTableauCardinaux({cours});
  return Booleen([&](IServiceCours& s) { return s.ModifierMatiereTableauPere(tableau, matiere, OOT_AnnulerSiErreur); });
}

bool ModifierMatiereTableauPereParService(const TC& cours, uint32_t matiere) {
  // An empty array answers true without calling the service.
  if (cours.empty()) return true;
  return Booleen([&](IServiceCours& s) {
    return s.ModifierMatiereTableauPere(cours, matiere, OOT_ContinuerSiErreurRetourSucces);
  });
}

uint32_t ModifierMatiereCoursParService(uint32_t cours, uint32_t matiere, const TD& traitement) {
  const TD domaine = traitement;
  uint32_t dest = 0;
  // The result object is not read: dest alone carries the answer. It is put back to 0 on a refusal
  // because the service may have written it before failing.
  Garder([&](IServiceCours& s) { s.ModifierMatiere(cours, matiere, domaine, dest); }, [&] { dest = 0; });
  return dest;
}

uint32_t ModifierDureeTableauParService(const TC& cours, uint32_t duree, bool parLeHaut, bool surIndisponibilite,
                                        const TD& traitement, TC& dest) {
  const TD domaine = traitement;
  return TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.ModifierDureeTableau(cours, duree, parLeHaut, surIndisponibilite, domaine, dest,
                                  OOT_ContinuerSiErreurRetourSucces);
  });
}

// The single-course forms are the array forms over one course.
bool ModifierEffectifCoursParService(uint32_t cours, uint32_t effectif) {
  uint32_t nombre = 0;
  // The success count is of no use for one course, so only the Boolean is kept.
  return ModifierEffectifTableauParService(CreerTableauCardinaux({cours}), effectif, nombre);
}

bool ModifierEffectifTableauParService(const TC& cours, uint32_t effectif, uint32_t& nombre) {
  return TableauCompte<&IServiceCours::ModifierEffectifTableau>(cours, nombre, effectif);
}

bool ModifierStatusExportTableauParService(const TC& cours, TypeStatusExportationVerdane status, uint32_t& nombre) {
  return TableauCompte<&IServiceCours::ModifierStatusExportVerdaneTableau>(cours, nombre, status);
}

bool ModifierRegroupementCoursParService(uint32_t cours, uint32_t regroupement) {
  uint32_t nombre = 0;
  return ModifierRegroupementTableauParService(CreerTableauCardinaux({cours}), regroupement, nombre);
}

bool ModifierRegroupementTableauParService(const TC& cours, uint32_t regroupement, uint32_t& nombre) {
  return TableauCompte<&IServiceCours::ModifierRegroupementDuTableau>(cours, nombre, regroupement);
}

uint32_t ModifierProprietesPlacementTableauParService(const TC& cours, bool fractionnable, TypeMobiliteCours mobilite) {
  if (cours.empty()) return 0;
  uint32_t nombre = 0;
  // This contract method has no output array, so the count is read directly; a refusal leaves it
  // at 0.
  Garder([&](IServiceCours& s) {
    nombre = NombreSucces(
        s.ModifierProprietesPlacementTableau(cours, fractionnable, mobilite, OOT_ContinuerSiErreurRetourSucces));
  });
  return nombre;
}

// ---- Placement and states -----------------------------------------------------------------

TSuiviPlacementCours InstallerSuiviPlacementCours(TSuiviPlacementCours suivi) {
  // The previous observer is handed back, so a caller can install its own for a while and then
  // restore the other.
  return std::exchange(Suivi(), std::move(suivi));
}

uint32_t ModifierPlaceCoursParService(uint32_t cours, uint32_t place, TypeEtatCours etat, const TD& semaines,
                                      bool forcerSurBleu, bool forcerSurRouge, bool jourFerie,
                                      TypeEnsembleEtatCours etatsVerrouilles, const TD& traitement) {
  const TD domaine = semaines, domaineTraitement = traitement;
  uint32_t dest = 0;
  Garder([&](IServiceCours& s) {
    IPtr<IResultat> r = s.ModifierPlaceSurDomaine(cours, dest, place, etat, domaine, forcerSurBleu, forcerSurRouge,
                                                  jourFerie, etatsVerrouilles, domaineTraitement);
    // A number written by an unsuccessful call is discarded, so 0 reliably means failure here.
    // DepositionnerCoursParService differs, answering the original course when it gets no other.
    if (!Succes(r)) dest = 0;
  }, [&] { dest = 0; });
  // The observer is called outside Garder, so its own exceptions are not taken for a refusal by
  // the service.
  if (dest) Suivre(cours, dest);
  return dest;
}

uint32_t DepositionnerCoursParService(uint32_t cours, TypeEnsembleEtatCours etatsVerrouilles, const TD& traitement) {
  const TD domaine = traitement;
  const uint32_t resultat = UnCours(cours, [&](IServiceCours& s, const TC& t, TC& dest) {
    return s.DepositionnerTableau(t, etatsVerrouilles, domaine, dest, OOT_ContinuerSiErreurRetourSucces);
  });
  // UnCours falls back on the course itself, so the observer may receive the same number twice,
  // after a refusal as well.
  Suivre(cours, resultat);
  return resultat;
}

uint32_t DepositionnerTableauParService(const TC& cours, TypeEnsembleEtatCours etatsVerrouilles, const TD& traitement,
                                        TC& dest) {
  const TD domaine = traitement;
  const uint32_t n = TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.DepositionnerTableau(cours, etatsVerrouilles, domaine, dest, OOT_ContinuerSiErreurRetourSucces);
  });
  if (n > 0)
    for (size_t i = 0; i < cours.size(); ++i) Suivre(cours[i], i < dest.size() ? dest[i] : cours[i]);
  return n;
}

uint32_t RendreNonPlacableCoursParService(uint32_t cours) {
  return UnCours(cours, [&](IServiceCours& s, const TC& t, TC& dest) {
    return s.RendreNonPlacableTableau(t, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

uint32_t RendreNonPlacableTableauParService(const TC& cours, TC& dest) {
  return TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.RendreNonPlacableTableau(cours, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

uint32_t RendrePlacableTableauParService(const TC& cours, TC& dest) {
  return TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.RendrePlacableTableau(cours, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

bool VerrouillerTableauParService(const TC& cours, uint32_t& nombre) {
  // This method takes no values, so it receives just the array and the option.
  return TableauCompte<&IServiceCours::VerrouillerTableau>(cours, nombre);
}

bool DeverrouillerTableauParService(const TC& cours, uint32_t& nombre) {
  return TableauCompte<&IServiceCours::DeverrouillerTableau>(cours, nombre);
}

// ---- Resources, availabilities, deletion ---------------------------------------------------

bool RemplacerRessourcesTableauParService(const TC& cours, TC& dest, uint32_t ancienne, const TC& nouvelles,
                                          const TD& traitement, bool partielle) {
  // Returns before dest is cleared, so an empty array leaves its former contents in place.
  if (cours.empty()) return true;
  // As dest is cleared before the call, it must be distinct from both cours and nouvelles.
  dest.clear();
  const TD domaine = traitement;
  bool ok = false;
  // After a refusal dest holds the original courses, and the false answer is what tells this apart
  // from a replacement.
  Garder([&](IServiceCours& s) {
    ok = Succes(s.RemplacerRessourcesPourTableau(cours, dest, ancienne, nouvelles, domaine, partielle,
                                                 OOT_ContinuerSiErreurRetourSucces));
  }, [&] { dest = cours; });
  return ok;
}

namespace {
template <class F>
TypeResultatsDisponibilites Disponibilites(const TC& cours, F&& methode) {
  TypeResultatsDisponibilites resultats;
  if (cours.empty()) return resultats;
  // The service writes straight into the three counters, so a refusal midway could leave partial
  // figures; the fallback puts them all back to their defaults.
  Garder([&](IServiceCours& s) {
    // The contract method must fill the counters in this order: fully treated, partially treated,
    // protected. They are a, b and c in the macro below.
    methode(s, resultats.TotalementTraites, resultats.TraitesPartiellement, resultats.Proteges);
  }, [&] { resultats = {}; });
  return resultats;
}
}  // namespace

// The addition or removal of one range on an array of courses.
#define VT_DISPONIBILITES_TABLEAU_PAR_SERVICE(Fonction, Methode)                                                   \
  TypeResultatsDisponibilites Fonction(const TC& cours, TypeGenreDisponibilite genre, const TD& semaines,          \
                                       uint32_t premierJour, uint32_t dernierJour, uint32_t premierePlace,       \
                                       uint32_t dernierePlace) {                                                 \
    const TD domaine = semaines;                                                                                 \
    return Disponibilites(cours, [&](IServiceCours& s, uint32_t& a, uint32_t& b, uint32_t& c) {                \
      s.Methode(cours, genre, domaine, premierJour, dernierJour, premierePlace, dernierePlace, a, b, c,          \
                OOT_ContinuerSiErreurRetourSucces);                                                              \
    });                                                                                                          \
  }
VT_DISPONIBILITES_TABLEAU_PAR_SERVICE(AjouterUneDisponibiliteTableauParService, AjouterUneDisponibiliteDuTableau)
VT_DISPONIBILITES_TABLEAU_PAR_SERVICE(EnleverUneDisponibiliteTableauParService, EnleverUneDisponibiliteDuTableau)
#undef VT_DISPONIBILITES_TABLEAU_PAR_SERVICE

bool AjouterDisponibiliteCoursParService(uint32_t cours, uint32_t debut, uint32_t fin, const TD& semaines,
                                         TypeGenreDisponibilite genre) {
  const TD domaine = semaines;
  return Booleen([&](IServiceCours& s) { return s.AjouterDisponibilite(cours, debut, fin, domaine, genre); });
}

bool EnleverDisponibiliteCoursParService(uint32_t cours, uint32_t debut, uint32_t fin, const TD& semaines,
                                         TypeGenreDisponibilite genre) {
  const TD domaine = semaines;
  return Booleen([&](IServiceCours& s) { return s.EnleverDisponibilite(cours, debut, fin, domaine, genre); });
}

bool SupprimerDisponibilitesDuGenreParService(uint32_t cours, TypeGenreDisponibilite genre) {
  return Booleen([&](IServiceCours& s) { return s.SupprimerDisponibilitesDuGenre(cours, genre); });
}

bool SupprimerCoursParService(uint32_t cours, const TD& traitement, TypeEnsembleEtatCours etatsVerrouilles) {
  const TD domaine = traitement;
  // Goes through the array contract with one course and keeps only the overall success, not the
  // number of failures.
  const TC tableau = CreerTableauCardinaux({cours});
  return Booleen([&](IServiceCours& s) {
    return s.SupprimerTableau(tableau, domaine, etatsVerrouilles, OOT_ContinuerSiErreurRetourSucces);
  });
}

bool SupprimerTableauCoursParService(const TC& cours, const TD& traitement, TypeEnsembleEtatCours etatsVerrouilles,
                                     uint32_t& echecs) {
  // Set before the early return, so the caller reads a defined value even for an empty array.
  echecs = 0;
  if (cours.empty()) return true;
  const TD domaine = traitement;
  bool ok = false;
  Garder([&](IServiceCours& s) {
    IPtr<IResultat> r = s.SupprimerTableau(cours, domaine, etatsVerrouilles, OOT_ContinuerSiErreurRetourSucces);
    ok = Succes(r);
    // Read even when the result is not a success. After a refusal it stays 0 with a false answer,
    // so zero failures alone does not mean the courses were deleted.
    echecs = NombreEchecs(r);
  });
  return ok;
}

// ---- Compaction, splitting, weeks ----------------------------------------------------------

uint32_t CompacterCoursParService(uint32_t cours) {
  // While a calculation is running, only a son is still compacted; any other course is returned
  // unchanged without calling the service.
  if (CalculEnCours()) {
    TypeCoursXi c{};
    // The order of the tests matters: the table must be open before the search, and c is filled
    // before its parentage is read. A course that cannot be read counts as not being a son.
    const bool fils = XiCours && XiExiste(XiCours, cours) && XiLireDans(XiCours, cours, &c) &&
                      Parente(c) == TypeParenteCours::CoursFils;
    if (!fils) return cours;
  }
  return UnCours(cours, [&](IServiceCours& s, const TC& t, TC& dest) {
    return s.CompacterTableau(t, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

void CompacterTableauParService(const TC& cours, TC& dest) {
  // Unlike the single-course form, this one does not look for sons: during a calculation the whole
  // array is handed back as it came.
  if (CalculEnCours()) {
    dest = cours;
    return;
  }
  TableauCompte(cours, dest, [&](IServiceCours& s) {
    return s.CompacterTableau(cours, dest, OOT_ContinuerSiErreurRetourSucces);
  });
}

bool FractionnerCoursParService(uint32_t cours, const TD& semaines, uint32_t nombreSemaines, uint32_t& dans,
                                uint32_t& hors) {
  const TD domaine = semaines;
  // Both output numbers are left to the service and are not initialised here, so they should be
  // read only when the answer is true.
  return Booleen([&](IServiceCours& s) { return s.Fractionner(cours, domaine, nombreSemaines, dans, hors); });
}

namespace {
// The innermost open TDecoupeParSemaine, null when none is open.
TDecoupeParSemaine* decoupeCourante = nullptr;
}  // namespace

// Each new object becomes the current one and remembers the one it replaces, so the scopes form a
// chain.
TDecoupeParSemaine::TDecoupeParSemaine() noexcept : englobante_(std::exchange(decoupeCourante, this)) {}
// Gives the place back to the enclosing scope. The objects must therefore end in the reverse order
// of their creation, as local variables do.
TDecoupeParSemaine::~TDecoupeParSemaine() { decoupeCourante = englobante_; }
// With one scope opened inside another, the inner one's freres_ is answered until it ends, then
// the outer one's. The pointer refers to a member and must not outlive its scope.
TFreresPlacesDecoupe* TDecoupeParSemaine::Freres() noexcept { return decoupeCourante ? &decoupeCourante->freres_ : nullptr; }

void ModifierDomainesTableauParService(const TC& cours, const TD& dpAAjouter, const TD& dpAEnlever,
                                       const TD& dcAAjouter, const TD& dcAEnlever, bool viaPeriode,
                                       int32_t nouveauNombreSeances, bool forcer,
                                       TypeEnsembleEtatCours etatsVerrouilles, bool jourFerie, uint32_t placeFuture,
                                       bool forcerPlacement, bool deplacer, const TD& periodeAffichage, TC& dest) {
  if (cours.empty()) return;
  dest.clear();
  // With no weeks to add or remove and no positive number of lessons, the service is not called
  // and dest stays empty. A future place or a forcing option alone is not enough to start a
  // change.
  if (dpAAjouter.EstVide() && dpAEnlever.EstVide() && dcAAjouter.EstVide() && dcAEnlever.EstVide() &&
      nouveauNombreSeances <= 0)
    return;
  const TD a = dpAAjouter, b = dpAEnlever, c = dcAAjouter, d = dcAEnlever, periode = periodeAffichage;
  // On a refusal dest is emptied, whereas TableauCompte would hand back the original courses; an
  // empty dest here means no course was answered.
  Garder([&](IServiceCours& s) {
    s.ModifierDomainesTableau(cours, a, b, c, d, viaPeriode, nouveauNombreSeances, forcer, etatsVerrouilles,
                              jourFerie, placeFuture, forcerPlacement, deplacer, periode, dest,
                              OOT_ContinuerSiErreurRetourSucces);
  }, [&] { dest.clear(); });
}

uint32_t ModifierDomaineRessourceTableauParService(uint32_t ressource, const TC& cours, const TD& aAjouter,
                                                   const TD& aEnlever, bool creer, bool partielle, bool remplacement) {
  if (cours.empty()) return 0;
  const TD a = aAjouter, b = aEnlever;
  uint32_t traites = 0;
  // The count comes from the output argument and not from the result object, and is reset in case
  // the service had begun to fill it before refusing.
  Garder([&](IServiceCours& s) {
    s.ModifierDomaineRessourceNumeroTableau(ressource, cours, a, b, creer, partielle, remplacement, traites,
                                            OOT_ContinuerSiErreurRetourSucces);
  }, [&] { traites = 0; });
  return traites;
}

// ---- Course relations ---------------------------------------------------------------------

bool CreerRelationCoursParService(uint32_t cours, uint32_t ressource, const TD& semaines) {
  const TD domaine = semaines;
  bool ok = false;
  Garder([&](IServiceCours& s) {
    uint32_t cree = 0;
    // As for a new course, the relation is loaded only after a success, and false can also mean
    // that it was created but not loaded.
    ok = Succes(s.CreerRelationCours(cours, ressource, domaine, true, cree)) && Charger(XiRelationCours, cree);
  });
  return ok;
}

bool ModifierRelationCoursParService(uint32_t relation, const TD& semaines) {
  const TD domaine = semaines;
  // Takes the number of a relation, not that of a course;
  // SupprimerRelationsCoursRessourceParService instead goes by a course and a resource.
  return Booleen([&](IServiceCours& s) { return s.ModifierRelationCours(relation, domaine); });
}

bool SupprimerRelationCoursParService(uint32_t relation, bool aussiLesFils) {
  return Booleen([&](IServiceCours& s) { return s.SupprimerRelationCours(relation, aussiLesFils); });
}

bool SupprimerRelationsCoursRessourceParService(uint32_t cours, uint32_t ressource) {
  return Booleen([&](IServiceCours& s) { return s.SupprimerRelationCoursCoursEtRessource(cours, ressource); });
}

}  // namespace vt
