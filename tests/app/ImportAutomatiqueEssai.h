#pragma once
// A session whose planner sets the unattended teacher import from the
// Fichier menu's settings window with the mouse: the file chosen (the
// window's file dialogue answered with the test's file), the import
// activated, on saving, and validated.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>

#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "tests/app/SessionEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {

class SessionImportAutomatique : public SessionSurDisque {
 protected:
  // A skinned control takes its click near its left edge, where its text
  // starts.
  static void ClicAGauche(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
  }
  // `avantValider` sees the window just before its validation (a capture).
  void ReglerImportAutomatique(TEcranPrincipal* ecran, const std::string& fichier,
                               const std::function<void(QWidget&)>& avantValider = {}) {
    auto& dialogues = TFicheImportAutomatique::Dialogues();
    const auto choisir = dialogues.ChoisirFichier;
    dialogues.ChoisirFichier = [&](const std::string&, std::string& choisi) {
      choisi = fichier;
      return true;
    };
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheImportAutomatique*>(w);
      ASSERT_NE(f, nullptr);
      ClicAGauche(f->findChild<TQLFlatBoutonImage*>("ParcourirChemin"));
      if (!f->Declenchement->CheckBoxActiver->isChecked()) ClicAGauche(f->Declenchement->CheckBoxActiver);
      ClicAGauche(f->Declenchement->RadioSave);
      if (avantValider) avantValider(*f);
      ClicAGauche(f->BtnValider);
    }});
    Choisir(ecran, "CmdImportASCIIAuto");
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
    dialogues.ChoisirFichier = choisir;
  }
};

}  // namespace vt::essai
