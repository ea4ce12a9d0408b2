// Students made on the creation row of the students' list, as a planner
// makes them in the program: the students' tab and its list chosen with the
// mouse, the row's name cell clicked, and the keys typed ahead of the entries,
// as a planner's keys wait in the window system's queue while the program is
// busy: the first name typed with the name's Return reaches the first name's
// entry. Before, those keys went into the name's entry, which had ended but
// not yet closed: the name took them and the first name's entry opened empty.

#include <QDateEdit>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt::essai {
namespace {

class CreationEtudiantsDuProgramme : public ListeProfesseurs {
 protected:
  // The students' tab and its list, clicked.
  TFicheListeEtudiants* MontrerEtudiants() {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("ETUDIANTS");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("LISTE", "ETUDIANTS")) return nullptr;
    return dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant());
  }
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
  TFicheListeEtudiants* liste = MontrerEtudiants();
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

}  // namespace
}  // namespace vt::essai
