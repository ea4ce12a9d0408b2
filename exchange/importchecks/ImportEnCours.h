#pragma once
// One import run: the values of the line being read, its number, whether the
// line was refused, the pass (the reading pass fills the preview cells, the
// import pass the line values that the end-of-line handling applies), and the
// preview's cells with their reports. The field routines (ControlesImport.h)
// reach the run that is open; only one is open at a time, since every routine
// writes into it.
//
//   auto run = TImportEnCours::Ouvrir(true);   // nullptr: another run is open
//   run->Lier(lecteur);                         // the reader's start of line
//   lecteur.ImporterTexte(texte, 30);
//   for (auto* cellule : run->Cellules.Entrees()) ...

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/files/LecteursChamps.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

class TKvdFichierImport;

// The values one line of a file gives, a member per field. A routine shared
// by several kinds (the code, the name, the identifier, the family, the
// maxima of hours, the head-count) fills the same member whichever kind is
// read. Durations in places count places of the base's time grid; the
// contribution and the module duration are hundredths of an hour; the
// coefficient hundredths; the weightings 1/36000.
struct TLigneImport {
  // Shared by the kinds.
  std::string Code, Nom, Identifiant, Famille;
  int32_t MaxHeuresJour = 0, MaxHeuresSemaine = 0, Effectif = 0;

  // Subjects, and the subject a module or a course names.
  std::string MatiereCode, MatiereLibelle, MatiereLibelleLong, MatiereIdentifiant;
  int32_t Coefficient = 0;

  // Modules of a cursus.
  std::string CursusCode, CursusNom, ModuleCode, ModuleNom, ModuleType;
  int32_t ModuleDuree = 0;

  // Teachers.
  std::string Civilite, NomJeuneFille, Prenom, EMail, Adresse1, Adresse2, CodePostal, Ville, TelFixe,
      TelPortable, NomsMatieres, CodesMatieres, IdentifiantsMatieres, MotDePasse;
  int32_t Apport = 0;
  TDateTime DateNaissance = 0;

  // Courses.
  std::string Typologie, CodesEnseignants, NomsEnseignants, PrenomsEnseignants, IdentifiantEnseignant,
      CodesDiplomes, LibellesDiplomes, IdentifiantDiplome, CodesSalles, Salles, IdentifiantSalle, Memo, Site,
      Domaine, CalendrierPeriode;
  int32_t Duree = 0, NombreSeances = 0, Ponderation = 0, PonderationT2 = 0;
  TypeReferenceUtilisateur Proprietaire;

  // Diplomas: their cursus (its code and name are CursusCode and CursusNom)
  // and calendar.
  std::string Calendrier;

  // Diplomas and rooms: the long label; rooms: the number of identical
  // rooms (the capacity is Effectif); groups: the component they gather
  // (a diploma, TD or option in the diplomas' bracket forms).
  std::string LibelleLong, CodeComposante, NomComposante;
  int32_t NombreSalles = 0;

  // Students; their diplomas are CodesDiplomes, LibellesDiplomes and
  // IdentifiantDiplome, their cursus CursusNom. A line without a sex is a
  // male student, without a repeating flag one who does not repeat.
  std::string LieuNaissance, Nationalite, Sexe = "M", NumeroNational, Redoublant = "N", ModaliteAdmission;

  // Links between parts: the diploma (its code and name are Code and Nom)
  // and one part in each of two partitions.
  std::string IdentifiantDiplomeLien, NomPartition1, CodePartie1, NomPartie1, IdentifiantPartie1, NomPartition2,
      CodePartie2, NomPartie2, IdentifiantPartie2;

  // Empties the texts and zeroes the numbers, then sets the line defaults:
  // the duration of the course typology "Aucun", both weightings 1.0, the
  // importing user as the owner, a student's sex "M" and repeater "N".
  void Reinitialiser(int32_t dureeParDefaut, const TypeReferenceUtilisateur& proprietaire);
};

inline constexpr int32_t PonderationUnite = 36000;

// The preview's cells, one per field of a line read, kept in line then
// column order. The lines fill them in their order; a cell is a small record
// and its texts are kept end to end in pages. The manual import screen
// previews the file again at every change of format, so the blocks and pages
// of a preview go back to a store that the next one takes them from: a
// preview after the first writes into memory already in use.
class TCellulesImport {
 public:
  TCellulesImport() = default;
  ~TCellulesImport();
  TCellulesImport(const TCellulesImport&) = delete;
  TCellulesImport& operator=(const TCellulesImport&) = delete;

  // The cell being built: the field's text (cut at 255 characters), no report.
  void Preparer(std::string_view source, uint32_t ligne, uint32_t colonne, uint8_t genre);
  // Its report: the title, CR LF, the detail, cut at 255 characters.
  void Corriger(std::string_view titre, std::string_view detail);
  // Stores it; false (nothing stored) when the field already has a cell.
  bool Valider();
  void IgnorerLigne(uint32_t ligne, std::string_view raison);
  // No cell left; the memory goes back to the store.
  void Vider();

  const TEntreeJournalImport& EntreeCourante() const noexcept { return courante_; }
  std::optional<TEntreeJournalImport> Chercher(uint32_t ligne, uint32_t colonne) const;
  size_t Nombre() const noexcept { return nombre_; }
  // In line then column order.
  std::vector<TEntreeJournalImport> Entrees() const;

 private:
  // The field's text and its report are kept one after the other from
  // `place`; `infos` packs both lengths (a 255-character text is at most
  // 1,020 bytes) and the marks. The message of a refused line is the line's.
  struct TCellule {
    uint32_t ligne, colonne, place, infos;
  };
  static constexpr uint32_t BitsLongueur = 11, MasqueLongueur = (1u << BitsLongueur) - 1;
  static constexpr uint32_t Ignoree = 1u << 22, Corrigee = 1u << 23, DecalageGenre = 24;
  // Blocks that stay where they are: a large file's cells are never copied
  // as they grow.
  static constexpr size_t CellulesParBloc = 4096, OctetsParPage = 65536;
  TCellule& Cellule(size_t i) { return blocs_[i / CellulesParBloc][i % CellulesParBloc]; }
  const TCellule& Cellule(size_t i) const { return blocs_[i / CellulesParBloc][i % CellulesParBloc]; }
  // The first cell not before (line, column).
  size_t Rang(uint32_t ligne, uint32_t colonne) const;
  TEntreeJournalImport Entree(const TCellule& c) const;
  // Both texts on one page, the second right after the first.
  uint32_t Garder(std::string_view texte, std::string_view suite = {});
  std::string_view Texte(uint32_t place, uint32_t longueur) const;
  // The blocks and pages given back by the previews before.
  struct TReserve;
  static TReserve& Reserve();

  TEntreeJournalImport courante_;
  std::vector<std::unique_ptr<TCellule[]>> blocs_;
  size_t nombre_ = 0;
  std::vector<std::string> pages_;
  // The refused lines: line -> place and length of the message.
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> lignesIgnorees_;
};

// A value the import pass corrected on its way to the base (the preview
// shows the same on its cell): the file's line and column, the field as
// read, the report (title CR LF detail).
struct TCorrectionImport {
  uint32_t Ligne = 0, Colonne = 0;
  std::string Texte, Message;
};

class TImportEnCours {
 public:
  // nullptr while another run is open.
  static std::unique_ptr<TImportEnCours> Ouvrir(bool modeLecture);
  // The run that is open, or nullptr.
  static TImportEnCours* Courant() noexcept;
  ~TImportEnCours();
  TImportEnCours(const TImportEnCours&) = delete;
  TImportEnCours& operator=(const TImportEnCours&) = delete;

  // Chooses the pass; the cells, the line count and the column count of the
  // preview start again.
  void Recommencer(bool modeLecture);
  // The reader's start of line calls DebutDeLigne (its former handler is
  // called first).
  void Lier(TKvdFichierImport& lecteur);
  // The next line: its number, not refused, the values reset.
  void DebutDeLigne();
  // A field holding characters the base cannot keep (outside Windows-1252)
  // has them replaced (by their letter without accent, else '?') before its
  // routine checks it, and the replacement reported on the line.
  void RemplacerCaracteresHorsBase(uint32_t colonne, std::string& texte);

  bool ModeLecture = true;
  uint32_t NumeroLigne = 0;
  // The line's number in the file, its heading line counted: what the
  // planner finds in an editor.
  uint32_t LigneFichier = 0;
  bool LigneRejetee = false;
  TLigneImport Ligne;
  TCellulesImport Cellules;
  // The preview's columns: the highest column of a cell stored.
  int32_t NombreColonnesApercu = 0;
  // Whether the session passed the administrator test when the run opened:
  // a teacher's password and an owner other than the importing user are
  // taken only then.
  bool Privilegie = false;
  // The manual import's counters.
  int32_t LignesImportees = 0, LignesRejetees = 0;
  // The import pass's corrections, the first ones kept (a file wrong on
  // every line would fill no report) and all of them counted.
  static constexpr size_t CorrectionsGardees = 200;
  std::vector<TCorrectionImport> Corrections;
  size_t NombreCorrections = 0;
  void NoterCorrection(uint32_t colonne, std::string_view texte, std::string_view titre, std::string_view detail);
  // Whether the next correction is kept; one that is not is only counted.
  bool CorrectionGardee() const noexcept { return NombreCorrections < CorrectionsGardees; }
  void CompterCorrection() noexcept {
    ++correctionsLigne_;
    ++NombreCorrections;
  }
  // The line being read was refused: nothing of it was imported, so none of
  // its values was corrected ("the default value is taken" would say
  // otherwise); the refusal and its reason tell it.
  void OublierCorrectionsDeLaLigne();

  // The cell of a field: text and line, no report yet. `nonImporte` marks a
  // field whose value the import does not take.
  void OuvrirCellule(std::string_view texte, uint32_t colonne, bool nonImporte);
  // The cell's report (a later one replaces it): the title, CR LF, the detail.
  void SignalerCorrection(std::string_view titre, std::string_view detail);
  // Stores the cell; false (the cell dropped, the column count unchanged)
  // when the line and column already have one.
  bool ValiderCellule();
  void AjusterNombreColonnesApercu(int32_t colonne);
  // Every cell of the line refused, with the reason.
  void MarquerLigneIgnoree(uint32_t ligne, std::string_view raison);

 private:
  explicit TImportEnCours(bool modeLecture);
  int32_t dureeParDefaut_ = 0;
  TypeReferenceUtilisateur proprietaire_{};
  // The corrections of the line being read, kept or only counted.
  size_t correctionsLigne_ = 0;
};

}  // namespace vt
