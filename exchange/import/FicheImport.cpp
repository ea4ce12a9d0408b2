/*
 * Runs the manual import dialogue, from the choice of a source to the final report. QueryFormShow
 * restores the last file and format, then changes of kind, separator, header line or column field
 * are written to the shared ListeDonneesImportExport() and read again by Previsualiser. Preview
 * and real import both go through Importer, whose first argument tells them apart. The grid shows
 * cells owned by the run in apercu_, so it is emptied before that run is dropped. ImporterDonnees
 * checks the mapping before it writes anything, and FinImport refreshes the lists and composes the
 * report. While ouverture_ is set, no preview starts.
 */
#include "exchange/import/FicheImport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>
#include <set>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/familles/SupFamille.h"
#include "domain/sites/SingletonSites.h"
#include "data/eleves/SupEleve.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/import/ChoixSeparateur.h"
#include "exchange/import/rules/ImportBAStatutaire.h"
#include "exchange/import/rules/ImportCalendriers.h"
#include "exchange/import/rules/ImportCours.h"
#include "exchange/import/rules/ImportLiensParties.h"
#include "exchange/import/rules/ImportMatieres.h"
#include "exchange/import/rules/ImportPersonnes.h"
#include "exchange/import/rules/ImportRessources.h"
#include "exchange/import/rules/RapportImport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/resources/lists/ListeRessource.h"
#include "base/users/DroitsFonctionnels.h"
#include "foundation/text/Format.h"
#include "data/cours/EnregistrementCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/LoginCrypte.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/toolkit/legacy/BoutonsDialogue.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// A key the export screen shows too: its text when some unit declares it,
// else this default.
std::string Partage(std::string_view cle, const char* defaut) {
  return TexteParDefaut(cle) ? TraduireCle(cle) : std::string(defaut);
}

std::string Remplacer(std::string texte, const std::string& valeur) {
  // Only the first "%s" is replaced, and a text without one comes back unchanged. The value is
  // inserted as it is, so a percent sign in a file name does no harm.
  const size_t p = texte.find("%s");
  if (p != std::string::npos) texte.replace(p, 2, valeur);
  return texte;
}

void Information(const std::string& texte, const std::string& titre = {}) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

// A question that replaces a file defaults to the refusal.
bool OuiNon(const std::string& texte, bool defautRefus = false) {
  return AfficherBoiteDeDialogue(true, texte, "", false, 0, 0, 0, nullptr,
                                 MDB_Oui | MDB_Non | (defautRefus ? MDB_DefautRefus : 0), GB_Confirmation) == BD_ReponseOui;
}

// The registry section that holds the last import file and the last format.
constexpr const char* CleSession = "Session";

// The kinds that import: the end of each line and the report's threes.
struct TTraitementImport {
  // The DIE_ number of the kind, compared with the Type of the kind chosen.
  int32_t type;
  // Called by the reader at the end of each line with the current run; null for the kinds that
  // Importer binds through their own Lier function.
  void (*finDeLigne)(TExecutionImport&);
  // Turns the run's counters into the figures handed to ComposerRapportImport.
  std::vector<int32_t> (*nombres)(const TCompteursImport&);
};
// A kind without a row here can still be previewed, but ImporterDonnees refuses to import it.
const TTraitementImport TraitementsImport[] = {
    {DIE_Matieres, FinDeLigneMatiere, NombresRapportMatieres},
    {DIE_Modules, FinDeLigneCursus, NombresRapportCursus},
    {DIE_Professeurs, FinDeLigneProfesseur, NombresRapportProfesseurs},
    {DIE_Eleves, FinDeLigneEleve, NombresRapportEleves},
    {DIE_Groupes, FinDeLigneGroupe, NombresRapportGroupes},
    {DIE_Diplomes, FinDeLigneDiplome, NombresRapportDiplomes},
    {DIE_Salles, FinDeLigneSalle, NombresRapportSalles},
    {DIE_Cours, FinDeLigneCours, NombresRapportCours},
    // These bind their own line handling to the reader.
    {DIE_Calendriers, nullptr, NombresRapportCalendriers},
    {DIE_BaseStatutaire, nullptr, NombresRapportBAStatutaire},
    {DIE_LiensParties, nullptr, NombresRapportLiensParties},
};

// The right to create the records of the kind imported, when the profile
// lacks it; null when it holds it or the kind creates none of those.
const TChaineRessource* DroitDeCreationManquant(const TDonneeImportExport* donnee) {
  // No kind chosen means no right to name, so the report gets no extra line.
  if (!donnee) return nullptr;
  switch (donnee->Type) {
    case DIE_Matieres: return DroitCreerMatieres() ? nullptr : &DroitNomme_CreerDesMatieres;
    case DIE_Professeurs: return DroitCreerEnseignants() ? nullptr : &DroitNomme_CreerDesEnseignants;
    case DIE_Diplomes: return DroitCreerDiplomes() ? nullptr : &DroitNomme_CreerDesDiplomes;
    case DIE_Eleves: return DroitCreerEtudiants() ? nullptr : &DroitNomme_CreerDesEtudiants;
    case DIE_Salles: return DroitCreerSalles() ? nullptr : &DroitNomme_CreerDesSalles;
    default: return nullptr;
  }
}

// The result points into the static table, so it stays valid and nobody frees it; null means the
// kind has no import.
const TTraitementImport* TraitementImport(const TDonneeImportExport* donnee) {
  if (!donnee) return nullptr;
  for (const TTraitementImport& t : TraitementsImport)
    if (t.type == donnee->Type) return &t;
  return nullptr;
}
// Lines read for a preview when the box that shows everything is not checked.
constexpr int32_t LimiteApercu = 30;

// The fields that name the kind's items in the file, and the identifier.
int32_t ChampIdentifiant(int32_t type) {
  // The numbers hold only within their kind. IdentifiantsIgnores writes some of them out itself,
  // and ChampsObligatoiresManquants repeats them all, so a changed identifier has to be changed in
  // each place.
  switch (type) {
    case DIE_Matieres: return 8;
    case DIE_Modules: return 5;
    case DIE_Professeurs: return 24;
    case DIE_Groupes: return 7;
    case DIE_Diplomes: return 13;
    case DIE_Salles: return 10;
    case DIE_Eleves: return 23;
    default: return 0;
  }
}

// Whether some record of the table (a resource of that genre when given)
// carries an identifier.
template <class T, class F>
bool UnIdentifiant(void* xi, int32_t index, F&& identifiant) {
  // A table that is not open counts as holding no identifier, so no question is asked on its
  // account.
  if (!xi) return false;
  // Ranks run from 1 to the count inclusive. The walk stops at the first match, and costs a full
  // pass only when no record carries an identifier.
  for (uint32_t rang = 1, n = XiNombre(xi); rang <= n; ++rang) {
    T article{};
    // A rank that cannot be read is passed over rather than ending the search.
    if (XiLireRang(xi, index, rang, &article) && identifiant(article)) return true;
  }
  return false;
}

bool RessourceIdentifiee(std::initializer_list<TypeGenreRessource> genres) {
  return UnIdentifiant<TypeRessourceXi>(XiRessource, IR_Identifiant, [&](const TypeRessourceXi& r) {
    const TypeGenreRessource genre = r.genre;
    // Both conditions must hold on the same record: an identifier on a room says nothing about the
    // teachers.
    return std::find(genres.begin(), genres.end(), genre) != genres.end() && !r.identifiant.Texte().empty();
  });
}

bool MatiereIdentifiee() {
  return UnIdentifiant<TypeMatiereXi>(XiMatiere, IndexMatiereIdentifiant, [](const TypeMatiereXi& m) { return !m.Identifiant.Texte().empty(); });
}

bool EleveIdentifie() {
  return UnIdentifiant<TypeEleveXi>(XiEleve, IndexEleveIdentifiant, [](const TypeEleveXi& e) { return !e.Identifiant.Texte().empty(); });
}

// Collects the fields placed from position 1 to nombreColonnes. Unmapped positions are skipped,
// and a field placed beyond the last column is not counted, since the file has nothing to give it.
std::set<int32_t> ChampsPositionnes(TDonneeImportExport& donnee, int32_t nombreColonnes) {
  std::set<int32_t> champs;
  for (int32_t p = 1; p <= nombreColonnes; ++p)
    if (TChampImportExport* c = donnee.ChercherChampParPosition(GIE_Import, 0, p)) champs.insert(c->Identifiant);
  return champs;
}

}  // namespace

// ---- What the screen decides without widgets ----

int32_t DonneeImportDeLAffichage(const std::string& onglet, const std::string& affichage) {
  auto finit = [&](std::string_view fin) {
    // The sizes are compared first: the subtraction is unsigned and would wrap round for a display
    // name shorter than the ending.
    return affichage.size() >= fin.size() && affichage.compare(affichage.size() - fin.size(), fin.size(), fin) == 0;
  };
  if (onglet == "MATIERES") return DIE_Matieres;
  if (onglet == "MODULESCURSUS" || onglet == "CURSUS" || onglet == "MODULES") return DIE_Modules;
  // The same tab serves two kinds, told apart by the end of the display's name: "PROFESSEURS"
  // gives the statutory base when that name ends in "CFABASESTATUTAIRE", the teachers otherwise.
  if (onglet == "PROFESSEURS") return finit("CFABASESTATUTAIRE") ? DIE_BaseStatutaire : DIE_Professeurs;
  if (onglet == "CLASSES") return finit("LIENS") ? DIE_LiensParties : DIE_Diplomes;
  if (onglet == "ETUDIANTS") return DIE_Eleves;
  if (onglet == "GROUPES") return DIE_Groupes;
  if (onglet == "SALLES") return DIE_Salles;
  if (onglet == "COURS") return DIE_Cours;
  // An unknown or empty tab falls back on the subjects; QueryFormShow still checks that the kind
  // is offered.
  return DIE_Matieres;
}

std::vector<std::string> ChampsObligatoiresManquants(TDonneeImportExport& donnee, int32_t nombreColonnes) {
  const std::set<int32_t> champs = ChampsPositionnes(donnee, nombreColonnes);
  // True when every field of the group is placed; the alternatives below are such groups joined by
  // "or".
  auto a = [&](std::initializer_list<int32_t> ids) {
    return std::all_of(ids.begin(), ids.end(), [&](int32_t i) { return champs.count(i) > 0; });
  };
  // One requirement: its alternatives met or not, and its captions.
  struct TExigence {
    // Worked out while the table is built, so the captions serve only for the requirements not
    // met.
    bool remplie;
    // The outer list holds the alternatives, the inner one the captions that must be present
    // together.
    std::vector<std::vector<const char*>> libelles;
  };
  // Stays empty for a kind without a case below, and such a kind then lacks nothing.
  std::vector<TExigence> exigences;
  const char* nom = "SupConstNom";
  const char* ident = "SupConstIdentifiant";
  switch (donnee.Type) {
    // One requirement met in either of two ways: with field 3 or field 8 placed, nothing is
    // reported.
    case DIE_Matieres: exigences = {{a({3}) || a({8}), {{"SupConstLibelle"}, {ident}}}}; break;
    case DIE_Professeurs: exigences = {{a({3}) || a({24}), {{nom}, {ident}}}}; break;
    case DIE_Groupes: exigences = {{a({2}) || a({7}), {{nom}, {ident}}}}; break;
    case DIE_Diplomes: exigences = {{a({3}) || a({13}), {{nom}, {ident}}}}; break;
    case DIE_Salles: exigences = {{a({2}) || a({10}), {{nom}, {ident}}}}; break;
    case DIE_Eleves: exigences = {{a({2}) || a({23}), {{nom}, {ident}}}}; break;
    case DIE_Cours:
      // Two separate requirements, a subject and at least one resource. With only field 6 placed,
      // the first is met and the second is reported.
      exigences = {{a({6}) || a({32}), {{"SupImportExportNomMat"}, {"SupImportExportIdentMatiere"}}},
                   {a({14}) || a({15}) || a({28}) || a({33}) || a({34}) || a({35}),
                    {{"SupConstRessource1 - SupConstIdentifiant"}, {"SupConstRessource1 - SupConstNom"}}}};
      break;
    case DIE_LiensParties:
      // Each of the two parts needs its identifier, or three fields that name it. Fields 3, 4, 6
      // and 12 together meet both lines; 3 and 4 without 6 do not meet the first. Field 10 can
      // stand in for field 3 under the same caption.
      exigences = {{a({11}) || a({3, 4, 6}) || a({10, 4, 6}),
                    {{"SupConstIdent_partie_1"},
                     {"SupImportExportNomClasse", "SupImportExportNomPartition1", "SupConstNom_partie_14"}}},
                   {a({12}) || a({3, 7, 9}) || a({10, 7, 9}),
                    {{"SupConstIdent_partie_2"},
                     {"SupImportExportNomClasse", "SupImportExportNomPartition2", "SupConstNom_partie_24"}}}};
      break;
    case DIE_Modules:
      // Any field placed is enough for this kind; the three captions are printed only when the
      // mapping is empty.
      exigences = {{!champs.empty(),
                    {{"SupImportExportNomCursus"}, {"SupImportExportNomMat"}, {"SupImportExportIdentMatiere"}}}};
      break;
    case DIE_Calendriers:
      exigences = {{a({2}) || a({3}), {{"SupConstLibelle"}, {"SupImportExportPeriodeCalendrier"}}}};
      break;
    case DIE_BaseStatutaire: exigences = {{a({3}), {{nom}}}}; break;
    default: break;
  }
  auto libelle = [](std::string_view cles) {
    // "A - B": two captions joined as the column editor writes them.
    const size_t p = cles.find(" - ");
    if (p == std::string_view::npos) return TraduireCle(cles);
    // The separator is three characters long, hence p + 3: each half is a key of its own and is
    // translated apart.
    return TraduireCle(cles.substr(0, p)) + " - " + TraduireCle(cles.substr(p + 3));
  };
  const std::string ou = " " + Partage("SupConstOu", "ou") + " ";
  std::vector<std::string> lignes;
  for (const TExigence& e : exigences) {
    if (e.remplie) continue;
    std::string ligne = "- ";
    for (size_t i = 0; i < e.libelles.size(); ++i) {
      if (i) ligne += ou;
      // Captions of one alternative are joined by commas and the alternatives by ou, giving for
      // instance - "A" ou "B", "C".
      for (size_t j = 0; j < e.libelles[i].size(); ++j) ligne += (j ? ", \"" : "\"") + libelle(e.libelles[i][j]) + "\"";
    }
    lignes.push_back(ligne);
  }
  return lignes;
}

// True when the base already holds identifiers of the kind but the file maps no column to them.
// ImporterDonnees then asks before going on.
bool IdentifiantsIgnores(TDonneeImportExport& donnee, int32_t nombreColonnes) {
  const std::set<int32_t> champs = ChampsPositionnes(donnee, nombreColonnes);
  // Tested before the table in each case below, so the records are walked only when the column is
  // absent.
  auto sans = [&](int32_t champ) { return champs.count(champ) == 0; };
  using G = TypeGenreRessource;
  switch (donnee.Type) {
    case DIE_Matieres:
    // Both kinds look at the subjects' identifiers, but each has its own field number, 8 or 5.
    case DIE_Modules: return sans(ChampIdentifiant(donnee.Type)) && MatiereIdentifiee();
    case DIE_Professeurs: return sans(24) && RessourceIdentifiee({G::Professeur});
    case DIE_Groupes: return sans(7) && RessourceIdentifiee({G::Groupe});
    // The diploma kind covers classes and their TD and options, so an identifier on any of the
    // three counts.
    case DIE_Diplomes: return sans(13) && RessourceIdentifiee({G::Classe, G::TD, G::Option});
    case DIE_Salles: return sans(10) && RessourceIdentifiee({G::Salle});
    case DIE_Eleves: return sans(23) && EleveIdentifie();
    case DIE_Cours:
      // A course refers to four sorts of record; a single one that has identifiers in the base and
      // no column in the file is enough to ask.
      return (sans(32) && MatiereIdentifiee()) || (sans(34) && RessourceIdentifiee({G::Classe, G::TD, G::Option})) ||
             (sans(35) && RessourceIdentifiee({G::Salle})) || (sans(33) && RessourceIdentifiee({G::Professeur}));
    case DIE_LiensParties:
      // Both parts need their identifier column: with 11 placed and 12 absent, the question is
      // still asked.
      return !(champs.count(11) && champs.count(12)) && RessourceIdentifiee({G::Classe, G::TD, G::Option});
    default: return false;
  }
}

// ---- The dialogue ----

TFicheImport::TFicheImport(uint8_t source, QWidget* parent) : QDialog(parent), source_(source) {
  setObjectName("FicheImport");
  setWindowTitle(Qs(EcrImportTitre.Texte()));
  // The order matters: the shared list must exist before it is adjusted to the base, and must be
  // adjusted before Construire fills the kinds' box from it.
  InitialiserListeImportExport();
  AjusterListeALaBase();
  Construire();
}

void TFicheImport::AjusterListeALaBase() {
  // What this base offers: students one by one, the apprenticeship
  // centre's coefficients and second weighting, sites, and the teachers'
  // passwords to an administrator. A field withdrawn loses its column.
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  // May be null, and the students are then not offered for import.
  const TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  if (TDonneeImportExport* eleves = liste.ChercherDonnee(DIE_Eleves))
    eleves->ModifierGenreDonnee(GIE_Import, configuration && configuration->GestionParEleves());
  // Does nothing when the kind or the field is not in the list.
  auto offrir = [&](int32_t type, int32_t champ, bool offert) {
    TDonneeImportExport* donnee = liste.ChercherDonnee(type);
    TChampImportExport* c = donnee ? donnee->ChercherChampParIdentifiant(champ) : nullptr;
    if (!c) return;
    c->ModifierDisponible(GIE_Import, offert);
    // Positions start at 1, so 0 takes the field out of the file's columns; otherwise a hidden
    // field would keep feeding from one.
    if (!offert) c->ModifierPosition(GIE_Import, 0, 0);
  };
  const bool centre = ModeCFAActif(), sites = Sites().GestionSitesActive();
  offrir(DIE_Matieres, 9, centre);
  offrir(DIE_Cours, 27, centre);
  offrir(DIE_Salles, 11, sites);
  offrir(DIE_Cours, 36, sites);
  offrir(DIE_Professeurs, 28, UtilisateurCourantEstAdministrateur());
}

TFicheImport::~TFicheImport() {
  // The grid is a child widget, deleted after the members: without this it would still point to
  // cells that went with apercu_.
  grille_->Definir(nullptr, 0, 0, {});
  // The shared list outlives the dialogue, while DefinirColonnes gave one of its kinds the address
  // of a reader owned here.
  ListeDonneesImportExport().DetacherFichiers();
}

// The box of kinds is filled before its signal is connected, so filling it starts no preview.
void TFicheImport::Construire() {
  auto* principal = new QVBoxLayout(this);
  // The source file.
  panneauFichier_ = new QWidget(this);
  auto* fichier = new QHBoxLayout(panneauFichier_);
  fichier->setContentsMargins(0, 0, 0, 0);
  labelNomFichier_ = new QLabel(panneauFichier_);
  labelNomFichier_->setObjectName("LabelNomFichier");
  btnChangerSource_ = new QPushButton(Qs(EcrImportParcourir.Texte()), panneauFichier_);
  btnChangerSource_->setObjectName("BtnChangerSource");
  fichier->addWidget(labelNomFichier_, 1);
  fichier->addWidget(btnChangerSource_);
  principal->addWidget(panneauFichier_);
  connect(btnChangerSource_, &QPushButton::clicked, this, [this] { ParcourirSource(); });

  // The kind, the format, the separator.
  auto* options = new QHBoxLayout;
  auto* donnees = new QGroupBox(Qs(EcrImportChoixDonnees.Texte()), this);
  auto* d = new QVBoxLayout(donnees);
  choixDonnees_ = new QComboBox(donnees);
  choixDonnees_->setObjectName("CBChoixDonnees");
  d->addWidget(choixDonnees_);
  options->addWidget(donnees);

  auto* formats = new QGroupBox(Qs(Partage("SupConstGestion_des_formats3", "Gestion des formats")), this);
  formats->setObjectName("GroupBoxGestionFormats");
  auto* f = new QHBoxLayout(formats);
  labelNomFormat_ = new QLabel(formats);
  labelNomFormat_->setObjectName("LabelNomFormat");
  btnLoadFormat_ = new QPushButton(Qs(Partage("SupConstCharger1", "Charger")), formats);
  btnLoadFormat_->setObjectName("BtnLoadFormat");
  btnSaveFormat_ = new QPushButton(Qs(Partage("SupConstEnregistrer1", "Enregistrer")), formats);
  btnSaveFormat_->setObjectName("BtnSaveFormat");
  f->addWidget(labelNomFormat_, 1);
  f->addWidget(btnLoadFormat_);
  f->addWidget(btnSaveFormat_);
  options->addWidget(formats);
  connect(btnLoadFormat_, &QPushButton::clicked, this, [this] { ChargerFormat(); });
  connect(btnSaveFormat_, &QPushButton::clicked, this, [this] { EnregistrerFormat(); });

  auto* types = new QGroupBox(Qs(EcrImportSelectionTypeImport.Texte()), this);
  types->setObjectName("GroupBoxTypeImport");
  auto* t = new QHBoxLayout(types);
  // The struct is not kept, only its two pointers; the handlers below build it again to call
  // Choisi or Montrer.
  const TChoixSeparateur choix = AjouterChoixSeparateur(types, t, this);
  separateurs_ = choix.Boutons;
  editAutre_ = choix.Autre;
  options->addWidget(types);
  principal->addLayout(options);

  champsPremiereLigne_ = new QCheckBox(Qs(EcrImportChampsLigneUn.Texte()), this);
  champsPremiereLigne_->setObjectName("ChampsPremiereLigne");
  principal->addWidget(champsPremiereLigne_);

  panneauMode_ = new QGroupBox(Qs(EcrImportMethodeImport.Texte()), this);
  panneauMode_->setObjectName("PanelModeImportation");
  auto* m = new QVBoxLayout(panneauMode_);
  // Tags run from 1 to 3 while ModeImport runs from 0 to 2: the click handler subtracts 1 and
  // MontrerOptions adds it back.
  modes_ = new QButtonGroup(this);
  const struct {
    const char* nom;
    const TChaineRessource& texte;
    int32_t tag;
  } modes[] = {{"RBAjouterDonnees", EcrImportLiensAjouter, 1},
               {"RBRemplacerPartiellementDonnees", EcrImportLiensRemplacerRencontres, 2},
               {"RBRemplacerTotalementDonnees", EcrImportLiensRemplacerTous, 3}};
  for (const auto& b : modes) {
    auto* r = new QRadioButton(Qs(b.texte.Texte()), panneauMode_);
    r->setObjectName(b.nom);
    modes_->addButton(r, b.tag);
    m->addWidget(r);
  }
  principal->addWidget(panneauMode_);

  auto* apercu = new QGroupBox(Qs(EcrImportVisualisation.Texte()), this);
  auto* a = new QVBoxLayout(apercu);
  grille_ = new TGrilleApercuImport(apercu);
  // The dialogue is no skinned form: its list takes the program's skin itself.
  if (TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0)) grille_->SetQLSkinData(skin);
  // The preview gives way first: however small the dialogue is made, the
  // rows of choices and the buttons keep their room.
  grille_->setMinimumSize(1, 1);
  a->addWidget(grille_);
  toutVisualiser_ = new QCheckBox(Qs(EcrImportVoir.Texte()), apercu);
  toutVisualiser_->setObjectName("CBToutVisualiser");
  a->addWidget(toutVisualiser_);
  principal->addWidget(apercu, 1);
  // Built from the adjusted list with its fields hidden; InitialiserChamps shows those of the kind
  // chosen.
  menu_ = new TMenuChoixColonne(ListeDonneesImportExport(), this);

  auto* bas = new QHBoxLayout;
  fermerImport_ = new QCheckBox(Qs(EcrImportFermerImport.Texte()), this);
  fermerImport_->setObjectName("CheckBoxFermerImport");
  fermerImport_->setChecked(ParametresUtilisateur().FermerApresImportExport());
  btnImporter_ = new QPushButton(Qs(EcrImportImporter.Texte()), this);
  btnImporter_->setObjectName("BtnImporter");
  btnFermer_ = new QPushButton(Qs(Partage("SupConstFermer", "Fermer")), this);
  btnFermer_->setObjectName("BtnFermer");
  bas->addWidget(fermerImport_);
  bas->addStretch(1);
  bas->addWidget(btnImporter_);
  bas->addWidget(btnFermer_);
  principal->addLayout(bas);
  resize(900, 600);

  for (const auto& [libelle, donnee] : ListeDonneesImportExport().RemplirChoixDonnees(GIE_Import))
    choixDonnees_->addItem(Qs(libelle), donnee->Type);
  // A box that gets its first item selects it by itself; -1 brings it back to no choice until
  // QueryFormShow makes one.
  choixDonnees_->setCurrentIndex(-1);

  connect(choixDonnees_, &QComboBox::currentIndexChanged, this, [this] {
    // This signal also fires when the code sets the index, as QueryFormShow does, so the flag is
    // needed here.
    if (ouverture_) return;
    InitialiserChamps();
    SignalerParametresModifies(true);
    Previsualiser();
  });
  // idClicked answers only to the user, so checking a button from MontrerOptions neither marks the
  // format as changed nor reads the file.
  connect(separateurs_, &QButtonGroup::idClicked, this, [this](int tag) {
    ListeDonneesImportExport().Separateur = TChoixSeparateur{separateurs_, editAutre_}.Choisi();
    editAutre_->setEnabled(tag == 0);
    SignalerParametresModifies(true);
    Previsualiser();
  });
  connect(editAutre_, &QLineEdit::textEdited, this, [this] {
    // The edit's character counts only when the button of the other separator is checked.
    if (separateurs_->checkedId() != 0) return;
    ListeDonneesImportExport().Separateur = TChoixSeparateur{separateurs_, editAutre_}.Choisi();
    SignalerParametresModifies(true);
    Previsualiser();
  });
  connect(champsPremiereLigne_, &QCheckBox::clicked, this, [this](bool coche) {
    ListeDonneesImportExport().AvecEntete = coche;
    SignalerParametresModifies(true);
    Previsualiser();
  });
  connect(modes_, &QButtonGroup::idClicked, this, [this](int tag) {
    // Button 2 stores 1, for instance; Importer passes the stored mode on for the links between
    // parts.
    ListeDonneesImportExport().ModeImport = uint8_t(tag - 1);
    SignalerParametresModifies(true);
  });
  connect(toutVisualiser_, &QCheckBox::clicked, this, [this] { Previsualiser(); });
  connect(fermerImport_, &QCheckBox::clicked, this, [](bool coche) {
    TParametresUtilisateur& p = ParametresUtilisateur();
    // The user's settings are written only when the value really changes.
    if (p.FermerApresImportExport() != coche) p.DefinirFermerApresImportExport(coche);
  });
  connect(btnImporter_, &QPushButton::clicked, this, [this] { ImporterDonnees(); });
  // accept() leads to done() with Accepted, the path that offers to save a changed format.
  connect(btnFermer_, &QPushButton::clicked, this, [this] { accept(); });
  // The menu opens just under the header clicked; the column it was opened
  // for takes the field chosen.
  RelierMenuAuxTitres(
      *grille_, *menu_, [this](int32_t colonne, int32_t numero) { ChoisirChamp(colonne, numero); },
      [this] { return ImportChoisi() != nullptr; });
}

TDonneeImportExport* TFicheImport::ImportChoisi() const {
  // No kind is chosen yet, for instance while the dialogue is being built; callers must expect
  // null.
  if (choixDonnees_->currentIndex() < 0) return nullptr;
  return ListeDonneesImportExport().ChercherDonnee(choixDonnees_->currentData().toInt());
}

bool TFicheImport::QueryFormShow() {
  // Holds back the previews that the kind's box and ChoisirFichier would start while the options
  // are still being filled in.
  ouverture_ = true;
  TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  // The kind the main window shows, else the first one offered.
  const std::string onglet =
      PortAffichageCourant().NomOngletCourant ? PortAffichageCourant().NomOngletCourant() : std::string();
  const std::string affichage =
      PortsColonnesProduit().NomAffichageCourant ? PortsColonnesProduit().NomAffichageCourant() : std::string();
  const int32_t indice = choixDonnees_->findData(DonneeImportDeLAffichage(onglet, affichage));
  // findData gives -1 when the main window's kind is not offered for import; the first kind is
  // taken instead.
  choixDonnees_->setCurrentIndex(indice >= 0 ? indice : 0);

  TRegistre registre;
  fichier_ = registre.LireChaine(CleSession, "Fichier Import");
  if (fichier_.empty()) {
    TNetBase* base = NetBaseApplication(0);
    // The final slash marks a folder: ParcourirSource then opens it with no file selected, and the
    // default format below lands inside it.
    if (base) fichier_ = std::filesystem::path(base->NomFichier()).parent_path().string() + "/";
  }
  labelNomFichier_->setText(Qs(fichier_));
  labelNomFichier_->setToolTip(Qs(fichier_));
  format_ = registre.LireChaine(CleSession, "Format Import");
  // From "/bases/demo/" the parent path is "/bases/demo", so the format is
  // "/bases/demo/Defaut.FIM"; from "/bases/demo/liste.TXT" it is the same.
  if (format_.empty()) format_ = (std::filesystem::path(fichier_).parent_path() / "Defaut.FIM").string();
  labelNomFormat_->setText(Qs(std::filesystem::path(format_).stem().string()));
  // No format kept yet: every kind's columns in their default places.
  if (!liste.ChargerFormat(GIE_Import, format_))
    for (const auto& [libelle, donnee] : liste.RemplirChoixDonnees(GIE_Import))
      donnee->ReinitialiserPositions(GIE_Import, true);
  // Only what this session may import: the teachers' passwords are for
  // administrators, the coefficients for the apprenticeship centre.
  MontrerOptions();
  // Choosing the kind and loading the format are not the user's changes, so the save button starts
  // disabled.
  SignalerParametresModifies(false);
  bool montrer = true;
  // Source 1 is the clipboard, which has no file to choose; any other value asks for one.
  if (source_ == 1) {
    const auto& port = PortPressePapierEchanges();
    // The port may have no reader installed, and calling an empty std::function would throw.
    montrer = port.LireTexte && !port.LireTexte().empty();
    if (!montrer) Information(EcrImportClipboardVide.Texte());
    panneauFichier_->hide();
  } else {
    // The file dialogue opens before this one is shown; cancelling it means the import window does
    // not appear at all.
    montrer = ParcourirSource();
  }
  // Lowered only now, so that the source is read once, with the kind, format and file all settled.
  ouverture_ = false;
  if (montrer) Previsualiser();
  return montrer;
}

// Carries the shared list's options to the widgets, after the opening and after a format is
// loaded.
void TFicheImport::MontrerOptions() {
  const TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  champsPremiereLigne_->setChecked(liste.AvecEntete);
  TChoixSeparateur{separateurs_, editAutre_}.Montrer(liste.Separateur);
  // Depends on the button that Montrer has just checked: the edit is usable only with the other
  // separator.
  editAutre_->setEnabled(separateurs_->checkedId() == 0);
  // A stored mode that matches no button leaves the buttons as they are.
  if (QAbstractButton* b = modes_->button(liste.ModeImport + 1)) b->setChecked(true);
  InitialiserChamps();
}

void TFicheImport::InitialiserChamps() {
  TDonneeImportExport* donnee = ImportChoisi();
  // Only the links between parts take the import mode, so the panel is hidden for the other kinds.
  panneauMode_->setVisible(donnee && donnee->Type == DIE_LiensParties);
  if (donnee) menu_->MontrerDonnee(donnee->Type);
  btnImporter_->setEnabled(donnee != nullptr);
  toutVisualiser_->setEnabled(donnee != nullptr);
}

void TFicheImport::SignalerParametresModifies(bool modifie) {
  // The flag and the save button change together here; done() relies on the flag to know whether
  // to ask.
  formatModifie_ = modifie;
  btnSaveFormat_->setEnabled(modifie);
}

bool TFicheImport::ParcourirSource() {
  QFileDialog dialogue(this, Qs(EcrImportImporter.Texte()));
  dialogue.setObjectName("DialogueFichierImport");
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setAcceptMode(QFileDialog::AcceptOpen);
  // A name that does not exist may be chosen; the reading then reports the missing source.
  dialogue.setFileMode(QFileDialog::AnyFile);
  dialogue.setNameFilters({Qs(Partage("EcrExporFiltreTexte", "Fichiers texte")) + " (*.TXT *.txt)",
                           Qs(Partage("EcrExporFiltreTousFichiers", "Tous les fichiers")) + " (*)"});
  dialogue.setDefaultSuffix("TXT");
  const QFileInfo info(Qs(fichier_));
  // fichier_ may be a folder, as on first use: the dialogue then opens in it, otherwise in the
  // file's folder with the file selected.
  dialogue.setDirectory(info.isDir() ? info.absoluteFilePath() : info.absolutePath());
  if (!info.isDir()) dialogue.selectFile(info.fileName());
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return false;
  ChoisirFichier(dialogue.selectedFiles().first().toStdString());
  return true;
}

void TFicheImport::ChoisirFichier(const std::string& nom) {
  std::string choisi = nom;
  const std::string extension = std::filesystem::path(choisi).extension().string();
  // The comparison ignores case: "liste.txt" is kept as it is, while "liste" becomes "liste.TXT".
  if (EnMajuscules(extension) != ".TXT") choisi += ".TXT";
  fichier_ = choisi;
  labelNomFichier_->setText(Qs(fichier_));
  labelNomFichier_->setToolTip(Qs(fichier_));
  // Kept at once, so the next opening proposes this file even if nothing is imported.
  TRegistre().EcrireChaine(CleSession, "Fichier Import", fichier_);
  if (!ouverture_) Previsualiser();
}

void TFicheImport::DefinirColonnes(TKvdFichierImport& lecteur, TDonneeImportExport& donnee) {
  // A bare address: the kind refers to the reader without owning it, and the destructor detaches
  // it.
  donnee.FichierImport = &lecteur;
  // nombreColonnes_ must be right beforehand: Previsualiser takes it from the mapping, and a real
  // import reuses the count left by the last preview.
  donnee.PreparerColonnes(GIE_Import, nombreColonnes_, RoutineColonneIgnoree(), 7);
  // A line longer than every other still shows all its fields, up to the
  // reader's bound of columns.
  lecteur.SurColonneNonDefinie = [](TKvdFichierImportExport& l, int32_t numero, bool&, std::string&) {
    // The column is named by its number and feeds no field.
    l.AjouterColonne(std::to_string(numero), TCF_Texte, 7, 0, RoutineColonneIgnoree());
  };
}

// Reads the source once, for show when apercu is true and for good otherwise. limite counts only
// for a preview, where 0 means the whole source. Returns true only when the reading ended with
// SF_Succes, and false at once when no kind is chosen or no run can be opened.
bool TFicheImport::Importer(bool apercu, int32_t limite) {
  TDonneeImportExport* donnee = ImportChoisi();
  if (!donnee) return false;
  // The grid lets go of the former preview's cells before its run closes.
  grille_->Definir(nullptr, 0, 0, {});
  // The dialogue's own preview is a run too: it has to go before Ouvrir, which gives nothing when
  // another import is under way.
  apercu_.reset();
  auto execution = TExecutionImport::Ouvrir(apercu);
  if (!execution) {
    Information(EcrImportAutreImportEnCours.Texte());
    return false;
  }
  const TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
  // Replaces the reader of the former pass; it is a member and so stays after the return, since
  // the kind keeps its address.
  lecteur_ = std::make_unique<TKvdFichierImport>();
  TKvdFichierImport& lecteur = *lecteur_;
  lecteur.Source = source_;
  lecteur.ModifierNomFichier(fichier_);
  // A separator of 0 becomes an empty string, not a string that holds one null character.
  lecteur.ModifierSeparateur(liste.Separateur ? std::string(1, liste.Separateur) : std::string());
  lecteur.ModifierAvecEntete(liste.AvecEntete);
  // Only a preview asks the reader to overlook a wrong number of fields; an import can stop with
  // SF_NombreDeChamps, which is handled further down.
  lecteur.IgnorerErreurNombreDeColonnes = apercu;
  DefinirColonnes(lecteur, *donnee);
  execution->Lier(lecteur);
  const TTraitementImport* traitement = TraitementImport(donnee);
  // Stays valid when execution is moved into apercu_ below: the move changes the owner, not the
  // address of the run.
  TExecutionImport* e = execution.get();
  if (traitement && traitement->finDeLigne)
    lecteur.SurFinDeLigne = [e, traitement](TKvdFichierImportExport&, const std::string&) { traitement->finDeLigne(*e); };
  // The three kinds whose finDeLigne is null in TraitementsImport are bound here; a new kind of
  // that sort needs a line in both places.
  if (donnee->Type == DIE_Calendriers) LierImportCalendriers(*e, lecteur);
  if (donnee->Type == DIE_BaseStatutaire) LierImportBAStatutaire(*e, lecteur);
  if (donnee->Type == DIE_LiensParties) LierImportLiensParties(*e, lecteur, liste.ModeImport);
  // Neither button can start a second import or close the dialogue while the reading is in
  // progress.
  btnImporter_->setEnabled(false);
  btnFermer_->setEnabled(false);
  // A whole file, previewed or imported, reads under the wait window; the
  // first lines of a preview come at once.
  const int32_t limiteLignes = apercu ? limite : 0;
  if (limiteLignes == 0)
    Patienter((apercu ? EcrImportLectureEnCours : EcrImportImportEnCours).Texte(), [&] { lecteur.Importer(0); });
  else
    lecteur.Importer(limiteLignes);
  // Must come before FinImport: click() does nothing on a disabled button, and the dialogue would
  // not close itself after the report.
  btnImporter_->setEnabled(true);
  btnFermer_->setEnabled(true);
  // Kept for ImporterDonnees, which explains an empty or unreadable source instead of listing
  // missing columns.
  dernierStatut_ = lecteur.Statut;
  const bool reussi = lecteur.Statut == SF_Succes;
  // A failed preview is announced as well; the lines read before the failure are still shown.
  if (!reussi) Information(MessageStatut(lecteur.Statut));
  if (apercu) {
    // The count found by the reading replaces the estimate taken from the mapping. The grid, the
    // check of mandatory fields and the next real import all use it.
    nombreColonnes_ = e->Run().NombreColonnesApercu;
    const int32_t lignes = int32_t(e->Run().NumeroLigne);
    // The run has to live as long as the grid shows its cells; for a real import it ends when this
    // method returns.
    apercu_ = std::move(execution);
    // The lookup asks the kind at each call, so the grid follows the current mapping instead of a
    // copy of it.
    grille_->Definir(&apercu_->Run().Cellules, lignes, nombreColonnes_, [donnee](int32_t position) {
      return static_cast<const TChampImportExport*>(donnee->ChercherChampParPosition(GIE_Import, 0, position));
    });
    // More than the preview's lines, or the limit reached: more may follow.
    toutVisualiser_->setEnabled(toutVisualiser_->isChecked() || lignes > LimiteApercu ||
                                (liste.AvecEntete && lignes >= LimiteApercu));
  } else if (lecteur.Statut == SF_Succes || lecteur.Statut == SF_NombreDeChamps || lecteur.Statut == SF_Interrompu) {
    // The lines read before a stop are imported: the report says what they
    // made. A source that gave no line has nothing to report.
    FinImport(*e);
  }
  return reussi;
}

// An empty text means success. Only the messages for an absent and an empty source differ for the
// clipboard, which has no file name to quote.
std::string TFicheImport::MessageStatut(uint8_t statut) const {
  const std::string& nom = fichier_;
  switch (statut) {
    case SF_Succes: return {};
    case SF_SourceAbsente:
      return source_ == 1 ? EcrImportClipboardVide.Texte() : Remplacer(EcrImportFormatFichierNonExistant.Texte(), nom);
    case SF_EchecFichier: return Remplacer(EcrImportFormatOuvertureImpossible.Texte(), nom);
    case SF_SourceVide:
      return source_ == 1 ? EcrImportPressePapierSansDonnees.Texte() : Remplacer(EcrImportFormatFichierVide.Texte(), nom);
    case SF_Illisible: return Remplacer(EcrImportFormatFichierIllisible.Texte(), nom);
    // Also covers a wrong number of fields and an interrupted reading.
    default: return Remplacer(EcrImportFormatErreurDeLecture.Texte(), nom);
  }
}

void TFicheImport::Previsualiser() {
  // Does nothing during the opening or without a kind, so the handlers can call it without
  // checking first.
  if (ouverture_ || !ImportChoisi()) return;
  // Before the file is read, the highest position in use is the best figure known for the number
  // of columns.
  nombreColonnes_ = ImportChoisi()->PositionMax(GIE_Import, 0);
  // Taken first because Importer empties the grid, and the scrolled position would be lost;
  // SetHautGauche then fits it to the new size.
  const QPoint hautGauche = grille_->HautGauche();
  Importer(true, toutVisualiser_->isChecked() ? 0 : LimiteApercu);
  grille_->SetHautGauche(hautGauche);
}

void TFicheImport::ChoisirChamp(int32_t colonne, int32_t numero) {
  TDonneeImportExport* donnee = ImportChoisi();
  // A placement that PlacerChampImport refuses changes nothing: no new reading, and the format is
  // not marked as changed.
  if (!donnee || colonne < 1 || !donnee->PlacerChampImport(colonne, numero)) return;
  // The columns stay as many as the file has, whatever the mapping.
  const int32_t colonnes = nombreColonnes_;
  Previsualiser();
  nombreColonnes_ = std::max(nombreColonnes_, colonnes);
  SignalerParametresModifies(true);
}

// The checks run from the source to the mapping, then the kind, then the identifiers; only the
// last can be overridden by the user. Nothing is written before Importer is called.
void TFicheImport::ImporterDonnees() {
  TDonneeImportExport* donnee = ImportChoisi();
  if (!donnee) return;
  // A source that is empty or no text gives no column to map: that is what
  // the planner is told, not which columns lack.
  if (dernierStatut_ == SF_SourceVide || dernierStatut_ == SF_Illisible) {
    Information(MessageStatut(dernierStatut_), EcrImportImportImpossible.Texte());
    return;
  }
  // Relies on the column count of the last preview: a field placed beyond it is reported as
  // missing.
  const std::vector<std::string> manquants = ChampsObligatoiresManquants(*donnee, nombreColonnes_);
  if (!manquants.empty()) {
    std::string texte = EcrImportMessageBtnImporter1.Texte() + "\n";
    const std::string et = "\n" + Partage("EcrParametreServeurEt", "et") + "\n";
    // The joining word goes between two requirements only, so a single one stands alone under the
    // introduction.
    for (size_t i = 0; i < manquants.size(); ++i) texte += (i ? et : std::string()) + manquants[i];
    Information(texte, EcrImportImportImpossible.Texte());
    return;
  }
  // Reached by a kind that can be previewed but has no row in TraitementsImport.
  if (!TraitementImport(donnee)) {
    Information(EcrImportDonneeNonDisponible.Texte(), EcrImportImportImpossible.Texte());
    return;
  }
  if (IdentifiantsIgnores(*donnee, nombreColonnes_) &&
      !OuiNon(EcrImportMessageBtnImporter2.Texte() + "\n" + EcrImportVoulezVousContinuerImport.Texte()))
    return;
  // The run ends when Importer returns, so the preview that follows can open its own.
  Importer(false, 0);
  // The preview comes back unless the report closed the dialogue.
  if (!ferme_) Previsualiser();
}

// Called by Importer after a real import that succeeded or stopped part-way, while the run and its
// counters are still alive.
void TFicheImport::FinImport(TExecutionImport& e) {
  const TDonneeImportExport* donnee = ImportChoisi();
  const TTraitementImport* traitement = TraitementImport(donnee);
  const std::vector<int32_t> nombres =
      traitement ? traitement->nombres(e.Compteurs) : NombresRapportMatieres(e.Compteurs);
  // What the lines wrote is the session's change: without it, closing the
  // base would neither ask to save it nor keep it.
  SignalerModificationBase();
  // The lists show what the import made before the report is read.
  // Diplomas and students made or moved change the class lists' order.
  if (donnee && (donnee->Type == DIE_Diplomes || donnee->Type == DIE_Eleves)) TrierListeClasses(2, false, false);
  ActualiserAffichageCourant(true, true, true, 1);
  // Kept in a member, to which the line about the missing right may be added before the report is
  // shown.
  dernierRapport_ = ComposerRapportImport(nombres, e.Compteurs) + TexteCorrectionsImport(e.Run());
  // A profile without the right to create the kind sees "none created" and
  // would take it for the file's fault: the report names the right.
  if (const TChaineRessource* droit = DroitDeCreationManquant(donnee))
    dernierRapport_ += "\r\n\r\n" + Format(EcrListeRessourceCreationSansDroit.Texte(), {droit->Texte()});
  Information(dernierRapport_, EcrImportRapportDImport.Texte());
  // Goes through accept() and done(), which sets ferme_; ImporterDonnees reads it and skips the
  // last preview.
  if (fermerImport_->isChecked()) btnFermer_->click();
}

// Holds what loading and saving share; mode is a QFileDialog::AcceptMode passed as an int.
void TFicheImport::PreparerDialogueFormat(QFileDialog& dialogue, int mode) const {
  dialogue.setObjectName("DialogueFormatImport");
  dialogue.setOption(QFileDialog::DontUseNativeDialog);
  dialogue.setAcceptMode(QFileDialog::AcceptMode(mode));
  dialogue.setNameFilter(Qs(Partage("EcrExportLabelFormatImport", "Format d'import")) + " (*.FIM *.fim)");
  // Starts in the folder of the current format, so format_ must already be set, as QueryFormShow
  // does.
  dialogue.setDirectory(Qs(std::filesystem::path(format_).parent_path().string()));
  dialogue.setDefaultSuffix("FIM");
}

void TFicheImport::ChargerFormat() {
  QFileDialog dialogue(this);
  PreparerDialogueFormat(dialogue, QFileDialog::AcceptOpen);
  dialogue.setFileMode(QFileDialog::ExistingFile);
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  const std::string choisi = dialogue.selectedFiles().first().toStdString();
  // A note or a picture picked by mistake would reset every column.
  if (!TListeDonneesImportExport::EstFormat(choisi)) {
    Information(Remplacer(EcrFormatEchangeIllisible.Texte(), choisi));
    return;
  }
  // Changed only once the file is recognised as a format, so a wrong choice leaves the current one
  // in place.
  format_ = choisi;
  labelNomFormat_->setText(Qs(std::filesystem::path(format_).stem().string()));
  ListeDonneesImportExport().ChargerFormat(GIE_Import, format_);
  // The loaded options are now in the shared list; this brings the buttons and boxes into line
  // with them.
  MontrerOptions();
  TRegistre().EcrireChaine(CleSession, "Format Import", format_);
  // The screen now matches the file, so there is nothing to save and closing asks no question.
  SignalerParametresModifies(false);
}

void TFicheImport::EnregistrerFormat() {
  QFileDialog dialogue(this);
  PreparerDialogueFormat(dialogue, QFileDialog::AcceptSave);
  // The replacement is asked below, only for another format's file.
  dialogue.setOption(QFileDialog::DontConfirmOverwrite);
  // Proposes the current name, so that accepting at once saves over the format in use.
  dialogue.selectFile(Qs(std::filesystem::path(format_).filename().string()));
  if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) return;
  const std::string nom = dialogue.selectedFiles().first().toStdString();
  const std::filesystem::path chemin(nom);
  // Names are compared without extension or case. With "Defaut" current, choosing "defaut.FIM"
  // asks nothing, while an existing "Eleves.FIM" does, with refusal as the default answer.
  if (EnMajuscules(chemin.stem().string()) != EnMajuscules(std::filesystem::path(format_).stem().string()) &&
      std::filesystem::exists(chemin) &&
      !OuiNon(Partage("SupConstVoulez-vous_vraiment_remplacer_ce_fichie6", "Voulez-vous vraiment remplacer ce fichier ?"), true))
    return;
  // On failure the former format stays current and the changes stay marked, so the user can try
  // another name.
  if (!ListeDonneesImportExport().SauverFormat(GIE_Import, nom)) {
    Information(Remplacer(EcrImportFormatOuvertureImpossible.Texte(), nom));
    return;
  }
  format_ = nom;
  labelNomFormat_->setText(Qs(chemin.stem().string()));
  // Remembered only after a successful save, so the next opening loads a file that was really
  // written.
  TRegistre().EcrireChaine(CleSession, "Format Import", format_);
  SignalerParametresModifies(false);
}

// Both accept() and reject() end here, which makes it the one place to tidy up on closing.
void TFicheImport::done(int r) {
  // Closing after a change of format asks whether to keep it; cancelling
  // (Esc, the window's cross) does not.
  if (r == QDialog::Accepted && formatModifie_ && OuiNon(EcrImportConfirmerEnregistrementFormatImport.Texte()))
    EnregistrerFormat();
  // The hint is a separate window and could otherwise remain on the screen after the dialogue.
  grille_->BulleErreur()->hide();
  // Tells ImporterDonnees, which may still be running when the report closes the dialogue, not to
  // start another preview.
  ferme_ = true;
  QDialog::done(r);
}

void OuvrirFicheImport(uint8_t source, QWidget* parent) {
  // An imported course gets its visibility as a course made on its sheet.
  ApresCreationCoursImporte() = [](uint32_t cours) {
    // The update takes no argument, so the course just created is first read back through XiCours;
    // when the table is closed or the reading fails, nothing is updated. The hook captures nothing
    // and can stay installed after the dialogue has gone.
    if (XiCours && XiLire(XiCours, cours)) MettreAJourVisibiliteCoursEtFils();
  };
  // On the stack, so the destructor lets go of the preview and detaches the reader before this
  // function returns.
  TFicheImport fiche(source, parent);
  // A false answer means an empty clipboard or a cancelled choice of file, and the dialogue is
  // then never shown.
  if (fiche.QueryFormShow()) fiche.exec();
}

}  // namespace vt
