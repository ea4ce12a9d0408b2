// A batch of SMS over the real tables and services of a base, sent to the
// stand-in gateway on loopback.

#include "messaging/rules/EnvoiSMS.h"

#include "data/eleves/SupEleve.h"
#include "messaging/rules/AffichageSMSType.h"
#include "messaging/rules/ArchiveSMS.h"

#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/sms/SupSMS.h"
#include "messaging/rules/Publipostage.h"
#include "tests/messaging/rules/BaseSMS.h"
#include "tests/messaging/rules/PasserelleEssai.h"

namespace vt {
namespace {

using essai::PasserelleEssai;
using G = TypeGenreRessource;

// Base, fixed clock and recipients shared by the SMS tests. The clock does not move during a test,
// which makes identifiers predictable and forces two batches to compete for the same ones.
class EnvoiSMSTest : public essai::BaseSMS {
 protected:
  void SetUp() override {
    BaseSMS::SetUp();
    // 9 March 2026 at 14:05:07, so identifiers start with 260309140507, followed by a rank of
    // three digits.
    InstallerHorloge([] { return EncoderDate(2026, 3, 9) + (14 * 3600 + 5 * 60 + 7) / 86400.0; });
  }
  void TearDown() override {
    InstallerHorloge(nullptr);
    // The recipients are released while the base is still up, before the parent takes it down.
    destinataires.clear();
    BaseSMS::TearDown();
  }

  // A teacher with a mobile number as a recipient of the merge.
  TDestinataire& Professeur(const std::string& nom, const std::string& numero = "0612345678") {
    // The vector holds pointers, so the reference returned stays good when later calls make it
    // grow.
    destinataires.push_back(std::make_unique<TDestinataireEnseignant>(&infos, false));
    destinataires.back()->Numero = ProfesseurAvecPortable(nom, numero, "Anne");
    return *destinataires.back();
  }

  // The stored SMS of both genres, teachers (0) first and then students (1), so a count covers
  // whatever a batch left behind.
  static std::vector<TypeSMSXi> Stockes() {
    std::vector<TypeSMSXi> r;
    for (uint32_t n : TSMSEnvoye::NumerosDuGenre(0)) {
      TypeSMSXi s{};
      TSMSEnvoye::Lire(n, s);
      r.push_back(s);
    }
    for (uint32_t n : TSMSEnvoye::NumerosDuGenre(1)) {
      TypeSMSXi s{};
      TSMSEnvoye::Lire(n, s);
      r.push_back(s);
    }
    return r;
  }

  // Declared before the recipients because they are given its address: members are destroyed in
  // reverse order, so it outlives them.
  TInfosPublipostageVTListe infos{TDonneesPublipostage{}};
  std::vector<std::unique_ptr<TDestinataire>> destinataires;
};

// From merge to request: tags replaced for each recipient, rows stored, then the whole batch sent.
TEST_F(EnvoiSMSTest, FusionStockageEtEnvoi) {
  PasserelleEssai passerelle;
  TEnvoiSMS_VT lot("Bonjour " + TexteBalise("civnomens") + ", cours annulé.");
  EXPECT_TRUE(lot.AjouterDestinataire(Professeur("DURAND")));
  EXPECT_TRUE(lot.AjouterDestinataire(Professeur("MARTIN", "0698765432")));
  ASSERT_EQ(lot.Nombre(), 2);
  EXPECT_EQ(lot.Lignes()[0].Identifiant, "260309140507001");
  EXPECT_EQ(lot.Lignes()[1].Identifiant, "260309140507002");
  // The national number loses its leading 0 and gains +33.
  EXPECT_EQ(lot.Lignes()[1].Telephone, "+33698765432");
  EXPECT_NE(lot.Lignes()[0].Texte.find("DURAND"), std::string::npos) << lot.Lignes()[0].Texte;
  // An opening guillemet left in the text would mean a tag was not replaced.
  EXPECT_EQ(lot.Lignes()[0].Texte.find("«"), std::string::npos) << lot.Lignes()[0].Texte;
  ASSERT_TRUE(lot.Envoyer());
  EXPECT_EQ(lot.NombreEnvoyes(), 2);
  const auto r = passerelle.Requetes();
  // Both SMS travel in a single request.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].document.find("VDSMID=\"260309140507002\" TEL=\"+33698765432\""), std::string::npos)
      << r[0].document;
  EXPECT_NE(r[0].document.find(lot.Lignes()[1].Texte), std::string::npos);
  const auto stockes = Stockes();
  ASSERT_EQ(stockes.size(), 2u);
  for (const auto& s : stockes) {
    // -1 and a cost of 0 are what a sent SMS holds until the gateway's states are recorded, as
    // EtatsEnregistres does.
    EXPECT_EQ(int32_t(s.CodeStatut), -1);
    EXPECT_EQ(double(s.Cout), 0);
    EXPECT_EQ(int32_t(s.GenreDestinataire), 0);
  }

  // An identifier already stored moves on a second; nobody is dropped.
  TEnvoiSMS_VT autre("Sans balise");
  EXPECT_TRUE(autre.AjouterDestinataire(Professeur("PETIT")));
  // The clock still says 14:05:07 and rank 001 of that second is taken by the first batch, so the
  // stamp becomes 08 and the rank starts again at 001.
  EXPECT_EQ(autre.Lignes()[0].Identifiant, "260309140508001");
  EXPECT_EQ(autre.Lignes()[0].Texte, "Sans balise");
  // An empty text adds nothing.
  TEnvoiSMS_VT vide("");
  // The recipient was accepted by the first batch, so the refusal can only come from the text.
  EXPECT_FALSE(vide.AjouterDestinataire(*destinataires[0]));
  EXPECT_EQ(vide.Nombre(), 0);
}

// A teacher without civility gets no blank before the name; the dash and
// the euro sign, which the request's ISO-8859-1 cannot carry, reach the
// gateway's XML parser as their nearest letters, and the form can say so.
TEST_F(EnvoiSMSTest, SansBlancDevantEtDansLEncodageDeLaRequete) {
  PasserelleEssai passerelle;
  const std::string texte = TexteBalise("civnomens") + " – cours à 12 € annulé (œuvre) ";
  TEnvoiSMS_VT lot(texte);
  ASSERT_TRUE(lot.AjouterDestinataire(Professeur("DURAND")));
  // The final blank is trimmed as well. The dash, the euro sign and the ligature are still there:
  // the line keeps the text as typed, and only the request changes it.
  EXPECT_EQ(lot.Lignes()[0].Texte, "DURAND – cours à 12 € annulé (œuvre)");
  ASSERT_TRUE(lot.Envoyer());
  const auto r = passerelle.Requetes();
  ASSERT_EQ(r.size(), 1u);
  // The accents of "à" and "é" exist in ISO-8859-1 and pass unchanged.
  EXPECT_EQ(r[0].lu, "DURAND - cours à 12 EUR annulé (oeuvre)");
  std::vector<TRemplacementSMS> remplaces;
  // A character with no near equivalent becomes a question mark, while "ó" is in ISO-8859-1 and
  // stays. The list gives each replaced character once, in order of appearance: the second dash
  // adds nothing.
  EXPECT_EQ(TexteSMSTransmissible("– € – Łódź", &remplaces), "- EUR - ?ód?");
  EXPECT_EQ(remplaces, (std::vector<TRemplacementSMS>{{"–", "-"}, {"€", "EUR"}, {"Ł", "?"}, {"ź", "?"}}));
  // Length is counted after replacement: four characters typed, six sent as "12 EUR".
  EXPECT_EQ(LongueurTexteSMS("12 €"), 6);
}

// Two failures with different outcomes: nothing leaves when the text is too long, while a refusal
// by the gateway may come after part of the batch has gone.
TEST_F(EnvoiSMSTest, TexteTropLongOuPasserelleQuiRefuse) {
  {
    PasserelleEssai passerelle;
    // 161 characters, one over the limit of 160; the "é" counts as one although it takes two
    // bytes.
    TEnvoiSMS_VT lot(std::string(160, 'x') + "é");
    lot.AjouterDestinataire(Professeur("DURAND"));
    lot.AjouterDestinataire(Professeur("LI"));
    ASSERT_EQ(lot.Nombre(), 2);
    EXPECT_FALSE(lot.Envoyer());
    EXPECT_TRUE(passerelle.Requetes().empty());
    // One message for the batch, not one per line, and the rows stored while adding are removed
    // again.
    EXPECT_EQ(passerelle.Messages.size(), 1u);
    EXPECT_TRUE(Stockes().empty());
  }
  {
    // The second request refused: the first hundred left and cost, they
    // stay archived as sent; the others never left and go.
    PasserelleEssai passerelle(R"([{}, {"statut": 503}])");
    TEnvoiSMS_VT lot("Rappel");
    // 130 lines make two requests, of 100 and then 30.
    for (int i = 0; i < 130; ++i) lot.AjouterDestinataire(Professeur("P" + std::to_string(i)));
    ASSERT_EQ(lot.Nombre(), 130);
    // Rows are stored as recipients are added, before anything is sent; this is why a failure has
    // to remove some.
    EXPECT_EQ(Stockes().size(), 130u);
    EXPECT_FALSE(lot.Envoyer());
    EXPECT_EQ(passerelle.Requetes().size(), 2u);
    const auto stockes = Stockes();
    ASSERT_EQ(stockes.size(), 100u);
    for (const auto& s : stockes) EXPECT_EQ(int32_t(s.CodeStatut), -1);
  }
}

// States coming back from the gateway, for an SMS of this base and for one it has never seen.
TEST_F(EnvoiSMSTest, EtatsEnregistres) {
  PasserelleEssai passerelle;
  TEnvoiSMS_VT lot("Rappel");
  lot.AjouterDestinataire(Professeur("DURAND"));
  ASSERT_TRUE(lot.Envoyer());
  TypeTabSMS etats(2);
  etats[0] = {lot.Lignes()[0].Identifiant, "+33612345678", "Rappel", 0, "", 0.07};
  etats[1] = {"250102030405999", "+33611111111", "Venu d'ailleurs", 12, "Hors réseau", 0.02};
  // One call does both: it updates the row whose identifier is known and creates the other.
  ASSERT_TRUE(TSMSEnvoye::EnregistrerEtats(etats));
  const uint32_t connu = TSMSEnvoye::NumeroDeIdentifiant(etats[0].Identifiant);
  TypeSMSXi s{};
  ASSERT_TRUE(TSMSEnvoye::Lire(connu, s));
  EXPECT_EQ(int32_t(s.CodeStatut), 0);
  EXPECT_DOUBLE_EQ(double(s.Cout), 0.07);
  // Unknown to the table: a student's SMS without recipient nor model,
  // dated from its identifier.
  const uint32_t nouveau = TSMSEnvoye::NumeroDeIdentifiant("250102030405999");
  ASSERT_TRUE(TSMSEnvoye::Lire(nouveau, s));
  EXPECT_EQ(int32_t(s.GenreDestinataire), 1);
  EXPECT_EQ(uint32_t(s.Destinataire), 0u);
  EXPECT_EQ(uint32_t(s.SMSType), 0u);
  EXPECT_EQ(int32_t(s.CodeStatut), 12);
  EXPECT_EQ(s.Erreur.Texte(), "Hors réseau");
  // 250102030405 reads as 2 January 2025 at 03:04:05. The tolerance of 1e-6 day is under a tenth
  // of a second.
  EXPECT_NEAR(double(s.DateEnvoi), EncoderDate(2025, 1, 2) + (3 * 3600 + 4 * 60 + 5) / 86400.0, 1e-6);
  // The first SMS has code 0 and is left out; code 12 puts the new one in the list.
  EXPECT_EQ(TSMSEnvoye::NumerosNonRecus(), std::set<uint32_t>{nouveau});
  EXPECT_EQ(LibelleEtatSMS(int32_t(s.CodeStatut), s.Erreur.Texte()), "Hors réseau");

  // Deleting a batch deletes its stored SMS at once; unknown lines pass.
  TypeTabSMS lot2(2);
  lot2[0].Identifiant = "250102030405999";
  lot2[1].Identifiant = "inconnu";
  EXPECT_TRUE(TSMSEnvoye::SupprimerLot(lot2));
  EXPECT_EQ(TSMSEnvoye::NumeroDeIdentifiant("250102030405999"), 0u);
  // Only DURAND's SMS remains, as it was not in the deleted lines.
  EXPECT_EQ(Stockes().size(), 1u);
}

// Displayed rows are counted from 1 and include a header per genre; models come sorted by label
// under it.
TEST_F(EnvoiSMSTest, TableDAffichageDesModeles) {
  uint32_t a = 0, b = 0, c = 0;
  ASSERT_TRUE(TSMSType::Creer(1, 0, "Retard", a));
  ASSERT_TRUE(TSMSType::Creer(1, 0, "Absence", b));
  EXPECT_FALSE(TSMSType::Creer(1, 0, "ABSENCE", c));  // the same label in the group, case ignored
  ASSERT_TRUE(TSMSType::ModifierEstDefaut(a, true));
  TTableAffSMSType table;
  table.Remplir();
  // Only student models: one header, no teachers' one.
  ASSERT_EQ(table.NombreLignesAffichees(), 3);
  EXPECT_TRUE(table.LigneAffichee(1)->LigneCumul());
  EXPECT_EQ(TTableAffSMSType::LibelleGenre(table.LigneAffichee(1)->GenreDestinataire), "SMS pour les étudiants");
  EXPECT_EQ(table.LigneAffichee(2)->Libelle, "Absence");
  EXPECT_EQ(table.LigneAffichee(3)->Libelle, "Retard");
  table.SelectionnerPremier();
  // The first selection is the default model, "Retard", although "Absence" stands above it.
  EXPECT_EQ(table.NumeroSelection, a);

  // The same label is accepted here because uniqueness holds within a genre, and this model is for
  // teachers.
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Absence", c));
  table.Remplir();
  // Two headers and three models; the teachers' block comes first, so its model is on row 2.
  EXPECT_EQ(table.NombreLignesAffichees(), 5);
  EXPECT_EQ(table.LigneAffichee(2)->NumeroArticle, c);
  table.AppliquerGenres({1});
  EXPECT_EQ(table.NombreLignesAffichees(), 3);
  EXPECT_EQ(table.NombreModelesAffiches(), 2);
  // The filter hides rows without forgetting them: the teachers' model is still counted and found,
  // but its position is 0, which no displayed row has.
  EXPECT_EQ(table.NombreModeles(), 3);
  EXPECT_NE(table.Ligne(0, c), nullptr);
  EXPECT_EQ(table.PositionDe(c), 0);

  // The limit is 160 characters, not bytes: 158 letters and "éé" fill it exactly. With a tag the
  // final length depends on the recipient, so even 170 letters are not declared too long and only
  // the limit is recalled.
  struct Cas {
    std::string texte;
    bool trop;
    const char* fin;
  } cas[] = {
      {std::string(150, 'a'), false, "Il reste 10 caractères."},
      {std::string(160, 'a'), false, "Il reste 0 caractères."},
      {std::string(158, 'a') + "éé", false, "Il reste 0 caractères."},
      {std::string(165, 'a'), true, "5 caractères en trop."},
      {std::string(150, 'a') + TexteBalise("civnomens"), false, "limité à 160 caractères."},
      {TexteBalise("CIVPRÉNOMNOMÉTU") + std::string(170, 'a'), false, "limité à 160 caractères."},
  };
  for (const Cas& k : cas) {
    // Starts at true so that the function has to write false itself.
    bool trop = true;
    const std::string infos = InfosCaracteres(k.texte, trop);
    EXPECT_EQ(trop, k.trop) << k.texte;
    EXPECT_TRUE(infos.ends_with(k.fin)) << infos;
  }
}

// The archive as a tree of months, classes, recipients and SMS, then its folding, its sorting and
// the deletion of a selection.
TEST_F(EnvoiSMSTest, ArchiveParMoisClasseEtDestinataire) {
  auto eleve = [&](const char* nom) {
    TypeEleveXi e;
    InitialiserEleve(e);
    e.Nom.Definir(nom);
    uint32_t n = 0;
    // CreerArticle returns a false value on success.
    EXPECT_FALSE(Table("ELEVE")->CreerArticle(&e, n));
    return n;
  };
  const uint32_t ana = eleve("ANA"), bob = eleve("BOB"), cyr = eleve("CYR");
  const std::map<uint32_t, std::string> classes{{ana, "BTS 1"}, {bob, "BTS 1"}, {cyr, "BTS 2"}};
  int compteur = 0;
  // Stores one SMS with its cost. The counter goes into the identifier, which keeps SMS of the
  // same date apart.
  auto sms = [&](uint32_t destinataire, TDateTime date, double cout, int32_t genre = 1) {
    uint32_t n = 0;
    ++compteur;
    EXPECT_TRUE(TSMSEnvoye::Creer(CreerIdentifiantSMS(compteur, date), genre, genre == 1, date, destinataire, 0,
                                  "+33600000000", "Texte " + std::to_string(compteur), n));
    EXPECT_TRUE(TSMSEnvoye::ModifierEtat(n, -1, "", cout));
    return n;
  };
  const TDateTime mars = EncoderDate(2026, 3, 2) + 0.5, avril = EncoderDate(2026, 4, 3) + 0.25;
  const uint32_t s1 = sms(ana, mars, 0.1), s2 = sms(ana, mars + 1, 0.2);
  sms(bob, mars, 0.3);
  sms(cyr, mars + 2, 0.4);
  const uint32_t s5 = sms(cyr, avril, 0.5);
  // Its cost of 9 would show at once in the total of 1.5 if the period were not respected.
  sms(ana, EncoderDate(2026, 5, 1), 9);  // after the period
  TInfosAffichageSMSEnvoyes archive;
  // Level 4 opens the tree down to the single SMS.
  archive.DefinirNiveau(4);
  archive.Charger(1, EncoderDate(2026, 3, 1), EncoderDate(2026, 4, 30),
                  [&](uint32_t e) { return classes.at(e); });
  EXPECT_NEAR(archive.TotalGeneral(), 1.5, 1e-9);
  // Per month: its row, its classes, their recipients, the SMS.
  const char* attendu[] = {"1 2026-3 4 1.0",        "2 BTS 1 3 0.6", "3 ANA 2 0.3", "4 ANA 1 0.1", "4 ANA 1 0.2",
                           "3 BOB 1 0.3",           "4 BOB 1 0.3",   "2 BTS 2 1 0.4", "3 CYR 1 0.4", "4 CYR 1 0.4",
                           "1 2026-4 1 0.5",        "2 BTS 2 1 0.5", "3 CYR 1 0.5", "4 CYR 1 0.5"};
  // Ten rows for March (one month, two classes, three recipients, four SMS) and four for April.
  ASSERT_EQ(archive.NombreLignes(), int32_t(std::size(attendu)));
  for (int32_t p = 1; p <= archive.NombreLignes(); ++p) {
    const TLigneArchiveSMS& l = *archive.Ligne(p);
    char cout[16];
    std::snprintf(cout, sizeof cout, "%.1f", l.Cout);
    // Mois counts months from year 0, January being 0: March 2026 is 2026 * 12 + 2, and the
    // division and remainder give 2026 and 3 back.
    const std::string quoi = l.Niveau == 1   ? std::to_string(l.Mois() / 12) + "-" + std::to_string(l.Mois() % 12 + 1)
                             : l.Niveau == 2 ? l.Classe
                                             : l.Destinataire.substr(0, 3);
    EXPECT_EQ(std::to_string(l.Niveau) + " " + quoi + " " + std::to_string(l.Nombre) + " " + cout, attendu[p - 1])
        << p;
  }
  EXPECT_EQ(TInfosAffichageSMSEnvoyes::LibelleDate(*archive.Ligne(1)), "Total de mars 2026");
  EXPECT_EQ(TInfosAffichageSMSEnvoyes::LibelleDate(*archive.Ligne(2)), "mars 2026");
  EXPECT_EQ(TInfosAffichageSMSEnvoyes::LibelleDate(*archive.Ligne(4)), "02/03/2026 - 12:00:00");

  // Collapsing March hides its rows and drops its SMS from the selection.
  archive.LireSelection({1, 4, 5, 14});
  // Row 1 is a month and brings no SMS of its own; rows 4, 5 and 14 are SMS.
  EXPECT_EQ(archive.Selection, (std::vector<uint32_t>{s1, s2, s5}));
  archive.Basculer(1);
  // March's own row and the four rows of April.
  EXPECT_EQ(archive.NombreLignes(), 5);
  EXPECT_EQ(archive.Selection, (std::vector<uint32_t>{s5}));
  archive.Basculer(1);  // expanded again: its classes only
  // March, its two classes and the four rows of April.
  EXPECT_EQ(archive.NombreLignes(), 7);

  // Level 0: the SMS alone, sorted on the cost; level 1 the months.
  archive.DefinirNiveau(0);
  archive.DefinirTri(CAS_Cout);
  ASSERT_EQ(archive.NombreLignes(), 5);
  // Lowest cost first, 0.1 up to 0.5, without regard to month or recipient.
  EXPECT_EQ(archive.Ligne(1)->NumeroSMS, s1);
  EXPECT_EQ(archive.Ligne(5)->NumeroSMS, s5);
  archive.DefinirNiveau(1);
  EXPECT_EQ(archive.NombreLignes(), 2);

  // Three selected SMS: one question, then deleted.
  PasserelleEssai boites;
  archive.DefinirNiveau(4);
  // Rows 4 and 5 are ANA's SMS and row 7 is BOB's; row 6, his recipient row, is skipped.
  archive.LireSelection({4, 5, 7});
  EXPECT_EQ(archive.SupprimerSelection(), TIssueSuppressionSMS::Effectuee);
  EXPECT_EQ(boites.Messages.size(), 1u);
  EXPECT_NE(boites.Messages[0].find("sélectionnés ?"), std::string::npos);
  // Six student SMS were stored, May's included although the archive does not show it, so three
  // remain.
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(1).size(), 3u);
}

TEST_F(EnvoiSMSTest, ArchiveDesEnseignantsSurDeuxAnnees) {
  const uint32_t p = Professeur("DURAND").Numero;
  for (int annee : {2025, 2026}) {
    uint32_t n = 0;
    ASSERT_TRUE(TSMSEnvoye::Creer(CreerIdentifiantSMS(annee, EncoderDate(annee, 1, 5)), 0, false,
                                  EncoderDate(annee, 1, 5), p, 0, "+33612345678", "Bonne année", n));
  }
  TInfosAffichageSMSEnvoyes archive;
  archive.DefinirNiveau(4);
  // No class function is given, since the teachers' archive has no class rows.
  archive.Charger(0, EncoderDate(2025, 1, 1), EncoderDate(2026, 12, 31));
  // Two January groups; teachers have no class level.
  ASSERT_EQ(archive.NombreLignes(), 6);
  for (int32_t i : {1, 4}) EXPECT_EQ(archive.Ligne(i)->Niveau, 1);
  for (int32_t i : {2, 5}) EXPECT_EQ(archive.Ligne(i)->Niveau, 3);
  EXPECT_NE(archive.Ligne(2)->Destinataire.find("DURAND"), std::string::npos);
  EXPECT_EQ(archive.Ligne(3)->Modele, "Bonne année");  // no model: the text
  // The rows were created without a call to ModifierEtat, and the archive shows that initial state
  // as received.
  EXPECT_EQ(archive.Ligne(3)->Etat, "Reçu");
}

}  // namespace
}  // namespace vt
