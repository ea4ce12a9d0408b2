/*
 * Sets up a two-column list through callbacks and turns row clicks into toggles of numbered
 * entries. The model owns the chosen state: it is asked again at each drawing of a cell, and only
 * the number of entries is kept here. A selection runs Basculer, which has the model toggle the
 * entry, then clears the selection and repaints.
 */
#include "ui/lists/skin/ListeCochee.h"

#include <QImage>
#include <QPainter>

#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

namespace {

void DessinerCoche(TKvdCustomAbstractList* l, const QRect& rect) {
  const QImage coche = ImageColonne("CocheVerte");
  if (QPainter* p = l->Canvas(); p && !coche.isNull())
    p->drawImage(rect.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
}

TInfoColonneCallbacks* Colonne(TQLSkinListe& liste, const char* id, int32_t largeur, const QString& titre) {
  TypeChaineCourte30 identifiant{};
  identifiant.Definir(id);
  auto* c = new TInfoColonneCallbacks(identifiant, largeur, 0, titre);
  liste.AjouterInfoColonne(c);
  return c;
}

}  // namespace

TListeCochee::TListeCochee(TQLSkinListe* liste, TModeleListeCochee modele) : liste_(liste), modele_(std::move(modele)) {
  liste_->Liste()->SetDefaultRowHeight(19);
  liste_->Liste()->SetFixedRows(1);
  liste_->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  liste_->LibelleSelection().SetVisible(false);
  liste_->LibelleExtraction().SetVisible(false);
  liste_->SetScrollBars(TScrollStyle::ssVertical);
  // Only rows that carry an entry can be entered, so the title is refused; the same test serves
  // for moving on.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return EntreeDeRangee(c.Y) > 0; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurSelection = [this](TQLSkinListe*) { Basculer(); };
  TInfoColonneCallbacks* coches = Colonne(*liste_, "1", 20, QString());
  // This handler and the others capture this object, which must therefore live as long as the list
  // can call them.
  coches->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect,
                                      TListKvdDrawState) {
    const int32_t e = EntreeDeRangee(rangee);
    if (e > 0 && modele_.choisie && modele_.choisie(e)) DessinerCoche(l, rect);
  };
  coches->SurDessinerTitre = [](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    DessinerCoche(l, rect);
  };
  TInfoColonneCallbacks* entrees = Colonne(*liste_, "2", modele_.largeur, modele_.titre);
  entrees->SurDessinerTitre = [this](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    if (QPainter* p = l->Canvas()) p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, modele_.titre);
  };
  entrees->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect,
                                       TListKvdDrawState) {
    const int32_t e = EntreeDeRangee(rangee);
    if (QPainter* p = l->Canvas(); p && e > 0 && modele_.dessiner) modele_.dessiner(*p, e, rect);
  };
}

void TListeCochee::SetNombre(int32_t n) {
  nombre_ = std::max(n, 0);
  liste_->InitialiserNombreLignes(nombre_, 2, 1);
}

int32_t TListeCochee::EntreeDeRangee(int32_t rangee) const {
  // With one title row and 3 entries, row 1 gives entry 1 and row 3 entry 3; rows 0 and 4 give 0.
  const int32_t e = rangee - liste_->Liste()->FixedRows() + 1;
  return e >= 1 && e <= nombre_ ? e : 0;
}

void TListeCochee::Basculer() {
  // An empty selection has no row to read, and this also stops a second toggle should the clearing
  // below raise the handler again.
  if (liste_->NombreSelections() == 0) return;
  const int32_t e = int32_t(liste_->LigneSelectionnee(1));
  if (e < 1 || e > nombre_) return;
  if (modele_.basculer) modele_.basculer(e);
  // The row let go, so that the next click on it is a selection again.
  liste_->ViderSelection();
  // The tick comes from the model at drawing time, so the rows must be painted again to show the
  // new state.
  liste_->Liste()->viewport()->update();
}

}  // namespace vt
