// The reservation requests as their list shows them, over the request
// service on the course service's base (a teacher, a room, the supervisor):
// the texts of a request, the rooms compared, the rows table filled by the
// filters and sorted, the first-occurrence listing, the deletion question,
// the recipients' candidates and their dialog driven with the mouse and the
// keys, and the list frame itself.

#include "screens/resources/requests/DemandesReservation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/reservations/SupDemandeReservationFamille.h"
#include "data/reservations/SupDemandeReservationRessource.h"
#include "domain/ParametresTemps.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/resources/requests/DestinatairesDemandes.h"
#include "screens/resources/requests/DialoguesDemandes.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "screens/resources/requests/TableDemandes.h"
#include "screens/resources/requests/ImpressionDemandes.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "tests/printing/screens/kinds/PDFEssai.h"
#include "tests/screens/resources/requests/PagesDemandes.h"
#include "tests/screens/selection/DialogueDeco.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "data/reservations/SupDemandeReservation.h"
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include "base/temps/Jours.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include <QCheckBox>
#include <QDateEdit>
#include "services/impl/ImplServiceVT_DemandeReservation.h"
#include "services/impl/ImplServiceVT_Matiere.h"
#include "services/impl/ServiceParametresTemps.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/cours/BaseServiceCours.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/legacy/Dialogue.h"
#include "screens/selection/Confirmation.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Dom;
using E = TypeEtatDemandeReservation;
using namespace demandes;

class DemandesAffichees : public essai::ServiceCours {
 protected:
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    EnregistrerParametresTemps();
    EnregistrerTablesFamillesEtEleves();
    EnregistrerTablesDemandesReservation();
    EnregistrerTableDemandeReservationFamille();
    EnregistrerTableDemandeReservationRessource();
    EnregistrerServiceDemandeReservation();
  }
  void SetUp() override {
    ServiceCours::SetUp();
    Nouveau<TServiceMatiere>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TServiceDemandeReservation>(base_->ListeProxiesServices(), base_.get());
    service_ = ServiceDemandeReservationDeListe(base_->ListeProxiesServices());
    ASSERT_TRUE(service_);
    // The columns' catalogue and the display formats the labels read.
    ConstruireTableColonnes(false);
    defauts_ = PortsParametresUtilisateur().DefautsEtatListes;
    PortsParametresUtilisateur().DefautsEtatListes = [](TypeEtatListes& t) { InitialiserFormatsAffichage(t); };
    ParametresUtilisateur().ReinitialiserEtatListes();
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject* controle, uint32_t b, uint8_t) {
      boites.push_back(texte);
      boutons = b;
      auto* corps = dynamic_cast<TControleIncorpore*>(controle);
      if (corps && corps->widget && jouer) jouer(*corps->widget);
      return reponse;
    });
  }
  void TearDown() override {
    DetruireTableColonnes();
    ViderInfosListes();
    PortsParametresUtilisateur().DefautsEtatListes = defauts_;
    ParametresUtilisateur().ReinitialiserEtatListes();
    InstallerBoiteDeDialogue(boite_);
    service_ = nullptr;
    InstallerPortsParametresTemps({});
    InstallerPortAccesCours({});
    ServiceCours::TearDown();
    XiDemandeReservation = XiDemandeReservationDestinataire = XiDemandeReservationRessource = nullptr;
    XiDemandeReservationFamille = nullptr;
  }

  // A request of the teacher, weeks `premiere` to `derniere`, at a place
  // (PlaceAucune: out of the grid), with the room in conflict when asked.
  uint32_t Demander(uint32_t place = 25, int premiere = 3, int derniere = 4, bool salle = true,
                    TypeEtatLorsDemande etat = TypeEtatLorsDemande::eld_Libre) {
    uint32_t cours = 0, demande = 0;
    TCardinalDynArray ressources{prof};
    TCardinalDynArray conflits;
    if (salle) {
      ressources.push_back(this->salle);
      conflits.push_back(this->salle);
    }
    EXPECT_EQ(essai::Refus([&] {
                service_->Creer(prof, 2, Dom(premiere, derniere), 0, 0, 0, 12, place, etat, ressources, conflits, {},
                                cours, demande);
              }),
              "");
    return demande;
  }
  static TypeDemandeReservationXi Lire(uint32_t demande) {
    TypeDemandeReservationXi d{};
    EXPECT_TRUE(LireDemandeReservation(demande, d));
    return d;
  }

  IPtr<IServiceDemandeReservation> service_;
  TBoiteDeDialogue boite_;
  std::function<void(TypeEtatListes&)> defauts_;
  std::vector<std::string> boites;
  int32_t reponse = BD_ReponseOui;
  uint32_t boutons = 0;
  // What the user does in a box's body before answering.
  std::function<void(QWidget&)> jouer;
};

// The texts of a request: the state, the availability in and out of the
// grid, the requested rooms with their states, the recipients, who
// processed it (validated or refused only).
TEST_F(DemandesAffichees, TextsOfARequest) {
  const uint32_t dedans = Demander(25), dehors = Demander(PlaceAucune, 3, 4, false, TypeEtatLorsDemande::eld_Problemes);
  const std::string dispo = TexteDisponibiliteDemande(dedans);
  EXPECT_EQ(dispo.rfind(SupDemandeReservationDispo.Texte() + " - ", 0), 0u) << dispo;
  EXPECT_NE(dispo.find(" " + SupConstDe.Texte() + " "), std::string::npos) << dispo;
  EXPECT_NE(dispo.find(" " + SupConstA1.Texte() + " "), std::string::npos) << dispo;
  EXPECT_EQ(TexteDisponibiliteDemande(dehors),
            SupDemandeReservationNonDispo.Texte() + " - " + SupAffDemandeReservationHorsGrille.Texte());

  const struct {
    uint8_t etat;
    const TChaineRessource* texte;
  } etats[] = {{0, &SupDemandeReservationEnAttente},
               {1, &SupDemandeReservationAnnulee},
               {2, &SupDemandeReservationValidee},
               {3, &SupDemandeReservationRefusee}};
  for (const auto& e : etats) EXPECT_EQ(LibelleEtatDemande(e.etat), e.texte->Texte());
  EXPECT_EQ(LibelleEtatDemande(4), "");

  std::vector<std::string> libelles;
  std::vector<uint8_t> etatsSalles;
  ListerSallesDemandees(dedans, libelles, etatsSalles);
  ASSERT_EQ(libelles.size(), 1u);
  EXPECT_FALSE(libelles[0].empty());
  EXPECT_EQ(etatsSalles, std::vector<uint8_t>{uint8_t(TypeEtatRessourceDemande::erd_InitialProblemes)});
  EXPECT_EQ(TexteSallesDemandees(dedans), libelles[0]);
  EXPECT_EQ(TexteSallesDemandees(dehors), "");
  EXPECT_FALSE(TexteDestinatairesDemande(dedans).empty());
  // Pending: nobody processed it yet.
  EXPECT_EQ(TexteTraiteeParDemande(dedans), "");
  uint32_t n = 0;
  ASSERT_TRUE(ModifierEtatDemandesParService({dedans}, n, E::tdrDemandeRefusee, LireLoginCourant()));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(TexteTraiteeParDemande(dedans), "SPR");
  EXPECT_EQ(LibelleEtatDemande(Lire(dedans).EtatDemande), SupDemandeReservationRefusee.Texte());
  // A request that does not exist reads as an empty one.
  EXPECT_EQ(TexteSallesDemandees(9999), "");
  EXPECT_FALSE(DemandeEstEnAttente(9999));
}

// Requested and assigned rooms by state: nothing in the course yet, the
// requested room copied into the course, then validated; a refused request
// has nothing to compare.
TEST_F(DemandesAffichees, RoomsComparedByState) {
  const uint32_t a = Demander(), sansSalle = Demander(25, 3, 4, false), refusee = Demander();
  EXPECT_EQ(ComparaisonSallesDemande(a), 0);
  EXPECT_EQ(TexteSallesAffectees(a), "");
  uint32_t n = 0;
  ASSERT_TRUE(CopierSallesDemandesParService({a}, n));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(ComparaisonSallesDemande(a), 1);
  EXPECT_EQ(TexteSallesAffectees(a), TexteSallesDemandees(a));
  ASSERT_TRUE(ModifierEtatDemandesParService({a}, n, E::tdrDemandeValidee, LireLoginCourant()));
  EXPECT_EQ(n, 1u);
  EXPECT_EQ(ComparaisonSallesDemande(a), 1);
  EXPECT_EQ(TexteSallesAffectees(a), TexteSallesDemandees(a));
  // Without a room in its course the service refuses to validate: the
  // wrapper reports it and counts nothing.
  EXPECT_FALSE(ModifierEtatDemandesParService({sansSalle}, n, E::tdrDemandeValidee, LireLoginCourant()));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(ComparaisonSallesDemande(sansSalle), 0);
  ASSERT_TRUE(ModifierEtatDemandesParService({refusee}, n, E::tdrDemandeRefusee, LireLoginCourant()));
  EXPECT_EQ(ComparaisonSallesDemande(refusee), 0);
  EXPECT_EQ(TexteSallesAffectees(refusee), "");
  for (uint8_t v : {0, 1, 2}) EXPECT_FALSE(LibelleComparaisonSalles(v).empty());
}

// The rows table: only the extracted requests that pass the states, the
// matching count with the others; every sort kind keeps equal keys in the
// order rows came; a row rebuilt in place; positions outside the rows.
TEST_F(DemandesAffichees, RowsTableFillsSortsAndRebuilds) {
  const uint32_t a = Demander(25, 5, 6), b = Demander(0, 3, 4), c = Demander(25, 3, 4);
  // A new request comes extracted.
  EXPECT_EQ(+Lire(c).Extrait, 1);
  ModifierExtractionTableau({c}, 0);
  TAffichageListeDemandeReservation t;
  const TypeAdministre moi = UtilisateurCourantDestinataire();
  t.Remplir(BitEnAttente, false, false, moi);
  EXPECT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(t.NombreCorrespondant(), 3u);
  EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{a, b}));
  t.Remplir(BitEnAttente, false, true, moi);
  EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{a, b, c}));
  t.Remplir(BitValidee | BitRefusee, false, true, moi);
  EXPECT_EQ(t.Nombre(), 0u);
  EXPECT_EQ(t.NombreCorrespondant(), 0u);

  t.Remplir(BitEnAttente, false, true, moi);
  // By weeks: b and c (week 3) before a, in the order they came.
  t.DefinirTri(4);
  EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{b, c, a}));
  // By slot: week, then place.
  t.DefinirTri(5);
  EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{b, c, a}));
  // Every other kind sees equal keys here and keeps the order of addition.
  for (uint8_t tri : {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 25}) {
    t.DefinirTri(tri);
    EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{a, b, c})) << int(tri);
  }
  // By state: the translated texts; a refused one goes where its text goes.
  uint32_t n = 0;
  ASSERT_TRUE(ModifierEtatDemandesParService({a}, n, E::tdrDemandeRefusee, LireLoginCourant()));
  t.DefinirTri(16);
  t.ActualiserDemandes({a, 9999});
  EXPECT_EQ(t.Nombre(), 3u);
  const bool avant = ComparerTexteSansCasse(SupDemandeReservationRefusee.Texte(), SupDemandeReservationEnAttente.Texte()) < 0;
  EXPECT_EQ(t.DemandesDansLOrdre(), avant ? (std::vector<uint32_t>{a, b, c}) : (std::vector<uint32_t>{b, c, a}));
  // By course: the pending ones have theirs, the refused one has none.
  t.DefinirTri(17);
  EXPECT_EQ(t.DemandesDansLOrdre(), (std::vector<uint32_t>{b, c, a}));

  uint32_t position = 0;
  ASSERT_TRUE(t.PositionDemande(a, position));
  EXPECT_EQ(position, 3u);
  EXPECT_FALSE(t.PositionDemande(9999, position));
  TypeAffichageListeDemandeReservation ligne;
  for (int64_t hors : {int64_t(0), int64_t(4), int64_t(-1)}) {
    EXPECT_FALSE(t.LireLigne(hors, ligne));
    EXPECT_EQ(ligne.Demande, 0u);
  }
  ASSERT_TRUE(t.LireLigne(3, ligne));
  EXPECT_EQ(ligne.Demande, a);
  EXPECT_FALSE(ligne.Traitable);  // refused: nothing left to process
  ASSERT_TRUE(t.LireLigne(1, ligne));
  EXPECT_TRUE(ligne.Traitable);  // pending, and the supervisor administers
  EXPECT_EQ(ligne.SallesDemandees, TexteSallesDemandees(b));
  t.ChargerDemandes({c, a});
  EXPECT_EQ(t.Nombre(), 2u);
}

// The integer keys the sort index is rebuilt from order every kind that
// reads no text as the comparison does, ties included.
TEST(TableDemandes, IntegerKeysOrderAsTheComparison) {
  using L = TypeAffichageListeDemandeReservation;
  std::vector<L> lignes;
  const double dates[] = {0.0, -0.0, 45'000.5, 45'000.5, -3.0, 12.25};
  const uint64_t semaines[] = {0, TypeDomaineHebdomadaire::Plage(3, 5).Semaines(), TypeDomaineHebdomadaire::Plage(1, 1).Semaines(),
                               TypeDomaineHebdomadaire::Plage(3, 4).Semaines()};
  for (int i = 0; i < 12; ++i) {
    L l;
    l.Copie.DateDemande = dates[i % 6];
    l.Copie.DateReponse = dates[(i + 2) % 6];
    l.Copie.DureeDemande = uint32_t(i % 3);
    l.Copie.DomaineDemande = semaines[i % 4];
    l.Copie.Place = uint32_t(i % 5);
    l.Copie.Effectif = uint32_t(i % 4);
    l.Copie.Cours = uint32_t(i % 2);
    l.Comparaison = uint8_t(i % 3);
    lignes.push_back(l);
  }
  for (uint8_t tri : {0, 1, 3, 4, 5, 9, 13, 17, 18, 25}) {
    ASSERT_EQ(TAffichageListeDemandeReservation::TexteDeTri(tri, L{}), nullptr);
    for (const L& a : lignes)
      for (const L& b : lignes) {
        const uint64_t x = TAffichageListeDemandeReservation::CleEntiereTri(tri, false, a);
        const uint64_t y = TAffichageListeDemandeReservation::CleEntiereTri(tri, false, b);
        EXPECT_EQ(TAffichageListeDemandeReservation::ComparerLignes(tri, a, b), (x > y) - (x < y)) << int(tri);
      }
  }
}

// The extraction dialog's listing: the first occurrence (the place's
// weekday in the first week) strictly before the date, the last week
// not counting; and the marks of the list's commands.
TEST_F(DemandesAffichees, FirstOccurrenceListingAndMarks) {
  const uint32_t tot = Demander(0, 2, 20), tard = Demander(0, 10, 12);
  const double premier = PremierJourDemande(Lire(tot));
  EXPECT_LT(premier, PremierJourDemande(Lire(tard)));
  EXPECT_EQ(ListerDemandesAvantPremiereOccurrence(BitEnAttente, ToutesSemaines, premier + 1),
            std::vector<uint32_t>{tot});
  EXPECT_TRUE(ListerDemandesAvantPremiereOccurrence(BitEnAttente, ToutesSemaines, premier).empty());
  EXPECT_TRUE(ListerDemandesAvantPremiereOccurrence(BitRefusee, ToutesSemaines, premier + 400).empty());
  EXPECT_EQ(ListerDemandesAExtraire(false, BitEnAttente, UtilisateurCourantDestinataire(), premier + 1),
            std::vector<uint32_t>{tot});

  ExtraireDemandes(0, {});
  EXPECT_EQ(+Lire(tot).Extrait, 1);
  EXPECT_EQ(+Lire(tard).Extrait, 1);
  ExtraireDemandes(2, {tot});
  EXPECT_EQ(+Lire(tot).Extrait, 0);
  ExtraireDemandes(1, {tot});
  EXPECT_EQ(+Lire(tot).Extrait, 1);
  EXPECT_EQ(+Lire(tard).Extrait, 0);
  ExtraireDemandes(3, {tard});
  EXPECT_EQ(+Lire(tard).Extrait, 0);

  // The dialog's date: today a year on opens on the first date.
  EXPECT_EQ(DateExtractionInitiale(1000 + 365, 1000), 1000);
  EXPECT_EQ(DateExtractionInitiale(999, 1000), 1000);
  EXPECT_EQ(DateExtractionInitiale(1100, 1000), 1100);
  EXPECT_FALSE(DateExtractionDansLimites(999, 1000, 1300));
  EXPECT_TRUE(DateExtractionDansLimites(1300, 1000, 1300));
}

// Deleting a selection: all answered, all pending, some pending; a No keeps
// everything; a Yes deletes what is not pending.
TEST_F(DemandesAffichees, DeletionQuestionAndService) {
  const uint32_t attente = Demander(), a = Demander(), b = Demander();
  uint32_t n = 0;
  ASSERT_TRUE(ModifierEtatDemandesParService({a, b}, n, E::tdrDemandeRefusee, LireLoginCourant()));
  std::string refus;
  EXPECT_EQ(QuestionSuppressionDemandes({a}, refus),
            SupConstVoulezVousSupprimer3.Texte() + " " + SupAffDEmandeReservationDemandeSelectionne.Texte());
  EXPECT_EQ(QuestionSuppressionDemandes({attente}, refus), "");
  EXPECT_EQ(refus, SupConstSuppressionImpossible4.Texte() + " \r\n" +
                       SupAffEleveSuppressionImpossibleDemandeEnAttente.Texte());
  EXPECT_EQ(QuestionSuppressionDemandes({attente, a, b}, refus),
            SupAffDEmandeReservationUneDemandeSur.Texte() + " 3 " + SupConstEstEnAttente.Texte() + "\r\n" +
                SupConstVoulezVousSupprimerLesAutres7.Texte());

  reponse = 7;  // No
  EXPECT_FALSE(SupprimerDemandesAvecConfirmation({attente, a, b}));
  EXPECT_EQ(boutons, BD_Oui | BD_Non | BD_DefautRefus);
  EXPECT_TRUE(ExisteDemandeReservation(a));
  reponse = BD_ReponseOui;
  bool patiente = false;
  EXPECT_TRUE(SupprimerDemandesAvecConfirmation({attente, a, b}, [&](const std::function<void()>& f) {
    patiente = true;
    f();
  }));
  EXPECT_TRUE(patiente);
  EXPECT_TRUE(ExisteDemandeReservation(attente));
  EXPECT_FALSE(ExisteDemandeReservation(a));
  EXPECT_FALSE(ExisteDemandeReservation(b));
  EXPECT_FALSE(SupprimerDemandesAvecConfirmation({attente}));
  EXPECT_TRUE(ExisteDemandeReservation(attente));
  EXPECT_TRUE(SupprimerDemandesAvecConfirmation({}));
}

// The candidates of one and of two requests: a recipient all name is ticked,
// one only some name is grey; ticking and unticking go to every request.
TEST_F(DemandesAffichees, RecipientCandidates) {
  const uint32_t a = Demander(), b = Demander();
  TCandidatsDestinataires un;
  un.Remplir({a});
  ASSERT_FALSE(un.Lignes().empty());
  // Each group before its users, users indented.
  bool groupeVu = false;
  for (size_t r = 0; r < un.Lignes().size(); ++r) {
    if (un.Lignes()[r].Groupe) groupeVu = true;
    else EXPECT_EQ(un.TexteLigne(r).rfind("  ", 0), 0u);
    EXPECT_NE(un.EtatLigne(r), 2) << r;
  }
  EXPECT_TRUE(groupeVu);
  // The supervisor is a user row.
  size_t spr = un.Lignes().size();
  for (size_t r = 0; r < un.Lignes().size(); ++r)
    if (!un.Lignes()[r].Groupe && un.Lignes()[r].Texte == "SPR") spr = r;
  ASSERT_LT(spr, un.Lignes().size());

  // SPR added to a only: grey over both.
  ASSERT_TRUE(AjouterDestinatairesDemandesParService({a}, {"SPR"}, {}));
  TCandidatsDestinataires deux;
  deux.Remplir({a, b});
  EXPECT_EQ(deux.EtatLigne(spr), 2);
  deux.Valider({int32_t(spr)});
  deux.Remplir({a, b});
  EXPECT_EQ(deux.EtatLigne(spr), 1);
  deux.Valider({-int32_t(spr) - 1});
  deux.Remplir({a, b});
  EXPECT_EQ(deux.EtatLigne(spr), 0);
}

// The recipients' dialog over two requests, driven with the mouse and the
// keys: the supervisor named by one of them is grey; a grey row left alone
// changes nothing while a group ticked beside it goes to both; typed to, the
// grey row is clicked empty, then ticked, and goes to both; Annuler changes
// nothing.
TEST_F(DemandesAffichees, RecipientDialog) {
  const uint32_t a = Demander(), b = Demander();
  ASSERT_TRUE(AjouterDestinatairesDemandesParService({a}, {"SPR"}, {}));
  // How many times a request names a recipient.
  auto nomme = [](uint32_t d, const std::string& nom) {
    const std::vector<std::string> n = ListerNomsDestinataires(d, 0b11);
    return std::count(n.begin(), n.end(), nom);
  };
  TCandidatsDestinataires candidats;
  candidats.Remplir({a, b});
  size_t spr = candidats.Lignes().size(), groupe = spr;
  for (size_t r = 0; r < candidats.Lignes().size(); ++r) {
    const TCandidatDestinataire& c = candidats.Lignes()[r];
    if (!c.Groupe && c.Texte == "SPR") spr = r;
    if (c.Groupe && c.Nombre == 0 && groupe == candidats.Lignes().size()) groupe = r;
  }
  ASSERT_LT(spr, candidats.Lignes().size());
  ASSERT_LT(groupe, candidats.Lignes().size());
  const std::string nomGroupe = candidats.Lignes()[groupe].Texte;
  const int32_t ligneSpr = int32_t(spr) + 1, ligneGroupe = int32_t(groupe) + 1;

  TRepondeur premier({[&](QWidget* w) {
    auto* d = qobject_cast<TQLSelecAvecHandlers*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    QApplication::setActiveWindow(d);
    EXPECT_EQ(d->windowTitle(), Q(EcrChoixDestinataireDemande));
    EXPECT_EQ(d->BoutonAnnuler()->text(), "Annuler");
    EXPECT_EQ(d->Frame()->NombreLignes(), int32_t(candidats.Lignes().size()));
    EXPECT_EQ(d->Frame()->TexteLigne(int32_t(spr)), "  SPR");
    EXPECT_EQ(essai::CocheDessinee(*d, ligneSpr), DecoCocheGrise);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneGroupe), DecoSansCoche);
    vt::essai::GarderCapture(d->grab(), "destinataires-gris.png");
    // The dialog is resizeable: its right edge offers the resize cursor.
    QTest::mouseMove(d, QPoint(d->width() - 2, d->height() / 2));
    EXPECT_EQ(d->cursor().shape(), Qt::SizeHorCursor);
    essai::CliquerLigneDeco(*d, ligneGroupe);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneGroupe), DecoCoche);
    EXPECT_EQ(d->Changements(), (std::vector<int32_t>{int32_t(groupe)}));
    QTest::mouseClick(d->BoutonValider(), Qt::LeftButton);
  }});
  ChoisirDestinatairesDemandes({a, b});
  ASSERT_TRUE(premier.Fini());
  // The group is on both; the supervisor still on the first only.
  for (uint32_t d : {a, b}) {
    EXPECT_EQ(nomme(d, nomGroupe), 1) << d;
    EXPECT_EQ(nomme(d, "SPR"), d == a ? 1 : 0) << d;
  }

  // The grey row reached by typing: a click empties it, the next ticks it.
  TRepondeur second({[&](QWidget* w) {
    auto* d = qobject_cast<TQLSelecAvecHandlers*>(w);
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneGroupe), DecoCoche);
    ASSERT_EQ(essai::TaperDansDeco(*d, "sp"), ligneSpr);
    essai::CliquerLigneDeco(*d, ligneSpr);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneSpr), DecoSansCoche);
    EXPECT_EQ(d->Changements(), (std::vector<int32_t>{-ligneSpr}));
    essai::CliquerLigneDeco(*d, ligneSpr);
    EXPECT_EQ(d->Changements(), (std::vector<int32_t>{int32_t(spr)}));
    vt::essai::GarderCapture(d->grab(), "destinataires-coche.png");
    QTest::mouseClick(d->BoutonValider(), Qt::LeftButton);
  }});
  ChoisirDestinatairesDemandes({a, b});
  ASSERT_TRUE(second.Fini());
  for (uint32_t d : {a, b}) EXPECT_EQ(nomme(d, "SPR"), 1) << d;

  // One request: the group unticked, then the dialog closed without
  // validating: the group stays.
  TRepondeur troisieme({[&](QWidget* w) {
    auto* d = qobject_cast<TQLSelecAvecHandlers*>(w);
    ASSERT_NE(d, nullptr);
    QApplication::setActiveWindow(d);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneSpr), DecoCoche);
    essai::CliquerLigneDeco(*d, ligneGroupe);
    EXPECT_EQ(essai::CocheDessinee(*d, ligneGroupe), DecoSansCoche);
    QTest::mouseClick(d->BoutonAnnuler(), Qt::LeftButton);
  }});
  ChoisirDestinatairesDemandes({b});
  ASSERT_TRUE(troisieme.Fini());
  EXPECT_EQ(nomme(b, nomGroupe), 1);
}

// The list frame over three requests, two extracted: the rows, the label's
// counts, a state box unticked empties it, the refusal of a pending request
// in its state cell.
TEST_F(DemandesAffichees, ListFrame) {
  const uint32_t a = Demander(), b = Demander(), c = Demander();
  ModifierExtractionTableau({c}, 0);
  ParametresUtilisateur().DefinirEtatsDemandesAffiches(15);
  ParametresUtilisateur().DefinirOptionDemandesReservation(0);
  TFicheListeDemandeReservation fiche(nullptr);
  fiche.resize(1200, 400);
  fiche.Activer();
  fiche.Actualiser(false);
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.NombreLignesDemandes(2), 2u);
  EXPECT_EQ(fiche.NombreLignesDemandes(1), 3u);
  EXPECT_EQ(fiche.Table().DemandesDansLOrdre(), (std::vector<uint32_t>{a, b}));
  (void)c;
  vt::essai::GarderCapture(fiche.grab(), "ListeDemandes.png");

  // Pending unticked: the list empties, the filter is the user's.
  TQLSkinCheckBox* enAttente = fiche.CaseEtat(2);
  ASSERT_TRUE(enAttente->isChecked() || enAttente->Checked());
  enAttente->Click();
  EXPECT_EQ(ParametresUtilisateur().EtatsDemandesAffiches() & BitEnAttente, 0);
  EXPECT_EQ(fiche.NombreLignesDemandes(2), 0u);
  enAttente->Click();
  EXPECT_EQ(fiche.NombreLignesDemandes(2), 2u);

  // The requested room was in conflict: its label is drawn in red.
  TKvdStringList* grille = fiche.Liste()->Liste();
  auto cellule = [&](const char* id, int32_t ligne) {
    const int32_t colonne = fiche.Liste()->PositionAffichageColonne(fiche.Liste()->IndiceColonne(id)) - 1;
    return grille->RectangleCellule(colonne, grille->FixedRows() - 1 + ligne);
  };
  {
    const QRect r = cellule("ColSalleDR", 1);
    ASSERT_FALSE(r.isEmpty());
    const QImage image = grille->viewport()->grab(r).toImage();
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.red() > 150 && c.green() < 90 && c.blue() < 90) ++rouges;
      }
    EXPECT_GT(rouges, 0);
  }

  // A double click on the state cell of the first row: its confirmation, the
  // refusal chosen, Yes; the row is rebuilt refused.
  jouer = [](QWidget& corps) {
    auto* panel = qobject_cast<TFichePanelKVDMessage*>(corps.parentWidget());
    ASSERT_NE(panel, nullptr);
    QTest::mouseClick(panel->LibelleChoix(2), Qt::LeftButton);
  };
  const size_t avant = boites.size();
  QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, cellule("ColEtatDR", 1).center());
  QApplication::processEvents();
  ASSERT_GT(boites.size(), avant);
  EXPECT_EQ(+Lire(a).EtatDemande, uint8_t(E::tdrDemandeRefusee));
  TypeAffichageListeDemandeReservation ligne;
  uint32_t position = 0;
  ASSERT_TRUE(fiche.Table().PositionDemande(a, position));
  ASSERT_TRUE(fiche.Table().LireLigne(position, ligne));
  EXPECT_EQ(+ligne.Copie.EtatDemande, uint8_t(E::tdrDemandeRefusee));
  EXPECT_FALSE(ligne.Traitable);
  // Nothing more to process on it: another double click asks nothing.
  jouer = nullptr;
  const size_t apres = boites.size();
  QTest::mouseDClick(grille->viewport(), Qt::LeftButton, {}, cellule("ColEtatDR", int32_t(position)).center());
  QApplication::processEvents();
  EXPECT_EQ(boites.size(), apres);
  vt::essai::GarderCapture(fiche.grab(), "ListeDemandesRefusee.png");

  // Fitted to a display size: the widths of that class, the zone narrowed to
  // the list; on a narrow zone the state boxes hide and the list still
  // filters by the user's states.
  TDimensionsListe dimensions;
  dimensions.ClasseLargeur = 2;
  QRect zone(0, 0, 4000, 400);
  fiche.Disposer(dimensions, zone);
  QApplication::processEvents();
  const auto date = RechercherDefinitionColonne(SorteListeDemandes, "ColDateDR");
  ASSERT_TRUE(date);
  EXPECT_EQ(fiche.Liste()->LargeurColonneNommee("ColDateDR"), date->Largeurs[2]);
  EXPECT_EQ(zone.width(), std::min(4000, fiche.Liste()->LargeurTotale()));
  EXPECT_EQ(fiche.geometry(), zone);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(fiche.CaseEtat(i)->isVisibleTo(&fiche)) << i;
  QRect etroite(0, 0, 300, 400);
  fiche.Disposer(dimensions, etroite);
  QApplication::processEvents();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(fiche.CaseEtat(i)->isVisibleTo(&fiche)) << i;
  fiche.Actualiser(false);
  EXPECT_EQ(fiche.NombreLignesDemandes(2), 2u);

  // Scrolled across: the title row shows the titles of the columns now on
  // the left, as a fresh paint of the list draws them.
  fiche.Disposer(dimensions, zone = QRect(0, 0, 600, 400));
  QApplication::processEvents();
  const QRect titres = grille->RectangleCellule(0, 0).united(grille->RectangleCellule(2, 0));
  const QImage titresAvant = grille->viewport()->grab(titres).toImage();
  grille->SetColonneGauche(grille->ColonneGauche() + 3);
  QApplication::processEvents();
  const QImage titresApres = grille->viewport()->grab(titres).toImage();
  EXPECT_NE(titresAvant, titresApres);
  grille->viewport()->repaint();
  EXPECT_EQ(grille->viewport()->grab(titres).toImage(), titresApres);
}

// The settings dialog edits both filters and gives them back however it
// closes; the extraction dialog opens on the first date when today is a
// year past it, refuses a date outside the base's and keeps its own.
TEST_F(DemandesAffichees, SettingsAndExtractionDialogs) {
  TFicheParametresListeDemandeReservation parametres(nullptr);
  parametres.Etats = 15;
  parametres.UniquementLesMiennes = 0;
  parametres.show();
  QApplication::processEvents();
  EXPECT_TRUE(parametres.Case(2)->Checked());
  parametres.Case(2)->Click();  // pending off
  parametres.Case(4)->Click();  // only mine
  EXPECT_EQ(parametres.Etats, 15 & ~BitEnAttente);
  EXPECT_EQ(parametres.UniquementLesMiennes, 1);
  parametres.Case(0)->Click();  // validated off
  EXPECT_EQ(parametres.Etats, BitAnnulee | BitRefusee);
  vt::essai::GarderCapture(parametres.grab(), "ParametresDemandes.png");

  TFicheExtractionDemandeReservation extraction(nullptr);
  const TDateTime premiere = TTempsVT::PremiereDate(), derniere = TTempsVT::DerniereDate();
  ASSERT_LT(premiere, derniere);
  extraction.SetDateSaisie(premiere + 400);
  EXPECT_EQ(extraction.Date(), premiere);
  extraction.SetDateSaisie(premiere + 10);
  EXPECT_EQ(extraction.Date(), premiere + 10);
  // A date past the base's last one: refused in a box, the entry shows the
  // dialog's date again.
  extraction.SaisieDate()->setMaximumDate(QDate(2100, 1, 1));
  extraction.SaisieDate()->setDate(DateQt(derniere + 30));
  const size_t avant = boites.size();
  extraction.QuitterSaisieDate();
  EXPECT_EQ(boites.size(), avant + 1);
  EXPECT_EQ(extraction.Date(), premiere + 10);
  EXPECT_EQ(DateProgramme(extraction.SaisieDate()->date()), premiere + 10);
  extraction.show();
  QApplication::processEvents();
  vt::essai::GarderCapture(extraction.grab(), "ExtractionDemandes.png");
}

// The print over two requests on the list print panel: the counts on the
// data choices, the columns tab, the pages in colour and in black and white,
// a PDF of the extraction; nothing to print without any request.
TEST_F(DemandesAffichees, PrintPages) {
  {
    TFicheImpDemandeReservationListe vide(nullptr);
    EXPECT_FALSE(vide.MessageRefus.isEmpty());
  }
  const uint32_t a = Demander(), b = Demander(PlaceAucune, 3, 4, false);
  (void)a;
  (void)b;
  TProprietes proprietes;
  TFicheImpDemandeReservationListe ecran(nullptr);
  ecran.ProprietesDefinition = &proprietes;
  EXPECT_TRUE(ecran.MessageRefus.isEmpty());
  EXPECT_EQ(ecran.Nombre(1), 2u);
  EXPECT_EQ(ecran.DemandesAImprimer(1).size(), 2u);
  // The printed columns as the catalogue gives them; the mandatory ones are in.
  const std::vector<TColonneImpDemande> colonnes = ColonnesImpressionDemandes();
  ASSERT_FALSE(colonnes.empty());
  for (uint8_t obligatoire : {uint8_t(2), uint8_t(15), uint8_t(16)})
    EXPECT_TRUE(std::any_of(colonnes.begin(), colonnes.end(),
                            [&](const TColonneImpDemande& c) { return c.Numero == obligatoire; }))
        << int(obligatoire);
  for (bool nb : {false, true}) {
    const std::vector<QByteArray> pages = essai::PagesDemandes(ecran, 1, nb);
    ASSERT_FALSE(pages.empty());
    QImage page;
    ASSERT_TRUE(page.loadFromData(pages[0]));
    vt::essai::GarderCapture(page, nb ? "ImpressionDemandesNB.png" : "ImpressionDemandes.png");
    int couleurs = 0;
    for (int y = 0; y < page.height(); y += 2)
      for (int x = 0; x < page.width(); x += 2) {
        const QColor c = page.pixelColor(x, y);
        if (std::abs(c.red() - c.green()) > 60 || std::abs(c.green() - c.blue()) > 60) ++couleurs;
      }
    if (nb) EXPECT_EQ(couleurs, 0);
    else EXPECT_GT(couleurs, 0);
  }

  // The panel: the counts on the choices, the columns tab, no detail line.
  ecran.show();
  QApplication::processEvents();
  TQLSkinImprimanteListe* panneau = ecran.Panneau();
  EXPECT_FALSE(panneau->BoutonDonnees(0)->isEnabled()) << "nothing selected in the list";
  EXPECT_EQ(panneau->BoutonDonnees(1)->text(), QString("Extraction (2)"));
  EXPECT_EQ(panneau->BoutonDonnees(2)->text(), QString("Tout (2)"));
  EXPECT_TRUE(panneau->ContenuAffiche());
  EXPECT_FALSE(panneau->LigneDetail()->isVisible());
  vt::essai::GarderCapture(ecran.grab(), "FicheImpDemandes.png");

  // The extraction written as a PDF by the run button.
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/demandes.pdf";
  auto ancien = essai::EnregistrerPDFSous(fichier);
  ecran.RapportListe()->DroitImpression = false;
  ecran.RapportListe()->DroitPDF = true;
  ecran.RapportListe()->LierImprimanteListe(panneau);
  panneau->LireOptions();
  QTest::mouseClick(panneau->BoutonDonnees(1), Qt::LeftButton);
  QTest::mouseClick(panneau->BoutonExecuter(), Qt::LeftButton);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  EXPECT_EQ(ecran.result(), QDialog::Accepted);
  EXPECT_TRUE(essai::PDFValide(fichier));
  EXPECT_EQ(essai::PagesDuPDF(fichier), 1);
  EXPECT_EQ(proprietes.LireInteger("OptionsInterface.ChoixDonnees", -1), 1);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// Columns laid out in the page's width: whole while they fit, the one that
// reaches the edge cut to what remains, none after it.
TEST(ImpressionDemandes, ColumnsCutAtThePageEdge) {
  const struct {
    std::vector<int32_t> largeurs;
    int32_t disponible;
    std::vector<int32_t> attendu;
  } cas[] = {
      {{100, 200, 300}, 1000, {100, 200, 300}},
      {{100, 200, 300}, 450, {100, 200, 150}},
      {{100, 200, 300}, 300, {100, 200}},
      {{500}, 300, {300}},
      {{}, 300, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(CouperColonnes(c.largeurs, c.disponible), c.attendu) << c.disponible;
}

}  // namespace
}  // namespace vt
