#include "screens/selection/DecoSelection.h"

#include <QPainter>

#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int32_t LargeurColonneDeco = 220;

// The dialog's row on screen: the frame's row is the record's element, the
// tick the frame prepared in the first byte, the current one in the second.
void DessinerLigneDeco(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  auto* dialogue = qobject_cast<TQLSelecAvecHandlers*>(TFicheSelectionAvecCoche::FicheDeLaListe(liste));
  const TLigneACocher* l = dialogue ? dialogue->LigneAffichee(aRow - liste->FixedRows() + 1) : nullptr;
  QPainter* p = liste->Canvas();
  if (!l || !p) return;
  const int32_t ligne = int32_t(l->Element);
  const bool simple = dialogue->Frame()->LigneSurFondSimple(ligne);
  if (simple) p->fillRect(rect, liste->palette().base());
  DessinerCoche(*p, QRect(rect.left(), rect.top(), 20, rect.height()), l->Appelant[1] ? 2 : 0);
  p->setPen(simple ? liste->palette().color(QPalette::Disabled, QPalette::Text) : liste->palette().color(QPalette::Text));
  p->drawText(rect.adjusted(24, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, dialogue->Frame()->TexteLigne(ligne));
}

}  // namespace

TQLSelecAvecHandlers::TQLSelecAvecHandlers(TQLDecoSelec* frame, QWidget* parent)
    : TFicheSelectionAvecCoche(parent), frame_(frame) {
  setObjectName("QLSelecAvecHandlers");
  ListeSelection()->AjouterColonne("1", LargeurColonneDeco, "", nullptr, DessinerLigneDeco);
}

std::vector<int32_t> TQLSelecAvecHandlers::Changements() const {
  std::vector<int32_t> changements;
  for (const TLigneACocher& l : const_cast<TQLSelecAvecHandlers*>(this)->StockageCoches()) {
    if (l.Appelant[0] == l.Appelant[1]) continue;
    const int32_t ligne = int32_t(l.Element);
    changements.push_back(l.Appelant[1] ? ligne : -(ligne + 1));
  }
  return changements;
}

bool TQLSelecAvecHandlers::Preparer() {
  if (frame_->Initialiser()) return false;
  CreerStockageCoches();
  for (int32_t r = 0; r < frame_->NombreLignes(); ++r) {
    const uint8_t coche = frame_->EtatLigne(r) ? 1 : 0;
    StockageCoches().push_back({uint32_t(r), uint32_t(r), {coche, coche, 0}, true});
  }
  BoutonValider()->setEnabled(frame_->ChangementsSaisis({}));
  return true;
}

void TQLSelecAvecHandlers::Cliquer(int32_t ligne) {
  TLigneACocher* l = LigneAffichee(ligne);
  if (!l || !frame_->LigneModifiable(int32_t(l->Element))) return;
  l->Appelant[1] ^= 1;
  BoutonValider()->setEnabled(frame_->ChangementsSaisis(Changements()));
}

int32_t TQLDecoSelec::Executer(TQLSelecAvecHandlers& dialogue, const QString& titre) {
  if (!dialogue.Preparer()) return DecoSelecErreur;
  dialogue.SetCaption(titre);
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
