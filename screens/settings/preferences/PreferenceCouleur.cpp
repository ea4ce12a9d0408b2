/*
 * Builds the colour page of the preferences and the sample that previews a set. A choice in a row
 * goes through Choisir: the main work group is recoloured at once, while the sets of the windows
 * and of the course sheet are written into the enclosing TFicheOnglets with a bit in its
 * Modifications. Each choice, or focus entering a combo, then replaces the preview with a new
 * TFrameDemoCouleurs. A combo's index is also the index given to JeuCouleurs, so the items must
 * keep that order. The period colour is apart from this and goes straight into the user's
 * settings.
 */
#include "screens/settings/preferences/PreferenceCouleur.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/VisibiliteCours.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/users/CommunAdministration.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/AffichagesProduit.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/Skinnable.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// The low byte is red and the third byte blue: 0xC3D6E4 gives red 0xE4, green 0xD6 and blue 0xC3.
QColor Couleur(TCouleur c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

// The outline is drawn one less than the pixmap each way, because a one-pixel pen paints a
// rectangle one pixel wider and taller than its size: 14 by 12 fills exactly 15 by 13.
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

// Looks a set up by its exact name. The -1 for an unknown name can go straight to setCurrentIndex,
// which then leaves the combo without a selection; showEvent relies on this to find the rows still
// to fill.
int32_t IndiceJeu(const std::string& nom) {
  for (int32_t i = 0; i < NombreJeuxCouleurs; ++i)
    if (JeuCouleurs(i).nom == nom) return i;
  return -1;
}

}  // namespace

// The position in this list is the combo's item index, both for reading and for storing. White
// must stay first: the defaults button stores 0xF0F0F0 and selects item 0.
const std::vector<TypeCouleurPeriode>& CouleursPeriodeActive() {
  static const std::vector<TypeCouleurPeriode> couleurs = {
      {&EcrPreferenceCouleurBlanc, 0xF0F0F0}, {&EcrPreferenceCouleurMarron, 0xC3D6E4},
      {&EcrPreferenceCouleurOrange, 0xBDE2FA}, {&EcrPreferenceCouleurRose, 0xFCDAFF},
      {&EcrPreferenceCouleurVertEau, 0xFDFFDA}, {&EcrPreferenceCouleurVioline, 0xFCD1DE}};
  return couleurs;
}

// Only an exact value matches: 0xBDE2FA gives 2, while a stored colour that differs by one unit
// gives -1 and the combo shows no choice.
int32_t IndiceCouleurPeriode(uint32_t couleur) {
  const auto& c = CouleursPeriodeActive();
  for (size_t i = 0; i < c.size(); ++i)
    if (c[i].couleur == couleur) return int32_t(i);
  return -1;
}

// Hands out the one function object by reference, so the program installs its function by
// assigning to the result. It is empty until then, and calling an empty std::function throws, so
// test it first.
std::function<TGroupeDeTravail*()>& PortGroupePrincipal() {
  static std::function<TGroupeDeTravail*()> f;
  return f;
}

// ---- The preview ------------------------------------------------------------------------------------

namespace {

// The sample list's rows: the subject, its teacher, the diploma's weeks, the
// durations alone and the total.
struct TLigneDemo {
  // The kind decides the row's colours, its weight and the column its text goes in.
  enum Genre { Matiere, Professeur, Semaine, Duree, Total } genre;
  QString texte, duree;
};

// Built on the first call and kept, so the two captions stay as they were read then. The list's
// height in the constructor counts on these eleven rows.
const std::vector<TLigneDemo>& LignesDemo() {
  static const std::vector<TLigneDemo> lignes = {
      {TLigneDemo::Matiere, Q(FrameDemoCouleurNomMatiere), "50h00"},
      {TLigneDemo::Professeur, "M. DUPONT", "30h00"},
      {TLigneDemo::Semaine, "31", "5h00"},
      {TLigneDemo::Semaine, "32", "5h00"},
      {TLigneDemo::Semaine, "33", "5h00"},
      {TLigneDemo::Semaine, "34", "5h00"},
      {TLigneDemo::Duree, "", "1h00"},
      {TLigneDemo::Duree, "", "2h00"},
      {TLigneDemo::Duree, "", "2h00"},
      {TLigneDemo::Semaine, "41", "4h00"},
      {TLigneDemo::Total, Q(FrameDemoCouleurLigneTotal), "100h00"}};
  return lignes;
}

// The column a row writes its text in ("Duree" writes only the duration).
const char* ColonneTexte(TLigneDemo::Genre g) {
  // The total also falls in the default case: its caption is handled by the caller before this
  // function is asked. The empty name equals none of the four column names.
  switch (g) {
    case TLigneDemo::Matiere: return "Classes";
    case TLigneDemo::Professeur: return "Professeurs";
    case TLigneDemo::Semaine: return "Classe";
    default: return "";
  }
}

// Paints one cell, and is called for each column with that column's name. The set is read back
// from the list rather than passed in, so the cells follow the skin the list carries.
void DessinerCelluleDemo(TKvdCustomAbstractList* liste, const QString& colonne, int32_t aRow, const QRect& rect) {
  QPainter* p = liste->Canvas();
  const int32_t r = aRow - liste->FixedRows();
  if (!p || r < 0 || r >= int32_t(LignesDemo().size())) return;
  const TLigneDemo& l = LignesDemo()[size_t(r)];
  TJeuxCouleurs jeu;
  TQLSkinListe::CouleursListe(liste, jeu);
  // Each level of the sample in its colour of the list's set; the durations
  // alone stand on white.
  TCouleur fond = clBlanc, texte = clNoir;
  switch (l.genre) {
    case TLigneDemo::Matiere:
    case TLigneDemo::Total: fond = jeu.Teinte(6), texte = clBlanc; break;
    case TLigneDemo::Professeur: fond = jeu.Teinte(3); break;
    case TLigneDemo::Semaine: fond = jeu.Teinte(1); break;
    case TLigneDemo::Duree: break;
  }
  // The font, the pen and the clip are changed below on a painter that belongs to the list;
  // without the save and restore they would carry over into what it paints next.
  p->save();
  p->fillRect(rect, VersQColor(fond));
  QFont f = p->font();
  f.setBold(l.genre != TLigneDemo::Duree);
  p->setFont(f);
  p->setPen(VersQColor(texte));
  // Tested before the kinds of row, so that the total writes its duration here like the others.
  if (colonne == "Duree") {
    p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignRight, l.duree);
  } else if (l.genre == TLigneDemo::Total) {
    // The total's caption runs across the row: written once, from the row's start.
    if (colonne == "Classes") {
      // The new clip replaces the current one and reaches the right of the viewport, so the
      // caption is not cut at the edge of its own column.
      QRect ligne = rect;
      ligne.setRight(liste->viewport()->width());
      p->setClipRect(ligne);
      p->drawText(ligne.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, l.texte);
    }
  } else if (colonne == ColonneTexte(l.genre)) {
    p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, l.texte);
  }
  p->restore();
}

}  // namespace

// Everything is placed once from the parent's size, with no layout to follow a later resize. In a
// parent of 300 by 300 the rounded panel is 292 wide and the controls 280.
TFrameDemoCouleurs::TFrameDemoCouleurs(const TJeuxCouleurs& jeu, QWidget* parent)
    : QWidget(parent), jeu_(jeu), groupe_(std::make_unique<TGroupeDeTravailVT>("GR")) {
  setObjectName("FrameDemoCouleurs");
  const QSize taille = parent ? parent->size() : QSize(300, 300);
  resize(taille);
  // Holds all the controls, so that the destructor can remove them with one delete.
  conteneur_ = new QWidget(this);
  conteneur_->setObjectName("PanelContainer");
  conteneur_->setGeometry(rect());
  // A plain child widget does not paint its palette's background unless this is set.
  conteneur_->setAutoFillBackground(true);
  QPalette fond = conteneur_->palette();
  fond.setColor(QPalette::Window, VersQColor(jeu_.Teinte(4)));
  conteneur_->setPalette(fond);
  auto* arrondi = new TQLPanelArrondi(conteneur_);
  arrondi->setObjectName("SkinPanelArrondi");
  arrondi->setGeometry(conteneur_->rect().adjusted(4, 4, -4, -4));
  const int largeur = arrondi->width() - 12;

  titre_ = new TQLSkinPanelTitre(arrondi);
  titre_->setObjectName("PanelTitre");
  titre_->SetCaption(Q(FrameDemoCouleurPanelTitre));
  titre_->setGeometry(6, 6, largeur, 22);

  // A private work group in the set, with the tabs of the main window.
  groupe_->SetJeuxCouleurs(jeu_);
  if (auto* classes = CreerDans<TOnglet>(groupe_->Onglets(), "CLASSE")) {
    classes->Libelle = TraduireCle("SupConstDiplomes2");
    // Eleven displays, with the codes 0 to 10.
    for (int i = 0; i <= 10; ++i) CreerDans<TAffichageVT>(classes->Affichages(), std::to_string(i));
  }
  if (auto* cours = CreerDans<TOnglet>(groupe_->Onglets(), "COURS")) {
    cours->Libelle = TraduireCle("SupConstCours1");
    const char* affichages[][3] = {{"LISTE", "SupConstListe", "AffichageListe"},
                                   {"INDISPO", "SupConstIndisponibilités2", "AffichageContrainteRessource"},
                                   {"KVD", "SupConstLemploi_du_temps3", "AffichageEmploiDuTemps"},
                                   {"PLANNING", "SupConstPlanning1", "AffichagePlanning"},
                                   {"SALLE", "EcrAffDonneeCoursHintRechercheSalle", "AffichageRechercheSalle"}};
    for (const auto& a : affichages)
      AjouterAffichageOnglet(*cours, *groupe_, a[0], a[1], a[2], "", FicheAffichageNulle, nullptr);
    // The display is made current in its tab, then the tab in its group, before the strip is given
    // the tabs.
    if (TAffichage* kvd = cours->Affichages().Rechercher("KVD")) kvd->Activer(false, 0);
    cours->Activer(false, 0);
  }
  onglets_ = new TQLControleOngletsEtAffichages(arrondi);
  onglets_->setObjectName("QLControleOngletsEtAffichages");
  onglets_->SansAnimation = true;
  onglets_->setGeometry(6, 32, largeur, 40);

  liste_ = new TQLSkinListe(arrondi);
  liste_->setObjectName("SkinListe");
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(17);
  l->SetFixedRows(1);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goVertLine});
  // Twelve rows of 17 pixels, the header and the eleven sample lines, make 204, to which the
  // list's own parts are added. A change to LignesDemo must be matched here.
  const int32_t hauteurListe = 17 * 12 + TQLSkinListe::HauteurAscenseur + TQLSkinListe::HauteurBandeTris + 6;
  liste_->setGeometry(6, 76, largeur, hauteurListe);
  // What the three columns of 90 leave for the durations. At a width of 280 at most 10 pixels
  // remain, so the minimum of 40 below applies.
  const int32_t duree = largeur - TQLSkinListe::LargeurAscenseur - 2 * TQLSkinListe::LargeurBordure - 270;
  const std::pair<const char*, const char*> colonnes[] = {
      {"Classes", "SupConstMatière2"}, {"Professeurs", "SupConstProfesseur1"},
      {"Classe", "SupConstDiplome2"}, {"Duree", "SupConstDurée2"}};
  for (const auto& [id, titre] : colonnes) {
    auto* c = NouvelleColonneAdministration(id, QString(id) == "Duree" ? std::max(40, duree) : 90, Q(TraduireCle(titre)));
    // Captured by value, since the cells are painted long after this loop has ended.
    const QString colonne = id;
    c->SurDessinerCellule = [colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                      TListKvdDrawState) { DessinerCelluleDemo(liste, colonne, aRow, rect); };
    liste_->AjouterInfoColonne(c);
  }
  liste_->InitialiserNombreLignes(int32_t(LignesDemo().size()), 0, 0);

  auto* controle = new QWidget(arrondi);
  controle->setObjectName("PanelControle");
  controle->setGeometry(6, liste_->geometry().bottom() + 6, largeur, 26);
  combo_ = new TQLbsSkinComboBox(controle);
  combo_->setObjectName("SkinComboBox");
  combo_->addItem(Q(FrameDemoCouleurNomMatiere));
  combo_->setCurrentIndex(0);
  combo_->setGeometry(0, 2, 140, 22);
  bouton_ = new TQLbsSkinButton(controle);
  bouton_->setObjectName("SkinButton");
  bouton_->SetCaption(Q(FrameDemoCouleurButton));
  bouton_->setGeometry(largeur - 96, 0, 96, 25);

  // The program's skin, drawn in the set looked at: first in the default
  // main set, as the program's own skin starts, then recoloured to this one.
  skin_ = std::make_unique<TQLbsSkinData>();
  skin_->SetSkinJeuxCouleurs(JeuCouleurs(JeuPrincipalParDefaut));
  skin_->SetSkinJeuxCouleurs(jeu_);
  TOutilSkinnable::AppliquerSkinData(this, nullptr);
  TOutilSkinnable::AppliquerSkinData(this, skin_.get());
  liste_->AppliquerSkin(skin_.get());
  // The strip only points to the private group's tabs, so the destructor has to detach it before
  // the group goes.
  onglets_->SetOnglets(&groupe_->Onglets());
}

// The controls go before the work group and the skin they point to.
TFrameDemoCouleurs::~TFrameDemoCouleurs() {
  onglets_->SetOnglets(nullptr);
  // Left to QWidget's destructor, the children would go too late: the members holding the group
  // and the skin are destroyed before the base class is.
  delete conteneur_;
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
  // A stored colour outside the list gives -1, which shows no item and leaves the setting as it
  // is.
  periode_->setCurrentIndex(IndiceCouleurPeriode(ParametresUtilisateur().CouleurFondPeriode()));
  // The activated signal comes only from the user's choice, not from setCurrentIndex, so filling
  // the combo above does not write the setting back.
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

  // With the main row the three rows stand at 4, 35 and 66; without it the other two stand at 14
  // and 45.
  int32_t haut = 4;
  // The page does not own the group and still reads it in its destructor, so the group must
  // outlive the page. Null simply leaves out the main row.
  if (PortGroupePrincipal()) principal_ = PortGroupePrincipal()();
  if (principal_) {
    if (principal_->EstCourant()) {
      // Noted only when the group is current; the destructor compares this name with the one in
      // force then.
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

  // Selecting in the combos does not run Choisir, so each value is stored here by hand. Unlike
  // Choisir, this raises both bits even when the sets were already the default ones.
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

// Only the net change counts: going from one set to another and back raises nothing. The page must
// be deleted while the window is still a whole TFicheOnglets, because during QWidget's own
// destructor the cast in Fiche would fail and the bit would be lost.
TFramePreferenceCouleur::~TFramePreferenceCouleur() {
  if (notee_ && principal_ && principal_->GetJeuxCouleurs().nom != noteePrincipal_)
    if (TFicheOnglets* f = Fiche()) f->Modifications |= TFicheOnglets::ModifCouleursPrincipales;
}

// Searched again at each use, since the answer changes once the page is put into its window.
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

// Changes only what the row shows. A missing row is ignored, and an unknown set name clears the
// selection.
void TFramePreferenceCouleur::Selectionner(const char* nom, const std::string& jeu) {
  if (QComboBox* c = Combo(nom)) c->setCurrentIndex(IndiceJeu(jeu));
}

void TFramePreferenceCouleur::AjouterRangee(int32_t haut, const TChaineRessource& texte, const char* nom,
                                           const std::string& jeu) {
  auto* radio = new QRadioButton(Q(texte), conteneur_);
  radio->setGeometry(5, haut, 130, 20);
  // The radio never takes the focus itself: a click hands it to the combo, and the focus handler
  // below then previews the set.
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
  // The first row added starts ticked: the main one when it exists, otherwise the windows' one.
  if (rangees_.empty()) radio->setChecked(true);
  rangees_.push_back({radio, combo});
  connect(radio, &QRadioButton::clicked, combo, [combo] { combo->setFocus(); });
  connect(combo, &QComboBox::activated, this, [this, combo](int i) { Choisir(combo, i); });
  // Entering a combo ticks its row and previews its set.
  connect(qApp, &QApplication::focusChanged, combo, [this, combo, radio](QWidget*, QWidget* maintenant) {
    // The signal is sent for the whole application, so each row keeps only the moves into its own
    // combo. Using the combo as context ends the connection with it.
    if (maintenant != combo) return;
    radio->setChecked(true);
    if (combo->currentIndex() >= 0) Apercevoir(JeuCouleurs(combo->currentIndex()));
  });
}

// Also callable from code, hence the range check and the selection, which is already made after a
// user's choice. Without an enclosing window the two window rows store nothing, but the preview
// still follows.
void TFramePreferenceCouleur::Choisir(QComboBox* combo, int index) {
  if (index < 0 || index >= NombreJeuxCouleurs) return;
  combo->setCurrentIndex(index);
  const TJeuxCouleurs jeu = JeuCouleurs(index);
  const QString nom = combo->objectName();
  TFicheOnglets* f = Fiche();
  if (nom == "IDSKINGT") {
    if (principal_) principal_->SetJeuxCouleurs(jeu);
  } else if (f && nom == "IDSKINGRIS") {
    // Compared with the last choice, not with the set at opening: going from A to B and back to A
    // leaves the bit raised.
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

// The sample is rebuilt rather than recoloured; deleting the null pointer is harmless the first
// time. The explicit show is needed because a child added to a visible parent stays hidden.
void TFramePreferenceCouleur::Apercevoir(const TJeuxCouleurs& jeu) {
  delete apercu_;
  apercu_ = new TFrameDemoCouleurs(jeu, demo_);
  apercu_->setGeometry(0, 0, demo_->width(), demo_->height());
  apercu_->show();
  nomCouleur_->setText(QString("%1 %2").arg(Q(EcrPreferenceCouleurApercuCouleur), Q(jeu.nom)));
}

// Shown, the first row's set is previewed. The window makes its pages
// without a parent: the sets of the windows and of the course sheet, which it
// holds, are only known here, and their rows show them once.
void TFramePreferenceCouleur::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (TFicheOnglets* f = Fiche()) {
    // Only rows without a selection are filled, so showing the page again keeps what the user
    // chose.
    for (const auto& [nom, jeu] : {std::pair{"IDSKINGRIS", &f->JeuxCouleursFenetre},
                                   std::pair{"IDSKINFC", &f->JeuxCouleursFicheCours}})
      if (QComboBox* c = Combo(nom); c && c->currentIndex() < 0) Selectionner(nom, jeu->nom);
  }
  // Skipped once a preview exists, and when the first row's set is unknown.
  if (!apercu_ && !rangees_.empty() && rangees_.front().combo->currentIndex() >= 0)
    Apercevoir(JeuCouleurs(rangees_.front().combo->currentIndex()));
}

}  // namespace vt
