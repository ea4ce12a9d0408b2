/*
 * Draws a month grid in place of Qt's own hidden view and keeps the date, the month list and the
 * year field in step. The date is held by Qt's selectedDate; a day click, a month choice or a
 * typed year goes through SetDate, which applies the bounds and then calls MettreAJour to refresh
 * the header. Geometrie serves both the painting and the search for the day under the mouse, so
 * both use the same cells. The pop-up calendar reuses all this and draws a rounded outline on top.
 */
#include "ui/toolkit/skin/SkinCalendrier.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <queue>

#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {

namespace {

constexpr int32_t HauteurEntete = 29;

// The freehand ring of the marks, relative to (cell left, cell top + 1).
constexpr QRect Anneau[] = {
    {18, 1, 6, 2}, {23, 2, 4, 2}, {27, 3, 2, 1}, {27, 4, 3, 1}, {28, 5, 2, 5}, {26, 10, 3, 1}, {22, 11, 5, 2},
    {6, 12, 17, 2}, {4, 11, 3, 2}, {2, 10, 2, 2}, {1, 9, 2, 1},  {0, 8, 2, 1},  {1, 7, 2, 1},  {2, 5, 2, 2},
    {4, 4, 2, 2}};
// These pieces bridge the top of the ring from x = 6 to x = 17, which Anneau leaves open. The
// outline must have no gap, since MarqueSelection fills it from inside and the fill would leak
// out.
constexpr QRect AnneauSelection[] = {{6, 3, 3, 2}, {9, 2, 2, 1}, {11, 1, 7, 1}};
constexpr QRect AnneauAujourdhui[] = {{6, 3, 2, 2}, {0, 0, 19, 2}};

QRegion RegionMarque(bool selection) {
  QRegion r;
  for (const QRect& q : Anneau) r += q;
  if (selection)
    for (const QRect& q : AnneauSelection) r += q;
  else
    for (const QRect& q : AnneauAujourdhui) r += q;
  return r;
}

// The selection mark: the ring filled from its inside into a solid blot.
QImage MarqueSelection(const QColor& couleur) {
  QImage image(31, 15, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QRgb encre = couleur.rgba();
  for (const QRect& q : RegionMarque(true))
    for (int y = q.top(); y <= q.bottom(); ++y)
      for (int x = q.left(); x <= q.right(); ++x) image.setPixel(x, y, encre);
  std::queue<QPoint> file;
  // The seed must lie inside the ring. Each point spreads to its four neighbours; one outside the
  // picture or already inked goes no further, which is what ends the loop.
  file.push({5, 8});
  while (!file.empty()) {
    const QPoint pt = file.front();
    file.pop();
    if (!image.rect().contains(pt) || image.pixel(pt) == encre) continue;
    image.setPixel(pt, encre);
    file.push({pt.x() + 1, pt.y()});
    file.push({pt.x() - 1, pt.y()});
    file.push({pt.x(), pt.y() + 1});
    file.push({pt.x(), pt.y() - 1});
  }
  return image;
}

}  // namespace

TQLbsSkinMonthCalendar::TQLbsSkinMonthCalendar(QWidget* parent) : QCalendarWidget(parent), TbsControleSkinnable(this) {
  // The grid and the header are ours: Qt's own are hidden.
  setNavigationBarVisible(false);
  if (auto* vue = findChild<QTableView*>()) vue->hide();
  setLocale(LocaleProgramme());
  setFirstDayOfWeek(Qt::Monday);
  entete_ = new TQLPanelArrondi(this);
  entete_->Arrondi().SetParentRayonCourbure(false);
  entete_->Arrondi().SetParentCoinsArrondis(false);
  entete_->Arrondi().SetRayonCourbure(8);
  entete_->Arrondi().SetCoinsArrondis(akBasGauche | akBasDroit);
  entete_->SetParentColor(false);
  entete_->SetColor(couleurLigne_);
  listeMois_ = new TQLbsSkinComboBox(entete_);
  listeMois_->resize(100, 17);
  listeMois_->setMaxVisibleItems(12);
  editAnnee_ = new TQLbsSkinSpinEdit(entete_);
  editAnnee_->resize(60, 17);
  editAnnee_->setRange(1761, 9999);
  connect(listeMois_, &QComboBox::activated, this, &TQLbsSkinMonthCalendar::ChoixMois);
  connect(editAnnee_, &QSpinBox::valueChanged, this, &TQLbsSkinMonthCalendar::SaisieAnnee);
  resize(200, 150);
  setSelectedDate(QDate::currentDate());
  ConstruireListeMois();
  MettreAJour();
}

QString TQLbsSkinMonthCalendar::NomJourColonne(int32_t k) const {
  // PremierJour() counts Sunday as 0, while QLocale counts Monday 1 to Sunday 7, so 0 becomes 7.
  // With Monday first, column 6 gives (1 + 6) % 7 = 0, hence 7, Sunday.
  const int32_t jour = (PremierJour() + k) % 7;
  return LocaleProgramme().dayName(jour == 0 ? 7 : jour, QLocale::ShortFormat);
}

bool TQLbsSkinMonthCalendar::EstDateInterdite(const QDate& date) const {
  return EstDateHorsBornes(date, dateMin_, dateMax_, joursInterdits_);
}

void TQLbsSkinMonthCalendar::SetDate(const QDate& date) {
  QDate d = date;
  // A null bound sets no limit. With bounds of 10 and 20 March, 5 March becomes 10 March.
  // Forbidden week days are not looked at here, so a date reached through the header may fall on
  // one; only a click on such a day is refused.
  if (!dateMin_.isNull() && d < dateMin_) d = dateMin_;
  if (!dateMax_.isNull() && d > dateMax_) d = dateMax_;
  setSelectedDate(d);
  MettreAJour();
}

VT_MODIFIER_PUIS(TQLbsSkinMonthCalendar, update(), (SetJoursInterdits, TJoursSemaine, joursInterdits_))

void TQLbsSkinMonthCalendar::SetDateMin(const QDate& valeur) {
  dateMin_ = valeur;
  // SetDate moves the old date up to the new bound. This comes before the spin edit's minimum
  // rises, so that the field already shows the corrected year and need not change it by itself,
  // which would call SaisieAnnee.
  if (!dateMin_.isNull() && Date() < dateMin_) SetDate(Date());
  editAnnee_->setMinimum(dateMin_.isNull() ? 1761 : std::max(1761, dateMin_.year()));
  MettreAJour();
}

void TQLbsSkinMonthCalendar::SetDateMax(const QDate& valeur) {
  dateMax_ = valeur;
  if (!dateMax_.isNull() && Date() > dateMax_) SetDate(Date());
  editAnnee_->setMaximum(dateMax_.isNull() ? 9999 : dateMax_.year());
  MettreAJour();
}

// Refills the combo box only when the year or the bounds alter the months, and tells whether they
// did. The other methods rely on the months standing at the front of moisListe_ with the zeros
// behind: an item's index is then also its index in the array.
bool TQLbsSkinMonthCalendar::ConstruireListeMois() {
  const std::array<int32_t, 12> liste = MoisDisponibles(Date().year(), dateMin_, dateMax_);
  if (liste == moisListe_) return false;
  moisListe_ = liste;
  const QSignalBlocker bloque(listeMois_);
  listeMois_->Vider();
  const QLocale langue = LocaleProgramme();
  for (int32_t m : moisListe_)
    if (m != 0) listeMois_->addItem(langue.monthName(m, QLocale::LongFormat));
  return true;
}

void TQLbsSkinMonthCalendar::MettreAJour() {
  // SetDate calls this method again, notably through ChoixMois below; the flag stops that second
  // pass.
  if (miseAJour_) return;
  miseAJour_ = true;
  {
    // setValue emits valueChanged, which would come back through SaisieAnnee as if the user had
    // typed the year.
    const QSignalBlocker bloque(editAnnee_);
    editAnnee_->setValue(Date().year());
  }
  const bool change = ConstruireListeMois();
  int32_t index = -1, n = 0, premier = 0;
  for (int32_t i = 0; i < 12 && moisListe_[i] != 0; ++i, ++n) {
    if (i == 0) premier = moisListe_[i];
    if (moisListe_[i] == Date().month()) index = i;
  }
  // The date's month is not offered, so the nearer end of the list is taken. With months 3 to 12
  // and a date in January, the index is 0, March; with months 1 to 5 and a date in August, it is
  // 4, May.
  if (index < 0 && n > 0) index = premier >= Date().month() ? 0 : n - 1;
  {
    const QSignalBlocker bloque(listeMois_);
    listeMois_->setCurrentIndex(index);
  }
  if (change && index >= 0) ChoixMois(index);
  miseAJour_ = false;
  update();
}

void TQLbsSkinMonthCalendar::ChoixMois(int index) {
  if (index < 0 || index >= 12 || moisListe_[index] == 0) return;
  const int32_t mois = moisListe_[index];
  if (mois == Date().month()) return;
  SetDate(ChangerMois(Date(), mois - Date().month()));
  emit Click();
}

void TQLbsSkinMonthCalendar::SaisieAnnee(int valeur) {
  if (valeur < 1761 || valeur > 9999 || valeur == Date().year()) return;
  const QDate d = ChangerAnnee(Date(), valeur - Date().year());
  if (d.isNull()) return;
  SetDate(d);
  emit Click();
}

void TQLbsSkinMonthCalendar::DisposerEntete() {
  entete_->setGeometry(1, 1, width() - 1, HauteurEntete);
  listeMois_->move(8, HauteurEntete / 2 - listeMois_->height() / 2);
  editAnnee_->move(entete_->width() - 68, HauteurEntete / 2 - editAnnee_->height() / 2);
}

void TQLbsSkinMonthCalendar::resizeEvent(QResizeEvent* e) {
  QCalendarWidget::resizeEvent(e);
  DisposerEntete();
}

void TQLbsSkinMonthCalendar::showEvent(QShowEvent* e) {
  QCalendarWidget::showEvent(e);
  DisposerEntete();
  MettreAJour();
}

void TQLbsSkinMonthCalendar::ChargerSkin() {
  TbsControleSkinnable::ChargerSkin();
  TQLbsSkinData* skin = SkinQL();
  listeMois_->SetQLSkinData(skin);
  editAnnee_->SetQLSkinData(skin);
  if (skin && !skin->SkinJeuxCouleurs().EstVide()) {
    couleur_ = skin->SkinJeuxCouleurs().Teinte(1);
    couleurLigne_ = skin->SkinJeuxCouleurs().Teinte(6);
    entete_->SetColor(couleurLigne_);
  }
  DisposerEntete();
  update();
}

TGeometrieCalendrier TQLbsSkinMonthCalendar::Geometrie() const {
  const QRect c = contentsRect();
  const TRect client{c.left(), c.top(), c.left() + c.width(), c.top() + c.height()};
  QFont police = font();
  return GeometrieCalendrier(client, HauteurEntete, QFontMetrics(police).size(0, QStringLiteral("Wq")).height());
}

int32_t TQLbsSkinMonthCalendar::JourSousPoint(const QPoint& point) const {
  const QDate d = Date();
  return vt::JourSousPoint(Geometrie(), PremierNumeroGrille(d.year(), d.month(), PremierJour()), d.daysInMonth(),
                           {point.x(), point.y()});
}

void TQLbsSkinMonthCalendar::mousePressEvent(QMouseEvent* e) { e->accept(); }

void TQLbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int32_t jour = JourSousPoint(e->position().toPoint());
  if (jour == 0) return;
  const QDate date(Date().year(), Date().month(), jour);
  if (EstDateInterdite(date)) return;
  // The date is set before the callback and the signals, so a listener that reads Date() gets the
  // new day. Click() is not emitted here: it reports changes made through the month and year
  // fields.
  SetDate(date);
  if (OnNumberClick) OnNumberClick(this);
  // The date edit's pop-up listens to Qt's own signals.
  emit clicked(date);
  emit activated(date);
}

void TQLbsSkinMonthCalendar::paintEvent(QPaintEvent*) {
  skinnable_.VerifierSkin();
  QPainter p(this);
  Peindre(p);
}

void TQLbsSkinMonthCalendar::Peindre(QPainter& p) {
  const TGeometrieCalendrier g = Geometrie();
  const QRect client(g.client.left, g.client.top, g.client.Largeur(), g.client.Hauteur());
  p.fillRect(client, VersQColor(couleur_));
  QFont police = font();
  police.setBold(false);
  police.setItalic(false);
  p.setFont(police);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  const int32_t hauteurTexte = g.yLigne - 1 - g.yJours;
  for (int32_t k = 0; k < 7; ++k) {
    const QRect cellule(g.client.left + 1 + k * g.largeurCellule, g.yJours, g.largeurCellule, hauteurTexte);
    p.drawText(cellule, Qt::AlignCenter, NomJourColonne(k));
  }
  p.setPen(VersQColor(couleurLigne_));
  p.drawLine(g.client.left + 1, g.yLigne, g.client.right - 2, g.yLigne);
  police.setBold(BoldDays);
  const QDate d = Date();
  const int32_t premier = PremierNumeroGrille(d.year(), d.month(), PremierJour());
  const QImage selection = MarqueSelection(VersQColor(clHighlight));
  const QRegion anneauAujourdhui = RegionMarque(false);
  for (int32_t r = 0; r < 6; ++r) {
    for (int32_t k = 0; k < 7; ++k) {
      // premier is the number of the first cell and may be zero or negative. If it is -2, the
      // first three cells get -2, -1 and 0 and stay empty, and the fourth is day 1. Six rows are
      // enough: six empty cells and 31 days make 37, under 42.
      const int32_t numero = premier + k + r * 7;
      if (numero < 1 || numero > d.daysInMonth()) continue;
      const TRect c = g.Cellule(r, k);
      const QRect cellule(c.left, c.top, c.Largeur(), c.Hauteur());
      const QDate date(d.year(), d.month(), numero);
      const bool interdit = EstDateInterdite(date);
      QFont f = police;
      // Forbidden wins over selected: a selected day that is forbidden is drawn grey and italic,
      // without the blot.
      if (interdit) {
        f.setItalic(true);
        p.setPen(VersQColor(0xB3B3B3));
      } else if (numero != d.day()) {
        p.setPen(VersQColor(couleurLigne_));
      } else {
        // The clip keeps the blot inside a cell narrower than its 31 pixels, and is lifted again
        // so that it does not cut off the number or the cells that follow.
        p.setClipRect(cellule);
        p.drawImage(cellule.left(), cellule.top() + 1, selection);
        p.setClipping(false);
        p.setPen(Qt::white);
      }
      p.setFont(f);
      p.drawText(cellule, Qt::AlignCenter, QString::number(numero));
      if (date == QDate::currentDate()) {
        // The cell's clip is in calendar coordinates and is set before the move; the ring is
        // relative to the cell and is set after it. Filling the whole rectangle then colours just
        // the ring, over the number.
        p.save();
        p.setClipRect(cellule);
        p.translate(cellule.left(), cellule.top() + 1);
        p.setClipRegion(anneauAujourdhui, Qt::IntersectClip);
        p.fillRect(QRect(0, 0, 31, 15), VersQColor(couleurLigne_));
        p.restore();
      }
    }
  }
}

// ---- The pop-up calendar ----------------------------------------------------------------

TQLbsSkinPopupMonthCalendar::TQLbsSkinPopupMonthCalendar(QWidget* parent) : TQLbsSkinMonthCalendar(parent) {
  // On its own it is a pop-up: a click does not take the activation from the
  // form, and it goes when the user clicks elsewhere. The date edit puts it in
  // its own pop-up, which makes it a child again.
  if (!parent) {
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
  }
  arrondi_.SetParentRayonCourbure(false);
  arrondi_.SetParentCoinsArrondis(false);
  arrondi_.SetRayonCourbure(8);
  arrondi_.SetCoinsArrondis(akBasGauche | akHautDroit | akBasDroit);
  arrondi_.SetBordure(true);
  arrondi_.SetLargeurBordure(1);
  arrondi_.SetRegionARecalculer(true);
}

void TQLbsSkinPopupMonthCalendar::resizeEvent(QResizeEvent* e) {
  TQLbsSkinMonthCalendar::resizeEvent(e);
  // The outline depends on the size, so the stored region no longer fits.
  arrondi_.SetRegionARecalculer(true);
}

void TQLbsSkinPopupMonthCalendar::paintEvent(QPaintEvent*) {
  skinnable_.VerifierSkin();
  QPainter p(this);
  Peindre(p);
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
}

void TQLbsSkinPopupMonthCalendar::ChargerSkin() {
  TQLbsSkinMonthCalendar::ChargerSkin();
  // Read after the base class has loaded the skin, since that is what updates CouleurLigne().
  arrondi_.CouleurBordure().SetCouleurActive(CouleurLigne());
  arrondi_.CouleurBordure().SetCouleurInactive(CouleurLigne());
}

}  // namespace vt
