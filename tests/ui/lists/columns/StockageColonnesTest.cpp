/*
 * Exercises the binary storage of the column table: writing it, reading it back from several
 * record sizes, merging stored records into the catalogue and refusing malformed blocks. A block
 * is an 8-byte header (record count, record size) followed by the records. Hand-made blocks let
 * the tests reach layouts and errors that the current writer does not produce. The last tests
 * cover the editor's save and restore, and the transfer of a list's column order. They all work on
 * one global table, which the fixture rebuilds before each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/serialisation/Flux.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/StockageColonnes.h"

namespace vt {
namespace {

TypeVersion V(uint32_t a, uint32_t b, uint32_t c) { return TypeVersion::De("", a, b, c, 0); }

// A stored record of any layout, written by hand.
struct Enregistrement {
  std::string octets;
  // Bytes that are not set stay zero, so a test names just the fields it cares about. The kind,
  // the identifier and the flags sit at the same offsets in the four record sizes read here; what
  // follows them moves.
  Enregistrement(uint32_t taille, uint8_t sorte, const char* id, uint8_t drapeaux) : octets(taille, '\0') {
    octets[1] = char(sorte);
    const TypeChaineCourte30 c = TypeChaineCourte30::De(id);
    std::memcpy(octets.data() + 2, &c, sizeof c);
    octets[33] = char(drapeaux);
  }
  // Returns the record itself so that calls can be chained. On a temporary the result must be
  // copied, as the tests do, because a reference to it would not outlive the statement.
  Enregistrement& Mot(size_t position, int32_t valeur) {
    std::memcpy(octets.data() + position, &valeur, 4);
    return *this;
  }
  Enregistrement& Texte(size_t position, const char* texte) {
    // A length byte comes first, then the characters without a terminating zero.
    octets[position] = char(std::strlen(texte));
    std::memcpy(octets.data() + position + 1, texte, std::strlen(texte));
    return *this;
  }
};

// A block: its header, then the records, then what follows it.
struct Bloc : TMemoryStream {
  // Count and size are written as given, not worked out from the records, so a test can announce a
  // header that its content does not match.
  Bloc(uint32_t nombre, uint32_t taille, const std::vector<Enregistrement>& enregistrements,
       const std::string& suite = "") {
    Write(&nombre, 4);
    Write(&taille, 4);
    for (const Enregistrement& e : enregistrements) Write(e.octets.data(), int64_t(e.octets.size()));
    Write(suite.data(), int64_t(suite.size()));
    SetPosition(0);
  }
};

class Stockage : public ::testing::Test {
 protected:
  void SetUp() override { ConstruireTableColonnes(false); }
  void TearDown() override {
    RestaurerTableColonnes(false);
    PortsCatalogueColonnes() = {};
    DetruireTableColonnes();
  }
  // The result of the search is dereferenced directly, so the column must be in the table; tests
  // that are unsure search for it first.
  static TypeDefinitionColonne D(uint8_t sorte, const char* id) { return *RechercherDefinitionColonne(sorte, id); }
  static void Changer(uint8_t sorte, const char* id, const std::function<void(TypeDefinitionColonne&)>& f) {
    TypeDefinitionColonne d = D(sorte, id);
    f(d);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_TRUE(ModifierDefinitionColonne(d));
  }
};

TEST_F(Stockage, AllerRetour) {
  // A family is stored by its identity, not its number: 5 is written as 105, and 105 is read back
  // as 7, as if the families had been renumbered in between.
  PortsCatalogueColonnes().IdentFamille = [](uint32_t n) { return n == 5 ? 105u : 0u; };
  PortsCatalogueColonnes().FamilleDeLIdent = [](uint32_t i) { return i == 105 ? 7u : 0u; };
  Changer(4, "ColProfEmail", [](auto& d) {
    d.Indicateurs |= ColonneAffichee;
    d.Largeurs[3] = 333;
    d.Famille = 5;
  });
  Changer(10, "ColSalleEff", [](auto& d) { d.Indicateurs &= uint8_t(~ColonneAffichee); });
  Changer(0, "ColMatiereCode", [](auto& d) { d.Rang = 9; });
  TMemoryStream f;
  ASSERT_TRUE(EcrireTableColonnes(f));
  EXPECT_EQ(f.Size(), 8 + 544 * 124);

  // The rebuild wipes the three changes, so finding them again proves that they were in the
  // stream.
  ConstruireTableColonnes(false);
  f.SetPosition(0);
  ASSERT_TRUE(LireTableColonnes(f, V(7, 0, 7)));
  EXPECT_EQ(f.Position(), f.Size());
  const auto email = D(4, "ColProfEmail");
  EXPECT_TRUE(email.Indicateurs & ColonneAffichee);
  EXPECT_EQ(email.Largeurs[3], 333);
  EXPECT_EQ(email.Famille, 7u);
  EXPECT_FALSE(D(10, "ColSalleEff").Indicateurs & ColonneAffichee);
  EXPECT_EQ(D(0, "ColMatiereCode").Rang, 9u);
  EXPECT_EQ(NombreDefinitionsColonnes(), 544u);
}

TEST_F(Stockage, DeuxColonnesAfficheesAuMemeRangSontEcritesLUneApresLAutre) {
  CreerTableColonnes();
  auto d = DefinitionVide(0, "ColMatiereCode");
  const auto ajouter = [&](const char* id, uint32_t rang, uint8_t drapeaux) {
    d.Identifiant = TypeChaineCourte30::De(id);
    d.Rang = rang;
    d.Indicateurs = drapeaux;
    AjouterDefinitionColonne(d);
  };
  ajouter("ColMatiereCode", 3, 0x0F);
  ajouter("ColMatiereLibelle", 3, 0x0F);
  ajouter("ColMatiereFamille", 4, 0x0D);
  TMemoryStream f;
  ASSERT_TRUE(EcrireTableColonnes(f));
  std::vector<uint32_t> rangs;
  for (int i = 0; i < 3; ++i) {
    TypeDefinitionColonne e;
    // Skips the 8-byte header, then copies whole records: the 124-byte layout is that of the
    // structure in memory.
    std::memcpy(&e, static_cast<const uint8_t*>(f.Memory()) + 8 + i * 124, 124);
    rangs.push_back(e.Rang);
  }
  // The second column gives way and goes from 3 to 4. The third, whose flags lack the 0x02 bit,
  // keeps its 4 even though that rank is now taken.
  EXPECT_EQ(rangs, (std::vector<uint32_t>{3, 4, 4}));
  EXPECT_EQ(D(0, "ColMatiereLibelle").Rang, 3u);  // the table itself is not changed
}

TEST_F(Stockage, DispositionsAnterieures) {
  // The same room column in each older layout: width of class 0 = 10,
  // class 1 = 11, class 2 = 12, classes 3 to 6 = 36, print 99.
  struct Cas {
    const char* nom;
    uint32_t taille;
    TypeVersion version;
    Enregistrement e;
    const char* court;
    const char* long_;
  };
  // Sizes 92 and 96 hold five widths, from the widest class down: one 36 shared by classes 3 to 6,
  // then 12, 11, 10 and the print width. Sizes 108 and 124 hold all eight in class order. The rank
  // is at 64, 68, 68 and 84.
  const Cas cas[] = {
      {"92", 92, V(3, 5, 0),
       Enregistrement(92, 10, "ColSalleEff", 0x0F).Texte(34, "Cp").Texte(40, "Capacite 92").Mot(64, 5)
           .Mot(72, 36).Mot(76, 12).Mot(80, 11).Mot(84, 10).Mot(88, 99),
       "Cp", "Capacite 92"},
      {"96", 96, V(4, 0, 2),
       Enregistrement(96, 10, "ColSalleEff", 0x0F).Texte(34, "Cap.").Texte(43, "Capacite 96").Mot(68, 5)
           .Mot(76, 36).Mot(80, 12).Mot(84, 11).Mot(88, 10).Mot(92, 99),
       "Cap.", "Capacite 96"},
      {"108", 108, V(7, 0, 0),
       Enregistrement(108, 10, "ColSalleEff", 0x0F).Texte(34, "Cap.").Texte(43, "Capacite 108").Mot(68, 5)
           .Mot(76, 10).Mot(80, 11).Mot(84, 12).Mot(88, 36).Mot(92, 36).Mot(96, 36).Mot(100, 36).Mot(104, 99),
       "Cap.", "Capacite 108"},
      // The size names the layout, whatever version wrote the block.
      {"124 from a version that wrote 108", 124, V(6, 0, 5),
       Enregistrement(124, 10, "ColSalleEff", 0x0F).Texte(34, "Cap.").Texte(43, "Capacite 124").Mot(84, 5)
           .Mot(92, 10).Mot(96, 11).Mot(100, 12).Mot(104, 36).Mot(108, 36).Mot(112, 36).Mot(116, 36).Mot(120, 99),
       "Cap.", "Capacite 124"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ConstruireTableColonnes(false);
    Bloc f(1, c.taille, {c.e}, "suite");
    ASSERT_TRUE(LireTableColonnes(f, c.version));
    // The reader must stop right after the last record and leave the bytes of "suite" to whatever
    // is read next.
    EXPECT_EQ(f.Position(), 8 + int64_t(c.taille));
    const auto d = D(10, "ColSalleEff");
    EXPECT_EQ(d.Largeurs, (std::array<int32_t, 8>{10, 11, 12, 36, 36, 36, 36, 99}));
    EXPECT_EQ(d.Rang, 5u);
    // The stored titles are not taken: the catalogue's follow the language.
    EXPECT_NE(LibelleLongColonne(d), c.long_);
  }
  // Before 6.0.99 a print column takes the catalogue's print width.
  ConstruireTableColonnes(false);
  const int32_t defaut = D(11, "ColSalleEff").Largeurs[7];
  // The stored 999 is dropped because 6.0.5 is below 6.0.99. Kind 10 kept its stored 99 under the
  // same version in the loop above, so the rule depends on the kind.
  Bloc f(1, 108, {Enregistrement(108, 11, "ColSalleEff", 0x0F).Mot(104, 999)});
  ASSERT_TRUE(LireTableColonnes(f, V(6, 0, 5)));
  EXPECT_EQ(D(11, "ColSalleEff").Largeurs[7], defaut);
}

TEST_F(Stockage, FusionDesEnregistrements) {
  const Enregistrement obligatoireCachee = Enregistrement(124, 4, "ColProfNom", 0x05).Mot(84, 2);
  const Enregistrement service = Enregistrement(124, 18, "ColMatiereSP", 0x00).Mot(84, 7);
  const Enregistrement inconnue = Enregistrement(124, 4, "ColProfInconnue", 0x0F).Mot(84, 3);
  const Enregistrement horsSorte = Enregistrement(124, 77, "ColProfNom", 0x0F);
  Bloc f(4, 124, {obligatoireCachee, service, inconnue, horsSorte});
  // Noted before the reading, as the record carries flags of 0 and the column must keep those it
  // had.
  const uint8_t serviceAvant = D(18, "ColMatiereSP").Indicateurs;
  ASSERT_TRUE(LireTableColonnes(f, V(7, 0, 7)));
  EXPECT_EQ(D(4, "ColProfNom").Indicateurs & ColonneAffichee, ColonneAffichee);  // mandatory: shown again
  EXPECT_EQ(D(18, "ColMatiereSP").Indicateurs, serviceAvant);
  EXPECT_EQ(D(18, "ColMatiereSP").Rang, 3u);
  EXPECT_FALSE(RechercherDefinitionColonne(4, "ColProfInconnue"));
  // Neither the unknown identifier nor the kind 77 has added an entry, and neither makes the
  // reading fail.
  EXPECT_EQ(NombreDefinitionsColonnes(), 544u);

  // A catalogue column missing from the table is taken from the block as stored.
  CreerTableColonnes();
  Bloc seul(1, 124, {Enregistrement(124, 4, "ColProfNom", 0x0D).Mot(84, 0)});
  ASSERT_TRUE(LireTableColonnes(seul, V(7, 0, 7)));
  // Must stop the test on failure, since the next line dereferences the same search.
  ASSERT_TRUE(RechercherDefinitionColonne(4, "ColProfNom"));
  EXPECT_EQ(D(4, "ColProfNom").Rang, 1u);  // given a position by the renumbering
}

TEST_F(Stockage, BlocsRefuses) {
  const Enregistrement e = Enregistrement(124, 4, "ColProfEmail", 0x0F).Mot(84, 1);
  struct Cas {
    const char* nom;
    uint32_t nombre, taille;
    std::vector<Enregistrement> enregistrements;
  };
  // Three records need 372 bytes where 124 follow the header. 0x40000000 times 124 is 31 times 2
  // to the power 32, which is 0 in 32-bit arithmetic, so a size check done in 32 bits would let it
  // through.
  const Cas cas[] = {
      {"record size 100", 1, 100, {Enregistrement(100, 4, "ColProfEmail", 0x0F)}},
      {"count beyond the stream", 3, 124, {e}},
      {"count times size beyond 32 bits", 0x40000000, 124, {e}},
      {"largest count", 0xFFFFFFFF, 124, {e}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ConstruireTableColonnes(false);
    Bloc f(c.nombre, c.taille, c.enregistrements);
    EXPECT_FALSE(LireTableColonnes(f, V(7, 0, 7)));
    EXPECT_FALSE(D(4, "ColProfEmail").Indicateurs & ColonneAffichee);  // nothing merged
  }
  // Three bytes do not even hold the 4-byte count.
  TMemoryStream court;
  court.Write("\x01\0\0", 3);
  court.SetPosition(0);
  EXPECT_FALSE(LireTableColonnes(court, V(7, 0, 7)));
}

TEST_F(Stockage, AnnulationDeLEditeur) {
  // A copy, so the changes below do not reach it.
  const std::vector<TypeDefinitionColonne> avant = DefinitionsColonnes();
  SauvegarderTableColonnes();
  auto famille = DefinitionVide(18, "ColFamille12");
  famille.Famille = 12;
  ASSERT_TRUE(AjouterDefinitionColonne(famille));
  ModifierIndicateursColonne(4, "ColProfNom", false, 0x0F);
  RestaurerTableColonnes(true);
  EXPECT_FALSE(SauvegardeColonnesExiste());
  const std::vector<TypeDefinitionColonne> apres = DefinitionsColonnes();
  // The sizes must agree before memcmp, which reads as many entries from both vectors.
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_EQ(std::memcmp(apres.data(), avant.data(), avant.size() * sizeof avant[0]), 0);
  EXPECT_TRUE(RechercherDefinitionColonne(4, "ColProfNom"));  // the indexes came back too

  // Closing with OK keeps the changes.
  SauvegarderTableColonnes();
  ModifierIndicateursColonne(4, "ColProfNom", false, 0x0F);
  RestaurerTableColonnes(false);
  EXPECT_EQ(D(4, "ColProfNom").Indicateurs, 0);
}

TEST_F(Stockage, OrdreDUneListeReporte) {
  // The list shows the subjects' code before the colour; it has no family column.
  ReporterRangsColonnes(0, [](const std::string& id) {
    if (id == "ColMatiereCode") return 1;
    if (id == "ColMatiereCouleur") return 2;
    // -1 says that the list lacks the column, which then keeps its own rank.
    return id == "ColMatiereFamille" ? -1 : 10;
  });
  EXPECT_EQ(D(0, "ColMatiereCode").Rang, 1u);
  EXPECT_EQ(D(0, "ColMatiereCouleur").Rang, 2u);
  EXPECT_EQ(D(0, "ColMatiereFamille").Rang, 4u);
  // The list answered 10 for this column, yet its rank stays 0.
  EXPECT_EQ(D(0, "ColMatiereBidon").Rang, 0u);
  // Same identifier under kind 1: the order was carried over for kind 0 alone.
  EXPECT_EQ(D(1, "ColMatiereCode").Rang, 2u);
}

}  // namespace
}  // namespace vt
