/*
 * Holds the state of the one import run that is open and the preview cells it fills. A reader
 * linked with Lier starts each line by resetting its values, then passes each field through the
 * replacement of characters outside Windows-1252. In the reading pass a cell is built by
 * OuvrirCellule, an optional SignalerCorrection, then ValiderCellule, in that order, all on one
 * shared current entry. In the import pass the replacements become corrections, which can be taken
 * back if the line is refused. Cells live in sorted blocks and their texts in pages, and both
 * return to a store guarded by a mutex.
 */
#include "exchange/importchecks/ImportEnCours.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "base/users/SessionPrivilegiee.h"
#include "base/users/Utilisateurs.h"
#include "data/typologies/SupTypologieCours.h"
#include "exchange/files/FichierImportExport.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Set by the constructor and cleared by the destructor. It does not own the run: the unique_ptr
// that Ouvrir returns does, so the slot is free again as soon as the caller lets go of it.
TImportEnCours* courant = nullptr;

constexpr size_t LONGUEUR_CELLULE = 255;

// A cell's text of 255 characters is at most 1,020 bytes; only bytes that are
// no UTF-8 (continuation bytes count no character) make more, and the cell
// keeps 2,047 of them, cut before a character that goes on.
constexpr size_t OCTETS_CELLULE = 2047;

// Looks at the first byte left out, texte[n]. While that byte is a continuation byte the cut moves
// back, so it ends up just before a lead byte and no character is split. If the walk reaches 0,
// the text has no character start to cut at, and the plain cut at 2,047 bytes is taken.
std::string_view CelluleBornee(std::string_view texte) {
  if (texte.size() <= OCTETS_CELLULE) return texte;
  size_t n = OCTETS_CELLULE;
  while (n > 0 && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) --n;
  return texte.substr(0, n > 0 ? n : OCTETS_CELLULE);
}

}  // namespace

// The same entry serves for every cell, so each mark and the message must be reset here, or the
// report of the previous field would pass to this one. The text is cut by characters first, then
// by bytes.
void TCellulesImport::Preparer(std::string_view source, uint32_t ligne, uint32_t colonne, uint8_t genre) {
  courante_.Ligne = ligne;
  courante_.Colonne = colonne;
  courante_.Ignore = courante_.Corrige = false;
  courante_.Genre = genre;
  courante_.Source.assign(CelluleBornee(PremiersCaracteres(source, LONGUEUR_CELLULE)));
  courante_.Message.clear();
}

// Acts on the entry last prepared and must come before Valider, which copies the texts into the
// pages: a report made afterwards does not reach the stored cell.
void TCellulesImport::Corriger(std::string_view titre, std::string_view detail) {
  courante_.Corrige = true;
  std::string message(titre);
  message += "\r\n";
  message += detail;
  courante_.Message.assign(CelluleBornee(PremiersCaracteres(message, LONGUEUR_CELLULE)));
}

// Bounded so that a huge preview does not hold its memory for the rest of
// the session: some 1.5 million cells and 16 MB of texts.
struct TCellulesImport::TReserve {
  static constexpr size_t BlocsGardes = 384, PagesGardees = 256;
  std::mutex verrou;
  std::vector<std::unique_ptr<TCellule[]>> blocs;
  std::vector<std::string> pages;
};

TCellulesImport::TReserve& TCellulesImport::Reserve() {
  static TReserve reserve;
  return reserve;
}

TCellulesImport::~TCellulesImport() { Vider(); }

// Moves blocks and pages to the store until its limits are reached; what is left over is freed by
// the clear calls, outside the lock. The places held in cells and in lignesIgnorees_ point into
// the pages, so all of them are dropped together.
void TCellulesImport::Vider() {
  TReserve& reserve = Reserve();
  {
    const std::lock_guard verrou(reserve.verrou);
    for (auto& bloc : blocs_) {
      if (reserve.blocs.size() == TReserve::BlocsGardes) break;
      reserve.blocs.push_back(std::move(bloc));
    }
    for (auto& page : pages_) {
      if (reserve.pages.size() == TReserve::PagesGardees) break;
      // Emptied before it is stored, because Garder appends to a page taken from the store without
      // clearing it.
      page.clear();
      reserve.pages.push_back(std::move(page));
    }
  }
  blocs_.clear();
  pages_.clear();
  nombre_ = 0;
  lignesIgnorees_.clear();
  courante_ = TEntreeJournalImport{};
}

// Opens a new page when the two texts together do not fit in the current one, since Texte reads
// from a single page. A place is the page's index times 65,536 plus the offset: with 100 bytes
// already in the third page, 2 * 65,536 + 100 = 131,172.
uint32_t TCellulesImport::Garder(std::string_view texte, std::string_view suite) {
  if (pages_.empty() || pages_.back().size() + texte.size() + suite.size() > OctetsParPage) {
    TReserve& reserve = Reserve();
    const std::lock_guard verrou(reserve.verrou);
    if (reserve.pages.empty()) {
      pages_.emplace_back().reserve(OctetsParPage);
    } else {
      pages_.push_back(std::move(reserve.pages.back()));
      reserve.pages.pop_back();
    }
  }
  std::string& page = pages_.back();
  const auto place = uint32_t((pages_.size() - 1) * OctetsParPage + page.size());
  page += texte;
  page += suite;
  return place;
}

// Undoes the place made by Garder: 131,172 / 65,536 gives page 2 and the remainder gives offset
// 100. The view points into the page, so it must not be kept past Vider.
std::string_view TCellulesImport::Texte(uint32_t place, uint32_t longueur) const {
  return std::string_view(pages_[place / OctetsParPage]).substr(place % OctetsParPage, longueur);
}

// A binary search that relies on the cells being sorted by (line, column). It returns nombre_ when
// every cell comes before the position asked for, so a caller must check that before reading the
// cell.
size_t TCellulesImport::Rang(uint32_t ligne, uint32_t colonne) const {
  size_t bas = 0, haut = nombre_;
  while (bas < haut) {
    const size_t milieu = (bas + haut) / 2;
    const TCellule& c = Cellule(milieu);
    if (std::pair(c.ligne, c.colonne) < std::pair(ligne, colonne))
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return bas;
}

// Keeps the cells strictly sorted and without duplicates, which Rang depends on. A cell that comes
// after the last one is appended without a search; only one that arrives out of order costs a
// search and a shift.
bool TCellulesImport::Valider() {
  // The lines come in order, and the fields of a line mostly so.
  size_t rang = nombre_;
  if (nombre_ > 0) {
    const TCellule& derniere = Cellule(nombre_ - 1);
    if (std::pair(derniere.ligne, derniere.colonne) >= std::pair(courante_.Ligne, courante_.Colonne)) {
      rang = Rang(courante_.Ligne, courante_.Colonne);
      // The last cell is not before the wanted position, so Rang has found an existing cell and
      // reading it needs no bounds check.
      if (Cellule(rang).ligne == courante_.Ligne && Cellule(rang).colonne == courante_.Colonne) return false;
    }
  }
  // True when every block is full, and also for the very first cell, when there is no block yet.
  if (nombre_ == blocs_.size() * CellulesParBloc) {
    TReserve& reserve = Reserve();
    const std::lock_guard verrou(reserve.verrou);
    if (reserve.blocs.empty()) {
      blocs_.emplace_back(new TCellule[CellulesParBloc]);
    } else {
      blocs_.push_back(std::move(reserve.blocs.back()));
      reserve.blocs.pop_back();
    }
  }
  // Goes from the end down so that no cell is overwritten before it is copied. With 10 cells and
  // rank 7, cells 9, 8 and 7 move to 10, 9 and 8.
  for (size_t i = nombre_; i > rang; --i) Cellule(i) = Cellule(i - 1);
  ++nombre_;
  // Both texts are cut (CelluleBornee), so each length holds in its bits.
  static_assert(OCTETS_CELLULE <= MasqueLongueur);
  // Source length in bits 0 to 10, message length in bits 11 to 21, then the two marks, then the
  // kind from bit 24. A source of 5 bytes, a message of 20, corrected, kind 1, gives 5 + 40,960 +
  // 8,388,608 + 16,777,216 = 25,206,789.
  const auto infos = uint32_t(courante_.Source.size()) | uint32_t(courante_.Message.size()) << BitsLongueur |
                     (courante_.Ignore ? Ignoree : 0) | (courante_.Corrige ? Corrigee : 0) |
                     uint32_t(courante_.Genre) << DecalageGenre;
  Cellule(rang) = TCellule{courante_.Ligne, courante_.Colonne, Garder(courante_.Source, courante_.Message), infos};
  return true;
}

// The message is stored once for the line, and the cells only receive the mark. The loop reaches
// the cells stored so far, starting from the first of the line, since no column is below 0.
void TCellulesImport::IgnorerLigne(uint32_t ligne, std::string_view raison) {
  const std::string message(CelluleBornee(
      PremiersCaracteres(SupImportErreurLigneIgnoree.Texte() + "\r\n" + std::string(raison), LONGUEUR_CELLULE)));
  lignesIgnorees_[ligne] = {Garder(message), uint32_t(message.size())};
  for (size_t i = Rang(ligne, 0); i < nombre_ && Cellule(i).ligne == ligne; ++i) Cellule(i).infos |= Ignoree;
}

TEntreeJournalImport TCellulesImport::Entree(const TCellule& c) const {
  TEntreeJournalImport e;
  e.Ligne = c.ligne;
  e.Colonne = c.colonne;
  e.Ignore = (c.infos & Ignoree) != 0;
  e.Corrige = (c.infos & Corrigee) != 0;
  e.Genre = uint8_t(c.infos >> DecalageGenre);
  const uint32_t longueurSource = c.infos & MasqueLongueur;
  e.Source = Texte(c.place, longueurSource);
  // A marked cell shows the line's message in place of its own, though its Corrige mark stays. The
  // lookup with at() counts on IgnorerLigne having recorded the line before marking its cells.
  if (e.Ignore) {
    const auto& [place, longueur] = lignesIgnorees_.at(c.ligne);
    e.Message = Texte(place, longueur);
  } else {
    e.Message = Texte(c.place + longueurSource, (c.infos >> BitsLongueur) & MasqueLongueur);
  }
  return e;
}

std::optional<TEntreeJournalImport> TCellulesImport::Chercher(uint32_t ligne, uint32_t colonne) const {
  const size_t rang = Rang(ligne, colonne);
  if (rang == nombre_ || Cellule(rang).ligne != ligne || Cellule(rang).colonne != colonne) return std::nullopt;
  return Entree(Cellule(rang));
}

std::vector<TEntreeJournalImport> TCellulesImport::Entrees() const {
  std::vector<TEntreeJournalImport> liste;
  liste.reserve(nombre_);
  for (size_t i = 0; i < nombre_; ++i) liste.push_back(Entree(Cellule(i)));
  return liste;
}

// A text member added to TLigneImport must join this list too, otherwise a line without that field
// would keep the value of the line before.
void TLigneImport::Reinitialiser(int32_t dureeParDefaut, const TypeReferenceUtilisateur& proprietaire) {
  for (std::string* s :
       {&Code, &Nom, &Identifiant, &Famille, &MatiereCode, &MatiereLibelle, &MatiereLibelleLong, &MatiereIdentifiant,
        &CursusCode, &CursusNom, &ModuleCode, &ModuleNom, &ModuleType, &Civilite, &NomJeuneFille, &Prenom, &EMail,
        &Adresse1, &Adresse2, &CodePostal, &Ville, &TelFixe, &TelPortable, &NomsMatieres, &CodesMatieres,
        &IdentifiantsMatieres, &MotDePasse, &Typologie, &CodesEnseignants, &NomsEnseignants, &PrenomsEnseignants,
        &IdentifiantEnseignant, &CodesDiplomes, &LibellesDiplomes, &IdentifiantDiplome, &CodesSalles, &Salles,
        &IdentifiantSalle, &Calendrier, &Memo, &Site, &Domaine, &CalendrierPeriode, &IdentifiantDiplomeLien, &NomPartition1,
        &CodePartie1, &NomPartie1, &IdentifiantPartie1, &NomPartition2, &CodePartie2, &NomPartie2,
        &IdentifiantPartie2, &LibelleLong, &CodeComposante, &NomComposante, &LieuNaissance, &Nationalite,
        &NumeroNational, &ModaliteAdmission})
    s->clear();
  Sexe = "M";
  Redoublant = "N";
  MaxHeuresJour = MaxHeuresSemaine = Effectif = Coefficient = ModuleDuree = Apport = NombreSeances = NombreSalles = 0;
  DateNaissance = 0;
  Duree = dureeParDefaut;
  Ponderation = PonderationT2 = PonderationUnite;
  Proprietaire = proprietaire;
}

std::unique_ptr<TImportEnCours> TImportEnCours::Ouvrir(bool modeLecture) {
  if (courant) return nullptr;
  return std::unique_ptr<TImportEnCours>(new TImportEnCours(modeLecture));
}

TImportEnCours* TImportEnCours::Courant() noexcept { return courant; }

TImportEnCours::TImportEnCours(bool modeLecture) {
  courant = this;
  // Read once per run: every line starts from them.
  dureeParDefaut_ = XiTypologieCours ? DureeTypologieAucun() : 0;
  proprietaire_.AffecterNomProtege(LireLoginCourant());
  Privilegie = UtilisateurCourantPrivilegie();
  // Comes last because it resets Ligne with the default duration and the owner read above.
  Recommencer(modeLecture);
}

TImportEnCours::~TImportEnCours() {
  if (courant == this) courant = nullptr;
}

// Leaves Privilegie, the default duration and the owner as the constructor read them, so a second
// pass of the same run works with the same defaults.
void TImportEnCours::Recommencer(bool modeLecture) {
  ModeLecture = modeLecture;
  NumeroLigne = 0;
  LigneFichier = 0;
  LigneRejetee = false;
  Cellules.Vider();
  Corrections.clear();
  NombreCorrections = 0;
  correctionsLigne_ = 0;
  NombreColonnesApercu = 0;
  LignesImportees = LignesRejetees = 0;
  Ligne.Reinitialiser(dureeParDefaut_, proprietaire_);
}

// Both handlers capture this run, so it must outlive the reader's use of them. The field handler
// is assigned, not chained: one set earlier on SurChampLu is lost.
void TImportEnCours::Lier(TKvdFichierImport& lecteur) {
  AjouterApres(lecteur.SurDebutDeLigne, [this](TKvdFichierImportExport& aSender, const std::string&) {
    DebutDeLigne();
    // Set after DebutDeLigne, which does not touch it. The floor at 0 keeps a negative count from
    // becoming a huge unsigned number.
    LigneFichier = uint32_t(std::max(static_cast<TKvdFichierImport&>(aSender).NbLignesLues, 0));
  });
  lecteur.SurChampLu = [this](TKvdFichierImportExport& aSender, int32_t colonne, bool&, std::string& texte) {
    if (colonne <= aSender.NombreColonnes()) RemplacerCaracteresHorsBase(uint32_t(colonne), texte);
  };
}

// The report is made from the text as read, and the replaced text is handed back only at the end,
// so the planner sees what the file held. On a refused line of the import pass nothing is
// reported, but the text is still replaced.
void TImportEnCours::RemplacerCaracteresHorsBase(uint32_t colonne, std::string& texte) {
  if (!PremierHors1252(texte)) return;
  std::vector<std::pair<char32_t, char>> remplaces;
  std::string remplace = RemplacerHors1252(texte, &remplaces);
  std::string detail;
  for (const auto& [caractere, par] : remplaces) {
    if (!detail.empty()) detail += " ";
    detail += Format(SupImportErreurCaractereRemplace_SS.Texte(), {NommerCaractere(caractere), std::string(1, par)});
  }
  const std::string& titre = SupImportErreurChampCorrige.Texte();
  if (ModeLecture) {
    // The field's cell tells it: the column's routine, which checks the
    // text replaced, finds the cell made and keeps it.
    OuvrirCellule(texte, colonne, false);
    SignalerCorrection(titre, detail);
    ValiderCellule();
  } else if (!LigneRejetee) {
    if (CorrectionGardee()) NoterCorrection(colonne, texte, titre, detail);
    else CompterCorrection();
  }
  texte = std::move(remplace);
}

// The count goes up even when the list is full: the correction that brings it to 200 is the last
// one kept, the next is only counted.
void TImportEnCours::NoterCorrection(uint32_t colonne, std::string_view texte, std::string_view titre,
                                     std::string_view detail) {
  ++correctionsLigne_;
  if (NombreCorrections++ >= CorrectionsGardees) return;
  Corrections.push_back({LigneFichier, colonne, std::string(PremiersCaracteres(texte, 255)),
                         std::string(titre) + "\r\n" + std::string(detail)});
}

// The line's corrections are at the end of the list, so popping stops at the first from another
// line. With 198 before the line and 5 on it, 2 were kept and the count is 203; the two are popped
// and 5 subtracted, which gives 198 again.
void TImportEnCours::OublierCorrectionsDeLaLigne() {
  while (!Corrections.empty() && Corrections.back().Ligne == LigneFichier) Corrections.pop_back();
  NombreCorrections -= correctionsLigne_;
  correctionsLigne_ = 0;
}

void TImportEnCours::DebutDeLigne() {
  ++NumeroLigne;
  LigneRejetee = false;
  // Without this, refusing this line would also subtract the corrections of the line before.
  correctionsLigne_ = 0;
  Ligne.Reinitialiser(dureeParDefaut_, proprietaire_);
}

void TImportEnCours::OuvrirCellule(std::string_view texte, uint32_t colonne, bool nonImporte) {
  Cellules.Preparer(texte, NumeroLigne, colonne, nonImporte ? 1 : 0);
}

void TImportEnCours::SignalerCorrection(std::string_view titre, std::string_view detail) {
  Cellules.Corriger(titre, detail);
}

bool TImportEnCours::ValiderCellule() {
  // The preview keeps the first cell of a field: a second routine on the
  // same field must not hide what the first one reported.
  if (!Cellules.Valider()) return false;
  AjusterNombreColonnesApercu(int32_t(Cellules.EntreeCourante().Colonne));
  return true;
}

void TImportEnCours::AjusterNombreColonnesApercu(int32_t colonne) {
  if (colonne > NombreColonnesApercu) NombreColonnesApercu = colonne;
}

void TImportEnCours::MarquerLigneIgnoree(uint32_t ligne, std::string_view raison) {
  Cellules.IgnorerLigne(ligne, raison);
}

}  // namespace vt
