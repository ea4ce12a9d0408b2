#pragma once
// TCompresseurZip: the writer of a zip archive, as the files of a base see
// it: files on disk and streams are added to it under their names. Its
// writer over the zip package belongs to the base layer.

#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/services/ObjetTemporaire.h"

namespace vt {

class TCompresseurZip : public TObjetTemporaire {
  VT_CLASSE(TCompresseurZip, TObjetTemporaire)
 public:
  // The archive is named once the whole object is built (Nouveau).
  explicit TCompresseurZip(std::string archive) : nomArchive_(std::move(archive)) {}
  void ApresConstruction() override {
    TObjetTemporaire::ApresConstruction();
    DefinirArchive(nomArchive_);
  }

  virtual void DefinirArchive(const std::string& archive) = 0;
  // True when the file was added.
  virtual bool AjouterFichier(const std::string& fichier) = 0;
  // A stream added under a file's name; none here.
  virtual bool AjouterFlux(const std::string& fichier, TStream& flux) { return false; }

 private:
  std::string nomArchive_;
};

}  // namespace vt
