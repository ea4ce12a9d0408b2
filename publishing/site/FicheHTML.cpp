/*
 * Runs the dialog that lists the published timetables of one resource kind, deletes them, prints
 * them again or opens the kind's page. `index_` holds the records LireIndex gave for the current
 * kind, and `lignes_` the positions in it that pass the filter, in display order; list rows and
 * selections reach a record through `lignes_`. A change of kind, a deletion or a regeneration
 * reads the index again through Charger, whereas a filter or sort change only rebuilds `lignes_`
 * in Remplir and puts the selection back by file name. Printing, conversion and opening are calls
 * to the functions of PortsPagesWeb, each tested first since it may not be set.
 */
#include "publishing/site/FicheHTML.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Progression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "publishing/rules/CommandesDossierSite.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/site/PagesWeb.h"
#include "ui/lists/columns/ColonnesDessinees.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// The count labels, the tabs and RangDuGenre follow this order, and a tab's index is used directly
// as an index here: reorder one and the others must follow.
constexpr TypeGenreRessource kGenres[3] = {TypeGenreRessource::Professeur, TypeGenreRessource::Classe,
                                          TypeGenreRessource::Salle};
// The constructor reads the filter back under these two keys and BasculerFiltre writes it; a
// renamed key loses the user's stored choice.
const char* const kCleModifies = "PagesWeb.Modifies";
const char* const kCleAJour = "PagesWeb.AJour";

// The inverse of kGenres; a kind that is neither class nor room falls back to 0, the teachers'
// tab.
int32_t RangDuGenre(TypeGenreRessource g) { return g == TypeGenreRessource::Classe ? 1 : g == TypeGenreRessource::Salle ? 2 : 0; }

QDateTime DateHeure(double jours) {
  const int64_t j = int64_t(jours);
  return QDateTime(QDate(1899, 12, 30).addDays(j), QTime(0, 0)).addMSecs(int64_t((jours - double(j)) * 86400000.0 + 0.5));
}

// Serves as a sort key: an invalid date, as of a record without a period, gives 0 and so comes
// before the dated ones.
double JoursDepuis1899(const QDate& d) { return d.isValid() ? double(QDate(1899, 12, 30).daysTo(d)) : 0; }

// The first (or last) working day of a record's period: of its first (last)
// week, or the first day of its first (last) month.
QDate BornePeriode(const TypeFichierWeb& f, bool debut) {
  // Months take precedence over weeks: the weeks are looked at only when no month bit is set.
  if (f.mois) {
    for (int32_t i = 0; i < 12; ++i) {
      // Bit 0 is month 1. With `mois` at 6, bits 1 and 2 are set: the search for the start goes up
      // from 1 and stops at month 2, the one for the end goes down from 12 and stops at month 3.
      const int32_t m = debut ? i + 1 : 12 - i;
      if (f.mois >> (m - 1) & 1) return DateDuMois(m);
    }
    return {};
  }
  // The null date returned here shows as an empty text in TextePeriode and sorts as 0 in Cle.
  if (f.semaines.EstVide()) return {};
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  return debut ? DateDuJourDeSemaine(PremiereSemaineDomaine(f.semaines), ouvres.PremierJour())
               : DateDuJourDeSemaine(DerniereSemaineDomaine(f.semaines), ouvres.DernierJour());
}

// The separator tells the two sorts of period apart: slashes for a period in months, spaces for
// one in weeks.
QString TextePeriode(const TypeFichierWeb& f, bool debut) {
  const QDate d = BornePeriode(f, debut);
  return f.mois ? d.toString("dd/MM/yyyy") : d.toString("dd MM yyyy");
}

void Alerter(const std::string& texte) {
  AfficherBoiteDeDialogue(true, texte, EcrWebTitre.Texte(), false, 0, 0, 0, nullptr, BD_OK, GB_Alerte);
}

}  // namespace

// Each cause has its own box, shown only if it has names, so up to three follow one another. The
// lists are appended as they stand because each name added to them in Executer already starts with
// a line break.
void DireGrillesNonRegenerees(const TGrillesNonRegenerees& manques) {
  if (!manques.disparues.empty()) Alerter(EcrWebGrillesDisparues.Texte() + manques.disparues);
  if (!manques.illisibles.empty()) Alerter(EcrWebGrillesIllisibles.Texte() + manques.illisibles);
  if (!manques.sansRessource.empty()) Alerter(EcrWebRessourcesDisparues.Texte() + manques.sansRessource);
}

// The index path and the highlighting are read when the form is made; the form then works on its
// own copies.
TParametresFicheHTML ParametresFicheHTMLDeLaBase() {
  return {SourceSiteDeLaBase(), CheminIndexSite(), MiseEnEvidencePagesModifiees()};
}

TFicheHTML::TFicheHTML(QWidget* parent) : TFicheHTML(ParametresFicheHTMLDeLaBase(), parent) {}

// `dossier_` is computed from the member `cheminIndex_`, the parameter having been moved from, so
// the class must declare `cheminIndex_` before `dossier_`. An empty index path leaves the folder
// empty, which Charger and Compter take as nothing published.
TFicheHTML::TFicheHTML(TParametresFicheHTML parametres, QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(EcrWebTitre), ServicesApplicationToolkit().GetSkinData(1)),
      source_(std::move(parametres.source)),
      cheminIndex_(std::move(parametres.cheminIndex)),
      dossier_(cheminIndex_.empty() ? std::string() : std::filesystem::path(cheminIndex_).parent_path().string()),
      evidence_(parametres.miseEnEvidence) {
  PreparerFicheDialogue(*this, "FicheHTML");
  auto* pile = new QVBoxLayout(Client());
  // The summary of the modified timetables, per kind.
  resume_ = new QWidget(Client());
  resume_->setObjectName("Panel1");
  auto* grilleResume = new QVBoxLayout(resume_);
  auto* titre = new QLabel(Q(EcrWebRecapitulatifEDTModifies), resume_);
  titre->setObjectName("Panel4");
  grilleResume->addWidget(titre);
  auto* ligneComptes = new QHBoxLayout;
  // Used twice, for the counts of the summary and for the tabs, hence in the order of kGenres.
  const TChaineRessource* libelles[3] = {&EcrWeb_SupConstEnseignants1, &EcrWeb_SupConstDiplomes2,
                                         &EcrWeb_SupConstSalles1};
  const char* nomsComptes[3] = {"LabelEnseigantModifies", "LabelClasseModifies", "LabelSalleModifies"};
  for (int32_t i = 0; i < 3; ++i) {
    ligneComptes->addWidget(new QLabel(Q(*libelles[i]) + " :", resume_));
    comptes_[i] = new QLabel("0", resume_);
    comptes_[i]->setObjectName(nomsComptes[i]);
    ligneComptes->addWidget(comptes_[i]);
    ligneComptes->addSpacing(12);
  }
  ligneComptes->addStretch();
  grilleResume->addLayout(ligneComptes);
  auto* ligneTout = new QHBoxLayout;
  toutRegenerer_ = AjouterBoutonSkinne(ligneTout, resume_, Q(EcrWebMettreAjourTousLesEDTModifies), QSize(300, 25),
                                       "BtnButtonToutRegenerer");
  ligneTout->addStretch();
  grilleResume->addLayout(ligneTout);
  pile->addWidget(resume_);

  onglets_ = new QTabBar(Client());
  onglets_->setObjectName("PageControl");
  for (const TChaineRessource* t : libelles) onglets_->addTab(Q(*t));
  pile->addWidget(onglets_);
  auto* panneau = new QWidget(Client());
  panneau->setObjectName("PanelRessource");
  auto* pileRessource = new QVBoxLayout(panneau);
  auto* titreListe = new QHBoxLayout;
  titreListe->addWidget(new QLabel(Q(EcrWebEDTGeneres), panneau));
  titreListe->addStretch();
  cocheModifies_ = new TQLSkinCheckBox(panneau);
  cocheModifies_->setObjectName("CheckBoxModifies");
  cocheAJour_ = new TQLSkinCheckBox(panneau);
  cocheAJour_->setObjectName("CheckBoxAjour");
  titreListe->addWidget(cocheModifies_);
  titreListe->addWidget(cocheAJour_);
  pileRessource->addLayout(titreListe);
  liste_ = new TQLSkinListe(panneau);
  liste_->setObjectName("Liste");
  // The sum repeats the column widths given in DeclarerColonnes, the last one being as wide as the
  // scroll bar, plus a margin of 8; a column widened there must be widened here too.
  liste_->setMinimumSize(120 + 211 + 70 + 70 + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8, 260);
  pileRessource->addWidget(liste_, 1);
  auto* boutons = new QHBoxLayout;
  supprimer_ = AjouterBoutonSkinne(boutons, panneau, Q(EcrWebSupprimer), QSize(90, 25), "BtnSupprimerSelection");
  regenerer_ = AjouterBoutonSkinne(boutons, panneau, Q(EcrWebRegenerer), QSize(90, 25), "BtnGenererSelection");
  boutons->addStretch();
  visualiser_ = AjouterBoutonSkinne(boutons, panneau, Q(EcrWebVisualiser), QSize(90, 25), "BtnVisualiser");
  pileRessource->addLayout(boutons);
  pile->addWidget(panneau, 1);
  pile->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(EcrWeb_SupConstFermer1), "Fermer"}}));

  // Without the highlighting there is nothing to count nor to filter, and
  // the form is shorter by the summary.
  resize(560, evidence_ ? 520 : 430);
  // The widgets are hidden but still made, so Compter and Remplir can write to them without
  // testing `evidence_`.
  resume_->setVisible(evidence_);
  cocheModifies_->setVisible(evidence_);
  cocheAJour_->setVisible(evidence_);

  DeclarerColonnes();
  {
    const TProprietes& p = ParametresUtilisateur().ProprietesSupplementaires();
    filtre_.modifies = p.LireBoolean(kCleModifies, true);
    filtre_.aJour = p.LireBoolean(kCleAJour, true);
    // Stored values with both boxes off are replaced by both on, so the form opens with its filter
    // letting something through.
    if (!filtre_.modifies && !filtre_.aJour) filtre_.modifies = filtre_.aJour = true;
  }
  cocheModifies_->OnClick = [this](QObject*) { BasculerFiltre(true); };
  cocheAJour_->OnClick = [this](QObject*) { BasculerFiltre(false); };
  connect(toutRegenerer_, &QAbstractButton::clicked, this, [this] { RegenererTout(); });
  connect(regenerer_, &QAbstractButton::clicked, this, [this] { RegenererSelection(); });
  connect(supprimer_, &QAbstractButton::clicked, this, [this] { SupprimerSelection(); });
  connect(visualiser_, &QAbstractButton::clicked, this, [this] { Visualiser(); });
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Connected only after the tabs are added, because the first addTab already signals a change of
  // tab and would load a list that has no columns yet. QTabBar gives -1 when no tab is current;
  // the clamp keeps the index within kGenres.
  connect(onglets_, &QTabBar::currentChanged, this, [this](int i) { ChoisirGenre(kGenres[std::clamp(i, 0, 2)]); });

  // Opens on the kind of the last timetable displayed when that is a class or a room; another
  // kind, or a port that is not set, opens the teachers.
  const TypeGenreRessource dernier =
      PortsPagesWeb().GenreDernierEmploiAffiche ? PortsPagesWeb().GenreDernierEmploiAffiche() : TypeGenreRessource::Professeur;
  ChoisirGenre(dernier == TypeGenreRessource::Classe || dernier == TypeGenreRessource::Salle ? dernier
                                                                                           : TypeGenreRessource::Professeur);
}

// The column ids are more than labels: the drawing callbacks and Cle choose what to show and how
// to sort by comparing these same strings, so an id changed here must be changed there.
void TFicheHTML::DeclarerColonnes() {
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetFixedRows(1);
  l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecSuppression});
  const struct {
    const char* id;
    int32_t largeur;
    QString titre;
  } colonnes[] = {{"Infos", 120, Q(EcrWebCreation)},
                  {"Nom", 211, QString()},
                  {"DateD", 70, Q(EcrWeb_SupConstDuDate)},
                  {"DateF", 70, Q(EcrWeb_SupConstAu1)},
                  {"5", style()->pixelMetric(QStyle::PM_ScrollBarExtent), QString()}};
  for (const auto& c : colonnes) {
    TypeChaineCourte30 id{};
    id.Definir(c.id);
    auto* info = new TInfoColonneCallbacks(id, c.largeur, 0, c.titre);
    // The callbacks outlive this loop, so they capture a copy of the id and not the loop's `c`.
    const QString colonne = c.id;
    // The title is worked out at each drawing because the name column's depends on `genre_`, which
    // changes with the tab after the columns are declared.
    info->SurDessinerTitre = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect,
                                             TListKvdDrawState) {
      QPainter* p = liste->Canvas();
      if (!p) return;
      // The name column's title says whose name it is.
      const QString titre = colonne == "Infos"   ? Q(EcrWebCreation)
                            : colonne == "Nom"   ? Q(genre_ == TypeGenreRessource::Professeur ? EcrWeb_SupConstNomProf
                                                                                               : EcrWeb_SupConstNom)
                            : colonne == "DateD" ? Q(EcrWeb_SupConstDuDate)
                            : colonne == "DateF" ? Q(EcrWeb_SupConstAu1)
                                                 : QString();
      DessinerTitreGrasAGauche(*p, rect, titre);
    };
    info->SurDessinerCellule = [this, colonne](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                               TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      // Null for the title row and for a row past the last record, which are then left undrawn.
      // Column "5" stays blank too: it only takes up the width of the scroll bar.
      const TypeFichierWeb* f = Ligne(aRow);
      if (!p || !f || colonne == "5") return;
      p->save();
      // Selection wins over the highlighting: a modified timetable is red until selected, then
      // white like the others. The save and restore around the drawing keep this pen from reaching
      // the next cell.
      if (etat.Contient(TListKvdDrawStateItem::gdSelected)) p->setPen(Qt::white);
      else if (evidence_ && f->modifie) p->setPen(Qt::red);
      QString texte;
      if (colonne == "Infos") {
        texte = DateHeure(f->dateFichier).toString("dd/MM/yyyy hh:mm:ss");
      } else if (colonne == "Nom") {
        // A resource without a label gives an empty name; the row stays, so its file can still be
        // selected and deleted.
        const auto libelle = source_.libelle ? source_.libelle(f->genre, f->ressource) : std::nullopt;
        texte = QString::fromStdString(libelle.value_or(""));
      } else {
        texte = TextePeriode(*f, colonne == "DateD");
      }
      p->drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
      p->restore();
    };
    liste_->AjouterInfoColonne(info);
  }
  liste_->SetLibelleTri(1, Q(EcrWeb_SupConstTri_13));
  liste_->SetLibelleTri(2, Q(EcrWeb_SupConstTri_23));
  // The opening order: newest file first, files of the same date in the order of the index.
  liste_->SetColonneTri(1, "Infos");
  liste_->SetColonneTri(2, "Nom");
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { Trier(); };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerSelection(); };
  // Only rows that hold a record can be reached, which leaves out the title row; moving forward
  // uses the same test.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return Ligne(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurAccederInfoFantome = [this](TQLSkinListe*, int32_t, int32_t aRow) {
    const TypeFichierWeb* f = Ligne(aRow);
    const auto libelle = f && source_.libelle ? source_.libelle(f->genre, f->ressource) : std::nullopt;
    return QString::fromStdString(libelle.value_or(""));
  };
  liste_->SurSelection = [this](TQLSkinListe*) { MettreAJourBoutons(); };
}

// Turns a list row into its record: with one fixed row, row 3 gives r = 2 and so
// index_[lignes_[2]]. The pointer goes into `index_` and is no longer valid once Charger has
// replaced it.
const TypeFichierWeb* TFicheHTML::Ligne(int32_t aRow) const {
  const int32_t r = aRow - liste_->Liste()->FixedRows();
  return r < 0 || r >= int32_t(lignes_.size()) ? nullptr : &index_[lignes_[size_t(r)]];
}

// Choosing the kind already shown does nothing, but `charge_` lets the first call through even if
// `genre_` already has that value.
void TFicheHTML::ChoisirGenre(TypeGenreRessource genre) {
  if (charge_ && genre == genre_) return;
  genre_ = genre;
  charge_ = true;
  {
    // The tab is moved to match the kind, also when the call does not come from the tabs; blocking
    // its signals keeps that move from calling back here.
    const QSignalBlocker b(onglets_);
    onglets_->setCurrentIndex(RangDuGenre(genre));
  }
  Charger();
}

// The selection is dropped before the rows are rebuilt, since a row number would now stand for
// another record. The buttons come last because they depend on the new selection, rows and index.
void TFicheHTML::Charger() {
  index_ = dossier_.empty() ? std::vector<TypeFichierWeb>{} : LireIndex(dossier_, source_, true, genre_);
  Compter();
  liste_->ViderSelection();
  Remplir();
  MettreAJourBoutons();
}

// The three kinds are counted, not just the one shown, because the button acts on them all: counts
// of 0, 2 and 0 enable it even on the teachers' tab.
void TFicheHTML::Compter() {
  int32_t total = 0;
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t n = dossier_.empty() ? 0 : NombreGrillesModifiees(dossier_, source_, kGenres[i]);
    comptes_[i]->setText(QString::number(n));
    total += n;
  }
  toutRegenerer_->setEnabled(total > 0);
}

// Keys are numbers sorted in ascending order. A name is not compared as text: its key is the
// record's position in `index_`, so the order by name is the one LireIndex delivered. An unknown
// column gives 0 throughout and leaves the decision to the other key.
double TFicheHTML::Cle(const TypeFichierWeb& f, size_t position, const QString& colonne) const {
  if (colonne == "Nom") return double(position);
  if (colonne == "DateD") return JoursDepuis1899(BornePeriode(f, true));
  if (colonne == "DateF") return JoursDepuis1899(BornePeriode(f, false));
  // Subtracting from a far date reverses the order: a file dated 45001 gets a key 0.75 smaller
  // than one dated 45000.25 and comes first.
  if (colonne == "Infos") return JoursDepuis1899(QDate(3000, 12, 31)) - f.dateFichier;  // newest first
  return 0;
}

// The modified and up-to-date records are counted before the filter is applied, so the figures
// beside the boxes also cover the rows it hides. Callers that want to keep the selection must take
// its names beforehand, as the row numbers change here.
void TFicheHTML::Remplir() {
  const QString tri1 = liste_->GetColonneTri(1), tri2 = liste_->GetColonneTri(2);
  int32_t modifies = 0, aJour = 0;
  lignes_.clear();
  for (size_t i = 0; i < index_.size(); ++i) {
    TypeFichierWeb& f = index_[i];
    (f.modifie ? modifies : aJour) += 1;
    // Without the highlighting the boxes are hidden, so a stored filter must not hide rows the
    // user could not bring back.
    if (evidence_ && !filtre_.Montre(f)) continue;
    f.cle1 = Cle(f, i, tri1);
    f.cle2 = Cle(f, i, tri2);
    lignes_.push_back(i);
  }
  // Positions are sorted, not records, so `index_` keeps its order and the name keys stay right.
  // Records equal on both keys stay in index order.
  std::stable_sort(lignes_.begin(), lignes_.end(), [this](size_t a, size_t b) {
    const TypeFichierWeb &x = index_[a], &y = index_[b];
    return x.cle1 != y.cle1 ? x.cle1 < y.cle1 : x.cle2 < y.cle2;
  });
  cocheModifies_->SetCaption(Q(EcrWebModifies) + QString(" (%1)").arg(modifies));
  cocheAJour_->SetCaption(Q(EcrWebAJour) + QString(" (%1)").arg(aJour));
  // The boxes are set from the filter without notification: OnClick would call BasculerFiltre,
  // which toggles the filter and comes back here.
  cocheModifies_->SetCheckedSansNotification(filtre_.modifies);
  cocheAJour_->SetCheckedSansNotification(filtre_.aJour);
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  liste_->Liste()->viewport()->update();
}

void TFicheHTML::MettreAJourBoutons() {
  const bool choix = liste_->NombreSelections() > 0 && !lignes_.empty();
  supprimer_->setEnabled(choix);
  regenerer_->setEnabled(choix);
  // Depends on the index and not on the visible rows: the page covers the kind, so it can be
  // opened even when the filter hides every row.
  visualiser_->setEnabled(!index_.empty());
}

// Selections are numbered from 1, and so are the rows, row 0 being the title: row 1 is lignes_[0].
// Rows outside the list are dropped. The result holds positions in `index_`, good until the next
// Charger.
std::vector<size_t> TFicheHTML::RecordsSelectionnes() const {
  std::vector<size_t> records;
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i) {
    const uint32_t ligne = liste_->LigneSelectionnee(i);
    if (ligne >= 1 && ligne <= lignes_.size()) records.push_back(lignes_[ligne - 1]);
  }
  return records;
}

// File names outlast a new sort or filter, row numbers do not; call this before Remplir.
std::set<std::string> TFicheHTML::SelectionRetenue() const {
  std::set<std::string> noms;
  for (size_t r : RecordsSelectionnes()) noms.insert(index_[r].nom);
  return noms;
}

// A selected file the filter now hides finds no row and drops out of the selection, so a deletion
// cannot touch a row that is not seen.
void TFicheHTML::RestaurerSelection(const std::set<std::string>& noms) {
  liste_->ViderSelection();
  for (size_t r = 0; r < lignes_.size(); ++r)
    if (noms.count(index_[lignes_[r]].nom)) liste_->AjouterSelection(uint32_t(r + 1));
  liste_->Liste()->viewport()->update();
  MettreAJourBoutons();
}

void TFicheHTML::BasculerFiltre(bool surModifies) {
  const std::set<std::string> retenue = SelectionRetenue();
  filtre_.Basculer(surModifies);
  TParametresUtilisateur& u = ParametresUtilisateur();
  u.ProprietesSupplementaires().DefinirValeur(kCleModifies, ValeurPropDepuisBoolean(filtre_.modifies));
  u.ProprietesSupplementaires().DefinirValeur(kCleAJour, ValeurPropDepuisBoolean(filtre_.aJour));
  u.MarquerModifie(true);
  Remplir();
  RestaurerSelection(retenue);
}

// Remplir reads the two sort columns from the list again, so the new choice needs no argument.
void TFicheHTML::Trier() {
  const std::set<std::string> retenue = SelectionRetenue();
  Remplir();
  RestaurerSelection(retenue);
}

void TFicheHTML::keyPressEvent(QKeyEvent* e) {
  // Ctrl+A selects every row.
  if (e->matches(QKeySequence::SelectAll)) {
    for (size_t r = 0; r < lignes_.size(); ++r) liste_->AjouterSelection(uint32_t(r + 1));
    liste_->Liste()->viewport()->update();
    MettreAJourBoutons();
    return;
  }
  TQLSkinFormArrondie::keyPressEvent(e);
}

// Prints the given files again one after the other. An interruption or an announced print error
// ends the loop, and the files left out up to then are still named.
void TFicheHTML::Executer(const std::vector<TFichierARegenerer>& fichiers) {
  const auto& regenerer = PortsPagesWeb().RegenererDepuisFichier;
  if (!regenerer) {
    Alerter(EcrWebRegenerationIndisponible.Texte());
    return;
  }
  IPtr<IProgression> patience = CreerPatienceSkinnee(EcrWebMiseAJourPageHTML.Texte(), QLPOAvecInterruption);
  // Declared after `patience`, whose raw pointer it is given, so that it is destroyed first.
  TPatienceCouranteEnCours courante(patience.get());
  patience->SetValeurMin(0);
  patience->SetValeurMax(uint32_t(fichiers.size()));
  patience->Afficher();
  // A grid file gone since the list was read, one that does not read, or
  // one whose resource left the base is skipped, and named at the end with
  // its cause.
  TGrillesNonRegenerees manques;
  try {
    for (const TFichierARegenerer& f : fichiers) {
      // True when the period is given in exactly one way: weeks without months or months without
      // weeks. With both or neither the two sides are equal, and the file is not printed.
      const bool periode = f.semaines.EstVide() != (f.mois == 0);
      const TypeGenreSite* site = GenreSite(f.genre);
      if (site && f.ressource && !f.nom.empty() && periode) {
        const std::string chemin =
            CheminDansDossier((std::filesystem::path(dossier_) / site->dossier).string(), f.nom, "xml");
        std::string contenu;
        // A path that cannot be made or a file that cannot be read counts as gone; once read, the
        // outcome of the printing decides under which cause, if any, it is noted.
        if (!chemin.empty() && LireFichierEntier(chemin, contenu))
          manques.Noter(regenerer(f, contenu), Designation(f.genre, f.ressource, f.nom));
        else
          manques.disparues += "\n" + Designation(f.genre, f.ressource, f.nom);
      }
      patience->Avancer(1);
      // Leaving by the exception caught below, and not by a return, lets the window be hidden and
      // the files left out be named.
      if (patience->Interrompu()) throw EExceptionImpressionInterruption("Interruption impression utilisateur");
    }
  } catch (const EExceptionImpressionInterruption&) {
    // What was printed so far stays.
  } catch (const EExceptionImpressionAnnoncee& e) {
    // Hidden before the message so that the window does not stay up behind the box; the call after
    // the catches serves the other ways out.
    patience->Masquer();
    Alerter(e.what());
  }
  patience->Masquer();
  DireGrillesNonRegenerees(manques);
}

std::string TFicheHTML::Designation(TypeGenreRessource genre, uint32_t ressource, const std::string& nom) const {
  return DesignationGrille(source_, genre, ressource, nom);
}

// True means the caller must print nothing itself: the conversion was done, or was stopped by an
// error already told. False, also when the port is not set, lets the regeneration asked for go
// ahead.
bool TFicheHTML::ConvertirSite() {
  const auto& convertir = PortsPagesWeb().ConvertirSiteObsolete;
  if (!convertir) return false;
  // An announced print error ends the conversion as it ends a regeneration:
  // told, and nothing more printed on a site left half converted; the
  // conversion has named the files it left out.
  try {
    return convertir();
  } catch (const EExceptionImpressionAnnoncee& e) {
    Alerter(e.what());
    return true;
  }
}

// Works on the modified files of the three kinds, whatever the tab, the filter and the selection.
// The indexes are read afresh because `index_` holds only the kind shown.
void TFicheHTML::RegenererTout() {
  if (!ConvertirSite()) {
    std::vector<TFichierARegenerer> fichiers;
    for (TypeGenreRessource g : kGenres) {
      if (NombreGrillesModifiees(dossier_, source_, g) == 0) continue;
      const std::vector<TFichierARegenerer> modifies = FichiersModifies(LireIndex(dossier_, source_, true, g));
      fichiers.insert(fichiers.end(), modifies.begin(), modifies.end());
    }
    Executer(fichiers);
  }
  Charger();
}

void TFicheHTML::RegenererSelection() {
  const std::vector<size_t> choisis = RecordsSelectionnes();
  if (choisis.empty()) return;
  // `choisis` holds positions in `index_`, so the list of files must be made before Charger
  // replaces it.
  if (!ConvertirSite()) Executer(FichiersARegenerer(index_, choisis, source_));
  Charger();
}

void TFicheHTML::SupprimerSelection() {
  const std::vector<size_t> choisis = RecordsSelectionnes();
  if (choisis.empty()) return;
  const std::string question = EcrWebVoulezVousVraimentSupprimer.Texte() + " " +
                               (choisis.size() == 1 ? EcrWebFichierSélectionné : EcrWebFichiersSélectionnés).Texte();
  // Refusal is the default button, and any answer but yes leaves the files alone.
  if (AfficherBoiteDeDialogue(true, question, EcrWebTitre.Texte(), false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                              GB_Confirmation) != BD_ReponseOui)
    return;
  IPtr<IProgression> patience = CreerPatienceSkinnee(EcrWebMiseAJourPageHTML.Texte(), 0);
  patience->SetValeurMin(0);
  patience->SetValeurMax(uint32_t(choisis.size()));
  patience->Afficher();
  std::string restees;
  for (size_t r : choisis) {
    const TypeFichierWeb& f = index_[r];
    if (!SupprimerFichierGrille(dossier_, genre_, f.nom)) restees += "\n" + Designation(f.genre, f.ressource, f.nom);
    patience->Avancer(1);
  }
  // The pages are written once, after the last deletion, and also when some files stayed, so that
  // they match what is left in the folder.
  const bool site = GenererSite(cheminIndex_, genre_, TextesSiteDuJour(), source_);
  patience->Masquer();
  // The timetables that stay are named, the others gone: the planner sees
  // which part of the deletion was done.
  if (!restees.empty()) Alerter(EcrWebSuppressionsImpossibles.Texte() + restees);
  if (!site) Alerter(GestionDossierHTML_RS_EchecCreation.Texte());
  // Comes after the messages and the loop, which use records of the old `index_`; reading the
  // folder again brings back the files that stayed.
  Charger();
}

// The kind's folder name also names its page: with a folder named X and an index page index.htm,
// X.htm beside it is opened. An unknown kind or a port that is not set does nothing.
void TFicheHTML::Visualiser() {
  const TypeGenreSite* site = GenreSite(genre_);
  if (!site || !PortsPagesWeb().Ouvrir) return;
  // The kind page beside the index page, with the index page's extension.
  const std::filesystem::path index(cheminIndex_);
  PortsPagesWeb().Ouvrir((std::filesystem::path(dossier_) / (std::string(site->dossier) + index.extension().string())).string());
}

}  // namespace vt
