/*
 * Gives access to one row of a table through a light handle: a table and a line, with the values
 * themselves held in the table's columns. A transient article differs, its line belonging to a
 * table of transients that records which row it came from, so many methods branch on genre_.
 * Callers count rows from 1 while ligne_ counts from 0, and MaxInt means no row in both. Creer,
 * Modifier, TesterSuppression and Supprimer answer null on success, otherwise an error.
 */
#include "database/model/Article.h"

#include <memory>

#include "database/model/ChampsObjets.h"
#include "database/model/InfosAcces.h"
#include "database/model/ListeArticles.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "database/model/Possede.h"
#include "database/model/Referentiel.h"
#include "database/model/SuppressionEnCascade.h"
#include "database/model/TablesTransitoires.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {
// Incremented before use, so the first article gets serial number 1.
uint32_t compteurArticles = 0;

int32_t LigneDeNumero(int32_t numero) noexcept { return numero == MaxInt ? MaxInt : numero - 1; }
}  // namespace

// ---- TChampPublie, TListeChampsPublies --------------------------------------------------------

TChampPublie::~TChampPublie() { Detruire(chemin_); }

// Takes ownership of the path and destroys the former one. The equality test comes first because
// giving the same path again would destroy the one being kept.
void TChampPublie::DefinirChemin(TInfosAcces* chemin) {
  if (chemin == chemin_) return;
  Detruire(chemin_);
  chemin_ = chemin;
  nonStocke_ = true;
}

TListeChampsPublies::TListeChampsPublies(TClass objet)
    : TListeProprietesPubliees(objet, &TChampPublie::ReferenceClasse()) {
  LibererElements = false;
}

// ---- TArticle: class operations --------------------------------------------------------------

TListeChampsPublies* TArticle::ListeChampsPublies(TClass classe) { return Nouveau<TListeChampsPublies>(classe); }

void TArticle::DeclarerTypesChamps() {
  // Lives to the end of the function, and so covers the whole completion below.
  VerrouMetaInfo verrou;
  CompleterMetaInfos<TChampCardinal, TChampInteger, TChampInt64, TChampBooleen, TChampSingle, TChampReal,
                     TChampString, TChampWideString, TChampTDateTime, TChampDuree, TChampObject,
                     TChampInterface, TChampReference>();
}

TArticle* TArticle::CreerTransitoire(TClass classe, TCustomTable* table, int32_t numero) {
  // A class without a table of transients gives null, which callers must expect.
  TCustomTable* transitoires = TGestionnaireTablesTransitoires::TableDeTransitoires(classe);
  return transitoires ? transitoires->CreerTransitoire(table, numero) : nullptr;
}

// ---- TArticle: the handle -------------------------------------------------------------------------

TArticle::TArticle(TCustomTable* table, TChampArticle*, int32_t numero, TypeGenreArticle genre)
    : TObjetInterfacable(nullptr, false),
      numeroSerie_(++compteurArticles),
      genre_(genre),
      table_(table),
      ligne_(LigneDeNumero(numero)) {}

// The handle is made invalid before the inherited step, so that anything consulting it from there
// on finds neither table nor row.
void TArticle::AvantDestruction() {
  etat_ = EI_Detruite;
  ligne_ = MaxInt;
  table_ = nullptr;
  TObjetInterfacable::AvantDestruction();
}

bool TArticle::EstValide() const {
  // The existence of the row is not checked for a transient; its state and its table suffice.
  return etat_ == EI_Valide && table_ && (genre_ == GAR_Transitoire || table_->LigneExiste(ligne_));
}

TypeReferenceArticle TArticle::Reference() const {
  if (!EstValide() || ligne_ == MaxInt) return ReferenceNulle;
  // A transient's line means nothing outside the table of transients, so that table answers for
  // it. The other kinds build the reference from their own two fields.
  if (genre_ == GAR_Transitoire) return table_->Reference(ligne_);
  return TypeReferenceArticle{nullptr, ligne_, table_};
}

void TArticle::Recycler() {
  if (genre_ == GAR_Transitoire && etat_ == EI_Valide && table_) table_->Recycler(this);
}

TCustomChamp* TArticle::Colonne(int32_t numero) const { return table_ ? table_->Colonne(numero) : nullptr; }

// A transient keeps its own table and line: the row given becomes its origin, with its values
// copied if asked. Another handle is simply pointed at the row, without checking that it exists.
void TArticle::Attacher(TCustomTable* table, int32_t numero, bool copier) {
  if (genre_ == GAR_Transitoire) {
    if (table_) table_->FixerOrigine(LigneDeNumero(numero), table, copier, ligne_);
    return;
  }
  table_ = table;
  ligne_ = LigneDeNumero(numero);
}

void TArticle::OublierOrigine() {
  // MaxInt with a null table stands for no origin.
  if (genre_ == GAR_Transitoire && table_) table_->FixerOrigine(MaxInt, nullptr, false, ligne_);
}

// The answer says whether the row exists; values are loaded only into a transient that has its
// table.
bool TArticle::ChargerDepuis(TCustomTable* table, int32_t numero) {
  if (!table || !table->LigneExiste(LigneDeNumero(numero))) return false;
  if (genre_ == GAR_Transitoire && table_) table_->FixerOrigine(LigneDeNumero(numero), table, true, ligne_);
  return true;
}

bool TArticle::AllerA(TCustomTable* table, int32_t numeroIndex, int32_t position) {
  if (!table) return false;
  int32_t numero = table->NumeroDansIndex(position, numeroIndex);
  // No row at that position: positionIndex_ keeps its former value, since it is updated only after
  // success.
  if (numero == MaxInt) return false;
  ChargerDepuis(table, numero);
  positionIndex_ = position;
  return true;
}

bool TArticle::ChercherDans(TCustomTable* table, int32_t numeroIndex) {
  if (!table) return false;
  // 2 is the status treated as not found. Starting from it means a search that sets nothing also
  // fails, and AllerA is then not called.
  int32_t statut = 2;
  int32_t position = table->PositionDansIndex(this, numeroIndex, statut);
  return statut != 2 && AllerA(table, numeroIndex, position);
}

template <class C>
C& TArticle::ColonneDe(int32_t numero) const {
  // A null column covers both a handle without table and a number the table does not know.
  TCustomChamp* colonne = Colonne(numero);
  if (!colonne) throw ERangeError("Index de propriété hors limites (" + std::to_string(numero) + ")");
  // The cast is checked, so reading a text column as an integer raises instead of misreading its
  // storage. A column class derived from C is accepted.
  auto* typee = dynamic_cast<C*>(colonne);
  if (!typee) throw EInvalidCast("Transtypage incorrect : " + colonne->ClassName());
  return *typee;
}

// The typed accessors below check the column but not the row: ligne_ is passed on as it stands, so
// the handle should be valid beforehand.
uint32_t TArticle::GetCardinal(int32_t numero) { return ColonneDe<TChampCardinal>(numero).GetValeur(ligne_); }
void TArticle::SetCardinal(int32_t numero, uint32_t valeur) {
  ColonneDe<TChampCardinal>(numero).SetValeur(ligne_, valeur);
}
int32_t TArticle::GetInteger(int32_t numero) { return ColonneDe<TChampInteger>(numero).GetValeur(ligne_); }
void TArticle::SetInteger(int32_t numero, int32_t valeur) {
  ColonneDe<TChampInteger>(numero).SetValeur(ligne_, valeur);
}
bool TArticle::GetBooleen(int32_t numero) { return ColonneDe<TChampBooleen>(numero).GetValeur(ligne_); }
void TArticle::SetBooleen(int32_t numero, bool valeur) { ColonneDe<TChampBooleen>(numero).SetValeur(ligne_, valeur); }
std::string TArticle::GetString(int32_t numero) { return ColonneDe<TChampString>(numero).GetValeur(ligne_); }
void TArticle::SetString(int32_t numero, std::string valeur) {
  ColonneDe<TChampString>(numero).SetValeur(ligne_, std::move(valeur));
}
TObject* TArticle::GetObjet(int32_t numero) { return ColonneDe<TChampObject>(numero).GetValeur(ligne_); }
void TArticle::SetObjet(int32_t numero, TObject* valeur) { ColonneDe<TChampObject>(numero).SetValeur(ligne_, valeur); }

// ---- TArticle: operations ----------------------------------------------------------------------

bool TArticle::Copier(TArticle* source, bool affecter) {
  if (!EstValide() || !source || !source->EstValide()) return false;
  if (source == this) return true;
  // Two handles on the same stored row already agree, and nothing needs to be written.
  if (genre_ != GAR_Transitoire && source->genre_ != GAR_Transitoire && source->table_ == table_ &&
      source->ligne_ == ligne_)
    return true;
  switch (genre_) {
    case GAR_Table:
      // affecter makes no difference here; it chooses between two operations for transients only.
      return table_->Modifier(source, ligne_);
    case GAR_Transitoire:
      return affecter ? table_->Affecter(source, ligne_) : table_->Modifier(source, ligne_);
    default:
      // The remaining kinds copy no values: the handle moves to the source's row, and later writes
      // through either one reach the same data.
      table_ = source->table_;
      ligne_ = source->ligne_;
      return true;
  }
}

bool TArticle::Assigner(TArticle* source) { return Copier(source, false); }

bool TArticle::AffecterDepuis(TArticle* source) { return Copier(source, true); }

TResultat* TArticle::ErreurAvecTable(const std::string& message, TCustomTable* table) {
  auto* erreur = Nouveau<TErreur>(message);
  // The table's own explanation is attached beneath the general message; without a table the
  // message stands alone.
  if (table) erreur->AjouterResultat(Nouveau<TErreur>(table->TexteErreur()));
  return erreur;
}

TResultat* TArticle::Creer(TCustomTable* table) {
  // MaxInt is the table's answer when no row could be created.
  if (table && table->Creer(this) != MaxInt) return nullptr;
  return ErreurAvecTable(Format(Article_RS_CreationImpossible_S.Texte(), {ClassName()}), table);
}

TResultat* TArticle::Modifier(TArticle* source) {
  // A null source skips the copy, which lets a transient already edited in place be saved with
  // Modifier(nullptr).
  if (source && !Assigner(source)) return Nouveau<TErreur>(Article_RS_AssignationImpossible.Texte());
  // A transient still has to be carried back through its table, while for the other kinds Assigner
  // has done all there is to do. ligne_ + 1 turns the line back into a number.
  if (genre_ == GAR_Transitoire && !(table_ && table_->ModifierNumero(ligne_ + 1, this)))
    return ErreurAvecTable(Format(Article_RS_ModificationImpossible_S.Texte(), {ClassName()}), table_);
  return nullptr;
}

TResultat* TArticle::TesterSuppression() {
  TypeReferenceArticle reference = Reference();
  // An article that refers to no row has nothing to protect, so no objection is raised.
  if (EstReferenceNulle(reference)) return nullptr;
  // Marked while tested, so that references forming a cycle end here.
  TSuppressionEnCascade::Marque marque(reference.Table, reference.Ligne);
  TPossede<TFiltreSuppressionReferencant> filtre(Nouveau<TFiltreSuppressionReferencant>(false));
  TPossede<TListeArticles> referencants(
      TReferentiel::Referencants(reference, filtre.get(), true, reference.Table->Base()));
  TPossede<TTesterSuppressionImpossible> testeur(Nouveau<TTesterSuppressionImpossible>(false));
  // The filter is consulted after the list is built with it. If it already forbids the deletion,
  // the referencing articles are not walked; otherwise the walk must end without stopping on one.
  if (!filtre->SuppressionInterdite && !referencants->Parcourir(testeur.get())) return nullptr;
  auto* erreur = Nouveau<TErreur>(Format(Article_RS_SuppressionInterdite_S.Texte(), {ClassName()}));
  erreur->AjouterResultat(testeur->Erreur);
  return erreur;
}

TListeArticles* TArticle::ListerSupprimables(TListeArticles* liste) {
  TPossede<TListerArticleSupprimable> lister(Nouveau<TListerArticleSupprimable>(false));
  // A null list is not walked, and the answer is what the new visitor holds at the start.
  if (liste) liste->Parcourir(lister.get());
  return lister->Supprimables();
}

TResultat* TArticle::Supprimer() {
  if (!table_ || !table_->Supprimer(this))
    return ErreurAvecTable(Format(Article_RS_SuppressionImpossible_S.Texte(), {ClassName()}), table_);
  // The row is gone, so a plain handle lets go of it and EstValide answers false from then on. A
  // transient keeps its table and line, and a failed deletion changes neither field.
  if (genre_ != GAR_Transitoire) {
    table_ = nullptr;
    ligne_ = MaxInt;
  }
  return nullptr;
}

std::string TArticle::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  // Only level 0 produces a trace; the others give an empty text.
  if (detail != 0) return {};
  return TracerClasse(*this, ClassName(), detail, traceur);
}

}  // namespace vt
