// The student list as a planner uses it: students typed on the creation row
// (a name, a first name, a birth date, a sex), the refusals of what cannot
// be stored, the filter by diploma and by group, and the names' colours.

#include "tests/AttenteQt.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeGroupe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <deque>
#include <set>
#include <functional>

#include "base/temps/Jours.h"
#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/resources/rules/ReglesEleves.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "screens/resources/commands/CivilitesListe.h"
#include "screens/selection/FicheSelection.h"
#include "services/impl/ServicesCurriculumReference.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieDate.h"

namespace vt::essai {
namespace {

class ListeEtudiantsEssai : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ConstruireTableColonnes(false);
    a = NouvelleClasse("A1");
    durand = Etudiant("DURAND");
    martin = Etudiant("MARTIN");
    Inscrire(durand, a);
    FiltreEleves() = {};
    EnregistrerListeEtudiants();
    fiche = std::make_unique<TFicheListeEtudiants>(nullptr);
    fiche->resize(900, 400);
    fiche->Activer();
    fiche->Actualiser(false);
    fiche->show();
    pilote_.setInterval(10);
    QObject::connect(&pilote_, &QTimer::timeout, [this] { Piloter(); });
  }
  void TearDown() override {
    pilote_.stop();
    fiche.reset();
    PortsTriEleves().Lignes = {};
    PortsTriEleves().ReselectionnerEleves = {};
    FiltreEleves() = {};
    DetruireTableColonnes();
    ViderInfosListes();
    BaseEleves::TearDown();
  }
  // Each step answers the entry that opens next: a text typed and Return,
  // or a date given and Return; or a text typed, then a click on a cell of
  // the creation row in place of Return.
  struct Etape {
    QString texte;
    TDateTime date = 0;
    QString frappes{};  // a date typed key by key into the date entry
    const char* clic = nullptr;
  };
  void Piloter() {
    if (etapes_.empty()) return pilote_.stop();
    QWidget* hote = fiche->Liste()->Liste()->viewport();
    const bool date = etapes_.front().date != 0 || !etapes_.front().frappes.isEmpty();
    for (auto* d : hote->findChildren<TChampsSkinSaisieDate*>())
      if (d->isVisible() && date) {
        const Etape etape = etapes_.front();
        etapes_.pop_front();
        if (etape.frappes.isEmpty()) d->setDate(DateQt(etape.date));
        else QTest::keyClicks(d, etape.frappes);
        QTest::keyClick(d, Qt::Key_Return);
        return;
      }
    for (QLineEdit* e : hote->findChildren<QLineEdit*>()) {
      if (!e->isVisible() || qobject_cast<QDateEdit*>(e->parentWidget())) continue;
      if (date) return;
      const Etape etape = etapes_.front();
      etapes_.pop_front();
      vus.push_back(e->text());
      e->clear();
      QTest::keyClicks(e, etape.texte);
      if (etape.clic) CliquerCreation(etape.clic);
      else QTest::keyClick(e, Qt::Key_Return);
      return;
    }
  }
  // The cell of a column on the creation row (grid row 1) clicked.
  void CliquerCreation(const char* colonne) {
    TKvdStringList* l = fiche->Liste()->Liste();
    const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne(colonne)) - 1;
    const QRect cellule = l->RectangleCellule(c, l->FixedRows() - 1);
    pilote_.start();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
  }
  void Creer(std::deque<Etape> etapes) {
    boites.clear();
    vus.clear();
    etapes_ = std::move(etapes);
    CliquerCreation("ColEleveNom");
    VT_ATTENDRE_VRAI(etapes_.empty(), 3000);
    QTest::qWait(50);
  }
  uint32_t Cherche(const std::string& nom, const std::string& prenom) {
    for (const auto& l : fiche->Lignes()) {
      TypeEleveXi e = EleveLu(l.Eleve);
      if (e.Nom.Texte() == nom && e.Prenom.Texte() == prenom) return l.Eleve;
    }
    return 0;
  }
  std::unique_ptr<TFicheListeEtudiants> fiche;
  uint32_t a = 0, durand = 0, martin = 0;
  std::vector<QString> vus;  // the text each line entry opened with

 private:
  QTimer pilote_;
  std::deque<Etape> etapes_;
};

TEST_F(ListeEtudiantsEssai, CreationParSaisieEtRefus) {
  const TDateTime aujourdhui = std::floor(Maintenant());
  const TDateTime ne = EncoderDate(2005, 3, 12);
  ASSERT_EQ(fiche->NombreLignesDonnees(), 2);

  Creer({{"BERNARD"}, {"Lucie"}, {{}, ne}, {"F"}});
  const uint32_t bernard = Cherche("BERNARD", "Lucie");
  ASSERT_NE(bernard, 0u) << "listed at once";
  EXPECT_EQ(double{EleveLu(bernard).NaissanceDate}, ne);
  EXPECT_EQ(EleveLu(bernard).NaissanceSexe, 1);
  EXPECT_TRUE(boites.empty());
  EXPECT_EQ(FiltreEleves().item, 0) << "all students: the new one belongs to it";

  // The same name, first name and birth date: refused with its message.
  Creer({{"BERNARD"}, {"Lucie"}, {{}, ne}});
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, SupAffEleveDejaDansListe.Texte());
  EXPECT_EQ(fiche->NombreLignesDonnees(), 3);

  // A birth date in the future: refused before anything is stored.
  Creer({{"PETIT"}, {""}, {{}, aujourdhui + 30}});
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_NE(boites[0].texte.find(SupAffEleveNEstPasDateValide.Texte()), std::string::npos);
  EXPECT_EQ(Cherche("PETIT", ""), 0u);

  // A sex other than M or F: said; the student stays, with no first name.
  Creer({{"ROUX"}, {""}, {{}, ne}, {"X"}});
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0].texte, "X " + SupAffEleveNEstPasValide.Texte());
  fiche->Actualiser(false);
  EXPECT_NE(Cherche("ROUX", ""), 0u) << "created on its birth date";

  // The birth date typed key by key, separators included, as a planner types
  // it: the day's two digits move on to the month by themselves.
  Creer({{"BLANC"}, {"Lea"}, {{}, 0, "12/03/2005"}, {"F"}});
  const uint32_t blanc = Cherche("BLANC", "Lea");
  ASSERT_NE(blanc, 0u);
  EXPECT_EQ(double{EleveLu(blanc).NaissanceDate}, EncoderDate(2005, 3, 12));
}

// A click on a cell of the creation row while the creation's entries run
// takes the entry there and keeps what was typed: back to the name from the
// first name, and, the window active as in the program (the click then
// takes the focus from the entry), on to the birth date. Before, the first
// click went on to the birth date and the second stopped the creation, and
// what was typed next was lost.
TEST_F(ListeEtudiantsEssai, UnClicSurLaLigneDeCreationYMeneLaSaisie) {
  const TDateTime ne = EncoderDate(2005, 3, 12);
  Creer({{"BERNAD"}, {"Lucie", 0, {}, "ColEleveNom"}, {"BERNARD"}, {"Lucie"}, {{}, ne}, {"F"}});
  EXPECT_EQ(vus, (std::vector<QString>{"", "", "BERNAD", "Lucie", "M"}));
  EXPECT_NE(Cherche("BERNARD", "Lucie"), 0u);
  EXPECT_EQ(Cherche("BERNAD", "Lucie"), 0u);
  EXPECT_TRUE(boites.empty());

  fiche->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(fiche.get()));
  Creer({{"BLANC"}, {"Lea", 0, {}, "ColEleveNaissance"}, {{}, ne}, {"F"}});
  const uint32_t blanc = Cherche("BLANC", "Lea");
  ASSERT_NE(blanc, 0u);
  EXPECT_EQ(double{EleveLu(blanc).NaissanceDate}, ne);
  EXPECT_EQ(EleveLu(blanc).NaissanceSexe, 1);
}

// A double click on a student's civility cell opens the civility list over
// it, in name order: first the civility without a name (the student's "no
// civility"), then the one made here, "AAA"; the row double-clicked gives
// its civility to the student.
TEST_F(ListeEtudiantsEssai, CiviliteChoisieSurLaCellule) {
  Nouveau<TServiceCivilite>(base_->ListeProxiesServices(), base_.get());
  ASSERT_TRUE(ModifierNomCiviliteDansListe(0, "AAA"));
  const uint32_t civilite = XiArticleCourant(XiCivilite);
  ASSERT_NE(NumeroCiviliteVide(), 0u);
  ASSERT_EQ(XiArticleDeRang(XiCivilite, 1, IndexCiviliteNom), NumeroCiviliteVide());
  ASSERT_EQ(XiArticleDeRang(XiCivilite, 2, IndexCiviliteNom), civilite);
  // Not shown by default: the planner shows it with the column editor.
  fiche->Liste()->SetColonneVisible("ColEleveCivilite", true);
  fiche->Actualiser(false);

  int32_t lignes = 0;
  QTimer choix;
  choix.setInterval(10);
  QObject::connect(&choix, &QTimer::timeout, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    if (!f.isVisible()) return;
    choix.stop();
    TKvdStringList* l = f.ListeSelection()->Liste();
    lignes = l->RowCount() - l->FixedRows();
    const QRect ligne = l->RectangleCellule(0, l->FixedRows() + 1);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, ligne.center());
  });
  choix.start();
  TKvdStringList* l = fiche->Liste()->Liste();
  const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColEleveCivilite")) - 1;
  const QRect cellule = l->RectangleCellule(c, fiche->LigneDeLEleve(durand) + l->FixedRows() - 1);
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, cellule.center());
  VT_ATTENDRE_VRAI(lignes > 0, 3000);
  choix.stop();
  ASSERT_GE(lignes, 2);
  // Read by value: the record is packed.
  VT_ATTENDRE_EGAL(uint32_t{EleveLu(durand).Civilite}, civilite, 3000);
}

// The display of the weeks of presence: read-only, no creation row, the
// diploma columns left out and the strip of weeks last, filled on the weeks
// the student has courses.
TEST_F(ListeEtudiantsEssai, SemainesDePresence) {
  CoursPlace(a, 0, Semaines(1, 26), Semaines(1, 26));
  ASSERT_TRUE(XiLire(XiEleve, durand));
  ASSERT_EQ(SemainesPresenceEleveCourant(), Semaines(1, 26));
  fiche.reset();
  fiche = std::make_unique<TFicheListeEtudiants>(nullptr, true);
  fiche->resize(900, 300);
  fiche->Activer();
  fiche->Actualiser(false);
  fiche->show();
  TQLSkinListe* liste = fiche->Liste();
  EXPECT_GE(liste->IndiceColonne("ColElevePresents"), 0);
  EXPECT_GE(liste->IndiceColonne("ColEleveNbJoursPresent"), 0);
  for (const char* absente : {"ColEleveClasse", "ColEleveFamille", "ColEleveProprietaire", "ColEleveVisible"})
    EXPECT_LT(liste->IndiceColonne(absente), 0) << absente;
  EXPECT_FALSE(liste->Liste()->KvdOptions().Contient(TKvdOption::AvecCreation));
  EXPECT_FALSE(liste->Liste()->Editable);

  fiche->SelectionnerElements({});
  QApplication::processEvents();
  TKvdStringList* l = liste->Liste();
  const QImage image = l->viewport()->grab().toImage();
  const int32_t c = liste->PositionAffichageColonne(liste->IndiceColonne("ColElevePresents")) - 1;
  auto bleus = [&](uint32_t eleve) {
    const QRect cellule =
        l->RectangleCellule(c, fiche->LigneDeLEleve(eleve) + l->FixedRows() - 1).intersected(image.rect());
    int32_t n = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x)
        if (const QColor p = image.pixelColor(x, y); p.blue() > 150 && p.red() < 100) ++n;
    return n;
  };
  EXPECT_GT(bleus(durand), 0) << "Durand's diploma has courses";
  EXPECT_EQ(bleus(martin), 0);
  if (const char* dossier = std::getenv("VT_IMAGES_ESSAI"))
    fiche->grab().save(QString(dossier) + "/ListeEtudiantsPresence.png");

  // The titles span both title rows: no line crosses their text along the
  // top of the second row (the text's own pixels are found there).
  auto& nomAffichage = PortsColonnesProduit().NomAffichageCourant;
  const auto nomAvant = nomAffichage;
  nomAffichage = [] { return std::string("PRESENCE"); };
  ASSERT_EQ(l->FixedRows(), 2);
  const QImage titres = l->viewport()->grab().toImage();
  nomAffichage = nomAvant;
  if (const char* dossier = std::getenv("VT_IMAGES_ESSAI")) titres.save(QString(dossier) + "/TitresPresence.png");
  const int32_t colNom = liste->PositionAffichageColonne(liste->IndiceColonne("ColEleveNom")) - 1;
  const QRect bas = l->RectangleCellule(colNom, 1);
  std::set<QRgb> couleurs;
  for (int x = bas.left() + 2; x < bas.right() - 1; ++x) couleurs.insert(titres.pixel(x, bas.top()));
  EXPECT_GT(couleurs.size(), 2u) << "a line across the spanning title";

  // With the presence display's pool, each row's strip is a week editor
  // whose hint over a week tells the student's time in courses then.
  TFicheAffichageDomaineDePresence presence(nullptr, 5);
  presence.Afficher();
  l->viewport()->repaint();
  auto editeur = [&](uint32_t eleve) {
    return EditeurDePresence(fiche->LigneDeLEleve(eleve) + l->FixedRows() - 1 - l->LigneHaut() + 1);
  };
  TQLSkinCustomDomaine* bandeDurand = editeur(durand);
  ASSERT_NE(bandeDurand, nullptr);
  ASSERT_EQ(bandeDurand->parentWidget(), l->viewport());
  ASSERT_TRUE(bandeDurand->SurAccederInfoFantome);
  const std::string semaine = bandeDurand->LibelleSemaine(3);
  EXPECT_EQ(bandeDurand->SurAccederInfoFantome(bandeDurand, 3), semaine + " - de présence 1h00");
  EXPECT_EQ(bandeDurand->SurAccederInfoFantome(bandeDurand, 30), bandeDurand->LibelleSemaine(30)) << "no course then";
  TQLSkinCustomDomaine* bandeMartin = editeur(martin);
  ASSERT_NE(bandeMartin, nullptr);
  EXPECT_EQ(bandeMartin->SurAccederInfoFantome(bandeMartin, 3), semaine);
  // Painted again, an editor already in place is not placed again.
  const QRect avant = bandeDurand->geometry();
  l->viewport()->repaint();
  EXPECT_EQ(bandeDurand->geometry(), avant);
  EXPECT_TRUE(bandeDurand->isVisible());
  presence.Masquer();
}

// The filter chosen outlives the list: the next one opens on it.
TEST_F(ListeEtudiantsEssai, FiltreGardeEntreDeuxListes) {
  fiche->ComboRessources()->setCurrentIndex(3);
  ASSERT_EQ(fiche->NombreLignesDonnees(), 1);
  fiche.reset();
  EXPECT_EQ(FiltreEleves().item, 3);
  fiche = std::make_unique<TFicheListeEtudiants>(nullptr);
  fiche->Activer();
  fiche->Actualiser(false);
  EXPECT_EQ(fiche->ComboRessources()->currentIndex(), 3);
  EXPECT_EQ(fiche->NombreLignesDonnees(), 1);
}

TEST_F(ListeEtudiantsEssai, FiltreParDiplomeEtCouleursDesNoms) {
  // The diploma A1 (item 3): only Durand; the title names it.
  fiche->ComboRessources()->setCurrentIndex(3);
  ASSERT_EQ(fiche->NombreLignesDonnees(), 1);
  EXPECT_EQ(fiche->Lignes()[0].Eleve, durand);
  // By groups: none holds a diploma, so "without a group" lists both.
  fiche->ComboGenre()->setCurrentIndex(1);
  fiche->ComboRessources()->setCurrentIndex(2);
  EXPECT_EQ(fiche->NombreLignesDonnees(), 2);
  fiche->ComboGenre()->setCurrentIndex(0);
  ASSERT_EQ(fiche->NombreLignesDonnees(), 2);

  // Durand (a diploma) in black, Martin (none) in red, on rows not selected.
  fiche->SelectionnerElements({});
  QApplication::processEvents();
  TKvdStringList* l = fiche->Liste()->Liste();
  const QImage image = l->viewport()->grab().toImage();
  const int32_t c = fiche->Liste()->PositionAffichageColonne(fiche->Liste()->IndiceColonne("ColEleveNom")) - 1;
  auto rouge = [&](uint32_t eleve) {
    const int32_t ligne = fiche->LigneDeLEleve(eleve) + l->FixedRows() - 1;
    const QRect cellule = l->RectangleCellule(c, ligne).intersected(image.rect());
    int32_t rouges = 0, sombres = 0;
    for (int y = cellule.top(); y <= cellule.bottom(); ++y)
      for (int x = cellule.left(); x <= cellule.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        if (p.red() > 150 && p.green() < 90 && p.blue() < 90) ++rouges;
        if (p.red() < 80 && p.green() < 80 && p.blue() < 80) ++sombres;
      }
    return std::pair(rouges, sombres);
  };
  const auto [rougesDurand, sombresDurand] = rouge(durand);
  const auto [rougesMartin, sombresMartin] = rouge(martin);
  EXPECT_EQ(rougesDurand, 0);
  EXPECT_GT(sombresDurand, 0);
  EXPECT_GT(rougesMartin, 0);
  if (const char* dossier = std::getenv("VT_IMAGES_ESSAI"))
    fiche->grab().save(QString(dossier) + "/ListeEtudiants.png");
}

// The students panel of the group list, in the grid display of a base
// managed by students: the student list put into it shows the students of
// the selected group's components and follows the selection; folded, the
// panel lets it go.
// The student list inside a panel (the class has no meta-object of its own).
TFicheListeEtudiants* ListeDansLePanneau(QWidget* panneau) {
  for (QWidget* w : panneau->findChildren<QWidget*>())
    if (auto* l = dynamic_cast<TFicheListeEtudiants*>(w)) return l;
  return nullptr;
}

TEST_F(ListeEtudiantsEssai, PanneauDesEtudiantsDuGroupeSelectionne) {
  const uint32_t b = NouvelleClasse("B2");
  const uint32_t bernard = Etudiant("BERNARD");
  Inscrire(bernard, b);
  uint32_t g = 0;
  ASSERT_FALSE(groupes->Creer("SC", "Sciences", 0, g));
  ASSERT_FALSE(groupes->AjouterComposante(a, g));
  uint32_t lien = 0;
  {
    TPositionSauvee position(XiRelationRessources);
    ASSERT_TRUE(ExisteRelationEntreRessources(g, g));
    lien = XiArticleCourant(XiRelationRessources);
  }
  TParametresConfiguration* configuration = ParametresConfigurationDe(NetBaseApplication(ContexteParDefaut));
  ASSERT_NE(configuration, nullptr);
  const bool gestion = configuration->GestionParEleves();
  configuration->ModifierGestionParEleves(true);
  auto& nom = PortsColonnesProduit().NomAffichageCourant;
  const auto avant = nom;
  // The display's name as the groups tab gives it; the zoomed grid's frame
  // built earlier for the timetable shows no panel on the list display.
  std::string affichage = "LISTE";
  nom = [&affichage] { return affichage; };
  auto& zoom = PortAffichagesCours().ZoomOuvert;
  const auto zoomAvant = zoom;
  zoom = [] { return true; };
  InstallerListeGroupe();
  fiche.reset();
  InfosListe(GenreListeGroupes).Selection = {lien};
  {
    TFicheListeGroupe liste(nullptr);
    liste.resize(600, 500);
    liste.Activer();
    liste.show();
    EXPECT_FALSE(liste.PanneauEtudiants()->isVisible()) << "the list display";
  }
  affichage = AffichageEmploiDuTemps;
  {
    TFicheListeGroupe liste(nullptr);
    liste.resize(600, 500);
    liste.Activer();
    liste.show();
    ASSERT_TRUE(liste.PanneauEtudiants()->isVisible());
    TFicheListeEtudiants* eleves = ListeDansLePanneau(liste.PanneauEtudiants());
    ASSERT_NE(eleves, nullptr);
    EXPECT_TRUE(eleves->Integree());
    ASSERT_EQ(eleves->NombreLignesDonnees(), 1);
    EXPECT_EQ(eleves->Lignes()[0].Eleve, durand) << "the students of the group's diploma";
    EXPECT_GT(liste.PanneauEtudiants()->height(), 100) << "unfolded: half of the height";

    // Another diploma joins the group: both students.
    ASSERT_FALSE(groupes->AjouterComposante(b, g));
    ActualiserListeElevesSelection();
    EXPECT_EQ(eleves->NombreLignesDonnees(), 2);
    if (const char* dossier = std::getenv("VT_IMAGES_ESSAI"))
      liste.grab().save(QString(dossier) + "/PanneauEtudiantsGroupes.png");

    // Folded by its button: the list goes, the panel keeps a tenth.
    QTest::mouseClick(liste.BoutonPanneauEtudiants(), Qt::LeftButton);
    EXPECT_EQ(ListeDansLePanneau(liste.PanneauEtudiants()), nullptr);
    EXPECT_LT(liste.PanneauEtudiants()->height(), 60);
    QTest::mouseClick(liste.BoutonPanneauEtudiants(), Qt::LeftButton);
    EXPECT_NE(ListeDansLePanneau(liste.PanneauEtudiants()), nullptr);
  }
  PanneauEtudiantsGroupesDeplie() = true;
  PortsListeGroupes() = {};
  nom = avant;
  zoom = zoomAvant;
  configuration->ModifierGestionParEleves(gestion);
}

}  // namespace
}  // namespace vt::essai
