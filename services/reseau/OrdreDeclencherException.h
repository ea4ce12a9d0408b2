#pragma once
// TOrdreDeclencherException: the command that carries an exception to raise
// on the side that receives it, with an error to raise when the exception
// carries nothing that can be raised again. Its answer carries both after
// ResultatTraiter.
//
// TWrapperResultat: a result that stands for another one, with its message
// and flags.

#include "database/network/OrdreReseau.h"
#include "foundation/services/Resultat.h"

namespace vt {

class TWrapperResultat : public TResultat {
  VT_CLASSE(TWrapperResultat, TResultat)
 public:
  using TResultat::TResultat;
  // A new result around that one: a temporary object, as every new result.
  explicit TWrapperResultat(IPtr<IResultat> enveloppe) : TResultat(true, false, nullptr), Enveloppe(std::move(enveloppe)) {}
  std::string Message() override { return Enveloppe ? Enveloppe->Message() : std::string(); }
  bool EstErreur() override { return Enveloppe && Enveloppe->EstErreur(); }
  bool EstAnnulation() override { return Enveloppe && Enveloppe->EstAnnulation(); }
  IPtr<IResultat> Enveloppe;
};

class TOrdreDeclencherException : public TCommandeReseau {
  VT_CLASSE(TOrdreDeclencherException, TCommandeReseau)
  VT_PROPRIETES(prop::Objet<TErreur>("ErreurPourException", 1),
                prop::Objet<EExceptionSerialisable>("ExceptionSerialisable", 2))
 public:
  using TCommandeReseau::TCommandeReseau;

  IPtr<IResultat> ErreurPourException() const { return ResultatPropriete(1); }
  void DefinirErreurPourException(IPtr<IResultat> erreur) { DefinirResultatPropriete(1, std::move(erreur)); }
  // The order owns the exception it carries.
  EExceptionSerialisable* ExceptionSerialisable();
  void DefinirExceptionSerialisable(EExceptionSerialisable* exception);

  // The result to raise: the coded result or the result the exception
  // carries, else the error; nil when there is none.
  IPtr<IResultat> ResultatPourException();

  // The answer carries the error and the exception after ResultatTraiter.
  bool EstDansReponse(int32_t index) override { return index >= 0 && index <= 2; }
  // Both raise the result to raise; nil when there is nothing to raise.
  IPtr<IResultat> Traiter() override;
  IPtr<IResultat> TraiterAnnexe() override { return Traiter(); }
};

}  // namespace vt
