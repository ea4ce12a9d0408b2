/*
 * Follows a modification command from the capture of an article through its written form to its
 * replay on a table, then checks which blocks are refused as commands. BaseCommandes installs its
 * base as application base 0 before commands are replayed, because a command read back knows its
 * table by name and not by pointer. Streams belong to the tests, which rewind them between the
 * formatter that writes and the one that reads.
 */
#include "database/transactions/CommandeModification.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/formats/FormateursBase.h"
#include "database/transactions/NetXiTrans.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

// A table of 8-byte records (IDENT, value) in the application's base.
class TTableCommandes : public TNetXiMonoFichier {
  VT_CLASSE(TTableCommandes, TNetXiMonoFichier)
 public:
  explicit TTableCommandes(TNetBase* base) : TNetXiMonoFichier(base, "", "VALEURS") {}
  uint32_t TailleEnregistrement() const override { return 8; }
};

struct BaseCommandes {
  BaseCommandes() {
    base = Nouveau<TNetBase>();
    table = Nouveau<TTableCommandes>(base);
    // Registered, the table can be found under its name and is left to the base: the destructor
    // below destroys the base alone.
    base->EnregistrerDonnee(table);
    table->CreerStockage();
    DefinirNetBaseApplication(0, base);
  }
  ~BaseCommandes() {
    // Withdrawn first, so the application does not keep a pointer to a destroyed base.
    DefinirNetBaseApplication(0, nullptr);
    Detruire(base);
  }
  // A copy would hold the same raw pointers and destroy the base a second time.
  BaseCommandes(const BaseCommandes&) = delete;
  BaseCommandes& operator=(const BaseCommandes&) = delete;

  uint32_t Creer(uint32_t valeur) {
    // Three words: the position, the IDENT and the value. The record's 8 bytes follow the
    // position, so the value is xi[2], and the IDENT is left at 0 for the table to assign.
    uint32_t xi[3] = {0, 0, valeur};
    uint32_t numero = 0;
    return table->CreerArticle(xi, numero) ? 0 : numero;
  }
  uint32_t Valeur(uint32_t numero) {
    uint32_t xi[3] = {};
    table->LireDans(numero, xi);
    return xi[2];
  }
  void Modifier(uint32_t numero, uint32_t valeur) {
    uint32_t xi[3] = {};
    table->LireDans(numero, xi);
    xi[2] = valeur;
    // A failed ASSERT returns from the current function, which must therefore return void; it
    // leaves Modifier but not the calling test.
    ASSERT_FALSE(table->ModifierArticle(numero, xi));
  }

  TNetBase* base;
  TTableCommandes* table;
};

std::string MotCommande(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string ChaineCommande(const std::string& s) { return MotCommande(uint32_t(s.size())) + s; }

// A formatter of base files over memory.
TPossede<TNetFormatter> Formateur(TMemoryStream& memoire) {
  return TPossede<TNetFormatter>(TSupFormatterSMPMonoFichier::ReferenceClasse().Creer(&memoire, nullptr));
}

TEST(CommandeModification, EcriteSousSonAliasRelueEtRejouee) {
  BaseCommandes b;
  const uint32_t numero = b.Creer(10);
  b.Modifier(numero, 20);
  TPossede<TCommandeModificationArticle> commande(
      Nouveau<TCommandeModificationArticle>(b.table, numero, uint8_t(0x80 | MA_Modification)));
  // The command has already captured the value 20. Putting 10 back in the table means that the 20
  // found after the replay can only come from the command.
  b.Modifier(numero, 10);

  TMemoryStream memoire;
  Formateur(memoire)->EcrireObjet(commande->Identite(), ClasseFormat<TFSModeRequete>());
  // The alias "MA" takes the place of the class name. At the end come the record size, 8, and the
  // record itself: IDENT 1 and value 20.
  EXPECT_EQ(memoire.Octets(), ChaineCommande("MA") + std::string(1, '\0') + ChaineCommande("VALEURS") + MotCommande(1) +
                                  MotCommande(1) + MotCommande(8) + MotCommande(1) + MotCommande(20));

  memoire.SetPosition(0);
  TPossede<TCommandeModification> relue(Formateur(memoire)->LireObjetCommande(ClasseFormat<TFSModeRequete>()));
  auto* article = dynamic_cast<TCommandeModificationArticle*>(relue.get());
  ASSERT_TRUE(article);
  EXPECT_EQ(article->NomDonnee, "VALEURS");
  // The bit 0x80 given at construction is gone after the reading; only the genre remains.
  EXPECT_EQ(article->Genre, MA_Modification);
  EXPECT_FALSE(relue->Envoyer(ComportementDe<TComportementLocal>()));
  EXPECT_EQ(b.Valeur(numero), 20u);

  // Once the article is gone, replaying the change does nothing.
  ASSERT_FALSE(b.table->SupprimerArticle(numero));
  EXPECT_FALSE(relue->Envoyer(ComportementDe<TComportementLocal>()));
  EXPECT_EQ(b.table->NombreArticles(), 0u);

  // A data object the base does not hold.
  relue->NomDonnee = "DISPARUE";
  IPtr<IResultat> inconnue = relue->Envoyer(ComportementDe<TComportementLocal>());
  ASSERT_TRUE(inconnue);
  EXPECT_EQ(inconnue->Message(), "TCommandeModificationArticle.Traiter : FNetDonnee non trouvée");
  // The result returned by Envoyer is also kept on the command, as the same object.
  EXPECT_EQ(relue->ResultatTraiter(), inconnue);
}

TEST(CommandeModification, UnBlocDeCommandeNeFabriqueQuUneCommande) {
  // A class the program knows, but not a command; nil; a name nobody knows.
  TErreur::ReferenceClasse().CompleterMetaInfo();
  // The meta information of TErreur is completed beforehand so that its name is known; otherwise
  // the first case could merely repeat that of the unknown name.
  for (const std::string& nom : {std::string("TErreur"), std::string("NIL"), std::string("TInconnue")}) {
    TMemoryStream memoire(ChaineCommande(nom) + std::string(1, '\0') + ChaineCommande("VALEURS"));
    EXPECT_THROW(Formateur(memoire)->LireObjetCommande(ClasseFormat<TFSModeRequete>()), EReadError) << nom;
  }
}

}  // namespace
}  // namespace vt
