#include "screens/settings/preferences/PreferenceCouleur.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/VisibiliteCours.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

QColor Couleur(TCouleur c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QIcon Pastille(TCouleur c) {
  QPixmap pm(15, 13);
  pm.fill(Couleur(c));
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.drawRect(0, 0, 14, 12);
  return QIcon(pm);
}

// The main work group's default set, and the windows' and course sheet's.
constexpr int32_t JeuPrincipalParDefaut = 3;
constexpr int32_t JeuFenetresParDefaut = 0;

int32_t IndiceJeu(const std::string& nom) {
  for (int32_t i = 0; i < NombreJeuxCouleurs; ++i)
    if (JeuCouleurs(i).nom == nom) return i;
  return -1;
}

}  // namespace

const std::vector<TypeCouleurPeriode>& CouleursPeriodeActive() {
  static const std::vector<TypeCouleurPeriode> couleurs = {
      {&EcrPreferenceCouleurBlanc, 0xF0F0F0}, {&EcrPreferenceCouleurMarron, 0xC3D6E4},
      {&EcrPreferenceCouleurOrange, 0xBDE2FA}, {&EcrPreferenceCouleurRose, 0xFCDAFF},
      {&EcrPreferenceCouleurVertEau, 0xFDFFDA}, {&EcrPreferenceCouleurVioline, 0xFCD1DE}};
  return couleurs;
}

int32_t IndiceCouleurPeriode(uint32_t couleur) {
  const auto& c = CouleursPeriodeActive();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i].couleur == couleur) return int32_t(i);
  return -1;
}

std::function<TGroupeDeTravail*()>& PortGroupePrincipal() {
  static std::function<TGroupeDeTravail*()> f;
  return f;
}

// ---- The preview ------------------------------------------------------------------------------------

TFrameDemoCouleurs::TFrameDemoCouleurs(const TJeuxCouleurs& jeu, QWidget* parent) : QWidget(parent), jeu_(jeu) {
  setObjectName("FrameDemoCouleurs");
}

void TFrameDemoCouleurs::paintEvent(QPaintEvent*) {
  if (jeu_.EstVide()) return;
  QPainter p(this);
  const QRect r = rect();
  p.fillRect(r, Couleur(jeu_.Teinte(4)));
  // The title band and the tabs.
  QRect titre(6, 6, r.width() - 12, 22);
  p.fillRect(titre, Couleur(jeu_.Teinte(6)));
  p.setPen(Qt::white);
  p.drawText(titre.adjusted(6, 0, 0, 0), Qt::AlignVCenter, Q(FrameDemoCouleurPanelTitre));
  // The sample list: titles, a subject, a teacher, weeks, the total.
  struct Ligne {
    QString texte, duree;
    bool gras, blanc;
  };
  const std::vector<Ligne> lignes = {
      {Q(FrameDemoCouleurNomMatiere), "50h00", true, true}, {"M. DUPONT", "30h00", true, false},
      {"31", "5h00", true, false}, {"32", "5h00", true, false}, {"33", "5h00", true, false},
      {"34", "5h00", true, false}, {"", "1h00", false, true}, {"", "2h00", false, true},
      {"", "2h00", false, true}, {"41", "4h00", true, false}, {Q(FrameDemoCouleurLigneTotal), "100h00", true, true}};
  const int hauteur = 17;
  QRect liste(6, titre.bottom() + 8, r.width() - 12, hauteur * int(lignes.size() + 1));
  p.fillRect(liste, Qt::white);
  QRect entete(liste.left(), liste.top(), liste.width(), hauteur);
  p.fillRect(entete, Couleur(jeu_.Teinte(5)));
  p.setPen(Qt::white);
  p.drawText(entete.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(SupConstMatière2));
  for (size_t i = 0; i < lignes.size(); ++i) {
    const Ligne& l = lignes[i];
    QRect ligne(liste.left(), liste.top() + hauteur * int(i + 1), liste.width(), hauteur);
    p.fillRect(ligne, l.blanc ? QColor(Qt::white) : Couleur(jeu_.Teinte(i % 2 ? 2 : 3)));
    QFont f = font();
    f.setBold(l.gras);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(ligne.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft, l.texte);
    p.drawText(ligne.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, l.duree);
  }
  p.setPen(Couleur(jeu_.Teinte(7)));
  p.drawRect(liste.adjusted(0, 0, -1, -1));
  // A button.
  QRect bouton(r.width() - 96, liste.bottom() + 10, 90, 24);
  p.setBrush(Couleur(jeu_.Teinte(3)));
  p.drawRoundedRect(bouton, 5, 5);
  p.setPen(Qt::black);
  p.drawText(bouton, Qt::AlignCenter, Q(FrameDemoCouleurButton));
}

// ---- The page ---------------------------------------------------------------------------------------

TFramePreferenceCouleur::TFramePreferenceCouleur(QWidget* parent) : QWidget(parent) {
  setObjectName("FramePreferenceCouleur");
  auto* titre = new TQLSkinPanelTitre(this);
  titre->setObjectName("PanelTitre");
  titre->SetCaption(Q(EcrPreferenceCouleurPanelTitre));
  titre->setGeometry(0, 0, 640, 24);
  auto* choix = new QLabel(Q(EcrPreferenceCouleurChoixCouleur), this);
  choix->setObjectName("LabelChoixCouleurs");
  choix->setGeometry(8, 32, 300, 18);
  conteneur_ = new QWidget(this);
  conteneur_->setObjectName("PanelContainer");
  conteneur_->setGeometry(8, 54, 300, 110);
  auto* bouton = new QPushButton(Q(EcrPreferenceCouleurCouleurParDefaut), this);
  bouton->setObjectName("ButtonCouleursParDefaut");
  bouton->setGeometry(8, 170, 180, 26);
  defaut_ = bouton;
  auto* libellePeriode = new QLabel(Q(EcrPreferenceCouleurChoixCouleurPeriodeActive), this);
  libellePeriode->setObjectName("LabelChoixCouleurPeriodeActive");
  libellePeriode->setGeometry(8, 212, 300, 18);
  auto* reglette = new QLabel(Q(EcrPreferenceCouleurReglettePeriodeActive), this);
  reglette->setObjectName("LabelPeriodeActive");
  reglette->setGeometry(8, 234, 150, 22);
  periode_ = new QComboBox(this);
  periode_->setObjectName("CBChoixCouleurPeriode");
  periode_->setGeometry(160, 234, 148, 22);
  for (const TypeCouleurPeriode& c : CouleursPeriodeActive()) periode_->addItem(Pastille(c.couleur), Q(*c.texte));
  periode_->setCurrentIndex(IndiceCouleurPeriode(ParametresUtilisateur().CouleurFondPeriode()));
  connect(periode_, &QComboBox::activated, this, [](int i) {
    if (i >= 0 && size_t(i) < CouleursPeriodeActive().size())
      ParametresUtilisateur().DefinirCouleurFondPeriode(CouleursPeriodeActive()[size_t(i)].couleur);
  });
  demo_ = new QWidget(this);
  demo_->setObjectName("PanelDemo");
  demo_->setGeometry(330, 54, 300, 300);
  nomCouleur_ = new QLabel(Q(EcrPreferenceCouleurApercuCouleur), this);
  nomCouleur_->setObjectName("LabelNomCouleur");
  nomCouleur_->setGeometry(330, 32, 300, 18);

  int32_t haut = 4;
  if (PortGroupePrincipal()) principal_ = PortGroupePrincipal()();
  if (principal_) {
    if (principal_->EstCourant()) {
      noteePrincipal_ = principal_->GetJeuxCouleurs().nom;
      notee_ = true;
    }
    if (principal_->EstAccessible()) {
      AjouterRangee(haut, SupConstEcranPrincipal, "IDSKINGT", principal_->GetJeuxCouleurs().nom);
      haut = 25;
    }
  }
  TFicheOnglets* fiche = Fiche();
  AjouterRangee(haut + 10, SupConstFenetre, "IDSKINGRIS", fiche ? fiche->JeuxCouleursFenetre.nom : std::string());
  AjouterRangee(haut + 41, EcrFicheCours, "IDSKINFC", fiche ? fiche->JeuxCouleursFicheCours.nom : std::string());

  connect(bouton, &QPushButton::clicked, this, [this] {
    if (principal_) {
      principal_->SetJeuxCouleurs(JeuCouleurs(JeuPrincipalParDefaut));
      Selectionner("IDSKINGT", JeuCouleurs(JeuPrincipalParDefaut).nom);
    }
    const TJeuxCouleurs gris = JeuCouleurs(JeuFenetresParDefaut);
    if (TFicheOnglets* f = Fiche()) {
      f->JeuxCouleursFenetre = gris;
      f->JeuxCouleursFicheCours = gris;
      f->Modifications |= TFicheOnglets::ModifCouleursFenetre | TFicheOnglets::ModifCouleursFicheCours;
    }
    Selectionner("IDSKINGRIS", gris.nom);
    Selectionner("IDSKINFC", gris.nom);
    Apercevoir(gris);
    ParametresUtilisateur().DefinirCouleurFondPeriode(0xF0F0F0);
    periode_->setCurrentIndex(0);
  });
}

TFramePreferenceCouleur::~TFramePreferenceCouleur() {
  if (notee_ && principal_ && principal_->GetJeuxCouleurs().nom != noteePrincipal_)
    if (TFicheOnglets* f = Fiche()) f->Modifications |= TFicheOnglets::ModifCouleursPrincipales;
}

TFicheOnglets* TFramePreferenceCouleur::Fiche() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (auto* f = dynamic_cast<TFicheOnglets*>(w)) return f;
  return nullptr;
}

QComboBox* TFramePreferenceCouleur::Combo(const char* nom) const {
  for (const Rangee& r : rangees_)
    if (r.combo->objectName() == nom) return r.combo;
  return nullptr;
}

void TFramePreferenceCouleur::Selectionner(const char* nom, const std::string& jeu) {
  if (QComboBox* c = Combo(nom)) c->setCurrentIndex(IndiceJeu(jeu));
}

void TFramePreferenceCouleur::AjouterRangee(int32_t haut, const TChaineRessource& texte, const char* nom,
                                           const std::string& jeu) {
  auto* radio = new QRadioButton(Q(texte), conteneur_);
  radio->setGeometry(5, haut, 130, 20);
  radio->setFocusPolicy(Qt::NoFocus);
  auto* combo = new QComboBox(conteneur_);
  combo->setObjectName(nom);
  combo->setGeometry(conteneur_->width() - 155, haut, 150, 20);
  combo->setMaxVisibleItems(20);
  for (int32_t i = 0; i < NombreJeuxCouleurs; ++i) {
    const TJeuxCouleurs j = JeuCouleurs(i);
    combo->addItem(Pastille(j.Teinte(6)), Q(j.nom));
  }
  combo->setCurrentIndex(IndiceJeu(jeu));
  if (rangees_.empty()) radio->setChecked(true);
  rangees_.push_back({radio, combo});
  connect(radio, &QRadioButton::clicked, combo, [combo] { combo->setFocus(); });
  connect(combo, &QComboBox::activated, this, [this, combo](int i) { Choisir(combo, i); });
  // Entering a combo ticks its row and previews its set.
  connect(qApp, &QApplication::focusChanged, combo, [this, combo, radio](QWidget*, QWidget* maintenant) {
    if (maintenant != combo) return;
    radio->setChecked(true);
    if (combo->currentIndex() >= 0) Apercevoir(JeuCouleurs(combo->currentIndex()));
  });
}

void TFramePreferenceCouleur::Choisir(QComboBox* combo, int index) {
  if (index < 0 || index >= NombreJeuxCouleurs) return;
  combo->setCurrentIndex(index);
  const TJeuxCouleurs jeu = JeuCouleurs(index);
  const QString nom = combo->objectName();
  TFicheOnglets* f = Fiche();
  if (nom == "IDSKINGT") {
    if (principal_) principal_->SetJeuxCouleurs(jeu);
  } else if (f && nom == "IDSKINGRIS") {
    if (jeu.nom != f->JeuxCouleursFenetre.nom) {
      f->JeuxCouleursFenetre = jeu;
      f->Modifications |= TFicheOnglets::ModifCouleursFenetre;
    }
  } else if (f && nom == "IDSKINFC") {
    if (jeu.nom != f->JeuxCouleursFicheCours.nom) {
      f->JeuxCouleursFicheCours = jeu;
      f->Modifications |= TFicheOnglets::ModifCouleursFicheCours;
    }
  }
  Apercevoir(jeu);
}

void TFramePreferenceCouleur::Apercevoir(const TJeuxCouleurs& jeu) {
  delete apercu_;
  apercu_ = new TFrameDemoCouleurs(jeu, demo_);
  apercu_->setGeometry(0, 0, demo_->width(), demo_->height());
  apercu_->show();
  nomCouleur_->setText(QString("%1 %2").arg(Q(EcrPreferenceCouleurApercuCouleur), Q(jeu.nom)));
}

// Shown, the first row's set is previewed.
void TFramePreferenceCouleur::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!apercu_ && !rangees_.empty() && rangees_.front().combo->currentIndex() >= 0)
    Apercevoir(JeuCouleurs(rangees_.front().combo->currentIndex()));
}

}  // namespace vt
