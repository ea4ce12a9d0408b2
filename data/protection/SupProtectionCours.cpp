/*
 * Keeps the grants that open protected courses and answers whether a course is closed to a user.
 * Records of the old layout are converted on reading, and a verifier rejects grants whose course
 * is missing or is a son. The access questions work on the current course: they build an item for
 * the user, take protection and owner from that course, and search the grants of its family's
 * father. The variants that take a course number move the course cursor for the time of the
 * question and then put it back.
 */
#include "data/protection/SupProtectionCours.h"

#include "base/product/RegistresProduit.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/CorpsTable.h"
#include "data/commun/LectureAncienne.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TablesLiens.h"
#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/protection/AccesProtege.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/text/Format.h"

namespace vt {

// Starts null, so the searches below test it and answer as if there were no grant.
void* XiProtectionCours = nullptr;

VT_DEFINIR_TABLE_LECTEURS(TNetProtectionCours, {{6, 0, 99}, &ClasseLecteur<TNetProtectionCoursAvant7_0_0>})

TNetXi* TNetProtectionCours::TableCours() const { return TableDeBase(Base(), "COURS"); }

void TNetProtectionCours::DeclarerIndex() {
  // The key parts are addresses inside the table's own record buffer. The course comes before the
  // grantee, which keeps the grants of one course side by side; ProtectionsDuCours depends on that
  // order.
  auto& p = *static_cast<TypeProtectionCoursXi*>(Xi());
  DeclarerIndexChamps(Xi(), 3, true,
                      {ChampCardinal(p.Cours), {&p.Administre, sizeof(TypeAdministre), ComparerAdministres}});
}

VT_VIDER_AVEC_VERIFICATEURS(TNetProtectionCours, TNetXiVT, TVerificateurCoursDeProtectionCours)

constexpr TypeReferenceLien<TypeProtectionCoursStocke, TypeProtectionCoursXi> ReferencesProtection[] = {
    {&TypeProtectionCoursStocke::IdentCours, &TypeProtectionCoursXi::Cours, "COURS"}};

// A stored grant names its course by identifier, the record in memory by its number in COURS; the
// list above gives the conversions that link.
VT_DEFINIR_CONVERSIONS_ADMINISTRE(TNetProtectionCours, ReferencesProtection)

IPtr<IResultat> TNetProtectionCoursAvant7_0_0::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeProtectionCoursStockeAvant7_0_0 s;
  std::memcpy(&s, stocke, sizeof s);
  TypeProtectionCoursXi p{};
  // The old layout holds no identifier, so the record receives a new one.
  p.Ident = NouvelIdent();
  p.Cours = NumeroDePosition(TableCours(), s.Position, this);
  // Record number 0 means that the old file position leads to no course, and the record is
  // refused.
  if (p.Cours == 0) return ErreurPositionInconnue(*this, s.Position);
  if (IPtr<IResultat> e =
          AdministreAncien(stocke, offsetof(TypeProtectionCoursStockeAvant7_0_0, Nom), s.Genre, p.Administre))
    return e;
  // The record is built apart and copied at the end, so a refused one leaves the caller's buffer
  // untouched.
  std::memcpy(xi, &p, sizeof p);
  return nullptr;
}

IPtr<IResultat> TVerificateurCoursDeProtectionCours::VerifierArticle(TOptionsVerificationArticle*) {
  auto* table = dynamic_cast<TNetProtectionCours*>(Table);
  if (!table) return nullptr;
  const auto& p = *static_cast<const TypeProtectionCoursXi*>(table->Xi());
  TNetXi* cours = table->TableCours();
  if (!cours || !cours->ArticleExiste(p.Cours)) return CreerErreur(SupProtectionCours_RS_NumeroCoursIncorrect.Texte());
  // The son test reads a whole TypeCoursXi, so it is made only when the course table's records
  // have exactly that size; with another size, existence alone is checked.
  if (cours->TailleXi() == sizeof(TypeCoursXi)) {
    TypeCoursXi c{};
    if (XiLireDans(cours->Xi(), p.Cours, &c) && Parente(c) == TypeParenteCours::CoursFils)
      return CreerErreur(SupProtectionCours_RS_NumeroCoursEstFils.Texte());
  }
  return nullptr;
}

void EnregistrerTableProtectionCours() {
  EnregistrerClasseTable("PROTECTIONCOURS", TNetProtectionCours::ReferenceClasse(), &XiProtectionCours);
}

// ---- Routines ----------------------------------------------------------------------------------

void InitialiserProtectionCours(TypeProtectionCoursXi& p) { std::memset(static_cast<void*>(&p), 0, sizeof p); }

VT_DEFINIR_ROUTINES_POSITION(ProtectionCours, XiProtectionCours)

TCardinalDynArray ProtectionsDuCours(uint32_t cours) {
  TCardinalDynArray v;
  if (!XiProtectionCours) return v;
  TypeProtectionCoursXi cle;
  InitialiserProtectionCours(cle);
  cle.Cours = cours;
  TypeCurseurXi curseur;
  // The key holds the course and a zeroed grantee, to start at the first grant of that course.
  // This relies on a zeroed grantee sorting before the real ones. The loop ends at the first grant
  // of another course.
  XiCurseurChercher(curseur, XiProtectionCours, 3, &cle);
  TypeProtectionCoursXi p;
  while (XiCurseurSuivantLire(curseur, &p) && p.Cours == cours) v.push_back(curseur.article);
  return v;
}

namespace {
uint32_t NumeroCoursDesAccords() { return XiCours ? XiArticleCourant(XiCours) : 0; }

// Answers from the index alone and does not load the grant, unlike ChercherProtectionCoursCourant,
// which reads the record it finds.
bool AccordExiste(uint32_t cours, const TypeAdministre& item) {
  if (!XiProtectionCours || cours == 0) return false;
  TypeProtectionCoursXi cle;
  InitialiserProtectionCours(cle);
  cle.Cours = cours;
  cle.Administre = item;
  return XiTrouverEgal(XiProtectionCours, 3, &cle) != 0;
}
}  // namespace

bool ChercherProtectionCoursCourant(const TypeAdministre& item) {
  if (!XiProtectionCours) return false;
  TypeProtectionCoursXi cle;
  InitialiserProtectionCours(cle);
  // The key takes the current course's own number, even for a son; AccesAutorise goes through the
  // father instead.
  cle.Cours = NumeroCoursDesAccords();
  cle.Administre = item;
  const uint32_t n = XiTrouverEgal(XiProtectionCours, 3, &cle);
  return n != 0 && XiLire(XiProtectionCours, n);
}

bool ChercherProtectionPourGroupeCourant() {
  if (!XiGroupesUtilisateurs || XiArticleCourant(XiGroupesUtilisateurs) == 0) return false;
  return ChercherProtectionCoursCourant(AdministreGroupe(XiGroupesUtilisateurs->Nom.Texte()));
}

bool AccesAutorise(const TypeAdministre& item) {
  // Without a course table or a current course there is nothing to protect, and access is granted.
  if (!XiCours || NumeroCoursDesAccords() == 0) return true;
  const TypeCoursXi& c = CoursCourant();
  const bool libre = c.protection == uint8_t(TypeProtectionAcces::AccesLibre);
  // A son is judged by its family's father, which holds the grants.
  const uint32_t pere = NumeroCoursPere();
  return DeciderAcces(libre, item, c.proprietaire, [&](const TypeAdministre& a) { return AccordExiste(pere, a); });
}

bool CoursCourantProtegePour(const TypeReferenceUtilisateur& utilisateur) {
  return !AccesAutorise(AdministreUtilisateur(utilisateur));
}

bool CoursProtegePour(uint32_t cours, const TypeReferenceUtilisateur& utilisateur) {
  if (!XiCours) return false;
  // XiLire makes the course current for the question, and this object puts the cursor back on
  // return. A course that cannot be read counts as not protected.
  TPositionXi position(XiCours);
  return XiLire(XiCours, cours) && CoursCourantProtegePour(utilisateur);
}

bool CoursCourantProtege() {
  if (!XiCours || NumeroCoursDesAccords() == 0) return false;
  // Tested here before the user is looked up, although AccesAutorise tests it too: a free course
  // then costs no search for the user.
  if (CoursCourant().protection == uint8_t(TypeProtectionAcces::AccesLibre)) return false;
  TypeReferenceUtilisateur moi;
  moi.AffecterNumero(NumeroUtilisateurCourant());
  // A user without a number is named by his login instead, so that he can still be compared with
  // administrators, the owner and the grants.
  if (moi.Numero() == 0) moi.AffecterNomProtege(LireLoginCourant());
  return CoursCourantProtegePour(moi);
}

bool CoursProtege(uint32_t cours) {
  if (!XiCours) return false;
  TPositionXi position(XiCours);
  return XiLire(XiCours, cours) && CoursCourantProtege();
}

}  // namespace vt
