// The column routines that read beyond the current record: the families of
// a record, the occupation of a resource, a teacher's statutory record and
// follow-up, and the rows of the teaching-services display.

#include <gtest/gtest.h>

#include "data/disponibilites/SupDisponibilite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/ressources/AccesRessources.h"
#include "data/statuts/SupStatut.h"
#include "domain/occupation/TauxOccupation.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// A writer held in memory over the kind's routines by caption.
struct Ecriture {
  TListeDonneesImportExportVT options;
  TKvdFichierExport fichier;
  TApercuExport apercu;
  std::unique_ptr<TParcoursExport> parcours;

  Ecriture(TypeDonneeExport donnee, uint8_t typeFormat, char separateur, TEcranExport ecran,
           std::vector<TEntreeListeExport> entrees, bool decimal = false) {
    options.OptionsParDefaut();
    options.TypeFormat = typeFormat;
    options.Separateur = separateur;
    options.DureesEnDecimal = decimal;
    parcours = std::make_unique<TParcoursExport>(donnee, options, ecran);
    parcours->Apercu = &apercu;
    parcours->Entrees = std::move(entrees);
    parcours->Lier(fichier);
    fichier.Destination = 1;
    if (typeFormat == 2) fichier.ModifierSeparateur(std::string(1, separateur));
  }
  Ecriture& Colonne(const char* cle, int32_t largeur) {
    fichier.AjouterColonne(cle, TCF_Texte, largeur, 0, FonctionExport(*parcours, ValeurColonneExport(parcours->Donnee, cle)));
    return *this;
  }
  std::vector<std::string> Lignes() {
    apercu.Vider();
    fichier.Exporter(0, 100000);
    return apercu.Lignes();
  }
};

class FamillesExport : public essai::BaseFamilles {};

// The sub-families in their family's order, each after "<family>"; with the
// separator "," the list's commas become ";". One line per family takes the
// family of the line, otherwise the one the lists show.
TEST_F(FamillesExport, SousFamillesParLigneOuFamilleAffichee) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  const uint32_t bob = Creer(G::Professeur, "Bob", "BOB");
  const uint32_t disciplines = Famille("Disciplines", TypeGenresFamilles{GF_Professeurs});
  const uint32_t sites = Famille("Sites", TypeGenresFamilles{GF_Professeurs});
  Famille("Options", TypeGenresFamilles{GF_Matieres});  // another genre: not counted
  const uint32_t maths = SousFamille(disciplines, "Maths");
  const uint32_t anglais = SousFamille(disciplines, "Anglais");
  const uint32_t nord = SousFamille(sites, "Nord");
  Relation(maths, ada, GF_Professeurs);
  Relation(anglais, ada, GF_Professeurs);
  Relation(nord, bob, GF_Professeurs);

  EXPECT_EQ(TexteFamillesExport(ada, GF_Professeurs, 1), "<Disciplines>Anglais, <Disciplines>Maths");
  EXPECT_EQ(TexteFamillesExport(ada, GF_Professeurs, 2), "");
  EXPECT_EQ(TexteFamillesExport(ada, GF_Professeurs, 0), "") << "no family shown";
  EXPECT_EQ(TexteFamillesExport(ada, GF_Professeurs, 3), "") << "past the genre's families";

  TEcranExport ecran;
  ecran.UneLigneParFamille = true;
  ecran.NombreFamilles = 2;
  Ecriture parFamille(TypeDonneeExport::Professeurs, 2, ',', ecran, {{ada}, {bob}});
  parFamille.options.ExportToutesFamilles = true;
  parFamille.Colonne("SupImportExportNumeroC", 10).Colonne("SupImportExportFamilleC", 63);
  EXPECT_EQ(parFamille.Lignes(), (std::vector<std::string>{"1.1,<Disciplines>Anglais; <Disciplines>Maths", "1.2,",
                                                           "2.1,", "2.2,<Sites>Nord"}));

  TEcranExport affichee;
  affichee.FamilleAffichee = 2;
  Ecriture seule(TypeDonneeExport::BaseStatutaire, 2, ';', affichee, {{ada}, {bob}});
  seule.Colonne("SupImportExportNumeroC", 10).Colonne("SupImportExportFamilleC", 63);
  EXPECT_EQ(seule.Lignes(), (std::vector<std::string>{"1;", "2;<Sites>Nord"}));
}

// A teacher's statutory record: months, monthly share and T1 maxima (empty
// below one hundredth), the overtime mode, the status's name; T1 to T3 from
// the follow-up when it answers, else from the record.
// A student's own fields as the import reads them back ("F" feminine, "O"
// repeating), and its classes then parts, full names with their class, or
// its classes alone.
TEST_F(FamillesExport, ChampsDeLEtudiant) {
  const uint32_t classe = Creer(G::Classe, "BTS1", "B1");
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("MARTIN");
  e.NaissanceSexe = 1;
  e.Redoublant = 1;
  e.NaissanceDate = 36526;  // 1 January 2000
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  TypeRelationRessourceEleveXi a;
  InitialiserRelationRessourceEleve(a);
  a.Genre = G::Classe;
  a.Ressource = classe;
  a.Eleve = eleve;
  uint32_t n = 0;
  ASSERT_FALSE(Table("RelationRessourceEleve")->CreerArticle(&a, n));
  Ecriture ecriture(TypeDonneeExport::Eleves, 2, ';', {}, {{eleve}});
  ecriture.Colonne("SupImportExportSexeC", 1)
      .Colonne("SupImportRedoublantC", 1)
      .Colonne("SupImportExportNaissanceC", 10)
      .Colonne("SupImportExportDiplomeC", 30)
      .Colonne("SupImportExportCodeDiplomeC", 30);
  EXPECT_EQ(ecriture.Lignes(), (std::vector<std::string>{"F;O;01/01/2000;BTS1;B1"}));
}

TEST_F(FamillesExport, DossierStatutaire) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  TypeStatutProfesseurXi statut;
  InitialiserStatutProfesseur(statut);
  statut.Nom.Definir("Certifié");
  uint32_t numeroStatut = 0;
  ASSERT_FALSE(Table("STATUTPROFESSEUR")->CreerArticle(&statut, numeroStatut));
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(ada, r));
  r.prof.statut = numeroStatut;
  r.prof.nombreMoisDeTravail = 10;
  r.prof.quotiteMensuelle = 0;
  r.prof.quotiteT1MaxHebdo = 1850;
  r.prof.quotiteT1MaxCycle = 3625;
  r.prof.quotiteT1 = 64800;
  r.prof.quotiteT2 = 12050;
  r.prof.quotiteT3 = 5;
  r.prof.quotiteService = 64850;
  r.prof.modeCalculHS = TypeModeCalculHS::CalculReel;
  ASSERT_FALSE(Ressources()->ModifierArticle(ada, &r));

  const char* const colonnes[] = {"SupImportExportNbMoisC",   "SupImportExportApportMensuelC", "SupImportExportModeC",
                                  "SupImportExportStatutC",   "SupImportExportMaxHebdoC",      "SupImportExportMaxCycleC",
                                  "SupImportExportT1C",       "SupImportExportT2C",            "SupImportExportT3C",
                                  "SupImportExportApportC",   "SupImportExportCoefficientC"};
  auto ecrire = [&](uint8_t format, bool decimal) {
    Ecriture e(TypeDonneeExport::BaseStatutaire, format, ';', {}, {{ada}}, decimal);
    for (const char* c : colonnes) e.Colonne(c, 8);
    return e.Lignes();
  };
  EXPECT_EQ(ecrire(2, false),
            (std::vector<std::string>{"10;;T3 réel;Certifié;18:30;36:15;648:00;120:30;0:03;648:30;"}));
  EXPECT_EQ(ecrire(2, true),
            (std::vector<std::string>{"10;;T3 réel;Certifié;18,50;36,25;648,00;120,50;0,05;648,50;"}));
  // Fixed widths: right-justified to the column's width, texts included.
  EXPECT_EQ(ecrire(1, false)[0].substr(0, 25), "      10         T3 réel");

  TPortsColonnesExport ports;
  ports.SuiviCFA = [](uint32_t, std::string_view cle, bool) -> std::optional<std::string> {
    if (cle == "SupImportExportT1C") return "600:00";
    if (cle == "SupImportExportCoefficientC") return "1,20";
    return std::nullopt;
  };
  InstallerPortsColonnesExport(ports);
  const std::vector<std::string> suivi = ecrire(2, false);
  InstallerPortsColonnesExport({});
  EXPECT_EQ(suivi, (std::vector<std::string>{"10;;T3 réel;Certifié;18:30;36:15;600:00;120:30;0:03;648:30;1,20"}));
}

// The teacher's weighted occupation, and his gap between contribution and
// occupation as the teacher list shows it, not his weighting.
TEST_F(FamillesExport, OccupationPondereeEtEcartDuProfesseur) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(ada, r));
  r.prof.quotiteService = 1000;  // 10 hours a week
  r.prof.serviceFait = 900;      // 15 hours done
  r.total1 = 300;                // over 5 hours of occupation: a weighting of 10 hours
  ASSERT_FALSE(Ressources()->ModifierArticle(ada, &r));
  TypePortAccesRessources port;
  port.SemainesPreferences = [] { return TypeDomaineHebdomadaire::Plage(1, 1); };
  InstallerPortAccesRessources(port);
  Ecriture e(TypeDonneeExport::Professeurs, 2, ';', {}, {{ada}});
  e.Colonne("SupImportExportOccupPondereC", 8).Colonne("SupImportExportEcartC", 8);
  const std::vector<std::string> lignes = e.Lignes();
  InstallerPortAccesRessources({});
  EXPECT_EQ(lignes, (std::vector<std::string>{"15:00;5:00"}));
}

class OccupationExport : public essai::BaseSemainesOuvrees {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  void SetUp() override {
    BaseSemainesOuvrees::SetUp();
    // Only Monday's first 4 places (2 hours) count in a week.
    for (uint32_t p = 4; p < TaillePlacesNonComptabilisees; ++p)
      MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), p, true);
  }
  void TearDown() override {
    PlacesNonComptabilisees().fill(0);
    ReinitialiserRessourcesAMettreAJour();
    BaseSemainesOuvrees::TearDown();
  }
};

// A course of one hour on Monday's first places in weeks 10 and 11: over the
// year 2 hours of 104, over the selected week 10 one hour of two.
TEST_F(OccupationExport, AnneeEtPeriodeEnTauxOccupationEtVolume) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  const uint32_t cours = Cours(essai::Sem(10, 11), essai::Sem(10, 11), TypeEtatCours::Pose, false, 0);
  Relation(cours, ada, essai::Sem(1, 52));
  TEcranExport ecran;
  ecran.SemainesSelectionnees = essai::Sem(10, 10);
  const char* const colonnes[] = {"SupImportExportOccupationTauxC",        "SupImportExportOccupationC",
                                  "SupImportExportOccupationVolC",         "SupImportExportOccupationPeriodeTauxC",
                                  "SupImportExportOccupationPeriodeC",     "SupImportExportOccupationPeriodeVolC"};
  for (const TypeDonneeExport donnee : {TypeDonneeExport::Professeurs, TypeDonneeExport::Salles}) {
    Ecriture e(donnee, 2, ';', ecran, {{ada}});
    for (const char* c : colonnes) e.Colonne(c, 20);
    EXPECT_EQ(e.Lignes(), (std::vector<std::string>{"  2 %;2:00/104:00;2:00; 50 %;1:00/2:00;1:00"}));
  }
  Ecriture fixe(TypeDonneeExport::Diplomes, 1, 0, ecran, {{ada}}, true);
  fixe.Colonne("SupImportExportOccupationVolC", 15).Colonne("SupImportExportOccupationPeriodeC", 9);
  EXPECT_EQ(fixe.Lignes(), (std::vector<std::string>{"           2,001,00/2,00"}));
}

// The services display's rows through its port: levels protected, durations
// justified in 9, family sub-columns by their name; nothing without it.
TEST(ServicesExport, LignesDeLAffichage) {
  TPortsColonnesExport ports;
  ports.LigneServices = [](int32_t ligne, std::string_view cle, bool decimal) -> std::string {
    if (cle == "SupImportExportEnseignantC") return ligne == 0 ? "Martin, Anne" : "Bernard";
    if (cle == "SupImportExportDureeC") return decimal ? "1,50" : "1:30";
    if (cle == "SupImportExportDureeC/Langues") return "0:45";
    return {};
  };
  InstallerPortsColonnesExport(ports);
  Ecriture e(TypeDonneeExport::Services, 2, ',', {}, {{0}, {1}});
  e.Colonne("SupImportExportNumeroC", 6).Colonne("SupImportExportEnseignantC", 30).Colonne("SupImportExportDureeC", 9);
  e.Colonne("SupImportExportDureeC/Langues", 9).Colonne("SupImportExportSalleC", 9);
  const std::vector<std::string> separees = e.Lignes();
  Ecriture f(TypeDonneeExport::Services, 1, 0, {}, {{0}});
  f.Colonne("SupImportExportDureeC", 9).Colonne("SupImportExportDureeC/Langues", 9);
  const std::vector<std::string> fixes = f.Lignes();
  InstallerPortsColonnesExport({});
  EXPECT_EQ(separees, (std::vector<std::string>{"1,Martin; Anne,1:30,0:45,", "2,Bernard,1:30,0:45,"}));
  EXPECT_EQ(fixes, (std::vector<std::string>{"     1:30     0:45"}));
  Ecriture sans(TypeDonneeExport::Services, 2, ';', {}, {{0}});
  sans.Colonne("SupImportExportEnseignantC", 30).Colonne("SupImportExportDureeC", 9);
  EXPECT_EQ(sans.Lignes(), (std::vector<std::string>{";"}));
}

}  // namespace
}  // namespace vt
