#include "data/courrier/SupCourrier.h"

#include "base/product/RegistresProduit.h"
#include "database/bases/NetBase.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

void* XiLettreType = nullptr;
void* XiCourrierEnvoye = nullptr;

uint32_t ReferenceVersNumero(TNetXi* table, const char* nomCible, uint32_t ident, IPtr<IResultat>& erreur) {
  TNetXi* cible = nomCible && table->Base() ? table->Base()->TableParNom(nomCible) : nullptr;
  return cible ? cible->ConvertirIdentEnNumero(ident, false, 0, false, erreur, table) : 0;
}

uint32_t ReferenceVersIdent(TNetXi* table, const char* nomCible, uint32_t numero, IPtr<IResultat>& erreur) {
  TNetXi* cible = nomCible && table->Base() ? table->Base()->TableParNom(nomCible) : nullptr;
  return cible ? cible->ConvertirNumeroEnIdent(numero, false, 0, false, erreur, table) : 0;
}

const char* TableDestinataire(int32_t genre) {
  if (genre == DestinataireEnseignant) return "RESSOURCE";
  if (genre == DestinataireEleve) return "ELEVE";
  return nullptr;
}

// ---- Templates ---------------------------------------------------------------------

void TNetLettreType::DeclarerIndex() {
  auto* l = static_cast<TypeLettreTypeXi*>(Xi());
  XiDeclarerIndex(Xi(), IndexLettreTypeLibelle, 3, true);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeLibelle, 1, &l->Libelle, sizeof l->Libelle, ComparerChainesCourtesSansCasse);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeLibelle, 2, &l->Destinataire, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeLibelle, 3, &l->EstModifiable, 1, ComparerByte);
  XiDeclarerIndex(Xi(), IndexLettreTypeDestinataire, 4, false);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeDestinataire, 1, &l->Destinataire, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeDestinataire, 2, &l->Categorie, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeDestinataire, 3, &l->Libelle, sizeof l->Libelle,
                       ComparerChainesCourtesSansCasse);
  XiDeclarerChampIndex(Xi(), IndexLettreTypeDestinataire, 4, &l->EstModifiable, 1, ComparerByte);
}

IPtr<IResultat> TNetLettreType::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeLettreTypeStocke s;
  std::memcpy(&s, stocke, sizeof s);
  TypeLettreTypeXi l{};
  std::memcpy(&l.Ident, &s, sizeof s);
  IPtr<IResultat> erreur;
  l.FichierExterne = ReferenceVersNumero(this, "FICHIEREXTERNE", s.IdentFichierExterne, erreur);
  std::memcpy(xi, &l, sizeof l);
  return erreur;
}

IPtr<IResultat> TNetLettreType::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  TypeLettreTypeXi l;
  std::memcpy(&l, xi, sizeof l);
  TypeLettreTypeStocke s;
  std::memcpy(static_cast<void*>(&s), &l.Ident, sizeof s);
  IPtr<IResultat> erreur;
  s.IdentFichierExterne = ReferenceVersIdent(this, "FICHIEREXTERNE", l.FichierExterne, erreur);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

// ---- Sent letters ------------------------------------------------------------------

void TNetCourrierEnvoye::DeclarerIndex() {
  auto* c = static_cast<TypeCourrierEnvoyeXi*>(Xi());
  XiDeclarerIndex(Xi(), IndexCourrierLettreType, 1, false);
  DeclarerChampNombre(Xi(), IndexCourrierLettreType, 1, &c->LettreType, 4);
  XiDeclarerIndex(Xi(), IndexCourrierGenreDate, 2, false);
  XiDeclarerChampIndex(Xi(), IndexCourrierGenreDate, 1, &c->GenreDestinataire, 4, ComparerInteger);
  XiDeclarerChampIndex(Xi(), IndexCourrierGenreDate, 2, &c->DateCE, 8, ComparerTableauxDouble);
  XiDeclarerIndex(Xi(), IndexCourrierDestinataire, 2, false);
  XiDeclarerChampIndex(Xi(), IndexCourrierDestinataire, 1, &c->GenreDestinataire, 4, ComparerInteger);
  DeclarerChampNombre(Xi(), IndexCourrierDestinataire, 2, &c->Destinataire, 4);
}

IPtr<IResultat> TNetCourrierEnvoye::EnregistrementVersXi(const void* stocke, void* xi, uint8_t) {
  TypeCourrierEnvoyeStocke s;
  std::memcpy(&s, stocke, sizeof s);
  TypeCourrierEnvoyeXi c{};
  std::memcpy(&c.Ident, &s, sizeof s);
  IPtr<IResultat> erreur;
  c.Destinataire = ReferenceVersNumero(this, TableDestinataire(s.GenreDestinataire), s.IdentRessource, erreur);
  c.FichierExterne = ReferenceVersNumero(this, "FICHIEREXTERNE", s.IdentFichierExterne, erreur);
  c.LettreType = ReferenceVersNumero(this, "LETTRETYPE", s.IdentLettreType, erreur);
  std::memcpy(xi, &c, sizeof c);
  return erreur;
}

IPtr<IResultat> TNetCourrierEnvoye::XiVersEnregistrement(const void* xi, void* stocke, uint32_t, bool) {
  TypeCourrierEnvoyeXi c;
  std::memcpy(&c, xi, sizeof c);
  TypeCourrierEnvoyeStocke s;
  std::memcpy(static_cast<void*>(&s), &c.Ident, sizeof s);
  IPtr<IResultat> erreur;
  s.IdentRessource = ReferenceVersIdent(this, TableDestinataire(c.GenreDestinataire), c.Destinataire, erreur);
  s.IdentFichierExterne = ReferenceVersIdent(this, "FICHIEREXTERNE", c.FichierExterne, erreur);
  s.IdentLettreType = ReferenceVersIdent(this, "LETTRETYPE", c.LettreType, erreur);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

void EnregistrerTablesCourrier() {
  EnregistrerClasseTable("LETTRETYPE", TNetLettreType::ReferenceClasse(), &XiLettreType);
  EnregistrerClasseTable("COURRIERENVOYE", TNetCourrierEnvoye::ReferenceClasse(), &XiCourrierEnvoye);
}

// ---- Routines ----------------------------------------------------------------------

void InitialiserLettreType(TypeLettreTypeXi& lettre) {
  lettre = TypeLettreTypeXi{};
  lettre.EstModifiable = 1;
}

void InitialiserCourrierEnvoye(TypeCourrierEnvoyeXi& courrier) { courrier = TypeCourrierEnvoyeXi{}; }

bool LireLettreType(uint32_t numero, TypeLettreTypeXi& lettre) {
  return LireEnregistrement(XiLettreType, numero, &lettre, sizeof lettre);
}

bool LireCourrierEnvoye(uint32_t numero, TypeCourrierEnvoyeXi& courrier) {
  return LireEnregistrement(XiCourrierEnvoye, numero, &courrier, sizeof courrier);
}

TCardinalDynArray CourriersDeLaLettreType(uint32_t lettreType) {
  TCardinalDynArray numeros;
  if (XiCourrierEnvoye && lettreType != 0) {
    TPositionXi position(XiCourrierEnvoye);
    ListerParPremierChamp(XiCourrierEnvoye, IndexCourrierLettreType, &TypeCourrierEnvoyeXi::LettreType, lettreType,
                          numeros);
  }
  return numeros;
}

TCardinalDynArray CourriersDuDestinataire(int32_t genre, uint32_t destinataire) {
  return ListerParDestinataire<TypeCourrierEnvoyeXi>(XiCourrierEnvoye, IndexCourrierDestinataire, genre, destinataire);
}

}  // namespace vt
