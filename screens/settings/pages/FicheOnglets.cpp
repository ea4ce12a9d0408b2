/*
 * Runs the tabbed windows of the settings and of the preferences. Two trees of groups and tabs,
 * built on first use, outlive the windows and are lent to the one that opens. Activating a group
 * fills the tab bar, and activating a tab creates its page through the factory registered under
 * the tab's code. Pages must therefore be registered, and the context and refresh functions
 * installed, before a window needs them. A running entry blocks tab changes and closing, and
 * colour changes noted in the window are applied when it is destroyed.
 */
#include "screens/settings/pages/FicheOnglets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QSize>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

#include "foundation/object/InstanceStatique.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/pages/ArbresOnglets.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

namespace {

// Changes ASCII letters only: the bytes of accented letters pass through as they are, which is
// enough for the tabs' codes.
std::string Majuscules(std::string texte) {
  for (char& c : texte)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return texte;
}

VT_INSTANCE_STATIQUE(Pages, std::map<std::string, TFabriquePage>)

VT_INSTANCE_STATIQUE(Contexte, TContexteArbres)

bool Appeler(const std::function<bool()>& f) { return f && f(); }

// A state handler: the tab is shown (and usable) while the condition holds.
TObjetAffichage::TSurActualiser MontreSi(std::function<bool()> condition) {
  return [condition = std::move(condition)](int32_t, TObjetAffichage& o, bool& modifie) {
    const bool voir = condition();
    // Compared before the assignment below, and joined to the value received, so a change reported
    // by an earlier tab is not lost. A tab visible but inactive counts as changed when the
    // condition is true.
    modifie = modifie || o.Visible != voir || o.Actif != voir;
    o.Visible = o.Actif = voir;
  };
}

// A change of group or tab is refused while an entry runs on the page (the
// entry learns that it was refused), and a click (argument not 0) while the
// selection dialog is shown.
void RefuserPendantSaisie(TObjetAffichage&, int32_t argument, bool& accepter) {
  accepter = !(argument != 0 && SelectionVisible());
  if (!accepter) return;
  // This test also applies to argument 0, so a change made by code is refused too while an entry
  // runs.
  accepter = !TesterSaisieEnCours();
  if (!accepter) EtatSaisie() |= SaisieAnnulee;
}

// One row of the tables below. When activer is set, the tab is activated as soon as it is added;
// several tabs of a group may have it.
struct TOngletDecrit {
  const char* code;
  const TChaineRessource* libelle;
  bool activer;
};

// Adds one group and its tabs in table order. The trees set AutoriserActivation only after their
// tables are built, so these first activations are not submitted to RefuserPendantSaisie.
void Construire(TArbreOnglets& arbre, const char* groupe, const TChaineRessource& libelle,
                std::initializer_list<TOngletDecrit> onglets) {
  TGroupeDeTravail* g = arbre.AjouterGroupe(groupe, libelle);
  for (const TOngletDecrit& o : onglets) {
    TOnglet* t = arbre.AjouterOnglet(*g, o.code, *o.libelle);
    if (o.activer) t->Activer(false, 0);
  }
}

// Empty until the program installs a function, hence the test before each call. The same holds for
// the two holders below.
std::function<void()>& ActualisationApresParametres() {
  static std::function<void()> actualiser;
  return actualiser;
}

std::function<void(const std::string&, const std::string&)>& ReaffichageOnglet() {
  static std::function<void(const std::string&, const std::string&)> reafficher;
  return reafficher;
}

std::function<void()>& ActualisationCouleursPrincipales() {
  static std::function<void()> actualiser;
  return actualiser;
}

// The period at which an open window hides the floating course sheet again.
constexpr int PeriodeMasquageFicheCours = 300;

}  // namespace

// Codes are stored in capitals, so "site" and "SITE" name the same page; registering a code again
// replaces its factory.
void EnregistrerPage(const std::string& codeOnglet, TFabriquePage fabrique) {
  Pages()[Majuscules(codeOnglet)] = std::move(fabrique);
}

// Gives null for an unknown code or an empty factory; ActiverOnglet then leaves the page area
// empty.
QWidget* CreerPage(const std::string& codeOnglet, QWidget* parent) {
  const auto it = Pages().find(Majuscules(codeOnglet));
  return it == Pages().end() || !it->second ? nullptr : it->second(parent);
}

TArbreOnglets::TArbreOnglets() : jeu_(JeuCouleursDefaut()) {}

TGroupeDeTravail* TArbreOnglets::AjouterGroupe(const std::string& code, const TChaineRessource& libelle) {
  TGroupeDeTravail* g = CreerDans<TGroupeDeTravail>(groupes_, code);
  if (!g) return nullptr;
  g->Libelle = libelle.Texte();
  g->SetJeuxCouleurs(jeu_);
  // The handler keeps a pointer to the tree, which must therefore stay at its address as long as
  // its groups. AutoriserActivation is read at each activation, so it may be set after the groups
  // are added.
  g->SurAvantActivation = [this](TObjetAffichage& o, int32_t p, bool& a) {
    if (AutoriserActivation) AutoriserActivation(o, p, a);
  };
  return g;
}

TOnglet* TArbreOnglets::AjouterOnglet(TGroupeDeTravail& groupe, const std::string& code,
                                      const TChaineRessource& libelle) {
  TOnglet* t = CreerDans<TOnglet>(groupe.Onglets(), code);
  if (!t) return nullptr;
  t->Libelle = libelle.Texte();
  t->SurAvantActivation = [this](TObjetAffichage& o, int32_t p, bool& a) {
    if (AutoriserActivation) AutoriserActivation(o, p, a);
  };
  return t;
}

// The cast relies on AjouterGroupe filling the collection with working groups. An unknown code is
// to be expected, and callers given a code from outside test for null.
TGroupeDeTravail* TArbreOnglets::Groupe(const std::string& code) const {
  return static_cast<TGroupeDeTravail*>(groupes_.Rechercher(code));
}

void TArbreOnglets::SetJeuxCouleurs(const TJeuxCouleurs& jeu) {
  // Kept as well as passed on, so that a group added later starts with the same colours.
  jeu_ = jeu;
  for (int32_t i = 0; i < groupes_.Nombre(); ++i) static_cast<TGroupeDeTravail*>(groupes_.Element(i))->SetJeuxCouleurs(jeu);
}

// Without a tab code, only the group is activated. With an unknown group or tab code nothing
// happens: a wrong tab does not fall back to its group.
void TArbreOnglets::ActiverCodes(const std::string& groupe, const std::string& onglet) {
  TGroupeDeTravail* g = Groupe(groupe);
  if (!g) return;
  if (onglet.empty()) {
    g->Activer(false, 0);
    return;
  }
  if (TOnglet* t = g->Onglets().Rechercher(onglet)) t->Activer(true, 0);
}

// Leaves code untouched when the tab has no group, so the caller should give it a starting value.
void CodeGroupeOnglet(const TOnglet& onglet, std::string& code) {
  if (const TGroupeDeTravail* g = onglet.GroupeDeTravail()) code = g->Nom();
}

// Built on the first call and never deleted, so the references handed out and the pointers held by
// the handlers stay valid until the program ends.
TArbreOnglets& GroupesParametres() {
  static TArbreOnglets* arbre = [] {
    auto* a = new TArbreOnglets;
    Construire(*a, "ETA", EcrMenusParamEtab,
               {{"IDENTITE", &EcrParametreEtablissementIdentite, true}, {"ENTETE", &EcrParametreEtablissementEntete, false}});
    Construire(*a, "GEN", EcrMenusParamAdmin,
               {{"HORAIRES", &EcrParametreEtablissementHoraires, true},
                {"FERIES", &EcrParametreEtablissementFeries, false},
                {"MIJOURNEE", &SupConstPause_déjeuner3, false},
                {"INTERC", &EcrParametrePreferencePlacementEspacementMin, false},
                {"PERIODES", &SupConstClôturer_une_période5, false},
                {"SECURITE", &EcrMenusParamsSecurite, false}});
    Construire(*a, "OPT", EcrParametreNouveauModulesOptionnels,
               {{"SITE", &SupConstSites, false},
                {"ETUDIANT", &EcrParametreNouveauEtudiantsCursus, false},
                {"STATUT", &SupConstCFA, true},
                {"COURRIER", &ArbresOnglets_SupConstSMS, true}});
    Construire(*a, "AUT", EcrMenusParamAutres,
               {{"POND", &SupConstPondérations2, true},
                {"TYPE", &EcrEditionTypes, true},
                {"CALENDRIER", &SupConstCalendriers1, true},
                {"FAMILLE", &EcrFamilFamilles, true},
                {"DISPO", &SupConstDisponibiliteParDefaut, true},
                {"GENSAU", &EcrPreferencesGeneralesSauvegarde, false},
                {"GENJOU", &EcrPreferencesGeneralesJournal, false}});
    // The codes looked up from here on must match the table above, because the results are used
    // without a test.
    TOnglets& autres = a->Groupe("AUT")->Onglets();
    autres.Rechercher("DISPO")->LibelleCourt = SupConstDisponibiliteParDefautCourt.Texte();
    // The context is read at each refresh, not captured now, so it may be installed after the tree
    // is built. Until then Appeler gives false and the tab is hidden.
    autres.Rechercher("GENSAU")->SurActualiser = MontreSi([] { return Appeler(Contexte().Administrateur); });
    // The condition is constant: the first refresh hides this tab and later ones keep it hidden.
    autres.Rechercher("GENJOU")->SurActualiser = MontreSi([] { return false; });
    a->AutoriserActivation = RefuserPendantSaisie;
    return a;
  }();
  return *arbre;
}

TArbreOnglets& GroupesPreferences() {
  static TArbreOnglets* arbre = [] {
    auto* a = new TArbreOnglets;
    Construire(*a, "AFF", EcrPreferencesGeneralesAffichage,
               {{"GENAFF", &EcrPreferencesGeneralesAffichage, true}, {"CCOU", &EcrExtMtCouleurs, false}});
    Construire(*a, "IMP", EcrPreferencesGeneralesImpression, {{"GENIMP", &EcrPreferencesGeneralesImpression, false}});
    Construire(*a, "PLA", ecrcalcu::SupConstPlacement, {{"PPLA", &ecrcalcu::EcrCalcuPlacementCours, true}});
    Construire(*a, "DON", SupConstDonnees,
               {{"DOMAT", &SupConstMatières2, true},
                {"DOMOD", &SupConstModulesEtCursus, true},
                {"DOENS", &ArbresOnglets_SupConstEnseignants1, true},
                {"DODIP", &ArbresOnglets_SupConstDiplomes2, true},
                {"DOETU", &SupConstMajEtudiants, true},
                {"DOGRO", &SupConstRegroupements1, true},
                {"DOSAL", &ArbresOnglets_SupConstSalles1, true},
                {"DOCOU", &SupConstCours1, true}});
    Construire(*a, "PLN", SupConstPlannings1,
               {{"PLDIS", &ArbresOnglets_EcrConfigurationPlanning, true}, {"PLCOC", &ArbresOnglets_EcrConfigurationContenuCours, true}});
    TOnglets& donnees = a->Groupe("DON")->Onglets();
    // These two tabs follow the installed context in the same way as the backup tab of the
    // settings.
    donnees.Rechercher("DOMOD")->SurActualiser = MontreSi([] { return Appeler(Contexte().ModulesEtCursus); });
    donnees.Rechercher("DOETU")->SurActualiser = MontreSi([] { return Appeler(Contexte().GestionParEleves); });
    a->AutoriserActivation = RefuserPendantSaisie;
    return a;
  }();
  return *arbre;
}

// Changes no tab by itself; the new context shows at the next ActualiserArbres, which Initialiser
// calls when a window opens.
void InstallerContexteArbres(TContexteArbres contexte) { Contexte() = std::move(contexte); }

void ActualiserArbres() {
  // Required by the call, but the result is not used here.
  bool modifie = false;
  GroupesParametres().Groupes().Actualiser(0, modifie);
  GroupesPreferences().Groupes().Actualiser(0, modifie);
}

// ---- The window ---------------------------------------------------------------------------------

TFicheOnglets::TFicheOnglets(const TChaineRessource& titre, QWidget* parent)
    : TQLSkinFormArrondie(parent, QString::fromStdString(titre.Texte()), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheOnglets");
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(0);
  groupes_ = Nomme(new TQLControleCollectionAffichage(Client()), "ControleCategoriePreference");
  groupes_->SetHauteurOnglet(20);
  groupes_->RayonCourbure = 16;
  groupes_->Chevauchement = 5;
  groupes_->MargeTexte = 10;
  groupes_->AlignementDroite = true;
  groupes_->setFixedHeight(24);
  onglets_ = Nomme(new TQLControleCollectionAffichage(Client()), "ControleOnglets");
  onglets_->SetHauteurOnglet(22);
  onglets_->RayonCourbure = 7;
  onglets_->Chevauchement = 0;
  onglets_->MargeTexte = 6;
  onglets_->setFixedHeight(26);
  zone_ = Nomme(new QWidget(Client()), "SkinPanelArrondi");
  zone_->setAutoFillBackground(true);
  // The page follows the area once the window has its size.
  zone_->installEventFilter(this);
  pile->addWidget(groupes_);
  pile->addWidget(onglets_);
  pile->addWidget(zone_, 1);
  auto* bas = new QHBoxLayout;
  bas->setContentsMargins(4, 2, 4, 2);
  bas->addStretch(1);
  fermer_ = AjouterBoutonSkinne(bas, Client(), QString::fromStdString(ecrcalcu::SupConstFermer.Texte()), {79, 26},
                                "BtnFermer");
  pile->addLayout(bas);
  // In Qt, reject() ends in done(), so the button is held back by a running entry like the other
  // ways of closing.
  connect(fermer_, &QAbstractButton::clicked, this, [this] { reject(); });
  // Argument 1 marks a click, so the bars are also blocked while the selection dialog is shown.
  auto refuser = [](TQLControleCollectionAffichage*, TObjetAffichage* o, bool& accepter) {
    RefuserPendantSaisie(*o, 1, accepter);
  };
  groupes_->OnQueryPageActivate = refuser;
  onglets_->OnQueryPageActivate = refuser;
  groupes_->OnPageActivate = [this](TQLControleCollectionAffichage*, TObjetAffichage* o) { ActiverGroupe(o); };
  onglets_->OnPageActivate = [this](TQLControleCollectionAffichage*, TObjetAffichage* o) { ActiverOnglet(o); };
  // The course sheet floats over the main window: it never stays over this one.
  minuterie_ = new QTimer(this);
  minuterie_->setInterval(PeriodeMasquageFicheCours);
  connect(minuterie_, &QTimer::timeout, this, [this] { MasquerFicheCours(); });
  minuterie_->start();
  SetClientSize(776, 566);
}

TFicheOnglets::~TFicheOnglets() {
  // Stopped first, so that no tick reaches a window being taken down.
  minuterie_->stop();
  // The page goes before the bars that point into the trees, and before the
  // colours it changed are applied.
  delete page_;
  page_ = nullptr;
  // The trees live on after the window, so the bars let go of them before they are destroyed.
  onglets_->SetCollection(nullptr);
  groupes_->SetCollection(nullptr);
  // The colour sets are applied only where a flag was raised. Skin 1 takes the window's colours,
  // skin 3 those of the course sheet.
  if (Modifications & ModifCouleursFenetre)
    if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1)) skin->SetSkinJeuxCouleurs(JeuxCouleursFenetre);
  if (Modifications & ModifCouleursFicheCours)
    if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(3))
      skin->SetSkinJeuxCouleurs(JeuxCouleursFicheCours);
  if ((Modifications & (ModifCouleursPrincipales | ModifActualiserCouleurs)) && ActualisationCouleursPrincipales())
    ActualisationCouleursPrincipales()();
}

// The timer calls this again and again, since the sheet may come back while the window is open.
// The flag is set only if a visible sheet was really hidden, and is never cleared, so the opener
// knows whether to bring it back.
void TFicheOnglets::MasquerFicheCours() {
  TFicheCours* fiche = TFicheCours::Instance(false);
  if (!fiche || !fiche->isVisible()) return;
  // The vt:: is needed: without it the name means this method, which would call itself.
  vt::MasquerFicheCours();
  ficheCoursMasquee_ = true;
}

void TFicheOnglets::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // Hides the sheet at once instead of waiting for the first tick, 300 ms after the start.
  MasquerFicheCours();
  // An entry of an earlier screen leaves nothing behind.
  EtatSaisie() = 0;
}

// Must run before SetModeReduit, which needs the tree. The colours in use are copied into the
// window as a starting point, and the tabs are refreshed before the bar receives the groups, so
// that it starts from their current visibility.
void TFicheOnglets::Initialiser(TArbreOnglets& arbre) {
  arbre_ = &arbre;
  if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(1)) {
    arbre.SetJeuxCouleurs(skin->SkinJeuxCouleurs());
    JeuxCouleursFenetre = skin->SkinJeuxCouleurs();
  }
  if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(3)) JeuxCouleursFicheCours = skin->SkinJeuxCouleurs();
  ActualiserArbres();
  groupes_->SetCollection(&arbre.Groupes());
}

// Hides the group bar and keeps to one group. Passing false does nothing: it does not bring a
// hidden bar back.
void TFicheOnglets::SetModeReduit(bool reduit, const std::string& groupeReduit) {
  if (!reduit || !arbre_) return;
  groupes_->hide();
  if (TGroupeDeTravail* g = arbre_->Groupe(groupeReduit)) {
    g->Activer(false, 0);
    // Called directly, so that filling the tab bar does not depend on the hidden group bar
    // reporting the activation.
    ActiverGroupe(g);
  }
}

void TFicheOnglets::ActiverGroupe(TObjetAffichage* groupe) {
  auto* g = static_cast<TGroupeDeTravail*>(groupe);
  // A null group empties the tab bar.
  onglets_->SetCollection(g ? &g->Onglets() : nullptr);
  onglets_->update();
}

// Swaps the page. The old one is detached first and page_ is null meanwhile, so a resize during
// the creation finds nothing to place. If the tab has no page, the area stays empty and
// ongletCourant_ keeps the last tab that had one.
void TFicheOnglets::ActiverOnglet(TObjetAffichage* objet) {
  auto* onglet = static_cast<TOnglet*>(objet);
  QWidget* ancienne = page_;
  if (ancienne) ancienne->setParent(nullptr);
  page_ = nullptr;
  QWidget* nouvelle = onglet ? CreerPage(onglet->Nom(), nullptr) : nullptr;
  if (nouvelle) {
    ongletCourant_ = onglet;
    page_ = nouvelle;
    page_->setObjectName(QString());
    // Hidden while it is given its parent and its place, so it first appears at its final size.
    page_->hide();
    page_->setParent(zone_);
    Placer();
    page_->show();
  }
  // The old page goes once the new one exists: its last work may read it.
  delete ancienne;
}

bool TFicheOnglets::eventFilter(QObject* objet, QEvent* e) {
  if (objet == zone_ && e->type() == QEvent::Resize) Placer();
  // The event is passed on after the placing, not consumed.
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

void TFicheOnglets::Placer() {
  if (!page_) return;
  constexpr int rayon = 8;
  // Leaves 8 pixels at the left, right and bottom and none at the top: an area of 776 by 500 gives
  // a page of 760 by 492 at (8, 0). The lower bound of 0 covers an area smaller than its margins.
  page_->setGeometry(rayon, 0, std::max(0, zone_->width() - 2 * rayon), std::max(0, zone_->height() - rayon));
}

// Qt's accept() and reject() both come through here, so this one test covers them.
void TFicheOnglets::done(int resultat) {
  // An entry in progress on the page keeps the window open.
  if (TesterSaisieEnCours()) return;
  TQLSkinFormArrondie::done(resultat);
}

namespace {

// The client sizes of the two windows: the preferences' pages are taller.
constexpr QSize TailleParametres{776, 566}, TaillePreferences{776, 586};

// Opens a window over the tree, waits until it closes and returns the code of the last tab whose
// page was shown. The result is empty if no page was shown or the opening failed.
std::string Ouvrir(TArbreOnglets& arbre, const TChaineRessource& titre, QSize taille, bool modeReduit,
                   const char* groupeReduit, const std::string& groupe, const std::string& onglet,
                   const std::function<void(TFicheOnglets&)>& preparer, bool* ficheCoursMasquee = nullptr) {
  std::string dernier;
  try {
    // The tree is set to the wanted tab before the window receives it; in reduced mode
    // SetModeReduit then activates its own group.
    arbre.ActiverCodes(groupe, onglet);
    TFicheOnglets fiche(titre);
    fiche.SetClientSize(taille.width(), taille.height());
    fiche.Initialiser(arbre);
    fiche.SetModeReduit(modeReduit, groupeReduit);
    // The caller's preparation comes last before the window runs, when the tree and the reduced
    // mode are already in place.
    if (preparer) preparer(fiche);
    fiche.exec();
    // Read while the window still exists. It is destroyed at the end of this block, so its colour
    // changes are applied before the callers refresh the lists.
    if (fiche.OngletCourant()) dernier = fiche.OngletCourant()->Nom();
    if (ficheCoursMasquee) *ficheCoursMasquee = fiche.FicheCoursMasquee();
  } catch (...) {
    // Nothing of an opening that failed is worth a message.
  }
  return dernier;
}

}  // namespace

std::string OuvrirFicheParametres(bool modeReduit, const std::string& groupe, const std::string& onglet,
                                  const std::function<void(TFicheOnglets&)>& preparer) {
  const std::string dernier =
      Ouvrir(GroupesParametres(), EcrparametreParametres, TailleParametres, modeReduit, "GEN", groupe, onglet, preparer);
  // Leaving from the families tab skips the refresh. An empty code does not, so it also runs after
  // an opening that failed.
  if (dernier != "FAMILLE" && ActualisationApresParametres()) ActualisationApresParametres()();
  return dernier;
}

std::string OuvrirFichePreference(bool modeReduit, const std::string& groupe, const std::string& onglet,
                                  const std::function<void(TFicheOnglets&)>& preparer) {
  // Stays false if the opening fails before reporting, and the sheet is then not shown again.
  bool masquee = false;
  const std::string dernier =
      Ouvrir(GroupesPreferences(), EcrPreferenceDeLutilisateur, TaillePreferences, modeReduit, "AFF", groupe, onglet,
             preparer, &masquee);
  // The preferences change how the lists show: the current one reloads.
  if (ActualisationApresParametres()) ActualisationApresParametres()();
  // The course sheet that the window hid comes back where the current
  // display works with it and it holds courses.
  if (masquee) ReafficherFicheCours();
  return dernier;
}

// Like the two installers below, replaces the function set before; an empty one turns the call
// off.
void InstallerActualisationApresParametres(std::function<void()> actualiser) {
  ActualisationApresParametres() = std::move(actualiser);
}

void InstallerActualisationCouleursPrincipales(std::function<void()> actualiser) {
  ActualisationCouleursPrincipales() = std::move(actualiser);
}

void InstallerReaffichageOnglet(std::function<void(const std::string&, const std::string&)> reafficher) {
  ReaffichageOnglet() = std::move(reafficher);
}

// Does nothing until the program has installed its function.
void ReafficherOngletCourant(const std::string& onglet, const std::string& affichage) {
  if (ReaffichageOnglet()) ReaffichageOnglet()(onglet, affichage);
}

// Looks among the top-level windows only, and a dialog that exists but is hidden does not count.
bool SelectionVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<TFicheSelection*>(w) && w->isVisible()) return true;
  return false;
}

}  // namespace vt
