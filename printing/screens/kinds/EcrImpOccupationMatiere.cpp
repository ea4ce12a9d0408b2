/*
 * Prints the hours taught per subject and week for the chosen diplomas. The screen hands its
 * diplomas and weeks to the printable, whose Debuter builds one list for all of them or one list
 * per diploma. Each list works out its figures once, in its constructor, so the page methods only
 * read them back. Heading, rows and column declaration share one numbering of columns: 0 for the
 * subject, 1 for the total, and from 2 up a position in the list's weeks. The last row of a list
 * is the totals row, recognised by its having no current subject values.
 */
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/ImpressionServices.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/DessinImp.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "printing/screens/kinds/TexteSurLaLargeur.h"

namespace vt {

namespace {
// Shade 6 of the screens' skin set: the totals' background.
uint32_t CouleurTotauxOccupation() {
  return TeinteJeuEcrans(6);
}

// Gives an empty string when the subject cannot be read. Serves both as the sort key of the rows
// and as the fallback label in ImprimerLigne.
std::string LibelleMatiereOccupation(uint32_t matiere) {
  TypeMatiereXi m{};
  return TMatiere::Lire(matiere, m) ? m.Libelle.Texte() : std::string();
}
}  // namespace

// ---- The values -------------------------------------------------------------------------------

namespace {
// Each number once, where it was first met: the sums do not depend on the
// order, and the thousands of courses of the diplomas come interleaved, which
// a sort pays in branches it cannot foresee.
void GarderPremieres(std::vector<uint32_t>& numeros) {
  // An empty vector must leave here, since max_element would return end() and the next line
  // dereferences it.
  if (numeros.empty()) return;
  // One bit per possible number, so memory follows the highest number and not the count: {5, 2, 5,
  // 9} takes 10 bits and becomes {5, 2, 9}. The widening to size_t comes before the + 1 so that
  // the largest uint32_t cannot wrap to 0.
  std::vector<bool> vus(size_t(*std::max_element(numeros.begin(), numeros.end())) + 1);
  std::erase_if(numeros, [&](uint32_t n) {
    if (vus[n]) return true;
    vus[n] = true;
    return false;
  });
}
}  // namespace

// Works in two passes: the courses are read and their minutes kept aside in ajouts, then the
// subjects are declared in name order before any minutes are added. A course shared by two
// diplomas counts once here, but once in each list when every diploma has its own.
volumes::TVolumesMatieres CalculerVolumesMatieres(const std::vector<uint32_t>& diplomes,
                                                  const TypeDomaineHebdomadaire& domaine) {
  volumes::TVolumesMatieres volumes;
  const TParametresUtilisateur& p = ParametresUtilisateur();
  const bool seulementExtraits = p.ComptabiliserCoursExtraits();
  const bool nonPlaces = p.CompterCoursNonPlaces(), feries = p.ComptabiliserJoursFeries();
  const uint64_t semaines = domaine.Semaines() & TypeDomaineHebdomadaire::MasqueSemaines;
  // A course of several of the diplomas counts once in their list.
  std::vector<uint32_t> tous;
  {
    TPositionXi position(XiRessource);
    for (uint32_t d : diplomes) {
      TCardinalDynArray cours;
      // The walk gets the full week mask, not the chosen weeks; those come into play in
      // RepartirCoursSurSemaines below.
      CoursDeLaRessource(d, false, true, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
      tous.insert(tous.end(), cours.begin(), cours.end());
    }
  }
  GarderPremieres(tous);
  struct Ajout {
    uint32_t matiere;
    TypeRepartitionCours r;
  };
  std::vector<Ajout> ajouts;
  std::vector<uint32_t> matieres;
  for (uint32_t n : tous) {
    TypeCoursXi c{};
    // A course that cannot be read is passed over without stopping the calculation.
    if (!XiCours || !LireEnregistrement(XiCours, n, &c, sizeof c)) continue;
    if (!c.filtre || (!c.extraction && seulementExtraits)) continue;
    // The subject is noted before the course is spread over the weeks, so it gets declared even if
    // none of its courses yields minutes; RetirerVides runs at the end for such cases.
    matieres.push_back(c.matiere);
    TypeRepartitionCours r;
    if (RepartirCoursSurSemaines(c, semaines, nonPlaces, feries, r)) ajouts.push_back({c.matiere, r});
  }
  GarderPremieres(matieres);
  // The subjects in name order, the default one left out, and the
  // invisible ones while the planner filters them out of the lists.
  const uint32_t defaut = NumeroMatiereParDefaut();
  const bool filtrage = ParametresUtilisateur().RessourcesVisualisables() != 0;
  // Without filtering, the subject is not read at all, so one that cannot be read stays in, with
  // an empty name. With filtering on, the same subject is left out.
  auto retenue = [&](uint32_t m) {
    if (m == defaut || m == 0) return false;
    TypeMatiereXi s{};
    return !filtrage || (TMatiere::Lire(m, s) && s.Visible);
  };
  std::vector<std::pair<std::string, uint32_t>> noms;
  for (uint32_t m : matieres)
    if (retenue(m)) noms.push_back({LibelleMatiereOccupation(m), m});
  // Pairs compare by name, then by number, which gives subjects of the same name a fixed order.
  std::sort(noms.begin(), noms.end());
  for (const auto& [nom, m] : noms) volumes.Declarer(m);
  // The same test as for the declarations, so that minutes of a subject left out of the rows do
  // not enter the volumes.
  for (const Ajout& a : ajouts)
    if (retenue(a.matiere)) volumes.Ajouter(a.matiere, a.r.semaines, a.r.enPlus, a.r.minutes);
  volumes.RetirerVides();
  return volumes;
}

// SecondesVersTexte takes seconds, hence the factor 60: 750 minutes are passed as 45000. Zero
// gives an empty text, which leaves the cell blank but still framed.
std::string TexteMinutesOccupation(int64_t minutes) {
  return minutes == 0 ? std::string() : SecondesVersTexte(minutes * 60, false, "h");
}

// ---- One list ---------------------------------------------------------------------------------

TListeOccupationMatiere::TListeOccupationMatiere(std::vector<uint32_t> diplomes, bool finDePage,
                                                 const TypeDomaineHebdomadaire& domaine)
    : diplomes_(std::move(diplomes)), volumes_(CalculerVolumesMatieres(diplomes_, domaine)) {
  // Weeks are gathered in ascending order; the column numbers and the month bands of the heading
  // rely on it.
  for (int32_t s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
    if (domaine.Contient(s)) semaines_.push_back(s);
  // One row more than there are subjects, for the totals; a list without subjects still has that
  // row.
  NombreLignes = int32_t(volumes_.Valeurs().size()) + 1;
  MaxColonnesParPage = 0;
  Drapeaux = finDePage ? kListePagesPropres : kListeALaSuite;
}

// Emptying the three groups first keeps a repeated call from piling up columns. With weeks 36, 37
// and 38 the scrolling group receives the identifiers 2, 3, 4 and then 1, so the total follows the
// last week. Widths are measured in bold because the totals are printed in bold, and the subject
// column is four hour columns wide.
void TListeOccupationMatiere::DeclarerColonnes(TBlocImpression& bloc) {
  for (TColonnesImprimableListe* c : {&ColonnesGauche, &ColonnesDroite, &ColonnesDefilantes}) c->Vider();
  QPainter& p = PeintreDuBloc(bloc);
  QFont gras = p.font();
  gras.setBold(true);
  const int32_t w = QFontMetrics(gras, p.device()).horizontalAdvance(QStringLiteral(" 9999h99 "));
  ColonnesGauche.AjouterColonne(0, 4 * w, kColonneNonLimitee);
  for (size_t k = 0; k < semaines_.size(); ++k) ColonnesDefilantes.AjouterColonne(int32_t(k) + 2, w, kColonneNonLimitee);
  ColonnesDefilantes.AjouterColonne(1, w, kColonneNonLimitee);
}

// The order of the diplomas counts as well: the same ones in another order make a different
// document.
bool TListeOccupationMatiere::MemeDocument(const TListe& autre) const {
  const auto* l = dynamic_cast<const TListeOccupationMatiere*>(&autre);
  return l && l->diplomes_ == diplomes_;
}

// Only the first diploma enters the key, so two lists starting with the same one get the same
// name. No diploma gives an empty name.
std::string NomListeDiplomes(const std::vector<uint32_t>& diplomes) {
  std::string nom;
  if (!diplomes.empty()) TCleUnique::CleRessource(diplomes.front(), " ", nom);
  return nom;
}

std::string TitreListeDiplomes(const std::vector<uint32_t>& diplomes, bool suite) {
  std::string titre;
  for (uint32_t d : diplomes) {
    if (!TRessource::Existe(d)) continue;
    if (!titre.empty()) titre += ", ";
    titre += NomRessource(d);
  }
  if (suite) titre += " " + ImpressionSuiteEntreParentheses.Texte();
  return titre;
}

std::string TListeOccupationMatiere::Nom() const { return NomListeDiplomes(diplomes_); }

std::string TListeOccupationMatiere::Titre() const { return TitreListeDiplomes(diplomes_, EstSuite()); }

// The index just past the last subject is the totals row, for which nullptr is the signal
// ImprimerLigne tests. The pointer refers into volumes_, so it is valid only as long as the list.
const volumes::TValeursMatiere* TListeOccupationMatiere::ValeursCourantes() const {
  const auto& v = volumes_.Valeurs();
  return LigneCourante >= 0 && size_t(LigneCourante) < v.size() ? &v[size_t(LigneCourante)] : nullptr;
}

// ---- The printable ----------------------------------------------------------------------------

TImprimableOccupationMatiere::TImprimableOccupationMatiere(TRapport& rapport)
    : TImprimableListe(rapport, std::make_unique<TOptionsOccupationMatiere>()) {}

// The lists copy Diplomes and Domaine and compute their volumes here, so both must be set
// beforehand and later changes do not reach them. With no diploma, the mode of one list per
// diploma adds no list, while the other adds one holding just the totals row.
void TImprimableOccupationMatiere::Debuter() {
  Sources.Vider();
  const TOptionsOccupationMatiere& o = OptionsOccupation();
  if (o.UneListeParDiplome || UnDocumentParRessource()) {
    const bool finDePage = UnDocumentParRessource() || o.AutoriserSautPageAnticipe;
    for (uint32_t d : Diplomes)
      Sources.Ajouter(std::make_unique<TListeOccupationMatiere>(std::vector<uint32_t>{d}, finDePage, Domaine), false);
  } else {
    Sources.Ajouter(std::make_unique<TListeOccupationMatiere>(Diplomes, true, Domaine), false);
  }
  AdapterPolices();
  TImprimableListe::Debuter();
}

void TImprimableOccupationMatiere::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  auto* l = dynamic_cast<TListeOccupationMatiere*>(ListeCourante());
  if (!l) return;
  // The font is applied before the page is prepared, as DeclarerColonnes measures its widths with
  // the painter's current font.
  AppliquerPolice(bloc);
  l->Colonnes().FixerLargeurTotale(bloc.Largeur());
  l->PreparerPage(bloc);
}

namespace {
// The order matters: the background goes first, as it would cover the text, and the borders last.
// Bold is set or cleared for each cell because the painter keeps its font from one cell to the
// next, and the pen returns to black so that the white of the totals does not carry over.
void CelluleOccupation(QPainter& p, const TRectImp& r, const QString& texte, bool gras, uint32_t fond, uint32_t couleurTexte,
             int32_t horizontal, const TImprimable& imprimable) {
  TDessinImp::RemplirRectangle(p, r, fond);
  QFont f = p.font();
  f.setBold(gras);
  p.setFont(f);
  p.setPen(CouleurImp(couleurTexte));
  imprimable.EcrireTexteCellule(p, r, ".", true, kAlignCentre, horizontal, texte);
  p.setPen(Qt::black);
  TDessinImp::DessinerBordures(p, r, kBordCadre);
}
}  // namespace

void TImprimableOccupationMatiere::ImprimerLigne(TBlocImpression& bloc, TListeOccupationMatiere& l) {
  QPainter& p = PeintreDuBloc(bloc);
  AppliquerPolice(bloc);
  const bool nb = EnNoirEtBlanc();
  // In black and white the totals lose their shade and turn to black on white, standing out by
  // their bold type alone.
  const uint32_t fondTotal = nb ? kCouleurBlanche : CouleurTotauxOccupation();
  const uint32_t texteTotal = nb ? kCouleurNoire : kCouleurBlanche;
  const volumes::TValeursMatiere* v = l.ValeursCourantes();
  const bool totaux = !v;
  TColonnesImprimableListe& colonnes = l.Colonnes();
  for (int32_t i = 0; i < colonnes.Nombre(); ++i) {
    const int32_t id = colonnes.ColonneIndice(i)->Identifiant;
    const TRectImp r = bloc.RectCellule(0, i);
    if (id == 0) {
      // The subject as the subjects' display names it, by its label where
      // that display gives none; one that cannot be read prints nothing.
      if (!totaux && TMatiere::Existe(v->matiere)) {
        std::string nom = LibelleSelonAffichage(CR_Matieres, v->matiere);
        if (nom.empty()) nom = LibelleMatiereOccupation(v->matiere);
        CelluleOccupation(p, r, Q(nom), false, kCouleurBlanche, kCouleurNoire, kAlignGauche, *this);
      }
      continue;
    }
    int64_t minutes;
    if (id == 1)
      minutes = totaux ? l.Volumes().Total() : v->total;
    else {
      // Two steps of indexing: the identifier less 2 is a position in Semaines(), and the value
      // found there is the week number that indexes the amounts. With weeks starting at 36,
      // identifier 4 gives position 2, hence week 38 and valeurs[38].
      const int32_t semaine = l.Semaines()[size_t(id - 2)];
      minutes = totaux ? l.Volumes().TotauxSemaines()[size_t(semaine)] : v->valeurs[size_t(semaine)];
    }
    const bool enTotal = totaux || id == 1;
    CelluleOccupation(p, r, Q(TexteMinutesOccupation(minutes)), enTotal, enTotal ? fondTotal : kCouleurBlanche,
            enTotal ? texteTotal : kCouleurNoire, kAlignDroite, *this);
  }
  // Every cell above is placed on row 0 of the block, so the block moves on only once the whole
  // row is drawn.
  bloc.AvancerLignes(1, false);
}

// Prints rows until the list or the room on the page runs out. The end is decided by EstTerminee
// and not by the rows alone, since week columns may remain for further pages after the last row.
bool TImprimableOccupationMatiere::ImprimerLignes(TBlocImpression& bloc, bool) {
  auto* l = dynamic_cast<TListeOccupationMatiere*>(ListeCourante());
  if (!l || l->EstTerminee()) return false;
  while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
    ImprimerLigne(bloc, *l);
    l->LigneSuivante();
  }
  l->PageSuivante();
  return true;
}

// Has to mirror what ImprimerEnteteListe uses up: the title, half a line of space and two heading
// rows. For a line height of 41 that is the title plus 21 plus 82. A change to either method needs
// the same change in the other.
int32_t TImprimableOccupationMatiere::HauteurEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, false);
  const auto* l = dynamic_cast<const TListeOccupationMatiere*>(ListeCourante());
  TRectImp zone = bloc.Rect();
  zone.Haut = 0;
  const int32_t titre = l ? EcrireTexteSurLaLargeur(p, zone, Q(l->Titre()), false) : 0;
  return titre + int32_t(std::lround(Options().HauteurLigne() * 0.5)) + 2 * Options().HauteurLigne();
}

void TImprimableOccupationMatiere::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, true);
  auto* l = dynamic_cast<TListeOccupationMatiere*>(ListeCourante());
  if (!l) return;
  bloc.HauteurUtilisee += EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(l->Titre()), true);
  bloc.HauteurUtilisee += int32_t(std::lround(bloc.HauteurLigne() * 0.5));

  auto titreCellule = [&](const TRectImp& r, const QString& t) {
    TDessinImp::RemplirRectangle(p, r, kCouleurArgent);
    p.setPen(Qt::black);
    EcrireTexteCellule(p, r, ".", true, kAlignCentre, 2, t);
    TDessinImp::DessinerBordures(p, r, kBordCadre);
  };
  TColonnesImprimableListe& colonnes = l->Colonnes();
  const bool iso = ParametresUtilisateur().AffichageSemaines();
  const TDateTime debut = TTempsVT::PremiereDate();
  std::vector<TDateTime> debuts;
  int32_t premiereSemaine = -1, derniereSemaine = -1;
  for (int32_t i = 0; i < colonnes.Nombre(); ++i) {
    const int32_t id = colonnes.ColonneIndice(i)->Identifiant;
    // Subject and total headings span both rows; a week label takes the lower row only, leaving
    // the upper one to the month bands.
    const TRectImp deux = bloc.RectCellules(0, i, 1, 2);
    if (id == 0) {
      titreCellule(deux, Q(ImpOccupationMatiere_Matieres));
    } else if (id == 1) {
      titreCellule(deux, Q(ImpressionTotal));
    } else {
      const int32_t semaine = l->Semaines()[size_t(id - 2)];
      titreCellule(bloc.RectCellule(1, i), Q(TMethodesCalendrier::LibelleSemaine(semaine, iso, debut)));
      // First day of the week, counted in days from the start of the calendar: week 1 is that
      // start, week 3 is 14 days later. Only weeks with a column on this page are added, so the
      // bands start from this page's first week.
      debuts.push_back(debut + 7.0 * (semaine - 1));
      if (premiereSemaine < 0) premiereSemaine = i;
      derniereSemaine = i;
    }
  }
  // The month bands over the week columns, a week cell in six day parts.
  if (premiereSemaine >= 0) {
    for (const volumes::TBandeMois& b : volumes::BandesMois(debuts)) {
      // Turns a count of sixths of a week into a horizontal position. With the first week in
      // column 1, 15 sixths fall in column 3 with 3 left over, halfway across it. The limit to the
      // last week serves a band ending at the right edge: over 4 weeks, 24 sixths would point to
      // column 5, but column 4 with 6 sixths left gives its right side.
      auto abscisse = [&](int32_t sixiemes) {
        const int32_t col = std::min<int32_t>(premiereSemaine + sixiemes / 6, derniereSemaine);
        const TRectImp c = bloc.RectCellule(0, col);
        const int32_t reste = sixiemes - (col - premiereSemaine) * 6;
        return c.Gauche + int32_t(int64_t(c.Largeur()) * reste / 6);
      };
      TRectImp r = bloc.RectCellule(0, premiereSemaine);
      r.Gauche = abscisse(b.debut);
      r.Droite = abscisse(b.fin);
      // A band that comes out with no width gets no cell.
      if (r.Droite <= r.Gauche) continue;
      titreCellule(r, Q(TMethodesCalendrier::NomDuMois(b.mois, true, true)));
    }
  }
  bloc.AvancerLignes(2, false);
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpOccupationMatiere::TFicheImpOccupationMatiere(QWidget* parent) : TFicheImpressionParDiplome(parent) {
  Taille = {555, 500};
  Intituler("FicheImpOccupationMatiere", EcrImpOccupationMatiereTitreFenetre, EcrImpOccupationMatiereTitrePage);
}

void TFicheImpOccupationMatiere::ApresChargement() {
  const TCasesParDiplome cases =
      AjouterDecomptesEtCases(Q(EcrImpOccupationMatiereListeParDiplome), Q(EcrImpOccupationMatiereParPage));
  Panneau()->PlacerDansOptions(cases.groupe);
}

// Debuter copies both values into the lists, so they have to be set before it runs. Without this
// call the domain would stay at DomainePlein.
void TFicheImpOccupationMatiere::FixerDiplomes(std::vector<uint32_t> diplomes) {
  imprimable_->Diplomes = std::move(diplomes);
  imprimable_->Domaine = ParametresTraitement().DomaineTraitement(false);
}

void EnregistrerImpressionOccupationMatiere() {
  EnregistrerFicheImpression<TFicheImpOccupationMatiere>("TFicheImpOccupationMatiere");
}

}  // namespace vt
