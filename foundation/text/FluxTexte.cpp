/*
 * Reads a stream from its start into a string sized beforehand, and builds a resource stream whose
 * missing resource raises an exception while the base is being constructed.
 */
#include "foundation/text/FluxTexte.h"

#include "foundation/text/Format.h"

namespace vt {

int64_t LireTexteFlux(TStream& flux, std::string& texte) {
  flux.SetPosition(0);
  texte.assign(size_t(flux.Size()), '\0');
  int64_t lus = 0;
  // Read may give fewer bytes than asked; a zero or negative answer ends the loop, and the text is
  // cut to what came.
  while (lus < int64_t(texte.size())) {
    int64_t n = flux.Read(texte.data() + lus, int64_t(texte.size()) - lus);
    if (n <= 0) break;
    lus += n;
  }
  texte.resize(size_t(lus));
  return lus;
}

namespace {
std::string Ressource(TypeHandleModule module, std::string_view nom) {
  std::optional<std::string> contenu = LireRessource(module, nom);
  if (!contenu) throw EResNotFound(Format(FluxTexte_RS_RessourceIntrouvable.Texte(), {nom}));
  return std::move(*contenu);
}
}  // namespace

TRessourceTexte::TRessourceTexte(TypeHandleModule module, std::string_view nom)
    : TMemoryStream(Ressource(module, nom)) {}

}  // namespace vt
