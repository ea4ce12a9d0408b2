/*
 * Holds a letter as a small header and a rich text document, and carries it between its stored
 * stream, the editor, the printer and a mail. A load fills the document from the stream; merge
 * fields then replace their tags in it; printing and mailing work on a clone, so the editor's text
 * stays untouched. Layout sizes are in twips, the document in pixels at 96 per inch, and drawing
 * in the device's own pixels. TCourrierVT supplies the sources of stored letters and the
 * establishment header.
 */
#include "messaging/letters/Courrier.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextTable>
#include <QUrl>
#include <cmath>

#include "database/bases/NetBaseApplication.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "messaging/rules/CourriersEnvoyes.h"
#include "messaging/rules/LettresTypes.h"
#include "messaging/rules/Mime.h"
#include "messaging/rules/Publipostage.h"
#include "printing/CanevasEntete.h"

namespace vt {

namespace {
constexpr double TwipsParCm = 566.929;
// Rounded to the nearest twip: 4.4 cm gives 2494.
int32_t CmEnTwips(double cm) { return int32_t(std::lround(cm * TwipsParCm)); }
// Millimetres to device pixels: 109 mm at 96 dots per inch gives 412.
int Pixels(double mm, double resolution) { return int(std::lround(mm * resolution / 25.4)); }

// The letter's HTML as a mail carries it: each line ends with CR LF, and a
// line that would pass what SMTP allows is broken at a blank inside a tag,
// where a line break changes nothing that is shown (the text of a paragraph
// keeps its blanks as they are).
std::string LignesDeMail(std::string_view html) {
  // Leaves room below the 998 characters that SMTP allows on a line.
  constexpr size_t Coupure = 900;
  std::string sortie, ligne;
  sortie.reserve(html.size() + html.size() / 64);
  size_t blanc = std::string::npos;  // in `ligne`, inside a tag
  bool dansBalise = false;
  for (char c : html) {
    // Dropped because each line feed below writes its own CR LF; input that already has CR LF
    // would otherwise get the CR twice.
    if (c == '\r') continue;
    if (c == '\n') {
      sortie += ligne;
      sortie += "\r\n";
      ligne.clear();
      blanc = std::string::npos;
      continue;
    }
    if (c == '<') dansBalise = true;
    if (c == '>') dansBalise = false;
    if (c == ' ' && dansBalise) blanc = ligne.size();
    ligne += c;
    // Cuts at the last blank seen inside a tag, even if that tag has closed since. The line break
    // takes the blank's place and the remainder starts the next line. Without such a blank the
    // line goes on until one turns up, rather than being cut in visible text.
    if (ligne.size() >= Coupure && blanc != std::string::npos) {
      sortie.append(ligne, 0, blanc);
      sortie += "\r\n";
      ligne.erase(0, blanc + 1);
      blanc = std::string::npos;
    }
  }
  sortie += ligne;
  return sortie;
}
}  // namespace

// Three cases: a given editor is used but not owned, a private one is created and owned, or there
// is none and the letter is just its header. Most methods therefore test editeur_ first.
TCourrier::TCourrier(QTextEdit* editeur, bool creerEditeur) : entete_(EnteteCourrierVide()) {
  if (editeur) {
    editeur_ = editeur;
  } else if (creerEditeur) {
    editeur_ = new QTextEdit;
    proprietaire_ = true;
    AppliquerMiseEnPage(*editeur_->document(), {});
  }
}

TCourrier::~TCourrier() {
  if (proprietaire_) delete editeur_.data();
}

// Header and text are decoded into locals before anything is replaced, so a stream that cannot be
// read returns false and leaves the present letter as it was.
bool TCourrier::LireFlux(std::string_view flux) {
  TypeEnteteCourrier entete;
  std::string document;
  if (!LireFluxCourrier(flux, entete, document)) return false;
  if (editeur_) {
    TDocumentRtf rtf;
    // A header alone is an empty letter; anything else must read whole.
    if (!document.empty() && !LireRtf(document, rtf)) return false;
    RemplirDocument(*editeur_->document(), rtf);
  }
  entete_ = entete;
  modifie_ = false;
  return true;
}

std::string TCourrier::EcrireFlux() {
  // The current version is stamped at each write, so a letter read in another version is saved in
  // this one.
  entete_.Version = VersionCourrierCourante;
  entete_.Reserve = 0;
  const std::string document = editeur_ ? EcrireRtf(LireDocument(*editeur_->document())) : std::string();
  return EcrireFluxCourrier(entete_, document);
}

void TCourrier::ModifierAvecEntete(bool avec) {
  entete_.AvecEntete = avec ? 1 : 0;
  modifie_ = true;
}

void TCourrier::ModifierAvecCadreAdresse(bool avec) {
  entete_.AvecCadreAdresse = avec ? 1 : 0;
  modifie_ = true;
}

// Two sources count: modifie_ for the header switches and the document's own flag for the text.
// MarquerNonModifie has to lower both.
bool TCourrier::EstModifie() const { return modifie_ || (editeur_ && editeur_->document()->isModified()); }

void TCourrier::MarquerNonModifie() {
  modifie_ = false;
  if (editeur_) editeur_->document()->setModified(false);
}

bool TCourrier::ConfigurerRubriques() { return rubriques_.Configurer(entete_.Destinataire, entete_.Categorie, 0); }

// The order matters: loading the model replaces the header, so the fields are configured and the
// AvecEntete switch is read after it. The establishment header is printed only if both the caller
// and the model ask for it.
bool TCourrier::PreparerPourDestinataire(TDestinataire& destinataire, bool imprimerEntete) {
  if (!ChargerLettreType(uint32_t(destinataire.Modele))) return false;
  rubriques_.Configurer(destinataire.Genre(), destinataire.CategorieModele(), 0);
  const bool ok = rubriques_.RemplacerPourDestinataire(*this, destinataire);
  imprimerEntete_ = imprimerEntete && entete_.AvecEntete;
  return ok;
}

// Replaces each occurrence of the field's tag. True does not mean that a tag was found: a letter
// without an editor and an action field also return it.
bool TCourrier::RemplacerRubrique(TRubriqueItem& rubrique) {
  if (!editeur_ || rubrique.Nature == NR_Action) return true;
  QTextDocument* d = editeur_->document();
  const QString balise = QString::fromStdString(rubrique.Balise());
  // Computed once, on the first occurrence.
  bool premier = true;
  QString valeur;
  std::optional<TValeurTableau> tableau;
  // One edit for every occurrence: the layout follows once, at its end.
  QTextCursor edition(d);
  edition.beginEditBlock();
  QTextCursor c = d->find(balise, 0, QTextDocument::FindCaseSensitively);
  while (!c.isNull()) {
    // The value is asked for only if the tag occurs, so an unused field costs just the search.
    if (premier) {
      if (rubrique.Nature == NR_Texte)
        valeur = QString::fromStdString(rubrique.Valeur());
      else
        tableau = rubrique.ValeurTableau();
      premier = false;
    }
    // Read before the tag is removed, since its attributes are lost with it.
    const QTextCharFormat format = c.charFormat();
    if (rubrique.Nature == NR_Texte) {
      // The value goes in as text, in the tag's own attributes.
      c.insertText(valeur, format);
    } else {
      // An empty table leaves nothing in the tag's place.
      c.removeSelectedText();
      if (tableau && tableau->Lignes > 0 && tableau->Colonnes > 0) {
        QTextTableFormat tf;
        tf.setBorder(0.5);
        tf.setCellPadding(2);
        tf.setCellSpacing(0);
        QList<QTextLength> largeurs;
        for (int32_t k = 0; k < tableau->Colonnes; ++k)
          largeurs.append(QTextLength(QTextLength::FixedLength, CmEnTwips(tableau->Largeur(k)) / TwipsParPixel));
        tf.setColumnWidthConstraints(largeurs);
        QTextTable* t = c.insertTable(tableau->Lignes, tableau->Colonnes, tf);
        for (int32_t l = 0; l < tableau->Lignes; ++l)
          for (int32_t k = 0; k < tableau->Colonnes; ++k)
            t->cellAt(l, k).firstCursorPosition().insertText(QString::fromStdString(tableau->Cellule(l, k)), format);
        // Moves out past the end of the table, so the search resumes after it and does not look
        // for tags in the cells just filled.
        c = t->lastCursorPosition();
        c.movePosition(QTextCursor::NextBlock);
      }
    }
    // The search starts from the cursor, behind the text just inserted; a value that contains its
    // own tag is not expanded again.
    c = d->find(balise, c, QTextDocument::FindCaseSensitively);
  }
  edition.endEditBlock();
  return true;
}

void TCourrier::InsererAdresseEnveloppe(TRubriques* groupe) {
  if (!editeur_) return;
  QTextDocument* d = editeur_->document();
  TMiseEnPageLettre page = MiseEnPage(*d);
  // The margins are lowered if needed to reach the window's corner, 10.9 cm from the left and 4.4
  // cm from the top. Smaller margins are kept, and the tab and blank lines make up the difference.
  page.MargeGauche = std::min(page.MargeGauche, CmEnTwips(10.9));
  page.MargeHaut = std::min(page.MargeHaut, CmEnTwips(4.4));
  AppliquerMiseEnPage(*d, page);
  if (!groupe) {
    // Without a group from the caller, the one for the letter's own recipient kind is used,
    // configured here if that has not been done yet.
    if (rubriques_.NombreGroupes() == 0) ConfigurerRubriques();
    groupe = rubriques_.RubriquesDuGenre(entete_.Destinataire);
  }
  std::array<std::string, 10> a{};
  if (groupe) a = groupe->AdresseEnveloppe();
  // Blank lines that bring the address down to the window. With a top margin of 1134 twips (2 cm),
  // (2506 - 1134) / 229.6 is 5.98, cut to 5 lines; at the largest margin allowed, 2494, there are
  // none.
  const int32_t blancs = std::max(0, int32_t((CmEnTwips(4.42) - page.MargeHaut) / 229.606245));
  std::vector<std::pair<std::string, bool>> lignes;  // text, address line
  for (int32_t i = 0; i < blancs; ++i) lignes.emplace_back(" ", false);
  std::string nom = RognerEspaces(a[0] + " " + a[1]);
  if (!a[2].empty()) nom += " " + a[2];
  lignes.emplace_back(nom, true);
  lignes.emplace_back(a[3], true);
  lignes.emplace_back(a[4], true);
  // These optional parts take a line only when filled, whereas a[3] and a[4] keep theirs even when
  // empty.
  if (!a[5].empty()) lignes.emplace_back(a[5], true);
  if (!a[6].empty()) lignes.emplace_back(a[6], true);
  lignes.emplace_back(a[9] + " " + a[7], true);
  if (!a[8].empty()) lignes.emplace_back(a[8], true);
  for (int i = 0; i < 4; ++i) lignes.emplace_back(" ", false);

  QTextCharFormat arial;
  arial.setFontFamilies({QStringLiteral("Arial")});
  arial.setFontPointSize(10);
  QTextBlockFormat adresse;
  // Tabs count from the left margin, so it is taken off. As the margin was capped at 10.9 cm, a
  // stop at 10.92 cm stays positive, just inside the window's left edge.
  adresse.setTabPositions({QTextOption::Tab((CmEnTwips(10.92) - page.MargeGauche) / TwipsParPixel, QTextOption::LeftTab)});
  QTextCursor c(d);
  c.beginEditBlock();
  c.movePosition(QTextCursor::Start);
  // The former first paragraph keeps its own format below the block.
  const QTextBlockFormat ancien = c.blockFormat();
  const QTextCharFormat ancienCar = c.charFormat();
  // Opens an empty paragraph above the old text; the address is written there, and the edit block
  // makes the whole insertion a single undo.
  c.insertBlock(ancien, ancienCar);
  c.movePosition(QTextCursor::Start);
  for (size_t i = 0; i < lignes.size(); ++i) {
    const QTextBlockFormat bf = lignes[i].second ? adresse : QTextBlockFormat();
    c.setBlockFormat(bf);
    c.setBlockCharFormat(arial);
    c.insertText(QString::fromStdString(lignes[i].second ? "\t" + lignes[i].first : lignes[i].first), arial);
    if (i + 1 < lignes.size()) c.insertBlock(bf, arial);
  }
  c.endEditBlock();
}

// Handles Ctrl with a letter for bold, italic and underline. False hands the key back to the
// editor, which keeps its own shortcuts such as copy.
bool TCourrier::TraiterRaccourci(int touche, Qt::KeyboardModifiers modificateurs) {
  if (!editeur_ || !(modificateurs & Qt::ControlModifier) || touche < Qt::Key_A || touche > Qt::Key_Z) return false;
  auto premiere = [](const TChaineRessource& cle) {
    const std::string t = cle.Texte();
    // Qt's codes for A to Z equal the capital letters' character codes, so the first letter of the
    // resource compares directly with the key. An empty resource gives 0, which no accepted key
    // equals.
    return t.empty() ? 0 : std::toupper(static_cast<unsigned char>(t[0]));
  };
  QTextCharFormat actuel = editeur_->currentCharFormat();
  // Holds just the toggled attribute, so merging it leaves the rest of the selection's format
  // alone.
  QTextCharFormat change;
  if (premiere(CourrierStructureRaccourciGras) == touche)
    change.setFontWeight(actuel.fontWeight() >= QFont::DemiBold ? QFont::Normal : QFont::Bold);
  else if (premiere(CourrierStructureRaccourciItalique) == touche)
    change.setFontItalic(!actuel.fontItalic());
  else if (premiere(CourrierStructureRaccourciSouligne) == touche)
    change.setFontUnderline(!actuel.fontUnderline());
  else
    return false;
  editeur_->mergeCurrentCharFormat(change);
  editeur_->viewport()->update();
  return true;
}

void TCourrier::DessinerCadreAdresse(QPainter& p, int page, bool imprimante, double rx, double ry) const {
  // A guide for the envelope window on screen only.
  if (page != 0 || imprimante) return;
  p.save();
  QPen stylo(QColor(0xC0, 0xC0, 0xC0));
  stylo.setStyle(Qt::DashLine);
  stylo.setWidth(1);
  // A cosmetic pen stays one pixel wide whatever scale the painter has.
  stylo.setCosmetic(true);
  p.setPen(stylo);
  p.setBrush(Qt::NoBrush);
  // The window: 78 by 35 mm, placed 109 mm from the left and 44 mm from the top, the corner that
  // InsererAdresseEnveloppe aims at.
  p.drawRect(QRect(Pixels(109, rx), Pixels(44, ry), Pixels(78, rx), Pixels(35, ry)));
  p.restore();
}

// A plain letter has no header to draw; TCourrierVT overrides this.
void TCourrier::DessinerEntete(QPainter&, int, bool, double, double) const {}

bool TCourrier::Imprimer(QPagedPaintDevice& peripherique) const {
  if (!editeur_) return false;
  // The page layout must be set before the painter begins, as a device does not take a new one
  // reliably while it is being painted on.
  MettreEnPagePeripherique(peripherique);
  QPainter p;
  if (!p.begin(&peripherique)) return false;
  DessinerPages(p, peripherique);
  return p.end();
}

void TCourrier::MettreEnPagePeripherique(QPagedPaintDevice& peripherique) const {
  if (!editeur_) return;
  // A twip is a twentieth of a point, hence the division by 20 below: 12240 twips make 612 points.
  const TMiseEnPageLettre m = MiseEnPage(*editeur_->document());
  // The letter's own sheet, upright or not as it is written: a printer left
  // in landscape by another print would turn an upright letter sideways.
  peripherique.setPageLayout(QPageLayout(QPageSize(QSizeF(m.Largeur / 20.0, m.Hauteur / 20.0), QPageSize::Point),
                                         m.Largeur > m.Hauteur ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
}

// Draws with a painter already begun on the device and returns the number of pages. Each page is
// the same document drawn again, moved up by the height of the earlier pages and clipped to one
// page.
int TCourrier::DessinerPages(QPainter& p, QPagedPaintDevice& peripherique) const {
  if (!editeur_) return 0;
  std::unique_ptr<QTextDocument> copie(editeur_->document()->clone());
  AppliquerMiseEnPage(*copie, MiseEnPage(*editeur_->document()));
  const double resolution = peripherique.logicalDpiX();
  // The clone is laid out at 96 dots per inch and only scaled here, so line breaks match the
  // editor's. At 600 dots per inch the factor is 6.25.
  const double echelle = resolution / 96.0;
  const QSizeF taille = copie->pageSize();
  const int pages = std::max(1, copie->pageCount());
  for (int page = 0; page < pages; ++page) {
    if (page > 0) peripherique.newPage();
    p.save();
    p.scale(echelle, echelle);
    p.translate(0, -page * taille.height());
    QAbstractTextDocumentLayout::PaintContext contexte;
    contexte.clip = QRectF(0, page * taille.height(), taille.width(), taille.height());
    p.setClipRect(contexte.clip);
    copie->documentLayout()->draw(&p, contexte);
    p.restore();
    // Drawn after the restore, because the header is placed in device pixels and would otherwise
    // be scaled a second time.
    if (imprimerEntete_) DessinerEntete(p, page, true, resolution, peripherique.logicalDpiY());
  }
  return pages;
}

// Part 0 holds the HTML and each picture found becomes a part after it, linked by its Content-ID.
// Parts already present are kept.
void TCourrier::VersMhtml(TObjetMime& mime, bool enLigne) const {
  if (!editeur_) return;
  if (mime.NombreParties() == 0) mime.AjouterPartie("text/html; charset=\"us-ascii\"", "7bit");
  std::unique_ptr<QTextDocument> copie(editeur_->document()->clone());
  const QTextDocument* source = editeur_->document();
  for (QTextBlock b = copie->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fr = it.fragment();
      if (!fr.isValid() || !fr.charFormat().isImageFormat()) continue;
      QTextImageFormat f = fr.charFormat().toImageFormat();
      const QImage image = source->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
      QByteArray png;
      QBuffer tampon(&png);
      tampon.open(QIODevice::WriteOnly);
      image.save(&tampon, "PNG");
      // Named from the number of parts before the addition: with only the HTML there, the first
      // picture is Image1 and the text refers to it as cid:Image1.
      const std::string nom = "Image" + std::to_string(mime.NombreParties());
      TObjetMime& partie = mime.AjouterPartie("image/png", "base64");
      if (enLigne) partie.Entetes.push_back("Content-Disposition: inline");
      partie.Entetes.push_back("Content-ID: <" + nom + ">");
      EncoderBase64Dans(std::string_view(png.constData(), size_t(png.size())), partie.Corps);
      f.setName(QString::fromStdString("cid:" + nom));
      QTextCursor c(copie.get());
      c.setPosition(fr.position());
      c.setPosition(fr.position() + fr.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(f);
    }
  }
  // Written last, once the clone's pictures carry their cid names. The part created above is
  // declared us-ascii in 7bit, so the text passes through HtmlEnAscii before its lines are broken.
  mime.Partie(0).Corps = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n" +
                         LignesDeMail(HtmlEnAscii(copie->toHtml().toStdString()));
}

// ---- The product's letter ---------------------------------------------------------------

bool TCourrierVT::ChargerLettreType(uint32_t modele) {
  std::string flux;
  // LireFlux runs only if the stream was obtained; on either failure the letter keeps its present
  // content.
  return TLettreType::RecupererStreamFichier(modele, flux) && LireFlux(flux);
}

bool TCourrierVT::ChargerCourrierEnvoye(uint32_t courrier) {
  std::string flux;
  return TCourrierEnvoye::RecupererStreamFichier(courrier, flux) && LireFlux(flux);
}

// Used for both the screen and the printer, told apart by imprimante. Without a database or its
// parameters nothing is drawn.
void TCourrierVT::DessinerEntete(QPainter& p, int page, bool imprimante, double rx, double ry) const {
  if (page != 0) return;
  TNetBase* base = NetBaseApplication(0);
  const TParametresEtablissementEntete* parametres = base ? ParametresEtablissementEnteteDe(base) : nullptr;
  if (!parametres) return;
  // No printer offsets here: the page is drawn from its own corner.
  const TRect rectangle{Pixels(18, rx), Pixels(19, ry), Pixels(18 + 67, rx), Pixels(19 + 22, ry)};
  TCanevasEntetePeintre canevas(p, int32_t(std::lround(ry)));
  parametres->DessinerEntete(canevas, rectangle, int32_t(std::lround(ry)), imprimante);
}

}  // namespace vt
