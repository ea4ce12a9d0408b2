/*
 * Builds the data and the grids that the week grid tests share. SetUp installs the working days
 * and the place grid before it creates the teacher, room, class and subjects, and TearDown undoes
 * the global settings before the base closes. CoursPlace writes courses, Emploi shows a grid for a
 * resource, and Blocs reads back what that grid made of them.
 */
#include "tests/ui/grid/week/BaseGrille.h"

#include <QTest>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "domain/placement/Diagnostics.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt::essai {

BaseGrille::BaseGrille() = default;
BaseGrille::~BaseGrille() = default;

void BaseGrille::EnregistrerAutresTables() { BaseRelations::EnregistrerAutresTables(); }

void BaseGrille::SetUp() {
  BaseRelations::SetUp();
  // The context receives the address of a member, so TearDown must replace it with nullptr before
  // the fixture goes away.
  TTempsVT::InstallerContexte(&ouvres_, 0, 364, 0);
  DefinirGrille(20, 10);
  prof = Creer(G::Professeur, "DUPONT", "DUP");
  salle = Salle("B12");
  classe = Creer(G::Classe, "3A");
  maths = Matiere("Maths", 0x00A0E0FF);
  anglais = Matiere("Anglais", 0x00FFC080);
}

void BaseGrille::TearDown() {
  InstallerPortsGrilleCours({});
  // Destroys the grids while the tables still exist; the emptied pointers stay in the vector.
  for (auto& g : grilles_) g.reset();
  RemplacerDiagnosticsCourants(0);
  PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
  ParametresTraitement().Reinitialiser();
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  InitialiserGrille();
  BaseRelations::TearDown();
}

uint32_t BaseGrille::Matiere(const std::string& libelle, uint32_t couleur) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir(libelle.substr(0, 3));
  m.Libelle.Definir(libelle);
  m.Couleur = couleur;
  uint32_t n = 0;
  // A false result means success, and n then holds the number of the new record.
  EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
  return n;
}

uint32_t BaseGrille::CoursPlace(uint32_t place, uint32_t duree, E etat, uint64_t semaines,
                                std::vector<uint32_t> ressources, uint32_t matiere) {
  const uint32_t n = Cours(semaines, semaines, etat, false, place);
  Changer(n, [&](TypeCoursXi& c) {
    c.duree = duree;
    // Subject 0 stands for the default, maths.
    c.matiere = matiere ? matiere : maths;
  });
  Relation(n, prof, semaines);
  for (uint32_t r : ressources) Relation(n, r, semaines);
  return n;
}

TGrilleZoom& BaseGrille::Emploi(uint32_t ressource, int largeur, int hauteur) {
  // Each grid has its own allocation, so a reference returned earlier stays valid when the vector
  // grows.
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

std::vector<BlocVu> BaseGrille::Blocs(const TGrilleZoom& g, int32_t i) {
  std::vector<Bloc> blocs;
  const TListeBlocs& l = g.Ligne(i)->Blocs();
  // Blocks are numbered from 1 to Nombre() inclusive. Sorting by start afterwards frees the tests
  // from the list's own order.
  for (int32_t k = 1; k <= l.Nombre(); ++k) blocs.push_back({l.Bloc(k)->Debut(), l.Bloc(k)->Duree(), l.Bloc(k)->ListeCours()});
  std::sort(blocs.begin(), blocs.end(), [](const Bloc& a, const Bloc& b) { return a.debut < b.debut; });
  return blocs;
}

}  // namespace vt::essai
