#pragma once
// The sort cursors: small pictures, each centred over the column by which the
// screen sorts. The user drags one onto another column, drops it back on its
// own to invert the order, or double-clicks it to sort again; the list never
// sorts itself: it tells the screen which cursors changed (TPorteurTris,
// the skinned list and the sorted list alike).

#include <QImage>
#include <QWidget>
#include <cstdint>

#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

class TKvdStringList;
class TCurseurTri;

// The cursors whose column changed since the last notification (1 and 2).
struct TypeTrisChanges {
  uint8_t bits = 0;
  bool Contient(int32_t i) const noexcept { return i >= 1 && i <= 2 && (bits >> i) & 1; }
  void Ajouter(int32_t i) noexcept {
    if (i >= 1 && i <= 2) bits = uint8_t(bits | (1u << i));
  }
  void Vider() noexcept { bits = 0; }
  bool EstVide() const noexcept { return bits == 0; }
  static TypeTrisChanges Seul(int32_t i) noexcept {
    TypeTrisChanges t;
    t.Ajouter(i);
    return t;
  }
  friend bool operator==(TypeTrisChanges, TypeTrisChanges) = default;
};

// What a cursor asks of the list that holds it, and the notification rules
// both lists share.
class TPorteurTris {
 public:
  virtual ~TPorteurTris() = default;
  virtual TKvdStringList* ListeTriee() const = 0;
  virtual int32_t NombreTris() const = 0;
  // Cursor 1 or 2 when it exists, else null.
  virtual TCurseurTri* CurseurExistant(int32_t i) const = 0;
  // Screen and unscrolled x over the strip.
  virtual int32_t AbscisseEcran(int32_t x) const = 0;
  virtual int32_t AbscisseVirtuelle(int32_t x) const = 0;
  // The strip's width, and one column scrolled while a cursor is held at its edge.
  virtual int32_t LargeurBande() const = 0;
  virtual void DefilerUneColonne(bool versLaFin) = 0;
  // Raises the screen's event: inverser for a cursor dropped back on its own column.
  virtual void SignalerTri(bool inverser, TypeTrisChanges tris) = 0;
  // Repaints and brings the selection into view.
  virtual void ApresNotification() = 0;

  // A drop by the user is in progress.
  bool Lacher = false;
  TypeTrisChanges TrisChanges;

  // Cursor c moved from ancien to nouveau (both equal on a double click).
  void NotifierTri(TCurseurTri* c, bool doubleClic, int32_t nouveau, int32_t ancien);
  // A drop at the strip's x: the cursor takes the column there, as the user's choice.
  void LacherSur(TCurseurTri* c, int32_t x);
  // Each shown cursor takes its own column again, avoiding the other's.
  void RepositionnerCurseurs();
};

class TCurseurTri : public QWidget {
  Q_OBJECT
 public:
  TCurseurTri(TPorteurTris* porteur, int32_t numero, const QImage& image, QWidget* parent);

  int32_t Numero() const noexcept { return numero_; }
  int32_t Colonne() const noexcept { return colonne_; }
  QString Identifiant() const;
  QString GetLibelle() const { return libelle_; }
  void SetLibelle(const QString& texte);
  int32_t ColonneEvitee = 0;

  void ChoisirColonne(int32_t n);
  void ChoisirColonneParIdentifiant(const QString& identifiant);
  void Placer();
  bool EnGlissement() const noexcept { return glissement_; }
  const QImage& Image() const noexcept { return image_; }
  void SetImage(const QImage& image);

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease, mouseDoubleClick);

 private:
  int32_t LargeurLibelle() const;
  // The x of the picture's centre on the strip for a mouse x over this cursor.
  int32_t Centre(int32_t x) const;

  TPorteurTris* porteur_;
  int32_t numero_;
  QImage image_;
  QString libelle_;
  int32_t colonne_ = 0;
  bool glissement_ = false;
  int32_t decalage_ = 0;
  int32_t departPartie_ = 0;
};

}  // namespace vt
