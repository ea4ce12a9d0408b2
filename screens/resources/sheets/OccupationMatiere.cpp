/*
 * Shows the hours each subject takes for the selected resources, week by week over the chosen
 * period, with totals by subject, by week and overall. Actualiser computes the figures into
 * occupation_, and the lists, placed edge to edge, draw from it through a static instance:
 * subjects, weeks, weekly totals, general total, and one that lends its scroll bar. Their
 * callbacks keep rows, weeks and selection in step, with a flag that stops the echo. The columns
 * depend on the period, so they are declared again after each calculation, before the rows are
 * counted.
 */
#include "screens/resources/sheets/OccupationMatiere.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/services/Patience.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/planning/occupation/BandeMois.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/rules/Diplomes.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Title rows of the subject, week and scroll lists: row 0 lies under the month band, row 1 carries
// the titles. The two totals' lists have none, so their single line is grid row 0.
constexpr int32_t FixesOccMat = 2;
// Shared by the week list, the weekly totals and the month band, which line up only while they use
// the same width.
constexpr int32_t LargeurSemaineOccMat = 44;
const TChaineRessource OccMat_Titre{"SupConstOccupationMatiere", "Occupation des matières"};
const TChaineRessource OccMat_Totaux{"EcrAffServicesLabelTotaux", "Totaux :"};
const TChaineRessource OccMat_Matieres{"SupConstMatieres1", "Matières"};
const TChaineRessource OccMat_Total{"SupConstTotal1", "Total"};
const TChaineRessource OccMat_Valider{"SupConstValider", "Valider"};
const TChaineRessource OccMat_Annuler{"SupConstAnnuler", "Annuler"};
const TChaineRessource OccMat_Preferences{"SupConstPreferencesDeCalcul", "Préférences de calcul"};
const TChaineRessource OccMat_JoursFeries{"SupConstComptabiliser_les_jours_fériés6", "Comptabiliser les jours fériés"};
// The month band's height, over the lists.
constexpr int32_t HauteurBandeMoisOccMat = 19;
// The totals' band: dark blue under white text.
const QColor FondTotauxOccMat(0, 64, 128);

// The sheet the free routines draw from. Until the constructor's last line it is null, and they
// draw nothing from it.
VT_INSTANCE_STATIQUE_VALEUR(InstanceOccupationMatiere, TFicheAffichageOccupationMatiere*, nullptr)

TJeuxCouleurs JeuCouleursOccMat() {
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0);
  // The default colours serve when there is no skin.
  return skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
}

uint8_t GenreCourantOccMat() {
  IAffichageListe* l = AffichageListeCourant();
  return l ? uint8_t(l->GenreListe()) : 0;
}

// Gives the figures behind a grid row, or null for a title row, a row past the end or no sheet.
// The subject and week lists both use it, so the same level shows the same subject in each. Use
// the pointer at once: a sort or a calculation changes what it designates.
const TLigneOccupationMatiere* LigneOccMat(int32_t aRow) {
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!f) return nullptr;
  const int32_t i = aRow - FixesOccMat;
  const auto& lignes = f->Occupation().Lignes();
  return i >= 0 && i < int32_t(lignes.size()) ? &lignes[size_t(i)] : nullptr;
}

void TexteFigureOccMat(QPainter& p, const QRect& rect, const QString& texte, bool gras = false) {
  // Saved and restored so that the bold face does not pass to the next cell drawn with this
  // painter. The pen is left as the caller set it, which gives the totals their white text.
  p.save();
  if (gras) {
    QFont police = p.font();
    police.setBold(true);
    p.setFont(police);
  }
  DessinerTexteAvecMarges(p, rect.adjusted(0, 2, -3, 0), texte, 0, 0, Qt::AlignRight);
  p.restore();
}

QString MinutesOccMat(int64_t minutes) { return Q(TexteHeuresMinutes(minutes)); }

void FondOccMat(TKvdCustomAbstractList* liste, QPainter& p, const QRect& rect, TListKvdDrawState etat) {
  // A selected cell keeps the background the list gave it, or the selection would not show.
  if (!etat.Contient(TListKvdDrawStateItem::gdSelected)) p.fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste)));
}

void CelluleCompleOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const TLigneOccupationMatiere* l = LigneOccMat(aRow);
  // The row is tested before the instance is used: LigneOccMat returns null without a sheet, so a
  // non-null row proves that there is one.
  if (!p || !l || !InstanceOccupationMatiere()->Occupation().Periode()) return;
  if (aCol == 0) {
    FondOccMat(liste, *p, rect, etat);
    DessinerTexteAvecMarges(*p, rect, Q(LibelleSelonAffichage(CR_Matieres, l->matiere, GA_Liste)), 3, 2);
  } else {
    TexteFigureOccMat(*p, rect, MinutesOccMat(l->total), true);
  }
}

void CelluleVolumeOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  const TLigneOccupationMatiere* l = LigneOccMat(aRow);
  if (!p || !l || !f) return;
  const int semaine = f->SemaineDeColonne(aCol);
  // 0 means a column without a week, such as the placeholder of an empty period. Otherwise the
  // value is the week's own number, which indexes semaines directly.
  if (semaine == 0) return;
  FondOccMat(liste, *p, rect, etat);
  TexteFigureOccMat(*p, rect, MinutesOccMat(l->semaines[size_t(semaine)]));
}

void CelluleTotauxOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!p || !f) return;
  // Laid before the week is looked up, so that a column without a week still continues the dark
  // band.
  p->fillRect(rect, FondTotauxOccMat);
  p->setPen(Qt::white);
  const int semaine = f->SemaineDeColonne(aCol);
  if (semaine) TexteFigureOccMat(*p, rect, MinutesOccMat(f->Occupation().TotauxSemaines()[size_t(semaine)]));
}

void CelluleTotalGeneralOccMat(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  // With an empty period there is no total to show, and the cell is left as the list painted it.
  if (!p || !f || !f->Occupation().Periode()) return;
  p->fillRect(rect, FondTotauxOccMat);
  p->setPen(Qt::white);
  TexteFigureOccMat(*p, rect, MinutesOccMat(f->Occupation().TotalGeneral()));
}

void CelluleBidonOccMat(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  // Present to give the scroll list a column to draw; PlacerListeScroll narrows that list to
  // little more than its bar.
  if (QPainter* p = liste->Canvas()) TexteFigureOccMat(*p, rect, QStringLiteral("?"));
}

void TitreCompleOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  if (!p || aRow != 1) return;
  // On the second title row, level with the weeks' numbers: the relief
  // between the title rows would cross a title drawn over both.
  DessinerTitreGras(*p, rect, Q(aCol == 0 ? OccMat_Matieres : OccMat_Total));
}

void TitreSemaineOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!p || !f || aRow != 1) return;
  const int semaine = f->SemaineDeColonne(aCol);
  if (semaine == 0) return;
  // The title follows the user's way of showing weeks, so it can differ from the week number that
  // indexes the figures.
  DessinerTitreGras(*p, rect, Q(TMethodesCalendrier::LibelleSemaine(semaine, ParametresUtilisateur().AffichageSemaines(),
                                                                     TTempsVT::PremiereDate())));
}

// A double click on a figure: the courses behind it.
void DetailFigureOccMat(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche,
                  bool& continuer) {
  // Both answers are set before the sheet is looked up, so every way out gives the same ones and
  // no entry is left open in the cell.
  continuer = false;
  touche = TypeToucheDeValidation::tvAucune;
  TFicheAffichageOccupationMatiere* f = InstanceOccupationMatiere();
  if (!f) return;
  auto* skin = TQLSkinListe::ListeSkinneeDe(liste);
  // -1 stands for every subject or for the whole period. In week column 3, grid row 5 opens (3,
  // 3); the total of that row opens (3, -1), the weekly total under it (-1, 3) and the general
  // total (-1, -1).
  if (skin == f->ListeComple()) f->OuvrirDetail(aRow - FixesOccMat, -1);
  else if (skin == f->ListeVolume()) f->OuvrirDetail(aRow - FixesOccMat, aCol);
  else if (skin == f->ListeTotaux()) f->OuvrirDetail(-1, aCol);
  else f->OuvrirDetail(-1, -1);
}

TQLSkinListe* NouvelleListeOccMat(QWidget* parent, const char* nom, int32_t fixes) {
  auto* s = new TQLSkinListe(parent);
  s->setObjectName(nom);
  TKvdStringList* l = s->Liste();
  l->SetFixedRows(fixes);
  // One height for every list: the subjects, the weeks and the scroll list scroll by row number
  // and would drift apart with different heights.
  l->SetDefaultRowHeight(19);
  // Nothing is typed in these lists. They are editable so that a double click reaches the column's
  // routine, DetailFigureOccMat.
  l->Editable = true;
  l->SetKvdOptions({TKvdOption::AvecModification});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect});
  l->ShowKvdHint = true;
  // No counts under the lists: they show figures, not a selection of items.
  s->LibelleSelection().SetVisible(false);
  s->LibelleExtraction().SetVisible(false);
  return s;
}

}  // namespace

// ---- Options -----------------------------------------------------------------------------------

TFicheParametreOccupationMatiere::TFicheParametreOccupationMatiere(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrParametresOccupationMatiereTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParametreOccupationMatiere");
  auto* panel = Nomme(new QWidget(Client()), "PanelParametre");
  auto* boite = Nomme(new TQLSkinGroupBox(panel), "GBPrefCalcul");
  boite->SetCaption(Q(OccMat_Preferences.Texte() + " "));
  // Read once at opening; from then on the boxes hold the pending choice, and closing without
  // Valider leaves the stored options as they were.
  const TOptionsOccupationMatiere o = OptionsOccupationMatiereUtilisateur();
  auto* cases = new QVBoxLayout(boite);
  cases->setSpacing(2);
  // The box pointer is taken by reference, so the helper fills the member that Valider reads
  // later.
  const auto ajouter = [boite, cases](TQLSkinCheckBox*& c, const char* nom, const QString& texte, bool coche) {
    c = Nomme(new TQLSkinCheckBox(boite), nom);
    c->SetCaption(texte);
    c->setMinimumHeight(20);
    c->SetCheckedSansNotification(coche);
    cases->addWidget(c);
  };
  ajouter(extraits_, "CheckBoxOccupationCoursExtrait", Q(EcrParametresTauxOccupationCBCoursExtrait), o.extraitsSeulement);
  ajouter(feries_, "CheckBoxOccupationJoursFeries", Q(OccMat_JoursFeries), o.avecJoursFeries);
  ajouter(nonPlaces_, "CheckBoxOccupationCoursNonPlaces", Q(SupConstComptabiliserCoursNonPlaces), o.avecNonPlaces);
  auto* pile = new QVBoxLayout(panel);
  pile->setContentsMargins(6, 6, 6, 6);
  pile->addWidget(boite);
  // Builds the two buttons into annuler_ and valider_, so it has to come before the connections
  // that use them.
  pile->addLayout(LigneBoutonsSkinnes(panel, {{annuler_, Q(OccMat_Annuler), "BtnAnnuler"},
                                              {valider_, Q(OccMat_Valider), "BtnValider"}}));
  auto* client = new QVBoxLayout(Client());
  client->setContentsMargins(0, 0, 0, 0);
  client->addWidget(panel);
  // Annuler stores nothing (modal result 2); Valider stores the three boxes (1).
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Stored before the dialogue closes: Parametrer computes again as soon as it gets 1, and reads
  // the stored options.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Valider();
    done(1);
  });
  SetClientSize(424, 139);
}

void TFicheParametreOccupationMatiere::Valider() {
  // The values go by position, so their order has to stay that of the structure's fields:
  // extracted courses, holidays, unplaced courses.
  DefinirOptionsOccupationMatiereUtilisateur({extraits_->isChecked(), feries_->isChecked(), nonPlaces_->isChecked()});
}

// ---- The sheet ---------------------------------------------------------------------------------

TFicheAffichageOccupationMatiere* TFicheAffichageOccupationMatiere::Courante() { return InstanceOccupationMatiere(); }

TFicheAffichageOccupationMatiere::TFicheAffichageOccupationMatiere(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffichageOccupationMatiere"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreOccMat"));
  titre_->SetCaption(Q(OccMat_Titre));
  titre_->SetBoutonConfiguration(true);
  titre_->SetBoutonConfigurationEnabled(true);
  titre_->SetHintIcone(Q(EcrParametresOccupationMatiereTitre));
  if (TQLFlatBoutonImage* b = titre_->BoutonConfigurationControle()) b->OnClick = [this] { Parametrer(); };
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffOccupationMatiereMessageAucuneSelection));
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("PanelListeOccMat"));
  comple_ = NouvelleListeOccMat(panel_, "ListeComple", FixesOccMat);
  comple_->Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  comple_->SetNombreTris(1);
  // No bar of its own: its rows follow the scroll list through SynchroniserDefilement.
  comple_->SetScrollBars(TScrollStyle::ssNone);
  // The week list keeps a sort band so that its rows stand level with the
  // subjects'; a mask hides it.
  volume_ = NouvelleListeOccMat(panel_, "ListeVolume", FixesOccMat);
  volume_->SetNombreTris(1);
  volume_->SetScrollBars(TScrollStyle::ssHorizontal);
  // This list exists for its vertical bar, which moves the subjects and the weeks, neither of
  // which has one.
  scroll_ = NouvelleListeOccMat(panel_, "ListeScroll", FixesOccMat);
  scroll_->SetScrollBars(TScrollStyle::ssVertical);
  totaux_ = NouvelleListeOccMat(panel_, "ListeTotaux", 0);
  // No selection here, since a total is not a subject; modification stays so that a double click
  // opens the courses.
  totaux_->Liste()->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::SansSelection});
  totalGeneral_ = NouvelleListeOccMat(panel_, "ListeTotalGeneral", 0);
  totalGeneral_->Liste()->SetKvdOptions({TKvdOption::AvecModification, TKvdOption::SansSelection});
  for (TQLSkinListe* l : {totaux_, totalGeneral_}) {
    // Placer reads this height back to reserve the strip under the subjects and the weeks.
    l->setFixedHeight(22);
    l->SetScrollBars(TScrollStyle::ssNone);
  }
  labelTotaux_ = new QLabel(Q(OccMat_Totaux), panel_);
  labelTotaux_->setObjectName(QStringLiteral("LabelTotaux"));
  QFont gras = labelTotaux_->font();
  gras.setBold(true);
  labelTotaux_->setFont(gras);
  // The month band over the week titles, moved with the first week shown.
  mois_ = new QWidget(panel_);
  mois_->setObjectName(QStringLiteral("PanelMois"));
  // The band is a plain widget, painted by eventFilter with the palette prepared below.
  mois_->installEventFilter(this);
  const TJeuxCouleurs jeu = JeuCouleursOccMat();
  QPalette palette = mois_->palette();
  palette.setColor(QPalette::Window, VersQColor(jeu.teintes[0]));
  palette.setColor(QPalette::WindowText, VersQColor(jeu.teintes[5]));
  mois_->setPalette(palette);
  // Builds a flat coloured cover. Without the automatic background a plain child widget would
  // paint nothing and what it should hide would show through.
  const auto masque = [this](const char* nom, TCouleur couleur) {
    auto* w = new QWidget(panel_);
    w->setObjectName(nom);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, VersQColor(couleur));
    w->setPalette(p);
    return w;
  };
  cacheTri_ = masque("PanelCacheTri", jeu.teintes[0]);
  cacheTri2_ = masque("PanelCacheTri2", jeu.teintes[2]);
  bordureBlanche_ = masque("PanelBordureBlanche", jeu.teintes[2]);
  for (TQLSkinListe* l : {comple_, volume_}) {
    l->SurAccederAuPremier = [](TQLSkinListe*, TListCoord c) { return LigneOccMat(c.Y) != nullptr; };
    l->SurAvancer = l->SurAccederAuPremier;
    // Either list may be the one clicked; it passes itself as the source and the other receives
    // its selection.
    l->SurSelection = [this, l](TQLSkinListe*) { SynchroniserSelection(l); };
  }
  for (TQLSkinListe* l : {comple_, volume_, scroll_})
    l->OnTopLeftChanged = [this, l](TQLSkinListe*) { SynchroniserDefilement(l); };
  for (TQLSkinListe* l : {comple_, volume_, totaux_, totalGeneral_}) {
    // Without tracking, moves arrive only while a button is held, and SuivreCurseur could not
    // change the cursor on a simple pass.
    l->Liste()->viewport()->setMouseTracking(true);
    l->Liste()->viewport()->installEventFilter(this);
  }
  // The click changes the sort column of the subject list; the routine reads it back and sorts the
  // shared figures, so the weeks follow.
  comple_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { TrierSelonCurseur(); };
  comple_->SurAccederHint = [](TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    const TLigneOccupationMatiere* l = LigneOccMat(int32_t(ligne));
    if (!l) return QString();
    return colonne == 0 ? Q(LibelleSelonAffichage(CR_Matieres, l->matiere, GA_Liste)) : MinutesOccMat(l->total);
  };
  volume_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nom, int32_t&) {
    // Columns count from 0 here and from 1 for the identifiers: the first week, column 0, is asked
    // for as 1 and gives "Occ1".
    nom = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const TLigneOccupationMatiere* l = LigneOccMat(int32_t(ligne));
    const int semaine = SemaineDeColonne(int32_t(colonne));
    return l && semaine ? MinutesOccMat(l->semaines[size_t(semaine)]) : QString();
  };
  totaux_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    const int semaine = SemaineDeColonne(int32_t(colonne));
    return semaine ? MinutesOccMat(occupation_.TotauxSemaines()[size_t(semaine)]) : QString();
  };
  totalGeneral_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    return occupation_.Periode() ? MinutesOccMat(occupation_.TotalGeneral()) : QString();
  };
  InstanceOccupationMatiere() = this;
}

TFicheAffichageOccupationMatiere::~TFicheAffichageOccupationMatiere() {
  // Another sheet may have been built since and hold the place; it has to keep it.
  if (InstanceOccupationMatiere() == this) InstanceOccupationMatiere() = nullptr;
}

// Turns a column into a week number, 0 when there is none. For a period holding weeks 3, 5 and 6,
// column 1 gives 5 and column 3 gives 0. The bound nombreSemaines_ is the one DeclarerColonnes
// last counted.
int TFicheAffichageOccupationMatiere::SemaineDeColonne(int colonne) const {
  return colonne >= 0 && colonne < nombreSemaines_ ? NiemeSemaineDe(occupation_.Periode(), colonne + 1) : 0;
}

QSize TFicheAffichageOccupationMatiere::CalculerDimensions(TClasseTaille, const QRect& disponible, bool&) {
  // The weeks want every pixel a wide window gives: the finer width classes,
  // not the three size classes.
  return {LargeurFicheSelonClasse(ClasseLargeurDe(window()->size())), disponible.height()};
}

void TFicheAffichageOccupationMatiere::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  // setGeometry raises a resize only when the size changes, so the explicit call also covers a
  // frame that comes back with the same size.
  Placer();
}

void TFicheAffichageOccupationMatiere::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Placer();
}

void TFicheAffichageOccupationMatiere::Placer() {
  PlacerTitreEtContenu(*titre_, *panel_, size(), 0);
  message_->setGeometry(0, (height() - 32) / 2, std::max(0, width() - 4), 32);
  // The subjects and their totals, the weeks beside them, the weekly totals
  // under the weeks and the general total under the subjects' totals; the
  // month band takes the top and the lists start under it.
  const int32_t haut = 6;
  const int32_t hTotaux = totaux_->height();
  const int32_t largeurComple = comple_->LargeurTotale();
  comple_->setGeometry(0, haut, largeurComple, std::max(0, panel_->height() - haut - hTotaux));
  // right() is the last pixel inside a QRect, so the two lists overlap by one: with subjects 270
  // pixels wide from 0, the weeks start at 269 and the borders merge.
  volume_->setGeometry(comple_->geometry().right(), haut, volume_->LargeurTotale(), comple_->height());
  totaux_->setGeometry(comple_->geometry().right(), comple_->geometry().bottom() + 1, volume_->LargeurTotale(), hTotaux);
  // Aligned by its right edge on the subject list, under the column of the subjects' totals; the +
  // 1 makes up for right() being the last inner pixel.
  totalGeneral_->setGeometry(comple_->geometry().right() + 1 - totalGeneral_->LargeurTotale(),
                             comple_->geometry().bottom() + 1, totalGeneral_->LargeurTotale(), hTotaux);
  // Sized first, because its position to the left of the general total is worked out from its
  // width.
  labelTotaux_->adjustSize();
  labelTotaux_->move(comple_->width() - labelTotaux_->width() - 6 - totalGeneral_->width(),
                     comple_->geometry().bottom() + 5);
  // The week list's sort band and its top edge are masked.
  cacheTri_->setGeometry(volume_->x() - 2, haut, volume_->width() + 2, TQLSkinListe::HauteurBandeTris + 1);
  cacheTri2_->setGeometry(0, haut, std::max(0, panel_->width() - 1), 1);
  bordureBlanche_->setGeometry(cacheTri2_->geometry().right(), haut, 1, 20);
  // Placed here because it resizes the week lists set above, and because the month band below ends
  // where the scroll list begins.
  PlacerListeScroll();
  // Both week lists return to the first week together, so a new layout cannot leave the totals
  // under other weeks.
  volume_->Liste()->SetColonneGauche(volume_->Liste()->FixedCols());
  totaux_->Liste()->SetColonneGauche(totaux_->Liste()->FixedCols());
  // The month band lies over the weeks' first title row.
  const int32_t bande = TQLSkinListe::HauteurBandeTris + 1;
  mois_->setGeometry(volume_->x() + 1, haut + bande + 1, std::max(0, scroll_->x() - volume_->x() - 1),
                     HauteurBandeMoisOccMat);
  // Raised last: PlacerListeScroll has just raised the scroll list, and the masks and the band
  // have to lie over the lists.
  for (QWidget* w : {static_cast<QWidget*>(cacheTri_), cacheTri2_, bordureBlanche_, mois_}) w->raise();
}

void TFicheAffichageOccupationMatiere::PlacerListeScroll() {
  // Only the scroll list's bar is seen, over the right edge of the weeks.
  const int32_t barre = TQLSkinListe::LargeurAscenseur + 2;
  const int32_t bande = TQLSkinListe::HauteurBandeTris + 1;
  // Replaces the full width given by Placer with what the panel leaves: 1000 pixels with subjects
  // on 260 give 740, and the other weeks are reached by the horizontal bar.
  volume_->resize(std::max(0, panel_->width() - comple_->x() - comple_->width()), volume_->height());
  // Stops short of the vertical bar, so that the totals end where the visible weeks do.
  totaux_->resize(std::max(0, volume_->width() - barre), totaux_->height());
  // Set against the right edge of the weeks and lowered by the sort band, which this list does not
  // have, so that its rows stand level with theirs.
  scroll_->setGeometry(volume_->geometry().right() + 1 - barre, volume_->y() + bande, barre,
                       std::max(0, volume_->height() - bande));
  scroll_->raise();
}

std::vector<uint32_t> TFicheAffichageOccupationMatiere::RessourcesRetenues() const {
  const uint8_t genre = GenreCourantOccMat();
  std::vector<uint32_t> ressources;
  // With no current list the result is empty, which Actualiser turns into the message and
  // EntreesDetail into no course.
  if (genre == 0) return ressources;
  // A row whose link leads to no resource is left out.
  for (uint32_t lien : InfosListe(genre).Selection)
    if (const uint32_t r = ElementDeLaListe(genre, lien)) ressources.push_back(r);
  return ressources;
}

void TFicheAffichageOccupationMatiere::DeclarerColonnes() {
  // Everything is removed and declared again, since the number of weeks follows the period and
  // leftovers would show weeks that are gone.
  for (TQLSkinListe* l : {comple_, volume_, scroll_, totaux_, totalGeneral_}) l->SupprimerColonnes();
  // One bit per week: a period holding weeks 3, 5 and 6 has three bits set and gives three
  // columns.
  nombreSemaines_ = std::popcount(occupation_.Periode());
  scroll_->AjouterColonne("Bidon", 15, QString(), nullptr, CelluleBidonOccMat);
  comple_->AjouterColonne("Matiere", 192, QString(), nullptr, CelluleCompleOccMat, nullptr, TitreCompleOccMat);
  comple_->AjouterColonne("TotalPrMat", LargeurSemaineOccMat + 20, QString(), DetailFigureOccMat, CelluleCompleOccMat, nullptr,
                          TitreCompleOccMat);
  totalGeneral_->AjouterColonne("TotalGeneral", LargeurSemaineOccMat + 20, QString(), DetailFigureOccMat, CelluleTotalGeneralOccMat);
  // An empty period still gets a zero-width column, so that the week list's sort column, set at
  // the end, names one that exists.
  if (nombreSemaines_ == 0) {
    volume_->AjouterColonne("Bidon", 0, QString());
    totaux_->AjouterColonne("Bidon", 0, QString());
  }
  for (int32_t i = 1; i <= nombreSemaines_; ++i) {
    // The number is the position in the period, not the week: "Occ1" may be week 3.
    // SemaineDeColonne gives the real one.
    volume_->AjouterColonne(QString("Occ%1").arg(i), LargeurSemaineOccMat, QString(), DetailFigureOccMat, CelluleVolumeOccMat, nullptr,
                            TitreSemaineOccMat);
    // Declared in the same order and width as the week above, which lets SynchroniserDefilement
    // copy the left column as it is.
    totaux_->AjouterColonne(QString("TotalHebdo%1").arg(i), LargeurSemaineOccMat, QString(), DetailFigureOccMat, CelluleTotauxOccMat);
  }
  for (TQLSkinListe* l : {comple_, volume_, totaux_, totalGeneral_}) {
    // Numbers the columns actually present from 1, without a gap, for the moves between cells.
    int32_t n = 0;
    for (int32_t c = 0; c < l->NombreColonnes(); ++c)
      if (l->Liste()->ColonneALaPosition(c)) l->SetOrdreEdition(c, ++n);
  }
  // The removal above took the sort column with it; identifiantTri_ keeps the user's choice from
  // one calculation to the next.
  comple_->SetColonneTri(1, identifiantTri_);
  volume_->SetColonneTri(1, nombreSemaines_ ? QStringLiteral("Occ1") : QStringLiteral("Bidon"));
}

void TFicheAffichageOccupationMatiere::Masquer() {
  // Drops the figures while the sheet is hidden: LigneOccMat then finds no subject until
  // Actualiser computes them again.
  occupation_ = TOccupationMatieres{};
}

void TFicheAffichageOccupationMatiere::Actualiser(int32_t) {
  // Title and lists stay hidden while figures and columns are replaced, and come back at the end
  // only if there is something to show.
  titre_->hide();
  panel_->hide();
  const std::vector<uint32_t> ressources = RessourcesRetenues();
  const uint8_t genre = GenreCourantOccMat();
  if (ressources.empty()) {
    occupation_ = TOccupationMatieres{};
    // Run after the figures are emptied, so the columns of the previous period go too.
    DeclarerColonnes();
    message_->show();
    return;
  }
  message_->hide();
  // A diploma whose parts the list folds counts their courses too.
  std::vector<bool> avecParties;
  // One flag for each resource, in the same order, because Calculer receives the two lists side by
  // side.
  for (uint32_t r : ressources)
    avecParties.push_back(TRessource::Genre(r) == TypeGenreRessource::Classe && !ComposantesDiplomeAffichees(r));
  std::string titre;
  if (ressources.size() == 1) {
    titre = LibelleDiplomeSelonAffichage(ressources.front(), true, GA_Liste);
    if (avecParties.front()) titre += " " + SupAffCoursDeRessourceEtSesParties.Texte();
  } else {
    // Several resources are announced by the number of retained rows; a single one is named, with
    // a mention of its parts when they count.
    const std::vector<uint32_t>& retenue = InfosListe(genre).SelectionRetenue;
    titre = TexteNombreElementsSelection(genre, retenue, int32_t(retenue.size()), false);
  }
  titre_->SetCaption(Q(titre + " - " + OccMat_Titre.Texte()));
  const uint64_t periode = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  Patienter2(SupConstCalculDesOccupationMatiereEnCours.Texte(), [&] {
    occupation_.Calculer(ressources, periode, OptionsOccupationMatiereUtilisateur(), avecParties);
  });
  // The composition lays the frames out again for the new figures.
  RedisposerAffichageCourant();
  // The columns come before the row counts and the sort, because TrierSelonCurseur reads back the
  // sort column that is put in place here.
  DeclarerColonnes();
  const int32_t n = int32_t(occupation_.Lignes().size());
  // The same count for the three lists, scroll list included: its bar has to cover exactly the
  // rows that it moves.
  comple_->InitialiserNombreLignes(n, 2, 1);
  volume_->InitialiserNombreLignes(n, 2, 1);
  scroll_->InitialiserNombreLignes(n, 2, 1);
  totaux_->InitialiserNombreLignes(1, 2, 1);
  totalGeneral_->InitialiserNombreLignes(1, 2, 1);
  TrierSelonCurseur();
  titre_->show();
  panel_->show();
  // Placed again because the widths come from the columns just declared.
  Placer();
  // The scroll list is taken as the reference, and the subjects and weeks are brought to its top
  // row.
  SynchroniserDefilement(scroll_);
}

void TFicheAffichageOccupationMatiere::TrierSelonCurseur() {
  identifiantTri_ = comple_->GetColonneTri(1);
  // Without a sort column the subjects' order is used, and remembered for the next declaration of
  // the columns.
  if (identifiantTri_.isEmpty()) identifiantTri_ = QStringLiteral("Matiere");
  // A yes or no: the total's column sorts by total, any other identifier by subject.
  occupation_.Trier(identifiantTri_ == QLatin1String("TotalPrMat"));
  SynchroniserSelection(comple_);
  // The lists hold no figures of their own, so repainting them is enough to show the new order.
  for (TQLSkinListe* l : {comple_, volume_, totaux_}) l->Liste()->viewport()->update();
}

void TFicheAffichageOccupationMatiere::SynchroniserSelection(TQLSkinListe* source) {
  // Copying the selection can make the other list report a selection in turn; the flag stops it
  // from being copied back.
  if (synchronisation_) return;
  synchronisation_ = true;
  CopierSelection(source, source == comple_ ? volume_ : comple_);
  synchronisation_ = false;
}

void TFicheAffichageOccupationMatiere::SynchroniserDefilement(TQLSkinListe* source) {
  // Moving a list calls its own callback, which would start this again from the list just moved.
  if (synchronisation_) return;
  synchronisation_ = true;
  // The three row lists show the same rows; the weekly totals the same weeks.
  const int32_t haut = source->Liste()->LigneHaut();
  for (TQLSkinListe* l : {comple_, volume_, scroll_})
    if (l != source && l->Liste()->LigneHaut() != haut) l->Liste()->SetLigneHaut(haut);
  // Only the week list leads sideways: the subjects have no weeks and the scroll list has one
  // column. The month band is repainted because its first month depends on the leftmost week.
  if (source == volume_) {
    const int32_t gauche = volume_->Liste()->ColonneGauche();
    if (totaux_->Liste()->ColonneGauche() != gauche) totaux_->Liste()->SetColonneGauche(gauche);
    mois_->update();
  }
  synchronisation_ = false;
}

void TFicheAffichageOccupationMatiere::SuivreCurseur(TQLSkinListe* liste, const QPoint& point) {
  TKvdStringList* l = liste->Liste();
  const TListCoord c = l->CelluleSousPoint(point.x(), point.y(), l->CalculerInfosDessin());
  // The weeks and the subjects' totals open their courses on a data row; the totals everywhere.
  bool ouvre = liste == totaux_ || liste == totalGeneral_;
  if (liste == volume_) ouvre = c.Y >= FixesOccMat && LigneOccMat(c.Y);
  // Column 1 alone, since the subject's name in column 0 was declared without a double-click
  // routine.
  if (liste == comple_) ouvre = c.Y >= FixesOccMat && c.X == 1 && LigneOccMat(c.Y);
  if (ouvre) l->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
  else l->viewport()->unsetCursor();
}

bool TFicheAffichageOccupationMatiere::eventFilter(QObject* objet, QEvent* e) {
  // The move is watched, not consumed: it goes on to the return at the end, and the list still
  // handles it.
  if (e->type() == QEvent::MouseMove)
    for (TQLSkinListe* l : {comple_, volume_, totaux_, totalGeneral_})
      if (objet == l->Liste()->viewport()) SuivreCurseur(l, static_cast<QMouseEvent*>(e)->position().toPoint());
  if (objet == mois_ && e->type() == QEvent::Paint) {
    QPainter p(mois_);
    p.fillRect(mois_->rect(), mois_->palette().color(QPalette::Window));
    const int32_t premiere = volume_->Liste()->ColonneGauche();
    // The band starts at the leftmost visible week: with 10 weeks and column 4 on the left, 6
    // remain and its index 0 asks for column 4. Each week takes 45 pixels, the column's 44 and its
    // line.
    DessinerBandeMois(p, mois_->palette(), mois_->height(), nombreSemaines_ - premiere, LargeurSemaineOccMat + 1,
                      [this, premiere](int c) { return SemaineDeColonne(c + premiere); });
    // The event stops here, or the widget's own painting would follow.
    return true;
  }
  return QWidget::eventFilter(objet, e);
}

void TFicheAffichageOccupationMatiere::EntreesDetail(int32_t ligne, int32_t colonne, std::vector<uint32_t>& cours,
                                                     std::vector<uint64_t>& semaines) const {
  cours.clear();
  semaines.clear();
  const uint64_t periode = occupation_.Periode();
  // The mask of the weeks to show: the whole period for column -1, a single bit otherwise (week 5
  // gives 32), and 0 for a column without a week.
  const uint64_t w = colonne < 0 ? periode : (SemaineDeColonne(colonne) ? uint64_t(1) << SemaineDeColonne(colonne) : 0);
  const auto& lignes = occupation_.Lignes();
  // A negative row means every subject's courses; a row past the end leaves the list empty, and no
  // detail opens.
  if (ligne < 0) cours = occupation_.TousLesCours();
  else if (ligne < int32_t(lignes.size())) cours = lignes[size_t(ligne)].cours;
  const std::vector<uint32_t> ressources = RessourcesRetenues();
  // Without a retained resource there are no weeks to show.
  if (ressources.empty()) {
    cours.clear();
    return;
  }
  // One entry for each course, in the same order, even when no week is left: OuvrirDetail pairs
  // the two lists by index.
  for (uint32_t c : cours) {
    uint64_t dans = 0;
    DomaineRessourceDansCours(ressources.front(), c, true, dans, false, false);
    semaines.push_back(dans & w);
  }
}

void TFicheAffichageOccupationMatiere::OuvrirDetail(int32_t ligne, int32_t colonne) {
  std::vector<uint32_t> cours;
  std::vector<uint64_t> semaines;
  EntreesDetail(ligne, colonne, cours, semaines);
  if (cours.empty()) return;
  std::vector<TypeEntreeDetailPlaceCours> entrees;
  for (size_t i = 0; i < cours.size(); ++i)
    entrees.push_back({cours[i], TypeDomaineHebdomadaire::DepuisEntier64(semaines[i])});
  const TOptionsOccupationMatiere o = OptionsOccupationMatiereUtilisateur();
  // The holiday and unplaced-course options behind the figures are passed on to the detail that
  // explains them.
  TypeFiltresDetailPlaceCours filtres;
  filtres.avecJoursFeries = o.avecJoursFeries;
  filtres.avecCoursNonPlaces = o.avecNonPlaces;
  AfficherDetailPlaceCoursListe(entrees, filtres, window());
  // The figures are computed again once the detail returns, whatever was done in it.
  Actualiser(0);
}

void TFicheAffichageOccupationMatiere::Parametrer() {
  TFicheParametreOccupationMatiere dialogue(window());
  // Closed any other way than by Valider, it counts as cancelled.
  if (dialogue.exec() == 1) Actualiser(0);
}

void InstallerOccupationMatiere() {
  // Registers a way to build the sheet under this name; nothing is created until a frame asks for
  // it, and the parent given then owns it.
  EnregistrerCadre("TFicheAffichageOccupationMatiere", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageOccupationMatiere(parent);
  });
}

}  // namespace vt
