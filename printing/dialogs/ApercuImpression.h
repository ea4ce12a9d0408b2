#pragma once
// The print preview: the pages of a built run shown before they go to the
// run's target, with zoom steps and fitted zooms, page navigation, a column
// of page thumbnails, the page dragged with the mouse, and one output
// button whose caption follows the output kind (print, print and mail,
// publish). The page-range dialog chooses the pages printed and the copies.
//
// A page is the run's recorded page replayed scaled into a picture; a
// picture that cannot be allocated lowers the zoom.

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "foundation/text/Textes.h"
#include "printing/Rapport.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QScrollArea;

namespace vt {

class TQLFlatBoutonImage;
class TQLbsSkinButton;

VT_TEXTE(FicheImpressionApercuLibImpressionTitreFiche, "Aperçu avant impression")
VT_TEXTE(FicheImpressionApercuLibPublicationTitreFiche, "Aperçu avant publication")
VT_TEXTE(FicheImpressionApercuLibPage, "Page")
VT_TEXTE(FicheImpressionApercuLibSur, "sur")
VT_TEXTE(FicImpressionApercuLibNombreEntierAttendu, "Nombre entier attendu")
VT_TEXTE(FicheImpressionApercuLibFermer, "Fermer")
VT_TEXTE(FicheImpressionApercuLibImprimer, "Imprimer")
VT_TEXTE(FicheImpressionApercuLibImprimerMailer, "Imprimer et envoyer")
VT_TEXTE(FicheImpressionApercuLibPublier, "Publier")
VT_TEXTE(FicheImpressionApercuLibBoutonImprimer, "Imprimer les pages choisies")
VT_TEXTE(FicheImpressionApercuLibBoutonZoomPlus, "Zoom avant")
VT_TEXTE(FicheImpressionApercuLibBoutonZoomMoins, "Zoom arrière")
VT_TEXTE(FicheImpressionApercuLibBoutonZoomAjuste, "Page entière")
VT_TEXTE(FicheImpressionApercuLibBoutonZoomLargeur, "Pleine largeur")
VT_TEXTE(FicheImpressionApercuLibBoutonZoom100, "Taille réelle")
VT_TEXTE(FicheImpressionApercuLibBoutonPremierePage, "Première page")
VT_TEXTE(FicheImpressionApercuLibBoutonPagePrec, "Page précédente")
VT_TEXTE(FicheImpressionApercuLibBoutonPageSuiv, "Page suivante")
VT_TEXTE(FicheImpressionApercuLibBoutonDernierePage, "Dernière page")
VT_TEXTE(FicheImpressionApercuLibConfigurer, "Pages à imprimer et copies")
VT_TEXTE(FicheImpressionApercuUtilLibPagesAImprimer, "Pages à imprimer")
VT_TEXTE(FicheImpressionApercuUtilLibSelectionDePage, "Sélection de pages")
VT_TEXTE(FicheImpressionApercuUtilLibToutes, "Toutes")
VT_TEXTE(FicheImpressionApercuUtilLibPageEnCours, "Page en cours")
VT_TEXTE(FicheImpressionApercuUtilLibPageEnCoursNo, "n° ")
VT_TEXTE(FicheImpressionApercuUtilLibPages, "Pages")
VT_TEXTE(FicheImpressionApercuUtilLibDe, "de")
VT_TEXTE(FicheImpressionApercuUtilLibA, "à")
VT_TEXTE(FicheImpressionApercuUtilLibNbDeCopies, "Nombre de copies")
VT_TEXTE(ImpressionSaisieInvalide, "Saisie invalide")

// The zoom's rules: a percentage kept between 20 and 240, steps of 20.
inline constexpr int32_t kZoomMin = 20, kZoomMax = 240;
int32_t ZoomPlus(int32_t zoom);
int32_t ZoomMoins(int32_t zoom);
// A typed zoom ("150 %", " 80"); false for a text that is not an integer.
bool LireZoom(const QString& texte, int32_t& zoom);
// A typed page, with or without the word for page before it, brought into
// 1 .. nombre; false for a text that is not an integer.
bool LirePage(const QString& texte, int32_t nombre, int32_t& page);
// A whole number of 32 bits; false otherwise (a longer one included).
bool LireEntier32(const QString& texte, int32_t& valeur);

// The page-range dialog's document.
struct TDocumentImprime {
  int32_t NombrePages = 0, PremierePage = 0, DernierePage = 0, PageCourante = 0, NombreCopies = 1;
};

class TFicheApercuImpConfiguration : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheApercuImpConfiguration(QWidget* parent = nullptr);
  TDocumentImprime Document;
  // Captions, enablings and the edits from the document; the all-pages
  // choice checked.
  void Preparer();

  QRadioButton* ToutesLesPages() const { return toutes_; }
  QRadioButton* PageEnCours() const { return enCours_; }
  QRadioButton* PagesChoisies() const { return choisies_; }
  QLineEdit* EditPremierePage() const { return premiere_; }
  QLineEdit* EditDernierePage() const { return derniere_; }
  QLineEdit* EditNombreCopies() const { return copies_; }
  void ValiderPremierePage();
  void ValiderDernierePage();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  QRadioButton *toutes_ = nullptr, *enCours_ = nullptr, *choisies_ = nullptr;
  QLineEdit *premiere_ = nullptr, *derniere_ = nullptr, *copies_ = nullptr;
  QLabel* a_ = nullptr;
  QLabel* libelleCopies_ = nullptr;
  TQLbsSkinButton* fermer_ = nullptr;
};

class TListeMiniatures;
class TImageApercu;

class TFicheApercuImp : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheApercuImp(QWidget* parent = nullptr);
  ~TFicheApercuImp() override;

  // Kept when it has pages; the last page printed becomes the page count.
  void FixerRapport(TRapport& rapport);
  TRapport* Rapport() const noexcept { return rapport_; }
  // 1 printer, 2 e-mail, 3 PDF, 4 publication; 0 keeps the design captions.
  uint8_t CibleCourante = 0;
  // Shown before anything is sent; the output goes on only when confirmed.
  QDialog* FicheAvantSortie = nullptr;
  // The invalid-entry box (replaceable in tests): the edit and its message.
  static std::function<void(QLineEdit&, const QString&)>& AfficherSaisieInvalide();

  int32_t PageCourante() const noexcept { return pageCourante_; }
  int32_t Zoom() const noexcept { return zoom_; }
  int32_t PremierePage() const noexcept { return premierePage_; }
  int32_t DernierePage() const noexcept { return dernierePage_; }
  int32_t NombrePages() const;

  // Zoom to fit the page or the width; the page drawn.
  int32_t ZoomPageEntiere() const;
  int32_t ZoomLargeur() const;
  void FixerZoom(int32_t zoom);
  void AllerPage(int32_t page, bool miniatures = true);
  void ValiderZoom();
  void ValiderPage();
  // Draws the current page; with the thumbnails refilled when asked.
  void AfficherPage(bool miniatures);
  // The output button: applies the target's settings, asks the form
  // before output, delivers the run; false when the window stays open.
  bool Sortir();
  // The page-range dialog (its result given by `choisir`, replaceable in
  // tests: it fills the document shown).
  void ConfigurerPages();
  std::function<void(TFicheApercuImpConfiguration&)> ChoisirPages;

  // The parts a test or the user reaches.
  TQLFlatBoutonImage* Bouton(const char* nom) const;
  QLineEdit* EditZoom() const { return editZoom_; }
  QLineEdit* EditPage() const { return editPage_; }
  QLabel* PanelZoom() const { return panelZoom_; }
  QLabel* PanelPage() const { return panelPage_; }
  TQLbsSkinButton* BoutonImprimer() const { return imprimer_; }
  TQLbsSkinButton* BoutonOutilImpression() const { return outil_; }
  TQLbsSkinButton* BoutonFermer() const { return fermer_; }
  QScrollArea* ScrollBox() const { return zone_; }
  QWidget* Image() const;
  TListeMiniatures* Miniatures() const { return miniatures_; }
  const QImage& ImagePage() const;
  // The rectangle of the page on the picture, in screen pixels.
  QRect RectPage() const noexcept { return rectPage_; }
  // The key under "Print" the placement is kept by, after the orientation.
  std::string ClePlacement() const;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void done(int r) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Construire();
  void AppliquerAjustement();
  void ActualiserBoutons();
  void SauverPlacement();
  // Millimetres of the page and of the device margins, screen pixels per mm.
  QSizeF TaillePageMm() const;
  QPointF MargesEcran() const;
  double PixelsParMm() const;

  TRapport* rapport_ = nullptr;
  int32_t pageCourante_ = 1, zoom_ = 100, premierePage_ = 1, dernierePage_ = 1;
  bool glisser_ = false;
  QPoint dernierePosition_;
  QRect rectPage_;
  bool placementSauve_ = false;
  TQLFlatBoutonImage *ajuste_ = nullptr, *zoom100_ = nullptr, *largeur_ = nullptr, *moins_ = nullptr,
                     *plus_ = nullptr, *premiere_ = nullptr, *precedente_ = nullptr, *suivante_ = nullptr,
                     *derniere_ = nullptr;
  QLineEdit *editZoom_ = nullptr, *editPage_ = nullptr;
  QLabel *panelZoom_ = nullptr, *panelPage_ = nullptr;
  QScrollArea* zone_ = nullptr;
  TImageApercu* image_ = nullptr;
  TListeMiniatures* miniatures_ = nullptr;
  TQLbsSkinButton *imprimer_ = nullptr, *outil_ = nullptr, *fermer_ = nullptr;
};

}  // namespace vt
