/*
 * Supplies the comparison, text, stream and meta-information operations for the record types of
 * the article tables, then the transient copy kept by TArticleEtReference. The record operations
 * are stateless: each works on the values and the formatter or tracer it is given, and a Lire must
 * take items in the order its Ecrire put them. TArticleEtReference is the part with state:
 * DefinirReference only stores the reference, and the copy is brought into line with it at the
 * next call of Article.
 */
#include "database/model/References.h"

#include "database/model/Article.h"
#include "database/model/Champ.h"
#include "database/model/TablesTransitoires.h"
#include "foundation/text/Format.h"

namespace vt {

namespace methodes {

// ---- TypeReferenceArticle ------------------------------------------------------------

namespace {
// The value of column N at the reference, through the column of b: a's value
// against b's, ascending; nothing when either names no such column.
bool ComparerParColonne(const TypeReferenceArticle& a, const TypeReferenceArticle& b, int32_t numero,
                        int8_t& resultat) {
  TCustomChamp* colonneA = a.Table ? a.Table->Colonne(numero) : nullptr;
  TCustomChamp* colonneB = b.Table ? b.Table->Colonne(numero) : nullptr;
  // The result is left unset here, so a caller may read it only after true.
  if (!colonneA || !colonneB) return false;
  // The column compares the other column's value with its own.
  resultat = colonneB->Comparer(colonneA, a.Ligne, nullptr, 0, b.Ligne);
  return true;
}
}  // namespace

int8_t ReferenceArticle::Comparer(const Type& a, const Type& b, TObject* param) {
  if (auto* numero = dynamic_cast<TParametreInteger*>(param)) {
    int8_t resultat;
    // When the column is missing on either side, the comparison falls through to table and row.
    if (ComparerParColonne(a, b, numero->GetValeur(), resultat)) return resultat;
  }
  // Tables are ordered by address, which groups the rows of one table but gives an order that
  // means nothing beyond this run. Rows decide only within one table.
  int8_t tables = ComparerValeurs(reinterpret_cast<uintptr_t>(a.Table), reinterpret_cast<uintptr_t>(b.Table));
  return tables != 0 ? tables : ComparerValeurs(a.Ligne, b.Ligne);
}

std::string ReferenceArticle::EnTexte(const Type& v, uint8_t detail, TCustomTraceur& t) {
  std::string texte = t.OuvrirBloc("Donnee", "TypeReferenceArticle");
  texte += TMethodesInteger::EnTexte(v.Ligne, detail, &t);
  texte += TMethodesObject::EnTexte(v.Table, detail, &t);
  return texte + t.FermerBloc("Donnee");
}

IPtr<IMetaInfo> ReferenceArticle::MetaInfo() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{D8E64716-26DA-4026-8782-E98DC167BD70}"), "TypeReferenceArticle",
                                              {});
}

// ---- TypeBaseEtTable -------------------------------------------------------------------

int8_t BaseEtTable::Comparer(const Type& a, const Type& b) { return TCustomComparable::Comparer(a.Base, b.Base, 0); }

std::string BaseEtTable::EnTexte(const Type& v, uint8_t, TCustomTraceur& t) {
  std::string texte = t.OuvrirBloc("Donnee", "TypeBaseEtTable");
  texte += t.Propriete("Base", v.Base ? v.Base->EnTexte() : "NIL");
  texte +=
      t.Propriete("Table", v.Table ? Format("%s de %s", {v.Table->ClassName(), v.Table->ClasseArticle()->NomClasse()})
                                   : std::string("NIL"));
  return texte + t.FermerBloc("Donnee");
}

int32_t BaseEtTable::Ecrire(const Type& v, IFormatter* f, TClasseFormat format) {
  f->EcrireInstance(v.Base, format);
  f->EcrireInstance(v.Table, format);
  return 0;
}

BaseEtTable::Type BaseEtTable::Lire(IFormatter* f, TClasseFormat format) {
  // Both objects are read before either is checked, so that the stream stays
  // in step; an object of the wrong class is freed.
  TObject* base = f->LireObjet(format);
  TObject* table = f->LireObjet(format);
  // The cast gives null both for a nil object and for one of the wrong class; comparing with the
  // raw pointers below tells the two apart, so a nil base or table is accepted.
  Type v{dynamic_cast<TBase*>(base), dynamic_cast<TCustomTable*>(table)};
  if ((base && !v.Base) || (table && !v.Table)) {
    // One wrong object condemns both, since after the throw nobody would hold the other.
    Detruire(base);
    Detruire(table);
    throw EInvalidCast("Transtypage incorrect : TypeBaseEtTable");
  }
  return v;
}

IPtr<IMetaInfo> BaseEtTable::MetaInfo() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{0AEA4B07-197B-4D95-B0FB-40B4855818AD}"), "TypeBaseEtTable", {});
}

// ---- TypeItemInfoAcces -------------------------------------------------------------------

void ItemInfoAcces::Vider(Type& v, bool) { v = Type{&TArticle::ReferenceClasse(), MaxInt, nullptr}; }

int8_t ItemInfoAcces::Comparer(const Type& a, const Type& b) {
  int8_t classes = TMethodesClass::Comparer(a.ClasseArticle, b.ClasseArticle);
  return classes != 0 ? classes : ComparerValeurs(a.NumeroChamp, b.NumeroChamp);
}

std::string ItemInfoAcces::EnTexte(const Type& v, uint8_t, TCustomTraceur& t) {
  std::string texte = t.OuvrirBloc("Donnee", "TypeItemInfoAcces");
  texte += t.Propriete("ClasseArticle", v.ClasseArticle ? v.ClasseArticle->NomClasse() : "NIL");
  texte += t.Propriete("NumeroChamp", std::to_string(v.NumeroChamp));
  return texte + t.FermerBloc("Donnee");
}

int32_t ItemInfoAcces::Ecrire(const Type& v, IFormatter* f, TClasseFormat) {
  f->EcrireClasse(v.ClasseArticle);
  return f->EcrireInteger(v.NumeroChamp);
}

ItemInfoAcces::Type ItemInfoAcces::Lire(IFormatter* f, TClasseFormat) {
  Type v{nullptr, 0, nullptr};
  // Same order as Ecrire: the class, then the column number.
  f->LireClasse(v.ClasseArticle);
  f->LireInteger(v.NumeroChamp);
  return v;
}

IPtr<IMetaInfo> ItemInfoAcces::MetaInfo() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{23FC9DE7-67B3-43E5-8FB8-3F5594EBF695}"), "TypeItemInfoAcces",
                                              {});
}

}  // namespace methodes

// ---- TArticleEtReference ---------------------------------------------------------------

void TArticleEtReference::AvantDestruction() {
  RecyclerArticle();
  TObjetTemporaire::AvantDestruction();
}

void TArticleEtReference::RecyclerArticle() {
  // Clearing the pointer afterwards makes a second call do nothing, so the copy is given back
  // once.
  if (article_) article_->Recycler();
  article_ = nullptr;
}

void TArticleEtReference::DefinirReference(const TypeReferenceArticle& reference) {
  // The transient table depends on the article class, so another table forces a new lookup. The
  // copy itself is kept, because the new table may be of the same class.
  if (reference.Table != reference_.Table) tableTransitoires_ = nullptr;
  if (reference.Table != reference_.Table || reference.Ligne != reference_.Ligne) reference_ = reference;
}

TArticle* TArticleEtReference::Article() {
  TCustomTable* table = reference_.Table;
  if (!table) return nullptr;
  if (!tableTransitoires_)
    tableTransitoires_ = TGestionnaireTablesTransitoires::TableDeTransitoires(table->ClasseArticle());
  // The copy serves again only while it is valid and lies in the transient table of the current
  // class. Going from row 4 of one table to row 9 of another table of that class keeps the copy
  // and only changes its origin.
  if (article_ && article_->EstValide() && article_->Table() == tableTransitoires_) {
    TypeReferenceArticle origine = article_->Reference();
    // An origin already equal to the reference is left alone, so repeated calls do not fix it
    // again.
    if (origine.Table != table || origine.Ligne != reference_.Ligne)
      tableTransitoires_->FixerOrigine(reference_.Ligne, table, true, article_->Ligne());
    return article_;
  }
  RecyclerArticle();
  // Numero turns row 4 into article number 5, and keeps MaxInt for a reference without row, where
  // adding 1 would overflow.
  article_ = TArticle::CreerTransitoire(table->ClasseArticle(), table, Numero());
  return article_;
}

}  // namespace vt
