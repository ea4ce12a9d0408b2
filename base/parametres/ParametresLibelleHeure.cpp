/*
 * Holds a table of start and end labels for the places of a day, with their visibility on screen
 * and on paper, and offers routines that build, split and check hour texts. Labels are kept as
 * fixed-size entries in code page 1252 and cross to UTF-8 at the edges of the class. Setters save
 * for undo, change the entry and signal it; AppliquerModification leads back to them. Reading
 * takes entries straight from the file, or converts them when the base is being rebuilt on a new
 * grid, then realigns the visibilities. GenererLibelles fills the table from one starting hour and
 * relies on DecomposerHoraire and FormaterHoraire, which must agree on the separator.
 */
#include "base/parametres/ParametresLibelleHeure.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "base/parametres/ModificationParametres.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/Cp1252.h"

namespace vt {

namespace {

// Codes signalled by the setters and switched on in AppliquerModification; both sides must keep
// the same values.
enum : int32_t { GenreLibelle = 0, GenreVisibleEcran = 1, GenreVisibleImpression = 2 };

// The same text builds labels and splits them again. A label made with another separator would not
// split, and DecomposerHoraire would then try to read it whole as a number of hours.
std::string Separateur() { return LibelleHeure_RS_Separateur.Texte(); }

// The cast matters: where char is signed, accented letters of code page 1252 are negative and
// would count as blanks.
bool EstBlanc(char c) { return uint8_t(c) <= ' '; }

// The label of an entry in the stored code page, its length bounded by the entry.
std::string_view Octets(const TypeLibelleHeure& e) {
  // The length may come straight from a file, so it is capped at the size of the field. The view
  // points into the entry and lasts no longer than its content.
  return std::string_view(e.caracteres, std::min<size_t>(e.longueur, sizeof e.caracteres));
}

void DefinirOctets(TypeLibelleHeure& e, std::string_view octets) {
  // A longer text is cut to the field. The rest of the field is zeroed because entries are written
  // to the file whole, unused bytes included.
  octets = octets.substr(0, sizeof e.caracteres);
  std::memset(e.caracteres, 0, sizeof e.caracteres);
  std::memcpy(e.caracteres, octets.data(), octets.size());
  e.longueur = uint8_t(octets.size());
}

// Leading and trailing blanks and control characters go; the rest is kept.
void Rogner(TypeLibelleHeure& e) {
  std::string_view o = Octets(e);
  while (!o.empty() && EstBlanc(o.front())) o.remove_prefix(1);
  while (!o.empty() && EstBlanc(o.back())) o.remove_suffix(1);
  // The copy is needed because the view points into the very field that DefinirOctets clears
  // first.
  const std::string copie(o);
  DefinirOctets(e, copie);
}

void LireEntree(IFormatter* f, TypeLibelleHeure& e) {
  // The entry is read as the raw bytes of its structure, so the layout of TypeLibelleHeure is the
  // file format. A formatter without binary access cannot supply it and raises a read error.
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  if (!binaire) LeverErreurNet<EExceptionLectureFichier>(Flux_RS_ErreurLecture.Texte());
  parametres::Lu(binaire->LireDonnee(&e, sizeof e), int32_t(sizeof e));
  Rogner(e);
}

int32_t EntierOuZero(std::string_view texte) {
  while (!texte.empty() && EstBlanc(texte.front())) texte.remove_prefix(1);
  while (!texte.empty() && EstBlanc(texte.back())) texte.remove_suffix(1);
  // The whole text must be a number that fits 32 bits: " 8 " and "+8" give 8, while "8a", an empty
  // text or an overflow give 0. The plus sign is removed by hand because std::from_chars does not
  // accept one.
  int32_t v = 0;
  if (!texte.empty() && texte.front() == '+') texte.remove_prefix(1);
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  return erreur == std::errc() && fin == texte.data() + texte.size() ? v : 0;
}

}  // namespace

TParametresLibelleHeure::TParametresLibelleHeure(TNetBase* base)
    : TParametresBaseVT(NomParametresLibelleHeure, base) {}

const TypeLibelleHeure& TParametresLibelleHeure::Entree(TypePositionPlage position, uint32_t place) const {
  // Shared answer for a position or place outside the table, so readers get an empty label and
  // false visibilities without testing anything themselves.
  static const TypeLibelleHeure vide{};
  if (position > H_Fin || place >= NombreLibellesHeure) return vide;
  return libelles_[position][place];
}

// Null outside the table; the setters take it as a reason to change nothing.
TypeLibelleHeure* TParametresLibelleHeure::EntreeModifiable(TypePositionPlage position, uint32_t place) {
  if (position > H_Fin || place >= NombreLibellesHeure) return nullptr;
  return &libelles_[position][place];
}

std::string TParametresLibelleHeure::LireLibelle(TypePositionPlage position, uint32_t place) const {
  return Cp1252VersUtf8(Octets(Entree(position, place)));
}

bool TParametresLibelleHeure::EstVisibleEcran(TypePositionPlage position, uint32_t place) const {
  return Entree(position, place).visibleEcran != 0;
}

bool TParametresLibelleHeure::EstVisibleImpression(TypePositionPlage position, uint32_t place) const {
  return Entree(position, place).visibleImpression != 0;
}

// Signals a change with the three values AppliquerModification needs to find the entry again:
// position, place, and the new value under the key of its kind.
void TParametresLibelleHeure::JournaliserEntree(int32_t genre, TypePositionPlage position, uint32_t place,
                                                TCustomParametre* valeur) {
  TDictionnaireParametres valeurs;
  AjouterParametre(valeurs, ParametreCardinal(position, "POS"));
  AjouterParametre(valeurs, ParametreCardinal(place, "PLA"));
  AjouterParametre(valeurs, valeur);
  parametres::Signaler(*this, genre, valeurs);
}

void TParametresLibelleHeure::ModifierLibelle(TypePositionPlage position, uint32_t place, const std::string& texte) {
  TypeLibelleHeure* e = EntreeModifiable(position, place);
  if (!e) return;
  // Working on a copy keeps the two visibilities and allows the comparison to be made after
  // conversion and cutting. Texts that differ only beyond the size of the field count as equal.
  TypeLibelleHeure nouveau = *e;
  DefinirOctets(nouveau, Utf8VersCp1252(texte));
  if (Octets(nouveau) == Octets(*e)) return;
  SauvegarderPourAnnulation();
  *e = nouveau;
  // The label is read back from the table, so what is signalled is the text as stored, not the one
  // received.
  JournaliserEntree(GenreLibelle, position, place, ParametreChaine(LireLibelle(position, place), "H"));
}

// Whether a label shows on screen or on paper: a change is kept for undo and
// journalled under its own kind and key; the same value changes nothing.
#define VT_MODIFIER_VISIBILITE(Methode, Champ, Genre, Cle)                                  \
  void TParametresLibelleHeure::Methode(TypePositionPlage position, uint32_t place, bool visible) { \
    TypeLibelleHeure* e = EntreeModifiable(position, place);                              \
    if (!e || (e->Champ != 0) == visible) return;                                         \
    SauvegarderPourAnnulation();                                                          \
    e->Champ = visible;                                                                   \
    JournaliserEntree(Genre, position, place, ParametreBooleen(visible, Cle));            \
  }
VT_MODIFIER_VISIBILITE(ModifierVisibleEcran, visibleEcran, GenreVisibleEcran, "VE")
VT_MODIFIER_VISIBILITE(ModifierVisibleImpression, visibleImpression, GenreVisibleImpression, "VI")
#undef VT_MODIFIER_VISIBILITE

void TParametresLibelleHeure::AppliquerModification(int32_t code, const TDictionnaireParametres& p) {
  uint32_t position = 0, place = 0;
  // The position is checked here, before the cast to its narrower type; the place is left to
  // EntreeModifiable, which refuses one outside the table.
  if (!p.ChercherCardinal("POS", position) || !p.ChercherCardinal("PLA", place) || position > H_Fin) return;
  const auto pos = TypePositionPlage(position);
  switch (code) {
    case GenreLibelle: {
      std::string texte;
      if (p.ChercherChaine("H", texte)) ModifierLibelle(pos, place, texte);
      break;
    }
    case GenreVisibleEcran: {
      bool v = false;
      if (p.ChercherBooleen("VE", v)) ModifierVisibleEcran(pos, place, v);
      break;
    }
    case GenreVisibleImpression: {
      bool v = false;
      if (p.ChercherBooleen("VI", v)) ModifierVisibleImpression(pos, place, v);
      break;
    }
    default:
      break;
  }
}

void TParametresLibelleHeure::Initialiser() {
  libelles_ = {};
  // Splits into 8 hours and 0 minutes, so place 0 starts at 8.
  GenererLibelles(0, "8" + Separateur());
}

void TParametresLibelleHeure::GenererLibelles(uint32_t premiere, const std::string& texte) {
  const uint32_t ph = PlacesParHeure();
  // The loop below includes pj itself, one entry past the last place of the day; the cap keeps
  // that entry inside the table.
  const uint32_t pj = std::min(PlacesParJour(), NombreLibellesHeure - 1);
  const int64_t pas = ph ? 60 / ph : 60;
  int32_t h = 0, m = 0;
  DecomposerHoraire(texte, h, m);
  for (uint32_t p = premiere; p <= pj; ++p) {
    const int64_t n = p - premiere;
    TypeLibelleHeure& debut = libelles_[H_Debut][p];
    TypeLibelleHeure& fin = libelles_[H_Fin][p];
    // Visibility follows p and not the distance from premiere, so it stays aligned on full hours
    // when only the end of the day is generated. With 4 places an hour, starts 0, 4, 8 and ends 3,
    // 7, 11 show. The test of ph also protects the modulo from 0.
    debut.visibleEcran = debut.visibleImpression = ph && p % ph == 0;
    fin.visibleEcran = fin.visibleImpression = ph && (p + 1) % ph == 0;
    // Minutes are counted from the starting hour, then split. From 8:00 with 4 places an hour,
    // place 5 starts at 5 * 15 = 75 minutes, so 9:15, and ends at 90, so 9:30.
    const int64_t minutesDebut = m + n * pas, minutesFin = m + (n + 1) * pas;
    DefinirOctets(debut, Utf8VersCp1252(FormaterHoraire(h + minutesDebut / 60, minutesDebut % 60, '0')));
    DefinirOctets(fin, Utf8VersCp1252(FormaterHoraire(h + minutesFin / 60, minutesFin % 60, '0')));
  }
}

void TParametresLibelleHeure::FixerVisibilites() {
  const uint32_t pj = std::min(PlacesParJour(), NombreLibellesHeure - 1);
  // Without this, pj - 1 would wrap round on an empty day.
  if (pj == 0) return;
  libelles_[H_Debut][0].visibleEcran = libelles_[H_Debut][0].visibleImpression = 1;
  libelles_[H_Fin][pj - 1].visibleEcran = libelles_[H_Fin][pj - 1].visibleImpression = 1;
  // The end of a place and the start of the next are the same moment, so the end takes the
  // visibility of that start. With 10 places, ends 0 to 8 copy starts 1 to 9, while the first
  // start and the last end are forced to show.
  for (uint32_t p = 0; p + 1 < pj; ++p) {
    libelles_[H_Fin][p].visibleEcran = libelles_[H_Debut][p + 1].visibleEcran;
    libelles_[H_Fin][p].visibleImpression = libelles_[H_Debut][p + 1].visibleImpression;
  }
}

void TParametresLibelleHeure::EcrireNom(IFormatter* f) {
  TParametresBaseVT::EcrireNom(f);
  auto binaire = IPtr<IFormatter>(f).Query<IFormatterBinaire>();
  if (!binaire) LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
  // Start then end, place by place, is the order LireNom expects. The number of entries is not
  // stored: the reader derives it from the grid.
  for (uint32_t p = 0; p < PlacesParJour(); ++p)
    for (TypePositionPlage pos : {H_Debut, H_Fin})
      if (binaire->EcrireDonnee(&libelles_[pos][p], sizeof(TypeLibelleHeure)) != int32_t(sizeof(TypeLibelleHeure)))
        LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
}

void TParametresLibelleHeure::LireNom(IFormatter* f) {
  // Before version 7 no name is read, and the block begins directly with the labels.
  if (Base && Base->VersionFichier().Composantes[0] >= 7) TParametresBaseVT::LireNom(f);
  if (Base && Base->EstDansEtat(EB_ConstructionNouvelle)) {
    LireAvecConversion(f);
  } else {
    for (uint32_t p = 0; p < PlacesParJour(); ++p) {
      LireEntree(f, libelles_[H_Debut][p]);
      LireEntree(f, libelles_[H_Fin][p]);
    }
  }
  // Runs after either way of reading, so the end visibilities found in the file give way to those
  // derived from the starts.
  FixerVisibilites();
}

void TParametresLibelleHeure::LireAvecConversion(IFormatter* f) {
  const uint64_t pf = PlacesParJourAncienneGrille(), hf = PlacesParHeureAncienneGrille();
  const uint64_t pj = PlacesParJour(), ph = PlacesParHeure(), hj = HeuresParJour();
  libelles_ = {};
  TTable ancien{};
  // The old entries are read in full before any conversion, even those the new grid has no room
  // for, so the stream ends up just after the block.
  for (uint32_t j = 0; j < pf; ++j) {
    LireEntree(f, ancien[H_Debut][j]);
    LireEntree(f, ancien[H_Fin][j]);
  }
  // With the same number of places an hour, a place keeps its index and entries are copied as they
  // are.
  if (hf == ph) {
    for (uint64_t p = 0; p <= std::min(pf - 1, pj); ++p) {
      libelles_[H_Debut][p] = ancien[H_Debut][p];
      libelles_[H_Fin][p] = ancien[H_Fin][p];
    }
  } else {
    // The loop goes up to pf included: that last turn has no old place of its own, but it delivers
    // the end label of the final one.
    for (uint64_t j = 0; j <= pf; ++j) {
      // Keeps old places that start on a full hour, and on the half hour if the new grid has more
      // than one place an hour. Going from 4 places an hour to 2, old place 6 is a half hour and
      // becomes 6 * 2 / 4 = 3; old place 5 is dropped.
      if (j % hf != 0 && !(ph > 1 && 2 * (j % hf) == hf)) continue;
      const uint64_t e = j * ph / hf;
      if (e > pj + 1) break;
      if (e > 0 && j > 0) {
        // The old end just before j is the end of the new place just before e. In the example, the
        // end of old place 5 labels the end of new place 2. Only the text is replaced, not the
        // visibilities.
        const std::string_view o = Octets(ancien[H_Fin][j - 1]);
        DefinirOctets(libelles_[H_Fin][e - 1], std::string(o));
      }
      if (e > pj) break;
      libelles_[H_Debut][e] = ancien[H_Debut][j];
      libelles_[H_Fin][e].visibleEcran = ancien[H_Fin][j].visibleEcran;
      libelles_[H_Fin][e].visibleImpression = ancien[H_Fin][j].visibleImpression;
    }
  }
  // When the old day has fewer hours than the new one, the remaining places are generated from the
  // last known end label. An old day of 20 places at 2 an hour covers 10 hours; at 4 an hour,
  // generation resumes at place 40 from the end of place 39. An empty label leaves the rest blank.
  if (pf / hf < hj) {
    const uint64_t e = ph * (pf / hf);
    if (e > 0 && e <= pj) {
      const std::string suite = LireLibelle(H_Fin, uint32_t(e - 1));
      if (!suite.empty()) GenererLibelles(uint32_t(e), suite);
    }
  }
}

bool TParametresLibelleHeure::StructureSQL(TStructureTable& s) {
  s.Nom = "VLT_PARAMETRESBASES_LIBELHEURE";
  s.AjouterChamp(Nouveau<TStructureChampInteger>("H_PLACE"));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("H_DEBUT", 6));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("H_DEBUT_VISIBLEECRAN"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("H_DEBUT_VISIBLEIMPRESSION"));
  s.AjouterChamp(Nouveau<TStructureChampChaine>("H_FIN", 6));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("H_FIN_VISIBLEECRAN"));
  s.AjouterChamp(Nouveau<TStructureChampBoolean>("H_FIN_VISIBLEIMPRESSION"));
  return true;
}

void TParametresLibelleHeure::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  using parametres::Colonne;
  // Rows are numbered from 1 and places from 0; a row number below 1 is taken as the first row.
  const uint32_t place = uint32_t(std::max(numeroLigne, 1) - 1);
  Colonne(ligne, "H_PLACE", [&](TStructureChamp& c) { c.DefinirEntier(int32_t(place)); });
  Colonne(ligne, "H_DEBUT", [&](TStructureChamp& c) { c.DefinirChaine(LireLibelle(H_Debut, place)); });
  Colonne(ligne, "H_DEBUT_VISIBLEECRAN", [&](TStructureChamp& c) { c.DefinirBooleen(EstVisibleEcran(H_Debut, place)); });
  Colonne(ligne, "H_DEBUT_VISIBLEIMPRESSION",
          [&](TStructureChamp& c) { c.DefinirBooleen(EstVisibleImpression(H_Debut, place)); });
  Colonne(ligne, "H_FIN", [&](TStructureChamp& c) { c.DefinirChaine(LireLibelle(H_Fin, place)); });
  Colonne(ligne, "H_FIN_VISIBLEECRAN", [&](TStructureChamp& c) { c.DefinirBooleen(EstVisibleEcran(H_Fin, place)); });
  Colonne(ligne, "H_FIN_VISIBLEIMPRESSION",
          [&](TStructureChamp& c) { c.DefinirBooleen(EstVisibleImpression(H_Fin, place)); });
}

// Null without a base or a dictionary, or when the set found is not of this class.
TParametresLibelleHeure* ParametresLibelleHeureDe(TNetBase* base) {
  if (!base || !base->DictionnaireParametres()) return nullptr;
  return dynamic_cast<TParametresLibelleHeure*>(base->DictionnaireParametres()->Parametres(NomParametresLibelleHeure));
}

// ---- Routines ------------------------------------------------------------------------------

namespace {

// Counts in half-places, so k is twice the number of places an hour. With 4 places an hour, n = 13
// gives 13 / 8 = 1 hour and entry 5, "37", the half minute being dropped. A grid other than 6, 4,
// 2 or 1 places an hour yields an empty text.
std::string Duree(uint32_t n, const std::string* separateur, bool milliers) {
  static const char* const minutes6[] = {"00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"};
  static const char* const minutes4[] = {"00", "07", "15", "22", "30", "37", "45", "52"};
  static const char* const minutes2[] = {"00", "15", "30", "45"};
  static const char* const minutes1[] = {"00", "30"};
  const char* const* minutes = nullptr;
  uint32_t k = 0;
  switch (PlacesParHeure()) {
    case 6: minutes = minutes6, k = 12; break;
    case 4: minutes = minutes4, k = 8; break;
    case 2: minutes = minutes2, k = 4; break;
    case 1: minutes = minutes1, k = 2; break;
    default: return {};
  }
  std::string heures = std::to_string(n / k);
  if (milliers)
    for (size_t i = heures.size(); i > 3; i -= 3) heures.insert(i - 3, " ");
  // A null pointer asks for the usual separator, whereas an empty string is respected and gives
  // none.
  const std::string sep = separateur ? *separateur : Separateur();
  std::string texte = heures + sep + minutes[n % k];
  // A separator at index 1 means a single-digit hour, padded with a blank to line up with
  // two-digit ones.
  if (!sep.empty() && texte.compare(1, sep.size(), sep) == 0) texte = " " + texte;
  return texte;
}

}  // namespace

std::string LibelleHeure(uint32_t demiPlaces, const std::string* separateur) {
  return Duree(demiPlaces, separateur, false);
}

std::string LibelleHeureMilliers(uint32_t demiPlaces, const std::string* separateur) {
  return Duree(demiPlaces, separateur, true);
}

std::string LibelleJourHoraire(uint32_t place, uint32_t duree) {
  const uint32_t pj = PlacesParJour();
  const TParametresLibelleHeure* libelles = ParametresLibelleHeureDe(BaseCourante());
  // The place runs on across the days, so the remainder by pj finds its label within the day.
  // Without a current base or its labels, the text is empty.
  auto libelle = [&](TypePositionPlage pos, uint64_t p) {
    return libelles ? libelles->LireLibelle(pos, uint32_t(p % pj)) : std::string();
  };
  std::string texte = TJourVT::NomJour(TTempsVT::JoursOuvres().JourDeLaPlace(place), false, false, false) + " " +
                      libelle(H_Debut, place);
  // The last place covered is place + duree - 1, added on 64 bits so that it cannot wrap. With 20
  // places a day, place 23 for 4 places starts at label 3 and ends at label 26 % 20 = 6.
  if (duree != 0) texte += "-" + libelle(H_Fin, uint64_t(place) + duree - 1);
  return texte;
}

void DecomposerHoraire(const std::string& texte, int32_t& heures, int32_t& minutes) {
  const std::string sep = Separateur();
  // Without a separator the whole text is taken as hours. Both results are set on every path,
  // unreadable parts becoming 0.
  const size_t i = sep.empty() ? std::string::npos : texte.find(sep);
  if (i == std::string::npos) {
    heures = EntierOuZero(texte);
    minutes = 0;
    return;
  }
  heures = EntierOuZero(std::string_view(texte).substr(0, i));
  const std::string_view reste = std::string_view(texte).substr(i + sep.size());
  minutes = reste.empty() ? 0 : EntierOuZero(reste);
}

std::string FormaterHoraire(int64_t heures, int64_t minutes, char remplissage) {
  // Carries a single hour, so callers must split larger amounts first, as GenererLibelles does. 8
  // hours and -15 minutes become 7 hours 45.
  if (minutes < 0) {
    minutes += 60;
    --heures;
  } else if (minutes >= 60) {
    minutes -= 60;
    ++heures;
  }
  // Hours wrap round the day: 25 becomes 1, and -30 becomes -6, then 18.
  if (heures < 0) heures += 24;
  heures %= 24;
  if (heures < 0) heures += 24;  // far below 0: still an hour of the day
  std::string h = std::to_string(heures);
  if (h.size() < 2) h.insert(0, 2 - h.size(), remplissage);
  std::string m = std::to_string(minutes);
  if (minutes >= 0 && minutes < 10) m = "0" + m;
  return h + Separateur() + m;
}

bool EstHoraireValide(const std::string& texte) {
  const std::string sep = Separateur();
  auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
  // Checks the shape, not the range: two characters, the separator, two digits. A blank may stand
  // for the first digit of the hour. The size is tested first, which makes the indexes that follow
  // valid.
  return texte.size() == 4 + sep.size() && texte.compare(2, sep.size(), sep) == 0 &&
         (chiffre(texte[0]) || texte[0] == ' ') && chiffre(texte[1]) && chiffre(texte[2 + sep.size()]) &&
         chiffre(texte[3 + sep.size()]);
}

}  // namespace vt
