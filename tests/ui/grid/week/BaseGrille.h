#pragma once
// A base with the resource and course tables, a week of six days of 20
// places, a teacher, subjects with their colours, and week grids of courses
// shown on the offscreen platform.

#include <QApplication>
#include <QTest>
#include <memory>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/matieres/SupMatiere.h"
#include "domain/placement/Diagnostics.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {

using G = TypeGenreRessource;
using E = TypeEtatCours;

struct BlocVu {
  uint32_t debut;
  int32_t duree;
  std::vector<uint32_t> cours;
  friend bool operator==(const BlocVu&, const BlocVu&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const BlocVu& b) {
  o << "[" << b.debut << "+" << b.duree << ":";
  for (uint32_t c : b.cours) o << " " << c;
  return o << "]";
}

class BaseGrille : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    TTempsVT::InstallerContexte(&ouvres_, 0, 364, 0);
    DefinirGrille(20, 10);
    prof = Creer(G::Professeur, "DUPONT", "DUP");
    salle = Salle("B12");
    classe = Creer(G::Classe, "3A");
    maths = Matiere("Maths", 0x00A0E0FF);
    anglais = Matiere("Anglais", 0x00FFC080);
  }
  void TearDown() override {
    InstallerPortsGrilleCours({});
    for (auto& g : grilles_) g.reset();
    RemplacerDiagnosticsCourants(0);
    PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
    ParametresTraitement().Reinitialiser();
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
    BaseRelations::TearDown();
  }

  uint32_t Matiere(const std::string& libelle, uint32_t couleur) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(libelle.substr(0, 3));
    m.Libelle.Definir(libelle);
    m.Couleur = couleur;
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }

  // A course of the teacher (and the other resources) at a place of the
  // week, weeks 1-30 unless told.
  uint32_t CoursPlace(uint32_t place, uint32_t duree, E etat = E::Pose, uint64_t semaines = Sem(1, 30),
                      std::vector<uint32_t> ressources = {}, uint32_t matiere = 0) {
    const uint32_t n = Cours(semaines, semaines, etat, false, place);
    Changer(n, [&](TypeCoursXi& c) {
      c.duree = duree;
      c.matiere = matiere ? matiere : maths;
    });
    Relation(n, prof, semaines);
    for (uint32_t r : ressources) Relation(n, r, semaines);
    return n;
  }
  template <class F>
  void Changer(uint32_t cours, F&& f) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    f(c);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }

  // A teacher's timetable: one column per working day, time down the rows.
  TGrilleZoom& Emploi(uint32_t ressource, int largeur = 640, int hauteur = 420) {
    grilles_.push_back(std::make_unique<TGrilleZoom>());
    TGrilleZoom& g = *grilles_.back();
    g.SetEpaisseurTitreLignes(44);
    g.InitialiserGrille(20, JoursLundiASamedi, 2);
    g.resize(largeur, hauteur);
    g.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.SetGenre(uint8_t(CodeGenreRessourceGrille(TRessource::Genre(ressource))));
    g.SetSemaines(TypeDomaineHebdomadaire::Plage(1, 30));
    g.SetRessource(ressource);
    return g;
  }

  // The blocks of row i: start, duration and courses.
  using Bloc = BlocVu;
  static std::vector<Bloc> Blocs(const TGrilleZoom& g, int32_t i) {
    std::vector<Bloc> blocs;
    const TListeBlocs& l = g.Ligne(i)->Blocs();
    for (int32_t k = 1; k <= l.Nombre(); ++k) blocs.push_back({l.Bloc(k)->Debut(), l.Bloc(k)->Duree(), l.Bloc(k)->ListeCours()});
    std::sort(blocs.begin(), blocs.end(), [](const Bloc& a, const Bloc& b) { return a.debut < b.debut; });
    return blocs;
  }

  uint32_t prof = 0, salle = 0, classe = 0, maths = 0, anglais = 0;
  std::vector<std::unique_ptr<TGrilleZoom>> grilles_;

 private:
  TJoursOuvres ouvres_{JoursLundiASamedi};
};

}  // namespace vt::essai
