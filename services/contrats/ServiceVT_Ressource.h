/*
 * Lists as pure virtual methods the operations shared by the kinds of resource, then registers the
 * same list through VT_METHODES so that a method's number can be looked up by name at compile
 * time. Many operations come in two forms, one for a single resource number and one for a table of
 * numbers with a TypeOptionOperationTableau. The outcome returns as an IResultat, while new
 * numbers and counts come back through reference parameters. Some VT_ macros declare two methods
 * at once and have a matching macro in the list, so both places must change together.
 */
#pragma once
// The resource contract: every change that concerns a resource of any kind
// (teachers, groups, classes, TD groups, options, rooms) passes through it:
// creation and copies, names, codes, hour limits, headcounts, cursus and
// calendar, publication, owner and protection, links between resources,
// subjects, availabilities and wishes, deletion. The contracts of each kind
// (IServiceClasse, IServiceProfesseur ...) extend it and answer these
// methods under the same numbers (3 to 62); their own come from 63.
//
// Method numbers are the slot order below; a network order carries them, so
// the order never changes.

#include <string>

#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

struct IServiceRessource : IInvokable {
  // Names IInvokable as the parent contract. The numbers below 3 belong to it, so CreerRessource,
  // the first method declared here, gets 3.
  VT_CONTRAT(IServiceRessource, IInvokable, "{32B01E50-A3AD-4153-90CA-120E403F01B4}")
  using TC = TCardinalDynArray;
  using TS = TStringDynArray;
  using TD = TypeDomaineHebdomadaire;
  using OOT = TypeOptionOperationTableau;
  using GD = TypeGenreDisponibilite;
  using RMD = TypeResultatModificationDisponibilite;

  // The kind of resource is an argument, so this one entry serves several kinds.
  // IServiceSalle::Creer has no such argument, nor a first name or a partition.
  virtual IPtr<IResultat> CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                                         const std::string& APrenom, uint32_t ANumeroPartition,
                                         bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) = 0;
  // Two tables of the same type meet here: ATableauPartitions is an input passed by value, and
  // ATableauResultat, the one non-const reference, is the output. ATailleMaxDiplEtPart is signed,
  // unlike the count ANombreACreer.
  virtual IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition,
                                                       bool AHorsDecomptesHoraires, std::string AModeleCode,
                                                       std::string AModeleNom, uint32_t ANombreACreer,
                                                       TC ATableauPartitions, bool ACreerTD,
                                                       int32_t ATailleMaxDiplEtPart, OOT AOption,
                                                       TC& ATableauResultat) = 0;
  // Has the same four arguments as AjouterLien in another order: ANumeroCree comes before
  // AObligatoire here and after it there. A call moved from one to the other must swap the last
  // two.
  virtual IPtr<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                  uint32_t& ANumeroCree, bool AObligatoire) = 0;
  virtual IPtr<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                                      uint32_t& ANumeroCree) = 0;
  // ANbLiensCrees brings back how many links were created, not the number of one of them, so it
  // cannot serve to address a link later.
  virtual IPtr<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TC& ATableauRessources,
                                                            uint32_t& ANbLiensCrees, OOT AOption,
                                                            bool AObligatoire) = 0;
  virtual IPtr<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle,
                                               uint32_t& ANumeroCree) = 0;
  // ANumeroCree is an output placed before the last input, ANumeroMatierePerso. Resource and
  // subject are both uint32_t, so the compiler does not notice when they are swapped.
  virtual IPtr<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                         TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree,
                                         uint32_t ANumeroMatierePerso) = 0;
  // Table form of AjouterMatiere. An option takes the place of ANumeroCree, so the numbers of what
  // was created do not come back through a parameter.
  virtual IPtr<IResultat> AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                                      TypeGenreRessource AGenreRessource, OOT AOption,
                                                      uint32_t ANumeroMatierePerso) = 0;
  // Groups come first and users second, in two tables of the same type, so a swap compiles.
  // EnleverProtectionsAuTableau takes the same arguments in the same order.
  virtual IPtr<IResultat> AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                      TS ATableauUsers, OOT AOption) = 0;
  // These three macros declare one method each and fill the numbers 13, 14 and 15, just before
  // Modifier. The list below names them in the same order.
  VT_DISPONIBILITE_UNE(AjouterUneDisponibilite)
  VT_DISPONIBILITE_DU_TABLEAU(AjouterUneDisponibiliteDuTableau, const TypeOptionOperationTableau&)
  VT_DISPONIBILITE_INTERVALLE(AjouterDisponibilite)
  virtual IPtr<IResultat> Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) = 0;
  // Declares a pair, the form for one resource and then the form for a table. ModifierNom
  // therefore takes the numbers 17 and 18, and ModifierCode 19 and 20.
  VT_MODIFICATION_ET_TABLEAU(ModifierNom, const std::string&, const TC&)
  VT_MODIFICATION_ET_TABLEAU(ModifierCode, const std::string&, const TC&)
  virtual IPtr<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) = 0;
  virtual IPtr<IResultat> ModifierMHJDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresJour,
                                               OOT AOption) = 0;
  // The weekly limit has its table form first (23) and its single form after (24), while the daily
  // limit above goes the other way (21, then 22). Putting them in a regular order would change the
  // numbers.
  virtual IPtr<IResultat> ModifierMHHDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresHebdo,
                                               OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) = 0;
  virtual IPtr<IResultat> ModifierEffectifDuTableau(const TC& ATableauRessources, uint32_t AEffectif,
                                                    OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) = 0;
  // Takes no headcount, unlike ModifierEffectifSaisi, which stores the one the caller gives. The
  // calculated value is thus the implementation's to find from the resource number.
  virtual IPtr<IResultat> MettreAJourEffectifCalcule(uint32_t ANumeroRessource) = 0;
  virtual IPtr<IResultat> ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) = 0;
  virtual IPtr<IResultat> ModifierCursusDuTableau(const TC& ATableauRessources, uint32_t ANumeroCursus,
                                                  OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) = 0;
  virtual IPtr<IResultat> ModifierCalendrierDuTableau(const TC& ATableauRessources, uint32_t ANumeroCalendrier,
                                                      OOT AOption) = 0;
  // Another pair, with a bool as the new value: the numbers 32 and 33.
  VT_MODIFICATION_ET_TABLEAU(ModifierPublication, bool, const TC&)
  virtual IPtr<IResultat> ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                              const std::string& AProprietaire) = 0;
  virtual IPtr<IResultat> ModifierAccesLimiteTableau(const TC& ATableauRessources, TypeProtectionAcces AProtection,
                                                     const std::string& AProprietaire, OOT AOption) = 0;
  // Carries an owner without a protection. ModifierAccesLimite and its table form take both, so a
  // caller who wants to change just the owner need not know the current protection.
  virtual IPtr<IResultat> ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) = 0;
  virtual IPtr<IResultat> ModifierProprioTableau(const TC& ATableauRessources, const std::string& ACodeUtilisateur,
                                                 OOT AOption) = 0;
  virtual IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) = 0;
  // AAjout gives the direction of the update, so one method covers both cases with the same
  // domain. ADomaine is a const reference and brings nothing back to the caller.
  virtual IPtr<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TD& ADomaine) = 0;
  // Three uint32_t follow one another: resource, subject, then personal subject. The compiler
  // cannot tell them apart, so the order has to be checked at the call.
  virtual IPtr<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                               uint32_t ANumeroMatierePerso, bool AUniquement) = 0;
  virtual IPtr<IResultat> ModifierMatierePersoDuTableau(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                                        uint32_t ANumeroMatierePerso, bool AUniquement,
                                                        OOT AOption) = 0;
  // Finds the link by the resources at its two ends, so the caller does not need the number that
  // AjouterLien gave back.
  virtual IPtr<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1,
                                                                     uint32_t ANumeroRessource2,
                                                                     bool AObligatoire) = 0;
  // Takes no argument, and neither does the next method, so a caller cannot limit either of them
  // to chosen resources.
  virtual IPtr<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() = 0;
  virtual IPtr<IResultat> TransformerLiensObligatoiresEnFacultatifs() = 0;
  // Declares Supprimer and SupprimerTableau, numbers 45 and 46. The table type is handed to the
  // macro, here through the alias TC.
  VT_SUPPRESSIONS(const TC&)
  virtual IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) = 0;
  virtual IPtr<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1,
                                                               uint32_t ANumeroRessource2) = 0;
  // Names the two ends as SupprimerRelationsEntreLesRessources does, and adds AMemeObligatoire, by
  // which the caller says whether mandatory links are included.
  virtual IPtr<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                        bool AMemeObligatoire) = 0;
  virtual IPtr<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources,
                                                bool AMemeObligatoire, OOT AOption) = 0;
  // Needs no table of the resources at the other end, which SupprimerLiensTableau asks for, but
  // keeps the same flag and option.
  virtual IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, OOT AOption) = 0;
  virtual IPtr<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) = 0;
  // The kind comes before the subject here, while AjouterMatiere takes the subject before the
  // kind.
  virtual IPtr<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                         uint32_t ANumeroMatiere) = 0;
  virtual IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) = 0;
  // Subjects come first and resources second, the reverse of AjouterMatiereAuxRessources. Both
  // tables are of type TC, so a swapped call compiles.
  virtual IPtr<IResultat> EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources,
                                                       OOT AOption) = 0;
  virtual IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers,
                                             OOT AOption) = 0;
  virtual IPtr<IResultat> EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                      TS ATableauUsers, OOT AOption) = 0;
  virtual IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) = 0;
  // Removal has the single and the table form, numbers 59 and 60, but no counterpart here to the
  // interval form used for adding.
  VT_DISPONIBILITE_UNE(EnleverUneDisponibilite)
  VT_DISPONIBILITE_DU_TABLEAU(EnleverUneDisponibiliteDuTableau, TypeOptionOperationTableau)
  virtual IPtr<IResultat> SupprimerDisponibilites(const uint32_t& ANumeroRessource) = 0;
  // Takes no option, unlike EffacerIdentifiantTableau and the other table forms written out above.
  // It is the last method, so an addition to this contract would move the first number of the
  // contracts that extend it.
  virtual IPtr<IResultat> SuppressionDisponibiliteTableau(const TC& ATableauRessources) = 0;

  // Follows the declarations one by one, names in parameter order. A macro that declared a pair
  // needs an entry that registers a pair: VT_METHODES_MODIFICATION answers
  // VT_MODIFICATION_ET_TABLEAU, and VT_METHODES_SUPPRESSION answers VT_SUPPRESSIONS. An entry left
  // out or added changes the count of 60 checked below; two neighbours swapped may pass the
  // checks, since they test a few positions.
  VT_METHODES(
      VT_METHODE(CreerRessource, "AGenre", "ACode", "ANom", "APrenom", "ANumeroPartition", "ACreerRelationsTDs",
                 "AEffectif", "ANumeroCree"),
      VT_METHODE(Dupliquer, "ANumeroRessource", "ANumeroPartition", "ANumeroCree"),
      VT_METHODE(CreationAutomatiqueTDOptions, "AAvecCodePromo", "AAvecNomPromo", "AAvecNomPartition",
                 "AHorsDecomptesHoraires", "AModeleCode", "AModeleNom", "ANombreACreer", "ATableauPartitions",
                 "ACreerTD", "ATailleMaxDiplEtPart", "AOption", "ATableauResultat"),
      VT_METHODE(CreerRelationRessources, "ANumeroRessource1", "ANumeroRessource2", "ANumeroCree", "AObligatoire"),
      VT_METHODE(AjouterLien, "ANumeroRessource1", "ANumeroRessource2", "AObligatoire", "ANumeroCree"),
      VT_METHODE(AjouterLiensAvecTableauRessources, "ANumeroRessource", "ATableauRessources", "ANbLiensCrees",
                 "AOption", "AObligatoire"),
      VT_METHODE(AjouterLibelleClasse, "ANumeroRessource", "ALibelle", "ANumeroCree"),
      VT_METHODE(AjouterMatiere, "ANumeroRessource", "ANumeroMatiere", "AGenreRessource", "ANumeroCree",
                 "ANumeroMatierePerso"),
      VT_METHODE(AjouterMatiereAuxRessources, "ATableauRessources", "ANumeroMatiere", "AGenreRessource", "AOption",
                 "ANumeroMatierePerso"),
      VT_METHODE(AjouterProtectionsAuTableau, "ATableauRessources", "ATableauGroupes", "ATableauUsers", "AOption"),
      VT_METHODE_DISPONIBILITE_UNE(AjouterUneDisponibilite, "ANumeroRessource"),
      VT_METHODE_DISPONIBILITE_DU_TABLEAU(AjouterUneDisponibiliteDuTableau, "ATableauRessources"),
      VT_METHODE_DISPONIBILITE_INTERVALLE(AjouterDisponibilite, "ANumeroRessource"),
      VT_METHODE(Modifier, "ANumeroRessource", "ARessource"),
      VT_METHODES_MODIFICATION(ModifierNom, "ANumeroRessource", "ANom", "ATableauRessources"),
      VT_METHODES_MODIFICATION(ModifierCode, "ANumeroRessource", "ACode", "ATableauRessources"),
      VT_METHODE(ModifierMaxHeuresJour, "ANumeroRessource", "AMaxHeuresJour"),
      VT_METHODE(ModifierMHJDuTableau, "ATableauRessources", "AMaxHeuresJour", "AOption"),
      VT_METHODE(ModifierMHHDuTableau, "ATableauRessources", "AMaxHeuresHebdo", "AOption"),
      VT_METHODE(ModifierMaxHeuresHebdo, "ANumeroRessource", "AMaxHeuresHebdo"),
      VT_METHODE(ModifierEffectifDuTableau, "ATableauRessources", "AEffectif", "AOption"),
      VT_METHODE(ModifierEffectifSaisi, "ANumeroRessource", "AEffectif"),
      VT_METHODE(MettreAJourEffectifCalcule, "ANumeroRessource"),
      VT_METHODE(ModifierCursus, "ANumeroRessource", "ANumeroCursus"),
      VT_METHODE(ModifierCursusDuTableau, "ATableauRessources", "ANumeroCursus", "AOption"),
      VT_METHODE(ModifierCalendrier, "ANumeroRessource", "ANumeroCalendrier"),
      VT_METHODE(ModifierCalendrierDuTableau, "ATableauRessources", "ANumeroCalendrier", "AOption"),
      VT_METHODES_MODIFICATION(ModifierPublication, "ANumeroRessource", "AEstPublie", "ATableauRessources"),
      VT_METHODE(ModifierAccesLimite, "ANumeroRessource", "AProtection", "AProprietaire"),
      VT_METHODE(ModifierAccesLimiteTableau, "ATableauRessources", "AProtection", "AProprietaire", "AOption"),
      VT_METHODE(ModifierProprio, "ANumeroRessource", "AProprietaire"),
      VT_METHODE(ModifierProprioTableau, "ATableauRessources", "ACodeUtilisateur", "AOption"),
      VT_METHODE(ModifierIdentifiant, "ANumeroRessource", "AIdentifiant"),
      VT_METHODE(MettreAJourDomaineModifie, "ANumeroRessource", "AAjout", "ADomaine"),
      VT_METHODE(ModifierMatierePerso, "ANumeroRessource", "ANumeroMatiere", "ANumeroMatierePerso", "AUniquement"),
      VT_METHODE(ModifierMatierePersoDuTableau, "ATableauRessources", "ANumeroMatiere", "ANumeroMatierePerso",
                 "AUniquement", "AOption"),
      VT_METHODE(ModifierObligatoireLiensEntreLesRessources, "ANumeroRessource1", "ANumeroRessource2",
                 "AObligatoire"),
      VT_METHODE(TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns),
      VT_METHODE(TransformerLiensObligatoiresEnFacultatifs),
      VT_METHODES_SUPPRESSION("ANumeroRessource", "ATableauRessources"),
      VT_METHODE(EffacerIdentifiantTableau, "ATableauRessources", "AOption"),
      VT_METHODE(SupprimerRelationsEntreLesRessources, "ANumeroRessource1", "ANumeroRessource2"),
      VT_METHODE(SupprimerLien, "ANumeroRessource1", "ANumeroRessource2", "AMemeObligatoire"),
      VT_METHODE(SupprimerLiensTableau, "ANumeroRessource1", "ATableauRessources", "AMemeObligatoire", "AOption"),
      VT_METHODE(SupprimerTousLesLiens, "ANumeroRessource", "AMemeObligatoire", "AOption"),
      VT_METHODE(EffacerLibelleClasse, "ANumeroRessource"),
      VT_METHODE(EnleverMatiere, "ANumeroRessource", "AGenreRessource", "ANumeroMatiere"),
      VT_METHODE(EnleverToutesLesMatieres, "ANumeroRessource", "AOption"),
      VT_METHODE(EnleverMatieresDesRessources, "ATabMatieres", "ATabRessources", "AOption"),
      VT_METHODE(EnleverProtections, "ANumeroRessource", "ATableauGroupes", "ATableauUsers", "AOption"),
      VT_METHODE(EnleverProtectionsAuTableau, "ATableauRessources", "ATableauGroupes", "ATableauUsers", "AOption"),
      VT_METHODE(EnleverToutesLesProtections, "ANumeroRessource", "AOption"),
      VT_METHODE_DISPONIBILITE_UNE(EnleverUneDisponibilite, "ANumeroRessource"),
      VT_METHODE_DISPONIBILITE_DU_TABLEAU(EnleverUneDisponibiliteDuTableau, "ATableauRessources"),
      VT_METHODE(SupprimerDisponibilites, "ANumeroRessource"),
      VT_METHODE(SuppressionDisponibiliteTableau, "ATableauRessources"))
};
// The argument is the contract's name without its IService prefix, so renaming the struct means
// changing it here too.
VT_ACCESSEURS_SERVICE(Ressource)

static_assert(NombreMethodesContrat<IServiceRessource>() == 60);
// Thirteen methods come before Modifier, so its number is 3 + 13 = 16. This catches a shift in the
// creation and addition methods.
static_assert(NumeroMethode<IServiceRessource>("Modifier") == 16);
// Between Modifier and Supprimer stand 28 methods, 22 declared singly and 3 pairs, so the number
// is 16 + 28 + 1 = 45.
static_assert(NumeroMethode<IServiceRessource>("Supprimer") == 45);
// The last of 60 methods starting at 3 has the number 3 + 60 - 1 = 62, which leaves 63 as the
// first one for a contract that extends this one.
static_assert(NumeroMethode<IServiceRessource>("SuppressionDisponibiliteTableau") == 62);

}  // namespace vt
