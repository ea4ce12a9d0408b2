// The diplomas list of the running program, worked by a planner of the
// modification group who may delete diplomas but not change the students:
// a diploma of no course that has a student passes the list's own sorting,
// and the base refuses it. He is told which diploma stayed, and the base is
// not marked changed.

#include <QTest>

#include "base/users/DroitsFonctionnels.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "screens/resources/OperationsRessources.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/rules/SuppressionRessources.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

constexpr int32_t DroitSupprimerLesDiplomes = 19;
constexpr int32_t DroitModifierLesEtudiants = 26;

class SuppressionRessourcesRefuseeALaSouris : public ListeProfesseurs {
 protected:
  // The diplomas' tab, then its list display, clicked; nullptr when the
  // list does not come.
  TFicheListeClasse* MontrerDiplomes() {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("CLASSES");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("LISTE", "CLASSES")) return nullptr;
    TFicheListeClasse* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<TFicheListeClasse*>(AffichageListeCourant())); }, 10000);
    return liste;
  }
  // A click on the name cell of the creation line, then each text typed in
  // the entry that opens, with Return.
  void CreerSurLaLigneDeCreation(TFicheListeClasse* liste, QStringList textes) {
    TQLSkinListe* l = liste->Liste();
    const int32_t indice = l->IndiceColonne(IdentifiantColonneDeLaSorte(SorteListeClasses, CC_Nom));
    ASSERT_GE(indice, 0) << "the name column is shown";
    TKvdStringList* k = l->Liste();
    QTimer saisie;
    saisie.setInterval(50);
    QPointer<QLineEdit> tapee;
    QObject::connect(&saisie, &QTimer::timeout, [&] {
      for (QLineEdit* e : k->viewport()->findChildren<QLineEdit*>()) {
        if (!e->isVisible() || e == tapee || textes.isEmpty()) continue;
        tapee = e;
        e->clear();
        QTest::keyClicks(e, textes.takeFirst());
        QTest::keyClick(e, Qt::Key_Return);
        return;
      }
    });
    saisie.start();
    Cliquer(k->viewport(), k->RectangleCellule(l->PositionAffichageColonne(indice) - 1, k->FixedRows() - 1).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return textes.isEmpty(); }, 3000)) << "the entries opened";
    Attendre(300);
  }
  // A click on the first cell of the row that shows that resource (with
  // Ctrl, it joins the selection).
  void CliquerLigneDe(TFicheListeRessource* liste, uint32_t ressource, Qt::KeyboardModifiers touches = {}) {
    int32_t ligne = 0;
    for (int32_t n = 1; n <= liste->NombreLignesDonnees() && !ligne; ++n)
      if (liste->PositionnerLigne(n) && XiArticleCourant(XiRessource) == ressource) ligne = n;
    ASSERT_NE(ligne, 0) << "the resource is listed";
    TKvdStringList* l = liste->Liste()->Liste();
    const QRect cellule = l->RectangleCellule(l->FixedCols(), l->FixedRows() + ligne - 1);
    ASSERT_TRUE(l->viewport()->rect().contains(cellule.center())) << "the row is in view";
    Cliquer(l->viewport(), cellule.center(), touches);
  }
  // A diploma of no course typed on the creation line of the list shown;
  // 0 when it was not made.
  uint32_t DiplomeCree(TFicheListeClasse* liste, const QString& nom, const QString& code) {
    CreerSurLaLigneDeCreation(liste, {nom, code});
    if (!QTest::qWaitFor(
            [&] { return ChercherRessourceParCode(TypeGenreRessource::Classe, code.toStdString(), nom.toStdString()); },
            3000))
      return 0;
    const uint32_t diplome = XiArticleCourant(XiRessource);
    EXPECT_FALSE(RessourceUtilisee(diplome)) << "the list lets it through to the base";
    return diplome;
  }
  // A student in that diploma; then MARTIN logged in, who may delete
  // diplomas but not change the students.
  static void InscrireUnEleveEtConnecterMartin(uint32_t diplome) {
    ASSERT_TRUE(CreerEleve("ALPHA", "Luc", 37000));
    ASSERT_TRUE(InsererEleveDansLaRessource(XiArticleCourant(XiEleve), diplome));
    ConnecterUtilisateurEnModification("MARTIN");
    DonnerDroitAuGroupeModification(DroitSupprimerLesDiplomes, true);
    DonnerDroitAuGroupeModification(DroitModifierLesEtudiants, false);
  }
};

// Before, MARTIN read "1 ressource utilisée ne peut pas être supprimée." of
// a diploma that has no course, the refusal's cause being a right he lacks,
// and the base was marked changed when nothing went.
TEST_F(SuppressionRessourcesRefuseeALaSouris, LeDiplomeQueLaBaseGardeEstNommeSansEtreDitUtilise) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeClasse* liste = MontrerDiplomes();
  ASSERT_NE(liste, nullptr);
  const uint32_t diplome = DiplomeCree(liste, "Diplome libre", "ZZD");
  ASSERT_NE(diplome, 0u);
  ASSERT_NO_FATAL_FAILURE(InscrireUnEleveEtConnecterMartin(diplome));

  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000));
  ASSERT_NO_FATAL_FAILURE(CliquerLigneDe(liste, diplome));
  const uint8_t genreListe = uint8_t(liste->GenreListe());
  VT_ATTENDRE_EGAL(InfosListe(genreListe).Selection, std::vector<uint32_t>{LienDe(diplome)}, 3000);
  const std::string nom = LibelleRessourceSelonAffichage(diplome, GA_Liste);
  ASSERT_FALSE(nom.empty());

  EffacerModificationBase();
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  ASSERT_FALSE(base->EstModifie());
  messages.clear();
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(messages.size() >= 2, 5000);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], Ressources_SupprimerLaSelection.Texte());
  EXPECT_EQ(messages[1].rfind(Suppression_Impossible.Texte(), 0), 0u) << messages[1];
  EXPECT_NE(messages[1].find(nom), std::string::npos) << messages[1];
  EXPECT_EQ(messages[1].find(SupAffRessourceUtilisee.Texte()), std::string::npos) << messages[1];
  EXPECT_TRUE(TRessource::Existe(diplome));
  EXPECT_FALSE(base->EstModifie()) << "nothing went";
  ecran_->FermerSansQuestion();
}

// Of two diplomas, the one with a student stays and the other goes: only the
// one that stayed is named, it stays selected, and the base is marked
// changed for the one that went.
TEST_F(SuppressionRessourcesRefuseeALaSouris, SeulLeDiplomeGardeEstNomme) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeClasse* liste = MontrerDiplomes();
  ASSERT_NE(liste, nullptr);
  const uint32_t suivi = DiplomeCree(liste, "Diplome suivi", "ZZS");
  const uint32_t vide = DiplomeCree(liste, "Diplome vide", "ZZV");
  ASSERT_TRUE(suivi && vide && suivi != vide);
  ASSERT_NO_FATAL_FAILURE(InscrireUnEleveEtConnecterMartin(suivi));
  const std::string nomSuivi = LibelleRessourceSelonAffichage(suivi, GA_Liste);
  const std::string nomVide = LibelleRessourceSelonAffichage(vide, GA_Liste);
  ASSERT_FALSE(nomSuivi.empty() || nomVide.empty());

  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000));
  ASSERT_NO_FATAL_FAILURE(CliquerLigneDe(liste, suivi));
  ASSERT_NO_FATAL_FAILURE(CliquerLigneDe(liste, vide, Qt::ControlModifier));
  const uint8_t genreListe = uint8_t(liste->GenreListe());
  VT_ATTENDRE_EGAL(InfosListe(genreListe).Selection.size(), size_t(2), 3000);

  EffacerModificationBase();
  TNetBase* base = NetBaseApplication(0);
  ASSERT_NE(base, nullptr);
  messages.clear();
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(messages.size() >= 2, 5000);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].rfind(Suppression_Impossible.Texte(), 0), 0u) << messages[1];
  EXPECT_NE(messages[1].find(nomSuivi), std::string::npos) << messages[1];
  EXPECT_EQ(messages[1].find(nomVide), std::string::npos) << "the diploma that went is not named: " << messages[1];
  EXPECT_TRUE(TRessource::Existe(suivi));
  EXPECT_FALSE(TRessource::Existe(vide));
  EXPECT_TRUE(base->EstModifie());
  VT_ATTENDRE_EGAL(InfosListe(genreListe).Selection, std::vector<uint32_t>{LienDe(suivi)}, 3000);
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
