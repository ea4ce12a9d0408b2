/*
 * Each picker fills a TListeSelecteur on its own stack, mostly from the ports' texts, and hands it
 * to ChoisirDansListe, which sets up the shared selection dialog, shows it and turns the validated
 * selection into a row. The cell painter receives only the list, so it reaches the picker through
 * SelecteurCourant while the dialog is up. The row answered is a position in the list as
 * displayed, counted from 0, so a leading "none" row is row 0 and shifts the names by one. When
 * nothing is validated, `ligne` keeps its value.
 */
#include "screens/selection/Selecteurs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "data/typologies/SupTypologieCours.h"
#include "foundation/object/InstanceStatique.h"
#include "domain/fiche/FicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsSelecteurs, TPortsSelecteurs)

namespace {

// The picker being shown: its cells are drawn from it.
VT_INSTANCE_STATIQUE_VALEUR(SelecteurCourant, const TListeSelecteur*, nullptr)

void DessinerCelluleSelecteur(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  // Null outside ChoisirDansListe: a repaint arriving then draws nothing.
  const TListeSelecteur* s = SelecteurCourant();
  QPainter* p = liste->Canvas();
  if (!s || !p || !s->Texte) return;
  // aRow counts the fixed rows, Texte does not.
  p->drawText(rect.adjusted(s->Marge, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
              s->Texte(aRow - liste->FixedRows()));
}

// An unset port gives an empty list; calling an empty std::function would throw.
std::vector<QString> Appeler(const std::function<std::vector<QString>()>& f) { return f ? f() : std::vector<QString>{}; }

// Out of range gives a blank text: the period picker announces six rows even when fewer names are
// known.
QString Entre(const std::vector<QString>& textes, int32_t i) {
  return i >= 0 && i < int32_t(textes.size()) ? textes[size_t(i)] : QString();
}

}  // namespace

QRect RectangleControle(const QWidget* controle) {
  if (!controle) return RectangleFenetrePrincipale();
  return QRect(controle->mapToGlobal(QPoint(0, 0)), controle->size());
}

QRect RectangleFenetrePrincipale() {
  if (PortsDialogues().FenetrePrincipale) return PortsDialogues().FenetrePrincipale();
  return QRect(0, 0, 1024, 768);
}

bool ChoisirDansListe(const TListeSelecteur& s, int32_t& ligne) {
  TFicheSelection& f = TFicheSelection::Instance();
  // The instance is shared by the pickers, so it is hidden before its title, columns and options
  // change.
  f.hide();
  f.InitialiserSelection(GS_Liste, s.AvecAucun, s.AvecNouveau, false, 0, false);
  f.GenreNouveau = s.GenreNouveau;
  f.SetCaption(s.Titre);
  f.BoutonAnnuler()->SetCaption(Q(ecrcalcu::SupConstFermer));
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  // As wide as its widest text (the margins and the scroll bar's room
  // kept), so that no name is cut: a cursus' label passes 140 pixels.
  int32_t largeur = 140;
  // With a margin of 8, a text of 200 pixels asks for 211; the result stays between 140 and 600.
  if (s.Texte) {
    const QFontMetrics mesure(l->Liste()->font());
    for (int32_t r = 0; r < s.Nombre; ++r)
      largeur = std::max(largeur, mesure.horizontalAdvance(s.Texte(r)) + s.Marge + 2 + 1);
    largeur = std::min(largeur, 600);
  }
  l->AjouterColonne("1", largeur, "", TFicheSelection::ModifierCellule, DessinerCelluleSelecteur);
  TListOptions options{TListOption::goFixedHorzLine, TListOption::goHorzLine};
  if (s.LignesVerticales) options.Inclure(TListOption::goFixedVertLine).Inclure(TListOption::goVertLine);
  l->Liste()->SetOptions(options);
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // Put back after the dialog closes, so that a picker opened from within another one gives it its
  // rows again, and no pointer to the caller's `s` outlives the call.
  const TListeSelecteur* precedent = SelecteurCourant();
  SelecteurCourant() = &s;
  const int32_t r = f.AfficherSelection(s.Rectangle, s.Nombre, {}, {}, true, false);
  SelecteurCourant() = precedent;
  if (r != 1 || l->NombreSelections() == 0) return false;
  // The list numbers its rows from 1: its third row gives 2.
  ligne = int32_t(l->LigneSelectionnee(1)) - 1;
  return true;
}

bool SelectionnerPeriode(const QWidget* controle, int32_t& ligne) {
  // The temporary vector lives until the end of this full expression, so the reference taken by
  // the row lambda holds while the dialog is shown.
  return SelectionnerPeriodeParmi(controle, Appeler(PortsSelecteurs().NomsPeriodes), ligne);
}

bool SelectionnerPeriodeParmi(const QWidget* controle, const std::vector<QString>& noms, int32_t& ligne) {
  TListeSelecteur s;
  s.Titre = Q(SupConstPeriode2);
  // "None" and five periods, whatever the size of `noms`.
  s.Nombre = 6;
  s.Texte = [&noms](int32_t r) { return r == 0 ? Q(SupConstAucun1) : Entre(noms, r - 1); };
  s.Rectangle = RectangleControle(controle);
  s.Marge = 3;
  s.LignesVerticales = true;
  return ChoisirDansListe(s, ligne);
}

bool SelectionnerRegroupement(const QWidget* champ, int32_t& ligne) {
  const auto noms = Appeler(PortsSelecteurs().NomsRegroupements);
  TListeSelecteur s;
  s.Titre = Q(EcrSelecRegroupementCours);
  s.Nombre = int32_t(noms.size()) + 1;
  s.Texte = [&noms](int32_t r) { return r == 0 ? Q(SupConstAucune1) : Entre(noms, r - 1); };
  s.Rectangle = RectangleControle(champ);
  s.AvecAucun = true;
  s.GenreNouveau = 4;
  return ChoisirDansListe(s, ligne);
}

bool SelectionnerDuree(const QWidget* controle, int32_t& ligne) {
  TListeSelecteur s;
  s.Titre = Q(SupConstDuree2);
  s.Nombre = PortsSelecteurs().PlacesParJour ? PortsSelecteurs().PlacesParJour() : 0;
  // Row 0 asks for the label of 2, row 3 that of 8; without the port the bare number is shown.
  s.Texte = [](int32_t r) {
    return PortsSelecteurs().LibelleHeure ? PortsSelecteurs().LibelleHeure(2 * r + 2) : QString::number(2 * r + 2);
  };
  s.Rectangle = controle ? RectangleControle(controle) : RectangleFenetrePrincipale();
  s.Marge = 3;
  return ChoisirDansListe(s, ligne);
}

bool SelectionnerStructure(const QWidget* controle, int32_t& ligne) {
  TListeSelecteur s;
  s.Titre = Q(SupConstStructure);
  s.Nombre = 4;
  s.Texte = [](int32_t r) {
    // The order of this table gives the answered row its meaning, so it must follow the one
    // announced to callers.
    const TChaineRessource* t[] = {&SupConstAucune1, &SupConstClasse, &SupConstParties, &SupConstOption1};
    return r >= 0 && r < 4 ? Q(*t[r]) : QString();
  };
  s.Rectangle = RectangleControle(controle);
  s.Marge = 3;
  return ChoisirDansListe(s, ligne);
}

bool SelectionnerSite(bool avecAucun, int32_t& ligne) {
  const auto noms = Appeler(PortsSelecteurs().NomsSites);
  TListeSelecteur s;
  s.Titre = Q(EcrEditionSites);
  s.Nombre = int32_t(noms.size()) + (avecAucun ? 1 : 0);
  // Read again at each row: "Nouveau" may have added sites meanwhile.
  s.Texte = [avecAucun](int32_t r) {
    // With two sites and `avecAucun` there are three rows, and row 2 shows the name at index 1;
    // without it, row 1 does.
    if (avecAucun) return r == 0 ? Q(SupConstAucun1) : Entre(Appeler(PortsSelecteurs().NomsSites), r - 1);
    return Entre(Appeler(PortsSelecteurs().NomsSites), r);
  };
  s.Rectangle = RectangleFenetrePrincipale();
  s.AvecAucun = avecAucun;
  s.AvecNouveau = true;
  s.GenreNouveau = 7;
  return ChoisirDansListe(s, ligne);
}

bool SelectionnerStatut(const QRect& cellule, bool avecNouveau, int32_t& ligne) {
  const auto noms = Appeler(PortsSelecteurs().NomsStatuts);
  TListeSelecteur s;
  s.Titre = Q(SupConstStatut1);
  // The count is taken once, on opening, while the texts are read again at each drawing.
  s.Nombre = int32_t(noms.size());
  s.Texte = [](int32_t r) { return Entre(Appeler(PortsSelecteurs().NomsStatuts), r); };
  s.Rectangle = cellule;
  s.AvecNouveau = avecNouveau;
  s.GenreNouveau = 6;
  s.Marge = 3;
  return ChoisirDansListe(s, ligne);
}

}  // namespace vt
