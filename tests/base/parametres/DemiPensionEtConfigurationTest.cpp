/*
 * Exercises the half-board set and the configuration set of a base. Each test that needs a base
 * builds a BaseParametres, whose constructor resets the grid and adds fresh sets to the base's
 * dictionary, then fills the sets with Initialiser. Values go out through Ecrire and come back
 * through Lire into a second set; the file version is set beforehand, because it decides which
 * fields are read or written. Command counts, the modified state and the ports show that a setter
 * acts when the value really changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ParametresEssai.h"
#include "foundation/services/DossiersApplication.h"

namespace vt {
namespace {

using essai::BaseParametres;

TEST(DemiPension, DefautsSelonLaGrille) {
  struct Cas {
    uint32_t places, heures, debut, fin, duree;
  };
  const Cas cas[] = {{20, 10, 8, 12, 2}, {4, 2, 2, 3, 1}, {40, 10, 16, 24, 4}, {10, 10, 4, 6, 1}};
  for (const Cas& c : cas) {
    BaseParametres t;
    // The grid is set after t is built, since the constructor puts the default grid back, and
    // before Initialiser, which derives its places from it. With 20 places over 10 hours an hour
    // is 2 places: the range starts 4 hours in, at 8, ends 6 hours in, at 12, and lasts 2. The day
    // of 2 hours is too short for that and gets 2, 3 and 1.
    DefinirGrille(c.places, c.heures);
    t.demiPension->Initialiser();
    EXPECT_EQ(t.demiPension->Debut, c.debut) << c.places;
    EXPECT_EQ(t.demiPension->Fin, c.fin) << c.places;
    EXPECT_EQ(t.demiPension->Duree, c.duree) << c.places;
    EXPECT_EQ(TMethodesListeGenreRessource::EnEntier(t.demiPension->GenresRessources), 29);
  }
}

// The base's half-board set is the set of that name when it is of that
// class; none without a base or under another class.
TEST(DemiPension, LeJeuDeLaBaseSelonSonNomEtSaClasse) {
  BaseParametres t;
  EXPECT_EQ(ParametresDemiPensionDe(t.b.base), t.demiPension);
  EXPECT_EQ(ParametresDemiPensionDe(t.b.base), t.demiPension);
  EXPECT_FALSE(ParametresDemiPensionDe(nullptr));
  // The set of another class takes the name's place; the one it replaces is
  // no longer the dictionary's to free.
  std::unique_ptr<TParametresDemiPension> remplace(t.demiPension);
  // remplace is declared after t, so the old set is destroyed while its base still exists.
  t.b.base->DictionnaireParametres()->Ajouter(Nouveau<essai::TParametresEssai>(t.b.base, NomParametresDemiPension));
  EXPECT_FALSE(ParametresDemiPensionDe(t.b.base));
}

TEST(DemiPension, MidiEtLigneSQL) {
  BaseParametres t;
  t.libelles->Initialiser();
  t.demiPension->Initialiser();
  // Place 8 is four hours after the 08h00 of place 0, at two places an hour.
  EXPECT_EQ(t.demiPension->PlaceMidi(), 8u);
  TStructureTable table(FSSQL_Aucun);
  ASSERT_TRUE(t.demiPension->StructureSQL(table));
  EXPECT_EQ(table.NombreChamps(), 17);
  EXPECT_EQ(table.Champ(16)->Nom, "PAUSEPLACE4");
  TDictionnaireStructureChamp ligne(table);
  t.demiPension->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("GENRESRESSOURCES")->ValeurSQL(), "'Professeur, Classe, TD, Option'");
}

TEST(DemiPension, LectureEtCorrection) {
  BaseParametres t;
  t.demiPension->Initialiser();
  t.demiPension->ModifierPauseActive(2, true);
  t.demiPension->ModifierPausePlace(2, 7);
  t.demiPension->ModifierEspacementMinimumProfesseur(3);
  t.demiPension->ModifierDebut(0);
  const std::string octets = BaseParametres::Ecrire(t.demiPension);
  // A hard stop at 44 bytes: the last 8 hold the breaks, and the cut further down relies on this
  // length.
  ASSERT_EQ(octets.size(), 4 + 2 + 1 + 12 + 4 + 1 + 12 + 8u);

  TParametresDemiPension relu(t.b.base);
  BaseParametres::Lire(&relu, octets);
  EXPECT_TRUE(relu.PauseActive(2));
  EXPECT_EQ(relu.PausePlace(2), 7);
  EXPECT_EQ(relu.EspacementMinimumProfesseur, 3u);
  EXPECT_EQ(relu.EspacementMinimumClasse, 0u);
  // A lunch range that starts the day is recomputed.
  relu.CorrigerValeurs(1);
  EXPECT_EQ(relu.Debut, 8u);

  // A 6.x block has no breaks: they stay as they were.
  t.Version(6, 9, 0);
  TParametresDemiPension ancien(t.b.base);
  // Without the final 8 bytes the block has 36, and the version set before the reading tells the
  // set not to look for them.
  BaseParametres::Lire(&ancien, octets.substr(0, octets.size() - 8));
  EXPECT_FALSE(ancien.PauseActive(2));
  EXPECT_EQ(ancien.PausePlace(2), 0);
  EXPECT_FALSE(ancien.PauseActive(5));  // no such break
}

TEST(DemiPension, ChangementsEtEchelle) {
  BaseParametres t;
  t.demiPension->Initialiser();
  TNetTransaction* tr = t.b.base->DebuterTransaction();
  t.demiPension->ModifierFin(12);
  t.demiPension->ModifierPauseActive(0, true);  // no break 0
  EXPECT_EQ(tr->NombreCommandes(), 0);
  t.demiPension->ModifierFin(13);
  t.demiPension->ModifierPausePlace(4, 9);
  EXPECT_EQ(tr->NombreCommandes(), 2);
  tr->Annuler();
  EXPECT_EQ(t.demiPension->Fin, 12u);
  EXPECT_EQ(t.demiPension->PausePlace(4), 0);
  t.demiPension->ChangerEchelle(4, 2);
  EXPECT_EQ(t.demiPension->Debut, 16u);
  EXPECT_EQ(t.demiPension->Fin, 24u);
  // In 32 bits 24 * 0xFFFFFFFF would wrap to 0xFFFFFFE8, and the division would give 0 instead of
  // 24.
  t.demiPension->ChangerEchelle(0xFFFFFFFF, 0xFFFFFFFF);  // no overflow on the way
  EXPECT_EQ(t.demiPension->Fin, 24u);
}

TEST(Configuration, FichierAncienRelu) {
  BaseParametres t;
  t.configuration->Initialiser();
  t.configuration->ModifierIndicatifSMSDefaut("+41");
  const std::string complet = BaseParametres::Ecrire(t.configuration);
  // A 7.0.1 record: neither the SMS code nor the carried flag.
  const size_t sansFin = complet.size() - (4 + 3) - 1;
  t.Version(7, 0, 1);
  TParametresConfiguration relu(t.b.base);
  BaseParametres::Lire(&relu, complet.substr(0, sansFin));
  EXPECT_EQ(relu.IndicatifSMSDefaut(), "+33");
  t.Version(7, 0, 7);
  // Under 7.0.7 the writer adds both fields again, 8 bytes in all, the code now being the "+33"
  // kept when the record had none.
  const std::string reecrit = BaseParametres::Ecrire(&relu);
  EXPECT_EQ(reecrit.size(), sansFin + 4 + 3 + 1);
  BaseParametres::Lire(&relu, complet);
  EXPECT_EQ(relu.IndicatifSMSDefaut(), "+41");
}

TEST(Configuration, UnInterrupteurASaValeurNeChangeRien) {
  BaseParametres t;
  t.configuration->Initialiser();
  t.b.base->DefinirModeClientServeur(false);
  t.b.base->MarquerEnregistre();
  t.configuration->ModifierGestionParEleves(true);
  t.configuration->ModifierJoursConservationJournaux(5);
  EXPECT_FALSE(t.b.base->EstModifie());
  t.configuration->ModifierGestionParEleves(false);
  EXPECT_TRUE(t.b.base->EstModifie());
}

TEST(Configuration, ModeCFA) {
  BaseParametres t;
  t.configuration->Initialiser();
  int familles = 0, taux = 0;
  // A call with true adds 1 and a call with false adds 10, so the total of 10 below means one call
  // with false and none with true.
  InstallerPortsConfiguration({[&](TNetBase*, bool actif) { familles += actif ? 1 : 10; },
                               [&](const std::string& texte) {
                                 EXPECT_EQ(texte, "Calcul des taux d'occupation");
                                 ++taux;
                               }});
  t.configuration->ModifierActivationCFA(true);  // a base not loaded: nothing more
  EXPECT_EQ(familles + taux, 0);
  t.b.base->AjouterEtat(EB_FichiersLus);
  t.configuration->ModifierActivationCFA(false);
  t.configuration->ModifierActivationCFA(false);
  EXPECT_EQ(familles, 10);
  EXPECT_EQ(taux, 1);
  // The installed ports hold references to familles and taux, which end with this test.
  InstallerPortsConfiguration({});
}

TEST(Configuration, NomsDeFichiers) {
  // The base's folder and extension are dropped and the blank before the dot is trimmed, which
  // leaves Lycée as the folder name.
  EXPECT_EQ(TNomFichierCompletHTML::NomParDefaut("/bases/Lycée .vlt"),
            RepertoireDonneesUtilisateur() + "Dossier_HTML/Lycée/index.htm");
  EXPECT_EQ(TNomFichierCompletHTML("index.htm").Dossier(), "");
  EXPECT_EQ(TNomFichierCompletHTML("/a/b/index.htm").Dossier(), "/a/b");
  EXPECT_EQ(TNomFichierComplet("/a.b/c").Extension(), "");
  EXPECT_EQ(TNomFichierComplet("/a/c.htm").Extension(), ".htm");
}

}  // namespace
}  // namespace vt
