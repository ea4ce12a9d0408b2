#pragma once
// The panel in which a letter is written or shown: the editor laid out in
// pages, its toolbar and rulers, the letter's first-page decorations, the
// menu of merge fields, the insertion of pictures, the switches of the
// establishment header and of the envelope window, and the spell checker.
// It owns one letter bound to its editor.

#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "messaging/letters/Courrier.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QMenu;
class QToolBar;
class QToolButton;

namespace vt {

VT_TEXTE(SupAffCourrierHintEnteteEtablissement, "Imprimer l'en-tête de l'établissement sur la première page")
VT_TEXTE(SupAffCourrierAvecEntete, "En-tête")
VT_TEXTE(SupAffCourrierHintCadreAdresse, "Afficher la fenêtre de l'enveloppe")
VT_TEXTE(FrameRichTextHintInsererUneImage, "Insérer une image")
VT_TEXTE(FrameRichTextHintVerifierOrthographe, "Vérifier l'orthographe")
VT_TEXTE(SupAffCourrierHintInsererRubrique, "Insérer une rubrique de publipostage")
VT_TEXTE(SupConstInserer, "Insérer")
VT_TEXTE(SupConstImages, "Images")

// The editor: pages on a grey ground, the first page's decorations drawn
// over the text, each key first offered to the letter's shortcuts.
class TEditeurLettre : public QTextEdit {
  Q_OBJECT
 public:
  explicit TEditeurLettre(QWidget* parent = nullptr);
  void DefinirCourrier(TCourrier* courrier) { courrier_ = courrier; }
  // The page of the letter's layout, applied to the view.
  void AppliquerPage();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  TCourrier* courrier_ = nullptr;
};

class TRegle : public QWidget {
 public:
  TRegle(Qt::Orientation orientation, TEditeurLettre* editeur, QWidget* parent);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  Qt::Orientation orientation_;
  TEditeurLettre* editeur_;
};

class TFrameRichTextWPTools : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameRichTextWPTools(QWidget* parent = nullptr);
  ~TFrameRichTextWPTools() override;

  TCourrierVT& Courrier() noexcept { return *courrier_; }
  TEditeurLettre* Editeur() const noexcept { return editeur_; }
  void AutoriserModification(bool modifiable);
  // Bit 0 the insert-field button, bit 1 both rulers, bit 2 the toolbar.
  void ChoisirElementsVisibles(uint8_t options);
  void AfficherOptionsLettre();
  void Vider();
  // The cursor at the start of the text; the spell checker ready.
  void PreparerCorrecteur();
  void LancerLeCorrecteur();
  std::function<void()> SurModification;

  // Named controls, for the screens and their tests.
  QToolButton* BoutonCadreAdresse() const noexcept { return sbCadreAdresse_; }
  QToolButton* BoutonInsererRubrique() const noexcept { return insererRubrique_; }
  QToolButton* BoutonImage() const noexcept { return insererImage_; }
  QToolButton* BoutonOrthographe() const noexcept { return orthographe_; }
  QCheckBox* CaseEntete() const noexcept { return caseEntete_; }
  QToolBar* BarreOutils() const noexcept { return barre_; }
  QMenu* MenuRubriques() const noexcept { return menuRubriques_; }
  // The menu of fields as the button opens it (built again each time).
  void ConstruireMenuRubriques();
  // What choosing a field of the menu does.
  void InsererRubrique(TRubriqueItem* rubrique);
  // A picture file inserted at the cursor; false when it is not a picture.
  bool InsererFichierImage(const QString& chemin);

 private:
  void OuvrirMenuRubriques();
  void ChoisirImage();
  TEditeurLettre* editeur_;
  std::unique_ptr<TCourrierVT> courrier_;
  QToolBar* barre_;
  QToolBar* barreLettre_;
  QFontComboBox* police_;
  QComboBox* taille_;
  QToolButton *sbCadreAdresse_, *insererRubrique_, *insererImage_, *orthographe_;
  QCheckBox* caseEntete_;
  TRegle *regleH_, *regleV_;
  QMenu* menuRubriques_;
  uint8_t options_ = 7;
  bool modifiable_ = true;
};

}  // namespace vt
