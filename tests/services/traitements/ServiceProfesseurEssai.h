/*
 * Declares a test double that can be handed to code expecting a teacher or resource service. A
 * test creates it, sets the public answer fields, runs the code under test through the interface,
 * then reads back the list of noted calls. The overrides share one return type, a pointer to a
 * result, while numbers, counters and tables come back through non-const reference parameters.
 * State lives in three public fields shared by the whole object, so what one call leaves there is
 * still visible to the next. Signatures follow the contract exactly, since `override` turns any
 * drift into a compile error.
 */
#pragma once
// Kept in a unit of its own: the teacher contract has over a hundred methods,
// and compiling the fake beside the tests made the slowest unit of the tree.

#include <string>
#include <vector>

#include "services/traitements/TraitementsVT_Ressource.h"

namespace vt::essai {

// The teacher contract (and with it the resource contract) as a service
// answers it: every call noted, the other answers set by the test.
class TServiceProfesseurEssai : public TServicesBase, public IServiceProfesseur {
  // IServiceRessource is listed in VT_INTERFACES although the class names only IServiceProfesseur
  // as a base: the teacher contract brings the resource contract with it, and both are to be
  // declared. The access label comes after the two macros, so the members below are public
  // whatever access the macros leave behind.
  VT_CLASSE(TServiceProfesseurEssai, TServicesBase)
  VT_INTERFACES(IServiceProfesseur, IServiceRessource)
 public:
  using TServicesBase::TServicesBase;
  // The one override that returns nothing: it reports no result, unlike the contract methods
  // below.
  void RecenserServices() override;
  // Not part of the contract, hence no `override`. It takes the text describing a call and returns
  // the same pointer type as the contract methods, so an override can pass its value straight back
  // as its own result.
  IPtr<IResultat> Noter(const std::string& appel);

  // Three texts stand side by side with the same type, and the name is the middle one; the
  // compiler can't catch them in the wrong order. ANumeroCree is the caller's own variable: a path
  // that doesn't assign it leaves the value it held before the call.
  IPtr<IResultat> Creer(const S&, const S& ANom, const S&, uint32_t& ANumeroCree) override;
  // Takes the genre first, unlike Creer, and separates two numbers with a bool. Only the name, the
  // headcount and the created number are named here; the headcount is the number after the bool,
  // not the one before it.
  IPtr<IResultat> CreerRessource(TypeGenreRessource, const std::string&, const std::string& ANom, const std::string&,
                                 uint32_t, bool, uint32_t AEffectif, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t, const std::string& ANom) override;
  IPtr<IResultat> SupprimerTableau(const TC& ATableauRessources, OOT AOption) override;
  // The option comes last and by const reference, whereas EnleverUneDisponibiliteDuTableau takes
  // it by value. The two look symmetrical but their signatures must not be aligned, or one of them
  // stops overriding the contract.
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC&, const GD&, const TD&, const uint32_t&, const uint32_t&,
                                                   const uint32_t&, const uint32_t&, uint32_t& ANbTotalementTraites,
                                                   uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                   const OOT&) override;
  IPtr<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
  // Two tables of the same type play opposite roles: ATableauPartitions comes in by value,
  // ATableauResultat goes out by reference at the very end. The texts are also taken by value
  // here, which is part of the signature to match.
  IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition,
                                               bool AHorsDecomptesHoraires, std::string AModeleCode,
                                               std::string AModeleNom, uint32_t ANombreACreer, TC ATableauPartitions,
                                               bool ACreerTD, int32_t ATailleMaxDiplEtPart, OOT AOption,
                                               TC& ATableauResultat) override;
  // The created number comes before the bool here but after it in AjouterLien. Mixing up the two
  // orders is caught at compile time, because a uint32_t reference can't bind to a bool.
  IPtr<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree,
                                          bool AObligatoire) override;
  IPtr<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                              uint32_t& ANumeroCree) override;
  // One resource is linked to a whole table, so the output is a count of links rather than a
  // created number.
  IPtr<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TC& ATableauRessources,
                                                    uint32_t& ANbLiensCrees, OOT AOption, bool AObligatoire) override;
  IPtr<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle,
                                       uint32_t& ANumeroCree) override;
  // The personal subject number follows the output parameter, away from the subject number it goes
  // with. The table form below has no output for created numbers, so its caller learns the outcome
  // only from the returned result.
  IPtr<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource,
                                 uint32_t& ANumeroCree, uint32_t ANumeroMatierePerso) override;
  IPtr<IResultat> AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                              TypeGenreRessource AGenreRessource, OOT AOption,
                                              uint32_t ANumeroMatierePerso) override;
  // Groups come before users, and both lists have the same type, so swapping them compiles. The
  // same order holds in the two EnleverProtections forms.
  IPtr<IResultat> AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers,
                                              OOT AOption) override;
  // Four numbers of one type follow each other as two pairs: first and last day, then start and
  // end place. Passing 3, 5, 0, 9 means days 3 to 5 and places 0 to 9; 3, 0, 5, 9 compiles too but
  // means days 3 to 0. The detailed outcome is returned through AResultat.
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine,
                                          const uint32_t& APremierJour, const uint32_t& ADernierJour,
                                          const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
                                          RMD& AResultat) override;
  // A single start and end pair replaces the day and place pairs, and the domain comes before the
  // genre, the reverse of AjouterUneDisponibilite. There is no detailed output either.
  IPtr<IResultat> AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut, const uint32_t& AFin,
                                       const TD& ADomaine, const GD& AGenre) override;
  // The article is a raw pointer, so the type allows null and says nothing about who frees it.
  // Keeping the pointer after the call would need a guarantee that this signature doesn't give.
  IPtr<IResultat> Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) override;
  IPtr<IResultat> ModifierNomTableau(const TC& ATableauRessources, const std::string& ANom, OOT AOption) override;
  IPtr<IResultat> ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) override;
  IPtr<IResultat> ModifierCodeTableau(const TC& ATableauRessources, const std::string& ACode, OOT AOption) override;
  IPtr<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override;
  IPtr<IResultat> ModifierMHJDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresJour, OOT AOption) override;
  IPtr<IResultat> ModifierMHHDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresHebdo, OOT AOption) override;
  IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override;
  IPtr<IResultat> ModifierEffectifDuTableau(const TC& ATableauRessources, uint32_t AEffectif, OOT AOption) override;
  IPtr<IResultat> ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override;
  IPtr<IResultat> MettreAJourEffectifCalcule(uint32_t ANumeroRessource) override;
  IPtr<IResultat> ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) override;
  IPtr<IResultat> ModifierCursusDuTableau(const TC& ATableauRessources, uint32_t ANumeroCursus, OOT AOption) override;
  IPtr<IResultat> ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override;
  IPtr<IResultat> ModifierCalendrierDuTableau(const TC& ATableauRessources, uint32_t ANumeroCalendrier,
                                              OOT AOption) override;
  IPtr<IResultat> ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override;
  IPtr<IResultat> ModifierPublicationTableau(const TC& ATableauRessources, bool AEstPublie, OOT AOption) override;
  IPtr<IResultat> ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                      const std::string& AProprietaire) override;
  IPtr<IResultat> ModifierAccesLimiteTableau(const TC& ATableauRessources, TypeProtectionAcces AProtection,
                                             const std::string& AProprietaire, OOT AOption) override;
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) override;
  IPtr<IResultat> ModifierProprioTableau(const TC& ATableauRessources, const std::string& ACodeUtilisateur,
                                         OOT AOption) override;
  IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) override;
  IPtr<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TD& ADomaine) override;
  IPtr<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                       bool AUniquement) override;
  IPtr<IResultat> ModifierMatierePersoDuTableau(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                                uint32_t ANumeroMatierePerso, bool AUniquement, OOT AOption) override;
  IPtr<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                             bool AObligatoire) override;
  // This method and the next take no argument: they name no resource, so the noted call can
  // identify only the operation.
  IPtr<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override;
  IPtr<IResultat> TransformerLiensObligatoiresEnFacultatifs() override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRessource) override;
  IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) override;
  IPtr<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
  IPtr<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override;
  IPtr<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources, bool AMemeObligatoire,
                                        OOT AOption) override;
  IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, OOT AOption) override;
  IPtr<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) override;
  // Genre comes before subject here, while AjouterMatiere has subject before genre.
  IPtr<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                 uint32_t ANumeroMatiere) override;
  IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) override;
  // Subjects first, then resources. Both tables have the same type, so an inverted call compiles.
  IPtr<IResultat> EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources, OOT AOption) override;
  IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers,
                                     OOT AOption) override;
  IPtr<IResultat> EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers,
                                              OOT AOption) override;
  IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) override;
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine,
                                          const uint32_t& APremierJour, const uint32_t& ADernierJour,
                                          const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
                                          RMD& AResultat) override;
  // The three counters are consecutive references of one type: fully treated, partly treated,
  // protected. For 10 resources split 6, 3 and 1, they read 6, 3, 1 in that order; each must be
  // assigned separately or it keeps the caller's earlier value.
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo,
                                                   const TD& ADomaine, const uint32_t& APremierJour,
                                                   const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut,
                                                   const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites,
                                                   uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                   OOT AOption) override;
  IPtr<IResultat> SupprimerDisponibilites(const uint32_t& ANumeroRessource) override;
  // Unlike the other table forms, this one takes no option.
  IPtr<IResultat> SuppressionDisponibiliteTableau(const TC& ATableauRessources) override;
  IPtr<IResultat> AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
  IPtr<IResultat> ModifierCiviliteDuTableau(const TC& ATableauRessources, uint32_t ANumeroCivilite,
                                            OOT AOption) override;
  IPtr<IResultat> ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) override;
  IPtr<IResultat> ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse, OOT AOption) override;
  IPtr<IResultat> ModifierPrenom(uint32_t ANumeroRessource, const S& APrenom) override;
  IPtr<IResultat> ModifierEmail(uint32_t ANumeroRessource, const S& AEmail) override;
  IPtr<IResultat> ModifierNomJF(uint32_t ANumeroRessource, const S& ANom) override;
  IPtr<IResultat> ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
  IPtr<IResultat> ModifierAdresse1(uint32_t ANumeroRessource, const S& AAdresse) override;
  IPtr<IResultat> ModifierAdresse2(uint32_t ANumeroRessource, const S& AAdresse) override;
  IPtr<IResultat> ModifierCodePostal(uint32_t ANumeroRessource, const S& ACodePostal) override;
  // The town is given by number, whereas the postal code just above is text.
  IPtr<IResultat> ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
  IPtr<IResultat> ModifierTelephonePortable(uint32_t ANumeroRessource, const S& ATelephonePortable) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const S& AIndicatifPortable) override;
  IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources, const S& AIndicatif,
                                                            OOT AOption) override;
  IPtr<IResultat> ModifierTelephoneFixe(uint32_t ANumeroRessource, const S& ATelephoneFixe) override;
  // Service shares are signed in this group, but ModifierQuotiteHebdomadaire and AffecterQuotites
  // take them unsigned. A value of -1 arrives intact here and becomes 4294967295 there.
  IPtr<IResultat> ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite, OOT AOption) override;
  IPtr<IResultat> ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
  IPtr<IResultat> ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
  IPtr<IResultat> ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
  IPtr<IResultat> ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
  IPtr<IResultat> ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
  IPtr<IResultat> ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                 bool AAvecApportHebdo) override;
  IPtr<IResultat> ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
  IPtr<IResultat> ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
  IPtr<IResultat> ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
  IPtr<IResultat> ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                              const TD& ADomaineFiltre) override;
  IPtr<IResultat> AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) override;
  IPtr<IResultat> EnleverQuotites(uint32_t ANumeroProfesseur) override;
  IPtr<IResultat> ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  // The table is passed by value in this method and in the table forms up to
  // GenererAutomatiquementMotDePasseTableau. Changing it to a const reference, as elsewhere, would
  // break the match with the contract.
  IPtr<IResultat> ModifierJoursParAnMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  IPtr<IResultat> ModifierJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
  IPtr<IResultat> ModifierDemiJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) override;
  IPtr<IResultat> AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override;
  IPtr<IResultat> SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome, OOT AOption) override;
  // Takes only the diploma number, with no resource or table, so the call doesn't say whose
  // diploma is meant.
  IPtr<IResultat> SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) override;
  IPtr<IResultat> GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres, OOT AOption) override;
  IPtr<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
  IPtr<IResultat> ModifierReceptionSMSTableau(const TC& ATableauRessources, bool AAvecReceptionSMS,
                                              OOT AOption) override;

  // The answer a test prepares before running the code under test. There is one field for the
  // whole contract, so a test that wants different results from two calls has to change it between
  // them.
  IPtr<IResultat> Reponse;
  // Starts at false so that a new object has this switch off unless a test turns it on. Without
  // the initialiser the value would be indeterminate, as the inherited constructors don't set it.
  bool Leve = false;
  // The noted calls, as text. A vector keeps order and duplicates, so a test can check the
  // sequence as well as the number of calls: the same call noted twice gives two entries, not one.
  std::vector<std::string> Appels;
};

}  // namespace vt::essai
