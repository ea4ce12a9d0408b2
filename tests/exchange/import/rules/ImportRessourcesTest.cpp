// The group, diploma and room lines over the students' services base: each
// case a base, lines of one run and what they created, changed or ignored,
// with the counters the report reads.

#include "exchange/import/rules/ImportRessources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "exchange/import/rules/RapportImport.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/LoginCrypte.h"
#include "services/contrats/Accesseurs.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "screens/resources/rules/CreationsAffichees.h"
#include "tests/exchange/import/rules/BaseImportRessources.h"
#include "tests/exchange/import/rules/ImporterLignes.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Runs diploma, group and room lines through the import and compares the counters of each run with
// the resources, links, owners and labels found in the base. A line's name can carry a path, such
// as a diploma, a partition and a TD, and the import creates the levels that do not exist yet.
// Some tests rebuild the base for each case, while others keep it so that a later run meets what
// an earlier one stored; there the order of runs and cases matters. The ownership tests also
// depend on which user is logged in.
class ImportRessources : public essai::BaseImportRessources {
 protected:
  static TCompteursImport Importer(const std::vector<TLigneImport>& lignes, void (*fin)(TExecutionImport&)) {
    return essai::ImporterLignes(lignes, fin);
  }
  static TLigneImport Ligne(const std::string& code, const std::string& nom, const std::string& identifiant = "") {
    TLigneImport l;
    l.Code = code;
    l.Nom = nom;
    l.Identifiant = identifiant;
    return l;
  }
  // A copy is returned because XiRessource is shared by every read. Number 0 or a failed read
  // yields a zeroed record, which lets callers pass a lookup result without testing it first.
  static TypeRessourceXi Lue(uint32_t n) {
    TypeRessourceXi r{};
    if (n && XiLire(XiRessource, n)) r = *XiRessource;
    return r;
  }
  // The resource of that genre, name and partition (an IDENT).
  static uint32_t Exacte(G genre, const std::string& nom, uint32_t identPartition = 0) {
    // Stays 0 when nothing matches. The name comparison is exact, case included, and the default
    // partition 0 matches only resources outside any partition, so a TD or an option must be
    // sought with its partition's IDENT.
    uint32_t trouve = 0;
    ParcourirRessourcesDuGenre(genre, [&] {
      const TypeRessourceXi r = *XiRessource;
      if (r.nom.Texte() == nom && uint32_t(r.identPartition) == identPartition) trouve = XiArticleCourant(XiRessource);
      return trouve != 0;
    });
    return trouve;
  }
};

// ---- Diplomas ----

TEST_F(ImportRessources, DiplomesSelonLesFormesDuNom) {
  struct Cas {
    const char* nom;
    std::vector<TLigneImport> lignes;
    int32_t classes, partitions, tds, options, ignorees, cursusIgnores;
  };
  TLigneImport cursusInconnu = Ligne("L1", "Licence 1");
  // An unknown cursus does not reject the line: the diploma is still created and only
  // CursusIgnores goes up.
  cursusInconnu.CursusNom = "Cursus X";
  // The form of the name decides what is made. A plain name gives a diploma; two bracketed parts
  // before G1 give a diploma, a partition and a TD (1, 1, 1); one bracketed part before Anglais
  // gives a diploma and an option. A code without name or identifier is not enough, so that line
  // is ignored.
  const std::vector<Cas> cas = {
      {"un diplôme", {Ligne("B1", "BTS1")}, 1, 0, 0, 0, 0, 0},
      {"un TD crée diplôme, partition et TD", {Ligne("", "<BTS1> <Groupes> G1")}, 1, 1, 1, 0, 0, 0},
      {"deux fois le même TD", {Ligne("", "<BTS1> <Groupes> G1"), Ligne("", "<BTS1> <Groupes> G1")}, 1, 1, 1, 0, 0,
       0},
      // A diploma is made with its unnamed partition, where its options go.
      {"une option", {Ligne("", "<BTS1> Anglais")}, 1, 0, 0, 1, 0, 0},
      {"un cursus inconnu", {cursusInconnu}, 1, 0, 0, 0, 0, 1},
      {"ni nom ni identifiant", {Ligne("X", "")}, 0, 0, 0, 0, 1, 0},
      {"un identifiant seul inconnu", {Ligne("", "", "ID9")}, 0, 0, 0, 0, 1, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Closes the base opened before this case and opens a new one, keeping gtest's own SetUp and
    // TearDown calls paired.
    TearDown();
    SetUp();
    // All the lines of a case go through one run, so the second identical TD line must find what
    // the first has just created and leave each counter at 1.
    const TCompteursImport r = Importer(c.lignes, FinDeLigneDiplome);
    EXPECT_EQ(r.ClassesCreees, c.classes);
    EXPECT_EQ(r.PartitionsCreees, c.partitions);
    EXPECT_EQ(r.TDsCrees, c.tds);
    EXPECT_EQ(r.OptionsCreees, c.options);
    EXPECT_EQ(r.LignesIgnorees, c.ignorees);
    EXPECT_EQ(r.CursusIgnores, c.cursusIgnores);
  }
}

TEST_F(ImportRessources, OptionDansLaPartitionAnonymeEtTDDUneAutrePartition) {
  // BTS1, its option and its TD are stored beforehand, so the runs below must attach to them and
  // create no second diploma.
  const uint32_t bts = NouvelleClasse("BTS1");
  const uint32_t option = NouvelleOption(bts, "Espagnol");
  const uint32_t td = NouveauTD(bts, "G1", "Groupes");
  ASSERT_NE(option, 0u);
  ASSERT_TRUE(ModifierIdentifiantRessource(td, "IDTD"));
  TCompteursImport r = Importer({Ligne("", "<BTS1> Anglais")}, FinDeLigneDiplome);
  EXPECT_EQ(r.OptionsCreees, 1);
  EXPECT_EQ(r.ClassesCreees, 0);
  EXPECT_NE(Exacte(G::Option, "Anglais", IdentPartition(PartitionSansNom(bts))), 0u);
  // A part found by name is updated as a part.
  TLigneImport effectif = Ligne("", "<BTS1> Espagnol");
  effectif.Effectif = 12;
  r = Importer({effectif}, FinDeLigneDiplome);
  // The change is counted for the part only; the diploma named in the path was used to find it and
  // is not itself modified.
  EXPECT_EQ(r.PartiesModifiees, 1);
  EXPECT_EQ(r.DiplomesModifies, 0);
  EXPECT_EQ(uint32_t(Lue(option).effectifSaisi), 12u);
  // The TD found by its identifier but named in another partition.
  r = Importer({Ligne("", "<BTS1> <Demi> G1", "IDTD")}, FinDeLigneDiplome);
  EXPECT_EQ(r.LignesIgnorees, 1);
  EXPECT_EQ(r.PartiesModifiees, 0);
}

// ---- Groups ----

TEST_F(ImportRessources, GroupesEtLeursComposantes) {
  TLigneImport g = Ligne("GA", "Groupe A");
  g.NomComposante = "<BTS1> <Groupes> G1";
  // The same line three times in one run: the first creates the group, the component's path and
  // the link, and the next two must add neither a group nor a second link.
  const TCompteursImport r = Importer({g, g, g}, FinDeLigneGroupe);
  EXPECT_EQ(r.GroupesCrees, 1);
  EXPECT_EQ(r.LiensComposantesCrees, 1);
  EXPECT_EQ(r.ClassesCreees, 1);
  EXPECT_EQ(r.TDsCrees, 1);
  const uint32_t groupe = Exacte(G::Groupe, "Groupe A");
  const uint32_t bts = Exacte(G::Classe, "BTS1");
  const uint32_t td = Exacte(G::TD, "G1", IdentPartition(PartitionParNom(bts, "Groupes")));
  ASSERT_NE(groupe, 0u);
  ASSERT_NE(td, 0u);
  EXPECT_TRUE(ExisteRelationEntreRessources(groupe, td));

  struct Cas {
    const char* nom;
    TLigneImport ligne;
    int32_t crees, modifies, ignorees;
  };
  // Code and name match the stored group, so the headcount is the only difference and gives one
  // modification.
  TLigneImport effectif = Ligne("GA", "Groupe A");
  effectif.Effectif = 30;
  // A group is matched on its code as well as its name: GB with the same name in capitals makes a
  // new group instead of updating GA.
  const std::vector<Cas> cas = {
      {"même code et nom, effectif: modifié", effectif, 0, 1, 0},
      {"même nom, autre code: créé", Ligne("GB", "GROUPE A"), 1, 0, 0},
      {"identifiant seul inconnu: ignorée", Ligne("", "", "IDG"), 0, 0, 1},
      {"nom vide et identifiant vide: refusée", Ligne("GA", ""), 0, 0, 1},
  };
  // The base is not rebuilt here, since the first case needs the group GA imported above.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TCompteursImport s = Importer({c.ligne}, FinDeLigneGroupe);
    EXPECT_EQ(s.GroupesCrees, c.crees);
    EXPECT_EQ(s.GroupesModifies, c.modifies);
    EXPECT_EQ(s.LignesIgnorees, c.ignorees);
  }
}

// ---- Rooms ----

TEST_F(ImportRessources, SallesEtGroupesDeSalles) {
  // The bracketed part names a room group, itself stored as a room, which is why the counter below
  // reaches 3 for two lines.
  TLigneImport l = Ligne("", "<B> B12");
  l.Effectif = 20;
  TCompteursImport r = Importer({l, Ligne("", "<B> B13")}, FinDeLigneSalle);
  // B12, B13 and the room group B.
  EXPECT_EQ(r.SallesCreees, 3);
  const uint32_t b = Exacte(G::Salle, "B"), b12 = Exacte(G::Salle, "B12"), b13 = Exacte(G::Salle, "B13");
  ASSERT_NE(b, 0u);
  EXPECT_TRUE(ExisteRelationEntreRessources(b, b12));
  EXPECT_TRUE(ExisteRelationEntreRessources(b, b13));
  EXPECT_EQ(uint32_t(Lue(b12).effectifSaisi), 20u);
  EXPECT_EQ(uint32_t(Lue(b12).salle.nombreSalles), 1u);
  // The importing user owns the rooms it creates.
  const TypeReferenceUtilisateur proprietaire = Lue(b12).proprietaire;
  EXPECT_FALSE(LoginCrypteEstVide(proprietaire.NomProtege()));
  // Again: nothing new.
  r = Importer({l}, FinDeLigneSalle);
  EXPECT_EQ(r.SallesCreees, 0);
  EXPECT_EQ(r.SallesModifiees, 0);
  const std::string rapport = ComposerRapportImport(NombresRapportSalles(r), r);
  EXPECT_NE(rapport.find(TraduireCle("EcrImportAucuneSalleMAJ")), std::string::npos) << rapport;
}

TEST_F(ImportRessources, ProprietaireDUneSalleParUnAdministrateur) {
  uint32_t salle = 0;
  {
    // The first import creates the room without naming an owner; the second repeats code and name
    // so that it finds this same room.
    TLigneImport l = Ligne("S1", "Salle 1");
    Importer({l}, FinDeLigneSalle);
    salle = Exacte(G::Salle, "Salle 1");
  }
  ASSERT_NE(salle, 0u);
  // The logged-in supervisor is an administrator: another owner is taken.
  TLigneImport l = Ligne("S1", "Salle 1");
  l.Proprietaire.DepuisChaine("ZZZ");
  // Only the owner differs from what is stored, so the single modification counted comes from it.
  const TCompteursImport r = Importer({l}, FinDeLigneSalle);
  EXPECT_EQ(r.SallesModifiees, 1);
  TypeReferenceUtilisateur p = Lue(salle).proprietaire;
  EXPECT_EQ(p.EnChaine(), "ZZZ");
}

// A planner of a modification group, not an administrator: a room takes
// his own login as owner only when it has none; another login named by the
// line never replaces anything.
TEST_F(ImportRessources, ProprietaireDUneSalleParUnPlanificateur) {
  const uint32_t libre = CreerSalleAffichee("L1", "Libre", 0), prise = CreerSalleAffichee("P1", "Prise", 0);
  ASSERT_NE(libre, 0u);
  ASSERT_NE(prise, 0u);
  // Sets both starting owners explicitly, whatever creation put there: none for the first room and
  // SPR for the second.
  for (uint32_t salle : {libre, prise}) {
    TypeRessourceXi r = Lue(salle);
    r.proprietaire = TypeReferenceUtilisateur{};
    if (salle == prise) r.proprietaire.DepuisChaine("SPR");
    ASSERT_TRUE(ModifierRessource(salle, &r));
  }
  ASSERT_TRUE(AjouterGroupeUtilisateurs("PLANIFS"));
  // Copies the group just added, on which XiGroupesUtilisateurs is positioned, before changing its
  // kind and writing it back.
  TypeGroupeUtilisateurs groupe = *XiGroupesUtilisateurs;
  groupe.Genre = TypeGenreGroupeUtilisateurs::GG_Modification;
  ASSERT_TRUE(ModifierGroupeUtilisateurs(groupe));
  ASSERT_TRUE(AjouterUtilisateur("PLANIF"));
  ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, groupe.Numero, NumeroProfilCourant()));
  // The login changes only once the rooms, the group and the user are in place, so that the setup
  // runs under the fixture's user and the imports under PLANIF.
  DefinirLoginCourant("PLANIF");
  // Both conditions are needed for the cases to mean anything: an administrator could replace any
  // owner, and a user without the right to modify rooms would not test the ownership rule.
  ASSERT_FALSE(UtilisateurCourantEstAdministrateur());
  ASSERT_TRUE(DroitModifierSalles());

  struct Cas {
    const char* nom;
    uint32_t salle;
    std::string ligne;  // the line's owner ("": none given)
    std::string attendu;
  };
  // The cases share one base and their order counts. The first must leave the free room without
  // owner, because the second then gives it to PLANIF; swapped, the first would find PLANIF
  // instead of an empty owner. The other room has to remain with SPR throughout.
  const std::vector<Cas> cas = {
      {"un autre nommé, salle sans propriétaire: rien", libre, "ZZZ", ""},
      {"aucun nommé, salle sans propriétaire: l'importateur", libre, "", "PLANIF"},
      {"l'importateur nommé, salle d'un autre: rien", prise, "PLANIF", "SPR"},
      {"un autre nommé, salle d'un autre: rien", prise, "ZZZ", "SPR"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TypeRessourceXi avant = Lue(c.salle);
    // Code and name are taken from the stored room so that the line finds it and does not create
    // another.
    TLigneImport l = Ligne(avant.code.Texte(), avant.nom.Texte());
    if (!c.ligne.empty()) l.Proprietaire.DepuisChaine(c.ligne);
    Importer({l}, FinDeLigneSalle);
    TypeReferenceUtilisateur p = Lue(c.salle).proprietaire;
    EXPECT_EQ(p.EnChaine(), c.attendu);
  }
}

// A diploma, TD, option or room made without a long label in the line
// still has its label, empty; one given in the line is kept.
TEST_F(ImportRessources, LibelleLongDesNouveaux) {
  TLigneImport avecLibelle = Ligne("B2", "BTS2");
  avecLibelle.LibelleLong = "Brevet de technicien 2";
  // The diploma comes first, so the TD and option lines add their parts to an existing BTS1.
  Importer({Ligne("B1", "BTS1"), Ligne("", "<BTS1> <Groupes> G1"), Ligne("", "<BTS1> Anglais"), avecLibelle},
           FinDeLigneDiplome);
  Importer({Ligne("S1", "Salle 1")}, FinDeLigneSalle);
  const uint32_t bts = Exacte(G::Classe, "BTS1");
  const uint32_t td = Exacte(G::TD, "G1", IdentPartition(PartitionParNom(bts, "Groupes")));
  const uint32_t option = Exacte(G::Option, "Anglais", IdentPartition(PartitionSansNom(bts)));
  for (uint32_t n : {bts, td, option}) {
    ASSERT_NE(n, 0u);
    // The text alone cannot tell an empty label from a missing one; the non-zero label number
    // shows that the label record exists.
    EXPECT_NE(NumeroLibelleDeClasse(n), 0u) << NomRessource(n);
    EXPECT_EQ(NomCompletClasseDeRessource(n), "") << NomRessource(n);
  }
  EXPECT_EQ(NomCompletClasseDeRessource(Exacte(G::Classe, "BTS2")), "Brevet de technicien 2");
  const uint32_t salle = Exacte(G::Salle, "Salle 1");
  EXPECT_NE(NumeroLibelleDeSalle(salle), 0u);
  EXPECT_EQ(NomCompletSalleDeRessource(salle), "");
}

// A diploma, TD, option or room the import updates and that has no label
// gets an empty one, as the new ones do; the label of one that has it stays.
TEST_F(ImportRessources, LibelleVideDesMisesAJour) {
  // The port supplies the functions that add a label; these always add an empty one, so any text
  // found later was already there.
  TypePortLibelles port;
  port.AjouterLibelleClasse = [](uint32_t r) { return AjouterLibelleClasse(r, ""); };
  port.AjouterLibelleSalle = [](uint32_t r) { return AjouterLibelleSalle(r, ""); };
  InstallerPortLibelles(port);
  const uint32_t bts = NouvelleClasse("BTS1");
  const uint32_t td = NouveauTD(bts, "G1", "Groupes"), option = NouvelleOption(bts, "Anglais");
  const uint32_t salle = CreerSalleAffichee("S1", "Salle 1", 0), garde = NouvelleClasse("BTS2");
  // The control case: this diploma has a text before the import and must keep it.
  ASSERT_TRUE(AjouterLibelleClasse(garde, "Brevet 2"));
  // Clears any labels that creation gave, so that the import starts from resources without one. A
  // false result means the removal succeeded, and the two label numbers checked below confirm it.
  for (uint32_t n : {bts, td, option}) ASSERT_FALSE(ressources->EffacerLibelleClasse(n)) << NomRessource(n);
  IPtr<IServiceSalle> salles = ServiceParDefaut<IServiceSalle>();
  ASSERT_TRUE(salles);
  ASSERT_FALSE(salles->EffacerLibelleSalle(salle));
  ASSERT_EQ(NumeroLibelleDeClasse(bts), 0u);
  ASSERT_EQ(NumeroLibelleDeSalle(salle), 0u);
  // The TD line brings a new headcount, while the others carry only names and codes; the label is
  // expected in both situations.
  TLigneImport effectif = Ligne("", "<BTS1> <Groupes> G1");
  effectif.Effectif = 14;
  Importer({Ligne("BTS1", "BTS1"), effectif, Ligne("", "<BTS1> Anglais"), Ligne("BTS2", "BTS2")},
           FinDeLigneDiplome);
  Importer({Ligne("S1", "Salle 1")}, FinDeLigneSalle);
  for (uint32_t n : {bts, td, option}) {
    EXPECT_NE(NumeroLibelleDeClasse(n), 0u) << NomRessource(n);
    EXPECT_EQ(NomCompletClasseDeRessource(n), "") << NomRessource(n);
  }
  EXPECT_EQ(NomCompletClasseDeRessource(garde), "Brevet 2");
  EXPECT_NE(NumeroLibelleDeSalle(salle), 0u);
  // Puts back an empty port so that these functions do not stay installed for the tests that
  // follow.
  InstallerPortLibelles({});
}

}  // namespace
}  // namespace vt
