/*
 * Checks how durations, records holding a double in `valeur`, are compared, tested for emptiness
 * and found by type name. It then sends one through a binary formatter as a property of an object.
 * DureeDe builds the values for both tests. The formatter writes and reads on one stream, so the
 * second test must rewind it between the two calls.
 */
#include "foundation/values/MethodesDuree.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/serialisation/Serializable.h"

namespace vt {
namespace {

TypeDureeStockee DureeDe(double v) { return TMethodesMathematique::DureeDeValeur(v); }

TEST(MethodesDuree, AscendingWhateverTheModeWithinTolerance) {
  EXPECT_EQ(TMethodesDuree::Comparer(DureeDe(1), DureeDe(2)), -1);
  EXPECT_EQ(TMethodesDuree::Comparer(DureeDe(1), DureeDe(2), 1), -1);  // never reversed
  // The two doubles differ by 1e-13, which lies within the tolerance, so they count as equal.
  EXPECT_EQ(TMethodesDuree::Comparer(DureeDe(1), DureeDe(1 + 1e-13)), 0);
  // NaN is the empty duration, while zero is a real value.
  EXPECT_TRUE(TMethodesDuree::EstVide(DureeDe(std::nan(""))));
  EXPECT_FALSE(TMethodesDuree::EstVide(DureeDe(0)));
  EXPECT_EQ(TSingletonMetaInfo::MetaInfoParNom("typedureestockee"), TMethodesDuree::MetaInfo());
}

class TAvecDuree : public TSerializable {
  VT_CLASSE(TAvecDuree, TSerializable)
  VT_PROPRIETES(prop::Type("Duree", 0, tkRecord, "TypeDureeStockee"))
 public:
  using TSerializable::TSerializable;
};

TEST(MethodesDuree, ADurationPropertyTravelsAsItsValue) {
  auto* objet = Nouveau<TAvecDuree>(false, false, nullptr);
  auto* parametre = dynamic_cast<TParametreDuree*>(objet->Parametres()[0]);
  ASSERT_NE(parametre, nullptr);
  parametre->SetValeur(DureeDe(0.25));
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(objet->Identite(), ClasseFormat<TFSComplet>());
  Detruire(objet);
  f->Flux()->SetPosition(0);
  auto* relu = dynamic_cast<TAvecDuree*>(f->LireObjet(ClasseFormat<TFSComplet>()));
  ASSERT_NE(relu, nullptr);
  // 0.25 is exact in binary, so the value can be compared without a tolerance.
  EXPECT_EQ(dynamic_cast<TParametreDuree*>(relu->Parametres()[0])->GetValeur().valeur, 0.25);
  Detruire(relu);
  Detruire(f);
}

}  // namespace
}  // namespace vt
