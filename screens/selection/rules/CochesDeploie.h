#pragma once
// The rows of the tick picker of diplomas and their parts: a diploma row,
// its parts (TD of its partitions, options) and sub-family headers. A row is
// ticked when every edited object holds it, grey when only some do; the
// assignment order puts the assigned diplomas first.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vt {

struct TLigneCocheDeploie {
  uint32_t Compteur = 0;
  uint32_t Diplome = 0;
  uint32_t Partie = 0;
  uint32_t Groupe = 0;
  uint32_t OrdrePartie = 0;
  uint32_t OrdrePartition = 0;
  int32_t SousFamille = -1;
  bool Coche = false;
  bool Partiel = false;
  bool Option = false;
  bool Modifie = false;
  bool Visible = false;
  bool Filtre = true;
  uint32_t Effectif = 0;
  std::string Cle;
  std::string Nom;
  bool EstRubrique() const noexcept { return SousFamille >= 0; }
};

// Sort orders: 0 assignment, -1 name, -2 student count, above 0 a family
// of diplomas (its number).
inline constexpr int32_t TriAffectation = 0;
inline constexpr int32_t TriNom = -1;
inline constexpr int32_t TriEffectif = -2;

// What the family orders ask of the families: the sub-family of a diploma
// within a family (0 when it has none there), and whether a sub-family
// belongs to a family. Empty, no diploma has a sub-family.
struct TFamillesCoches {
  std::function<uint32_t(uint32_t diplome, int32_t famille)> SousFamilleDuDiplome;
  std::function<bool(int32_t sousFamille, int32_t famille)> DansLaFamille;
};

class TLignesCochesDeploie {
 public:
  void Vider() { lignes_.clear(); }
  // The number of edited objects: a row all of them hold is ticked.
  uint32_t NombreObjets = 1;
  // Adds a row, or, when it is listed already, counts one more object
  // holding it: grey until every object does, then ticked.
  TLigneCocheDeploie& AjouterLigne(uint32_t diplome, uint32_t partie, uint32_t groupe, uint32_t ordrePartition,
                                   uint32_t ordrePartie, bool option, uint32_t effectif, const std::string& nom);
  // A header of a sub-family (0: the diplomas without sub-family); once only.
  void AjouterRubrique(int32_t sousFamille, const std::string& nom);

  // The rows on screen, in display order (filter, shown, key, group,
  // option, partition order, part order).
  std::vector<TLigneCocheDeploie*> LignesAffichees();
  int32_t NombreLignes() { return int32_t(LignesAffichees().size()); }
  std::vector<TLigneCocheDeploie>& Lignes() { return lignes_; }

  // A click on the tick column: a grey row empties, any other flips; an
  // unticked diploma takes the ticks of its parts with it when asked.
  void BasculerCoche(TLigneCocheDeploie& ligne, bool decocherParties);
  // A click on a diploma's name folds or unfolds its parts.
  void BasculerParties(const TLigneCocheDeploie& diplome);
  // A click on a header: hides the rows of its key when some show, else shows
  // the diplomas of its key.
  void BasculerRubrique(const TLigneCocheDeploie& rubrique);
  // At show time: the groups holding a ticked or grey part show their parts.
  void DeplierGroupesCoches();
  // The extracted-only filter: a group passes when its diploma does.
  template <class F>
  void Filtrer(bool actif, F diplomeExtrait) {
    for (auto& l : lignes_) l.Filtre = !actif || l.EstRubrique() || diplomeExtrait(DiplomeDuGroupe(l.Groupe));
  }
  // Recomputes every row's key; in a family order the headers of that
  // family show (the one of number 0 when a diploma lies outside it), the
  // others hide.
  void Trier(int32_t ordre, const TFamillesCoches& familles = {});
  // A diploma shows "+" when it has at least two part rows.
  bool AvecPlus(const TLigneCocheDeploie& diplome) const;

 private:
  uint32_t DiplomeDuGroupe(uint32_t groupe) const;
  std::vector<TLigneCocheDeploie> lignes_;
};

// The initial of a subject for the subject picker's headers: the first
// character in upper case after conversion from Windows-1252 to US-ASCII by
// our own table (accented letters fall under their plain letter).
char InitialeAscii(const std::string& texteWindows1252);

}  // namespace vt
