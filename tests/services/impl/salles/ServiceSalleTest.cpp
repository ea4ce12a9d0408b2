// The room service through its contract: the refusals of a room group's
// count, group membership, the site of a group and its rooms, labels, the
// right it asks, and the generation that gives a group's courses concrete
// rooms, with the scoring that chooses them.

#include "services/impl/ImplServiceVT_Salle.h"

#include <gtest/gtest.h>

#include <map>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/libelles/SupLibelles.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "domain/occupation/Occupation.h"
#include "domain/sites/SingletonSites.h"
#include "services/impl/ImplServiceVT_Site.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"

namespace vt::essai {
namespace {

class ServiceSalles : public ServiceCours {
 protected:
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    EnregistrerTablesLibelles();
    EnregistrerTableProtectionRessource();
    EnregistrerTableRelationRessourceMatiere();
    EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
    EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
    EnregistrerFabriqueParametres("TParametresSite",
                                  [](TNetBase* base) -> TParametresBase* { return Nouveau<TParametresSite>(base); });
  }
  void SetUp() override {
    ServiceCours::SetUp();
    acces = PortAccesRessources();
    auto* proxies = base_->ListeProxiesServices();
    Nouveau<TServiceRessource>(proxies, base_.get());
    Nouveau<TServiceSalle>(proxies, base_.get());
    Nouveau<TServiceSite>(proxies, base_.get());
    CompleterPortsRessourceSalles();
    salles = ServiceSalleDeListe(proxies);
    ressources = ServiceRessourceDeListe(proxies);
    sites = ServiceSiteDeListe(proxies);
  }
  void TearDown() override {
    salles = nullptr;
    ressources = nullptr;
    sites = nullptr;
    InstallerPortsServiceRessource({});
    InstallerPortAccesRessources(acces);
    ServiceCours::TearDown();
    XiSites = XiTrajetsSites = nullptr;
  }

  uint32_t Nouvelle(const std::string& nom, uint32_t capacite = 0) {
    uint32_t n = 0;
    EXPECT_FALSE(salles->Creer(nom.substr(0, 4), nom, capacite, n)) << nom;
    return n;
  }
  // A group of that count holding the rooms given.
  uint32_t Groupe(const std::string& nom, uint32_t nombre, std::initializer_list<uint32_t> membres = {}) {
    const uint32_t g = Salle(nom, nombre);
    for (uint32_t m : membres) EXPECT_NE(Lier(g, m), 0u);
    return g;
  }
  static TypeRessourceXi Lue(uint32_t n) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    return r;
  }
  static TCardinalDynArray Membres(uint32_t g) {
    TCardinalDynArray m;
    TSalle::SallesDuGroupe(g, m);
    std::sort(m.begin(), m.end());
    return m;
  }
  uint32_t NouveauSite(const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(sites->Creer(nom, TColor(1), n));
    return n;
  }
  // The weeks of the course's relations to the resource.
  static uint64_t SemainesDe(uint32_t cours, uint32_t ressource) {
    TCardinalDynArray liste;
    RelationsRessourceCours(ressource, cours, liste);
    uint64_t s = 0;
    for (uint32_t n : liste) {
      TypeRelationCoursXi r{};
      TRelationCours::Lire(n, r);
      s |= r.semaines;
    }
    return s;
  }

  TypePortAccesRessources acces;
  IPtr<IServiceSalle> salles;
  IPtr<IServiceRessource> ressources;
  IPtr<IServiceSite> sites;
};

// Each situation of a room count change, from a plain room or a group, with
// what the group's courses need; the count is written only when accepted.
TEST_F(ServiceSalles, RoomCountChangesAreAcceptedOrRefusedByTheirSituation) {
  uint32_t necessaires = 0, coursDeLaSalle = 0;
  bool chevauchement = false;
  TypePortAccesRessources p = acces;
  p.SallesNecessairesDuGroupe = [&](uint32_t) { return necessaires; };
  p.NombreCoursDeLaSalle = [&](uint32_t) { return coursDeLaSalle; };
  p.ChevauchementCoursDeLaSalle = [&](uint32_t) { return chevauchement; };
  InstallerPortAccesRessources(p);

  struct Cas {
    const char* quoi;
    uint32_t nombre;
    uint32_t membres;
    bool dansUnGroupe;
    uint32_t nouveau;
    uint32_t necessaires, cours;
    bool chevauchement;
    std::string refus;
  };
  const Cas cas[] = {
      {"zero rooms", 1, 0, false, 0, 0, 0, false, "TResultatBaseModificationImpossible"},
      {"a room becomes a group", 1, 0, false, 3, 0, 0, false, ""},
      {"a group's member cannot become a group", 1, 0, true, 2, 0, 0, false, "TResultatBaseRessourceDansGroupe"},
      {"a group grows", 2, 0, false, 5, 0, 0, false, ""},
      {"a group shrinks to what its courses need", 4, 0, false, 3, 3, 0, false, ""},
      {"a group shrinks below what its courses need", 4, 0, false, 2, 3, 0, false,
       "TResultatBaseNombreSallesTropFaible"},
      {"a group with its rooms cannot become a room", 3, 2, false, 1, 0, 0, false,
       "TResultatBaseGroupeDeSalleNonVide"},
      {"a group used by two courses", 3, 0, false, 1, 0, 2, false, "TResultatBasePlusDUneSalleUtilisee"},
      {"a group used twice at once", 3, 0, false, 1, 0, 1, true, "TResultatBasePlusDUneSalleSimultanee"},
      {"a group used once", 3, 0, false, 1, 0, 1, false, ""},
  };
  int i = 0;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    const std::string nom = "S" + std::to_string(++i);
    const uint32_t s = Salle(nom, c.nombre);
    for (uint32_t m = 0; m < c.membres; ++m) Lier(s, Salle(nom + "m" + std::to_string(m)));
    if (c.dansUnGroupe) Lier(Salle(nom + "g", 4), s);
    necessaires = c.necessaires;
    coursDeLaSalle = c.cours;
    chevauchement = c.chevauchement;
    EXPECT_EQ(Refus([&] { salles->ModifierNombreSalles(s, c.nouveau); }), c.refus);
    EXPECT_EQ(Lue(s).salle.nombreSalles, c.refus.empty() ? c.nouveau : c.nombre);
  }
  EXPECT_EQ(Refus([&] { salles->ModifierNombreSalles(prof, 2); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] { salles->ModifierNombreSalles(prof, 0); }), "TResultatBaseModificationImpossible");
  EXPECT_EQ(Refus([&] { salles->ModifierNombreSalles(salle + 500, 2); }), "TResultatBaseArticleInexistant");

  // The array runs each element on its own under "continue".
  const uint32_t a = Salle("TA"), b = Salle("TB");
  IPtr<IResultat> r = salles->ModifierNBSalleDuTableau({a, prof, b}, 2, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(Lue(a).salle.nombreSalles, 2u);
  EXPECT_EQ(Lue(b).salle.nombreSalles, 2u);
}

// Joining a group moves a room from its former group; the group must have
// room for every listed room, and one refused room keeps the whole array.
TEST_F(ServiceSalles, GroupMembershipMovesRoomsAsOneChange) {
  const uint32_t a = Nouvelle("A101"), b = Nouvelle("A102"), c = Nouvelle("A103"), d = Nouvelle("A104");
  const uint32_t plein = Groupe("PLEIN", 4, {a, b, c});
  const uint32_t autre = Groupe("AUTRE", 4);
  EXPECT_EQ(Refus([&] { salles->ModifierGroupeDeSalleDuTableau({d, salle}, plein, OOT_ContinuerSiErreur); }),
            "TResultatBaseNombreSallesTropFaible");
  EXPECT_EQ(Membres(plein), (TCardinalDynArray{a, b, c}));

  ASSERT_FALSE(salles->ModifierGroupeDeSalleDuTableau({a, d}, autre, OOT_ContinuerSiErreur));
  EXPECT_EQ(Membres(autre), (TCardinalDynArray{a, d}));
  EXPECT_EQ(Membres(plein), (TCardinalDynArray{b, c}));

  // A teacher in the list refuses the call and the room before it stays put.
  EXPECT_EQ(Refus([&] { salles->ModifierGroupeDeSalleDuTableau({b, prof}, autre, OOT_ContinuerSiErreur); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Membres(plein), (TCardinalDynArray{b, c}));
  EXPECT_EQ(Refus([&] { salles->ModifierGroupeDeSalleDuTableau({plein}, autre, OOT_ContinuerSiErreur); }),
            "TResultatBaseContexteIncorrect");

  ASSERT_FALSE(salles->ModifierGroupeDeSalleDuTableau({b}, 0, OOT_AnnulerSiErreur));
  EXPECT_EQ(Membres(plein), TCardinalDynArray{c});
  EXPECT_EQ(TSalle::GroupeDeLaSalle(b), 0u);

  EXPECT_EQ(Refus([&] { salles->DissocierLesSallesDuGroupe(a); }), "TResultatBaseModificationImpossible");
  ASSERT_FALSE(salles->DissocierLesSallesDuGroupe(autre));
  EXPECT_TRUE(Membres(autre).empty());
}

// A group's new site reaches its rooms in the same change; its present site
// changes nothing, not even its rooms'.
TEST_F(ServiceSalles, AGroupsSiteReachesItsRooms) {
  const uint32_t nord = NouveauSite("Nord"), sud = NouveauSite("Sud");
  const uint32_t a = Nouvelle("B1"), b = Nouvelle("B2");
  const uint32_t g = Groupe("GB", 2, {a, b});
  ASSERT_FALSE(salles->ModifierSite(g, nord));
  EXPECT_EQ(Lue(a).salle.site, nord);
  EXPECT_EQ(Lue(b).salle.site, nord);

  ASSERT_FALSE(salles->ModifierSite(b, sud));
  ASSERT_FALSE(salles->ModifierSite(g, nord));
  EXPECT_EQ(Lue(b).salle.site, sud) << "the group did not change, so neither do its rooms";

  EXPECT_EQ(Refus([&] { salles->ModifierSite(g, sud + 40); }), "TResultatBaseArticleInexistant");
  EXPECT_EQ(Refus([&] { salles->ModifierSite(prof, sud); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Lue(g).salle.site, nord);
  ASSERT_FALSE(salles->ModifierSite(g, 0));
  EXPECT_EQ(Lue(a).salle.site, 0u);
}

// A new room gets its empty label through the resource service; the label is
// one per room, replaced and cut to 73 characters; deleting the room takes
// its label and frees its group's rooms.
TEST_F(ServiceSalles, LabelsAndTheRoomStepsOfTheResourceService) {
  const uint32_t a = Nouvelle("C1");
  const uint32_t libelle = NumeroLibelleDeSalle(a);
  ASSERT_NE(libelle, 0u);
  uint32_t n = 0;
  ASSERT_FALSE(salles->AjouterLibelleSalle(a, "Salle de chimie", n));
  EXPECT_EQ(n, libelle);
  ASSERT_FALSE(salles->AjouterLibelleSalle(a, std::string(80, 'x'), n));
  EXPECT_EQ(n, libelle);
  EXPECT_EQ(NomCompletSalleDeRessource(a), std::string(73, 'x'));
  EXPECT_EQ(Refus([&] { salles->AjouterLibelleSalle(prof, "x", n); }), "TResultatBaseContexteIncorrect");

  const uint32_t b = Salle("C2");
  ASSERT_EQ(NumeroLibelleDeSalle(b), 0u);
  EXPECT_FALSE(salles->EffacerLibelleSalle(b));
  EXPECT_FALSE(salles->EffacerLibelleSalle(prof));

  const uint32_t g = Groupe("GC", 2, {a, b});
  ASSERT_FALSE(ressources->Supprimer(g));
  EXPECT_FALSE(TRessource::Existe(g));
  EXPECT_EQ(TSalle::GroupeDeLaSalle(a), 0u);
  ASSERT_FALSE(ressources->Supprimer(a));
  EXPECT_EQ(NumeroLibelleDeSalle(a), 0u);

  ASSERT_FALSE(salles->ModifierEmailResponsable(b, std::string(60, 'm')));
  EXPECT_EQ(Lue(b).salle.EmailResponsable().Texte(), std::string(50, 'm'));
}

TEST_F(ServiceSalles, ChangingRoomsAsksTheRight) {
  const uint32_t a = Nouvelle("D1");
  const uint32_t g = Groupe("GD", 2, {a});
  ConnecterEnConsultation("LECTEUR");
  uint32_t n = 0;
  for (auto appel : std::initializer_list<std::function<void()>>{
           [&] { salles->ModifierNombreSalles(a, 3); },
           [&] { salles->ModifierSite(a, 0); },
           [&] { salles->AjouterLibelleSalle(a, "x", n); },
           [&] { salles->EffacerLibelleSalle(a); },
           [&] { salles->ModifierEmailResponsable(a, "x@y"); },
           [&] { salles->ModifierGroupeDeSalleDuTableau({a}, 0, OOT_AnnulerSiErreur); },
           [&] { salles->GenererSallesDuGroupe(g, {a}, DomainePlein); },
       })
    EXPECT_EQ(Refus(appel), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Lue(a).salle.nombreSalles, 1u);
  EXPECT_EQ(TSalle::GroupeDeLaSalle(a), g);
}

// ---- Choice of a room -------------------------------------------------------------------------

// A room's occupation from a list of (week, place) -> code; weeks 0 stand for every week.
struct Occupation {
  std::map<std::pair<uint32_t, uint32_t>, uint32_t> codes;
  uint32_t operator()(uint32_t k, uint32_t p) const {
    if (auto it = codes.find({k, p}); it != codes.end()) return it->second;
    if (auto it = codes.find({0, p}); it != codes.end()) return it->second;
    return 0;
  }
};

TEST(ChoixSalle, TheLongestRunThenTheBestScoreThenTheFirstRoom) {
  using O = Occupation;
  constexpr uint64_t S12 = (1u << 1) | (1u << 2);
  struct Cas {
    const char* quoi;
    uint32_t place;  // of a day of 10 places; the course lasts 2
    std::vector<O> salles;
    std::vector<uint64_t> dejaUtilisees;
    int32_t attendu;
    uint64_t semaines;
    int64_t score;
  };
  const Cas cas[] = {
      // First place of the day: 400, two free places: 2.
      {"free room at the start of a day", 10, {O{}}, {}, 0, S12, 2 * 402},
      {"an occupied place after the span is worth 400", 10, {O{}, O{{{{0, 12}, 7}}}}, {}, 1, S12, 2 * 802},
      {"equal scores keep the first room", 10, {O{}, O{}}, {}, 0, S12, 2 * 402},
      {"a longer run beats a better score", 10, {O{{{{0, 12}, 7}, {{2, 10}, 8}}}, O{}}, {}, 1, S12, 2 * 402},
      {"occupied at the first place in the first week: never", 10, {O{{{{1, 10}, 9}}}}, {}, -1, 0, 0},
      {"a week next to one the course already has: 1000", 10, {O{}, O{}}, {0, 1u << 3}, 1, S12, 402 + 1402},
      {"an unavailable place costs 10", 10, {O{{{{0, 11}, BitIndispo}}}}, {}, 0, S12, 2 * (400 + 1 - 10)},
      // Mid-day: nothing for the start, 2 places, nothing after.
      {"a course just before brings its shared resources", 13, {O{{{{0, 12}, 5}}}}, {}, 0, S12, 2 * (400 + 2 + 300)},
      {"a blocked span ends the free places", 13, {O{{{{0, 14}, 6}}}}, {}, 0, S12, 2 * 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    std::vector<TypeCandidatSalle> candidats;
    for (size_t i = 0; i < c.salles.size(); ++i)
      candidats.push_back({uint32_t(100 + i), i < c.dejaUtilisees.size() ? c.dejaUtilisees[i] : 0, c.salles[i]});
    const TypeChoixSalle choix = ChoisirSalleDuGroupe({c.place, 2, 10}, S12, candidats, [](uint32_t voisin, uint32_t) {
      return voisin == 5 ? 300 : 0;  // a teacher and a class in common
    });
    EXPECT_EQ(choix.candidat, c.attendu);
    EXPECT_EQ(choix.semaines, c.semaines);
    EXPECT_EQ(choix.score, c.score);
  }
}

// ---- Generation ---------------------------------------------------------------------------------

class GenerationSalles : public ServiceSalles {
 protected:
  void SetUp() override {
    ServiceSalles::SetUp();
    r1 = Nouvelle("R1");
    r2 = Nouvelle("R2");
    g = Groupe("GR", 2, {r1, r2});
  }
  // A course placed at the place on weeks 1 to 4, using the resource on those weeks.
  uint32_t Place(uint32_t place, uint32_t ressource, uint64_t semaines = Sem(1, 4),
                 TypeEtatCours etat = TypeEtatCours::Pose) {
    const uint32_t c = Cours(Sem(1, 4), Sem(1, 4), etat, false, place);
    Relation(c, ressource, semaines);
    return c;
  }
  uint32_t r1 = 0, r2 = 0, g = 0;
};

// R2 is taken in week 1 and R1 in week 3: the course takes R1 for weeks 1-2,
// then R2 for weeks 3-4, and no longer uses the group.
TEST_F(GenerationSalles, EachRunOfWeeksGetsTheRoomFreeForLongest) {
  const uint32_t c = Place(0, g);
  Place(0, r2, Sem(1, 1));
  Place(0, r1, Sem(3, 3));
  const uint32_t horsGrille = Place(0, g, Sem(1, 4), TypeEtatCours::APoser);
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r1), Sem(1, 2));
  EXPECT_EQ(SemainesDe(c, r2), Sem(3, 4));
  EXPECT_EQ(SemainesDe(c, g), 0u);
  EXPECT_EQ(SemainesDe(horsGrille, g), Sem(1, 4)) << "a course not placed is left alone";
}

// Only the weeks asked for are given rooms; the others keep the group.
TEST_F(GenerationSalles, OnlyTheWeeksAskedForChange) {
  const uint32_t c = Place(0, g);
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r2, r1}, TypeDomaineHebdomadaire::Plage(3, 4)));
  EXPECT_EQ(SemainesDe(c, r2), Sem(3, 4));
  EXPECT_EQ(SemainesDe(c, g), Sem(1, 2));
}

// With every chosen room taken at the course's first place, the generation
// stops with a refusal instead of looking for ever.
TEST_F(GenerationSalles, NoFreeRoomIsRefused) {
  const uint32_t c = Place(2, g);
  Place(2, r1, Sem(1, 1));
  Place(1, r2, Sem(1, 4));
  EXPECT_EQ(Refus([&] { salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein); }),
            "TResultatBaseModificationImpossible");
  EXPECT_EQ(SemainesDe(c, g), Sem(1, 4));
  EXPECT_EQ(Refus([&] { salles->GenererSallesDuGroupe(r1, {r2}, DomainePlein); }), "TResultatBaseContexteIncorrect");
}

// A course that starts later within the span gives its room up, gets the
// group back, then in the next pass the room left free at its first place.
TEST_F(GenerationSalles, ACourseInTheWayIsGivenAnotherRoom) {
  const uint32_t c = Place(1, g, Sem(1, 1));
  const uint32_t gene = Place(2, r1, Sem(1, 1));
  Place(0, r2, Sem(1, 1));
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r1), Sem(1, 1));
  EXPECT_EQ(SemainesDe(c, g), 0u);
  EXPECT_EQ(SemainesDe(gene, r1), 0u);
  EXPECT_EQ(SemainesDe(gene, r2), Sem(1, 1));
  EXPECT_EQ(SemainesDe(gene, g), 0u);
}

// R1 is unavailable from the last two places of day 0 to the second place
// of day 1, one record across the end of the day: at the start of day 1
// it costs, and the course takes R2.
TEST_F(GenerationSalles, AnUnavailabilityAcrossTheEndOfADayCountsOnTheNextDay) {
  const uint32_t p = PlacesParJour();
  const uint32_t c = Place(p, g);
  TypeDisponibiliteXi d{};
  d.Article = r1;
  d.Genre = GRDisponibilite;
  d.PlaceDebut = p - 2;
  d.PlaceFin = p + 1;
  d.Domaine = Sem(1, 4);
  uint32_t n = 0;
  ASSERT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  ASSERT_FALSE(salles->GenererSallesDuGroupe(g, {r1, r2}, DomainePlein));
  EXPECT_EQ(SemainesDe(c, r2), Sem(1, 4));
  EXPECT_EQ(SemainesDe(c, r1), 0u);
}

TEST_F(ServiceSalles, EachArticleNumberArgumentHasItsTable) {
  TProxyAutoService* proxy = ProxyDe(base_->ListeProxiesServices(), IServiceSalle::IID);
  VerifierTables<IServiceSalle>(proxy);
  VerifierTablesAttendues({
      {proxy, "Creer", "ANumeroCree", "RESSOURCE"},
      {proxy, "AjouterLibelleSalle", "ANumeroCree", "LIBELLESALLE"},
      {proxy, "ModifierSiteDuTableau", "ANumeroSite", "SITE"},
      {proxy, "ModifierGroupeDeSalleDuTableau", "ANumeroGroupe", "RESSOURCE"},
      {proxy, "GenererSallesDuGroupe", "ANumeroGroupeDeSalles", "RESSOURCE"},
      {proxy, "GenererSallesDuGroupe", "ASallesChoisies", "RESSOURCE"},
      // Inherited from the resource contract.
      {proxy, "AjouterMatiere", "ANumeroCree", "RELATIONRESSOURCEMATIERE"},
  });
}

}  // namespace
}  // namespace vt::essai
