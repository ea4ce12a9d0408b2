/*
 * Builds trees of results, moves them through streams and carries them in exceptions. A new error
 * starts out with its thread's collector; AdopterResultat or AjouterResultat holds it in a counted
 * reference, then ends its collection. Lever wraps a result in an exception, and ErreurDeException
 * gets it back on the catching side. Ecrire and Lire mirror each other field for field, so a
 * change to one needs the same change in the other. The factory lets a stream create an exception
 * by its class before Lire fills in its result.
 */
#include "foundation/services/Resultat.h"

namespace vt {

TClasseEResultat::TClasseEResultat(std::string_view nom, TClass parent, Fabrique fabrique,
                                   std::span<const TDeclarationPropriete> proprietesPropres)
    : TClasseExceptionSerialisable(nom, parent, fabrique, proprietesPropres) {}
TClasseEResultat::~TClasseEResultat() = default;

// ---- TResultat -------------------------------------------------------------------

TResultat::~TResultat() = default;

// Each direct sub-result is followed at once by its own descendants: with A holding A1, and B
// after A, the answer is A, A1, B. The recursion relies on the tree having no cycle.
IResultats TResultat::TousLesResultats() {
  IResultats tous;
  for (const auto& r : resultats_) {
    tous.push_back(r);
    for (auto& descendant : r->TousLesResultats()) tous.push_back(std::move(descendant));
  }
  return tous;
}

// The list takes its reference first, so the object already has a holder when Liberer hands it to
// reference counting. Both interfaces are queried because a sub-result need not be a TResultat;
// one without them is simply held. Duplicates are not filtered out.
void TResultat::AjouterResultat(IResultat* sousResultat) {
  if (!sousResultat) return;
  resultats_.emplace_back(sousResultat);
  const IPtr<IResultat>& ajoute = resultats_.back();
  if (auto temporaire = ajoute.Query<IObjetTemporaire>()) temporaire->SetCollecte(false);
  if (auto liberable = ajoute.Query<ILiberable>()) liberable->Liberer();
}

// The virtual EstAnnulation picks the exception: a TErreurStatut with Statut 17 has bit 16 set and
// raises EResultatAnnulation, one with 15 raises EResultat. A handler for EResultat catches both,
// so a handler for cancellations must come before it.
void TResultat::Lever() {
  IPtr<IResultat> soi(static_cast<IResultat*>(this));
  if (EstAnnulation()) throw EResultatAnnulation(soi);
  throw EResultat(soi);
}

void TResultat::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TSerializable::Ecrire(formateur, format);
  formateur->EcrireInteger(NombreResultats());
  for (const auto& r : resultats_) formateur->EcrireObjet(r.get(), format);
}

void TResultat::Lire(IFormatter* formateur, TClasseFormat format) {
  TSerializable::Lire(formateur, format);
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  // Each sub-result takes at least one byte: a larger count is a damaged stream.
  if (nombre > OctetsRestants(formateur)) throw EReadError(Flux_RS_ErreurLecture.Texte());
  // An object that is not an IResultat is still read, which keeps the stream in step, and then
  // dropped; the final count can thus be below the one read. Going through AjouterResultat also
  // takes each object back from the collector. Sub-results already present are kept.
  for (int32_t i = 0; i < nombre; ++i) {
    IPtr<IInterface> objet = formateur->LireInterface(format);
    if (auto resultat = objet.Query<IResultat>()) AjouterResultat(resultat.get());
  }
}

// ---- TErreur -----------------------------------------------------------------------

TErreur::TErreur(const std::string& message) : TResultat(true, false, nullptr) { SetLeMessage(message); }

// ---- EResultat -----------------------------------------------------------------------

void TClasseEResultat::EnregistrerInstanciateurs(IMetaInfo* meta) const {
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurEResultat>(this));
}

EResultat::EResultat(IPtr<IResultat> resultat) : resultat_(std::move(resultat)) {
  // Tests the member, since the parameter has been moved from. A nil result leaves the message
  // unset here.
  if (resultat_) DefinirMessage(resultat_->Message());
}

HRESULT EResultat::QueryInterface(const TGUID& iid, void** obj) {
  if (ChercherParmi<EResultat, IExceptionResultat>(this, iid, obj)) return S_OK;
  return EExceptionSerialisable::QueryInterface(iid, obj);
}

// The old result is chained before resultat_ is overwritten, as that assignment could drop its
// last reference. A nil argument drops the held result but keeps the current message.
void EResultat::SetResultat(IPtr<IResultat> nouveau) {
  if (nouveau) {
    nouveau->AjouterResultat(resultat_.get());
    DefinirMessage(nouveau->Message());
  }
  resultat_ = std::move(nouveau);
}

void EResultat::Ecrire(IFormatter* formateur, TClasseFormat format) {
  EExceptionSerialisable::Ecrire(formateur, format);
  formateur->EcrireObjet(resultat_.get(), format);
}

void EResultat::Lire(IFormatter* formateur, TClasseFormat format) {
  EExceptionSerialisable::Lire(formateur, format);
  IPtr<IInterface> objet = formateur->LireInterface(format);
  // A result read is the reader's: reference counting frees it with its last
  // holder, never the collector.
  if (auto temporaire = objet.Query<IObjetTemporaire>()) temporaire->SetCollecte(false);
  // The local reference holds the object during this handover, before resultat_ takes its own.
  if (auto liberable = objet.Query<ILiberable>()) liberable->Liberer();
  // Becomes nil when the object read is no IResultat; the message read by the base class then
  // stays.
  resultat_ = objet.Query<IResultat>();
  if (resultat_) DefinirMessage(resultat_->Message());
}

// CreerAvecResultat is virtual on the metaclass, so the factory of EResultatAnnulation makes an
// EResultatAnnulation. Answers nil when the class is not a TClasseEResultat.
TObject* TInstanciateurEResultat::CreerInstance() {
  auto* classe = dynamic_cast<const TClasseEResultat*>(Classe());
  return classe ? classe->CreerAvecResultat(nullptr) : nullptr;
}

// A nil instance passes through the cast as nil, so a failed creation answers nil.
IPtr<IInterface> TInstanciateurEResultat::CreerInterface() {
  auto* exception = dynamic_cast<EResultat*>(CreerInstance());
  return exception ? IPtr<IInterface>(exception->Identite()) : nullptr;
}

namespace {
// Streams may name these classes before any of them was made here.
[[maybe_unused]] const bool classesEnregistrees = [] {
  EResultat::ReferenceClasse().CompleterMetaInfo();
  EResultatAnnulation::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseContexteIncorrect::ReferenceClasse().CompleterMetaInfo();
  return true;
}();
}  // namespace

// The reference is taken before Liberer, for the same reason as in AjouterResultat. Nil gives nil.
IPtr<IResultat> AdopterResultat(TResultat* resultat) {
  IPtr<IResultat> r(resultat);
  if (resultat) {
    resultat->SetCollecte(false);
    resultat->Liberer();
  }
  return r;
}

IPtr<IResultat> NouvelleErreur(const std::string& message) { return AdopterResultat(Nouveau<TErreur>(message)); }

// An EResultat made from a message alone carries no result, so it falls through to a new error
// built from what(). The cast removes const only because GetResultat is not a const method.
IPtr<IResultat> ErreurDeException(const std::exception& exception) {
  if (auto* e = dynamic_cast<const EResultat*>(&exception))
    if (IPtr<IResultat> resultat = const_cast<EResultat*>(e)->GetResultat()) return resultat;
  return NouvelleErreur(exception.what());
}

// Lets a loop gather its failures: the first error creates the parent, later ones join it and
// their message is ignored. Three errors give one parent with three sub-results; with no error the
// parent stays nil, which means success.
void ChainerSous(IResultat* erreur, IPtr<IResultat>& parent, const std::string& message) {
  if (!erreur) return;
  if (!parent) parent = NouvelleErreur(message);
  parent->AjouterResultat(erreur);
}

TResultat::TResultat(bool collecte, bool libererAZero, IInterface* controleur)
    : TSerializable(collecte, libererAZero, controleur) {}

VT_INTERFACES_DEFINIES(TResultat, ILiberable, IResultat)

EResultat::EResultat(std::string message) : EExceptionSerialisable(std::move(message)) {}
// A copy shares the same result object instead of cloning it, so sub-results added through one
// copy show in the other.
EResultat::EResultat(const EResultat&) = default;
EResultat& EResultat::operator=(const EResultat&) = default;
EResultat::~EResultat() = default;

VT_CLASSE_INSTANCIEE(TResultat)
VT_CLASSE_INSTANCIEE(TErreur)
VT_CLASSE_INSTANCIEE(TErreurAnnulation)
VT_CLASSE_INSTANCIEE(TErreurStatut)
VT_CLASSE_INSTANCIEE(TResultatBaseContexteIncorrect)
VT_CLASSE_INSTANCIEE(EResultat)
VT_CLASSE_INSTANCIEE(EResultatAnnulation)
VT_CLASSE_INSTANCIEE(TInstanciateurEResultat)

template class IPtr<IResultat>;

}  // namespace vt
