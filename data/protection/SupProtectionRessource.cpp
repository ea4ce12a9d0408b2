/*
 * Keeps the grants that open restricted rooms and answers whether a resource is closed to a user.
 * Access is judged on the current resource; the routines that take a number make that resource
 * current, ask, and put the cursor back. The logged-in user is looked up once per thread and kept
 * until the users module's generation changes. Other routines list or find the grants of a
 * resource, and a walk installed from outside extends the question to the resources of a course.
 */
#include "data/protection/SupProtectionRessource.h"

#include <algorithm>

#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/protection/AccesProtege.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

void* XiProtectionRessource = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetProtectionRessource, {{6, 0, 99}, &ClasseLecteur<TNetProtectionRessourceAvant7_0_0>})

TNetXi* TNetProtectionRessource::TableRessources() const { return TableDeBase(Base(), "RESSOURCE"); }

void TNetProtectionRessource::DeclarerIndex() {
  auto& p = *static_cast<TypeProtectionRessourceXi*>(Xi());
  // Kind, resource, then grantee: the grants of one resource are neighbours in the index, and
  // ListerNomsAutorises can stop at the first one that differs in kind or number.
  DeclarerIndexChamps(Xi(), 3, true,
                      {{&p.Genre, 1, ComparerOctets}, ChampCardinal(p.Ressource),
                       {&p.Administre, sizeof(TypeAdministre), ComparerAdministres}});
}

constexpr TypeReferenceLien<TypeProtectionRessourceStocke, TypeProtectionRessourceXi> ReferencesProtectionRessource[] =
    {{&TypeProtectionRessourceStocke::IdentRessource, &TypeProtectionRessourceXi::Ressource, "RESSOURCE"}};

// Genre is passed as well because the stored record and the one in memory both carry the
// resource's kind beside the link.
VT_DEFINIR_CONVERSIONS_ADMINISTRE(TNetProtectionRessource, ReferencesProtectionRessource, Genre)

IPtr<IResultat> TNetProtectionRessourceAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  // Copied into a local first, as the stored bytes need not be aligned for the structure.
  TypeProtectionRessourceStockeAvant7_0_0 s;
  std::memcpy(&s, stocke, sizeof s);
  TypeProtectionRessourceXi p{};
  p.Ident = NouvelIdent();
  p.Genre = s.Genre;
  p.Ressource = NumeroDePosition(TableRessources(), s.Position, this);
  // An old file position that leads to no resource refuses the record, before anything is written
  // to the caller's buffer.
  if (p.Ressource == 0) return ErreurPositionInconnue(*this, s.Position);
  if (IPtr<IResultat> e = AdministreAncien(stocke, offsetof(TypeProtectionRessourceStockeAvant7_0_0, Nom),
                                           s.GenreAdministre, p.Administre))
    return e;
  std::memcpy(xi, &p, sizeof p);
  return nullptr;
}

void EnregistrerTableProtectionRessource() {
  EnregistrerClasseTable("PROTECTIONRESSOURCE", TNetProtectionRessource::ReferenceClasse(), &XiProtectionRessource);
}

// ---- Routines --------------------------------------------------------------------------------

void InitialiserProtectionRessource(TypeProtectionRessourceXi& p) { std::memset(static_cast<void*>(&p), 0, sizeof p); }

VT_DEFINIR_ROUTINES_POSITION(ProtectionRessource, XiProtectionRessource)

namespace {
// The kind whose records have their salle part consulted for access, and the kind under which
// access grants are searched.
constexpr uint8_t GenreSalle = 5;

uint8_t GenreRessourceProtegee(uint32_t ressource) {
  TypeRessourceXi r{};
  // A resource that cannot be read yields 0xFF, so the searches built on it match just grants that
  // carry that kind.
  return XiRessource && XiLireDans(XiRessource, ressource, &r) ? uint8_t(r.genre) : 0xFF;
}

bool AccordExiste(uint8_t genre, uint32_t ressource, const TypeAdministre& item) {
  if (!XiProtectionRessource) return false;
  TypeProtectionRessourceXi cle;
  InitialiserProtectionRessource(cle);
  cle.Genre = genre;
  cle.Ressource = ressource;
  cle.Administre = item;
  return XiTrouverEgal(XiProtectionRessource, 3, &cle) != 0;
}
}  // namespace

std::vector<std::string> ListerNomsAutorises(uint32_t ressource, TypeGenreAdministre genre) {
  std::vector<std::string> noms;
  if (!XiProtectionRessource) return noms;
  TypeProtectionRessourceXi cle;
  InitialiserProtectionRessource(cle);
  cle.Genre = GenreRessourceProtegee(ressource);
  cle.Ressource = ressource;
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiProtectionRessource, 3, &cle);
  TypeProtectionRessourceXi p;
  // Users and groups are mixed among the grants of a resource, so an item of the other kind is
  // skipped and does not end the loop.
  while (XiCurseurSuivantLire(curseur, &p) && p.Ressource == ressource && p.Genre == cle.Genre)
    if (p.Administre.genre == genre) noms.push_back(p.Administre.EnChaine());
  // std::unique removes neighbouring duplicates only, hence the sort before it: B, A, B becomes A,
  // B, B and then A, B.
  std::sort(noms.begin(), noms.end());
  noms.erase(std::unique(noms.begin(), noms.end()), noms.end());
  return noms;
}

uint32_t NumeroProtectionRessource(uint32_t ressource, const TypeAdministre& item) {
  if (!XiProtectionRessource) return 0;
  TypeProtectionRessourceXi cle;
  InitialiserProtectionRessource(cle);
  cle.Genre = GenreRessourceProtegee(ressource);
  cle.Ressource = ressource;
  cle.Administre = item;
  TypeProtectionRessourceXi p;
  // The search gives the first grant not below the key, which may belong to something else:
  // looking for resource 12 may land on a grant of resource 13. The fields are therefore compared
  // again, and a difference gives 0.
  const uint32_t n = PremierNonInferieur(XiProtectionRessource, 3, &cle, &p);
  if (n == 0 || p.Genre != cle.Genre || p.Ressource != ressource || p.Administre.genre != item.genre) return 0;
  return ComparerAdministres(&p.Administre, &item) == 0 ? n : 0;
}

bool AccesAutoriseRessourceCourante(const TypeAdministre& item) {
  // No current resource means nothing to protect, so access is granted.
  if (!XiRessource || XiArticleCourant(XiRessource) == 0) return true;
  const TypeRessourceXi& r = *XiRessource;
  // The room's protection is consulted only once the kind is known to be a room; another kind is
  // free at once.
  const bool libre = uint8_t(r.genre) != GenreSalle ||
                     r.salle.protection == uint32_t(TypeProtectionAcces::AccesLibre);
  const uint32_t ressource = XiArticleCourant(XiRessource);
  return DeciderAcces(libre, item, r.proprietaire,
                      [&](const TypeAdministre& a) { return AccordExiste(GenreSalle, ressource, a); });
}

namespace {
// The logged-in user as protections name him: his number and his record's
// login, else the login he gave. Found in the users table, which costs more
// than the whole check of a free resource, so it is kept for as long as the
// users module's generation stays the same; the reference found depends on
// nothing else.
const TypeReferenceUtilisateur& UtilisateurCourantProtections() {
  thread_local struct {
    uint64_t generation = 0;
    bool valide = false;
    TypeReferenceUtilisateur moi;
  } connu;
  const uint32_t numero = NumeroUtilisateurCourant();
  // Read before the lookup: if the generation moves meanwhile, the entry keeps the older value and
  // the next call rebuilds it.
  const uint64_t generation = GenerationUtilisateurs();
  if (!connu.valide || connu.generation != generation) {
    // Cleared first, so that an exception during the lookup leaves an entry to rebuild, not a
    // half-filled one taken as valid.
    connu.valide = false;
    TypeReferenceUtilisateur moi;
    moi.AffecterNumero(numero);
    if (moi.Numero() == 0) moi.AffecterNomProtege(LireLoginCourant());
    connu.moi = moi;
    connu.generation = generation;
    connu.valide = true;
  }
  return connu.moi;
}
}  // namespace

bool RessourceCouranteProtegee() {
  return !AccesAutoriseRessourceCourante(AdministreUtilisateur(UtilisateurCourantProtections()));
}

bool RessourceProtegee(uint32_t ressource) {
  TNetBase* base = BaseCourante();
  // During the base's internal processing no resource counts as protected.
  // RessourceFermeeAUtilisateur has no such exception.
  if (!XiRessource || (base && base->TraitementInterne())) return false;
  TPositionXi position(XiRessource);
  return XiLire(XiRessource, ressource) && RessourceCouranteProtegee();
}

bool RessourceFermeeAUtilisateur(uint32_t ressource, const TypeReferenceUtilisateur& utilisateur) {
  if (!XiRessource) return false;
  // Puts the resource cursor back on return, since XiLire moves it. A resource that cannot be read
  // counts as not closed.
  TPositionXi position(XiRessource);
  return XiLire(XiRessource, ressource) && !AccesAutoriseRessourceCourante(AdministreUtilisateur(utilisateur));
}

uint32_t NombreRessourcesProtegees(const TCardinalDynArray& ressources) {
  uint32_t n = 0;
  // A number present twice is counted twice: 4, 4 gives 2 when resource 4 is protected.
  for (uint32_t r : ressources)
    if (RessourceProtegee(r)) ++n;
  return n;
}

VT_PORT_INSTALLE(TParcoursRessourcesDuCours, ParcoursRessourcesDuCours, InstallerParcoursRessourcesDuCours)

bool CoursCourantAvecRessourceProtegee(uint64_t semaines) {
  // An administrator is answered without any walk, and so is everybody while no walk is installed.
  if (UtilisateurCourantEstAdministrateur() || !ParcoursRessourcesDuCours()) return false;
  // The routine's true ends the walk at the first closed resource. RessourceProtegee restores the
  // resource cursor after each question, so the walk finds it where it was.
  return ParcoursRessourcesDuCours()(semaines, [](uint32_t ressource) { return RessourceProtegee(ressource); });
}

}  // namespace vt
