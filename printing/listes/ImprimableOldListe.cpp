/*
 * Prints one flat table a page at a time by calling a drawing routine for each column on each
 * line. FixerNombreLignes sets the row count before the run; ImprimerBloc then works out the lines
 * per page, has the screen declare its columns again, and moves the list and the screen's rows
 * forward together. The current row lives in the list, so the next page resumes where the last one
 * stopped. The block pointer and the columns last only while a page is printed. The remaining
 * methods are drawing helpers for the routines, and they measure with whatever font the painter
 * holds at that moment.
 */
#include "printing/listes/ImprimableOldListe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <functional>

#include "printing/DessinImp.h"
#include "printing/rules/Unites.h"

namespace vt {

namespace {

// Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412, the byte order of
// the kit's colours.
uint32_t VersBBGGRR(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }

}  // namespace

// The routine and its data exist only on this column type, so a copy from another kind of column
// leaves both as they were.
void TColonneOldListe::CopierDe(const TColonne& autre) {
  TColonne::CopierDe(autre);
  if (const auto* old = dynamic_cast<const TColonneOldListe*>(&autre)) {
    Routine = old->Routine;
    Donnee = old->Donnee;
  }
}

// With a total width of 1000 and 900 already taken, a column of 150 gets 100. Once nothing is
// left, further columns get a width of 0, not a negative one.
int32_t TColonnesImprimableOldListe::MillimetresVersUnites(int32_t dixiemes) const {
  const int32_t largeur = TColonnesImprimableListe::MillimetresVersUnites(dixiemes);
  const int32_t reste = LargeurTotale() - LargeurCumulee();
  return largeur > reste ? std::max(reste, 0) : largeur;
}

// The row count is lost here, so LignesTerminees holds until a new count is given.
void TOldListe::Initialiser() {
  PremiereLigne();
  NombreLignesOld = 0;
}

TImprimableOldListe::TImprimableOldListe(TRapport& rapport)
    : TImprimableListe(rapport, std::make_unique<TOptionsImprimableOldListe>()) {}

// Sources takes ownership of the list and liste_ only points to it, so the pointer has to be
// cleared whenever Sources is emptied.
TOldListe& TImprimableOldListe::ListeOld() {
  if (!liste_) {
    auto liste = std::make_unique<TOldListe>();
    liste_ = liste.get();
    Sources.Ajouter(std::move(liste), false);
  }
  return *liste_;
}

// The old list goes with the sources, and ListeOld makes another because the pointer is null. The
// count is set on that new list; a negative one becomes 0.
void TImprimableOldListe::FixerNombreLignes(int32_t n) {
  Sources.Vider();
  liste_ = nullptr;
  Sources.Debuter();
  TOldListe& liste = ListeOld();
  liste.NombreLignesOld = std::max(n, 0);
  liste.PremiereLigne();
}

// A block of 1000 with lines of 30 holds 33 lines; one title line leaves 32 for data. If the
// titles alone would take all the lines, the print is refused.
void TImprimableOldListe::CalculerLignesParPage(int32_t hauteurBloc) {
  TOptionsImprimableOldListe& o = OptionsOld();
  const int32_t hauteur = std::max(o.HauteurLigneOld(), 1);
  const int32_t n = hauteurBloc / hauteur;
  if (n <= o.LignesEntete) throw EExceptionImpressionAnnoncee(ImprimableListeTransEspaceInsuffisant.Texte());
  o.LignesParPage = n - o.LignesEntete;
}

TColonneOldListe& TImprimableOldListe::AjouterColonneRoutine(TRoutineColonneOld routine, int32_t dixiemes) {
  return AjouterColonneDonnee(0, std::move(routine), dixiemes);
}

TColonneOldListe& TImprimableOldListe::AjouterColonneDonnee(int32_t donnee, TRoutineColonneOld routine,
                                                            int32_t dixiemes) {
  TColonnesImprimableListe& colonnes = ListeOld().Colonnes();
  // Identifiers follow the number of columns already there, so they start at 1 only if the list
  // was emptied first. The cast relies on the list creating TColonneOldListe columns.
  auto& c = static_cast<TColonneOldListe&>(colonnes.AjouterColonneMm(colonnes.Nombre() + 1, 0, dixiemes));
  c.Routine = std::move(routine);
  c.Donnee = donnee;
  return c;
}

void TImprimableOldListe::ViderColonnes() {
  if (liste_) liste_->Colonnes().Vider();
}

int32_t TImprimableOldListe::NombreColonnes() const { return liste_ ? liste_->Colonnes().Nombre() : 0; }

// Columns count from 1 and positions from 0: the left edge of column 2 is Position(1), and its
// right edge is Position(2), where column 3 starts. Outside a block the rectangle is left
// untouched.
void TImprimableOldListe::ColonnesRect(TRectImp& r, int32_t premiere, int32_t derniere) const {
  if (!blocCourant_ || !liste_) return;
  const TColonnesImprimableListe& c = liste_->Colonnes();
  r.Gauche = blocCourant_->Rect().Gauche + c.Position(premiere - 1);
  r.Droite = blocCourant_->Rect().Gauche + c.Position(derniere);
}

void TImprimableOldListe::LignesRect(TRectImp& r, int32_t premiere, int32_t derniere) const {
  if (!blocCourant_) return;
  const int32_t h = OptionsOld().HauteurLigneOld();
  r.Haut = blocCourant_->Rect().Haut + premiere * h;
  r.Bas = blocCourant_->Rect().Haut + (derniere + 1) * h;
}

void TImprimableOldListe::RectBloc(TRectImp& r) const {
  if (blocCourant_) r = blocCourant_->Rect();
}

int32_t TImprimableOldListe::RectLignesDonnees(TRectImp& r) const {
  RectBloc(r);
  const int32_t h = OptionsOld().HauteurLigneOld();
  r.Haut += OptionsOld().LignesEntete * h;
  return h;
}

// Page width comes in tenths of a millimetre: 2100 with side margins of 10 mm each leaves 190.
long double TImprimableOldListe::LargeurUtileMm() const {
  const TOptionsRapport& o = Rapport().Options();
  return static_cast<long double>(Rapport().TaillePageDixiemesMm().width()) / 10 - o.Marges.MargeMm(0) -
         o.Marges.MargeMm(2);
}

void TImprimableOldListe::Debuter() {
  TImprimableListe::Debuter();
  AdapterPolices();
  blocCourant_ = nullptr;
}

void TImprimableOldListe::Vider() {
  blocCourant_ = nullptr;
  TImprimableListe::Vider();
  // The list was destroyed with the sources; ListeOld must build a new one and not return the old
  // address.
  liste_ = nullptr;
}

// The base version is not called: the list stays current from page to page until its last row is
// printed.
void TImprimableOldListe::Suivant() {
  if (liste_ && liste_->LignesTerminees()) Sources.Suivante();
}

bool TImprimableOldListe::ImprimerBloc(TBlocImpression& bloc, bool) {
  TOldListe& liste = ListeOld();
  if (liste.EstTerminee()) return false;
  // Done before the block is attached, so a refusal leaves blocCourant_ null and the columns as
  // they were.
  CalculerLignesParPage(bloc);
  QPainter& p = PeintreDuBloc(bloc);
  const QFont police = p.font();
  const QBrush pinceau = p.brush();
  blocCourant_ = &bloc;
  // Its destructor runs on every way out, including an exception from a column routine. Without
  // it, blocCourant_ could point to a block that no longer exists. It refers to the saved font and
  // brush, so those have to be declared before it.
  struct TFin {
    TImprimableOldListe& i;
    QPainter& p;
    const QFont& police;
    const QBrush& pinceau;
    ~TFin() {
      p.setFont(police);
      p.setBrush(pinceau);
      i.ViderColonnes();
      i.blocCourant_ = nullptr;
    }
  } fin{*this, p, police, pinceau};
  bloc.HauteurReservee = 0;
  bloc.HauteurUtilisee = 0;
  bloc.FixerColonnes(&liste.Colonnes());
  // Columns are declared afresh for each page; leftovers would shift the identifiers and use up
  // the width.
  liste.Colonnes().Vider();
  DeclarerColonnes();

  const TOptionsImprimableOldListe& o = OptionsOld();
  const int32_t h = o.HauteurLigneOld();
  TDessinImp::RemplirRectangle(p, bloc.Rect(), kCouleurBlanche);
  bloc.FixerHauteurLigne(h);
  if (Rapport().Options().TraceCadre) {
    TDessinImp::DessinerBordures(p, bloc.Rect(), kBordCadre);
    TRectImp titres = bloc.Rect();
    titres.Bas = titres.Haut + o.LignesEntete * h;
    TDessinImp::DessinerBordures(p, titres, kBordCadre);
  }
  QFont cellule(QString::fromStdString(o.Police.Nom));
  cellule.setPixelSize(std::max(o.Police.TailleSouhaiteePixels(), 1));
  // LigneCourante counts from 0, the screen's rows from 1.
  PositionnerArticle(liste.LigneCourante + 1);
  const int32_t lignes = o.LignesEntete + o.LignesParPage;
  const TColonnesImprimableListe& colonnes = liste.Colonnes();
  for (int32_t i = 0; i < lignes; ++i) {
    const bool titre = i < o.LignesEntete;
    const uint16_t nature = titre ? kNatureTitre : kNatureDonnee;
    TRectImp r;
    r.Haut = bloc.Rect().Haut + i * h;
    r.Bas = r.Haut + h;
    for (int32_t c = 0; c < colonnes.Nombre(); ++c) {
      const auto* colonne = static_cast<const TColonneOldListe*>(colonnes.ColonneIndice(c));
      r.Gauche = bloc.Rect().Gauche + colonnes.Position(c);
      r.Droite = r.Gauche + colonne->Largeur;
      // Font and pen are set again for each cell because a routine may leave its own style and
      // colour on the painter.
      p.setFont(cellule);
      p.setPen(Qt::black);
      if (colonne->Routine) colonne->Routine(*this, i, nature, colonne->Donnee, r, p);
    }
    // Title lines do not consume rows. After a data line, the list and the screen's rows move
    // together, which is how the screen is asked once for the row after the last.
    if (!titre) {
      liste.LigneSuivante();
      PositionnerArticle(liste.LigneCourante + 1);
    }
    // Ends a short last page: 40 rows at 32 a page print 32, then 8.
    if (liste.LignesTerminees()) break;
  }
  Rapport().AvancerProgression(1);
  return true;
}

// In black and white, a colour other than black and the listed greys becomes white. With appliquer
// false the colour is kept as given.
void TImprimableOldListe::PeindreFond(QPainter& p, const TRectImp& r, bool appliquer, uint32_t couleur) const {
  if (appliquer && EnNoirEtBlanc() && couleur != kCouleurNoire && couleur != kCouleurGrise &&
      couleur != kCouleurArgent && couleur != kCouleurGrisClair)
    couleur = kCouleurBlanche;
  p.setBrush(CouleurImp(couleur));
  // White needs no fill, since ImprimerBloc has already whitened the whole block.
  if (couleur != kCouleurBlanche) TDessinImp::RemplirRectangle(p, r, couleur);
}

void TImprimableOldListe::FixerPoliceCellule(QPainter& p, uint32_t couleur, int32_t style) const {
  if (EnNoirEtBlanc()) {
    // The button colour comes from the running application's palette, so the shade kept in black
    // and white depends on the desktop theme.
    const uint32_t faceBouton = VersBBGGRR(QGuiApplication::palette().color(QPalette::Button));
    if (couleur != kCouleurNoire && couleur != kCouleurGrise && couleur != kCouleurArgent && couleur != faceBouton)
      couleur = kCouleurNoire;
  }
  p.setPen(CouleurImp(couleur));
  // Family and size come from the painter's current font; only the three style attributes are
  // replaced.
  QFont f = p.font();
  f.setBold(style & kStyleGras);
  f.setItalic(style & kStyleItalique);
  f.setUnderline(style & kStyleSouligne);
  p.setFont(f);
}

// The text is changed in place, and the measure depends on the painter's font, so that has to be
// set first.
bool TImprimableOldListe::TronquerTexte(QString& texte, const QPainter& p, int32_t largeur, const QString& marque,
                                        const TRectImp& r) {
  const QFontMetrics m(p.font());
  // A width of 0 means that of the rectangle. One "i" is kept free on each side: 100 wide with an
  // "i" of 4 leaves 92.
  const int32_t place = (largeur ? largeur : r.Largeur()) - 2 * m.horizontalAdvance(QLatin1Char('i'));
  if (place <= 0) {
    const bool coupe = !texte.isEmpty();
    texte.clear();
    return coupe;
  }
  if (m.horizontalAdvance(texte) <= place) return false;
  // The text loses its last characters until it fits with the mark.
  int32_t n = int32_t(texte.size());
  while (n > 0 && m.horizontalAdvance(texte.left(n) + marque) > place) --n;
  // If no character fits beside the mark, the mark stands alone, even when it is wider than the
  // cell.
  texte = texte.left(n) + marque;
  return true;
}

void TImprimableOldListe::EcrireTexte(QPainter& p, const TRectImp& r, const QString& marque, bool tronquer,
                                      int32_t format, const QString& texte) {
  // Cutting works on a copy, so the caller's text stays whole.
  QString t = texte;
  if (tronquer) TronquerTexte(t, p, 0, marque, r);
  const int32_t i = QFontMetrics(p.font()).horizontalAdvance(QLatin1Char('i'));
  // The same side margins that TronquerTexte and TropLarge subtract; changing them in one place
  // would make the measure disagree with the drawing.
  QRect q = VersQRect(r).adjusted(i, 0, -i, 0);
  int32_t drapeaux = format;
  if (!(format & Qt::TextWordWrap)) drapeaux |= Qt::TextSingleLine;
  p.drawText(q, drapeaux, t);
}

namespace {

// Lowers the canvas font a point at a time while the text is too large by
// trop and the size stays at least tailleMin points. Sizes of the page's
// fonts are pixels; a point is lowered in pixels of the device.
void ReduirePolice(QPainter& p, int32_t tailleMin, const std::function<bool()>& trop) {
  QFont f = p.font();
  const int32_t pas = std::max(1, ConvertisseurUnitesCourant() ? ConvertisseurRequis().PointsVersPixels(1) : 1);
  const int32_t minimum =
      ConvertisseurUnitesCourant() ? ConvertisseurRequis().PointsVersPixels(tailleMin) : tailleMin;
  // The new font is set on the painter at each step because trop measures with it. From 30 pixels
  // with a step of 4 and a minimum of 20, the size goes to 26, then 22, and stops since 18 is too
  // small. The last test keeps the size above zero.
  while (trop() && f.pixelSize() - pas >= minimum && f.pixelSize() > pas) {
    f.setPixelSize(f.pixelSize() - pas);
    p.setFont(f);
  }
}

bool TropLarge(const QPainter& p, const QString& texte, int32_t largeur) {
  const QFontMetrics m(p.font());
  return m.horizontalAdvance(texte) > largeur - 2 * m.horizontalAdvance(QLatin1Char('i'));
}

}  // namespace

void TImprimableOldListe::ReduirePoliceLargeur(QPainter& p, const QString& texte, int32_t tailleMin,
                                               int32_t largeur) {
  ReduirePolice(p, tailleMin, [&] { return TropLarge(p, texte, largeur); });
}

// Measures the bounding box of the text as a single line; wrapping is not considered.
void TImprimableOldListe::ReduirePoliceHauteur(QPainter& p, const QString& texte, int32_t tailleMin,
                                               int32_t hauteur) {
  ReduirePolice(p, tailleMin, [&] { return QFontMetrics(p.font()).boundingRect(texte).height() > hauteur; });
}

// The painter keeps the lowered font, so the caller can draw the text with it. Cutting comes only
// after the reduction has reached its limit.
void TImprimableOldListe::AjusterTexte(QPainter& p, QString& texte, const QString& marque, bool tronquer,
                                       int32_t tailleMin, const TRectImp& r) {
  ReduirePoliceLargeur(p, texte, tailleMin, r.Largeur());
  if (tronquer && TropLarge(p, texte, r.Largeur())) TronquerTexte(texte, p, 0, marque, r);
}

namespace {
// The text broken at its spaces holds in the cell, margins kept, no word cut.
bool LignesTiennent(const QPainter& p, const QString& texte, const TRectImp& r) {
  const QFontMetrics m(p.font());
  const int32_t place = r.Largeur() - 2 * m.horizontalAdvance(QLatin1Char('i'));
  if (place <= 0) return false;
  // The height given is far beyond any cell, so only the width shapes the lines. A single word
  // wider than the space shows up as a box wider than place.
  const QRect b = m.boundingRect(QRect(0, 0, place, 1 << 20), Qt::TextWordWrap, texte);
  return b.width() <= place && b.height() <= r.Hauteur();
}
}  // namespace

void TImprimableOldListe::EcrireTexteAjuste(QPainter& p, const TRectImp& r, const QString& marque, int32_t format,
                                           int32_t tailleMin, const QString& texte) {
  if (!TropLarge(p, texte, r.Largeur())) return EcrireTexte(p, r, marque, true, format, texte);
  const QFont police = p.font();
  // Stops at the largest tried size at which either one line or the wrapped text fits, so wrapping
  // can win before the font becomes small enough for one line.
  ReduirePolice(p, tailleMin, [&] { return TropLarge(p, texte, r.Largeur()) && !LignesTiennent(p, texte, r); });
  // One line is preferred when both fit. Wrapped text is drawn uncut, on as many lines as the
  // cell's height holds; if neither fits, it is cut at the reduced size.
  if (!TropLarge(p, texte, r.Largeur()))
    EcrireTexte(p, r, marque, true, format, texte);
  else if (LignesTiennent(p, texte, r))
    EcrireTexte(p, r, marque, false, format | Qt::TextWordWrap, texte);
  else
    EcrireTexte(p, r, marque, true, format, texte);
  p.setFont(police);
}

// Sides add up: 10 is 8 + 2, top and bottom. The pen is put back so that later text keeps its
// colour.
void TImprimableOldListe::TracerBordures(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t cotes) {
  if (!cotes) return;
  const QPen ancien = p.pen();
  p.setPen(CouleurImp(couleur));
  if (cotes & 8) TDessinImp::DessinerSegment(p, r.Gauche, r.Haut, r.Droite, r.Haut);
  if (cotes & 4) TDessinImp::DessinerSegment(p, r.Droite, r.Haut, r.Droite, r.Bas);
  if (cotes & 2) TDessinImp::DessinerSegment(p, r.Gauche, r.Bas, r.Droite, r.Bas);
  if (cotes & 1) TDessinImp::DessinerSegment(p, r.Gauche, r.Haut, r.Gauche, r.Bas);
  p.setPen(ancien);
}

// The order matters: the fill would cover text and borders drawn before it, and the style must be
// set before the text is measured, as bold can be wider.
void TImprimableOldListe::EcrireCellule(QPainter& p, const TRectImp& r, bool tronquer, uint32_t couleurTexte,
                                        int32_t styleTexte, uint32_t couleurFond, int32_t cotes, int32_t format,
                                        const QString& texte) const {
  PeindreFond(p, r, true, couleurFond);
  FixerPoliceCellule(p, couleurTexte, styleTexte);
  EcrireTexte(p, r, QStringLiteral("."), tronquer, format, texte);
  TracerBordures(p, r, kCouleurNoire, cotes);
}

void TImprimableOldListe::EcrireTexteOblique(QPainter& p, const TRectImp& r, int32_t position, int32_t angle,
                                             const QString& texte) {
  const int32_t h = QFontMetrics(p.font()).boundingRect(QLatin1Char('T')).height();
  // In a cell from 0 to 100 with h = 10, the text starts at 10, 85 or 45 for left, right and
  // centre.
  const int32_t x = position == 0   ? r.Gauche + h
                    : position == 2 ? r.Droite - (3 * h) / 2
                                    : r.Gauche + (r.Largeur() - h) / 2;
  const int32_t y = r.Bas - h / 2;
  p.save();
  p.setBackgroundMode(Qt::TransparentMode);
  // Moving the origin first makes the text turn about its own starting point, not about the corner
  // of the page.
  p.translate(x, y);
  // The angle counts anticlockwise, as on the page; the painter turns clockwise.
  p.rotate(-angle);
  p.drawText(0, 0, texte);
  p.restore();
}

// Each band starts where the one below ends. At 45 degrees and a height of 100, band 1 shifts 100
// to the right as it rises, and band 2 begins at that point, above the rectangle.
void TImprimableOldListe::DessinerParallelogramme(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t angle,
                                                  int32_t niveau) {
  const double h = r.Hauteur(), w = r.Largeur();
  const double t = std::tan(angle * M_PI / 180.0);
  const QPointF a(r.Gauche + t * (niveau - 1) * h, r.Bas - (niveau - 1) * h);
  const QPointF b(r.Gauche + t * niveau * h, r.Bas - niveau * h);
  const QPointF points[4] = {a, b, b + QPointF(w, 0), a + QPointF(w, 0)};
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(CouleurImp(couleur));
  p.drawPolygon(points, 4);
  p.restore();
}

}  // namespace vt
