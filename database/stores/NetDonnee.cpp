/*
 * Gives data objects and tables their common life cycle: phased reading and writing, verification
 * options, merging and reception of single records. Ecrire and Lire run four steps in order,
 * announce the phases to subscribers and raise the gathered errors once the last step is done.
 * Tables add a record buffer, a follow-up after reading, and merge steps whose outcome subscribers
 * leave in the request. Verification settings live in a node made on first use.
 */
#include "database/stores/NetDonnee.h"

#include <algorithm>
#include <cstring>

#include "database/bases/NetBase.h"
#include "database/stores/AnnoncePhase.h"
#include "foundation/services/ExceptionsNet.h"
#include "foundation/text/Format.h"

namespace vt {

// Taken when the program starts, in this order.
const TypeEventId EvenementNetDonneeAvantLecture = NouvelEventId();
const TypeEventId EvenementNetDonneeAvantEcriture = NouvelEventId();
const TypeEventId EvenementNetDonneeApresLecture = NouvelEventId();
const TypeEventId EvenementNetDonneeApresEcriture = NouvelEventId();
const TypeEventId EvenementNetTableSignaler = NouvelEventId();
const TypeEventId EvenementNetTableAvantModificationExterne = NouvelEventId();
const TypeEventId EvenementNetTableApresModificationExterne = NouvelEventId();
const TypeEventId EvenementNetTableAvantFusion = NouvelEventId();
const TypeEventId EvenementNetTableFusionCreation = NouvelEventId();
const TypeEventId EvenementNetTableFusionModification = NouvelEventId();
const TypeEventId EvenementNetTableApresFusion = NouvelEventId();

namespace {
// The base being created: its tables skip ApresLecture.
constexpr auto EtatCreationBase = TypeEtatBase(2);
}  // namespace

TCustomNetDonnee::TCustomNetDonnee(TNetBase* base, std::string nomFichier, std::string nom)
    : TObjetEvent(false, false, nullptr), base_(base), nomFichier_(std::move(nomFichier)), nom_(std::move(nom)) {}

TCustomNetDonnee::~TCustomNetDonnee() = default;

TInfoCustomNetTable::TInfoCustomNetTable() = default;
TInfoCustomNetTable::~TInfoCustomNetTable() = default;

// Emptying waits until the whole object is built, since a virtual call made from the constructor
// would not reach a derived class.
void TCustomNetDonnee::ApresConstruction() {
  TObjetEvent::ApresConstruction();
  Vider();
}

void TCustomNetDonnee::DefinirVersion(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4) {
  version_.Composantes[0] = v1;
  version_.Composantes[1] = v2;
  version_.Composantes[2] = v3;
  version_.Composantes[3] = v4;
}

void TCustomNetDonnee::SetSelection(bool valeur) {
  // Setting the same value again does nothing, so DebutSelection and FinSelection run only on a
  // real change.
  if (valeur == selection_) return;
  // Changed before the hooks run, so that they already see the new state, and setting the same
  // value from inside one returns at once.
  selection_ = valeur;
  if (valeur) DebutSelection();
  else FinSelection();
}

// The four phases return no error of their own; an override may return one, which Executer then
// gathers with the others.
IPtr<IResultat> TCustomNetDonnee::DebutLecture() { return AnnoncerPhase(*this, EvenementNetDonneeAvantLecture); }
IPtr<IResultat> TCustomNetDonnee::FinLecture() { return AnnoncerPhase(*this, EvenementNetDonneeApresLecture); }
IPtr<IResultat> TCustomNetDonnee::DebutEcriture() { return AnnoncerPhase(*this, EvenementNetDonneeAvantEcriture); }
IPtr<IResultat> TCustomNetDonnee::FinEcriture() { return AnnoncerPhase(*this, EvenementNetDonneeApresEcriture); }

namespace {

// Runs every step, whatever the others do, and gathers their errors under
// one parent, raised at the end. The parent's message is made with the first
// error: every table of every save and read passes here, nearly always cleanly.
template <class E, class Message, class... Etapes>
void Executer(const Message& message, Etapes&&... etapes) {
  IPtr<IResultat> parent;
  auto executer = [&](auto& etape) {
    IPtr<IResultat> erreur;
    try {
      erreur = etape();
    } catch (const std::exception& e) {
      // An exception is turned into a result here so that the remaining steps still run. One not
      // derived from std::exception would pass straight through and skip them.
      erreur = ErreurDeException(e);
    }
    // With errors from the header and from the data, the first brings the message for the parent,
    // and the second joins that parent with an empty message.
    if (erreur) ChainerSous(erreur.get(), parent, parent ? std::string() : message());
  };
  (executer(etapes), ...);
  // Raised only after the last step, so the closing phase is announced even when the data failed.
  if (parent) throw E(parent);
}

}  // namespace

void TCustomNetDonnee::Ecrire(IFormatter* formateur, TClasseFormat) {
  Executer<EExceptionSerializationNetDonnee>(
      [&] { return Format(NetDonnee_RS_ErreurSerialisation_S.Texte(), {nom_}); }, [&] { return DebutEcriture(); },
      [&] { return EcrireEntete(formateur); }, [&] { return EcrireDonnees(formateur); },
      [&] { return FinEcriture(); });
}

// LireDonnees and FinLecture run even after LireEntete has failed, so their implementations cannot
// assume that the header was read.
void TCustomNetDonnee::Lire(IFormatter* formateur, TClasseFormat) {
  Executer<EExceptionDeserializationNetDonnee>(
      [&] { return Format(NetDonnee_RS_ErreurDeserialisation_S.Texte(), {nom_}); }, [&] { return DebutLecture(); },
      [&] { return LireEntete(formateur); }, [&] { return LireDonnees(formateur); }, [&] { return FinLecture(); });
}

void TCustomNetDonnee::DesactiverVerification() { SetActive(false); }

// Every verification call below goes through this node, so the first of them, even a plain
// GetActive, creates it with its default options.
IVerifiable& TCustomNetDonnee::NoeudVerification() {
  if (!verification_) {
    verification_.reset(Nouveau<TCustomVerifiable>(true, nullptr));
    // A data object lets every option of a run through until told otherwise.
    const TypeOptionsVerification toutes{OV_AvecCorrection, OV_ArretSurErreur, OV_AvecTrace, OV_AvecMessage,
                                         OV_Supplementaire};
    verification_->SetOptions(OV_Globale, toutes);
    verification_->SetOptions(OV_Partielle, toutes);
  }
  return *verification_;
}

void TCustomNetDonnee::ApresEchec(TOptionsVerification* options, TResultat* resultat) {
  NoeudVerification().ApresEchec(options, resultat);
}
TypeOptionsVerification TCustomNetDonnee::GetOptions(TypePorteeVerification portee) {
  return NoeudVerification().GetOptions(portee);
}
void TCustomNetDonnee::SetOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  NoeudVerification().SetOptions(portee, options);
}
bool TCustomNetDonnee::GetActive() { return NoeudVerification().GetActive(); }
void TCustomNetDonnee::SetActive(bool valeur) { NoeudVerification().SetActive(valeur); }
void TCustomNetDonnee::AjouterOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  NoeudVerification().AjouterOptions(portee, options);
}
void TCustomNetDonnee::RetirerOptions(TypePorteeVerification portee, TypeOptionsVerification options) {
  NoeudVerification().RetirerOptions(portee, options);
}

// ---- TCustomNetTable -------------------------------------------------------------------

void TCustomNetTable::ApresConstruction() {
  TCustomNetDonnee::ApresConstruction();
  tampon_.assign(TailleEnregistrement(), 0);
}

uint8_t* TCustomNetTable::TamponEnregistrement() {
  // The record size is checked at each call, as it may have changed since construction. A change
  // zeroes the buffer and may move it, so a pointer obtained earlier should not be kept; with an
  // unchanged size the old content stays.
  if (tampon_.size() != TailleEnregistrement()) tampon_.assign(TailleEnregistrement(), 0);
  return tampon_.data();
}

IPtr<IResultat> TCustomNetTable::FinLecture() {
  IPtr<IResultat> erreur = TCustomNetDonnee::FinLecture();
  // ApresLecture runs only if the announcement gave no error. A table without a base still gets
  // it; one whose base is being created does not.
  if (!erreur && !(Base() && Base()->EstDansEtat(EtatCreationBase))) ApresLecture();
  return erreur;
}

// Both parameters are ignored: subscribers learn which table is concerned, not which record.
void TCustomNetTable::AvantModificationExterne(uint8_t, uint32_t) {
  Notifier(EvenementNetTableAvantModificationExterne, this);
}

void TCustomNetTable::ApresModificationExterne(uint8_t, uint32_t) {
  Notifier(EvenementNetTableApresModificationExterne, this);
}

int32_t TCustomNetTable::SignalerTable() {
  Notifier(EvenementNetTableSignaler, this);
  return 0;
}

IPtr<IResultat> TCustomNetTable::TraiterFusion(TRequeteFusion& requete) {
  // GenresFusionAcceptes holds one bit per kind. With the value 5 (bits 0 and 2), kind 2 passes,
  // while kind 1 gives 5 & 2 = 0 and is ignored with a null result. Testing the upper bound first
  // keeps the shift within range.
  if (requete.Genre > 7 || !(GenresFusionAcceptes & (1u << requete.Genre))) return nullptr;
  // Kind 0 is a creation and kinds 1 to 7 are modifications. AvantFusion and ApresFusion are not
  // called from here.
  return requete.Genre == 0 ? FusionCreation(requete) : FusionModification(requete);
}

// Each step of a merge is told to the table's subscribers; the result is
// whatever one of them left in the request.
#define VT_ETAPE_FUSION(Methode, Evenement)                               \
  IPtr<IResultat> TCustomNetTable::Methode(TRequeteFusion& requete) { \
    Notifier(Evenement, &requete);                                    \
    return requete.Resultat;                                          \
  }
// The request travels in place of the sender, so a subscriber must treat that pointer as a
// TRequeteFusion. Its Resultat is not cleared between steps: what one step leaves there is
// returned by the next unless replaced.
VT_ETAPE_FUSION(AvantFusion, EvenementNetTableAvantFusion)
VT_ETAPE_FUSION(FusionCreation, EvenementNetTableFusionCreation)
VT_ETAPE_FUSION(FusionModification, EvenementNetTableFusionModification)
VT_ETAPE_FUSION(ApresFusion, EvenementNetTableApresFusion)
#undef VT_ETAPE_FUSION

void TCustomNetTable::SauverInfosDans(_AssocStringObject& infos) {
  // A table whose CreerInfos returns null takes no part in the saving, and no entry is made under
  // its name.
  if (TInfoCustomNetTable* info = CreerInfos()) {
    SauverInfos(*info);
    infos.Definir(Nom(), info);
  }
}

void TCustomNetTable::RestaurerInfosDepuis(_AssocStringObject& infos) {
  // The cast gives null for a null entry or an object of another type, and the table then keeps
  // its present state.
  if (auto* info = dynamic_cast<TInfoCustomNetTable*>(infos.Valeur(Nom()))) RestaurerInfos(*info);
}

int32_t TCustomNetTable::RecevoirEnregistrement(const void* enregistrement, uint32_t taille) {
  constexpr uint32_t Tete = 12;
  const auto* octets = static_cast<const uint8_t*>(enregistrement);
  // The order of the tests matters: the size is known to exceed the head before the first byte is
  // read, and the subtraction below cannot wrap. A refused record also answers 0, so the caller
  // cannot tell it from an accepted one.
  if (!octets || taille <= Tete || octets[0] == 2) return 0;
  uint8_t* tampon = TamponEnregistrement();
  // The smallest size wins, so neither buffer is overrun. For a table record of 100 bytes, a
  // message of 92 and a received size of 200, the candidates are 100, 80 and 188, and 80 bytes are
  // copied. The last 20 keep what the buffer held.
  const uint32_t nombre = std::min({TailleEnregistrement(), taille - Tete, TailleEnregistrementRecu - Tete});
  std::memcpy(tampon, octets + Tete, nombre);
  return 0;
}

int32_t TCustomNetTable::SauvegarderStockage() { return OublierSauvegardeStockage(); }

}  // namespace vt
