/*
 * Sets up and runs the dialogs from which resources or subjects are picked.
 * PreparerChoixRessources resets the one shared TFicheSelection, its caller adds columns, and
 * AfficherChoixRessources shows the list and turns the selection into numbers with occurrence
 * counts. The cell callbacks are free functions: they find their row through the list they are
 * given and work out their figures while drawing, from the tables and the sheet being edited.
 * Counts typed in a cell live in the static map of Occurrences until the result is read, so the
 * reset must come before the display and the reading after it. The Port functions return
 * replaceable std::function objects through which other code reaches the dialogs, and
 * InstallerArticlesRessources supplies the rows.
 */
#include "screens/courses/creation/ChoixRessources.h"

#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <map>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupRelationFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "domain/acces/AccesCours.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "screens/courses/creation/OutilsRubriques.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include <set>
#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "solver/screens/TextesCalcul.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
using namespace ecrcreat;

using G = TypeGenreRessource;

namespace {

// The occurrence counts of the room rows while the list is open, by room.
std::map<uint32_t, uint32_t>& Occurrences() {
  // The cell callbacks are plain functions with no object to hold state, so the counts sit in a
  // static. PreparerChoixRessources clears it, otherwise a count typed in one opening would come
  // back in the next.
  static std::map<uint32_t, uint32_t> occurrences;
  return occurrences;
}
// A room missing from the map counts once: only edited rows are stored, and the other resource
// kinds get their 1 the same way.
uint32_t OccurrencesDe(uint32_t salle) {
  auto it = Occurrences().find(salle);
  return it == Occurrences().end() ? 1 : it->second;
}

const TLigneSelection* LigneDe(TKvdCustomAbstractList* liste, int32_t aRow) {
  TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste);
  return f ? f->Lignes().Ligne(aRow - liste->FixedRows()) : nullptr;
}

// A row that stands for no resource: a heading, or a partition over its TD
// or options, whose number is the partition's and would be read as some
// other resource (its name came out empty, its figures another's).
bool SansRessource(const TLigneSelection& l) { return l.EstRubrique || l.EstPartition || !l.Numero; }

// Empty when the record cannot be read. Only a teacher gets his first name added, and no trailing
// blank is left when he has none.
std::string Nom(uint32_t ressource) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return {};
  std::string nom = r.nom.Texte();
  if (r.genre == G::Professeur && !r.prenom.Texte().empty()) nom += " " + r.prenom.Texte();
  return nom;
}

bool AvecSites() { return Sites().AvecSites(); }

// A room under protection (whoever may open it) and the name of its owner.
bool SalleProtegee(uint32_t salle) {
  TypeRessourceXi r{};
  return TRessource::Lire(salle, r) && r.genre == G::Salle &&
         r.salle.protection == uint32_t(TypeProtectionAcces::AccesProtege);
}
// NomProprietaireRessourceCourante takes no argument and works on the table's current record, so
// XiLire must first bring the table to this resource; if that read fails the name is empty.
std::string NomProprietaire(uint32_t ressource) {
  if (!XiRessource) return {};
  TPositionXi position(XiRessource);
  return XiLire(XiRessource, ressource) ? NomProprietaireRessourceCourante() : std::string{};
}

// Name cell: the rooms closed to the user in silver with the owner's name,
// a room too small for the course marked with a red "<", a grouping without
// component in red.
void CelluleNom(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!l || !p) return;
  // Headings and partitions leave here, before any lookup: below this point the row's number is
  // read as a resource.
  if (SansRessource(*l)) {
    DessinerLigneSelection(liste, aRow, rect, [](uint32_t n) { return Q(Nom(n)); });
    return;
  }
  const G g = TRessource::Genre(l->Numero);
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  QRect texte = rect.adjusted(3, 0, -3, 0);
  const bool protegee = g == G::Salle && SalleProtegee(l->Numero);
  // Room kept at the right for the owner mark: 10 pixels for the dot and 28 for the name. The cuts
  // add up: a 220 pixel cell leaves 214 for the text, 176 once protected, 166 if the room is also
  // too small.
  if (protegee) texte.setRight(texte.right() - 38);
  // A head-count of 0 means that no capacity was entered (the capacity cell writes " - "), so such
  // a room is not marked as too small.
  const bool tropPetite = g == G::Salle && l->CapaciteAdequate == -1 && EffectifRessource(l->Numero) != 0;
  if (tropPetite) texte.setRight(texte.right() - 10);
  QFont police = p->font();
  police.setBold(false);
  // Italic tells a room that belongs to a room group from one that stands alone.
  police.setItalic(g == G::Salle && TSalle::GroupeDeLaSalle(l->Numero) != 0);
  p->setFont(police);
  // The later tests win: silver replaces the white of a selected row, and the red of an empty
  // grouping replaces both.
  QColor couleur = selectionnee ? Qt::white : Qt::black;
  if (l->Proprietaire) couleur = QColor(192, 192, 192);
  if (g == G::Groupe && NombreComposantesDuGroupe(l->Numero) == 0) couleur = Qt::red;
  p->setPen(couleur);
  p->drawText(texte, Qt::AlignVCenter | Qt::AlignLeft, Q(Nom(l->Numero)));
  // The marks start just after the shortened text and x moves on, so the "<" comes first and the
  // owner's dot follows it without overlap.
  int x = texte.right() + 2;
  if (tropPetite) {
    p->setPen(Qt::red);
    police.setBold(true);
    p->setFont(police);
    p->drawText(QRect(x, rect.top(), 10, rect.height()), Qt::AlignCenter, "<");
    x += 10;
  }
  if (protegee) {
    // Two different questions: SalleProtegee reads the protection set on the room,
    // RessourceProtegee decides the colour. A protected room can therefore show a green dot.
    const bool fermee = RessourceProtegee(l->Numero);
    p->setBrush(fermee ? Qt::red : QColor(0, 160, 0));
    p->setPen(Qt::NoPen);
    p->drawEllipse(QPoint(x + 5, rect.center().y()), 3, 3);
    // The same font object may have been made bold for the "<", so the weight is reset along with
    // the smaller size that lets the name fit its 28 pixels.
    police.setPointSize(8);
    police.setBold(false);
    p->setFont(police);
    p->setPen(l->Proprietaire ? QColor(192, 192, 192) : (selectionnee ? Qt::white : Qt::black));
    p->drawText(QRect(x + 10, rect.top(), 28, rect.height()), Qt::AlignVCenter | Qt::AlignLeft,
                Q(NomProprietaire(l->Numero)));
  }
}

void CelluleSite(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!l || !p || SansRessource(*l)) return;
  const uint32_t site = SiteDeLaSalle(l->Numero);
  // Red covers two cases: a room with no site at all (0), and one whose site the row marks as
  // incompatible.
  p->setPen(site == 0 || l->SiteIncompatible ? Qt::red : Qt::black);
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(Sites().NomSite(site)));
}

void CelluleCapacite(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!l || !p || SansRessource(*l)) return;
  TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste);
  // The sort choice is kept per selection kind. When it is by capacity, groups show their
  // head-count instead of "Gr. (n)", so that the figures follow the order of the rows.
  const bool triCapacite = f && OptionsSelectionParGenre()[f->Genre()].TriBase == 1;
  p->drawText(rect.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignRight,
              Q(TexteCapaciteSalle(l->Numero, triCapacite)));
}

void CelluleOccurrences(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                        TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  // Plain rooms keep a blank cell; only a group can be taken several times. A group asked twice
  // with five rooms still available reads "2/5".
  if (!l || !p || SansRessource(*l) || !TSalle::EstGroupeDeSalles(l->Numero)) return;
  const uint32_t m = OccurrencesDisponibles(FicheDuMode(), l->Numero);
  p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignCenter,
              QString("%1/%2").arg(OccurrencesDe(l->Numero)).arg(m));
}

void CelluleOccupation(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  // The port is empty until the occupation screens fill it, and calling an empty std::function
  // throws, hence the test before the call.
  if (!l || !p || SansRessource(*l) || !PortTexteOccupationSalle()) return;
  p->drawText(rect.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignRight, Q(PortTexteOccupationSalle()(l->Numero)));
}

// A double click on the count of a room group asks for a new count; elsewhere
// it validates the row as every column of the dialog does.
void ModifierOccurrences(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                         TypeToucheDeValidation& touche, bool& continuer) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  // Counts can be edited only in a multiple choice. In a single choice, or on a row that is not a
  // room group, the double click validates like the other columns.
  if (!l || SansRessource(*l) || !TSalle::EstGroupeDeSalles(l->Numero) ||
      !liste->KvdOptions().Contient(TKvdOption::AvecMultiSelec)) {
    TFicheSelection::ModifierCellule(liste, aCol, aRow, touche, continuer);
    return;
  }
  // One cell edited: the list does not walk on to the next row.
  continuer = false;
  const uint32_t salle = l->Numero;
  const uint32_t m = OccurrencesDisponibles(FicheDuMode(), salle);
  // With 0 or 1 room available there is no count to choose, so a message replaces the input and
  // the stored count stays as it was.
  if (m < 2) {
    AfficherBoiteDeDialogue(true, EcrLibreImpossibleDInsererPlusDUneOccurence.Texte(), "", false, 0, 0, 0, nullptr,
                            BD_OK, 3);
    return;
  }
  // Typed in place over the cell; Return keeps the count.
  QString texte = QString::number(OccurrencesDe(salle));
  TypeToucheDeValidation fin = TypeToucheDeValidation::tvAucune;
  // False means the typing was given up: the map is left untouched and the former count remains.
  if (!SaisirTexteDansListe(liste, liste->RectangleCellule(aCol, aRow), texte, fin, {}, 0, 4)) return;
  uint32_t valeur = 1;
  std::string refus;
  // On refusal LireOccurrences fills only the message, not the value, and the return below keeps
  // the former count.
  if (!LireOccurrences(texte.toStdString(), m, valeur, refus)) {
    AfficherBoiteDeDialogue(true, refus, EcrLibreNbOccurenceTropEleve.Texte(), false, 0, 0, 0, nullptr, BD_OK, 3);
    return;
  }
  // Stored under the room's number rather than its row, so the count stays with the room wherever
  // its row stands when AfficherChoixRessources reads it.
  Occurrences()[salle] = valeur;
  liste->InvaliderCellule(aCol, aRow);
}

// Any kind not listed falls back to the rooms' title, so the pointer is never null and
// PreparerChoixRessources can dereference it without a test.
const TChaineRessource* TitreGenre(G g) {
  switch (g) {
    case G::Professeur: return &FicheCours_SupConstEnseignants1;
    case G::Groupe: return &FicheCours_SupConstRegroupements1;
    case G::Classe: return &FicheCours_SupConstDiplomes2;
    case G::TD: return &FicheCours_SupConstTd2;
    case G::Option: return &FicheCours_SupConstOptions1;
    default: return &FicheCours_SupConstSalles1;
  }
}

}  // namespace

std::string TexteColonneHeures(G genre) {
  // Tested before the year or period choice, which has no effect on teachers in a centre's base:
  // their figure is the yearly T1 whatever was chosen.
  if (genre == G::Professeur && SuiviCFAActif()) return EcrLibreT1Annuel.Texte();
  if (genre == G::Professeur) return (OccupationAnnuelle() ? EcrLibreOccupationAnnuelle : EcrLibreOccupationPeriode).Texte();
  return (VolumeHoraireAnnuel() ? EcrLibreVolumeHoraireAnnuel : EcrLibreVolumeHorairePeriode).Texte();
}

// The order must match the ajouter calls of ChoisirRessourcesDansSelection, which take these
// titles one after the other: five with the site, four without. A title added here without its
// column would shift the ones after it.
std::vector<std::string> TitresColonnesSalles(bool avecSites) {
  std::vector<std::string> t{EcrLibreNom.Texte()};
  if (avecSites) t.push_back(EcrLibreSite.Texte());
  for (const std::string& s : {ChoixRessources_EcrLibreGroupeCapac.Texte(), EcrLibreNb.Texte(), EcrLibreOcc.Texte()})
    t.push_back(s);
  return t;
}

std::string TexteCapaciteSalle(uint32_t salle, bool triParCapacite) {
  // A plain room shows its head-count under either sort. A group of three rooms shows "Gr. (3)",
  // or its own head-count when the list is sorted by capacity.
  if (!TSalle::EstGroupeDeSalles(salle) || triParCapacite) {
    const uint32_t e = EffectifRessource(salle);
    return e ? std::to_string(e) : " - ";
  }
  return ChoixRessources_SupConstGr2.Texte() + " (" + std::to_string(TSalle::NombreSalles(salle)) + ")";
}

uint32_t OccurrencesDisponibles(const TypeFicheCours& fiche, uint32_t salle) {
  // 0 for anything but a room group, which also makes ModifierOccurrences refuse an input.
  if (TRessource::Genre(salle) != G::Salle || !TSalle::EstGroupeDeSalles(salle)) return 0;
  const uint32_t salles = TSalle::NombreSalles(salle);
  if (fiche.Cours.Nombre != 0) {
    // On the courses of a sheet: the most rooms that still leave a free week
    // in some course, the row being replaced left out.
    TCardinalDynArray cours;
    // The sheet's set of courses is copied to an array because it is walked twice: for the
    // relations to leave out, then for each count tried.
    IndicesVersTableau(fiche.Cours, cours);
    std::set<uint32_t> exclues;
    if (const uint32_t remplacee = RessourceRemplacee())
      for (uint32_t n : cours) {
        // The row being replaced has a relation of its own in each course that uses it. All are
        // gathered, so that the resource about to leave does not count as an occupation.
        TCardinalDynArray relations;
        TRelationCours::RelationsDuCours(n, relations);
        for (uint32_t r : relations) {
          TypeRelationCoursXi x{};
          if (TRelationCours::Lire(r, x) && x.ressource == remplacee) exclues.insert(r);
        }
      }
    // Only weeks that are both in the processing domain and among the course's potential weeks are
    // searched.
    const uint64_t traitement = ParametresTraitement().DomaineTraitement(true).Semaines();
    // Tried from the whole group downwards, so the first count that fits is the largest. With four
    // rooms, if 4 and 3 leave no course a free week but 2 does for one of them, the answer is 2.
    for (uint32_t n = salles; n > 0; --n)
      for (uint32_t c : cours) {
        TypeCoursXi x{};
        // A course that cannot be read is passed over; the others still decide.
        if (!TCours::Lire(c, x)) continue;
        TypeDemandeSemainesLibres d;
        d.Ressource = salle;
        d.Cours = c;
        d.Semaines = traitement & x.domainePotentiel.semaines.Semaines();
        d.Occurrences = n;
        d.RelationsExclues = exclues;
        if (SemainesLibresRessourceCours(d)) return n;
      }
    return 0;
  }
  // On the creation sheet there is no placed course to question, so the rows themselves are
  // counted week by week and the busiest week decides. Two rows in weeks 1 to 10 and one in weeks
  // 8 to 20 make a peak of 3, which leaves 2 rooms of a group of 5.
  uint32_t plus = 0;
  const TRubriqueDynArray rubriques = fiche.ListeRubriquesDeCategorie(CategorieSalle);
  for (int w = 1; w <= 52; ++w) {
    uint32_t n = 0;
    // A row uses up the group whether it names the group itself or one room recorded as taken from
    // it.
    for (const TRubrique* r : rubriques)
      if ((r->Element == salle || r->GroupeDeSalles == salle) && r->SemainesRelation.Contient(w)) ++n;
    plus = std::max(plus, n);
  }
  // Both numbers are unsigned: without the test, a peak of 3 on a group of 2 would wrap to a huge
  // count instead of giving 0.
  return salles > plus ? salles - plus : 0;
}

bool LireOccurrences(const std::string& texte, uint32_t disponibles, uint32_t& valeur, std::string& refus) {
  // All blanks go, inner ones included, so "1 2" is read as 12.
  std::string chiffres;
  for (char c : texte)
    if (c != ' ') chiffres += c;
  int64_t n = 1;
  try {
    size_t lus = 0;
    n = std::stoll(chiffres, &lus);
    // stoll stops at the first character it cannot use: "3a" would give 3, but the length differs
    // and the text counts as 1. An empty text, or a number too large for 64 bits, throws and also
    // gives 1.
    if (lus != chiffres.size()) n = 1;
  } catch (const std::exception&) {
    n = 1;
  }
  // Compared as signed numbers, so that a negative entry is not taken for a huge one. With 5
  // available, 7 is refused and -3 passes, to be raised to 1 below. With 0 available even the
  // default 1 is refused.
  if (n > int64_t(disponibles)) {
    refus = Format(EcrLibreVeuillezSaisirUneValeurCompriseEntre.Texte(), {disponibles});
    return false;
  }
  // At least one room: a count of 0 or below would add nothing.
  valeur = uint32_t(std::max<int64_t>(n, 1));
  return true;
}

std::function<std::string(uint32_t)>& PortTexteOccupationSalle() {
  static std::function<std::string(uint32_t)> texte;
  return texte;
}

VT_INSTANCE_STATIQUE_VALEUR(PortChoixRessources, TChoixRessources, ChoisirRessourcesDansSelection)

std::vector<TypeRessourceChoisie> ChoisirRessources(G genre, bool multi, const QRect& ancre) {
  // A port emptied by its user behaves like a cancelled dialog.
  return PortChoixRessources() ? PortChoixRessources()(genre, multi, ancre) : std::vector<TypeRessourceChoisie>{};
}

uint64_t SemainesDesHeures(bool annuel) {
  return annuel ? TypeDomaineHebdomadaire::MasqueSemaines : ParametresUtilisateur().SemainesSelectionnees().Semaines();
}

namespace {
// The main figure cut 70 pixels short, " + X" from 75 pixels in; each part
// red when asked.
// Where the addition starts after the figure's start, for figures of up to
// "000h00/0000h00".
constexpr int DebutAjout = 70;

void DessinerHeuresAvecAjout(QPainter* p, const QRect& rect, const std::string& figure,
                             std::optional<int64_t> ajout, TypeRougesHeures rouges = {}) {
  // The pen set by the caller serves for the parts that are not red and is put back at the end, so
  // no red leaks into later drawing.
  const QPen stylo = p->pen();
  auto ecrire = [&](const QRect& r, const std::string& texte, bool rouge) {
    p->setPen(rouge ? QPen(Qt::red) : stylo);
    p->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, Q(texte));
  };
  ecrire(rect.adjusted(5, 0, -3, 0), figure, rouges.Figure);
  if (ajout) {
    // The addition in a column of its own, after the widest figure it meets
    // ("0h00/2600h00" lost its last digit under a fixed start).
    const int apres = std::max(DebutAjout, QFontMetrics(p->font()).horizontalAdvance(Q(figure)) + 6);
    // The addition normally starts 75 pixels into the cell. A figure 90 pixels wide pushes it to
    // 101: 90 and 6 of gap, after the left margin of 5.
    ecrire(rect.adjusted(5 + apres, 0, -3, 0), "+ " + TexteHeuresMinutes(*ajout), rouges.Ajout);
  }
  p->setPen(stylo);
}

// The hours the class, TD or option already has in the course's subject,
// over the year or the user's period as the list's menu chose.
void CelluleVolume(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!l || !p || SansRessource(*l)) return;
  const uint64_t secondes = SecondesCoursDeLaMatiere(l->Numero, MatiereDeReference(), VolumeHoraireAnnuel(),
                                                     ParametresUtilisateur().SemainesSelectionnees().Semaines());
  // The total comes in seconds and is written in whole minutes: 5400 seconds give 90.
  DessinerHeuresAvecAjout(p, rect, TexteHeuresMinutes(int64_t(secondes / 60)), MinutesAjout(l->Numero));
}

// In a centre's base: the teacher's yearly T1 total, red past his T1
// quota, the course's addition counted only for a subject under "T1".
void DessinerT1AnnuelEnseignant(QPainter* p, const QRect& rect, uint32_t enseignant) {
  // If the teacher or his follow-up cannot be read, both stay 0: the cell shows a zero total and,
  // without a quota, no red.
  int64_t total = 0, quota = 0;
  if (XiRessource) {
    TPositionXi position(XiRessource);
    // The calculation takes no teacher: it works on the record XiLire has just made current and
    // leaves its result in SuiviCFA(), so the read, the calculation and the use of the totals must
    // keep this order.
    if (XiLire(XiRessource, enseignant) && CalculerSuiviHebdomadaireCFA(true)) {
      total = SuiviCFA().totalAnnuelT1;
      quota = CentiemesEnMinutesCFA(QuotiteT1CFA(false));
    }
  }
  // The two modes differ for a subject outside T1: the creation sheet still shows an addition, of
  // zero, while the course sheet shows none.
  std::optional<int64_t> ajout;
  if (ModeFiche() == TypeModeFiche::Creation)
    ajout = MatiereEnT1CFA(FicheCreation().Matiere()) ? MinutesAjout(enseignant).value_or(0) : 0;
  else if (TypeCoursXi c{}; TCours::Lire(CoursUniqueDeLaFiche(), c) && MatiereEnT1CFA(c.matiere))
    ajout = MinutesAjout(enseignant);
  TypeRougesHeures rouges;
  // A quota of 0 sets no limit. Only one part turns red: with a quota of 600 minutes, a total of
  // 620 reddens the figure, while 580 with 30 to add (610) reddens the addition alone.
  rouges.Figure = quota > 0 && quota < total;
  rouges.Ajout = !rouges.Figure && ajout && quota > 0 && quota < total + *ajout;
  DessinerHeuresAvecAjout(p, rect, TexteMinutesCFA(total), ajout, rouges);
}

// A teacher's occupied time over the year or the user's period, as the
// list's menu chose, counted as the teachers' occupation display counts it;
// red past the teacher's maximum over the year.
void CelluleOccupationEnseignant(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect,
                                 TListKvdDrawState) {
  const TLigneSelection* l = LigneDe(liste, aRow);
  QPainter* p = liste->Canvas();
  if (!l || !p || SansRessource(*l)) return;
  // In a centre's base the T1 cell replaces the occupation entirely, in step with the title given
  // by TexteColonneHeures.
  if (SuiviCFAActif()) return DessinerT1AnnuelEnseignant(p, rect, l->Numero);
  const bool annuel = OccupationAnnuelle();
  const TypeOccupationRessource o = OccupationRessource(l->Numero, GenreListeProfesseurs, SemainesDesHeures(annuel));
  const std::optional<int64_t> ajout = MinutesAjout(l->Numero);
  // An empty occupation text is written as zero hours, so that the addition always has a figure in
  // front of it.
  DessinerHeuresAvecAjout(p, rect, o.Texte.empty() ? TexteHeuresMinutes(0) : o.Texte, ajout,
                          RougesHeuresEnseignant(annuel, MaximumEnseignant(l->Numero), o.Minutes, ajout.value_or(0)));
}
}  // namespace

bool MatiereEnT1CFA(uint32_t matiere) {
  if (!matiere) return false;
  const uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
  if (!famille) return false;
  TCardinalDynArray sousFamilles;
  SousFamillesDeLElement(matiere, GF_Matieres, sousFamilles);
  for (uint32_t sf : sousFamilles) {
    TypeChaineCourte30 nom;
    // Both tests are needed: a "T1" filed under another family does not count, nor does another
    // sub-family of the centre's family. A base without that family has already answered false.
    if (FamilleDeLaSousFamille(sf) == famille && NomSousFamille(sf, nom) && nom.Octets() == "T1") return true;
  }
  return false;
}

uint32_t CoursUniqueDeLaFiche() {
  if (ModeFiche() != TypeModeFiche::Cours) return 0;
  const TypeFicheCours& fiche = FicheCours();
  // Several courses, or a father among them, would make the addition ambiguous, so 0 is returned
  // and the hours columns show no " + ".
  if (fiche.Cours.Nombre != 1 || fiche.NombrePeres > 0) return 0;
  // Indices in the set start at 1.
  const uint32_t cours = IndiceA(fiche.Cours, 1);
  TypeCoursXi c{};
  return TCours::Lire(cours, c) && c.parente != uint8_t(TypeParenteCours::CoursPere) ? cours : 0;
}

std::optional<int64_t> MinutesAjout(uint32_t ressource) {
  if (ModeFiche() == TypeModeFiche::Creation) {
    const TFicheCreation* creation = TFicheCreation::Instance();
    // No sheet open means no addition at all, which callers tell apart from an addition of 0
    // minutes.
    if (!creation) return std::nullopt;
    // A mobile course counts its potential weeks, another its course weeks.
    const TypeFicheCours& fiche = FicheCreation();
    const bool mobile = creation->Proprietes().Mobilite != 0;
    const uint64_t semaines = (mobile ? fiche.SemainesPotentielles : fiche.SemainesCours).Semaines();
    // The duration list starts at one place, so index 3 means 4 places. With nothing selected Qt
    // returns -1, which is raised to 0 and counts as one place.
    const uint32_t places = uint32_t(std::max(creation->Duree()->currentIndex(), 0) + 1);
    // The resource plays no part here: a course not yet created brings the same minutes to
    // whichever row is drawn. On a course sheet the figure does depend on it.
    return MinutesCreation(places, PlacesParHeure(), semaines, creation->Editeur(1)->DomaineActif().Semaines());
  }
  const uint32_t cours = CoursUniqueDeLaFiche();
  if (!cours) return std::nullopt;
  return MinutesAjouteesParLeCours(ressource, cours, ParametresTraitement().DomaineTraitement(true).Semaines());
}

std::string TexteHeuresAvecAjout(const std::string& figure, uint32_t ressource) {
  const std::optional<int64_t> minutes = MinutesAjout(ressource);
  // Tests for the presence of a value, not for a non-zero one: an addition of 0 minutes is still
  // written.
  return minutes ? figure + " + " + TexteHeuresMinutes(*minutes) : figure;
}

// Returns the subject's label, not its number, and CelluleVolume passes it on in that form. Empty
// when no subject is set, when it cannot be read or when the sheet holds no course.
std::string MatiereDeReference() {
  if (ModeFiche() == TypeModeFiche::Creation) {
    TypeMatiereXi m{};
    const uint32_t n = FicheCreation().Matiere();
    return n && XiMatiere && XiLireDans(XiMatiere, n, &m) ? m.Libelle.Texte() : std::string{};
  }
  return FicheCours().Cours.Nombre ? TexteMatiereDuCours(IndiceA(FicheCours().Cours, 1)) : std::string{};
}

namespace {
// The hours column's title follows the year or period choice that the
// dialog's choice button in its corner (or a click on the title row's first
// cell) offers; the title in bold after the button.
void TitreHeures(TKvdCustomAbstractList* liste, const QRect& rect, G genre) {
  QPainter* p = liste->Canvas();
  if (!p) return;
  // The centre's yearly T1 has no year or period to choose.
  const bool choix = genre != G::Professeur || !SuiviCFAActif();
  // The choice button is positioned while the title is drawn, since that is when the cell's
  // rectangle is known; it therefore follows the column.
  if (TFicheSelection* f = TFicheSelection::FicheDeLaListe(liste); f && choix) f->PlacerBoutonOccupation(rect);
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  p->setFont(gras);
  // 20 pixels leave space for the button; without a choice the title takes the usual margin of 3.
  p->drawText(rect.adjusted(choix ? 20 : 3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, Q(TexteColonneHeures(genre)));
  p->restore();
}
void TitreHeuresEnseignants(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  TitreHeures(liste, rect, G::Professeur);
}
void TitreHeuresParties(TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
  // One title serves classes, TD and options: TexteColonneHeures singles out teachers only, so
  // G::Classe stands for all three.
  TitreHeures(liste, rect, G::Classe);
}
}  // namespace

namespace {
// The selection dialog emptied of its columns for the kind, with its title
// and its close button; with the course, a title row and the course checks
// of the sheet being edited.
TFicheSelection& PreparerChoixRessources(G genre, bool avecCours) {
  // The dialog is a single shared instance that may still carry an earlier choice, hence the
  // hiding, the emptied counts and the removal of the columns before anything new is set.
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  Occurrences().clear();
  // Selection kinds are numbered 2 above resource kinds; InstallerArticlesRessources takes the 2
  // off again. The two must change together.
  f.InitialiserSelection(uint8_t(uint8_t(genre) + 2), false, false, avecCours, avecCours ? 1 : 0, avecCours);
  f.SetCaption(Q(TitreGenre(genre)->Texte()));
  f.BoutonAnnuler()->SetCaption(Q(ecrcalcu::SupConstFermer));
  f.ListeSelection()->SupprimerColonnes();
  return f;
}

// Shows the list set up by the caller and reads the chosen resources; empty
// when cancelled.
std::vector<TypeRessourceChoisie> AfficherChoixRessources(TFicheSelection& f, bool multi, const QRect& ancre) {
  TQLSkinListe* l = f.ListeSelection();
  TKvdOptions options{TKvdOption::AvecModification};
  // This option also opens the count editing: ModifierOccurrences looks for it on the list.
  if (multi) options.Inclure(TKvdOption::AvecMultiSelec);
  l->Liste()->SetKvdOptions(options);
  f.CalculTailleFenetre(true);
  const int32_t r = f.AfficherSelection(ancre, f.Lignes().NombreLignesVisibles(), {}, {}, false, false);
  std::vector<TypeRessourceChoisie> choisies;
  // Any result other than 1 is a cancel and gives an empty list, whatever rows were selected.
  if (r != 1) return choisies;
  for (int32_t i = 1; i <= l->NombreSelections(); ++i) {
    // Selections are numbered from 1, and so are the rows they give, whereas Ligne counts from 0.
    const TLigneSelection* ligne = f.Lignes().Ligne(int32_t(l->LigneSelectionnee(i)) - 1);
    // Skips headings and the none entry, whose number is 0; picking only that entry gives an empty
    // result, just like a cancel.
    if (!ligne || ligne->EstRubrique || !ligne->Numero) continue;
    choisies.push_back({ligne->Numero, OccurrencesDe(ligne->Numero)});
    if (!multi) break;
  }
  return choisies;
}
}  // namespace

std::vector<TypeRessourceChoisie> ChoisirRessourcesDansSelection(G genre, bool multi, const QRect& ancre) {
  // One title row above the resources.
  TFicheSelection& f = PreparerChoixRessources(genre, true);
  TQLSkinListe* l = f.ListeSelection();
  const auto valider = TFicheSelection::ModifierCellule;
  // A column at least as wide as its title or its widest value, in the
  // titles' bold font: at fixed widths "Groupe/Capac." showed as
  // "roupe/Capa" and a teacher's yearly hours lost their last digit.
  const auto largeurPour = [l](int minimum, const QString& texte) {
    QFont gras = l->Liste()->font();
    gras.setBold(true);
    return std::max(minimum, QFontMetrics(gras).horizontalAdvance(texte) + 12);
  };
  if (genre == G::Salle) {
    const auto titres = TitresColonnesSalles(AvecSites());
    size_t t = 0;
    int colonne = 1;
    // Takes the next title and the next column number at each call, so the calls below must follow
    // the order of TitresColonnesSalles. Leaving out the site column on both sides keeps the
    // others aligned.
    auto ajouter = [&](int largeur, TInfoColonneCallbacks::TProcModifier m, TInfoColonneCallbacks::TProcDessin d) {
      const QString titre = Q(titres[t++]);
      l->AjouterColonne(QString::number(colonne++), largeurPour(largeur, titre), titre, m, d, nullptr,
                        DessinerTitreLibelle);
    };
    ajouter(220, valider, CelluleNom);
    if (AvecSites()) ajouter(80, valider, CelluleSite);
    ajouter(60, valider, CelluleCapacite);
    ajouter(40, ModifierOccurrences, CelluleOccurrences);
    ajouter(60, valider, CelluleOccupation);
    l->Liste()->SetOptions({TListOption::goFixedVertLine, TListOption::goFixedHorzLine, TListOption::goVertLine,
                            TListOption::goHorzLine});
  } else {
    const int largeur = genre == G::TD || genre == G::Option ? 400 : 360;
    l->AjouterColonne("1", largeur, Q(EcrLibreNom.Texte()), valider, CelluleNom, nullptr, DessinerTitreLibelle);
    // The widest figure with the course's addition after it.
    const int heures =
        largeurPour(largeurPour(140, Q(TexteColonneHeures(genre))), QStringLiteral("0000h00/0000h00 + 000h00"));
    // On an extraction the name column stands alone: neither of the two hours columns is added.
    if (rubriques::EstPartie(genre) && ModeFiche() != TypeModeFiche::Extraction)
      l->AjouterColonne("2", heures, Q(TexteColonneHeures(genre)), valider, CelluleVolume, nullptr, TitreHeuresParties);
    if (genre == G::Professeur && ModeFiche() != TypeModeFiche::Extraction)
      l->AjouterColonne("2", heures, Q(TexteColonneHeures(genre)), valider, CelluleOccupationEnseignant, nullptr,
                        TitreHeuresEnseignants);
    l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  }
  return AfficherChoixRessources(f, multi, ancre);
}

std::vector<uint32_t> ChoisirRessourcesSimple(G genre, bool multi) {
  // No course is looked at: no capacity, owner or site marks on the rows.
  TFicheSelection& f = PreparerChoixRessources(genre, false);
  TQLSkinListe* l = f.ListeSelection();
  const auto valider = TFicheSelection::ModifierCellule;
  if (genre == G::Salle) {
    // Titles are empty because the list was prepared without a title row.
    l->AjouterColonne("1", 260, "", valider, CelluleNom);
    l->AjouterColonne("2", 70, "", valider, CelluleCapacite);
  } else {
    const int largeur = genre == G::TD || genre == G::Option ? 400 : genre == G::Classe ? 360 : 260;
    l->AjouterColonne("1", largeur, "", valider, CelluleNom);
  }
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine});
  const QRect principale = RectangleFenetrePrincipale();
  std::vector<uint32_t> ressources;
  // The anchor is a rectangle of the main window's size placed at the origin. Counts are dropped:
  // this list has no count column, so each would be 1.
  for (const TypeRessourceChoisie& c : AfficherChoixRessources(f, multi, QRect(QPoint(0, 0), principale.size())))
    ressources.push_back(c.Ressource);
  return ressources;
}

namespace {
std::string LibelleMatiere(uint32_t matiere) {
  TypeMatiereXi m{};
  return XiMatiere && XiLireDans(XiMatiere, matiere, &m) ? m.Libelle.Texte() : std::string{};
}
void CelluleMatiere(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerLigneSelection(liste, aRow, rect, [](uint32_t n) { return Q(LibelleMatiere(n)); });
}
// Shared by the two subject ports below, which differ only in whether several rows may be
// selected.
std::vector<uint32_t> ChoisirMatieresDansSelection(const QRect& ancre, bool multi) {
  TChoixDansSelection choix;
  choix.genre = GS_Matieres;
  choix.titre = Q(FicheCours_SupConstMatieres2.Texte());
  choix.fermer = Q(ecrcalcu::SupConstFermer);
  choix.largeur = 260;
  choix.cellule = CelluleMatiere;
  choix.multi = multi;
  choix.pourFicheCours = true;
  return ChoisirDansSelection(choix, ancre);
}
}  // namespace

TChoixMatiere& PortChoixMatiere() {
  // The real dialog is the initial value, set at the first call; the returned reference lets a
  // caller put another function in its place.
  static TChoixMatiere choix = [](const QRect& ancre) {
    const std::vector<uint32_t> m = ChoisirMatieresDansSelection(ancre, false);
    // 0 stands for no subject, so a cancelled dialog and the none entry look the same to the
    // caller.
    return m.empty() ? 0u : m.front();
  };
  return choix;
}

uint32_t ChoisirMatiere(const QRect& ancre) { return PortChoixMatiere() ? PortChoixMatiere()(ancre) : 0; }

TChoixMatieres& PortChoixMatieres() {
  static TChoixMatieres choix = [](const QRect& ancre) { return ChoisirMatieresDansSelection(ancre, true); };
  return choix;
}

std::vector<uint32_t> ChoisirMatieres(const QRect& ancre) {
  return PortChoixMatieres() ? PortChoixMatieres()(ancre) : std::vector<uint32_t>{};
}

void InstallerArticlesRessources() {
  TPortsSelection& ports = PortsSelection();
  auto avant = ports.Articles;
  // The earlier provider is captured by value because the port is overwritten here: calling it
  // through the port would run this function again without end.
  ports.Articles = [avant](uint8_t genre, uint32_t famille) {
    if (genre == GS_Matieres && !avant) {
      // The list starts with one blank article, the none entry; subjects follow in the order
      // ListerMatieres gives them, and those without a label are left out.
      std::vector<TArticleSelection> matieres(1);
      TCardinalDynArray numeros;
      ListerMatieres(numeros);
      for (uint32_t n : numeros) {
        TypeMatiereXi m{};
        if (!XiLireDans(XiMatiere, n, &m) || m.Libelle.Texte().empty()) continue;
        TArticleSelection a;
        a.Numero = n;
        a.Nom = m.Libelle.Texte();
        a.Code = m.Code.Texte();
        matieres.push_back(a);
      }
      return matieres;
    }
    // Kinds other than resources go to the earlier provider, or give no rows without one. Resource
    // kinds are answered here even when a provider was already installed.
    if (genre < GS_Professeurs || genre > GS_Salles) return avant ? avant(genre, famille) : std::vector<TArticleSelection>{};
    std::vector<TArticleSelection> articles(1);  // the none entry
    TCardinalDynArray ressources;
    ListeRessourcesDuGenreHorsDefaut(G(genre - 2), ressources);
    for (uint32_t n : ressources) {
      TypeRessourceXi r{};
      if (!TRessource::Lire(n, r)) continue;
      TArticleSelection a;
      a.Numero = n;
      a.Nom = Nom(n);
      a.Code = r.code.Texte();
      // A mark rather than the owner's number: 1 when the resource is closed by protection.
      // CelluleNom looks the name up itself when it draws it.
      a.Proprietaire = RessourceProtegee(n) ? 1 : 0;
      a.Effectif = EffectifRessource(n);
      a.NombreSalles = r.genre == G::Salle ? TSalle::NombreSalles(n) : 0;
      articles.push_back(a);
    }
    // Sorting starts at the second element so that the none entry stays on top; being stable, it
    // keeps resources of the same name in table order.
    std::stable_sort(articles.begin() + 1, articles.end(),
                     [](const TArticleSelection& x, const TArticleSelection& y) { return x.Nom < y.Nom; });
    return articles;
  };
}

}  // namespace vt
