// The iCalendar writer: the file's lines, and the file read back by libical
// and by another reader, with commas, semicolons, accents and long texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <libical/ical.h>

#include "publishing/rules/CalendrierICal.h"
#include "tests/foundation/DossierEssai.h"

namespace vt {
namespace {

// Checks the iCalendar writer on one example in three ways: line by line, through libical, and
// through a Python script run as a separate process. The example holds a timed course and an
// all-day holiday, with texts that need escaping and a description too long for one line. The line
// test expects escaped forms, while the two readers must give back the texts as they went in.
// Expected values are partly written out in the tests, so a change to the example has to be
// carried over to them.
TypeCalendrierICal Exemple() {
  TypeCalendrierICal c;
  c.produit = "VELTARO 2026";
  // One backslash in the text itself; the written line must hold two.
  c.nom = "VT - DUPONT, Jean; \\2";
  c.description = "Emploi du temps de DUPONT Jean, généré par le logiciel le 16/12/2026 - Lycée Éàü professionnel; test";
  TypeEvenementICal cours;
  cours.uid = " VELTARO Cours - 12 - 1";
  cours.debut = "20260105T080000";
  cours.fin = "20260105T100000";
  cours.horodatage = "20261216T101500Z";
  cours.modification = "20261201T090000Z";
  cours.resume = "[G1], BTS1; TD A - Cours magistral";
  cours.lieu = "S108 - Site principal";
  cours.description = std::string("Mathématiques appliquées à la gestion des entreprises et des organisations\n") +
                      "Enseignants : DUPONT Jean, MARTIN Léa\n";
  c.evenements.push_back(cours);
  TypeEvenementICal ferie;
  ferie.uid = " VELTARO Férié - 3";
  ferie.journee = true;
  ferie.debut = "20261225";
  // The end date is exclusive in iCalendar, so 25 to 26 December is a single day.
  ferie.fin = "20261226";
  ferie.horodatage = "20261216T101500Z";
  ferie.resume = "Férié";
  c.evenements.push_back(ferie);
  return c;
}

TEST(CalendrierICal, LignesEcrites) {
  const std::string texte = EcrireCalendrier(Exemple());
  std::vector<std::string> lignes;
  size_t debut = 0;
  // Cuts at each CR LF and moves debut past it. Text left after the last pair would keep debut
  // short of the size, which the next check catches.
  for (size_t p; (p = texte.find("\r\n", debut)) != std::string::npos; debut = p + 2) lignes.push_back(texte.substr(debut, p - debut));
  ASSERT_EQ(debut, texte.size()) << "every line ends with CR LF";
  // The limit counts bytes without the line break, so an accented letter in UTF-8 counts for two.
  for (const auto& l : lignes) EXPECT_LE(l.size(), 75u) << l;
  // Compares whole lines, so a property looked up this way must be short enough not to be folded.
  auto contient = [&](const std::string& ligne) { return std::find(lignes.begin(), lignes.end(), ligne) != lignes.end(); };
  EXPECT_EQ(lignes.front(), "BEGIN:VCALENDAR");
  EXPECT_EQ(lignes.back(), "END:VCALENDAR");
  for (const char* l : {"PRODID;LANGUAGE=fr:VELTARO 2026", "VERSION:2.0", "METHOD:PUBLISH",
                        "X-WR-CALNAME;LANGUAGE=fr:VT - DUPONT\\, Jean\\; \\\\2", "CATEGORIES:VELTARO", "DTSTAMP:20261216T101500Z",
                        "LAST-MODIFIED:20261201T090000Z", "DTSTART:20260105T080000", "DTEND:20260105T100000",
                        "SUMMARY;LANGUAGE=fr:[G1]\\, BTS1\\; TD A - Cours magistral",
                        "DTSTART;VALUE=DATE:20261225", "DTEND;VALUE=DATE:20261226"})
    EXPECT_TRUE(contient(l)) << l << "\n" << texte;
}

TEST(CalendrierICal, RelueParLibicalEtParUnAutreLecteur) {
  const TypeCalendrierICal c = Exemple();
  const std::string texte = EcrireCalendrier(c);
  // The root owns the whole parsed tree: the component pointers taken from it below are not freed
  // separately and die with it.
  std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> racine(icalparser_parse_string(texte.c_str()),
                                                                  icalcomponent_free);
  ASSERT_TRUE(racine);
  icalcomponent* v = icalcomponent_get_first_component(racine.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_TRUE(v);
  EXPECT_STREQ(icalcomponent_get_summary(v), c.evenements[0].resume.c_str());
  EXPECT_STREQ(icalcomponent_get_description(v), c.evenements[0].description.c_str());
  EXPECT_STREQ(icalcomponent_get_location(v), c.evenements[0].lieu.c_str());
  const icaltimetype debut = icalcomponent_get_dtstart(v);
  EXPECT_EQ(debut.hour, 8);
  EXPECT_FALSE(icaltime_is_utc(debut)) << "local times stay floating";
  // Continues the search begun by icalcomponent_get_first_component on the same root, and so
  // reaches the holiday.
  v = icalcomponent_get_next_component(racine.get(), ICAL_VEVENT_COMPONENT);
  ASSERT_TRUE(v);
  EXPECT_TRUE(icalcomponent_get_dtstart(v).is_date);

  const essai::DossierEssai ici("calendrier");
  const std::filesystem::path chemin = ici.Chemin() / "calendrier.ics";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the script opens it. Binary mode keeps the CR LF as written.
  std::ofstream(chemin, std::ios::binary) << texte;
  std::string sortie;
  // VT_LIRE_ICAL_PY has to be a string literal, since it is joined to its neighbours at compile
  // time.
  FILE* p = popen(("/usr/bin/python3 " VT_LIRE_ICAL_PY " " + chemin.string()).c_str(), "r");
  ASSERT_TRUE(p);
  char tampon[4096];
  while (size_t n = fread(tampon, 1, sizeof tampon, p)) sortie.append(tampon, n);
  // Called once the output has been read to its end; waiting earlier could block both sides on a
  // full pipe. A status other than 0 shows what the script printed.
  ASSERT_EQ(pclose(p), 0) << sortie;
  std::filesystem::remove(chemin);
  EXPECT_EQ(sortie,
            "NAME|VT - DUPONT, Jean; \\2\n"
            " VELTARO Cours - 12 - 1|2026-01-05T08:00:00|2026-01-05T10:00:00|[G1], BTS1; TD A - Cours magistral|" +
                c.evenements[0].description +
                "\n"
                " VELTARO Férié - 3|2026-12-25|2026-12-26|Férié|\n");
}

TEST(CalendrierICal, NomsDeFichiers) {
  EXPECT_EQ(NomFichierICal("DUPONT Jean"), "DUPONT Jean.ics");
  // Separators, quotes and the other signs are dropped without a replacement, while the spaces
  // between words stay.
  EXPECT_EQ(NomFichierICal("A/B:C \"x\" <y>?|~*,\\"), "ABC x y.ics");
  EXPECT_EQ(NomFichierICal("../../etc"), "....etc.ics") << "no separator is left to leave the folder";
}

}  // namespace
}  // namespace vt
