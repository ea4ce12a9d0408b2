#pragma once
// The per-type methods and the parameter of stored durations. A duration
// compares by value within the duration's tolerance, ascending whatever the
// mode: the order of durations is never reversed.

#include <cmath>
#include <string>

#include "foundation/text/MethodesMathematique.h"
#include "foundation/values/Methodes.h"
#include "foundation/values/Parametres.h"

namespace vt {

namespace methodes {
struct Duree {
  using Type = TypeDureeStockee;
  static constexpr bool ModeApplique = false;
  static constexpr const char* NomClasse = "TMethodesDuree";
  static constexpr const char* Libelle = "TypeDureeStockee";
  static void Vider(TypeDureeStockee& v, bool) { v = TypeDureeStockee{}; }
  static bool EstVide(const TypeDureeStockee& v) { return std::isnan(v.valeur); }
  static int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b) { return TypeDureeStockee::Comparer(a, b); }
  // The text of the debugging duration formatter.
  static std::string Texte(const TypeDureeStockee& v);
  // Travels as its value, a double.
  static int32_t Ecrire(const TypeDureeStockee& v, IFormatter* f, TClasseFormat) { return f->EcrireDouble(v.valeur); }
  static TypeDureeStockee Lire(IFormatter* f, TClasseFormat) {
    double v = 0;
    f->LireDouble(v);
    return TMethodesMathematique::DureeDeValeur(v);
  }
  static IPtr<IMetaInfo> MetaInfo() {
    return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{44366D2A-2DCE-49CD-A5BC-702812779D55}"), "TypeDureeStockee", {});
  }
};
}  // namespace methodes

using TMethodesDuree = _METHODES_Classe<methodes::Duree>;
using TParametreDuree = _PARAM_Classe<TMethodesDuree, "TParametreDuree">;

}  // namespace vt
