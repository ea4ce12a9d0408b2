/*
 * Shows the usage profiles in a list and the rights of the selected one as check boxes sorted into
 * categories, and writes changes back to the database. Static tables describe the boxes and
 * groups; Construire turns them into widgets, and Actualiser refills the lists and boxes from the
 * stored record. The state shared by the methods is profil_ (0 for none), categorie_, lignes_ and
 * droits_. Records are reached through one database cursor, XiGroupesUtilisateurs, which
 * LireProfil moves, so calls that take no profile number must follow a successful LireProfil.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "base/users/Utilisateurs.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "screens/settings/rules/ReglesDroits.h"
#include "screens/settings/rules/VisibiliteProfils.h"
#include "screens/settings/users/CommunAdministration.h"
#include "screens/settings/users/PagesUtilisateurs.h"
#include "screens/settings/users/TextesAdministration.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/GroupBox.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Handed to SaisirTexteDansListe as the length limit of a name; ModifierNom trims afterwards, so
// the stored name can be shorter than what was typed.
constexpr int32_t LongueurNomProfil = 32;



// An element of a rights group: a right's box, or a caption (droit < 0).
struct TElement {
  // Serves directly as an index into droits_ in AfficherDroits, without a bounds check, so a
  // number added to the tables must exist in that set.
  int32_t droit;
  // Points at a text constant instead of copying it: the constant has to live as long as the
  // tables, which the globals used here do.
  const TChaineRessource* texte;
};

// One group box of the page. The entry at index 0 leaves elements empty, because Construire fills
// that box from PartieModification and PartieCommune instead.
struct TGroupeDecrit {
  const char* nom;
  const TChaineRessource* titre;
  std::vector<TElement> elements;
};

// The general group's two parts: what only modification profiles carry,
// then what every profile carries.
const std::vector<TElement>& PartieModification() {
  // Built on the first call and then shared, so the reference returned stays valid for the rest of
  // the program.
  static const std::vector<TElement> e = {{0, &SupConstActiverUsageExclusif},
                                          {33, &SupConstLancerPlacementAuto},
                                          {34, &EcrListeProfilsUtilisateursRepartirSalles},
                                          {35, &SupConstActiverServiceWeb},
                                          {46, &EcrListeProfilsUtilisateursEnvoiSMS},
                                          {47, &EcrListeProfilsUtilisateursGenerationPagesHTML}};
  return e;
}
const std::vector<TElement>& PartieCommune() {
  static const std::vector<TElement> e = {{37, &EcrListeProfilsUtilisateursEnvoiMails},
                                          {41, &EcrListeProfilsUtilisateursImpression},
                                          {42, &EcrListeProfilsUtilisateursGenerationPDF},
                                          {43, &EcrListeProfilsUtilisateursPDFImprimable},
                                          {44, &EcrListeProfilsUtilisateursExportEdtICal},
                                          {45, &EcrListeProfilsUtilisateursLettresEtSMSTypes}};
  return e;
}

// The groups after the general one (index 0), in the order of the group boxes.
const std::vector<TGroupeDecrit>& GroupesDecrits() {
  // Position is the key here: TCategorie::groupe refers to these entries by index, so inserting
  // one in the middle shifts the numbers used in Categories. Rights 8 to 11 appear in a
  // consultation group and a modification group, while 2, 3 and 4 appear twice within the
  // modification groups (rooms and courses).
  static const std::vector<TGroupeDecrit> g = {
      {"GBAutorisationGeneraliteModif", &SupConstAutorisationsGeneral, {}},
      {"GBAutorisationMatiere", &SupConstAutorisationsMatieres, {{8, &SupConstConsulterLesServicesDesMatieres}}},
      {"GBAutorisationProf",
       &SupConstAutorisationsEnseignants,
       {{5, &SupConstConsulterLesEnseignants},
        {6, &SupConstAccèderALeurOccupation},
        {9, &SupConstConsulterLesServicesDesEnseignants}}},
      {"GBAutorisationDiplome", &SupConstAutorisationDiplomes, {{10, &SupConstConsulterLesServicesDesDiplômes}}},
      {"GBAutorisationSalle",
       &SupConstAutorisationsSalles,
       {{11, &SupConstConsulterLesServicesDesSalles}, {36, &SupConstVisualiserLaRéservationDesSalles}}},
      {"GBAutorisationCours", &SupConstAutorisationsCours, {{7, &SupConstConsulterLesCours}}},
      {"GBAutorisationMatiereModif",
       &SupConstAutorisationsMatiereModif,
       {{8, &SupConstConsulterServicesMatieres},
        {12, &SupConstCreerDesMatieres},
        {13, &SupConstSupprimerDesMatieres},
        {14, &SupConstModifierDesMatieres}}},
      {"GBAutorisationProfModif",
       &SupConstAutorisationsProfModif,
       {{9, &SupConstConsulterServicesenseignants},
        {15, &SupConstCreerDesEnseignants},
        {16, &SupConstSupprimerDesEnseignants},
        {17, &SupConstModifierDesEnseignants}}},
      {"GBAutorisationDiplomeModif",
       &SupConstAutorisationsDiplomeModif,
       {{-1, &ArbresOnglets_SupConstDiplomes2},
        {10, &SupConstConsulterServicesDesDiplomes},
        {18, &SupConstCreerDesDiplomes},
        {19, &SupConstSupprimerDesDiplomes},
        {20, &SupConstModifierDesDiplomes},
        {-1, &SupConstTDEtOptions},
        {21, &SupConstCreerDesTDEtOptions},
        {22, &SupConstSupprimerDesTDEtOptions},
        {23, &SupConstModifierDesTD},
        {-1, &EcrLstSelectionEleves},
        {24, &SupConstCreerDesEtudiants},
        {25, &SupConstSupprimerDesEtudiants},
        {26, &SupConstModifierDesEtudiants}}},
      {"GBAutorisationSalleModif",
       &SupConstAutorisationsSalles,
       {{11, &SupConstConsulterLesServicesDesSalles},
        {27, &SupconstCreerDesSalles},
        {28, &SupConstSupprimerDesSalles},
        {29, &SupConstModifierDesSalles},
        {-1, &EcrListeProfilsUtilisateurGestionSallesCours},
        {2, &SupConstReserverDesSallesEnCreantDesCours},
        {3, &SupConstRechercherDesSallesPourLesCoursExistants},
        {4, &SupConstGererLesSallesPourLesCoursProtégés},
        {-1, &EcrListeProfilsUtilisateurExplication}}},
      {"GBAutorisationCoursModif",
       &SupConstAutorisationsCoursModif,
       {{30, &SupConstCréerDesCours},
        {31, &SupConstSupprimerDesCours},
        {32, &SupConstModifierDesCours},
        {-1, &EcrListeProfilsUtilisateurGestionSallesCours},
        {2, &SupConstReserverDesSallesEnCreantDesCours},
        {3, &SupConstRechercherDesSallesPourLesCoursExistants},
        {4, &SupConstGererLesSallesPourLesCoursProtégés},
        {-1, &EcrListeProfilsUtilisateurExplication}}},
      {"GBAutorisationCursusModif",
       &SupConstAutorisationsCursusModif,
       {{38, &SupConstCréerDesCursusModules},
        {39, &SupConstSupprimerDesCursusModules},
        {40, &SupConstModifierDesCursusModules}}},
      {"GBAutorisationCalendriers",
       &EcrListeProfilsUtilisateursTitreCalendriers,
       {{48, &EcrListeProfilsUtilisateursAutoriserEditionCalendriers}}},
  };
  return g;
}

struct TCategorie {
  const TChaineRessource* texte;
  // Index into both GroupesDecrits and groupes_, which share one order; SelectionnerCategorie uses
  // it without a bounds check.
  int32_t groupe;
};
// The categories of a kind of profile, with the group each shows.
const std::vector<TCategorie>& Categories(uint8_t genre) {
  // Six categories for consultation (groups 0 to 5), eight for modification (groups 0 and 6 to
  // 12). The same row can thus open different boxes: category 3 gives group 3,
  // GBAutorisationDiplome, in consultation and group 8, GBAutorisationDiplomeModif, in
  // modification.
  static const std::vector<TCategorie> consultation = {{&SupConstGeneralites, 0}, {&SupConstMatières2, 1},
                                                       {&ArbresOnglets_SupConstEnseignants1, 2}, {&ArbresOnglets_SupConstDiplomes2, 3},
                                                       {&ArbresOnglets_SupConstSalles1, 4},     {&SupConstCours1, 5}};
  static const std::vector<TCategorie> modification = {
      {&SupConstGeneralites, 0}, {&SupConstMatières2, 6},       {&ArbresOnglets_SupConstEnseignants1, 7},
      {&SupConstDiplomespartiesétudiants, 8}, {&ArbresOnglets_SupConstSalles1, 9}, {&SupConstCours1, 10},
      {&SupConstCursusModules, 11}, {&SupConstCalendriers1, 12}};
  // Administration profiles also get the modification list, since consultation is the one kind
  // tested. NombreCategories, which sets the number of rows, has to agree with these sizes.
  return genre == GenreConsultation ? consultation : modification;
}

// A kind that is neither administration nor modification falls through to the consultation label.
const TChaineRessource& TexteGenre(uint8_t genre) {
  return genre == GenreAdministration  ? ListeProfilsUtilisateursAdmin
         : genre == GenreModification ? ListeProfilsUtilisateursModif
                                      : ListeProfilsUtilisateursCons;
}

// The group with that number, its cursor left on it; the profile's record when found.
bool LireProfil(uint32_t numero, TypeGroupeUtilisateurs& g) {
  // Number 0 means no profile and fails without a search. On failure g keeps what it held, so
  // callers must test the result before reading it.
  if (!numero || !ChercherGroupeUtilisateursParNumero(numero)) return false;
  // Copies the record into g. Editing g does not touch the record until ModifierGroupeUtilisateurs
  // is called.
  g = *XiGroupesUtilisateurs;
  return true;
}

}  // namespace

// Construire must run before Actualiser, which uses the lists, the title and the group boxes
// without testing that they exist.
TFicheProfilsUtilisateurs::TFicheProfilsUtilisateurs(QWidget* parent) : TPageAdministration(parent) {
  setObjectName("FicheProfilsUtilisateurs");
  Construire();
  Actualiser();
}

void TFicheProfilsUtilisateurs::Construire() {
  auto* rangee = new QHBoxLayout(this);
  rangee->setContentsMargins(0, 0, 0, 0);
  rangee->setSpacing(10);
  auto* gauche = Nomme(new QWidget(this), "PanelGauche");
  gauche->setFixedWidth(240);
  auto* pileGauche = new QVBoxLayout(gauche);
  pileGauche->setContentsMargins(0, 0, 0, 0);
  pileGauche->setSpacing(5);
  auto* titreListe = Nomme(new TQLSkinPanelTitre(gauche), "TitreListeProfils");
  titreListe->SetCaption(" " + Q(SupConstProfils_dutilisation2));
  titreListe->setFixedHeight(24);
  pileGauche->addWidget(titreListe);
  liste_ = Nomme(new TQLSkinListe(gauche), "ListeProfilsUtilisateurs");
  pileGauche->addWidget(liste_, 1);
  rangee->addWidget(gauche);

  auto* droite = Nomme(new QWidget(this), "PanelDroit");
  auto* pileDroite = new QVBoxLayout(droite);
  pileDroite->setContentsMargins(0, 0, 0, 0);
  pileDroite->setSpacing(5);
  titreDroits_ = Nomme(new TQLSkinPanelTitre(droite), "PanelTitreAutorisations");
  titreDroits_->setFixedHeight(24);
  pileDroite->addWidget(titreDroits_);
  // Holds the categories and the group boxes together, so that Actualiser hides both at once when
  // no profile is selected.
  details_ = Nomme(new QWidget(droite), "PanelDetailsAutorisations");
  auto* rangeeDetails = new QHBoxLayout(details_);
  rangeeDetails->setContentsMargins(0, 0, 0, 0);
  rangeeDetails->setSpacing(10);
  categories_ = Nomme(new TQLSkinListe(details_), "ListeCategorie");
  categories_->setFixedWidth(170);
  rangeeDetails->addWidget(categories_, 0);
  // All the group boxes are stacked in this one column; SelectionnerCategorie hides them all and
  // then shows one, which takes the place.
  auto* zoneGroupes = new QVBoxLayout;
  rangeeDetails->addLayout(zoneGroupes, 1);
  pileDroite->addWidget(details_, 100);
  // Without a profile the title stays at the top.
  pileDroite->addStretch(1);
  rangee->addWidget(droite, 1);

  // One box per right; a right may have a box in a consultation group and
  // another in a modification group.
  auto ajouter = [this](QWidget* parent, QVBoxLayout* pile, const std::vector<TElement>& elements) {
    for (const TElement& e : elements) {
      // A caption becomes a plain bold label and never enters cases_, so the negative number is
      // not used as an index into droits_.
      if (e.droit < 0) {
        auto* label = new QLabel(Q(*e.texte), parent);
        label->setWordWrap(true);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        pile->addWidget(label);
        continue;
      }
      auto* boite = new TQLSkinCheckBox(parent);
      boite->SetCaption(" " + Q(*e.texte));
      const int32_t droit = e.droit;
      // The right's number is captured by value, so the callback does not depend on the table
      // element of this turn of the loop. The box's new state goes with it, and CliquerDroit
      // decides whether it stands.
      boite->OnClick = [this, boite, droit](QObject*) { CliquerDroit(droit, boite->Checked()); };
      pile->addWidget(boite);
      // The same right may be pushed several times, once per box; AfficherDroits goes through all
      // of them, which keeps the duplicates in step.
      cases_.push_back({boite, droit});
    }
  };
  for (const TGroupeDecrit& d : GroupesDecrits()) {
    auto* g = new TQLSkinGroupBox(details_);
    g->setObjectName(d.nom);
    g->SetCaption(Q(*d.titre));
    g->setMaximumHeight(280);
    auto* pile = new QVBoxLayout(g);
    pile->setSpacing(2);
    // True in the first turn alone, because the box is pushed at the end of the loop body. This is
    // what makes index 0 the general group.
    if (groupes_.empty()) {
      // The general group: its modification part, then its common part,
      // each on a panel of its own that the kind of profile shows or hides.
      auto partie = [g, &ajouter](const char* nom, const std::vector<TElement>& elements) {
        auto* panneau = Nomme(new QWidget(g), nom);
        auto* pilePartie = new QVBoxLayout(panneau);
        pilePartie->setContentsMargins(0, 0, 0, 0);
        pilePartie->setSpacing(2);
        ajouter(panneau, pilePartie, elements);
        return panneau;
      };
      // AfficherDroits finds this panel again by the name "PanelModif"; changing it here alone
      // would leave the panel shown to consultation profiles.
      QWidget* modif = partie("PanelModif", PartieModification());
      QWidget* commun = partie("PanelModifEtConsult", PartieCommune());
      pile->addWidget(modif);
      pile->addWidget(commun);
    } else {
      ajouter(g, pile, d.elements);
    }
    pile->addStretch(1);
    // Boxes start hidden and wait for SelectionnerCategorie, since no profile is selected when the
    // page opens.
    g->hide();
    zoneGroupes->addWidget(g);
    // Pushed in the order of GroupesDecrits, so that a category's group number finds its box.
    groupes_.push_back(g);
  }
  zoneGroupes->addStretch(1);

  DeclarerColonnes();
}

// Sets up the columns of both lists and connects their callbacks. It needs the two lists to exist,
// hence its place at the end of Construire.
void TFicheProfilsUtilisateurs::DeclarerColonnes() {
  PreparerListeAdministration(liste_, Q(SupConstNouveau1), Q(EcrListeProfilsUtilisateursCliquez));
  liste_->SupprimerColonnes();
  // The second character of the identifier tells the columns apart: "00" is the name, "01" the
  // type. Cliquer compares with "01" too, so the identifiers must change together.
  for (const char* id : {"00", "01"}) {
    const bool nom = id[1] == '0';
    auto* c = NouvelleColonneAdministration(id, nom ? 150 : 60, Q(nom ? TextesAdministration_SupConstNom : TextesAdministration_SupConstType1));
    c->SurDessinerCellule = [this, nom](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                        TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const uint32_t profil = ProfilDeLigne(aRow);
      TypeGroupeUtilisateurs g;
      if (!p || !profil) return;
      // Painting can happen while other code relies on the cursor, and LireProfil moves it. The
      // current number is kept here and searched again once the row has been read; 0 means there
      // was no record to return to.
      const uint32_t courant = XiGroupesUtilisateurs ? XiGroupesUtilisateurs->Numero : 0;
      const bool lu = LireProfil(profil, g);
      // Comes before the test of lu, so the cursor is put back even when the row's profile could
      // not be read.
      if (courant) ChercherGroupeUtilisateursParNumero(courant);
      if (!lu) return;
      const uint8_t genre = uint8_t(g.Genre);
      // Administration profiles cannot change: their cells show the list's background.
      if (genre == GenreAdministration && !etat.Contient(TListKvdDrawStateItem::gdSelected))
        p->fillRect(rect, VersQColor(liste->CouleurFondListe()));
      p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | (nom ? Qt::AlignLeft : Qt::AlignHCenter),
                  nom ? Q(g.Nom.Texte()) : Q(TexteGenre(genre)));
    };
    if (nom)
      c->SurModifier = [this](TKvdCustomAbstractList*, int32_t, int32_t aRow, TypeToucheDeValidation& touche,
                              bool& continuer) { ModifierNom(aRow, touche, continuer); };
    else
      // The kind changes with a click (Cliquer): an edit walk passes over it.
      c->SurModifier = [](TKvdCustomAbstractList*, int32_t, int32_t, TypeToucheDeValidation&, bool& continuer) {
        continuer = false;
      };
    liste_->AjouterInfoColonne(c);
  }
  // Rows without a profile, the fixed ones included, cannot be reached this way, because
  // ProfilDeLigne gives 0 for them.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return ProfilDeLigne(c.Y) != 0; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  // Changes and deletions of a row ask first whether the profile may change.
  liste_->SurRequeteModification = [this](TQLSkinListe* s, TListCoord c) {
    // Fixed rows pass without a question: they stand for creation in ModifierNom and have no
    // profile to protect. For the others RefuserModification also shows the reason when it
    // refuses.
    return c.Y < s->Liste()->FixedRows() || !RefuserModification(ProfilDeLigne(c.Y));
  };
  liste_->SurRequeteSuppression = liste_->SurRequeteModification;
  liste_->SurSuppression = [this](TQLSkinListe*) { Supprimer(); };
  liste_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) { Cliquer(e); };
  liste_->SurSelection = [this](TQLSkinListe* s) {
    SelectionnerProfil(s->NombreSelections() == 1 ? ProfilDeLigne(int32_t(s->LigneSelectionnee(1)) - 1 +
                                                                  s->Liste()->FixedRows())
                                                  : 0);
  };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t r) {
    TypeGroupeUtilisateurs g;
    return LireProfil(ProfilDeLigne(r), g) ? Q(g.Nom.Texte()) : QString();
  };

  TKvdStringList* c = categories_->Liste();
  c->SetFixedRows(1);
  c->SetDefaultRowHeight(19);
  auto* colonne = NouvelleColonneAdministration("00", 150, Q(SupConstCategorie));
  // The rows hold no text of their own: the label is looked up from the kind of the selected
  // profile at each painting, so a change of kind needs a repaint and no refill.
  colonne->SurDessinerCellule = [this](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                       TListKvdDrawState) {
    QPainter* p = liste->Canvas();
    TypeGroupeUtilisateurs g;
    const int32_t r = aRow - liste->FixedRows();
    if (!p || !LireProfil(profil_, g)) return;
    const auto& categories = Categories(uint8_t(g.Genre));
    // Guards against a row count that exceeds the table, as the two come from different functions.
    if (r >= 0 && r < int32_t(categories.size()))
      p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(*categories[size_t(r)].texte));
  };
  categories_->AjouterInfoColonne(colonne);
  categories_->SurAccederAuPremier = [](TQLSkinListe*, TListCoord) { return true; };
  categories_->SurAvancer = categories_->SurAccederAuPremier;
  categories_->SurSelection = [this](TQLSkinListe* s) {
    // Converts the selected line, counted from 1, to a category counted from 0. An emptied
    // selection is ignored, so ViderSelection does not change the category.
    if (s->NombreSelections() == 1) SelectionnerCategorie(int32_t(s->LigneSelectionnee(1)) - 1);
  };
}

uint32_t TFicheProfilsUtilisateurs::ProfilDeLigne(int32_t aRow) const {
  const int32_t r = aRow - liste_->Liste()->FixedRows();
  // Gives 0 for the fixed rows and for rows past the end, and callers rely on that 0 as "no
  // profile". With one fixed row, grid row 1 is lignes_[0].
  return r < 0 || r >= int32_t(lignes_.size()) ? 0 : lignes_[size_t(r)];
}

int32_t TFicheProfilsUtilisateurs::NombreCategoriesAffichees() const {
  return categories_->Liste()->RowCount() - categories_->Liste()->FixedRows();
}

// Collects every box of one right, which can be several; a right that has no box gives an empty
// vector.
std::vector<TQLSkinCheckBox*> TFicheProfilsUtilisateurs::Cases(int32_t droit) const {
  std::vector<TQLSkinCheckBox*> r;
  for (const TCase& c : cases_)
    if (c.droit == droit) r.push_back(c.boite);
  return r;
}

// Tests isHidden and not isVisible: the first reflects the box's own hidden state, so the answer
// holds even when the page itself is not on screen. Null means no category is open.
TQLSkinGroupBox* TFicheProfilsUtilisateurs::GroupeVisible() const {
  for (TQLSkinGroupBox* g : groupes_)
    if (!g->isHidden()) return g;
  return nullptr;
}

// Reloads the rows, then the right side for profil_. It leaves the group boxes hidden or shown as
// they are; that belongs to SelectionnerCategorie.
void TFicheProfilsUtilisateurs::Actualiser() {
  lignes_ = LignesProfils();
  // A selected profile that has left the list is forgotten before anything below tries to show it.
  if (profil_ && std::find(lignes_.begin(), lignes_.end(), profil_) == lignes_.end()) profil_ = 0;
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
  details_->setVisible(profil_ != 0);
  TypeGroupeUtilisateurs g;
  // Without a profile the title loses its name and kind, and the boxes keep their former state
  // behind the hidden details_.
  if (!LireProfil(profil_, g)) {
    titreDroits_->SetCaption(" " + Q(EcrProfilsUtilisateursAutorisationsProfil));
    return;
  }
  const uint8_t genre = uint8_t(g.Genre);
  titreDroits_->SetCaption(" " + Q(EcrProfilsUtilisateursAutorisationsDuProfil) + " \"" + Q(g.Nom.Texte()) +
                           "\" - " + Q(TextesAdministration_SupConstType1) + " " + Q(TexteGenre(genre)));
  categories_->InitialiserNombreLignes(NombreCategories(genre), 0, 0);
  categories_->Liste()->viewport()->update();
  AfficherDroits();
}

// Sets every box from the stored record, in hidden groups as well, so switching category later
// shows correct states without another reading.
void TFicheProfilsUtilisateurs::AfficherDroits() {
  TypeGroupeUtilisateurs g;
  if (!LireProfil(profil_, g)) return;
  const uint8_t genre = uint8_t(g.Genre);
  // Both this call and GroupeUtilisateursInutilise below take no number: they depend on the cursor
  // that LireProfil has just placed. DroitsPermis filters the stored set by the kind before it
  // reaches the boxes.
  droits_ = DroitsPermis(genre, AutorisationsGroupeCourant());
  const bool modifiables = DroitsModifiables(genre, AdministrateurEstSuperviseur(), !GroupeUtilisateursInutilise());
  for (const TCase& c : cases_) {
    // Set without notification, since a normal change would call OnClick and come back through
    // CliquerDroit for every box.
    c.boite->SetCheckedSansNotification(droits_[size_t(c.droit)]);
    // Being modifiable concerns the whole profile; DroitDisponible then decides for the single
    // right, given the others, so one click can enable or disable other boxes.
    c.boite->setEnabled(modifiables && DroitDisponible(genre, droits_, c.droit));
  }
  // The general group shows its modification part to the profiles that may carry it.
  if (QWidget* modif = groupes_[0]->findChild<QWidget*>("PanelModif")) modif->setVisible(genre != GenreConsultation);
}

// Applies a click on a box. The record is read again first, both to get the current kind and to
// place the cursor for the save.
void TFicheProfilsUtilisateurs::CliquerDroit(int32_t droit, bool valeur) {
  TypeGroupeUtilisateurs g;
  if (!LireProfil(profil_, g)) return;
  const uint8_t genre = uint8_t(g.Genre);
  if (!DroitsModifiables(genre, AdministrateurEstSuperviseur(), !GroupeUtilisateursInutilise()) ||
      !DroitDisponible(genre, droits_, droit)) {
    // The box has already changed on screen when the click is refused; redrawing from the record
    // puts its former state back.
    AfficherDroits();
    return;
  }
  // ChangerDroit works on droits_ itself, and the result is filtered by the kind again before the
  // save. The closing AfficherDroits rereads the record, so a second box of the same right
  // follows: ticking right 2 under rooms also ticks it under courses.
  ChangerDroit(droits_, droit, valeur);
  EnregistrerAutorisationsGroupe(DroitsPermis(genre, droits_));
  AfficherDroits();
}

void TFicheProfilsUtilisateurs::SelectionnerProfil(uint32_t profil) {
  profil_ = profil;
  categories_->ViderSelection();
  TypeGroupeUtilisateurs g;
  // Keeps the category across profiles. If category 7 was open on a modification profile and the
  // next kind has 6 categories, 7 >= 6 brings it back to 0; category 2 would stay 2.
  int32_t categorie = categorie_;
  // The remembered category again when the new kind has it, else the first.
  if (LireProfil(profil_, g) && categorie >= NombreCategories(uint8_t(g.Genre))) categorie = 0;
  Actualiser();
  // Runs after profil_ is set, because the category's group depends on the kind of that profile.
  // With no profile, categorie_ is kept for the next selection.
  if (profil_) SelectionnerCategorie(categorie);
}

// Hides every group, refreshes the page, then shows the group of this category. If the profile
// cannot be read or the category is out of range, all groups stay hidden.
void TFicheProfilsUtilisateurs::SelectionnerCategorie(int32_t categorie) {
  for (TQLSkinGroupBox* g : groupes_) g->hide();
  categorie_ = categorie;
  Actualiser();
  TypeGroupeUtilisateurs g;
  if (!LireProfil(profil_, g)) return;
  const auto& categories = Categories(uint8_t(g.Genre));
  if (categorie < 0 || categorie >= int32_t(categories.size())) return;
  // Touches the list's selection if it differs from the category, comparing with categorie + 1 as
  // lines count from 1. Should the new selection call SurSelection, the nested call finds it
  // already matching and goes no further.
  if (categories_->NombreSelections() != 1 || int32_t(categories_->LigneSelectionnee(1)) != categorie + 1) {
    categories_->ViderSelection();
    categories_->AjouterSelection(uint32_t(categorie + 1));
  }
  // Goes from category to box through the table: in modification, category 2 has groupe 7, so
  // groupes_[7], GBAutorisationProfModif, appears.
  groupes_[size_t(categories[size_t(categorie)].groupe)]->show();
}

// Returns true when the change must not happen, and tells the user why when the kind or the use of
// the profile is the reason. A profile that cannot be read is refused without a message.
bool TFicheProfilsUtilisateurs::RefuserModification(uint32_t profil) {
  TypeGroupeUtilisateurs g;
  if (!LireProfil(profil, g)) return true;
  // GroupeUtilisateursInutilise speaks of the cursor's record, so this has to follow LireProfil
  // directly.
  switch (RefusModificationProfil(uint8_t(g.Genre), AdministrateurEstSuperviseur(), !GroupeUtilisateursInutilise())) {
    case TRefusProfil::Aucun: return false;
    case TRefusProfil::Administration:
      AfficherInformation(ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur.Texte());
      return true;
    case TRefusProfil::Utilise:
      AfficherInformation(ListeProfilsUtilisateursImpossibleModifierGroupeUtilise.Texte());
      return true;
  }
  return true;
}

// Serves both creation, from a fixed row, and renaming, from a profile's row. The name goes
// through entry, trimming, the empty test and the duplicate test before anything is written.
void TFicheProfilsUtilisateurs::ModifierNom(int32_t aRow, TypeToucheDeValidation& touche, bool& continuer) {
  TKvdStringList* liste = liste_->Liste();
  const bool creation = aRow < liste->FixedRows();
  // Set before the first return, so no way out of this method lets the edit walk go on to another
  // cell.
  continuer = false;
  TypeGroupeUtilisateurs g{};
  if (!creation && !LireProfil(ProfilDeLigne(aRow), g)) return;
  QString texte = creation ? QString() : Q(g.Nom.Texte());
  if (!SaisirTexteDansListe(liste, liste->RectangleCellule(liste->Courante().X, aRow), texte, touche, {},
                            SaisieObligatoire, LongueurNomProfil))
    return;
  const std::string nom = texte.trimmed().toStdString();
  if (nom.empty()) {
    // Spaces alone name nothing: the planner is told, rather than left
    // with an entry that closed on no profile.
    AfficherInformation(EcrAdminGroupeNomVide.Texte());
    return;
  }
  // 0 on creation, which makes any profile found under the name a duplicate. On a rename the
  // profile may find itself, so confirming an unchanged name is accepted.
  const uint32_t numero = creation ? 0 : g.Numero;
  if (ChercherGroupeUtilisateursParNom(nom) && XiGroupesUtilisateurs->Numero != numero) {
    AfficherInformation(EcrAdminGroupeDejaExistant.Texte());
    return;
  }
  if (creation) {
    // A new profile: modification, every right, a 900-second delay, and the
    // visibility entry of what it will own.
    const bool visible = VisibiliteNouveauProfil();
    // The second search puts the cursor on the record just added, which XiArticleCourant then
    // reads for the visibility entry. If either call fails, no entry is created.
    if (AjouterGroupeUtilisateurs(nom) && ChercherGroupeUtilisateursParNom(nom))
      CreerVisibiliteProfil(PV_Groupe, XiArticleCourant(XiGroupesUtilisateurs), visible);
  } else if (LireProfil(numero, g)) {
    // The search by name may have moved the cursor, so the record was read again by its number
    // just above; the other fields are saved as they stand there.
    g.Nom.Definir(nom);
    ModifierGroupeUtilisateurs(g);
  }
  Actualiser();
}

// Changes the kind on a left press in the type column; other clicks are left to the list.
void TFicheProfilsUtilisateurs::Cliquer(QMouseEvent* e) {
  if (e->type() != QEvent::MouseButtonPress || e->button() != Qt::LeftButton) return;
  TKvdStringList* l = liste_->Liste();
  const TListCoord c = l->SourisVersCellule(e->position().toPoint().x(), e->position().toPoint().y());
  // The column is recognised by its identifier and not by its place on screen; c.X + 1 converts
  // the cell's column to the count from 1 used by the list.
  if (c.Y < l->FixedRows() || !ProfilDeLigne(c.Y) || liste_->IdentifiantColonneAffichee(c.X + 1) != "01") return;
  // The refusal comes first, so a protected profile gives its message and not the confirmation
  // question.
  if (!RefuserModification(ProfilDeLigne(c.Y))) BasculerGenre(c.Y);
}

void TFicheProfilsUtilisateurs::BasculerGenre(int32_t aRow) {
  TypeGroupeUtilisateurs g;
  // Administration stays out of the toggle: the assignment below knows two kinds and would
  // otherwise turn it into modification.
  if (!LireProfil(ProfilDeLigne(aRow), g) || uint8_t(g.Genre) == GenreAdministration) return;
  // The new kind drops the rights it cannot carry, and the profile's users
  // open their next sessions under it: Enter keeps the kind.
  if (!DemanderSuppressionAdministration(EcrListeProfilsUtilisateursConfirmerModification.Texte())) return;
  g.Genre = uint8_t(g.Genre) == GenreModification ? TypeGenreGroupeUtilisateurs::GG_Consultation
                                                  : TypeGenreGroupeUtilisateurs::GG_Modification;
  ModifierGroupeUtilisateurs(g);
  for (TQLSkinGroupBox* b : groupes_) b->hide();
  // The two kinds have different categories, so the old index could open another subject; the
  // displayed profile restarts at the first one. For another profile, refreshing the list is
  // enough.
  if (profil_ == g.Numero) SelectionnerCategorie(0);
  else Actualiser();
}

// Deletes the one selected profile after confirmation, together with its visibility entry; with
// none or several selected it does nothing.
void TFicheProfilsUtilisateurs::Supprimer() {
  if (liste_->NombreSelections() != 1) return;
  const uint32_t profil = ProfilDeLigne(int32_t(liste_->LigneSelectionnee(1)) - 1 + liste_->Liste()->FixedRows());
  TypeGroupeUtilisateurs g;
  if (!LireProfil(profil, g)) return;
  const std::string nom = g.Nom.Texte();
  // The wording depends on whether users are assigned to the profile, read from the cursor that
  // LireProfil placed above.
  const std::string question =
      GroupeUtilisateursInutilise()
          ? ListeProfilsUtilisateursConfirmerSuppression.Texte() + " '" + nom + "'?"
          : ListeProfilsUtilisateursConfirmerSuppression2.Texte() + " '" + nom + "'.\r\n" +
                ListeProfilsUtilisateursConfirmerSuppression3.Texte();
  if (!DemanderSuppressionAdministration(question)) return;
  // Reads the profile again after the question, because the cursor may have moved while the dialog
  // was open and both deletions act on the current record without taking a number.
  if (LireProfil(profil, g)) {
    // Goes before the deletion of the profile, while the cursor still stands on the record the
    // entry belongs to.
    SupprimerVisibiliteProfil(PV_Groupe);
    SupprimerGroupeUtilisateursCourant(true);
  }
  liste_->ViderSelection();
  // Cleared before Actualiser so that the right side closes; this also happens when the profile
  // was already gone, and the list then drops its row.
  profil_ = 0;
  Actualiser();
}

}  // namespace vt
