/*
 * Builds the rows and cell styles of two prints. For contributions, free functions without shared
 * state choose the columns, the period and tick, the page-filling blanks, the widths and what a
 * cell draws. For links, TLignesLiens appends rows to one list whose length gives the place on the
 * page: Ajouter runs for each resource, then Terminer closes the run.
 */
#include "printing/screens/kinds/rules/LignesDiplomeImpression.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace vt::impdiplome {

// ---- Contributions ----------------------------------------------------------------------

std::vector<TColonneApport> ColonnesApports(int32_t mode, bool modules) {
  using C = TColonneApport;
  std::vector<C> c;
  switch (mode) {
    case 0: c = {C::Module, C::Matiere, C::Typologie, C::Diplome}; break;
    case 1: c = {C::Diplome, C::Module, C::Matiere, C::Typologie}; break;
    case 2: c = {C::Diplome, C::Module, C::Typologie, C::Matiere}; break;
    default: break;
  }
  if (!modules) c.erase(std::remove(c.begin(), c.end(), C::Module), c.end());
  c.insert(c.end(), {C::Coche, C::Duree, C::Periode, C::Remplissage});
  return c;
}

uint8_t CodeCoche(const std::string& texte) {
  if (texte.empty()) return kCocheAucune;
  return texte == "COCHE_VERTE" ? kCocheVerte : kCocheGrise;
}

// The line's own texts stand until a case replaces them. A part whose contribution is meant for
// parts keeps its own tick, and loses its period only when incompatible.
TPeriodeCoche PeriodeEtCoche(const TApportAImprimer& a) {
  TPeriodeCoche r;
  r.Periode = a.PeriodeLigne;
  std::string coche = a.CocheLigne;
  if (a.Diplome) {
    // A diploma takes every contribution meant for it; one meant for its
    // parts shows what its parts have.
    if (a.Incompatible) r.Periode = a.PeriodeCumulee;
    coche = a.StructureClasse ? "COCHE_VERTE" : a.CocheCumulee;
  } else if (a.StructureClasse) {
    // A part follows its diploma for what is meant for the whole diploma.
    r.Periode = a.PeriodeDuDiplome;
  } else if (a.Incompatible) {
    r.Periode.clear();
  }
  r.Coche = CodeCoche(coche);
  return r;
}

std::string TypologieDuGroupe(int32_t niveau, const std::string& texte, const int32_t niveaux[3],
                              const std::string& aucun) {
  if (!texte.empty()) return texte;
  // Level 0 is never replaced: a line of level 1 or 2 without text gets the "none" text when its
  // own entry in niveaux is the typology.
  const bool parTypologie = (niveau == 1 && niveaux[1] == kGroupeTypologie) || (niveau == 2 && niveaux[2] == kGroupeTypologie);
  return parTypologie ? aucun : texte;
}

std::vector<TLigneApportImp> PaginerApports(const std::vector<TLigneApportImp>& lignes, bool unDiplomeParPage,
                                            int32_t mode, int32_t lignesParPage) {
  const size_t L = size_t(std::max(lignesParPage, 1));
  std::vector<TLigneApportImp> rangees;
  rangees.reserve(lignes.size());
  for (size_t i = 0; i < lignes.size(); ++i) {
    rangees.push_back(lignes[i]);
    // Looks one line ahead so that the blanks fall before the next diploma: after 12 rows with 40
    // a page, 28 are added; a page already full gets none.
    if (unDiplomeParPage && mode != 0 && i + 1 < lignes.size() && lignes[i + 1].Genre == 0)
      while (rangees.size() % L != 0) rangees.emplace_back();
  }
  return rangees;
}

std::vector<int32_t> LargeursApports(const std::vector<int32_t>& mesurees, int32_t largeurUtile) {
  const int64_t w = std::accumulate(mesurees.begin(), mesurees.end(), int64_t(0));
  // The filler is at least 1, so measured widths that fill the page exactly already pass it and
  // are scaled. Widths summing to 1999 on a page of 1000 make a total of 2000: all are halved and
  // the filler truncates to 0.
  const int64_t remplissage = largeurUtile - w > 0 ? largeurUtile - w : 1;
  std::vector<int32_t> largeurs = mesurees;
  largeurs.push_back(int32_t(remplissage));
  const int64_t total = w + remplissage;
  if (total == 0 || total <= largeurUtile) return largeurs;
  const long double echelle = (long double)largeurUtile / (long double)total;
  for (int32_t& l : largeurs) l = int32_t((long double)l * echelle);
  return largeurs;
}

// With modules there are four text columns. On a genre 1 row, column 0 is grey, column 1 has fill
// 5 and spans 3, and columns 2 and 3 are not drawn because that span covers them. The tick,
// duration and period cells take the same fill, one column wide.
TCelluleApport CelluleApport(uint8_t genre, size_t k, const std::vector<TColonneApport>& colonnes, bool modules) {
  TCelluleApport c;
  if (genre > 3 || k >= colonnes.size() || colonnes[k] == TColonneApport::Remplissage) return c;
  const int32_t textes = int32_t(std::count_if(colonnes.begin(), colonnes.end(), ColonneTexte));
  const bool texte = ColonneTexte(colonnes[k]);
  const int32_t i = int32_t(k);
  constexpr uint8_t noire = 0, grise = 1, blanche = 2;
  c.Dessinee = true;
  if (genre == 3) {
    // The groupings' texts repeat the lines above: grey.
    const bool groupe = texte && (i < 2 || (i == 2 && modules));
    c.Encre = groupe ? grise : noire;
    return c;
  }
  c.Gras = true;
  const uint8_t fonds[3] = {6, 5, 3};
  const int32_t g = genre;  // this level's grouping is text column g
  if (texte && i > g) {
    c.Dessinee = false;
    return c;
  }
  if (texte && i < g) {
    c.Encre = grise;
    return c;
  }
  c.Fond = fonds[genre];
  c.Encre = genre == 0 ? blanche : noire;
  if (texte) c.Etendue = std::max(textes - g, 1);
  return c;
}

// ---- Links ------------------------------------------------------------------------------------

uint8_t MarqueLien(bool lie, bool gestionEleves, bool elevesCommuns) {
  const bool eleves = gestionEleves && elevesCommuns;
  if (lie) return eleves ? kMarqueLienEleves : kMarqueLien;
  return eleves ? kMarqueElevesSansLien : kMarqueAucune;
}

TLignesLiens::TLignesLiens(int32_t lignesParPage, TOptionsLiens options)
    : L_(std::max(lignesParPage, 1)), o_(std::move(options)) {}

void TLignesLiens::Vide() {
  TLigneLienImp l;
  // A blank row keeps the resource of the row above, or 0 when the list is empty.
  l.Ressource = lignes_.empty() ? 0 : lignes_.back().Ressource;
  lignes_.push_back(std::move(l));
}

void TLignesLiens::CompleterPage() {
  while (!DebutDePage()) Vide();
}

bool TLignesLiens::GarderEnsemble() {
  // True only when blanks were added; a page start gives false, which is why Ajouter also tests
  // DebutDePage before the students' section.
  if (DebutDePage() || Restantes() > 2) return false;
  CompleterPage();
  return true;
}

void TLignesLiens::Entete(const TRessourceLiee& r, bool suite) {
  TLigneLienImp l;
  l.Genre = TGenreLigneLien::Entete;
  l.Ressource = r.Ressource;
  l.Entete = suite ? r.Libelle + " " + o_.Suite : r.Libelle;
  lignes_.push_back(std::move(l));
}

void TLignesLiens::Titre(const TRessourceLiee& r, bool eleves) {
  TLigneLienImp l;
  l.Genre = TGenreLigneLien::Titre;
  l.SectionEleves = eleves;
  l.Ressource = eleves ? r.Ressource : r.DiplomeDeLaPartie;
  l.Texte = eleves ? " " + o_.TitreEleves + " " : " " + o_.TitreParties + " " + r.NomDiplome + " ";
  lignes_.push_back(std::move(l));
}

void TLignesLiens::Liens(const TRessourceLiee& r, bool eleves) {
  for (const TAutreRessource& a : eleves ? r.ParEleves : r.Parties) {
    // A page that starts inside the list says whose it is.
    if (DebutDePage()) {
      // The repeat takes two rows ahead of the link, so the place on the page is tested again for
      // each link.
      Entete(r, true);
      Titre(r, eleves);
    }
    TLigneLienImp l;
    l.Genre = TGenreLigneLien::Lien;
    l.Ressource = r.Ressource;
    l.SectionEleves = eleves;
    l.Texte = a.Libelle;
    l.Couleur = eleves ? 0 : a.Couleur;
    // Students of another diploma's part are shared by construction.
    l.Marque = MarqueLien(a.Lie, o_.GestionEleves, eleves || a.ElevesCommuns);
    lignes_.push_back(std::move(l));
  }
}

void TLignesLiens::Ajouter(const TRessourceLiee& r) {
  const bool parEleves = o_.AutresLiens && !r.ParEleves.empty();
  // A diploma has no parts section: without students in common nothing prints.
  if (r.Diplome && !parEleves) return;
  // Leaves at least three rows on pages of three lines or more: the header, its title and a first
  // link.
  GarderEnsemble();
  Entete(r, false);
  if (!r.Diplome) {
    Titre(r, false);
    Liens(r, false);
    if (parEleves) {
      // The students' section starts on the next page with the header again
      // when this one has no room for it, else after one blank row.
      if (GarderEnsemble() || DebutDePage())
        Entete(r, true);
      else
        Vide();
    }
  }
  if (parEleves) {
    Titre(r, true);
    Liens(r, true);
  }
  if (o_.UneRessourceParPage) CompleterPage();
}

void TLignesLiens::Terminer() {
  // One blank row at most: a page just filled, or a run without rows, gets none.
  if (!DebutDePage()) Vide();
}

namespace {
// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so an accented letter stored
// in two bytes counts once.
size_t Caracteres(const std::string& s) {
  return size_t(std::count_if(s.begin(), s.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}
}  // namespace

std::string TexteLienLePlusLong(const std::vector<TLigneLienImp>& lignes) {
  std::string plusLong;
  size_t n = 0;
  for (const TLigneLienImp& l : lignes) {
    if (l.Genre == TGenreLigneLien::Entete || l.Genre == TGenreLigneLien::Vide) continue;
    std::string t = " " + l.Texte + " ";
    // Strictly longer, so the first of equal texts wins. Titles compete too, with the blanks Titre
    // already put around them.
    if (const size_t c = Caracteres(t); c > n) {
      n = c;
      plusLong = std::move(t);
    }
  }
  return plusLong;
}

std::vector<int32_t> LargeursLiens(int32_t lien, int32_t nom, int32_t largeurUtile) {
  std::vector<int32_t> largeurs = {50, std::max(lien, 0), std::max(nom, 0)};
  const int64_t somme = int64_t(largeurs[0]) + largeurs[1] + largeurs[2];
  if (somme <= largeurUtile || somme == 0) return largeurs;
  // Widths of 50, 1000 and 1450 on 1250 sum to 2500, so they become 25, 500 and 725. A negative
  // page width counts as 0 and gives zero widths.
  const long double echelle = (long double)std::max(largeurUtile, 0) / (long double)somme;
  for (int32_t& l : largeurs) l = int32_t((long double)l * echelle);
  return largeurs;
}

}  // namespace vt::impdiplome
