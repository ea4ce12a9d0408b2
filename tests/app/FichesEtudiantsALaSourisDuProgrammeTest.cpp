// The students' sheets reached with the mouse. From the students' tab, two
// students selected in their list: what the planner chooses in the identity
// sheet goes to the student the sheet shows, the first selected in name
// order, never to the one the table last had current (here the one clicked
// first). From the diplomas' tab, a diploma's students sheet sorted by the
// column the planner moves its sort cursor to.

#include <QAbstractItemView>
#include <QComboBox>

#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/sheets/AffEleves.h"
#include "screens/resources/sheets/InfosEleve.h"
#include "screens/resources/sheets/InfosProfIdent.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"

namespace vt::essai {
namespace {

class FichesEtudiantsALaSouris : public ListeEtudiantsEssai {
 protected:
  // A click on the sort strip over a column, beside its cursor: a list of
  // one cursor moves it there.
  void TrierSurLaBande(TQLSkinListe* l, const char* colonne) {
    TKvdStringList* k = l->Liste();
    const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1;
    ASSERT_GE(x, 0) << colonne;
    const QRect titre = k->RectangleCellule(x, 0);
    const QPoint centre = k->viewport()->mapToGlobal(QPoint(titre.left() + 4, titre.center().y()));
    QWidget* bande = l->BandeTris();
    Cliquer(bande, QPoint(bande->mapFromGlobal(centre).x(), bande->height() / 2));
  }
  static TypeEleveXi Eleve(uint32_t n) {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, n, &e, sizeof e));
    return e;
  }
};

TEST_F(FichesEtudiantsALaSouris, LaCiviliteChoisieVaALEtudiantDeLaFiche) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(XiCivilite && XiNombre(XiCivilite) >= 2) << "the base's civilities";
  ASSERT_TRUE(CreerEleve("DURAND", "Paul", 37000));
  const uint32_t durand = XiArticleCourant(XiEleve);
  ASSERT_TRUE(CreerEleve("ALPHA", "Zoé", 36000));
  const uint32_t alpha = XiArticleCourant(XiEleve);
  TFicheListeEtudiants* liste = MontrerEtudiants("IDENTITE");
  ASSERT_NE(liste, nullptr);
  CliquerEtudiant(liste, durand);
  CliquerEtudiant(liste, alpha, Qt::ControlModifier);
  auto* fiche = dynamic_cast<TFicheAffichageInfosEleve*>(ecran_->findChild<QWidget*>("FicheAffichageInfosEleve"));
  ASSERT_NE(fiche, nullptr);
  TFicheAffichageInfosEleveIdent* ident = fiche->Identite();
  ASSERT_NE(ident, nullptr);
  auto* nom = ident->findChild<QWidget*>("KvdPanelNom");
  ASSERT_NE(nom, nullptr);
  VT_ATTENDRE_EGAL(static_cast<QLabel*>(nom)->text().trimmed(), QString("ALPHA"), 3000);
  const uint32_t avantAlpha = Eleve(alpha).Civilite, avantDurand = Eleve(durand).Civilite;

  // The combo opened by a click, another civility than the shown one
  // reached in its list with the arrow keys and taken with Return.
  QComboBox* civilite = ident->ComboCivilite();
  ASSERT_NE(civilite, nullptr);
  int32_t item = 1;
  if (item == civilite->currentIndex()) ++item;
  ASSERT_LT(item, civilite->count());
  Cliquer(civilite, civilite->rect().center());
  QAbstractItemView* vue = civilite->view();
  VT_ATTENDRE_VRAI(vue->isVisible(), 3000);
  const int32_t depart = vue->currentIndex().row();
  for (int32_t i = depart; i != item; i += item > depart ? 1 : -1)
    QTest::keyClick(vue, item > depart ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(vue, Qt::Key_Return);
  VT_ATTENDRE_VRAI(!vue->isVisible(), 3000);
  Attendre();
  const uint32_t choisie = CiviliteDeLItemCombo(item);
  ASSERT_NE(choisie, avantAlpha);
  EXPECT_EQ(uint32_t(Eleve(alpha).Civilite), choisie) << "the student the sheet shows";
  EXPECT_EQ(uint32_t(Eleve(durand).Civilite), avantDurand) << "the other selected student kept his";
  EXPECT_EQ(civilite->currentIndex(), item);
  ecran_->close();
}

// Sorted by the birth date, the students follow their dates, oldest first,
// a student without one last; before, the date gave no key and the rows
// stayed in name order.
TEST_F(FichesEtudiantsALaSouris, LesEtudiantsDuDiplomeSeTrientParDateDeNaissance) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray diplomes;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_FALSE(diplomes.empty());
  const uint32_t diplome = diplomes.front();
  for (const auto& [nom, date] : {std::pair{"ALPHA", 40000.0}, {"BRAVO", 0.0}, {"CHARLIE", 36000.0}, {"DELTA", 38000.0}}) {
    ASSERT_TRUE(CreerEleve(nom, "Prénom", date)) << nom;
    ASSERT_TRUE(InsererEleveDansLaRessource(XiArticleCourant(XiEleve), diplome)) << nom;
  }
  TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("CLASSES");
  TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
  ASSERT_NE(bouton, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000));
  Cliquer(bouton, bouton->rect().center());
  ASSERT_TRUE(CliquerAffichage("LISTEELEVES", "CLASSES"));
  auto* liste = dynamic_cast<TFicheListeClasse*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  int32_t ligne = 0;
  for (int32_t n = 1; n <= liste->NombreLignesDonnees() && !ligne; ++n)
    if (liste->PositionnerLigne(n) && XiArticleCourant(XiRessource) == diplome) ligne = n;
  ASSERT_NE(ligne, 0) << "the diploma is listed";
  TQLSkinListe* l = liste->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(IdentifiantColonneDeLaSorte(SorteListeClasses, CC_Nom))) - 1;
  ASSERT_GE(x, 0);
  Cliquer(l->Liste()->viewport(), l->Liste()->RectangleCellule(x, l->Liste()->FixedRows() + ligne - 1).center());
  auto* fiche = qobject_cast<TFicheAffEleves*>(ecran_->findChild<QWidget*>("FicheAffEleves"));
  ASSERT_NE(fiche, nullptr);
  auto noms = [fiche] {
    std::vector<std::string> n;
    for (const TEleveAffiche& e : fiche->Eleves()) n.push_back(Eleve(e.Eleve).Nom.Texte());
    return n;
  };
  VT_ATTENDRE_EGAL(noms(), (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE", "DELTA"}), 3000);

  TQLSkinListe* eleves = fiche->findChild<TQLSkinListe*>("ListeEleve");
  ASSERT_NE(eleves, nullptr);
  TrierSurLaBande(eleves, "ColEleveNaissance");
  EXPECT_EQ(eleves->GetColonneTri(1), "ColEleveNaissance");
  EXPECT_EQ(noms(), (std::vector<std::string>{"CHARLIE", "DELTA", "ALPHA", "BRAVO"}));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
