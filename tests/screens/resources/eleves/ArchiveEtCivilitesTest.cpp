// The archive rows of sent letters, and the civility page's deletion and
// renaming.

#include <gtest/gtest.h>

#include "base/temps/Jours.h"
#include "data/civilites/SupCivilite.h"
#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "database/xi/Xi.h"
#include "screens/courses/typologies/ListesParametres.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/resources/commands/CivilitesListe.h"
#include "screens/resources/rules/ArchiveCourrier.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "tests/screens/resources/eleves/BaseEleves.h"

namespace vt::essai {
namespace {

// Checks the rows built from sent letters and the civility list's rules on deletion and renaming.
// The letter fixture creates models and dated letters, has rows built for a recipient kind and a
// period, then reads them through an order of indices, as column texts or as a selection. One test
// covers the days offered for a period's bounds. The civility fixture runs deletions and renamings
// on stored records and reads the boxes recorded by the base. The rows, the list's port and the
// time context live outside the fixtures, so they are released or put back at the end.
class ArchiveCourrierEssai : public BaseEleves {
 protected:
  void EnregistrerAutresTables() override {
    BaseEleves::EnregistrerAutresTables();
    EnregistrerClasseTable("FICHIEREXTERNE", TNetTableFichiersExternes::ReferenceClasse(), &XiFichierExterne);
    EnregistrerTablesCourrier();
  }
  // The rows are reached through free functions, not owned by the fixture, so they are released
  // here, before the base is torn down.
  void TearDown() override {
    LibererLignesArchiveCourrier();
    BaseEleves::TearDown();
  }
  uint32_t Modele(const std::string& nom, int32_t categorie = 0) {
    TypeLettreTypeXi l{};
    InitialiserLettreType(l);
    l.Libelle.Definir(nom);
    l.Categorie = categorie;
    l.Destinataire = 1;
    uint32_t n = 0;
    EXPECT_FALSE(Table("LETTRETYPE")->CreerArticle(&l, n));
    return n;
  }
  // The model number is stored without being looked up, which lets a test write a letter whose
  // model does not exist.
  uint32_t Lettre(uint32_t eleve, uint32_t modele, TDateTime date) {
    TypeCourrierEnvoyeXi c{};
    InitialiserCourrierEnvoye(c);
    c.GenreDestinataire = 1;
    c.Destinataire = eleve;
    c.DateCE = date;
    c.LettreType = modele;
    uint32_t n = 0;
    EXPECT_FALSE(Table("COURRIERENVOYE")->CreerArticle(&c, n));
    return n;
  }
};

TEST_F(ArchiveCourrierEssai, TotauxParClasseEtParPersonne) {
  const uint32_t a = NouvelleClasse("A1"), b = NouvelleClasse("B2");
  const uint32_t durand = Etudiant("DURAND"), martin = Etudiant("MARTIN"), petit = Etudiant("PETIT");
  Inscrire(durand, a);
  Inscrire(martin, a);
  Inscrire(petit, b);
  const uint32_t convocation = Modele("Convocation", 1), bulletin = Modele("Bulletin");
  const uint32_t l1 = Lettre(durand, convocation, 45010);
  const uint32_t l2 = Lettre(martin, bulletin, 45011);
  const uint32_t l3 = Lettre(martin, convocation, 45012);
  const uint32_t l4 = Lettre(petit, 9999, 45013);  // its model deleted
  Lettre(petit, bulletin, 45200);                   // out of the period

  TLignesArchiveCourrier& lignes = CreerLignesArchiveCourrier();
  // The class name comes from this callback, which knows only PETIT's class and answers A1 for
  // anyone else.
  auto classes = [&](uint32_t eleve) { return eleve == petit ? std::string("B2") : std::string("A1"); };
  lignes.Construire(1, 45000, 45100, classes);
  EXPECT_EQ(lignes.NombreCourriers(), 4u);

  struct Attendu {
    int32_t genre;
    std::string nom;
    uint32_t nombre, courrier;
  };
  // Grouped order: a class total, then for each person a total followed by the letters. Two
  // classes, three persons and four letters give nine rows; A1 counts 3, DURAND's 1 plus MARTIN's
  // 2. Totals carry letter number 0.
  const std::vector<Attendu> attendus{
      {ArchiveTotalClasse, "", 3, 0},    {ArchiveTotalPersonne, "DURAND", 1, 0}, {ArchiveCourrier, "DURAND", 1, l1},
      {ArchiveTotalPersonne, "MARTIN", 2, 0}, {ArchiveCourrier, "MARTIN", 1, l2}, {ArchiveCourrier, "MARTIN", 1, l3},
      {ArchiveTotalClasse, "", 1, 0},    {ArchiveTotalPersonne, "PETIT", 1, 0},  {ArchiveCourrier, "PETIT", 1, l4}};
  // The order holds indices into Lignes(), so a row is read as Lignes()[ordre[i]].
  const std::vector<size_t> ordre = lignes.Ordre(1);
  // Fatal on a mismatch, because the loop and the fixed indices 8 and 2 below rely on nine
  // entries.
  ASSERT_EQ(ordre.size(), attendus.size());
  for (size_t i = 0; i < ordre.size(); ++i) {
    const TLigneArchiveCourrier& l = lignes.Lignes()[ordre[i]];
    EXPECT_EQ(l.genreLigne, attendus[i].genre) << i;
    EXPECT_EQ(l.nom, attendus[i].nom) << i;
    EXPECT_EQ(l.nombre, attendus[i].nombre) << i;
    EXPECT_EQ(l.courrier, attendus[i].courrier) << i;
  }
  // Index 8 is the last row, PETIT's letter with model 9999: the row is kept and its model text
  // says that the model was deleted.
  const TLigneArchiveCourrier& orpheline = lignes.Lignes()[ordre[8]];
  EXPECT_EQ(orpheline.modele, SupListeArchiveCourrierModeleSupprime.Texte());

  // Column texts, with and without the class column.
  const TLigneArchiveCourrier& premiere = lignes.Lignes()[ordre[2]];
  EXPECT_EQ(TexteColonneArchive(premiere, 1, true), "A1");
  EXPECT_EQ(TexteColonneArchive(premiere, 2, true), "DURAND Prénom");
  // Without the class column the numbers shift down by one: the person moves from 2 to 1, and the
  // model from 4 to 3.
  EXPECT_EQ(TexteColonneArchive(premiere, 1, false), "DURAND Prénom");
  EXPECT_EQ(TexteColonneArchive(premiere, 3, false), "Convocation");
  EXPECT_EQ(TexteColonneArchive(premiere, 5, true), SupCourrierModeleMotDePasse.Texte());
  EXPECT_EQ(TexteColonneArchive(premiere, 9, true), "");

  // Sorted on the model, then the date: totals sort apart; the selection
  // reads letters only, each once.
  lignes.CalculerTextesTri(1, 4, true);
  lignes.CalculerTextesTri(2, 3, true);
  const std::vector<size_t> triees = lignes.Ordre(3);
  std::vector<uint32_t> positions;
  for (uint32_t p = 1; p <= triees.size(); ++p) positions.push_back(p);
  // Positions count from 1 and cover all nine rows, totals included. The result does not follow
  // the model sort: l1 and l3 share a model, yet l2 comes between them.
  EXPECT_EQ(lignes.LireSelection(positions, true), (std::vector<uint32_t>{l1, l2, l3, l4}));
  // Position 1 is a class total and 99 is past the end, so both are dropped; position 3 is index
  // 2, DURAND's letter.
  EXPECT_EQ(lignes.LireSelection({1, 1, 3, 99}, false), std::vector<uint32_t>{l1}) << "grouped order";

  lignes.Construire(5, 45000, 45100, classes);
  EXPECT_EQ(lignes.Nombre(), 9u) << "an unknown recipient kind changes nothing";
}

TEST_F(ArchiveCourrierEssai, JoursDesBornes) {
  // Bits 1 to 5 are Monday to Friday, the bit number being the day number.
  TJoursOuvres ouvres(TypeEnsembleJours((1 << 1) | (1 << 2) | (1 << 3) | (1 << 4) | (1 << 5)));
  const TDateTime lundi = EncoderDate(2026, 9, 7);
  TTempsVT::InstallerContexte(&ouvres, lundi, lundi + 365, 0);
  const TJoursOuvresSemaine vide = JoursSemaine(0, 1);
  EXPECT_FALSE(vide.actif);
  EXPECT_TRUE(vide.textes.empty());
  const TJoursOuvresSemaine semaine2 = JoursSemaine(2, 6);  // Saturday is not worked: the last day
  EXPECT_TRUE(semaine2.actif);
  ASSERT_EQ(semaine2.jours.size(), 5u);
  // An index into the five days, counted from 0: 4 is Friday, taken in place of Saturday.
  EXPECT_EQ(semaine2.choisi, 4);
  EXPECT_EQ(semaine2.dates[0], lundi + 7);

  // The end bound before the start bound moves up to it.
  const TBornePeriode fin = AjusterJourPeriode(1, 1, lundi + 3, 0);
  EXPECT_EQ(fin.date, lundi + 3);
  // The chosen day is an index, so the day number is read through it: lundi + 3 is Thursday, day
  // 4.
  EXPECT_EQ(fin.jours.jours[size_t(fin.jours.choisi)], 4);
  // Week 2 starts at lundi + 7 and the date given is a Wednesday, two days after Monday, hence
  // lundi + 9.
  const TBornePeriode debut = AjusterJourPeriode(1, 2, 0, lundi + 2);
  EXPECT_EQ(debut.date, lundi + 9) << "the weekday of the date, in the week asked";
  // The context was given the address of a local, so it is cleared before that local goes out of
  // scope.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

class CivilitesEssai : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    Nouveau<TServiceCivilite>(base_->ListeProxiesServices(), base_.get());
    // Saved before the civility list is installed, so that TearDown can put back the port as it
    // was.
    ancien_ = PortListeParametres(ModeCivilites);
    InstallerCivilitesListe();
  }
  void TearDown() override {
    PortListeParametres(ModeCivilites) = ancien_;
    BaseEleves::TearDown();
  }
  TypePortListeParametres ancien_;
  // Number 0 asks for a new civility. The call returns only success, so the new number is taken
  // from the table's current record, which must be read before anything else moves it.
  static uint32_t Civilite(const std::string& nom) {
    EXPECT_TRUE(ModifierNomCiviliteDansListe(0, nom)) << nom;
    return XiArticleCourant(XiCivilite);
  }
  static std::string Nom(uint32_t n) {
    std::string texte;
    NomCivilite(n, texte);
    return texte;
  }
};

TEST_F(CivilitesEssai, SuppressionsSelonLUsage) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr"), me = Civilite("Me");
  const uint32_t eleve = Etudiant("DURAND");
  // Puts Dr in use, which is what later protects it from deletion.
  ASSERT_FALSE(eleves->ModifierCivilite(eleve, dr));

  // One of three in use: the question counts it; No keeps them all.
  reponse = 7;
  EXPECT_FALSE(SupprimerCivilitesAvecConfirmation({dr, pr, me}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffCiviliteUneCiviliteSur.Texte() + " 3 " + Suppression_EstUtilisee.Texte() + "\r\n" +
                                 Suppression_LesAutres.Texte());
  EXPECT_EQ(boites[0].boutons, BD_Oui | BD_Non | BD_DefautRefus);
  EXPECT_TRUE(XiExiste(XiCivilite, pr));
  reponse = BD_ReponseOui;
  // True although Dr stays: the unused ones were deleted.
  EXPECT_TRUE(SupprimerCivilitesAvecConfirmation({dr, pr, me}));
  EXPECT_TRUE(XiExiste(XiCivilite, dr));
  EXPECT_FALSE(XiExiste(XiCivilite, pr));
  EXPECT_FALSE(XiExiste(XiCivilite, me));

  // Only used ones: said, nothing asked or deleted.
  boites.clear();
  EXPECT_FALSE(SupprimerCivilitesAvecConfirmation({dr}));
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, RefusSuppressionCivilites(1));
  EXPECT_TRUE(XiExiste(XiCivilite, dr));
  EXPECT_FALSE(SupprimerCivilitesAvecConfirmation({}));

  EXPECT_EQ(QuestionSuppressionCivilites(1, 0),
            Suppression_VoulezVousSupprimer.Texte() + " " + SupAffCiviliteSuppressionLaCivilite.Texte());
  EXPECT_EQ(QuestionSuppressionCivilites(4, 2).substr(0, 2), "2 ");
}

TEST_F(CivilitesEssai, RenommagesRefuses) {
  const uint32_t dr = Civilite("Dr"), pr = Civilite("Pr");
  EXPECT_FALSE(ModifierNomCiviliteDansListe(pr, "Dr")) << "a name already listed";
  EXPECT_EQ(Nom(pr), "Pr");
  EXPECT_TRUE(ModifierNomCiviliteDansListe(pr, "Pr")) << "its own name again";
  EXPECT_TRUE(ModifierNomCiviliteDansListe(dr, "Doc"));
  EXPECT_EQ(Nom(dr), "Doc");
  // The default civility is found by its rank, first in the name index, since the test did not
  // create it.
  const uint32_t defaut = XiArticleDeRang(XiCivilite, 1, IndexCiviliteNom);
  EXPECT_FALSE(ModifierNomCiviliteDansListe(defaut, "Zz")) << "the default civility";
  EXPECT_FALSE(ModifierNomCiviliteDansListe(0, "")) << "an empty name";

  // Through the page: trimmed, and a refusal said.
  std::vector<std::string> dits;
  // Kept to be put back at the end, as the replacement refers to the local list of messages.
  const auto informer = PortTypologies().Informer;
  PortTypologies().Informer = [&](const std::string& texte, const std::string&) { dits.push_back(texte); };
  TypeParametreListe ligne{pr, "Pr", false};
  EXPECT_TRUE(SaisirNomParametre(ModeCivilites, &ligne, "  Prof "));
  EXPECT_EQ(Nom(pr), "Prof");
  EXPECT_FALSE(SaisirNomParametre(ModeCivilites, &ligne, "Doc"));
  TypeParametreListe parDefaut{defaut, "", true};
  EXPECT_FALSE(SaisirNomParametre(ModeCivilites, &parDefaut, "Zz"));
  // Two messages for three calls: the accepted renaming says nothing, and each refusal gives its
  // own reason.
  EXPECT_EQ(dits, (std::vector<std::string>{Typologies_NomDejaDansLaListe.Texte(),
                                            parametres::SupAffCiviliteCiviliteParDefaut.Texte()}));
  PortTypologies().Informer = informer;
}

}  // namespace
}  // namespace vt::essai
