/*
 * Keeps a table's rows and its indexes in step. A write goes through CopierArticle, which works
 * out the changed columns, refuses duplicate keys, takes the row out of the indexes, writes the
 * values and inserts the row again, undoing its work if an index refuses. A deletion goes through
 * Supprimer, which clears the referencing articles first and ends in RetirerLigne. Searches turn a
 * key into an index position, then the position into a row and its article. A cached list of
 * references, started by the first verification, gathers the rows touched since, so that a partial
 * verification need not visit the whole table.
 */
#include "database/model/TableAvecIndex.h"

#include <algorithm>

#include "database/model/Article.h"
#include "database/model/ListeArticles.h"
#include "database/model/Possede.h"
#include "database/model/TablesTransitoires.h"
#include "database/model/VisiteursBase.h"

namespace vt {

const TypeEventId TTable::EvenementAvantModification = NouvelEventId();
const TypeEventId TTable::EvenementApresModification = NouvelEventId();
const TypeEventId TTable::EvenementAvantSuppression = NouvelEventId();
const TypeEventId TTable::EvenementApresSuppression = NouvelEventId();

namespace {

// Only the first 256 columns are copied and indexed.
constexpr int32_t NombreChampsIndexables = 256;

TypeEnsembleChamps TousLesChamps() {
  TypeEnsembleChamps tous;
  for (int32_t n = 0; n < NombreChampsIndexables; ++n) tous.Inclure(n);
  return tous;
}

}  // namespace

TTable::TTable(TClass classeArticle, TBase* base, bool declarerIndex)
    : TCustomTable(classeArticle, base), declarerIndex_(declarerIndex) {}

// The base call comes first because index keys name columns, which it derives. The count of fixed
// indexes is taken last, so a later DeclarerIndex yields an extra index. Without declarations
// numeroIndex0_ stays MaxInt, and walks of "Index0" find no index and do nothing.
void TTable::ApresConstruction() {
  TCustomTable::ApresConstruction();
  if (declarerIndex_) {
    numeroIndex0_ = DeclarerIndex("Index0", {}, ruiSansRegle);
    DeclarerIndicesTable();
    TArticle::ClasseArticleDe(ClasseArticle()).DeclarerIndices(this);
  }
  nombreIndexFixes_ = NombreIndex();
}

TTable::~TTable() {
  // The state changes before anything is freed. The indexes go here, while the columns of the base
  // class still exist, since the base destructor runs after this body.
  etat_ = EI_Detruite;
  Detruire(listeArticles_);
  for (TIndex* index : index_) Detruire(index);
}

TIndex* TTable::Index(int32_t numero) const {
  return numero >= 0 && numero < NombreIndex() ? index_[size_t(numero)] : nullptr;
}

TIndex* TTable::IndexOuErreur(int32_t numero) {
  TIndex* index = Index(numero);
  if (!index) DefinirCodeErreur(ErreurIndexInexistant);
  return index;
}

// The number returned is the place in index_, so it stays valid as long as indexes are only
// appended. An exception from the construction of the index becomes MaxInt, and the list is left
// as it was.
int32_t TTable::DeclarerIndex(const std::string& nom, std::initializer_list<TypeChampCle> cles,
                              TypeRegleUnicite regle) {
  try {
    index_.push_back(Nouveau<TIndex>(nom, regle, std::span<const TypeChampCle>(cles.begin(), cles.size()), this));
  } catch (...) {
    return MaxInt;
  }
  return NombreIndex() - 1;
}

void TTable::CreerArticlesParDefaut() { TArticle::ClasseArticleDe(ClasseArticle()).CreerArticlesParDefaut(this); }

TArticle* TTable::Article(int32_t numero, bool transitoire) {
  // Numbers start at 1 and rows at 0. MaxInt is refused explicitly because Creer returns it for a
  // failed creation.
  if (numero < 1 || numero == MaxInt || !LigneExiste(numero - 1)) return nullptr;
  if (transitoire) return TArticle::CreerTransitoire(ClasseArticle(), this, numero);
  return ArticleDeLigne(numero - 1);
}

TArticle* TTable::ArticleDansIndex(int32_t numeroIndex, int32_t position, bool transitoire) {
  TIndex* index = IndexOuErreur(numeroIndex);
  if (!index) return nullptr;
  int32_t ligne = index->LigneA(position);
  if (ligne == MaxInt) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return nullptr;
  }
  TArticle* article = Article(ligne + 1, transitoire);
  if (article) article->DefinirPositionIndex(position);
  return article;
}

// Compares the article's row in its own table with the target row, column by column. If the target
// holds (A, 5) and the article (A, 7), the answer is {1}; for a creation it is every stored column
// that the source also has. An article without a table gives the empty set.
TypeEnsembleChamps TTable::ChampsChanges(TArticle* article, int32_t ligne, bool creation) {
  TypeEnsembleChamps changes;
  TCustomTable* source = article->Table();
  if (!source) return changes;
  for (int32_t n = 0, fin = std::min(NombreColonnes(), NombreChampsIndexables); n < fin; ++n) {
    TCustomChamp* colonne = Colonne(n);
    TCustomChamp* origine = source->Colonne(n);
    if (colonne->EstDerive() || !origine) continue;
    if (creation || colonne->Comparer(origine, article->Ligne(), nullptr, 0, ligne) != 0) changes.Inclure(n);
  }
  return changes;
}

bool TTable::CopierArticle(TArticle* article, int32_t& ligne) {
  if (!article) return false;
  // MaxInt on entry asks for a new row; on success ligne then holds that row, and after a refused
  // insertion it is MaxInt again.
  bool creation = ligne == MaxInt;
  if (!creation && !LigneExiste(ligne)) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return false;
  }
  TypeEnsembleChamps changes = ChampsChanges(article, ligne, creation);
  // A new row is made even for an article without stored field.
  if (!creation && changes.EstVide()) return true;
  // Loading skips this check, so a duplicate can then be stopped only by the insertion below.
  // Since nothing has been written yet, a refusal here needs no undoing and raises no event.
  if (etat_ != EI_EnChargement) {
    indexDoublon_ = MaxInt;
    for (int32_t i = 0; i < NombreIndex(); ++i) {
      if (i == numeroIndex0_ || !index_[size_t(i)]->EstDoublon(article, changes)) continue;
      indexDoublon_ = i;
      DefinirCodeErreur(ErreurDoublon);
      return false;
    }
  }
  // May be nil only for a creation; the set of changes is then empty, so the copy loop never uses
  // it.
  TCustomTable* source = article->Table();
  std::vector<TCustomParametre*> anciennes;
  if (creation) {
    ligne = AjouterLigne();
  } else {
    // The row leaves the indexes while its columns still hold the old values, and those values are
    // read before the copy overwrites them, as the undoing below depends on them.
    for (TIndex* index : index_) index->Retirer(ligne, changes, false);
    anciennes = LireLigne(ligne);
  }
  // LireLigne hands its values over to the caller; this guard frees them on every way out,
  // exceptions included.
  struct Liberation {
    std::vector<TCustomParametre*>& valeurs;
    ~Liberation() {
      for (TCustomParametre* valeur : valeurs) Detruire(valeur);
    }
  } liberation{anciennes};
  Notifier(EvenementAvantModification, article);
  for (int32_t n = 0; n < NombreChampsIndexables; ++n)
    if (changes.Contient(n)) Colonne(n)->CopierValeur(source->Colonne(n), article->Ligne(), ligne);
  for (size_t i = 0; i < index_.size(); ++i) {
    // If index 2 refuses a modified row, indexes 0 and 1 already hold it under the new values:
    // they let it go, the old values are written back, then all the indexes take the row again.
    if (index_[i]->Inserer(ligne, changes, false, creation)) continue;
    // A new row goes as a whole; a modified row takes back its values and
    // its places.
    if (creation) {
      SupprimerNumero(ligne + 1);
      ligne = MaxInt;
    } else {
      // Must run before the old values return, because these entries were made from the new ones.
      for (size_t j = 0; j < i; ++j) index_[j]->Retirer(ligne, changes, false);
      for (int32_t n = 0; n < NombreChampsIndexables; ++n)
        if (changes.Contient(n) && anciennes[size_t(n)]) Colonne(n)->EcrireParametre(ligne, anciennes[size_t(n)]);
      for (TIndex* index : index_) index->Inserer(ligne, changes, false, false);
    }
    // Set last, so that it replaces any code left by the removal of the new row.
    DefinirCodeErreur(ErreurIndexation);
    return false;
  }
  Notifier(EvenementApresModification, article);
  return true;
}

// Once a verification list exists, the new row joins it, so the next partial verification looks at
// it. The list holds rows, hence numero - 1.
int32_t TTable::Creer(TArticle* article) {
  int32_t numero = TCustomTable::Creer(article);
  if (numero != MaxInt && listeArticles_) listeArticles_->AjouterReference(numero - 1, this);
  return numero;
}

bool TTable::ModifierNumero(int32_t numero, TArticle* article) {
  if (!TCustomTable::ModifierNumero(numero, article)) return false;
  // The next partial verification looks at it.
  int32_t index;
  // The search keeps a row modified several times between two passes from being listed more than
  // once.
  if (listeArticles_ && !listeArticles_->Chercher(TypeReferenceArticle{nullptr, numero - 1, this}, index))
    listeArticles_->AjouterReference(numero - 1, this);
  return true;
}

bool TTable::Supprimer(TArticle* article) {
  if (!article || article->Table() != this || !LigneExiste(article->Ligne())) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return false;
  }
  // The row is noted before the event and the cascade, and the later steps use this copy rather
  // than ask the article again.
  int32_t ligne = article->Ligne();
  TResultat* test = article->TesterSuppression();
  if (test && test->EstErreur()) {
    DefinirCodeErreur(ErreurSuppressionImpossible);
    return false;
  }
  Notifier(EvenementAvantSuppression, article);
  // The order matters: when the cascade fails, the second call is not made and the row stays in
  // place.
  if (!DetruireReferencants(ligne) || !SupprimerNumero(ligne + 1)) {
    DefinirCodeErreur(ErreurSuppressionImpossible);
    return false;
  }
  Notifier(EvenementApresSuppression, nullptr);
  return true;
}

bool TTable::SupprimerParNumero(int32_t numero) {
  TArticle* article = numero < 1 || numero == MaxInt ? nullptr : ArticleDeLigne(numero - 1);
  if (!article) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return false;
  }
  return Supprimer(article);
}

// The base call comes last, so the indexes, the verification list and the transient copies drop
// the row while its values are still in the columns.
void TTable::RetirerLigne(int32_t position, int32_t ligne) {
  for (TIndex* index : index_) index->Retirer(ligne, {}, true);
  if (listeArticles_) listeArticles_->RetirerReference(ligne, this);
  if (TTableDeTransitoires* transitoires = TGestionnaireTablesTransitoires::TableDeTransitoires(ClasseArticle(), false))
    transitoires->OublierOrigine(ligne, this);
  TCustomTable::RetirerLigne(position, ligne);
}

void TTable::RetablirLigne(int32_t ligne, const std::vector<TCustomParametre*>& valeurs) {
  TCustomTable::RetablirLigne(ligne, valeurs);
  // The values go back first, since the indexes need them; if the base could not restore the row,
  // nothing is indexed or listed.
  if (!LigneExiste(ligne)) return;
  TypeEnsembleChamps tous = TousLesChamps();
  for (TIndex* index : index_) index->Inserer(ligne, tous, false, true);
  if (listeArticles_) listeArticles_->AjouterReference(ligne, this);
}

void TTable::Assign(TCustomTable* autre) {
  TCustomTable::Assign(autre);
  auto* table = dynamic_cast<TTable*>(autre);
  if (!table || table == this) return;
  // Indexes are matched by number, which relies on both tables having declared their fixed indexes
  // in the same order; a number the source lacks is passed over.
  for (int32_t i = 0; i < nombreIndexFixes_; ++i)
    if (TIndex* source = table->Index(i)) index_[size_t(i)]->Assign(*source);
}

void TTable::Collecter() {
  TCustomTable::Collecter();
  index_.shrink_to_fit();
}

std::string TTable::TexteErreur() {
  switch (CodeErreur()) {
    case ErreurDoublon:
      return TexteDansTable(TableAvecIndex_RS_Doublon.Texte());
    case ErreurIndexation:
      return TexteDansTable(TableAvecIndex_RS_ErreurIndexation.Texte());
    case ErreurIndexInexistant:
      return TexteDansTable(TableAvecIndex_RS_IndexInexistant.Texte());
    default:
      return TexteDansTable(TCustomTable::TexteErreur());
  }
}

int32_t TTable::PositionDansIndex(TArticle* article, int32_t numeroIndex, int32_t& statut) {
  TIndex* index = IndexOuErreur(numeroIndex);
  if (!index) {
    statut = StatutAuDela;
    return MaxInt;
  }
  int32_t position;
  bool cleEgale;
  statut = index->Chercher(article, position, cleEgale);
  return position;
}

// Drops the status, so a caller cannot tell an equal key from the next greater one;
// PositionDansIndex gives both.
int32_t TTable::PositionArticle(TArticle* article, int32_t numeroIndex) {
  int32_t statut;
  return PositionDansIndex(article, numeroIndex, statut);
}

int32_t TTable::NumeroDansIndex(int32_t position, int32_t numeroIndex) {
  TIndex* index = IndexOuErreur(numeroIndex);
  if (!index) return MaxInt;
  // Positions start at 1. If position 1 holds row 4, the answer is 5, the article number.
  if (position == MaxInt || position < 1) {
    DefinirCodeErreur(ErreurArticleInexistant);
    return MaxInt;
  }
  int32_t ligne = index->LigneA(position);
  return ligne == MaxInt ? MaxInt : ligne + 1;
}

TArticle* TTable::Chercher(TArticle* article, int32_t numeroIndex, bool transitoire, int32_t& statut) {
  int32_t position = PositionDansIndex(article, numeroIndex, statut);
  // With status 1 the article returned is the next one in order, not a match, so callers wanting
  // an exact key must test for status 0.
  return statut == StatutAuDela ? nullptr : ArticleDansIndex(numeroIndex, position, transitoire);
}

TListeArticles* TTable::ListeArticles(int32_t numeroIndex) {
  TIndex* index = IndexOuErreur(numeroIndex);
  return index ? index->ListeArticles() : nullptr;
}

bool TTable::Parcourir(int32_t numeroIndex, TCustomTraiterArticle* visiteur) {
  TPossede<TListeArticles> liste(ListeArticles(numeroIndex));
  return liste && liste->Parcourir(visiteur);
}

TListeArticles* TTable::Referencants(const TypeReferenceArticle& reference, int32_t numeroChamp,
                                     TCustomFiltreArticle* filtre) {
  auto* colonne = dynamic_cast<TChampReference*>(Colonne(numeroChamp));
  // A column that does not exist or is not a reference column gives an empty list rather than nil.
  return colonne ? colonne->Referencants(reference, filtre) : TListeArticles::Create(true);
}

// The first pass lists all rows from "Index0". A partial pass then empties the list but keeps it,
// so if row 3 alone is modified afterwards, the next partial pass visits just row 3. A global
// pass, or one without options, frees the list, and the following pass starts from all rows again.
TResultat* TTable::Verifier(TOptionsVerification* options) {
  if (!listeArticles_) {
    listeArticles_ = ListeArticles(numeroIndex0_);
    if (!listeArticles_) return nullptr;
    // The table keeps this list between passes and frees it itself, so the collector must not hold
    // it.
    listeArticles_->RetirerDuRamasseMiettes();
  }
  TPossede<TVerifierArticle> verificateur(Nouveau<TVerifierArticle>(options, false));
  listeArticles_->Parcourir(verificateur.get());
  if (!options || options->Portee == OV_Globale) FreeAndNil(listeArticles_);
  else listeArticles_->Vider();
  return verificateur->Resultat;
}

std::string TTable::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  return TCustomTable::TracerProprietes(&t) + t.Propriete("Nombre Articles", std::to_string(NombreArticles()));
}

std::string TTable::TracerParametres(uint8_t detail, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  TCustomTraceur& t = traceur ? *traceur : TraceurParDefaut();
  t.OuvrirBloc("table", "TTable (" + ClasseArticle()->NomClasse() + ")");
  // The level is raised for the articles and must come down again before the block closes, as the
  // caller's tracer may go on being used.
  t.SetNiveau(t.Niveau() + 1);
  TPossede<TTracerArticle> tracer(Nouveau<TTracerArticle>(&t, false, detail, false));
  Parcourir(numeroIndex0_, tracer.get());
  t.SetNiveau(t.Niveau() - 1);
  t.FermerBloc("table");
  return tracer->Texte;
}

std::string TTable::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  if (detail != 0) return TracerClasse(*this, ClassName(), detail, traceur);
  // The qualified call gives the base's one-line summary; a plain EnTexte() would run the override
  // below and list the articles.
  return TCustomTable::EnTexte();
}

std::string TTable::EnTexte() {
  if (!GetTraceActive()) return {};
  TPossede<TTracerArticle> tracer(Nouveau<TTracerArticle>(nullptr, true, 0, false));
  Parcourir(numeroIndex0_, tracer.get());
  return tracer->Texte;
}

// Mode 1 writes the fixed indexes without "Index0", which construction declares by itself. Mode 2
// writes the extra indexes, then the articles in row order. Any other mode leaves just the base's
// element.
pugi::xml_node TTable::EcrireXML(pugi::xml_node parent, int32_t mode) {
  pugi::xml_node noeud = TCustomTable::EcrireXML(parent, mode);
  if (mode == 1) {
    for (int32_t i = 0; i < nombreIndexFixes_; ++i)
      if (i != numeroIndex0_) index_[size_t(i)]->EcrireXML(noeud, mode);
  } else if (mode == 2) {
    for (int32_t i = nombreIndexFixes_; i < NombreIndex(); ++i) index_[size_t(i)]->EcrireXML(noeud, mode);
    TPossede<TSaveArticleToXMLNode> ecrire(Nouveau<TSaveArticleToXMLNode>(noeud, mode, false));
    Parcourir(numeroIndex0_, ecrire.get());
  }
  return noeud;
}

}  // namespace vt
