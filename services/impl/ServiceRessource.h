#pragma once
// The resource service: every change of a resource of any kind passes
// through it. It opens no user operation; a changing method is one
// transaction (nested in its caller's), rolled back whole when refused.
// Array methods run the services' one array loop (ExecuterSurTableau,
// CadreServices.h): each element is one call of the single method, so in its
// own transaction; the name and code arrays add one around the loop under
// OOT_AnnulerSiErreur, so that a failure there undoes the whole array.
//
// What other services do when a resource is born or deleted (the quotas of a
// teacher, the first partition of a class, room labels, programmes,
// students, families, contributions, letters ...) goes through the ports
// below: the services of each kind fill them as they come. An empty entry
// means that layer holds nothing yet, and the step is skipped; only a
// class's partitions are then made and deleted here, so that a class never
// lacks its first partition nor leaves partitions behind.
//
// Rights are asked by kind: teachers, classes, TD groups and options
// (together), rooms; groups ask for none. Writing a whole record (Modifier)
// keeps the stored kind: a record of another kind is refused, so the right of
// one kind never changes a resource of another.
//
// Argument numbers are article numbers; the proxy's serialisers carry them
// across a connection as IDENTs of their tables (TablesArgumentsRessource):
// resources, partitions (ANumeroPartition, ATableauPartitions), links
// (ANumeroCree of AjouterLien), labels, subjects, cursus and calendars.

#include <functional>
#include <span>
#include <string>

#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ServiceDonnee.h"

namespace vt {

struct TypeRessourceXi;
struct TypeTableArgument;

// The tables of the article-number arguments of the resource contract,
// which the service of each kind gives its own proxy before its own.
std::span<const TypeTableArgument> TablesArgumentsRessource();

// What other services answer for the resource service. The students of a
// resource are the composition links' (PortRelations), and the switch that
// makes links follow the students of other classes is the base's
// configuration.
struct TPortsServiceRessource {
  // Birth of a resource: a teacher's quotas, a room's label, a class's first
  // partition (its number).
  std::function<void(uint32_t professeur)> AjouterQuotites;
  std::function<void(uint32_t salle)> AjouterLibelleSalle;
  std::function<uint32_t(uint32_t classe)> CreerPartition;
  // Copies: a partition for a class; a resource's cursus personalisations.
  std::function<void(uint32_t partition, uint32_t classe)> DupliquerPartition;
  std::function<void(uint32_t source, uint32_t cible)> CopierPersonnalisationsCursus;
  // The TD group's "outside teaching" switch.
  std::function<void(uint32_t td, bool horsEnseignement)> ModifierHorsEnseignement;
  // The length of generated passwords of the publication (0: none set).
  std::function<uint32_t()> LongueurMotDePasse;
  // The cursus personalisations of a resource removed.
  std::function<void(uint32_t ressource)> EnleverPersonnalisationsCursus;
  // The number of courses of a subject for a resource.
  std::function<uint32_t(uint32_t matiere, uint32_t ressource)> NombreCoursMatiere;

  // Deletion, in the order it runs.
  std::function<void(uint32_t groupeDeSalles)> DissocierSallesDuGroupe;
  std::function<void(uint32_t classe)> SupprimerPartitions;
  // Detaches the resource from its programmes; its refusals are ignored.
  std::function<void(uint32_t ressource)> DetacherDesProgrammes;
  std::function<void(uint32_t eleve, uint32_t ressource)> RetirerEleve;
  // The resource taken out of every teacher's preferred diplomas.
  std::function<void(uint32_t ressource)> RetirerDesDiplomesPreferentiels;
  std::function<void(uint32_t salle)> EffacerLibelleSalle;
  // The sub-families of the family kind given (1 teacher, 2 class, TD or
  // option, 4 room).
  std::function<void(uint32_t ressource, uint8_t genreFamille)> EnleverSousFamilles;
  std::function<void(uint32_t ressource)> SupprimerApports;
  // A teacher's quotas, programmes, documents, letters and text messages
  // (its preferred diplomas go after them, by this service).
  std::function<void(uint32_t professeur)> SupprimerDependancesProfesseur;
  // The course relations of the resource, without sons.
  std::function<void(uint32_t ressource)> SupprimerRelationsCours;
};
void InstallerPortsServiceRessource(TPortsServiceRessource ports);
const TPortsServiceRessource& PortsServiceRessource();
// How a service adds its answers: the installed ports, changed by
// `completer`, are installed again. A member it chains keeps the one
// already there to call after its own step.
//   CompleterPortsServiceRessource([](TPortsServiceRessource& ports) { ports.AjouterQuotites = ...; });
void CompleterPortsServiceRessource(const std::function<void(TPortsServiceRessource&)>& completer);

// The three rights of a kind: creating, deleting, changing.
bool DroitCreerGenre(TypeGenreRessource genre);
bool DroitSupprimerGenre(TypeGenreRessource genre);
bool DroitModifierGenre(TypeGenreRessource genre);

// A name or code built from a series model and a number: the first "##"
// replaced by the number on two digits at least, else the number put in
// front (the model shortened to leave it room); the whole cut to longueur
// characters. Empty when a number from 100 on no longer fits the model's
// place, which would otherwise give two resources the same name.
std::string NomDeSerie(const std::string& modele, uint32_t numero, uint32_t longueur);

// Answers every resource method through Base, so that a service of one kind
// answers its contract's inherited methods as the resource service does.
#define VT_METHODES_RESSOURCE_PAR(Base) \
  IPtr<IResultat> CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom, const std::string& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) override { return Base::CreerRessource(AGenre, ACode, ANom, APrenom, ANumeroPartition, ACreerRelationsTDs, AEffectif, ANumeroCree); } \
  IPtr<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override { return Base::Dupliquer(ANumeroRessource, ANumeroPartition, ANumeroCree); } \
  IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, bool AHorsDecomptesHoraires, std::string AModeleCode, std::string AModeleNom, uint32_t ANombreACreer, TC ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, OOT AOption, TC& ATableauResultat) override { return Base::CreationAutomatiqueTDOptions(AAvecCodePromo, AAvecNomPromo, AAvecNomPartition, AHorsDecomptesHoraires, AModeleCode, AModeleNom, ANombreACreer, ATableauPartitions, ACreerTD, ATailleMaxDiplEtPart, AOption, ATableauResultat); } \
  IPtr<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree, bool AObligatoire) override { return Base::CreerRelationRessources(ANumeroRessource1, ANumeroRessource2, ANumeroCree, AObligatoire); } \
  IPtr<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire, uint32_t& ANumeroCree) override { return Base::AjouterLien(ANumeroRessource1, ANumeroRessource2, AObligatoire, ANumeroCree); } \
  IPtr<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TC& ATableauRessources, uint32_t& ANbLiensCrees, OOT AOption, bool AObligatoire) override { return Base::AjouterLiensAvecTableauRessources(ANumeroRessource, ATableauRessources, ANbLiensCrees, AOption, AObligatoire); } \
  IPtr<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle, uint32_t& ANumeroCree) override { return Base::AjouterLibelleClasse(ANumeroRessource, ALibelle, ANumeroCree); } \
  IPtr<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree, uint32_t ANumeroMatierePerso) override { return Base::AjouterMatiere(ANumeroRessource, ANumeroMatiere, AGenreRessource, ANumeroCree, ANumeroMatierePerso); } \
  IPtr<IResultat> AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, OOT AOption, uint32_t ANumeroMatierePerso) override { return Base::AjouterMatiereAuxRessources(ATableauRessources, ANumeroMatiere, AGenreRessource, AOption, ANumeroMatierePerso); } \
  IPtr<IResultat> AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Base::AjouterProtectionsAuTableau(ATableauRessources, ATableauGroupes, ATableauUsers, AOption); } \
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) override { return Base::AjouterUneDisponibilite(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); } \
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, const OOT& AOption) override { return Base::AjouterUneDisponibiliteDuTableau(ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); } \
  IPtr<IResultat> AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut, const uint32_t& AFin, const TD& ADomaine, const GD& AGenre) override { return Base::AjouterDisponibilite(ANumeroRessource, ADebut, AFin, ADomaine, AGenre); } \
  IPtr<IResultat> Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) override { return Base::Modifier(ANumeroRessource, ARessource); } \
  IPtr<IResultat> ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) override { return Base::ModifierNom(ANumeroRessource, ANom); } \
  IPtr<IResultat> ModifierNomTableau(const TC& ATableauRessources, const std::string& ANom, OOT AOption) override { return Base::ModifierNomTableau(ATableauRessources, ANom, AOption); } \
  IPtr<IResultat> ModifierCode(uint32_t ANumeroRessource, const std::string& ACode) override { return Base::ModifierCode(ANumeroRessource, ACode); } \
  IPtr<IResultat> ModifierCodeTableau(const TC& ATableauRessources, const std::string& ACode, OOT AOption) override { return Base::ModifierCodeTableau(ATableauRessources, ACode, AOption); } \
  IPtr<IResultat> ModifierMaxHeuresJour(uint32_t ANumeroRessource, uint32_t AMaxHeuresJour) override { return Base::ModifierMaxHeuresJour(ANumeroRessource, AMaxHeuresJour); } \
  IPtr<IResultat> ModifierMHJDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresJour, OOT AOption) override { return Base::ModifierMHJDuTableau(ATableauRessources, AMaxHeuresJour, AOption); } \
  IPtr<IResultat> ModifierMHHDuTableau(const TC& ATableauRessources, uint32_t AMaxHeuresHebdo, OOT AOption) override { return Base::ModifierMHHDuTableau(ATableauRessources, AMaxHeuresHebdo, AOption); } \
  IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, uint32_t AMaxHeuresHebdo) override { return Base::ModifierMaxHeuresHebdo(ANumeroRessource, AMaxHeuresHebdo); } \
  IPtr<IResultat> ModifierEffectifDuTableau(const TC& ATableauRessources, uint32_t AEffectif, OOT AOption) override { return Base::ModifierEffectifDuTableau(ATableauRessources, AEffectif, AOption); } \
  IPtr<IResultat> ModifierEffectifSaisi(uint32_t ANumeroRessource, uint32_t AEffectif) override { return Base::ModifierEffectifSaisi(ANumeroRessource, AEffectif); } \
  IPtr<IResultat> MettreAJourEffectifCalcule(uint32_t ANumeroRessource) override { return Base::MettreAJourEffectifCalcule(ANumeroRessource); } \
  IPtr<IResultat> ModifierCursus(uint32_t ANumeroRessource, uint32_t ANumeroCursus) override { return Base::ModifierCursus(ANumeroRessource, ANumeroCursus); } \
  IPtr<IResultat> ModifierCursusDuTableau(const TC& ATableauRessources, uint32_t ANumeroCursus, OOT AOption) override { return Base::ModifierCursusDuTableau(ATableauRessources, ANumeroCursus, AOption); } \
  IPtr<IResultat> ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override { return Base::ModifierCalendrier(ANumeroRessource, ANumeroCalendrier); } \
  IPtr<IResultat> ModifierCalendrierDuTableau(const TC& ATableauRessources, uint32_t ANumeroCalendrier, OOT AOption) override { return Base::ModifierCalendrierDuTableau(ATableauRessources, ANumeroCalendrier, AOption); } \
  IPtr<IResultat> ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override { return Base::ModifierPublication(ANumeroRessource, AEstPublie); } \
  IPtr<IResultat> ModifierPublicationTableau(const TC& ATableauRessources, bool AEstPublie, OOT AOption) override { return Base::ModifierPublicationTableau(ATableauRessources, AEstPublie, AOption); } \
  IPtr<IResultat> ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, const std::string& AProprietaire) override { return Base::ModifierAccesLimite(ANumeroRessource, AProtection, AProprietaire); } \
  IPtr<IResultat> ModifierAccesLimiteTableau(const TC& ATableauRessources, TypeProtectionAcces AProtection, const std::string& AProprietaire, OOT AOption) override { return Base::ModifierAccesLimiteTableau(ATableauRessources, AProtection, AProprietaire, AOption); } \
  IPtr<IResultat> ModifierProprio(uint32_t ANumeroRessource, const std::string& AProprietaire) override { return Base::ModifierProprio(ANumeroRessource, AProprietaire); } \
  IPtr<IResultat> ModifierProprioTableau(const TC& ATableauRessources, const std::string& ACodeUtilisateur, OOT AOption) override { return Base::ModifierProprioTableau(ATableauRessources, ACodeUtilisateur, AOption); } \
  IPtr<IResultat> ModifierIdentifiant(uint32_t ANumeroRessource, const std::string& AIdentifiant) override { return Base::ModifierIdentifiant(ANumeroRessource, AIdentifiant); } \
  IPtr<IResultat> MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TD& ADomaine) override { return Base::MettreAJourDomaineModifie(ANumeroRessource, AAjout, ADomaine); } \
  IPtr<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override { return Base::ModifierMatierePerso(ANumeroRessource, ANumeroMatiere, ANumeroMatierePerso, AUniquement); } \
  IPtr<IResultat> ModifierMatierePersoDuTableau(const TC& ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, OOT AOption) override { return Base::ModifierMatierePersoDuTableau(ATableauRessources, ANumeroMatiere, ANumeroMatierePerso, AUniquement, AOption); } \
  IPtr<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire) override { return Base::ModifierObligatoireLiensEntreLesRessources(ANumeroRessource1, ANumeroRessource2, AObligatoire); } \
  IPtr<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override { return Base::TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns(); } \
  IPtr<IResultat> TransformerLiensObligatoiresEnFacultatifs() override { return Base::TransformerLiensObligatoiresEnFacultatifs(); } \
  IPtr<IResultat> Supprimer(uint32_t ANumeroRessource) override { return Base::Supprimer(ANumeroRessource); } \
  IPtr<IResultat> SupprimerTableau(const TC& ATableauRessources, OOT AOption) override { return Base::SupprimerTableau(ATableauRessources, AOption); } \
  IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) override { return Base::EffacerIdentifiantTableau(ATableauRessources, AOption); } \
  IPtr<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { return Base::SupprimerRelationsEntreLesRessources(ANumeroRessource1, ANumeroRessource2); } \
  IPtr<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AMemeObligatoire) override { return Base::SupprimerLien(ANumeroRessource1, ANumeroRessource2, AMemeObligatoire); } \
  IPtr<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources, bool AMemeObligatoire, OOT AOption) override { return Base::SupprimerLiensTableau(ANumeroRessource1, ATableauRessources, AMemeObligatoire, AOption); } \
  IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, OOT AOption) override { return Base::SupprimerTousLesLiens(ANumeroRessource, AMemeObligatoire, AOption); } \
  IPtr<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) override { return Base::EffacerLibelleClasse(ANumeroRessource); } \
  IPtr<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override { return Base::EnleverMatiere(ANumeroRessource, AGenreRessource, ANumeroMatiere); } \
  IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) override { return Base::EnleverToutesLesMatieres(ANumeroRessource, AOption); } \
  IPtr<IResultat> EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources, OOT AOption) override { return Base::EnleverMatieresDesRessources(ATabMatieres, ATabRessources, AOption); } \
  IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Base::EnleverProtections(ANumeroRessource, ATableauGroupes, ATableauUsers, AOption); } \
  IPtr<IResultat> EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers, OOT AOption) override { return Base::EnleverProtectionsAuTableau(ATableauRessources, ATableauGroupes, ATableauUsers, AOption); } \
  IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) override { return Base::EnleverToutesLesProtections(ANumeroRessource, AOption); } \
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, RMD& AResultat) override { return Base::EnleverUneDisponibilite(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); } \
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo, const TD& ADomaine, const uint32_t& APremierJour, const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges, OOT AOption) override { return Base::EnleverUneDisponibiliteDuTableau(ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); } \
  IPtr<IResultat> SupprimerDisponibilites(const uint32_t& ANumeroRessource) override { return Base::SupprimerDisponibilites(ANumeroRessource); } \
  IPtr<IResultat> SuppressionDisponibiliteTableau(const TC& ATableauRessources) override { return Base::SuppressionDisponibiliteTableau(ATableauRessources); }

// Opens a resource kind's service class on TServiceRessource, as
// VT_SERVICE_VT opens the others; what follows stays public.
//
//   class TServiceTD : public TServiceRessource, public IServiceTD {
//     VT_SERVICE_RESSOURCE(TServiceTD, IServiceTD)
//     IPtr<IResultat> ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) override;
#define VT_SERVICE_RESSOURCE(Classe, Contrat)  \
  VT_CLASSE(Classe, TServiceRessource)        \
  VT_INTERFACES(Contrat)                      \
 public:                                      \
  using TServiceRessource::TServiceRessource; \
  void RecenserServices() override;

class TServiceRessource : public TServiceDonnee, public IServiceRessource {
  VT_CLASSE(TServiceRessource, TServiceDonnee)
  VT_INTERFACES(IServiceRessource)
 public:
  using TServiceDonnee::TServiceDonnee;
  void RecenserServices() override;

  IPtr<IResultat> CreerRessource(TypeGenreRessource AGenre, const std::string& ACode, const std::string& ANom,
                                 const std::string& APrenom, uint32_t ANumeroPartition, bool ACreerRelationsTDs,
                                 uint32_t AEffectif, uint32_t& ANumeroCree) override;
  IPtr<IResultat> Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
  IPtr<IResultat> CreationAutomatiqueTDOptions(bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition,
                                               bool AHorsDecomptesHoraires, std::string AModeleCode,
                                               std::string AModeleNom, uint32_t ANombreACreer,
                                               TC ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart,
                                               OOT AOption, TC& ATableauResultat) override;
  IPtr<IResultat> CreerRelationRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                          uint32_t& ANumeroCree, bool AObligatoire) override;
  IPtr<IResultat> AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, bool AObligatoire,
                              uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterLiensAvecTableauRessources(uint32_t ANumeroRessource, const TC& ATableauRessources,
                                                    uint32_t& ANbLiensCrees, OOT AOption, bool AObligatoire) override;
  IPtr<IResultat> AjouterLibelleClasse(uint32_t ANumeroRessource, const std::string& ALibelle,
                                       uint32_t& ANumeroCree) override;
  IPtr<IResultat> AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                 TypeGenreRessource AGenreRessource, uint32_t& ANumeroCree,
                                 uint32_t ANumeroMatierePerso) override;
  IPtr<IResultat> AjouterMatiereAuxRessources(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                              TypeGenreRessource AGenreRessource, OOT AOption,
                                              uint32_t ANumeroMatierePerso) override;
  IPtr<IResultat> AjouterProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers,
                                              OOT AOption) override;
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine,
                                          const uint32_t& APremierJour, const uint32_t& ADernierJour,
                                          const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
                                          RMD& AResultat) override;
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo,
                                                   const TD& ADomaine, const uint32_t& APremierJour,
                                                   const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut,
                                                   const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites,
                                                   uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                   const OOT& AOption) override;
  IPtr<IResultat> AjouterDisponibilite(const uint32_t& ANumeroRessource, const uint32_t& ADebut, const uint32_t& AFin,
                                       const TD& ADomaine, const GD& AGenre) override;
  IPtr<IResultat> Modifier(uint32_t ANumeroRessource, TObjetNetArticle* ARessource) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroRessource, const std::string& ANom) override;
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
  IPtr<IResultat> ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                       uint32_t ANumeroMatierePerso, bool AUniquement) override;
  IPtr<IResultat> ModifierMatierePersoDuTableau(const TC& ATableauRessources, uint32_t ANumeroMatiere,
                                                uint32_t ANumeroMatierePerso, bool AUniquement,
                                                OOT AOption) override;
  IPtr<IResultat> ModifierObligatoireLiensEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                                             bool AObligatoire) override;
  IPtr<IResultat> TransformerLiensFacultatifsEnObligatoirePourPartiesAvecElevesCommuns() override;
  IPtr<IResultat> TransformerLiensObligatoiresEnFacultatifs() override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroRessource) override;
  IPtr<IResultat> SupprimerTableau(const TC& ATableauRessources, OOT AOption) override;
  IPtr<IResultat> EffacerIdentifiantTableau(const TC& ATableauRessources, OOT AOption) override;
  IPtr<IResultat> SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1,
                                                       uint32_t ANumeroRessource2) override;
  IPtr<IResultat> SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2,
                                bool AMemeObligatoire) override;
  IPtr<IResultat> SupprimerLiensTableau(uint32_t ANumeroRessource1, const TC& ATableauRessources,
                                        bool AMemeObligatoire, OOT AOption) override;
  IPtr<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, bool AMemeObligatoire, OOT AOption) override;
  IPtr<IResultat> EffacerLibelleClasse(uint32_t ANumeroRessource) override;
  IPtr<IResultat> EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource,
                                 uint32_t ANumeroMatiere) override;
  IPtr<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, OOT AOption) override;
  IPtr<IResultat> EnleverMatieresDesRessources(const TC& ATabMatieres, const TC& ATabRessources,
                                               OOT AOption) override;
  IPtr<IResultat> EnleverProtections(uint32_t ANumeroRessource, TS ATableauGroupes, TS ATableauUsers,
                                     OOT AOption) override;
  IPtr<IResultat> EnleverProtectionsAuTableau(const TC& ATableauRessources, TS ATableauGroupes, TS ATableauUsers,
                                              OOT AOption) override;
  IPtr<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, OOT AOption) override;
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t& ANumeroRessource, const GD& AGenreDispo, const TD& ADomaine,
                                          const uint32_t& APremierJour, const uint32_t& ADernierJour,
                                          const uint32_t& APlaceJourDebut, const uint32_t& APlaceJourFin,
                                          RMD& AResultat) override;
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC& ATableauRessources, const GD& AGenreDispo,
                                                   const TD& ADomaine, const uint32_t& APremierJour,
                                                   const uint32_t& ADernierJour, const uint32_t& APlaceJourDebut,
                                                   const uint32_t& APlaceJourFin, uint32_t& ANbTotalementTraites,
                                                   uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
                                                   OOT AOption) override;
  IPtr<IResultat> SupprimerDisponibilites(const uint32_t& ANumeroRessource) override;
  IPtr<IResultat> SuppressionDisponibiliteTableau(const TC& ATableauRessources) override;

  // Outside the contract, for this service and the services of each kind.
  // Each runs in its caller's transaction.
  void RendreObligatoiresLiensSelonEleves(uint32_t classe);
  void RendreObligatoiresLiensAutresClasses();
  // The link (teacher, diploma) deleted when there is one; every preferred
  // diploma of the teacher, ascending.
  void SupprimerRelationProfesseurDiplome(uint32_t professeur, uint32_t diplome);
  void SupprimerDiplomesDuProfesseur(uint32_t professeur);
  void MettreAJourEffectifGroupe(uint32_t groupe);
  void MettreAJourRelationsDeLaRessource(uint32_t ressource, OOT option);

 protected:
  TNetXi* TableNommee(const char* nom) const;
  TNetXi* Ressources() const { return TableNommee("RESSOURCE"); }
  // The resource read with its checks (a default article refused when asked).
  TypeRessourceXi LireRessource(uint32_t numero, bool refuserParDefaut) const;

 private:
  // The availability entry points' shared steps: the checks, the weeks left
  // once locked weeks are taken out, and the requested ranges.
  bool PreparerDisponibilite(uint32_t ressource, const TD& domaine, uint32_t j1, uint32_t j2, uint32_t q1,
                             uint32_t q2, RMD& resultat, IPtr<IResultat>& reponse, uint64_t& semaines,
                             std::vector<TypePlage>& plages, bool& unBloc);
  IPtr<IResultat> ModifierNomOuCode(uint32_t ressource, const std::function<bool(TypeRessourceXi&)>& changer);
  // The cursus or the calendar of diploma r (`champ`, a field of r) set: its
  // record written and its cursus personalisations, which follow both,
  // removed; nothing when it has that value already.
  IPtr<IResultat> ChangerCursusOuCalendrier(uint32_t ressource, TypeRessourceXi& r, uint32_t& champ, uint32_t valeur);
  IPtr<IResultat> UneDisponibilite(bool ajout, uint32_t ressource, GD genre, const TD& domaine, uint32_t j1,
                                   uint32_t j2, uint32_t q1, uint32_t q2, RMD& resultat);
  IPtr<IResultat> DisponibiliteDuTableau(bool ajout, const TC& ressources, const GD& genre, const TD& domaine,
                                         uint32_t j1, uint32_t j2, uint32_t q1, uint32_t q2, uint32_t& totalement,
                                         uint32_t& partiellement, uint32_t& proteges, OOT option);
  void AjouterDisponibiliteSalleDuGroupe(uint32_t salle, uint32_t groupe, uint64_t semaines, bool unBloc,
                                         const TypePlage& bloc, uint32_t j1, uint32_t j2, uint32_t q1, uint32_t q2,
                                         RMD& resultat);
  void EnleverDisponibiliteGroupeDeSalles(uint32_t groupe, uint64_t semaines, const std::vector<TypePlage>& plages,
                                          uint32_t j1, uint32_t j2, uint32_t q1, uint32_t q2, RMD& resultat);
  void CreerLienPartie(uint32_t a, uint32_t b, bool obligatoire, uint32_t& numero);
  void ModifierObligatoire(uint32_t a, uint32_t b, bool obligatoire);
  void SupprimerLienInterne(uint32_t a, uint32_t b, bool memeObligatoire);
  void VerifierDroitsLien(uint32_t a, uint32_t b) const;
  void CreerRelationInterne(uint32_t a, uint32_t b, bool obligatoire, uint32_t& numero);
  bool LiensSelonAutresClasses() const;
  void SupprimerCascade(uint32_t ressource);
};

}  // namespace vt
