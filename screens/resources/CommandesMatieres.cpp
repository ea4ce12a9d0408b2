/*
 * Carries out the subject commands: select all, delete, and set a maximum of hours. Both deletion
 * entry points go through SupprimerMatieres, which gives the shared deletion dialogue its usage
 * test, texts and deleting routine; they differ in whether all or just some subjects must have
 * gone. The hours command borrows the shared selection sheet and tells its drawing routine which
 * maximum to show through a static flag. Commands that touch the list on screen first check that
 * it is the subject list.
 */
#include "screens/resources/CommandesMatieres.h"

#include <QPainter>
#include <algorithm>
#include <numeric>

#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/resources/rules/OperationsMatieres.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/GenresSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

const TChaineRessource CleFermer{"SupConstFermer", "Fermer"};
constexpr int32_t GenreListeMatieres = 1;

const TTextesSuppression& TextesSuppressionMatieres() {
  // The entries are positional, singular before plural in each pair, so a text must keep its
  // place.
  static const TTextesSuppression textes{&SupAffMatiereLaMatiereSelectionnee,
                                         &SupAffMatiereLesMatieresSelectionnees,
                                         &SupAffMatiereUneMatiereSur,
                                         &SupAffMatiereMatieresSur,
                                         &Suppression_EstUtilisee,
                                         &Suppression_SontUtilisees,
                                         &SupAffMatiereSuppressionImpossibleMatiereUtilisee,
                                         &SupAffMatiereSuppressionImpossibleLesMatieresUtilisees};
  return textes;
}

// The picker's rows are plain routines: the kind of maximum being picked.
bool& PickerJournalier() {
  // The drawing routine is a plain function that can't capture anything, so the kind of maximum
  // reaches it through this one shared value, which must be set before the rows are drawn.
  static bool journalier = true;
  return journalier;
}

void DessinerLigneMaxHeures(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                            TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const int32_t ligne = aRow - liste->FixedRows();
  if (!p || ligne < 0) return;
  p->drawText(rect, Qt::AlignCenter,
              QString::fromStdString(TexteLigneMaxHeures(PickerJournalier(), uint32_t(ligne))));
}

IAffichageListe* ListeMatieres() {
  IAffichageListe* liste = AffichageListeCourant();
  return liste && liste->GenreListe() == GenreListeMatieres ? liste : nullptr;
}

void ActualiserListeMatieres() {
  if (IAffichageListe* liste = ListeMatieres()) liste->Actualiser(true);
}

}  // namespace

void SelectionnerToutesMatieres() {
  IAffichageListe* liste = ListeMatieres();
  if (!liste) return;
  // A negative count becomes zero before the cast, which would otherwise ask for a huge vector.
  // Rows are numbered from 1, so three rows give 1, 2, 3.
  std::vector<int32_t> lignes(size_t(std::max(liste->NombreLignesDonnees(), 0)));
  std::iota(lignes.begin(), lignes.end(), 1);
  liste->SelectionnerLignes(lignes);
  liste->Actualiser(true);
}

namespace {

TIssueSuppression SupprimerMatieres(const TCardinalDynArray& matieres) {
  if (matieres.empty()) return {};
  // The default subject alone is refused in words of its own, not as a
  // subject in use.
  if (matieres.size() == 1 && matieres.front() == NumeroMatiereParDefaut()) {
    AfficherInformation(SupAffMatiereSuppressionImpossibleMatiereDefaut.Texte());
    return {};
  }
  // The first routine answers which subjects may go, hence the negated usage test; the second does
  // the deleting on the numbers it is handed.
  return SupprimerSelection(
      matieres, [](uint32_t matiere) { return !MatiereUtilisee(matiere); }, TextesSuppressionMatieres(),
      [](TArrayOfNumero* numeros) {
        TCardinalDynArray tableau, echecs;
        for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) tableau.push_back(numeros->Element(i));
        bool ok = false;
        Patienter2(SupConstTraitementEnCours.Texte(), [&] { ok = SupprimerTableauMatieres(tableau, &echecs); });
        // The planner is told the subjects that stayed, not the whole of
        // what was handed on.
        if (!ok) {
          // The array serves both ways. If 5, 8 and 9 were handed on and 8 failed, it comes back
          // holding 8 alone; on success it is left as it was.
          numeros->Vider();
          for (uint32_t matiere : echecs) numeros->Ajouter(matiere);
        }
        return ok;
      },
      {}, NoteModulesCursusDe,
      [](uint32_t matiere) { return LibelleSelonAffichage(CR_Matieres, matiere, GA_Liste); });
}

}  // namespace

bool SupprimerMatieresSelectionnees(const TCardinalDynArray& matieres) { return SupprimerMatieres(matieres).Toutes(); }

bool SupprimerSelectionMatieres() {
  // This is a reference into the list's shared state, so the numbers are copied into an array of
  // their own before the deletion starts.
  const std::vector<uint32_t>& retenue = InfosListe(GenreListeMatieres).SelectionRetenue;
  // A refusal in part still took the others: the list is read again.
  if (!SupprimerMatieres(TCardinalDynArray(retenue.begin(), retenue.end())).Certaines()) return false;
  ActualiserAffichageCourant(true, false, true, 0);
  return true;
}

bool AffecterMaxHeuresMatieres(bool journalier, const QRect& rect, const TCardinalDynArray& matieres) {
  TFicheSelection& f = TFicheSelection::Instance();
  // The sheet is a single shared instance, so it is hidden before its options, caption and columns
  // are set up again.
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(QString::fromStdString(" " + Matieres_MaxHeures.Texte() + " " +
                                      (journalier ? EcrMatiereJournalier.Texte() : EcrMatiereHebdo.Texte())));
  f.BoutonAnnuler()->SetCaption(Q(CleFermer));
  // Set before the sheet is shown, since DessinerLigneMaxHeures reads it for each row it draws.
  PickerJournalier() = journalier;
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, "", TFicheSelection::ModifierCellule, DessinerLigneMaxHeures);
  l->Liste()->SetOptions({TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  const int32_t lignes = int32_t(NombreLignesMaxHeuresGrille(journalier));
  // Both conditions are needed: the sheet was validated and a row is really selected, as
  // LigneSelectionnee(1) is read just when one exists.
  const bool valide = f.AfficherSelection(rect, lignes, {}, {}, true, false) == 1 && l->NombreSelections() > 0;
  const uint32_t ligne = valide ? l->LigneSelectionnee(1) : 0;
  // The column is removed whether or not a row was picked, so the shared sheet doesn't keep this
  // picker's drawing routine. The chosen row has to be read before this.
  l->SupprimerColonnes();
  // Zero stands for no choice, and a row past the count is refused too, so nothing is assigned in
  // either case.
  if (ligne < 1 || int32_t(ligne) > lignes) return false;
  // Selected rows count from 1 but the maxima from 0, as in the drawing routine: picking the first
  // row passes 0.
  Patienter2(SupConstTraitementEnCours.Texte(),
             [&] { AffecterMaxHeuresAuxMatieres(matieres, journalier, ligne - 1); });
  ActualiserListeMatieres();
  return true;
}

}  // namespace vt
