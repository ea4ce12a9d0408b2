// Speed of the apprenticeship-centre follow-up of 500 teachers, each with
// courses in the five sub-families of the centre's family cumulated over
// every week, and a weekly quota. Compared in the same run: each teacher's
// follow-up (`CalculerSuiviHebdomadaireCFA`: his record, quotas, status and
// the series read from the cumulation, then every figure) against the
// baseline, reading nine of the cumulation series it reads (the seven
// weekly ones and two monthly ones) for the same teacher, nothing computed.
// The figures alone, from series already read, are timed as well.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bench/ProgrammeDeBanc.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/familles/bench/TablesElevesDeBanc.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/statuts/SupQuotite.h"
#include "database/xi/Xi.h"
#include "domain/suivicfa/CalculSuiviCFA.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"

namespace {

using namespace vt;

constexpr int Professeurs = 500;
const char* const SousFamilles[] = {"T1", "T2", "T3", "A1", "A2"};

struct Fixture : banc::TBaseCoursDeBanc {
  Fixture() : banc::TBaseCoursDeBanc("SuiviCFA.vlt") {
    if (TParametresConfiguration* c = ParametresConfigurationDe(base.get())) c->ModifierActivationCFA(true);
    // The centre's family and its sub-families, made by the base when they
    // are missing.
    uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
    if (!famille) {
      TypeFamilleXi f;
      InitialiserFamille(f);
      f.Nom.Definir(NomFamilleCFA);
      f.Genres = {GF_Matieres};
      base->TableParNom("FAMILLE")->CreerArticle(&f, famille);
    }
    for (const char* nom : SousFamilles) {
      uint32_t sousFamille = NumeroSousFamilleDeNom(TypeChaineCourte30::De(nom), famille);
      if (!sousFamille) {
        TypeSousFamilleXi s;
        InitialiserSousFamille(s);
        s.Famille = famille;
        s.Nom.Definir(nom);
        base->TableParNom("SOUSFAMILLE")->CreerArticle(&s, sousFamille);
      }
      TypeMatiereXi m;
      InitialiserMatiere(m);
      m.Libelle.Definir(std::string("M") + nom);
      uint32_t matiere = 0;
      base->TableParNom("MATIERE")->CreerArticle(&m, matiere);
      TypeRelationFamilleXi r{};
      r.Element = matiere;
      r.Genre = GF_Matieres;
      r.Famille = famille;
      r.SousFamille = sousFamille;
      uint32_t n = 0;
      base->TableParNom("RELATIONFAMILLE")->CreerArticle(&r, n);
      matieres.push_back(matiere);
    }
    CreerCumulsFamille();
    InitialiserFamillesCumulees();
    for (int p = 0; p < Professeurs; ++p) {
      const uint32_t professeur = Creer(TypeGenreRessource::Professeur, "P" + std::to_string(p), [p](TypeRessourceXi& r) {
        r.prof.quotiteService = 143500;
        r.prof.quotiteT1 = 60000 + p;
        r.prof.quotiteT2 = 20000;
        r.prof.quotiteT3 = 18450;
        r.prof.quotiteT1MaxHebdo = 2500;
        r.prof.quotiteT1MaxCycle = 7000;
        r.prof.quotiteMensuelle = p % 2 ? 0 : 12000;
        r.prof.nombreMoisDeTravail = 12;
      });
      professeurs.push_back(professeur);
      TypeQuotitesProfesseurXi q{};
      q.Professeur = professeur;
      for (int32_t w = 1; w <= 52; ++w) q.Quotites.Ecrire(w, 3500);
      uint32_t n = 0;
      base->TableParNom("QUOTITEPROF")->CreerArticle(&q, n);
      // His courses of each sub-family, cumulated as the occupation does.
      XiLire(XiRessource, professeur);
      for (size_t k = 0; k < matieres.size(); ++k) {
        TFixedArrayOfValeurHebdomadaire s;
        TFixedArrayOfValeurMensuelle m;
        for (int32_t w = 1; w <= 52; ++w) s.Ecrire(w, int32_t(60 + (w * (p + 1) * (k + 1)) % 600));
        for (int32_t mois = 1; mois <= 13; ++mois) m.Ecrire(mois, int32_t(600 + mois * (k + 1)));
        AjouterCumulsCoursRessourceCourante(matieres[k], s, s, m, m);
      }
    }
  }
  std::vector<uint32_t> matieres, professeurs;
};

std::unique_ptr<Fixture> fixture;
Fixture& F() {
  if (!fixture) fixture = std::make_unique<Fixture>();
  return *fixture;
}

// The baseline: nine of the series the follow-up reads, for each teacher.
void BM_LectureDesSeries(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    for (uint32_t p : f.professeurs) {
      XiLire(XiRessource, p);
      for (const char* sous : SousFamilles)
        benchmark::DoNotOptimize(Semaines1CumulSousFamille(DomainePlein, NomFamilleCFA, sous));
      benchmark::DoNotOptimize(Semaines2CumulSousFamille(DomainePlein, NomFamilleCFA, "T1"));
      benchmark::DoNotOptimize(Semaines1CumulFamille(GenreCumulCours, DomainePlein, NomFamilleCFA));
      benchmark::DoNotOptimize(Mois1CumulSousFamille(0x3FFE, NomFamilleCFA, "T1"));
      benchmark::DoNotOptimize(Mois1CumulFamille(GenreCumulCours, 0x3FFE, NomFamilleCFA));
    }
  }
}
BENCHMARK(BM_LectureDesSeries)->Unit(benchmark::kMillisecond);

void BM_SuiviDe500Enseignants(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    for (uint32_t p : f.professeurs) {
      XiLire(XiRessource, p);
      benchmark::DoNotOptimize(CalculerSuiviHebdomadaireCFA(true));
    }
  }
  // What the last one read: the series are not empty.
  state.counters["T1 annuel du dernier"] = double(SuiviCFA().totalAnnuelT1);

}
BENCHMARK(BM_SuiviDe500Enseignants)->Unit(benchmark::kMillisecond);

// The figures alone, from inputs already gathered.
void BM_CalculSeul(benchmark::State& state) {
  std::vector<TEntreesSuiviCFA> entrees(Professeurs);
  for (int p = 0; p < Professeurs; ++p) {
    TEntreesSuiviCFA& e = entrees[size_t(p)];
    e.quotiteService = 143500;
    e.quotiteT1 = 60000 + p;
    e.quotiteMensuelle = p % 2 ? 0 : 12000;
    e.nombreMoisDeTravail = 12;
    for (int32_t w = 1; w <= 52; ++w) {
      e.quotites.Ecrire(w, 3500);
      e.t1.Ecrire(w, 600 + (w * p) % 900);
      e.t1PondereesT2.Ecrire(w, 700 + (w * p) % 900);
      e.t3.Ecrire(w, 60 + w % 90);
    }
  }
  TResultatsSuiviCFA r;
  for (auto _ : state)
    for (const TEntreesSuiviCFA& e : entrees) {
      CalculerSuiviCFA(e, r);
      benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_CalculSeul)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  InitialiserGrille();
  banc::EnregistrerTablesElevesDeBanc();
  EnregistrerClasseTable("QUOTITEPROF", TNetQuotitesProfesseur::ReferenceClasse(), &XiQuotitesProfesseur);
  return banc::ExecuterBancs(argc, argv, [] { fixture.reset(); });
}
