// A diploma's timetable mailed to the teachers of its team: the choice of
// the teachers group by group (rows, ticks of a group and of the title, a
// group without teachers, OK writing the choice back), the count the
// recipients dialog shows, and the screen mailing the diploma's timetable
// to the team's teachers through an SMTP peer on loopback.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/CourriersImpression.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/PortsImpression.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class EquipesEmail : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    bts = Afficher(Creer(G::Classe, "BTS1"));
    vide = Afficher(Creer(G::Classe, "BTS2"));
    // DUPONT and MARTIN teach BTS1.
    CoursPlace(3 * 20 + 2, {profs[0], bts});
    CoursPlace(3 * 20 + 8, {profs[1], bts});
    PortsImpression().EquipePedagogique = [this](uint32_t r, const TypeDomaineHebdomadaire&, bool, bool, bool) {
      return r == bts ? TCardinalDynArray{profs[0], profs[1]} : TCardinalDynArray{};
    };
    avant = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                            int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return int32_t(1);
    });
  }
  void TearDown() override {
    PortCourriersImpression() = {};
    InstallerPortsEnvoiCourriers({});
    InstallerBoiteDeDialogue(avant);
    PortsImpression().EquipePedagogique = {};
    PortsImpression().EntreesListe = {};
    ImpressionEmplois::TearDown();
  }
  void Adresse(uint32_t prof, const char* adresse) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(prof, r));
    r.email.Definir(adresse);
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
  }
  std::vector<std::string> Etat(const TFicheEmailSelecProfesseur& f) const {
    std::vector<std::string> r;
    for (const auto& l : f.Lignes()) r.push_back(l.texte + (l.coche ? " +" : " -"));
    return r;
  }

  uint32_t bts = 0, vide = 0;
  TBoiteDeDialogue avant;
  std::vector<std::string> messages;
};

TEST_F(EquipesEmail, TeachersAreChosenByGroupAndTheChoiceIsWrittenOnOK) {
  const std::map<uint32_t, std::vector<uint32_t>> tous{{bts, {profs[0], profs[1]}}, {vide, {}}};
  std::map<uint32_t, std::vector<uint32_t>> choisis{{bts, {profs[0]}}, {vide, {}}};
  TFicheEmailSelecProfesseur f;
  f.Initialiser(tous, choisis);
  const std::string aucun = "BTS2 (" + EmailEmploiAucunProfesseur.Texte() + ") -";
  EXPECT_EQ(Etat(f), (std::vector<std::string>{"BTS1 -", "  DUPONT +", "  MARTIN -", aucun}));
  f.Basculer(2);  // MARTIN: the whole team, so the group too
  EXPECT_EQ(Etat(f), (std::vector<std::string>{"BTS1 +", "  DUPONT +", "  MARTIN +", aucun}));
  f.Basculer(0);  // the group row takes its teachers with it
  EXPECT_EQ(Etat(f), (std::vector<std::string>{"BTS1 -", "  DUPONT -", "  MARTIN -", aucun}));
  f.Basculer(3);  // a group without teachers is never ticked
  EXPECT_EQ(Etat(f).back(), aucun);
  f.Basculer(-1);  // nothing ticked: the title ticks every row
  EXPECT_EQ(Etat(f), (std::vector<std::string>{"BTS1 +", "  DUPONT +", "  MARTIN +", aucun}));
  f.Basculer(1);
  f.show();
  vt::essai::GarderCapture(f.grab(), "choix_enseignants.png");
  QTest::mouseClick(f.ButtonOK(), Qt::LeftButton);
  EXPECT_EQ(choisis.at(bts), std::vector<uint32_t>{profs[1]});
  EXPECT_TRUE(choisis.at(vide).empty());
}

TEST_F(EquipesEmail, TheRecipientsDialogCountsTheChosenTeachers) {
  TOptionsEmail o;
  o.DestinatairesPossibles = (1 << kDestinataireEleve) | (1 << kDestinataireProfesseur);
  o.FixerDestinataires(1 << kDestinataireProfesseur);
  o.EnseignantsParRessource = {{bts, {profs[0], profs[1]}}};
  TFicheEmailEmploi d;
  d.Initialiser(o, true, nullptr, true);
  d.show();
  EXPECT_FALSE(d.BtnProfesseur()->isHidden());
  EXPECT_EQ(d.LabelNombreProfesseur()->text(), Q(EmailEmploiTous));
  struct Cas {
    std::vector<int32_t> clics;
    QString attendu;
    bool enseignants;
  };
  for (const Cas& c : {Cas{{2}, "(1/2)", true}, Cas{{1}, Q(EmailEmploiAucun), false}}) {
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheEmailSelecProfesseur*>(w);
      ASSERT_NE(f, nullptr);
      for (int32_t ligne : c.clics) f->Basculer(ligne);
      QTest::mouseClick(f->ButtonOK(), Qt::LeftButton);
    }});
    QTest::mouseClick(d.BtnProfesseur(), Qt::LeftButton);
    EXPECT_TRUE(repondeur.Fini());
    EXPECT_EQ(d.LabelNombreProfesseur()->text(), c.attendu);
    EXPECT_EQ(d.CBDest(kDestinataireProfesseur)->isEnabled(), c.enseignants);
  }
  EXPECT_FALSE(d.ButtonOK()->isEnabled()) << "no teacher left and no other kind checked";
}

// From the diplomas' timetable screen: the team's teachers are all offered,
// the planner keeps them, and BTS1's timetable goes to each one with an
// address.
TEST_F(EquipesEmail, ADiplomasTimetableGoesToTheTeachersOfItsTeam) {
  Adresse(profs[0], "dupont@college.fr");
  Adresse(profs[1], "martin@college.fr");
  PortsImpression().EntreesListe = [this](uint8_t, int32_t) { return TCardinalDynArray{entree[bts]}; };
  InstallerCourriersImpression();
  TPairSmtp pair;
  pair.Demarrer();
  pair.InstallerParametres();
  TProprietes proprietes;
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"CLASSES", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  fiche.show();
  QApplication::processEvents();
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
  ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCibleMail);
  auto& o = fiche.CibleMail()->OptionsEmail();
  o.FixerDestinataires(1 << kDestinataireProfesseur);
  QString compte;
  fiche.AvantEmail = [&](TFicheEmailEmploi& d) {
    compte = d.LabelNombreProfesseur()->text();
    EXPECT_TRUE(d.CBDest(kDestinataireProfesseur)->isChecked());
  };
  TRepondeur repondeur({[](QWidget* w) {
    auto* d = qobject_cast<TFicheEmailEmploi*>(w);
    ASSERT_NE(d, nullptr);
    QTest::mouseClick(d->ButtonOK(), Qt::LeftButton);
  }});
  ASSERT_TRUE(fiche.Lancer(false)) << (messages.empty() ? "" : messages.back());
  EXPECT_EQ(compte, Q(EmailEmploiTous));
  const std::vector<std::string> recus = pair.Messages();
  ASSERT_EQ(recus.size(), 1u) << "one mail for the diploma, to its team";
  EXPECT_NE(recus[0].find("dupont@college.fr"), std::string::npos);
  EXPECT_NE(recus[0].find("martin@college.fr"), std::string::npos);
}

// The diploma's team the recipients dialog starts from takes in the
// teachers of its TD and options when the grid prints their courses (bits
// 1 and 2 of the course filter), and only then.
TEST_F(EquipesEmail, TheTeamTakesInThePartsWhoseCoursesPrint) {
  PortsImpression().EntreesListe = [this](uint8_t, int32_t) { return TCardinalDynArray{entree[bts]}; };
  // MARTIN teaches in a TD of BTS1 and PETIT in one of its options: the
  // team's port names them only when asked for the TD and the options.
  PortsImpression().EquipePedagogique = [this](uint32_t r, const TypeDomaineHebdomadaire&, bool, bool td,
                                               bool options) {
    TCardinalDynArray e;
    if (r != bts) return e;
    e.push_back(profs[0]);
    if (td) e.push_back(profs[1]);
    if (options) e.push_back(profs[2]);
    return e;
  };
  struct Cas {
    std::vector<int32_t> cases;  // the filter boxes clicked
    std::vector<uint32_t> equipe;
  } cas[] = {
      {{}, {profs[0]}},
      {{1}, {profs[0], profs[1]}},
      {{2}, {profs[0], profs[2]}},
      {{1, 2}, {profs[0], profs[1], profs[2]}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.cases));
    TProprietes proprietes;
    TFicheImpressionEmploi fiche;
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"CLASSES", "GRILLEKVD"}, &proprietes, nullptr);
    ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
    fiche.show();
    QApplication::processEvents();
    for (int32_t bit : c.cases) {
      auto* boite = fiche.findChild<QCheckBox*>(NomCaseFiltreCours(bit));
      ASSERT_NE(boite, nullptr);
      boite->click();
    }
    QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
    ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCibleMail);
    std::vector<uint32_t> equipe;
    fiche.AvantEmail = [&](TFicheEmailEmploi&) {
      const auto& par = fiche.CibleMail()->OptionsEmail().EnseignantsParRessource;
      if (auto it = par.find(bts); it != par.end()) equipe = it->second;
    };
    // The recipients' dialog closed without sending: nothing goes.
    TRepondeur repondeur({[](QWidget* w) {
      auto* d = qobject_cast<TFicheEmailEmploi*>(w);
      ASSERT_NE(d, nullptr);
      d->reject();
    }});
    EXPECT_FALSE(fiche.Lancer(false));
    EXPECT_EQ(equipe, c.equipe);
  }
}

}  // namespace
}  // namespace vt::essai
