/*
 * Finds, lists, walks and counts school resources (classes, their parts, groups, teachers, rooms)
 * through the shared XiRessource cursor, whose buffer holds the current record. Functions named
 * for the current resource read that buffer; several numbered counterparts save the position, load
 * the record and hand over to them. Lists gather record numbers from an index or from links, and
 * walkers gather such a list first, then load each record and call back until one callback answers
 * true. Data owned by other modules comes through PortAcces, whose entries may be unset and are
 * tested before use.
 */
#include "data/ressources/AccesRessources.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "data/commun/CorpsTable.h"
#include "data/commun/PortsTables.h"
#include "data/statuts/SupStatut.h"
#include "data/ressources/GenresRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

VT_PORT_INSTALLE(TypePortAccesRessources, PortAcces, InstallerPortAccesRessources)

namespace {

using G = TypeGenreRessource;

using genres_ressources::EstClasseOuPartie;
using genres_ressources::EstGroupeOuPartie;

// Answers 0 when the table is not open, the same value the code uses for "no current record".
uint32_t RessourceCouranteAcces() { return XiRessource ? XiArticleCourant(XiRessource) : 0; }

// Reloads the record that was current before a failed search (or clears the
// buffer when there was none).
void Recharger(uint32_t ancien) {
  // Number 0 means nothing was current. In that case, or when the old record can no longer be
  // read, the buffer is cleared so that it does not keep the key of the failed search.
  if (ancien != 0 && XiLire(XiRessource, ancien)) return;
  std::memset(static_cast<void*>(XiRessource), 0, sizeof(TypeRessourceXi));
}

// Searches the key held in the buffer exactly on an index.
bool ChercherCle(const TypeRessourceXi& cle, int32_t index) {
  if (!XiRessource) return false;
  // The current number must be noted before the search moves the cursor. On success the cursor
  // stays on the record found, so the caller loses its former position unless it saved it; on
  // failure the former record is put back.
  const uint32_t ancien = RessourceCouranteAcces();
  *XiRessource = cle;
  XiChercher(XiRessource, index);
  if (XiStatut == 1) return true;
  Recharger(ancien);
  return false;
}

// The resources of one kind in name order (index 9), default articles left
// out, each handed to the visitor with its number while it answers true.
template <class F>
void DuGenreHorsDefaut(G genre, F&& f) {
  // A default article answers true without reaching f, so it is skipped and the walk goes on; only
  // an answer of false from f ends it early.
  ParcourirValeur(XiRessource, IR_GenreNom, &TypeRessourceXi::genre, genre, [&](const TypeRessourceXi& r, uint32_t n) {
    return TRessource::EstRessourceParDefaut(r) || f(r, n);
  });
}

// The same in index 3 order (kind, partition, name, first name, code).
template <class F>
void DuGenreHorsDefautIndex3(G genre, F&& f) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  // The start key carries the lowest signed 32-bit value as its partition, stored as 0x80000000,
  // where the zeroed key would otherwise give partition 0.
  cle.identPartition = uint32_t(INT32_MIN);
  ParcourirIndex(XiRessource, IR_GenrePartitionNomPrenomCode, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    // The kind is tested first: the index sorts by kind, so the first record of another kind marks
    // the end. Default articles are passed over only after that test.
    if (r.genre != genre) return false;
    if (TRessource::EstRessourceParDefaut(r)) return true;
    return f(r, n);
  });
}

// Walks the numbers given with the cursor pushed, each made current before
// the callback.
bool AppelerSur(const TCardinalDynArray& numeros, const TAppelParcours& appel) {
  if (!XiRessource) return false;
  // The saved position comes back when this object goes out of scope, also when a callback stops
  // the walk halfway.
  TPositionSauvee position(XiRessource);
  // The list is fixed before the first callback, so callbacks may modify records without upsetting
  // the order of the walk. A number that can no longer be read is skipped. The result is true only
  // if a callback answered true.
  for (uint32_t n : numeros)
    if (XiLire(XiRessource, n) && appel()) return true;
  return false;
}

// Selects first and calls back afterwards, so the filter sees every record of the kind, default
// articles apart, before the first callback runs. The flag index3 picks the order: by partition
// then name, or by name alone.
template <class Filtre>
bool ParcourirGenreFiltre(G genre, Filtre&& filtre, const TAppelParcours& appel, bool index3 = true) {
  TCardinalDynArray numeros;
  auto garder = [&](const TypeRessourceXi& r, uint32_t n) {
    if (filtre(r)) numeros.push_back(n);
    return true;
  };
  if (index3) DuGenreHorsDefautIndex3(genre, garder);
  else DuGenreHorsDefaut(genre, garder);
  return AppelerSur(numeros, appel);
}

// Creation order, filtered.
template <class Filtre>
uint32_t ListeCreation(Filtre&& filtre, TCardinalDynArray& liste) {
  liste.clear();
  // No start key is given, so the whole table is read whatever the kind. Default articles are not
  // left out here, unlike in the DuGenreHorsDefaut helpers, and the filter has to test the kind
  // itself.
  ParcourirIndex<TypeRessourceXi>(XiRessource, IR_Creation, nullptr, [&](const TypeRessourceXi& r, uint32_t n) {
    if (filtre(r)) liste.push_back(n);
    return true;
  });
  return uint32_t(liste.size());
}

// A stored short string equal, without case, to a text in its stored form.
template <unsigned N>
bool MemeTexte(const TypeChaineCourte<N>& stocke, const std::string& texte) {
  const auto cle = TypeChaineCourte<N>::De(texte);
  // The length N + 1 spans the length byte and the N characters of the short string.
  return ComparerChainesCourtesSansCasse(&stocke, &cle, N + 1) == 0;
}

}  // namespace

const TypePortAccesRessources& PortAccesRessources() { return PortAcces(); }

// ---- TRessource ---------------------------------------------------------------------------

bool TRessource::Lire(uint32_t n, TypeRessourceXi& r) {
  // With the table closed, r is still zeroed, because several callers ignore the result and use
  // the record directly.
  if (!XiRessource) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    return false;
  }
  return XiLireDans(XiRessource, n, &r);
}

// Record number 0 stands for "none" and is refused before the table is asked.
bool TRessource::Existe(uint32_t n) { return XiRessource && n != 0 && XiExiste(XiRessource, n); }

bool TRessource::EstRessourceParDefaut(const TypeRessourceXi& r) {
  // The comparison relies on the numeric order of the kinds: those placed after Salle are not
  // default articles even with an empty code and name.
  return uint8_t(r.genre) <= uint8_t(G::Salle) && r.code.longueur == 0 && r.nom.longueur == 0;
}

// A number that cannot be read is reported as not being a default article.
bool TRessource::EstRessourceParDefautNumero(uint32_t n) {
  TypeRessourceXi r{};
  return Lire(n, r) && EstRessourceParDefaut(r);
}

// Maps a TD or option to the class of its partition and a room to its group, or to itself when it
// has none. Other kinds map to themselves. The result is 0 when the record cannot be read, or when
// a part has no partition or one that cannot be found.
uint32_t TRessource::RessourceDeReference(uint32_t n) {
  TypeRessourceXi r{};
  if (!Lire(n, r)) return 0;
  if (r.genre == G::TD || r.genre == G::Option) {
    if (r.identPartition == 0) return 0;
    TypePartitionXi p{};
    return TPartition::LireParIdent(r.identPartition, p) ? p.classe : 0;
  }
  if (r.genre == G::Salle) {
    const uint32_t groupe = TSalle::GroupeDeLaSalle(n);
    return groupe != 0 ? groupe : n;
  }
  return n;
}

// The result of Lire is ignored, so with the table closed this gives the kind of a zeroed record.
// A kind alone therefore does not prove that the number exists, which is why callers often test
// Existe as well.
G TRessource::Genre(uint32_t n) {
  TypeRessourceXi r{};
  Lire(n, r);
  return r.genre;
}

// The index serves only to select the kind; the sort then puts the numbers in ascending order.
// Default articles are not filtered out.
void TRessource::RessourcesDuGenre(G genre, TCardinalDynArray& ressources) {
  NumerosDeValeur(XiRessource, IR_GenreEmail, &TypeRessourceXi::genre, genre, ressources);
  std::sort(ressources.begin(), ressources.end());
}

// ---- TSalle, TClasse, TGroupe ---------------------------------------------------------------------

uint32_t TSalle::GroupeDeLaSalle(uint32_t n) {
  // The key starts the walk at the first link in which room n stands on the ressource2 side. For
  // room 12 in group 40, the link (12, 12) is passed over and the link (40, 12) gives 40.
  if (GenreRessource(n) != G::Salle || !TRessource::Existe(n) || !XiRelationRessources) return 0;
  TypeRelationRessourcesXi cle{};
  cle.genre2 = G::Salle;
  cle.ressource2 = n;
  cle.genre1 = G::Salle;
  uint32_t groupe = 0;
  ParcourirIndex(XiRelationRessources, IRR_Ressource2Ressource1, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t) {
                   // The room's own entry (linked to itself) is passed over.
                   if (l.ressource1 == n && l.ressource2 == n) return true;
                   // The first link other than the room's own ends the walk, whether it matches or
                   // not. A link that belongs to another room or another kind leaves the group at
                   // 0.
                   if (l.genre2 == G::Salle && l.ressource2 == n && l.genre1 == G::Salle) groupe = l.ressource1;
                   return false;
                 });
  return groupe;
}

// A group of rooms is itself a record of kind Salle; only a room count above 1 tells it from a
// simple room.
bool TSalle::EnregistrementEstGroupeDeSalles(const TypeRessourceXi& r) {
  return r.genre == G::Salle && r.salle.nombreSalles > 1;
}

bool TSalle::EstGroupeDeSalles(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) && EnregistrementEstGroupeDeSalles(r);
}

// Gives 0 both for an unreadable number and for a resource that is not a room.
uint32_t TSalle::NombreSalles(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) && r.genre == G::Salle ? r.salle.nombreSalles : 0;
}

// Passing through a set removes duplicates and leaves the numbers in ascending order. The output
// list is emptied even when n is not a room.
void TSalle::SallesDuGroupe(uint32_t n, TCardinalDynArray& salles) {
  salles.clear();
  if (GenreRessource(n) != G::Salle || !TRessource::Existe(n)) return;
  TCardinalDynArray liste;
  SallesDuGroupeDeSalles(n, liste);
  std::set<uint32_t> ensemble(liste.begin(), liste.end());
  salles.assign(ensemble.begin(), ensemble.end());
}

// Adds to the list without clearing it: rooms already present are kept, are not entered twice, and
// take part in the final sort.
void TSalle::SallesCorrespondantes(uint32_t site, uint32_t capacite, const TCardinalDynArray& sousFamilles,
                                   TCardinalDynArray& salles) {
  TypeRessourceXi cle{};
  cle.genre = G::Salle;
  ParcourirIndex(XiRessource, IR_GenreNom, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre != G::Salle) return false;
    if (SalleCorrespond(n, site, capacite, sousFamilles) &&
        std::find(salles.begin(), salles.end(), n) == salles.end())
      salles.push_back(n);
    return true;
  });
  std::sort(salles.begin(), salles.end());
}

// An empty list of rooms satisfies the test, as no room fails it.
bool TSalle::SallesCorrespondent(const TCardinalDynArray& salles, uint32_t site, uint32_t capacite,
                                 const TCardinalDynArray& sousFamilles) {
  return std::all_of(salles.begin(), salles.end(),
                     [&](uint32_t s) { return SalleCorrespond(s, site, capacite, sousFamilles); });
}

// Merges both kinds of part into one list in ascending number order, without duplicates and
// without saying which kind each number has.
void TClasse::TDEtOptionsDeLaClasse(uint32_t n, TCardinalDynArray& parties) {
  parties.clear();
  if (GenreRessource(n) != G::Classe || !TRessource::Existe(n)) return;
  TCardinalDynArray td, options;
  ComposantesDuGenreHorsPartition(n, G::TD, 0, td);
  ComposantesDuGenreHorsPartition(n, G::Option, 0, options);
  std::set<uint32_t> ensemble(td.begin(), td.end());
  ensemble.insert(options.begin(), options.end());
  parties.assign(ensemble.begin(), ensemble.end());
}

void TGroupe::ComposantesDuGroupe(uint32_t n, TCardinalDynArray& composantes) {
  composantes.clear();
  if (GenreRessource(n) != G::Groupe || !TRessource::Existe(n)) return;
  TCardinalDynArray liste;
  // The vt:: prefix is needed: without it the name would resolve to this method itself, which
  // would then call itself without end.
  vt::ComposantesDuGroupe(n, liste);
  std::set<uint32_t> ensemble(liste.begin(), liste.end());
  composantes.assign(ensemble.begin(), ensemble.end());
}

// ---- Cursor and searches ------------------------------------------------------------------------

void EmpilerPositionRessource() { XiEmpiler(XiRessource); }
void DepilerPositionRessource() { XiDepiler(XiRessource); }

void PositionnerSurPremiereRessourceDuGenre(G genre) {
  if (!XiRessource) return;
  // Clearing the buffer leaves the kind as the only filled field of the key. Nothing is returned
  // and, unlike in ChercherCle, the former position is not restored when the search fails.
  std::memset(static_cast<void*>(XiRessource), 0, sizeof(TypeRessourceXi));
  XiRessource->genre = genre;
  XiChercher(XiRessource, IR_GenreNom);
}

// The partition stays 0 in the key, so parts that belong to a partition have to be sought with
// ChercherRessourceDeLaPartition. The first name enters the key for teachers only; for other kinds
// it stays empty, whatever the caller passes.
bool ChercherRessource(G genre, const std::string& code, const std::string& nom, const std::string& prenom) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.nom.Definir(nom);
  if (genre == G::Professeur) cle.prenom.Definir(prenom);
  cle.code.Definir(code);
  return ChercherCle(cle, IR_GenrePartitionNomPrenomCode);
}

// Here too the partition in the key is 0, so only resources recorded without a partition can
// match.
bool ChercherRessourceParCode(G genre, const std::string& code, const std::string& nom) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.code.Definir(code);
  cle.nom.Definir(nom);
  return ChercherCle(cle, IR_GenrePartitionCodeNom);
}

bool ChercherRessourceParNomPrenom(G genre, const std::string& nom, const std::string& prenom) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.prenom.Definir(prenom);
  cle.nom.Definir(nom);
  return ChercherCle(cle, IR_GenrePrenomNom);
}

// The first name is left empty in the key, as the index contains that field and an exact search
// compares it too.
bool ChercherRessourceDeLaPartition(G genre, const std::string& code, const std::string& nom,
                                    uint32_t identPartition) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.identPartition = identPartition;
  cle.nom.Definir(nom);
  cle.code.Definir(code);
  return ChercherCle(cle, IR_GenrePartitionNomPrenomCode);
}

bool ChercherRessourceParIdentifiant(G genre, const std::string& identifiant) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.identifiant.Definir(identifiant);
  return ChercherCle(cle, IR_GenreIdentifiant);
}

// Returns the number without using ChercherCle. The walk looks at one entry only, the first it
// meets from the key on, and accepts it if the kind, the length and the bytes of the identifier
// agree; otherwise the result is 0.
uint32_t NumeroRessourceParIdentifiant(G genre, const std::string& identifiant) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.identifiant.Definir(identifiant);
  uint32_t trouve = 0;
  ParcourirIndex(XiRessource, IR_GenreIdentifiant, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre == genre && r.identifiant.longueur == cle.identifiant.longueur &&
        r.identifiant.Octets() == cle.identifiant.Octets())
      trouve = n;
    return false;
  });
  return trouve;
}

bool IdentifiantLibrePourClasses(const std::string& identifiant) {
  if (!XiRessource) return true;
  // A successful search leaves the cursor on the record it found, so the position is saved around
  // the three searches. The identifier must be unused by classes, TD and options alike.
  TPositionSauvee position(XiRessource);
  return !ChercherRessourceParIdentifiant(G::Classe, identifiant) &&
         !ChercherRessourceParIdentifiant(G::TD, identifiant) &&
         !ChercherRessourceParIdentifiant(G::Option, identifiant);
}

G GenreRessource(uint32_t n) { return TRessource::Genre(n); }

// For a simple room inside a group, the site of the group takes precedence over the room's own. A
// group, or a room without a group, gives its own site.
uint32_t SiteDeLaSalleCourante() {
  if (!XiRessource || XiRessource->genre != G::Salle) return 0;
  if (TSalle::EnregistrementEstGroupeDeSalles(*XiRessource)) return XiRessource->salle.site;
  const uint32_t groupe = TSalle::GroupeDeLaSalle(RessourceCouranteAcces());
  if (groupe != 0) {
    // The group is read into a local record so that the room stays current in the buffer.
    TypeRessourceXi g{};
    TRessource::Lire(groupe, g);
    return g.salle.site;
  }
  return XiRessource->salle.site;
}

uint32_t SiteDeLaSalle(uint32_t n) {
  if (!TRessource::Existe(n)) return 0;
  // SiteDeLaSalleCourante works on the buffer, so room n is made current for the call and the
  // caller's record comes back on return.
  TPositionSauvee position(XiRessource);
  XiLire(XiRessource, n);
  return SiteDeLaSalleCourante();
}

// ---- Lists -----------------------------------------------------------------------------------------

uint32_t RessourcesDuCalendrier(uint32_t calendrier, TCardinalDynArray& l) {
  // The kind is checked before the class fields are read, since only classes and their parts are
  // meant to be matched. Default articles with this calendar are listed too, unlike in
  // ParcourirRessourcesDuCalendrier.
  return ListeCreation([&](const TypeRessourceXi& r) { return EstClasseOuPartie(r.genre) && r.groupe.calendrier == calendrier; }, l);
}
uint32_t ProfesseursDeLaCivilite(uint32_t civilite, TCardinalDynArray& l) {
  return ListeCreation([&](const TypeRessourceXi& r) { return r.genre == G::Professeur && r.prof.civilite == civilite; }, l);
}
uint32_t RessourcesDuCursus(uint32_t cursus, TCardinalDynArray& l) {
  return ListeCreation([&](const TypeRessourceXi& r) { return EstClasseOuPartie(r.genre) && r.groupe.cursus == cursus; }, l);
}
uint32_t SallesDuSite(uint32_t site, TCardinalDynArray& l) {
  return ListeCreation([&](const TypeRessourceXi& r) { return r.genre == G::Salle && r.salle.site == site; }, l);
}
uint32_t ProfesseursDuStatut(uint32_t statut, TCardinalDynArray& l) {
  return ListeCreation([&](const TypeRessourceXi& r) { return r.genre == G::Professeur && r.prof.statut == statut; }, l);
}

// Without the service installed, the list is emptied and the count is 0.
uint32_t RessourcesDeLEleve(uint32_t eleve, TCardinalDynArray& l) {
  l = PortAcces().RessourcesDeLEleve ? PortAcces().RessourcesDeLEleve(eleve) : TCardinalDynArray{};
  return uint32_t(l.size());
}

void RessourcesDeLaPartition(uint32_t identPartition, TCardinalDynArray& l) {
  NumerosDeValeur(XiRessource, IR_PartitionNom, &TypeRessourceXi::identPartition, identPartition, l);
}

// Accepts only TD or Option as the kind, and an existing class; anything else gives an empty list
// and 0. The parts come from the links of the class and keep the order of those links.
uint32_t PartiesDeLaClasse(G genre, uint32_t classe, TCardinalDynArray& parties) {
  parties.clear();
  if ((genre != G::TD && genre != G::Option) || GenreRessource(classe) != G::Classe || !TRessource::Existe(classe))
    return 0;
  TCardinalDynArray liees;
  RessourcesLiees(classe, false, liees);
  for (uint32_t r : liees)
    if (GenreRessource(r) == genre) parties.push_back(r);
  return uint32_t(parties.size());
}
uint32_t TDDeLaClasse(uint32_t classe, TCardinalDynArray& p) { return PartiesDeLaClasse(G::TD, classe, p); }
uint32_t OptionsDeLaClasse(uint32_t classe, TCardinalDynArray& p) { return PartiesDeLaClasse(G::Option, classe, p); }

// Name and code are compared without case, and the first linked option that matches wins. The
// result is 0 when none does.
uint32_t OptionDeLaClasseParNomEtCode(uint32_t classe, const std::string& nom, const std::string& code) {
  TCardinalDynArray liees;
  RessourcesLiees(classe, false, liees);
  for (uint32_t n : liees) {
    TypeRessourceXi r{};
    if (TRessource::Lire(n, r) && r.genre == G::Option && MemeTexte(r.nom, nom) && MemeTexte(r.code, code))
      return n;
  }
  return 0;
}

// The list comes out in name order, as the index gives it, not in number order.
uint32_t RessourcesDuGenreHorsDefaut(G genre, TCardinalDynArray& l) {
  l.clear();
  DuGenreHorsDefaut(genre, [&](const TypeRessourceXi&, uint32_t n) {
    l.push_back(n);
    return true;
  });
  return uint32_t(l.size());
}

void ListeRessourcesDuGenreHorsDefaut(G genre, TCardinalDynArray& l) { RessourcesDuGenreHorsDefaut(genre, l); }

// ---- Walkers ------------------------------------------------------------------------------------------

bool ParcourirRessources(const TAppelParcours& appel) {
  // The list covers every kind, default articles included, in creation order.
  TCardinalDynArray tous;
  ListeCreation([](const TypeRessourceXi&) { return true; }, tous);
  return AppelerSur(tous, appel);
}

// The last argument, false, asks for name order instead of the default order by partition first.
bool ParcourirRessourcesDuGenre(G genre, const TAppelParcours& appel) {
  return ParcourirGenreFiltre(genre, [](const TypeRessourceXi&) { return true; }, appel, false);
}

// Answers false without any callback when the number is not an existing class, which a caller
// cannot tell from a walk that ran to its end.
bool ParcourirPartiesDeLaClasse(G genre, uint32_t classe, const TAppelParcours& appel) {
  if (GenreRessource(classe) != G::Classe || !TRessource::Existe(classe)) return false;
  TCardinalDynArray composantes, retenues;
  {
    // The component walk starts from the current resource, so the class is loaded first. The inner
    // block restores the caller's position before AppelerSur saves it again for the real
    // callbacks.
    TPositionSauvee position(XiRessource);
    XiLire(XiRessource, classe);
    ParcourirComposantesDeLaRessource(false, [&composantes] {
      composantes.push_back(RessourceCouranteAcces());
      return false;
    });
  }
  for (uint32_t n : composantes)
    if (GenreRessource(n) == genre) retenues.push_back(n);
  return AppelerSur(retenues, appel);
}
bool ParcourirOptionsDeLaClasse(uint32_t classe, const TAppelParcours& a) {
  return ParcourirPartiesDeLaClasse(G::Option, classe, a);
}
bool ParcourirTDDeLaClasse(uint32_t classe, const TAppelParcours& a) {
  return ParcourirPartiesDeLaClasse(G::TD, classe, a);
}
// The number of the current resource is taken before the walk begins; when that resource is not a
// class, nothing is called.
bool ParcourirTDDeLaRessourceCourante(const TAppelParcours& a) {
  return ParcourirTDDeLaClasse(RessourceCouranteAcces(), a);
}

bool ParcourirProfesseursDeLaCivilite(uint32_t civilite, const TAppelParcours& a) {
  return ParcourirGenreFiltre(G::Professeur, [&](const TypeRessourceXi& r) { return r.prof.civilite == civilite; }, a);
}
bool ParcourirProfesseursDuStatut(uint32_t statut, const TAppelParcours& a) {
  return ParcourirGenreFiltre(G::Professeur, [&](const TypeRessourceXi& r) { return r.prof.statut == statut; }, a);
}

bool ParcourirRessourcesDuCalendrier(uint32_t calendrier, const TAppelParcours& appel) {
  TCardinalDynArray numeros;
  // The kinds follow one another: all matching classes come first, then the TD, then the options,
  // each kind in its own index order.
  for (G g : {G::Classe, G::TD, G::Option})
    DuGenreHorsDefautIndex3(g, [&](const TypeRessourceXi& r, uint32_t n) {
      if (r.groupe.calendrier == calendrier) numeros.push_back(n);
      return true;
    });
  return AppelerSur(numeros, appel);
}

bool ParcourirClassesDuCursus(uint32_t cursus, const TAppelParcours& a) {
  return ParcourirGenreFiltre(G::Classe, [&](const TypeRessourceXi& r) { return r.groupe.cursus == cursus; }, a);
}

// The filter receives every record of the table, of whatever kind and default or not, so it must
// test the kind before relying on fields that belong to one kind.
bool ParcourirRessourcesFiltrees(const std::function<bool(const TypeRessourceXi&)>& filtre,
                                 const TAppelParcours& appel) {
  TCardinalDynArray numeros;
  ListeCreation(filtre, numeros);
  return AppelerSur(numeros, appel);
}

bool ParcourirProfesseursDuLieu(uint32_t lieu, const TAppelParcours& appel) {
  return ParcourirRessourcesFiltrees(
      [lieu](const TypeRessourceXi& r) { return r.genre == G::Professeur && r.lieu == lieu; }, appel);
}

bool EstSalleDuSite(const TypeRessourceXi& r, uint32_t site) { return r.genre == G::Salle && r.salle.site == site; }

bool ParcourirRessourcesParNomEtCode(G genre, const std::string& code, const std::string& nom,
                                     const TAppelParcours& appel) {
  return ParcourirGenreFiltre(genre,
                              [&](const TypeRessourceXi& r) {
                                // A resource without a code does not match, even when the code
                                // asked for is empty too. Name and code are compared without case.
                                return r.code.longueur != 0 && MemeTexte(r.nom, nom) && MemeTexte(r.code, code);
                              },
                              appel);
}

bool ParcourirRessourcesParNomEtPrenom(G genre, const std::string& nom, const std::string& prenom,
                                       const TAppelParcours& appel) {
  // Both texts are converted once, before the walk, and then compared with each record. As with
  // the code above, a record with an empty first name does not match.
  const auto n30 = TypeChaineCourte30::De(nom), p30 = TypeChaineCourte30::De(prenom);
  return ParcourirGenreFiltre(genre,
                              [&](const TypeRessourceXi& r) {
                                return r.prenom.longueur != 0 && Egal(r.nom, n30) && Egal(r.prenom, p30);
                              },
                              appel);
}

// ---- Counts ----------------------------------------------------------------------------------------------

uint32_t CompterRessourcesDuGenre(G genre) {
  uint32_t n = 0;
  DuGenreHorsDefaut(genre, [&n](const TypeRessourceXi&, uint32_t) {
    ++n;
    return true;
  });
  return n;
}

// Counts by running the walk and numbering its callbacks, so the rules on matching and on default
// articles are those of the walker.
uint32_t CompterRessourcesParNomEtCode(G genre, const std::string& code, const std::string& nom) {
  return NombreDAppels([&](const auto& appel) { return ParcourirRessourcesParNomEtCode(genre, code, nom, appel); });
}

uint32_t CompterRessourcesParNomEtPrenom(G genre, const std::string& nom, const std::string& prenom) {
  return NombreDAppels([&](const auto& appel) { return ParcourirRessourcesParNomEtPrenom(genre, nom, prenom, appel); });
}

uint32_t CompterHomonymes(G genre, const std::string& nom) {
  TypeRessourceXi cle{};
  cle.genre = genre;
  cle.nom.Definir(nom);
  uint32_t n = 0;
  ParcourirIndex(XiRessource, IR_GenreNom, &cle, [&](const TypeRessourceXi& r, uint32_t) {
    // Names equal without case lie together in the index and keep the walk going; the first
    // different name ends it. Only those that also pass Egal are counted.
    if (r.genre != genre || ComparerChainesCourtesSansCasse(&r.nom, &cle.nom, sizeof cle.nom) != 0) return false;
    if (Egal(r.nom, cle.nom)) ++n;
    return true;
  });
  return n;
}

// ---- Accessors -----------------------------------------------------------------------------------------

uint32_t EffectifDeLaRessource(const TypeRessourceXi& r) {
  const auto& p = PortRessources();
  // The computed headcount applies to groups, and to parts only under management by pupils. Even
  // then it is used only if the GestionEffectifSaisi setting is on or no figure was entered. With
  // that setting off, a group with 30 entered and 24 computed gives 30; with 0 entered it gives
  // 24.
  const bool calcule = EstGroupeOuPartie(r.genre) &&
                       (r.genre == G::Groupe || (p.GestionParEleves && p.GestionParEleves())) &&
                       ((p.GestionEffectifSaisi && p.GestionEffectifSaisi()) || r.effectifSaisi == 0);
  return calcule ? r.effectifCalcule : r.effectifSaisi;
}

uint32_t EffectifRessourceCourante() { return XiRessource ? EffectifDeLaRessource(*XiRessource) : 0; }

// For a room, the field of the entered headcount holds its capacity. Other kinds give 0, although
// they use the same field for their own headcount.
uint32_t CapaciteRessource(uint32_t n) {
  TypeRessourceXi r{};
  return TRessource::Lire(n, r) && r.genre == G::Salle ? r.effectifSaisi : 0;
}

uint32_t EffectifRessource(uint32_t n) {
  TypeRessourceXi r{};
  TRessource::Lire(n, r);
  return EffectifDeLaRessource(r);
}

bool EstPublieRessourceCourante() { return XiRessource && XiRessource->estPublie != 0; }
bool AvecReceptionSMSRessourceCourante() { return XiRessource && XiRessource->avecReceptionSMS != 0; }
bool EstTDOuOptionCourant() { return XiRessource && (XiRessource->genre == G::TD || XiRessource->genre == G::Option); }
// Exactly 1 is required, so a room record whose count is 0 is not regarded as a simple room.
bool EstSalleSimpleCourante() {
  return XiRessource && XiRessource->genre == G::Salle && XiRessource->salle.nombreSalles == 1;
}
bool EstSalleDUnGroupeCourante() {
  return EstSalleSimpleCourante() && TSalle::GroupeDeLaSalle(RessourceCouranteAcces()) != 0;
}
bool EstSalleDUnGroupe(uint32_t n) {
  if (!TRessource::Existe(n)) return false;
  TPositionSauvee position(XiRessource);
  XiLire(XiRessource, n);
  return EstSalleDUnGroupeCourante();
}

namespace {
// Judges the current resource alone, without its components. XiRessource is dereferenced
// unchecked, so callers must have tested it first.
bool UtiliseeSeule() {
  const uint32_t n = RessourceCouranteAcces();
  // A default article counts as used, whatever its courses. The table object's own test is
  // preferred when that object exists.
  if (TableRessources() ? TableRessources()->EstArticleParDefaut(XiRessource)
                        : TRessource::EstRessourceParDefaut(*XiRessource))
    return true;
  if (PortAcces().RessourceAvecCours && PortAcces().RessourceAvecCours(n)) return true;
  return PortAcces().RessourceReservee && PortAcces().RessourceReservee(n);
}
}  // namespace

bool RessourceCouranteUtilisee() {
  if (!XiRessource || RessourceCouranteAcces() == 0) return false;
  if (XiRessource->genre != G::Classe) return UtiliseeSeule();
  if (UtiliseeSeule()) return true;
  // A class is also in use when one of its components is. The walk makes each component current
  // for UtiliseeSeule and stops at the first one in use.
  return ParcourirComposantesDeLaRessource(false, [] { return UtiliseeSeule(); });
}

bool RessourceUtilisee(uint32_t n) {
  if (!TRessource::Existe(n)) return false;
  TPositionSauvee position(XiRessource);
  XiLire(XiRessource, n);
  return RessourceCouranteUtilisee();
}

bool RessourceAvecLienObligatoire(uint32_t n) {
  TCardinalDynArray liees;
  RessourcesLiees(n, false, liees);
  if (!XiRelationRessources) return false;
  // Each link test moves the cursor of the relations table, so its position is saved for the
  // caller.
  TPositionSauvee position(XiRelationRessources);
  for (uint32_t r : liees)
    if (ExisteRelationEntreRessources(n, r) && XiRelationRessources->deplie != 0) return true;
  return false;
}

bool RessourceCouranteAvecLienObligatoire() { return RessourceAvecLienObligatoire(RessourceCouranteAcces()); }

// The installed service has priority; without it, RapportStatut computes the ratio from the same
// status number.
double RatioStatutProfesseurCourant() {
  if (!XiRessource) return 0;
  return PortAcces().RatioStatut ? PortAcces().RatioStatut(XiRessource->prof.statut)
                                 : RapportStatut(XiRessource->prof.statut);
}

// The rank counts from 0 among the members of the partition. Index ranks 14, 9 and 11 sort to 9,
// 11, 14, so the record at rank 11 gets 1. A resource that is neither TD nor option also gets 0,
// so the caller must know the kind to read the result.
uint32_t RangDansLaPartitionCourant() {
  if (!XiRessource || (XiRessource->genre != G::TD && XiRessource->genre != G::Option)) return 0;
  const uint32_t moi = RessourceCouranteAcces();
  TCardinalDynArray membres;
  RessourcesDeLaPartition(XiRessource->identPartition, membres);
  std::vector<std::pair<uint32_t, uint32_t>> rangs;
  for (uint32_t n : membres) rangs.emplace_back(XiRangArticle(XiRessource, n, IR_GenrePartitionNomPrenomCode), n);
  std::sort(rangs.begin(), rangs.end());
  for (uint32_t i = 0; i < rangs.size(); ++i)
    if (rangs[i].second == moi) return i;
  return 0;
}

double HeuresSupplementairesCourantes() { return XiRessource ? HeuresSupplementaires(*XiRessource) : 0; }

double HeuresSupplementaires(const TypeRessourceXi& r) {
  // The set bits of the preferred weeks give the number of weeks, or 0 without the service.
  const double w =
      PortAcces().SemainesPreferences ? double(std::popcount(PortAcces().SemainesPreferences().Semaines())) : 0.0;
  const bool a = PortsTables().ApportEnAnnuel && PortsTables().ApportEnAnnuel();
  // With no weeks there is nothing to multiply the weekly quota by, so the result is 0, except in
  // annual mode, where the number of weeks is not used.
  if (w == 0 && !a) return 0;
  const double d = r.prof.serviceFait;
  const double q = double(r.prof.quotiteService) * 60.0 / 100.0;
  // The quota is scaled by 60/100 to be compared with the service done, and the difference is
  // scaled back. In annual mode, a quota of 1800 gives q = 1080; with 1200 done, the result is 120
  // * 100 / 60 = 200. Otherwise q is first multiplied by the number of weeks. A negative result
  // means less was done than the quota.
  return (a ? d - q : d - w * q) * 100.0 / 60.0;
}

bool EstProprietaireRessourceCourante(const TypeReferenceUtilisateur& utilisateur) {
  return XiRessource && TypeReferenceUtilisateur::Egal(XiRessource->proprietaire, utilisateur);
}

std::string NomProprietaireRessourceCourante() {
  if (!XiRessource) return {};
  // Without the naming service, the stored reference itself is turned into text.
  return PortAcces().NomUtilisateur ? PortAcces().NomUtilisateur(XiRessource->proprietaire)
                                    : XiRessource->proprietaire.EnChaine();
}

// ---- Callbacks ----------------------------------------------------------------------------------------

// A walk callback that does `action` on the current resource and lets the
// walk go on.
namespace {
template <class A>
TAppelParcours PuisContinuer(A action) {
  // The action is copied into the callback, but the containers it refers to are not.
  return [action] {
    action();
    return false;
  };
}
}  // namespace

// The callback keeps a reference to the index list, which must outlive it. The same holds for the
// other callback makers below.
TAppelParcours AjouterNumeroCourant(TypeIndices& indices) {
  return PuisContinuer([&indices] { AjouterIndice(indices, RessourceCouranteAcces()); });
}
// Unlike its neighbours, this callback can answer true. It stops the walk at the first resource
// whose number is in the list, so the result of the walk tells whether there is one.
TAppelParcours ChercherNumeroCourant(const TypeIndices& indices) {
  return [&indices] { return ContientIndice(indices, RessourceCouranteAcces()); };
}
TAppelParcours AjouterAEnsemble(TEnsembleCardinal& ensemble) {
  return PuisContinuer([&ensemble] { ensemble.Add(RessourceCouranteAcces()); });
}
TAppelParcours AjouterATableauIndices(TCardinalDynArray& tableau) {
  return PuisContinuer([&tableau] { tableau.push_back(RessourceCouranteAcces()); });
}
// Stores the position of the record in this index, not its number, so lists made here must not be
// mixed with those of AjouterNumeroCourant.
TAppelParcours AjouterRangCourant(TypeIndices& indices) {
  return PuisContinuer([&indices] {
    AjouterIndice(indices, XiRangArticle(XiRessource, RessourceCouranteAcces(), IR_GenrePartitionNomPrenomCode));
  });
}
TAppelParcours EnleverRangCourant(TypeIndices& indices) {
  return PuisContinuer([&indices] {
    SupprimerIndice(indices, XiRangArticle(XiRessource, RessourceCouranteAcces(), IR_GenrePartitionNomPrenomCode));
  });
}
// The same idea, with the rank taken in the name index; it differs from the rank given by
// AjouterRangCourant.
TAppelParcours AjouterRangNomCourant(TypeIndices& indices) {
  return PuisContinuer(
      [&indices] { AjouterIndice(indices, XiRangArticle(XiRessource, RessourceCouranteAcces(), IR_Nom)); });
}
TAppelParcours AjouterSiClasse(TypeIndices& indices) {
  return PuisContinuer([&indices] {
    // The buffer is read unchecked because walkers such as AppelerSur call back only once a record
    // is loaded.
    if (EstClasseOuPartie(XiRessource->genre)) AjouterIndice(indices, RessourceCouranteAcces());
  });
}
TAppelParcours AjouterSiGroupe(TypeIndices& indices) {
  return PuisContinuer([&indices] {
    if (XiRessource->genre == G::Groupe) AjouterIndice(indices, RessourceCouranteAcces());
  });
}

// ---- Further routines ---------------------------------------------------------------------------------

int32_t ControleNombreSalles(uint32_t n, uint32_t k) {
  // Checks whether room n may take a count of k rooms and answers with a code. Code 0 means that
  // the count raises no objection, 6 that n is not a readable room; the other codes depend on the
  // present count, as tested below.
  TypeRessourceXi r{};
  if (!TRessource::Lire(n, r) || r.genre != G::Salle) return 6;
  const uint32_t nombre = r.salle.nombreSalles;
  if (nombre <= 1) {
    if (k < 2) return 0;
    // Asking for two or more on a simple room gives 5 if it already belongs to a group, and 1 if
    // it stands alone.
    return TSalle::GroupeDeLaSalle(n) != 0 ? 5 : 1;
  }
  if (k > nombre) return 2;
  if (k == nombre) return 0;
  // A smaller group that still has several rooms is compared with the number its courses need. For
  // a group of 5 that needs 3, k = 2 gives 7 and k = 4 gives 3, while k = 5 gives 0 and k = 6
  // gives 2 above.
  if (k >= 2) {
    const uint32_t necessaires = PortAcces().SallesNecessairesDuGroupe ? PortAcces().SallesNecessairesDuGroupe(n) : 0;
    return k < necessaires ? 7 : 3;
  }
  uint32_t liees = 0;
  {
    // From here k is 0 or 1, so the group would shrink to a single room. The links are counted on
    // the current record, hence the load under a saved position.
    TPositionSauvee position(XiRessource);
    XiLire(XiRessource, n);
    liees = NombreRessourcesLieesCourante();
  }
  if (liees > 1) return 10;
  const uint32_t c = PortAcces().NombreCoursDeLaSalle ? PortAcces().NombreCoursDeLaSalle(n) : 0;
  if (c == 0) return 4;
  if (c >= 2) return 8;
  // With exactly one course, the result depends on the overlap test: 9 if it reports one,
  // otherwise 4, the same code as for a group without courses.
  return PortAcces().ChevauchementCoursDeLaSalle && PortAcces().ChevauchementCoursDeLaSalle(n) ? 9 : 4;
}

bool SalleCorrespond(uint32_t salle, uint32_t site, uint32_t capacite, const TCardinalDynArray& sousFamilles) {
  TypeRessourceXi r{};
  TRessource::Lire(salle, r);
  // A site of 0, a capacity of 0 or an empty list of subfamilies means that the criterion is not
  // applied. A room with no capacity entered is not rejected on capacity either.
  if (site != 0 && site != r.salle.site) return false;
  if (capacite != 0 && r.effectifSaisi != 0 && !(capacite < r.effectifSaisi)) return false;
  if (sousFamilles.empty()) return true;
  const TCardinalDynArray siennes =
      PortAcces().SousFamillesDeLaSalle ? PortAcces().SousFamillesDeLaSalle(salle) : TCardinalDynArray{};
  // The room must have every subfamily asked for; having others as well does not matter. Without
  // the service its list is empty, so any request for a subfamily fails.
  return std::all_of(sousFamilles.begin(), sousFamilles.end(), [&](uint32_t f) {
    return std::find(siennes.begin(), siennes.end(), f) != siennes.end();
  });
}

void AffecterSiteParDefautAuxSalles() {
  const auto& p = PortRessources();
  if (!p.ModifierSiteSalle) return;
  const uint32_t site = p.SiteParDefaut ? p.SiteParDefaut() : 0;
  // Rooms without a site are collected first and modified afterwards, so that the changes do not
  // disturb the index walk under way.
  TCardinalDynArray salles;
  TypeRessourceXi cle{};
  cle.genre = G::Salle;
  ParcourirIndex(XiRessource, IR_GenreNom, &cle, [&](const TypeRessourceXi& r, uint32_t n) {
    if (r.genre != G::Salle) return false;
    if (r.salle.site == 0) salles.push_back(n);
    return true;
  });
  for (uint32_t n : salles) {
    try {
      p.ModifierSiteSalle(n, site);
    } catch (...) {
      // A room the service refuses keeps no site; the others go on.
    }
  }
}

void InverserLiensObligatoires(uint32_t n) {
  if (!XiRelationRessources) return;
  // One value is worked out for the whole set before any link is written. If at least one link is
  // mandatory, all of them are cleared; otherwise all are set. Flags 1, 0, 0 become 0, 0, 0, and a
  // second call makes them 1, 1, 1.
  const uint8_t v = RessourceAvecLienObligatoire(n) ? 1 : 0;
  TCardinalDynArray liees;
  RessourcesLiees(n, false, liees);
  TPositionSauvee position(XiRelationRessources);
  for (uint32_t r : liees) {
    // The test also makes the link current, which XiModifier needs in order to write the right
    // record.
    if (!ExisteRelationEntreRessources(n, r)) continue;
    XiRelationRessources->deplie = uint8_t(!v);
    XiModifier(XiRelationRessources);
    // A room has a link to itself as well. The second search moves the cursor to that record, so
    // the flag has to be set and written again there.
    if (XiRelationRessources->genre2 == G::Salle && ExisteRelationEntreRessources(r, r)) {
      XiRelationRessources->deplie = uint8_t(!v);
      XiModifier(XiRelationRessources);
    }
  }
}

void EquilibrerQuotitesCFA() {
  if (!XiRessource || !(PortsTables().ActivationCFA && PortsTables().ActivationCFA())) return;
  bool modifie = false;
  ParcourirRessourcesDuGenre(G::Professeur, [&] {
    // This reference points into the cursor's buffer, so changes made through it are what
    // XiModifier later writes.
    auto& z = XiRessource->prof;
    int64_t forfait = 0;
    if (PortAcces().T2ForfaitStatut) {
      forfait = PortAcces().T2ForfaitStatut(z.statut);
    } else {
      // The status read with the status table's position kept.
      TypeStatutProfesseurXi s{};
      if (XiStatutProfesseur && XiLireDans(XiStatutProfesseur, z.statut, &s)) forfait = s.T2Forfait;
    }
    // The sum starts from a 64-bit value so that adding the parts does not overflow 32 bits.
    const int64_t s = int64_t(z.quotiteT1) + z.quotiteT2 + z.quotiteT3 + forfait;
    bool change = false;
    // Afterwards the service equals the three parts plus the flat amount. With parts 300, 200 and
    // 100 and no flat amount, the sum is 600: a service of 700 raises the third part to 200, while
    // a service of 500 is itself raised to 600.
    if (z.quotiteService > s) {
      z.quotiteT3 = int32_t(z.quotiteT3 + (z.quotiteService - s));
      change = true;
    } else if (z.quotiteService < s) {
      z.quotiteService = int32_t(s);
      change = true;
    }
    // Only records that changed are written, and the change is signalled once after the walk
    // rather than for each teacher.
    if (change) {
      XiModifier(XiRessource);
      modifie = true;
    }
    return false;
  });
  if (modifie && PortAcces().SignalerModificationBase) PortAcces().SignalerModificationBase();
}

TypePresenceParJour PresenceParJourCourante() {
  TypePresenceParJour jours{};
  if (!XiRessource || !PortAcces().CoursPlacesDeLaRessource) return jours;
  // Without preferred weeks, weeks 1 to 52 are taken.
  const TypeDomaineHebdomadaire semaines =
      PortAcces().SemainesPreferences ? PortAcces().SemainesPreferences() : TypeDomaineHebdomadaire::Plage(1, 52);
  auto ajouter = [&](uint32_t jour, const TypeDomaineHebdomadaire& d) {
    // A day outside 0 to 6 is ignored, as it would index past the week's entries.
    if (jour >= 7) return;
    // Weeks are merged by union, so a week found in several courses, or both for the part and for
    // its class, counts once for the day. Weeks outside the preferred ones are dropped even if the
    // service reports them.
    jours[jour] = TypeDomaineHebdomadaire::DepuisEntier64(
        (jours[jour].Semaines() | (d.Semaines() & semaines.Semaines())) & TypeDomaineHebdomadaire::MasqueSemaines);
  };
  PortAcces().CoursPlacesDeLaRessource(RessourceCouranteAcces(), semaines, ajouter);
  // Pupils of a TD or option also attend the courses of the main resource, so these are added.
  // Going there moves the cursor, hence the saved position.
  if (EstTDOuOptionCourant()) {
    TPositionSauvee position(XiRessource);
    if (AllerALaRessourcePrincipale())
      PortAcces().CoursPlacesDeLaRessource(RessourceCouranteAcces(), semaines, ajouter);
  }
  return jours;
}

// Adds up the weeks of each day, so a day counts once for each week of presence: Monday in weeks 1
// to 3 and Tuesday in week 2 give 4.
uint32_t NombreJoursDePresenceCourant() {
  uint32_t n = 0;
  for (const auto& d : PresenceParJourCourante()) n += uint32_t(std::popcount(d.Semaines()));
  return n;
}

bool RessourceAvecCoursSurDomaine(uint32_t n, const TypeDomaineHebdomadaire& semaines) {
  if (!TRessource::Existe(n) || !PortAcces().RessourceAvecCoursSurDomaine) return false;
  // The position is kept around the service call, so the caller's current resource is unchanged
  // whatever the service reads.
  TPositionSauvee position(XiRessource);
  return PortAcces().RessourceAvecCoursSurDomaine(n, semaines);
}

void MettreAJourSiteDesCoursDeLaSalle(uint32_t salle) {
  // Both services are needed, one to find the courses and one to update them; if either is unset,
  // nothing is done. An empty list of courses does not trigger the update.
  if (!PortAcces().CoursSansSiteDeLaSalle || !PortAcces().ActualiserSiteDesCours) return;
  const TCardinalDynArray cours = PortAcces().CoursSansSiteDeLaSalle(salle);
  if (!cours.empty()) PortAcces().ActualiserSiteDesCours(cours);
}

}  // namespace vt
