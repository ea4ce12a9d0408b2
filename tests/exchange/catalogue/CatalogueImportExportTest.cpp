// The two catalogues as tables (kinds, a few columns of each, lookups and the
// invariants over both), their options and format files, and both passes of
// an import of teachers through the catalogue's routines, hostile files too.

#include "exchange/catalogue/CatalogueImportExport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/temps/Grille.h"
#include "exchange/files/FichierIni.h"
#include "foundation/calendar/Dates.h"
#include "exchange/importchecks/ControlesImport.h"
#include "tests/exchange/OutilsEssai.h"

namespace vt {
namespace {

// Checks each kind by its number: its name, the directions it takes part in and how many columns
// it lists, in the main catalogue and then in the automatic one.
TEST(CatalogueImportExport, DonneesDansLOrdreDesEcrans) {
  struct Attendu {
    int32_t numero;
    const char* identifiant;
    bool import, export_;
    int32_t colonnes;
  };
  // The rows name kinds by literal number, so a renumbered kind fails here. Their order carries no
  // weight in the lookups; the order of the screens is checked separately below.
  const Attendu principales[] = {
      {0, "MATIERE", true, true, 9},        {7, "Module", true, false, 9},    {1, "PROFESSEUR", true, true, 69},
      {3, "DIPLOME", true, true, 20},       {12, "ETUDIANT", true, true, 26}, {2, "GROUPE", true, true, 15},
      {4, "Salles", true, true, 16},        {5, "Cours", true, true, 38},     {11, "ServicesMatieres", false, true, 9},
      {8, "ServicesProfs", false, true, 33}, {9, "ServicesClasses", false, true, 10},
      {10, "ServicesSalles", false, true, 9}, {6, "LiensParties", true, false, 11},
      {13, "Calendriers", true, true, 4},   {14, "BASTATUTAIRE", true, true, 15},
  };
  // The automatic catalogue reuses the names PROFESSEUR and Cours under numbers of its own, 16 and
  // 15, each for a single direction. A name alone therefore does not tell which catalogue a kind
  // belongs to.
  const Attendu automatiques[] = {{16, "PROFESSEUR", true, false, 22}, {15, "Cours", false, true, 38}};
  // ASSERT_TRUE returns from this lambda, not from the test: a kind not found ends the check of
  // its own table, and the other table and the order of the screens are still checked.
  const auto verifier = [](TListeDonneesImportExportVT& liste, const auto& attendus) {
    for (const Attendu& a : attendus) {
      TDonneeImportExport* d = liste.ChercherDonnee(a.numero);
      ASSERT_TRUE(d) << a.identifiant;
      EXPECT_EQ(d->Nom, a.identifiant);
      EXPECT_EQ(d->EstDuGenre(GIE_Import), a.import) << a.identifiant;
      EXPECT_EQ(d->EstDuGenre(GIE_Export), a.export_) << a.identifiant;
      EXPECT_EQ(d->NombreChampsListe(), a.colonnes) << a.identifiant;
    }
  };
  verifier(ListeDonneesImportExport(), principales);
  verifier(ListeDonneesImportExportAuto(), automatiques);
  // The screens list the kinds of a direction in declaration order.
  std::vector<std::string> imports;
  for (const auto& [libelle, donnee] : ListeDonneesImportExport().RemplirChoixDonnees(GIE_Import))
    imports.push_back(donnee->Nom);
  // Eleven names for fifteen kinds: the four services are export kinds and must not be offered
  // here. Module, number 7, comes second, which shows that the order does not follow the numbers.
  EXPECT_EQ(imports, (std::vector<std::string>{"MATIERE", "Module", "PROFESSEUR", "DIPLOME", "ETUDIANT", "GROUPE",
                                               "Salles", "Cours", "LiensParties", "Calendriers", "BASTATUTAIRE"}));
  // A kind that can be exported has a default file name; the modules, which import but never
  // export, get an empty string rather than a made-up name.
  EXPECT_EQ(NomFichierExportParDefaut(DIE_ServicesMatieres), "EXP_S_M");
  EXPECT_EQ(NomFichierExportParDefaut(DIE_Modules), "");
}

TEST(CatalogueImportExport, ColonnesParDonnee) {
  // The numero of a field is its identifier, not its place: field 39 of the automatic courses sits
  // at export position 37. A position of 0 means that the field takes part in the direction but is
  // left out of the default layout.
  struct Attendu {
    TListeDonneesImportExportVT* liste;
    int32_t donnee, numero;
    const char* nom;
    const char* cleCourte;
    int32_t type, largeur, positionImport, positionExport;  // -1: not in that direction
  };
  TListeDonneesImportExportVT* p = &ListeDonneesImportExport();
  TListeDonneesImportExportVT* a = &ListeDonneesImportExportAuto();
  // Names are compared exactly as the catalogue spells them, accents and "Diplôpme" included. The
  // same name may carry other attributes in another kind: "Numéro" is 10 wide for the subjects and
  // 13 for the automatic courses.
  const Attendu cas[] = {
      {p, DIE_Matieres, 1, "Numéro", "SupImportExportNumeroC", TCF_Texte, 10, -1, 0},
      {p, DIE_Matieres, 9, "ColMatiereCoeff", "SupImportExportCoefficientC", TCF_Reel, 6, 8, 8},
      {p, DIE_Modules, 7, "DureeModule", "SupImportExportDureeC", TCF_Texte, 0, 9, -1},
      {p, DIE_Professeurs, 5, "ColProfApportAnnuel", "SupImportExportApportC", TCF_Date, 8, 7, 7},
      {p, DIE_Professeurs, 28, "ColProfMotDePasse", "SupImportExportMDPC", TCF_Texte, 0, 22, -1},
      {p, DIE_Professeurs, 30, "ColProfOccAnnuelVolume", "SupImportExportOccupationVolC", TCF_Date, 17, -1, 25},
      {p, DIE_Professeurs, 135, "ColProfA2Restant", "SupImportExportA2RestantC", TCF_Date, 6, -1, 0},
      {p, DIE_Professeurs, 103, "ColProfT3RealisePeriode", "SupImportExportT3RealiseC", TCF_Date, 8, -1, 0},
      {p, DIE_Cours, 37, "Domaine", "SupImportExportDomaineC", TCF_Texte, 255, 3, 5},
      {p, DIE_Cours, 38, "Etudiants", "SupExporDefColEtudiantsMaj", TCF_Texte, 800, -1, 37},
      {p, DIE_LiensParties, 3, "Diplôpme", "SupImportExportDiplomeC", TCF_Texte, 0, 2, -1},
      {a, DIE_ProfesseursAuto, 12, "ColProfEMail", "SupImportExportEMailC", TCF_Texte, 0, 10, -1},
      {a, DIE_CoursAuto, 1, "Numéro", "SupImportExportNumeroC", TCF_Texte, 13, -1, 0},
      {a, DIE_CoursAuto, 39, "CalendrierPeriode", "SupImportExportPeriodeCalendrierC", TCF_Texte, 45, -1, 37},
      {a, DIE_CoursAuto, 9, "Nb séances", "SupImportExportNbSemainesC", TCF_Entier, 7, -1, 5},
  };
  for (const Attendu& c : cas) {
    SCOPED_TRACE(std::to_string(c.donnee) + "/" + c.nom);
    TChampImportExport* champ = c.liste->ChercherDonnee(c.donnee)->ChercherChampParIdentifiant(c.numero);
    ASSERT_TRUE(champ);
    EXPECT_EQ(champ->Nom, c.nom);
    // Compared with the translation of the key, not with a literal text, so rewording a caption
    // does not break the table while pointing a column at another key does.
    EXPECT_EQ(champ->NomCourt, TraduireCle(c.cleCourte));
    EXPECT_EQ(champ->Type, c.type);
    EXPECT_EQ(champ->Largeur, c.largeur);
    // The direction is tested before the position is read, so that -1 (not in this direction)
    // stays distinct from 0 (in it, but unplaced).
    EXPECT_EQ(champ->EstDuGenre(GIE_Import) ? champ->PositionsParDefaut[GIE_Import][0] : -1, c.positionImport);
    EXPECT_EQ(champ->EstDuGenre(GIE_Export) ? champ->PositionsParDefaut[GIE_Export][0] : -1, c.positionExport);
    // An importing column has a routine exactly when it takes part in the import, except in the
    // automatic teachers' kind, whose columns import without one. The export on the next line has
    // no such exception.
    EXPECT_EQ(bool(champ->FonctionImport), champ->EstDuGenre(GIE_Import) && c.donnee != DIE_ProfesseursAuto);
    EXPECT_EQ(bool(champ->FonctionExport), champ->EstDuGenre(GIE_Export));
  }
  // The occupation's long name joins its two captions.
  EXPECT_EQ(p->ChercherDonnee(DIE_Professeurs)->ChercherChampParIdentifiant(6)->Libelle,
            TraduireCle("SupConstOccupation1") + " - " + TraduireCle("SupConstTauxDOccupation"));
  // Names are found with their case.
  EXPECT_FALSE(p->ChercherDonnee(DIE_Professeurs)->ChercherChampParNom("ColProfEMail"));
  // The spelling just refused by the main catalogue is found in the automatic one, as field 12, so
  // the refusal above comes from the name and not from a lookup that finds nothing.
  ASSERT_TRUE(a->ChercherDonnee(DIE_ProfesseursAuto)->ChercherChampParNom("ColProfEMail"));
  EXPECT_EQ(a->ChercherDonnee(DIE_ProfesseursAuto)->ChercherChampParNom("ColProfEMail")->Identifiant, 12);
  // A default export of teachers: 31 fields, civility first, the occupation
  // over the period as a volume last.
  TDonneeImportExport* profs = p->ChercherDonnee(DIE_Professeurs);
  EXPECT_EQ(profs->PositionMax(GIE_Export, 0), 31);
  EXPECT_EQ(profs->ChercherChampParPosition(GIE_Export, 0, 1)->Nom, "ColProfCivilite");
  EXPECT_EQ(profs->ChercherChampParPosition(GIE_Export, 0, 31)->Nom, "ColProfOccPeriodeVolume");
  // With the highest position also at 31, a count of 31 shows a layout without holes: one missing
  // place would leave 30 fields under a maximum of 31.
  EXPECT_EQ(profs->NombreChampsPositionnes(GIE_Export, 0), 31);
}

// Within a kind, numbers and names are unique, every short name has a text,
// every column has one default position per direction it takes part in, and
// the positions of a direction run 1, 2, 3 ... without a gap.
TEST(CatalogueImportExport, Invariants) {
  for (TListeDonneesImportExportVT* liste : {&ListeDonneesImportExport(), &ListeDonneesImportExportAuto()})
    for (auto genreDonnees : {GIE_Import, GIE_Export})
      for (int32_t i = 1; i <= liste->NombreDonnees(genreDonnees); ++i) {
        // Ranks within a direction start at 1, while ChampListe below counts from 0. A kind that
        // both imports and exports is met twice and simply checked again.
        TDonneeImportExport* d = liste->NiemeDonnee(genreDonnees, i);
        SCOPED_TRACE(d->Nom);
        std::set<int32_t> numeros;
        std::set<std::string> noms;
        // Indexed by the direction itself, which relies on GIE_Import and GIE_Export being 0 and
        // 1.
        std::set<int32_t> positions[2];
        for (int32_t k = 0; k < d->NombreChampsListe(); ++k) {
          TChampImportExport& c = d->ChampListe(k);
          // insert().second is false when the value was already in the set, which is how a
          // duplicate number, name or position shows up.
          EXPECT_TRUE(numeros.insert(c.Identifiant).second) << c.Identifiant;
          EXPECT_TRUE(noms.insert(c.Nom).second) << c.Nom;
          EXPECT_FALSE(c.NomCourt.empty()) << c.Nom;
          for (auto genre : {GIE_Import, GIE_Export}) {
            if (!c.EstDuGenre(genre)) continue;
            // A column may not claim a direction that its kind lacks.
            EXPECT_TRUE(d->EstDuGenre(genre)) << c.Nom;
            const int32_t position = c.PositionsParDefaut[genre][0];
            // Several columns may share position 0, since it means unplaced; uniqueness is
            // required of real places alone.
            if (position > 0) {
              EXPECT_TRUE(positions[genre].insert(position).second) << c.Nom;
            }
            // A mandatory column left out of the default layout would make that layout unusable as
            // it stands, so it must have a place.
            if (c.EstObligatoire(genre)) {
              EXPECT_GT(position, 0) << c.Nom;
            }
          }
        }
        // The subjects' services keep the gap of their layout (no 8, a 9),
        // which the export closes.
        const int32_t trou = d->Type == DIE_ServicesMatieres ? 1 : 0;
        for (auto genre : {GIE_Import, GIE_Export}) {
          // A direction without any placed column has no last element to read; dereferencing
          // rbegin() of an empty set would be undefined.
          if (!positions[genre].empty()) {
            // The set is ordered, so rbegin() is the highest position. Positions being positive
            // and distinct, a highest one equal to their count means they are exactly 1 to n.
            EXPECT_EQ(*positions[genre].rbegin(), int32_t(positions[genre].size()) + (genre == GIE_Export ? trou : 0));
          }
        }
      }
}

// The long captions that title the import preview's columns and name them
// in its column menu, for the group and student columns whose keys no
// other part of the program declares (their titles were blank).
TEST(CatalogueImportExport, LibellesDesColonnesSansAutreDeclaration) {
  // Each row gives the kind as well as the name because names repeat between kinds: "Numéro"
  // belongs to both the students and the groups.
  const struct {
    int32_t donnee;
    const char* nom;
  } colonnes[] = {
      {DIE_Groupes, "CodeComposant"},    {DIE_Groupes, "NomComposant"},     {DIE_Eleves, "ColEleveNom"},
      {DIE_Eleves, "NomJFEleve"},        {DIE_Eleves, "LieuNaissance"},     {DIE_Eleves, "ColEleveSexe"},
      {DIE_Eleves, "ColEleveNoNation"},  {DIE_Eleves, "Redoublant"},        {DIE_Eleves, "ModaliteAdmission"},
      {DIE_Diplomes, "ColClasseEffCalcule"}, {DIE_Eleves, "Numéro"},    {DIE_Groupes, "Numéro"},
      {DIE_Eleves, "Nationalité"},
  };
  for (const auto& c : colonnes) {
    TChampImportExport* champ = ListeDonneesImportExport().ChercherDonnee(c.donnee)->ChercherChampParNom(c.nom);
    ASSERT_TRUE(champ) << c.nom;
    // Only the presence of a caption is required, so its wording may change freely.
    EXPECT_FALSE(champ->Libelle.empty()) << c.nom;
  }
}

// The services, calendars and statutory base as their default layouts
// write them: the field names in order; the family columns of the teachers'
// services out of it; the subjects' total eighth once renumbered.
TEST(CatalogueImportExport, ServicesCalendriersEtBaseStatutaire) {
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  // Returns the names of a layout in order of position. The catalogue is shared and keeps its
  // positions between calls, so the defaults are restored first; normalising before that would
  // merely compact whatever an earlier use had left.
  auto disposition = [&](int32_t numero, TypeGenreImportExport genre) {
    TDonneeImportExport* d = liste.ChercherDonnee(numero);
    d->ReinitialiserPositions(true);
    d->NormaliserPositions(genre, 0);
    std::vector<std::string> noms;
    for (int32_t p = 1; p <= d->PositionMax(genre, 0); ++p) {
      TChampImportExport* c = d->ChercherChampParPosition(genre, 0, p);
      // A position without a column gives "?" in the list, so a hole shows in the comparison
      // instead of crashing on a null pointer.
      noms.push_back(c ? c->Nom : "?");
    }
    return noms;
  };
  // Twelve of the 33 columns of this kind are in the default layout.
  EXPECT_EQ(disposition(DIE_ServicesProfs, GIE_Export),
            (std::vector<std::string>{"ColFamilleSP", "ColProfesseurSP", "ColMatiereSP", "ColDiplomeSP", "ColApportSP",
                                      "ColEcartApportSP", "ColDureeEnseigneeSP", "ColDureeSurFeriesSP",
                                      "ColDureeNonPlacesSP", "ColDureePondereeSP", "ColDureeTotaleSP",
                                      "Ecart période"}));
  // The total sits at position 9 in the declared layout and comes out eighth here because
  // disposition() closes the gap.
  EXPECT_EQ(disposition(DIE_ServicesMatieres, GIE_Export),
            (std::vector<std::string>{"ColFamilleSM", "ColMatiereSM", "ColProfesseurSM", "ColDiplomeSM",
                                      "ColDureeEnseigneeSM", "ColDureeSurFeriesSM", "ColDureeNonPlacesSM",
                                      "ColDureeTotaleSM"}));
  // at() counts from 0, so index 2 is the third place of the layout. It throws when the layout is
  // too short, which fails the test instead of reading past the end.
  EXPECT_EQ(disposition(DIE_ServicesClasses, GIE_Export).at(2), "ColComposanteSC");
  EXPECT_EQ(disposition(DIE_ServicesSalles, GIE_Export).at(5), "ColDureeEnseigneeSS");
  EXPECT_EQ(disposition(DIE_Calendriers, GIE_Import), (std::vector<std::string>{"Calendrier", "Période", "Domaine"}));
  EXPECT_EQ(disposition(DIE_BaseStatutaire, GIE_Import),
            (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfApportAnnuel", "ColProfNbMois",
                                      "ColProfQuotiteMensuelle", "ColProfModeCalcul", "ColProfT1", "ColProfStatut",
                                      "ColProfT3", "ColProfT1MaxHebdo", "ColProfT1MaxCycle"}))
      << "the civility imports outside the default layout";
  // Three more columns than the import layout, and one fewer than the fifteen that the kind lists.
  EXPECT_EQ(disposition(DIE_BaseStatutaire, GIE_Export).size(), 14u);

  TDonneeImportExport* profs = liste.ChercherDonnee(DIE_ServicesProfs);
  // Field 103 is the third family. Being a parent column it has no export routine of its own,
  // unlike the ordinary field 8 checked after it.
  TChampImportExport* famille = profs->ChercherChampParIdentifiant(103);
  ASSERT_TRUE(famille);
  EXPECT_EQ(famille->NomCourt, "FAMILLE3");
  EXPECT_EQ(famille->Libelle, "Famille 3");
  EXPECT_EQ(famille->GenreNoeud(), 1) << "a parent column";
  EXPECT_FALSE(famille->FonctionExport) << "its sub-columns write";
  EXPECT_TRUE(profs->ChercherChampParIdentifiant(8)->FonctionExport);
  EXPECT_EQ(liste.ChercherDonnee(DIE_Calendriers)->ChercherChampParIdentifiant(1)->Libelle, "Num cal");
  TChampImportExport* nom = liste.ChercherDonnee(DIE_BaseStatutaire)->ChercherChampParIdentifiant(3);
  // The name is mandatory in both directions, so the invariants above also require it to have a
  // default place in each.
  EXPECT_TRUE(nom->EstObligatoire(GIE_Import) && nom->EstObligatoire(GIE_Export));
  EXPECT_EQ(nom->Largeur, 31);
  EXPECT_EQ(liste.ChercherDonnee(DIE_BaseStatutaire)->ChercherChampParIdentifiant(6)->Type, TCF_Entier);
}

// Saves and reloads a format file, then loads an incomplete one. The order matters: the second
// load starts from the values left by the first, which lets it show that missing keys go back to
// the defaults.
TEST(CatalogueImportExport, OptionsEtFichiersDeFormat) {
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  // The list outlives each test, so the defaults are put back before being checked; otherwise
  // options set elsewhere could show through.
  liste.Reinitialiser();
  EXPECT_FALSE(liste.AvecEntete);
  EXPECT_EQ(liste.TypeFormat, 2);
  EXPECT_EQ(liste.Separateur, '\t');
  EXPECT_TRUE(liste.NomsComplets);
  EXPECT_EQ(liste.FormatNomsProfs, 3);
  EXPECT_FALSE(liste.DureesEnDecimal || liste.CoursDeployes || liste.CoursParSeance || liste.DiplomeSeulement ||
               liste.ExportToutesFamilles || liste.ExportCapValley);

  essai::DossierTemporaire dossier;
  // The three options get values that differ from the defaults checked above (tab, 3 and false),
  // so that a load which did nothing could not pass.
  liste.Separateur = ';';
  liste.FormatNomsProfs = 1;
  liste.ExportCapValley = true;
  TDonneeImportExport* matieres = liste.ChercherDonnee(DIE_Matieres);
  matieres->ReinitialiserPositions(true);
  // Position 0 takes the coefficient, eighth by default, out of the export layout. The saved file
  // has to record that absence and not just the columns that remain.
  matieres->ChercherChampParIdentifiant(9)->ModifierPosition(GIE_Export, 0, 0);
  ASSERT_TRUE(liste.SauverFormat(GIE_Export, dossier / "essai.FEX"));
  // Without this reset the checks after the load would find the values still in memory and prove
  // nothing about the file.
  liste.Reinitialiser();
  ASSERT_TRUE(liste.ChargerFormat(GIE_Export, dossier / "essai.FEX"));
  EXPECT_EQ(liste.Separateur, ';');
  EXPECT_EQ(liste.FormatNomsProfs, 1);
  EXPECT_TRUE(liste.ExportCapValley);
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(9)->Position(GIE_Export, 0), 0);
  // The column placed just before the one removed keeps position 7: taking out the eighth must not
  // disturb those ahead of it.
  EXPECT_EQ(matieres->ChercherChampParIdentifiant(8)->Position(GIE_Export, 0), 7);

  // A file written by hand: its missing keys leave the product's defaults.
  essai::EcrireFichier(dossier / "main.FEX", "[General]\nCoursDeployes=1\nFormatNomsProfs=0\n");
  // The previous load left ';' as separator and ExportCapValley on. This file mentions neither, so
  // finding the tab and false below shows that loading restores the defaults before applying the
  // keys present.
  ASSERT_TRUE(liste.ChargerFormat(GIE_Export, dossier / "main.FEX"));
  EXPECT_TRUE(liste.CoursDeployes);
  // A written 0 is a real value and must not be taken for a missing key, which would have given 3.
  EXPECT_EQ(liste.FormatNomsProfs, 0);
  EXPECT_EQ(liste.Separateur, '\t');
  EXPECT_TRUE(liste.NomsComplets);
  EXPECT_FALSE(liste.ExportCapValley);
  // Leaves the shared list at its defaults for the tests that follow.
  liste.Reinitialiser();
}

// ---- Both passes of an import -------------------------------------------------------------

// The teachers of a text read through the catalogue's columns at their
// default positions: the values of each line the import would apply, and
// the preview's cells.
struct ImportProfesseurs {
  // Members are destroyed in reverse order, so the reader, bound to the run by Lier, goes before
  // the run. The lines are copies owned here and stay readable after a test has closed the run.
  std::vector<TLigneImport> lignes;
  std::unique_ptr<TImportEnCours> run;
  TKvdFichierImport lecteur;

  // Does the whole reading: on return the text has been consumed and the results are in the
  // members. With lecture true it is the preview, with false the import itself. The callbacks hold
  // this, so the object must stay where it was built.
  ImportProfesseurs(const std::string& texte, bool lecture, int32_t donnee = DIE_Professeurs) {
    run = TImportEnCours::Ouvrir(lecture);
    TDonneeImportExport* profs = ListeDonneesImportExport().ChercherDonnee(donnee);
    profs->ReinitialiserPositions(true);
    // The catalogue borrows the reader just long enough to prepare its columns. The pointer is
    // cleared afterwards because the catalogue outlives this object and would otherwise keep the
    // address of a destroyed reader.
    profs->FichierImport = &lecteur;
    lecteur.ModifierSeparateur("\t");
    profs->PreparerColonnes(GIE_Import, -1, RoutineColonneIgnoree(), 0);
    profs->FichierImport = nullptr;
    // Fields past the declared ones are shown, never taken.
    const TFonctionColonne ignoree = RoutineColonneIgnoree();
    // Adapts the reader's callback to the wider signature of a column routine. The routine is
    // captured by value since the reader keeps the callback after the constructor's local has
    // gone; type and ecrire are required by the signature and their results are dropped.
    lecteur.SurColonneNonDefinie = [ignoree](TKvdFichierImportExport& l, int32_t c, bool& co, std::string& t) {
      int32_t type = TCF_Texte;
      bool ecrire = true;
      ignoree(l, c, type, 0, 0, co, t, ecrire);
    };
    // Keeps a copy of the run's current line each time one ends. Rejected lines are skipped, so an
    // index in lignes matches the line of the file only while nothing has been rejected.
    lecteur.SurFinDeLigne = [this](TKvdFichierImportExport&, const std::string&) {
      if (!run->LigneRejetee) lignes.push_back(run->Ligne);
    };
    // The callbacks and the link to the run must be in place before ImporterTexte, which goes
    // through the entire text in this one call.
    run->Lier(lecteur);
    lecteur.ImporterTexte(texte, 0);
  }
  // Lines and columns count from 1, as in the file. "?" stands for a cell that does not exist,
  // which keeps it apart from a cell whose message is empty.
  std::string Message(uint32_t ligne, uint32_t colonne) const {
    const auto e = run->Cellules.Chercher(ligne, colonne);
    return e ? e->Message : "?";
  }
};

// Joins the fields with tabs and ends the line. Empty fields keep their tab, so that {"Lovelace",
// "", "Ada"} gives two tabs in a row and the later fields stay in their columns.
std::string LigneProfesseur(const std::vector<std::string>& champs) {
  std::string l;
  for (size_t i = 0; i < champs.size(); ++i) l += (i ? "\t" : "") + champs[i];
  return l + "\n";
}

// Reads the same text as a preview and as an import and requires equal values from both: what the
// user is shown must be what gets stored. The first line is mostly valid, the second mostly wrong.
TEST(ImportCatalogue, LaPrevisualisationAnnonceCeQueLImportStocke) {
  InitialiserGrille();
  const std::string texte =
      LigneProfesseur({"M.", "ADA", "Lovelace", "", "Ada", "Maths", "20", "4h20", "30", "ada@ecole.fr", "10/12/1985",
                       "1 rue", "", "75001", "Paris", "0102", "0607", "ID-ADA", "Algèbre", "ALG", "", "motdepasse"}) +
      LigneProfesseur({" Mme", "CODE-BIEN-TROP-LONG", "Curie", "", "Marie", "", "-1", "25", "x", "curie@ecole",
                       "31/02/2001", "", "", "", "", "", "", "", "", "", "", "", "en trop"});
  ImportProfesseurs lecture(texte, true);
  // The cells belong to the run, so they are copied before it is closed; each run in these tests
  // is closed before the next one opens.
  const std::vector<TEntreeJournalImport> cellules = lecture.run->Cellules.Entrees();
  lecture.run.reset();
  ImportProfesseurs import(texte, false);
  // Both lines are kept despite the bad fields of the second: a wrong value is corrected or
  // dropped by itself and does not reject its line.
  ASSERT_EQ(import.lignes.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const TLigneImport& l = import.lignes[i];
    const TLigneImport& apercu = lecture.lignes[i];
    EXPECT_EQ(l.Code, apercu.Code);
    EXPECT_EQ(l.Civilite, apercu.Civilite);
    EXPECT_EQ(l.Apport, apercu.Apport);
    EXPECT_EQ(l.MaxHeuresJour, apercu.MaxHeuresJour);
    EXPECT_EQ(l.MaxHeuresSemaine, apercu.MaxHeuresSemaine);
    EXPECT_EQ(l.EMail, apercu.EMail);
    EXPECT_EQ(l.DateNaissance, apercu.DateNaissance);
  }
  // The "4h20" of the first line is stored as 8, and the preview flags the same cell as not being
  // a multiple (cell 1, 8 below).
  EXPECT_EQ(import.lignes[0].MaxHeuresJour, 8);
  // Nineteen characters cut to sixteen; the preview reports the cut on cell 2, 2 below.
  EXPECT_EQ(import.lignes[1].Code, "CODE-BIEN-TROP-L");
  // The leading space of " Mme" is removed before the civility is recognised.
  EXPECT_EQ(import.lignes[1].Civilite, "Mme");
  EXPECT_EQ(import.lignes[1].MaxHeuresJour, 20);
  // "curie@ecole" is refused outright: the address stays empty, and the preview says both that the
  // field is ignored and why.
  EXPECT_EQ(import.lignes[1].EMail, "");
  // 22 cells a line, and the field past them shown as not imported.
  EXPECT_EQ(cellules.size(), 45u);
  // The last entry is the 23rd field of the second line, so the entries come out in file order.
  EXPECT_EQ(cellules.back().Source, "en trop");
  EXPECT_EQ(cellules.back().Genre, 1);
  import.run.reset();
  ImportProfesseurs relecture(texte, true);
  // The preview is as wide as the longest line, 23 fields, and not as wide as the 22 columns
  // declared.
  EXPECT_EQ(relecture.run->NombreColonnesApercu, 23);
  EXPECT_EQ(relecture.Message(1, 8), MessageLecture(RLC_NonMultiple, false));
  EXPECT_EQ(relecture.Message(2, 2), MessageLecture(RLC_Maximum, true));
  EXPECT_EQ(relecture.Message(2, 10), SupImportErreurChampIgnore.Texte() + "\r\n" + SupImportErreurEMailMalForme.Texte());

  // A second cell for a field already shown is refused: the first stays.
  TImportEnCours& run = *relecture.run;
  run.NumeroLigne = 2;
  run.OuvrirCellule("autre", 2, false);
  run.SignalerCorrection("titre", "détail");
  EXPECT_FALSE(run.ValiderCellule());
  EXPECT_EQ(relecture.Message(2, 2), MessageLecture(RLC_Maximum, true));
}

// A field of 10,000 characters, bytes that are no UTF-8 and 300 fields on
// one line: every field is checked and cut, nothing overflows. (A NUL byte
// makes the whole file unreadable: the reader's own tests see it refused.)
TEST(ImportCatalogue, FichierHostile) {
  InitialiserGrille();
  // Field k holds k - 1, so each value tells where it came from: the code, second field, reads "1"
  // and the 300th field reads "299".
  std::string trois_cents;
  for (int i = 0; i < 300; ++i) trois_cents += (i ? "\t" : "") + std::to_string(i);
  const std::string texte = LigneProfesseur({"M.", std::string(10000, 'A'), "Nom\xff\xfe", "", "Prnom"}) +
                            std::string("M.\tB\tNom\xe9\n") + trois_cents + "\n";
  for (bool lecture : {true, false}) {
    ImportProfesseurs import(std::string(texte.data(), texte.size()), lecture);
    // None of the three lines is rejected, in either pass, not even the second, which stops after
    // its third field.
    ASSERT_EQ(import.lignes.size(), 3u) << lecture;
    EXPECT_EQ(import.lignes[0].Code, std::string(16, 'A'));
    // A bound in bytes: thirty characters of at most four bytes each in UTF-8. It is not an exact
    // size, because the name contains bytes that do not decode.
    EXPECT_LE(import.lignes[0].Nom.size(), 30u * 4);
    EXPECT_EQ(import.lignes[2].Code, "1");
    if (lecture) {
      EXPECT_EQ(import.run->NombreColonnesApercu, 300);
      // The preview keeps 255 characters of the 10,000 as the source text, a limit separate from
      // the sixteen kept for the code itself.
      EXPECT_EQ(import.run->Cellules.Chercher(1, 2)->Source.size(), 255u);
      EXPECT_EQ(import.run->Cellules.Chercher(3, 300)->Source, "299");
    }
  }
}

// Diplomas, students, groups and rooms: their default layouts (the
// students' civility in neither, so that the name keeps the first place),
// and their checks in both passes.
TEST(ImportCatalogue, DiplomesElevesGroupesEtSalles) {
  InitialiserGrille();
  // Same convention as in the columns' table: 0 for a field outside the default layout, -1 for a
  // direction it does not take part in. The positions expected are those after normalising.
  struct Position {
    int32_t donnee, numero;
    const char* nom;
    int32_t import, export_;
  };
  for (const Position& p : {Position{DIE_Eleves, 26, "ColEleveCivilite", 0, 0}, Position{DIE_Eleves, 2, "ColEleveNom", 1, 1},
                            Position{DIE_Eleves, 25, "TelPortIndic", -1, 15}, Position{DIE_Eleves, 23, "ColEleveIdentifiant", 23, 24},
                            Position{DIE_Diplomes, 20, "CodeCursus", 9, 12}, Position{DIE_Diplomes, 16, "ColClasseOccAnnuelVolume", -1, 9},
                            Position{DIE_Groupes, 12, "CodeComposant", 3, 3}, Position{DIE_Salles, 6, "ColSalleNb", 6, 6},
                            Position{DIE_Salles, 8, "ColSalleAcces", 7, 10}}) {
    SCOPED_TRACE(p.nom);
    TDonneeImportExport* d = ListeDonneesImportExport().ChercherDonnee(p.donnee);
    // Position() reads the current layout and not the declared one, hence the return to the
    // defaults and the renumbering of both directions before the comparison.
    d->ReinitialiserPositions(true);
    d->NormaliserPositions(GIE_Import, 0);
    d->NormaliserPositions(GIE_Export, 0);
    TChampImportExport* c = d->ChercherChampParIdentifiant(p.numero);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Nom, p.nom);
    EXPECT_EQ(c->EstDuGenre(GIE_Import) ? c->Position(GIE_Import, 0) : -1, p.import);
    EXPECT_EQ(c->EstDuGenre(GIE_Export) ? c->Position(GIE_Export, 0) : -1, p.export_);
  }
  // A student born after today is born today; a room of -5 seats has none
  // and stands for at most 99 rooms; each said in the preview.
  const TDateTime aujourdhui = TDateTime(JourEntier(Maintenant()));
  for (bool lecture : {true, false}) {
    SCOPED_TRACE(lecture ? "lecture" : "import");
    // The name comes first because the civility has no default place; the date is then the fourth
    // field, the cell whose message is read below.
    ImportProfesseurs eleves("Durand\t\tJean\t01/01/2999\n", lecture, DIE_Eleves);
    ASSERT_EQ(eleves.lignes.size(), 1u);
    EXPECT_EQ(eleves.lignes[0].Nom, "Durand");
    EXPECT_EQ(eleves.lignes[0].DateNaissance, aujourdhui);
    if (lecture) {
      EXPECT_EQ(eleves.Message(1, 4), SupImportErreurChampCorrige.Texte() + "\r\n" +
                                           SupImportErreurValeurHorsLimites.Texte());
    }
    eleves.run.reset();
    // The fifth field is the number of seats, -5 raised to 0, and the sixth the number of rooms,
    // 120 brought down to 99.
    ImportProfesseurs salles("S1\tSalle 1\t\t\t-5\t120\n", lecture, DIE_Salles);
    ASSERT_EQ(salles.lignes.size(), 1u);
    EXPECT_EQ(salles.lignes[0].Effectif, 0);
    EXPECT_EQ(salles.lignes[0].NombreSalles, 99);
    if (lecture) {
      // rfind with a start of 0 can match at the beginning alone, so this tests that the message
      // starts with the correction title and leaves the detail after it open.
      EXPECT_EQ(salles.Message(1, 5).rfind(SupImportErreurChampCorrige.Texte(), 0), 0u);
      EXPECT_EQ(salles.Message(1, 6).rfind(SupImportErreurChampCorrige.Texte(), 0), 0u);
    }
  }
  // The catalogue is shared, so the four kinds whose positions were renumbered here get their
  // default layouts back.
  for (int32_t d : {DIE_Eleves, DIE_Salles, DIE_Diplomes, DIE_Groupes})
    ListeDonneesImportExport().ChercherDonnee(d)->ReinitialiserPositions(true);
}

}  // namespace
}  // namespace vt
