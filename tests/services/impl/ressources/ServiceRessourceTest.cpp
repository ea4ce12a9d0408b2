// The resource and class services through their contracts: generated series
// of TD groups and options, links between parts, availabilities built from
// days and places, deletion and its cascade, whole-record changes, and the
// rights asked at each entry point.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "foundation/text/MethodesMathematique.h"
#include "services/impl/ServiceClasse.h"
#include "tests/Valeur.h"
#include "tests/data/ressources/BaseRessources.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using TD = TypeDomaineHebdomadaire;
using GD = TypeGenreDisponibilite;
using RMD = TypeResultatModificationDisponibilite;

uint64_t Semaines(std::initializer_list<int> s) {
  TD d;
  for (int w : s) d.Inclure(w);
  return d.Semaines();
}

// The refusal an exception carries, by class.
template <class R>
bool Porte(const EResultat& e) {
  IPtr<IResultat> r = const_cast<EResultat&>(e).GetResultat();
  return r && dynamic_cast<R*>(static_cast<IInterface*>(r.get())) != nullptr;
}
template <class R>
bool PorteSous(const EResultat& e) {
  IPtr<IResultat> r = const_cast<EResultat&>(e).GetResultat();
  if (!r) return false;
  for (const IPtr<IResultat>& s : r->Resultats())
    if (dynamic_cast<R*>(static_cast<IInterface*>(s.get()))) return true;
  return false;
}

class ServiceRessource : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    InitialiserGrille();
    EnregistrerTablesDisponibilites();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
    EnregistrerTableRelationRessourceMatiere();
  }
  void SetUp() override {
    BaseRessources::SetUp();
    // The supervisor of the default users holds every right.
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
    Nouveau<TServiceRessource>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TServiceClasse>(base_->ListeProxiesServices(), base_.get());
    service = ServiceRessourceDeListe(base_->ListeProxiesServices());
    classes = ServiceClasseDeListe(base_->ListeProxiesServices());
  }
  void TearDown() override {
    service = nullptr;
    classes = nullptr;
    InstallerPortsServiceRessource({});
    PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
    TerminerUtilisateurs();
    BaseRessources::TearDown();
  }

  uint32_t Nouvelle(G genre, const std::string& nom, const std::string& code = "", uint32_t partition = 0) {
    uint32_t n = 0;
    EXPECT_FALSE(service->CreerRessource(genre, code, nom, "", partition, true, 0, n)) << nom;
    return n;
  }
  uint32_t PremierePartition(uint32_t classe) {
    TCardinalDynArray p;
    PartitionsDeLaClasse(classe, p);
    return p.empty() ? 0 : p.front();
  }
  uint32_t NouvellePartition(uint32_t classe, const std::string& nom) {
    return NumeroPartitionParIdent(Partition(classe, nom));
  }
  TypeRessourceXi Lire(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r;
  }
  // The links between parts as (first, second, mandatory).
  std::vector<std::tuple<uint32_t, uint32_t, bool>> LiensPartie() {
    std::vector<std::tuple<uint32_t, uint32_t, bool>> v;
    TCardinalDynArray liens;
    TousLesLiensPartie(liens);
    for (uint32_t n : liens) {
      TypeLiensPartieXi l{};
      XiLireDans(XiLiensPartie, n, &l);
      v.emplace_back(Valeur(l.ressource1), Valeur(l.ressource2), l.obligatoire != 0);
    }
    std::sort(v.begin(), v.end());
    return v;
  }
  // The resource's availability records as (genre, first, last, weeks).
  std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> Disponibilites(uint32_t r) {
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> v;
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(r, TD::MasqueSemaines)) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteRessource, n, &d);
      v.emplace_back(d.Genre, Valeur(d.PlaceDebut), Valeur(d.PlaceFin), Valeur(d.Domaine));
    }
    std::sort(v.begin(), v.end());
    return v;
  }

  void ViderLiensPartie() {
    TCardinalDynArray liens;
    TousLesLiensPartie(liens);
    std::sort(liens.rbegin(), liens.rend());
    for (uint32_t n : liens) ASSERT_FALSE(Table("LIENSPARTIE")->SupprimerArticle(n));
  }
  using Liens = std::vector<std::tuple<uint32_t, uint32_t, bool>>;
  static Liens Tries(Liens v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  IPtr<IServiceRessource> service;
  IPtr<IServiceClasse> classes;
};

TEST(NomDeSerie, ModelesEtNumeros) {
  struct Cas {
    std::string modele;
    uint32_t numero, longueur;
    std::string attendu;
  };
  const Cas cas[] = {
      {"TD ##", 1, 30, "TD 01"},
      {"TD ##", 12, 30, "TD 12"},
      {"Gr", 2, 30, "02Gr"},
      {"C##", 3, 16, "C03"},
      {"##-##", 7, 30, "07-##"},
      // From 10 on a model without marks is shortened to leave room for the number.
      {std::string(29, 'x'), 10, 30, "10" + std::string(28, 'x')},
      // From 100 on a marked model too long for the number is refused.
      {std::string(26, 'y') + "##", 100, 30, ""},
      {std::string(25, 'y') + "##", 100, 30, std::string(25, 'y') + "100"},
  };
  for (const Cas& c : cas) EXPECT_EQ(NomDeSerie(c.modele, c.numero, c.longueur), c.attendu) << c.modele;
}

TEST_F(ServiceRessource, SeriesDeTDEtOptionsDepuisLeursModeles) {
  const uint32_t classe = Nouvelle(G::Classe, "Terminale", "ABCDEFGHIJKL");
  const uint32_t p1 = NouvellePartition(classe, "Groupes");
  const uint32_t p2 = NouvellePartition(classe, "Langues");
  struct Cas {
    const char* pourquoi;
    std::vector<std::string> existants;
    bool td, codePromo, nomPromo;
    std::string modeleCode, modeleNom;
    TCardinalDynArray partitions;
    std::vector<std::pair<std::string, std::string>> attendus;  // name, code
  };
  const Cas cas[] = {
      {"numbers restart at 1 in each partition and skip the names taken",
       {},
       true,
       false,
       false,
       "",
       "TD ##",
       {p1, p2},
       {{"TD 01", ""}, {"TD 02", ""}, {"TD 03", ""}, {"TD 04", ""}, {"TD 05", ""}, {"TD 06", ""}}},
      {"a name taken is skipped, and the code follows the final number",
       {"TD 02"},
       true,
       false,
       false,
       "C##",
       "TD ##",
       {p1},
       {{"TD 01", "C01"}, {"TD 03", "C03"}, {"TD 04", "C04"}}},
      {"a model without marks gets the number in front",
       {},
       false,
       false,
       false,
       "",
       "Gr",
       {p1},
       {{"01Gr", ""}, {"02Gr", ""}, {"03Gr", ""}}},
      {"the class code is cut so that the code model stays whole",
       {},
       false,
       true,
       true,
       "OPT##",
       "Opt ##",
       {p1},
       {{"Terminale Opt 01", "ABCDEFGHIJ OPT01"},
        {"Terminale Opt 02", "ABCDEFGHIJ OPT02"},
        {"Terminale Opt 03", "ABCDEFGHIJ OPT03"}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    const G genre = c.td ? G::TD : G::Option;
    // Each case starts from a class without parts.
    TCardinalDynArray parties;
    TClasse::TDEtOptionsDeLaClasse(classe, parties);
    for (uint32_t r : parties) ASSERT_FALSE(service->Supprimer(r));
    std::vector<uint32_t> existants;
    for (const std::string& nom : c.existants) existants.push_back(Creer(genre, nom));
    TCardinalDynArray crees;
    EXPECT_FALSE(service->CreationAutomatiqueTDOptions(c.codePromo, c.nomPromo, false, false, c.modeleCode,
                                                       c.modeleNom, 3, c.partitions, c.td, 10, OOT_AnnulerSiErreur,
                                                       crees));
    std::vector<std::pair<std::string, std::string>> obtenus;
    for (uint32_t n : crees) {
      const TypeRessourceXi r = Lire(n);
      EXPECT_EQ(r.genre, genre);
      obtenus.emplace_back(r.nom.Texte(), r.code.Texte());
    }
    EXPECT_EQ(obtenus, c.attendus);
    for (uint32_t n : existants) EXPECT_FALSE(service->Supprimer(n));
  }
}

TEST_F(ServiceRessource, CreationDesPartiesEtDeLeursLiens) {
  uint32_t n = 0;
  // A part outside any partition is accepted only without code and name:
  // that is the kind's default article, which gets nothing more.
  for (const auto& [code, nom] : {std::pair{"A", ""}, std::pair{"", "B"}}) {
    try {
      service->CreerRessource(G::TD, code, nom, "", 0, true, 0, n);
      ADD_FAILURE();
    } catch (EResultat& e) {
      EXPECT_TRUE(Porte<TResultatBaseCreationImpossible>(e));
    }
  }
  ASSERT_FALSE(Ressources()->SupprimerArticle(NumeroRessourceParDefautDuGenre(G::TD)));
  EXPECT_FALSE(service->CreerRessource(G::TD, "", "", "", 0, true, 0, n));
  EXPECT_EQ(NumeroRessourceParDefautDuGenre(G::TD), n);
  EXPECT_FALSE(ExisteRelationReflexive(n));
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  const uint32_t a1 = Nouvelle(G::TD, "A1", "", p1), b1 = Nouvelle(G::TD, "B1", "", p2);
  uint32_t b2 = 0;
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "B2", "", p2, false, 0, b2));
  const uint32_t opt = Nouvelle(G::Option, "Latin", "", PremierePartition(classe));
  // The class contains its parts; a new TD is linked, not mandatorily, to the
  // class's TD of other partitions, unless asked not to; an option never.
  for (uint32_t partie : {a1, b1, b2, opt}) EXPECT_TRUE(ExisteRelationEntreRessources(classe, partie));
  const std::vector<std::tuple<uint32_t, uint32_t, bool>> attendus = {
      {a1, b1, false}, {b1, a1, false}};
  EXPECT_EQ(LiensPartie(), attendus);
  // Every resource has its link with itself, its label, and a class its first partition.
  EXPECT_TRUE(ExisteRelationReflexive(b2));
  EXPECT_NE(NumeroLibelleDeClasse(classe), 0u);
  EXPECT_NE(PremierePartition(classe), 0u);
  EXPECT_EQ(Valeur(Lire(a1).groupe.calendrier), Valeur(Lire(classe).groupe.calendrier));
  // A teacher's password: twelve letters or digits, none twice.
  const std::string mot = Lire(Nouvelle(G::Professeur, "DURAND")).motDePasse.Texte();
  EXPECT_EQ(mot.size(), 12u);
  EXPECT_EQ(std::set<char>(mot.begin(), mot.end()).size(), 12u);
}

TEST_F(ServiceRessource, DuplicationDesClassesEtDesParties) {
  const uint32_t classe = Nouvelle(G::Classe, "L1", "L1");
  ASSERT_FALSE(service->ModifierMaxHeuresJour(classe, 7));
  uint32_t copie = 0, copie2 = 0;
  ASSERT_FALSE(service->Dupliquer(classe, 0, copie));
  const std::string nom = Lire(copie).nom.Texte();
  EXPECT_EQ(nom, "L1 - " + SupConstCopieDe.Texte());
  EXPECT_EQ(Valeur(Lire(copie).maxHeuresJour), 7u);
  EXPECT_EQ(Lire(copie).code.Texte(), "L1");
  ASSERT_FALSE(service->Dupliquer(classe, 0, copie2));
  const std::string nom2 = Lire(copie2).nom.Texte();
  EXPECT_EQ(nom2.rfind(nom, 0), 0u) << nom2;
  EXPECT_EQ(nom2.substr(nom2.size() - 3), "(2)");
  // A TD copied into another partition keeps its name.
  const uint32_t td = Nouvelle(G::TD, "TD A", "", NouvellePartition(classe, "A"));
  uint32_t tdCopie = 0;
  ASSERT_FALSE(service->Dupliquer(td, NouvellePartition(classe, "B"), tdCopie));
  EXPECT_EQ(Lire(tdCopie).nom.Texte(), "TD A");
  EXPECT_THROW(service->Dupliquer(Nouvelle(G::Professeur, "DUPONT"), 0, copie), EResultat);
}

TEST_F(ServiceRessource, AjoutEtRetraitDesLiensEntreParties) {
  const uint32_t classe = Nouvelle(G::Classe, "Première");
  const uint32_t autre = Nouvelle(G::Classe, "Terminale");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  uint32_t td1 = 0, td2 = 0;
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "TD1", "", p1, false, 0, td1));
  ASSERT_FALSE(service->CreerRessource(G::TD, "", "TD2", "", p2, false, 0, td2));
  const uint32_t opt = Nouvelle(G::Option, "Grec", "", PremierePartition(classe));
  const uint32_t prof = Nouvelle(G::Professeur, "MARTIN");
  struct Cas {
    const char* pourquoi;
    uint32_t a, b;
    bool obligatoire;
    bool (*refus)(const EResultat&);  // nullptr: accepted
    std::vector<std::tuple<uint32_t, uint32_t, bool>> apres;
  };
  const Cas cas[] = {
      {"a class and its own TD", classe, td1, false, &Porte<TResultatBaseLiensPartieEntreClasseEtTDOption>, {}},
      {"a resource with itself", td1, td1, false, &Porte<TResultatBaseCreationImpossible>, {}},
      {"a teacher cannot be linked", prof, td1, false, &Porte<TResultatBaseContexteIncorrect>, {}},
      {"a TD and an option: never mandatory", td1, opt, true, nullptr, {{td1, opt, false}, {opt, td1, false}}},
      {"two TD, mandatory", td1, td2, true, nullptr, {{td1, td2, true}, {td2, td1, true}}},
      {"a TD and another class", td2, autre, false, nullptr, {{autre, td2, false}, {td2, autre, false}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    ViderLiensPartie();
    uint32_t cree = 0;
    try {
      service->AjouterLien(c.a, c.b, c.obligatoire, cree);
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
    auto apres = c.apres;
    std::sort(apres.begin(), apres.end());
    EXPECT_EQ(LiensPartie(), apres);
  }
  // An existing optional link asked again as mandatory becomes mandatory both
  // ways and nothing is created; asked without the flag, nothing changes.
  ViderLiensPartie();
  uint32_t cree = 0;
  ASSERT_FALSE(service->AjouterLien(td1, td2, false, cree));
  ASSERT_FALSE(service->AjouterLien(td2, td1, false, cree));
  EXPECT_EQ(LiensPartie().size(), 2u);
  ASSERT_FALSE(service->AjouterLien(td2, td1, true, cree));
  EXPECT_EQ(LiensPartie(), (std::vector<std::tuple<uint32_t, uint32_t, bool>>{{td1, td2, true}, {td2, td1, true}}));
  // A mandatory link survives a removal that does not force it.
  EXPECT_FALSE(service->SupprimerLien(td1, td2, false));
  EXPECT_EQ(LiensPartie().size(), 2u);
  EXPECT_FALSE(service->SupprimerLien(td2, td1, true));
  EXPECT_TRUE(LiensPartie().empty());
}

TEST_F(ServiceRessource, LiensSelonLesElevesDesClasses) {
  const uint32_t classe = Nouvelle(G::Classe, "Première");
  const uint32_t autre = Nouvelle(G::Classe, "Terminale");
  const uint32_t p1 = NouvellePartition(classe, "A"), p2 = NouvellePartition(classe, "B");
  const uint32_t td1 = Nouvelle(G::TD, "TD1", "", p1), td2 = Nouvelle(G::TD, "TD2", "", p2);
  uint32_t cree = 0;
  ASSERT_FALSE(service->AjouterLien(td1, autre, true, cree));
  ASSERT_FALSE(service->ModifierObligatoireLiensEntreLesRessources(td1, td2, true));
  // Turning the switch off makes the links inside the class optional, both
  // ways, and leaves the links with other classes.
  ASSERT_FALSE(classes->ModifierLiensSelonEleves(classe, false));
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, false}, {td1, autre, true}, {td2, td1, false}, {autre, td1, true}}));
  // Back on, TD with students in common are made mandatory.
  TypePortRelations relations;
  relations.ElevesDeLaRessource = [](uint32_t) { return TCardinalDynArray{7}; };
  InstallerPortRelations(relations);
  ASSERT_FALSE(classes->ModifierLiensSelonEleves(classe, true));
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, true}, {td1, autre, true}, {td2, td1, true}, {autre, td1, true}}));
  // Links with other classes follow the other switch.
  ASSERT_FALSE(classes->ModifierLiensAutresClasses(false));
  EXPECT_EQ(LiensPartie(), Tries({{td1, td2, true}, {td1, autre, false}, {td2, td1, true}, {autre, td1, false}}));
  EXPECT_THROW(classes->ModifierLiensSelonEleves(td1, false), EResultat);
  EXPECT_THROW(classes->SupprimerDiplomePreferentiel(classe), EResultat);
  // Every link optional.
  ASSERT_FALSE(service->TransformerLiensObligatoiresEnFacultatifs());
  for (const auto& l : LiensPartie()) EXPECT_FALSE(std::get<2>(l));
}

TEST_F(ServiceRessource, DisponibilitesDesJoursEtDesPlaces) {
  const uint32_t P = PlacesParJour();
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  struct Cas {
    const char* pourquoi;
    uint32_t j1, j2, q1, q2;
    std::initializer_list<int> semaines, verrouillees;
    std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>> attendu;
  };
  const uint8_t D = uint8_t(GD::GRDisponibilite);
  const Cas cas[] = {
      {"whole days make one range", 0, 4, 0, P - 1, {1, 2}, {}, {{D, 0, 5 * P - 1, Semaines({1, 2})}}},
      {"some places of each day make one range a day",
       0,
       4,
       2,
       5,
       {1},
       {},
       {{D, 2, 5, Semaines({1})},
        {D, P + 2, P + 5, Semaines({1})},
        {D, 2 * P + 2, 2 * P + 5, Semaines({1})},
        {D, 3 * P + 2, 3 * P + 5, Semaines({1})},
        {D, 4 * P + 2, 4 * P + 5, Semaines({1})}}},
      {"one day is one range", 2, 2, 3, 4, {1}, {}, {{D, 2 * P + 3, 2 * P + 4, Semaines({1})}}},
      {"locked weeks are left out", 0, 0, 0, 1, {1, 2, 3}, {2}, {{D, 0, 1, Semaines({1, 3})}}},
      {"only locked weeks add nothing", 0, 0, 0, 1, {2}, {2}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    ASSERT_FALSE(service->SupprimerDisponibilites(prof));
    const uint64_t verrouillees = Semaines(c.verrouillees);
    PortsParametresUtilisateur().SemainesVerrouillees = [=] { return TD::DepuisEntier64(verrouillees); };
    RMD r = RMD::RMI_Erreur;
    EXPECT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines(c.semaines)),
                                                  c.j1, c.j2, c.q1, c.q2, r));
    EXPECT_EQ(r, RMD::RMI_OK);
    EXPECT_EQ(Disponibilites(prof), c.attendu);
  }
  // Removing the middle of a day's places leaves both sides.
  PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
  ASSERT_FALSE(service->SupprimerDisponibilites(prof));
  RMD r = RMD::RMI_Erreur;
  ASSERT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0, 0,
                                                9, r));
  ASSERT_FALSE(service->EnleverUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0,
                                                3, 5, r));
  EXPECT_EQ(r, RMD::RMI_OK);
  EXPECT_EQ(Disponibilites(prof), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{
                                      {D, 0, 2, Semaines({1})}, {D, 6, 9, Semaines({1})}}));
  // Places past the day are refused.
  EXPECT_THROW(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0,
                                                0, P, r),
               EResultat);
}

TEST_F(ServiceRessource, SalleDUnGroupeDeSalles) {
  const uint32_t groupe = Salle("Labos", 2);
  const uint32_t salle = Salle("Labo 1");
  ASSERT_NE(Lier(groupe, salle), 0u);
  const uint64_t s12 = Semaines({1, 2});
  const uint8_t D = uint8_t(GD::GRDisponibilite);
  RMD r = RMD::RMI_Erreur;
  uint32_t totalement = 0, partiellement = 0, proteges = 0;
  // The room asks first in the array, but the group is handled first.
  ASSERT_FALSE(service->AjouterUneDisponibiliteDuTableau({salle, groupe}, GD::GRDisponibilite, TD::DepuisEntier64(s12),
                                                         0, 0, 4, 7, totalement, partiellement, proteges,
                                                         OOT_AnnulerSiErreur));
  EXPECT_EQ(totalement, 2u);
  EXPECT_EQ(Disponibilites(salle), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
  // Asking for more than the group holds gives the common part only.
  ASSERT_FALSE(service->SupprimerDisponibilites(salle));
  ASSERT_FALSE(service->AjouterUneDisponibilite(salle, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1, 2, 3})), 0,
                                                0, 2, 9, r));
  EXPECT_EQ(r, RMD::RMI_Partielle);
  EXPECT_EQ(Disponibilites(salle), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
  // The group keeps the weeks its room holds.
  ASSERT_FALSE(service->EnleverUneDisponibilite(groupe, GD::GRDisponibilite, TD::DepuisEntier64(s12), 0, 0, 4, 7, r));
  EXPECT_EQ(r, RMD::RMI_Partielle);
  EXPECT_EQ(Disponibilites(groupe), (std::vector<std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>>{{D, 4, 7, s12}}));
}

TEST_F(ServiceRessource, SuppressionEtSaCascade) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  RMD r = RMD::RMI_Erreur;
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  std::vector<std::string> etapes;
  auto noter = [&](const char* etape) { return [&, etape](auto...) { etapes.push_back(etape); }; };
  TPortsServiceRessource ports;
  ports.SupprimerPartitions = noter("partitions");
  ports.DetacherDesProgrammes = [&](uint32_t) {
    etapes.push_back("programmes");
    RefuserService<TResultatBaseContexteIncorrect>();
  };
  TypePortRelations relations;
  relations.ElevesDeLaRessource = [&](uint32_t r) { return r == prof ? TCardinalDynArray{} : TCardinalDynArray{7, 8}; };
  InstallerPortRelations(relations);
  ports.RetirerEleve = noter("eleve");
  ports.EnleverSousFamilles = noter("familles");
  ports.SupprimerApports = noter("apports");
  ports.SupprimerRelationsCours = noter("cours");
  InstallerPortsServiceRessource(ports);
  ASSERT_FALSE(service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, TD::DepuisEntier64(Semaines({1})), 0, 0, 0,
                                                1, r));
  // A missing resource: success and nothing changed.
  EXPECT_FALSE(service->Supprimer(9999));
  // A default article: refused, the refusal underneath.
  try {
    service->Supprimer(NumeroRessourceParDefautDuGenre(G::Classe));
    ADD_FAILURE();
  } catch (EResultat& e) {
    EXPECT_TRUE(Porte<TResultatBaseSuppressionImpossible>(e));
    EXPECT_TRUE(PorteSous<TResultatBaseArticleParDefaut>(e));
  }
  // A class with students: its students leave it, programmes' refusals are
  // ignored, the cascade runs in order, everything pointing at it goes.
  ASSERT_FALSE(service->Supprimer(classe));
  EXPECT_FALSE(TRessource::Existe(classe));
  EXPECT_EQ(etapes, (std::vector<std::string>{"partitions", "programmes", "eleve", "eleve", "familles", "apports",
                                              "cours"}));
  EXPECT_FALSE(ExisteRelationEntreRessources(classe, td));
  EXPECT_EQ(NumeroLibelleDeClasse(classe), 0u);
  // A refusal met on the way is wrapped, and nothing is deleted.
  ports.RetirerEleve = [](uint32_t, uint32_t) { RefuserService<TResultatBaseDroitsInsuffisants>(); };
  InstallerPortsServiceRessource(ports);
  try {
    service->Supprimer(td);
    ADD_FAILURE();
  } catch (EResultat& e) {
    EXPECT_TRUE(Porte<TResultatBaseSuppressionImpossible>(e));
    EXPECT_TRUE(PorteSous<TResultatBaseDroitsInsuffisants>(e));
  }
  EXPECT_TRUE(TRessource::Existe(td));
  EXPECT_NE(NumeroLibelleDeClasse(td), 0u);
  // The array form records each failure under its resource.
  IPtr<IResultat> tableau = service->SupprimerTableau({prof, td}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(tableau);
  auto echecs = tableau.Query<IResultatOperationTableau>();
  ASSERT_TRUE(echecs);
  EXPECT_EQ(echecs->NombreSucces(), 1);
  EXPECT_EQ(echecs->NumerosEchecs()->GetNombreElements(), 1);
  EXPECT_FALSE(TRessource::Existe(prof));
  EXPECT_TRUE(Disponibilites(prof).empty());
}

TEST_F(ServiceRessource, ModifierGardeLeGenreEtLesReferences) {
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t salle = Salle("B12");
  auto modifier = [&](uint32_t n, const TypeRessourceXi& r) {
    TPossede<TObjetNetArticle> objet(Nouveau<TObjetNetArticle>(std::string("RESSOURCE"), &r));
    objet->SetCollecte(false);
    return service->Modifier(n, objet.get());
  };
  // A room's record written over a teacher is refused, whatever the rights.
  EXPECT_THROW(modifier(prof, Lire(salle)), EResultat);
  EXPECT_EQ(Lire(prof).genre, G::Professeur);
  // A record of the same kind replaces the whole record, its IDENT kept.
  TypeRessourceXi r = Lire(prof);
  const uint32_t ident = r.ident;
  r.nom.Definir("DURAND");
  r.ident = 12345;
  EXPECT_FALSE(modifier(prof, r));
  EXPECT_EQ(Lire(prof).nom.Texte(), "DURAND");
  EXPECT_EQ(Valeur(Lire(prof).ident), ident);
  // A reference to nothing is refused.
  r = Lire(prof);
  r.prof.civilite = 999;
  EXPECT_THROW(modifier(prof, r), EResultat);
}

TEST_F(ServiceRessource, UnNouveauNomSuitDansLesLiensDeComposition) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde", "2A");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  ASSERT_FALSE(service->ModifierNom(classe, "Seconde B"));
  ASSERT_FALSE(service->ModifierCode(classe, "2B"));
  uint32_t ab = 0, ba = 0;
  ASSERT_TRUE(RelationsEntreRessources(classe, td, ab, ba));
  TypeRelationRessourcesXi l{};
  XiLireDans(XiRelationRessources, ab ? ab : ba, &l);
  EXPECT_EQ(l.nom1.Texte(), "Seconde B");
  EXPECT_EQ(l.code1.Texte(), "2B");
  EXPECT_EQ(Lire(classe).nom.Texte(), "Seconde B");
  // Names are cut to the record's width.
  ASSERT_FALSE(service->ModifierNom(classe, std::string(40, 'x')));
  EXPECT_EQ(Lire(classe).nom.Texte(), std::string(30, 'x'));
}

// Renaming an array is one change under "cancel on error" only: the first
// failure undoes the names already given; otherwise each stands alone.
TEST_F(ServiceRessource, RenommerUnTableauSousChaqueOption) {
  const uint32_t a = Nouvelle(G::Professeur, "A", "CA"), b = Nouvelle(G::Professeur, "B", "CB");
  struct Cas {
    TypeOptionOperationTableau option;
    bool leve;
    const char* nomA;
    const char* nomB;
  };
  const Cas cas[] = {
      {OOT_AnnulerSiErreur, true, "A", "B"},
      {OOT_ContinuerSiErreur, false, "X", "X"},
      {OOT_ContinuerSiErreurRetourSucces, false, "X", "X"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.option));
    ASSERT_FALSE(service->ModifierNom(a, "A"));
    ASSERT_FALSE(service->ModifierNom(b, "B"));
    IPtr<IResultat> r;
    try {
      r = service->ModifierNomTableau({a, 9999, b}, "X", c.option);
      EXPECT_FALSE(c.leve);
    } catch (EResultat& e) {
      EXPECT_TRUE(c.leve);
      r = e.GetResultat();
    }
    auto tableau = r.Query<IResultatOperationTableau>();
    ASSERT_TRUE(tableau);
    EXPECT_EQ(tableau->NumerosEchecs()->GetNombreElements(), 1);
    EXPECT_TRUE(tableau->NumerosEchecs()->Contient(9999));
    EXPECT_EQ(Lire(a).nom.Texte(), c.nomA);
    EXPECT_EQ(Lire(b).nom.Texte(), c.nomB);
  }
}

TEST_F(ServiceRessource, IdentifiantsUniquesParGenre) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t p = NouvellePartition(classe, "A");
  const uint32_t td1 = Nouvelle(G::TD, "TD1", "", p), td2 = Nouvelle(G::TD, "TD2", "", p);
  ASSERT_FALSE(service->ModifierIdentifiant(classe, "ID-C"));
  ASSERT_FALSE(service->ModifierIdentifiant(td1, "ID-T"));
  struct Cas {
    const char* pourquoi;
    uint32_t ressource;
    std::string identifiant;
    bool (*refus)(const EResultat&);
    std::string apres;
  };
  const Cas cas[] = {
      {"its own identifier again", td1, "ID-T", nullptr, "ID-T"},
      {"a class's identifier", td2, "ID-C", &Porte<TResultatBaseModificationImpossible>, ""},
      {"another TD's identifier", td2, "ID-T", &Porte<TResultatBaseIdentifiantDejaAffecte>, ""},
      {"a free identifier", td2, "ID-2", nullptr, "ID-2"},
      {"an empty identifier clears it", td1, "", nullptr, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    try {
      service->ModifierIdentifiant(c.ressource, c.identifiant);
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
    EXPECT_EQ(Lire(c.ressource).identifiant.Texte(), c.apres);
  }
}

TEST_F(ServiceRessource, MatieresEtProtections) {
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MATH");
  uint32_t matiere = 0, autre = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  m.Code.Definir("PHYS");
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, autre));
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t salle = Salle("B12");
  struct Cas {
    const char* pourquoi;
    std::function<IPtr<IResultat>()> appel;
    bool (*refus)(const EResultat&);
  };
  uint32_t n = 0;
  const Cas cas[] = {
      {"a subject for the teacher", [&] { return service->AjouterMatiere(prof, matiere, G::Professeur, n, 0); }, nullptr},
      {"twice", [&] { return service->AjouterMatiere(prof, matiere, G::Professeur, n, 0); },
       &Porte<TResultatBaseCreationImpossible>},
      {"the kind given is not the resource's", [&] { return service->AjouterMatiere(prof, autre, G::Classe, n, 0); },
       &Porte<TResultatBaseContexteIncorrect>},
      {"rooms take no subject", [&] { return service->AjouterMatiere(salle, autre, G::Salle, n, 0); },
       &Porte<TResultatBaseContexteIncorrect>},
      {"a subject the teacher does not have", [&] { return service->EnleverMatiere(prof, G::Professeur, autre); },
       &Porte<TResultatBaseArticleInexistant>},
      {"the subject it has", [&] { return service->EnleverMatiere(prof, G::Professeur, matiere); }, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pourquoi);
    try {
      EXPECT_FALSE(c.appel());
      EXPECT_EQ(c.refus, nullptr);
    } catch (EResultat& e) {
      ASSERT_NE(c.refus, nullptr);
      EXPECT_TRUE(c.refus(e));
    }
  }
  TCardinalDynArray relations;
  EXPECT_EQ(RelationsDeLaRessource(prof, relations), 0u);
  // Protections: entries added for groups and users, then all withdrawn;
  // withdrawing a name the room does not have is reported.
  ASSERT_FALSE(service->AjouterProtectionsAuTableau({salle}, {"Profs"}, {"SPR"}, OOT_AnnulerSiErreur));
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::Grp), std::vector<std::string>{"Profs"});
  EXPECT_EQ(ListerNomsAutorises(salle, TypeGenreAdministre::User).size(), 1u);
  EXPECT_TRUE(service->EnleverProtections(salle, {"Autres"}, {}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(service->EnleverToutesLesProtections(salle, OOT_AnnulerSiErreur));
  EXPECT_TRUE(ListerNomsAutorises(salle, TypeGenreAdministre::Grp).empty());
  EXPECT_TRUE(ListerNomsAutorises(salle, TypeGenreAdministre::User).empty());
}

TEST_F(ServiceRessource, ChaqueEntreeDemandeSonDroit) {
  const uint32_t classe = Nouvelle(G::Classe, "Seconde");
  const uint32_t td = Nouvelle(G::TD, "TD1", "", NouvellePartition(classe, "A"));
  const uint32_t td2 = Nouvelle(G::TD, "TD2", "", NouvellePartition(classe, "B"));
  const uint32_t prof = Nouvelle(G::Professeur, "DUPONT");
  const uint32_t groupe = Nouvelle(G::Groupe, "Chorale");
  const uint32_t ressources = Ressources()->NombreArticles();
  DefinirLoginCourant("");
  const TD s1 = TD::DepuisEntier64(Semaines({1}));
  RMD r = RMD::RMI_Erreur;
  uint32_t n = 0;
  const std::pair<const char*, std::function<void()>> appels[] = {
      {"CreerRessource", [&] { service->CreerRessource(G::Professeur, "", "X", "", 0, false, 0, n); }},
      {"Dupliquer", [&] { service->Dupliquer(classe, 0, n); }},
      {"AjouterLien", [&] { service->AjouterLien(td, td2, false, n); }},
      {"SupprimerLien", [&] { service->SupprimerLien(td, td2, true); }},
      {"AjouterLibelleClasse", [&] { service->AjouterLibelleClasse(classe, "X", n); }},
      {"Supprimer", [&] { service->Supprimer(prof); }},
      {"ModifierNom", [&] { service->ModifierNom(prof, "X"); }},
      {"ModifierEffectifSaisi", [&] { service->ModifierEffectifSaisi(classe, 3); }},
      {"ModifierCalendrier", [&] { service->ModifierCalendrier(classe, 0); }},
      {"AjouterUneDisponibilite", [&] { service->AjouterUneDisponibilite(prof, GD::GRDisponibilite, s1, 0, 0, 0, 1, r); }},
      {"AjouterDisponibilite", [&] { service->AjouterDisponibilite(prof, 0, 1, s1, GD::GRDisponibilite); }},
      {"SupprimerDisponibilites", [&] { service->SupprimerDisponibilites(prof); }},
      {"ModifierLiensSelonEleves", [&] { classes->ModifierLiensSelonEleves(classe, false); }},
  };
  for (const auto& [nom, appel] : appels) {
    SCOPED_TRACE(nom);
    try {
      appel();
      ADD_FAILURE();
    } catch (EResultat& e) {
      EXPECT_TRUE(Porte<TResultatBaseDroitsInsuffisants>(e) || PorteSous<TResultatBaseDroitsInsuffisants>(e) ||
                  Porte<TResultatBaseModificationImpossible>(e));
    }
  }
  EXPECT_EQ(Ressources()->NombreArticles(), ressources);
  // A TD's availabilities are refused to everyone; a group asks for no right.
  DefinirLoginCourant("SPR");
  EXPECT_THROW(service->AjouterUneDisponibilite(td, GD::GRDisponibilite, s1, 0, 0, 0, 1, r), EResultat);
  DefinirLoginCourant("");
  EXPECT_FALSE(service->AjouterUneDisponibilite(groupe, GD::GRDisponibilite, s1, 0, 0, 0, 1, r));
  EXPECT_EQ(Disponibilites(groupe).size(), 1u);
}

// A class, the classes of an array and a teacher cross a connection as
// resource identifiers.
TEST_F(ServiceRessource, ChaqueNumeroDArticleASaTable) {
  TProxyAutoService* proxy = ProxyDe(base_->ListeProxiesServices(), IServiceClasse::IID);
  VerifierTables<IServiceClasse>(proxy);
  EXPECT_EQ(TableArgument(proxy, "Creer", "ANumeroCree"), "RESSOURCE");
  EXPECT_EQ(TableArgument(proxy, "ModifierLiensSelonElevesDuTableauDeClasses", "ATableauClasses"), "RESSOURCE");
  EXPECT_EQ(TableArgument(proxy, "SupprimerDiplomePreferentiel", "ANumeroProfesseur"), "RESSOURCE");
  // Inherited from the resource contract.
  EXPECT_EQ(TableArgument(proxy, "AjouterLibelleClasse", "ANumeroCree"), "LIBELLECLASSE");
}

}  // namespace
}  // namespace vt::essai
