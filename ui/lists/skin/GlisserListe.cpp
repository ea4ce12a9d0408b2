// Rows dragged from one skinned list to another: the rows travel under a
// private type, and the screen sees the drag on the skinned list itself
// whichever inner part it passes over.

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

const char* const TQLSkinListe::TypeMimeLignes = "application/x-veltaro-lignes-liste";

QMimeData* TQLSkinListe::DonneesLignesSelectionnees() const {
  // The selection counts from 1.
  QByteArray octets;
  for (int32_t i = 1; i <= NombreSelections(); ++i) octets += QByteArray::number(LigneSelectionnee(i)) + ' ';
  auto* donnees = new QMimeData;
  donnees->setData(TypeMimeLignes, octets);
  return donnees;
}

Qt::DropAction TQLSkinListe::GlisserLignes(Qt::DropActions actions) {
  auto* glisser = new QDrag(this);
  glisser->setMimeData(DonneesLignesSelectionnees());
  const Qt::DropAction resultat = glisser->exec(actions, Qt::MoveAction);
  TQLSkinListe* cible = SkinListeDuControle(qobject_cast<QWidget*>(glisser->target()));
  if (OnEndDrag) OnEndDrag(this, cible, resultat != Qt::IgnoreAction);
  return resultat;
}

std::vector<uint32_t> TQLSkinListe::LignesGlissees(const QMimeData* donnees) {
  std::vector<uint32_t> lignes;
  if (!donnees || !donnees->hasFormat(TypeMimeLignes)) return lignes;
  for (const QByteArray& mot : donnees->data(TypeMimeLignes).split(' ')) {
    bool ok = false;
    const uint32_t n = mot.toUInt(&ok);
    if (ok) lignes.push_back(n);
  }
  return lignes;
}

bool TQLSkinListe::GlisserDeposer(QEvent* e) {
  const QEvent::Type type = e->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* d = static_cast<QDropEvent*>(e);
  if (!d->mimeData()->hasFormat(TypeMimeLignes)) {
    d->ignore();
    return true;
  }
  // Whatever part of a list the drag started on, the list is the source.
  TQLSkinListe* source = SkinListeDuControle(qobject_cast<QWidget*>(d->source()));
  const QPoint point = liste_->viewport()->mapTo(liste_, d->position().toPoint());
  if (type == QEvent::Drop) {
    if (OnDragDrop) OnDragDrop(this, source, point);
    d->acceptProposedAction();
    return true;
  }
  if (OnDragOver && OnDragOver(this, source, point)) d->acceptProposedAction();
  else d->ignore();
  return true;
}

}  // namespace vt
