/*
 * Builds the panel where a letter is edited: a paged text editor, two rulers, two toolbars and a
 * menu of merge fields, around one letter object that the frame owns and the editor only points
 * to. Toolbar controls merge a format into the current selection, and the editor's signals flow
 * back to the buttons and the horizontal ruler. Editor and rulers both read the page geometry from
 * the document, so they line up. Once another letter is loaded, AfficherOptionsLettre must run to
 * bring the switches, page size and scroll position into step with it.
 */
#include "messaging/letters/CadreLettre.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGridLayout>
#include <QIcon>
#include <QPixmap>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "messaging/letters/Correcteur.h"
#include "ui/toolkit/skin/PeintureControles.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {
// Used for the editor's viewport margins and again in the rulers' offset; the two must stay equal
// or the graduations drift from the page.
constexpr int Marge = 12;  // grey around the page
}

// ---- Editor ----------------------------------------------------------------------------

TEditeurLettre::TEditeurLettre(QWidget* parent) : QTextEdit(parent) {
  // Lines wrap at the width of the page, not of the window, so that line ends do not move when the
  // panel is resized.
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  setViewportMargins(Marge, Marge, Marge, Marge);
  // The page stays white whatever base colour the surrounding palette has.
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
  AppliquerPage();
}

// Reads the layout stored in the document and converts it from twips to pixels. Call it again
// whenever another document or layout is put in the editor, since nothing here watches for that.
void TEditeurLettre::AppliquerPage() {
  const TMiseEnPageLettre m = MiseEnPage(*document());
  // The wrap width goes first: changing it makes Qt lay the document out with no page height, and
  // the page size set next brings the pages back.
  setLineWrapColumnOrWidth(int(m.Largeur / TwipsParPixel));
  document()->setPageSize(QSizeF(m.Largeur / TwipsParPixel, m.Hauteur / TwipsParPixel));
  viewport()->update();
}

// The text is painted first by the base class, then the page lines and the first page's
// decorations go over it, in viewport coordinates shifted by the scroll bars.
void TEditeurLettre::paintEvent(QPaintEvent* e) {
  QTextEdit::paintEvent(e);
  QPainter p(viewport());
  const QSizeF page = document()->pageSize();
  const int dx = -horizontalScrollBar()->value(), dy = -verticalScrollBar()->value();
  // Page ends as a grey band across the text.
  QPen stylo(QColor(0x90, 0x90, 0x90));
  p.setPen(stylo);
  // The bound is inclusive, so the top of the first page and the bottom of the last both get a
  // line. With pages 1000 pixels high and the view scrolled by 300, the first page ends at y =
  // 700.
  for (int i = 0; i <= document()->pageCount(); ++i) {
    const int y = int(i * page.height()) + dy;
    p.drawLine(dx, y, dx + int(page.width()), y);
  }
  // The right edge of the page, drawn down the full height of the viewport.
  p.drawLine(dx + int(page.width()), 0, dx + int(page.width()), viewport()->height());
  if (!courrier_) return;
  // From here on the origin is the first page's corner, so decorations placed from that corner
  // scroll away with the text.
  p.translate(dx, dy);
  // The document unit is the pixel at 96 dots per inch.
  if (courrier_->Entete().AvecCadreAdresse) courrier_->DessinerCadreAdresse(p, 0, false, 96, 96);
  if (courrier_->Entete().AvecEntete) courrier_->DessinerEntete(p, 0, false, 96, 96);
}

// The letter sees the key before the editor does. A read-only editor skips this step, because a
// shortcut changes the format through code and read-only mode would not stop it. A key that the
// letter declines follows the normal route.
void TEditeurLettre::keyPressEvent(QKeyEvent* e) {
  if (courrier_ && !isReadOnly() && courrier_->TraiterRaccourci(e->key(), e->modifiers())) {
    e->accept();
    return;
  }
  QTextEdit::keyPressEvent(e);
}

// ---- Rulers -----------------------------------------------------------------------------

TRegle::TRegle(Qt::Orientation o, TEditeurLettre* editeur, QWidget* parent)
    : QWidget(parent), orientation_(o), editeur_(editeur) {
  // The ruler repaints whenever its own axis scrolls. The overload without arguments is named
  // because update has several.
  connect(o == Qt::Horizontal ? editeur->horizontalScrollBar() : editeur->verticalScrollBar(),
          &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

// Only the thickness of 18 pixels matters; the grid stretches the other dimension along the
// editor.
QSize TRegle::sizeHint() const { return orientation_ == Qt::Horizontal ? QSize(100, 18) : QSize(18, 100); }

// The layout is read afresh at each paint, so a ruler needs only an update() call to follow a
// change of margins or of paragraph.
void TRegle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  const TMiseEnPageLettre m = MiseEnPage(*editeur_->document());
  // Twips per centimetre over twips per pixel, about 37.8 pixels at 96 dots per inch.
  const double pxParCm = 566.929 / TwipsParPixel;
  const bool h = orientation_ == Qt::Horizontal;
  // Where the page's zero falls on the ruler: the scroll position taken off, then the grey margin
  // and the editor's frame added.
  const int decalage = (h ? -editeur_->horizontalScrollBar()->value() : -editeur_->verticalScrollBar()->value()) +
                       Marge + (h ? editeur_->frameWidth() : editeur_->frameWidth());
  const int longueur = int((h ? m.Largeur : m.Hauteur) / TwipsParPixel);
  const int debutTexte = int((h ? m.MargeGauche : m.MargeHaut) / TwipsParPixel);
  // Measured from the page's start, like debutTexte: a page 800 pixels long with an end margin of
  // 75 has its text end at 725.
  const int finTexte = longueur - int((h ? m.MargeDroite : m.MargeBas) / TwipsParPixel);
  // The text area white, the margins grey.
  const QRect zone = h ? QRect(decalage + debutTexte, 2, finTexte - debutTexte, height() - 4)
                       : QRect(2, decalage + debutTexte, width() - 4, finTexte - debutTexte);
  p.fillRect(zone, Qt::white);
  p.setPen(Qt::darkGray);
  QFont f = font();
  f.setPointSize(6);
  p.setFont(f);
  // Graduations run over the whole page, margins included. A page 816 pixels wide is marked from 0
  // to 21, since 22 cm would fall near 831; the zero gets a tick but no number.
  for (int cm = 0; cm * pxParCm <= longueur; ++cm) {
    const int x = decalage + int(cm * pxParCm);
    if (h) {
      p.drawLine(x, height() - 5, x, height() - 1);
      if (cm > 0) p.drawText(QRect(x - 10, 0, 20, height() - 5), Qt::AlignCenter, QString::number(cm));
    } else {
      p.drawLine(width() - 5, x, width() - 1, x);
      if (cm > 0) p.drawText(QRect(0, x - 6, width() - 5, 12), Qt::AlignCenter, QString::number(cm));
    }
  }
  // Tab stops are horizontal positions, so the vertical ruler ends here.
  if (!h) return;
  // Tab stops of the current paragraph.
  const QTextBlockFormat bf = editeur_->textCursor().blockFormat();
  p.setPen(Qt::black);
  for (const QTextOption::Tab& t : bf.tabPositions()) {
    // A tab position counts from the left edge of the text, not of the page, hence the addition of
    // debutTexte.
    const int x = decalage + debutTexte + int(t.position);
    p.drawLine(x, height() - 7, x, height() - 2);
    p.drawLine(x, height() - 2, x + 4, height() - 2);
  }
}

// ---- Frame ------------------------------------------------------------------------------

TFrameRichTextWPTools::TFrameRichTextWPTools(QWidget* parent) : TQLSkinFrame(parent) {
  editeur_ = new TEditeurLettre(this);
  editeur_->setObjectName("WPRichText1");
  // The letter is given an existing editor, so it does not delete it; the editor stays a child of
  // the frame. It must therefore be created first.
  courrier_ = std::make_unique<TCourrierVT>(editeur_, false);
  editeur_->DefinirCourrier(courrier_.get());
  barre_ = new QToolBar(this);
  barre_->setObjectName("WPToolBar1");
  barre_->setIconSize(QSize(16, 16));
  police_ = new QFontComboBox(barre_);
  taille_ = new QComboBox(barre_);
  taille_->setEditable(true);
  for (int t : {4, 6, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72}) taille_->addItem(QString::number(t));
  police_->setMaximumWidth(120);
  barre_->addWidget(police_);
  barre_->addWidget(taille_);
  // Only the family is set in the merged format, so size, weight and colour in the selection are
  // kept.
  connect(police_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    QTextCharFormat c;
    c.setFontFamilies({f.family()});
    editeur_->mergeCurrentCharFormat(c);
  });
  // Sent when the user picks a size or confirms a typed one. Text that is not a number, or a size
  // below 4, leaves the selection as it is.
  connect(taille_, &QComboBox::textActivated, this, [this](const QString& t) {
    // A size typed "10,5" or "10.5".
    if (double v = 0; LireNombreDecimal(t.trimmed().toStdString(), v) && v >= 4) {
      QTextCharFormat c;
      c.setFontPointSize(v);
      editeur_->mergeCurrentCharFormat(c);
    }
  });
  // Makes a checkable action wired to triggered, which answers the user's click but not
  // setChecked. The returned pointers let the format signal below set the check marks without
  // applying the format again.
  auto bascule = [&](const QString& texte, auto appliquer) {
    QAction* a = barre_->addAction(texte);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, appliquer);
    return a;
  };
  QAction* gras = bascule("G", [this](bool v) {
    QTextCharFormat c;
    c.setFontWeight(v ? QFont::Bold : QFont::Normal);
    editeur_->mergeCurrentCharFormat(c);
  });
  QAction* italique = bascule("I", [this](bool v) {
    QTextCharFormat c;
    c.setFontItalic(v);
    editeur_->mergeCurrentCharFormat(c);
  });
  QAction* souligne = bascule("S", [this](bool v) {
    QTextCharFormat c;
    c.setFontUnderline(v);
    editeur_->mergeCurrentCharFormat(c);
  });
  QFont fg = gras->font();
  fg.setBold(true);
  gras->setFont(fg);
  QFont fi = italique->font();
  fi.setItalic(true);
  italique->setFont(fi);
  QFont fs = souligne->font();
  fs.setUnderline(true);
  souligne->setFont(fs);
  barre_->addSeparator();
  // AlignAbsolute, added below, keeps left and right as physical sides even in a right-to-left
  // paragraph.
  const std::pair<const char*, Qt::Alignment> alignements[] = {
      {"\u2261<", Qt::AlignLeft}, {"\u2261", Qt::AlignHCenter}, {">\u2261", Qt::AlignRight}, {"\u2263", Qt::AlignJustify}};
  for (const auto& [texte, al] : alignements)
    barre_->addAction(QString::fromUtf8(texte), this, [this, al = al] { editeur_->setAlignment(al | Qt::AlignAbsolute); });
  barre_->addSeparator();
  barre_->addAction(QString::fromUtf8("\u21B6"), editeur_, &QTextEdit::undo);
  barre_->addAction(QString::fromUtf8("\u21B7"), editeur_, &QTextEdit::redo);
  // A table of two rows and two columns, with the same border, padding and spacing as the tables
  // that merge fields produce.
  barre_->addAction(QString::fromUtf8("\u229E"), this, [this] {
    QTextTableFormat tf;
    tf.setBorder(0.5);
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    editeur_->textCursor().insertTable(2, 2, tf);
  });
  // The table under the cursor: rows and columns inserted and deleted,
  // cells combined and split, the row selected; nothing outside a table.
  const auto surTable = [this](auto faire) {
    // Wraps a table operation into a slot without arguments. The cursor and the cell are looked up
    // at the click, so the operation acts on the place where the user is then.
    return [this, faire] {
      QTextCursor c = editeur_->textCursor();
      if (QTextTable* t = c.currentTable()) faire(c, *t, t->cellAt(c));
    };
  };
  const std::pair<const char*, std::function<void(QTextCursor&, QTextTable&, QTextTableCell)>> operationsTable[] = {
      {"→ ligne", [](QTextCursor&, QTextTable& t, QTextTableCell c) { t.insertRows(c.row() + 1, 1); }},
      {"✕ ligne", [](QTextCursor&, QTextTable& t, QTextTableCell c) { t.removeRows(c.row(), 1); }},
      {"→ col.", [](QTextCursor&, QTextTable& t, QTextTableCell c) { t.insertColumns(c.column() + 1, 1); }},
      {"✕ col.", [](QTextCursor&, QTextTable& t, QTextTableCell c) { t.removeColumns(c.column(), 1); }},
      {"⊟", [](QTextCursor& k, QTextTable& t, QTextTableCell) { t.mergeCells(k); }},
      {"⊞ ", [](QTextCursor&, QTextTable& t, QTextTableCell c) {
         // Splitting to one by one undoes a merge: the cell shrinks back to a single cell and the
         // others it covered reappear.
         t.splitCell(c.row(), c.column(), 1, 1);
       }},
      {"↦", [this](QTextCursor&, QTextTable& t, QTextTableCell c) {
         // The selection goes from the start of the row's first cell to the end of its last, and
         // is handed to the editor so that later commands act on the row.
         QTextCursor ligne = t.cellAt(c.row(), 0).firstCursorPosition();
         ligne.setPosition(t.cellAt(c.row(), t.columns() - 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
         editeur_->setTextCursor(ligne);
       }},
  };
  // The operation is passed by value, so each action keeps its own copy after the local array is
  // gone.
  for (const auto& [texte, faire] : operationsTable) barre_->addAction(QString::fromUtf8(texte), this, surTable(faire));
  barre_->addSeparator();
  barre_->addAction(QString::fromUtf8("✂"), editeur_, &QTextEdit::cut);
  barre_->addAction(QString::fromUtf8("⎘"), editeur_, &QTextEdit::copy);
  barre_->addAction(QString::fromUtf8("⎙"), editeur_, &QTextEdit::paste);
  barre_->addAction("+", this, [this] { editeur_->zoomIn(1); });
  barre_->addAction("-", this, [this] { editeur_->zoomOut(1); });
  // The text's colour and its background, chosen in lists.
  const std::pair<const char*, QColor> couleurs[] = {
      {"Noir", Qt::black},     {"Rouge", Qt::red},       {"Vert", Qt::darkGreen}, {"Bleu", Qt::blue},
      {"Jaune", Qt::yellow},   {"Gris", Qt::gray},       {"Blanc", Qt::white},    {"Orange", QColor(255, 140, 0)}};
  // Two passes build two nearly identical lists, the first for the text's colour and the second
  // for its background.
  for (const bool fond : {false, true}) {
    auto* liste = new QComboBox(barre_);
    liste->setObjectName(fond ? "ComboFond" : "ComboCouleur");
    for (const auto& [nom, couleur] : couleurs) {
      QPixmap pastille(12, 12);
      pastille.fill(couleur);
      // The colour travels as the item's data, so the handler reads it back without relying on the
      // name or the order.
      liste->addItem(QIcon(pastille), nom, couleur);
    }
    // Index 6 is white in the table above, the natural start for a background; the text list stays
    // on its first entry, black.
    if (fond) liste->setCurrentIndex(6);
    connect(liste, &QComboBox::activated, this, [this, liste, fond](int i) {
      QTextCharFormat c;
      const QColor couleur = liste->itemData(i).value<QColor>();
      if (fond)
        c.setBackground(couleur);
      else
        c.setForeground(couleur);
      editeur_->mergeCurrentCharFormat(c);
    });
    barre_->addWidget(liste);
  }
  // The letter's own tools on a second row.
  barreLettre_ = new QToolBar(this);
  barreLettre_->setObjectName("BarreLettre");
  sbCadreAdresse_ = new QToolButton(barreLettre_);
  sbCadreAdresse_->setObjectName("SBCadreAdresse");
  sbCadreAdresse_->setCheckable(true);
  sbCadreAdresse_->setText(QString::fromUtf8("\u2709"));
  sbCadreAdresse_->setToolTip(QString::fromStdString(SupAffCourrierHintCadreAdresse.Texte()));
  barreLettre_->addWidget(sbCadreAdresse_);
  insererRubrique_ = new QToolButton(barreLettre_);
  insererRubrique_->setObjectName("KvdTSBInsererRubrique");
  insererRubrique_->setText(QString::fromStdString(SupConstInserer.Texte()) + QString::fromUtf8(" \u25BE"));
  insererRubrique_->setToolTip(QString::fromStdString(SupAffCourrierHintInsererRubrique.Texte()));
  insererRubrique_->setMinimumWidth(insererRubrique_->fontMetrics().horizontalAdvance(insererRubrique_->text()) + 40);
  barreLettre_->addWidget(insererRubrique_);
  orthographe_ = new QToolButton(barreLettre_);
  orthographe_->setObjectName("FlatABC");
  orthographe_->setText("ABC");
  orthographe_->setToolTip(QString::fromStdString(FrameRichTextHintVerifierOrthographe.Texte()));
  barreLettre_->addWidget(orthographe_);
  insererImage_ = new QToolButton(barreLettre_);
  insererImage_->setObjectName("BtnInsertImage");
  insererImage_->setText(QString::fromStdString(SupConstImages.Texte()));
  insererImage_->setToolTip(QString::fromStdString(FrameRichTextHintInsererUneImage.Texte()));
  barreLettre_->addWidget(insererImage_);
  caseEntete_ = new QCheckBox(QString::fromStdString(SupAffCourrierAvecEntete.Texte()), barreLettre_);
  caseEntete_->setObjectName("CheckBoxEnteteEtablissement");
  caseEntete_->setToolTip(QString::fromStdString(SupAffCourrierHintEnteteEtablissement.Texte()));
  barreLettre_->addWidget(caseEntete_);
  // Left empty here; its entries are made each time the button opens it.
  menuRubriques_ = new QMenu(this);
  menuRubriques_->setObjectName("PopupMenuInsererRubrique");

  regleH_ = new TRegle(Qt::Horizontal, editeur_, this);
  regleH_->setObjectName("WPRuler1");
  regleV_ = new TRegle(Qt::Vertical, editeur_, this);
  regleV_->setObjectName("WPVertRuler1");
  // The top left cell stays empty, so that each ruler starts level with the editor it measures.
  auto* grille = new QGridLayout;
  grille->setSpacing(0);
  grille->addWidget(regleH_, 0, 1);
  grille->addWidget(regleV_, 1, 0);
  grille->addWidget(editeur_, 1, 1);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  l->addWidget(barre_);
  l->addWidget(barreLettre_);
  l->addLayout(grille);

  // toggled also fires when code changes the check, so anything that only displays a letter's
  // state must block signals, as AfficherOptionsLettre does.
  connect(sbCadreAdresse_, &QToolButton::toggled, this, [this](bool v) {
    courrier_->ModifierAvecCadreAdresse(v);
    editeur_->viewport()->update();
    if (SurModification) SurModification();
  });
  connect(caseEntete_, &QCheckBox::toggled, this, [this](bool v) {
    courrier_->ModifierAvecEntete(v);
    editeur_->viewport()->update();
    if (SurModification) SurModification();
  });
  connect(insererRubrique_, &QToolButton::clicked, this, &TFrameRichTextWPTools::OuvrirMenuRubriques);
  connect(insererImage_, &QToolButton::clicked, this, &TFrameRichTextWPTools::ChoisirImage);
  connect(orthographe_, &QToolButton::clicked, this, &TFrameRichTextWPTools::LancerLeCorrecteur);
  // Fires for changes made by code as well as by typing, an inserted field for example. The
  // callback is tested because an empty std::function throws when called.
  connect(editeur_, &QTextEdit::textChanged, this, [this] {
    if (SurModification) SurModification();
  });
  // The tab stops shown belong to the paragraph under the cursor, so moving the cursor must
  // repaint the ruler.
  connect(editeur_, &QTextEdit::cursorPositionChanged, regleH_, qOverload<>(&QWidget::update));
  // Brings the toolbar into step with the text at the cursor. None of these setters emits the
  // signals connected above, so no format is written back. A format with no point size leaves the
  // size shown as it was.
  connect(editeur_, &QTextEdit::currentCharFormatChanged, this, [=, this](const QTextCharFormat& f) {
    gras->setChecked(f.fontWeight() >= QFont::DemiBold);
    italique->setChecked(f.fontItalic());
    souligne->setChecked(f.fontUnderline());
    if (f.fontPointSize() > 0) taille_->setCurrentText(QString::number(f.fontPointSize()));
  });
}

// The letter is destroyed with the members, before the QWidget base deletes the child editor it
// refers to.
TFrameRichTextWPTools::~TFrameRichTextWPTools() = default;

// Switches between writing and plain display. The toolbars need both this permission and bit 2 of
// the options, so this method and ChoisirElementsVisibles can be called in either order.
void TFrameRichTextWPTools::AutoriserModification(bool modifiable) {
  modifiable_ = modifiable;
  regleH_->setEnabled(modifiable);
  regleV_->setEnabled(modifiable);
  barre_->setVisible(modifiable && (options_ & 4));
  barreLettre_->setVisible(modifiable && (options_ & 4));
  editeur_->setReadOnly(!modifiable);
  // Set after setReadOnly, which picks interaction flags of its own and would leave text
  // selectable; here a displayed letter takes no selection at all.
  editeur_->setTextInteractionFlags(modifiable ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
  editeur_->setFocusPolicy(modifiable ? Qt::StrongFocus : Qt::NoFocus);
  insererRubrique_->setEnabled(modifiable);
  sbCadreAdresse_->setEnabled(modifiable);
  caseEntete_->setEnabled(modifiable);
}

// The value is kept because AutoriserModification consults it later. With 5, that is 1 + 4, the
// rulers are hidden and the toolbars appear if the letter is modifiable.
void TFrameRichTextWPTools::ChoisirElementsVisibles(uint8_t options) {
  options_ = options;
  insererRubrique_->setVisible(options & 1);
  regleH_->setVisible(options & 2);
  regleV_->setVisible(options & 2);
  barre_->setVisible((options & 4) && modifiable_);
  barreLettre_->setVisible((options & 4) && modifiable_);
}

void TFrameRichTextWPTools::AfficherOptionsLettre() {
  // Without the blockers, setting the checks would run the toggled handlers, mark the letter as
  // modified and call SurModification just for showing it.
  const QSignalBlocker a(caseEntete_), b(sbCadreAdresse_);
  caseEntete_->setChecked(courrier_->Entete().AvecEntete);
  sbCadreAdresse_->setChecked(courrier_->Entete().AvecCadreAdresse);
  editeur_->AppliquerPage();
  // A letter shown starts at its first page's top left corner, whatever the
  // place the previous one was scrolled to.
  editeur_->moveCursor(QTextCursor::Start);
  editeur_->horizontalScrollBar()->setValue(0);
  editeur_->verticalScrollBar()->setValue(0);
}

// Only the text goes; the header switches held by the letter keep their values. The modified flag
// is lowered last, after the clearing.
void TFrameRichTextWPTools::Vider() {
  editeur_->clear();
  editeur_->document()->setModified(false);
}

void TFrameRichTextWPTools::PreparerCorrecteur() { editeur_->moveCursor(QTextCursor::Start); }

void TFrameRichTextWPTools::LancerLeCorrecteur() {
  PreparerCorrecteur();
  TCorrecteur::Partage().Verifier(*editeur_, this);
}

// The old entries hold raw field pointers, so they are removed before the fields are configured
// again.
void TFrameRichTextWPTools::ConstruireMenuRubriques() {
  // The sub-menus of the former fields go too (a clear would keep them).
  ViderMenu(menuRubriques_);
  courrier_->ConfigurerRubriques();
  std::vector<QMenu*> sousMenus;
  const auto entrees = courrier_->Rubriques().ConstruireMenu();
  // Indexed like the entries, and filled only for sub-menus. An entry with Parent 0 goes into the
  // menu made by entry 0; with a negative Parent, or one that has no menu yet, it goes to the
  // root. A sub-menu must therefore precede its children.
  std::vector<QMenu*> parents(entrees.size(), nullptr);
  for (size_t i = 0; i < entrees.size(); ++i) {
    const TEntreeMenuRubrique& e = entrees[i];
    QMenu* parent = e.Parent >= 0 && parents[size_t(e.Parent)] ? parents[size_t(e.Parent)] : menuRubriques_;
    const QString libelle = QString::fromStdString(e.Libelle);
    switch (e.genre) {
      case TEntreeMenuRubrique::Separateur: parent->addSeparator(); break;
      case TEntreeMenuRubrique::SousMenu: parents[i] = parent->addMenu(libelle); break;
      // A title is a disabled action in bold: it can be read but not chosen.
      case TEntreeMenuRubrique::Titre: {
        QAction* a = parent->addAction(libelle);
        QFont f = a->font();
        f.setBold(true);
        a->setFont(f);
        a->setEnabled(false);
        break;
      }
      case TEntreeMenuRubrique::Rubrique: {
        TRubriqueItem* r = e.Champ;
        // The field pointer is captured by value and must stay valid until the menu is next
        // rebuilt.
        parent->addAction(libelle, this, [this, r] { InsererRubrique(r); });
        break;
      }
    }
  }
}

// Rebuilding comes first so that the entries match the letter's present recipient kind and
// category. popup returns at once; the choice arrives later through the action.
void TFrameRichTextWPTools::OuvrirMenuRubriques() {
  ConstruireMenuRubriques();
  menuRubriques_->popup(insererRubrique_->mapToGlobal(QPoint(0, insererRubrique_->height())));
}

void TFrameRichTextWPTools::InsererRubrique(TRubriqueItem* r) {
  if (!r || editeur_->isReadOnly()) return;
  // An action field writes the envelope address at the top of the letter, wherever the cursor is.
  // Other fields insert just their tag, which stays as text until RemplacerRubrique puts the value
  // in.
  if (r->Nature == NR_Action)
    courrier_->InsererAdresseEnveloppe(&r->Groupe());
  else
    editeur_->textCursor().insertText(QString::fromStdString(r->Balise()));
  editeur_->document()->setModified(true);
  editeur_->viewport()->update();
  editeur_->setFocus();
}

// The read-only test comes before the opening of the file, and holds for callers other than the
// button too. False also covers a file that cannot be opened.
bool TFrameRichTextWPTools::InsererFichierImage(const QString& chemin) {
  QFile f(chemin);
  if (editeur_->isReadOnly() || !f.open(QIODevice::ReadOnly)) return false;
  QTextCursor c = editeur_->textCursor();
  if (!InsererImage(c, f.readAll())) return false;
  editeur_->setFocus();
  return true;
}

void TFrameRichTextWPTools::ChoisirImage() {
  const QString filtre = QString("%1 (*.bmp *.jpg *.jpeg *.png)").arg(QString::fromStdString(SupConstImages.Texte()));
  const QString chemin = QFileDialog::getOpenFileName(this, QString(), QString(), filtre);
  // An empty path means the user cancelled the choice.
  if (!chemin.isEmpty()) InsererFichierImage(chemin);
}

}  // namespace vt
