/*
 * Stores the articles of one class by column: one column per published field, plus one for the
 * article objects. All columns share one numbering, which turns a stable row into the internal
 * position where each column keeps its value, so adding or removing a row must touch every column
 * alike. Callers outside see numbers starting at 1, while rows start at 0, and MaxInt stands for
 * no row. Creation and modification both end in CopierValeurs; removal goes through RetirerLigne,
 * which tells the cascade journal so that RetablirLigne can put the row back.
 */
#include "database/model/Table.h"

#include <memory>

#include "database/model/Article.h"
#include "database/model/ChampsObjets.h"
#include "database/model/Index.h"
#include "database/model/ListeArticles.h"
#include "database/model/Possede.h"
#include "database/model/Referentiel.h"
#include "database/model/SuppressionEnCascade.h"
#include "foundation/services/ChainageErreurs.h"
#include "foundation/text/Format.h"

namespace vt {

TCustomTable::TCustomTable(TClass classeArticle, TBase* base)
    : TObjetAbonnant(false, false, nullptr), base_(base), classeArticle_(classeArticle) {}

void TCustomTable::ApresConstruction() {
  TObjetAbonnant::ApresConstruction();
  colonneArticles_ = Nouveau<TChampArticle>("Articles", false, &numerotation_, this);
  // The class must be registered before its fields are asked for: a class never registered gives
  // an empty list, and the table would have no field columns.
  TReferentiel::ClasseEnregistree(classeArticle_);
  {
    // The lock covers the declaration of the field types only and is released before the columns
    // are made.
    VerrouMetaInfo verrou;
    TArticle::DeclarerTypesChamps();
  }
  TPossede<TListeChampsPublies> champs(TReferentiel::ListeChampsPublies(classeArticle_));
  colonnes_.reserve(size_t(champs->GetNombreElements()));
  for (int32_t i = 0, n = champs->GetNombreElements(); i < n; ++i) colonnes_.push_back(CreerColonne(champs->Champ(i)));
  colonnes_.shrink_to_fit();
  // Registration comes last, so the referential and the collector receive a table whose columns
  // are all there.
  EnregistrerDansServices();
}

// A field whose class descends from TArticle becomes a reference column, with its index, deletion
// and null rules; a field of another class holds a plain object. Interfaces have their own column,
// and the remaining types are made from their type name. A nil descriptor raises an exception.
TCustomChamp* TCustomTable::CreerColonne(TChampPublie* champ) {
  if (!champ) throw Exception(Format(MetaInfo_RS_MetaInfoIncomplete_S.Texte(), {std::string()}));
  const std::string& nom = champ->Libelle();
  if (champ->Type() == tkClass) {
    TClass classe = champ->Classe();
    if (classe && classe->HeriteDe(&TArticle::ReferenceClasse()))
      return Nouveau<TChampReference>(nom, champ->AvecIndex != 0, champ->RegleSuppression, champ->NullAutorise != 0,
                                      classe, &numerotation_, this);
    return Nouveau<TChampObject>(nom, false, &numerotation_, this);
  }
  if (champ->Type() == tkInterface) return Nouveau<TChampInterface>(nom, false, &numerotation_, this);
  return TCustomChamp::CreerParType(champ->NomDuType(), nom, this, &numerotation_);
}

void TCustomTable::EnregistrerDansServices() {
  TReferentiel::EnregistrerTable(this);
  TSingletonCollectables::AjouterInterface(static_cast<ICollectable*>(this));
  enregistree_ = true;
}

// Reached from AvantDestruction and again from the destructor; the flag makes the second call do
// nothing.
void TCustomTable::RetirerDesServices() {
  if (!enregistree_) return;
  enregistree_ = false;
  TSingletonCollectables::RetirerInterface(static_cast<ICollectable*>(this));
  TReferentiel::RetirerTable(this);
}

void TCustomTable::AvantDestruction() {
  RetirerDesServices();
  TObjetAbonnant::AvantDestruction();
}

TCustomTable::~TCustomTable() {
  RetirerDesServices();
  // The columns hold a pointer to numerotation_, so they are destroyed here, while that member is
  // still alive.
  Detruire(colonneArticles_);
  for (TCustomChamp* colonne : colonnes_) Detruire(colonne);
}

TCustomChamp* TCustomTable::Colonne(int32_t numero) const {
  return numero >= 0 && numero < NombreColonnes() ? colonnes_[size_t(numero)] : nullptr;
}

TArticle* TCustomTable::ArticleDeLigne(int32_t ligne) {
  return colonneArticles_ ? static_cast<TArticle*>(colonneArticles_->GetValeur(ligne)) : nullptr;
}

void TCustomTable::Collecter() {
  numerotation_.Compacter();
  for (TCustomChamp* colonne : colonnes_) colonne->Compacter();
  if (colonneArticles_) colonneArticles_->Compacter();
}

void TCustomTable::Collecter(TypeOptionsCollecte options, TResultat*&) {
  if (collecteActive_ && !(options * optionsCollecte_).EstVide()) Collecter();
}

// Columns are matched by field number, and a field the source lacks keeps its value in the row. A
// nil source counts as success and changes nothing.
bool TCustomTable::CopierValeurs(TCustomTable* source, int32_t ligneSource, int32_t ligne) {
  if (!source) return true;
  for (TCustomChamp* colonne : colonnes_) {
    if (colonne->EstDerive()) continue;
    if (TCustomChamp* origine = source->Colonne(colonne->NumeroChamp()))
      colonne->CopierValeur(origine, ligneSource, ligne);
  }
  return true;
}

// A row of MaxInt asks for a new one, which is handed back through the parameter.
bool TCustomTable::CopierArticle(TArticle* article, int32_t& ligne) {
  if (!article) return false;
  if (ligne == MaxInt) ligne = AjouterLigne();
  return CopierValeurs(article->Table(), article->Ligne(), ligne);
}

int32_t TCustomTable::AjouterLigne() {
  int32_t ligne = numerotation_.Allouer();
  int32_t position = ligne;
  numerotation_.PositionInterne(ligne, position);
  for (TCustomChamp* colonne : colonnes_) colonne->InsererPosition(position);
  colonneArticles_->InsererPosition(position);
  ++nombreArticles_;
  return ligne;
}

// The order matters: the journal and the indexes read the row through its number, so both come
// before the number is freed. The caller looked the position up beforehand, since the columns
// still need it afterwards to drop their slot.
void TCustomTable::RetirerLigne(int32_t position, int32_t ligne) {
  TSuppressionEnCascade::NoterLigne(this, ligne);
  // The columns' own indexes let the row go while its values are there to
  // find it by.
  for (TCustomChamp* colonne : colonnes_) colonne->AvantModification(ligne, true);
  numerotation_.Liberer(ligne);
  for (TCustomChamp* colonne : colonnes_) colonne->SupprimerPosition(position);
  colonneArticles_->SupprimerPosition(position);
  --nombreArticles_;
}

// Takes back the same row number, so references restored to it elsewhere find it again. If the
// number cannot be taken back, nothing is changed. The values stay the caller's, and nil entries,
// left by LireLigne for derived columns, are not written.
void TCustomTable::RetablirLigne(int32_t ligne, const std::vector<TCustomParametre*>& valeurs) {
  int32_t position;
  if (!numerotation_.Reprendre(ligne) || !numerotation_.PositionInterne(ligne, position)) return;
  for (TCustomChamp* colonne : colonnes_) colonne->InsererPosition(position);
  colonneArticles_->InsererPosition(position);
  ++nombreArticles_;
  for (size_t i = 0; i < valeurs.size() && i < colonnes_.size(); ++i)
    if (valeurs[i]) colonnes_[i]->EcrireParametre(ligne, valeurs[i]);
}

// One entry per column, in column order, nil for derived ones. The caller owns the parameters.
std::vector<TCustomParametre*> TCustomTable::LireLigne(int32_t ligne) {
  std::vector<TCustomParametre*> valeurs(colonnes_.size(), nullptr);
  for (size_t i = 0; i < colonnes_.size(); ++i) {
    if (colonnes_[i]->EstDerive()) continue;
    valeurs[i] = colonnes_[i]->CreerParametre();
    colonnes_[i]->LireParametre(ligne, valeurs[i]);
  }
  return valeurs;
}

bool TCustomTable::SupprimerNumero(int32_t numero) {
  // Number 5 is row 4; zero and negative numbers are refused below.
  int32_t ligne = numero - 1;
  int32_t position;
  if (numero < 1 || !numerotation_.PositionInterne(ligne, position)) {
    codeErreur_ = ErreurArticleInexistant;
    return false;
  }
  RetirerLigne(position, ligne);
  return true;
}

void TCustomTable::Assign(TCustomTable* autre) {
  if (!autre || autre == this) return;
  // The numbering is copied along with the columns, so a row has the same number and position in
  // both tables.
  numerotation_.Assign(autre->numerotation_);
  for (TCustomChamp* colonne : colonnes_)
    if (TCustomChamp* source = autre->Colonne(colonne->NumeroChamp())) colonne->Assign(source);
  colonneArticles_->Assign(autre->colonneArticles_);
  nombreArticles_ = autre->nombreArticles_;
}

TypeReferenceArticle TCustomTable::Reference(int32_t ligne) { return TypeReferenceArticle{nullptr, ligne, this}; }

bool TCustomTable::Modifier(TArticle* article, int32_t ligne) {
  // This check also stops MaxInt, which CopierArticle would take as a request for a new row.
  if (!LigneExiste(ligne)) {
    codeErreur_ = ErreurArticleInexistant;
    return false;
  }
  if (!CopierArticle(article, ligne)) {
    codeErreur_ = ErreurAssignationImpossible;
    return false;
  }
  return true;
}

bool TCustomTable::ModifierNumero(int32_t numero, TArticle* article) {
  // Writing into a row that is not in use would change nothing.
  int32_t ligne = numero - 1;
  if (numero < 1 || !LigneExiste(ligne)) {
    codeErreur_ = ErreurArticleInexistant;
    return false;
  }
  return CopierArticle(article, ligne);
}

bool TCustomTable::Supprimer(TArticle* article) {
  // An article without a row is stopped here, before adding 1 to MaxInt could overflow.
  if (!article || article->Ligne() == MaxInt) {
    codeErreur_ = ErreurArticleInexistant;
    return false;
  }
  return SupprimerNumero(article->Ligne() + 1);
}

std::string TCustomTable::TexteErreur() {
  switch (codeErreur_) {
    case ErreurArticleInexistant:
      return TableArticles_RS_ArticleInexistant.Texte();
    case ErreurSuppressionImpossible:
      return TableArticles_RS_SuppressionImpossible.Texte();
    case ErreurAssignationImpossible:
      return TableArticles_RS_AssignationImpossible.Texte();
    default:
      return {};
  }
}

std::string TCustomTable::TexteDansTable(const std::string& texte) const {
  if (texte.empty()) return texte;
  return Format(TableArticles_RS_TableDe_SS.Texte(), {classeArticle_->NomClasse(), texte});
}

// Returns the new number, 1 for row 0, or MaxInt on failure. The article is attached only after
// the copy, because CopierArticle reads the values from the table and row it is attached to at
// that moment.
int32_t TCustomTable::Creer(TArticle* article) {
  if (!article) return MaxInt;
  if (article->Genre() == GAR_Transitoire) article->OublierOrigine();
  int32_t ligne = MaxInt;
  if (!CopierArticle(article, ligne) || ligne == MaxInt) return MaxInt;
  article->Attacher(this, ligne + 1, false);
  return ligne + 1;
}

IIndexReferences* TCustomTable::CreerIndexReferences(TChampReference* colonne) {
  return Nouveau<TIndexReferences>(colonne);
}

// Empties everything at once without passing through RetirerLigne, so a running cascade journal
// notes none of these rows.
void TCustomTable::ViderLignes() {
  numerotation_.Reinitialiser();
  for (TCustomChamp* colonne : colonnes_) colonne->Vider();
  colonneArticles_->Vider();
  nombreArticles_ = 0;
}

int32_t TCustomTable::NumeroDansIndex(int32_t, int32_t) { return MaxInt; }

int32_t TCustomTable::PositionDansIndex(TArticle*, int32_t, int32_t& statut) {
  statut = 2;
  return MaxInt;
}

// Every reference column that breaks its null rule adds an error to the same chain, so one call
// reports them all; nil means none did.
TResultat* TCustomTable::VerifierIntegrite(int32_t ligne) {
  TErreur* erreur = nullptr;
  for (TCustomChamp* colonne : colonnes_) {
    auto* reference = dynamic_cast<TChampReference*>(colonne);
    if (!reference || reference->RespecteRegleNulle(reference->LireReference(ligne))) continue;
    ChainerErreur(Nouveau<TErreur>(Format(TableArticles_RS_ReferenceNulle_SS.Texte(),
                                          {classeArticle_->NomClasse(), reference->Nom()})),
                  erreur, TableArticles_RS_ErreurIntegrite.Texte());
  }
  return erreur;
}

// Deals with the articles that refer to the row, and leaves the row itself in place. The mark is
// set before the walk, so a cycle of references that comes back to this row does not start over.
bool TCustomTable::DetruireReferencants(int32_t ligne) {
  if (!LigneExiste(ligne)) {
    codeErreur_ = ErreurArticleInexistant;
    return false;
  }
  TSuppressionEnCascade::Marque marque(this, ligne);
  TSuppressionEnCascade::Journal journal;
  TPossede<TFiltreDestructionReferencant> filtre(Nouveau<TFiltreDestructionReferencant>(false));
  TPossede<TListeArticles> referencants(
      TReferentiel::Referencants(TypeReferenceArticle{nullptr, ligne, this}, filtre.get(), true, base_));
  TPossede<TTraiterDestruction> destruction(Nouveau<TTraiterDestruction>(false));
  // The walk answers true when the visitor stopped it, which is treated as a failed deletion. In a
  // nested cascade Annuler does nothing: the false result goes up, and the outermost call undoes
  // the changes of all levels together.
  if (!referencants->Parcourir(destruction.get())) return true;
  journal.Annuler();
  codeErreur_ = ErreurSuppressionImpossible;
  return false;
}

TResultat* TCustomTable::Verifier(TOptionsVerification*) { return nullptr; }

std::string TCustomTable::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  return TracerClasse(*this, ClassName(), detail, traceur);
}

std::string TCustomTable::EnTexte() {
  if (!traceActive_) return {};
  return Format("Table de '%s' (%d élément(s))", {classeArticle_->NomClasse(), nombreArticles_});
}

pugi::xml_node TCustomTable::EcrireXML(pugi::xml_node parent, int32_t) {
  pugi::xml_node noeud = parent.append_child("table");
  noeud.append_attribute("classe") = classeArticle_->NomClasse().c_str();
  return noeud;
}

}  // namespace vt
