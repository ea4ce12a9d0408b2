#pragma once
// The evaluation base with the half-board settings and subjects, and the
// records a kind writes at one place: symptom, relation, weeks and the
// courses in the way.

#include <algorithm>
#include <set>

#include "base/parametres/ParametresDemiPension.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "solver/engine/ValeurPlaceCours.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt::essai {

struct Rapport {
  TypeSymptome symptome;
  uint32_t relation;
  uint64_t semaines;
  std::set<uint32_t> genants;
};

class BaseContraintes : public BaseEvaluation {
 protected:
  void TearDown() override {
    TValeurPlaceCours::PoidsParDefaut();
    BaseEvaluation::TearDown();
  }
  // The settings of the base, lunch break off and no spacing.
  TParametresDemiPension& DemiPension() {
    TParametresDemiPension* p = ParametresDemiPensionDe(base_.get());
    if (!p) {
      p = Nouveau<TParametresDemiPension>(base_.get());
      base_->DictionnaireParametres()->Ajouter(p);
      p->Activation = false;
      p->EspacementMinimumClasse = p->EspacementMinimumProfesseur = 0;
    }
    return *p;
  }
  uint32_t Matiere(uint32_t maxJour, uint32_t maxHebdo) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("M" + std::to_string(++noms_));
    m.Libelle.Definir("Matiere " + std::to_string(noms_));
    m.MaxHeuresJour = maxJour;
    m.MaxHeuresHebdo = maxHebdo;
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  void Incompatibles(uint32_t a, uint32_t b) {
    TypeRelationMatieresXi r{};
    r.Matiere1 = a;
    r.Matiere2 = b;
    uint32_t n = 0;
    EXPECT_FALSE(Table("RELATIONMATIERE")->CreerArticle(&r, n));
  }
  void MatiereDuCours(uint32_t cours, uint32_t matiere) {
    Modifier(cours, [&](TypeCoursXi& x) { x.matiere = matiere; });
  }
  uint32_t Ressource(TypeGenreRessource genre, uint32_t maxJour = 0, uint32_t maxHebdo = 0) {
    const uint32_t n = Creer(genre, "R" + std::to_string(++noms_));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.maxHeuresJour = maxJour;
    r.maxHeuresHebdo = maxHebdo;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  // The course under evaluation: not placed, weeks 1 to 10.
  uint32_t Evalue(int32_t duree, std::vector<uint32_t> ressources, std::vector<uint32_t>* relations = nullptr,
                  uint32_t matiere = 0) {
    const uint32_t c = CoursA(0, 0, duree, Sem(1, 10), {}, TypeEtatCours::APoser);
    if (matiere) MatiereDuCours(c, matiere);
    for (uint32_t r : ressources) {
      const uint32_t n = Relation(c, r, Sem(1, 10));
      if (relations) relations->push_back(n);
    }
    return c;
  }
  uint32_t Place(int32_t jour, int32_t place, int32_t duree, uint64_t semaines, std::vector<uint32_t> ressources,
                 uint32_t matiere = 0) {
    const uint32_t c = CoursA(jour, place, duree, semaines, std::move(ressources));
    if (matiere) MatiereDuCours(c, matiere);
    return c;
  }
  static std::vector<Rapport> Rapports(TEvaluation& e, TypePointPlace p) {
    auto d = e.CreerDiagnostic();
    e.EvaluerPlace(p, *d);
    std::vector<Rapport> r;
    for (int32_t i = 0; i < d->Nombre(); ++i) {
      const TypeDiagnostic& x = d->Diagnostic(i);
      Rapport a{x.symptome, x.relation, x.semaines.Semaines(), {}};
      TypeNumerosEtDomaines l;
      d->ListeGenants(x, l);
      for (int32_t k = 0; k < l.nombre; ++k) a.genants.insert(l.elements[std::size_t(k)].numero);
      r.push_back(a);
    }
    return r;
  }
  std::vector<Rapport> Rapports(uint32_t cours, TypePointPlace p, std::initializer_list<TypeGenreContrainte> genres) {
    const TypeClassesContraintes classes = Genres(genres);
    auto e = Evaluer(cours, &classes);
    return Rapports(*e, p);
  }
  // Whether the evaluation kept a constraint of that kind.
  bool Garde(uint32_t cours, TypeGenreContrainte genre) {
    const TypeClassesContraintes classes = Genres({genre});
    return Evaluer(cours, &classes)->NombreContraintes() > 0;
  }
  uint32_t Prof() { return Ressource(TypeGenreRessource::Professeur); }
  int noms_ = 0;
};

}  // namespace vt::essai
