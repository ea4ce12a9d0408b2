/*
 * Checks how a request's duration and place are rescaled when the time grid changes, and how
 * stored requests and their recipients are converted and listed. The grid test needs no base: it
 * sets the process-wide current and former grids, adapts requests held in memory, then restores
 * both grids. The other tests share a fixture that creates one requesting resource, and pass the
 * record numbers its makers return to the listing functions.
 */
#include "data/reservations/SupDemandeReservation.h"

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

using namespace essai;

// 62 is 2 + 4 + 8 + 16 + 32, bits 1 to 5, so bit 0 is not one of the working days.
constexpr TypeEnsembleJours LundiAVendredi = 62;

TEST(DemandesReservation, AdaptationALaGrilleDUneConversion) {
  TJoursOuvres ouvres(LundiAVendredi);
  TTempsVT::InstallerContexte(&ouvres, 0, 0, 0);
  DefinirGrille(20, 10);                           // 2 places an hour
  // The old grid is the process's: given back at the end for the tests after this one.
  const uint32_t placesAnciennes = PlacesParJourAncienneGrille(), parHeureAnciennes = PlacesParHeureAncienneGrille();
  const TypeEnsembleJours joursAnciens = JoursOuvresAncienneGrille().Jours();
  DefinirAncienneGrille(40, 4, JoursLundiASamedi);  // from 4 places an hour, Monday to Saturday
  struct Cas {
    uint32_t duree, place, dureeAttendue, placeAttendue;
  };
  // Durations are halved, as 40 places a day become 20. A place is split into day and position
  // first: 1 * 40 + 8 is day 1, position 8, and becomes day 1, position 4. With 38 the position
  // becomes 19, and 19 + 2 goes past the 20 places of the day.
  const Cas cas[] = {
      {4, 1 * 40 + 8, 2, 1 * 20 + 4},    // half the places: duration and place in the day
      {1, 0, 1, 0},                      // never a duration of 0
      {400, 0, 20, 0},                   // at most a day
      {4, 5 * 40 + 8, 2, PlaceAucune},   // Saturday is no longer a working day
      {4, 38, 2, PlaceAucune},           // would end past the day
      {4, PlaceAucune, 2, PlaceAucune},  // a request without place keeps none
  };
  for (const Cas& c : cas) {
    TypeDemandeReservationXi d{};
    d.DureeDemande = c.duree;
    d.Place = c.place;
    AdapterDemandeALaGrille(d);
    EXPECT_EQ(d.DureeDemande, c.dureeAttendue) << c.place;
    EXPECT_EQ(d.Place, c.placeAttendue) << c.place;
  }
  // The context was given the address of a local variable, so it is cleared before this test
  // returns.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  InitialiserGrille();
  DefinirAncienneGrille(placesAnciennes, parHeureAnciennes, joursAnciens);
}

class Demandes : public BaseTables {
 protected:
  // The tables are registered before the base is set up, and the requester is created after it,
  // once RESSOURCE can be looked up.
  void SetUp() override {
    EnregistrerTablesDemandesReservation();
    BaseTables::SetUp();
    demandeur = static_cast<TTableRessourcesEssai*>(Table("RESSOURCE"))->Creer(1, "P1");
  }
  // Returns the new record's number; CreerArticle gives a non-null result on failure, which
  // becomes 0 here.
  uint32_t Demande(uint8_t etat, uint64_t semaines, uint8_t extrait = 1) {
    TypeDemandeReservationXi d;
    InitialiserDemandeReservation(d);
    d.Demandeur = demandeur;
    d.EtatDemande = etat;
    d.DomaineDemande = semaines;
    d.Place = PlaceAucune;
    d.Extrait = extrait;
    uint32_t n = 0;
    return Table("DEMRESERVATION")->CreerArticle(&d, n) ? 0 : n;
  }
  uint32_t Destinataire(uint32_t demande, const TypeAdministre& a) {
    TypeDestinataireXi d{};
    d.Demande = demande;
    d.Administre = a;
    uint32_t n = 0;
    return Table("DEMRESERVATIONDESTINATAIRE")->CreerArticle(&d, n) ? 0 : n;
  }
  uint32_t demandeur = 0;
};

TEST_F(Demandes, EnregistrementEtExtraction) {
  const uint32_t n = Demande(0, TypeDomaineHebdomadaire::Plage(3, 4).Semaines(), 0);
  ASSERT_NE(n, 0u);
  const std::string stocke = Stocke(Table("DEMRESERVATION"), n);
  ASSERT_EQ(stocke.size(), 102u);
  EXPECT_EQ(stocke.substr(0, 4), Zeros(4));
  // The record holds the requester's number, the stored bytes its IDENT.
  EXPECT_EQ(stocke.substr(8, 4), OctetsDe(Table("RESSOURCE")->IdentDeNumero(demandeur)));
  std::vector<uint8_t> xi = Converti(Table("DEMRESERVATION"), stocke);
  TypeDemandeReservationXi relu;
  std::memcpy(&relu, xi.data(), sizeof relu);
  EXPECT_EQ(relu.Extrait, 1) << "a request read belongs to the extraction whatever it was";
  EXPECT_EQ(PremiereSemaineDemande(n), 3);
  EXPECT_EQ(TexteEtatDemande(3), "tdrDemandeRefusee");
  EXPECT_EQ(TexteEtatDemande(9), "");
}

TEST_F(Demandes, ListesParEtatSemainesEtDestinataires) {
  const uint64_t s5 = TypeDomaineHebdomadaire::Plage(5, 5).Semaines();
  const uint32_t a = Demande(0, s5);
  const uint32_t b = Demande(2, s5, 0);
  const uint32_t c = Demande(0, TypeDomaineHebdomadaire::Plage(9, 9).Semaines());
  // The states are a bit set: 0b101 takes states 0 and 2, hence a and b, while c falls out by its
  // week, 9.
  EXPECT_EQ(ListerDemandesDuDomaine(0b101, s5), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(ListerDemandesSelonExtraction(1, 0xFF, s5 | TypeDomaineHebdomadaire::Plage(9, 9).Semaines()),
            (std::vector<uint32_t>{a, c}));

  TypeAdministre groupe;
  TypeAdministre::Creer(0, "Profs", groupe);
  TypeAdministre utilisateur;
  TypeAdministre::Creer(1, "Profs", utilisateur);
  ASSERT_NE(Destinataire(a, groupe), 0u);
  EXPECT_EQ(Destinataire(a, groupe), 0u) << "a recipient of a request at most once";
  ASSERT_NE(Destinataire(a, utilisateur), 0u) << "a user and a group of the same name are distinct";
  ASSERT_NE(Destinataire(c, groupe), 0u);
  EXPECT_EQ(ListerDemandesDuDestinataire(groupe), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(ListerNomsDestinataires(a, 0b01), (std::vector<std::string>{"Profs"}));
  EXPECT_EQ(ListerDemandesDesDestinataires({groupe}, 1, 0, ~0ull, 0), (std::vector<uint32_t>{}))
      << "an empty state set answers nothing";
  // c also goes to the group and is in state 0, but its week 9 is outside s5.
  EXPECT_EQ(ListerDemandesDesDestinataires({groupe}, 1, 0b1, s5, 0), (std::vector<uint32_t>{a}))
      << "date 0: no date filter";
  EXPECT_EQ(NumeroDestinataire(c, utilisateur), 0u);
  EXPECT_EQ(NombreDemandesEnAttente({a, b, c}, false, true), 2u);
}

}  // namespace
}  // namespace vt
