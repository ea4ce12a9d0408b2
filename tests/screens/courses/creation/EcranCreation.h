#pragma once
// The creation dialog's fixture: a subject, the message boxes answered and
// kept, the resource and subject choices answered by the test, the course
// sheet's screens told that creation is on. Made in EcranCreation.cpp.

#include <QRect>
#include <QTableWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {

class FicheCreationEcran : public BaseCreation {
 public:
  void SetUp() override;
  void TearDown() override;
  static void DoubleClic(QTableWidget* l, int ligne) {
    // The press that a double click follows sets the item view's pressed row.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 0)).center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 0)).center());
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
