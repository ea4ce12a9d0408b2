/*
 * Shows the users that can be assigned to a group and profile in the shared selection form, and
 * records the chosen ones. The eligible numbers go into a list held for the whole program, which
 * the cell drawing and the validation both index by row, so it must stay unchanged while the form
 * is open. Accepting hands the chosen numbers to AffecterUtilisateursAuProfil.
 */
#include "screens/selection/SelectionUtilisateurs.h"

#include <QPainter>

#include "base/users/Utilisateurs.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

std::vector<uint32_t>& UtilisateursListes() {
  static std::vector<uint32_t> utilisateurs;
  return utilisateurs;
}

void DessinerUtilisateur(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                         TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const int32_t r = aRow - liste->FixedRows();
  if (!p || r < 0 || r >= int32_t(UtilisateursListes().size())) return;
  // ChercherUtilisateur moves the shared XiUtilisateurs to the user being drawn, so the current
  // number is noted here and searched again once the text is read; painting would otherwise change
  // the current user for the rest of the program.
  const uint32_t courant = XiUtilisateurs ? XiUtilisateurs->Numero : 0;
  if (!ChercherUtilisateur(UtilisateursListes()[size_t(r)])) return;
  const QString texte = aCol == 0 ? QString::fromStdString(LoginCrypteVersChaine(XiUtilisateurs->Login))
                                  : QString::fromStdString(XiUtilisateurs->Nom.Texte());
  if (courant) ChercherUtilisateur(courant);
  p->drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

}  // namespace

// With nobody to assign, an information box is shown, worded for administrators or for users, and
// the answer is false without opening the form.
bool SelectionnerUtilisateurs(const QWidget* listeAppelante, uint32_t groupe, uint32_t profil) {
  UtilisateursListes() = UtilisateursAffectables(groupe, profil);
  if (UtilisateursListes().empty()) {
    const TChaineRessource& texte = GroupeAdministration(groupe) ? EcranSelectionAucunAdministrateurDisponible
                                                                 : EcranSelectionAucunUtilisateurDisponible;
    AfficherInformation(texte.Texte(), EcranSelectionAffectationImpossible.Texte());
    return false;
  }
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(QString::fromStdString(EcranSelectionEcrSelecUtilisateurs.Texte()));
  f.BoutonAnnuler()->SetCaption(QString::fromStdString(ecrcalcu::SupConstFermer.Texte()));
  TQLSkinListe* l = f.ListeSelection();
  // The form is one shared instance, so columns left by an earlier use are removed before these
  // two are added.
  l->SupprimerColonnes();
  l->AjouterColonne("1", 25, "", TFicheSelection::ModifierCellule, DessinerUtilisateur);
  l->AjouterColonne("2", 170, "", TFicheSelection::ModifierCellule, DessinerUtilisateur);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                          TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goThumbTracking});
  l->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  // Each chosen user is checked again by the listing's rule when recorded.
  auto valider = [l, groupe, profil] {
    std::vector<uint32_t> choisis;
    for (int32_t i = 1; i <= l->NombreSelections(); ++i) {
      const uint32_t ligne = l->LigneSelectionnee(i);
      // Selected rows count from 1 while the list counts from 0: row 3 gives element 2.
      if (ligne >= 1 && ligne <= UtilisateursListes().size()) choisis.push_back(UtilisateursListes()[ligne - 1]);
    }
    AffecterUtilisateursAuProfil(choisis, groupe, profil);
    return true;
  };
  const int32_t r = f.AfficherSelection(RectangleControle(listeAppelante), int32_t(UtilisateursListes().size()),
                                        valider, {}, true, false);
  return r == 1;
}

}  // namespace vt
