/*
 * Declares one abstract interface for changing courses, with what is needed to describe its calls
 * outside the process: names for parameter types, shared macros for the availability methods, a
 * table of methods and checks on their numbers. Each stage relies on the one before it, so their
 * order in the header matters. A typical array method takes course numbers, the weeks to treat and
 * an option, and fills a separate array of destination courses. The return value is kept for
 * IResultat, and other results come back through reference parameters.
 */
#pragma once
// The course contract: every change of a course passes through it (creation,
// copies, placement, subject, duration, weightings, typology, site, memo,
// resources, weeks, availabilities, protection, deletion). Screens, the grid
// and the solver reach it through the course wrappers of the timetable
// domain rules, or through ServiceCours().
//
// Method numbers (3 to 48) are the slot order below; a network order carries
// them, so the order never changes.

#include <string>

#include "base/users/Utilisateurs.h"
#include "foundation/object/Ensemble.h"
#include "foundation/text/TypesValeurs.h"
#include "services/contrats/Accesseurs.h"

namespace vt {

// The course states in which locking is in force for an operation.
using TypeEnsembleEtatCours = TEnsemble<TypeEtatCours, 5>;

}  // namespace vt

// These entries stand at global scope, so the types are written with their namespace. They come
// after the set alias, which one of them names, and before the contract whose methods take these
// types. A new parameter type that the included headers do not name needs its entry here as well.
VT_TYPE_PARAMETRE(vt::TypeEtatCours, "TypeEtatCours")
VT_TYPE_PARAMETRE(vt::TypeEnsembleEtatCours, "TypeEnsembleEtatCours")
VT_TYPE_PARAMETRE(vt::TypeProtectionAcces, "TypeProtectionAcces")
VT_TYPE_PARAMETRE(vt::TypeGenreAdministre, "TypeGenreAdministre")
VT_TYPE_PARAMETRE(vt::TypeStatusExportationVerdane, "TypeStatusExportationVerdane")
VT_TYPE_PARAMETRE(vt::TypeGenreDisponibilite, "TypeGenreDisponibilite")
VT_TYPE_PARAMETRE(vt::TypeResultatModificationDisponibilite, "TypeResultatModificationDisponibilite")
VT_TYPE_PARAMETRE(vt::TypeMobiliteCours, "TypeMobiliteCours")

// The availability methods that courses and resources declare alike: one
// article (or an array) first, whose name on the wire is the contract's own,
// then the kind of availability, the weeks and the span of days and places.
// The mode of an array form's option differs between adding and removing, so
// it is given.
#define VT_DISPONIBILITE_UNE(Methode)                                                                    \
  virtual ::vt::IPtr<::vt::IResultat> Methode(                                                           \
      const uint32_t& ANumero, const ::vt::TypeGenreDisponibilite& AGenreDispo,                          \
      const ::vt::TypeDomaineHebdomadaire& ADomaine, const uint32_t& APremierJour,                       \
      const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,      \
      ::vt::TypeResultatModificationDisponibilite& AResultat) = 0;
#define VT_DISPONIBILITE_DU_TABLEAU(Methode, TypeOption)                                                 \
  virtual ::vt::IPtr<::vt::IResultat> Methode(                                                           \
      const ::vt::TCardinalDynArray& ATableau, const ::vt::TypeGenreDisponibilite& AGenreDispo,          \
      const ::vt::TypeDomaineHebdomadaire& ADomaine, const uint32_t& APremierJour,                       \
      const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,      \
      uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,          \
      TypeOption AOption) = 0;
#define VT_DISPONIBILITE_INTERVALLE(Methode)                                                             \
  virtual ::vt::IPtr<::vt::IResultat> Methode(const uint32_t& ANumero, const uint32_t& ADebut,           \
                                              const uint32_t& AFin,                                      \
                                              const ::vt::TypeDomaineHebdomadaire& ADomaine,             \
                                              const ::vt::TypeGenreDisponibilite& AGenre) = 0;
// Their entries in VT_METHODES, after the name of the article or array.
#define VT_METHODE_DISPONIBILITE_UNE(Methode, NomNumero)                                              \
  VT_METHODE(Methode, NomNumero, "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", \
             "APlaceJourFin", "AResultat")
#define VT_METHODE_DISPONIBILITE_DU_TABLEAU(Methode, NomTableau)                                      \
  VT_METHODE(Methode, NomTableau, "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", \
             "APlaceJourFin", "ANbTotalementTraites", "ANbTraitesPartiellement", "ANbProteges", "AOption")
#define VT_METHODE_DISPONIBILITE_INTERVALLE(Methode, NomNumero) \
  VT_METHODE(Methode, NomNumero, "ADebut", "AFin", "ADomaine", "AGenre")

namespace vt {

// The numbered methods are 46, from 3 to 48, and six of them come from the availability macros. A
// new method belongs at the end, both here and in the table, so that the existing numbers hold.
struct IServiceCours : IInvokable {
  // The base is IInvokable itself, so the first method gets number 3. A contract built on a longer
  // one starts higher, as the class contract does with its Creer at 63. The identifier belongs to
  // this contract alone; a contract copied from it needs a new one.
  VT_CONTRAT(IServiceCours, IInvokable, "{0B325C63-CA36-42AB-A33F-60A3514733AC}")
  using TD = TypeDomaineHebdomadaire;
  using TC = TCardinalDynArray;
  using OOT = TypeOptionOperationTableau;

  // ADomaineCours and ADomainePotentiel have the same type and stand side by side, so swapped
  // arguments still compile. AListeRessource holds numbers and AListeDomaine holds week sets; they
  // are two separate arrays, and the signature does not tie their lengths together.
  virtual IPtr<IResultat> Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TC& AListeRessource,
                                const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TD& ADomaineCours,
                                const TD& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                                bool AEstCumulable, uint32_t& ANumeroCree) = 0;
  // The copies come back in an array of their own and the source array is const, so the caller
  // keeps the original numbers beside the new ones.
  virtual IPtr<IResultat> DupliquerTableau(const TC& ATableauCours, const TD& ADomaineDeReference,
                                           TC& ATableauCoursDupliques, OOT AOption) = 0;
  // This is the pattern of the changes limited to some weeks: ADomaineTraitement gives the weeks,
  // and ATableauCoursDest receives the courses that carry the result. A caller goes on with the
  // numbers of that second array, since the input array is const and cannot report another course.
  virtual IPtr<IResultat> ModifierPonderationTableau(const TC& ATableauCours, uint32_t ANumeroPonderation,
                                                     const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                                     OOT AOption) = 0;
  // The signature is the same as that of ModifierPonderationTableau. In a numbered call only the
  // method number separates them, 6 here against 5 there.
  virtual IPtr<IResultat> ModifierPonderationT2Tableau(const TC& ATableauCours, uint32_t ANumeroPonderation,
                                                       const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                                       OOT AOption) = 0;
  // Weighting, typology and site numbers are all plain uint32_t, so the compiler does not notice a
  // site number passed as a typology.
  virtual IPtr<IResultat> ModifierTypologieTableau(const TC& ATableauCours, uint32_t ANumeroTypologie,
                                                   const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                                   OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierSiteTableau(const TC& ATableauCours, uint32_t ANumeroSite,
                                              const TD& ADomaineTraitement, TC& ATableauCoursDest, OOT AOption) = 0;
  // Acts on one course with an access level and an owner given as text. The protections made by
  // CreerProtection are separate entries, each for a kind and a name.
  virtual IPtr<IResultat> ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection,
                                             const std::string& AProprietaire) = 0;
  // The number of the new protection is not handed back, although SupprimerProtectionNumero asks
  // for one. A caller that holds only the course number can use SupprimerProtections.
  virtual IPtr<IResultat> CreerProtection(const uint32_t& ANumeroCours, const TypeGenreAdministre& AGenreAdministre,
                                          const std::string& ANomAdministre) = 0;
  // Expects the number of a protection, not of a course. Both are uint32_t, so a mix-up compiles.
  virtual IPtr<IResultat> SupprimerProtectionNumero(const uint32_t& ANumeroProtectionCours) = 0;
  virtual IPtr<IResultat> SupprimerProtections(const uint32_t& ANumeroCours) = 0;
  // The week set is called ADomaine here, while the neighbouring methods say ADomaineTraitement.
  // Parameter names are part of the contract, so the table entry keeps the same spelling.
  virtual IPtr<IResultat> ModifierMemoTableau(const TC& ATableauCours, const std::string& AMemo, const TD& ADomaine,
                                              TC& ATableauCoursDest, OOT AOption) = 0;
  // Has neither a week set nor a destination array, so the subject is changed for the courses as a
  // whole. ModifierMatiere is the form to use when only some weeks are concerned.
  virtual IPtr<IResultat> ModifierMatiereTableauPere(const TC& ATableauCours, uint32_t ANumeroMatiere,
                                                     OOT AOption) = 0;
  // Being for a single course, it returns one destination number instead of an array. The caller
  // reads ANumeroCoursDest to know which course carries the new subject on the treated weeks.
  virtual IPtr<IResultat> ModifierMatiere(uint32_t ANumeroCours, uint32_t ANumeroMatiere,
                                          const TD& ADomaineTraitement, uint32_t& ANumeroCoursDest) = 0;
  // The capital O in ATableauCOursDest appears in the table entry too. The two spellings have to
  // change together or not at all, and a change would alter the name the other side knows.
  virtual IPtr<IResultat> ModifierDureeTableau(const TC& ATableauCours, uint32_t ADuree, bool AParLeHaut,
                                               bool AAutoriseSurIndisp, const TD& ADomaineTraitement,
                                               TC& ATableauCOursDest, OOT AOption) = 0;
  // The output number is the second parameter, not one of the last as in most neighbours. Two week
  // sets are passed: ADomaine goes with the place and the state, ADomaineTraitement closes the
  // list. The three booleans follow one another, so a swap between forcing on blue, forcing on red
  // and placing on a public holiday compiles without a word.
  virtual IPtr<IResultat> ModifierPlaceSurDomaine(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t APlace,
                                                  TypeEtatCours AEtat, const TD& ADomaine, bool AForcerSurBleu,
                                                  bool AForcerSurRouge, bool APlacementSurJourFerie,
                                                  TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                                  const TD& ADomaineTraitement) = 0;
  // Takes no place and no target state, only the states in which locking counts and the weeks to
  // treat. Limiting the weeks is why a destination array comes back.
  virtual IPtr<IResultat> DepositionnerTableau(const TC& ATableauCours,
                                               TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActif,
                                               const TD& ADomaineTraitement, TC& ATableauCoursDest,
                                               OOT AOption) = 0;
  // No week set is given, yet a destination array comes back: the caller should take the resulting
  // courses from it and not assume they are the ones it sent.
  virtual IPtr<IResultat> RendreNonPlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) = 0;
  virtual IPtr<IResultat> RendrePlacableTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) = 0;
  // Locking and unlocking return nothing beyond IResultat: there is no week set to limit them and
  // no destination array to read afterwards.
  virtual IPtr<IResultat> VerrouillerTableau(const TC& ATableauCours, OOT AOption) = 0;
  virtual IPtr<IResultat> DeverrouillerTableau(const TC& ATableauCours, OOT AOption) = 0;
  // One old resource is replaced by an array of new ones: old 12 with new 20 and 21 asks for two
  // resources in place of one. The new resources are the only array this contract takes by value,
  // and an override has to repeat that, since a const reference would declare another function.
  // The destination array comes second here, not just before the option.
  virtual IPtr<IResultat> RemplacerRessourcesPourTableau(const TC& ATableauCoursSource, TC& ATableauCoursDest,
                                                         uint32_t ANumeroAncienneRessource,
                                                         TC ATableauNouvellesRessources, const TD& ADomaineTraitement,
                                                         bool AAffectationPartielle, OOT AOption) = 0;
  // The last parameter is spelled AffectationPartielle, with a single A, where
  // RemplacerRessourcesPourTableau has AAffectationPartielle. The table follows each spelling.
  virtual IPtr<IResultat> AjouterRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                 const TD& ADomaineAAjouter, bool AffectationPartielle) = 0;
  // The two week sets are adjacent and of one type: first the weeks to take away from the
  // resource, then the weeks to treat. Swapping them compiles and changes the request.
  virtual IPtr<IResultat> SoustraireRessourceNumero(uint32_t ANumeroCours, uint32_t ANumeroRessource,
                                                    const TD& ADomaineASoustraire, const TD& ADomaineTraitement,
                                                    uint32_t ANumeroRelationCours, bool ARemplacementRess) = 0;
  virtual IPtr<IResultat> ModifierEffectifTableau(const TC& ATableauCours, uint32_t AEffectif, OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierStatusExportVerdaneTableau(const TC& ATableauCours,
                                                             TypeStatusExportationVerdane AStatusExportVerdane,
                                                             OOT AOption) = 0;
  // One grouping number goes with the whole array: courses 5 and 8 with grouping 3 ask for both to
  // be attached to 3.
  virtual IPtr<IResultat> ModifierRegroupementDuTableau(const TC& ATableauCours, uint32_t ANumeroRegroupementCours,
                                                        OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierRespecterPausesTableau(const TC& ATableauCours, bool ARespecterPauses,
                                                         OOT AOption) = 0;
  // These six declarations take numbers 30 to 35, adding first and removing next, each in the
  // order single, array, interval. The array form passes its option by const reference when adding
  // and by value when removing, and an implementation has to match each one. The single form
  // reports one outcome, the array form three counters, and the interval form only its IResultat.
  VT_DISPONIBILITE_UNE(AjouterUneDisponibilite)
  VT_DISPONIBILITE_DU_TABLEAU(AjouterUneDisponibiliteDuTableau, const TypeOptionOperationTableau&)
  VT_DISPONIBILITE_INTERVALLE(AjouterDisponibilite)
  VT_DISPONIBILITE_UNE(EnleverUneDisponibilite)
  VT_DISPONIBILITE_DU_TABLEAU(EnleverUneDisponibiliteDuTableau, TypeOptionOperationTableau)
  VT_DISPONIBILITE_INTERVALLE(EnleverDisponibilite)
  virtual IPtr<IResultat> SupprimerDisponibilitesDuGenre(const uint32_t& ANumeroCours,
                                                         const TypeGenreDisponibilite& AGenre) = 0;
  // The states parameter ends in EnMono, as in ModifierDomainesTableau, but has a small o in
  // Etatsou where the other has a capital. They are two distinct names in the table.
  virtual IPtr<IResultat> SupprimerTableau(const TC& ATableauCours, const TD& ADomaineTraitement,
                                           TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono,
                                           OOT AOption) = 0;
  virtual IPtr<IResultat> MAJRelationsCoursPourPereNumero(const uint32_t& ANumeroCours) = 0;
  virtual IPtr<IResultat> CompacterTableau(const TC& ATableauCours, TC& ATableauCoursDest, OOT AOption) = 0;
  // A split yields two course numbers, the one inside the fraction first and the one outside it
  // second. Both are uint32_t references, so reversing them compiles and exchanges the two halves
  // for the caller.
  virtual IPtr<IResultat> Fractionner(const uint32_t& ANumeroCours, const TD& ADomaineScission,
                                      const uint32_t& ANbSemainesScission, uint32_t& ANoCoursDansFraction,
                                      uint32_t& ANoCoursHorsFraction) = 0;
  virtual IPtr<IResultat> AjouterGroupeDeSalles(const uint32_t& ANumero, const uint32_t& ANumeroGroupeDeSalles,
                                                const TD& ADomaine) = 0;
  virtual IPtr<IResultat> ModifierProprietesPlacementTableau(const TC& ATableauCours, const bool& AFractionnable,
                                                             const TypeMobiliteCours& AMobilite, OOT AOption) = 0;
  // The week sets go in pairs, the weeks to add before the weeks to remove. To move from weeks 3
  // and 4 to week 5, a pair holds 5 and then 3 and 4. All four sets share one type, so their order
  // is the only guard. AOnForce and AOnForcePlacementCours are separate permissions, and setting
  // one does not set the other.
  virtual IPtr<IResultat> ModifierDomainesTableau(
      const TC& ATableauCours, const TD& ADPAAjouter, const TD& ADPAEnlever, const TD& ADCAAjouter,
      const TD& ADCAEnlever, const bool& ADAffecteViaPeriode, const int32_t& ANouvNbSeances, const bool& AOnForce,
      const TypeEnsembleEtatCours& AEtatsOuLeVerrouillageEstActifEnMono, const bool& APlacementSurJourFerie,
      const uint32_t& APlaceFutur, const bool& AOnForcePlacementCours,
      const bool& ADeplacementDomaineAEnleverVersDomaineAJouter, const TD& APeriodeAffichage,
      TC& ATableauCoursDest, OOT AOption) = 0;
  // The resource comes before the courses, unlike in the other array methods. Only a count is
  // handed back: with five courses sent and 3 returned, the caller knows that two were not counted
  // but not which ones.
  virtual IPtr<IResultat> ModifierDomaineRessourceNumeroTableau(
      const uint32_t& ANumeroRessource, const TC& ATableauCours, const TD& ADRCAAjouter, const TD& ADRCAEnlever,
      const bool& ACreerSiInexistante, const bool& AAffecterPartiellement, const bool& ARemplacementRessource,
      uint32_t& ANbCoursTraites, OOT AOption) = 0;
  // ANumeroCree receives the number of the link between the course and the resource.
  // ModifierRelationCours and SupprimerRelationCours take that number, not the number of the
  // course.
  virtual IPtr<IResultat> CreerRelationCours(const uint32_t& ANumeroCours, const uint32_t& ANumeroRessource,
                                             const TD& ADomaine, const bool& ATesterSiRessourceProtegee,
                                             uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierRelationCours(const uint32_t& ANumeroRelationCours, const TD& ADomaine) = 0;
  virtual IPtr<IResultat> SupprimerRelationCours(const uint32_t& ANumeroRelationCours, const bool& AAussiLesFils) = 0;
  // Finds the link by its course and its resource, for a caller that does not hold the link's own
  // number. It has no AAussiLesFils, so a request that must state this goes through
  // SupprimerRelationCours.
  virtual IPtr<IResultat> SupprimerRelationCoursCoursEtRessource(const uint32_t& ANumeroCours,
                                                                 const uint32_t& ANumeroRessource) = 0;

  // A method's number is its rank in this list counted from 3, so the list must follow the
  // declarations exactly: VerrouillerTableau is the nineteenth entry and gets 3 + 18 = 21.
  // Parameter names follow the same rule within each entry. An availability entry takes only the
  // name of its first parameter, because the macro supplies the rest.
  VT_METHODES(
      VT_METHODE(Creer, "ANumeroMatiere", "ADuree", "AListeRessource", "AListeDomaine", "AEstVariable",
                 "ADomaineCours", "ADomainePotentiel", "ANombreSemaine", "AEstMobile", "AEstCumulable",
                 "ANumeroCree"),
      VT_METHODE(DupliquerTableau, "ATableauCours", "ADomaineDeReference", "ATableauCoursDupliques", "AOption"),
      VT_METHODE(ModifierPonderationTableau, "ATableauCours", "ANumeroPonderation", "ADomaineTraitement",
                 "ATableauCoursDest", "AOption"),
      VT_METHODE(ModifierPonderationT2Tableau, "ATableauCours", "ANumeroPonderation", "ADomaineTraitement",
                 "ATableauCoursDest", "AOption"),
      VT_METHODE(ModifierTypologieTableau, "ATableauCours", "ANumeroTypologie", "ADomaineTraitement",
                 "ATableauCoursDest", "AOption"),
      VT_METHODE(ModifierSiteTableau, "ATableauCours", "ANumeroSite", "ADomaineTraitement", "ATableauCoursDest",
                 "AOption"),
      VT_METHODE(ModifierProtection, "ANumeroCours", "AProtection", "AProprietaire"),
      VT_METHODE(CreerProtection, "ANumeroCours", "AGenreAdministre", "ANomAdministre"),
      VT_METHODE(SupprimerProtectionNumero, "ANumeroProtectionCours"),
      VT_METHODE(SupprimerProtections, "ANumeroCours"),
      VT_METHODE(ModifierMemoTableau, "ATableauCours", "AMemo", "ADomaine", "ATableauCoursDest", "AOption"),
      VT_METHODE(ModifierMatiereTableauPere, "ATableauCours", "ANumeroMatiere", "AOption"),
      VT_METHODE(ModifierMatiere, "ANumeroCours", "ANumeroMatiere", "ADomaineTraitement", "ANumeroCoursDest"),
      VT_METHODE(ModifierDureeTableau, "ATableauCours", "ADuree", "AParLeHaut", "AAutoriseSurIndisp",
                 "ADomaineTraitement", "ATableauCOursDest", "AOption"),
      VT_METHODE(ModifierPlaceSurDomaine, "ANumeroCours", "ANumeroCoursDest", "APlace", "AEtat", "ADomaine",
                 "AForcerSurBleu", "AForcerSurRouge", "APlacementSurJourFerie", "AEtatsouLeVerrouillageEstActif",
                 "ADomaineTraitement"),
      VT_METHODE(DepositionnerTableau, "ATableauCours", "AEtatsouLeVerrouillageEstActif", "ADomaineTraitement",
                 "ATableauCoursDest", "AOption"),
      VT_METHODE(RendreNonPlacableTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
      VT_METHODE(RendrePlacableTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
      VT_METHODE(VerrouillerTableau, "ATableauCours", "AOption"),
      VT_METHODE(DeverrouillerTableau, "ATableauCours", "AOption"),
      VT_METHODE(RemplacerRessourcesPourTableau, "ATableauCoursSource", "ATableauCoursDest",
                 "ANumeroAncienneRessource", "ATableauNouvellesRessources", "ADomaineTraitement",
                 "AAffectationPartielle", "AOption"),
      VT_METHODE(AjouterRessourceNumero, "ANumeroCours", "ANumeroRessource", "ADomaineAAjouter",
                 "AffectationPartielle"),
      VT_METHODE(SoustraireRessourceNumero, "ANumeroCours", "ANumeroRessource", "ADomaineASoustraire",
                 "ADomaineTraitement", "ANumeroRelationCours", "ARemplacementRess"),
      VT_METHODE(ModifierEffectifTableau, "ATableauCours", "AEffectif", "AOption"),
      VT_METHODE(ModifierStatusExportVerdaneTableau, "ATableauCours", "AStatusExportVerdane", "AOption"),
      VT_METHODE(ModifierRegroupementDuTableau, "ATableauCours", "ANumeroRegroupementCours", "AOption"),
      VT_METHODE(ModifierRespecterPausesTableau, "ATableauCours", "ARespecterPauses", "AOption"),
      VT_METHODE_DISPONIBILITE_UNE(AjouterUneDisponibilite, "ANumeroCours"),
      VT_METHODE_DISPONIBILITE_DU_TABLEAU(AjouterUneDisponibiliteDuTableau, "ATableauCours"),
      VT_METHODE_DISPONIBILITE_INTERVALLE(AjouterDisponibilite, "ANumeroCours"),
      VT_METHODE_DISPONIBILITE_UNE(EnleverUneDisponibilite, "ANumeroCours"),
      VT_METHODE_DISPONIBILITE_DU_TABLEAU(EnleverUneDisponibiliteDuTableau, "ATableauCours"),
      VT_METHODE_DISPONIBILITE_INTERVALLE(EnleverDisponibilite, "ANumeroCours"),
      VT_METHODE(SupprimerDisponibilitesDuGenre, "ANumeroCours", "AGenre"),
      VT_METHODE(SupprimerTableau, "ATableauCours", "ADomaineTraitement", "AEtatsouLeVerrouillageEstActifEnMono",
                 "AOption"),
      VT_METHODE(MAJRelationsCoursPourPereNumero, "ANumeroCours"),
      VT_METHODE(CompacterTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
      VT_METHODE(Fractionner, "ANumeroCours", "ADomaineScission", "ANbSemainesScission", "ANoCoursDansFraction",
                 "ANoCoursHorsFraction"),
      VT_METHODE(AjouterGroupeDeSalles, "ANumero", "ANumeroGroupeDeSalles", "ADomaine"),
      VT_METHODE(ModifierProprietesPlacementTableau, "ATableauCours", "AFractionnable", "AMobilite", "AOption"),
      VT_METHODE(ModifierDomainesTableau, "ATableauCours", "ADPAAjouter", "ADPAEnlever", "ADCAAjouter",
                 "ADCAEnlever", "ADAffecteViaPeriode", "ANouvNbSeances", "AOnForce",
                 "AEtatsOuLeVerrouillageEstActifEnMono", "APlacementSurJourFerie", "APlaceFutur",
                 "AOnForcePlacementCours", "ADeplacementDomaineAEnleverVersDomaineAJouter", "APeriodeAffichage",
                 "ATableauCoursDest", "AOption"),
      VT_METHODE(ModifierDomaineRessourceNumeroTableau, "ANumeroRessource", "ATableauCours", "ADRCAAjouter",
                 "ADRCAEnlever", "ACreerSiInexistante", "AAffecterPartiellement", "ARemplacementRessource",
                 "ANbCoursTraites", "AOption"),
      VT_METHODE(CreerRelationCours, "ANumeroCours", "ANumeroRessource", "ADomaine", "ATesterSiRessourceProtegee",
                 "ANumeroCree"),
      VT_METHODE(ModifierRelationCours, "ANumeroRelationCours", "ADomaine"),
      VT_METHODE(SupprimerRelationCours, "ANumeroRelationCours", "AAussiLesFils"),
      VT_METHODE(SupprimerRelationCoursCoursEtRessource, "ANumeroCours", "ANumeroRessource"))
};
// Provides the ServiceCours() access, and comes after the struct because it needs the contract to
// be declared.
VT_ACCESSEURS_SERVICE(Cours)

static_assert(NumeroMethode<IServiceCours>("Creer") == 3);
// Fourteen entries come before this one, hence 3 + 14 = 17. An entry added or dropped among them
// stops the build here.
static_assert(NumeroMethode<IServiceCours>("ModifierPlaceSurDomaine") == 17);
// Also checks that the availability macros count as six entries: they fill 30 to 35, and
// SupprimerDisponibilitesDuGenre takes 36.
static_assert(NumeroMethode<IServiceCours>("SupprimerTableau") == 37);
// Pins the last entry, so the total stays at 46. Exchanging two neighbours such as 21 and 22
// leaves these checks true, so the order between the pinned methods has to be kept by hand.
static_assert(NumeroMethode<IServiceCours>("SupprimerRelationCoursCoursEtRessource") == 48);

}  // namespace vt
