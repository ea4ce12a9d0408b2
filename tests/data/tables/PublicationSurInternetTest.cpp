// The publication settings' nodes as the files of each version hold them.

#include <gtest/gtest.h>

#include "data/publication/SupPublicationSurInternet.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {
namespace {

class PublicationSurInternet : public BaseTables {};

// A short string of capacity n whose bytes past its length are not zeros,
// as older programs left them.
std::string CourteSale(const std::string& texte, size_t n) {
  std::string s(1, char(texte.size()));
  s += texte;
  s.resize(n + 1, 'Z');
  return s;
}

TEST_F(PublicationSurInternet, OlderFilesKeepOnlyEachTextsOwnCharacters) {
  const std::string stocke = Octets({Mot(7), Mot(3), CourteSale("Espace", 30), Octet(0), Mot(2),
                                     CourteSale("12", 255), CourteSale("10", 255), Octet(1), Octet(1), Octet(0),
                                     Octet(0)});
  ASSERT_EQ(stocke.size(), sizeof(TypePublicationSurInternetStocke));
  struct Cas {
    uint32_t version[3];
    bool nettoye;
  } const cas[] = {{{6, 0, 98}, true}, {{5, 2, 0}, true}, {{6, 0, 99}, false}, {{7, 0, 0}, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.version[1] * 100 + c.version[2]);
    auto lecteur =
        Lecteur(base_.get(), TNetPublicationSurInternet::ReferenceClasse(), c.version[0], c.version[1], c.version[2]);
    const std::vector<uint8_t> xi = Converti(lecteur.get(), stocke);
    const auto& n = reinterpret_cast<const TypePublicationSurInternetXi*>(xi.data())->Noeud;
    EXPECT_EQ(n.Ident, 7u);
    EXPECT_EQ(n.IdentPere, 3u);
    EXPECT_EQ(n.Indice, 2u);
    EXPECT_EQ(n.Nom.Texte(), "Espace");
    EXPECT_EQ(n.Valeur.Texte(), "12");
    EXPECT_EQ(n.ValeurParDefaut.Texte(), "10");
    EXPECT_EQ(n.TypeVariable, TypeHttpVariable::TypeHttpCardinal);
    EXPECT_EQ(n.Publie, 1);
    EXPECT_EQ(n.Modifie, 0);
    if (!c.nettoye) continue;
    // Nothing past a text's length is kept, hence nothing is written back.
    const std::string relu(reinterpret_cast<const char*>(&n), sizeof n);
    const std::string attendu = Octets({Mot(7), Mot(3), Courte("Espace", 30), Octet(0), Mot(2), Courte("12", 255),
                                        Courte("10", 255), Octet(1), Octet(1), Octet(0), Octet(0)});
    EXPECT_EQ(relu, attendu);
  }
}

}  // namespace
}  // namespace vt::essai
