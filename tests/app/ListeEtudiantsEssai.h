#pragma once
// What the students' program tests share: the students' tab and one of its
// displays clicked, and a student's row found by its name cell.

#include <QTest>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"

namespace vt::essai {

class ListeEtudiantsEssai : public ListeProfesseurs {
 protected:
  // The students' tab, then that display of its strip, clicked; nullptr
  // when the list does not come.
  TFicheListeEtudiants* MontrerEtudiants(const char* affichage) {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("ETUDIANTS");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    // The strip refuses a tab's click while it still places the buttons of
    // the tab shown before.
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage(affichage, "ETUDIANTS")) return nullptr;
    TFicheListeEtudiants* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<TFicheListeEtudiants*>(AffichageListeCourant())); }, 10000);
    return liste;
  }
  // The centre of that student's name cell in the list's viewport; an empty
  // point, with a failure, when the column or the student is not shown.
  static QPoint CelluleEtudiant(TFicheListeEtudiants* liste, uint32_t eleve) {
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t c = liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne("ColEleveNom")) - 1;
    EXPECT_GE(c, 0) << "the name column is shown";
    int32_t rang = -1;
    for (size_t i = 0; i < liste->Lignes().size(); ++i)
      if (liste->Lignes()[i].Eleve == eleve) rang = int32_t(i);
    EXPECT_GE(rang, 0) << "the student is listed";
    if (c < 0 || rang < 0) return {};
    return l->RectangleCellule(c, l->FixedRows() + rang).center();
  }
  // The same point in the main window.
  QPoint PointEtudiant(TFicheListeEtudiants* liste, uint32_t eleve) const {
    return liste->Liste()->Liste()->viewport()->mapTo(ecran_, CelluleEtudiant(liste, eleve));
  }
  // A student made and put in a resource (a diploma, a TD); 0, with a
  // failure, when refused.
  static uint32_t EtudiantDans(const char* nom, const char* prenom, double naissance, uint32_t ressource) {
    EXPECT_TRUE(CreerEleve(nom, prenom, naissance));
    const uint32_t eleve = XiArticleCourant(XiEleve);
    EXPECT_TRUE(InsererEleveDansLaRessource(eleve, ressource));
    return eleve;
  }
  // The row of that student clicked in its name cell.
  void CliquerEtudiant(TFicheListeEtudiants* liste, uint32_t eleve, Qt::KeyboardModifiers touches = {}) {
    const QPoint p = CelluleEtudiant(liste, eleve);
    ASSERT_FALSE(p.isNull());
    Cliquer(liste->Liste()->Liste()->viewport(), p, touches);
  }
};

}  // namespace vt::essai
