// The teacher and student lines over the students' services base: stored
// persons × lines → created, updated, homonyms or ignored, with the
// counters the report reads.

#include "exchange/import/rules/ImportPersonnes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "database/xi/Xi.h"
#include "exchange/import/rules/ImportRessources.h"
#include "exchange/import/rules/RapportImport.h"
#include "foundation/text/Dictionnaire.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/exchange/import/rules/BaseImportRessources.h"
#include "tests/exchange/import/rules/ImporterLignes.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Feeds teacher and student lines to the import through an end-of-line function, then checks both
// the returned counters and the records left in the base. The helpers build lines, store teachers
// and read records back by number. Where a test runs a table of cases, it rebuilds the base for
// each one, stores known persons and imports a single line, so no case depends on an earlier one.
// The other tests import the same lines twice over one base, and the second run must create no
// person.
class ImportPersonnes : public essai::BaseImportRessources {
 protected:
  static TCompteursImport Importer(const std::vector<TLigneImport>& lignes, void (*fin)(TExecutionImport&)) {
    return essai::ImporterLignes(lignes, fin);
  }
  static TLigneImport Personne(const std::string& code, const std::string& nom, const std::string& prenom,
                               const std::string& identifiant = "") {
    TLigneImport l;
    l.Code = code;
    l.Nom = nom;
    l.Prenom = prenom;
    l.Identifiant = identifiant;
    return l;
  }
  static TLigneImport Etudiant(const std::string& nom, const std::string& prenom, double naissance,
                               const std::string& identifiant = "") {
    TLigneImport l = Personne("", nom, prenom, identifiant);
    l.DateNaissance = naissance;
    return l;
  }
  // Returns the record number of the new teacher. The checks are EXPECT because gtest's ASSERT
  // macros cannot be used in a function that returns a value, so a failed creation is reported and
  // the test goes on.
  static uint32_t Professeur(const std::string& code, const std::string& nom, const std::string& prenom,
                             const std::string& identifiant = "") {
    std::string message;
    const uint32_t n = CreerProfesseurAvecMessage(code, nom, prenom, message);
    EXPECT_NE(n, 0u) << nom << " " << message;
    // Creation takes no identifier, so it is set in a second step on the stored record.
    if (!identifiant.empty()) {
      EXPECT_TRUE(ModifierIdentifiantRessource(n, identifiant));
    }
    return n;
  }
  // Returns a copy, since XiRessource is shared and the next read may replace what it points to. A
  // zero number or a failed read gives a zeroed record, so a check for a non-zero field fails
  // instead of seeing an older record.
  static TypeRessourceXi Lu(uint32_t n) {
    TypeRessourceXi r{};
    if (n && XiLire(XiRessource, n)) r = *XiRessource;
    return r;
  }
  static uint32_t NombreEleves() { return XiEleve ? XiNombre(XiEleve) : 0; }
};

// ---- Teachers ----

TEST_F(ImportPersonnes, ProfesseursSelonLaBase) {
  struct Cas {
    const char* nom;
    TLigneImport ligne;
    int32_t crees, modifies, homonymes, ignorees;
  };
  // Same code, name and identifier as the first stored teacher; the e-mail is the only new value,
  // so it alone explains the expected update.
  TLigneImport courriel = Personne("AD", "DUPONT", "", "ID1");
  courriel.EMail = "a@b.fr";
  // A homonym counts twice, as created and as homonym: AD DUPONT Anne against the stored AD DUPONT
  // without first name gives 1, 0, 1, 0. With identifier ID1, a different code alone still updates
  // the teacher, but a second difference, first name Luc or name DURAND, makes the line ignored.
  const std::vector<Cas> cas = {
      {"homonyme: même code, autre prénom", Personne("AD", "DUPONT", "Anne"), 1, 0, 1, 0},
      {"code, nom et prénom exacts: mise à jour", courriel, 0, 1, 0, 0},
      {"autre nom inconnu: créé", Personne("BM", "MARTIN", "Paul"), 1, 0, 0, 0},
      {"identifiant seul, autre code et autre prénom: ignorée", Personne("XX", "", "Luc", "ID1"), 0, 0, 0, 1},
      {"identifiant seul, autre code: mise à jour", Personne("XX", "", "", "ID1"), 0, 1, 0, 0},
      {"identifiant, autre nom et autre code: ignorée", Personne("XX", "DURAND", "", "ID1"), 0, 0, 0, 1},
      {"identifiant seul inconnu: ignorée", Personne("", "", "", "ID9"), 0, 0, 0, 1},
      {"sans nom ni identifiant: refusée", Personne("AD", "", "Anne"), 0, 0, 0, 1},
      // Same name and code, but the teacher of that code has a first name:
      // no homonym is made and nothing changes.
      {"même code, prénoms différents des deux côtés", Personne("PB", "PETIT", "Zoé"), 0, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // gtest has already called SetUp and will call TearDown at the end, so this order keeps the
    // pairs balanced while giving each case a new base.
    TearDown();
    SetUp();
    Professeur("AD", "DUPONT", "", "ID1");
    Professeur("PB", "PETIT", "Léa");
    const TCompteursImport r = Importer({c.ligne}, FinDeLigneProfesseur);
    EXPECT_EQ(r.ProfesseursCrees, c.crees);
    EXPECT_EQ(r.ProfesseursModifies, c.modifies);
    EXPECT_EQ(r.HomonymesCrees, c.homonymes);
    EXPECT_EQ(r.LignesIgnorees, c.ignorees);
  }
}

TEST_F(ImportPersonnes, ProfesseurCreeAvecSesMatieresEtRapport) {
  TLigneImport l = Personne("AD", "DUPONT", "Anne");
  l.Civilite = "Pr";
  // Names and codes pair up by position: Maths goes with M and Physique with P, which the lookup
  // by code and label further down relies on.
  l.NomsMatieres = "Maths;Physique";
  l.CodesMatieres = "M;P";
  l.Ville = "Lyon";
  TCompteursImport r = Importer({l}, FinDeLigneProfesseur);
  EXPECT_EQ(r.ProfesseursCrees, 1);
  EXPECT_EQ(r.MatieresCreees, 2);
  EXPECT_EQ(r.CivilitesCreees, 1);
  const uint32_t n = RessourceExacte(G::Professeur, "AD", "DUPONT", "Anne");
  ASSERT_NE(n, 0u);
  // Title and city are held as references, so non-zero values show that both were linked to the
  // teacher.
  EXPECT_NE(uint32_t(Lu(n).prof.civilite), 0u);
  EXPECT_NE(uint32_t(Lu(n).lieu), 0u);
  const uint32_t maths = BaseImportParDefaut().MatiereParCodeEtLibelle("M", "Maths");
  EXPECT_TRUE(ExisteRelationRessourceMatiere(maths, n));
  // The same line again: nothing created, nothing changed.
  r = Importer({l}, FinDeLigneProfesseur);
  EXPECT_EQ(r.ProfesseursCrees, 0);
  EXPECT_EQ(r.ProfesseursModifies, 0);
  EXPECT_EQ(r.MatieresCreees, 0);
  // A teacher already teaching Maths gets Chimie only; an identifier that
  // names Maths under another label is skipped.
  TLigneImport ajout = Personne("AD", "DUPONT", "Anne");
  // This list uses a comma where the first used a semicolon, and gives no codes: Maths must still
  // be recognised by name, leaving one subject created and the teacher counted as modified.
  ajout.NomsMatieres = "Maths,Chimie";
  r = Importer({ajout}, FinDeLigneProfesseur);
  EXPECT_EQ(r.ProfesseursModifies, 1);
  EXPECT_EQ(r.MatieresCreees, 1);
  // Filled by hand rather than by a run, because the report is composed from the counters alone.
  TCompteursImport homonymes;
  homonymes.ProfesseursCrees = 5;
  homonymes.HomonymesCrees = 2;
  const std::string rapport = ComposerRapportImport(NombresRapportProfesseurs(homonymes), homonymes);
  EXPECT_NE(rapport.find(TraduireCle("EcrImportProfesseursHomonymes")), std::string::npos) << rapport;
}

// ---- Students ----

TEST_F(ImportPersonnes, ElevesEtHomonymes) {
  struct Cas {
    const char* nom;
    TLigneImport ligne;
    int32_t crees, modifies, homonymes, ignorees;
  };
  TLigneImport courriel = Etudiant("DURAND", "Léo", 40000.0);
  courriel.EMail = "leo@ecole.fr";
  // Against the stored DURAND Léo 40000, sharing the name plus either first name or date makes a
  // homonym: Léo 41000 and Max 40000 both do. Max 41000 shares only the name and is a plain
  // creation. With identifier E1, that same double difference makes the line ignored.
  const std::vector<Cas> cas = {
      {"nom, prénom et date: mise à jour", courriel, 0, 1, 0, 0},
      {"même nom et prénom, autre date: homonyme", Etudiant("DURAND", "Léo", 41000.0), 1, 0, 1, 0},
      {"même nom et date, autre prénom: homonyme", Etudiant("DURAND", "Max", 40000.0), 1, 0, 1, 0},
      {"même nom seul: créé", Etudiant("DURAND", "Max", 41000.0), 1, 0, 0, 0},
      {"nom inconnu: créé", Etudiant("MOREAU", "Ana", 40500.0), 1, 0, 0, 0},
      {"identifiant seul inconnu: ignorée", Etudiant("", "", 0, "E9"), 0, 0, 0, 1},
      {"identifiant, autre prénom et autre date: ignorée", Etudiant("", "Max", 41000.0, "E1"), 0, 0, 0, 1},
      {"sans nom ni identifiant: refusée", Etudiant("", "Léo", 40000.0), 0, 0, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TearDown();
    SetUp();
    // The stored student comes from the import itself; the count is asserted next because every
    // case assumes exactly one student.
    Importer({Etudiant("DURAND", "Léo", 40000.0, "E1")}, FinDeLigneEleve);
    ASSERT_EQ(NombreEleves(), 1u);
    const TCompteursImport r = Importer({c.ligne}, FinDeLigneEleve);
    EXPECT_EQ(r.ElevesCrees, c.crees);
    EXPECT_EQ(r.ElevesModifies, c.modifies);
    EXPECT_EQ(r.HomonymesCrees, c.homonymes);
    EXPECT_EQ(r.LignesIgnorees, c.ignorees);
  }
}

TEST_F(ImportPersonnes, SexeNumeroNationalEtDiplomes) {
  TLigneImport a = Etudiant("ALBERT", "Zoé", 40000.0);
  a.Sexe = "F";
  a.NumeroNational = "NN1";
  a.LibellesDiplomes = "<BTS1> <Groupes> G1";
  TLigneImport b = Etudiant("BLANC", "Eve", 40001.0);
  // The lower-case letter is expected to leave NaissanceSexe at 0, whereas F sets it.
  b.Sexe = "f";
  // Same national number as the line before. The first line keeps NN1; the second student is still
  // created, but with an empty number and one counted as ignored, so the order of the two lines
  // matters.
  b.NumeroNational = "NN1";
  TCompteursImport r = Importer({a, b}, FinDeLigneEleve);
  EXPECT_EQ(r.ElevesCrees, 2);
  EXPECT_EQ(r.NumerosNationauxIgnores, 1);
  EXPECT_EQ(r.ClassesCreees, 1);
  EXPECT_EQ(r.PartitionsCreees, 1);
  EXPECT_EQ(r.TDsCrees, 1);
  // The search leaves XiEleve on the student found, so the record number must be read straight
  // after it; 0 means not found.
  auto eleve = [](const std::string& nom, const std::string& prenom) {
    return ChercherEleveParNomPrenom(nom, prenom) ? XiArticleCourant(XiEleve) : 0u;
  };
  const uint32_t albert = eleve("ALBERT", "Zoé"), blanc = eleve("BLANC", "Eve");
  ASSERT_NE(albert, 0u);
  ASSERT_NE(blanc, 0u);
  EXPECT_EQ(EleveLu(albert).NumeroNational.Texte(), "NN1");
  EXPECT_EQ(EleveLu(blanc).NumeroNational.Texte(), "");
  EXPECT_NE(uint32_t(EleveLu(albert).NaissanceSexe), 0u);
  EXPECT_EQ(uint32_t(EleveLu(blanc).NaissanceSexe), 0u);
  const uint32_t bts = RessourceDeNom(G::Classe, "BTS1");
  // A TD name is looked up within a partition, given by its IDENT and not by its record number,
  // hence the conversion.
  const uint32_t td = RessourceDeNom(G::TD, "G1", IdentPartition(PartitionParNom(bts, "Groupes")));
  ASSERT_NE(td, 0u);
  EXPECT_TRUE(Membre(albert, td));
  const std::string rapport = ComposerRapportImport(NombresRapportEleves(r), r);
  EXPECT_NE(rapport.find(TraduireCle("EcrImportNumNationalIgnore1")), std::string::npos) << rapport;
  // The same students again: none created.
  r = Importer({a, b}, FinDeLigneEleve);
  EXPECT_EQ(r.ElevesCrees, 0);
  // Counting the stored students as well catches a duplicate that the counters would not report.
  EXPECT_EQ(NombreEleves(), 2u);
}

}  // namespace
}  // namespace vt
