/*
 * Reads, writes and hands out the verification block of a base's parameters. Reading and writing
 * must keep the same order and widths, since the block names none of its fields. The free
 * functions look the set up in the base's dictionary at each call, and answer null, defaults or
 * nothing when it is missing.
 */
#include "base/parametres/ParametresVerification.h"

#include "base/parametres/ModificationParametres.h"
#include "database/bases/NetBase.h"
#include "foundation/services/Version.h"

namespace vt {

namespace {

// Two canaries, two dates and two counters.
constexpr int64_t TailleBloc = 4 + 8 + 8 + 2 + 2 + 4;

uint16_t LireMot(IFormatter* f) {
  uint16_t v = 0;
  parametres::Lu(f->LireWord(v), 2);
  return v;
}

}  // namespace

void TParametresVerification::LireNom(IFormatter* f) {
  const uint32_t* v = VersionInfosVerification;
  // A 7.0.6 file stops here without a byte consumed; 7.0.7 goes on to the block, as does a set
  // without a base.
  if (Base && EstAnterieureA(Base->VersionFichier(), {v[0], v[1], v[2]})) {
    Infos.Vider();
    return;
  }
  if (TStream* flux = f->Flux(); flux && flux->Restant() < TailleBloc)
    LeverErreurNet<EExceptionLectureFichier>(Flux_RS_ErreurLecture.Texte());
  VerifierCanary(f);
  // Read into a local first: Infos changes once the closing canary has passed, so a refused block
  // leaves it as it was.
  TInfosVerificationBase lues;
  lues.DerniereVerification = parametres::LireDouble(f);
  lues.DerniereReparation = parametres::LireDouble(f);
  lues.CompteurCours = LireMot(f);
  lues.CompteurRessources = LireMot(f);
  VerifierCanary(f);
  Infos = lues;
}

void TParametresVerification::EcrireNom(IFormatter* f) {
  EcrireCanary(f);
  f->EcrireDouble(Infos.DerniereVerification);
  f->EcrireDouble(Infos.DerniereReparation);
  f->EcrireWord(Infos.CompteurCours);
  f->EcrireWord(Infos.CompteurRessources);
  EcrireCanary(f);
}

TParametresVerification* ParametresVerificationDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresVerification*>(base->DictionnaireParametres()->Parametres(NomParametresVerification));
}

TInfosVerificationBase InfosVerificationDe(TNetBase* base) {
  const TParametresVerification* p = ParametresVerificationDe(base);
  return p ? p->Infos : TInfosVerificationBase{};
}

void DefinirInfosVerification(TNetBase* base, const TInfosVerificationBase& infos) {
  if (TParametresVerification* p = ParametresVerificationDe(base)) p->Infos = infos;
}

}  // namespace vt
