/*
 * Translates typology names between their stored and displayed forms, and applies the edits a list
 * asks for: deletion, structure, duration, name and colour. The edits reach the data through the
 * functions held by PortTypologies(). A structure, duration, name or colour edit that succeeds
 * calls SignalerModificationBase, while a deletion runs inside SupprimerSelection, with callbacks
 * that sort, delete and name the typologies. The boolean results tell the caller whether something
 * changed. The last function only computes rectangles.
 */
#include "screens/courses/typologies/Typologies.h"

#include <algorithm>

#include "base/parametres/ParametresLibelleHeure.h"
#include "data/typologies/SupTypologieCours.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Collation.h"
#include "foundation/text/MethodesChaine.h"
#include "screens/planning/domaines/AppelPort.h"
#include "screens/selection/TextesSelection.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt {

namespace {


struct Predefinie {
  const char* stocke;
  const TChaineRessource* texte;
};
// Read in both directions: stored name to translated text for display, translated text to stored
// name for entry. "Aucun" is not in it, so only LibelleTypologieNom treats that name apart.
const Predefinie Predefinies[] = {{"Cours", &SupAffTypologieCoursParDefaut},
                                  {"TD", &SupTypologieCoursTD},
                                  {"TP", &SupTypologieCoursTP},
                                  {"Option", &SupTypologieCoursOption}};

}  // namespace

VT_INSTANCE_STATIQUE(PortTypologies, TypePortTypologies)

std::string LibelleTypologieNom(const std::string& stocke, bool predefinie, bool blancPourAucun) {
  // A user's own typology keeps its name as typed, even if it reads like a predefined one.
  if (!predefinie) return stocke;
  for (const Predefinie& p : Predefinies)
    if (stocke == p.stocke) return p.texte->Texte();
  if (stocke == "Aucun") return blancPourAucun ? std::string() : SupConstAucun1.Texte();
  return stocke;
}

std::string NomStockeTypologie(const std::string& saisi) {
  for (const Predefinie& p : Predefinies)
    if (TextesEgauxSansCasse(saisi, p.texte->Texte())) return p.stocke;
  return saisi;
}

std::string TexteStructureTypologie(TypeStructureTypologie structure) {
  switch (structure) {
    case TypeStructureTypologie::ST_Classe: return SupConstClasse.Texte();
    case TypeStructureTypologie::ST_Td: return SupConstParties.Texte();
    case TypeStructureTypologie::ST_Option: return SupConstOption1.Texte();
    default: return {};
  }
}

// A negative duration is raised to 0 before the cast; -1 would otherwise wrap to a huge unsigned
// count. A duration of 3 is passed on as 6.
std::string TexteDureeTypologie(int32_t duree) { return LibelleHeure(uint32_t(std::max(0, duree)) * 2); }

bool SupprimerTypologies(const std::vector<uint32_t>& typologies) {
  const auto& port = PortTypologies();
  // With no RaisonNonSupprimable installed the reason is 1, so nothing counts as deletable.
  auto raison = [&](uint32_t t) { return port.RaisonNonSupprimable ? port.RaisonNonSupprimable(t) : uint8_t(1); };
  // An empty list makes aucune false, so it skips the refusal message and goes on to
  // SupprimerSelection.
  bool aucune = !typologies.empty(), predefinie = false;
  for (uint32_t t : typologies) {
    const uint8_t r = raison(t);
    aucune = aucune && r != 0;
    predefinie = predefinie || r == 1;
  }
  // One deletable typology is enough to go on. Reasons {2, 0} pass; reasons {2, 1} stop here, with
  // the predefined message.
  if (aucune) {
    // Said apart: a predefined typology is never deletable, whatever its use.
    AppelerPort(port.Informer,
            predefinie               ? SupAffTypologieCoursSuppressionImpossibleDefaut.Texte()
            : typologies.size() == 1 ? SupAffTypologieCoursTypoUtilisee.Texte()
                                     : SupAffTypologieCoursTyposUtilisees.Texte(),
            SupEditeSuppressionImpossible.Texte());
    return false;
  }
  static const TTextesSuppression textes{&SupAffTypologieCoursSelectionnee, &SupAffTypologieCoursSelectionnees,
                                         &SupAffTypologieCoursUnTypoSur,    &SupAffTypologieCoursTyposSur,
                                         &Suppression_EstUtilisee,          &Suppression_SontUtilisees,
                                         &SupAffTypologieCoursTypoUtilisee, &SupAffTypologieCoursTyposUtilisees};
  // A refused typology is named as its list shows it.
  std::vector<TypeTypologieListee> avant = AppelerPort(port.Lister);
  // Looks names up in the list read before the deletion, so a typology can still be named
  // afterwards. An unknown number gives an empty name.
  const auto nom = [&avant](uint32_t t) {
    for (const TypeTypologieListee& x : avant)
      if (x.numero == t) return LibelleTypologieNom(x.nom, x.predefinie, false);
    return std::string();
  };
  return SupprimerSelection(
      TCardinalDynArray(typologies.begin(), typologies.end()), [&](uint32_t t) { return raison(t) == 0; }, textes,
      [&](TArrayOfNumero* numeros) {
        // Copied first, because numeros is emptied and refilled below when the deletion fails.
        std::vector<uint32_t> v;
        for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) v.push_back(numeros->Element(i));
        if (AppelerPort(port.Supprimer, v)) return true;
        // The service names none that failed: those still in the table stayed.
        const std::vector<TypeTypologieListee> apres = AppelerPort(port.Lister);
        // From here numeros carries the failures back: with {4, 7, 9} sent and 7 still listed, it
        // ends as {7}.
        numeros->Vider();
        for (uint32_t t : v)
          if (std::any_of(apres.begin(), apres.end(), [t](const TypeTypologieListee& x) { return x.numero == t; }))
            numeros->Ajouter(t);
        return false;
      },
      {}, {}, nom)
      .Certaines();
}

bool ChoisirStructureTypologies(const std::vector<uint32_t>& typologies, TypeStructureTypologie structure) {
  const auto& port = PortTypologies();
  uint32_t changees = 0, refusees = 0;
  for (uint32_t t : typologies) {
    // Only the change to "none" is held back by use; the other structures go straight to
    // ModifierStructure.
    if (structure == TypeStructureTypologie::ST_Aucune && AppelerPort(port.UtiliseeParModulesOuCursus, t)) {
      ++refusees;
      continue;
    }
    if (AppelerPort(port.ModifierStructure, t, structure)) ++changees;
  }
  if (changees == 0) {
    AppelerPort(port.Informer, SupAffTypologieCoursTypeUtiliseDansModulesEtCursus.Texte(),
            SupAffTypologieCoursModificationImpossible.Texte());
    return false;
  }
  // Signalled once for the whole batch, after the loop.
  AppelerPort(port.SignalerModificationBase);
  if (refusees)
    AppelerPort(port.Informer, SupAffTypologieCoursTypeUtiliseDansModulesEtCursus.Texte(),
            SupAffTypologieCoursModificationPartielle.Texte());
  return true;
}

bool ChoisirDureeTypologies(const std::vector<uint32_t>& typologies, int32_t duree) {
  const auto& port = PortTypologies();
  bool change = false;
  for (uint32_t t : typologies) {
    if (!AppelerPort(port.ModifierDuree, t, duree)) continue;
    AppelerPort(port.SignalerModificationBase);
    change = true;
  }
  return change;
}

bool SaisirNomTypologie(const TypeTypologieListee* typologie, const std::string& saisi) {
  const auto& port = PortTypologies();
  if (typologie && typologie->predefinie) {
    AppelerPort(port.Informer, EcrEtatModifImpossibleDefaut.Texte(), std::string());
    return false;
  }
  std::string rogne = saisi;
  // Done before the table lookup and the empty test, so both see the same cleaned text.
  TMethodesChaine::SupprimerEspaces(rogne);
  const std::string nom = NomStockeTypologie(rogne);
  if (nom.empty()) return false;
  // An unchanged name is not sent, so it cannot come back as already taken. The comparison is
  // exact: a change of case alone goes through.
  if (typologie && nom == typologie->nom) return false;
  const bool fait = typologie ? AppelerPort(port.ModifierNom, typologie->numero, nom)
                              : AppelerPort(port.Creer, nom,
                                            port.StructureCreation ? port.StructureCreation()
                                                                   : TypeStructureTypologie::ST_Classe);
  if (!fait) {
    AppelerPort(port.Informer, Typologies_NomDejaDansLaListe.Texte(), std::string());
    return false;
  }
  AppelerPort(port.SignalerModificationBase);
  if (typologie) AppelerPort(port.ActualiserAffichageCourant);
  return true;
}

bool ChoisirCouleurTypologie(const TypeTypologieListee& typologie) {
  const auto& port = PortTypologies();
  // A local copy for the picker to change; the typologie passed in keeps its old colour, so the
  // caller must read the list again.
  uint32_t couleur = typologie.couleur;
  if (!AppelerPort(port.ChoisirCouleur, couleur)) return false;
  if (!AppelerPort(port.ModifierCouleur, typologie.numero, couleur)) return false;
  AppelerPort(port.SignalerModificationBase);
  return true;
}

TypeGeometrieTypologie GeometrieCelluleTypologie(const TypeRectangle& c, int32_t largeurTexte, uint8_t genre) {
  TypeGeometrieTypologie g;
  g.texte = c;
  g.texte.gauche = c.gauche + 13;
  // Text that would reach the last pixel is cut at droite - 2. In a cell from 0 to 100, a width of
  // 40 leaves the text 13 to 100, while 90 cuts it to 13 to 98. A cut rectangle is narrower than
  // its text, so garderFormat is then false.
  if (g.texte.gauche + largeurTexte >= c.droite - 1) g.texte.droite = c.droite - 2;
  const int32_t largeurRect = g.texte.droite - g.texte.gauche;
  g.garderFormat = largeurTexte < largeurRect;
  const int32_t x = g.texte.gauche;
  switch (genre) {
    // The marker is at most 13 high and stays 3 above the cell's bottom.
    case 0: g.marque = {x - 10, c.haut + 3, x - 2, std::min(c.bas - 3, c.haut + 3 + 13)}; break;
    case 1: g.marque = {x - 10, c.haut + 2, x - 3, c.bas - 1}; break;
    default: {
      // Follows the start of the centred text. With a cell from 0 to 100 and a text of 40, the
      // text starts at 36 and the marker covers 25 to 32. A text that does not fit puts the marker
      // at the left edge.
      const int32_t gauche = largeurTexte < largeurRect ? c.gauche + (largeurRect - largeurTexte) / 2 + 2 : c.gauche + 3;
      g.marque = {gauche, c.haut + 1, gauche + 7, c.bas - 1};
    }
  }
  return g;
}

}  // namespace vt
