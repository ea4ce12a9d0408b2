#pragma once
// A block of bytes an order carries (a call's arguments, a base's files):
// through binary formatters only, written from its start and read in place
// of the stream's content, positioned at its start. With the two helpers the
// readers and writers of orders share: a read of the wrong size, and a named
// block of one text.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/Exceptions.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Flux.h"

namespace vt::invocation {

// A formatter's read that gave fewer bytes than its type: the stream is damaged.
inline void VerifierLu(int32_t lus, int32_t attendus) {
  if (lus != attendus) throw EReadError(Flux_RS_ErreurLecture.Texte());
}

inline void EcrireBlocTexte(IFormatter* f, std::string_view nom, const std::string& texte) {
  f->OuvrirBloc(nom);
  f->EcrireString(texte);
  f->FermerBloc();
}

inline void EcrireBloc(IFormatter* f, TMemoryStream& flux) {
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  if (!binaire) throw EWriteError(Flux_RS_ErreurEcriture.Texte());
  flux.SetPosition(0);
  binaire->EcrireFlux(flux);
}

inline void LireBloc(IFormatter* f, TMemoryStream& flux) {
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  if (!binaire) throw EReadError(Flux_RS_ErreurLecture.Texte());
  flux.Clear();
  if (binaire->LireFlux(flux) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
  flux.SetPosition(0);
}

}  // namespace vt::invocation
