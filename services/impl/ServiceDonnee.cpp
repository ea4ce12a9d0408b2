/*
 * Adds, removes, copies and deletes the availability and wish records of a resource or a course,
 * and works out one compactability value for a course family. The public methods find the owner's
 * table, and additions and removals also cut the weeks to the valid ones before passing to
 * AjouterDans or EnleverDans. Those two deal with the first stored record that matters, change it,
 * then call themselves on the pieces left over. Record numbers are therefore read again after a
 * change, except where a list already read is known to hold. What is needed of the course layer
 * comes through a shared port, to be installed beforehand.
 */
#include "services/impl/ServiceDonnee.h"

#include <algorithm>
#include <string>

#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(Port, TypePortServiceDonnee)
constexpr uint64_t MasqueDonnee = TypeDomaineHebdomadaire::MasqueSemaines;
constexpr uint32_t Absente = 0xFFFFFFFF;

// Both ends belong to a range: 3-5 and 5-8 overlap, 3-5 and 6-8 only touch.
bool Chevauchent(uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2) { return a1 <= b2 && b1 <= a2; }

// The records of an owner of a genre, in index order.
std::vector<uint32_t> Enregistrements(void* xi, uint32_t proprietaire, uint8_t genre, bool tousGenres = false) {
  std::vector<uint32_t> v;
  if (!xi) return v;
  // The numbers are gathered before anything is done with them, so callers can delete or create
  // records while going through the list. The walk ends at the first record of another genre,
  // unless all genres are wanted.
  ParcourirDisponibilitesProprietaire(xi, proprietaire, tousGenres ? 0 : genre, [&](const TypeDisponibiliteXi& d, uint32_t n) {
    if (!tousGenres && d.Genre != genre) return false;
    v.push_back(n);
    return true;
  });
  return v;
}

// The wishes of an owner and its records of a later genre, read in one pass:
// wishes come first.
void VoeuxEtEnregistrements(void* xi, uint32_t proprietaire, uint8_t genre, std::vector<uint32_t>& voeux,
                            std::vector<uint32_t>& duGenre) {
  ParcourirDisponibilitesProprietaire(xi, proprietaire, GRVoeu, [&](const TypeDisponibiliteXi& d, uint32_t n) {
    // Stopping here relies on records being ordered by genre. Genres between the wishes and the
    // one sought are passed over without ending the walk.
    if (d.Genre > genre) return false;
    if (d.Genre == GRVoeu) voeux.push_back(n);
    else if (d.Genre == genre) duGenre.push_back(n);
    return true;
  });
}

TypeDisponibiliteXi Lire(void* xi, uint32_t numero) {
  TypeDisponibiliteXi d{};
  XiLireDans(xi, numero, &d);
  return d;
}
}  // namespace

// Replaces the whole port. With no CoursEstFils the course table is read instead; if one of the
// three family entries is empty, RecalculerCompactabiliteFamille does nothing.
void InstallerPortServiceDonnee(TypePortServiceDonnee port) { Port() = std::move(port); }

void TServiceDonnee::DecouperPlages(uint32_t a1, uint32_t a2, uint32_t b1, uint32_t b2, TypePlage& gauche,
                                    TypePlage& commune, TypePlage& droite, bool& gaucheDeA, bool& droiteDeA) {
  // The ranges must overlap. With A 3-8 and B 5-10, the left piece is 3-4 and A's, the common one
  // 5-8, the right one 9-10 and B's. Where two ends are equal that piece is absent and its flag
  // false, so test the piece before the flag.
  gaucheDeA = b1 > a1;
  droiteDeA = b2 < a2;
  if (a1 == b1) gauche = {};
  else if (b1 > a1) gauche = {a1, b1 - 1};
  else gauche = {b1, a1 - 1};
  commune = {std::max(a1, b1), std::min(a2, b2)};
  if (a2 == b2) droite = {};
  else if (b2 < a2) droite = {b2 + 1, a2};
  else droite = {a2 + 1, b2};
}

TNetXi* TServiceDonnee::Table(uint8_t genreProprietaire) const {
  TNetBase* base = BaseServices();
  if (!base) return nullptr;
  // Names kept made: too long for a string's own room, each lookup would allocate one.
  static const std::string ressource = "DISPONIBILITERESSOURCE", cours = "DISPONIBILITECOURS";
  return base->TableParNom(genreProprietaire == GenreProprietaireRessource ? ressource : cours);
}

void TServiceDonnee::TableDisponibilites(uint8_t genreProprietaire, void*& xi, int32_t& index) const {
  TNetXi* table = Table(genreProprietaire);
  // Without a base or a table xi is null, while the index is set all the same.
  xi = table ? table->Xi() : nullptr;
  index = IndexDisponibiliteProprietaire;
}

bool TServiceDonnee::ProprietaireExiste(uint32_t proprietaire, uint8_t genreProprietaire) const {
  TNetBase* base = BaseServices();
  TNetXi* table = base ? base->TableParNom(genreProprietaire == GenreProprietaireRessource ? "RESSOURCE" : "COURS")
                       : nullptr;
  return table && proprietaire != 0 && table->ArticleExiste(proprietaire);
}

void TServiceDonnee::AjouterDisponibiliteInterne(uint32_t proprietaire, uint8_t genreProprietaire,
                                                 IPtr<IResultat>& resultat, uint8_t genre, uint64_t semaines,
                                                 uint32_t fin, uint32_t debut) {
  resultat = nullptr;
  // The public methods take the end of the range before its start; the private ones take the start
  // first. A refusal leaves here as an exception, resultat staying null.
  TTransactionService transaction(this);
  AjouterDisponibiliteDansTransaction(proprietaire, genreProprietaire, genre, semaines, fin, debut);
}

void TServiceDonnee::AjouterDisponibiliteDansTransaction(uint32_t proprietaire, uint8_t genreProprietaire,
                                                         uint8_t genre, uint64_t semaines, uint32_t fin,
                                                         uint32_t debut) {
  if (genreProprietaire != GenreProprietaireRessource) {
    bool fils = false;
    if (Port().CoursEstFils) {
      fils = Port().CoursEstFils(proprietaire);
    } else if (TNetBase* base = BaseServices()) {
      TNetXi* cours = base->TableParNom("COURS");
      TypeCoursXi c{};
      // The record size is compared first, so a table of another layout is not read into this
      // structure.
      fils = cours && cours->TailleXi() == sizeof(TypeCoursXi) && XiLireDans(cours->Xi(), proprietaire, &c) &&
             Parente(c) == TypeParenteCours::CoursFils;
    }
    if (fils) {
      auto* refus = Nouveau<TResultatBaseContexteIncorrect>();
      IPtr<IResultat> garde = AdopterResultat(refus);
      refus->Lever();
    }
  }
  // An owner that does not exist is passed over in silence, unlike a son course, which is refused.
  if (!ProprietaireExiste(proprietaire, genreProprietaire)) return;
  Ajouter(proprietaire, genreProprietaire, genre, semaines & MasqueDonnee, debut, fin);
}

void TServiceDonnee::Ajouter(uint32_t n, uint8_t k, uint8_t g, uint64_t d, uint32_t s, uint32_t c) {
  AjouterDans(Table(k), n, g, d, s, c, nullptr);
}

void TServiceDonnee::AjouterDans(TNetXi* table, uint32_t n, uint8_t g, uint64_t d, uint32_t s, uint32_t c,
                                 const TEnregistrementsLus* lus) {
  // No weeks or a reversed range means nothing to add, so the calls below need not test their
  // pieces.
  if (!table || !table->Xi() || d == 0 || s > c) return;
  void* xi = table->Xi();
  TEnregistrementsLus lusIci;
  // An availability takes the place of wishes: the same weeks and places are first removed from
  // the owner's wishes.
  if (g == GRDisponibilite) {
    if (!lus) {
      VoeuxEtEnregistrements(xi, n, g, lusIci.voeux, lusIci.duGenre);
      lus = &lusIci;
    }
    // Taking wishes away leaves the availabilities as they were read.
    if (!lus->voeux.empty()) EnleverDans(table, n, GRVoeu, d, s, c, &lus->voeux);
  }
  if (g == GRVoeu) {
    // A wish never covers what an availability of the owner covers.
    for (uint32_t numero : Enregistrements(xi, n, GRDisponibilite)) {
      const TypeDisponibiliteXi e = Lire(xi, numero);
      // The wish is cut around the first availability that shares both a place and a week with it;
      // the nested calls meet the others. A wish on places 1-10 in weeks 1 and 2, against an
      // availability on 4-6 in week 1, leaves 1-3 and 7-10 with both weeks and 4-6 with week 2.
      if (!Chevauchent(s, c, e.PlaceDebut, e.PlaceFin) || !(e.Domaine & d & MasqueDonnee)) continue;
      if (s < e.PlaceDebut) AjouterDans(table, n, g, d, s, e.PlaceDebut - 1, nullptr);
      if (e.PlaceFin < c) AjouterDans(table, n, g, d, e.PlaceFin + 1, c, nullptr);
      const uint64_t reste = d & ~e.Domaine & MasqueDonnee;
      if (reste) AjouterDans(table, n, g, reste, s, c, nullptr);
      return;
    }
  }
  const std::vector<uint32_t> lusDuGenre = lus ? std::vector<uint32_t>{} : Enregistrements(xi, n, g);
  const std::vector<uint32_t>& memes = lus ? lus->duGenre : lusDuGenre;
  // The range joined with a record just removed is added again. When the
  // owner had no wish, nothing has changed since the reading but that
  // removal: what was read, less that record, is what a new reading gives.
  auto etendre = [&](uint32_t numero, uint32_t u1, uint32_t u2) {
    // The joined range goes through the whole addition again because it may now touch another
    // record. With 1-3 and 7-9 stored, adding 4-6 with equal weeks gives 1-6, then 1-9.
    table->SupprimerArticle(numero);
    if (!lus || !lus->voeux.empty()) {
      AjouterDans(table, n, g, d, u1, u2, nullptr);
      return;
    }
    TEnregistrementsLus reste;
    reste.duGenre.reserve(memes.size() - 1);
    for (uint32_t m : memes)
      if (m != numero) reste.duGenre.push_back(m);
    AjouterDans(table, n, g, d, u1, u2, &reste);
  };
  for (uint32_t numero : memes) {
    const TypeDisponibiliteXi e = Lire(xi, numero);
    const bool memesSemaines = (e.Domaine & MasqueDonnee) == d;
    if (Chevauchent(s, c, e.PlaceDebut, e.PlaceFin)) {
      if (memesSemaines) {
        const uint32_t u1 = std::min(s, e.PlaceDebut), u2 = std::max(c, e.PlaceFin);
        // The stored record already covers the range with the same weeks, so nothing is written.
        if (u1 == e.PlaceDebut && u2 == e.PlaceFin) return;
        etendre(numero, u1, u2);
        return;
      }
      TypePlage gauche, commune, droite;
      bool gaucheDeA = false, droiteDeA = false;
      DecouperPlages(s, c, e.PlaceDebut, e.PlaceFin, gauche, commune, droite, gaucheDeA, droiteDeA);
      // The stored record must go before its pieces are added, or they would meet it again. Adding
      // 3-8 in week 1 over 5-10 in week 2 gives 5-8 with both weeks, 3-4 with week 1 and 9-10 with
      // week 2.
      table->SupprimerArticle(numero);
      AjouterDans(table, n, g, (d | e.Domaine) & MasqueDonnee, commune.debut, commune.fin, nullptr);
      if (!gauche.Absente())
        AjouterDans(table, n, g, gaucheDeA ? d : e.Domaine & MasqueDonnee, gauche.debut, gauche.fin, nullptr);
      if (!droite.Absente())
        AjouterDans(table, n, g, droiteDeA ? d : e.Domaine & MasqueDonnee, droite.debut, droite.fin, nullptr);
      return;
    }
    // The tests against the highest number keep the + 1 from wrapping to 0, which would make a
    // range ending there seem to touch one starting at place 0.
    const bool adjacent = (c != Absente && e.PlaceDebut == c + 1) || (e.PlaceFin != Absente && s == e.PlaceFin + 1);
    if (adjacent && memesSemaines) {
      etendre(numero, std::min(s, e.PlaceDebut), std::max(c, e.PlaceFin));
      return;
    }
  }
  // Reached only when no record of the genre overlaps the range, or touches it with equal weeks.
  TypeDisponibiliteXi nouvelle{};
  nouvelle.Article = n;
  nouvelle.Genre = g;
  nouvelle.PlaceDebut = s;
  nouvelle.PlaceFin = c;
  nouvelle.Domaine = d;
  uint32_t numero = 0;
  // A refusal of the table is left to the caller's transaction.
  table->CreerArticle(&nouvelle, numero);
}

void TServiceDonnee::EnleverDisponibiliteInterne(uint32_t proprietaire, uint8_t genreProprietaire,
                                                 IPtr<IResultat>& resultat, uint8_t genre, uint64_t semaines,
                                                 uint32_t fin, uint32_t debut) {
  resultat = nullptr;
  if (!ProprietaireExiste(proprietaire, genreProprietaire)) return;
  Enlever(proprietaire, genreProprietaire, genre, semaines & MasqueDonnee, debut, fin);
}

void TServiceDonnee::Enlever(uint32_t n, uint8_t k, uint8_t g, uint64_t d, uint32_t s, uint32_t c) {
  EnleverDans(Table(k), n, g, d, s, c, nullptr);
}

void TServiceDonnee::EnleverDans(TNetXi* table, uint32_t n, uint8_t g, uint64_t d, uint32_t s, uint32_t c,
                                 const std::vector<uint32_t>* lus) {
  if (!table || !table->Xi() || d == 0 || s > c) return;
  void* xi = table->Xi();
  const std::vector<uint32_t> luesIci = lus ? std::vector<uint32_t>{} : Enregistrements(xi, n, g);
  // Only the first overlapping record is treated in this call; the part of the range outside it is
  // searched again by the nested calls.
  for (uint32_t numero : lus ? *lus : luesIci) {
    const TypeDisponibiliteXi e = Lire(xi, numero);
    if (!Chevauchent(s, c, e.PlaceDebut, e.PlaceFin)) continue;
    TypePlage gauche, commune, droite;
    bool gaucheDeA = false, droiteDeA = false;
    DecouperPlages(s, c, e.PlaceDebut, e.PlaceFin, gauche, commune, droite, gaucheDeA, droiteDeA);
    // Removing week 1 on 3-8 from a record on 5-10 in weeks 1 and 2 turns that record into 5-8 in
    // week 2, creates 9-10 with both weeks, and goes on removing week 1 on 3-4.
    const uint64_t reste = e.Domaine & ~d & MasqueDonnee;
    if (reste) {
      TypeDisponibiliteXi r = e;
      r.Domaine = reste;
      r.PlaceDebut = commune.debut;
      r.PlaceFin = commune.fin;
      table->ModifierArticle(numero, &r);
    } else {
      table->SupprimerArticle(numero);
    }
    auto morceau = [&](const TypePlage& p, bool deA) {
      if (p.Absente()) return;
      // A piece of the range removed may lie over other records, so the removal goes on there. A
      // piece of the stored record keeps its weeks and becomes a record of its own.
      if (deA) {
        EnleverDans(table, n, g, d, p.debut, p.fin, nullptr);
        return;
      }
      TypeDisponibiliteXi r = e;
      r.Ident = 0;
      r.PlaceDebut = p.debut;
      r.PlaceFin = p.fin;
      uint32_t cree = 0;
      table->CreerArticle(&r, cree);
    };
    morceau(gauche, gaucheDeA);
    morceau(droite, droiteDeA);
    return;
  }
}

void TServiceDonnee::CopierDisponibilites(uint8_t k, uint32_t source, IPtr<IResultat>& resultat, uint32_t cible) {
  resultat = nullptr;
  TNetXi* table = Table(k);
  if (!table || !table->Xi()) return;
  // The list is complete before the first copy is created, so new records are not copied in turn.
  // The copies are created directly, without being joined to what the target already has.
  for (uint32_t numero : Enregistrements(table->Xi(), source, 0, true)) {
    TypeDisponibiliteXi copie = Lire(table->Xi(), numero);
    // Cleared so that the copy does not carry the identity of the record it comes from.
    copie.Ident = 0;
    copie.Position = 0;
    copie.Article = cible;
    uint32_t cree = 0;
    table->CreerArticle(&copie, cree);
  }
}

void TServiceDonnee::SupprimerToutesLesDisponibilites(uint32_t n, uint8_t k, IPtr<IResultat>& resultat) {
  resultat = nullptr;
  TNetXi* table = Table(k);
  if (!table || !table->Xi() || !ProprietaireExiste(n, k)) return;
  for (uint32_t numero : Enregistrements(table->Xi(), n, 0, true)) table->SupprimerArticle(numero);
}

void TServiceDonnee::SupprimerDisponibilitesDuGenreInterne(uint32_t n, uint8_t k, IPtr<IResultat>& resultat,
                                                           uint8_t genre) {
  resultat = nullptr;
  TNetXi* table = Table(k);
  if (!table || !table->Xi() || !ProprietaireExiste(n, k)) return;
  for (uint32_t numero : Enregistrements(table->Xi(), n, genre)) table->SupprimerArticle(numero);
}

void TServiceDonnee::RecalculerCompactabiliteFamille(uint32_t cours) {
  const TypePortServiceDonnee& port = Port();
  if (!port.FamilleDuCours || !port.ComparerCours || !port.EcrireCompactabilite) return;
  uint32_t pere = 0;
  std::vector<uint32_t> fils;
  if (!port.FamilleDuCours(cours, pere, fils)) return;
  std::sort(fils.begin(), fils.end());
  // The flags of each pair of sons are gathered with OR, the lower number first. Comparing stops
  // once the value is exactly 6; a family with a single son has no pair and gets 0.
  uint8_t v = 0;
  for (size_t i = 0; i < fils.size(); ++i)
    for (size_t j = i + 1; j < fils.size() && v != 6; ++j) v |= port.ComparerCours(fils[i], fils[j], 0x66FF);
  // The father and its sons receive the same value, written even when it is 0.
  port.EcrireCompactabilite(pere, v);
  for (uint32_t f : fils) port.EcrireCompactabilite(f, v);
}

const TypePortServiceDonnee& PortServiceDonnee() { return Port(); }

}  // namespace vt
