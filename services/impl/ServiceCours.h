#pragma once
// The course service: every change of a course passes through it. Each
// method is one transaction, stamped with its user operation, and rolled
// back whole when it is refused.
//
// Every method of the contract is built: creation and duplication,
// relations and resources, fractioning and compaction, property changes on
// some weeks, deletion, protections, availabilities, placement, states and
// week sets. The units are listed in docs/services.md.
//
// Availabilities are kept by TServiceDonnee, in their normal form; a son has
// none of its own, its father's stand for it.
//
// Argument numbers that name articles cross a connection as identifiers:
// the service registers its proxy with the table of each such argument
// (ProxyAvecTables, RecenserServices in ServiceCours.cpp). Courses, relations
// (ANumeroCree of CreerRelationCours, ANumeroRelationCours), resources,
// subjects, weightings, typologies, sites, course groupings and course
// protections are named there; an argument missing from that list would
// travel as a plain record number, wrong on the other side.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "database/network/ProxiesServices.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "data/cours/EnregistrementCours.h"
#include "services/impl/ServiceDonnee.h"

namespace vt {

class TNetCours;
struct TypeParametresModificationDomaines;

// What other units answer for the course service; unset, each is a pass.
struct TPortsServiceCours {
  // The base verification's course check, without correction: false when
  // the course shows an anomaly.
  std::function<bool(uint32_t cours)> VerifierCoursNumero;
  // Whether the resource is protected against the current user on those
  // weeks (a relation to it is then refused).
  std::function<bool(uint32_t ressource, uint64_t semaines)> RessourceProtegee;
  // The memo table: the text of a memo article, a new article with that
  // text (its number), a text changed, an article deleted. Unset, a course
  // keeps no memo text and a memo change is refused.
  std::function<bool(uint32_t memo, std::string& texte)> LireMemo;
  std::function<uint32_t(const std::string& texte)> CreerMemo;
  std::function<void(uint32_t memo, const std::string& texte)> ModifierMemo;
  std::function<void(uint32_t memo)> SupprimerMemo;
  // The room-reservation requests linked to a course detached from it
  // before the course goes.
  std::function<void(uint32_t cours)> SupprimerLienDuCours;
  // The student groups of a course checked and corrected.
  std::function<void(uint32_t cours)> VerifierGroupesDuCours;
  // The placement evaluator: the weeks in which the course may not take the
  // place (with forcing on occupied places, those occupied, blocked or a
  // public holiday unless holidays are allowed; without, those its place
  // values refuse). Unset, every place is accepted.
  std::function<uint64_t(uint32_t cours, uint32_t place, bool forcerSurBleu, bool jourFerie,
                         TypeEnsembleEtatCours etatsVerrouilles)>
      SemainesPlaceRefusees;
  // The placement-property rules: the mobility levels the course may take
  // (bit n for level n of TypeMobiliteCours), and whether it may take that
  // fractionability and mobility. Unset, every change is allowed.
  std::function<uint8_t(uint32_t cours)> MobilitesAutorisees;
  std::function<bool(uint32_t cours, bool fractionnable, TypeMobiliteCours mobilite)> ProprietesPlacementModifiables;
  // The weeks of those in which the resource is free for the course; all
  // of them when unset.
  std::function<uint64_t(uint32_t ressource, uint32_t cours, uint64_t semaines)> SemainesLibresRessource;
};
void InstallerPortsServiceCours(TPortsServiceCours ports);
// The installed ports, for start-up code that sets some entries only.
TPortsServiceCours& PortsServiceCours();

// A change of one resource in a course: weeks to add and to remove, whether
// a missing relation is created, whether the resource may be added on the
// weeks where it is free only, whether it is a replacement; the count of
// courses found changed.
struct TypeModificationRessource {
  uint64_t ajout = 0, retrait = 0;
  bool creer = false, partiel = false, remplacement = false;
  int32_t nombre = 0;
};
// The name the resource changes of courses know it by.
using TypeParametresModificationRessource = TypeModificationRessource;

// A change of the weeks of a course as its relations take it: potential
// and course weeks to add and to remove, the weeks shown, whether removals
// apply, whether added course weeks go only where weeks were removed.
struct TypeModificationDomaines {
  uint64_t dpAjout = 0, dpRetrait = 0, dcAjout = 0, dcRetrait = 0;
  uint64_t periode = TypeDomaineHebdomadaire::MasqueSemaines;
  bool force = false, deplacement = false;
};

// Which courses of a family a value reaches: Famille, the course with its
// sons or its father; PereEtFils, a father with its sons, any other course
// alone; FilsInchange, the same but a son is left unchanged; PereSeul, the
// same but a son is refused; Simple, simple courses only.
enum class TypePorteeFamille : uint8_t { Famille, PereEtFils, FilsInchange, PereSeul, Simple };

// What a change on some weeks writes: a value of the course (weighting,
// typology, site), its memo, or its subject (whose refusals differ).
enum class TypeChangementSurDomaine : uint8_t { Valeur, Memo, Matiere };

class TServiceCours : public TServiceDonnee, public IServiceCours {
  VT_CLASSE(TServiceCours, TServiceDonnee)
  VT_INTERFACES(IServiceCours)
 public:
  using TServiceDonnee::TServiceDonnee;
  void RecenserServices() override;

  IPtr<IResultat> Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TC& AListeRessource,
                        const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TD& ADomaineCours,
                        const TD& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable,
                        uint32_t& ANumeroCree) override;
  IPtr<IResultat> DupliquerTableau(const TC&, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierPonderationTableau(const TC&, uint32_t, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierPonderationT2Tableau(const TC&, uint32_t, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierTypologieTableau(const TC&, uint32_t, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierSiteTableau(const TC&, uint32_t, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) override;
  IPtr<IResultat> CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) override;
  IPtr<IResultat> SupprimerProtectionNumero(const uint32_t&) override;
  IPtr<IResultat> SupprimerProtections(const uint32_t&) override;
  IPtr<IResultat> ModifierMemoTableau(const TC&, const std::string&, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierMatiereTableauPere(const TC&, uint32_t, OOT) override;
  IPtr<IResultat> ModifierMatiere(uint32_t, uint32_t, const TD&, uint32_t&) override;
  IPtr<IResultat> ModifierDureeTableau(const TC&, uint32_t, bool, bool, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierPlaceSurDomaine(uint32_t, uint32_t&, uint32_t, TypeEtatCours, const TD&, bool, bool, bool,
                                          TypeEnsembleEtatCours, const TD&) override;
  IPtr<IResultat> DepositionnerTableau(const TC&, TypeEnsembleEtatCours, const TD&, TC&, OOT) override;
  IPtr<IResultat> RendreNonPlacableTableau(const TC&, TC&, OOT) override;
  IPtr<IResultat> RendrePlacableTableau(const TC&, TC&, OOT) override;
  IPtr<IResultat> VerrouillerTableau(const TC&, OOT) override;
  IPtr<IResultat> DeverrouillerTableau(const TC&, OOT) override;
  IPtr<IResultat> RemplacerRessourcesPourTableau(const TC&, TC&, uint32_t, TC, const TD&, bool, OOT) override;
  IPtr<IResultat> AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) override;
  IPtr<IResultat> SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t, bool) override;
  IPtr<IResultat> ModifierEffectifTableau(const TC& ATableauCours, uint32_t AEffectif, OOT AOption) override;
  IPtr<IResultat> ModifierStatusExportVerdaneTableau(const TC& ATableauCours,
                                                     TypeStatusExportationVerdane AStatus, OOT AOption) override;
  IPtr<IResultat> ModifierRegroupementDuTableau(const TC& ATableauCours, uint32_t ANumeroRegroupementCours,
                                                OOT AOption) override;
  IPtr<IResultat> ModifierRespecterPausesTableau(const TC& ATableauCours, bool ARespecterPauses,
                                                 OOT AOption) override;
  IPtr<IResultat> AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override;
  IPtr<IResultat> AjouterUneDisponibiliteDuTableau(const TC&, const TypeGenreDisponibilite&, const TD&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&,
                                                   const uint32_t&, uint32_t&, uint32_t&, uint32_t&,
                                                   const OOT&) override;
  IPtr<IResultat> AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override;
  IPtr<IResultat> EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                          const uint32_t&, const uint32_t&, const uint32_t&,
                                          TypeResultatModificationDisponibilite&) override;
  IPtr<IResultat> EnleverUneDisponibiliteDuTableau(const TC&, const TypeGenreDisponibilite&, const TD&,
                                                   const uint32_t&, const uint32_t&, const uint32_t&,
                                                   const uint32_t&, uint32_t&, uint32_t&, uint32_t&, OOT) override;
  IPtr<IResultat> EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                       const TypeGenreDisponibilite&) override;
  IPtr<IResultat> SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) override;
  IPtr<IResultat> SupprimerTableau(const TC& ATableauCours, const TD& ADomaineTraitement,
                                   TypeEnsembleEtatCours AEtatsouLeVerrouillageEstActifEnMono, OOT AOption) override;
  IPtr<IResultat> MAJRelationsCoursPourPereNumero(const uint32_t&) override;
  IPtr<IResultat> CompacterTableau(const TC&, TC&, OOT) override;
  IPtr<IResultat> Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) override;
  IPtr<IResultat> AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) override;
  IPtr<IResultat> ModifierProprietesPlacementTableau(const TC& ATableauCours, const bool& AFractionnable,
                                                     const TypeMobiliteCours& AMobilite, OOT AOption) override;
  IPtr<IResultat> ModifierDomainesTableau(const TC&, const TD&, const TD&, const TD&, const TD&, const bool&,
                                          const int32_t&, const bool&, const TypeEnsembleEtatCours&, const bool&,
                                          const uint32_t&, const bool&, const bool&, const TD&, TC&, OOT) override;
  IPtr<IResultat> ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC&, const TD&, const TD&,
                                                        const bool&, const bool&, const bool&, uint32_t&,
                                                        OOT) override;
  IPtr<IResultat> CreerRelationCours(const uint32_t& ANumeroCours, const uint32_t& ANumeroRessource,
                                     const TD& ADomaine, const bool& ATesterSiRessourceProtegee,
                                     uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierRelationCours(const uint32_t& ANumeroRelationCours, const TD& ADomaine) override;
  IPtr<IResultat> SupprimerRelationCours(const uint32_t& ANumeroRelationCours, const bool& AAussiLesFils) override;
  IPtr<IResultat> SupprimerRelationCoursCoursEtRessource(const uint32_t& ANumeroCours,
                                                         const uint32_t& ANumeroRessource) override;

 public:
  // What the placement routine asks of the service while it places for it.
  void EcrireCours(uint32_t cours, const TypeCoursXi& c);
  uint32_t CompacterUnCours(uint32_t cours);
  uint32_t NombrePlacesSemaine() const;

 private:
  TNetCours* Cours() const;
  TNetXi* TableNommee(const char* nom) const;
  // The course read with its checks; a missing one raises.
  void LireCours(uint32_t numero, void* cours) const;
  // The same for a course that the work at hand needs as a father or as a
  // son: another one is a wrong context.
  void LireCoursDeParente(uint32_t numero, TypeCoursXi& cours, TypeParenteCours parente) const;
  // The unchecked inner forms, for the service's own calls.
  uint32_t CreerRelation(uint32_t cours, uint32_t ressource, uint64_t semaines, bool testerProtection);
  // The tables a relation is made with, looked up once for all the
  // relations of a course being created rather than by name for each.
  // With `liees`, the resources the course is known to be linked to, which
  // spares looking its links up (a course being created holds only those
  // its creation made).
  struct TTablesRelation {
    TNetCours* cours = nullptr;
    TNetXi* relations = nullptr;
    TNetXi* ressources = nullptr;
  };
  TTablesRelation TablesRelation() const;
  uint32_t CreerRelation(const TTablesRelation& tables, uint32_t cours, uint32_t ressource, uint64_t semaines,
                         bool testerProtection, const std::vector<uint32_t>* liees);
  // The relation's weeks (a fixed course's course weeks only; none left
  // deletes it), the father of a son brought up to date.
  void ModifierRelation(uint32_t relation, uint64_t semaines);
  // With the sons' homologous relations of a father when asked.
  void SupprimerRelation(uint32_t relation, bool aussiLesFils);
  // Each relation of a father: the union of its sons' of the same resource and rank.
  void MAJRelationsPere(uint32_t pere);
  void MAJRelationPerePourRessource(uint32_t pere, uint32_t ressource, const TCardinalDynArray& fils);
  // Deletes the course on those weeks (all of it, sons included, when
  // recursive); a course imposed and protected by the lock states stays.
  // A refusal that leaves the element failed without raising is answered.
  IPtr<IResultat> SupprimerCoursSurDomaine(uint32_t cours, uint64_t semaines, bool recursif,
                                           TypeEnsembleEtatCours etats);
  // The potential and course weeks removed from a simple course or a son,
  // with a new count (0: unchanged), down to its relations, brothers and father.
  void RetirerSemaines(uint32_t cours, uint64_t potentielles, uint64_t enseignees, uint32_t nombre);
  IPtr<IResultat> SupprimerSimpleEnPartie(uint32_t cours, uint64_t semaines);
  // The course with its relations and family links.
  void SupprimerDefinitivement(uint32_t cours);
  // The father's weeks and count from its sons.
  void RecalculerPere(uint32_t pere);
  void CreerRelationParente(uint32_t pere, uint32_t fils);
  // A son of the father made from the source without those weeks and that
  // many taught weeks; its number.
  uint32_t CreerFraction(uint32_t source, uint32_t pere, uint64_t retirees, uint32_t nombreRetire);
  // `frere`: the brother the split made just before.
  void RetirerFraction(uint32_t fils, uint32_t nombreRetire, uint64_t retirees, uint32_t frere);
  // Without the stamp, for a caller that rewrites the course right after:
  // that rewrite is its stamp.
  void RestreindreRelations(uint32_t cours, uint64_t semaines, bool estampiller = true);
  void FractionnerCours(uint32_t cours, uint64_t& semaines, uint32_t& nombre, uint32_t& dans, uint32_t& hors);
  void SupprimerFilsFusionne(uint32_t fils);
  void ReinitialiserPere(uint32_t pere);
  bool FusionnerFils(uint32_t garde, uint32_t autre, uint8_t& raison);
  // The course that stands for this one once identical sons are merged.
  uint32_t CompacterCours(uint32_t cours);
  // The change made on those weeks of a simple course or a son (split off
  // first, merged back after when asked); the course that holds them.
  uint32_t ModifierSurDomaine(uint32_t cours, uint64_t semaines, const std::function<void(void* cours)>& modification,
                              TypeChangementSurDomaine genre, bool compacter);
  // The same for any course (a father through its sons), unless done
  // already; the course that stands for it after compaction.
  uint32_t ModifierCoursSurDomaine(uint32_t cours, uint64_t semaines,
                                   const std::function<void(void* cours)>& modification,
                                   const std::function<bool(const void* cours)>& dejaFait,
                                   TypeChangementSurDomaine genre);
  // Compacts a son's family; the course that now stands for the son.
  uint32_t CompacterEtSuivre(uint32_t fils);
  IPtr<IResultat> ModifierTableauSurDomaine(const TC& cours, uint8_t operation, const char* table, uint32_t valeur,
                                            const TD& domaine, TC& dest, OOT option,
                                            const std::function<void(void* cours)>& modification,
                                            const std::function<bool(const void* cours)>& dejaFait);
  // The same for a reference field of the course record, named by its member.
  IPtr<IResultat> ModifierValeurTableau(const TC& cours, uint8_t operation, const char* table, uint32_t valeur,
                                        const TD& domaine, TC& dest, OOT option,
                                        uint32_t TypeCoursXi::*champ);
  // One transaction per element under the array policy; the value written
  // to the course and, as the reach says, its family; what follows each.
  IPtr<IResultat> ModifierFamilles(const TC& cours, uint8_t operation, OOT option, TypePorteeFamille portee,
                                   const std::function<void(void* cours)>& modification,
                                   const std::function<void(uint32_t cours, const void* avant)>& apres = {});

  // Memo text written to the record (an article created, changed or
  // deleted); the memo of a course that goes, unless its family shares it.
  void EcrireMemoCours(TypeCoursXi& cours, const std::string& texte);
  void LibererMemo(uint32_t cours, const TypeCoursXi& c);
  // Duration set, a placed course's start moved by the shift.
  void DefinirDuree(uint32_t cours, uint32_t duree, int64_t decalage);

  // The copy of a course (with its sons, a father's) on the reference
  // weeks, under the new father when given; 0 when nothing is left to copy.
  uint32_t DupliquerCours(uint32_t source, uint64_t reference, uint32_t nouveauPere);
  void RecopierRelations(uint32_t source, uint32_t cible, uint64_t semaines);
  void RecopierProtections(uint32_t source, uint32_t cible);

  // Resource changes: the weeks reduced to what the permissions, locks and
  // free weeks allow (false: nothing to do); one relation's weeks changed;
  // one course changed; a course (a father through its sons) changed with
  // its father's relations after; one resource replaced in courses.
  bool PreparerModificationRessource(uint32_t cours, uint32_t ressource, TypeModificationRessource& m);
  // The refresh flag marks the changed weeks of a course that is not placed too.
  void MettreAJourRelation(uint32_t relation, const TypeModificationDomaines& e, bool rafraichir = false);
  // The weeks leave the course's relations with the groups that hold the part
  // (a class, TD group or option); a relation left without weeks goes.
  void RetirerSemainesDesGroupes(uint32_t cours, uint32_t partie, uint64_t semaines, bool supprimable);
  void ModifierRessourceDuCours(uint32_t cours, uint32_t ressource, TypeModificationRessource& m);
  bool ModifierRessourcePourCours(uint32_t ressource, uint32_t cours, TypeModificationRessource& m);
  TCardinalDynArray RemplacerRessource(uint32_t ancienne, uint32_t nouvelle, uint64_t traitees, bool partiel,
                                       const TC& cours);

  // Placement: one course unplaced on the treated weeks (a refusal that
  // leaves it unchanged is answered); a state change on arrays; the
  // families of the courses compacted, their numbers ascending.
  IPtr<IResultat> DepositionnerUnCours(uint32_t cours, TypeEnsembleEtatCours etats, uint64_t traitees);
  IPtr<IResultat> ChangerEtats(const TC& cours, uint8_t operation, std::initializer_list<TypeEtatCours> requis,
                               TypeEtatCours nouveau, TC* dest, OOT option);
  TCardinalDynArray CompacterFamilles(const TC& cours);
  IPtr<IResultat> ChangerVerrous(const TC& cours, bool verrouiller, OOT option);

  // Week sets: one course's weeks and count changed with its relations; a
  // father's through its first son, a son's brothers and father following
  // (the course changed answered); the checked change with the course
  // placed again on its new weeks (false when the check refuses it).
  // rafraichir: the modified weeks of the relations are marked even for a
  // course that is not placed (the course was just unplaced to be placed again).
  void ModifierDomainesCoursCourant(uint32_t cours, const TypeModificationDomaines& e, int32_t nombre,
                                    bool rafraichir = false);
  uint32_t AppliquerSansVerification(uint32_t cours, const TypeModificationDomaines& e, int32_t nombre,
                                     bool rafraichir = false);
  bool AppliquerDomainesCours(uint32_t cours, TypeParametresModificationDomaines& p, uint32_t& reponse);

  // Placement properties: mobility then fractionability, or the reverse for
  // a cumulable course; each answers the course that now stands for it.
  uint32_t ChangerMobilite(uint32_t cours, TypeMobiliteCours mobilite);
  uint32_t ChangerFractionnabilite(uint32_t cours, bool fractionnable);
  // Each relation of the source joins the one of the same resource and rank
  // of the target, or is copied to it.
  void FusionnerRelationsDans(uint32_t source, uint32_t cible);

  // The right to change courses, and this one not closed to the caller.
  void VerifierCoursModifiable(uint32_t cours);
  void SupprimerProtectionsDuCours(uint32_t cours);
  void ModifierUneDisponibilite(bool ajouter, uint32_t cours, TypeGenreDisponibilite genre, uint64_t semaines,
                                uint32_t jour1, uint32_t jour2, uint32_t place1, uint32_t place2,
                                TypeResultatModificationDisponibilite& resultat);
  IPtr<IResultat> ModifierDisponibilitesDuTableau(bool ajouter, const TC& cours, TypeGenreDisponibilite genre,
                                                  const TD& semaines, uint32_t jour1, uint32_t jour2, uint32_t place1,
                                                  uint32_t place2, uint32_t& totalement, uint32_t& partiellement,
                                                  uint32_t& proteges, OOT option);
};

// 0 when b is identical to a under the criteria mask, else the
// compactability value of the first difference (1 not identical, 2 not
// compactable, 6 not compactable nor evaluable).
uint8_t ComparerCours(uint32_t a, uint32_t b, uint16_t criteres);

// The course service joins the product base; the data-service base learns
// the course families from the course table (InstallerFamillesServiceDonnee).
void EnregistrerServiceCours();
void InstallerFamillesServiceDonnee();

}  // namespace vt
