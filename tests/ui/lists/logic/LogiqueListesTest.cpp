// The list logic of calendars, statuses and rubrics over a base of the
// product's tables: deletions ask through the message box and hand on only
// what may go; the texts of weeks, periods, ratios and rubrics.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/familles/SupSousFamille.h"
#include "data/statuts/SupStatut.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/data/familles/BaseFamilles.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/logic/LogiqueRubriques.h"
#include "ui/lists/logic/LogiqueStatuts.h"

namespace vt::essai {
namespace {

// Replaces what the list logic reaches outside itself: the message box, the lookup of references
// between tables and the calendar of weeks. Tests choose the user's answer through reponse_,
// install their own deletion service, then compare the questions recorded with the numbers handed
// on.
class LogiqueListes : public BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    // No box opens during a test: the text and buttons are recorded and an answer comes back at
    // once. A box with OK alone gets BD_ReponseOK whatever reponse_ holds, so a test set to refuse
    // can still pass through refusal messages.
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      questions_.push_back(texte);
      boutons_.push_back(boutons);
      return boutons == BD_OK ? BD_ReponseOK : reponse_;
    });
    // The references between tables, as the layer that keeps them answers:
    // classes, TD groups and options follow a calendar, teachers a status.
    TypePortsTables ports = PortsTables();
    // Answers whether some resource refers to the given calendar or status, by reading the
    // resources from number 1 up to XiNombre. Numbers that cannot be read are skipped, and any
    // referencing table other than RESSOURCE gets false.
    ports.ArticleReference = [](std::string_view reference, uint32_t numero, std::string_view referencant) {
      if (referencant != "RESSOURCE") return false;
      for (uint32_t n = 1; n <= XiNombre(XiRessource); ++n) {
        TypeRessourceXi r{};
        if (!TRessource::Lire(n, r)) continue;
        const bool groupe = r.genre == TypeGenreRessource::Classe || r.genre == TypeGenreRessource::TD ||
                            r.genre == TypeGenreRessource::Option;
        // The kind is tested before the matching part of the record is read: groupe for classes,
        // TD groups and options, prof for teachers.
        if (reference == "CALENDRIER" && groupe && r.groupe.calendrier == numero) return true;
        if (reference == "STATUTPROFESSEUR" && r.genre == TypeGenreRessource::Professeur && r.prof.statut == numero)
          return true;
      }
      return false;
    };
    // The ports were copied from those in place and one entry was changed, so the other entries
    // stay as they were.
    InstallerPortsTables(ports);
    // Weeks from Monday 1 September 2025, worked Monday to Saturday.
    TTempsVT::InstallerContexte(&jours_, EncoderDate(2025, 9, 1), EncoderDate(2026, 8, 30), 0);
  }
  // The deletion port is emptied because the tests install lambdas that capture their own locals
  // by reference, which are gone by now. The week context is cleared because it was given the
  // address of jours_, which dies with the fixture.
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienneBoite_);
    InstallerPortSuppressionListes({});
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    BaseFamilles::TearDown();
  }

  // Creates a calendar with at most its first period filled, the others staying zeroed.
  // CreerArticle answers true on failure, which is turned into number 0 here.
  uint32_t Calendrier(const std::string& libelle, uint64_t p0 = 0, const std::string& l0 = "") {
    TypeCalendrierXi c{};
    c.Libelle.Definir(libelle);
    c.Periodes[0] = p0;
    c.LibellesPeriodes[0].Definir(l0);
    uint32_t n = 0;
    return Table("CALENDRIER")->CreerArticle(&c, n) ? 0 : n;
  }
  // A class following that calendar.
  uint32_t ClasseSur(uint32_t calendrier, const std::string& nom) {
    // The whole record is read back before the change, since ModifierArticle receives a full
    // record and the fields set by Creer must survive.
    const uint32_t n = Creer(TypeGenreRessource::Classe, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.groupe.calendrier = calendrier;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  // The record is not zeroed on declaration, so InitialiserStatutProfesseur has to run before the
  // fields are set. As with calendars, 0 means the creation failed.
  uint32_t Statut(const std::string& nom, int32_t quotite, int32_t t1, int32_t t2 = 0, int32_t t3 = 0) {
    TypeStatutProfesseurXi s;
    InitialiserStatutProfesseur(s);
    s.Nom.Definir(nom);
    s.Quotite = quotite;
    s.T1 = t1;
    s.T2Forfait = t2;
    s.T3 = t3;
    uint32_t n = 0;
    return Table("STATUTPROFESSEUR")->CreerArticle(&s, n) ? 0 : n;
  }
  // Makes a status count as used, since the reference port looks for a teacher whose prof.statut
  // holds this number. The teacher's name carries the status number, so two statuses give two
  // different names.
  void ProfesseurDeStatut(uint32_t statut) {
    const uint32_t n = Creer(TypeGenreRessource::Professeur, "Prof" + std::to_string(statut));
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.prof.statut = statut;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
  }

  TJoursOuvres jours_;
  std::vector<std::string> questions_;
  std::vector<uint32_t> boutons_;
  // The answer given to each box that offers more than OK; yes unless a test changes it.
  int32_t reponse_ = BD_ReponseOui;
  TBoiteDeDialogue ancienneBoite_;
};

TEST_F(LogiqueListes, CalendriersUtilisesNeSontPasSupprimesEtUnEchecDuServiceEstRapporte) {
  const uint32_t libre = Calendrier("Libre");
  const uint32_t a = Calendrier("A");
  const uint32_t b = Calendrier("B");
  ClasseSur(a, "C1");
  ClasseSur(b, "C2");
  std::vector<TCardinalDynArray> remis;
  bool serviceReussit = true;
  // Notes the numbers of each call before answering, so a call that fails is counted in remis too.
  InstallerPortSuppressionListes({[&](TArrayOfNumero* a) {
                                    TCardinalDynArray c;
                                    for (int32_t i = 0; i < a->GetNombreElements(); ++i) c.push_back(a->Element(i));
                                    remis.push_back(c);
                                    return serviceReussit;
                                  },
                                  {}, {}});

  // Two of three in use: asked about the others, only the free one goes.
  EXPECT_TRUE(SupprimerCalendriers({a, libre, b}));
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], "2 calendriers sur 3 sont utilisés !\r\nVoulez-vous supprimer les autres ?");
  EXPECT_NE(boutons_[0], BD_OK);
  ASSERT_EQ(remis.size(), 1u);
  EXPECT_EQ(remis[0], TCardinalDynArray{libre});

  // The service refuses: the deletion reports the failure.
  serviceReussit = false;
  EXPECT_FALSE(SupprimerCalendriers({libre}));
  ASSERT_GE(questions_.size(), 2u);
  // The question comes first and the failure message after it, hence the last but one entry.
  EXPECT_EQ(questions_[questions_.size() - 2], "Voulez-vous supprimer le calendrier sélectionné ?");
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nLibre");

  // No: nothing is handed on.
  reponse_ = 7;
  // The service is set to succeed again, so the false below can come from the user's answer alone.
  serviceReussit = true;
  EXPECT_FALSE(SupprimerCalendriers({libre}));
  // Still two calls: the first deletion and the one the service refused. The user's No added none.
  EXPECT_EQ(remis.size(), 2u);

  // None may go: an OK box says why.
  EXPECT_FALSE(SupprimerCalendriers({a, b}));
  // With nothing left to delete there is no question to ask, only a reason, in the plural for two
  // calendars and in the singular for one.
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nils sont utilisés.");
  EXPECT_EQ(boutons_.back(), BD_OK);
  EXPECT_FALSE(SupprimerCalendriers({a}));
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nil est utilisé.");

  // An empty selection asks nothing.
  const size_t avant = questions_.size();
  EXPECT_FALSE(SupprimerCalendriers({}));
  EXPECT_EQ(questions_.size(), avant);
  EXPECT_EQ(remis.size(), 2u);
}

// Calendars, statuses and rubrics answer what became of the items handed on,
// not the user's yes: a refusal in whole or in part answers false, names to
// the user the items that stayed, and hands them back.
TEST_F(LogiqueListes, UneSuppressionRepondCeQuiEnAEteFait) {
  const uint32_t famille = Famille("Niveau", TypeGenresFamilles{GF_Classes});
  // Two free items of each kind, named <prefixe>A and <prefixe>B.
  struct Genre {
    std::string prefixe;
    uint32_t a, b;
    std::function<bool(const TCardinalDynArray&, TCardinalDynArray*)> supprimer;
  };
  // The lambdas give the three deletion functions one signature, so the same cases run over each
  // kind. The prefix ends with a space: "Cal " and the letter A give "Cal A".
  const Genre genres[] = {
      {"Cal ", Calendrier("Cal A"), Calendrier("Cal B"),
       [](const TCardinalDynArray& s, TCardinalDynArray* r) { return SupprimerCalendriers(s, r); }},
      {"Stat ", Statut("Stat A", 100, 100), Statut("Stat B", 100, 100),
       [](const TCardinalDynArray& s, TCardinalDynArray* r) { return SupprimerStatuts(s, r); }},
      {"Rub ", SousFamille(famille, "Rub A"), SousFamille(famille, "Rub B"),
       [](const TCardinalDynArray& s, TCardinalDynArray* r) { return SupprimerRubriques(s, r); }},
  };
  // The service's answer and what it leaves in the array on failure.
  bool reussit = true;
  TCardinalDynArray laissees;
  // Captures reussit and laissees by reference, so one installed service follows each case. On
  // success the array is left alone; on failure its content is replaced by the items that stayed,
  // possibly none.
  const auto service = [&](TArrayOfNumero* t) {
    if (reussit) return true;
    t->Vider();
    for (uint32_t n : laissees) t->Ajouter(n);
    return false;
  };
  // The slots go by position: calendars, statuses, rubrics.
  InstallerPortSuppressionListes({service, service, service});
  struct Cas {
    const char* quoi;
    int32_t reponse;
    bool reussit;
    std::string laissees;  // letters of the items the service leaves
    bool attendu;
    std::string restees;  // letters of the items told and handed back
  };
  // A failure that names no item counts as a refusal of them all: the service leaves an empty
  // array, yet both A and B must be told and handed back.
  const Cas cas[] = {
      {"all deleted", BD_ReponseOui, true, "", true, ""},
      {"one of two refused", BD_ReponseOui, false, "B", false, "B"},
      {"all refused, naming none", BD_ReponseOui, false, "", false, "AB"},
      {"the planner said Non", 7, true, "", false, ""},
  };
  for (const Genre& g : genres) {
    const auto numeros = [&](const std::string& lettres) {
      TCardinalDynArray n;
      for (char l : lettres) n.push_back(l == 'A' ? g.a : g.b);
      return n;
    };
    // The same two items serve all the cases, because the service installed here deletes nothing
    // from the tables.
    for (const Cas& c : cas) {
      SCOPED_TRACE(g.prefixe + c.quoi);
      questions_.clear();
      boutons_.clear();
      reponse_ = c.reponse;
      reussit = c.reussit;
      laissees = numeros(c.laissees);
      // Starts with a number that belongs to no case, so an empty result proves the list was
      // cleared, even when the user says no.
      TCardinalDynArray restees{999};
      EXPECT_EQ(g.supprimer({g.a, g.b}, &restees), c.attendu);
      EXPECT_EQ(restees, numeros(c.restees));
      if (c.restees.empty()) {
        EXPECT_EQ(questions_.size(), 1u) << "the question alone";
        continue;
      }
      // Builds the names as the message must list them: for "AB" and the prefix "Cal " this gives
      // "Cal A, Cal B".
      std::string noms;
      for (char l : c.restees) noms += (noms.empty() ? "" : ", ") + g.prefixe + l;
      ASSERT_EQ(questions_.size(), 2u);
      EXPECT_EQ(questions_[1], "Suppression impossible : \r\n" + noms);
      EXPECT_EQ(boutons_[1], BD_OK);
    }
  }
}

TEST_F(LogiqueListes, SemainesPeriodesEtNomsDeCalendriers) {
  std::string texte;
  LibelleSemaine(5, texte);
  // Week 5 starts 4 x 7 = 28 days after 1 September, on the 29th, and ends on its last worked day,
  // Saturday 4 October.
  EXPECT_EQ(texte, "Semaine 5 (du 29/09/2025 au 04/10/2025)");
  LibelleDatesSemaine(1, "dd/mm/yy", texte);
  EXPECT_EQ(texte, "du 01/09/25 au 06/09/25");
  // Week end dates at the bounds.
  EXPECT_EQ(DateFinSemaine(0), "");
  EXPECT_EQ(DateFinSemaine(53), "");
  // Week 52 starts 51 x 7 = 357 days after 1 September 2025, on 24 August 2026, so its Saturday is
  // the 29th. Weeks 0 and 53 lie outside the year and give an empty text.
  EXPECT_EQ(DateFinSemaine(52), "29/08/2026");
  EXPECT_EQ(DateFinDomaine(TypeDomaineHebdomadaire::Plage(2, 3)), "20/09/2025");

  const uint32_t sansNom = NumeroCalendrierParDefaut();
  const uint32_t annee = Calendrier("Année", TypeDomaineHebdomadaire::Plage(1, 13).Semaines(), "Automne");
  EXPECT_EQ(NomCalendrier(sansNom), "Défaut");
  EXPECT_EQ(NomCalendrier(annee), "Année");
  EXPECT_EQ(NomCalendrier(9999), "");

  const uint32_t classe = ClasseSur(annee, "C1");
  int32_t periode = -1;
  // The empty set is no period, even where a period is empty too.
  EXPECT_FALSE(PeriodeDuDomaine({}, classe, periode));
  // The set must equal the period exactly: weeks 1 to 13 find it, while 1 to 14, which contain it,
  // do not and leave the text empty.
  EXPECT_TRUE(PeriodeDuDomaine(TypeDomaineHebdomadaire::Plage(1, 13), classe, periode));
  EXPECT_EQ(periode, 0);
  EXPECT_TRUE(NomPeriodeDuDomaine(TypeDomaineHebdomadaire::Plage(1, 13), classe, texte));
  EXPECT_EQ(texte, "Automne");
  EXPECT_FALSE(NomPeriodeDuDomaine(TypeDomaineHebdomadaire::Plage(1, 14), classe, texte));
  EXPECT_EQ(texte, "");
  // The calendar table stands on the class's calendar: unnamed periods take
  // their default names, the first one its own key.
  EXPECT_EQ(NomPeriode(1), "Période 2");
  // Periods are indexed from 0 but named from 1, so index 4 is "Période 5".
  EXPECT_EQ(NomPeriode(4), "Période 5");

  std::vector<std::string> lignes;
  AjouterPeriodesRessource(classe, lignes);
  ASSERT_EQ(lignes.size(), 5u);
  EXPECT_EQ(lignes[0].rfind("Automne : ", 0), 0u) << lignes[0];
  const uint32_t professeur = Creer(TypeGenreRessource::Professeur, "P");
  // A teacher follows no calendar and adds no line; the five lines of the class stay in the list.
  AjouterPeriodesRessource(professeur, lignes);
  EXPECT_EQ(lignes.size(), 5u);
}

TEST_F(LogiqueListes, StatutsTextesEtSuppression) {
  const uint32_t plein = Statut("Plein", 1800, 1200);
  const uint32_t sansT1 = Statut("Sans T1", 1800, 0);
  const uint32_t libre = Statut("Libre", 100, 100);
  ProfesseurDeStatut(plein);
  ProfesseurDeStatut(sansT1);
  // The figure agrees with the excess of the quota over T1 in percent: (1800 - 1200) / 1200 = 50.
  // A T1 of zero gives "0,00" instead of a division by zero, and an unknown status an empty text.
  EXPECT_EQ(TexteRapportStatutDe(plein), "50,00");
  EXPECT_EQ(TexteRapportStatutDe(sansT1), "0,00");
  EXPECT_EQ(TexteRapportStatutDe(9999), "");
  EXPECT_EQ(NomStatut(plein), "Plein");
  EXPECT_EQ(NomStatut(9999), "");
  // TexteQuotite and TexteT1 take no number and work on the status read here.
  XiLire(XiStatutProfesseur, plein);
  EXPECT_EQ(TexteQuotite(), "18h00");
  EXPECT_EQ(TexteT1(), "12h00");
  // Durations are in hundredths of an hour: 1850 is 18 hours and 50 hundredths, or 30 minutes. A
  // single hundredth, 0.6 minute, rounds up to 1, and the sign goes in front of the whole text.
  EXPECT_EQ(FormaterDuree(1850), "18h30");
  EXPECT_EQ(FormaterDuree(-150), "-1h30");
  EXPECT_EQ(FormaterDuree(1), "0h01");

  std::vector<TArrayOfNumero*> remis;
  std::vector<std::vector<uint32_t>> numeros;
  InstallerPortSuppressionListes({{}, [&](TArrayOfNumero* a) {
                                    std::vector<uint32_t> v;
                                    for (int32_t i = 0; i < a->GetNombreElements(); ++i) v.push_back(a->Element(i));
                                    numeros.push_back(v);
                                    return true;
                                  },
                                  {}});
  EXPECT_FALSE(SupprimerStatuts({plein, sansT1}));
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nils sont utilisés.");
  CreerStatutsProfesseurParDefaut();
  const uint32_t predefini = NumeroStatutDeNom("PEG");
  ASSERT_NE(predefini, 0u);
  // No teacher was given this status, so being predefined is reason enough to refuse it.
  EXPECT_FALSE(SupprimerStatuts({predefini}));
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nc'est un statut prédéfini.");
  EXPECT_FALSE(SupprimerStatuts({plein}));
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nil est utilisé.");
  EXPECT_TRUE(SupprimerStatuts({libre, plein}));
  EXPECT_EQ(questions_.back(), "Un statut sur 2 est utilisé !\r\nVoulez-vous supprimer les autres ?");
  // One call in all: the three refusals above stopped before the service, and the mixed selection
  // handed on the free status alone.
  ASSERT_EQ(numeros.size(), 1u);
  EXPECT_EQ(numeros[0], std::vector<uint32_t>{libre});
}

TEST_F(LogiqueListes, RubriquesDansLOrdreDeLeurFamilleEtLeurSuppression) {
  const uint32_t famille = Famille("Niveau", TypeGenresFamilles{GF_Classes});
  // Beta is created and linked before Alpha, so finding Alpha first shows that neither creation
  // nor linking decides the order. Gamma is linked to nothing, which makes it the one rubric that
  // may be deleted below.
  const uint32_t beta = SousFamille(famille, "Beta");
  const uint32_t alpha = SousFamille(famille, "Alpha");
  const uint32_t gamma = SousFamille(famille, "Gamma");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "C1");
  ASSERT_NE(Relation(beta, classe, GF_Classes), 0u);
  ASSERT_NE(Relation(alpha, classe, GF_Classes), 0u);
  // The calls below name no class: they look up the rubrics of the resource read here.
  XiLire(XiRessource, classe);

  TPossede<TArrayOfNumero> rubriques(TArrayOfNumero::Create(true, false));
  EXPECT_EQ(SousFamillesDeLElement(famille, GF_Classes, rubriques.get()), 2);
  ASSERT_EQ(rubriques->GetNombreElements(), 2);
  EXPECT_EQ(rubriques->Element(0), alpha);
  EXPECT_EQ(rubriques->Element(1), beta);
  // A kind the family does not hold finds nothing.
  EXPECT_EQ(SousFamillesDeLElement(famille, GF_Salles, rubriques.get()), 0);

  std::string texte;
  LibelleSousFamilles(1, GF_Classes, false, texte);
  EXPECT_EQ(texte, "Alpha, Beta");
  LibelleSousFamilles(1, GF_Classes, true, texte);
  EXPECT_EQ(texte, "<Niveau>Alpha, <Niveau>Beta");
  // The text still holds the previous labels, so this also checks that it is emptied when nothing
  // is found.
  LibelleSousFamilles(2, GF_Classes, true, texte);
  EXPECT_EQ(texte, "");
  EXPECT_EQ(NomSousFamille(gamma), "Gamma");
  EXPECT_EQ(NomSousFamille(9999), "");

  std::vector<std::vector<uint32_t>> numeros;
  InstallerPortSuppressionListes({{}, {}, [&](TArrayOfNumero* a) {
                                    std::vector<uint32_t> v;
                                    for (int32_t i = 0; i < a->GetNombreElements(); ++i) v.push_back(a->Element(i));
                                    numeros.push_back(v);
                                    return true;
                                  }});
  EXPECT_TRUE(SupprimerRubriques({alpha, gamma}));
  EXPECT_EQ(questions_.back(), "Une rubrique sur 2 est utilisée !\r\nVoulez-vous supprimer les autres ?");
  // Alpha is held back by its link to the class, so the service receives gamma alone.
  ASSERT_EQ(numeros.size(), 1u);
  EXPECT_EQ(numeros[0], std::vector<uint32_t>{gamma});
  EXPECT_FALSE(SupprimerRubriques({alpha, beta}));
  EXPECT_EQ(questions_.back(), "Suppression impossible : \r\nelles sont utilisées.");
}

}  // namespace
}  // namespace vt::essai
