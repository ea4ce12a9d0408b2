#include "screens/planning/plannings/RechercheSallesLibres.h"

#include <QComboBox>
#include <bit>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QSplitter>

#include "data/commun/TableEntite.h"
#include "data/ressources/VisibiliteCours.h"
#include "domain/sites/SingletonSites.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/RelationRessources.h"
#include "data/reservations/SupDemandeReservation.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/protection/SupProtectionRessource.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/OperationUtilisateur.h"
#include "domain/services/TraitementsCours.h"
#include "data/matieres/SupMatiere.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Diagnostics.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/planning/plannings/rules/PlacesPossibles.h"
#include "screens/planning/rules/TitresGrilleJours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/TextesSelection.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/Images.h"
#include "database/xi/Xi.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeCochee.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/grid/control/GrilleJours.h"
#include "ui/lists/tabs/ClassesLargeur.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "database/model/Possede.h"
#include "data/reservations/SupDemandeReservationFamille.h"

namespace vt {

// The combo's first entry: no site chosen.
VT_TEXTE(SupConstTous1, "Tous")
// The criteria's title when the course to place is already there.
VT_TEXTE(EcrLibreCritereRechercheCours, "Critères de recherche du cours")

namespace {

TFicRechercheSallesLibres* instanceRecherche = nullptr;
// The rooms' week editors: a ticked room takes the colour of the weeks
// covered by the ticked rooms; weeks not kept are silver.
constexpr TCouleur CouleurSelectionCumul = 0x0085FAFC;
constexpr TCouleur CouleurSalleNonCochee = 0x0046C0C2;
constexpr TCouleur clSilver = 0x00C0C0C0;
// Kept from one search to the next while the program runs.
uint8_t choixSalles = 0;
uint32_t dureeCreation = 0;

// A working day (its index among the working days) that is a public
// holiday in some of the weeks: no place of that day is proposed then.
bool JourOuvreFerie(uint32_t jour, const TypeDomaineHebdomadaire& semaines) {
  const int32_t j = TTempsVT::JoursOuvres().JourDIndice(jour);
  return JourFerieDansDomaine(static_cast<uint16_t>(j - 1), semaines);
}

// The weeks in which some working day is a public holiday.
TypeDomaineHebdomadaire SemainesOuvreesFeriees() {
  TypeDomaineHebdomadaire feriees;
  if (!XiJourFerie || NombreEnregistrements(XiJourFerie) == 0) return feriees;
  const uint32_t jours = static_cast<uint32_t>(TTempsVT::JoursOuvres().Nombre());
  for (int32_t n = 1; n <= 52; ++n)
    for (uint32_t jour = 0; jour < jours; ++jour)
      if (JourOuvreFerie(jour, TypeDomaineHebdomadaire::Plage(n, n))) {
        feriees.Inclure(n);
        break;
      }
  return feriees;
}

// The base's locked weeks: nothing of a course changes in them.
uint64_t SemainesVerrouillees() {
  const auto& port = PortsParametresUtilisateur().SemainesVerrouillees;
  return port ? port().Semaines() : 0;
}

QColor Couleur(uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF)); }

constexpr uint32_t NonPeint = 0xFFFFFFFFu;
constexpr uint32_t CouleurRouge = 0x000000FF, CouleurJaune = 0x0000FFFF, CouleurBlanche = 0x00FFFFFF, CouleurAqua = 0x00FFFF00,
                   CouleurBleuCiel = 0x00F0CAA6, CouleurCouverte = 0x00E1E1E1, CouleurPlaceCours = 0x002E31A7;

}  // namespace

namespace {

TInfoColonneCallbacks* AjouterColonne(TQLSkinListe& liste, const char* id, int32_t largeur, const QString& titre) {
  auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), largeur, 0, titre);
  liste.AjouterInfoColonne(c);
  return c;
}

// A section title: the layout gives it its height, whatever its caption.
TQLSkinPanelTitre* TitreSection(const char* nom, const QString& texte, QWidget* parent) {
  auto* titre = Nomme(new TQLSkinPanelTitre(parent), nom);
  titre->SetTypeTitre(EnumTypeTitre::TT_Secondaire);
  titre->SetVertAutoSize(false);
  titre->SetCaption(texte);
  return titre;
}

// A narrow column: its short title in a smaller font.
TInfoColonneCallbacks* AjouterColonneEtroite(TQLSkinListe& liste, const char* id, int32_t largeur, const QString& titre) {
  TInfoColonneCallbacks* c = AjouterColonne(liste, id, largeur, titre);
  c->SurDessinerTitre = [titre](TKvdCustomAbstractList* l, int32_t, int32_t, const QRect& rect, TListKvdDrawState) {
    QPainter* p = l->Canvas();
    if (!p) return;
    p->save();
    QFont f = p->font();
    f.setPointSize(7);
    p->setFont(f);
    p->drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignVCenter | Qt::AlignLeft, titre);
    p->restore();
  };
  return c;
}

}  // namespace

TFicRechercheSallesLibres* TFicRechercheSallesLibres::Instance() { return instanceRecherche; }

TFicRechercheSallesLibres::TFicRechercheSallesLibres(QWidget* parent, int32_t genreListe)
    : QWidget(parent), creation_(genreListe == 7), genreListe_(genreListe) {
  instanceRecherche = this;
  labelCritereRecherche_ =
      TitreSection("LabelCritereRecherche",
                   " " + (creation_ ? Q(EcrLibreCritereRecherche) : Q(EcrLibreCritereRechercheCours)), this);
  groupeCours_ = new QGroupBox(creation_ ? Q(EcrLibreCoursACreer) : Q(EcrLibreCaracteristiqueCours), this);
  labelDuree_ = new QLabel(Q(TextesPlannings_SupConstDuree2) + " : ", groupeCours_);
  labelDuree_->setObjectName(QStringLiteral("RechercheDuree"));
  saisieDuree_ = new QComboBox(groupeCours_);
  for (uint32_t d = 1; d <= PlacesParJour(); ++d)
    saisieDuree_->addItem(QString::fromStdString(LibelleHeure(2 * d)));
  // "12h00" typed is not taken for "10h00": a duration not listed is refused.
  FermerSaisieListe(saisieDuree_);
  connect(saisieDuree_, &QComboBox::currentIndexChanged, this, [this](int i) {
    duree_ = static_cast<uint32_t>(std::max(i, 0)) + 1;
    dureeCreation = duree_;
    ToutReinitialiser();
  });
  domaineCours_ = new TQLSkinCustomDomaine(groupeCours_);
  ParametrerEditeurDomaine(*domaineCours_, 0x0090FB90, "");
  domaineCours_->SetLibelle(TextesPlannings_SupConstPeriode2.Texte());
  // Without placing on public holidays, the weeks holding one stand out
  // over the wanted weeks: a day off in one of them closes that day.
  domaineCours_->SetCouleurPoliceFerie(clBlanc);
  domaineCours_->SetStylePoliceFerie(fsGras | fsBarre);
  domaineCours_->SetTraitementCouleurPoliceFerie(Tc_Correspondante);
  domaineCours_->SurPostModificationDomaine = [this](QObject*) {
    // Emptied, the editor gets back the weeks it held before, those the
    // screen gave it (a course's own, else the processing weeks without
    // their holiday weeks) or the planner's last choice.
    if (domaineCours_->Domaine().EstVide()) {
      AfficherBoiteDeDialogue(true, EcrLibreDomaineDoitPasEtreVide.Texte() + " ", {}, false, 0, 0, 0, nullptr, BD_OK, 0);
      domaineCours_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(voulues_));
    } else {
      voulues_ = domaineCours_->Domaine().Semaines();
    }
    SuivreSemainesVoulues();
    ToutReinitialiser();
  };

  groupeRecherche_ = new QGroupBox(Q(EcrLibreRechercheSalle), this);
  labelEffectif_ = new QLabel(Q(SupConstCapacite2) + " : ", groupeRecherche_);
  effectif_ = new TQLbsSkinEdit(groupeRecherche_);
  connect(effectif_, &QLineEdit::textChanged, this, [this] { ToutReinitialiser(); });
  labelSite_ = new QLabel(groupeRecherche_);
  site_ = new QComboBox(groupeRecherche_);
  connect(site_, &QComboBox::activated, this, [this](int index) {
    siteChoisi_ = index <= 0 ? 0 : Sites().SiteDeRang(static_cast<uint32_t>(index));
    ToutReinitialiser();
  });
  selectionnees_ = Nomme(new TQLSkinRadioButton(groupeRecherche_), "SallesSelectionnees");
  extraites_ = Nomme(new TQLSkinRadioButton(groupeRecherche_), "SallesExtraites");
  toutes_ = Nomme(new TQLSkinRadioButton(groupeRecherche_), "ToutesLesSalles");
  for (TQLSkinRadioButton* b : {selectionnees_, extraites_, toutes_})
    b->OnClick = [this](QObject*) { ToutReinitialiser(); };
  auMoinsUneSemaine_ = new TQLSkinCheckBox(groupeRecherche_);
  auMoinsUneSemaine_->SetCaption(Q(EcrLibreAuMoins1Semaine));
  auMoinsUneSemaine_->SetCheckedSansNotification(ParametresUtilisateur().OptionSallesLibres() & 1);
  auMoinsUneSemaine_->OnClick = [this](QObject*) { ToutReinitialiser(); };
  labelRubriques_ = new QLabel(Q(EcrLibreLabelFamilles), groupeRecherche_);
  rubriques_ = new TQLSkinTreeControl(groupeRecherche_);
  connect(rubriques_->Arbre(), &QTreeWidget::itemChanged, this, [this] {
    if (!rechercher_->isEnabled()) ToutReinitialiser();
  });
  // Their own panel: radio buttons exclude the siblings of their parent.
  panneauRubriques_ = new QWidget(groupeRecherche_);
  auMoinsUneRubrique_ = new TQLSkinRadioButton(panneauRubriques_);
  auMoinsUneRubrique_->SetCaption(Q(ChoixRubriquesAuMoinsUne));
  toutesRubriques_ = new TQLSkinRadioButton(panneauRubriques_);
  toutesRubriques_->SetCaption(Q(ChoixRubriquesToutesLesRubriques));
  toutesRubriques_->SetCheckedSansNotification(true);
  for (TQLSkinRadioButton* b : {auMoinsUneRubrique_, toutesRubriques_})
    b->OnClick = [this](QObject*) {
      if (!rechercher_->isEnabled()) ToutReinitialiser();
    };
  rechercher_ = new TQLbsSkinButton(groupeRecherche_);
  rechercher_->setText(Q(SupConstRechercher1));
  connect(rechercher_, &QAbstractButton::clicked, this, [this] { Rechercher(); });

  labelChoixPlace_ = TitreSection("LabelChoixPlace", " " + Q(EcrLibreChoixPlace), this);
  grille_ = new TQLCustomGrille(this);
  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) { DessinerCellule(c, r, rect); };
  grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille c) {
    if (b == Qt::LeftButton && c.Col >= 0 && c.Row >= 0)
      ChoisirPlace(static_cast<uint32_t>(c.Col) * PlacesParJour() + static_cast<uint32_t>(c.Row));
  };

  labelChoixSalles_ = TitreSection("LabelChoixSalles",
                                   " " + (creation_ ? Q(EcrLibreChoixSalles) : Q(EcrLibreChoixSallesCours)), this);
  liste_ = new TQLSkinListe(this);
  liste_->setObjectName(QStringLiteral("RechercheListeSalles"));
  semaines_ = new TQLSkinListe(this);
  semaines_->setObjectName(QStringLiteral("RechercheListeSalles2"));
  PreparerListes();
  panelLabelCumul_ = TitreSection("PanelLabelCumul", " " + Q(EcrLibreLabelCumul) + " ", this);
  // Right-aligned, the spaces keep it off the weeks of its row.
  labelCumul_ = Nomme(new QLabel(" " + Q(EcrLibreLabelCumul) + "   ", this), "LabelCumul");
  labelCumul_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cumul_ = new TQLSkinListe(this);
  cumul_->setObjectName(QStringLiteral("RechercheListeSalles4"));
  PreparerListeLignes(cumul_, 0, TKvdOptions{}, TScrollStyle::ssNone, [](int32_t rangee) { return rangee == 0; });
  cumul_->Liste()->SetDefaultRowHeight(liste_->Liste()->DefaultRowHeight());
  cumul_->SetNombreTris(0);
  AjouterColonne(*cumul_, "3", 475, QString());
  cumul_->InitialiserNombreLignes(1, 0, 1);
  domaineCumul_ = new TQLSkinCustomDomaine(cumul_->Liste()->viewport());
  ParametrerEditeurDomaine(*domaineCumul_, CouleurSelectionCumul, "");
  domaineCumul_->SetCouleurNonSelection(clSilver);
  domaineCumul_->SetDatePremierJour(TTempsVT::PremiereDate());
  cumul_->Liste()->viewport()->installEventFilter(this);
  compteurs_ = new QLabel(this);
  placer_ = new TQLbsSkinButton(this);
  placer_->setText(creation_ ? Q(EcrLibreCreerLeCours) : Q(EcrLibrePlacerLeCours));
  placer_->setEnabled(false);
  connect(placer_, &QAbstractButton::clicked, this, [this] {
    placer_->setEnabled(false);
    PlacerCours();
  });

  message_ = new QLabel(this);
  message_->setAlignment(Qt::AlignCenter);
  message_->setAutoFillBackground(true);
  message_->hide();
  LibellesChoixSalles();
  Preparer();
}


std::function<void(uint32_t, QPainter&, const QRect&, const QColor&)>& TFicRechercheSallesLibres::DessinerAcces() {
  static std::function<void(uint32_t, QPainter&, const QRect&, const QColor&)> dessiner;
  return dessiner;
}

// The rooms' list and, row for row beside it, the editors' list: the same
// row height, the top row of one followed by the other.
void TFicRechercheSallesLibres::PreparerListes() {
  TModeleListeCochee modele;
  modele.largeur = 90;
  modele.titre = Q(TextesPlannings_SupConstNom);
  modele.choisie = [this](int32_t e) {
    const TSalleTrouvee* s = SalleDeRangee(e - 1 + liste_->Liste()->FixedRows());
    return s && s->coche;
  };
  modele.basculer = [this](int32_t e) { BasculerSalle(e - 1); };
  modele.dessiner = [this](QPainter& p, int32_t e, const QRect& rect) {
    const TSalleTrouvee* s = SalleDeRangee(e - 1 + liste_->Liste()->FixedRows());
    if (!s) return;
    p.save();
    if (!s->eligible) p.setPen(Couleur(clSilver));
    DessinerTexteAvecMarges(p, rect, QString::fromStdString(NomRessource(s->salle)), 3, 2, Qt::AlignLeft);
    p.restore();
  };
  coches_ = std::make_unique<TListeCochee>(liste_, std::move(modele));
  liste_->SetLargeurColonneNommee("1", 15);
  liste_->SetScrollBars(TScrollStyle::ssNone);
  // A room closed to the planner: its tick cell filled.
  TInfoColonne* coche = liste_->Liste()->Colonne(liste_->IndiceColonne("1"));
  if (auto* c = dynamic_cast<TInfoColonneCallbacks*>(coche)) {
    auto dessinerCoche = c->SurDessinerCellule;
    c->SurDessinerCellule = [this, dessinerCoche](TKvdCustomAbstractList* l, int32_t col, int32_t rangee,
                                                  const QRect& rect, TListKvdDrawState etat) {
      RemplirCelluleProtegee(l, rangee, rect);
      if (dessinerCoche) dessinerCoche(l, col, rangee, rect, etat);
    };
  }
  TInfoColonneCallbacks* acces = AjouterColonneEtroite(*liste_, "4", 30, Q(TextesPlannings_SupConstAcces2));
  acces->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect,
                                     TListKvdDrawState) {
    const TSalleTrouvee* s = SalleDeRangee(rangee);
    if (QPainter* p = l->Canvas(); p && s && DessinerAcces())
      DessinerAcces()(s->salle, *p, rect, VersQColor(TQLSkinListe::CouleurFond(l)));
  };
  TInfoColonneCallbacks* capacite = AjouterColonneEtroite(*liste_, "5", 25, Q(SupConstCap2));
  capacite->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect,
                                        TListKvdDrawState) {
    const TSalleTrouvee* s = SalleDeRangee(rangee);
    QPainter* p = l->Canvas();
    TypeRessourceXi x{};
    if (!p || !s || !TRessource::Lire(s->salle, x) || !x.effectifSaisi) return;
    p->save();
    if (!s->eligible) p->setPen(Couleur(clSilver));
    DessinerTexteAvecMarges(*p, rect, QString::number(x.effectifSaisi), 2, 3, Qt::AlignRight);
    p->restore();
  };

  PreparerListeLignes(semaines_, 1, TKvdOptions{}, TScrollStyle::ssVertical,
                      [this](int32_t rangee) { return SalleDeRangee(rangee) != nullptr; });
  semaines_->Liste()->SetDefaultRowHeight(liste_->Liste()->DefaultRowHeight());
  semaines_->SetNombreTris(0);
  AjouterColonne(*semaines_, "3", 475, Q(EcrLibreDomaine))->ProcDessinerTitre = DessinerTitreLibelle;
  PreparerCochesADroite();
  // Scrolling one list hides the editors, brings the others to the same top
  // row, then lays the editors over the rows now in view.
  auto cacher = [this](TQLSkinListe*, TListCoord, TListCoord) {
    for (TQLSkinCustomDomaine* e : editeurs_) e->hide();
  };
  auto suivre = [this](TQLSkinListe* source) {
    const int32_t haut = source->Liste()->LigneHaut();
    for (TQLSkinListe* autre : {liste_, semaines_, cochesDroite_})
      if (autre != source && autre->Liste()->LigneHaut() != haut) autre->Liste()->SetLigneHaut(haut);
    PlacerEditeurs();
  };
  for (TQLSkinListe* l : {liste_, semaines_, cochesDroite_}) {
    l->OnPreTopLeftChanged = cacher;
    l->OnTopLeftChanged = suivre;
  }
  semaines_->Liste()->viewport()->installEventFilter(this);
}

// A room closed to the planner: its tick cell filled, in either tick column.
void TFicRechercheSallesLibres::RemplirCelluleProtegee(TKvdCustomAbstractList* l, int32_t rangee, const QRect& rect) const {
  const TSalleTrouvee* s = SalleDeRangee(rangee);
  if (QPainter* p = l->Canvas(); p && s && RessourceProtegee(s->salle)) p->fillRect(rect, Couleur(clSilver));
}

// The ticks again right of the editors, for rows too many to fit: the
// planner ticks a room beside the weeks he edits, without going back left.
void TFicRechercheSallesLibres::PreparerCochesADroite() {
  cochesDroite_ = new TQLSkinListe(this);
  cochesDroite_->setObjectName(QStringLiteral("RechercheListeSalles3"));
  PreparerListeLignes(cochesDroite_, 1, TKvdOptions{}, TScrollStyle::ssNone,
                      [this](int32_t rangee) { return SalleDeRangee(rangee) != nullptr; });
  cochesDroite_->Liste()->SetDefaultRowHeight(liste_->Liste()->DefaultRowHeight());
  cochesDroite_->SetNombreTris(0);
  TInfoColonneCallbacks* c = AjouterColonne(*cochesDroite_, "6", 15, QString());
  c->SurDessinerCellule = [this](TKvdCustomAbstractList* l, int32_t, int32_t rangee, const QRect& rect,
                                 TListKvdDrawState) {
    RemplirCelluleProtegee(l, rangee, rect);
    const TSalleTrouvee* s = SalleDeRangee(rangee);
    static const QImage coche = ImageColonne("CocheVerte");
    if (QPainter* p = l->Canvas(); p && s && s->coche && !coche.isNull())
      p->drawImage(rect.center() - QPoint(coche.width() / 2, coche.height() / 2), coche);
  };
  cochesDroite_->SurSelection = [this](TQLSkinListe* l) {
    if (l->NombreSelections() == 0) return;
    const int32_t rangee = int32_t(l->LigneSelectionnee(1)) - 1;
    // The row let go, so that the next click on it is a selection again.
    l->ViderSelection();
    BasculerSalle(rangee);
  };
  cochesDroite_->hide();
}

void TFicRechercheSallesLibres::LibellesChoixSalles() {
  const QString nombreSelection =
      AffichageListeCourant() ? QString::number(AffichageListeCourant()->LireSelection().size()) : "0";
  selectionnees_->SetCaption(Q(EcrLibreSallesSelectionnees) + " (" + nombreSelection + ")");
  extraites_->SetCaption(Q(EcrLibreSallesExtraites) + " (" +
                         QString::number(NombreRessourcesDuGenre(TypeGenreRessource::Salle, 2)) + ")");
  TCardinalDynArray salles;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Salle, salles);
  std::erase_if(salles, [](uint32_t s) { return TRessource::EstRessourceParDefautNumero(s); });
  toutes_->SetCaption(Q(EcrLibreToutesLesSalles) + " (" + QString::number(salles.size()) + ")");
}

TFicRechercheSallesLibres::~TFicRechercheSallesLibres() {
  ParametresUtilisateur().DefinirOptionSallesLibres(
      static_cast<uint8_t>((ParametresUtilisateur().OptionSallesLibres() & ~1u) | (auMoinsUneSemaine_->Checked() ? 1u : 0u)));
  if (instanceRecherche == this) instanceRecherche = nullptr;
}

namespace {

// By the window's width class (see ClasseLargeurDe).
int32_t LargeurRechercheSalles(int32_t classeLargeur) {
  static constexpr int32_t largeurs[] = {400, 540, 700, 850, 900, 900, 900};
  return largeurs[std::clamp(classeLargeur, 1, 7) - 1];
}

}  // namespace

QSize TFicRechercheSallesLibres::CalculerDimensions(TClasseTaille, const QRect& disponible, bool& sansSeparateur) {
  sansSeparateur = true;
  return {LargeurRechercheSalles(ClasseLargeurDe(window()->size())), disponible.height()};
}

// The search takes its own width beside the list, which keeps the rest: the
// rooms' week editors and the day grid side by side need it, where an even
// share would leave the editors a few pixels a week.
void TFicRechercheSallesLibres::Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) {
  bool sansSeparateur = true;
  const int32_t voulue = CalculerDimensions(taille, disponible, sansSeparateur).width();
  auto* partage = qobject_cast<QSplitter*>(parentWidget());
  if (partage && partage->count() == 2 && partage->widget(1) == this) {
    constexpr int32_t largeurListeMinimale = 160;
    const QList<int> tailles = partage->sizes();
    const int32_t total = tailles[0] + tailles[1];
    const int32_t largeur = std::min(voulue, std::max(total - largeurListeMinimale, total / 2));
    if (tailles[1] != largeur && total > 0) {
      partage->setSizes({total - largeur, largeur});
      return;  // the splitter resizes the search, which lays itself out again
    }
  }
  setGeometry(zone);
  DisposerPanneau();
}

void TFicRechercheSallesLibres::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerPanneau();
}

bool TFicRechercheSallesLibres::eventFilter(QObject* objet, QEvent* e) {
  if (cumul_ && (objet == semaines_->Liste()->viewport() || objet == cumul_->Liste()->viewport()) &&
      e->type() == QEvent::Resize)
    PlacerEditeurs();
  return QWidget::eventFilter(objet, e);
}

// The search's criteria and the rooms of the chosen place on the left, the
// day grid on the right over the panel's height: the planner picks a place
// beside the rooms it brings up. The grid takes what the rooms' lists leave
// at their own widths, never less than every day's title and count.
void TFicRechercheSallesLibres::DisposerPanneau() {
  constexpr int32_t marge = 4, margeDroite = 5, hauteurTitre = 20;
  // Below a title, what it names starts 2 pixels lower.
  constexpr int32_t sousTitre = hauteurTitre + 2;
  const QFontMetrics mesure(grille_->font());
  int32_t largeurJour = mesure.horizontalAdvance("(99)") + 6;
  for (const QString& jour : grille_->TitreColonnes()) largeurJour = std::max(largeurJour, mesure.horizontalAdvance(jour) + 8);
  TypeMesuresGrilleJours mesuresGrille;
  mesuresGrille.epaisseurTitreLignes = 44;
  mesuresGrille.largeurCellule = largeurJour;
  const int32_t largeurSalles = liste_->LargeurTotale();
  constexpr int32_t largeurCochesDroite = 17, largeurEditeurs = 475;
  const int32_t gaucheNaturelle = largeurSalles + largeurEditeurs + 2 * largeurCochesDroite + 4;
  const int32_t largeurGrille =
      std::max(LargeurGrilleJours(*grille_, mesuresGrille), width() - marge - gaucheNaturelle - marge - margeDroite);
  const int32_t xGrille = width() - margeDroite - largeurGrille;
  labelChoixPlace_->setGeometry(xGrille, marge, largeurGrille, hauteurTitre);
  grille_->setGeometry(xGrille, marge + sousTitre, largeurGrille, std::max(height() - (marge + sousTitre) - marge, 60));

  const int32_t gauche = std::max(xGrille - marge - marge, 120);  // the left column's width
  // The criteria under their title, level with the grid's.
  labelCritereRecherche_->setGeometry(marge, marge, gauche, hauteurTitre);
  const int32_t yCriteres = marge + sousTitre;
  groupeCours_->setGeometry(marge, yCriteres, gauche, 116);
  // Shown alone, the label carries the course's duration too ("Durée : 10h30"):
  // it takes the row, not the room kept for the creation's duration list.
  labelDuree_->setGeometry(8, 20, creation_ ? 70 : std::max(gauche - 16, 70), 20);
  saisieDuree_->setGeometry(80, 20, 90, 20);
  saisieDuree_->setVisible(creation_);
  domaineCours_->setGeometry(6, 44, gauche - 12, 66);
  labelEffectif_->setGeometry(8, 20, 80, 20);
  effectif_->setGeometry(90, 20, 60, 20);
  labelSite_->setGeometry(158, 20, 40, 20);
  site_->setGeometry(198, 20, std::max(gauche - 206, 40), 20);
  int32_t y = 46;
  selectionnees_->setVisible(genreListe_ == 7);
  for (TQLSkinRadioButton* b : {selectionnees_, extraites_, toutes_}) {
    if (b == selectionnees_ && genreListe_ != 7) continue;
    b->setGeometry(8, y, gauche - 16, 18);
    y += 20;
  }
  auMoinsUneSemaine_->setGeometry(8, y + 2, gauche - 16, 18);
  y += 24;
  // Without room families the rubric controls are hidden, and the rooms'
  // lists take their height.
  for (QWidget* w : std::initializer_list<QWidget*>{labelRubriques_, rubriques_, panneauRubriques_})
    w->setVisible(avecFamilles_);
  if (avecFamilles_) {
    labelRubriques_->setGeometry(8, y, gauche - 16, 18);
    rubriques_->setGeometry(8, y + 18, gauche - 16, 70);
    panneauRubriques_->setGeometry(8, y + 90, gauche - 16, 18);
    auMoinsUneRubrique_->setGeometry(0, 0, (gauche - 16) / 2, 18);
    toutesRubriques_->setGeometry((gauche - 16) / 2, 0, (gauche - 16) / 2, 18);
    y += 112;
  }
  rechercher_->setGeometry(gauche - 100, y, 90, 22);
  groupeRecherche_->setGeometry(marge, yCriteres + 120, gauche, y + 28);
  const int32_t yListe = groupeRecherche_->geometry().bottom() + 4;
  labelChoixSalles_->setGeometry(marge, yListe, gauche, hauteurTitre);

  // The button at the bottom, the cumulated weeks 10 pixels above it.
  placer_->setGeometry(marge + gauche - 120, height() - 28, 120, 24);
  compteurs_->setGeometry(marge, height() - 28, gauche - 124, 24);
  const int32_t hauteurCumul = cumul_->Liste()->DefaultRowHeight() + 4;
  const int32_t yCumul = placer_->geometry().top() - 10 - hauteurCumul;
  labelCumul_->setGeometry(marge, yCumul, largeurSalles, hauteurCumul);
  cumul_->setGeometry(marge + largeurSalles, yCumul, gauche - largeurSalles, hauteurCumul);
  const int32_t yTitreCumul = yCumul - sousTitre;
  panelLabelCumul_->setGeometry(marge, yTitreCumul, gauche, hauteurTitre);
  // The rooms' lists fill what is left between their title and the cumul's.
  const int32_t yListes = yListe + sousTitre;
  const int32_t hauteurListes = std::max(yTitreCumul - 2 - yListes, 40);
  liste_->setGeometry(marge, yListes, largeurSalles, hauteurListes);
  // Rows that do not all fit: the editors' list gives the scroll bar's
  // width to the ticks again at its right.
  const bool deborde = liste_->HauteurTotale() > hauteurListes;
  const int32_t largeurSemaines = gauche - largeurSalles - (deborde ? largeurCochesDroite : 0);
  semaines_->setGeometry(marge + largeurSalles, yListes, largeurSemaines, hauteurListes);
  cochesDroite_->setGeometry(marge + largeurSalles + largeurSemaines, yListes, largeurCochesDroite, hauteurListes);
  cochesDroite_->setVisible(deborde);
  if (deborde) cochesDroite_->Liste()->SetLigneHaut(liste_->Liste()->LigneHaut());
  PlacerEditeurs();
  message_->setGeometry(rect());
}

void TFicRechercheSallesLibres::Masquer() {
  ToutReinitialiser();
  places_.reset();
}

std::function<std::vector<uint32_t>()>& TFicRechercheSallesLibres::DemandesSelectionnees() {
  static std::function<std::vector<uint32_t>()> demandes;
  return demandes;
}

namespace {
// What keeps the sheet's course out of the search, before the count of
// courses: a cumulable course loaded with its father, whose rooms go with
// each sitting, or a protected course whose rooms the user may not change.
QString RefusSurLaFiche(uint32_t premier) {
  const TypeFicheCours& fiche = FicheCours();
  if (fiche.NombrePeres == 1 && fiche.NombreSuperposables == 1) return Q(EcrMenusRechercheSallePourSuperposable);
  if (CoursProtege(premier) && !DroitGererSallesCoursProteges()) return Q(EcrMenusAccesProteges);
  return {};
}
}  // namespace

void TFicRechercheSallesLibres::Actualiser(int32_t) {
  message_->hide();
  demande_ = 0;
  QString texte;
  if (!creation_ && genreListe_ == 10) {
    // A booking request is searched for through its course, loaded into the
    // course sheet, and only by a user who may answer it.
    const std::vector<uint32_t> demandes = DemandesSelectionnees() ? DemandesSelectionnees()() : std::vector<uint32_t>{};
    TypeDemandeReservationXi d{};
    const bool traitable = demandes.size() == 1 && LireDemandeReservation(demandes.front(), d) &&
                           PeutRepondre(demandes.front(), LireLoginCourant());
    FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
    if (traitable && d.Cours) FicheCours().ChargerCours(d.Cours, true, false);
    const std::vector<uint32_t> cours = CoursDeLaFiche(&FicheCours());
    if (demandes.empty() || (demandes.size() == 1 && !traitable))
      texte = Q(EcrLibreAucuneSelectionDemandeReservation);
    else if (const QString refus = cours.empty() ? QString() : RefusSurLaFiche(cours.front()); !refus.isEmpty())
      texte = refus;
    else if (demandes.size() > 1 || cours.size() != 1)
      texte = Q(EcrLibreRechercheSalleMultiSelectionDemandeReservation);
    else
      demande_ = demandes.front();
  } else if (!creation_) {
    const std::vector<uint32_t> cours = CoursDeLaFiche(&FicheCours());
    if (cours.empty()) texte = Q(EcrLibreAucuneSelectionCours);
    else if (const QString refus = RefusSurLaFiche(cours.front()); !refus.isEmpty()) texte = refus;
    else if (cours.size() > 1) texte = Q(EcrLibreRechercheSalleMultiSelectionCours);
  }
  if (!texte.isEmpty()) {
    message_->setText(texte);
    message_->show();
    message_->raise();
  }
  LibellesChoixSalles();
  Preparer();
  ToutReinitialiser();
  DisposerPanneau();
}

void TFicRechercheSallesLibres::Preparer() {
  const uint32_t w = PlacesParJour();
  cours_ = 0;
  sallesCours_.clear();
  relationsSallesCours_.clear();
  semainesParSalleCours_.clear();
  semainesSallesCours_ = 0;
  potentielCours_ = 0;
  // Beside the wanted weeks, a course of variable weeks shows the weeks it
  // may take them among.
  uint64_t tertiaires = 0;
  placeCours_ = PlaceNonChoisie;
  // The wanted weeks start on the processing weeks; a course to place
  // brings its own instead, those within the displayed weeks when it has
  // some there. A course of mobile sessions still to place has no weeks of
  // its own: the processing weeks stay, or the search would open on none.
  TypeDomaineHebdomadaire voulues = ParametresTraitement().DomaineTraitement(true);
  bool siennes = false;
  if (!creation_) {
    const std::vector<uint32_t> cours = CoursDeLaFiche(&FicheCours());
    TypeCoursXi c{};
    // A request that may not be answered leaves nothing to search for.
    if (cours.size() == 1 && (genreListe_ != 10 || demande_) && TCours::Lire(cours.front(), c)) {
      cours_ = cours.front();
      duree_ = c.duree;
      if (EstPlace(c.etat)) placeCours_ = c.place;
      const uint64_t semaines = c.domaineCours.semaines.Semaines();
      const uint64_t affichees = semaines & ParametresUtilisateur().SemainesSelectionnees().Semaines();
      siennes = semaines != 0;
      if (siennes) voulues = TypeDomaineHebdomadaire::DepuisEntier64(affichees ? affichees : semaines);
      potentielCours_ = c.domainePotentiel.semaines.Semaines();
      const uint64_t potentielAffiche = potentielCours_ & ParametresUtilisateur().SemainesSelectionnees().Semaines();
      if (c.coursMobile) tertiaires = potentielAffiche;
      if (c.effectif) effectif_->setText(QString::number(c.effectif));
      // The rooms the course already has are left out of the search.
      // The cumulated row counts them within the course's displayed
      // potential weeks.
      ParcourirRelationsDuCours(
          cours_,
          [this, potentielAffiche] {
            const TypeRelationCoursXi& r = RelationCoursCourante();
            if (TRessource::Genre(r.ressource) == TypeGenreRessource::Salle) {
              const uint64_t semaines = r.semaines;  // a packed field: copied, not bound
              sallesCours_.push_back(r.ressource);
              relationsSallesCours_.push_back(semaines);
              semainesParSalleCours_.push_back(semaines & potentielAffiche);
              semainesSallesCours_ |= semaines & potentielAffiche;
            }
            return false;
          },
          true);
    }
    labelDuree_->setText(Q(TextesPlannings_SupConstDuree2) + " : " + QString::fromStdString(LibelleHeure(2 * duree_)));
  } else {
    if (dureeCreation == 0) dureeCreation = std::max<uint32_t>(PlacesParHeure(), 1);
    if (dureeCreation > w) dureeCreation = std::max<uint32_t>(PlacesParHeure(), 1);
    duree_ = dureeCreation;
    saisieDuree_->blockSignals(true);
    saisieDuree_->setCurrentIndex(static_cast<int>(duree_) - 1);
    saisieDuree_->blockSignals(false);
  }
  const TypeDomaineHebdomadaire feriees =
      ParametresUtilisateur().OccupationJoursFeries() ? TypeDomaineHebdomadaire{} : SemainesOuvreesFeriees();
  domaineCours_->SetDomaineFerie(feriees);
  // Weeks taken from the processing weeks leave those out, or a day off in
  // one of them would close that day in every week. A course to place
  // keeps its own weeks: the planner sees them marked and decides.
  if (!siennes)
    voulues = TypeDomaineHebdomadaire::DepuisEntier64(voulues.Semaines() & ~feriees.Semaines());
  // The locked weeks are drawn locked and are not the planner's to choose;
  // a course's own weeks may hold some, which the search leaves out.
  const uint64_t verrouillees = SemainesVerrouillees();
  domaineCours_->SetDomaineVerrouille(TypeDomaineHebdomadaire::DepuisEntier64(verrouillees));
  domaineCours_->SetDomaineActif(TypeDomaineHebdomadaire::DepuisEntier64(DomainePlein.Semaines() & ~verrouillees));
  domaineCours_->SetDomaine(voulues);
  domaineCours_->SetDomaineFond(TypeDomaineHebdomadaire::DepuisEntier64(tertiaires));
  voulues_ = voulues.Semaines();
  // The course's own site is the first choice; a new course has none.
  uint32_t site = 0;
  if (cours_ && XiCours) {
    TPositionXi position(XiCours);
    bool desSalles = false;
    if (XiLire(XiCours, cours_) && !Sites().SiteDuCours(0, site, desSalles, voulues)) site = 0;
  }
  // A booking request names its own site.
  TypeDemandeReservationXi demande{};
  if (demande_ && LireDemandeReservation(demande_, demande)) site = demande.Site;
  RemplirSites(site ? Sites().RangSite(site) : 0);
  // A booking request ticks its own rubrics.
  TCardinalDynArray rubriquesDemande;
  if (demande_) TDemandeReservationFamille::SousFamillesDeLaDemande(demande_, rubriquesDemande);
  RemplirRubriques({rubriquesDemande.begin(), rubriquesDemande.end()});
  selectionnees_->SetCheckedSansNotification(choixSalles == 0 && genreListe_ == 7);
  extraites_->SetCheckedSansNotification((choixSalles == 0 && genreListe_ != 7) || choixSalles == 1);
  toutes_->SetCheckedSansNotification(choixSalles == 2);
  // Under consultation the screen only searches.
  placer_->setVisible(ModeConnexion() != MC_Consultation);
  // The day grid: one column per working day, one line per place, every
  // place in view however small its cells.
  QStringList jours, heures;
  for (const std::string& jour : TitresJoursOuvres(true)) jours << QString::fromStdString(jour);
  for (const std::string& heure : TitresPlacesJournee()) heures << QString::fromStdString(heure);
  TypeMesuresGrilleJours mesures;
  mesures.largeurCellule = 16;
  mesures.hauteurCellule = 6;
  mesures.epaisseurTitreLignes = 44;
  mesures.placesParHeure = int32_t(PlacesParHeure());
  InitialiserGrilleJours(*grille_, jours, heures, mesures);
  grille_->setEnabled(false);
}

void TFicRechercheSallesLibres::SetDuree(uint32_t places) {
  duree_ = places;
  if (creation_) dureeCreation = places;
  saisieDuree_->blockSignals(true);
  saisieDuree_->setCurrentIndex(static_cast<int>(places) - 1);
  saisieDuree_->blockSignals(false);
  ToutReinitialiser();
}

std::function<void(uint32_t, const std::string&)>& TFicRechercheSallesLibres::ApresPlacement() {
  static std::function<void(uint32_t, const std::string&)> suite;
  return suite;
}

std::string AffichageApresPlacement(int32_t genreListe) {
  switch (genreListe) {
    case 8: return "PRINCIPAL.COURS.GRILLEEDT";
    case 10: return "PRINCIPAL.DEMANDE.GRILLEEDT";
    case 7: return "PRINCIPAL.SALLES.GRILLEEDT";
    default: return {};
  }
}

std::function<uint8_t()>& TFicRechercheSallesLibres::CritereTriSalles() {
  static std::function<uint8_t()> critere;
  return critere;
}

namespace {
uint8_t CritereTri() {
  const uint8_t c = TFicRechercheSallesLibres::CritereTriSalles() ? TFicRechercheSallesLibres::CritereTriSalles()() : 2;
  return c >= 1 && c <= 5 ? c : 2;
}

TPlacesLibres::TInfosTri InfosTri() {
  TPlacesLibres::TInfosTri infos;
  infos.Capacite = [](uint32_t salle) {
    TypeRessourceXi r{};
    return TRessource::Lire(salle, r) ? uint32_t(r.effectifSaisi) : 0u;
  };
  return infos;
}
}  // namespace

void TFicRechercheSallesLibres::RemplirRubriques(const std::vector<uint32_t>& preselectionnees) {
  rubriques_->Vider();
  TPossede<TArrayOfNumero> familles(TArrayOfNumero::Create(false, false));
  FamillesDuGenre(GF_Salles, familles.get());
  bool avecRubriques = false;
  for (int32_t i = 0; i < familles->GetNombreElements(); ++i) {
    const uint32_t famille = familles->Element(i);
    TPossede<TArrayOfNumero> sousFamilles(TArrayOfNumero::Create(false, false));
    SousFamillesDeLaFamille(famille, sousFamilles.get());
    if (sousFamilles->GetNombreElements() == 0) continue;
    QTreeWidgetItem* dossier = rubriques_->AjouterNoeudDossier(nullptr, QString::fromStdString(NomFamille(famille)));
    for (int32_t k = 0; k < sousFamilles->GetNombreElements(); ++k) {
      const uint32_t sf = sousFamilles->Element(k);
      TypeChaineCourte30 nom;
      NomSousFamille(sf, nom);
      const bool cochee = std::find(preselectionnees.begin(), preselectionnees.end(), sf) != preselectionnees.end();
      rubriques_->AjouterNoeud(dossier, GN_Coche, cochee, QString::fromStdString(nom.Texte()), int32_t(sf));
      avecRubriques = true;
    }
  }
  rubriques_->ToutDeployer();
  rubriques_->setEnabled(avecRubriques);
  avecFamilles_ = familles->GetNombreElements() > 0;
}

std::vector<uint32_t> TFicRechercheSallesLibres::RubriquesCochees() const {
  std::vector<uint32_t> cochees;
  for (int32_t v : rubriques_->Valeurs())
    if (rubriques_->ValeurNoeud(v)) cochees.push_back(uint32_t(v));
  return cochees;
}

void TFicRechercheSallesLibres::SetToutesRubriques(bool toutes) {
  toutesRubriques_->SetCheckedSansNotification(toutes);
  auMoinsUneRubrique_->SetCheckedSansNotification(!toutes);
}

void TFicRechercheSallesLibres::RemplirSites(uint32_t rang) {
  const bool actifs = Sites().GestionSitesActive();
  labelSite_->setVisible(actifs);
  site_->setVisible(actifs);
  site_->clear();
  siteCours_ = siteChoisi_ = 0;
  if (!actifs) return;
  labelSite_->setText(Q(SupConstSite1) + " :");
  const uint32_t nombre = Sites().NombreSites();
  if (rang > nombre) rang = 0;
  siteCours_ = Sites().SiteDeRang(rang);
  site_->addItem(Q(SupConstTous1));
  for (uint32_t i = 1; i <= nombre; ++i) {
    site_->addItem(QString::fromStdString(Sites().NomSite(Sites().SiteDeRang(i))));
    // Another site than the course's own is a choice against it.
    if (siteCours_ && Sites().SiteDeRang(i) != siteCours_)
      site_->setItemData(static_cast<int>(i), QColor(Qt::red), Qt::ForegroundRole);
  }
  if (siteCours_) site_->setItemData(0, QColor(Qt::red), Qt::ForegroundRole);
  site_->setCurrentIndex(static_cast<int>(rang));
  siteChoisi_ = siteCours_;
}

void TFicRechercheSallesLibres::SetCapacite(uint32_t capacite) { effectif_->setText(QString::number(capacite)); }

void TFicRechercheSallesLibres::SetSemainesVoulues(uint64_t semaines) {
  domaineCours_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(semaines));
  if (semaines) voulues_ = semaines;
  SuivreSemainesVoulues();
  ToutReinitialiser();
}

uint64_t TFicRechercheSallesLibres::SemainesVoulues() const { return domaineCours_->Domaine().Semaines(); }

void TFicRechercheSallesLibres::SetAuMoinsUneSemaine(bool b) { auMoinsUneSemaine_->SetCheckedSansNotification(b); }

void TFicRechercheSallesLibres::SetChoixSalles(uint8_t choix) {
  selectionnees_->SetCheckedSansNotification(choix == 0);
  extraites_->SetCheckedSansNotification(choix == 1);
  toutes_->SetCheckedSansNotification(choix == 2);
}

void TFicRechercheSallesLibres::ToutReinitialiser() {
  placeChoisie_ = PlaceNonChoisie;
  if (places_) places_->Vider();
  ViderListe();
  placer_->setEnabled(false);
  grille_->setEnabled(false);
  grille_->Rafraichir();
  rechercher_->setEnabled(true);
  compteurs_->setText(Format(EcrLibreSallesTrouvees.Texte(), {0}).c_str() + QString("   ") +
                      Format(EcrLibreSallesCochees.Texte(), {0}).c_str());
  ActualiserCumul();
}

bool TFicRechercheSallesLibres::Rechercher() {
  if (SemainesVoulues() == 0) {
    AfficherBoiteDeDialogue(true, EcrLibreDomaineDoitPasEtreVide.Texte() + " ", {}, false, 0, 0, 0, nullptr, BD_OK, 0);
    return false;
  }
  // Rooms are searched, then given, only over weeks that may change: a
  // room free in a locked week would be added to the course there.
  const uint64_t voulues = SemainesVoulues() & ~SemainesVerrouillees();
  if (voulues == 0) {
    AfficherBoiteDeDialogue(true, EcrLibreSemainesVerrouillees.Texte(), {}, false, 0, 0, 0, nullptr, BD_OK, 0);
    return false;
  }
  if (!creation_ && cours_ == 0) return false;
  ToutReinitialiser();
  choixSalles = selectionnees_->Checked() ? 0 : extraites_->Checked() ? 1 : 2;

  TCadrePlacesLibres cadre;
  cadre.placesParJour = PlacesParJour();
  cadre.nombreJours = static_cast<uint32_t>(TTempsVT::JoursOuvres().Nombre());
  cadre.duree = duree_;
  cadre.voulues = voulues;
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(voulues);
  if (!ParametresUtilisateur().OccupationJoursFeries())
    cadre.JourFerie = [semaines](uint32_t jour) { return JourOuvreFerie(jour, semaines); };
  // Placing an existing course: only where the course itself may go, or
  // where its diagnosis holds nothing but tolerated symptoms.
  std::shared_ptr<TValPlaces> possibles;
  std::shared_ptr<TDiagnostics> diagnostics;
  diagnostics_.reset();
  if (!creation_ && cours_) {
    possibles = std::make_shared<TValPlaces>(NombrePlaces());
    diagnostics = std::make_shared<TDiagnostics>(NombrePlaces());
    diagnostics_ = diagnostics;
    PlacesPossiblesCoursSurSemaines(cours_, voulues, *possibles, diagnostics.get());
    cadre.PlaceAdmise = [possibles, diagnostics, semaines](uint32_t p) {
      if (possibles->EstPossible(p)) return true;
      if (diagnostics->NombrePlaces() == 0) return false;
      const uint32_t s = static_cast<uint32_t>(diagnostics->SymptomesTous(p, semaines));
      return (s & ~SymptomesToleres & ~1u) == 0;
    };
  }
  places_ = std::make_unique<TPlacesLibres>(cadre);

  TCriteresSalles criteres;
  criteres.choix = choixSalles;
  if (choixSalles == 0 && AffichageListeCourant()) criteres.selection = AffichageListeCourant()->LireSelection();
  if (choixSalles == 1) {
    // The rooms the rooms' list shows: its extraction.
    auto extraites = std::make_shared<std::vector<uint32_t>>();
    ParcourirRelationsRessourcesDuGenre(2, TypeGenreRessource::Salle, [&extraites] {
      const uint32_t salle = XiRelationRessources->ressource2;  // a packed field: copied, not bound
      extraites->push_back(salle);
      return false;
    }, false);
    criteres.Extraite = [extraites](uint32_t salle) {
      return std::find(extraites->begin(), extraites->end(), salle) != extraites->end();
    };
  }
  criteres.capacite = effectif_->text().toUInt();
  criteres.site = siteChoisi_;
  criteres.auMoinsUneSemaine = auMoinsUneSemaine_->Checked();
  criteres.sallesDuCours = sallesCours_;
  if (rubriques_->isEnabled()) criteres.rubriques = RubriquesCochees();
  criteres.toutesRubriques = toutesRubriques_->Checked();
  ParcourirSallesCandidates(criteres, *places_);

  grille_->setEnabled(true);
  grille_->Rafraichir();
  rechercher_->setEnabled(false);
  if (!places_->Trouve())
    AfficherBoiteDeDialogue(true, SupLibreAucunePlaceTrouvee.Texte(), {}, false, 0, 0, 0, nullptr, BD_OK, 3);
  return places_->Trouve();
}

bool TFicRechercheSallesLibres::ChoisirPlace(uint32_t place) {
  ViderListe();
  placer_->setEnabled(false);
  placeChoisie_ = PlaceNonChoisie;
  if (!places_ || !places_->TientDansJournee(place)) {
    grille_->Rafraichir();
    return false;
  }
  placeChoisie_ = place;
  for (TSalleTrouvee& s : places_->Salles()) s.coche = false;
  affichees_ = places_->Charger(place, CritereTri(), InfosTri());
  RemplirListe(true);
  grille_->Rafraichir();
  ActualiserCumul();
  return true;
}

void TFicRechercheSallesLibres::ViderListe() {
  affichees_.clear();
  RemplirListe(true);
}

void TFicRechercheSallesLibres::RemplirListe(bool nouvelle) {
  const auto n = int32_t(affichees_.size());
  if (nouvelle || coches_->Nombre() != n) {
    coches_->SetNombre(n);
    semaines_->InitialiserNombreLignes(n, 0, 1);
    cochesDroite_->InitialiserNombreLignes(n, 0, 1);
    // As many rows may fit or not: the ticks right of the editors follow.
    if (cumul_) DisposerPanneau();
  }
  for (TQLSkinCustomDomaine* e : editeurs_) {
    e->hide();
    e->deleteLater();
  }
  editeurs_.clear();
  for (size_t i = 0; i < affichees_.size(); ++i) editeurs_.push_back(CreerEditeurSalle(i));
  PlacerEditeurs();
  liste_->Liste()->viewport()->update();
  semaines_->Liste()->viewport()->update();
  cochesDroite_->Liste()->viewport()->update();
  if (!places_) return;
  compteurs_->setText(QString::fromStdString(Format(EcrLibreSallesTrouvees.Texte(), {n})) + "   " +
                      QString::fromStdString(Format(EcrLibreSallesCochees.Texte(), {int32_t(places_->NombreCoches())})));
}

const TSalleTrouvee* TFicRechercheSallesLibres::SalleDeRangee(int32_t rangee) const {
  const int32_t i = rangee - liste_->Liste()->FixedRows();
  if (!places_ || i < 0 || size_t(i) >= affichees_.size()) return nullptr;
  const uint32_t ligne = affichees_[size_t(i)].ligne;
  return ligne < places_->Salles().size() ? &places_->Salles()[ligne] : nullptr;
}

TQLSkinCustomDomaine* TFicRechercheSallesLibres::EditeurSalle(size_t rangee) const {
  return rangee < editeurs_.size() ? editeurs_[rangee] : nullptr;
}

// Each editor over its row's cell, shown while the row is in view.
void TFicRechercheSallesLibres::PlacerEditeurs() {
  TKvdStringList* k = semaines_->Liste();
  const int32_t colonne = semaines_->PositionAffichageColonne(semaines_->IndiceColonne("3")) - 1;
  const QRect vue = k->viewport()->rect();
  for (size_t i = 0; i < editeurs_.size(); ++i) {
    const int32_t rangee = int32_t(i) + k->FixedRows();
    const QRect cellule = rangee >= k->LigneHaut() ? k->RectangleCellule(colonne, rangee) : QRect();
    const bool visible = cellule.isValid() && vue.contains(cellule.center());
    if (visible) editeurs_[i]->setGeometry(cellule.adjusted(2, 2, -2, -2));
    editeurs_[i]->setVisible(visible);
  }
  if (!cumul_) return;
  const int32_t colonneCumul = cumul_->PositionAffichageColonne(cumul_->IndiceColonne("3")) - 1;
  const QRect celluleCumul = cumul_->Liste()->RectangleCellule(colonneCumul, 0);
  domaineCumul_->setVisible(celluleCumul.isValid());
  if (celluleCumul.isValid()) domaineCumul_->setGeometry(celluleCumul.adjusted(2, 2, -2, -2));
}

// The room's own weeks: an unticked room shows where it is free, a ticked
// one the weeks kept for it, which the planner edits within its free weeks.
TQLSkinCustomDomaine* TFicRechercheSallesLibres::CreerEditeurSalle(size_t rangee) {
  const TSallePlace& r = affichees_[rangee];
  const TSalleTrouvee& s = places_->Salles()[r.ligne];
  auto* e = new TQLSkinCustomDomaine(semaines_->Liste()->viewport());
  ParametrerEditeurDomaine(*e, s.coche ? CouleurSelectionCumul : CouleurSalleNonCochee, "");
  e->SetCouleurNonSelection(clSilver);
  e->SetCellHint(true);
  e->SetDatePremierJour(TTempsVT::PremiereDate());
  e->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(s.coche ? s.choisies : r.semaines));
  e->SetDomaineActif(s.coche ? TypeDomaineHebdomadaire::DepuisEntier64(r.semaines) : TypeDomaineHebdomadaire{});
  const uint32_t ligne = r.ligne;
  const uint64_t libres = r.semaines;
  e->SurPostModificationDomaine = [this, e, ligne, libres](QObject*) {
    if (!places_ || ligne >= places_->Salles().size()) return;
    places_->Salles()[ligne].choisies = e->Domaine().Semaines() & libres;
    ActualiserCumul();
    placer_->setEnabled(PlacementPossible());
  };
  return e;
}

void TFicRechercheSallesLibres::BasculerSalle(int32_t rangee) {
  if (!places_ || rangee < 0 || rangee >= static_cast<int32_t>(affichees_.size())) return;
  if (!places_->Basculer(affichees_[static_cast<size_t>(rangee)].ligne, placeChoisie_)) return;
  // Ticked rooms come first in that order: the place is sorted again.
  if (CritereTri() == 1) affichees_ = places_->Charger(placeChoisie_, 1, InfosTri());
  RemplirListe(false);
  ActualiserCumul();
  placer_->setEnabled(PlacementPossible());
}

bool TFicRechercheSallesLibres::PlacementPossible() const {
  // Under consultation, or for a profile restricted to viewing room
  // bookings, the screen only searches.
  return places_ && places_->SemainesChoisies() != 0 && ModeConnexion() != MC_Consultation &&
         !DroitVisualiserReservationSalles();
}

namespace {
// The subject of the courses created from here: found by its name, or
// created through the subject service.
uint32_t MatiereReservation() {
  const std::string libelle = TexteReservationSalles();
  uint32_t n = NumeroMatiereDeLibelle(libelle, 0);
  if (n == 0 && CreerMatiere("", libelle)) n = NumeroMatiereDeLibelle(libelle, 0);
  return n;
}
}  // namespace

bool TFicRechercheSallesLibres::CreerCours() {
  const uint32_t place = placeChoisie_;
  const uint32_t matiere = MatiereReservation();
  TCardinalDynArray salles;
  for (const TSallePlace& r : places_->Charger(place, 2)) {
    const TSalleTrouvee& s = places_->Salles()[r.ligne];
    if (s.coche && s.choisies && std::find(salles.begin(), salles.end(), s.salle) == salles.end()) salles.push_back(s.salle);
  }
  if (salles.empty()) return false;
  auto refuser = [] {
    AfficherBoiteDeDialogue(true, EcrLibreCreationCoursRefusee.Texte(), {}, false, 0, 0, 0, nullptr, BD_OK, 3);
    return false;
  };
  if (matiere == 0) return refuser();
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::DepuisEntier64(places_->SemainesChoisies());
  // The creation and the placing make one user operation.
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourBase(OU_Creation, NetBaseApplication(0));
  const uint32_t cours = CreerCoursDesRessourcesParService(matiere, duree_, salles, semaines, false);
  if (cours == 0) {
    operation = nullptr;
    return refuser();
  }
  const TParametresUtilisateur& u = ParametresUtilisateur();
  TypeEnsembleEtatCours etats;
  for (uint8_t i = 0; i < 5; ++i)
    if ((u.OptionPlacement(true) >> i) & 1u) etats.Inclure(TypeEtatCours(i));
  const uint32_t resultat = ModifierPlaceCoursParService(cours, place, TypeEtatCours(u.EtatPosition()), semaines, false,
                                                         false, u.OccupationJoursFeries(), etats,
                                                         ParametresTraitement().DomaineTraitement(false));
  operation = nullptr;
  TypeCoursXi apres{};
  const uint32_t cree = resultat ? resultat : cours;
  const bool place_ = resultat != 0 && TCours::Lire(resultat, apres) && EstPlace(apres.etat) && apres.place == place;
  if (!place_)
    AfficherBoiteDeDialogue(true, SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie.Texte() + "\r\n" +
                                      EcrLibreCoursCreeReste.Texte(),
                            {}, false, 0, 0, 0, nullptr, BD_OK, 3);
  // The new course becomes the sheet's course.
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  FicheCours().ChargerCours(cree, true, false);
  if (place_) ActualiserCoursDansGrilles(cree, true);
  if (PortAccesRessources().SignalerModificationBase) PortAccesRessources().SignalerModificationBase();
  coursCree_ = cree;
  ToutReinitialiser();
  if (place_) Suivre(cree);
  return place_;
}

bool TFicRechercheSallesLibres::PlacerCours() {
  if (!places_ || placeChoisie_ == PlaceNonChoisie) return false;
  if (creation_) return CreerCours();
  if (cours_ == 0) return false;
  auto informer = [](const std::string& texte, const std::string& titre = {}) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, 3);
  };
  TypeCoursXi c{};
  if (!TCours::Lire(cours_, c)) {
    informer(SupLibreCoursSupprimeParUnAutreUtil.Texte());
    return false;
  }
  const TParametresUtilisateur& u = ParametresUtilisateur();
  const uint8_t verrous = u.OptionPlacement(true);
  if (TypeEtatCours(c.etat) == TypeEtatCours::Impose && c.place != placeChoisie_) {
    if ((verrous >> uint8_t(TypeEtatCours::Impose)) & 1u) {
      informer(SupLibreImpossibleDeplacerCoursVerrouille.Texte(), SupLibreModificationImpossible.Texte());
      return false;
    }
    // The lock is there to keep the course in place: Return keeps it.
    if (AfficherBoiteDeDialogue(true, SupLibreAttentionCoursVerrouilles.Texte() + "\r\n" +
                                          SupLibreConfirmezVousDeplacement.Texte(),
                                {}, false, 0, 0, 0, nullptr, BD_Oui | BD_Non | BD_DefautRefus,
                                GB_Confirmation) != BD_ReponseOui)
      return false;
  }
  // Every step below belongs to one user operation.
  IPtr<INotifieurDebutFinOperationCours> operation =
      TOperationUtilisateur::CreerNotifieurPourBase(OU_Placement, NetBaseApplication(0));
  const uint64_t semainesAvant = c.domaineCours.semaines.Semaines();
  cours_ = DonnerSemainesVoulues(cours_);
  TypeCoursXi donne{};
  const bool semainesChangees = TCours::Lire(cours_, donne) && donne.domaineCours.semaines.Semaines() != semainesAvant;
  std::vector<std::string> ajoutees, refusees;
  for (const TSallePlace& r : places_->Charger(placeChoisie_, 2)) {
    const TSalleTrouvee& s = places_->Salles()[r.ligne];
    if (!s.coche || s.choisies == 0) continue;
    const std::string nom = NomRessource(s.salle);
    if (std::find(ajoutees.begin(), ajoutees.end(), nom) != ajoutees.end() ||
        std::find(refusees.begin(), refusees.end(), nom) != refusees.end())
      continue;
    if (AjouterRessourceCoursParService(cours_, s.salle, TypeDomaineHebdomadaire::DepuisEntier64(s.choisies), true))
      ajoutees.push_back(nom);
    else
      refusees.push_back(nom);
  }
  TypeEnsembleEtatCours etats;
  for (uint8_t i = 0; i < 5; ++i)
    if ((verrous >> i) & 1u) etats.Inclure(TypeEtatCours(i));
  const uint32_t place = placeChoisie_;
  const uint32_t resultat = ModifierPlaceCoursParService(
      cours_, place, TypeEtatCours(u.EtatPosition()), TypeDomaineHebdomadaire::DepuisEntier64(places_->SemainesChoisies()),
      false, false, u.OccupationJoursFeries(), etats, ParametresTraitement().DomaineTraitement(false));
  operation = nullptr;
  // The service may answer a course left where it was: only a course
  // standing at the place counts as placed.
  TypeCoursXi apres{};
  const bool place_ = resultat != 0 && TCours::Lire(resultat, apres) && EstPlace(apres.etat) && apres.place == place;
  auto noms = [](const std::vector<std::string>& liste) {
    std::string texte;
    for (const std::string& n : liste) texte += (texte.empty() ? "" : ", ") + n;
    return texte;
  };
  // Rooms the service refused are named, the course placed or not: the
  // planner ticked them.
  const std::string sansSalles = refusees.empty() ? std::string() : Format(EcrLibreSallesNonAjoutees.Texte(), {noms(refusees)});
  if (!place_) {
    // A holiday that the user's rule keeps free is the likely cause: said so.
    const bool ferie = !u.OccupationJoursFeries() &&
                       JourOuvreFerie(place / std::max<uint32_t>(1, PlacesParJour()),
                                      TypeDomaineHebdomadaire::DepuisEntier64(places_->SemainesChoisies()));
    std::string texte = ferie ? SupLibreImpossibleDePlacerLeCoursALaPlaceChoisieCauseJourFerie.Texte()
                              : SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie.Texte();
    if (!ajoutees.empty()) texte += "\r\n" + Format(EcrLibreChangementsConserves.Texte(), {noms(ajoutees)});
    if (!sansSalles.empty()) texte += "\r\n" + sansSalles;
    if (semainesChangees) texte += "\r\n" + EcrLibreSemainesConservees.Texte();
    informer(texte);
  } else {
    if (!sansSalles.empty()) informer(sansSalles);
    // The course placed becomes the sheet's course.
    FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
    FicheCours().ChargerCours(resultat, true, false);
    ActualiserCoursDansGrilles(resultat, true);
  }
  if (PortAccesRessources().SignalerModificationBase) PortAccesRessources().SignalerModificationBase();
  Preparer();
  ToutReinitialiser();
  if (place_) Suivre(resultat);
  return place_;
}

uint32_t TFicRechercheSallesLibres::DonnerSemainesVoulues(uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return cours;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  TypeEnsembleEtatCours verrouilles;
  for (uint8_t i = 0; i < 5; ++i)
    if ((u.OptionPlacement(true) >> i) & 1u) verrouilles.Inclure(TypeEtatCours(i));
  const TypeDomaineHebdomadaire traitement = ParametresTraitement().DomaineTraitement(false);
  const uint64_t voulues = SemainesVoulues();
  const uint64_t siennes = c.domaineCours.semaines.Semaines();
  const bool differentes = (siennes & u.SemainesSelectionnees().Semaines()) != voulues;
  // A course placed elsewhere leaves its place over the processing weeks first.
  if (EstPlace(c.etat) && c.place != placeChoisie_) {
    ActualiserCoursDansGrilles(cours, false);
    if (const uint32_t n = DepositionnerCoursParService(cours, verrouilles, traitement)) cours = n;
  }
  if (!differentes) return cours;
  const TypeDomaineHebdomadaire aucune;
  TCardinalDynArray dest;
  if (c.coursMobile) {
    ModifierDomainesTableauParService({cours}, aucune, aucune, aucune, aucune, false,
                                      std::popcount(voulues), false, verrouilles, u.OccupationJoursFeries(), 0, false,
                                      false, traitement, dest);
  } else {
    const uint64_t verrouillees = SemainesVerrouillees();
    const auto enlever =
        TypeDomaineHebdomadaire::DepuisEntier64(siennes & traitement.Semaines() & ~verrouillees & ~voulues);
    const auto ajouter = TypeDomaineHebdomadaire::DepuisEntier64(voulues & ~siennes);
    ModifierDomainesTableauParService({cours}, ajouter, enlever, ajouter, enlever, false, 0, false, verrouilles,
                                      u.OccupationJoursFeries(), 0, false, false, traitement, dest);
  }
  for (uint32_t n : dest)
    if (TCours::Existe(n)) return n;
  return cours;
}

void TFicRechercheSallesLibres::Suivre(uint32_t cours) {
  if (ApresPlacement()) ApresPlacement()(cours, AffichageApresPlacement(genreListe_));
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
}

// A room of the course keeps its weeks among the new wanted weeks and
// follows the course into those the course does not hold yet, as it will
// when the course is given them.
void TFicRechercheSallesLibres::SuivreSemainesVoulues() {
  const uint64_t voulues = SemainesVoulues();
  semainesSallesCours_ = 0;
  for (size_t i = 0; i < relationsSallesCours_.size(); ++i) {
    semainesParSalleCours_[i] = (relationsSallesCours_[i] & voulues) | (voulues & ~potentielCours_);
    semainesSallesCours_ |= semainesParSalleCours_[i];
  }
}

void TFicRechercheSallesLibres::ActualiserCumul() {
  std::string texte = TexteSemainesVoulues(SemainesVoulues());
  for (uint64_t semaines : semainesParSalleCours_) AjouterSemainesTexte(texte, semaines);
  if (places_) texte = places_->TexteChoisi(texte);
  texteCumul_ = QString::fromStdString(texte);
  if (!domaineCumul_) return;
  domaineCumul_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(semainesSallesCours_ |
                                                                    (places_ ? places_->SemainesChoisies() : 0)));
  domaineCumul_->SetTexteDomaine(texte);
}

TFicRechercheSallesLibres::TCelluleSalles TFicRechercheSallesLibres::Cellule(int32_t jour, int32_t creneau) const {
  TCelluleSalles c;
  c.couleur = NonPeint;
  const uint32_t w = PlacesParJour();
  if (jour < 0 || creneau < 0 || !places_) return c;
  const uint32_t p = static_cast<uint32_t>(jour) * w + static_cast<uint32_t>(creneau);
  c.nombre = places_->CompterSallesPlace(p);
  c.parentheses = c.nombre > 0 && auMoinsUneSemaine_->Checked() && !places_->CouvreVoulues(p);
  const bool couverte = places_->PlaceCouverte(p);
  if (placeChoisie_ != PlaceNonChoisie && p >= placeChoisie_ && p < placeChoisie_ + duree_ &&
      places_->CompterSallesPlace(placeChoisie_) > 0)
    c.couleur = places_->CouvreVoulues(placeChoisie_) ? CouleurRouge : CouleurJaune;
  else if (!creation_ && placeCours_ != PlaceNonChoisie && p >= placeCours_ && p < placeCours_ + duree_)
    c.couleur = CouleurPlaceCours;
  else if (diagnostics_ && diagnostics_->NombrePlaces() > 0 &&
           (static_cast<uint32_t>(diagnostics_->SymptomesTous(p, TypeDomaineHebdomadaire::DepuisEntier64(
                places_->Cadre().voulues))) & SymptomesToleres) != 0 &&
           (c.nombre > 0 || couverte))
    c.couleur = c.nombre > 0 ? CouleurAqua : CouleurBleuCiel;
  else if (c.nombre > 0)
    c.couleur = CouleurBlanche;
  else if (couverte)
    c.couleur = CouleurCouverte;
  return c;
}

void TFicRechercheSallesLibres::DessinerCellule(int32_t col, int32_t row, const QRect& r) {
  QPainter* p = grille_->Canvas();
  if (!p) return;
  const TCelluleSalles c = Cellule(col, row);
  QRect zone = r;
  if (PlacesParHeure() == 2) zone.adjust(4, 2, -4, -3);
  if (c.couleur != NonPeint) p->fillRect(zone, Couleur(c.couleur));
  if (c.nombre == 0) return;
  QFont f = p->font();
  const bool fort = c.couleur == CouleurRouge || c.couleur == CouleurPlaceCours;
  f.setBold(fort);
  // The count fits the cell's height, however small the cells are.
  f.setPixelSize(std::clamp(r.height() - 1, 6, 11));
  zone = r;
  p->setFont(f);
  p->setPen(fort ? Qt::white : Qt::black);
  const QString texte = c.parentheses ? "(" + QString::number(c.nombre) + ")" : QString::number(c.nombre);
  p->drawText(zone, Qt::AlignHCenter | Qt::AlignTop, texte);
}

}  // namespace vt
