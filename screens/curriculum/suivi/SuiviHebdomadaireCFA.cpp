/*
 * Shows a week-by-week follow-up of the selected teachers' quotas as a list, with a second list of
 * total lines under it, plus the two dialogs that set its options and enter a quota. Actualiser
 * turns the current selection into teacher numbers; AfficherProfesseurs then loads quotas and
 * results, declares the columns and fills the rows, in that order, because each step reads what
 * the one before left. Cells store no text: the drawing callbacks compute it from contexte_ and
 * suivi_ and from the row's rank, which SemaineDeLaLigne turns into a week. An edit goes through
 * the teacher service and is followed by a reload, so the screen shows stored values. The user's
 * display flags decide which columns and totals exist, hence the full refresh after the parameters
 * dialog.
 */
#include "screens/curriculum/suivi/SuiviHebdomadaireCFA.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/statuts/SupQuotite.h"
#include "data/statuts/SupStatut.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "screens/courses/detail/DetailCours.h"
#include "screens/curriculum/listes/FicheApport.h"
#include "screens/selection/FicheSelection.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/skin/ListeLignes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/MessageAucuneSelection.h"
#include "ui/toolkit/forms/SaisieDuree.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace {

using C = ColonneSuiviCFA;

VT_TEXTE(EcrQuotiteCFAHintT2TheoriqueHebdo, "T2 dû selon la convention pour le T1 de la semaine")
VT_TEXTE(SupConstSi_t1_t2_programme_t3_a1_25, "Si (T1 + T2 programmé + T3 + A1) > ")
VT_TEXTE(EcrQuotiteCFAHintT2RealiseHebdo2, "alors T2 réalisé = T2 programmé - dépassement,")
VT_TEXTE(EcrQuotiteCFAHintT2RealiseHebdo3, "sinon T2 réalisé = T2 programmé")
VT_TEXTE(EcrQuotiteCFAHintEcartT2Hebdo1, "Ecart T2 = T2 réalisé - T2 théorique")
VT_TEXTE(EcrQuotiteCFAHintEcartT2Hebdo2, "(négatif quand le T2 réalisé est inférieur)")
VT_TEXTE(EcrQuotiteCFAHintTotal1Hebdo, "Total 1 = T1 + T2 réalisé + T3 + A1")
VT_TEXTE(EcrQuotiteCFAHintHSHebdo, "Heures supplémentaires de la semaine [au-delà de")
VT_TEXTE(EcrQuotiteCFAHintHSHebdo2, ", au plus")
VT_TEXTE(EcrQuotiteCFAHintTotal2Hebdo, "Total 2 = Total 1 + A2")
VT_TEXTE(EcrQuotiteCFAHintHCM, "Heures complémentaires du mois")

TFicheSuiviHebdomadaireCFA* instance = nullptr;

// The highlight of done weeks.
const QColor CouleurRealise(0xFF, 0xF2, 0xCC);

// Read afresh at each call, never cached. Rows follow a change of flags at once, while colonnes_
// and lignesTotaux_ follow it only at the next ChargerQuotites, so code that changes the flags
// must reload.
uint32_t Drapeaux() { return ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA(); }

// The teacher made current, his occupation brought up to date so that the
// family cumulation follows his courses.
bool RendreCourant(uint32_t professeur) {
  // This moves the current record of XiRessource, which other code shares; ChargerQuotites
  // declares its position objects before the loop that calls it. False means the record can't be
  // read or is not a teacher.
  if (!XiRessource || !XiLire(XiRessource, professeur)) return false;
  MettreAJourRessourceCouranteSiNecessaire();
  return XiRessource->genre == TypeGenreRessource::Professeur;
}

// Gives 2, 3 or 4, which CalculerDimensions uses less one as an index: Petite takes 540 pixels,
// Moyenne 700 and the larger sizes 850.
int32_t NiveauDeTaille(TClasseTaille taille) {
  return taille == TClasseTaille::Petite ? 2 : taille == TClasseTaille::Moyenne ? 3 : 4;
}

// The identifier each column is declared under (plain letters: the list
// keeps identifiers in its own short strings).
QString IdentifiantColonne(C c) {
  // Indexed by the enum's value, so the names must stay in the order of ColonneSuiviCFA, and a new
  // column needs its entry here or the read runs past the table.
  static const char* const noms[] = {"NoSemaine", "Quotite", "T1", "T2Theorique", "T2", "T2Realise", "EcartT2",
                                     "T3",        "A1",      "Total1", "HSS",      "A2", "Total2",    "HCM"};
  return QString::fromLatin1(noms[size_t(c)]);
}

// The hint of a column's title; empty for most.
QString HintColonne(C c) {
  // The thresholds quoted in the hints are those of the current base; when it has no teacher
  // status parameters, the defaults of TEntreesSuiviCFA stand.
  TEntreesSuiviCFA seuils;
  if (const TParametresStatutProfesseur* p = ParametresStatutProfesseurDe(BaseCourante())) {
    seuils.seuilHSS = p->SeuilHSS;
    seuils.maxHSS = p->MaxHSS;
  }
  const auto heures = [](int32_t centiemes) { return Q(FormaterDureeCFA(centiemes, false)); };
  switch (c) {
    case C::T2Theorique: return Q(EcrQuotiteCFAHintT2TheoriqueHebdo);
    case C::T2Realise:
      return Q(SupConstSi_t1_t2_programme_t3_a1_25) + " " + heures(seuils.seuilHSS) + "\n" +
             Q(EcrQuotiteCFAHintT2RealiseHebdo2) + "\n" + Q(EcrQuotiteCFAHintT2RealiseHebdo3);
    case C::EcartT2: return Q(EcrQuotiteCFAHintEcartT2Hebdo1) + "\n" + Q(EcrQuotiteCFAHintEcartT2Hebdo2);
    case C::Total1: return Q(EcrQuotiteCFAHintTotal1Hebdo);
    case C::HSS:
      return Q(EcrQuotiteCFAHintHSHebdo) + " " + heures(seuils.seuilHSS) + " " + Q(EcrQuotiteCFAHintHSHebdo2) + " " +
             heures(seuils.maxHSS) + "]";
    case C::Total2: return Q(EcrQuotiteCFAHintTotal2Hebdo);
    case C::HCM: return Q(EcrQuotiteCFAHintHCM);
    default: return {};
  }
}

// The sub-family of the "CFA" family that a column's click details.
const char* SousFamilleDeColonne(C c) {
  // Null means the column has no courses to detail. The same test gives a column its click
  // callback and its hand cursor, so adding a case here turns on both.
  switch (c) {
    case C::T1: return "T1";
    case C::T2Programme: return "T2";
    case C::T3: return "T3";
    case C::A1: return "A1";
    case C::A2: return "A2";
    default: return nullptr;
  }
}

// Gives 0 when the family itself is not found, and ModifierCellule opens nothing on 0. The name
// must not be null: callers pass only columns for which SousFamilleDeColonne has an answer.
uint32_t SousFamilleCFA(const char* nom) {
  const uint32_t famille = NumeroFamilleParNomEtGenre(TypeChaineCourte30::De(NomFamilleCFA), GF_Matieres);
  return famille ? NumeroSousFamilleDeNom(TypeChaineCourte30::De(nom), famille) : 0;
}

TJeuxCouleurs JeuCouleursSuivi() {
  TQLbsSkinData* skin = ServicesApplicationToolkit().GetSkinData(0);
  return skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
}

// Builds both the week list and the totals list, so that they share the fixed first column and the
// same row look; they differ by their title rows and options.
TQLSkinListe* NouvelleListeSuivi(QWidget* parent, const char* nom, int32_t lignesFixes, TKvdOptions options) {
  auto* s = new TQLSkinListe(parent);
  s->setObjectName(nom);
  TKvdStringList* l = s->Liste();
  l->SetFixedRows(lignesFixes);
  l->SetFixedCols(1);
  PreparerListeEditable(l, options);
  // No sorting: a row's week is worked out from its rank alone, so reordered rows would show and
  // edit the wrong weeks.
  s->SetNombreTris(0);
  // Figures, not a selection of items: no counts under the lists.
  s->LibelleSelection().SetVisible(false);
  s->LibelleExtraction().SetVisible(false);
  return s;
}

}  // namespace

TFicheSuiviHebdomadaireCFA* TFicheSuiviHebdomadaireCFA::Instance() { return instance; }

TFicheSuiviHebdomadaireCFA::TFicheSuiviHebdomadaireCFA(QWidget* parent) : QWidget(parent) {
  // The latest display built is the one Instance gives; the destructor clears the pointer only if
  // it still designates the object being destroyed.
  instance = this;
  setObjectName(QStringLiteral("TFicheSuiviHebdomadaireCFA"));
  titre_ = new TQLSkinPanelTitre(this);
  titre_->setObjectName(QStringLiteral("PanelTitreSuiviHebdomadaireCFA"));
  titre_->setFixedHeight(23);
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  message_ = NouveauMessageAucuneSelection(this, Q(EcrAffSuiviHebdomadaireCFAAucuneSelection));
  liste_ = NouvelleListeSuivi(this, "ListeSuiviHebdomadaireCFA", 1,
                              {TKvdOption::AvecMultiSelec, TKvdOption::AvecModification});
  // Vertical bar only. When the columns don't fit, the horizontal bar appears under the totals
  // list, and the two lists pass the scroll position to each other.
  liste_->SetScrollBars(TScrollStyle::ssVertical);
  totaux_ = NouvelleListeSuivi(this, "ListeTotauxSuiviHebdomadaireCFA", 0, {TKvdOption::SansSelection});
  totaux_->SetScrollBars(TScrollStyle::ssNone);
  // Only the selection total depends on the selected rows, so nothing is redone when that line is
  // off. While Remplir resets the rows the guard holds this back, since Remplir refreshes the
  // totals itself.
  liste_->SurSelection = [this](TQLSkinListe*) {
    if (!remplissage_ && (Drapeaux() & DSC_TotalSelection)) RemplirTotaux();
  };
  // The week's label over the week column; the others say what they show in
  // their titles' hints.
  liste_->ShowHint = true;
  // Columns are numbered from 1 here, so 1 is the first one. A row that maps to week 0 gives an
  // empty hint.
  liste_->SurAccederHint = [this](TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString&, int32_t&) {
    if (colonne != 1) return QString();
    const int32_t semaine = SemaineDeLaLigne(int32_t(ligne));
    return semaine ? Q(TMethodesCalendrier::LibelleSemaine(semaine, true, TTempsVT::PremiereDate())) : QString();
  };
  liste_->SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  // Without tracking, Qt sends mouse moves only while a button is held, and SuivreSouris could set
  // neither the cursor nor the title hints.
  liste_->Liste()->viewport()->setMouseTracking(true);
  liste_->OnMouseMove = [this](TQLSkinListe*, QMouseEvent* e) { SuivreSouris(e); };
  // The totals follow the list's columns, and the month blocks of the HCM
  // column are drawn again over the rows now in view.
  totaux_->OnTopLeftChanged = [this](TQLSkinListe*) {
    const int32_t gauche = totaux_->Liste()->ColonneGauche();
    // The comparison stops the two handlers from calling each other endlessly: if the totals move
    // to column 3, the list is set to 3, and its own handler then finds both equal and sets
    // nothing.
    if (liste_->Liste()->ColonneGauche() != gauche) liste_->Liste()->SetColonneGauche(gauche);
  };
  liste_->OnTopLeftChanged = [this](TQLSkinListe*) {
    const int32_t gauche = liste_->Liste()->ColonneGauche();
    if (totaux_->Liste()->ColonneGauche() != gauche) totaux_->Liste()->SetColonneGauche(gauche);
    liste_->Liste()->viewport()->update();
  };
}

TFicheSuiviHebdomadaireCFA::~TFicheSuiviHebdomadaireCFA() {
  if (instance == this) instance = nullptr;
  // The flag is global, so it is lowered only if this display was the one shown; destroying a
  // hidden display leaves it as it is.
  if (affiche_) SuiviHebdomadaireCFAAffiche = false;
}

QSize TFicheSuiviHebdomadaireCFA::CalculerDimensions(TClasseTaille taille, const QRect& disponible,
                                                     bool& sansSeparateur) {
  static const int32_t largeurs[7] = {400, 540, 700, 850, 950, 950, 950};
  sansSeparateur = false;
  niveau_ = NiveauDeTaille(taille);
  return {largeurs[niveau_ - 1], disponible.height()};
}

void TFicheSuiviHebdomadaireCFA::Disposer(TClasseTaille taille, const QRect&, const QRect& zone) {
  niveau_ = NiveauDeTaille(taille);
  setGeometry(zone);
  // Widths depend on niveau_, so the lists are filled again at the new size. Before the first load
  // there are no columns, and only the placing below is done.
  if (!colonnes_.empty()) Remplir();
  DisposerElements();
}

void TFicheSuiviHebdomadaireCFA::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  DisposerElements();
}

// The course detail opened from here gives weekly averages.
void TFicheSuiviHebdomadaireCFA::Afficher() {
  // Only raises the flags and loads nothing. Actualiser returns at once while affiche_ is false,
  // so this must come before it.
  affiche_ = true;
  SuiviHebdomadaireCFAAffiche = true;
}

void TFicheSuiviHebdomadaireCFA::Masquer() {
  affiche_ = false;
  SuiviHebdomadaireCFAAffiche = false;
}

void TFicheSuiviHebdomadaireCFA::Actualiser(int32_t) {
  if (!affiche_) return;
  // The list's selection holds each teacher's link to himself.
  std::vector<uint32_t> professeurs;
  if (IAffichageListe* liste = AffichageListeCourant())
    for (uint32_t lien : liste->LireSelection())
      if (const uint32_t r = Ressource2Existante(lien)) professeurs.push_back(r);
  AfficherProfesseurs(professeurs);
}

// Numbers that can't be read or belong to another kind of resource are dropped; if none is left,
// the message takes the place of the title and both lists.
void TFicheSuiviHebdomadaireCFA::AfficherProfesseurs(const std::vector<uint32_t>& professeurs) {
  professeurs_.clear();
  for (uint32_t p : professeurs) {
    TypeRessourceXi r{};
    if (LireEnregistrement(XiRessource, p, &r, sizeof r) && r.genre == TypeGenreRessource::Professeur)
      professeurs_.push_back(p);
  }
  const bool aucune = professeurs_.empty();
  message_->setVisible(aucune);
  titre_->setVisible(!aucune);
  liste_->setVisible(!aucune);
  totaux_->setVisible(!aucune);
  // The order matters: the load decides colonnes_ and lignesTotaux_, the declaration creates
  // columns from them, and the filling sets the widths of those columns by name.
  ChargerQuotites();
  DeclarerColonnes();
  Remplir();
}

// Rebuilds everything the cells read: merged quotas, the computed follow-up, the title, the
// columns and the total lines. It must run again after any change to quotas, teachers or flags.
void TFicheSuiviHebdomadaireCFA::ChargerQuotites() {
  std::vector<TFixedArrayOfValeurHebdomadaire> quotites;
  contexte_ = TContexteSuiviCFA{};
  suivi_ = TResultatsSuiviCFA{};
  titreProfesseurs_.clear();
  if (!XiRessource) return;
  // The loop below changes the current records, so both position objects are created before it and
  // live until the method ends.
  TPositionXi position(XiRessource);
  TPositionXi positionQuotites(XiQuotitesProfesseur);
  bool mensuel = false;
  for (uint32_t p : professeurs_) {
    // A teacher skipped here is not counted either: the title and unProfesseur use the size of
    // quotites, not that of professeurs_.
    if (!RendreCourant(p)) continue;
    TFixedArrayOfValeurHebdomadaire q;
    // A teacher without quota records still contributes a default array below, so he takes part in
    // the merge and in the count.
    if (ProfesseurCourantAvecQuotites()) q.Assigner(QuotitesProfesseurCourantes().Quotites);
    // True for the first teacher actually loaded, who is not the first of the list if that one was
    // skipped. He alone gives the title, the T1 maximum, the monthly flag and the computed
    // results.
    if (quotites.empty()) {
      titreProfesseurs_ = Q(LibelleEnseignantSelonAffichage(p, GA_Liste));
      contexte_.quotiteT1MaxHebdo = XiRessource->prof.quotiteT1MaxHebdo;
      mensuel = XiRessource->prof.quotiteMensuelle > 0;
      // The computation is given no teacher: it works on the one RendreCourant has just made
      // current. Its result is therefore taken now, before the next turn moves on.
      if (CalculerSuiviHebdomadaireCFA(true)) suivi_ = SuiviCFA();
    }
    quotites.push_back(q);
  }
  if (quotites.size() > 1)
    titreProfesseurs_ = QStringLiteral("%1 %2").arg(quotites.size()).arg(Q(SuiviCFA_Enseignants));
  contexte_.quotites = FusionnerQuotitesSuiviCFA(quotites);
  contexte_.unProfesseur = quotites.size() == 1;
  // The context points to the member and holds no copy of it. The reset at the top of this method
  // cleared the link, so it must be set again before anything is drawn.
  contexte_.suivi = &suivi_;
  contexte_.semainesDuMois = SemainesDesMoisCFA();
  // The second argument is true only for a single teacher whose quotiteMensuelle is above 0; the
  // figures per month are computed for one teacher and would mean nothing for a merged group.
  colonnes_ = ColonnesSuiviCFA(Drapeaux(), contexte_.unProfesseur && mensuel);
  lignesTotaux_ = LignesTotauxSuiviCFA(Drapeaux());
}

void TFicheSuiviHebdomadaireCFA::DeclarerColonnes() {
  // Both lists are emptied first, since the set of columns may differ from the last load and
  // adding to the old ones would duplicate them.
  liste_->SupprimerColonnes();
  totaux_->SupprimerColonnes();
  for (size_t k = 0; k < colonnes_.size(); ++k) {
    const C c = colonnes_[k];
    // The identifier must come from IdentifiantColonne, because Remplir finds the column again by
    // that name to set its width.
    auto* colonne = new TInfoColonneCallbacks(TypeChaineCourte30::De(IdentifiantColonne(c).toStdString()), 10,
                                              int32_t(c), Q(TitreColonneSuiviCFA(c)));
    colonne->ProcDessinerTitre = DessinerTitreLibelle;
    colonne->SurDessinerCellule = [this, c](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                            TListKvdDrawState etat) { DessinerCellule(c, l, aRow, rect, etat); };
    // One callback serves two purposes: the quota column is typed into, while a column with a
    // sub-family opens its course detail. Other columns get none and stay read-only.
    if (c == C::Quotite || SousFamilleDeColonne(c)) {
      colonne->SurModifier = [this, c](TKvdCustomAbstractList* l, int32_t aCol, int32_t aRow,
                                       TypeToucheDeValidation& touche, bool& continuer) {
        ModifierCellule(c, aRow - l->FixedRows() + 1, l->RectangleCellule(aCol, aRow), touche, continuer);
      };
    }
    liste_->AjouterInfoColonne(colonne);
    // The totals repeat the same columns in the same order, with an empty title because that list
    // has no title row.
    auto* total = new TInfoColonneCallbacks(TypeChaineCourte30::De(IdentifiantColonne(c).toStdString()), 10,
                                            int32_t(c), QString());
    total->SurDessinerCellule = [this, c](TKvdCustomAbstractList* l, int32_t, int32_t aRow, const QRect& rect,
                                          TListKvdDrawState) { DessinerTotal(c, l, aRow, rect); };
    totaux_->AjouterInfoColonne(total);
  }
  for (TQLSkinListe* l : {liste_, totaux_}) {
    int32_t n = 0;
    // The rank advances only on positions that hold a column, so the editing order runs from 1
    // without gaps.
    for (int32_t k = 0; k < l->NombreColonnes(); ++k)
      if (l->Liste()->ColonneALaPosition(k)) l->SetOrdreEdition(k, ++n);
  }
}

int32_t TFicheSuiviHebdomadaireCFA::NombreLignes() const {
  return std::max(0, liste_->Liste()->RowCount() - liste_->Liste()->FixedRows());
}

// The single conversion from row to week. It depends on the current flags and on the working
// period filter, so the answer for a row may change between two calls; callers treat a result
// below 1 as no week.
int32_t TFicheSuiviHebdomadaireCFA::SemaineDeLaLigne(int32_t ligne) const {
  return SemaineDeLaLigneSuiviCFA(ligne, Drapeaux(), FiltreTravailCFA());
}

TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::SemainesSelectionnees() const {
  TypeDomaineHebdomadaire semaines;
  // Selected rows are numbered from 1, and rows that map to no week are left out of the set.
  for (int32_t i = 1; i <= liste_->NombreSelections(); ++i)
    if (const int32_t s = SemaineDeLaLigne(int32_t(liste_->LigneSelectionnee(i)))) semaines.Inclure(s);
  return semaines;
}

// Kind 1 covers the done weeks, kind 2 the selected rows, and any other kind the full domain.
TypeDomaineHebdomadaire TFicheSuiviHebdomadaireCFA::SemainesDuTotal(int32_t genre) const {
  return genre == 1 ? suivi_.semainesRealisees : genre == 2 ? SemainesSelectionnees() : DomainePlein;
}

QString TFicheSuiviHebdomadaireCFA::TexteCellule(C c, int32_t ligne) const {
  const int32_t semaine = SemaineDeLaLigne(ligne);
  if (semaine < 1) return {};
  if (c == C::Semaine) return Q(TMethodesCalendrier::LibelleSemaine(semaine, false, TTempsVT::PremiereDate()));
  if (c == C::HCM) {
    int32_t position = 0, mois = 0, premiere = 0, derniere = 0;
    TMethodesCalendrier::MoisDeLaSemaine(semaine, TTempsVT::PremiereDate(), position, mois, premiere, derniere);
    // The hours are stored by the month's position in the year, not by its calendar number, and a
    // position outside 1 to 13 gives an empty text instead of a read.
    return position >= 1 && position <= 13 ? Q(TexteHeuresPositivesCFA(suivi_.heuresComplementairesMois.Lire(position)))
                                           : QString();
  }
  return Q(CelluleSuiviCFA(c, semaine, contexte_).texte);
}

QString TFicheSuiviHebdomadaireCFA::TexteTotal(C c, int32_t ligneTotal) const {
  if (ligneTotal < 1 || ligneTotal > int32_t(lignesTotaux_.size())) return {};
  const int32_t genre = lignesTotaux_[size_t(ligneTotal - 1)];
  if (c == C::Semaine)
    return Q(genre == 1 ? EcrQuotiteCFATitreLigneTotauxRealise : genre == 2 ? SuiviCFA_Selection : SuiviCFA_Total);
  return Q(CelluleTotalSuiviCFA(c, SemainesDuTotal(genre), contexte_).texte);
}

void TFicheSuiviHebdomadaireCFA::DessinerCellule(C c, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                                                 TListKvdDrawState etat) {
  QPainter* p = liste->Canvas();
  const int32_t ligne = aRow - liste->FixedRows() + 1;
  const int32_t semaine = SemaineDeLaLigne(ligne);
  if (!p || semaine < 1) return;
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  // Selection wins over the done highlight, so a selected cell is not filled here and keeps the
  // background it already has.
  const bool faite = suivi_.semainesRealisees.Contient(semaine) && !selectionnee;
  p->save();
  // The month block paints its own background across several rows, so it leaves before the
  // ordinary fill. The restore before returning balances the save above.
  if (c == C::HCM) {
    if (contexte_.unProfesseur) DessinerMois(*p, ligne, rect);
    p->restore();
    return;
  }
  if (!selectionnee) {
    const QColor fond = VersQColor(TQLSkinListe::CouleurFond(liste));
    // A done week's quota is framed by its highlight, 2 pixels wide.
    if (faite) p->fillRect(rect, CouleurRealise);
    // The highlight filled the whole cell just above; this covers its inside again. A cell of 100
    // by 20 keeps a plain area of 96 by 16 within the frame.
    if (faite && c == C::Quotite) p->fillRect(rect.adjusted(2, 2, -2, -2), fond);
    if (!faite) p->fillRect(rect, fond);
  }
  if (c == C::Semaine) {
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
    DessinerTexteAvecMarges(*p, rect, TexteCellule(c, ligne), 3, 2);
  } else {
    // suivi_ holds the results of one teacher only, so with several selected every column but the
    // week and the quota stays blank.
    const TCelluleSuiviCFA cellule =
        c == C::Quotite || contexte_.unProfesseur ? CelluleSuiviCFA(c, semaine, contexte_) : TCelluleSuiviCFA{};
    if (cellule.rouge) p->setPen(Qt::red);
    DessinerTexteAvecMarges(*p, rect, Q(cellule.texte), 2, 3, Qt::AlignRight);
  }
  p->restore();
}

// Draws one row's part of a block that spans the month's rows. The whole block is computed each
// time and clipped to the row, so the name and the figure line up whichever rows are repainted.
void TFicheSuiviHebdomadaireCFA::DessinerMois(QPainter& p, int32_t ligne, const QRect& rect) {
  const TDateTime debut = TTempsVT::PremiereDate();
  int32_t position = 0, mois = 0, premiere = 0, derniere = 0;
  TMethodesCalendrier::MoisDeLaSemaine(SemaineDeLaLigne(ligne), debut, position, mois, premiere, derniere);
  // The rows of the month around this one: the block spans them all, and
  // each row draws its own slice of it.
  const auto duMois = [&](int32_t l) {
    // Weeks below 1 are rows without a week; they must end the block even if the month's bounds
    // would admit them.
    const int32_t s = SemaineDeLaLigne(l);
    return s >= premiere && s <= derniere && s >= 1;
  };
  int32_t haut = ligne, bas = ligne;
  while (haut > 1 && duMois(haut - 1)) --haut;
  while (bas < NombreLignes() && duMois(bas + 1)) ++bas;
  const int32_t pas = rect.height() + liste_->Liste()->ListLineWidth();
  const QRect bloc(rect.left(), rect.top() - (ligne - haut) * pas, rect.width(), (bas - haut + 1) * pas - 1);
  // The clip stays on the painter after this method; the save and restore in DessinerCellule
  // remove it.
  p.setClipRect(rect);
  p.fillRect(rect, VersQColor(TQLSkinListe::CouleurFond(liste_->Liste())));
  const QRect dedans = bloc.adjusted(2, 2, -2, -2);
  // Keeps the month's weeks that are not done and tests that none remains. For weeks 5 to 8 with 5
  // to 7 done, week 8 is left and the band is grey. Weeks the period filter hides from the rows
  // count too.
  const bool toutesFaites = premiere >= 1 && (TypeDomaineHebdomadaire::Plage(premiere, derniere).Semaines() &
                                              ~suivi_.semainesRealisees.Semaines()) == 0;
  const QRect bande(dedans.left(), dedans.top(), 15, dedans.height());
  p.fillRect(bande, toutesFaites ? QColor(145, 255, 145) : QColor(200, 200, 200));
  p.save();
  QFont italique = p.font();
  italique.setItalic(true);
  p.setFont(italique);
  p.setPen(Qt::black);
  // The origin moves to the band's centre and turns, so the name reads upwards. The text rectangle
  // swaps the band's sides: a band 15 wide and 79 high gives a text area 79 wide and 15 high.
  p.translate(bande.center());
  p.rotate(-90);
  p.drawText(QRect(-bande.height() / 2, -bande.width() / 2, bande.height(), bande.width()), Qt::AlignCenter,
             Q(TMethodesCalendrier::NomDuMois(mois, false, true)));
  p.restore();
  const int32_t hcm = position >= 1 && position <= 13 ? suivi_.heuresComplementairesMois.Lire(position) : 0;
  // The left margin of 17 is the band's 15 pixels plus a gap of 2.
  p.drawText(dedans.adjusted(17, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, Q(TexteHeuresPositivesCFA(hcm)));
}

void TFicheSuiviHebdomadaireCFA::DessinerTotal(C c, TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect) {
  QPainter* p = liste->Canvas();
  const int32_t ligne = aRow - liste->FixedRows() + 1;
  if (!p || ligne < 1 || ligne > int32_t(lignesTotaux_.size())) return;
  const int32_t genre = lignesTotaux_[size_t(ligne - 1)];
  const TypeDomaineHebdomadaire semaines = SemainesDuTotal(genre);
  p->save();
  if (c == C::Semaine) {
    p->fillRect(rect, genre == 1 ? CouleurRealise
                      : genre == 2 ? palette().highlight().color()
                                   : VersQColor(TQLSkinListe::CouleurFond(liste)));
    if (genre == 2) p->setPen(palette().highlightedText().color());
    QFont f = p->font();
    f.setBold(true);
    f.setPointSize(8);
    p->setFont(f);
    DessinerTexteAvecMarges(*p, rect, TexteTotal(c, ligne), 3, 2);
  } else if (semaines.EstVide() || !contexte_.unProfesseur) {
    // Reached when the line covers no week, as the selection line does while no row is selected,
    // or when several teachers are shown: a shaded cell instead of a figure.
    p->fillRect(rect, VersQColor(JeuCouleursSuivi().Teinte(1)));
  } else {
    p->fillRect(rect, genre == 1 ? CouleurRealise
                      : genre == 2 ? palette().highlight().color()
                                   : VersQColor(TQLSkinListe::CouleurFond(liste)));
    const TCelluleSuiviCFA cellule = CelluleTotalSuiviCFA(c, semaines, contexte_);
    // Red takes precedence over the selection's text colour, so the warning also shows on the
    // selection line.
    if (cellule.rouge) p->setPen(Qt::red);
    else if (genre == 2) p->setPen(palette().highlightedText().color());
    DessinerTexteAvecMarges(*p, rect, Q(cellule.texte), 2, 3, Qt::AlignRight);
  }
  p->restore();
}

// Sets widths, title and row count from what ChargerQuotites left, without reading quotas again.
// That is enough after a change of size; a change of data needs the load first.
void TFicheSuiviHebdomadaireCFA::Remplir() {
  remplissage_ = true;
  const uint32_t drapeaux = Drapeaux();
  // Relies on the monthly column, when present, being the last one.
  const bool avecHCM = !colonnes_.empty() && colonnes_.back() == C::HCM;
  const std::vector<int32_t> largeurs = LargeursColonnesSuiviCFA(colonnes_, drapeaux, avecHCM, niveau_);
  titre_->SetCaption(titreProfesseurs_ + QStringLiteral(" - ") + Q(SupConstSuivi_par_semaine_de_lenseignant));
  // Both lists receive the same widths so that each total stands under its column; the second
  // bound covers a list that has fewer columns than colonnes_.
  for (TQLSkinListe* l : {liste_, totaux_})
    for (size_t k = 0; k < largeurs.size() && int32_t(k) < l->NombreColonnes(); ++k)
      l->SetLargeurColonneNommee(IdentifiantColonne(colonnes_[k]), largeurs[k]);
  liste_->InitialiserNombreLignes(professeurs_.empty() ? 0 : NombreLignesSuiviCFA(drapeaux, FiltreTravailCFA()), 2,
                                  0);
  // Lowered before the totals are filled, so that selection changes made by the user from here on
  // refresh them again.
  remplissage_ = false;
  RemplirTotaux();
  DisposerElements();
  liste_->Liste()->viewport()->update();
}

void TFicheSuiviHebdomadaireCFA::RemplirTotaux() {
  totaux_->InitialiserNombreLignes(professeurs_.empty() ? 0 : int32_t(lignesTotaux_.size()), 0, 0);
  totaux_->Liste()->viewport()->update();
}

// Anchors the totals to the bottom and gives the list what lies between them and the title. It
// runs on each resize as well as after a filling, since the height of the totals depends on their
// number of lines.
void TFicheSuiviHebdomadaireCFA::DisposerElements() {
  const int l = width(), h = height();
  message_->setGeometry(4, h / 2 - 16, std::max(0, l - 8), 32);
  titre_->setGeometry(0, 0, l, titre_->height());
  const int total = liste_->LargeurTotale();
  const int largeur = std::min(l, total);
  // Narrower than its columns: the totals carry the horizontal bar.
  const bool etroite = l < total;
  totaux_->SetScrollBars(etroite ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone);
  // Each line counts its grid line: with rows of 20, three totals take 21 * 3 + 3 = 66 pixels,
  // plus the bar's height when the display is too narrow.
  const int hauteurTotaux = lignesTotaux_.empty() ? 0
                                                  : (liste_->Liste()->DefaultRowHeight() + 1) * int(lignesTotaux_.size()) +
                                                        3 + (etroite ? TQLSkinListe::HauteurAscenseur : 0);
  const int haut = titre_->height() + 6;
  liste_->setGeometry(0, haut, largeur, std::max(0, h - haut - hauteurTotaux));
  totaux_->setGeometry(0, h - hauteurTotaux, largeur, hauteurTotaux);
  // Settles the visibility AfficherProfesseurs gave earlier: even with teachers shown, the totals
  // are hidden when the flags ask for no total line.
  totaux_->setVisible(!lignesTotaux_.empty() && !professeurs_.empty());
}

void TFicheSuiviHebdomadaireCFA::SuivreSouris(QMouseEvent* e) {
  TKvdStringList* l = liste_->Liste();
  const QPoint point = e->position().toPoint();
  const TListCoord cellule = l->SourisVersCellule(point.x(), point.y());
  // The column found serves directly as an index into colonnes_, so it is checked against its
  // size, and the columns must stay in the order DeclarerColonnes gave them.
  const bool dedans = cellule.X >= 0 && cellule.X < int32_t(colonnes_.size()) && cellule.Y >= 0;
  if (!dedans) {
    l->viewport()->unsetCursor();
    return;
  }
  const C c = colonnes_[size_t(cellule.X)];
  if (cellule.Y < l->FixedRows()) {
    // The titles explain their figures.
    // Shown again at each move: the list hides its own cell hints off the rows.
    l->viewport()->unsetCursor();
    const QString hint = liste_->ShowHint ? HintColonne(c) : QString();
    // Hidden explicitly, or the hint of the title just left would linger over one that has none.
    if (hint.isEmpty()) QToolTip::hideText();
    else QToolTip::showText(e->globalPosition().toPoint(), hint, l);
    return;
  }
  // The categories whose courses a click details.
  if (SousFamilleDeColonne(c)) l->viewport()->setCursor(Qt::PointingHandCursor);
  else l->viewport()->unsetCursor();
}

// The weekly quota, in hundredths, proposed when no stored one applies. It comes from the status
// of the first teacher only, and is 0 without a teacher, a status or a readable record.
int32_t TFicheSuiviHebdomadaireCFA::QuotiteDuStatut() const {
  if (professeurs_.empty()) return 0;
  TypeRessourceXi r{};
  if (!LireEnregistrement(XiRessource, professeurs_.front(), &r, sizeof r) || !r.prof.statut) return 0;
  TypeStatutProfesseurXi s{};
  if (!LireEnregistrement(XiStatutProfesseur, r.prof.statut, &s, sizeof s)) return 0;
  // A status applied to no week proposes its whole quota.
  const int32_t semaines = NombreSemainesDomaine(TypeDomaineHebdomadaire::DepuisEntier64(s.DomaineApplication));
  // Integer division drops the remainder: 3505 over 10 weeks proposes 350. The test also avoids
  // dividing by zero.
  return semaines > 0 ? s.Quotite / semaines : s.Quotite;
}

// Each teacher gets the same value over the same weeks, in a service call of his own, so one may
// be changed and another refused. The value is cast to unsigned and must not be negative.
void TFicheSuiviHebdomadaireCFA::EcrireQuotite(int32_t centiemes, const TypeDomaineHebdomadaire& semaines) {
  // A refusal is not reported: the reload shows the stored quotas.
  for (uint32_t p : professeurs_)
    AppelerService<IServiceProfesseur>(
        [&](IServiceProfesseur& s) { return s.ModifierQuotiteHebdomadaire(p, uint32_t(centiemes), semaines); });
}

void TFicheSuiviHebdomadaireCFA::ModifierCellule(C c, int32_t ligne, const QRect& rect, TypeToucheDeValidation& touche,
                                                 bool& continuer) {
  // Editing stops at this cell unless an entry below ends normally.
  continuer = false;
  const int32_t semaine = SemaineDeLaLigne(ligne);
  if (semaine < 1 || professeurs_.empty()) return;
  if (c != C::Quotite) {
    // The first teacher's courses of that category over the week of the
    // first selected row.
    const uint32_t sousFamille = SousFamilleCFA(SousFamilleDeColonne(c));
    // The first selected row decides the week, which may differ from the row clicked; the clicked
    // week serves only when nothing is selected.
    const int32_t premiere = liste_->NombreSelections() > 0 ? SemaineDeLaLigne(int32_t(liste_->LigneSelectionnee(1)))
                                                            : semaine;
    if (sousFamille && premiere >= 1)
      AfficherDetailCours(sousFamille, TypeDomaineHebdomadaire::Plage(premiere, premiere), professeurs_.front(), window());
    return;
  }
  // A negative value means the merge has no quota to offer for this week, and the status quota is
  // proposed instead; a stored 0 is kept as 0.
  const int32_t commune = contexte_.quotites.Lire(semaine);
  int32_t minutes = CentiemesEnMinutesCFA(commune < 0 ? QuotiteDuStatut() : commune);
  if (SaisirDuree(liste_->Liste()->viewport(), rect, minutes, 50000000, touche)) {
    int32_t centiemes = 0;
    // An entry that can't be converted to hundredths is not written, and the reload below puts the
    // former figure back.
    if (QuotiteSaisieEnCentiemes(minutes, centiemes)) EcrireQuotite(centiemes, TypeDomaineHebdomadaire::Plage(semaine, semaine));
    // Editing carries on unless the entry was cancelled or ended by losing the focus.
    continuer = (EtatSaisie() & (SaisieAnnulee | SaisieFinParPerteFocus)) == 0;
  }
  // Done after a cancelled entry too. The columns are not declared again: this runs inside a
  // callback belonging to one of them, and DeclarerColonnes would remove it.
  ChargerQuotites();
  Remplir();
}

// Opens the quota entry of a line, counted from 1, without a click, through the same path as an
// edit in the list.
void TFicheSuiviHebdomadaireCFA::SaisirQuotiteDeLaLigne(int32_t ligne) {
  if (ligne < 1 || ligne > NombreLignes()) return;
  TKvdStringList* l = liste_->Liste();
  // The columns vary with the flags, so the quota column's rank is searched for.
  int32_t k = 0;
  while (k < int32_t(colonnes_.size()) && colonnes_[size_t(k)] != C::Quotite) ++k;
  TypeToucheDeValidation touche{};
  bool continuer = false;
  ModifierCellule(C::Quotite, ligne, l->RectangleCellule(k, ligne + l->FixedRows() - 1), touche, continuer);
}

bool TFicheSuiviHebdomadaireCFA::AvecSemainesSelectionnees() const {
  return affiche_ && !professeurs_.empty() && liste_->NombreSelections() > 0;
}

void TFicheSuiviHebdomadaireCFA::ModifierQuotiteSemainesSelectionnees() {
  if (professeurs_.empty()) return;
  const TypeDomaineHebdomadaire semaines = SemainesSelectionnees();
  int32_t valeur = QuotiteDuStatut();
  // A single selected week proposes its own quota, 0 included; several weeks may differ, so the
  // status quota stays proposed.
  if (NombreSemainesDomaine(semaines) == 1) {
    const int32_t q = contexte_.quotites.Lire(PremiereSemaineDomaine(semaines));
    if (q >= 0) valeur = q;
  }
  // An empty selection still opens the dialog, but nothing is written for it.
  if (!SaisirQuotite(valeur) || semaines.EstVide()) return;
  EcrireQuotite(valeur, semaines);
  ChargerQuotites();
  Remplir();
}

void TFicheSuiviHebdomadaireCFA::OuvrirParametres() {
  {
    // The inner block destroys the dialog before the display is refreshed.
    TFicheParamSuiviHebdomadaireCFA fiche(window());
    fiche.exec();
  }
  // A full refresh, because the flags may have added or removed columns, totals or rows. It does
  // nothing if the display is hidden.
  Actualiser(0);
}

// ---- The parameters dialog --------------------------------------------------------------------

TFicheParamSuiviHebdomadaireCFA::TFicheParamSuiviHebdomadaireCFA(QWidget* parent)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheParamSuiviHebdomadaireCFA");
  setWindowTitle(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  SetCaption(Q(EcrParamSuiviHebdomadaireCFAParametresDuRealise));
  auto* dehors = new QVBoxLayout(Client());
  auto* options = new QGroupBox(Q(ParametresSuiviCFA_Options), Client());
  options->setObjectName(QStringLiteral("GB_Options"));
  dehors->addWidget(options, 1);
  auto* colonne = new QVBoxLayout(options);
  colonne->setSpacing(2);
  // Each option a full line high: squeezed, the boxes cut their texts.
  constexpr int HauteurOption = 20;
  // Adds one option box tied to one flag bit. There is no validation step: each click writes the
  // setting, and closing the dialog undoes nothing.
  auto ajouter = [&](uint32_t drapeau, const TChaineRessource& texte, const char* nom) {
    auto* c = new TQLSkinCheckBox(options);
    c->setObjectName(QString::fromLatin1(nom));
    c->SetCaption(Q(texte));
    c->SetChecked(Drapeaux() & drapeau);
    c->setMinimumHeight(HauteurOption);
    c->OnClick = [c, drapeau](QObject*) {
      // The flags are read again at the click, so the other boxes' changes are kept. With flags 5
      // and bit 2, ticking stores 7 and unticking stores 5 again.
      const uint32_t d = ParametresUtilisateur().ColonnesSuiviHebdomadaireCFA();
      ParametresUtilisateur().DefinirColonnesSuiviHebdomadaireCFA(c->Checked() ? d | drapeau : d & ~drapeau);
    };
    colonne->addWidget(c);
    cases_.emplace_back(drapeau, c);
  };
  ajouter(DSC_PeriodeTravail, EcrParamSuiviHebdomadaireCFAPeriodeActive, "CheckBoxPeriode");
  ajouter(DSC_T2Theorique, EcrParamQuotiteCFACheckBoxT2Th, "CheckBoxT2Th");
  ajouter(DSC_T2Programme, EcrParamQuotiteCFACheckBoxT2Programme, "CheckBoxT2Programme");
  ajouter(DSC_T2Realise, EcrParamQuotiteCFACheckBoxT2Attribue, "CheckBoxT2Realise");
  ajouter(DSC_EcartT2, EcrParamQuotiteCFACheckBoxEcartT2, "CheckBoxEcartT2");
  ajouter(DSC_TotalRealise, EcrParamQuotiteCFACheckBoxRealise, "CheckBoxRealise");
  // The position in this table is the mode stored, 0 to 2, so the texts must follow that order.
  // The buttons borrow the font of the last box added, so at least one box must exist before the
  // loop.
  const TChaineRessource* textes[3] = {&EcrParamQuotiteCFARBSemainePrecedente, &EcrParamQuotiteCFARBSemaineCourante,
                                       &EcrParamQuotiteCFARBSemaineFiltre};
  const uint8_t mode = ModeSemainesRealiseesCFA();
  auto* groupe = new QButtonGroup(this);
  for (uint8_t m = 0; m < 3; ++m) {
    modes_[m] = new QRadioButton(Q(*textes[m]), options);
    groupe->addButton(modes_[m], m);
    modes_[m]->setObjectName(QStringLiteral("RBSemaine%1").arg(m));
    modes_[m]->setChecked(m == mode);
    modes_[m]->setMinimumHeight(HauteurOption);
    // Written as the boxes around them.
    modes_[m]->setFont(cases_.back().second->font());
    connect(modes_[m], &QRadioButton::clicked, this, [m] { DefinirModeSemainesRealiseesCFA(m); });
    auto* ligne = new QHBoxLayout;
    // The indent sets the three modes under the box for the done weeks' total, which is why they
    // are added between that box and the next ones.
    ligne->addSpacing(20);
    ligne->addWidget(modes_[m]);
    colonne->addLayout(ligne);
  }
  ajouter(DSC_TotalSelection, EcrParamQuotiteCFACheckBoxSelection, "CheckBoxSelection");
  ajouter(DSC_TotalAnnee, EcrParamQuotiteCFACheckBoxTotal, "CheckBoxTotal");
  dehors->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(ParametresSuiviCFA_Fermer), "BtnFermer"}}));
  connect(fermer_, &QAbstractButton::clicked, this, [this] { done(2); });
  resize(409, std::max(312, sizeHint().height()));
}

// Null when no box carries this exact flag.
TQLSkinCheckBox* TFicheParamSuiviHebdomadaireCFA::Case(uint32_t drapeau) const {
  for (const auto& [d, c] : cases_)
    if (d == drapeau) return c;
  return nullptr;
}

// ---- The quota dialog -------------------------------------------------------------------------

TFicheSaisieQuotite::TFicheSaisieQuotite(QWidget* parent, int32_t centiemes)
    : TQLSkinFormArrondie(parent, QString(), ServicesApplicationToolkit().GetSkinData(1)), valeur_(centiemes) {
  PreparerFicheDialogue(*this, "FicheSaisieQuotite");
  SetCaption(Q(EcrSaisieQuotiteSaisirUnApport));
  auto* colonne = new QVBoxLayout(Client());
  panneau_ = new QLabel(Q(FormaterDureeCFA(valeur_, false)), Client());
  panneau_->setObjectName(QStringLiteral("PanelSaisieQuotite"));
  panneau_->setAlignment(Qt::AlignCenter);
  panneau_->setFrameShape(QFrame::Panel);
  QFont gras = panneau_->font();
  gras.setBold(true);
  panneau_->setFont(gras);
  // A label has no click signal, so the dialog watches its events to open the duration entry.
  panneau_->installEventFilter(this);
  colonne->addWidget(panneau_);
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(ParametresSuiviCFA_Annuler), "BtnAnnuler"},
                                                    {valider_, Q(ParametresSuiviCFA_Valider), "BtnValider"}}));
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Closes with 1, the only result SaisirQuotite accepts; cancelling gives 2 and closing the
  // window another value.
  connect(valider_, &QAbstractButton::clicked, this, [this] { done(1); });
  resize(190, 81);
}

// Takes minutes and keeps hundredths. A value that can't be converted leaves both valeur_ and the
// displayed text as they were, and returns false.
bool TFicheSaisieQuotite::DefinirMinutes(int64_t minutes) {
  int32_t centiemes = 0;
  // A beep alone would leave the planner to validate the former quota.
  if (!QuotiteSaisieEnCentiemes(minutes, centiemes)) {
    RefuserDureeTropGrande();
    return false;
  }
  valeur_ = centiemes;
  panneau_->setText(Q(FormaterDureeCFA(valeur_, false)));
  return true;
}

bool TFicheSaisieQuotite::eventFilter(QObject* o, QEvent* e) {
  if (o == panneau_ && e->type() == QEvent::MouseButtonRelease) {
    // The entry works in minutes, so the stored hundredths are converted on the way in and
    // DefinirMinutes converts them back.
    int32_t minutes = CentiemesEnMinutesCFA(valeur_);
    TypeToucheDeValidation touche{};
    if (SaisirDuree(panneau_, panneau_->rect(), minutes, 2147483647, touche)) DefinirMinutes(minutes);
    // After the entry, validated or not, the keyboard focus goes to the confirm button.
    valider_->setFocus();
    return true;
  }
  return TQLSkinFormArrondie::eventFilter(o, e);
}

// The argument is both the value proposed and the result; it is changed only when the dialog is
// validated, so a caller's value survives a cancel.
bool SaisirQuotite(int32_t& centiemes) {
  TFicheSaisieQuotite fiche(QApplication::activeWindow(), centiemes);
  if (fiche.exec() != 1) return false;
  centiemes = fiche.Valeur();
  return true;
}

void InstallerSuiviHebdomadaireCFA() {
  // Only a factory is registered, under the class name; a display is built when one is requested,
  // as a child of the widget given.
  EnregistrerCadre("TFicheSuiviHebdomadaireCFA",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheSuiviHebdomadaireCFA(parent); });
}

}  // namespace vt
