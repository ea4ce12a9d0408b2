#pragma once
// The evaluation base with the half-board settings and subjects, and the
// records a kind writes at one place: symptom, relation, weeks and the
// courses in the way.

#include <algorithm>
#include <optional>
#include <set>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "data/matieres/SupRelationMatieres.h"
#include "database/xi/Xi.h"
#include "domain/placement/Diagnostics.h"
#include "domain/sites/SingletonSites.h"
#include "solver/engine/ValeurPlaceCours.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt::essai {

struct Rapport {
  TypeSymptome symptome;
  uint32_t relation;
  uint64_t semaines;
  std::set<uint32_t> genants;
  // Those whose weeks meet the record's.
  std::set<uint32_t> genantsSurSemaines;
};

// The half-board settings of the base, made (lunch break off, no spacing)
// when it has none.
inline TParametresDemiPension& DemiPensionEssai(TNetBase* base) {
  TParametresDemiPension* p = ParametresDemiPensionDe(base);
  if (!p) {
    p = Nouveau<TParametresDemiPension>(base);
    base->DictionnaireParametres()->Ajouter(p);
    p->Activation = false;
    p->EspacementMinimumClasse = p->EspacementMinimumProfesseur = 0;
  }
  return *p;
}
// The diagnostics' port over the resource table, for the resource records.
inline void InstallerPortDiagnosticsEssai() {
  TypePortDiagnostics port;
  port.RessourceExiste = [](uint32_t r) { return TRessource::Existe(r); };
  port.GenreRessource = [](uint32_t r) { return TRessource::Genre(r); };
  InstallerPortDiagnostics(port);
}
inline uint32_t MatiereEssai(TNetBase* base, const std::string& code, uint32_t maxJour, uint32_t maxHebdo) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir(code);
  m.Libelle.Definir("Matiere " + code);
  m.MaxHeuresJour = maxJour;
  m.MaxHeuresHebdo = maxHebdo;
  uint32_t n = 0;
  EXPECT_FALSE(base->TableParNom("MATIERE")->CreerArticle(&m, n));
  return n;
}
inline void IncompatiblesEssai(TNetBase* base, uint32_t a, uint32_t b) {
  TypeRelationMatieresXi r{};
  r.Matiere1 = a;
  r.Matiere2 = b;
  uint32_t n = 0;
  EXPECT_FALSE(base->TableParNom("RELATIONMATIERE")->CreerArticle(&r, n));
}

class BaseContraintes : public BaseEvaluation {
 protected:
  void TearDown() override {
    TValeurPlaceCours::PoidsParDefaut();
    BaseEvaluation::TearDown();
  }
  TParametresDemiPension& DemiPension() { return DemiPensionEssai(base_.get()); }
  uint32_t Matiere(uint32_t maxJour, uint32_t maxHebdo) {
    return MatiereEssai(base_.get(), "M" + std::to_string(++noms_), maxJour, maxHebdo);
  }
  void Incompatibles(uint32_t a, uint32_t b) { IncompatiblesEssai(base_.get(), a, b); }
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
      Rapport a{x.symptome, x.relation, x.semaines.Semaines(), {}, {}};
      TypeNumerosEtDomaines l;
      d->ListeGenants(x, l);
      for (int32_t k = 0; k < l.nombre; ++k) {
        const TypeNumeroEtDomaine& g = l.elements[std::size_t(k)];
        a.genants.insert(g.numero);
        if (g.domaine.Semaines() & a.semaines) a.genantsSurSemaines.insert(g.numero);
      }
      r.push_back(a);
    }
    return r;
  }
  std::vector<Rapport> Rapports(uint32_t cours, TypePointPlace p, std::initializer_list<TypeGenreContrainte> genres) {
    const TypeClassesContraintes classes = Genres(genres);
    auto e = Evaluer(cours, &classes);
    return Rapports(*e, p);
  }
  // No record for DAucune; else exactly one, as given (the courses in the
  // way checked when given).
  static void Verifier(const std::vector<Rapport>& r, TypeSymptome symptome, uint32_t relation, uint64_t semaines,
                       const std::optional<std::set<uint32_t>>& genants = std::nullopt) {
    if (symptome == DAucune) {
      EXPECT_TRUE(r.empty());
      return;
    }
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].symptome, symptome);
    EXPECT_EQ(r[0].relation, relation);
    EXPECT_EQ(r[0].semaines, semaines);
    if (genants) {
      EXPECT_EQ(r[0].genants, *genants);
    }
  }
  // Whether the evaluation kept a constraint of that kind.
  bool Garde(uint32_t cours, TypeGenreContrainte genre) {
    const TypeClassesContraintes classes = Genres({genre});
    return Evaluer(cours, &classes)->NombreContraintes() > 0;
  }
  uint32_t Prof() { return Ressource(TypeGenreRessource::Professeur); }
  int noms_ = 0;
};

// The site and travel tables, the site settings (any-time changes, no limit
// of changes) and a working week from Monday to Saturday, for a base of the
// evaluation tests: registered before the base is made, installed after.
class SitesEssai {
 public:
  static void EnregistrerTables() {
    EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
    EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
  }
  void Installer(TNetBase* base, uint32_t placesParJour) {
    parametres = Nouveau<TParametresSite>(base);
    base->DictionnaireParametres()->Ajouter(parametres);
    Sites().DefinirParametres(parametres);
    parametres->Activation = TypeGenreActivation::ToutMoment;
    parametres->MaxChangementsProf = parametres->MaxChangementsEleves = placesParJour;
    jours.SetJours(JoursLundiASamedi);
    TTempsVT::InstallerContexte(&jours, 1000, 1364, 0);
  }
  // Before the base goes: the settings it owns.
  void Desinstaller() {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    Sites().DefinirParametres(nullptr);
  }
  // After the base went: its tables freed their records through these.
  static void OublierTables() { XiSites = XiTrajetsSites = nullptr; }
  static uint32_t Site(TNetBase* base, const std::string& nom) {
    TypeSiteXi x{};
    x.nom.Definir(nom);
    uint32_t n = 0;
    EXPECT_FALSE(base->TableParNom("SITE")->CreerArticle(&x, n));
    return n;
  }
  // The travel from a to b, changed when there is one.
  static void Trajet(TNetBase* base, uint32_t a, uint32_t b, int32_t duree) {
    TNetXi* table = base->TableParNom("TRAJETSITE");
    TypeTrajetSiteXi t{};
    if (const uint32_t n = TrajetEntre(a, b)) {
      ASSERT_TRUE(XiLireDans(XiTrajetsSites, n, &t));
      t.dureeTrajet = duree;
      EXPECT_FALSE(table->ModifierArticle(n, &t));
      return;
    }
    t.siteA = a;
    t.siteB = b;
    t.dureeTrajet = duree;
    uint32_t n = 0;
    EXPECT_FALSE(table->CreerArticle(&t, n));
  }

  TParametresSite* parametres = nullptr;
  TJoursOuvres jours;
};

}  // namespace vt::essai
