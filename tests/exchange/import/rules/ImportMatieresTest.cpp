// The subject and cursus lines over the curriculum services' base: each case
// a base, a line and what the run created, changed or ignored; the field
// notations and the find-or-create operations, also through a base that
// refuses; the end report as counters and its exact text.

#include "exchange/import/rules/ImportMatieres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/modules/SupModule.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/rules/RapportImport.h"
#include "foundation/text/Dictionnaire.h"
#include "services/traitements/TraitementsVT_Famille.h"
#include "tests/exchange/import/BaseImport.h"
#include "tests/exchange/import/rules/ImporterLignes.h"

namespace vt {
namespace {

// Fixture for the subject and cursus lines. Starting subjects are written straight to their table,
// so a test's counters hold only what the import run itself did, and the checks read the stored
// records back rather than trusting the counters alone.
class ImportMatieres : public essai::BaseImport {
 protected:
  // Bypasses the import rules, so it can set up what they might refuse, such as two subjects with
  // the same label. CreerArticle gives a false result on success and the new number through n,
  // which stays 0 if nothing was written.
  uint32_t Matiere(const std::string& code, const std::string& libelle, const std::string& identifiant = "") {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(code);
    m.Libelle.Definir(libelle);
    m.Identifiant.Definir(identifiant);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  }
  static TypeMatiereXi Lire(uint32_t n) {
    TypeMatiereXi m{};
    TMatiere::Lire(n, m);
    return m;
  }
  // The lines given one after the other in one import run.
  static TCompteursImport Importer(const std::vector<TLigneImport>& lignes, void (*fin)(TExecutionImport&),
                                   TBaseImport* base = nullptr, bool apercu = false) {
    // The end-of-line function passed as fin chooses the rules applied, FinDeLigneMatiere or
    // FinDeLigneCursus. Each call gives the counters of its own run, so two calls in one test are
    // never added together.
    return essai::ImporterLignes(lignes, fin, base, apercu);
  }
  // Fields not given stay empty, which the rules read as "not supplied": an empty label on a line
  // with a known identifier leaves the stored label alone.
  static TLigneImport Sujet(const std::string& code, const std::string& libelle, const std::string& identifiant = "",
                            const std::string& libelleLong = "") {
    TLigneImport l;
    l.MatiereCode = code;
    l.MatiereLibelle = libelle;
    l.MatiereIdentifiant = identifiant;
    l.MatiereLibelleLong = libelleLong;
    return l;
  }
};

// ---- Subjects ----

TEST_F(ImportMatieres, LignesDeMatieresSelonLaBase) {
  // The three counts are separate outcomes. A line that matches a subject and brings nothing new
  // leaves all three at 0, so it is neither a change nor an ignored line.
  struct Cas {
    const char* nom;
    TLigneImport ligne;
    int32_t crees, modifiees, ignorees;
    // The subject "ID1" afterwards: its code and label.
    std::string code, libelle;
  };
  // Every case starts from two subjects labelled "Maths": M1 with ID1 and M2 with ID2b. Labels
  // match whatever their case, and the code then picks between homonyms: "MATHS" with M2 updates
  // the second, with M3 it fits neither and makes a new one. A known identifier allows a new label
  // only if the code agrees or is absent, so ID1 with "Algèbre" and X9 is ignored. A name match
  // carrying a different identifier, ID2 against ID2b, is ignored too.
  const std::vector<Cas> cas = {
      {"code seul: refusée", Sujet("X", ""), 0, 0, 1, "M1", "Maths"},
      {"identifiant connu, autre libellé et autre code: ignorée", Sujet("X9", "Algèbre", "ID1"), 0, 0, 1, "M1",
       "Maths"},
      {"identifiant connu, autre libellé, même code: mise à jour", Sujet("M1", "Algèbre", "ID1"), 0, 1, 0, "M1",
       "Algèbre"},
      {"identifiant connu, autre libellé, sans code: mise à jour", Sujet("", "Algèbre", "ID1"), 0, 1, 0, "M1",
       "Algèbre"},
      {"identifiant seul inconnu: ignorée", Sujet("", "", "ID9"), 0, 0, 1, "M1", "Maths"},
      {"identifiant seul connu: mise à jour", Sujet("", "", "ID1", "Mathématiques"), 0, 1, 0, "M1", "Maths"},
      {"ligne identique: rien de modifié", Sujet("M1", "Maths", "ID1"), 0, 0, 0, "M1", "Maths"},
      {"trouvée par nom avec un autre identifiant: ignorée", Sujet("M2", "MATHS", "ID2"), 0, 0, 1, "M1", "Maths"},
      {"même libellé, code M2: la seconde mise à jour", Sujet("M2", "MATHS", "", "Long"), 0, 1, 0, "M1", "Maths"},
      {"même libellé, code M3: créée", Sujet("M3", "MATHS"), 1, 0, 0, "M1", "Maths"},
      {"libellé inconnu: créée", Sujet("", "Physique", "ID7"), 1, 0, 0, "M1", "Maths"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Each case needs a fresh base, or a subject created or renamed by one would change how the
    // next is matched. TearDown comes first because the framework has already run SetUp before the
    // test body; the last SetUp is in turn closed by the framework's own TearDown.
    TearDown();
    SetUp();
    const uint32_t m1 = Matiere("M1", "Maths", "ID1");
    const uint32_t m2 = Matiere("M2", "Maths", "ID2b");
    const TCompteursImport r = Importer({c.ligne}, FinDeLigneMatiere);
    EXPECT_EQ(r.MatieresCreees, c.crees);
    EXPECT_EQ(r.MatieresModifiees, c.modifiees);
    EXPECT_EQ(r.LignesIgnorees, c.ignorees);
    EXPECT_EQ(Lire(m1).Code.Texte(), c.code);
    EXPECT_EQ(Lire(m1).Libelle.Texte(), c.libelle);
    // The check on the second subject is tied to the word "seconde" in the case's name. Rewording
    // that name would drop the check without any failure.
    if (std::string(c.nom).find("seconde") != std::string::npos) {
      EXPECT_EQ(Lire(m2).NomComplet.Texte(), "Long");
    }
  }
}

TEST_F(ImportMatieres, CreationCompleteEtDeuxiemePassageSansEffet) {
  TLigneImport l = Sujet("PH", "Physique", "IDP", "Physique appliquée");
  l.MaxHeuresJour = 4;
  l.MaxHeuresSemaine = 10;
  // Two items separated by a comma: "Math" names no family, so it goes under the family whose name
  // is the EcrImportFamilleNonDesigne text, while "Physique" goes under "Sciences". That makes two
  // families and two subfamilies.
  l.Famille = "Math,<Sciences> Physique";
  TCompteursImport r = Importer({l}, FinDeLigneMatiere);
  EXPECT_EQ(r.MatieresCreees, 1);
  EXPECT_EQ(r.FamillesCreees, 2);
  EXPECT_EQ(r.SousFamillesCreees, 2);
  TBaseImport& base = BaseImportParDefaut();
  const uint32_t n = base.MatiereParIdentifiant("IDP");
  ASSERT_NE(n, 0u);
  const TypeMatiereXi m = Lire(n);
  EXPECT_EQ(m.NomComplet.Texte(), "Physique appliquée");
  EXPECT_EQ(uint32_t(m.MaxHeuresJour), 4u);
  EXPECT_EQ(uint32_t(m.MaxHeuresHebdo), 10u);
  EXPECT_EQ(int(m.Extrait), 1);
  const uint32_t sciences = base.FamilleDeNom("Sciences");
  const uint32_t nonDesignee = base.FamilleDeNom(EcrImportFamilleNonDesigne.Texte());
  ASSERT_NE(sciences, 0u);
  ASSERT_NE(nonDesignee, 0u);
  // A relation number other than 0 means the subject is linked to the subfamily. The subfamily is
  // looked up inside its own family, so this also proves that each one was made under the right
  // parent.
  EXPECT_NE(RelationDeLElementDansLaSousFamille(base.SousFamilleDeNom(sciences, "Physique"), n, GF_Matieres), 0u);
  EXPECT_NE(RelationDeLElementDansLaSousFamille(base.SousFamilleDeNom(nonDesignee, "Math"), n, GF_Matieres), 0u);

  // The same file again: nothing created, nothing changed.
  r = Importer({l}, FinDeLigneMatiere);
  // The line still carries the long label, the hour limits and the families, so zeros here show
  // that values are compared with the stored ones before a change is counted, and that families
  // and subfamilies are found again by name.
  EXPECT_EQ(r.MatieresCreees, 0);
  EXPECT_EQ(r.MatieresModifiees, 0);
  EXPECT_EQ(r.FamillesCreees + r.SousFamillesCreees, 0);
}

// A family is matched by its name whatever its kinds. The subjects' kind is added to those it
// already has, so the teachers' kind must still be there afterwards.
TEST_F(ImportMatieres, FamilleDAutreGenreRecoitCeluiDesMatieres) {
  ASSERT_TRUE(CreerFamille(TypeGenresFamilles{GF_Professeurs}, "Sciences"));
  // The number comes from the table's current record, which the creation has just left on the new
  // family. Read it before anything else moves that position.
  const uint32_t f = XiArticleCourant(XiFamille);
  TLigneImport l = Sujet("", "Chimie");
  l.Famille = "<Sciences> Chimie";
  const TCompteursImport r = Importer({l}, FinDeLigneMatiere);
  EXPECT_EQ(r.FamillesCreees, 0);
  EXPECT_EQ(r.SousFamillesCreees, 1);
  EXPECT_TRUE(GenresDeLaFamille(f).Contient(GF_Matieres));
  EXPECT_TRUE(GenresDeLaFamille(f).Contient(GF_Professeurs));
}

// A base whose creations are all refused.
class BaseQuiRefuse : public TBaseImport {
 public:
  // 0 is the "not created" answer for each of these operations. Only creations are overridden, so
  // lookups still go to the real base and can find existing records.
  uint32_t CreerMatiere(const std::string&, const std::string&) override { return 0; }
  uint32_t CreerFamille(const std::string&, TypeGenreFamilles) override { return 0; }
  uint32_t CreerModule(const std::string&, const std::string&) override { return 0; }
  uint32_t CreerCursus(const std::string&, const std::string&) override { return 0; }
  uint32_t CreerTypologie(const std::string&) override { return 0; }
};

TEST_F(ImportMatieres, CreationsRefuseesSansEffetNiLigneIgnoree) {
  BaseQuiRefuse refus;
  TLigneImport l = Sujet("PH", "Physique");
  l.Famille = "<Sciences> Physique";
  TCompteursImport r = Importer({l}, FinDeLigneMatiere, &refus);
  // A creation the base refuses is not a refusal of the line: nothing is counted as created, and
  // the line is not counted as ignored either.
  EXPECT_EQ(r.MatieresCreees, 0);
  EXPECT_EQ(r.LignesIgnorees, 0);
  EXPECT_EQ(BaseImportParDefaut().ExisteMatiereDeLibelle("Physique"), false);

  // An existing subject keeps its update; the family that cannot be made is skipped.
  const uint32_t n = Matiere("PH", "Physique");
  // The subject now exists, so no creation is needed and the new long label is saved even though
  // the family on the same line cannot be made. One failed part does not cancel the rest of the
  // line.
  l.MatiereLibelleLong = "Physique générale";
  r = Importer({l}, FinDeLigneMatiere, &refus);
  EXPECT_EQ(r.MatieresModifiees, 1);
  EXPECT_EQ(r.FamillesCreees, 0);
  EXPECT_EQ(Lire(n).NomComplet.Texte(), "Physique générale");

  // With a module and a cursus but no subject, the line asks only for the module to be put in the
  // cursus. Both creations give 0, so there is nothing to link and the cursus must not be listed
  // as updated.
  TLigneImport c;
  c.ModuleNom = "Bases";
  c.CursusNom = "BTS";
  r = Importer({c}, FinDeLigneCursus, &refus);
  EXPECT_EQ(r.ModulesCrees + r.CursusCrees, 0);
  EXPECT_TRUE(r.CursusMisAJour.empty());
}

TEST_F(ImportMatieres, ApercuRefuseSansRienCreerEtMarqueLaLigne) {
  auto e = TExecutionImport::Ouvrir(true);
  ASSERT_TRUE(e);
  // The run held by e is still open, so a second opening gives null. The same holds for any helper
  // that opens a run of its own: it cannot be used while e is alive.
  EXPECT_EQ(TExecutionImport::Ouvrir(false), nullptr) << "a second run at the same time";
  e->DebutImport();
  e->Run().DebutDeLigne();
  // The cell has to be opened and validated before the end of the line, so that the refusal has a
  // recorded cell to mark.
  e->Run().OuvrirCellule("X", 1, false);
  e->Run().ValiderCellule();
  e->Ligne().MatiereCode = "X";
  FinDeLigneMatiere(*e);
  e->Run().DebutDeLigne();
  // The whole line is replaced, so the code "X" of the first line does not carry over into this
  // one.
  e->Ligne() = Sujet("", "Nouvelle");
  FinDeLigneMatiere(*e);
  // Only the first line, a code without label or identifier, is ignored. The second is valid, but
  // a preview neither creates its subject nor counts it as created.
  EXPECT_EQ(e->Compteurs.LignesIgnorees, 1);
  EXPECT_EQ(e->Compteurs.MatieresCreees, 0);
  EXPECT_FALSE(BaseImportParDefaut().ExisteMatiereDeLibelle("Nouvelle"));
  const auto cellule = e->Run().Cellules.Chercher(1, 1);
  ASSERT_TRUE(cellule);
  EXPECT_TRUE(cellule->Ignore);
  // The message joins the general "line ignored" text and the precise reason with a line break, in
  // that order.
  EXPECT_EQ(cellule->Message,
            SupImportErreurLigneIgnoree.Texte() + "\r\n" + EcrImportErreurLigneIgnoreeMatiereOuIdentVide.Texte());
}

// ---- Cursus ----

TEST_F(ImportMatieres, CasDesLignesDeCursus) {
  struct Cas {
    const char *m, *k, *s, *t;
    TCasCursus attendu;
  };
  // A subject counts only together with a type: module, cursus and subject without a type is
  // treated as module in cursus. A type without a subject adds nothing, so a cursus with a type is
  // a cursus alone. Subject and type with neither module nor cursus have nothing to be attached to
  // and are refused.
  const Cas cas[] = {
      {"M", "K", "S", "T", TCasCursus::ModuleCursusEtMatiere}, {"M", "K", "S", "", TCasCursus::ModuleDansCursus},
      {"M", "K", "", "", TCasCursus::ModuleDansCursus},       {"", "K", "S", "T", TCasCursus::MatiereDansCursus},
      {"M", "", "S", "T", TCasCursus::MatiereDansModule},      {"", "K", "", "T", TCasCursus::CursusSeul},
      {"M", "", "S", "", TCasCursus::ModuleSeul},              {"", "", "S", "T", TCasCursus::Refusee},
      {"", "", "", "", TCasCursus::Refusee},
  };
  for (const Cas& c : cas) {
    TLigneImport l;
    l.ModuleNom = c.m;
    l.CursusNom = c.k;
    l.MatiereLibelle = c.s;
    l.ModuleType = c.t;
    EXPECT_EQ(CasLigneCursus(l), c.attendu) << c.m << "|" << c.k << "|" << c.s << "|" << c.t;
  }
}

TEST_F(ImportMatieres, ModuleCursusMatiereEtTypologieTD) {
  TLigneImport l;
  l.ModuleNom = "Bases";
  l.ModuleCode = "B1";
  l.CursusNom = "BTS";
  l.CursusCode = "BTS1";
  l.MatiereLibelle = "Maths";
  l.ModuleType = SupTypologieCoursTD.Texte();
  l.ModuleDuree = 1000;
  // This line has neither module nor cursus, so it is the one refused in the run below.
  TLigneImport seul;
  seul.MatiereLibelle = "Maths";
  seul.ModuleType = "TD";
  // The base's own "TD" serves; a name no typology has is created.
  const uint32_t td = NumeroTypologieCoursParNom("TD");
  ASSERT_NE(td, 0u);
  TLigneImport deuxieme = l;
  deuxieme.MatiereLibelle = "Chimie";
  deuxieme.ModuleType = "Atelier";
  // All three lines share one run, so the second use of "Bases" and "BTS" finds what the first
  // made, and each is listed once as updated.
  const TCompteursImport r = Importer({l, seul, deuxieme}, FinDeLigneCursus);
  EXPECT_EQ(r.ModulesCrees, 1);
  EXPECT_EQ(r.CursusCrees, 1);
  EXPECT_EQ(r.TypologiesCreees, 1);
  EXPECT_EQ(r.MatieresCreees, 1) << "Chimie";
  EXPECT_EQ(r.LignesIgnorees, 1) << "subject and type only";
  EXPECT_EQ(r.CursusMisAJour.size(), 1u) << "the same module twice into the same cursus";
  EXPECT_EQ(r.ModulesMisAJour.size(), 1u);
  const uint32_t atelier = NumeroTypologieCoursParNom("Atelier");
  ASSERT_NE(atelier, 0u);
  // A typology made on the way receives the class structure; without one it could not serve for a
  // module's subject, as the last part of this test shows.
  EXPECT_EQ(StructureDeTypologie(atelier), TypeStructureTypologie::ST_Classe);
  const uint32_t module = BaseImportParDefaut().ModuleDeNomEtCode("Bases", "B1");
  const uint32_t cursus = BaseImportParDefaut().CursusDeNomEtCode("BTS", "BTS1");
  ASSERT_NE(module, 0u);
  uint32_t lien = 0;
  EXPECT_TRUE(NumeroRelationCursusModule(cursus, module, lien));
  TCardinalDynArray apports;
  // One contribution for Maths and one for Chimie; the refused line between them added none.
  EXPECT_EQ(ApportsDeLElement(module, GA_ApportModule, apports), 2u);

  // A typology without structure does not serve.
  EXPECT_EQ(Typologie("Libre", TypeStructureTypologie::ST_Aucune) != 0, true);
  TLigneImport libre = l;
  libre.ModuleType = "Libre";
  libre.MatiereLibelle = "Histoire";
  const TCompteursImport r2 = Importer({libre}, FinDeLigneCursus);
  // "Libre" is found by name, so no second typology is made in its place, but it cannot carry the
  // subject and the module is left without an update.
  EXPECT_EQ(r2.TypologiesCreees, 0);
  EXPECT_TRUE(r2.ModulesMisAJour.empty());
}

// ---- Notations ----

TEST(NotationsImport, FamillesCrochetsEtListes) {
  // Only commas separate items here. A bracketed name is trimmed, and may stand without a
  // subfamily, as "< Arts >" does.
  auto f = DecouperFamilles("Math,<Sciences> Physique, Chimie,< Arts >");
  ASSERT_EQ(f.size(), 4u);
  EXPECT_FALSE(f[0].FamilleNommee);
  EXPECT_EQ(f[0].SousFamille, "Math");
  EXPECT_TRUE(f[1].FamilleNommee);
  EXPECT_EQ(f[1].Famille, "Sciences");
  EXPECT_EQ(f[1].SousFamille, "Physique");
  EXPECT_EQ(f[2].SousFamille, " Chimie") << "a plain item keeps its leading space";
  EXPECT_EQ(f[3].Famille, "Arts");
  EXPECT_EQ(f[3].SousFamille, "");
  // The empty item before the first comma is dropped, so the bracketed one comes first.
  EXPECT_EQ(DecouperFamilles(", <Sciences> Physique")[0].Famille, "Sciences") << "trimmed before the bracket";

  struct Cas {
    const char* texte;
    const char *a, *b, *c;
    int crochets;
  };
  // Up to two bracketed names are read from the start and the trimmed rest follows. With a single
  // bracket the second name stays empty, and an unclosed bracket counts as none, leaving the text
  // whole.
  for (const Cas& c : {Cas{"<BTS> <Groupes> TD1", "BTS", "Groupes", "TD1", 2}, Cas{" <BTS> Anglais ", "BTS", "", "Anglais", 1},
                       Cas{"BTS", "", "", "BTS", 0}, Cas{"<BTS Anglais", "", "", "<BTS Anglais", 0}}) {
    const TCrochets r = DecouperCrochets(c.texte);
    EXPECT_EQ(r.crochets, c.crochets) << c.texte;
    EXPECT_EQ(r.A, c.a) << c.texte;
    EXPECT_EQ(r.B, c.b) << c.texte;
    EXPECT_EQ(r.C, c.c) << c.texte;
  }
  std::string groupe;
  EXPECT_TRUE(EstGroupeEntreCrochets(" [Groupe A]", groupe));
  EXPECT_EQ(groupe, "Groupe A");
  EXPECT_FALSE(EstGroupeEntreCrochets("BTS", groupe));

  // Semicolon, comma, plus and ampersand all separate items, and each item is trimmed. A blank
  // text gives an empty list, not one empty item.
  EXPECT_EQ(DecouperListe(" Maths ; Physique,Chimie+Arts & Sport"),
            (std::vector<std::string>{"Maths", "Physique", "Chimie", "Arts", "Sport"}));
  EXPECT_TRUE(DecouperListe("  ").empty());
  // The lists are matched by position, with the names setting the count. The codes run out after
  // "M", so the second code is empty, and the gap in "ID1;;ID3" is kept so that ID3 stays with the
  // third name.
  const auto t = ListesEnParallele("Maths;Physique;Arts", "M", "ID1;;ID3");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[1].Nom, "Physique");
  EXPECT_EQ(t[1].Code, "");
  EXPECT_EQ(t[2].Identifiant, "ID3");
}

// ---- The report ----

TEST(RapportImport, CompteursEnTexte) {
  // Expected texts are taken from the dictionary by key where possible, so rewording those entries
  // does not break the cases; the sentences written out in full do depend on the wording.
  auto L = [](const char* cle) { return TraduireCle(cle); };
  struct Cas {
    const char* nom;
    // Numbers go in threes: a count, then two text keys. The first three give the creation line,
    // the next three the modification line, and any others the "also created" list, where a count
    // of 0 is left out. In the first case 3, 1, 2 gives "3 matières ont été créées", 1, 58, 59
    // gives "1 famille", and 0, 3, 4 gives nothing.
    std::vector<int32_t> nombres;
    TCompteursImport compteurs;
    std::string attendu;
  };
  // Some report text comes from the counters rather than the threes: homonyms are added in
  // brackets to the creation line, ignored lines end the report, and cursus lines follow the
  // module line of the same kind. The cursus updated are listed by number, so {3, 4} is reported
  // as 2.
  TCompteursImport homonymes;
  homonymes.HomonymesCrees = 2;
  TCompteursImport ignorees;
  ignorees.LignesIgnorees = 4;
  TCompteursImport cursus;
  cursus.CursusCrees = 1;
  cursus.CursusMisAJour = {3, 4};
  const std::vector<Cas> cas = {
      {"3 matières, 1 famille", {3, 1, 2, 0, 47, 48, 1, 58, 59, 0, 3, 4}, {},
       " - 3 matières ont été créées\r\n - " + L("EcrImportAucuneMatiereMAJ") + "\r\n\r\n" + L("EcrImportSuiteMessageFin") +
           "\r\n - 1 famille"},
      {"cours jamais modifiés", {2, 15, 16, 0, 57, 57}, {},
       " - 2 cours ont été créés\r\n - " + L("EcrImportAucuneDonneeMAJ") + "\r\n"},
      {"base statutaire: pas de ligne de création", {0, 74, 74, 1, 51, 52}, {},
       " - 1 enseignant a été modifié\r\n"},
      {"deux pays", {0, 5, 6, 0, 51, 52, 2, 43, 44, 1, 43, 44}, {},
       " - " + L("EcrImportAucunProf") + "\r\n - " + L("EcrImportAucunProfMAJ") + "\r\n\r\n" + L("EcrImportSuiteMessageFin") +
           "\r\n - 2 pays\r\n - 1 pays"},
      {"homonymes", {5, 5, 6, 0, 51, 52}, homonymes,
       " - 5 enseignants ont été créés (" + TraduireCle("EcrFicheCoursDont") + " 2 " + L("EcrImportProfesseursHomonymes") +
           ")\r\n - " + L("EcrImportAucunProfMAJ") + "\r\n"},
      {"tout refusé", {0, 1, 2, 0, 47, 48, 0, 58, 59}, ignorees,
       " - " + L("EcrImportAucuneMatiere") + "\r\n - " + L("EcrImportAucuneMatiereMAJ") + "\r\n\r\n\r\n4 " +
           L("EcrImportLignesIgnoreesP")},
      {"cursus", {1, 37, 38, 2, 64, 65}, cursus,
       " - 1 module a été créé\r\n - 1 " + L("EcrImportCursus1Cree") + "\r\n - 2 modules ont été mis à jour\r\n - 2 " +
           L("EcrImportCursusMAJ") + "\r\n"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ComposerRapportImport(c.nombres, c.compteurs), c.attendu) << c.nom;
  // Both keys have no text, yet the report treats them differently: 57 gives the general "no data
  // changed" line, while 74 with a count of 0 leaves the line out.
  EXPECT_EQ(TexteCleRapport(57), "");
  EXPECT_EQ(TexteCleRapport(74), "");
  // "Pays" is the same in singular and plural, so its two keys share one text.
  EXPECT_EQ(TexteCleRapport(44), TexteCleRapport(43));
}

}  // namespace
}  // namespace vt
