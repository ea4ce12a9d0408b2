/*
 * Lets the user choose where a grid goes, to a printer, a mail, a PDF or a publication's picture,
 * and edit the options of that target. The constructor builds and wires all the panels;
 * Initialiser then attaches the list of targets, works out which kinds are offered and stores the
 * screen's callbacks, and ActualiserCible shows the panels of the current kind. CibleCourante
 * drives everything: the controls write straight into the options of the targets, which are then
 * applied, and the screen is notified. Custom sizes are kept in pixels, millimetres being a matter
 * of display and entry.
 */
#include "printing/dialogs/CibleGrille.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/users/DroitsFonctionnels.h"
#include "printing/DessinImp.h"
#include "printing/UtilitairesImpression.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace cible {

// The limits are in pixels, so a size in millimetres has to be converted before it comes here.
int32_t BornerTaille(int32_t pixels) { return std::clamp(pixels, kTailleMin, kTailleMax); }

// Keeps the kind when it is offered, else takes the first one left in an order that depends on the
// kind: a printer gives way to PDF before mail, while mail and PDF both try the printer first. For
// example a saved printer with mail and PDF offered becomes PDF. With nothing offered the result
// is kCibleAucune.
uint8_t GenreOffert(uint8_t genre, bool imprimante, bool email, bool pdf) {
  switch (genre) {
    case kCibleImprimante:
      return imprimante ? genre : pdf ? kCiblePDF : email ? kCibleMail : kCibleAucune;
    case kCibleMail:
      return email ? genre : imprimante ? kCibleImprimante : pdf ? kCiblePDF : kCibleAucune;
    case kCiblePDF:
      return pdf ? genre : imprimante ? kCibleImprimante : email ? kCibleMail : kCibleAucune;
    // Other kinds, the publication among them, pass through unchecked; the caller deals with them.
    default:
      return genre;
  }
}

// An inch is 25.4 mm: 210 mm at 96 dpi is 793.7, so 794 pixels.
int32_t MmVersPixels(int32_t mm, int32_t dpi) { return int32_t(std::lround(double(mm) * dpi / 25.4)); }

// Goes through tenths of a millimetre, then rounds or cuts them. At 96 dpi, 53 mm is stored as 200
// pixels, which come back as 529 tenths: 53 when rounded, 52 when cut. A resolution of zero or
// less gives 0 instead of a division by zero.
int32_t PixelsVersMm(int32_t pixels, int32_t dpi, bool arrondi) {
  if (dpi <= 0) return 0;
  const int32_t dixiemes = int32_t(std::lround(double(pixels) * 254.0 / dpi));
  return arrondi ? int32_t(std::lround(dixiemes / 10.0)) : dixiemes / 10;
}

// Format 3 is the custom one, where the sizes decide the orientation: 800 wide by 600 high is
// landscape, a square is portrait. For another format it returns false and leaves portrait at
// true, which the caller should then not take as imposed.
bool OrientationImposee(const TRenduImage& rendu, bool& portrait) {
  portrait = true;
  if (rendu.Format != 3) return false;
  portrait = rendu.HauteurPerso >= rendu.LargeurPerso;
  return true;
}

// Keeps the rule that a mail carries at least one of the two, the document or the picture:
// unticking the document while the picture is off turns the picture on.
void CocherDocumentMail(TOptionsCibleEmail& o, bool coche) {
  o.DocumentImprimable = coche;
  if (!coche && !o.ApercuDansEditeur) o.ApercuDansEditeur = true;
}

// The mirror of CocherDocumentMail: unticking the picture while the document is off turns the
// document on.
void CocherImageMail(TOptionsCibleEmail& o, bool coche) {
  o.ApercuDansEditeur = coche;
  if (!coche && !o.DocumentImprimable) o.DocumentImprimable = true;
}

}  // namespace cible

namespace {

bool DroitDuGenre(uint8_t genre) {
  switch (genre) {
    case kCibleImprimante:
      return DroitImpression();
    case kCibleMail:
      return DroitEnvoiMails();
    case kCiblePDF:
      return DroitGenerationPDF();
    // A kind without a right of its own, such as the publication, is allowed.
    default:
      return true;
  }
}

QWidget* Panneau(QWidget* parent, const char* nom) {
  auto* p = new QWidget(parent);
  p->setObjectName(QString::fromLatin1(nom));
  return p;
}

// Changes a control while its signals are blocked, so that showing an option does not write it
// back or notify the screen. The block ends on return. T has to be named at each call, because it
// cannot be deduced from a lambda passed as a std::function.
template <class T>
void SansSignal(T* controle, const std::function<void(T*)>& changer) {
  const QSignalBlocker bloque(controle);
  changer(controle);
}

}  // namespace

// Returns a reference to one function shared by all the frames, so that assigning to it replaces
// the dialog everywhere. It must return true when the user accepts, which is what makes
// ClicConfigurerImprimante read the settings back.
std::function<bool(QPrinter&, QWidget*)>& TFrameImpGrilleCible::DialogueImprimante() {
  static std::function<bool(QPrinter&, QWidget*)> dialogue = [](QPrinter& imprimante, QWidget* parent) {
    QPrintDialog d(&imprimante, parent);
    return d.exec() == QDialog::Accepted;
  };
  return dialogue;
}

// Droit starts as the application's rights and is consulted by Initialiser, so a replacement has
// to be in place before that call. The handlers wired here look up their target when the signal
// comes and do nothing if it is missing.
TFrameImpGrilleCible::TFrameImpGrilleCible(QWidget* parent) : TQLSkinFrame(parent), Droit(DroitDuGenre) {
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  auto* barre = Panneau(this, "PanelTypeSortie");
  // Without this the bar would not paint the background colour that Initialiser puts in its
  // palette.
  barre->setAutoFillBackground(true);
  auto* b = new QHBoxLayout(barre);
  b->setContentsMargins(4, 2, 4, 2);
  titre_ = new QLabel(barre);
  // Qt makes radio buttons with the same parent exclusive. The three kinds on the bar, the two
  // document types on panelEmail_ and the four formats on panelFormat_ are thus separate groups,
  // and giving a button another parent would take it out of its group.
  rbImprimante_ = new QRadioButton(barre);
  rbEmail_ = new QRadioButton(barre);
  rbPDF_ = new QRadioButton(barre);
  rbImprimante_->setObjectName("RBCibleImprimante");
  rbEmail_->setObjectName("RBCibleEmail");
  rbPDF_->setObjectName("RBCiblePDF");
  b->addWidget(titre_);
  b->addSpacing(6);
  // The kinds follow one another 10 pixels apart, a hidden one leaving no gap.
  for (QRadioButton* r : {rbImprimante_, rbEmail_, rbPDF_}) {
    b->addWidget(r);
    b->addSpacing(10);
    connect(r, &QRadioButton::clicked, this, [this] { ClicGenre(); });
  }
  b->addStretch();
  pile->addWidget(barre);

  auto* corps = new QHBoxLayout;
  corps->setContentsMargins(5, 5, 5, 5);
  pile->addLayout(corps);
  // The choices on the left take the width their texts need, the formats
  // the rest.
  auto* gauche = new QVBoxLayout;
  corps->addLayout(gauche);

  panelImprimante_ = Panneau(this, "PanelImprimante");
  auto* gi = new QGridLayout(panelImprimante_);
  gi->setContentsMargins(0, 0, 0, 0);
  nomImprimante_ = new QLabel(panelImprimante_);
  nomImprimante_->setObjectName("LabelNomImprimante");
  configurer_ = new QPushButton(QString::fromUtf8("…"), panelImprimante_);
  configurer_->setObjectName("BtnConfigurerImprimante");
  FixerImageBouton(*configurer_, QStringLiteral("ImpParametres"));
  configurer_->setToolTip(Q(SupConstConfigurer1));
  copies_ = new QSpinBox(panelImprimante_);
  copies_->setObjectName("EditNbCopies");
  // The same limits are applied by the clamps of AfficherImprimante and ActualiserCopies.
  copies_->setRange(1, 999);
  triees_ = new QCheckBox(Q(EcrImpressionEmploiCopiesTriees), panelImprimante_);
  triees_->setObjectName("CheckBoxCopiesTriees");
  papier_ = new QComboBox(panelImprimante_);
  papier_->setObjectName("ComboBoxFormatPapier");
  gi->addWidget(new QLabel(Q(ImpressionNom) + " :", panelImprimante_), 0, 0);
  gi->addWidget(nomImprimante_, 0, 1, 1, 2);
  gi->addWidget(configurer_, 0, 3);
  gi->addWidget(new QLabel(Q(EcrImpressionEmploiNbDeCopies) + " :", panelImprimante_), 1, 0);
  gi->addWidget(copies_, 1, 1);
  gi->addWidget(triees_, 1, 2, 1, 2);
  labelPapier_ = new QLabel(Q(SupConstFormat1) + " :", panelImprimante_);
  labelPapier_->setObjectName("LabelFormatPapier");
  gi->addWidget(labelPapier_, 2, 0);
  gi->addWidget(papier_, 2, 1, 1, 3);
  gi->setColumnStretch(2, 1);
  gauche->addWidget(panelImprimante_);

  panelPDF_ = Panneau(this, "PanelPDF");
  auto* gp = new QVBoxLayout(panelPDF_);
  gp->setContentsMargins(0, 8, 0, 0);
  unDoc_ = new QCheckBox(Q(VclQrImprimanteUnDocumentParRessource), panelPDF_);
  unDoc_->setObjectName("CBUnDocParRessource");
  ouverture_ = new QCheckBox(Q(VclQrImprimanteOuvertureDossier), panelPDF_);
  ouverture_->setObjectName("CBOuvertureDossier");
  gp->addWidget(unDoc_);
  gp->addWidget(ouverture_);
  gauche->addWidget(panelPDF_);

  panelEmail_ = Panneau(this, "PanelEmail");
  auto* ge = new QGridLayout(panelEmail_);
  ge->setContentsMargins(0, 0, 0, 0);
  versionImp_ = new QCheckBox(Q(VclQrImprimanteVersionImprimable), panelEmail_);
  versionImp_->setObjectName("CBAvecVersionImp");
  html_ = new QRadioButton(QStringLiteral("mhtml"), panelEmail_);
  html_->setObjectName("RB_HTML");
  typePdf_ = new QRadioButton(QStringLiteral("pdf"), panelEmail_);
  typePdf_->setObjectName("RB_PDF");
  imageEmail_ = new QCheckBox(Q(VclQrImprimanteApercuEmail), panelEmail_);
  imageEmail_->setObjectName("CBAvecImageEmail");
  ajuster_ = new QCheckBox(Q(VclQrImprimanteAjusterDansEditeur), panelEmail_);
  ajuster_->setObjectName("CBAjusterImage");
  // The attachment's kinds go under its box, indented: beside it they left
  // the box's text cut in the half of the frame the panel gets.
  auto* genres = new QHBoxLayout;
  genres->setContentsMargins(20, 0, 0, 0);
  genres->addWidget(html_);
  genres->addWidget(typePdf_);
  genres->addStretch();
  ge->addWidget(versionImp_, 0, 0);
  ge->addLayout(genres, 1, 0);
  ge->addWidget(imageEmail_, 2, 0);
  ge->addWidget(ajuster_, 3, 0);
  gauche->addWidget(panelEmail_);
  gauche->addStretch();

  panelFormat_ = Panneau(this, "PanelFormat");
  auto* gf = new QGridLayout(panelFormat_);
  gf->setContentsMargins(0, 0, 0, 0);
  titreFormat_ = new QLabel(Q(VclQrImprimanteFormat) + " :", panelFormat_);
  // The title above the formats, which take the panel's width.
  gf->addWidget(titreFormat_, 0, 0, 1, 2);
  // The position in these arrays is the value stored in the picture's Format: 0 for A5, 1 for A4,
  // 2 for A3 and 3 for the custom size that cible::OrientationImposee and ActiverTailles test for.
  const char* noms[4] = {"RB_A5", "RB_A4", "RB_A3", "RB_Personnalise"};
  const QString legendes[4] = {QStringLiteral("A5"), QStringLiteral("A4"), QStringLiteral("A3"),
                               Q(VclQrImprimantePersonnalise)};
  // The custom format on a line of its own, above the sizes it opens: the
  // four side by side left the mail choices too little of the frame.
  auto* ligne = new QHBoxLayout;
  for (uint8_t f = 0; f < 4; ++f) {
    formats_[f] = new QRadioButton(legendes[f], panelFormat_);
    formats_[f]->setObjectName(noms[f]);
    if (f < 3) ligne->addWidget(formats_[f]);
    connect(formats_[f], &QRadioButton::clicked, this, [this, f] { ClicFormat(f); });
  }
  ligne->addStretch();
  gf->addLayout(ligne, 1, 0, 1, 2);
  auto* perso = new QHBoxLayout;
  perso->addWidget(formats_[3]);
  perso->addStretch();
  gf->addLayout(perso, 2, 0, 1, 2);
  panelTaille_ = Panneau(panelFormat_, "PanelTaille");
  auto* gt = new QGridLayout(panelTaille_);
  gt->setContentsMargins(0, 0, 0, 0);
  labelX_ = new QLabel(Q(VclQrImprimanteL), panelTaille_);
  labelY_ = new QLabel(Q(VclQrImprimanteH), panelTaille_);
  tailleX_ = new QLineEdit(panelTaille_);
  tailleY_ = new QLineEdit(panelTaille_);
  tailleX_->setObjectName("EditTailleImageX");
  tailleY_->setObjectName("EditTailleImageY");
  uniteX_ = new QComboBox(panelTaille_);
  uniteY_ = new QComboBox(panelTaille_);
  uniteX_->setObjectName("ComboTailleImageX");
  uniteY_->setObjectName("ComboTailleImageY");
  for (QLineEdit* e : {tailleX_, tailleY_}) {
    // Typed through the in-place numeric entry opened on a click.
    e->setReadOnly(true);
    e->setFixedWidth(56);
    // The click is caught by eventFilter, which opens the entry.
    e->installEventFilter(this);
  }
  gt->addWidget(labelX_, 0, 0);
  gt->addWidget(tailleX_, 0, 1);
  gt->addWidget(uniteX_, 0, 2);
  gt->addWidget(labelY_, 1, 0);
  gt->addWidget(tailleY_, 1, 1);
  gt->addWidget(uniteY_, 1, 2);
  gt->setColumnStretch(3, 1);
  gf->addWidget(panelTaille_, 3, 0, 1, 2);
  gf->setRowStretch(4, 1);
  corps->addWidget(panelFormat_, 1);

  // This signal also fires when the code sets the value, which is why the display methods change
  // the box through SansSignal.
  connect(copies_, &QSpinBox::valueChanged, this, [this](int n) {
    if (auto* c = CibleImprimante()) c->OptionsImprimante().Copies = n;
  });
  connect(triees_, &QCheckBox::clicked, this, [this](bool coche) {
    if (auto* c = CibleImprimante()) c->OptionsImprimante().CopiesTriees = coche;
  });
  // The position in the box is the position in Papiers, since AfficherImprimante fills one from
  // the other in order. The test on the size covers a list that has changed since.
  connect(papier_, &QComboBox::activated, this, [this](int i) {
    auto* c = CibleImprimante();
    if (!c || i < 0 || size_t(i) >= c->OptionsImprimante().Papiers.size()) return;
    TOptionsCibleImprimante& o = c->OptionsImprimante();
    // Picking the paper already in use applies and notifies nothing.
    if (o.Papiers[size_t(i)].second == o.FormatPapier) return;
    o.FormatPapier = o.Papiers[size_t(i)].second;
    // Applied before the two notifications, so that the screen computes with the printer already
    // on the new paper.
    c->AppliquerReglages();
    Notifier(SurChangementPapier);
    Notifier(surFormat_);
  });
  connect(configurer_, &QPushButton::clicked, this, [this] { ClicConfigurerImprimante(); });
  // Shared by both unit boxes: the index is the unit, 0 for millimetres and 1 for pixels, and it
  // holds for the width and the height together. The stored sizes are in pixels, so redisplaying
  // them is enough to convert, and the second box follows.
  auto unite = [this](int i) {
    TRenduImage* r = RenduImageActif();
    if (!r || i < 0) return;
    r->UnitePerso = uint8_t(i);
    AfficherTailles(*r, false);
  };
  connect(uniteX_, &QComboBox::activated, this, unite);
  connect(uniteY_, &QComboBox::activated, this, unite);
  // The mail's printable document and its picture in the editor: ticking
  // one may tick the other, whose box then shows its option again.
  auto documentOuImage = [this](void (*cocher)(TOptionsCibleEmail&, bool), QCheckBox* autre,
                                bool TOptionsCibleEmail::*optionAutre) {
    return [this, cocher, autre, optionAutre](bool coche) {
      auto* m = CibleEmail();
      if (!m) return;
      cocher(m->OptionsEmail(), coche);
      SansSignal<QCheckBox>(autre, [&](QCheckBox* c) { c->setChecked(m->OptionsEmail().*optionAutre); });
      // Adjusting concerns the picture in the editor, so its box follows that option, which the
      // rule may just have changed.
      ajuster_->setEnabled(m->OptionsEmail().ApercuDansEditeur);
      ActualiserTypesDocument();
    };
  };
  connect(versionImp_, &QCheckBox::clicked, this,
          documentOuImage(cible::CocherDocumentMail, imageEmail_, &TOptionsCibleEmail::ApercuDansEditeur));
  connect(imageEmail_, &QCheckBox::clicked, this,
          documentOuImage(cible::CocherImageMail, versionImp_, &TOptionsCibleEmail::DocumentImprimable));
  connect(ajuster_, &QCheckBox::clicked, this, [this](bool coche) {
    if (auto* m = CibleEmail()) m->OptionsEmail().AjusterDansEditeur = coche;
  });
  // Reads the two buttons instead of taking a parameter, so one handler serves both: 0 is mhtml, 1
  // is pdf.
  auto typeDocument = [this] {
    auto* m = CibleEmail();
    if (!m) return;
    if (html_->isChecked()) m->OptionsEmail().TypeDocument = 0;
    else if (typePdf_->isChecked()) m->OptionsEmail().TypeDocument = 1;
  };
  connect(html_, &QRadioButton::clicked, this, typeDocument);
  connect(typePdf_, &QRadioButton::clicked, this, typeDocument);
  connect(unDoc_, &QCheckBox::clicked, this, [this](bool coche) {
    if (auto* p = CiblePDF()) p->OptionsPDF().UnDocumentParRessource = coche;
  });
  connect(ouverture_, &QCheckBox::clicked, this, [this](bool coche) {
    if (auto* p = CiblePDF()) p->OptionsPDF().OuvertureDossier = coche;
  });

  // The panels stay hidden until ActualiserCible shows those of the current kind.
  for (QWidget* w : {panelImprimante_, panelPDF_, panelEmail_, panelFormat_}) w->hide();
}

// Null before Initialiser has given a list, and when the current kind is 0.
TCibleRapport* TFrameImpGrilleCible::CibleActive() const {
  return cibles_ && CibleCourante ? cibles_->Cible(CibleCourante) : nullptr;
}
// The cast gives null both for an empty place in the list and for a target of another class, so
// the callers have a single test to make. The three lookups below work the same way.
TCibleRapportImprimante* TFrameImpGrilleCible::CibleImprimante() const {
  return cibles_ ? dynamic_cast<TCibleRapportImprimante*>(cibles_->Cible(kCibleImprimante)) : nullptr;
}
TCibleRapportMailImprimante* TFrameImpGrilleCible::CibleEmail() const {
  return cibles_ ? dynamic_cast<TCibleRapportMailImprimante*>(cibles_->Cible(kCibleMail)) : nullptr;
}
TCibleRapportPDF* TFrameImpGrilleCible::CiblePDF() const {
  return cibles_ ? dynamic_cast<TCibleRapportPDF*>(cibles_->Cible(kCiblePDF)) : nullptr;
}
TCibleRapportEcran* TFrameImpGrilleCible::CibleEcran() const {
  return cibles_ ? dynamic_cast<TCibleRapportEcran*>(cibles_->Cible(kCiblePublication)) : nullptr;
}
// The range is tested before the list is asked, so a kind outside 1 to 4 never reaches it.
bool TFrameImpGrilleCible::CibleDisponible(uint8_t genre) const {
  return cibles_ && genre >= 1 && genre <= 4 && cibles_->Cible(genre);
}

// Points into the options of the current target, so what the size controls write is stored there
// at once. It is null for the printer, which has a paper and no picture; the callers take null as
// nothing to edit.
TRenduImage* TFrameImpGrilleCible::RenduImageActif() const {
  switch (CibleCourante) {
    case kCibleMail:
      return CibleEmail() ? &CibleEmail()->OptionsEmail().RenduImage : nullptr;
    case kCiblePDF:
      return CiblePDF() ? &CiblePDF()->OptionsPDF().RenduImage : nullptr;
    case kCiblePublication:
      return CibleEcran() ? &CibleEcran()->OptionsImage().RenduImage : nullptr;
    default:
      return nullptr;
  }
}

// Without a picture, as for the printer, it returns false with portrait at true.
bool TFrameImpGrilleCible::OrientationImposee(bool& portrait) const {
  portrait = true;
  const TRenduImage* r = RenduImageActif();
  return r && cible::OrientationImposee(*r, portrait);
}

// Null for the publication, which has no button; the loops that set the buttons go through the
// three other kinds.
QRadioButton* TFrameImpGrilleCible::BoutonGenre(uint8_t genre) const {
  return genre == kCibleImprimante ? rbImprimante_ : genre == kCibleMail ? rbEmail_ : genre == kCiblePDF ? rbPDF_
                                                                                                          : nullptr;
}

// A positive DpiEcran takes precedence over the resolution of the main screen.
int32_t TFrameImpGrilleCible::Dpi() const { return DpiEcran > 0 ? DpiEcran : ResolutionEcranPrincipal(); }

// The mail target prints through the printer options the frame gave it:
// without a printer target it has no device to read or set.
void TFrameImpGrilleCible::AppliquerCible() const {
  TCibleRapport* c = CibleActive();
  // mailAvecImprimante_ is set by Initialiser when both targets exist; LireCible keeps to the same
  // condition.
  if (c && (CibleCourante != kCibleMail || mailAvecImprimante_)) c->AppliquerReglages();
}
void TFrameImpGrilleCible::LireCible() const {
  TCibleRapport* c = CibleActive();
  if (c && (CibleCourante != kCibleMail || mailAvecImprimante_)) c->LireReglages();
}

// Keeps the address of the list, which must therefore live as long as the frame uses it. Neither
// callback is called here and the panels do not change: the screen calls ActualiserCible to show
// them.
void TFrameImpGrilleCible::Initialiser(TListeCibleRapport& cibles, std::function<void()> surChangementFormat,
                                       std::function<void()> surChangementCible) {
  cibles_ = &cibles;
  surFormat_ = std::move(surChangementFormat);
  surCible_ = std::move(surChangementCible);
  const bool publication = CibleDisponible(kCiblePublication);
  titre_->setText("  " + Q(publication ? FrameImpressionGrilleCibleTailleImageEDTPublication : VclQrImprimanteTypeDeSortie) +
                  " :");
  if (!publication) {
    rbImprimante_->setText(Q(VclQrImprimanteSortieImprimante));
    rbEmail_->setText(Q(VclQrImprimanteSortieEmail));
    rbPDF_->setText(Q(VclQrImprimanteSortiePdf));
  }
  const TJeuxCouleurs jeu = ServicesApplicationToolkit().GetJeuxCouleurs();
  if (!jeu.EstVide()) {
    // The label's parent is the bar, which has no member of its own.
    QPalette p = titre_->parentWidget()->palette();
    p.setColor(QPalette::Window, CouleurImp(jeu.Teinte(5)));
    titre_->parentWidget()->setPalette(p);
  }
  // A kind is offered when the list has its target and the user has the right. The answer is kept
  // as the visibility of the buttons, which Charger reads later.
  const bool imprimante = CibleDisponible(kCibleImprimante) && Droit(kCibleImprimante);
  const bool email = CibleDisponible(kCibleMail) && Droit(kCibleMail);
  const bool pdf = CibleDisponible(kCiblePDF) && Droit(kCiblePDF);
  rbImprimante_->setVisible(imprimante);
  rbEmail_->setVisible(email);
  rbPDF_->setVisible(pdf);
  // A kind still at 0 starts as the printer, then goes through the same fallback as a saved one.
  CibleCourante = cible::GenreOffert(CibleCourante ? CibleCourante : kCibleImprimante, imprimante, email, pdf);
  // A publication's list holds its picture target alone.
  if (CibleCourante == kCibleAucune && publication) CibleCourante = kCiblePublication;
  for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF})
    SansSignal<QRadioButton>(BoutonGenre(g), [&](QRadioButton* r) { r->setChecked(CibleCourante == g); });
  // Reset first, since a second call may bring a list without a printer. The mail target receives
  // a pointer to the printer target's own options, so both work on the same copies and paper. It
  // has to be done before AppliquerCible, which skips a mail target that has no printer options.
  mailAvecImprimante_ = false;
  if (CibleEmail() && CibleImprimante()) {
    CibleEmail()->FixerOptionsImprimante(&CibleImprimante()->OptionsImprimante());
    mailAvecImprimante_ = true;
  }
  AppliquerCible();
}

void TFrameImpGrilleCible::Charger(const TProprietes& p) {
  // A missing value or one outside 1 to 4 becomes the printer.
  const int32_t genre = p.LireInteger("CibleCourante", 0);
  CibleCourante = genre >= 1 && genre <= 4 ? uint8_t(genre) : kCibleImprimante;
  // Called before Initialiser, it keeps the kind as read and leaves the check to that method.
  // Afterwards the check relies on isHidden, as isVisible would also be false while the window is
  // not yet shown. The panels are not refreshed here: ActualiserCible does that.
  if (!cibles_) return;
  // The saved kind may be one the user may no longer use.
  CibleCourante = cible::GenreOffert(CibleCourante, !rbImprimante_->isHidden(), !rbEmail_->isHidden(),
                                     !rbPDF_->isHidden());
  if (CibleCourante == kCibleAucune && CibleDisponible(kCiblePublication)) CibleCourante = kCiblePublication;
  for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF})
    SansSignal<QRadioButton>(BoutonGenre(g), [&](QRadioButton* r) { r->setChecked(CibleCourante == g); });
}

void TFrameImpGrilleCible::Sauver(TProprietes& p) const {
  int32_t genre = CibleCourante;
  // Written under the key that Charger reads.
  p.EchangerInteger("CibleCourante", genre, kEcrireOptions);
}

// Brings the whole frame in line with CibleCourante. It reads the target's settings back first,
// hides every panel, then shows and fills those of the kind, and notifies the screen at the end.
void TFrameImpGrilleCible::ActualiserCible() {
  LireCible();
  for (QWidget* w : {panelImprimante_, panelPDF_, panelEmail_, panelFormat_}) w->hide();
  // Shown again each time, because the publication case below hides the title and the formats.
  titreFormat_->show();
  for (QRadioButton* f : formats_) f->show();
  TRenduImage* rendu = RenduImageActif();
  switch (CibleCourante) {
    case kCibleImprimante:
      panelImprimante_->show();
      // It notifies surFormat_ itself, so that callback runs twice for the printer, here and at
      // the end; it must bear being repeated.
      AfficherImprimante();
      break;
    case kCibleMail:
      if (auto* m = CibleEmail()) {
        panelEmail_->show();
        panelFormat_->show();
        const TOptionsCibleEmail& o = m->OptionsEmail();
        SansSignal<QCheckBox>(versionImp_, [&](QCheckBox* c) { c->setChecked(o.DocumentImprimable); });
        SansSignal<QCheckBox>(imageEmail_, [&](QCheckBox* c) { c->setChecked(o.ApercuDansEditeur); });
        SansSignal<QCheckBox>(ajuster_, [&](QCheckBox* c) { c->setChecked(o.AjusterDansEditeur); });
        // No blocker is needed: these buttons are wired to clicked, which setChecked does not
        // emit.
        html_->setChecked(o.TypeDocument == 0);
        typePdf_->setChecked(o.TypeDocument == 1);
        ajuster_->setEnabled(o.ApercuDansEditeur);
        ActualiserTypesDocument();
      }
      break;
    case kCiblePDF:
      if (auto* p = CiblePDF()) {
        panelPDF_->show();
        panelFormat_->show();
        // The screen decides through this flag whether one document per resource makes sense for
        // what it prints.
        unDoc_->setVisible(AvecUnDocumentParRessource);
        SansSignal<QCheckBox>(unDoc_, [&](QCheckBox* c) { c->setChecked(p->OptionsPDF().UnDocumentParRessource); });
        SansSignal<QCheckBox>(ouverture_, [&](QCheckBox* c) { c->setChecked(p->OptionsPDF().OuvertureDossier); });
      }
      break;
    case kCiblePublication:
      // The picture size alone, without the paper formats.
      panelFormat_->setVisible(rendu != nullptr);
      titreFormat_->hide();
      for (QRadioButton* f : formats_) f->hide();
      break;
    default:
      break;
  }
  if (rendu) {
    if (CibleCourante != kCiblePublication) AfficherFormat(*rendu);
    else AfficherTailles(*rendu, false);
    // The sizes can be edited for the custom format, and in every case for a publication, whose
    // formats are hidden.
    ActiverTailles(CibleCourante == kCiblePublication || rendu->Format == 3);
  }
  Notifier(surCible_);
  Notifier(surFormat_);
}

void TFrameImpGrilleCible::ActualiserTypesDocument() {
  const auto* m = CibleEmail();
  // The choice between mhtml and pdf concerns the attached document, so it is greyed when the mail
  // has none or there is no mail target.
  const bool actif = m && m->OptionsEmail().DocumentImprimable;
  html_->setEnabled(actif);
  typePdf_->setEnabled(actif);
}

void TFrameImpGrilleCible::AfficherImprimante() {
  Notifier(surFormat_);
  TCibleRapportImprimante* c = CibleImprimante();
  if (!c) return;
  TOptionsCibleImprimante& o = c->OptionsImprimante();
  const QString nom = c->Imprimante().printerName();
  // A printer without a name is shown with the PDF label.
  nomImprimante_->setText(nom.isEmpty() ? Q(VclQrImprimanteSortiePdf) : nom);
  // The box shows the count within its limits while the option keeps its value: with Copies at 0
  // the box says 1 and, signals being blocked, the 0 is not overwritten.
  SansSignal<QSpinBox>(copies_, [&](QSpinBox* s) { s->setValue(std::clamp(o.Copies, 1, 999)); });
  SansSignal<QCheckBox>(triees_, [&](QCheckBox* t) { t->setChecked(o.CopiesTriees); });
  SansSignal<QComboBox>(papier_, [&](QComboBox* p) {
    p->clear();
    // A paper that is not in the list shows the first entry, without changing FormatPapier.
    int choisi = 0;
    for (size_t i = 0; i < o.Papiers.size(); ++i) {
      p->addItem(QString::fromStdString(o.Papiers[i].first));
      if (o.Papiers[i].second == o.FormatPapier) choisi = int(i);
    }
    if (p->count()) p->setCurrentIndex(choisi);
  });
  // Sends the options to the printer, so that it matches what has just been shown.
  c->AppliquerReglages();
}

void TFrameImpGrilleCible::AfficherFormat(TRenduImage& rendu) {
  for (uint8_t f = 0; f < 4; ++f)
    SansSignal<QRadioButton>(formats_[f], [&](QRadioButton* r) { r->setChecked(rendu.Format == f); });
  AfficherTailles(rendu, false);
}

void TFrameImpGrilleCible::AfficherTailles(TRenduImage& rendu, bool arrondi) {
  for (QComboBox* u : {uniteX_, uniteY_})
    SansSignal<QComboBox>(u, [&](QComboBox* c) {
      c->clear();
      c->addItems({Q(FrameImpressionGrilleCibleMm), Q(FrameImpressionGrilleCiblePx)});
      // Any unit other than 0 is shown as pixels, in agreement with the test made for the sizes
      // below.
      c->setCurrentIndex(rendu.UnitePerso == 0 ? 0 : 1);
    });
  // Showing the sizes also corrects them: a value outside the limits is brought back in the
  // picture itself, not just in the fields.
  rendu.FixerLargeur(cible::BornerTaille(rendu.LargeurPerso));
  rendu.FixerHauteur(cible::BornerTaille(rendu.HauteurPerso));
  const bool mm = rendu.UnitePerso == 0;
  tailleX_->setText(QString::number(mm ? cible::PixelsVersMm(rendu.LargeurPerso, Dpi(), arrondi) : rendu.LargeurPerso));
  tailleY_->setText(QString::number(mm ? cible::PixelsVersMm(rendu.HauteurPerso, Dpi(), arrondi) : rendu.HauteurPerso));
}

void TFrameImpGrilleCible::ActiverTailles(bool actif) {
  // The list's type is spelled out because the six pointers are of different classes, which a
  // plain braced list could not hold.
  for (QWidget* w : std::initializer_list<QWidget*>{tailleX_, tailleY_, uniteX_, uniteY_, labelX_, labelY_})
    w->setEnabled(actif);
}

void TFrameImpGrilleCible::ClicGenre() {
  // The buttons are already updated when the click arrives, so their state gives the new kind; if
  // none is checked the current one stays.
  CibleCourante = rbImprimante_->isChecked() ? kCibleImprimante
                  : rbPDF_->isChecked()      ? kCiblePDF
                  : rbEmail_->isChecked()    ? kCibleMail
                                             : CibleCourante;
  ActualiserCible();
}

void TFrameImpGrilleCible::ClicFormat(uint8_t format) {
  TRenduImage* r = RenduImageActif();
  if (!r) return;
  // The format is stored and applied before the screen is told, so that its callbacks read the new
  // one. The size fields open for format 3 and are greyed for the others.
  r->Format = format;
  AppliquerCible();
  ActiverTailles(format == 3);
  Notifier(surCible_);
  Notifier(surFormat_);
}

void TFrameImpGrilleCible::ClicConfigurerImprimante() {
  TCibleRapportImprimante* c = CibleImprimante();
  if (!c) return;
  // The dialog opens on the printer itself, so the frame's options are sent to it first; otherwise
  // it would show older settings.
  c->AppliquerReglages();
  if (DialogueImprimante()(c->Imprimante(), this)) {
    // LireReglages brings the dialog's settings back into the options, and its true result
    // triggers the paper notification before the panel is shown again.
    if (c->LireReglages()) Notifier(SurChangementPapier);
    AfficherImprimante();
  }
  QPrinter& imp = c->Imprimante();
  const int32_t dpi = imp.resolution();
  // The printable area starts at the margins the device imposes, so its left and top are those
  // margins in pixels at this resolution: 100 pixels at 600 dpi is about 4.2 mm. They are read
  // again even when the dialog was cancelled.
  const QRect page = imp.pageLayout().paintRectPixels(dpi);
  c->OptionsImprimante().LireMargesPeripherique(page.left(), page.top(), dpi, dpi);
  Notifier(surCible_);
}

// Brings the box in line with a count changed elsewhere than in the box, then applies it. It does
// nothing unless the printer is the current kind.
void TFrameImpGrilleCible::ActualiserCopies() {
  TCibleRapportImprimante* c = CibleImprimante();
  if (CibleCourante != kCibleImprimante || !c) return;
  const int32_t n = c->OptionsImprimante().Copies;
  if (copies_->value() != n) SansSignal<QSpinBox>(copies_, [&](QSpinBox* s) { s->setValue(std::clamp(n, 1, 999)); });
  c->AppliquerReglages();
}

bool TFrameImpGrilleCible::AppliquerTaille(bool largeur, const QString& texte) {
  TRenduImage* r = RenduImageActif();
  int32_t valeur = 0;
  bool ok = false;
  // Read as 64 bits so that a number too large for int32_t is seen and refused rather than
  // truncated. Empty text or text that is not a whole number leaves ok at false. In all these
  // cases the method returns false with the size untouched.
  const qlonglong lu = texte.trimmed().toLongLong(&ok);
  if (!r || !ok || lu < 0 || lu > std::numeric_limits<int32_t>::max()) return false;
  valeur = int32_t(lu);
  // The conversion comes before the clamp, whose limits are in pixels.
  if (r->UnitePerso == 0) valeur = cible::MmVersPixels(valeur, Dpi());
  valeur = cible::BornerTaille(valeur);
  if (largeur) r->FixerLargeur(valeur);
  else r->FixerHauteur(valeur);
  // The field shows the size as stored, not as typed, so a value brought back to a limit is
  // visible at once. Rounding matters here: at 96 dpi a typed 53 mm would otherwise reappear as
  // 52.
  const int32_t pixels = largeur ? r->LargeurPerso : r->HauteurPerso;
  (largeur ? tailleX_ : tailleY_)
      ->setText(QString::number(r->UnitePerso == 0 ? cible::PixelsVersMm(pixels, Dpi(), true) : pixels));
  AppliquerCible();
  Notifier(surFormat_);
  return true;
}

void TFrameImpGrilleCible::EditerTaille(bool largeur) {
  QLineEdit* edit = largeur ? tailleX_ : tailleY_;
  // Nothing opens without a picture, or when the field is greyed because a fixed format is chosen.
  if (!RenduImageActif() || !edit->isEnabled()) return;
  QString texte = edit->text();
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // A false return leaves the size as it was and notifies nothing; otherwise touche tells which
  // key ended the entry.
  if (!SaisirNombre(edit, texte, QStringLiteral("####"), touche)) return;
  if (!AppliquerTaille(largeur, texte)) return;
  // Tab leads from the width to the height, whose entry runs inside this call, then from the
  // height to the unit box. The width's own notification below waits until the height is done and
  // comes even if that second entry is given up.
  if (touche == TypeToucheDeValidation::tvTabulationAvant) {
    if (largeur) EditerTaille(false);
    else uniteX_->setFocus(Qt::TabFocusReason);
  }
  Notifier(surCible_);
}

bool TFrameImpGrilleCible::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && (objet == tailleX_ || objet == tailleY_) &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    const bool largeur = objet == tailleX_;
    // The entry runs its own loop: it opens once this release is handled.
    QMetaObject::invokeMethod(this, [this, largeur] { EditerTaille(largeur); }, Qt::QueuedConnection);
    // The release is consumed, so the field does not handle it as well.
    return true;
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

}  // namespace vt
