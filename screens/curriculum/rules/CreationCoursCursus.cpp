/*
 * Turns the contributions of a resource's cursus into an editable list of headings and period
 * lines, then creates courses from the checked ones. The reading functions at the end gather the
 * contributions, RemplirLignes filters them and appends their lines, and the sort puts headings
 * ahead of period lines of the same label. BasculerCoche relies on that order, while totals and
 * deletion match lines by subject and typology. Lines are addressed by position, so a position
 * held before a sort may name another line after it. CreerCoursDesLignes reads the finished list
 * and reaches the services through the ports it is given.
 */
#include "screens/curriculum/rules/CreationCoursCursus.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <numeric>
#include <set>

#include "base/temps/Grille.h"
#include "data/apports/SupApportMatiere.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/cours/EnregistrementCours.h"
#include "data/modules/SupModule.h"
#include "data/personnalisation/SupRelationRessourceMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"
#include "screens/curriculum/rules/ContenuModules.h"

namespace vt {

namespace {

// A domain is handled as a 64-bit mask of weeks, so union and difference are plain bit operations
// rebuilt into a domain.
TypeDomaineHebdomadaire Union(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() | b.Semaines());
}
TypeDomaineHebdomadaire Moins(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() & ~b.Semaines());
}
// Sums and products of durations are worked out in 64 bits and brought back through here, so a
// huge total sticks at the int32_t limit instead of wrapping round to the other sign.
int32_t Borne32(int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }

// Headings carry the rank "0" and period lines start at "1", so with equal labels a heading comes
// before its period lines.
bool AvantLigne(const TLigneCreationCours& a, const TLigneCreationCours& b) {
  int32_t c = ComparerChainesSansCasse(a.Libelle, b.Libelle);
  if (c == 0) c = ComparerChainesSansCasse(a.Rang, b.Rang);
  return c < 0;
}

// Fixed when the weeks hold every session; mobile when they hold more,
// variable and cumulable when they hold fewer.
void PlacementSelonSemaines(TLigneCreationCours& l) {
  // A line without weeks has 0 weeks for at least one session, so it lands here as variable and
  // cumulable. With 12 sessions, 10 weeks give cumulable, 12 give Determine and 15 give mobile.
  if (l.NombreSemaines < l.NombreSeances) {
    l.EstVariable = 1;
    l.Mobilite = TypeMobiliteCours::Cumulable;
  } else {
    l.EstVariable = 0;
    l.Mobilite = l.NombreSeances < l.NombreSemaines ? TypeMobiliteCours::Mobile : TypeMobiliteCours::Determine;
  }
}

// A number of sessions typed for a line that is not Determine.
void PrendreSeances(TLigneCreationCours& l, int32_t valeur) {
  // Unless the line is cumulable, a value above its number of weeks is ignored and the old number
  // stays: 12 typed on a mobile line of 10 weeks changes nothing. The next line then lifts a 0 or
  // a negative number to 1.
  if (l.Mobilite == TypeMobiliteCours::Cumulable || l.NombreSemaines >= valeur) l.NombreSeances = valeur;
  if (l.NombreSeances < 1) l.NombreSeances = 1;
}

// The placement chosen, within what the line's weeks and sessions allow;
// `determineSansSemaines`: a line without weeks may be Determine.
void PrendrePlacement(TLigneCreationCours& l, const TChoixPlacement& choix, bool determineSansSemaines) {
  // With some weeks but fewer than the sessions, no other placement can hold them, so the choice
  // is overridden: 6 weeks for 10 sessions is variable and cumulable whatever was asked. A line
  // with no week at all escapes this rule and goes on to the choice.
  if (l.NombreSemaines > 0 && l.NombreSemaines < l.NombreSeances) {
    l.EstVariable = 1;
    l.Mobilite = TypeMobiliteCours::Cumulable;
    return;
  }
  // Set before the choice is looked at, so that a refused Determine leaves the line mobile: 8
  // sessions over 10 weeks cannot be Determine, since that needs as many weeks as sessions.
  if (l.NombreSeances < l.NombreSemaines) l.Mobilite = TypeMobiliteCours::Mobile;
  l.EstVariable = choix.Variable ? 1 : 0;
  if (choix.Mobilite != TypeMobiliteCours::Determine)
    l.Mobilite = choix.Mobilite;
  else if ((determineSansSemaines && l.NombreSemaines == 0) || l.NombreSemaines == l.NombreSeances)
    l.Mobilite = TypeMobiliteCours::Determine;
}

}  // namespace

int32_t CalculerNombreSeances(int32_t duree, int32_t existants, int32_t dureeSeance, int32_t& exemplaires) {
  // Worked in 64 bits, since duration times copies can pass 32. For 3000 hundredths asked, 600
  // already given and sessions of 200 in one copy, q = 2400 / 200 = 12. The division truncates:
  // 3000 with sessions of 400 gives 7, which leaves 200 uncovered.
  const int64_t diviseur = int64_t(dureeSeance) * exemplaires;
  if (diviseur > 0) {
    const int64_t q = (int64_t(duree) - existants) / diviseur;
    if (q >= 1) return Borne32(q);
  }
  // Reached when the divisor is not positive or less than one session is left to give. The caller
  // sees it by the copies falling to 0, as the answer of 1 session alone does not tell it apart
  // from a real 1.
  exemplaires = 0;
  return 1;
}

bool ApportDonneLignes(const TApportCreationCours& a, TypeGenreRessource genre) {
  // A structure restricts the genre only when the typology could be read; a missing typology or
  // ST_Aucune lets each genre through to the test on personalisation below.
  if (a.TypologieTrouvee) {
    switch (a.Structure) {
      case TypeStructureTypologie::ST_Aucune: break;
      case TypeStructureTypologie::ST_Classe:
        if (genre != TypeGenreRessource::Classe) return false;
        break;
      case TypeStructureTypologie::ST_Td:
        if (genre != TypeGenreRessource::TD) return false;
        break;
      case TypeStructureTypologie::ST_Option:
        if (genre != TypeGenreRessource::Option) return false;
        break;
    }
  }
  if (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) return a.Personnalise && a.CochePerso;
  return true;
}

int32_t DureeSeanceTypologie(const TApportCreationCours& a, int32_t placesParHeure) {
  if (a.Typologie == 0 || !a.TypologieTrouvee) return 0;
  return PlacesVersCentiemes(a.DureeTypologie, placesParHeure);
}

void TListeCreationCours::Trier() { std::stable_sort(lignes_.begin(), lignes_.end(), AvantLigne); }

// The match ignores the module, so when two contributions share subject and typology, both sets of
// period lines answer to the first heading.
int32_t TListeCreationCours::LigneMatiereDe(int32_t i) const {
  const TLigneCreationCours& l = Ligne(i);
  for (int32_t k = 0; k < Nombre(); ++k)
    if (lignes_[size_t(k)].EstMatiere() && lignes_[size_t(k)].MemeMatiereEtType(l)) return k;
  return -1;
}

int32_t TListeCreationCours::NombreLignesPeriode(const TLigneCreationCours& l) const {
  return int32_t(std::count_if(lignes_.begin(), lignes_.end(), [&](const TLigneCreationCours& x) {
    return x.EstPeriode() && x.MemeMatiereEtType(l);
  }));
}

namespace {
// The new last line's position once the list is sorted (the sort is stable,
// so equal keys keep their order and the last of them is the new one).
int32_t TrierEtSuivre(std::vector<TLigneCreationCours>& lignes) {
  // Copied before the sort, because a reference to the last element would name whichever line ends
  // up there. The vector must not be empty.
  const TLigneCreationCours nouvelle = lignes.back();
  std::stable_sort(lignes.begin(), lignes.end(), AvantLigne);
  auto fin = std::upper_bound(lignes.begin(), lignes.end(), nouvelle, AvantLigne);
  return int32_t(fin - lignes.begin()) - 1;
}
}  // namespace

int32_t TListeCreationCours::AjouterLignePeriode(const TApportCreationCours& a, int32_t placesParHeure, bool forcer) {
  // For d = 3000, c = 600 and s = 200, the line gets n = 12, a total of 2400 and a gap of 600 +
  // 2400 - 3000 = 0.
  const int32_t d = a.Duree, c = a.DureeCoursExistants, s = DureeSeanceTypologie(a, placesParHeure);
  int32_t exemplaires = 1;
  const int32_t n = CalculerNombreSeances(d, c, s, exemplaires);
  if (!forcer && int64_t(d) - c <= 0) return -1;
  TLigneCreationCours l;
  l.Genre = LignePeriodeCreation;
  // CalculerNombreSeances drops exemplaires to 0 when not even one session fits. The line then
  // starts unchecked, though it still shows one session and one copy.
  l.Coche = exemplaires > 0;
  l.NumeroModule = a.Module;
  l.NumeroTypologie = a.Typologie;
  l.NumeroMatiere = a.Matiere;
  // Without personalisation the line has no period, hence no weeks, and SansPeriode stays true
  // until weeks are given to it.
  l.NumeroPeriode = a.Personnalise ? a.Periode : 0;
  l.Domaine = l.NumeroPeriode ? a.DomainePeriode : DomaineVide;
  l.NombreSemaines = NombreSemainesDomaine(l.Domaine);
  l.DureeSeance = s;
  l.NombreExemplaires = 1;
  l.DureeCoursExistants = c;
  l.DureeCursus = d;
  l.NombreSeances = n;
  l.DureeTotale = Borne32(int64_t(s) * n);
  l.Ecart = Borne32(int64_t(c) + int64_t(s) * n - d);
  l.SansPeriode = l.NumeroPeriode == 0 && l.NombreSemaines == 0;
  PlacementSelonSemaines(l);
  l.Libelle = a.Libelle;
  // Counted before the line is appended, so the first period line of a subject and typology gets
  // "1".
  l.Rang = std::to_string(1 + NombreLignesPeriode(l));
  lignes_.push_back(std::move(l));
  return Nombre() - 1;
}

void TListeCreationCours::AjouterLigneMatiere(const TApportCreationCours& a, int32_t placesParHeure) {
  TLigneCreationCours l;
  l.Genre = LigneMatiereCreation;
  l.NumeroModule = a.Module;
  l.NumeroTypologie = a.Typologie;
  l.NumeroMatiere = a.Matiere;
  // Looks at the period lines already in the list, so a contribution's period line has to be
  // appended before its heading.
  l.Coche = NombreLignesPeriode(l) > 0;
  l.SansPeriode = true;
  l.DureeSeance = DureeSeanceTypologie(a, placesParHeure);
  l.NombreExemplaires = 1;
  l.DureeCoursExistants = a.DureeCoursExistants;
  l.DureeCursus = a.Duree;
  // The number of copies is passed by reference and must be 1 on entry. When no session fits it
  // comes back as 0, so the total computed next is 0 and the gap is just the existing hours minus
  // those asked.
  l.NombreSeances = CalculerNombreSeances(a.Duree, a.DureeCoursExistants, l.DureeSeance, l.NombreExemplaires);
  l.DureeTotale = Borne32(int64_t(l.NombreSeances) * l.DureeSeance * l.NombreExemplaires);
  l.Ecart = Borne32(int64_t(l.DureeTotale) + l.DureeCoursExistants - l.DureeCursus);
  l.Libelle = a.Libelle;
  l.Rang = "0";
  lignes_.push_back(std::move(l));
  // Set here only within this code, so a list stays unfilled as long as no contribution has given
  // it a heading.
  MarquerRemplie();
}

void TListeCreationCours::CalculerTotalLigne(int32_t i) {
  TLigneCreationCours& l = Ligne(i);
  if (l.EstPeriode()) {
    l.DureeTotale = Borne32(int64_t(l.DureeSeance) * l.NombreExemplaires * l.NombreSeances);
    return;
  }
  // A heading's total is the sum of its checked period lines as last stored, not a product of its
  // own sessions. The gap is negative while hours are missing: 1800 planned and 600 existing for
  // 3000 asked gives -600.
  int64_t total = 0;
  for (const TLigneCreationCours& p : lignes_)
    if (p.EstPeriode() && p.Coche && p.MemeMatiereEtType(l)) total += p.DureeTotale;
  l.DureeTotale = Borne32(total);
  l.Ecart = Borne32(total + l.DureeCoursExistants - l.DureeCursus);
}

void TListeCreationCours::RecalculerLigne(int32_t i) {
  // The period line goes first, because its heading adds up stored totals and would otherwise pick
  // up the old one.
  CalculerTotalLigne(i);
  if (Ligne(i).EstPeriode()) {
    const int32_t m = LigneMatiereDe(i);
    if (m >= 0) CalculerTotalLigne(m);
  }
}

void TListeCreationCours::BasculerCoche(int32_t i) {
  if (i < 0 || i >= Nombre()) return;
  TLigneCreationCours& l = Ligne(i);
  int32_t matiere = i;
  bool etat;
  if (l.EstPeriode()) {
    etat = !l.Coche;
    l.Coche = etat;
    while (matiere >= 0 && !Ligne(matiere).EstMatiere()) --matiere;
    if (matiere < 0) return;
    TLigneCreationCours& s = Ligne(matiere);
    s.CochePartielle = false;
    s.Coche = etat;
    // The heading takes the clicked line's new state unless one other period line differs. With
    // three lines, two of them checked, checking the third makes the heading fully checked;
    // unchecking one of three makes it partial.
    for (int32_t k = matiere + 1; k < Nombre() && Ligne(k).EstPeriode(); ++k)
      if (Ligne(k).Coche != etat) {
        s.CochePartielle = true;
        s.Coche = false;
        break;
      }
  } else {
    // A heading without period lines ignores the click. A partial heading has Coche false, so a
    // click on it checks all its lines rather than clearing them.
    if (NombreLignesPeriode(l) == 0) return;
    etat = !l.Coche;
    l.Coche = etat;
    l.CochePartielle = false;
    for (int32_t k = i + 1; k < Nombre() && Ligne(k).EstPeriode(); ++k) Ligne(k).Coche = etat;
  }
  RecalculerLigne(matiere);
}

int32_t TListeCreationCours::DupliquerLignePeriode(int32_t i) {
  // Taken by value, since push_back may move the vector's storage and leave a reference dangling.
  // The hours are zeroed below because they belong to the contribution and not to the extra line.
  TLigneCreationCours l = Ligne(i);
  l.Coche = true;
  l.DureeCoursExistants = 0;
  l.DureeCursus = 0;
  l.Ecart = 0;
  l.Rang = std::to_string(1 + NombreLignesPeriode(l));
  lignes_.push_back(std::move(l));
  return TrierEtSuivre(lignes_);
}

int32_t TListeCreationCours::AjouterLignePeriodeSelectionnee(const TApportCreationCours& a, int32_t placesParHeure) {
  if (AjouterLignePeriode(a, placesParHeure, true) < 0) return -1;
  return TrierEtSuivre(lignes_);
}

void TListeCreationCours::AccorderMatiereApresAjout(int32_t nouvelle) {
  const int32_t m = LigneMatiereDe(nouvelle);
  if (m < 0) return;
  TLigneCreationCours& s = Ligne(m);
  const bool coche = Ligne(nouvelle).Coche;
  // A heading that is already partial stays so, whatever the state of the new line. A count of 1
  // means the new line is the only one, and the heading simply follows it; otherwise a differing
  // state makes it partial.
  if (!s.CochePartielle) {
    if (NombreLignesPeriode(s) == 1)
      s.Coche = coche;
    else if (s.Coche != coche) {
      s.CochePartielle = true;
      s.Coche = false;
    }
  }
  RecalculerLigne(nouvelle);
}

void TListeCreationCours::SupprimerLignePeriode(int32_t i) {
  if (i < 0 || i >= Nombre() || !Ligne(i).EstPeriode()) return;
  // The copy outlives the erase and serves to find the lines that shared the removed one's subject
  // and typology.
  const TLigneCreationCours ote = Ligne(i);
  Supprimer(i);
  int32_t rang = 0, cochees = 0;
  for (TLigneCreationCours& p : lignes_)
    if (p.EstPeriode() && p.MemeMatiereEtType(ote)) {
      // Ranks are closed up to 1, 2, 3 so that the next one, taken from the count of lines, cannot
      // repeat one in use. Ranks being a sort key, the list is sorted again afterwards.
      p.Rang = std::to_string(++rang);
      cochees += p.Coche ? 1 : 0;
    }
  Trier();
  int32_t m = -1;
  for (int32_t k = 0; k < Nombre() && m < 0; ++k)
    if (Ligne(k).EstMatiere() && Ligne(k).MemeMatiereEtType(ote)) m = k;
  if (m < 0) return;
  TLigneCreationCours& s = Ligne(m);
  if (rang == 0) {
    s.Coche = false;
    s.CochePartielle = false;
  } else if (s.CochePartielle && (cochees == 0 || cochees == rang)) {
    s.CochePartielle = false;
    s.Coche = cochees == rang;
  }
  RecalculerLigne(m);
}

TEtatEditeurCreation TListeCreationCours::EtatEditeur(const std::vector<int32_t>& selection) const {
  TEtatEditeurCreation e;
  if (selection.empty()) return e;
  TypeDomaineHebdomadaire u{}, inter{};
  bool premiere = true, sansSemaines = false, toutesDeterminees = true;
  // Gathers the union and the intersection of the weeks. For lines on weeks 1 to 4 and 3 to 6, the
  // editor gets 1 to 6, with 1, 2, 5 and 6 as secondary.
  for (int32_t i : selection) {
    const TLigneCreationCours& l = Ligne(i);
    if (l.EstPeriode()) e.SemainesModifiables = true;
    if (l.Mobilite != TypeMobiliteCours::Determine) toutesDeterminees = false;
    if (l.Domaine.EstVide()) {
      sansSemaines = true;
      continue;
    }
    u = Union(u, l.Domaine);
    inter = premiere ? l.Domaine : IntersectionDomaines(inter, l.Domaine);
    premiere = false;
  }
  // A selected line without weeks shares none with the others, so every week shown becomes
  // secondary.
  if (sansSemaines) inter = DomaineVide;
  e.Domaine = u;
  e.Secondaire = Moins(u, inter);
  e.LibelleCours = toutesDeterminees;
  const TLigneCreationCours* premiereQualifiee = nullptr;
  for (int32_t i : selection) {
    const TLigneCreationCours& l = Ligne(i);
    if (!l.Qualifiee()) continue;
    // The first qualifying line supplies the value and later ones are compared with it. Once set
    // to -1 the value stays there, even if a further line agrees with the first.
    if (!premiereQualifiee) {
      premiereQualifiee = &l;
      e.EditionValeur = selection.size() > 1 || l.Mobilite != TypeMobiliteCours::Determine;
      e.Valeur = l.NombreSeances;
      e.Crayons = true;
    } else if (l.NombreSeances != premiereQualifiee->NombreSeances) {
      e.Valeur = -1;
    }
  }
  return e;
}

bool TListeCreationCours::AppliquerSeances(const std::vector<int32_t>& selection, int32_t valeur,
                                           bool seulementQualifiees) {
  bool determine = false;
  // -1 is what EtatEditeur shows when the lines differ, so it means that nothing was typed.
  if (valeur == -1) return false;
  for (int32_t i : selection) {
    TLigneCreationCours& l = Ligne(i);
    // The two modes differ by the check mark: the strict one wants checked lines, the other takes
    // unchecked period lines too, provided they have a period or weeks.
    if (seulementQualifiees ? !l.Qualifiee() : (l.SansPeriode || !l.EstPeriode())) continue;
    if (l.Mobilite == TypeMobiliteCours::Determine) {
      determine = true;
      continue;
    }
    PrendreSeances(l, valeur);
    RecalculerLigne(i);
  }
  return determine;
}

TBilanDomaine TListeCreationCours::AppliquerDomaine(const std::vector<int32_t>& selection,
                                                    const TypeDomaineHebdomadaire& domaine,
                                                    const TypeDomaineHebdomadaire& secondaire) {
  TBilanDomaine bilan;
  const TypeDomaineHebdomadaire communes = Moins(domaine, secondaire);
  for (int32_t i : selection) {
    TLigneCreationCours& l = Ligne(i);
    if (!l.EstPeriode()) continue;
    // A line receives the weeks common to the selection, plus those of its own that the editor
    // still holds. With lines on 1 to 4 and 3 to 6, adding week 7 as common gives 1 to 4 and 7 to
    // the first, and 3 to 7 to the second.
    TypeDomaineHebdomadaire n = Union(communes, IntersectionDomaines(l.Domaine, domaine));
    const int32_t g = NombreSemainesDomaine(n);
    // A mobile line needs at least as many weeks as sessions, so it keeps its old ones and raises
    // the alert. A Determine line instead takes its number of sessions from the new weeks, which
    // changes its total.
    if (l.Mobilite == TypeMobiliteCours::Mobile && g < l.NombreSeances) {
      n = l.Domaine;
      bilan.Alerte = true;
    } else if (l.Mobilite == TypeMobiliteCours::Determine && g > 0) {
      l.NombreSemaines = g;
      l.NombreSeances = g;
      RecalculerLigne(i);
    }
    if (!n.EstVide()) {
      l.Domaine = n;
      l.NombreSemaines = NombreSemainesDomaine(n);
    } else {
      // The line keeps its former weeks; only the report tells the caller that the edit would have
      // emptied it.
      bilan.Vide = true;
    }
    l.SansPeriode = l.NumeroPeriode == 0 && l.NombreSemaines == 0;
  }
  return bilan;
}

void TListeCreationCours::AppliquerPlacement(int32_t i, const TChoixPlacement& choix) {
  if (i < 0 || i >= Nombre() || !Ligne(i).EstPeriode()) return;
  // Set for a single line, true lets a line still without weeks be Determine; the version for a
  // selection does not allow it.
  PrendrePlacement(Ligne(i), choix, true);
}

void TListeCreationCours::AppliquerPlacementSelection(const std::vector<int32_t>& selection,
                                                      const TChoixPlacement& choix) {
  for (int32_t i : selection)
    if (Ligne(i).Qualifiee()) PrendrePlacement(Ligne(i), choix, false);
}

bool TListeCreationCours::AppliquerDureeSeance(const std::vector<int32_t>& selection, int32_t places,
                                               int32_t placesParHeure) {
  if (places <= 0) return false;
  bool change = false;
  for (int32_t i : selection) {
    if (!Ligne(i).EstPeriode()) continue;
    // With 4 places per hour, 6 places become 150 hundredths. The number of sessions is left as it
    // is, so the total and the heading's gap move.
    Ligne(i).DureeSeance = PlacesVersCentiemes(places, placesParHeure);
    RecalculerLigne(i);
    change = true;
  }
  return change;
}

void TListeCreationCours::AppliquerExemplaires(const std::vector<int32_t>& selection, int32_t exemplaires) {
  for (int32_t i : selection)
    if (Ligne(i).Qualifiee()) {
      // A negative number becomes 0, and a line with 0 copies is passed over when the courses are
      // created.
      Ligne(i).NombreExemplaires = std::max(exemplaires, 0);
      RecalculerLigne(i);
    }
}

bool TListeCreationCours::SaisirExemplaires(int32_t i, const std::string& texte) {
  TLigneCreationCours& l = Ligne(i);
  int32_t v = 0;
  const char* fin = texte.data() + texte.size();
  auto [p, ec] = std::from_chars(texte.data(), fin, v);
  bool accepte = true;
  // The whole text must be read as a number: "3x", an empty text or a number too large for int32_t
  // gives 1 copy and still answers true. Only a number that was read but is not positive, such as
  // "-2", answers false.
  if (ec != std::errc() || p != fin || texte.empty())
    v = 1;
  else if (v <= 0) {
    v = 1;
    accepte = false;
  }
  l.NombreExemplaires = v;
  RecalculerLigne(i);
  return accepte;
}

TListeCreationCours RemplirLignes(const std::vector<TApportCreationCours>& apports, TypeGenreRessource genre,
                                  int32_t placesParHeure) {
  TListeCreationCours liste;
  for (const TApportCreationCours& a : apports) {
    if (!ApportDonneLignes(a, genre)) continue;
    // This may add nothing when the existing courses cover the hours asked; the heading is added
    // all the same, so the subject remains visible and can be given a line by hand.
    liste.AjouterLignePeriode(a, placesParHeure, false);
    liste.AjouterLigneMatiere(a, placesParHeure);
  }
  liste.Trier();
  return liste;
}

std::string TextePeriode(const TLigneCreationCours& l,
                         const std::function<TPeriodeCalendrier(int32_t periode)>& periode) {
  auto perso = [&] {
    return EcrLstCreationCoursDuCursusPerso.Texte() + " (" + std::to_string(NombreSemainesDomaine(l.Domaine)) + " " +
           CreationCours_Semaines.Texte() + ")";
  };
  if (l.NumeroPeriode != 0) {
    const TPeriodeCalendrier p = periode(l.NumeroPeriode);
    // The period's name is shown only while the line still has exactly the period's weeks; once
    // they are edited, the line reads as personal with its own count of weeks.
    if (l.Domaine != p.Domaine) return perso();
    return p.Nom + " (" + std::to_string(l.NombreSemaines) + " " + CreationCours_Semaines.Texte() + ")";
  }
  if (l.NombreSemaines != 0) return perso();
  if (l.EstPeriode()) return EcrLstCreationCoursDuCursusPersoARenseigner.Texte();
  return {};
}

std::string TexteAucuneLigne(TypeGenreRessource genre) {
  std::string t = EcrLstCreationCoursDuCursusAucuneMatiereAffectee.Texte();
  switch (genre) {
    case TypeGenreRessource::Classe: return t + " " + EcrLstCreationCoursDuCursusAuDiplomeSelectionne.Texte();
    case TypeGenreRessource::TD: return t + " " + EcrLstCreationCoursDuCursusAuTdSelectionne.Texte();
    case TypeGenreRessource::Option: return t + " " + EcrLstCreationCoursDuCursusALOptionSelectionnee.Texte();
    default: return t;
  }
}

TEtatValidation EtatValidation(const TListeCreationCours& liste) {
  TEtatValidation e;
  for (const TLigneCreationCours& l : liste.Lignes()) {
    // Both flags can come out true, when some checked lines have weeks and others do not.
    if (!l.EstPeriode() || !l.Coche) continue;
    (l.Domaine.EstVide() ? e.SansSemaines : e.AvecSemaines) = true;
  }
  return e;
}

TBilanCreationCours CreerCoursDesLignes(const TListeCreationCours& liste, uint32_t ressource, int32_t placesParHeure,
                                        const TypeDomaineHebdomadaire& verrouillees,
                                        const TPortsCreationCours& ports) {
  TBilanCreationCours bilan;
  // The typology is applied over all weeks but the locked ones, not just over the weeks of the
  // course.
  const TypeDomaineHebdomadaire traitement = Moins(DomainePlein, verrouillees);
  for (const TLigneCreationCours& l : liste.Lignes()) {
    if (!l.EstPeriode() || !l.Coche || l.NombreSeances <= 0 || l.NombreSemaines <= 0 || l.NombreExemplaires <= 0)
      continue;
    const uint32_t duree = uint32_t(std::max(0, CentiemesVersPlaces(l.DureeSeance, placesParHeure)));
    for (int32_t k = 0; k < l.NombreExemplaires; ++k) {
      // A Determine course has one session per week of its domain, so no number of sessions is
      // passed; the other placements need it, as their weeks only bound where sessions may fall.
      std::optional<uint32_t> cours =
          l.Mobilite == TypeMobiliteCours::Determine
              ? ports.CreerCours(l.NumeroMatiere, duree, ressource, l.Domaine, l.EstVariable == 1)
              : ports.CreerCoursMobile(l.NumeroMatiere, duree, ressource,
                                       l.Mobilite == TypeMobiliteCours::Cumulable, l.NombreSeances, l.Domaine,
                                       l.EstVariable == 1);
      if (!cours) {
        // The typology is set only on a course that exists, so a refusal is counted and the next
        // copy is still tried.
        ++bilan.Refus;
        continue;
      }
      ports.ModifierTypologie(*cours, l.NumeroTypologie, traitement);
      bilan.Crees.push_back(*cours);
    }
  }
  return bilan;
}

}  // namespace vt

// ---- Reading the base -----------------------------------------------------------------

namespace vt {

namespace {

// Places is the course's whole volume, its duration multiplied by its number of weeks, held in 64
// bits.
struct TCoursExistant {
  uint32_t Matiere, Typologie;
  int64_t Places;
};

std::vector<TCoursExistant> CoursExistants(uint32_t ressource) {
  TCardinalDynArray liste;
  CoursDeLaRessource(ressource, false, true, true, DomainePlein.Semaines(), false, liste);
  std::set<uint32_t> vus;
  std::vector<TCoursExistant> cours;
  for (uint32_t c : liste) {
    // A course that the list names twice must count once, or its hours would be deducted twice
    // from those still to plan.
    if (!vus.insert(c).second) continue;
    TypeCoursXi x{};
    if (!XiCours || !XiLireDans(XiCours, c, &x)) continue;
    const uint8_t parente = x.parente;
    if (parente == 0) continue;  // a parent course: its sons count
    const uint32_t duree = x.duree, semaines = x.nombreSemaines;
    cours.push_back({uint32_t(x.matiere), uint32_t(x.typologie), int64_t(duree) * semaines});
  }
  return cours;
}

}  // namespace

std::vector<TApportCreationCours> ApportsCreationCoursDeLaRessource(uint32_t ressource) {
  std::vector<TApportCreationCours> apports;
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return apports;
  const uint32_t cursus = r.groupe.cursus, calendrier = r.groupe.calendrier;
  if (!cursus) return apports;
  const int32_t pph = int32_t(PlacesParHeure());
  TypeCalendrierXi cal{};
  const bool avecCalendrier = XiCalendrier && TCalendrier::Lire(calendrier, cal);
  const std::vector<TCoursExistant> existants = CoursExistants(ressource);
  // The personalised subject of each subject met, read once.
  std::map<uint32_t, uint32_t> perso;
  auto matierePerso = [&](uint32_t m) {
    auto [it, neuf] = perso.try_emplace(m, 0);
    if (neuf) it->second = TRelationRessourceMatiere::MatierePerso(ressource, m, true);
    return it->second;
  };
  // Builds one contribution from the record the walk is currently on, so it is meant to be called
  // from inside such a walk. The module is passed in, with 0 standing for the cursus itself.
  auto lire = [&](uint32_t module) {
    const TypeApportMatiereXi& x = ApportMatiereCourant();
    TApportCreationCours a;
    a.Apport = XiArticleCourant(XiApportMatiere);
    a.Module = module;
    a.Matiere = x.Matiere;
    a.Typologie = x.Type;
    a.Duree = x.Apport;
    TypeTypologieCoursXi t{};
    a.TypologieTrouvee = a.Typologie && TTypologieCours::Lire(a.Typologie, t);
    if (a.TypologieTrouvee) {
      a.Structure = t.Structure;
      a.DureeTypologie = t.Duree;
    }
    TypeRelationApportPeriodeXi p{};
    const uint32_t numero = NumeroPersonnalisation(ressource, a.Apport);
    if (numero && XiLireDans(XiRelationApportPeriode, numero, &p)) {
      a.Personnalise = true;
      a.CochePerso = p.EstCoche != 0;
      a.Periode = int32_t(p.Periode);
      // Periods are numbered from 1 and the array from 0. Outside that range, or without a
      // calendar, the contribution keeps its period number but has no weeks.
      if (avecCalendrier && a.Periode >= 1 && a.Periode <= NombreMaxPeriodes)
        a.DomainePeriode = TypeDomaineHebdomadaire::DepuisEntier64(uint64_t(cal.Periodes[a.Periode - 1]) & TypeDomaineHebdomadaire::MasqueSemaines);
    }
    int64_t places = 0;
    for (const TCoursExistant& c : existants)
      if (c.Typologie == a.Typologie && (c.Matiere == a.Matiere || matierePerso(c.Matiere) == a.Matiere))
        places += c.Places;
    // Converted once, after the sum, because the division truncates: at 3 places per hour, three
    // courses of 1 place make 100 hundredths together but 99 if converted one by one.
    a.DureeCoursExistants = PlacesVersCentiemes(places, pph);
    std::string type;
    NomTypologieCours(a.Typologie, type);
    a.Libelle = TexteMatiereContenu(a.Matiere) + " " + type;
    apports.push_back(std::move(a));
    return false;
  };
  std::vector<uint32_t> modules;
  ParcourirModulesDuCursus(cursus, [&] {
    modules.push_back(RelationCursusModuleCourante().Module);
    return false;
  });
  // Module contributions come before those of the cursus, and the stable sort keeps that order
  // between lines with equal keys. The modules were listed beforehand, so their contributions are
  // not read inside the walk over modules.
  for (uint32_t m : modules) ParcourirApportsDeLElement(m, GA_ApportModule, [&] { return lire(m); });
  ParcourirApportsDeLElement(cursus, GA_ApportCursus, [&] { return lire(0); });
  return apports;
}

TPeriodeCalendrier PeriodeCalendrierDeLaRessource(uint32_t ressource, int32_t periode) {
  TPeriodeCalendrier p;
  TypeRessourceXi r{};
  TypeCalendrierXi cal{};
  // A period out of range, or a resource or calendar that cannot be read, gives an empty name and
  // no weeks.
  if (periode < 1 || periode > NombreMaxPeriodes || !TRessource::Lire(ressource, r) ||
      !TCalendrier::Lire(r.groupe.calendrier, cal))
    return p;
  p.Nom = cal.LibellesPeriodes[periode - 1].Texte();
  p.Domaine = TypeDomaineHebdomadaire::DepuisEntier64(uint64_t(cal.Periodes[periode - 1]) & TypeDomaineHebdomadaire::MasqueSemaines);
  return p;
}

TListeCreationCours LignesCreationCoursDeLaRessource(uint32_t ressource) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return {};
  return RemplirLignes(ApportsCreationCoursDeLaRessource(ressource), r.genre, int32_t(PlacesParHeure()));
}

}  // namespace vt
