/*
 * Moves the sort cursors over their columns and tells the screen when the sort changes. A drop
 * goes from mouseReleaseEvent through LacherSur and the column choice to NotifierTri, which
 * settles a clash between two cursors and raises SignalerTri. TrisChanges gathers the numbers of
 * the moved cursors on the way, and Lacher marks a drop, so that a cursor returned to its own
 * column still notifies.
 */
#include "ui/lists/skin/CurseurTri.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/lists/skin/ListeColonnes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

// ---- Notification -------------------------------------------------------------------

void TPorteurTris::NotifierTri(TCurseurTri* c, bool doubleClic, int32_t nouveau, int32_t ancien) {
  const int32_t nombre = NombreTris();
  if (nombre == 0 || (c->Numero() == 2 && nombre == 1)) return;
  const bool meme = !doubleClic && nouveau == ancien;
  TCurseurTri* un = CurseurExistant(1);
  TCurseurTri* deux = CurseurExistant(2);
  bool places = nombre == 2 ? (un && un->Colonne() > 0 && deux && deux->Colonne() > 0) : (un && un->Colonne() > 0);
  if (nombre == 2) {
    TCurseurTri* autre = CurseurExistant(c->Numero() == 1 ? 2 : 1);
    // With cursor 1 on column 3 and cursor 2 on 5, dropping 1 on 5 sends 2 to 3. The mover already
    // holds its new column, so the nested call finds no clash and does not swap again.
    if (autre && autre != c && autre->Colonne() == nouveau && nouveau != ancien) {
      // The two cursors swap; the other's move notifies once for both.
      autre->ColonneEvitee = nouveau;
      autre->ChoisirColonne(ancien);
      autre->ColonneEvitee = 0;
      places = false;
    }
  }
  if (!places && !meme) return;
  SignalerTri(meme && Lacher, TrisChanges);
  Lacher = false;
  ApresNotification();
}

void TPorteurTris::LacherSur(TCurseurTri* c, int32_t x) {
  Lacher = true;
  c->ChoisirColonneParIdentifiant(ListeTriee()->ColonneSousX(AbscisseVirtuelle(x)));
  // Cleared here too, because NotifierTri can return before it clears the flag.
  Lacher = false;
}

void TPorteurTris::RepositionnerCurseurs() {
  TCurseurTri* un = CurseurExistant(1);
  TCurseurTri* deux = CurseurExistant(2);
  if (NombreTris() == 2 && un && deux) {
    // Each cursor avoids the column the other held at the start, so both are noted before either
    // moves.
    un->ColonneEvitee = deux->Colonne();
    deux->ColonneEvitee = un->Colonne();
  }
  for (TCurseurTri* c : {un, deux})
    if (c) c->ChoisirColonne(c->Colonne());
  for (TCurseurTri* c : {un, deux})
    if (c) c->ColonneEvitee = 0;
}

// ---- The cursor ---------------------------------------------------------------------

TCurseurTri::TCurseurTri(TPorteurTris* porteur, int32_t numero, const QImage& image, QWidget* parent)
    : QWidget(parent), porteur_(porteur), numero_(numero), image_(image) {
  move(x(), 1);
  resize(image_.width() + 3, std::max(1, height()));
}

VT_MODIFIER_PUIS(TCurseurTri, update(), (SetImage, const QImage&, image_))

QString TCurseurTri::Identifiant() const { return porteur_->ListeTriee()->IdentifiantColonne(colonne_); }

int32_t TCurseurTri::LargeurLibelle() const {
  return libelle_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(libelle_);
}

void TCurseurTri::SetLibelle(const QString& texte) {
  libelle_ = texte;
  Placer();
  update();
}

void TCurseurTri::ChoisirColonneParIdentifiant(const QString& identifiant) {
  // A first placing keeps the set: with two sorts, cursor 1 is recorded without notice, and
  // placing cursor 2 then signals both together.
  if (colonne_ > 0) porteur_->TrisChanges.Vider();
  ChoisirColonne(porteur_->ListeTriee()->IndiceColonne(identifiant));
}

// A number outside the declared columns is ignored, including the -1 of an unknown identifier. If
// no column is free, the cursor keeps the one it had.
void TCurseurTri::ChoisirColonne(int32_t n) {
  const TKvdStringList* l = porteur_->ListeTriee();
  if (n <= 0 || n > l->NombreColonnes()) return;
  const int32_t ancienne = colonne_;
  const auto libre = [&](int32_t c) { return c > 0 && c != ColonneEvitee && l->EstColonneVisibleNumero(c); };
  int32_t nouvelle = ancienne;
  if (libre(n)) {
    nouvelle = n;
  } else {
    // The nearest shown column before it in the full order, else after it.
    const int32_t rang = l->Rang(n);
    bool trouve = false;
    for (int32_t r = rang; r >= 1 && !trouve; --r)
      if (libre(l->ColonneRang(r))) nouvelle = l->ColonneRang(r), trouve = true;
    for (int32_t r = rang; r <= l->ColCount() && !trouve; ++r)
      if (libre(l->ColonneRang(r))) nouvelle = l->ColonneRang(r), trouve = true;
  }
  colonne_ = nouvelle;
  Placer();
  // An unchanged column is news only during a drop, where it asks for the order to be inverted.
  if (!porteur_->Lacher && nouvelle == ancienne) return;
  porteur_->TrisChanges.Ajouter(numero_);
  porteur_->NotifierTri(this, false, nouvelle, ancienne);
}

void TCurseurTri::Placer() {
  if (colonne_ <= 0) return;
  const TKvdStringList* l = porteur_->ListeTriee();
  const int32_t p = image_.width();
  // A picture 10 wide over a column 60 wide starting at 100 goes to 100 + (60 - 10) / 2 = 125.
  const int32_t gauche = porteur_->AbscisseEcran(l->PositionColonne(Identifiant())) + (l->LargeurColonne(colonne_) - p) / 2;
  const int32_t largeur = p + 3 + LargeurLibelle();
  if (gauche != x() || largeur != width()) setGeometry(gauche, y(), largeur, height());
}

void TCurseurTri::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, (height() - image_.height()) / 2, image_);
  if (!libelle_.isEmpty())
    p.drawText(QRect(image_.width() + 3, 0, LargeurLibelle(), height()), Qt::AlignLeft | Qt::AlignVCenter, libelle_);
}

int32_t TCurseurTri::Centre(int32_t xSouris) const { return xSouris - departPartie_ + x() + decalage_; }

void TCurseurTri::mousePressEvent(QMouseEvent* e) {
  if (SaisieEnCours(false) || e->button() != Qt::LeftButton) return;
  const int32_t h = image_.width() / 2;
  const int32_t xs = int32_t(e->position().x());
  // The picture and the caption each count from their own left.
  const bool surLibelle = xs >= image_.width() + 3;
  departPartie_ = surLibelle ? image_.width() + 3 : 0;
  // Keeps the grabbed point under the mouse: with a picture 10 wide at x 40 pressed at 2, the
  // offset is 3 and Centre gives 2 + 40 + 3 = 45, the picture's middle.
  decalage_ = h - (xs - departPartie_) - (surLibelle ? 3 : 0);
  raise();
  setCursor(Qt::BlankCursor);
  grabMouse();
  glissement_ = true;
}

void TCurseurTri::mouseMoveEvent(QMouseEvent* e) {
  if (!glissement_) return;
  const int32_t h = image_.width() / 2;
  const int32_t bande = porteur_->LargeurBande();
  int32_t c = Centre(int32_t(e->position().x()));
  if (c <= h) {
    // The left edge is held at 1, and each further move event past the limit scrolls one more
    // column.
    c = h + 1;
    porteur_->DefilerUneColonne(false);
  } else if (c - h > bande - width()) {
    c = bande - width() + h - 1;
    porteur_->DefilerUneColonne(true);
  }
  if (c - h != x()) move(c - h, y());
}

void TCurseurTri::mouseReleaseEvent(QMouseEvent* e) {
  if (!glissement_) return;
  releaseMouse();
  unsetCursor();
  glissement_ = false;
  const int32_t h = image_.width() / 2;
  // The upper bound is raised to the lower one when the strip is narrower than the cursor, since
  // std::clamp requires ordered bounds.
  const int32_t c = std::clamp(Centre(int32_t(e->position().x())), h + 1,
                               std::max(h + 1, porteur_->LargeurBande() - width() + h));
  porteur_->LacherSur(this, c);
}

void TCurseurTri::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || int32_t(e->position().x()) >= image_.width()) return;
  porteur_->TrisChanges = TypeTrisChanges::Seul(numero_);
  porteur_->NotifierTri(this, true, colonne_, colonne_);
}

}  // namespace vt
