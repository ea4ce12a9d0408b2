#include "services/impl/ServiceCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/OperationUtilisateur.h"

namespace vt {

namespace {

TPortsServiceCours& Ports() {
  static TPortsServiceCours ports;
  return ports;
}

template <class R>
[[noreturn]] void Refuser() {
  auto* refus = Nouveau<R>();
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
  throw EResultat(garde);
}

void VerifierDroit(bool droit) {
  if (!droit) Refuser<TResultatBaseDroitsInsuffisants>();
}

// What a method not built yet answers: an error, nothing changed.
IPtr<IResultat> NonDisponible() { return NouvelleErreur(ServiceCours_RS_NonDisponible.Texte()); }

}  // namespace

void InstallerPortsServiceCours(TPortsServiceCours ports) { Ports() = std::move(ports); }

void TServiceCours::RecenserServices() {
  RecenserService(IServiceCours::IID, Nouveau<TProxyAutoServiceInvocable>());
}

TNetCours* TServiceCours::Cours() const {
  TNetCours* table = TableCours(BaseServices());
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

TNetXi* TServiceCours::TableNommee(const char* nom) const {
  TNetXi* table = BaseServices() ? BaseServices()->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

void TServiceCours::LireCours(uint32_t numero, void* cours) const { LireArticleVerifie(Cours(), numero, 0, cours); }

// ---- Creation ---------------------------------------------------------------------------

IPtr<IResultat> TServiceCours::Creer(uint32_t ANumeroMatiere, uint32_t ADuree, const TC& AListeRessource,
                                     const TDomaineDynArray& AListeDomaine, bool AEstVariable, const TD& ADomaineCours,
                                     const TD& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile,
                                     bool AEstCumulable, uint32_t& ANumeroCree) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(OU_Creation, this);
  ANumeroCree = 0;
  if (AListeRessource.empty() || AListeRessource.size() != AListeDomaine.size())
    Refuser<TResultatBaseContexteIncorrect>();
  TTransactionService transaction(this);
  VerifierDroit(DroitCreerCours());
  TNetCours* table = Cours();
  VerifierArticle(TableNommee(NomTableMatieres), ANumeroMatiere, 0);
  TypeCoursXi c;
  InitialiserCours(*table, c);
  c.domaineCours.semaines = ADomaineCours;
  c.domainePotentiel.semaines = ADomainePotentiel;
  c.coursMobile = AEstMobile;
  c.fractionnement = uint8_t(!AEstVariable   ? TypeFractionnement::NonFractionnable
                             : AEstCumulable ? TypeFractionnement::Superposable
                                             : TypeFractionnement::SansSuperposition);
  c.secondePlace = c.place;
  c.duree = ADuree;
  c.nombreSemaines = uint32_t(ANombreSemaine);
  c.matiere = ANumeroMatiere;
  // A new course has no site until one is given.
  c.site = 0;
  c.proprietaire.AffecterNomProtege(LireLoginCourant());
  uint32_t numero = 0;
  CreerArticle(table, &c, numero);
  for (size_t i = 0; i < AListeRessource.size(); ++i)
    CreerRelation(numero, AListeRessource[i], AListeDomaine[i].Semaines(), true);
  if (Ports().VerifierCoursNumero && !Ports().VerifierCoursNumero(numero)) Refuser<TResultatBaseContexteIncorrect>();
  ANumeroCree = numero;
  return nullptr;
}

IPtr<IResultat> TServiceCours::DupliquerTableau(const TC&, const TD&, TC&, OOT) { return NonDisponible(); }

// ---- Relations --------------------------------------------------------------------------

uint32_t TServiceCours::CreerRelation(uint32_t cours, uint32_t ressource, uint64_t semaines, bool testerProtection) {
  TypeCoursXi c;
  LireCours(cours, &c);
  TNetXi* relations = TableNommee("RELATIONCOURS");
  VerifierArticle(TableNommee("RESSOURCE"), ressource, 0);
  if (testerProtection && Ports().RessourceProtegee && Ports().RessourceProtegee(ressource, semaines))
    Refuser<TResultatBaseDroitsInsuffisants>();
  TypeRelationCoursXi r{};
  r.cours = cours;
  r.ressource = ressource;
  r.genre = TRessource::Genre(ressource);
  r.semaines = semaines;
  uint32_t numero = 0;
  CreerArticle(relations, &r, numero);
  MarquerCoursModifie(Cours(), cours);
  return numero;
}

IPtr<IResultat> TServiceCours::CreerRelationCours(const uint32_t& ANumeroCours, const uint32_t& ANumeroRessource,
                                                  const TD& ADomaine, const bool& ATesterSiRessourceProtegee,
                                                  uint32_t& ANumeroCree) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriodeRessource, this);
  ANumeroCree = 0;
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  ANumeroCree = CreerRelation(ANumeroCours, ANumeroRessource, ADomaine.Semaines(), ATesterSiRessourceProtegee);
  return nullptr;
}

IPtr<IResultat> TServiceCours::ModifierRelationCours(const uint32_t& ANumeroRelationCours, const TD& ADomaine) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_ModificationPeriodeRessource, this);
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TypeRelationCoursXi r;
  TNetXi* relations = TableNommee("RELATIONCOURS");
  LireArticleVerifie(relations, ANumeroRelationCours, 0, &r);
  r.semaines = ADomaine.Semaines();
  ModifierArticle(relations, ANumeroRelationCours, &r);
  MarquerCoursModifie(Cours(), r.cours);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerRelationCours(const uint32_t& ANumeroRelationCours, const bool& AAussiLesFils) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_RetraitRessources, this);
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TypeRelationCoursXi r;
  TNetXi* relations = TableNommee("RELATIONCOURS");
  LireArticleVerifie(relations, ANumeroRelationCours, 0, &r);
  TypeCoursXi c;
  LireCours(r.cours, &c);
  // The sons' relations follow their father's: not handled yet.
  if (AAussiLesFils && Parente(c) == TypeParenteCours::CoursPere) Refuser<TResultatBaseContexteIncorrect>();
  SupprimerArticle(relations, ANumeroRelationCours);
  MarquerCoursModifie(Cours(), r.cours);
  return nullptr;
}

IPtr<IResultat> TServiceCours::SupprimerRelationCoursCoursEtRessource(const uint32_t& ANumeroCours,
                                                                      const uint32_t& ANumeroRessource) {
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourService(OU_RetraitRessources, this);
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TypeCoursXi c;
  LireCours(ANumeroCours, &c);
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(ANumeroCours, liste);
  for (uint32_t n : liste) {
    TypeRelationCoursXi r;
    if (TRelationCours::Lire(n, r) && r.ressource == ANumeroRessource) SupprimerArticle(relations, n);
  }
  MarquerCoursModifie(Cours(), ANumeroCours);
  return nullptr;
}

// ---- Deletion ---------------------------------------------------------------------------

void TServiceCours::SupprimerCoursEntier(uint32_t cours, const TD& domaineTraitement) {
  TypeCoursXi c;
  LireCours(cours, &c);
  // Fathers, sons and part of a course's weeks need the fractioning: not
  // handled yet, refused rather than half done.
  if (Parente(c) != TypeParenteCours::CoursSimple) Refuser<TResultatBaseContexteIncorrect>();
  const uint64_t semaines = c.domaineCours.semaines.Semaines() | c.domainePotentiel.semaines.Semaines();
  if ((semaines & ~domaineTraitement.Semaines()) != 0) Refuser<TResultatBaseContexteIncorrect>();
  // A placed course on a locked week stays.
  if (EstPlace(c.etat)) {
    const auto& port = PortsParametresUtilisateur().SemainesVerrouillees;
    const uint64_t verrouillees = port ? port().Semaines() : 0;
    if (c.domaineCours.semaines.Semaines() & verrouillees) Refuser<TResultatBaseModificationImpossible>();
  }
  TNetXi* relations = TableNommee("RELATIONCOURS");
  TCardinalDynArray liste;
  TRelationCours::RelationsDuCours(cours, liste);
  for (uint32_t n : liste) SupprimerArticle(relations, n);
  SupprimerArticle(Cours(), cours);
}

IPtr<IResultat> TServiceCours::SupprimerTableau(const TC& ATableauCours, const TD& ADomaineTraitement,
                                                TypeEnsembleEtatCours, OOT AOption) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(OU_Suppression, this);
  TTransactionService transaction(this);
  VerifierDroit(DroitSupprimerCours());
  auto* resultat = Nouveau<TResultatBaseSuppressionTableauPartielle>(static_cast<TNetXi*>(Cours()));
  IPtr<IResultat> garde = AdopterResultat(resultat);
  for (uint32_t cours : ATableauCours) {
    try {
      TTransactionService element(this);
      SupprimerCoursEntier(cours, ADomaineTraitement);
      resultat->CompterSucces();
    } catch (EResultat& e) {
      resultat->EnregistrerException(e, cours, AOption);
    }
  }
  IPtr<IResultat> reponse;
  resultat->ResultatFinal(reponse, AOption);
  return reponse;
}

// ---- Property changes -------------------------------------------------------------------

IPtr<IResultat> TServiceCours::ModifierSimples(const TC& liste, uint8_t genre, OOT option,
                                               const std::function<void(void*)>& modification) {
  IPtr<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::CreerNotifieurPourService(genre, this);
  TTransactionService transaction(this);
  VerifierDroit(DroitModifierCours());
  TNetCours* table = Cours();
  auto* resultat = Nouveau<TResultatBaseModificationTableauPartielle>(static_cast<TNetXi*>(table));
  IPtr<IResultat> garde = AdopterResultat(resultat);
  for (uint32_t numero : liste) {
    try {
      TTransactionService element(this);
      TypeCoursXi c;
      LireCours(numero, &c);
      // A father shares these properties with its sons: not handled yet.
      if (Parente(c) != TypeParenteCours::CoursSimple) Refuser<TResultatBaseContexteIncorrect>();
      modification(&c);
      ModifierArticle(table, numero, &c);
      resultat->CompterSucces();
    } catch (EResultat& e) {
      resultat->EnregistrerException(e, numero, option);
    }
  }
  IPtr<IResultat> reponse;
  resultat->ResultatFinal(reponse, option);
  return reponse;
}

IPtr<IResultat> TServiceCours::ModifierEffectifTableau(const TC& ATableauCours, uint32_t AEffectif, OOT AOption) {
  return ModifierSimples(ATableauCours, OU_ModificationEffectif, AOption,
                         [&](void* c) { static_cast<TypeCoursXi*>(c)->effectif = AEffectif; });
}

IPtr<IResultat> TServiceCours::ModifierStatusExportVerdaneTableau(const TC& ATableauCours,
                                                                  TypeStatusExportationVerdane AStatus, OOT AOption) {
  return ModifierSimples(ATableauCours, OU_ModificationExportVerdane, AOption, [&](void* c) {
    static_cast<TypeCoursXi*>(c)->statusExportationVerdane = uint8_t(AStatus);
  });
}

IPtr<IResultat> TServiceCours::ModifierRegroupementDuTableau(const TC& ATableauCours,
                                                             uint32_t ANumeroRegroupementCours, OOT AOption) {
  if (ANumeroRegroupementCours != 0) VerifierArticle(TableNommee(NomTableRegroupements), ANumeroRegroupementCours, 0);
  return ModifierSimples(ATableauCours, OU_ModificationNoGroupe, AOption, [&](void* c) {
    static_cast<TypeCoursXi*>(c)->regroupement = ANumeroRegroupementCours;
  });
}

IPtr<IResultat> TServiceCours::ModifierRespecterPausesTableau(const TC& ATableauCours, bool ARespecterPauses,
                                                              OOT AOption) {
  return ModifierSimples(ATableauCours, OU_RespecterPauses, AOption,
                         [&](void* c) { static_cast<TypeCoursXi*>(c)->respecterPauses = ARespecterPauses; });
}

IPtr<IResultat> TServiceCours::ModifierProprietesPlacementTableau(const TC& ATableauCours, const bool& AFractionnable,
                                                                  const TypeMobiliteCours& AMobilite, OOT AOption) {
  return ModifierSimples(ATableauCours, OU_ModificationMobilite, AOption, [&](void* p) {
    auto* c = static_cast<TypeCoursXi*>(p);
    c->coursMobile = uint8_t(AMobilite);
    if (!AFractionnable) c->fractionnement = uint8_t(TypeFractionnement::NonFractionnable);
    else if (c->fractionnement == uint8_t(TypeFractionnement::NonFractionnable))
      c->fractionnement = uint8_t(TypeFractionnement::SansSuperposition);
  });
}

// ---- Not built yet: refused, nothing changed ----------------------------------------------

IPtr<IResultat> TServiceCours::ModifierPonderationTableau(const TC&, uint32_t, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierPonderationT2Tableau(const TC&, uint32_t, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierTypologieTableau(const TC&, uint32_t, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierSiteTableau(const TC&, uint32_t, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierProtection(uint32_t, TypeProtectionAcces, const std::string&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::CreerProtection(const uint32_t&, const TypeGenreAdministre&, const std::string&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::SupprimerProtectionNumero(const uint32_t&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::SupprimerProtections(const uint32_t&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierMemoTableau(const TC&, const std::string&, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierMatiereTableauPere(const TC&, uint32_t, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierMatiere(uint32_t, uint32_t, const TD&, uint32_t&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierDureeTableau(const TC&, uint32_t, bool, bool, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierPlaceSurDomaine(uint32_t, uint32_t&, uint32_t, TypeEtatCours, const TD&, bool, bool,
                                                       bool, TypeEnsembleEtatCours, const TD&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::DepositionnerTableau(const TC&, TypeEnsembleEtatCours, const TD&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::RendreNonPlacableTableau(const TC&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::RendrePlacableTableau(const TC&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::VerrouillerTableau(const TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::DeverrouillerTableau(const TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::RemplacerRessourcesPourTableau(const TC&, TC&, uint32_t, TC, const TD&, bool, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::AjouterRessourceNumero(uint32_t, uint32_t, const TD&, bool) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::SoustraireRessourceNumero(uint32_t, uint32_t, const TD&, const TD&, uint32_t, bool) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::AjouterUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                       const uint32_t&, const uint32_t&, const uint32_t&,
                                                       TypeResultatModificationDisponibilite&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::AjouterUneDisponibiliteDuTableau(const TC&, const TypeGenreDisponibilite&, const TD&,
                                                                const uint32_t&, const uint32_t&, const uint32_t&,
                                                                const uint32_t&, uint32_t&, uint32_t&, uint32_t&,
                                                                const OOT&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::AjouterDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                                    const TypeGenreDisponibilite&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::EnleverUneDisponibilite(const uint32_t&, const TypeGenreDisponibilite&, const TD&, const uint32_t&,
                                                       const uint32_t&, const uint32_t&, const uint32_t&,
                                                       TypeResultatModificationDisponibilite&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::EnleverUneDisponibiliteDuTableau(const TC&, const TypeGenreDisponibilite&, const TD&,
                                                                const uint32_t&, const uint32_t&, const uint32_t&,
                                                                const uint32_t&, uint32_t&, uint32_t&, uint32_t&, OOT) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::EnleverDisponibilite(const uint32_t&, const uint32_t&, const uint32_t&, const TD&,
                                                    const TypeGenreDisponibilite&) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::SupprimerDisponibilitesDuGenre(const uint32_t&, const TypeGenreDisponibilite&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::MAJRelationsCoursPourPereNumero(const uint32_t&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::CompacterTableau(const TC&, TC&, OOT) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::Fractionner(const uint32_t&, const TD&, const uint32_t&, uint32_t&, uint32_t&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::AjouterGroupeDeSalles(const uint32_t&, const uint32_t&, const TD&) { return NonDisponible(); }
IPtr<IResultat> TServiceCours::ModifierDomainesTableau(const TC&, const TD&, const TD&, const TD&, const TD&, const bool&,
                                                       const int32_t&, const bool&, const TypeEnsembleEtatCours&,
                                                       const bool&, const uint32_t&, const bool&, const bool&,
                                                       const TD&, TC&, OOT) {
  return NonDisponible();
}
IPtr<IResultat> TServiceCours::ModifierDomaineRessourceNumeroTableau(const uint32_t&, const TC&, const TD&, const TD&,
                                                                     const bool&, const bool&, const bool&, uint32_t&,
                                                                     OOT) {
  return NonDisponible();
}

void EnregistrerServiceCours() {
  EnregistrerFabriqueService("TServiceCours", [](TListeProxiesServicesInvocables* proxies, TNetBase* base) {
    Nouveau<TServiceCours>(proxies, base);
  });
}

}  // namespace vt
