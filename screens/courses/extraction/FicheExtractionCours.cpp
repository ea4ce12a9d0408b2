/*
 * Shows the criteria dialog for extracting courses and, when one of its three mode buttons is
 * pressed, turns the controls into a TypeCriteresExtractionCours and runs the extraction. The
 * constructor builds the controls, Remplir loads the choices that stay fixed for the dialog's
 * life, and showEvent loads the rest and sets the period. Lists, titles and chosen resources come
 * from the functions of PortsDialogueExtraction, while the user's weeks and the refreshes go
 * through PortsExtractionCours. The chosen places, typologies, groupings and sites live in sets
 * that the grid and list handlers edit and CriteresDesControles reads. hideEvent then refreshes
 * the courses that were noted when the dialog appeared.
 */
#include "screens/courses/extraction/FicheExtractionCours.h"

#include <algorithm>

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Textes.h"
#include "screens/courses/fiche/DessinTitreAjout.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/extraction/DessinPonderationCombo.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/ParametrageDomaines.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/rules/TitresGrilleJours.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/Selecteurs.h"
#include "ui/grid/control/GrilleJours.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/multi/MultiListes.h"
#include "ui/lists/skin/ListeCochee.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {

// Each constant pairs a resource key with its French text. Some captions are assembled from two of
// them: LCoursAyant with LAuMoins, and RAuMoinsUne with RRessource, so a change to one half must
// still read well with the other.
const TChaineRessource Titre{"EcrExtCrExtractionDesCours", "Extraction des cours"};
const TChaineRessource GTypologie{"SupConstTypologie1", "Type de cours"};
const TChaineRessource GRegroupement{"EcrExtCrRegroupement", "Regroupement"};
const TChaineRessource GCaracteristiques{"SupConstCaracteristiques", "Caractéristiques"};
const TChaineRessource GMatieres{"SupConstMatièresEtRessources", "Matières et ressources"};
const TChaineRessource GEtat{"SupConstEtat_des_cours3", "État des cours"};
const TChaineRessource GPlacement{"SupConstPropriétés_de_placement5", "Propriétés de placement"};
const TChaineRessource LPonderation{"SupConstPondération2", "Pondération"};
const TChaineRessource LDuree{"SupConstDurée", "Durée"};
const TChaineRessource LProprietaire{"SupConstPropriété_de4", "Propriété de"};
const TChaineRessource LAccessible{"SupConstAccessible_à3", "Accessible à"};
const TChaineRessource LCoursAyant{"EcrExtCrCoursAyant", "Cours ayant"};
const TChaineRessource LAuMoins{"EcrExtCrauMoins", "au moins"};
const TChaineRessource LProfesseurs{"EcrExtCrProfesseurs", "professeurs"};
const TChaineRessource LDiplomes{"EcrExtCrDiplomes", "diplômes"};
const TChaineRessource RAuMoinsUne{"EcrExtCrAuMoinsUneRessource", "Au moins une"};
const TChaineRessource RRessource{"EcrExtCrRessource", "ressource"};
const TChaineRessource RToutes{"EcrExtCrToutesLesRessources", "Toutes les ressources"};
const TChaineRessource CPlaces{"SupConstPlacés2", "Placés"};
const TChaineRessource CVerrouilles{"SupConstVerrouillés2", "Verrouillés"};
const TChaineRessource CNonPlaces{"SupConstNon_placés3", "Non placés"};
const TChaineRessource CEnEchec{"SupConstEn_échec3", "En échec"};
const TChaineRessource CNonPlacables{"SupConstNon_plaçable3", "Non plaçables"};
const TChaineRessource CFractionnes{"EcrExtCrFractionnes", "Fractionnés"};
const TChaineRessource CNonFractionnes{"EcrExtCrNonFractionnes", "Non fractionnés"};
const TChaineRessource CPlaceFixe{"SupConstPlace_fixe2", "Place fixe"};
const TChaineRessource CSeancesMobiles{"SupConstSéances_mobiles3", "Séances mobiles"};
const TChaineRessource CSeancesNonMobiles{"SupConstSéances_non_mobiles4", "Séances non mobiles"};
const TChaineRessource CPlaceVariable{"SupConstPlace_variable2", "Place variable"};
const TChaineRessource CSeancesCumulables{"SupConstSéances_cumulables3", "Séances cumulables"};
const TChaineRessource CVariableDetermines{"EcrExtCrVariableDetermines", "Séances déterminées"};
const TChaineRessource LChoixPlage{"EcrExtCrChoixPlage", "Choisissez une plage horaire"};
const TChaineRessource RChevauchant{"EcrExtCrCoursChevauchantPlage", "Cours chevauchant la plage"};
const TChaineRessource RDansPlage{"EcrExtCrCoursDansLaPlage", "Cours entièrement dans la plage"};
const TChaineRessource LPeriode{"SupConstPériode2", "Période"};
const TChaineRessource CDepuisListe{"EcrExtCrLimiterRechercheCoursDejaExtraits",
                                    "Limiter la recherche aux cours déjà extraits"};
const TChaineRessource BExtraire{"SupConstExtraire1", "Extraire"};
const TChaineRessource BAjouter{"SupConstAjouter", "Ajouter"};
const TChaineRessource BEnlever{"SupConstEnlever1", "Enlever"};
const TChaineRessource BAnnuler{"SupConstAnnuler", "Annuler"};
const TChaineRessource LSites{"EcrExtRessourceSites", "Sites"};
// Serves both the row numbered 0 in the groupings and sites lists and the sites' extra row for
// sites that disagree, so those two site rows have the same text and only the colour tells them
// apart.
const TChaineRessource LAucun{"SupConstAucun1", "Aucun"};
const TChaineRessource ExtCr_Nom{"SupConstNom", "Nom"};
const TChaineRessource QPeriode{"EcrExtCrConfirmationPeriode",
                                "La période choisie déborde des semaines en cours. Voulez-vous les étendre ?"};
// SetPeriode replaces the %d by hand with the number of weeks, so any other text for this key must
// keep that marker or the count disappears from the label.
const TChaineRessource LSemaines{"EcrExtCrSemainesChoisies", "%d semaine(s)"};

// Name of the dynamic Qt property in which each button carries its extraction mode; it is written
// when the buttons are built and read back in BtnExtraireClick.
constexpr const char* ProprieteTag = "Tag";
const QColor CouleurPlageChoisie(0, 0, 128);  // navy

// Counts the weeks by counting the set bits, after dropping the bits outside the week mask. Weeks
// 1 to 4 are bits 1 to 4, that is 0x1E, which gives 4.
int32_t NombreSemaines(uint64_t s) { return __builtin_popcountll(s & TypeDomaineHebdomadaire::MasqueSemaines); }

// The object name matters as much as the text: CheckBox() finds the boxes again by that name, so
// it must match the string used there letter for letter, "CheckBoxVerouilles" with its single r
// included.
QCheckBox* Case(QWidget* parent, const char* nom, const TChaineRessource& texte) {
  auto* c = new QCheckBox(Q(texte), parent);
  c->setObjectName(nom);
  return c;
}

// The seven lists of the criteria sheet, in category order, named as the sheet's.
constexpr int32_t NombreListesRubriques = 7;
// Width in pixels of the text column; the panel's fixed width is computed from it and from the
// scroll bar's width.
constexpr int32_t LargeurRubrique = 170;

// The dialog and list number of a cell's list (the cells are plain routines).
TFicheExtractionCours* FicheDeLaListe(TKvdCustomAbstractList* liste, int32_t& numero) {
  // The lists' cell routines are free functions without a dialog of their own, so they recover it
  // from the list they are given. Callers start the number at 0 and check the pointer or the
  // number before using them.
  return FenetreDuPanneau<TFicheExtractionCours>(liste, numero);
}

// Draws one row of a category. LigneRubrique gives null for the title row and for rows past the
// end, and nothing is drawn then. A coloured row gets a 9-pixel square centred on the row's
// height, and its text starts 13 pixels further right, which leaves 4 pixels between them.
void DessinerRubrique(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  int32_t numero = 0;
  TFicheExtractionCours* fiche = FicheDeLaListe(liste, numero);
  QPainter* p = liste->Canvas();
  const TypeLigneRubriqueExtraction* ligne = fiche ? fiche->LigneRubrique(numero, aRow) : nullptr;
  if (!p || !ligne) return;
  QRect r = rect.adjusted(3, 0, -2, 0);
  if (ligne->avecCouleur) {
    p->fillRect(QRect(r.left(), r.center().y() - 4, 9, 9), VersQColor(ligne->couleur));
    r.setLeft(r.left() + 13);
  }
  p->drawText(r, int(Qt::AlignVCenter | Qt::AlignLeft), QString::fromStdString(ligne->texte));
}

// The list's title is its adding row.
void DessinerTitreRubriques(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                            TListKvdDrawState) {
  // Both columns use this routine for their title, but only column 0 draws it, so the title
  // appears once. The test on the number also protects the index into NomsListesFiche, since the
  // lists are numbered from 1 and the array from 0.
  int32_t numero = 0;
  FicheDeLaListe(liste, numero);
  QPainter* p = liste->Canvas();
  if (!p || aCol != 0 || numero < 1 || numero > NombreListesRubriques) return;
  QFont police = p->font();
  police.setPointSize(8);
  p->setFont(police);
  DessinerTitreAjout(*p, rect, Q(*NomsListesFiche[numero - 1]));
}

// Entry point of an edit in either column. Clearing continuer first stops the list's own in-place
// editing in every case, even when no dialog is found; the change itself is left to
// ModifierLigneRubrique, where row 0 is the title and means an addition.
void ModifierRubrique(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, TypeToucheDeValidation&,
                      bool& continuer) {
  continuer = false;
  int32_t numero = 0;
  if (TFicheExtractionCours* fiche = FicheDeLaListe(liste, numero)) fiche->ModifierLigneRubrique(numero, aRow);
}

// The rows of a chosen-or-not list: "Aucun" first when asked (number 0),
// then one row an entry.
std::vector<TLigneChoixExtraction> LignesChoix(const TPortsDialogueExtraction::TLignes& lignes, bool ligneAucun) {
  // The last field of each row marks the special sites row; it is false for every row built here,
  // and Remplir adds that special row itself.
  std::vector<TLigneChoixExtraction> r;
  if (ligneAucun) r.push_back({0, Q(LAucun), false});
  for (const auto& [n, texte] : lignes) r.push_back({n, QString::fromStdString(texte), false});
  return r;
}

}  // namespace

// The one set of functions through which this dialog reads its data and edits the categories. Any
// of them may be empty: each use below tests it first and falls back to an empty list or a
// default, or does nothing.
VT_INSTANCE_STATIQUE(PortsDialogueExtraction, TPortsDialogueExtraction)

TFicheExtractionCours::TFicheExtractionCours(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(Titre), ServicesApplicationToolkit().GetSkinData(1)) {
  // Builds the whole dialog in code. The order counts at the end: Remplir needs the combos, the
  // sites list and the grid to exist, and the size is measured only after it has filled them.
  PreparerFicheDialogue(*this, "FicheExtractionCours");
  QWidget* client = Client();
  // Three columns of criteria, the period across the whole width beneath:
  // a week object needs room for its 52 weeks and its period buttons.
  auto* pile = new QVBoxLayout(client);
  auto* colonnes = new QHBoxLayout;
  // Tight margins: the three columns and a six-day grid fill a 1024-pixel
  // screen.
  pile->setContentsMargins(6, 4, 6, 4);
  colonnes->setSpacing(4);
  pile->addLayout(colonnes, 1);

  // Left: characteristics, states, placement properties.
  auto* gauche = new QVBoxLayout;
  auto* caracteristiques = new QGroupBox(Q(GCaracteristiques), client);
  auto* gc = new QGridLayout(caracteristiques);
  gc->setContentsMargins(5, 5, 5, 5);
  ponderation_ = Nomme(new QComboBox(caracteristiques), "ComboPonderation");
  // The combo is the parent of its delegate because setItemDelegate does not take ownership; the
  // parent link is what frees the delegate.
  ponderation_->setItemDelegate(new TDessinPonderationCombo(ponderation_));
  duree_ = Nomme(new QComboBox(caracteristiques), "ComboDuree");
  // "12h00" typed is not taken for "10h00": a duration not listed is refused.
  FermerSaisieListe(duree_);
  proprietaire_ = Nomme(new QComboBox(caracteristiques), "ComboProprietaire");
  accessible_ = Nomme(new QComboBox(caracteristiques), "ComboAccessibleA");
  int ligne = 0;
  for (auto [texte, combo] : {std::pair{&LPonderation, ponderation_}, std::pair{&LDuree, duree_},
                              std::pair{&LProprietaire, proprietaire_}, std::pair{&LAccessible, accessible_}}) {
    gc->addWidget(new QLabel(Q(*texte) + " :", caracteristiques), ligne, 0);
    combo->setMinimumWidth(120);
    gc->addWidget(combo, ligne++, 1);
  }
  auto* ayant = Nomme(new QLabel(Q(LCoursAyant) + " " + Q(LAuMoins), caracteristiques), "PanelAuMoinsUnProf");
  gc->addWidget(ayant, ligne++, 0, 1, 2);
  // One validator serves both fields and is owned by the dialog. Qt emits returnPressed only when
  // the validator accepts the text, so Enter in an emptied field does not leave it; such a field
  // is later read as 0, meaning no test.
  auto* validation = new QIntValidator(0, 999, this);
  auMoinsProfs_ = Nomme(new QLineEdit("0", caracteristiques), "EditAuMoinsUnProf");
  auMoinsProfs_->setValidator(validation);
  auMoinsClasses_ = Nomme(new QLineEdit("0", caracteristiques), "EditAuMoinsUneClasse");
  auMoinsClasses_->setValidator(validation);
  // Enter validates the count and leaves the field for its group.
  for (QLineEdit* champ : {auMoinsProfs_, auMoinsClasses_})
    connect(champ, &QLineEdit::returnPressed, this, [caracteristiques] { caracteristiques->setFocus(); });
  auMoinsProfs_->setMaximumWidth(50);
  auMoinsClasses_->setMaximumWidth(50);
  gc->addWidget(auMoinsProfs_, ligne, 0);
  gc->addWidget(new QLabel(Q(LProfesseurs), caracteristiques), ligne++, 1);
  gc->addWidget(auMoinsClasses_, ligne, 0);
  gc->addWidget(new QLabel(Q(LDiplomes), caracteristiques), ligne++, 1);
  gauche->addWidget(caracteristiques);

  auto* etat = new QGroupBox(Q(GEtat), client);
  auto* ge = new QGridLayout(etat);
  ge->setContentsMargins(5, 5, 5, 5);
  // The order is shared with the icon table below: the first five boxes are the states and take
  // the five images by index. It also sets the layout, index modulo 4 giving the row and index
  // divided by 4 the column, so box 5 (split courses) lands in row 1 of the second column.
  etats_ = {Case(etat, "CheckBoxPlaces", CPlaces), Case(etat, "CheckBoxVerouilles", CVerrouilles),
            Case(etat, "CheckBoxNonPlaces", CNonPlaces), Case(etat, "CheckBoxEnEchec", CEnEchec),
            Case(etat, "CheckBoxNonPlacable", CNonPlacables), Case(etat, "CheckBoxFractionnes", CFractionnes),
            Case(etat, "CheckBoxNonFractionnes", CNonFractionnes)};
  for (size_t i = 0; i < etats_.size(); ++i) {
    ge->addWidget(etats_[i], int(i % 4), int(i / 4));
    connect(etats_[i], &QCheckBox::clicked, this, [this] { CheckBoxClic(); });
  }
  // Must stay in the order of the first five entries of etats_; the two split boxes have no icon.
  const char* images[] = {"EtatPlace", "VerrouRouge", "EtatNonPlace", "EtatEnEchec", "EtatNonPlacable"};
  for (size_t i = 0; i < std::size(images); ++i) etats_[i]->setIcon(QPixmap::fromImage(ImageColonne(images[i])));
  gauche->addWidget(etat);

  auto* placement = new QGroupBox(Q(GPlacement), client);
  auto* gp = new QGridLayout(placement);
  gp->setContentsMargins(5, 5, 5, 5);
  fixe_ = Case(placement, "CheckBoxFixe", CPlaceFixe);
  fixeMobiles_ = Case(placement, "CheckBoxFixeMobiles", CSeancesMobiles);
  fixeDetermines_ = Case(placement, "CheckBoxFixeDetermines", CSeancesNonMobiles);
  variable_ = Case(placement, "CheckBoxVariable", CPlaceVariable);
  variableMobiles_ = Case(placement, "CheckBoxVariableMobiles", CSeancesMobiles);
  variableCumulables_ = Case(placement, "CheckBoxVariableCumulables", CSeancesCumulables);
  variableDetermines_ = Case(placement, "CheckBoxVariableDetermines", CVariableDetermines);
  // Only the two parent boxes have a grey state, which shows that some of their children are
  // ticked and others not.
  fixe_->setTristate(true);
  variable_->setTristate(true);
  // One column, each place's sessions beneath it and set in: two columns
  // of these texts and the grid's days would not fit a 1024-pixel screen.
  int rangee = 0;
  for (QCheckBox* c : {fixe_, fixeMobiles_, fixeDetermines_, variable_, variableMobiles_, variableCumulables_,
                       variableDetermines_}) {
    // A parent spans both columns from column 0, while a child sits in column 1 behind the
    // 16-pixel minimum of column 0; this makes the indentation.
    const bool parent = c == fixe_ || c == variable_;
    gp->addWidget(c, rangee++, parent ? 0 : 1, 1, parent ? 2 : 1);
  }
  gp->setColumnMinimumWidth(0, 16);
  gp->setVerticalSpacing(2);
  // These vectors are copied into the lambdas, which outlive the constructor; capturing them by
  // reference would leave the handlers with dead locals.
  const std::vector<QCheckBox*> enfantsFixe{fixeMobiles_, fixeDetermines_};
  const std::vector<QCheckBox*> enfantsVariable{variableMobiles_, variableCumulables_, variableDetermines_};
  // The handlers listen to clicked, which Qt emits for a user's action but not for setChecked or
  // setCheckState. The boxes that GroupeTroisEtats changes in turn therefore do not start the
  // handlers again.
  connect(fixe_, &QCheckBox::clicked, this, [this, enfantsFixe] { GroupeTroisEtats(fixe_, enfantsFixe, gardeFixe_, true); });
  connect(variable_, &QCheckBox::clicked, this,
          [this, enfantsVariable] { GroupeTroisEtats(variable_, enfantsVariable, gardeVariable_, true); });
  for (QCheckBox* c : enfantsFixe)
    connect(c, &QCheckBox::clicked, this, [this, enfantsFixe] { GroupeTroisEtats(fixe_, enfantsFixe, gardeFixe_, false); });
  for (QCheckBox* c : enfantsVariable)
    connect(c, &QCheckBox::clicked, this,
            [this, enfantsVariable] { GroupeTroisEtats(variable_, enfantsVariable, gardeVariable_, false); });
  gauche->addWidget(placement);
  colonnes->addLayout(gauche);

  // Middle: subjects and resources, typologies, groupings, sites.
  auto* milieu = new QVBoxLayout;
  auto* matieres = new QGroupBox(Q(GMatieres), client);
  auto* gm = new QVBoxLayout(matieres);
  gm->setContentsMargins(5, 5, 5, 5);
  multi_ = Nomme(new TQLMultiListes(matieres), "MultiListesExtraction");
  multi_->SetListCount(NombreListesRubriques);
  multi_->SetColCount(2);
  // Any existing columns are removed first so that the two added here are the only ones: the text,
  // then a narrow one as wide as the scroll bar.
  multi_->SupprimerColonnes();
  multi_->AjouterColonne("1", LargeurRubrique, ModifierRubrique, DessinerRubrique, DessinerTitreRubriques,
                         DessinerTitreRubriques);
  multi_->AjouterColonne("2", multi_->LargeurAscenseur(), ModifierRubrique, nullptr, DessinerTitreRubriques,
                         DessinerTitreRubriques);
  multi_->setFixedWidth(LargeurRubrique + multi_->LargeurAscenseur() + 3);
  // Remembers the last row chosen and its list, numbered from 1, with 0 for no row.
  // SupprimerLigneRubrique falls back on this pair when the list no longer reports a selection.
  multi_->SurSelection = [this](TQLSkinListe* l) {
    listeChoisie_ = multi_->IndiceListe(l);
    ligneChoisie_ = l->NombreSelections() > 0 ? int32_t(l->LigneSelectionnee(1)) : 0;
  };
  multi_->SurSuppression = [this](TQLSkinListe* l) { SupprimerLigneRubrique(multi_->IndiceListe(l)); };
  gm->addWidget(multi_, 1);
  auMoinsUne_ = Nomme(new QRadioButton(Q(RAuMoinsUne) + " " + Q(RRessource), matieres), "BtnRadioAuMoinsUneRessource");
  toutes_ = Nomme(new QRadioButton(Q(RToutes), matieres), "BtnRadioToutesLesRessources");
  auMoinsUne_->setChecked(true);
  gm->addWidget(auMoinsUne_);
  gm->addWidget(toutes_);
  milieu->addWidget(matieres, 1);
  // Typologies, groupings and sites: each a skinned list whose rows a click
  // chooses or lets go; the sites' second "Aucun" (in red) stands for the
  // courses whose sites disagree.
  auto liste = [&](const TChaineRessource& titre, const char* nom, TListeChoixExtraction& choix,
                   std::set<uint32_t>& ensemble) {
    auto* g = new QGroupBox(Q(titre), client);
    choix.liste = Nomme(new TQLSkinListe(g), nom);
    choix.liste->setFixedHeight(80);
    TModeleListeCochee modele;
    modele.titre = Q(ExtCr_Nom);
    // The model's functions keep references to choix and ensemble, which are members of the dialog
    // at each call of this lambda. Passing a local list or set would leave them dangling. Entries
    // are numbered from 1 and the rows from 0, hence e - 1.
    modele.choisie = [this, &choix, &ensemble](int32_t e) {
      const TLigneChoixExtraction& l = choix.lignes[size_t(e - 1)];
      return l.incoherents ? sitesIncoherents_ : ensemble.count(l.numero) > 0;
    };
    // A click flips the entry. erase returns 0 when the number was not in the set, and only then
    // is it inserted; otherwise the erase was the whole work. The special sites row flips its own
    // flag, because its number 0 is already used by the ordinary "Aucun".
    modele.basculer = [this, &choix, &ensemble](int32_t e) {
      const TLigneChoixExtraction& l = choix.lignes[size_t(e - 1)];
      if (l.incoherents) sitesIncoherents_ = !sitesIncoherents_;
      else if (!ensemble.erase(l.numero)) ensemble.insert(l.numero);
    };
    // The sitesIncoherents_ row is the only one drawn in red, as both "Aucun" rows have the same
    // text.
    modele.dessiner = [&choix](QPainter& p, int32_t e, const QRect& rect) {
      const TLigneChoixExtraction& l = choix.lignes[size_t(e - 1)];
      if (l.incoherents) p.setPen(Qt::red);
      p.drawText(rect.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, l.texte);
    };
    // The checked-list behaviour is created before any row is given:
    // TListeChoixExtraction::Remplir calls it to set the number of entries.
    choix.cochee = std::make_unique<TListeCochee>(choix.liste, std::move(modele));
    auto* gl = new QVBoxLayout(g);
    gl->setContentsMargins(5, 5, 5, 5);
    gl->addWidget(choix.liste);
    milieu->addWidget(g);
  };
  liste(GTypologie, "ListeTypologie", typologies_, typologiesChoisies_);
  liste(GRegroupement, "ListeRegroupementCours", regroupements_, regroupementsChoisis_);
  liste(LSites, "ListeSite", sites_, sitesChoisis_);
  // The name is given to the group box, the list's parent, because Remplir shows or hides the
  // whole box with its title and not the list alone.
  sites_.liste->parentWidget()->setObjectName("PanelFenetreSite");
  colonnes->addLayout(milieu);

  // Right: the period and the place grid, the buttons.
  auto* droite = new QVBoxLayout;
  periodeTexte_ = Nomme(new QLabel(client), "LabelPeriode");
  pile->addWidget(periodeTexte_);
  // The period in its week-domain object: the calendars' period buttons on
  // the right, each week's dates as its hint.
  objetDomaine_ = CreerPeriodeExtraction(client, [this](uint64_t semaines) { SetPeriode(semaines); });
  domaine_ = objetDomaine_->Domaine(1);
  pile->addWidget(objetDomaine_);
  auto* choixPlage = Nomme(new QLabel(Q(LChoixPlage), client), "LabelChoixPlages");
  droite->addWidget(choixPlage);
  // The program's day grid: a press on a cell starts a rectangle of places,
  // the cell the mouse is over its other corner, the release ends it.
  grille_ = Nomme(new TQLCustomGrille(client), "GrilleExtraction");
  grille_->OnDrawCell = [this](QWidget*, int32_t c, int32_t r, const QRect& rect) { DessinerCellule(c, r, rect); };
  // A press starts a rectangle only with the left button and on a real cell; negative coordinates
  // are not cells of the days and places.
  grille_->SurGrilleMouseDown = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                       TCoordonneeGrille c) {
    if (b == Qt::LeftButton && c.Col >= 0 && c.Row >= 0) PresserCellule(c.Col, c.Row);
  };
  // Moves are passed on whether a button is held or not; GlisserVers ignores them as long as no
  // anchor is set.
  grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    if (c.Col >= 0 && c.Row >= 0) GlisserVers(c.Col, c.Row);
  };
  // The cell is not checked here, so a release outside the cells still ends the drag and clears
  // the anchor.
  grille_->SurGrilleMouseUp = [this](QObject*, Qt::MouseButton b, Qt::KeyboardModifiers, int32_t, int32_t,
                                     TCoordonneeGrille) {
    if (b == Qt::LeftButton) Relacher();
  };
  droite->addWidget(grille_, 1);
  chevauchant_ = Nomme(new QRadioButton(Q(RChevauchant), client), "RBChevauchePlage");
  dansPlage_ = Nomme(new QRadioButton(Q(RDansPlage), client), "RBDansPlage");
  chevauchant_->setChecked(true);
  droite->addWidget(chevauchant_);
  droite->addWidget(dansPlage_);
  depuisListe_ = Case(client, "BtnDepuisListeCrs", CDepuisListe);
  droite->addWidget(depuisListe_);
  auto* boutons = new QHBoxLayout;
  auto bouton = [&](const TChaineRessource& texte, const char* nom, int tag) {
    auto* b = new QPushButton(Q(texte), client);
    b->setObjectName(nom);
    b->setProperty(ProprieteTag, tag);
    boutons->addWidget(b);
    return b;
  };
  // The enum values are stored as tags and cast back in BtnExtraireClick. The cancel button's -1
  // is no mode and never reaches that cast, since it is connected to done alone.
  extraire_ = bouton(BExtraire, "BtnExtraire", ME_Remplacer);
  ajouter_ = bouton(BAjouter, "BtnAjouter", ME_Ajouter);
  enlever_ = bouton(BEnlever, "BtnEnlever", ME_Enlever);
  annuler_ = bouton(BAnnuler, "BtnAnnuler", -1);
  for (QPushButton* b : {extraire_, ajouter_, enlever_})
    connect(b, &QPushButton::clicked, this, [this, b] { BtnExtraireClick(b); });
  // Cancelling ends with result 2 and leaves the extraction and the held criteria untouched; the
  // three extraction buttons end with 1.
  connect(annuler_, &QPushButton::clicked, this, [this] { done(2); });
  droite->addLayout(boutons);
  colonnes->addLayout(droite, 1);

  Remplir();
  // As large as its controls ask, every text whole.
  const QSize besoin = pile->totalMinimumSize();
  // 900 by 640 is a floor, not a fixed size: a layout that needs 960 by 600 gives a client area of
  // 960 by 640.
  SetClientSize(std::max(900, besoin.width()), std::max(640, besoin.height()));
}

// The constructor and destructor are defaulted here, where TListeCochee is a complete type;
// destroying the unique_ptr that holds it requires this.
TListeChoixExtraction::TListeChoixExtraction() = default;
TListeChoixExtraction::~TListeChoixExtraction() = default;

void TListeChoixExtraction::Remplir(std::vector<TLigneChoixExtraction> l) {
  // The rows are replaced before the count is announced, because the list's functions index lignes
  // with the entry number and must find a row for each entry counted.
  lignes = std::move(l);
  cochee->SetNombre(int32_t(lignes.size()));
}

std::vector<std::string> TitresJoursExtraction(uint64_t semaines, int32_t largeur, const QFont& police) {
  // Tries the date formats from the longest to the shortest and keeps the first whose titles all
  // fit in the width less 4 pixels, so that all days share one format. If even "ddd" is too wide
  // it is kept all the same. Without the Jours function the result is empty, which is why
  // InitialiserGrilleExtraction tests it before calling.
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  if (!p.Jours) return {};
  const QFontMetrics mesure(police);
  const auto tient = [&](const std::vector<std::string>& titres) {
    return std::all_of(titres.begin(), titres.end(), [&](const std::string& t) {
      return mesure.horizontalAdvance(QString::fromStdString(t)) <= largeur - 4;
    });
  };
  // The whole month, then its abbreviation, then the month's number; the
  // day's name alone at the last.
  std::vector<std::string> titres;
  for (const char* format : {"ddd dd MMMM", "ddd dd MMM", "ddd dd/MM", "ddd"}) {
    titres = p.Jours(semaines, format);
    if (tient(titres)) break;
  }
  return titres;
}

void TFicheExtractionCours::Remplir() {
  // Runs once, at the end of the constructor. Entry 0 of each combo is blank and stands for no
  // test, and CriteresDesControles relies on it.
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  ponderation_->addItem(QString(), 0u);
  if (p.Ponderations)
    for (const auto& [n, texte] : p.Ponderations()) AjouterPonderationCombo(*ponderation_, n, texte);
  duree_->addItem(QString());
  // The durations are added in order from 1 place up to a whole day, so the index in the combo is
  // the duration in places: the third entry after the blank one means 3 places. Inserting or
  // sorting entries would break that reading.
  const uint32_t places = p.PlacesParJour ? p.PlacesParJour() : PlacesParJour();
  for (uint32_t i = 1; i <= places; ++i)
    duree_->addItem(QString::fromStdString(p.LibelleHeure ? p.LibelleHeure(2 * i) : std::to_string(i)));
  proprietaire_->addItem(QString());
  accessible_->addItem(QString());
  if (p.Utilisateurs)
    for (const std::string& login : p.Utilisateurs()) {
      proprietaire_->addItem(QString::fromStdString(login));
      // The supervisor is left out of the accessible-to combo.
      if (login != "SPR") accessible_->addItem(QString::fromStdString(login));
    }
  // Without sites the whole group is hidden and its list stays empty, so no site can be chosen and
  // the criteria carry no site test from it.
  const bool avecSites = p.Sites && !p.Sites().empty();
  sites_.liste->parentWidget()->setVisible(avecSites);
  if (avecSites) {
    // Asking for the "Aucun" row guarantees that there is a first row, so begin() + 1 is a valid
    // position. The resulting order is "Aucun" for courses without a site, the red "Aucun" for
    // sites that disagree, then the sites.
    std::vector<TLigneChoixExtraction> lignes = LignesChoix(p.Sites(), true);
    lignes.insert(lignes.begin() + 1, TLigneChoixExtraction{0, Q(LAucun), true});
    sites_.Remplir(std::move(lignes));
  }
  InitialiserGrille();
}

uint32_t InitialiserGrilleExtraction(TQLCustomGrille& grille, uint64_t semaines) {
  // Sets the titles and measures of the grid it is given and returns the number of places per day,
  // from which callers compute place numbers. It keeps no state of the dialog.
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // The working days' titles over the weeks (dated when they are one week),
  // each hour's time of day on the line its first place starts.
  const std::vector<std::string> jours =
      p.Jours ? TitresJoursExtraction(semaines, TypeMesuresGrilleJours{}.largeurCellule, grille.font())
              : TitresJoursOuvres(false);
  const uint32_t places = p.PlacesParJour ? p.PlacesParJour() : PlacesParJour();
  QStringList titresJours, titresHeures;
  for (const std::string& jour : jours) titresJours << QString::fromStdString(jour);
  const std::vector<std::string> heures = TitresPlacesJournee();
  // There may be fewer hour titles than places; the remaining lines then get an empty title so
  // that there is still one title per place.
  for (uint32_t r = 0; r < places; ++r)
    titresHeures << (r < heures.size() ? QString::fromStdString(heures[r]) : QString());
  // Every day and every place in view: 78 x 20 pixels a cell at the least,
  // a bar to scroll the places when the dialog is lower than they need.
  TypeMesuresGrilleJours mesures;
  mesures.placesParHeure = int32_t(PlacesParHeure());
  InitialiserGrilleJours(grille, titresJours, titresHeures, mesures);
  grille.setFixedWidth(LargeurGrilleJours(grille, mesures));
  // At least 1 is returned because this number multiplies the day: with 0, the same place on every
  // day would have the same number.
  return std::max<uint32_t>(places, 1);
}

void TFicheExtractionCours::InitialiserGrille() {
  // placesParJour_ must come from the same call that lays out the grid, since drawing and
  // selection both turn a cell into day x placesParJour_ + place.
  placesParJour_ = InitialiserGrilleExtraction(*grille_, periode_);
  grille_->Rafraichir();
}

void TFicheExtractionCours::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  // The sheet steps aside; its courses are shown again when the dialog ends.
  if (PortAffichagesCours().MasquerFicheCours) PortAffichagesCours().MasquerFicheCours();
  // Notes the courses of the sheet now, because hideEvent refreshes exactly this list when the
  // dialog goes away.
  coursFiche_.clear();
  SelectionnerCoursFicheTableau(coursFiche_);
  // Each showing starts without typologies, groupings nor counts.
  typologiesChoisies_.clear();
  regroupementsChoisis_.clear();
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  typologies_.Remplir(LignesChoix(p.Typologies ? p.Typologies() : TPortsDialogueExtraction::TLignes{}, false));
  regroupements_.Remplir(LignesChoix(p.Regroupements ? p.Regroupements() : TPortsDialogueExtraction::TLignes{}, true));
  auMoinsProfs_->setText("0");
  auMoinsClasses_->setText("0");
  // The choice between overlapping and fully inside means something only when places are chosen,
  // so the two buttons stay grey until Relacher finds a place in the set.
  chevauchant_->setEnabled(!plages_.empty());
  dansPlage_->setEnabled(!plages_.empty());
  objetDomaine_->SetDatePremierJour(TTempsVT::PremiereDate());
  ParametrerCalendriersObjet(*objetDomaine_);
  // The calendars button opens the calendars' page, then keeps the chosen
  // calendar; a click while a criteria entry runs does nothing.
  BrancherBoutonCalendriers(*objetDomaine_, true);
  // The new handler keeps a copy of the one already in place and calls it, so this must come after
  // BrancherBoutonCalendriers; done the other way round, the test for a running entry would not
  // guard the click.
  objetDomaine_->SurClickBoutonCalendrier2 = [clic = objetDomaine_->SurClickBoutonCalendrier2](QObject* o) {
    if (!TesterSaisieEnCours()) clic(o);
  };
  // The locked weeks show as locked in the period.
  const auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
  domaine_->SetDomaineVerrouille(verrouillees ? verrouillees() : TypeDomaineHebdomadaire{});
  const TPortsExtractionCours& px = PortsExtractionCours();
  // Each showing starts from the user's current weeks, or from all the weeks when no function
  // gives them. SetPeriode also redraws the day titles for that period.
  SetPeriode(px.SemainesUtilisateur ? px.SemainesUtilisateur() : TypeDomaineHebdomadaire::MasqueSemaines);
  ActualiserRubriques();
}

void TFicheExtractionCours::hideEvent(QHideEvent* e) {
  TQLSkinFormArrondie::hideEvent(e);
  // Runs however the dialog was closed, after a cancel as well, so the sheet's courses and the
  // course list are brought up to date in both cases.
  if (PortsExtractionCours().ActualiserAffichages) PortsExtractionCours().ActualiserAffichages(coursFiche_);
  if (PortsExtractionCours().ActualiserListeCours) PortsExtractionCours().ActualiserListeCours();
}

void TFicheExtractionCours::done(int resultat) {
  // Result codes pass through here, and while an entry is being typed the call is ignored: the
  // dialog stays open and nothing is closed over the unfinished entry.
  if (TesterSaisieEnCours()) return;
  TQLSkinFormArrondie::done(resultat);
}

// Searches all descendants by object name and gives null for an unknown one. The callers here use
// the result without testing it, so the names must stay those given in the constructor.
QCheckBox* TFicheExtractionCours::CheckBox(const char* nom) const { return findChild<QCheckBox*>(nom); }

QPushButton* TFicheExtractionCours::Bouton(TypeModeExtraction mode) const {
  switch (mode) {
    case ME_Remplacer: return extraire_;
    case ME_Ajouter: return ajouter_;
    case ME_Enlever: return enlever_;
  }
  return nullptr;
}

void TFicheExtractionCours::SetPeriode(uint64_t semaines) {
  // Single point where the period changes, from the week object or from showEvent. It keeps
  // periode_, the week object, the label and the grid's titles in step, and drops bits outside the
  // weeks.
  periode_ = semaines & TypeDomaineHebdomadaire::MasqueSemaines;
  // Writes to the week object only when it shows something else, so a change that came from the
  // object itself is not written back to it.
  if (domaine_->Domaine().Semaines() != periode_)
    domaine_->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(periode_));
  // The text comes from the resource with its %d; with weeks 3 to 5 chosen the label ends in "3
  // semaine(s)".
  QString texte = QString::fromStdString(LSemaines.Texte());
  texte.replace("%d", QString::number(NombreSemaines(periode_)));
  periodeTexte_->setText(Q(LPeriode) + " : " + texte);
  // The days' titles follow the period; the chosen places stay.
  if (grille_) InitialiserGrille();
}

void TFicheExtractionCours::ActualiserRessources() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // With zero or one resource, "at least one" and "all" would give the same courses, so both
  // buttons are greyed. Their tick is left as it is, and CriteresDesControles ignores it while
  // they are disabled.
  const size_t n = p.RessourcesChoisies ? p.RessourcesChoisies().size() : 0;
  auMoinsUne_->setEnabled(RadiosRessourcesActifs(n));
  toutes_->setEnabled(RadiosRessourcesActifs(n));
}

void TFicheExtractionCours::ActualiserRubriques() {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // Reads all the categories again rather than patching one, as an edit in one may change another.
  // Lists are numbered from 1 on the panel and from 0 in the port and in rubriques_, hence the i -
  // 1.
  rubriques_.assign(size_t(NombreListesRubriques), {});
  for (int32_t i = 1; i <= NombreListesRubriques; ++i) {
    if (p.Rubriques) rubriques_[size_t(i - 1)] = p.Rubriques(uint8_t(i - 1));
    multi_->SetNombreLignes(i, int32_t(rubriques_[size_t(i - 1)].size()));
  }
  // The panel shares its height among the lists' rows, not their titles:
  // it is given the height of every title and row, up to seventeen rows.
  int32_t lignes = 0;
  for (const auto& l : rubriques_) lignes += 1 + int32_t(l.size());
  // lignes counts the 7 titles plus the rows. With 5 rows it is 12, so the height is 13 rows; with
  // no row, 7 + 1 is raised to 9; with 30 rows it stops at 18, each row counting one pixel more
  // for its line.
  multi_->setMinimumHeight(std::clamp(lignes + 1, 9, 18) * (multi_->DefaultRowHeight() + 1));
  multi_->Deselectionner();
  // Row numbers may point to another entry after the reload, so the remembered choice is dropped,
  // and a later deletion cannot hit the wrong row.
  listeChoisie_ = ligneChoisie_ = 0;
  multi_->Disposer();
  multi_->Invalider();
  ActualiserRessources();
}

// Checked access for drawing and deletion. Rows start at 1 because row 0 is the title; anything
// outside the rows gives null. The pointer goes into rubriques_ and is valid only until the next
// ActualiserRubriques.
const TypeLigneRubriqueExtraction* TFicheExtractionCours::LigneRubrique(int32_t liste, int32_t ligne) const {
  if (liste < 1 || size_t(liste) > rubriques_.size() || ligne < 1) return nullptr;
  const auto& lignes = rubriques_[size_t(liste - 1)];
  return size_t(ligne) <= lignes.size() ? &lignes[size_t(ligne - 1)] : nullptr;
}

void TFicheExtractionCours::ModifierLigneRubrique(int32_t liste, int32_t ligne) {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  // Row 0 is accepted here, unlike in LigneRubrique: it is the title, through which an entry is
  // added.
  if (liste < 1 || liste > NombreListesRubriques || ligne < 0 || !p.ModifierRubrique) return;
  TQLMListe* l = multi_->Liste(liste);
  // The list's rectangle in screen coordinates, given to the port so that it can place what it
  // opens next to that list.
  const QRect ancre(l->mapToGlobal(QPoint(0, 0)), l->size());
  p.ModifierRubrique(uint8_t(liste - 1), uint32_t(ligne), ancre);
  ActualiserRubriques();
}

void TFicheExtractionCours::SupprimerLigneRubrique(int32_t liste) {
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  TQLMListe* l = multi_->Liste(liste);
  // The row selected in that list, else the one last chosen there.
  int32_t ligne = l && l->NombreSelections() > 0 ? int32_t(l->LigneSelectionnee(1)) : 0;
  if (ligne == 0 && liste == listeChoisie_) ligne = ligneChoisie_;
  // LigneRubrique refuses row 0 and rows past the end, so the title is never passed to the port as
  // an entry to remove.
  if (!l || !LigneRubrique(liste, ligne) || !p.RetirerRubrique) return;
  p.RetirerRubrique(uint8_t(liste - 1), uint32_t(ligne));
  ActualiserRubriques();
  RedessinerGrille();
}

// Places of the grid apply to courses that have a place, so they are dropped once neither placed
// nor locked courses are asked for. PresserCellule keeps the other side of this rule.
void TFicheExtractionCours::CheckBoxClic() {
  if (!CheckBox("CheckBoxPlaces")->isChecked() && !CheckBox("CheckBoxVerouilles")->isChecked()) {
    plages_.clear();
    RedessinerGrille();
  }
}

void TFicheExtractionCours::GroupeTroisEtats(QCheckBox* parent, const std::vector<QCheckBox*>& enfants, bool& garde,
                                             bool depuisParent) {
  // The guard blocks a nested call while the boxes of the group are being changed; each group has
  // its own, so the fixed and variable groups do not block each other.
  if (garde) return;
  garde = true;
  if (depuisParent) {
    // A grey state reached by a click turns into ticked.
    const bool coche = parent->checkState() != Qt::Unchecked;
    parent->setCheckState(coche ? Qt::Checked : Qt::Unchecked);
    for (QCheckBox* c : enfants) c->setChecked(coche);
  } else {
    uint32_t cochees = 0;
    for (QCheckBox* c : enfants) cochees += c->isChecked() ? 1 : 0;
    // With the three children of the variable place, 0 ticked gives an empty parent, 1 or 2 a grey
    // one and 3 a ticked one.
    const uint8_t e = EtatParent(cochees, uint32_t(enfants.size()));
    parent->setCheckState(e == 2 ? Qt::Checked : e == 1 ? Qt::PartiallyChecked : Qt::Unchecked);
  }
  garde = false;
}

void TFicheExtractionCours::PresserCellule(int32_t jour, int32_t place) {
  // Starts a drag. The set is saved as it was, and each move recomputes the rectangle from that
  // copy, so making the rectangle smaller gives back the places it no longer covers.
  const uint32_t parJour = placesParJour_;
  jourAncre_ = jour;
  placeAncre_ = place;
  plagesAuDepart_ = plages_;
  // The first cell decides for the whole drag: pressing a free cell adds places, pressing a chosen
  // one removes them. With 20 places a day, day 2 and place 5 make number 45.
  choisir_ = !plages_.count(uint32_t(jour) * parJour + uint32_t(place));
  QCheckBox* places = CheckBox("CheckBoxPlaces");
  QCheckBox* verrouilles = CheckBox("CheckBoxVerouilles");
  // Choosing places requires placed or locked courses, so both boxes are ticked when neither is.
  // setChecked does not emit clicked, so CheckBoxClic does not run in between and clear the
  // places.
  if (!places->isChecked() && !verrouilles->isChecked()) {
    places->setChecked(true);
    verrouilles->setChecked(true);
  }
  // Applies the one-cell rectangle at once, so a plain click without any move already changes its
  // cell.
  GlisserVers(jour, place);
}

void TFicheExtractionCours::GlisserVers(int32_t jour, int32_t place) {
  // A negative anchor day means that no drag is under way; Relacher puts it back to -1.
  if (jourAncre_ < 0) return;
  plages_ = AppliquerRectangle(plagesAuDepart_, jourAncre_, placeAncre_, jour, place, placesParJour_, choisir_);
  RedessinerGrille();
}

void TFicheExtractionCours::Relacher() {
  jourAncre_ = placeAncre_ = -1;
  // The two buttons are only switched on here, once the drag has left at least one place chosen.
  if (!plages_.empty()) {
    chevauchant_->setEnabled(true);
    dansPlage_->setEnabled(true);
  }
}

void TFicheExtractionCours::RedessinerGrille() { grille_->Rafraichir(); }

void TFicheExtractionCours::DessinerCellule(int32_t jour, int32_t place, const QRect& r) {
  QPainter* p = grille_->Canvas();
  // Negative coordinates are the title cells, which have no place number; converted to unsigned
  // they would give a meaningless one.
  if (!p || jour < 0 || place < 0) return;
  // The other cells keep the grid's colour.
  if (plages_.count(uint32_t(jour) * placesParJour_ + uint32_t(place))) p->fillRect(r, CouleurPlageChoisie);
}

TypeCriteresExtractionCours TFicheExtractionCours::CriteresDesControles() const {
  // Starts from the criteria held between openings and overwrites them field by field with the
  // controls. The mode is the one left for BtnExtraireClick to set from the button pressed.
  TypeCriteresExtractionCours k = CriteresExtractionCours();
  k.places = CheckBox("CheckBoxPlaces")->isChecked();
  k.verrouilles = CheckBox("CheckBoxVerouilles")->isChecked();
  k.nonPlaces = CheckBox("CheckBoxNonPlaces")->isChecked();
  k.enEchec = CheckBox("CheckBoxEnEchec")->isChecked();
  k.nonPlacables = CheckBox("CheckBoxNonPlacable")->isChecked();
  k.peres = CheckBox("CheckBoxFractionnes")->isChecked();
  k.simples = CheckBox("CheckBoxNonFractionnes")->isChecked();
  // A group's parent is unticked only when none of its children is, so the two parents are enough
  // to know whether any placement box is ticked.
  const bool critere = fixe_->checkState() != Qt::Unchecked || variable_->checkState() != Qt::Unchecked;
  k.fixeDetermines = fixeDetermines_->isChecked();
  k.fixeMobiles = fixeMobiles_->isChecked();
  k.variableDetermines = variableDetermines_->isChecked();
  k.variableMobiles = variableMobiles_->isChecked();
  k.variableCumulables = variableCumulables_->isChecked();
  // With no placement box ticked, every kind is accepted and so are courses without a placement
  // criterion. As soon as one is ticked, only the ticked kinds remain and the courses without a
  // criterion are left out.
  k.sansCriterePlacement = !critere;
  if (!critere)
    k.fixeDetermines = k.fixeMobiles = k.variableDetermines = k.variableMobiles = k.variableCumulables = true;
  // Settles the empty choices for the states and the split boxes: leaving them all unticked means
  // no restriction, not an extraction without result.
  AppliquerChoixVides(k);
  k.periode = periode_;
  k.plages = plages_;
  k.entierementDansPlage = dansPlage_->isChecked();
  // The index is the number of places, 0 for the blank entry. currentIndex is -1 when nothing is
  // selected, and converting that to unsigned would give a huge duration, hence the max.
  k.duree = uint32_t(std::max(duree_->currentIndex(), 0));
  k.ponderation = ponderation_->currentData().toUInt();
  k.avecProprietaire = proprietaire_->currentIndex() > 0;
  // The login is read from the text and not from the index, because the two user combos do not
  // hold the same entries: the supervisor is missing from the second.
  if (k.avecProprietaire) k.proprietaire.DepuisChaine(proprietaire_->currentText().toStdString());
  k.avecAccessibleA = accessible_->currentIndex() > 0;
  if (k.avecAccessibleA) k.accessibleA.DepuisChaine(accessible_->currentText().toStdString());
  k.typologies = typologiesChoisies_;
  k.regroupements = regroupementsChoisis_;
  // toUInt gives 0 for an empty field, which is the same as asking for no minimum.
  k.auMoinsProfesseurs = auMoinsProfs_->text().toUInt();
  k.auMoinsClasses = auMoinsClasses_->text().toUInt();
  k.sites = sitesChoisis_;
  k.sitesIncoherents = sitesIncoherents_;
  const TPortsDialogueExtraction& p = PortsDialogueExtraction();
  k.matieres = p.MatieresChoisies ? p.MatieresChoisies() : std::set<uint32_t>{};
  k.ressources = p.RessourcesChoisies ? p.RessourcesChoisies() : std::set<uint32_t>{};
  // A button may still be ticked from when two resources were chosen; once greyed, its tick no
  // longer counts.
  k.toutesLesRessources = toutes_->isEnabled() && toutes_->isChecked();
  k.depuisExtraits = depuisListe_->isChecked();
  const TPortsExtractionCours& px = PortsExtractionCours();
  if (px.SemainesUtilisateur) k.semainesUtilisateur = px.SemainesUtilisateur();
  return k;
}

void TFicheExtractionCours::BtnExtraireClick(QAbstractButton* bouton) {
  TypeCriteresExtractionCours k = CriteresDesControles();
  k.mode = TypeModeExtraction(bouton->property(ProprieteTag).toInt());
  for (QPushButton* b : {extraire_, ajouter_, enlever_}) b->setEnabled(false);
  // The criteria are stored before the extraction runs, so the held ones already match the request
  // being carried out, its mode included.
  CriteresExtractionCours() = k;
  ExtraireCoursSelonCriteres(k);
  // The question comes after the extraction: a "no" keeps the user's weeks.
  TPortsExtractionCours& px = PortsExtractionCours();
  // Without a function for the user's weeks all weeks are taken, so no period can exceed them and
  // no question is asked.
  const uint64_t semaines = px.SemainesUtilisateur ? px.SemainesUtilisateur() : TypeDomaineHebdomadaire::MasqueSemaines;
  // The weeks are extended, never reduced: with weeks 1 to 10 shown and a period of weeks 8 to 12,
  // weeks 11 and 12 lie outside, and a yes makes the user's weeks 1 to 12.
  if (PeriodeHorsSemaines(k.periode, semaines) && px.Confirmer && px.Confirmer(QPeriode.Texte()) &&
      px.ChangerSemainesUtilisateur)
    px.ChangerSemainesUtilisateur(semaines | k.periode);
  done(1);
}

QPoint PositionFicheExtraction(const QSize& fiche, int32_t largeurFenetrePrincipale, const QRect& ecran) {
  // Centres the dialog on the screen area. A 900 by 640 dialog on a 1920 by 1080 area starting at
  // 0, 0 goes to 510, 220; when the main window is at most 640 wide it goes to 510, 0.
  const int x = ecran.left() + (ecran.width() - fiche.width()) / 2;
  // A main window of the smallest width leaves no room to centre the dialog.
  if (largeurFenetrePrincipale <= 640) return {x, ecran.top()};
  return {x, ecran.top() + (ecran.height() - fiche.height()) / 2};
}

void DefinirExtractionCours() {
  // The dialog lives only for this call, so unticked boxes and empty sets are the starting point
  // each time. Its constructor has already set its size, which the position needs, and exec
  // returns once the dialog has closed.
  TFicheExtractionCours fiche;
  const QScreen* ecran = QGuiApplication::primaryScreen();
  // Without a screen to ask, a 1024 by 768 area is assumed so that a position can still be
  // computed.
  const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
  fiche.move(PositionFicheExtraction(fiche.size(), RectangleFenetrePrincipale().width(), zone));
  fiche.exec();
}

}  // namespace vt
