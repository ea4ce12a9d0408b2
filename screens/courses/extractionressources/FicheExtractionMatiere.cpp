/*
 * Connects the subject extraction rules to the subject table through PortExtractionMatieres, and
 * offers them in a modal dialog of families and colours. The dialog turns its ticks into criteria,
 * then AppliquerExtractionMatieres runs them; the list commands and the exact marking of a given
 * set enter beside it. All three go through EcrireMarquesMatieres, which reads the subjects, lets
 * a rule change a copy and writes back the differences. ApresExtraction is called once after those
 * writes, so whatever it refreshes finds the new marks.
 */
#include "screens/courses/extractionressources/FicheExtractionMatiere.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

#include "foundation/object/InstanceStatique.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/TextesSelection.h"
#include "solver/screens/EcranPlacement.h"
#include "ui/lists/multi/ArbreRubriques.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/skin/ListeCochee.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortExtractionMatieres, TypePortExtractionMatieres)

std::vector<std::pair<uint32_t, uint32_t>> CouleursDesMatieres(const std::vector<TypeMatiereListee>& matieres) {
  // Pairs each colour with the number of subjects wearing it. Two subjects in 0x0000FF and one in
  // 0xFF0000 give (0x0000FF, 2) then (0xFF0000, 1), as their sort keys are 240 and 41200.
  std::map<uint32_t, uint32_t> nombres;
  for (const TypeMatiereListee& m : matieres) ++nombres[m.matiere.couleur];
  std::vector<std::pair<uint32_t, uint32_t>> couleurs(nombres.begin(), nombres.end());
  // Equal keys keep the order of the colours themselves, so that the rows
  // never change place from one opening to the next.
  std::stable_sort(couleurs.begin(), couleurs.end(),
                   [](const auto& a, const auto& b) { return CleTriCouleur(a.first) < CleTriCouleur(b.first); });
  return couleurs;
}

namespace {

// Reads the subjects, lets the rule set their marks, then writes the marks
// that changed.
uint32_t EcrireMarquesMatieres(
    const std::function<void(const std::vector<TypeMatiereListee>&, std::vector<TypeMatiereExtraction>&)>& regle) {
  const auto& port = PortExtractionMatieres();
  // Kept as read, to compare with after the rule has run on the copy.
  std::vector<TypeMatiereListee> lues = AppelerPort(port.Matieres);
  std::vector<TypeMatiereExtraction> matieres;
  matieres.reserve(lues.size());
  for (const TypeMatiereListee& m : lues) matieres.push_back(m.matiere);
  // The rule may change marks but must keep the size and order of matieres: position i is what
  // ties a mark to its subject number below.
  regle(lues, matieres);
  uint32_t changees = 0;
  for (size_t i = 0; i < lues.size(); ++i) {
    if (matieres[i].marque == lues[i].matiere.marque) continue;
    AppelerPort(port.Cocher, lues[i].numero, matieres[i].marque);
    ++changees;
  }
  return changees;
}

}  // namespace

uint32_t AppliquerExtractionMatieres(const TypeCriteresMatieres& criteres) {
  const uint32_t changees = EcrireMarquesMatieres(
      [&](const auto&, std::vector<TypeMatiereExtraction>& m) { ExtraireMatieresSelonCriteres(m, criteres); });
  // Called even when no mark changed, as in the two functions below.
  AppelerPort(PortExtractionMatieres().ApresExtraction);
  return changees;
}

uint32_t ExtraireMatieresDeLaListe(uint8_t tag) {
  const auto& port = PortExtractionMatieres();
  // An unknown tag leaves before the port is used, so neither the selection nor the marks are
  // touched and ApresExtraction is not called.
  if (tag != TagToutExtraire && tag != TagExtraireSelection && tag != TagEnleverSelection) return 0;
  const std::vector<uint32_t> choisies = AppelerPort(port.Selection);
  const uint32_t changees =
      EcrireMarquesMatieres([&](const std::vector<TypeMatiereListee>& lues, std::vector<TypeMatiereExtraction>& m) {
        std::set<size_t> selection;
        // The port selects by subject number while the rule works on positions, hence the
        // translation. A selected number absent from the subjects read is ignored.
        for (size_t i = 0; i < lues.size(); ++i)
          if (std::find(choisies.begin(), choisies.end(), lues[i].numero) != choisies.end()) selection.insert(i);
        ExtraireMatieresSelonCommande(m, selection, tag);
      });
  // The rule emptied only the local set of positions; the selection behind the port has to be
  // cleared separately.
  if (tag == TagEnleverSelection) AppelerPort(port.ViderSelection);
  AppelerPort(port.ApresExtraction);
  return changees;
}

uint32_t MarquerExactementMatieres(const std::set<uint32_t>& choisies) {
  const uint32_t changees =
      EcrireMarquesMatieres([&](const std::vector<TypeMatiereListee>& lues, std::vector<TypeMatiereExtraction>& m) {
        // Default subjects keep the mark they have, whether chosen or not. An empty set therefore
        // unmarks all the others.
        for (size_t i = 0; i < lues.size(); ++i)
          if (!m[i].parDefaut) m[i].marque = choisies.count(lues[i].numero) > 0;
      });
  AppelerPort(PortExtractionMatieres().ApresExtraction);
  return changees;
}

TFicheExtractionMatiere::~TFicheExtractionMatiere() = default;

TFicheExtractionMatiere::TFicheExtractionMatiere(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(extraction::EcrExtMtExtractionMatieres),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheExtractionMatiere");
  const auto& port = PortExtractionMatieres();
  // The colours are read once, at opening. Row i of the list, tableCouleurs_[i] and
  // couleursChoisies_[i] describe the same colour, so the two tables must keep the same size and
  // order.
  tableCouleurs_ = CouleursDesMatieres(AppelerPort(port.Matieres));
  couleursChoisies_.assign(tableCouleurs_.size(), false);

  auto* colonne = new QVBoxLayout(Client());
  auto* haut = new QHBoxLayout;
  panneauFamilles_ = new QWidget(Client());
  auto* familles = new QVBoxLayout(panneauFamilles_);
  familles->setContentsMargins(0, 0, 0, 0);
  familles->addWidget(new QLabel(Q(extraction::SupConstFamilles), panneauFamilles_));
  arbre_ = Nomme(new TQLSkinTreeControl(panneauFamilles_), "ChoixRubriquesTreeControl");
  PreparerArbreRubriques(*arbre_);
  arbre_->setMinimumWidth(200);
  for (const TypeFamilleExtraction& f : AppelerPort(port.Familles))
    AjouterFamilleRubriques(*arbre_, f.nom, f.sousFamilles);
  familles->addWidget(arbre_, 1);
  auto* choix = new QVBoxLayout;
  // Both radio buttons share panneauFamilles_ as parent, which is what makes Qt treat them as
  // exclusive without a button group.
  auto* auMoinsUne = new QRadioButton(Q(ChoixRubriquesAuMoinsUne), panneauFamilles_);
  auto* toutes = new QRadioButton(Q(ChoixRubriquesToutesLesRubriques), panneauFamilles_);
  auMoinsUne_ = auMoinsUne;
  toutes_ = toutes;
  auMoinsUne_->setChecked(true);
  choix->addWidget(auMoinsUne_);
  choix->addWidget(toutes_);
  familles->addLayout(choix);
  haut->addWidget(panneauFamilles_, 1);
  // Without families of the tab's genre the dialog keeps the colours only.
  panneauFamilles_->setVisible(arbre_->Arbre()->topLevelItemCount() > 0);

  auto* droite = new QVBoxLayout;
  droite->addWidget(new QLabel(Q(extraction::EcrExtMtCouleurs), Client()));
  couleurs_ = Nomme(new TQLSkinListe(Client()), "ListeCouleurs");
  TModeleListeCochee modele;
  modele.largeur = 190;
  modele.titre = Q(extraction::ExtMt_SupConstNom);
  // The list numbers its elements from 1 and the tables from 0, so each callback subtracts 1:
  // element 1 is tableCouleurs_[0].
  modele.choisie = [this](int32_t e) { return bool(couleursChoisies_[size_t(e - 1)]); };
  modele.basculer = [this](int32_t e) { ListeCouleursSurSelection(e - 1); };
  // The swatch inset in its cell.
  modele.dessiner = [this](QPainter& p, int32_t e, const QRect& rect) {
    p.fillRect(rect.adjusted(5, 2, -5, -2), VersQColor(tableCouleurs_[size_t(e - 1)].first));
  };
  listeCouleurs_ = std::make_unique<TListeCochee>(couleurs_, std::move(modele));
  listeCouleurs_->SetNombre(int32_t(tableCouleurs_.size()));
  // The 190 is the column width given in modele.largeur; change both together.
  couleurs_->setFixedWidth(20 + 190 + TQLSkinListe::LargeurAscenseur + 8);
  droite->addWidget(couleurs_, 1);
  haut->addLayout(droite);
  colonne->addLayout(haut, 1);

  restriction_ = Nomme(new QCheckBox(Q(extraction::EcrExtMtLimiterRechercheAuxMatieres), Client()),
                       "BtnDepuisListeMatieres");
  colonne->addWidget(restriction_);
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  // The order of the titles carries meaning: the index becomes the mode given to BtnExtraireClick,
  // so extract, add and remove must stay at 0, 1 and 2.
  const TChaineRessource* titres[] = {&extraction::SupConstExtraire1, &extraction::SupConstAjouter,
                                      &extraction::SupConstEnlever1};
  for (uint8_t tag = 0; tag < 3; ++tag) {
    TQLbsSkinButton* b = AjouterBoutonSkinne(bas, Client(), Q(*titres[tag]));
    actions_.push_back(b);
    // The tag is captured by value because the loop variable is gone by the time of a click.
    connect(b, &QAbstractButton::clicked, this, [this, tag] { BtnExtraireClick(tag); });
  }
  TQLbsSkinButton* annuler = AjouterBoutonSkinne(bas, Client(), Q(ecrplacement::SupConstAnnuler));
  // Closes with a result other than the 1 of a completed extraction, and without writing any mark.
  connect(annuler, &QAbstractButton::clicked, this, [this] { done(2); });
  colonne->addLayout(bas);
  // Never narrower than its contents ask: the restriction box's text is
  // wider than the colours alone at the program's font.
  SetClientSize(std::max(panneauFamilles_->isHidden() ? 280 : 500, colonne->sizeHint().width()), 360);
}

void TFicheExtractionMatiere::ListeCouleursSurSelection(int32_t ligne) {
  // A row outside the table is ignored, which also covers a list without colours.
  if (ligne < 0 || size_t(ligne) >= couleursChoisies_.size()) return;
  couleursChoisies_[size_t(ligne)] = !couleursChoisies_[size_t(ligne)];
  // The tick is drawn from couleursChoisies_ through modele.choisie, so a change there shows only
  // after a repaint.
  couleurs_->Liste()->viewport()->update();
}

TypeCriteresMatieres TFicheExtractionMatiere::Criteres(uint8_t mode) const {
  TypeCriteresMatieres c;
  c.mode = mode;
  c.auMoinsUne = auMoinsUne_->isChecked();
  c.restriction = restriction_->isChecked();
  // Ticking no colour leaves the set empty, which the rule reads as any colour. With no family
  // ticked either and no restriction, mode 0 thus extracts every subject.
  for (size_t i = 0; i < couleursChoisies_.size(); ++i)
    if (couleursChoisies_[i]) c.couleurs.insert(tableCouleurs_[i].first);
  for (uint32_t sf : RubriquesCochees(*arbre_)) c.sousFamilles.insert(sf);
  return c;
}

void TFicheExtractionMatiere::BtnExtraireClick(uint8_t mode) {
  // One click only: the buttons stay off until the dialog closes.
  for (TQLbsSkinButton* b : actions_) b->setEnabled(false);
  // The subjects are read again here, so the ticks apply by colour value and family number to the
  // table as it is now, not as it was at opening. ApresExtraction runs while the dialog is still
  // open.
  AppliquerExtractionMatieres(Criteres(mode));
  done(1);
}

void DefinirExtractionMatieres() {
  // The dialog lives on the stack and exec blocks until it closes. Its result is dropped because
  // the click has already written the marks.
  TFicheExtractionMatiere fiche;
  fiche.exec();
}

}  // namespace vt
