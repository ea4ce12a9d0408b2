#pragma once
// TSerializable: the standard way of carrying data. Its data are the published
// properties of its class, each held by one typed parameter made from the
// class's property list, so that a subclass only declares its properties
// (VT_PROPRIETES) and gets writing, reading, tracing and text for free.
//
// Property i is read and written through the accessors with index i, its
// position among the class's published properties:
//
//   class TResultatEssai : public TSerializable {
//     VT_CLASSE(TResultatEssai, TSerializable)
//     VT_PROPRIETES(prop::String("LeMessage", 0), prop::Booleen("Erreur", 1))
//    public:
//     using TSerializable::TSerializable;
//     std::string LeMessage() { return GetString(0); }
//   };
//
// A stream holds the class name, the collect flag, then each parameter in
// property order; the reader must hold the same class with the same
// properties in the same order.

#include <string>
#include <vector>

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/services/Trace.h"
#include "foundation/values/Parametres.h"

namespace vt {

struct IInstanciateurParametres : IInterface {
  VT_INTERFACE(IInstanciateurParametres, "{AD956616-1388-44EB-856F-2999D8559100}")
  // Appends the parameters the list lacks, in property order, each named after
  // its property and not collected: the whole set for an empty list.
  virtual void CreerParametres(std::vector<TCustomParametre*>& parametres) = 0;
  virtual void Ajouter(const std::string& nom, IInstanciateurParametre* instanciateur) = 0;
};

class TClasseSerializable : public TClasseObjetSerialisable {
 public:
  // Out of line: each family's metaclasses inherit them.
  TClasseSerializable(std::string_view nom, TClass parent, Fabrique fabrique,
                      std::span<const TDeclarationPropriete> proprietesPropres);
  ~TClasseSerializable() override;
  // Also attaches the parameter factories of the class's properties, once.
  // A property whose type has no parameter class raises Exception
  // (MetaInfo_RS_MetaInfoIncomplete_S) naming the type, at every attempt.
  IPtr<IMetaInfoClasse> CompleterMetaInfo() const override;
  // Makes sure the common value types know their parameter classes.
  virtual void DeclarerTypes() const;
  virtual void DeclarerProprietes(IInstanciateurParametres* liste) const;
};

class TSerializable : public TObjetSerialisable, public ITracable {
  VT_CLASSE(TSerializable, TObjetSerialisable)
  VT_INTERFACES_HORS_LIGNE()
 public:
  using Metaclasse = TClasseSerializable;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
  };

  explicit TSerializable(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TSerializable() override;
  // The parameters of the final class, once the whole construction has run.
  void ApresConstruction() override;

  // The collect flag, then each parameter as the format writes it: whole with
  // TFSComplet, its value alone with TFSElements.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  VT_TRACE_ACTIVE_PROPRE
  // Subclasses add their own lines.
  std::string TracerProprietes(TCustomTraceur*) override { return {}; }
  std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) override;
  std::string EnTexte() override { return GetTraceActive() ? Tracer(0, nullptr) : std::string(); }

  // One parameter per published property, in property order.
  const std::vector<TCustomParametre*>& Parametres() {
    AssurerParametres();
    return parametres_;
  }

  // Accessors of property index: EInvalidCast when the parameter there is of
  // another class, ERangeError when there is none.
  bool GetBooleen(int32_t index) { return Parametre<TParametreBooleen>(index).GetValeur(); }
  void SetBooleen(int32_t index, bool valeur) { Parametre<TParametreBooleen>(index).SetValeur(valeur); }
  uint32_t GetCardinal(int32_t index) { return Parametre<TParametreCardinal>(index).GetValeur(); }
  void SetCardinal(int32_t index, uint32_t valeur) { Parametre<TParametreCardinal>(index).SetValeur(valeur); }
  int32_t GetInteger(int32_t index) { return Parametre<TParametreInteger>(index).GetValeur(); }
  void SetInteger(int32_t index, int32_t valeur) { Parametre<TParametreInteger>(index).SetValeur(valeur); }
  std::string GetString(int32_t index) { return Parametre<TParametreString>(index).GetValeur(); }
  void SetString(int32_t index, std::string valeur) { Parametre<TParametreString>(index).SetValeur(std::move(valeur)); }
  double GetDateTime(int32_t index) { return Parametre<TParametreDateTime>(index).GetValeur(); }
  void SetDateTime(int32_t index, double valeur) { Parametre<TParametreDateTime>(index).SetValeur(valeur); }
  TObject* GetObjet(int32_t index) { return Parametre<TParametreObject>(index).GetValeur(); }
  void SetObjet(int32_t index, TObject* valeur) { Parametre<TParametreObject>(index).SetValeur(valeur); }

  const TClasseSerializable& ClasseSerializable() const noexcept {
    return static_cast<const TClasseSerializable&>(ClassType());
  }

 protected:
  template <class P>
  P& Parametre(int32_t index) {
    AssurerParametres();
    if (index < 0 || size_t(index) >= parametres_.size())
      throw ERangeError("Index de propriété hors limites (" + std::to_string(index) + ")");
    auto* p = dynamic_cast<P*>(parametres_[size_t(index)]);
    if (!p) throw EInvalidCast("Transtypage incorrect : " + parametres_[size_t(index)]->ClassName());
    return *p;
  }

 private:
  // Creates the parameters of the class the object is now. A constructor
  // that sets a property runs before the subclasses' constructors: the list
  // made then is a prefix of the final class's, completed afterwards.
  void AssurerParametres();

  std::vector<TCustomParametre*> parametres_;
  TClass classeParametres_ = nullptr;
  bool traceActive_ = true;
};

// Generated once, in Serializable.cpp.
VT_CLASSE_EXTERNE(TSerializable)

}  // namespace vt
