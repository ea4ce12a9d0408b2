/*
 * Keeps the documents a teacher attaches to programme contents: one record per document, an
 * external file holding its bytes, and relation records linking documents to contents. Public
 * calls check their arguments, then act on the records and on the external files service; the
 * record holds the file's number, so every file operation starts by reading it. Deleting a
 * document goes through the same unlinking call that clients use. The last function plugs this
 * service into the deletion of teachers and into the duplication and deletion of programme
 * contents.
 */
#include "services/impl/ImplServiceVT_DocumentJoint.h"

#include "base/product/RegistresProduit.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/ressources/TableRessources.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"
#include "services/impl/RefusAppels.h"
#include "services/impl/ServiceRessource.h"

namespace vt {

namespace {

// Used only by the static_assert in ModifierDocumentJoint, which stops the build if the stored
// path field changes size.
constexpr uint32_t LargeurPathClient = 255;

TNetXi* Documents() { return TableService("DOJ"); }
TNetXi* RelationsDocuments() { return TableService("RDJ"); }

// The relative path of the teacher's document of that name; refused when
// the teacher or the name cannot give one.
std::string CheminDocument(uint32_t professeur, const std::string& nom) {
  VerifierNomDocumentJoint(nom);
  std::string chemin;
  if (!TNetDocumentJoint::CheminRelatif(professeur, nom, chemin)) Refuser<TResultatBaseContexteIncorrect>();
  return chemin;
}

// Returns a copy of the record, so a caller that changes it must write it back with
// ModifierArticle.
TypeDocumentJointXi LireDocument(uint32_t document) {
  TypeDocumentJointXi d{};
  TServicesBaseTransactionnel::LireArticleVerifie(Documents(), document, 0, &d);
  return d;
}

}  // namespace

// The name becomes part of a relative path, so it must be a single path element. The search for
// ".." covers the whole name: "plan.v2.pdf" passes, "plan..v2.pdf" is refused. The explicit length
// 3 keeps the NUL among the characters searched for; without it the string would end after the
// backslash.
void VerifierNomDocumentJoint(const std::string& nom) {
  if (nom.empty() || nom.find("..") != std::string::npos ||
      nom.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
    Refuser<TResultatBaseContexteIncorrect>();
}

VT_RECENSER_PAR_TABLES(TServiceDocumentJoint, IServiceDocumentJoint,
    {"RESSOURCE", {"ANumeroProfesseur"}},
    {"CTN", {"ANumeroProgrammeContenu"}},
    {"DOJ", {"ANumeroDocumentJoint", "ANumeroCree", "ATableauDocumentJoints"}})

IPtr<IResultat> TServiceDocumentJoint::Creer(uint32_t ANumeroProfesseur, const std::string& ANom,
                                             const std::string& APathOriginalSurClient, TFluxSerialisable* AStream,
                                             uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) {
  // Stays 0 until the last step, so a refused creation never gives the caller a number.
  ANumeroCree = 0;
  VerifierFlux(AStream);
  TTransactionService transaction(this);
  TNetXi* ressources = TableService("RESSOURCE");
  TypeRessourceXi professeur{};
  LireArticleVerifie(ressources, ANumeroProfesseur, 0, &professeur);
  // Any resource number can be read from this table, so the kind is checked as well as the
  // existence.
  if (professeur.genre != TypeGenreRessource::Professeur) RefuserSurTable<TResultatBaseContexteIncorrect>(ressources);
  const std::string chemin = CheminDocument(ANumeroProfesseur, ANom);
  // Everything that could refuse is checked before the file is written.
  if (ANumeroProgrammeContenu != 0) VerifierArticle(TableService("CTN"), ANumeroProgrammeContenu, 0);
  uint32_t fichier = 0;
  FichiersExternesService(this)->AjouterFichier(chemin, GFE_DocumentJoint, fichier, *AStream);
  TypeDocumentJointXi d;
  InitialiserDocumentJoint(d);
  d.Professeur = ANumeroProfesseur;
  d.FichierExterne = fichier;
  d.PathOriginalSurClient.Definir(APathOriginalSurClient);
  uint32_t cree = 0;
  CreerArticle(Documents(), &d, cree);
  // The link needs the new document's number, so it can only follow the creation. Its refusal must
  // not be dropped, or the call would report success for an unattached document.
  if (ANumeroProgrammeContenu != 0) LeverSiRefus(AjouterAuProgrammeContenu(cree, ANumeroProgrammeContenu));
  ANumeroCree = cree;
  return nullptr;
}

// The name lives only in the external file's path, so the record is not rewritten. The path is
// rebuilt with the document's own teacher, which keeps the file under the same owner.
IPtr<IResultat> TServiceDocumentJoint::ModifierNom(uint32_t ANumeroDocumentJoint, const std::string& ANomDocumentJoint) {
  const TypeDocumentJointXi d = LireDocument(ANumeroDocumentJoint);
  const std::string chemin = CheminDocument(d.Professeur, ANomDocumentJoint);
  FichiersExternesService(this)->RenommerFichier(d.FichierExterne, chemin);
  return nullptr;
}

IPtr<IResultat> TServiceDocumentJoint::ModifierDocumentJoint(uint32_t ANumeroDocumentJoint,
                                                             const std::string& APathOriginalSurClient,
                                                             TFluxSerialisable* AStream) {
  VerifierFlux(AStream);
  TypeDocumentJointXi d = LireDocument(ANumeroDocumentJoint);
  TTransactionService transaction(this);
  FichiersExternesService(this)->RemplacerContenuFichier(d.FichierExterne, *AStream, false);
  // The record is read again once the file has been replaced, so that the whole-record write below
  // starts from its current state and not from the copy read before the transaction.
  d = LireDocument(ANumeroDocumentJoint);
  d.PathOriginalSurClient.Definir(APathOriginalSurClient);
  static_assert(sizeof(d.PathOriginalSurClient.caracteres) == LargeurPathClient);
  ModifierArticle(Documents(), ANumeroDocumentJoint, &d);
  return nullptr;
}

IPtr<IResultat> TServiceDocumentJoint::RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint,
                                                                    TFluxSerialisable* AStream) {
  VerifierFlux(AStream);
  const TypeDocumentJointXi d = LireDocument(ANumeroDocumentJoint);
  RendreFichierExterne(this, d.FichierExterne, *AStream);
  return nullptr;
}

// The order matters. The record is read first because its file number is still needed after it is
// gone, and the links are removed before it because EnleverAuProgrammeContenu checks that the
// document exists.
void TServiceDocumentJoint::SupprimerDocument(uint32_t document) {
  TTransactionService transaction(this);
  const TypeDocumentJointXi d = LireDocument(document);
  TCardinalDynArray contenus;
  // The contents are gathered into a list first, so the loop does not walk the relations while
  // removing them.
  ContenusDuDocument(document, contenus);
  for (uint32_t c : contenus) LeverSiRefus(EnleverAuProgrammeContenu(document, c));
  SupprimerArticle(Documents(), document);
  // A file already gone does not keep its article alive.
  FichiersExternesService(this)->SupprimerFichier(d.FichierExterne, true);
}

IPtr<IResultat> TServiceDocumentJoint::SupprimerTableau(TArrayOfNumero* ATableauDocumentJoints,
                                                        TypeOptionOperationTableau AOption) {
  // Each document is deleted in the transaction SupprimerDocument opens for it.
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Documents(), ATableauDocumentJoints, AOption, [&](uint32_t n) { SupprimerDocument(n); });
}

IPtr<IResultat> TServiceDocumentJoint::AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu) {
  VerifierArticle(Documents(), ANumeroDocumentJoint, 0);
  VerifierArticle(TableService("CTN"), ANumeroProgrammeContenu, 0);
  TNetXi* relations = RelationsDocuments();
  // A pair is linked at most once; 0 means no relation. If relation 3 already links document 7 to
  // content 12, a second call finds 3 and refuses. The look-up takes the content first, the
  // reverse of this method's parameters, and a swap would still compile.
  if (RelationDocumentContenu(ANumeroProgrammeContenu, ANumeroDocumentJoint) != 0)
    RefuserSurTable<TResultatBaseCreationImpossible>(relations);
  TypeRelationDocumentJointXi r;
  InitialiserRelationDocumentJoint(r);
  r.Contenu = ANumeroProgrammeContenu;
  r.Document = ANumeroDocumentJoint;
  uint32_t cree = 0;
  CreerArticle(relations, &r, cree);
  return nullptr;
}

IPtr<IResultat> TServiceDocumentJoint::EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint,
                                                                 uint32_t ANumeroProgrammeContenu) {
  VerifierArticle(Documents(), ANumeroDocumentJoint, 0);
  VerifierArticle(TableService("CTN"), ANumeroProgrammeContenu, 0);
  TNetXi* relations = RelationsDocuments();
  // Here the relation must exist: in the same example 3 is found and deleted, and repeating the
  // call finds 0 and is refused.
  const uint32_t relation = RelationDocumentContenu(ANumeroProgrammeContenu, ANumeroDocumentJoint);
  if (relation == 0) RefuserSurTable<TResultatBaseArticleInexistant>(relations);
  SupprimerArticle(relations, relation);
  return nullptr;
}

void EnregistrerServiceDocumentJoint() {
  // CompleterPortsDocumentsJoints is handed over to the registration, not called here.
  EnregistrerFabrique<TServiceDocumentJoint>("TServiceDocumentJoint", CompleterPortsDocumentsJoints);
}

void CompleterPortsDocumentsJoints() {
  // Works on a copy of the installed ports, so those not replaced below are put back unchanged.
  TPortsServiceRessource ports = PortsServiceRessource();
  // A deleted teacher's documents go with it, each with its file.
  ports.SupprimerDependancesProfesseur = [suite = ports.SupprimerDependancesProfesseur](uint32_t professeur) {
    TCardinalDynArray documents;
    TDocumentJoint::DocumentsDuProfesseur(professeur, documents);
    if (!documents.empty()) {
      TPossede<TArrayOfNumero> tableau = NouveauTableauNumeros();
      for (uint32_t d : documents) tableau->Ajouter(d);
      LeverSiRefus(ServiceParDefaut<IServiceDocumentJoint>()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    }
    // The handler installed earlier is captured before being replaced and runs after the documents
    // are deleted; it may be empty.
    if (suite) suite(professeur);
  };
  InstallerPortsServiceRessource(std::move(ports));
  InstallerPortDuplicationContenus({[](uint32_t document, uint32_t contenu) {
    // The caller gets a yes or no: a null result means the link was made, while a refusal, a
    // standard exception or an absent service gives false.
    try {
      IPtr<IServiceDocumentJoint> service = ServiceParDefaut<IServiceDocumentJoint>();
      return service && !service->AjouterAuProgrammeContenu(document, contenu);
    } catch (const std::exception&) {
      return false;
    }
  }});
  // A deleted programme content's documents are unlinked by this service,
  // which keeps its own records of what each document is attached to.
  InstallerPortsServiceProgrammeContenu({[](uint32_t document, uint32_t contenu) {
    // With no service available the links are left alone, whereas a refusal is passed on through
    // LeverSiRefus.
    if (IPtr<IServiceDocumentJoint> service = ServiceParDefaut<IServiceDocumentJoint>())
      LeverSiRefus(service->EnleverAuProgrammeContenu(document, contenu));
  }});
}

}  // namespace vt
