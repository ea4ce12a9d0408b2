/*
 * Reads and writes the content of base files, either as one stream of marked blocks or as one
 * table per stream. In the block form a fixed header, an optional table count and a parameters
 * block come first, then table blocks, then commands; a four-byte size lets a reader confine
 * itself to one block through TFluxFenetre and then resume exactly after it. The table forms store
 * bare records behind no header, a header, or a header with a counter, and can compare the stored
 * records with those in memory. Damaged structure is raised as an exception, while many content
 * problems come back as an IResultat.
 */
#include "database/formats/FormateursBase.h"

#include <cstring>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/stores/NetXi.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/text/Format.h"
#include "foundation/values/Indices.h"

namespace vt {

namespace {

constexpr std::string_view MarqueParametres = "PARAM";
constexpr std::string_view MarqueDonnee = "DATA";
constexpr std::string_view MarqueCommande = "CMD";

std::string NomFichierDe(INetFichier* fichier) { return fichier ? fichier->NomFichier() : std::string(); }

TNetBase* BaseDe(INetFichier* fichier) { return fichier ? fichier->Base() : nullptr; }

IPtr<INetFichierParametres> ParametresDe(INetFichier* fichier) {
  IPtr<INetFichierParametres> parametres;
  Supports(fichier, parametres);
  return parametres;
}

// True also for n equal to 0, as no byte contradicts it.
bool ToutFF(const uint8_t* octets, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (octets[i] != 0xFF) return false;
  return true;
}

}  // namespace

// ---- TFluxFenetre -------------------------------------------------------------------

void TFluxFenetre::Ouvrir(TStream& parent, uint32_t taille) {
  // The window keeps the parent's own coordinates: opened at position 100 with a size of 40, it
  // runs from 100 to 140 and its first position is 100, not 0. The parent is held by pointer and
  // must outlive the window's use.
  parent_ = &parent;
  debut_ = parent.Position();
  fin_ = debut_ + taille;
  position_ = debut_;
}

// Moves the parent to the end of the block whatever was read, so the next block can be reached
// after a partial read. The answer is true only when the reader stopped exactly at that end, which
// is how callers detect a wrong size.
bool TFluxFenetre::Fermer(TStream& parent) {
  parent.SetPosition(fin_);
  return position_ == fin_;
}

int64_t TFluxFenetre::Read(void* tampon, int64_t nombre) {
  if (!parent_ || nombre <= 0 || position_ >= fin_) return 0;
  // The request is cut at the end of the block: with 10 bytes left, a read of 16 asks the parent
  // for 10.
  nombre = std::min(nombre, fin_ - position_);
  // The parent is put back in place before each read, because its position may have been moved
  // since the last one.
  parent_->SetPosition(position_);
  int64_t lus = parent_->Read(tampon, nombre);
  position_ += lus;
  return lus;
}

int64_t TFluxFenetre::Seek(int64_t decalage, TOrigineFlux origine) {
  // An offset from the start is taken as a position in the parent, not relative to debut_, which
  // matches the positions this stream returns.
  int64_t cible = origine == TOrigineFlux::Debut ? decalage : origine == TOrigineFlux::Courant ? position_ + decalage : fin_ + decalage;
  // A target before the block is ignored and the position stays as it was. A target past the end
  // is accepted: Read then gives 0 and Fermer answers false.
  if (cible >= debut_) position_ = cible;
  return position_;
}

// ---- TNetDatabaseFormatter -------------------------------------------------------

TNetDatabaseFormatter::TNetDatabaseFormatter(TStream* flux, INetFichier* fichier) : TNetFormatter(flux, fichier) {}
TNetDatabaseFormatter::TNetDatabaseFormatter(IFormatter* formateur) : TNetFormatter(formateur) {}
TNetDatabaseFormatter::~TNetDatabaseFormatter() = default;

std::string TNetDatabaseFormatter::NomFichier() { return NomFichierDe(Fichier()); }

void TNetDatabaseFormatter::ErreurEntete() {
  // Callers carry on as if their check had passed, so this must raise and not return.
  LeverErreurNet<EExceptionLectureStream>(Format(FormateursBase_RS_ErreurChargementEntete_S.Texte(), {NomFichier()}));
}

// Consumes the mark when it matches and otherwise puts the stream back, so that one kind of block
// can be probed for and then another at the same place.
bool TNetDatabaseFormatter::Marque(std::string_view marque) {
  int64_t position = Flux()->Position();
  std::string lue;
  if (LireString(lue) >= 0 && lue == marque) return true;
  Flux()->SetPosition(position);
  return false;
}

bool TNetDatabaseFormatter::LireTaille(uint32_t& taille) { return LireCardinal(taille) == 4; }

bool TNetDatabaseFormatter::LireBloc(uint32_t taille, TFluxFenetre& bloc) {
  // A size larger than what remains in the stream is refused before the window opens: 60 announced
  // with 50 left gives false, 50 with 50 left is accepted. The parent has not moved past the size
  // field in either case.
  if (int64_t(taille) > Flux()->Restant()) return false;
  bloc.Ouvrir(*Flux(), taille);
  return true;
}

// The reading order mirrors EcrireEntete: fixed header, table count if the format has one, then
// the parameters block. Structural faults raise; what LireParametres reports is returned.
IPtr<IResultat> TNetDatabaseFormatter::LireEntete() {
  if (LireOctets(&entete_, int32_t(sizeof entete_)) != int32_t(sizeof entete_)) ErreurEntete();
  // The base learns the file's version before its data are initialised and before any parameters
  // or table block is read.
  if (TNetBase* base = BaseDe(Fichier())) {
    base->DefinirVersionFichier(entete_.Version, true);
    if (base->EstDansEtat(EB_LectureFlux)) base->InitialiserDonnees();
  }
  nombreLu_ = 0;
  if (AvecNombreTables() && LireInteger(nombreAttendu_) != 4) ErreurEntete();
  IPtr<INetFichierParametres> parametres = ParametresDe(Fichier());
  // A file without INetFichierParametres has no parameters block, since EcrireEntete writes none
  // for it; the stream then already stands at the first table.
  if (!parametres) return nullptr;
  uint32_t taille = 0;
  TFluxFenetre bloc;
  if (!Marque(MarqueParametres) || !LireTaille(taille) || !LireBloc(taille, bloc)) ErreurEntete();
  // The sets are read within their block: none can read past it.
  TPossede<TNetFormatter> lecteur(ClasseFormatteur().Creer(&bloc, Fichier()));
  IPtr<IResultat> erreur = parametres->LireParametres(lecteur.get());
  // The size check outranks the result: if the parameters did not use their block to its last
  // byte, the header error is raised and erreur is not returned.
  if (!bloc.Fermer(*Flux())) ErreurEntete();
  return erreur;
}

// The end of the tables is accepted only when the count agrees: with 12 expected and 11 read,
// meeting a command mark or the end of the stream raises instead of answering false.
bool TNetDatabaseFormatter::DonneeSuivante() {
  if (Marque(MarqueDonnee)) return true;
  if (nombreLu_ != nombreAttendu_) LeverErreurNet<EExceptionLectureStream>(FormateursBase_RS_TablesManquantes.Texte());
  return false;
}

// On return donnee is null when the base has no table of that name, and the result then says so;
// the caller can go on to the next block.
IPtr<IResultat> TNetDatabaseFormatter::LireDonnee(TCustomNetDonnee*& donnee) {
  donnee = nullptr;
  uint32_t taille = 0;
  TFluxFenetre bloc;
  const bool lu = LireString(nomLu_) >= 0 && LireString(classeLue_) >= 0 && LireTaille(taille) && LireBloc(taille, bloc);
  // Counted before the name is looked up, so a table unknown to the base still counts towards
  // nombreAttendu_ in DonneeSuivante.
  ++nombreLu_;
  // Every table of every read comes here: the message is formatted only for a failure.
  auto difference = [&] { return Format(FormateursBase_RS_DifferenceTaille_S.Texte(), {nomLu_}); };
  if (!lu) LeverErreurNet<EExceptionLectureStream>(difference());
  TNetBase* base = BaseDe(Fichier());
  donnee = base ? base->DonneeParNom(nomLu_) : nullptr;
  if (!donnee) {
    // Skipped whole: the blocks after it are read.
    bloc.Fermer(*Flux());
    return NouvelleErreur(Format(FormateursBase_RS_DonneeInconnue_S.Texte(), {nomLu_}));
  }
  IPtr<IResultat> erreur;
  TPossede<TNetFormatter> lecteur(ClasseFormatteur().Creer(&bloc, Fichier()));
  try {
    ClasseFormat<TFSComplet>()->LireInstance(donnee, lecteur.get());
  } catch (const EExceptionDeserializationNetDonnee& e) {
    erreur = ErreurDeException(e);
  }
  // Checked even after a caught failure: the result is returned only if the block was read to its
  // exact end, else the size difference is raised in its place.
  if (!bloc.Fermer(*Flux())) LeverErreurNet<EExceptionLectureStream>(difference());
  return erreur;
}

// Unlike DonneeSuivante, finding no mark is no error here: no count of commands is kept.
bool TNetDatabaseFormatter::CommandeSuivante() { return Marque(MarqueCommande); }

// The caller owns the returned command. Whatever goes wrong inside the block, the one message
// prepared here is raised in place of the original exception.
TCommandeModification* TNetDatabaseFormatter::LireCommande() {
  const std::string echec = Format(FormateursBase_RS_ErreurChargementCommande_S.Texte(), {NomFichier()});
  uint32_t taille = 0;
  TFluxFenetre bloc;
  if (!LireTaille(taille) || !LireBloc(taille, bloc)) LeverErreurNet<EExceptionLectureStream>(echec);
  TPossede<TObject> objet;
  try {
    TPossede<TNetFormatter> lecteur(ClasseFormatteur().Creer(&bloc, Fichier()));
    objet.reset(lecteur->LireObjetCommande(ClasseFormat<TFSModeRequete>()));
  } catch (const std::exception&) {
    LeverErreurNet<EExceptionLectureStream>(echec);
  }
  auto* commande = dynamic_cast<TCommandeModification*>(objet.get());
  if (!bloc.Fermer(*Flux()) || !commande) LeverErreurNet<EExceptionLectureStream>(echec);
  // Ownership is given up only after the class and the size have been checked; until then objet
  // frees what was read if an exception is raised.
  objet.release();
  return commande;
}

// Writes a zero as placeholder and returns where it stands, for EcrireTaille to fill in once the
// length of the content is known.
int64_t TNetDatabaseFormatter::ReserverTaille() {
  int64_t position = Flux()->Position();
  if (EcrireCardinal(0) != 4) LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
  return position;
}

// Must be called with the stream at the end of the content. With the size field at 100 and 30
// bytes of content, the end is 134, so 134 - 100 - 4 = 30 is written and 134 is returned.
int64_t TNetDatabaseFormatter::EcrireTaille(int64_t position) {
  const int64_t fin = Flux()->Position();
  if (Flux()->Seek(position, TOrigineFlux::Debut) != position || EcrireCardinal(uint32_t(fin - position - 4)) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(Flux_RS_ErreurEcriture.Texte());
  // Back to the end of the content, so that the next block follows it and does not overwrite it.
  Flux()->SetPosition(fin);
  return fin;
}

// Writes at the current position without seeking, so a caller rewriting the header must first move
// to 0, as ReecrireParametres does.
void TNetDatabaseFormatter::EcrireEntete() {
  TNetBase* base = BaseDe(Fichier());
  entete_ = TypeEnteteFichierBase{};
  entete_.NumeroFormat = ClasseFormatteur().NumeroFormat();
  entete_.Un = 1;
  entete_.Zero = 0;
  if (base) entete_.Version = base->VersionFichier();
  const std::string echec = Format(FormateursBase_RS_ErreurEcritureEntete_S.Texte(), {NomFichier()});
  if (EcrireOctets(&entete_, int32_t(sizeof entete_)) != int32_t(sizeof entete_))
    LeverErreurNet<EExceptionEcritureFichier>(echec);
  // This count must equal the number of table blocks written afterwards, or DonneeSuivante raises
  // when the file is read.
  if (AvecNombreTables() && EcrireInteger(Fichier() ? Fichier()->NombreDonnees() : 0) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(echec);
  IPtr<INetFichierParametres> parametres = ParametresDe(Fichier());
  if (!parametres) return;
  if (EcrireString(MarqueParametres) < 0) LeverErreurNet<EExceptionEcritureFichier>(echec);
  int64_t position = ReserverTaille();
  try {
    parametres->EcrireParametres(this);
  } catch (...) {
    // The size is filled in even on failure, so the block stays delimited by what was actually
    // written; the exception then goes on.
    EcrireTaille(position);
    throw;
  }
  // Length of the content alone, without its size field; ReecrireParametres compares it with the
  // former length.
  tailleParametres_ = EcrireTaille(position) - position - 4;
}

IPtr<IResultat> TNetDatabaseFormatter::EcrireDonnee(TCustomNetDonnee* donnee) {
  // Every table of every save comes here: the message is formatted only for a failure.
  if (EcrireString(MarqueDonnee) < 0 || EcrireString(donnee->Nom()) < 0 || EcrireString(donnee->ClassName()) < 0)
    LeverErreurNet<EExceptionEcritureFichier>(Format(FormateursBase_RS_ErreurEcritureEntete_S.Texte(), {NomFichier()}));
  int64_t position = ReserverTaille();
  IPtr<IResultat> erreur;
  try {
    ClasseFormat<TFSComplet>()->EcrireInstance(donnee, this);
  } catch (const EExceptionSerializationNetDonnee& e) {
    // A table that cannot be serialised gives a result and not an exception, and its block is
    // still closed below, so further tables can be written after it.
    erreur = ErreurDeException(e);
  } catch (...) {
    EcrireTaille(position);
    throw;
  }
  EcrireTaille(position);
  return erreur;
}

void TNetDatabaseFormatter::EcrireCommande(TCommandeModification* commande) {
  try {
    // Commands are appended after everything else, wherever earlier reading or writing left the
    // stream.
    Flux()->Seek(0, TOrigineFlux::Fin);
    if (EcrireString(MarqueCommande) < 0)
      LeverErreurNet<EExceptionEcritureFichier>(Format(FormateursBase_RS_ErreurEcritureEntete_S.Texte(), {NomFichier()}));
    int64_t position = ReserverTaille();
    EcrireObjet(commande->Identite(), ClasseFormat<TFSModeRequete>());
    EcrireTaille(position);
  } catch (const std::exception& e) {
    throw EExceptionEcritureCommande(ErreurDeException(e));
  }
}

// Rewrites the header and parameters in place, which works alone only if the parameters keep their
// length. The errors met are chained under one message and returned, and the stream goes back to
// its former position.
IPtr<IResultat> TNetDatabaseFormatter::ReecrireParametres() {
  const int64_t position = Flux()->Position();
  int64_t ancienneTaille = 0;
  // These offsets must match what EcrireEntete puts before the parameters mark: 276 bytes of fixed
  // header, plus 4 for the table count when there is one. The old size has to be read now, before
  // the rewriting covers it.
  Flux()->SetPosition(AvecNombreTables() ? 280 : 276);
  std::string marque;
  uint32_t taille = 0;
  if (LireString(marque) >= 0 && marque == MarqueParametres && LireTaille(taille)) ancienneTaille = taille;
  IPtr<IResultat> erreurs;
  const std::string message = FormateursBase_RS_ErreurReecritureParametres.Texte();
  try {
    Flux()->SetPosition(0);
    EcrireEntete();
    // A changed length breaks the blocks that follow: growing from 120 to 130 bytes covers the
    // first 10 bytes of the next block, and shrinking leaves remains before it. The whole file is
    // then rewritten.
    if (tailleParametres_ != ancienneTaille && Fichier()) ChainerSous(Fichier()->Reecrire().get(), erreurs, message);
  } catch (const std::exception& e) {
    ChainerSous(ErreurDeException(e).get(), erreurs, message);
  }
  if (Fichier()) Fichier()->ViderTampons();
  Flux()->SetPosition(position);
  return erreurs;
}

// Answers 1, or -1 when the stream is shorter than a header, version being then untouched. It uses
// a local header and restores the position, so it can be called in the middle of a read without
// disturbing entete_.
int32_t TNetDatabaseFormatter::LireVersion(TypeVersion& version) {
  const int64_t position = Flux()->Position();
  TypeEnteteFichierBase entete{};
  Flux()->SetPosition(0);
  int32_t reponse = Flux()->Read(&entete, sizeof entete) == int64_t(sizeof entete) ? 1 : -1;
  if (reponse == 1) version = entete.Version;
  Flux()->SetPosition(position);
  return reponse;
}

// ---- Multi-file formats ---------------------------------------------------------------

namespace {
// The work done, or the failure of kind E it raised as the answer; any other
// failure goes on.
template <class E, class F>
IPtr<IResultat> ResultatSauf(F&& travail) {
  try {
    travail();
  } catch (const E& e) {
    return ErreurDeException(e);
  }
  return nullptr;
}
}  // namespace

IPtr<IResultat> TNetXiMultiFichierFormatter::LireEntete() {
  nombreLu_ = 0;
  return nullptr;
}

IPtr<IResultat> TNetXiMultiFichierFormatter::LireDonnee(TCustomNetDonnee*& donnee) {
  ++nombreLu_;
  // The stream holds a single table, the file's first, with no mark, name or size before it.
  // Without one, both donnee and the result are null, so the caller must test donnee.
  donnee = Fichier() ? Fichier()->Donnee(0) : nullptr;
  if (!donnee) return nullptr;
  return ResultatSauf<EExceptionDeserializationNetDonnee>(
      [&] { ClasseFormat<TFSComplet>()->LireInstance(donnee, this); });
}

IPtr<IResultat> TNetXiMultiFichierFormatter::EcrireDonnee(TCustomNetDonnee* donnee) {
  return ResultatSauf<EExceptionSerializationNetDonnee>(
      [&] { ClasseFormat<TFSComplet>()->EcrireInstance(donnee, this); });
}

// Compares the stored records with the table in memory and returns the first difference, or null
// when they agree. A record is matched by its byte position in the stream, and the ranks in memory
// are ticked off as they are found.
IPtr<IResultat> TNetXiMultiFichierFormatter::VerifierDonnee(TNetXi* table) {
  Flux()->SetPosition(0);
  // Leaves the stream just after the header, where the records begin.
  if (IPtr<IResultat> erreur = RelireEntete(table)) return erreur;
  const uint32_t taille = table->TailleEnregistrement();
  std::vector<uint8_t> bloc(taille), stocke(taille), xi(table->TailleXi());
  if (Flux()->Read(bloc.data(), taille) != int64_t(taille))
    return NouvelleErreur(Format(FormateursBase_RS_FinFichierPrematuree_S.Texte(), {ClassName()}));
  // The first slot is reserved and must be all 0xFF. With no header and records of 64 bytes, it
  // fills 0 to 63 and the first usable slot starts at 64.
  if (!ToutFF(bloc.data(), taille))
    return NouvelleErreur(Format(FormateursBase_RS_ArticleVideIncorrect_S.Texte(), {ClassName()}));

  TypeIndices rangs;
  InitialiserIndices(rangs);
  const uint32_t nombre = table->Xi() ? XiNombre(table->Xi()) : 0;
  for (uint32_t rang = 1; rang <= nombre; ++rang) AjouterIndiceEnFin(rangs, rang);

  IPtr<IResultat> erreur;
  // Taken before each read, so it is the start of the record being checked, both for the search
  // and for the error message.
  int64_t position = Flux()->Position();
  while (!erreur && Flux()->Read(bloc.data(), taille) == int64_t(taille)) {
    // Four cases follow: an empty slot unknown to memory is normal, an empty slot known to memory
    // or a filled one unknown to it is an error, and a filled slot known to memory is compared
    // byte by byte. The search must come first, since the comparison works on the table's current
    // record.
    const bool trouve = table->ChercherParPosition(uint32_t(position));
    if (!ToutFF(bloc.data(), taille)) {
      if (!trouve) {
        erreur = NouvelleErreur(FormateursBase_RS_ArticleAbsentMemoire.Texte());
      } else {
        // The conversion is given a copy of the Xi, not the table's own.
        std::memcpy(xi.data(), table->Xi(), xi.size());
        if (IPtr<IResultat> conversion = table->XiVersEnregistrement(xi.data(), stocke.data(),
                                                                     XiArticleCourant(table->Xi()), true)) {
          erreur = NouvelleErreur(FormateursBase_RS_SerialiserArticle.Texte());
          erreur->AjouterResultat(conversion.get());
        } else if (std::memcmp(stocke.data(), bloc.data(), taille) != 0) {
          erreur = NouvelleErreur(FormateursBase_RS_ArticlesDifferents.Texte());
        } else {
          SupprimerIndice(rangs, XiRang(table->Xi(), 0));
        }
      }
    } else if (trouve) {
      erreur = NouvelleErreur(FormateursBase_RS_ArticleAbsentFichier.Texte());
    }
    if (erreur)
      erreur->AjouterResultat(
          NouvelleErreur(Format(FormateursBase_RS_PositionDonnee_SD.Texte(), {table->Nom(), position})).get());
    position = Flux()->Position();
  }
  // Ranks still listed belong to records no slot matched, for instance one whose position lies
  // past the end of the stream: 3 in memory and 2 matched leaves 1.
  if (!erreur && rangs.Nombre != 0) erreur = NouvelleErreur(FormateursBase_RS_NombreArticles.Texte());
  return erreur;
}

IPtr<IResultat> TNetXiMultiFichierAvecEnteteFormatter::LireEntete() {
  TNetXiMultiFichierFormatter::LireEntete();
  if (LireOctets(&entete_, int32_t(sizeof entete_)) != int32_t(sizeof entete_))
    LeverErreurNet<EExceptionLectureStream>(
        Format(FormateursBase_RS_ErreurChargementEntete_S.Texte(), {NomFichierDe(Fichier())}));
  TNetBase* base = BaseDe(Fichier());
  // Returned and not raised: the header has been consumed by now, so a derived format can still
  // read what follows it.
  if (base && entete_.IdentifiantBase.Texte() != base->IdentifiantBase)
    return NouvelleErreur(Format(FormateursBase_RS_IdentifiantBaseDifferent_S.Texte(), {NomFichierDe(Fichier())}));
  return nullptr;
}

void TNetXiMultiFichierAvecEnteteFormatter::ConstruireEntete(TypeEnteteFichierTable& entete) {
  entete = TypeEnteteFichierTable{};
  entete.NumeroFormat = ClasseFormatteur().NumeroFormat();
  entete.Deux = 2;
  entete.Zero = 0;
  if (TNetBase* base = BaseDe(Fichier())) entete.Version = base->VersionFichier();
}

void TNetXiMultiFichierAvecEnteteFormatter::EcrireEntete() {
  ConstruireEntete(entete_);
  // This header places itself at the start of the stream, and a counter written next falls right
  // behind it.
  Flux()->SetPosition(0);
  if (EcrireOctets(&entete_, int32_t(sizeof entete_)) != int32_t(sizeof entete_))
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FormateursBase_RS_ErreurEcritureEntete_S.Texte(), {NomFichierDe(Fichier())}));
}

// Reads from the current position, which VerifierDonnee has set to 0, and checks only that the
// header is complete.
IPtr<IResultat> TNetXiMultiFichierAvecEnteteFormatter::RelireEntete(TNetXi*) {
  if (LireOctets(&entete_, int32_t(sizeof entete_)) != int32_t(sizeof entete_))
    LeverErreurNet<EExceptionLectureStream>(
        Format(FormateursBase_RS_ErreurChargementEntete_S.Texte(), {NomFichierDe(Fichier())}));
  return nullptr;
}

bool TNetXiMultiFichierAvecEnteteEtCompteurFormatter::PeutEcrire(INetFichier* fichier) {
  // Exactly one table is required because the header has room for one counter, which TableDe takes
  // from the first table.
  return fichier && !Supports<INetControleBase>(fichier) && fichier->NombreDonnees() == 1;
}

namespace {
TNetXi* TableDe(INetFichier* fichier) { return fichier ? dynamic_cast<TNetXi*>(fichier->Donnee(0)) : nullptr; }
}  // namespace

IPtr<IResultat> TNetXiMultiFichierAvecEnteteEtCompteurFormatter::LireEntete() {
  IPtr<IResultat> erreur = TNetXiMultiFichierAvecEnteteFormatter::LireEntete();
  uint32_t compteur = 0;
  if (LireCardinal(compteur) != 4)
    LeverErreurNet<EExceptionLectureStream>(
        Format(FormateursBase_RS_ErreurChargementEntete_S.Texte(), {NomFichierDe(Fichier())}));
  // The counter is read and stored even when the base identifier differed; that result is returned
  // afterwards.
  if (TNetXi* table = TableDe(Fichier())) table->CompteurIdent = compteur;
  return erreur;
}

void TNetXiMultiFichierAvecEnteteEtCompteurFormatter::EcrireEntete() {
  TNetXiMultiFichierAvecEnteteFormatter::EcrireEntete();
  TNetXi* table = TableDe(Fichier());
  // Without a table a zero is written all the same, so the records still start at the offset the
  // reader expects.
  if (EcrireCardinal(table ? table->CompteurIdent : 0) != 4)
    LeverErreurNet<EExceptionEcritureFichier>(
        Format(FormateursBase_RS_ErreurEcritureEntete_S.Texte(), {NomFichierDe(Fichier())}));
}

IPtr<IResultat> TNetXiMultiFichierAvecEnteteEtCompteurFormatter::RelireEntete(TNetXi* table) {
  TNetXiMultiFichierAvecEnteteFormatter::RelireEntete(table);
  uint32_t compteur = 0;
  if (LireCardinal(compteur) != 4)
    LeverErreurNet<EExceptionLectureStream>(Format(FormateursBase_RS_ErreurLectureCompteur_S.Texte(), {ClassName()}));
  // Any difference here ends VerifierDonnee before a record is compared. The table must not be
  // null.
  if (compteur != table->CompteurIdent)
    return NouvelleErreur(
        Format(FormateursBase_RS_CompteursDifferents_SDD.Texte(), {ClassName(), compteur, table->CompteurIdent}));
  return nullptr;
}

bool TNetXiMultiFichierSansEnteteFormatter::PeutLire(const TClasseNetFormatter&, uint16_t numero, const std::string&,
                                                     TStream* flux) {
  if (numero != 0xFFFF || !flux) return false;
  const int64_t position = flux->Position();
  flux->SetPosition(0);
  uint8_t octets[4] = {};
  // With no header, the stream opens on the reserved empty record, so its first four bytes are
  // 0xFF. The position is restored for the next reader.
  bool vide = flux->Read(octets, 4) == 4 && ToutFF(octets, 4);
  flux->SetPosition(position);
  return vide;
}

// ---- TSupFormatterSMPMultiFichier ------------------------------------------------------------

namespace {
#pragma pack(push, 1)
// Filled directly from the first bytes of the stream, so order and packing matter: three numbers
// of 2 bytes, 16 bytes skipped, and the fourth number at offset 22, 24 bytes in all.
struct TypeEnteteParametresAncien {
  uint16_t majeure, mineure, troisieme;
  uint8_t reserve[16];
  uint16_t quatrieme;
};
#pragma pack(pop)
static_assert(sizeof(TypeEnteteParametresAncien) == 24);

bool LireEnteteAncien(TStream* flux, TypeEnteteParametresAncien& entete) {
  if (!flux) return false;
  const int64_t position = flux->Position();
  flux->SetPosition(0);
  bool lu = flux->Read(&entete, sizeof entete) == int64_t(sizeof entete);
  flux->SetPosition(position);
  return lu;
}
}  // namespace

bool TSupFormatterSMPMultiFichier::PeutLire(const TClasseNetFormatter&, uint16_t, const std::string&, TStream* flux) {
  TypeEnteteParametresAncien e{};
  // No format number is tested here; the stream is recognised by plausible version numbers. 3.1.45
  // passes, 3.2.0 does not, and a stream starting with 0xFFFF fails on its first number.
  return LireEnteteAncien(flux, e) && e.majeure <= 7 && e.mineure <= 1 && e.troisieme < 100 && e.quatrieme < 100;
}

IPtr<IResultat> TSupFormatterSMPMultiFichier::LireEntete() {
  // The parameters are read straight from the stream, without mark, size or window.
  if (IPtr<INetFichierParametres> parametres = ParametresDe(Fichier())) parametres->LireParametres(this);
  return nullptr;
}

void TSupFormatterSMPMultiFichier::EcrireEntete() {
  if (IPtr<INetFichierParametres> parametres = ParametresDe(Fichier())) parametres->EcrireParametres(this);
}

int32_t TSupFormatterSMPMultiFichier::LireVersion(TypeVersion& version) {
  // Cleared first, so a failed read leaves an empty version, whereas
  // TNetDatabaseFormatter::LireVersion leaves the caller's value alone.
  version = TypeVersion{};
  TypeEnteteParametresAncien e{};
  if (!LireEnteteAncien(Flux(), e)) return -1;
  version.Composantes[0] = e.majeure;
  version.Composantes[1] = e.mineure;
  version.Composantes[2] = e.troisieme;
  // The fourth number exists from 3.1.1 on.
  if (!EstAnterieureA(version, {3, 1, 1})) version.Composantes[3] = e.quatrieme;
  return 1;
}

void EnregistrerFormatsBase() {
  // The list receives the address of the class reference, not a formatter instance.
  TGestionnaireListeClasses::Enregistrer(&TSupFormatterSMPMultiFichier::ReferenceClasse());
  TGestionnaireListeClasses::Enregistrer(&TSupXiFormatterCompteur::ReferenceClasse());
  TGestionnaireListeClasses::Enregistrer(&TNetXiMultiFichierSansEnteteFormatter::ReferenceClasse());
  TGestionnaireListeClasses::Enregistrer(&TSupFormatterSMPMonoFichier::ReferenceClasse());
}

}  // namespace vt
