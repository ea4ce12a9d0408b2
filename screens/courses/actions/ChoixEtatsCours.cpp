/*
 * Lets the user tick a set of course states in a short list, and draws the picture that stands for
 * a state. ChoisirEtatsCours builds one row per state, sorts the rows and shows them; the column
 * painters look their row up again at paint time, while clicks go through a working set whose
 * content is copied back into the row's tick. The caller's set is not touched until the dialog has
 * returned 1.
 */
#include "screens/courses/actions/ChoixEtatsCours.h"

#include <QPainter>
#include <algorithm>
#include <array>

#include "screens/courses/actions/ReglesEtatCours.h"
#include "screens/selection/SelectionCoches.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

// The caller's bytes of a row: the tick, and whether the user changed it.
constexpr int Coche = 0, Change = 1;

void DessinerImage(const QImage& image, const QRect& rect, QPainter& p) {
  if (image.isNull()) return;
  // Both dimensions must fit for centring: an image 16 wide in a rectangle 30 wide starts 7 pixels
  // in. When either is too large, the image starts at the corner and is still drawn unscaled.
  const bool tient = image.width() <= rect.width() && image.height() <= rect.height();
  const QPoint coin = tient ? QPoint(rect.left() + (rect.width() - image.width()) / 2,
                                     rect.top() + (rect.height() - image.height()) / 2)
                            : rect.topLeft();
  p.drawImage(coin, image);
}

const TLigneACocher* LigneDeLaListe(TKvdCustomAbstractList* liste, int32_t aRow) {
  TFicheSelectionAvecCoche* fiche = TFicheSelectionAvecCoche::FicheDeLaListe(liste);
  // Grid rows count the fixed rows and start at 0, while the dialog's rows start at 1: with one
  // fixed row, grid row 3 is row 3; with none, grid row 0 is row 1. Callers must accept null.
  return fiche ? fiche->LigneAffichee(aRow - liste->FixedRows() + 1) : nullptr;
}

}  // namespace

std::string ImageEtatCours(uint8_t etat) {
  static const std::array<const char*, 5> images{"EtatEnEchec", "VerrouRouge", "EtatPlace", "EtatNonPlace",
                                                 "EtatNonPlacable"};
  // 0x82 becomes 2 and gives "EtatPlace"; a masked value of 5 or more is past the table.
  etat &= 0x7F;
  return etat < images.size() ? images[etat] : "";
}

void DessinerImageEtatCours(uint8_t etat, const QRect& rect, QPainter& p) {
  const std::string nom = ImageEtatCours(etat);
  if (!nom.empty()) DessinerImage(ImageColonne(nom), rect, p);
}

bool ChoisirEtatsCours(TypeEnsembleEtatCours& etats) {
  TypeEnsembleEtatCours travail = etats.EstVide() ? TypeEnsembleEtatCours{TypeEtatCours::Pose} : etats;
  TFicheSelectionAvecCoche f;
  f.hide();
  f.SetCaption(QString::fromStdString(SupAffSelectionEtatsCoursTitreFenetre.Texte()));
  f.CreerStockageCoches();
  for (uint8_t etat = 0; etat < 5; ++etat)
    f.StockageCoches().push_back(
        {etat, OrdreEtatCours(etat), {uint8_t(travail.Contient(TypeEtatCours(etat))), 0, 0}, true});
  // Each row carries its state in Element, so moving rows does not change which state a click or a
  // painter finds.
  std::sort(f.StockageCoches().begin(), f.StockageCoches().end(),
            [](const TLigneACocher& a, const TLigneACocher& b) { return a.Ordre < b.Ordre; });
  TQLSkinListe* liste = f.ListeSelection();
  liste->AjouterColonne("1", 25, "", nullptr,
                        [](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
                          const TLigneACocher* ligne = LigneDeLaListe(l, aRow);
                          if (ligne && ligne->Appelant[Coche]) DessinerImage(ImageColonne("CocheVerte"), rect, *l->Canvas());
                        });
  liste->AjouterColonne("2", 180, "", nullptr,
                        [](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
                          const TLigneACocher* ligne = LigneDeLaListe(l, aRow);
                          if (!ligne) return;
                          const uint8_t etat = uint8_t(ligne->Element);
                          DessinerImageEtatCours(etat, QRect(rect.left(), rect.top(), 30, rect.height()), *l->Canvas());
                          l->Canvas()->drawText(rect.adjusted(32, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                                                QString::fromStdString(LibelleEtatCours(etat)));
                        });
  const int32_t resultat = f.AfficherSelection(
      {},
      [&](int32_t numero) {
        TLigneACocher* ligne = f.LigneAffichee(numero);
        // A refused toggle leaves the row as it was. After an accepted one the tick is read back
        // from the working set, not flipped, so both stay equal.
        if (!ligne || !BasculerEtatChoisi(travail, TypeEtatCours(ligne->Element))) return;
        ligne->Appelant[Coche] = travail.Contient(TypeEtatCours(ligne->Element));
        ligne->Appelant[Change] = 1;
        liste->Liste()->update();
      },
      [] { return true; }, false);
  if (resultat != 1) return false;
  for (const TLigneACocher& ligne : f.StockageCoches()) {
    if (!ligne.Appelant[Change]) continue;
    if (ligne.Appelant[Coche]) etats.Inclure(TypeEtatCours(ligne.Element));
    else etats.Exclure(TypeEtatCours(ligne.Element));
  }
  // An empty set given was shown as the placed state.
  if (etats.EstVide()) etats = travail;
  return true;
}

}  // namespace vt
