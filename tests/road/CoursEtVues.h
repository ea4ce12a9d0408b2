#pragma once
// What the road's course, placement and view steps share: the main window's
// tabs and display buttons clicked where they are drawn, the pickers
// answered, the courses of the base read to check what a step did.

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <set>
#include <string>

#include "app/ApplicationVT.h"
#include "data/fiche/Rubriques.h"
#include "data/ressources/AccesRessources.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::route {

// The tab of that code clicked on the tab strip, once the strip stands.
inline bool CliquerOnglet(TEcranPrincipal* ecran, const char* onglet) {
  if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 5000)) return false;
  TOnglet* o = ecran->GroupePrincipal().Onglets().Rechercher(onglet);
  TGraphicTab* t = o ? ecran->ControleOnglets()->OngletDe(o) : nullptr;
  if (!t || !t->isVisible()) return false;
  QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(6, 8));
  return QTest::qWaitFor(
      [ecran, o] { return !PositionnementEnCours() && ecran->GroupePrincipal().Onglets().Courant() == o; }, 5000);
}

// The tab, then the button of its display, each clicked where it is drawn;
// true once the main window composes that display.
inline bool CliquerAffichage(TEcranPrincipal* ecran, const char* onglet, const char* affichage) {
  if (!CliquerOnglet(ecran, onglet)) return false;
  TOnglet* o = ecran->GroupePrincipal().Onglets().Rechercher(onglet);
  auto* a = dynamic_cast<TAffichage*>(o->Affichages().Rechercher(affichage));
  TQLFlatBoutonImage* bouton = a ? ecran->ControleOnglets()->BoutonDe(a) : nullptr;
  if (!bouton || !QTest::qWaitFor([bouton] { return bouton->isVisible(); }, 3000)) return false;
  QTest::mouseClick(bouton, Qt::LeftButton);
  const std::string nom = std::string("PRINCIPAL.") + onglet + "." + affichage;
  return QTest::qWaitFor(
      [ecran, nom] { return ecran->AffichageCompose() && ecran->AffichageCompose()->GetNomComplet() == nom; }, 5000);
}

// A picker answered as a planner answers it: its last row (a list by
// letters opens the letter first, then the last element under it), then OK;
// Cancel when nothing could be chosen.
inline void ChoisirDerniereLigne(TFicheSelection* choix) {
  TQLSkinListe* lignes = choix->ListeSelection();
  for (int essai = 0; essai < 2 && !choix->BoutonValider()->isEnabled(); ++essai)
    lignes->CliquerLigne(uint32_t(lignes->Liste()->RowCount() - lignes->Liste()->FixedRows()));
  QTest::mouseClick(choix->BoutonValider()->isEnabled() ? choix->BoutonValider() : choix->BoutonAnnuler(),
                    Qt::LeftButton);
}

// On the creation screen, a subject and a teacher, each by a click on its
// list's "+" row (the picker then answered by the pilot); false once both
// are there. The click is posted for when the pilot has returned: the
// picker's modal loop must not run inside the pilot's call.
inline bool AjouterMatiereEtProfesseur(TFicheCreation* creation) {
  for (const uint8_t categorie :
       {uint8_t(CategorieMatiere), GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur))}) {
    if (creation->MultiListes()->NombreLignes(categorie + 1) >= 1) continue;
    TKvdStringList* l = creation->Liste(categorie)->Liste();
    const QPoint ligne = l->RectangleCellule(0, 0).center();
    QTimer::singleShot(0, l, [l, ligne] { QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, ligne); });
    return true;
  }
  return false;
}

// Every course of the base.
inline std::set<uint32_t> CoursDeLaBase() {
  std::set<uint32_t> cours;
  for (uint32_t rang = 1; XiCours && rang <= XiNombre(XiCours); ++rang)
    if (const uint32_t c = XiArticleDeRang(XiCours, rang, 0)) cours.insert(c);
  return cours;
}

inline bool CoursPlace(uint32_t cours) {
  TypeCoursXi c{};
  return TCours::Lire(cours, c) && c.place < NombrePlaces() && EstPlace(c.etat);
}

// A point of a widget as the main window sees it: events sent there reach
// the widget under it, as the mouse's do.
inline QPoint Dans(const QWidget* fenetre, const QWidget* w, QPoint p) { return w->mapTo(fenetre, p); }

}  // namespace vt::route
