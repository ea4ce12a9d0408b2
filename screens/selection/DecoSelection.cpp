/*
 * Runs a tick dialog whose rows, texts and rules come from a TQLDecoSelec frame. Executer has
 * Preparer load the frame's rows into the picker's tick storage, then shows the dialog; Cliquer
 * changes a row's current tick and lets the frame enable or disable Valider. Each record keeps two
 * ticks, the prepared one and the current one, and Changements derives what the frame receives
 * from their difference.
 */
#include "screens/selection/DecoSelection.h"

#include <QPainter>

#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// The dialog's row on screen: the frame's row is the record's element, the
// tick the frame prepared in the first byte, the current one in the second
// (DecoSansCoche, DecoCoche, DecoCocheGrise).
void DessinerLigneDeco(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  auto* dialogue = qobject_cast<TQLSelecAvecHandlers*>(TFicheSelectionAvecCoche::FicheDeLaListe(liste));
  // LigneAffichee counts screen rows from 1, below the fixed rows: with one fixed row, aRow 3 is
  // screen row 3.
  const TLigneACocher* l = dialogue ? dialogue->LigneAffichee(aRow - liste->FixedRows() + 1) : nullptr;
  QPainter* p = liste->Canvas();
  if (!l || !p) return;
  const int32_t ligne = int32_t(l->Element);
  const bool simple = dialogue->Frame()->LigneSurFondSimple(ligne);
  if (simple) p->fillRect(rect, liste->palette().base());
  // The pickers' tick draws 2 green and 1 grey.
  const uint8_t coche = l->Appelant[1] == DecoCoche ? 2 : l->Appelant[1] == DecoCocheGrise ? 1 : 0;
  DessinerCoche(*p, QRect(rect.left(), rect.top(), 20, rect.height()), coche);
  p->save();
  // The frame starts from the painter's own font, and save and restore keep its changes from
  // reaching the next row.
  QFont police = p->font();
  dialogue->Frame()->PoliceLigne(ligne, police);
  p->setFont(police);
  p->setPen(simple ? liste->palette().color(QPalette::Disabled, QPalette::Text) : liste->palette().color(QPalette::Text));
  p->drawText(rect.adjusted(24, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, dialogue->Frame()->TexteLigne(ligne));
  p->restore();
}

}  // namespace

// The frame is not owned and must outlive the dialog. Its LargeurLignes is called here, before
// Executer runs Initialiser, so it cannot count on prepared rows.
TQLSelecAvecHandlers::TQLSelecAvecHandlers(TQLDecoSelec* frame, QWidget* parent)
    : TFicheSelectionAvecCoche(parent), frame_(frame) {
  setObjectName("QLSelecAvecHandlers");
  AnnulerSansFermer();
  ListeSelection()->AjouterColonne("1", frame_->LargeurLignes(), "", nullptr, DessinerLigneDeco);
  // Type-ahead: the first row on screen whose text, blanks ahead left out,
  // starts with what was typed.
  ListeSelection()->SurParseur = [this](TQLSkinListe*, const QString& texte) -> int32_t {
    const QString debut = texte.trimmed();
    // Every text starts with an empty string, so blanks alone would otherwise select the first
    // row.
    if (debut.isEmpty()) return -1;
    for (int32_t ligne = 1; const TLigneACocher* l = LigneAffichee(ligne); ++ligne)
      if (frame_->TexteLigne(int32_t(l->Element)).trimmed().startsWith(debut, Qt::CaseInsensitive)) return ligne;
    return -1;
  };
}

// The + 1 lets row 0 be unticked: it gives -1, where -0 would read as row 0 ticked; row 3 unticked
// gives -4. A grey row, once clicked, cannot return to grey, so it stays a change.
std::vector<int32_t> TQLSelecAvecHandlers::Changements() const {
  std::vector<int32_t> changements;
  for (const TLigneACocher& l : const_cast<TQLSelecAvecHandlers*>(this)->StockageCoches()) {
    if (l.Appelant[0] == l.Appelant[1]) continue;
    const int32_t ligne = int32_t(l.Element);
    changements.push_back(l.Appelant[1] == DecoCoche ? ligne : -(ligne + 1));
  }
  return changements;
}

bool TQLSelecAvecHandlers::Preparer() {
  if (frame_->Initialiser()) return false;
  CreerStockageCoches();
  for (int32_t r = 0; r < frame_->NombreLignes(); ++r) {
    const uint8_t etat = frame_->EtatLigne(r);
    // A state other than 0 or grey counts as ticked, so the stored ticks hold only the three known
    // values.
    const uint8_t coche = etat == DecoCocheGrise ? DecoCocheGrise : etat ? DecoCoche : DecoSansCoche;
    StockageCoches().push_back({uint32_t(r), uint32_t(r), {coche, coche, 0}, true});
  }
  BoutonValider()->setEnabled(frame_->ChangementsSaisis({}));
  return true;
}

// `ligne` is a screen row from 1. The frame is asked before the tick moves, and afterwards gets
// the whole list of changes, not just this click.
void TQLSelecAvecHandlers::Cliquer(int32_t ligne) {
  TLigneACocher* l = LigneAffichee(ligne);
  if (!l || !frame_->LigneModifiable(int32_t(l->Element))) return;
  // Ticked or grey empties, empty ticks.
  l->Appelant[1] = l->Appelant[1] == DecoSansCoche ? DecoCoche : DecoSansCoche;
  BoutonValider()->setEnabled(frame_->ChangementsSaisis(Changements()));
}

// Only the resizeable bit of `options` is read here. If the first Preparer fails, the dialog is
// never shown. After a failed validation the ticks come back as the frame now gives them, hence
// the repaint.
int32_t TQLDecoSelec::Executer(TQLSelecAvecHandlers& dialogue, const QString& titre, uint32_t options) {
  if (!dialogue.Preparer()) return DecoSelecErreur;
  dialogue.SetCaption(titre);
  dialogue.SetResizeable((options & DecoSelecRedimensionnable) != 0);
  return dialogue.AfficherSelection(
      {}, [&dialogue](int32_t ligne) { dialogue.Cliquer(ligne); },
      [this, &dialogue] {
        if (Valider(dialogue.Changements())) return true;
        // A failure: the frame prepares its rows again, and may end.
        if (!dialogue.Preparer()) dialogue.done(DecoSelecErreur);
        else dialogue.ListeSelection()->Liste()->viewport()->update();
        return false;
      },
      false);
}

}  // namespace vt
