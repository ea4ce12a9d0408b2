/*
 * Keeps one shared registry of meta-information, found by upper-case name or by GUID. The
 * singleton's static methods forward to the registry that Liste creates on first use and registers
 * for finalisation. Declared value types are stored under their GUID, name and aliases; class
 * entries are made on demand, ancestors first, and stored by name alone.
 */
#include "foundation/object/MetaInfo.h"

#include <algorithm>

namespace vt {

std::string MajusculesAscii(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return r;
}

IPtr<IMetaInfo> TMetaInfo::MetaInfo() { return TSingletonMetaInfo::MetaInfoClasse(&ClassType()); }

// ---- TListeMetaInfo ---------------------------------------------------------

void TListeMetaInfo::AjouterNom(const std::string& cle, const IPtr<IMetaInfo>& meta) {
  // Stored once per key: an alias equal to the name, ignoring ASCII case, would otherwise give two
  // entries and make ParNom answer nil.
  auto& entrees = parNom_[cle];
  if (std::find(entrees.begin(), entrees.end(), meta) == entrees.end()) entrees.push_back(meta);
}

IPtr<IMetaInfo> TListeMetaInfo::Declarer(const TGUID& guid, std::string_view nom,
                                         std::initializer_list<std::string_view> alias) {
  // The first declaration of a GUID wins; a later call gets it back and its name and aliases are
  // ignored.
  if (auto it = parGuid_.find(guid); it != parGuid_.end()) return it->second;
  IPtr<IMetaInfo> meta(Nouveau<TMetaInfo>(guid, std::string(nom)));
  parGuid_.emplace(guid, meta);
  AjouterNom(MajusculesAscii(nom), meta);
  for (auto a : alias) AjouterNom(MajusculesAscii(a), meta);
  return meta;
}

IPtr<IMetaInfoClasse> TListeMetaInfo::ParClasse(TClass classe) {
  if (!classe) return nullptr;
  const std::string cle = MajusculesAscii(classe->NomClasse());
  if (auto it = parNom_.find(cle); it != parNom_.end()) {
    // Classes and value types can share a name, so the entry must offer IMetaInfoClasse and hold
    // this very class.
    for (const auto& entree : it->second) {
      auto meta = entree.Query<IMetaInfoClasse>();
      if (meta && meta->Classe() == classe) return meta;
    }
  }
  IPtr<IMetaInfoClasse> parent = ParClasse(classe->Parent());
  auto* nouvelle = Nouveau<TMetaInfoClasse>(cle, parent, classe);
  IPtr<IMetaInfoClasse> meta(nouvelle);
  // TMetaInfoClasse reaches IMetaInfo along two base chains, so the cast has to pick one.
  AjouterNom(cle, IPtr<IMetaInfo>(static_cast<IMetaInfoClasse*>(nouvelle)));
  return meta;
}

IPtr<IMetaInfo> TListeMetaInfo::ParNom(std::string_view nom) {
  auto it = parNom_.find(MajusculesAscii(nom));
  if (it == parNom_.end() || it->second.size() != 1) return nullptr;
  return it->second.front();
}

IPtr<IMetaInfo> TListeMetaInfo::ParGuid(const TGUID& guid) {
  auto it = parGuid_.find(guid);
  return it == parGuid_.end() ? nullptr : it->second;
}

// ---- TSingletonMetaInfo -------------------------------------------------------

namespace {
TSectionCritiqueGlobale sectionMetaInfo = VT_SECTION_CRITIQUE_GLOBALE_INIT;
TListeMetaInfo* liste = nullptr;
}  // namespace

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!liste) {
    liste = new TListeMetaInfo();
    TClasseNonInstanciable::EnregistrerFinalisation(ReferenceClasse());
  }
  return *liste;
}

IPtr<IMetaInfo> TSingletonMetaInfo::DeclarerMetaInfo(const TGUID& guid, std::string_view nom,
                                                     std::initializer_list<std::string_view> alias) {
  return Liste().Declarer(guid, nom, alias);
}

IPtr<IMetaInfoClasse> TSingletonMetaInfo::MetaInfoClasse(TClass classe) { return Liste().ParClasse(classe); }

IPtr<IMetaInfo> TSingletonMetaInfo::MetaInfoParNom(std::string_view nom) { return Liste().ParNom(nom); }

void TSingletonMetaInfo::Verrouiller() { EntrerSectionCritiqueGlobale(sectionMetaInfo); }

void TSingletonMetaInfo::Deverrouiller() { SortirSectionCritiqueGlobale(sectionMetaInfo); }

void TSingletonMetaInfo::Finaliser() {
  Verrouiller();
  // The pointer is cleared before the delete, so a call to Liste during destruction builds and
  // registers a new registry instead of using the dying one.
  TListeMetaInfo* l = liste;
  liste = nullptr;
  delete l;
  FinaliserSectionCritiqueGlobale(sectionMetaInfo);
  Deverrouiller();
}

template class IPtr<IMetaInfo>;
template class IPtr<IMetaInfoClasse>;

}  // namespace vt
