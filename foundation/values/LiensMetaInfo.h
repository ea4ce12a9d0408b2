#pragma once
// Links between a container class and the value type it holds, attached to
// the meta-informations of both: from the container class to its type
// (counted), and from the type back to the first container class registered
// for it (not counted). Parameters and arrays each have their pair.

#include "foundation/object/MetaInfo.h"
#include "foundation/values/NomGabarit.h"

namespace vt {

#define VT_INTERFACE_LIEN(Nom, Guid)                 \
  struct Nom : IInterface {                          \
    VT_INTERFACE(Nom, Guid)                          \
    virtual IMetaInfo* Lien() = 0;                   \
    virtual void DefinirLien(IMetaInfo* meta) = 0;   \
  };

// On a parameter class: the type of its value. On a type: its parameter class.
VT_INTERFACE_LIEN(IAvecMetaInfoTypeDonnee, "{562E19EB-E9DE-4043-8C4C-C79148289B61}")
VT_INTERFACE_LIEN(IAvecClasseParametre, "{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}")
// On an array class: the type of its elements. On a type: its array class.
VT_INTERFACE_LIEN(IAvecMetaInfoTypeElements, "{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}")
VT_INTERFACE_LIEN(IAvecClasseArray, "{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}")

#undef VT_INTERFACE_LIEN

// The link held by a container class's meta-information (proprietaire) to its
// type. When it goes, the type's link back is cleared if it names proprietaire.
template <class ILienType, class ILienRetour, NomGabarit NomClasse>
class _LIEN_Type : public TObjetInterfacable, public ILienType {
  VT_CLASSE_NOMMEE(_LIEN_Type, TObjetInterfacable, NomClasse.texte)
  VT_INTERFACES(ILienType)
 public:
  _LIEN_Type(IMetaInfo* type, IMetaInfo* proprietaire)
      : TObjetInterfacable(nullptr, true), type_(type), proprietaire_(proprietaire) {}
  ~_LIEN_Type() override {
    // Pointers are compared, never followed: the owner is being destroyed.
    IPtr<ILienRetour> retour;
    if (type_ && Supports(type_.get(), retour) && retour->Lien() == proprietaire_) retour->DefinirLien(nullptr);
  }
  IMetaInfo* Lien() override { return type_.get(); }
  void DefinirLien(IMetaInfo* meta) override { type_ = meta; }

 private:
  IPtr<IMetaInfo> type_;
  IMetaInfo* proprietaire_;
};

// The link held by a type's meta-information back to its container class.
template <class ILienRetour, NomGabarit NomClasse>
class _LIEN_Retour : public TObjetInterfacable, public ILienRetour {
  VT_CLASSE_NOMMEE(_LIEN_Retour, TObjetInterfacable, NomClasse.texte)
  VT_INTERFACES(ILienRetour)
 public:
  explicit _LIEN_Retour(IMetaInfo* classe) : TObjetInterfacable(nullptr, true), classe_(classe) {}
  IMetaInfo* Lien() override { return classe_; }
  void DefinirLien(IMetaInfo* meta) override { classe_ = meta; }

 private:
  IMetaInfo* classe_;  // not counted: the class's meta-information outlives the link or clears it
};

// Links a container class's meta-information to its type and, when the type
// has no container class yet, the type back to it.
template <class ILienType, class ILienRetour, class LienType, class LienRetour>
void LierMetaInfos(IMetaInfo* classe, IMetaInfo* type) {
  if (!classe || !type || Supports<ILienType>(classe)) return;
  classe->AjouterExtension(ILienType::IID, Nouveau<LienType>(type, classe));
  if (!Supports<ILienRetour>(type)) type->AjouterExtension(ILienRetour::IID, Nouveau<LienRetour>(classe));
}

using TAvecMetaInfoTypeDonnee = _LIEN_Type<IAvecMetaInfoTypeDonnee, IAvecClasseParametre, "TAvecMetaInfoTypeDonnee">;
using TAvecClasseParametre = _LIEN_Retour<IAvecClasseParametre, "TAvecClasseParametre">;
using TAvecMetaInfoTypeElements = _LIEN_Type<IAvecMetaInfoTypeElements, IAvecClasseArray, "TAvecMetaInfoTypeElements">;
using TAvecClasseArray = _LIEN_Retour<IAvecClasseArray, "TAvecClasseArray">;

}  // namespace vt
