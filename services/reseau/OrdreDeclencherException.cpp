/*
 * Finds the result an order carries and throws it on the side that processes the order. Traiter
 * asks ResultatPourException, which tries the exception's coded result, then a result it carries,
 * then the order's own error.
 */
#include "services/reseau/OrdreDeclencherException.h"

#include "database/model/MetaInfoAuDemarrage.h"
#include "services/reseau/ResultatParCode.h"

namespace vt {

EExceptionSerialisable* TOrdreDeclencherException::ExceptionSerialisable() {
  return dynamic_cast<EExceptionSerialisable*>(GetObjet(2));
}

void TOrdreDeclencherException::DefinirExceptionSerialisable(EExceptionSerialisable* exception) {
  auto& parametre = Parametre<TParametreObject>(2);
  parametre.LibererValeur = true;
  parametre.SetValeur(exception);
}

IPtr<IResultat> TOrdreDeclencherException::ResultatPourException() {
  EExceptionSerialisable* exception = ExceptionSerialisable();
  if (!exception) return ErreurPourException();
  IPtr<IExceptionResultatParCode> code;
  // The coded result goes first and is returned unwrapped, so Traiter raises it with its codes; a
  // null one falls through to the next test.
  if (Supports(exception->Identite(), code))
    if (TResultatParCode* resultat = code->ResultatParCode()) return IPtr<IResultat>(static_cast<IResultat*>(resultat));
  IPtr<IExceptionResultat> porteuse;
  if (Supports(exception->Identite(), porteuse))
    if (IPtr<IResultat> porte = porteuse->GetResultat()) return AdopterResultat(Nouveau<TWrapperResultat>(porte));
  return ErreurPourException();
}

IPtr<IResultat> TOrdreDeclencherException::Traiter() {
  IPtr<IResultat> resultat = ResultatPourException();
  if (!resultat) return nullptr;
  // Lever lets the result choose its exception, TExceptionResultatParCode for a coded one; a
  // result that is not a TResultat is thrown below as a plain EResultat.
  if (auto* objet = dynamic_cast<TResultat*>(ObjetInterface(resultat.get()))) {
    objet->Lever();
    return nullptr;  // a coded success: nothing was raised
  }
  throw EResultat(resultat);
}

// The order and the result it carries cross the network.
VT_META_INFO_AU_DEMARRAGE(TWrapperResultat, TOrdreDeclencherException)

}  // namespace vt
