/*
 * Draws and runs the wait windows shown while a task works, and the gauge one of them can hold.
 * Each default handler makes a window and hands it to Executer, which shows it, runs the task on
 * the calling thread and then hides and frees the window. No event loop is started here, so a
 * window is painted at once when shown and later changes appear only through a repaint or when the
 * task lets events through. The gauge keeps a start, end and progress number in order and derives
 * the place of all its parts from them in Disposer. InstallerPatiencesParDefaut puts the handlers
 * in the hooks.
 */
#include "ui/toolkit/legacy/FormesPatience.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <memory>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/MethodesMathematique.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

namespace {

// A count of the gauge written in its label, which takes the text's size.
void EcrireNombre(QLabel* l, uint32_t nombre) {
  l->setText(QString::number(nombre));
  // Disposer lays the gauge out from the labels' current sizes, so a new number must resize its
  // label before the layout runs.
  l->adjustSize();
}

QFont Arial(int points, bool gras) {
  QFont f("Arial");
  f.setPointSize(points);
  f.setBold(gras);
  return f;
}

// The pictures of the wait windows: an hourglass, large or small. Made once
// and kept for the program's life, as the windows come and go.
const QPixmap& Sablier(bool petit) {
  static QPixmap images[2];
  QPixmap& image = images[petit ? 1 : 0];
  // A null pixmap marks a size not drawn yet, so each of the two is drawn at its first use.
  if (!image.isNull()) return image;
  const int l = petit ? 32 : 64, h = petit ? 40 : 80;
  image = QPixmap(l, h);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Every measure follows from this unit, an eighth of the width: 8 for the large picture and 4
  // for the small one, which keeps both in the same proportions.
  const qreal e = l / 8.0;
  p.setPen(QPen(QColor(90, 60, 20), e / 2));
  p.setBrush(QColor(150, 110, 50));
  p.drawRect(QRectF(0, 0, l, e));
  p.drawRect(QRectF(0, h - e, l, e));
  QPolygonF verre;
  // The six corners go round the glass and pinch it at mid-height to a neck 2e/3 wide, about 5.3
  // pixels in the large picture.
  verre << QPointF(e, e) << QPointF(l - e, e) << QPointF(l / 2.0 + e / 3, h / 2.0) << QPointF(l - e, h - e)
        << QPointF(e, h - e) << QPointF(l / 2.0 - e / 3, h / 2.0);
  p.setPen(QPen(QColor(40, 40, 90), 1.5));
  p.setBrush(QColor(220, 235, 250));
  p.drawPolygon(verre);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 190, 80));
  QPolygonF sableHaut;
  sableHaut << QPointF(2 * e, e * 2.5) << QPointF(l - 2 * e, e * 2.5) << QPointF(l / 2.0, h / 2.0 - e / 2);
  p.drawPolygon(sableHaut);
  QPolygonF sableBas;
  sableBas << QPointF(l / 2.0, h - e * 3) << QPointF(l - 1.6 * e, h - e - 1) << QPointF(1.6 * e, h - e - 1);
  p.drawPolygon(sableBas);
  return image;
}

// Shows the window, runs the task, and frees the window whatever the task
// does; the task's exception then goes on.
template <class F>
void Executer(TFenetrePatience* fenetre, F&& tache) {
  // Takes ownership of the window. The hiding object is declared after this one and so is
  // destroyed first: the window is hidden, then deleted, both on a normal return and when the task
  // throws.
  std::unique_ptr<TFenetrePatience> garde(fenetre);
  struct Masquer {
    QPointer<TFenetrePatience> f;
    ~Masquer() {
      if (f) f->hide();
    }
  } masquer{fenetre};
  fenetre->Montrer();
  tache();
}

}  // namespace

// ---- Graphic panel --------------------------------------------------------------------

void TGraphicPanel::paintEvent(QPaintEvent* e) {
  // The panel paints itself first, so that what OnPaint draws lies on top of it.
  TKvdPanel::paintEvent(e);
  if (OnPaint) OnPaint(this);
}

// ---- Gauge ----------------------------------------------------------------------------

TJauge::TJauge(QWidget* parent) : QWidget(parent) {
  resize(460, 40);
  cadre_ = new TKvdPanel(this);
  cadre_->SetBevelInner(TBiseau::Abaisse);
  cadre_->SetBevelOuter(TBiseau::Releve);
  cadre_->SetBevelWidth(1);
  cadre_->SetBorderWidth(1);
  cadre_->setGeometry(0, height() / 3, 445, 19);
  gauche_ = new TKvdPanel(cadre_);
  droite_ = new TKvdPanel(cadre_);
  marqueur_ = new TKvdPanel(this);
  marqueur_->SetBevelWidth(3);
  marqueur_->resize(3, height());
  for (QLabel** l : {&labelDepart_, &labelArrive_, &labelProgress_, &labelReste_}) {
    *l = new QLabel(this);
    (*l)->setAttribute(Qt::WA_TranslucentBackground);
  }
  SetCouleurFond(palette().color(QPalette::Button));
  SetCouleurGauche(QColor(0, 0, 128));
  SetCouleurDroite(QColor(192, 192, 192));
  // These two setters already run Disposer through Repeindre, and it reads the frame, both bars,
  // the marker and all four labels, so everything must have been created by this point.
  SetDepartVisible(false);
  SetArriveVisible(false);
  marqueur_->hide();
  labelProgress_->hide();
  labelReste_->hide();
  droite_->hide();
  Disposer();
}

void TJauge::Repeindre() {
  Disposer();
  update();
}

void TJauge::SetProgress(uint32_t v) {
  // A value outside the start and end is ignored, not clamped: with 0 to 100, asking for 150
  // leaves the progress where it was. Disposer's unsigned subtractions rely on this range.
  if (v == progress_ || v < depart_ || v > arrive_) return;
  progress_ = v;
  EcrireNombre(labelProgress_, v);
  Repeindre();
}

void TJauge::SetDepart(uint32_t v) {
  // The start must stay below the end, so the order of calls matters when a range moves. From 0 to
  // 100, going to 200 to 300 needs SetArrive(300) first, since SetDepart(200) would be refused
  // against the old end; going back down needs SetDepart first.
  if (v == depart_ || v >= arrive_) return;
  // The progress is pulled up to the new start so that it stays inside the range.
  if (progress_ < v) {
    progress_ = v;
    EcrireNombre(labelProgress_, v);
  }
  depart_ = v;
  // A hidden number is left unwritten: writing it would give its label a width again, and Disposer
  // would take that room from the frame. MontrerNombre writes the current value when the label is
  // shown.
  if (departVisible_) {
    EcrireNombre(labelDepart_, v);
  }
  Repeindre();
}

void TJauge::SetArrive(uint32_t v) {
  if (v == arrive_ || v <= depart_) return;
  arrive_ = v;
  // Same rule as in SetDepart, from the other side: a progress beyond the new end comes down to
  // it.
  if (progress_ > v) {
    progress_ = v;
    EcrireNombre(labelProgress_, v);
  }
  if (arriveVisible_) {
    EcrireNombre(labelArrive_, v);
  }
  Repeindre();
}

namespace {
void MontrerNombre(QLabel* l, bool visible, uint32_t nombre) {
  if (visible) {
    EcrireNombre(l, nombre);
    l->show();
  } else {
    l->clear();
    // Disposer reads the label's width without asking whether it is visible, so a hidden number
    // must be 0 wide for the frame to take its place.
    l->resize(0, l->height());
    l->hide();
  }
}
}  // namespace

void TJauge::SetDepartVisible(bool v) {
  departVisible_ = v;
  MontrerNombre(labelDepart_, v, depart_);
  Repeindre();
}

void TJauge::SetArriveVisible(bool v) {
  arriveVisible_ = v;
  MontrerNombre(labelArrive_, v, arrive_);
  Repeindre();
}

void TJauge::SetProgressVisible(bool v) {
  if (!ChangerSiDifferent(progressVisible_, v)) return;
  marqueur_->setVisible(v);
  MontrerNombre(labelProgress_, v, progress_);
  // The remaining part is placed from the marker, so it cannot outlive the progress. Showing the
  // progress again does not bring it back; SetResteVisible must be called anew.
  if (!v) {
    resteVisible_ = false;
    labelReste_->hide();
    droite_->hide();
  }
  Repeindre();
}

void TJauge::SetResteVisible(bool v) {
  // Refused while the progress is hidden, so SetProgressVisible(true) has to come first.
  if (v == resteVisible_ || !progressVisible_) return;
  resteVisible_ = v;
  labelReste_->setVisible(v);
  droite_->setVisible(v);
  Repeindre();
}

namespace {
// One side of the gauge and its count written beside it take the colour.
void ColorerCote(TKvdPanel* barre, QLabel* compte, const QColor& c) {
  barre->SetColor(c);
  QPalette p = compte->palette();
  p.setColor(QPalette::WindowText, c);
  compte->setPalette(p);
}
}  // namespace

void TJauge::SetCouleurGauche(const QColor& c) {
  ColorerCote(gauche_, labelProgress_, c);
  update();
}

void TJauge::SetCouleurDroite(const QColor& c) {
  ColorerCote(droite_, labelReste_, c);
  update();
}

void TJauge::SetCouleurFond(const QColor& c) {
  cadre_->SetColor(c);
  update();
}

// The steps depend on their order, each reading the geometry set by those before: the outer
// numbers' widths give the frame, the frame gives the bars, the done bar gives the marker, and the
// marker gives the two numbers beside it.
void TJauge::Disposer() {
  const int b = cadre_->BevelWidth() + cadre_->BorderWidth();
  const int W = width(), H = height();
  // 1. The frame between the start and end numbers.
  const int gaucheCadre = labelDepart_->x() + labelDepart_->width() + 2;
  // For a gauge 460 wide with both outer numbers hidden, the frame starts at 2 and is 460 - 2 - 0
  // - 2 = 456 wide.
  const int largeurCadre = W - gaucheCadre - labelArrive_->width() - 2;
  if (progressVisible_) {
    // Keeps a strip below the frame for the progress number. With H = 40 and a label 13 high,
    // quart is (40 - 13 - 3) / 4 = 6: the frame runs from 6 to 24 and the number is placed at 39 -
    // 13 - 1 = 25.
    const int quart = (H - labelProgress_->height() - 3) / 4;
    cadre_->setGeometry(gaucheCadre, quart, largeurCadre, quart * 3);
  } else {
    cadre_->setGeometry(gaucheCadre, 0, largeurCadre, H);
  }
  auto centreCadre = [&](QLabel* l) {
    return cadre_->y() + (cadre_->height() >> 1) - (l->height() >> 1);
  };
  // 2. The end number after the frame.
  labelArrive_->move(cadre_->x() + cadre_->width(), centreCadre(labelArrive_));
  // 3. The done part.
  const int k = arrive_ > depart_ ? MulDiv(largeurCadre - 2 * b - 4, int32_t(progress_ - depart_),
                                           int32_t(arrive_ - depart_))
                                  : 0;
  const int hauteurBarre = cadre_->height() - 2 * b - 2;
  // One pixel is added as soon as there is progress, and the bar has no width without it. With a
  // frame of 456 and b = 2, the full length is 456 - 4 - 4 = 448, so half-way k is 224 and the bar
  // is 225 wide from x = 3.
  gauche_->setGeometry(b + 1, b + 1, k != 0 ? k + 1 : 0, hauteurBarre);
  // 4. The part left to do.
  if (resteVisible_) {
    const int g = gauche_->x() + gauche_->width();
    // Fills what the done bar leaves. In the same example g is 3 + 225 = 228 and the width 456 -
    // 228 - 4 = 224; at the end g is 452 and the width falls to 0.
    droite_->setGeometry(g, b + 1, largeurCadre - g - 2 * b, hauteurBarre);
    droite_->show();
  } else {
    droite_->setGeometry(-500, b + 1, 0, hauteurBarre);
    droite_->hide();
  }
  // 5. The marker at the progress.
  if (progressVisible_)
    marqueur_->setGeometry(gauche_->x() + cadre_->x() + gauche_->width() - 2, 1, 3, H - 1);
  else
    marqueur_->move(-10, -10);
  // 6 and 7. The progress and remaining numbers beside the marker.
  if (progressVisible_)
    labelProgress_->move(marqueur_->x() - labelProgress_->width() - 1,
                         marqueur_->height() - labelProgress_->height() - 1);
  else
    labelProgress_->move(-500, labelProgress_->y());
  if (resteVisible_) {
    // This number is written here and not in the setters, so it follows a change of either the end
    // or the progress. It cannot wrap, since the progress never exceeds the end. Its width is not
    // needed earlier in the layout.
    EcrireNombre(labelReste_, arrive_ - progress_);
    labelReste_->move(marqueur_->x() + marqueur_->width() + 1, labelProgress_->y());
  } else {
    labelReste_->move(-500, labelReste_->y());
  }
  // 8. The start number.
  labelDepart_->move(0, centreCadre(labelDepart_));
}

// Nothing to draw here: the frame, bars, marker and labels are child widgets that paint
// themselves.
void TJauge::paintEvent(QPaintEvent*) {}

// Qt holds this event back for a hidden widget until it is shown, so a gauge resized inside a
// hidden panel gets its layout on appearing.
void TJauge::resizeEvent(QResizeEvent*) { Disposer(); }

// ---- Windows --------------------------------------------------------------------------

TFenetrePatience::TFenetrePatience(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  // While shown, the task's other windows take no input.
  setWindowModality(Qt::ApplicationModal);
}

void TFenetrePatience::Montrer() {
  // The active window is looked up before show(), after which the wait window itself could be the
  // active one. Without an active window the position is left as it is.
  if (QWidget* principale = QApplication::activeWindow())
    move(principale->geometry().center() - rect().center());
  show();
  // Paints immediately instead of queuing the paint: the task starts right after this and may not
  // return to the event loop until it ends.
  repaint();
}

TPatienter::TPatienter(const QString& texte) {
  setFixedSize(172, 203);
  auto* fond = new TKvdPanel(this);
  fond->SetColor(Qt::white);
  fond->setGeometry(0, 0, 172, 203);
  image_ = new QLabel(fond);
  image_->setPixmap(Sablier(false));
  image_->setAlignment(Qt::AlignCenter);
  texte_ = new TGraphicPanel(fond);
  texte_->SetColor(QColor(0, 0, 128));
  QPalette blanc = texte_->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  texte_->setPalette(blanc);
  texte_->setFont(Arial(10, true));
  texte_->SetDoublerEtCommercial(true);
  texte_->setGeometry(8, 203 - 8 - 26, 172 - 16, 26);
  // The text is measured with the panel's own font, which must therefore be set before. The panel
  // is 156 wide, so a text over 152 pixels widens the window: one of 300 gives a panel of 304 in a
  // window of 316, centred at x = 6.
  const int largeurTexte = QFontMetrics(texte_->font()).horizontalAdvance(texte);
  if (texte_->width() < largeurTexte + 4) {
    // The window widens to the text.
    setFixedSize(largeurTexte + 16, 203);
    fond->resize(width(), 203);
    texte_->resize(largeurTexte + 4, 26);
  }
  texte_->move((width() - texte_->width()) / 2, texte_->y());
  image_->setGeometry(0, 8, width(), 203 - 8 - 26 - 16);
  texte_->SetCaption(texte);
}

TPatience2::TPatience2(const QString& texte, int largeurLabel, int largeur) {
  setFixedSize(largeur, 49);
  panneau_ = new TKvdPanel(this);
  panneau_->SetColor(QColor(0, 0, 255));
  panneau_->setGeometry(0, 0, largeur, 49);
  auto* image = new QLabel(panneau_);
  image->setPixmap(Sablier(true));
  image->setGeometry(8, 4, 32, 41);
  texte_ = new QLabel(panneau_);
  texte_->setFont(Arial(8, true));
  QPalette blanc = texte_->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  texte_->setPalette(blanc);
  texte_->setWordWrap(true);
  texte_->setAlignment(Qt::AlignCenter);
  texte_->setText(texte);
  texte_->setFixedWidth(largeurLabel);
  // The height depends on the wrapping, so word wrap, font, text and width must all be set before
  // it is asked for. A label 26 high is placed at (49 - 26) / 2 = 11; one as tall as the panel or
  // taller starts at the top and is cut at the bottom.
  const int hauteur = texte_->heightForWidth(largeurLabel);
  texte_->resize(largeurLabel, hauteur);
  texte_->move(48, hauteur < panneau_->height() ? (panneau_->height() - hauteur) / 2 : 0);
}

TPatienceCompteur::TPatienceCompteur(const QString& texte) : TPatience2(texte, 150, 268) {
  compteur_ = new QLabel(panneau_);
  compteur_->setFont(Arial(8, true));
  compteur_->setPalette(texte_->palette());
  compteur_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The counter starts at x = 200, just right of the text label, which runs from 48 to 198 with
  // the width of 150 passed above.
  compteur_->setGeometry(268 - 8 - 60, 0, 60, 49);
}

TPatienterImp::TPatienterImp(const QString& texte, TSurInterruption surInterruption)
    : surInterruption_(std::move(surInterruption)) {
  setFixedSize(172, 182);
  auto* fond = new TKvdPanel(this);
  fond->SetColor(Qt::white);
  fond->setGeometry(0, 0, 172, 182);
  auto* image = new QLabel(fond);
  image->setPixmap(Sablier(false));
  image->setAlignment(Qt::AlignCenter);
  image->setGeometry(0, 6, 172, 84);
  texte_ = new TGraphicPanel(fond);
  texte_->SetColor(QColor(0, 0, 128));
  QPalette blanc = texte_->palette();
  blanc.setColor(QPalette::WindowText, Qt::white);
  texte_->setPalette(blanc);
  texte_->SetDoublerEtCommercial(true);
  texte_->setGeometry(4, 98, 164, 40);
  interrompre_ = new QPushButton(fond);
  interrompre_->setGeometry(4, 146, 164, 28);
  interrompre_->setText("  " + QString::fromStdString(TraduireCle("PatieImpInterrompre")));
  connect(interrompre_, &QPushButton::clicked, this, [this] { InterrompreClick(); });
  panelJauge_ = new QWidget(fond);
  // Takes the very place of the text panel; AfficherJauge shows one and hides the other.
  panelJauge_->setGeometry(4, 98, 164, 40);
  panelJauge_->hide();
  labelGeneration_ = new QLabel(" " + QString::fromStdString(TraduireCle("patieimpG")), panelJauge_);
  labelGeneration_->setGeometry(0, 0, 164, 14);
  // Hidden on its own account, so it does not appear with the panel when AfficherJauge shows that.
  labelGeneration_->hide();
  jauge_ = new TJauge(panelJauge_);
  jauge_->setGeometry(0, 14, 164, 26);
  jauge_->SetCouleurGauche(QColor(255, 0, 0));
  texte_->setFont(Arial(10, true));
  texte_->SetCaption(texte);
  const int largeurTexte = QFontMetrics(texte_->font()).horizontalAdvance(texte);
  if (texte_->width() < largeurTexte + 4) {
    setFixedSize(largeurTexte + 16, 182);
    fond->resize(width(), 182);
    image->resize(width(), 84);
  }
  // Unlike in TPatienter, the panel shrinks to a short text as well: 100 pixels of text give a
  // panel 104 wide at x = (172 - 104) / 2 = 34. The button and the gauge follow the window's width
  // instead.
  texte_->setGeometry((width() - (largeurTexte + 4)) / 2, texte_->y(), largeurTexte + 4, texte_->height());
  interrompre_->resize(fond->width() - 8, interrompre_->height());
  panelJauge_->resize(fond->width() - 8, panelJauge_->height());
  jauge_->resize(panelJauge_->width(), jauge_->height());
}

void TPatienterImp::AfficherJauge(bool avecInterruption) {
  panelJauge_->show();
  texte_->hide();
  interrompre_->setVisible(avecInterruption);
}

void TPatienterImp::InterrompreClick() {
  // Once an interruption is confirmed, further clicks do nothing, so the callback runs at most
  // once. A click gets here only if the running task lets events be processed.
  if (interrompu_) return;
  if (AfficherBoiteDeDialogue(true, TraduireCle("PatieImpVraimentInterrompre"), "", true, 0, 0, 0, nullptr,
                              MDB_Oui | MDB_Non, 1) != MR_Oui)
    return;
  // Set before the callback, so that a click handled while it runs is already ignored. Nothing
  // here stops the task: it has to end by itself, on what the callback tells it. Any answer other
  // than MR_Oui leaves the button usable.
  interrompu_ = true;
  if (surInterruption_) surInterruption_();
}

// ---- Default handlers -------------------------------------------------------------------

void PatienterParDefaut(const std::string& texte, const TRoutinePatience& routine) {
  // Returns only when the routine has ended. An empty routine just makes the window appear and go.
  Executer(new TPatienter(QString::fromStdString(texte)), [&] {
    if (routine) routine();
  });
}

void Patienter2ParDefaut(const std::string& texte, const TRoutinePatience& routine) {
  Executer(new TPatience2(QString::fromStdString(texte)), [&] {
    if (routine) routine();
  });
}

void Patienter2ParametreParDefaut(const std::string& texte, const TRoutinePatienceParametre& routine, void* p) {
  Executer(new TPatience2(QString::fromStdString(texte)), [&] {
    if (routine) routine(p);
  });
}

void PatienterCompteurParDefaut(const std::string& texte, const TRoutinePatience& routine, uint32_t nombre) {
  auto* fenetre = new TPatienceCompteur(QString::fromStdString(texte));
  // Written before the window is shown, so that its first paint already carries the count.
  fenetre->Compteur()->setText(QString::number(nombre));
  Executer(fenetre, [&] {
    // Calls the routine nombre times, counting down to 1. The test stops the unsigned counter at 0
    // before it could wrap, and a count of 0 runs nothing.
    for (uint32_t n = nombre; n >= 1; --n) {
      fenetre->Compteur()->setText(QString::number(n));
      // Repainting at every step would slow short routines, so only multiples of ten force it:
      // from 25, the repaints come at 20 and 10.
      if (n % 10 == 0) fenetre->repaint();
      if (routine) routine();
    }
  });
}

void PatienterImpParDefaut(const std::string& texte, const TRoutinePatience& routine, bool avecJauge,
                           bool avecInterruption, const TSurInterruption& surInterruption) {
  auto* fenetre = new TPatienterImp(QString::fromStdString(texte), surInterruption);
  // avecInterruption is read only together with a gauge; without one the text and the button stay
  // as the constructor left them.
  if (avecJauge) fenetre->AfficherJauge(avecInterruption);
  Executer(fenetre, [&] {
    if (routine) routine();
  });
}

void InstallerPatiencesParDefaut() {
  TCrochetsPatience c;
  c.Patienter = PatienterParDefaut;
  c.PatienterMethode = PatienterParDefaut;
  c.Patienter2 = Patienter2ParDefaut;
  c.Patienter2Parametre = Patienter2ParametreParDefaut;
  c.Patienter2Methode = Patienter2ParDefaut;
  c.PatienterCompteur = PatienterCompteurParDefaut;
  c.PatienterImp = PatienterImpParDefaut;
  // This hook takes the routine after the two flags, while the handler expects it second, so the
  // arguments are reordered here. The other method hooks have the same signature as the plain ones
  // and share their handlers.
  c.PatienterImpMethode = [](const std::string& texte, bool avecJauge, bool avecInterruption,
                             const TRoutinePatience& methode, const TSurInterruption& surInterruption) {
    PatienterImpParDefaut(texte, methode, avecJauge, avecInterruption, surInterruption);
  };
  InstallerCrochetsPatience(std::move(c));
}

}  // namespace vt
