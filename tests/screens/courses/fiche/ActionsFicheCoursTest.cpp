// The course sheet's actions on its rows: the resource choice on a double
// click, the accord of groupings, diplomas and partitions, and the groupings
// made through the service.

#include <gtest/gtest.h>


#include "base/parametres/ParametresUtilisateur.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Resultat.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/multi/MultiListes.h"
#include "screens/courses/rules/HintLibelleFiche.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/fiche/HintSiteFiche.h"
#include "screens/courses/fiche/HintsSemainesFiche.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "screens/courses/rules/BarreSemainesFiche.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/courses/rules/RegroupementsCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/screens/courses/fiche/BaseFicheCours.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

// A double click on a row of the window hands it to the course editing when
// the display and the rights let it: nobody is logged in here, so a room
// row opens the room choice and a teacher row opens nothing.
TEST_F(FicheCoursEcran, DoubleClickOnARowOpensTheResourceChoice) {
  const uint32_t martin = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t salle = Salle("B12");
  const uint32_t a = Cours(Sem(1, 10), Sem(1, 10));
  Relation(a, martin, Sem(1, 10));
  Relation(a, salle, Sem(1, 10));
  const D semainesAvant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 10));
  FicheCours().Initialiser(D::Plage(1, 10));
  FicheCours().ChargerCours(a, true, true);
  // The program's course summary gives the allowed weeks; here they are set.
  FicheCours().Synthese.SemainesAutorisees = D::Plage(1, 10);
  AfficherFicheCours(true);
  TFicheCours* fiche = TFicheCours::Instance(false);
  ASSERT_NE(fiche, nullptr);
  ASSERT_FALSE(DroitModifierCours());
  std::vector<TypeGenreRessource> choix;
  const auto ancien = PortChoixRessources();
  PortChoixRessources() = [&](TypeGenreRessource genre, bool, const QRect&) {
    choix.push_back(genre);
    return std::vector<TypeRessourceChoisie>{};
  };
  // Row 0 the creation row, clicked; another row double-clicked.
  auto doubleClic = [&](int kind, int ligne) {
    ASSERT_LT(ligne, LignesFiche(*fiche, kind));
    DoubleCliquerLigneFiche(*fiche, kind, ligne + 1);
  };
  int32_t genre = 0;
  PortAffichagesCours().GenreListeCourant = [&] { return genre; };
  doubleClic(6, 1);
  EXPECT_TRUE(choix.empty()) << "no display working with the sheet";
  genre = GenreListeCours;
  doubleClic(1, 1);
  EXPECT_TRUE(choix.empty()) << "teachers need the right to modify courses";
  doubleClic(6, 1);
  doubleClic(6, 0);
  EXPECT_EQ(choix, (std::vector<TypeGenreRessource>{TypeGenreRessource::Salle, TypeGenreRessource::Salle}))
      << "the room row and the creation row of rooms";
  // Outside the weeks worked on, nothing opens.
  choix.clear();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(20, 30));
  doubleClic(6, 1);
  EXPECT_TRUE(choix.empty());
  ParametresUtilisateur().DefinirSemainesSelectionnees(semainesAvant);
  PortChoixRessources() = ancien;
  MasquerFicheCours();
}

// The accord reads the base: groupings made of a class, the diploma and
// partition of a TD group; with them a TD row stands for its diploma and for
// the TD groups of its partition, not for one of another partition.
TEST_F(FicheCoursEcran, TheAccordReadsGroupingsDiplomasAndPartitions) {
  using G = TypeGenreRessource;
  const uint32_t classe = Creer(G::Classe, "1A");
  const uint32_t groupes = Partition(classe, "Groupes");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", groupes), td2 = Creer(G::TD, "TD2", "", "", groupes);
  const uint32_t langue = Creer(G::TD, "ANG", "", "", Partition(classe, "Langues"));
  for (uint32_t t : {td1, td2, langue}) Lier(classe, t);
  const uint32_t regroupement = Creer(G::Groupe, "G1");
  Lier(regroupement, classe);
  InstallerAccordSelections();
  const auto& port = PortAccordSelections();
  EXPECT_TRUE(port.RegroupementComposeDe(regroupement, classe));
  EXPECT_FALSE(port.RegroupementComposeDe(regroupement, td1));
  EXPECT_FALSE(port.RegroupementComposeDe(classe, classe)) << "a class is no grouping";
  EXPECT_EQ(port.DiplomeDe(td1), classe);
  EXPECT_EQ(port.DiplomeDe(classe), 0u);
  EXPECT_EQ(port.PartitionDe(td1), port.PartitionDe(td2));
  EXPECT_NE(port.PartitionDe(td1), port.PartitionDe(langue));
  EXPECT_EQ(port.PartitionDe(classe), 0u);
  const TRubrique ligne(td1, 4);  // a TD row
  EXPECT_TRUE(RubriqueDesigneRessource(ligne, classe, false, false, false));
  EXPECT_TRUE(RubriqueDesigneRessource(ligne, td2, false, false, false));
  EXPECT_FALSE(RubriqueDesigneRessource(ligne, langue, false, false, false));
  // Plannings and the zoom count; another display does not.
  std::string nom = "PLANNINGHEBDO";
  PortAffichagesCours().NomAffichageCourant = [&] { return nom; };
  EXPECT_TRUE(port.PlanningAffiche());
  nom = "OCCUPATION";
  EXPECT_FALSE(port.PlanningAffiche());
  PortAccordSelections() = {};
}

// The grouping service as the screens reach it, in its three outcomes.
class ServiceRegroupementsEssai : public TServicesBaseTransactionnel, public IServiceRegroupementCours {
  VT_CLASSE(ServiceRegroupementsEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceRegroupementCours)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override {
    RecenserService(IServiceRegroupementCours::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  IPtr<IResultat> Creer(const std::string& nom, uint32_t& numero) override {
    if (nom == "refuse") return NouvelleErreur("refusé");
    if (nom == "exception") throw Exception("panne");
    // "fantome" answers a number the table does not hold.
    if (nom == "fantome") {
      numero = 999;
      return nullptr;
    }
    TypeRegroupementCoursXi r{};
    r.nom.Definir(nom);
    numero = XiAjouterDepuis(XiRegroupementCours, &r);
    dernier = numero;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  static inline uint32_t dernier = 0;
};

TEST_F(FicheCoursEcran, GroupingsAreMadeThroughTheService) {
  EXPECT_FALSE(CreerRegroupementCoursParService("TP")) << "no grouping service registered";
  ASSERT_NE(XiRegroupementCours, nullptr);
  Nouveau<ServiceRegroupementsEssai>(base_->ListeProxiesServices(), base_.get());
  const struct {
    const char* nom;
    bool cree;
  } cas[] = {{"refuse", false}, {"exception", false}, {"fantome", false}, {"TP", true}};
  for (const auto& c : cas) EXPECT_EQ(CreerRegroupementCoursParService(c.nom), c.cree) << c.nom;
  ASSERT_NE(ServiceRegroupementsEssai::dernier, 0u);
  EXPECT_EQ(XiArticleCourant(XiRegroupementCours), ServiceRegroupementsEssai::dernier)
      << "the table stands on the new grouping";
}

}  // namespace
}  // namespace vt::essai
