/*
 * Builds the data and planning pages of the preferences window on a common base that stacks title
 * bands, boxes and field frames in one vertical layout. A page constructor fills its page from top
 * to bottom, reading the starting state of its own controls from the stored parameters, and
 * Terminer closes the stack. Handlers connected there write a change back at once. The two values
 * typed in place go through Editer, which opens the entry, then a Valider method, which checks the
 * value, stores it and shows again what is stored. EnregistrerPagesDonnees ties tab codes to the
 * functions that make the pages.
 */
#include "screens/settings/preferences/PreferencesDonnees.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "screens/curriculum/rules/FormatsPonderation.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/occupation/BlocOccupation.h"
#include "screens/planning/occupation/ParametresListeSalles.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/rules/ReglesStatuts.h"
#include "services/contrats/ServiceVT_ParametresStatutProfesseur.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

// Asked while a page is being built, so the greyed state of its controls is settled then and does
// not follow a later change of connection mode.
bool Consultation() { return ModeConnexion() == MC_Consultation; }

// A field shown greyed where it may not be changed.
void Griser(QWidget* w, bool actif) {
  // The enabled state is more than appearance: both Editer methods and ValiderApport test
  // isEnabled() and refuse to act on a greyed field.
  w->setEnabled(actif);
  QPalette p = w->palette();
  // Without a colour group, setColor sets the role for the active, inactive and disabled states
  // together, so the grey shown is this one and not the one the style would choose.
  p.setColor(QPalette::WindowText, actif ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
  w->setPalette(p);
}

// The course list, when it is the current list, shown again.
void ActualiserListeCours(bool garderSelection) {
  // The null test covers the case where no list is current. A current list of another kind than 8
  // is left alone, since what changes here concerns the courses.
  if (IAffichageListe* l = AffichageListeCourant(); l && l->GenreListe() == 8) l->Actualiser(garderSelection);
}

}  // namespace

// ---- The family -----------------------------------------------------------------------------------

TFicheParametresDonnees::TFicheParametresDonnees(const char* nom, QWidget* parent) : QWidget(parent) {
  setObjectName(nom);
  // Given the page as parent, the layout installs itself on it, so widgets added to it later
  // become children of the page and are deleted with it.
  pile_ = new QVBoxLayout(this);
  pile_->setContentsMargins(6, 6, 6, 6);
}

// The band is returned so that a caller can complete it, as AjouterOccupation does with the help
// button; callers with nothing to add ignore the result.
TQLSkinPanelTitre* TFicheParametresDonnees::Titre(const TChaineRessource& texte) {
  auto* titre = new TQLSkinPanelTitre(this);
  titre->setFixedHeight(24);
  titre->SetCaption(Q(texte));
  pile_->addWidget(titre);
  return titre;
}

void TFicheParametresDonnees::Ajouter(QWidget* w) { pile_->addWidget(w); }

// Sort, category and places arrive as plain integers and become enumerations only here, so the
// header needs none of the headers that define them. The same champs_ goes to each call, so a page
// that calls this twice, such as the diplomas page, keeps one vector for both groups.
void TFicheParametresDonnees::AjouterChamps(const TChaineRessource& titre, int sorte, int categorie,
                                           const std::vector<int>& lieux) {
  std::vector<TypeGenreAffichage> genres;
  for (int l : lieux) genres.push_back(TypeGenreAffichage(l));
  Ajouter(GroupeChampsParLieux(Q(titre), SorteChampsAffichage(sorte), TypeCategorieRessource(categorie), genres,
                               champs_, this));
}

// Sets occupation_, which stays null on pages that never call this, so users of Occupation() must
// test it. The page holds one pointer only: a second call would replace the first block in it
// while both stayed on screen.
void TFicheParametresDonnees::AjouterOccupation(const TChaineRessource& titre, bool avecCoursNonPlaces,
                                               const char* onglet) {
  TQLSkinPanelTitre* t = Titre(titre);
  t->SetBoutonAide(true);
  t->SetIdentifiantAide(AideOccupationRessources);
  occupation_ = new TBlocOccupation(avecCoursNonPlaces, onglet, this);
  Ajouter(occupation_);
}

// Only builds the row. The caller still has to set the text and connect Editer, otherwise the
// field stays blank and a click on it does nothing. The row owns both label and field, so the
// returned pointer lives as long as the page.
TChampIdentite* TFicheParametresDonnees::AjouterChampSaisie(const char* nom, const TChaineRessource& libelle,
                                                           bool actif) {
  auto* rangee = new QWidget(this);
  auto* l = new QHBoxLayout(rangee);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(new QLabel(Q(libelle), rangee));
  auto* champ = new TChampIdentite(0, rangee);
  champ->setObjectName(nom);
  champ->setFixedSize(80, 22);
  // Only the field is greyed; its label keeps the normal colour.
  Griser(champ, actif);
  l->addWidget(champ);
  // The stretch takes the spare width, which keeps label and field together on the left.
  l->addStretch(1);
  Ajouter(rangee);
  return champ;
}

// The stretch takes the height left over, so the blocks stay packed at the top. Call it last: a
// widget added afterwards would land below the empty space.
void TFicheParametresDonnees::Terminer() { pile_->addStretch(1); }

// ---- Subjects ---------------------------------------------------------------------------------------

TFicheParametresListeMatieres::TFicheParametresListeMatieres(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeMatieres", parent) {
  Titre(EcrParametresListesPreferencesMatieres);
  auto* options = new QGroupBox(Q(SupConstPreferencesDeSaisie), this);
  options->setObjectName("GB_Options");
  auto* l = new QVBoxLayout(options);
  codeFacultatif_ = new QCheckBox(Q(EcrParametrePreferenceDonneesApportCodeMatFacult), options);
  codeFacultatif_->setObjectName("CheckBoxCodeMatFacultatif");
  // Set before the signal is connected, so filling the box from the stored value does not count as
  // a change by the user.
  codeFacultatif_->setChecked(ParametresUtilisateur().CodeMatiereFacultatif());
  codeFacultatif_->setEnabled(!Consultation());
  l->addWidget(codeFacultatif_);
  // The test against the stored value avoids a write when the box already agrees with it.
  connect(codeFacultatif_, &QCheckBox::toggled, this, [](bool b) {
    if (b != ParametresUtilisateur().CodeMatiereFacultatif()) ParametresUtilisateur().DefinirCodeMatiereFacultatif(b);
  });
  Ajouter(options);
  AjouterChamps(EcrParametresChoixAffichageMatieres, int(SorteChampsAffichage::Matieres), CR_Matieres,
                {GA_Liste, GA_FicheCours, GA_Grille});
  Terminer();
}

// ---- Cursus and modules -------------------------------------------------------------------------------

TFicheParametresListeCursus::TFicheParametresListeCursus(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeCursus", parent) {
  Titre(EcrParametresListesPreferencesModules);
  // Cursus and modules share the same sort of fields and differ by category; both are offered for
  // the list only.
  AjouterChamps(EcrParametresListeCursusAffichageCursusTitre, int(SorteChampsAffichage::CodeNom), CR_Cursus,
                {GA_Liste});
  AjouterChamps(EcrParametresListeCursusAffichageModuleTitre, int(SorteChampsAffichage::CodeNom), CR_Modules,
                {GA_Liste});
  Terminer();
}

// ---- Teachers ---------------------------------------------------------------------------------------

TFicheParametresListeProfesseurs::TFicheParametresListeProfesseurs(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeProfesseurs", parent) {
  AjouterOccupation(EcrParametresListesPreferencesOccupation, true, "PROFESSEURS");
  Titre(EcrParametresListesPreferencesSpecifiquesEnseignants);
  // The field gets a box of its own instead of AjouterChampSaisie's row, and options_ keeps that
  // box so that label and field can be hidden together.
  options_ = new QGroupBox(Q(SupConstValeursParDefaut), this);
  options_->setObjectName("GB_Options");
  auto* l = new QVBoxLayout(options_);
  auto* rangee = new QHBoxLayout;
  rangee->addWidget(new QLabel(Q(EcrParametrePreferenceDonneesApportParDefautProf), options_));
  apport_ = new TChampIdentite(0, options_);
  apport_->setObjectName("PanelSaisieQuotiteProf");
  apport_->setFixedSize(80, 22);
  // The contribution is read from the current database's teacher status parameters, not from the
  // user's, so changing it takes an administrator as well as a connection outside consultation
  // mode.
  Griser(apport_, UtilisateurCourantEstAdministrateur() && !Consultation());
  rangee->addWidget(apport_);
  rangee->addStretch(1);
  l->addLayout(rangee);
  // In the apprenticeship-centre mode the statuses carry the contribution.
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  // A database without a configuration keeps the box visible. When it is hidden the field still
  // exists, so Afficher and the accessors go on working.
  options_->setVisible(!(configuration && configuration->ActivationCFA()));
  Ajouter(options_);
  connect(apport_, &TChampIdentite::Editer, this, [this] { Editer(); });
  Afficher();
  AjouterChamps(EcrParametresListeCommentAfficherEnseignants, int(SorteChampsAffichage::Enseignants),
                CR_Enseignants, {GA_Liste, GA_FicheCours, GA_Grille});
  Terminer();
}

// Reads the stored figure again each time instead of keeping a copy, then converts it to minutes
// and to text. Without a parameter record the field shows the text for zero.
void TFicheParametresListeProfesseurs::Afficher() {
  const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
  const int64_t centiemes = p ? p->ApportParDefaut : 0;
  apport_->setText(Q(TCustomTime::MinutesVersTexte(TCustomTime::CentiemesVersMinutes(centiemes))));
}

// Starts from the stored value and not from the text displayed, so nothing has to be parsed back.
// It gives up when there is no record, when the field is greyed or when SaisieEnCours reports
// true.
void TFicheParametresListeProfesseurs::Editer() {
  const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante());
  if (!p || !apport_->isEnabled() || SaisieEnCours(false)) return;
  int32_t minutes = int32_t(TCustomTime::CentiemesVersMinutes(p->ApportParDefaut));
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  // The field's geometry is relative to its box, while the entry opens on the page, so the box's
  // position is added: a field at (100, 20) in a box at (6, 200) gives (106, 220). Without this
  // the entry would appear away from the field. The variable minutes carries the starting value in
  // and the typed one out.
  if (SaisirDuree(this, apport_->geometry().translated(apport_->parentWidget()->mapTo(this, QPoint(0, 0))), minutes,
                  MinutesMaximum, touche))
    ValiderApport(minutes);
}

// Returns true only when the value converts, the field is enabled and the service call succeeds.
bool TFicheParametresListeProfesseurs::ValiderApport(int64_t minutes) {
  const std::optional<int32_t> centiemes = CentiemesDeMinutes(minutes);
  // The order of the tests matters: a refused conversion leaves centiemes empty, and the short
  // circuit keeps it from being dereferenced in the call.
  const bool fait = centiemes && apport_->isEnabled() &&
                    AppelSilencieux([&] { ServiceParametresStatutProfesseur()->ModifierApportParDefaut(*centiemes); });
  // Runs after a refusal as well, so the field falls back to the stored contribution and does not
  // keep a value that was not taken.
  Afficher();
  return fait;
}

// ---- Diplomas ---------------------------------------------------------------------------------------

TFicheParametresListeClasses::TFicheParametresListeClasses(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeClasses", parent) {
  AjouterOccupation(EcrParametresListesPreferencesOccupationDiplomes, true, "CLASSES");
  Titre(EcrParametresListesPreferencesDiplomes);
  // A user's own default, unlike the teachers' contribution, so no administrator is needed: only
  // consultation mode greys it.
  effectif_ = AjouterChampSaisie("PanelSaisieEffectifParDefaut", EcrParametrePreferenceDonneesApportEffectifDefaut,
                                 !Consultation());
  effectif_->setText(QString::number(ParametresUtilisateur().EffectifClasseParDefaut()));
  connect(effectif_, &TChampIdentite::Editer, this, [this] { Editer(); });
  AjouterChamps(EcrParametresListeClassesTitreAffPromo, int(SorteChampsAffichage::Promotions), CR_Diplomes,
                {GA_Liste, GA_FicheCours, GA_Grille});
  // Same category and places as the group above; only the sort of fields differs, here for the
  // names of the parts and options.
  AjouterChamps(EcrParametresListeClassesAffichageDuNomDesParties, int(SorteChampsAffichage::TDOptions), CR_Diplomes,
                {GA_Liste, GA_FicheCours, GA_Grille});
  Terminer();
}

// The entry opens on the field itself, so no coordinates need converting as they do for the
// teachers. The text is handed over unchecked: ValiderEffectif decides whether it is acceptable.
void TFicheParametresListeClasses::Editer() {
  if (!effectif_->isEnabled() || SaisieEnCours(false)) return;
  QString texte = QString::number(ParametresUtilisateur().EffectifClasseParDefaut());
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  if (SaisirNombre(effectif_, texte, "9999", touche)) ValiderEffectif(texte);
}

// Accepts whole numbers from 0 to 9999. "1 250" loses its blank and is stored as 1250; "12000"
// parses but is past the limit; "-5", "abc" and an empty text do not parse as unsigned. A value
// equal to the stored one is not written again.
void TFicheParametresListeClasses::ValiderEffectif(const QString& texte) {
  QString t = texte;
  t.remove(' ');
  bool nombre = false;
  const uint32_t valeur = t.toUInt(&nombre);
  if (nombre && valeur <= 9999 && valeur != ParametresUtilisateur().EffectifClasseParDefaut())
    ParametresUtilisateur().DefinirEffectifClasseParDefaut(valeur);
  // Written back from the stored value in each case, which undoes a refused text and tidies an
  // accepted one: "0045" comes back as 45.
  effectif_->setText(QString::number(ParametresUtilisateur().EffectifClasseParDefaut()));
}

// ---- Students and groups -------------------------------------------------------------------------------

TFicheParametresListeEtudiants::TFicheParametresListeEtudiants(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeEtudiants", parent) {
  Titre(EcrParametresListeEtudiantsTitrePrefAffichage);
  AjouterChamps(EcrParametresListeEtudiantsCommentAfficherEtudiants, int(SorteChampsAffichage::Etudiants),
                CR_Etudiants, {GA_Liste});
  Terminer();
}

TFicheParametresListeGroupes::TFicheParametresListeGroupes(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeGroupes", parent) {
  // The only occupation block here made with false for the courses not placed; teachers and
  // diplomas pass true.
  AjouterOccupation(EcrParametresListesPreferencesGroupes, false, "GROUPES");
  Titre(EcrParametresListeGroupesTitreAff);
  AjouterChamps(EcrParametresListeGroupesCommentAfficherGroupes, int(SorteChampsAffichage::CodeNom), CR_Regroupements,
                {GA_Liste, GA_FicheCours, GA_Grille});
  Terminer();
}

// ---- Courses ----------------------------------------------------------------------------------------

TFicheParametresListeCours::TFicheParametresListeCours(QWidget* parent)
    : TFicheParametresDonnees("FicheParametresListeCours", parent) {
  Titre(EcrParametresListesPreferencesCours);
  auto* ponderations = new QGroupBox(Q(EcrParametreGenerauxParametresDonneesAffichagePonderations), this);
  ponderations->setObjectName("GB_Options4");
  auto* l = new QVBoxLayout(ponderations);
  fraction_ = new QRadioButton(Q(EcrParametreGenerauxParametresDonneesSousFormeFraction), ponderations);
  fraction_->setObjectName("RadioButtonAffichagePonderationFraction");
  decimal_ = new QRadioButton(Q(SupConstEn_décimal3), ponderations);
  decimal_->setObjectName("RadioButtonAffichagePonderationDecimal");
  (FormatPonderationParDefaut() == 10 ? decimal_ : fraction_)->setChecked(true);
  // The ids given to the buttons are the stored format values themselves, 6 for the fraction and
  // 10 for the decimal, so the handler can store the id it receives without a table. When the page
  // opens, any stored value other than 10 selects the fraction.
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(fraction_, 6);
  groupe->addButton(decimal_, 10);
  // idClicked comes from a click and not from setChecked. Clicking the format already in use
  // returns early, so it neither marks the parameters as modified nor refreshes the list.
  connect(groupe, &QButtonGroup::idClicked, this, [](int mode) {
    if (FormatPonderationParDefaut() == mode) return;
    // The function gives access to the default itself, so this assignment changes it in place,
    // without going through a setter of the user's parameters.
    FormatPonderationParDefaut() = uint8_t(mode);
    // The choice is kept with the user's parameters: they are to be saved.
    ParametresUtilisateur().MarquerModifie(true);
    ActualiserListeCours(true);
  });
  l->addWidget(fraction_);
  l->addWidget(decimal_);
  tousLesFils_ = new QCheckBox(Q(EcrParametrePreferenceDonneesTousLesFils), ponderations);
  tousLesFils_->setObjectName("CheckBoxAfficherTousLesFils");
  tousLesFils_->setChecked(ParametresUtilisateur().AfficherTousLesFils());
  // Connected after the box has been set, so opening the page causes no write and no refresh. The
  // new value is stored before the list is shown again, so the refresh works from the new choice.
  connect(tousLesFils_, &QCheckBox::toggled, this, [](bool b) {
    if (b == ParametresUtilisateur().AfficherTousLesFils()) return;
    ParametresUtilisateur().DefinirAfficherTousLesFils(b);
    ActualiserListeCours(true);
  });
  l->addWidget(tousLesFils_);
  Ajouter(ponderations);
  auto* ordre = new QGroupBox(Q(EcrParametresListeCoursTitreCommentAfficher), this);
  ordre->setObjectName("GB_Options2");
  auto* lo = new QVBoxLayout(ordre);
  // This frame is added directly and not through AjouterChamps, so Champs() is empty for this
  // page.
  lo->addWidget(new TFicheChoixAffichageNumeroOrdreSeance(ordre));
  Ajouter(ordre);
  Terminer();
}

// ---- Plannings --------------------------------------------------------------------------------------

TFicheParametresPlanning::TFicheParametresPlanning(const char* nom, QWidget* parent, QWidget* (*bloc)(QWidget* page))
    : TFicheParametresDonnees(nom, parent) {
  Titre(EcrParametresGrillePreferenceGrille);
  // The block comes from a function passed as argument, which works while the base is being
  // constructed; a virtual call at this point would not reach the derived page.
  Ajouter(bloc(this));
  Terminer();
}

// Refreshes even if nothing was changed. The block is still alive here, because QWidget deletes
// its children after this body has run; a setting that a block stored only in its own destructor
// would therefore miss this refresh.
TFicheParametresPlanning::~TFicheParametresPlanning() { ActualiserAffichageCourant(true, true, true, 0); }

// The lambda names QWidget* as its return type because it has to convert to the function pointer
// the base expects; a deduced TFicheParametresGrilleJours* would not convert.
TFicheParametresGrilleDisposition::TFicheParametresGrilleDisposition(QWidget* parent)
    : TFicheParametresPlanning("FicheParametresGrilleDisposition", parent,
                               [](QWidget* page) -> QWidget* { return new TFicheParametresGrilleJours(page); }) {}

TFicheParametresPlanningsContenuCours::TFicheParametresPlanningsContenuCours(QWidget* parent)
    : TFicheParametresPlanning("FicheParametresPlanningsContenuCours", parent,
                               [](QWidget* page) -> QWidget* { return new TFicheChoixAffichageCoursOrdre(page); }) {}

// Each entry pairs a code with a function that makes the page under the parent it is given. A new
// page needs its line here, with a code that matches its tab.
void EnregistrerPagesDonnees() {
  EnregistrerPage("DOMAT", [](QWidget* p) -> QWidget* { return new TFicheParametresListeMatieres(p); });
  EnregistrerPage("DOMOD", [](QWidget* p) -> QWidget* { return new TFicheParametresListeCursus(p); });
  EnregistrerPage("DOENS", [](QWidget* p) -> QWidget* { return new TFicheParametresListeProfesseurs(p); });
  EnregistrerPage("DODIP", [](QWidget* p) -> QWidget* { return new TFicheParametresListeClasses(p); });
  EnregistrerPage("DOETU", [](QWidget* p) -> QWidget* { return new TFicheParametresListeEtudiants(p); });
  EnregistrerPage("DOGRO", [](QWidget* p) -> QWidget* { return new TFicheParametresListeGroupes(p); });
  EnregistrerPage("DOCOU", [](QWidget* p) -> QWidget* { return new TFicheParametresListeCours(p); });
  EnregistrerPage("PLDIS", [](QWidget* p) -> QWidget* { return new TFicheParametresGrilleDisposition(p); });
  EnregistrerPage("PLCOC", [](QWidget* p) -> QWidget* { return new TFicheParametresPlanningsContenuCours(p); });
}

}  // namespace vt
