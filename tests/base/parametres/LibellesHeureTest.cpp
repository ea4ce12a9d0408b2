/*
 * Checks the hour labels of the grid: their defaults, their byte form, their conversion to another
 * grid, their logged changes and the text routines around them. Each place has a start entry and
 * an end entry, addressed by H_Debut or H_Fin and the place number. BaseParametres resets the
 * grid, so a test sets its own after building one and before it generates, writes or reads labels,
 * since the number of entries follows from the number of places. Bytes made by Ecrire or by Entree
 * go into a set through Lire.
 */
#include <gtest/gtest.h>

#include "ParametresEssai.h"
#include "foundation/services/ExceptionsNet.h"

namespace vt {
namespace {

using essai::BaseParametres;

// One entry as it lies in the stream, 9 bytes: the length, 6 characters and two flags. The label
// must not exceed 6 characters, as the copy takes its full length; e starts zeroed, so the unused
// characters have a known value when bytes are compared.
std::string Entree(const char* libelle, bool ve, bool vi) {
  TypeLibelleHeure e{};
  e.longueur = uint8_t(std::strlen(libelle));
  std::memcpy(e.caracteres, libelle, e.longueur);
  e.visibleEcran = ve;
  e.visibleImpression = vi;
  return std::string(reinterpret_cast<const char*>(&e), sizeof e);
}

TEST(LibellesHeure, DefautsSurLaGrilleParDefaut) {
  BaseParametres t;
  t.libelles->Initialiser();
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 0), "08h00");
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 0), "08h30");
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 19), "18h00");
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 20), "18h00");  // one past the day
  for (uint32_t p = 0; p < 20; ++p) {
    // Places last half an hour: odd ones start on a half hour and even ones end on it, so just the
    // full hours are shown.
    EXPECT_EQ(t.libelles->EstVisibleEcran(H_Debut, p), p % 2 == 0) << p;
    EXPECT_EQ(t.libelles->EstVisibleImpression(H_Fin, p), p % 2 == 1) << p;
  }
  // A place beyond the tables reads empty and is never written.
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 1000), "");
  t.libelles->ModifierLibelle(H_Fin, 1000, "x");
}

TEST(LibellesHeure, UneGrilleDe144PlacesUtiliseLes145Entrees) {
  BaseParametres t;
  DefinirGrille(144, 24);
  t.libelles->GenererLibelles(0, "0h");
  // A place lasts 10 minutes, so index 144 is 1440 minutes after 00h00 and needs a 145th entry.
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 144), "00h00");  // 24 hours later
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 143), "00h00");
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 1), "00h10");
}

TEST(LibellesHeure, FluxEcritEtRelu) {
  BaseParametres t;
  t.libelles->Initialiser();
  t.libelles->ModifierLibelle(H_Debut, 3, "9h45 et plus");  // cut to 6 characters
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 3), "9h45 e");
  const std::string octets = BaseParametres::Ecrire(t.libelles);
  // 368 bytes: 8 ahead of the entries, then a start and an end entry of 9 bytes for each of the 20
  // places.
  ASSERT_EQ(octets.size(), 4 + 4 + 18u * 20);
  EXPECT_EQ(octets.substr(8, 18), Entree("08h00", true, true) + Entree("08h30", false, false));

  TParametresLibelleHeure relu(t.b.base);
  BaseParametres::Lire(&relu, octets);
  for (uint32_t p = 0; p < 20; ++p)
    for (auto pos : {H_Debut, H_Fin}) EXPECT_EQ(std::memcmp(&relu.Entree(pos, p), &t.libelles->Entree(pos, p), 9), 0);

  EXPECT_THROW(BaseParametres::Lire(&relu, octets.substr(0, octets.size() - 1)), EExceptionLectureFichier);
}

TEST(LibellesHeure, FichierAncienSansNomEtLibellesRognes) {
  BaseParametres t;
  t.Version(6, 5, 0);
  DefinirGrille(2, 1);
  // The stream opens directly with the entries: start 0, end 0, start 1, end 1. The blank before
  // 8h and the control character after 9h are trimmed by the reading.
  std::string octets = Entree(" 8h", false, true) + Entree("9h\x01", true, false) + Entree("\x7f", false, false);
  octets += Entree("", false, false);
  // A length beyond the entry is bounded by it.
  octets[9 * 2] = char(200);
  std::memcpy(&octets[9 * 2 + 1], "10h00X", 6);
  BaseParametres::Lire(t.libelles, octets);
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 0), "8h");
  EXPECT_TRUE(t.libelles->EstVisibleImpression(H_Debut, 0));
  EXPECT_TRUE(t.libelles->EstVisibleEcran(H_Debut, 0));  // the start of the day is always shown
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 0), "9h");
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 1), "10h00X");
}

TEST(LibellesHeure, LectureAvecConversion) {
  {
    // From 2 to 4 places an hour, the same hours.
    BaseParametres t;
    t.libelles->Initialiser();
    const std::string octets = BaseParametres::Ecrire(t.libelles);
    // The bytes are written while the grid still has 20 places; t.libelles keeps those labels and
    // serves as the reference below. Old place 3, 09h30 to 10h00, becomes places 6 and 7: the
    // start goes to 6, the end to 7, and the moment between them stays without text.
    DefinirAncienneGrille(20, 2, JoursLundiASamedi);
    DefinirGrille(40, 10);
    t.b.base->AjouterEtat(EB_ConstructionNouvelle);
    TParametresLibelleHeure relu(t.b.base);
    BaseParametres::Lire(&relu, octets);
    for (uint32_t k = 0; k < 20; ++k) {
      EXPECT_EQ(relu.LireLibelle(H_Debut, 2 * k), t.libelles->LireLibelle(H_Debut, k)) << k;
      EXPECT_EQ(relu.LireLibelle(H_Fin, 2 * k + 1), t.libelles->LireLibelle(H_Fin, k)) << k;
      EXPECT_EQ(relu.LireLibelle(H_Debut, 2 * k + 1), "") << k;
      EXPECT_EQ(relu.LireLibelle(H_Fin, 2 * k), "") << k;
    }
  }
  {
    // From 8 to 10 hours a day: the last two hours continue from the old end of the day.
    BaseParametres t;
    DefinirGrille(16, 8);
    t.libelles->Initialiser();
    const std::string octets = BaseParametres::Ecrire(t.libelles);
    DefinirAncienneGrille(16, 2, JoursLundiASamedi);
    DefinirGrille(20, 10);
    t.b.base->AjouterEtat(EB_ConstructionNouvelle);
    TParametresLibelleHeure relu(t.b.base);
    BaseParametres::Lire(&relu, octets);
    // Place 15 ended the old day at 16h00; places 16 to 19 follow in steps of 30 minutes, the last
    // ending at 18h00.
    EXPECT_EQ(relu.LireLibelle(H_Fin, 15), "16h00");
    EXPECT_EQ(relu.LireLibelle(H_Debut, 16), "16h00");
    EXPECT_EQ(relu.LireLibelle(H_Fin, 16), "16h30");
    EXPECT_EQ(relu.LireLibelle(H_Fin, 19), "18h00");
  }
}

TEST(LibellesHeure, ChangementsJournalises) {
  BaseParametres t;
  t.libelles->Initialiser();
  TNetTransaction* tr = t.b.base->DebuterTransaction();
  t.libelles->ModifierLibelle(H_Debut, 0, "08h00");
  t.libelles->ModifierVisibleEcran(H_Debut, 0, true);
  EXPECT_EQ(tr->NombreCommandes(), 0);
  t.libelles->ModifierLibelle(H_Debut, 0, "07h55");
  t.libelles->ModifierVisibleImpression(H_Fin, 2, true);
  EXPECT_EQ(tr->NombreCommandes(), 2);
  tr->Annuler();
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 0), "08h00");

  TDictionnaireParametres p;
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreCardinal(H_Fin, "POS"));
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreCardinal(4, "PLA"));
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreChaine("10h10", "H"));
  t.libelles->AppliquerModification(0, p);
  EXPECT_EQ(t.libelles->LireLibelle(H_Fin, 4), "10h10");
}

TEST(LibellesHeure, Routines) {
  BaseParametres t;
  struct Duree {
    uint32_t places, heures, demiPlaces;
    const char* texte;
  };
  // demiPlaces counts half places. On 20 places over 10 hours four of them make an hour, so 9 give
  // 2h15; on 40 places one is 7.5 minutes, so 3 give 22.5, cut to 22. Three places an hour give no
  // text.
  const Duree durees[] = {{20, 10, 3, " 0h45"}, {20, 10, 9, " 2h15"}, {30, 10, 6, ""},     {10, 10, 5, " 2h30"},
                          {40, 10, 8, " 1h00"}, {40, 10, 3, " 0h22"}, {60, 10, 25, " 2h05"}, {20, 10, 40, "10h00"}};
  for (const Duree& d : durees) {
    DefinirGrille(d.places, d.heures);
    EXPECT_EQ(LibelleHeure(d.demiPlaces), d.texte) << d.places << " " << d.demiPlaces;
  }
  DefinirGrille(20, 10);
  EXPECT_EQ(LibelleHeureMilliers(2469 * 4), "2 469h00");
  const std::string deuxPoints = ":";
  EXPECT_EQ(LibelleHeure(4 * 123, &deuxPoints), "123:00");

  EXPECT_EQ(FormaterHoraire(23, 75, '0'), "00h15");
  EXPECT_EQ(FormaterHoraire(0, -15, '0'), "23h45");
  EXPECT_EQ(FormaterHoraire(7, 5, ' '), " 7h05");
  int32_t h = -1, m = -1;
  DecomposerHoraire("9h", h, m);
  EXPECT_EQ(h, 9);
  EXPECT_EQ(m, 0);
  DecomposerHoraire(" 10 h 35", h, m);
  EXPECT_EQ(h, 10);
  EXPECT_EQ(m, 35);
  DecomposerHoraire("midi", h, m);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(m, 0);
  EXPECT_TRUE(EstHoraireValide(" 8h05"));
  EXPECT_TRUE(EstHoraireValide("18h05"));
  // The form is five characters wide, so a one-digit hour needs its leading blank.
  EXPECT_FALSE(EstHoraireValide("8h05"));
  EXPECT_FALSE(EstHoraireValide("18:05"));
  EXPECT_FALSE(EstHoraireValide("a8h05"));
}

TEST(LibellesHeure, JourEtHoraireDUnePlace) {
  BaseParametres t;
  t.libelles->Initialiser();
  // LibelleJourHoraire takes no base, so this one is made the application's. Place 24 is the fifth
  // of the second day; four places of 30 minutes from 10h00 end at 12h00.
  DefinirNetBaseApplication(0, t.b.base);
  EXPECT_EQ(LibelleJourHoraire(20 + 4, 4), "mar. 10h00-12h00");
  EXPECT_EQ(LibelleJourHoraire(0, 0), "lun. 08h00");
}

}  // namespace
}  // namespace vt
