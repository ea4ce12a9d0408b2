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
  // A click on the first cell of the row that shows that resource.
  void CliquerLigneDe(TFicheListeRessource* liste, uint32_t ressource) {
    int32_t ligne = 0;
    for (int32_t n = 1; n <= liste->NombreLignesDonnees() && !ligne; ++n)
      if (liste->PositionnerLigne(n) && XiArticleCourant(XiRessource) == ressource) ligne = n;
    ASSERT_NE(ligne, 0) << "the resource is listed";
    TKvdStringList* l = liste->Liste()->Liste();
    const QRect cellule = l->RectangleCellule(l->FixedCols(), l->FixedRows() + ligne - 1);
    ASSERT_TRUE(l->viewport()->rect().contains(cellule.center())) << "the row is in view";
    Cliquer(l->viewport(), cellule.center());
  }
};

// Before, MARTIN read "1 ressource utilisée ne peut pas être supprimée." of
// a diploma that has no course, the refusal's cause being a right he lacks,
// and the base was marked changed when nothing went.
TEST_F(SuppressionRessourcesRefuseeALaSouris, LeDiplomeQueLaBaseGardeEstNommeSansEtreDitUtilise) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  // A diploma of no course, typed on the list's creation line (name, then
  // code), with one student.
  TFicheListeClasse* liste = MontrerDiplomes();
  ASSERT_NE(liste, nullptr);
  ASSERT_NO_FATAL_FAILURE(CreerSurLaLigneDeCreation(liste, {"Diplome libre", "ZZD"}));
  VT_ATTENDRE_VRAI(ChercherRessourceParCode(TypeGenreRessource::Classe, "ZZD", "Diplome libre"), 3000);
  const uint32_t diplome = XiArticleCourant(XiRessource);
  ASSERT_FALSE(RessourceUtilisee(diplome));
  ASSERT_TRUE(CreerEleve("ALPHA", "Luc", 37000));
  ASSERT_TRUE(InsererEleveDansLaRessource(XiArticleCourant(XiEleve), diplome));
  ConnecterUtilisateurEnModification("MARTIN");
  DonnerDroitAuGroupeModification(DroitSupprimerLesDiplomes, true);
  DonnerDroitAuGroupeModification(DroitModifierLesEtudiants, false);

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

}  // namespace
}  // namespace vt::essai
