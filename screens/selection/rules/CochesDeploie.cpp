/*
 * Keeps all rows in one flat vector, where Groupe ties a diploma (Partie 0) to its parts and a
 * SousFamille of 0 or more marks a header. AjouterLigne lists the rows and counts their holders,
 * Trier writes each Cle, and LignesAffichees filters and sorts on it. A header is linked to its
 * rows only by an equal Cle, so Trier must run, with the headers already added, before the display
 * or BasculerRubrique can rely on it.
 */
#include "screens/selection/rules/CochesDeploie.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "foundation/text/Collation.h"

namespace vt {

// The first call for a diploma and part only lists the row, unticked with Compteur 0; each repeat
// counts one holder. With NombreObjets 3, the repeats give grey, grey, then ticked.
TLigneCocheDeploie& TLignesCochesDeploie::AjouterLigne(uint32_t diplome, uint32_t partie, uint32_t groupe,
                                                        uint32_t ordrePartition, uint32_t ordrePartie, bool option,
                                                        uint32_t effectif, const std::string& nom) {
  for (auto& l : lignes_)
    if (l.Diplome == diplome && l.Partie == partie && l.SousFamille == -1) {
      l.Partiel = true;
      ++l.Compteur;
      if (l.Compteur >= NombreObjets) {
        l.Coche = true;
        l.Partiel = false;
      }
      // One call without the option mark clears it for good, as a later call with it never sets it
      // again.
      if (partie != 0 && !option) l.Option = false;
      return l;
    }
  TLigneCocheDeploie l;
  l.Diplome = diplome;
  l.Partie = partie;
  l.Groupe = groupe;
  l.OrdrePartition = ordrePartition;
  l.OrdrePartie = ordrePartie;
  l.Option = option;
  // Diplomas start shown and parts folded, the state DeplierGroupesCoches counts on.
  l.Visible = partie == 0;
  l.Effectif = effectif;
  l.Nom = nom;
  lignes_.push_back(l);
  // The reference holds only until the next row is added, which may move the vector's storage.
  return lignes_.back();
}

void TLignesCochesDeploie::AjouterRubrique(int32_t sousFamille, const std::string& nom) {
  // One header a sub-family, as the rows are one a diploma and part.
  for (const auto& r : lignes_)
    if (r.EstRubrique() && r.SousFamille == sousFamille) return;
  TLigneCocheDeploie l;
  l.SousFamille = sousFamille;
  l.Visible = true;
  l.Nom = nom;
  lignes_.push_back(l);
}

// The pointers lead into lignes_, so changes made through them reach the stored rows. Adding or
// clearing rows makes them invalid.
std::vector<TLigneCocheDeploie*> TLignesCochesDeploie::LignesAffichees() {
  std::vector<TLigneCocheDeploie*> affichees;
  for (auto& l : lignes_)
    if (l.Visible && l.Filtre) affichees.push_back(&l);
  std::stable_sort(affichees.begin(), affichees.end(), [](const TLigneCocheDeploie* a, const TLigneCocheDeploie* b) {
    if (const int8_t c = ComparerTexteSansCasse(a->Cle, b->Cle); c != 0) return c < 0;
    // A header stands above the rows of its key.
    if (a->EstRubrique() != b->EstRubrique()) return a->EstRubrique();
    // Groupe keeps two diplomas with the same key from mixing their parts. Inside a group, TD come
    // before options because false sorts before true.
    return std::tie(a->Groupe, a->Option, a->OrdrePartition, a->OrdrePartie) <
           std::tie(b->Groupe, b->Option, b->OrdrePartition, b->OrdrePartie);
  });
  return affichees;
}

// Answers 0 when the group has no diploma row, and Filtrer then puts its question about diploma 0.
uint32_t TLignesCochesDeploie::DiplomeDuGroupe(uint32_t groupe) const {
  for (const auto& l : lignes_)
    if (l.Groupe == groupe && l.Partie == 0 && !l.EstRubrique()) return l.Diplome;
  return 0;
}

void TLignesCochesDeploie::BasculerCoche(TLigneCocheDeploie& ligne, bool decocherParties) {
  if (ligne.EstRubrique()) return;
  // Successive clicks on a grey row give empty, ticked, empty: grey never comes back.
  if (ligne.Partiel) {
    ligne.Coche = ligne.Partiel = false;
  } else {
    ligne.Coche = !ligne.Coche;
  }
  ligne.Modifie = true;
  // Only parts that lose a tick or a grey mark are flagged Modifie; those already empty stay
  // unflagged.
  if (decocherParties && ligne.Partie == 0 && !ligne.Coche)
    for (auto& l : lignes_)
      if (&l != &ligne && !l.EstRubrique() && l.Groupe == ligne.Groupe && (l.Coche || l.Partiel)) {
        l.Coche = l.Partiel = false;
        l.Modifie = true;
      }
}

void TLignesCochesDeploie::BasculerParties(const TLigneCocheDeploie& diplome) {
  // Each part flips its own state, so parts that differed before the click still differ after it.
  for (auto& l : lignes_)
    if (&l != &diplome && !l.EstRubrique() && l.Groupe == diplome.Groupe) l.Visible = !l.Visible;
}

void TLignesCochesDeploie::BasculerRubrique(const TLigneCocheDeploie& rubrique) {
  // Decided over all rows before any changes, otherwise the first row hidden would alter the
  // answer for the next.
  bool uneVisible = false;
  for (const auto& l : lignes_)
    if (!l.EstRubrique() && l.Cle == rubrique.Cle && l.Visible) uneVisible = true;
  for (auto& l : lignes_) {
    if (l.EstRubrique() || l.Cle != rubrique.Cle) continue;
    if (uneVisible)
      l.Visible = false;
    else if (l.Partie == 0)
      l.Visible = true;
  }
}

void TLignesCochesDeploie::DeplierGroupesCoches() {
  std::vector<uint32_t> groupes;
  for (const auto& l : lignes_)
    if (!l.EstRubrique() && l.Partie != 0 && (l.Coche || l.Partiel)) groupes.push_back(l.Groupe);
  // binary_search below needs the numbers in order.
  std::sort(groupes.begin(), groupes.end());
  groupes.erase(std::unique(groupes.begin(), groupes.end()), groupes.end());
  // This flips instead of showing, so it belongs once after the rows are filled: a second call
  // would fold the same parts again.
  for (auto& l : lignes_)
    if (!l.EstRubrique() && l.Partie != 0 && std::binary_search(groupes.begin(), groupes.end(), l.Groupe))
      l.Visible = !l.Visible;
}

void TLignesCochesDeploie::Trier(int32_t ordre, const TFamillesCoches& familles) {
  const bool parFamille = ordre > 0;
  auto sousFamilleDe = [&](uint32_t diplome) -> uint32_t {
    return parFamille && familles.SousFamilleDuDiplome ? familles.SousFamilleDuDiplome(diplome, ordre) : 0;
  };
  auto nomRubrique = [this](uint32_t sousFamille) {
    for (const auto& r : lignes_)
      if (r.EstRubrique() && uint32_t(r.SousFamille) == sousFamille) return r.Nom;
    return std::string();
  };
  bool horsFamille = false;
  for (auto& l : lignes_) {
    if (l.EstRubrique()) continue;
    const TLigneCocheDeploie* diplome = nullptr;
    bool assigne = false;
    // The whole group is scanned for every row, so a part gets the same key as its diploma, and
    // one ticked or grey part is enough to make the group assigned.
    for (const auto& m : lignes_)
      if (!m.EstRubrique() && m.Groupe == l.Groupe) {
        if (m.Partie == 0) diplome = &m;
        assigne = assigne || m.Coche || m.Partiel;
      }
    if (parFamille) {
      const uint32_t sousFamille = diplome ? sousFamilleDe(diplome->Diplome) : 0;
      horsFamille = horsFamille || sousFamille == 0;
      // Without a sub-family the key is empty, which matches the key given to header 0 below. A
      // sub-family that has no header row also ends with an empty key.
      l.Cle = sousFamille ? nomRubrique(sousFamille) : std::string();
    } else if (ordre == TriNom) {
      l.Cle = diplome ? diplome->Nom : std::string();
    } else if (ordre == TriEffectif) {
      char texte[16];
      // Keys compare as text, so the count is padded to ten digits, enough for any 32-bit value: 9
      // becomes 0000000009 and sorts before 0000000120.
      std::snprintf(texte, sizeof texte, "%010u", diplome ? diplome->Effectif : 0u);
      l.Cle = texte;
    } else {
      l.Cle = assigne ? "0" : "1";
    }
  }
  // Headers need a second pass, since horsFamille is known only once every diploma has been
  // classed.
  for (auto& l : lignes_) {
    if (!l.EstRubrique()) continue;
    // Headers belong to the family orders only.
    if (!parFamille) {
      l.Visible = false;
    } else if (l.SousFamille == 0) {
      l.Cle.clear();
      l.Visible = horsFamille;
    } else {
      l.Cle = l.Nom;
      l.Visible = familles.DansLaFamille && familles.DansLaFamille(l.SousFamille, ordre);
    }
  }
}

bool TLignesCochesDeploie::AvecPlus(const TLigneCocheDeploie& diplome) const {
  int32_t parties = 0;
  for (const auto& l : lignes_)
    if (!l.EstRubrique() && l.Groupe == diplome.Groupe && l.Partie != 0) ++parties;
  // Folded and filtered parts count too.
  return parties >= 2;
}

char InitialeAscii(const std::string& texte) {
  if (texte.empty()) return 0;
  // Unsigned, because a plain char may be negative from 0x80 up and would break the comparisons
  // and the table index.
  const unsigned char c = static_cast<unsigned char>(texte[0]);
  // Windows-1252 0xC0 to 0xFF folded onto their plain letters; what has none
  // keeps a question mark, as a code-page conversion would.
  static const char hauts[65] =
      "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"
      "aaaaaaaceeeeiiiidnooooo/ouuuuypy";
  char a = '?';
  if (c < 0x80)
    a = char(c);
  else if (c == 0x8A || c == 0x9A)
    a = 'S';
  else if (c == 0x8E || c == 0x9E)
    a = 'Z';
  else if (c == 0x9F)
    a = 'Y';
  else if (c == 0x8C || c == 0x9C)
    a = 'O';
  else if (c >= 0xC0)
    a = hauts[c - 0xC0];
  // Comes last so that table letters are raised as well: 0xE9 is index 41, gives e, then E. An
  // empty text has already answered 0.
  if (a >= 'a' && a <= 'z') a = char(a - 'a' + 'A');
  return a;
}

}  // namespace vt
