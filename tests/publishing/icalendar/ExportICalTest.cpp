// The calendars of a small base written to a folder: a teacher's and a
// class's files, their events read back by Debian's python3-icalendar, the
// holidays, the folder that cannot be made, a file that cannot be written,
// the conversion to UTC, and the file of a teacher without any course,
// each file checked against RFC 5545 by libical.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <libical/ical.h>

#include "base/parametres/EnregistrementParametres.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/joursferies/SupJourFerie.h"
#include "foundation/object/Exceptions.h"
#include "publishing/icalendar/ExportICal.h"
#include "publishing/icalendar/FuseauHoraire.h"
#include "ui/toolkit/forms/ParametresInternet.h"
#include "tests/printing/product/EmploisEssai.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

std::string Lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

size_t Compter(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

// The lines as a reader unfolds them.
std::string Deplie(std::string texte) {
  for (size_t p; (p = texte.find("\r\n ")) != std::string::npos;) texte.erase(p, 3);
  return texte;
}

// What python3-icalendar reads of the file: the name, then one line per event.
std::string LuParPython(const fs::path& chemin) {
  std::string sortie;
  FILE* p = popen(("/usr/bin/python3 " VT_LIRE_ICAL_PY " '" + chemin.string() + "'").c_str(), "r");
  if (!p) return "popen";
  char tampon[4096];
  while (size_t n = fread(tampon, 1, sizeof tampon, p)) sortie.append(tampon, n);
  return pclose(p) == 0 ? sortie : "python: " + sortie;
}

// What RFC 5545 asks of the file and libical reads: no error in any line,
// one component at least (the calendar's own rule, which libical does not
// check), and each component with the properties its kind requires under
// the file's method (a published calendar names its organizer and each
// event's summary). Empty when valid.
std::string EcartsRFC5545(const std::string& texte) {
  std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> racine(icalparser_parse_string(texte.c_str()),
                                                                  icalcomponent_free);
  if (!racine || icalcomponent_isa(racine.get()) != ICAL_VCALENDAR_COMPONENT) return "not a calendar";
  std::string ecarts;
  if (icalcomponent_count_components(racine.get(), ICAL_ANY_COMPONENT) == 0) ecarts += "no component; ";
  if (icalcomponent_get_method(racine.get()) != ICAL_METHOD_PUBLISH) ecarts += "not published; ";
  const int erreursLues = icalcomponent_count_errors(racine.get());
  if (erreursLues) ecarts += std::to_string(erreursLues) + " errors read; ";
  if (!icalrestriction_check(racine.get())) {
    for (icalcomponent* c = icalcomponent_get_first_component(racine.get(), ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(racine.get(), ICAL_ANY_COMPONENT))
      for (icalproperty* p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
           p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY))
        ecarts += std::string(icalproperty_get_xlicerror(p)) + "; ";
  }
  return ecarts;
}

class ExportICal : public essai::BaseImpressions {
 protected:
  void EnregistrerAutresTables() override {
    BaseImpressions::EnregistrerAutresTables();
    EnregistrerParametresBaseProduit();
    EnregistrerTableJoursFeries();
    EnregistrerTablesEtablissements();
  }
  void SetUp() override {
    BaseImpressions::SetUp();
    ASSERT_TRUE(dossier_.isValid());
    // The hour labels of the grid, as a new base gets them: 08h00, 08h30...
    TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(base_.get());
    ASSERT_NE(libelles, nullptr);
    libelles->Initialiser();
    // The name the planner gives the establishment, with a comma that a
    // TEXT value escapes.
    TypeEtablissementXi etablissement{};
    const uint32_t principal = TEtablissement::NumeroPrincipal();
    ASSERT_TRUE(TEtablissement::Lire(principal, etablissement));
    etablissement.Nom.Definir(kEtablissement);
    ASSERT_EQ(Table("ETABLISSEMENT")->ModifierArticle(principal, &etablissement), nullptr);
    dupont = Afficher(Creer(TypeGenreRessource::Professeur, "DUPONT"));
    classe = Afficher(Creer(TypeGenreRessource::Classe, "TS1"));
    salle = Salle("B12");
    // Monday, places 2 to 4 (from the grid's third half-hour), weeks 1 to 30.
    CoursPlace(2, {dupont, classe, salle});
    // Tuesday, the class alone.
    CoursPlace(20 + 6, {classe});
    if (!AvecConges()) return;
    // A day off, then a week of holidays.
    for (auto [debut, fin] : {std::pair{EncoderDate(2026, 11, 11), EncoderDate(2026, 11, 11)},
                              std::pair{EncoderDate(2026, 12, 21), EncoderDate(2026, 12, 27)}}) {
      TypeJourFerieXi j;
      InitialiserJourFerie(j);
      j.DateDebut = debut;
      j.DateFin = fin;
      uint32_t n = 0;
      ASSERT_FALSE(Table("JOURFERIE")->CreerArticle(&j, n));
    }
  }
  virtual bool AvecConges() const { return true; }
  static constexpr const char* kEtablissement = "Lycée Nord, Amiens";
  TypeOptionsExportICal Options() const { return {dossier_.path().toStdString(), false, false, false, false}; }

  QTemporaryDir dossier_;
  uint32_t dupont = 0, classe = 0, salle = 0;
};

TEST_F(ExportICal, UnFichierParRessourceAvecSesCoursEtLesCongesLusParUnAutreLecteur) {
  const std::string adresse = ParametresInternet().adresseExpediteur;
  ParametresInternet().adresseExpediteur = "secretariat@lycee-nord.test";
  TExportICAL e(Options());
  TTableauIndices positions;
  positions.AjouterFin(Position(dupont));
  positions.AjouterFin(Position(classe));
  const bool exporte = e.Exporter(positions);
  ParametresInternet().adresseExpediteur = adresse;
  ASSERT_TRUE(exporte);
  ASSERT_EQ(e.FichiersEcrits().size(), 2u);

  const fs::path fichierProf = fs::path(dossier_.path().toStdString()) / "DUPONT.ics";
  const std::string prof = Lire(fichierProf);
  ASSERT_FALSE(prof.empty());
  EXPECT_EQ(prof.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
  // Its one course on each of its 30 weeks, and both holidays; the summary
  // names the classes and the course type.
  EXPECT_EQ(Compter(prof, "BEGIN:VEVENT"), 32u);
  EXPECT_EQ(Compter(prof, "SUMMARY;LANGUAGE=fr:TS1"), 30u) << "a teacher's summary names the classes";
  EXPECT_EQ(Compter(prof, "LOCATION;LANGUAGE=fr:B12"), 30u);
  EXPECT_NE(prof.find("DTSTART:20260907T090000\r\n"), std::string::npos) << prof.substr(0, 1500);
  EXPECT_NE(prof.find("DTSTART;VALUE=DATE:20261111\r\nDTEND;VALUE=DATE:20261112"), std::string::npos);
  // Published in the establishment's name, from the address its mail goes
  // out with; every component accepted under the method.
  EXPECT_EQ(EcartsRFC5545(prof), "") << prof.substr(0, 1500);
  const std::string deplie = Deplie(prof);
  EXPECT_EQ(Compter(deplie, "ORGANIZER;CN=\"Lycée Nord, Amiens\":mailto:secretariat@lycee-nord.test\r\n"), 32u)
      << prof.substr(0, 1500);
  const size_t description = deplie.find("X-WR-CALDESC;LANGUAGE=fr:Emploi du temps de DUPONT ");
  ASSERT_NE(description, std::string::npos) << prof.substr(0, 600);
  const std::string ligne = deplie.substr(description, deplie.find("\r\n", description) - description);
  EXPECT_TRUE(ligne.ends_with(" - Lycée Nord\\, Amiens")) << ligne;

  const std::string lu = LuParPython(fichierProf);
  EXPECT_EQ(lu.rfind("NAME|VT - DUPONT\n", 0), 0u) << lu.substr(0, 300);
  EXPECT_NE(lu.find("|2026-09-07T09:00:00|2026-09-07T10:30:00|TS1 - Aucun|MATHEMATIQUES\n"), std::string::npos)
      << lu.substr(0, 600);
  EXPECT_NE(lu.find("|2026-12-21|2026-12-28|Vacances|"), std::string::npos);

  // The class's file holds both its courses; the teacher's course keeps its
  // teacher in the description.
  const std::string cl = Lire(fs::path(dossier_.path().toStdString()) / "TS1.ics");
  EXPECT_EQ(Compter(cl, "BEGIN:VEVENT"), 62u);
  EXPECT_NE(cl.find("Enseignant : DUPONT"), std::string::npos);
}

TEST_F(ExportICal, DossierImpossibleEtHeuresEnUTC) {
  TTableauIndices positions;
  positions.AjouterFin(Position(dupont));
  TypeOptionsExportICal o = Options();
  o.repertoire = "/proc/veltaro/ical";
  EXPECT_FALSE(TExportICAL(o).Exporter(positions)) << "a folder that cannot be made";

  o = Options();
  o.enUTC = true;
  o.avecDate = true;
  // A zone one hour ahead of UTC all year.
  TExportICAL e(o, ConvertisseurUTC(QTimeZone(3600)));
  ASSERT_TRUE(e.Exporter(positions));
  ASSERT_EQ(e.FichiersEcrits().size(), 1u);
  const std::string nom = fs::path(e.FichiersEcrits()[0]).filename().string();
  EXPECT_EQ(nom.rfind("DUPONT_", 0), 0u) << nom;
  EXPECT_EQ(nom.size(), std::string("DUPONT_dd-mm-yyyy.ics").size()) << nom;
  const std::string texte = Lire(e.FichiersEcrits()[0]);
  EXPECT_NE(texte.find("DTSTART:20260907T080000Z\r\n"), std::string::npos) << texte.substr(0, 1500);
}

// A file of the export that cannot be written (a folder stands at its name)
// stops the export with the file's name and the system's reason; the files
// before it stay.
TEST_F(ExportICal, UnFichierQuiNePeutEtreEcritArreteLExportEnDisantPourquoi) {
  const fs::path dossier = dossier_.path().toStdString();
  fs::create_directories(dossier / "TS1.ics" / "occupe");
  TTableauIndices positions;
  positions.AjouterFin(Position(dupont));
  positions.AjouterFin(Position(classe));
  TExportICAL e(Options());
  try {
    e.Exporter(positions);
    ADD_FAILURE() << "the export said nothing of the file it could not write";
  } catch (const EFCreateError& erreur) {
    EXPECT_NE(erreur.Message().find((dossier / "TS1.ics").string()), std::string::npos) << erreur.Message();
    EXPECT_NE(erreur.Message().find(std::strerror(EISDIR)), std::string::npos) << erreur.Message();
  }
  EXPECT_TRUE(fs::is_regular_file(dossier / "DUPONT.ics"));
  EXPECT_EQ(e.FichiersEcrits(), std::vector<std::string>{(dossier / "DUPONT.ics").string()});
}

// Without any holiday in the base, a teacher without any course still gets a
// calendar RFC 5545 allows: its free time over the year, no event.
class ExportICalSansConges : public ExportICal {
 protected:
  bool AvecConges() const override { return false; }
};

TEST_F(ExportICalSansConges, UnEnseignantSansCoursALeCalendrierVideQueLaNormePermet) {
  const uint32_t libre = Afficher(Creer(TypeGenreRessource::Professeur, "MARTIN"));
  TTableauIndices positions;
  positions.AjouterFin(Position(libre));
  positions.AjouterFin(Position(dupont));
  TExportICAL e(Options());
  ASSERT_TRUE(e.Exporter(positions));
  const std::string vide = Lire(fs::path(dossier_.path().toStdString()) / "MARTIN.ics");
  ASSERT_FALSE(vide.empty());
  EXPECT_EQ(EcartsRFC5545(vide), "") << vide;
  EXPECT_EQ(Compter(vide, "BEGIN:VEVENT"), 0u);
  EXPECT_EQ(Compter(vide, "BEGIN:VFREEBUSY"), 1u) << vide;
  EXPECT_EQ(Compter(vide, "FREEBUSY:"), 0u) << "free over the whole period";
  EXPECT_NE(vide.find("DTSTART:20260907T000000Z\r\n"), std::string::npos) << vide;
  EXPECT_NE(vide.find("X-WR-CALNAME;LANGUAGE=fr:VT - MARTIN\r\n"), std::string::npos) << vide;

  const std::string plein = Lire(fs::path(dossier_.path().toStdString()) / "DUPONT.ics");
  EXPECT_EQ(EcartsRFC5545(plein), "") << plein.substr(0, 1500);
  EXPECT_EQ(Compter(plein, "BEGIN:VFREEBUSY"), 0u) << "a timetable with courses has only its events";
}

}  // namespace
}  // namespace vt
