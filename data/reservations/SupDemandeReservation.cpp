/*
 * Defines the tables of reservation requests and of their recipients, and the routines that search
 * them. Stored records refer to other tables by ident and records in memory by number, so the
 * conversions translate each reference on the way in and out. The listing routines walk the
 * in-memory records, filter them by state, week mask and extraction mark, and return sorted
 * numbers without duplicates. PeutRepondre joins the two tables to tell whether a login may answer
 * a request. The last functions gather the groups and users to whom a request can be addressed.
 */
#include "data/reservations/SupDemandeReservation.h"

#include <algorithm>

#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/EcritureParCopie.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/PortsTables.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/Curseurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// EnregistrerTablesDemandesReservation hands over the addresses of these two pointers; while they
// are null, the walks and lookups that test them find nothing.
void* XiDemandeReservation = nullptr;
void* XiDemandeReservationDestinataire = nullptr;

namespace {
// Week domains are compared through this mask, so that a bit outside the weeks cannot make two
// domains meet.
constexpr uint64_t MasqueDemandes = TypeDomaineHebdomadaire::MasqueSemaines;
// Bit n of the set stands for value n: the set 0b101 holds 0 and 2. A value of 8 or more is in no
// set.
bool DansEnsemble(TypeEnsembleEtats etats, uint8_t valeur) { return valeur < 8 && ((etats >> valeur) & 1u); }

// A reference through a table that may be absent: 0 stays 0.
uint32_t VersNumero(TNetXi* table, uint32_t ident, bool zeroRefuse, IPtr<IResultat>& erreur, TNetXi* demandeur) {
  // An absent table gives 0 without an error, so the record still loads, with that link empty.
  if (!table) return 0;
  return table->ConvertirIdentEnNumero(ident, zeroRefuse, 0, false, erreur, demandeur);
}
uint32_t VersIdent(TNetXi* table, uint32_t numero, bool zeroRefuse, IPtr<IResultat>& erreur, TNetXi* demandeur) {
  // Here too an absent table is no error: the reference is written as ident 0.
  if (!table) return 0;
  return table->ConvertirNumeroEnIdent(numero, zeroRefuse, 0, false, erreur, demandeur);
}
}  // namespace

// std::unique removes equal neighbours only, so the sort has to come first: 5, 2, 5 becomes 2, 5,
// 5 and then 2, 5.
void TrierSansDoublons(std::vector<uint32_t>& numeros) {
  std::sort(numeros.begin(), numeros.end());
  numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
}

// ---- Requests --------------------------------------------------------------------------------

TNetXi* TNetDemandeReservation::TableDe(const char* nom) const { return TableDeBase(Base(), nom); }

void TNetDemandeReservation::DeclarerIndex() {
  // The indexes are built on addresses inside the store's own record, so the store must exist by
  // now. Index 5 serves DemandeDuCours and index 6 ExisteAvecMatiere; none is unique, as many
  // requests can share a value.
  auto& d = *static_cast<TypeDemandeReservationXi*>(Xi());
  DeclarerIndexChamps(Xi(), 3, false, {{&d.Extrait, 1, ComparerOctets}});
  DeclarerIndexChamps(Xi(), 4, false, {ChampCardinal(d.Demandeur)});
  DeclarerIndexChamps(Xi(), 5, false, {ChampCardinal(d.Cours)});
  DeclarerIndexChamps(Xi(), 6, false, {ChampCardinal(d.Matiere)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetDemandeReservation, TNetXiVT,
                            TVerificateurRessourceDemandeurDeDemandeReservation, TVerificateurCoursDeDemandeReservation)

namespace {

// The fields the stored and the in-memory records share, copied either way:
// one list, so a field added to both records is carried in both directions.
VT_CHAMPS_COMMUNS(CopierChampsDemande, DureeDemande, DomaineDemande, Effectif, Place, EtatLorsDemande, DateDemande,
                  EtatDemande, DateReponse, UtilisateurReponse)

}  // namespace

IPtr<IResultat> TNetDemandeReservation::EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) {
  // The bytes are copied into a local record, so stocke needs no particular alignment.
  TypeDemandeReservationStocke s;
  std::memcpy(&s, stocke, sizeof s);
  TypeDemandeReservationXi d{};
  IPtr<IResultat> erreur;
  d.Ident = s.Ident;
  TNetXi* ressources = TableDe("RESSOURCE");
  // Each conversion below runs only while erreur is empty, so the first failure is the one
  // returned. xi is written at the very end and stays untouched on failure.
  d.Demandeur = ReferenceVersNumero(ressources, s.IdentRessourceDemandeur, erreur, this);
  if (!erreur) d.Typologie = VersNumero(TableDe("TYPOLOGIECOURS"), s.IdentTypologie, false, erreur, this);
  if (!erreur) d.Matiere = VersNumero(TableDe("MATIERE"), s.IdentMatiere, false, erreur, this);
  if (!erreur) d.Site = VersNumero(TableDe("SITE"), s.IdentSite, false, erreur, this);
  if (!erreur) d.Cours = VersNumero(TableDe("COURS"), s.IdentCours, false, erreur, this);
  if (erreur) return erreur;
  CopierChampsDemande(s, d);
  // Every request read belongs to the extraction shown.
  if (genre == 0) d.Extrait = 1;
  // A new grid changes what Place and DureeDemande mean. This must follow CopierChampsDemande,
  // which brings in the old values that are converted.
  if (Base() && Base()->EstDansEtat(EB_ConstructionNouvelle)) AdapterDemandeALaGrille(d);
  std::memcpy(xi, &d, sizeof d);
  return nullptr;
}

IPtr<IResultat> TNetDemandeReservation::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  // Extrait is not among the fields written: it lives in memory and is set again when the record
  // is read.
  return EcrireParCopie<TypeDemandeReservationXi, TypeDemandeReservationStocke>(
      xi, stocke, [this](auto& d, auto& s, auto& erreur) {
        s.Ident = d.Ident;
        s.IdentRessourceDemandeur = ReferenceVersIdent(TableDe("RESSOURCE"), d.Demandeur, erreur, this);
        if (!erreur) s.IdentTypologie = VersIdent(TableDe("TYPOLOGIECOURS"), d.Typologie, false, erreur, this);
        if (!erreur) s.IdentMatiere = VersIdent(TableDe("MATIERE"), d.Matiere, false, erreur, this);
        if (!erreur) s.IdentSite = VersIdent(TableDe("SITE"), d.Site, false, erreur, this);
        if (!erreur) s.IdentCours = VersIdent(TableDe("COURS"), d.Cours, false, erreur, this);
        CopierChampsDemande(d, s);
      });
}

// The column names here must match those RemplirLigneSQL fills, letter for letter. The reference
// columns are kept in variables because the foreign keys are declared on them at the end.
bool TNetDemandeReservation::StructureSQL(TStructureTable& t) {
  OuvrirTableSQL(t, "VLT_DEMANDERESERVATION");
  auto* demandeur = AjouterColonne<TStructureChampReference>(t, true, "IDENTRESSOURCEDEMANDEUR");
  AjouterColonne<TStructureChampCardinal>(t, false, "DUREEDEMANDE");
  AjouterColonne<TStructureChampDomaine>(t, false, "DOMAINEDEMANDE");
  auto* typologie = AjouterColonne<TStructureChampReference>(t, false, "IDENTTYPOLOGIE");
  auto* matiere = AjouterColonne<TStructureChampReference>(t, false, "IDENTMATIERE");
  AjouterColonne<TStructureChampCardinal>(t, false, "EFFECTIF");
  auto* site = AjouterColonne<TStructureChampReference>(t, false, "IDENTSITE");
  AjouterColonne<TStructureChampCardinal>(t, false, "PLACE");
  // Both states are stored as the texts of TexteEtatLorsDemande and TexteEtatDemande, not as
  // numbers.
  AjouterColonne<TStructureChampChaine>(t, false, "ETATLORSDEMANDE", 50);
  AjouterColonne<TStructureChampDate>(t, false, "DATEDEMANDE");
  AjouterColonne<TStructureChampChaine>(t, false, "ETATDEMANDE", 50);
  AjouterColonne<TStructureChampDate>(t, false, "DATEREPONSE");
  auto* cours = AjouterColonne<TStructureChampReference>(t, false, "IDENTCOURS");
  AjouterCleEtrangere(t, "FK_DEMANDERESRESSDEMANDEUR", demandeur, "RESSOURCE");
  AjouterCleEtrangere(t, "FK_DEMANDERESERVATIONTYPO", typologie, "TYPOLOGIECOURS");
  AjouterCleEtrangere(t, "FK_DEMANDERESERVATIONMATIERE", matiere, "MATIERE");
  AjouterCleEtrangere(t, "FK_DEMANDERESERVATIONSITE", site, "SITE");
  AjouterCleEtrangere(t, "FK_DEMANDERESERVATIONCOURS", cours, "COURS");
  return true;
}

// Works from the stored record, so the references written are idents, as the foreign keys expect,
// and not the numbers used in memory.
void TNetDemandeReservation::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  RemplirLigneIdent<TypeDemandeReservationStocke>(*this, ligne, numeroLigne, [&](const TypeDemandeReservationStocke& s) {
    ValeurCardinal(ligne, "IDENTRESSOURCEDEMANDEUR", s.IdentRessourceDemandeur);
    ValeurCardinal(ligne, "DUREEDEMANDE", s.DureeDemande);
    ValeurDomaine(ligne, "DOMAINEDEMANDE", s.DomaineDemande);
    ValeurCardinal(ligne, "IDENTTYPOLOGIE", s.IdentTypologie);
    ValeurCardinal(ligne, "IDENTMATIERE", s.IdentMatiere);
    ValeurCardinal(ligne, "EFFECTIF", s.Effectif);
    ValeurCardinal(ligne, "IDENTSITE", s.IdentSite);
    ValeurCardinal(ligne, "PLACE", s.Place);
    ValeurTexte(ligne, "ETATLORSDEMANDE", TexteEtatLorsDemande(s.EtatLorsDemande));
    ValeurReel(ligne, "DATEDEMANDE", s.DateDemande);
    ValeurTexte(ligne, "ETATDEMANDE", TexteEtatDemande(s.EtatDemande));
    ValeurReel(ligne, "DATEREPONSE", s.DateReponse);
    ValeurCardinal(ligne, "IDENTCOURS", s.IdentCours);
  });
}

// Converts length and place from the previous grid to the present one. With 2 places an hour and
// 20 a day before, 4 and 40 now, a length of 3 becomes 6. Place 45 is day index 2, offset 5; the
// offset becomes 10, and if RangJourOuvre gives 2 the new place is 10 + 2 * 40 = 90.
void AdapterDemandeALaGrille(TypeDemandeReservationXi& d) {
  // The old values are raised to at least 1 because they are divisors; the 64-bit type keeps the
  // products below from overflowing.
  const uint64_t pph = PlacesParHeure(), ancienPph = std::max<uint32_t>(PlacesParHeureAncienneGrille(), 1);
  const uint32_t ppj = PlacesParJour(), ancienPpj = std::max<uint32_t>(PlacesParJourAncienneGrille(), 1);
  uint64_t duree = uint64_t(d.DureeDemande) * pph / ancienPph;
  // A coarser grid can round a short request down to nothing: 1 place at 4 an hour, moved to 2 an
  // hour, gives 1 * 2 / 4 = 0. It is kept at one place, and a long one is cut to a full day.
  if (duree == 0) duree = 1;
  if (duree > ppj) duree = ppj;
  d.DureeDemande = uint32_t(duree);
  // A request with no place has just its length to convert.
  if (d.Place == PlaceAucune) return;
  // The index counts working days of the old grid. It is turned into a day first, since the same
  // index may be another day once the working days change.
  const int32_t jour = JoursOuvresAncienneGrille().JourDIndice(d.Place / ancienPpj);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  // The day is no longer worked: the request is kept but loses its place.
  if (!ouvres.EstJourOuvre(jour)) {
    d.Place = PlaceAucune;
    return;
  }
  const uint64_t placeJour = uint64_t(d.Place % ancienPpj) * pph / ancienPph;
  // The last place taken must fall in the same day. With 40 places a day, offset 34 and length 6
  // end at 39 and fit; offset 36 would end at 41, so the request loses its place.
  if (placeJour + duree - 1 < ppj)
    d.Place = uint32_t(placeJour + uint64_t(ouvres.RangJourOuvre(jour, 1)) * ppj);
  else
    d.Place = PlaceAucune;
}

// ---- Recipients ------------------------------------------------------------------------------

void TNetDemandeReservationDestinataire::DeclarerIndex() {
  auto& d = *static_cast<TypeDestinataireXi*>(Xi());
  DeclarerIndexChamps(Xi(), 3, false, {ChampCardinal(d.Demande)});
  // Unique on the pair, so a recipient is attached once to a request. The recipient comes first in
  // the key, which also lets ListerDemandesDuDestinataire walk all the requests of one recipient.
  DeclarerIndexChamps(Xi(), 4, true,
                      {{&d.Administre, sizeof(TypeAdministre), ComparerAdministres}, ChampCardinal(d.Demande)});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetDemandeReservationDestinataire, TNetXiVT, TVerificateurDemandeDeDemandeDestinataire)

constexpr TypeReferenceLien<TypeDestinataireStocke, TypeDestinataireXi> ReferencesDestinataire[] = {
    {&TypeDestinataireStocke::IdentDemande, &TypeDestinataireXi::Demande, "DEMRESERVATION"}};

VT_DEFINIR_CONVERSIONS_ADMINISTRE(TNetDemandeReservationDestinataire, ReferencesDestinataire)

// ---- Verifiers -------------------------------------------------------------------------------

VT_VERIFIER_LIEN(TVerificateurRessourceDemandeurDeDemandeReservation, TNetDemandeReservation,
                 &TypeDemandeReservationXi::Demandeur, "RESSOURCE",
                 SupDemandeReservation_RS_NumeroRessourceDemandeurIncorrect)

VT_VERIFIER_LIEN_FACULTATIF(TVerificateurCoursDeDemandeReservation, TNetDemandeReservation,
                            &TypeDemandeReservationXi::Cours, "COURS", SupDemandeReservation_RS_NumeroCoursIncorrect)

void TVerificateurCoursDeDemandeReservation::CorrigerArticle(void* xi) {
  // 0 is how a request without a course is held, so clearing the link keeps the rest of the
  // request.
  static_cast<TypeDemandeReservationXi*>(xi)->Cours = 0;
}

VT_VERIFIER_LIEN(TVerificateurDemandeDeDemandeDestinataire, TNetDemandeReservationDestinataire,
                 &TypeDestinataireXi::Demande, "DEMRESERVATION", SupDemandeReservation_RS_NumeroDemandeReservationIncorrect)

void EnregistrerTablesDemandesReservation() {
  EnregistrerClasseTable("DEMRESERVATION", TNetDemandeReservation::ReferenceClasse(), &XiDemandeReservation);
  // A subject a request asks for stays.
  EnregistrerReferencant("DEMRESERVATION", [](std::string_view reference, uint32_t numero) {
    // References to other tables answer false here: among them, the subject alone is held back by
    // a request.
    return reference == "MATIERE" && ExisteAvecMatiere(numero);
  });
  EnregistrerClasseTable("DEMRESERVATIONDESTINATAIRE", TNetDemandeReservationDestinataire::ReferenceClasse(),
                         &XiDemandeReservationDestinataire);
}

// ---- Routines --------------------------------------------------------------------------------

void InitialiserDemandeReservation(TypeDemandeReservationXi& d) {
  // Clears the whole record, padding included, so references not set by the caller are 0, meaning
  // none.
  std::memset(static_cast<void*>(&d), 0, sizeof d);
  d.EtatDemande = uint8_t(TypeEtatDemandeReservation::tdrDemandeAttente);
  d.DateDemande = Maintenant();
  d.Extrait = 1;
}

bool LireDemandeReservation(uint32_t numero, TypeDemandeReservationXi& d) {
  return LireEnregistrement(XiDemandeReservation, numero, &d, sizeof d);
}

bool ExisteDemandeReservation(uint32_t numero) { return XiDemandeReservation && XiExiste(XiDemandeReservation, numero); }

namespace {
template <class F>
void ParcourirDemandes(F&& f) {
  // d is one buffer, overwritten at each step: f has to copy what it wants to keep.
  if (!XiDemandeReservation) return;
  TypeCurseurXi curseur;
  XiCurseurPremier(curseur, XiDemandeReservation, 1);
  TypeDemandeReservationXi d;
  while (XiCurseurSuivantLire(curseur, &d)) f(curseur.article, d);
}
// True when the two masks share at least one week; an empty mask meets nothing.
bool Rencontre(uint64_t a, uint64_t b) { return (a & b & MasqueDemandes) != 0; }
}  // namespace

// An empty set of states or an empty week mask gives an empty list, not an unfiltered one.
std::vector<uint32_t> ListerDemandesSelonExtraction(uint8_t extrait, TypeEnsembleEtats etats, uint64_t semaines) {
  std::vector<uint32_t> v;
  ParcourirDemandes([&](uint32_t n, const TypeDemandeReservationXi& d) {
    if (d.Extrait == extrait && Rencontre(d.DomaineDemande, semaines) && DansEnsemble(etats, d.EtatDemande))
      v.push_back(n);
  });
  TrierSansDoublons(v);
  return v;
}

// Joins the requests marked 1 and those marked 0, so the extraction mark does not narrow the
// result.
std::vector<uint32_t> ListerDemandesDuDomaine(TypeEnsembleEtats etats, uint64_t semaines) {
  std::vector<uint32_t> v = ListerDemandesSelonExtraction(1, etats, semaines);
  const std::vector<uint32_t> w = ListerDemandesSelonExtraction(0, etats, semaines);
  v.insert(v.end(), w.begin(), w.end());
  TrierSansDoublons(v);
  return v;
}

// Takes the day from the place and the week from the end of the whole domain, even if the caller
// looks at fewer weeks.
double DernierJourDemande(const TypeDemandeReservationXi& d) {
  const int32_t jour = TTempsVT::JoursOuvres().JourDeLaPlace(d.Place);
  const int32_t semaine = DerniereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande));
  return TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate());
}

std::vector<uint32_t> ListerDemandesEchues(TypeEnsembleEtats etats, uint64_t semaines, double date) {
  std::vector<uint32_t> v;
  ParcourirDemandes([&](uint32_t n, const TypeDemandeReservationXi& d) {
    // The comparison is strict: a request whose last day is the given date is not yet listed. The
    // week test comes before it, so DernierJourDemande gets a domain with at least one week.
    if (DansEnsemble(etats, d.EtatDemande) && Rencontre(d.DomaineDemande, semaines) && DernierJourDemande(d) < date)
      v.push_back(n);
  });
  TrierSansDoublons(v);
  return v;
}

std::vector<uint32_t> ListerDemandesDesDestinataires(const std::vector<TypeAdministre>& items, uint8_t extrait,
                                                     TypeEnsembleEtats etats, uint64_t semaines, double date) {
  std::vector<uint32_t> v;
  if (etats == 0) return v;
  // One request can be reached through several recipients; the final sort leaves it once.
  for (const TypeAdministre& item : items)
    for (uint32_t n : ListerDemandesDuDestinataire(item)) {
      TypeDemandeReservationXi d;
      if (!LireDemandeReservation(n, d)) continue;
      if (!DansEnsemble(etats, d.EtatDemande) || !Rencontre(d.DomaineDemande, semaines) || d.Extrait != extrait) continue;
      // A date of 0 means no limit; any other keeps the requests whose last day is before it, as
      // in ListerDemandesEchues.
      if (date != 0 && !(DernierJourDemande(d) < date)) continue;
      v.push_back(n);
    }
  TrierSansDoublons(v);
  return v;
}

// The state is tested before the login, so even an administrator cannot answer a request that is
// no longer waiting. Others must be named as a recipient, by their own name or through their
// group.
bool PeutRepondre(uint32_t demande, const TypeLoginCrypte& login) {
  TypeDemandeReservationXi d;
  if (!LireDemandeReservation(demande, d)) return false;
  if (d.EtatDemande != uint8_t(TypeEtatDemandeReservation::tdrDemandeAttente)) return false;
  if (LoginEstAdministrateur(login)) return true;
  // The mask 0b11 keeps the recipients of kinds 0 and 1.
  const std::vector<std::string> noms = ListerNomsDestinataires(demande, 0b11);
  const std::string nom = LoginCrypteVersChaine(login);
  auto dans = [&](const std::string& n) {
    // Names are compared without regard to case.
    return std::any_of(noms.begin(), noms.end(),
                       [&](const std::string& m) { return ComparerChainesSansCasse(m, n) == 0; });
  };
  if (dans(nom)) return true;
  // The group is looked up under the current profile, so the answer can change with it. A login
  // without a group gives an empty name, which must not be compared.
  const std::string groupe = NomGroupeUtilisateurDeLogin(login, NumeroProfilCourant());
  return !groupe.empty() && dans(groupe);
}

// One request the login may answer is enough; an empty list gives false.
bool PeutRepondreAUneDemande(const std::vector<uint32_t>& demandes, const TypeLoginCrypte& login) {
  return std::any_of(demandes.begin(), demandes.end(), [&](uint32_t n) { return PeutRepondre(n, login); });
}

// The whole record is read and written back, so the other fields keep their values; an unknown
// number is ignored.
void ModifierExtraction(uint32_t demande, uint8_t valeur) {
  TypeDemandeReservationXi d;
  if (!LireDemandeReservation(demande, d)) return;
  d.Extrait = valeur;
  // In memory only: no command is recorded.
  XiModifierArticle(XiDemandeReservation, demande, &d);
}

uint32_t NombreDemandesEnAttente(const std::vector<uint32_t>& demandes, bool toutes, bool sansCours) {
  uint32_t n = 0;
  for (uint32_t numero : demandes) {
    TypeDemandeReservationXi d;
    if (!LireDemandeReservation(numero, d) || d.EtatDemande != uint8_t(TypeEtatDemandeReservation::tdrDemandeAttente))
      continue;
    // toutes takes precedence over sansCours. For three waiting requests, one of them with a
    // course, toutes gives 3, sansCours alone gives 2 and neither gives 0.
    if ((sansCours && d.Cours == 0) || toutes) ++n;
  }
  return n;
}

// Requests without a course are left out, and a course shared by several requests is listed once.
std::vector<uint32_t> ListerCoursDesDemandes(const std::vector<uint32_t>& demandes) {
  std::vector<uint32_t> v;
  for (uint32_t n : demandes)
    if (uint32_t c = CoursDeLaDemande(n)) v.push_back(c);
  TrierSansDoublons(v);
  return v;
}

// 0 stands both for a request without a course and for a request that does not exist.
uint32_t CoursDeLaDemande(uint32_t demande) {
  TypeDemandeReservationXi d;
  return LireDemandeReservation(demande, d) ? d.Cours : 0;
}

uint32_t DemandeDuCours(uint32_t cours) {
  return ArticleDeValeur(XiDemandeReservation, 5, &TypeDemandeReservationXi::Cours, cours);
}

int32_t PremiereSemaineDemande(uint32_t demande) {
  TypeDemandeReservationXi d;
  // The empty domain is ruled out first, so PremiereSemaineDomaine has a week to find; 0 tells the
  // caller there is none.
  if (!LireDemandeReservation(demande, d) || (d.DomaineDemande & MasqueDemandes) == 0) return 0;
  return PremiereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande));
}

std::vector<uint32_t> ListerDemandeurs(const std::vector<uint32_t>& demandes) {
  std::vector<uint32_t> v;
  for (uint32_t n : demandes) {
    TypeDemandeReservationXi d;
    if (LireDemandeReservation(n, d)) v.push_back(d.Demandeur);
  }
  TrierSansDoublons(v);
  return v;
}

// The answer EnregistrerTablesDemandesReservation gives when asked whether a subject is still in
// use.
bool ExisteAvecMatiere(uint32_t matiere) {
  return ValeurNommee(XiDemandeReservation, 6, &TypeDemandeReservationXi::Matiere, matiere);
}

std::string TexteEtatLorsDemande(uint8_t valeur) {
  switch (valeur) {
    case 0: return "eld_Libre";
    case 1: return "eld_Problemes";
    default: return {};
  }
}

// These texts are what the ETATDEMANDE column receives, so changing one changes the data written.
// A value outside 0 to 3 gives an empty text.
std::string TexteEtatDemande(uint8_t valeur) {
  switch (valeur) {
    case 0: return "tdrDemandeAttente";
    case 1: return "tdrDemandeAnnulee";
    case 2: return "tdrDemandeValidee";
    case 3: return "tdrDemandeRefusee";
    default: return {};
  }
}

std::vector<uint32_t> ListerDestinatairesDeLaDemande(uint32_t demande, uint8_t genres) {
  std::vector<uint32_t> v;
  TypeDestinataireXi cle{};
  cle.Demande = demande;
  // Index 3 groups the recipients by request, so the walk ends at the first record of another
  // request. A recipient of a kind not asked for is skipped without ending it.
  ParcourirIndex(XiDemandeReservationDestinataire, 3, &cle, [&](const TypeDestinataireXi& d, uint32_t n) {
    if (d.Demande != demande) return false;
    if (DansEnsemble(genres, uint8_t(d.Administre.genre))) v.push_back(n);
    return true;
  });
  TrierSansDoublons(v);
  return v;
}

std::vector<uint32_t> ListerDemandesDuDestinataire(const TypeAdministre& item) {
  std::vector<uint32_t> v;
  TypeDestinataireXi cle{};
  // Demande stays 0 in the key, the lowest value, so the walk starts ahead of the recipient's
  // first request and stops when the recipient changes.
  cle.Administre = item;
  ParcourirIndex(XiDemandeReservationDestinataire, 4, &cle, [&](const TypeDestinataireXi& d, uint32_t) {
    if (ComparerAdministres(&d.Administre, &item) != 0) return false;
    v.push_back(d.Demande);
    return true;
  });
  TrierSansDoublons(v);
  return v;
}

// The names follow the order of the recipients' record numbers, not the alphabet, and equal names
// are not merged.
std::vector<std::string> ListerNomsDestinataires(uint32_t demande, uint8_t genres) {
  std::vector<std::string> noms;
  for (uint32_t n : ListerDestinatairesDeLaDemande(demande, genres)) {
    TypeDestinataireXi d{};
    if (LireEnregistrement(XiDemandeReservationDestinataire, n, &d, sizeof d)) noms.push_back(d.Administre.EnChaine());
  }
  return noms;
}

// Both parts of the unique index 4 are set, so at most one record matches; 0 means that this
// recipient is not attached to the request.
uint32_t NumeroDestinataire(uint32_t demande, const TypeAdministre& item) {
  if (!XiDemandeReservationDestinataire) return 0;
  TypeDestinataireXi cle{};
  cle.Demande = demande;
  cle.Administre = item;
  return XiTrouverEgal(XiDemandeReservationDestinataire, 4, &cle);
}

}  // namespace vt

#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/TableRessources.h"

namespace vt {

void ModifierExtractionTableau(const std::vector<uint32_t>& demandes, uint8_t valeur) {
  for (uint32_t n : demandes) ModifierExtraction(n, valeur);
}

namespace {
TypeLoginCrypte LoginProprietaire(const TypeRessourceXi& r) { return r.proprietaire.NomProtege(); }
}  // namespace

// Adds to the two sets without clearing them, so calls can be chained; the result is true as soon
// as either set holds a name, even one put there before the call.
bool DestinatairesDesSalles(const std::vector<uint32_t>& ressources, std::set<std::string>& groupes,
                            std::set<std::string>& utilisateurs) {
  for (uint32_t n : ressources) {
    TypeRessourceXi r{};
    if (!XiRessource || !XiLireDans(XiRessource, n, &r)) continue;
    // A resource that is not a room, or a room with free access, brings in its owner's group
    // alone. The kind is tested first, so r.salle is read for rooms only.
    if (r.genre != TypeGenreRessource::Salle || r.salle.protection == uint32_t(TypeProtectionAcces::AccesLibre)) {
      const std::string groupe = NomGroupeUtilisateurDeLogin(LoginProprietaire(r), NumeroProfilCourant());
      if (!groupe.empty()) groupes.insert(groupe);
      continue;
    }
    // A protected room brings in the groups and users authorised on it, and its owner by name
    // rather than through the group.
    for (const std::string& g : ListerNomsAutorises(n, TypeGenreAdministre::Grp)) groupes.insert(g);
    for (const std::string& u : ListerNomsAutorises(n, TypeGenreAdministre::User)) utilisateurs.insert(u);
    const std::string proprietaire = r.proprietaire.EnChaine();
    if (!proprietaire.empty()) utilisateurs.insert(proprietaire);
  }
  return !groupes.empty() || !utilisateurs.empty();
}

bool DestinatairesDuDemandeur(uint32_t demandeur, std::set<std::string>& groupes, std::set<std::string>& utilisateurs) {
  TypeRessourceXi r{};
  if (XiRessource && XiLireDans(XiRessource, demandeur, &r)) {
    const std::string groupe = NomGroupeUtilisateurDeLogin(LoginProprietaire(r), NumeroProfilCourant());
    if (!groupe.empty()) groupes.insert(groupe);
  }
  // The administration group is a last resort, taken when both sets are still empty. Names the
  // caller already gathered, for example with DestinatairesDesSalles, are enough to prevent it.
  if (groupes.empty() && utilisateurs.empty() && XiGroupesUtilisateurs) {
    // The search changes the current group, so the group is copied beforehand and found again by
    // its number afterwards. The name must be read between the two, while the group found is still
    // current.
    const TypeGroupeUtilisateurs avant = *XiGroupesUtilisateurs;
    if (ChercherPremierGroupeAdministration()) groupes.insert(XiGroupesUtilisateurs->Nom.Texte());
    if (avant.Numero) ChercherGroupeUtilisateursParNumero(avant.Numero);
  }
  return !groupes.empty() || !utilisateurs.empty();
}

}  // namespace vt
