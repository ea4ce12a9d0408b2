/*
 * Holds the resource table, where teachers, groups, classes, TD, options and rooms share one
 * record and the genre tells which fields count. Stored records, current or older, are converted
 * to the in-memory form with their references turned from IDENT or position into record numbers,
 * and saving turns them back into IDENT. Missing default resources are made once the table is
 * read. Values owned by other layers come through the functions of PortTable(), each tested before
 * use. The global XiRessource is both the table's handle and its current record, so searches
 * through it overwrite that record.
 */
#include "data/ressources/TableRessources.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "base/product/RegistresProduit.h"
#include "data/commun/CopieChamps.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/ressources/AccesRessources.h"
#include "base/temps/Grille.h"
#include "data/civilites/SupCivilite.h"
#include "data/commun/PortsTables.h"
#include "data/statuts/SupStatut.h"
#include "data/ressources/Curseurs.h"
#include "database/formats/StructuresSQL.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/NetBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// Doubles as handle and record buffer. It is null while there is no table, which is why the
// routines below test it before reading through it.
TypeRessourceXi* XiRessource = nullptr;

VT_PORT_INSTALLE(TypePortRessources, PortTable, InstallerPortRessources)

namespace {

// Calls an optional port function, or gives the default when it is not installed. The default's
// type is taken from the function's result and not deduced, so a literal such as 0u converts to
// whatever the port returns.
template <class F, class... A>
auto Appeler(const F& f, decltype(f(std::declval<A>()...)) defaut, A... a) {
  return f ? f(a...) : defaut;
}

// Reads a field at a byte offset of an older record. A negative offset marks a field that the
// layout lacks and gives zero. The copy through memcpy is needed because offsets such as 133 or
// 141 are not aligned for a 32-bit read.
template <class T>
T Lu(const uint8_t* octets, int32_t decalage) {
  T v{};
  if (decalage >= 0) std::memcpy(&v, octets + decalage, sizeof v);
  return v;
}

// A short string of an older layout, copied with the current width's truncation.
template <unsigned N>
void CopierChaine(TypeChaineCourte<N>& cible, const uint8_t* octets, int32_t decalage) {
  cible = TypeChaineCourte<N>{};
  if (decalage < 0) return;
  // Copies the width of the target, whatever the old field's width was, so the bytes after the
  // text may belong to the next field. The length is therefore capped first and the tail cleared:
  // with N = 4, a length of 6 becomes 4, and a length of 2 leaves the last two characters zero.
  std::memcpy(&cible, octets + decalage, sizeof cible);
  if (cible.longueur > N) cible.longueur = uint8_t(N);
  std::memset(cible.caracteres + cible.longueur, 0, N - cible.longueur);
}


}  // namespace

// The defaults that the reference tables give when no layer says otherwise.
uint32_t CiviliteDefaut() {
  return PortTable().CiviliteParDefaut ? PortTable().CiviliteParDefaut() : NumeroCiviliteVide();
}
uint32_t StatutLePlusProche() {
  return PortTable().StatutLePlusProche ? PortTable().StatutLePlusProche() : ChercherStatutDeRapport(4887.0);
}
uint32_t StatutDefaut() {
  return PortTable().StatutParDefaut ? PortTable().StatutParDefaut() : NumeroStatutParDefaut();
}
// The port answers for everything when it is installed. Otherwise the status record is read into a
// local copy, and q is left as it was when there is no status table, the number is 0 or the read
// fails.
bool QuotitesDuStatut(uint32_t statut, TypeQuotitesStatut& q) {
  if (PortTable().QuotitesStatut) return PortTable().QuotitesStatut(statut, q);
  TypeStatutProfesseurXi s{};
  if (!XiStatutProfesseur || statut == 0 || !XiLireDans(XiStatutProfesseur, statut, &s)) return false;
  q.quotite = s.Quotite;
  q.t1 = s.T1;
  q.t1MaxHebdo = s.MaxT1ParSemaine;
  q.t1MaxCycle = s.MaxT1ParCycle;
  q.t2Forfait = s.T2Forfait;
  return true;
}

const TypePortRessources& PortRessources() { return PortTable(); }

TypeDomaineHebdomadaire TypeRessourceXi::Domaine() const {
  TypeDomaineHebdomadaire d;
  // The domain proper is 7 bytes, while the field in the record has 8.
  std::memcpy(d.octets, domaineModifie, 7);
  return d;
}
void TypeRessourceXi::DefinirDomaine(const TypeDomaineHebdomadaire& domaine) {
  // Clears the eighth byte too, since the copy that follows covers only seven and all eight are
  // saved and exported.
  std::memset(domaineModifie, 0, sizeof domaineModifie);
  std::memcpy(domaineModifie, domaine.octets, 7);
}

// Both outputs are written only on success. A number that cannot be read and a resource of another
// genre are refused alike, because statut and quotiteService have a meaning for teachers only.
bool LireProfesseurPourStatuts(uint32_t professeur, uint32_t& statut, int32_t& apport) {
  TypeRessourceXi r{};
  if (!XiRessource || !XiLireDans(XiRessource, professeur, &r) || r.genre != TypeGenreRessource::Professeur)
    return false;
  statut = r.prof.statut;
  apport = r.prof.quotiteService;
  return true;
}

// Tells whether some resource uses the given article of another table, by reading the resources
// one after the other. A table name outside the six below matches nothing, so the answer is false
// after a full pass.
bool RessourceReferenceArticle(std::string_view reference, uint32_t numero) {
  if (!XiRessource || numero == 0) return false;
  bool trouve = false;
  ParcourirIndex<TypeRessourceXi>(XiRessource, IR_Creation, nullptr, [&](const TypeRessourceXi& r, uint32_t) {
    // The genre is tested before a field of prof, salle or groupe is looked at. Everything that is
    // neither teacher nor room counts as a group here, so classes, TD and options are covered for
    // calendars and cursus.
    const bool prof = r.genre == TypeGenreRessource::Professeur, salle = r.genre == TypeGenreRessource::Salle;
    const bool groupe = !prof && !salle;
    trouve = (reference == "CIVILITE" && prof && r.prof.civilite == numero) ||
             (reference == "STATUTPROFESSEUR" && prof && r.prof.statut == numero) ||
             (reference == "LIEU" && prof && r.lieu == numero) ||
             (reference == "SITE" && salle && r.salle.site == numero) ||
             (reference == "CALENDRIER" && groupe && r.groupe.calendrier == numero) ||
             (reference == "CURSUS" && groupe && r.groupe.cursus == numero);
    // Returning false ends the walk, so the first match is enough and trouve is not overwritten by
    // a later record.
    return !trouve;
  });
  return trouve;
}

// ---- Texts ------------------------------------------------------------------------

std::string TexteGenreRessource(uint8_t genre) {
  // Indexed by the numeric value of the genre, so the order must follow TypeGenreRessource. The
  // texts are written to the GENRE column; a value of 6 or more gives an empty text.
  static const char* const textes[] = {"Professeur", "Groupe", "Classe", "TD", "Option", "Salle"};
  return genre < 6 ? textes[genre] : "";
}
std::string TexteModeCalculHS(uint8_t mode) {
  return mode == 0 ? "AvecT3Min" : mode == 1 ? "CalculReel" : "";
}
std::string TexteProtectionAcces(uint8_t protection) {
  return protection == 0 ? "AccesLibre" : protection == 1 ? "AccesProtege" : "";
}

// ---- The table ---------------------------------------------------------------------

VT_DEFINIR_TABLE_LECTEURS(TNetRessource, {{4, 0, 3}, &ClasseLecteur<TNetRessourceAvant4_0_2>},
                                         {{4, 0, 6}, &ClasseLecteur<TNetRessourceAvant4_0_5>},
                                         {{4, 0, 9}, &ClasseLecteur<TNetRessourceAvant4_0_9>},
                                         {{4, 0, 99}, &ClasseLecteur<TNetRessourceAvant4_0_99>},
                                         {{5, 0, 99}, &ClasseLecteur<TNetRessourceAvant5_0_99>},
                                         {{6, 0, 99}, &ClasseLecteur<TNetRessourceAvant7_0_0>},
                                         {{7, 0, 2}, &ClasseLecteur<TNetRessourceAvant7_0_2>})

VT_VIDER_AVEC_VERIFICATEURS(TNetRessource, TNetXiVT, TVerificateurSiteDeSalle)

void TNetRessource::DeclarerIndex() {
  void* xi = Xi();
  // The keys are addresses of fields inside the table's own record buffer, so r has to be a
  // reference to it.
  const auto& r = *static_cast<TypeRessourceXi*>(xi);
  // The only unique index of the table: within one genre and partition, two resources may share a
  // name but not the name, first name and code together.
  DeclarerIndexChamps(xi, 3, true,
                      {{&r.genre, 1, ComparerByte}, {&r.identPartition, 4, ComparerInteger}, ChampTexte(r.nom),
                       ChampTexte(r.prenom), ChampTexte(r.code)});
  DeclarerIndexChamps(xi, 4, false,
                      {{&r.genre, 1, ComparerByte}, {&r.identPartition, 4, ComparerInteger}, ChampTexte(r.code),
                       ChampTexte(r.nom)});
  DeclarerIndexChamps(xi, 5, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.prenom), ChampTexte(r.nom)});
  DeclarerIndexChamps(xi, 6, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.email)});
  DeclarerIndexChamps(xi, 7, false, {ChampCardinal(r.identPartition), ChampTexte(r.nom)});
  DeclarerIndexChamps(xi, 8, false, {ChampTexte(r.nom)});
  DeclarerIndexChamps(xi, 9, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.nom)});
  DeclarerIndexChamps(xi, 10, false,
                      {{&r.genre, 1, ComparerByte}, ChampTexte(r.nom), ChampTexte(r.code),
                       {&r.identPartition, 4, ComparerInteger}});
  DeclarerIndexChamps(xi, 11, false, {{&r.genre, 1, ComparerByte}, {&r.ident, 4, ComparerInteger}});
  DeclarerIndexChamps(xi, 12, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.code)});
  DeclarerIndexChamps(xi, 13, false, {ChampTexte(r.identifiant)});
  DeclarerIndexChamps(xi, 14, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.identifiant)});
  DeclarerIndexChamps(xi, 15, false, {{&r.proprietaire, sizeof r.proprietaire, ComparerReferencesUtilisateurs}});
  DeclarerIndexChamps(xi, 16, false, {{&r.genre, 1, ComparerByte}, ChampTexte(r.salle.emailResponsable)});
}

// With the table present the IDENT becomes a record number under the rule given. Without it, an
// IDENT of 0 becomes the default if zeroManquant says that zero counts as missing, and any other
// value passes through: 57 stays 57.
uint32_t TNetRessource::ReferenceDepuisIdent(std::string_view table, uint32_t ident, const TypeRegleReference& regle,
                                             IPtr<IResultat>& erreur) {
  if (TNetXi* t = TableDeBase(Base(), table))
    return t->ConvertirIdentEnNumero(ident, regle.zeroManquant, regle.defaut, regle.tolerant, erreur, this);
  // A table that this base does not hold yet: the IDENT is kept as it is,
  // and written back unchanged, so that saving loses nothing of it.
  return ident == 0 && regle.zeroManquant ? regle.defaut : ident;
}

uint32_t TNetRessource::ReferenceDepuisPosition(std::string_view table, uint32_t position,
                                                const TypeRegleReference& regle, IPtr<IResultat>& erreur) {
  if (auto* t = dynamic_cast<TNetXiVT*>(TableDeBase(Base(), table))) {
    // ErreursConversion is shared by the conversions of this table. It is set aside and emptied so
    // that whatever it holds after ResoudrePosition comes from this call alone; that error is
    // chained under erreur, and the former value is put back.
    IPtr<IResultat> avant = ErreursConversion;
    ErreursConversion = nullptr;
    uint32_t n = t->ResoudrePosition(position, regle.zeroManquant, regle.defaut, regle.tolerant, this);
    if (ErreursConversion) ChainerSous(ErreursConversion.get(), erreur, Nom());
    ErreursConversion = avant;
    return n;
  }
  // A position has no meaning without its table: the default.
  return position == 0 && !regle.zeroManquant ? 0 : regle.defaut;
}

// The way back for ReferenceDepuisIdent. Zero means no reference and stays zero without asking the
// table.
uint32_t TNetRessource::ReferenceVersIdent(std::string_view table, uint32_t numero, IPtr<IResultat>& erreur) {
  if (numero == 0) return 0;
  if (TNetXi* t = TableDeBase(Base(), table)) return t->ConvertirNumeroEnIdent(numero, false, 0, false, erreur, this);
  // The IDENT kept while the table was missing.
  return numero;
}

void AjusterLimitesSelonGrille(TypeRessourceXi& r, const TypeGrilleConversion& g) {
  // A grid of the file without places per hour cannot be converted from:
  // the limits are only capped. The products run on 64 bits, so a large
  // limit never wraps.
  auto convertir = [&g](uint32_t valeur, uint32_t plafond) -> uint32_t {
    uint64_t v = valeur;
    // Multiplies before dividing, so that the rounding happens once. A limit of 3 places, from 2
    // places per hour to 4, gives 3 * 4 / 2 = 6; dividing first would give 4. What does not divide
    // evenly is rounded down.
    if (g.placesParHeureFichier != 0) v = v * g.placesParHeure / g.placesParHeureFichier;
    // A ceiling of 0 means that there is none, and the value is then bounded by the 32-bit range
    // alone.
    if (plafond != 0) v = std::min<uint64_t>(v, plafond);
    return uint32_t(std::min<uint64_t>(v, UINT32_MAX));
  };
  r.maxHeuresJour = convertir(r.maxHeuresJour, g.placesParJour);
  r.maxHeuresHebdo = convertir(r.maxHeuresHebdo, g.placesParSemaine);
  if (r.genre == TypeGenreRessource::Professeur) {
    // Both sides are widened to 64 bits because one is signed and the other is not. With 5 working
    // days the limits become at most 5 days and 10 half-days. Unlike the ceilings above, a count
    // of 0 is applied as it is and brings both limits to 0.
    r.joursParSemaineMaximum = std::min<int64_t>(r.joursParSemaineMaximum, g.joursOuvres);
    r.demiJoursParSemaineMaximum = std::min<int64_t>(r.demiJoursParSemaineMaximum, 2 * int64_t(g.joursOuvres));
  }
}

void TNetRessource::AjusterSiConversionGrille(TypeRessourceXi& r) {
  // Only a base being converted into another grid is rescaled; the grid is
  // the base's checked one.
  if (!Base() || !Base()->EstDansEtat(EB_ConstructionNouvelle)) return;
  TypeGrilleConversion grille;
  grille.placesParHeure = PlacesParHeure();
  grille.placesParHeureFichier = PlacesParHeureAncienneGrille();
  grille.placesParJour = PlacesParJour();
  grille.placesParSemaine = NombrePlaces();
  // The count is signed. It is raised to 0 before the cast, since a negative number would turn
  // into a huge unsigned one and lift the limits on days.
  grille.joursOuvres = uint32_t(std::max(TTempsVT::JoursOuvres().Nombre(), 0));
  AjusterLimitesSelonGrille(r, grille);
}

namespace {

// The fields the stored and the in-memory resource share, copied either way:
// one list each, so a field added to both records is carried both ways. A
// teacher's quotas sit apart in memory and flat in the stored record.
VT_CHAMPS_COMMUNS(CopierChampsRessource, ident, identifiant, nom, code, effectifSaisi, effectifCalcule, genre,
                  estPublie, maxHeuresJour, maxHeuresHebdo, identPartition)

VT_CHAMPS_COMMUNS(CopierQuotites, quotiteService, quotiteT1, quotiteT1MaxHebdo, quotiteT1MaxCycle, quotiteT2, quotiteT3,
                  nombreMoisDeTravail, quotiteMensuelle, modeCalculHS)

VT_CHAMPS_COMMUNS(CopierChampsProfesseur, motDePasse, email, nomJF, adresse1, adresse2, codePostal, telephoneFixe,
                  telephonePortableIndicatif, telephonePortableNumero, infoNaissanceDate, joursParAnMaximum,
                  joursParSemaineMaximum, demiJoursParSemaineMaximum, avecReceptionSMS)

}  // namespace

// Converts a stored record of the current layout. The shared fields come first, then those of the
// genre. A reference that fails adds to erreur without stopping the work, so the record is filled
// to the end and the caller receives the error, or null, with it.
IPtr<IResultat> TNetRessource::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  const auto& s = *static_cast<const TypeRessourceStockee*>(stocke);
  auto& r = *static_cast<TypeRessourceXi*>(xi);
  IPtr<IResultat> erreur;
  CopierChampsRessource(s, r);
  std::memcpy(r.domaineModifie, s.domaineModifie, 8);
  // Kept for a TD only; for the other genres the stored value is dropped and the field set to 0.
  r.horsEnseignement = s.genre == TypeGenreRessource::TD ? s.horsEnseignement : 0;
  r.proprietaire.AffecterNomProtege(s.proprietaire);
  r.prenom = s.prenom;
  if (s.genre == TypeGenreRessource::Professeur) {
    CopierQuotites(s, r.prof);
    CopierChampsProfesseur(s, r);
    // Fetched once here and used as the default if the teacher's civility is absent.
    const uint32_t civ = CiviliteDefaut();
    r.lieu = ReferenceDepuisIdent("LIEU", s.identLieu, {false, 0, true}, erreur);
    r.prof.civilite = ReferenceDepuisIdent("CIVILITE", s.identCivilite, {true, civ, true}, erreur);
    r.prof.statut =
        ReferenceDepuisIdent("STATUTPROFESSEUR", s.identStatut, {false, StatutLePlusProche(), true},
                             erreur);
  } else if (s.genre == TypeGenreRessource::Salle) {
    r.salle.nombreSalles = s.nombreSalles;
    r.salle.protection = uint32_t(s.protection);
    r.salle.DefinirEmailResponsable(s.emailResponsable);
    // The site is the one reference of this method that is converted with tolerant off. A stored 0
    // is replaced by the default, which is also 0, and so remains without a site.
    r.salle.site = ReferenceDepuisIdent("SITE", s.identSite, {true, 0, false}, erreur);
  } else {
    r.groupe.liensSelonEleves = s.liensSelonEleves;
    // The default calendar of a group is article 1, as for courses.
    r.groupe.calendrier = ReferenceDepuisIdent("CALENDRIER", s.identCalendrier, {true, 1, true}, erreur);
    r.groupe.cursus = ReferenceDepuisIdent("CURSUS", s.identCursus, {false, 0, true}, erreur);
  }
  // Comes last because it rescales limits already copied and depends on the genre. It does nothing
  // unless the base is being built anew.
  AjusterSiConversionGrille(r);
  return erreur;
}

IPtr<IResultat> TNetRessource::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  const auto& r = *static_cast<const TypeRessourceXi*>(xi);
  auto& s = *static_cast<TypeRessourceStockee*>(stocke);
  IPtr<IResultat> erreur;
  CopierChampsRessource(r, s);
  s.horsEnseignement = r.horsEnseignement;
  std::memcpy(s.domaineModifie, r.domaineModifie, 8);
  // Written for every genre and then replaced for a room by its own protection, so other resources
  // are saved as open.
  s.protection = TypeProtectionAcces::AccesLibre;
  s.proprietaire = r.proprietaire.NomProtege();
  if (r.genre == TypeGenreRessource::Professeur) {
    CopierQuotites(r.prof, s);
    CopierChampsProfesseur(r, s);
    s.prenom = r.prenom;
    s.identCivilite = ReferenceVersIdent("CIVILITE", r.prof.civilite, erreur);
    s.identStatut = ReferenceVersIdent("STATUTPROFESSEUR", r.prof.statut, erreur);
    s.identLieu = ReferenceVersIdent("LIEU", r.lieu, erreur);
  } else if (r.genre == TypeGenreRessource::Salle) {
    s.nombreSalles = r.salle.nombreSalles;
    s.protection = TypeProtectionAcces(uint8_t(r.salle.protection));
    s.emailResponsable = r.salle.EmailResponsable();
    s.identSite = ReferenceVersIdent("SITE", r.salle.site, erreur);
  } else {
    s.identCalendrier = ReferenceVersIdent("CALENDRIER", r.groupe.calendrier, erreur);
    s.identCursus = ReferenceVersIdent("CURSUS", r.groupe.cursus, erreur);
    s.liensSelonEleves = r.groupe.liensSelonEleves;
  }
  return erreur;
}

// Runs once the records are in, so that a default already stored is found and not made a second
// time.
void TNetRessource::ApresLecture() { CreerRessourcesParDefaut(this); }

void TNetRessource::AvantModification(uint8_t genre, uint32_t numero, const void* xi) {
  // The visibility is removed before the base class goes on with the deletion, while the number
  // still names the resource.
  if (genre == MA_Suppression && PortTable().SupprimerVisibilite) PortTable().SupprimerVisibilite(numero);
  TNetXiVT::AvantModification(genre, numero, xi);
}

void TNetRessource::ApresModification(uint8_t genre, uint32_t numero) {
  // The base class finishes first, so the port functions called next are told of a change that the
  // table has already taken in.
  TNetXiVT::ApresModification(genre, numero);
  if (genre != MA_Suppression && PortTable().ValeursARafraichir) PortTable().ValeursARafraichir(numero);
  // A visibility is made for a new resource, except for those created while the base is reading
  // its files.
  if (genre == MA_Creation && PortTable().CreerVisibilite && !(Base() && Base()->EstDansEtat(EB_LectureFichiers)))
    PortTable().CreerVisibilite(numero);
}

// Starts from the general test and becomes stricter only while a verification runs, where one
// resource of each genre may count as the default. Without the port function the general test
// decides alone.
bool TNetRessource::EstArticleParDefaut(const void* xi) {
  const auto& r = *static_cast<const TypeRessourceXi*>(xi);
  if (!TRessource::EstRessourceParDefaut(r)) return false;
  if (PortTable().VerificationEnCours && PortTable().VerificationEnCours()) {
    // Among several resources of one kind with empty code and name, only
    // the first in name order is the default one during a verification.
    TypeRessourceXi premier{};
    // The current position is saved around the search and restored before the comparison.
    XiEmpiler(Xi());
    LirePremiereRessourceDuGenre(r.genre, premier);
    XiDepiler(Xi());
    // The resource is turned down only if the first of its genre is itself empty in code and name
    // and is another record. If the first one has a name, the general test's answer stands.
    if (premier.genre == r.genre && premier.code.longueur == 0 && premier.nom.longueur == 0 &&
        premier.ident != r.ident)
      return false;
  }
  return true;
}

bool TNetRessource::NumeroEstArticleParDefaut(uint32_t numero) {
  TypeRessourceXi r{};
  XiLireDans(Xi(), numero, &r);
  return EstArticleParDefaut(&r);
}

bool TNetRessource::StructureSQL(TStructureTable& t) {
  // These short forms add nullable columns. Only reference takes a second argument to forbid null,
  // which is used for the civility and the status.
  auto chaine = [&t](const char* nom, int32_t l) { return AjouterColonne<TStructureChampChaine>(t, false, nom, l); };
  auto cardinal = [&t](const char* nom) { return AjouterColonne<TStructureChampCardinal>(t, false, nom); };
  auto entier = [&t](const char* nom) { return AjouterColonne<TStructureChampInteger>(t, false, nom); };
  auto booleen = [&t](const char* nom) { return AjouterColonne<TStructureChampBoolean>(t, false, nom); };
  auto reference = [&t](const char* nom, bool nonNul = false) {
    return AjouterColonne<TStructureChampReference>(t, nonNul, nom);
  };
  OuvrirTableSQL(t, "VLT_RESSOURCE");
  chaine("IDENTIFIANT", 80);
  // The pointers of this and some later columns are kept because the foreign keys and the index
  // need the column objects once all are declared.
  TStructureChamp* nom = chaine("NOM", 30);
  TStructureChamp* code = chaine("CODE", 16);
  TStructureChamp* partition = reference("IDENTPARTITION");
  entier("TAUXOCCUPATION");
  cardinal("EFFECTIFSAISI");
  cardinal("EFFECTIFCALCULE");
  cardinal("FAMILLE");
  booleen("ESTPUBLIE");
  booleen("HORSENSEIGNEMENT");
  cardinal("MAXHEURESJOUR");
  cardinal("MAXHEURESHEBDO");
  AjouterColonne<TStructureChampDomaine>(t, false, "DOMAINEMODIFIE");
  TStructureChamp* genre = chaine("GENRE", 50);
  // Eight integer columns in a row, one for each quota or duration of a teacher. The names here
  // and elsewhere must match those that RemplirLigneDepuisStocke fills.
  for (const char* n : {"QUOTITESERVICE", "QUOTITET1", "QUOTITET1MAXHEBDO", "QUOTITET1MAXCYCLE", "QUOTITET2",
                        "QUOTITET3", "NOMBREMOISDETRAVAIL", "QUOTITEMENSUELLE"})
    entier(n);
  chaine("MODECALCULHS", 50);
  auto* civilite = reference("IDENTCIVILITE", true);
  auto* statut = reference("IDENTSTATUT", true);
  TStructureChamp* prenom = chaine("PRENOM", 30);
  chaine("EMAIL", 50);
  chaine("NOMJF", 30);
  chaine("ADRESSE1", 60);
  chaine("ADRESSE2", 60);
  chaine("CODEPOSTAL", 5);
  auto* lieu = reference("IDENTLIEU");
  chaine("TELEPHONEFIXE", 20);
  chaine("TELEPHONEPORTABLEINDICATIF", 20);
  chaine("TELEPHONEPORTABLENUMERO", 20);
  AjouterColonne<TStructureChampDate>(t, false, "INFONAISSANCEDATE");
  auto* calendrier = reference("IDENTCALENDRIER");
  auto* cursus = reference("IDENTCURSUS");
  booleen("LIENSSELONELEVES");
  cardinal("NOMBRESALLES");
  chaine("PROTECTION", 50);
  auto* site = reference("IDENTSITE");
  chaine("EMAILRESPONSABLE", 50);
  entier("JOURSPARANMAXIMUM");
  entier("JOURSPARSEMAINEMAXIMUM");
  entier("DEMIJOURSPARSEMAINEMAXIMUM");
  booleen("AVECRECEPTIONSMS");
  AjouterCleEtrangere(t, "FK_RESSOURCECIVILITE", civilite, "CIVILITE");
  AjouterCleEtrangere(t, "FK_RESSOURCESTATUT", statut, "STATUTPROFESSEUR");
  AjouterCleEtrangere(t, "FK_RESSOURCELIEU", lieu, "LIEU");
  AjouterCleEtrangere(t, "FK_RESSOURCECALENDRIER", calendrier, "CALENDRIER");
  AjouterCleEtrangere(t, "FK_RESSOURCECURSUS", cursus, "CURSUS");
  AjouterCleEtrangere(t, "FK_RESSOURCESITE", site, "SITE");
  // The index columns are the genre, partition, name, first name and code, the same fields in the
  // same order as the unique index 3 of the table.
  return FermerTableSQL(t, "IX_VLT_RESSOURCE", {genre, partition, nom, prenom, code});
}

void TNetRessource::RemplirLigneDepuisStocke(TDictionnaireStructureChamp& l, const TypeRessourceStockee& s) {
  ValeurCardinal(l, "IDENT", s.ident);
  ValeurTexte(l, "IDENTIFIANT", s.identifiant.Texte());
  ValeurTexte(l, "NOM", s.nom.Texte());
  ValeurTexte(l, "CODE", s.code.Texte());
  ValeurCardinal(l, "IDENTPARTITION", s.identPartition);
  ValeurEntier(l, "TAUXOCCUPATION", s.tauxOccupation);
  ValeurCardinal(l, "EFFECTIFSAISI", s.effectifSaisi);
  ValeurCardinal(l, "EFFECTIFCALCULE", s.effectifCalcule);
  ValeurCardinal(l, "FAMILLE", s.famille);
  ValeurBooleen(l, "ESTPUBLIE", s.estPublie != 0);
  ValeurBooleen(l, "HORSENSEIGNEMENT", s.horsEnseignement != 0);
  ValeurCardinal(l, "MAXHEURESJOUR", s.maxHeuresJour);
  ValeurCardinal(l, "MAXHEURESHEBDO", s.maxHeuresHebdo);
  // The 8 bytes of the domain are moved as one 64-bit number. memcpy keeps the machine's byte
  // order and needs no alignment of the source.
  uint64_t domaine = 0;
  std::memcpy(&domaine, s.domaineModifie, 8);
  ValeurDomaine(l, "DOMAINEMODIFIE", domaine);
  // Enumerated values leave as text. The genre, calculation mode and protection go through the
  // Texte functions, which give an empty text for a value they do not know.
  ValeurTexte(l, "GENRE", TexteGenreRessource(uint8_t(s.genre)));
  ValeurEntier(l, "QUOTITESERVICE", s.quotiteService);
  ValeurEntier(l, "QUOTITET1", s.quotiteT1);
  ValeurEntier(l, "QUOTITET1MAXHEBDO", s.quotiteT1MaxHebdo);
  ValeurEntier(l, "QUOTITET1MAXCYCLE", s.quotiteT1MaxCycle);
  ValeurEntier(l, "QUOTITET2", s.quotiteT2);
  ValeurEntier(l, "QUOTITET3", s.quotiteT3);
  ValeurEntier(l, "NOMBREMOISDETRAVAIL", s.nombreMoisDeTravail);
  ValeurEntier(l, "QUOTITEMENSUELLE", s.quotiteMensuelle);
  ValeurTexte(l, "MODECALCULHS", TexteModeCalculHS(uint8_t(s.modeCalculHS)));
  ValeurCardinal(l, "IDENTCIVILITE", s.identCivilite);
  ValeurCardinal(l, "IDENTSTATUT", s.identStatut);
  ValeurTexte(l, "PRENOM", s.prenom.Texte());
  ValeurTexte(l, "EMAIL", s.email.Texte());
  ValeurTexte(l, "NOMJF", s.nomJF.Texte());
  ValeurTexte(l, "ADRESSE1", s.adresse1.Texte());
  ValeurTexte(l, "ADRESSE2", s.adresse2.Texte());
  ValeurTexte(l, "CODEPOSTAL", s.codePostal.Texte());
  ValeurCardinal(l, "IDENTLIEU", s.identLieu);
  ValeurTexte(l, "TELEPHONEFIXE", s.telephoneFixe.Texte());
  ValeurTexte(l, "TELEPHONEPORTABLEINDICATIF", s.telephonePortableIndicatif.Texte());
  ValeurTexte(l, "TELEPHONEPORTABLENUMERO", s.telephonePortableNumero.Texte());
  ValeurReel(l, "INFONAISSANCEDATE", s.infoNaissanceDate);
  ValeurCardinal(l, "IDENTCALENDRIER", s.identCalendrier);
  ValeurCardinal(l, "IDENTCURSUS", s.identCursus);
  ValeurBooleen(l, "LIENSSELONELEVES", s.liensSelonEleves != 0);
  ValeurCardinal(l, "NOMBRESALLES", s.nombreSalles);
  ValeurTexte(l, "PROTECTION", TexteProtectionAcces(uint8_t(s.protection)));
  ValeurCardinal(l, "IDENTSITE", s.identSite);
  ValeurTexte(l, "EMAILRESPONSABLE", s.emailResponsable.Texte());
  ValeurEntier(l, "JOURSPARANMAXIMUM", s.joursParAnMaximum);
  ValeurEntier(l, "JOURSPARSEMAINEMAXIMUM", s.joursParSemaineMaximum);
  ValeurEntier(l, "DEMIJOURSPARSEMAINEMAXIMUM", s.demiJoursParSemaineMaximum);
  ValeurBooleen(l, "AVECRECEPTIONSMS", s.avecReceptionSMS != 0);
}

void TNetRessource::RemplirLigneSQL(TDictionnaireStructureChamp& ligne, int32_t numeroLigne) {
  TypeRessourceStockee s;
  // A line that cannot be read leaves the dictionary untouched.
  if (!LireLigneSQL(*this, numeroLigne, s)) return;
  RemplirLigneDepuisStocke(ligne, s);
}

// ---- Older layouts --------------------------------------------------------------------

IPtr<IResultat> TNetRessourceAncienne::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // The reader supplies two things: the offsets of its layout and the flags for what changed in
  // meaning between layouts. One method thus serves the older versions, and a new one needs a
  // table of offsets and a line of flags.
  const TypeLecteur& l = Lecteur();
  const TypeDisposition& d = *l.disposition;
  const auto* o = static_cast<const uint8_t*>(stocke);
  auto& r = *static_cast<TypeRessourceXi*>(xi);
  IPtr<IResultat> erreur;

  r.ident = Lu<uint32_t>(o, d.ident);
  CopierChaine(r.identifiant, o, d.identifiant);
  CopierChaine(r.nom, o, d.nom);
  CopierChaine(r.code, o, d.code);
  r.identPartition = Lu<uint32_t>(o, d.partition);
  // One layout, L1, stores two headcounts, at 56 and 60. The second is taken when management by
  // pupils is on; layouts with -1 there keep to the ordinary field.
  const bool parEleves = d.effectifSaisiEleves >= 0 && Appeler(PortTable().GestionParEleves, false);
  r.effectifSaisi = Lu<uint32_t>(o, parEleves ? d.effectifSaisiEleves : d.effectifSaisi);
  r.effectifCalcule = Lu<uint32_t>(o, d.effectifCalcule);
  // Must be read before what follows: horsEnseignement depends on it, and it chooses among the
  // teacher, room and group branches below.
  r.genre = Lu<TypeGenreRessource>(o, d.genre);
  r.estPublie = l.estPublieVrai ? 1 : Lu<uint8_t>(o, d.estPublie);
  r.horsEnseignement = r.genre == TypeGenreRessource::TD ? Lu<uint8_t>(o, d.horsEnseignement) : 0;
  r.maxHeuresJour = Lu<uint32_t>(o, d.maxHeuresJour);
  r.maxHeuresHebdo = Lu<uint32_t>(o, d.maxHeuresHebdo);
  std::memset(r.domaineModifie, 0, 8);
  // The length matters in the layouts with a 7-byte domain. In L1 the domain starts at 84 and the
  // owner at 91, so copying 8 bytes would bring in the owner's first byte. The memset before it
  // leaves the eighth byte at 0.
  std::memcpy(r.domaineModifie, o + d.domaine, d.domaine7 ? 7 : 8);
  // Layouts with references7 hold the owner in its protected form and it is copied raw; the others
  // hold a short code that goes through DepuisChaine.
  if (d.references7) {
    TypeLoginCrypte proprietaire{};
    std::memcpy(&proprietaire, o + d.proprietaire, sizeof proprietaire);
    r.proprietaire.AffecterNomProtege(proprietaire);
  } else {
    // The user's code in clear, at most 4 characters.
    TypeChaineCourte<4> code;
    CopierChaine(code, o, d.proprietaire);
    r.proprietaire.DepuisChaine(code.Texte());
  }
  CopierChaine(r.prenom, o, d.prenom);
  // The layouts below give no offset for a dialling prefix, so it is set to this value for every
  // genre.
  r.telephonePortableIndicatif = TypeChaineCourte20::De("+33");

  auto reference = [&](const char* table, int32_t decalage, TypeRegleReference regle) -> uint32_t {
    // The same stored word is an IDENT in layouts with references7 and a position in the earlier
    // ones, so the way to resolve it depends on the layout and not on the table referred to.
    const uint32_t valeur = Lu<uint32_t>(o, decalage);
    return d.references7 ? ReferenceDepuisIdent(table, valeur, regle, erreur)
                         : ReferenceDepuisPosition(table, valeur, regle, erreur);
  };
  if (r.genre == TypeGenreRessource::Professeur) {
    // In the layouts before L5 these words are shared between genres. In L1, offset 104 is a
    // teacher's service quota, a group's calendar or a room's number of rooms, so it may be read
    // only inside the branch of the right genre.
    r.prof.quotiteService = Lu<int32_t>(o, d.mot1);
    r.prof.quotiteT1 = Lu<int32_t>(o, d.mot2);
    r.prof.quotiteT1MaxHebdo = Lu<int32_t>(o, d.mot3);
    r.prof.quotiteT1MaxCycle = Lu<int32_t>(o, d.quotiteT1MaxCycle);
    // Only the first of five consecutive 32-bit fields has an offset of its own. In L1 it is 116,
    // which puts the others at 120, 124, 128 and 132, just before modeCalculHS at 136.
    r.prof.quotiteT2 = Lu<int32_t>(o, d.quotiteT1MaxCycle + 4);
    r.prof.quotiteT3 = Lu<int32_t>(o, d.quotiteT1MaxCycle + 8);
    r.prof.nombreMoisDeTravail = Lu<int32_t>(o, d.quotiteT1MaxCycle + 12);
    r.prof.quotiteMensuelle = Lu<int32_t>(o, d.quotiteT1MaxCycle + 16);
    r.prof.modeCalculHS = Lu<TypeModeCalculHS>(o, d.modeCalculHS);
    CopierChaine(r.motDePasse, o, d.motDePasse);
    CopierChaine(r.email, o, d.email);
    CopierChaine(r.nomJF, o, d.nomJF);
    CopierChaine(r.adresse1, o, d.adresse1);
    CopierChaine(r.adresse2, o, d.adresse2);
    CopierChaine(r.codePostal, o, d.codePostal);
    CopierChaine(r.telephoneFixe, o, d.telephoneFixe);
    CopierChaine(r.telephonePortableNumero, o, d.telephonePortableNumero);
    r.infoNaissanceDate = Lu<double>(o, d.naissance);
    r.joursParAnMaximum = Lu<int32_t>(o, d.joursAn);
    r.joursParSemaineMaximum = Lu<int32_t>(o, d.joursSemaine);
    r.demiJoursParSemaineMaximum = Lu<int32_t>(o, d.demiJours);
    const uint32_t civ = CiviliteDefaut();
    // In layouts with this flag, a teacher without a name gets the default civility directly. The
    // stored reference is not resolved, so it cannot add an error.
    if (l.civiliteNomVide && r.nom.longueur == 0)
      r.prof.civilite = civ;
    else
      r.prof.civilite = reference("CIVILITE", d.civilite, {true, civ, true});
    r.prof.statut = reference("STATUTPROFESSEUR", d.statut, {false, StatutLePlusProche(), true});
    // A layout without places leaves the field alone. Where lieuErreur is set, the conversion is
    // made with tolerant off.
    if (d.lieu >= 0) r.lieu = reference("LIEU", d.lieu, {false, 0, !l.lieuErreur});
  } else if (r.genre == TypeGenreRessource::Salle) {
    r.salle.nombreSalles = Lu<uint32_t>(o, d.nombreSalles);
    r.salle.protection = Lu<uint8_t>(o, d.protection);
    TypeChaineCourte50 email;
    CopierChaine(email, o, d.emailResponsable);
    r.salle.DefinirEmailResponsable(email);
    // The site has three origins. The oldest readers take the default site, since their layouts
    // have no field for it. The later ones read it as an IDENT, and this holds even for L4 and
    // L4b, where the other references are positions.
    if (l.siteParDefaut)
      r.salle.site = Appeler(PortTable().SiteParDefaut, 0u);
    else if (l.siteDuMot3 || d.references7)
      r.salle.site = ReferenceDepuisIdent("SITE", Lu<uint32_t>(o, d.site), {true, 0, false}, erreur);
  } else {
    // calendrierZeroDefaut decides whether a stored 0 counts as missing and so becomes calendar 1.
    r.groupe.calendrier = reference("CALENDRIER", d.calendrier, {l.calendrierZeroDefaut, 1, true});
    r.groupe.cursus = reference("CURSUS", d.cursus, {false, 0, true});
    // Where the flag says so the links follow the pupils whatever the record holds; otherwise the
    // stored byte is read.
    r.groupe.liensSelonEleves = l.liensSelonElevesVrai ? 1 : Lu<uint8_t>(o, d.liensSelonEleves);
  }
  // Set for one reader alone, the last one; the limits of the earlier layouts are kept as they
  // were stored.
  if (l.ajusterGrille) AjusterSiConversionGrille(r);
  return erreur;
}

namespace {

using DispositionAncienne = TNetRessourceAncienne::TypeDisposition;
// taille, ident, identifiant, nom, code, partition, saisi, saisi (par élèves), calculé, publié, hors
// enseignement, max jour, max hebdo, domaine, propriétaire, genre, mots 1-3, T1 max cycle, mode HS,
// civilité, statut, mot de passe, prénom, e-mail, nom JF, adresse 1, adresse 2, code postal, lieu, fixe,
// portable, naissance, calendrier, cursus, liens, nb salles, protection, site, e-mail responsable,
// jours an, jours semaine, demi-jours, domaine 7 octets, références en IDENT.
constexpr DispositionAncienne L1{268, 96,  -1,  0,   31,  48,  56,  60,  64,  -1,  72, 76, 80,   84,   91, 100,
                                 104, 108, 112, 116, 136, 140, 144, 152, 183, 214, -1, -1, -1,   -1,   -1, -1,
                                 -1,  -1,  104, 108, 112, 104, 108, -1,  -1,  -1,  -1, -1, true, false};
// Adds to L1 the fields from nomJF at 261 to the birth date at 472, which L1 marks with -1. The
// second headcount is gone, so the calculated one moves from 64 to 60.
constexpr DispositionAncienne L2{480, 92,  -1,  0,   31,  48,  56,  -1,  60,  -1,  68,  72,  76,   80,   87,  96,
                                 100, 104, 108, 112, 132, 136, 140, 148, 179, 210, 261, 292, 353,  414,  420, 424,
                                 445, 472, 100, 104, 108, 100, 104, -1,  -1,  -1,  -1,  -1,  true, false};
// The identifier now opens the record and takes 81 bytes, its length included, which moves the
// name from 0 to 81 and everything after it accordingly.
constexpr DispositionAncienne L3{560, 176, 0,   81,  112, 132, 140, -1,  144, -1,  152, 156, 160,  164,  171, 180,
                                 184, 188, 192, 196, 216, 220, 224, 232, 263, 294, 345, 376, 437,  498,  504, 508,
                                 529, 552, 184, 188, 192, 184, 188, -1,  -1,  -1,  -1,  -1,  true, false};
// Differs from L3 in two ways: the texts and the place from the password to the mobile number lie
// 4 bytes lower, with the birth date still at 552, and a room has its site at 192, in the third
// shared word.
constexpr DispositionAncienne L4{560, 176, 0,   81,  112, 132, 140, -1,  144, -1,  152, 156, 160,  164,  171, 180,
                                 184, 188, 192, 196, 216, 220, 224, 228, 259, 290, 341, 372, 433,  494,  500, 504,
                                 525, 552, 184, 188, 192, 184, 188, 192, -1,  -1,  -1,  -1,  true, false};
// Same as L4 except that estPublie now has a byte, at 152, and horsEnseignement moves to 153.
constexpr DispositionAncienne L4b{560, 176, 0,   81,  112, 132, 140, -1,  144, 152, 153, 156, 160,  164,  171, 180,
                                  184, 188, 192, 196, 216, 220, 224, 228, 259, 290, 341, 372, 433,  494,  500, 504,
                                  525, 552, 184, 188, 192, 184, 188, 192, -1,  -1,  -1,  -1,  true, false};
// Here each genre has its own offsets: the calendar is at 575 and the number of rooms at 584,
// apart from the teacher's words at 208 to 216. The domain takes its full 8 bytes, and the
// references are IDENTs.
constexpr DispositionAncienne L5{656, 0,   4,   85,  116, 133, 141, -1,  145, 153, 154, 155, 159,   163, 171, 207,
                                 208, 212, 216, 220, 240, 241, 245, 249, 280, 311, 362, 393, 454,   515, 521, 525,
                                 546, 567, 575, 579, 583, 584, 588, 589, 593, 644, 648, 652, false, true};

}  // namespace

// disposition, publié, liens par élèves, lieu signalé, civilité du nom vide, calendrier 0 → 1, site par
// défaut, site au troisième mot, grille
#define VT_LECTEUR(Classe, ...)                                 \
  const TNetRessourceAncienne::TypeLecteur& Classe::Lecteur() const { \
    static const TypeLecteur l{__VA_ARGS__};                    \
    return l;                                                   \
  }
// The flags must agree with the layout named beside them. Where L1 to L4 have -1 for estPublie the
// first flag is true, and it is false for L4b and L5, which store it. The readers for 4_0_5 and
// 4_0_9 share L2 and differ in one flag: the first forces the links by pupils, the second reads
// them.
VT_LECTEUR(TNetRessourceAvant4_0_2, &L1, true, true, false, true, false, true, false, false)
VT_LECTEUR(TNetRessourceAvant4_0_5, &L2, true, true, true, true, false, true, false, false)
VT_LECTEUR(TNetRessourceAvant4_0_9, &L2, true, false, true, true, false, true, false, false)
VT_LECTEUR(TNetRessourceAvant4_0_99, &L3, true, false, true, true, false, true, false, false)
VT_LECTEUR(TNetRessourceAvant5_0_99, &L4, true, false, false, true, false, false, true, false)
VT_LECTEUR(TNetRessourceAvant7_0_0, &L4b, false, false, false, false, true, false, true, false)
VT_LECTEUR(TNetRessourceAvant7_0_2, &L5, false, false, false, false, true, false, false, true)
#undef VT_LECTEUR

// ---- Verifier ---------------------------------------------------------------------------

IPtr<IResultat> TVerificateurSiteDeSalle::VerifierArticle(TOptionsVerificationArticle*) {
  // Works on the current record of XiRessource. A null result means nothing to report, which is
  // the answer for other genres and for a room without a group.
  if (!XiRessource || XiRessource->genre != TypeGenreRessource::Salle) return nullptr;
  const uint32_t salle = XiArticleCourant(XiRessource);
  const uint32_t groupe = TSalle::GroupeDeLaSalle(salle);
  if (groupe == 0) return nullptr;
  // A room must have the same site as the group it belongs to; the group's site is the reference.
  if (XiRessource->salle.site == SiteDeLaSalle(groupe)) return nullptr;
  return CreerErreur(SupRessource_RS_SalleSiteDifferent1.Texte() + " " + XiRessource->nom.Texte() + " " +
                     SupRessource_RS_SalleSiteDifferent2.Texte());
}

IPtr<IResultat> TVerificateurSiteDeSalle::Corriger(TOptionsVerificationArticle* options) {
  uint32_t salle = 0;
  if (XiRessource) {
    salle = XiArticleCourant(XiRessource);
    // The room is brought to the site of its group, never the reverse, so the other rooms of the
    // group are not affected by this call.
    const uint32_t site = SiteDeLaSalle(TSalle::GroupeDeLaSalle(salle));
    // The room service's answer is not the verification's: the correction
    // is reported done, as the room keeps being checked at the next run.
    if (PortTable().ModifierSiteSalle) PortTable().ModifierSiteSalle(salle, site);
  }
  if (options) options->Continuer = false;
  return CreerErreur(VerificationArticle_RS_ModificationEffectuee.Texte(), salle);
}

// ---- Routines -------------------------------------------------------------------------------

void EnregistrerTableRessources() {
  // Passes the address of XiRessource and not its value, so that the handle can be filled in
  // later.
  EnregistrerClasseTable("RESSOURCE", TNetRessource::ReferenceClasse(), reinterpret_cast<void**>(&XiRessource));
  // Calendars, statuses, civilities, places and cursus in use by a resource
  // are refused deletion.
  EnregistrerReferencant("RESSOURCE", RessourceReferenceArticle);
}

// Gives null both when the current base has no such table and when the table found is of another
// class. CreerRessourcesParDefaut accepts that null and does nothing.
TNetRessource* TableRessources() { return dynamic_cast<TNetRessource*>(TableDeBase(BaseCourante(), "RESSOURCE")); }

void InitialiserRessource(TypeRessourceXi& r, TypeGenreRessource genre, uint32_t effectif) {
  // Everything the caller had in r is lost. Fields not set below for the genre are left at their
  // default values.
  r = TypeRessourceXi{};
  r.genre = genre;
  r.DefinirDomaine(TypeDomaineHebdomadaire::Plage(1, 52));
  if (PortTable().UtilisateurConnecte) r.proprietaire = PortTable().UtilisateurConnecte();
  r.estPublie = 1;
  switch (genre) {
    case TypeGenreRessource::Professeur: {
      r.prof.civilite = CiviliteDefaut();
      r.prof.statut = StatutDefaut();
      TypeQuotitesStatut q;
      QuotitesDuStatut(r.prof.statut, q);
      // The service comes from the status's quota when the CFA activation is on. Otherwise it is
      // the default supplied by the port, or 0 if there is none.
      r.prof.quotiteService = (PortsTables().ActivationCFA && PortsTables().ActivationCFA()) ? q.quotite : (PortsTables().ApportParDefaut ? PortsTables().ApportParDefaut() : 0);
      r.prof.quotiteT1 = q.t1;
      r.prof.quotiteT1MaxHebdo = q.t1MaxHebdo;
      r.prof.quotiteT1MaxCycle = q.t1MaxCycle;
      // The status's proportional T2 for its T1: the flat T2 alone left the
      // proportional part to T3.
      r.prof.quotiteT2 = PortTable().T2DuStatut ? PortTable().T2DuStatut(r.prof.statut, q.t1)
                                                : QuotiteT2DuStatut(r.prof.statut, q.t1);
      // T3 is what remains, so it must be computed after the other three. A service of 600 with
      // 300 in T1 and 150 in T2 leaves 150, and the three parts add up to the service.
      r.prof.quotiteT3 = r.prof.quotiteService - r.prof.quotiteT1 - r.prof.quotiteT2;
      r.prof.nombreMoisDeTravail = Appeler(PortTable().NbMoisParDefaut, 0);
      r.telephonePortableIndicatif =
          TypeChaineCourte20::De(PortTable().IndicatifSMSDefaut ? PortTable().IndicatifSMSDefaut() : std::string());
      r.avecReceptionSMS = 0;
      break;
    }
    case TypeGenreRessource::Classe:
      // Calendar 1 is also the default used when stored groups are read.
      r.groupe.calendrier = 1;
      r.effectifSaisi = effectif;
      r.groupe.liensSelonEleves = 1;
      break;
    case TypeGenreRessource::Salle:
      r.salle.nombreSalles = 1;
      r.effectifSaisi = effectif;
      r.salle.protection = uint32_t(TypeProtectionAcces::AccesLibre);
      r.salle.site = Appeler(PortTable().SiteParDefaut, 0u);
      break;
    // A group, TD or option receives only the common values above; the effectif argument is not
    // used for them.
    default:
      break;
  }
}

// Searches with a key made of the genre and an empty name, built in the current record itself. The
// former content of that record is lost, so a caller that needs its position has to save it, as
// NumeroRessourceParDefautDuGenre does.
bool ChercherRessourceParDefautDuGenre(TypeGenreRessource genre) {
  if (!XiRessource) return false;
  std::memset(static_cast<void*>(XiRessource), 0, sizeof(TypeRessourceXi));
  XiRessource->genre = genre;
  XiChercher(XiRessource, IR_GenreNom);
  return XiStatut == 1;
}

uint32_t NumeroRessourceParDefautDuGenre(TypeGenreRessource genre) {
  if (!XiRessource) return 0;
  // Saves the position that the search is about to overwrite. The number found is read before
  // XiDepiler, which would otherwise bring back the old record first.
  XiEmpiler(XiRessource);
  const uint32_t n = ChercherRessourceParDefautDuGenre(genre) ? XiArticleCourant(XiRessource) : 0;
  XiDepiler(XiRessource);
  return n;
}

void LirePremiereRessourceDuGenre(TypeGenreRessource genre, TypeRessourceXi& tampon) {
  // Starts at 0 because NumeroPremiereRessourceDuGenre leaves its output alone when it finds
  // nothing. In that case tampon is not written either.
  uint32_t n = 0;
  NumeroPremiereRessourceDuGenre(genre, n);
  if (n) XiLireDans(XiRessource, n, &tampon);
}

void NumeroPremiereRessourceDuGenre(TypeGenreRessource genre, uint32_t& numero) {
  if (!XiRessource) return;
  // The key and the cursor are local, so unlike the search for the default this one does not build
  // its key in the current record.
  TypeRessourceXi cle{};
  cle.genre = genre;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiRessource, IR_GenreNom, &cle);
  TypeRessourceXi premier{};
  // The cursor can land on the next genre when the one asked for has no resource: looking for a TD
  // may give an Option. The test on genre refuses it, and numero keeps the caller's value.
  if (XiCurseurSuivantLire(curseur, &premier) && premier.genre == genre) numero = curseur.article;
}

void CreerRessourcesParDefaut() { CreerRessourcesParDefaut(TableRessources()); }

void CreerRessourcesParDefaut(TNetRessource* table) {
  if (!table || !XiRessource) return;
  for (uint8_t g = 0; g < NombreGenresRessource; ++g) {
    const auto genre = TypeGenreRessource(g);
    // A genre that has its default is skipped, so calling this again adds nothing for it.
    if (NumeroRessourceParDefautDuGenre(genre) != 0) continue;
    // Made as internal processing: directly in the table, whoever is logged
    // in; a refusal only leaves the kind without its default article.
    uint32_t effectif = 0;
    if (genre == TypeGenreRessource::Classe) effectif = Appeler(PortTable().EffectifClasseParDefaut, 0u);
    if (genre == TypeGenreRessource::Salle) effectif = Appeler(PortTable().CapaciteSalleParDefaut, 0u);
    TypeRessourceXi r;
    // effectif matters for a class and a room, the two genres that were given a port value just
    // above; the others pass 0.
    InitialiserRessource(r, genre, effectif);
    CreerArticleInterne(table, &r);
  }
  // The searches in the loop leave their key in the current record. Clearing it keeps later code
  // from taking that key for a resource.
  std::memset(static_cast<void*>(XiRessource), 0, sizeof(TypeRessourceXi));
}

}  // namespace vt
