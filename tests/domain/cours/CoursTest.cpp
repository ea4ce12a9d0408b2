/*
 * Follows a course between stored records, the table in memory and SQL rows, with the bounds, grid
 * conversion, stamping and checks applied on the way. The reading tests place bytes at literal
 * offsets, so a mistake shared by reader and writer still shows. Each test that needs a table
 * builds its own BaseCours, where articles are numbered from 1 again. The grid hook, the current
 * login and the stamping permission live outside that base, so the tests that change them put them
 * back. The read and write calls return an empty pointer on success, which is why they sit in
 * EXPECT_FALSE.
 */
#include "domain/cours/Cours.h"

#include <gtest/gtest.h>

#include <cmath>

#include "domain/cours/OperationUtilisateur.h"
#include "foundation/services/ExceptionsNet.h"
#include "tests/domain/cours/BaseCours.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using essai::BaseCours;
using essai::OctetsEnregistrement;
using essai::Semaines;

// Gives the raw bytes of an encrypted login so that a record can be filled with them. The explicit
// length keeps zero bytes, at which a string built from the pointer alone would stop.
std::string Login(const std::string& texte) {
  TypeLoginCrypte l = LoginCrypteDeChaine(texte);
  return std::string(reinterpret_cast<const char*>(l.octets), sizeof l.octets);
}

// ---- Reading each layout, at literal offsets ------------------------------------------

struct LigneLecture {
  const char* nom;
  TypeVersion version;
  // Its size must equal the record size of the table opened for this version, since the reader
  // gets only a pointer to the bytes.
  OctetsEnregistrement octets;
  // Expected.
  uint32_t ident;
  uint8_t etat;
  uint32_t place, duree, nombreSemaines, effectif, derniereModif;
  int32_t couleur;
  uint8_t protection;
  std::string proprietaire;
  bool erreur;  // an error chained to the reading
};

std::vector<LigneLecture> LignesLecture() {
  // Week n is bit n of the set, so weeks 1 and 2 give 0x06 in byte 0 and week 52 is bit 4 of byte
  // 6 (6 * 8 + 4). Seven bytes therefore hold the whole set.
  const TypeDomaineHebdomadaire semaines = Semaines({1, 2, 52});
  std::vector<LigneLecture> lignes;

  OctetsEnregistrement courant(166);
  courant.U32(0, 42).U8(4, 2).U8(5, 2).Brut(6, &semaines, 7).Brut(14, &semaines, 7).U8(22, 0).U8(23, 5).U8(24, 1);
  courant.U32(25, 3).U32(29, 2).U32(33, 3).U8(61, 7).U32(62, 0x123456).U8(67, 1);
  courant.Brut(68, Login("ABC").data(), 36).U32(108, 25).Brut(112, Login("XYZ").data(), 36).F64(148, 45000.5);
  courant.U32(156, 14).U8(164, 2).U8(165, 1);
  lignes.push_back({"7.0.0", TypeVersion::De("", 7, 0, 0, 0), courant, 42, 2, 3, 2, 3, 25, 14, 0x123456, 1, "ABC", false});

  // This layout has no IDENT and starts at the kind of course; the expected ident 1 is given by
  // the reader. Place, duration and number of weeks take 16 bits here against 32 in 7.0.0, and the
  // owner is a length byte followed by plain characters.
  OctetsEnregistrement v6(102);
  v6.U8(0, 2).U8(1, 5).Brut(2, &semaines, 7).Brut(9, &semaines, 7).U8(18, 1);
  v6.U16(19, 7).U16(21, 4).U16(23, 3).U32(64, 0x00FF00).U8(69, 1).Texte(70, "AB").U32(78, 12);
  // The last operation is stored as an old code, which the reader turns into a present kind:
  // 0x80190213 becomes 14, and 0x801C0201 in the next layout becomes 35.
  v6.Texte(82, "CD").F64(86, 40000.0).U32(94, 0x80190213);
  lignes.push_back({"6.0.0", TypeVersion::De("", 6, 0, 0, 0), v6, 1, 2, 7, 4, 3, 12, 14, 0x00FF00, 1, "AB", false});

  OctetsEnregistrement v4(103);
  // Nearly the fields of 6.0.0, but shifted: by one byte from the place on (19 to 20), then by
  // five from the colour on (64 to 69).
  v4.U8(0, 2).U8(1, 3).Brut(2, &semaines, 7).Brut(9, &semaines, 7).U8(19, 0);
  v4.U16(20, 100).U16(22, 2).U16(24, 3).U32(69, 0x0000FF).U8(74, 0).Texte(75, "EF").U32(83, 30);
  v4.Texte(87, "GH").F64(91, 35000.0).U32(99, 0x801C0201);
  lignes.push_back({"4.0.3", TypeVersion::De("", 4, 0, 3, 0), v4, 1, 3, 100, 2, 3, 30, 35, 0x0000FF, 0, "EF", false});

  // An empty owner is refused and replaced by the supervisor.
  OctetsEnregistrement sansProprietaire = v4;
  // Only the length byte becomes 0; the letters E and F stay behind it, so the reader has to go by
  // the length. The row expects both a replacement owner and a reported error.
  sansProprietaire.Texte(75, "");
  lignes.push_back({"4.0.3 sans propriétaire", TypeVersion::De("", 4, 0, 3, 0), sansProprietaire, 1, 3, 100, 2, 3,
                    30, 35, 0x0000FF, 0, "SPR", true});
  return lignes;
}

TEST(LectureCours, ChaqueFormatAuxDecalagesDuFichier) {
  for (const auto& l : LignesLecture()) {
    SCOPED_TRACE(l.nom);
    BaseCours b(l.version);
    // Stops before the read if the sizes differ, as the reader would otherwise run past the end of
    // the vector.
    ASSERT_EQ(b.table->TailleEnregistrement(), l.octets.v.size());
    // Weighting article 1 is not the default: the course takes the default.
    b.ponderations->Creer(2, "deux");
    // The default article is created second, so a reader that simply took the first article would
    // be caught.
    const uint32_t parDefaut = b.ponderations->Creer(1, "un");
    TypeCoursXi c{};
    IPtr<IResultat> erreur = b.table->EnregistrementVersXi(l.octets.v.data(), &c, 0);
    EXPECT_EQ(bool(erreur), l.erreur) << (erreur ? erreur->Message() : "");
    EXPECT_EQ(+c.ident, l.ident);
    EXPECT_EQ(+c.etat, l.etat);
    EXPECT_EQ(+c.parente, uint8_t(TypeParenteCours::CoursSimple));
    EXPECT_EQ(c.domaineCours.semaines, Semaines({1, 2, 52}));
    EXPECT_EQ(c.domainePotentiel.semaines, Semaines({1, 2, 52}));
    EXPECT_EQ(+c.place, l.place);
    EXPECT_EQ(+c.duree, l.duree);
    EXPECT_EQ(+c.nombreSemaines, l.nombreSemaines);
    EXPECT_EQ(+c.effectif, l.effectif);
    EXPECT_EQ(+c.derniereModif, l.derniereModif);
    EXPECT_EQ(+c.couleur, l.couleur);
    EXPECT_EQ(+c.protection, l.protection);
    EXPECT_EQ(c.proprietaire.EnChaine(), l.proprietaire);
    EXPECT_EQ(+c.matiere, 1u);
    EXPECT_EQ(+c.ponderation, parDefaut);
    EXPECT_EQ(+c.ponderationT2, parDefaut);
    EXPECT_EQ(+c.extraction, 0);
    EXPECT_EQ(+c.periode, 1);
    EXPECT_EQ(+c.coursLocal, 0);
  }
}

// The same bytes are read twice and give idents 1 then 2: the number comes from a count kept by
// the table, not from the record.
TEST(LectureCours, LesAnciensFormatsDonnentDesIdentsDansLOrdreDeLecture) {
  BaseCours b(TypeVersion::De("", 5, 0, 0, 0));
  OctetsEnregistrement v6(102);
  v6.U8(1, 3).U16(19, 100).U16(21, 2).Texte(70, "AB");
  TypeCoursXi c1{}, c2{};
  b.table->EnregistrementVersXi(v6.v.data(), &c1, 0);
  b.table->EnregistrementVersXi(v6.v.data(), &c2, 0);
  EXPECT_EQ(c1.ident, 1u);
  EXPECT_EQ(c2.ident, 2u);
}

TEST(LectureCours, UnePlaceHorsDeLaSemaineEstBorneeEtSignalee) {
  BaseCours b;
  // The default grid: 5 days of 20 places, 100 places.
  for (auto [place, duree, attendue] : {std::tuple{150u, 2u, 100u}, {99u, 4u, 100u}, {98u, 2u, 98u}}) {
    // A placed course must end within the 100 places. 150 starts outside and 99 + 4 = 103 ends
    // outside, so both become 100, the value for no place; 98 + 2 = 100 just fits and is kept
    // without an error.
    OctetsEnregistrement o(166);
    o.U32(0, 7).U8(4, 2).U8(5, uint8_t(TypeEtatCours::Pose)).U32(25, place).U32(29, duree).Brut(68, Login("A").data(), 36);
    TypeCoursXi c{};
    IPtr<IResultat> erreur = b.table->EnregistrementVersXi(o.v.data(), &c, 0);
    EXPECT_EQ(+c.place, attendue) << place;
    EXPECT_EQ(bool(erreur), attendue != place) << place;
  }
}

// ---- Writing -----------------------------------------------------------------------------

TEST(EcritureCours, LEnregistrementStockeAuxDecalagesDuFichier) {
  BaseCours b;
  b.ponderations->Creer(1, "un");
  const uint32_t numero = b.Creer([](TypeCoursXi& c) {
    c.etat = uint8_t(TypeEtatCours::Pose);
    c.place = 21;
    c.duree = 3;
    c.couleur = 0x0A0B0C;
    c.effectif = 31;
    c.respecterPauses = 1;
    c.statusExportationVerdane = 3;
    c.proprietaire.DepuisChaine("PROF");
    c.domaineCours.semaines = Semaines({5});
  });
  // Creer returns 0 when the table refuses the article, and nothing below would make sense without
  // a number.
  ASSERT_NE(numero, 0u);
  OctetsEnregistrement s(166);
  uint32_t ident = 0;
  EXPECT_FALSE(b.table->EnregistrementDepuisNumero(numero, ident, s.v.data()));
  EXPECT_EQ(s.LireU32(0), ident);
  EXPECT_EQ(s.v[4], uint8_t(TypeParenteCours::CoursSimple));
  EXPECT_EQ(s.v[5], uint8_t(TypeEtatCours::Pose));
  // Week 5 alone is bit 5 of the first byte of the week set.
  EXPECT_EQ(s.v[6], 1u << 5);
  EXPECT_EQ(s.LireU32(25), 21u);
  EXPECT_EQ(s.LireU32(29), 3u);
  EXPECT_EQ(s.LireU32(53), 0u);
  EXPECT_EQ(s.v[61], 0u);
  EXPECT_EQ(s.LireU32(62), 0x0A0B0Cu);
  TypeLoginCrypte proprietaire;
  std::memcpy(proprietaire.octets, &s.v[68], 36);
  EXPECT_EQ(LoginCrypteVersChaine(proprietaire), "PROF");
  EXPECT_EQ(s.LireU32(108), 31u);
  EXPECT_EQ(s.v[164], 3u);
  EXPECT_EQ(s.v[165], 1u);
  // Read back through the reader, the record is the same.
  TypeCoursXi relu{};
  // Closes the loop on the bytes just written: a field stored at one offset and read at another
  // would differ from the article still in the table.
  b.table->EnregistrementVersXi(s.v.data(), &relu, 0);
  TypeCoursXi lu = b.Lire(numero);
  EXPECT_EQ(+relu.place, +lu.place);
  EXPECT_EQ(+relu.dateModif, +lu.dateModif);
  EXPECT_EQ(relu.proprietaire.EnChaine(), "PROF");
}

TEST(EcritureCours, LesReferencesDesTablesAbsentesSontGardees) {
  // Neither subjects, groupings, memos nor sites are held by this base: their
  // IDENTs go back to the file as they were read.
  BaseCours b;
  b.ponderations->Creer(1, "un");
  OctetsEnregistrement o(166);
  // Place 100 is outside the grid, yet no error is expected: in state 3 the course is not held to
  // the bounds that a placed one is.
  o.U32(0, 3).U8(4, 2).U8(5, 3).U32(25, 100).U32(29, 1).Brut(68, Login("A").data(), 36);
  o.U32(37, 21).U32(57, 44).U32(104, 55).U32(160, 33);
  TypeCoursXi c{};
  EXPECT_FALSE(b.table->EnregistrementVersXi(o.v.data(), &c, 0));
  OctetsEnregistrement s(166);
  EXPECT_FALSE(b.table->XiVersEnregistrement(&c, s.v.data(), 1, true));
  // The four references are compared with the bytes first read, so one replaced by 0 for want of
  // its table would fail.
  for (size_t decalage : {37u, 57u, 104u, 160u}) EXPECT_EQ(s.LireU32(decalage), o.LireU32(decalage)) << decalage;
}

TEST(EcritureCours, UnCoursLocalNEstJamaisEcrit) {
  BaseCours b;
  // The placement engine puts its local copies into the store directly.
  TypeCoursXi local;
  InitialiserCours(*b.table, local);
  // The IDENT is set by hand because the article goes straight into the store, without passing
  // through CreerArticle.
  local.ident = 99;
  local.coursLocal = 1;
  const uint32_t numero = XiAjouterDepuis(b.table->Xi(), &local);
  OctetsEnregistrement s(166);
  uint32_t ident = 0;
  // The refusal is an exception here, not a returned result, so a caller that only tests the
  // pointer does not see it.
  EXPECT_THROW(b.table->EnregistrementDepuisNumero(numero, ident, s.v.data()), EExceptionSerialisationArticle);
}

TEST(EcritureCours, LaLigneSQLDonneLesNomsDesValeurs) {
  BaseCours b;
  // Bits 0 and 2 are set, so the column must list two names separated by a comma.
  b.Creer([](TypeCoursXi& c) { c.compactabilite = 0b101; });
  TStructureTable structure(FSSQL_Aucun);
  ASSERT_TRUE(b.table->StructureSQL(structure));
  EXPECT_EQ(structure.Nom, "VLT_COURS");
  EXPECT_EQ(structure.NombreChamps(), 26);
  TDictionnaireStructureChamp ligne(structure);
  b.table->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("RAISONECHEC")->ValeurSQL(), "'Indetermine'");
  EXPECT_EQ(ligne.ChampParNom("ETAT")->ValeurSQL(), "'APoser'");
  EXPECT_EQ(ligne.ChampParNom("PARENTECOURS")->ValeurSQL(), "'CoursSimple'");
  EXPECT_EQ(ligne.ChampParNom("COMPACTABILITE")->ValeurSQL(), "'NonIdentique, NonEvaluable'");
  // The high bit does not prevent the state from being named, whereas a value without a name, such
  // as 9 below, gives an empty text.
  EXPECT_EQ(TexteEtatCours(0x80 | 1), "Impose");
  EXPECT_EQ(TexteFractionnement(9), "");
}

TEST(NouveauCours, ValeursInitiales) {
  BaseCours b;
  b.ponderations->Creer(2, "deux");
  const uint32_t parDefaut = b.ponderations->Creer(1, "un");
  TypeCoursXi c;
  InitialiserCours(*b.table, c);
  EXPECT_EQ(+c.parente, uint8_t(TypeParenteCours::CoursSimple));
  EXPECT_EQ(+c.etat, uint8_t(TypeEtatCours::APoser));
  // 100 is the number of places of the default grid, one past the last place, and stands for a
  // course that has no place.
  EXPECT_EQ(+c.place, 100u);
  EXPECT_EQ(+c.ponderation, parDefaut);
  EXPECT_EQ(+c.extraction, 1);
  EXPECT_EQ(+c.filtre, 1);
}

// ---- Grid conversion ----------------------------------------------------------------------

struct LigneConversion {
  const char* nom;
  // A grid is given as places per day, places per hour and the days worked.
  TypeGrilleCours fichier, courante;
  TypeEtatCours etat;
  TypeParenteCours parente;
  uint32_t place, duree;
  // Expected: the place of the map, the record's state and duration.
  uint32_t placeConvertie;
  TypeEtatCours etatApres;
  uint32_t dureeApres;
};

TEST(ConversionGrille, UneLigneParEtatEtChangementDeGrille) {
  const TypeGrilleCours semaine5{20, 2, {0, 1, 2, 3, 4}};
  const TypeGrilleCours semaine4{20, 2, {0, 1, 2, 3}};
  const TypeGrilleCours demiHeures{10, 1, {0, 1, 2, 3, 4}};
  const TypeGrilleCours sansLundi{20, 2, {1, 2, 3, 4}};
  const TypeGrilleCours grand{0x10000, 0x10000, {0}};
  const TypeGrilleCours plusGrand{0x20000, 0x20000, {0}};
  using E = TypeEtatCours;
  using P = TypeParenteCours;
  // A place is split into day and place in the day, then rebuilt. From 20 places a day to 10,
  // place 24 is day 1, place 4, and becomes 10 + 2 = 12. Place 38 becomes day 1, place 9, where a
  // duration of 2 would end at 11 of 10, so the course fails. A duration of 1 halves to 0 and is
  // raised to 1. In the last row 0x20000 * 0x20000 needs 64 bits, and the result is held to one
  // day of the new grid.
  const LigneConversion lignes[] = {
      {"jour retiré", semaine5, semaine4, E::Pose, P::CoursSimple, 85, 2, 80, E::EnEchec, 2},
      {"jour gardé", semaine5, semaine4, E::Impose, P::CoursSimple, 24, 2, 24, E::Impose, 2},
      {"jour décalé", semaine5, sansLundi, E::Pose, P::CoursSimple, 24, 2, 4, E::Pose, 2},
      {"heures divisées", semaine5, demiHeures, E::Pose, P::CoursFils, 24, 4, 12, E::Pose, 2},
      {"fin de journée dépassée", semaine5, demiHeures, E::Pose, P::CoursSimple, 38, 4, 50, E::EnEchec, 2},
      {"durée nulle", semaine5, demiHeures, E::APoser, P::CoursSimple, 100, 1, 50, E::APoser, 1},
      {"non placé", semaine5, semaine4, E::APoser, P::CoursSimple, 100, 2, 80, E::APoser, 2},
      {"en échec ailleurs", semaine5, semaine4, E::EnEchec, P::CoursSimple, 30, 2, 30, E::EnEchec, 2},
      {"père non placé", semaine5, semaine4, E::Pose, P::CoursPere, 100, 2, 80, E::Pose, 2},
      {"fils au nombre de places", semaine5, semaine4, E::Pose, P::CoursFils, 100, 2, 80, E::Pose, 2},
      {"simple au nombre de places", semaine4, semaine5, E::Pose, P::CoursSimple, 80, 2, 80, E::Pose, 2},
      {"durée sur 64 bits", grand, plusGrand, E::APoser, P::CoursSimple, 0x10000, 0x20000, 0x20000, E::APoser,
       0x20000},
  };
  for (const auto& l : lignes) {
    SCOPED_TRACE(l.nom);
    TypeCoursXi c{};
    c.etat = uint8_t(l.etat);
    c.parente = uint8_t(l.parente);
    c.place = l.place;
    c.duree = l.duree;
    c.domaineCours.semaines = Semaines({3});
    const TypePositionCoursConvertie infos = ConvertirCoursSelonGrille(c, l.fichier, l.courante);
    EXPECT_EQ(+infos.place, l.placeConvertie);
    // The map keeps the state from before the conversion, even where the record itself is turned
    // to failure.
    EXPECT_EQ(+infos.etat, uint8_t(l.etat));
    EXPECT_EQ(infos.domaine, Semaines({3}));
    EXPECT_EQ(+c.etat, uint8_t(l.etatApres));
    EXPECT_EQ(+c.duree, l.dureeApres);
    // The record is left without a place whatever the outcome; the converted place is found only
    // in the returned value.
    EXPECT_EQ(+c.place, l.courante.NombrePlaces());
  }
}

TEST(ConversionGrille, LaLectureGardeLesPlacesDansLaTableDesPositions) {
  BaseCours b;
  // The hook outlives this base, so it is cleared at the end; left in place, it would impose four
  // days on later tests.
  CrochetsCours().GrilleCourante = [](TNetBase*) { return TypeGrilleCours{20, 2, {0, 1, 2, 3}}; };
  b.table->DebutEtatBase(5);
  b.table->DefinirConversionGrille(TypeGrilleCours{20, 2, {0, 1, 2, 3, 4}});
  OctetsEnregistrement o(166);
  o.U32(0, 9).U8(4, 2).U8(5, uint8_t(TypeEtatCours::Pose)).U32(25, 24).U32(29, 2).Brut(68, Login("A").data(), 36);
  TypeCoursXi c{};
  b.table->EnregistrementVersXi(o.v.data(), &c, 0);
  // 80 is 4 days of 20 places: the course reads as not placed, while its real place, 24, waits in
  // the table of positions until FinEtatBase empties it.
  EXPECT_EQ(+c.place, 80u);
  TypePositionCoursConvertie infos;
  ASSERT_TRUE(LirePositionCoursAvantConversion(b.table, 9, infos));
  EXPECT_EQ(+infos.place, 24u);
  b.table->FinEtatBase(5);
  EXPECT_FALSE(LirePositionCoursAvantConversion(b.table, 9, infos));

  // A grid that cannot be computed on converts nothing and says so.
  b.table->DefinirConversionGrille(TypeGrilleCours{0, 2, {0}});
  EXPECT_TRUE(b.table->ErreursConversion);
  TypeCoursXi d{};
  b.table->EnregistrementVersXi(o.v.data(), &d, 0);
  EXPECT_EQ(+d.place, 24u);
  b.table->TerminerConversionGrille();
  CrochetsCours().GrilleCourante = nullptr;
}

// ---- Stamping ----------------------------------------------------------------------------

TEST(MarquageCours, LOperationLaPlusExterieureEstEstampillee) {
  BaseCours b;
  DefinirLoginCourant("DUPONT");
  uint32_t numero = 0;
  {
    // The operation lasts as long as the notifier. The inner one finds an operation already open
    // and changes nothing, neither when it is made nor when it goes.
    auto duplication = TOperationUtilisateur::CreerNotifieur(OU_Duplication, b.table);
    {
      auto creation = TOperationUtilisateur::CreerNotifieur(OU_Creation, b.table);
      numero = b.Creer();
      EXPECT_EQ(b.table->OperationCourante, OU_Duplication);
    }
    EXPECT_EQ(b.table->OperationCourante, OU_Duplication);
  }
  EXPECT_EQ(b.table->OperationCourante, 0);
  TypeCoursXi c = b.Lire(numero);
  EXPECT_EQ(+c.derniereModif, uint32_t(OU_Duplication));
  EXPECT_EQ(c.modificateur.EnChaine(), "DUPONT");
  EXPECT_GT(+c.dateModif, 0.0);

  // Outside an operation a rewrite of a course is not asked for.
  c.dateModif = 1.0;
  c.derniereModif = 0;
  AutoriserMarquageModification(false);
  ASSERT_FALSE(b.table->ModifierArticle(numero, &c));
  AutoriserMarquageModification(true);
  MarquerCoursModifie(b.table, numero);
  EXPECT_EQ(+b.Lire(numero).dateModif, 1.0);

  // Suspended twice, stamping comes back after two permissions only.
  AutoriserMarquageModification(false);
  AutoriserMarquageModification(false);
  {
    auto placement = TOperationUtilisateur::CreerNotifieur(OU_Placement, b.table);
    MarquerCoursModifie(b.table, numero);
    EXPECT_EQ(+b.Lire(numero).derniereModif, 0u);
    // One permission answers only one of the two suspensions, so the course is still not stamped.
    AutoriserMarquageModification(true);
    MarquerCoursModifie(b.table, numero);
    EXPECT_EQ(+b.Lire(numero).derniereModif, 0u);
    AutoriserMarquageModification(true);
    AutoriserMarquageModification(true);  // never below 0
    MarquerCoursModifie(b.table, numero);
    EXPECT_EQ(+b.Lire(numero).derniereModif, uint32_t(OU_Placement));
    EXPECT_NE(+b.Lire(numero).dateModif, 1.0);
  }
  EffacerUtilisateurCourant();
}

// ---- Verifiers ---------------------------------------------------------------------------

TEST(VerificationCours, LesCoursLocauxSontIgnores) {
  BaseCours b;
  // The three courses become articles 1, 2 and 3. Both ordinary ones hold a wrong state, but only
  // the last has a place in the grid.
  const uint32_t faux = b.Creer([](TypeCoursXi& c) { c.etat = 9; });
  TypeCoursXi local;
  InitialiserCours(*b.table, local);
  local.ident = 99;
  local.etat = 9;
  local.coursLocal = 1;
  ASSERT_EQ(XiAjouterDepuis(b.table->Xi(), &local), 2u);
  const uint32_t pose = b.Creer([](TypeCoursXi& c) {
    c.etat = 11;
    c.place = 10;
  });
  TVerificateurEtatCours v(Nouveau<TCoursAIgnorerCoursLocal>());
  v.Table = b.table;
  TOptionsVerification options(OV_Globale, false, {OV_AvecCorrection});
  IPtr<IResultat> erreur;
  TVerificationArticles::VerifierArticles(&options, {&v}, erreur, {1, 2, 3}, b.table);
  ASSERT_TRUE(erreur);
  const std::string message = erreur->Message();
  EXPECT_NE(message.find(SupCours_RS_EtatIncorrect.Texte() + "1"), std::string::npos) << message;
  EXPECT_EQ(message.find(SupCours_RS_EtatIncorrect.Texte() + "2"), std::string::npos) << message;
  // The correction goes by the place: article 1, left at 100, becomes to be placed, and article 3,
  // at place 10, becomes placed. The local course keeps its 9.
  EXPECT_EQ(+b.Lire(faux).etat, uint8_t(TypeEtatCours::APoser));
  EXPECT_EQ(b.Lire(2).etat, 9);
  EXPECT_EQ(+b.Lire(pose).etat, uint8_t(TypeEtatCours::Pose));
}

}  // namespace
}  // namespace vt
