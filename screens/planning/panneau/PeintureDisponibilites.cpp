/*
 * Turns a brush stroke over a rectangle of cells into changed occupation codes, service calls,
 * report texts and cell colours. PeintureAjoute reads the clicked code to choose between adding
 * and removing, and PeindreRectangle then applies that one direction to the cells of the rectangle
 * through a mapping from cell to table and place. AppelsGrille and AppelsPlanning express the same
 * rectangle as weeks, days and places for the services. The functions keep no state between calls:
 * what they need comes in as arguments, and only the painted codes and the painter are changed in
 * place.
 */
#include "screens/planning/panneau/PeintureDisponibilites.h"

#include <QPainter>
#include <algorithm>

#include "domain/occupation/Occupation.h"

namespace vt {

// Same text as the course screens' warning on protected courses.
VT_TEXTE(SupConstVous_navez_pas_de_droit_dacces_sur8, "vous n'avez pas de droit d'accès sur")

namespace {

uint32_t BitsPinceau(uint8_t pinceau) {
  return pinceau == PinceauIndisponibilite ? (BitIndispo | BitIndispoToutesSemaines)
                                           : (BitVoeu | BitVoeuToutesSemaines);
}

}  // namespace

bool PeintureAjoute(uint32_t code, uint8_t pinceau) {
  return (code & (pinceau == PinceauIndisponibilite ? BitIndispo : BitVoeu)) == 0;
}

// With a partly closed place (BitIndispo without BitIndispoToutesSemaines), a green stroke adds
// the two wish bits and leaves the unavailability, so both can be set at once. A red stroke keeps
// only the value under MasqueValeurOccupation, which is how the wishes disappear.
uint32_t PeindreCode(uint32_t code, uint8_t pinceau, bool ajouter) {
  if (!ajouter) return code & ~BitsPinceau(pinceau);
  if (pinceau == PinceauIndisponibilite) return (code & MasqueValeurOccupation) | BitIndispo | BitIndispoToutesSemaines;
  // A wish never shows over a place closed on every week.
  if (code & BitIndispoToutesSemaines) return code;
  return code | BitVoeu | BitVoeuToutesSemaines;
}

void PeindreRectangle(TypeCodesPeinture& codes, const TypeCodesPeinture& intacts, const TypeRectangleCellules& r,
                      const TypeCarteCellules& carte, uint8_t pinceau, bool ajouter, TypeSituationGroupe situation,
                      const TypeCodesPeinture* groupe) {
  // Starting again from the untouched codes lets a rectangle that shrinks during the stroke give
  // back the cells it no longer covers. For the same reason each cell is painted from `intacts`,
  // not from `codes`.
  codes = intacts;
  for (int32_t c = r.Gauche(); c <= r.Droite(); ++c)
    for (int32_t l = r.Haut(); l <= r.Bas(); ++l) {
      const TypeCelluleDisponibilite cellule = carte(c, l);
      // Only the red brush is held to the room-group rule; wishes pass freely, and so does
      // everything when `groupe` is null. A skipped cell keeps its untouched code.
      if (groupe && pinceau == PinceauIndisponibilite) {
        const bool groupeIndisponible = (groupe->Lire(cellule.table, cellule.place) & BitIndispo) != 0;
        // A room may not be less available than its group, nor a group
        // more available than its rooms.
        if (situation == TypeSituationGroupe::SallesDUnGroupe && ajouter && !groupeIndisponible) continue;
        if (situation == TypeSituationGroupe::Groupe && !ajouter && groupeIndisponible) continue;
      }
      codes.Ecrire(cellule.table, cellule.place,
                   PeindreCode(intacts.Lire(cellule.table, cellule.place), pinceau, ajouter));
    }
}

// With 24 places per day, column 2 and row 5 give place 2 × 24 + 5 = 53. A negative result is
// brought up to 0 before the unsigned conversion, which would otherwise make it huge.
TypeCelluleDisponibilite CelluleGrilleDisponibilites(int32_t colonne, int32_t ligne, int32_t placesParJour) {
  return {0, size_t(std::max(0, colonne * placesParJour + ligne))};
}

TypeCelluleDisponibilite CellulePlanning(int32_t colonne, int32_t ligne, bool semainesEnColonnes,
                                         int32_t premierJourAffiche, int32_t placesParJour) {
  const int32_t jours = semainesEnColonnes ? ligne : colonne;
  const int32_t semaine = semainesEnColonnes ? colonne : ligne;
  // Table 0 is the aggregate, so week index 0 reads table 1. The first shown day shifts the place:
  // with 10 places per day and premierJourAffiche 1, position 3 is place 13.
  return {size_t(semaine + 1), size_t(std::max(0, jours + premierJourAffiche * placesParJour))};
}

std::vector<TypeAppelDisponibilite> AppelsGrille(const TypeRectangleCellules& r,
                                                 const TypeDomaineHebdomadaire& aTraiter,
                                                 int32_t premierJourAffiche) {
  TypeAppelDisponibilite a;
  a.semaines = aTraiter;
  // The rectangle's columns count from the first shown day, so that day is added back; rows are
  // already places within the day.
  a.premierJour = uint32_t(r.Gauche() + premierJourAffiche);
  a.dernierJour = uint32_t(r.Droite() + premierJourAffiche);
  a.premierePlace = uint32_t(r.Haut());
  a.dernierePlace = uint32_t(r.Bas());
  return {a};
}

// The places form one continuous run over the shown days, cut here at each day boundary. With 10
// places per day, premierJourAffiche 1 and rows 7 to 22, the run is 17 to 32: day 1 takes places 7
// to 9, day 2 takes 0 to 9 and day 3 takes 0 to 2.
std::vector<TypeAppelDisponibilite> AppelsPlanning(const TypeRectangleCellules& rect, bool semainesEnColonnes,
                                                   const std::vector<int32_t>& semainesTravail,
                                                   const TypeDomaineHebdomadaire& verrouillees,
                                                   int32_t premierJourAffiche, int32_t placesParJour) {
  if (placesParJour <= 0) return {};
  // Columns along the weeks, rows along the places of the days.
  TypeRectangleCellules r = rect;
  // Swapping rows and columns brings both displays to one layout, so the rest of the function
  // handles a single case.
  if (!semainesEnColonnes) r = {rect.ligne1, rect.colonne1, rect.ligne2, rect.colonne2};
  TypeDomaineHebdomadaire semaines;
  for (int32_t c = r.Gauche(); c <= r.Droite(); ++c)
    if (c >= 0 && size_t(c) < semainesTravail.size()) semaines.Inclure(semainesTravail[size_t(c)]);
  // Locked weeks are taken out by bit mask. If none remains, the calls are still built, with an
  // empty week set.
  semaines = TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines() & ~verrouillees.Semaines());
  const int32_t debut = r.Haut() + premierJourAffiche * placesParJour;
  const int32_t fin = r.Bas() + premierJourAffiche * placesParJour;
  const int32_t P = placesParJour;
  std::vector<TypeAppelDisponibilite> appels;
  for (int32_t jour = debut / P; jour <= fin / P; ++jour) {
    TypeAppelDisponibilite a;
    a.semaines = semaines;
    a.premierJour = a.dernierJour = uint32_t(jour);
    a.premierePlace = uint32_t(jour == debut / P ? debut % P : 0);
    a.dernierePlace = uint32_t(jour == fin / P ? fin % P : P - 1);
    appels.push_back(a);
  }
  return appels;
}

// The partial refusals come first, then the protected resources, joined by "De plus" when there is
// already a text. With partiels 2 and proteges 3 the report has three lines, the last one giving
// the number 3.
std::string TexteRapportRessources(uint32_t partiels, uint32_t proteges, bool uneSeule, bool ajout) {
  std::string t;
  const std::string deuxLignes = EcrAffDonneeGrilleKvdAlerteCompatibiliteGroupeSalle.Texte() + "\n" +
                                 EcrAffDonneeGrilleKvdAlerteModifsNomPrisesEnCompte.Texte();
  if (partiels == 1 && uneSeule)
    t = (ajout ? SupConstCette_salle_ne_peut_pas_etre_moins_dispo9 : SupConstCe_groupe_ne_peut_pas_etre_plus_disponib9)
            .Texte();
  else if (partiels >= 1)
    t = deuxLignes;
  if (proteges == 1) {
    t = (t.empty() ? EcrAffDonneeGrilleKvdUne.Texte() : t + "\n" + EcrAffDonneeGrilleKvdDePlusUne.Texte()) + " " +
        EcrAffDonneeGrilleKvdRessourceProtegeeNonTraitee.Texte();
  } else if (proteges > 1) {
    if (!t.empty()) t += "\n" + EcrAffDonneeGrilleKvdDePlus.Texte() + " ";
    t += SupConstVous_navez_pas_de_droit_dacces_sur8.Texte() + " " + std::to_string(proteges) + " " +
         EcrAffDonneeGrilleKvdRessourcesProtegeesNonTraitees.Texte();
  }
  return t;
}

std::string TexteRapportCours(uint32_t proteges) {
  if (proteges == 0) return {};
  if (proteges == 1) return EcrAffDonneeGrilleKvdAlerteCoursProtege.Texte();
  return SupConstVous_navez_pas_de_droit_dacces_sur8.Texte() + " " + std::to_string(proteges) + " " +
         EcrAffDonneeGrilleKvdAlerteDesCoursProteges.Texte();
}

TypeCouleursCellule CouleursCelluleRessource(uint32_t code) {
  TypeCouleursCellule c;
  uint32_t valeur = 0;
  bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
  DecoderOccupation(code, valeur, indispo, indispoToutes, voeu, voeuToutes);
  // The conditional picks which field receives the colour. Red fills the cell only when it covers
  // all the weeks and no wish is present; otherwise it becomes hatching, leaving room for the
  // green of line two.
  if (indispo) (indispoToutes && !voeu ? c.fond : c.hachure1) = CouleurIndispoPeinture;
  if (voeu) (voeuToutes && !indispo ? c.fond : c.hachure2) = CouleurVoeuPeinture;
  return c;
}

TypeCouleursCellule CouleursCelluleCours(uint32_t indisponibles, uint32_t voeux, uint32_t nombre,
                                         bool ressourcesOccupees) {
  TypeCouleursCellule c;
  if (nombre == 1) {
    if (indisponibles)
      c.fond = CouleurIndispoPeinture;
    else if (voeux)
      c.fond = CouleurVoeuPeinture;
    if (ressourcesOccupees) c.hachure1 = CouleurOccupationPeinture;
    return c;
  }
  // A colour fills the cell only when it holds for all the courses and the other is absent. Of 3
  // courses, 3 unavailable and no wish give a red fill; 3 unavailable and 1 wish give red and
  // green hatching.
  if (indisponibles) (indisponibles == nombre && voeux == 0 ? c.fond : c.hachure1) = CouleurIndispoPeinture;
  if (voeux) (voeux == nombre && indisponibles == 0 ? c.fond : c.hachure2) = CouleurVoeuPeinture;
  return c;
}

int32_t PhaseHachures(int32_t taille) {
  if (taille <= 0) return 0;
  // The hatching repeats every 12 pixels. A size of 20 gives 12 - 8 = 4: a diagonal at 4 in the
  // next cell lies 24 from the start of this one, a multiple of 12.
  return taille < 13 ? 12 % taille : 12 - taille % 12;
}

// Each stripe is two neighbouring diagonals, hence two pixels thick. Offset 4 and a sum of 20 give
// 4, 5, 16 and 17.
std::vector<int32_t> DiagonalesHachures(int32_t decalage, int32_t largeurPlusHauteur) {
  std::vector<int32_t> n;
  for (int32_t base = decalage; base < largeurPlusHauteur; base += 12) {
    n.push_back(base);
    if (base + 1 < largeurPlusHauteur) n.push_back(base + 1);
  }
  return n;
}

void HachurerCellule(QPainter& p, const QRect& r, const QColor& couleur, int32_t decalage) {
  p.setPen(couleur);
  const int32_t w = r.width(), h = r.height();
  for (int32_t n : DiagonalesHachures(decalage, w + h)) {
    // Keeps the diagonal inside the cell, since y = n - x must stay between 0 and h - 1. For w =
    // 10, h = 6 and n = 8, x runs from 3 to 8, from the bottom row to the top one.
    const int32_t x0 = std::max(0, n - (h - 1)), x1 = std::min(w - 1, n);
    // The last n that can arrive, w + h - 1, lies just past the bottom right corner and gives x0 =
    // w, beyond x1.
    if (x0 > x1) continue;
    p.drawLine(r.left() + x0, r.top() + n - x0, r.left() + x1, r.top() + n - x1);
  }
}

int32_t CurseurPeinture(bool editable, uint8_t pinceau) {
  if (!editable) return 15;
  return pinceau == PinceauIndisponibilite ? 22 : 23;
}

int32_t LargeurPrefereePanneau(bool planning, int32_t classe) {
  static constexpr int32_t grille[7] = {400, 540, 540, 540, 540, 540, 540};
  static constexpr int32_t plannings[7] = {540, 540, 700, 850, 950, 1050, 1300};
  // Classes outside 1 to 7 take the nearest end of the table, so the index stays within 0 to 6.
  const int32_t i = std::clamp(classe, 1, 7) - 1;
  return planning ? plannings[i] : grille[i];
}

}  // namespace vt
