/*
 * Keeps rows that copy articles of one class, with two side columns: the reference of the row each
 * was copied from, and a flag saying that the row may be handed out again. CreerTransitoire
 * obtains a row and FixerOrigine links it to its source, optionally with its values;
 * ModifierNumero and Supprimer later follow that link back to the source table. The side columns
 * are kept in step by hand, so a method that adds, removes or empties rows must treat them too. A
 * file-level association finds the table of a class; TableDeTransitoires fills it on demand and
 * each table's destructor clears its own entry.
 */
#include "database/model/TablesTransitoires.h"

#include <utility>
#include <vector>

#include "database/model/Article.h"
#include "foundation/values/Association.h"

namespace vt {

// ---- TTableDeTransitoires -------------------------------------------------------------------

TTableDeTransitoires::TTableDeTransitoires(TClass classeArticle) : TCustomTable(classeArticle, nullptr) {}

// Both columns use the table's own row numbering, so a row number means the same row in them as in
// the table. Until this has run origine_ is null, which Reference, ModifierNumero and FixerOrigine
// report as ErreurPasDeChampOriginal.
void TTableDeTransitoires::ApresConstruction() {
  TCustomTable::ApresConstruction();
  origine_ = Nouveau<TChampReference>("ArticleOrigine", true, RegleRemplacement, true, ClasseArticle(),
                                      &Numerotation(), this);
  aRecycler_ = Nouveau<TChampBooleen>("ArticleARecycler", false, &Numerotation(), this);
}

TTableDeTransitoires::~TTableDeTransitoires() {
  // The entry goes first, so that a later request makes a new table instead of returning this one.
  TGestionnaireTablesTransitoires::Oublier(ClasseArticle());
  Detruire(origine_);
  Detruire(aRecycler_);
}

void TTableDeTransitoires::Collecter() {
  int32_t ligne;
  // A false flag marks a row still handed out. One such row is enough for the warning, and the
  // emptying goes on regardless.
  if (aRecycler_->Chercher(false, ligne))
    TraceurParDefaut().Ligne(TablesTransitoires_RS_CollecteValides.Texte() + ClasseArticle()->NomClasse());
  ViderLignes();
  origine_->Vider();
  aRecycler_->Vider();
  TCustomTable::Collecter();
}

int32_t TTableDeTransitoires::AjouterLigne() {
  int32_t ligne = TCustomTable::AjouterLigne();
  int32_t position = ligne;
  // The side columns insert by internal position, not by row number, so the new row's number is
  // converted first.
  Numerotation().PositionInterne(ligne, position);
  origine_->InsererPosition(position);
  aRecycler_->InsererPosition(position);
  return ligne;
}

void TTableDeTransitoires::RetirerLigne(int32_t position, int32_t ligne) {
  // This call goes by row number and so comes while the row still exists; the two removals below
  // go by position.
  origine_->AvantModification(ligne, true);
  TCustomTable::RetirerLigne(position, ligne);
  origine_->SupprimerPosition(position);
  aRecycler_->SupprimerPosition(position);
}

TypeReferenceArticle TTableDeTransitoires::Reference(int32_t ligne) {
  if (!origine_) {
    DefinirCodeErreur(ErreurPasDeChampOriginal);
    return ReferenceNulle;
  }
  return origine_->GetValeur(ligne);
}

bool TTableDeTransitoires::Affecter(TArticle* article, int32_t ligne) {
  if (!Modifier(article, ligne)) return false;
  // A copy of a copy keeps the first source: if the article is itself a transient made from row 4
  // of a table, this row also points to row 4 there, not to the intermediate copy.
  TypeReferenceArticle origine = article->Genre() == GAR_Transitoire
                                     ? article->Reference()
                                     : TypeReferenceArticle{nullptr, article->Ligne(), article->Table()};
  FixerOrigine(origine.Ligne, origine.Table, false, ligne);
  return true;
}

bool TTableDeTransitoires::ModifierNumero(int32_t numero, TArticle* article) {
  if (!origine_) {
    DefinirCodeErreur(ErreurPasDeChampOriginal);
    return false;
  }
  // Numbers start at 1 and rows at 0: number 3 reads row 2 here, and an origin at row 7 is passed
  // on as number 8. MaxInt stands for no number and is treated as having no origin.
  TypeReferenceArticle origine = numero == MaxInt ? ReferenceNulle : origine_->GetValeur(numero - 1);
  if (EstReferenceNulle(origine)) {
    DefinirCodeErreur(ErreurPasDArticleOriginal);
    return false;
  }
  if (origine.Table->ModifierNumero(origine.Ligne + 1, article)) return true;
  // The origin's table keeps the cause; this one says the copy failed.
  DefinirCodeErreur(ErreurAssignationImpossible);
  return false;
}

bool TTableDeTransitoires::Supprimer(TArticle* article) {
  if (!article || article->Table() != this || !LigneExiste(article->Ligne())) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return false;
  }
  TypeReferenceArticle origine = Reference(article->Ligne());
  if (EstReferenceNulle(origine)) return true;
  if (!origine.Table->SupprimerParNumero(origine.Ligne + 1)) {
    DefinirCodeErreur(ErreurSuppressionImpossible);
    return false;
  }
  // The link is cut only once the source is deleted; a failed deletion leaves it in place. The
  // copy's own row stays in this table.
  FixerOrigine(MaxInt, nullptr, false, article->Ligne());
  return true;
}

std::string TTableDeTransitoires::TexteErreur() {
  switch (CodeErreur()) {
    case ErreurPasDArticleOriginal:
      return TablesTransitoires_RS_PasDArticleOriginal.Texte();
    case ErreurPasDeChampOriginal:
      return TablesTransitoires_RS_PasDeChampOriginal.Texte();
    default:
      return TCustomTable::TexteErreur();
  }
}

TArticle* TTableDeTransitoires::CreerTransitoire(TCustomTable* table, int32_t numero) {
  int32_t ligne;
  // The flag is cleared as soon as a released row is found, or the next call would hand out the
  // same row. A new row is added only when none is waiting.
  if (aRecycler_->Chercher(true, ligne)) aRecycler_->SetValeur(ligne, false);
  else ligne = AjouterLigne();
  TArticle* article = ArticleDeLigne(ligne);
  if (!article) return nullptr;
  // Number 5 copies row 4 of the given table. Without number or table the article gets its initial
  // values; a table given with MaxInt leaves the row as it is.
  if (numero != MaxInt) FixerOrigine(numero - 1, table, true, ligne);
  else if (!table) article->Initialiser();
  return article;
}

void TTableDeTransitoires::Recycler(TArticle* article) {
  int32_t position;
  if (!article || article->Table() != this || !Numerotation().PositionInterne(article->Ligne(), position)) return;
  int32_t ligne = article->Ligne();
  // A row already released is left alone, so recycling twice has no further effect.
  if (aRecycler_->GetValeur(ligne)) return;
  for (int32_t i = 0; i < NombreColonnes(); ++i) {
    Colonne(i)->AvantModification(ligne, true);
    Colonne(i)->ViderPosition(position);
  }
  origine_->AvantModification(ligne, true);
  origine_->ViderPosition(position);
  // The flag is raised last, when the columns and the origin are already empty, because from then
  // on CreerTransitoire may give the row away.
  aRecycler_->SetValeur(ligne, true);
}

void TTableDeTransitoires::FixerOrigine(int32_t ligneOrigine, TCustomTable* tableOrigine, bool copier,
                                        int32_t ligne) {
  if (!origine_) {
    DefinirCodeErreur(ErreurPasDeChampOriginal);
    return;
  }
  origine_->EcrireReference(ligne, ligneOrigine, tableOrigine);
  // The link is written even when no values can be copied, which is how a null table with MaxInt
  // clears it.
  if (copier && tableOrigine && ligneOrigine != MaxInt) CopierValeurs(tableOrigine, ligneOrigine, ligne);
}

void TTableDeTransitoires::OublierOrigine(int32_t ligne, TCustomTable* table) {
  if (ligne == MaxInt || !table || !origine_) return;
  origine_->AnnulerReferences(TypeReferenceArticle{nullptr, ligne, table});
}

// ---- TGestionnaireTablesTransitoires ---------------------------------------------------------

namespace {
// Not owning: the tables are freed by Finaliser, and each forgets itself
// as it goes.
TAssociationClasseObjet* tablesTransitoires = nullptr;
}  // namespace

TTableDeTransitoires* TGestionnaireTablesTransitoires::TableDeTransitoires(TClass classeArticle, bool creer) {
  if (!classeArticle) return nullptr;
  if (!tablesTransitoires) {
    if (!creer) return nullptr;
    tablesTransitoires = Nouveau<TAssociationClasseObjet>(false, false);
    EnregistrerFinalisation(ReferenceClasse());
  }
  auto* table = static_cast<TTableDeTransitoires*>(tablesTransitoires->Valeur(classeArticle));
  if (!table && creer) {
    table = Nouveau<TTableDeTransitoires>(classeArticle);
    tablesTransitoires->Definir(classeArticle, table);
  }
  return table;
}

void TGestionnaireTablesTransitoires::Oublier(TClass classeArticle) {
  // A null value counts as a missing table in TableDeTransitoires, which then makes a new one if
  // asked.
  if (tablesTransitoires) tablesTransitoires->Definir(classeArticle, nullptr);
}

void TGestionnaireTablesTransitoires::Finaliser() {
  // The shared pointer is cleared before anything is destroyed: each table's destructor calls
  // Oublier, which must not reach the association once it is gone. The tables are listed
  // beforehand for the same reason.
  TAssociationClasseObjet* association = std::exchange(tablesTransitoires, nullptr);
  if (!association) return;
  std::vector<TObject*> tables;
  TClass classe;
  TObject* table;
  for (bool encore = association->PremierCouple(classe, table); encore; encore = association->CoupleSuivant(classe, table))
    tables.push_back(table);
  Detruire(association);
  for (TObject* t : tables) Detruire(t);
}

}  // namespace vt
