// The week editor and the multi-editor control, used as a planner would on
// an offscreen screen: clicks, drags and Shift-clicks on the week row, the
// value field, the menus of shortcuts, validation and the calendar list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTest>

#include "foundation/calendar/Domaine.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/LibelleCellule.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/app/TextesPeints.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;

D Semaines(std::initializer_list<int> s) {
  D d;
  for (int x : s) d.Inclure(x);
  return d;
}

QPoint Centre(TQLSkinCustomPanelDomaine* rangee, int semaine) { return rangee->RectCellule(semaine).center(); }

void Bouger(QWidget* w, QPoint p, Qt::KeyboardModifiers touches = {}) {
  QMouseEvent e(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, touches);
  QApplication::sendEvent(w, &e);
}

// A drag from one week to another, every week on the way.
void Glisser(TQLSkinCustomPanelDomaine* rangee, int de, int a, Qt::KeyboardModifiers touches = {}) {
  QTest::mousePress(rangee, Qt::LeftButton, touches, Centre(rangee, de));
  for (int s = de; s != a;) {
    s += a > de ? 1 : -1;
    Bouger(rangee, Centre(rangee, s), touches);
  }
  QTest::mouseRelease(rangee, Qt::LeftButton, touches, Centre(rangee, a));
}

struct Editeur : ::testing::Test {
  void SetUp() override {
    e = std::make_unique<TQLSkinCustomDomaine>(nullptr, [this] { return temps; });
    e->SetDatePremierJour(EncoderDate(2025, 9, 1));
    e->resize(980, 40);
    e->show();
    e->SurPreModificationDomaine = [this](QObject*) { journal += "pre "; };
    e->SurPostModificationDomaine = [this](QObject*) { journal += "post "; };
  }
  uint64_t temps = 0;
  std::string journal;
  std::unique_ptr<TQLSkinCustomDomaine> e;
};

TEST_F(Editeur, UnGlissementEtUnClicAvecShiftChangentLEnsemble) {
  e->SetDomaine(Semaines({3}));
  Glisser(e->Rangee(), 5, 8);
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[3,5..8]");
  EXPECT_EQ(journal, "pre post ");

  // A list-like editor: a click, then a Shift-click further on, then another.
  e->SetModeEdition(meDomaineCommeListe);
  Glisser(e->Rangee(), 4, 4);
  Glisser(e->Rangee(), 9, 9, Qt::ShiftModifier);
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[4..9]");
  Glisser(e->Rangee(), 6, 6, Qt::ShiftModifier);
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[4..6]");

  // Inert weeks: a click on one starts nothing and raises nothing.
  journal.clear();
  e->SetModeEdition(meDomaine);
  e->SetDomaineActif(D::Plage(10, 20));
  Glisser(e->Rangee(), 3, 3);
  EXPECT_EQ(journal, "");
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[4..6]");
  // A drag that runs over inert weeks leaves them as they were.
  Glisser(e->Rangee(), 18, 24);
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[4..6,18..20]");
}

TEST_F(Editeur, SansGlissementLeClicResteSurSaSemaine) {
  e->SetWithDrag(false);
  QTest::mousePress(e->Rangee(), Qt::LeftButton, {}, Centre(e->Rangee(), 5));
  // The pointer is held in the week's cell: a move far right stays on week 5.
  Bouger(e->Rangee(), Centre(e->Rangee(), 30));
  QTest::mouseRelease(e->Rangee(), Qt::LeftButton, {}, Centre(e->Rangee(), 30));
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[5]");
}

TEST_F(Editeur, LaValeurSeSaisitDansSesBornes) {
  e->SetEditionValeur(true);
  e->SetValeurMinimale(1);
  e->SetValeurMaximale(10);
  int horsBornes = 0;
  e->SurSaisieValeurHorsInterval = [&](QObject*) { ++horsBornes; };
  e->SetValeur(-1);
  EXPECT_EQ(e->ChampValeur()->text(), "xxx");
  QTest::mouseClick(e->ChampValeur(), Qt::LeftButton);
  EXPECT_EQ(e->ChampValeur()->text(), "999");
  e->ConfirmerSaisieValeur("999");
  EXPECT_EQ(e->Valeur(), -1);
  QTest::mouseClick(e->ChampValeur(), Qt::LeftButton);
  e->ConfirmerSaisieValeur("12");
  EXPECT_EQ(horsBornes, 1);
  EXPECT_EQ(e->Valeur(), -1);
  QTest::mouseClick(e->ChampValeur(), Qt::LeftButton);
  e->ConfirmerSaisieValeur("7");
  EXPECT_EQ(e->Valeur(), 7);
  EXPECT_EQ(e->Caption(), "7");
  EXPECT_EQ(journal, "pre post pre post pre post ");
  e->SetValeurMinimale(0);
  e->SetValeurMaximale(0);
  EXPECT_FALSE(e->ChampValeur()->isEnabled());
  EXPECT_EQ(e->Valeur(), 0);
}

// The press that opens the entry leaves the whole number selected, to be
// typed over, wherever it fell and though the hand slid while the button
// was down; a press in the entry then open places the cursor as in any field.
TEST_F(Editeur, LeNombreTapeRemplaceCeluiQueLeClicAOuvert) {
  e->SetEditionValeur(true);
  e->SetValeurMinimale(1);
  e->SetValeurMaximale(60);
  QLineEdit* champ = e->ChampValeur();
  const int y = champ->height() / 2, droite = champ->width() - 2;
  struct Cas {
    const char* comment;
    int presse, glisse;
  };
  for (const Cas& c : {Cas{"at the right end", droite, droite}, Cas{"at the left end", 1, 1},
                       Cas{"sliding leftwards", droite, 1}, Cas{"sliding rightwards", 1, droite}}) {
    e->SetValeur(52);
    journal.clear();
    QTest::mousePress(champ, Qt::LeftButton, {}, QPoint(c.presse, y));
    QMouseEvent glisse(QEvent::MouseMove, QPoint(c.glisse, y), champ->mapToGlobal(QPoint(c.glisse, y)), Qt::NoButton,
                       Qt::LeftButton, {});
    QApplication::sendEvent(champ, &glisse);
    QTest::mouseRelease(champ, Qt::LeftButton, {}, QPoint(c.glisse, y));
    EXPECT_EQ(champ->selectedText().toStdString(), "52") << c.comment;
    QTest::keyClicks(champ, "2");
    EXPECT_EQ(champ->text().toStdString(), "2") << c.comment;
    QTest::keyClick(champ, Qt::Key_Return);
    EXPECT_EQ(e->Valeur(), 2) << c.comment;
    EXPECT_EQ(journal, "pre post ") << c.comment;
  }
  e->SetValeur(52);
  QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(droite, y));
  QTest::mouseClick(champ, Qt::LeftButton, {}, QPoint(droite, y));
  QTest::keyClicks(champ, "3");
  EXPECT_EQ(champ->text().toStdString(), "523");
}

TEST_F(Editeur, LeFantomeAttendSonDelaiSurLHorlogeDonnee) {
  e->SetCellHint(true);
  e->SurAccederInfoFantome = [](QObject*, int32_t s) { return "Semaine " + std::to_string(s); };
  Bouger(e->Rangee(), Centre(e->Rangee(), 7));
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Texte(), "Semaine 7");
  EXPECT_FALSE(Fantome()->isVisible());
  temps += 399;
  e->MinuterieFantome().Verifier();
  EXPECT_FALSE(Fantome()->isVisible());
  temps += 1;
  e->MinuterieFantome().Verifier();
  EXPECT_TRUE(Fantome()->isVisible());
  // Disabling the editor hides it.
  e->setEnabled(false);
  EXPECT_EQ(Fantome(), nullptr);
}

TEST_F(Editeur, LesPeriodesSeCreentSeDeplacentEtSeSuppriment) {
  e->resize(980, 60);
  e->SetModeEdition(mePeriode);
  e->SetDomainePeriodes(Semaines({10, 20}));
  ASSERT_EQ(e->Marqueurs().size(), 3u);
  EXPECT_FALSE(e->Marqueurs()[0]->isVisible());  // week 1 has no marker drawn
  EXPECT_EQ(e->PeriodeDeSemaine(15), 1);
  std::vector<std::string> evenements;
  e->SurCreationPeriode = [&](QObject*, int32_t s) { evenements.push_back("cree " + std::to_string(s)); };
  e->SurSuppressionPeriode = [&](QObject*, int32_t s, bool p) {
    evenements.push_back("supprime " + std::to_string(s) + (p ? " precedent" : " suivant"));
  };
  // A double click on week 1 does nothing; on week 30 it starts a period.
  QTest::mouseDClick(e->Rangee(), Qt::LeftButton, {}, Centre(e->Rangee(), 1));
  QTest::mouseDClick(e->Rangee(), Qt::LeftButton, {}, Centre(e->Rangee(), 30));
  EXPECT_EQ(DomaineEnTexte(e->DomainePeriodes()), "[10,20,30]");
  // Dragging marker 10 onto marker 20 deletes it, giving its weeks to the one before.
  QWidget* bande = e->BandePeriodes();
  TQLSkinPeriodeDomaine* m = e->Marqueurs()[1];
  const QPoint prise(m->x() + m->width() / 2, 2);
  const int decalage = e->Marqueurs()[2]->x() - m->x();
  QTest::mousePress(bande, Qt::LeftButton, {}, prise);
  Bouger(bande, prise + QPoint(decalage, 0));
  QTest::mouseRelease(bande, Qt::LeftButton, {}, prise + QPoint(decalage, 0));
  EXPECT_EQ(DomaineEnTexte(e->DomainePeriodes()), "[20,30]");
  EXPECT_EQ(evenements, (std::vector<std::string>{"cree 30", "supprime 10 precedent"}));
}

TEST_F(Editeur, CapturePlanificateur) {
  // What a planner sees: numbered weeks, holidays (a cross wins over a
  // holiday), locked weeks, hatched and inert weeks, the months, a label with
  // its count, and a period editor with its markers above.
  QWidget fenetre;
  fenetre.resize(760, 130);
  fenetre.setStyleSheet("background: #e8e8e8");
  auto* ed = new TQLSkinCustomDomaine(&fenetre);
  ed->SetDatePremierJour(EncoderDate(2025, 9, 1));
  ed->setGeometry(0, 0, 760, 56);
  QFont mois(QStringLiteral("Arial"));
  mois.setPointSize(8);
  ed->SetFontInfosMois(mois);
  ed->SetInfosMois(true);
  ed->SetAfficherTotal(true);
  ed->SetLibelle("Classe 1");
  ed->SetColor(0xF0F0F0);
  ed->SetCouleurSelection(0xC08040);
  ed->SetDomaineActif(D::Plage(1, 44));
  ed->SetDomaine(Semaines({3, 4, 5, 6, 7, 8, 12, 13, 14, 20, 21, 22, 23, 30, 31}));
  ed->SetDomaineFerie(Semaines({9, 10, 17, 18, 26}));
  ed->SetDomaineCroix(Semaines({10, 22}));
  ed->SetDomaineCroixSouple(Semaines({27}));
  ed->SetDomaineNumerote(Semaines({3, 4, 5, 6, 7, 8, 12, 13, 14, 20, 21, 22, 23, 30, 31}));
  ed->SetDomaineVerrouille(Semaines({1, 2}));
  ed->SetDomaineSecondaire(Semaines({33, 34, 35}));
  auto* periodes = new TQLSkinCustomDomaine(&fenetre);
  periodes->SetDatePremierJour(EncoderDate(2025, 9, 1));
  periodes->setGeometry(0, 64, 760, 60);
  periodes->SetModeEdition(mePeriode);
  periodes->SetLibelle("Périodes");
  periodes->SetDomainePeriodes(Semaines({14, 27, 40}));
  periodes->SetDomaineFerie(Semaines({9, 10, 17, 18}));
  periodes->SurAccederNomPeriode = [](QObject*, int32_t s) { return "Période débutant en " + std::to_string(s); };
  periodes->SurAccederAbreviationPeriode = [](QObject*, int32_t s) { return "P" + std::to_string(s); };
  // The lock button, and a skin without pictures of its own: both buttons
  // show the program's pictures.
  ed->SetSurClickVerrou([](QObject*) {});
  ed->SurClickBouton = [](QObject*) {};
  EXPECT_EQ(ed->BoutonPeriode()->Bande(), nullptr);
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(2));
  ed->SetQLSkinData(&skin);
  fenetre.show();
  periodes->Disposer();
  ed->Disposer();
  EXPECT_EQ(periodes->Marqueurs().size(), 4u);
  ASSERT_NE(ed->BoutonPeriode()->Bande(), nullptr);
  EXPECT_TRUE(ed->BoutonPeriode()->Caption().isEmpty());
  ASSERT_NE(ed->PanneauVerrou()->findChild<TQLFlatBoutonImage*>(), nullptr);
  EXPECT_NE(ed->PanneauVerrou()->findChild<TQLFlatBoutonImage*>()->Bande(), nullptr);
  EXPECT_TRUE(ed->PanneauVerrou()->isVisible());
  const QImage image = fenetre.grab().toImage();
  ASSERT_TRUE(vt::essai::GarderCapture(image, "editeur_semaines.png"));
  // The buttons, four times larger, to look at.
  const QRect boutons = ed->BoutonPeriode()->geometry().translated(ed->BoutonPeriode()->parentWidget()->mapTo(&fenetre, QPoint()))
                            .united(ed->PanneauVerrou()->geometry().translated(ed->mapTo(&fenetre, QPoint())));
  ASSERT_TRUE(vt::essai::GarderCapture(image.copy(boutons.adjusted(-4, -4, 4, 4)).scaled(boutons.size() * 4 + QSize(32, 32)),
                                       "editeur_semaines_boutons.png"));
  // The numbered week 3 shows 1 on the selection colour; week 10 has a cross.
  EXPECT_EQ(ed->Disposition().gauche, 95);
}

// The month strip names each month in the part of it the strip shows: a
// first week that starts late in its month (7 or 28 December) puts the
// month's start left of the strip, which must not cut its name ("écembre");
// a part too narrow for either name shows none.
TEST_F(Editeur, LesMoisSontNommesSansEtreCoupes) {
  e->SetInfosMois(true);
  for (const int jour : {1, 7, 28}) {
    SCOPED_TRACE(jour);
    e->SetDatePremierJour(EncoderDate(2026, 12, jour));
    e->Disposer();
    QWidget* bande = e->BandeMois();
    if (jour == 28) {
      vt::essai::GarderCapture(bande->grab(), "shots-z/mois-premier-jour-28-decembre.png");
    }
    const std::vector<essai::TTextePeint> textes = essai::TEnregistreurTextes::De(bande);
    ASSERT_GE(textes.size(), 12u);
    for (const essai::TTextePeint& t : textes) {
      EXPECT_GE(t.Position.x(), 0.0) << t.Texte.toStdString() << " cut at its left";
      EXPECT_LE(t.Position.x() + t.Largeur, double(bande->width())) << t.Texte.toStdString() << " cut at its right";
    }
  }
}

// A week label in its text cell (the cell and the next cell's line): whole
// in the row's font with a margin of 4; in a narrower cell whole in a
// smaller font that keeps the same margin, never across the lines; its last
// digit only below the smallest font that reads (6 pixels) or on one digit.
TEST(LibelleSemaine, LeLibelleGardeSaMargeDansLaCellule) {
  QFont police(QStringLiteral("Arial"));
  police.setPointSize(7);
  const QString texte = QStringLiteral("52");
  const int32_t entier = QFontMetrics(police).horizontalAdvance(texte);
  QFont plancher = police;
  plancher.setPixelSize(6);
  const int32_t minimal = QFontMetrics(plancher).horizontalAdvance(texte);
  for (int32_t largeur = 1; largeur <= entier + 8; ++largeur) {
    SCOPED_TRACE(largeur);
    const TLibelleCellule l = LibelleDansCellule(texte, police, largeur, false);
    if (largeur >= entier + 4) {
      EXPECT_EQ(l.Texte, texte);
      EXPECT_EQ(QFontInfo(l.Police).pixelSize(), QFontInfo(police).pixelSize());
    } else if (largeur >= minimal + 4) {
      EXPECT_EQ(l.Texte, texte);
      EXPECT_LT(QFontInfo(l.Police).pixelSize(), QFontInfo(police).pixelSize());
      EXPECT_GE(QFontInfo(l.Police).pixelSize(), 6);
      EXPECT_LE(QFontMetrics(l.Police).horizontalAdvance(l.Texte) + 4, largeur) << "the label crosses the lines";
    } else {
      EXPECT_EQ(l.Texte, QStringLiteral("2"));
    }
  }
  // On one digit, or a label of one character, whatever the width.
  const struct {
    const char* texte;
    int32_t largeur;
    bool sur1Chiffre;
    const char* attendu;
  } cas[] = {{"52", entier + 8, true, "2"}, {"52", 3, true, "2"}, {"7", 2, false, "7"}, {"7", 20, false, "7"}};
  for (const auto& c : cas) {
    const TLibelleCellule l = LibelleDansCellule(QString::fromLatin1(c.texte), police, c.largeur, c.sur1Chiffre);
    EXPECT_EQ(l.Texte, QString::fromLatin1(c.attendu)) << c.texte << " in " << c.largeur;
  }
}

struct Objet : ::testing::Test {
  void SetUp() override {
    o = std::make_unique<TQLSkinObjetDomaine>(nullptr, [this] { return temps; });
    for (int i = 1; i <= o->NombreDomaines(); ++i) {
      auto* s = new QWidget;
      s->resize(10, 1);
      o->SetSeparateur(i, s);
    }
    o->resize(906, 120);
    o->show();
  }
  uint64_t temps = 0;
  std::unique_ptr<TQLSkinObjetDomaine> o;
};

TEST_F(Objet, EmpilementEtListeDesCalendriers) {
  o->SetNombreDomaines(4);
  for (int i = 2; i <= 4; ++i) {
    auto* s = new QWidget;
    s->resize(10, 1);
    o->SetSeparateur(i, s);
  }
  o->SetOptionDomaine(OdEdition);
  o->resize(906, 80);
  o->Disposer();
  EXPECT_EQ(o->Conteneur()->geometry(), QRect(1, 1, 881, 79));
  EXPECT_EQ(o->PanneauCalendrier()->geometry(), QRect(786, 62, 120, 18));
  // Editor 1 lies at the bottom, the others above it.
  EXPECT_LT(o->Domaine(2)->y(), o->Domaine(1)->y());
  EXPECT_LT(o->Domaine(4)->y(), o->Domaine(3)->y());
  EXPECT_EQ(o->Domaine(1)->geometry().bottom(), 78);

  std::vector<int> changes;
  o->SurChangeCalendrier = [&](QObject*, int32_t i) { changes.push_back(i); };
  o->SetNombreCalendriers(3);
  EXPECT_EQ(o->ListeCalendriers()->count(), 3);
  EXPECT_EQ(o->ListeCalendriers()->itemText(2), "3");
  o->SetItemIndexCalendriers(2);
  EXPECT_EQ(o->ItemIndexCalendriers(), 2);
  o->SetItemIndexCalendriers(7);  // beyond the entries: the index stays
  EXPECT_EQ(o->ItemIndexCalendriers(), 2);
  EXPECT_EQ(changes, (std::vector<int>{2, 2}));
  o->SetNombreCalendriers(2);
  EXPECT_EQ(o->ItemIndexCalendriers(), 0);
  o->SetNombreCalendriers(0);
  EXPECT_EQ(o->ListeCalendriers()->count(), 0);
  EXPECT_EQ(o->ItemIndexCalendriers(), -1);
}

// Every editor takes the object's bevels, at its creation and at each
// change; before, the editors kept none whatever the screen asked.
TEST_F(Objet, LesBiseauxDeLObjetVontAChaqueEditeur) {
  EXPECT_EQ(o->DomaineBevelInner(), TBiseau::Aucun);
  EXPECT_EQ(o->DomaineBevelOuter(), TBiseau::Releve);
  for (int i = 1; i <= o->NombreDomaines(); ++i) {
    EXPECT_EQ(o->Domaine(i)->BevelInner(), TBiseau::Aucun) << i;
    EXPECT_EQ(o->Domaine(i)->BevelOuter(), TBiseau::Releve) << i;
  }
  const QImage releve = o->Domaine(1)->grab().toImage();
  o->SetDomaineBevelOuter(TBiseau::Aucun);
  o->SetDomaineBevelInner(TBiseau::Abaisse);
  for (int i = 1; i <= o->NombreDomaines(); ++i) {
    EXPECT_EQ(o->Domaine(i)->BevelOuter(), TBiseau::Aucun) << i;
    EXPECT_EQ(o->Domaine(i)->BevelInner(), TBiseau::Abaisse) << i;
  }
  o->SetDomaineBevelInner(TBiseau::Aucun);
  EXPECT_NE(o->Domaine(1)->grab().toImage(), releve) << "the raised bevel is drawn";
  o->SetNombreDomaines(2);  // editors made afterwards take them too
  EXPECT_EQ(o->Domaine(2)->BevelOuter(), TBiseau::Aucun);
  EXPECT_EQ(o->Domaine(2)->BevelInner(), TBiseau::Aucun);
}

TEST_F(Objet, LesSemainesSurligneesSontEncadreesSurChaqueEditeur) {
  o->SetSemainesSurlignees(Semaines({3, 5}));
  o->SetNombreDomaines(3);  // an editor added later frames them too
  o->resize(906, 240);
  o->Disposer();
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(o->Domaine(i)->DomaineSurligne(), Semaines({3, 5})) << i;
  TQLSkinCustomDomaine* e = o->Domaine(1);
  e->SetDomaine(Semaines({3, 4}));
  auto bord = [e](int32_t s) {
    const QRect r = e->Rangee()->RectCellule(s);
    const QImage image = e->Rangee()->grab().toImage();
    return image.pixelColor(r.left() + 1, r.center().y());
  };
  const QColor surlignage = e->Rangee()->palette().color(QPalette::Active, QPalette::Highlight);
  EXPECT_EQ(bord(3), surlignage) << "chosen and framed";
  EXPECT_EQ(bord(5), surlignage) << "not chosen, framed";
  EXPECT_NE(bord(4), surlignage);
  vt::essai::GarderCapture(e->grab(), "objet_semaines_surlignees.png");
  o->SetSemainesSurlignees({});
  EXPECT_NE(bord(3), surlignage) << "emptied: the frame goes";
}

TEST_F(Objet, MenusDeRaccourcisSurLEditeurCourant) {
  o->SetOptionDomaine(OdEdition);
  TQLSkinCustomDomaine* e = o->Domaine(2);
  e->SetDomaineActif(D::Plage(1, 30));
  e->SetDomaine(Semaines({2, 40}));
  e->SetDomaineSecondaire(Semaines({5, 45}));
  std::vector<std::string> evenements;
  o->SurPreModificationDomaine = [&](QObject*, int32_t k) { evenements.push_back("pre " + std::to_string(k)); };
  o->SurPostModificationDomaine = [&](QObject*, int32_t k) { evenements.push_back("post " + std::to_string(k)); };
  o->SurClickBoutonDomaine = [&](QObject*, TypeBoutonDomaine b) {
    evenements.push_back("bouton " + std::to_string(int(b)) + (o->Domaine(2)->AffectationEnCours() ? " affecte" : ""));
  };
  // The editor's button makes it current and builds its menu.
  e->ClickBouton();
  EXPECT_EQ(o->ItemIndexDomaines(), 2);
  ASSERT_FALSE(e->MenuBouton()->actions().isEmpty());
  e->MenuBouton()->hide();
  o->ClickMenuDomaine(BoutonP3);
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[26..30,40]");
  EXPECT_EQ(DomaineEnTexte(e->DomaineSecondaire()), "[45]");
  EXPECT_FALSE(e->AffectationEnCours());
  EXPECT_EQ(evenements, (std::vector<std::string>{"pre 2", "bouton 4 affecte", "post 2"}));
  EXPECT_EQ(o->TexteBoutonEdition(e), "");
  o->ClickMenuDomaine(BoutonR);
  EXPECT_EQ(o->TexteBoutonEdition(e), "");  // week 40 is inert and stays
  e->SetDomaineActif(DomainePlein);
  o->ClickMenuDomaine(BoutonP4);
  EXPECT_EQ(o->TexteBoutonEdition(e), "Période 4, Période 5");

  // An editor with no active week and no value cannot become current.
  o->Domaine(3)->SetDomaineActif({});
  o->Domaine(3)->SetValeurMinimale(0);
  o->Domaine(3)->SetValeurMaximale(0);
  o->SetItemIndexDomaines(3);
  EXPECT_EQ(o->ItemIndexDomaines(), 2);
}

TEST_F(Objet, LaValidationClignoteEtLAnnulationRendLesSemaines) {
  TQLSkinCustomDomaine* e = o->Domaine(1);
  e->SetDomaine(Semaines({1, 2}));
  o->SetItemIndexDomaines(1);
  o->DebuterValidation();
  EXPECT_TRUE(o->EnValidation());
  const QColor avant = o->BoutonAnnuler()->palette().color(QPalette::ButtonText);
  temps += 300;
  o->Clignotement().Verifier();
  const QColor vert = o->BoutonAnnuler()->palette().color(QPalette::ButtonText);
  EXPECT_NE(vert, avant);
  EXPECT_EQ(vert, QColor(0, 128, 0));
  temps += 300;
  o->Clignotement().Verifier();
  EXPECT_EQ(o->BoutonAnnuler()->palette().color(QPalette::ButtonText), QColor(255, 255, 0));
  e->SetDomaine(Semaines({9}));
  bool refuse = true;
  o->SurClickAnnuler = [&](QObject*) { return !refuse; };
  o->ClickAnnuler();
  EXPECT_TRUE(o->EnValidation());  // refused: validation goes on
  refuse = false;
  o->ClickAnnuler();
  EXPECT_FALSE(o->EnValidation());
  EXPECT_EQ(DomaineEnTexte(e->Domaine()), "[1..2]");
  EXPECT_EQ(o->BoutonAnnuler()->palette().color(QPalette::ButtonText), QColor(Qt::black));
}

TEST_F(Objet, LaDefinitionRendLesLibellesEditables) {
  o->SetOptionDomaine(OdDefinition);
  EXPECT_TRUE(o->Domaine(1)->LibelleEditable());
  std::vector<std::string> libelles;
  o->SurModificationLibelle = [&](QObject*) { libelles = o->LibelleDomaines(); };
  QLineEdit* champ = o->Domaine(2)->ChampLibelle();
  champ->setText("Nouveau");
  QFocusEvent perte(QEvent::FocusOut);
  QApplication::sendEvent(champ, &perte);
  ASSERT_EQ(libelles.size(), 5u);
  EXPECT_EQ(libelles[1], "Nouveau");
  // One week in two from the current editor's first week.
  o->Domaine(1)->SetDomaine(Semaines({3, 4, 5, 6, 7}));
  o->SetItemIndexDomaines(1);
  o->ClickMenuDomaine(3);
  EXPECT_EQ(DomaineEnTexte(o->Domaine(1)->Domaine()), "[3,5,7]");
  o->SetNombreDomaines(2);
  EXPECT_FALSE(o->Domaine(1)->LibelleEditable());
}

// A skin set on the control reaches its editors: the border, months,
// separators and both buttons take the skin's colours and pictures; the
// unselected cells a shade that stands apart from the platform colour. An
// editor made later under the skinned control takes the skin when it paints.
TEST_F(Objet, UnSkinGagneLesEditeursEtLeursBoutons) {
  TQLbsSkinData skin;
  const TJeuxCouleurs jeu = JeuCouleurs(5);
  skin.SetSkinJeuxCouleurs(jeu);
  QImage image(54, 18, QImage::Format_RGB32);
  image.fill(Qt::darkBlue);
  skin.AjouterImage(image, "BtnPeriodeSkine", nullptr, false);
  skin.AjouterImage(image, "Btn3PointsPetit", nullptr, false);
  o->Domaine(1)->SetColor(0x202020);
  // The calendar button shows ours (five states of 17 pixels) until the skin gives its own.
  ASSERT_NE(o->BoutonCalendrier()->Bande(), nullptr);
  ASSERT_EQ(o->BoutonCalendrier()->Bande()->Largeur(), 85);
  o->SetQLSkinData(&skin);

  EXPECT_EQ(o->Arrondi().CouleurBordure().CouleurActive(), jeu.Teinte(6));
  EXPECT_EQ(o->Arrondi().CouleurBordure().CouleurInactive(), jeu.Teinte(6));
  EXPECT_EQ(o->CouleurFondMois(), jeu.Teinte(3));
  EXPECT_EQ(o->Separateur(2)->palette().color(QPalette::Window), VersQColor(jeu.Teinte(7)));
  ASSERT_NE(o->BoutonCalendrier()->Bande(), nullptr);
  EXPECT_EQ(o->BoutonCalendrier()->Bande()->Largeur(), 54);
  for (int i = 1; i <= o->NombreDomaines(); ++i) {
    SCOPED_TRACE(i);
    TQLSkinCustomDomaine* e = o->Domaine(i);
    EXPECT_EQ(e->GetQLSkinData(), &skin);
    EXPECT_EQ(e->CouleurFondMois(), jeu.Teinte(3));
    EXPECT_NE(e->BoutonPeriode()->Bande(), nullptr);
    // White text reads on the dark editor: its unselected weeks are the lightest shade.
    EXPECT_EQ(e->CouleurNonSelection(), jeu.Teinte(i == 1 ? 1 : 4));
  }
  // New separators take the skin's colour too.
  o->SetNombreDomaines(2);
  EXPECT_EQ(o->Separateur(2)->palette().color(QPalette::Window), VersQColor(jeu.Teinte(7)));

  auto* tard = new TQLSkinCustomDomaine(o->Conteneur());
  EXPECT_FALSE(tard->EstSkinne());
  tard->resize(600, 30);
  tard->grab();
  EXPECT_EQ(tard->GetQLSkinData(), &skin);
  EXPECT_EQ(tard->CouleurFondMois(), jeu.Teinte(3));
  delete tard;

  // As a screen shows it: thin separators, labels, chosen weeks, calendars.
  auto* fin = new QWidget;
  fin->resize(10, 1);
  o->SetSeparateur(2, fin);
  o->SetOptionDomaine(OdEdition);
  o->SetLibelleDomaines({"Cours", "Classe"});
  o->Domaine(1)->SetDomaine(Semaines({1, 2, 3, 4, 5, 10, 11, 12}));
  o->Domaine(2)->SetDomaine(Semaines({5, 6, 7, 8}));
  o->SetNombreCalendriers(3);
  o->resize(906, 60);
  o->Disposer();
  ASSERT_TRUE(vt::essai::GarderCapture(o->grab(), "objet_semaines_skin.png"));
}

// The calendar button paints only its picture. Without a skin (the main
// window gives the control none) and with the program's skins, which hold no
// pictures, it shows ours: three dots on a button face, on the square the
// layout gives it. A skin's own picture replaces it, and ours comes back when
// a skin without one follows.
TEST_F(Objet, LeBoutonCalendrierMontreTroisPointsSansImageDuSkin) {
  o->SetOptionDomaine(OdEdition);
  o->resize(906, 80);
  TQLFlatBoutonImage* bouton = o->BoutonCalendrier();
  auto points = [&](const char* chemin) {
    o->Disposer();
    EXPECT_EQ(bouton->geometry(), QRect(95, 0, 17, 17));
    const QImage image = bouton->grab().toImage();
    EXPECT_TRUE(vt::essai::GarderCapture(image.scaled(image.size() * 8), chemin));
    // Across the middle: a light face and dark dots apart from each other.
    int n = 0;
    bool encre = false;
    for (int x = 0; x < image.width(); ++x) {
      const bool sombre = qGray(image.pixel(x, 9)) < 128;
      if (sombre && !encre) ++n;
      encre = sombre;
    }
    EXPECT_GT(qGray(image.pixel(2, 9)), 200);
    return n;
  };
  EXPECT_EQ(points("objet_semaines_calendrier_sans_skin.png"), 3);

  TQLbsSkinData programme;
  programme.SetSkinJeuxCouleurs(JeuCouleurs(2));
  o->SetQLSkinData(&programme);
  EXPECT_EQ(points("objet_semaines_calendrier_skin.png"), 3);

  TQLbsSkinData avecImage;
  QImage propre(85, 17, QImage::Format_RGB32);
  propre.fill(Qt::white);
  avecImage.AjouterImage(propre, "Btn3PointsPetit", nullptr, false);
  o->SetQLSkinData(&avecImage);
  EXPECT_EQ(points("objet_semaines_calendrier_image_du_skin.png"), 0);
  TQLbsSkinData autre;
  o->SetQLSkinData(&autre);
  EXPECT_EQ(points("objet_semaines_calendrier_retour.png"), 3);
}

// The host draws the calendar entries when it asks to; otherwise each entry
// shows its text at the left of its rectangle. A double click on the hidden
// caption asks the host to edit.
TEST_F(Objet, EntreesDeCalendrierEtDoubleClicSurLaLegende) {
  o->SetNombreCalendriers(3);
  QAbstractItemDelegate* dessin = o->ListeCalendriers()->itemDelegate();
  ASSERT_NE(dessin, nullptr);
  QImage image(120, 18, QImage::Format_RGB32);
  QStyleOptionViewItem option;
  option.rect = image.rect();
  option.state = QStyle::State_Enabled;
  option.palette.setColor(QPalette::Base, Qt::white);
  option.palette.setColor(QPalette::Text, Qt::black);
  option.font = o->ListeCalendriers()->font();
  const QModelIndex deuxieme = o->ListeCalendriers()->model()->index(1, 0);
  auto peindre = [&] {
    image.fill(Qt::green);
    QPainter p(&image);
    dessin->paint(&p, option, deuxieme);
  };
  // Unassigned: the rectangle is filled and "2" written 2 pixels in, at the top.
  peindre();
  EXPECT_EQ(image.pixelColor(100, 9), QColor(Qt::white));
  int encre = 0, gaucheEncre = image.width();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        ++encre;
        gaucheEncre = std::min(gaucheEncre, x);
      }
  EXPECT_GT(encre, 0);
  EXPECT_GE(gaucheEncre, 2);
  EXPECT_LT(gaucheEncre, 12);

  int index = -1;
  QRect rect;
  o->SurDrawItemCalendrier = [&](QPainter& p, int32_t i, const QRect& r, QStyle::State) {
    index = i;
    rect = r;
    p.fillRect(r, Qt::red);
  };
  peindre();
  EXPECT_EQ(index, 1);
  EXPECT_EQ(rect, image.rect());
  EXPECT_EQ(image.pixelColor(60, 9), QColor(Qt::red));

  // The closed list shows its chosen entry as the host draws it, not the
  // entry's number written over it.
  o->resize(906, 60);
  o->Disposer();
  o->SetItemIndexCalendriers(2);
  index = -1;
  const QImage ferme = o->ListeCalendriers()->grab().toImage();
  EXPECT_EQ(index, 2);
  ASSERT_FALSE(rect.isEmpty());
  EXPECT_TRUE(o->ListeCalendriers()->rect().contains(rect));
  EXPECT_EQ(ferme.pixelColor(rect.center()), QColor(Qt::red));

  int editions = 0;
  o->SurClickEditer = [&](QObject* s) {
    EXPECT_EQ(s, o.get());
    ++editions;
  };
  // The caption lies out of view: its events are sent to it straight.
  auto souris = [&](QEvent::Type type) {
    QMouseEvent e(type, QPointF(0, 0), o->LegendeCalendrier()->mapToGlobal(QPointF(0, 0)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o->LegendeCalendrier(), &e);
  };
  souris(QEvent::MouseButtonPress);
  EXPECT_EQ(editions, 0);
  souris(QEvent::MouseButtonDblClick);
  EXPECT_EQ(editions, 1);
}

}  // namespace
}  // namespace vt
