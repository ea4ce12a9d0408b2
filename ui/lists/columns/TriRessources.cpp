/*
 * Computes the sort keys of the teacher, class, group and room lists and writes them into the
 * resource link records, four 32-bit words per link. A sort request sets the list's current column
 * and its pending flag; the flag is then cleared, the list's links are collected, and each link
 * gets keys computed from its resources for that column. Figures held by other layers come through
 * the optional functions of PortsTriRessources, with a fallback key when one is unset. The
 * remembered column of each list is also copied to and from the persisted preference bytes.
 */
#include "ui/lists/columns/TriRessources.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/libelles/SupLibelles.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Textes.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {

namespace {

constexpr int64_t S = DecalageCleComposee;

// The room case breaks out to the final return, so a value outside the enumeration is also treated
// as the room list. SorteDeLaListe follows the same pattern, and a new list needs a case in both.
TypeGenreRessource GenreDeLaListe(TypeListeTriee liste) {
  switch (liste) {
    case TypeListeTriee::Enseignants: return TypeGenreRessource::Professeur;
    case TypeListeTriee::Classes: return TypeGenreRessource::Classe;
    case TypeListeTriee::Groupes: return TypeGenreRessource::Groupe;
    case TypeListeTriee::Salles: break;
  }
  return TypeGenreRessource::Salle;
}

uint8_t SorteDeLaListe(TypeListeTriee liste) {
  switch (liste) {
    case TypeListeTriee::Enseignants: return SLC_Professeurs;
    case TypeListeTriee::Classes: return SLC_Classes;
    case TypeListeTriee::Groupes: return SLC_Groupes;
    case TypeListeTriee::Salles: break;
  }
  return SLC_Salles;
}

// Saturates instead of wrapping: 3000000000 becomes 2147483647 and stays at the high end, where a
// plain cast would make it negative and send it to the front. Keys beyond the range become equal
// to each other.
int32_t Borner32(int64_t v) {
  return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Vide(std::string_view octets) { return octets.empty(); }

// The long labels of classes (or rooms) in case-blind order, each once:
// built when a sort by long label starts, emptied when it ends.
VT_INSTANCE_STATIQUE(LibellesTries, std::vector<std::string>)

bool AvantSansCasse(const std::string& a, const std::string& b) { return ComparerTexteSansCasse(a, b) < 0; }

// Starts by emptying the list, so a null table leaves no labels and PlaceLibelleLong then returns
// 1 for every resource.
void ConstruireLibellesTries(void* xi) {
  std::vector<std::string>& v = LibellesTries();
  v.clear();
  if (!xi) return;
  XiEmpiler(xi);
  // The walk ends as soon as a step fails or XiStatut is no longer positive; a record that cannot
  // be read is passed over without ending it.
  for (bool ok = XiPremier(xi, 3); ok && XiStatut > 0; ok = XiSuivant(xi, 3)) {
    TypeLibelleXi l{};
    if (XiLireDans(xi, XiArticleCourant(xi), &l)) v.push_back(l.NomComplet.Texte());
  }
  XiDepiler(xi);
  // The sort must come before the removal of duplicates, since std::unique drops only adjacent
  // equals. It must also use the same comparison as the binary search in PlaceLibelleLong.
  std::sort(v.begin(), v.end(), AvantSansCasse);
  v.erase(std::unique(v.begin(), v.end(), [](const std::string& a, const std::string& b) {
            return TextesEgauxSansCasse(a, b);
          }),
          v.end());
}

// The 1-based place of a resource's long label among them; an empty label,
// or one not listed, after all.
int64_t PlaceLibelleLong(uint32_t ressource, bool salle) {
  const std::vector<std::string>& v = LibellesTries();
  const std::string libelle = salle ? NomCompletSalleDeRessource(ressource) : NomCompletClasseDeRessource(ressource);
  // lower_bound gives the first label not before this one, which may be a different label, hence
  // the equality test below. With the labels "Atelier" and "Labo", "labo" gets 2, while an empty
  // or unlisted label gets 3.
  const auto it = std::lower_bound(v.begin(), v.end(), libelle, AvantSansCasse);
  if (libelle.empty() || it == v.end() || !TextesEgauxSansCasse(*it, libelle)) return int64_t(v.size()) + 1;
  return int64_t(it - v.begin()) + 1;
}

// What the keys of one resource read.
class TCles {
 public:
  // Keeps a reference to the record, which must outlive this object; Cle holds both as locals. The
  // resource count is read once here, so all the offsets of one key use the same number.
  TCles(TypeGenreRessource genre, uint32_t numero, const TypeRessourceXi& r)
      : genre_(genre), numero_(numero), r_(r), n_(XiNombre(XiRessource)) {}

  int64_t Pos(int32_t index) const { return XiRangArticle(XiRessource, numero_, index); }
  int64_t N() const { return n_; }
  // Gives nothing both when the port is unset and when it has no figure; callers don't tell the
  // two apart.
  std::optional<int64_t> Externe(std::string_view colonne) const {
    const auto& p = PortsTriRessources().Valeur;
    return p ? p(genre_, colonne, numero_) : std::nullopt;
  }
  int64_t ExterneOu(std::string_view colonne, int64_t defaut) const { return Externe(colonne).value_or(defaut); }
  int64_t Famille() const {
    // Without the port the rank list is empty, and CleFamille then places the resource among those
    // without a family.
    const auto& p = PortsTriRessources().RangsSousFamilles;
    return CleFamille(p ? p(genre_, numero_) : std::vector<uint32_t>{}, uint32_t(n_), uint32_t(Pos(3)));
  }
  bool FormatAvecCode() const {
    const auto& p = PortsTriRessources().FormatAvecCode;
    return p && p(genre_);
  }
  // The profile key: the default order, then the owner's profile.
  int64_t Profil() const {
    const auto profil = Externe("Profil");
    // The profile rank is the major part and the default order the minor one. With no profile, the
    // bare default position is the key.
    return profil ? CleComposee(10 * *profil, Pos(3)) : Pos(3);
  }
  bool AffichageOccupation() const {
    const auto& p = PortsTriRessources().AffichageOccupation;
    return p && p();
  }
  std::optional<int64_t> Taux() const {
    const auto& p = PortsTriRessources().TauxOccupation;
    return p ? p(numero_) : std::nullopt;
  }
  const TypeRessourceXi& R() const { return r_; }
  uint32_t Numero() const { return numero_; }

 private:
  TypeGenreRessource genre_;
  uint32_t numero_;
  const TypeRessourceXi& r_;
  int64_t n_;
};

// nullopt: the key keeps its previous value.
std::optional<int64_t> CleEnseignant(std::string_view c, const TCles& k) {
  const TypeRessourceXi& r = k.R();
  // An empty result reaches PoserCle, which leaves the link's first pair untouched, so the rows
  // keep the order of the previous sort for this column.
  if (c == "ColProfBidon") return std::nullopt;
  if (c == "ColProfNom") return k.Pos(3);
  if (c == "ColProfPrenom") return k.Pos(5);
  if (c == "ColProfEmail") return k.Pos(6);
  // Adding the resource count moves teachers without a code behind those with one. With 100
  // resources, a coded teacher at position 40 gets 40 and an uncoded one at position 2 gets 102.
  if (c == "ColProfCode") return k.Pos(4) + (Vide(r.code.Octets()) ? k.N() : 0);
  if (c == "ColProfNomComplet") return k.FormatAvecCode() ? k.Pos(4) : k.Pos(10);
  if (c == "ColProfIdentifiant") return Vide(r.identifiant.Octets()) ? CleDerniere : k.Pos(13);
  // The offset works the other way round here: teachers with a password are the ones moved back,
  // and each half keeps the default order.
  if (c == "ColProfMotDePasse") return k.Pos(3) + (Vide(r.motDePasse.Octets()) ? 0 : k.N());
  if (c == "ColProfCivilite") {
    const int64_t p = k.ExterneOu(c, 0);
    // Zero stands for no value, whether it came from the port or from the default, and goes last.
    return p == 0 ? CleDerniere : p;
  }
  if (c == "ColProfMatiere") return k.ExterneOu(c, CleDerniere);
  if (c == "ColProfFamille") return k.Famille();
  if (c == "ColProfMHJ") return r.maxHeuresJour;
  if (c == "ColProfMHH") return r.maxHeuresHebdo;
  if (c == "ColProfJoursParAnMaximum") return r.joursParAnMaximum;
  if (c == "ColProfJoursParSemaineMaximum") return r.joursParSemaineMaximum;
  if (c == "ColProfDemiJoursParSemaineMaxi") return r.demiJoursParSemaineMaximum;
  // The live rate counts only while the occupation display is on. Otherwise this test fails and
  // the column reaches the final return, which asks the port for a figure.
  if (c == "ColProfOccPeriode" && k.AffichageOccupation()) return k.Taux().value_or(CleDerniere);
  if (c == "ColProfVisible") {
    const auto v = k.Externe(c);
    // Negated so that higher values come first in ascending order. When the port gives nothing,
    // the previous key is kept instead of being replaced by a default.
    return v ? std::optional<int64_t>(-*v) : std::nullopt;
  }
  // A set flag gives -1 and a clear one 0, so the teachers with the flag come first.
  if (c == "ColProfPubliable") return -int64_t(r.estPublie != 0);
  if (c == "ColProfSMS") return -int64_t(r.avecReceptionSMS != 0);
  if (c == "ColProfProfil") return k.Profil();
  if (c == "ColProfApport" || c == "ColProfPresents") return 0;
  // The stored occupations, the owner key and the figures of the teaching
  // services belong to the layers that compute them.
  return k.ExterneOu(c, 0);
}

std::optional<int64_t> CleGroupe(std::string_view c, const TCles& k) {
  const TypeRessourceXi& r = k.R();
  if (c == "ColGroupeBidon") return std::nullopt;
  if (c == "ColGroupeCode") return Vide(r.code.Octets()) ? CleDerniere : k.Pos(4);
  if (c == "ColGroupeNom") return k.Pos(3);
  // An unset headcount goes last instead of sorting as the smallest number. The class list does
  // not do this: there a zero headcount is used as it is.
  if (c == "ColGroupeEffSaisi") return r.effectifSaisi == 0 ? CleDerniere : int64_t(r.effectifSaisi);
  if (c == "ColGroupeEffCalcule") return r.effectifCalcule == 0 ? CleDerniere : int64_t(r.effectifCalcule);
  if (c == "ColGroupeProfil") return k.Profil();
  if (c == "ColGroupeVisible") {
    const auto v = k.Externe(c);
    return v ? std::optional<int64_t>(-*v) : std::nullopt;
  }
  if (c == "ColGroupeIdentifiant") return Vide(r.identifiant.Octets()) ? CleDerniere : k.Pos(13);
  return k.ExterneOu(c, 0);
}

int64_t CleClasse(std::string_view c, const TCles& k, bool ligneDePartie) {
  const TypeRessourceXi& r = k.R();
  // A class without a code goes after the coded ones, in index order. On the row of a part, the
  // key is the bare count, so all uncoded parts share one key.
  const auto code = [&] {
    if (!Vide(r.code.Octets())) return k.Pos(4);
    return ligneDePartie ? k.N() : k.Pos(4) + k.N();
  };
  if (c == "ColClasseCode") return code();
  if (c == "ColClasseNom") return k.Pos(3);
  if (c == "ColClasseNomComplet") return k.FormatAvecCode() ? code() : k.Pos(3);
  if (c == "ColClasseFamille") return k.Famille();
  if (c == "ColClasseEffectif" || c == "ColClasseEffSaisi") return r.effectifSaisi;
  if (c == "ColClasseEffCalcule") return r.effectifCalcule;
  if (c == "ColClasseMHJ") return r.maxHeuresJour;
  if (c == "ColClasseMHH") return r.maxHeuresHebdo;
  if (c == "ColClasseOccPeriode" && k.AffichageOccupation()) return k.Taux().value_or(CleDerniere);
  if (c == "ColClasseHE") return r.horsEnseignement;
  if (c == "ColClasseProfil") return k.Profil();
  // The groupe fields are read only when the record is not a room; a room gives 0.
  if (c == "ColClasseLiensEleve") return r.genre == TypeGenreRessource::Salle ? 0 : r.groupe.liensSelonEleves;
  if (c == "ColClasseVisible") return k.ExterneOu(c, 0);
  if (c == "ColClassePubliable") return r.estPublie;
  if (c == "ColClasseIdentifiant") return k.Pos(13);
  if (c == "ColClasseLibelleLong") return PlaceLibelleLong(k.Numero(), false);
  // These columns belong to other layers; when they give no figure, the class falls back to its
  // default position.
  if (c == "ColClasseCursus" || c == "ColClasseOccAnnuel" || c == "ColClasseOccPeriode" ||
      c == "ColClasseCalendrier" || c == "ColClasseNbJoursPresent" || c == "ColClasseProprietaire")
    return k.ExterneOu(c, k.Pos(3));
  return k.Pos(3);
}

int64_t CleSalle(std::string_view c, const TCles& k) {
  const TypeRessourceXi& r = k.R();
  const int64_t p3 = k.Pos(3);
  // Turns a missing value into an empty major part, which CleComposee replaces with
  // SansValeurComposee while still ordering those rows by default position.
  const auto si = [](bool present, int64_t valeur) { return present ? std::optional<int64_t>(valeur) : std::nullopt; };
  const auto code = [&] { return CleComposee(si(!Vide(r.code.Octets()), k.Pos(4)), p3); };
  if (c == "ColSalleCode") return code();
  if (c == "ColSalleNom") return p3;
  if (c == "ColSalleNomComplet") return k.FormatAvecCode() ? code() : p3;
  if (c == "ColSalleSite") {
    const auto& port = PortsTriRessources().PositionSite;
    const uint32_t site = r.salle.site;
    // Without the port, the site's own number serves as its rank. Rooms with no site take the key
    // for a missing value.
    return CleComposee(si(site != 0, port ? port(site) : site), p3);
  }
  // The label's place is the major part, and multiplying it by the resource count leaves room for
  // the default position. With 200 resources, place 3 and position 17 give 617, below the 801 of
  // place 4 and position 1.
  if (c == "ColSalleLibelleLong") return p3 + PlaceLibelleLong(k.Numero(), true) * k.N();
  if (c == "ColSalleFamille") return k.Famille();
  if (c == "ColSalleEff") return CleComposee(si(r.effectifSaisi != 0, r.effectifSaisi), p3);
  if (c == "ColSalleNb") return CleComposee(si(r.salle.nombreSalles != 0, r.salle.nombreSalles), p3);
  if (c == "ColSalleOccAnnuelle" || c == "ColSalleOccPeriode") {
    // A count of zero is handled like a count above one; only a count of exactly 1 avoids the
    // offsets below.
    const bool plusieurs = r.salle.nombreSalles != 1;
    if (k.AffichageOccupation()) {
      const auto taux = k.Taux();
      return taux ? *taux + (plusieurs ? k.N() : 0) : CleDerniere;
    }
    // The 200 places these rooms behind the single ones as long as the figures stay below 200: 80
    // becomes 280. The default position then parts equal figures.
    return CleComposee(k.ExterneOu(c, 0) + (plusieurs ? 200 : 0), p3);
  }
  if (c == "ColSalleAcces") return k.ExterneOu(c, 0) + p3;
  if (c == "ColSalleProfil") return k.Profil();
  // The flag is inverted, 0 for visible and 1 for hidden, so that visible rooms come first. The
  // next column does the same for published rooms.
  if (c == "ColSalleVisible") return CleComposee(k.ExterneOu(c, 0) != 0 ? 0 : 1, p3);
  if (c == "ColSallePubliable") return CleComposee(r.estPublie ? 0 : 1, p3);
  if (c == "ColSalleIdentifiant") return k.Pos(1) + (Vide(r.identifiant.Octets()) ? SansValeurComposee : k.Pos(13));
  if (c == "ColSalleEmailResp") {
    const auto email = r.salle.EmailResponsable();
    return k.Pos(16) + (Vide(email.Octets()) ? SansValeurComposee : k.Pos(16) * S);
  }
  // A column not handled above gives every room the same key.
  return ClePremiere;
}

// The key of one resource for the list's current criterion.
std::optional<int64_t> Cle(TypeListeTriee liste, uint32_t numero, bool ligneDePartie = false) {
  TypeRessourceXi r{};
  // A resource that cannot be read still gets a key, the last one, so its row does not keep a
  // stale place.
  if (!TRessource::Lire(numero, r)) return CleDerniere;
  const auto& ids = IdentifiantsDeLaSorte(SorteDeLaListe(liste));
  const uint8_t critere = EtatTri(liste).Courant;
  // The bounds test keeps a criterion beyond the catalogue from reading past its end; the column
  // is then empty and the key functions reach their final return.
  const std::string_view c = critere < ids.size() ? ids[critere] : std::string_view{};
  // Takes the genre of the record and not that of the list, because the class list also computes
  // keys for the parts under a class.
  const TCles k(r.genre, numero, r);
  switch (liste) {
    case TypeListeTriee::Enseignants: return CleEnseignant(c, k);
    case TypeListeTriee::Groupes: return CleGroupe(c, k);
    case TypeListeTriee::Classes: return CleClasse(c, k, ligneDePartie);
    case TypeListeTriee::Salles: break;
  }
  return CleSalle(c, k);
}

// A 64-bit key into the first (cleTri1, cleTri2) or second (cleTri3,
// cleTri4) pair of a link's keys; nothing keeps the pair as it was.
void PoserCle(TypeRelationRessourcesXi& l, bool premierePaire, std::optional<int64_t> cle) {
  if (!cle) return;
  int32_t haut = 0, bas = 0;
  // Both words are always written together, since one word alone has no meaning as a key.
  CleVersMots(*cle, haut, bas);
  if (premierePaire) {
    l.cleTri1 = haut;
    l.cleTri2 = bas;
  } else {
    l.cleTri3 = haut;
    l.cleTri4 = bas;
  }
}

// The keys of the current link.
void ClesDuLien(TypeListeTriee liste, TypeRelationRessourcesXi& l) {
  switch (liste) {
    case TypeListeTriee::Enseignants:
    case TypeListeTriee::Groupes:
      // An empty key leaves the first pair as it was, but the second pair is still rewritten
      // below, with the default position to part equal keys.
      PoserCle(l, true, Cle(liste, l.ressource1));
      l.cleTri3 = Borner32(XiRangArticle(XiRessource, l.ressource1, 3));
      l.cleTri4 = int32_t(ClePremiere);
      break;
    case TypeListeTriee::Classes: {
      // The class takes a single word per key, hence the clamping. Rows with the same ressource1
      // receive the same first two words, which keeps them together; the second word parts classes
      // whose keys are equal.
      l.cleTri1 = Borner32(Cle(liste, l.ressource1).value_or(0));
      l.cleTri2 = Borner32(XiRangArticle(XiRessource, l.ressource1, 4));
      TypeRessourceXi partie{};
      TRessource::Lire(l.ressource2, partie);
      // An ident of zero means no partition and is not looked up.
      const uint32_t partition = partie.identPartition ? NumeroPartitionParIdent(partie.identPartition) : 0;
      if (partition != 0 && XiPartition) {
        // TD parts take the rank of their partition, and other parts take one more than the number
        // of partitions. With 12 partitions the latter get 13.
        l.cleTri3 = Borner32(partie.genre == TypeGenreRessource::TD ? XiRangArticle(XiPartition, partition, 3)
                                                                      : XiNombre(XiPartition) + 1);
        l.cleTri4 = Borner32(Cle(liste, l.ressource2, true).value_or(0));
      } else {
        // A row without a partition takes ClePremiere in both remaining words.
        l.cleTri3 = l.cleTri4 = int32_t(ClePremiere);
      }
      break;
    }
    case TypeListeTriee::Salles: {
      const uint32_t groupe = TSalle::GroupeDeLaSalle(l.ressource2);
      if (groupe != 0) {
        // Rooms of one group share the group's key in the first pair and are ordered among
        // themselves by their own key in the second.
        PoserCle(l, true, Cle(liste, groupe));
        PoserCle(l, false, Cle(liste, l.ressource2));
      } else {
        PoserCle(l, true, Cle(liste, l.ressource2));
        // The minimum splits into the two lowest 32-bit words, so this row precedes any other row
        // with an equal first pair.
        PoserCle(l, false, std::numeric_limits<int64_t>::min());
      }
      break;
    }
  }
}

void Trier(TypeListeTriee liste) {
  TypeRelationRessourcesXi* t = XiRelationRessources;
  // Must stay ahead of the pushes below: returning after them would leave the table stacks
  // unbalanced.
  if (!t || !XiRessource) return;
  const TypeGenreRessource g = GenreDeLaListe(liste);
  XiEmpiler(t);
  XiEmpiler(XiRessource);
  if (XiPartition) XiEmpiler(XiPartition);
  const auto& ids = IdentifiantsDeLaSorte(SorteDeLaListe(liste));
  const uint8_t critere = EtatTri(liste).Courant;
  // Cle looks this column up again for each resource, so the current criterion must not change
  // while a sort is running.
  const std::string_view colonne = critere < ids.size() ? ids[critere] : std::string_view{};
  if (colonne == "ColClasseLibelleLong") ConstruireLibellesTries(XiLibelleClasse);
  if (colonne == "ColSalleLibelleLong") ConstruireLibellesTries(XiLibelleSalle);
  // The links are listed first: the keys read other records of this table.
  TypeRelationRessourcesXi cle{};
  // Both genres are set in the search key, but the walk below stops only when genre1 changes.
  cle.genre1 = cle.genre2 = g;
  std::vector<uint32_t> liens;
  ParcourirIndex(t, IRR_Ressource1Ressource2, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    if (l.genre1 != g) return false;
    // The teacher list keeps only links whose two ends are teachers; the other lists take every
    // link starting from their genre.
    if (liste != TypeListeTriee::Enseignants || l.genre2 == TypeGenreRessource::Professeur) liens.push_back(n);
    return true;
  });
  for (uint32_t n : liens) {
    TypeRelationRessourcesXi l{};
    // The record is read whole before its keys are set, because a key may be left unchanged and
    // the entire record is written back.
    if (!XiLireDans(t, n, &l)) continue;
    ClesDuLien(liste, l);
    XiModifierArticle(t, n, &l);
  }
  LibellesTries().clear();
  // The pops mirror the pushes in reverse order, with the same test on the partition table.
  if (XiPartition) XiDepiler(XiPartition);
  XiDepiler(XiRessource);
  XiDepiler(t);
}

void TrierSiNecessaire(TypeListeTriee liste, bool avecAttente) {
  TypeEtatTri& etat = EtatTri(liste);
  if (!etat.Demande) return;
  // Cleared first: the list reselected after the sort refreshes itself,
  // which would sort again.
  etat.Demande = false;
  // The list is captured by value, so the job does not depend on this function's local variables.
  const auto travail = [liste] { Trier(liste); };
  const auto& patienter = PortsTriRessources().Patienter;
  if (avecAttente && patienter) patienter(SupTriTriEnCours, travail);
  else travail();
  if (PortsTriRessources().ReselectionnerListe) PortsTriRessources().ReselectionnerListe(liste);
}

// Built on first use and indexed by the value of the list enumerator in EtatTri, so the order of
// the entries must match that of the enumeration.
std::array<TypeEtatTri, 4>& Etats() {
  static std::array<TypeEtatTri, 4> etats{{{3, 3, 3}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}}};
  return etats;
}

}  // namespace

// Orders by the major part, then by the minor one, provided the minor part stays between 0 and the
// multiplier; a larger one would spill into the next major value.
int64_t CleComposee(std::optional<int64_t> majeure, int64_t mineure) {
  return (majeure ? *majeure * S : SansValeurComposee) + mineure;
}

// Packs up to four distinct ranks, smallest first, two decimal digits each. Ranks 12, 3 and 3
// become 3 and 12, giving 3 * 1000000 + 12 * 10000 = 3120000. A fifth rank is ignored.
int64_t CleFamille(std::vector<uint32_t> rangs, uint32_t nombreRessources, uint32_t position) {
  std::sort(rangs.begin(), rangs.end());
  rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
  // Two digits hold at most 99, so a larger rank would spill into its neighbour. Such a resource
  // is placed with those without a family, just before CleDerniere and in order of position.
  if (rangs.empty() || rangs.back() > 99) return CleDerniere - int64_t(nombreRessources) + position;
  int64_t cle = 0, poids = 1000000;
  for (size_t i = 0; i < rangs.size() && i < 4; ++i, poids /= 100) cle += rangs[i] * poids;
  return cle;
}

// The top bit of the low word is flipped so that comparing two signed words gives the order of the
// 64-bit keys. Key 0 gives 0 and -2147483648, and key 0x80000000 gives 0 and 0; without the flip
// the second would sort before the first.
void CleVersMots(int64_t cle, int32_t& haut, int32_t& bas) {
  haut = int32_t(cle >> 32);
  bas = int32_t(uint32_t(cle) ^ 0x80000000u);
}

// Exact inverse of CleVersMots: the same flip restores the low word. The unsigned casts keep a
// negative low word from spreading its sign over the high one.
int64_t MotsVersCle(int32_t haut, int32_t bas) {
  return int64_t(uint64_t(uint32_t(haut)) << 32 | uint64_t(uint32_t(bas) ^ 0x80000000u));
}

TypeEtatTri& EtatTri(TypeListeTriee liste) { return Etats()[size_t(liste)]; }

VT_INSTANCE_STATIQUE(PreferencesTri, TypePreferencesTri)

VT_INSTANCE_STATIQUE(PortsTriRessources, TPortsTriRessources)

namespace {
// The persisted bytes in their stored order, with the sort states they feed.
std::array<uint8_t*, 9> OctetsPersistes() {
  TypePreferencesTri& p = PreferencesTri();
  return {&p.Matieres, &p.Enseignants, &p.Groupes, &p.Classes, &p.Eleves1, &p.Eleves2, &p.Salles, &p.Cours1, &p.Cours2};
}
// Only Choix1 is set, so a list keeps its current column until a sort is asked for with choice 1.
// The subject, student and course bytes are not passed on here.
void VersLesEtats() {
  const TypePreferencesTri& p = PreferencesTri();
  EtatTri(TypeListeTriee::Enseignants).Choix1 = p.Enseignants;
  EtatTri(TypeListeTriee::Groupes).Choix1 = p.Groupes;
  EtatTri(TypeListeTriee::Classes).Choix1 = p.Classes;
  EtatTri(TypeListeTriee::Salles).Choix1 = p.Salles;
}
void DepuisLesEtats() {
  TypePreferencesTri& p = PreferencesTri();
  p.Enseignants = EtatTri(TypeListeTriee::Enseignants).Choix1;
  p.Groupes = EtatTri(TypeListeTriee::Groupes).Choix1;
  p.Classes = EtatTri(TypeListeTriee::Classes).Choix1;
  p.Salles = EtatTri(TypeListeTriee::Salles).Choix1;
}
}  // namespace

// Puts the defaults in both the preferences and the sort states; updating the former alone would
// let the next save bring the old choices back.
void InitialiserPreferencesTri() {
  PreferencesTri() = TypePreferencesTri{};
  VersLesEtats();
}

bool LirePreferencesTri(TStream& flux, IProgression* progression) {
  TBinaryFormatterWithSize f(&flux);
  const int64_t taille = flux.Size();
  bool tout = true;
  for (uint8_t* octet : OctetsPersistes()) {
    uint8_t lu = 0;
    // Stops at the first failed byte. Bytes already read are kept, the rest hold their earlier
    // values, and the states are still updated before false is returned.
    if (f.LireDonnee(&lu, 1) < 0) {
      tout = false;
      break;
    }
    *octet = lu;
    // Progress runs on a scale of 10: position 45 of 90 reports 5. The size test avoids a division
    // by zero.
    if (progression && taille > 0) progression->SetValeur(uint32_t(10 * flux.Position() / taille));
  }
  VersLesEtats();
  return tout;
}

void EcrirePreferencesTri(TStream& flux) {
  // The states hold the latest choices, so they must be copied back before the bytes are written.
  DepuisLesEtats();
  TBinaryFormatterWithSize f(&flux);
  for (uint8_t* octet : OctetsPersistes()) f.EcrireDonnee(octet, 1);
}

// Choices other than 0 and 1 keep the current column. The flag is set here, so the sort is
// requested even if nothing had marked the list, and the display is refreshed only afterwards.
void TrierListe(TypeListeTriee liste, uint8_t choix, bool avecAttente, bool actualiser) {
  TypeEtatTri& etat = EtatTri(liste);
  if (choix == 0) etat.Courant = etat.Choix0;
  else if (choix == 1) etat.Courant = etat.Choix1;
  etat.Demande = true;
  TrierSiNecessaire(liste, avecAttente);
  if (actualiser && PortsTriRessources().ActualiserListe) PortsTriRessources().ActualiserListe(liste);
}

void TrierListeEnseignants(uint8_t choix, bool avecAttente, bool actualiser) {
  TrierListe(TypeListeTriee::Enseignants, choix, avecAttente, actualiser);
}
void TrierListeClasses(uint8_t choix, bool avecAttente, bool actualiser) {
  TrierListe(TypeListeTriee::Classes, choix, avecAttente, actualiser);
}
void TrierListeGroupes(uint8_t choix, bool avecAttente, bool actualiser) {
  TrierListe(TypeListeTriee::Groupes, choix, avecAttente, actualiser);
}
void TrierListeSalles(uint8_t choix, bool avecAttente, bool actualiser) {
  TrierListe(TypeListeTriee::Salles, choix, avecAttente, actualiser);
}

void MarquerListeARetrier(TypeGenreRessource genre) {
  switch (genre) {
    case TypeGenreRessource::Professeur: EtatTri(TypeListeTriee::Enseignants).Demande = true; return;
    case TypeGenreRessource::Groupe: EtatTri(TypeListeTriee::Groupes).Demande = true; return;
    case TypeGenreRessource::Salle: EtatTri(TypeListeTriee::Salles).Demande = true; return;
    // Every remaining genre marks the class list, which also holds the parts of classes.
    default: EtatTri(TypeListeTriee::Classes).Demande = true; return;
  }
}

// Only sets the flags; each list is sorted at its next TrierListe or TrierListeSiDemande, so
// repeated marks cost a single sort.
void MarquerListesARetrier() {
  for (TypeEtatTri& e : Etats()) e.Demande = true;
}

// Keeps the current column, shows no waiting message and does nothing when the list is not marked.
void TrierListeSiDemande(TypeListeTriee liste) {
  TrierSiNecessaire(liste, false);
}

}  // namespace vt
