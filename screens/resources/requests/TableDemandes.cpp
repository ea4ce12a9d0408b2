#include "screens/resources/requests/TableDemandes.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "base/users/Utilisateurs.h"
#include "data/textes/TextesRessources.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Collation.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "ui/lists/labels/LibellesElements.h"

namespace vt {

namespace {

// By value: the fields compared sit in packed records, where a reference
// would be misaligned.
template <class T>
int32_t SigneDemandes(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int32_t PremiereSemaineLigne(const TypeDemandeReservationXi& d) {
  return (d.DomaineDemande & TypeDomaineHebdomadaire::MasqueSemaines) == 0
             ? 0
             : PremiereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande));
}

// A date's order as an unsigned integer: positive doubles order as their
// bits, negative ones in reverse; -0 counts as 0, as the comparison has it.
uint64_t CleDate(double date) {
  if (date == 0) date = 0;
  uint64_t bits = 0;
  std::memcpy(&bits, &date, sizeof bits);
  return (bits >> 63) ? ~bits : bits | (uint64_t(1) << 63);
}

uint64_t CleSigne(int32_t v) { return uint64_t(int64_t(v) - int64_t(INT32_MIN)); }

int32_t ComparerTextesDemandes(const std::string& a, const std::string& b) {
  const int32_t c = ComparerTexteSansCasse(a, b);
  return (c > 0) - (c < 0);
}

}  // namespace

TAffichageListeDemandeReservation::TAffichageListeDemandeReservation() {
  libererAuVidage_ = true;
  // Text kinds compare the rows' ranks: comparing the texts themselves was
  // most of a fill's cost beyond the row texts.
  tri_index_ = CreerIndex(false, [this](const TLigne& a, const TLigne& b) {
    return triTexte_ ? SigneDemandes(a.RangTri, b.RangTri) : ComparerLignes(tri_, a, b);
  });
  demandes_ = CreerIndex(true, [](const TLigne& a, const TLigne& b) { return SigneDemandes(a.Demande, b.Demande); });
  // A fill builds both indexes from keys taken once per row.
  tri_index_->DefinirCle([this](const TLigne& l) { return CleEntiereTri(tri_, triTexte_, l); });
  demandes_->DefinirCle([](const TLigne& l) { return uint64_t(l.Demande); });
}

uint64_t TAffichageListeDemandeReservation::CleEntiereTri(uint8_t tri, bool texte, const TLigne& l) {
  if (texte) return l.RangTri;
  const TypeDemandeReservationXi& d = l.Copie;
  switch (tri) {
    case 1: return CleDate(d.DateDemande);
    case 3: return uint32_t(d.DureeDemande);
    case 4: return CleSigne(PremiereSemaineLigne(d));
    case 5: return (CleSigne(PremiereSemaineLigne(d)) << 32) | uint32_t(d.Place);
    case 9: return uint32_t(d.Effectif);
    case 13: return l.Comparaison;
    case 17: return uint32_t(d.Cours) == 0 ? 1 : 0;
    case 18: return CleDate(d.DateReponse);
    default: return 0;
  }
}

std::string TAffichageListeDemandeReservation::CleTexteTri(uint8_t tri, const TLigne& l) {
  const TypeDemandeReservationXi& d = l.Copie;
  switch (tri) {
    case 2: return NomCompletProfesseur(d.Demandeur, false, false);
    case 6: {
      if (d.Typologie == 0) return {};
      std::string nom;
      NomTypologieCours(d.Typologie, nom);
      return LibelleTypologieNom(nom, true, false);
    }
    case 8: return d.Matiere ? LibelleSelonAffichage(CR_Matieres, d.Matiere, GA_Liste) : std::string();
    case 11: return d.Site ? Sites().NomSite(d.Site) : std::string();
    case 16: return demandes::LibelleEtatDemande(d.EtatDemande);
    case 19: return LoginCrypteVersChaine(d.UtilisateurReponse);
    default: return {};
  }
}

const std::string* TAffichageListeDemandeReservation::TexteDeTri(uint8_t tri, const TLigne& l) {
  switch (tri) {
    case 2:
    case 6:
    case 8:
    case 11:
    case 16:
    case 19: return &l.CleTri;
    case 7: return &l.Regroupements;
    case 10: return &l.Familles;
    case 12: return &l.SallesDemandees;
    case 14: return &l.SallesAffectees;
    case 15: return &l.Destinataires;
    default: return nullptr;
  }
}

namespace {
// Room between two ranks for the texts a row brings later.
constexpr uint32_t EcartRangs = 1u << 12;
}  // namespace

void TAffichageListeDemandeReservation::RangerTextes() {
  uint32_t rang = 0;
  for (size_t i = 0; i < textes_.size(); ++i) {
    if (i == 0 || ComparerTexteSansCasse(textes_[i - 1], textes_[i]) != 0) rang += EcartRangs;
    rangs_[textes_[i]] = rang;
  }
}

void TAffichageListeDemandeReservation::Classer() {
  textes_.clear();
  rangs_.clear();
  if (!TexteDeTri(tri_, TLigne{})) return;
  for (auto i = CreerIterateur(); i.Suivant();) {
    const std::string& t = *TexteDeTri(tri_, Enregistrement(i.Courant()));
    if (rangs_.try_emplace(t, 0).second) textes_.push_back(t);
  }
  // Only the distinct texts are compared: a list has few requesters,
  // subjects or states for many requests.
  std::stable_sort(textes_.begin(), textes_.end(),
                   [](const std::string& a, const std::string& b) { return ComparerTexteSansCasse(a, b) < 0; });
  RangerTextes();
  for (auto i = CreerIterateur(); i.Suivant();) {
    const TLigne& l = Enregistrement(i.Courant());
    l.RangTri = rangs_[*TexteDeTri(tri_, l)];
  }
}

uint32_t TAffichageListeDemandeReservation::RangDe(const std::string& texte) {
  if (auto it = rangs_.find(texte); it != rangs_.end()) return it->second;
  const auto place = std::lower_bound(textes_.begin(), textes_.end(), texte, [](const std::string& a, const std::string& b) {
    return ComparerTexteSansCasse(a, b) < 0;
  });
  const size_t i = size_t(place - textes_.begin());
  if (i < textes_.size() && ComparerTexteSansCasse(textes_[i], texte) == 0) {
    const uint32_t rang = rangs_[textes_[i]];
    textes_.insert(place, texte);
    return rangs_[texte] = rang;
  }
  const uint32_t avant = i > 0 ? rangs_[textes_[i - 1]] : 0;
  const uint32_t apres = i < textes_.size() ? rangs_[textes_[i]] : avant + 2 * EcartRangs;
  textes_.insert(place, texte);
  if (apres - avant >= 2) return rangs_[texte] = avant + (apres - avant) / 2;
  // No rank left between them: every text is ranked again, in the same
  // order, so the rows keep their places in the index.
  RangerTextes();
  for (auto it = CreerIterateur(); it.Suivant();) {
    const TLigne& l = Enregistrement(it.Courant());
    l.RangTri = rangs_[*TexteDeTri(tri_, l)];
  }
  return rangs_[texte];
}

int32_t TAffichageListeDemandeReservation::ComparerLignes(uint8_t tri, const TLigne& a, const TLigne& b) {
  const TypeDemandeReservationXi& x = a.Copie;
  const TypeDemandeReservationXi& y = b.Copie;
  switch (tri) {
    case 1: return SigneDemandes(x.DateDemande, y.DateDemande);
    case 3: return SigneDemandes(x.DureeDemande, y.DureeDemande);
    case 4: return SigneDemandes(PremiereSemaineLigne(x), PremiereSemaineLigne(y));
    case 5: {
      const int32_t c = SigneDemandes(PremiereSemaineLigne(x), PremiereSemaineLigne(y));
      return c ? c : SigneDemandes(x.Place, y.Place);
    }
    case 2:
    case 6:
    case 8:
    case 11:
    case 16:
    case 19: return ComparerTextesDemandes(a.CleTri, b.CleTri);
    case 7: return ComparerTextesDemandes(a.Regroupements, b.Regroupements);
    case 9: return SigneDemandes(x.Effectif, y.Effectif);
    case 10: return ComparerTextesDemandes(a.Familles, b.Familles);
    case 12: return ComparerTextesDemandes(a.SallesDemandees, b.SallesDemandees);
    case 13: return SigneDemandes(a.Comparaison, b.Comparaison);
    case 14: return ComparerTextesDemandes(a.SallesAffectees, b.SallesAffectees);
    case 15: return ComparerTextesDemandes(a.Destinataires, b.Destinataires);
    // Requests with a course first.
    case 17: return SigneDemandes(x.Cours == 0, y.Cours == 0);
    case 18: return SigneDemandes(x.DateReponse, y.DateReponse);
    default: return 0;
  }
}

void TAffichageListeDemandeReservation::ConstruireLigne(uint32_t demande, TLigne& l) {
  l = TLigne{};
  l.Demande = demande;
  if (!LireDemandeReservation(demande, l.Copie)) l.Copie = TypeDemandeReservationXi{};
  l.Regroupements = demandes::TexteRegroupementsDemande(demande);
  l.Familles = demandes::TexteFamillesDemande(demande);
  demandes::ListerSallesDemandees(demande, l.LibellesSalles, l.EtatsSalles);
  for (const std::string& s : l.LibellesSalles) l.SallesDemandees += (l.SallesDemandees.empty() ? "" : ", ") + s;
  l.SallesAffectees = demandes::TexteSallesAffectees(demande);
  l.Destinataires = demandes::TexteDestinatairesDemande(demande);
  l.Traitable = PeutRepondre(demande, LireLoginCourant());
  l.Comparaison = demandes::ComparaisonSallesDemande(demande);
}

void TAffichageListeDemandeReservation::Reconstruire() {
  tri_index_->SetActif(true);
  demandes_->SetActif(true);
}

void TAffichageListeDemandeReservation::DefinirTri(uint8_t tri) {
  tri_ = tri;
  triTexte_ = TexteDeTri(tri, TLigne{}) != nullptr;
  tri_index_->SetActif(false);
  // The keys change only while the sort index is off; the request index
  // does not read them.
  for (auto i = CreerIterateur(); i.Suivant();) {
    const TLigne& l = Enregistrement(i.Courant());
    l.CleTri = CleTexteTri(tri_, l);
  }
  Classer();
  tri_index_->SetActif(true);
}

void TAffichageListeDemandeReservation::ChargerDemandes(const std::vector<uint32_t>& demandes) {
  Vider();
  // The indexes are built once the rows are in, not row after row.
  tri_index_->SetActif(false);
  demandes_->SetActif(false);
  textes_.clear();
  rangs_.clear();
  for (uint32_t n : demandes) AjouterDemande(n);
  Classer();
  Reconstruire();
}

void TAffichageListeDemandeReservation::Remplir(uint8_t etats, bool uniquementLesMiennes, bool avecNonExtraites,
                                                const TypeAdministre& utilisateur) {
  std::vector<uint32_t> a, b;
  if (!uniquementLesMiennes) {
    a = ListerDemandesSelonExtraction(1, etats, demandes::ToutesSemaines);
    b = ListerDemandesSelonExtraction(0, etats, demandes::ToutesSemaines);
  } else {
    const std::vector<TypeAdministre> items = demandes::DestinatairesUtilisateur(utilisateur);
    a = ListerDemandesDesDestinataires(items, 1, etats, demandes::ToutesSemaines, 0);
    b = ListerDemandesDesDestinataires(items, 0, etats, demandes::ToutesSemaines, 0);
  }
  correspondant_ = uint32_t(a.size() + b.size());
  if (avecNonExtraites) a.insert(a.end(), b.begin(), b.end());
  ChargerDemandes(a);
}

const TypeAffichageListeDemandeReservation* TAffichageListeDemandeReservation::Ligne(int64_t position) const {
  const std::vector<uint32_t>& liste = tri_index_->Liste();
  if (position < 1 || position > int64_t(liste.size())) return nullptr;
  return &Enregistrement(liste[size_t(position - 1)]);
}

bool TAffichageListeDemandeReservation::LireLigne(int64_t position, TLigne& ligne) const {
  const TLigne* l = Ligne(position);
  ligne = l ? *l : TLigne{};
  return l != nullptr;
}

bool TAffichageListeDemandeReservation::AjouterDemande(uint32_t demande) {
  TLigne l;
  ConstruireLigne(demande, l);
  l.CleTri = CleTexteTri(tri_, l);
  // While the index is off (a fill) the rows are ranked all at once after.
  if (const std::string* t = TexteDeTri(tri_, l); t && tri_index_->Actif()) l.RangTri = RangDe(*t);
  return Ajouter(std::move(l));
}

bool TAffichageListeDemandeReservation::ChercherLigneDemande(uint32_t demande, uint32_t& numero) const {
  TLigne cle;
  cle.Demande = demande;
  return demandes_->Chercher(cle, numero);
}

bool TAffichageListeDemandeReservation::PositionDemande(uint32_t demande, uint32_t& position) const {
  position = 0;
  uint32_t numero = 0;
  if (!ChercherLigneDemande(demande, numero)) return false;
  const std::vector<uint32_t>& liste = tri_index_->Liste();
  for (size_t i = 0; i < liste.size(); ++i)
    if (liste[i] == numero) {
      position = uint32_t(i + 1);
      return true;
    }
  return false;
}

void TAffichageListeDemandeReservation::ActualiserDemandes(const std::vector<uint32_t>& demandes) {
  for (uint32_t n : demandes) {
    uint32_t numero = 0;
    if (!ChercherLigneDemande(n, numero)) continue;
    TLigne l;
    ConstruireLigne(n, l);
    l.CleTri = CleTexteTri(tri_, l);
    if (const std::string* t = TexteDeTri(tri_, l)) l.RangTri = RangDe(*t);
    Modifier(numero, l);
  }
}

std::vector<uint32_t> TAffichageListeDemandeReservation::DemandesDansLOrdre() const {
  std::vector<uint32_t> v;
  for (uint32_t n : tri_index_->Liste()) v.push_back(Enregistrement(n).Demande);
  return v;
}

}  // namespace vt
