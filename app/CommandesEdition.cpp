/*
 * Finds the list on display, checks that it has something to act on, then hands the work to that
 * list or to the identifier-clearing services. The change and the deletion share one path that
 * checks for a list and a selection; the clearing has its own, since it depends on the list's kind
 * and not on the list widget. A command that cannot act tells the user why in an information box.
 * Menu entries and right-click ordering are tied together by the actions' object names, so a
 * renamed action must be renamed in both places.
 */
#include "app/CommandesEdition.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <map>
#include <string>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/selection/Confirmation.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

VT_TEXTE(EcrMenusModifierElement, "Modifier")
VT_TEXTE(EcrMenusSupprimerSelection, "Supprimer la sélection")
VT_TEXTE(EcrMenusEffacerIdentifiants, "Effacer les identifiants")
VT_TEXTE(EcrMenusEditionSansListe,
         "Affichez d'abord une liste (matières, ressources, étudiants, cursus, modules ou demandes).")
VT_TEXTE(EcrMenusEditionSansSelection, "Sélectionnez d'abord une ligne de la liste.")
VT_TEXTE(EcrMenusModificationImpossible, "La ligne sélectionnée ne se modifie pas dans cette liste.")
VT_TEXTE(EcrMenusSuppressionImpossible, "La sélection ne se supprime pas dans cette liste.")
VT_TEXTE(EcrMenusIdentifiantsSansObjet, "Les éléments de cette liste n'ont pas d'identifiant.")
VT_TEXTE(EcrMenusEffacerIdentifiantsQuestion,
         "Effacer l'identifiant des %d éléments sélectionnés ? Les prochains imports ne les reconnaîtront plus.")
VT_TEXTE(EcrMenusEffacerIdentifiantQuestion,
         "Effacer l'identifiant de l'élément sélectionné ? Les prochains imports ne le reconnaîtront plus.")

namespace {

void InformerEdition(const TChaineRessource& texte) {
  AfficherBoiteDeDialogue(true, texte.Texte(), std::string(), false, 0, 0, 0, nullptr, BD_OK, GB_Information);
}

// The list of the frame shown: the frame's own list, not one of its panels'.
TQLSkinListe* ListeDuCadreCourant() {
  // The display is reached through an interface, so the cast crosses over to its widget side. With
  // no current display the cast gives null, and the result is null too.
  auto* cadre = dynamic_cast<QWidget*>(AffichageListeCourant());
  return cadre ? cadre->findChild<TQLSkinListe*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The list shown, or the reason why there is none; false when told.
TQLSkinListe* ListeAvecSelection() {
  TQLSkinListe* l = ListeDuCadreCourant();
  if (!l) {
    InformerEdition(EcrMenusEditionSansListe);
    return nullptr;
  }
  // The current display cannot be null here: the list was just found through it.
  if (AffichageListeCourant()->LireSelection().empty()) {
    InformerEdition(EcrMenusEditionSansSelection);
    return nullptr;
  }
  return l;
}

}  // namespace

void ModifierElementCourant() {
  TQLSkinListe* l = ListeAvecSelection();
  if (!l) return;
  // After the menu has closed: the entry runs its own loop.
  QPointer<TQLSkinListe> liste(l);
  // The command returns before the change is tried, so a refusal is told from inside the callback.
  // The list is also the timer's context: if it is destroyed first, the call is dropped.
  QTimer::singleShot(0, l, [liste] {
    if (liste && !liste->Liste()->OuvrirModificationCourante()) InformerEdition(EcrMenusModificationImpossible);
  });
}

void SupprimerSelectionListeCourante() {
  TQLSkinListe* l = ListeAvecSelection();
  if (l && !l->Liste()->SupprimerCommeAuClavier()) InformerEdition(EcrMenusSuppressionImpossible);
}

void EffacerIdentifiantsSelection() {
  IAffichageListe* liste = AffichageListeCourant();
  if (!liste) {
    InformerEdition(EcrMenusEditionSansListe);
    return;
  }
  const int32_t genre = liste->GenreListe();
  // Subjects, teachers, diplomas, students, groups and rooms carry the
  // identifier of the file they were imported from.
  if (genre != 1 && genre != 3 && genre != 4 && genre != 5 && genre != 6 && genre != 7) {
    InformerEdition(EcrMenusIdentifiantsSansObjet);
    return;
  }
  // The resource lists retain display links, the others their items.
  const std::vector<uint32_t>& retenue = InfosListe(uint8_t(genre)).SelectionRetenue;
  // Kinds 1 and 5 copy the retained selection; 3, 4, 6 and 7 ask the resource commands for theirs.
  // The copy keeps the set that is counted in the question identical to the one cleared
  // afterwards.
  const TCardinalDynArray elements =
      genre == 1 || genre == 5 ? TCardinalDynArray(retenue.begin(), retenue.end()) : RessourcesSelectionCourante();
  if (elements.empty()) {
    InformerEdition(EcrMenusEditionSansSelection);
    return;
  }
  // Only the plural text has a %d to fill: 12 elements put 12 in the question, while a single one
  // takes the singular text unformatted.
  const std::string question = elements.size() == 1
                                   ? EcrMenusEffacerIdentifiantQuestion.Texte()
                                   : Format(EcrMenusEffacerIdentifiantsQuestion.Texte(), {int32_t(elements.size())});
  if (DemanderSuppression(question, true) != BD_ReponseOui) return;
  // The last branch relies on the kind filter above: only 3, 4, 6 and 7 can reach it. A kind newly
  // let through would be treated as a resource unless it gets its own branch.
  if (genre == 1)
    EffacerIdentifiantTableauMatieres(elements);
  else if (genre == 5)
    EffacerIdentifiantTableauEleves(elements);
  else
    EffacerIdentifiantTableauRessources(elements);
  liste->Actualiser(true);
}

std::vector<std::pair<QAction*, std::function<bool()>>> AjouterCommandesEdition(QMenu& menu) {
  std::vector<std::pair<QAction*, std::function<bool()>>> entrees;
  // The three entries share this rule, which asks only for a display, not for a selection: an
  // empty selection is reported by the command once chosen.
  const auto liste = [] { return AffichageListeCourant() != nullptr; };
  const auto entree = [&](const TChaineRessource& texte, const char* nom, void (*commande)(), int32_t groupe) {
    QAction* a = menu.addAction(QString::fromStdString(texte.Texte()), commande);
    a->setObjectName(nom);
    InscrireMenuContextuel(a, groupe);
    entrees.emplace_back(a, liste);
  };
  entree(EcrMenusModifierElement, "Modifier1", &ModifierElementCourant, 1);
  entree(EcrMenusSupprimerSelection, "CmdSupprimerSelection", &SupprimerSelectionListeCourante, 3);
  menu.addSeparator()->setObjectName("EditerSepReduction");
  entree(EcrMenusEffacerIdentifiants, "CmdEffacerlesidentifiants", &EffacerIdentifiantsSelection, 1);
  return entrees;
}

void OrdonnerGroupeEdition() {
  static const std::map<QString, int32_t> ordres{{"Modifier1", 1},
                                                 {"CmdDupliquerModule", 2},
                                                 {"CmdDupliquerCursus", 3},
                                                 {"CmdEffacerlesidentifiants", 4}};
  // Entries whose name is not in the table keep the order they had. CmdSupprimerSelection is
  // registered in group 3, so this loop passes over it.
  for (auto& item : CatalogueMenuContextuel().Items())
    if (item->Groupe == 1 && item->MenuItem)
      if (const auto o = ordres.find(item->MenuItem->objectName()); o != ordres.end()) item->Ordre = o->second;
}

}  // namespace vt
