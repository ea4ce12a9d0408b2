/*
 * Implements the part of a column that does not depend on its value type: finding the column class
 * for a type name, numbering the column, and supporting derived values. For a derived column, the
 * template's GetValeur calls SourceDerivee to find the column and row that hold the cache, then
 * EvaluerChemin and NumeroChampFinal on a miss.
 */
#include "database/model/Champ.h"

#include "database/model/InfosAcces.h"
#include "database/model/ListeArticles.h"
#include "database/model/Referentiel.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- TClasseChamp -----------------------------------------------------------------------

IPtr<IMetaInfoClasse> TClasseChamp::CompleterMetaInfo() const {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::MetaInfoClasse(this);
  // The factory extension doubles as the mark that this class is already completed, so a repeated
  // call adds and links nothing.
  if (!meta || Supports<IInstanciateurChamp>(meta.get())) return meta;
  meta->AjouterExtension(IInstanciateurChamp::IID, Nouveau<TInstanciateurChamp>(this));
  LierMetaInfos<IAvecMetaInfoTypeValeurs, IAvecClasseChamp, TAvecMetaInfoTypeValeurs, TAvecClasseChamp>(
      meta.get(), MetaInfoTypeValeurs().get());
  return meta;
}

// ---- TCustomChamp ------------------------------------------------------------------------

TCustomChamp::TCustomChamp(const std::string& nom, TGestionnaireIndicesExternes* numerotation, TCustomTable* table,
                           bool derivable)
    : TObjetAbonnant(false, false, nullptr),
      nom_(nom),
      table_(table),
      numeroChamp_(table ? table->NombreColonnes() : 0),
      numerotation_(numerotation),
      cache_(TArrayOfInteger::CreateAvecTaille(0, 100)) {
  cache_->SetDoublonsAutorises(false);
  if (derivable && table) {
    if (TInfosAcces* chemin = TReferentiel::CheminDuChamp(table->ClasseArticle(), numeroChamp_))
      infosAcces_ = Nouveau<TInfosAccesPourChamp>(chemin);
  }
  evenement_ = table && table->EstTableDeTransitoires() ? -2 : NouvelEventId();
}

TCustomChamp::~TCustomChamp() {
  Detruire(infosAcces_);
  Detruire(cache_);
  Detruire(valeurs_);
}

TCustomChamp* TCustomChamp::CreerParType(const std::string& nomType, const std::string& nom, TCustomTable* table,
                                         TGestionnaireIndicesExternes* numerotation) {
  // The name leads to the value type, its link to the column class, and that class to the factory.
  // The factory is kept in a counted reference so that it can be used after the lock is released.
  IPtr<IInstanciateurChamp> instanciateur;
  {
    VerrouMetaInfo verrou;
    IPtr<IMetaInfo> type = TSingletonMetaInfo::MetaInfoParNom(nomType);
    IPtr<IAvecClasseChamp> lien;
    if (type && Supports(type.get(), lien) && lien->Lien()) Supports(lien->Lien(), instanciateur);
  }
  if (!instanciateur) throw Exception(Format(MetaInfo_RS_MetaInfoIncomplete_S.Texte(), {nomType}));
  return instanciateur->Creer(nom, table, false, numerotation);
}

void TCustomChamp::SupprimerPosition(int32_t position) {
  // Only the values shift here: the cache is keyed by row number, not by storage position, and
  // InsererPosition drops the entry of a reused row.
  valeurs_->SupprimerIndex(position);
  NotifierChangement();
}

void TCustomChamp::NotifierChangement() { Notifier(evenement_, this); }

bool TCustomChamp::EstDeriveInvalide() const { return infosAcces_ && infosAcces_->Invalide(); }

bool TCustomChamp::EstEnCache(int32_t ligne) const {
  int32_t index;
  return cache_->Chercher(ligne, index);
}

void TCustomChamp::AjouterAuCache(int32_t ligne) { cache_->Ajouter(ligne); }

void TCustomChamp::RetirerDuCache(int32_t ligne) { cache_->Retirer(ligne); }

TCustomChamp* TCustomChamp::SourceDerivee(int32_t ligne, int32_t& ligneSource) {
  TypeReferenceArticle reference = table_->Reference(ligne);
  if (!reference.Table || !reference.Table->LigneExiste(reference.Ligne)) return nullptr;
  // Another table's column of the same number does the caching, so its derived value is computed
  // and stored there, not in this column.
  TCustomChamp* source = reference.Table == table_ ? this : reference.Table->Colonne(numeroChamp_);
  if (!source || !source->EstDerive()) return nullptr;
  // Emptied before GetValeur tests the cache, which would otherwise return values computed along
  // the old path.
  if (source->EstDeriveInvalide()) source->cache_->Vider();
  ligneSource = reference.Ligne;
  return source;
}

TListeArticles* TCustomChamp::EvaluerChemin(int32_t ligne) {
  return infosAcces_->Evaluer(TypeReferenceArticle{nullptr, ligne, table_});
}

int32_t TCustomChamp::NumeroChampFinal() const {
  TInfosAcces* chemin = infosAcces_ ? infosAcces_->Chemin() : nullptr;
  int32_t n = chemin ? chemin->GetNombreElements() : 0;
  // With a path of 2 steps this is the field of element 1; without a path or steps it is MaxInt.
  return n > 0 ? chemin->Element(n - 1).NumeroChamp : MaxInt;
}

pugi::xml_node TCustomChamp::EcrireXML(pugi::xml_node parent, int32_t) {
  pugi::xml_node noeud = parent.append_child("champ");
  noeud.append_attribute("nom") = nom_.c_str();
  return noeud;
}

std::string TCustomChamp::Tracer(uint8_t detail, TCustomTraceur* traceur) {
  return TracerClasse(*this, ClassName(), detail, traceur);
}

TypeReferenceArticle PremiereReference(TListeArticles* liste) {
  return liste && liste->GetNombreElements() > 0 ? liste->Element(0) : ReferenceNulle;
}

}  // namespace vt
