// The room service through its contract: the refusals of a room group's
// count, group membership, the site of a group and its rooms, labels, the
// right it asks, and the tables of its proxy's arguments.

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
#include "tests/services/impl/salles/BaseSalles.h"

namespace vt::essai {
namespace {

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
