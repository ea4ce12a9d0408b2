/*
 * Runs letter templates as pairs: a LETTRETYPE record, and an external file whose number the
 * record keeps in FichierExterne. Methods that touch the document read the record first, then hand
 * that number to the external-file table. A refusal leaves a method as an exception, and a null
 * result means success. Creating, renaming and deleting change both halves and so open a
 * transaction. The array methods run their single-record counterpart on each number. The free
 * functions at the top hold the name, file and proxy handling that does not depend on the class.
 */
#include "services/impl/ImplServiceVT_LettreType.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/product/RegistresProduit.h"
#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "foundation/text/ModulesRessources.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"

namespace fs = std::filesystem;

namespace vt {

namespace {

TNetXi* LettresTypes() { return TableService("LETTRETYPE"); }

// The name without its last extension, as a label.
std::string SansExtension(const std::string& nom) {
  // Only the last dot counts: "convocation.v2.rtf" gives "convocation.v2", a name without a dot is
  // kept whole, and ".rtf" gives an empty label.
  const size_t point = nom.rfind('.');
  return point == std::string::npos ? nom : nom.substr(0, point);
}

}  // namespace

void VerifierNomDocument(const std::string& nom) {
  // The length 3 is explicit so that the NUL is one of the characters searched for; built from the
  // literal alone, the string would end before it. "." and ".." are refused only as whole names,
  // so "a..b" passes.
  const bool refuse = nom.empty() || nom == "." || nom == ".." ||
                      nom.find_first_of(std::string("/\\\0", 3)) != std::string::npos;
  if (refuse) Refuser<TResultatBaseContexteIncorrect>();
}

TNetFichierExterne* FichiersExternesService(TServicesBaseTransactionnel* service) {
  TNetFichierExterne* fichiers = TableFichiersExternes(service->BaseServices());
  if (!fichiers) Refuser<TResultatBaseContexteIncorrect>();
  return fichiers;
}

void RendreFichierExterne(TServicesBaseTransactionnel* service, uint32_t fichier, TFluxSerialisable& flux) {
  FichiersExternesService(service)->LireContenuFichier(fichier, flux);
  // Filling the stream moves its position, and a caller reading on from there would miss the
  // content.
  flux.Seek(0, TOrigineFlux::Debut);
}

void FichiersObsoletesDuGenre(TServicesBaseTransactionnel* service, uint32_t genre, TCardinalDynArray& liste) {
  const std::vector<uint32_t> manquants = FichiersExternesService(service)->FichiersManquants(genre);
  // The caller's list is replaced, not extended: when no file is missing it comes back empty.
  liste.assign(manquants.begin(), manquants.end());
}

std::string& TServiceLettreType::DossierModeles() {
  // One string for the whole process, made on the first call. It is returned by reference, so
  // assigning to the result redirects every later RestaurerLettreModele; empty means the default
  // folder.
  static std::string dossier;
  return dossier;
}

void ModeDocumentsRendus(TProxyAutoService& proxy) {
  // With the descriptions, which may not be made yet.
  proxy.Methodes.Appliquer([](TProxyAutoService& p) {
    // The result of ChercherMethode is used directly, so a proxy passed here must describe both
    // methods under exactly these names.
    for (const char* methode : {"RecupererStreamFichier", "RecupererFichiersObsoletesDuGenre"})
      p.ChercherMethode(methode)->Options = ModeInvocationDocumentsRendus;
  });
}

void TServiceLettreType::RecenserServices() {
  TProxyAutoService* proxy = ProxyAvecTables<IServiceLettreType>({
      {"ANumeroCree", "LETTRETYPE"},
      {"ANumeroLettreType", "LETTRETYPE"},
      {"ATableauLettresType", "LETTRETYPE"},
      {"ATableauModelesTypes", "LETTRETYPE"},
      {"AListeLettresObsoletes", "LETTRETYPE"},
  });
  // The mode is set up before the proxy is handed over to RecenserService.
  ModeDocumentsRendus(*proxy);
  RecenserService(IServiceLettreType::IID, proxy);
}

IPtr<IResultat> TServiceLettreType::Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream,
                                          const std::string& ALibelle, int32_t ACategorie, int32_t ADestinataire,
                                          TDateTime ADateCreation, bool AEstModifiable, bool AEstDefaut,
                                          uint32_t& ANumeroCree) {
  // Stays 0 if any step below refuses; the real number is given only at the end. The name and the
  // stream are tested before the transaction opens.
  ANumeroCree = 0;
  VerifierNomDocument(ANomDuFichier);
  VerifierFlux(AStream);
  TTransactionService transaction(this);
  TNetXi* table = LettresTypes();
  TypeLettreTypeXi l;
  InitialiserLettreType(l);
  l.Libelle.Definir(ALibelle);
  l.Categorie = ACategorie;
  l.Destinataire = ADestinataire;
  l.DateCreation = ADateCreation;
  l.EstModifiable = AEstModifiable;
  l.EstDefaut = AEstDefaut;
  // The template first: one the table refuses (its label taken) must not
  // leave its document written beside the base, which a rollback of the
  // records does not remove.
  uint32_t cree = 0;
  CreerArticle(table, &l, cree);
  uint32_t fichier = 0;
  FichiersExternesService(this)->AjouterFichier(NomStockeDocument(ANomDuFichier), GFE_LettreType, fichier, *AStream);
  // The file's number is known only once the file is added, so the record is written a second time
  // to point to it.
  ModifierArticleLu<TypeLettreTypeXi>(table, cree, 0, [&](TypeLettreTypeXi& lu) { lu.FichierExterne = fichier; });
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierNomFichier(uint32_t ANumeroLettreType, const std::string& ANomLettreType) {
  TTransactionService transaction(this);
  TNetXi* table = LettresTypes();
  TypeLettreTypeXi l;
  LireArticleVerifie(table, ANumeroLettreType, OptionRefuserParDefaut, &l);
  VerifierNomDocument(ANomLettreType);
  // One name serves both halves: for "Relance.rtf" the file is renamed from the full name, while
  // the label below becomes "Relance".
  FichiersExternesService(this)->RenommerFichier(ChampDe(l, &TypeLettreTypeXi::FichierExterne),
                                                 NomStockeDocument(ANomLettreType));
  return ModifierArticleLu<TypeLettreTypeXi>(table, ANumeroLettreType, OptionRefuserParDefaut,
                                             [&](TypeLettreTypeXi& lu) { lu.Libelle.Definir(SansExtension(ANomLettreType)); });
}

IPtr<IResultat> TServiceLettreType::ModifierEstDefaut(uint32_t ANumeroLettreType, bool AEstDefaut) {
  return ModifierArticleLu<TypeLettreTypeXi>(LettresTypes(), ANumeroLettreType, OptionRefuserParDefaut,
                                             [&](TypeLettreTypeXi& l) { l.EstDefaut = AEstDefaut; });
}

IPtr<IResultat> TServiceLettreType::ModifierEstDefautTableau(const TCardinalDynArray& ATableauLettresType,
                                                             bool AEstDefaut, TypeOptionOperationTableau AOption) {
  // Each number passes through ModifierEstDefaut and so meets the same refusals as a single call;
  // AOption goes to ExecuterSurTableau, which runs the batch.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, LettresTypes(), ATableauLettresType, AOption,
      [&](uint32_t n) { return ModifierEstDefaut(n, AEstDefaut); });
}

IPtr<IResultat> TServiceLettreType::Supprimer(uint32_t ANumeroLettreType, bool) {
  TTransactionService transaction(this);
  TNetXi* table = LettresTypes();
  TypeLettreTypeXi l;
  LireArticleVerifie(table, ANumeroLettreType, OptionRefuserParDefaut, &l);
  const TCardinalDynArray courriers = CourriersDeLaLettreType(ANumeroLettreType);
  // Template number 0 detaches the letters. The batch goes on past a letter that fails, but
  // LeverSiRefus then raises its refusal before the file or the record is touched.
  if (!courriers.empty())
    LeverSiRefus(ServiceCourrierEnvoyeDeListe(Proxies())->ModifierLettreTypeTableau(courriers, 0, OOT_ContinuerSiErreur));
  // The file's number comes from the record read above, which must therefore be read before it is
  // deleted.
  FichiersExternesService(this)->SupprimerFichier(ChampDe(l, &TypeLettreTypeXi::FichierExterne), true);
  SupprimerArticle(table, ANumeroLettreType);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::ModifierFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) {
  if (!AStream) RefuserSurTable<TResultatBaseContexteIncorrect>(LettresTypes());
  // Options 0 here: unlike renaming or deleting, replacing the content does not ask to refuse a
  // default record.
  const uint32_t fichier = FichierExterneLu<TypeLettreTypeXi>(LettresTypes(), ANumeroLettreType, 0);
  FichiersExternesService(this)->RemplacerContenuFichier(fichier, *AStream, false);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStream) {
  VerifierFlux(AStream);
  RendreFichierExterne(this, FichierExterneLu<TypeLettreTypeXi>(LettresTypes(), ANumeroLettreType, 0), *AStream);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::RecupererFichiersObsoletesDuGenre(uint32_t AGenre,
                                                                      TCardinalDynArray& AListeLettresObsoletes) {
  // AGenre is passed on as given, without being held to GFE_LettreType.
  FichiersObsoletesDuGenre(this, AGenre, AListeLettresObsoletes);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::RestaurerLettreModele(uint32_t ANumeroLettreType) {
  TNetXi* table = LettresTypes();
  TypeLettreTypeXi l;
  LireArticleVerifie(table, ANumeroLettreType, 0, &l);
  // Only a template marked as not modifiable can be restored; the others are refused, so content
  // changed by a user is not overwritten.
  if (l.EstModifiable) RefuserSurTable<TResultatBaseContexteIncorrect>(table);
  TNetFichierExterne* fichiers = FichiersExternesService(this);
  const uint32_t fichier = ChampDe(l, &TypeLettreTypeXi::FichierExterne);
  const std::string nom = fichiers->NomFichier(fichier);
  // The template must already have a named file present in its folder. Its absence is a refusal,
  // whereas a missing model further down is a silent success.
  if (nom.empty() || !fichiers->FichierExiste(GFE_LettreType, fichiers->CheminFichier(fichier, false)))
    RefuserSurTable<TResultatBaseContexteIncorrect>(table);
  // The stored name is about to be joined to a folder: one starting with a separator would replace
  // that folder in the join, and ".." would climb out of it.
  VerifierNomDocument(nom);
  // "Courrier" is appended as plain text, so CheminProgramme() has to end with a separator.
  const std::string dossier = DossierModeles().empty() ? CheminProgramme() + "Courrier" : DossierModeles();
  std::error_code e;
  const fs::path modele = fs::path(dossier) / nom;
  // With the error code passed, a path that cannot be examined gives false instead of throwing.
  if (!fs::is_regular_file(modele, e)) return nullptr;
  std::ifstream entree(modele, std::ios::binary);
  std::ostringstream octets;
  // Inserting a buffer that yields no character sets the stream's fail bit, so an empty model file
  // counts as unreadable and the template keeps its content.
  if (!entree || !(octets << entree.rdbuf())) return nullptr;
  // The model is wholly in memory before the replacement starts, so a failed read cannot leave the
  // document half written.
  TMemoryStream contenu(octets.str());
  fichiers->RemplacerContenuFichier(fichier, contenu, false);
  return nullptr;
}

IPtr<IResultat> TServiceLettreType::RestaurerTableauModeles(const TCardinalDynArray& ATableauModelesTypes,
                                                            TypeOptionOperationTableau AOption) {
  // A template without a model file counts as a success in the batch, since RestaurerLettreModele
  // returns null for it; a modifiable one counts as refused.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, LettresTypes(), ATableauModelesTypes, AOption, [&](uint32_t n) { return RestaurerLettreModele(n); });
}

VT_ENREGISTRER_SERVICE(ServiceLettreType)

}  // namespace vt
