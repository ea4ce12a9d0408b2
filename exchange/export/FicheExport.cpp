/*
 * Runs the export screen: the user picks a kind of data, places its fields in order, sets a format
 * and options, and sees a preview before a file is written. The choices live in liste_ and in the
 * positions of its fields; a handler changes those first, then refreshes the controls and the
 * preview from them. The preview, the file and the direct export of the displayed list share one
 * path, Exporter, which binds a walk over the records to the writer of the current kind.
 * InitialiserExport has to run after construction and before the screen is shown or Exporter is
 * called, as it settles the kind, the format and the file names. Two flags keep this in order:
 * miseAJour_ mutes handlers while code sets controls, and suspendu_ holds back previews until the
 * first showing.
 */
#include "exchange/export/FicheExport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <optional>
#include <filesystem>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/files/FichierImportExport.h"
#include "exchange/export/EntreesExport.h"
#include "exchange/export/ListeChamps.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Dictionnaire.h"
#include "screens/curriculum/services/AffichageServices.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesFamilles.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/PlacementEcran.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

namespace fs = std::filesystem;
using R = TChaineRessource;

const R Exp_Titre{"EcrExpor", "Export"};
const R Exp_TypeDonnees{"EcrExportTypeDonnees", "Données à exporter :"};
const R Exp_DeployerGroupes{"EcrExporDeployerGroupes", "Déployer les regroupements"};
const R Exp_OptionFamille{"EcrExportOptionFamille", "Familles :"};
const R Exp_Exporter{"EcrExporExport...", "Exporter..."};
const R Exp_Fermer{"SupConstFermer", "Fermer"};
const R Exp_FermerExport{"EcrExportFermerExport", "Fermer l'écran après l'export"};
const R Exp_ServiceEnseignant{"EcrExportDoitEtreDansServiceEnseignant",
                              "Les services par enseignant s'exportent depuis l'affichage des services des enseignants."};
const R Exp_ServiceDiplome{"EcrExportDoitEtreDansServiceDiplome",
                           "Les services par diplôme s'exportent depuis l'affichage des services des diplômes."};
const R Exp_ServiceSalle{"EcrExporDoitEtreDansServiceSalle",
                         "Les services par salle s'exportent depuis l'affichage des services des salles."};
const R Exp_ServiceMatiere{"EcrExportDoitEtreDansServiceMatiere",
                           "Les services par matière s'exportent depuis l'affichage des services des matières."};
const R Exp_EnCours{"EcrExportExportEnCours", "Export en cours..."};
const R Exp_Traitement{"SupConstTraitement_en_cours_...7", "Traitement en cours ..."};
// The "%s" here is filled by AvecNom, which replaces the first one it finds, so a translation of
// this text must keep exactly one.
const R Exp_FichierPresent{"EcrExporFormatUnFichierPresentSurDisque", "Le fichier %s existe déjà."};
const R Exp_ConfirmerRemplacement{"EcrExporConfirmationRemplacementFichier", "Voulez-vous le remplacer ?"};
const R Exp_FichierOuvert{"EcrExportFichierDejaOuvert",
                          "Le fichier ne peut être ni ouvert ni créé : il est peut-être ouvert dans un autre "
                          "programme, ou son dossier est protégé."};
const R Exp_ExporterDans{"EcrExportExporterDans", "Exporter dans :"};
const R Exp_BoutonExporter{"SupConstExporter", "Exporter"};
const R Exp_FiltreDBase{"EcrExporFiltreDBase", "Fichiers dBase"};
const R Exp_FiltreTexte{"EcrExporFiltreTexte", "Fichiers texte"};
const R Exp_FiltreTous{"EcrExporFiltreTousFichiers", "Tous les fichiers"};
const R Exp_Termine{"EcrExportExportTermine", "L'export est terminé."};
const R Exp_LignesNonEntieres{"EcrExportLignesNonEntieres",
                              "Les champs de largeur fixe n'ont pas de guillemets : un retour à la ligne y est écrit "
                              "comme un blanc. Ces lignes du fichier n'ont pu être écrites entières : %s."};
const R Exp_AucuneColonne{"EcrExportAucuneColonneExportable",
                           "Aucune colonne de la liste affichée ne peut être copiée dans le presse-papier."};

constexpr uint32_t BD_OuiNon = 3;
// Line limit of the ordinary preview. Exporter takes 0 as "no limit", which is what the box for a
// full preview passes instead.
constexpr int32_t NombreLignesApercu = 30;

// A question that replaces a file defaults to the refusal.
bool Oui(const std::string& texte, bool defautRefus = false) {
  // Only the explicit yes counts as agreement; whatever else the box answers is a refusal, so
  // callers that are about to replace a file can simply stop on false.
  return AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OuiNon | (defautRefus ? BD_DefautRefus : 0),
                                 GB_Confirmation) == BD_ReponseOui;
}
void Dire(const std::string& texte, uint8_t genre = GB_Information) {
  AfficherBoiteDeDialogue(true, texte, {}, false, 0, 0, 0, nullptr, BD_OK, genre);
}

// The port may be unfilled, in which case the name is empty. An empty name matches none of the
// tabs compared below, so the kind falls back to the subjects.
std::string NomOnglet() {
  const auto& f = PortAffichageCourant().NomOngletCourant;
  return f ? f() : std::string();
}
// An unfilled port gives an empty name here too, which DonneePlanningAffiche reads as "no planning
// shown".
std::string NomAffichage() {
  const auto& f = PortsColonnesProduit().NomAffichageCourant;
  return f ? f() : std::string();
}

// The four kinds tested here share one writer, take their rows from the services display rather
// than from a table, and can be chosen only while that display shows them.
bool EstService(int32_t donnee) {
  return donnee == DIE_ServicesProfs || donnee == DIE_ServicesClasses || donnee == DIE_ServicesSalles ||
         donnee == DIE_ServicesMatieres;
}

// The service kind the services display shows, -1 when it is not shown.
int32_t DonneeServicesAffiches() {
  // The display may not exist yet, or exist but be hidden; both count as not shown, so a hidden
  // services display never decides the kind.
  const TFicheAffichageServices* s = TFicheAffichageServices::Instance();
  if (!s || !s->isVisible()) return -1;
  switch (s->Mode()) {
    case services::MS_Matieres: return DIE_ServicesMatieres;
    case services::MS_Professeurs: return DIE_ServicesProfs;
    case services::MS_Diplomes: return DIE_ServicesClasses;
    case services::MS_Salles: return DIE_ServicesSalles;
  }
  // Reached when the mode is none of the four above; the answer is then the same as for a hidden
  // display.
  return -1;
}

// The kind of the resources a planning display shows: teachers, diplomas
// (with their TD groups and options), rooms, the subjects for any other;
// -1 when no planning is shown. A planning beside a list shows the list's
// resources; the general planning of the courses tab those of its rows, of
// one kind when all are.
int32_t DonneePlanningAffiche() {
  using G = TypeGenreRessource;
  // Tutorial groups and options are sent to the diplomas because they are exported as sub-entries
  // of their class and have no kind of their own in this mapping.
  const auto donnee = [](G genre) {
    switch (genre) {
      case G::Professeur: return DIE_Professeurs;
      case G::Classe:
      case G::TD:
      case G::Option: return DIE_Diplomes;
      case G::Salle: return DIE_Salles;
      default: return DIE_Matieres;
    }
  };
  if (const TFicheAffichagePlanningGeneral* general = TFicheAffichagePlanningGeneral::Instance();
      general && general->isVisible()) {
    // Empty until the first row is read, which tells "no row yet" from a real kind. Two teachers
    // give DIE_Professeurs; a teacher then a room differ, so the walk stops at once with
    // DIE_Matieres; no row at all gives DIE_Matieres as well.
    std::optional<int32_t> commune;
    for (uint32_t r : general->RessourcesAffichees()) {
      const int32_t d = donnee(GenreRessource(r));
      if (commune && *commune != d) return DIE_Matieres;
      commune = d;
    }
    return commune.value_or(DIE_Matieres);
  }
  // Without a general planning, the name of the current display decides whether a planning is
  // shown, and the tab beside it then tells whose planning it is.
  const std::string affichage = NomAffichage();
  if (affichage != "PLANNINGJOUR" && affichage != "PLANNINGHEBDO" && affichage != "PLANNINGRESS") return -1;
  const std::string onglet = NomOnglet();
  return onglet == "PROFESSEURS" ? DIE_Professeurs
         : onglet == "CLASSES"   ? DIE_Diplomes
         : onglet == "SALLES"    ? DIE_Salles
                                 : DIE_Matieres;
}

// The kind the main window shows: its services display's, else its
// planning's, else its tab's.
int32_t DonneeDeLaFenetre() {
  // The order matters: a services display or a planning can be shown over a tab, so the tab is
  // asked last. Both helpers answer -1 for "not shown", hence the tests against 0.
  if (const int32_t service = DonneeServicesAffiches(); service >= 0) return service;
  if (const int32_t planning = DonneePlanningAffiche(); planning >= 0) return planning;
  const std::string onglet = NomOnglet();
  if (onglet == "COURS") return DIE_Cours;
  if (onglet == "SALLES") return DIE_Salles;
  if (onglet == "GROUPES") return DIE_Groupes;
  if (onglet == "ETUDIANTS") return DIE_Eleves;
  if (onglet == "CLASSES") return DIE_Diplomes;
  // The teachers tab stands for two kinds: the display name separates the statutory base from the
  // plain list of teachers.
  if (onglet == "PROFESSEURS") return NomAffichage() == "CFABASESTATUTAIRE" ? DIE_BaseStatutaire : DIE_Professeurs;
  return DIE_Matieres;
}

// Maps the catalogue's kind to the one TParcoursExport works with. The four services become a
// single value, and a number not listed, -1 included, becomes the subjects.
TypeDonneeExport GenreExportDe(int32_t donnee) {
  switch (donnee) {
    case DIE_Professeurs: return TypeDonneeExport::Professeurs;
    case DIE_BaseStatutaire: return TypeDonneeExport::BaseStatutaire;
    case DIE_Eleves: return TypeDonneeExport::Eleves;
    case DIE_Salles: return TypeDonneeExport::Salles;
    case DIE_Groupes: return TypeDonneeExport::Groupes;
    case DIE_Diplomes: return TypeDonneeExport::Diplomes;
    case DIE_Cours: return TypeDonneeExport::Cours;
    case DIE_Calendriers: return TypeDonneeExport::Calendriers;
    default: return EstService(donnee) ? TypeDonneeExport::Services : TypeDonneeExport::Matieres;
  }
}

// The family genre of a kind that exports one line per family; -1 for none.
int32_t GenreFamillesDe(int32_t donnee) {
  // Groups, courses, calendars and services have no case here and give -1, which hides the
  // families panel and makes Ecran report zero families.
  switch (donnee) {
    case DIE_Matieres: return GF_Matieres;
    case DIE_Professeurs:
    case DIE_BaseStatutaire: return GF_Professeurs;
    case DIE_Diplomes: return GF_Classes;
    case DIE_Eleves: return GF_Eleves;
    case DIE_Salles: return GF_Salles;
    default: return -1;
  }
}

// The families whose sub-families the teachers' services display shows as
// columns, with the cells that hold their hours; none while it shows none.
std::vector<TFamilleColonnesServices> FamillesServicesProfs() {
  std::vector<TFamilleColonnesServices> familles;
  // An empty result is normal: no family columns chosen, or one of the two tables not open.
  // InitialiserExport passes it on as it is.
  if (ChoixColonnesFamilles() == 0 || !XiFamille || !XiSousFamille) return familles;
  TPossede<TArrayOfNumero> numeros(TArrayOfNumero::Create(false, false));
  TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(GenreColonnesFamilles(VS_Professeurs), numeros.get());
  for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) {
    // This reference stays valid through the inner loop because familles grows only at the start
    // of the next turn; adding to familles inside the loop could move the element away from under
    // it.
    TFamilleColonnesServices& f = familles.emplace_back();
    f.Nom = NomFamille(numeros->Element(i));
    SousFamillesDeLaFamille(numeros->Element(i), sousFamilles.get());
    TypeChaineCourte30 nom;
    for (int32_t j = 0; j < sousFamilles->GetNombreElements(); ++j)
      if (NomSousFamille(sousFamilles->Element(j), nom))
        f.Rubriques.push_back({nom.Texte(), IdentifiantColonneSousFamille(f.Nom, nom.Texte())});
  }
  return familles;
}

// A family column is a heading that places its sub-columns, in order: it is
// offered while one of them is not placed.
bool SousChampDisponible(TChampImportExport& pere) {
  // The callback answers true at the first sub-column not yet placed, which ends the walk and
  // becomes the result. A heading with three sub-columns, two of them placed, is still offered;
  // once the third is placed it disappears from the list.
  return pere.ParcourirGenre(GIE_Export, true, false, false,
                             [](TChampImportExport& c) { return c.NonPositionne(GIE_Export, 0); });
}

// The folder of the open base, or the current directory when no base is open or it has no file
// name. The error_code form keeps a vanished current directory from throwing; the result is then
// empty.
std::string DossierBase() {
  const TNetBase* base = NetBaseApplication(0);
  if (base && !base->NomFichier().empty()) return fs::path(base->NomFichier()).parent_path().string();
  std::error_code e;
  return fs::current_path(e).string();
}

// A bare name has no folder of its own: "/a/EXP.TXT" gives "/a", while "EXP.TXT" or an empty name
// gives the folder of the base.
std::string Dossier(const std::string& fichier) {
  const fs::path p(fichier);
  return p.has_parent_path() ? p.parent_path().string() : DossierBase();
}

// The text with its "%s" made the name.
std::string AvecNom(std::string texte, const std::string& nom) {
  // A text without "%s" comes back unchanged. With "/a/EXP.TXT", "Le fichier %s existe déjà."
  // becomes "Le fichier /a/EXP.TXT existe déjà."; since one place is replaced and no format
  // function is called, a "%" in the file name does no harm.
  if (const size_t p = texte.find("%s"); p != std::string::npos) texte.replace(p, 2, nom);
  return texte;
}

std::string Majuscules(std::string t) {
  // The parameter is unsigned because std::toupper is undefined for a negative char, which the
  // bytes of accented UTF-8 letters can be. The callers use the result just to compare file
  // extensions.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return t;
}

// The caption keys of the course columns that spread a course over lines.
std::vector<const char*> ClesLignesCours() {
  // These are keys, not captions: Exporter translates each one before comparing it with a field's
  // short name, which is held in the language shown.
  std::vector<const char*> cles(std::begin(ColonnesEnseignantsCours), std::end(ColonnesEnseignantsCours));
  cles.push_back(ColonneSallesCours);
  cles.insert(cles.end(), std::begin(ColonnesDiplomesCours), std::end(ColonnesDiplomesCours));
  cles.insert(cles.end(), std::begin(ColonnesCapValleyCours), std::end(ColonnesCapValleyCours));
  return cles;
}

// The list of the main window's current display, when it is a skinned list.
TQLSkinListe* ListeAffichee() {
  // The current display is not necessarily a widget, so the cast may give null, and
  // InitialiserExport then places no field. Otherwise the display is the list itself or a frame
  // that holds one.
  auto* cadre = dynamic_cast<QWidget*>(AffichageListeCourant());
  if (!cadre) return nullptr;
  if (auto* l = qobject_cast<TQLSkinListe*>(cadre)) return l;
  return cadre->findChild<TQLSkinListe*>();
}

QToolButton* Fleche(QWidget* parent, const char* nom, const QString& texte) {
  auto* b = new QToolButton(parent);
  b->setObjectName(nom);
  b->setText(texte);
  return b;
}

QCheckBox* Case(QWidget* parent, const char* nom, const R& texte) {
  auto* c = new QCheckBox(Q(texte), parent);
  c->setObjectName(nom);
  return c;
}

}  // namespace

TFicheExport::TFicheExport(QWidget* parent) : TQLSkinFormArrondie(parent), liste_(ListeDonneesImportExport()) {
  PreparerFicheDialogue(*this, "FicheExport");
  setWindowTitle(Q(Exp_Titre));
  SetCaption(Q(Exp_Titre));
  // The controls must exist before the rest of this constructor, which fills the combo box and
  // sets the closing box.
  Construire();
  // One writer per kind; the four teaching services share one.
  auto services = std::make_shared<TKvdFichierExport>();
  // Kinds are numbered from 1. The kind receives a bare pointer while fichiers_ holds the
  // ownership, so the writer lives as long as its entry in that map; the four services put the
  // same writer under four keys.
  for (int32_t i = 1, n = liste_.NombreDonnees(GIE_Export); i <= n; ++i) {
    TDonneeImportExport* d = liste_.NiemeDonnee(GIE_Export, i);
    auto fichier = EstService(d->Type) ? services : std::make_shared<TKvdFichierExport>();
    d->FichierExport = fichier.get();
    fichiers_[d->Type] = fichier;
  }
  // The students are offered only when the base manages them one by one.
  const bool eleves = PortRessources().GestionParEleves && PortRessources().GestionParEleves();
  // Adding the first item makes the combo box select it, which runs CBTypeDonneesOnChange straight
  // away. That is why the writers are attached before this loop and not after it.
  for (const auto& [libelle, d] : liste_.RemplirChoixDonnees(GIE_Export))
    if (d->Type != DIE_Eleves || eleves) cbTypeDonnees_->addItem(Q(libelle), d->Type);
  {
    const QSignalBlocker bloque(cbFermerExport_);
    cbFermerExport_->setChecked(ParametresUtilisateur().FermerApresImportExport());
  }
}

// The kinds still hold bare pointers to the writers. They are detached in this body, which runs
// before the members are destroyed, so no kind is left pointing at a deleted writer.
TFicheExport::~TFicheExport() { liste_.DetacherFichiers(); }

// Builds the widgets, each owned by its Qt parent, and makes nearly all the connections at the
// end, so that setting a control while building runs no handler. Object names are given to the
// controls that must be found from outside.
void TFicheExport::Construire() {
  QWidget* c = Client();
  auto* page = new QVBoxLayout(c);
  auto* haut = new QHBoxLayout;
  auto* labelType = new QLabel(Q(Exp_TypeDonnees), c);
  labelType->setObjectName("LabelTypeDonneesExport");
  cbTypeDonnees_ = new QComboBox(c);
  cbTypeDonnees_->setObjectName("CBTypeDonnees");
  haut->addWidget(labelType);
  haut->addWidget(cbTypeDonnees_, 1);
  page->addLayout(haut);

  auto* milieu = new QHBoxLayout;
  // The fields: available ones, the move buttons, the ones to export.
  auto* gbChamps = new QGroupBox(Q(TexteEcranExportChampsExporter), c);
  gbChamps->setObjectName("GBChampsExport");
  auto* champs = new QGridLayout(gbChamps);
  listDisponibles_ = new TListeChamps(gbChamps, "ListChampsDisponibles", Q(TexteEcranExportDisponibles));
  listAExporter_ = new TListeChamps(gbChamps, "ListChampsAExporter", Q(TexteEcranExportAExporter));
  champs->addWidget(listDisponibles_, 0, 0);
  auto* deplacer = new QVBoxLayout;
  btnAjouter_ = Fleche(gbChamps, "BtnAjouterChamps", ">>");
  btnSupprimer_ = Fleche(gbChamps, "BtnSupprimerChamps", "<<");
  btnTous_ = Fleche(gbChamps, "BtnTous", Q(TexteEcranExportTous) + " >");
  btnAucun_ = Fleche(gbChamps, "BtnAucun", "< " + Q(TexteEcranExportAucun));
  for (QToolButton* b : {btnAjouter_, btnSupprimer_, btnTous_, btnAucun_}) {
    b->setMinimumWidth(70);
    deplacer->addWidget(b);
  }
  deplacer->addStretch(1);
  champs->addLayout(deplacer, 0, 1);
  champs->addWidget(listAExporter_, 0, 2);
  listAExporter_->AjouterFleches([this](int32_t sens) { DeplacerChamp(sens); });
  milieu->addWidget(gbChamps, 1);

  // The format, its separator and the options.
  auto* droite = new QVBoxLayout;
  auto* gbFormat = new QGroupBox(Q(TexteEcranExportTypeExport), c);
  gbFormat->setObjectName("GBSelectionTypeExport");
  auto* format = new QVBoxLayout(gbFormat);
  // The index in these two arrays is also the button's id and the value stored in
  // liste_.TypeFormat: 0 for dBase, 1 for fixed width, 2 for separated text. Reordering one array
  // without the other, or without the tests on TypeFormat, would select the wrong format.
  const char* nomsFormats[] = {"RBExportDBase", "RBExportTexteFixe", "RBExportTexteAvecSeparateur"};
  const R* textesFormats[] = {&TexteEcranExportFormatDBase, &TexteEcranExportFormatFixe, &TexteEcranExportFormatSeparateur};
  auto* groupeFormats = new QButtonGroup(gbFormat);
  for (uint8_t i = 0; i < 3; ++i) {
    rbFormat_[i] = new QRadioButton(Q(*textesFormats[i]), gbFormat);
    groupeFormats->addButton(rbFormat_[i], i);
    rbFormat_[i]->setObjectName(nomsFormats[i]);
    format->addWidget(rbFormat_[i]);
    // clicked is emitted for the user's action and not by setChecked, so MettreAJourFormatExport
    // can tick a button without coming back here. The index is captured by value, as the loop
    // variable is gone when the click arrives.
    connect(rbFormat_[i], &QRadioButton::clicked, this, [this, i] { ChoixFormat(i); });
  }
  gbSeparateur_ = new QGroupBox(gbFormat);
  gbSeparateur_->setObjectName("GBSeparateur");
  auto* separateurs = new QGridLayout(gbSeparateur_);
  rbTab_ = new QRadioButton(Q(TexteEcranExportTabulation), gbSeparateur_);
  rbEspace_ = new QRadioButton(Q(TexteEcranExportEspace), gbSeparateur_);
  rbVirgule_ = new QRadioButton(Q(TexteEcranExportVirgule), gbSeparateur_);
  rbPointVirgule_ = new QRadioButton(Q(TexteEcranExportPointVirgule), gbSeparateur_);
  rbAutre_ = new QRadioButton(Q(TexteEcranExportAutre) + " :", gbSeparateur_);
  rbTab_->setObjectName("RBSeparateurTabulation");
  rbEspace_->setObjectName("RBSeparateurEspace");
  rbVirgule_->setObjectName("RBSeparateurVirgule");
  rbPointVirgule_->setObjectName("RBSeparateurPointVirgule");
  rbAutre_->setObjectName("RBSeparateurAutre");
  auto* groupeSeparateurs = new QButtonGroup(gbSeparateur_);
  for (QRadioButton* b : {rbTab_, rbEspace_, rbVirgule_, rbPointVirgule_, rbAutre_}) groupeSeparateurs->addButton(b);
  editAutre_ = new QLineEdit(gbSeparateur_);
  editAutre_->setObjectName("EditAutre");
  // The separator is stored as a single char in liste_, so one character is as much as this field
  // may hold.
  editAutre_->setMaxLength(1);
  editAutre_->setFixedWidth(30);
  separateurs->addWidget(rbTab_, 0, 0);
  separateurs->addWidget(rbEspace_, 0, 1);
  separateurs->addWidget(rbVirgule_, 1, 0);
  separateurs->addWidget(rbPointVirgule_, 1, 1);
  separateurs->addWidget(rbAutre_, 2, 0);
  separateurs->addWidget(editAutre_, 2, 1);
  format->addWidget(gbSeparateur_);
  droite->addWidget(gbFormat);

  auto* gbOptions = new QGroupBox(c);
  gbOptions->setObjectName("PanelOptions");
  auto* options = new QVBoxLayout(gbOptions);
  options->setSpacing(2);
  cbEntete_ = Case(gbOptions, "CBChampsPremiereLigne", TexteEcranExportEntete);
  cbDecimales_ = Case(gbOptions, "CBDureeEnDecimales", TexteEcranExportDecimales);
  cbDeployes_ = Case(gbOptions, "CBCoursDeployes", TexteEcranExportDeployerCours);
  cbSeances_ = Case(gbOptions, "CBDetaillerParSeances", TexteEcranExportSeances);
  cbNomsComplets_ = Case(gbOptions, "CBNomsCompletsParties", TexteEcranExportNomsComplets);
  cbDiplomes_ = Case(gbOptions, "CBExtraireLesDiplomes", TexteEcranExportDiplomes);
  cbCapValley_ = Case(gbOptions, "CheckBoxExportCapValley", TexteEcranExportCapValley);
  panelNomsProfs_ = new QWidget(gbOptions);
  panelNomsProfs_->setObjectName("PanelFormatNomsProfs");
  auto* noms = new QHBoxLayout(panelNomsProfs_);
  noms->setContentsMargins(0, 0, 0, 0);
  noms->addWidget(new QLabel(Q(TexteEcranExportNomsProfs), panelNomsProfs_));
  cbCivilite_ = Case(panelNomsProfs_, "CBNomsProfsAvecCivilite", TexteEcranExportCivilite);
  cbNom_ = Case(panelNomsProfs_, "CBNomsProfsAvecNom", TexteEcranExportNom);
  cbPrenom_ = Case(panelNomsProfs_, "CBNomsProfsAvecPrenom", TexteEcranExportPrenom);
  // The name is always written.
  cbNom_->setChecked(true);
  // Nothing reads this box: the stored code for teachers' names covers the title and the first
  // name alone, and the box is there to show that the name comes with them.
  cbNom_->setEnabled(false);
  for (QCheckBox* b : {cbCivilite_, cbNom_, cbPrenom_}) noms->addWidget(b);
  noms->addStretch(1);
  panelFamilles_ = new QWidget(gbOptions);
  panelFamilles_->setObjectName("PanelOptionFamilles");
  auto* familles = new QHBoxLayout(panelFamilles_);
  familles->setContentsMargins(0, 0, 0, 0);
  familles->addWidget(new QLabel(Q(Exp_OptionFamille), panelFamilles_));
  cbFamilles_ = Case(panelFamilles_, "CBExporterToutesFamilles", TexteEcranExportToutesFamilles);
  familles->addWidget(cbFamilles_);
  familles->addStretch(1);
  // One column: the screen keeps to 1024 pixels with its two field lists.
  for (QWidget* w : std::initializer_list<QWidget*>{cbEntete_, cbDecimales_, cbDeployes_, cbSeances_, cbNomsComplets_,
                                                   cbDiplomes_, cbCapValley_, panelNomsProfs_, panelFamilles_})
    options->addWidget(w);
  droite->addWidget(gbOptions);

  auto* gbFormats = new QGroupBox(Q(TexteEcranExportGestionFormats), c);
  gbFormats->setObjectName("GBGestionFormats");
  auto* formats = new QHBoxLayout(gbFormats);
  formats->addWidget(new QLabel(Q(TexteEcranExportNomFormat) + " :", gbFormats));
  labelFormat_ = new QLabel(gbFormats);
  labelFormat_->setObjectName("LabelNomFichierFormat");
  formats->addWidget(labelFormat_, 1);
  btnLoad_ = AjouterBoutonSkinne(formats, gbFormats, Q(TexteEcranExportCharger), TailleBoutonDialogue, "BtnLoadFormat");
  btnSave_ = AjouterBoutonSkinne(formats, gbFormats, Q(TexteEcranExportEnregistrer), TailleBoutonDialogue, "BtnSaveFormat");
  droite->addWidget(gbFormats);
  droite->addStretch(1);
  milieu->addLayout(droite);
  page->addLayout(milieu, 1);

  // The preview.
  auto* gbApercu = new QGroupBox(Q(TexteEcranExportVisualisation), c);
  auto* apercu = new QVBoxLayout(gbApercu);
  affListe_ = new TListeApercuExport(gbApercu);
  affListe_->setMinimumHeight(160);
  cbToutVisualiser_ = Case(gbApercu, "CBToutVisualiser", TexteEcranExportToutVisualiser);
  apercu->addWidget(affListe_, 1);
  apercu->addWidget(cbToutVisualiser_);
  page->addWidget(gbApercu, 1);

  auto* bas = new QHBoxLayout;
  cbFermerExport_ = Case(c, "CheckBoxFermerExport", Exp_FermerExport);
  bas->addWidget(cbFermerExport_);
  bas->addStretch(1);
  btnExporter_ = AjouterBoutonSkinne(bas, c, Q(Exp_Exporter), QSize(90, 25), "BtnExporter");
  btnFermer_ = AjouterBoutonSkinne(bas, c, Q(Exp_Fermer), QSize(90, 25), "ButtonFermer");
  page->addLayout(bas);

  connect(cbTypeDonnees_, &QComboBox::currentIndexChanged, this, [this] { CBTypeDonneesOnChange(); });
  listDisponibles_->SurChangement = [this] { MettreAJourBoutons(); };
  listAExporter_->SurChangement = [this] { MettreAJourBoutons(); };
  listDisponibles_->SurDoubleClic = [this] { Ajouter(); };
  listAExporter_->SurDoubleClic = [this] { Supprimer(); };
  connect(btnAjouter_, &QToolButton::clicked, this, [this] { Ajouter(); });
  connect(btnSupprimer_, &QToolButton::clicked, this, [this] { Supprimer(); });
  connect(btnTous_, &QToolButton::clicked, this, [this] { Tous(); });
  connect(btnAucun_, &QToolButton::clicked, this, [this] { Aucun(); });
  for (QRadioButton* b : {rbTab_, rbEspace_, rbVirgule_, rbPointVirgule_, rbAutre_})
    connect(b, &QRadioButton::clicked, this, [this] { ChoixSeparateur(); });
  // textChanged, unlike clicked, is also emitted when code sets the text, hence the test of
  // miseAJour_. Typing a character selects the "other" button by itself; emptying the field leaves
  // the buttons as they are.
  connect(editAutre_, &QLineEdit::textChanged, this, [this] {
    if (miseAJour_) return;
    if (!editAutre_->text().isEmpty()) rbAutre_->setChecked(true);
    ChoixSeparateur();
  });
  // These boxes share one handler, which reads them all again. The box for the name is missing
  // because it is disabled, and the preview and closing boxes because they are not part of the
  // format.
  for (QCheckBox* b : {cbEntete_, cbDecimales_, cbDeployes_, cbSeances_, cbNomsComplets_, cbDiplomes_, cbCivilite_,
                       cbPrenom_, cbFamilles_, cbCapValley_})
    connect(b, &QCheckBox::clicked, this, [this] { OptionChangee(); });
  // How much is previewed belongs to the screen and not to the format, so this does not mark the
  // format as modified.
  connect(cbToutVisualiser_, &QCheckBox::clicked, this, [this] { Previsualiser(); });
  // Kept at once as a user setting, whatever becomes of the export or the format.
  connect(cbFermerExport_, &QCheckBox::clicked, this,
          [](bool v) { ParametresUtilisateur().DefinirFermerApresImportExport(v); });
  connect(btnExporter_, &QAbstractButton::clicked, this, [this] { BtnExporterClick(); });
  connect(btnFermer_, &QAbstractButton::clicked, this, [this] {
    // With annule_ false, hideEvent may offer to save a modified format as the screen closes.
    annule_ = false;
    accept();
  });
  connect(btnSave_, &QAbstractButton::clicked, this, [this] { BtnSaveFormatClick(); });
  connect(btnLoad_, &QAbstractButton::clicked, this, [this] { BtnLoadFormatClick(); });
}

// ---- Kinds and fields ---------------------------------------------------------------------

TDonneeImportExport* TFicheExport::Donnee() const { return liste_.ChercherDonnee(donnee_); }

// Null when the current kind has no writer, as with donnee_ at -1 when the combo box is empty. The
// callers test it before use.
TKvdFichierExport* TFicheExport::FichierCourant() const {
  auto it = fichiers_.find(donnee_);
  return it == fichiers_.end() ? nullptr : it->second.get();
}

TypeDonneeExport TFicheExport::GenreExport() const { return GenreExportDe(donnee_); }

// Mode 2 builds the fields from the columns of the displayed list, in a fixed tabbed format; the
// other modes start from the file names kept in the registry and from the last format file. Both
// then share the same end: availability, current kind, field lists, controls.
void TFicheExport::InitialiserExport(uint8_t mode) {
  mode_ = mode;
  // Before a format is read, so that it finds the family sub-columns it
  // places.
  if (TDonneeImportExport* services = liste_.ChercherDonnee(DIE_ServicesProfs))
    DonnerFamillesServicesProfs(*services, FamillesServicesProfs());
  int32_t donnee = DonneeDeLaFenetre();
  // A kind the screen does not offer: the first of the list.
  if (cbTypeDonnees_->findData(donnee) < 0 && cbTypeDonnees_->count() > 0)
    donnee = cbTypeDonnees_->itemData(0).toInt();
  if (mode == 2) {
    if (TDonneeImportExport* d = liste_.ChercherDonnee(donnee)) {
      // Position 0 means "not exported". The old positions are cleared first, so that the result
      // holds the displayed columns and nothing left from an earlier choice.
      d->Parcourir([](TChampImportExport& c) {
        c.ModifierPosition(GIE_Export, 0, 0);
        return false;
      });
      int32_t position = 0;
      if (TQLSkinListe* liste = ListeAffichee()) {
        // The columns are taken in display order, and position grows only when a field is
        // accepted, so the numbers have no gap. Of three columns where the second matches no
        // field, the first gets 1 and the third gets 2.
        for (int32_t p = 0, n = liste->NombreColonnes(); p < n; ++p) {
          const std::string id = liste->IdentifiantColonneAffichee(p).toStdString();
          if (id.empty()) continue;
          TChampImportExport* champ = d->ChercherChampParNom(id);
          // A column is passed over when it matches no field, when its field cannot be exported,
          // or when an earlier column already placed the same field; placing it twice would change
          // its first position.
          if (!champ || !champ->EstDuGenre(GIE_Export) || champ->EstPositionne(GIE_Export, 0)) continue;
          champ->ModifierDisponible(GIE_Export, true);
          champ->ModifierPosition(GIE_Export, 0, ++position);
        }
      }
    }
    // This direct export takes no format file: a heading line and tabs, whatever format was in
    // use.
    liste_.AvecEntete = true;
    liste_.TypeFormat = 2;
    liste_.Separateur = '\t';
    liste_.ExportCapValley = false;
    const std::string dossier = DossierBase();
    fichierExport_ = (fs::path(dossier) / "EXP").string();
  } else {
    TRegistre registre;
    // Two values are remembered between sessions: the last export file, written by
    // SpecifierDestination, and the last format file, written when a format is saved or loaded.
    // Either falls back to a name in the folder of the base.
    fichierExport_ = registre.LireChaine("Session", "Fichier Export");
    if (fichierExport_.empty()) fichierExport_ = (fs::path(DossierBase()) / "EXP").string();
    fichierFormat_ = registre.LireChaine("Session", "Format Export");
    if (fichierFormat_.empty()) fichierFormat_ = (fs::path(DossierBase()) / "Defaut.FEX").string();
    // Set before the format is read, so that a value coming from the format has the last word.
    liste_.NomsComplets = true;
    std::error_code e;
    // A format file that is missing or is not a regular file is passed over without a message, as
    // on a first run, where the default name may not exist yet.
    if (fs::is_regular_file(fichierFormat_, e)) liste_.ChargerFormat(GIE_Export, fichierFormat_);
  }
  labelFormat_->setText(Q(fs::path(fichierFormat_).stem().string()));
  DisponibiliteChamps();
  {
    // The kind is set directly just below. Unblocked, this change would go through ChoisirDonnee,
    // with its possible refusal message, before donnee_ is settled.
    const QSignalBlocker bloque(cbTypeDonnees_);
    cbTypeDonnees_->setCurrentIndex(std::max(0, cbTypeDonnees_->findData(donnee)));
  }
  // An empty combo box has no valid data; -1 then matches no kind, and the methods that ask for
  // the kind or its writer do nothing.
  donnee_ = cbTypeDonnees_->currentData().isValid() ? cbTypeDonnees_->currentData().toInt() : -1;
  InitialiserChamps();
  MettreAJourFormatExport();
  // What was just loaded is the reference state, so the save button starts disabled and closing at
  // once asks nothing.
  modifie_ = false;
  MettreAJourBoutons();
}

// Which fields may be chosen, after the base and the options.
void TFicheExport::DisponibiliteChamps() {
  const bool eleves = PortRessources().GestionParEleves && PortRessources().GestionParEleves();
  const bool cfa = ModeCFAActif();
  const auto& avecSites = PortsCatalogueColonnes().AvecSites;
  const bool sites = avecSites && avecSites();
  // Translated here because a field's short name is held translated; comparing it with the
  // untranslated key would find nothing.
  const std::set<std::string> capValley = {TraduireCle(ColonnesCapValleyCours[0]),
                                           TraduireCle(ColonnesCapValleyCours[1])};
  // Applies one rule to the fields of a kind. A rule answers true or false to set the
  // availability, or nothing to leave the field as it was; a kind absent from the list is skipped.
  auto regle = [&](int32_t donnee, const std::function<std::optional<bool>(TChampImportExport&)>& f) {
    if (TDonneeImportExport* d = liste_.ChercherDonnee(donnee))
      d->Parcourir([&](TChampImportExport& c) {
        if (const std::optional<bool> v = f(c)) c.ModifierDisponible(GIE_Export, *v);
        return false;
      });
  };
  regle(DIE_Professeurs, [cfa](TChampImportExport& c) -> std::optional<bool> {
    // Identifiers 104 to 135 are never offered for the teachers, and 100 to 103 only in CFA mode.
    // The remaining fields of the kind keep the availability they had.
    if (c.Identifiant >= 104 && c.Identifiant <= 135) return false;
    if (c.Identifiant >= 100 && c.Identifiant <= 103) return cfa;
    return std::nullopt;
  });
  regle(DIE_Matieres, [cfa](TChampImportExport& c) -> std::optional<bool> {
    if (c.Nom == "ColMatiereCoeff") return cfa;
    return std::nullopt;
  });
  regle(DIE_Cours, [&](TChampImportExport& c) -> std::optional<bool> {
    if (c.Nom == "ColCoursPondT2") return cfa;
    if (c.Nom == "Etudiants") return eleves;
    if (c.Nom == "ColCoursSite") return sites;
    // This depends on an option of the screen and not on the base alone, which is why
    // OptionChangee and BtnLoadFormatClick run this whole method again.
    if (capValley.count(c.NomCourt)) return liste_.ExportCapValley;
    return std::nullopt;
  });
  regle(DIE_Salles, [&](TChampImportExport& c) -> std::optional<bool> {
    if (c.Nom.find("Site") != std::string::npos) return sites;
    return std::nullopt;
  });
  regle(DIE_Diplomes, [&](TChampImportExport& c) -> std::optional<bool> {
    if (c.NomCourt == TraduireCle("SupImportExportIdentEleveC")) return eleves;
    return std::nullopt;
  });
}

void TFicheExport::CBTypeDonneesOnChange() {
  const int32_t choisie = cbTypeDonnees_->currentData().toInt();
  // A refused kind leaves donnee_ unchanged, so the combo box is put back on it. The signal is
  // blocked because the change would otherwise call this handler again.
  if (!ChoisirDonnee(choisie)) {
    const QSignalBlocker bloque(cbTypeDonnees_);
    cbTypeDonnees_->setCurrentIndex(std::max(0, cbTypeDonnees_->findData(donnee_)));
  }
}

// Changes the current kind and rebuilds what depends on it. False, with nothing changed, when the
// kind is not offered or when its services display is not the one shown; the latter also tells the
// user why.
bool TFicheExport::ChoisirDonnee(int32_t donnee) {
  if (cbTypeDonnees_->findData(donnee) < 0) return false;
  // A teaching-services kind is exported from its own display only.
  if (EstService(donnee) && DonneeServicesAffiches() != donnee) {
    const R& message = donnee == DIE_ServicesProfs     ? Exp_ServiceEnseignant
                       : donnee == DIE_ServicesClasses ? Exp_ServiceDiplome
                       : donnee == DIE_ServicesSalles  ? Exp_ServiceSalle
                                                       : Exp_ServiceMatiere;
    Dire(message.Texte(), GB_Alerte);
    return false;
  }
  if (donnee != donnee_) {
    donnee_ = donnee;
    const QSignalBlocker bloque(cbTypeDonnees_);
    cbTypeDonnees_->setCurrentIndex(cbTypeDonnees_->findData(donnee));
  }
  // Done even when the kind is the same as before, so that choosing it again refreshes the lists
  // and the options.
  InitialiserChamps();
  MettreAJourFormatExport();
  return true;
}

void TFicheExport::InitialiserChamps() {
  TKvdFichierExport* f = FichierCourant();
  if (!f) return;
  // Each writer gets its default name once, in the folder of the current export file, and keeps it
  // afterwards: going to another kind and back finds the name last chosen for this one. The
  // services share one writer and so one name.
  if (f->NomFichier().empty())
    f->ModifierNomFichier((fs::path(Dossier(fichierExport_)) / std::string(NomFichierExportParDefaut(donnee_))).string());
  fichierExport_ = f->NomFichier();
  RemplirListes();
}

void TFicheExport::RemplirListes() {
  TDonneeImportExport* d = Donnee();
  std::vector<std::pair<QString, int32_t>> disponibles, aExporter;
  if (d) {
    // Positions are put in order before either list is read, since both the placed state and the
    // order shown come from them.
    d->NormaliserPositions(GIE_Export, 0);
    d->ParcourirGenre(GIE_Export, true, false, true, [&disponibles](TChampImportExport& c) {
      // An ordinary field is offered while it has no position. A heading, node kind 1, gets no
      // position from the buttons of this screen, so it must also have a sub-column left to place.
      if (c.NonPositionne(GIE_Export, 0) && (c.GenreNoeud() != 1 || SousChampDisponible(c)))
        disponibles.emplace_back(Q(c.Libelle), c.Identifiant);
      return false;
    });
    d->ParcourirParPosition(
        GIE_Export, 0,
        [&aExporter](TChampImportExport* c, int32_t) {
          if (c) aExporter.emplace_back(Q(c->Libelle), c->Identifiant);
          return false;
        },
        -1);
  }
  listDisponibles_->Remplir(std::move(disponibles));
  listAExporter_->Remplir(std::move(aExporter));
}

int32_t TFicheExport::ChampsAExporter() const { return listAExporter_->Nombre(); }

// Null when there is no kind or no selected row. The lists carry field identifiers and not
// pointers, so the field is looked up again on each call.
TChampImportExport* TFicheExport::ChampSelectionne(TListeChamps* liste) const {
  TDonneeImportExport* d = Donnee();
  const int32_t ligne = liste->Courante();
  return d && ligne >= 0 ? d->ChercherChampParIdentifiant(liste->Numero(ligne)) : nullptr;
}

void TFicheExport::Ajouter() {
  TDonneeImportExport* d = Donnee();
  TChampImportExport* c = ChampSelectionne(listDisponibles_);
  if (!d || !c) return;
  if (c->GenreNoeud() == 1) {
    // A heading is expanded into its sub-columns, placed after the last field. With a highest
    // position of 4 and three sub-columns of which one is already placed, the other two get 5 and
    // 6, and the placed one keeps its place.
    int32_t position = d->PositionMax(GIE_Export, 0);
    c->ParcourirGenre(GIE_Export, true, false, false, [&position](TChampImportExport& s) {
      if (s.NonPositionne(GIE_Export, 0)) s.ModifierPosition(GIE_Export, 0, ++position);
      return false;
    });
  } else {
    c->ModifierPosition(GIE_Export, 0, d->PositionMax(GIE_Export, 0) + 1);
  }
  Modifie();
}

void TFicheExport::Supprimer() {
  TDonneeImportExport* d = Donnee();
  TChampImportExport* c = ChampSelectionne(listAExporter_);
  if (!d || !c) return;
  // Read before the field is cleared, as it tells which fields must move. Removing position 2 out
  // of 1, 2, 3, 4 turns 3 into 2 and 4 into 3; the removed field, now at 0, is not touched again.
  const int32_t position = c->Position(GIE_Export, 0);
  c->ModifierPosition(GIE_Export, 0, 0);
  // The fields after it move up by one.
  d->Parcourir([position](TChampImportExport& autre) {
    const int32_t p = autre.Position(GIE_Export, 0);
    if (p > position) autre.ModifierPosition(GIE_Export, 0, p - 1);
    return false;
  });
  Modifie();
}

void TFicheExport::Tous() {
  TDonneeImportExport* d = Donnee();
  if (!d) return;
  int32_t position = d->PositionMax(GIE_Export, 0);
  d->ParcourirGenre(GIE_Export, true, false, true, [&position](TChampImportExport& c) {
    // Headings are skipped because their sub-columns are the ones that take positions. Fields
    // already placed keep theirs, and the new ones follow the highest.
    if (c.NonPositionne(GIE_Export, 0) && c.GenreNoeud() != 1) c.ModifierPosition(GIE_Export, 0, ++position);
    return false;
  });
  Modifie();
}

void TFicheExport::Aucun() {
  TDonneeImportExport* d = Donnee();
  if (!d) return;
  d->Parcourir([](TChampImportExport& c) {
    c.ModifierPosition(GIE_Export, 0, 0);
    return false;
  });
  Modifie();
}

void TFicheExport::DeplacerChamp(int32_t sens) {
  TDonneeImportExport* d = Donnee();
  const int32_t ligne = listAExporter_->Courante();
  // A move past either end of the list does nothing; the arrow buttons are disabled there as well,
  // but this test does not depend on them.
  if (!d || ligne < 0 || ligne + sens < 0 || ligne + sens >= listAExporter_->Nombre()) return;
  TChampImportExport* c = ChampSelectionne(listAExporter_);
  const int32_t p = c ? c->Position(GIE_Export, 0) : 0;
  TChampImportExport* voisin = d->ChercherChampParPosition(GIE_Export, 0, p + sens);
  if (!c || !voisin) return;
  // The two neighbours swap positions. Moving the field at position 3 by -1 sends the one at 2 to
  // 3 and the moved field to 2, so the numbering keeps its sequence.
  voisin->ModifierPosition(GIE_Export, 0, p);
  c->ModifierPosition(GIE_Export, 0, p + sens);
  Modifie();
  // Modifie has refilled the list, so the row is selected again at its new place; the same field
  // can then be moved several times in a row.
  listAExporter_->SetCourante(ligne + sens);
}

// Common end of the changes to the fields. The lists are refilled first because the buttons are
// set from what they contain, and the options from the positions of the fields.
void TFicheExport::Modifie() {
  modifie_ = true;
  RemplirListes();
  SuivreOptions();
}

void TFicheExport::SuivreOptions() {
  // Options come first, as they may correct liste_, for example by dropping the families option or
  // an impossible comma; the preview comes last and so shows the corrected state.
  MettreAJourOptions();
  MettreAJourBoutons();
  Previsualiser();
}

// ---- Options --------------------------------------------------------------------------------

bool TFicheExport::FamillesDansFichier() {
  TDonneeImportExport* d = Donnee();
  // Kinds without families answer false here, which switches off the option of one line per family
  // in MettreAJourOptions.
  if (!d || GenreFamillesDe(donnee_) < 0) return false;
  const std::string cle = TraduireCle("SupImportExportFamilleC");
  return d->Parcourir(
      [&cle](TChampImportExport& c) { return c.NomCourt == cle && c.EstPositionne(GIE_Export, 0); });
}

void TFicheExport::MettreAJourOptions() {
  miseAJour_ = true;
  const bool cours = donnee_ == DIE_Cours, groupes = donnee_ == DIE_Groupes, eleves = donnee_ == DIE_Eleves;
  // A dBase table carries its field names in its own header, so the choice of a heading line has
  // no meaning for that format.
  cbEntete_->setVisible(liste_.TypeFormat != 0);
  cbDeployes_->setVisible(cours || groupes);
  cbDeployes_->setText(Q(groupes ? Exp_DeployerGroupes : TexteEcranExportDeployerCours));
  cbNomsComplets_->setVisible(cours || eleves);
  cbSeances_->setVisible(cours);
  panelNomsProfs_->setVisible(cours);
  cbCapValley_->setVisible(cours);
  cbDiplomes_->setVisible(eleves);
  panelFamilles_->setVisible(GenreFamillesDe(donnee_) >= 0 && donnee_ != DIE_BaseStatutaire);
  const bool familles = FamillesDansFichier();
  cbFamilles_->setEnabled(familles);
  // With no family field in the file, the lines repeated for each family would have nothing to
  // tell them apart, so the option is cleared and not just greyed.
  if (!familles) liste_.ExportToutesFamilles = false;
  cbFamilles_->setChecked(liste_.ExportToutesFamilles);
  // miseAJour_ is a plain flag and not a counter: the next method raises and clears it itself, so
  // this section has to be finished before the call.
  miseAJour_ = false;
  MettreAJourChoixSeparateur();
  // More options shown than the screen had room for: it grows to hold them.
  if (!suspendu_) {
    // The screen grows in the direction that lacks room and is never shrunk here. Before the first
    // showing this is left out, as showEvent computes the size then.
    const QSize minimum = Client()->minimumSizeHint();
    if (minimum.height() > ClientHeight() || minimum.width() > ClientWidth())
      SetClientSize(std::max(ClientWidth(), minimum.width()), std::max(ClientHeight(), minimum.height()));
  }
}

void TFicheExport::MettreAJourChoixSeparateur() {
  miseAJour_ = true;
  // A comma cannot part decimal durations, which are written with one.
  if (liste_.Separateur == ',' && liste_.DureesEnDecimal) liste_.Separateur = '\t';
  const bool avecSeparateur = liste_.TypeFormat == 2;
  gbSeparateur_->setEnabled(avecSeparateur);
  // The comma and decimal durations lock each other out: with decimals ticked the comma cannot be
  // chosen, and with the comma in use the decimals box is greyed. Another separator must be chosen
  // first to free the box.
  rbVirgule_->setEnabled(avecSeparateur && !liste_.DureesEnDecimal);
  cbDecimales_->setEnabled(!(avecSeparateur && liste_.Separateur == ','));
  miseAJour_ = false;
}

// Sets the buttons from the two lists and from modifie_. An export needs at least one placed
// field, and a format can be saved only after a change. With three rows, the first cannot go up
// and the last, row 2, cannot go down.
void TFicheExport::MettreAJourBoutons() {
  TDonneeImportExport* d = Donnee();
  const bool dansFichier = listAExporter_->Nombre() > 0;
  btnAjouter_->setEnabled(listDisponibles_->Courante() >= 0);
  btnSupprimer_->setEnabled(listAExporter_->Courante() >= 0);
  btnTous_->setEnabled(d && listDisponibles_->Nombre() > 0);
  btnAucun_->setEnabled(dansFichier);
  btnExporter_->setEnabled(dansFichier);
  const int32_t ligne = listAExporter_->Courante();
  listAExporter_->Haut()->setEnabled(ligne > 0);
  listAExporter_->Bas()->setEnabled(ligne >= 0 && ligne < listAExporter_->Nombre() - 1);
  btnSave_->setEnabled(modifie_);
}

// The options of the list on the controls.
void TFicheExport::MettreAJourFormatExport() {
  // Raised because filling the field of the "other" separator emits textChanged, whose handler
  // would otherwise rewrite the separator and mark the format as modified while it is merely being
  // shown.
  miseAJour_ = true;
  AppliquerCapValley();
  // The value may come from a format file, so it is capped at 2, the last of the three buttons; a
  // larger one would index past the array.
  rbFormat_[std::min<uint8_t>(liste_.TypeFormat, 2)]->setChecked(true);
  cbEntete_->setChecked(liste_.AvecEntete);
  cbDecimales_->setChecked(liste_.DureesEnDecimal);
  cbDeployes_->setChecked(liste_.CoursDeployes);
  cbSeances_->setChecked(liste_.CoursParSeance);
  cbNomsComplets_->setChecked(liste_.NomsComplets);
  cbDiplomes_->setChecked(liste_.DiplomeSeulement);
  // The code adds 2 for the title and 1 for the first name: 0 is the name alone, 1 adds the first
  // name, 2 the title, 3 both. OptionChangee builds it the same way.
  cbCivilite_->setChecked(liste_.FormatNomsProfs == 2 || liste_.FormatNomsProfs == 3);
  cbPrenom_->setChecked(liste_.FormatNomsProfs == 1 || liste_.FormatNomsProfs == 3);
  cbCapValley_->setChecked(liste_.ExportCapValley);
  // Corrected before the switch below, so that the button ticked is the one of the separator
  // really used.
  if (liste_.Separateur == ',' && liste_.DureesEnDecimal) liste_.Separateur = '\t';
  switch (liste_.Separateur) {
    case '\t': rbTab_->setChecked(true); break;
    case ' ': rbEspace_->setChecked(true); break;
    case ',': rbVirgule_->setChecked(true); break;
    case ';': rbPointVirgule_->setChecked(true); break;
    // Includes a separator of 0, which stands for no separator at all.
    default:
      rbAutre_->setChecked(true);
      editAutre_->setText(QString::fromStdString(TexteDuSeparateur(liste_.Separateur)));
      break;
  }
  miseAJour_ = false;
  RemplirListes();
  SuivreOptions();
}

// With the Cap Valley option on the courses, the layout its importer reads.
void TFicheExport::AppliquerCapValley() {
  // Runs each time the options are put on the controls, so with the option on, selecting the
  // courses again restores the forced layout over the positions chosen by hand.
  if (!liste_.ExportCapValley || donnee_ != DIE_Cours) return;
  liste_.OptionsCapValley();
  TDonneeImportExport* d = Donnee();
  if (!d) return;
  static const char* const ordre[] = {"SupImportExportCodeMatC",     "SupImportExportDateDebutC",
                                      "SupImportExportHeureDebutC",  "SupImportExportHeureFinC",
                                      "SupImportExportEnseignantC",  "SupImportExportSalleC",
                                      "SupExporDefColCODEDIPLOMECVC", "SupExporDefColCODETDOPTIONCVC"};
  std::vector<std::string> courts;
  for (const char* cle : ordre) courts.push_back(TraduireCle(cle));
  d->Parcourir([&courts](TChampImportExport& c) {
    const auto it = std::find(courts.begin(), courts.end(), c.NomCourt);
    if (it != courts.end()) c.ModifierDisponible(GIE_Export, true);
    // The place in the array gives the position, counted from 1: the end time, at index 3, goes to
    // position 4. Fields not in the array get 0 and leave the export.
    c.ModifierPosition(GIE_Export, 0, it == courts.end() ? 0 : int32_t(it - courts.begin()) + 1);
    return false;
  });
}

void TFicheExport::ChoixFormat(uint8_t format) {
  // Clicking the format already in use changes nothing, and so does not mark the format as
  // modified.
  if (miseAJour_ || format == liste_.TypeFormat) return;
  const bool dbaseAvant = liste_.TypeFormat == 0;
  liste_.TypeFormat = format;
  // The export file follows the format when it has the other one's extension.
  if (dbaseAvant != (format == 0)) {
    fs::path p(fichierExport_);
    const std::string ext = Majuscules(p.extension().string());
    // Only the two usual extensions are swapped: "/a/EXP.TXT" becomes "/a/EXP.DBF", while
    // "/a/EXP.csv" is left alone. Going from fixed width to separated text stays within ".TXT" and
    // does not come here.
    if (ext == ".TXT" || ext == ".DBF") {
      p.replace_extension(format == 0 ? ".DBF" : ".TXT");
      fichierExport_ = p.string();
      if (TKvdFichierExport* f = FichierCourant()) f->ModifierNomFichier(fichierExport_);
    }
  }
  modifie_ = true;
  SuivreOptions();
}

void TFicheExport::ChoixSeparateur() {
  if (miseAJour_) return;
  // Stays 0 when "other" is selected with an empty field; Exporter turns that into an empty
  // separator, not into a zero byte in the file.
  char s = 0;
  if (rbTab_->isChecked()) s = '\t';
  else if (rbEspace_->isChecked()) s = ' ';
  else if (rbVirgule_->isChecked()) s = ',';
  else if (rbPointVirgule_->isChecked()) s = ';';
  else if (!editAutre_->text().isEmpty()) s = SeparateurDuTexte(editAutre_->text().toStdString());
  liste_.Separateur = s;
  modifie_ = true;
  // May replace a comma by a tab when durations are decimal, so it precedes the preview.
  MettreAJourChoixSeparateur();
  MettreAJourBoutons();
  Previsualiser();
}

void TFicheExport::OptionChangee() {
  // Reads all the boxes into liste_ at once, whichever was clicked; the hidden ones keep the state
  // MettreAJourFormatExport gave them, so their options are not lost.
  if (miseAJour_) return;
  const bool capValleyAvant = liste_.ExportCapValley;
  liste_.AvecEntete = cbEntete_->isChecked();
  liste_.DureesEnDecimal = cbDecimales_->isChecked();
  liste_.CoursDeployes = cbDeployes_->isChecked();
  liste_.CoursParSeance = cbSeances_->isChecked();
  liste_.NomsComplets = cbNomsComplets_->isChecked();
  liste_.DiplomeSeulement = cbDiplomes_->isChecked();
  liste_.FormatNomsProfs = uint8_t((cbCivilite_->isChecked() ? 2 : 0) + (cbPrenom_->isChecked() ? 1 : 0));
  // A greyed box counts as unticked, so the option cannot stay on when no family field is placed.
  liste_.ExportToutesFamilles = cbFamilles_->isEnabled() && cbFamilles_->isChecked();
  liste_.ExportCapValley = cbCapValley_->isChecked();
  modifie_ = true;
  // This option changes which fields are available, and the whole layout for the courses, so the
  // controls are rebuilt and not just the preview.
  if (capValleyAvant != liste_.ExportCapValley) {
    DisponibiliteChamps();
    // Ticked, the layout is forced; unticked, the positions stay.
    MettreAJourFormatExport();
    return;
  }
  SuivreOptions();
}

TEcranExport TFicheExport::Ecran() const {
  // A copy of the screen's state for one run, so that the walk over the records does not read the
  // controls itself.
  TEcranExport e;
  const int32_t genre = GenreFamillesDe(donnee_);
  e.UneLigneParFamille = liste_.ExportToutesFamilles && cbFamilles_->isEnabled();
  e.NombreFamilles = genre >= 0 ? int32_t(NombreFamillesDuGenre(TypeGenreFamilles(genre))) : 0;
  // One stored option serves two kinds: the same box expands groups here and courses elsewhere,
  // with its caption changed by MettreAJourOptions.
  e.DeployerGroupes = donnee_ == DIE_Groupes && liste_.CoursDeployes;
  e.SeancesActivees = donnee_ == DIE_Cours;
  e.DeploiementActive = donnee_ == DIE_Cours;
  e.Mode = mode_;
  e.SemainesSelectionnees = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  return e;
}

// ---- Export ---------------------------------------------------------------------------------

void TFicheExport::Previsualiser() {
  if (suspendu_) return;
  const bool tout = cbToutVisualiser_->isChecked();
  Exporter(1, tout ? 0 : NombreLignesApercu);
}

// Runs one export of the current kind. Destination 0 writes the file, 1 fills the preview, and
// mode 2 passes 2 for the displayed list; nbLignes at 0 means all the lines. False when there is
// no kind or writer, when the user refuses to replace the file, or when the writer does not end in
// success.
bool TFicheExport::Exporter(uint8_t destination, int32_t nbLignes) {
  TDonneeImportExport* d = Donnee();
  TKvdFichierExport* f = FichierCourant();
  if (!d || !f) return false;
  f->Destination = destination;
  const bool dbase = liste_.TypeFormat == 0;
  // The dBase layout is used for a file alone; the other destinations receive text even when the
  // format is dBase.
  f->FormatSortie = destination == 0 && dbase ? 1 : 0;
  std::string separateur;
  if (liste_.TypeFormat == 2) {
    // The Cap Valley layout of the courses is always parted by tabs, whatever separator is stored.
    // In the preview a tab is shown as "->" so that it can be seen; the file gets the real
    // character.
    const char s = liste_.ExportCapValley && donnee_ == DIE_Cours ? '\t' : liste_.Separateur;
    separateur = s ? std::string(1, s) : std::string();
    if (destination == 1 && s == '\t') separateur = "->";
  }
  f->ModifierSeparateur(separateur);
  // The preview of a dBase table shows a heading even if the option is off, because the field
  // names will be in the table itself.
  f->ModifierAvecEntete(liste_.AvecEntete || (destination == 1 && dbase));
  if (destination == 0) {
    // Asked before the writer is started, with refusal as the default answer, so that on a refusal
    // the existing file is left as it is.
    std::error_code e;
    if (fs::exists(f->NomFichier(), e) &&
        !Oui(AvecNom(Exp_FichierPresent.Texte(), f->NomFichier()) + " " + Exp_ConfirmerRemplacement.Texte(), true))
      return false;
  }
  // Durations are numbers in a dBase table when they are decimal.
  d->Parcourir([this](TChampImportExport& c) {
    // The type stays on the field after the run, so it is set again each time: ticking decimals
    // turns durations into TCF_Reel, and unticking turns them back into TCF_Date.
    if (c.Type == TCF_Reel || c.Type == TCF_Date) c.Type = liste_.DureesEnDecimal ? TCF_Reel : TCF_Date;
    return false;
  });
  d->PreparerColonnes(GIE_Export, -1, {}, 10);
  TParcoursExport parcours(GenreExport(), liste_, Ecran());
  const TFicheAffichageServices* services = TFicheAffichageServices::Instance();
  // For a services kind the entries are the row numbers of the display, 1 to the count given here.
  // The other kinds ignore this count and read their records.
  parcours.Entrees =
      EntreesExport(donnee_, services && EstService(donnee_) ? int32_t(services->Affichees().size()) : 0);
  // Of the columns that can spread a course over lines, the walk is told just those placed in this
  // export.
  const std::vector<const char*> cles = ClesLignesCours();
  d->ParcourirParPosition(
      GIE_Export, 0,
      [&](TChampImportExport* c, int32_t) {
        if (c)
          for (const char* cle : cles)
            if (TraduireCle(cle) == c->NomCourt) parcours.ColonnesExportees.insert(cle);
        return false;
      },
      -1);
  if (destination == 1) {
    // Emptied first, since apercu_ is a member and still holds the lines of the last preview.
    apercu_.Vider();
    parcours.Apercu = &apercu_;
  }
  parcours.Lier(*f);
  // The same work runs with or without the waiting message. The enCours object is a named local so
  // that it lasts until the export returns; an unnamed one would be destroyed before the export
  // began.
  auto executer = [&] {
    const TExportCatalogue enCours(parcours);
    f->Exporter(0, nbLignes);
  };
  // Runs without a line limit show the waiting message; the short preview, redone at each click,
  // runs directly.
  if (nbLignes == 0) Patienter((destination == 1 ? Exp_Traitement : Exp_EnCours).Texte(), executer);
  else executer();
  // The writer outlives this call while parcours is a local object, so its callbacks are emptied
  // before parcours goes away.
  f->SurAccederAuPremier = {};
  f->SurAvancer = {};
  if (destination == 1) {
    QStringList lignes;
    for (const std::string& ligne : apercu_.Lignes()) lignes << Q(ligne);
    affListe_->Remplir(std::move(lignes));
  }
  // Told in the preview as well as for a file. Nothing else in this method reports a failure to
  // the user; callers see false.
  if (f->Statut == SF_EchecFichier) {
    Dire(Exp_FichierOuvert.Texte(), GB_Alerte);
    return false;
  }
  if (destination != 1 && !f->LignesNonEntieres.empty()) {
    // By the file's line numbers, the heading counted, the first twenty.
    std::string numeros;
    const int64_t entete = f->AvecEntete() ? 1 : 0;
    for (size_t i = 0; i < f->LignesNonEntieres.size() && i < 20; ++i)
      numeros += (i ? ", " : "") + std::to_string(f->LignesNonEntieres[i] + entete);
    if (f->LignesNonEntieres.size() > 20) numeros += "...";
    Dire(AvecNom(Exp_LignesNonEntieres.Texte(), numeros), GB_Alerte);
  }
  // Lines that could not be written whole give a warning but not a failure: the result depends on
  // the writer's status alone.
  return f->Statut == SF_Succes;
}

std::string TFicheExport::ExtensionFormat() const { return liste_.TypeFormat == 0 ? "DBF" : "TXT"; }

bool TFicheExport::SpecifierDestination() {
  const std::string ext = ExtensionFormat();
  std::string nom;
  // A function set from outside takes the place of the dialog; from either one, an empty name
  // means cancelled, and nothing is changed or remembered.
  if (DemanderFichierExport) {
    nom = DemanderFichierExport(fichierExport_);
  } else {
    QFileDialog dialogue(this, Q(Exp_ExporterDans), Q(fichierExport_));
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setObjectName("SaveDialogExportFichier");
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setLabelText(QFileDialog::Accept, Q(Exp_BoutonExporter));
    QStringList filtres;
    if (ext == "DBF") filtres << Q(Exp_FiltreDBase) + " (*.DBF *.dbf)";
    else filtres << Q(Exp_FiltreTexte) + " (*.TXT *.txt)" << Q(Exp_FiltreTous) + " (*)";
    dialogue.setNameFilters(filtres);
    // The question comes from the export itself, once the name is complete.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty())
      nom = dialogue.selectedFiles().front().toStdString();
  }
  if (nom.empty()) return false;
  // The extension is compared in capitals, so "liste.txt" is kept for a text export. "liste"
  // becomes "liste.TXT", and "liste.csv" becomes "liste.csv.TXT", since the expected one is added
  // and not substituted.
  if (Majuscules(fs::path(nom).extension().string()) != "." + ext) nom += "." + ext;
  fichierExport_ = nom;
  // The name is given to the writer and remembered before the export runs, so it is proposed again
  // even if the export is refused or fails.
  if (TKvdFichierExport* f = FichierCourant()) f->ModifierNomFichier(nom);
  TRegistre().EcrireChaine("Session", "Fichier Export", nom);
  return true;
}

void TFicheExport::BtnExporterClick() {
  // Outside mode 0 the mode itself is the destination: no file name is asked for and the screen
  // stays open.
  if (mode_ != 0) {
    Exporter(mode_, 0);
    return;
  }
  if (!SpecifierDestination()) return;
  if (!Exporter(0, 0)) {
    // After a refusal or a failure, as after a success, a preview follows, which sets the shared
    // writer back to the preview's destination and separator.
    Previsualiser();
    return;
  }
  Previsualiser();
  Dire(Exp_Termine.Texte());
  if (cbFermerExport_->isChecked()) {
    annule_ = false;
    accept();
  }
}

// ---- Format files ---------------------------------------------------------------------------

std::string TFicheExport::DemanderFormat(bool sauver) {
  // Asks for the name of a format file, empty when cancelled. As for the export file, a function
  // set from outside replaces the dialog.
  if (DemanderFichierFormat) return DemanderFichierFormat(sauver, fichierFormat_);
  // Saving proposes the current format file by name, while loading just opens its folder.
  QFileDialog dialogue(this, QString(), Q(sauver ? fichierFormat_ : Dossier(fichierFormat_)));
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  if (sauver) {
    dialogue.setObjectName("SaveDialogExport");
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    dialogue.setDefaultSuffix("FEX");
  } else {
    dialogue.setObjectName("OpenDialogExport");
    dialogue.setFileMode(QFileDialog::ExistingFile);
  }
  dialogue.setNameFilter(QString::fromStdString(TexteEcranExportLabelFormat.Texte() + " (*.FEX *.fex)"));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return {};
  return dialogue.selectedFiles().front().toStdString();
}

void TFicheExport::RetenirFormat(const std::string& nom) {
  // Makes this file the current format, for the label, the next save and the next session. The
  // label leaves out folder and extension: "/a/Defaut.FEX" is shown as "Defaut".
  fichierFormat_ = nom;
  labelFormat_->setText(Q(fs::path(nom).stem().string()));
  TRegistre().EcrireChaine("Session", "Format Export", nom);
}

void TFicheExport::BtnSaveFormatClick() {
  std::string nom = DemanderFormat(true);
  if (nom.empty()) return;
  // An extension the user typed is kept; ".FEX" is added when there is none, which also covers a
  // name that did not come from the dialog.
  if (fs::path(nom).extension().empty()) nom += ".FEX";
  std::error_code e;
  // Saving over the format in use is the ordinary case and asks nothing; the question is for
  // another file that already exists.
  if (nom != fichierFormat_ && fs::exists(nom, e) && !Oui(TexteEcranExportRemplacerFormat.Texte(), true)) return;
  // A format that could not be written stays the one to save: the former
  // name and the enabled button say so, beside the message.
  if (!liste_.SauverFormat(GIE_Export, nom)) {
    Dire(AvecNom(EcrExportFormatNonEnregistre.Texte(), nom), GB_Alerte);
    return;
  }
  RetenirFormat(nom);
  modifie_ = false;
  MettreAJourBoutons();
}

void TFicheExport::BtnLoadFormatClick() {
  const std::string nom = DemanderFormat(false);
  if (nom.empty()) return;
  // A note or a picture picked by mistake would reset every column.
  if (!TListeDonneesImportExport::EstFormat(nom)) {
    Dire(AvecNom(EcrFormatEchangeIllisible.Texte(), nom), GB_Alerte);
    return;
  }
  liste_.ChargerFormat(GIE_Export, nom);
  RetenirFormat(nom);
  // The format may have switched the Cap Valley option, on which availability depends, so this is
  // computed again before the lists and controls are filled. The flag is cleared last because the
  // screen now matches the file.
  DisponibiliteChamps();
  MettreAJourFormatExport();
  modifie_ = false;
  MettreAJourBoutons();
}

// ---- Showing and closing --------------------------------------------------------------------

void TFicheExport::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // Done at the first showing only; later ones keep the size and place the user gave the window.
  // Clearing the flag first is what lets the preview below run.
  if (suspendu_) {
    suspendu_ = false;
    // Its panels' size, within the screen (the program runs from 1024 x 768),
    // centred on the window it was opened from and kept whole on the screen.
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize voulu = Client()->sizeHint();
    // The size is what the panels want, at least 900 by 640 but within the screen less a margin. A
    // wish of 850 by 700 on an area of 1024 by 768 gives 900 wide, and 700 high as the limit there
    // is 708.
    SetClientSize(std::min(std::max(voulu.width(), 900), zone.width() - 20),
                  std::min(std::max(voulu.height(), 640), zone.height() - 60));
    const QRect autour = parentWidget() ? parentWidget()->window()->frameGeometry() : zone;
    move(CoinSurEcran(autour.center() - QPoint(width() / 2, height() / 2), size(), ecran));
    Previsualiser();
  }
}

void TFicheExport::hideEvent(QHideEvent* e) {
  // A modified format is offered for saving whenever the screen closes.
  if (!annule_ && modifie_ && mode_ == 0 && Oui(TexteEcranExportEnregistrerFormat.Texte())) {
    if (liste_.SauverFormat(GIE_Export, fichierFormat_)) {
      TRegistre().EcrireChaine("Session", "Format Export", fichierFormat_);
      modifie_ = false;
    } else {
      Dire(AvecNom(EcrExportFormatNonEnregistre.Texte(), fichierFormat_), GB_Alerte);
    }
  }
  // The lines can be numerous after a full preview and are of no use once hidden; the next preview
  // fills them again.
  apercu_.Vider();
  TQLSkinFormArrondie::hideEvent(e);
}

void OuvrirExport(uint8_t mode) {
  // A local object, so the screen, its writers and its preview end with this call. The active
  // window may be null, which showEvent allows for when it centres the screen.
  TFicheExport fiche(QApplication::activeWindow());
  fiche.InitialiserExport(mode);
  // In this mode the screen is built but never shown: it supplies the fields and options, and
  // previews stay suspended, so the records are walked once, for the export itself.
  if (mode == 2) {
    // A list none of whose columns is a field of its kind gives nothing.
    if (fiche.ChampsAExporter() == 0) Dire(Exp_AucuneColonne.Texte());
    else
      fiche.Exporter(2, 0);
    return;
  }
  fiche.exec();
}

}  // namespace vt
