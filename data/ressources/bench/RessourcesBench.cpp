// Speed of the resource tables: a base of N resources (teachers, classes
// with their partitions of TD groups and options, student groups, rooms and
// room groups) with their composition links and links between parts,
// and teachers' preferred diplomas (two classes each), written whole to its
// file, read back, searched by kind and name, walked over one kind, and the
// preferred diplomas of a teacher read, for N = 1,000 and 10,000.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/ControleBase.h"
#include "base/bench/ProgrammeDeBanc.h"
#include "base/SessionsDeTravail.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "data/commun/EnregistrementTables.h"
#include "data/commun/bench/BaseDeBanc.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/EnregistrementRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"

namespace {

using namespace vt;
using G = TypeGenreRessource;

using banc::TBaseBanc;

// Shared by the filling and the search benchmark, so that the names searched for are those
// created.
std::string NomProf(uint32_t i) { return "Prof" + std::to_string(i); }

// Builds a filled base and saves it to its file. The counters have their initial values before the
// constructor's body runs, so Remplir can rely on `crees` starting at 0.
struct Fixture : banc::TBaseVideDeBanc {
  explicit Fixture(uint32_t n) : banc::TBaseVideDeBanc("Banc.vlt"), nombre(n) {
    TNetTransaction* transaction = base->DebuterTransaction(true);
    Remplir();
    // The transaction is validated before the base is saved, and the file's size is read only once
    // it has been written.
    transaction->Valider();
    base->Enregistrer(nullptr);
    taille = std::filesystem::file_size(fichier);
  }

  // Every resource goes through here, so `crees` is the exact total that the last loop of Remplir
  // compares with `nombre`. The number of rooms is used for the kind Salle alone.
  uint32_t Creer(G genre, const std::string& nom, uint32_t partition = 0, uint32_t salles = 1) {
    TypeRessourceXi r;
    InitialiserRessource(r, genre, 0);
    r.nom.Definir(nom);
    r.identPartition = partition;
    if (genre == G::Salle) r.salle.nombreSalles = salles;
    uint32_t n = 0;
    base->TableParNom("RESSOURCE")->CreerArticle(&r, n);
    ++crees;
    return n;
  }
  // `liens` counts these composition links only, not the links between parts nor the preferred
  // diplomas.
  void Lier(uint32_t a, uint32_t b) {
    TypeRelationRessourcesXi l;
    InitialiserRelationEntre(l, a, b);
    uint32_t n = 0;
    base->TableParNom("RELATIONRESSOURCES")->CreerArticle(&l, n);
    ++liens;
  }
  // Returns the identifier derived from the record's number, not the number itself: it is what
  // Creer stores in `identPartition`.
  uint32_t Partition(uint32_t classe, const std::string& nom) {
    TypePartitionXi p{};
    p.classe = classe;
    p.nom.Definir(nom);
    uint32_t n = 0;
    base->TableParNom("PARTITION")->CreerArticle(&p, n);
    return IdentPartition(n);
  }
  // For 1,000 resources: 100 classes with two TD and one option each make 400, then 20 student
  // groups, then 20 room groups of nine rooms make 200, 620 in all. The teachers fill the
  // remaining 380. Composition links come to 300 for the parts, 100 for the groups and 200 for the
  // rooms, so 600.
  void Remplir() {
    std::vector<uint32_t> classes;
    for (uint32_t c = 0; c < nombre / 10; ++c) {
      const uint32_t classe = Creer(G::Classe, "Classe" + std::to_string(c));
      classes.push_back(classe);
      const uint32_t groupes = Partition(classe, "Groupes"), options = Partition(classe, "");
      const uint32_t td1 = Creer(G::TD, "TD1", groupes), td2 = Creer(G::TD, "TD2", groupes);
      const uint32_t option = Creer(G::Option, "Option", options);
      Lier(classe, td1);
      Lier(classe, td2);
      Lier(classe, option);
      TypeLiensPartieXi l{};
      l.ressource1 = td1;
      l.ressource2 = td2;
      uint32_t n = 0;
      base->TableParNom("LIENSPARTIE")->CreerArticle(&l, n);
    }
    for (uint32_t g = 0; g < nombre / 50; ++g) {
      const uint32_t groupe = Creer(G::Groupe, "Groupe" + std::to_string(g));
      // Group g takes the five classes from 5g on: group 0 has classes 0 to 4, group 19 has 95 to
      // 99.
      for (uint32_t k = 0; k < 5 && 5 * g + k < classes.size(); ++k) Lier(groupe, classes[5 * g + k]);
    }
    for (uint32_t s = 0; s < nombre / 50; ++s) {
      const uint32_t groupe = Creer(G::Salle, "GroupeSalles" + std::to_string(s), 0, 9);
      // The room group is also linked to itself, so it has ten links for its nine rooms.
      Lier(groupe, groupe);
      for (uint32_t k = 0; k < 9; ++k) Lier(groupe, Creer(G::Salle, "Salle" + std::to_string(s) + "_" + std::to_string(k)));
    }
    // Must stay last, since it tops the base up to `nombre` whatever the loops above have created.
    for (uint32_t p = 0; crees < nombre; ++p) {
      const uint32_t prof = Creer(G::Professeur, NomProf(p));
      ++professeurs;
      // Below 10 resources there is no class, and the modulo below would divide by zero.
      if (classes.empty()) continue;
      for (uint32_t k = 0; k < 2; ++k) {
        TypeRelationProfesseurDiplomeXi l{};
        l.Professeur = prof;
        // The two classes are three apart and wrap round: with 100 classes, teacher 0 gets 0 and
        // 3, teacher 99 gets 99 and 2.
        l.Diplome = classes[(p + 3 * k) % classes.size()];
        uint32_t n = 0;
        base->TableParNom("RELPROFDIPLOME")->CreerArticle(&l, n);
      }
      prefs.push_back(prof);
    }
  }

  uint32_t nombre, crees = 0, liens = 0, professeurs = 0;
  std::vector<uint32_t> prefs;
  uintmax_t taille = 0;
};

// One base at a time: the tables' current records are the program's.
std::unique_ptr<Fixture> fixture;

Fixture& LaFixture(uint32_t n) {
  if (!fixture || fixture->nombre != n) {
    // Emptied first, because a plain assignment would build the new base while the old one was
    // still alive.
    fixture.reset();
    fixture = std::make_unique<Fixture>(n);
  }
  return *fixture;
}

void BM_EcrireBase(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  for (auto _ : etat) {
    // Nothing else changes the base between two iterations, so it is marked as modified before
    // each save.
    f.base->MarquerModifie();
    f.base->Enregistrer(nullptr);
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * f.nombre);
  etat.counters["octets"] = double(f.taille);
  etat.counters["liens"] = double(f.liens);
}
BENCHMARK(BM_EcrireBase)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_LireBase(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  // Copied because `f` no longer refers to anything once the fixture is reset, before the rate is
  // computed.
  const uint32_t nombre = f.nombre;
  // The tables' current records are the program's: the fixture's base goes
  // first, its file stays.
  f.base.reset();
  for (auto _ : etat) {
    TPossede<TBaseBanc> base(Nouveau<TBaseBanc>());
    DefinirNetBaseApplication(0, base.get());
    base->Lire(f.fichier, {GOF_LectureSeule}, nullptr);
    benchmark::DoNotOptimize(base->TableParNom("RESSOURCE")->Xi());
    // Released inside the loop so that two bases never live together; the time measured therefore
    // includes the release.
    base.reset();
  }
  // The fixture has lost its base. Left in place, it would be handed as it is to the next
  // benchmark of the same size.
  fixture.reset();
  etat.SetItemsProcessed(int64_t(etat.iterations()) * nombre);
}
BENCHMARK(BM_LireBase)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ChercherParGenreEtNom(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  uint32_t i = 0;
  for (auto _ : etat) {
    benchmark::DoNotOptimize(ChercherRessource(G::Professeur, "", NomProf(i), ""));
    // The stride scatters the searches over the names. With 380 teachers it amounts to 319, which
    // shares no factor with 380, so each teacher is searched for once before any comes back; the
    // same holds for 3,800.
    i = (i + 7919) % f.professeurs;
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()));
}
BENCHMARK(BM_ChercherParGenreEtNom)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The diplomas a teacher prefers: one index walk from the teacher, whatever
// the number of links (BM_ChercherParGenreEtNom, one index search, is the
// baseline).
void BM_DiplomesDuProfesseur(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  TCardinalDynArray diplomes;
  size_t i = 0;
  for (auto _ : etat) {
    TRelationProfesseurDiplome::DiplomesDuProfesseur(f.prefs[i], diplomes);
    benchmark::DoNotOptimize(diplomes.data());
    i = (i + 7919) % f.prefs.size();
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()));
  // Two links for each teacher: 760 for the base of 1,000.
  etat.counters["liens"] = double(2 * f.prefs.size());
}
BENCHMARK(BM_DiplomesDuProfesseur)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ParcourirUnGenre(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  for (auto _ : etat) {
    uint32_t n = 0;
    ParcourirRessourcesDuGenre(G::Professeur, [&n] {
      ++n;
      return false;
    });
    benchmark::DoNotOptimize(n);
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * f.professeurs);
}
BENCHMARK(BM_ParcourirUnGenre)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One iteration asks for the linked resources of every class, and the rate is given per class. The
// fixture must be obtained before the classes are listed, as the list is read from its base;
// neither step is timed.
void BM_RessourcesLieesDesClasses(benchmark::State& etat) {
  Fixture& f = LaFixture(uint32_t(etat.range(0)));
  TCardinalDynArray classes, liees;
  RessourcesDuGenreHorsDefaut(G::Classe, classes);
  for (auto _ : etat)
    for (uint32_t c : classes) {
      RessourcesLiees(c, true, liees);
      benchmark::DoNotOptimize(liees.data());
    }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(classes.size()));
  (void)f;
}
BENCHMARK(BM_RessourcesLieesDesClasses)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The tables are registered before any benchmark runs, since the fixtures look them up by name
  // as they fill their base.
  EnregistrerTablesReference();
  EnregistrerTablesRessources();
  EnregistrerTableRelationProfesseurDiplome();
  // The callback lets the last fixture go while the program still runs; being a global, it would
  // otherwise last until after main.
  return banc::ExecuterBancs(argc, argv, [] { fixture.reset(); });
}
