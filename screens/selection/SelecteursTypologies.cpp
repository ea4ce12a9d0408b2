// The pickers of course typologies and letter categories: rows of the
// selection dialog's own genres, drawn from the articles the port gave.

#include <QPainter>
#include <QWidget>

#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace ecrtypologies {
VT_TEXTE(EcrEditionTypes, "Types")
VT_TEXTE(SupConstNom, "Nom")
VT_TEXTE(SupConstCategorie, "Catégorie")
}  // namespace ecrtypologies

namespace {

using namespace ecrtypologies;

constexpr int32_t Marge = 8;

// Goes from the list to its dialog, then to the displayed line, then to the article bearing its
// number. Null as soon as one step finds nothing, and the painters then leave the cell empty.
const TArticleSelection* ArticleDeLaLigne(TKvdCustomAbstractList* liste, int32_t aRow) {
  TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste);
  const TLigneSelection* l = f ? f->Lignes().Ligne(aRow - liste->FixedRows()) : nullptr;
  return l ? ArticleListe(l->Numero) : nullptr;
}

// Draws the three columns of the typology list. aCol is the position of the column, not the name
// given to AjouterColonne: the structure column is named "3" but arrives here as 2, in the default
// case.
void DessinerTypologie(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                       TListKvdDrawState) {
  const TArticleSelection* a = ArticleDeLaLigne(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!a || !p) return;
  switch (aCol) {
    case 0: {
      // Red sits in the low byte: 0xFF8040 is red 0x40, green 0x80 and blue 0xFF.
      const uint32_t c = a->Couleur;
      p->fillRect(rect, QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
      break;
    }
    case 1: p->drawText(rect.adjusted(Marge, 0, -2, 0), Qt::AlignVCenter, QString::fromStdString(a->Nom)); break;
    default: {
      const TChaineRessource* structures[] = {&SupConstClasse, &SupConstParties, &SupConstOption1};
      // The structure is numbered from 1 and the table from 0, so 2 shows the parts' text; 0 or a
      // value above 3 leaves the cell blank.
      if (a->Structure >= 1 && a->Structure <= 3)
        p->drawText(rect.adjusted(Marge, 0, -2, 0), Qt::AlignVCenter, Q(*structures[a->Structure - 1]));
    }
  }
}

// The colour column's title: a small palette of the typology colours.
void DessinerTitrePalette(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  const QColor couleurs[] = {QColor(230, 60, 60), QColor(250, 200, 40), QColor(60, 170, 80), QColor(60, 110, 220)};
  // A 12-pixel square centred in the title, cut into four 6-pixel tiles: i % 2 gives the column
  // and i / 2 the row, so tile 3 is at the bottom right.
  const QRect carre(rect.center().x() - 6, rect.center().y() - 6, 12, 12);
  for (int i = 0; i < 4; ++i)
    p->fillRect(QRect(carre.left() + (i % 2) * 6, carre.top() + (i / 2) * 6, 6, 6), couleurs[i]);
}

void DessinerCategorie(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TArticleSelection* a = ArticleDeLaLigne(liste, aRow);
  if (QPainter* p = liste->Canvas(); a && p)
    p->drawText(rect.adjusted(Marge, 0, -2, 0), Qt::AlignVCenter, QString::fromStdString(a->Nom));
}

// The typology of the validated row, as the dialog keeps it.
bool Choisie(TFicheSelection& f, int32_t resultat, uint32_t& numero) {
  // Only result 1 with a selected row counts, and `numero` is left alone otherwise. The selected
  // row, numbered from 1, is looked up in the dialog's lines, so this must run before the shared
  // dialog is set up for another list.
  TQLSkinListe* l = f.ListeSelection();
  if (resultat != 1 || l->NombreSelections() == 0) return false;
  const TLigneSelection* ligne = f.Lignes().Ligne(int32_t(l->LigneSelectionnee(1)) - 1);
  if (!ligne) return false;
  numero = ligne->Numero;
  return true;
}

// Common to both typology pickers: `genre` decides which typologies are listed and `rectangle`
// where the dialog opens. The caller receives the number of the typology, not its row.
bool ChoisirTypologie(uint8_t genre, const QRect& rectangle, uint32_t& typologie) {
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  // Comes before the row count is read below: the rows belong to the dialog and depend on the
  // genre given here.
  f.InitialiserSelection(genre, false, true, false, 1, false);
  f.GenreNouveau = 1;
  f.SetCaption(Q(EcrEditionTypes));
  f.BoutonAnnuler()->SetCaption(Q(ecrcalcu::SupConstFermer));
  TQLSkinListe* l = f.ListeSelection();
  // The dialog is shared, so the columns left by the previous picker go before these are added.
  l->SupprimerColonnes();
  l->AjouterColonne("0", 30, "", TFicheSelection::ModifierCellule, DessinerTypologie, nullptr, DessinerTitrePalette);
  l->AjouterColonne("1", 140, Q(SupConstNom), TFicheSelection::ModifierCellule, DessinerTypologie, nullptr,
                    DessinerTitreLibelle);
  l->AjouterColonne("3", 100, Q(SupConstStructure), TFicheSelection::ModifierCellule, DessinerTypologie, nullptr,
                    DessinerTitreLibelle);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                          TListOption::goVertLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  return Choisie(f, f.AfficherSelection(rectangle, f.Lignes().NombreLignesVisibles(), {}, {}, true, false), typologie);
}

}  // namespace

bool SelectionnerTypologie(uint32_t& typologie) {
  return ChoisirTypologie(GS_Typologies, RectangleFenetrePrincipale(), typologie);
}

bool SelectionnerTypologieUtilisable(const QWidget* controle, uint32_t& typologie) {
  // Without control, RectangleControle falls back on the main window.
  return ChoisirTypologie(GS_TypologiesStructurees, RectangleControle(controle), typologie);
}

bool SelectionnerCategorie(const QWidget* controle, uint32_t& categorie) {
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  // Unlike the typologies, the categories are offered without a "Nouveau" entry: the third
  // argument is false.
  f.InitialiserSelection(GS_Categories, false, false, false, 0, false);
  f.GenreNouveau = 0;
  f.SetCaption(Q(SupConstCategorie));
  TQLSkinListe* l = f.ListeSelection();
  l->SupprimerColonnes();
  l->AjouterColonne("1", 140, "", TFicheSelection::ModifierCellule, DessinerCategorie);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goThumbTracking});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // Choisie reads the line's number in the same way as for typologies; here it is the category's.
  return Choisie(f, f.AfficherSelection(RectangleControle(controle), f.Lignes().NombreLignesVisibles(), {}, {}, true,
                                        false),
                 categorie);
}

}  // namespace vt
