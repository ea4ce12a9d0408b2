#pragma once
// Streams that read their whole content as text: a file, a block of memory
// and a resource of a module. Texte reads from the start, whatever the
// position, and gives the bytes as they are.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/serialisation/Flux.h"
#include "foundation/text/ModulesRessources.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(FluxTexte_RS_RessourceIntrouvable, "Ressource \"%s\" introuvable.")

VT_EXCEPTION(EResNotFound, Exception)

// The whole content of the stream into texte; answers the bytes read.
int64_t LireTexteFlux(TStream& flux, std::string& texte);

class TFichierTexte : public TFileStream {
  VT_CLASSE(TFichierTexte, TFileStream)
 public:
  using TFileStream::TFileStream;
  int64_t Texte(std::string& texte) { return LireTexteFlux(*this, texte); }
};

class TFluxMemoireTexte : public TMemoryStream {
  VT_CLASSE(TFluxMemoireTexte, TMemoryStream)
 public:
  using TMemoryStream::TMemoryStream;
  int64_t Texte(std::string& texte) { return LireTexteFlux(*this, texte); }
};

class TRessourceTexte : public TMemoryStream {
  VT_CLASSE(TRessourceTexte, TMemoryStream)
 public:
  // The resource of that name of the module; EResNotFound when it holds none.
  TRessourceTexte(TypeHandleModule module, std::string_view nom);
  int64_t Texte(std::string& texte) { return LireTexteFlux(*this, texte); }
};

}  // namespace vt
