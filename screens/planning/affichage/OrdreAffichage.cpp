/*
 * Keeps one shared table of records, each giving an item's place and visibility for one timetable
 * kind, and fills it from defaults or from the user's parameter stream. Screens never see the
 * records: they pass a kind and a row number counted from 1 over the visible rows, which is turned
 * into a record afresh at each call. Moving an item swaps the places of two records, so nothing is
 * reordered in storage and the sort on reading does the rest. The site's record stays in the table
 * while sites are not managed, but it is left out of the rows.
 */
#include "screens/planning/affichage/OrdreAffichage.h"

#include <algorithm>

#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/Textes.h"

namespace vt {

namespace {

const TChaineRessource GEnseignants{"SupConstEnseignants1", "Enseignants"};
const TChaineRessource GRegroupements{"SupConstRegroupements1", "Regroupements"};
const TChaineRessource GDiplomes{"SupConstDiplomes2", "Diplômes"};
const TChaineRessource GTd{"SupConstTd2", "TD"};
const TChaineRessource GOptions{"SupConstOptions1", "Options"};
const TChaineRessource GSalles{"SupConstSalles1", "Salles"};
const TChaineRessource EMatiere{"SupConstMatière2", "Matière"};
const TChaineRessource EProfesseur{"SupConstProfesseur1", "Professeur"};
const TChaineRessource EDiplomeTDOption{"SupConstDiplomeTDOption", "Diplôme, TD, option"};
const TChaineRessource ETDOption{"SupConstTd/option4", "TD/option"};
const TChaineRessource ESalle{"SupConstSalle1", "Salle"};
const TChaineRessource EPonderation{"SupConstPondération2", "Pondération"};
const TChaineRessource EMemo{"SupConstMémo2", "Mémo"};
const TChaineRessource ETypologie{"SupConstTypologie1", "Type de cours"};
const TChaineRessource ESite{"SupConstSite1", "Site"};

// Written in the stream header and required on reading. Records are copied to and from memory as
// they are, so the layout of TypeOrdreAffichage is also the stored format.
constexpr uint32_t TailleEnregistrement = 8;

// Kinds 3 and 4 have labels but no records of their own; ElementsAffiches answers for them with
// those of kind 2.
bool GenreValide(uint8_t g) { return g == 0 || g == 1 || g == 2 || g == 5; }

bool Masque(const TypeOrdreAffichage& e) { return e.Element == EAC_Site && SitesAffiches() == 0; }

// Item 2 first for the kind: every record before it moves one place down.
void MettreElement2EnTete(uint8_t genre) {
  // DuGenre returns a separate sorted list of pointers, so changing Ordre does not disturb the
  // walk. With places 1, 2, 3 and item 2 in third place, the first two become 2 and 3, item 2
  // becomes 1, and the records after it keep their places, leaving no gap.
  for (TypeOrdreAffichage* e : OrdreAffichage().DuGenre(genre)) {
    if (e->Element == EAC_DiplomesTDOptions) {
      e->Ordre = 1;
      return;
    }
    ++e->Ordre;
  }
}

// The records of the visible rows of a kind.
std::vector<TypeOrdreAffichage*> Lignes(uint8_t genre) {
  std::vector<TypeOrdreAffichage*> r;
  for (TypeOrdreAffichage* e : OrdreAffichage().DuGenre(genre))
    if (!Masque(*e)) r.push_back(e);
  return r;
}

// Rows count from 1; null for row 0, a negative row or one past the end. The pointer goes into the
// table's storage and must not be kept across an insertion.
TypeOrdreAffichage* Ligne(uint8_t genre, int32_t ligne) {
  const auto l = Lignes(genre);
  return ligne >= 1 && size_t(ligne) <= l.size() ? l[size_t(ligne - 1)] : nullptr;
}

}  // namespace

// A kind and item pair is unique: a second record is refused and the first one kept. Adding a
// record may move the storage, which invalidates pointers obtained from Chercher or DuGenre.
bool TTableOrdreAffichage::Inserer(const TypeOrdreAffichage& e) {
  if (Chercher(e.Genre, e.Element)) return false;
  enregistrements_.push_back(e);
  return true;
}

TypeOrdreAffichage* TTableOrdreAffichage::Chercher(uint8_t genre, uint8_t element) {
  for (TypeOrdreAffichage& e : enregistrements_)
    if (e.Genre == genre && e.Element == element) return &e;
  return nullptr;
}

std::vector<TypeOrdreAffichage*> TTableOrdreAffichage::DuGenre(uint8_t genre) {
  std::vector<TypeOrdreAffichage*> r;
  for (TypeOrdreAffichage& e : enregistrements_)
    if (e.Genre == genre) r.push_back(&e);
  // Equal places are settled by item number, so the order stays the same from one call to the next
  // even when a stream holds duplicate places.
  std::stable_sort(r.begin(), r.end(), [](const TypeOrdreAffichage* a, const TypeOrdreAffichage* b) {
    return a->Ordre != b->Ordre ? a->Ordre < b->Ordre : a->Element < b->Element;
  });
  return r;
}

std::vector<TypeOrdreAffichage> TTableOrdreAffichage::ParOrdre() const {
  std::vector<TypeOrdreAffichage> r = enregistrements_;
  std::stable_sort(r.begin(), r.end(), [](const TypeOrdreAffichage& a, const TypeOrdreAffichage& b) {
    if (a.Genre != b.Genre) return a.Genre < b.Genre;
    return a.Ordre != b.Ordre ? a.Ordre < b.Ordre : a.Element < b.Element;
  });
  return r;
}

VT_INSTANCE_STATIQUE(OrdreAffichage, TTableOrdreAffichage)

void CreerOrdreAffichage() { OrdreAffichage().Vider(); }
void DetruireOrdreAffichage() { OrdreAffichage().Vider(); }

void OrdreAffichageParDefaut() {
  CreerOrdreAffichage();
  for (uint8_t genre : GenresOrdreAffichage) {
    int32_t c = 1, reserve = 0;
    for (uint8_t element = 0; element < NombreElementsAffichageCours; ++element) {
      // A teacher's timetable has no teacher item and a room's timetable no room item.
      if ((genre == 0 && element == EAC_Professeurs) || (genre == 5 && element == EAC_Salles)) continue;
      TypeOrdreAffichage e;
      e.Genre = genre;
      e.Element = element;
      e.Affiche = 1;
      // The site comes right after the rooms, or in their place: the
      // weighting leaves it a place.
      if (element == EAC_Ponderation) {
        // If c is 4 here, the weighting takes 5, place 4 is reserved for the site and the next
        // item gets 6. This relies on the weighting being numbered before the site, since reserve
        // is read when the site's turn comes.
        e.Ordre = c + 1;
        reserve = c;
        c += 2;
      } else if (element == EAC_Site) {
        e.Ordre = reserve;
      } else {
        e.Ordre = c++;
      }
      OrdreAffichage().Inserer(e);
    }
    if (genre == 1 || genre == 2) MettreElement2EnTete(genre);
  }
}

// Loads the block: a record count, a record size, then the records. A header that is cut short or
// gives another record size leaves the current table untouched and returns false; past those
// checks the table is emptied and refilled.
bool LireOrdreAffichage(TStream& flux, const TypeVersion& version) {
  uint32_t nombre = 0, taille = 0;
  if (flux.Read(&nombre, 4) != 4 || flux.Read(&taille, 4) != 4) return false;
  const int64_t debut = flux.Position();
  const int64_t restant = std::max<int64_t>(flux.Size() - debut, 0);
  // Two 32-bit counts multiply past the signed 64-bit range: the extent is
  // unsigned and only ever compared with the bytes left.
  const uint64_t etendueBrute = uint64_t(nombre) * uint64_t(taille);
  // An extent larger than what is left is brought down to restant + 1, which fits the signed type
  // and still tells the later tests that the block is cut short.
  const int64_t etendue = etendueBrute > uint64_t(restant) ? restant + 1 : int64_t(etendueBrute);
  if (taille != TailleEnregistrement) {
    // The next blocks of the stream are read after this one all the same.
    flux.SetPosition(debut + std::min(etendue, restant));
    return false;
  }
  CreerOrdreAffichage();
  // An empty block stands for the default order, not for a user without items; the defaults
  // already hold the site and the leading item, so the version step below is not needed.
  if (nombre == 0) {
    OrdreAffichageParDefaut();
    return true;
  }
  bool tout = etendue <= restant;
  // Only whole records are read from a cut block: 10 announced with 20 bytes left gives 2.
  const uint32_t lisibles = tout ? nombre : uint32_t(restant / TailleEnregistrement);
  for (uint32_t i = 0; i < lisibles; ++i) {
    TypeOrdreAffichage e;
    if (flux.Read(&e, TailleEnregistrement) != TailleEnregistrement) {
      tout = false;
      break;
    }
    // A record of no known kind or item is refused like a second one.
    if (!GenreValide(e.Genre) || e.Element >= NombreElementsAffichageCours || !OrdreAffichage().Inserer(e)) {
      tout = false;
      break;
    }
  }
  // Older streams are completed here, even after an early stop above. The site is added first, so
  // in kind 2 it moves from 7 to 8 with the others when place 1 is freed for item 2. In kind 1
  // item 2 is moved to the front instead of being added. Inserer leaves a site record that was
  // already read as it is.
  if (EstAnterieureA(version, {4, 0, 99})) {
    for (auto [genre, ordre] : {std::pair<uint8_t, int32_t>{0, 7}, {1, 8}, {2, 7}, {5, 7}}) {
      TypeOrdreAffichage site;
      site.Genre = genre;
      site.Element = EAC_Site;
      site.Ordre = ordre;
      OrdreAffichage().Inserer(site);
    }
    for (TypeOrdreAffichage* e : OrdreAffichage().DuGenre(2)) ++e->Ordre;
    TypeOrdreAffichage d;
    d.Genre = 2;
    d.Element = EAC_DiplomesTDOptions;
    d.Ordre = 1;
    OrdreAffichage().Inserer(d);
    MettreElement2EnTete(1);
  }
  if (tout) return true;
  const int64_t fin = debut + std::min(etendue, restant);
  // Reading stopped early, so the stream is moved to the end of the block for whatever follows. A
  // refused record in a complete block still gives true, with the records before it kept; a cut
  // block gives false.
  return flux.Seek(fin, TOrigineFlux::Debut) == fin && etendue <= restant;
}

// Every record is written, including a site that is not shown at the moment, so its place and
// visibility survive. An empty table writes a count of 0, which reads back as the default order.
bool EcrireOrdreAffichage(TStream& flux) {
  const std::vector<TypeOrdreAffichage> tous = OrdreAffichage().ParOrdre();
  const uint32_t nombre = uint32_t(tous.size());
  if (flux.Write(&nombre, 4) != 4 || flux.Write(&TailleEnregistrement, 4) != 4) return false;
  for (const TypeOrdreAffichage& e : tous)
    if (flux.Write(&e, TailleEnregistrement) != TailleEnregistrement) return false;
  return true;
}

std::function<bool()>& SitesGeres() {
  static std::function<bool()> f;
  return f;
}

// Counts as no sites until a function has been put in SitesGeres.
uint32_t SitesAffiches() { return SitesGeres() && SitesGeres()() ? 1 : 0; }

int32_t PremierGenreRessourceParDefaut(uint8_t genre) {
  switch (genre) {
    case 1: return 1;
    case 2:
    case 3:
    case 4: return 2;
    case 5: return 3;
    default: return 0;
  }
}

uint8_t GenreDeLEntree(int32_t entree) { return entree >= 0 && entree < 4 ? GenresOrdreAffichage[entree] : 0; }

std::string LibelleGenreOrdreAffichage(uint8_t genre) {
  switch (genre) {
    case 0: return GEnseignants.Texte();
    case 1: return GRegroupements.Texte();
    case 2: return GDiplomes.Texte();
    case 3: return GTd.Texte();
    case 4: return GOptions.Texte();
    case 5: return GSalles.Texte();
    default: return {};
  }
}

std::string LibelleElementAffichageCours(uint8_t genre, uint8_t element) {
  switch (element) {
    case EAC_Matiere: return EMatiere.Texte();
    case EAC_Professeurs: return EProfesseur.Texte();
    case EAC_DiplomesTDOptions: return genre == 2 ? ETDOption.Texte() : EDiplomeTDOption.Texte();
    case EAC_Salles: return ESalle.Texte();
    case EAC_Ponderation: return EPonderation.Texte();
    case EAC_Memo: return EMemo.Texte();
    case EAC_Typologie: return ETypologie.Texte();
    case EAC_Site: return ESite.Texte();
    default: return {};
  }
}

// For groups and diplomas item 2 is pinned: the defaults put it first and the arrows refuse to
// move it.
bool ElementDeplacable(uint8_t genre, uint8_t element) {
  return !(element == EAC_DiplomesTDOptions && (genre == 1 || genre == 2));
}

// Items the user has hidden are included, unlike in ElementsAffiches. ChoixAffichageDesBlocs
// relies on this to tell a kind without records from one whose items are all hidden.
std::vector<uint8_t> LignesOrdreAffichage(uint8_t genre) {
  std::vector<uint8_t> r;
  for (const TypeOrdreAffichage* e : Lignes(genre)) r.push_back(e->Element);
  return r;
}

std::vector<uint8_t> ElementsAffiches(uint8_t genre) {
  if (genre == 3 || genre == 4) genre = 2;
  std::vector<uint8_t> r;
  for (const TypeOrdreAffichage* e : Lignes(genre))
    if (e->Affiche == 1) r.push_back(e->Element);
  return r;
}

// Any value other than 1 counts as hidden and becomes 1. A pinned item can be hidden too, since
// only moves are restricted.
bool BasculerElementAffichage(uint8_t genre, int32_t ligne) {
  TypeOrdreAffichage* e = Ligne(genre, ligne);
  if (!e) return false;
  e->Affiche = e->Affiche == 1 ? 0 : 1;
  return true;
}

bool FlecheHautActive(uint8_t genre, int32_t ligne) {
  const TypeOrdreAffichage* e = Ligne(genre, ligne);
  if (!e || !ElementDeplacable(genre, e->Element)) return false;
  const TypeOrdreAffichage* premier = Ligne(genre, 1);
  const bool premierFixe = premier && !ElementDeplacable(genre, premier->Element);
  // Under a pinned first row, row 2 is already as high as it can go and row 3 is the first that
  // may rise; otherwise row 2 may rise.
  return ligne > (premierFixe ? 2 : 1);
}

bool FlecheBasActive(uint8_t genre, int32_t ligne) {
  const TypeOrdreAffichage* e = Ligne(genre, ligne);
  if (!e || !ElementDeplacable(genre, e->Element)) return false;
  return size_t(ligne) < Lignes(genre).size();
}

bool MonterElementAffichage(uint8_t genre, int32_t ligne) {
  if (!FlecheHautActive(genre, ligne)) return false;
  TypeOrdreAffichage* e = Ligne(genre, ligne);
  TypeOrdreAffichage* voisin = Ligne(genre, ligne - 1);
  // The neighbour is the visible one. With places 3 and 5 around a site left out at 4, the swap
  // gives 5 and 3 and the site stays between them. FlecheHautActive has already ensured that both
  // rows exist.
  std::swap(e->Ordre, voisin->Ordre);
  return true;
}

bool DescendreElementAffichage(uint8_t genre, int32_t ligne) {
  // The pinned item needs no test on the neighbour here: when it holds row 1, it is never below
  // the row being moved.
  if (!FlecheBasActive(genre, ligne)) return false;
  TypeOrdreAffichage* e = Ligne(genre, ligne);
  TypeOrdreAffichage* voisin = Ligne(genre, ligne + 1);
  std::swap(e->Ordre, voisin->Ordre);
  return true;
}

}  // namespace vt
