#include "services/impl/DictionnaireFlux.h"

#include <memory>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {

namespace {
IPtr<IFormatterBinaire> Binaire(IFormatter* formateur) {
  return IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
}
}  // namespace

TStream* TDictionnaireFlux::Flux(const std::string& nom) const {
  return dynamic_cast<TStream*>(association_.Valeur(nom));
}

void TDictionnaireFlux::Ecrire(IFormatter* formateur, TClasseFormat format) {
  auto binaire = Binaire(formateur);
  if (!binaire) throw EWriteError(Flux_RS_ErreurEcriture.Texte());
  TObjetSerialisable::Ecrire(formateur, format);
  formateur->EcrireInteger(association_.NombreElements());
  std::string cle;
  TObject* valeur = nullptr;
  for (bool encore = association_.PremierCouple(cle, valeur); encore;
       encore = association_.CoupleSuivant(cle, valeur)) {
    formateur->EcrireString(cle);
    // A value that is not a stream still takes its place, as an empty one,
    // so that the count written above stays true.
    if (auto* flux = dynamic_cast<TStream*>(valeur)) {
      binaire->EcrireFlux(*flux);
    } else {
      TMemoryStream vide;
      binaire->EcrireFlux(vide);
    }
  }
}

void TDictionnaireFlux::Lire(IFormatter* formateur, TClasseFormat format) {
  association_.Vider();
  auto binaire = Binaire(formateur);
  if (!binaire) throw EReadError(Flux_RS_ErreurLecture.Texte());
  TObjetSerialisable::Lire(formateur, format);
  int32_t nombre = -1;
  // Each entry takes at least its key's count and its stream's count.
  if (formateur->LireInteger(nombre) < 0 || nombre < 0 || int64_t(nombre) * 8 > OctetsRestants(formateur))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  try {
    for (int32_t i = 0; i < nombre; ++i) {
      std::string cle;
      auto flux = std::make_unique<TMemoryStream>();
      if (formateur->LireString(cle) < 0 || binaire->LireFlux(*flux) < 0)
        throw EReadError(Flux_RS_ErreurLecture.Texte());
      flux->SetPosition(0);
      association_.Definir(cle, flux.release());
    }
  } catch (...) {
    // A half-read dictionary would pass for a whole one.
    association_.Vider();
    throw;
  }
}

}  // namespace vt
