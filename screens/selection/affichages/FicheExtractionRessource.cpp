/*
 * Lets the user set criteria for the resources of the current list, then applies an extraction
 * operation to them. The constructor builds the controls and fills the owner, access and site
 * lists, while showEvent resets the painted places, the weeks and the family tree. Mouse strokes
 * pass through trait_ into the places of the shared FicheCours(), which DessinerCellule paints and
 * Criteres reads back. A click on an operation button runs Extraire, which reads the criteria,
 * executes them and closes the dialog. On hiding, the shared sheet is emptied again and the
 * current list refreshed.
 */
#include "screens/selection/affichages/FicheExtractionRessource.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QPainter>
#include <QVBoxLayout>
#include <tuple>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/affichages/ExtractionServices.h"
#include "ui/lists/multi/ArbreRubriques.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/skin/ListeCochee.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PuceTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

VT_TEXTE(EcrExtRsExtractionEnseignants, "Extraction des enseignants")
VT_TEXTE(EcrExtRsExtractionRegroupements, "Extraction des regroupements")
VT_TEXTE(EcrExtRsExtractionDiplomes, "Extraction des diplômes")
VT_TEXTE(EcrExtRsExtractionSalles, "Extraction des salles")
VT_TEXTE(EcrExtRsLimiterRechercheAuxProfs, "Limiter la recherche aux enseignants déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxGroupes, "Limiter la recherche aux regroupements déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxClasses, "Limiter la recherche aux diplômes déjà extraits.")
VT_TEXTE(EcrExtRsLimiterRechercheAuxSalles, "Limiter la recherche aux salles déjà extraites.")
VT_TEXTE(EcrExtRsCBAvecParties, "Elargir la recherche aux diplômes dont au moins une partie répond aux critères")
VT_TEXTE(EcrExtRsOccRessources, "Occupation")
VT_TEXTE(EcrExtRsOccupees, " Occupé par au moins un cours")
VT_TEXTE(EcrExtRsLibres, " Entièrement libre")
VT_TEXTE(EcrExtRsAucuneRessource, "La liste courante ne contient pas de ressources.")

namespace {

// Keys other screens already give.
inline const TChaineRessource ExtRes_Sites{"EcrExtRessourceSites", "Sites"};
inline const TChaineRessource ExtRes_Familles{"EcrFamilFamilles", "Familles"};
inline const TChaineRessource ExtRes_Acces{"SupConstAccès2", "Accès"};
inline const TChaineRessource ExtRes_Proprietaire{"SupConstPropriété_de4", "Propriété de"};
inline const TChaineRessource ExtRes_AccessibleA{"SupConstAccessible_à3", "Accessible à"};
inline const TChaineRessource ExtRes_Toutes{"ChoixRubriquesToutesLesRubriques", "Toutes les rubriques"};
inline const TChaineRessource ExtRes_AuMoinsUne{"ChoixRubriquesAuMoinsUne", "Au moins une"};
inline const TChaineRessource ExtRes_Nom{"SupConstNom1", "Nom"};
inline const TChaineRessource ExtRes_EnCours{"SupConstExtraction_en_cours_...7", "Extraction en cours..."};

// The criteria's colours: occupied places blue, free places aqua.
const QColor CouleurOccupee(0, 0, 255);
const QColor CouleurLibre(0, 255, 255);

// A kind other than group, class or room falls back to the teachers' title, so the constructor
// gets a usable text whatever the kind. The reference stays valid because it points to a text of
// namespace scope.
const TChaineRessource& TitreDuGenre(TypeGenreRessource g) {
  switch (g) {
    case TypeGenreRessource::Groupe: return EcrExtRsExtractionRegroupements;
    case TypeGenreRessource::Classe: return EcrExtRsExtractionDiplomes;
    case TypeGenreRessource::Salle: return EcrExtRsExtractionSalles;
    default: return EcrExtRsExtractionEnseignants;
  }
}

// Pairs with TitreDuGenre and shares its fallback to teachers; a kind added to one switch needs
// its case in the other, or the title and the check box would speak of different resources.
const TChaineRessource& LimiterDuGenre(TypeGenreRessource g) {
  switch (g) {
    case TypeGenreRessource::Groupe: return EcrExtRsLimiterRechercheAuxGroupes;
    case TypeGenreRessource::Classe: return EcrExtRsLimiterRechercheAuxClasses;
    case TypeGenreRessource::Salle: return EcrExtRsLimiterRechercheAuxSalles;
    default: return EcrExtRsLimiterRechercheAuxProfs;
  }
}

// The lists of teachers, diplomas, groups and rooms.
bool ListeDeRessources(const IAffichageListe* liste) {
  // A missing list counts as kind 0, which the test rejects, so callers may pass the current list
  // unchecked and dereference it once the answer is true.
  const int32_t g = liste ? liste->GenreListe() : 0;
  return g == 3 || g == 4 || g == 6 || g == 7;
}

}  // namespace

// Widgets come first, since Remplir writes into the combos, the site list and the grid. The weeks
// are still 0 at this stage; showEvent sets them and lays the grid out again.
TFicheExtractionRessource::TFicheExtractionRessource(TypeGenreRessource genre, const std::string& onglet,
                                                     QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(TitreDuGenre(genre)), ServicesApplicationToolkit().GetSkinData(1)),
      genre_(genre),
      onglet_(onglet) {
  PreparerFicheDialogue(*this, "FicheExtractionRessource");
  QWidget* client = Client();
  auto* pile = new QVBoxLayout(client);
  auto* colonnes = new QHBoxLayout;
  pile->addLayout(colonnes, 1);

  // Left: the occupation brushes and the week grid.
  auto* occupation = new QWidget(client);
  occupation->setObjectName("GroupBoxOccupation");
  auto* go = new QVBoxLayout(occupation);
  go->setContentsMargins(0, 0, 0, 0);
  titreOccupation_ = Nomme(new TQLSkinPuceTitre(occupation, Q(EcrExtRsOccRessources)), "PuceTitreOccupation");
  go->addWidget(titreOccupation_);
  // Each brush is a picture button of one group (one down at a time) beside
  // its label; a click on the label takes the brush, the mouse over it
  // lights the button up.
  auto pinceau = [&](const char* nom, const char* image, const char* nomLabel, const TChaineRessource& texte,
                     bool occupe) {
    auto* ligne = new QHBoxLayout;
    auto* b = Nomme(new TQLFlatBoutonImage(occupation), nom);
    b->ChargerPNG(image);
    // Freezes the size the button has here, so the layout gives the spare width to the label and
    // does not stretch the picture.
    b->setFixedSize(b->size());
    b->SetGroupIndex(1);
    b->setToolTip(Q(texte));
    // The handlers outlive this helper, so they copy the brush flag and the dialog pointer and
    // hold no reference to the helper's arguments.
    b->OnClick = [this, occupe] { ChoisirPinceau(occupe); };
    ligne->addWidget(b);
    auto* l = Nomme(new QPushButton(" " + Q(texte), occupation), nomLabel);
    l->setFlat(true);
    l->setStyleSheet(QStringLiteral("text-align: left;"));
    l->installEventFilter(this);
    connect(l, &QPushButton::clicked, this, [this, occupe] { ChoisirPinceau(occupe); });
    ligne->addWidget(l, 1);
    go->addLayout(ligne);
    return std::pair{b, l};
  };
  std::tie(pinceauOccupe_, labelOccupe_) =
      pinceau("SpeedBoutonOccupe", "PinceauBleu", "PanelBtnOccupe", EcrExtRsOccupees, true);
  std::tie(pinceauLibre_, labelLibre_) =
      pinceau("SpeedBoutonLibre", "PinceauBleuClair", "PanelBtnLibre", EcrExtRsLibres, false);
  // The program's week grid: the places painted in each cell, a stroke of
  // the brush from the cell pressed to the cell the mouse is over.
  grille_ = Nomme(new TQLCustomGrille(occupation), "GrilleExtraction");
  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) { DessinerCellule(c, r, rect); };
  grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille c) {
    // Presses with another button or with a negative column or row start no stroke.
    if (b == Qt::LeftButton && c.Col >= 0 && c.Row >= 0) PresserCellule(c.Col, c.Row);
  };
  grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    // Moves count only during a stroke. Off the cells nothing is sent, so the stroke keeps the
    // last cell it reached.
    if (trait_.EnCours() && c.Col >= 0 && c.Row >= 0) GlisserVers(c.Col, c.Row);
  };
  grille_->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                     TCoordonneeGrille) {
    // The cell is ignored on purpose: a release outside the cells must end the stroke too.
    if (b == Qt::LeftButton) Relacher();
  };
  go->addWidget(grille_, 1);
  colonnes->addWidget(occupation);

  // Right: families, access, sites.
  auto* droite = new QVBoxLayout;
  auto* familles = Nomme(new TQLSkinGroupBox(client), "GroupBoxFamilles");
  familles->SetCaption(Q(ExtRes_Familles));
  groupeFamilles_ = familles;
  auto* gf = new QVBoxLayout(familles);
  // The two skinned radio buttons answer each other, siblings in the box.
  auMoinsUne_ = Nomme(new TQLSkinRadioButton(familles), "rbAuMoinsUne");
  auMoinsUne_->SetCaption(Q(ExtRes_AuMoinsUne));
  toutes_ = Nomme(new TQLSkinRadioButton(familles), "rbToutesLesRubriques");
  toutes_->SetCaption(Q(ExtRes_Toutes));
  // Criteres reads toutes_ alone, so this default amounts to Toutes being false.
  auMoinsUne_->SetCheckedSansNotification(true);
  gf->addWidget(auMoinsUne_);
  gf->addWidget(toutes_);
  familles_ = Nomme(new TQLSkinTreeControl(familles), "TreeCtrlChoixRubrique");
  PreparerArbreRubriques(*familles_);
  gf->addWidget(familles_, 1);
  droite->addWidget(familles, 1);
  auto* acces = Nomme(new TQLSkinGroupBox(client), "GroupBoxAcces");
  acces->SetCaption(Q(ExtRes_Acces));
  auto* ga = new QGridLayout(acces);
  ga->addWidget(new QLabel(" " + Q(ExtRes_Proprietaire), acces), 0, 0);
  proprietaire_ = Nomme(new TQLbsSkinComboBox(acces), "ComboBoxProprietaire");
  ga->addWidget(proprietaire_, 0, 1);
  labelAcces_ = new QLabel(" " + Q(ExtRes_AccessibleA), acces);
  ga->addWidget(labelAcces_, 1, 0);
  acces_ = Nomme(new TQLbsSkinComboBox(acces), "ComboBoxAcces");
  ga->addWidget(acces_, 1, 1);
  droite->addWidget(acces);
  auto* groupeSites = Nomme(new TQLSkinGroupBox(client), "GroupBoxSites");
  groupeSites->SetCaption(Q(ExtRes_Sites));
  // The program's skinned list: a title row, then one row a site, the
  // chosen ones ticked.
  sites_ = Nomme(new TQLSkinListe(groupeSites), "ListeSite");
  sites_->setFixedHeight(100);
  TModeleListeCochee modele;
  // As wide as the list less its bar and the tick's column.
  modele.largeur = 220 - TQLSkinListe::LargeurAscenseur - 22;
  modele.titre = Q(ExtRes_Nom);
  // Rows count from 1 below the title, so row 1 is entry 0 of lignesSites_. These callbacks check
  // no bounds: e must lie between 1 and the number of sites, as row 0 would turn into a huge
  // index.
  modele.choisie = [this](int32_t e) { return sitesChoisis_.count(lignesSites_[size_t(e - 1)].first) > 0; };
  modele.basculer = [this](int32_t e) {
    const uint32_t site = lignesSites_[size_t(e - 1)].first;
    // erase returns how many entries it removed. For a chosen site that is 1 and the click ends
    // there; for one not chosen it is 0 and the site is inserted.
    if (!sitesChoisis_.erase(site)) sitesChoisis_.insert(site);
  };
  modele.dessiner = [this](QPainter& p, int32_t e, const QRect& rect) {
    p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, lignesSites_[size_t(e - 1)].second);
  };
  // The model is moved from here and must not be used afterwards. The dialog owns the helper,
  // which as a member is destroyed before Qt deletes the child list it works on.
  listeSites_ = std::make_unique<TListeCochee>(sites_, std::move(modele));
  (new QVBoxLayout(groupeSites))->addWidget(sites_);
  droite->addWidget(groupeSites);
  colonnes->addLayout(droite, 1);

  // The weeks over which the occupation is judged.
  objetDomaine_ = CreerPeriodeExtraction(client, [this](uint64_t semaines) { SetSemaines(semaines); });
  // The callback given above leads to SetSemaines, which dereferences domaine_, so this assignment
  // has to run before the weeks can change.
  domaine_ = objetDomaine_->Domaine(1);
  pile->addWidget(objetDomaine_);

  depuisListe_ = Nomme(new TQLSkinCheckBox(client), "BtnDepuisListeCrs");
  depuisListe_->SetCaption(Q(LimiterDuGenre(genre)));
  pile->addWidget(depuisListe_);
  avecParties_ = Nomme(new TQLSkinCheckBox(client), "CBAvecParties");
  avecParties_->SetCaption(Q(EcrExtRsCBAvecParties));
  pile->addWidget(avecParties_);
  boutons_ = TBoutonsExtraction<TOperationRessources>(this, client, pile, "BtnExtraire", OR_Extraire, OR_Ajouter,
                                                     OR_Enlever, [this](TOperationRessources o) { Extraire(o); });

  // What each tab offers: access and sites for rooms, parts for diplomas,
  // no families for groups.
  const bool salles = onglet_ == "SALLES";
  // Visibility is also data: Criteres ignores the access, site and parts controls while they are
  // hidden. It follows the tab's name and not genre_.
  labelAcces_->setVisible(salles);
  acces_->setVisible(salles);
  avecParties_->setVisible(onglet_ == "CLASSES");
  groupeFamilles_->setVisible(onglet_ != "GROUPES");
  Remplir();
  // Must follow Remplir, which fills lignesSites_. Without sites the box stays hidden, even for
  // rooms.
  groupeSites->setVisible(salles && !lignesSites_.empty());
  SetClientSize(775, 604);
  pinceauOccupe_->SetEnfonce(true);
  // Starts with the occupied brush and its cursor, so a first stroke needs no choice of brush.
  ChoisirPinceau(true);
}

// Defined here because the header only declares TListeCochee, and unique_ptr needs the complete
// type to delete it.
TFicheExtractionRessource::~TFicheExtractionRessource() = default;

// Appends without clearing, so it must run once per dialog; a second call would double the logins
// and the sites.
void TFicheExtractionRessource::Remplir() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // The blank entry takes index 0 in both combos and stands for no criterion, which is why
  // Criteres tests for an index above 0.
  proprietaire_->addItem(QStringLiteral(" "));
  acces_->addItem(QStringLiteral(" "));
  // The ports are optional functions; an unset one leaves its list without entries.
  if (p.Utilisateurs)
    for (const std::string& login : p.Utilisateurs()) {
      proprietaire_->addItem(QString::fromStdString(login));
      // The supervisor is closed to nothing.
      if (login != "SPR") acces_->addItem(QString::fromStdString(login));
    }
  if (p.Sites)
    for (const auto& [n, texte] : p.Sites()) lignesSites_.emplace_back(n, QString::fromStdString(texte));
  // The count is given after the rows are stored, because drawing a row indexes lignesSites_
  // directly.
  listeSites_->SetNombre(int32_t(lignesSites_.size()));
  InitialiserGrille();
}

// Keeps the grid and placesParJour_ in step: that count turns a day and a slot into a place
// number, both when painting a stroke and when drawing a cell.
void TFicheExtractionRessource::InitialiserGrille() {
  // As wide as its days ask, the rest of the width to the families and access.
  placesParJour_ = InitialiserGrilleExtraction(*grille_, semaines_);
}

// Uses the same shift as the list's callbacks: the site at index 2 of lignesSites_ is on row 3.
int32_t TFicheExtractionRessource::LigneSite(uint32_t site) const {
  for (size_t i = 0; i < lignesSites_.size(); ++i)
    if (lignesSites_[i].first == site) return int32_t(i) + 1;
  return -1;
}

// Builds a two-level tree from the families of the dialog's kind, with the sub-families as the
// entries whose numbers Criteres collects when ticked.
void TFicheExtractionRessource::RemplirFamilles() {
  // Each showing that uses families comes through here, so the old branches must go first or they
  // would appear twice.
  familles_->Vider();
  const TypeGenreFamilles genre = GenreFamilleDuGenreRessource(genre_);
  TPossede<TArrayOfNumero> liste(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(genre, liste.get());
  TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
  for (int32_t i = 0; i < liste->GetNombreElements(); ++i) {
    const uint32_t famille = liste->Element(i);
    // A family without sub-families gets no branch, as there would be nothing under it to tick.
    if (SousFamillesDeLaFamille(famille, sousFamilles.get()) == 0) continue;
    std::vector<std::pair<uint32_t, std::string>> noms;
    for (int32_t j = 0; j < sousFamilles->GetNombreElements(); ++j) {
      TypeChaineCourte30 nom;
      NomSousFamille(sousFamilles->Element(j), nom);
      noms.emplace_back(sousFamilles->Element(j), nom.Texte());
    }
    AjouterFamilleRubriques(*familles_, NomFamille(famille), noms);
  }
  // Counts families and not branches: if the families exist but have no sub-families, the box
  // stays enabled with an empty tree.
  const bool avec = NombreFamillesDuGenre(genre) > 0;
  auMoinsUne_->setEnabled(avec);
  toutes_->setEnabled(avec);
  familles_->setEnabled(avec);
  if (!avec) groupeFamilles_->hide();
}

void TFicheExtractionRessource::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // The sheet window is hidden before the data behind FicheCours() is reset for this dialog's own
  // use.
  if (PortAffichagesCours().MasquerFicheCours) PortAffichagesCours().MasquerFicheCours();
  // The painted places live in the shared sheet, empty at each showing.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  objetDomaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  ParametrerCalendriersObjet(*objetDomaine_);
  BrancherBoutonCalendriers(*objetDomaine_, true);
  // The capture copies the current handler before the assignment replaces it, and the new one
  // calls it unless an entry is still open. A handler set after this line would lose that test.
  objetDomaine_->SurClickBoutonCalendrier2 = [clic = objetDomaine_->SurClickBoutonCalendrier2](QObject* o) {
    if (!TesterSaisieEnCours()) clic(o);
  };
  SetSemaines(ParametresUtilisateur().SemainesSelectionnees().Semaines());
  // The weeks matter once a place is painted.
  objetDomaine_->setEnabled(false);
  // The groups tab has its families box hidden, so its tree is left unfilled.
  if (onglet_ != "GROUPES") RemplirFamilles();
  Redessiner();
}

bool TFicheExtractionRessource::eventFilter(QObject* objet, QEvent* e) {
  if (objet == labelOccupe_ || objet == labelLibre_) {
    TQLFlatBoutonImage* bouton = objet == labelOccupe_ ? pinceauOccupe_ : pinceauLibre_;
    if (e->type() == QEvent::Enter) bouton->SetSurvole(true);
    if (e->type() == QEvent::Leave) bouton->SetSurvole(false);
  }
  // The event still goes on to the base class, so lighting the button does not take it away from
  // the label.
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// QDialog's accept and reject end here as well, so the test covers cancelling and closing, not
// just Extraire. Returning early leaves the dialog open.
void TFicheExtractionRessource::done(int resultat) {
  // An entry left open in place would be lost with the dialog: it ends first.
  if (TesterSaisieEnCours()) return;
  TFicheSelection::Masquer();
  TQLSkinFormArrondie::done(resultat);
}

// Runs after an extraction and after a cancel alike. Emptying the sheet keeps the painted places
// from staying in the shared data, and the refresh lets the list show the marks just changed.
void TFicheExtractionRessource::hideEvent(QHideEvent* e) {
  TQLSkinFormArrondie::hideEvent(e);
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  if (IAffichageListe* liste = AffichageListeCourant()) liste->Actualiser(true);
}

void TFicheExtractionRessource::SetSemaines(uint64_t semaines) {
  // Bits outside the week mask are dropped first, so the control, the grid and the criteria work
  // from the same value.
  semaines_ = semaines & TypeDomaineHebdomadaire::MasqueSemaines;
  // The control's callback comes back to this method. Writing only when the weeks differ ends the
  // round trip, since a change made in the control already finds them equal.
  if (domaine_->Domaine().Semaines() != semaines_) domaine_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(semaines_));
  // The grid's days are those of the new weeks; the places painted stay.
  InitialiserGrille();
  Redessiner();
}

// No separate field records the brush: the pressed state of pinceauOccupe_ is the choice, and
// PresserCellule reads it.
void TFicheExtractionRessource::ChoisirPinceau(bool occupe) {
  // The button of the group pressed lets the other one up.
  (occupe ? pinceauOccupe_ : pinceauLibre_)->SetEnfonce(true);
  // The brush's own cursor over the grid.
  grille_->SetGrilleCursor(CurseurApplication(occupe ? CurseurPinceauOccupe : CurseurPinceauLibre));
}

void TFicheExtractionRessource::PresserCellule(int32_t jour, int32_t tranche) {
  TypeFicheCours& f = FicheCours();
  // The stroke gets the brush and the places per day here; Glisser is not given them again. It
  // works on the vectors of the shared sheet, so there is no copy to write back.
  trait_.Presser(jour, tranche, placesParJour_, pinceauOccupe_->GetEnfonce(), f.PlacesOccupees,
                 f.PlacesLibres);
  Redessiner();
}

void TFicheExtractionRessource::GlisserVers(int32_t jour, int32_t tranche) {
  TypeFicheCours& f = FicheCours();
  // A move that Glisser answers with false costs no repaint.
  if (trait_.Glisser(jour, tranche, f.PlacesOccupees, f.PlacesLibres)) Redessiner();
}

void TFicheExtractionRessource::Relacher() {
  trait_.Relacher();
  const TypeFicheCours& f = FicheCours();
  // Judged once the stroke is over, from the places as they now stand. A result of 0 locks the
  // weeks again, so the control follows erasing as well as painting.
  objetDomaine_->setEnabled(GenreCritereOccupation(f.PlacesOccupees, f.PlacesLibres) != 0);
}

void TFicheExtractionRessource::Redessiner() { grille_->Rafraichir(); }

void TFicheExtractionRessource::DessinerCellule(int32_t jour, int32_t tranche, const QRect& r) {
  QPainter* p = grille_->Canvas();
  if (!p || jour < 0 || tranche < 0) return;
  const TypeFicheCours& f = FicheCours();
  // Places run day after day: with 20 places a day, slot 5 of day 2 is place 2 * 20 + 5 = 45.
  const size_t place = size_t(jour) * placesParJour_ + size_t(tranche);
  // A place beyond the end of the vector counts as unpainted, so an empty or shorter vector is
  // fine. The occupied colour wins when both vectors hold the place.
  auto dans = [place](const std::vector<bool>& v) { return place < v.size() && v[place]; };
  // Other cells keep the grid's colour.
  if (dans(f.PlacesOccupees)) p->fillRect(r, CouleurOccupee);
  else if (dans(f.PlacesLibres)) p->fillRect(r, CouleurLibre);
}

// Takes a snapshot of the controls and the shared sheet. The result holds its own values, so later
// changes in the dialog do not reach an extraction already started.
TCriteresRessources TFicheExtractionRessource::Criteres() const {
  TCriteresRessources k;
  const TypeFicheCours& f = FicheCours();
  k.Occupees = f.PlacesOccupees;
  k.Libres = f.PlacesLibres;
  k.Semaines = semaines_;
  for (uint32_t sf : RubriquesCochees(*familles_)) k.SousFamilles.insert(sf);
  k.Toutes = toutes_->Checked();
  k.AvecProprietaire = proprietaire_->currentIndex() > 0;
  if (k.AvecProprietaire) k.Proprietaire.DepuisChaine(proprietaire_->currentText().toStdString());
  // isVisible is true only while the dialog itself is on screen, so the access criterion has to be
  // read before the dialog closes.
  k.AvecAcces = acces_->isVisible() && acces_->currentIndex() > 0;
  if (k.AvecAcces) k.Acces.DepuisChaine(acces_->currentText().toStdString());
  // isVisibleTo asks whether the list would show along with the dialog, so a hidden sites box
  // leaves the criterion out even though the list itself was not hidden.
  if (sites_->isVisibleTo(this)) k.Sites = sitesChoisis_;
  k.LimiterAuxExtraites = depuisListe_->Checked();
  k.AvecParties = avecParties_->isVisibleTo(this) && avecParties_->Checked();
  return k;
}

void TFicheExtractionRessource::Extraire(TOperationRessources operation) {
  // The buttons are disabled before the work starts, so a second click cannot launch another
  // operation meanwhile.
  boutons_.DesactiverOperations();
  // Must come before done: hiding the dialog empties the painted places and makes the access combo
  // invisible, and both criteria would be lost.
  const TCriteresRessources k = Criteres();
  // The lambda refers to local variables, so it relies on Patienter having finished with it on
  // return.
  Patienter(ExtRes_EnCours.Texte(), [&] { ExecuterExtractionRessources(genre_, k, operation); });
  // Closing triggers hideEvent, which refreshes the list; this therefore has to follow the
  // extraction for the new marks to show.
  done(1);
  SignalerModificationBase();
}

bool DefinirExtractionRessources(QWidget* parent) {
  IAffichageListe* liste = AffichageListeCourant();
  if (!ListeDeRessources(liste)) {
    AfficherBoiteDeDialogue(true, EcrExtRsAucuneRessource.Texte(), "", false, 0, 0, 0, nullptr, BD_OK, 0);
    return false;
  }
  // The test above has ruled out a null list and limited the kind to 3, 4, 6 or 7, so both the
  // dereference and the narrowing cast hold.
  const TypeGenreRessource genre = GenreRessourceDeListe(uint8_t(liste->GenreListe()));
  const auto& onglet = PortAffichageCourant().NomOngletCourant;
  TFicheExtractionRessource fiche(genre, onglet ? onglet() : std::string(), parent);
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  // Centres the dialog on the usable area. In the 1024 by 768 fallback the centre is (511, 383),
  // so a dialog of 800 by 640 would go to (111, 63).
  fiche.move(zone.center() - QPoint(fiche.width() / 2, fiche.height() / 2));
  // Blocks until the dialog closes. Its result is not read, so the function returns true after a
  // cancel too: true means the dialog was offered.
  fiche.exec();
  return true;
}

void DefinirExtractionSelonAffichage(QWidget* parent) {
  if (const TFicheAffichageServices* s = TFicheAffichageServices::Instance(); s && s->isVisible()) {
    DefinirExtractionServices(parent);
    return;
  }
  IAffichageListe* liste = AffichageListeCourant();
  // Tested here although DefinirExtractionRessources tests it again: calling that on another kind
  // of list would show its message and not go on to the course extraction.
  if (ListeDeRessources(liste)) {
    DefinirExtractionRessources(parent);
    return;
  }
  DefinirExtractionCours();
}

}  // namespace vt
