#pragma once
// Descriptors of the published properties of a class: one TProprietePubliee
// per property, held in a TListeProprietesPubliees at the position of the
// property's declared index. Serialisable objects make one parameter per
// descriptor; article tables make one column per descriptor.

#include <cstdint>
#include <string>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/services/Trace.h"
#include "foundation/values/Tableaux.h"

namespace vt {

class TProprietePubliee;

// The class operations of descriptors, so that a list makes descriptors of the
// class it is given.
class TClasseProprietePubliee : public TClasseObjet {
 public:
  using TClasseObjet::TClasseObjet;
  virtual TProprietePubliee* Create(TClass proprietaire, bool stocke, TClass classe, TypeGenreType type,
                                    const std::string& nomDuType, const std::string& libelle) const = 0;
  // From a declared property: its name, its type's name and kind, its class
  // (the root class for a property that is not class-typed), its stored flag.
  virtual TProprietePubliee* CreateDepuisPropriete(TClass proprietaire, const TDeclarationPropriete& propriete) const;
};

class TProprietePubliee : public TObjetInterfacable, public ITracable {
  VT_CLASSE(TProprietePubliee, TObjetInterfacable)
  VT_INTERFACES(ITracable)
 public:
  using Metaclasse = TClasseProprietePubliee;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    TProprietePubliee* Create(TClass proprietaire, bool stocke, TClass classe, TypeGenreType type,
                              const std::string& nomDuType, const std::string& libelle) const override {
      return Nouveau<T>(proprietaire, stocke, classe, type, nomDuType, libelle);
    }
  };

  // The type name is kept in capitals. Freed by its list, not by references.
  TProprietePubliee(TClass proprietaire, bool stocke, TClass classe, TypeGenreType type, const std::string& nomDuType,
                    const std::string& libelle);

  TClass Proprietaire() const noexcept { return proprietaire_; }
  const std::string& Libelle() const noexcept { return libelle_; }
  const std::string& NomDuType() const noexcept { return nomDuType_; }
  TypeGenreType Type() const noexcept { return type_; }
  TClass Classe() const noexcept { return classe_; }
  bool Stocke() const noexcept { return stocke_; }

  VT_TRACE_ACTIVE_PROPRE
  // "Libelle", "NomDuType", "Type" and, for a class-typed property, "Classe".
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerParametres(uint8_t, TCustomTraceur*) override { return {}; }
  std::string EnTexte() override { return Tracer(0, nullptr); }

 private:
  TClass proprietaire_;
  std::string libelle_;
  std::string nomDuType_;
  TypeGenreType type_;
  TClass classe_;
  bool stocke_;
  bool traceActive_ = true;
};

class TListeProprietesPubliees : public TArrayOfObject {
  VT_CLASSE(TListeProprietesPubliees, TArrayOfObject)
 public:
  // The descriptors of objet's published properties, inherited ones first; a
  // property of declared index N lands at position N when the indexes rise,
  // gaps being filled with blank descriptors. Empty for a nil class. A nil
  // descriptor class means TProprietePubliee. The list frees its descriptors.
  TListeProprietesPubliees(TClass objet, const TClasseProprietePubliee* classeDescripteur = nullptr);

  TClass Objet() const noexcept { return objet_; }
  const TClasseProprietePubliee& ClasseDescripteur() const noexcept { return *classeDescripteur_; }
  TProprietePubliee* Propriete(int32_t i) const { return static_cast<TProprietePubliee*>(Element(i)); }
  // Appends a blank descriptor: not stored, root class, kind 0, no names.
  void AjouterVide();

 private:
  TClass objet_;
  const TClasseProprietePubliee* classeDescripteur_;
};

}  // namespace vt
