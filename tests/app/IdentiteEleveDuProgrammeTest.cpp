// The students tab's identity display reached from the tab strip, beside the
// student list: the first selected student in name order shown and changed
// alone, field by field (an empty name refused, an empty first name clearing
// it, a national number another student holds refused, today as birth date
// clearing it, the birthplace chosen and cleared); the editing lists opened
// from its buttons (a country made column by column and chosen as the
// nationality, the default country's nationality kept, a place in use kept);
// the schooling page's cursus kept as typed.

#include <QComboBox>
#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>

#include "data/eleves/SupEleve.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupPays.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "screens/resources/sheets/ListeEdition.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Lieu.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class IdentiteEleveDuProgramme : public ListeProfesseurs {
 protected:
  // The texts the next entries take, in order.
  void Repondre(QStringList textes) { entrees_.Repondre(std::move(textes)); }
  // A panel of the sheet double-clicked, its entry given the text.
  void Saisir(QWidget* panneau, const QString& texte) {
    ASSERT_NE(panneau, nullptr);
    Repondre({texte});
    QTest::mouseDClick(panneau, Qt::LeftButton, {}, panneau->rect().center());
    Attendre(250);
    ASSERT_TRUE(QTest::qWaitFor([] { return !TChampsSaisieSimple::Ouvert(); }, 3000)) << "an entry left open";
  }
  bool Cliquer(const char* nom) {
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 3000)) return false;
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("ETUDIANTS");
    auto* affichage = onglet ? dynamic_cast<TAffichage*>(onglet->Affichages().Rechercher(nom)) : nullptr;
    TQLFlatBoutonImage* bouton = affichage ? ecran_->ControleOnglets()->BoutonDe(affichage) : nullptr;
    if (!bouton || !bouton->isVisible()) return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    Attendre();
    return true;
  }
  static TypeEleveXi Eleve(uint32_t n) {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, n, &e, sizeof e));
    return e;
  }
  // The editing list's cell clicked in its window, as the mouse does (row 0
  // is the creation row); a data row's cell is changed on a double click,
  // which comes after a click.
  static void CliquerCellule(TFicheListeEdition* f, int ligne, int colonne, bool doubleClic = false) {
    const QWidget* vue = f->ListeEdition()->Liste()->viewport();
    const QPoint point = vue->mapTo(f, f->Cellule(ligne, colonne).center());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, point);
    if (doubleClic) QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, point);
  }

 private:
  TEntreesEnLigne entrees_;
};

TEST_F(IdentiteEleveDuProgramme, ChampsDeLaFicheEtListesDEdition) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  const uint32_t durand = XiArticleCourant(XiEleve);
  ASSERT_TRUE(CreerEleve("ALPHA", "Zoé", 36000));
  const uint32_t alpha = XiArticleCourant(XiEleve);
  ASSERT_TRUE(ModifierNumeroNationalEleve(durand, "123"));
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.ETUDIANTS.LISTE"));
  Attendre();
  ASSERT_TRUE(Cliquer("IDENTITE"));
  // The frame has no meta-object of its own: found by its name.
  auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(ecran_->findChild<QWidget*>("FicheAffichageInfosEleve"));
  ASSERT_NE(fiche, nullptr);
  auto* liste = dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  liste->SelectionnerElements({});
  liste->SelectionChangee(true);
  Attendre();
  EXPECT_TRUE(fiche->Message()->isVisible());

  // Two students selected: the sheet shows the one whose name comes first.
  liste->SelectionnerElements({durand, alpha});
  liste->SelectionChangee(true);
  Attendre();
  EXPECT_FALSE(fiche->Message()->isVisible());
  TFicheAffichageInfosEleveIdent* ident = fiche->Identite();
  ASSERT_NE(ident, nullptr);
  auto panneau = [ident](const char* nom) { return dynamic_cast<TPanneauValeur*>(ident->findChild<QWidget*>(nom)); };
  ASSERT_NE(panneau("KvdPanelNom"), nullptr);
  EXPECT_EQ(panneau("KvdPanelNom")->text().trimmed(), "ALPHA");
  Capturer("i102_identite_eleve.png");

  // An empty name sends nothing; an empty first name clears it, for that
  // student only.
  Saisir(panneau("KvdPanelNom"), "");
  EXPECT_EQ(Eleve(alpha).Nom.Texte(), "ALPHA");
  Saisir(panneau("KvdPanelPrenoms"), "");
  EXPECT_EQ(Eleve(alpha).Prenom.Texte(), "");
  EXPECT_EQ(Eleve(durand).Prenom.Texte(), "Paul");

  // Another student's national number is refused with its message; a new one is taken.
  Saisir(panneau("KvdPanelNumeroNational"), "123");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja.Texte());
  EXPECT_EQ(Eleve(alpha).NumeroNational.Texte(), "");
  messages.clear();
  Saisir(panneau("KvdPanelNumeroNational"), "456");
  EXPECT_EQ(Eleve(alpha).NumeroNational.Texte(), "456");
  EXPECT_TRUE(messages.empty()) << messages.front();

  // Today as birth date means none.
  ASSERT_NE(double(Eleve(alpha).NaissanceDate), 0.0);
  QTimer dates;
  dates.setInterval(20);
  QObject::connect(&dates, &QTimer::timeout, [ident] {
    for (QDateEdit* e : ident->findChildren<QDateEdit*>())
      if (e->isVisible()) {
        e->setDate(QDate::currentDate());
        QTest::keyClick(e, Qt::Key_Return);
      }
  });
  dates.start();
  QTest::mouseDClick(ident->PanneauDate(), Qt::LeftButton, {}, ident->PanneauDate()->rect().center());
  dates.stop();
  Attendre();
  EXPECT_EQ(double(Eleve(alpha).NaissanceDate), 0.0);
  EXPECT_TRUE(ident->PanneauDate()->text().trimmed().isEmpty());

  // The birthplace chosen in its combo, then its blank item: cleared.
  ASSERT_TRUE(CreerLieu("Valence", 0));
  ASSERT_TRUE(CreerLieu("Avignon", 0));
  const uint32_t valence = LieuNomme("Valence"), avignon = LieuNomme("Avignon");
  ASSERT_NE(valence, 0u);
  ident->ActualiserIdentiteEleve();
  QComboBox* lieu = ident->ComboLieuNaissance();
  lieu->setCurrentIndex(lieu->findText("Valence"));
  Attendre();
  EXPECT_EQ(uint32_t(Eleve(alpha).NaissanceLieu), valence);
  lieu->setCurrentIndex(0);
  Attendre();
  EXPECT_EQ(uint32_t(Eleve(alpha).NaissanceLieu), 0u);

  // The places list: a place that is a student's city is kept, with its
  // message; the window closed without a choice changes nothing.
  ASSERT_TRUE(ModifierVilleEleve(durand, valence));
  int32_t lignesAvant = -1, lignesApres = -1;
  TRepondeur lieux({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheListeEdition*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    lignesAvant = int32_t(f->Lignes().size());
    // The row clicked, then the Delete key.
    CliquerCellule(f, f->LigneDe(valence), 0);
    QTest::keyClick(f->windowHandle(), Qt::Key_Delete);
    lignesApres = int32_t(f->Lignes().size());
    (void)vt::essai::GarderCapture(f->grab(), "i156_liste_lieux.png");
    // The refusal's box took the activation: given back for the button.
    QApplication::setActiveWindow(f);
    QTest::mouseClick(f->BoutonQuitter(), Qt::LeftButton);
  }});
  auto* boutonLieu = ident->findChild<QToolButton*>("BtnLieuNaissance");
  ASSERT_NE(boutonLieu, nullptr);
  QTest::mouseClick(boutonLieu, Qt::LeftButton);
  Attendre();
  EXPECT_TRUE(lieux.Fini());
  EXPECT_EQ(lignesApres, lignesAvant);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back(), EcrLstSelectionSuppressionImpossible4.Texte());
  messages.clear();
  EXPECT_EQ(uint32_t(Eleve(alpha).NaissanceLieu), 0u);
  EXPECT_NE(avignon, 0u);

  // The countries list: the default country's nationality is kept; a
  // country made by its code, name and nationality, each with Return, is
  // selected, and "Valider" makes it the student's nationality.
  const uint32_t parDefaut = NumeroPaysParDefaut();
  bool defautRefuse = parDefaut == 0;
  TRepondeur pays({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheListeEdition*>(w);
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    if (parDefaut) {
      Repondre({"Autre"});
      CliquerCellule(f, f->LigneDe(parDefaut), 2, true);
      defautRefuse = messages.size() == 1 && messages.back() == EcrLstSelectionRefPaysParDefaut.Texte() + "\r\n" +
                                                                   EcrLstSelectionModificationImpossible.Texte();
      messages.clear();
    }
    Repondre({"ZZ", "Zland", "Zlandaise"});
    CliquerCellule(f, 0, 0);
    (void)vt::essai::GarderCapture(f->grab(), "i102_liste_pays.png");
    QTest::mouseClick(f->BoutonValider(), Qt::LeftButton);
  }});
  auto* boutonPays = ident->findChild<QToolButton*>("BtnNationalite");
  ASSERT_NE(boutonPays, nullptr);
  QTest::mouseClick(boutonPays, Qt::LeftButton);
  Attendre();
  EXPECT_TRUE(pays.Fini());
  EXPECT_TRUE(defautRefuse);
  if (parDefaut) {
    std::string nationalite;
    NationalitePays(parDefaut, nationalite);
    EXPECT_NE(nationalite, "Autre");
  }
  const uint32_t zland = Eleve(alpha).NaissancePays;
  ASSERT_NE(zland, 0u) << "the new country chosen";
  std::string nationalite;
  NationalitePays(zland, nationalite);
  EXPECT_EQ(nationalite, "Zlandaise");
  EXPECT_EQ(ident->ComboNationalite()->currentText(), "Zlandaise");
  EXPECT_EQ(uint32_t(Eleve(durand).NaissancePays), 0u);

  // The schooling page: the cursus is kept as typed, blanks included.
  fiche->Onglets()->setCurrentIndex(1);
  Attendre();
  ASSERT_NE(fiche->Scolarite(), nullptr);
  EXPECT_EQ(fiche->Identite(), nullptr) << "only the page shown has its frame";
  Saisir(fiche->Scolarite()->PanelCursus(), " BTS SIO ");
  EXPECT_EQ(Eleve(alpha).Cursus.Texte(), " BTS SIO ");
  Capturer("i102_scolarite_eleve.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
