/*
 * Runs one shared dialog in which the planner picks rows: filter boxes, a sort bar, a list, and
 * the Valider and Annuler buttons. The usual order is Instance, InitialiserSelection, declaration
 * of the columns, then AfficherSelection, which blocks until the dialog closes;
 * ChoisirDansSelection near the end goes through that whole sequence. Filters, sort and ticked
 * families are stored in the genre's entry of OptionsSelectionParGenre, and Reinitialiser rebuilds
 * the rows, the layout and the window size from it. The list control is only given a row count:
 * DessinerLigneSelection draws the text from lignes_, after finding the dialog through the list's
 * parents. The list counts data rows from 1 and lignes_ from 0, so each passage between them
 * shifts by one.
 */
#include "screens/selection/FicheSelection.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Format.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheDeLaListe.h"
#include "screens/selection/TextesSelection.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "solver/screens/TextesCalcul.h"
#include "screens/selection/ChoixFamille.h"
#include "ui/lists/multi/ArbreRubriques.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

namespace {

// Null until Instance() first runs, and null again after Liberer(). Masquer tests it directly, so
// hiding does not build a dialog.
VT_INSTANCE_STATIQUE_VALEUR(InstanceCourante, TFicheSelection*, nullptr)

VT_INSTANCE_STATIQUE_VALEUR(CtrlDesactivation, bool, false)

constexpr int32_t HauteurBoutons = 35;

}  // namespace

// ---- Radio button ----------------------------------------------------------------------

TQLSkinRadioButton::TQLSkinRadioButton(QWidget* parent) : TQLCustomRadioButton(parent) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
}

// Run by the skin change callback set in the constructor. With no skin, or with an empty colour
// set, the present colours stay. The background is replaced only when the button does not take its
// parent's colour.
void TQLSkinRadioButton::AppliquerSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TJeuxCouleurs& jeu = skin->SkinJeuxCouleurs();
  if (jeu.EstVide()) return;
  if (!ParentColor()) SetColor(jeu.Teinte(1));
  SetCouleurCoche(jeu.Teinte(6));
  SetCouleurClick(jeu.Teinte(4));
}

void TQLSkinRadioButton::paintEvent(QPaintEvent* e) {
  // The check comes before the base painting, so that whatever it settles is in place when the
  // button is drawn.
  skinnable_.VerifierSkin();
  TQLCustomRadioButton::paintEvent(e);
}

// ---- Ports -----------------------------------------------------------------------------

VT_INSTANCE_STATIQUE(PortsDialogues, TPortsDialogues)

namespace {

// Three sources in order: the port, the available area of the primary screen, then a fixed
// rectangle. The size and position computations therefore still get a rectangle when neither the
// port nor a screen is there.
QRect FenetrePrincipale() {
  if (PortsDialogues().FenetrePrincipale) return PortsDialogues().FenetrePrincipale();
  const QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
}

// QRect::right() is left + width - 1, so the edges are computed from the width and height instead.
// A QRect(0, 0, 1024, 768) gives right 1024 and bottom 768, where right() and bottom() would give
// 1023 and 767.
TRect VersTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

}  // namespace

// ---- The form --------------------------------------------------------------------------

TFicheSelection& TFicheSelection::Instance() {
  // The dialog is built without a parent, so no widget frees it: Liberer does. The same object
  // serves one use after another, and its columns, captions and options stay until a caller sets
  // them again.
  if (!InstanceCourante()) InstanceCourante() = new TFicheSelection(nullptr);
  return *InstanceCourante();
}

void TFicheSelection::Liberer() {
  delete InstanceCourante();
  // Without this reset, the next Instance() would return the deleted dialog instead of building a
  // new one.
  InstanceCourante() = nullptr;
}

void TFicheSelection::Masquer() {
  if (InstanceCourante()) InstanceCourante()->hide();
}

// Tells whether Ctrl was held when a click outside closed the dialog. Opening, Valider and Annuler
// set it back to false, so it is to be read after AfficherSelection returns and before the next
// opening.
bool TFicheSelection::CtrlALaDesactivation() { return CtrlDesactivation(); }

TFicheSelection* TFicheSelection::FicheDeLaListe(const QObject* liste) {
  // The vt:: prefix is needed: inside the class the bare name means this very method, not the
  // template.
  return vt::FicheDeLaListe<TFicheSelection>(liste);
}

// Gives the dialog's own vector, not a copy, or null when the list is not inside a
// TFicheSelection. InitialiserSelection empties it, so a caller fills it after that call.
std::vector<uint32_t>* TFicheSelection::DonneesDeLaListe(const QObject* liste) {
  TFicheSelection* f = FicheDeLaListe(liste);
  return f ? &f->donnees_ : nullptr;
}

void TFicheSelection::ModifierCellule(TKvdCustomAbstractList* liste, int32_t, int32_t, TypeToucheDeValidation&,
                                      bool& continuer) {
  // A request to edit a cell is taken as a choice of the row: continuer goes back false and the
  // dialog validates as if Valider had been clicked, provided that button is enabled.
  continuer = false;
  if (TFicheSelection* f = FicheDeLaListe(liste); f && f->valider_->isEnabled()) f->ValiderClic();
}

TFicheSelection::TFicheSelection(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrSelecTitre), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheSelection");
  SetResizeable(true);
  QFont police("Arial");
  police.setPixelSize(11);
  police.setBold(true);
  setFont(police);

  panelFiltres_ = Nomme(new QWidget(Client()), "PanelCheckBox");
  extrait_ = Nomme(new TQLSkinCheckBox(panelFiltres_), "CheckBoxExtrait");
  extrait_->OnClick = [this](QObject*) {
    OptionsSelectionParGenre()[genre_].Extrait = extrait_->Checked() ? 1 : 0;
    // Another list: the groups open in the former one mean nothing.
    ouvertes_.clear();
    Reinitialiser();
  };
  for (QWidget** s : {&separateur1_, &separateur2_}) {
    *s = new QWidget(panelFiltres_);
    (*s)->setAutoFillBackground(true);
    QPalette p = (*s)->palette();
    p.setColor(QPalette::Window, QColor(160, 160, 160));
    (*s)->setPalette(p);
  }
  totalementLibre_ = Nomme(new TQLSkinRadioButton(panelFiltres_), "BtnTotalementLibre");
  partiellementLibre_ = Nomme(new TQLSkinRadioButton(panelFiltres_), "BtnPartiellementLibre");
  for (auto* b : {totalementLibre_, partiellementLibre_})
    b->OnClick = [this, b](QObject*) {
      OptionsSelectionParGenre()[genre_].LibreTotalement = b == totalementLibre_ ? 1 : 0;
      // The open groups are read from the rows as they stand, before Reinitialiser refills them,
      // and handed to the new fill through ouvertes_. In the other order the groups opened by the
      // planner would be lost. The handlers for the families and the check boxes follow the same
      // order.
      ouvertes_ = lignes_.RubriquesOuvertes(OptionsSelectionParGenre()[genre_].TriFamille != 0);
      Reinitialiser();
    };
  labelUniquement_ = new QLabel(panelFiltres_);
  // This table, the names below and coches in Reinitialiser are all indexed by TypeCaseFiltre, and
  // the loops stop at CF_TypeAdequat. A new filter must take the same rank in all three, and also
  // needs its case in FiltreChange.
  const TChaineRessource* textes[] = {&EcrSelecUniquementCursusConcernes,
                                      &EcrSelecUniquementAvecCapacitesAdequates,
                                      &EcrSelecUniquementAvecSiteCompatible,
                                      &EcrSelecUniquementLesIntervenants,
                                      &EcrSelecUniquementLesNonIntervenants,
                                      &EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere,
                                      &EcrSelecCompatiblesAvecCursus};
  const char* noms[] = {"CheckBoxCursus",       "CheckBoxCapacite", "CheckBoxSiteCompatible",
                        "CheckBoxIntervenant",  "CheckBoxNonIntervenant", "CheckBoxProfDeLaMatiere",
                        "CheckBoxTypeAdequat"};
  for (int c = 0; c <= CF_TypeAdequat; ++c) {
    cases_[c] = new TQLSkinCheckBox(panelFiltres_);
    cases_[c]->setObjectName(noms[c]);
    cases_[c]->SetCaption(Q(*textes[c]));
    cases_[c]->OnClick = [this, c](QObject*) { FiltreChange(TypeCaseFiltre(c), cases_[c]->Checked()); };
  }

  familles_ = Nomme(new TQLSkinGroupBox(panelFiltres_), "GroupBoxFamilles");
  familles_->SetCaption(Q(EcrSelecFamilles));
  toutes_ = Nomme(new TQLSkinRadioButton(familles_), "rbToutesLesRubriques");
  toutes_->SetCaption(Q(ChoixRubriquesToutesLesRubriques));
  auMoinsUne_ = Nomme(new TQLSkinRadioButton(familles_), "rbAuMoinsUne");
  auMoinsUne_->SetCaption(Q(ChoixRubriquesAuMoinsUne));
  for (auto* b : {toutes_, auMoinsUne_})
    b->OnClick = [this, b](QObject*) {
      // ToutesLesRubriques takes no genre: this choice is kept outside the genre's entry. Both
      // buttons are then set from it without notification, as this handler is already running.
      ToutesLesRubriques() = b == toutes_;
      toutes_->SetCheckedSansNotification(ToutesLesRubriques());
      auMoinsUne_->SetCheckedSansNotification(!ToutesLesRubriques());
      ouvertes_ = lignes_.RubriquesOuvertes(OptionsSelectionParGenre()[genre_].TriFamille != 0);
      Reinitialiser();
    };
  arbre_ = Nomme(new TQLSkinTreeControl(familles_), "TreeCtrlChoixRubrique");
  PreparerArbreRubriques(*arbre_);
  // Mouse events of a scrolling view arrive at its viewport, not at the view itself, so that is
  // where the filter has to sit.
  arbre_->Arbre()->viewport()->installEventFilter(this);
  familles_->hide();

  panelTri_ = Nomme(new QWidget(Client()), "PanelTri");
  labelMenu_ = Nomme(new QLabel(panelTri_), "LabelMenu");
  // The sort menu's button at the start of the bar.
  imageMenu_ = Nomme(new QLabel(panelTri_), "ImageMenu");
  if (const QImage choix = ImageColonne("choixFamille"); !choix.isNull())
    imageMenu_->setPixmap(QPixmap::fromImage(choix));
  imageMenu_->setCursor(Qt::PointingHandCursor);
  panelTri_->installEventFilter(this);
  labelMenu_->installEventFilter(this);
  imageMenu_->installEventFilter(this);
  nouveau_ = Nomme(new TQLbsSkinButton(Client()), "PanelNouveau");
  nouveau_->SetCaption(Q(SupConstNouveau1));
  connect(nouveau_, &QAbstractButton::clicked, this, [this] { NouveauClic(); });

  liste_ = Nomme(new TQLSkinListe(Client()), "ListeSelection");
  liste_->Liste()->installEventFilter(this);
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(17);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goRangeSelect,
                 TListOption::goThumbTracking});
  l->SetKvdOptions({TKvdOption::AvecModification});
  // The fixed rows cancel out on the two sides: the position is accepted as long as c.Y is below
  // RowCount. Moving forward uses the same rule.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return c.Y - s->Liste()->FixedRows() < s->Liste()->RowCount() - s->Liste()->FixedRows();
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->OnClick = [this](TQLSkinListe*) { ListeClic(); };
  liste_->OnMouseUp = [this](TQLSkinListe*, QMouseEvent* e) { ListeSourisRelachee(e); };
  liste_->SurSelection = [this](TQLSkinListe*) { MettreAJourValider(); };
  // Refuses the edit while nothing valid is selected; ModifierCellule, which the edit leads to,
  // tests the same button.
  liste_->SurRequeteModification = [this](TQLSkinListe*, TListCoord) { return valider_->isEnabled(); };
  // Typed text goes first to the search given to AfficherSelection, then to the genre's own search
  // if the sort allows it; -1 means not found. The own search is handed lignes_ itself, so the row
  // count is announced again before the rank is used. Rank 4 in lignes_ is returned as 5, and a
  // rank past the visible rows as -1.
  liste_->SurParseur = [this](TQLSkinListe*, const QString& texte) -> int32_t {
    if (recherche_) return recherche_(texte);
    if (!avecRechercheGenre_) return -1;
    const int32_t rang =
        RechercherDansSelection(lignes_, genre_, OptionsSelectionParGenre()[genre_], texte.toStdString());
    ActualiserNombreLignes(lignes_.NombreLignesVisibles(), 0);
    // The list counts data rows from 1.
    return rang >= lignes_.NombreLignesVisibles() ? -1 : rang + 1;
  };

  panelBoutons_ = new QWidget(Client());
  valider_ = Nomme(new TQLbsSkinButton(panelBoutons_), "BoutonValider");
  valider_->SetCaption(Q(ecrplacement::SupConstValider));
  annuler_ = Nomme(new TQLbsSkinButton(panelBoutons_), "BoutonAnnuler");
  annuler_->SetCaption(Q(ecrplacement::SupConstAnnuler));
  connect(valider_, &QAbstractButton::clicked, this, [this] { ValiderClic(); });
  connect(annuler_, &QAbstractButton::clicked, this, [this] { AnnulerClic(); });

  // Kept after the creation of the controls: a resize runs DisposerControles as soon as liste_
  // exists, and that method also places the button panel and its two buttons.
  SetClientSize(311, 630);
  genre_ = 0;
  DisposerFiltres();
}


// Starts a new use of the dialog. A genre out of range becomes GS_Liste, because genre_ indexes
// the options table without any further test. The rows are filled on return, so the caller can
// read their number at once; for GS_Liste the caller supplies the number itself.
void TFicheSelection::InitialiserSelection(uint8_t genre, bool avecAucun, bool avecNouveau, bool pourFicheCours,
                                           int32_t lignesFixes, bool filtresDeFiche) {
  if (genre >= NombreGenresSelection) genre = GS_Liste;
  genre_ = genre;
  avecAucun_ = avecAucun;
  avecNouveau_ = avecNouveau;
  pourFicheCours_ = pourFicheCours;
  lignesFixes_ = lignesFixes;
  filtresDeFiche_ = filtresDeFiche;
  donnees_.clear();
  // The columns are declared again: a title draws the choice button anew.
  if (boutonOccupation_) boutonOccupation_->hide();
  Reinitialiser();
}

void TFicheSelection::Reinitialiser() {
  // What is computed here into the genre's entry holds for this layout and
  // these rows only: the guard puts the entry back on every way out.
  TGardeOptionsGenre garde(genre_);
  // A reference to the live entry, which the guard has already saved. A handler must therefore
  // write the planner's choice before calling this method: what is written to the entry during the
  // call is undone at its end.
  TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  // A port that is not set counts as "no", here and in the tests below.
  const bool contexte = PortsDialogues().ContexteCreationOuExtraction && PortsDialogues().ContexteCreationOuExtraction();
  const auto& sansLiberte = PortsFicheSelection().CoursCourantSansLiberte;
  // The free-time options are dropped for this fill when the dialog does not serve a course sheet,
  // in a creation or extraction context, or when the port says the current course has no freedom.
  if (!pourFicheCours_ || contexte || (sansLiberte && sansLiberte())) o.AvecLibre = o.LibreTotalement = 0;
  // The filters on a course sheet (cursus, capacity, site, teaching team,
  // subject teacher, compatible typologies) follow what the sheet holds.
  PreparerOptionsDeLaFiche(genre_, o, filtresDeFiche_);
  // The built-in text search is for the genre's own rows in a base sort. Under a family sort, or
  // for GS_Liste, typed text finds nothing unless the caller gave a search of its own.
  avecRechercheGenre_ = genre_ != GS_Liste && o.TriFamille == 0;
  extrait_->SetCaption(Q(genre_ == GS_Matieres || genre_ == GS_Options || genre_ == GS_Salles
                             ? EcrSelecUniquementExtraites
                             : EcrSelecUniquementExtraits));
  switch (genre_) {
    case GS_Matieres: labelUniquement_->setText(Q(EcrSelecUniquementMatieres)); break;
    case GS_Professeurs: labelUniquement_->setText(Q(EcrSelecUniquementProfesseurs)); break;
    case GS_Salles: labelUniquement_->setText(Q(EcrSelecUniquementSalles)); break;
    case GS_Typologies: labelUniquement_->setText(Q(EcrSelecUniquementTypes)); break;
    case GS_Groupes:
    case GS_Diplomes:
    case GS_TD:
    case GS_Options: labelUniquement_->clear(); break;
    default: break;
  }
  // The rows of a large base take a while: the skinned wait screen says so.
  Patienter2(EcrSelecSelectionEnCours.Texte(),
             [&] { RemplirSelection(lignes_, genre_, o, avecAucun_, ouvertes_, pourFicheCours_); });
  // The families box needs a course sheet and at least one family for this genre; an empty answer
  // from the port leaves it out.
  const bool famillesExistent = o.AvecFamilles && pourFicheCours_ && PortsSelection().Familles &&
                                !PortsSelection().Familles(GenreFamilleDeSelection(genre_)).empty();
  // Decides what is shown and how high each zone is, once the options have been settled and before
  // a control is moved. The member DisposerFiltres, called further down, only applies the result;
  // vt:: tells the two apart.
  disposition_ = vt::DisposerFiltres(o, avecNouveau_, pourFicheCours_, famillesExistent);
  if (disposition_.Familles) RemplirArbreFamilles();
  extrait_->SetCheckedSansNotification(o.Extrait != 0);
  {
    // "for every course" only means something on a card of several courses.
    const auto& f = PortsFicheSelection();
    const bool plusieurs = f.AvecFiche && f.AvecFiche() && !contexte && f.NombreCours && f.NombreCours() >= 2;
    totalementLibre_->SetCaption(Q(plusieurs ? EcrSelecBtnTotalementLibre : EcrSelecLibreSurPeriode));
    partiellementLibre_->SetCaption(Q(plusieurs ? EcrSelecBtnPartiellementLibre : EcrSelecPartiellementLibreSurPeriode));
  }
  totalementLibre_->SetCheckedSansNotification(o.LibreTotalement != 0);
  partiellementLibre_->SetCheckedSansNotification(o.LibreTotalement == 0);
  const uint8_t coches[] = {o.Cursus, o.Capacite, o.SiteCompatible, o.Intervenant, o.NonIntervenant,
                            o.ProfDeLaMatiere, o.TypeAdequat};
  for (int c = 0; c <= CF_TypeAdequat; ++c) cases_[c]->SetCheckedSansNotification(coches[c] != 0);
  DisposerFiltres();
  TKvdStringList* l = liste_->Liste();
  // At least one row must remain under the fixed ones before their number is set. With
  // lignesFixes_ at 1 and a list of 1 row, the count first goes to 2.
  if (l->RowCount() <= lignesFixes_) l->SetRowCount(lignesFixes_ + 1);
  l->SetFixedRows(lignesFixes_);
  liste_->ViderSelection();
  // GS_Liste has no rows in lignes_: it starts at 0 here and gets its real number in
  // AfficherSelection.
  liste_->InitialiserNombreLignes(genre_ == GS_Liste ? 0 : lignes_.NombreLignesVisibles(), 0, 0);
  valider_->setEnabled(false);
  LibelleTri();
  CalculTailleFenetre(true);
}

// Applies disposition_ from top to bottom. y starts at 2 and moves on only for what is shown: with
// extrait_ visible the next control starts at 2 + HauteurCaseFiltre, with it hidden the next one
// stays at 2, so no gap is left.
void TFicheSelection::DisposerFiltres() {
  const auto& d = disposition_;
  int32_t y = 2;
  // This may still be the width of the former layout. DisposerControles, called last, stretches or
  // shrinks the controls to the final one.
  const int32_t largeur = panelFiltres_->width();
  auto placer = [&](QWidget* w, bool visible, int32_t x, int32_t h) {
    w->setVisible(visible);
    if (!visible) return;
    w->setGeometry(x, y, std::max(0, largeur - x - 2), h);
    y += h;
  };
  // The line is 1 pixel high and sits 2 pixels below y, but y moves by the full
  // HauteurSeparateurFiltre, which leaves the space under it.
  auto separer = [&](QWidget* separateur, bool visible) {
    if (visible) {
      separateur->setGeometry(30, y + 2, 110, 1);
      y += HauteurSeparateurFiltre;
    }
    separateur->setVisible(visible);
  };
  placer(extrait_, d.Extrait, 2, HauteurCaseFiltre);
  separer(separateur1_, d.Separateur1);
  placer(totalementLibre_, d.Libre, 2, HauteurCaseFiltre);
  placer(partiellementLibre_, d.Libre, 2, HauteurCaseFiltre);
  separer(separateur2_, d.Separateur2);
  placer(labelUniquement_, d.Uniquement, 2, HauteurCaseFiltre);
  // The boxes are all hidden first, then those of d.Cases are shown in the order of that list. A
  // box kept from the former genre would otherwise stay on top of the new ones.
  for (int c = 0; c <= CF_TypeAdequat; ++c) cases_[c]->setVisible(false);
  for (TypeCaseFiltre c : d.Cases) placer(cases_[c], true, 10, HauteurCaseFiltre);
  panelTri_->setVisible(d.HauteurTri > 0);
  nouveau_->setVisible(d.HauteurNouveau > 0);
  familles_->setVisible(d.Familles);
  DisposerControles();
}

// Rebuilds the tree from the ticks stored in the genre's entry, so they survive each refill. A
// family without sub-families is left out, as there would be nothing to tick under it.
void TFicheSelection::RemplirArbreFamilles() {
  toutes_->SetCheckedSansNotification(ToutesLesRubriques());
  auMoinsUne_->SetCheckedSansNotification(!ToutesLesRubriques());
  const std::vector<uint32_t>& cochees = OptionsSelectionParGenre()[genre_].Familles;
  arbre_->Vider();
  if (!PortsChoixFamille().Familles) return;
  const auto cochee = [&](uint32_t sf) { return std::find(cochees.begin(), cochees.end(), sf) != cochees.end(); };
  for (const auto& f : PortsChoixFamille().Familles(GenreFamilleDeSelection(genre_)))
    if (!f.SousFamilles.empty()) AjouterFamilleRubriques(*arbre_, f.Nom, f.SousFamilles, cochee);
}

void TFicheSelection::FamillesCochees() {
  const std::vector<uint32_t> cochees = RubriquesCochees(*arbre_);
  TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  // A mouse release that changed no tick, such as one that only unfolds a node, stops here and
  // costs no refill. The comparison also looks at the order of the two lists.
  if (cochees == o.Familles) return;
  o.Familles = cochees;
  ouvertes_ = lignes_.RubriquesOuvertes(o.TriFamille != 0);
  Reinitialiser();
}

// Stacks filters, sort bar and Nouveau from the top, fixes the buttons at the bottom and gives the
// list what remains. With a height of 630, filters of 100, a sort bar of 20 and no Nouveau, y
// reaches 121 and the list gets 630 - 121 - 35 = 474. The max(0, ...) keeps a small window from
// giving negative sizes.
void TFicheSelection::DisposerControles() {
  const auto& d = disposition_;
  const int32_t w = ClientWidth();
  const int32_t h = ClientHeight();
  panelFiltres_->setGeometry(0, 0, w, d.Hauteur);
  int32_t y = d.Hauteur;
  panelTri_->setGeometry(0, y, w, d.HauteurTri);
  imageMenu_->setGeometry(2, (d.HauteurTri - 12) / 2, 16, 12);
  labelMenu_->setGeometry(22, (d.HauteurTri - 14) / 2, std::max(0, w - 26), 14);
  y += d.HauteurTri;
  nouveau_->setGeometry(0, y, std::max(0, w - 1), d.HauteurNouveau);
  y += d.HauteurNouveau + 1;
  liste_->setGeometry(0, y, w, std::max(0, h - y - HauteurBoutons));
  panelBoutons_->setGeometry(0, h - HauteurBoutons, w, HauteurBoutons);
  valider_->setGeometry(w - 75 - 8, 5, 75, 25);
  // In read-only mode Valider is hidden and Annuler takes its place: 83 is one button of 75 plus
  // its margin of 8, and 166 is twice that. At a width of 311 Annuler stands at 228 in read-only
  // mode and at 145 otherwise.
  annuler_->setGeometry(w - (lectureSeule_ ? 83 : 166), 5, 75, 25);
  valider_->setVisible(!lectureSeule_);
  // The families box beside the filters, right-aligned with the sort bar.
  if (d.Familles) {
    const int32_t largeur = 140;
    familles_->setGeometry(w - largeur - 2, 2, largeur, std::max(0, d.Hauteur - 5));
    toutes_->setGeometry(6, 16, largeur - 12, HauteurCaseFiltre);
    auMoinsUne_->setGeometry(6, 16 + HauteurCaseFiltre, largeur - 12, HauteurCaseFiltre);
    const int32_t haut = 16 + 2 * HauteurCaseFiltre + 2;
    arbre_->setGeometry(4, haut, largeur - 8, std::max(0, familles_->height() - haut - 4));
  }
  // The check boxes follow the width.
  const int32_t droite = d.Familles ? familles_->x() - 2 : w - 2;
  // Only the right edge moves; x and height stay as DisposerFiltres set them. At a width of 311
  // without families, a box at x 10 becomes 309 - 10 = 299 wide. The separators keep their own
  // length, and the controls inside the families box are not direct children, so they are not
  // touched.
  for (QWidget* c : panelFiltres_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c != separateur1_ && c != separateur2_ && c != familles_) c->resize(std::max(0, droite - c->x()), c->height());
}

void TFicheSelection::resizeEvent(QResizeEvent* e) {
  TQLSkinFormArrondie::resizeEvent(e);
  // A resize may come before the constructor has built the list, when there is nothing to lay out
  // yet.
  if (liste_) DisposerControles();
}

// Computes the width from the columns each time; the height follows the number of rows when
// ajuster is true and otherwise stays as it is, though not below the minimum.
void TFicheSelection::CalculTailleFenetre(bool ajuster) {
  const auto& d = disposition_;
  TMesuresSelection m;
  m.NombreLignes = liste_->Liste()->RowCount();
  m.HauteurLigne = liste_->Liste()->DefaultRowHeight();
  // Has to add up to the same heights as DisposerControles, with the one pixel left under Nouveau.
  // If the two differ, the list no longer gets the height its rows were measured for.
  m.PartieFixe = d.Hauteur + d.HauteurTri + d.HauteurNouveau + HauteurBoutons + 1;
  m.HautDialogue = y();
  m.Principale = VersTRect(FenetrePrincipale());
  const int32_t hauteur = ajuster ? HauteurClienteSelection(m) : ClientHeight();
  std::vector<int32_t> colonnes;
  for (int32_t n = 1; n <= liste_->NombreColonnes(); ++n) colonnes.push_back(liste_->LargeurColonne(n));
  const TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  const int32_t largeur = LargeurSelection(colonnes, o.AvecLibre || o.AvecCursus, TQLSkinListe::LargeurAscenseur,
                                           BorderWidth()) -
                          2 * BorderWidth() - 4 + 2 * TQLSkinListe::LargeurBordure;
  largeurForcee_ = true;
  SetClientSize(largeur, std::max(hauteur, HauteurMinimaleSelection(m)));
  largeurForcee_ = false;
  // The minimum computed above is for the client area, while setMinimumHeight is for the whole
  // window: the band and both borders are added.
  setMinimumHeight(HauteurMinimaleSelection(m) + HauteurBandeau() + 2 * BorderWidth());
  DisposerControles();
}

// TriFamille is a rank counted from 1, with 0 for no family: 2 names familles[1]. A rank beyond
// the present families leaves the text empty, and the label falls back to the base sort.
void TFicheSelection::LibelleTri() {
  const TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  QString texte;
  if (o.TriFamille && PortsSelection().Familles) {
    const auto familles = PortsSelection().Familles(GenreFamilleDeSelection(genre_));
    if (o.TriFamille <= familles.size())
      texte = Q(EcrSelecTriPar) + " " + QString::fromStdString(familles[o.TriFamille - 1].second);
  }
  if (texte.isEmpty()) switch (TriDeBase(genre_, o)) {
      case 1: texte = Q(genre_ == GS_Matieres ? EcrSelecTriParCode : EcrSelecTriParCapacite); break;
      case 2: texte = Q(EcrSelecTriParTauxDOccupation); break;
      case 3: texte = Q(EcrSelecTriParSite); break;
      default: texte = Q(EcrSelecTriParNom); break;
    }
  labelMenu_->setText(texte);
}

// Built anew at each opening, because its entries depend on the genre, the sites and the families.
// The former menu is deleted here, so a pointer to it must not be kept.
TQLPopupMenu* TFicheSelection::ConstruireMenuTri() {
  delete menuTri_;
  menuTri_ = new TQLPopupMenu(this);
  const TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  // The sign of the tag tells the kind of sort: 0 for the name, negative for another base sort,
  // positive for the rank of a family. Tag -2 is ticked when TriFamille is 0 and TriDeBase gives
  // 2; tag 3 is ticked when TriFamille is 3.
  auto entree = [this, &o](const QString& texte, int32_t tag) {
    const bool coche = tag > 0 ? uint32_t(tag) == o.TriFamille
                               : o.TriFamille == 0 && uint32_t(-tag) == TriDeBase(genre_, o);
    AjouterEntreeCochable(menuTri_, texte, tag, coche, [this](int32_t t) { ChangerLeTriDeLaSelection(t); });
  };
  entree(Q(EcrSelecNom), 0);
  if (genre_ == GS_Matieres) entree(Q(EcrSelecCode), -1);
  if (genre_ == GS_Salles) {
    entree(Q(EcrSelecCapacite), -1);
    entree(Q(EcrSelecTauxOccupation), -2);
    if (PortsSelection().AvecSites && PortsSelection().AvecSites()) entree(Q(EcrSelecSite), -3);
  }
  if (PortsSelection().Familles) {
    // The tag is the position in the port's answer, not the family's number. LibelleTri uses it
    // again as an index, so the port must keep the same order from one call to the next.
    int32_t position = 0;
    for (const auto& f : PortsSelection().Familles(GenreFamilleDeSelection(genre_)))
      entree(" - " + QString::fromStdString(f.second), ++position);
  }
  return menuTri_;
}

// Turns a menu tag back into the two sort options. They are written together, so choosing a family
// clears the base sort and the reverse. For GS_Matieres tag -1 gives base 1; a negative tag that
// the genre does not have leaves both at 0, the sort by name.
void TFicheSelection::ChangerLeTriDeLaSelection(int32_t tag) {
  TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  uint32_t famille = 0, base = 0;
  if (tag < 0 && tag >= -3 && (genre_ == GS_Salles || (genre_ == GS_Matieres && tag == -1)))
    base = uint32_t(-tag);
  else if (tag > 0)
    famille = uint32_t(tag);
  // Choosing the sort already in force does not refill the rows; the selection is cleared all the
  // same.
  if (famille != o.TriFamille || base != o.TriBase) {
    o.TriFamille = famille;
    o.TriBase = base;
    Reinitialiser();
  }
  LibelleTri();
  liste_->ViderSelection();
}

// Writes the tick into the genre's entry and lets Reinitialiser set the boxes from it. That is how
// the opposite box loses its tick on screen: ticking CF_Intervenant puts NonIntervenant to 0, and
// the refill then shows it unticked.
void TFicheSelection::FiltreChange(TypeCaseFiltre c, bool coche) {
  TypeSelectionDuGenre& o = OptionsSelectionParGenre()[genre_];
  const uint8_t v = coche ? 1 : 0;
  switch (c) {
    case CF_Cursus: o.Cursus = v; break;
    case CF_Capacite: o.Capacite = v; break;
    case CF_SiteCompatible: o.SiteCompatible = v; break;
    case CF_Intervenant:
      o.Intervenant = v;
      // The team and outside it exclude each other.
      if (v) o.NonIntervenant = 0;
      break;
    case CF_NonIntervenant:
      o.NonIntervenant = v;
      if (v) o.Intervenant = 0;
      break;
    case CF_ProfDeLaMatiere: o.ProfDeLaMatiere = v; break;
    case CF_TypeAdequat: o.TypeAdequat = v; break;
  }
  ouvertes_ = lignes_.RubriquesOuvertes(o.TriFamille != 0);
  Reinitialiser();
}

// Takes a list row counted from 1: row 3 reads Ligne(2). In GS_Liste the rows belong to the caller
// and are all accepted. Elsewhere a missing row or a group heading is refused, and the two diploma
// genres look at SelectionnableCourant instead of Selectionnable.
bool TFicheSelection::LigneChoisissable(int32_t rangListe) const {
  if (genre_ == GS_Liste) return true;
  const TLigneSelection* l = lignes_.Ligne(rangListe - 1);
  if (!l || l->EstRubrique) return false;
  return genre_ == GS_DiplomesEtParties || genre_ == GS_DiplomesDeLEleve ? l->SelectionnableCourant
                                                                          : l->Selectionnable;
}

// A click on a heading folds or unfolds and stops there; on other rows it checks the selection and
// then sets Valider. Only the first selected row decides whether something folds.
void TFicheSelection::ListeClic() {
  if (liste_->NombreSelections() == 0) {
    valider_->setEnabled(false);
    return;
  }
  // The list numbers selected data rows from 1.
  const int32_t premiere = int32_t(liste_->LigneSelectionnee(1));
  if (genre_ != GS_Liste) {
    const int32_t rang = premiere - 1;
    if (const TLigneSelection* l = lignes_.Ligne(rang); l && l->EstRubrique) {
      lignes_.BasculerRubrique(rang);
      ActualiserNombreLignes(lignes_.NombreLignesVisibles(), 0);
      // ActualiserNombreLignes has just cleared the selection, so the clicked row is selected
      // again. Valider is switched off after that, as a heading cannot be chosen.
      liste_->AjouterSelection(uint32_t(premiere));
      valider_->setEnabled(false);
      return;
    }
    // A diploma with parts or a partition, clicked without Ctrl: what lies
    // under it folds or unfolds.
    if (const TLigneSelection* l = lignes_.Ligne(rang);
        l && (l->AvecParties || l->EstPartition) &&
        !QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier)) {
      lignes_.BasculerParties(rang);
      ActualiserNombreLignes(lignes_.NombreLignesVisibles(), 0);
      liste_->AjouterSelection(uint32_t(premiere));
      // Unlike a group heading, a diploma with parts or a partition may itself be a choice, so the
      // button follows the row.
      valider_->setEnabled(LigneChoisissable(premiere));
      return;
    }
    // Several rows of which one cannot be chosen: only the first stays.
    bool toutes = true;
    for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
      toutes = toutes && LigneChoisissable(int32_t(liste_->LigneSelectionnee(i)));
    // With rows 3, 5 and 8 selected and 5 not to be chosen, only 3 stays. A single row that cannot
    // be chosen remains selected, and Valider is then disabled for it.
    if (!toutes && liste_->NombreSelections() > 1) {
      liste_->ViderSelection();
      liste_->AjouterSelection(uint32_t(premiere));
    }
  }
  MettreAJourValider();
}

// Valider needs at least one selected row, each of them choosable, and a dialog that is not
// read-only. The loop stops at the first refusal.
void TFicheSelection::MettreAJourValider() {
  bool ok = liste_->NombreSelections() > 0 && !lectureSeule_;
  for (int32_t i = 1; ok && i <= liste_->NombreSelections(); ++i)
    ok = LigneChoisissable(int32_t(liste_->LigneSelectionnee(i)));
  valider_->setEnabled(ok);
}

void TFicheSelection::ValiderClic() {
  CtrlDesactivation() = false;
  // When the caller's check refuses, the dialog stays open with its selection. Otherwise it closes
  // with 1, the result that means validated; Annuler and a click outside give 2.
  if (validation_ && !validation_()) return;
  done(1);
}

void TFicheSelection::AnnulerClic() {
  CtrlDesactivation() = false;
  done(2);
}

void TFicheSelection::NouveauClic() {
  if (!PortsDialogues().Nouveau || GenreNouveau == 0) return;
  int32_t nombre = -1;
  {
    nouveauEnCours_ = true;
    // The flag keeps event() from closing the dialog while the creation window has the activation.
    // The destructor lowers it on leaving the block, even by an exception; left raised, it would
    // stop clicks outside from closing the dialog.
    struct Fin {
      bool& enCours;
      ~Fin() { enCours = false; }
    } fin{nouveauEnCours_};
    nombre = PortsDialogues().Nouveau(GenreNouveau);
  }
  if (isVisible()) activateWindow();
  // A negative number means there is nothing to update: the list and its selection stay as they
  // were.
  if (nombre < 0) return;
  // The site picker's first row is the undefined site.
  if (GenreNouveau == 7 && avecAucun_) ++nombre;
  // The rows of these two genres come from lignes_, so they are refilled and counted there. For
  // the others the number given by the port is used as it is, plus the undefined row where there
  // is one: 4 sites make 5 rows.
  if (genre_ == GS_Typologies || genre_ == GS_TypologiesStructurees) {
    Reinitialiser();
    ActualiserNombreLignes(lignes_.NombreLignesVisibles(), 2);
  } else {
    ActualiserNombreLignes(nombre, 2);
  }
}

// The selection is cleared first, because a kept row number could now point to another element. A
// caller that wants its row back selects it again afterwards. The window is then fitted to the new
// number.
void TFicheSelection::ActualiserNombreLignes(int32_t nombre, int32_t mode) {
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(nombre, mode, 0);
  CalculTailleFenetre(true);
  MettreAJourValider();
}

// Opens the dialog near rect and blocks until it closes. Returns 1 when validated, 2 when
// cancelled or left by a click outside, and 0 when it was not opened because there was nothing to
// show; forcer opens it even then.
int32_t TFicheSelection::AfficherSelection(const QRect& rect, int32_t nombre, TRoutineValidation validation,
                                           TRoutineRecherche recherche, bool forcer, bool lectureSeule) {
  const bool rien = genre_ != GS_Liste && genre_ < GS_TypologiesStructurees && lignes_.NombreLignesVisibles() == 0;
  if (nombre == 0 && !forcer && rien) {
    AfficherInformation(EcrSelecPasElementCorrespondantSelection.Texte());
    hide();
    return 0;
  }
  LibelleTri();
  lectureSeule_ = lectureSeule;
  if (lectureSeule) annuler_->SetCaption(Q(ecrcalcu::SupConstFermer));
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(nombre, 0, 0);
  const TRect principale = VersTRect(FenetrePrincipale());
  const TRect controle = VersTRect(rect);
  // The dialog is moved twice. CalculTailleFenetre reads y() to know the room there is, so the top
  // is set first: a rect starting at 200 puts it at 188. The final position needs the width and
  // height which that computation gives.
  move(x(), rect.top() > 0 ? rect.top() - 12 : y());
  CalculTailleFenetre(true);
  move(GaucheSelection(controle, principale, width()), HautSelection(controle, principale, height(), y()));
  CtrlDesactivation() = false;
  validation_ = std::move(validation);
  if (recherche) recherche_ = std::move(recherche);
  valider_->setEnabled(false);
  // event() reads a result of 0 as "not closed yet", so what the former use left must be cleared.
  setResult(0);
  liste_->setFocus();
  const int32_t r = exec();
  // The dialog outlives this call, while the two routines may refer to variables of the caller:
  // they are dropped as soon as exec returns.
  recherche_ = nullptr;
  validation_ = nullptr;
  return r;
}

bool TFicheSelection::event(QEvent* e) {
  if (e->type() == QEvent::WindowDeactivate && isVisible() && !nouveauEnCours_) {
    // A click outside closes like Annuler; the drag ghost and a wait screen
    // taking the activation do not.
    QWidget* active = QApplication::activeWindow();
    if (!qobject_cast<TFantome*>(active) && !qobject_cast<TQLSkinPatience*>(active) && DesactivationParClicAuDehors()) {
      CtrlDesactivation() = QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
      // Only a dialog still without a result is cancelled. If a result is already there, the
      // window is merely hidden, so that a validation is not turned into 2.
      if (result() == 0) done(2);
      else hide();
    }
  }
  return TQLSkinFormArrondie::event(e);
}

bool TFicheSelection::eventFilter(QObject* objet, QEvent* e) {
  if (objet == liste_->Liste() && e->type() == QEvent::KeyPress) {
    // Enter on a row that can be chosen takes the planner to Valider.
    const int touche = static_cast<QKeyEvent*>(e)->key();
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && liste_->NombreSelections() > 0 && !lectureSeule_ &&
        LigneChoisissable(int32_t(liste_->LigneSelectionnee(1))))
      valider_->setFocus();
    // Returning false lets the list handle the key as well, so the arrows and the typed search go
    // on working.
    return false;
  }
  if (arbre_ && objet == arbre_->Arbre()->viewport() && e->type() == QEvent::MouseButtonRelease) {
    // The tree ticks the node on this release: read the ticks once it has.
    QMetaObject::invokeMethod(this, [this] { FamillesCochees(); }, Qt::QueuedConnection);
    return false;
  }
  if ((objet == panelTri_ || objet == labelMenu_ || objet == imageMenu_) && e->type() == QEvent::MouseButtonPress) {
    // popup returns at once, so the menu has to live on in menuTri_ after this call. It opens at
    // the top left corner of the list, just under the sort bar, and the press goes no further.
    ConstruireMenuTri()->popup(liste_->mapToGlobal(QPoint(0, 0)));
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// ---- Drawing ---------------------------------------------------------------------------

void DessinerCoche(QPainter& p, const QRect& cellule, uint8_t etat) {
  // State 0 leaves the cell empty, 2 draws in green and any other value in grey.
  if (etat == 0) return;
  // An 11-pixel square, 4 pixels from the left and centred in height. In a cell 17 high starting
  // at 0 the centre is 8, so the square runs from 3 to 13, with 3 pixels free on either side.
  const QRect carre(cellule.left() + 4, cellule.center().y() - 5, 11, 11);
  p.setPen(etat == 2 ? QColor(0, 140, 0) : QColor(150, 150, 150));
  p.drawRect(carre);
  p.drawLine(carre.left() + 2, carre.center().y(), carre.center().x(), carre.bottom() - 2);
  p.drawLine(carre.center().x(), carre.bottom() - 2, carre.right() - 2, carre.top() + 2);
}

QAction* AjouterEntreeCochable(TQLPopupMenu* menu, const QString& texte, int32_t tag, bool coche,
                               const std::function<void(int32_t)>& choisir) {
  // The routine and the tag are captured by copy, since the entry is clicked long after this
  // function has returned.
  QAction* a = menu->Entree(" " + texte, [choisir, tag] { choisir(tag); });
  a->setCheckable(true);
  a->setChecked(coche);
  a->setData(tag);
  return a;
}

std::function<void(const QString&, int32_t)> NouveauMenuTri(TQLPopupMenu*& menu, QWidget* parent, int32_t courant,
                                                           std::function<void(int32_t)> trier) {
  // Deletes the caller's former menu and puts the new one in the same variable. The returned
  // routine adds entries to that new menu and ticks the one whose tag is courant; it must not be
  // used once a later call has deleted the menu.
  delete menu;
  menu = new TQLPopupMenu(parent);
  return [nouveau = menu, courant, trier = std::move(trier)](const QString& texte, int32_t tag) {
    AjouterEntreeCochable(nouveau, texte, tag, tag == courant, trier);
  };
}

void DessinerTitreGras(QPainter& p, const QRect& rect, const QString& texte) {
  // The bold font is for this title only: restore gives the painter its former font back for the
  // cells drawn next.
  p.save();
  QFont police = p.font();
  police.setBold(true);
  p.setFont(police);
  p.drawText(rect.adjusted(2, 0, -2, 0), Qt::AlignCenter, texte);
  p.restore();
}

void DessinerTitreLibelle(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                          TListKvdDrawState) {
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste->Canvas();
  if (!l || !p) return;
  // Looks the column up by its displayed position; a position without a column draws nothing.
  if (const TInfoColonne* c = l->ColonneALaPosition(aCol)) DessinerTitreGras(*p, rect, c->Libelle);
}

// Goes through a whole use of the shared dialog and returns the numbers chosen. The result is
// empty when the dialog was cancelled or not opened, and also when none of the selected rows can
// be given.
std::vector<uint32_t> ChoisirDansSelection(const TChoixDansSelection& choix, const QRect& ancre) {
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(choix.genre, false, false, choix.pourFicheCours, 0, false);
  f.SetCaption(choix.titre);
  if (!choix.fermer.isEmpty()) f.BoutonAnnuler()->SetCaption(choix.fermer);
  TQLSkinListe* l = f.ListeSelection();
  // The columns of the former use are still in the shared list and must go before this one's
  // single column is added.
  l->SupprimerColonnes();
  l->AjouterColonne("1", choix.largeur, QString(), TFicheSelection::ModifierCellule, choix.cellule);
  TKvdOptions options{TKvdOption::AvecModification};
  if (choix.multi) options.Inclure(TKvdOption::AvecMultiSelec);
  l->Liste()->SetKvdOptions(options);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  // InitialiserSelection measured the window with the former columns, so it is measured again with
  // the new one.
  f.CalculTailleFenetre(true);
  std::vector<uint32_t> choisis;
  if (f.AfficherSelection(ancre, f.Lignes().NombreLignesVisibles(), {}, {}, false, false) != 1) return choisis;
  for (int32_t i = 1; i <= l->NombreSelections(); ++i) {
    const TLigneSelection* ligne = f.Lignes().Ligne(int32_t(l->LigneSelectionnee(i)) - 1);
    // A partition's row heads its parts: its number is no element to give.
    if (!ligne || ligne->EstRubrique || ligne->EstPartition || !ligne->Numero || !ligne->Selectionnable) continue;
    choisis.push_back(ligne->Numero);
    // In single mode the first row that passes the tests is the answer; a row skipped above does
    // not count as one.
    if (!choix.multi) break;
  }
  return choisis;
}

void DessinerLigneSelection(TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                            const std::function<QString(uint32_t)>& libelle) {
  TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste);
  QPainter* p = liste->Canvas();
  if (!f || !p) return;
  // aRow also counts the fixed rows: with 1 of them, aRow 3 reads Ligne(2). A row beyond lignes_
  // is not drawn.
  const TLigneSelection* l = f->Lignes().Ligne(aRow - liste->FixedRows());
  if (!l) return;
  QString texte;
  QFont police = p->font();
  if (l->EstRubrique) {
    police.setBold(true);
    const bool famille = OptionsSelectionParGenre()[f->Genre()].TriFamille != 0;
    if (famille)
      texte = l->Cle == 1 ? QString::fromStdString(SupConstSans_rubrique2.Texte()) : libelle(l->Numero);
    else if (const int64_t g = l->Cle / EtendueRubrique; g == 0)
      texte = QString::fromStdString(EcrSelecRubriqueAutreCaractere.Texte());
    else if (g > 36)
      texte = "???";
    else
      texte = QString::fromStdString(
          Format(EcrSelecFormatRubriqueLettre.Texte(), {std::string(1, CaractereRubriqueLettre(int32_t(g)))}));
  } else {
    // Set explicitly, because setFont below is not undone: the painter may still hold the bold
    // font of a heading drawn before.
    police.setBold(false);
    // A partition under its diploma, its members under it.
    const bool sousPartition = !l->EstPartition && !l->AvecParties && l->Cle % EtendueRubrique % 100 != 0 &&
                               (f->Genre() == GS_TD || f->Genre() == GS_Options);
    // The leading spaces show the level: three for a partition, six for a member of one. A member
    // is known by the last two digits of its key within the rubric: a remainder of 1205 gives 5
    // and is indented, 1200 gives 0 and is not.
    texte = l->EstPartition   ? "   " + QString::fromStdString(NomPartitionListee(l->Numero))
            : sousPartition ? "      " + libelle(l->Numero)
                            : libelle(l->Numero);
    if (!f->Lignes().Ligne(aRow - liste->FixedRows())->Selectionnable) p->setPen(QColor(128, 128, 128));
  }
  p->setFont(police);
  // Headings start 3 pixels from the left and elements 12, so the elements stand back under their
  // heading.
  p->drawText(rect.adjusted(l->EstRubrique ? 3 : 12, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

}  // namespace vt
