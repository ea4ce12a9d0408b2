/*
 * Drives a table of fixed-size records through whole writes and reads, replayed commands,
 * refusals, reference conversions and copies of its store. TNetTest supplies the header, a unique
 * index and counters of the calls it receives; TableNetXi creates the store and turns the
 * exceptions of a whole read or write into results. Expected streams are assembled by MotNetXi and
 * StockeNetXi: two header words, then the records. An IDENT is stored in the record itself, while
 * a numero designates the article in the store, and the two may differ.
 */
#include "database/stores/NetXi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {
namespace {

#pragma pack(push, 1)
// The packed layout is also the layout in the stream: 4 + 4 + 8 = 16 bytes. Changing a field
// changes the expected streams and positions.
struct TypeStocke {
  uint32_t ident;
  uint32_t code;  // unique; 666 cannot be written
  char nom[8];
};
// The form held in memory: the stored record preceded by its position. Reading sets the position
// to the record's offset in the stream; an article created by a replayed command keeps 0.
struct TypeXi {
  uint32_t position;
  TypeStocke s;
};
#pragma pack(pop)

// A table of 16-byte records with a unique code, whose header is its
// counter and its article count, and which notes what it is told.
class TNetTest : public TNetXi {
  VT_CLASSE(TNetTest, TNetXi)
 public:
  explicit TNetTest(TNetBase* base = nullptr) : TNetXi(base, "", "ESSAI") {}
  uint32_t TailleEnregistrement() const override { return sizeof(TypeStocke); }
  int32_t NombreIndex() const override { return 3; }
  void DeclarerIndex() override {
    // Index 3 is unique and has one field, the code. This number comes back as NumeroIndex when a
    // duplicate code is refused.
    XiDeclarerIndex(Xi(), 3, 1, true);
    // The key is described by the address and size of the field inside the table's own Xi, so Xi()
    // must already exist when the indexes are declared.
    XiDeclarerChampIndex(Xi(), 3, 1, &static_cast<TypeXi*>(Xi())->s.code, 4, ComparerCardinal);
  }
  // Two four-byte words, written in the order in which LireEntete reads them. The first record
  // therefore starts at offset 8 and the second at 8 + 16 = 24.
  IPtr<IResultat> EcrireEntete(IFormatter* f) override {
    f->EcrireCardinal(CompteurIdent);
    f->EcrireCardinal(NombreArticlesEnregistres);
    return nullptr;
  }
  IPtr<IResultat> LireEntete(IFormatter* f) override {
    f->LireCardinal(CompteurIdent);
    f->LireCardinal(NombreArticlesEnregistres);
    return nullptr;
  }
  IPtr<IResultat> XiVersEnregistrement(const void* xi, void* stocke, uint32_t numero, bool drapeau) override {
    // Such an article can be created like another and fails only on conversion to its stored form,
    // which lets a test lose one record in the middle of a write.
    if (static_cast<const TypeXi*>(xi)->s.code == 666)
      throw EExceptionSerialisationArticle(NouvelleErreur("article local"));
    return TNetXi::XiVersEnregistrement(xi, stocke, numero, drapeau);
  }
  bool ControleCompteurIdent() override { return Controle; }
  void JournaliserModification(uint8_t genre, uint32_t numero) override {
    Journal.push_back({genre, IdentDeNumero(numero)});
  }
  void AvantModification(uint8_t, uint32_t, const void*) override { ++Avant; }
  void ApresModification(uint8_t, uint32_t) override { ++Apres; }
  IPtr<IResultat> ApresChargementArticle(const void*, uint32_t, void*) override {
    ++Charges;
    return nullptr;
  }

  // Returns the numero, or 0 on refusal: CreerArticle answers null when it succeeds. The IDENT is
  // left at 0 in xi, since the table assigns it from its counter.
  uint32_t Creer(uint32_t code, const char* nom = "") {
    TypeXi xi{};
    xi.s.code = code;
    std::strncpy(xi.s.nom, nom, sizeof xi.s.nom);
    uint32_t numero = 0;
    return CreerArticle(&xi, numero) ? 0 : numero;
  }
  TypeXi Article(uint32_t numero) const {
    TypeXi xi{};
    LireDans(numero, &xi);
    return xi;
  }

  struct Changement {
    uint8_t genre;
    uint32_t ident;
    bool operator==(const Changement&) const = default;
  };
  std::vector<Changement> Journal;
  int Avant = 0, Apres = 0, Charges = 0;
  bool Controle = false;
};

std::string MotNetXi(uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
std::string StockeNetXi(uint32_t ident, uint32_t code, const char* nom = "") {
  TypeStocke s{ident, code, {}};
  std::memcpy(s.nom, nom, std::min(std::strlen(nom), sizeof s.nom));  // a fixed field, not a C string
  return std::string(reinterpret_cast<const char*>(&s), sizeof s);
}

struct TableNetXi {
  // The store has to exist before an article is created or read, so it is made along with the
  // table.
  TableNetXi(TNetBase* base = nullptr) : table(Nouveau<TNetTest>(base)) { table->CreerStockage(); }
  TPossede<TNetTest> table;

  // The table written whole; the error of the write, nil when none.
  IPtr<IResultat> Ecrire(std::string& octets) {
    TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
    IPtr<IResultat> erreur;
    try {
      table->Ecrire(f.get(), ClasseFormat<TFSComplet>());
    } catch (const EExceptionSerializationNetDonnee& e) {
      erreur = ErreurDeException(e);
    }
    // Taken after an error too, because a write that loses an article still produces a complete
    // stream.
    octets = static_cast<TMemoryStream*>(f->Flux())->Octets();
    return erreur;
  }
  IPtr<IResultat> Lire(const std::string& octets) {
    TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true));
    try {
      table->Lire(f.get(), ClasseFormat<TFSComplet>());
    } catch (const EExceptionDeserializationNetDonnee& e) {
      return ErreurDeException(e);
    }
    return nullptr;
  }
};

// Messages of a result and of its descendants, depth first.
std::vector<std::string> Messages(IResultat* r) {
  std::vector<std::string> m{r->Message()};
  // TousLesResultats already reaches the nested results, so no recursion is needed here.
  for (const IPtr<IResultat>& s : r->TousLesResultats()) m.push_back(s->Message());
  return m;
}

TEST(NetXi, EcritSesArticlesDansLOrdreDesIdentsEtLesRelit) {
  TableNetXi e;
  // The counter holds the last IDENT given: from 4, the next creation receives 5, which leaves 2
  // free for the command below.
  e.table->CompteurIdent = 4;
  e.table->Creer(50, "cinq");                                        // IDENT 5
  std::string ajout = StockeNetXi(2, 20, "deux");
  EXPECT_FALSE(e.table->AppliquerCommande(ajout.data(), MA_Creation, 2));  // made after 5
  std::string octets;
  EXPECT_FALSE(e.Ecrire(octets));
  // IDENT 2 comes first although it was created last. The counter stays at 5, as a replayed
  // creation below it does not lower it.
  EXPECT_EQ(octets, MotNetXi(5) + MotNetXi(2) + StockeNetXi(2, 20, "deux") + StockeNetXi(5, 50, "cinq"));

  TableNetXi lue;
  EXPECT_FALSE(lue.Lire(octets));
  EXPECT_EQ(lue.table->CompteurIdent, 5u);
  EXPECT_EQ(lue.table->NombreArticles(), 2u);
  // Each article keeps where it was read.
  EXPECT_EQ(lue.table->Article(lue.table->NumeroDIdent(5)).position, 8u + 16u);
  EXPECT_STREQ(lue.table->Article(lue.table->NumeroDIdent(2)).s.nom, "deux");
}

TEST(NetXi, UnArticleInconvertibleEstEcritEn0xFFEtSauteALaLecture) {
  TableNetXi e;
  e.table->Creer(10);
  e.table->Creer(666);
  e.table->Creer(30);
  std::string octets;
  IPtr<IResultat> erreur = e.Ecrire(octets);
  ASSERT_TRUE(erreur);
  // The article's own exception ends up innermost, under the error for the data, itself under the
  // error for the whole table.
  EXPECT_EQ(Messages(erreur.get()), (std::vector<std::string>{"Erreur de sérialisation NetDonnee ESSAI",
                                                                "Erreur écriture données de la table ESSAI",
                                                                "article local"}));
  // The failed article keeps its 16 bytes and is still counted in the header, so the third record
  // stays where a reader expects it.
  EXPECT_EQ(octets, MotNetXi(3) + MotNetXi(3) + StockeNetXi(1, 10) + std::string(16, '\xFF') + StockeNetXi(3, 30));

  // The rest of the table stays readable; the lost article counts as read.
  TableNetXi lue;
  EXPECT_FALSE(lue.Lire(octets));
  EXPECT_EQ(lue.table->NombreArticles(), 2u);
  EXPECT_EQ(lue.table->NumeroDIdent(2), 0u);
  // The counter comes from the header and not from the articles found, so the IDENT of the lost
  // article is not given out again.
  EXPECT_EQ(lue.table->CompteurIdent, 3u);
}

TEST(NetXi, ChaqueArticleFautifEstSignaleSansArreterLaLecture) {
  // Counter 2, five records: lost, IDENT 0, IDENT 5 (above the counter),
  // IDENT 5 again, IDENT 1.
  const std::string octets = MotNetXi(2) + MotNetXi(5) + std::string(16, '\xFF') + StockeNetXi(0, 1) + StockeNetXi(5, 2) +
                             StockeNetXi(5, 3) + StockeNetXi(1, 4);
  TableNetXi e;
  // With the check on, an IDENT above the counter is reported as a warning, but the article is
  // kept and the counter raised.
  e.table->Controle = true;
  IPtr<IResultat> erreur = e.Lire(octets);
  ASSERT_TRUE(erreur);
  // After the two enclosing messages come three pairs, one for each faulty record: IDENT 0 is
  // refused, the first IDENT 5 only warns because the counter was 2, and the second IDENT 5 cannot
  // be created. The 0xFF record gives no message.
  EXPECT_EQ(Messages(erreur.get()),
            (std::vector<std::string>{"Erreur de désérialisation NetDonnee ESSAI", "LireDonnee ESSAI : Erreur chargement",
                                      "LireArticle ESSAI : Erreur de convertion", "LireArticle ESSAI : Ident = 0",
                                      "LireArticle ESSAI : warning lecture",
                                      "LireArticle ESSAI : Désynchronisation compteur ident",
                                      "LireArticle ESSAI : Erreur de convertion", "LireArticle ESSAI : Erreur de création"}));
  EXPECT_EQ(e.table->CompteurIdent, 5u);
  // Kept are the first IDENT 5 and IDENT 1. ApresChargementArticle ran for these two alone, as
  // Charges shows below.
  EXPECT_EQ(e.table->NombreArticles(), 2u);
  // IDENT 1 is the fifth record, at 8 + 4 * 16 = 72: refused records still advance the position.
  EXPECT_EQ(e.table->Article(e.table->NumeroDIdent(1)).position, 8u + 4 * 16u);
  EXPECT_EQ(e.table->Charges, 2);

  // Without the counter check the raise of the counter is silent.
  TableNetXi sansControle;
  IPtr<IResultat> sansAvertissement = sansControle.Lire(MotNetXi(2) + MotNetXi(1) + StockeNetXi(5, 2));
  EXPECT_FALSE(sansAvertissement);
  EXPECT_EQ(sansControle.table->CompteurIdent, 5u);
}

TEST(NetXi, UnNombreDArticlesDifferentDeLEnteteEmpecheLEcriture) {
  TableNetXi e;
  e.table->Creer(10);
  e.table->Creer(20);
  // The table holds two articles while the count now says three. EcrireDonnees throws rather than
  // write data that contradicts the header.
  e.table->NombreArticlesEnregistres = 3;
  TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>());
  EXPECT_THROW(e.table->EcrireDonnees(f.get()), EExceptionEcritureFichier);

  // In the selected-articles mode only the selection is written.
  e.table->SetSelection(true);
  e.table->SetSelection(true);
  e.table->Selection()->Ajouter(2);
  TPossede<TBinaryFormatter> choisis(Nouveau<TBinaryFormatter>());
  // The wrong count of 3 is still in place but does not block this write, which takes the selected
  // article 2 alone.
  EXPECT_FALSE(e.table->EcrireDonnees(choisis.get()));
  EXPECT_EQ(static_cast<TMemoryStream*>(choisis->Flux())->Octets(), StockeNetXi(2, 20));
  e.table->SetSelection(false);
  // Leaving the mode discards the selection, so a pointer obtained from Selection() must not be
  // kept past this call.
  EXPECT_EQ(e.table->Selection(), nullptr);
}

TEST(NetXi, RejoueLesChangementsJournalises) {
  TableNetXi e;
  e.table->Creer(10, "un");
  const std::string modifie = StockeNetXi(1, 11, "un bis");
  const std::string absent = StockeNetXi(7, 70);

  // A modification or deletion of an IDENT the table does not hold does nothing.
  EXPECT_FALSE(e.table->AppliquerCommande(absent.data(), MA_Modification, 7));
  EXPECT_FALSE(e.table->AppliquerCommande(absent.data(), MA_Suppression, 7));
  EXPECT_EQ(e.table->NombreArticles(), 1u);
  EXPECT_EQ(e.table->Avant, 1);  // the creation's only

  EXPECT_FALSE(e.table->AppliquerCommande(modifie.data(), MA_Modification, 1));
  EXPECT_STREQ(e.table->Article(1).s.nom, "un bis");
  const std::string cree = StockeNetXi(9, 90);
  EXPECT_FALSE(e.table->AppliquerCommande(cree.data(), MA_Creation, 9));
  // The created IDENT 9 lies above the counter, which moves from 1 to 9 so that a later creation
  // cannot reuse it.
  EXPECT_EQ(e.table->CompteurIdent, 9u);
  EXPECT_EQ(e.table->Article(e.table->NumeroDIdent(9)).position, 0u);

  // A creation whose key exists already is refused with the store's code.
  const std::string doublon = StockeNetXi(10, 90);
  // IDENT 10 is free, but code 90 belongs to IDENT 9, so the unique index is what refuses the
  // creation.
  IPtr<IResultat> refus = e.table->AppliquerCommande(doublon.data(), MA_Creation, 10);
  ASSERT_TRUE(refus);
  EXPECT_EQ(refus->Message(), "Impossible de créer un article (ESSAI) - Erreur = 2");

  EXPECT_FALSE(e.table->AppliquerCommande(cree.data(), MA_Suppression, 9));
  EXPECT_EQ(e.table->NumeroDIdent(9), 0u);
  // Replayed changes are told, never journalled again.
  EXPECT_EQ(e.table->Journal.size(), 1u);
}

TEST(NetXi, PendantLaLectureDeLaBaseUnChangementRejoueEstChargeSansRienDire) {
  // Declared before e, so the table is destroyed while its base still exists.
  TPossede<TNetBase> base(Nouveau<TNetBase>());
  TableNetXi e(base.get());
  // This state makes the replayed creation count as a load: ApresChargementArticle is called, and
  // the notices before and after a modification are not. The counter still follows the IDENT.
  base->AjouterEtat(EB_LectureFichiers);
  const std::string cree = StockeNetXi(3, 30);
  EXPECT_FALSE(e.table->AppliquerCommande(cree.data(), MA_Creation, 3));
  EXPECT_EQ(e.table->Charges, 1);
  EXPECT_EQ(e.table->Avant + e.table->Apres, 0);
  EXPECT_EQ(e.table->CompteurIdent, 3u);
}

TEST(NetXi, LesRefusLaissentTableCompteurEtJournal) {
  TableNetXi e;
  const uint32_t un = e.table->Creer(10);
  e.table->Creer(20);
  // Drops the entries of the two creations, so that an empty journal further down proves that the
  // refusals added none.
  e.table->Journal.clear();

  TypeXi doublon{};
  doublon.s.code = 20;
  uint32_t numero = 0;
  IPtr<IResultat> creation = e.table->CreerArticle(&doublon, numero);
  ASSERT_TRUE(creation);
  EXPECT_EQ(creation->Message(), "Cet article existe déjà");
  EXPECT_TRUE(creation->EstAnnulation());  // a unique index refused it
  EXPECT_EQ(dynamic_cast<TResultatBaseCreationImpossible*>(ObjetInterface(creation.get()))->NumeroIndex, 3);
  // A refused creation uses up no IDENT: the next one would still be 3.
  EXPECT_EQ(e.table->CompteurIdent, 2u);

  TypeXi modifie = e.table->Article(un);
  modifie.s.code = 20;
  IPtr<IResultat> modification = e.table->ModifierArticle(un, &modifie);
  ASSERT_TRUE(modification);
  EXPECT_EQ(modification->Message(), "Modification impossible");
  // modifie is a copy, and the refusal leaves the stored article with its code 10.
  EXPECT_EQ(e.table->Article(un).s.code, 10u);
  EXPECT_TRUE(e.table->Journal.empty());

  IPtr<IResultat> suppression = e.table->SupprimerArticle(99);
  ASSERT_TRUE(suppression);
  EXPECT_EQ(suppression->Message(), "Suppression impossible");
}

TEST(NetXi, ConversionsDeReferencesEtArticlesVerifies) {
  TableNetXi e;
  const uint32_t un = e.table->Creer(10);
  IPtr<IResultat> erreur;
  // A zero reference gives 0 without an error as long as the second argument is false. In the last
  // conversion below, a zero with true is reported.
  EXPECT_EQ(e.table->ConvertirIdentEnNumero(0, false, 0, false, erreur, nullptr), 0u);
  EXPECT_EQ(e.table->ConvertirIdentEnNumero(1, true, 0, false, erreur, nullptr), un);
  // An unknown IDENT yields the supplied value 77, and no error, when the fourth argument is true.
  // With false, the next call for the same IDENT gives 0 and an error.
  EXPECT_EQ(e.table->ConvertirIdentEnNumero(9, false, 77, true, erreur, nullptr), 77u);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(e.table->ConvertirIdentEnNumero(9, false, 0, false, erreur, e.table.get()), 0u);
  EXPECT_EQ(e.table->ConvertirNumeroEnIdent(0, true, 0, false, erreur, e.table.get()), 0u);
  // Both failures were added to the same result, which the first of them created; a caller can
  // thus convert a whole record and look at the error once.
  ASSERT_TRUE(erreur);
  EXPECT_EQ(Messages(erreur.get()),
            (std::vector<std::string>{"Erreur conversion déserialisation ESSAI (TNetTest)",
                                      "Article inexistant ESSAI (TNetTest) - IDENT = 9",
                                      "Article inexistant ESSAI (TNetTest) - Numero = 0"}));

  // These forms throw for an unknown article instead of filling an error. Numero 0 with 2 as
  // second argument is accepted and gives 0, whereas 5 with 0 throws below.
  EXPECT_EQ(e.table->IdentDeNumeroVerifie(0, 2), 0u);
  EXPECT_EQ(e.table->NumeroDIdentVerifie(1, 0), un);
  try {
    e.table->IdentDeNumeroVerifie(5, 0);
    ADD_FAILURE();
  } catch (const EResultat& refus) {
    EXPECT_STREQ(refus.what(), "Article Inexistant");
  }

  TPossede<TArrayOfNumero> numeros;
  // An empty list succeeds and still provides an array, with no elements.
  EXPECT_TRUE(e.table->NumerosDIdents({}, numeros));
  EXPECT_EQ(numeros->GetNombreElements(), 0);
  // IDENT 9 is unknown, so the answer is false, yet the numero found for IDENT 1 is kept. The
  // result must be tested before relying on the size.
  EXPECT_FALSE(e.table->NumerosDIdents({1, 9}, numeros));
  EXPECT_EQ(numeros->GetNombreElements(), 1);
}

TEST(NetXi, LaCopieDuStockageLeRestaure) {
  TableNetXi e;
  e.table->Creer(10);
  e.table->SauvegarderStockage();
  e.table->Creer(20);
  // With true the copy remains available, which is why a second restoration can follow without
  // saving again.
  e.table->RestaurerStockage(true);
  EXPECT_EQ(e.table->NombreArticles(), 1u);
  e.table->Creer(30);
  e.table->RestaurerStockage(false);  // the copy itself becomes the store
  EXPECT_EQ(e.table->NombreArticles(), 1u);
  // Looking up by IDENT still works once the copy has taken the place of the store.
  EXPECT_EQ(e.table->NumeroDIdent(1), 1u);
}

}  // namespace
}  // namespace vt
