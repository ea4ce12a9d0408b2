/*
 * Builds the floating legend window and manages the single instance that the whole program shares.
 * The constructor lays out all the content once, at fixed pixel positions, through small local
 * helpers that return each new label so that the next one can be placed after it. The instance is
 * made on the first request to show it, then only hidden and shown again, so its content and
 * position last from one display to the next. Showing places the window before making it visible.
 * Closing it goes back through the course sheet, which keeps the state of the legend button.
 */
#include "screens/resources/sheets/FicheLegende.h"

#include <QCloseEvent>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <limits>

#include "base/parametres/ParametresConfiguration.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/occupation/Occupation.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/resources/rules/RemplacementRessource.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

namespace {

// The v field is the green component, hence its place as QColor's second argument.
QColor Couleur(const TypeCouleurRVB& c) { return QColor(c.r, c.v, c.b); }

QFont Police(int points, bool gras = false, bool souligne = false) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(points);
  f.setBold(gras);
  f.setUnderline(souligne);
  return f;
}

// The black triangle that stands for a site imposed by a resource.
class TTriangle : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The apex is at the top centre and the base on the bottom edge. QRect's right() and bottom()
  // are the last pixels inside the widget, so a 10 x 10 widget gives (9,9), (4,0) and (0,9), and
  // the outline stays within it.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setBrush(Qt::black);
    p.setPen(Qt::black);
    const QRect r = rect();
    const QPoint points[] = {{r.right(), r.bottom()}, {r.center().x(), r.top()}, {r.left(), r.bottom()}};
    p.drawPolygon(points, 3);
  }
};

// Tells which of the two headcount texts the legend shows. Without a configuration the answer is
// true, which selects the entered headcount.
bool EffectifSaisi() {
  const TParametresConfiguration* c = ParametresConfigurationDe(BaseCourante());
  return !c || c->GestionEffectifSaisi();
}

// Returned by reference so that the caller can store the new window in it. The QPointer becomes
// null by itself when the window is destroyed, so a later request builds another one.
QPointer<TFicheLegende>& Legende() {
  static QPointer<TFicheLegende> legende;
  return legende;
}

}  // namespace

TFicheLegende::TFicheLegende(QWidget* parent) : TQLSkinFormArrondie(parent) {
  setObjectName(QStringLiteral("FicheLegende"));
  // A tool window above the others that never takes the focus from the grid.
  setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  SetCaption(Q(EcrFicheCoursLegendeTitre.Texte()));
  SetResizeable(false);
  SetClientSize(329, 361);
  QWidget* principal = Client();
  principal->setObjectName(QStringLiteral("PanelPrincipal"));
  auto* panneau = new QWidget(principal);
  panneau->setObjectName(QStringLiteral("PanelLegende"));
  panneau->setGeometry(0, 0, 329, 361);
  // A plain child widget does not paint its palette's window colour unless this is set; the white
  // background depends on it.
  panneau->setAutoFillBackground(true);
  QPalette fond = panneau->palette();
  fond.setColor(QPalette::Window, Qt::white);
  panneau->setPalette(fond);

  // Each text's left edge follows the control before it, as placed here.
  const auto texte = [panneau](const char* nom, const std::string& t, int x, int y, const QFont& f,
                               QColor couleur = Qt::black) {
    auto* l = new QLabel(Q(t), panneau);
    l->setObjectName(QString::fromLatin1(nom));
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    // The label takes the size of its text in the font set above. This must come before any use of
    // its geometry, since the next control is placed from its right edge.
    l->adjustSize();
    l->move(x, y);
    return l;
  };
  const auto titre = [&](const char* nom, const TChaineRessource& cle, int y) {
    return texte(nom, cle.Texte(), 3, y, Police(8, true, true));
  };
  const auto info = [&](const char* nom, const TChaineRessource& cle, int x, int y) {
    return texte(nom, cle.Texte(), x, y, Police(7));
  };
  const auto pastille = [panneau](const char* nom, const TypeCouleurRVB& c, int x, int y) {
    auto* l = new QLabel(panneau);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(x, y, 14, 15);
    // The label has no text: the coloured square is just its filled background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Couleur(c));
    l->setPalette(p);
    return l;
  };
  // With cote left at 0 the picture keeps its own size; otherwise it is scaled to fit a square of
  // that side without distortion.
  const auto image = [panneau](const char* nom, const char* picture, int x, int y, int cote = 0) {
    auto* l = new QLabel(panneau);
    l->setObjectName(QString::fromLatin1(nom));
    const QImage i = ChargerImageRessource(TClasseImage::Png, picture)->Image();
    l->setPixmap(QPixmap::fromImage(cote ? i.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation) : i));
    l->adjustSize();
    l->move(x, y);
    return l;
  };
  // The x position ecart pixels after a control. QRect::right() is the last column inside, hence
  // the + 1: a 14-pixel colour square at x = 3 ends at column 16, so a gap of 2 puts its text at
  // 19.
  const auto apres = [](const QWidget* w, int ecart) { return w->geometry().right() + 1 + ecart; };
  // Left edge of the second column. A colour square placed there has its text at 136 + 14 + 2 =
  // 152.
  constexpr int Droite = 136;

  titre("LabelLegendeMatiere", SupConstMatiere7, 3);
  QLabel* w = pastille("LabelVoeuCours", CouleurVoeu, 3, 18);
  info("LabelVoeuCoursInfo", EcrFicheCoursVoeuCours, apres(w, 2), 18);
  w = pastille("LabelIndispoCours", CouleurIndisponibilite, Droite, 18);
  info("LabelIndispoCoursInfo", EcrFicheCoursIndispoCours, apres(w, 2), 18);
  w = image("ImageJoursFeries", "JoursFeries", 3, 34);
  info("LabelJoursFeries", EcrFicheCoursJoursFeries, apres(w, 7), 34);

  titre("LabelLegendeRessources", SupConstRessources10, 50);
  const QColor rouge(Qt::red);
  w = texte("LabelRessourceRouge", EcrFicheCoursRessourceRouge.Texte(), 3, 65, Police(7), rouge);
  info("LabelRessourceRougeInfo", EcrFicheCoursRessourceRougeInfo, apres(w, 2), 65);
  // One row made of the red word, a plus sign, a small picture and the explanation, each placed
  // from the real width of the one before, so a longer translation pushes the rest to the right.
  // The picture is fitted to 10 pixels and lowered by 2 to sit level with the text.
  const auto lignePlus = [&](int y, const char* rougeNom, const char* plus, const char* imageNom, const char* picture,
                             const char* infoNom, const TChaineRessource& cle) {
    QLabel* r = texte(rougeNom, EcrFicheCoursRessourceRouge.Texte(), 3, y, Police(7), rouge);
    QLabel* p = texte(plus, "+", apres(r, 2), y, Police(7));
    QLabel* i = image(imageNom, picture, apres(p, 2), y + 2, 10);
    texte(infoNom, " " + cle.Texte(), apres(i, 2), y, Police(7));
  };
  lignePlus(79, "LabelRessourceVerrouilleeRouge", "LabelLegendePlus1", "ImageRessourceVerrouillee",
            "VerrouRougePetit", "LabelRessourceVerrouilleeRougeInfo", EcrFicheCoursRessourceVerrouilleeRougeInfo);
  lignePlus(93, "LabelRessourceProtegeeRouge", "LabelLegendePlus2", "ImageRessourceProtegee", "PointRougeEnRelief",
            "LabelRessourceProtegeeRougeInfo", EcrFicheCoursRessourceProtegeeRougeInfo);
  w = pastille("LabelVoeuRessource", CouleurVoeu, 3, 107);
  info("LabelVoeuRessourceInfo", EcrFicheCoursVoeuRessource, apres(w, 2), 107);
  w = pastille("LabelIndispoRessource", CouleurIndisponibilite, Droite, 107);
  info("LabelIndispoRessourceInfo", EcrFicheCoursIndispoRessource, apres(w, 2), 107);
  w = image("ImagePauseDejeuner", "PauseDejeuner", 3, 123);
  info("LabelPauseDejeunerInfo", legende::SupConstPause_déjeuner3, apres(w, 7), 123);
  w = image("ImageIntercours", "Intercours", Droite, 123);
  info("LabelIntercoursInfo", EcrFicheCoursIntercours, apres(w, 7), 123);
  w = image("ImagePauses", "Pauses", 3, 139);
  info("LabelPausesInfo", SupConstPauses, apres(w, 7), 139);
  w = image("ImageIncompatibiliteSite", "IncompatibiliteSite", Droite, 139);
  info("LabelIncompatibiliteSiteInfo", EcrFicheCoursIncompatibiliteSite, apres(w, 7), 139);
  w = image("ImageIncompatibiliteMatiere", "IncompatibiliteMatiere", 3, 155);
  // Kept because its left edge is reused further down to align two other rows.
  QLabel* matiere = info("LabelIncompatibiliteMatiereInfo", EcrFicheCoursIncompatibiliteMatiere, apres(w, 7), 155);

  info("LabelMHRessource", EcrFicheCoursMHRessource, 3, 170);
  w = image("ImageMaxJourRessource", "MaximumHoraireRessourceJour", Droite, 170);
  info("LabelMaxJourRessourceInfo", EcrFicheCoursParJour, apres(w, 7), 170);
  w = image("ImageMaxSemaineRessource", "MaximumHoraireRessourceHebdo", 195, 170);
  info("LabelMaxSemaineRessourceInfo", EcrFicheCoursParSemaine, apres(w, 7), 170);
  info("LabelMHMatiere", EcrFicheCoursMHMatiere, 3, 186);
  w = image("ImageMaxJourMatiere", "MaximumHoraireMatiereJour", Droite, 186);
  info("LabelMaxJourMatiereInfo", EcrFicheCoursParJour, apres(w, 7), 186);
  w = image("ImageMaxSemaineMatiere", "MaximumHoraireMatiereHebdo", 195, 186);
  info("LabelMaxSemaineMatiereInfo", EcrFicheCoursParSemaine, apres(w, 7), 186);
  info("LabelMaxEnseignant", EcrFicheCoursLabelMaxEnseignant, 3, 202);
  w = image("ImageMaxJoursParSemaine", "MaximumJoursParSemaine", Droite, 202);
  info("LabelJoursParSemaine", EcrFicheCoursLabelMaxJoursParSemaine, apres(w, 7), 202);
  w = image("ImageMaxJoursParAn", "MaximumJoursParAn", 224, 202);
  info("LabelJoursparAn", EcrFicheCoursLabelMaxJoursParAn, apres(w, 7), 202);
  w = image("ImageMaxDemiJourParSemaine", "MaximumDemiJourParSemaine", Droite, 216);
  info("LabelDemiJourParSemaine", EcrFicheCoursLabelMaxDemiJourParSemaine, apres(w, 7), 216);

  // The "<" and "G" rows start their two texts where the subject row's text starts.
  const int x = matiere->x();
  texte("LabelLegendeCapaciteSalleInsuffisante", "<", 3, 229, Police(8, true), rouge);
  info("LabelLegendeCapaciteSalleInsuffisanteInfo", EcrFicheCoursCapaciteSalleInsuffisanteInfo, x, 229);
  texte("LabelLegendeGroupeDeSalleIcone", "G", 3, 241, Police(8, true));
  info("LabelLegendeGroupeDeSalle", EcrFicheCoursLegendeGroupeSalle, x, 241);

  titre("LabelLegendeEffectif", EcrFicheCoursEffectifLegende, 259);
  // The wording is chosen here, when the window is built, and stays the same for as long as this
  // window exists.
  QLabel* effectif = info("LabelEffectif",
                          EffectifSaisi() ? EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2
                                          : EcrParametrePreferencesGeneralesAffichageDetailsEffectifs,
                          3, 276);
  // The label was sized for a single line when created, so wrapping also needs the explicit size
  // below: 278 pixels wide and 24 high.
  effectif->setWordWrap(true);
  effectif->setGeometry(3, 276, 278, 24);

  // The controls of this block are placed relative to it, not to the white panel: the triangle at
  // y = 40 appears at 305 + 40 = 345 in the panel.
  auto* site = new QWidget(panneau);
  site->setObjectName(QStringLiteral("PanelLegendeSite"));
  site->setGeometry(3, 305, 281, 52);
  auto* titreSite = new QLabel(Q(EcrFicheCoursSiteLegende.Texte()), site);
  titreSite->setObjectName(QStringLiteral("LabelLegendeSite"));
  titreSite->setFont(Police(8, true, true));
  titreSite->setGeometry(0, 0, 281, 14);
  auto* details = new QLabel(Q(EcrFicheCoursSiteLegendeDetails.Texte()), site);
  details->setObjectName(QStringLiteral("LabelSite"));
  details->setFont(Police(7));
  details->setWordWrap(true);
  details->setGeometry(0, 14, 281, 24);
  auto* triangle = new TTriangle(site);
  triangle->setObjectName(QStringLiteral("Panel1"));
  triangle->setGeometry(0, 40, 10, 10);
  auto* details2 = new QLabel(Q(EcrFicheCoursSiteLegendeDetails2.Texte()), site);
  details2->setObjectName(QStringLiteral("LabelSite2"));
  details2->setFont(Police(7));
  details2->adjustSize();
  details2->move(17, 38);
}

TFicheLegende::~TFicheLegende() = default;

// Searches all the descendants by object name, so the names given in the constructor are lookup
// keys and must stay unique. The result is null for an unknown name, and also for a control that
// is not a QLabel, such as the triangle "Panel1".
QLabel* TFicheLegende::Libelle(const char* nom) const { return findChild<QLabel*>(QString::fromLatin1(nom)); }

void TFicheLegende::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // Brings the window back to the front at each display, as the same window is shown again after
  // being hidden.
  raise();
}

// Closed by its own box: the sheet's button is released, so that the next
// click shows it again.
void TFicheLegende::closeEvent(QCloseEvent* e) {
  TQLSkinFormArrondie::closeEvent(e);
  // When the base class refuses the close, the window stays visible and the button must stay as it
  // is.
  if (!e->isAccepted()) return;
  // The sheet is asked first whether it holds the legend as shown, so its state is switched only
  // in that case. A null sheet is accepted, as the legend has no parent and can outlive it.
  if (TFicheCours* fiche = TFicheCours::Instance(false); fiche && fiche->LegendeAffichee()) fiche->BasculerLegende();
}

// Here fiche is the legend window to move, and ancre the bounds of the course sheet.
// PositionFicheLegende decides; when it gives no position, the window is not moved.
void PositionnerFicheLegende(QWidget& fiche, const QRect& ancre, bool force) {
  // Converts to edges where right and bottom lie just outside the rectangle, unlike
  // QRect::right(): left 100 and width 329 give a right edge of 429, not 428.
  const auto rect = [](const QRect& r) {
    return TRectangleEcran{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
  };
  // The monitor nearest to the anchor's top-left corner.
  std::optional<TRectangleEcran> moniteur;
  // Squared distances are enough to compare. On a tie the first screen listed wins, and with no
  // screen at all moniteur stays empty.
  int64_t meilleure = std::numeric_limits<int64_t>::max();
  for (const QScreen* s : QGuiApplication::screens()) {
    const QRect g = s->geometry();
    // The horizontal gap is 0 when the corner lies within the screen's columns. For a screen
    // covering 0 to 1919, a corner at 1950 gives 31 and one at -10 gives 10.
    const int64_t dx = ancre.left() < g.left() ? g.left() - ancre.left()
                       : ancre.left() > g.right() ? ancre.left() - g.right()
                                                  : 0;
    const int64_t dy = ancre.top() < g.top() ? g.top() - ancre.top() : ancre.top() > g.bottom() ? ancre.top() - g.bottom() : 0;
    if (dx * dx + dy * dy < meilleure) {
      meilleure = dx * dx + dy * dy;
      moniteur = rect(g);
    }
  }
  // The frame is included, which matches move(): for a window, it places the frame's corner and
  // not the client area's.
  const QRect cadre = fiche.frameGeometry();
  if (const auto p = PositionFicheLegende(rect(cadre), rect(ancre), moniteur, force)) fiche.move(p->Gauche, p->Haut);
}

void AfficherLegendeFicheCours(const QRect& fiche) {
  QPointer<TFicheLegende>& legende = Legende();
  // Noted before the window is made, because it forces the first placement. On later calls a
  // legend that the user has moved clear of the sheet can stay there.
  const bool creee = !legende;
  if (creee) {
    legende = new TFicheLegende(nullptr);
    // It has no parent: it goes with the application.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, legende, &QObject::deleteLater);
  }
  PositionnerFicheLegende(*legende, fiche, creee);
  legende->show();
}

void MasquerLegendeFicheCours() {
  // Hiding sends no close event, so closeEvent does not run and the sheet's button is not touched
  // from here.
  if (TFicheLegende* legende = Legende()) legende->hide();
}

// Null until the legend has been shown for the first time.
TFicheLegende* LegendeFicheCours() { return Legende(); }

}  // namespace vt
