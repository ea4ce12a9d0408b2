/*
 * Exercises the settings of a base's scheduled tasks: server backup and archive, automatic backup,
 * and the exports and imports of text and SQL. A case builds a BaseTaches, which installs a clock
 * it controls and sets a file version, then acts on the settings object. For the stored form, Bloc
 * composes the bytes that a given version would hold and Lire feeds them to LireNom; the block
 * carries no version itself, so the base's version must be set before reading. Other cases count
 * transaction commands, replay one from its values, and compare the SQL columns. The last one
 * checks folder and file names and needs no base.
 */
#include "domain/ParametresTaches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/Exceptions.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/services/ExceptionsNet.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

// Midnight of the reference day. A date counts in days, so a time of day is added as a fraction:
// Jour + 9.0 / 24.0 is nine o'clock.
const TDateTime Jour = EncoderDate(2024, 9, 2);

// Ready-made base with its task settings registered and initialised. The member maintenant is the
// time the settings see, so a case moves the clock by assigning it. It is declared before b, and
// so already has its value while the base is being built.
struct BaseTaches {
  BaseTaches() {
    // The lambda captures this and reads maintenant at each call, so no new installation is needed
    // when the time changes.
    InstallerHorloge([this] { return maintenant; });
    taches = Nouveau<TParametresParametresTaches>(b.base);
    b.base->DictionnaireParametres()->Ajouter(taches);
    taches->Initialiser();
    // 7.0.7 is the highest version at which Bloc adds groups, so a case that sets no other version
    // reads the fullest layout.
    Version(7, 0, 7);
  }
  // The installed clock holds a pointer to this object and must not outlive it.
  ~BaseTaches() { InstallerHorloge(nullptr); }
  void Version(uint32_t a, uint32_t v, uint32_t c) { b.base->DefinirVersionFichier(TypeVersion::De("", a, v, c, 0), true); }
  // Reads a block given as raw bytes. The write leaves the stream at its end, hence the return to
  // position 0 before LireNom.
  void Lire(const std::string& octets) {
    TBinaryFormatter f;
    f.Flux()->Write(octets.data(), int32_t(octets.size()));
    f.Flux()->SetPosition(0);
    taches->LireNom(&f);
  }

  TDateTime maintenant = Jour + 9.0 / 24.0;
  essai::BaseEssai b;
  TParametresParametresTaches* taches;
};

TEST(ParametresTaches, DefautsDependantDuFichier) {
  BaseTaches t;
  const std::string base = (std::filesystem::path("/d") / "Base.vlt").string();
  struct Cas {
    double heure;
    TDateTime archive;
  };
  // The next archive is today at 08:00 while that is still to come, else tomorrow.
  for (Cas c : {Cas{9, Jour + 1 + 8.0 / 24}, Cas{7, Jour + 8.0 / 24}}) {
    // Nine o'clock is past 08:00, so the archive falls on Jour + 1; at seven it is still due on
    // Jour.
    t.maintenant = Jour + c.heure / 24;
    t.taches->InitialiserSauvegardeEtArchivage(base);
    EXPECT_NEAR(t.taches->ArchivageServeur().DateProchaine, c.archive, 1e-9) << c.heure;
    // The server backup is due four hours after the current time, 13:00 in the first case. The
    // tolerance of 1e-9 day is under a tenth of a millisecond and only absorbs floating-point
    // rounding.
    EXPECT_NEAR(t.taches->SauvegardeServeur().DateProchaine, t.maintenant + 4.0 / 24, 1e-9);
  }
  // Folders are joined, not pasted.
  EXPECT_EQ(t.taches->SauvegardeServeur().Repertoire, (std::filesystem::path("/d") / "Sauvegardes" / "Base").string());
  EXPECT_EQ(t.taches->ArchivageServeur().Repertoire, (std::filesystem::path("/d") / "Archives" / "Base").string());
  EXPECT_EQ(t.taches->ArchivageServeur().NombreArchives, 15u);
  t.taches->InitialiserSauvegardeAutomatique(base);
  // Joining an empty name leaves a trailing separator, so the expected text is the base's own
  // folder ending in one.
  EXPECT_EQ(t.taches->SauvegardeAutomatique().Repertoire, (std::filesystem::path("/d") / "").string());
  // The clock still stands at seven from the loop's last turn, so this expects eight o'clock.
  EXPECT_NEAR(t.taches->SauvegardeAutomatique().DateProchaine, t.maintenant + 1.0 / 24, 1e-9);
  EXPECT_EQ(t.taches->ExportSQL().NomFichier, "_VT_SQL.SQL");
  EXPECT_EQ(t.taches->ExportASCII().Extension, ".TXT");

  // The stored frequency is an index, not a number of hours: index 3 stands for 6 hours and 5 for
  // 24. Index 6 gives 1 hour, the same as index 0.
  for (auto [index, heures] : {std::pair{0u, 1u}, {3u, 6u}, {5u, 24u}, {6u, 1u}})
    EXPECT_EQ(TParametresParametresTaches::HeuresFrequenceSauvegarde(index), heures) << index;
}

// A stored block in the layout of the given version.
std::string Bloc(uint32_t a, uint32_t v, uint32_t c, uint8_t gestionGroupe, uint32_t frequenceSauvegarde) {
  // True when the block's version comes before x.y.z, compared part by part from the left. For
  // 6.0.4 against 6.0.5 the first two parts are equal and 4 < 5 decides.
  const auto avant = [&](uint32_t x, uint32_t y, uint32_t z) {
    return a != x ? a < x : v != y ? v < y : c < z;
  };
  TBinaryFormatter f;
  f.EcrireString("PT");
  // The first export group exists from 5.0.4 on, and its last byte, the handling of groups, only
  // from 6.0.5 on. An older block goes straight to the first canary.
  if (!avant(5, 0, 4)) {
    f.EcrireString("verdane");
    f.EcrireBoolean(true);
    f.EcrireByte(FE_HeureFixe);
    f.EcrireDouble(0.5);
    f.EcrireInteger(7);
    if (!avant(6, 0, 5)) f.EcrireByte(gestionGroupe);
  }
  // A canary stands before each server group and after the second one. A reader that has drifted
  // by some bytes meets another value here and can refuse the block.
  f.EcrireCardinal(ValeurCanary);
  f.EcrireBoolean(true);
  f.EcrireCardinal(frequenceSauvegarde);
  // The spaces around both server folders are deliberate input: the reading is expected to trim
  // them.
  f.EcrireString("  sauv  ");
  f.EcrireDouble(100);
  f.EcrireCardinal(ValeurCanary);
  f.EcrireBoolean(true);
  f.EcrireDouble(0.25);
  f.EcrireCardinal(3);
  f.EcrireString(" arch ");
  f.EcrireDouble(200);
  // This flag belongs to the archive group, so it must come before the closing canary. Files
  // before 7.0.0 do not have it.
  if (!avant(7, 0, 0)) f.EcrireBoolean(true);
  f.EcrireCardinal(ValeurCanary);
  // Text export and import appear together at 7.0.0, after the last canary.
  if (!avant(7, 0, 0)) {
    for (const char* s : {"asc", "nom", ".EXT"}) f.EcrireString(s);
    f.EcrireBoolean(true);
    f.EcrireByte(FE_IntervalleRegulier);
    f.EcrireDouble(0.1);
    f.EcrireInteger(3);
    f.EcrireString("imp");
    f.EcrireBoolean(true);
    f.EcrireByte(FE_Enregistrement);
    f.EcrireDouble(0.2);
    f.EcrireInteger(4);
  }
  // The automatic backup and the SQL export are the last additions, from 7.0.7, and close the
  // block.
  if (!avant(7, 0, 7)) {
    f.EcrireBoolean(false);
    f.EcrireString("auto");
    f.EcrireCardinal(2);
    f.EcrireDouble(300);
    f.EcrireString("sql");
    f.EcrireBoolean(true);
    f.EcrireByte(FE_HeureFixe);
    f.EcrireDouble(0.3);
    f.EcrireInteger(5);
    f.EcrireByte(FSSQL_Oracle);
    f.EcrireString("x.sql");
  }
  // The formatter exposes its stream by a more general type; the cast gives access to the
  // accumulated bytes and relies on that stream being a TMemoryStream.
  return static_cast<TMemoryStream*>(f.Flux())->Octets();
}

// Reads blocks of several versions and checks that absent groups stay as they were, that a current
// block is written back alike, and that a shifted one is refused.
TEST(ParametresTaches, FluxSelonLaVersion) {
  // What the current program writes is what it reads.
  {
    BaseTaches t;
    t.Lire(Bloc(7, 0, 7, GGEP_Suppression, 6));
    TBinaryFormatter f;
    t.taches->EcrireNom(&f);
    // The server folders are stored trimmed.
    std::string attendu = Bloc(7, 0, 7, GGEP_Suppression, 6);
    // A string is stored as a four-byte length, low byte first, then its characters. Trimming "
    // sauv  " therefore changes the length from 8 to 4 as well as the text. The sizes 12, 8 and 10
    // are given explicitly because a zero byte would otherwise end the literal.
    for (auto [de, vers] : {std::pair<std::string, std::string>{std::string("\x08\0\0\0  sauv  ", 12), std::string("\x04\0\0\0sauv", 8)},
                            {std::string("\x06\0\0\0 arch ", 10), std::string("\x04\0\0\0arch", 8)}})
      attendu.replace(attendu.find(de), de.size(), vers);
    EXPECT_EQ(static_cast<TMemoryStream*>(f.Flux())->Octets(), attendu);
    EXPECT_EQ(t.taches->ExportSQL().Format, FSSQL_Oracle);
    EXPECT_FALSE(t.taches->SauvegardeAutomatique().Active);
  }
  // The flags tell which parts the version should bring: the first export group, its group
  // handling, the text groups with the archive flag, and the 7.0.7 groups.
  struct Cas {
    uint32_t a, v, c;
    bool verdane, gestionLue, texte, auto7;
  };
  // The versions sit on both sides of each change of layout: 7.0.7 and 7.0.6, 7.0.6 and 6.0.5
  // around 7.0.0, 6.0.5 and 6.0.4, and 5.0.3 just below 5.0.4.
  for (Cas c : {Cas{7, 0, 7, true, true, true, true}, Cas{7, 0, 6, true, true, true, false},
                Cas{6, 0, 5, true, true, false, false}, Cas{6, 0, 4, true, false, false, false},
                Cas{5, 0, 3, false, false, false, false}}) {
    BaseTaches t;
    // Copied before the reading, so that a block without the SQL group can be shown to leave its
    // folder alone.
    const TParametresExportAutoSQL sqlAvant = t.taches->ExportSQL();
    t.Version(c.a, c.v, c.c);
    t.Lire(Bloc(c.a, c.v, c.c, GGEP_Suppression, 0));
    const std::string cas = std::to_string(c.a) + "." + std::to_string(c.v) + "." + std::to_string(c.c);
    EXPECT_EQ(t.taches->ExportVerdane().Repertoire, c.verdane ? "verdane" : "") << cas;
    // Files before 6.0.5 keep the groups in the list whatever they held.
    EXPECT_EQ(t.taches->ExportVerdane().GestionGroupe, c.gestionLue ? GGEP_Suppression : GGEP_ConservationDansListeGroupe)
        << cas;
    EXPECT_EQ(t.taches->SauvegardeServeur().Frequence, 1u) << cas;  // 0 read becomes 1
    EXPECT_EQ(t.taches->SauvegardeServeur().Repertoire, "sauv") << cas;
    EXPECT_EQ(t.taches->ArchivageServeur().Repertoire, "arch") << cas;
    EXPECT_EQ(t.taches->ArchivageServeur().AvecFichierExterne, c.texte) << cas;
    EXPECT_EQ(t.taches->ImportASCII().Repertoire, c.texte ? "imp" : "") << cas;
    EXPECT_EQ(t.taches->ExportSQL().Repertoire, c.auto7 ? "sql" : sqlAvant.Repertoire) << cas;
    EXPECT_EQ(t.taches->SauvegardeAutomatique().Repertoire == "auto", c.auto7) << cas;
  }
  // A moved group stops at the next canary.
  BaseTaches t;
  std::string decale = Bloc(7, 0, 7, 0, 4);
  // Offset 14 falls within "verdane", after the six bytes of "PT" and the four of the length. The
  // length still says 7, so the string swallows the byte that follows it and later fields are read
  // one byte off.
  decale.erase(3 + 4 + 7, 1);
  EXPECT_THROW(t.Lire(decale), EExceptionLectureFichier);
}

// Checks which setters record a command in the open transaction, and that cancelling restores the
// exported file name.
TEST(ParametresTaches, JournalDesChampsModifies) {
  BaseTaches t;
  TNetTransaction* tr = t.b.base->DebuterTransaction();
  // The same record, or a date moved by half a millisecond, is no change.
  TParametresExportAutoSQL sql = t.taches->ExportSQL();
  t.taches->ModifierExportSQL(sql);
  // A day has 86,400,000 milliseconds, so this moves the time by half of one.
  sql.Heure += 0.5 / 86400000.0;
  t.taches->ModifierExportSQL(sql);
  EXPECT_EQ(tr->NombreCommandes(), 0);

  TParametresExportAutoASCII ascii = t.taches->ExportASCII();
  ascii.NomFichier = "autre";
  ascii.Heure = 0.9;
  TDictionnaireParametres valeurs;
  // Only the fields that differ enter the dictionary, here the name under "NF" and the time under
  // "H". The assignment below still records them as a single command.
  ASSERT_EQ(ValeursModifiees(t.taches->ExportASCII(), ascii, valeurs), 2);
  std::string nom;
  TDateTime heure = 0;
  EXPECT_TRUE(valeurs.ChercherChaine("NF", nom));
  EXPECT_TRUE(valeurs.ChercherDateTime("H", heure));
  t.taches->ModifierExportASCII(ascii);
  EXPECT_EQ(tr->NombreCommandes(), 1);
  EXPECT_EQ(t.taches->ExportASCII().NomFichier, "autre");

  // The automatic backup journals nothing.
  t.taches->ModifierSauvegardeAutomatiqueActive(false);
  t.taches->ModifierFrequenceSauvegardeAutomatique(4);
  EXPECT_EQ(tr->NombreCommandes(), 1);
  tr->Annuler();
  EXPECT_EQ(t.taches->ExportASCII().NomFichier, "EXPAUTO_CRS");
  EXPECT_TRUE(t.taches->SauvegardeAutomatique().Active);
}

// A command is replayed from the number of its group, 5 for the SQL export and 2 for the server
// archive, and from short keys naming the fields. Enumerations travel as cardinals.
TEST(ParametresTaches, RejeuDUneCommande) {
  BaseTaches t;
  TDictionnaireParametres p;
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreCardinal(FSSQL_MySQL, "FO"));
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreCardinal(FE_HeureFixe, "FR"));
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreChaine("y.sql", "FI"));
  t.taches->AppliquerModification(5, p);
  EXPECT_EQ(t.taches->ExportSQL().Format, FSSQL_MySQL);
  EXPECT_EQ(t.taches->ExportSQL().Frequence, FE_HeureFixe);
  EXPECT_EQ(t.taches->ExportSQL().NomFichier, "y.sql");
  EXPECT_EQ(t.taches->ExportSQL().Intervalle, 12);  // absent: kept
  TDictionnaireParametres archive;
  TParametresBase::AjouterParametre(archive, TParametresBase::ParametreBooleen(true, "Ext"));
  t.taches->AppliquerModification(2, archive);
  EXPECT_TRUE(t.taches->ArchivageServeur().AvecFichierExterne);
}

TEST(ParametresTaches, LigneSQL) {
  BaseTaches t;
  TParametresExportAutoSQL sql = t.taches->ExportSQL();
  sql.Frequence = FE_HeureFixe;
  t.taches->ModifierExportSQL(sql);
  TStructureTable table(FSSQL_Aucun);
  ASSERT_TRUE(t.taches->StructureSQL(table));
  EXPECT_EQ(table.Nom, "VLT_PARAMETRESBASES_TACHES");
  // The groups give 6 + 4 + 6 + 7 + 5 + 8 columns. The automatic backup has none, so adding a
  // field to it leaves this count unchanged.
  EXPECT_EQ(table.NombreChamps(), 36);
  // The export's column order is its layout: the groups in stored order, each
  // group's columns in its own.
  const char* const colonnes[] = {
      "EXPORTAUTOVERDANE_REPERTOIRE", "EXPORTAUTOVERDANE_ACTIF", "EXPORTAUTOVERDANE_FREQUENCE",
      "EXPORTAUTOVERDANE_HEURE", "EXPORTAUTOVERDANE_INTERVALLE", "EXPORTAUTOVERDANE_GESTIONGP",
      "SAUVSERVEUR_SAUVEGARDEACTIVE", "SAUVSERVEUR_FREQUENCESAUV", "SAUVSERVEUR_REPERTOIRESAUV",
      "SAUVSERVEUR_DATEPROCHAINESAUV", "ARCHSERVEUR_ARCHIVAGEACTIF", "ARCHSERVEUR_HEUREARCHIVAGE",
      "ARCHSERVEUR_NOMBREARCHIVES", "ARCHSERVEUR_REPERTOIREARCH", "ARCHSERVEUR_DATEPROCHAINARCH",
      "ARCHSERVEUR_AVECFICHIEREXTERNE", "EXPORTAUTOASCII_REPERTOIRE", "EXPORTAUTOASCII_NOMFICHIER",
      "EXPORTAUTOASCII_EXTENSION", "EXPORTAUTOASCII_ACTIF", "EXPORTAUTOASCII_FREQUENCE",
      "EXPORTAUTOASCII_HEURE", "EXPORTAUTOASCII_INTERVALLE", "IMPORTAUTOASCII_REPERTOIRE",
      "IMPORTAUTOASCII_ACTIF", "IMPORTAUTOASCII_FREQUENCE", "IMPORTAUTOASCII_HEURE",
      "IMPORTAUTOASCII_INTERVALLE", "EXPORTAUTOSQL_REPERTOIRE", "EXPORTAUTOSQL_ACTIF",
      "EXPORTAUTOSQL_FREQUENCE", "EXPORTAUTOSQL_HEURE", "EXPORTAUTOSQL_INTERVALLE",
      "EXPORTAUTOSQL_FORMAT", "EXPORTAUTOSQL_NOMFICHIER", "EXPORTAUTOSQL_EXTENTION"};
  // The count above is checked without stopping the test, so the loop has its own bound of 36 to
  // stay inside colonnes.
  for (int32_t i = 0; i < table.NombreChamps() && i < 36; ++i) EXPECT_EQ(table.Champ(i)->Nom, colonnes[i]) << i;
  TDictionnaireStructureChamp ligne(table);
  t.taches->RemplirLigneSQL(ligne, 1);
  // Enumerations go out as their quoted names rather than their numbers, so renaming a value
  // changes the exported data.
  EXPECT_EQ(ligne.ChampParNom("EXPORTAUTOSQL_FREQUENCE")->ValeurSQL(), "'FE_HeureFixe'");
  EXPECT_EQ(ligne.ChampParNom("EXPORTAUTOVERDANE_GESTIONGP")->ValeurSQL(), "'GGEP_ConservationDansListeGroupe'");
  EXPECT_EQ(ligne.ChampParNom("EXPORTAUTOSQL_FORMAT")->ValeurSQL(), "'FSSQL_Aucun'");
  EXPECT_EQ(ligne.ChampParNom("EXPORTAUTOSQL_EXTENTION")->ValeurSQL(),
            ligne.ChampParNom("EXPORTAUTOVERDANE_REPERTOIRE")->ValeurSQL());  // both empty
}

// An export goes to an existing folder or to an empty one, and its name must be a single path
// component. Separators of both kinds are refused, even the backslash, which is an ordinary
// character on some platforms.
TEST(ParametresTaches, DossierEtNomDExport) {
  const std::string dossier = std::filesystem::temp_directory_path().string();
  struct Cas {
    std::string repertoire, nom;
    bool accepte;
  };
  for (const Cas& c : {Cas{dossier, "export.sql", true}, Cas{"", "export.sql", true}, Cas{dossier, "../x.sql", false},
                       Cas{dossier, "a/b.sql", false}, Cas{dossier, "a\\b.sql", false}, Cas{dossier, "..", false},
                       Cas{dossier + "/pas-de-tel-dossier-vt", "x.sql", false}}) {
    if (c.accepte) {
      // With an empty folder the join gives the bare name, "export.sql".
      EXPECT_EQ(CheminFichierExport(c.repertoire, c.nom), (std::filesystem::path(c.repertoire) / c.nom).string());
    } else {
      EXPECT_THROW(VerifierDossierEtNomExport(c.repertoire, c.nom), Exception) << c.repertoire << " " << c.nom;
    }
  }
}

}  // namespace
}  // namespace vt
