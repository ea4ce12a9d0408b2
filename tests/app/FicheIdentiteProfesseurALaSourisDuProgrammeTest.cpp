// The teachers' identity sheet reached with the mouse: an entry opened over
// one of its fields, the text typed, then another teacher clicked in the list
// beside it. The click ends the entry and the sheet shows the other teacher:
// what was typed goes to the teacher it was typed for, never to the one
// clicked. Before, the text went to the one clicked.

#include <QDateEdit>
#include <QLabel>
#include <QTextDocument>
#include <functional>

#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/resources/sheets/InfosProfIdent.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/SaisieInterrompueEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class FicheIdentiteProfesseurALaSouris : public ListeProfesseurs {
 protected:
  TFicheAffichageInfosProfIdent* Identite() const { return ecran_->findChild<TFicheAffichageInfosProfIdent*>(); }
  // The point of that teacher's name cell, in the main window.
  QPoint PointProfesseur(uint32_t professeur) const {
    auto* liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
    EXPECT_NE(liste, nullptr);
    if (!liste) return {};
    const QRect cellule = CelluleDe(liste, "ColProfNom", professeur);
    EXPECT_FALSE(cellule.isEmpty()) << "the teacher is listed";
    return liste->Liste()->Liste()->viewport()->mapTo(ecran_, cellule.center());
  }
  static TypeRessourceXi Professeur(uint32_t n) {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(n, r));
    return r;
  }
  bool Montre(uint32_t professeur) const {
    TFicheAffichageInfosProfIdent* f = Identite();
    return f && f->PanelProf()->isVisible() && f->Champ("EditNom")->text() == Q(Professeur(professeur).nom.Texte());
  }
};

// Each field in turn: its panel clicked (double-clicked for the date) for
// the first teacher, the entry answered by what `Taper` does, then the
// second teacher clicked.
TEST_F(FicheIdentiteProfesseurALaSouris, LeTexteTapeVaALEnseignantPourQuiIlLEtait) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  const uint32_t premier = profs[0], second = profs[1];
  ASSERT_TRUE(CliquerAffichage("IDENTITE"));
  ASSERT_NE(Identite(), nullptr);

  struct Cas {
    const char* panneau;
    bool doubleClic;
    std::function<void(QWidget* entree)> Taper;
    std::function<bool(const TypeRessourceXi&)> Recu;
  };
  const std::vector<Cas> cas = {
      {"EditEmail", false, [](QWidget* e) { QTest::keyClicks(e, "jeanne@ecole.fr"); },
       [](const TypeRessourceXi& r) { return r.email.Texte() == "jeanne@ecole.fr"; }},
      {"EditPrenoms", false, [](QWidget* e) { QTest::keyClicks(e, "Jeanne"); },
       [](const TypeRessourceXi& r) { return r.prenom.Texte() == "Jeanne"; }},
      {"EditDateNaissance", true,
       [](QWidget* e) {
         if (auto* d = qobject_cast<QDateEdit*>(e)) d->setDate(QDate(1981, 8, 7));
       },
       [](const TypeRessourceXi& r) {
         const TDateTime date = r.infoNaissanceDate;
         return DateQt(date) == QDate(1981, 8, 7);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.panneau);
    const QPoint premierDansLaListe = PointProfesseur(premier), secondDansLaListe = PointProfesseur(second);
    QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, premierDansLaListe);
    VT_ATTENDRE_VRAI(Montre(premier), 3000);
    TFicheAffichageInfosProfIdent* ident = Identite();
    auto* panneau = ident->findChild<QWidget*>(c.panneau);
    ASSERT_NE(panneau, nullptr);
    const TypeRessourceXi avantSecond = Professeur(second);

    const QPoint ici = panneau->mapTo(ecran_, panneau->rect().center());
    ASSERT_TRUE(TaperPuisCliquerAilleurs(ecran_, ident, c.Taper, secondDansLaListe, [&] {
      if (c.doubleClic)
        QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
      else
        QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici);
    }));
    VT_ATTENDRE_VRAI(Montre(second), 3000);
    Attendre();
    EXPECT_TRUE(c.Recu(Professeur(premier))) << "the teacher it was typed for";
    const TypeRessourceXi apresSecond = Professeur(second);
    EXPECT_EQ(apresSecond.email.Texte(), avantSecond.email.Texte()) << "the teacher clicked kept his";
    EXPECT_EQ(apresSecond.prenom.Texte(), avantSecond.prenom.Texte());
    // Copies: the record's fields are packed.
    const TDateTime dateApres = apresSecond.infoNaissanceDate, dateAvant = avantSecond.infoNaissanceDate;
    EXPECT_EQ(dateApres, dateAvant);
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// A name that looks like markup, typed in "Nom": the field and the sheet's
// title show it as it was typed. Before, both read it as rich text: an empty
// "Nom" and a title without the name.
TEST_F(FicheIdentiteProfesseurALaSouris, UnNomEnBalisesSeLitTelQuel) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_GE(profs.size(), 2u);
  ASSERT_TRUE(CliquerAffichage("IDENTITE"));
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, PointProfesseur(profs[0]));
  VT_ATTENDRE_VRAI(Montre(profs[0]), 3000);
  const QString nom = QStringLiteral("<script>alert(1)</script>");
  TFicheAffichageInfosProfIdent* ident = Identite();
  QWidget* champ = ident->Champ("EditNom");
  const QPoint ici = champ->mapTo(ecran_, champ->rect().center());
  ASSERT_TRUE(TaperPuisCliquerAilleurs(
      ecran_, ident, [&](QWidget* e) { QTest::keyClicks(e, nom); }, PointProfesseur(profs[1]),
      [&] { QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, ici); }));
  VT_ATTENDRE_VRAI(Montre(profs[1]), 3000);
  ASSERT_EQ(Q(Professeur(profs[0]).nom.Texte()), nom);
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, PointProfesseur(profs[0]));
  VT_ATTENDRE_VRAI(Montre(profs[0]), 3000);
  // What a label shows: its text as written, unless it takes it for markup.
  auto montre = [](const QLabel* l) {
    return l->textFormat() == Qt::PlainText || (l->textFormat() == Qt::AutoText && !Qt::mightBeRichText(l->text()))
               ? l->text()
               : QString();
  };
  EXPECT_EQ(montre(ident->Champ("EditNom")).toStdString(), nom.toStdString());
  EXPECT_TRUE(montre(ident->Titre()).startsWith(nom)) << ident->Titre()->text().toStdString();
  vt::essai::GarderCapture(ecran_->grab(), "vt-identite-nom-balises.png");
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
