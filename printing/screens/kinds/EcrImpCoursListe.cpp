/*
 * Prints the displayed or selected courses as a table whose columns the user picks in the screen's
 * editor. When printing starts, the list is put in the preferred sort order, the courses to print
 * are chosen by their state, each is read into a record with its relations and texts, and the
 * records are turned into lines that the printable draws cell by cell. The screen reaches the
 * course list through a shared set of ports, whose members may be unset and are tested before use.
 * The settings are loaded before the option page is built, since its boxes take their first state
 * from them. A run has to clear the printable's remembered columns, measure, build the lines and
 * then print, in that order.
 */
#include "printing/screens/kinds/EcrImpCoursListe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/SurCours.h"
#include "domain/cours/Cours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/DessinImp.h"
#include "printing/listes/GestionnaireColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "printing/listes/ImprimableOldListe.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/FinDeRapport.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace ic = impcours;

// One set of ports for the whole program, made at the first call. The reference lets the course
// list fill it and the print screen read the same object.
TPortsImpressionCoursListe& PortsImpressionCoursListe() {
  static TPortsImpressionCoursListe ports;
  return ports;
}

namespace {
constexpr uint8_t kSorteColonnesCours = 15;  // the course column set of the print
constexpr int32_t kPointsMinimumCellule = 4;  // a cell's text is lowered no further, then cut

// The top bit of the stored byte is dropped before the state is read, so 0x80 gives state 0. What
// is then above NonPlacable is brought down to it, which keeps the result usable as a bit number
// in the set of states to print.
ic::Etat EtatImprime(uint8_t etat) { return ic::Etat(std::min<uint8_t>(etat & 0x7F, uint8_t(ic::Etat::NonPlacable))); }

// NonPlacable takes the default branch, so a value outside the five states also gets an image name
// and not a null pointer.
const char* ImageEtatImp(ic::Etat e) {
  switch (e) {
    case ic::Etat::EnEchec: return "EtatEnEchec";
    case ic::Etat::Impose: return "VerrouRouge";
    case ic::Etat::Pose: return "EtatPlace";
    case ic::Etat::APoser: return "EtatNonPlace";
    default: return "EtatNonPlacable";
  }
}
}  // namespace

// ---- Settings --------------------------------------------------------------------------------

void TReglagesCoursListe::Lire(const TProprietes& p) {
  // The second argument is what a setting takes when the properties don't hold it: the capacity
  // sign on, both details and the repetition off.
  signeCapacite = p.LireBoolean("AvecSigneCapacite", true);
  parSeance = p.LireBoolean("AvecCoursParSeance", false);
  parPeriode = p.LireBoolean("AvecCoursParPeriode", false);
  redondance = p.LireBoolean("AvecRedondance", false);
  // Both details saved on by an older run: the session detail gives way.
  if (parSeance && parPeriode) parSeance = false;
  // One byte, the low one of what is stored; missing, the default stays.
  etats = uint8_t(p.LireInteger("EtatsCoursImprimes", ic::EtatsParDefaut) & 0x1F);
}

// Writes the same five names that Lire reads; a name changed on one side alone would send that
// setting back to its default at the next opening. The screen's closing also tests for
// AvecSigneCapacite to know whether these settings are present.
void TReglagesCoursListe::Ecrire(TProprietes& p) const {
  p.AjouterValeur("AvecSigneCapacite", ValeurPropDepuisBoolean(signeCapacite));
  p.AjouterValeur("AvecCoursParSeance", ValeurPropDepuisBoolean(parSeance));
  p.AjouterValeur("AvecCoursParPeriode", ValeurPropDepuisBoolean(parPeriode));
  p.AjouterValeur("AvecRedondance", ValeurPropDepuisBoolean(redondance));
  p.AjouterValeur("EtatsCoursImprimes", ValeurPropDepuisInteger(etats));
}

// ---- Reading a course -------------------------------------------------------------------------

ic::CoursLu LireCoursImprime(uint32_t numero, bool dernierFils) {
  // With no course table open, or a course that can't be read, the record goes back as it was
  // made, its number not set.
  ic::CoursLu lu;
  TypeCoursXi c{};
  if (!XiCours || !TCours::Lire(numero, c)) return lu;
  lu.numero = numero;
  lu.jour = TTempsVT::JoursOuvres().JourDeLaPlace(c.place);
  switch (Parente(c)) {
    case TypeParenteCours::CoursPere: lu.famille = ic::Famille::Pere; break;
    case TypeParenteCours::CoursFils: lu.famille = ic::Famille::Fils; break;
    default: lu.famille = ic::Famille::Simple; break;
  }
  // The caller's answer is kept for sons alone: it also passes true for a father or a simple
  // course that no son follows.
  lu.dernierFils = dernierFils && lu.famille == ic::Famille::Fils;
  lu.etat = EtatImprime(c.etat);
  lu.nonFractionnable = c.fractionnement == uint8_t(TypeFractionnement::NonFractionnable);
  lu.mobile = c.coursMobile != 0;
  lu.nombreSemaines = int(c.nombreSemaines);
  const uint8_t compactabilite = c.compactabilite;
  // The byte is a set of flags, one bit per value of TypeCompactabilite, so a course can be both
  // non evaluable and non compactable.
  lu.nonEvaluable = compactabilite & (1u << uint8_t(TypeCompactabilite::NonEvaluable));
  lu.nonCompactable = compactabilite & (1u << uint8_t(TypeCompactabilite::NonCompactable));
  lu.respecterPauses = c.respecterPauses != 0;
  lu.domaine = TypeDomaineHebdomadaire::DepuisEntier64(c.domaineCours.semaines.Semaines());

  // The relations of the course, each with the weeks it attends.
  struct Relation {
    TypeGenreRessource genre;
    uint32_t ressource;
    uint64_t semaines;
  };
  std::vector<Relation> relations;
  // SurCours makes this course the current one while the walk runs. The walk hands out its current
  // relation by reference, so the three fields needed are copied and the labels are looked up
  // afterwards, outside the walk.
  SurCours(numero, [&] {
    ParcourirRessourcesDuCours(
        [&] {
          const TypeRelationCoursXi& r = RelationCoursCourante();
          relations.push_back({r.genre, uint32_t(r.ressource), uint64_t(r.semaines)});
          return false;
        },
        true, TypeDomaineHebdomadaire::MasqueSemaines, true);
    return 0;
  });
  // Has to be known before the sorting into columns starts: a class met ahead of the first group
  // must already be left out.
  const bool avecGroupes = std::any_of(relations.begin(), relations.end(),
                                       [](const Relation& r) { return r.genre == TypeGenreRessource::Groupe; });
  for (const auto& r : relations) {
    ic::RessourceCours x;
    x.identifiant = r.ressource;
    // A relation counts in the weeks of the course alone: one attending weeks 5 to 20 of a course
    // held in weeks 1 to 10 keeps weeks 5 to 10.
    x.semaines = IntersectionDomaines(TypeDomaineHebdomadaire::DepuisEntier64(r.semaines), lu.domaine);
    switch (r.genre) {
      case TypeGenreRessource::Professeur:
        x.texte = LibelleEnseignantSelonAffichage(r.ressource, GA_Liste);
        lu.profs.push_back(std::move(x));
        break;
      case TypeGenreRessource::Salle:
        x.texte = LibelleSalleSelonAffichage(r.ressource, GA_Liste);
        lu.salles.push_back(std::move(x));
        break;
      case TypeGenreRessource::Groupe:
        x.texte = LibelleRessourceSelonAffichage(r.ressource, GA_Liste);
        // Groups, classes and the other kinds share the class column, and the style is what tells
        // them apart there: groups bold and underlined, classes plain, the rest bold italic.
        x.style = ic::Gras | ic::Souligne;
        lu.classes.push_back(std::move(x));
        break;
      default:
        // Classes, TD groups and options print only for a course without groups.
        if (avecGroupes) break;
        x.texte = LibelleRessourceSelonAffichage(r.ressource, GA_Liste);
        x.style = r.genre == TypeGenreRessource::Classe ? 0 : ic::Gras | ic::Italique;
        lu.classes.push_back(std::move(x));
        break;
    }
  }

  // The values of the first line as the tables give them; the course list
  // adds what it decides (colours, family checks) through its port.
  ic::LigneCours& v = lu.valeurs;
  // Comes after the family and state are set in the record, which is handed over with the values,
  // and before the styles below, which add to or replace what it leaves.
  ic::AppliquerCouleursEtat(v, lu);
  // These text functions are given no course: they read the current one, which is why they are
  // called within SurCours.
  SurCours(numero, [&] {
    v.textes[ic::TxDuree] = LibelleHeure(2 * c.duree);
    v.textes[ic::TxJourHeure] = TTextesCours::TexteJourHeure(true);
    v.textes[ic::TxTypologie] = TTextesCours::TexteTypologie();
    v.textes[ic::TxPond] = TTextesCours::TextePonderation();
    v.textes[ic::TxPondT2] = TTextesCours::TextePonderationT2();
    v.textes[ic::TxProprietaire] = TTextesCours::TexteProprietaire();
    v.textes[ic::TxModifiant] = TTextesCours::TexteDernierModificateur();
    v.textes[ic::TxDateModif] = TTextesCours::TexteDateModification();
    v.textes[ic::TxDerniereModif] = TTextesCours::TexteDerniereModification();
    v.textes[ic::TxEff] = TTextesCours::TexteEffectif();
    v.textes[ic::TxEffCalcule] = TTextesCours::TexteEffectifCalcule();
    return 0;
  });
  v.textes[ic::TxMemo] = TexteMemoCours(numero, 2);
  v.textes[ic::TxMatiere] = LibelleSelonAffichage(CR_Matieres, c.matiere);
  // A son's grouping name stays empty, as its fixed or variable letter does further down: these
  // belong to the father or to a simple course.
  if (lu.famille != ic::Famille::Fils) v.textes[ic::TxLibelle] = NomRegroupement(c.regroupement);
  // Fill replaces the styles of all the columns, so it must stay ahead of the bold added for
  // mobility. A mobile father then gets an M or C both italic and bold; the other way round the
  // bold would be lost.
  if (lu.famille == ic::Famille::Pere) v.styles.fill(ic::Italique);
  if (lu.famille != ic::Famille::Fils && lu.etat != ic::Etat::NonPlacable && lu.mobile) {
    // A mobile course shows C when it is superposable and M otherwise. Sons and unplaceable
    // courses leave the cell empty.
    v.textes[ic::TxMobilite] = c.fractionnement == uint8_t(TypeFractionnement::Superposable) ? "C" : "M";
    v.styles[ic::ColMobile] |= ic::Gras;
  }
  v.fixe = lu.nonFractionnable;
  v.protege = c.protection != 0;
  v.etat = lu.etat;
  // A father has neither a state text nor a state icon, so its state cell stays blank in colour
  // and in black and white alike.
  v.textes[ic::TxEtat] = lu.famille == ic::Famille::Pere ? std::string() : TexteEtatCours(uint8_t(lu.etat));
  if (lu.famille != ic::Famille::Fils) v.textes[ic::TxFixeVariable] = lu.nonFractionnable ? "F" : "V";
  // An unplaceable course that is no son keeps its F or V but not the icon, so the drawing falls
  // back on the letter even in colour.
  v.iconeFixeVariable = lu.famille != ic::Famille::Fils && lu.etat != ic::Etat::NonPlacable;
  v.iconeEtat = lu.famille != ic::Famille::Pere;
  v.respecterPauses = lu.respecterPauses;
  // The starting value for each course; the list's port runs after this reading and can put
  // another image in its place.
  v.imageExport = "CocheCroixRouge";
  if (TCours::AReservationSalle(numero)) v.imageReservation = "ReservationSalle";
  // The check covers the weeks selected in the user's parameters, not all the weeks of the course,
  // so the same course can gain or lose its sign when that selection changes. Fathers are not
  // tested.
  lu.capaciteDepassee = lu.famille != ic::Famille::Pere && CapaciteDepasseeCours(numero,
                            ParametresUtilisateur().SemainesSelectionnees().Semaines());
  return lu;
}

// ---- The printable ----------------------------------------------------------------------------

class TImprimableCoursListe : public TImprimableOldListe {
 public:
  // The editor is held by reference and read again while drawing, for the columns and the titles:
  // it has to outlive the printable.
  TImprimableCoursListe(TRapport& rapport, TQLSkinListeParametrable& editeur)
      : TImprimableOldListe(rapport), editeur_(editeur) {}

  ic::LignesCours Lignes;
  // Both are copied from the screen's settings before the lines are built, so a box changed later
  // counts from the next run.
  bool SigneCapacite = true, Redondance = false;

  // A run's columns and titles are read from the editor once: each page
  // declares the same columns and draws the same titles.
  void NouvelleImpression() {
    colonnes_.clear();
    colonnesLues_ = false;
    titres_.clear();
  }
  void DeclarerColonnes() override {
    if (!colonnesLues_) {
      // Every column the layout holds is printed: past the page's width they
      // are narrowed together, where the zone would have dropped the last ones.
      const std::vector<int32_t> largeurs = editeur_.LargeursColonnesRamenees();
      // Widths are indexed from 0 and the editor's columns from 1, hence the shift. A column whose
      // identifier isn't one that prints is skipped, and its width is not given to the others.
      for (size_t i = 0; i < largeurs.size(); ++i) {
        const ic::Colonne c = ic::PositionColonne(editeur_.IdentifiantColonne(int32_t(i) + 1).toStdString());
        if (ic::ColonneImprimee(c)) colonnes_.push_back({c, largeurs[i]});
      }
      colonnesLues_ = true;
    }
    // The routine is told its column by capture and finds its line in ligne_, not in its
    // arguments. PositionnerArticle must therefore have run before the cells of a line are drawn.
    for (const auto& [c, largeur] : colonnes_)
      AjouterColonneRoutine(
          [this, c](TImprimableOldListe&, int32_t, uint16_t nature, int32_t, const TRectImp& r, QPainter& p) {
            DessinerCellule(c, nature, r, p);
          },
          largeur);
  }
  // The line's texts and looks are made once, for all its cells.
  void PositionnerArticle(int32_t numero) override {
    courante_ = numero;
    // Lines are numbered from 1. For a number out of range ligne_ keeps the previous line, and
    // DessinerCellule tests the number again so that this old line isn't drawn a second time.
    if (numero >= 1 && size_t(numero) <= Lignes.size()) ligne_ = Lignes.Ligne(size_t(numero - 1));
  }

 private:
  // Millimetres to device dots, at 96 dots per inch when the painter has no device. At 300 dpi, 5
  // mm is 59.06 and gives 59, and 1.5 mm is 17.7 and gives 18.
  int32_t Mm(const QPainter& p, double mm) const {
    const int dpi = p.device() ? p.device()->logicalDpiX() : 96;
    return int32_t(std::lround(mm * dpi / 25.4));
  }

  void Titre(ic::Colonne c, const TRectImp& r, QPainter& p) {
    // The colour column has a palette image for its title. The cell is still written with an empty
    // text, for its grey background and frame, and the image goes on top.
    if (c == ic::ColCouleur) {
      EcrireCellule(p, r, true, kCouleurNoire, 0, kCouleurArgent, 15, Qt::AlignCenter, QString());
      TRectImp carre;
      TDessinImp::CarreCentre(r, carre, 0.875);
      TDessinImp::DessinerImage(p, carre, QColor(192, 192, 192), EnNoirEtBlanc(), ImageColonne("PaletteDesCouleurs"));
      return;
    }
    // Bold goes on the painter before TexteTitre is called, because that method measures with the
    // painter's font and also uses it as part of its key.
    QFont gras = p.font();
    gras.setBold(true);
    p.setFont(gras);
    EcrireCellule(p, r, true, kCouleurNoire, kStyleGras, kCouleurArgent, 15, Qt::AlignCenter, TexteTitre(c, r, p));
  }

  // A column's title as its width takes it, the long one or the short one,
  // cut to the cell, found once a run for that font and width: looking for
  // the column among the editor's was most of a title's cost.
  QString TexteTitre(ic::Colonne c, const TRectImp& r, QPainter& p) {
    const int dpi = p.device() ? p.device()->logicalDpiX() : 0;
    // The resolution is part of the key because the same font has other widths in dots on another
    // device: a title cut for one could be too long or needlessly short on the other.
    for (const TitreFait& t : titres_)
      if (t.colonne == c && t.largeur == r.Largeur() && t.dpi == dpi && t.police == p.font()) return t.titre;
    // The width of an i is kept free on each side. In a cell of 300 dots with an i of 6, the long
    // title is used up to 288 dots, and past that the short one.
    const int32_t i = p.fontMetrics().horizontalAdvance('i');
    QString titre;
    const int32_t n = editeur_.NombreColonnesVisibles();
    for (int32_t k = 1; k <= n; ++k) {
      const std::string id = editeur_.IdentifiantColonne(k).toStdString();
      if (ic::PositionColonne(id) != c) continue;
      if (const auto d = RechercherDefinitionColonne(kSorteColonnesCours, id)) {
        titre = Q(LibelleLongColonne(*d));
        if (p.fontMetrics().horizontalAdvance(titre) > r.Largeur() - 2 * i) titre = Q(LibelleCourtColonne(*d));
      }
      // The search ends at the column found, even when it has no definition. The title is then
      // empty, and is remembered as such like any other.
      break;
    }
    // Cut as the cell cuts it, in the cell's font: given cut, the cell finds
    // it fitting at its first measure instead of cutting it a character at a
    // time on every page.
    const QFont police = p.font();
    // FixerPoliceCellule changes the font and pen, so both are put back after the cut. The saved
    // font is the one stored with the title, since it is what the next call compares; storing the
    // cell's font could make each search miss.
    const QPen crayon = p.pen();
    FixerPoliceCellule(p, kCouleurNoire, kStyleGras);
    TronquerTexte(titre, p, 0, QStringLiteral("."), r);
    p.setFont(police);
    p.setPen(crayon);
    titres_.push_back({c, r.Largeur(), dpi, police, titre});
    return titre;
  }

  // The rectangle of the lines the first line spans.
  static TRectImp Bloc(const TRectImp& r, int32_t lignes) {
    // Stretches one line's rectangle downwards over several: a line from 100 to 120 that spans 3
    // lines gives 100 to 160. A count of 0 is taken as 1.
    TRectImp b = r;
    b.Bas = r.Haut + (r.Bas - r.Haut) * std::max(1, lignes);
    return b;
  }

  void Texte(QPainter& p, const TRectImp& r, const ic::LigneCours& l, ic::Colonne c, int32_t format, int32_t retrait = 0) {
    // A negative index means that the column has no text of its own, as for those that show just
    // an image; it must be caught before it is used as an index.
    const int t = ic::TexteDeColonne(c);
    if (t < 0) return;
    QString texte = Q(l.textes[size_t(t)]);
    if (texte.isEmpty()) return;
    // Set before the margin is measured, since the width of the i depends on the cell's font and
    // style.
    FixerPoliceCellule(p, l.couleursPolice[size_t(c)], l.styles[size_t(c)]);
    TRectImp zone = r;
    zone.Gauche += retrait;
    const int32_t marge = p.fontMetrics().horizontalAdvance('i');
    zone.Gauche += marge;
    zone.Droite -= marge;
    // A day with its hours or a long name is worth a smaller font or a
    // second line more than the end cut off.
    EcrireTexteAjuste(p, zone, QStringLiteral("."), format | Qt::AlignVCenter, kPointsMinimumCellule, texte);
  }

  void CarreCouleur(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t& retrait) {
    if (EnNoirEtBlanc()) return;
    const int32_t zone = Mm(p, 5), cote = Mm(p, 1.5), h = r.Bas - r.Haut;
    const int32_t decalage = (h - cote) / 2;
    // Red is in the low byte, then green, then blue: 0x0000FF is pure red. QColor's packed form
    // has red and blue the other way round, so the bytes are taken one at a time.
    const QColor q(int(couleur & 0xFF), int((couleur >> 8) & 0xFF), int((couleur >> 16) & 0xFF));
    p.fillRect(QRect(r.Gauche + retrait + decalage, r.Haut + decalage, cote, cote), q);
    retrait += zone;
  }

  void Image(QPainter& p, const TRectImp& r, const std::string& nom) {
    // An empty name is the normal way to say that the cell has no image, as for a course without a
    // room reservation.
    if (nom.empty()) return;
    TRectImp carre;
    TDessinImp::CarreCentre(r, carre, 0.875);
    TDessinImp::DessinerImage(p, carre, QColor(255, 255, 255), EnNoirEtBlanc(), ImageColonne(nom));
  }

  // Draws the bracket that ties a father to its sons by filling the cell with the family's colour
  // and then whitening the inside, which leaves just the strokes. Position 0 is a course without
  // family.
  void Crochet(QPainter& p, const TRectImp& r, const ic::LigneCours& l) {
    if (EnNoirEtBlanc() || l.positionFamille == 0) return;
    const uint32_t c = l.couleursFond[ic::ColDuree];
    const QColor q(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    // Stroke thickness follows the font, a sixth of the height of a T, with at least one dot so
    // that a small font doesn't make the bracket vanish.
    const int32_t largeur = std::max(1, p.fontMetrics().tightBoundingRect("T").height() / 6);
    const QRect cellule(r.Gauche, r.Haut, r.Largeur(), r.Bas - r.Haut);
    p.fillRect(cellule, q);
    QRect blanc = cellule;
    // The first line of position 1 keeps a coloured rim on its four sides. The other lines of the
    // family keep a single bar along the right edge.
    if (l.positionFamille == 1 && l.genre == ic::GenreLigne::Premiere)
      blanc = cellule.adjusted(largeur, largeur, -largeur, -largeur);
    else
      blanc.setRight(cellule.right() - largeur);
    p.fillRect(blanc, Qt::white);
    // The last son's bar stops halfway down its last line.
    if (l.positionFamille == 3 && (l.lignesCouvertes == 1 || l.finDePage))
      p.fillRect(QRect(cellule.left(), cellule.center().y(), cellule.width(), cellule.height() / 2 + 1), Qt::white);
  }

  void Triangle(QPainter& p, const TRectImp& r, uint32_t couleur, int32_t& retrait) {
    const int32_t h = r.Bas - r.Haut, zone = h * 4 / 5, marge = h / 5;
    const QColor q(int(couleur & 0xFF), int((couleur >> 8) & 0xFF), int((couleur >> 16) & 0xFF));
    const double g = r.Gauche + marge, d = r.Gauche + zone - marge, haut = r.Haut + marge, bas = r.Bas - marge;
    const double sommet = haut + (bas - haut) / 4;
    QPolygonF t({QPointF((g + d) / 2, sommet), QPointF(d, bas), QPointF(g, bas)});
    p.save();
    p.setPen(q);
    p.setBrush(q);
    p.drawPolygon(t);
    p.restore();
    retrait += zone;
  }

  void DessinerCellule(ic::Colonne c, uint16_t nature, const TRectImp& r, QPainter& p) {
    // Titles are dealt with before any line is looked at, since they have none and must print even
    // when the current number is out of range.
    if (nature & kNatureTitre) return Titre(c, r, p);
    if (courante_ < 1 || size_t(courante_) > Lignes.size()) return;
    const ic::LigneCours& l = ligne_;
    if (l.genre == ic::GenreLigne::Remplissage) return;
    const bool premiere = l.genre == ic::GenreLigne::Premiere;
    // These columns have a value of their own on each line of a course, such as its second
    // teacher. The others have one value per course.
    const bool toutesLignes = c == ic::ColDuree || c == ic::ColPeriode || c == ic::ColProf || c == ic::ColClasse || c == ic::ColSalle;
    const int32_t gauche = Qt::AlignLeft, droite = Qt::AlignRight, centre = Qt::AlignHCenter;
    const bool fils = l.positionFamille >= 2;
    const int32_t indent = fils ? Mm(p, 5) : 0;

    // The first line paints the background and frame for all the lines it covers. The following
    // lines must be drawn after it and must not paint a background, or one would wipe out the text
    // of the other.
    if (premiere) {
      const TRectImp bloc = Bloc(r, l.lignesCouvertes);
      const uint32_t fond = c == ic::ColSite ? kCouleurBlanche : l.couleursFond[size_t(c)];
      // The duration column is painted white because its colour is used for the family's bracket,
      // drawn later, and not for the background.
      PeindreFond(p, bloc, true, c == ic::ColDuree ? kCouleurBlanche : fond);
      TracerBordures(p, bloc, kCouleurNoire, l.cadre);
      if ((c == ic::ColPeriode || c == ic::ColProf || c == ic::ColClasse || c == ic::ColSalle) &&
          (l.cadre == ic::CadreCotes || l.cadre == ic::CadreSansHaut))
        TracerBordures(p, r, kCouleurGrise, 8);
    }
    // On a course's second line the teacher is written whatever the setting, while the subject is
    // written again only when the repetition of redundant information is on.
    const bool texte = premiere || toutesLignes || Redondance;
    switch (c) {
      case ic::ColDuree:
        // The bracket fills the whole cell and so covers the frame traced above. This is why the
        // borders are traced again straight after it, and the text comes last.
        Crochet(p, r, l);
        if (premiere)
          TracerBordures(p, Bloc(r, l.lignesCouvertes), kCouleurNoire, l.cadre);
        else
          TracerBordures(p, r, kCouleurNoire, l.finDePage ? 7 : 5);
        Texte(p, r, l, c, droite);
        break;
      case ic::ColDureePlaceeSurPeriode:
      case ic::ColDureeAnnuelle:
      case ic::ColJourHeure:
      case ic::ColEff:
      case ic::ColEffCalcule:
      case ic::ColPond:
      case ic::ColPondT2:
        if (texte) Texte(p, r, l, c, droite);
        break;
      case ic::ColRegroupement:
      case ic::ColPeriode:
      case ic::ColMemo:
        if (texte) Texte(p, r, l, c, gauche);
        break;
      case ic::ColMobile:
        if (texte) Texte(p, r, l, c, centre);
        break;
      case ic::ColFractionnement:
        if (!texte) break;
        // The icon needs colour; in black and white, or when the course has no icon, the letter F
        // or V is written. The state column follows the same pattern.
        if (l.iconeFixeVariable && !EnNoirEtBlanc())
          Image(p, r, l.fixe ? "CoursFixe" : "CoursVariable");
        else
          Texte(p, r, l, c, centre);
        break;
      case ic::ColEtat:
        if (!texte) break;
        if (l.iconeEtat && !EnNoirEtBlanc())
          Image(p, r, ImageEtatImp(l.etat));
        else
          Texte(p, r, l, c, centre);
        break;
      case ic::ColTypologie: {
        if (!texte) break;
        int32_t retrait = 0;
        if (!l.textes[ic::TxTypologie].empty()) CarreCouleur(p, r, l.couleurTypologie, retrait);
        Texte(p, r, l, c, gauche, retrait);
        break;
      }
      case ic::ColMatiere: {
        if (!texte) break;
        // Starts from the son's indent, and the colour square then adds its own width, so a son's
        // square and subject are both shifted to the right of its father's.
        int32_t retrait = indent;
        if (!l.textes[ic::TxMatiere].empty()) CarreCouleur(p, r, l.couleurMatiere, retrait);
        Texte(p, r, l, c, gauche, retrait);
        break;
      }
      case ic::ColProf:
      case ic::ColClasse:
      case ic::ColSalle:
        // Drawn on the first line alone, to give one sign per course. It comes before the room's
        // name because it sets a red bold font, which Texte replaces with the cell's own, and it
        // shows even when that text is empty.
        if (c == ic::ColSalle && premiere && l.capaciteDepassee && SigneCapacite) {
          FixerPoliceCellule(p, kCouleurRouge, kStyleGras);
          TRectImp signe = r;
          signe.Gauche += 1;
          EcrireTexte(p, signe, QString(), false, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("<"));
        }
        Texte(p, r, l, c, gauche, indent);
        break;
      case ic::ColSite: {
        if (!texte) break;
        // The colour and style are changed on a copy: ligne_ serves the other cells of the same
        // line, and later pages' cells must not depend on what this one altered.
        ic::LigneCours s = l;
        if (!l.siteConnu) s.couleursPolice[ic::ColSite] = kCouleurRouge;
        if (l.siteItalique) s.styles[ic::ColSite] |= ic::Italique;
        int32_t retrait = 0;
        if (!EnNoirEtBlanc() && l.siteReel && !l.textes[ic::TxSite].empty()) Triangle(p, r, l.couleurSite, retrait);
        Texte(p, r, s, c, gauche, retrait);
        break;
      }
      case ic::ColProprietaire: {
        if (!texte) break;
        // Sons leave the owner's cell empty, mark included, even when the repetition is on.
        if (fils) break;
        const int32_t zone = Mm(p, 5);
        if (l.protege) {
          TRectImp marque = r;
          marque.Droite = r.Gauche + zone;
          // Red and green dots can't be told apart without colour, so the letters R and V stand in
          // for them.
          if (EnNoirEtBlanc()) {
            FixerPoliceCellule(p, kCouleurNoire, 0);
            EcrireTexte(p, marque, QString(), false, Qt::AlignCenter,
                        l.fermeUtilisateur ? QStringLiteral("(R)") : QStringLiteral("(V)"));
          } else {
            Image(p, marque, l.fermeUtilisateur ? "PointRougeEnRelief" : "PointVertEnRelief");
          }
        }
        // Indented by the width of the mark whether or not there is one, which keeps the owners'
        // names aligned down the column.
        Texte(p, r, l, c, gauche, zone);
        break;
      }
      case ic::ColDemandeReservation:
        if (premiere) Image(p, Bloc(r, 1), l.imageReservation);
        break;
      case ic::ColStatusExport:
        if (premiere) Image(p, Bloc(r, 1), l.imageExport);
        break;
      case ic::ColDernierModifiant:
      case ic::ColDateModif:
      case ic::ColDerniereModif:
        if (texte) Texte(p, r, l, c, gauche, indent);
        break;
      case ic::ColRespecterPause:
        if (premiere && l.respecterPauses) Image(p, r, "CocheVerte");
        break;
      default: break;
    }
    // Traced after all the rest of the cell, so that no background or bracket covers the line that
    // closes the page's table.
    if (l.finDePage) TracerBordures(p, r, kCouleurNoire, 2);
  }

  TQLSkinListeParametrable& editeur_;
  int32_t courante_ = 0;
  ic::LigneCours ligne_;
  // A title already cut, with the four values it depends on. The list lasts for one run and is
  // emptied by NouvelleImpression.
  struct TitreFait {
    ic::Colonne colonne;
    int32_t largeur;
    int dpi;
    QFont police;
    QString titre;
  };
  std::vector<TitreFait> titres_;
  std::vector<std::pair<ic::Colonne, int32_t>> colonnes_;  // and their printed widths
  bool colonnesLues_ = false;
};

// ---- The column manager -----------------------------------------------------------------------

namespace {
// Ties the choice of columns to the screen: which ones can be offered, which can't be removed, and
// the refresh of the capacity sign's options after a change.
class TGestionnaireColonnesCours : public TGestionnaireColonnes {
 public:
  TGestionnaireColonnesCours(TQLSkinTransfert* t, TQLSkinListe* e, TFicheImpCoursListe& fiche)
      : TGestionnaireColonnes(t, kSorteColonnesCours, e), fiche_(fiche) {}
  bool EstDisponible(const TypeDefinitionColonne& c) const override {
    ic::ConditionsColonnes conditions;
    // Asked for at each call, not stored, so a column follows the sites and the user's rights as
    // they stand when the lists are built.
    conditions.avecSites = Sites().AvecSites();
    conditions.consulterEnseignants = DroitConsulterEnseignants();
    // Neither the second weighting nor the reservation requests are
    // switched by a setting yet: their columns stay offered.
    conditions.ponderationT2 = conditions.demandesReservation = true;
    return ic::ColonneDisponible(c.Identifiant.Texte(), conditions);
  }
  bool EstObligatoire(const TypeDefinitionColonne& c) const override {
    return ic::ColonneObligatoire(c.Identifiant.Texte());
  }
  void SurClickBoutonBas(uint32_t inf, uint32_t sup) override {
    // The base class moves the columns first; the screen then looks at the editor's visible
    // columns, and called earlier it would see the list as it was before the move.
    TGestionnaireColonnes::SurClickBoutonBas(inf, sup);
    fiche_.ActualiserSigneCapacite();
  }
  void SurClickBoutonHaut(uint32_t inf, uint32_t sup) override {
    TGestionnaireColonnes::SurClickBoutonHaut(inf, sup);
    fiche_.ActualiserSigneCapacite();
  }
  void SurListeChange() override {
    TGestionnaireColonnes::SurListeChange();
    fiche_.ActualiserSigneCapacite();
  }

 private:
  TFicheImpCoursListe& fiche_;
};
}  // namespace

// ---- The screen -------------------------------------------------------------------------------

TFicheImpCoursListe::TFicheImpCoursListe(QWidget* parent) : TFicheImpressionOldListe(parent) {
  Taille = {555, 765};
  AvecContenu = true;
  Intituler("FicheImpCoursListe", EcrImpCoursListeTitreFenetre, EcrImpCoursListeTitrePage);
  // Nothing but fathers listed: nothing to print.
  bool rien = true;
  const auto& affiches = PortsImpressionCoursListe().CoursAffiches;
  if (affiches && XiCours) {
    // Stops at the first course that isn't a father. With no port set, or no course table open,
    // the loop doesn't run and the screen keeps its refusal message.
    for (uint32_t n : affiches()) {
      TypeCoursXi c{};
      if (TCours::Lire(n, c) && Parente(c) != TypeParenteCours::CoursPere) {
        rien = false;
        break;
      }
    }
  }
  if (rien) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

std::unique_ptr<TRapportListeVT> TFicheImpCoursListe::CreerRapport() {
  // The panel's column editor is dereferenced here, so the panel has to exist before the report is
  // made.
  return CreerRapportEtImprimable(imprimable_, *Panneau()->ListeParametrable());
}

void TFicheImpCoursListe::ConstruireOptions() {
  auto* page = new QWidget;
  auto* pile = new QVBoxLayout(page);
  auto* detail = new QGroupBox(" " + Q(EcrImpCoursListeGBDetaillerCours) + " ", page);
  detail->setObjectName("GroupBoxDetaillerCours");
  auto* d = new QVBoxLayout(detail);
  parPeriode_ = new QCheckBox(Q(EcrImpCoursListeDetailCoursParPeriode), detail);
  parPeriode_->setObjectName("CheckBoxCoursParPeriode");
  parSeance_ = new QCheckBox(Q(EcrImpCoursListeDetailCoursParSeanceEnseignement), detail);
  parSeance_->setObjectName("CheckBoxCoursParSeance");
  redondance_ = new QCheckBox(Q(EcrImpCoursListeRepeterInfosRedondantes), detail);
  redondance_->setObjectName("CheckBoxRedondance");
  d->addWidget(parPeriode_);
  d->addWidget(parSeance_);
  d->addWidget(redondance_);
  pile->addWidget(detail);

  auto* contenu = new QGroupBox(" " + Q(EcrImpCoursListeCoursAImprimer) + " ", page);
  contenu->setObjectName("GroupBoxContenuCours");
  auto* ligne = new QHBoxLayout(contenu);
  ligne->addWidget(new QLabel(Q(EcrImpCoursListeEtatsCours), contenu));
  etatsChoisis_ = new QLabel(contenu);
  etatsChoisis_->setObjectName("PanelChoixEtats");
  ligne->addWidget(etatsChoisis_);
  auto* choisir = new QPushButton(QStringLiteral("..."), contenu);
  choisir->setObjectName("BoutonChoixEtat");
  ligne->addWidget(choisir);
  ligne->addStretch();
  pile->addWidget(contenu);

  panneauSigne_ = new QWidget(page);
  panneauSigne_->setObjectName("PanelSigneCapacite");
  auto* s = new QHBoxLayout(panneauSigne_);
  s->addWidget(new QLabel(Q(EcrImpCoursListeSalle), panneauSigne_));
  signe_ = new QCheckBox(Q(EcrImpCoursListeImprimerSigne), panneauSigne_);
  signe_->setObjectName("CheckBoxImprimerSigneCapacite");
  s->addWidget(signe_);
  auto* rouge = new QLabel(QStringLiteral("\"<b><font color=\"red\">&lt;</font></b>\""), panneauSigne_);
  rouge->setObjectName("LabelSigneCapacite");
  s->addWidget(rouge);
  s->addWidget(new QLabel(Q(EcrImpCoursListeCapaciteInsuffisante), panneauSigne_));
  s->addStretch();
  pile->addWidget(panneauSigne_);
  pile->addStretch();
  Panneau()->PlacerDansOptions(page);

  // The boxes show the settings without running their handlers.
  parPeriode_->setChecked(reglages_.parPeriode);
  parSeance_->setChecked(reglages_.parSeance);
  redondance_->setChecked(reglages_.redondance);
  signe_->setChecked(reglages_.signeCapacite);
  // The two details exclude each other. Both handlers listen to clicked, which setChecked doesn't
  // emit, so unticking the other box doesn't run its handler: the setting behind that box has to
  // be changed here by hand as well.
  connect(parPeriode_, &QCheckBox::clicked, this, [this](bool oui) {
    reglages_.parPeriode = oui;
    if (oui && reglages_.parSeance) {
      reglages_.parSeance = false;
      parSeance_->setChecked(false);
    }
  });
  connect(parSeance_, &QCheckBox::clicked, this, [this](bool oui) {
    reglages_.parSeance = oui;
    if (oui && reglages_.parPeriode) {
      reglages_.parPeriode = false;
      parPeriode_->setChecked(false);
    }
  });
  connect(redondance_, &QCheckBox::clicked, this, [this](bool oui) { reglages_.redondance = oui; });
  connect(signe_, &QCheckBox::clicked, this, [this](bool oui) { reglages_.signeCapacite = oui; });

  // Shows the number of states chosen out of five, such as 3/5, and their names in the tooltip, in
  // the order of this table and not of the bits. It is copied into the button's handler, since
  // this local variable is gone by the time of a click.
  auto montrerEtats = [this] {
    static const ic::Etat ordre[] = {ic::Etat::Pose, ic::Etat::APoser, ic::Etat::EnEchec, ic::Etat::NonPlacable, ic::Etat::Impose};
    int n = 0;
    QStringList noms;
    for (ic::Etat e : ordre)
      if (ic::EtatDansEnsemble(reglages_.etats, e)) {
        ++n;
        noms << Q(TexteEtatCours(uint8_t(e)));
      }
    etatsChoisis_->setText(QString::number(n) + "/5");
    etatsChoisis_->setToolTip(noms.join(", "));
  };
  connect(choisir, &QPushButton::clicked, this, [this, montrerEtats] {
    if (PortsImpressionCoursListe().ChoisirEtats) PortsImpressionCoursListe().ChoisirEtats(reglages_.etats);
    montrerEtats();
  });
  montrerEtats();
}

void TFicheImpCoursListe::ApresChargement() {
  // The settings are read, and an empty set of states replaced, before ConstruireOptions runs:
  // that method copies them into the boxes and the states label and doesn't look at them again
  // later.
  if (ProprietesDefinition) reglages_.Lire(*ProprietesDefinition);
  // No state left to print: the placed courses.
  if (reglages_.etats == 0) reglages_.etats = 1u << uint8_t(ic::Etat::Pose);
  const auto& ports = PortsImpressionCoursListe();
  uint32_t selection = 0;
  if (ports.CoursSelectionnes && XiCours)
    for (uint32_t n : ports.CoursSelectionnes()) {
      TypeCoursXi c{};
      // Fathers aren't counted, nor are selected courses that can no longer be read.
      if (TCours::Lire(n, c) && Parente(c) != TypeParenteCours::CoursPere) ++selection;
    }
  const uint32_t affiches = ports.CoursAffiches ? uint32_t(ports.CoursAffiches().size()) : 0;
  Panneau()->FixerNombreSelection(selection, true);
  Panneau()->FixerNombreExtraction(affiches, true);
  Panneau()->FixerNombreTout(affiches, true);
  ConstruireOptions();
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesCours>(
      Panneau()->Transfert(), Panneau()->ListeParametrable()->Liste(), *this);
  gestionnaire->ConstruireListes();
  FixerGestionnaire(std::move(gestionnaire));
  // Comes last because it needs both the sign's panel, made by ConstruireOptions, and the columns,
  // put in place by the manager.
  ActualiserSigneCapacite();
}

void TFicheImpCoursListe::ActualiserSigneCapacite() {
  // The column manager can call this on any change to its lists, so the case where the option page
  // isn't built yet has to be accepted.
  if (!panneauSigne_) return;
  bool salle = false;
  auto* editeur = Panneau()->ListeParametrable();
  for (int32_t i = 1; editeur && i <= editeur->NombreColonnesVisibles(); ++i)
    salle = salle || ic::PositionColonne(editeur->IdentifiantColonne(i).toStdString()) == ic::ColSalle;
  // The sign is drawn in the room column, so its options have no effect when that column isn't
  // shown. They are greyed but the box keeps its tick, which counts again once the column is back.
  panneauSigne_->setEnabled(salle);
}

std::vector<uint32_t> TFicheImpCoursListe::CoursAImprimer(int choix) const {
  const auto& ports = PortsImpressionCoursListe();
  const std::vector<uint32_t> affiches = ports.CoursAffiches ? ports.CoursAffiches() : std::vector<uint32_t>{};
  std::vector<int> candidats;
  // Turns a course number into its place in the displayed list, or -1. The rest of the method
  // works on these places, because a family is known by its order in the list.
  auto rang = [&](uint32_t n) {
    const auto it = std::find(affiches.begin(), affiches.end(), n);
    return it == affiches.end() ? -1 : int(it - affiches.begin());
  };
  // A selected course that is no longer displayed has no place and is dropped. Any choice other
  // than 0 takes the whole displayed list.
  if (choix == 0) {
    if (ports.CoursSelectionnes)
      for (uint32_t n : ports.CoursSelectionnes())
        if (const int r = rang(n); r >= 0) candidats.push_back(r);
  } else {
    for (size_t i = 0; i < affiches.size(); ++i) candidats.push_back(int(i));
  }
  // All the displayed courses are read, not just the candidates: the father of a selected son may
  // be unselected and is still looked for above it.
  std::vector<TypeCoursXi> cours(affiches.size());
  for (size_t i = 0; i < affiches.size(); ++i) TCours::Lire(affiches[i], cours[i]);
  // A son's father is the nearest father above it in the list's order.
  auto pere = [&](int p) {
    // With a father at place 0 and sons at 1 and 2, place 2 gives 0. A course that isn't a son
    // gives -1, as does a son with no father above it.
    if (Parente(cours[size_t(p)]) != TypeParenteCours::CoursFils) return -1;
    for (int q = p - 1; q >= 0; --q)
      if (Parente(cours[size_t(q)]) == TypeParenteCours::CoursPere) return q;
    return -1;
  };
  const auto positions =
      ic::PositionsAImprimer(candidats, reglages_.etats, [&](int p) { return EtatImprime(cours[size_t(p)].etat); }, pere);
  std::vector<uint32_t> resultat;
  for (int p : positions) resultat.push_back(affiches[size_t(p)]);
  return resultat;
}

ic::LignesCours TFicheImpCoursListe::Lignes(int lignesParPage, bool noirEtBlanc) const {
  const auto& ports = PortsImpressionCoursListe();
  const std::vector<uint32_t> affiches = ports.CoursAffiches ? ports.CoursAffiches() : std::vector<uint32_t>{};
  // Without a panel the choice is 2, which CoursAImprimer treats as the whole displayed list.
  const auto cours = CoursAImprimer(Panneau() ? Panneau()->ChoixDonnees() : 2);
  ic::OptionsLignes o;
  o.lignesParPage = lignesParPage;
  o.parSeance = reglages_.parSeance;
  o.parPeriode = reglages_.parPeriode;
  o.redondance = reglages_.redondance;
  o.semainesTraitement = ParametresTraitement().DomaineTraitement(false);
  o.seanceMobile = EcrImpEnseignantCoursSeanceMobile.Texte();
  o.seancesMobiles = EcrImpEnseignantCoursSeancesMobiles.Texte();
  if (auto* editeur = Panneau() ? Panneau()->ListeParametrable() : nullptr) {
    // With an editor, the four flags start from false and are raised by the visible columns alone.
    // Without one they keep the defaults of the options.
    o.colProf = o.colClasse = o.colSalle = o.colPeriode = false;
    for (int32_t i = 1; i <= editeur->NombreColonnesVisibles(); ++i) {
      switch (ic::PositionColonne(editeur->IdentifiantColonne(i).toStdString())) {
        case ic::ColProf: o.colProf = true; break;
        case ic::ColClasse: o.colClasse = true; break;
        case ic::ColSalle: o.colSalle = true; break;
        case ic::ColPeriode: o.colPeriode = true; break;
        default: break;
      }
    }
  }
  // The calendar texts are asked for when a line is drawn, each for its course.
  o.textePeriode = [](const ic::CoursLu& c, const TypeDomaineHebdomadaire& d) {
    // These texts are asked for while the lines are built, when another course may be current, so
    // each call sets its own course again through SurCours.
    return SurCours(c.numero, [&] { return TTextesCours::TextePeriode(d.Semaines()); });
  };
  o.texteSemaine = [](const ic::CoursLu& c, int w) {
    return SurCours(c.numero,
                           [&] { return TTextesCours::TextePeriode(TypeDomaineHebdomadaire::Plage(w, w).Semaines()); });
  };
  o.texteJourDansSemaine = [](const ic::CoursLu& c, int w) {
    return LibelleDomaineDatesTiret(TypeDomaineHebdomadaire::Plage(w, w), c.jour, "le dd mmm", c.jour,
                                    TTempsVT::PremiereDate());
  };
  // Where each displayed course stands, for the course after a son.
  std::unordered_map<uint32_t, size_t> rangs;
  rangs.reserve(affiches.size());
  // A map spares a search through the list for each printed course. Should a number appear twice,
  // emplace keeps its first place, the same one that the search in CoursAImprimer finds.
  for (size_t i = 0; i < affiches.size(); ++i) rangs.emplace(affiches[i], i);
  std::vector<ic::CoursLu> lus;
  lus.reserve(cours.size());
  for (const uint32_t n : cours) {
    // The last son: the course after it in the list's order is no son.
    bool dernier = true;
    const auto it = rangs.find(n);
    if (it != rangs.end() && it->second + 1 < affiches.size()) {
      TypeCoursXi suivant{};
      // Looks at the displayed list and not at the printed one, so a son followed by a son that
      // isn't printed doesn't count as the last. At the end of the list, or when the next course
      // can't be read, the answer stays true.
      dernier = !(TCours::Lire(affiches[it->second + 1], suivant) && Parente(suivant) == TypeParenteCours::CoursFils);
    }
    ic::CoursLu lu = LireCoursImprime(n, dernier);
    // Runs on the finished record, so that the list can complete or replace what the tables gave.
    // The second argument tells it whether the print is in colour.
    if (ports.Valeurs) ports.Valeurs(n, !noirEtBlanc, lu);
    // After the port, which could otherwise switch the icons back on; without them the fixed and
    // state columns write their texts.
    if (noirEtBlanc) lu.valeurs.iconeEtat = lu.valeurs.iconeFixeVariable = false;
    lus.push_back(std::move(lu));
  }
  return ic::ConstruireLignes(std::move(lus), o);
}

// Puts the course list in the preferred order for as long as this object lives. The current
// criteria are saved before being overwritten, and when both already match the preferences nothing
// is sorted, now or at the end.
TTriCoursImprime::TTriCoursImprime() {
  TypeEtatTriCours& e = EtatTriCours();
  premier_ = e.Premier;
  second_ = e.Second;
  const TypePreferencesTri& p = PreferencesTri();
  trie_ = p.Cours1 != e.Premier || p.Cours2 != e.Second;
  if (!trie_) return;
  e.Premier = p.Cours1;
  e.Second = p.Cours2;
  bool enAttente = true;
  TrierListeCours(enAttente, 2, true, false, false);
}

// Puts back the saved criteria and sorts again. Being in the destructor, this also happens if
// building the lines throws, so the screen's list isn't left in the print's order.
TTriCoursImprime::~TTriCoursImprime() {
  if (!trie_) return;
  TypeEtatTriCours& e = EtatTriCours();
  e.Premier = premier_;
  e.Second = second_;
  bool enAttente = true;
  TrierListeCours(enAttente, 2, true, true, false);
}

bool TFicheImpCoursListe::Imprimer(int numeroBouton) {
  // Makes the report and the printable used below, so it must come before any use of imprimable_.
  Construire();
  TRapportOldListeVT& rapport = *Rapport();
  // Lives until the return, so the lines it clears are still there while the report draws them.
  // The printable's remembered columns and titles go with them.
  const TFinDeRapport fin{rapport, [&i = *imprimable_] {
    i.Lignes = {};
    i.NouvelleImpression();
  }};
  // Before Mesurer, so that the columns are read afresh from the editor and a layout changed since
  // the last run is taken into account.
  imprimable_->NouvelleImpression();
  rapport.AfficherPatience(3);
  rapport.Mesurer();
  imprimable_->SigneCapacite = reglages_.signeCapacite;
  imprimable_->Redondance = reglages_.redondance;
  {
    // The block ends before the printing starts: the lines are complete and keep their order, so
    // the displayed list can go back to its own sort at once. The lines per page are read after
    // Mesurer and held to at least 1.
    const TTriCoursImprime tri;
    imprimable_->Lignes = Lignes(std::max(1, imprimable_->OptionsOld().LignesParPage), imprimable_->EnNoirEtBlanc());
  }
  // The count given is that of lines, not courses, as a course can take several;
  // PositionnerArticle receives numbers from 1 up to it.
  return rapport.Imprimer(numeroBouton == 1, int32_t(imprimable_->Lignes.size()));
}

void TFicheImpCoursListe::done(int resultat) {
  TFicheImpressionListe::done(resultat);
  // The report's options are back in the properties: the screen's own follow.
  if (ProprietesDefinition && !ProprietesDefinition->Existe("AvecSigneCapacite")) reglages_.Ecrire(*ProprietesDefinition);
}

// A plain function, so the registration takes place when the program calls it and not during the
// start-up of static objects.
void EnregistrerImpressionCoursListe() {
  EnregistrerFicheImpression<TFicheImpCoursListe>("TFicheImpCoursListe");
}

}  // namespace vt
