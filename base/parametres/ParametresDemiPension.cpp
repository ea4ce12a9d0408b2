/*
 * Keeps the lunch-break settings of a base in step with its time grid and carries them through
 * undo, change signalling, the file and an SQL row. The setters written out here ignore an equal
 * value, save for undo, assign, then signal a code with the new value. AppliquerModification does
 * the reverse, turning a code and its values into a call of the matching setter. EcrireNom and
 * LireNom share one fixed field order and must change together. LireNom takes the values as they
 * come; fitting them to the grid is a separate call, CorrigerValeurs(1).
 */
#include "base/parametres/ParametresDemiPension.h"

#include "base/parametres/ModificationParametres.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "database/bases/NetBase.h"

namespace vt {

namespace {

// These codes tie the setters to AppliquerModification: a setter signals one and the switch there
// picks the setter from it. They number themselves from 0, so inserting one in the middle shifts
// the codes after it.
enum : int32_t {
  GenreActivation,
  GenreDebut,
  GenreFin,
  GenreDuree,
  GenreGenres,
  GenreRegroupement,
  GenreEspacementClasse,
  GenreEspacementProfesseur,
  GenrePlaceDemiJournee,
  GenrePauseActive,
  GenrePausePlace
};

// Refuses 0 as well as numbers past the last break, which is what makes the index pause - 1 valid
// wherever this test comes first.
bool PauseValide(TypePause pause) { return pause >= 1 && pause <= NombrePauses; }

}  // namespace

TypeListeGenreRessource GenresDemiPensionParDefaut() {
  TypeListeGenreRessource g;
  for (auto genre : {TypeGenreRessource::Professeur, TypeGenreRessource::Classe, TypeGenreRessource::TD,
                     TypeGenreRessource::Option})
    g.Inclure(genre);
  return g;
}

// The table is indexed by the value of the kind, so its order must follow that of
// TypeGenreRessource. With the six kinds present the text is 45 characters long, which fits the 50
// of the GENRESRESSOURCES column.
std::string TexteGenresRessources(TypeListeGenreRessource genres) {
  static const char* const noms[] = {"Professeur", "Groupe", "Classe", "TD", "Option", "Salle"};
  std::string texte;
  for (int i = 0; i < 6; ++i) {
    if (!genres.Contient(TypeGenreRessource(i))) continue;
    if (!texte.empty()) texte += ", ";
    texte += noms[i];
  }
  return texte;
}

TParametresDemiPension::TParametresDemiPension(TNetBase* base) : TParametresBaseVT(NomParametresDemiPension, base) {}

// An unknown break reads as inactive, and its place as 0, instead of touching the arrays.
bool TParametresDemiPension::PauseActive(TypePause pause) const {
  return PauseValide(pause) && pausesActives_[pause - 1];
}
uint8_t TParametresDemiPension::PausePlace(TypePause pause) const {
  return PauseValide(pause) ? pausesPlaces_[pause - 1] : 0;
}

VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierActivation, bool, Activation, GenreActivation, Booleen)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierDebut, uint32_t, Debut, GenreDebut, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierFin, uint32_t, Fin, GenreFin, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierDuree, uint32_t, Duree, GenreDuree, Cardinal)
void TParametresDemiPension::ModifierGenresRessources(TypeListeGenreRessource genres) {
  // The sets are compared through their integer form, and that same integer is signalled under the
  // empty key, where AppliquerModification looks for it.
  uint32_t valeur = uint32_t(TMethodesListeGenreRessource::EnEntier(GenresRessources));
  const uint32_t nouvelle = uint32_t(TMethodesListeGenreRessource::EnEntier(genres));
  if (valeur == nouvelle) return;
  // Must come before the assignment, so that the state kept for undo is the former one.
  SauvegarderPourAnnulation();
  GenresRessources = genres;
  TDictionnaireParametres valeurs;
  AjouterParametre(valeurs, ParametreCardinal(nouvelle, ""));
  parametres::Signaler(*this, GenreGenres, valeurs);
}
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierRegroupementAutourDP, bool, RegroupementAutourDP, GenreRegroupement, Booleen)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierEspacementMinimumClasse, uint32_t, EspacementMinimumClasse, GenreEspacementClasse, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierEspacementMinimumProfesseur, uint32_t, EspacementMinimumProfesseur, GenreEspacementProfesseur, Cardinal)
VT_MODIFIER_PARAMETRE(TParametresDemiPension, ModifierPlaceDemiJournee, uint32_t, PlaceDemiJournee, GenrePlaceDemiJournee, Cardinal)

// A setting of one break (1-based): kept for undo and signalled with the
// break's number and the new value under its own key; the same value or an
// unknown break changes nothing.
#define VT_MODIFIER_PAUSE(Methode, Type, Tableau, Parametre, Cle, Genre)     \
  void TParametresDemiPension::Methode(TypePause pause, Type valeur) {       \
    if (!PauseValide(pause) || Tableau[pause - 1] == valeur) return;        \
    SauvegarderPourAnnulation();                                            \
    Tableau[pause - 1] = valeur;                                            \
    TDictionnaireParametres valeurs;                                        \
    AjouterParametre(valeurs, ParametreCardinal(pause, "APause"));          \
    AjouterParametre(valeurs, Parametre(valeur, Cle));                      \
    parametres::Signaler(*this, Genre, valeurs);                            \
  }
VT_MODIFIER_PAUSE(ModifierPauseActive, bool, pausesActives_, ParametreBooleen, "AActive", GenrePauseActive)
VT_MODIFIER_PAUSE(ModifierPausePlace, uint8_t, pausesPlaces_, ParametreCardinal, "APlace", GenrePausePlace)
#undef VT_MODIFIER_PAUSE

void TParametresDemiPension::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  // Each value goes through its setter, so a change applied here is compared, kept for undo and
  // signalled like a direct one. A value absent under its key leaves the setting as it is.
  bool b = false;
  uint32_t c = 0, pause = 0;
  switch (code) {
    case GenreActivation: if (p.ChercherBooleen("", b)) ModifierActivation(b); break;
    case GenreDebut: if (p.ChercherCardinal("", c)) ModifierDebut(c); break;
    case GenreFin: if (p.ChercherCardinal("", c)) ModifierFin(c); break;
    case GenreDuree: if (p.ChercherCardinal("", c)) ModifierDuree(c); break;
    case GenreGenres:
      // The set occupies the low byte of the cardinal, as it does in LireNom.
      if (p.ChercherCardinal("", c)) ModifierGenresRessources(TMethodesListeGenreRessource::DepuisEntier(int32_t(c & 0xFF)));
      break;
    case GenreRegroupement: if (p.ChercherBooleen("", b)) ModifierRegroupementAutourDP(b); break;
    case GenreEspacementClasse: if (p.ChercherCardinal("", c)) ModifierEspacementMinimumClasse(c); break;
    case GenreEspacementProfesseur: if (p.ChercherCardinal("", c)) ModifierEspacementMinimumProfesseur(c); break;
    case GenrePlaceDemiJournee: if (p.ChercherCardinal("", c)) ModifierPlaceDemiJournee(c); break;
    case GenrePauseActive:
      // The upper bound is tested before the cast to 8 bits: 257 would otherwise become break 1. A
      // 0 passes this test and is refused by PauseValide in the setter.
      if (p.ChercherCardinal("APause", pause) && p.ChercherBooleen("AActive", b) && pause <= NombrePauses)
        ModifierPauseActive(TypePause(pause), b);
      break;
    case GenrePausePlace:
      if (p.ChercherCardinal("APause", pause) && p.ChercherCardinal("APlace", c) && pause <= NombrePauses)
        ModifierPausePlace(TypePause(pause), uint8_t(c));
      break;
    default:
      break;
  }
}

void TParametresDemiPension::CorrigerValeurs(int32_t mode) {
  // Both are counts of places, taken from the current grid; the corrections below are worked out
  // in order, Debut first, then Fin from Debut, then Duree from the two.
  const uint32_t pj = PlacesParJour(), ph = PlacesParHeure();
  if (mode == 0) Activation = false;
  // A kept Debut is at most pj - 2, which leaves room for a Fin after it and still inside the day.
  // The default is one hour before the middle: with 20 places a day and 2 an hour, 10 - 2 = 8. The
  // comparison with ph keeps the unsigned subtraction from wrapping or giving 0.
  if (mode == 0 || Debut == 0 || Debut > pj - 2) Debut = pj / 2 > ph ? pj / 2 - ph : pj / 2;
  if (mode == 0 || Fin <= Debut || Fin >= pj) {
    // The default end is one hour after the middle, 12 in the same grid. If Debut was kept at 18,
    // 12 is too early, so Fin becomes 18 + 2 = 20; that is no longer below 20, so it ends as 18 +
    // 1 = 19.
    Fin = pj / 2 + ph;
    if (Fin <= Debut) Fin = Debut + ph;
    if (Fin >= pj) Fin = Debut + 1;
  }
  // Only mode 1 can keep a duration, and only from 1 to the width of the range. Otherwise it is
  // one hour, or half the range when an hour does not fit. A range of one place gives 1 / 2 = 0,
  // raised to 1.
  if (!(mode == 1 && Duree != 0 && Duree <= Fin - Debut)) {
    Duree = ph;
    if (ph > Fin - Debut) Duree = (Fin - Debut) / 2;
    if (Duree == 0) Duree = 1;
  }
  // The kinds read from a file survive in mode 1; another mode puts the default set back.
  if (mode != 1) GenresRessources = GenresDemiPensionParDefaut();
  // Applies in every mode. A value equal to pj is still accepted.
  if (PlaceDemiJournee > pj) PlaceDemiJournee = pj / 2;
}

void TParametresDemiPension::Initialiser() {
  RegroupementAutourDP = false;
  // Mode 0 sets the activation, the range, the duration and the kinds; the lines around it reset
  // fields that CorrigerValeurs does not touch.
  CorrigerValeurs(0);
  EspacementMinimumClasse = EspacementMinimumProfesseur = 0;
  pausesActives_ = {};
  pausesPlaces_ = {};
}

uint32_t TParametresDemiPension::PlaceMidi() const {
  // A base without hour labels skips the loop and gets the middle of the day. With the generated
  // labels, which start at 8 hours, and 2 places an hour, the answer is place 8.
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(Base);
  for (uint32_t p = 0; libelles && p < PlacesParJour(); ++p)
    if (libelles->LireLibelle(H_Debut, p).rfind("12", 0) == 0) return p;
  return PlacesParJour() / 2;
}

void TParametresDemiPension::ChangerEchelle(uint32_t a, uint32_t c) {
  if (c == 0) return;
  // The product is made on 64 bits before dividing, and the division rounds down: with a = 2 and c
  // = 4, 9 becomes 18 / 4 = 4. Close values can therefore merge and a short duration fall to 0,
  // cases that CorrigerValeurs(1) repairs.
  auto echelle = [&](uint32_t& v) { v = uint32_t(uint64_t(v) * a / c); };
  echelle(Debut);
  echelle(Fin);
  echelle(Duree);
  echelle(PlaceDemiJournee);
}

void TParametresDemiPension::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  f->EcrireBoolean(Activation);
  f->EcrireCardinal(Debut);
  f->EcrireCardinal(Fin);
  f->EcrireCardinal(Duree);
  f->EcrireCardinal(uint32_t(TMethodesListeGenreRessource::EnEntier(GenresRessources)));
  f->EcrireBoolean(RegroupementAutourDP);
  // The teacher's spacing comes before the class's here and in LireNom, the reverse of the SQL
  // columns; swapping them on one side would exchange the two values.
  f->EcrireCardinal(EspacementMinimumProfesseur);
  f->EcrireCardinal(EspacementMinimumClasse);
  f->EcrireCardinal(PlaceDemiJournee);
  for (size_t i = 0; i < NombrePauses; ++i) {
    f->EcrireBoolean(pausesActives_[i]);
    f->EcrireByte(pausesPlaces_[i]);
  }
}

void TParametresDemiPension::LireNom(IFormatter* f) {
  using namespace parametres;
  TParametresBaseVT::LireNom(f);
  Activation = LireBooleen(f);
  Debut = LireCardinal(f);
  Fin = LireCardinal(f);
  Duree = LireCardinal(f);
  GenresRessources = TMethodesListeGenreRessource::DepuisEntier(int32_t(LireCardinal(f) & 0xFF));
  RegroupementAutourDP = LireBooleen(f);
  EspacementMinimumProfesseur = LireCardinal(f);
  EspacementMinimumClasse = LireCardinal(f);
  PlaceDemiJournee = LireCardinal(f);
  // Files before 7.0.0 end this block at PLACEDEMIJOURNEE, so reading breaks from them would eat
  // into the data that follows. Without a base the version is unknown and the breaks are not read
  // either.
  if (Base && !EstAnterieureA(Base->VersionFichier(), {7, 0, 0}))
    for (size_t i = 0; i < NombrePauses; ++i) {
      pausesActives_[i] = LireBooleen(f);
      pausesPlaces_[i] = LireOctet(f);
    }
}

// The column names are repeated as plain text in RemplirLigneSQL, so a column renamed or added
// here needs the same change there.
bool TParametresDemiPension::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_DEMIPENS";
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("ACTIVATION"));
  for (const char* nom : {"DEBUT", "FIN", "DUREE"}) s.AjouterChamp(Nouveau<TStructureChampCardinal>(nom));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("GENRESRESSOURCES", 50));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("REGROUPEMENTAUTOURDP"));
  for (const char* nom : {"ESPACEMENTMINIMUMCLASSE", "ESPACEMENTMINIMUMPROFESSEUR", "PLACEDEMIJOURNEE"})
    s.AjouterChamp(Nouveau<TStructureChampCardinal>(nom));
  for (int n = 1; n <= NombrePauses; ++n) {
    s.AjouterChamp(Nouveau<TStructureChampBoolean>("PAUSEACTIVE" + std::to_string(n)));
    s.AjouterChamp(Nouveau<TStructureChampInteger>("PAUSEPLACE" + std::to_string(n)));
  }
  return true;
}

void TParametresDemiPension::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t) {
  using parametres::Colonne;
  Colonne(ligne, "ACTIVATION", [&](TStructureChamp& c) { c.DefinirBooleen(Activation); });
  Colonne(ligne, "DEBUT", [&](TStructureChamp& c) { c.DefinirCardinal(Debut); });
  Colonne(ligne, "FIN", [&](TStructureChamp& c) { c.DefinirCardinal(Fin); });
  Colonne(ligne, "DUREE", [&](TStructureChamp& c) { c.DefinirCardinal(Duree); });
  Colonne(ligne, "GENRESRESSOURCES", [&](TStructureChamp& c) { c.DefinirChaine(TexteGenresRessources(GenresRessources)); });
  Colonne(ligne, "REGROUPEMENTAUTOURDP", [&](TStructureChamp& c) { c.DefinirBooleen(RegroupementAutourDP); });
  Colonne(ligne, "ESPACEMENTMINIMUMCLASSE", [&](TStructureChamp& c) { c.DefinirCardinal(EspacementMinimumClasse); });
  Colonne(ligne, "ESPACEMENTMINIMUMPROFESSEUR", [&](TStructureChamp& c) { c.DefinirCardinal(EspacementMinimumProfesseur); });
  Colonne(ligne, "PLACEDEMIJOURNEE", [&](TStructureChamp& c) { c.DefinirCardinal(PlaceDemiJournee); });
  for (int n = 1; n <= NombrePauses; ++n) {
    // The lambdas hold n by reference, so they are good only within their own turn of the loop.
    // Columns are numbered from 1, the arrays from 0.
    Colonne(ligne, "PAUSEACTIVE" + std::to_string(n), [&](TStructureChamp& c) { c.DefinirBooleen(pausesActives_[n - 1]); });
    Colonne(ligne, "PAUSEPLACE" + std::to_string(n), [&](TStructureChamp& c) { c.DefinirEntier(pausesPlaces_[n - 1]); });
  }
}

// Callers must expect null: it comes back without a base, without a dictionary, and when the set
// is absent or of another class.
TParametresDemiPension* ParametresDemiPensionDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  // Asked at every evaluation: the name is made once, and the set's class
  // is checked by its own chain rather than by a cast through the type
  // information.
  static const std::string nom = NomParametresDemiPension;
  TParametresBase* parametres = base->DictionnaireParametres()->Parametres(nom);
  return parametres && parametres->Est<TParametresDemiPension>() ? static_cast<TParametresDemiPension*>(parametres)
                                                                 : nullptr;
}

}  // namespace vt
