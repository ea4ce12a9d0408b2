#pragma once
// What the program's tests of the placement commands share: the calculation
// windows clicked as a planner clicks them, the courses' states and places
// compared before and after, and a session in which the courses may not be
// changed.

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <map>
#include <utility>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "domain/acces/AccesCours.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/road/CoursEtVues.h"

namespace vt::essai {

class FenetresDePlacement : public ListeProfesseurs {
 protected:
  void TearDown() override {
    DefinirModeConnexion(MC_Modification);
    ListeProfesseurs::TearDown();
  }
  // A click at the middle of a widget of a placement window, sent to that
  // window's system window; a skinned button takes a click only in the
  // active window.
  static void CliquerDans(QWidget* w) {
    QWidget* fenetre = w->window();
    QApplication::setActiveWindow(fenetre);
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, w->mapTo(fenetre, w->rect().center()));
    Attendre();
  }
  // The window of that command of the course menu, once shown.
  template <class T>
  static T* OuvrirParMenu(TEcranPrincipal* ecran, T* fenetre, const char* commande) {
    Choisir(ecran, commande);
    if (!QTest::qWaitFor([fenetre] { return fenetre->isVisible(); }, 5000)) return nullptr;
    QApplication::setActiveWindow(fenetre);
    Attendre();
    return fenetre;
  }
  // Each course of the base with its state and place.
  static std::map<uint32_t, std::pair<int, uint32_t>> EtatsEtPlaces() {
    std::map<uint32_t, std::pair<int, uint32_t>> t;
    for (uint32_t c : route::CoursDeLaBase()) {
      TypeCoursXi x{};
      if (TCours::Lire(c, x)) t[c] = {int(x.etat), x.place};
    }
    return t;
  }
  // A consultation session, or MARTIN logged in with his group refused the
  // right to change the courses.
  static void InterdireLaModificationDesCours(bool consultation) {
    if (consultation) {
      DefinirModeConnexion(MC_Consultation);
      return;
    }
    ConnecterUtilisateurEnModification("MARTIN");
    DonnerDroitAuGroupeModification(32, false);
  }
};

}  // namespace vt::essai
