#include "screens/resources/requests/TableDemandes.h"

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

int32_t ComparerTextesDemandes(const std::string& a, const std::string& b) {
  const int32_t c = ComparerTexteSansCasse(a, b);
  return (c > 0) - (c < 0);
}

}  // namespace

TAffichageListeDemandeReservation::TAffichageListeDemandeReservation() {
  libererAuVidage_ = true;
  tri_index_ = CreerIndex(false, [this](const TLigne& a, const TLigne& b) { return ComparerLignes(tri_, a, b); });
  demandes_ = CreerIndex(true, [](const TLigne& a, const TLigne& b) { return SigneDemandes(a.Demande, b.Demande); });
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
  tri_index_->SetActif(false);
  // The keys change only while the sort index is off; the request index
  // does not read them.
  for (auto i = CreerIterateur(); i.Suivant();) {
    const TLigne& l = Enregistrement(i.Courant());
    l.CleTri = CleTexteTri(tri_, l);
  }
  tri_index_->SetActif(true);
}

void TAffichageListeDemandeReservation::ChargerDemandes(const std::vector<uint32_t>& demandes) {
  Vider();
  // The indexes are built once the rows are in, not row after row.
  tri_index_->SetActif(false);
  demandes_->SetActif(false);
  for (uint32_t n : demandes) AjouterDemande(n);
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
    Modifier(numero, l);
  }
}

std::vector<uint32_t> TAffichageListeDemandeReservation::DemandesDansLOrdre() const {
  std::vector<uint32_t> v;
  for (uint32_t n : tri_index_->Liste()) v.push_back(Enregistrement(n).Demande);
  return v;
}

}  // namespace vt
