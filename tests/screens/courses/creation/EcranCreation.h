#pragma once
// The creation dialog's fixture: a subject, the message boxes answered and
// kept, the resource and subject choices answered by the test, the course
// sheet's screens told that creation is on. Made in EcranCreation.cpp.

#include <QRect>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "tests/screens/courses/creation/BaseCreation.h"
#include "ui/lists/multi/MultiListes.h"

namespace vt::essai {

class FicheCreationEcran : public BaseCreation {
 public:
  void SetUp() override;
  void TearDown() override;
  // A click on a list's creation row (0) adds an entry, a double click on
  // another row replaces that entry; a click on a row selects it.
  static QPoint CentreLigne(TQLMListe* l, int ligne) {
    l->Liste()->AmenerEnVue({0, ligne});
    return l->Liste()->RectangleCellule(0, ligne).center();
  }
  static void DoubleClic(TQLMListe* l, int ligne) {
    const QPoint p = CentreLigne(l, ligne);
    if (ligne == 0) QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, p);
    else QTest::mouseDClick(l->Liste()->viewport(), Qt::LeftButton, {}, p);
  }
  static void Clic(TQLMListe* l, int ligne) {
    QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, CentreLigne(l, ligne));
  }
  // The rows of a kind's list, its creation row included.
  static int LignesListe(const TFicheCreation& d, int categorie) {
    return d.MultiListes()->NombreLignes(categorie + 1) + 1;
  }
  // The room list opened on a creation sheet holding one room of the group.
  void PreparerListeSalles();

  uint32_t matiere = 0;
  std::vector<std::string> messages;
  std::vector<std::pair<TypeGenreRessource, bool>> demandes;
  std::vector<TypeRessourceChoisie> reponses;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TChoixRessources ancienChoix_;
  TChoixMatiere ancienneMatiere_;
  TypeSuitesCreation suites_;
  TypeEcransFicheCours ecrans_;
};

}  // namespace vt::essai
