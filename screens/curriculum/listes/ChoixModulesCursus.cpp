/*
 * Shows a modal dialog of the modules that can still be offered to the selected cursus and adds
 * the ticked ones to each cursus. Remplir builds lignes_, the whole tree on levels 1 to 3;
 * Actualiser derives montrees_, the indexes of the lines on show, and sizes the list. Painting,
 * ticking and folding start from a shown row and reach the line through montrees_. Ticks are held
 * in the level 1 lines, so a rebuild loses them unless they are saved and put back, as Permuter
 * does.
 */
#include "screens/curriculum/listes/ChoixModulesCursus.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/Patience.h"
#include "screens/curriculum/rules/LignesMontrees.h"
#include "screens/selection/FicheSelection.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/curriculum/listes/OutilsContenu.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

inline const TChaineRessource ChoixModules_Module{"SupConstModule", "Module"};
inline const TChaineRessource ChoixModules_Matiere{"SupConstMatière2", "Matière"};
inline const TChaineRessource ChoixModules_Type{"SupConstType1", "Type"};
inline const TChaineRessource ChoixModules_Duree{"SupConstDurée", "Durée"};
inline const TChaineRessource ChoixModules_Annuler{"SupConstAnnuler", "Annuler"};
inline const TChaineRessource ChoixModules_Valider{"SupConstValider", "Valider"};

// The candidate modules in the label order of the module table.
std::vector<TModuleContenu> ModulesCandidats() {
  std::vector<uint32_t> modules;
  // The walk passes no argument: at each step the module is the current record of the module
  // index, so its number has to be read inside the callback.
  ParcourirModules([&modules] {
    modules.push_back(XiArticleCourant(XiModule));
    return false;
  });
  return ContenuDesModules(modules);
}

}  // namespace

// The three vectors are stored once and only read afterwards. Each Remplir filters against them,
// so the offer reflects what the cursus held when the dialog opened.
TFicheListeSelectionCursus::TFicheListeSelectionCursus(QWidget* parent, std::vector<uint32_t> cursus,
                                                       std::vector<TLigneContenuModules> horsModules,
                                                       std::vector<TLigneModulesCursus> modules)
    : TQLSkinFormArrondie(parent, Q(EcrLstSelectionCursusTitre), ServicesApplicationToolkit().GetSkinData(1)),
      cursus_(std::move(cursus)),
      horsModules_(std::move(horsModules)),
      modules_(std::move(modules)) {
  PreparerFicheDialogue(*this, "FicheListeSelectionCursus");
  auto* colonne = new QVBoxLayout(Client());
  // The permutation button stands in the left margin, before the titles.
  colonne->setContentsMargins(10, 0, 0, 4);
  liste_ = new TQLSkinListe(Client());
  liste_->setObjectName("ListeSelectionCursus");
  TKvdStringList* l = liste_->Liste();
  l->SetFixedRows(1);
  l->SetDefaultRowHeight(18);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goHorzLine, TListOption::goFixedVertLine,
                 TListOption::goVertLine});
  // `aRow` counts the title row: with one fixed row, grid row 4 is montrees_[3].
  const auto ligne = [this](int32_t aRow) {
    return LigneMontree(lignes_, montrees_, aRow - liste_->Liste()->FixedRows());
  };
  // `quoi` says what a column shows: 0 the tick, 1 the module, 2 the subject, 3 the type, 4 the
  // duration. It is captured by value and the callback ignores the column number it receives, so
  // painting does not depend on where the column stands.
  const auto declarer = [this, ligne](const char* id, int32_t largeur, const QString& titre, int32_t quoi) {
    auto* c = new TInfoColonneCallbacks(TypeChaineCourte30::De(id), largeur, quoi, titre);
    if (titre.isEmpty()) {
      TitreCocheChoix(*c);
    } else {
      c->ProcDessinerTitre = DessinerTitreLibelle;
    }
    c->SurDessinerCellule = [this, ligne, quoi](TKvdCustomAbstractList* liste, int32_t, int32_t aRow,
                                                const QRect& rect, TListKvdDrawState etat) {
      QPainter* p = liste->Canvas();
      const TLigneModulesCursus* l = ligne(aRow);
      if (!p || !l) return;
      if (quoi == 0) {
        if (l->Niveau == 1) DessinerCocheChoix(*p, rect, l->Coche);
        return;
      }
      // Subject and type stand where the permutation put them: the line's
      // second and third labels follow the display order.
      const int32_t rang = quoi == 2 ? (parMatiere_ ? 2 : 3) : quoi == 3 ? (parMatiere_ ? 3 : 2) : quoi;
      p->save();
      if (l->Niveau < 3) {
        QFont f = p->font();
        f.setBold(true);
        p->setFont(f);
      }
      if (l->Niveau == 1 && !etat.Contient(TListKvdDrawStateItem::gdSelected))
        p->fillRect(rect, VersQColor(TQLSkinListe::CouleurNiveau(liste, 1)));
      // What repeats the line's group is grey.
      if (!etat.Contient(TListKvdDrawStateItem::gdSelected) && rang < l->Niveau && rang < 3 && l->Niveau > 1)
        p->setPen(QColor(128, 128, 128));
      QString texte;
      if (rang == 1) texte = Q(l->Libelle1);
      else if (rang == 2) texte = Q(l->Libelle2);
      else if (rang == 3) texte = Q(l->Libelle3);
      else texte = Q(TexteDureeModulesCursus(l->Duree, l->Niveau));
      p->drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | (quoi == 4 ? Qt::AlignRight : Qt::AlignLeft), texte);
      p->restore();
    };
    liste_->AjouterInfoColonne(c);
  };
  declarer("1", 25, QString(), 0);
  declarer("2", 250, Q(ChoixModules_Module), 1);
  declarer("3", 250, Q(ChoixModules_Matiere), 2);
  declarer("4", 80, Q(ChoixModules_Type), 3);
  declarer("5", 80, Q(ChoixModules_Duree), 4);
  SurClicGaucheCellule(*liste_, [this](int32_t c, int32_t ligne) {
    if (c == 0 && ligne >= 0) Cocher(size_t(ligne));
  });
  // The event hands over only the list, so the cell is worked out from the mouse position in
  // viewport coordinates. The starting values of -1 fail the test below, as do the title row and
  // column 0, which is kept for ticks.
  liste_->OnDblClick = [this](TQLSkinListe* s) {
    TKvdStringList* l = s->Liste();
    const QPoint point = l->viewport()->mapFromGlobal(QCursor::pos());
    int32_t c = -1, r = -1;
    l->PointVersCellule(point.x(), point.y(), c, r);
    if (c > 0 && r >= l->FixedRows()) Basculer(size_t(r - l->FixedRows()));
  };
  // Three levels: modules, their subjects (or types), both; the level shown
  // is the user's, kept from one opening to the next.
  liste_->SetNombreNiveaux(3);
  // The stored number is forced into the levels that exist: 0 becomes 1 and 7 becomes 3. This has
  // to precede Remplir, which unfolds the lines to NiveauCourant().
  liste_->SetNiveauCourant(std::clamp<int32_t>(int32_t(ParametresUtilisateur().AffichageSelectionCursus()), 1, 3));
  liste_->OnBoutonNiveauClick = [this](TQLSkinListe* s) { ChangerNiveau(s->NiveauCourant()); };
  // The button must exist before Actualiser runs and before a resize event arrives, since both
  // dereference inverser_ to place it.
  inverser_ = CreerBoutonPermutation(Client(), "BtnInverser2");
  connect(inverser_, &QToolButton::clicked, this, [this] { Permuter(); });
  colonne->addWidget(liste_);
  // Fills in annuler_ and valider_, null until then; the connections and the first Remplir rely on
  // them.
  colonne->addLayout(LigneBoutonsSkinnes(Client(), {{annuler_, Q(ChoixModules_Annuler), "BtnAnnuler"},
                                                    {valider_, Q(ChoixModules_Valider), "BtnValider"}}));
  connect(annuler_, &QAbstractButton::clicked, this, [this] { done(2); });
  // Closes with 1 whether or not some additions were refused; the refusals are told by
  // AjouterModulesChoisis.
  connect(valider_, &QAbstractButton::clicked, this, [this] {
    Patienter2(ChoixContenu_Traitement.Texte(), [this] { AjouterModulesChoisis(); });
    done(1);
  });
  Remplir();
  Actualiser();
  // The usual client area, widened when the columns, their lines, the
  // frame and the scroll bar need more (the duration was cut off).
  int32_t colonnes = 0;
  // Columns are numbered from 1 here, and each takes one more pixel for its line. At the declared
  // widths this gives 685 + 5 = 690, and 704 with the margin of 10 and the spare 4, so the 713
  // minimum gives way once the frame and the scroll bar need more than 9.
  for (int32_t n = 1; n <= l->NombreColonnes(); ++n) colonnes += l->LargeurColonne(n) + 1;
  SetClientSize(std::max(713, 10 + colonnes + 2 * l->frameWidth() + TQLSkinListe::LargeurAscenseur + 4), 480);
}

// Builds the lines anew for the current grouping and level, without ticks. montrees_ still indexes
// the old lines afterwards, so each caller goes on to Actualiser.
void TFicheListeSelectionCursus::Remplir() {
  // With the reduced lists, a module one of whose subjects the lists hide
  // is left out, as the module list leaves it out.
  const TPortsIndexElements& p = PortsIndexElements();
  // Both ports are optional and tested before the call; if either is unset, this filter hides no
  // module.
  const bool reduites = p.FiltrageListes && p.FiltrageListes();
  std::vector<TModuleContenu> offerts;
  for (TModuleContenu& m : ModulesCandidats()) {
    if (m.Libelle.empty() || (reduites && p.Filtre && p.Filtre(TypeListeElements::Modules, m.Module))) continue;
    // The test has to come before the move, which empties `m`. Moving is allowed because the
    // vector being walked is a temporary that lives until the loop ends.
    if (ModuleOffertAuxCursus(m, cursus_.size(), horsModules_, modules_)) offerts.push_back(std::move(m));
  }
  // One pseudo-cursus: the lines of each module, unfolded to the user's level.
  lignes_ = LignesModulesCursus({{0, std::move(offerts)}}, parMatiere_, liste_->NiveauCourant(), TextesContenuDesTables());
  MettreAJourBtnValider();
}

// Works on the existing lines instead of going through Remplir, which would drop the ticks. The
// selection is cleared because the same row may now show another line.
void TFicheListeSelectionCursus::ChangerNiveau(int32_t niveau) {
  ParametresUtilisateur().DefinirAffichageSelectionCursus(uint32_t(niveau));
  AppliquerNiveauModulesCursus(lignes_, niveau);
  liste_->ViderSelection();
  Actualiser();
}

void TFicheListeSelectionCursus::Permuter() {
  // The ticks are saved as module numbers, not positions, because Remplir replaces the lines and
  // the new grouping changes their order.
  std::vector<uint32_t> coches;
  for (const TLigneModulesCursus& l : lignes_)
    if (l.Niveau == 1 && l.Coche) coches.push_back(l.Module);
  liste_->ViderSelection();
  // The new grouping is the negated result of the column swap, and must be set before Remplir,
  // which builds the lines by it.
  parMatiere_ = !PermuterColonnes(*liste_, "3", "4", 3);
  Remplir();
  // The ticks stay on their modules.
  for (TLigneModulesCursus& l : lignes_)
    l.Coche = l.Niveau == 1 && std::find(coches.begin(), coches.end(), l.Module) != coches.end();
  // Remplir set the button while no line was ticked, so it has to be set again now.
  MettreAJourBtnValider();
  Actualiser();
}

// The button is not put in the layout, so it has to be placed again from the list after each
// resize, once the base class has handled the event.
void TFicheListeSelectionCursus::resizeEvent(QResizeEvent* e) {
  TQLSkinFormArrondie::resizeEvent(e);
  PlacerBoutonPermutation(*inverser_, *liste_);
}

// Needed after any change to the lines or their folding, before a shown row is used again.
void TFicheListeSelectionCursus::Actualiser() {
  montrees_ = LignesMontrees(lignes_);
  liste_->InitialiserNombreLignes(int32_t(montrees_.size()), 2, 1);
  liste_->Liste()->viewport()->update();
  PlacerBoutonPermutation(*inverser_, *liste_);
}

void TFicheListeSelectionCursus::MettreAJourBtnValider() {
  valider_->setEnabled(std::any_of(lignes_.begin(), lignes_.end(), [](const auto& l) { return l.Coche; }));
}

// `montree` is a row on show, not an index into lignes_: with a first module folded over four
// lines, row 1 is lignes_[5]. A tick changes no row count, so a repaint is enough.
void TFicheListeSelectionCursus::Cocher(size_t montree) {
  if (montree >= montrees_.size()) return;
  TLigneModulesCursus& l = lignes_[montrees_[montree]];
  // A subject line has no tick.
  if (l.Niveau != 1) return;
  l.Coche = !l.Coche;
  liste_->Liste()->viewport()->update();
  MettreAJourBtnValider();
}

void TFicheListeSelectionCursus::Basculer(size_t montree) {
  if (montree >= montrees_.size()) return;
  BasculerLigneModulesCursus(lignes_, montrees_[montree]);
  // Folding shifts the rows below, so a kept selection would end up on other lines.
  liste_->ViderSelection();
  Actualiser();
}

// Three refusals out of eight on several cursus end the text with "aux cursus sélectionnés : 3/8".
// A single cursus is named instead, and cursus[0] is read in that case only.
std::string TFicheListeSelectionCursus::MessageEchec(const std::vector<uint32_t>& cursus, int32_t echecs,
                                                     int32_t tentatives) {
  if (echecs <= 0) return {};
  std::string texte = EcrLstSelectionCursuMessageEchec.Texte() + " ";
  texte += cursus.size() == 1 ? EcrLstSelectionCursusMessageEchecMono.Texte() + " " + TexteAffichageCursus(cursus[0], 0)
                              : EcrLstSelectionCursusMessageEchecMulti.Texte();
  return texte + " : " + std::to_string(echecs) + "/" + std::to_string(tentatives);
}

// The attempts are counted in pairs: two cursus and three modules make six. A refusal is counted
// and the loop goes on, so the message comes once at the end.
void TFicheListeSelectionCursus::AjouterModulesChoisis() {
  std::vector<uint32_t> choisis;
  for (const TLigneModulesCursus& l : lignes_)
    if (l.Coche) choisis.push_back(l.Module);
  int32_t tentatives = 0, echecs = 0;
  for (uint32_t c : cursus_)
    for (uint32_t m : choisis) {
      ++tentatives;
      if (!AjouterModuleAuCursus(c, m)) ++echecs;
    }
  // The change is signalled if at least one pair went in, even when others were refused.
  if (tentatives > echecs) SignalerModificationBase();
  const std::string message = MessageEchec(cursus_, echecs, tentatives);
  if (!message.empty())
    AfficherBoiteDeDialogue(true, message, EcrLstSelectionModificationImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                            GB_Information);
}

int32_t ChoisirModulesPourCursus(const std::vector<uint32_t>& cursus, std::vector<TLigneContenuModules> horsModules,
                                 std::vector<TLigneModulesCursus> modules) {
  TFicheListeSelectionCursus fiche(nullptr, cursus, std::move(horsModules), std::move(modules));
  // Every result other than 1 becomes 2, including the 0 that a QDialog gives when it is closed
  // with Escape.
  return fiche.exec() == 1 ? 1 : 2;
}

}  // namespace vt
