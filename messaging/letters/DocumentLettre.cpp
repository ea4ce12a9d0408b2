/*
 * Converts letters between the plain RTF model and a QTextDocument, in both directions.
 * RemplirDocument rebuilds the document block by block through InsererParagraphe, and LireDocument
 * walks the root frame and reads each block back through LireBloc. The Format and Attributs
 * functions are mirror pairs, so an attribute handled on one side needs its counterpart on the
 * other to survive a round trip. Page size and original picture bytes have no exact place in Qt's
 * formats, so they travel as user properties on the root frame and on each picture.
 */
#include "messaging/letters/DocumentLettre.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <cmath>

namespace vt {

namespace {

// The picture's own bytes and kind, kept in its format.
constexpr int ProprieteOctetsImage = QTextFormat::UserProperty + 1;
constexpr int ProprieteFormatImage = QTextFormat::UserProperty + 2;
// The page, kept on the document's root frame.
constexpr int ProprieteLargeurPage = QTextFormat::UserProperty + 3;
constexpr int ProprieteHauteurPage = QTextFormat::UserProperty + 4;

// Stays fractional, because a margin of 1134 twips is 75.6 pixels and rounding here would already
// lose the exact value.
double Px(int32_t twips) { return twips / TwipsParPixel; }
// Rounds to the nearest twip: a product that lands just below 1134 in floating point must give
// 1134 again, where truncation would lose one twip at each save.
int32_t Twips(double px) { return int32_t(std::lround(px * TwipsParPixel)); }

// The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0. The overload below
// packs it back and drops any transparency.
QColor Couleur(uint32_t c) { return QColor(int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)); }
uint32_t Couleur(const QColor& c) { return uint32_t(c.red()) << 16 | uint32_t(c.green()) << 8 | uint32_t(c.blue()); }

QTextCharFormat FormatCaractere(const TAttributsCaractereRtf& a) {
  QTextCharFormat f;
  f.setFontFamilies({QString::fromStdString(a.Police)});
  f.setFontPointSize(a.Taille);
  f.setFontWeight(a.Gras ? QFont::Bold : QFont::Normal);
  f.setFontItalic(a.Italique);
  f.setFontUnderline(a.Souligne);
  f.setFontStrikeOut(a.Barre);
  f.setVerticalAlignment(a.Position == 1   ? QTextCharFormat::AlignSuperScript
                         : a.Position == 2 ? QTextCharFormat::AlignSubScript
                                           : QTextCharFormat::AlignNormal);
  // With no colour in the model the property stays unset rather than black or white;
  // AttributsCaractere tests for that absence when it reads the format back.
  if (a.Couleur != CouleurRtfAucune) f.setForeground(Couleur(a.Couleur));
  if (a.Fond != CouleurRtfAucune) f.setBackground(Couleur(a.Fond));
  return f;
}

// Starts from the model's default attributes and overwrites only what the format states, so a
// missing family, a size not given in points or an absent brush leaves the default in place.
TAttributsCaractereRtf AttributsCaractere(const QTextCharFormat& f) {
  TAttributsCaractereRtf a;
  const QStringList familles = f.fontFamilies().toStringList();
  if (!familles.isEmpty()) a.Police = familles.front().toStdString();
  if (f.fontPointSize() > 0) a.Taille = f.fontPointSize();
  // The model knows only bold or not: weights from DemiBold up read as bold, and come back as
  // plain Bold.
  a.Gras = f.fontWeight() >= QFont::DemiBold;
  a.Italique = f.fontItalic();
  a.Souligne = f.fontUnderline();
  a.Barre = f.fontStrikeOut();
  a.Position = f.verticalAlignment() == QTextCharFormat::AlignSuperScript ? 1
               : f.verticalAlignment() == QTextCharFormat::AlignSubScript ? 2
                                                                          : 0;
  if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush)
    a.Couleur = Couleur(f.foreground().color());
  if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
    a.Fond = Couleur(f.background().color());
  return a;
}

QTextBlockFormat FormatParagraphe(const TAttributsParagrapheRtf& a) {
  QTextBlockFormat f;
  static const Qt::Alignment alignements[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
  // The clamp keeps an out-of-range value inside the table, so 7 is taken as 3, justified.
  // AlignAbsolute keeps left and right physical, since Qt would otherwise swap them in a
  // right-to-left paragraph.
  f.setAlignment(alignements[std::clamp(a.Alignement, 0, 3)] | Qt::AlignAbsolute);
  f.setLeftMargin(Px(a.RetraitGauche));
  f.setRightMargin(Px(a.RetraitDroit));
  f.setTextIndent(Px(a.RetraitPremiereLigne));
  f.setTopMargin(Px(a.EspaceAvant));
  f.setBottomMargin(Px(a.EspaceApres));
  if (a.SautDePageAvant) f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QList<QTextOption::Tab> tabs;
  for (const TTabulationRtf& t : a.Tabulations) {
    static const QTextOption::TabType genres[] = {QTextOption::LeftTab, QTextOption::CenterTab,
                                                  QTextOption::RightTab, QTextOption::DelimiterTab};
    QTextOption::Tab tab(Px(t.Position), genres[std::clamp(t.Genre, 0, 3)]);
    // A delimiter tab aligns on a character, here the decimal comma; the other kinds ignore it.
    if (t.Genre == 3) tab.delimiter = QChar(',');
    tabs.append(tab);
  }
  f.setTabPositions(tabs);
  return f;
}

TAttributsParagrapheRtf AttributsParagraphe(const QTextBlockFormat& f) {
  TAttributsParagrapheRtf a;
  const Qt::Alignment al = f.alignment() & Qt::AlignHorizontal_Mask;
  // Left is what remains when no other flag is found, so a block without a horizontal alignment
  // reads as 0.
  a.Alignement = al & Qt::AlignHCenter ? 1 : al & Qt::AlignRight ? 2 : al & Qt::AlignJustify ? 3 : 0;
  a.RetraitGauche = Twips(f.leftMargin());
  a.RetraitDroit = Twips(f.rightMargin());
  a.RetraitPremiereLigne = Twips(f.textIndent());
  a.EspaceAvant = Twips(f.topMargin());
  a.EspaceApres = Twips(f.bottomMargin());
  a.SautDePageAvant = f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
  for (const QTextOption::Tab& t : f.tabPositions()) {
    const int32_t genre = t.type == QTextOption::CenterTab      ? 1
                          : t.type == QTextOption::RightTab     ? 2
                          : t.type == QTextOption::DelimiterTab ? 3
                                                                : 0;
    a.Tabulations.push_back({Twips(t.position), genre});
  }
  return a;
}

// Shared by all documents of the process, so that each inserted picture gets a resource name of
// its own, even in another letter.
int compteurImages = 0;

// The decoded image becomes a document resource for display, while the untouched bytes go into the
// format for LireBloc to write back. Bytes that do not decode give false before anything is
// inserted.
bool InsererImageRtf(QTextCursor& c, const TImageRtf& image, const QTextCharFormat& base) {
  QImage qimage;
  const QByteArray octets = QByteArray::fromStdString(image.Octets);
  if (!qimage.loadFromData(octets)) return false;
  const QString nom = QStringLiteral("vt-image:%1").arg(++compteurImages);
  c.document()->addResource(QTextDocument::ImageResource, QUrl(nom), qimage);
  QTextImageFormat f;
  // Merged first because the base's values win in a merge: a base taken just after another picture
  // carries that picture's name and bytes, which the lines below must replace.
  f.merge(base);
  f.setName(nom);
  // A size of 0 is left unset, and Qt then shows the picture at its natural size.
  if (image.Largeur > 0) f.setWidth(Px(image.Largeur));
  if (image.Hauteur > 0) f.setHeight(Px(image.Hauteur));
  f.setProperty(ProprieteOctetsImage, octets);
  f.setProperty(ProprieteFormatImage, QString::fromStdString(image.Format));
  c.insertImage(f);
  return true;
}

// With premier, the cursor already stands in an empty block, which only takes the format;
// inserting one there would leave a stray empty paragraph above. The last fragment's character
// format becomes the block's own.
void InsererParagraphe(QTextCursor& c, const TParagrapheRtf& p, bool premier) {
  const QTextBlockFormat bf = FormatParagraphe(p.Paragraphe);
  if (premier)
    c.setBlockFormat(bf);
  else
    c.insertBlock(bf);
  QTextCharFormat dernier;
  for (const TFragmentRtf& f : p.Fragments) {
    const QTextCharFormat cf = FormatCaractere(f.Caractere);
    dernier = cf;
    // A picture that cannot be decoded is dropped and the rest of the paragraph still goes in.
    if (f.Image) {
      InsererImageRtf(c, *f.Image, cf);
      continue;
    }
    c.insertText(QString::fromStdString(f.Texte), cf);
  }
  // An empty paragraph keeps its font: the next typed text takes it.
  if (p.Fragments.empty()) c.setBlockCharFormat(FormatCaractere(TAttributsCaractereRtf{}));
  else c.setBlockCharFormat(dernier);
}

TParagrapheRtf LireBloc(const QTextBlock& b) {
  TParagrapheRtf p;
  p.Paragraphe = AttributsParagraphe(b.blockFormat());
  for (auto it = b.begin(); !it.atEnd(); ++it) {
    const QTextFragment fr = it.fragment();
    if (!fr.isValid()) continue;
    const QTextCharFormat cf = fr.charFormat();
    if (cf.isImageFormat()) {
      const QTextImageFormat imf = cf.toImageFormat();
      // One object character per picture.
      for (int k = 0; k < fr.length(); ++k) {
        TImageRtf image;
        QByteArray octets = imf.property(ProprieteOctetsImage).toByteArray();
        QString format = imf.property(ProprieteFormatImage).toString();
        // Bytes stored by InsererImageRtf are reused as they are. A picture that reached the
        // document another way has none, so its resource is encoded as PNG; if the resource yields
        // no image, the picture is skipped.
        if (octets.isEmpty() || (format != "png" && format != "jpeg")) {
          const QVariant ressource = b.document()->resource(QTextDocument::ImageResource, QUrl(imf.name()));
          const QImage qimage = ressource.value<QImage>();
          if (qimage.isNull()) continue;
          QBuffer tampon(&octets);
          tampon.open(QIODevice::WriteOnly);
          qimage.save(&tampon, "PNG");
          format = "png";
        }
        image.Octets = octets.toStdString();
        image.Format = format.toStdString();
        if (imf.width() > 0) image.Largeur = Twips(imf.width());
        if (imf.height() > 0) image.Hauteur = Twips(imf.height());
        TFragmentRtf f;
        f.Caractere = AttributsCaractere(cf);
        f.Image = std::move(image);
        p.Fragments.push_back(std::move(f));
      }
      continue;
    }
    TFragmentRtf f;
    f.Caractere = AttributsCaractere(cf);
    f.Texte = fr.text().toStdString();
    // Qt splits text on any difference of format, including ones the model cannot express.
    // Neighbours whose model attributes are equal are joined again: "Bon" and "jour" become one
    // fragment "Bonjour". A picture in between stops the join.
    if (!p.Fragments.empty() && !p.Fragments.back().Image && p.Fragments.back().Caractere == f.Caractere)
      p.Fragments.back().Texte += f.Texte;
    else
      p.Fragments.push_back(std::move(f));
  }
  return p;
}

}  // namespace

// The page size comes from the frame's properties, and stays at the struct's 11906 by 16838 twips
// in a document that never went through AppliquerMiseEnPage. The margins are read from the frame
// itself in either case.
TMiseEnPageLettre MiseEnPage(const QTextDocument& document) {
  TMiseEnPageLettre m;
  const QTextFrameFormat f = document.rootFrame()->frameFormat();
  if (f.hasProperty(ProprieteLargeurPage)) m.Largeur = f.intProperty(ProprieteLargeurPage);
  if (f.hasProperty(ProprieteHauteurPage)) m.Hauteur = f.intProperty(ProprieteHauteurPage);
  m.MargeGauche = Twips(f.leftMargin());
  m.MargeDroite = Twips(f.rightMargin());
  m.MargeHaut = Twips(f.topMargin());
  m.MargeBas = Twips(f.bottomMargin());
  return m;
}

void AppliquerMiseEnPage(QTextDocument& document, const TMiseEnPageLettre& m) {
  // Before the frame's margins: the document margin sets all four of them.
  document.setDocumentMargin(0);
  // This is a copy: nothing changes until setFrameFormat hands it back. Width and height are
  // stored in whole twips beside the pixel page size, so MiseEnPage returns them exactly.
  QTextFrameFormat f = document.rootFrame()->frameFormat();
  f.setProperty(ProprieteLargeurPage, m.Largeur);
  f.setProperty(ProprieteHauteurPage, m.Hauteur);
  f.setLeftMargin(Px(m.MargeGauche));
  f.setRightMargin(Px(m.MargeDroite));
  f.setTopMargin(Px(m.MargeHaut));
  f.setBottomMargin(Px(m.MargeBas));
  document.rootFrame()->setFrameFormat(f);
  document.setPageSize(QSizeF(Px(m.Largeur), Px(m.Hauteur)));
}

void RemplirDocument(QTextDocument& document, const TDocumentRtf& rtf) {
  const bool annulation = document.isUndoRedoEnabled();
  // Loading must not become something the user can undo. Disabling also empties the undo stack,
  // and the former setting is restored at the end.
  document.setUndoRedoEnabled(false);
  // Clearing also discards the root frame's format, so the page layout has to be applied after it.
  document.clear();
  AppliquerMiseEnPage(document, {rtf.LargeurPage, rtf.HauteurPage, rtf.MargeGauche, rtf.MargeDroite, rtf.MargeHaut,
                                 rtf.MargeBas});
  QTextCursor c(&document);
  bool premier = true;
  for (const TBlocRtf& b : rtf.Blocs) {
    if (!b.Tableau) {
      InsererParagraphe(c, b.Paragraphe, premier);
      premier = false;
      continue;
    }
    const TTableauRtf& t = *b.Tableau;
    int colonnes = 0;
    // The widest row decides the column count; a shorter row leaves its last cells empty. A table
    // without a single cell is skipped.
    for (const TLigneTableauRtf& l : t.Lignes) colonnes = std::max(colonnes, int(l.Cellules.size()));
    if (colonnes == 0 || t.Lignes.empty()) continue;
    // A table cannot open a document: the empty first paragraph stays before it.
    QTextTableFormat tf;
    tf.setCellPadding(2);
    tf.setCellSpacing(0);
    tf.setBorder(0.5);
    tf.setBorderCollapse(true);
    QList<QTextLength> largeurs;
    // The first row's right edges become column widths: edges 2000 and 5000 give 2000 and 3000
    // twips. A missing edge is placed 1440 twips (one inch) further on, and edges that do not
    // increase still give a width of 1 twip.
    const std::vector<int32_t>& bords = t.Lignes.front().BordsDroits;
    int32_t precedent = 0;
    for (int k = 0; k < colonnes; ++k) {
      const int32_t bord = k < int(bords.size()) ? bords[size_t(k)] : precedent + 1440;
      largeurs.append(QTextLength(QTextLength::FixedLength, Px(std::max(bord - precedent, 1))));
      precedent = bord;
    }
    tf.setColumnWidthConstraints(largeurs);
    QTextTable* table = c.insertTable(int(t.Lignes.size()), colonnes, tf);
    for (int l = 0; l < int(t.Lignes.size()); ++l) {
      const TLigneTableauRtf& ligne = t.Lignes[size_t(l)];
      for (int k = 0; k < int(ligne.Cellules.size()); ++k) {
        // A new cell already holds one empty block, so its first paragraph formats that block, as
        // at the start of the document.
        QTextCursor cc = table->cellAt(l, k).firstCursorPosition();
        bool premierDeCellule = true;
        for (const TParagrapheRtf& p : ligne.Cellules[size_t(k)]) {
          InsererParagraphe(cc, p, premierDeCellule);
          premierDeCellule = false;
        }
      }
    }
    // The paragraph Qt keeps after a table takes the next one.
    c.movePosition(QTextCursor::End);
    premier = true;
  }
  document.setUndoRedoEnabled(annulation);
  document.setModified(false);
}

TDocumentRtf LireDocument(const QTextDocument& document) {
  TDocumentRtf rtf;
  const TMiseEnPageLettre m = MiseEnPage(document);
  rtf.LargeurPage = m.Largeur;
  rtf.HauteurPage = m.Hauteur;
  rtf.MargeGauche = m.MargeGauche;
  rtf.MargeDroite = m.MargeDroite;
  rtf.MargeHaut = m.MargeHaut;
  rtf.MargeBas = m.MargeBas;
  // The iterator yields either a child frame or a block. Only tables are kept among the frames;
  // another frame is passed over with its content.
  QTextFrame* racine = document.rootFrame();
  for (auto it = racine->begin(); !it.atEnd(); ++it) {
    if (QTextFrame* cadre = it.currentFrame()) {
      auto* table = qobject_cast<QTextTable*>(cadre);
      if (!table) continue;
      TBlocRtf b;
      b.Tableau.emplace();
      const QList<QTextLength> largeurs = table->format().columnWidthConstraints();
      std::vector<int32_t> bords;
      int32_t bord = 0;
      // Widths are summed back into right edges, 2000 and 3000 giving 2000 and 5000. A width that
      // is not fixed counts as 1440 twips, and all rows receive the same edges.
      for (int k = 0; k < table->columns(); ++k) {
        bord += k < largeurs.size() && largeurs[k].type() == QTextLength::FixedLength
                    ? Twips(largeurs[k].rawValue())
                    : 1440;
        bords.push_back(bord);
      }
      for (int l = 0; l < table->rows(); ++l) {
        TLigneTableauRtf ligne;
        ligne.BordsDroits = bords;
        for (int k = 0; k < table->columns(); ++k) {
          const QTextTableCell cellule = table->cellAt(l, k);
          std::vector<TParagrapheRtf> paragraphes;
          // A frame nested in the cell has no current block here, so its content is not read.
          for (auto ci = cellule.begin(); !ci.atEnd(); ++ci)
            if (ci.currentBlock().isValid()) paragraphes.push_back(LireBloc(ci.currentBlock()));
          ligne.Cellules.push_back(std::move(paragraphes));
        }
        b.Tableau->Lignes.push_back(std::move(ligne));
      }
      rtf.Blocs.push_back(std::move(b));
      continue;
    }
    const QTextBlock bloc = it.currentBlock();
    if (!bloc.isValid()) continue;
    TBlocRtf b;
    b.Paragraphe = LireBloc(bloc);
    rtf.Blocs.push_back(std::move(b));
  }
  return rtf;
}

bool InsererImage(QTextCursor& curseur, const QByteArray& octets) {
  QImage image;
  if (!image.loadFromData(octets)) return false;
  TImageRtf rtf;
  // The first bytes decide the format, not a file name. PNG and JPEG keep their bytes; anything
  // else Qt could decode is converted.
  const bool jpeg = octets.startsWith("\xFF\xD8");
  const bool png = octets.startsWith("\x89PNG");
  if (png || jpeg) {
    rtf.Octets = octets.toStdString();
    rtf.Format = png ? "png" : "jpeg";
  } else {
    QByteArray converti;
    QBuffer tampon(&converti);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    rtf.Octets = converti.toStdString();
    rtf.Format = "png";
  }
  // Shown at 96 dots per inch.
  rtf.Largeur = Twips(image.width());
  // One pixel is 15 twips, so a picture 200 pixels high is stored as 3000.
  rtf.Hauteur = Twips(image.height());
  return InsererImageRtf(curseur, rtf, curseur.charFormat());
}

}  // namespace vt
