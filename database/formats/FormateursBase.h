#pragma once
// The formats of base files.
//
// The single-file base (TSupFormatterSMPMonoFichier, number 3342), the format
// this program writes, in file order:
//   header, 276 bytes: format number (16-bit), 1, 0, version record (272);
//   data object count (32-bit);
//   "PARAM", a 32-bit size, the parameter sets (when the file keeps them);
//   per data object: "DATA", its name, its class name, a 32-bit size, the
//     object in complete serialisation;
//   per journalled command, appended after each commit: "CMD", a 32-bit
//     size, the command in request serialisation.
// Strings are a 32-bit length and their bytes; every size counts the bytes
// that follow it in its block, written as a placeholder and patched once the
// block is complete. On reading, each block is read within its size: a block
// that claims more than the file holds, or whose content does not fill it
// exactly, fails the reading.
//
// The older layouts kept one table per file (multi-file formats, with or
// without a 316-byte header) and the parameters of an older multi-file base
// in a file of their own; they are read, and the counter format is written
// for single tables.

#include <cstdint>
#include <string>

#include "database/formats/GestionnaireListeClasses.h"
#include "database/formats/NetFormatter.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(FormateursBase_RS_ErreurChargementEntete_S, "LireEnteteFichier %s : Erreur chargement")
VT_TEXTE(FormateursBase_RS_ErreurEcritureEntete_S, "EcrireEnteteFichier %s : Erreur chargement")
VT_TEXTE(FormateursBase_RS_TablesManquantes, "Nombre de tables lues inférieur au nombre de tables écrites")
VT_TEXTE(FormateursBase_RS_DonneeInconnue_S,
         "La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")
VT_TEXTE(FormateursBase_RS_DifferenceTaille_S, "Différence de taille écrite et lue de la netdonnee %s")
VT_TEXTE(FormateursBase_RS_ErreurChargementCommande_S, "LireCommande %s : Erreur chargement")
VT_TEXTE(FormateursBase_RS_ErreurReecritureParametres, "Erreur lors de la réécriture des paramètres")
VT_TEXTE(FormateursBase_RS_IdentifiantBaseDifferent_S, "IdentifiantBase différent dans le fichier %s")
VT_TEXTE(FormateursBase_RS_ErreurLectureCompteur_S, "%s.VerifierDonnee : Erreur lors de la lecture du compteur d'ident")
VT_TEXTE(FormateursBase_RS_CompteursDifferents_SDD,
         "%s.VerifierDonnee : compteurs d'ident fichier et mémoire différents (%d / %d")
VT_TEXTE(FormateursBase_RS_FinFichierPrematuree_S, "%s.VerifierDonnee : Fin de fichier atteinte prématurément")
VT_TEXTE(FormateursBase_RS_ArticleVideIncorrect_S, "%s.VerifierDonnee : Erreur sur vérification de l'article vide")
VT_TEXTE(FormateursBase_RS_ArticleAbsentMemoire, "L'article n'existe plus en mémoire")
VT_TEXTE(FormateursBase_RS_SerialiserArticle, "SerialiserArticle en défaut")
VT_TEXTE(FormateursBase_RS_ArticlesDifferents, "Articles différents")
VT_TEXTE(FormateursBase_RS_ArticleAbsentFichier, "L'article n'existe plus dans le fichier")
VT_TEXTE(FormateursBase_RS_PositionDonnee_SD, "Donnee = %s; Position = %d")
VT_TEXTE(FormateursBase_RS_NombreArticles, "PB nombre articles")

// Answered by the formats whose tables carry the 8-byte header of the single file.
struct IFormatterEnteteTable : IInterface {
  VT_INTERFACE(IFormatterEnteteTable, "{D8AE344D-0C41-4DD1-A594-E9D5D837969B}")
};

#pragma pack(push, 1)
struct TypeEnteteFichierBase {
  uint16_t NumeroFormat;
  uint8_t Un;
  uint8_t Zero;
  TypeVersion Version;
};
struct TypeEnteteFichierTable {
  uint16_t NumeroFormat;
  uint8_t Deux;
  uint8_t Zero;
  TypeVersion Version;
  TypeChaineCourte<39> IdentifiantBase;
};
#pragma pack(pop)
static_assert(sizeof(TypeEnteteFichierBase) == 276);
static_assert(sizeof(TypeEnteteFichierTable) == 316);

// A block of a file read in place: positions are the file's, and nothing can
// be read past the block's end.
class TFluxFenetre : public TStream {
  VT_CLASSE(TFluxFenetre, TStream)
 public:
  // The block of that size from the parent's position.
  void Ouvrir(TStream& parent, uint32_t taille);
  // Puts the parent after the block; true when the block was read exactly.
  bool Fermer(TStream& parent);

  int64_t Read(void* tampon, int64_t nombre) override;
  int64_t Write(const void*, int64_t) override { return 0; }
  // Not before the block's start.
  int64_t Seek(int64_t decalage, TOrigineFlux origine) override;
  // The block's end, so that what remains is what the block holds.
  int64_t Size() override { return fin_; }
  void SetSize(int64_t) override {}

 private:
  TStream* parent_ = nullptr;
  int64_t debut_ = 0, fin_ = 0, position_ = 0;
};

class TNetDatabaseFormatter : public TNetFormatter, public IFormatterEnteteTable {
  VT_CLASSE(TNetDatabaseFormatter, TNetFormatter)
  VT_INTERFACES(IFormatterEnteteTable)
 public:
  // Out of line: inline, every unit that names a format class compiled them again.
  TNetDatabaseFormatter(TStream* flux, INetFichier* fichier);
  explicit TNetDatabaseFormatter(IFormatter* formateur);
  ~TNetDatabaseFormatter() override;

  // The class's own number.
  static bool PeutLire(const TClasseNetFormatter& classe, uint16_t numero, const std::string&, TStream*) {
    return numero == classe.NumeroFormat();
  }

  IPtr<IResultat> LireEntete() override;
  bool DonneeSuivante() override;
  IPtr<IResultat> LireDonnee(TCustomNetDonnee*& donnee) override;
  bool CommandeSuivante() override;
  TCommandeModification* LireCommande() override;
  void EcrireEntete() override;
  IPtr<IResultat> EcrireDonnee(TCustomNetDonnee* donnee) override;
  void EcrireCommande(TCommandeModification* commande) override;
  IPtr<IResultat> ReecrireParametres() override;
  int32_t LireVersion(TypeVersion& version) override;
  // The data object count follows the header.
  virtual bool AvecNombreTables() { return true; }

  // A 32-bit placeholder; answers its position.
  int64_t ReserverTaille();
  // Patches the placeholder with the bytes written after it; answers the end.
  int64_t EcrireTaille(int64_t position);

  const TypeEnteteFichierBase& Entete() const noexcept { return entete_; }
  int32_t NombreDonneesAttendues() const noexcept { return nombreAttendu_; }
  int32_t NombreDonneesLues() const noexcept { return nombreLu_; }
  const std::string& NomDonneeLue() const noexcept { return nomLu_; }
  const std::string& ClasseDonneeLue() const noexcept { return classeLue_; }
  int64_t TailleParametresEcrits() const noexcept { return tailleParametres_; }

 private:
  std::string NomFichier();
  [[noreturn]] void ErreurEntete();
  // The next string, the position restored when it is not the one expected.
  bool Marque(std::string_view marque);
  // A block of that size from here; false when the file holds fewer bytes.
  bool LireBloc(uint32_t taille, TFluxFenetre& bloc);
  bool LireTaille(uint32_t& taille);

  TypeEnteteFichierBase entete_{};
  int32_t nombreAttendu_ = 0;
  int32_t nombreLu_ = 0;
  std::string nomLu_, classeLue_;
  int64_t tailleParametres_ = 0;
};

// The single-file base format of this program.
class TSupFormatterSMPMonoFichier : public TNetDatabaseFormatter {
  VT_CLASSE(TSupFormatterSMPMonoFichier, TNetDatabaseFormatter)
 public:
  using TNetDatabaseFormatter::TNetDatabaseFormatter;
  static uint16_t NumeroFormat() { return 3342; }
  static bool PeutEcrire(INetFichier*) { return true; }
};

// One table per file: one data object, read and written whole.
class TNetXiMultiFichierFormatter : public TNetFormatter {
  VT_CLASSE(TNetXiMultiFichierFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  IPtr<IResultat> LireEntete() override;
  bool DonneeSuivante() override { return nombreLu_ == 0; }
  IPtr<IResultat> LireDonnee(TCustomNetDonnee*& donnee) override;
  IPtr<IResultat> EcrireDonnee(TCustomNetDonnee* donnee) override;
  IPtr<IResultat> VerifierDonnee(TNetXi* table) override;
  // No version in these files.
  int32_t LireVersion(TypeVersion& version) override { return -4; }

 protected:
  // Reads the header again (and the counter) before a check; false to stop.
  virtual IPtr<IResultat> RelireEntete(TNetXi* table) { return nullptr; }
  int32_t nombreLu_ = 0;
};

// With the 316-byte header that names the base.
class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  VT_CLASSE(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter)
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  static bool PeutLire(const TClasseNetFormatter& classe, uint16_t numero, const std::string&, TStream*) {
    return numero == classe.NumeroFormat();
  }
  IPtr<IResultat> LireEntete() override;
  void EcrireEntete() override;
  int32_t TailleEntete() override { return 316; }
  // The header of this file: format number, 2, 0, the base's version.
  virtual void ConstruireEntete(TypeEnteteFichierTable& entete);

 protected:
  IPtr<IResultat> RelireEntete(TNetXi* table) override;
  TypeEnteteFichierTable entete_{};
};

// The header is followed by the table's identifier counter.
class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter {
  VT_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter)
 public:
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
  // A file of one data object that is not a base's control file.
  static bool PeutEcrire(INetFichier* fichier);
  // The counter is the table's, the file's data object.
  IPtr<IResultat> LireEntete() override;
  void EcrireEntete() override;

 protected:
  IPtr<IResultat> RelireEntete(TNetXi* table) override;
};

class TSupXiFormatterCompteur : public TNetXiMultiFichierAvecEnteteEtCompteurFormatter {
  VT_CLASSE(TSupXiFormatterCompteur, TNetXiMultiFichierAvecEnteteEtCompteurFormatter)
 public:
  using TNetXiMultiFichierAvecEnteteEtCompteurFormatter::TNetXiMultiFichierAvecEnteteEtCompteurFormatter;
  static uint16_t NumeroFormat() { return 43965; }
};

// No header: the file starts with the empty article (bytes 0xFF).
class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
  VT_CLASSE(TNetXiMultiFichierSansEnteteFormatter, TNetXiMultiFichierFormatter)
 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  static bool PeutLire(const TClasseNetFormatter& classe, uint16_t numero, const std::string&, TStream* flux);
};

// The parameters of an older multi-file base: a 24-byte header, then the
// parameter sets read and written by the file.
class TSupFormatterSMPMultiFichier : public TNetFormatter {
  VT_CLASSE(TSupFormatterSMPMultiFichier, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  // Versions up to 7.1 with small third and fourth numbers.
  static bool PeutLire(const TClasseNetFormatter& classe, uint16_t numero, const std::string&, TStream* flux);
  IPtr<IResultat> LireEntete() override;
  void EcrireEntete() override;
  int32_t LireVersion(TypeVersion& version) override;
};

// Registers the formats above in their order of preference: the older
// parameters, the counter format, the headerless tables, the single file.
// The registry does it before its first answer.
void EnregistrerFormatsBase();

}  // namespace vt
