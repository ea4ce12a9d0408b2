#pragma once
// The part of a print dialog where the planner chooses where the printout
// goes (printer, e-mail, PDF file, or the picture size of a publication) and
// sets up that output: printer name, copies, sorted copies and paper; the
// mail's printable document and picture; one PDF per resource and the folder
// opened afterwards; the page format or a custom size. It edits the options
// of the targets of the screen's list in place; the screens read its kind
// to point their run to the target and to tell the preview what its output
// button does.

#include <QString>
#include <cstdint>
#include <functional>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"
#include "printing/CibleImprimante.h"
#include "printing/Cibles.h"
#include "printing/rules/Options.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace vt {

VT_TEXTE(VclQrImprimanteTypeDeSortie, "Type de sortie")
VT_TEXTE(FrameImpressionGrilleCibleTailleImageEDTPublication, "Taille de l'image des emplois du temps publiés")
VT_TEXTE(VclQrImprimanteSortieImprimante, "Imprimante")
VT_TEXTE(VclQrImprimanteSortieEmail, "E-mail")
VT_TEXTE(VclQrImprimanteSortiePdf, "PDF")
VT_TEXTE(EcrImpressionEmploiNbDeCopies, "Nombre de copies")
// Keys the column titles hold too: one text each in the language module.
VT_TEXTE(SupConstFormat1, "Format")
VT_TEXTE(EcrImpressionEmploiCopiesTriees, "Copies triées")
VT_TEXTE(VclQrImprimanteUnDocumentParRessource, "Un document par ressource")
VT_TEXTE(VclQrImprimanteOuvertureDossier, "Ouvrir le dossier après la création")
VT_TEXTE(VclQrImprimanteVersionImprimable, "Joindre la version imprimable")
VT_TEXTE(VclQrImprimanteApercuEmail, "Image de l'emploi du temps dans le courrier")
VT_TEXTE(VclQrImprimanteAjusterDansEditeur, "Ajuster l'image à la fenêtre")
VT_TEXTE(VclQrImprimanteFormat, "Format")
VT_TEXTE(VclQrImprimantePersonnalise, "Personnalisé")
VT_TEXTE(VclQrImprimanteL, "L")
VT_TEXTE(VclQrImprimanteH, "H")
VT_TEXTE(SupConstConfigurer1, "Configurer")
VT_TEXTE(FrameImpressionGrilleCibleMm, "mm")
VT_TEXTE(FrameImpressionGrilleCiblePx, "px")

// The frame's rules, on the options alone.
namespace cible {
// A custom picture side is kept between these, in screen pixels.
inline constexpr int32_t kTailleMin = 300, kTailleMax = 1600;
int32_t BornerTaille(int32_t pixels);
// The kind shown for a wished kind (1 printer, 2 e-mail, 3 PDF) when only
// the kinds offered show: printer falls back on PDF then e-mail, e-mail on
// printer then PDF, PDF on printer then e-mail. Another kind stays.
uint8_t GenreOffert(uint8_t genre, bool imprimante, bool email, bool pdf);
// Millimetres and screen pixels at a resolution; the pixels shown in
// millimetres as the tenths of millimetres / 10, rounded or cut.
int32_t MmVersPixels(int32_t mm, int32_t dpi);
int32_t PixelsVersMm(int32_t pixels, int32_t dpi, bool arrondi);
// A custom format imposes its orientation: portrait when the height is at
// least the width. False (portrait left true) for a paper format.
bool OrientationImposee(const TRenduImage& rendu, bool& portrait);
// An e-mail carries the printable document or the picture or both: the
// other one comes back when the last is unchecked.
void CocherDocumentMail(TOptionsCibleEmail& o, bool coche);
void CocherImageMail(TOptionsCibleEmail& o, bool coche);
}  // namespace cible

class TFrameImpGrilleCible : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameImpGrilleCible(QWidget* parent = nullptr);

  // Binds the list of targets (not owned) and two notifications, then the
  // captions, the kinds offered and the current kind.
  void Initialiser(TListeCibleRapport& cibles, std::function<void()> surChangementFormat,
                   std::function<void()> surChangementCible);
  // The kind under "CibleCourante" of the dialog's property set; 0 or
  // absent gives the printer.
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;
  // The panel of the current kind, loaded from its options.
  void ActualiserCible();
  // For the printer: the copies shown again when the page-range dialog of
  // the preview changed them, and applied to the device.
  void ActualiserCopies();

  TCibleRapport* CibleActive() const;
  TCibleRapportImprimante* CibleImprimante() const;
  TCibleRapportMailImprimante* CibleEmail() const;
  TCibleRapportPDF* CiblePDF() const;
  TCibleRapportEcran* CibleEcran() const;
  bool CibleDisponible(uint8_t genre) const;
  // The picture rendering of kinds 2 to 4; none for the printer.
  TRenduImage* RenduImageActif() const;
  bool OrientationImposee(bool& portrait) const;

  // 1 printer, 2 e-mail, 3 PDF, 4 publication; 0 before loading.
  uint8_t CibleCourante = 0;
  // The plannings hide the one-document-per-resource choice of PDF output.
  bool AvecUnDocumentParRessource = true;
  // The printer's paper changed (the page setup frame resets its margins).
  std::function<void()> SurChangementPapier;
  // The user's right to an output kind; the user's rights by default.
  std::function<bool(uint8_t genre)> Droit;
  // The platform's print dialog, true when confirmed (replaceable in tests).
  static std::function<bool(QPrinter&, QWidget*)>& DialogueImprimante();
  // The resolution sizes in millimetres are converted at; the screen's.
  int32_t DpiEcran = 0;

  // A size typed in place: applied as the width or the height; a Tab moves
  // the entry on (width to height, height to the unit). False, changing
  // nothing, for a text that is not an integer.
  bool AppliquerTaille(bool largeur, const QString& texte);
  void EditerTaille(bool largeur);

  QLabel* TitreSortie() const { return titre_; }
  QRadioButton* BoutonGenre(uint8_t genre) const;
  QWidget* PanelImprimante() const { return panelImprimante_; }
  QWidget* PanelPDF() const { return panelPDF_; }
  QWidget* PanelEmail() const { return panelEmail_; }
  QWidget* PanelFormat() const { return panelFormat_; }
  QWidget* PanelTaille() const { return panelTaille_; }
  QLabel* NomImprimante() const { return nomImprimante_; }
  QPushButton* ConfigurerImprimante() const { return configurer_; }
  QSpinBox* EditNbCopies() const { return copies_; }
  QCheckBox* CopiesTriees() const { return triees_; }
  QComboBox* FormatPapier() const { return papier_; }
  QLabel* LabelFormatPapier() const { return labelPapier_; }
  QCheckBox* AvecVersionImp() const { return versionImp_; }
  QCheckBox* AvecImageEmail() const { return imageEmail_; }
  QCheckBox* AjusterImage() const { return ajuster_; }
  QRadioButton* TypeHTML() const { return html_; }
  QRadioButton* TypePDF() const { return typePdf_; }
  QCheckBox* UnDocParRessource() const { return unDoc_; }
  QCheckBox* OuvertureDossier() const { return ouverture_; }
  QRadioButton* BoutonFormat(uint8_t format) const { return formats_[format]; }
  QLineEdit* EditTailleX() const { return tailleX_; }
  QLineEdit* EditTailleY() const { return tailleY_; }
  QComboBox* UniteX() const { return uniteX_; }
  QComboBox* UniteY() const { return uniteY_; }

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void Notifier(const std::function<void()>& n) const {
    if (n) n();
  }
  void AfficherImprimante();
  void AfficherFormat(TRenduImage& rendu);
  void AfficherTailles(TRenduImage& rendu, bool arrondi);
  void ActiverTailles(bool actif);
  void AppliquerCible() const;
  void LireCible() const;
  int32_t Dpi() const;
  void ClicGenre();
  void ClicFormat(uint8_t format);
  void ClicConfigurerImprimante();
  void ActualiserTypesDocument();

  TListeCibleRapport* cibles_ = nullptr;
  std::function<void()> surFormat_, surCible_;
  bool mailAvecImprimante_ = false;
  QLabel* titre_ = nullptr;
  QRadioButton *rbImprimante_ = nullptr, *rbEmail_ = nullptr, *rbPDF_ = nullptr;
  QWidget *panelImprimante_ = nullptr, *panelPDF_ = nullptr, *panelEmail_ = nullptr, *panelFormat_ = nullptr,
          *panelTaille_ = nullptr;
  QLabel* nomImprimante_ = nullptr;
  QPushButton* configurer_ = nullptr;
  QSpinBox* copies_ = nullptr;
  QCheckBox* triees_ = nullptr;
  QComboBox* papier_ = nullptr;
  QLabel* labelPapier_ = nullptr;
  QCheckBox *versionImp_ = nullptr, *imageEmail_ = nullptr, *ajuster_ = nullptr, *unDoc_ = nullptr,
            *ouverture_ = nullptr;
  QRadioButton *html_ = nullptr, *typePdf_ = nullptr;
  QLabel* titreFormat_ = nullptr;
  QRadioButton* formats_[4] = {};
  QLineEdit *tailleX_ = nullptr, *tailleY_ = nullptr;
  QComboBox *uniteX_ = nullptr, *uniteY_ = nullptr;
  QLabel *labelX_ = nullptr, *labelY_ = nullptr;
};

}  // namespace vt
