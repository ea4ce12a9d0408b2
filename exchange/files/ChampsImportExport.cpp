/*
 * Holds a tree of fields for each kind of data and maps them to numbered file columns, separately
 * for import and export. The recursive walks in TConteneurChamps carry nearly all lookups, counts
 * and resets: a callback returns true to stop and false to go on. A position of 0 means the field
 * has no column, and columns count from 1. Formats travel through an INI object: reading resets
 * options and columns first, then takes the stored values and normalises the positions, which
 * PreparerColonnes finally turns into the columns of the attached file.
 */
#include "exchange/files/ChampsImportExport.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "exchange/files/FichierIni.h"

namespace vt {

namespace {

// This name is the mark by which EstFormat recognises a saved format, so the writer, the reader
// and that test must keep sharing it.
constexpr const char* SECTION_GENERALE = "General";

// Section and key names are built from the numeric type and identifier, not from captions. Field
// 12 of type 5 at index 0 is stored under "Groupe5" as "Col12_0". Renumbering a type or a field
// therefore cuts it off from the formats users have already saved.
std::string NomSection(int32_t type) { return "Groupe" + std::to_string(type); }
std::string NomCle(int32_t identifiant, int32_t indice) {
  return "Col" + std::to_string(identifiant) + "_" + std::to_string(indice);
}

// The two flags add up: both true accepts any field of the genre, both false accepts none. A field
// outside the genre is refused whatever its availability.
bool Retenu(const TChampImportExport& c, TypeGenreImportExport genre, bool disponibles, bool nonDisponibles) {
  return c.EstDuGenre(genre) && ((disponibles && c.Disponible[genre]) || (nonDisponibles && !c.Disponible[genre]));
}

// A field with its names and type, in no container yet.
std::unique_ptr<TChampImportExport> NouveauChamp(int32_t identifiant, std::string_view nom, std::string_view nomCourt,
                                                 std::string_view libelle, int32_t type) {
  auto champ = std::make_unique<TChampImportExport>();
  champ->Identifiant = identifiant;
  champ->Nom = std::string(nom);
  champ->NomCourt = std::string(nomCourt);
  champ->Libelle = std::string(libelle);
  champ->Type = type;
  return champ;
}

}  // namespace

// ---- Walks -------------------------------------------------------------------

bool TConteneurChamps::Parcourir(const TTestChamp& fonction) {
  // A parent is tested before its sub-fields, and a true from any depth unwinds the whole walk.
  // The callback may change a field's positions, but must not add or remove fields, which could
  // invalidate the iteration over the vector.
  for (auto& c : FChamps) {
    if (fonction(*c)) return true;
    if (c->Parcourir(fonction)) return true;
  }
  return false;
}

bool TConteneurChamps::ParcourirGenre(TypeGenreImportExport genre, bool disponibles, bool nonDisponibles,
                                      bool recursif, const TTestChamp& fonction) {
  for (auto& c : FChamps) {
    if (Retenu(*c, genre, disponibles, nonDisponibles) && fonction(*c)) return true;
    // The descent does not depend on the parent having been retained, so a sub-field of the genre
    // is still reached under a parent that is unavailable or belongs to the other genre.
    if (recursif && c->ParcourirGenre(genre, disponibles, nonDisponibles, recursif, fonction)) return true;
  }
  return false;
}

bool TConteneurChamps::ParcourirPositions(TypeGenreImportExport genre, int32_t indicePositionne,
                                          int32_t indiceNonPositionne, bool disponibles, bool nonDisponibles,
                                          bool recursif, const TTestChamp& fonction) {
  // The two position tests are joined by "or" on top of the genre filter. With indices (0, -1)
  // only fields placed at index 0 pass, with (-1, 0) only those holding 0 there, and with both
  // below 0 the callback is not called at all.
  return ParcourirGenre(genre, disponibles, nonDisponibles, recursif, [&](TChampImportExport& c) {
    bool garde = (indicePositionne >= 0 && c.EstPositionne(genre, indicePositionne)) ||
                 (indiceNonPositionne >= 0 && c.NonPositionne(genre, indiceNonPositionne));
    return garde && fonction(c);
  });
}

// ---- Field -------------------------------------------------------------------

int32_t TChampImportExport::Position(TypeGenreImportExport genre, int32_t indice) const {
  // An index outside 0 to 2 reads as 0, the same answer as for an unplaced field, so callers need
  // no range check of their own.
  return indice >= 0 && indice < C_MaxPositions ? Positions[genre][size_t(indice)] : 0;
}

void TChampImportExport::ModifierPosition(TypeGenreImportExport genre, int32_t indice, int32_t valeur) {
  if (indice >= 0 && indice < C_MaxPositions) Positions[genre][size_t(indice)] = valeur;
}

void TChampImportExport::ModifierDisponible(TypeGenreImportExport genre, bool valeur) {
  Disponible[genre] = valeur;
  // The lookups by position skip unavailable fields, while NormaliserPositions visits them too.
  // Clearing the positions here keeps a hidden field from taking a column number. Making the field
  // available again does not bring its old positions back.
  if (!valeur) Positions[genre].fill(0);
}

void TChampImportExport::ReinitialiserPosition(int32_t indice, bool parDefaut) {
  // This overload takes the index first, the other one the genre first. Since the enum converts to
  // an integer, passing a genre and a flag without an index would compile and be taken as an
  // index.
  for (auto genre : {GIE_Import, GIE_Export}) ReinitialiserPosition(genre, indice, parDefaut);
}

void TChampImportExport::ReinitialiserPosition(TypeGenreImportExport genre, int32_t indice, bool parDefaut) {
  if (indice < 0 || indice >= C_MaxPositions) return;
  // The condition groups as (of the genre and parDefaut) ? default : 0. A field outside the genre
  // thus ends at 0 even when defaults are asked for.
  Positions[genre][size_t(indice)] = EstDuGenre(genre) && parDefaut ? PositionsParDefaut[genre][size_t(indice)] : 0;
}

// The star marks the short name as well as the label: a mandatory field whose short name is "Nom"
// gives "* Nom" for `quoi` 1. The plain name, `quoi` 0, returns before the mark is added. Any
// value other than 0 and 1 gives the label.
std::string Libelle(const TChampImportExport* champ, int32_t quoi, TypeGenreImportExport genre) {
  if (!champ) return VclImportExportChampIgnore.Texte();
  if (quoi == 0) return champ->Nom;
  std::string texte = quoi == 1 ? champ->NomCourt : champ->Libelle;
  return champ->EstObligatoire(genre) ? "* " + texte : texte;
}

// The texts come here as short name, label, name, whereas TDonneeImportExport::Ajouter takes name,
// short name, label. They share one type, so a swapped call compiles without a warning.
TChampImportExport* TChampImportExport::AjouterSousChampExport(int32_t identifiant, bool obligatoire,
                                                               std::string_view nomCourt, std::string_view libelle,
                                                               std::string_view nom, int32_t type, int32_t largeur,
                                                               TFonctionColonne fonction,
                                                               std::vector<int32_t> positionsParDefaut) {
  auto champ = NouveauChamp(identifiant, nom, nomCourt, libelle, type);
  champ->Largeur = largeur;
  champ->FGenreChamp[GIE_Export] = true;
  champ->Obligatoire[GIE_Export] = obligatoire;
  champ->FonctionExport = std::move(fonction);
  for (size_t i = 0; i < positionsParDefaut.size() && i < size_t(C_MaxPositions); ++i)
    champ->PositionsParDefaut[GIE_Export][i] = champ->Positions[GIE_Export][i] = positionsParDefaut[i];
  // Both links are plain pointers back to this field, which owns the new one through FChamps. They
  // stay valid only while the parent keeps its address.
  champ->Conteneur = this;
  champ->Pere = this;
  FEstChampPere = true;
  FChamps.push_back(std::move(champ));
  // The returned pointer survives later additions, because the vector moves the unique_ptr and not
  // the field it points to. It dies with the field, for instance on ViderSousChamps.
  return FChamps.back().get();
}

// ---- Data kind ---------------------------------------------------------------

TDonneeImportExport::TDonneeImportExport(int32_t type, std::string_view nom, std::string_view libelle, bool import,
                                         bool export_)
    : Type(type), Nom(nom), Libelle(libelle), FGenreDonnee{import, export_} {}

// With a parent, the new field is owned by that parent and not listed directly here, so only the
// recursive walks find it. It is created with placeholder width, function and mandatory flag,
// which the export methods then fill in. Without a parent, it belongs to no genre until
// FixerPositions marks it.
TChampImportExport* TDonneeImportExport::Ajouter(int32_t identifiant, TChampImportExport* pere, std::string_view nom,
                                                 std::string_view nomCourt, std::string_view libelle, int32_t type) {
  // A sub-field belongs to an export-only parent.
  if (pere) return pere->AjouterSousChampExport(identifiant, false, nomCourt, libelle, nom, type, 0, nullptr, {});
  auto champ = NouveauChamp(identifiant, nom, nomCourt, libelle, type);
  champ->Conteneur = this;
  FChamps.push_back(std::move(champ));
  return FChamps.back().get();
}

void TDonneeImportExport::FixerPositions(TChampImportExport& champ, TypeGenreImportExport genre,
                                         const std::vector<int32_t>& positions) {
  // The genre is set even for an empty list: the field is then offered but starts without a
  // column.
  champ.FGenreChamp[genre] = true;
  for (size_t i = 0; i < positions.size() && i < size_t(C_MaxPositions); ++i)
    champ.PositionsParDefaut[genre][i] = champ.Positions[genre][i] = positions[i];
  // The count is kept per kind and not per field: the latest call decides it, and LirePositions
  // and EcrirePositions loop up to it. A list {4, 2} gives the field positions 4, 2, 0 and sets
  // the count to 2; entries past the third are dropped.
  FNbPositions[genre] = int32_t(std::min(positions.size(), size_t(C_MaxPositions)));
}

TChampImportExport* TDonneeImportExport::AjouterChampImport(int32_t aIdentifiant, TChampImportExport* aPere,
                                                            std::string_view aNom, std::string_view aNomCourt,
                                                            std::string_view aLibelle, int32_t aType,
                                                            bool aObligatoire, TFonctionColonne aFonction,
                                                            std::vector<int32_t> aPosDefaut) {
  TChampImportExport* c = Ajouter(aIdentifiant, aPere, aNom, aNomCourt, aLibelle, aType);
  c->Obligatoire[GIE_Import] = aObligatoire;
  c->FonctionImport = std::move(aFonction);
  FixerPositions(*c, GIE_Import, aPosDefaut);
  return c;
}

TChampImportExport* TDonneeImportExport::AjouterChampExport(int32_t aIdentifiant, TChampImportExport* aPere,
                                                            std::string_view aNom, std::string_view aNomCourt,
                                                            std::string_view aLibelle, int32_t aType,
                                                            bool aObligatoire, TFonctionColonne aFonction,
                                                            int32_t aLargeur, std::vector<int32_t> aPosDefaut) {
  TChampImportExport* c = Ajouter(aIdentifiant, aPere, aNom, aNomCourt, aLibelle, aType);
  c->Obligatoire[GIE_Export] = aObligatoire;
  c->FonctionExport = std::move(aFonction);
  c->Largeur = aLargeur;
  FixerPositions(*c, GIE_Export, aPosDefaut);
  return c;
}

TChampImportExport* TDonneeImportExport::AjouterChampImportExport(
    int32_t aIdentifiant, TChampImportExport* aPere, std::string_view aNom, std::string_view aNomCourt,
    std::string_view aLibelle, int32_t aType, bool aObligatoireImp, bool aObligatoireExp,
    TFonctionColonne aFonctionImp, TFonctionColonne aFonctionExp, int32_t aLargeur,
    std::vector<int32_t> aPosDefautImp, std::vector<int32_t> aPosDefautExp) {
  TChampImportExport* c = Ajouter(aIdentifiant, aPere, aNom, aNomCourt, aLibelle, aType);
  // The order of the pair follows the enum values, import 0 and export 1, by which the array is
  // indexed.
  c->Obligatoire = {aObligatoireImp, aObligatoireExp};
  c->FonctionImport = std::move(aFonctionImp);
  c->FonctionExport = std::move(aFonctionExp);
  c->Largeur = aLargeur;
  FixerPositions(*c, GIE_Import, aPosDefautImp);
  FixerPositions(*c, GIE_Export, aPosDefautExp);
  return c;
}

TChampImportExport* TDonneeImportExport::ChercherChampParNom(std::string_view nom) {
  TChampImportExport* trouve = nullptr;
  // The assignment inside the test yields a non-null pointer, hence true, which stops the walk at
  // the first match. With duplicate names the earliest field in walk order wins. The other
  // searches use the same form.
  Parcourir([&](TChampImportExport& c) { return c.Nom == nom && (trouve = &c); });
  return trouve;
}

TChampImportExport* TDonneeImportExport::ChercherChampParIdentifiant(int32_t identifiant) {
  TChampImportExport* trouve = nullptr;
  Parcourir([&](TChampImportExport& c) { return c.Identifiant == identifiant && (trouve = &c); });
  return trouve;
}

TChampImportExport* TDonneeImportExport::ChercherChampParPosition(TypeGenreImportExport genre, int32_t indice,
                                                                  int32_t valeur) {
  TChampImportExport* trouve = nullptr;
  // Zero is shared by all unplaced fields, so searching for it would return an arbitrary one of
  // them.
  if (valeur <= 0) return nullptr;
  ParcourirGenre(genre, true, false, true,
                 [&](TChampImportExport& c) { return c.Position(genre, indice) == valeur && (trouve = &c); });
  return trouve;
}

bool TDonneeImportExport::PlacerChampImport(int32_t colonne, int32_t numero) {
  TChampImportExport* actuel = ChercherChampParPosition(GIE_Import, 0, colonne);
  // Only the low byte of the number names the field: 258 stands for identifier 2. Answering false
  // here tells the caller that nothing moved.
  if (actuel && numero != 0 && actuel->Identifiant == numero % 256) return false;
  // The former holder is cleared before the new one is placed, so two fields do not share the
  // column. The new field has a single position at index 0, so overwriting it also frees the
  // column it came from. An unknown number leaves the column empty and still answers true.
  if (actuel) actuel->ModifierPosition(GIE_Import, 0, 0);
  if (numero != 0)
    if (TChampImportExport* champ = ChercherChampParIdentifiant(numero % 256))
      champ->ModifierPosition(GIE_Import, 0, colonne);
  return true;
}

TChampImportExport* TDonneeImportExport::NiemeChamp(TypeGenreImportExport genre, int32_t n) {
  TChampImportExport* trouve = nullptr;
  int32_t i = 0;
  // The rank counts from 1, over available fields with sub-fields included. A rank of 0 or beyond
  // the count gives nullptr.
  ParcourirGenre(genre, true, false, true, [&](TChampImportExport& c) { return ++i == n && (trouve = &c); });
  return trouve;
}

TChampImportExport* TDonneeImportExport::NiemeChampSansPosition(TypeGenreImportExport genre, int32_t indice,
                                                                int32_t n) {
  TChampImportExport* trouve = nullptr;
  int32_t i = 0;
  ParcourirPositions(genre, -1, indice, true, false, true,
                     [&](TChampImportExport& c) { return ++i == n && (trouve = &c); });
  return trouve;
}

int32_t TDonneeImportExport::NombreChamps(TypeGenreImportExport genre) {
  int32_t n = 0;
  // The comma expression counts the field, then returns false so that the walk reaches the end.
  ParcourirGenre(genre, true, false, true, [&](TChampImportExport&) { return ++n, false; });
  return n;
}

int32_t TDonneeImportExport::NombreChampsPositionnes(TypeGenreImportExport genre, int32_t indice) {
  int32_t n = 0;
  ParcourirPositions(genre, indice, -1, true, false, true, [&](TChampImportExport&) { return ++n, false; });
  return n;
}

int32_t TDonneeImportExport::NombreChampsSansPosition(TypeGenreImportExport genre, int32_t indice) {
  int32_t n = 0;
  ParcourirPositions(genre, -1, indice, true, false, true, [&](TChampImportExport&) { return ++n, false; });
  return n;
}

int32_t TDonneeImportExport::PositionMax(TypeGenreImportExport genre, int32_t indice) {
  int32_t m = 0;
  ParcourirGenre(genre, true, false, true,
                 [&](TChampImportExport& c) { return m = std::max(m, c.Position(genre, indice)), false; });
  return m;
}

void TDonneeImportExport::NormaliserPositions(TypeGenreImportExport genre, int32_t indice) {
  // Sub-fields take positions among the others: they are numbered with them.
  std::vector<TChampImportExport*> tries;
  // The plain walk is used so that fields outside the genre are visited too and lose any position
  // they hold. Pointers are gathered first because sorting the fields themselves would disturb the
  // tree.
  Parcourir([&](TChampImportExport& c) {
    if (!c.EstDuGenre(genre))
      c.ModifierPosition(genre, indice, 0);
    else if (c.Position(genre, indice) > 0)
      tries.push_back(&c);
    return false;
  });
  // A stable sort keeps fields with equal positions in walk order, so the first one declared keeps
  // a disputed column and the later ones are cleared below.
  std::stable_sort(tries.begin(), tries.end(), [&](auto* a, auto* b) {
    return a->Position(genre, indice) < b->Position(genre, indice);
  });
  std::vector<TChampImportExport*> gardes;
  int32_t precedente = 0;
  for (auto* c : tries) {
    if (!gardes.empty() && c->Position(genre, indice) == precedente) {
      c->ModifierPosition(genre, indice, 0);
      continue;
    }
    precedente = c->Position(genre, indice);
    gardes.push_back(c);
  }
  // Only export is renumbered without gaps, since an import position names a real column of the
  // file. Take A at 5, B at 2 and C at 2: C drops to 0 in both cases; export then gives B 1 and A
  // 2, while import leaves B at 2 and A at 5.
  if (genre == GIE_Export)
    for (size_t i = 0; i < gardes.size(); ++i) gardes[i]->ModifierPosition(genre, indice, int32_t(i + 1));
}

void TDonneeImportExport::ReinitialiserPositions(bool parDefaut) {
  // Index 0 alone is reset, for both genres; positions at the other indices are kept.
  Parcourir([&](TChampImportExport& c) { return c.ReinitialiserPosition(0, parDefaut), false; });
}

void TDonneeImportExport::ReinitialiserPositions(TypeGenreImportExport genre, bool parDefaut) {
  Parcourir([&](TChampImportExport& c) { return c.ReinitialiserPosition(genre, 0, parDefaut), false; });
}

void TDonneeImportExport::LirePositions(TypeGenreImportExport genre, const TFichierIniOrdonne& ini) {
  const std::string section = NomSection(Type);
  ParcourirGenre(genre, true, false, true, [&](TChampImportExport& c) {
    for (int32_t i = 0; i < FNbPositions[genre]; ++i) {
      // The current position is passed as the fallback value. The result stays in 64 bits until
      // the range test, so a huge number cannot wrap into a plausible column: 1000 is kept, 1001
      // becomes 0.
      int64_t p = ini.LireEntier(section, NomCle(c.Identifiant, i), c.Position(genre, i));
      // A hand-made file may hold anything: what no file can hold reads 0.
      c.ModifierPosition(genre, i, p >= 0 && p <= C_PositionMaxFormat ? int32_t(p) : 0);
    }
    return false;
  });
  // Duplicates can only be settled once all fields have been read, hence this separate pass for
  // each index.
  for (int32_t i = 0; i < FNbPositions[genre]; ++i) NormaliserPositions(genre, i);
}

void TDonneeImportExport::EcrirePositions(TypeGenreImportExport genre, TFichierIniOrdonne& ini) {
  const std::string section = NomSection(Type);
  // The section exists even when no field is available.
  ini.AjouterSection(section);
  ParcourirGenre(genre, true, false, true, [&](TChampImportExport& c) {
    for (int32_t i = 0; i < FNbPositions[genre]; ++i)
      ini.EcrireEntier(section, NomCle(c.Identifiant, i), c.Position(genre, i));
    return false;
  });
}

void TDonneeImportExport::PreparerColonnes(TypeGenreImportExport genre, int32_t nbColonnes,
                                           TFonctionColonne fonctionVide, int32_t largeurVide) {
  // Positions are normalised before the test for an attached file, so this effect occurs even when
  // no column can be prepared.
  NormaliserPositions(genre, 0);
  TKvdFichierImportExport* fichier = genre == GIE_Import ? static_cast<TKvdFichierImportExport*>(FichierImport)
                                                         : static_cast<TKvdFichierImportExport*>(FichierExport);
  if (!fichier) return;
  fichier->ViderColonnes();
  // A negative count means up to the last placed field, while 0 gives no column. A count below the
  // highest position leaves out the fields beyond it.
  int32_t n = nbColonnes < 0 ? PositionMax(genre, 0) : nbColonnes;
  n = std::min(n, TKvdFichierImportExport::NbColonnesMax);
  for (int32_t p = 1; p <= n; ++p) {
    // Gaps are filled so that column numbers stay aligned with the file. With fields at 1 and 3,
    // an import gets three columns, the middle one a text column titled "2" using fonctionVide.
    TChampImportExport* c = ChercherChampParPosition(genre, 0, p);
    if (c)
      fichier->AjouterColonne(c->NomCourt, c->Type, c->Largeur, 0, c->Fonction(genre));
    else
      fichier->AjouterColonne(std::to_string(p), TCF_Texte, largeurVide, 0, fonctionVide);
  }
}

bool TDonneeImportExport::ParcourirParPosition(TypeGenreImportExport genre, int32_t indice,
                                               const std::function<bool(TChampImportExport*, int32_t)>& fonction,
                                               int32_t nbPositions) {
  // The limit is computed once, but each field is looked up at its own turn, so a callback that
  // moves fields affects the later steps. It must accept nullptr for an empty position.
  int32_t n = nbPositions < 0 ? PositionMax(genre, indice) : nbPositions;
  for (int32_t p = 1; p <= n; ++p)
    if (fonction(ChercherChampParPosition(genre, indice, p), p)) return true;
  return false;
}

// ---- List --------------------------------------------------------------------

TDonneeImportExport* TListeDonneesImportExport::AjouterDonnee(int32_t type, std::string_view nom,
                                                              std::string_view libelle, bool import, bool export_) {
  donnees_.push_back(std::make_unique<TDonneeImportExport>(type, nom, libelle, import, export_));
  return donnees_.back().get();
}

int32_t TListeDonneesImportExport::NombreDonnees(TypeGenreImportExport genre) const {
  return int32_t(std::count_if(donnees_.begin(), donnees_.end(), [&](const auto& d) { return d->EstDuGenre(genre); }));
}

// Ranks count from 1 here, whereas IndiceDonnee counts from 0 and returns -1 when nothing matches.
// If the second kind of a genre has type 30, IndiceDonnee gives 1 and NiemeDonnee needs 2.
TDonneeImportExport* TListeDonneesImportExport::NiemeDonnee(TypeGenreImportExport genre, int32_t n) const {
  int32_t i = 0;
  for (const auto& d : donnees_)
    if (d->EstDuGenre(genre) && ++i == n) return d.get();
  return nullptr;
}

TDonneeImportExport* TListeDonneesImportExport::ChercherDonnee(int32_t type) const {
  for (const auto& d : donnees_)
    if (d->Type == type) return d.get();
  return nullptr;
}

int32_t TListeDonneesImportExport::IndiceDonnee(TypeGenreImportExport genre, int32_t type) const {
  int32_t i = 0;
  for (const auto& d : donnees_) {
    if (!d->EstDuGenre(genre)) continue;
    if (d->Type == type) return i;
    ++i;
  }
  return -1;
}

void TListeDonneesImportExport::DetacherFichiers() {
  // The files are not owned, so this frees nothing. Afterwards PreparerColonnes stops once it has
  // normalised the positions.
  for (auto& d : donnees_) d->FichierImport = nullptr, d->FichierExport = nullptr;
}

std::vector<std::pair<std::string, TDonneeImportExport*>> TListeDonneesImportExport::RemplirChoixDonnees(
    TypeGenreImportExport genre) const {
  std::vector<std::pair<std::string, TDonneeImportExport*>> liste;
  for (const auto& d : donnees_)
    if (d->EstDuGenre(genre)) liste.emplace_back(d->Libelle, d.get());
  return liste;
}

bool TListeDonneesImportExport::SauverFormat(TypeGenreImportExport genre, const std::string& nomFichier) {
  TFichierIniOrdonne ini;
  EcrireFormat(genre, ini);
  return ini.Enregistrer(nomFichier);
}

void TListeDonneesImportExport::EcrireFormat(TypeGenreImportExport genre, TFichierIniOrdonne& ini) {
  // The call is virtual, so a derived list adds its own options to the general section before the
  // column sections are written.
  EcrireOptions(ini);
  for (auto& d : donnees_)
    if (d->EstDuGenre(genre)) d->EcrirePositions(genre, ini);
}

void TListeDonneesImportExport::EcrireOptions(TFichierIniOrdonne& ini) {
  ini.EcrireBooleen(SECTION_GENERALE, "AvecEntete", AvecEntete);
  ini.EcrireEntier(SECTION_GENERALE, "Type", TypeFormat);
  // Going through unsigned char keeps the code between 0 and 255. Where char is signed, the byte
  // 0xE9 would otherwise be written as -23 and refused by LireOptions; here it is stored as 233.
  ini.EcrireEntier(SECTION_GENERALE, "Separateur", static_cast<unsigned char>(Separateur));
  ini.EcrireEntier(SECTION_GENERALE, "ModeImport", ModeImport);
}

bool TListeDonneesImportExport::ChargerFormat(TypeGenreImportExport genre, const std::string& nomFichier) {
  TFichierIniOrdonne ini;
  bool lu = ini.Charger(nomFichier);
  // The reading runs whatever Charger answered, so a failed load still replaces the current
  // options. Checking with EstFormat beforehand is what preserves them.
  LireFormat(genre, ini);
  return lu;
}

bool TListeDonneesImportExport::EstFormat(const std::string& nomFichier) {
  TFichierIniOrdonne ini;
  bool texte = false;
  return ini.Charger(nomFichier, &texte) && texte && ini.ContientSection(SECTION_GENERALE);
}

void TListeDonneesImportExport::LireFormat(TypeGenreImportExport genre, const TFichierIniOrdonne& ini) {
  // An import format holds no export column and the other way round: the
  // columns of the other screen stay as the planner left them.
  OptionsParDefaut();
  for (auto& d : donnees_) d->ReinitialiserPositions(genre, false);
  LireOptions(ini);
  for (auto& d : donnees_)
    if (d->EstDuGenre(genre)) d->LirePositions(genre, ini);
}

void TListeDonneesImportExport::LireOptions(const TFichierIniOrdonne& ini) {
  AvecEntete = ini.LireBooleen(SECTION_GENERALE, "AvecEntete", AvecEntete);
  int64_t type = ini.LireEntier(SECTION_GENERALE, "Type", TypeFormat);
  // A value out of range is ignored rather than clamped, so the option keeps what it had, which is
  // the default when called from LireFormat.
  if (type >= 0 && type <= 2) TypeFormat = uint8_t(type);
  int64_t separateur = ini.LireEntier(SECTION_GENERALE, "Separateur", static_cast<unsigned char>(Separateur));
  if (separateur >= 0 && separateur <= 255) Separateur = char(separateur);
  int64_t mode = ini.LireEntier(SECTION_GENERALE, "ModeImport", ModeImport);
  if (mode >= 0 && mode <= 255) ModeImport = uint8_t(mode);
}

void TListeDonneesImportExport::Reinitialiser() {
  OptionsParDefaut();
  // The flag false empties the columns instead of restoring each field's default positions, and it
  // does so for import and export alike.
  for (auto& d : donnees_) d->ReinitialiserPositions(false);
}

void TListeDonneesImportExport::OptionsParDefaut() {
  AvecEntete = true;
  TypeFormat = 2;
  Separateur = '\t';
  ModeImport = 0;
}

void TListeDonneesImportExportVT::EcrireOptions(TFichierIniOrdonne& ini) {
  TListeDonneesImportExport::EcrireOptions(ini);
  ini.EcrireBooleen(SECTION_GENERALE, "NomsComplets", NomsComplets);
  ini.EcrireBooleen(SECTION_GENERALE, "DureesEnDecimal", DureesEnDecimal);
  ini.EcrireBooleen(SECTION_GENERALE, "CoursParSeance", CoursParSeance);
  ini.EcrireBooleen(SECTION_GENERALE, "CoursDeployes", CoursDeployes);
  ini.EcrireBooleen(SECTION_GENERALE, "DiplomeSeulement", DiplomeSeulement);
  ini.EcrireEntier(SECTION_GENERALE, "FormatNomsProfs", FormatNomsProfs);
  ini.EcrireBooleen(SECTION_GENERALE, "ExportToutesFamilles", ExportToutesFamilles);
  ini.EcrireBooleen(SECTION_GENERALE, "ExportCapValley", ExportCapValley);
}

void TListeDonneesImportExportVT::LireOptions(const TFichierIniOrdonne& ini) {
  // The base options are read first, then these keys, which must match those in EcrireOptions for
  // a saved choice to come back.
  TListeDonneesImportExport::LireOptions(ini);
  NomsComplets = ini.LireBooleen(SECTION_GENERALE, "NomsComplets", NomsComplets);
  DureesEnDecimal = ini.LireBooleen(SECTION_GENERALE, "DureesEnDecimal", DureesEnDecimal);
  CoursParSeance = ini.LireBooleen(SECTION_GENERALE, "CoursParSeance", CoursParSeance);
  CoursDeployes = ini.LireBooleen(SECTION_GENERALE, "CoursDeployes", CoursDeployes);
  DiplomeSeulement = ini.LireBooleen(SECTION_GENERALE, "DiplomeSeulement", DiplomeSeulement);
  int64_t format = ini.LireEntier(SECTION_GENERALE, "FormatNomsProfs", FormatNomsProfs);
  if (format >= 0 && format <= 3) FormatNomsProfs = uint8_t(format);
  ExportToutesFamilles = ini.LireBooleen(SECTION_GENERALE, "ExportToutesFamilles", ExportToutesFamilles);
  ExportCapValley = ini.LireBooleen(SECTION_GENERALE, "ExportCapValley", ExportCapValley);
}

// Columns, ModeImport, ExportToutesFamilles and ExportCapValley are left as they are: this sets a
// layout and is not a full reset.
void TListeDonneesImportExportVT::OptionsCapValley() {
  TypeFormat = 2;
  Separateur = '\t';
  AvecEntete = false;
  CoursDeployes = true;
  CoursParSeance = true;
  DureesEnDecimal = false;
  NomsComplets = false;
  DiplomeSeulement = false;
  FormatNomsProfs = 1;
}

void TListeDonneesImportExportVT::OptionsParDefaut() {
  // The base call must come first: it sets AvecEntete to true, which the next line turns to false
  // for this list.
  TListeDonneesImportExport::OptionsParDefaut();
  AvecEntete = false;
  NomsComplets = true;
  DureesEnDecimal = false;
  CoursParSeance = false;
  CoursDeployes = false;
  DiplomeSeulement = false;
  FormatNomsProfs = 3;
  ExportToutesFamilles = false;
  ExportCapValley = false;
}

}  // namespace vt
