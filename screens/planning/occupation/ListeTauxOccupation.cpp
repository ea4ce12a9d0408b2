#include "screens/planning/occupation/ListeTauxOccupation.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "foundation/object/InstanceStatique.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/services/AvancerPatience.h"
#include "screens/planning/occupation/BandeMois.h"
#include "screens/planning/occupation/ImpressionTauxOccupation.h"
#include "screens/planning/occupation/ImprimableTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SelectionDesLignes.h"
#include "ui/lists/skin/AscenseursListe.h"
#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/legacy/FormesPatience.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortAffichageOccupation, TypePortAffichageOccupation)

VT_INSTANCE_STATIQUE(FabriquePortTauxOccupation, TFabriquePortTauxOccupation)

namespace {

// The zone at the left of a name cell that holds the open or closed mark.
constexpr int LargeurZoneDeploiement = 15;
// The lists' one title row, over their data rows.
constexpr int32_t FixesOccupation = 1;
constexpr int32_t HauteurLigneOccupation = 19;

// The display's font at its size on screen: the list's canvas may be a
// device of another resolution.
QFont PoliceEcran(const QWidget* w, bool gras) {
  QFont police = w->font();
  police.setPixelSize(QFontInfo(w->font()).pixelSize());
  police.setBold(gras);
  return police;
}

// A figure right-aligned in its cell: a bold figure may be wider than its
// column, and the font shrinks rather than cut it.
void DessinerFigure(QPainter& p, const QRect& rect, const QString& texte, QFont police) {
  const QRect zone = rect.adjusted(2, 0, -3, 0);
  while (police.pixelSize() > 7 && QFontMetrics(police).horizontalAdvance(texte) > zone.width())
    police.setPixelSize(police.pixelSize() - 1);
  p.setFont(police);
  p.drawText(zone, Qt::AlignRight | Qt::AlignVCenter, texte);
}

// A total: bold white figures on the list's highlight colour.
void DessinerCaseTotal(QPainter& p, TKvdCustomAbstractList* liste, const QRect& rect, const QString& texte,
                       const QFont& police) {
  p.save();
  p.fillRect(rect, VersQColor(liste->CouleurSelection()));
  p.setPen(Qt::white);
  DessinerFigure(p, rect, texte, police);
  p.restore();
}

// A column of one of the display's lists, its cells and its title drawn by the display.
void DeclarerColonne(TQLSkinListe* liste, const QString& identifiant, int32_t largeur, const QString& titre,
                     TInfoColonneCallbacks::TMethodeDessin cellule) {
  TypeChaineCourte30 id{};
  id.Definir(identifiant.toStdString());
  auto* c = new TInfoColonneCallbacks(id, largeur, 0, titre);
  c->SurDessinerCellule = std::move(cellule);
  c->SurDessinerTitre = [titre](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    if (QPainter* p = l->Canvas()) DessinerTitreGras(*p, rect, titre);
  };
  liste->AjouterInfoColonne(c);
}

// The band of month names over the week columns, from the first week in view.
class TBandeMois : public QWidget {
 public:
  TBandeMois(TFicheListeSallesTauxOccupation* fiche, QWidget* parent) : QWidget(parent), fiche_(fiche) {
    setFixedHeight(TQLSkinListe::HauteurBandeTris + 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    TKvdStringList* l = fiche_->ListeSemaines()->Liste();
    const int premiere = l->ColonneGauche() - l->FixedCols();
    // Level with the week list's cells, its separators included.
    p.translate(l->viewport()->mapTo(parentWidget(), QPoint()).x() - x(), 0);
    DessinerBandeMois(p, palette(), height(), l->ColCount() - l->FixedCols() - premiere, fiche_->LargeurColonne() + 1,
                      [this, premiere](int c) { return fiche_->SemaineDeColonne(c + premiere); });
  }

 private:
  TFicheListeSallesTauxOccupation* fiche_;
};

// The open displays, which the sort of the resource lists by occupation reads.
VT_INSTANCE_STATIQUE(AffichagesOuverts, std::set<TFicheListeSallesTauxOccupation*>)

TypeListeTriee ListeDuGenre(uint8_t genreListe) {
  return genreListe == GenreListeProfesseurs ? TypeListeTriee::Enseignants
         : genreListe == GenreListeDiplomes  ? TypeListeTriee::Classes
                                             : TypeListeTriee::Salles;
}
// The criteria of the list: its occupation column and its name column.
uint8_t CritereDuGenre(uint8_t genreListe, bool parTotal) {
  switch (genreListe) {
    case GenreListeProfesseurs: return uint8_t(NumeroColonneProfesseur(parTotal ? "ColProfOccPeriode" : "ColProfNom"));
    case GenreListeDiplomes: return uint8_t(NumeroColonneClasse(parTotal ? "ColClasseOccPeriode" : "ColClasseNom"));
    default: return uint8_t(NumeroColonneSalle(parTotal ? "ColSalleOccPeriode" : "ColSalleNom"));
  }
}

// Whether the components are shown, per list genre, shared by the displays of a kind.
std::map<uint8_t, bool>& ComposantesParGenre() {
  static std::map<uint8_t, bool> etats;
  return etats;
}
// The rows opened or closed one by one since the kind's button was last
// pressed (main resource -> shown), per list genre.
std::map<uint8_t, std::map<uint32_t, bool>>& DeploiementsParGenre() {
  static std::map<uint8_t, std::map<uint32_t, bool>> etats;
  return etats;
}

// The row of the main resource of each row (its own for a main row).
std::vector<int> LignesPrincipales(const std::vector<TypeRessourceOccupation>& ressources) {
  std::vector<int> principales(ressources.size());
  int courante = -1;
  for (size_t i = 0; i < ressources.size(); ++i) {
    if (!EstComposante(ressources[i]) || courante < 0) courante = int(i);
    principales[i] = courante;
  }
  return principales;
}

}  // namespace

bool OccupationAffichee() { return !AffichagesOuverts().empty(); }

std::optional<int64_t> TotalOccupationAffiche(uint32_t ressource) {
  for (const TFicheListeSallesTauxOccupation* fiche : AffichagesOuverts())
    if (const TAffichageOccupation* o = fiche->Table().Occupation(ressource)) return o->total;
  return std::nullopt;
}


TFicheListeSallesTauxOccupation::TFicheListeSallesTauxOccupation(uint8_t genreListe, QWidget* parent)
    : TQLSkinFrame(parent), genreListe_(genreListe) {
  AffichagesOuverts().insert(this);
  // The rows follow the list's name order unless the list is sorted by the total.
  TypeEtatTri& tri = EtatTri(ListeDuGenre(genreListe_));
  critereAvant_ = tri.Courant;
  if (tri.Courant != CritereDuGenre(genreListe_, true)) tri.Courant = CritereDuGenre(genreListe_, false);
  auto* principal = new QVBoxLayout(this);
  principal->setContentsMargins(4, 4, 4, 4);
  auto* entete = new QHBoxLayout;
  // The displays' skinned title, its settings button opening the settings.
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreTauxOccupation"));
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->setFixedHeight(24);
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrSalleTauxOccupationParametre));
  titre_->OnConfigurationClick = [this](QObject*) {
    if (PortAffichageOccupation().Parametrer) PortAffichageOccupation().Parametrer(this);
  };
  imprimer_ = new QToolButton(this);
  imprimer_->setText(Q(EcrSalleTauxOccupationImprimer));
  entete->addWidget(titre_, 1);
  entete->addWidget(imprimer_);
  principal->addLayout(entete);

  PreparerListes();
  PreparerTotaux();
  // The week list's vertical bar scrolls the names too: it carries the button.
  if (genreListe_ != GenreListeProfesseurs) {
    semaines_->SetAvecBouton(TBoutonListe::Deploiement, true);
    semaines_->OnBoutonDeploiementClick = [this](TQLSkinListe*) { BasculerComposantes(); };
    MettreAJourBoutonComposantes();
  }
  labelTotaux_ = new QLabel(Q(EcrAffServicesLabelTotaux), this);
  labelTotaux_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  bandeMois_ = new TBandeMois(this, this);
  // The names with their sort strip at the left; over the weeks, which have
  // none, the month band in its place, so that the title rows line up.
  auto* grille = new QGridLayout;
  grille->setSpacing(0);
  grille->addWidget(bandeMois_, 0, 1);
  // The names scroll with the weeks: no bar of their own, the week list's
  // horizontal bar left beside them.
  auto* colonneNoms = new QVBoxLayout;
  colonneNoms->setSpacing(0);
  colonneNoms->addWidget(noms_, 1);
  colonneNoms->addSpacing(TQLSkinListe::HauteurAscenseur);
  grille->addLayout(colonneNoms, 0, 0, 2, 1);
  grille->addWidget(semaines_, 1, 1);
  grille->addWidget(labelTotaux_, 2, 0);
  // The totals stop at the week list's vertical bar.
  auto* ligneTotaux = new QHBoxLayout;
  ligneTotaux->setSpacing(0);
  ligneTotaux->addWidget(totaux_, 1);
  ligneTotaux->addSpacing(TQLSkinListe::LargeurAscenseur);
  grille->addLayout(ligneTotaux, 2, 1);
  grille->setColumnStretch(1, 1);
  grille->setRowStretch(1, 1);
  principal->addLayout(grille, 1);

  connect(imprimer_, &QToolButton::clicked, this, [this] { OuvrirImpression(this); });
  titre_->SetCaption(TexteTitre());
}

void TFicheListeSallesTauxOccupation::PreparerListes() {
  const auto existe = [this](int32_t rangee) { return IndexDeLigne(rangee) >= 0; };
  for (TQLSkinListe** l : {&noms_, &semaines_}) {
    *l = new TQLSkinListe(this);
    (*l)->Liste()->SetDefaultRowHeight(HauteurLigneOccupation);
    // Several rows chosen; nothing typed in place.
    PreparerListeLignes(*l, FixesOccupation, TKvdOptions{TKvdOption::AvecMultiSelec}, TScrollStyle::ssNone, existe);
    (*l)->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                               TListOption::goVertLine, TListOption::goRangeSelect});
    (*l)->ShowHint = true;
    // The planner's choice, as the kind's list's, is what the commands work on.
    (*l)->SurSelection = [this, l = *l](TQLSkinListe*) {
      SynchroniserSelection(l);
      if (AffichageListeCourant() == this) NoterSelectionListe(genreListe_, LireSelection());
    };
    // The resource lists' right-click menu, over the selected rows.
    (*l)->MenuContextuel()->AjouterElements(GroupesMenuListes);
    (*l)->OnTopLeftChanged = [this, l = *l](TQLSkinListe*) { SynchroniserDefilement(l); };
    (*l)->Liste()->viewport()->setMouseTracking(true);
    (*l)->Liste()->viewport()->installEventFilter(this);
  }
  noms_->setObjectName(QStringLiteral("ListeSallesTauxOccupation2"));
  semaines_->setObjectName(QStringLiteral("ListeSallesTauxOccupation"));
  // The week list's own bars: whole weeks at a time sideways, the names
  // and the totals following it.
  semaines_->SetScrollBars(TScrollStyle::ssBoth);
  noms_->SetScrollBars(TScrollStyle::ssNone);
  // The name list's sort cursor on "Total" sorts the kind's list by the
  // occupation total, on "Nom" by name.
  noms_->SetNombreTris(1);
  noms_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) {
    if (!synchronisation_) TrierParTotal(noms_->GetColonneTri(1) == QLatin1String("Total"));
  };
  // A name's hint only when the column cuts it; the week cells' conventions always.
  noms_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne));
    const int index = IndexDeLigne(int32_t(ligne) - 1 + FixesOccupation);
    return index >= 0 && nom == QLatin1String("Nom") ? TexteNom(index) : QString();
  };
  semaines_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne));
    return BulleSemaine(IndexDeLigne(int32_t(ligne) - 1 + FixesOccupation), int(colonne) - 1);
  };
  semaines_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  // A click on a week cell, or on a row's total, opens its sessions; a press
  // on the open or closed mark of a row opens or closes its components.
  semaines_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    const TListCoord c = semaines_->Liste()->SourisVersCellule(p.x(), p.y());
    if (const int index = IndexDeLigne(c.Y); index >= 0 && c.X >= semaines_->Liste()->FixedCols())
      OuvrirCellule(index, SemaineDeColonne(c.X - semaines_->Liste()->FixedCols()));
  };
  noms_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    const QPoint p = e->position().toPoint();
    const TListCoord c = noms_->Liste()->SourisVersCellule(p.x(), p.y());
    if (const int index = IndexDeLigne(c.Y); index >= 0 && noms_->IdentifiantColonneAffichee(c.X + 1) == "Total")
      OuvrirCellule(index, 0);
  };
}

QLabel* TFicheListeSallesTauxOccupation::Titre() const { return titre_->Libelle(); }

TQLFlatBoutonImage* TFicheListeSallesTauxOccupation::BoutonParametres() const {
  return titre_->BoutonConfigurationControle();
}

int TFicheListeSallesTauxOccupation::IndexDeLigne(int32_t rangee) const {
  const int32_t i = rangee - FixesOccupation;
  return i >= 0 && i < int32_t(affichees_.size()) ? affichees_[size_t(i)] : -1;
}

int TFicheListeSallesTauxOccupation::LigneAffichee(int index) const {
  const auto trouve = std::find(affichees_.begin(), affichees_.end(), index);
  return trouve == affichees_.end() ? -1 : int(trouve - affichees_.begin());
}

QString TFicheListeSallesTauxOccupation::TexteNom(int index) const {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  if (index < 0 || size_t(index) >= ressources.size()) return {};
  const TypeRessourceOccupation& r = ressources[size_t(index)];
  QString nom = QString::fromStdString(r.libelle);
  if (r.groupeDeSalles && genreListe_ == GenreListeSalles) nom += QString(" (%1)").arg(r.nombreSalles);
  return nom;
}

bool TFicheListeSallesTauxOccupation::NomEnItalique(int index) const {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  if (index < 0 || size_t(index) >= ressources.size()) return false;
  return EstComposante(ressources[size_t(index)]) || ressources[size_t(index)].lienObligatoire;
}

QString TFicheListeSallesTauxOccupation::TexteTotalLigne(int index) const {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  if (index < 0 || size_t(index) >= ressources.size()) return {};
  return QString::fromStdString(table_.CelluleTotal(ressources[size_t(index)].numero).texte);
}

QString TFicheListeSallesTauxOccupation::TexteSemaine(int index, int colonne) const {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  const int semaine = SemaineDeColonne(colonne);
  if (index < 0 || size_t(index) >= ressources.size() || !semaine) return {};
  return QString::fromStdString(table_.CelluleSemaine(ressources[size_t(index)].numero, semaine).texte);
}

QString TFicheListeSallesTauxOccupation::BulleSemaine(int index, int colonne) const {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  const int semaine = SemaineDeColonne(colonne);
  if (index < 0 || size_t(index) >= ressources.size() || !semaine) return {};
  const TypeRessourceOccupation& r = ressources[size_t(index)];
  const TTableOccupation::TypeCellule cellule = table_.CelluleSemaine(r.numero, semaine);
  if (cellule.ferie) return Q(EcrSalleTauxOccupationConventionFerie);
  if (cellule.indisponible) return Q(EcrSalleTauxOccupationConventionIndisponible);
  if (r.groupeDeSalles) return Q(EcrSalleTauxOccupationHintGroupeSalle);
  return {};
}

void TFicheListeSallesTauxOccupation::DessinerNom(TKvdCustomAbstractList* liste, int32_t rangee, const QRect& r) {
  QPainter* p = liste->Canvas();
  const int index = IndexDeLigne(rangee);
  if (!p || index < 0) return;
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  const TypeRessourceOccupation& res = ressources[size_t(index)];
  const bool composante = EstComposante(res);
  p->save();
  // A row with components: the open or closed mark in the zone at the left.
  if (!composante && size_t(index) + 1 < ressources.size() && EstComposante(ressources[size_t(index) + 1])) {
    const QImage image =
        ImageColonne(LigneDeployee(res.numero) ? "DeployerDetailLigneOuvert" : "DeployerDetailLigneFerme");
    p->drawImage(QPoint(r.left() + (LargeurZoneDeploiement - image.width()) / 2,
                        r.top() + (r.height() - image.height()) / 2),
                 image);
  }
  // Diplomas 15 pixels from the left, their TD and options 35; rooms 18,
  // a room of a group or with a mandatory link 10 further.
  int retrait = genreListe_ == GenreListeProfesseurs ? 4 : 15;
  if (genreListe_ == GenreListeSalles) retrait = composante || res.lienObligatoire ? 28 : 18;
  else if (composante) retrait = 35;
  // A TD group's or option's partition colour, 10 pixels before its text.
  if (res.couleurPartition) p->fillRect(QRect(r.left() + retrait - 10, r.top() + (r.height() - 7) / 2, 5, 7),
                                        VersQColor(*res.couleurPartition));
  QFont police = PoliceEcran(this, false);
  police.setItalic(NomEnItalique(index));
  p->setFont(police);
  p->drawText(r.adjusted(retrait, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
              p->fontMetrics().elidedText(TexteNom(index), Qt::ElideRight, r.width() - retrait - 2));
  p->restore();
}

void TFicheListeSallesTauxOccupation::DessinerTotalLigne(TKvdCustomAbstractList* liste, int32_t rangee,
                                                        const QRect& rect) {
  QPainter* p = liste->Canvas();
  const int index = IndexDeLigne(rangee);
  if (!p || index < 0) return;
  DessinerCaseTotal(*p, liste, rect, TexteTotalLigne(index), PoliceEcran(this, true));
}

void TFicheListeSallesTauxOccupation::DessinerSemaine(TKvdCustomAbstractList* liste, int32_t colonne, int32_t rangee,
                                                     const QRect& r) {
  QPainter* p = liste->Canvas();
  const int index = IndexDeLigne(rangee);
  const int semaine = SemaineDeColonne(colonne - liste->FixedCols());
  if (!p || index < 0 || !semaine) return;
  const TTableOccupation::TypeCellule c = table_.CelluleSemaine(table_.Ressources()[size_t(index)].numero, semaine);
  const QString texte = QString::fromStdString(c.texte);
  p->save();
  if (c.indisponible) {
    // No text: a red block marks a resource unavailable the whole week.
    p->fillRect(QRect(r.left() + r.width() / 2 - 5, r.top() + 1, 10, 15), Qt::red);
  } else if (c.ferie) {
    p->setPen(Qt::red);
    p->setFont(PoliceEcran(this, false));
    p->drawText(r, Qt::AlignCenter, texte);
  } else {
    if (c.surOccupee) p->setPen(Qt::red);
    DessinerFigure(*p, r, texte, PoliceEcran(this, c.surOccupee));
  }
  p->restore();
}

bool TFicheListeSallesTauxOccupation::OuvrirImpression(QWidget* parent) {
  // The chosen rows read before the recomputation that finds the
  // over-occupied ones, and chosen again after it.
  const std::vector<uint32_t> choisies = Selection();
  const std::vector<uint32_t> extraites = ExtraireSurOccupees();
  SelectionnerRessources(choisies);
  TFicheImpTauxOccupation ecran(table_, choisies, extraites, parent);
  return ecran.Ouvrir();
}

std::vector<QImage> TFicheListeSallesTauxOccupation::Imprimer(bool noirEtBlanc) const {
  TypeOptionsImpressionOccupation options;
  options.noirEtBlanc = noirEtBlanc;
  options.PremierJour = PortAffichageOccupation().PremierJourSemaine;
  return ImprimerTauxOccupation(table_, TitreImpressionOccupation(genreListe_), options);
}

TFicheListeSallesTauxOccupation::~TFicheListeSallesTauxOccupation() {
  AffichagesOuverts().erase(this);
  // The list gets its criterion back; its keys are computed again at its next sort.
  TypeEtatTri& tri = EtatTri(ListeDuGenre(genreListe_));
  tri.Courant = critereAvant_;
  tri.Demande = true;
}

bool TFicheListeSallesTauxOccupation::TrieParTotal() const {
  return EtatTri(ListeDuGenre(genreListe_)).Courant == CritereDuGenre(genreListe_, true);
}

void TFicheListeSallesTauxOccupation::TrierParTotal(bool parTotal) {
  EtatTri(ListeDuGenre(genreListe_)).Courant = CritereDuGenre(genreListe_, parTotal);
  const std::vector<uint32_t> choisies = Selection();
  TrierListe(ListeDuGenre(genreListe_), 2, false, false);
  table_.Ordonner();
  Remplir();
  SelectionnerRessources(choisies);
  // Sorted from elsewhere than its cursor, the name list's cursor follows.
  const QString colonne = parTotal ? QStringLiteral("Total") : QStringLiteral("Nom");
  if (noms_->GetColonneTri(1) != colonne) {
    synchronisation_ = true;
    noms_->SetColonneTri(1, colonne);
    synchronisation_ = false;
  }
}

int TFicheListeSallesTauxOccupation::SemaineDeColonne(int colonne) const {
  return colonne >= 0 && colonne < int(colonnes_.size()) ? colonnes_[size_t(colonne)] : 0;
}

QString TFicheListeSallesTauxOccupation::TexteTitre() const {
  const TChaineRessource& titre = genreListe_ == GenreListeProfesseurs ? EcrSalleTauxOccupationTitreTauxOccupationProf
                                  : genreListe_ == GenreListeDiplomes
                                      ? EcrSalleTauxOccupationTitreTauxOccupationClasse
                                      : EcrSalleTauxOccupationTitreTauxOccupation;
  QString texte = Q(titre);
  const TypeReglagesOccupation& r = table_.Reglages();
  bool toute = true;
  for (uint8_t place : PlacesNonComptabilisees())
    if (place) toute = false;
  texte += " - " + Q(toute ? EcrSalleTauxOccupationTouteLaGrille : EcrSalleTauxOccupationPersonalise);
  if (r.joursFeries && r.coursNonPlaces)
    texte += " - " + Q(EcrSalleTauxOccupationJoursFerieEtNonPlace);
  else if (r.joursFeries)
    texte += " - " + Q(EcrSalleTauxOccupationJoursFerie);
  else if (r.coursNonPlaces)
    texte += " - " + Q(EcrSalleTauxOccupationNonPlace);
  return texte;
}

bool TFicheListeSallesTauxOccupation::Actualiser() { return Actualiser(ReglagesOccupationCourants()); }

bool TFicheListeSallesTauxOccupation::Actualiser(const TypeReglagesOccupation& reglages) {
  return Calculer(reglages, Q(SupConstCalculDesTauxDOccupationEnCours));
}

bool TFicheListeSallesTauxOccupation::Calculer(const TypeReglagesOccupation& reglages, const QString& attente) {
  TypePortTauxOccupation port;
  if (FabriquePortTauxOccupation()) port = FabriquePortTauxOccupation()(reglages);
  if (table_.EnCours()) return false;  // a refresh asked from inside a running walk
  // The wait screen's button stops the walk at its next step, once the user confirmed.
  interrompu_ = false;
  std::unique_ptr<TPatienterImp> patience;
  if (isVisible()) {
    QPointer<TFicheListeSallesTauxOccupation> moi(this);
    patience = std::make_unique<TPatienterImp>(attente, [moi] {
      if (moi) moi->interrompu_ = true;
    });
    patience->Montrer();
  }
  auto avancer = port.Avancer;
  port.Avancer = [this, avancer] {
    AvancerPatience();
    const bool demande = avancer && avancer();
    return interrompu_ || demande;
  };
  MontrerListes(false);
  const TypeIssueCalcul issue = table_.Calculer(port, reglages, genreListe_);
  patience.reset();
  if (issue == TypeIssueCalcul::DejaEnCours) return false;
  // Interrupted: the lists stay hidden until a refresh completes.
  if (issue == TypeIssueCalcul::Interrompu) return false;
  largeurColonne_ = reglages.enTaux || reglages.dureeBrute ? 44 : 88;
  // The list's keys read the new totals when it is sorted by them.
  TrierListe(ListeDuGenre(genreListe_), 2, false, false);
  table_.Ordonner();
  Remplir();
  // The weeks' columns may have changed the list's width: the main window
  // lays the display out again.
  RedisposerAffichageCourant();
  MontrerListes(true);
  return true;
}

void TFicheListeSallesTauxOccupation::MontrerListes(bool montrer) {
  for (QWidget* w : {static_cast<QWidget*>(noms_), static_cast<QWidget*>(semaines_),
                     static_cast<QWidget*>(totaux_), bandeMois_, static_cast<QWidget*>(labelTotaux_)})
    w->setVisible(montrer);
}

bool TFicheListeSallesTauxOccupation::ComposantesAffichees() const {
  auto& etats = ComposantesParGenre();
  auto trouve = etats.find(genreListe_);
  return trouve == etats.end() || trouve->second;
}

TQLFlatBoutonImage* TFicheListeSallesTauxOccupation::BoutonComposantes() const {
  return semaines_ ? semaines_->AscenseurV()->Bouton(TBoutonListe::Deploiement) : nullptr;
}

void TFicheListeSallesTauxOccupation::MettreAJourBoutonComposantes() {
  if (!BoutonComposantes()) return;
  const bool diplomes = genreListe_ == GenreListeDiplomes;
  const bool affichees = ComposantesAffichees();
  semaines_->SetEstDeployee(affichees);
  semaines_->SetHintBoutonDeploiement(
      Q(diplomes ? (affichees ? EcrClasseBoutonMasquerComposantes : EcrClasseBoutonAfficherComposantes)
                 : (affichees ? EcrSalleBoutonMasquerComposantes : EcrSalleBoutonAfficherComposantes)));
}

void TFicheListeSallesTauxOccupation::BasculerComposantes() {
  if (!BoutonComposantes()) return;
  ComposantesParGenre()[genreListe_] = !ComposantesAffichees();
  // The button opens or closes every row, whatever was done row by row.
  DeploiementsParGenre()[genreListe_].clear();
  RemplirAffichagesDuGenre();
}

bool TFicheListeSallesTauxOccupation::LigneDeployee(uint32_t principale) const {
  const auto& lignes = DeploiementsParGenre()[genreListe_];
  auto trouve = lignes.find(principale);
  return trouve == lignes.end() ? ComposantesAffichees() : trouve->second;
}

bool TFicheListeSallesTauxOccupation::BasculerLigne(int ligne) {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  if (ligne < 0 || ligne + 1 >= int(ressources.size()) || EstComposante(ressources[size_t(ligne)]) ||
      !EstComposante(ressources[size_t(ligne) + 1]))
    return false;  // not a row with components
  const uint32_t principale = ressources[size_t(ligne)].numero;
  DeploiementsParGenre()[genreListe_][principale] = !LigneDeployee(principale);
  RemplirAffichagesDuGenre();
  return true;
}

void TFicheListeSallesTauxOccupation::RemplirAffichagesDuGenre() {
  // Every open display of the kind follows.
  for (QWidget* w : QApplication::allWidgets())
    if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(w))
      if (fiche->genreListe_ == genreListe_) {
        fiche->MettreAJourBoutonComposantes();
        // The chosen rows stay chosen, those hidden under a closed row let go.
        const std::vector<uint32_t> choisies = fiche->Selection();
        fiche->Remplir();
        fiche->SelectionnerRessources(choisies);
      }
}


void TFicheListeSallesTauxOccupation::SuivreCurseur(TQLSkinListe* liste, const QPoint& point) {
  TKvdStringList* l = liste->Liste();
  const TListCoord c = l->SourisVersCellule(point.x(), point.y());
  // Over a cell that can be opened: not "F", not "I", not empty.
  QString texte;
  if (liste == totaux_) texte = c.Y == 0 ? TexteTotalColonne(c.X - l->FixedCols()) : QString();
  else if (liste == semaines_) texte = TexteSemaine(IndexDeLigne(c.Y), c.X - l->FixedCols());
  else if (liste->IdentifiantColonneAffichee(c.X + 1) == QLatin1String("Total")) texte = TexteTotalLigne(IndexDeLigne(c.Y));
  texte = texte.trimmed();
  if (!texte.isEmpty() && texte != QLatin1String("F") && texte != QLatin1String("I"))
    l->viewport()->setCursor(CurseurApplication(CurseurDoubleClic));
  else
    l->viewport()->unsetCursor();
}

bool TFicheListeSallesTauxOccupation::eventFilter(QObject* objet, QEvent* e) {
  for (TQLSkinListe* l : {noms_, semaines_, totaux_}) {
    if (!l || objet != l->Liste()->viewport()) continue;
    if (e->type() == QEvent::MouseMove) SuivreCurseur(l, static_cast<QMouseEvent*>(e)->position().toPoint());
    if (e->type() == QEvent::Leave) l->Liste()->viewport()->unsetCursor();
    // The titles' own hints: the week's label, the total's meaning.
    if (e->type() == QEvent::ToolTip && l != totaux_ &&
        MontrerBulleTitre(l->Liste(), static_cast<QHelpEvent*>(e), [this](const std::string& id) {
          if (id == "Total") return Q(EcrSalleTauxOccupationHintTotal);
          if (id.rfind("Occ", 0) != 0) return QString();
          std::string libelle;
          LibelleSemaine(SemaineDeColonne(std::atoi(id.c_str() + 3) - 1), libelle);
          return QString::fromStdString(libelle);
        }))
      return true;
  }
  // A press on the open or closed mark of a row opens or closes its components.
  if (objet == noms_->Liste()->viewport() && e->type() == QEvent::MouseButtonPress) {
    const auto* souris = static_cast<QMouseEvent*>(e);
    TKvdStringList* l = noms_->Liste();
    const QPoint p = souris->position().toPoint();
    const TListCoord c = l->SourisVersCellule(p.x(), p.y());
    const int index = IndexDeLigne(c.Y);
    if (souris->button() == Qt::LeftButton && index >= 0 && noms_->IdentifiantColonneAffichee(c.X + 1) == "Nom" &&
        p.x() - l->RectangleCellule(c.X, c.Y).left() < LargeurZoneDeploiement)
      return BasculerLigne(index);
  }
  return TQLSkinFrame::eventFilter(objet, e);
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::Selection() const {
  std::vector<int> lignes;
  for (int32_t i = 1; i <= noms_->NombreSelections(); ++i)
    if (const int index = IndexDeLigne(int32_t(noms_->LigneSelectionnee(i)) - 1 + FixesOccupation); index >= 0)
      lignes.push_back(index);
  std::sort(lignes.begin(), lignes.end());
  std::vector<uint32_t> selection;
  for (int l : lignes) selection.push_back(table_.Ressources()[size_t(l)].numero);
  return selection;
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::LireSelection() const {
  const auto& lien = PortAffichageOccupation().LienDeRessource;
  if (!lien) return {};
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  return ElementsDesLignesSelectionnees(*noms_, [&](uint32_t ligne) -> uint32_t {
    const int index = IndexDeLigne(int32_t(ligne) - 1 + FixesOccupation);
    return index >= 0 ? lien(ressources[size_t(index)].numero, ressources[size_t(index)].principale) : 0;
  });
}

void TFicheListeSallesTauxOccupation::SelectionnerElements(const std::vector<uint32_t>& liens) {
  std::vector<uint32_t> ressources;
  if (const auto& ressource = PortAffichageOccupation().RessourceDuLien)
    for (uint32_t l : liens)
      if (const uint32_t r = ressource(l)) ressources.push_back(r);
  SelectionnerRessources(ressources);
}

void TFicheListeSallesTauxOccupation::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  noms_->ViderSelection();
  for (int32_t ligne : lignes)
    if (ligne >= 1 && ligne <= NombreLignesDonnees()) noms_->AjouterSelection(uint32_t(ligne));
  SynchroniserSelection(noms_);
  noms_->Liste()->viewport()->update();
  // Standing for the kind's list, the rows chosen are the kind's selection:
  // the refresh that follows a command restores that one.
  if (AffichageListeCourant() == this) NoterSelectionListe(genreListe_, LireSelection());
}

void TFicheListeSallesTauxOccupation::Actualiser(bool) {
  if (AffichageListeCourant() != this) {
    const std::vector<uint32_t> choisies = Selection();
    if (Actualiser()) SelectionnerRessources(choisies);
    return;
  }
  // As the current list its rows show the kind's items, which it had from
  // the kind's list before its first computation.
  const TInfosListe& infos = InfosListe(genreListe_);
  const std::vector<uint32_t> garder = SuivreSelectionListe() ? infos.Selection : infos.SelectionRetenue;
  if (!Actualiser()) return;
  SelectionnerElements(garder);
  NoterSelectionListe(genreListe_, LireSelection());
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::ExtraireRessourcesSurOccupees() {
  // Interrupted: the kind's extraction stays as it was.
  if (!Calculer(ReglagesOccupationCourants(), Q(SupConstExtraction_en_cours_7))) return {};
  const std::vector<uint32_t> extraites = table_.RessourcesSurOccupees();
  if (PortAffichageOccupation().Extraire) PortAffichageOccupation().Extraire(genreListe_, extraites);
  SelectionnerRessources(extraites);
  return extraites;
}


void TFicheListeSallesTauxOccupation::SelectionnerRessources(const std::vector<uint32_t>& ressources) {
  const std::set<uint32_t> choisies(ressources.begin(), ressources.end());
  noms_->ViderSelection();
  for (size_t i = 0; i < affichees_.size(); ++i)
    if (choisies.count(table_.Ressources()[size_t(affichees_[i])].numero)) noms_->AjouterSelection(uint32_t(i + 1));
  SynchroniserSelection(noms_);
  noms_->Liste()->viewport()->update();
}

void TFicheListeSallesTauxOccupation::SynchroniserSelection(TQLSkinListe* source) {
  if (synchronisation_) return;
  synchronisation_ = true;
  CopierSelection(source, source == noms_ ? semaines_ : noms_);
  synchronisation_ = false;
}

void TFicheListeSallesTauxOccupation::SynchroniserDefilement(TQLSkinListe* source) {
  if (synchronisation_) return;
  synchronisation_ = true;
  const int32_t haut = source->Liste()->LigneHaut();
  for (TQLSkinListe* l : {noms_, semaines_})
    if (l != source && l->Liste()->LigneHaut() != haut) l->Liste()->SetLigneHaut(haut);
  // The week list scrolls by whole columns: the totals show the same first week.
  const int32_t gauche = totaux_->Liste()->FixedCols() + semaines_->Liste()->ColonneGauche() -
                         semaines_->Liste()->FixedCols();
  if (totaux_->Liste()->ColonneGauche() != gauche) totaux_->Liste()->SetColonneGauche(gauche);
  bandeMois_->update();
  synchronisation_ = false;
}

void TFicheListeSallesTauxOccupation::Remplir() {
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  colonnes_ = table_.SemainesSelectionnees();
  // The components of a closed row are left out of the lists.
  affichees_.clear();
  const std::vector<int> principales = LignesPrincipales(ressources);
  for (size_t i = 0; i < ressources.size(); ++i)
    if (!EstComposante(ressources[i]) || LigneDeployee(ressources[size_t(principales[i])].numero))
      affichees_.push_back(int(i));
  DeclarerColonnes();
  const int32_t n = int32_t(affichees_.size());
  for (TQLSkinListe* l : {noms_, semaines_}) {
    l->ViderSelection();
    l->InitialiserNombreLignes(n, 0, 0);
    l->Liste()->InvaliderListe();
  }
  DeclarerColonnesTotaux();
  noms_->setFixedWidth(noms_->LargeurTotale());
  labelTotaux_->setFixedWidth(noms_->width());
  titre_->SetCaption(TexteTitre());
  SynchroniserDefilement(semaines_);
}

void TFicheListeSallesTauxOccupation::DeclarerColonnes() {
  const int largeurTotal = table_.Reglages().enTaux ? largeurColonne_ : largeurColonne_ + 20;
  // The same weeks at the same widths: the columns and the sort cursor stay.
  if (colonnes_ == colonnesDeclarees_ && largeurColonne_ == largeurDeclaree_ && largeurTotal == largeurTotalDeclaree_)
    return;
  colonnesDeclarees_ = colonnes_;
  largeurDeclaree_ = largeurColonne_;
  largeurTotalDeclaree_ = largeurTotal;
  synchronisation_ = true;
  noms_->SupprimerColonnes();
  DeclarerColonne(noms_, QStringLiteral("Nom"), 92, Q(SupConstNom),
                  [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect, TListKvdDrawState) {
                    DessinerNom(l, rangee, rect);
                  });
  DeclarerColonne(noms_, QStringLiteral("Total"), largeurTotal, Q(EcrSalleTauxOccupationTotal),
                  [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect, TListKvdDrawState) {
                    DessinerTotalLigne(l, rangee, rect);
                  });
  semaines_->SupprimerColonnes();
  const auto semaine = [this](TKvdCustomAbstractList* l, int32_t colonne, int32_t rangee, const QRect& rect,
                              TListKvdDrawState) { DessinerSemaine(l, colonne, rangee, rect); };
  // One column of width 0 keeps the list's shape when no week is chosen.
  if (colonnes_.empty()) DeclarerColonne(semaines_, QStringLiteral("Total"), 0, Q(EcrSalleTauxOccupationTotal), semaine);
  const auto& port = PortAffichageOccupation();
  for (size_t c = 0; c < colonnes_.size(); ++c)
    DeclarerColonne(semaines_, QString("Occ%1").arg(c + 1), largeurColonne_,
                    port.DateSemaine ? QString::fromStdString(port.DateSemaine(colonnes_[c]))
                                     : QString::number(colonnes_[c]),
                    semaine);
  noms_->SetColonneTri(1, TrieParTotal() ? QStringLiteral("Total") : QStringLiteral("Nom"));
  synchronisation_ = false;
}

void TFicheListeSallesTauxOccupation::PreparerTotaux() {
  totaux_ = new TQLSkinListe(this);
  totaux_->setObjectName(QStringLiteral("ListeTotaux"));
  TKvdStringList* l = totaux_->Liste();
  l->SetDefaultRowHeight(19);
  // One row of figures, never chosen: a click opens the week's sessions.
  PreparerListeLignes(totaux_, 0, TKvdOptions{TKvdOption::SansSelection}, TScrollStyle::ssNone,
                      [](int32_t ligne) { return ligne == 0; });
  totaux_->setFixedHeight(22);
  // Each total's text as its hint, however narrow it is.
  totaux_->ShowHint = true;
  totaux_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t, QString& nom, int32_t&) {
    nom = s->IdentifiantColonneAffichee(int32_t(colonne));
    const int semaine = SemaineDeColonne(int(colonne) - 1);
    if (semaine && table_.TotalSemaine(semaine).ferie) return Q(EcrSalleTauxOccupationConventionFerie);
    return TexteTotalColonne(int(colonne) - 1);
  };
  totaux_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  totaux_->OnMouseDown = [this](TQLSkinListe*, QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    TKvdStringList* ligne = totaux_->Liste();
    const QPoint p = e->position().toPoint();
    const TListCoord c = ligne->SourisVersCellule(p.x(), p.y());
    if (c.Y == 0 && c.X >= ligne->FixedCols()) OuvrirCellule(-1, SemaineDeColonne(c.X - ligne->FixedCols()));
  };
  l->viewport()->setMouseTracking(true);
  l->viewport()->installEventFilter(this);
}


void TFicheListeSallesTauxOccupation::DeclarerColonnesTotaux() {
  totaux_->SupprimerColonnes();
  const auto dessiner = [this](TKvdCustomAbstractList* liste, int32_t colonne, int32_t, const QRect& rect,
                               TListKvdDrawState) {
    if (QPainter* p = liste->Canvas())
      DessinerCaseTotal(*p, liste, rect, TexteTotalColonne(colonne - liste->FixedCols()), PoliceEcran(this, true));
  };
  // One column of width 0 keeps the list's shape when no week is chosen.
  if (colonnes_.empty()) DeclarerColonne(totaux_, QStringLiteral("Total"), 0, QString(), dessiner);
  for (size_t c = 0; c < colonnes_.size(); ++c)
    DeclarerColonne(totaux_, QString("Occ%1").arg(c + 1), largeurColonne_, QString(), dessiner);
  totaux_->InitialiserNombreLignes(1, 2, 1);
  totaux_->Liste()->SetColonneGauche(totaux_->Liste()->FixedCols() + semaines_->Liste()->ColonneGauche() -
                                     semaines_->Liste()->FixedCols());
  totaux_->Liste()->viewport()->update();
}

QString TFicheListeSallesTauxOccupation::TexteTotalColonne(int colonne) const {
  const int semaine = SemaineDeColonne(colonne);
  return semaine ? QString::fromStdString(table_.TotalSemaine(semaine).texte) : QString();
}

void TFicheListeSallesTauxOccupation::OuvrirCellule(int ligne, int semaine) {
  const auto& port = PortAffichageOccupation();
  const std::vector<TypeRessourceOccupation>& ressources = table_.Ressources();
  TypeDomaineHebdomadaire semaines;
  if (semaine)
    semaines.Inclure(semaine);
  else
    semaines = table_.Reglages().semaines;
  std::set<uint32_t> cours;
  if (ligne >= 0) {
    if (ligne >= int(ressources.size()) || !table_.Occupation(ressources[size_t(ligne)].numero)) return;
    const uint32_t r = ressources[size_t(ligne)].numero;
    if (semaine) {
      const TTableOccupation::TypeCellule c = table_.CelluleSemaine(r, semaine);
      if (c.ferie || c.indisponible) return;
    }
    for (uint32_t c : table_.CoursDeCellule(r, semaine)) cours.insert(c);
  } else {
    if (!semaine || table_.TotalSemaine(semaine).ferie) return;
    for (const TypeRessourceOccupation& r : ressources)
      for (uint32_t c : table_.CoursDeCellule(r.numero, semaine)) cours.insert(c);
  }
  if (port.DetailCours) port.DetailCours(std::vector<uint32_t>(cours.begin(), cours.end()), semaines);
}

std::vector<uint32_t> TFicheListeSallesTauxOccupation::ExtraireSurOccupees() {
  if (!Actualiser()) return {};
  return table_.RessourcesSurOccupees();
}

}  // namespace vt
