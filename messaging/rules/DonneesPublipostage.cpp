/*
 * Works out which people stand behind the rows of a list, for up to four scopes: selected,
 * extracted, all and the detail list. Rows come from the port or from the tables, lose their
 * repeats and are put in index order; they then are the people themselves, or lead to them through
 * memberships or courses. The result also counts rows by genre for the lists whose rows are not
 * the people. Its query methods only read what was computed, apart from the e-mail test, which
 * looks addresses up in the tables.
 */
#include "messaging/rules/DonneesPublipostage.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>
#include <unordered_set>
#include <utility>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/relations/ParcoursCours.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// On false the output genre is left unset, so callers must test the answer before using it. The
// student and request lists have no resource genre and are handled apart.
bool GenreDeLaListe(uint8_t genreListe, G& genre) {
  switch (genreListe) {
    case GenreListeProfesseurs: genre = G::Professeur; return true;
    case GenreListeDiplomes: genre = G::Classe; return true;
    case GenreListeGroupes: genre = G::Groupe; return true;
    case GenreListeSalles: genre = G::Salle; return true;
    default: return false;
  }
}

// Numbers met, marked in a vector indexed by article number: article
// numbers are dense, and marking beats hashing on large shares.
class TMarques {
 public:
  // True the first time a number is marked.
  bool Marquer(uint32_t n) {
    // Grows to the larger of n + 1 and twice the size, so that rising numbers don't cause a resize
    // each: from size 4, marking 10 gives 11 entries, and marking 11 then gives 22.
    if (n >= marques_.size()) marques_.resize(std::max<size_t>(n + 1, marques_.size() * 2), 0);
    if (marques_[n]) return false;
    marques_[n] = 1;
    return true;
  }
  // The bounds test is needed because the vector reaches only as far as growth took it; a number
  // beyond its end was not marked.
  bool Contient(uint32_t n) const { return n < marques_.size() && marques_[n]; }
  // Sets capacity only; no number becomes marked or readable.
  void Reserver(size_t n) { marques_.reserve(n); }

 private:
  std::vector<uint8_t> marques_;
};

// Sorted by position in an index of the table; numbers that no longer
// exist are dropped.
void TrierSelonIndex(const void* xi, int32_t index, TCardinalDynArray& numeros) {
  // A large share of the table: one walk of the index in its order beats a
  // search of each position.
  const uint32_t total = xi ? XiNombre(xi) : 0;
  // The walk is chosen from a quarter of the table upwards: with 1000 records, 250 numbers take it
  // and 249 go to the search below.
  if (total > 0 && numeros.size() * 4 >= total) {
    TMarques voulus;
    voulus.Reserver(total + 1);
    size_t attendus = 0;
    // Counts distinct numbers, which lets the walk stop once all are found. Callers remove repeats
    // beforehand: this branch would give a repeated number once, the other as often as it came.
    for (uint32_t n : numeros) attendus += voulus.Marquer(n);
    numeros.clear();
    for (uint32_t rang = 1; rang <= total && numeros.size() < attendus; ++rang)
      if (const uint32_t n = XiArticleDeRang(xi, rang, index); voulus.Contient(n)) numeros.push_back(n);
    return;
  }
  // Rank 0 means the number is not in the index, so it is left out. Without a table every rank is
  // 0 and the list ends up empty.
  std::vector<std::pair<uint32_t, uint32_t>> rangs;
  rangs.reserve(numeros.size());
  for (uint32_t n : numeros)
    if (uint32_t rang = xi ? XiRangArticle(xi, n, index) : 0; rang != 0) rangs.emplace_back(rang, n);
  // Pairs compare by rank first, which gives the index order.
  std::sort(rangs.begin(), rangs.end());
  numeros.clear();
  for (const auto& [rang, n] : rangs) numeros.push_back(n);
}

void TrierRessources(TCardinalDynArray& r) { TrierSelonIndex(XiRessource, IR_GenreNom, r); }
void TrierEleves(TCardinalDynArray& e) { TrierSelonIndex(XiEleve, IndexEleveNomPrenomDate, e); }

// Without repeats, keeping the first occurrence.
void SansDoublons(TCardinalDynArray& numeros) {
  std::unordered_set<uint32_t> vus;
  // The insertion reports false for a number already seen, and that occurrence is the one erased;
  // the others keep their order.
  std::erase_if(numeros, [&](uint32_t n) { return !vus.insert(n).second; });
}

// The students of a diploma, TD or option not yet met: one walk of the
// memberships' index from the resource's first, each record read in place.
void AjouterElevesDe(uint32_t ressource, TMarques& vus, TCardinalDynArray& eleves) {
  // Other genres, groups included, add nothing here; a group's students come through its linked
  // resources.
  const G genre = TRessource::Genre(ressource);
  if (!XiRelationRessourceEleve || (genre != G::Classe && genre != G::TD && genre != G::Option)) return;
  // The fields left at zero place the cursor ahead of the resource's memberships, whose genre and
  // number are the leading part of the key.
  TypeRelationRessourceEleveXi cle{};
  cle.Genre = genre;
  cle.Ressource = ressource;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiRelationRessourceEleve, IndexAppartenanceRessource, &cle);
  const void* adresse = nullptr;
  TypeRelationRessourceEleveXi a;
  while (XiCurseurSuivantArticle(curseur, adresse) && adresse) {
    // The stored record is packed: copied, never bound in place.
    std::memcpy(&a, adresse, sizeof a);
    // The index keeps a resource's memberships together, so the first foreign record ends the
    // walk.
    if (a.Genre != genre || a.Ressource != ressource) break;
    const auto eleve = a.Eleve;
    if (vus.Marquer(eleve)) eleves.push_back(eleve);
  }
}

// The students of the rows and, for a group, of the resources linked to it.
TCardinalDynArray ElevesDesLignes(const TCardinalDynArray& lignes) {
  // Resources and students are numbered in separate tables, hence two sets of marks. The first
  // avoids walking the same resource twice, the second avoids listing a student twice.
  TMarques ressources, vus;
  TCardinalDynArray resultat, liees;
  vus.Reserver(XiEleve ? XiNombre(XiEleve) + 1 : 0);
  resultat.reserve(XiEleve ? XiNombre(XiEleve) : 0);
  const auto ajouter = [&](uint32_t r) {
    if (ressources.Marquer(r)) AjouterElevesDe(r, vus, resultat);
  };
  // For rows made of a class 5 and a group linked to 5 and a TD 8, class 5 is walked once, then 8
  // adds only its students not yet met.
  for (uint32_t r : lignes) {
    ajouter(r);
    if (TRessource::Genre(r) != G::Groupe) continue;
    RessourcesLiees(r, false, liees);
    for (uint32_t l : liees) ajouter(l);
  }
  TrierEleves(resultat);
  return resultat;
}

std::string SansBlancs(std::string s) {
  const auto debut = s.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return s.substr(debut, s.find_last_not_of(" \t") - debut + 1);
}

// A request has no address of its own: the one of the person asking is used, and an unreadable
// request gives an empty text.
std::string EmailDemandeur(uint32_t demande) {
  TypeDemandeReservationXi d;
  if (!XiDemandeReservation || !XiLireDans(XiDemandeReservation, demande, &d)) return {};
  return EmailRessource(d.Demandeur);
}

}  // namespace

uint32_t TDonneesPublipostage::NombrePersonnes(int32_t portee) const {
  // People are kept for scopes 0 to 3; another scope answers 0 instead of indexing outside the
  // array.
  return portee >= 0 && portee < 4 ? uint32_t(Personnes[size_t(portee)].size()) : 0;
}

TCardinalDynArray TDonneesPublipostage::PersonnesDe(int32_t portee) const {
  return portee >= 0 && portee < 4 ? Personnes[size_t(portee)] : TCardinalDynArray{};
}

uint32_t TDonneesPublipostage::NombreDuGenre(int32_t portee, TypeGenreRessource genre) const {
  // Rows are counted for scopes 0 to 2 only, as the detail list in scope 3 holds people and no
  // rows.
  if (portee < 0 || portee > 2) return 0;
  const auto& m = RessourcesParGenre[size_t(portee)];
  const auto it = m.find(genre);
  return it == m.end() ? 0 : it->second;
}

uint32_t TDonneesPublipostage::NombreRessources(int32_t portee) const {
  return NombreGroupes(portee) + NombreDiplomes(portee) + NombreTD(portee) + NombreOptions(portee) +
         NombreSalles(portee);
}

bool TDonneesPublipostage::AUnEmail(int32_t portee) const {
  // Picks how a number is read as an address, since the same number means a teacher, a student, a
  // room or a request depending on the list. The order of the tests matters: a list of teachers of
  // courses must be caught first, because its genre is still that of its rows.
  std::function<std::string(uint32_t)> adresse;
  if (GenreListe == GenreListeProfesseurs || EstListeIntervenants())
    adresse = EmailRessource;
  else if ((portee <= 2 && (GenreListe == GenreListeDiplomes || GenreListe == GenreListeEleves ||
                            GenreListe == GenreListeGroupes)) ||
           (portee == 3 && (GenreListe == GenreListeDiplomes || GenreListe == GenreListeGroupes)))
    adresse = EmailEleve;
  else if (GenreListe == GenreListeSalles)
    adresse = [](uint32_t salle) { return EmailResponsable(salle, false); };
  else if (GenreListe == GenreListeDemandesReservation)
    adresse = EmailDemandeur;
  else
    return false;
  // Stops at the first address that is not blank, so the whole list is read only when nobody has
  // one.
  for (uint32_t n : PersonnesDe(portee))
    if (!SansBlancs(adresse(n)).empty()) return true;
  return false;
}

TCardinalDynArray LignesDeLaPortee(uint8_t genreListe, bool deployee, int32_t portee) {
  TCardinalDynArray lignes;
  if (portee != 1 && portee != 2) return lignes;
  if (genreListe == GenreListeEleves) {
    // The visible students come first in this index, shown ones first.
    if (!XiEleve) return lignes;
    TypeEleveXi e;
    for (uint32_t rang = 1, n = XiNombre(XiEleve); rang <= n; ++rang) {
      const uint32_t numero = XiLireRang(XiEleve, IndexEleveVisible, rang, &e);
      // The break relies on the index order. Scope 1 stops at the first student not shown, scope 2
      // goes on through these and stops at the first invisible one.
      if (!e.Visible || (portee == 1 && !e.Affiche)) break;
      lignes.push_back(numero);
    }
    return lignes;
  }
  if (genreListe == GenreListeDemandesReservation) {
    // Ranks start at 1, and an article number of 0 is skipped as no record.
    if (portee == 2 && XiDemandeReservation)
      for (uint32_t rang = 1, n = XiNombre(XiDemandeReservation); rang <= n; ++rang)
        if (uint32_t numero = XiArticleDeRang(XiDemandeReservation, rang, 0)) lignes.push_back(numero);
    return lignes;
  }
  G genre;
  if (!GenreDeLaListe(genreListe, genre)) return lignes;
  ListeRessourcesDuGenreHorsDefaut(genre, lignes);
  if (genre == G::Classe && deployee)
    for (G partie : {G::TD, G::Option}) {
      TCardinalDynArray parties;
      ListeRessourcesDuGenreHorsDefaut(partie, parties);
      lignes.insert(lignes.end(), parties.begin(), parties.end());
    }
  // Filtering comes after the parts are added, so TD groups and options must be marked too in
  // order to count as extracted.
  if (portee == 1) std::erase_if(lignes, [](uint32_t r) { return !RessourceMarquee(r); });
  return lignes;
}

TCardinalDynArray EnseignantsDesCours(uint32_t ressource, bool parties) {
  // Every bit set, so that no part of the year is masked out of the course searches.
  constexpr uint64_t anneeEntiere = ~uint64_t(0);
  TCardinalDynArray sources{ressource};
  if (parties) {
    TCardinalDynArray liees;
    RessourcesLiees(ressource, false, liees);
    sources.insert(sources.end(), liees.begin(), liees.end());
  }
  // The set removes teachers met through several courses or sources and gives the ascending order
  // of the result.
  std::set<uint32_t> enseignants;
  TCardinalDynArray cours, ressources;
  for (uint32_t source : sources) {
    CoursDeLaRessource(source, false, true, false, anneeEntiere, false, cours);
    for (uint32_t c : cours) {
      RessourcesDuCours(c, true, anneeEntiere, ressources);
      for (uint32_t r : ressources)
        if (TRessource::Genre(r) == G::Professeur && TRessource::Existe(r)) enseignants.insert(r);
    }
  }
  return TCardinalDynArray(enseignants.begin(), enseignants.end());
}

TDonneesPublipostage CalculerDonneesPublipostage(uint8_t genreListe, bool deployee, bool intervenants,
                                                 const TPortDonneesPublipostage& port) {
  TDonneesPublipostage d;
  d.GenreListe = genreListe;
  d.ListeDeployee = deployee;
  d.ListeIntervenants = intervenants;
  // Whoever reads them, the rows go in the fixed order.
  const auto lignesDe = [&](int32_t portee) {
    // Rows supplied by the port replace those of the tables but go through the same steps below.
    // Repeats go first, as the sort expects none; requests keep the order in which they came.
    TCardinalDynArray lignes =
        port.Lignes ? port.Lignes(genreListe, portee) : LignesDeLaPortee(genreListe, deployee, portee);
    SansDoublons(lignes);
    if (genreListe == GenreListeEleves)
      TrierEleves(lignes);
    else if (genreListe != GenreListeDemandesReservation)
      TrierRessources(lignes);
    return lignes;
  };
  const auto compter = [&](int32_t portee, const TCardinalDynArray& lignes) {
    for (uint32_t r : lignes) ++d.RessourcesParGenre[size_t(portee)][TRessource::Genre(r)];
  };
  if (d.EstListeIntervenants()) {
    const auto enseignantsDe = [&](uint32_t r) {
      // Parts are asked for only when the list doesn't show them, as a list that does already has
      // them as rows of their own.
      return port.Enseignants ? port.Enseignants(r, !deployee) : EnseignantsDesCours(r, !deployee);
    };
    for (int32_t portee = 0; portee < 3; ++portee) {
      const TCardinalDynArray lignes = lignesDe(portee);
      compter(portee, lignes);
      TCardinalDynArray& personnes = d.Personnes[size_t(portee)];
      for (uint32_t r : lignes) {
        const TCardinalDynArray e = enseignantsDe(r);
        personnes.insert(personnes.end(), e.begin(), e.end());
      }
      // Rows often share teachers, so the joined lists are cleared of repeats before sorting.
      SansDoublons(personnes);
      TrierRessources(personnes);
    }
    // The detail selection is kept as the port gives it, neither sorted nor cleared of repeats.
    if (port.SousListe) d.Personnes[3] = port.SousListe();
    return d;
  }
  switch (genreListe) {
    case GenreListeProfesseurs:
    case GenreListeEleves:
    case GenreListeSalles:
    case GenreListeDemandesReservation:
      // Here the rows are the people, and nothing is counted by genre: the count for any genre
      // stays 0.
      for (int32_t portee = 0; portee < 3; ++portee) d.Personnes[size_t(portee)] = lignesDe(portee);
      break;
    case GenreListeDiplomes:
    case GenreListeGroupes: {
      // Scopes with the same rows (everything extracted, or selected) share
      // their students: computed once.
      std::array<TCardinalDynArray, 3> lignes;
      for (int32_t portee = 0; portee < 3; ++portee) {
        lignes[size_t(portee)] = lignesDe(portee);
        compter(portee, lignes[size_t(portee)]);
        // Comparing vectors is enough because equal sets of rows were put in the same order. If
        // scope 2 has the rows of scope 0, meme is 0 and its students are copied without walking
        // the memberships.
        int32_t meme = -1;
        for (int32_t avant = 0; avant < portee && meme < 0; ++avant)
          if (lignes[size_t(avant)] == lignes[size_t(portee)]) meme = avant;
        d.Personnes[size_t(portee)] =
            meme >= 0 ? d.Personnes[size_t(meme)] : ElevesDesLignes(lignes[size_t(portee)]);
      }
      if (port.SousListe) d.Personnes[3] = port.SousListe();
      break;
    }
    // An unknown list genre gives a result without people rather than an error.
    default: break;
  }
  return d;
}

}  // namespace vt
