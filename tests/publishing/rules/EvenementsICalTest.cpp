// The events composed from a course occurrence or a holiday, by the kind of
// the calendar's resource, and the files' names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "publishing/rules/EvenementsICal.h"

namespace vt {
namespace {

// Checks the events composed from a course occurrence or a holiday, then the guard against repeats
// and the file names. The kind of resource decides which fields go to the summary, the place and
// the description. Each call here returns a new occurrence, so a test can change its fields
// without touching another case.
TypeOccurrenceICal Occurrence() {
  TypeOccurrenceICal o;
  o.cours = 12;
  o.semaine = 1;
  o.jour = "20260105";
  o.libelleDebut = "08h00";
  // The spaces are deliberate input: this label must still give 094500.
  o.libelleFin = " 09h45 ";
  o.enseignants = {"DUPONT Jean", "MARTIN Léa"};
  o.classes = {"BTS1"};
  o.tds = {"TD A"};
  o.salles = {"S108"};
  o.sites = {"Nord"};
  o.matiere = "Gestion";
  return o;
}

TEST(EvenementsICal, ParGenreDeRessource) {
  struct Cas {
    TypeGenreRessource genre;
    bool groupes;
    const char* resume;
    const char* lieu;
    const char* description;
  };
  // For a teacher the summary lists classes then TDs, but a group takes their place: "BTS1, TD A"
  // becomes "[G1]". For a room it names the teachers, and the place is left empty.
  const Cas cas[] = {
      {TypeGenreRessource::Professeur, false, "BTS1, TD A", "S108", "Gestion\n"},
      {TypeGenreRessource::Professeur, true, "[G1]", "S108", "Gestion\n"},
      {TypeGenreRessource::Salle, false, "DUPONT Jean, MARTIN Léa", "",
       "Gestion\nDiplôme : BTS1\nParties : TD A\n"},
      {TypeGenreRessource::Classe, false, "Gestion", "S108", "Enseignants : DUPONT Jean, MARTIN Léa\n"},
      {TypeGenreRessource::TD, true, "Gestion", "S108", "Parties : \nEnseignants : DUPONT Jean, MARTIN Léa\n"},
  };
  for (const auto& c : cas) {
    TypeOccurrenceICal o = Occurrence();
    if (c.groupes) o.groupes = {"G1"};
    // Without a converter the times stay local.
    const TypeEvenementICal e = EvenementCours(o, c.genre, "20261216T101500Z", nullptr);
    EXPECT_EQ(e.resume, c.resume) << int(c.genre);
    EXPECT_EQ(e.lieu, c.lieu) << int(c.genre);
    EXPECT_EQ(e.description, c.description) << int(c.genre);
  }
}

TEST(EvenementsICal, HeuresIdentifiantsEtSites) {
  TypeOccurrenceICal o = Occurrence();
  o.typologie = "CM";
  // Adds the site after the room: "S108 - Nord" instead of "S108".
  o.plusieursSites = true;
  const TypeEvenementICal e1 = EvenementCours(o, TypeGenreRessource::Classe, "20261216T101500Z", nullptr);
  // The same course in another week must get another uid, or a calendar reader would take the two
  // for one event.
  o.semaine = 2;
  o.jour = "20260112";
  const TypeEvenementICal e2 = EvenementCours(o, TypeGenreRessource::Classe, "20261216T101500Z", nullptr);
  EXPECT_EQ(e1.uid, " Quarlo Cours - 12 - 1");
  EXPECT_EQ(e2.uid, " Quarlo Cours - 12 - 2");
  EXPECT_EQ(e1.debut, "20260105T080000");
  EXPECT_EQ(e1.fin, "20260105T094500");
  EXPECT_EQ(e1.resume, "Gestion - CM");
  EXPECT_EQ(e1.lieu, "S108 - Nord");
  // Without subject, a class's course is still named: a reader drops an
  // empty summary, which a published calendar must have.
  o.matiere.clear();
  EXPECT_EQ(EvenementCours(o, TypeGenreRessource::Classe, "", nullptr).resume, "Cours - CM");
  o.matiere = "Gestion";
  // Computes no hour, whatever its name: it keeps the nine characters "20260112T" and adds a fixed
  // ending. The X, impossible in a real time, proves that the value came through the converter.
  const TConvertisseurUTC moinsUneHeure = [](std::string_view t) { return std::string(t.substr(0, 9)) + "0X0000Z"; };
  EXPECT_EQ(EvenementCours(o, TypeGenreRessource::Classe, "", &moinsUneHeure).debut, "20260112T0X0000Z");

  const TypeEvenementICal jour = EvenementFerie(3, "20261225", "20261226", false, "20261216T101500Z");
  EXPECT_TRUE(jour.journee);
  EXPECT_EQ(jour.resume, "Férié");
  EXPECT_EQ(jour.uid, " Quarlo Férié - 3");
  // The flag alone turns "Férié" into "Vacances".
  EXPECT_EQ(EvenementFerie(4, "20261219", "20270104", true, "").resume, "Vacances");

  TEvenementsEcrits ecrits;
  EXPECT_TRUE(ecrits.Ajouter(12, 1, 5));
  EXPECT_FALSE(ecrits.Ajouter(12, 1, 5)) << "a course reached through a class and its group is written once";
  EXPECT_TRUE(ecrits.Ajouter(12, 2, 5));
}

TEST(EvenementsICal, NomsDeFichiersSansEcrasement) {
  // One object for the three names, as it remembers those already given. "DUPONT: Jean" loses its
  // colon, meets the same name and gets (3), so the comparison is made on the cleaned name.
  TNomsFichiersICal noms;
  EXPECT_EQ(noms.Nom("DUPONT Jean", std::nullopt), "DUPONT Jean.ics");
  EXPECT_EQ(noms.Nom("DUPONT Jean", std::nullopt), "DUPONT Jean (2).ics");
  EXPECT_EQ(noms.Nom("DUPONT: Jean", std::nullopt), "DUPONT Jean (3).ics");
  EXPECT_EQ(noms.Nom("S/108", std::string_view("16-12-2026")), "S108_16-12-2026.ics");
  EXPECT_EQ(HeureDuLibelle("08h30"), "083000");
}

}  // namespace
}  // namespace vt
