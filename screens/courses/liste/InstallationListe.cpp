/*
 * Connects the course list window to the rest of the program through registered functions, so that
 * callers need not know the window. Each function looks the window up when it is called, not at
 * installation, and those that act on the list do nothing while there is no instance.
 */
#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "foundation/services/CrochetsEcrans.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "domain/fiche/FicheCours.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

void InstallerListeCours() {
  EnregistrerCadre("TFicheListeCours2",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheListeCours2(parent); });
  TypePortAffichagesCours& p = PortAffichagesCours();
  p.ViderSelectionListeCours = [] {
    if (TFicheListeCours2* l = TFicheListeCours2::Instance()) l->ListeCours()->ViderSelection();
  };
  p.AjouterSelectionListeCours = [](uint32_t cours) {
    TFicheListeCours2* l = TFicheListeCours2::Instance();
    // The list selects by rank, so the course number is converted through index 5, the one
    // CompterCoursListe also walks.
    if (l && XiCours) l->ListeCours()->AjouterSelection(XiRangArticle(XiCours, cours, 5));
  };
  // A run that moves courses empties the list's selection first: its rows may change state or go.
  InstallerViderSelectionListeCours([] {
    if (TFicheListeCours2* l = TFicheListeCours2::Instance()) l->ListeCours()->ViderSelection();
  });
  p.ZoomOuvert = [] { return TFicheAffichageGrilleZoom::Instance() != nullptr; };
  p.CoursDesLignesSelectionnees = [] {
    TFicheListeCours2* l = TFicheListeCours2::Instance();
    // Without a list window the selection reads as empty.
    return l ? l->LireSelection() : std::vector<uint32_t>{};
  };
  // The course sort keeps the sheet and tells the list its new order.
  TPortsTriCours& t = PortsTriCours();
  t.ActualiserListeCours = [] {
    if (TFicheListeCours2* l = TFicheListeCours2::Instance()) l->Actualiser(false);
  };
  t.CoursDeLaFiche = [] {
    TCardinalDynArray fiche;
    // The sheet's courses are copied out, so the sort works on its own list of numbers and not on
    // the sheet's set.
    IndicesVersTableau(FicheCours().Cours, fiche);
    return std::vector<uint32_t>(fiche.begin(), fiche.end());
  };
  t.ActualiserAffichagesCours = [](const std::vector<uint32_t>& cours) {
    // Passing through a set drops duplicates and the order of the given courses.
    ActualiserAffichagesCoursDepuisEnsemble(std::set<uint32_t>(cours.begin(), cours.end()), true);
  };
}

}  // namespace vt
