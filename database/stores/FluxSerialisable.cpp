/*
 * Carries binary content through formatters: a whole memory stream, or one table record preceded
 * by its table's name. The stream class registers a factory in its meta-information at start, so
 * that a reader can create an instance from the class name. An article is converted between its Xi
 * form and its stored form by the table found in the current base, so a base must be current both
 * to write and to read.
 */
#include "database/stores/FluxSerialisable.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "database/stores/NetXi.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Format.h"

namespace vt {

// ---- TFluxSerialisable -----------------------------------------------------------

HRESULT TFluxSerialisable::QueryInterface(const TGUID& iid, void** obj) {
  *obj = nullptr;
  if (iid == IInterface::IID) {
    *obj = static_cast<IContenuSerialisable*>(this);
    // No reference is added, because this class's count is constant.
    return S_OK;
  }
  return ChercherParmi<TFluxSerialisable, IContenuSerialisable, ISerialisable>(this, iid, obj) ? S_OK
                                                                                              : E_NOINTERFACE;
}

void TFluxSerialisable::EcrireContenu(IFormatter* formateur, TClasseFormat) {
  if (auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>()) {
    SetPosition(0);
    binaire->EcrireFlux(*this);
  }
}

void TFluxSerialisable::LireContenu(IFormatter* formateur, TClasseFormat) {
  if (auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>()) {
    // Old content goes first, otherwise a shorter stream could leave the end of the previous one
    // behind.
    Clear();
    binaire->LireFlux(*this);
    SetPosition(0);
  }
}

IPtr<IMetaInfoClasse> TFluxSerialisable::CompleterMetaInfo() {
  // Held over both the test and the addition, so that two callers cannot each find the factory
  // absent and add it twice.
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TSingletonMetaInfo::MetaInfoClasse(&ReferenceClasse());
  if (meta && !Supports<IInstanciateur>(meta.get()))
    meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurFluxSerialisable>());
  return meta;
}

IPtr<IMetaInfo> TFluxSerialisable::MetaInfo() { return CompleterMetaInfo(); }

TObject* TInstanciateurFluxSerialisable::CreerInstance() { return Nouveau<TFluxSerialisable>(); }

IPtr<IInterface> TInstanciateurFluxSerialisable::CreerInterface() {
  return IPtr<IInterface>(static_cast<IContenuSerialisable*>(Nouveau<TFluxSerialisable>()));
}

namespace {
// Streams may name the class before any was made here.
[[maybe_unused]] const bool classeEnregistree = [] {
  TFluxSerialisable::CompleterMetaInfo();
  return true;
}();
}  // namespace

// ---- TObjetNetArticle ----------------------------------------------------------------

namespace {
// Never returns null: a missing base and an unknown table raise the same exception, bearing the
// table's name.
TNetXi* TableCourante(const std::string& nom) {
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom(nom) : nullptr;
  if (!table) LeverErreurNet<EExceptionNet>(Format(ObjetNetArticle_RS_TableInconnue_S.Texte(), {nom}));
  return table;
}

[[noreturn]] void LeverRefus(const IPtr<IResultat>& refus) {
  if (refus->EstAnnulation()) throw EResultatAnnulation(refus);
  throw EResultat(refus);
}
}  // namespace

void TObjetNetArticle::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Ecrire(formateur, format);
  // The name goes first because Lire needs the table to know how many bytes to expect.
  formateur->EcrireString(NomTable);
  TNetXi* table = TableCourante(NomTable);
  std::vector<uint8_t> stocke(table->TailleEnregistrement());
  // Article is only an address, so the caller's record must still exist when the object is
  // written.
  if (IPtr<IResultat> refus = table->XiVersEnregistrement(Article, stocke.data(), 0, true)) LeverRefus(refus);
  if (auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>())
    binaire->EcrireDonnee(stocke.data(), int32_t(stocke.size()));
}

void TObjetNetArticle::Lire(IFormatter* formateur, TClasseFormat format) {
  TObjetSerialisable::Lire(formateur, format);
  formateur->LireString(NomTable);
  TNetXi* table = TableCourante(NomTable);
  std::vector<uint8_t> stocke(table->TailleEnregistrement());
  auto binaire = IPtr<IFormatter>(formateur).Query<IFormatterBinaire>();
  // A short read is refused whole: if the table expects 100 bytes and 60 arrive, nothing is
  // converted. A formatter that is not binary is refused the same way.
  if (!binaire || binaire->LireDonnee(stocke.data(), int32_t(stocke.size())) != int32_t(stocke.size()))
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  // Sized for the Xi form, which is distinct from the stored size used above.
  lu_.assign(table->TailleXi(), 0);
  if (IPtr<IResultat> refus = table->EnregistrementVersXi(stocke.data(), lu_.data(), 0)) LeverRefus(refus);
  // Points into this object's own buffer, so the address holds only until the next Lire or the
  // object's end.
  Article = lu_.data();
}

VT_META_INFO_AU_DEMARRAGE(TObjetNetArticle)

}  // namespace vt
