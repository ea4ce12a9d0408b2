/*
 * Names and checks sets of base parameters, records their changes as commands and puts their old
 * state back on rollback. A change goes from Journaliser to the data object, which wraps a copy of
 * the changed parameters in a command; on replay TraiterCommande finds the set by name and hands
 * it the values. For rollback, a set writes itself into a binary formatter kept by the open
 * transactions, and Annuler has it read that formatter again. SauvegarderPourAnnulation must run
 * before the new values are taken, since it stores the set as it then stands.
 */
#include "database/bases/ParametresBase.h"

#include "database/bases/NetFichier.h"
#include "database/model/MetaInfoAuDemarrage.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/text/Collation.h"

namespace vt {

namespace {
// A copy of every parameter of a dictionary, owned by the other.
void Copier(const TDictionnaireParametres& source, TDictionnaireParametres& destination) {
  // The source keeps its parameters: each copy is a new object of the same class under the same
  // name, so the two dictionaries can be destroyed independently.
  for (int32_t i = 0; i < source.NombreElements(); ++i) {
    TCustomParametre* p = source.Parametre(source.CleA(i));
    TCustomParametre* copie = p->ClasseParametre().CreateNomme(p->Nom, false);
    copie->Assign(p);
    TParametresBase::AjouterParametre(destination, copie);
  }
}
}  // namespace

// ---- TParametresBase -------------------------------------------------------------

TParametresBase::TParametresBase(std::string nom, TNetBase* base)
    : TObjetInterfacable(nullptr, false), Nom(std::move(nom)), Base(base) {
  VerrouMetaInfo verrou;
  RecenserClassesParametres();
}
TParametresBase::~TParametresBase() = default;

TParametresBaseVT::TParametresBaseVT(std::string nom, TNetBase* base) : TParametresBase(std::move(nom), base) {}
TParametresBaseVT::~TParametresBaseVT() = default;

void TParametresBase::RecenserClassesParametres() {
  CompleterMetaInfos<TParametreBooleen, TParametreInteger, TParametreCardinal, TParametreString,
                     TParametreReal, TParametreDateTime, TParametreInt64, TParametreDomaine>();
}

void TParametresBase::LireNom(IFormatter* formateur) {
  std::string nom;
  // A negative result means the read failed; a different name means the reader is out of step with
  // the block, and going on would take values from the wrong bytes.
  if (formateur->LireString(nom) < 0 || !TextesEgauxSansCasse(nom, Nom))
    LeverErreurNet<EExceptionLectureFichier>(ParametresBase_RS_NomIncorrect.Texte());
}

void TParametresBase::EcrireNom(IFormatter* formateur) { formateur->EcrireString(Nom); }

void TParametresBase::SauvegarderPourAnnulation() {
  auto* base = BaseTransactionnelle(Base);
  if (!base) return;
  // Walks from the innermost transaction outwards. An outer one that already holds this set keeps
  // its older state, while an inner one opened later receives the present state, so either can be
  // rolled back to its own start.
  for (TNetTransaction* t = base->TransactionCourante(); t; t = t->Englobante())
    if (auto* infos = dynamic_cast<TInfosRollbackParametresBase*>(t->InfosParNom(NomInfosRollbackParametresBase)))
      infos->Sauvegarder(this);
}

void TParametresBase::Journaliser(int32_t code, const TDictionnaireParametres& parametres, bool force) {
  if (!Base) return;
  if (auto* donnee = dynamic_cast<TNetParametresBase*>(Base->DonneeParNom(NomDonneeParametresBase)))
    donnee->JournaliserParametres(Nom, code, force, parametres);
}

bool TParametresBase::SignalerModification() {
  // A base in client/server mode gets false, and so does a set with no base. While files are being
  // read the answer is still true but nothing is marked, since loading is not a change.
  if (!Base || Base->ModeClientServeur()) return false;
  if (!Base->EstDansEtat(EB_LectureFichiers)) Base->MarquerModifie();
  return true;
}

namespace {
// P::Type fixes the value type, so the typed factories below convert to what the parameter class
// stores. The new object belongs to the caller until a dictionary that owns its parameters takes
// it.
template <class P>
TCustomParametre* Parametre(typename P::Type valeur, const std::string& cle) {
  P* p = P::CreateNomme(cle, false);
  p->SetValeur(std::move(valeur));
  return p;
}
}  // namespace

TCustomParametre* TParametresBase::ParametreBooleen(bool valeur, const std::string& cle) {
  return Parametre<TParametreBooleen>(valeur, cle);
}
TCustomParametre* TParametresBase::ParametreEntier(int32_t valeur, const std::string& cle) {
  return Parametre<TParametreInteger>(valeur, cle);
}
TCustomParametre* TParametresBase::ParametreCardinal(uint32_t valeur, const std::string& cle) {
  return Parametre<TParametreCardinal>(valeur, cle);
}
TCustomParametre* TParametresBase::ParametreChaine(const std::string& valeur, const std::string& cle) {
  return Parametre<TParametreString>(valeur, cle);
}
TCustomParametre* TParametresBase::ParametreDateTime(double valeur, const std::string& cle) {
  return Parametre<TParametreDateTime>(valeur, cle);
}
TCustomParametre* TParametresBase::ParametreDomaine(const TypeDomaineHebdomadaire& valeur, const std::string& cle) {
  return Parametre<TParametreDomaine>(valeur, cle);
}

int32_t TParametresBase::AjouterParametre(TDictionnaireParametres& parametres, TCustomParametre* parametre) {
  parametres.Definir(parametre->Nom, parametre);
  return parametres.NombreElements();
}

void TParametresBase::EcrireCanary(IFormatter* formateur) { formateur->EcrireCardinal(ValeurCanary); }

void TParametresBase::VerifierCanary(IFormatter* formateur) {
  uint32_t valeur = 0;
  if (formateur->LireCardinal(valeur) < 0 || valeur != ValeurCanary)
    LeverErreurNet<EExceptionLectureFichier>(ParametresBase_RS_CanaryNonVerifie.Texte());
}

// ---- TCommandeModificationParametreBase -----------------------------------------------

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* donnee,
                                                                       std::string nomParametres, int32_t code,
                                                                       const TDictionnaireParametres& parametres)
    : TCommandeModification(donnee), NomParametres(std::move(nomParametres)), Code(code) {
  Copier(parametres, *parametres_);
}

IPtr<IMetaInfo> TCommandeModificationParametreBase::MetaInfoAlias() {
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"), "MP");
}

void TCommandeModificationParametreBase::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::EcrireRequete(formateur, format);
  formateur->EcrireString(NomParametres);
  formateur->EcrireInteger(Code);
  formateur->EcrireInteger(parametres_->NombreElements());
  // LireRequete reads these fields in exactly this order, so both must change together. The name
  // goes ahead of the instance and is put back on the object after reading.
  for (int32_t i = 0; i < parametres_->NombreElements(); ++i) {
    TCustomParametre* p = parametres_->Parametre(parametres_->CleA(i));
    formateur->EcrireString(p->Nom);
    formateur->EcrireInstance(p, ClasseFormat<TFSElements>());
  }
}

void TCommandeModificationParametreBase::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::LireRequete(formateur, format);
  formateur->LireString(NomParametres);
  formateur->LireInteger(Code);
  // With 40 bytes left the largest count accepted is 40 / 8 = 5; a count of 6 raises EReadError
  // before the loop starts.
  int32_t nombre = 0;
  formateur->LireInteger(nombre);
  // A name and a class name take 8 bytes at least: a larger count is a damaged block.
  if (nombre < 0 || nombre > OctetsRestants(formateur) / 8) throw EReadError(Flux_RS_ErreurLecture.Texte());
  parametres_.reset(Nouveau<TDictionnaireParametres>(true));
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    if (formateur->LireString(nom) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
    // The guard frees the object if it turns out not to be a parameter; it is released once the
    // cast succeeds, as the dictionary then becomes the owner.
    TPossede<TObject> objet(formateur->LireObjet(ClasseFormat<TFSElements>()));
    auto* parametre = dynamic_cast<TCustomParametre*>(objet.get());
    if (!parametre) throw EReadError(Flux_RS_ErreurLecture.Texte());
    objet.release();
    parametre->Nom = nom;
    TParametresBase::AjouterParametre(*parametres_, parametre);
  }
}

// ---- TInfosRollbackParametresBase -----------------------------------------------------

void TInfosRollbackParametresBase::Sauvegarder(TParametresBase* parametres) {
  // The first state wins: a second change in the same transaction must not replace the values from
  // before the first.
  if (etats_.Contient(parametres->Nom)) return;
  TPossede<TBinaryFormatter> etat(Nouveau<TBinaryFormatter>());
  parametres->EcrireNom(etat.get());
  etats_.Definir(parametres->Nom, etat.release());
}

void TInfosRollbackParametresBase::Annuler(TNetBaseTrans* base) {
  TDictionnaireParametresBase* dictionnaire = base ? base->DictionnaireParametres() : nullptr;
  if (!dictionnaire) return;
  for (int32_t i = 0; i < etats_.NombreElements(); ++i) {
    TParametresBase* parametres = dictionnaire->Parametres(etats_.CleA(i));
    if (!parametres) continue;
    auto* etat = static_cast<TBinaryFormatter*>(etats_.Valeur(etats_.CleA(i)));
    // Writing left the position at the end; LireNom has to start again at the name, which it
    // checks before the values.
    etat->Flux()->SetPosition(0);
    parametres->LireNom(etat);
  }
}

// ---- TNetParametresBase ------------------------------------------------------------

namespace {
std::string NomFichierParametres(TNetBase* base) {
  IPtr<INetFichierParametres> fichier;
  if (base && base->Fichier() && Supports(static_cast<IInterface*>(base->Fichier()->Identite()), fichier))
    return fichier->NomFichierParametres();
  return {};
}
}  // namespace

TNetParametresBase::TNetParametresBase(TNetBase* base)
    : TCustomNetDonnee(base, NomFichierParametres(base), NomDonneeParametresBase) {}
TNetParametresBase::~TNetParametresBase() = default;

TNetParametresBaseVT::TNetParametresBaseVT(TNetBase* base) : TNetParametresBase(base) { DefinirVersion(7, 0, 0, 0); }
TNetParametresBaseVT::~TNetParametresBaseVT() = default;

void TNetParametresBase::JournaliserParametres(const std::string& nomParametres, int32_t code, bool force,
                                               const TDictionnaireParametres& parametres) {
  auto* base = BaseTransactionnelle(Base());
  if (!base || !base->JournalisationActive()) return;
  // Outside client/server mode a change is journalled just when forced; in that mode it is
  // journalled either way. Forcing does not override an inactive journal, which has already
  // returned above.
  if (!base->ModeClientServeur() && !force) return;
  base->AjouterCommande(Nouveau<TCommandeModificationParametreBase>(this, nomParametres, code, parametres), force);
}

IPtr<IResultat> TNetParametresBase::TraiterCommande(TCommandeModification* commande) {
  auto* c = dynamic_cast<TCommandeModificationParametreBase*>(commande);
  // A command of another class, or one that arrives before Dictionnaire is bound, is passed over;
  // the result is null in these cases and after a change applied.
  if (!c || !Dictionnaire) return nullptr;
  if (TParametresBase* parametres = Dictionnaire->Parametres(c->NomParametres))
    parametres->AppliquerModification(c->Code, c->Parametres());
  return nullptr;
}

// Commands may be read before any was made here.
VT_META_INFO_AU_DEMARRAGE(TCommandeModificationParametreBase)

}  // namespace vt
