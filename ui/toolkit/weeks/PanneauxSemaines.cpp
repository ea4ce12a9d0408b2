// The week row, the month strip and the period markers of the week editor.

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "domain/weeks/CouleursSemaines.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/LibelleCellule.h"

namespace vt {

namespace {

const TChaineRessource EditeurSemaines_S{"vcleddomS", "S"};

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 just below is pure blue,
// not red.
constexpr TCouleur VertClair = 0xC9FFC9;  // (201, 255, 201)
constexpr TCouleur Bleu = 0xFF0000;

TCouleur Rgb(TCouleur c) { return CouleurRGB(c); }

// Shift and Ctrl combine as a bit set and any other key is dropped, so a click with Alt held is
// handled as a plain click.
uint8_t Modificateurs(Qt::KeyboardModifiers m) {
  uint8_t r = 0;
  if (m & Qt::ShiftModifier) r |= ModificateurShift;
  if (m & Qt::ControlModifier) r |= ModificateurCtrl;
  return r;
}

// A padlock in a colour, centred in a rectangle.
void DessinerVerrou(QPainter& p, const QRect& zone, const QColor& couleur) {
  // The lock's size is three fifths of the shorter side, but at least 5 pixels. In a 9 by 9
  // square, 27 / 5 gives 5: a body 5 wide and 3 high, under a shackle 3 wide that starts 2 pixels
  // above it.
  const int l = std::max(5, std::min(zone.width(), zone.height()) * 3 / 5);
  const QRect corps(zone.center().x() - l / 2, zone.center().y() - l / 6, l, l / 2 + 1);
  p.save();
  p.setPen(QPen(couleur, 1));
  p.setBrush(couleur);
  p.drawRect(corps);
  p.setBrush(Qt::NoBrush);
  const QRect anse(corps.left() + l / 5, corps.top() - l / 2, l - 2 * (l / 5), l / 2 + 2);
  // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is the
  // upper half of the ellipse. Its ends lie at mid-height, and the two lines below carry them down
  // to the body.
  p.drawArc(anse, 0, 180 * 16);
  p.drawLine(anse.left(), anse.center().y(), anse.left(), corps.top());
  p.drawLine(anse.right(), anse.center().y(), anse.right(), corps.top());
  p.restore();
}

// Light colour first and dark second gives a raised frame; swapping them gives a sunken one. The
// second pair of lines is drawn last, so the bottom left and top right corners take its colour.
void Cadre3d(QPainter& p, const QRect& r, const QColor& hautGauche, const QColor& basDroite) {
  p.setPen(hautGauche);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(basDroite);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

// Diagonal lines every pas pixels, rising from lower left to upper right.
void Hachurer(QPainter& p, const QRect& r, int pas, const QColor& couleur) {
  p.save();
  p.setClipRect(r, Qt::IntersectClip);
  p.setPen(QPen(couleur, 1));
  // The run covers width plus height so that the lower right corner is hatched too; the clip cuts
  // what sticks out. For 10 by 20 with a step of 4, d goes from 0 to 28: eight lines, the first
  // starting 20 pixels left of the rectangle. The step must be positive or the loop does not end.
  for (int d = 0; d < r.width() + r.height(); d += pas)
    p.drawLine(r.left() + d - r.height(), r.bottom(), r.left() + d, r.top());
  p.restore();
}

}  // namespace

// ---- Clock timer -------------------------------------------------------------------------

TMinuterieHorloge::TMinuterieHorloge(QObject* parent, THorloge horloge) : QObject(parent), horloge_(std::move(horloge)) {
  // The Qt timer only polls, every 25 ms; elapsed time is read from the clock passed in, which
  // must count in milliseconds. A tick can therefore come a little after its due time.
  minuterie_.setInterval(25);
  connect(&minuterie_, &QTimer::timeout, this, &TMinuterieHorloge::Verifier);
}

// Calling this while the timer runs starts the interval again from now.
void TMinuterieHorloge::Demarrer(uint64_t intervalleMs) {
  intervalle_ = intervalleMs;
  depart_ = horloge_();
  actif_ = true;
  minuterie_.start();
}

void TMinuterieHorloge::Arreter() {
  actif_ = false;
  minuterie_.stop();
}

void TMinuterieHorloge::Verifier() {
  if (!actif_ || horloge_() - depart_ < intervalle_) return;
  // Counted from now and not from the due time, so a delay is not caught up by a burst: with 500
  // ms and a check at 510, the next tick comes at 1010 or later. It is set before the callback,
  // which may then stop or restart the timer itself.
  depart_ = horloge_();
  if (SurTic) SurTic();
}

// ---- Week row ----------------------------------------------------------------------------

TQLSkinCustomPanelDomaine::TQLSkinCustomPanelDomaine(TQLSkinCustomDomaine* editeur)
    : TKvdPanel(editeur), editeur_(editeur) {
  SetBevelOuter(TBiseau::Aucun);
  SetDisabledColor(QColor());
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(7);
  setFont(f);
  // Without tracking, Qt sends moves only while a button is held, and hovering would go unnoticed.
  setMouseTracking(true);
}

// Worked out again from the current width at each call, so painting and mouse handling agree after
// a resize or a change in the number of weeks.
TCellulesSemaines TQLSkinCustomPanelDomaine::Cellules() const {
  const int32_t n = editeur_->NombreSemaines();
  return {n, TCellulesSemaines::LargeurCellule(width(), n)};
}

// Both corners belong to the cell, as QRect counts them: its width is right minus left plus one.
QRect TQLSkinCustomPanelDomaine::RectCellule(int32_t s) const {
  const TCellulesSemaines c = Cellules();
  return QRect(QPoint(c.GaucheCellule(s), 0), QPoint(c.DroiteCellule(s), height() - 1));
}

void TQLSkinCustomPanelDomaine::paintEvent(QPaintEvent* e) {
  TKvdPanel::paintEvent(e);
  QPainter p(this);
  const QRect zone = e->rect();
  for (int32_t i = 1; i <= editeur_->NombreSemaines(); ++i)
    if (RectCellule(i).intersects(zone)) PeindreCellule(p, i);
  // A second pass, once the cells are done, so that no neighbour painted later covers part of a
  // frame.
  for (int32_t i = 1; i <= editeur_->NombreSemaines(); ++i)
    if (editeur_->DomaineSurligne().Contient(i) && RectCellule(i).intersects(zone)) PeindreSurlignage(p, i);
}

void TQLSkinCustomPanelDomaine::PeindreSurlignage(QPainter& p, int32_t i) {
  // A frame two pixels thick inside the cell: the week's own marks stay seen.
  p.save();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 2));
  // The pen straddles its path by one pixel on each side, so the path is moved in by one: in a
  // cell 12 wide it runs at 1 and 11 and inks 0 to 2 and 10 to 12.
  p.drawRect(QRectF(RectCellule(i)).adjusted(1, 1, -1, -1));
  p.restore();
}

// Paints from the back forward: background and border, hatching, marked patch, 3D frame, then the
// single mark that MarqueSemaine picks. The background colour is kept in fond because the marks
// choose their ink against it.
void TQLSkinCustomPanelDomaine::PeindreCellule(QPainter& p, int32_t i) {
  TQLSkinCustomDomaine& ed = *editeur_;
  const TypeModeEditionCustomDomaine mode = ed.ModeEdition();
  const bool active = ed.isEnabled();
  // In month mode no week counts as selected here, since the choice is then held by the month
  // strip.
  const bool choisie = ed.Domaine().Contient(i) && mode != meMois;
  const bool periodes = mode == mePeriode || mode == meFrequence;
  const TCouleur P = Rgb(ed.CouleurPeriodeSemaine(i));
  // A week keeps its full colours only if it is active, the editor is enabled and the mode is not
  // months; otherwise it is greyed, provided the editor asks for greying.
  const bool G = ed.GriserSiInerte() && !(ed.DomaineActif().Contient(i) && active && mode != meMois);
  auto clair = [G](TCouleur c) { return CouleurGrisee(G, Rgb(c)); };
  const QRect r = RectCellule(i);
  const bool leve = periodes || choisie;
  TCouleur fond;
  p.save();
  // With configurable colours the cell ends here: background, frame and lock, without hatching,
  // mark or number. Colours given by the host are used as they come; only the default for an
  // unselected week is greyed. This early exit needs its own restore to match the save above.
  if (ed.AvecCouleursParametrables()) {
    if (periodes)
      fond = P;
    else if (choisie)
      fond = ed.SurCouleurCelluleActive ? ed.SurCouleurCelluleActive(this, i) : ed.CouleurSelection();
    else
      fond = ed.SurCouleurCelluleInerte ? ed.SurCouleurCelluleInerte(this, i) : clair(ed.CouleurNonSelection());
    p.setPen(VersQColor(clair(clNoir)));
    p.setBrush(VersQColor(fond));
    // Qt draws a rectangle's outline one pixel beyond its width and height, hence the reduction: a
    // cell 12 wide passes 11 and the border falls on columns 0 and 11.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (choisie && (ed.Options() & Ocd_Rect3d))
      Cadre3d(p, r.adjusted(1, 1, -2, -2), VersQColor(clair(0xFFFFFF)), VersQColor(clair(clNoir)));
    if (ed.DomaineVerrouille().Contient(i) && ed.VerrousVisibles()) DessinerVerrou(p, r, Qt::white);
    p.restore();
    return;
  }
  // A disabled editor shows neither selection nor period colours, but the marks and numbers
  // further down are still drawn.
  if (!active) {
    fond = clair(ed.CouleurNonSelection());
    p.setPen(VersQColor(clair(clNoir)));
    p.setBrush(VersQColor(fond));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  } else {
    // Order of precedence: the period's colour, then the selection, then the background weeks,
    // then the plain colour.
    if (periodes)
      fond = P;
    else if (choisie)
      fond = Rgb(ed.CouleurSelection());
    else
      fond = ed.DomaineFond().Contient(i) ? clair(ed.CouleurFond()) : clair(ed.CouleurNonSelection());
    const QColor bord = VersQColor(clair(clNoir));
    p.setPen(bord);
    p.setBrush(VersQColor(fond));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    if (ed.DomaineSecondaire().Contient(i)) Hachurer(p, r.adjusted(1, 1, -1, -1), 4, bord);
    // The green patch gives way to the selection. The test reads the weeks themselves rather than
    // choisie, so it also holds in month mode, where choisie is false.
    if (ed.DomaineMarque().Contient(i) && !ed.Domaine().Contient(i)) {
      p.setPen(VersQColor(VertClair));
      p.setBrush(VersQColor(VertClair));
      // Leaves two pixels free on each side: in a cell 12 wide the patch covers columns 2 to 9.
      p.drawRect(r.adjusted(2, 2, -3, -3));
    }
    if (ed.DomaineActif().Contient(i) && mode != meMois && (ed.Options() & Ocd_Rect3d)) {
      const QColor lumiere = VersQColor(clair(0xFFFFFF)), ombre = VersQColor(clair(0x808080));
      // Selected weeks and period cells look raised, with light at the top left; the other active
      // weeks look sunken.
      if (leve)
        Cadre3d(p, r.adjusted(1, 1, -2, -2), lumiere, VersQColor(clair(clNoir)));
      else
        Cadre3d(p, r.adjusted(1, 1, -2, -2), ombre, lumiere);
    }
  }
  const QRect texte = r.adjusted(0, 0, 1, 1);
  // A label is measured against the text cell but centred between the cell's
  // two lines: centred in the text cell it sat a pixel right, over the line.
  const QRect entreTraits(r.left() + 1, texte.top(), r.width() - 2, texte.height());
  TMarquesSemaines marques{ed.DomaineCroix(), ed.DomaineCroixSouple(), ed.DomaineFerie(), ed.DomaineMarqueS(),
                           ed.DomaineNumerote(), ed.FeriesSurCroixSouples()};
  const int32_t w = r.width();
  const QFont police = font();
  switch (MarqueSemaine(i, marques)) {
    case TypeMarqueSemaine::Ferie: {
      QFont f = police;
      QRect cellule = r;
      // The letter adapts to the cell: from 10 pixels up it uses Arial Black and a rectangle one
      // pixel wider on each side, at 9 plain Arial, and below 9 Arial one point smaller, never
      // under 1. A row font of 7 points then gives 6.
      if (w > 9) {
        cellule.adjust(-1, 0, 1, 0);
        f.setFamily(QStringLiteral("Arial Black"));
      } else {
        f.setFamily(QStringLiteral("Arial"));
        if (w < 9) f.setPointSize(std::max(1, police.pointSize() - 1));
      }
      // The configured colour is used as it is, adjusted to the background, or replaced altogether
      // by the text colour that suits the background, depending on the treatment.
      TCouleur c = Rgb(ed.CouleurPoliceFerie());
      if (ed.TraitementCouleurPoliceFerie() == Tc_Contrastee) c = CouleurContrastee(c, fond);
      if (ed.TraitementCouleurPoliceFerie() == Tc_Correspondante) c = CouleurTexteContrastee(fond);
      p.setFont(f);
      p.setPen(VersQColor(c));
      // Style 5 centres the letter; any other style puts it at the top left.
      p.drawText(cellule, ed.StylePoliceFerie() == 5 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("F"));
      break;
    }
    case TypeMarqueSemaine::MarqueS: {
      QFont f = police;
      f.setBold(true);
      f.setPointSize(police.pointSize() + 1);
      p.setFont(f);
      p.setPen(VersQColor(CouleurContrastee(clRouge, fond)));
      p.drawText(texte, Qt::AlignCenter, QString::fromStdString(EditeurSemaines_S.Texte()));
      break;
    }
    case TypeMarqueSemaine::Croix:
    case TypeMarqueSemaine::CroixSouple: {
      // Size and colour follow membership in DomaineCroix, not the case label. In a cell 15 wide a
      // firm cross has a margin of 5 and covers columns 4 to 9; a soft one has a margin of 6 and
      // covers 5 to 8.
      const bool grande = ed.DomaineCroix().Contient(i);
      QRect c = r;
      const int dx = grande ? r.width() / 3 : r.width() * 2 / 5, dy = grande ? r.height() / 3 : r.height() * 2 / 5;
      c.adjust(dx - 1, dy - 1, -dx, -dy);
      p.setPen(QPen(VersQColor(CouleurContrastee(grande ? clRouge : Bleu, fond)), 1));
      // Each diagonal is drawn twice, the second time one pixel lower, to thicken it.
      for (int k = 0; k < 2; ++k) {
        p.drawLine(c.left(), c.top() + k, c.right(), c.bottom() + k);
        p.drawLine(c.left(), c.bottom() + k, c.right(), c.top() + k);
      }
      break;
    }
    case TypeMarqueSemaine::Numero: {
      // The label is the week's rank among the numbered weeks, not the text LibelleSemaine would
      // give.
      const TLibelleCellule l = LibelleDansCellule(QString::number(RangDansDomaine(i, ed.DomaineNumerote())), police,
                                                   texte.width(), ed.Sur1Chiffre());
      p.setFont(l.Police);
      p.setPen(Qt::white);
      p.drawText(entreTraits, Qt::AlignCenter, l.Texte);
      break;
    }
    case TypeMarqueSemaine::Aucune: {
      // A visible lock shares the cell with the number but replaces the letter: a locked week
      // without numbers shows the lock alone.
      const bool verrou = ed.DomaineVerrouille().Contient(i) && ed.VerrousVisibles();
      const TCouleur encre = CouleurTexteContrastee(fond);
      if (verrou || (ed.Options() & Ocd_Nombres)) {
        if (verrou) {
          // Black ink means a light background, where a white lock would be lost, so the lock
          // turns grey.
          const QColor couleurVerrou = encre == clNoir ? QColor(128, 128, 128) : QColor(Qt::white);
          if (ed.Options() & Ocd_Nombres) {
            // Beside a number the lock shrinks to a 9 by 9 square in the top left corner, leaving
            // the bottom to the digits.
            const int marge = r.height() > 20 ? 2 : 1;
            DessinerVerrou(p, QRect(r.left() + marge, r.top() + marge, 9, 9), couleurVerrou);
          } else {
            DessinerVerrou(p, r, couleurVerrou);
          }
        }
        if (ed.Options() & Ocd_Nombres) {
          // The host's text, when it supplies the callback, takes the place of the week's own
          // label.
          const std::string t = ed.SurAccederValeurCellule ? ed.SurAccederValeurCellule(&ed, i) : ed.LibelleSemaine(i);
          const TLibelleCellule l = LibelleDansCellule(QString::fromStdString(t), police, texte.width(), ed.Sur1Chiffre());
          QRect bas = entreTraits.adjusted(0, 0, 0, texte.height() <= 20 ? -1 : -2);
          // Must come before boundingRect, which measures with the painter's current font;
          // otherwise the cleared area would not match the digits.
          p.setFont(l.Police);
          p.setPen(VersQColor(encre));
          // Over the raised frame of a narrow cell the digits do not read:
          // the frame gives way behind them, the cell's lines stay.
          const int drapeaux = Qt::AlignHCenter | Qt::AlignBottom;
          p.fillRect(p.boundingRect(bas, drapeaux, l.Texte) & r.adjusted(1, 1, -1, -1), VersQColor(fond));
          p.drawText(bas, drapeaux, l.Texte);
        }
      } else if ((ed.Options() & Ocd_Textes) && i <= int32_t(ed.TexteDomaine().size())) {
        // One character per week, week 1 at index 0; weeks beyond the end of the text get none.
        p.setFont(police);
        p.setPen(VersQColor(encre));
        p.drawText(texte, Qt::AlignCenter, QString(QChar(ed.TexteDomaine()[size_t(i - 1)])));
      }
      break;
    }
  }
  p.restore();
}

// An empty confinement means no drag limits are set. Otherwise the position is clamped, not the
// pointer itself, so a drag that leaves the row keeps acting on the nearest allowed cell.
QPoint TQLSkinCustomPanelDomaine::Confiner(QPoint p) const {
  if (confinement_.isEmpty()) return p;
  return QPoint(std::clamp(p.x(), confinement_.left(), confinement_.right()),
                std::clamp(p.y(), confinement_.top(), confinement_.bottom()));
}

void TQLSkinCustomPanelDomaine::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  TQLSkinCustomDomaine& ed = *editeur_;
  // An entry in progress takes the press: the value typed is confirmed.
  if (TesterSaisieEnCours() || TQLSkinCustomDomaine::TerminerSaisieValeurOuverte()) return;
  const TypeModeEditionCustomDomaine mode = ed.ModeEdition();
  // Periods, frequencies and months are not chosen by pressing on the row; their clicks are
  // handled on release, on double click or in the month strip.
  if (mode == mePeriode || mode == meFrequence || mode == meMois) return;
  const uint8_t m = Modificateurs(e->modifiers());
  const int32_t s = CelluleDeX(e->position().toPoint().x());
  if (ed.DomaineActif().Contient(s)) {
    if (ed.OnClick) ed.OnClick(&ed);
    // Sent before any change, so the host can still read the old weeks.
    ed.Notifier(ed.SurPreModificationDomaine);
    const int32_t d = ed.CellHint() ? height() / 2 : 1;
    const TCellulesSemaines c = Cellules();
    // Without dragging, or with Shift alone, the drag is held in the pressed cell; otherwise it
    // may cover the whole row, from 1 to 623 for 52 cells of 12 pixels.
    const bool cellule = !ed.WithDrag() || ShiftSeul(m);
    // The last pixel of a cell is read as the next week: the clamp stops before it.
    confinement_ = cellule ? QRect(QPoint(c.GaucheCellule(s), d), QPoint(c.DroiteCellule(s) - 2, height() - 1))
                           : QRect(QPoint(1, d), QPoint(c.nombre * c.largeur - 1, height() - 1));
  }
  // Copied after the notification, so a change made by the host in its handler is taken into
  // account. The selection works on this copy, and the editor receives it only if Appuyer returns
  // true.
  TypeDomaineHebdomadaire domaine = ed.Domaine();
  if (selection_.Appuyer(s, m, mode, domaine, ed.DomaineActif())) ed.AppliquerDomaine(domaine);
}

void TQLSkinCustomPanelDomaine::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::RightButton) return;
  TQLSkinCustomDomaine& ed = *editeur_;
  const QPoint pos = Confiner(e->position().toPoint());
  // While dragging, each change is applied at once but the host's post-modification event waits
  // for the release. The return below keeps hovering out of a drag.
  if (selection_.enGlissement && (e->buttons() & Qt::LeftButton)) {
    const int32_t s = CelluleDeX(pos.x());
    TypeDomaineHebdomadaire domaine = ed.Domaine();
    if (selection_.Deplacer(s, Modificateurs(e->modifiers()), ed.ModeEdition(), domaine, ed.DomaineActif())) {
      ed.AppliquerDomaine(domaine);
      if (ed.SurCelluleMouseMove) ed.SurCelluleMouseMove(&ed, s);
      if (ed.CellHint() && ed.SurAccederInfoFantome) ed.MontrerFantome(s, mapToGlobal(RectCellule(s).topLeft()));
    }
    return;
  }
  const TCellulesSemaines c = Cellules();
  // Outside the cells the hovered week is -1, which Survoler takes as leaving.
  Survoler(c.DansZone(pos.x(), pos.y(), height()) ? c.CelluleDeX(pos.x()) : -1);
}

void TQLSkinCustomPanelDomaine::Survoler(int32_t s) {
  // Moves within the same cell stop here, so the host hears once per cell entered. It also
  // receives -1 when the pointer leaves.
  if (!ChangerSiDifferent(survolee_, s)) return;
  TQLSkinCustomDomaine& ed = *editeur_;
  if (ed.SurCelluleMouseMove) ed.SurCelluleMouseMove(&ed, s);
  if (!ed.CellHint() || !ed.SurAccederInfoFantome) return;
  if (s < 0) {
    ed.CacherFantome();
    return;
  }
  const QRect r = RectCellule(s);
  ed.MontrerFantome(s, mapToGlobal(ed.ModeEdition() == mePeriode ? r.bottomRight() : r.topLeft()));
}

void TQLSkinCustomPanelDomaine::leaveEvent(QEvent*) {
  // A drag goes on outside the row, because Qt keeps sending moves to the widget that was pressed.
  if (!selection_.enGlissement) Survoler(-1);
}

void TQLSkinCustomPanelDomaine::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  TQLSkinCustomDomaine& ed = *editeur_;
  // Clamped before the confinement is cleared below, so a release outside the row counts for the
  // last allowed cell.
  const QPoint pos = Confiner(e->position().toPoint());
  const int32_t s = CelluleDeX(pos.x());
  if (ed.ModeEdition() == mePeriode && ed.SurSelectionPeriode) ed.SurSelectionPeriode(&ed, s);
  // Forgetting the hovered week lets the next move show the ghost again, even over the same cell.
  survolee_ = -1;
  ed.CacherFantome();
  if (selection_.enGlissement) {
    confinement_ = QRect();
    TypeDomaineHebdomadaire domaine = ed.Domaine();
    selection_.Relacher(s, Modificateurs(e->modifiers()), ed.ModeEdition(), domaine, ed.DomaineActif());
    // Applied before the notification, so the host reads the final weeks in its handler.
    ed.AppliquerDomaine(domaine);
    // The host may switch the ghost off while it hears of the change; the
    // row keeps the setting it had.
    const bool hint = ed.CellHint();
    ed.Notifier(ed.SurPostModificationDomaine);
    ed.SetCellHint(hint);
  }
  if (ed.PanneauBouton()) ed.PanneauBouton()->update();
}

// Qt sends this in place of the second press. Only the period and frequency modes answer it.
void TQLSkinCustomPanelDomaine::mouseDoubleClickEvent(QMouseEvent* e) {
  TQLSkinCustomDomaine& ed = *editeur_;
  const int32_t s = CelluleDeX(e->position().toPoint().x());
  if (ed.ModeEdition() == mePeriode) ed.DoubleClicPeriode(s, false, 0);
  else if (ed.ModeEdition() == meFrequence && ed.OnDblClick) ed.OnDblClick(&ed, s);
}

// ---- Month strip -------------------------------------------------------------------------

TQLSkinMoisDomaine::TQLSkinMoisDomaine(TQLSkinCustomDomaine* editeur) : TKvdPanel(editeur), editeur_(editeur) {
  SetBevelOuter(TBiseau::Aucun);
  SetDisabledColor(QColor());
}

// Painting and mouse handling both go through this, so a click falls on the month that is drawn
// there. Without a row the cell width is 0.
TGeometrieMois TQLSkinMoisDomaine::Geometrie() const {
  const int32_t n = editeur_->NombreSemaines();
  const int32_t w = editeur_->Rangee() ? editeur_->Rangee()->Cellules().largeur : 0;
  // The strip spans the editor; the months follow the row above it.
  const int32_t gauche = editeur_->Rangee() ? editeur_->Rangee()->x() - x() : 0;
  return TGeometrieMois::Calculer(editeur_->DatePremierJour(), n, w, gauche);
}

void TQLSkinMoisDomaine::paintEvent(QPaintEvent* e) {
  TKvdPanel::paintEvent(e);
  TQLSkinCustomDomaine& ed = *editeur_;
  const TGeometrieMois g = Geometrie();
  // With no usable scale only the panel's own background is shown.
  if (g.echelle <= 0) return;
  QPainter p(this);
  p.setFont(ed.FontInfosMois());
  const bool active = isEnabled();
  const QRect zone = rect().adjusted(1, 1, -1, -1);
  const QColor trait = VersQColor(CouleurGrisee(!active, clNoir));
  // Named months are separated by lines about three quarters high: an inner height of 20 gives 15
  // + 1 = 16.
  const int32_t troisQuarts = zone.height() * 3 / 4 + 1;
  // One choice for the whole strip: long names are used only if a 31-day month can hold the long
  // name of month 9 with 8 pixels to spare.
  const bool longs = g.largeur31 >= QFontMetrics(p.font()).horizontalAdvance(
                                        QString::fromStdString(TMethodesCalendrier::NomDuMois(9, true, true))) + 8;
  p.setPen(trait);
  // The loop draws each month's right-hand line only, so the first left-hand one is drawn here.
  p.drawLine(g.origineX, zone.top() + 1, g.origineX, troisQuarts);
  const bool moisMode = ed.ModeEdition() == meMois;
  for (int32_t i = 1; i <= g.NombreMois(); ++i) {
    const int32_t gauche = g.GaucheMois(i), droite = g.DroiteMois(i);
    const QRect cellule(QPoint(gauche + 3, zone.top() + 1 + (moisMode ? 2 : 0)), QPoint(droite - 2, zone.bottom()));
    // Bit i stands for the i-th month of the strip, not of the calendar: bit 1 is September if the
    // strip starts in September. The mouse handlers use the same index.
    const bool choisi = moisMode && ((ed.MoisSelectionnes() >> i) & 1u);
    TCouleur c = choisi ? ed.CouleurMoisSelection() : ed.CouleurFondMois();
    // A disabled strip shows one grey for all months, which hides the selection colour.
    if (!active) c = CouleurGrisee(true, Rgb(ed.CouleurNonSelection()));
    if (ed.InfosMois()) {
      p.fillRect(cellule, VersQColor(c));
      // The calendar month, needed for the name, is decoded from the date; i only gives the
      // position in the strip.
      int32_t a, m, j;
      DecoderDate(g.DebutMoisIndex(i), a, m, j);
      p.setPen(VersQColor(CouleurTexteContrastee(Rgb(c))));
      // A month that starts before the strip's left (the first one, when
      // the first week begins late in it) or ends past its right is named
      // in the part the planner sees, never cut: the short name when the
      // long one does not fit there, none when neither does.
      const QRect visible = cellule.intersected(zone);
      const QFontMetrics mesure(p.font());
      QString nom = QString::fromStdString(TMethodesCalendrier::NomDuMois(m, longs, true));
      if (longs && mesure.horizontalAdvance(nom) > visible.width())
        nom = QString::fromStdString(TMethodesCalendrier::NomDuMois(m, false, true));
      if (mesure.horizontalAdvance(nom) <= visible.width()) p.drawText(visible, Qt::AlignCenter, nom);
      p.setPen(trait);
      p.drawLine(droite, zone.top() + 1, droite, troisQuarts);
    } else {
      p.setPen(trait);
      p.drawLine(droite, zone.top(), droite, zone.bottom());
    }
    if (moisMode && (ed.Options() & Ocd_Rect3d)) {
      const bool gris = ed.GriserSiInerte() && !active;
      const QColor lumiere = VersQColor(CouleurGrisee(gris, 0xFFFFFF)), ombre = VersQColor(CouleurGrisee(gris, 0x808080));
      if (choisi)
        Cadre3d(p, cellule, lumiere, ombre);
      else
        Cadre3d(p, cellule, ombre, lumiere);
    }
  }
}

void TQLSkinMoisDomaine::mousePressEvent(QMouseEvent* e) {
  TQLSkinCustomDomaine& ed = *editeur_;
  if (ed.ModeEdition() != meMois || TesterSaisieEnCours()) return;
  if (e->button() != Qt::LeftButton || (e->buttons() & Qt::RightButton)) return;
  if (TQLSkinCustomDomaine::TerminerSaisieValeurOuverte()) return;
  const uint8_t m = Modificateurs(e->modifiers());
  const TGeometrieMois g = Geometrie();
  const int32_t i = g.MoisDeX(int32_t(e->position().x()));
  // A month is active as soon as one of its weeks is; it need not be active as a whole.
  const bool actif = !IntersectionDomaines(TMethodesDomaineDates::DomaineDuMois(i, ed.DatePremierJour()),
                                           ed.DomaineActif()).EstVide();
  // Same order as in the week row: click, notification, then the limits of the drag, which are the
  // pressed month or the whole strip.
  if (actif) {
    if (ed.OnClick) ed.OnClick(&ed);
    ed.Notifier(ed.SurPreModificationDomaine);
    const int32_t d = ed.CellHint() ? height() / 2 : 1;
    confinement_ = (!ed.WithDrag() || ShiftSeul(m))
                       ? QRect(QPoint(g.GaucheMois(i), d), QPoint(g.DroiteMois(i) - 1, height() - 1))
                       : QRect(QPoint(1, d), QPoint(width() - 2, height() - 1));
  }
  TypeEnsembleMois mois = ed.MoisSelectionnes();
  selection_.Appuyer(i, m, actif, mois);
  // The month set is written straight into the editor's field, so the strip has to ask for its own
  // repaint.
  ed.moisSelectionnes_ = mois;
  update();
  if (ed.AfficherTotal() && ed.PanneauLibelle()) ed.PanneauLibelle()->update();
}

void TQLSkinMoisDomaine::mouseMoveEvent(QMouseEvent* e) {
  if (!selection_.enGlissement || !(e->buttons() & Qt::LeftButton)) return;
  QPoint pos = e->position().toPoint();
  // Only x is clamped, since the month is found from x alone.
  if (!confinement_.isEmpty()) pos.setX(std::clamp(pos.x(), confinement_.left(), confinement_.right()));
  TypeEnsembleMois mois = editeur_->MoisSelectionnes();
  if (selection_.Deplacer(Geometrie().MoisDeX(pos.x()), mois)) {
    editeur_->moisSelectionnes_ = mois;
    update();
  }
}

void TQLSkinMoisDomaine::mouseReleaseEvent(QMouseEvent* e) {
  if (!selection_.enGlissement) return;
  QPoint pos = e->position().toPoint();
  // Clamped while the confinement still exists; it is cleared on the next line for the next press.
  if (!confinement_.isEmpty()) pos.setX(std::clamp(pos.x(), confinement_.left(), confinement_.right()));
  confinement_ = QRect();
  TQLSkinCustomDomaine& ed = *editeur_;
  TypeEnsembleMois mois = ed.MoisSelectionnes();
  selection_.Relacher(Geometrie().MoisDeX(pos.x()), mois);
  ed.moisSelectionnes_ = mois;
  update();
  // As in the week row, the hint setting is put back if the host changes it in its handler.
  const bool hint = ed.CellHint();
  ed.Notifier(ed.SurPostModificationDomaine);
  ed.SetCellHint(hint);
}

// ---- Period marker -----------------------------------------------------------------------

TQLSkinPeriodeDomaine::TQLSkinPeriodeDomaine(QWidget* parent, int32_t numero, TQLSkinCustomDomaine* editeur)
    : QWidget(parent), editeur_(editeur), numero_(numero) {
  // Disabled, so that the strip under it hears the mouse.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  const int32_t w = editeur->Rangee() ? editeur->Rangee()->Cellules().largeur : 0;
  // Marker 1 has no width and stays hidden. The others are two pixels narrower than a cell, 10 for
  // a cell of 12, and never below 0. The width is read once, here, so the row must already exist.
  largeur_ = numero == 1 ? 0 : std::max(w - 2, 0);
  setVisible(numero != 1);
}

void TQLSkinPeriodeDomaine::SetSemaine(int32_t s) {
  // A week outside the editor's range is ignored and the marker stays where it was.
  if (s < 1 || s > editeur_->NombreSemaines()) return;
  semaine_ = s;
  Placer();
}

// Takes its height and horizontal limits from the parent, so it has to run again after the parent
// is resized. Nothing happens until a week has been set.
void TQLSkinPeriodeDomaine::Placer() {
  if (semaine_ <= 0 || !parentWidget()) return;
  const QRect cible(GaucheMarqueur(semaine_, largeur_, parentWidget()->width()), 0, largeur_,
                    parentWidget()->height());
  if (geometry() != cible) setGeometry(cible);
}

void TQLSkinPeriodeDomaine::paintEvent(QPaintEvent*) {
  if (numero_ == 1 || largeur_ <= 0) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  // A triangle pointing down: with a width of 10 its top runs from 0 to 9 and its tip is at x = 5
  // on the last row.
  const QPoint triangle[3] = {QPoint(0, 0), QPoint(largeur_ - 1, 0), QPoint(largeur_ / 2, height() - 1)};
  p.drawPolygon(triangle, 3);
}

}  // namespace vt
