// A base must survive a crash, a full disk or a failing disk at any moment
// of a commit or a save: afterwards it opens, with the content of one whole
// commit, and a change reported as saved is there.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <random>

#include "Defaillances.h"
#include "tests/base/BaseDisque.h"

namespace vt::essai {
namespace {

// The values of the two courses, in their names: every commit gives both the
// same value (their codes are unique).
std::pair<uint32_t, uint32_t> Codes(TBaseDisque* base) {
  auto valeur = [&](uint32_t numero) {
    const TypeEssaiXi xi = base->Cours()->Lire(numero);
    return uint32_t(std::strtoul(std::string(xi.s.nom, strnlen(xi.s.nom, sizeof xi.s.nom)).c_str(), nullptr, 10));
  };
  return {valeur(1), valeur(2)};
}

// One commit changing both courses to the value, in a transaction.
void Commit(TBaseDisque* base, uint32_t valeur) {
  TNetTransaction* t = base->DebuterTransaction();
  for (uint32_t numero : {1u, 2u}) {
    TypeEssaiXi xi = base->Cours()->Lire(numero);
    std::memset(xi.s.nom, 0, sizeof xi.s.nom);
    const std::string texte = std::to_string(valeur);
    std::memcpy(xi.s.nom, texte.data(), std::min(texte.size(), sizeof xi.s.nom));
    base->Cours()->ModifierArticle(numero, &xi);
  }
  t->Valider();
}

class Robustesse : public BaseSurDisque {
 protected:
  void TearDown() override {
    DesarmerDefaillance();
    BaseSurDisque::TearDown();
  }
  // The base saved with both courses at 1, journalling its changes.
  TPossede<TBaseDisque> BaseJournalisee() {
    auto base = BaseRemplie("Essai.vlt");
    Commit(base.get(), 1);
    base->Enregistrer(nullptr);
    base->DefinirModeClientServeur(true);
    return base;
  }
  // The base read again: it must open, with one whole commit.
  uint32_t Relire(const char* quoi) {
    auto base = NouvelleBase();
    try {
      base->Lire(Chemin("Essai.vlt"), {}, nullptr);
    } catch (EExceptionNet& e) {
      ADD_FAILURE() << quoi << " : " << Messages(e.GetResultat().get());
      return 0;
    }
    const auto [premier, second] = Codes(base.get());
    EXPECT_EQ(premier, second) << quoi;
    return premier;
  }
};

// Each write, flush, cut and rename of a commit fails in turn, once or for
// good: the commit is all or nothing, and a commit reported done is in the file.
TEST_F(Robustesse, UnCommitEstToutOuRienQuoiQuiEchoue) {
  const TypeAppel appels[] = {TypeAppel::Ecriture, TypeAppel::Vidage, TypeAppel::Troncature, TypeAppel::Renommage};
  for (TypeAppel appel : appels) {
    for (bool persistante : {false, true}) {
      for (int rang = 1;; ++rang) {
        const std::string quoi = "appel " + std::to_string(int(appel)) + (persistante ? " persistant" : "") +
                                 " rang " + std::to_string(rang);
        {
          auto base = BaseJournalisee();
          ArmerDefaillance(dossier_, {appel, rang, persistante, ENOSPC});
          bool reussi = true;
          try {
            Commit(base.get(), 2);
          } catch (const std::exception&) {
            reussi = false;
          }
          DesarmerDefaillance();
          const bool survenue = DefaillanceSurvenue();
          // Closing writes nothing: the file holds what reached it.
          base.reset();
          const uint32_t lu = Relire(quoi.c_str());
          if (reussi) {
            EXPECT_EQ(lu, 2u) << quoi;
          } else {
            EXPECT_TRUE(lu == 1u || lu == 2u) << quoi;
          }
          if (!survenue) break;
        }
        std::filesystem::remove(Chemin("Essai.vlt"));
      }
    }
  }
}

// Each write, flush and rename of a whole save fails in turn: the base opens
// with the former save or the new one, and a save reported done is there.
TEST_F(Robustesse, UnEnregistrementEstToutOuRienQuoiQuiEchoue) {
  const TypeAppel appels[] = {TypeAppel::Ecriture, TypeAppel::Vidage, TypeAppel::VidageDossier,
                              TypeAppel::Renommage};
  for (TypeAppel appel : appels) {
    for (bool persistante : {false, true}) {
      for (int rang = 1;; ++rang) {
        const std::string quoi = "appel " + std::to_string(int(appel)) + (persistante ? " persistant" : "") +
                                 " rang " + std::to_string(rang);
        {
          auto base = BaseJournalisee();
          base->DefinirModeClientServeur(false);
          Commit(base.get(), 3);
          ArmerDefaillance(dossier_, {appel, rang, persistante, EIO});
          bool reussi = true;
          try {
            base->Enregistrer(nullptr);
          } catch (const std::exception&) {
            reussi = false;
          }
          DesarmerDefaillance();
          const bool survenue = DefaillanceSurvenue();
          base.reset();
          const uint32_t lu = Relire(quoi.c_str());
          if (reussi) {
            EXPECT_EQ(lu, 3u) << quoi;
          } else {
            EXPECT_TRUE(lu == 1u || lu == 3u) << quoi;
          }
          // Every kind of call is made by a save; a folder that cannot be
          // flushed for good after the base file is renamed is never a save
          // reported done.
          if (rang == 1) {
            EXPECT_TRUE(survenue) << quoi;
            if (appel == TypeAppel::VidageDossier && persistante) {
              EXPECT_FALSE(reussi) << quoi;
            }
          }
          if (!survenue) break;
        }
        std::filesystem::remove(Chemin("Essai.vlt"));
        std::filesystem::remove(Chemin("Essai_ancien.vlt"));
      }
    }
  }
}

// A program committing and saving in a loop is killed at random moments; each
// time the base opens with one whole commit, never older than the last seen.
// VT_ESSAIS_ARRET sets the number of trials (a soak run takes thousands).
TEST_F(Robustesse, UnProgrammeTueNImporteQuandLaisseUneBaseLisible) {
  {
    auto base = BaseJournalisee();
  }
  const char* reglage = std::getenv("VT_ESSAIS_ARRET");
  const int essais = reglage ? std::atoi(reglage) : 300;
  std::mt19937 hasard(std::random_device{}());
  std::uniform_int_distribution<int> attente(0, 6000);  // microseconds
  uint32_t dernier = 1;
  // On a loaded machine every child may be killed before its first commit,
  // which proves nothing; once the trials are done and none has committed,
  // one more trial waits for the child's word that it has.
  for (int essai = 0; essai < essais || (dernier == 1 && essai < essais + 20); ++essai) {
    const bool attendreUnCommit = essai >= essais;
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(tube[0]);
      try {
        auto base = NouvelleBase();
        base->Lire(Chemin("Essai.vlt"), {}, nullptr);
        base->DefinirModeClientServeur(true);
        for (uint32_t valeur = Codes(base.get()).first + 1;; ++valeur) {
          Commit(base.get(), valeur);
          if (tube[1] >= 0) {
            const char signe = 1;
            (void)!::write(tube[1], &signe, 1);
            ::close(tube[1]);
            tube[1] = -1;
          }
          if (valeur % 5 == 0) {
            base->MarquerModifie();
            base->Enregistrer(nullptr);
          }
        }
      } catch (...) {
        ::_exit(1);
      }
    }
    ::close(tube[1]);
    if (attendreUnCommit) {
      char signe = 0;
      (void)!::read(tube[0], &signe, 1);
    }
    ::usleep(useconds_t(attente(hasard)));
    ::kill(pid, SIGKILL);
    int etat = 0;
    ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
    // Closed only now, so that the child's word never meets a closed pipe.
    ::close(tube[0]);
    // Killed, or ended on a failure of its own: the base must open either way.
    ASSERT_TRUE(WIFSIGNALED(etat) || WEXITSTATUS(etat) == 1) << etat;
    const uint32_t lu = Relire(("essai " + std::to_string(essai)).c_str());
    ASSERT_GE(lu, dernier) << "essai " << essai;
    dernier = lu;
  }
  EXPECT_GT(dernier, 1u);  // the children did commit
}

}  // namespace
}  // namespace vt::essai
