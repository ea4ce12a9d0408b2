#include "printing/screens/kinds/rules/DessinCalendrier.h"

#include <algorithm>

#include "foundation/calendar/Calendrier.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt::dessincal {

int32_t LignesParMois(bool avecNumerosSemaine) noexcept { return avecNumerosSemaine ? 9 : 8; }

TDispositionCalendrier Disposer(const TRectImp& r, bool portrait, uint16_t mois, bool avecNumerosSemaine,
                                int32_t lignesLegende, bool avecLegende) {
  TDispositionCalendrier d;
  const int32_t parLigne = portrait ? 3 : 4, rangees = portrait ? 4 : 3;
  const int32_t l = LignesParMois(avecNumerosSemaine);
  const int32_t colonne = r.Largeur() / parLigne;
  const int32_t c = r.Hauteur() / std::max(1, lignesLegende + rangees * (l + 1));
  d.HauteurLigne = c;
  int32_t derniere = 0, premiere = 0;
  for (int32_t p = 1; p <= 12; ++p)
    if (mois & (1u << p)) {
      if (!premiere) premiere = p;
      derniere = p;
    }
  TRectImp boite{r.Gauche, r.Haut, r.Gauche + colonne - c, r.Haut + c * l};
  int32_t placees = 0;
  for (int32_t p = premiere; premiere && p <= derniere; ++p) {
    d.Boites.push_back({p, (mois & (1u << p)) != 0, boite});
    if (++placees % parLigne == 0) {
      boite.Gauche = r.Gauche;
      boite.Droite = r.Gauche + colonne - c;
      boite.Haut += c * (l + 1);
      boite.Bas += c * (l + 1);
    } else {
      boite.Gauche += colonne;
      boite.Droite += colonne;
    }
  }
  if (avecLegende && lignesLegende > 0) d.Legende = {r.Gauche, r.Bas - c, r.Droite, r.Bas};
  return d;
}

TPartiesMois PartiesMois(const TRectImp& boite, bool avecNumerosSemaine) {
  TPartiesMois m;
  const int32_t c = boite.Hauteur() / LignesParMois(avecNumerosSemaine);
  const int32_t cellule = boite.Largeur() / 7;
  m.Titre = {boite.Gauche, boite.Haut, boite.Gauche + 7 * cellule, boite.Haut + c};
  int32_t haut = m.Titre.Bas;
  if (avecNumerosSemaine) {
    m.PremierNumeroSemaine = {boite.Gauche, haut, boite.Gauche + cellule, haut + c};
    haut += c;
  }
  m.Jours = {boite.Gauche, haut, boite.Droite, boite.Bas};
  return m;
}

TRectImp RectCelluleJour(const TRectImp& r, int32_t ligne, int32_t colonne) {
  const int32_t l = r.Largeur() / 7, h = r.Hauteur() / 7;
  TRectImp c{r.Gauche + (colonne - 1) * l, r.Haut + (ligne - 1) * h, r.Gauche + colonne * l, r.Haut + ligne * h};
  c.Droite = std::min(c.Droite, r.Droite);
  c.Bas = std::min(c.Bas, r.Bas);
  return c;
}

TDateTime DateCellule(int32_t position, int32_t ligne, int32_t colonne, TDateTime debutAnnee) {
  return TMethodesCalendrier::PremierJourDuMois(position, true, debutAnnee) + (ligne - 1) + 7 * (colonne - 2);
}

bool DansLeMois(int32_t position, TDateTime date, TDateTime debutAnnee) {
  int32_t annee, mois, a, m, j;
  TMethodesCalendrier::AnneeEtMois(position, debutAnnee, annee, mois);
  DecoderDate(date, a, m, j);
  return a == annee && m == mois;
}

int32_t CotesHorsMois(int32_t ligne, int32_t colonne) noexcept {
  return (ligne == 1 ? kHaut : 0) | (ligne == 7 ? kBas : 0) | (colonne == 7 ? kDroite : 0);
}

std::string TitreMois(int32_t position, TDateTime debutAnnee) {
  return TMethodesCalendrier::NomDuMois(TMethodesCalendrier::NumeroDuMois(position, debutAnnee), true, true);
}

std::string TexteNumeroSemaine(TDateTime lundi, int32_t k, bool iso, TDateTime debutAnnee, TDateTime finAnnee) {
  const TDateTime date = lundi + 7 * (k - 2);
  if (JourEntier(date) < JourEntier(debutAnnee) || JourEntier(date) > JourEntier(finAnnee)) return {};
  return std::to_string(TMethodesCalendrier::NumeroSemaine(iso, debutAnnee, date));
}

TJourPresence JourPresence(bool ouvre, bool ferie, int32_t semaine, bool present) noexcept {
  if (!ouvre || ferie) return TJourPresence::NonOuvre;
  if (semaine < 0) return TJourPresence::Rien;
  return present ? TJourPresence::Present : TJourPresence::Absent;
}

uint32_t CouleurJourNonOuvre(bool noirEtBlanc, uint32_t faceBouton) noexcept {
  return noirEtBlanc ? kArgent : faceBouton;
}

uint32_t FondJourPresence(TJourPresence jour, bool noirEtBlanc, uint32_t couleurPresence,
                          uint32_t faceBouton) noexcept {
  switch (jour) {
    case TJourPresence::NonOuvre: return CouleurJourNonOuvre(noirEtBlanc, faceBouton);
    case TJourPresence::Present: return noirEtBlanc ? kGris : couleurPresence;
    default: return kBlanc;
  }
}

int32_t LargeurBarre(int32_t largeur, int32_t nombreSemaines) noexcept {
  return nombreSemaines > 0 ? largeur / nombreSemaines * nombreSemaines : 0;
}

TRectImp CelluleSemaine(const TRectImp& r, int32_t nombreSemaines, int32_t i) noexcept {
  const int32_t w = nombreSemaines > 0 ? r.Largeur() / nombreSemaines : 0, h = r.Hauteur();
  return {r.Gauche + (i - 1) * w, r.Haut + h / 4, r.Gauche + i * w, r.Bas - h / 4};
}

TBandesMois BandesMois(const TRectImp& r, int32_t nombreSemaines, TDateTime premierJour) {
  TBandesMois b;
  if (nombreSemaines <= 0) return b;
  const int32_t w = r.Largeur() / nombreSemaines;
  const int32_t debut = JourEntier(premierJour), dernier = debut + 7 * nombreSemaines - 1;
  const int32_t echelle = MulDiv(nombreSemaines * w, 1000, std::max(1, dernier - debut));
  auto x = [&](int32_t jour) { return r.Gauche + MulDiv(echelle, jour - debut, 1000); };
  int32_t annee, mois, jour;
  DecoderDate(premierJour, annee, mois, jour);
  int32_t limite = x(JourEntier(EncoderDate(annee, mois, 1)));
  if (limite > r.Gauche) b.Lignes.push_back(limite);
  for (int32_t n = 0; JourEntier(EncoderDate(annee, mois, 1)) < dernier; ++n) {
    const int32_t a = mois == 12 ? annee + 1 : annee, m = mois == 12 ? 1 : mois + 1;
    const int32_t suivante = x(JourEntier(EncoderDate(a, m, 1)));
    TBandeMois bande;
    bande.Rect = {limite <= r.Gauche ? r.Gauche : limite + 1, r.Haut,
                  suivante <= r.Gauche ? r.Gauche : std::min(suivante, r.Droite), r.Bas};
    bande.Annee = annee;
    bande.Mois = mois;
    bande.CouleurB = n % 2 == 0;
    b.Bandes.push_back(bande);
    if (suivante < r.Droite) b.Lignes.push_back(suivante);
    limite = suivante;
    annee = a;
    mois = m;
  }
  return b;
}

int32_t BorduresLigne(int32_t ligne, int32_t lignesParPage, bool derniereLigne, bool uneSeuleRessource) noexcept {
  const bool finDePage = lignesParPage > 0 && (ligne - 1) % lignesParPage == 0;
  // The first line of a page that is also the print's last (or the page's
  // last) closes its frame: left open, the last resource at the top of a
  // page would print without its bottom side.
  if (ligne == 2)
    return uneSeuleRessource || derniereLigne || finDePage ? kQuatreCotes : kHaut | kDroite | kGauche;
  return kDroite | kGauche | (derniereLigne || finDePage ? kBas : 0);
}

}  // namespace vt::dessincal
