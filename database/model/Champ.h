#pragma once
// Typed columns: a table stores its articles column by column, one column
// object per published field, each holding the values of every row in one
// typed array at the rows' storage positions. Every column class is an
// instance of one template, _CHAMP_CLASS_, over the per-type methods, the
// array class and the parameter class of its value type. A field finds its
// column class from its type name through the meta-information registry,
// where each column class is linked to its value type.
//
// A derived column computes its values along an access path and caches them
// per row until a column on the path changes.
//
// A row that is not in use reads as the empty value and ignores writes.

#include <cstdint>
#include <string>

#include "database/model/Base.h"
#include "database/model/References.h"
#include "database/model/Table.h"
#include "database/model/ValeursChamps.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Trace.h"
#include "foundation/values/LiensMetaInfo.h"

namespace vt {

class TCustomChamp;
class TInfosAccesPourChamp;
class TListeArticles;

struct IInstanciateurChamp : IInterface {
  VT_INTERFACE(IInstanciateurChamp, "{FFEB1EA7-1277-4935-914A-4B0495D1096E}")
  virtual TCustomChamp* Creer(const std::string& nom, TCustomTable* table, bool possedeValeurs,
                              TGestionnaireIndicesExternes* numerotation) = 0;
};

// On a column class: the meta-information of its value type.
struct IAvecMetaInfoTypeValeurs : IInterface {
  VT_INTERFACE(IAvecMetaInfoTypeValeurs, "{8D5A896A-4B19-42BC-9568-AD8DA5B8C74E}")
  virtual IMetaInfo* Lien() = 0;
  virtual void DefinirLien(IMetaInfo* meta) = 0;
};
// On a value type: the meta-information of its column class.
struct IAvecClasseChamp : IInterface {
  VT_INTERFACE(IAvecClasseChamp, "{5BB09CBC-14F3-4437-A8D2-95F5BF9E7B91}")
  virtual IMetaInfo* Lien() = 0;
  virtual void DefinirLien(IMetaInfo* meta) = 0;
};

using TAvecMetaInfoTypeValeurs = _LIEN_Type<IAvecMetaInfoTypeValeurs, IAvecClasseChamp, "TAvecMetaInfoTypeValeurs">;
using TAvecClasseChamp = _LIEN_Retour<IAvecClasseChamp, "TAvecClasseChamp">;

// The class operations of the column classes.
class TClasseChamp : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The virtual constructor of columns.
  virtual TCustomChamp* Create(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                               TCustomTable* table) const = 0;
  virtual IPtr<IMetaInfo> MetaInfoTypeValeurs() const = 0;
  // Attaches the column factory and links the column class with its value
  // type, once; the first column class linked to a type stays its column
  // class.
  IPtr<IMetaInfoClasse> CompleterMetaInfo() const override;
};

class TInstanciateurChamp : public TObjetInterfacable, public IInstanciateurChamp {
  VT_CLASSE(TInstanciateurChamp, TObjetInterfacable)
  VT_INTERFACES(IInstanciateurChamp)
 public:
  explicit TInstanciateurChamp(const TClasseChamp* classe) : TObjetInterfacable(nullptr, true), classe_(classe) {}
  TCustomChamp* Creer(const std::string& nom, TCustomTable* table, bool possedeValeurs,
                      TGestionnaireIndicesExternes* numerotation) override {
    return classe_->Create(nom, possedeValeurs, numerotation, table);
  }

 private:
  const TClasseChamp* classe_;
};

class TCustomChamp : public TObjetAbonnant, public IXMLExportable, public ITracable {
  VT_CLASSE(TCustomChamp, TObjetAbonnant)
  VT_INTERFACES(IXMLExportable, ITracable)
 public:
  using Metaclasse = TClasseChamp;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    TCustomChamp* Create(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                         TCustomTable* table) const override {
      if constexpr (!std::is_abstract_v<T> &&
                    std::is_constructible_v<T, std::string, bool, TGestionnaireIndicesExternes*, TCustomTable*>)
        return Nouveau<T>(nom, possedeValeurs, numerotation, table);
      else return nullptr;
    }
    IPtr<IMetaInfo> MetaInfoTypeValeurs() const override { return T::MetaInfoTypeValeurs(); }
  };

  ~TCustomChamp() override;

  // The column of a field of that type, through the registry; Exception
  // (MetaInfo_RS_MetaInfoIncomplete_S) naming the type when no column class
  // is linked to it.
  static TCustomChamp* CreerParType(const std::string& nomType, const std::string& nom, TCustomTable* table,
                                    TGestionnaireIndicesExternes* numerotation);

  const std::string& Nom() const noexcept { return nom_; }
  TCustomTable* Table() const noexcept { return table_; }
  // Its position in the table's column list.
  int32_t NumeroChamp() const noexcept { return numeroChamp_; }
  // -2 in a table of transients.
  TypeEventId EvenementChangement() const noexcept { return evenement_; }
  TCustomArray* Valeurs() const noexcept { return valeurs_; }
  TInfosAccesPourChamp* InfosAcces() const noexcept { return infosAcces_; }

  virtual int32_t NombreValeurs() const { return valeurs_->GetNombreElements(); }
  virtual bool EstReference() const { return false; }
  // The values take the settings and elements of the other column's.
  virtual void Assign(TCustomChamp* autre) { valeurs_->Assign(autre->valeurs_); }
  virtual bool EstVide(int32_t ligne) = 0;
  virtual void ViderPosition(int32_t position) = 0;
  virtual void InsererPosition(int32_t position) = 0;
  // The other column's value at its row against this column's at the row.
  virtual int8_t Comparer(TCustomChamp* autre, int32_t ligneAutre, TObject* param, int32_t mode, int32_t ligne) = 0;
  // Writes the source's value into the row and notifies the change event.
  virtual void CopierValeur(TCustomChamp* source, int32_t ligneSource, int32_t ligne) = 0;
  virtual bool ApresModification(int32_t) { return true; }
  virtual void AvantModification(int32_t, bool) {}
  virtual TypeReferenceArticle LireReference(int32_t) { return ReferenceNulle; }
  virtual void Vider() { valeurs_->Vider(); }
  virtual void LireParametre(int32_t ligne, TCustomParametre* parametre) = 0;
  virtual void EcrireParametre(int32_t ligne, TCustomParametre* parametre) = 0;
  // A new array of the column's array class, owned by the caller.
  virtual TCustomArray* CreerTableau(int32_t capacite) = 0;
  virtual void CopierDansTableau(int32_t ligne, TCustomArray* tableau, int32_t index) = 0;
  // A new parameter of the column's parameter class, owned by the caller.
  virtual TCustomParametre* CreerParametre() = 0;
  virtual void Compacter() { valeurs_->Compacter(); }
  static IPtr<IMetaInfo> MetaInfoTypeValeurs() { return nullptr; }

  // Removes the element at the storage position and notifies the change.
  void SupprimerPosition(int32_t position);
  bool EstDerive() const noexcept { return infosAcces_ != nullptr; }
  bool EstDeriveInvalide() const;
  bool EstEnCache(int32_t ligne) const;

  // A "champ" element named after the column.
  pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) override;

  bool GetTraceActive() override { return traceActive_; }
  void SetTraceActive(bool valeur) override { traceActive_ = valeur; }
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
  std::string EnTexte() override { return Tracer(0, nullptr); }

  const TClasseChamp& ClasseChamp() const noexcept { return static_cast<const TClasseChamp&>(ClassType()); }

 protected:
  // A column that cannot be derived (the articles column) does not look for
  // an access path.
  TCustomChamp(const std::string& nom, TGestionnaireIndicesExternes* numerotation, TCustomTable* table, bool derivable);

  bool Position(int32_t ligne, int32_t& position) const { return numerotation_->PositionInterne(ligne, position); }
  bool LigneDePosition(int32_t position, int32_t& ligne) const {
    return numerotation_->LigneDePosition(position, ligne);
  }
  // Notifies the change event of the column.
  void NotifierChangement();
  // For a derived column: the column of the same number in the table the
  // row's reference names (its cache emptied when its path changed), and
  // that reference's row; nil when the reference names no row in use.
  TCustomChamp* SourceDerivee(int32_t ligne, int32_t& ligneSource);
  // The articles the access path reaches from the row; a list registered
  // with the collector.
  TListeArticles* EvaluerChemin(int32_t ligne);
  // The column number of the last step of the access path.
  int32_t NumeroChampFinal() const;
  void AjouterAuCache(int32_t ligne);
  void RetirerDuCache(int32_t ligne);

  TCustomArray* valeurs_ = nullptr;  // owned

 private:
  std::string nom_;
  TCustomTable* table_;
  int32_t numeroChamp_;
  TGestionnaireIndicesExternes* numerotation_;
  TInfosAccesPourChamp* infosAcces_ = nullptr;  // owned
  TArrayOfInteger* cache_;                      // owned; sorted rows without duplicates
  TypeEventId evenement_ = -2;
  bool traceActive_ = true;
};

// The column template: Methodes gives the value type and its operations,
// Tableau the value array, Parametre the typed parameter.
template <class Methodes, class Tableau, class Parametre, NomGabarit NomClasse>
class _CHAMP_CLASS_ : public TCustomChamp {
  VT_CLASSE_NOMMEE(_CHAMP_CLASS_, TCustomChamp, NomClasse.texte)
 public:
  using Type = typename Methodes::Type;

  _CHAMP_CLASS_(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                TCustomTable* table)
      : _CHAMP_CLASS_(nom, possedeValeurs, numerotation, table, true) {}

  static Type Vide() {
    Type valeur{};
    Methodes::Vider(valeur, false);
    return valeur;
  }
  Tableau& ValeursTypees() const noexcept { return *static_cast<Tableau*>(valeurs_); }

  bool EstVide(int32_t ligne) override { return Methodes::EstVide(GetValeur(ligne)); }
  void ViderPosition(int32_t position) override { ValeursTypees().SetElement(position, Vide()); }
  void InsererPosition(int32_t position) override {
    if (position < 0 || position > valeurs_->GetNombreElements()) return;
    ValeursTypees().Inserer(Vide(), position);
    // A row number handed out again must not read the value cached for the
    // row that had it before.
    int32_t ligne;
    if (LigneDePosition(position, ligne)) RetirerDuCache(ligne);
  }
  int8_t Comparer(TCustomChamp* autre, int32_t ligneAutre, TObject* param, int32_t mode, int32_t ligne) override {
    return Methodes::Comparer(Meme(autre)->GetValeur(ligneAutre), GetValeur(ligne), mode, param);
  }
  void CopierValeur(TCustomChamp* source, int32_t ligneSource, int32_t ligne) override {
    SetValeur(ligne, Meme(source)->GetValeur(ligneSource));
    NotifierChangement();
  }
  void LireParametre(int32_t ligne, TCustomParametre* parametre) override {
    MemeParametre(parametre)->SetValeur(GetValeur(ligne));
  }
  void EcrireParametre(int32_t ligne, TCustomParametre* parametre) override {
    SetValeur(ligne, MemeParametre(parametre)->GetValeur());
  }
  TCustomArray* CreerTableau(int32_t capacite) override { return Tableau::CreateAvecTaille(capacite, 100); }
  void CopierDansTableau(int32_t ligne, TCustomArray* tableau, int32_t index) override {
    auto* t = dynamic_cast<Tableau*>(tableau);
    if (!t) throw EInvalidCast("Transtypage incorrect : " + ClassName());
    if (index >= 0 && index < t->GetNombreElements()) t->SetElement(index, GetValeur(ligne));
    else t->Ajouter(GetValeur(ligne));
  }
  TCustomParametre* CreerParametre() override { return Parametre::CreateNomme(Nom(), false); }
  std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) override {
    return valeurs_->Tracer(detail, traceur);
  }
  static IPtr<IMetaInfo> MetaInfoTypeValeurs() { return Methodes::MetaInfo(); }

  // The stored value; for a derived column the value computed along the
  // path from the row's reference, cached per row.
  virtual Type GetValeur(int32_t ligne);
  // Replaces the value of a row in use (no change event): false when the
  // row is not in use or the column refuses the value.
  virtual bool SetValeur(int32_t ligne, Type valeur) {
    int32_t position;
    if (!Position(ligne, position)) return false;
    AvantModification(ligne, true);
    ValeursTypees().SetElement(position, std::move(valeur));
    return ApresModification(ligne);
  }
  // The value of the column of that number in the table of the list's first
  // reference, at its row; the empty value for an empty list.
  virtual Type ValeurDepuisListe(TListeArticles* liste, int32_t numeroChamp);

  Type LireStocke(int32_t ligne) const {
    int32_t position;
    return Position(ligne, position) ? ValeursTypees().Element(position) : Vide();
  }
  void EcrireStocke(int32_t ligne, Type valeur) {
    int32_t position;
    if (Position(ligne, position)) ValeursTypees().SetElement(position, std::move(valeur));
  }
  void EcrireEnCache(Type valeur, int32_t ligne) {
    EcrireStocke(ligne, std::move(valeur));
    AjouterAuCache(ligne);
  }
  int8_t ComparerValeur(const Type& valeur, int32_t ligne, TObject* param, int32_t mode) {
    return Methodes::Comparer(valeur, GetValeur(ligne), mode, param);
  }
  // The first row from ligneDepart (included; MaxInt: from the first
  // position forward, the last backward) whose value equals valeur, in
  // storage order; MaxInt and false when there is none or ligneDepart is
  // not in use.
  bool Chercher(const Type& valeur, int32_t& ligne, bool versLaFin = true, int32_t ligneDepart = MaxInt) {
    ligne = MaxInt;
    int32_t debut;
    if (ligneDepart == MaxInt) debut = versLaFin ? 0 : valeurs_->GetNombreElements() - 1;
    else if (!Position(ligneDepart, debut)) return false;
    int32_t index;
    if (!ValeursTypees().Chercher(valeur, index, debut, versLaFin)) return false;
    return LigneDePosition(index, ligne);
  }

 protected:
  _CHAMP_CLASS_(const std::string& nom, bool possedeValeurs, TGestionnaireIndicesExternes* numerotation,
                TCustomTable* table, bool derivable)
      : TCustomChamp(nom, numerotation, table, derivable) {
    valeurs_ = Tableau::CreateAvecTaille(0, 100);
    valeurs_->LibererElements = possedeValeurs;
  }

  static _CHAMP_CLASS_* Meme(TCustomChamp* colonne) {
    auto* c = dynamic_cast<_CHAMP_CLASS_*>(colonne);
    if (!c) throw EInvalidCast("Transtypage incorrect : " + std::string(NomClasse.texte));
    return c;
  }
  static Parametre* MemeParametre(TCustomParametre* parametre) {
    auto* p = dynamic_cast<Parametre*>(parametre);
    if (!p) throw EInvalidCast("Transtypage incorrect : " + std::string(NomClasse.texte));
    return p;
  }
};

// The first reference of a list, or the null reference for an empty list.
TypeReferenceArticle PremiereReference(TListeArticles* liste);

template <class Methodes, class Tableau, class Parametre, NomGabarit NomClasse>
auto _CHAMP_CLASS_<Methodes, Tableau, Parametre, NomClasse>::GetValeur(int32_t ligne) -> Type {
  if (!EstDerive()) return LireStocke(ligne);
  int32_t ligneSource;
  TCustomChamp* colonneSource = SourceDerivee(ligne, ligneSource);
  if (!colonneSource) return Vide();
  _CHAMP_CLASS_* source = Meme(colonneSource);
  if (source->EstEnCache(ligneSource)) return source->LireStocke(ligneSource);
  Type valeur = ValeurDepuisListe(source->EvaluerChemin(ligneSource), NumeroChampFinal());
  source->EcrireEnCache(valeur, ligneSource);
  return source->LireStocke(ligneSource);
}

template <class Methodes, class Tableau, class Parametre, NomGabarit NomClasse>
auto _CHAMP_CLASS_<Methodes, Tableau, Parametre, NomClasse>::ValeurDepuisListe(TListeArticles* liste,
                                                                               int32_t numeroChamp) -> Type {
  TypeReferenceArticle premiere = PremiereReference(liste);
  if (!premiere.Table) return Vide();
  TCustomChamp* colonne = premiere.Table->Colonne(numeroChamp);
  return colonne ? Meme(colonne)->GetValeur(premiere.Ligne) : Vide();
}

using TChampBooleen = _CHAMP_CLASS_<TMethodesBooleen, TArrayOfBooleen, TParametreBooleen, "TChampBooleen">;
using TChampInteger = _CHAMP_CLASS_<TMethodesInteger, TArrayOfInteger, TParametreInteger, "TChampInteger">;
using TChampCardinal = _CHAMP_CLASS_<TMethodesCardinal, TArrayOfCardinal, TParametreCardinal, "TChampCardinal">;
using TChampInt64 = _CHAMP_CLASS_<TMethodesInt64, TArrayOfInt64, TParametreInt64, "TChampInt64">;
using TChampSingle = _CHAMP_CLASS_<TMethodesSingle, TArrayOfSingle, TParametreSingle, "TChampSingle">;
using TChampReal = _CHAMP_CLASS_<TMethodesReal, TArrayOfReal, TParametreReal, "TChampReal">;
using TChampTDateTime = _CHAMP_CLASS_<TMethodesDateTime, TArrayOfDateTime, TParametreDateTime, "TChampTDateTime">;
using TChampDuree = _CHAMP_CLASS_<TMethodesDuree, TArrayOfDuree, TParametreDuree, "TChampDuree">;
using TChampString = _CHAMP_CLASS_<TMethodesString, TArrayOfString, TParametreString, "TChampString">;
using TChampWideString =
    _CHAMP_CLASS_<TMethodesWideString, TArrayOfWideString, TParametreWideString, "TChampWideString">;
using TChampInterface = _CHAMP_CLASS_<TMethodesInterface, TArrayOfInterface, TParametreInterface, "TChampInterface">;

}  // namespace vt
