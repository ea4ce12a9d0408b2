#pragma once
// The older control layer's push button: a glyph strip of up to four states
// (up, disabled, pressed, staying down) and a caption, with its own bevels,
// colours per state and a glyph/caption layout with separate alignments and
// margins. It can stay down in a group, act as its window's default or
// Escape button and close a modal window with a result. The state images of
// every button are kept in image lists shared through one glyph cache, so
// that the many buttons of a screen with the same glyph size share them.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

enum class TKvdButtonLayout : uint8_t { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom, blGlyphCenter };
enum class TKvdButtonAlign : uint8_t { baLeft, baRight, baTop, baBottom, baCenter };
enum TEtatBouton : uint8_t { ebHaut = 0, ebInactif = 1, ebEnfonce = 2, ebExclusif = 3 };

// Where the glyph and the caption go in a button of size W x H.
struct TParametresDisposition {
  int largeur = 0, hauteur = 0;
  QSize glyphe;  // 0 x 0 without glyph
  bool avecLegende = false;
  // The caption's size when laid out within a width (word-wrapped or not).
  std::function<QSize(int largeurMax)> mesurer;
  int margeHLegende = -1, margeVLegende = -1, margeHGlyphe = -1, margeVGlyphe = -1;
  int espacement = 4;
  TKvdButtonLayout disposition = TKvdButtonLayout::blGlyphLeft;
  TKvdButtonAlign alignGlyphe = TKvdButtonAlign::baCenter;
  TKvdButtonAlign alignLegende = TKvdButtonAlign::baCenter;
  bool droiteAGauche = false;
  QPoint origine;  // the rectangle's origin plus the press offset
};
struct TDispositionBouton {
  QPoint glyphe;
  QRect legende;
};
TDispositionBouton DisposerGlypheEtLegende(const TParametresDisposition& p);

// Masked images of one size, in slots that buttons take and give back.
class TGlyphList {
 public:
  TGlyphList(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}
  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }
  int AllouerIndex();
  // Stores the image with the mask colour made transparent; answers its slot.
  int AjouterMasque(const QImage& image, const QColor& couleurMasque);
  void Supprimer(int index);
  int Nombre() const { return nombre_; }
  const QPixmap& Image(int index) const { return images_[size_t(index)]; }

 private:
  int largeur_, hauteur_;
  std::vector<QPixmap> images_;
  std::vector<bool> utilises_;
  int nombre_ = 0;
};

// The image lists of every button of the program, one per size in use.
class TGlyphCache {
 public:
  static TGlyphCache& Cache();
  TGlyphList* ObtenirListe(int largeur, int hauteur);
  // Drops the list once no slot of it is in use.
  void RendreListe(TGlyphList* liste);
  bool EstVide() const { return listes_.empty(); }

 private:
  std::vector<std::unique_ptr<TGlyphList>> listes_;
};

// The glyph of one button: its source strip and the state images made from it.
class TButtonGlyph {
 public:
  TButtonGlyph() = default;
  ~TButtonGlyph() { Liberer(); }
  TButtonGlyph(const TButtonGlyph&) = delete;
  TButtonGlyph& operator=(const TButtonGlyph&) = delete;

  const QImage& Source() const { return source_; }
  void SetGlyph(const QImage& image);
  int NumGlyphs() const { return nombre_; }
  void SetNumGlyphs(int n);
  QColor TransparentColor() const { return transparent_; }
  void SetTransparentColor(const QColor& c);
  // Gives every state image back to the cache.
  void Liberer();
  // The slot of a state's image in Liste(), made on first use; -1 without glyph.
  int CreerImage(TEtatBouton etat, const QPalette& palette);
  TGlyphList* Liste() const { return liste_; }
  QSize Taille() const;

  std::function<void()> SurChangement;

 private:
  QImage source_;
  TGlyphList* liste_ = nullptr;
  int index_[4] = {-1, -1, -1, -1};
  QColor transparent_ = QColor(0x80, 0x80, 0x00);  // olive
  int nombre_ = 1;
};

class TKvdSpeedButton : public QWidget {
  Q_OBJECT
 public:
  explicit TKvdSpeedButton(QWidget* parent = nullptr);

  QString Caption() const { return legende_; }
  void SetCaption(const QString& legende);
  bool Down() const { return enfonce_; }
  void SetDown(bool valeur);
  int GroupIndex() const { return groupe_; }
  void SetGroupIndex(int groupe);
  bool AllowAllUp() const { return tousRelevables_; }
  void SetAllowAllUp(bool valeur);
  bool Default() const { return defaut_; }
  void SetDefault(bool valeur);
  bool Cancel() const { return annulation_; }
  void SetCancel(bool valeur) { annulation_ = valeur; }
  int ModalResult() const { return resultatModal_; }
  void SetModalResult(int resultat) { resultatModal_ = resultat; }
  bool Flat() const { return plat_; }
  void SetFlat(bool valeur);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool valeur);
  void SetGlyph(const QImage& image);
  int NumGlyphs() const { return glyphe_.NumGlyphs(); }
  void SetNumGlyphs(int n);
  void SetGlyphTransparentColor(const QColor& c);
  void SetLayout(TKvdButtonLayout d);
  void SetGlyphAlign(TKvdButtonAlign a);
  void SetCaptionAlign(TKvdButtonAlign a);
  void SetCaptionAlignment(Qt::Alignment a);
  void SetMargins(int legendeH, int legendeV, int glypheH, int glypheV);
  void SetSpacing(int espacement);
  void SetWordWrap(bool valeur);
  void SetWithFontDisabled(bool valeur);
  void SetBevelWidths(int exterieur, int interieur);
  void SetBorderSingle(bool simple);
  // The colours of the four states (up, disabled, down, staying down).
  void SetColorBtn(TEtatBouton etat, const QColor& c);
  TEtatBouton Etat() const { return etat_; }
  // The state images this button took from the glyph cache.
  const TButtonGlyph& Glyphe() const { return glyphe_; }

  // What a release inside the button does: the window's modal result, then
  // the click handler.
  void Click();
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease, mouseDoubleClick, enter, leave, change, show);
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void NotifierGroupe();
  void RecevoirGroupe(TKvdSpeedButton* emetteur);
  bool Dedans(const QPoint& p) const;
  TDispositionBouton Disposer(const QRect& r, int decalage) const;

  TButtonGlyph glyphe_;
  QString legende_;
  TEtatBouton etat_ = ebHaut;
  bool enfonce_ = false, tousRelevables_ = false, defaut_ = false, annulation_ = false;
  bool plat_ = false, transparent_ = true, retourALaLigne_ = false, policeInactive_ = true, bordSimple_ = true;
  bool sourisTenue_ = false, sourisDedans_ = false, etaitInactif_ = false;
  int groupe_ = 0, resultatModal_ = 0;
  int biseauExterieur_ = 1, biseauInterieur_ = 0;
  int margeHLegende_ = -1, margeVLegende_ = -1, margeHGlyphe_ = -1, margeVGlyphe_ = -1, espacement_ = 4;
  TKvdButtonLayout disposition_ = TKvdButtonLayout::blGlyphLeft;
  TKvdButtonAlign alignGlyphe_ = TKvdButtonAlign::baCenter, alignLegende_ = TKvdButtonAlign::baCenter;
  Qt::Alignment alignementLegende_ = Qt::AlignLeft;
  QColor couleurs_[4];
  QWidget* fenetreFiltree_ = nullptr;
};

}  // namespace vt
