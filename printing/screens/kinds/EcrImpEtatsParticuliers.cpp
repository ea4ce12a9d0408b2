/*
 * Runs the print dialog for special course statements, teacher absences among them, and produces
 * the rows they print. The constructor collects the chosen courses and their teachers, the period
 * then narrows them, and Lignes turns what remains into rows when Imprimer runs. A printable draws
 * those rows as a multi-column table or, with one course per page, as two-column notices. Settings
 * go from the current kind's sub-set to reglages_ and on to the boxes, and return to the sub-set
 * when the kind changes. Preparer has to come before settings are read, because it redirects
 * ProprietesDefinition from the root to that sub-set.
 */
#include "printing/screens/kinds/EcrImpEtatsParticuliers.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QTextCursor>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPaintDevice>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/visibilite/BlocVisibilite.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/textes/TextesCours.h"
#include "domain/weeks/SelectionSemaines.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/EcrImpCoursListe.h"
#include "printing/screens/kinds/SupImpDomaineDePresence.h"
#include "printing/screens/kinds/rules/LignesCoursListe.h"
#include "printing/listes/FinDeRapport.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/skin/SaisieDate.h"

namespace vt {

namespace ep = etatspart;

namespace {
const TChaineRessource EtatsAbsence{"SupConstAbsence7", "Absence"};
const TChaineRessource EtatsEnseignant{"SupConstEnseignant10", "Enseignant"};
const TChaineRessource EtatsDiplome{"SupConstDiplome7", "Diplôme"};
const TChaineRessource EtatsMatiere{"SupConstMatiere7", "Matière"};
const TChaineRessource EtatsSalle{"SupConstSalle5", "Salle"};
const TChaineRessource EtatsMemo{"SupConstMemo1", "Mémo"};

// The entries follow the kind numbers, in the same order as the radio button texts in
// ApresChargement, so a kind that is added or moved has to change in both places.
const TChaineRessource& TitreSorte(int sorte) {
  static const TChaineRessource* const titres[ep::NombreSortes] = {
      &EtatsAbsence, &EcrImpEtatsParticuliersRATTRAPAGE, &EcrImpEtatsParticuliersRESERVATION,
      &EcrImpEtatsParticuliersNOUVELHORAIRE, &EcrImpEtatsParticuliersAUTRETITRE};
  return *titres[ep::SorteValide(sorte)];
}


// An empty text gives no line at all, not one empty line. Two equal break characters stay two
// breaks: "a\r\n\r\nb" gives "a", "" and "b", each "\r\n" pair being consumed together.
std::vector<std::string> CouperLignes(const std::string& texte) {
  std::vector<std::string> lignes;
  if (texte.empty()) return lignes;
  std::string courante;
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c == '\r' || c == '\n') {
      lignes.push_back(courante);
      courante.clear();
      // "\r\n" and "\n\r" are one break.
      if (i + 1 < texte.size() && (texte[i + 1] == '\r' || texte[i + 1] == '\n') && texte[i + 1] != c) ++i;
    } else {
      courante += c;
    }
  }
  // Pushed even when empty, so a text that ends with a break keeps a last empty line: "a\n" gives
  // "a" and "".
  lignes.push_back(courante);
  return lignes;
}

std::vector<std::string> Textes(const std::vector<impcours::RessourceCours>& r) {
  std::vector<std::string> t;
  for (const auto& x : r) t.push_back(x.texte);
  return t;
}
}  // namespace

// ---- Settings --------------------------------------------------------------------------------

void TReglagesEtatParticulier::Lire(const TProprietes& p) {
  // The second arguments are the values for a set that does not hold the key yet: everything off
  // and no comment text.
  unCoursParPage = p.LireBoolean("AvecUnCoursParPage", false);
  memo = p.LireBoolean("InfosOpt.AvecMemo", false);
  type = p.LireBoolean("InfosOpt.AvecType", false);
  commentaire = p.LireBoolean("InfosOpt.AvecCommentaire", false);
  texteCommentaire = p.LireString("InfosOpt.Commentaire", "");
}

void TReglagesEtatParticulier::Ecrire(TProprietes& p) const {
  p.AjouterValeur("AvecUnCoursParPage", ValeurPropDepuisBoolean(unCoursParPage));
  // The keys are written without their InfosOpt prefix because they go into the sub-set itself.
  // Their names have to stay in step with the dotted ones Lire asks for.
  TProprietes& infos = *SousEnsembleImpression(p, "InfosOpt");
  infos.AjouterValeur("AvecMemo", ValeurPropDepuisBoolean(memo));
  infos.AjouterValeur("AvecType", ValeurPropDepuisBoolean(type));
  infos.AjouterValeur("AvecCommentaire", ValeurPropDepuisBoolean(commentaire));
  infos.AjouterValeur("Commentaire", ValeurPropDepuisString(texteCommentaire));
}

// ---- The printable ----------------------------------------------------------------------------

class TImprimableEtatsParticuliers : public TImprimableOldListe {
 public:
  using TImprimableOldListe::TImprimableOldListe;

  // Filled by Imprimer just before the run and emptied when it ends. DeclarerColonnes measures
  // these rows to size the columns, and the drawing methods pick one through courante_.
  std::vector<ep::Ligne> Lignes;
  // Copied from the screen's settings by Imprimer. Notices selects the two-column layout; the
  // other three decide the table's columns and the title of its period column.
  bool Notices = false, Absences = false, AvecMemo = false, AvecType = false;

  // Widths are measured on the texts that will be drawn, with the report's own font, then
  // converted from device units to tenths of a millimetre, the unit in which the columns are
  // declared.
  void DeclarerColonnes() override {
    // Without a current block there is no painter, and the font metrics then use Qt's default
    // resolution instead of the print device's.
    QPainter* p = BlocCourant() ? &PeintreDuBloc(*BlocCourant()) : nullptr;
    const TOptionsImprimableOldListe& o = OptionsOld();
    QFont police(QString::fromStdString(o.Police.Nom));
    // Qt refuses a pixel size of zero or less, hence the floor of 1.
    police.setPixelSize(std::max(o.Police.TailleSouhaiteePixels(), 1));
    // The device units of ten centimetres, as the columns convert them.
    const TColonnesImprimableListe& declarees = ListeOld().Colonnes();
    // The qualified call runs this class's conversion even if the object's own type overrides it.
    // The result is a divisor below, so it is kept at 1 or more.
    const int32_t dixCm = std::max(1, declarees.TColonnesImprimableListe::MillimetresVersUnites(1000));
    // The width of a text and four spaces, in tenths of a millimetre.
    auto dixiemes = [&](const QString& texte, bool gras) {
      QFont f = police;
      f.setBold(gras);
      const QFontMetrics m(f, p ? p->device() : nullptr);
      // If ten centimetres are 600 units, a text 150 units wide gives 150 * 1000 / 600 = 250, that
      // is 25 mm. The product is made in 64 bits so that it cannot overflow before the division.
      return int32_t(int64_t(m.horizontalAdvance(texte + QStringLiteral("    "))) * 1000 / dixCm);
    };
    // The usable width in tenths of a millimetre, rounded to the nearest: 190.5 mm gives 1905.
    const int32_t W = int32_t(std::lround(LargeurUtileMm() * 10));
    if (Notices) {
      int32_t libelle = 0;
      // Measured in bold because Notice draws the labels in bold; a plain measure would come out
      // too narrow.
      for (const ep::Ligne& l : Lignes) libelle = std::max(libelle, dixiemes(Q(l.libelle), true));
      // The label column never takes more than the page, and the value column gets the rest: with
      // W = 1900 and labels of 450, the values have 1450.
      libelle = std::min(libelle, W);
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& q) { Notice(true, nature, r, q); },
                            libelle);
      AjouterColonneRoutine([this](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r,
                                   QPainter& q) { Notice(false, nature, r, q); },
                            std::max(0, W - libelle));
      return;
    }
    // The widest period and the widest timetable text. Either stays at 0 when no row has such a
    // text, because the four added spaces would otherwise give an empty text a width.
    int32_t D = 0, S = 0;
    for (const ep::Ligne& l : Lignes) {
      if (!l.textes[ep::TxPeriode].empty()) D = std::max(D, dixiemes(Q(l.textes[ep::TxPeriode]), false));
      if (!l.textes[ep::TxHoraire].empty()) S = std::max(S, dixiemes(Q(l.textes[ep::TxHoraire]), false));
    }
    const auto colonnes = ep::ColonnesTableau(Absences, AvecMemo, AvecType);
    // The last argument is the number of columns beyond six, so 2 for a table of eight. The size
    // is cast to int before the subtraction, which keeps the result signed.
    const ep::Largeurs largeurs = ep::LargeursTableau(W, D, S, int(colonnes.size()) - 6);
    bool premiere = true;
    for (ep::Texte t : colonnes) {
      const int32_t largeur = t == ep::TxPeriode ? largeurs.periode : t == ep::TxHoraire ? largeurs.horaire : largeurs.autre;
      // The column and the first-column flag are captured by value, since both change at the next
      // turn of the loop while the routine runs later, at drawing time.
      AjouterColonneRoutine([this, t, premiere](TImprimableOldListe&, int32_t ligne, uint16_t nature, int32_t,
                                                const TRectImp& r, QPainter& q) { Tableau(t, premiere, ligne, nature, r, q); },
                            largeur);
      premiere = false;
    }
  }
  // Chooses the row that the cell routines draw, so it has to be called before the cells of that
  // row.
  void PositionnerArticle(int32_t numero) override { courante_ = numero; }

 private:
  // Row numbers start at 1. With three rows, 1 to 3 give a row while 0 and 4 give null, and the
  // callers then draw nothing.
  const ep::Ligne* Courante() const {
    return courante_ >= 1 && size_t(courante_) <= Lignes.size() ? &Lignes[size_t(courante_ - 1)] : nullptr;
  }

  // Draws one half of a notice line, the label in bold or the value in plain type. Title lines and
  // rows that are not of the Valeur type leave the cell blank.
  void Notice(bool libelle, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (nature & kNatureTitre) return;
    const ep::Ligne* l = Courante();
    if (!l || l->type != ep::TypeLigne::Valeur) return;
    FixerPoliceCellule(p, kCouleurNoire, libelle ? kStyleGras : 0);
    TRectImp zone = r;
    RetirerMargesCellule(zone);
    EcrireTexte(p, zone, QStringLiteral("."), !libelle, Qt::AlignLeft | Qt::AlignVCenter,
                Q(libelle ? l->libelle : l->valeur));
  }

  // Only the period column's title depends on the statement: an absence table puts the absence
  // word there, since its dates are those of the teacher's absence. A column without a case of its
  // own gets the type title.
  static QString Titre(ep::Texte t, bool absences) {
    switch (t) {
      case ep::TxProf: return Q(EtatsEnseignant);
      case ep::TxDiplome: return Q(EtatsDiplome);
      case ep::TxMatiere: return Q(EtatsMatiere);
      case ep::TxPeriode: return Q(absences ? EtatsAbsence : SupConstPeriode7);
      case ep::TxHoraire: return Q(EcrImpEtatsParticuliersPLACE);
      case ep::TxSalle: return Q(EtatsSalle);
      case ep::TxMemo: return Q(EcrImpEtatsParticuliersMemo);
      default: return Q(EcrImpEtatsParticuliersTYPE);
    }
  }

  // Draws one cell in one of three ways: a column title, a comment row or a data row. The title
  // comes first because it needs no current row.
  void Tableau(ep::Texte t, bool premiere, int32_t ligne, uint16_t nature, const TRectImp& r, QPainter& p) {
    if (nature & kNatureTitre) {
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      TRectImp zone = r;
      RetirerMargesCellule(zone);
      EcrireTexte(p, zone, QStringLiteral("."), true, Qt::AlignLeft | Qt::AlignVCenter, Titre(t, Absences));
      return;
    }
    const ep::Ligne* l = Courante();
    if (!l) return;
    if (l->type == ep::TypeLigne::Commentaire) {
      // Across the whole width, from the first column.
      if (!premiere) return;
      TRectImp zone = r;
      if (BlocCourant()) zone.Droite = BlocCourant()->Rect().Droite;
      RetirerMargesCellule(zone);
      FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
      const QString libelle = Q(l->libelle);
      EcrireTexte(p, zone, QString(), false, Qt::AlignLeft | Qt::AlignVCenter, libelle);
      // The value starts after the width of this fixed text, measured while the bold font is still
      // set. The offset does not depend on the row's own label, so comment rows whose labels
      // differ still line up their text.
      const QString avant = Q(EcrImpEtatsParticuliersCOMMENTAIRE) + QStringLiteral(" : ");
      zone.Gauche += p.fontMetrics().horizontalAdvance(avant);
      FixerPoliceCellule(p, kCouleurNoire, 0);
      EcrireTexte(p, zone, QStringLiteral("."), true, Qt::AlignLeft | Qt::AlignVCenter, Q(l->valeur));
      return;
    }
    FixerPoliceCellule(p, kCouleurNoire, 0);
    TRectImp zone = r;
    RetirerMargesCellule(zone);
    EcrireTexte(p, zone, QStringLiteral("."), true, Qt::AlignLeft | Qt::AlignVCenter, Q(l->textes[size_t(t)]));
    if (l->finDePage) {
      // The column framed from the page's first data line down to this row.
      TRectImp cadre = r;
      // Goes up one row height for each data line already on the page. With one header line, row 5
      // at height 500 and rows of 20, the top is 500 - 4 * 20 = 420. This relies on all the rows
      // of the page having the same height.
      cadre.Haut = r.Haut - (ligne - OptionsOld().LignesEntete) * (r.Bas - r.Haut);
      TracerBordures(p, cadre, kCouleurNoire, 15);
    }
  }

  // 0 means that no row has been chosen yet, which Courante answers with null.
  int32_t courante_ = 0;
};

// ---- The month band ---------------------------------------------------------------------------

TBandeMoisAbsences::TBandeMoisAbsences(QWidget* parent) : QWidget(parent) {
  setObjectName("BandeMois");
  // The band stretches with its grid column, as the week controls do, but keeps the height given
  // by sizeHint.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The width matches the minimum width ActualiserListeProfs gives the week controls, so that the
// band and the controls start from the same size.
QSize TBandeMoisAbsences::sizeHint() const { return {472, fontMetrics().height() + 6}; }

// Computed again at each paint from the current width, so the months stay above their weeks after
// the column is resized.
std::vector<TBandeMoisAbsences::Mois> TBandeMoisAbsences::MoisAffiches() const {
  // The cells of the week controls under the band, which share its column
  // and width: a row as wide as the control.
  const TCellulesSemaines cellules{ep::kSemainesListe, TCellulesSemaines::LargeurCellule(width(), ep::kSemainesListe)};
  const dessincal::TBandesMois b = ep::BandeMois(cellules.GaucheCellule(1), cellules.largeur, cellules.nombre,
                                                 height(), TTempsVT::PremiereDate(), TTempsVT::DerniereDate());
  std::vector<Mois> mois;
  // Droite and Bas lie just outside the band, whereas a QRect made from two points includes both,
  // hence the - 1: edges 10 and 40 give pixels 10 to 39, a width of 30.
  for (const dessincal::TBandeMois& m : b.Bandes)
    mois.push_back({Q(TMethodesCalendrier::NomDuMois(m.Mois, false, true)),
                    QRect(QPoint(m.Rect.Gauche, m.Rect.Haut), QPoint(m.Rect.Droite - 1, m.Rect.Bas - 1))});
  return mois;
}

void TBandeMoisAbsences::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const std::vector<Mois> mois = MoisAffiches();
  p.fillRect(rect(), Qt::white);
  p.setPen(Qt::black);
  const QColor fond = VersQColor(ServicesApplicationToolkit().GetJeuxCouleurs().Teinte(1));
  // Integer arithmetic, multiplied first: a height of 22 gives 66 / 4 = 16.
  const int troisQuarts = height() * 3 / 4;
  for (size_t i = 0; i < mois.size(); ++i) {
    p.fillRect(mois[i].rect, fond);
    // A month the base holds a few days of is too narrow for its name.
    if (fontMetrics().horizontalAdvance(mois[i].nom) <= mois[i].rect.width())
      p.drawText(mois[i].rect, Qt::AlignCenter | Qt::TextSingleLine, mois[i].nom);
    // The separator between two months, from the top down three quarters.
    if (i + 1 < mois.size()) p.drawLine(mois[i].rect.right() + 1, 0, mois[i].rect.right() + 1, troisQuarts);
  }
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpEtatsParticuliers::TFicheImpEtatsParticuliers(QWidget* parent) : TFicheImpressionOldListe(parent) {
  setObjectName("FicheImpEtatsParticuliers");
  Taille = {683, 687};
  Titre = Q(EcrImpEtatsParticuliersTitreFenetre);
  AvecChoixDonnees = false;
  // The chosen courses: the course list's selected lines on the courses
  // tab, the courses the course sheet shows elsewhere.
  if (GenreListeCourante() == 8) {
    // Either port may be unset. An empty list then stands in for it, and no course is chosen.
    const auto& ports = PortsImpressionCoursListe();
    const std::vector<uint32_t> affiches = ports.CoursAffiches ? ports.CoursAffiches() : std::vector<uint32_t>{};
    const std::vector<uint32_t> selection = ports.CoursSelectionnes ? ports.CoursSelectionnes() : std::vector<uint32_t>{};
    // Walking the shown courses rather than the selection keeps the order on screen and drops a
    // selected course that is not shown: 3, 5, 7 shown with 7, 3 selected gives 3, 7.
    for (uint32_t n : affiches)
      if (std::find(selection.begin(), selection.end(), n) != selection.end()) choisis_.push_back(n);
  } else {
    const TypeIndices& cours = FicheCours().Cours;
    // Bounded by the count and by the storage, so that neither a block longer than the count nor a
    // count beyond the block is read past its end.
    for (size_t i = 0; i < size_t(cours.Nombre) && i < cours.Bloc.size(); ++i) choisis_.push_back(cours.Bloc[i]);
  }
  periode_ = ParametresTraitement().DomaineTraitement(false);

  // The teachers of the chosen courses over their potential weeks.
  std::vector<ep::CoursChoisi> parCours;
  for (uint32_t n : choisis_) {
    TypeCoursXi c{};
    // An unreadable course gives no teacher but stays in choisis_, which is why the methods that
    // walk choisis_ later repeat this test.
    if (!XiCours || !TCours::Lire(n, c)) continue;
    const uint64_t potentiel = c.domainePotentiel.semaines.Semaines();
    ep::CoursChoisi choisi{n, {}};
    {
      // The course's cursor put back after its walk.
      const TPositionXi position(XiCours);
      // The walk is given no course number: this read puts the cursor on the course whose
      // resources are wanted.
      XiLire(XiCours, n);
      ParcourirRessourcesDuCours(
          [&] {
            const TypeRelationCoursXi& r = RelationCoursCourante();
            if (r.genre != TypeGenreRessource::Professeur) return false;
            const uint32_t prof = uint32_t(r.ressource);
            const uint64_t semaines = uint64_t(r.semaines);
            // Every teacher link is recorded, even one outside the potential weeks, because
            // FixerPeriode tests these links again each time the period changes.
            liens_.push_back({n, prof, semaines, potentiel});
            // The teacher counts for the course only if a week is common to both masks: 0110 and
            // 0011 share 0010, while 0100 and 0011 share nothing.
            if (semaines & potentiel) choisi.profs.push_back({prof, LibelleEnseignantSelonAffichage(prof, GA_Liste)});
            return false;
          },
          true, TypeDomaineHebdomadaire::MasqueSemaines, true);
    }
    parCours.push_back(std::move(choisi));
  }
  profs_ = ep::ConstruireProfsAbsents(parCours);
  // Comes last because it works on profs_ and liens_, both complete only now. The page does not
  // exist yet, so the list refresh it asks for returns at once.
  FixerPeriode(periode_);
}

TFicheImpEtatsParticuliers::~TFicheImpEtatsParticuliers() = default;

// The printable is handed over through imprimable_, which Imprimer dereferences, so the report has
// to be created before a run.
std::unique_ptr<TRapportListeVT> TFicheImpEtatsParticuliers::CreerRapport() {
  return CreerRapportEtImprimable(imprimable_);
}

// Null until Preparer has found the root set.
TProprietes* TFicheImpEtatsParticuliers::SousEnsemble(int sorte) {
  return racine_ ? SousEnsembleImpression(*racine_, ep::SousEnsembleSorte(sorte)) : nullptr;
}

// Called both on showing and on printing. The test on racine_ makes the redirection happen once; a
// second one would take a kind's sub-set for the root and nest the sets.
void TFicheImpEtatsParticuliers::Preparer() {
  if (!racine_ && ProprietesDefinition) {
    racine_ = ProprietesDefinition;
    sorte_ = ep::SorteValide(racine_->LireInteger("EtatAImprimer", 0));
    // Written back so that the root holds the kind really used when the stored number was not a
    // valid one.
    racine_->DefinirValeur("EtatAImprimer", ValeurPropDepuisInteger(sorte_));
    // The returned sets are not used here: the calls are made for their effect on the root, one
    // for each kind.
    for (int k = 0; k < ep::NombreSortes; ++k) SousEnsemble(k);
    // The report's and the screen's settings of the kind shown are read from
    // and written to its own sub-set.
    ProprietesDefinition = SousEnsemble(sorte_);
  }
  // Placed after the redirection, so that whatever is loaded during the construction reads the
  // kind's sub-set and not the root.
  Construire();
}

void TFicheImpEtatsParticuliers::showEvent(QShowEvent* e) {
  Preparer();
  TFicheImpressionListe::showEvent(e);
}

void TFicheImpEtatsParticuliers::ChargerSorte() {
  // Back to the defaults first, so that nothing of the kind shown before remains when there is no
  // set to read from.
  reglages_ = {};
  if (ProprietesDefinition) reglages_.Lire(*ProprietesDefinition);
  if (TOptionsImprimableListe* o = Rapport()->OptionsListe()) {
    // The kind's standard title is used only as long as no report options were saved for it;
    // afterwards the saved title stands.
    if (!ProprietesDefinition || !ProprietesDefinition->Existe("OptionsRapport")) o->Titre = TitreSorte(sorte_).Texte();
  }
  // The panel shows the kind's page set-up and title.
  if (Panneau()) Panneau()->LireOptions();
}

// Writes to the sub-set that is current, so ChangerSorte has to call it before moving to the next
// one.
void TFicheImpEtatsParticuliers::SauverSorte() {
  if (racine_) racine_->DefinirValeur("EtatAImprimer", ValeurPropDepuisInteger(sorte_));
  TProprietes* p = ProprietesDefinition;
  if (!p) return;
  // Emptied before anything is written: the report's options and the screen's settings share this
  // set, and emptying it later would lose whichever was saved first.
  p->Vider();
  Rapport()->SauverOptions(*p);
  reglages_.Ecrire(*p);
}

// Builds the options page, then loads the kind's settings, shows them and fills the teacher list.
// The widgets have to exist before those last three calls, which return early or touch null
// pointers otherwise.
void TFicheImpEtatsParticuliers::ApresChargement() {
  auto* page = new QWidget;
  auto* pile = new QVBoxLayout(page);

  auto* choix = new QGroupBox(Q(ImpressionChoisissezVotreImpression), page);
  choix->setObjectName("GBChoixImpression");
  auto* lc = new QVBoxLayout(choix);
  auto* groupe = new QButtonGroup(choix);
  const TChaineRessource* textes[ep::NombreSortes] = {
      &EcrImpEtatsParticuliersRBAbsenceEnseignant, &EcrImpEtatsParticuliersRBSeanceRattrapage,
      &EcrImpEtatsParticuliersRBReservationSalle, &EcrImpEtatsParticuliersRBChangementHoraire,
      &EcrImpEtatsParticuliersRBAutres};
  const char* noms[ep::NombreSortes] = {"RBAbsenceEnseignant", "RBSeanceRattrapage", "RBReservationSalle",
                                        "RBChangementHoraire", "RBAutres"};
  for (int k = 0; k < ep::NombreSortes; ++k) {
    auto* b = new QRadioButton(Q(*textes[k]), choix);
    b->setObjectName(noms[k]);
    groupe->addButton(b);
    lc->addWidget(b);
    // A user's click emits clicked, whereas checking a button from code does not, so showing a
    // kind in Afficher cannot start another change of kind.
    connect(b, &QRadioButton::clicked, this, [this, k] { ChangerSorte(k); });
    // The position in boutons_ is the kind number, and Afficher relies on it to check the right
    // button.
    boutons_.push_back(b);
  }

  auto* periode = new QGroupBox(Q(ImpressionPeriodeImpression), page);
  periode->setObjectName("GroupBoxParSemaine");
  auto* lp = new QVBoxLayout(periode);
  cadrePeriode_ = new TFrameImpDomaine(periode);
  lp->addWidget(cadrePeriode_);
  // Each change in the frame sends its weeks to FixerPeriode, which narrows the teachers and
  // rebuilds their list.
  cadrePeriode_->Initialiser(periode_, ParametresUtilisateur().AffichageSemaines(),
                             [this] { FixerPeriode(cadrePeriode_->Semaines()); });

  auto* haut = new QHBoxLayout;
  haut->addWidget(choix);
  auto* droite = new QVBoxLayout;
  auto* disposition = new QGroupBox(CadreTexte(ImpressionDisposition), page);
  disposition->setObjectName("GroupBoxDisposition");
  auto* ld = new QVBoxLayout(disposition);
  unParPage_ = new QCheckBox(Q(EcrImpEtatsParticuliersCBUnCoursParPage), disposition);
  unParPage_->setObjectName("CBUnCoursParPage");
  ld->addWidget(unParPage_);
  droite->addWidget(disposition);

  auto* infos = new QGroupBox(CadreTexte(EcrImpEtatsParticuliersGBInfos), page);
  infos->setObjectName("GroupBoxInfosOptionnelles");
  auto* li = new QVBoxLayout(infos);
  memo_ = new QCheckBox(Q(EtatsMemo), infos);
  memo_->setObjectName("CBMemo");
  type_ = new QCheckBox(Q(ImpressionType), infos);
  type_->setObjectName("CBType");
  commentaire_ = new QCheckBox(Q(EcrImpEtatsParticuliersCBCommentaire) + QStringLiteral(" :"), infos);
  commentaire_->setObjectName("CBCommentaire");
  texte_ = new QPlainTextEdit(infos);
  texte_->setObjectName("MemoCommentaire");
  texte_->setMaximumHeight(80);
  li->addWidget(memo_);
  li->addWidget(type_);
  li->addWidget(commentaire_);
  li->addWidget(texte_);
  droite->addWidget(infos);
  haut->addLayout(droite);
  pile->addLayout(haut);
  pile->addWidget(periode);

  groupeAbsences_ = new QGroupBox(CadreTexte(EcrImpEtatsParticuliersGBDefinitionAbsence), page);
  groupeAbsences_->setObjectName("GroupBoxDefinitionAbsence");
  auto* la = new QVBoxLayout(groupeAbsences_);
  auto* defilement = new QScrollArea(groupeAbsences_);
  defilement->setWidgetResizable(true);
  // Created without a parent: the scroll area takes ownership in setWidget, once the grid has been
  // installed on it.
  listeProfs_ = new QWidget;
  listeProfs_->setObjectName("ListeProf");
  grilleProfs_ = new QGridLayout(listeProfs_);
  grilleProfs_->setContentsMargins(2, 2, 2, 2);
  defilement->setWidget(listeProfs_);
  la->addWidget(defilement);
  // The stretch factor gives the teacher list the height that the other groups leave free.
  pile->addWidget(groupeAbsences_, 1);
  Panneau()->PlacerDansOptions(page);

  // These handlers only copy the user's choice into reglages_; nothing reaches the stored set
  // before SauverSorte or done.
  connect(unParPage_, &QCheckBox::clicked, this, [this](bool b) { reglages_.unCoursParPage = b; });
  connect(memo_, &QCheckBox::clicked, this, [this](bool b) { reglages_.memo = b; });
  connect(type_, &QCheckBox::clicked, this, [this](bool b) { reglages_.type = b; });
  connect(commentaire_, &QCheckBox::clicked, this, [this](bool b) { reglages_.commentaire = b; });
  connect(texte_, &QPlainTextEdit::textChanged, this, [this] {
    // At most ten lines in the editor.
    QStringList lignes = texte_->toPlainText().split('\n');
    if (lignes.size() > 10) {
      lignes = lignes.mid(0, 10);
      // Replacing the text emits textChanged again, which would run this handler inside itself.
      const QSignalBlocker b(texte_);
      texte_->setPlainText(lignes.join('\n'));
      // setPlainText puts the cursor back at the start, which would disturb someone typing at the
      // end.
      texte_->moveCursor(QTextCursor::End);
    }
    // Stored with "\r\n" between lines and cut again by CouperLignes, so "a\nb" in the editor is
    // kept as "a\r\nb" and comes back as two lines.
    reglages_.texteCommentaire = lignes.join("\r\n").toStdString();
  });

  ChargerSorte();
  Afficher();
  ActualiserListeProfs();
}

void TFicheImpEtatsParticuliers::Afficher() {
  // The page's widgets are created together in ApresChargement, so one null pointer tells that
  // none of them is there yet.
  if (!unParPage_) return;
  // The boxes show the settings without running their handlers.
  for (int k = 0; k < ep::NombreSortes; ++k) CocherSansSignal(boutons_[size_t(k)], k == sorte_);
  groupeAbsences_->setVisible(sorte_ == ep::AbsencesEnseignant);
  // The blockers last until the end of the method. Without the one on texte_, setPlainText would
  // run the editor's handler and write the shown text back into reglages_.
  const QSignalBlocker b1(unParPage_), b2(memo_), b3(type_), b4(commentaire_), b5(texte_);
  unParPage_->setChecked(reglages_.unCoursParPage);
  memo_->setChecked(reglages_.memo);
  type_->setChecked(reglages_.type);
  commentaire_->setChecked(reglages_.commentaire);
  QStringList lignes;
  for (const std::string& l : CouperLignes(reglages_.texteCommentaire)) lignes << Q(l);
  texte_->setPlainText(lignes.join('\n'));
}

void TFicheImpEtatsParticuliers::ChangerSorte(int sorte) {
  sorte = ep::SorteValide(sorte);
  // A click on the button already checked neither saves nor reloads, so the settings being edited
  // stay as they are.
  if (sorte == sorte_) return;
  // Saved while sorte_ and the current sub-set still belong to the old kind. After the switch, the
  // old settings would go into the new kind's set.
  SauverSorte();
  sorte_ = sorte;
  // Each kind keeps its own page set-up.
  PasserAuSousEnsemble(SousEnsemble(sorte_));
  ChargerSorte();
  Afficher();
}

void TFicheImpEtatsParticuliers::done(int resultat) {
  // Read before the base class closes the dialog, since a hidden dialog is no longer visible. A
  // page that was built counts as well, even if the dialog is not on screen.
  const bool premier = isVisible() || unParPage_;
  TFicheImpressionListe::done(resultat);
  // The report's options are in the kind's sub-set: the screen's own follow.
  if (premier && ProprietesDefinition && Rapport() && !ProprietesDefinition->Existe("AvecUnCoursParPage")) {
    // Reached only when the set lacks the screen's own key, so settings already written there are
    // not added a second time.
    reglages_.Ecrire(*ProprietesDefinition);
    if (racine_) racine_->DefinirValeur("EtatAImprimer", ValeurPropDepuisInteger(sorte_));
  }
}

// ---- Teachers ---------------------------------------------------------------------------------

void TFicheImpEtatsParticuliers::FixerPeriode(const TypeDomaineHebdomadaire& periode) {
  periode_ = periode;
  ep::RestreindreAPeriode(profs_, periode.Semaines(), [this](uint32_t cours, uint32_t prof, uint64_t p) {
    return std::any_of(liens_.begin(), liens_.end(), [&](const LienProf& l) {
      // True when the link, the course's potential weeks and the period share at least one week.
      // With 1110, 0110 and the period 1000 the result is 0, so the link does not count. A teacher
      // may have several links to a course; one that passes is enough.
      return l.cours == cours && l.prof == prof && (l.semaines & l.potentiel & p) != 0;
    });
  });
  // The week controls take their active weeks when they are created, so a new period needs the
  // list built again.
  ActualiserListeProfs();
}

void TFicheImpEtatsParticuliers::ActualiserListeProfs() {
  // The constructor gets here through FixerPeriode before the page is built.
  if (!grilleProfs_) return;
  // takeAt hands over the layout item without deleting its widget, so both are deleted here. The
  // user's ticks and weeks survive because they are kept in profs_, not in the controls.
  while (QLayoutItem* item = grilleProfs_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
  // Both lists still point to the widgets just deleted.
  casesProfs_.clear();
  semainesProfs_.clear();
  auto* titreProfs = new QLabel(Q(EcrImpEtatsParticuliersTitreListeEnseignantsAbsents), listeProfs_);
  auto* titreSemaines = new QLabel(Q(EcrImpEtatsParticuliersTitreListeSemainesAbsence), listeProfs_);
  QFont gras = titreProfs->font();
  gras.setBold(true);
  titreProfs->setFont(gras);
  titreSemaines->setFont(gras);
  // Two title rows: the teachers' title over both, the months under the
  // weeks' title.
  grilleProfs_->addWidget(titreProfs, 0, 0, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
  grilleProfs_->addWidget(titreSemaines, 0, 1);
  bandeMois_ = new TBandeMoisAbsences(listeProfs_);
  grilleProfs_->addWidget(bandeMois_, 1, 1);
  // Rows 0 and 1 hold the titles. Object names use ligne - 1, so the first teacher, on row 2, gets
  // CaseProf1 and SemainesProf1.
  int ligne = 2;
  // ProfsListes gives positions in profs_, not teacher numbers.
  for (size_t i : ep::ProfsListes(profs_)) {
    ep::ProfAbsent& prof = profs_[i];
    auto* c = new QCheckBox(Q(prof.texte), listeProfs_);
    c->setObjectName(QStringLiteral("CaseProf%1").arg(ligne - 1));
    c->setChecked(prof.choisi);
    auto* s = new TQLSkinCustomDomaine(listeProfs_);
    s->setObjectName(QStringLiteral("SemainesProf%1").arg(ligne - 1));
    s->SetOptions(TypeOptionCustomDomaine(Ocd_Nombres | Ocd_Rect3d));
    // As many cells as the month band above lays its months on.
    s->SetNombreSemaines(ep::kSemainesListe);
    s->SetAfficherTotal(false);
    s->SetCellHint(true);
    s->SetDatePremierJour(TTempsVT::PremiereDate());
    s->SetSemainesCalendaires(ParametresUtilisateur().AffichageSemaines());
    // Set before SurPostModificationDomaine is assigned below, so this first filling cannot be
    // taken for a change made by the user.
    s->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(prof.semainesAbsence));
    // Only weeks of the period can be marked.
    s->SetDomaineActif(periode_);
    s->setMinimumSize(472, 24);
    s->setVisible(prof.choisi);
    const uint32_t numero = prof.prof;
    // Finds the teacher by number each time a handler runs instead of keeping the reference, since
    // FixerPeriode may change profs_ in the meantime. A teacher no longer there gives null, and
    // the change is ignored.
    auto trouver = [this, numero]() -> ep::ProfAbsent* {
      for (ep::ProfAbsent& p : profs_)
        if (p.prof == numero) return &p;
      return nullptr;
    };
    connect(c, &QCheckBox::clicked, this, [trouver, s](bool oui) {
      if (ep::ProfAbsent* p = trouver()) p->choisi = oui;
      s->setVisible(oui);
    });
    s->SurPostModificationDomaine = [trouver, s](QObject*) {
      if (ep::ProfAbsent* p = trouver()) p->semainesAbsence = s->Domaine().Semaines();
    };
    grilleProfs_->addWidget(c, ligne, 0);
    grilleProfs_->addWidget(s, ligne, 1);
    casesProfs_.push_back(c);
    semainesProfs_.push_back(s);
    ++ligne;
  }
  grilleProfs_->setRowStretch(ligne, 1);
}

// ---- Rows -------------------------------------------------------------------------------------

std::vector<uint32_t> TFicheImpEtatsParticuliers::CoursQualifies() const {
  std::vector<uint32_t> qualifies;
  const uint32_t places = NombrePlaces();
  for (uint32_t n : choisis_) {
    TypeCoursXi c{};
    if (!XiCours || !TCours::Lire(n, c)) continue;
    // Tested on the course's own weeks, domaineCours, whereas the teacher list is built on the
    // potential weeks. A listed teacher may therefore have courses that do not qualify.
    if (ep::CoursQualifie(c.etat, c.domaineCours.semaines.Semaines(), periode_.Semaines(), c.place, c.duree, places))
      qualifies.push_back(n);
  }
  return qualifies;
}

// Gives one text for each range that Plages makes of the weeks. A course that cannot be read gives
// no date.
std::vector<std::string> TFicheImpEtatsParticuliers::DatesDesPlages(uint32_t cours,
                                                                    const TypeDomaineHebdomadaire& semaines) const {
  std::vector<std::string> dates;
  TypeCoursXi c{};
  if (!XiCours || !TCours::Lire(cours, c)) return dates;
  const auto& jours = TTempsVT::JoursOuvres();
  const int32_t premier = jours.JourDeLaPlace(c.place);
  // The day of the last place occupied, so a course may end on a later day than it starts. Place
  // 10 with duration 4 ends on place 13; a duration of 0 counts as 1 and ends on place 10.
  const int32_t dernier = jours.JourDeLaPlace(c.place + std::max<uint32_t>(c.duree, 1) - 1);
  const bool notice = reglages_.unCoursParPage;
  for (const TypeDomaineHebdomadaire& plage : impcours::Plages(semaines)) {
    std::string texte;
    // A notice has room for the long month and, below, the weekday of the first day; the table
    // takes the shorter form.
    TMethodesDomaineVT::LibelleDomaineDates(plage, premier, texte, notice ? "duau dd mmmm yy" : "duau dd mmm yy",
                                            dernier, TTempsVT::PremiereDate());
    if (notice) texte = TJourVT::NomJour(premier, true, false, false) + ", " + texte;
    dates.push_back(std::move(texte));
  }
  return dates;
}

// Collects the texts of one course, with dates limited to the weeks passed in. If the course
// cannot be read, the result holds only its number.
ep::CoursEtat TFicheImpEtatsParticuliers::LireCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines) const {
  ep::CoursEtat e;
  e.numero = cours;
  TypeCoursXi c{};
  if (!XiCours || !TCours::Lire(cours, c)) return e;
  const impcours::CoursLu lu = LireCoursImprime(cours, false);
  e.profs = Textes(lu.profs);
  e.diplomes = Textes(lu.classes);
  e.salles = Textes(lu.salles);
  e.matiere = LibelleSelonAffichage(CR_Matieres, c.matiere);
  e.memo = CouperLignes(TexteMemoCours(cours, 0));
  {
    const TPositionXi position(XiCours);
    // TexteTypologie takes no course number, so the cursor has to be on this course; the position
    // object restores the former one at the end of the block.
    XiLire(XiCours, cours);
    e.type = TTextesCours::TexteTypologie();
  }
  // The top bit of the state is masked off before the test: 0x83 is tested as 0x03.
  if (!EstPlace(uint8_t(c.etat & 0x7F))) {
    e.horaire = SupConstNon_placé3.Texte();
  } else {
    // Used as a divisor for the remainders below, hence at least 1.
    const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
    const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(c.place);
    std::string debut, fin;
    if (const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(NetBaseApplication(0))) {
      // The remainder turns a place of the week into a place of the day. With 20 places a day,
      // place 45 and duration 4, the start label is for 5 and the end label for (45 + 4 - 1) % 20
      // = 8, the last place occupied.
      debut = libelles->LireLibelle(H_Debut, c.place % ppj);
      fin = libelles->LireLibelle(H_Fin, (c.place + std::max<uint32_t>(c.duree, 1) - 1) % ppj);
    }
    // The weekday in the program's language, whatever the environment's.
    e.horaire = LocaleProgramme().dayName(std::clamp(jour, 1, 7), QLocale::LongFormat).toStdString() + "  " + debut +
                "-" + fin;
  }
  e.dates = DatesDesPlages(cours, semaines);
  return e;
}

// Makes one entry for each ticked teacher and each course concerned, so a course with two absent
// teachers appears twice, once under each name.
std::vector<ep::AbsenceCours> TFicheImpEtatsParticuliers::Absences() const {
  std::vector<ep::AbsenceCours> absences;
  // The notices are about placed courses of the period: a course of the
  // teacher that is not placed makes none.
  const std::vector<uint32_t> qualifies = CoursQualifies();
  for (size_t i : ep::ProfsListes(profs_)) {
    const ep::ProfAbsent& p = profs_[i];
    if (!p.choisi) continue;
    for (uint32_t n : p.cours) {
      if (std::find(qualifies.begin(), qualifies.end(), n) == qualifies.end()) continue;
      TypeCoursXi c{};
      if (!XiCours || !TCours::Lire(n, c)) continue;
      // The weeks when the course takes place, within the period, while the teacher is away: 1110,
      // 0111 and 0100 leave 0100. With no week left there is nothing to announce.
      const uint64_t w = c.domaineCours.semaines.Semaines() & periode_.Semaines() & p.semainesAbsence;
      if (!w) continue;
      const auto semaines = TypeDomaineHebdomadaire::DepuisEntier64(w);
      ep::AbsenceCours a{p.texte, LireCours(n, semaines), DatesDesPlages(n, semaines)};
      absences.push_back(std::move(a));
    }
  }
  return absences;
}

// Gathers the options and labels, then hands the courses to one of four row builders, according to
// the kind and to one course per page. The line count has to be that of the real page, since rows
// carry a page-end mark that Tableau uses to draw its frames.
std::vector<ep::Ligne> TFicheImpEtatsParticuliers::Lignes(int lignesParPage) const {
  ep::Options o;
  o.lignesParPage = lignesParPage;
  o.avecMemo = reglages_.memo;
  o.avecType = reglages_.type;
  o.avecCommentaire = reglages_.commentaire;
  o.commentaire = CouperLignes(reglages_.texteCommentaire);
  o.libelleCommentaire = EcrImpEtatsParticuliersCOMMENTAIRE.Texte() + " :";
  ep::Libelles l;
  l.enseignant = EtatsEnseignant.Texte();
  l.absent = EcrImpEtatsParticuliersSERAABSENT.Texte();
  l.diplome = EtatsDiplome.Texte();
  l.matiere = EtatsMatiere.Texte();
  l.date = EcrImpEtatsParticuliersDATE.Texte();
  l.horaire = EcrImpEtatsParticuliersHORAIRE.Texte();
  l.salle = EtatsSalle.Texte();
  l.memo = EcrImpEtatsParticuliersMemo.Texte();
  l.type = EcrImpEtatsParticuliersTYPE.Texte();
  l.commentaire = EcrImpEtatsParticuliersCOMMENTAIRE.Texte();
  l.suite = ImpressionSuiteEntreParentheses.Texte();
  if (sorte_ == ep::AbsencesEnseignant) {
    // With no teacher ticked there is no row, and Imprimer passes a count of 0 to the report.
    if (ep::AucunChoisi(profs_)) return {};
    const auto absences = Absences();
    return reglages_.unCoursParPage ? ep::LignesNoticesAbsences(absences, o, l)
                                    : ep::LignesTableauAbsences(absences, o, l);
  }
  std::vector<ep::CoursEtat> cours;
  for (uint32_t n : CoursQualifies()) {
    // Read again for its weeks only. CoursQualifies has just read each of these courses, which is
    // why the result is not tested here.
    TypeCoursXi c{};
    TCours::Lire(n, c);
    cours.push_back(
        LireCours(n, TypeDomaineHebdomadaire::DepuisEntier64(c.domaineCours.semaines.Semaines() & periode_.Semaines())));
  }
  // The table builder gets no labels because Titre supplies its column titles, whereas a notice
  // carries its labels in its rows.
  return reglages_.unCoursParPage ? ep::LignesNotices(cours, o, l) : ep::LignesTableau(cours, o);
}

bool TFicheImpEtatsParticuliers::Imprimer(int numeroBouton) {
  // Makes printing independent of the dialog having been shown first.
  Preparer();
  TRapportOldListeVT& rapport = *Rapport();
  TImprimableEtatsParticuliers& imp = *imprimable_;
  // A notice has no column titles; the run puts the table's line back.
  const TFinDeRapport fin{rapport, [&imp, entete = imp.OptionsOld().LignesEntete] {
    // Runs when fin is destroyed, after the return expression has been evaluated, so the rows last
    // for the whole printing. The header count was captured before the change below and is put
    // back whatever the result.
    imp.Lignes.clear();
    imp.OptionsOld().LignesEntete = entete;
  }};
  rapport.AfficherPatience(3);
  // Set before Mesurer, and LignesParPage is read only after it, so that the line count used to
  // build the rows takes the presence or absence of the title line into account.
  imp.OptionsOld().LignesEntete = reglages_.unCoursParPage ? 0 : 1;
  rapport.Mesurer();
  imp.Notices = reglages_.unCoursParPage;
  imp.Absences = sorte_ == ep::AbsencesEnseignant;
  imp.AvecMemo = reglages_.memo;
  imp.AvecType = reglages_.type;
  // Built after the measure because the rows depend on the page's line count, which is taken as at
  // least 1.
  imp.Lignes = Lignes(std::max(1, imp.OptionsOld().LignesParPage));
  return rapport.Imprimer(numeroBouton == 1, int32_t(imp.Lignes.size()));
}

// Has to be called once before the dialog can be found under this name.
void EnregistrerImpressionEtatsParticuliers() {
  EnregistrerFicheImpression<TFicheImpEtatsParticuliers>("TFicheImpEtatsParticuliers");
}

}  // namespace vt
