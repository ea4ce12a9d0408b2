#pragma once
// Letter templates ("LETTRETYPE") and sent letters ("COURRIERENVOYE"). The
// documents themselves are external files of the base (kind 2 for templates,
// kind 3 for sent letters); a record points to its file. A sent letter names
// its recipient (a resource for kind 0, a student for kind 1) and the
// template it was made from, 0 when none. Both tables are kept in the
// control file.

#include <cstdint>
#include <cstring>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupLettreType_RS_FichierExterne, "NumeroFichierExterne incorrect")
VT_TEXTE(SupCourrierEnvoye_RS_LettreType, "NumeroLettreType incorrect")
VT_TEXTE(SupCourrierEnvoye_RS_FichierExterne, "NumeroFichierExterne incorrect")
VT_TEXTE(SupCourrierEnvoye_RS_Ressource, "NumeroRessource incorrect")
// The names of the letter categories, for the letter screens and the archive.
VT_TEXTE(SupCourrierModeleDivers, "Divers")
VT_TEXTE(SupCourrierModeleMotDePasse, "Mot de passe")

using TypeChaineCourte40 = TypeChaineCourte<40>;
using TypeChaineCourte50 = TypeChaineCourte<50>;

// Recipient kinds of a sent letter or an SMS.
inline constexpr int32_t DestinataireEnseignant = 0;
inline constexpr int32_t DestinataireEleve = 1;

#pragma pack(push, 1)
struct TypeLettreTypeStocke {
  uint32_t Ident;
  TypeChaineCourte40 Libelle;
  int32_t Categorie;
  int32_t Destinataire;
  uint32_t IdentFichierExterne;
  TDateTime DateCreation;
  uint8_t EstModifiable;
  uint8_t EstDefaut;
};
struct TypeLettreTypeXi {
  uint32_t Position;
  uint32_t Ident;
  TypeChaineCourte40 Libelle;
  int32_t Categorie;
  int32_t Destinataire;
  uint32_t FichierExterne;  // record number in the external-file table
  TDateTime DateCreation;
  uint8_t EstModifiable;
  uint8_t EstDefaut;
  uint8_t Remplissage[1];
};
struct TypeCourrierEnvoyeStocke {
  uint32_t Ident;
  int32_t GenreDestinataire;
  uint32_t IdentRessource;
  TDateTime DateCE;
  TypeChaineCourte50 Commentaire;
  uint32_t IdentFichierExterne;
  uint32_t IdentLettreType;
};
struct TypeCourrierEnvoyeXi {
  uint32_t Position;
  uint32_t Ident;
  int32_t GenreDestinataire;
  uint32_t Destinataire;  // record number: resource (kind 0) or student (kind 1)
  TDateTime DateCE;
  TypeChaineCourte50 Commentaire;
  uint32_t FichierExterne;
  uint32_t LettreType;  // 0 for none
  uint8_t Remplissage[1];
};
#pragma pack(pop)
static_assert(sizeof(TypeLettreTypeStocke) == 67 && offsetof(TypeLettreTypeStocke, Categorie) == 45 &&
              offsetof(TypeLettreTypeStocke, DateCreation) == 57 && offsetof(TypeLettreTypeStocke, EstDefaut) == 66);
static_assert(sizeof(TypeLettreTypeXi) == 72);
static_assert(sizeof(TypeCourrierEnvoyeStocke) == 79 && offsetof(TypeCourrierEnvoyeStocke, Commentaire) == 20 &&
              offsetof(TypeCourrierEnvoyeStocke, IdentLettreType) == 75);
static_assert(sizeof(TypeCourrierEnvoyeXi) == 84);

inline constexpr int32_t IndexLettreTypeLibelle = 3;
inline constexpr int32_t IndexLettreTypeDestinataire = 4;
inline constexpr int32_t IndexCourrierLettreType = 3;
inline constexpr int32_t IndexCourrierGenreDate = 4;
inline constexpr int32_t IndexCourrierDestinataire = 5;

extern void* XiLettreType;
extern void* XiCourrierEnvoye;

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetLettreType, TypeLettreType, 4, VT_TABLE_XI_SANS_LECTEUR void Vider() override;)

VT_CLASSE_TABLE_XI(VT_TABLE_XI, TNetCourrierEnvoye, TypeCourrierEnvoye, 5, VT_TABLE_XI_SANS_LECTEUR void Vider() override;)

// A template whose document is no longer an external file of the base is
// deleted; so is a sent letter without its document or whose recipient is
// gone. A sent letter whose template was deleted keeps its row, with no
// template.
VT_CLASSE_VERIFICATEUR(TVerificateurFichierExterneDeLettreType, TVerificationArticleCorrectionSuppression)
class TVerificateurLettreTypeDeCourrierEnvoye : public TVerificationArticleCorrectionModification {
  VT_VERIFICATEUR(TVerificateurLettreTypeDeCourrierEnvoye, TVerificationArticleCorrectionModification)
  void CorrigerArticle(void* xi) override;
};
VT_CLASSE_VERIFICATEUR(TVerificateurFichierExterneDeCourrierEnvoye, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurDestinataireDeCourrierEnvoye, TVerificationArticleCorrectionSuppression)

// References of the stored records of letters and SMS: as a record number of
// the named table of the same base, and back; 0 stays 0. A recipient is a
// resource for kind 0, a student for kind 1, none for another kind.
uint32_t ReferenceVersNumero(TNetXi* table, const char* nomCible, uint32_t ident, IPtr<IResultat>& erreur);
uint32_t ReferenceVersIdent(TNetXi* table, const char* nomCible, uint32_t numero, IPtr<IResultat>& erreur);
const char* TableDestinataire(int32_t genre);

// Nil when the recipient is a live record of its kind's table, or when its
// kind names no table; the verifier's error with `texte` otherwise. The
// second form reads the recipient of a letter or SMS record (its
// GenreDestinataire and Destinataire), packed fields copied out.
IPtr<IResultat> ExigerDestinataireVivant(const TVerificationArticle& verificateur, int32_t genre,
                                         uint32_t destinataire, const TChaineRessource& texte);
template <class X>
IPtr<IResultat> ExigerDestinataireVivant(const TVerificationArticle& verificateur, const X& article,
                                         const TChaineRessource& texte) {
  int32_t genre;
  std::memcpy(&genre, &article.GenreDestinataire, sizeof genre);
  return ExigerDestinataireVivant(verificateur, genre, ChampDe(article, &X::Destinataire), texte);
}

// The records of an index keyed (recipient kind, recipient) sent to that
// recipient: one run of the index. The kind matters, since a teacher and a
// student may carry the same record number in their own tables.
template <class X>
TCardinalDynArray ListerParDestinataire(void* xi, int32_t index, int32_t genre, uint32_t destinataire) {
  TCardinalDynArray numeros;
  if (!xi || destinataire == 0) return numeros;
  TPositionXi position(xi);
  {
    X cle{}, r{};
    std::memcpy(&cle.GenreDestinataire, &genre, 4);
    std::memcpy(&cle.Destinataire, &destinataire, 4);
    TypeCurseurXi curseur;
    XiCurseurChercher(curseur, xi, index, &cle);
    while (XiCurseurSuivantLire(curseur, &r)) {
      int32_t g;
      std::memcpy(&g, &r.GenreDestinataire, 4);
      if (g != genre || ChampDe(r, &X::Destinataire) != destinataire) break;
      numeros.push_back(curseur.article);
    }
  }
  return numeros;
}

// Templates before sent letters: a sent letter names its template.
void EnregistrerTablesCourrier();

void InitialiserLettreType(TypeLettreTypeXi& lettre);
void InitialiserCourrierEnvoye(TypeCourrierEnvoyeXi& courrier);
bool LireLettreType(uint32_t numero, TypeLettreTypeXi& lettre);
bool LireCourrierEnvoye(uint32_t numero, TypeCourrierEnvoyeXi& courrier);
// The sent letters made from a template, in index order.
TCardinalDynArray CourriersDeLaLettreType(uint32_t lettreType);
// The sent letters of one recipient: its kind and its number, since a
// student and a teacher may share a number.
TCardinalDynArray CourriersDuDestinataire(int32_t genre, uint32_t destinataire);
// The sent letters to recipients of that kind dated within [debut, fin]
// (whole days), ascending by number: one run of the kind-and-date index.
TCardinalDynArray CourriersDuGenreDansLaPeriode(int32_t genre, TDateTime debut, TDateTime fin);
// The name a document is stored under: the name itself.
inline std::string NomStockeDocument(const std::string& nom) { return nom; }

}  // namespace vt
