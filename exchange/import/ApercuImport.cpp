/*
 * Shows the first lines of an import source in a grid, explains marked cells in a hint window and
 * lets a menu assign a field to a column. TGrilleApercuImport::Definir passes the cells, their
 * counts and a position lookup to TContenuApercuImport, which then supplies the text, ink, font
 * and hint for painting and hovering. A click on a title emits TitreClique; RelierMenuAuxTitres
 * opens the menu there and joins the item chosen to the column remembered in titreOuvert_. The
 * cells are only pointed to, so their owner must keep them alive until another Definir replaces
 * them. The content counts lines and columns from 0, while the stored cells, the field positions
 * and the signals count from 1.
 */
#include "exchange/import/ApercuImport.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QScreen>

#include "exchange/catalogue/CatalogueImportExport.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Field identifiers are unique only within a kind: courses use a 28 too, so ColonneMasquee tests
// the kind as well.
constexpr int32_t ChampMotDePasse = 28;
// Both in pixels: the space left and right of a cell's text, and the default height of a row.
constexpr int32_t MargeTexte = 5, HauteurLigne = 18;

// The font comes in by value, so the caller's own font keeps its weight.
QFont Gras(QFont f) {
  f.setBold(true);
  return f;
}

}  // namespace

// Drawn for a corrected cell whose source is empty, since blank text could show neither the red
// nor the italic.
inline const TChaineRessource SupConstVide2{"SupConst<vide>2", "<vide>"};

// ---- The hint ----

TBulleErreurImport::TBulleErreurImport(QWidget* parent) : QWidget(parent, Qt::ToolTip) {
  // The hint must not take activation from the window whose grid is being hovered.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setObjectName("BulleErreurImport");
  setPalette(QPalette(QColor(0xFF, 0xFF, 0xE1)));
  // paintEvent draws only the frame and the texts; without this the palette's pale yellow would
  // not be filled in behind them.
  setAutoFillBackground(true);
}

// With "Refus\r\nTrop long", n is 5 and saut 2: the title is "Refus" and the body starts at index
// 7. A CR LF found anywhere wins over an earlier lone LF, which then stays inside the title.
void TBulleErreurImport::DefinirTexte(const QString& texte) {
  qsizetype n = texte.indexOf(QLatin1String("\r\n"));
  qsizetype saut = 2;
  if (n < 0) {
    n = texte.indexOf('\n');
    saut = 1;
  }
  titre_ = n < 0 ? texte : texte.left(n);
  corps_ = n < 0 ? QString() : texte.mid(n + saut);
  // Comes after both texts are stored, because TailleTexte measures them.
  resize(TailleTexte(LargeurMax));
  update();
}

// The 10000 pixels of height leave the wrapping to the width alone. A title of 120 by 15 and a
// body of 200 by 30 give 206 by 49.
QSize TBulleErreurImport::TailleTexte(int32_t largeurMax) const {
  const QRect limite(0, 0, largeurMax, 10000);
  const QRect t = QFontMetrics(Gras(font())).boundingRect(limite, Qt::TextWordWrap, titre_);
  // A default QRect is 0 by 0, so a hint without a body adds neither width nor height.
  const QRect c = corps_.isEmpty() ? QRect() : QFontMetrics(font()).boundingRect(limite, Qt::TextWordWrap, corps_);
  return {std::max(t.width(), c.width()) + 6, t.height() + c.height() + 4};
}

void TBulleErreurImport::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(Qt::black));
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size;
  // without the -1 they would fall outside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setFont(Gras(font()));
  p.drawText(rect().adjusted(2, 2, 0, 0), Qt::TextWordWrap, titre_);
  if (corps_.isEmpty()) return;
  // Measured within the same LargeurMax as in TailleTexte: another width could wrap the title
  // differently and lay the body over it.
  const int32_t hauteurTitre =
      QFontMetrics(Gras(font())).boundingRect(QRect(0, 0, LargeurMax, 10000), Qt::TextWordWrap, titre_).height();
  p.setFont(font());
  p.drawText(rect().adjusted(2, 2 + hauteurTitre, 0, 0), Qt::TextWordWrap, corps_);
}

// ---- The cells ----

void TContenuApercuImport::Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
                                   TChampDePosition champ) {
  // Only the address is kept. Passing nullptr is the way to let go of the cells before their run
  // is destroyed.
  cellules_ = cellules;
  // A negative count is taken as no line at all.
  lignes_ = std::max(0, lignes);
  // The engine's bound: a hostile line of separators adds no more columns.
  colonnes_ = std::clamp(colonnes, 0, int32_t(TKvdFichierImportExport::NbColonnesMax));
  champ_ = std::move(champ);
}

// Positions in the file start at 1, so column 0 asks for position 1. Without a lookup no column
// counts as imported.
bool TContenuApercuImport::ColonneImportee(int32_t colonne) const { return champ_ && champ_(colonne + 1); }

bool TContenuApercuImport::ColonneMasquee(int32_t colonne) const {
  const TChampImportExport* c = champ_ ? champ_(colonne + 1) : nullptr;
  if (!c || c->Identifiant != ChampMotDePasse) return false;
  // The cast gives null when the container is no TDonneeImportExport, and the column is then not
  // masked.
  const auto* donnee = dynamic_cast<const TDonneeImportExport*>(c->Conteneur);
  // The automatic import's teachers hide it the same way.
  return donnee && (donnee->Type == DIE_Professeurs || donnee->Type == DIE_ProfesseursAuto);
}

TEntreeJournalImport TContenuApercuImport::Cellule(int32_t ligne, int32_t colonne) const {
  if (cellules_)
    if (auto c = cellules_->Chercher(uint32_t(ligne + 1), uint32_t(colonne + 1))) return *c;
  TEntreeJournalImport vide;
  vide.Ligne = uint32_t(ligne + 1);
  vide.Colonne = uint32_t(colonne + 1);
  // Genre 1 means not imported, and the ink, the hint and the background all test it; an unstored
  // cell gets it from the mapping.
  vide.Genre = ColonneImportee(colonne) ? 0 : 1;
  return vide;
}

QString TContenuApercuImport::Titre(int32_t colonne) const {
  const TChampImportExport* c = champ_ ? champ_(colonne + 1) : nullptr;
  return c ? Q(Libelle(c, 2, GIE_Import)) : Q(VclImportExportChampIgnore.Texte());
}

// An empty result tells MontrerBulle to hide the hint: that is the answer for an unimported column
// and for a cell neither corrected nor refused.
QString TContenuApercuImport::Bulle(int32_t ligne, int32_t colonne) const {
  const TEntreeJournalImport c = Cellule(ligne, colonne);
  if (c.Genre == 1 || !(c.Corrige || c.Ignore)) return {};
  QString texte = Q(c.Message);
  // A password's hint says why the value was changed, never the value.
  if (ColonneMasquee(colonne) && !c.Ignore) {
    // Keeps what precedes the first CR LF, the part that DefinirTexte turns into the title; the
    // hint then has no body.
    const qsizetype n = texte.indexOf(QLatin1String("\r\n"));
    texte = n < 0 ? texte : texte.left(n);
  }
  return texte;
}

QString TContenuApercuImport::Texte(int32_t ligne, int32_t colonne) const {
  const TEntreeJournalImport c = Cellule(ligne, colonne);
  // Tested before the mask, so an empty password that was corrected shows the same word as any
  // other empty cell.
  if (c.Corrige && c.Source.empty()) return Q(SupConstVide2.Texte());
  if (ColonneMasquee(colonne) && !c.Source.empty()) return QString(int(NombreCaracteres(c.Source)), QChar('*'));
  return Q(c.Source);
}

QColor TContenuApercuImport::Encre(int32_t ligne, int32_t colonne) const {
  const TEntreeJournalImport c = Cellule(ligne, colonne);
  // A refused line is red even in an unimported column; a correction turns a cell red only where a
  // field takes the column.
  return c.Ignore || (c.Corrige && c.Genre != 1) ? QColor(Qt::red) : QColor(Qt::black);
}

// Uses the same two conditions as Encre, so red text comes with bold or italic and black text
// keeps the base font. Change both together.
QFont TContenuApercuImport::Police(int32_t ligne, int32_t colonne, QFont base) const {
  const TEntreeJournalImport c = Cellule(ligne, colonne);
  // A refused line wins over a corrected cell.
  if (c.Ignore) base.setBold(true);
  else if (c.Corrige && c.Genre != 1) base.setItalic(true);
  return base;
}

// ---- The grid ----

TGrilleApercuImport::TGrilleApercuImport(QWidget* parent)
    : TQLSkinListe(parent), bulle_(new TBulleErreurImport(this)) {
  setObjectName("AffListe");
  PreparerListeLignes(this, 1, {}, TScrollStyle::ssBoth, [this](int32_t ligne) {
    const int32_t r = ligne - Liste()->FixedRows();
    return r >= 0 && r < contenu_.NombreLignes();
  });
  TKvdStringList* l = Liste();
  l->SetOptions(l->Options() + TListOptions{TListOption::goColSizing});
  l->SetDefaultRowHeight(HauteurLigne);
  l->Editable = false;
  // The preview shows no selection: a click on a line only looks.
  SurRequeteSelection = [](TQLSkinListe*, TListCoord) { return false; };
  // The release that ends the drag lands on the title row and would pass for a click; -1 makes
  // OnMouseUp swallow it.
  OnColWidthsChanged = [this](TQLSkinListe*) { titreOuvert_ = -1; };
  OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    const TListCoord c = Liste()->SourisVersCellule(p.x(), p.y());
    // A press on another title clears the state, so its release opens the menu; a press on the
    // title already open leaves it. With 3 stored, pressing column 3 keeps 3, and pressing column
    // 5 sets 0. A leftover -1 is cleared too.
    if (c.Y >= 0 && c.Y < Liste()->FixedRows() && c.X + 1 != titreOuvert_) titreOuvert_ = 0;
  };
  OnMouseUp = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    const TListCoord c = Liste()->SourisVersCellule(p.x(), p.y());
    // A release outside the titles, or past the last column, opens nothing and leaves the state
    // untouched.
    if (c.Y < 0 || c.Y >= Liste()->FixedRows() || c.X < 0 || c.X >= contenu_.NombreColonnes()) return;
    const int32_t colonne = c.X + 1;
    // The release that ends a resize, or a second click on the title whose
    // menu was open, opens nothing.
    if (colonne == titreOuvert_ || titreOuvert_ == -1) {
      titreOuvert_ = 0;
      return;
    }
    // Stored before the signal, so that PrendreTitreOuvert finds the column even if the menu
    // answers while the signal is still being handled.
    titreOuvert_ = colonne;
    emit TitreClique(colonne);
  };
  // Without tracking, Qt sends mouse moves to the viewport only while a button is held.
  Liste()->viewport()->setMouseTracking(true);
}

// Reads and clears in one step, so a second call gives 0. The -1 left by a resize is returned as
// 0, never as a column.
int32_t TGrilleApercuImport::PrendreTitreOuvert() {
  const int32_t colonne = std::max(0, titreOuvert_);
  titreOuvert_ = 0;
  return colonne;
}

void TGrilleApercuImport::Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
                                  TContenuApercuImport::TChampDePosition champ) {
  // The hint and the remembered cell belong to the preview being replaced.
  OublierBulle();
  // Must precede the loop below, which reads the number of columns and their titles from the
  // content.
  contenu_.Definir(cellules, lignes, colonnes, std::move(champ));
  SupprimerColonnes();
  // Measured in bold because DessinerTitre draws in bold; the normal font would give columns too
  // narrow.
  const QFontMetrics titre(Gras(Liste()->font()));
  for (int32_t c = 0; c < contenu_.NombreColonnes(); ++c) {
    // The title's text, and room for the menu's mark.
    const QString texte = contenu_.Titre(c);
    TypeChaineCourte30 id{};
    id.Definir(std::to_string(c + 1));
    // A title 80 pixels wide makes a column of 130; the arrow's area takes 19 of the extra 50.
    auto* colonne = new TInfoColonneCallbacks(id, titre.horizontalAdvance(texte) + 50, 0, texte);
    colonne->SurDessinerCellule = [this, c](TKvdCustomAbstractList*, int32_t, int32_t ligne, const QRect& rect,
                                            TListKvdDrawState) { DessinerCellule(c, ligne - Liste()->FixedRows(), rect); };
    colonne->SurDessinerTitre = [this, c](TKvdCustomAbstractList*, int32_t, int32_t, const QRect& rect,
                                          TListKvdDrawState) { DessinerTitre(c, rect); };
    AjouterInfoColonne(colonne);
  }
  // No column left: the grid keeps none of the former preview's.
  if (contenu_.NombreColonnes() == 0) Liste()->SetColCount(0);
  InitialiserNombreLignes(contenu_.NombreLignes(), 0, 0);
  ViderSelection();
  // Reset after the columns are rebuilt: a -1 set by a width change on the way would swallow the
  // next click on a title.
  titreOuvert_ = 0;
  Liste()->viewport()->update();
}

QColor TGrilleApercuImport::Fond(int32_t ligne, int32_t colonne) const {
  return contenu_.SurFondListe(ligne, colonne) ? VersQColor(CouleurFond(Liste())) : QColor(Qt::white);
}

void TGrilleApercuImport::DessinerCellule(int32_t colonne, int32_t ligne, const QRect& rect) {
  QPainter* p = Liste()->Canvas();
  // Rows outside the preview are left undrawn, and without a canvas there is nothing to paint on.
  if (!p || ligne < 0 || ligne >= contenu_.NombreLignes()) return;
  const QFont police = contenu_.Police(ligne, colonne, p->font());
  DessinerCelluleTexte(*p, rect, contenu_.Texte(ligne, colonne), Fond(ligne, colonne), contenu_.Encre(ligne, colonne),
                       MargeTexte, MargeTexte, &police);
}

void TGrilleApercuImport::DessinerTitre(int32_t colonne, const QRect& rect) {
  QPainter* p = Liste()->Canvas();
  if (!p) return;
  // Font, pen, brush and antialiasing all change below; the restore keeps them from leaking into
  // what the list paints next.
  p->save();
  p->setFont(Gras(p->font()));
  // The text stops short of the mark that says a click opens the menu.
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 0, -19, 0), contenu_.Titre(colonne), MargeTexte, 2);
  // For a title whose right edge is 100 and top 0, the arrow's corners are (84, 7), (93, 7) and
  // (88.5, 12), inside the 19 pixels withheld from the text.
  const QPointF coin(rect.right() - 19 + 3, rect.top() + 3 + 4);
  const QPointF fleche[] = {coin, coin + QPointF(9, 0), coin + QPointF(4.5, 5)};
  // Read before the pen is replaced by NoPen, so that the arrow takes the colour of the title's
  // text.
  const QColor encre = p->pen().color();
  p->setRenderHint(QPainter::Antialiasing);
  p->setPen(Qt::NoPen);
  p->setBrush(encre);
  p->drawPolygon(fleche, 3);
  p->restore();
}

QRect TGrilleApercuImport::RectangleCellule(int32_t ligne, int32_t colonne) const {
  // The list takes the column first. With one fixed row, line -1 becomes row 0, the title.
  return Liste()->RectangleCellule(colonne, ligne + Liste()->FixedRows());
}

QPoint TGrilleApercuImport::SousLeTitre(int32_t colonne) const {
  const QRect r = Liste()->RectangleCellule(colonne - 1, Liste()->FixedRows());
  // QRect::bottom() is the last row of pixels inside, hence the +1: a title from 0 to 17 puts the
  // menu at 18.
  const int32_t y = Liste()->RectangleCellule(colonne - 1, 0).bottom() + 1;
  // A column scrolled partly off to the left has a negative left edge; the menu then opens at the
  // viewport's edge.
  return Liste()->viewport()->mapToGlobal(QPoint(std::max(0, r.left()), y));
}

// x is a column and y a row, both in the list's own numbering with the fixed ones counted, as
// SetHautGauche expects them.
QPoint TGrilleApercuImport::HautGauche() const { return {Liste()->ColonneGauche(), Liste()->LigneHaut()}; }

void TGrilleApercuImport::SetHautGauche(QPoint hautGauche) {
  TKvdStringList* l = Liste();
  if (l->ColCount() == 0) return;
  // The new preview may be smaller: with 1 fixed row and 31 rows, a request for row 40 gives 30.
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // forbids.
  l->DeplacerHautGauche(std::clamp(hautGauche.x(), l->FixedCols(), std::max(l->FixedCols(), l->ColCount() - 1)),
                        std::clamp(hautGauche.y(), l->FixedRows(), std::max(l->FixedRows(), l->RowCount() - 1)));
}

void TGrilleApercuImport::OublierBulle() {
  bulle_->hide();
  // Matches no cell, so the next hover shows the hint again even over the same one.
  derniereCellule_ = {-1, -1};
}

void TGrilleApercuImport::MontrerBulle(const QPoint& point) {
  const TListCoord c = Liste()->SourisVersCellule(point.x(), point.y());
  const int32_t ligne = c.Y - Liste()->FixedRows();
  if (c.X < 0 || c.X >= contenu_.NombreColonnes() || ligne < 0 || ligne >= contenu_.NombreLignes()) {
    OublierBulle();
    return;
  }
  const QPoint cellule(c.X, ligne);
  // Still over the same cell with the hint in view: moving and filling it again would be for
  // nothing.
  if (cellule == derniereCellule_ && bulle_->isVisible()) return;
  const QString texte = contenu_.Bulle(ligne, c.X);
  if (texte.isEmpty()) {
    OublierBulle();
    return;
  }
  derniereCellule_ = cellule;
  bulle_->DefinirTexte(texte);
  const QRect r = RectangleCellule(ligne, c.X);
  // The hint is a window of its own and is placed in screen coordinates, a little right of and
  // below the cell's bottom-left corner.
  bulle_->move(Liste()->viewport()->mapToGlobal(r.bottomLeft() + QPoint(8, 4)));
  bulle_->show();
}

bool TGrilleApercuImport::eventFilter(QObject* objet, QEvent* e) {
  if (objet == Liste()->viewport()) {
    switch (e->type()) {
      case QEvent::ToolTip:
        MontrerBulle(static_cast<QHelpEvent*>(e)->pos());
        // Stops the event here, so no other tooltip handling answers the same hover.
        return true;
      case QEvent::Leave:
      case QEvent::MouseButtonPress:
      // These only hide the hint; the event still goes on to the list, which needs the press and
      // the wheel.
      case QEvent::Wheel: OublierBulle(); break;
      default: break;
    }
  }
  return TQLSkinListe::eventFilter(objet, e);
}

// ---- The column menu ----

TMenuChoixColonne::TMenuChoixColonne(TListeDonneesImportExport& liste, QWidget* parent)
    : TQLSkinPopupMenu(parent), liste_(liste) {
  setObjectName("PopupChoixColonne");
  // Every item is a choice, answered through the menu's signal: none is drawn as a title.
  const auto choix = [this](const QString& libelle, int32_t numero) {
    QAction* a = addAction(libelle);
    MarquerGere(a);
    // The number travels in the action's data and comes back through ChampChoisi when the item is
    // triggered.
    a->setData(numero);
    return a;
  };
  QAction* ignore = choix(Q(SupImportExportChampIgnore.Texte()), 0);
  ignore->setObjectName("CmpChampNonImporte");
  addSeparator();
  for (const auto& [libelle, donnee] : liste.RemplirChoixDonnees(GIE_Import)) {
    // Every field, offered or not: what the base offers may change.
    donnee->ParcourirGenre(GIE_Import, true, true, true, [&, d = donnee](TChampImportExport& champ) {
      // Kind and field share one number: kind 3 with field 28 gives 796, and 796 / 256 and 796 %
      // 256 give both back, as long as identifiers stay below 256. Items start hidden until
      // MontrerDonnee names a kind.
      choix(Q(Libelle(&champ, 2, GIE_Import)), d->Type * 256 + champ.Identifiant)->setVisible(false);
      return false;
    });
  }
  connect(this, &QMenu::triggered, this, [this](QAction* a) { emit ChampChoisi(a->data().toInt()); });
}

void TMenuChoixColonne::MontrerDonnee(int32_t type) {
  for (QAction* a : actions()) {
    const int32_t numero = a->data().toInt();
    // The separator and "Ne pas importer" serve whatever kind is shown, so their visibility is
    // left alone.
    if (a->isSeparator() || numero == 0) continue;
    // A field the base does not offer (no sites, no apprenticeship centre,
    // a password without the administrator's right) is not offered either.
    TDonneeImportExport* donnee = numero / 256 == type ? liste_.ChercherDonnee(type) : nullptr;
    TChampImportExport* champ = donnee ? donnee->ChercherChampParIdentifiant(numero % 256) : nullptr;
    // Availability is read at each call, so a change made in the shared list appears the next time
    // a kind is shown.
    a->setVisible(champ && champ->Disponible[GIE_Import]);
  }
}

QAction* TMenuChoixColonne::Action(int32_t numero) const {
  // A separator has no data and would read as 0, the number of "Ne pas importer", hence the test.
  for (QAction* a : actions())
    if (!a->isSeparator() && a->data().toInt() == numero) return a;
  return nullptr;
}

// Both lambdas hold references, but each connection names the two objects as sender and context,
// so Qt drops it when either is destroyed.
void RelierMenuAuxTitres(TGrilleApercuImport& grille, TMenuChoixColonne& menu,
                         std::function<void(int32_t colonne, int32_t numero)> choisir,
                         std::function<bool()> peutOuvrir) {
  QObject::connect(&grille, &TGrilleApercuImport::TitreClique, &menu,
                   [&grille, &menu, peutOuvrir = std::move(peutOuvrir)](int32_t colonne) {
                     if (peutOuvrir && !peutOuvrir()) return;
                     menu.PopupComponent = &grille;
                     // Dismissing the menu without a choice leaves the column in titreOuvert_,
                     // which lets the next click on the same title pass as a mere closing.
                     menu.Ouvrir(grille.SousLeTitre(colonne));
                   });
  QObject::connect(&menu, &TMenuChoixColonne::ChampChoisi, &grille,
                   [&grille, choisir = std::move(choisir)](int32_t numero) {
                     // A column of 0 means no title was waiting, and the choice is dropped. The
                     // state is cleared before choisir runs, as choisir may rebuild the grid.
                     if (const int32_t colonne = grille.PrendreTitreOuvert()) choisir(colonne, numero);
                   });
}

}  // namespace vt
