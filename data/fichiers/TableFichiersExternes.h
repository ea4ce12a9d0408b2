#pragma once
// The external files of a base ("FICHIEREXTERNE"): whole files kept beside
// the base file (attached documents, letter templates, sent letters), one
// record each with its kind, its path relative to the kind's folder, its size
// and the MD5 checksum of its content. Every change of a file goes with the
// change of its record, in one transaction.
//
// Before a file is overwritten, renamed or deleted, its content is kept in
// the "_SysTransaction" folder of the root until the base is saved; reading
// the base again puts those contents back, so that a file change never saved
// into the base is undone with the rest.
//
// Paths: a stored relative path may hold "\" (older bases wrote it); it stays
// so in the record and becomes "/" only at the file system. A path is used
// only when each of its parts is a plain name (no empty part, ".", "..",
// drive prefix or control character) and the file it names lies inside its
// kind's folder once links are resolved: a record can never lead outside.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/commun/TableEntite.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(TableFichiersExternes_RS_Succes, "Succès")
VT_TEXTE(TableFichiersExternes_RS_Indeterminee, "Erreur indéterminée")
VT_TEXTE(TableFichiersExternes_RS_Inexistant, "Le fichier externe n'existe pas dans la base")
VT_TEXTE(TableFichiersExternes_RS_Utilise, "Le fichier externe est utilisé par un autre processus")
VT_TEXTE(TableFichiersExternes_RS_Desynchronise, "Le fichier physique est desynchronisé des informations de la base")
VT_TEXTE(TableFichiersExternes_RS_CopieFlux, "Erreur de copie de flux")
VT_TEXTE(TableFichiersExternes_RS_ArticleInexistant, "L'article n'existe pas dans la base")
VT_TEXTE(TableFichiersExternes_RS_CreationRepertoires, "Erreur lors de la création des répertoires")
VT_TEXTE(TableFichiersExternes_RS_Renommage, "Erreur lors du renommage du fichier physique")
VT_TEXTE(TableFichiersExternes_RS_Suppression, "Erreur lors de la suppression du fichier physique")
VT_TEXTE(TableFichiersExternes_RS_CheminRefuse, "Le nom du fichier externe est refusé : il doit rester dans le dossier de la base")

// The codes of the external-file results. CFE_CheminRefuse is ours: a
// relative path that would leave its kind's folder.
enum TypeCodeFichierExterne : uint32_t {
  CFE_Succes = 0,
  CFE_Indeterminee = 1,
  CFE_Inexistant = 2,
  CFE_Utilise = 3,
  CFE_Desynchronise = 4,
  CFE_CopieFlux = 5,
  CFE_ArticleInexistant = 6,
  CFE_CreationRepertoires = 7,
  CFE_Renommage = 8,
  CFE_Suppression = 9,
  CFE_CheminRefuse = 10,
};

struct IResultatFichierExterne : IInterface {
  VT_INTERFACE(IResultatFichierExterne, "{707DD6AE-5280-4A3D-B3D1-197CB0909B91}")
  virtual uint32_t Code() = 0;
};

class TResultatFichierExterne : public TResultat, public IResultatFichierExterne {
  VT_CLASSE(TResultatFichierExterne, TResultat)
  VT_INTERFACES(IResultatFichierExterne)
  VT_PROPRIETES(prop::Cardinal("Code", 0))
 public:
  using TResultat::TResultat;
  // A new result: a temporary object, as every new result.
  explicit TResultatFichierExterne(uint32_t code);
  uint32_t Code() override { return GetCardinal(0); }
  std::string Message() override;
  bool EstErreur() override { return Code() != CFE_Succes; }
};

// Raises a new external-file result of that code (EResultat).
[[noreturn]] void LeverResultatFichierExterne(uint32_t code);
// The code of an external-file result carried by an exception; -1 when none.
int64_t CodeFichierExterneDe(const std::exception& e);

#pragma pack(push, 1)
struct TypeFichierExterneStocke {
  uint32_t Ident;
  uint32_t Genre;
  TypeChaineCourte255 CheminRelatif;
  int64_t Taille;
  TypeChaineCourte<65> Checksum;
};
#pragma pack(pop)
static_assert(sizeof(TypeFichierExterneStocke) == 338 && offsetof(TypeFichierExterneStocke, Taille) == 264 &&
              offsetof(TypeFichierExterneStocke, Checksum) == 272);

// The memory record keeps the natural alignment the store was made with.
struct TypeFichierExterneXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Genre;
  TypeChaineCourte255 CheminRelatif;
  uint8_t Bourrage1[4];
  int64_t Taille;
  TypeChaineCourte<65> Checksum;
  uint8_t Bourrage2[6];
};
static_assert(sizeof(TypeFichierExterneXi) == 352 && offsetof(TypeFichierExterneXi, CheminRelatif) == 12 &&
              offsetof(TypeFichierExterneXi, Taille) == 272 && offsetof(TypeFichierExterneXi, Checksum) == 280);

inline constexpr int32_t IndexFichierExterneGenreChemin = 3;
// Option of a kind: its unreferenced files are deleted after each reading.
inline constexpr uint32_t OptionGenrePurge = 2;
inline constexpr const char* NomDossierTransaction = "_SysTransaction";

VT_POIGNEE_TABLE(XiFichierExterne, TypeFichierExterneXi, FichierExterneCourant)

// MD5 of the whole stream, read from its start (its position kept), as 32
// upper-case hexadecimal digits.
std::string ChecksumFlux(TStream& flux);
std::string ChecksumOctets(std::string_view octets);

// A relative path every part of which is a plain name (either separator):
// not empty, not "." or "..", no drive prefix (":"), no control character,
// and stored unchanged in 255 code-page characters.
bool CheminRelatifAcceptable(std::string_view chemin);
// The relative path as the file system writes it ("\" becomes "/").
std::string CheminSysteme(std::string_view chemin);

struct TInfosGenreFichierExterne {
  uint32_t Genre = 0;
  std::string DossierRacine;
  std::string NomDossier;
  uint32_t Options = 0;
};

class TNetFichierExterne : public TNetXiVT {
  VT_TABLE_XI(TNetFichierExterne, TypeFichierExterneStocke, TypeFichierExterneXi, 3)
  VT_TABLE_XI_SANS_LECTEUR

  IPtr<IResultat> FinLecture() override;
  IPtr<IResultat> FinEcriture() override;

  // Given by the base's own table: the kinds, and the root folder.
  virtual void DeclarerGenres() {}
  virtual std::string DossierRacine() { return {}; }

  // ---- Lookups ----
  bool LireDans(uint32_t numero, TypeFichierExterneXi& fichier) const;
  // The file-name part of the relative path; empty when n is absent.
  std::string NomFichier(uint32_t numero) const;
  void DeclarerGenre(const TInfosGenreFichierExterne& infos);
  // Nil for a kind never declared.
  const TInfosGenreFichierExterne* InfosGenre(uint32_t genre);
  // The kind's folder; empty for an unknown kind or one without a folder name.
  std::string DossierGenre(uint32_t genre);
  std::string SousDossierGenre(uint32_t genre);
  // The relative path, or with `complet` the kind's folder name joined with it.
  std::string CheminFichier(uint32_t numero, bool complet);
  int64_t TailleFichier(uint32_t numero) const;
  bool FichierExiste(uint32_t genre, std::string_view cheminRelatif) const;
  std::vector<uint32_t> FichiersDuGenre(uint32_t genre) const;
  // The full path without the root and its separator.
  static std::string CheminRelatif(std::string_view complet, std::string_view racine);
  // The file of record n on the file system; empty when the record is absent
  // or its path is refused.
  std::string CheminPhysique(uint32_t numero);

  // ---- Changes: each raises the record's refusal or a TResultatFichierExterne ----
  void AjouterFichier(const std::string& cheminRelatif, uint32_t genre, uint32_t& numero, TStream& contenu);
  void RenommerFichier(uint32_t numero, const std::string& nouveauChemin);
  void RemplacerContenuFichier(uint32_t numero, TStream& contenu, bool restauration);
  void SupprimerFichier(uint32_t numero, bool tolererAbsence);
  // The content, checked against the record's size and checksum.
  void LireContenuFichier(uint32_t numero, TMemoryStream& contenu);
  void PurgerFichiersNonReferences();
  std::vector<uint32_t> FichiersManquants(uint32_t genre);

  // ---- Copies kept until the next save ----
  void RestaurerCopiesTransaction();
  void ViderCopiesTransaction();
  std::string DossierCopiesTransaction() { return RacineOuVide(NomDossierTransaction); }

 private:
  void GenresDeclares();
  std::string RacineOuVide(std::string_view nom);
  // The checked file-system path of a relative path of that kind; raises
  // CFE_CheminRefuse when it would leave the kind's folder.
  std::string CheminVerifie(uint32_t genre, std::string_view cheminRelatif);
  bool CopieDeSecours(uint32_t numero, std::string& copie);
  void SauverCopieTransaction(uint32_t ident, const std::string& copie);

  std::map<uint32_t, TInfosGenreFichierExterne> genres_;
  bool genresDeclares_ = false;
};

// The base's table: three kinds, each under a fixed folder of the root (the
// base file's folder and name without extension).
enum TypeGenreFichierExterne : uint32_t {
  GFE_DocumentJoint = 1,
  GFE_LettreType = 2,
  GFE_CourrierEnvoye = 3,
};

class TNetTableFichiersExternes : public TNetFichierExterne {
  VT_CLASSE(TNetTableFichiersExternes, TNetFichierExterne)
 public:
  using TNetFichierExterne::TNetFichierExterne;
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
  void DeclarerGenres() override;
  std::string DossierRacine() override;
  // False and an empty path for a kind other than 1 to 3.
  bool DossierDuGenre(uint32_t genre, std::string& dossier);
};

// The folder names of the kinds, in the installation's language as the
// archives take them; a name that is no plain relative path gives its kind
// no folder (`DossierGenre`), so no kind is ever the root itself.
std::string NomDossierGenre(uint32_t genre);

// Declares the table to the base ("FICHIEREXTERNE", ".SFX", version 7.0.0.0).
TNetTableFichiersExternes* DeclarerTableFichiersExternes(TNetBase* base, const TypeVersion& version);
// The base's table; nil when it has none.
TNetFichierExterne* TableFichiersExternes(TNetBase* base);

}  // namespace vt
