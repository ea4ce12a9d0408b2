// The students' identity sheet reached with the mouse: an entry opened over
// one of its fields by a double click, the text typed, then another student
// clicked in the list beside it. The click ends the entry and the sheet shows
// the other student: what was typed goes to the student it was typed for,
// never to the one clicked. Before, the text went to the one clicked.

#include <QDateEdit>
#include <functional>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "tests/app/SaisieInterrompueEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {
namespace {

class FicheIdentiteEtudiantALaSouris : public ListeEtudiantsEssai {
 protected:
  TFicheAffichageInfosEleveIdent* Identite() const {
    auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(ecran_->findChild<QWidget*>("FicheAffichageInfosEleve"));
    return fiche ? fiche->Identite() : nullptr;
  }
  static TypeEleveXi Eleve(uint32_t n) {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, n, &e, sizeof e));
    return e;
  }
};

// Each field in turn: its panel double-clicked for the first student, the
// entry answered by what `Taper` does, then the second student clicked.
TEST_F(FicheIdentiteEtudiantALaSouris, LeTexteTapeVaALEtudiantPourQuiIlLEtait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(CreerEleve("BERNARD", "Luc", 37000));
  const uint32_t bernard = XiArticleCourant(XiEleve);
  ASSERT_TRUE(CreerEleve("ZOLA", "Emma", 38000));
  const uint32_t zola = XiArticleCourant(XiEleve);
  TFicheListeEtudiants* liste = MontrerEtudiants("IDENTITE");
  ASSERT_NE(liste, nullptr);

  struct Cas {
    const char* panneau;
    std::function<void(QWidget* entree)> Taper;
    std::function<bool(const TypeEleveXi&)> Recu;
  };
  const std::vector<Cas> cas = {
      {"KvdPanelEmail",
       [](QWidget* e) { QTest::keyClicks(e, "luc@ecole.fr"); },
       [](const TypeEleveXi& e) { return e.Email.Texte() == "luc@ecole.fr"; }},
      {"KvdPanelPrenoms",
       [](QWidget* e) { QTest::keyClicks(e, "Lucien"); },
       [](const TypeEleveXi& e) { return e.Prenom.Texte() == "Lucien"; }},
      {"KvdPanelDateNaissance",
       [](QWidget* e) {
         auto* d = qobject_cast<QDateEdit*>(e);
         if (d) d->setDate(QDate(2001, 8, 7));
       },
       [](const TypeEleveXi& e) { return DateQt(e.NaissanceDate) == QDate(2001, 8, 7); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.panneau);
    const QPoint bernardDansLaListe = PointEtudiant(liste, bernard), zolaDansLaListe = PointEtudiant(liste, zola);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, bernardDansLaListe);
    TFicheAffichageInfosEleveIdent* ident = nullptr;
    VT_ATTENDRE_VRAI((ident = Identite()) && ident->findChild<QLabel*>("KvdPanelNom") &&
                         ident->findChild<QLabel*>("KvdPanelNom")->text().trimmed() == "BERNARD",
                     3000);
    auto* panneau = ident->findChild<QWidget*>(c.panneau);
    ASSERT_NE(panneau, nullptr);
    const TypeEleveXi avantZola = Eleve(zola);

    const QPoint ici = panneau->mapTo(ecran_, panneau->rect().center());
    ASSERT_TRUE(TaperPuisCliquerAilleurs(ecran_, ident, c.Taper, zolaDansLaListe, [&] {
      QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
      QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    }));
    VT_ATTENDRE_VRAI(Identite() && Identite()->findChild<QLabel*>("KvdPanelNom")->text().trimmed() == "ZOLA", 3000);
    Attendre();
    EXPECT_TRUE(c.Recu(Eleve(bernard))) << "the student it was typed for";
    const TypeEleveXi apresZola = Eleve(zola);
    EXPECT_EQ(apresZola.Email.Texte(), avantZola.Email.Texte()) << "the student clicked kept his";
    EXPECT_EQ(apresZola.Prenom.Texte(), avantZola.Prenom.Texte());
    // Copies: the record's fields are packed.
    const TDateTime dateApres = apresZola.NaissanceDate, dateAvant = avantZola.NaissanceDate;
    EXPECT_EQ(dateApres, dateAvant);
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
