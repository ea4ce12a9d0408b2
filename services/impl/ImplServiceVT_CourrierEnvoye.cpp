/*
 * Keeps each sent letter as a COURRIERENVOYE record whose FichierExterne field gives the number of
 * the external file holding the document. Creation adds the file first and then the record that
 * carries its number; reading and deletion go from the record to the file. Creation and deletion
 * each open a transaction, so that the record and the file change together. The array methods pass
 * each number to the matching single method.
 */
#include "services/impl/ImplServiceVT_CourrierEnvoye.h"

#include "base/product/RegistresProduit.h"
#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "services/impl/RefusAppels.h"

namespace vt {

VT_TABLE_SERVICE(Courriers, "COURRIERENVOYE")

void TServiceCourrierEnvoye::RecenserServices() {
  // Both ATableauCourrierEnvoyes and ATableauCourriersEnvoyes are listed because SupprimerTableau
  // and ModifierLettreTypeTableau spell their array parameter differently. A renamed parameter
  // must be renamed here too.
  TProxyAutoService* proxy = ProxyAvecTables<IServiceCourrierEnvoye>({
      {"ANumeroCree", "COURRIERENVOYE"},
      {"ANumeroCourrierEnvoye", "COURRIERENVOYE"},
      {"ATableauCourrierEnvoyes", "COURRIERENVOYE"},
      {"ATableauCourriersEnvoyes", "COURRIERENVOYE"},
      {"AListeLettresObsoletes", "COURRIERENVOYE"},
      {"ANumeroLettreType", "LETTRETYPE"},
      {"ANumeroRessource", "RESSOURCE"},
      {"ANumeroEleve", "ELEVE"},
  });
  ModeDocumentsRendus(*proxy);
  RecenserService(IServiceCourrierEnvoye::IID, proxy);
}

IPtr<IResultat> TServiceCourrierEnvoye::Creer(const std::string& ANomDuFichier, TFluxSerialisable* AStream,
                                              uint32_t ANumeroRessource, uint32_t ANumeroEleve, int32_t ADestinataire,
                                              TDateTime ADate, const std::string& ACommentaire,
                                              uint32_t ANumeroLettreType, uint32_t& ANumeroCree) {
  // Zeroed before the first check, so that a refusal does not leave the caller with an old number.
  ANumeroCree = 0;
  TNetXi* table = Courriers();
  // The record has a single Destinataire field, so a resource and a student cannot both be given.
  if (ANumeroRessource != 0 && ANumeroEleve != 0)
    RefuserSurTable<TResultatBaseAnnulationTraitementAvecErreur>(table);
  VerifierNomDocument(ANomDuFichier);
  // Checked here because the stream is dereferenced when the file is added.
  if (!AStream) RefuserSurTable<TResultatBaseContexteIncorrect>(table);
  // For these three references 0 means none and is accepted; another number must exist. The checks
  // come before the transaction and the file, so a bad number costs no write.
  VerifierArticle(TableService("RESSOURCE"), ANumeroRessource, OptionZeroAccepte);
  VerifierArticle(TableService("ELEVE"), ANumeroEleve, OptionZeroAccepte);
  VerifierArticle(TableService("LETTRETYPE"), ANumeroLettreType, OptionZeroAccepte);
  TTransactionService transaction(this);
  uint32_t fichier = 0;
  // The file goes in first because the record stores the number this call puts in fichier.
  FichiersExternesService(this)->AjouterFichier(NomStockeDocument(ANomDuFichier), GFE_CourrierEnvoye, fichier,
                                                *AStream);
  TypeCourrierEnvoyeXi c;
  InitialiserCourrierEnvoye(c);
  c.GenreDestinataire = ADestinataire;
  // At most one of the two is non-zero here: resource 12 with student 0 stores 12, and resource 0
  // with student 40 stores 40.
  c.Destinataire = ANumeroEleve != 0 ? ANumeroEleve : ANumeroRessource;
  c.DateCE = ADate;
  c.Commentaire.Definir(ACommentaire);
  c.FichierExterne = fichier;
  c.LettreType = ANumeroLettreType;
  CreerArticle(table, &c, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceCourrierEnvoye::RecupererStreamFichier(uint32_t ANumeroCourrierEnvoye,
                                                               TFluxSerialisable* AStream) {
  VerifierFlux(AStream);
  RendreFichierExterne(this, FichierExterneLu<TypeCourrierEnvoyeXi>(Courriers(), ANumeroCourrierEnvoye, 0), *AStream);
  return nullptr;
}

IPtr<IResultat> TServiceCourrierEnvoye::RecupererFichiersObsoletesDuGenre(uint32_t AGenre,
                                                                          TCardinalDynArray& AListeLettresObsoletes) {
  FichiersObsoletesDuGenre(this, AGenre, AListeLettresObsoletes);
  return nullptr;
}

IPtr<IResultat> TServiceCourrierEnvoye::Supprimer(uint32_t ANumeroCourrierEnvoye, bool) {
  TTransactionService transaction(this);
  TNetXi* table = Courriers();
  // Read before anything is deleted: once the record is gone, nothing here would tell which file
  // belonged to it.
  const uint32_t fichier = FichierExterneLu<TypeCourrierEnvoyeXi>(table, ANumeroCourrierEnvoye, 0);
  FichiersExternesService(this)->SupprimerFichier(fichier, true);
  SupprimerArticle(table, ANumeroCourrierEnvoye);
  return nullptr;
}

IPtr<IResultat> TServiceCourrierEnvoye::SupprimerTableau(const TCardinalDynArray& ATableauCourrierEnvoyes,
                                                         TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Courriers(), ATableauCourrierEnvoyes, AOption, [&](uint32_t n) { return Supprimer(n, false); });
}

IPtr<IResultat> TServiceCourrierEnvoye::ModifierLettreType(uint32_t ANumeroCourrierEnvoye, uint32_t ANumeroLettreType) {
  // ModifierReference accepts 0, which leaves the letter without a type, and skips the write when
  // nothing changes: a letter already of type 5 given type 5 is only read.
  return ModifierReference(Courriers(), ANumeroCourrierEnvoye, &TypeCourrierEnvoyeXi::LettreType,
                           TableService("LETTRETYPE"), ANumeroLettreType);
}

IPtr<IResultat> TServiceCourrierEnvoye::ModifierLettreTypeTableau(const TCardinalDynArray& ATableauCourriersEnvoyes,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Courriers(), ATableauCourriersEnvoyes, AOption,
      [&](uint32_t n) { return ModifierLettreType(n, ANumeroLettreType); });
}

VT_ENREGISTRER_SERVICE(ServiceCourrierEnvoye)

}  // namespace vt
