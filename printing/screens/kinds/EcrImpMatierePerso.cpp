/*
 * Prints, for one or several diplomas, the subjects together with the personalised subject that
 * goes with each. Debuter plans the lists from the diplomas and options, and every
 * TListeMatierePerso works out its lines in its constructor. The printable then sets the columns,
 * measures and draws the header, and fills blocks with rows, the list keeping the current line
 * from one block to the next. In black and white the colour column is missing, so the positions of
 * the other columns shift by one in both header and rows. The screen's check box writes directly
 * into the printable's options.
 */
#include "printing/screens/kinds/EcrImpMatierePerso.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/DessinImp.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/ListesImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "printing/screens/kinds/ImpressionListeRessources.h"
#include "printing/screens/kinds/CasesParDiplome.h"
#include "printing/screens/kinds/TexteSurLaLargeur.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {
// Columns: colour, code, label, personalised subject.
constexpr int32_t kColonneCouleur = 0, kColonneCode = 1, kColonneLibelle = 2, kColonnePerso = 3;
const TChaineRessource MatierePerso_Titre{"EcrAffLibelleLongMatiereTitreLibelle", "Matière personnalisée"};
// Printed in place of a subject's name when the line's value is kPlusieurs, which is no subject
// number.
const QString kPlusieursPerso = QStringLiteral("XXX");

// The subjects the diploma has a course of.
std::set<uint32_t> MatieresDesCours(uint32_t diplome) {
  // A set, as several courses may have the same subject and the caller only asks whether a subject
  // is present.
  std::set<uint32_t> matieres;
  TCardinalDynArray cours;
  {
    TPositionXi position(XiRessource);
    CoursDeLaRessource(diplome, false, true, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
  }
  for (uint32_t n : cours) {
    TypeCoursXi c{};
    // A course that cannot be read is skipped; the others are copied into c before their subject
    // is taken.
    if (XiCours && LireEnregistrement(XiCours, n, &c, sizeof c)) matieres.insert(c.matiere);
  }
  return matieres;
}
}  // namespace

// ---- Options ----------------------------------------------------------------------------------

void TOptionsMatierePerso::Charger(const TProprietes& p) {
  TOptionsParDiplome::Charger(p);
  // A definition without this key leaves the option at its present value.
  if (p.Existe("UniquementMatieresPerso"))
    UniquementMatieresPerso = p.LireBoolean("UniquementMatieresPerso", UniquementMatieresPerso);
}

void TOptionsMatierePerso::Sauver(TProprietes& p) const {
  TOptionsParDiplome::Sauver(p);
  p.DefinirValeur("UniquementMatieresPerso", ValeurPropDepuisBoolean(UniquementMatieresPerso));
}

// ---- One list ---------------------------------------------------------------------------------

std::vector<uint32_t> MatieresPourPersonnalisation() {
  // Lists the subjects by label. The default subject and unreadable records are left out, and an
  // absent subject table gives an empty list.
  std::vector<uint32_t> matieres;
  if (!XiMatiere) return matieres;
  const uint32_t defaut = NumeroMatiereParDefaut();
  // Invisible subjects are left out only while the planner filters them out.
  const bool filtrage = ParametresUtilisateur().RessourcesVisualisables() != 0;
  // Pairs sort by label, then by number: two subjects with the same label, numbered 7 and 3, come
  // out as 3 then 7. Labels are compared character code by character code, so "anglais" comes
  // after "Maths".
  std::vector<std::pair<std::string, uint32_t>> noms;
  TPositionXi position(XiMatiere);
  // Record numbers run from 1 up to and including the table's count.
  for (uint32_t m = 1; m <= XiNombre(XiMatiere); ++m) {
    TypeMatiereXi s{};
    if (m == defaut || !TMatiere::Lire(m, s) || (filtrage && !s.Visible)) continue;
    noms.push_back({s.Libelle.Texte(), m});
  }
  std::stable_sort(noms.begin(), noms.end());
  for (const auto& n : noms) matieres.push_back(n.second);
  return matieres;
}

// The lines are worked out here once and for all, so an option changed later has no effect on this
// list until Debuter makes a new one.
TListeMatierePerso::TListeMatierePerso(std::vector<uint32_t> diplomes, bool finDePage,
                                       const TOptionsMatierePerso& options)
    : diplomes_(std::move(diplomes)) {
  // Subjects with courses are gathered once per diploma, and only when the option asks for them,
  // to avoid walking the courses again for each subject.
  std::map<uint32_t, std::set<uint32_t>> avecCours;
  if (options.AvecCoursUniquement)
    for (uint32_t d : diplomes_) avecCours[d] = MatieresDesCours(d);
  impmatperso::TSourceMatieresPerso source;
  source.Matieres = MatieresPourPersonnalisation();
  source.Perso = [](uint32_t d, uint32_t m) { return TRelationRessourceMatiere::MatierePerso(d, m, false); };
  // Looks into the map above by reference, so source must not be kept beyond this constructor.
  // With the option off the map starts empty and the answer is false.
  source.AvecCours = [&avecCours](uint32_t d, uint32_t m) { return avecCours[d].contains(m); };
  {
    TPositionXi position(XiRelationRessourceMatiere);
    lignes_ = impmatperso::LignesMatieresPerso(source, diplomes_, options.AvecCoursUniquement,
                                               options.UniquementMatieresPerso);
  }
  // Must equal the size of lignes_, as LigneEnCours uses the current line as an index into it.
  NombreLignes = int32_t(lignes_.size());
  Drapeaux = finDePage ? kListePagesPropres : kListeALaSuite;
}

// Returns false when the current line is outside the list, leaving both outputs as they were.
// Callers must test the result before using them.
bool TListeMatierePerso::LigneEnCours(uint32_t& matiere, int64_t& perso) const {
  if (TListe::LigneCourante < 0 || size_t(TListe::LigneCourante) >= lignes_.size()) return false;
  matiere = lignes_[size_t(TListe::LigneCourante)].Matiere;
  perso = lignes_[size_t(TListe::LigneCourante)].Perso;
  return true;
}

std::string TListeMatierePerso::Titre() const { return TitreListeDiplomes(diplomes_, EstSuite()); }

// Two lists share a document when they cover the same diplomas in the same order. A list of
// another class fails the cast and gives false.
bool TListeMatierePerso::MemeDocument(const TListe& autre) const {
  const auto* l = dynamic_cast<const TListeMatierePerso*>(&autre);
  return l && l->diplomes_ == diplomes_;
}

std::string TListeMatierePerso::Nom() const { return NomListeDiplomes(diplomes_); }

// ---- The printable ----------------------------------------------------------------------------

TImprimableMatierePerso::TImprimableMatierePerso(TRapport& rapport)
    : TImprimableListe(rapport, std::make_unique<TOptionsMatierePerso>()) {}

// The sources are emptied and planned afresh at each start, so a second run does not add to the
// lists of the first and picks up the present options. This is done before the base class starts.
void TImprimableMatierePerso::Debuter() {
  Sources.Vider();
  const TOptionsMatierePerso& o = OptionsMatierePerso();
  for (const impmatperso::TListePrevue& l : impmatperso::ListesMatieresPerso(
           diplomes_, o.UneListeParDiplome, UnDocumentParRessource(), o.AutoriserSautPageAnticipe))
    Sources.Ajouter(std::make_unique<TListeMatierePerso>(l.Diplomes, l.FinDePage, o), false);
  AdapterPolices();
  TImprimableListe::Debuter();
}

void TImprimableMatierePerso::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  TListe* liste = ListeCourante();
  if (!liste) return;
  TColonnesImprimableListe& c = liste->Colonnes();
  // The colour square is a line high; in black and white it has no column.
  if (!EnNoirEtBlanc()) c.AjouterColonne(kColonneCouleur, Options().HauteurLigne(), 0);
  // These are relative shares: out of 35 parts the code has 5, the label 10 and the personalised
  // subject 20.
  c.AjouterColonne(kColonneCode, 5, kColonneProportionnelle);
  c.AjouterColonne(kColonneLibelle, 10, kColonneProportionnelle);
  c.AjouterColonne(kColonnePerso, 20, kColonneProportionnelle);
  c.RepartirLargeur();
}

// Must add up to the height that ImprimerEnteteListe uses: the title, half a line of space and two
// header rows. With lines of 40 and a title 40 high, that is 40 + 20 + 80 = 140. A change to one
// method has to be made in the other.
int32_t TImprimableMatierePerso::HauteurEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, false);
  const auto* l = dynamic_cast<const TListeMatierePerso*>(ListeCourante());
  const int32_t titre = l ? EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(l->Titre()), false) : 0;
  return titre + int32_t(std::lround(Options().HauteurLigne() * 0.5)) + 2 * Options().HauteurLigne();
}

void TImprimableMatierePerso::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  QPainter& p = PeintreEntete(*this, bloc, true);
  const auto* l = dynamic_cast<const TListeMatierePerso*>(ListeCourante());
  if (!l) return;
  bloc.HauteurUtilisee += EcrireTexteSurLaLargeur(p, bloc.RectLignes(0, 1), Q(l->Titre()), true);
  bloc.HauteurUtilisee += int32_t(std::lround(bloc.HauteurLigne() * 0.5));
  // Without the colour column, the code is the first one.
  const int32_t decalage = EnNoirEtBlanc() ? -1 : 0;
  // The background is filled first, then the text is written and the frame drawn, so that neither
  // is covered. An empty text gives a bare framed cell, as the palette picture needs.
  const auto titre = [&](const TRectImp& r, const QString& texte) {
    TDessinImp::RemplirRectangle(p, r, kCouleurArgent);
    p.setPen(Qt::black);
    if (!texte.isEmpty()) EcrireTexteCellule(p, r, ".", true, kAlignCentre, kAlignCentre, texte);
    TDessinImp::DessinerBordures(p, r, kBordCadre);
  };
  const int32_t premiere = kColonneCouleur + (EnNoirEtBlanc() ? 1 : 0) + decalage;
  // The first header row groups the columns up to the label. In colour, premiere is 0 and the span
  // is 2 - 0 + 1 = 3 columns; in black and white, premiere is 0 + 1 - 1 = 0 and the span is 2 - 1
  // - 0 + 1 = 2.
  const int32_t etendue = kColonneLibelle + decalage - premiere + 1;
  titre(bloc.RectCellules(0, premiere, etendue, 1), Q(ImpOccupationMatiere_Matieres));
  if (!EnNoirEtBlanc()) {
    const TRectImp r = bloc.RectCellule(1, kColonneCouleur);
    titre(r, {});
    TRectImp image = r;
    ReduireRect(image, 0.875);
    TDessinImp::DessinerImage(p, image, QColor(Qt::transparent), false, ImageColonne("PaletteDesCouleurs"));
  }
  titre(bloc.RectCellule(1, kColonneCode + decalage), Q(ImpressionCode));
  titre(bloc.RectCellule(1, kColonneLibelle + decalage), Q(ImpressionLibelle));
  // One column wide and two rows high: this title has no subdivision, so it covers both header
  // rows.
  titre(bloc.RectCellules(0, kColonnePerso + decalage, 1, 2), Q(MatierePerso_Titre));
  // Moves past the two header rows, which were placed relative to the block's current line.
  bloc.AvancerLignes(2, false);
}

// Fills the block from the list's current line until the lines or the room run out. It returns
// false when there is nothing left to print and true otherwise, so an interrupted list can go on
// in a later block from the line it stopped at.
bool TImprimableMatierePerso::ImprimerLignes(TBlocImpression& bloc, bool) {
  auto* l = dynamic_cast<TListeMatierePerso*>(ListeCourante());
  if (!l || l->LignesTerminees()) return false;
  QPainter& p = PeintreDuBloc(bloc);
  AppliquerPolice(bloc);
  AjusterHauteurLigne(bloc, 1);
  QFont normale = p.font();
  // The rows are printed without bold even when the font just applied has it.
  normale.setBold(false);
  p.setFont(normale);
  const bool nb = EnNoirEtBlanc();
  const int32_t decalage = nb ? -1 : 0;
  while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
    uint32_t matiere = 0;
    int64_t perso = 0;
    TypeMatiereXi m{};
    // A subject that cannot be read draws nothing and takes up no height, but the list still moves
    // on below.
    if (l->LigneEnCours(matiere, perso) && TMatiere::Lire(matiere, m)) {
      p.setPen(Qt::black);
      if (!nb) {
        const TRectImp r = bloc.RectCellule(0, kColonneCouleur);
        TDessinImp::RemplirRectangle(p, r, uint32_t(m.Couleur));
        TDessinImp::DessinerBordures(p, r, kBordCadre);
      }
      const TRectImp code = bloc.RectCellule(0, kColonneCode + decalage);
      EcrireTexteCellule(p, code, ".", true, kAlignCentre, kAlignGauche, Q(m.Code.Texte()));
      TDessinImp::DessinerBordures(p, code, kBordCadre);
      const TRectImp libelle = bloc.RectCellule(0, kColonneLibelle + decalage);
      EcrireTexteCellule(p, libelle, ".", true, kAlignCentre, kAlignGauche, Q(m.Libelle.Texte()));
      TDessinImp::DessinerBordures(p, libelle, kBordCadre);
      TRectImp cellule = bloc.RectCellule(0, kColonnePerso + decalage);
      TRectImp texte = cellule;
      // There are three cases: kPlusieurs prints the fixed mark, a positive value is a subject
      // number, and other values leave the cell empty but framed. kPlusieurs is tested first so
      // that it is not taken for a number.
      if (perso == impmatperso::kPlusieurs) {
        EcrireTexteCellule(p, texte, ".", true, kAlignCentre, kAlignGauche, kPlusieursPerso);
      } else if (perso > 0) {
        TypeMatiereXi mp{};
        const bool lue = TMatiere::Lire(uint32_t(perso), mp);
        if (!nb && lue) {
          // Its colour in a square the cell's height, at 0.7 of it.
          TRectImp carre{cellule.Gauche, cellule.Haut, cellule.Gauche + cellule.Hauteur(), cellule.Bas};
          ReduireRect(carre, 0.7);
          TDessinImp::RemplirRectangle(p, carre, uint32_t(mp.Couleur));
          TDessinImp::DessinerBordures(p, carre, kBordCadre);
          // The text starts after the full square, not the reduced one. For a cell starting at 100
          // and 40 high, the square takes 100 to 140, is drawn about 28 wide, and the text begins
          // at 140.
          texte.Gauche += cellule.Hauteur();
        }
        // As the subject display names it; its label without a display format.
        std::string nom = LibelleSelonAffichage(CR_Matieres, uint32_t(perso));
        // The label needs a successful read; if the display name is empty too, the cell stays
        // blank.
        if (nom.empty() && lue) nom = mp.Libelle.Texte();
        EcrireTexteCellule(p, texte, ".", true, kAlignCentre, kAlignGauche, Q(nom));
      }
      // Uses the full cell, not texte, whose left edge may have moved past the colour square.
      TDessinImp::DessinerBordures(p, cellule, kBordCadre);
      bloc.AvancerLignes(1, false);
    }
    // Moves the list to its next line, printed or not. Without this step for an unreadable
    // subject, the loop would stay on the same line for ever.
    l->PageSuivante();
  }
  return true;
}

// ---- The screen -------------------------------------------------------------------------------

TFicheImpMatierePerso::TFicheImpMatierePerso(QWidget* parent) : TFicheImpressionParDiplome(parent) {
  Taille = {555, 525};
  Intituler("FicheImpMatierePerso", EcrImpMatierePersoTitreFenetre, EcrImpMatierePersoTitrePage);
}

// Needs the printable to exist already, as the box shows and changes the options held there.
void TFicheImpMatierePerso::ApresChargement() {
  const TCasesParDiplome cases =
      AjouterDecomptesEtCases(Q(EcrImpMatierePersoListeParDiplome), Q(EcrImpMatierePersoParPage));
  uniquementPerso_ = new QCheckBox(Q(EcrImpMatierePersoUniquementPerso), cases.groupe);
  uniquementPerso_->setObjectName("CBMatPerso");
  cases.colonne->addWidget(uniquementPerso_);
  Panneau()->PlacerDansOptions(cases.groupe);
  // The state is set before the signal is connected: setChecked emits toggled on a change, and the
  // slot would otherwise run for the initial value.
  uniquementPerso_->setChecked(imprimable_->OptionsMatierePerso().UniquementMatieresPerso);
  connect(uniquementPerso_, &QCheckBox::toggled, this,
          [this](bool coche) { imprimable_->OptionsMatierePerso().UniquementMatieresPerso = coche; });
}

void EnregistrerImpressionMatierePerso() {
  EnregistrerFicheImpression<TFicheImpMatierePerso>("TFicheImpMatierePerso");
}

}  // namespace vt
