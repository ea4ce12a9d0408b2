/*
 * Checks a registry in which parties, each known by a GUID, publish an interface on their link and
 * look up those of the others. The registry counts no reference on what is published, and lives as
 * long as one of its links does.
 */
#include "foundation/object/ReferencementMutuel.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

constexpr TGUID A = GuidDe("{AAAAAAAA-0000-0000-0000-000000000001}");
constexpr TGUID B = GuidDe("{BBBBBBBB-0000-0000-0000-000000000002}");
constexpr TGUID C = GuidDe("{CCCCCCCC-0000-0000-0000-000000000003}");

class TPartie : public TObjetInterfacable {
  VT_CLASSE(TPartie, TObjetInterfacable)
 public:
  TPartie() : TObjetInterfacable(nullptr, true) {}
};

// Tells when the registry is freed.
class TReferencementSuivi : public TReferencementMutuelDInterfaces {
  VT_CLASSE(TReferencementSuivi, TReferencementMutuelDInterfaces)
 public:
  // The flag stays the caller's and must outlive the registry, whose destructor writes to it.
  explicit TReferencementSuivi(bool* libere) : libere_(libere) {}
  ~TReferencementSuivi() override { *libere_ = true; }

 private:
  bool* libere_;
};

TEST(ReferencementMutuel, PartiesFindEachOtherWithoutReferences) {
  bool libere = false;
  // A plain pointer: the links own the registry, so r is dead once the last link goes.
  auto* r = Nouveau<TReferencementSuivi>(&libere);
  IPtr<TPartie> partie(Nouveau<TPartie>());
  IPtr<ILienInterfaces> lienA = r->Lien(A);
  IPtr<ILienInterfaces> lienB = r->Lien(B);
  EXPECT_EQ(r->Lien(A).get(), lienA.get());

  lienA->DefinirInterfaceLiee(partie->Identite());
  EXPECT_EQ(partie->CompteReferences(), 1);  // storing adds no reference
  EXPECT_EQ(lienB->InterfaceDe(A).get(), partie->Identite());

  // Nobody holds C: nil, and no link stays behind.
  EXPECT_FALSE(lienB->InterfaceDe(C));
  lienB->DefinirInterfaceDe(C, partie->Identite());
  // Only A and B: neither reading nor writing through the absent C created a link.
  EXPECT_EQ(r->NombreLiens(), 2);

  lienA->DefinirInterfaceLiee(nullptr);
  lienA.reset();
  EXPECT_FALSE(libere);
  EXPECT_FALSE(lienB->InterfaceDe(A));
  lienB.reset();  // the last link frees the registry
  EXPECT_TRUE(libere);
}

}  // namespace
}  // namespace vt
