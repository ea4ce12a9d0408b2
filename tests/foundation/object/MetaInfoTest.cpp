/*
 * Checks the registry that gives types a description found by identifier, by name or alias, or by
 * class. The registry is shared by the whole program, so what one test declares stays visible to
 * the next, and each identifier or name used here must not clash by accident. Declaring is also
 * how an existing entry is fetched again. Descriptions of classes are made on request, together
 * with those of their ancestors.
 */
#include "foundation/object/MetaInfo.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Used by two tests. Both declare it under the same name, so they pass in either order.
constexpr TGUID GuidA = GuidDe("{11111111-2222-3333-4444-555555555555}");
constexpr TGUID GuidB = GuidDe("{11111111-2222-3333-4444-666666666666}");
constexpr TGUID GuidC = GuidDe("{11111111-2222-3333-4444-777777777777}");

TEST(MetaInfo, DeclaringUnderAKnownGuidAnswersTheFirstUnchanged) {
  auto premiere = TSingletonMetaInfo::DeclarerMetaInfo(GuidA, "ESSAIUN", {"ALIASUN"});
  auto seconde = TSingletonMetaInfo::DeclarerMetaInfo(GuidA, "AUTRENOM", {"AUTREALIAS"});
  EXPECT_EQ(premiere, seconde);
  EXPECT_EQ(premiere->Nom(), "ESSAIUN");
  // The second declaration leaves no trace: its name and alias are not attached to the existing
  // entry either.
  EXPECT_FALSE(TSingletonMetaInfo::MetaInfoParNom("AUTRENOM"));
  EXPECT_FALSE(TSingletonMetaInfo::MetaInfoParNom("autrealias"));
}

TEST(MetaInfo, NamesAndAliasesAreFoundWithoutCase) {
  auto meta = TSingletonMetaInfo::DeclarerMetaInfo(GuidB, "EssaiDeux", {"Synonyme", "UINT99"});
  for (const char* nom : {"ESSAIDEUX", "essaideux", "EssaiDeux", "synonyme", "uint99"})
    EXPECT_EQ(TSingletonMetaInfo::MetaInfoParNom(nom), meta) << nom;
  EXPECT_EQ(meta->Nom(), "EssaiDeux");  // the declared name stays as given
}

TEST(MetaInfo, ANameHeldTwiceIsAmbiguous) {
  TSingletonMetaInfo::DeclarerMetaInfo(GuidC, "ESSAITROIS", {"PARTAGE"});
  // The aliases differ in case alone and still collide, because lookup ignores case.
  TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{11111111-2222-3333-4444-888888888888}"), "ESSAIQUATRE", {"Partage"});
  // An ambiguous name finds nothing rather than the first entry declared, while each entry's own
  // name keeps working.
  EXPECT_FALSE(TSingletonMetaInfo::MetaInfoParNom("partage"));
  EXPECT_TRUE(TSingletonMetaInfo::MetaInfoParNom("essaitrois"));
}

class TEssaiBase : public TObjetInterfacable {
  VT_CLASSE(TEssaiBase, TObjetInterfacable)
};
class TEssaiFille : public TEssaiBase {
  VT_CLASSE(TEssaiFille, TEssaiBase)
};

TEST(MetaInfo, ClassMetaInformationComesWithItsAncestors) {
  // One request for the derived class is enough: its ancestors are described too, up to TOBJECT,
  // which has no parent.
  auto fille = TSingletonMetaInfo::MetaInfoClasse(&TEssaiFille::ReferenceClasse());
  ASSERT_TRUE(fille);
  // The registered name is the class name in capitals, unlike names declared by hand, which stay
  // as given.
  EXPECT_EQ(fille->Nom(), "TESSAIFILLE");
  EXPECT_EQ(fille->Classe(), &TEssaiFille::ReferenceClasse());
  auto base = fille->Parent();
  ASSERT_TRUE(base);
  EXPECT_EQ(base->Nom(), "TESSAIBASE");
  EXPECT_EQ(base->Parent()->Nom(), "TOBJETINTERFACABLE");
  EXPECT_EQ(base->Parent()->Parent()->Nom(), "TOBJECT");
  EXPECT_FALSE(base->Parent()->Parent()->Parent());
  EXPECT_EQ(TSingletonMetaInfo::MetaInfoClasse(&TEssaiFille::ReferenceClasse()), fille);
  // The conversion gives both sides the same interface type for the comparison. It also shows that
  // a class becomes findable by name once described.
  EXPECT_EQ(TSingletonMetaInfo::MetaInfoParNom("tessaifille"), IPtr<IMetaInfo>(fille));
  EXPECT_FALSE(TSingletonMetaInfo::MetaInfoClasse(nullptr));
}

TEST(MetaInfo, AMetaInformationNamesItsOwnClass) {
  auto meta = TSingletonMetaInfo::DeclarerMetaInfo(GuidA, "ESSAIUN");
  // The description is itself a serialisable object. Asking it for that interface gives its own
  // class, not the type it describes.
  auto classe = meta.Query<ISerialisable>()->MetaInfo();
  EXPECT_EQ(classe->Nom(), "TMETAINFO");
}

}  // namespace
}  // namespace vt
