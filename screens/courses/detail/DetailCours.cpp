/*
 * Shows, in a read-only dialog, the courses of a sub-family's subjects over a period, optionally
 * for one teacher, with their durations. The rows are computed once, when the dialog is built, and
 * hold course numbers, sort keys and minutes; the cells read the rest from the course table while
 * painting. The list therefore saves the table's position before a paint and gives it back
 * afterwards. A follow-up mode, copied from a global at opening, changes the titles, hints and
 * contents of the two duration columns.
 */
#include "screens/courses/detail/DetailCours.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "domain/textes/TextesCours.h"
#include "foundation/calendar/Domaine.h"
#include "domain/acces/AccesCours.h"
#include "screens/courses/ListesDetailCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/DialogueFermer.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"

namespace vt {

// Follow-up mode uses the weekly average title with the hints DureeSuivi and Moyenne; the ordinary
// mode uses the hints DureeSeance and Cumul.
VT_TEXTE(EcrDetailCoursTitreDureeNonPlaceeCours, "Moy. hebdo.")
VT_TEXTE(EcrDetailCoursHintDureeSeance, "Durée d'une session")
VT_TEXTE(EcrDetailCoursHintDureeSuivi, "Durée des cours non mobiles et des cours mobiles placés")
VT_TEXTE(EcrDetailCoursHintCumul, "Durée totale sur la période (rapportée à la moyenne pour les cours mobiles non placés)")
VT_TEXTE(EcrDetailCoursHintMoyenne, "Durée moyenne par semaine des cours mobiles non placés")

namespace {

// The weeks of the period in which a teacher takes part in the course.
uint64_t SemainesDeLEnseignant(uint32_t cours, uint32_t enseignant, uint64_t periode) {
  // The weeks of all the teacher's links are merged: one link for weeks 1 to 3 and another for
  // week 5 give weeks 1, 2, 3 and 5.
  uint64_t semaines = 0;
  TCardinalDynArray ressources;
  if (!XiRelationCours || !XiCours) return 0;
  // The walk below works on the course table's current course, so the position is saved before the
  // course is read.
  TPositionXi position(XiCours);
  XiLire(XiCours, cours);
  ParcourirRessourcesDuCours(
      [&] {
        const TypeRelationCoursXi& r = RelationCoursCourante();
        if (r.ressource == enseignant) semaines |= r.semaines;
        return false;
      },
      true, periode, false);
  // A link may reach beyond the period, so its weeks are cut to it.
  return semaines & periode;
}

// Minutes of a course over some weeks: each occurrence when placed, its
// spread share when not (only when asked).
int64_t MinutesSurSemaines(const TypeCoursXi& c, uint64_t semaines, bool compterNonPlaces) {
  // Durations are counted in grid places: 3 places at 2 per hour make 90 minutes, so 360 over four
  // weeks. Without a grid the answer is 0, which also avoids dividing by zero.
  const uint32_t h = PlacesParHeure();
  if (!h) return 0;
  int64_t minutes = 0;
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
    // Bit s of the mask stands for week s.
    if (!(semaines >> s & 1u)) continue;
    if (EstPlace(c.etat))
      minutes += int64_t(c.duree) * 60 / h;
    else if (compterNonPlaces)
      minutes += MinutesCoursNonPlaceSemaine(c, s);
  }
  return minutes;
}

// An unnamed resource is shown by its code, and one that cannot be read gives an empty text.
std::string NomRessourceDetail(uint32_t n) {
  TypeRessourceXi r;
  if (!TRessource::Lire(n, r)) return {};
  const std::string nom = EnChaine(r.nom);
  return nom.empty() ? EnChaine(r.code) : nom;
}

}  // namespace

// Read when a dialog is built; changing it later leaves an open dialog in the mode it started
// with.
bool SuiviHebdomadaireCFAAffiche = false;

// Spreads the total minutes of a course evenly over its possible weeks. For 3 places at 2 per hour
// and 10 weeks, the total is 900 minutes; over 8 possible weeks that gives 112 with 4 left over.
std::optional<int64_t> MinutesMoyennesCoursMobile(uint32_t duree, uint32_t placesParHeure, uint32_t nombreSemaines,
                                                  const TypeDomaineHebdomadaire& potentielles,
                                                  const TypeDomaineHebdomadaire& periode) {
  const int64_t k = TMethodesDomaine::NombreSemaines(potentielles);
  // No grid or no possible week means there is no average to give, as opposed to an average of 0.
  if (!placesParHeure || !k) return std::nullopt;
  const int64_t total = int64_t(duree) * 60 / placesParHeure * nombreSemaines;
  int64_t moyenne = total / k;
  // Only a one-week period can say which weeks carry the leftover minutes. In the example the
  // first 4 possible weeks get 113 and the other 4 get 112, which adds up to 900 again. A longer
  // period shows the rounded-down 112.
  if (TMethodesDomaine::NombreSemaines(periode) == 1) {
    const TypeDomaineHebdomadaire premieres =
        TMethodesDomaine::PremieresSemaines(potentielles, static_cast<int32_t>(total % k));
    if (premieres.Semaines() & periode.Semaines()) ++moyenne;
  }
  return moyenne;
}

// Goes from the sub-family to its subjects, from the subjects to their courses, then filters,
// measures and sorts. An unreadable sub-family or a missing table gives an empty list.
std::vector<TypeLigneDetailCours> CalculerCoursDetail(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode,
                                                      uint32_t enseignant, bool compterNonPlaces) {
  std::vector<TypeLigneDetailCours> lignes;
  TypeSousFamilleXi sf;
  if (!XiRelationFamille || !XiCours || !TSousFamille::Lire(sousFamille, sf)) return lignes;
  std::set<uint32_t> matieres;
  {
    TPositionXi position(XiRelationFamille);
    for (bool encore = XiPremier(XiRelationFamille, 0); encore; encore = XiSuivant(XiRelationFamille, 0)) {
      // The family is compared as well as the sub-family, and the element is taken as a subject
      // number only when the relation is of the subject kind.
      const TypeRelationFamilleXi& r = RelationFamilleCourante();
      if (r.Famille == sf.Famille && r.SousFamille == sousFamille && r.Genre == GF_Matieres) matieres.insert(r.Element);
    }
  }
  const uint64_t masque = periode.Semaines();
  std::vector<uint32_t> cours;
  {
    // The course numbers are collected first, because the loop below reads other records and would
    // disturb a walk still under way.
    TPositionXi position(XiCours);
    for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0))
      if (matieres.count(CoursCourant().matiere)) cours.push_back(XiArticleCourant(XiCours));
  }
  std::set<uint32_t> vus;  // a subject related twice lists its courses once
  for (uint32_t n : cours) {
    TypeCoursXi c;
    // Fathers are skipped, so a family is listed by its sons.
    if (!TCours::Lire(n, c) || c.parente == uint8_t(TypeParenteCours::CoursPere) || !vus.insert(n).second) continue;
    // A placed course is tested by the weeks it occupies, an unplaced one by the weeks it could
    // still take.
    const uint64_t semainesCours = EstPlace(c.etat) ? c.domaineCours.semaines.Semaines() : c.domainePotentiel.semaines.Semaines();
    if (!(semainesCours & masque)) continue;
    // With a teacher, only the weeks in which he takes part count; a course outside them gets no
    // row.
    const uint64_t comptees =
        enseignant ? SemainesDeLEnseignant(n, enseignant, masque) : (c.domaineCours.semaines.Semaines() & masque);
    if (!comptees) continue;
    // An unplaced course keeps its row even when such courses are not to be counted: its minutes
    // are then 0.
    lignes.push_back({n, c.clesTri[0], c.clesTri[1], MinutesSurSemaines(c, comptees, compterNonPlaces)});
  }
  // The second key decides between equal first keys, and courses equal on both stay in table
  // order.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TypeLigneDetailCours& a, const TypeLigneDetailCours& b) {
    return std::pair(a.cle1, a.cle2) < std::pair(b.cle1, b.cle2);
  });
  return lignes;
}

// The course list's columns read the row's course as the course table's
// current one; nothing is changed from here.
class TFicheDetailCours::TEcran : public TEcranListeCours {
 public:
  // Keeps a reference to the dialog's rows, not a copy, so the dialog's vector has to outlive this
  // object.
  explicit TEcran(const std::vector<TypeLigneDetailCours>& lignes) : lignes_(lignes) {}
  // Rows are 1-based here: row 1 is the first element of the vector. A row outside the list
  // answers 0 and leaves the current course alone.
  uint32_t AllerALaLigne(int32_t ligne) override {
    if (ligne < 1 || size_t(ligne) > lignes_.size()) return 0;
    const uint32_t cours = lignes_[size_t(ligne) - 1].cours;
    XiLire(XiCours, cours);
    return cours;
  }
  TypeContexteCelluleCours Contexte(int32_t, uint32_t cours) override {
    TypeContexteCelluleCours c;
    c.cours = cours;
    return c;
  }
  // The rows are fixed once the dialog is built, so there is nothing to recompute.
  void Actualiser(uint8_t) override {}

 private:
  const std::vector<TypeLigneDetailCours>& lignes_;
};

TFicheDetailCours::TFicheDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                                     QWidget* parent)
    : QDialog(parent), periode_(periode) {
  TypeChaineCourte30 nom;
  QString titre = QString::fromStdString(EcrDetailCoursTitreFenetre.Texte());
  if (NomSousFamille(sousFamille, nom)) titre += QString::fromStdString(EnChaine(nom));
  titre += "'";
  if (enseignant)
    titre += " " + QString::fromStdString(EcrDetailCoursTitreFenetrePourLeProf.Texte()) +
             QString::fromStdString(NomRessourceDetail(enseignant)) + "'";
  setWindowTitle(titre);
  // The user's setting decides whether unplaced courses add minutes to the total.
  lignes_ = CalculerCoursDetail(sousFamille, periode, enseignant, ParametresUtilisateur().OccupationCoursNonPlaces());
  suivi_ = SuiviHebdomadaireCFAAffiche;
  ecran_ = std::make_unique<TEcran>(lignes_);

  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("ListeDetail"));
  // Read-only: no selection, creation, deletion or change.
  PreparerListeDetailCours(liste_, TKvdOptions{}, TScrollStyle::ssVertical,
                           [this](int32_t ligne) { return ecran_->AllerALaLigne(ligne + 1) != 0; });
  TKvdStringList* l = liste_->Liste();
  // The course table's current course is given back once the list is painted.
  liste_->SurSauverPointeurs = [this](TQLSkinListe*) { position_ = std::make_unique<TPositionXi>(XiCours); };
  // Destroying the saved position is what moves the course table back, so it must not be released
  // before painting ends.
  liste_->SurRestaurerPointeurs = [this](TQLSkinListe*) { position_.reset(); };

  // The two durations, drawn right-aligned.
  const std::pair<const char*, QString> durees[] = {
      {"1", QString::fromStdString(SupConstDuree.Texte())},
      {"0", QString::fromStdString(suivi_ ? EcrDetailCoursTitreDureeNonPlaceeCours.Texte()
                                          : EcrDetailCoursTitreCumulDureeCours.Texte())}};
  // The identifiers "1" for the duration and "0" for the total or average are the ones the hint
  // lookup in eventFilter compares with.
  for (const auto& [id, libelle] : durees) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), id[0] == '1' ? 54 : (suivi_ ? 84 : 70), 0, libelle);
    c->ProcDessinerTitre = DessinerTitreLibelle;
    const bool session = id[0] == '1';
    c->SurDessinerCellule = [this, session](TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState) {
      // The painted row counts the fixed rows: with one of them, painted row 1 is element 0, and a
      // fixed row comes out negative and is not drawn.
      const int32_t i = aRow - liste->FixedRows();
      if (QPainter* p = liste->Canvas(); p && i >= 0)
        DessinerTexteAvecMarges(*p, rect, session ? TexteDuree(size_t(i)) : TexteCumul(size_t(i)), 3, 3, Qt::AlignRight);
    };
    liste_->AjouterInfoColonne(c);
  }
  // Then the course list's columns of the course's attributes; without a
  // teacher given, every teacher of the course is listed (with one, the
  // column would repeat it).
  std::vector<uint8_t> numeros{CC_Pond, CC_Periode, CC_JourHeure, CC_Typologie, CC_Etat, CC_Couleur, CC_Matiere};
  if (!enseignant) numeros.push_back(CC_Prof);
  numeros.insert(numeros.end(), {CC_Classe, CC_Salle});
  const TPortsEditeurColonnes& ports = PortsEditeurColonnes();
  // Without a port the width class is 0; a class above 6 uses the width of class 6, and a width
  // that is not positive leaves the column's own.
  const uint8_t classe = ports.ClasseLargeur ? ports.ClasseLargeur() : 0;
  // The outer loop follows the numbers, so the columns appear in the order listed above and not in
  // that of the declarations.
  for (uint8_t n : numeros)
    for (const TypeDeclarationColonneCours& d : DeclarationsColonnesCours())
      if (d.numero == n) {
        auto* c = new TInfoColonneVTListeCours(ecran_.get(), d);
        c->Modifiable = false;
        // The course list's default width for the window's width class.
        if (const int32_t largeur = c->Definition.Largeurs[size_t(std::min<uint8_t>(classe, 6))]; largeur > 0)
          c->Largeur = largeur;
        liste_->AjouterInfoColonne(c);
      }
  liste_->InitialiserNombreLignes(int32_t(lignes_.size()), 0, 0);
  // The titles' hints, the durations' own.
  l->viewport()->installEventFilter(this);

  // This must come before the resize, which reads the margins of the layout it sets up.
  fermer_ = DisposerAvecFermer(*this, liste_, QString::fromStdString(SupConstFermer1.Texte()));
  // As wide as the list.
  const QMargins marges = layout()->contentsMargins();
  // The total width is right only once every column has been added.
  resize(liste_->LargeurTotale() + marges.left() + marges.right(), 360);
}

// Defined here because destroying the owned TEcran needs its full definition, which this file
// holds.
TFicheDetailCours::~TFicheDetailCours() = default;

// An unknown row or an unreadable course gives an empty cell.
QString TFicheDetailCours::TexteDuree(size_t ligne) const {
  TypeCoursXi c;
  if (ligne >= lignes_.size() || !TCours::Lire(lignes_[ligne].cours, c)) return {};
  // The follow-up splits the mobile courses still to place from the others.
  if (suivi_ && c.coursMobile != 0 && !EstPlace(c.etat)) return {};
  return QString::fromStdString(LibelleHeure(c.duree * 2)).trimmed();
}

// In follow-up mode a course fills one duration column at most: an unplaced mobile course shows
// its average here, and any other shows its duration in TexteDuree. The ordinary mode shows the
// minutes computed with the row.
QString TFicheDetailCours::TexteCumul(size_t ligne) const {
  TypeCoursXi c;
  if (ligne >= lignes_.size() || !TCours::Lire(lignes_[ligne].cours, c)) return {};
  if (!suivi_) return QString::fromStdString(TexteHeuresMinutes(lignes_[ligne].minutes));
  // An average that cannot be computed leaves the cell empty, where 0 would read as a real
  // duration.
  const std::optional<int64_t> moyenne =
      c.coursMobile != 0 && !EstPlace(c.etat)
          ? MinutesMoyennesCoursMobile(c.duree, PlacesParHeure(), c.nombreSemaines, c.domainePotentiel.semaines, periode_)
          : std::nullopt;
  return moyenne ? QString::fromStdString(TexteHeuresMinutes(*moyenne)) : QString();
}

// Mouse hints arrive at the list's viewport, hence the filter installed on it. The event stops
// here once a title hint has been shown; otherwise it takes the normal path.
bool TFicheDetailCours::eventFilter(QObject* objet, QEvent* e) {
  if (liste_ && objet == liste_->Liste()->viewport() && e->type() == QEvent::ToolTip &&
      MontrerBulleTitre(liste_->Liste(), static_cast<QHelpEvent*>(e), [this](const std::string& id) {
        // The texts are chosen by the dialog's own mode, so they match the titles set at opening.
        // Other columns get an empty answer.
        if (id == "1") return QString::fromStdString(suivi_ ? EcrDetailCoursHintDureeSuivi.Texte() : EcrDetailCoursHintDureeSeance.Texte());
        if (id == "0") return QString::fromStdString(suivi_ ? EcrDetailCoursHintMoyenne.Texte() : EcrDetailCoursHintCumul.Texte());
        return QString();
      }))
    return true;
  return QDialog::eventFilter(objet, e);
}

// The dialog lives on the stack and exec blocks, so the call returns when the user closes it.
void AfficherDetailCours(uint32_t sousFamille, const TypeDomaineHebdomadaire& periode, uint32_t enseignant,
                         QWidget* parent) {
  TFicheDetailCours fiche(sousFamille, periode, enseignant, parent);
  fiche.exec();
}

}  // namespace vt
