// The prints of the courses of a resource over three teachers placed every
// day: the cumulated course list and the timetable as a list written to PDF
// from the panel's run button (pdfinfo, qpdf, a page rendered), the two
// prints switched with their own saved settings, the day lists following
// the weeks, and the road from the print definitions' choice screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "printing/product/PortsImpression.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "tests/printing/listes/ExecutionEnPDF.h"
#include "tests/printing/product/EmploisEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ImpCoursDeRessource : public ImpressionEmplois {
 protected:
  void SetUp() override {
    ImpressionEmplois::SetUp();
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
    ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(1, 2));
    affichage_ = std::make_unique<TFicheAffichageCoursDeRessource>(nullptr, 3);
  }
  void TearDown() override {
    affichage_.reset();
    PortsImpression().EntreesListe = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  // The screen of the teachers' key, built, printing to PDF only into that file.
  static void Ouvrir(TFicheImpCoursDeRessource& f, TProprietes* p, const uint8_t* mode) {
    f.FixerDefinition({"PROFESSEURS", "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, p, mode);
    f.show();
    QApplication::processEvents();
  }
  // Runs the screen's print into a PDF file; its page count (-1 without the tools).
  int32_t ImprimerPDF(TFicheImpCoursDeRessource& f, const QString& nom) {
    const QString fichier = dossier_.path() + "/" + nom + ".pdf";
    return ExecuterEnPDFVerifie(f, fichier, nom);
  }

  std::unique_ptr<TFicheAffichageCoursDeRessource> affichage_;
  QTemporaryDir dossier_;
};

// The paper copies of a diploma's list follow the mail options: none for
// the mail alone; the people without an address, or everyone, of the kinds
// mailed; each person once.
TEST(CopiesDiplome, SelonLesOptionsDuCourrier) {
  using C = std::vector<std::pair<uint32_t, uint32_t>>;  // (student, teacher)
  const std::vector<uint32_t> enseignants{11, 12, 11}, etudiants{21, 22};
  // 12 and 22 have an address.
  auto adresse = [](uint32_t r, uint8_t) { return r == 12 || r == 22 ? std::string("x@y.fr") : std::string(); };
  const uint8_t P = 1 << kDestinataireProfesseur, E = 1 << kDestinataireEleve;
  struct Cas {
    const char* nom;
    uint8_t mode, destinataires;
    C attendu;
  } cas[] = {
      {"the mail alone", kModeEmailSeul, uint8_t(P | E), {}},
      {"those without an address", kModeEmailEtImpressionSansAdresse, uint8_t(P | E), {{0, 11}, {21, 0}}},
      {"everyone", kModeEmailEtImpression, uint8_t(P | E), {{0, 11}, {0, 12}, {21, 0}, {22, 0}}},
      {"teachers only", kModeEmailEtImpression, P, {{0, 11}, {0, 12}}},
      {"students only", kModeEmailEtImpressionSansAdresse, E, {{21, 0}}},
  };
  for (const Cas& c : cas) {
    TOptionsEmail o;
    o.Mode = c.mode;
    o.Destinataires = c.destinataires;
    C copies;
    for (const coursressource::TDestinataireCopie& d : CopiesDuDiplome(o, enseignants, etudiants, adresse))
      copies.push_back({d.Etudiant, d.Enseignant});
    EXPECT_EQ(copies, c.attendu) << c.nom;
  }
}

TEST_F(ImpCoursDeRessource, ListeCumuleeEtEmploiDuTempsEnListeEnPDF) {
  TProprietes proprietes;
  {
    const uint8_t cumul = 0;
    TFicheImpCoursDeRessource f;
    Ouvrir(f, &proprietes, &cumul);
    ASSERT_EQ(f.ModeImpression(), 0);
    EXPECT_TRUE(f.BoutonCumul()->isChecked());
    vt::essai::GarderCapture(f.grab(), "fiche_cours_ressource.png");
    // One teacher a page: three pages.
    const int32_t pages = ImprimerPDF(f, "cours_cumules");
    if (pages >= 0) {
      EXPECT_EQ(pages, 3);
    }
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.done(QDialog::Accepted);
  }
  EXPECT_EQ(proprietes.LireCardinal("ListeCoursAImprimer", 9), 0u);
  {
    const uint8_t liste = 1;
    TFicheImpCoursDeRessource f;
    Ouvrir(f, &proprietes, &liste);
    ASSERT_EQ(f.ModeImpression(), 1);
    const int32_t pages = ImprimerPDF(f, "emploi_en_liste");
    if (pages >= 0) {
      EXPECT_EQ(pages, 3);
    }
    f.done(QDialog::Accepted);
  }
  EXPECT_EQ(proprietes.LireCardinal("ListeCoursAImprimer", 9), 1u);
}

TEST_F(ImpCoursDeRessource, ChaqueImpressionGardeSesReglages) {
  TProprietes proprietes;
  {
    TFicheImpCoursDeRessource f;
    Ouvrir(f, &proprietes, nullptr);
    ASSERT_EQ(f.ModeImpression(), 0);
    auto* unParPage = f.findChild<QCheckBox*>("CheckBoxUneRessourceParPage");
    ASSERT_TRUE(unParPage);
    EXPECT_TRUE(unParPage->isChecked());
    // The options sit on a tab not shown: clicked by their own routine.
    unParPage->click();
    EXPECT_FALSE(f.Imprimable()->Cumul.AvecUneRessourceParPage);
    // Switching saves the cumulated list's settings and shows the other print.
    f.BoutonKVD()->click();
    EXPECT_EQ(f.ModeImpression(), 1);
    EXPECT_FALSE(proprietes.LireBoolean("CoursCumules.AvecUneRessourceParPage", true));
    auto* date = f.findChild<QCheckBox*>("CheckBoxDate");
    date->click();
    EXPECT_TRUE(f.Imprimable()->KVD.AvecDate);
    f.done(QDialog::Rejected);
  }
  EXPECT_TRUE(proprietes.LireBoolean("EmploiDuTemps.AvecDate", false));
  // Reopened without a parameter: the print of the last close, each with its own settings.
  TFicheImpCoursDeRessource f;
  Ouvrir(f, &proprietes, nullptr);
  EXPECT_EQ(f.ModeImpression(), 1);
  EXPECT_TRUE(f.findChild<QCheckBox*>("CheckBoxDate")->isChecked());
  f.BoutonCumul()->click();
  EXPECT_FALSE(f.findChild<QCheckBox*>("CheckBoxUneRessourceParPage")->isChecked());
  EXPECT_FALSE(f.findChild<QCheckBox*>("CheckBoxDate")->isChecked());
  f.done(QDialog::Rejected);
}

TEST_F(ImpCoursDeRessource, JoursDeLaPeriodeSelonLesSemaines) {
  TFicheImpCoursDeRessource f;
  Ouvrir(f, nullptr, nullptr);
  // Weeks 1 and 2: the working days of week 1 to start, of week 2 to end.
  ASSERT_EQ(f.JourDebut()->count(), 6);
  EXPECT_EQ(f.JourFin()->currentIndex(), 5);
  const double fin = f.Imprimable()->Cumul.DateFin;
  EXPECT_DOUBLE_EQ(f.Imprimable()->Cumul.DateDebut, EncoderDate(2026, 9, 7));
  EXPECT_DOUBLE_EQ(fin, EncoderDate(2026, 9, 19));
  // A start chosen after the end becomes the end.
  f.FixerSemaines(D::Plage(3, 3));
  f.ChoisirJourFin(0);
  f.ChoisirJourDebut(4);
  EXPECT_DOUBLE_EQ(f.Imprimable()->Cumul.DateDebut, f.Imprimable()->Cumul.DateFin);
  // No week: both lists empty and disabled.
  f.FixerSemaines(D{});
  EXPECT_EQ(f.JourDebut()->count(), 0);
  EXPECT_FALSE(f.JourDebut()->isEnabled());
  EXPECT_FALSE(f.JourFin()->isEnabled());
  f.done(QDialog::Rejected);
}

TEST_F(ImpCoursDeRessource, DuChoixALaListeParLesDefinitions) {
  InstallerDefinitionsImpressionGraphiques();
  InstallerImpressionsCoursDeRessource();
  const auto imprimantes = ListeImprimantes();
  ListeImprimantes() = [] { return QStringList{"PDF"}; };
  // The choice screen, then the print screen it opens, each closed by the
  // user's clicks.
  bool choixVu = false, ecranVu = false;
  uint8_t modeOuvert = 9;
  // A second responder: the print screen opens inside the first one's click.
  std::unique_ptr<TRepondeur> ecranSuivant;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* choix = qobject_cast<TFicheImpChoixRessourceCours*>(w);
    ASSERT_NE(choix, nullptr) << w->metaObject()->className();
    choixVu = true;
    ecranSuivant = std::make_unique<TRepondeur>(std::deque<std::function<void(QWidget*)>>{[&](QWidget* w) {
      auto* ecran = qobject_cast<TFicheImpCoursDeRessource*>(w);
      ASSERT_NE(ecran, nullptr) << w->metaObject()->className();
      ecranVu = true;
      modeOuvert = ecran->ModeImpression();
      QTest::mouseClick(ecran->Panneau()->BoutonFermer(), Qt::LeftButton);
    }});
    QTest::mouseClick(choix->BoutonKVD(), Qt::LeftButton);
  }});
  auto& definitions = static_cast<TDefinitionImpressionClientGraphique&>(DefinitionImpressionApplication());
  EXPECT_TRUE(definitions.OuvrirFiche("PROFESSEURS.COURSRESSOURCE", nullptr));
  EXPECT_TRUE(choixVu);
  EXPECT_TRUE(ecranVu);
  EXPECT_EQ(modeOuvert, 1);
  ListeImprimantes() = imprimantes;
}

// The choice screen names the kind of its list, and its "Ne plus afficher"
// box keeps in the common options that the print opens without the choice
// for that kind: ticked again when the screen reopens, unticked gives it back.
TEST_F(ImpCoursDeRessource, ChoixNePlusAfficherParGenre) {
  TOptionsImpressionCommun& communes = DefinitionImpressionApplication().OptionsCommunes();
  {
    TFicheImpChoixRessourceCours choix;
    choix.FixerDefinition({"PROFESSEURS", "COURSRESSOURCE"}, nullptr, nullptr);
    choix.show();
    QApplication::processEvents();
    EXPECT_EQ(choix.Caption(), Q(EcrImpChoixRessourceCoursTitrePourEnseignant.Texte()));
    ASSERT_NE(choix.CheckBoxNePlusAfficher(), nullptr);
    EXPECT_FALSE(choix.CheckBoxNePlusAfficher()->isChecked());
    QTest::mouseClick(choix.CheckBoxNePlusAfficher(), Qt::LeftButton, {},
                      QPoint(6, choix.CheckBoxNePlusAfficher()->height() / 2));
    EXPECT_FALSE(communes.ChoixRessourceCours(kGenreImpProfesseur));
    EXPECT_TRUE(communes.ChoixRessourceCours(kGenreImpClasse)) << "the other kinds keep their choice";
    choix.reject();
  }
  TFicheImpChoixRessourceCours encore;
  encore.FixerDefinition({"PROFESSEURS", "COURSRESSOURCE"}, nullptr, nullptr);
  encore.show();
  QApplication::processEvents();
  EXPECT_TRUE(encore.CheckBoxNePlusAfficher()->isChecked());
  QTest::mouseClick(encore.CheckBoxNePlusAfficher(), Qt::LeftButton, {},
                    QPoint(6, encore.CheckBoxNePlusAfficher()->height() / 2));
  EXPECT_TRUE(communes.ChoixRessourceCours(kGenreImpProfesseur));
  encore.reject();
  TFicheImpChoixRessourceCours diplomes;
  diplomes.FixerDefinition({"CLASSES", "COURSRESSOURCE"}, nullptr, nullptr);
  diplomes.show();
  QApplication::processEvents();
  EXPECT_EQ(diplomes.Caption(), Q(EcrImpChoixRessourceCoursImpressionDelaListeDes.Texte() + " promotion"));
  diplomes.reject();
}

// A batch that keeps what each mail was given.
struct CourrierEnregistre : ICourrierImpression {
  std::vector<std::string> adresses, pieces;
  std::string objet;
  void AjouterDestinataire(uint8_t, const std::string&, const std::string&, const std::string& adresse) override {
    adresses.push_back(adresse);
  }
  void FixerTextes(const std::string& o, const std::string&) override { objet = o; }
  void AjouterImage(const std::string&, const std::string&, const std::string&, bool) override {}
  void AjouterImageVersionImprimable(const std::string&, const std::string&, const std::string&) override {}
  void FixerNomVersionImprimable(const std::string&) override {}
  void AjouterPieceJointe(const std::string& octets, const std::string& nom) override {
    pieces.push_back(nom);
    EXPECT_EQ(octets.rfind("%PDF", 0), 0u) << nom;
  }
};
struct LotEnregistre : ILotCourriersImpression {
  std::vector<std::unique_ptr<CourrierEnregistre>>* courriers;
  explicit LotEnregistre(std::vector<std::unique_ptr<CourrierEnregistre>>* c) : courriers(c) {}
  ICourrierImpression& NouveauCourrier() override {
    courriers->push_back(std::make_unique<CourrierEnregistre>());
    return *courriers->back();
  }
  int32_t NombreCourriers() const override { return int32_t(courriers->size()); }
  TResultatEnvoiImpression Envoyer() override { return {false, "envoyés", NombreCourriers()}; }
};

TEST_F(ImpCoursDeRessource, UnCourrierParEnseignantAvecSesPages) {
  for (auto [prof, adresse] : {std::pair{profs[0], "dupont@college.fr"}, {profs[1], "martin@college.fr"}}) {
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(prof, r));
    r.email.Definir(adresse);
    ASSERT_FALSE(Ressources()->ModifierArticle(prof, &r));
  }
  std::vector<std::string> messages;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        messages.push_back(texte);
        return int32_t(1);
      });
  std::vector<std::unique_ptr<CourrierEnregistre>> courriers;
  PortCourriersImpression().NouveauLot = [&](bool) { return std::make_unique<LotEnregistre>(&courriers); };
  struct Remettre {
    TBoiteDeDialogue avant;
    ~Remettre() {
      PortCourriersImpression() = {};
      InstallerBoiteDeDialogue(avant);
    }
  } remettre{avant};

  for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
    courriers.clear();
    TFicheImpCoursDeRessource f;
    f.Droit = [](uint8_t) { return true; };
    Ouvrir(f, nullptr, &mode);
    ASSERT_TRUE(f.CibleEmail()) << int(mode);
    f.Panneau()->BoutonDonnees(2)->click();
    f.Panneau()->ChoisirCible(kCibleMail);
    // The recipients are asked first; cancelled, nothing goes.
    bool demandes = false;
    f.AvantEmail = [&](TFicheEmailEmploi&) { demandes = true; };
    {
      TRepondeur annule({[](QWidget* w) {
        auto* d = qobject_cast<TFicheEmailEmploi*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        d->reject();
      }});
      EXPECT_FALSE(f.Imprimer(2)) << int(mode);
    }
    EXPECT_TRUE(demandes) << int(mode);
    EXPECT_TRUE(courriers.empty()) << int(mode);
    TRepondeur repondeur({[](QWidget* w) {
      auto* d = qobject_cast<TFicheEmailEmploi*>(w);
      ASSERT_NE(d, nullptr) << w->metaObject()->className();
      QTest::mouseClick(d->ButtonOK(), Qt::LeftButton);
    }});
    EXPECT_TRUE(f.Imprimer(2)) << int(mode);
    // PETIT has no address: one mail to each of the two others, with his own pages.
    ASSERT_EQ(courriers.size(), 2u) << int(mode);
    EXPECT_EQ(courriers[0]->adresses, std::vector<std::string>{"dupont@college.fr"});
    EXPECT_EQ(courriers[1]->adresses, std::vector<std::string>{"martin@college.fr"});
    ASSERT_EQ(courriers[0]->pieces.size(), 1u);
    EXPECT_NE(courriers[0]->pieces[0].find("DUPONT"), std::string::npos) << courriers[0]->pieces[0];
    EXPECT_NE(courriers[1]->pieces[0].find("MARTIN"), std::string::npos) << courriers[1]->pieces[0];
    f.done(QDialog::Rejected);
  }
  // Groups are never mailed; of the cumulated list, teachers only.
  for (auto [onglet, mode] : {std::pair{"GROUPES", uint8_t(1)}, {"CLASSES", uint8_t(0)}}) {
    TFicheImpCoursDeRessource f;
    f.Droit = [](uint8_t) { return true; };
    f.FixerDefinition({onglet, "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, nullptr, &mode);
    f.show();
    EXPECT_EQ(f.CibleEmail(), nullptr) << onglet;
    f.done(QDialog::Rejected);
  }
  // Without the print and PDF rights a diploma's print is the timetable list.
  {
    TFicheImpCoursDeRessource f;
    const uint8_t cumul = 0;
    f.Droit = [](uint8_t cible) { return cible == kCibleMail; };
    f.FixerDefinition({"CLASSES", "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, nullptr, &cumul);
    f.show();
    EXPECT_EQ(f.ModeImpression(), 1);
    EXPECT_FALSE(f.BoutonCumul()->isEnabled());
    f.done(QDialog::Rejected);
  }
  TFicheImpCoursDeRessource diplomes;
  const uint8_t liste = 1;
  diplomes.Droit = [](uint8_t) { return true; };
  diplomes.FixerDefinition({"CLASSES", "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, nullptr, &liste);
  diplomes.show();
  EXPECT_NE(diplomes.CibleEmail(), nullptr);
  diplomes.done(QDialog::Rejected);
}

// The timetable list's details read from the base: a course's head count,
// "-" for one without, and nothing when the detail is not asked for.
TEST_F(ImpCoursDeRessource, EffectifDesCoursLuDeLaBase) {
  coursressource::TOptionsKVD options;
  options.Rendu.Effectif = true;
  std::vector<coursressource::TCoursKVD> cours = SourceKVDDeLaBase(coursressource::kEnseignants, options).Cours(profs[0]);
  ASSERT_GE(cours.size(), 2u);
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(cours[0].Cours, c));
  c.effectif = 24;
  ASSERT_FALSE(Cours()->ModifierArticle(cours[0].Cours, &c));
  cours = SourceKVDDeLaBase(coursressource::kEnseignants, options).Cours(profs[0]);
  ASSERT_GE(cours.size(), 2u);
  EXPECT_EQ(cours[0].TexteEffectif, "24");
  EXPECT_EQ(cours[1].TexteEffectif, "-");
  options.Rendu.Effectif = false;
  EXPECT_EQ(SourceKVDDeLaBase(coursressource::kEnseignants, options).Cours(profs[0])[0].TexteEffectif, "");
}

// The timetable list's course information chosen in its tree: a key press
// on the memo's node puts the memo lines in the print; teachers are not
// offered in a teacher's list.
TEST_F(ImpCoursDeRessource, InformationsDesCoursChoisiesDansLArbre) {
  TProprietes proprietes;
  const uint8_t liste = 1;
  TFicheImpCoursDeRessource f;
  Ouvrir(f, &proprietes, &liste);
  auto* cadre = f.findChild<TCadreRubriquesCours*>();
  ASSERT_NE(cadre, nullptr);
  QTreeWidget* arbre = cadre->Arbre()->Arbre();
  auto noeud = [arbre](const std::string& texte) -> QTreeWidgetItem* {
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
      if (arbre->topLevelItem(i)->text(0).toStdString() == texte) return arbre->topLevelItem(i);
    return nullptr;
  };
  EXPECT_EQ(noeud(SupImpChoixRenduEnseignants.Texte()), nullptr);
  ASSERT_NE(noeud(SupImpChoixRenduDiplomes.Texte()), nullptr);
  QTreeWidgetItem* memo = noeud(SupImpChoixRenduMemo.Texte());
  ASSERT_NE(memo, nullptr);
  ASSERT_FALSE(f.Imprimable()->KVD.Rendu.Memo);
  arbre->setCurrentItem(memo);
  QTest::keyClick(arbre, Qt::Key_Space);
  EXPECT_TRUE(f.Imprimable()->KVD.Rendu.Memo);
  for (QTabWidget* onglets : f.findChildren<QTabWidget*>())
    for (int i = 0; i < onglets->count(); ++i)
      if (onglets->widget(i)->isAncestorOf(cadre)) onglets->setCurrentIndex(i);
  vt::essai::GarderCapture(f.grab(), "fiche_cours_ressource_informations.png");
  f.done(QDialog::Rejected);
}

// The print's own choices by the mouse: the cumulated list's deepest level
// (offered with the cumulated sort only), and the code in a teacher's title.
TEST_F(ImpCoursDeRessource, NiveauEtTitreChoisisALaSouris) {
  TProprietes proprietes;
  {
    const uint8_t cumul = 0;
    TFicheImpCoursDeRessource f;
    Ouvrir(f, &proprietes, &cumul);
    auto* niveau3 = f.findChild<QRadioButton*>("RadioButtonCumulNiveau3");
    ASSERT_NE(niveau3, nullptr);
    for (QRadioButton* b : f.findChildren<QRadioButton*>())
      if (b->text().toStdString() == EcrImpCoursDeRessourceTriCumul.Texte()) b->click();
    ASSERT_TRUE(niveau3->isEnabled());
    QTest::mouseClick(niveau3, Qt::LeftButton, {}, QPoint(6, niveau3->height() / 2));
    EXPECT_EQ(f.Imprimable()->Cumul.NiveauCumul, 2);
    EXPECT_TRUE(niveau3->text().contains(QString::fromUtf8("matière")));
    // Each level's picture button, darkest first, ticks its level too.
    auto* bouton4 = f.findChild<TQLFlatBoutonImage*>("SpeedButtonCumulNiveau4");
    ASSERT_NE(bouton4, nullptr);
    ASSERT_NE(bouton4->Bande(), nullptr) << "no picture loaded";
    EXPECT_EQ(bouton4->Caption(), "4");
    QTest::mouseClick(bouton4, Qt::LeftButton, {}, QPoint(bouton4->width() / 2, bouton4->height() / 2));
    EXPECT_EQ(f.Imprimable()->Cumul.NiveauCumul, 3);
    EXPECT_TRUE(f.findChild<QRadioButton*>("RadioButtonCumulNiveau4")->isChecked());
    // The chronological sort has no levels: buttons and radios are off.
    for (QRadioButton* b : f.findChildren<QRadioButton*>())
      if (b->text().toStdString() == EcrImpCoursDeRessourceTriChronologique.Texte()) b->click();
    EXPECT_FALSE(bouton4->isEnabled());
    EXPECT_FALSE(niveau3->isEnabled());
    f.done(QDialog::Rejected);
  }
  const uint8_t liste = 1;
  TFicheImpCoursDeRessource f;
  Ouvrir(f, &proprietes, &liste);
  ASSERT_FALSE(f.Imprimable()->KVD.AvecCodeEnseignant);
  QCheckBox* code = f.findChildren<QCheckBox*>("CheckBoxTitre").value(0);
  ASSERT_NE(code, nullptr);
  QTest::mouseClick(code, Qt::LeftButton, {}, QPoint(6, code->height() / 2));
  EXPECT_TRUE(f.Imprimable()->KVD.AvecCodeEnseignant);
  f.done(QDialog::Rejected);
}

// The mails' header frame sits on the panel's e-mail tab wherever the print
// may be mailed, and keeps its tab choice with the print's settings.
TEST_F(ImpCoursDeRessource, EnTeteDesMailsSelonLeGenreEtLImpression) {
  struct Cas {
    const char* onglet;
    uint8_t mode;
    bool droit, cadre, visible;
  };
  const Cas cas[] = {{"PROFESSEURS", 0, true, true, true},  {"PROFESSEURS", 1, true, true, true},
                     {"CLASSES", 0, true, true, false},     {"CLASSES", 1, true, true, true},
                     {"GROUPES", 1, true, false, false},    {"PROFESSEURS", 1, false, false, false}};
  for (const Cas& c : cas) {
    TProprietes proprietes;
    TFicheImpCoursDeRessource f;
    const bool droit = c.droit;
    f.Droit = [droit](uint8_t cible) { return cible != kCibleMail || droit; };
    f.FixerDefinition({c.onglet, "COURSRESSOURCE", "IMPCOURSDERESSOURCE"}, &proprietes, &c.mode);
    f.show();
    QApplication::processEvents();
    const std::string cas = std::string(c.onglet) + " " + std::to_string(c.mode) + (c.droit ? "" : " sans droit");
    ASSERT_EQ(f.CadreEmail() != nullptr, c.cadre) << cas;
    if (!f.CadreEmail()) {
      f.done(QDialog::Rejected);
      continue;
    }
    EXPECT_TRUE(f.Panneau()->PageParametresEmail()->isAncestorOf(f.CadreEmail())) << cas;
    EXPECT_EQ(!f.CadreEmail()->parentWidget()->isHidden(), c.visible) << cas;
    if (c.visible) f.CadreEmail()->Onglet = 1;
    f.done(QDialog::Rejected);
    if (c.visible) {
      EXPECT_EQ(proprietes.LireInteger(std::string(c.mode == 0 ? "CoursCumules" : "EmploiDuTemps") +
                                           ".FrameEnTeteEmail.Onglet",
                                       9),
                1)
          << cas;
    }
  }
}

// Weeks with a gap print the calendar band: years, months, the slanted
// ranges of days and the week numbers above the titles.
TEST_F(ImpCoursDeRessource, BandeCalendrierDesSemainesDiscontinues) {
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::DepuisEntier64((1ull << 1) | (1ull << 2) | (1ull << 4)));
  TProprietes proprietes;
  proprietes.DefinirValeur("CoursCumules", ValeurPropDepuisProprietes(new TProprietes()));
  proprietes.DefinirValeur("CoursCumules.AvecDate", ValeurPropDepuisBoolean(true));
  proprietes.DefinirValeur("CoursCumules.AvecNumeroSemaine", ValeurPropDepuisBoolean(true));
  const uint8_t cumul = 0;
  TFicheImpCoursDeRessource f;
  Ouvrir(f, &proprietes, &cumul);
  ASSERT_TRUE(f.Imprimable()->Cumul.AvecDate);
  ASSERT_TRUE(f.Imprimable()->Cumul.AvecNumeroSemaine);
  const int32_t pages = ImprimerPDF(f, "cours_cumules_bande");
  if (pages >= 0) {
    EXPECT_EQ(pages, 3);
  }
  f.done(QDialog::Accepted);
}

}  // namespace
}  // namespace vt::essai
