#pragma once
// The meta-information registry: one meta-information per class that is
// written, read or asked for, and one per declared value type. Factories and
// links between types are attached to them as extensions under interface GUIDs.

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/object/SectionCritiqueGlobale.h"

namespace vt {

struct IMetaInfo : IInterfaceExtensible {
  VT_INTERFACE(IMetaInfo, "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}")
  virtual std::string Nom() = 0;
};

struct ISerialisable : IInterface {
  VT_INTERFACE(ISerialisable, "{754F21B9-99BF-4CA4-99E3-26A933E11CAA}")
  // The meta-information of the object's class.
  virtual IPtr<IMetaInfo> MetaInfo() = 0;
};

struct IMetaInfoClasse : IMetaInfo {
  VT_INTERFACE(IMetaInfoClasse, "{1032C9E9-1AF3-4EB9-BB34-476839E930CA}")
  virtual TClass Classe() = 0;
  virtual IPtr<IMetaInfoClasse> Parent() = 0;
};

class TMetaInfo : public TObjetInterfacableExtensible, public IMetaInfo, public ISerialisable {
  VT_CLASSE(TMetaInfo, TObjetInterfacableExtensible)
  VT_INTERFACES(IMetaInfo, ISerialisable)
 public:
  TMetaInfo(const TGUID& guid, std::string nom)
      : TObjetInterfacableExtensible(nullptr, true), guid_(guid), nom_(std::move(nom)) {}
  bool AjouterExtension(const TGUID& guid, IAvecConteneur* extension) override {
    return TObjetInterfacableExtensible::AjouterExtension(guid, extension);
  }
  std::string Nom() override { return nom_; }
  IPtr<IMetaInfo> MetaInfo() override;
  const TGUID& Guid() const noexcept { return guid_; }

 private:
  TGUID guid_;
  std::string nom_;
};

class TMetaInfoClasse : public TMetaInfo, public IMetaInfoClasse {
  VT_CLASSE(TMetaInfoClasse, TMetaInfo)
  VT_INTERFACES(IMetaInfoClasse)
 public:
  TMetaInfoClasse(std::string nom, IPtr<IMetaInfoClasse> parent, TClass classe)
      : TMetaInfo(GUID_NUL, std::move(nom)), classe_(classe), parent_(std::move(parent)) {}
  std::string Nom() override { return TMetaInfo::Nom(); }
  bool AjouterExtension(const TGUID& guid, IAvecConteneur* extension) override {
    return TMetaInfo::AjouterExtension(guid, extension);
  }
  TClass Classe() override { return classe_; }
  IPtr<IMetaInfoClasse> Parent() override { return parent_; }

 private:
  TClass classe_;
  IPtr<IMetaInfoClasse> parent_;
};

// The registry. Its operations take no lock: callers that look a name up and
// create objects bracket the sequence with TSingletonMetaInfo::Verrouiller.
class TListeMetaInfo {
 public:
  TListeMetaInfo() = default;
  TListeMetaInfo(const TListeMetaInfo&) = delete;
  TListeMetaInfo& operator=(const TListeMetaInfo&) = delete;

  IPtr<IMetaInfo> Declarer(const TGUID& guid, std::string_view nom, std::initializer_list<std::string_view> alias);
  IPtr<IMetaInfoClasse> ParClasse(TClass classe);
  IPtr<IMetaInfo> ParNom(std::string_view nom);
  IPtr<IMetaInfo> ParGuid(const TGUID& guid);

 private:
  void AjouterNom(const std::string& cle, const IPtr<IMetaInfo>& meta);

  // Upper-case name -> entries, in the order they were stored.
  std::unordered_map<std::string, std::vector<IPtr<IMetaInfo>>> parNom_;
  struct GuidAvant {
    bool operator()(const TGUID& a, const TGUID& b) const { return ComparerGuid(a, b) < 0; }
  };
  std::map<TGUID, IPtr<IMetaInfo>, GuidAvant> parGuid_;
};

class TSingletonMetaInfo : public TClasseFinalisable {
  VT_CLASSE(TSingletonMetaInfo, TClasseFinalisable)
 public:
  static TListeMetaInfo& Liste();
  // Declares a value type, or answers the one already declared under guid.
  static IPtr<IMetaInfo> DeclarerMetaInfo(const TGUID& guid, std::string_view nom,
                                          std::initializer_list<std::string_view> alias = {});
  // The meta-information of a class, created with its ancestors' on first
  // request; nil for a nil class.
  static IPtr<IMetaInfoClasse> MetaInfoClasse(TClass classe);
  // By name, without regard to case; nil when absent or ambiguous.
  static IPtr<IMetaInfo> MetaInfoParNom(std::string_view nom);
  static void Verrouiller();
  static void Deverrouiller();
  static void Finaliser();
};

// Holds the registry's lock for a scope.
class VerrouMetaInfo {
 public:
  VerrouMetaInfo() { TSingletonMetaInfo::Verrouiller(); }
  ~VerrouMetaInfo() { TSingletonMetaInfo::Deverrouiller(); }
  VerrouMetaInfo(const VerrouMetaInfo&) = delete;
  VerrouMetaInfo& operator=(const VerrouMetaInfo&) = delete;
};

// ASCII upper case, the form in which names are keyed.
std::string MajusculesAscii(std::string_view texte);

// Counted references generated once, in MetaInfo.cpp.
extern template class IPtr<IMetaInfo>;
extern template class IPtr<IMetaInfoClasse>;

}  // namespace vt
