#pragma once
// Serialisable carriers of the kernel: a memory stream that travels whole
// (TFluxSerialisable), and one article of a table in its stored form
// (TObjetNetArticle), both read back by class name.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(ObjetNetArticle_RS_TableInconnue_S, "La table %s est inconnue de la base")

// A memory stream written as its size and its bytes. It counts no reference:
// its owner frees it.
class TFluxSerialisable : public TMemoryStream, public IContenuSerialisable, public ISerialisable {
  VT_CLASSE(TFluxSerialisable, TMemoryStream)
 public:
  using TMemoryStream::TMemoryStream;

  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // The whole stream through a binary formatter; reading replaces the content.
  void EcrireContenu(IFormatter* formateur, TClasseFormat format) override;
  void LireContenu(IFormatter* formateur, TClasseFormat format) override;
  IPtr<IMetaInfo> MetaInfo() override;
  // The class's meta-information, with the factory of empty streams.
  static IPtr<IMetaInfoClasse> CompleterMetaInfo();
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  VT_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)
 public:
  TInstanciateurFluxSerialisable() : TCustomInstanciateur(&TFluxSerialisable::ReferenceClasse()) {}
  TObject* CreerInstance() override;
  IPtr<IInterface> CreerInterface() override;
};

// One article of a table of the current base: written as the table's name
// then the record in the table's stored form; read back into a record of its
// own. A conversion refused by the table is raised.
class TObjetNetArticle : public TObjetSerialisable {
  VT_CLASSE(TObjetNetArticle, TObjetSerialisable)
 public:
  using TObjetSerialisable::TObjetSerialisable;
  // The article whose Xi record lies at that address (not owned).
  TObjetNetArticle(std::string nomTable, const void* article)
      : TObjetSerialisable(true, false, nullptr), NomTable(std::move(nomTable)), Article(article) {}

  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  std::string NomTable;
  // The Xi record: the one given, or the one read.
  const void* Article = nullptr;

 private:
  std::vector<uint8_t> lu_;
};

}  // namespace vt
