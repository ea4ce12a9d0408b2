// Speed of the course tables in a base file: bases of 5,000 and 50,000
// courses, in families of a father and three sons linked by the
// parent-course table, each course in one of 100 groupings, written whole
// to their single file and read back. Items are courses, so that the time
// per course compares with the base-file benchmark's time per article.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/bench/BaseVideDeBanc.h"
#include "base/bench/ProgrammeDeBanc.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/cours/SupRegroupementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "tests/base/BaseDisqueModele.h"

namespace {

using namespace vt;

class TBaseCoursBanc : public TNetBaseMonoFichier {
  VT_CLASSE(TBaseCoursBanc, TNetBaseMonoFichier)
 public:
  TBaseCoursBanc()
      : TNetBaseMonoFichier(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                            &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}

 protected:
  void CreerDonnees() override {
    EnregistrerDonnee(Nouveau<TNetParametresBaseVT>(this));
    DeclarerTableRegroupementsCours(this, VersionFichier());
    DeclarerTableCours(this, VersionFichier());
    DeclarerTableRelationParenteCours(this, VersionFichier());
  }
  int32_t VerifierVersionLecture(int32_t reponse, const TClasseNetFormatter* classe, std::string& erreur,
                                 const TypeVersion& version) override {
    if (int32_t refus = TNetBaseMonoFichier::VerifierVersionLecture(reponse, classe, erreur, version)) return refus;
    return reponse == 1 && classe == &TSupFormatterSMPMonoFichier::ReferenceClasse() ? 2 : 0;
  }
};

struct Fixture : banc::TBaseVideDe<TBaseCoursBanc> {
  explicit Fixture(uint32_t nombre) : TBaseVideDe("Cours.vlt") {
    auto* regroupements = static_cast<TNetRegroupementCours*>(base->TableParNom("REGROUPEMENTCOURS"));
    auto* cours = TableCours(base.get());
    auto* liens = static_cast<TNetRelationParenteCours*>(base->TableParNom("RELATIONPARENTECOURS"));
    std::vector<uint32_t> groupes;
    for (uint32_t g = 0; g < 100; ++g) {
      TypeRegroupementCoursXi r;
      InitialiserRegroupementCours(r);
      r.nom.Definir("G" + std::to_string(g));
      uint32_t numero = 0;
      regroupements->CreerArticle(&r, numero);
      groupes.push_back(numero);
    }
    uint32_t pere = 0;
    for (uint32_t i = 0; i < nombre; ++i) {
      TypeCoursXi c;
      InitialiserCours(*cours, c);
      c.parente = uint8_t(i % 4 == 0 ? TypeParenteCours::CoursPere : TypeParenteCours::CoursFils);
      c.regroupement = groupes[i % groupes.size()];
      c.duree = 2;
      c.proprietaire.DepuisChaine("SPR");
      c.domaineCours.semaines = TypeDomaineHebdomadaire::Plage(1 + int(i % 10), 30);
      uint32_t numero = 0;
      cours->CreerArticle(&c, numero);
      if (i % 4 == 0) {
        pere = numero;
      } else {
        TypeRelationParenteCoursXi l{};
        l.coursPere = pere;
        l.coursFils = numero;
        uint32_t lien = 0;
        liens->CreerArticle(&l, lien);
      }
    }
    base->Enregistrer(nullptr);
  }
};

// Freed before the end of main, as the application frees its bases.
std::map<uint32_t, std::unique_ptr<Fixture>> fixtures;

Fixture& LaFixture(uint32_t nombre) {
  auto& f = fixtures[nombre];
  if (!f) f = std::make_unique<Fixture>(nombre);
  return *f;
}

void BM_EcrireBaseCours(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  DefinirNetBaseApplication(0, f.base.get());
  for (auto _ : etat) {
    f.base->MarquerModifie();
    f.base->Enregistrer(nullptr);
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * etat.range(0));
}
BENCHMARK(BM_EcrireBaseCours)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LireBaseCours(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  for (auto _ : etat) {
    TPossede<TBaseCoursBanc> base(Nouveau<TBaseCoursBanc>());
    DefinirNetBaseApplication(0, base.get());
    base->Lire(f.fichier, {GOF_LectureSeule}, nullptr);
    if (XiNombre(TableCours(base.get())->Xi()) != uint32_t(etat.range(0))) etat.SkipWithError("cours perdus");
    DefinirNetBaseApplication(0, f.base.get());
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * etat.range(0));
}
BENCHMARK(BM_LireBaseCours)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The users of every base, the supervisor logged in: owners and last
  // modifiers are then known users, as in the program.
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "banc");
  DefinirLoginCourant("SPR");
  return banc::ExecuterBancs(argc, argv, [] {
    fixtures.clear();
    TerminerUtilisateurs();
  });
}
