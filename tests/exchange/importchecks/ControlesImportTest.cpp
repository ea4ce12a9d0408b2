// Each family of field routines as one table: a field's text read in both
// passes of a run over a one-line file, the value the line keeps and what
// the preview cell says.

#include "exchange/importchecks/ControlesImport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "foundation/text/Dictionnaire.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "exchange/importchecks/DomainesImport.h"
#include "foundation/calendar/Dates.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt {
namespace {

using Valeur = std::function<std::string(const TLigneImport&)>;

std::string Message(const TChaineRessource* titre, const std::string& detail) {
  return titre ? titre->Texte() + "\r\n" + detail : std::string();
}

// What one pass makes of a field: the line's values and the field's cell.
struct Passe {
  TLigneImport ligne;
  std::string message;
  std::string texteCellule;
  bool nonImporte = false;
  bool continuer = true;
};

class ControlesImport : public essai::BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    essai::ConnecterSuperviseurEssai();
    // 5 days of 20 places, 2 an hour: 100 places a week.
    InitialiserGrille();
    TTempsVT::InstallerContexte(&jours_, EncoderDate(2024, 9, 2), EncoderDate(2025, 8, 31), 0);
    CalculerGrille();
    InstallerHorloge([] { return EncoderDate(2025, 3, 14) + 0.5; });
  }
  void TearDown() override {
    InstallerHorloge(nullptr);
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    TerminerUtilisateurs();
    BaseCurriculum::TearDown();
  }

  static Passe Lire(const TFonctionColonne& routine, const std::string& texte, bool lecture,
                    const std::string& separateur = "\t") {
    auto run = TImportEnCours::Ouvrir(lecture);
    EXPECT_TRUE(run);
    Passe passe;
    if (!run) return passe;
    TKvdFichierImport lecteur;
    lecteur.ModifierSeparateur(separateur);
    lecteur.AjouterColonne("champ", TCF_Texte, 0, 0, [&](TKvdFichierImportExport& l, int32_t c, int32_t& t,
                                                         int32_t la, int32_t d, bool& co, std::string& tx, bool& e) {
      routine(l, c, t, la, d, co, tx, e);
      passe.continuer = co;
    });
    run->Lier(lecteur);
    // A second field, so that an empty first field still makes a line.
    lecteur.ImporterTexte(texte + separateur + "fin\n", 0);
    passe.ligne = run->Ligne;
    if (const auto cellule = run->Cellules.Chercher(1, 1)) {
      passe.message = cellule->Message;
      passe.texteCellule = cellule->Source;
      passe.nonImporte = cellule->Genre == 1;
    }
    return passe;
  }

  struct Cas {
    std::string texte;
    std::string attendu;
    const TChaineRessource* titre = nullptr;
    const TChaineRessource* detail = nullptr;
    std::string separateur = "\t";
  };
  // Both passes store the same value; the reading pass says what it did,
  // the import pass says nothing.
  static void Verifier(const char* famille, const TFonctionColonne& routine, const Valeur& valeur,
                       const std::vector<Cas>& cas) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(famille) + " « " + c.texte + " »");
      const Passe lecture = Lire(routine, c.texte, true, c.separateur);
      const Passe import = Lire(routine, c.texte, false, c.separateur);
      EXPECT_EQ(valeur(lecture.ligne), c.attendu);
      EXPECT_EQ(valeur(import.ligne), c.attendu);
      EXPECT_EQ(lecture.message, Message(c.titre, c.detail ? c.detail->Texte() : ""));
    }
  }

  TJoursOuvres jours_{62};  // Monday to Friday
};

const TChaineRessource* const Corrige = &SupImportErreurChampCorrige;
const TChaineRessource* const Ignore = &SupImportErreurChampIgnore;

Valeur Texte(std::string TLigneImport::*membre) {
  return [membre](const TLigneImport& l) { return l.*membre; };
}
Valeur Nombre(int32_t TLigneImport::*membre) {
  return [membre](const TLigneImport& l) { return std::to_string(l.*membre); };
}

TEST_F(ControlesImport, TextesCoupesEtBlancs) {
  Verifier("texte 16", RoutineTexte(&TLigneImport::Code, 0, 16), Texte(&TLigneImport::Code),
           {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
            {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP", Corrige, &SupImportErreurChampTropLong},
            // The cut counts the blanks it takes.
            {"   ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLM", Corrige, &SupImportErreurChampTropLong},
            {"  ABC", "ABC", Corrige, &SupImportErreurBlancsEnBoutDeChaine},
            {"\tABC", "ABC", nullptr, nullptr, ";"},
            {"  ", "", Corrige, &SupImportErreurBlancsEnBoutDeChaine},
            {"ÉÈÀÙÇéèàùçÉÈÀÙÇéè", "ÉÈÀÙÇéèàùçÉÈÀÙÇé", Corrige, &SupImportErreurChampTropLong}});
  // A name may not be blank: nothing is stored and nothing said.
  Verifier("texte 1..30", RoutineTexte(&TLigneImport::Nom, 1, 30), Texte(&TLigneImport::Nom), {{"  ", ""}, {"", ""}});
  // A memo's "§" are its line breaks, once imported.
  const Passe memo = Lire(RoutineMemo(), "un§deux", false);
  EXPECT_EQ(memo.ligne.Memo, "un\r\ndeux");
}

TEST_F(ControlesImport, DureesEnPlacesMinutesEtCentiemes) {
  Verifier("maximum par jour", RoutineMaxHeuresJour(), Nombre(&TLigneImport::MaxHeuresJour),
           {{"1h30", "3"},
            {"1:30", "3"},
            {"1.5", "3"},
            {"1,50", "3"},
            {"2", "4"},
            {"4h30", "9"},
            {"1h15", "2", Corrige, &SupImportErreurValeurNonMultiplePasHoraire},
            {"4h20", "8", Corrige, &SupImportErreurValeurNonMultiplePasHoraire},
            {"0.1", "0", Corrige, &SupImportErreurValeurNonMultiplePasHoraire},
            // A malformed duration keeps its well-formed beginning ("1:7").
            {"1:75", "2", Corrige, &SupImportErreurChampMalFormeDefaut},
            {"1.123", "2", Corrige, &SupImportErreurChampMalFormeDefaut},
            {"1h3x", "2", Corrige, &SupImportErreurChampMalFormeDefaut},
            {"25", "20", Corrige, &SupImportErreurSeuilJourDepasse},
            {"99999999999999999999", "20", Corrige, &SupImportErreurSeuilJourDepasse},
            {"-1", "0"},
            {"", "0"}});
  Verifier("maximum par semaine", RoutineMaxHeuresSemaine(), Nombre(&TLigneImport::MaxHeuresSemaine),
           {{"50", "100"}, {"51", "100", Corrige, &SupImportErreurSeuilHebdoDepasse}});
  Verifier("durée d'un cours", RoutineDureeCours(), Nombre(&TLigneImport::Duree),
           {{"0", "1", Corrige, &SupImportErreurValeurNegativeOuNulle},
            {"-1", "1", Corrige, &SupImportErreurValeurNegativeOuNulle},
            {"12", "20", Corrige, &SupImportErreurSeuilJourDepasse}});
  Verifier("durée dans un module", RoutineDureeModule(), Nombre(&TLigneImport::ModuleDuree),
           {{"1h30", "150"},
            {"-2", "0", Corrige, &SupImportErreurValeurNegative},
            {"600000", "50000000", Corrige, &SupImportErreurSeuilMaxDepasse}});
}

// Yearly contributions reach 52 weeks of places (2 an hour, 100 a week:
// 156,000 minutes); weekly ones a week, said with the weekly threshold.
TEST_F(ControlesImport, ApportAnnuelOuHebdomadaire) {
  Verifier("apport annuel", RoutineApport(), Nombre(&TLigneImport::Apport),
           {{"2600", "260000"},
            {"2601", "260000", Corrige, &SupImportErreurSeuilAnnuelDepasse},
            {"10h15", "1025", Corrige, &SupImportErreurValeurNonMultiplePasHoraire},
            {"-3", "0", Corrige, &SupImportErreurValeurNegative},
            {"2h3h", "205", Corrige, &SupImportErreurChampMalFormeDefaut}});
  TParametresStatutProfesseur* statut = Nouveau<TParametresStatutProfesseur>(base_.get());
  base_->DictionnaireParametres()->Ajouter(statut);
  statut->ApportEnAnnuel = false;
  Verifier("apport hebdomadaire", RoutineApport(), Nombre(&TLigneImport::Apport),
           {{"50", "5000"}, {"51", "5000", Corrige, &SupImportErreurSeuilHebdoDepasse}});
}

TEST_F(ControlesImport, EntiersCoefficientsEtPonderations) {
  Verifier("séances", RoutineNombreSeances(), Nombre(&TLigneImport::NombreSeances),
           {{"12", "12"},
            {"0", "1", Corrige, &SupImportErreurValeurNegativeOuNulle},
            {"1200", "999", Corrige, &SupImportErreurSeuilMaxDepasse},
            {"12a", "0", Corrige, &SupImportErreurChampMalFormeDefaut},
            {"", "0", Corrige, &SupImportErreurChampMalFormeDefaut},
            {"4294967297", "999", Corrige, &SupImportErreurSeuilMaxDepasse}});
  Verifier("effectif", RoutineEffectif(999), Nombre(&TLigneImport::Effectif),
           {{"-5", "0", Corrige, &SupImportErreurValeurNegative}, {"douze", "0", Ignore, &SupImportErreurChampMalForme}});
  // A room's count that does not read keeps the line's value, and says so.
  Verifier("salles identiques", RoutineNombreSalles(), Nombre(&TLigneImport::NombreSalles),
           {{"3", "3"},
            {"0", "1", Corrige, &SupImportErreurValeurNegativeOuNulle},
            {"120", "99", Corrige, &SupImportErreurSeuilMaxDepasse},
            {"deux", "0", Corrige, &SupImportErreurChampMalFormeDefaut}});
  Verifier("coefficient", RoutineCoefficient(), Nombre(&TLigneImport::Coefficient),
           {{"1,234", "123", Corrige, &SupImportErreurPonderationArrondie},
            {"1.5", "150"},
            {"1;5", "150", nullptr, nullptr, ","},
            {"1-5", "150", nullptr, nullptr, "."},
            {"150", "10000", Corrige, &SupImportErreurSeuilMaxDepasse},
            {"-3", "0", Corrige, &SupImportErreurValeurNegative},
            {"un", "0", Corrige, &SupImportErreurChampMalFormeDefaut}});
  Verifier("pondération", RoutinePonderation(&TLigneImport::Ponderation), Nombre(&TLigneImport::Ponderation),
           {{"0,5", "18000"},
            {"1.5", "54000"},
            {"12", "360000", Corrige, &SupImportErreurSeuilMaxDepasse},
            {"12.5", "360000", Corrige, &SupImportErreurSeuilMaxDepasse},
            {"0.00001", "0", Corrige, &SupImportErreurPonderationArrondie},
            // A malformed weighting keeps the line's 1.0, as its report says.
            {"deux", "36000", Corrige, &SupImportErreurChampMalFormeDefaut}});
}

TEST_F(ControlesImport, AdressesEtDates) {
  Verifier("e-mail", RoutineEMail(&TLigneImport::EMail, 50), Texte(&TLigneImport::EMail),
           {{"ada@ecole.fr", "ada@ecole.fr"},
            {"ada@ecole", "", Ignore, &SupImportErreurEMailMalForme},
            {"ada.ecole.fr", "", Ignore, &SupImportErreurEMailMalForme},
            // Corrected, it is taken without the form test.
            {" ada@ecole", "ada@ecole", Corrige, &SupImportErreurBlancsEnBoutDeChaine},
            {std::string(60, 'a'), std::string(50, 'a'), Corrige, &SupImportErreurChampTropLong},
            {"", ""}});
  const auto date = [](const TLigneImport& l) { return std::to_string(JourEntier(l.DateNaissance)); };
  const std::string aujourdhui = std::to_string(JourEntier(EncoderDate(2025, 3, 14)));
  const std::vector<Cas> naissances = {{"02/01/1990", std::to_string(JourEntier(EncoderDate(1990, 1, 2)))},
                                       {"31/02/2001", "0", Ignore, &SupImportErreurChampMalForme},
                                       {" ", "0"},
                                       {"01/01/2030", aujourdhui, Corrige, &SupImportErreurValeurHorsLimites}};
  Verifier("naissance d'un enseignant", RoutineDateNaissance(false), date, naissances);
  Verifier("naissance d'un étudiant", RoutineDateNaissance(true), date, naissances);
  // Before the first day a date holds: no date, said for a student only.
  Verifier("naissance d'un enseignant", RoutineDateNaissance(false), date, {{"01/01/1800", "0"}});
  Verifier("naissance d'un étudiant", RoutineDateNaissance(true), date,
           {{"01/01/1800", "0", Corrige, &SupImportErreurValeurHorsLimites}});
}

// The supervisor may name any user of the base as a course's owner; an
// unknown one is said. A session without the administrator's rights keeps
// itself as the owner and the preview says so.
TEST_F(ControlesImport, ProprietairesSelonLaSession) {
  ASSERT_TRUE(AjouterUtilisateur("BOB"));
  const auto proprietaire = [](const TLigneImport& l) { return l.Proprietaire.EnChaine(); };
  const std::string inconnu = TraduireCleFormat(SupConstUtilisateurInconnu.Cle(), {std::string("SPR")});
  const std::vector<Cas> superviseur = {{"BOB", "BOB"}, {"", "SPR"}, {"ZZZ", "ZZZ", Corrige, nullptr}};
  for (const Cas& c : superviseur) {
    const Passe lecture = Lire(RoutineProprietaireCours(), c.texte, true);
    EXPECT_EQ(proprietaire(Lire(RoutineProprietaireCours(), c.texte, false).ligne), c.attendu) << c.texte;
    EXPECT_EQ(lecture.message, c.titre ? Message(c.titre, inconnu) : "") << c.texte;
  }
  essai::ConnecterEnConsultation("CON");
  const std::string inconnuCon = TraduireCleFormat(SupConstUtilisateurInconnu.Cle(), {std::string("CON")});
  EXPECT_EQ(Lire(RoutineProprietaireCours(), "BOB", true).message, Message(Corrige, inconnuCon));
  EXPECT_EQ(proprietaire(Lire(RoutineProprietaireCours(), "BOB", false).ligne), "CON");
  EXPECT_EQ(Lire(RoutineProprietaireCours(), "CON", true).message, "");
  // The password likewise: checked in the preview, taken only by the supervisor.
  EXPECT_EQ(Lire(RoutineMotDePasse(), "secret", false).ligne.MotDePasse, "");
  EXPECT_EQ(Lire(RoutineMotDePasse(), std::string(40, 'm'), true).message,
            Message(Corrige, SupImportErreurChampTropLong.Texte()));
  DefinirLoginCourant("SPR");
  EXPECT_EQ(Lire(RoutineMotDePasse(), "secret", false).ligne.MotDePasse, "secret");
}

// A room's owner named by a session without the administrator's rights:
// another user of the base is refused for the rights, an unknown one
// replaced by the importing user.
TEST_F(ControlesImport, ProprietaireDUneSalle) {
  ASSERT_TRUE(AjouterUtilisateur("BOB"));
  essai::ConnecterEnConsultation("CON");
  const Passe bob = Lire(RoutineProprietaireSalle(), "BOB", true);
  EXPECT_EQ(bob.message, Message(&SupImportErreurChampSallesIgnore, TraduireCle("EslPrincipalVosDroitsInsuff")));
  EXPECT_EQ(Lire(RoutineProprietaireSalle(), "ZZZ", true).message,
            Message(Corrige, TraduireCleFormat(SupConstUtilisateurInconnu.Cle(), {std::string("CON")})));
  EXPECT_EQ(Lire(RoutineProprietaireSalle(), "BOB", false).ligne.Proprietaire.EnChaine(), "CON");
}

// The cursus of a diploma is named by its name and, before it on the line,
// its code; its calendar by its name, the default calendar's always taken.
TEST_F(ControlesImport, CursusEtCalendrierDUnDiplome) {
  for (auto [libelle, code] : {std::pair("BTS", "B1"), std::pair("BTS", "B2"), std::pair("CAP", "C1")}) {
    TypeCursusXi c{};
    c.libelle.Definir(libelle);
    c.code.Definir(code);
    uint32_t numero = 0;
    ASSERT_FALSE(Table("CURSUS")->CreerArticle(&c, numero));
  }
  TKvdFichierImport lecteur;
  lecteur.ModifierSeparateur("\t");
  lecteur.AjouterColonne("code", TCF_Texte, 0, 0, RoutineCodeCursusDiplome());
  lecteur.AjouterColonne("nom", TCF_Texte, 0, 0, RoutineCursusDiplome());
  auto run = TImportEnCours::Ouvrir(true);
  run->Lier(lecteur);
  lecteur.ImporterTexte("\tCAP\nB1\tBTS\n\tBTS\n\tBEP\n", 0);
  const auto message = [&](uint32_t ligne, uint32_t colonne) { return run->Cellules.Chercher(ligne, colonne)->Message; };
  // A name without its code is not enough, even for one cursus.
  EXPECT_EQ(message(1, 2), Message(&SupImportErreurChampInsuffisant, SupImportErreurChampAvecCodeCursus.Texte()));
  EXPECT_EQ(message(2, 1), Message(&SupImportErreurChampInsuffisant, SupImportErreurChampAvecNomCursus.Texte()));
  EXPECT_EQ(message(2, 2), "");
  EXPECT_EQ(message(3, 2), Message(&SupImportErreurChampInsuffisant, SupImportErreurChampAvecCodeCursus.Texte()));
  EXPECT_EQ(message(4, 2), Message(Ignore, SupImportErreurCursusInconnu.Texte()));
  run.reset();

  InstallerRechercheTraduction([](std::string_view cle, std::string& texte) {
    if (cle != "SupConstDéfaut2") return false;
    texte = "Défaut";
    return true;
  });
  TypeCalendrierXi c{};
  c.Libelle.Definir("Année");
  uint32_t numero = 0;
  ASSERT_FALSE(Table("CALENDRIER")->CreerArticle(&c, numero));
  const auto inconnu = &SupImportErreurCalendrierInconnu;
  Verifier("calendrier", RoutineCalendrierDiplome(), Texte(&TLigneImport::Calendrier),
           {{"Année", "Année"}, {"Défaut", "Défaut"}, {"Autre", "Autre", Corrige, inconnu}});
  InstallerRechercheTraduction({});
}

TEST_F(ControlesImport, SemainesEtPeriodesDeCalendrier) {
  const auto semaines = [](const TLigneImport& l) {
    return std::to_string(DomaineDepuisTexteImport("[" + l.Domaine + "]").Semaines());
  };
  const auto plage = [](std::initializer_list<std::pair<int, int>> plages) {
    uint64_t s = 0;
    for (auto [a, b] : plages) s |= TypeDomaineHebdomadaire::Plage(a, b).Semaines();
    return std::to_string(s);
  };
  const std::string un_trois_cinq = plage({{1, 3}, {5, 5}});
  const auto malForme = &SupImportErreurFormatDomaine;
  Verifier("semaines", RoutineDomaineCours(), semaines,
           {{"1..3,5", un_trois_cinq},
            {"1..3;5", un_trois_cinq, nullptr, nullptr, ","},
            {"1--3,5", un_trois_cinq, nullptr, nullptr, "."},
            {"1.3", plage({{1, 3}})},
            {"1...3", plage({{1, 3}})},
            {" 1..3 ", plage({{1, 3}})},
            {"50..3", plage({{50, 52}, {1, 3}})},
            // A range from a week to itself is that week, as everywhere the
            // program reads weeks.
            {"5..5", plage({{5, 5}})},
            {"", "0", Ignore, malForme},
            {"1,,3", "0", Ignore, malForme},
            {"x", "0", Ignore, malForme},
            {"[1..3]", "0", Ignore, malForme},
            {"1..54", "0", Ignore, malForme}});
  // The field is kept as read, the separators turned back.
  EXPECT_EQ(Lire(RoutineDomaineCours(), "1..3;5", false, ",").ligne.Domaine, "1..3,5");
  EXPECT_EQ(Lire(RoutineDomaineCours(), "1..3;5", true, ",").texteCellule, "1..3,5");

  TypeCalendrierXi c{};
  c.Libelle.Definir("C1");
  c.Periodes[0] = TypeDomaineHebdomadaire::Plage(1, 10).Semaines();
  c.LibellesPeriodes[0].Definir("P1");
  uint32_t numero = 0;
  ASSERT_FALSE(Table("CALENDRIER")->CreerArticle(&c, numero));
  const auto periode = Texte(&TLigneImport::CalendrierPeriode);
  const auto inconnue = &SupImportErreurFormatDomaineCalendrier;
  Verifier("période", RoutinePeriodeCalendrier(), periode,
           {{"<C1>P1", "<C1>P1"},
            {"<C1> p1 ", "<C1> p1"},
            {"C1>P1", "C1>P1", Ignore, inconnue},
            {"<C1>", "<C1>", Ignore, inconnue},
            {"<C2>P1", "<C2>P1", Ignore, inconnue}});

  // A calendar's weeks are written with their brackets.
  const auto domaineCalendrier = [](TKvdFichierImportExport& l, int32_t c, int32_t&, int32_t, int32_t, bool& co,
                                    std::string& tx, bool&) {
    LireDomaineTexteImport(l, uint32_t(c), 255, TImportEnCours::Courant()->Ligne.Domaine, tx, co);
  };
  EXPECT_EQ(Lire(domaineCalendrier, "[1..5]", true).message, "");
  EXPECT_EQ(Lire(domaineCalendrier, "1..5", true).message,
            Message(&ImportDomaines_RS_ChampIgnore, ImportDomaines_RS_ExpressionMalFormee.Texte()));
  EXPECT_EQ(Lire(domaineCalendrier, "[1..5;7]", false, ",").ligne.Domaine, "[1..5;7]");
}

// The cumulated duration is checked and shown, never taken; a field no
// column takes only shows; a refused line takes nothing more.
TEST_F(ControlesImport, ChampsNonImportesEtLigneRefusee) {
  const Passe cumul = Lire(RoutineDureeAnnuelleCours(), "9000", true);
  EXPECT_TRUE(cumul.nonImporte);
  EXPECT_EQ(cumul.message, Message(Corrige, SupImportErreurSeuilAnnuelDepasse.Texte()));
  const Passe ignore = Lire(RoutineColonneIgnoree(), "n'importe", true);
  EXPECT_TRUE(ignore.nonImporte);
  EXPECT_EQ(ignore.texteCellule, "n'importe");

  auto run = TImportEnCours::Ouvrir(false);
  ASSERT_TRUE(run);
  EXPECT_FALSE(TImportEnCours::Ouvrir(true)) << "one run at a time";
  TKvdFichierImport lecteur;
  lecteur.ModifierSeparateur("\t");
  lecteur.AjouterColonne("a", TCF_Texte, 0, 0, [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t,
                                                   bool&, std::string& texte, bool&) {
    run->LigneRejetee = texte == "non";
  });
  lecteur.AjouterColonne("b", TCF_Texte, 0, 0, RoutineTexte(&TLigneImport::Code, 0, 16));
  std::vector<std::string> codes;
  lecteur.SurFinDeLigne = [&](TKvdFichierImportExport&, const std::string&) { codes.push_back(run->Ligne.Code); };
  run->Lier(lecteur);
  lecteur.ImporterTexte("oui\tA\nnon\tB\noui\tC\n", 0);
  EXPECT_EQ(codes, (std::vector<std::string>{"A", "", "C"}));
  EXPECT_EQ(run->NumeroLigne, 3u);

  // The helpers of later kinds.
  bool continuer = false;
  run->ModeLecture = true;
  run->NumeroLigne = 9;
  EXPECT_EQ(LireEntierImport(lecteur, 1, 1, 99, "120", continuer), 99);
  EXPECT_EQ(LireDureeImport(lecteur, 2, 1000, "", continuer), -1);
  EXPECT_EQ(LireDureeImport(lecteur, 3, 1000, "20", continuer), 1000);
  EXPECT_EQ(run->Cellules.Chercher(9, 3)->Message, Message(Corrige, SupImportErreurSeuilMaxDepasse.Texte()));
  run->ModeLecture = false;
  EXPECT_EQ(LireEntierImport(lecteur, 1, 1, 99, "120", continuer), 1);
  EXPECT_TRUE(continuer);
}

// The preview's store: cells come out in line then column order with their
// own texts and reports; a refused line shows its reason on the cells it had
// (a cell added after keeps its own); bytes that are no UTF-8 are bounded;
// a preview made after another, on memory the first gave back, shows only
// its own cells.
TEST(CellulesImport, OrdreLignesRefuseesEtMemoireReprise) {
  const auto ajouter = [](TCellulesImport& c, uint32_t ligne, uint32_t colonne, std::string_view texte,
                          std::string_view titre = {}) {
    c.Preparer(texte, ligne, colonne, colonne == 9 ? 1 : 0);
    if (!titre.empty()) c.Corriger(titre, "détail");
    return c.Valider();
  };
  {
    TCellulesImport cellules;
    EXPECT_TRUE(ajouter(cellules, 1, 2, "deux"));
    EXPECT_TRUE(ajouter(cellules, 1, 1, "un"));
    EXPECT_TRUE(ajouter(cellules, 1, 3, "trois", "titre"));
    EXPECT_TRUE(ajouter(cellules, 2, 9, "neuf", "autre"));
    EXPECT_FALSE(ajouter(cellules, 1, 2, "encore", "titre"));
    cellules.IgnorerLigne(1, "code absent");
    EXPECT_TRUE(ajouter(cellules, 1, 4, "quatre"));
    EXPECT_TRUE(ajouter(cellules, 3, 1, std::string(3000, '\x80')));
    EXPECT_TRUE(ajouter(cellules, 3, 2, "après"));

    const std::string refus = SupImportErreurLigneIgnoree.Texte() + "\r\ncode absent";
    struct Attendu {
      uint32_t ligne, colonne;
      std::string source, message;
      bool ignore, corrige;
      uint8_t genre;
    };
    const std::vector<Attendu> attendus = {{1, 1, "un", refus, true, false, 0},
                                           {1, 2, "deux", refus, true, false, 0},
                                           {1, 3, "trois", refus, true, true, 0},
                                           {1, 4, "quatre", "", false, false, 0},
                                           {2, 9, "neuf", "autre\r\ndétail", false, true, 1},
                                           {3, 1, std::string(2047, '\x80'), "", false, false, 0},
                                           {3, 2, "après", "", false, false, 0}};
    const std::vector<TEntreeJournalImport> entrees = cellules.Entrees();
    ASSERT_EQ(entrees.size(), attendus.size());
    ASSERT_EQ(cellules.Nombre(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
      const Attendu& a = attendus[i];
      const TEntreeJournalImport& e = entrees[i];
      EXPECT_EQ(std::pair(e.Ligne, e.Colonne), std::pair(a.ligne, a.colonne)) << i;
      EXPECT_EQ(e.Source, a.source) << i;
      EXPECT_EQ(e.Message, a.message) << i;
      EXPECT_EQ(std::tuple(e.Ignore, e.Corrige, e.Genre), std::tuple(a.ignore, a.corrige, a.genre)) << i;
      EXPECT_EQ(cellules.Chercher(a.ligne, a.colonne)->Message, a.message) << i;
    }
    EXPECT_FALSE(cellules.Chercher(2, 1));

    cellules.Vider();
    EXPECT_EQ(cellules.Nombre(), 0u);
    EXPECT_FALSE(cellules.Chercher(1, 1));
  }
  // More cells than a block and more text than a page, on the memory given
  // back above: nothing of the first preview shows through.
  TCellulesImport suivante;
  for (uint32_t ligne = 1; ligne <= 5000; ++ligne)
    for (uint32_t colonne = 1; colonne <= 3; ++colonne)
      ajouter(suivante, ligne, colonne, std::to_string(ligne * 10 + colonne), colonne == 2 ? "titre" : "");
  ASSERT_EQ(suivante.Nombre(), 15000u);
  for (uint32_t ligne : {1u, 2u, 3u, 4096u, 5000u}) {
    const auto e = suivante.Chercher(ligne, 2);
    ASSERT_TRUE(e) << ligne;
    EXPECT_EQ(e->Source, std::to_string(ligne * 10 + 2));
    EXPECT_EQ(e->Message, "titre\r\ndétail");
    EXPECT_FALSE(e->Ignore);
    EXPECT_EQ(suivante.Chercher(ligne, 1)->Message, "");
  }
}

}  // namespace
}  // namespace vt
