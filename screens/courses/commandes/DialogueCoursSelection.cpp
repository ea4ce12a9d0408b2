/*
 * Borrows the one shared selection window, gives it six columns and turns the validated row back
 * into a course. The cell painters receive only a list, a cell and a rectangle, so
 * ChoisirCoursDansSelection publishes the address of its courses through CoursAffiches while the
 * window is shown, and each painter finds its course from the row. Texts and colours come from the
 * course cell ports.
 */
#include "screens/courses/commandes/DialogueCoursSelection.h"

#include <QPainter>

#include "foundation/text/Textes.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/rules/GenresSelection.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

const TChaineRessource CleFermer{"SupConstFermer", "Fermer"};
const TChaineRessource CleDuree{"SupConstDurée2", "Durée"};
const TChaineRessource CleCouleur{"SupConstC.2", "C."};
const TChaineRessource CleEnseignant{"SupConstEnseignant1", "Enseignant"};
const TChaineRessource CleMatiereDialogue{"SupConstMatière2", "Matière"};
const TChaineRessource CleDiplome{"SupConstDiplome2", "Diplôme"};
const TChaineRessource CleSalle{"SupConstSalle1", "Salle"};

// The courses of the dialog being shown (the cells are plain routines).
const std::vector<uint32_t>*& CoursAffiches() {
  // Points at the caller's vector without owning it; while it is null, CoursDeLaLigne answers 0
  // and the cells draw nothing.
  static const std::vector<uint32_t>* cours = nullptr;
  return cours;
}

uint32_t CoursDeLaLigne(TKvdCustomAbstractList* liste, int32_t aRow) {
  const std::vector<uint32_t>* cours = CoursAffiches();
  // The fixed rows come before the courses: with one fixed row, aRow 1 gives index 0, and aRow 0
  // gives -1, answered as 0 like a row past the end.
  const int32_t i = aRow - liste->FixedRows();
  return cours && i >= 0 && size_t(i) < cours->size() ? (*cours)[size_t(i)] : 0;
}

// The column is a template argument because the painter's signature has no place for the port to
// use; each instance is a plain function that AjouterColonne can take.
template <uint8_t Colonne>
void Dessiner(TKvdCustomAbstractList* liste, int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  QPainter* p = liste->Canvas();
  const uint32_t cours = CoursDeLaLigne(liste, aRow);
  if (!p || !cours) return;
  const TPortsCellulesCours& ports = PortsCellulesCours();
  if (Colonne == CC_Couleur) {
    if (ports.CouleurCours) p->fillRect(rect.adjusted(2, 2, -2, -2), VersQColor(ports.CouleurCours(cours, 0)));
    return;
  }
  const std::function<std::string(uint32_t)>* texte = nullptr;
  switch (Colonne) {
    case CC_Duree: texte = &ports.TexteDuree; break;
    case CC_Prof: texte = &ports.TexteProfesseurs; break;
    case CC_Matiere: texte = &ports.TexteMatiere; break;
    case CC_Classe: texte = &ports.TexteDiplomes; break;
    default: texte = &ports.TexteSalles; break;
  }
  // A port left empty leaves the cell blank.
  if (*texte)
    p->drawText(rect.adjusted(3, 0, -3, 0), int(Qt::AlignVCenter | (Colonne == CC_Duree ? Qt::AlignRight : Qt::AlignLeft)),
                QString::fromStdString((*texte)(cours)));
}

}  // namespace

std::optional<uint32_t> ChoisirCoursDansSelection(const std::vector<uint32_t>& cours, const std::string& titre) {
  if (cours.empty()) return std::nullopt;
  TFicheSelection& f = TFicheSelection::Instance();
  f.hide();
  f.InitialiserSelection(GS_Liste, false, false, false, 0, false);
  f.SetCaption(QString::fromStdString(titre));
  f.BoutonAnnuler()->SetCaption(Q(CleFermer));
  TQLSkinListe* l = f.ListeSelection();
  // The window is shared, so columns left by an earlier use must go before these are added.
  l->SupprimerColonnes();
  l->AjouterColonne("1", 42, Q(CleDuree), TFicheSelection::ModifierCellule, Dessiner<CC_Duree>);
  l->AjouterColonne("2", 18, Q(CleCouleur), TFicheSelection::ModifierCellule, Dessiner<CC_Couleur>);
  l->AjouterColonne("3", 92, Q(CleEnseignant), TFicheSelection::ModifierCellule, Dessiner<CC_Prof>);
  l->AjouterColonne("4", 92, Q(CleMatiereDialogue), TFicheSelection::ModifierCellule, Dessiner<CC_Matiere>);
  l->AjouterColonne("5", 92, Q(CleDiplome), TFicheSelection::ModifierCellule, Dessiner<CC_Classe>);
  l->AjouterColonne("6", 92, Q(CleSalle), TFicheSelection::ModifierCellule, Dessiner<CC_Salle>);
  l->Liste()->SetOptions({TListOption::goFixedHorzLine, TListOption::goVertLine, TListOption::goHorzLine});
  l->Liste()->SetKvdOptions({TKvdOption::AvecModification});
  // The earlier pointer is kept and put back after the display, so a dialog opened over another
  // one gives the outer dialog its courses again.
  const std::vector<uint32_t>* precedents = CoursAffiches();
  CoursAffiches() = &cours;
  const QRect fenetre = RectangleFenetrePrincipale();
  const int32_t r = f.AfficherSelection(QRect(0, 0, 100, fenetre.height()), int32_t(cours.size()), {}, {}, true, false);
  const bool choisi = r == 1 && l->NombreSelections() > 0;
  const uint32_t ligne = choisi ? l->LigneSelectionnee(1) : 0;
  CoursAffiches() = precedents;
  l->SupprimerColonnes();
  // Rows count from 1 here: row 3 gives cours[2], while 0 or a row past the size means no choice.
  if (!choisi || ligne < 1 || ligne > cours.size()) return std::nullopt;
  return cours[ligne - 1];
}

}  // namespace vt
