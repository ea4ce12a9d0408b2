// Students made on the creation row of the students' list, as a planner
// makes them in the program: the students' tab and its list chosen with the
// mouse, the row's name cell clicked, and the keys typed ahead of the entries,
// as a planner's keys wait in the window system's queue while the program is
// busy: the first name typed with the name's Return reaches the first name's
// entry. Before, those keys went into the name's entry, which had ended but
// not yet closed: the name took them and the first name's entry opened empty.

#include <QDateEdit>

#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/courses/typologies/FicheEditionListe.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class CreationEtudiantsDuProgramme : public ListeEtudiantsEssai {
 protected:
  // Keys as the window system hands them over: to the main window, which
  // gives them to the widget that has its focus.
  void Taper(const QString& texte) {
    for (QChar c : texte) {
      if (c == '\r') QTest::keyClick(ecran_->windowHandle(), Qt::Key_Return);
      else QTest::keyClick(ecran_->windowHandle(), c.toLatin1());
    }
  }
  // The listed student of that name and first name; 0 when none.
  static uint32_t Etudiant(TFicheListeEtudiants* liste, const std::string& nom, const std::string& prenom) {
    for (const auto& ligne : liste->Lignes()) {
      TypeEleveXi e{};
      if (XiLireDans(XiEleve, ligne.Eleve, &e) && e.Nom.Texte() == nom && e.Prenom.Texte() == prenom)
        return ligne.Eleve;
    }
    return 0;
  }
};

TEST_F(CreationEtudiantsDuProgramme, LePrenomTapeAvecLeRetourDuNomResteAuPrenom) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  TKvdStringList* l = liste->Liste()->Liste();
  const int32_t c = liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne("ColEleveNom")) - 1;
  ASSERT_GE(c, 0);
  const QRect nom = l->RectangleCellule(c, l->FixedRows() - 1);
  // Each entry as it opens: the line entries' texts noted; the name's gets
  // the name, its Return and the first name with its Return at once; the
  // date's a birth date; the sex's "F". Any other entry is left by Escape.
  std::vector<QString> vus;
  bool date = false;
  QPointer<QWidget> repondue;
  QTimer pilote;
  pilote.setInterval(10);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    for (QDateEdit* d : l->viewport()->findChildren<QDateEdit*>()) {
      if (!d->isVisible() || d == repondue) continue;
      repondue = d;
      date = true;
      d->setDate(QDate(2005, 3, 12));
      return Taper("\r");
    }
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == repondue || !e->isVisible()) return;
    repondue = e;
    vus.push_back(e->text());
    if (vus.size() == 1) return Taper("DUPONT\rJean\r");
    if (date && vus.size() == 2) return Taper("F\r");
    QTest::keyClick(ecran_->windowHandle(), Qt::Key_Escape);
  });
  pilote.start();
  Cliquer(l->viewport(), nom.center());
  VT_ATTENDRE_VRAI(!TChampsSaisieSimple::Ouvert() && date, 5000);
  Attendre();
  pilote.stop();
  Capturer("i156_etudiant_cree.png");
  EXPECT_NE(Etudiant(liste, "DUPONT", "Jean"), 0u) << vus.size() << " line entries";
  EXPECT_EQ(vus, (std::vector<QString>{"", "M"})) << "the name's entry, then the sex's";
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A student's civility cell double-clicked opens the civilities' picker; its
// "new" button opens their edition list, whose creation row makes a civility
// typed as a planner does.
TEST_F(CreationEtudiantsDuProgramme, UneCiviliteCreeeDepuisLaListeDesCivilites) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  // The civility column shown, as the columns' editor would show it.
  liste->Liste()->SetColonneVisible("ColEleveCivilite", true);
  liste->Actualiser(true);
  Attendre();
  TKvdStringList* l = liste->Liste()->Liste();
  const int32_t c = liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne("ColEleveCivilite")) - 1;
  ASSERT_GE(c, 0);
  const QPoint cellule = l->viewport()->mapTo(ecran_, l->RectangleCellule(c, l->FixedRows()).center());
  TEntreesEnLigne entrees;
  bool editee = false;
  TRepondeur repondeur({[&](QWidget* choix) {
    // The edition list opens over the picker, which waits for it.
    QTimer::singleShot(100, [&] {
      auto* f = qobject_cast<TFicheEditionListe*>(QApplication::activeModalWidget());
      if (!f) return;
      QApplication::setActiveWindow(f);
      TKvdStringList* k = f->ListeParametresDonnees()->Liste();
      entrees.Repondre({"Dr"});
      QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {},
                        k->viewport()->mapTo(f, k->RectangleCellule(0, 0).center()));
      editee = true;
      Capturer("i156_civilites.png");
      (void)vt::essai::GarderCapture(f->grab(), "i156_edition_civilites_programme.png");
      f->findChildren<TQLbsSkinButton*>().front()->click();
    });
    QApplication::setActiveWindow(choix);
    auto* nouveau = choix->findChild<TQLbsSkinButton*>("PanelNouveau");
    ASSERT_NE(nouveau, nullptr);
    QTest::mouseClick(nouveau, Qt::LeftButton);
    Attendre();
    if (auto* annuler = choix->findChild<TQLbsSkinButton*>("BoutonAnnuler")) annuler->click();
  }});
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, cellule);
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, cellule);
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
  EXPECT_TRUE(editee);
  bool dr = false;
  for (uint32_t rang = 1; XiCivilite && rang <= XiNombre(XiCivilite); ++rang) {
    std::string nom;
    NomCivilite(XiArticleDeRang(XiCivilite, rang, IndexCiviliteNom), nom);
    dr = dr || nom == "Dr";
  }
  EXPECT_TRUE(dr) << "the civility made on the creation row";
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
