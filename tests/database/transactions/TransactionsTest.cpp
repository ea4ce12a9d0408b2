/*
 * Drives nested transactions on a small test base and compares the file's bytes, the tables and
 * the parameters with what each mix of commits and rollbacks must leave. In a logged transaction,
 * commands gather at the innermost open level, move up on an inner commit and reach the file when
 * the outermost level commits; a rollback drops its level's commands and restores memory to that
 * level's start. The later cases look at what surrounds this path: the logging switch, a file that
 * fails, replay of a command, stores joining open levels, publication and the modified mark.
 * Levels are closed innermost first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "database/network/NetNotifiantReseau.h"
#include "database/transactions/NetXiTrans.h"
#include "database/transactions/Publisher.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/JournalEvenements.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::Chaine;
using essai::Mot;
using essai::Stocke;
using essai::Transaction;
using essai::TypeEssaiXi;
using ::testing::HasSubstr;

// The CMD block of an article command, as appended to the base file.
std::string BlocCommandeArticle(uint32_t genre, const std::string& stocke) {
  // genre is 0 for a creation, 1 for a modification and 2 for a deletion. The zero byte is built
  // as std::string(1, '\0') because a "\0" literal would convert to an empty string. The record's
  // first four bytes appear twice: alone before the length, then again inside the whole record.
  std::string commande = Chaine("MA") + std::string(1, '\0') + Chaine("ESSAI") + Mot(genre) +
                         stocke.substr(0, 4) + Mot(uint32_t(stocke.size())) + stocke;
  // The length counts the command body only, not the CMD tag or the length word itself.
  return Chaine("CMD") + Mot(uint32_t(commande.size())) + commande;
}

TEST(Transactions, LeCommitExterneAjouteLaCommandeAuFichier) {
  BaseEssai b;
  TNetTransaction* t = b.base->DebuterTransaction();
  uint32_t n = b.table->Creer(7, "salle");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(b.Octets(), "");  // nothing written before the commit
  t->Valider();
  EXPECT_EQ(b.base->TransactionCourante(), nullptr);
  EXPECT_EQ(b.Octets(), Transaction(1, BlocCommandeArticle(0, Stocke(1, 7, "salle"))));
}

// The expected bytes equal those of the explicit transaction above: a lone change is framed as a
// transaction of its own.
TEST(Transactions, UnChangementHorsTransactionEstEcritAussitot) {
  BaseEssai b;
  b.table->Creer(7, "salle");
  EXPECT_EQ(b.Octets(), Transaction(1, BlocCommandeArticle(0, Stocke(1, 7, "salle"))));
}

TEST(Transactions, AnnulerLExterneApresLeCommitInterneRestaureTout) {
  BaseEssai b;
  uint32_t premier = b.table->Creer(1, "a");
  // Taken after the first creation, which was made outside any transaction and so is already in
  // the file.
  const std::string avant = b.Octets();

  TNetTransaction* externe = b.base->DebuterTransaction();
  b.parametres->DefinirDuree(90);
  TNetTransaction* interne = b.base->DebuterTransaction();
  b.table->Creer(2, "b");
  b.parametres->DefinirDuree(120);
  b.parametres->DefinirTitre("Autre");
  TypeEssaiXi modifie = b.table->Lire(premier);
  modifie.s.code = 10;
  // An empty result means the change was accepted; a refusal comes back as an object.
  EXPECT_FALSE(b.table->ModifierArticle(premier, &modifie));
  interne->Valider();
  // One command from the outer level (Duree 90) plus four from the inner one: the creation, Duree
  // 120, the title and the modification. The two settings of Duree are not merged.
  EXPECT_EQ(externe->NombreCommandes(), 5);  // moved up from the inner level
  EXPECT_EQ(b.table->CompteurIdent, 2u);
  externe->Annuler();

  EXPECT_EQ(b.Octets(), avant);  // no command written
  EXPECT_EQ(XiNombre(b.table->Xi()), 1u);
  EXPECT_EQ(b.table->Lire(premier).s.code, 1u);
  EXPECT_EQ(b.table->CompteurIdent, 1u);  // a rolled-back creation uses up no IDENT
  // Duree went from 60 to 90 at the outer level, then to 120 at the inner one. The rollback has to
  // go back past both, not stop at 90.
  EXPECT_EQ(b.parametres->Duree, 60);
  EXPECT_EQ(b.parametres->Titre, "Emploi du temps");
  // The rolled-back record had taken IDENT 2; the next creation gets it again, along with record
  // number 2.
  EXPECT_EQ(b.table->Creer(3, "c"), 2u);
  EXPECT_EQ(b.table->IdentDeNumero(2), 2u);
}

TEST(Transactions, AnnulerLInterneGardeLExterne) {
  BaseEssai b;
  TNetTransaction* externe = b.base->DebuterTransaction();
  b.table->Creer(1, "a");
  b.parametres->DefinirDuree(90);
  TNetTransaction* interne = b.base->DebuterTransaction();
  b.table->Creer(2, "b");
  b.parametres->DefinirDuree(120);
  interne->Annuler();
  // The counter falls from 2 to 1: the inner creation gives its IDENT back, the outer one keeps
  // its own.
  EXPECT_EQ(b.table->CompteurIdent, 1u);
  EXPECT_EQ(b.parametres->Duree, 90);  // the state before the inner level's first change
  externe->Valider();
  EXPECT_EQ(XiNombre(b.table->Xi()), 1u);
  // The outer level's commands only: the creation and the parameter change.
  EXPECT_THAT(b.Octets(), HasSubstr(Chaine("MA")));
  EXPECT_THAT(b.Octets(), HasSubstr(Chaine("MP")));
  // The undone record had IDENT 2, code 2 and name "b". Its bytes must be absent, since a
  // rolled-back level's commands are dropped and not passed up to the outer level.
  EXPECT_EQ(b.Octets().find(Stocke(2, 2, "b")), std::string::npos);
}

TEST(Transactions, SansJournalRienNEstJournaliseNiPublie) {
  BaseEssai b;
  // Without this registration the table would publish nothing in any case, and a count of zero
  // would prove nothing about the unlogged transaction.
  b.base->Publisher()->AjouterTable(b.table);
  int publications = 0;
  b.base->Publisher()->Abonner({"NETXI"}, [&](TPublisher&, const TMotsSujet&, const void*) { ++publications; });
  TNetTransaction* externe = b.base->DebuterTransactionSansJournal();
  // Opened with the ordinary call, yet unlogged: an inner level takes this over from the level
  // around it.
  TNetTransaction* interne = b.base->DebuterTransaction();
  EXPECT_TRUE(interne->SansJournal());
  EXPECT_FALSE(b.base->JournalisationActive());
  b.table->Creer(1, "a");
  b.parametres->DefinirDuree(5);
  EXPECT_EQ(interne->NombreCommandes(), 0);
  interne->Valider();
  // The table and the parameter are restored although no command was recorded, so undoing cannot
  // depend on the command list.
  externe->Annuler();
  EXPECT_EQ(b.Octets(), "");
  EXPECT_EQ(publications, 0);
  EXPECT_EQ(XiNombre(b.table->Xi()), 0u);
  EXPECT_EQ(b.parametres->Duree, 60);
}

TEST(Transactions, UneSuppressionPorteLeContenuSupprime) {
  BaseEssai b;
  uint32_t n = b.table->Creer(4, "perdu");
  // Marks where the creation's bytes end, so that only what the deletion appends is compared.
  const size_t avant = b.Octets().size();
  EXPECT_FALSE(b.table->SupprimerArticle(n));
  EXPECT_EQ(b.Octets().substr(avant), Transaction(1, BlocCommandeArticle(2, Stocke(1, 4, "perdu"))));
}

TEST(Transactions, UnRefusDeLaTableEstUnResultatLieALaTable) {
  BaseEssai b;
  b.table->Creer(4, "a");
  TypeEssaiXi xi{};
  // The first record already holds code 4, and codes are unique, so this creation has to be
  // refused.
  xi.s.code = 4;
  // Starts at a value that is not 0, so the check below proves that a refusal resets the number.
  uint32_t n = 99;
  IPtr<IResultat> refus = b.table->CreerArticle(&xi, n);
  ASSERT_TRUE(refus);
  EXPECT_EQ(n, 0u);
  auto* creation = dynamic_cast<TResultatBaseCreationImpossible*>(refus.get());
  ASSERT_NE(creation, nullptr);
  EXPECT_EQ(creation->Table, b.table);
  EXPECT_EQ(creation->NumeroIndex, 3);  // the code's unique index
  EXPECT_TRUE(refus->EstAnnulation());
  // Only the first creation counts; the refused one uses up no IDENT.
  EXPECT_EQ(b.table->CompteurIdent, 1u);
}

// Counts the orders it is handed and sends nothing. The counter belongs to the caller and is held
// by reference, so the test can read it after giving the object to the base; it must stay alive as
// long as orders can arrive.
class TNotifiantEssai : public TNetNotifiantReseau {
  VT_CLASSE(TNotifiantEssai, TNetNotifiantReseau)
 public:
  explicit TNotifiantEssai(int& recues) : TNetNotifiantReseau(1, 1), recues_(recues) {}
  void Expedier(TOrdreReseau*) override { ++recues_; }

 private:
  int& recues_;
};

TEST(Transactions, InterrupteurDeJournalCoupe) {
  BaseEssai b;
  int recues = 0;
  b.base->DefinirNotifiantReseau(Nouveau<TNotifiantEssai>(recues));
  b.table->Creer(1, "a");
  EXPECT_EQ(recues, 1);  // written and handed to the notifier

  b.base->DefinirModeClientServeur(false);
  // Includes the first, logged creation; equality after the commit then shows that the second one
  // appended nothing.
  const std::string avant = b.Octets();
  TNetTransaction* t = b.base->DebuterTransaction();
  b.table->Creer(2, "b");
  EXPECT_EQ(t->NombreCommandes(), 0);  // no command built
  t->Valider();
  EXPECT_EQ(b.Octets(), avant);

  // A forced write reaches the file, not the notifier.
  TListeCommandes forcees;
  // Built by hand, as the switch keeps the transaction from making any: IDENT 1, genre 1, a
  // modification.
  forcees.emplace_back(Nouveau<TCommandeModificationArticle>(b.table, 1, 1));
  b.base->EnregistrerCommandes(forcees, true, true);
  EXPECT_GT(b.Octets().size(), avant.size());
  EXPECT_EQ(recues, 1);
}

// A file whose appends fail a given number of times.
class TFichierDefaillant : public TNetFichierParametres {
  VT_CLASSE(TFichierDefaillant, TNetFichierParametres)
 public:
  using TNetFichierParametres::TNetFichierParametres;
  // Each failing call uses up one of Echecs and raises before the inherited write, so it adds no
  // bytes. With Echecs at 1 a second call succeeds; at 2 the second call fails as well.
  void EcrireCommandes(const std::vector<TCommandeModification*>& commandes) override {
    if (Echecs > 0) {
      --Echecs;
      LeverErreurNet<EExceptionEcritureFichier>("disque plein");
    }
    TNetFichierParametres::EcrireCommandes(commandes);
  }
  // Only counts. The inherited reopening is not run, so the memory stream set by the fixture stays
  // in place for the retry.
  void Reouvrir(bool) override { ++Reouvertures; }
  int Echecs = 0;
  int Reouvertures = 0;
};

// Puts a failing file over a memory stream under the base and directs the event journal to a
// temporary directory, so a test can check both what was written and what was reported.
class EcritureDuJournal : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, not a literal
    // or a temporary.
    std::string modele = (std::filesystem::temp_directory_path() / "vt-journal-XXXXXX").string();
    dossier_ = ::mkdtemp(modele.data());
    InstallerRepertoireDonneesUtilisateur([this] { return dossier_ + "/"; });
    TSingletonJournalEvenements::AjouterCategorie("Base", "Base de données", 1, 1, true, "Base");
    fichier_ = Nouveau<TFichierDefaillant>(b_.base, "essai.vlt");
    fichier_->DefinirFlux(new TMemoryStream());
    b_.base->DefinirFichierBase(fichier_);
  }
  void TearDown() override {
    // The journal is finalised first, while its directory and the function that names it still
    // exist. That function captures this fixture, so it must be uninstalled before the fixture is
    // destroyed.
    TSingletonJournalEvenements::Finaliser();
    InstallerRepertoireDonneesUtilisateur(nullptr);
    std::filesystem::remove_all(dossier_);
  }
  // A journal file that does not exist reads as an empty string, so a missing report fails the
  // comparison in the test.
  std::string Journal() {
    std::ifstream f(dossier_ + "/JournalEvenements/Journal.log", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The cast holds because SetUp gave the file a TMemoryStream and Reouvrir does not replace it.
  std::string Fichier() { return static_cast<TMemoryStream*>(fichier_->Flux())->Octets(); }

  BaseEssai b_;
  TFichierDefaillant* fichier_ = nullptr;
  std::string dossier_;
};

TEST_F(EcritureDuJournal, UnEchecRepareParLaReouvertureEstJournaliseEtEcrit) {
  // The first write fails, the file is reopened, and the second write goes through.
  fichier_->Echecs = 1;
  TNetTransaction* t = b_.base->DebuterTransaction();
  b_.table->Creer(1, "a");
  t->Valider();
  EXPECT_EQ(fichier_->Reouvertures, 1);
  // The transaction is there once and whole; the failed attempt left nothing in front of it.
  EXPECT_EQ(Fichier(), Transaction(1, BlocCommandeArticle(0, Stocke(1, 1, "a"))));
  // The commit raised nothing, so the journal is where the repaired failure shows.
  EXPECT_THAT(Journal(), HasSubstr("disque plein"));
}

TEST_F(EcritureDuJournal, UnEchecPersistantNEstPasSilencieux) {
  // Enough to defeat both the write and its retry after the reopening.
  fichier_->Echecs = 2;
  TNetTransaction* t = b_.base->DebuterTransaction();
  b_.table->Creer(1, "a");
  try {
    t->Valider();
    // FAIL returns from the test body, so the checks below run only once the exception has been
    // caught.
    FAIL() << "l'échec d'écriture doit être levé";
  } catch (const EExceptionArretServeurNecessaire& e) {
    // The exception type changes on the way, from a write error to one asking for a server stop,
    // but the message is kept.
    EXPECT_EQ(e.Message(), "disque plein");
  }
  // The transaction is over and the change stays in memory; the file lacks it,
  // and the event journal says so twice (the write and its retry).
  EXPECT_EQ(b_.base->TransactionCourante(), nullptr);
  EXPECT_EQ(XiNombre(b_.table->Xi()), 1u);
  EXPECT_EQ(Fichier(), "");
  std::string journal = Journal();
  EXPECT_THAT(journal, HasSubstr("Anomalie"));
  // The first and last occurrences differ only if the text is there at least twice.
  EXPECT_NE(journal.find("disque plein"), journal.rfind("disque plein"));
}

TEST(Transactions, LaReprisedUneCommandeRejoueLeChangement) {
  BaseEssai source;
  uint32_t n = source.table->Creer(5, "x");
  TypeEssaiXi xi = source.table->Lire(n);
  xi.s.code = 6;
  source.table->ModifierArticle(n, &xi);

  BaseEssai cible;
  // Genre 0, a creation, but carrying the record as it now stands: code 6, not the 5 it was
  // created with. The checks show that Traiter acts on cible, the base made last, although the
  // command was built from the source's table.
  TCommandeModificationArticle creation(source.table, n, 0);
  EXPECT_FALSE(creation.Traiter());
  EXPECT_EQ(cible.table->Lire(1).s.code, 6u);
  EXPECT_EQ(cible.table->CompteurIdent, 1u);
  // A modification of an IDENT the table no longer holds changes nothing.
  creation.Ident = 42;
  creation.Genre = 1;
  EXPECT_FALSE(creation.Traiter());
  EXPECT_EQ(XiNombre(cible.table->Xi()), 1u);
  // A command for a data object the base does not know is an error.
  creation.NomDonnee = "INCONNUE";
  IPtr<IResultat> erreur = creation.Traiter();
  ASSERT_TRUE(erreur);
  // An unknown data object is reported as a returned result, whereas the unknown IDENT above gave
  // an empty one.
  EXPECT_EQ(erreur->Message(), "TCommandeModificationArticle.Traiter : FNetDonnee non trouvée");
}

// A table's store joins the open transactions at its first change under them.
struct BaseAPlusieursTables : BaseEssai {
  // Adds nombre tables named AUTRE0, AUTRE1 and so on, each registered with the base before its
  // store is created. With 40, the base holds 41 tables, counting the one from BaseEssai.
  explicit BaseAPlusieursTables(int nombre) {
    for (int i = 0; i < nombre; ++i) {
      auto* t = Nouveau<essai::TNetEssai>(base, "AUTRE" + std::to_string(i));
      base->EnregistrerTable(t, "");
      t->CreerStockage();
      autres.push_back(t);
    }
  }
  std::vector<essai::TNetEssai*> autres;
};

// Number of transaction levels the store has joined, whether its state is already saved for a
// level or the level's start is still pending. It is 0 for a table left untouched, even while
// transactions are open.
uint32_t Niveaux(const TNetXi* table) {
  const TOldXi& o = ObjetXi(table->Xi());
  return o.NiveauxSauves() + o.DebutsEnAttente();
}

TEST(Transactions, UneTableChangeeAuNiveauInterneSeRestaureAChaqueNiveau) {
  BaseAPlusieursTables b(1);
  essai::TNetEssai* autre = b.autres[0];
  const uint32_t n = autre->Creer(1, "avant");
  TNetTransaction* externe = b.base->DebuterTransaction();
  b.table->Creer(5, "x");
  // Untouched at the outer level, first changed at the inner one, rolled back there.
  TNetTransaction* interne = b.base->DebuterTransaction();
  TypeEssaiXi xi = autre->Lire(n);
  xi.s.code = 2;
  EXPECT_FALSE(autre->ModifierArticle(n, &xi));
  interne->Annuler();
  // The store joined both levels at this change, but only the inner one is undone here.
  EXPECT_EQ(autre->Lire(n).s.code, 1u);
  // Changed again at a new inner level, committed there, then the outer level rolled back.
  interne = b.base->DebuterTransaction();
  xi.s.code = 3;
  EXPECT_FALSE(autre->ModifierArticle(n, &xi));
  EXPECT_NE(autre->Creer(4, "neuf"), 0u);
  interne->Valider();
  EXPECT_EQ(autre->Lire(n).s.code, 3u);
  // Nothing was changed in autre directly at the outer level, yet this rollback must undo what the
  // inner commit passed up: code 3 goes back to 1 and the record "neuf" disappears.
  externe->Annuler();
  EXPECT_EQ(autre->Lire(n).s.code, 1u);
  EXPECT_EQ(XiNombre(autre->Xi()), 1u);
  EXPECT_EQ(XiNombre(b.table->Xi()), 0u);
  EXPECT_EQ(autre->CompteurIdent, 1u);
  // A level left open on a store would be carried into later transactions.
  EXPECT_EQ(Niveaux(autre), 0u);
  EXPECT_EQ(Niveaux(b.table), 0u);
}

TEST(Transactions, UneEcritureDirecteDansLeStockageEstAnnulee) {
  BaseAPlusieursTables b(2);
  essai::TNetEssai* autre = b.autres[1];
  const uint32_t n = autre->Creer(1, "avant");
  TNetTransaction* externe = b.base->DebuterTransaction();
  TNetTransaction* interne = b.base->DebuterTransaction();
  // Written into the store, bypassing the table: no command, no publication.
  TypeEssaiXi xi = autre->Lire(n);
  xi.s.code = 9;
  ASSERT_TRUE(XiModifierArticle(autre->Xi(), n, &xi));
  xi.s.ident = 50;
  xi.s.code = 10;
  ASSERT_NE(XiAjouterDepuis(autre->Xi(), &xi), 0u);
  EXPECT_EQ(interne->NombreCommandes(), 0);
  interne->Valider();
  EXPECT_EQ(autre->Lire(n).s.code, 9u);
  // There is no command to undo, so the restoring has to come from the state the stores saved when
  // they were first written.
  externe->Annuler();
  EXPECT_EQ(autre->Lire(n).s.code, 1u);
  EXPECT_EQ(XiNombre(autre->Xi()), 1u);
  // Outside any transaction a direct write stays.
  xi = autre->Lire(n);
  xi.s.code = 11;
  ASSERT_TRUE(XiModifierArticle(autre->Xi(), n, &xi));
  EXPECT_EQ(Niveaux(autre), 0u);
  EXPECT_EQ(autre->Lire(n).s.code, 11u);
}

TEST(Transactions, LeCourantDUneTableChangeeEstReluApresAnnulation) {
  BaseAPlusieursTables b(1);
  essai::TNetEssai* autre = b.autres[0];
  const uint32_t n = autre->Creer(1, "avant");
  const uint32_t m = autre->Creer(2, "deux");
  // Makes n the current record, the one whose content Courant returns.
  ASSERT_TRUE(XiLire(autre->Xi(), n));
  TNetTransaction* t = b.base->DebuterTransaction();
  TypeEssaiXi xi = autre->Lire(n);
  // Five letters, two written zeros and the literal's own terminator make eight bytes, so nothing
  // of the old name remains in that range.
  std::memcpy(xi.s.nom, "apres\0\0", 8);
  EXPECT_FALSE(autre->ModifierArticle(n, &xi));
  ASSERT_TRUE(XiLire(autre->Xi(), n));
  EXPECT_EQ(std::string(autre->Courant().s.nom, 5), "apres");
  t->Annuler();
  // The same record stays current, but its buffer must be read again, or Courant would still show
  // "apres".
  EXPECT_EQ(XiArticleCourant(autre->Xi()), n);
  EXPECT_EQ(std::string(autre->Courant().s.nom, 5), "avant");
  // A record created in the transaction and made current: none after the rollback.
  t = b.base->DebuterTransaction();
  const uint32_t c = autre->Creer(3, "neuf");
  ASSERT_TRUE(XiLire(autre->Xi(), c));
  EXPECT_FALSE(autre->SupprimerArticle(m));
  t->Annuler();
  // The current record no longer exists, so there is none and the buffer is blank.
  EXPECT_EQ(XiArticleCourant(autre->Xi()), 0u);
  EXPECT_EQ(autre->Courant().s.code, 0u);
  // The rollback removes "neuf" and brings back "deux", leaving the two original records.
  EXPECT_EQ(XiNombre(autre->Xi()), 2u);
}

// The ties follow the tables: a table's store made again, and a table
// registered after a transaction, join the next one even by direct writes.
TEST(Transactions, UnStockageRefaitOuUneTableAjouteeRejoignentLaTransaction) {
  BaseAPlusieursTables b(1);
  essai::TNetEssai* autre = b.autres[0];
  // Run before the changes below, so that ties made once and kept would miss both the remade store
  // and the added table.
  b.base->DebuterTransaction()->Valider();
  autre->DetruireStockage();
  autre->CreerStockage();
  auto* ajoutee = Nouveau<essai::TNetEssai>(b.base, "AJOUTEE");
  b.base->EnregistrerTable(ajoutee, "");
  ajoutee->CreerStockage();
  TNetTransaction* t = b.base->DebuterTransaction();
  TypeEssaiXi xi{};
  xi.s.ident = 5;
  xi.s.code = 5;
  for (essai::TNetEssai* table : {autre, ajoutee}) {
    // Written straight into the store, so joining cannot rely on the table's own creation method.
    ASSERT_NE(XiAjouterDepuis(table->Xi(), &xi), 0u) << table->Nom();
    EXPECT_EQ(Niveaux(table), 1u) << table->Nom();
  }
  t->Annuler();
  for (essai::TNetEssai* table : {autre, ajoutee}) EXPECT_EQ(XiNombre(table->Xi()), 0u) << table->Nom();
}

TEST(Transactions, SeulesLesTablesChangeesEntrentDansLaTransaction) {
  BaseAPlusieursTables b(40);
  essai::TNetEssai* touchee = b.autres[17];
  TNetTransaction* externe = b.base->DebuterTransaction();
  TNetTransaction* interne = b.base->DebuterTransaction();
  EXPECT_NE(touchee->Creer(1, "a"), 0u);
  auto ouvertes = [&] {
    // Each comparison adds 0 or 1, so this counts tables and not levels: touchee counts once
    // although it has joined two.
    int n = Niveaux(b.table) != 0;
    for (auto* t : b.autres) n += Niveaux(t) != 0;
    return n;
  };
  EXPECT_EQ(ouvertes(), 1);
  // Its first change came at the inner level, and it joined the outer one at the same time.
  EXPECT_EQ(Niveaux(touchee), 2u);
  interne->Valider();
  EXPECT_EQ(Niveaux(touchee), 1u);
  externe->Valider();
  EXPECT_EQ(ouvertes(), 0);
  EXPECT_EQ(XiNombre(touchee->Xi()), 1u);
}

TEST(Publisher, SujetsDesTables) {
  BaseEssai b;
  TPublisherStd& p = *b.base->Publisher();
  std::vector<std::string> recus;
  // Makes a handler that records its label and the words left after the subscribed prefix. qui is
  // captured by value because it is gone once this lambda returns; recus outlives the handlers'
  // use and is taken by reference.
  auto abonne = [&](const std::string& qui) {
    return [&recus, qui](TPublisher&, const TMotsSujet& restants, const void*) {
      recus.push_back(qui + ":" + TPublisher::Joindre(restants));
    };
  };
  p.Abonner({"NETXI"}, abonne("tout"));
  p.Abonner({"NETXI", "ESSAI", "ApresCreation", "1"}, abonne("exact"));

  b.table->Creer(1, "a");
  EXPECT_TRUE(recus.empty());  // the table does not publish until registered

  p.AjouterTable(b.table);
  b.table->Creer(2, "b");
  // The "before" subject carries no number, the "after" subject ends with record 2. The "exact"
  // subscriber waits for record 1, so it is not called.
  EXPECT_THAT(recus, ::testing::ElementsAre("tout:ESSAI.AvantCreation.", "tout:ESSAI.ApresCreation.2."));

  recus.clear();
  std::vector<std::string> traces;
  InstallerSortieDebogueur([&](const std::string& ligne) { traces.push_back(ligne); });
  p.Trace = true;
  // Switching off a prefix silences the longer subjects under it; the publication is still traced,
  // with a mark.
  p.Desactiver({"NETXI", "ESSAI"});
  p.Publier({"NETXI", "ESSAI", "AvantCreation"}, nullptr);
  EXPECT_TRUE(recus.empty());
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_EQ(traces[0], "TPublisherStd -> NETXI.ESSAI.AvantCreation. *désactivé*");

  p.Reactiver({"NETXI", "ESSAI"});
  p.Publier({"NETXI", "ESSAI", "ApresCreation", "1"}, nullptr);
  // The more specific subscription is served first although it was added second. Its whole subject
  // is matched, so no words remain after the colon.
  EXPECT_THAT(recus, ::testing::ElementsAre("exact:", "tout:ESSAI.ApresCreation.1."));
  // The installed function refers to the local traces, so it is removed before that vector goes
  // away.
  InstallerSortieDebogueur(nullptr);
}

// The base's modified mark after a transaction, from the mark it had at the
// start. A rollback of the whole transaction gives back a mark its own table
// changes alone set; an inner level, a commit, and a mark or a save from
// elsewhere meanwhile leave the mark as the changes set it.
struct CasMarque {
  const char* nom;
  bool modifieeAuDebut;
  // Must close every transaction it opens, since the loop then checks that none is current.
  std::function<void(BaseEssai&)> scenario;
  bool modifieeALaFin;
};

TEST(Transactions, LaMarqueModifieeSuitCeQueLaTransactionLaisse) {
  const std::vector<CasMarque> cas = {
      {"non marquee, annulee", false,
       [](BaseEssai& b) {
         TNetTransaction* t = b.base->DebuterTransaction();
         const uint32_t n = b.table->Creer(1, "a");
         b.table->Creer(2, "b");
         EXPECT_FALSE(b.table->SupprimerArticle(n));
         EXPECT_TRUE(b.base->EstModifie()) << "marked while it runs";
         t->Annuler();
       },
       false},
      {"marquee, annulee", true,
       [](BaseEssai& b) {
         TNetTransaction* t = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         t->Annuler();
       },
       true},
      {"validee", false,
       [](BaseEssai& b) {
         TNetTransaction* t = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         t->Valider();
       },
       true},
      {"interne annulee, externe validee", false,
       [](BaseEssai& b) {
         TNetTransaction* externe = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         TNetTransaction* interne = b.base->DebuterTransaction();
         b.table->Creer(2, "b");
         interne->Annuler();
         externe->Valider();
       },
       true},
      {"interne annulee puis externe annulee", false,
       [](BaseEssai& b) {
         TNetTransaction* externe = b.base->DebuterTransaction();
         TNetTransaction* interne = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         interne->Annuler();
         EXPECT_TRUE(b.base->EstModifie()) << "an inner level leaves the mark";
         b.table->Creer(2, "b");
         externe->Annuler();
       },
       false},
      {"interne validee puis externe annulee", false,
       [](BaseEssai& b) {
         TNetTransaction* externe = b.base->DebuterTransaction();
         TNetTransaction* interne = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         interne->Valider();
         externe->Annuler();
       },
       false},
      {"portee quittee sans validation", false,
       [](BaseEssai& b) {
         // Leaving the scope without a commit rolls the transaction back, here at the end of the
         // lambda.
         TTransactionPortee portee(b.base);
         b.table->Creer(1, "a");
       },
       false},
      {"marquee d'ailleurs (un parametre enregistre) pendant la transaction", false,
       [](BaseEssai& b) {
         TNetTransaction* t = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         // The mark is already set by the creation, so this call changes no visible value. The
         // base still has to remember that it came from elsewhere and keep it after the rollback.
         b.base->MarquerModifie();
         t->Annuler();
       },
       true},
      {"enregistree pendant la transaction", false,
       [](BaseEssai& b) {
         TNetTransaction* t = b.base->DebuterTransaction();
         b.table->Creer(1, "a");
         // Clears the mark while record "a" is present. The rollback then removes "a", so memory
         // no longer matches the state declared saved and the mark must remain.
         b.base->MarquerEnregistre();
         b.table->Creer(2, "b");
         t->Annuler();
       },
       true},
  };
  for (const CasMarque& c : cas) {
    // Adds the case's name to failures, including those raised inside its scenario.
    SCOPED_TRACE(c.nom);
    BaseEssai b;
    // Both starting states are set explicitly, so the case does not depend on how BaseEssai leaves
    // the mark.
    if (c.modifieeAuDebut) b.base->MarquerModifie();
    else b.base->MarquerEnregistre();
    c.scenario(b);
    EXPECT_EQ(b.base->TransactionCourante(), nullptr);
    EXPECT_EQ(b.base->EstModifie(), c.modifieeALaFin);
  }
}

}  // namespace
}  // namespace vt
