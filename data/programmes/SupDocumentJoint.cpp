/*
 * Keeps the documents that teachers attach to programme contents, and the relations between the
 * two. A document record holds only the teacher, the external file and the path on the user's
 * machine, so names, sizes and existence are asked of the external file table of the current base.
 * The two declare functions register the tables with their handles, and the lookups then read
 * through those handles by the indexes declared here. CheminRelatif builds the path under which a
 * teacher's file is searched, and the two verifiers check that both ends of a relation still
 * exist.
 */
#include "data/programmes/SupDocumentJoint.h"
#include "data/commun/CorpsLiens.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/DeclarationDansBase.h"
#include "data/commun/LigneSQL.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"

#include "data/fichiers/TableFichiersExternes.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"

#include <cstring>

namespace vt {

void* XiDocumentJoint = nullptr;
void* XiRelationDocumentJoint = nullptr;

// ---- Names ----------------------------------------------------------------------------

std::string NomDocumentDepuisCheminClient(std::string_view cheminClient) {
  // Either separator counts, whichever comes last: "C:\Cours/plan.pdf" gives "plan.pdf", and a
  // path without one is taken whole.
  const size_t separateur = cheminClient.find_last_of("\\/");
  const std::string_view nom = separateur == std::string_view::npos ? cheminClient : cheminClient.substr(separateur + 1);
  // One plain part: the same rule as every stored relative path.
  return CheminRelatifAcceptable(nom) ? std::string(nom) : std::string();
}

// The path starts with the teacher's IDENT, not with the record number the caller passes: record
// 12 with IDENT 345 and "plan.pdf" gives "345\plan.pdf".
bool TNetDocumentJoint::CheminRelatif(uint32_t professeur, std::string_view nom, std::string& chemin) {
  chemin.clear();
  TypeRessourceXi r;
  const uint32_t ident = TRessource::Lire(professeur, r) ? r.ident : 0;
  // A separator in the name is refused before the prefix is added, so the name cannot bring a
  // folder level of its own. An unknown teacher has left ident at 0 and is refused here too.
  if (ident == 0 || nom.find_first_of("\\/") != std::string_view::npos || !CheminRelatifAcceptable(nom)) return false;
  chemin = std::to_string(ident) + "\\" + std::string(nom);
  return CheminRelatifAcceptable(chemin);
}

// ---- Documents ------------------------------------------------------------------------

void TNetDocumentJoint::DeclarerIndex() {
  DeclarerIndexChamps(Xi(), IndexDocumentJointProfesseur, false, {TypeChampIndex{&DocumentJointCourant().Professeur, 4, ComparerCardinal}});
}

// Stored records name the teacher and the file by IDENT, the in-memory ones by record number; each
// entry pairs the two fields with the table that translates between them.
constexpr TypeReferenceLien<TypeDocumentJointStocke, TypeDocumentJointXi> ReferencesDocument[] = {
    {&TypeDocumentJointStocke::IdentProfesseur, &TypeDocumentJointXi::Professeur, "RESSOURCE"},
    {&TypeDocumentJointStocke::IdentFichierExterne, &TypeDocumentJointXi::FichierExterne, "FICHIEREXTERNE"}};

VT_DEFINIR_CONVERSIONS(TNetDocumentJoint, ReferencesVersXi, ReferencesVersStocke, ReferencesDocument,
                       PathOriginalSurClient)

bool TNetDocumentJoint::StructureSQL(TStructureTable& s) {
  OuvrirTableSQL(s, "VLT_DOCUMENTJOINT");
  auto* professeur = AjouterColonne<TStructureChampReference>(s, true, "IDENTPROFESSEUR");
  auto* fichier = AjouterColonne<TStructureChampReference>(s, true, "IDENTFICHIEREXTERNE");
  AjouterColonne<TStructureChampChaine>(s, false, "PATHORIGINALSURCLIENT", 255);
  AjouterCleEtrangere(s, "FK_DOCUMENTJOINTPROFESSEUR", professeur, "RESSOURCE");
  AjouterCleEtrangere(s, "FK_DOCUMENTJOINTFICHIEREXT", fichier, "FICHIEREXTERNE");
  return true;
}

VT_LIGNE_SQL(TNetDocumentJoint, TypeDocumentJointStocke, d) {
  ValeurCardinal(ligne, "IDENTPROFESSEUR", d.IdentProfesseur);
  ValeurCardinal(ligne, "IDENTFICHIEREXTERNE", d.IdentFichierExterne);
  ValeurTexte(ligne, "PATHORIGINALSURCLIENT", d.PathOriginalSurClient);
}

// ---- Relations --------------------------------------------------------------------------

void TNetRelationDocumentJoint::DeclarerIndex() {
  TypeRelationDocumentJointXi& r = RelationDocumentJointCourante();
  // The unique pair serves the direct test in RelationDocumentContenu; the two single-field
  // indexes list one side of the relation, by content for DocumentsDuContenu and by document for
  // ContenusDuDocument.
  DeclarerIndexChamps(Xi(), IndexRelationDocumentContenu, true, {ChampCardinal(r.Document), ChampCardinal(r.Contenu)});
  DeclarerIndexChamps(Xi(), IndexRelationContenu, false, {ChampCardinal(r.Contenu)});
  DeclarerIndexChamps(Xi(), IndexRelationDocument, false, {ChampCardinal(r.Document)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetRelationDocumentJoint, TNetXiVT,
                            TVerificateurProgrammeContenuRelationDocumentJoint,
                            TVerificateurDocumentJointRelationDocumentJoint)

VT_LIEN_DEUX_REFERENCES(RelationDocumentJoint, ReferencesVersXi, ReferencesVersStocke,
                        "VLT_RELATIONDOCUMENTJOINT", "PK_VLT_RELATIONDOCUMENTJOINT", "IX_VLT_RELATIONDOCUMENTJOINT",
                        (IdentProgrammeContenu, Contenu, "CTN", "IDENTPROGRAMMECONTENU", "FK_RELDOCJOINTPROGRCONT"),
                        (IdentDocumentJoint, Document, "DOJ", "IDENTDOCUMENTJOINT", "FK_RELDOCJOINTDOCJOINT"))

IPtr<IResultat> TVerificateurProgrammeContenuRelationDocumentJoint::VerifierArticle(TOptionsVerificationArticle*) {
  return ExigerArticleVivantNumero(*this, "CTN", static_cast<const TypeRelationDocumentJointXi*>(Table->Xi())->Contenu,
                                   SupDocumentJoint_RS_ContenuIncorrect_D);
}

IPtr<IResultat> TVerificateurDocumentJointRelationDocumentJoint::VerifierArticle(TOptionsVerificationArticle*) {
  return ExigerArticleVivantNumero(*this, "DOJ", static_cast<const TypeRelationDocumentJointXi*>(Table->Xi())->Document,
                                   SupDocumentJoint_RS_DocumentIncorrect_D);
}

TNetDocumentJoint* DeclarerTableDocumentsJoints(TNetBase* base, const TypeVersion& version) {
  auto* table = EnregistrerTableDe<TNetDocumentJoint>(base, version, XiDocumentJoint, ".DOJ", "DOJ");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

TNetRelationDocumentJoint* DeclarerTableRelationsDocumentJoint(TNetBase* base, const TypeVersion& version) {
  auto* table = EnregistrerTableDe<TNetRelationDocumentJoint>(base, version, XiRelationDocumentJoint, ".RDJ", "RDJ");
  if (table) table->DefinirVersion(7, 0, 0, 0);
  return table;
}

// ---- Reading ------------------------------------------------------------------------------

bool TDocumentJoint::Lire(uint32_t document, TypeDocumentJointXi& tampon) {
  return LireEnregistrement(XiDocumentJoint, document, &tampon, sizeof tampon);
}

void TDocumentJoint::DocumentsDuProfesseur(uint32_t professeur, TCardinalDynArray& documents) {
  // The null member pointer names no field to collect, so the list receives the documents' own
  // record numbers; the lists over relations further down pass a field instead.
  ListerParPremierChamp(XiDocumentJoint, IndexDocumentJointProfesseur, &TypeDocumentJointXi::Professeur, professeur,
                        documents, static_cast<uint32_t TypeDocumentJointXi::*>(nullptr));
}

// Asks whether the teacher has a file of that name, not whether a document record exists: the path
// is built first, then searched among the external files of the attached-document kind. A missing
// file table or a refused name gives false.
bool TDocumentJoint::ExisteDocument(uint32_t professeur, std::string_view nom) {
  TNetFichierExterne* fichiers = TableFichiersExternes(BaseCourante());
  std::string chemin;
  return fichiers && TNetDocumentJoint::CheminRelatif(professeur, nom, chemin) &&
         fichiers->FichierExiste(GFE_DocumentJoint, chemin);
}

std::string TDocumentJoint::Nom(uint32_t document) {
  TypeDocumentJointXi d;
  TNetFichierExterne* fichiers = TableFichiersExternes(BaseCourante());
  return fichiers && Lire(document, d) ? fichiers->NomFichier(d.FichierExterne) : std::string();
}

// Gives 0 when the file table or the document is missing, so 0 alone does not tell a missing
// document from an empty file.
int64_t TDocumentJoint::Taille(uint32_t document) {
  TypeDocumentJointXi d;
  TNetFichierExterne* fichiers = TableFichiersExternes(BaseCourante());
  return fichiers && Lire(document, d) ? fichiers->TailleFichier(d.FichierExterne) : 0;
}

void InitialiserDocumentJoint(TypeDocumentJointXi& document) { document = TypeDocumentJointXi{}; }
void InitialiserRelationDocumentJoint(TypeRelationDocumentJointXi& relation) {
  relation = TypeRelationDocumentJointXi{};
}

void ContenusDuDocument(uint32_t document, TCardinalDynArray& contenus) {
  ListerParPremierChamp(XiRelationDocumentJoint, IndexRelationDocument, &TypeRelationDocumentJointXi::Document, document,
                        contenus, &TypeRelationDocumentJointXi::Contenu);
}

// The arguments come content first although the index has the document first. The result is the
// relation's record number, 0 when the two are not linked.
uint32_t RelationDocumentContenu(uint32_t contenu, uint32_t document) {
  return ArticleDeDeuxValeurs(XiRelationDocumentJoint, IndexRelationDocumentContenu,
                              &TypeRelationDocumentJointXi::Document, document, &TypeRelationDocumentJointXi::Contenu,
                              contenu);
}

// Takes the document then the content, the reverse of RelationDocumentContenu; both are plain
// uint32_t, so the compiler does not notice a swap.
bool DocumentAttacheAuContenu(uint32_t document, uint32_t contenu) {
  return RelationDocumentContenu(contenu, document) != 0;
}

void DocumentsDuContenu(uint32_t contenu, TCardinalDynArray& documents) {
  ListerParPremierChamp(XiRelationDocumentJoint, IndexRelationContenu, &TypeRelationDocumentJointXi::Contenu, contenu,
                        documents, &TypeRelationDocumentJointXi::Document);
}

std::string TexteDocumentsDuContenu(uint32_t contenu) {
  TCardinalDynArray documents;
  DocumentsDuContenu(contenu, documents);
  std::string texte;
  for (uint32_t d : documents) {
    // The separator depends on the text already written, so two documents give "plan.pdf, tp.pdf"
    // with nothing before the first.
    if (!texte.empty()) texte += ", ";
    texte += TDocumentJoint::Nom(d);
  }
  return texte;
}

}  // namespace vt
