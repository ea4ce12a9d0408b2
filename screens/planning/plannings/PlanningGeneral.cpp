/*
 * Shows a week grid whose rows the user gathers: resources added by kind or from the course sheet,
 * then removed singly or all at once. A row is kept as a link of the resource table, not as a
 * resource, and turned back into its resource for display. The buttons change the link list and,
 * when it really changed, call the refresh, which drops deleted links, sorts the rest, rebuilds
 * the grid and reloads the course sheet. The links are saved when the planning is destroyed and
 * taken up again by the next one, until ViderRessources forgets them.
 */
#include "screens/planning/plannings/PlanningGeneral.h"

#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "foundation/services/Patience.h"
#include "base/temps/Jours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/fiche/FicheCours.h"
#include "domain/relations/SupRelationCours.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "data/textes/TextesRessources.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// Set by the constructor and cleared by the destructor; null means that no general planning is
// open.
TFicheAffichagePlanningGeneral* instanceGeneral = nullptr;
// The rows kept from one opening of the display to the next.
std::vector<uint32_t>& LiensSauves() {
  static std::vector<uint32_t> liens;
  return liens;
}

bool LienExiste(uint32_t lien) { return TRelationRessources::Existe(lien); }

// The display order of the link table: genre, then the display keys.
bool AvantDansLiens(uint32_t a, uint32_t b) {
  TypeRelationRessourcesXi ra{}, rb{};
  TRelationRessources::Lire(a, ra);
  TRelationRessources::Lire(b, rb);
  const auto cle = [](const TypeRelationRessourcesXi& r, uint32_t n) {
    // The link number closes the key, so two links with equal display keys still have a definite
    // order.
    return std::tuple(uint8_t(r.genre1), static_cast<int32_t>(r.cleTri1), static_cast<int32_t>(r.cleTri2),
                      static_cast<int32_t>(r.cleTri3), static_cast<int32_t>(r.cleTri4), n);
  };
  return cle(ra, a) < cle(rb, b);
}

TQLbsSkinButton* Bouton(QWidget* parent, const TChaineRessource& texte, const TChaineRessource& bulle) {
  auto* b = new TQLbsSkinButton(parent);
  b->setText(QString::fromStdString(texte.Texte()));
  b->setToolTip(QString::fromStdString(bulle.Texte()));
  // The text's width plus 16, but at least 60: a text of 30 pixels gives 60, one of 70 gives 86.
  b->resize(std::max(b->fontMetrics().horizontalAdvance(b->text()) + 16, 60), 22);
  return b;
}

}  // namespace

uint32_t LienPlanning(uint32_t ressource) {
  if (!TRessource::Existe(ressource)) return 0;
  const TypeGenreRessource g = TRessource::Genre(ressource);
  uint32_t reference = ressource;
  // A TD group or option is linked from its reference resource, any other kind from itself. The
  // first link found, from reference to resource, is the one whose Ressource2 the rows read back.
  // 0 means that there is no row to make: unknown resource, no reference or no link.
  if (g == TypeGenreRessource::TD || g == TypeGenreRessource::Option) reference = TRessource::RessourceDeReference(ressource);
  if (reference == 0) return 0;
  uint32_t ab = 0, ba = 0;
  RelationsEntreRessources(reference, ressource, ab, ba);
  return ab;
}

std::vector<uint32_t> RessourcesDesLiensPlanning(const std::vector<uint32_t>& ressources) {
  std::vector<uint32_t> liens, lignes;
  for (uint32_t r : ressources) {
    const uint32_t l = LienPlanning(r);
    // Resources without a link are skipped and a link is taken once, so the result keeps the order
    // of first appearance: for 12, 15, 12, each with its own link, it gives 12, 15.
    if (l == 0 || std::find(liens.begin(), liens.end(), l) != liens.end()) continue;
    liens.push_back(l);
    lignes.push_back(TRelationRessources::Ressource2(l));
  }
  return lignes;
}

std::function<bool(uint8_t, std::vector<uint32_t>&)>& TFicheAffichagePlanningGeneral::ChoisirRessources() {
  // Empty until some code assigns it, which is why AjouterDuGenre tests it before calling.
  static std::function<bool(uint8_t, std::vector<uint32_t>&)> choisir;
  return choisir;
}

TFicheAffichagePlanningGeneral* TFicheAffichagePlanningGeneral::Instance() { return instanceGeneral; }

void TFicheAffichagePlanningGeneral::ViderRessources() {
  LiensSauves().clear();
  // The open planning must be emptied as well: its destructor would otherwise write the old links
  // back into the saved ones. The grid itself is not redrawn here.
  if (instanceGeneral) instanceGeneral->lignes_.Vider();
}

TFicheAffichagePlanningGeneral::TFicheAffichagePlanningGeneral(QWidget* parent)
    : TCadrePlanning(parent, egPlanningGeneral) {
  instanceGeneral = this;
  titre_->SetCaption(QString::fromStdString(EcrAffPlanningTitrePlanningGeneral.Texte()));
  titre_->SetHintIcone(QString::fromStdString(PlanningConfigurer.Texte()));
  titre_->SetIdentifiantAide("MFichePlanningParJour");
  grille_->SetGenreGrille(GG_PlanningGeneral);
  DonnerMenuBlocs(GroupesBlocsSansEchanges);
  DonnerMenuGrille(3);
  grille_->SetGrilleOption(go_RowSelection);
  boutons_ = new QWidget(this);
  vider_ = Bouton(boutons_, EcrAffPlanningCaptionVider, EcrAffPlanningViderPlannG);
  enlever_ = Bouton(boutons_, SupConstEnlever1, EcrAffPlanningEnleverRessourceSelectionnees);
  profs_ = Bouton(boutons_, TextesPlannings_SupConstEnseignants1, EcrAffPlanningAjouterProfs);
  classes_ = Bouton(boutons_, TextesPlannings_SupConstDiplomes2, EcrAffPlanningAjouterClasses);
  salles_ = Bouton(boutons_, TextesPlannings_SupConstSalles1, EcrAffPlanningAjouterSalles);
  cours_ = Bouton(boutons_, EcrAffPlanningCaptionCours, EcrAffPlanningFiche);
  enlever_->setEnabled(false);
  // Room for the button bar: buttons 22 high placed at y 2 leave 2 pixels below them.
  hauteurBas_ = 26;
  connect(vider_, &QAbstractButton::clicked, this, [this] { Vider(); });
  connect(enlever_, &QAbstractButton::clicked, this, [this] { EnleverSelection(); });
  connect(profs_, &QAbstractButton::clicked, this, [this] { AjouterDuGenre(0); });
  connect(classes_, &QAbstractButton::clicked, this, [this] { AjouterDuGenre(2); });
  connect(salles_, &QAbstractButton::clicked, this, [this] { AjouterDuGenre(5); });
  connect(cours_, &QAbstractButton::clicked, this, [this] {
    if (AjouterRessourcesDeLaFiche()) Actualiser(0);
  });
  // A click on a row's title selects it: the remove button then acts on it.
  grille_->SurRowSelectionChange = [this](QObject*, TCoordonneeGrille c) {
    enlever_->setEnabled(c.Row >= 0 && c.Row < static_cast<int32_t>(lignes_.Liens().size()));
  };
  // Links may have been deleted since the rows were saved, hence the existence test handed over
  // here; Actualiser does its own filtering and passes none.
  lignes_.Restaurer(LiensSauves(), LienExiste);
  // The planning takes its rows from these lists: they show their resources
  // in their own order again first (each keeps its criterion).
  TrierListeClasses(2, false, false);
  TrierListeEnseignants(2, false, false);
  TrierListeSalles(2, false, false);
}

TFicheAffichagePlanningGeneral::~TFicheAffichagePlanningGeneral() {
  // Saved here, whatever closes the planning, for the constructor of the next one.
  LiensSauves() = lignes_.Liens();
  if (instanceGeneral == this) instanceGeneral = nullptr;
}

QSize TFicheAffichagePlanningGeneral::CalculerDimensions(TClasseTaille, const QRect&, bool& sansSeparateur) {
  sansSeparateur = true;
  return {};
}

void TFicheAffichagePlanningGeneral::Disposer() {
  // The base class lays out the title and grid first; the bar then takes the strip of hauteurBas_
  // pixels at the bottom.
  TCadrePlanning::Disposer();
  boutons_->setGeometry(0, height() - hauteurBas_, width(), hauteurBas_);
  // From the right: the sheet's resources, the three kinds, then removal.
  int32_t x = width() - 4;
  for (TQLbsSkinButton* b : {cours_, salles_, classes_, profs_, enlever_, vider_}) {
    // The 15 pixels open a gap to the right of these two buttons. In a frame 800 wide with buttons
    // of 60, cours_ starts at 736 and salles_ at 661, ending at 721.
    if (b == salles_ || b == enlever_) x -= 15;
    x -= b->width();
    b->move(x, 2);
  }
  const int32_t n = static_cast<int32_t>(lignes_.Liens().size());
  // Row height depends on the number of rows and the grid's height, so this runs at each resize
  // and after each refresh; with no rows the former setting stays.
  if (n > 0) grille_->SetVisibleRow(LignesVisiblesPlanningGeneral(n, grille_->height()));
  // The blocks follow the new row height.
  grille_->PreResize();
  message_->hide();
}

void TFicheAffichagePlanningGeneral::Actualiser(int32_t) {
  // The refresh the lists ask for when a course is picked on the grid is
  // dropped: the rows built again would lose the block being pressed.
  if (grille_->SelectionEnCours) return;
  std::vector<uint32_t> liens = lignes_.Liens();
  // A link deleted since it was added leaves its row.
  std::erase_if(liens, [](uint32_t l) { return !LienExiste(l); });
  std::stable_sort(liens.begin(), liens.end(), AvantDansLiens);
  // The sorted list is written back so that the grid's rows and the links share the same order:
  // EnleverSelection finds the link to remove by its row's position.
  lignes_.Restaurer(liens, nullptr);
  std::vector<uint32_t> ressources;
  for (uint32_t l : liens) ressources.push_back(TRelationRessources::Ressource2(l));
  // The rows are read again from the base under the planning's wait window.
  Patienter2(EcrAffPlanningMessageAttente.Texte(), [&] { AfficherLignesRessources(ressources); });
  // The rows were built again, so removal waits for a new row selection.
  enlever_->setEnabled(false);
  // The number of rows may have changed, and with it the row height.
  Disposer();
  ChargerFicheDeLaListeDesCours(RessourcesDeLaListe());
  MontrerFiche();
}

void TFicheAffichagePlanningGeneral::Masquer() {
  // The course sheet was loaded for this planning; on leaving, it goes back to the courses
  // selected in the course list, with no filter on resources.
  if (CoursChoisisDansLaListe()) ChargerFicheSurCours(CoursChoisisDansLaListe()(), nullptr);
}

bool TFicheAffichagePlanningGeneral::AjouterRessourcePlanning(uint32_t ressource) {
  // Tells whether the rows grew but does not refresh, so that callers adding several resources
  // refresh once at the end.
  return lignes_.Ajouter(LienPlanning(ressource));
}

bool TFicheAffichagePlanningGeneral::AjouterRessourcesDeLaFiche() {
  bool grandi = false;
  for (uint32_t cours : CoursDeLaFiche(&FicheCours())) {
    ParcourirRelationsDuCours(
        cours,
        [&] {
          // The addition stands to the left of the "or" on purpose: with grandi first, evaluation
          // would stop after the first success and the remaining resources would not be added.
          grandi = AjouterRessourcePlanning(RelationCoursCourante().ressource) || grandi;
          return false;
        },
        true);
  }
  return grandi;
}

void TFicheAffichagePlanningGeneral::AjouterDuGenre(uint8_t genre) {
  std::vector<uint32_t> choisies;
  // An unassigned std::function throws when called, so it is tested first; a choice answered by
  // false changes nothing.
  if (!ChoisirRessources() || !ChoisirRessources()(genre, choisies)) return;
  bool grandi = false;
  // Same order as for the sheet: each chosen resource must be tried even once the rows have grown.
  for (uint32_t r : choisies) grandi = AjouterRessourcePlanning(r) || grandi;
  if (grandi) Actualiser(0);
}

void TFicheAffichagePlanningGeneral::EnleverSelection() {
  // The grid's answer is shifted by one to index the links: 1 gives the first link, while 0 gives
  // -1 and stops here.
  const int32_t i = grille_->LigneSelectionnee() - 1;
  if (i < 0 || i >= static_cast<int32_t>(lignes_.Liens().size())) return;
  if (lignes_.Retirer(lignes_.Liens()[static_cast<size_t>(i)])) Actualiser(0);
}

void TFicheAffichagePlanningGeneral::Vider() {
  // An unchanged list spares the refresh, which would read the rows again and reload the sheet.
  if (lignes_.Vider()) Actualiser(0);
}

std::vector<uint32_t> TFicheAffichagePlanningGeneral::LiensAffiches() const {
  const auto& liens = lignes_.Liens();
  // A copy, so a caller such as the course prints can keep the list while the planning changes its
  // rows.
  return std::vector<uint32_t>(liens.begin(), liens.end());
}

std::vector<uint32_t> TFicheAffichagePlanningGeneral::RessourcesAffichees() const {
  std::vector<uint32_t> r;
  // The resources come out in row order, one for each link.
  for (uint32_t l : lignes_.Liens()) r.push_back(TRelationRessources::Ressource2(l));
  return r;
}

}  // namespace vt
