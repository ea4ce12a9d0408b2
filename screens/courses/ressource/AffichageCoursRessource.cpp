/*
 * Shows the courses of the chosen teachers, diplomas, students or groups over a period, either in
 * date order or accumulated in five levels that fold. AfficherRessources drives a refresh: the
 * period is read from the working weeks, the rows are computed into lignes_, then RemplirListe
 * picks the visible ones into affichees_, which holds indexes into lignes_. Any recomputation must
 * therefore be followed by RemplirListe before the list reads a row. Selecting rows loads their
 * courses into the course sheet, and remplissage_ separates selections made by the code from those
 * of the user. The display mode and options are read from the user's settings at each use.
 */
#include "screens/courses/ressource/AffichageCoursRessource.h"

#include <QComboBox>
#include <QDate>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPainter>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

#include "screens/courses/actions/ReglesEtatCours.h"

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/matieres/SupMatiere.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/text/Textes.h"
#include "screens/courses/actions/ChoixEtatsCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/ressource/DetailMatieresPerso.h"
#include "screens/courses/ressource/ParametresCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SaisieDate.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

VT_TEXTE(SupConstDu, "du")
VT_TEXTE(SupConstAu, "au")
inline const TChaineRessource AffichageCoursRessource_SupConstEnseignant1{"SupConstEnseignant1", "Enseignant"};
// The names written out here carry the screen's prefix in C++ only; the key inside the braces has
// none.
inline const TChaineRessource AffichageCoursRessource_SupConstDiplome2{"SupConstDiplome2", "Diplôme"};
inline const TChaineRessource AffichageCoursRessource_SupConstMatière2{"SupConstMatière2", "Matière"};
VT_TEXTE(SupConstSalle1, "Salle")
VT_TEXTE(SupConstTotal1, "Total")
inline const TChaineRessource AffichageCoursRessource_SupConstType1{"SupConstType1", "Type"};
VT_TEXTE(SupConstPlace1, "Place")
VT_TEXTE(SupConstDurée, "Durée")
inline const TChaineRessource AffichageCoursRessource_SupConstPond_2{"SupConstPond_2", "Pond."};
inline const TChaineRessource AffichageCoursRessource_EcrAffCoursDeRessourceEt{"EcrAffCoursDeRessourceEt", "Ét."};
VT_TEXTE(SupColonHSCourt, "HS")
VT_TEXTE(EcrAffRessourceTitreEtudiants, "Étudiants")
VT_TEXTE(SupConstServices, "Services")
VT_TEXTE(SupConstRecapitulatifCours, "Récapitulatif des cours")
VT_TEXTE(EcrAffCoursDeRessourceCoursParOrdreChrono, "Cours par ordre chronologique")
VT_TEXTE(EcrAffCoursDeRessourceAucuneSelectionProf, "Sélectionnez un ou plusieurs enseignants")
VT_TEXTE(EcrAffCoursDeRessourceAucuneSelectionClasse, "Sélectionnez un ou plusieurs diplômes")
VT_TEXTE(EcrAffCoursDeRessourceAucuneSelectionEleve, "Sélectionnez un ou plusieurs étudiants")
VT_TEXTE(EcrAffCoursDeRessourceAucuneSelectionGroupe, "Sélectionnez un ou plusieurs regroupements")
VT_TEXTE(EcrAffCoursDeRessourceInverserLesColonnes, "Intervertir les colonnes %s et %s")
VT_TEXTE(EcrAffCoursDeRessourceElements, "%d éléments")
VT_TEXTE(EcrAffCoursDeRessourceHorsDecompte, "Hors décompte")
VT_TEXTE(SupAffCoursDeRessourceEtSesParties, "et ses parties")
VT_TEXTE(EcrAffCoursDeRessourceHintApportEcart, "Écart entre le total et la durée attendue")
VT_TEXTE(EcrAffCoursDeRessourceHintPond, "Écart entre la durée pondérée et la durée")
VT_TEXTE(EcrAffCoursDeRessourceHintTotal, "Durée pondérée")
// The column lists already give this key its text.
inline const TChaineRessource CoursRessource_SupConstEcart1{"SupConstEcart1", "Ecart"};
// The level buttons' hints: "Cumuler par" and the groupings down to the level.
VT_TEXTE(EcrAffCoursDeRessourceCumulerPar, "Cumuler par")
inline const TChaineRessource CoursRessource_SupConstEnseignantMin{"SupConstEnseignantMin", "enseignant"};
// These lower-case words go inside the sentence built by DonnerHintsNiveaux; the capitalised ones
// above serve as column titles.
inline const TChaineRessource CoursRessource_SupConstDiplome1{"SupConstDiplome1", "diplôme"};
inline const TChaineRessource CoursRessource_SupConstEtudiant{"SupConstEtudiant", "étudiant"};
inline const TChaineRessource CoursRessource_SupConstRegroupement{"SupConstRegroupement", "regroupement"};
inline const TChaineRessource CoursRessource_EcrImportTypologiesS{"EcrImportTypologiesS", "typologie"};
inline const TChaineRessource CoursRessource_SupConstMatiereMin{"SupConstMatiereMin", "matière"};
VT_TEXTE(SupConstDetailDesSeancesMin, "détail des séances")
// The ghost of a dragged session row.
inline const TChaineRessource CoursRessource_SupConstSelection2{"SupConstSélection2", "Sélection"};

namespace {

// Tests the column's key, not its title, so "DureeTotale", "ApportDuree" and "CursusEcart" all
// match. The answer decides both the narrow width in DeclarerColonnes and the right alignment in
// DessinerCellule, so a new key holding either word gets both.
bool EstColonneDeDuree(const std::string& c) {
  return c.find("Duree") != std::string::npos || c.find("Ecart") != std::string::npos;
}

// The display built last. Its destructor clears the pointer only while it still points to itself,
// so an older display destroyed later leaves the newer one registered.
TFicheAffichageCoursDeRessource* instance = nullptr;
// Set by the level buttons, kept until the program stops and stored for the user.
int32_t niveauDeploiement = -1;

// Each "%s" of the translated text takes the next value, in order.
QString Formater(QString texte, const QStringList& valeurs) {
  // The search resumes after the inserted value, so a value that itself contains "%s" is not taken
  // for a placeholder. Values beyond the last "%s" are dropped, and placeholders without a value
  // stay as they are.
  qsizetype depuis = 0;
  for (const QString& v : valeurs) {
    const qsizetype i = texte.indexOf(QStringLiteral("%s"), depuis);
    if (i < 0) break;
    texte.replace(i, 2, v);
    depuis = i + v.size();
  }
  return texte;
}

// Gives the level from 0 (resources) to 4 (sessions). The negative start value means "not read
// yet": the stored setting is read once, capped at 4, and afterwards the level set by
// CliquerNiveau is used.
int32_t NiveauDeploiement() {
  if (niveauDeploiement < 0) niveauDeploiement = std::min<int32_t>(ParametresUtilisateur().NiveauCoursDeRessource(), 4);
  return niveauDeploiement;
}

TDateTime DateDuJour(int32_t semaine, int32_t rang) { return DateJourPeriode(semaine, rang); }

// Day 0 is 30 December 1899 and the cast drops the time of day: 2.75 gives 1 January 1900.
QDate VersQDate(TDateTime d) { return QDate(1899, 12, 30).addDays(static_cast<qint64>(d)); }

QString Noms(const std::vector<uint32_t>& ressources) {
  QStringList noms;
  for (uint32_t r : ressources) noms << QString::fromStdString(NomRessource(r));
  return noms.join(", ");
}

// The level colours of the list: the skin's, darkest for the resources, or
// without skin four blues from dark to light.
QColor CouleurNiveau(const TKvdCustomAbstractList* liste, int niveau) {
  const TQLSkinListe* l = TQLSkinListe::ListeSkinneeDe(liste);
  // The skin's shades run the other way from the levels: level 0 asks for shade 5 of 5 and level 3
  // for shade 2. Levels outside 0 to 3 are brought back to the nearest one.
  if (l && l->EstSkinnee()) return VersQColor(TQLSkinListe::CouleurNiveau(liste, 5 - std::clamp(niveau, 0, 3), 5));
  static const QColor couleurs[4] = {QColor(0x31, 0x58, 0x9C), QColor(0xA9, 0xC4, 0xEB), QColor(0xD3, 0xE1, 0xF5),
                                     QColor(0xEA, 0xF1, 0xFB)};
  return couleurs[std::clamp(niveau, 0, 3)];
}

}  // namespace

// The rank counts working days only, from 0. JourDIndice turns it into the real day of the week
// before the date is reckoned from the first date of the timetable, so a day off inside the week
// does not shift the result.
double DateJourPeriode(int32_t semaine, int32_t rang) {
  return TJourVT::DateJourSemaine(TTempsVT::JoursOuvres().JourDIndice(rang), semaine, TTempsVT::PremiereDate());
}

// Makes a click on a cell act on its row by using the column's edit hook. The callback receives
// the row without the fixed title rows, counted from 0, and must check it, since it runs later
// than the click.
void BasculerLigneAuModifier(TInfoColonneCallbacks& colonne, QObject* contexte,
                             std::function<void(int32_t ligne)> basculer) {
  colonne.Modifiable = true;
  colonne.SurModifier = [contexte, basculer = std::move(basculer)](TKvdCustomAbstractList* liste, int32_t,
                                                                    int32_t aRow, TypeToucheDeValidation&,
                                                                    bool& continuer) {
    // No edit follows: the cell only serves as a button.
    continuer = false;
    const int32_t ligne = aRow - liste->FixedRows();
    // The callback may refill the list, which must not happen while the list is still inside its
    // own edit handler, so the call waits for the event loop. Qt drops it if the context object is
    // destroyed first.
    QMetaObject::invokeMethod(contexte, [basculer, ligne] { basculer(ligne); }, Qt::QueuedConnection);
  };
}

// Item j of each box is the working day of rank j, in the first week for the start and in the last
// week for the end. Callers use the item's index directly as that rank, so nothing may be inserted
// or sorted here.
void RemplirJoursPeriode(QComboBox* debut, QComboBox* fin, int32_t premiereSemaine, int32_t derniereSemaine) {
  const QLocale francais = LocaleProgramme();
  debut->clear();
  fin->clear();
  for (int32_t j = 0; j < TTempsVT::JoursOuvres().Nombre(); ++j) {
    debut->addItem(francais.toString(VersQDate(DateDuJour(premiereSemaine, j)), QLocale::LongFormat));
    fin->addItem(francais.toString(VersQDate(DateDuJour(derniereSemaine, j)), QLocale::LongFormat));
  }
}

// The parent owns the button and is also the context of the connection, so the callback is no
// longer called once the parent is gone.
QToolButton* CreerBoutonParametres(QWidget* parent, std::function<void()> ouvrir) {
  auto* bouton = new QToolButton(parent);
  bouton->setText(QStringLiteral("..."));
  bouton->setObjectName(QStringLiteral("BoutonParametres"));
  bouton->setFixedSize(20, 20);
  QObject::connect(bouton, &QToolButton::clicked, parent, std::move(ouvrir));
  return bouton;
}

TFicheAffichageCoursDeRessource* TFicheAffichageCoursDeRessource::Instance() { return instance; }

TFicheAffichageCoursDeRessource::TFicheAffichageCoursDeRessource(QWidget* parent, int32_t genreListe, TSource source)
    : QWidget(parent), genre_(genreListe), source_(std::move(source)) {
  instance = this;
  // Without a source given by the caller, the courses are read by LireCoursRessource.
  // CalculerLignes calls the source without testing it again, so it must be set here.
  if (!source_) source_ = LireCoursRessource;
  // The function giving the parts of a resource; PartiesAjoutees consults it for genre 4 only.
  parties_ = PartiesNonObligatoires;
  const auto& p = ParametresUtilisateur();
  // Stored only for the accumulated display by typology with the cursus
  // option; otherwise the other resources come first.
  inverse_ = (Cumul() && (p.ColonnesCoursDeRessource() & 8)) ? p.InverserCoursDeRessource() : true;
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setFixedHeight(24);
  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setWordWrap(true);
  // The genre decides what the display is about throughout this class: 3 for teachers, 4 for
  // diplomas, 5 for students, anything else for groups.
  switch (genre_) {
    case 3: message_->setText(Q(EcrAffCoursDeRessourceAucuneSelectionProf)); break;
    case 4: message_->setText(Q(EcrAffCoursDeRessourceAucuneSelectionClasse)); break;
    case 5: message_->setText(Q(EcrAffCoursDeRessourceAucuneSelectionEleve)); break;
    default: message_->setText(Q(EcrAffCoursDeRessourceAucuneSelectionGroupe)); break;
  }
  labelDu_ = new QLabel(Q(SupConstDu), this);
  labelAu_ = new QLabel(Q(SupConstAu), this);
  comboDebut_ = new QComboBox(this);
  comboFin_ = new QComboBox(this);
  connect(comboDebut_, &QComboBox::activated, this, [this](int i) { ChoisirJourDebut(i); });
  connect(comboFin_, &QComboBox::activated, this, [this](int i) { ChoisirJourFin(i); });
  boutonInverser_ = new QToolButton(this);
  boutonInverser_->setText(QStringLiteral("⇄"));
  boutonInverser_->setFixedSize(21, 21);
  // For teachers this reads "Intervertir les colonnes Matière et Diplôme"; for the other genres
  // the second name is "Enseignant".
  boutonInverser_->setToolTip(Formater(Q(EcrAffCoursDeRessourceInverserLesColonnes),
                                       {Q(AffichageCoursRessource_SupConstMatière2), genre_ == 3 ? Q(AffichageCoursRessource_SupConstDiplome2) : Q(AffichageCoursRessource_SupConstEnseignant1)}));
  connect(boutonInverser_, &QToolButton::clicked, this, [this] { Inverser(); });
  parametres_ = CreerBoutonParametres(this, [this] { OuvrirParametres(); });
  parametres_->setToolTip(Q(EcrAffCoursDeRessourcesParametreListeCours));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeCoursRessource"));
  TKvdStringList* l = liste_->Liste();
  // A row folds or unfolds the rows under it.
  PreparerListeDepliable(l);
  l->SetFixedRows(1);
  // Nothing sorts these rows: their order is the display's.
  liste_->SetNombreTris(0);
  liste_->LibelleExtraction().SetVisible(false);
  // The button number runs from 1 to 5, one more than the level it stands for.
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { CliquerNiveau(s->NiveauCourant()); };
  // A list row can be reached only if a computed row stands behind it, which leaves out the title
  // and anything past the last row.
  liste_->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
    return LigneAffichee(c.Y - s->Liste()->FixedRows()) != nullptr;
  };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurParseur = [](TQLSkinListe*, const QString&) { return 0; };
  // The code also changes the selection while it fills the list. Without this test each of those
  // changes would reload the course sheet.
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!remplissage_) SurSelection();
  };
  // Only session rows, level 4, name a ghost when dragged; a grouping row gives an empty text.
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t r) {
    const TLigneCoursRessource* ligne = LigneAffichee(r - s->Liste()->FixedRows());
    return ligne && ligne->niveau == 4 ? Q(CoursRessource_SupConstSelection2) : QString();
  };
  // A cell's hint: its text when its column cuts it; the out-of-count text
  // and a state's label always.
  liste_->ShowHint = true;
  // The list gives the column by its displayed place, and the user may have moved it. It is
  // brought back to its declared number, then to an index from 0 into colonnes_. Row 0 is the
  // title, hence the 1 taken from the row.
  liste_->SurAccederHint = [this](TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    const int32_t k = liste_->ColonneAffichee(int32_t(colonne)) - 1;  // declared from 1
    if (k < 0 || size_t(k) >= colonnes_.size()) return QString();
    nomCol = QString::fromStdString(colonnes_[size_t(k)]);
    return BulleAffichee(int32_t(ligne) - 1, k);
  };
  liste_->SurAutoriserHint = [this](TQLSkinListe*, uint32_t ligne, const QString& nomCol) {
    const TLigneCoursRessource* l = LigneAffichee(int32_t(ligne) - 1);
    return l && (l->horsDecompte || (nomCol == QLatin1String("Etat") && l->niveau >= 3));
  };
  // The titles' hints, and a long press on a subject that opens the box of
  // personalised subjects.
  appuiMatieres_ = CreerAppuiMatieres();
  l->viewport()->installEventFilter(this);
  // Without tracking, Qt sends mouse moves only while a button is held, and hovering over a title
  // would go unnoticed.
  l->viewport()->setMouseTracking(true);
  DeclarerColonnes();
}

TFicheAffichageCoursDeRessource::~TFicheAffichageCoursDeRessource() {
  if (instance == this) instance = nullptr;
}

// Read from the settings at each call, so the mode can change between two refreshes.
// AfficherRessources compares it with cumulConstruit_ to notice that.
bool TFicheAffichageCoursDeRessource::Cumul() const {
  return ParametresUtilisateur().TypeAffichageCoursDeRessource() == 1;
}

// Students get the bare width and the other genres 60 pixels more: 640 against 700 in the small
// size. The height is all that is available.
QSize TFicheAffichageCoursDeRessource::CalculerDimensions(TClasseTaille taille, const QRect& disponible,
                                                          bool& sansSeparateur) {
  sansSeparateur = false;
  const int32_t largeur = taille == TClasseTaille::Petite ? 640 : taille == TClasseTaille::Moyenne ? 760 : 900;
  return {genre_ == 5 ? largeur : largeur + 60, disponible.height()};
}

void TFicheAffichageCoursDeRessource::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  DisposerElements();
}

// Prepares the display without filling it: the rows come with the next AfficherRessources.
// Forgetting the resources built last makes that call see a change, even for the same selection,
// and start with no course selected.
void TFicheAffichageCoursDeRessource::Afficher() {
  ressourcesConstruites_.clear();
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  DeclarerColonnes();
}

void TFicheAffichageCoursDeRessource::Masquer() {
  ressourcesConstruites_.clear();
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
}

// Reads the resources from the current list's selection. Code 1 also declares the columns again.
// With no current list or nothing selected, the empty result leads to the message asking for a
// selection.
void TFicheAffichageCoursDeRessource::Actualiser(int32_t code) {
  // The list selects display links (students apart): their resources are shown.
  std::vector<uint32_t> ressources;
  // Several links can lead to the same resource, for instance two selected lines for one teacher.
  // Each resource is kept once, in the order of the selection, and links that give 0 are skipped.
  if (IAffichageListe* liste = AffichageListeCourant())
    for (uint32_t item : liste->LireSelection())
      if (const uint32_t r = ElementDeLaListe(uint8_t(liste->GenreListe()), item);
          r && std::find(ressources.begin(), ressources.end(), r) == ressources.end())
        ressources.push_back(r);
  AfficherRessources(ressources, code == 1);
}

// Runs a whole refresh. The period comes first because the computation reads it, then the columns
// if asked, the rows, and last the list.
void TFicheAffichageCoursDeRessource::AfficherRessources(const std::vector<uint32_t>& ressources, bool colonnes) {
  ressources_ = ressources;
  // Must be worked out before the next two lines overwrite what it compares with.
  const bool change = ressources_ != ressourcesConstruites_ || Cumul() != cumulConstruit_;
  ressourcesConstruites_ = ressources_;
  cumulConstruit_ = Cumul();
  RemplirPeriode();
  if (colonnes) DeclarerColonnes();
  Reconstruire();
  // The same resources in the same mode keep their selected courses, which RemplirListe selects
  // again. For others the set is emptied before the fill, or rows of the former choice could be
  // selected in the new list.
  if (change) {
    coursSelectionnes_.clear();
    MasquerFicheCours();
  }
  RemplirListe();
}

void TFicheAffichageCoursDeRessource::RemplirPeriode() {
  semainesOuvrees_.clear();
  // Bit w of the mask stands for week w, and bit 0 is not read. A mask of 12, bits 2 and 3, gives
  // weeks 2 and 3; the vector stays in rising order, so its ends are the first and last working
  // weeks.
  const uint64_t ouvrees = ParametresUtilisateur().SemainesSelectionnees().Semaines();
  for (int32_t w = 1; w <= 62; ++w)
    if ((ouvrees >> w) & 1u) semainesOuvrees_.push_back(w);
  const int32_t jours = TTempsVT::JoursOuvres().Nombre();
  comboDebut_->clear();
  comboFin_->clear();
  const bool avecSemaines = !semainesOuvrees_.empty() && jours > 0;
  comboDebut_->setEnabled(avecSemaines);
  comboFin_->setEnabled(avecSemaines);
  // With no working week or no working day there is nothing to choose: the boxes stay empty and
  // disabled and the period returns to its default value.
  if (!avecSemaines) {
    periode_ = {};
    return;
  }
  RemplirJoursPeriode(comboDebut_, comboFin_, semainesOuvrees_.front(), semainesOuvrees_.back());
  // The weekday kept from the last build, else the last one.
  if (rangDebut_ < 0 || rangDebut_ >= jours) rangDebut_ = jours - 1;
  if (rangFin_ < 0 || rangFin_ >= jours) rangFin_ = jours - 1;
  // Only the weekday ranks survive from one build to the next. The days themselves are worked out
  // again, since the first and last working weeks may have changed.
  periode_ = {JourPeriode(semainesOuvrees_.front(), rangDebut_), JourPeriode(semainesOuvrees_.back(), rangFin_)};
  // The rebuilt pair goes through the same rule as an end day picked by the user.
  periode_ = ChoisirFin(periode_, periode_.fin);
  comboDebut_->setCurrentIndex(rangDebut_);
  comboFin_->setCurrentIndex(rangFin_);
}

void TFicheAffichageCoursDeRessource::ChoisirJourDebut(int32_t indice) { ChoisirJour(true, indice); }
void TFicheAffichageCoursDeRessource::ChoisirJourFin(int32_t indice) { ChoisirJour(false, indice); }

// Applies a day picked in either box. The rank passed in is only a request: the rule in
// ChoisirDebut or ChoisirFin gives the period kept, and the box is then set from that period.
void TFicheAffichageCoursDeRessource::ChoisirJour(bool debut, int32_t indice) {
  if (semainesOuvrees_.empty()) return;
  // The start is a day of the first working week, the end one of the last.
  const int32_t semaine = debut ? semainesOuvrees_.front() : semainesOuvrees_.back();
  periode_ = debut ? ChoisirDebut(periode_, JourPeriode(semaine, indice)) : ChoisirFin(periode_, JourPeriode(semaine, indice));
  int32_t& rang = debut ? rangDebut_ : rangFin_;
  // Days are numbered as seven per week plus the rank, so in week 10 day 72 has rank 2. The rank
  // is read back from the period because the rule may have kept another day than the one asked
  // for.
  rang = static_cast<int32_t>((debut ? periode_.debut : periode_.fin) - int64_t(semaine) * 7);
  QComboBox* combo = debut ? comboDebut_ : comboFin_;
  // A day kept from another week gives a rank outside the box, which then shows its first or last
  // item. The stored rank is not clamped; RemplirPeriode replaces one that is out of range by the
  // last working day.
  combo->setCurrentIndex(std::clamp(rang, 0, combo->count() - 1));
  Reconstruire();
  RemplirListe();
}

// Replaces every row, so the indexes in affichees_ and any pointer from LigneAffichee are out of
// date until RemplirListe has run.
void TFicheAffichageCoursDeRessource::Reconstruire() { lignes_ = CalculerLignes(ressources_, Cumul(), Inverse()); }

// Computes rows without touching what is displayed, so a caller may ask for another mode, order or
// period than the one on screen. Without a period argument the display's own period is used.
std::vector<TLigneCoursRessource> TFicheAffichageCoursDeRessource::CalculerLignes(
    const std::vector<uint32_t>& ressources, bool cumul, bool inverse, const TPeriode* periode) const {
  const auto& p = ParametresUtilisateur();
  TParametresCoursRessource parametres;
  parametres.cumul = cumul;
  // The inverted order exists only in the accumulated display, so the flag is dropped in the other
  // mode whatever the caller passes.
  parametres.inverse = cumul && inverse;
  parametres.niveauDeploiement = NiveauDeploiement();
  parametres.semainesOuvrees = p.SemainesSelectionnees().Semaines();
  parametres.debut = periode ? periode->debut : periode_.debut;
  parametres.fin = periode ? periode->fin : periode_.fin;
  parametres.joursParSemaine = TTempsVT::JoursOuvres().Nombre();
  parametres.compterJoursFeries = p.ComptabiliserJoursFeries();
  parametres.compterNonPlaces = p.CompterCoursNonPlaces();
  parametres.extraitsSeuls = p.ComptabiliserCoursExtraits();
  // Takes a week and a working-day rank and turns them into a date, because public holidays are
  // looked up by date.
  parametres.ferie = [](int32_t semaine, int32_t rang) { return EstJourFerie(DateDuJour(semaine, rang)); };
  // The expected values are read only when their columns show.
  const std::vector<std::string> colonnes =
      ColonnesCoursRessource(genre_, cumul, parametres.inverse, p.ColonnesCoursDeRessource());
  // The test uses the columns of the mode asked for, not colonnes_, which describes the mode on
  // screen.
  const auto montre = [&](const char* c) { return std::find(colonnes.begin(), colonnes.end(), c) != colonnes.end(); };
  if (montre("ApportDuree")) {
    // Copied into the callback by value, as the callback is called after this block has ended.
    const uint64_t semaines = parametres.semainesOuvrees;
    parametres.serviceAttendu = [semaines](uint32_t r) { return ServiceAttenduSecondes(r, semaines); };
  }
  if (montre("CursusDuree"))
    parametres.attendusMatieres = [this](uint32_t r) { return AttendusDuCursus(r, PartiesAjoutees(r)); };
  std::vector<TEntreeCoursRessource> entrees;
  // With no working week in the display, nothing is read unless the caller brings a period of its
  // own and the settings have weeks selected. The computation below then receives no entry.
  if (!semainesOuvrees_.empty() || (periode && parametres.semainesOuvrees))
    for (uint32_t r : ressources) {
      // The source knows resources only. A student's courses are therefore gathered by
      // LireCoursEleve, which is handed the same source.
      TEntreeCoursRessource e = genre_ == 5 ? LireCoursEleve(r, source_) : source_(r);
      // A diploma with parts becomes one entry: its own courses come first in the vector, followed
      // by those of each part, and the merged result replaces the moved entry.
      if (const std::vector<uint32_t> parties = PartiesAjoutees(r); !parties.empty()) {
        std::vector<TEntreeCoursRessource> parRessource{std::move(e)};
        for (uint32_t partie : parties) parRessource.push_back(source_(partie));
        e = FusionnerCoursDiplome(r, parRessource);
      }
      // In a teacher's services the option shows the diploma in place of its part. It changes only
      // the other resources of each course read here, before rows are grouped by them.
      if (genre_ == 3 && p.RattacherTdOptions())
        for (TCoursSource& c : e.cours) RattacherAuDiplome(c.autres, DiplomeDeLaPartie);
      entrees.push_back(std::move(e));
    }
  return ConstruireLignesCoursRessource(entrees, parametres);
}

// Rebuilds the list's columns from the genre, the mode, the order and the options. The index in
// colonnes_ is the declared rank from 0, while the list numbers its columns from 1; the hints, the
// drawing and the swap button all convert between the two.
void TFicheAffichageCoursDeRessource::DeclarerColonnes() {
  colonnes_ = ColonnesCoursRessource(genre_, Cumul(), Inverse(), ParametresUtilisateur().ColonnesCoursDeRessource());
  liste_->SupprimerColonnes();
  bool deuxLignes = false;
  for (size_t k = 0; k < colonnes_.size(); ++k) {
    const std::string& c = colonnes_[k];
    // The typology column is wide enough for a name only when accumulated; in date order it
    // shrinks to 18 pixels.
    const int32_t largeur = c == "DeploiementNiveau2" ? (Cumul() ? 60 : 18)
                            : c == "Etat"             ? 25
                            : c == "Place"            ? 110
                            : EstColonneDeDuree(c)    ? 54
                                                      : 92;
    const QString titre = TitreColonne(c);
    deuxLignes = deuxLignes || titre.contains('\n');
    auto* colonne = new TInfoColonneCallbacks(TypeChaineCourte30::De(c), largeur, 0, titre);
    colonne->ProcDessinerTitre = DessinerTitreLibelle;
    // Captured by value as the declared rank, so a column that has been moved still draws its own
    // content.
    const int32_t rang = int32_t(k);
    colonne->SurDessinerCellule = [this, rang](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                               TListKvdDrawState etat) {
      DessinerCellule(rang, liste, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected));
    };
    // Acting on a cell folds or unfolds the rows under its row.
    BasculerLigneAuModifier(*colonne, this, [this](int32_t ligne) { BasculerLigneAffichee(ligne); });
    liste_->AjouterInfoColonne(colonne);
  }
  // The title row must exist before its height can be set.
  TKvdStringList* l = liste_->Liste();
  if (l->RowCount() < 1) l->SetRowCount(1);
  // "Ecart" over "Apport" or "Cursus" takes two lines of title.
  l->SetHauteurLigne(0, deuxLignes ? 2 * l->fontMetrics().height() + 4 : 19);
  // Five level buttons in the accumulated display, none in date order, where rows do not fold.
  liste_->SetNombreNiveaux(Cumul() ? 5 : 0);
  DonnerHintsNiveaux();
}

void TFicheAffichageCoursDeRessource::DonnerHintsNiveaux() {
  if (!Cumul()) return;
  const QString ressource = genre_ == 3   ? Q(CoursRessource_SupConstEnseignantMin)
                            : genre_ == 4 ? Q(CoursRessource_SupConstDiplome1)
                            : genre_ == 5 ? Q(CoursRessource_SupConstEtudiant)
                                          : Q(CoursRessource_SupConstRegroupement);
  const QString autres = genre_ == 3 ? Q(CoursRessource_SupConstDiplome1) : Q(CoursRessource_SupConstEnseignantMin);
  QStringList parties{ressource, Q(CoursRessource_EcrImportTypologiesS), Q(CoursRessource_SupConstMatiereMin), autres,
                      Q(SupConstDetailDesSeancesMin)};
  // Follows the inverted order, in which the other resources are grouped above the subjects.
  if (Inverse()) std::swap(parties[2], parties[3]);
  // Button n names the first n groupings. For teachers in the normal order button 3 reads "Cumuler
  // par enseignant / typologie / matière"; inverted, it ends with "diplôme".
  for (int32_t n = 1; n <= 5; ++n)
    liste_->SetHintNiveau(n, Q(EcrAffCoursDeRessourceCumulerPar) + " " + QStringList(parties.mid(0, n)).join(" / "));
}

// Empty for every genre but diplomas, so callers can test the result alone without looking at the
// genre.
std::vector<uint32_t> TFicheAffichageCoursDeRessource::PartiesAjoutees(uint32_t r) const {
  return genre_ == 4 && parties_ ? parties_(r) : std::vector<uint32_t>{};
}

QString TFicheAffichageCoursDeRessource::NomPrincipal(uint32_t n) const {
  // The students' list selects students, whose names are not resources.
  return QString::fromStdString(genre_ == 5 ? NomEleve(n) : NomRessource(n));
}

// The main and the other resource swap titles with the genre: for teachers the other column is
// "Diplôme", elsewhere "Enseignant". A line break in a title makes DeclarerColonnes double the
// height of the title row. An unknown key gives an empty title.
QString TFicheAffichageCoursDeRessource::TitreColonne(const std::string& c) const {
  if (c == "RessourcePrincipale") return genre_ == 3 ? Q(AffichageCoursRessource_SupConstEnseignant1) : Q(AffichageCoursRessource_SupConstDiplome2);
  if (c == "RessourcePrincipaleEleve") return Q(EcrAffRessourceTitreEtudiants);
  if (c == "DeploiementNiveau2") return Q(AffichageCoursRessource_SupConstType1);
  if (c == "Matiere") return Q(AffichageCoursRessource_SupConstMatière2);
  if (c == "RessourceSecondaire") return genre_ == 3 ? Q(AffichageCoursRessource_SupConstDiplome2) : Q(AffichageCoursRessource_SupConstEnseignant1);
  if (c == "Salle") return Q(SupConstSalle1);
  if (c == "Etat") return Q(AffichageCoursRessource_EcrAffCoursDeRessourceEt);
  if (c == "Place") return Q(SupConstPlace1);
  if (c == "Duree") return Q(SupConstDurée);
  if (c == "DureePonderee") return Q(AffichageCoursRessource_SupConstPond_2);
  if (c == "DureeTotale") return Q(SupConstTotal1);
  if (c == "ApportDuree" || c == "CursusDuree") return Q(SupConstDurée);
  if (c == "ApportEcart") return Q(CoursRessource_SupConstEcart1) + "\n" + Q(SupConstApport1);
  if (c == "CursusEcart") return Q(CoursRessource_SupConstEcart1) + "\n" + Q(SupFamille_SupConstCursus1);
  return {};
}

QString TFicheAffichageCoursDeRessource::BulleTitre(const std::string& c) const {
  if (c == "DureePonderee") return Q(EcrAffCoursDeRessourceHintPond);
  if (c == "DureeTotale") return Q(EcrAffCoursDeRessourceHintTotal);
  return c == "ApportEcart" || c == "CursusEcart" ? Q(EcrAffCoursDeRessourceHintApportEcart) : QString();
}

QString TFicheAffichageCoursDeRessource::TexteCellule(const TLigneCoursRessource& l, const std::string& c) const {
  return TexteCelluleMode(l, c, Cumul(), Inverse());
}

// Takes the mode as arguments instead of reading the settings, so rows from CalculerLignes can be
// written in a mode other than the one on screen. The mode must be the one the rows were computed
// with, since it decides what each level means.
QString TFicheAffichageCoursDeRessource::TexteCelluleMode(const TLigneCoursRessource& l, const std::string& c,
                                                          bool cumul, bool inverseDemande) const {
  const bool inverse = cumul && inverseDemande;
  // The level from which a column writes its value in the accumulated display.
  const int niveauMatiere = cumul ? (inverse ? 3 : 2) : 0;
  // When accumulated, level 0 is the resource, 1 the typology, 2 the subject, 3 the other
  // resources and 4 the session; inverted, 2 and 3 change places. A level 2 row thus names its
  // subject but leaves the other resources blank, and the reverse when inverted.
  const int niveauAutres = cumul ? (inverse ? 2 : 3) : 0;
  // Out-of-count rows show "HS" instead of a duration, except at level 3, which still writes its
  // own duration.
  const bool hs = l.horsDecompte && l.niveau != 3;
  if (c == "RessourcePrincipale" || c == "RessourcePrincipaleEleve") return NomPrincipal(l.principale);
  if (c == "DeploiementNiveau2") {
    if (l.niveau < 1) return {};
    std::string nom;
    // A grouping of 0 or one that cannot be named leaves the name empty, and the cell then says
    // "Aucun".
    if (l.regroupement) NomTypologieCours(l.regroupement, nom);
    return nom.empty() ? Q(SupConstAucun1) : QString::fromStdString(nom);
  }
  if (c == "Matiere") {
    if (l.niveau < niveauMatiere || (!cumul && l.niveau == 0)) return {};
    TypeMatiereXi m{};
    return TMatiere::Lire(l.matiere, m) ? QString::fromStdString(m.Libelle.Texte()) : QString();
  }
  if (c == "RessourceSecondaire") {
    if (l.niveau < niveauAutres || (!cumul && l.niveau == 0)) return {};
    // In the inverted order the other resources head a group, so a group without any needs a name.
    // In the normal order the cell stays blank.
    if (l.autres.empty()) return inverse ? Q(SupConstAucun1) : QString();
    return Noms(l.autres);
  }
  if (c == "Salle") return l.niveau >= 3 ? Noms(l.salles) : QString();
  if (c == "Etat") return {};  // drawn as the state's picture
  if (c == "Place") {
    // Only a session row has a date of its own, and a mobile course has none to show.
    if (l.niveau != 4 || l.mobile || semainesOuvrees_.empty()) return {};
    // The inverse of the day numbering used for the period: in week 10, date 73 is the working day
    // of rank 3.
    const int32_t rang = static_cast<int32_t>(l.date - int64_t(l.semaine) * 7);
    const QDate d = VersQDate(DateDuJour(l.semaine, rang));
    // A session with a day but no placed hour shows the day alone.
    if (!l.placee) return LocaleProgramme().toString(d, QStringLiteral("dd/MM"));
    // Keeps the division below valid if the grid has no place in a day.
    const uint32_t parJour = std::max<uint32_t>(PlacesParJour(), 1);
    // The remainder is the place within its day: with 24 places a day, place 50 is slot 2 and
    // LibelleHeure receives 4, as it is given twice the slot.
    return LocaleProgramme().toString(d, QStringLiteral("ddd dd/MM ")) +
           QString::fromStdString(LibelleHeure(2 * (l.place % parJour)));
  }
  if (c == "Duree") return hs ? Q(SupColonHSCourt) : QString::fromStdString(TexteDureeSecondes(l.duree));
  if (c == "DureePonderee") {
    // With 3600 seconds of teaching weighted to 5400, the cell shows 1800 seconds with a plus
    // sign. Equal values leave it blank, so only courses whose weighting matters stand out.
    const int64_t ecart = l.dureePonderee - l.duree;
    return ecart == 0 ? QString() : QString(ecart > 0 ? "+" : "") + QString::fromStdString(TexteDureeSecondes(ecart));
  }
  if (c == "DureeTotale") return QString::fromStdString(TexteDureeSecondes(l.dureePonderee));
  // Unlike the duration above, level 3 says "HS" here too, while a session row shows its expected
  // value.
  if (c == "ApportDuree" || c == "CursusDuree")
    return l.horsDecompte && l.niveau < 4 ? Q(SupColonHSCourt) : QString::fromStdString(TexteDureeSecondes(l.attendu));
  if (c == "ApportEcart" || c == "CursusEcart") {
    // Only the grouping levels 1 to 3 say "HS"; the resource row keeps its gap even when it is out
    // of count.
    if (l.horsDecompte && l.niveau >= 1 && l.niveau <= 3) return Q(SupColonHSCourt);
    // With nothing expected a gap has no meaning, so the cell is blank instead of repeating the
    // whole duration.
    return l.attendu == 0 ? QString() : QString::fromStdString(TexteDureeSecondes(l.ecart));
  }
  return {};
}

// Brings the list in line with lignes_ and must follow each change to them. It also decides
// between the message and the list, and rebuilds the title.
void TFicheAffichageCoursDeRessource::RemplirListe() {
  const bool aucune = ressources_.empty();
  message_->setVisible(aucune);
  titre_->setVisible(!aucune);
  liste_->setVisible(!aucune);
  labelDu_->setVisible(!aucune);
  labelAu_->setVisible(!aucune);
  comboDebut_->setVisible(!aucune);
  comboFin_->setVisible(!aucune);
  parametres_->setVisible(!aucune);
  // Shown only where swapping makes sense: accumulated, and not for diplomas with option 8, the
  // same case in which Inverser does not store the order.
  boutonInverser_->setVisible(!aucune && Cumul() && !(genre_ == 4 && (ParametresUtilisateur().ColonnesCoursDeRessource() & 8)));
  QString titre = Cumul() ? (genre_ == 3 ? Q(SupConstServices) : Q(SupConstRecapitulatifCours))
                          : Q(EcrAffCoursDeRessourceCoursParOrdreChrono);
  // Three teachers in the accumulated display give "3 éléments - Services"; a single resource is
  // named instead, with "et ses parties" when its parts are counted in.
  if (ressources_.size() > 1)
    titre = Q(EcrAffCoursDeRessourceElements).replace(QStringLiteral("%d"), QString::number(ressources_.size())) +
            " - " + titre;
  else if (ressources_.size() == 1)
    titre = NomPrincipal(ressources_.front()) +
            (PartiesAjoutees(ressources_.front()).empty() ? QString() : " " + Q(SupAffCoursDeRessourceEtSesParties)) +
            " - " + titre;
  // Kept whole because DisposerElements cuts it to the room left, and a wider window must be able
  // to show more of it.
  titreComplet_ = titre;

  // Emptying the selection and resizing the list must not pass for a choice of the user, which
  // would clear the courses about to be selected again.
  remplissage_ = true;
  // Rows hidden under a folded one are left out, so a position in the list differs from an index
  // in lignes_.
  affichees_ = LignesAffichees(lignes_);
  liste_->ViderSelection();
  liste_->InitialiserNombreLignes(static_cast<int32_t>(affichees_.size()), 0, 0);
  liste_->SetNiveauCourant(NiveauDeploiement() + 1);
  remplissage_ = false;
  // The courses of the sheet stay selected after a rebuild.
  SelectionnerLignesDesCours();
  liste_->Liste()->viewport()->update();
  DisposerElements();
  // The columns' places are known once the list has laid itself out: the
  // swap button between its two columns follows then.
  QTimer::singleShot(0, this, [this] { DisposerElements(); });
}

// Takes a row from 0, without the title row, and gives null outside the list, which the callers
// rely on for their range check. The pointer leads into lignes_ and must not be kept across
// Reconstruire.
const TLigneCoursRessource* TFicheAffichageCoursDeRessource::LigneAffichee(int32_t ligneAffichee) const {
  return ligneAffichee >= 0 && size_t(ligneAffichee) < affichees_.size() ? &lignes_[affichees_[size_t(ligneAffichee)]]
                                                                          : nullptr;
}

QString TFicheAffichageCoursDeRessource::TexteAffiche(int32_t ligneAffichee, int32_t colonne) const {
  const TLigneCoursRessource* l = LigneAffichee(ligneAffichee);
  return l && colonne >= 0 && size_t(colonne) < colonnes_.size() ? TexteCellule(*l, colonnes_[size_t(colonne)])
                                                                  : QString();
}

// Only the state column has pictures, and only from level 3 down. An empty image tells
// DessinerCellule to write text instead.
QImage TFicheAffichageCoursDeRessource::ImageAffichee(int32_t ligneAffichee, int32_t colonne) const {
  const TLigneCoursRessource* l = LigneAffichee(ligneAffichee);
  if (!l || colonne < 0 || size_t(colonne) >= colonnes_.size() || colonnes_[size_t(colonne)] != "Etat" || l->niveau < 3)
    return {};
  return ImageColonne(ImageEtatCours(l->etat));
}

// The out-of-count hint comes before all others, whatever the column.
QString TFicheAffichageCoursDeRessource::BulleAffichee(int32_t ligneAffichee, int32_t colonne) const {
  const TLigneCoursRessource* l = LigneAffichee(ligneAffichee);
  if (!l || colonne < 0 || size_t(colonne) >= colonnes_.size()) return {};
  if (l->horsDecompte) return Q(EcrAffCoursDeRessourceHorsDecompte);
  if (colonnes_[size_t(colonne)] == "Etat") return l->niveau >= 3 ? QString::fromStdString(LibelleEtatCours(l->etat)) : QString();
  // The list shows it only when the column cuts it.
  return TexteAffiche(ligneAffichee, colonne);
}

// Draws one cell from the declared rank of its column, while the level colours depend on where
// that column is currently displayed.
void TFicheAffichageCoursDeRessource::DessinerCellule(int32_t colonne, TKvdCustomAbstractList* liste, int32_t aRow,
                                                      const QRect& rect, bool selectionnee) const {
  QPainter* p = liste->Canvas();
  const int32_t ligne = aRow - liste->FixedRows();
  const TLigneCoursRessource* l = LigneAffichee(ligne);
  if (!p || !l || size_t(colonne) >= colonnes_.size()) return;
  const std::string& c = colonnes_[size_t(colonne)];
  // Where the column shows (0 the first): a level paints the cells from its
  // own column on, the cells left of it written in grey when accumulated,
  // the resource rows in white.
  const int32_t position = liste_->PositionAffichageColonne(colonne + 1) - 1;
  p->save();
  // A selected row keeps the background and pen it arrives with, so the level colours do not hide
  // the selection.
  if (!selectionnee) {
    // With three levels above it, a level 3 row leaves its first three cells unpainted and is
    // coloured from the fourth on. Session rows, level 4, are never filled here.
    if (l->niveau < 4 && position >= l->niveau) p->fillRect(rect, CouleurNiveau(liste, l->niveau));
    if (l->niveau == 0) p->setPen(Qt::white);
    else if (Cumul() && position < l->niveau) p->setPen(Qt::gray);
    else p->setPen(Qt::black);
  }
  QFont f = p->font();
  f.setBold(l->niveau != 4);  // rows without a course of their own
  p->setFont(f);
  if (const QImage image = ImageAffichee(ligne, colonne); !image.isNull()) {
    p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2),
                 image);
  } else {
    QRect zone = rect;
    if (c == "Matiere" && LigneAvecMatieresPerso(ligne)) {
      // The picture at the cell's right tells that a press shows the detail.
      const QImage deployer = ImageColonne("DeployerDetailLigneFerme");
      p->drawImage(QPoint(rect.right() - deployer.width() - 1, rect.top() + (rect.height() - deployer.height()) / 2),
                   deployer);
      // The text stops short of the picture, so a long subject is not written over it.
      zone.setRight(rect.right() - deployer.width() - 3);
    }
    DessinerTexteAvecMarges(*p, zone, TexteAffiche(ligne, colonne), 3, 3,
                            EstColonneDeDuree(c) ? Qt::AlignRight : Qt::AlignLeft);
  }
  p->restore();
}

// Reloads the course sheet from the selected rows. Grouping rows carry no course and add nothing,
// so selecting only those leaves the sheet hidden.
void TFicheAffichageCoursDeRessource::SurSelection() {
  MasquerFicheCours();
  coursSelectionnes_.clear();
  for (int32_t s = 1; s <= liste_->NombreSelections(); ++s)
    if (const TLigneCoursRessource* l = LigneAffichee(int32_t(liste_->LigneSelectionnee(s)) - 1); l && l->cours)
      coursSelectionnes_.insert(l->cours);
  // The sheet is emptied for the working weeks before the courses are added to it one by one.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : coursSelectionnes_) FicheCours().ChargerCours(c, true, false);
  if (!coursSelectionnes_.empty()) AfficherFicheCours(true);
  // Every shown row of those courses is selected with them.
  SelectionnerLignesDesCours();
}

// Adds the rows of the selected courses to the list's selection. A course may have several rows,
// one for each session, and they are kept selected together.
void TFicheAffichageCoursDeRessource::SelectionnerLignesDesCours() {
  if (coursSelectionnes_.empty()) return;
  // Adding a selection could call SurSelection, which calls this method again; the flag stops that
  // loop. It is put back to false at the end, so RemplirListe finishes its own filling before
  // calling here.
  remplissage_ = true;
  for (size_t i = 0; i < affichees_.size(); ++i)
    if (lignes_[affichees_[i]].cours && coursSelectionnes_.count(lignes_[affichees_[i]].cours))
      liste_->AjouterSelection(uint32_t(i) + 1);
  liste_->Liste()->viewport()->update();
  remplissage_ = false;
}

// Unfolds the whole list to the level of the button, 1 to 5. The rows are changed in place,
// without computing them again; only the list is refilled. The new level must be set before that,
// as RemplirListe shows it on the buttons.
void TFicheAffichageCoursDeRessource::CliquerNiveau(int32_t bouton) {
  MasquerFicheCours();
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  coursSelectionnes_.clear();
  DeployerNiveau(lignes_, bouton);
  niveauDeploiement = std::clamp(bouton - 1, 0, 4);
  liste_->SetNiveauCourant(niveauDeploiement + 1);
  // The user's stored level: the next run opens at it.
  ParametresUtilisateur().DefinirNiveauCoursDeRessource(static_cast<uint8_t>(niveauDeploiement));
  RemplirListe();
  SignalerModificationBase();
}

// Folds or unfolds the rows under one row. It runs after the click through the event loop, so the
// row is checked against the list as it is now. The displayed position is turned into an index in
// lignes_ before the change.
void TFicheAffichageCoursDeRessource::BasculerLigneAffichee(int32_t ligneAffichee) {
  if (!Cumul() || ligneAffichee < 0 || size_t(ligneAffichee) >= affichees_.size()) return;
  BasculerLigne(lignes_, affichees_[size_t(ligneAffichee)]);
  // Otherwise the refill would select the rows of those courses again.
  coursSelectionnes_.clear();
  RemplirListe();
  SignalerModificationBase();
}

// Swaps the subjects and the other resources. Both the columns and the grouping of the rows depend
// on the order, so they are rebuilt together; refreshing only one would put values under the wrong
// titles.
void TFicheAffichageCoursDeRessource::Inverser() {
  if (!Cumul()) return;
  inverse_ = !inverse_;
  auto& p = ParametresUtilisateur();
  // For diplomas with option 8 the order changes on screen only, and the stored choice is left
  // alone.
  if (!(genre_ == 4 && (p.ColonnesCoursDeRessource() & 8))) p.DefinirInverserCoursDeRessource(inverse_);
  DeclarerColonnes();
  Reconstruire();
  RemplirListe();
}

void TFicheAffichageCoursDeRessource::OuvrirParametres() {
  {
    // The inner block destroys the dialog before the display is rebuilt.
    TFicheParamCoursDeRessource dialogue(genre_, this);
    dialogue.exec();
  }
  // The dialog may have switched to the accumulated order, whose column order is the stored one.
  if (Cumul()) inverse_ = ParametresUtilisateur().InverserCoursDeRessource();
  // The options may have changed the set of columns, so they are declared again even if the
  // resources are the same.
  AfficherRessources(ressources_, true);
}

// Places every element by hand from the current width and can be run at any time. The period is
// laid from the right edge leftwards, each element placed from the one before it.
void TFicheAffichageCoursDeRessource::DisposerElements() {
  const int32_t h = titre_->height();
  const int32_t l = width();
  const int32_t largeurCombo = 210;
  const QFontMetrics mesure = titre_->fontMetrics();
  // The period at the right of the title, the title left of it with 18
  // pixels to spare (its text starts a few pixels in). Where the whole title
  // has no room there (a narrow display: at 1024 x 768 the display has about
  // 505 pixels), the period goes on a row of its own under the title, which
  // keeps the whole row; what still does not fit ends in "…".
  const int32_t periode = 4 + largeurCombo + 22 + 2 + largeurCombo + 22 + 24;
  // The period takes 494 pixels and the title's margins 26. At a width of 900 a title of up to 380
  // pixels stays on the same row; at 505 no title fits, so the period always moves down.
  const bool deuxRangs = mesure.horizontalAdvance(titreComplet_) > l - periode - 18 - 8;
  const int32_t yPeriode = deuxRangs ? h + 1 : 1;
  comboFin_->setGeometry(std::max(l - largeurCombo - 4, 0), yPeriode, largeurCombo, 22);
  labelAu_->setGeometry(comboFin_->x() - 22, yPeriode, 20, 22);
  comboDebut_->setGeometry(std::max(labelAu_->x() - largeurCombo - 2, 0), yPeriode, largeurCombo, 22);
  labelDu_->setGeometry(comboDebut_->x() - 22, yPeriode, 20, 22);
  // On a single row the button stands left of the period, at 406 for a width of 900, and so bounds
  // the title at 380 pixels, the same figure as in the test above. On two rows it goes to the
  // right edge.
  parametres_->setGeometry(deuxRangs ? std::max(l - 24, 0) : std::max(labelDu_->x() - 24, 0), 2, 20, 20);
  titre_->setGeometry(0, 0, l, h);
  const QString titre =
      mesure.elidedText(titreComplet_, Qt::ElideRight, std::max(parametres_->x() - 18 - 8, 0));
  // This runs at every resize, so the caption is set only when its text differs.
  if (titre_->Caption() != titre) titre_->SetCaption(titre);
  // The title covers the full width and would hide these elements if they were not brought above
  // it.
  comboDebut_->raise();
  comboFin_->raise();
  labelDu_->raise();
  labelAu_->raise();
  parametres_->raise();
  // With the title 24 pixels high the list starts at 27, or at 50 when the period has its own row.
  const int32_t haut = (deuxRangs ? comboFin_->geometry().bottom() + 1 : h) + 3;
  liste_->setGeometry(1, haut, std::max(l - 3, 1), std::max(height() - haut - 4, 1));
  // The swap button sits between the subject and the other-resource columns,
  // 12 pixels below the list's top.
  const auto matiere = std::find(colonnes_.begin(), colonnes_.end(), Inverse() ? "RessourceSecondaire" : "Matiere");
  // The button marks the border with the next column, so it is moved only when the left column of
  // the pair exists and is not the last.
  if (matiere != colonnes_.end() && matiere + 1 != colonnes_.end()) {
    TKvdStringList* il = liste_->Liste();
    // The index from 0 becomes the declared number of the next column by adding 2: index 2 gives
    // column 4. That number is then turned into its displayed place, counted from 0, to follow a
    // moved column.
    const QRect suivante = il->RectangleCellule(il->PositionAffichage(int32_t(matiere - colonnes_.begin()) + 2) - 1, 0);
    // The cell's corner is relative to the list's viewport, while the button is a child of this
    // widget.
    const QPoint coin = il->viewport()->mapTo(this, suivante.topLeft());
    // Moved 10 pixels left so that the button, 21 wide, is centred on the border.
    boutonInverser_->setGeometry(coin.x() - 10, liste_->y() + 12, 21, 21);
    boutonInverser_->raise();
  }
  message_->setGeometry(0, (height() - 32) / 2, l, 32);
}

// The elements have no Qt layout, so each change of size must place them again.
void TFicheAffichageCoursDeRessource::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerElements();
}

}  // namespace vt
