/*
 * Shows the fields of an export and the lines it will write as one-column skinned lists. The owner
 * hands over all the rows at once, and the cells are drawn from the copy kept here, so the stored
 * rows and the row count given to the list must change together. Selections count from 1 in the
 * base list and from 0 in the field list's own methods, which convert between the two. A change of
 * rows or of selection reaches the owner through SurChangement, a double click or Return through
 * SurDoubleClic.
 */
#include "exchange/export/ListeChamps.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {

TListeChamps::TListeChamps(QWidget* parent, const char* nom, const QString& titre) : TQLSkinListe(parent) {
  setObjectName(QString::fromLatin1(nom));
  PreparerListeLignes(this, 1, {}, TScrollStyle::ssVertical, [this](int32_t ligne) {
    // The title is a fixed row of the list, so the field's index is the drawn row less the fixed
    // rows.
    const int32_t r = ligne - Liste()->FixedRows();
    return r >= 0 && r < Nombre();
  });
  TypeChaineCourte30 id{};
  id.Definir("1");
  auto* colonne = new TInfoColonneCallbacks(id, 170, 0, titre);
  colonne->SurDessinerTitre = DessinerTitreLibelle;
  colonne->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                       TListKvdDrawState etat) {
    QPainter* p = l->Canvas();
    const int32_t r = ligne - l->FixedRows();
    if (!p || r < 0 || r >= Nombre()) return;
    const bool choisie = etat.Contient(TListKvdDrawStateItem::gdSelected);
    DessinerCelluleTexte(*p, rect, Libelle(r), VersQColor(choisie ? l->CouleurSelection() : TQLSkinListe::CouleurFond(l)),
                         choisie ? QColor(Qt::white) : QColor(Qt::black), 3, 2);
  };
  colonne_ = AjouterInfoColonne(colonne);
  SurSelection = [this](TQLSkinListe*) {
    // The callback is looked up when the event comes, so the owner may set it after construction.
    if (SurChangement) SurChangement();
  };
  OnDblClick = [this](TQLSkinListe*) {
    if (Courante() >= 0 && SurDoubleClic) SurDoubleClic();
  };
  setMinimumSize(190, 150);
}

void TListeChamps::Remplir(std::vector<std::pair<QString, int32_t>> champs, bool garderSelection) {
  // Read before the rows are replaced. With the row of index 4 selected and 3 rows left, min(4, 2)
  // + 1 selects number 3, the last one.
  const int32_t avant = garderSelection ? Courante() : -1;
  champs_ = std::move(champs);
  InitialiserNombreLignes(Nombre(), 0, 0);
  ViderSelection();
  if (avant >= 0 && Nombre() > 0) AjouterSelection(uint32_t(std::min(avant, Nombre() - 1) + 1));
  Liste()->viewport()->update();
  if (SurChangement) SurChangement();
}

std::vector<QString> TListeChamps::Libelles() const {
  std::vector<QString> t;
  for (const auto& c : champs_) t.push_back(c.first);
  return t;
}

int32_t TListeChamps::Courante() const {
  // Several selected rows count as none.
  return NombreSelections() == 1 ? int32_t(LigneSelectionnee(1)) - 1 : -1;
}

void TListeChamps::SetCourante(int32_t i) {
  // An index out of range, such as -1, just clears the selection.
  ViderSelection();
  if (i >= 0 && i < Nombre()) {
    AjouterSelection(uint32_t(i + 1));
    MontrerSelection();
  }
  Liste()->viewport()->update();
  if (SurChangement) SurChangement();
}

void TListeChamps::AjouterFleches(std::function<void(int32_t sens)> deplacer) {
  const auto fleche = [&](int32_t position, const char* nom, const char* image, int32_t sens) {
    TQLFlatBoutonImage* b = AjouterBoutonAscenseur(true, position);
    b->setObjectName(QString::fromLatin1(nom));
    b->ChargerPNG(image);
    // The click keeps its own copies of the function and the direction, since it outlives this
    // call.
    b->OnClick = [deplacer, sens] { deplacer(sens); };
    return b;
  };
  haut_ = fleche(0, "BtnMonter", "FlecheVersLeHautPourListe", -1);
  bas_ = fleche(1, "BtnDescendre", "FlecheVersLeBasPourListe", 1);
}

bool TListeChamps::eventFilter(QObject* objet, QEvent* e) {
  // The single column takes the list's whole width: a caption is never cut
  // while there is room beside it.
  if (objet == Liste()->viewport() && e->type() == QEvent::Resize)
    SetLargeurColonne(colonne_, std::max(40, Liste()->viewport()->width()));
  // Return takes the selected field across, as a double click does.
  if (objet == Liste() && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // Return is swallowed only when it takes a field across; without a selected row or a handler
    // it goes on to the base list.
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && Courante() >= 0 && SurDoubleClic) {
      SurDoubleClic();
      return true;
    }
  }
  return TQLSkinListe::eventFilter(objet, e);
}

TListeApercuExport::TListeApercuExport(QWidget* parent) : TQLSkinListe(parent) {
  setObjectName(QStringLiteral("AffListe"));
  // Without a title row, a drawn row is directly an index of the lines.
  PreparerListeLignes(this, 0, {}, TScrollStyle::ssBoth,
                      [this](int32_t ligne) { return ligne >= 0 && ligne < lignes_.size(); });
  TypeChaineCourte30 id{};
  id.Definir("1");
  auto* colonne = new TInfoColonneCallbacks(id, 20000, 0, QString());
  colonne->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t ligne, const QRect& rect,
                                       TListKvdDrawState) {
    QPainter* p = l->Canvas();
    if (!p || ligne < 0 || ligne >= lignes_.size()) return;
    // Looked up at the first cell drawn, then shared by the later ones.
    static const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    DessinerCelluleTexte(*p, rect, lignes_.at(ligne), VersQColor(TQLSkinListe::CouleurFond(l)), Qt::black, 3, 2, &fixe);
  };
  AjouterInfoColonne(colonne);
}

void TListeApercuExport::Remplir(QStringList lignes) {
  lignes_ = std::move(lignes);
  InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  ViderSelection();
  Liste()->viewport()->update();
}

}  // namespace vt
