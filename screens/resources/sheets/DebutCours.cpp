/*
 * Lists the courses of the single selected teacher or diploma, one table row each, with the weeks
 * of each row shown by a child control laid over its period cell. Actualiser rebuilds table_ from
 * the selection, then sets the row count; the column objects read the table back through the sheet
 * while the list paints. Painting is also what places the week controls, so any change of scroll,
 * width or content hides them and lets the next paint put them back. The controls are reused by
 * place from the top, not by course.
 */
#include "screens/resources/sheets/DebutCours.h"

#include <QPainter>
#include <algorithm>

#include "base/temps/Jours.h"
#include "data/commun/GenresListes.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/calendar/TypeDomaine.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/lists/ListeClasse.h"
#include "screens/selection/DimensionsFiche.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {

namespace {

// The two title rows.
constexpr int32_t FixesDebutCours = 2;

// A column of the list: its title (the period's months on the second row),
// its cells from the display table, the period's weeks as a week control
// placed over the cell. Never modified.
class TInfoColonneVTAffDebutCours : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTAffDebutCours(TFicheAffichageDebutCours* fiche, const QString& hint, int32_t largeur, const char* id)
      : TInfoColonneVTClientGraphique(DepuisChaine<30>(id), largeur, hint), fiche_(fiche) {
    Modifiable = false;
  }

  // The period column is the one whose two title rows differ: its caption on row 0, the months
  // control on the row below. Every other title is one text laid out over both rows and drawn in
  // two clipped halves.
  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override {
    QPainter* p = Peintre();
    if (!p) return;
    const std::string id = Identifiant.Texte();
    if (id == "Periode") {
      if (aRow == 0) DessinerTitreGras(*p, rect, Q(SupConstPeriode2));
      else fiche_->PlacerDomaineTitre(rect);
      return;
    }
    // The other titles span both title rows: each row draws its share of
    // the text, so that the second row's background does not cut it.
    QRect zone = rect;
    // Column 0 serves only for its vertical bounds; left and right stay those of the column being
    // drawn.
    zone.setTop(Liste->RectangleCellule(0, 0).top());
    zone.setBottom(Liste->RectangleCellule(0, FixesDebutCours - 1).bottom());
    // The first column is headed as a class on the teachers tab and as a subject elsewhere. An
    // identifier absent from this chain is drawn as "?".
    const TChaineRessource* titre = id == "Matiere"   ? (fiche_->GenreListe() == GenreListeProfesseurs ? &SupConstClasse
                                                                                                      : &SupConstMatiere2)
                                    : id == "DateDebut" ? &SupConstDebut
                                    : id == "DateFin"   ? &SupConstFin
                                    : id == "Duree"     ? &SupConstDuree2
                                    : id == "NbSeance"  ? &SupConstNbSeance
                                                        : nullptr;
    p->save();
    QRect part = rect;
    if (aRow < FixesDebutCours - 1) {
      // The line between the title rows is covered too.
      part.setBottom(Liste->RectangleCellule(0, aRow + 1).top() - 1);
      p->fillRect(QRect(QPoint(rect.left() + 1, rect.bottom() + 1), part.bottomRight()), p->brush());
    }
    // Intersecting keeps whatever clip the list had already set. The text is still laid out in the
    // full zone, so the halves drawn by the two rows meet.
    p->setClipRect(part, Qt::IntersectClip);
    DessinerTitreGras(*p, zone, titre ? Q(*titre) : QStringLiteral("?"));
    p->restore();
  }

  // False for the period column because its two title rows hold different content.
  bool TitreSurLignesFixes() const override { return Identifiant.Texte() != "Periode"; }

  // The period cell draws no text: its painting only places the week control. The other cells take
  // their text from the sheet, with the duration and the lesson count aligned right.
  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override {
    QPainter* p = Peintre();
    if (!p) return;
    const std::string id = Identifiant.Texte();
    const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
    if (id == "Periode") {
      fiche_->PlacerDomaineLigne(aRow, rect, selectionnee);
      return;
    }
    if (id == "Matiere" && fiche_->GenreListe() != GenreListeProfesseurs && !selectionnee)
      p->fillRect(rect, VersQColor(CouleurFond()));
    const bool aDroite = id == "Duree" || id == "NbSeance";
    DessinerTexteAvecMarges(*p, rect, Q(fiche_->TexteCelluleDebutCours(id, aRow)), 3, 3,
                            aDroite ? Qt::AlignRight : Qt::AlignLeft);
  }

 private:
  // Not owned; the column goes through it for the list genre, the cell texts and the week
  // controls.
  TFicheAffichageDebutCours* fiche_;
};

}  // namespace

TFicheAffichageDebutCours::TFicheAffichageDebutCours(QWidget* parent) : QWidget(parent) {
  setObjectName("FicheAffichageDebutCours");
  IAffichageListe* liste = AffichageListeCourant();
  // Read once, here: the sheet keeps the genre of the list that was current when it was built, or
  // 0 if there was none.
  genreListe_ = liste ? uint8_t(liste->GenreListe()) : 0;
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName("TitreGeneralDebutCours");
  titre_->SetCaption(Q(SupConstDebutDesCours));
  message_ = NouveauMessageAucuneSelection(
      this, Q(genreListe_ == GenreListeProfesseurs ? EcrAffDebutCoursProfAucuneSelection
                                                   : EcrAffDebutCoursDiplomeAucuneSelection));
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName("ListeDebutCours");
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(FixesDebutCours);
  l->SetDefaultRowHeight(19);
  l->SetKvdOptions({});
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine});
  liste_->ShowHint = true;
  // The hint repeats the cell's full text, useful when the column cuts it. Title rows give an
  // empty string, since TexteCelluleDebutCours returns one for rows 0 and 1.
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    const std::string id = s->IdentifiantColonneAffichee(int32_t(colonne)).toStdString();
    nomCol = QString::fromStdString(id);
    if (id == "Periode") return QString();
    return Q(TexteCelluleDebutCours(id, int32_t(ligne)));
  };
  // After a scroll the same place from the top stands for another course, so the controls would
  // show the wrong weeks until repainted.
  liste_->OnTopLeftChanged = [this](TQLSkinListe*) { MasquerDomaines(); };
  InitialiserColonnesDebutCours();
  // The months over the period column, from the base's first day; no week
  // of it is ever chosen.
  domaineTitre_ = new TQLSkinCustomDomaine(liste_->Liste()->viewport());
  // Stays hidden until the period title is painted, which is when its rectangle is known.
  domaineTitre_->hide();
  ParametrerEditeurDomaine(*domaineTitre_, 0x90FB90, {});
  domaineTitre_->SetCellHint(true);
  domaineTitre_->SetDomaine({});
  domaineTitre_->SetDomaineActif({});
  domaineTitre_->SetGriserSiInerte(false);
  domaineTitre_->SetInfosMois(true);
  // The row controls start from the same first day, which keeps the months above the weeks they
  // belong to.
  domaineTitre_->SetDatePremierJour(TTempsVT::PremiereDate());
  // Has to come last: it sets column widths by name and hides domaineTitre_, so the columns and
  // that control must already exist.
  Actualiser(1);
}

TFicheAffichageDebutCours::~TFicheAffichageDebutCours() = default;

// The identifiers are keys: titles, cell texts and widths are all chosen by comparing them, so a
// renamed one must change everywhere. The widths given here are replaced by
// AjusterListeDebutCours.
void TFicheAffichageDebutCours::InitialiserColonnesDebutCours() {
  liste_->SupprimerColonnes();
  const std::pair<const char*, int32_t> colonnes[] = {{"Matiere", 90}, {"DateDebut", 130}, {"Periode", 270},
                                                      {"DateFin", 130}, {"Duree", 50},      {"NbSeance", 50}};
  for (const auto& [id, largeur] : colonnes)
    liste_->AjouterInfoColonne(new TInfoColonneVTAffDebutCours(this, QString(), largeur, id));
}

std::string TFicheAffichageDebutCours::TexteCelluleDebutCours(const std::string& identifiant, int32_t aRow) const {
  const int32_t i = aRow - FixesDebutCours;
  if (i < 0 || size_t(i) >= table_.Nombre()) return std::string();
  const size_t n = size_t(i);
  if (identifiant == "Matiere") return table_.Ligne(n).texte;
  if (identifiant == "DateDebut") return table_.TexteDateDebut(n);
  if (identifiant == "DateFin") return table_.TexteDateFin(n);
  if (identifiant == "Duree") return table_.TexteDuree(n);
  if (identifiant == "NbSeance") return table_.TexteNombreSeances(n);
  return "?";
}

// With row 10 at the top, row 12 has place 2. Null when no control was created for that place yet;
// a control returned may be hidden.
TQLSkinCustomDomaine* TFicheAffichageDebutCours::DomaineLigne(int32_t aRow) const {
  const int32_t place = aRow - liste_->Liste()->LigneHaut();
  return place >= 0 && size_t(place) < domaines_.size() ? domaines_[size_t(place)] : nullptr;
}

// Runs while the period cell is painted. Controls missing up to this place are created hidden, so
// that the index in domaines_ is always the place from the top.
void TFicheAffichageDebutCours::PlacerDomaineLigne(int32_t aRow, const QRect& cellule, bool selectionnee) {
  const int32_t i = aRow - FixesDebutCours;
  const int32_t place = aRow - liste_->Liste()->LigneHaut();
  // The limit on the place also bounds the pool, to 501 controls at most.
  if (i < 0 || size_t(i) >= table_.Nombre() || place < 0 || place > 500) return;
  while (domaines_.size() <= size_t(place)) {
    auto* e = new TQLSkinCustomDomaine(liste_->Liste()->viewport());
    e->hide();
    ParametrerEditeurDomaine(*e, 0x90FB90, {});
    e->SetCellHint(true);
    e->SetDomaineActif({});
    e->SetGriserSiInerte(false);
    e->SetSeparateursMois(true);
    e->SetDatePremierJour(TTempsVT::PremiereDate());
    domaines_.push_back(e);
  }
  TQLSkinCustomDomaine* e = domaines_[size_t(place)];
  // One pixel less on each side leaves the grid lines visible: a cell of 270 by 19 gives a control
  // of 268 by 17.
  const QRect zone = cellule.adjusted(1, 1, -1, -1);
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(table_.Ligne(size_t(i)).semaines);
  // The background is part of the comparison below, so selecting or deselecting a row is enough to
  // update its control.
  const TCouleur fond =
      selectionnee ? liste_->Liste()->CouleurSelection() : TQLSkinListe::CouleurFond(liste_->Liste());
  // Placed again only when it shows something else: placing a child while
  // the list paints asks the list to paint again.
  if (e->isVisible() && e->geometry() == zone && e->Domaine().Semaines() == semaines.Semaines() &&
      e->CouleurFond() == fond)
    return;
  e->SetDomaine(semaines);
  e->SetCouleurFond(fond);
  e->setGeometry(zone);
  // Shown last, so that it never appears at the place or with the weeks of its former row.
  e->show();
}

// Comparing the geometry is enough here: the months do not change once the constructor has set
// them.
void TFicheAffichageDebutCours::PlacerDomaineTitre(const QRect& cellule) {
  const QRect zone = cellule.adjusted(0, 1, 0, -1);
  if (domaineTitre_->isVisible() && domaineTitre_->geometry() == zone) return;
  domaineTitre_->setGeometry(zone);
  domaineTitre_->show();
}

void TFicheAffichageDebutCours::MasquerDomaines() {
  for (TQLSkinCustomDomaine* e : domaines_) e->hide();
}

QSize TFicheAffichageDebutCours::CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool&) {
  return DimensionsSelonTaille(taille, disponible, 400, 700, 1050);
}

// The message shares the area of the list, as only one of them is visible at a time. The columns
// are adjusted last because their widths derive from the list's new width.
void TFicheAffichageDebutCours::Disposer(TClasseTaille, const QRect&, const QRect& zone) {
  setGeometry(zone);
  PlacerTitreEtContenu(*titre_, *liste_, zone.size(), 6);
  message_->setGeometry(0, zone.height() / 2, zone.width(), std::max(message_->sizeHint().height(), 40));
  AjusterListeDebutCours();
}

// Only the subject and period columns follow the list's width. The fixed widths are indexed in the
// order start, end, duration, lessons, which skips the period column. Moved columns leave the
// controls misplaced, hence the hiding before the repaint.
void TFicheAffichageDebutCours::AjusterListeDebutCours() {
  const TLargeursDebutCours l = LargeursDebutCours(liste_->width(), TQLSkinListe::LargeurAscenseur);
  liste_->SetLargeurColonneNommee("Matiere", l.matiere);
  liste_->SetLargeurColonneNommee("DateDebut", LargeursFixesDebutCours[0]);
  liste_->SetLargeurColonneNommee("Periode", l.periode);
  liste_->SetLargeurColonneNommee("DateFin", LargeursFixesDebutCours[1]);
  liste_->SetLargeurColonneNommee("Duree", LargeursFixesDebutCours[2]);
  liste_->SetLargeurColonneNommee("NbSeance", LargeursFixesDebutCours[3]);
  MasquerDomaines();
  domaineTitre_->hide();
  liste_->update();
}

void TFicheAffichageDebutCours::Actualiser(int32_t) {
  const TInfosListe& infos = InfosListe(genreListe_);
  // Anything but exactly one selected element gives 0, which counts as no selection, as does a
  // resource that cannot be read.
  const uint32_t ressource = infos.Selection.size() == 1 ? ElementDeLaListe(genreListe_, infos.Selection.front()) : 0;
  TypeRessourceXi r{};
  const bool une = ressource && TRessource::Lire(ressource, r);
  table_.Vider();
  if (une) {
    // Names a row by its diploma when it has one, otherwise by its subject.
    const TLignesDebutCours::TTexteLigne texte = [](const TLigneDebutCours& l) -> std::string {
      return l.diplome ? LibelleRessourceSelonAffichage(l.diplome)
                       : LibelleSelonAffichage(CR_Matieres, l.matiere);
    };
    table_.AjouterCoursDeRessource(ressource, texte);
    // A folded diploma lists the courses of its parts too.
    const bool replie = r.genre == TypeGenreRessource::Classe && !DiplomesDeployes();
    if (replie) {
      TCardinalDynArray liees;
      // The linked resources may include the diploma itself; the test in the loop keeps its
      // courses from being added twice.
      RessourcesLiees(ressource, false, liees);
      for (uint32_t l : liees)
        if (l != ressource) table_.AjouterCoursDeRessource(l, texte);
    }
    std::string titre = LibelleRessourceSelonAffichage(ressource);
    if (replie) titre += " " + SupAffCoursDeRessourceEtSesParties.Texte();
    titre_->SetCaption(Q(titre + " - " + SupConstDebutDesCours.Texte()));
  }
  message_->setVisible(!une);
  titre_->setVisible(une);
  liste_->setVisible(une);
  // Follows the filling of the table, whose size gives the row count; without a resource the table
  // was emptied and the list has no course row.
  liste_->InitialiserNombreLignes(int32_t(table_.Nombre()), 2, 1);
  AjusterListeDebutCours();
}

void EnregistrerFicheDebutCours() {
  EnregistrerCadre("TFicheAffichageDebutCours",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichageDebutCours(parent); });
}

}  // namespace vt
