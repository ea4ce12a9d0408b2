/*
 * Stands in for a service in tests: it carries out no change, but logs each call in Appels and
 * answers with the prepared Reponse, or throws it when Leve is set. Nearly all methods go through
 * Noter with just their own name. Arguments show in four entries only: Creer, CreerRessource,
 * ModifierNom and SupprimerTableau. A test sets Reponse and Leve before the call, then reads
 * Appels to see what was called and in what order.
 */
#include "tests/services/traitements/ServiceProfesseurEssai.h"

#include "database/transactions/ResultatsBase.h"

namespace vt::essai {

void TServiceProfesseurEssai::RecenserServices() {
  // One object answers for two contracts, each registered under its own identifier with a separate
  // proxy.
  RecenserService(IServiceRessource::IID, Nouveau<TProxyAutoServiceInvocable>());
  RecenserService(IServiceProfesseur::IID, Nouveau<TProxyAutoServiceInvocable>());
}

IPtr<IResultat> TServiceProfesseurEssai::Noter(const std::string& appel) {
  // Logged before the throw, so a call that fails is still found in Appels. The log grows by one
  // entry per call and is not emptied here.
  Appels.push_back(appel);
  // The same Reponse serves both ways of failing: returned as a result, or wrapped in an
  // exception. A test can thus run its caller through both paths with the same message.
  if (Leve) throw EResultat(Reponse);
  return Reponse;
}

IPtr<IResultat> TServiceProfesseurEssai::Creer(const S&, const S& ANom, const S&, uint32_t& ANumeroCree) {
  // Set before Noter, which may throw, so the caller finds 0 and not an old number on every path.
  // Even a successful answer gives 0, so no test can count on a real number from here.
  ANumeroCree = 0;
  return Noter("Creer " + ANom);
}

IPtr<IResultat> TServiceProfesseurEssai::CreerRessource(TypeGenreRessource, const std::string&, const std::string& ANom,
                                                        const std::string&, uint32_t, bool, uint32_t AEffectif,
                                                        uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  // The entry joins the name and the headcount with spaces: name "A" and 30 give "CreerRessource A
  // 30". Tests compare this text, so its spacing and order matter.
  return Noter("CreerRessource " + ANom + " " + std::to_string(AEffectif));
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierNom(uint32_t, const std::string& ANom) {
  // The new name is logged but not the number of the resource, so two calls on different resources
  // with the same name leave equal entries.
  return Noter("ModifierNom " + ANom);
}

// The one method that builds its own answer. The table {1, 2, 3, 4} is logged as "SupprimerTableau
// 4", then 2 and 4 are reported as failures and 1 and 3 are counted as successes.
IPtr<IResultat> TServiceProfesseurEssai::SupprimerTableau(const TC& ATableauRessources, OOT AOption) {
  // The returned value is dropped because the entry is all that is wanted here. With Leve set,
  // this call throws and the method ends.
  Noter("SupprimerTableau " + std::to_string(ATableauRessources.size()));
  // A prepared answer replaces the even and odd rule, which lets a test impose a total failure.
  if (Leve || Reponse) return Reponse;
  // The even numbers are refused.
  auto* resultat = Nouveau<TResultatBaseSuppressionTableauPartielle>(static_cast<TNetXi*>(nullptr));
  // Adopted before the loop, so the result is released if adding a failure throws.
  IPtr<IResultat> garde = AdopterResultat(resultat);
  // The number 0 is even and therefore refused. An empty table, or one with only odd numbers,
  // still gets a partial result object and not nil, so a caller must look into the result rather
  // than test the pointer.
  for (uint32_t n : ATableauRessources)
    if (n % 2 == 0)
      resultat->AjouterEchec(n);
    else
      resultat->CompterSucces();
  return garde;
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterUneDisponibiliteDuTableau(
    const TC&, const GD&, const TD&, const uint32_t&, const uint32_t&, const uint32_t&, const uint32_t&,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, const OOT&) {
  // Three different values, so a caller that mixes up the counters is caught. They are fixed and
  // have no relation to the size of the table, and they are set before Noter so that they stand
  // even when it throws.
  ANbTotalementTraites = 3;
  ANbTraitesPartiellement = 2;
  ANbProteges = 1;
  return Noter("AjouterUneDisponibiliteDuTableau");
}

// ANumeroCree is not written, unlike in Creer, so it keeps the value the caller gave it. The same
// holds for the other creating methods below.
IPtr<IResultat> TServiceProfesseurEssai::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition,
                                                   uint32_t& ANumeroCree) {
  return Noter("Dupliquer");
}

// ATableauResultat comes back as it was passed: neither emptied nor filled, whatever ANombreACreer
// asks for.
IPtr<IResultat> TServiceProfesseurEssai::CreationAutomatiqueTDOptions(
    bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires,
    std::string AModeleCode, std::string AModeleNom, uint32_t ANombreACreer, TC ATableauPartitions, bool ACreerTD,
    int32_t ATailleMaxDiplEtPart, OOT AOption, TC& ATableauResultat) {
  return Noter("CreationAutomatiqueTDOptions");
}

// The created number comes before the flag here and after it in AjouterLien, which otherwise takes
// the same arguments. Both orders come from the contracts and must be kept.
IPtr<IResultat> TServiceProfesseurEssai::CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                                 uint32_t& ANumeroCree, bool AObligatoire) {
  return Noter("CreerRelationRessources");
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                     bool AObligatoire, uint32_t& ANumeroCree) {
  return Noter("AjouterLien");
}

// ANbLiensCrees stays as the caller set it and does not reflect the size of the table.
IPtr<IResultat> TServiceProfesseurEssai::AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource,
                                                                           const TC& ATableauRessources,
                                                                           uint32_t& ANbLiensCrees, OOT AOption,
                                                                           bool AObligatoire) {
  return Noter("AjouterLiensAvecTableauRessources");
}

// The label is left out of the entry, so a test can tell that the call was made but not with which
// text.
IPtr<IResultat> TServiceProfesseurEssai::AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle,
                                                              uint32_t& ANumeroCree) {
  return Noter("AjouterLibelleClasse");
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                        TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree,
                                                        uint32_t ANumeroMatierePerso) {
  return Noter("AjouterMatiere");
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterMatiereAuxRessources(const TC& ATableauRessources,
                                                                     uint32_t ANumeroMatiere,
                                                                     TypeGenreRessource AGenreRessource, OOT AOption,
                                                                     uint32_t ANumeroMatierePerso) {
  return Noter("AjouterMatiereAuxRessources");
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                                     TS ATableauUsers, OOT AOption) {
  return Noter("AjouterProtectionsAuTableau");
}

// AResultat is not filled, so what the caller reads in it after the call is its own initial value.
// The variant for a table, above, does set its counters.
IPtr<IResultat> TServiceProfesseurEssai::AjouterUneDisponibilite(
    const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour,
    const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) {
  return Noter("AjouterUneDisponibilite");
}

// The bounds come before the domain and the genre, the reverse of AjouterUneDisponibilite. Three
// of the arguments are plain numbers, so exchanging two of them would compile without a word.
IPtr<IResultat> TServiceProfesseurEssai::AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut,
                                                              const uint32_t& AFin, const TD& ADomaine,
                                                              const GD& AGenre) {
  return Noter("AjouterDisponibilite");
}

// ARessource is neither dereferenced, kept nor destroyed: a null pointer is accepted, and the
// object remains the caller's.
IPtr<IResultat> TServiceProfesseurEssai::Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) {
  return Noter("Modifier");
}

// Unlike ModifierNom, the entry does not include the name, so a test has to expect exactly
// "ModifierNomTableau".
IPtr<IResultat> TServiceProfesseurEssai::ModifierNomTableau(const TC& ATableauRessources, const std::string& ANom,
                                                            OOT AOption) {
  return Noter("ModifierNomTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) {
  return Noter("ModifierCode");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCodeTableau(const TC& ATableauRessources, const std::string& ACode,
                                                             OOT AOption) {
  return Noter("ModifierCodeTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) {
  return Noter("ModifierMaxHeuresJour");
}

// The entry repeats the method's short name, which does not begin with "ModifierMaxHeuresJour". A
// search for that text in the log finds only the calls for a single resource.
IPtr<IResultat> TServiceProfesseurEssai::ModifierMHJDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresJour,
                                                              OOT AOption) {
  return Noter("ModifierMHJDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierMHHDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresHebdo,
                                                              OOT AOption) {
  return Noter("ModifierMHHDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) {
  return Noter("ModifierMaxHeuresHebdo");
}

// The headcount is not logged here, although CreerRessource logs its own.
IPtr<IResultat> TServiceProfesseurEssai::ModifierEffectifDuTableau(const TC& ATableauRessources, uint32_t AEffectif,
                                                                   OOT AOption) {
  return Noter("ModifierEffectifDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) {
  return Noter("ModifierEffectifSaisi");
}

// Nothing is calculated: the call leaves its entry and gives the prepared answer.
IPtr<IResultat> TServiceProfesseurEssai::MettreAJourEffectifCalcule(uint32_t ANumeroRessource) {
  return Noter("MettreAJourEffectifCalcule");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) {
  return Noter("ModifierCursus");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCursusDuTableau(const TC& ATableauRessources, uint32_t ANumeroCursus,
                                                                 OOT AOption) {
  return Noter("ModifierCursusDuTableau");
}

// The calendar number is not checked, so 0 or an unknown number gets the same answer as a valid
// one. To test a refusal, set Reponse beforehand.
IPtr<IResultat> TServiceProfesseurEssai::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
  return Noter("ModifierCalendrier");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCalendrierDuTableau(const TC& ATableauRessources,
                                                                     uint32_t ANumeroCalendrier, OOT AOption) {
  return Noter("ModifierCalendrierDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) {
  return Noter("ModifierPublication");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierPublicationTableau(const TC& ATableauRessources, bool AEstPublie,
                                                                    OOT AOption) {
  return Noter("ModifierPublicationTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                                             const std::string& AProprietaire) {
  return Noter("ModifierAccesLimite");
}

// Both the protection and the owner are dropped. Only the suffix "Tableau" separates this entry
// from that of ModifierAccesLimite.
IPtr<IResultat> TServiceProfesseurEssai::ModifierAccesLimiteTableau(const TC& ATableauRessources,
                                                                    TypeProtectionAcces AProtection,
                                                                    const std::string& AProprietaire, OOT AOption) {
  return Noter("ModifierAccesLimiteTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) {
  return Noter("ModifierProprio");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierProprioTableau(const TC& ATableauRessources,
                                                                const std::string& ACodeUtilisateur, OOT AOption) {
  return Noter("ModifierProprioTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierIdentifiant(uint32_t ANumeroRessource,
                                                             const std::string& AIdentifiant) {
  return Noter("ModifierIdentifiant");
}

// AAjout does not appear in the entry, so adding and removing a domain look alike in the log.
IPtr<IResultat> TServiceProfesseurEssai::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout,
                                                                   const TD& ADomaine) {
  return Noter("MettreAJourDomaineModifie");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                                              uint32_t ANumeroMatierePerso, bool AUniquement) {
  return Noter("ModifierMatierePerso");
}

// Five arguments are reduced to one name. A test that must tell AUniquement true from false needs
// the value added to the entry, which would change the text that existing comparisons expect.
IPtr<IResultat> TServiceProfesseurEssai::ModifierMatierePersoDuTableau(const TC& ATableauRessources,
                                                                       uint32_t ANumeroMatiere,
                                                                       uint32_t ANumeroMatierePerso, bool AUniquement,
                                                                       OOT AOption) {
  return Noter("ModifierMatierePersoDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1,
                                                                                    uint32_t ANumeroRessource2,
                                                                                    bool AObligatoire) {
  return Noter("ModifierObligatoireLiensEntreLesRessources");
}

// Takes no argument, so here the name describes the call completely.
IPtr<IResultat> TServiceProfesseurEssai::TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() {
  return Noter("TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns");
}

IPtr<IResultat> TServiceProfesseurEssai::TransformerLiensObligatoiresEnFacultatifs() {
  return Noter("TransformerLiensObligatoiresEnFacultatifs");
}

// The refusal of even numbers belongs to SupprimerTableau alone. Deleting one resource gives
// Reponse whatever its number, so a loop over this method and one call with a table can give
// different outcomes.
IPtr<IResultat> TServiceProfesseurEssai::Supprimer(uint32_t ANumeroRessource) { return Noter("Supprimer"); }

IPtr<IResultat> TServiceProfesseurEssai::EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) {
  return Noter("EffacerIdentifiantTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1,
                                                                              uint32_t ANumeroRessource2) {
  return Noter("SupprimerRelationsEntreLesRessources");
}

IPtr<IResultat> TServiceProfesseurEssai::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                       bool AMemeObligatoire) {
  return Noter("SupprimerLien");
}

// The table's size is not added to the entry, in contrast with SupprimerTableau.
IPtr<IResultat> TServiceProfesseurEssai::SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources,
                                                               bool AMemeObligatoire, OOT AOption) {
  return Noter("SupprimerLiensTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire,
                                                               OOT AOption) {
  return Noter("SupprimerTousLesLiens");
}

IPtr<IResultat> TServiceProfesseurEssai::EffacerLibelleClasse(uint32_t ANumeroRessource) {
  return Noter("EffacerLibelleClasse");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                                        uint32_t ANumeroMatiere) {
  return Noter("EnleverMatiere");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) {
  return Noter("EnleverToutesLesMatieres");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources,
                                                                      OOT AOption) {
  return Noter("EnleverMatieresDesRessources");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes,
                                                            TS ATableauUsers, OOT AOption) {
  return Noter("EnleverProtections");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes,
                                                                     TS ATableauUsers, OOT AOption) {
  return Noter("EnleverProtectionsAuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) {
  return Noter("EnleverToutesLesProtections");
}

// As in the adding method, AResultat is left as the caller passed it.
IPtr<IResultat> TServiceProfesseurEssai::EnleverUneDisponibilite(
    const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour,
    const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) {
  return Noter("EnleverUneDisponibilite");
}

// The three counters are not written, whereas AjouterUneDisponibiliteDuTableau gives 3, 2 and 1. A
// caller that displays them shows its own initial values, so it has to initialise them first.
IPtr<IResultat> TServiceProfesseurEssai::EnleverUneDisponibiliteDuTableau(
    const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour,
    const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, OOT AOption) {
  return Noter("EnleverUneDisponibiliteDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::SupprimerDisponibilites(const uint32_t& ANumeroRessource) {
  return Noter("SupprimerDisponibilites");
}

// The entry begins with "Suppression" while the single variant's begins with "Supprimer", so a
// search on either word misses the other.
IPtr<IResultat> TServiceProfesseurEssai::SuppressionDisponibiliteTableau(const TC& ATableauRessources) {
  return Noter("SuppressionDisponibiliteTableau");
}

// Also leaves ANumeroCree untouched, so the caller must give it a value before reading it.
IPtr<IResultat> TServiceProfesseurEssai::AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  return Noter("AjouterQuotites");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) {
  return Noter("ModifierCivilite");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCiviliteDuTableau(const TC& ATableauRessources,
                                                                   uint32_t ANumeroCivilite, OOT AOption) {
  return Noter("ModifierCiviliteDuTableau");
}

// The password is kept out of the log, which holds the method's name only. The variant for a table
// does the same.
IPtr<IResultat> TServiceProfesseurEssai::ModifierMotDePasse(uint32_t ANumeroRessource, const S& AMotDePasse) {
  return Noter("ModifierMotDePasse");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierMotDePasseDuTableau(const TC& ATableauRessources, const S& AMotDePasse,
                                                                     OOT AOption) {
  return Noter("ModifierMotDePasseDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierPrenom(uint32_t ANumeroRessource, const S& APrenom) {
  return Noter("ModifierPrenom");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierEmail(uint32_t ANumeroRessource, const S& AEmail) {
  return Noter("ModifierEmail");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierNomJF(uint32_t ANumeroRessource, const S& ANom) {
  return Noter("ModifierNomJF");
}

// The date is not logged or validated, so any TDateTime gets the prepared answer.
IPtr<IResultat> TServiceProfesseurEssai::ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) {
  return Noter("ModifierDate");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierAdresse1(uint32_t ANumeroRessource, const S& AAdresse) {
  return Noter("ModifierAdresse1");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierAdresse2(uint32_t ANumeroRessource, const S& AAdresse) {
  return Noter("ModifierAdresse2");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierCodePostal(uint32_t ANumeroRessource, const S& ACodePostal) {
  return Noter("ModifierCodePostal");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) {
  return Noter("ModifierVille");
}

// This name is also the beginning of the two Indicatif entries below. Comparing whole entries
// tells them apart, while a search by prefix would count all three.
IPtr<IResultat> TServiceProfesseurEssai::ModifierTelephonePortable(uint32_t ANumeroRessource,
                                                                   const S& ATelephonePortable) {
  return Noter("ModifierTelephonePortable");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource,
                                                                            const S& AIndicatifPortable) {
  return Noter("ModifierTelephonePortableIndicatif");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierTelephonePortableIndicatifTableau(const TC& ATableauRessources,
                                                                                   const S& AIndicatif, OOT AOption) {
  return Noter("ModifierTelephonePortableIndicatifTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierTelephoneFixe(uint32_t ANumeroRessource, const S& ATelephoneFixe) {
  return Noter("ModifierTelephoneFixe");
}

// Here the entry speaks of ApportAnnuel although the argument is called AQuotite. Its counterpart
// for one resource is not recognisable by name, so tests should rely on the literal text.
IPtr<IResultat> TServiceProfesseurEssai::ModifierApportAnnuelDuTableau(const TC& ATableauRessources, int32_t AQuotite,
                                                                       OOT AOption) {
  return Noter("ModifierApportAnnuelDuTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) {
  return Noter("ModifierQuotiteService");
}

// The number of months is signed and has no range check: a negative value or one above 12 is
// accepted like any other.
IPtr<IResultat> TServiceProfesseurEssai::ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) {
  return Noter("ModifierNombreMoisDeTravail");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierModeCalculHS(uint32_t ANumeroRessource,
                                                              TypeModeCalculHS AModeCalculHS) {
  return Noter("ModifierModeCalculHS");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteMensuelle(uint32_t ANumeroRessource,
                                                                  int32_t AQuotiteMensuelle) {
  return Noter("ModifierQuotiteMensuelle");
}

// This name is a prefix of the MaxHebdo and MaxCycle entries, so here too an exact comparison is
// needed.
IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) {
  return Noter("ModifierQuotiteT1");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur,
                                                        bool AAvecApportHebdo) {
  return Noter("ModifierStatut");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) {
  return Noter("ModifierQuotiteT3");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource,
                                                                   int32_t AQuotiteT1MaxHebdo) {
  return Noter("ModifierQuotiteT1MaxHebdo");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource,
                                                                   int32_t AQuotiteT1MaxCycle) {
  return Noter("ModifierQuotiteT1MaxCycle");
}

// The quota is unsigned here and signed in most of the neighbouring methods, so a negative value
// passed to it would turn into a very large number.
IPtr<IResultat> TServiceProfesseurEssai::ModifierQuotiteHebdomadaire(uint32_t ANumeroProfesseur, uint32_t AQuotite,
                                                                     const TD& ADomaineFiltre) {
  return Noter("ModifierQuotiteHebdomadaire");
}

IPtr<IResultat> TServiceProfesseurEssai::AffecterQuotites(uint32_t ANumeroProfesseur, uint32_t AQuotiteService) {
  return Noter("AffecterQuotites");
}

IPtr<IResultat> TServiceProfesseurEssai::EnleverQuotites(uint32_t ANumeroProfesseur) {
  return Noter("EnleverQuotites");
}

// The value is accepted without limits, so a caller's own checks can be tested by making sure that
// no entry appears for a value it should refuse.
IPtr<IResultat> TServiceProfesseurEssai::ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return Noter("ModifierJoursParAnMaximum");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierJoursParAnMaximumTableau(TC ATableau, int32_t AValeur, OOT AOption) {
  return Noter("ModifierJoursParAnMaximumTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) {
  return Noter("ModifierJoursParSemaineMaximum");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur,
                                                                               OOT AOption) {
  return Noter("ModifierJoursParSemaineMaximumTableau");
}

// "DemiJours" comes right after "Modifier", so this entry is not found by a search for
// "ModifierJoursParSemaineMaximum".
IPtr<IResultat> TServiceProfesseurEssai::ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource,
                                                                            int32_t AValeur) {
  return Noter("ModifierDemiJoursParSemaineMaximum");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierDemiJoursParSemaineMaximumTableau(TC ATableau, int32_t AValeur,
                                                                                   OOT AOption) {
  return Noter("ModifierDemiJoursParSemaineMaximumTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::AjouterDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome,
                                                                           OOT AOption) {
  return Noter("AjouterDiplomePreferentielTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::SupprimerDiplomePreferentielTableau(TC ATableau, uint32_t ANumeroDiplome,
                                                                             OOT AOption) {
  return Noter("SupprimerDiplomePreferentielTableau");
}

// Takes the number of the diploma and no table. The name is the beginning of the table variant's
// entry, and only the whole text separates the two.
IPtr<IResultat> TServiceProfesseurEssai::SupprimerDiplomePreferentiel(uint32_t ANumeroDiplome) {
  return Noter("SupprimerDiplomePreferentiel");
}

// No password is generated and the requested length is not examined, so 0 passes as well.
IPtr<IResultat> TServiceProfesseurEssai::GenererAutomatiquementMotDePasseTableau(TC ATableau, uint32_t ANbCarcateres,
                                                                                 OOT AOption) {
  return Noter("GenererAutomatiquementMotDePasseTableau");
}

IPtr<IResultat> TServiceProfesseurEssai::ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) {
  return Noter("ModifierReceptionSMS");
}

// The flag is not logged, so switching reception on and switching it off leave the same entry.
IPtr<IResultat> TServiceProfesseurEssai::ModifierReceptionSMSTableau(const TC& ATableauRessources,
                                                                     bool AAvecReceptionSMS, OOT AOption) {
  return Noter("ModifierReceptionSMSTableau");
}

}  // namespace vt::essai
