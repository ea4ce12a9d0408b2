/*
 * Tests how a resource passes between its memory form TypeRessourceXi and its stored bytes, in the
 * current layout of 678 bytes and in the older ones, then its default articles, its SQL form and
 * the protection of rooms. Byte tests either patch a zeroed record with Poser and read it through
 * Converti, or write an article and look at the result of Stocke. Tests of what survives a save
 * use Relire and then search again by key. What is read also depends on shared state outside the
 * record: the functions installed by InstallerPortRessources, the time grid and the logged-in
 * user.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "base/temps/Grille.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionRessource.h"

#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Writes octets over the same number of bytes of a copy of s. The range has to lie inside s:
// beyond its end replace would lengthen the record, or throw if decalage itself is past the end.
std::string Poser(std::string s, size_t decalage, const std::string& octets) {
  s.replace(decalage, octets.size(), octets);
  return s;
}

// The structure is the image of the record in the file, so a field that moves or changes size
// would make existing files unreadable. The same offsets appear as plain numbers in the tests
// below, such as 116 for the code and 610 for the site.
TEST(RessourceEnregistrement, ChampsAuxDecalagesDuFichier) {
  TypeRessourceStockee s{};
  const auto* base = reinterpret_cast<const uint8_t*>(&s);
  auto decalage = [base](const void* champ) { return size_t(static_cast<const uint8_t*>(champ) - base); };
  EXPECT_EQ(sizeof s, 678u);
  EXPECT_EQ(decalage(&s.identifiant), 4u);
  EXPECT_EQ(decalage(&s.nom), 85u);
  EXPECT_EQ(decalage(&s.code), 116u);
  EXPECT_EQ(decalage(&s.estPublie), 153u);
  EXPECT_EQ(decalage(&s.proprietaire), 171u);
  EXPECT_EQ(decalage(&s.quotiteService), 208u);
  EXPECT_EQ(decalage(&s.modeCalculHS), 240u);
  EXPECT_EQ(decalage(&s.identCivilite), 241u);
  EXPECT_EQ(decalage(&s.prenom), 280u);
  EXPECT_EQ(decalage(&s.identLieu), 521u);
  EXPECT_EQ(decalage(&s.telephonePortableNumero), 567u);
  EXPECT_EQ(decalage(&s.identCalendrier), 596u);
  EXPECT_EQ(decalage(&s.liensSelonEleves), 604u);
  EXPECT_EQ(decalage(&s.protection), 609u);
  EXPECT_EQ(decalage(&s.identSite), 610u);
  EXPECT_EQ(decalage(&s.joursParAnMaximum), 665u);
}

class TableRessources : public BaseRessources {};

// A site table of IDENTs alone, so that the references of rooms are checked.
class TNetSiteEssai : public TNetXiVT {
  VT_CLASSE(TNetSiteEssai, TNetXiVT)
 public:
  TNetSiteEssai(TNetBase* base, std::string fichier, std::string nom, void** xi)
      : TNetXiVT(base, std::move(fichier), std::move(nom), xi) {}
  // The version is ignored: one class reads this table whatever the version.
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
  uint32_t TailleEnregistrement() const override { return 4; }
};
void* XiSiteEssai = nullptr;

// With a SITE table registered, the site of a room is looked up when it is read. Without one its
// number is kept as it stands, as ReferenceDUneTableAbsenteGardee shows.
class TableRessourcesAvecSites : public BaseRessources {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerClasseTable("SITE", TNetSiteEssai::ReferenceClasse(), &XiSiteEssai);
  }
};

// What each kind writes of the fields of the others.
TEST_F(TableRessources, EcritureSelonLeGenre) {
  const uint32_t prof = Creer(G::Professeur, "Martin", "MA", "Paul");
  const uint32_t groupe = Creer(G::Groupe, "G1", "", "Prenom");
  const uint32_t salle = Salle("S101", 1, 30);
  {
    TypeRessourceXi r{};
    TRessource::Lire(prof, r);
    r.motDePasse.Definir("secret");
    r.avecReceptionSMS = 1;
    // ModifierArticle returns an error object on refusal, so a false value means that the change
    // was accepted.
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
    TRessource::Lire(salle, r);
    r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
    // A room has no first name to keep; this one must come out as zeros in the stored record.
    r.prenom.Definir("X");
    ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
  }
  const std::string p = Stocke(Ressources(), prof);
  // A stored string takes one byte more than its text, for its length: Martin fills 7 bytes from
  // 85. The whole field has 31 and ends where the code begins, at 116.
  EXPECT_EQ(p.substr(85, 7), Courte("Martin", 6));
  EXPECT_EQ(p.substr(116, 3), Courte("MA", 2));
  // Byte 207 holds the genre, 0 for a teacher and 1 for the group below.
  EXPECT_EQ(uint8_t(p[207]), 0);
  EXPECT_EQ(p.substr(249, 7), Courte("secret", 6));
  EXPECT_EQ(p.substr(280, 5), Courte("Paul", 4));
  EXPECT_EQ(p.substr(546, 4), Courte("", 3));  // the default SMS prefix is empty without configuration
  EXPECT_EQ(uint8_t(p[609]), 0);
  // The SMS flag is the last byte of the 678.
  EXPECT_EQ(uint8_t(p[677]), 1);
  const std::string g = Stocke(Ressources(), groupe);
  EXPECT_EQ(uint8_t(g[207]), 1);
  EXPECT_EQ(g.substr(280, 31), Zeros(31));  // a group's first name is written empty
  const std::string s = Stocke(Ressources(), salle);
  // The capacity of 30 lies at 141 and the number of rooms, 1, at 605, both as given to Salle.
  EXPECT_EQ(s.substr(141, 4), OctetsDe(uint32_t(30)));
  EXPECT_EQ(s.substr(605, 4), OctetsDe(uint32_t(1)));
  EXPECT_EQ(uint8_t(s[609]), 1);
  EXPECT_EQ(s.substr(280, 31), Zeros(31));
  // These 33 bytes run from quotiteService at 208 to modeCalculHS at 240; the civility starts just
  // after, at 241.
  EXPECT_EQ(s.substr(208, 33), Zeros(33));  // no teacher field
}

// The flag horsEnseignement comes back for a TD but is cleared for a class. Since the class has it
// in its stored bytes, the clearing happens on reading, not on writing.
TEST_F(TableRessources, RelectureDuPrenomEtDuHorsEnseignement) {
  const uint32_t td = Creer(G::TD, "TD1");
  const uint32_t classe = Creer(G::Classe, "L1");
  const uint32_t groupe = Creer(G::Groupe, "G1", "", "Prenom");
  for (uint32_t n : {td, classe}) {
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.horsEnseignement = 1;
    ASSERT_FALSE(Ressources()->ModifierArticle(n, &r));
  }
  EXPECT_EQ(uint8_t(Stocke(Ressources(), classe)[154]), 1);  // written as held
  Relire();
  // A successful search leaves XiRessource on the record found, so each field read below belongs
  // to the search just before it.
  ASSERT_TRUE(ChercherRessource(G::TD, "", "TD1", ""));
  EXPECT_EQ(XiRessource->horsEnseignement, 1);
  ASSERT_TRUE(ChercherRessource(G::Classe, "", "L1", ""));
  EXPECT_EQ(XiRessource->horsEnseignement, 0);
  // Its first name was not saved: the group is found with an empty one.
  EXPECT_TRUE(ChercherRessource(G::Groupe, "", "G1", ""));
  EXPECT_EQ(XiRessource->prenom.longueur, 0);
  // This search by the first name given at creation fails, because that name was lost in the save.
  EXPECT_FALSE(ChercherRessourceParNomPrenom(G::Groupe, "G1", "Prenom"));
  (void)groupe;
}

// A base without the site table yet keeps the sites of its rooms through a save.
TEST_F(TableRessources, ReferenceDUneTableAbsenteGardee) {
  // The fourth argument is the site, 7, and this fixture registers no SITE table in which to look
  // it up.
  Salle("S1", 1, 0, 7);
  Relire();
  ASSERT_TRUE(ChercherRessource(G::Salle, "", "S1", ""));
  EXPECT_EQ(XiRessource->salle.site, 7u);
  // Written again, the 7 is still there and has not been replaced by 0.
  EXPECT_EQ(Stocke(Ressources(), XiArticleCourant(XiRessource)).substr(610, 4), OctetsDe(uint32_t(7)));
}

TEST_F(TableRessources, IndexUniqueParGenrePartitionNomPrenomCode) {
  EXPECT_NE(Creer(G::Professeur, "Durand", "DU", "Anne"), 0u);
  EXPECT_EQ(Creer(G::Professeur, "DURAND", "du", "anne"), 0u);  // case does not count
  // From here on each article differs from an earlier one in a single part of the key: the first
  // name here, then the genre along with the first name, then the partition, 7 against 8.
  EXPECT_NE(Creer(G::Professeur, "Durand", "DU", "Luc"), 0u);
  EXPECT_NE(Creer(G::Salle, "Durand", "DU"), 0u);
  EXPECT_NE(Creer(G::TD, "A", "", "", 7), 0u);
  EXPECT_NE(Creer(G::TD, "A", "", "", 8), 0u);
}

// References as they are read back from the current layout.
TEST_F(TableRessourcesAvecSites, ReferencesALaLecture) {
  TypePortRessources port;
  port.CiviliteParDefaut = [] { return 77u; };
  InstallerPortRessources(port);
  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), 7, 0, 2);
  std::string classe(678, '\0');
  // Only the IDENT and the genre are set, so the calendar reference of this class is 0. That gives
  // the default calendar without an error.
  classe = Poser(classe, 0, OctetsDe(uint32_t(5)));
  classe = Poser(classe, 207, Octet(2));
  IPtr<IResultat> erreur;
  auto xi = Converti(lecteur.get(), classe, &erreur);
  const auto& rc = *reinterpret_cast<const TypeRessourceXi*>(xi.data());
  EXPECT_EQ(rc.groupe.calendrier, 1u);  // the default calendar is article 1, as for courses
  EXPECT_FALSE(erreur);

  // The site of this room is 0 too, but here the reference stays 0 and is reported: a missing site
  // has no default.
  std::string salle = Poser(Poser(std::string(678, '\0'), 0, OctetsDe(uint32_t(6))), 207, Octet(5));
  xi = Converti(lecteur.get(), salle, &erreur);
  EXPECT_EQ(reinterpret_cast<const TypeRessourceXi*>(xi.data())->salle.site, 0u);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur.get()).find("IDENT = 0"), std::string::npos);

  // The genre byte stays 0, which makes this a teacher. Its civility 999 matches no record, so the
  // number given by CiviliteParDefaut is used.
  std::string prof = Poser(Poser(std::string(678, '\0'), 0, OctetsDe(uint32_t(7))), 241, OctetsDe(uint32_t(999)));
  xi = Converti(lecteur.get(), prof, &erreur);
  EXPECT_EQ(reinterpret_cast<const TypeRessourceXi*>(xi.data())->prof.civilite, 77u);
}

// One row per older layout: where its fields lie and what its reader adds.
TEST_F(TableRessources, AnciennesDispositions) {
  // Offsets are those of the layout that the version selects. ident, nom, code, genre and saisi
  // say where the test places its values; publieAttendu is what the reader must answer for the
  // published flag.
  struct Cas {
    uint32_t v[3];
    const char* lecteur;
    size_t taille, ident, nom, code, genre, saisi, publie;  // publie: 0 when the layout has none
    bool publieAttendu;
  };
  const Cas cas[] = {
      {{4, 0, 2}, "TNetRessourceAvant4_0_2", 268, 96, 0, 31, 100, 56, 0, true},
      {{4, 0, 5}, "TNetRessourceAvant4_0_5", 480, 92, 0, 31, 96, 56, 0, true},
      {{4, 0, 8}, "TNetRessourceAvant4_0_9", 480, 92, 0, 31, 96, 56, 0, true},
      {{4, 0, 50}, "TNetRessourceAvant4_0_99", 560, 176, 81, 112, 180, 140, 0, true},
      {{5, 0, 50}, "TNetRessourceAvant5_0_99", 560, 176, 81, 112, 180, 140, 0, true},
      {{6, 0, 50}, "TNetRessourceAvant7_0_0", 560, 176, 81, 112, 180, 140, 152, false},
      {{7, 0, 1}, "TNetRessourceAvant7_0_2", 656, 0, 85, 116, 207, 141, 153, false},
      {{7, 0, 2}, "TNetRessource", 678, 0, 85, 116, 207, 141, 153, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.lecteur);
    // The version alone decides which reader class is made, and the name and record size checks
    // confirm the choice before any byte is placed.
    TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), c.v[0], c.v[1], c.v[2]);
    ASSERT_EQ(lecteur->ClassName(), c.lecteur);
    ASSERT_EQ(lecteur->TailleEnregistrement(), c.taille);
    std::string o(c.taille, '\0');
    o = Poser(o, c.ident, OctetsDe(uint32_t(42)));
    o = Poser(o, c.nom, Courte("Dupont", 30));
    o = Poser(o, c.code, Courte("DU", 16));
    o = Poser(o, c.genre, Octet(3));  // a TD
    o = Poser(o, c.saisi, OctetsDe(uint32_t(12)));
    // Where the layout has the flag, it is written as 0 and must read as not published. Where it
    // has none, the reader fills it in as published.
    if (c.publie) o = Poser(o, c.publie, Octet(0));
    const auto xi = Converti(lecteur.get(), o);
    const auto& r = *reinterpret_cast<const TypeRessourceXi*>(xi.data());
    EXPECT_EQ(r.ident, 42u);
    EXPECT_EQ(r.nom.Texte(), "Dupont");
    EXPECT_EQ(r.code.Texte(), "DU");
    EXPECT_EQ(r.genre, G::TD);
    EXPECT_EQ(uint32_t{r.effectifSaisi}, 12u);
    EXPECT_EQ(r.estPublie != 0, c.publieAttendu);
    // True for versions below 7.0.2: 7.0.1 passes by its last number, the 4, 5 and 6 series by
    // their first. The middle number is 0 in every row and is not tested. Those older readers put
    // +33 as the phone prefix, while the current one leaves it empty as stored.
    const bool ancien = c.v[0] < 7 || c.v[2] < 2;
    EXPECT_EQ(r.telephonePortableIndicatif.Texte(), ancien ? "+33" : "");
  }
}

TEST_F(TableRessources, ConversionsDesPremieresVersions) {
  TypePortRessources port;
  port.GestionParEleves = [] { return true; };
  InstallerPortRessources(port);
  TPossede<TNetXi> l402 = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), 4, 0, 2);
  std::string o(268, '\0');
  // The oldest layout holds two headcounts, 11 at 56 and 25 at 60. GestionParEleves selects the
  // second; AnciennesDispositions reads the first.
  o = Poser(o, 56, OctetsDe(uint32_t(11)));
  o = Poser(o, 60, OctetsDe(uint32_t(25)));
  o = Poser(o, 100, Octet(2));
  // The owner takes 5 bytes from 91 and so ends just before the IDENT, which this layout keeps at
  // 96.
  o = Poser(o, 91, Courte("ADM", 4));
  auto xi = Converti(l402.get(), o);
  const auto* r = reinterpret_cast<const TypeRessourceXi*>(xi.data());
  EXPECT_EQ(uint32_t{r->effectifSaisi}, 25u);  // management by students: the headcount at 60
  EXPECT_EQ(r->groupe.liensSelonEleves, 1);
  EXPECT_EQ(r->proprietaire.EnChaine(), "ADM");

  // From 4.0.9 on, the links-by-students flag is read (third kind word).
  TPossede<TNetXi> l409 = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), 4, 0, 9);
  // The flag is left at zero in the bytes. GestionParEleves still answers true, so the 0 expected
  // below shows that the value comes from the record and not from the function.
  std::string p(560, '\0');
  p = Poser(p, 180, Octet(2));
  xi = Converti(l409.get(), p);
  EXPECT_EQ(reinterpret_cast<const TypeRessourceXi*>(xi.data())->groupe.liensSelonEleves, 0);
}

TEST(AjusterLimitesSelonGrille, Reechelonnement) {
  // jour and hebdo are the limits in the file, in places. p and f are the places per hour now and
  // in the file, d and w the places in a day and in a week.
  struct Cas {
    uint32_t jour, hebdo, p, f, d, w;
    uint32_t jourAttendu, hebdoAttendu;
  };
  // A limit becomes limit * p / f, then is cut to the day or the week. Row one: 6 * 4 / 2 = 12 and
  // 30 * 4 / 2 = 60. Row two makes the same 12 and 60, cut to 10 and 50. Row three: 9 * 2 / 4 =
  // 4.5 gives 4, and 31 * 2 / 4 = 15.5 gives 15. In the last row 3000000000 * 4 / 2 is 6000000000,
  // beyond 32 bits, so it stops at UINT32_MAX; a day of 0 places sets no cap.
  const Cas cas[] = {
      {6, 30, 4, 2, 40, 200, 12, 60},              // from 2 to 4 places an hour
      {6, 30, 4, 2, 10, 50, 10, 50},               // capped at the day and the week
      {9, 31, 2, 4, 20, 100, 4, 15},               // rounded down
      {6, 30, 4, 0, 40, 200, 6, 30},               // no places per hour in the file: only capped
      {3000000000u, 0, 4, 2, 0, 0, UINT32_MAX, 0}, // 64-bit product, never wrapped
  };
  for (const Cas& c : cas) {
    TypeRessourceXi r{};
    r.genre = G::Salle;
    r.maxHeuresJour = c.jour;
    r.maxHeuresHebdo = c.hebdo;
    AjusterLimitesSelonGrille(r, {c.p, c.f, c.d, c.w, 5});
    EXPECT_EQ(uint32_t{r.maxHeuresJour}, c.jourAttendu) << c.jour << " " << c.p << "/" << c.f;
    EXPECT_EQ(uint32_t{r.maxHeuresHebdo}, c.hebdoAttendu);
  }
  TypeRessourceXi prof{};
  prof.joursParSemaineMaximum = 6;
  prof.demiJoursParSemaineMaximum = 11;
  // Both grids have 2 places an hour, so nothing is rescaled. The last value, 5 days a week,
  // brings 6 days down to 5 and 11 half-days down to 2 * 5 = 10.
  AjusterLimitesSelonGrille(prof, {2, 2, 20, 100, 5});
  EXPECT_EQ(int32_t{prof.joursParSemaineMaximum}, 5);
  EXPECT_EQ(int32_t{prof.demiJoursParSemaineMaximum}, 10);
}

TEST_F(TableRessources, LectureSousConversionDeGrille) {
  DefinirGrille(40, 10);  // 4 places an hour; the base's file had 2
  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), 7, 0, 2);
  // The daily limit of 6 lies at 155 in this layout, and genre 5 makes the record a room.
  std::string o = Poser(Poser(std::string(678, '\0'), 155, OctetsDe(uint32_t(6))), 207, Octet(5));
  // The buffer returned by Converti lives until the end of this statement, which is long enough
  // because uint32_t{} copies the field out of it.
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeRessourceXi*>(Converti(lecteur.get(), o).data())->maxHeuresJour}, 6u);
  base_->AjouterEtat(EB_ConstructionNouvelle);  // only while the base is converted
  // The same bytes are converted again under the new state: 6 * 4 / 2 = 12.
  const auto xi = Converti(lecteur.get(), o);
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeRessourceXi*>(xi.data())->maxHeuresJour}, 12u);
  // Files older than 7.0.1 are not rescaled.
  TPossede<TNetXi> ancien = Lecteur(base_.get(), TNetRessource::ReferenceClasse(), 6, 0, 50);
  // In this older layout the daily limit lies at 156 and the genre at 180. The conversion state is
  // still on, and the 6 must stay as it is.
  std::string a = Poser(Poser(std::string(560, '\0'), 156, OctetsDe(uint32_t(6))), 180, Octet(5));
  EXPECT_EQ(uint32_t{reinterpret_cast<const TypeRessourceXi*>(Converti(ancien.get(), a).data())->maxHeuresJour}, 6u);
  base_->RetirerEtat(EB_ConstructionNouvelle);
  // The grid is shared, so the normal one is set again for the tests that follow.
  InitialiserGrille();
}

TEST_F(TableRessources, RessourcesParDefautApresLecture) {
  Creer(G::Professeur, "Martin");
  // The empty base has its default articles; one deleted comes back at the next read.
  ASSERT_FALSE(Ressources()->SupprimerArticle(NumeroRessourceParDefautDuGenre(G::Salle)));
  EXPECT_EQ(NumeroRessourceParDefautDuGenre(G::Salle), 0u);
  Relire();
  // The genres run from 0 to 5, and each must have its default article again, including the one
  // for rooms deleted above.
  for (uint8_t g = 0; g < 6; ++g) {
    const uint32_t n = NumeroRessourceParDefautDuGenre(G(g));
    ASSERT_NE(n, 0u) << int(g);
    EXPECT_TRUE(Ressources()->NumeroEstArticleParDefaut(n));
  }
  // Default articles are left out of the counts: the rooms have nothing but theirs, and the
  // teachers have Martin besides.
  EXPECT_EQ(CompterRessourcesDuGenre(G::Salle), 0u);
  EXPECT_EQ(CompterRessourcesDuGenre(G::Professeur), 1u);
  TCardinalDynArray salles;
  EXPECT_EQ(RessourcesDuGenreHorsDefaut(G::Salle, salles), 0u);
  // Read again: nothing more is made.
  Relire();
  // Six default articles and Martin; a read that added defaults without looking for existing ones
  // would go past 7.
  EXPECT_EQ(XiNombre(XiRessource), 7u);
}

TEST_F(TableRessources, DeuxiemeArticleVideNonParDefautPendantUneVerification) {
  const uint32_t premier = NumeroRessourceParDefautDuGenre(G::Salle);
  ASSERT_NE(premier, 0u);  // made with the empty base
  TypeRessourceXi r;
  InitialiserRessource(r, G::Salle, 0);
  r.prenom.Definir("autre");  // the unique key allows a second room with an empty name
  uint32_t second = 0;
  ASSERT_FALSE(Ressources()->CreerArticle(&r, second));
  // Outside a verification, an empty name is enough to be a default article, whatever the first
  // name, so both rooms count.
  EXPECT_TRUE(Ressources()->NumeroEstArticleParDefaut(second));
  bool verification = true;
  TypePortRessources port;
  // The function reads the local variable at each call, so changing verification below takes
  // effect without installing the port again.
  port.VerificationEnCours = [&verification] { return verification; };
  InstallerPortRessources(port);
  // Only the first of the two in name order stays the default one.
  EXPECT_NE(Ressources()->NumeroEstArticleParDefaut(premier), Ressources()->NumeroEstArticleParDefaut(second));
  verification = false;
  // Once the verification is over, the first room counts as a default article again, whichever of
  // the two had been kept.
  EXPECT_TRUE(Ressources()->NumeroEstArticleParDefaut(premier));
}

TEST_F(TableRessources, DescriptionEtLigneSQL) {
  TStructureTable t(FSSQL_Aucun);
  ASSERT_TRUE(static_cast<TNetRessource*>(Ressources())->StructureSQL(t));
  EXPECT_EQ(t.Nom, "VLT_RESSOURCE");
  ASSERT_EQ(t.NombreChamps(), 48);
  EXPECT_EQ(t.Champ(0)->Nom, "IDENT");
  EXPECT_EQ(t.Champ(14)->Nom, "GENRE");
  EXPECT_EQ(t.Champ(26)->Nom, "PRENOM");
  EXPECT_EQ(t.Champ(47)->Nom, "AVECRECEPTIONSMS");
  EXPECT_EQ(t.ChampParNom("MOTDEPASSE"), nullptr);  // the password never leaves the base
  ASSERT_EQ(t.NombreIndex(), 1);
  EXPECT_EQ(t.Index(0)->Nom, "IX_VLT_RESSOURCE");
  // As many fields as the unique key has parts: genre, partition, name, first name and code.
  EXPECT_EQ(t.Index(0)->NombreChamps(), 5);

  const uint32_t salle = Salle("S1", 3);
  TypeRessourceXi r{};
  TRessource::Lire(salle, r);
  r.salle.protection = 1;
  ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
  TDictionnaireStructureChamp ligne(t);
  // XiRangArticle turns the number of the room into the rank that RemplirLigneSQL works from.
  static_cast<TNetRessource*>(Ressources())->RemplirLigneSQL(ligne, int32_t(XiRangArticle(XiRessource, salle, 1)));
  // Enumerated values go out as their quoted names, numbers as they are.
  EXPECT_EQ(ligne.ChampParNom("GENRE")->ValeurSQL(), "'Salle'");
  EXPECT_EQ(ligne.ChampParNom("PROTECTION")->ValeurSQL(), "'AccesProtege'");
  EXPECT_EQ(ligne.ChampParNom("NOMBRESALLES")->ValeurSQL(), "3");
  // 6 is one past the last genre and gives an empty text, not an error.
  EXPECT_EQ(TexteGenreRessource(6), "");
  EXPECT_EQ(TexteModeCalculHS(1), "CalculReel");
}

// A protected room is closed to whoever is logged in now, never to whom the
// last check found: the logged-in user is looked up again after every
// change of the users tables or of the login.
TEST_F(TableRessources, SalleProtegeeSelonLUtilisateurConnecte) {
  DemarrerUtilisateurs();
  LireBaseUtilisateurs("", MettreAJourDroitsGroupe);
  ASSERT_TRUE(AjouterUtilisateur("alice"));
  // AjouterUtilisateur leaves the users cursor on the user it made. The number of alice has to be
  // taken here, before bob is added.
  const uint32_t alice = XiUtilisateurs->Numero;
  ASSERT_TRUE(AjouterUtilisateur("bob"));
  const uint32_t salle = Salle("S1");
  {
    TypeRessourceXi r{};
    TRessource::Lire(salle, r);
    r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
    // The room belongs to alice by her user number, not by her login.
    r.proprietaire.AffecterNumero(alice);
    ASSERT_FALSE(Ressources()->ModifierArticle(salle, &r));
  }
  struct Cas {
    const char* quoi;
    std::function<void()> changer;
    bool protegee;
  } const cas[] = {
      {"la propriétaire", [] { DefinirLoginCourant("alice"); }, false},
      {"un autre", [] { DefinirLoginCourant("bob"); }, true},
      {"la propriétaire de nouveau", [] { DefinirLoginCourant("alice"); }, false},
      // Still logged in, but no longer a user: she is known by her login only.
      {"la propriétaire supprimée",
       [&] {
         // SupprimerUtilisateurCourant works on the user under the cursor, so alice must be found
         // first.
         ASSERT_TRUE(ChercherUtilisateur(alice));
         ASSERT_TRUE(SupprimerUtilisateurCourant(false));
       },
       true},
  };
  // The rows depend on their order: each change acts on the state left by the previous one, and
  // the last needs alice to be logged in.
  for (const Cas& c : cas) {
    c.changer();
    EXPECT_EQ(RessourceProtegee(salle), c.protegee) << c.quoi;
    // Asking twice checks that an answer kept from the first call agrees with a fresh one.
    EXPECT_EQ(RessourceProtegee(salle), c.protegee) << c.quoi << " (une seconde fois)";
  }
  TerminerUtilisateurs();
}

}  // namespace
}  // namespace vt::essai
