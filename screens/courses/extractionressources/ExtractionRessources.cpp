/*
 * Computes extraction marks purely in memory: each command receives a model of the list, changes
 * its marks and, where one is given, its selection. The resource commands are the intricate ones,
 * because a mark set on one entry spreads to a room's own entry and to the resources that contain
 * it. MarquerEntree does the smallest step, TraiterRessource applies it to a whole resource, and
 * ExtraireRessourcesSelonCommande orders these steps. Subjects, modules and cursus have no such
 * links, so a single pass over their entries is enough.
 */
#include "screens/courses/extractionressources/ExtractionRessources.h"

#include <algorithm>

namespace vt {

namespace {

using Liste = TypeListeRessourcesExtraction;

void MarquerEntree(Liste& l, size_t i, bool valeur) {
  TypeEntreeListeRessources& e = l.entrees[i];
  e.marque = valeur;
  // A room inside a room group: its own entry follows.
  if (!e.Principale() && e.salle)
    for (TypeEntreeListeRessources& p : l.entrees)
      if (p.Principale() && p.ressource == e.composante) p.marque = valeur;
}

void MarquerRessource(Liste& l, uint32_t ressource, bool valeur) {
  for (size_t i = 0; i < l.entrees.size(); ++i)
    if (l.entrees[i].ressource == ressource) MarquerEntree(l, i, valeur);
}

// Null when the resource has no main entry; TraiterRessource then cannot tell its state and goes
// on to mark.
const TypeEntreeListeRessources* Principale(const Liste& l, uint32_t ressource) {
  for (const TypeEntreeListeRessources& e : l.entrees)
    if (e.Principale() && e.ressource == ressource) return &e;
  return nullptr;
}

// The resource of entry i with all its entries, unless its main entry
// already holds the value, it is an empty room group, or it is a room of a
// room group (it follows its group).
void TraiterRessource(Liste& l, size_t i, bool valeur) {
  const TypeEntreeListeRessources e = l.entrees[i];
  const TypeEntreeListeRessources* p = Principale(l, e.ressource);
  // The main entry alone decides: when it already holds the value, components with a different
  // mark keep theirs. This also makes later calls for other entries of the same resource do
  // nothing.
  if (p && p->marque == valeur) return;
  if (e.salle && e.nombreSalles == 0) return;
  if (e.Principale() && e.salle && e.groupeDeSalles != 0) return;
  MarquerRessource(l, e.ressource, valeur);
}

void MarquerTout(Liste& l, bool valeur) {
  for (size_t i = 0; i < l.entrees.size(); ++i) TraiterRessource(l, i, valeur);
}

}  // namespace

void ExtraireRessourcesSelonCommande(Liste& l, uint8_t tag) {
  if (tag != TagToutExtraire && tag != TagExtraireSelection && tag != TagEnleverSelection) return;
  const std::set<size_t> selection = l.selection;
  // Collected before MarquerTout, which on Tag 1 clears the very marks read here.
  std::set<size_t> composantes;
  for (size_t s : selection) {
    if (s >= l.entrees.size()) continue;
    for (size_t i = 0; i < l.entrees.size(); ++i)
      if (l.entrees[i].ressource == l.entrees[s].ressource && !l.entrees[i].Principale() && l.entrees[i].marque)
        composantes.insert(i);
  }
  if (tag == TagToutExtraire || tag == TagExtraireSelection) MarquerTout(l, tag == TagToutExtraire);
  std::set<size_t> cible = selection;
  // On the group list, Tag 1 keeps the components out of the targets, since a target also marks
  // every other resource containing it. They get their own marks back at the end instead.
  if (!(tag == TagExtraireSelection && l.groupes)) cible.insert(composantes.begin(), composantes.end());
  if (tag == TagExtraireSelection || tag == TagEnleverSelection) {
    const bool valeur = tag == TagExtraireSelection;
    for (size_t s : cible) {
      if (s >= l.entrees.size()) continue;
      MarquerEntree(l, s, valeur);
      // The resources that contain it go with it.
      const uint32_t contenu = l.entrees[s].Principale() ? l.entrees[s].ressource : l.entrees[s].composante;
      // With resource 10 containing 11, selecting the main entry of 11 under Tag 1 gives contenu =
      // 11; the entry of 10 whose composante is 11 matches, so all entries of 10 are marked.
      for (size_t i = 0; i < l.entrees.size(); ++i)
        if (!l.entrees[i].Principale() && l.entrees[i].composante == contenu) TraiterRessource(l, i, valeur);
    }
    if (tag == TagExtraireSelection && l.groupes)
      for (size_t c : composantes) MarquerEntree(l, c, true);
  }
  l.selection = cible;
}

void ExtraireRessourcesPresentes(Liste& l, const std::set<uint32_t>& presentes) {
  // Every entry first takes its resource's presence, then a room of a
  // present room group shows with it: the result does not hang on the order
  // of the entries.
  for (TypeEntreeListeRessources& e : l.entrees) e.marque = presentes.count(e.ressource) > 0;
  for (size_t i = 0; i < l.entrees.size(); ++i)
    if (l.entrees[i].marque) MarquerEntree(l, i, true);
}

bool MatiereCorrespondAuxCriteres(const TypeMatiereExtraction& m, const TypeCriteresMatieres& c) {
  // A default subject matches before any family or colour is looked at.
  if (m.parDefaut) return true;
  // An empty set means no filter. With families 1 and 2 chosen, a subject holding only 2 passes
  // under auMoinsUne and fails otherwise. Colours must then match as well.
  if (!c.sousFamilles.empty()) {
    if (!m.avecFamille) return false;
    auto dedans = [&](uint32_t f) { return m.sousFamilles.count(f) > 0; };
    const bool ok = c.auMoinsUne ? std::any_of(c.sousFamilles.begin(), c.sousFamilles.end(), dedans)
                                 : std::all_of(c.sousFamilles.begin(), c.sousFamilles.end(), dedans);
    if (!ok) return false;
  }
  return c.couleurs.empty() || c.couleurs.count(m.couleur) > 0;
}

void ExtraireMatieresSelonCriteres(std::vector<TypeMatiereExtraction>& matieres, const TypeCriteresMatieres& c) {
  for (TypeMatiereExtraction& m : matieres) {
    const bool correspond = MatiereCorrespondAuxCriteres(m, c);
    switch (c.mode) {
      case ModeExtraireRemplacer:
        // Under restriction an unmarked subject stays unmarked, so the result is a subset of the
        // current extraction. The other two modes do not read restriction.
        if (m.marque || !c.restriction) m.marque = correspond;
        break;
      case ModeExtraireAjouter:
        if (!m.marque) m.marque = correspond;
        break;
      default:
        if (m.marque) m.marque = !correspond;
        break;
    }
  }
}

void ExtraireMatieresSelonCommande(std::vector<TypeMatiereExtraction>& matieres, std::set<size_t>& selection,
                                   uint8_t tag) {
  for (size_t i = 0; i < matieres.size(); ++i) {
    TypeMatiereExtraction& m = matieres[i];
    if (tag == TagToutExtraire) m.marque = true;
    if (tag == TagExtraireSelection) m.marque = selection.count(i) > 0 || m.parDefaut;
    if (tag == TagEnleverSelection && selection.count(i)) m.marque = false;
  }
  // The selection survives the other two commands, so the same rows can serve again.
  if (tag == TagEnleverSelection) selection.clear();
}

void ExtraireElementsSelonCommande(std::vector<bool>& marques, std::set<size_t>& selection, uint8_t tag) {
  for (size_t i = 0; i < marques.size(); ++i) {
    if (tag == TagToutExtraire) marques[i] = true;
    if (tag == TagExtraireSelection) marques[i] = selection.count(i) > 0;
    if (tag == TagEnleverSelection && selection.count(i)) marques[i] = false;
  }
  if (tag == TagEnleverSelection) selection.clear();
}

// Pure red 0x0000FF gives hue 0 and saturation 240, so key 240; pure blue 0xFF0000 gives 160 × 256
// + 240 = 41200. Greys share 40960 and so sort just before that blue.
uint32_t CleTriCouleur(uint32_t couleur) {
  // Hue, luminance and saturation on the 0-240 scale of the toolkit.
  constexpr int32_t Max = 240, RGBMax = 255, Indefinie = Max * 2 / 3;
  const int32_t r = int32_t(couleur & 0xFF), v = int32_t((couleur >> 8) & 0xFF), b = int32_t((couleur >> 16) & 0xFF);
  const int32_t haut = std::max({r, v, b}), bas = std::min({r, v, b});
  const int32_t l = ((haut + bas) * Max + RGBMax) / (2 * RGBMax);
  if (haut == bas) return uint32_t(Indefinie) * 256;
  const int32_t d = haut - bas;
  // Neither divisor can be zero: greys have returned already, so haut + bas is above 0 and below 2
  // * RGBMax.
  const int32_t s = l <= Max / 2 ? (d * Max + (haut + bas) / 2) / (haut + bas)
                                 : (d * Max + (2 * RGBMax - haut - bas) / 2) / (2 * RGBMax - haut - bas);
  const int32_t dr = ((haut - r) * (Max / 6) + d / 2) / d;
  const int32_t dv = ((haut - v) * (Max / 6) + d / 2) / d;
  const int32_t db = ((haut - b) * (Max / 6) + d / 2) / d;
  int32_t h = r == haut ? db - dv : v == haut ? Max / 3 + dr - db : 2 * Max / 3 + dv - dr;
  // Red as the highest channel can give a negative hue: 0xFF00FF has db = 0 and dv = 40, so -40
  // wraps to 200.
  if (h < 0) h += Max;
  if (h > Max) h -= Max;
  return uint32_t(h) * 256 + uint32_t(s);
}

}  // namespace vt
