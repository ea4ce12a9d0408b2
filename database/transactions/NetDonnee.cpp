/*
 * Gives a named data object its whole-object reading and writing. Ecrire and Lire hand their two
 * virtual steps, header then body, to one helper that runs them in order, turns standard
 * exceptions into results and hangs the errors under a parent naming the object. A single
 * exception carries that parent once both steps have run.
 */
#include "database/transactions/NetDonnee.h"

#include "database/transactions/ResultatsBase.h"
#include "foundation/text/Format.h"

namespace vt {

TCustomNetDonnee::TCustomNetDonnee(TNetBase* base, std::string nomFichier, std::string nom)
    : TObjetSerialisable(false, false, nullptr), base_(base), nomFichier_(std::move(nomFichier)), nom_(std::move(nom)) {}

void TCustomNetDonnee::DefinirVersion(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4) {
  version_.Composantes[0] = v1;
  version_.Composantes[1] = v2;
  version_.Composantes[2] = v3;
  version_.Composantes[3] = v4;
}

namespace {

// Runs every step, whatever the others do, and gathers their errors.
template <class E, class... Etapes>
void Executer(const std::string& message, Etapes&&... etapes) {
  IPtr<IResultat> parent;
  auto executer = [&](auto& etape) {
    IPtr<IResultat> erreur;
    try {
      // Only std::exception becomes a result here; anything else thrown leaves at once, and the
      // steps after it are not run.
      erreur = etape();
    } catch (const std::exception& e) {
      erreur = ErreurDeException(e);
    }
    ChainerSous(erreur.get(), parent, message);
  };
  (executer(etapes), ...);
  if (parent) throw E(parent);
}

}  // namespace

void TCustomNetDonnee::Ecrire(IFormatter* formateur, TClasseFormat) {
  Executer<EExceptionSerializationNetDonnee>(
      Format(NetDonnee_RS_ErreurSerialisation_S.Texte(), {nom_}), [&] { return EcrireEntete(formateur); },
      [&] { return EcrireDonnees(formateur); });
}

void TCustomNetDonnee::Lire(IFormatter* formateur, TClasseFormat) {
  Executer<EExceptionDeserializationNetDonnee>(
      Format(NetDonnee_RS_ErreurDeserialisation_S.Texte(), {nom_}), [&] { return LireEntete(formateur); },
      [&] { return LireDonnees(formateur); });
}

}  // namespace vt
