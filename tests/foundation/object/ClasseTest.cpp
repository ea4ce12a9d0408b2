/*
 * Checks the run-time class information that macros attach to C++ classes, then three small value
 * types: identifiers, stored sets and short strings. Each class has one reference object that
 * knows its name, parent and published properties and can create instances. The value types are
 * checked down to their bytes, because their layout and order matter as well as their values.
 */
#include "foundation/object/Classe.h"

#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "foundation/object/Guid.h"

namespace vt {
namespace {

class TMere : public TObject {
  VT_CLASSE(TMere, TObject)
  VT_PROPRIETES(prop::String("LeMessage", 0), prop::Booleen("Drapeau", 1))
};
class TFille : public TMere {
  VT_CLASSE(TFille, TMere)
  VT_PROPRIETES(prop::Cardinal("Nombre", 3), prop::Objet<TMere>("Lien", 4, false))
};
// Publishes nothing of its own, so the property list read from it below comes entirely from its
// ancestors.
class TPetiteFille : public TFille {
  VT_CLASSE(TPetiteFille, TFille)
};

TEST(Classe, NamesParentsAndInheritance) {
  TFille f;
  EXPECT_EQ(f.ClassName(), "TFille");
  // Class references are compared by address, which works because each class has a single
  // reference object.
  EXPECT_EQ(TFille::ReferenceClasse().Parent(), &TMere::ReferenceClasse());
  EXPECT_TRUE(f.Est<TMere>());
  EXPECT_FALSE(TMere().Est<TFille>());
  EXPECT_EQ(EReadError("x").ClassName(), "EReadError");
  EXPECT_TRUE(EReadError("x").Est<EStreamError>());
}

TEST(Classe, PublishedPropertiesInheritedFirst) {
  const auto& props = TPetiteFille::ReferenceClasse().Proprietes();
  // Two properties from TMere, then two from TFille, ancestors first, so a position in the
  // parent's list stays valid in the child's.
  ASSERT_EQ(props.size(), 4u);
  EXPECT_STREQ(props[0]->nom, "LeMessage");
  EXPECT_STREQ(props[1]->nom, "Drapeau");
  EXPECT_STREQ(props[2]->nom, "Nombre");
  // This is the index given in the declaration, 3, and not the position in the list, which is 2.
  EXPECT_EQ(props[2]->index, 3);
  EXPECT_EQ(props[3]->genre, tkClass);
  EXPECT_EQ(props[3]->Classe(), &TMere::ReferenceClasse());
  EXPECT_EQ(props[3]->NomDuType(), "TMere");
  EXPECT_FALSE(props[3]->stocke);
  EXPECT_TRUE(TObject::ReferenceClasse().Proprietes().empty());
}

TEST(Classe, InstancesByClassReference) {
  // The object is created without naming its type in the call, and the test owns it: it must be
  // released with Detruire.
  TObject* o = TPetiteFille::ReferenceClasse().Instancier();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->ClassName(), "TPetiteFille");
  Detruire(o);
}

TEST(Guid, TextAndOrder) {
  constexpr TGUID g = GuidDe("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  EXPECT_EQ(g.EnTexte(), "{9F05F894-1D75-4419-9290-49726A62FAA8}");
  auto octets = g.Octets();
  EXPECT_EQ(octets[0], 0x94);  // Data1 little-endian
  // The second group, 1D75, is also stored low byte first, whereas bytes from 8 on keep the order
  // of the text.
  EXPECT_EQ(octets[4], 0x75);
  EXPECT_EQ(octets[8], 0x92);
  TGUID lu;
  EXPECT_TRUE(GuidDepuisTexte("{9f05f894-1d75-4419-9290-49726a62faa8}", lu));
  EXPECT_EQ(lu, g);
  EXPECT_FALSE(GuidDepuisTexte("{9F05F894-1D75-4419-9290-49726A62FAAZ}", lu));

  // Bytes 8..15 decide before bytes 0..7, as a signed 64-bit number.
  TGUID a{}, b{};
  a.D1 = 0xFFFFFFFF;
  b.D4[7] = 0x01;  // byte 15
  // Byte 15 is the top byte of the upper half, so b is larger there and the full first field of a
  // is never weighed.
  EXPECT_EQ(ComparerGuid(a, b), -1);
  TGUID negatif{};
  negatif.D4[7] = 0x80;  // byte 15 sign bit: before everything
  EXPECT_EQ(ComparerGuid(negatif, a), -1);
  EXPECT_EQ(ComparerGuid(a, a), 0);
}

}  // namespace
}  // namespace vt

#include "foundation/object/ChaineCourte.h"
#include "foundation/object/Ensemble.h"

namespace vt {
namespace {

// The gap up to 9 makes the set need ten bits, which forces a second byte.
enum TypeOptionEssai : uint8_t { OE_Un, OE_Deux, OE_Neuf = 9 };

TEST(Ensemble, StoredLayoutAndOperations) {
  using T = TEnsemble<TypeOptionEssai, 10>;
  static_assert(sizeof(T) == 2);
  T a{OE_Un, OE_Neuf};
  EXPECT_EQ(a.Octets()[0], 0x01);
  EXPECT_EQ(a.Octets()[1], 0x02);  // bit 9 is bit 1 of byte 1
  T b{OE_Deux, OE_Neuf};
  // + is union, * intersection and - difference. The two sets share bit 9, so * leaves that one
  // and a - b leaves bit 0.
  EXPECT_EQ(a + b, (T{OE_Un, OE_Deux, OE_Neuf}));
  EXPECT_EQ(a * b, T{OE_Neuf});
  EXPECT_EQ(a - b, T{OE_Un});
  EXPECT_TRUE(T{OE_Neuf} <= a);
  // <= means "is contained in". OE_Deux is missing from a, so the shared OE_Neuf is not enough.
  EXPECT_FALSE(b <= a);
  // Twenty values would fit in 3 bytes; the third argument fixes the stored size at 4.
  static_assert(sizeof(TEnsemble<uint8_t, 20, 4>) == 4);
}

TEST(ChaineCourte, CodePageBytesCutAtCapacity) {
  // The capacity counts code page bytes, where each accented letter takes one. The six characters
  // lose just the final mark; a cut on the UTF-8 bytes, where accented letters take two, would
  // come earlier.
  auto c = TypeChaineCourte<5>::De("Élève!");
  EXPECT_EQ(c.longueur, 5);
  EXPECT_EQ(std::string(c.caracteres, 5), "\xC9l\xE8ve");
  EXPECT_EQ(c.Texte(), "Élève");
  TypeChaineCourte<3> abimee;
  abimee.longueur = 200;  // a damaged length byte reads no further than the field
  EXPECT_EQ(abimee.Octets().size(), 3u);
}

}  // namespace
}  // namespace vt
