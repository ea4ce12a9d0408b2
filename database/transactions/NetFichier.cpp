/*
 * Keeps a base's data objects on one physical stream and writes to it in two ways: appending
 * command blocks at the end, or replacing the whole content. Both build their bytes in a memory
 * stream through a writer chosen by the class registry, then copy them over, so an exception while
 * the blocks are being made leaves the file's bytes as they were. The last methods pass parameter
 * sets and control flags through to the base, and do nothing or answer nil or false without one.
 */
#include "database/transactions/NetFichier.h"

#include "database/formats/GestionnaireListeClasses.h"
#include "database/formats/NetFormatter.h"
#include "database/transactions/CommandeModification.h"
#include "database/transactions/NetBase.h"
#include "database/transactions/ParametresBase.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/text/Format.h"

namespace vt {

TNetFichier::TNetFichier(TNetBase* base, std::string nom) : TObjetInterfacable(nullptr, false), base_(base), nom_(std::move(nom)) {}

TNetFichier::~TNetFichier() = default;

TCustomNetDonnee* TNetFichier::Donnee(int32_t index) {
  // With 3 objects, 0 to 2 answer a pointer while -1 and 3 answer nil; the sign test keeps a
  // negative index from reaching the cast.
  return index >= 0 && index < NombreDonnees() ? donnees_[size_t(index)] : nullptr;
}

void TNetFichier::Ouvrir() {
  if (flux_) return;
  flux_.reset(TCustomFormatter::OuvrirFichier(nom_, fmOpenReadWrite));
}

void TNetFichier::Reouvrir() {
  // A file given as a stream stays as it is: there is nothing to open again.
  if (flux_ && !flux_->Est<TFileStream>()) return;
  try {
    // Closing comes first because Ouvrir returns at once while a stream is held.
    flux_.reset();
    Ouvrir();
  } catch (const std::exception& e) {
    IPtr<IResultat> erreur = NouvelleErreur(NetFichier_RS_ReouvertureImpossible.Texte());
    erreur->AjouterResultat(NouvelleErreur(e.what()).get());
    throw EExceptionEcritureFichier(erreur);
  }
}

TNetFormatter* TNetFichier::CreerFormateurEcriture(TStream* flux) {
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseEcriture(this);
  return classe ? classe->Creer(flux, this) : nullptr;
}

void TNetFichier::EcrireCommandes(const std::vector<TCommandeModification*>& commandes) {
  const std::string echec = Format(NetFichier_RS_ErreurEcritureCommandes_S.Texte(), {nom_});
  if (!flux_) LeverErreurNet<EExceptionEcritureFichier>(echec);
  TMemoryStream memoire;
  TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&memoire));
  if (!formateur) LeverErreurNet<EExceptionEcritureFichier>(NetFichier_RS_AucuneClasseEcriture.Texte());
  // Commands are encoded before the try, so an exception raised for one of them reaches the caller
  // with its own type, and no byte has yet gone to the file.
  for (TCommandeModification* commande : commandes) formateur->EcrireCommande(commande);
  try {
    flux_->Seek(0, TOrigineFlux::Fin);
    memoire.SetPosition(0);
    if (flux_->CopyFrom(memoire, memoire.Size()) != memoire.Size())
      LeverErreurNet<EExceptionEcritureFichier>(echec);
    ViderTampons();
  } catch (const EExceptionEcritureFichier&) {
    // Already the type promised to callers, so it passes unchanged instead of being rebuilt from
    // its message alone.
    throw;
  } catch (const std::exception& e) {
    LeverErreurNet<EExceptionEcritureFichier>(e.what());
  }
}

IPtr<IResultat> TNetFichier::Reecrire() {
  if (!flux_) Ouvrir();
  TMemoryStream memoire;
  TPossede<TNetFormatter> formateur(CreerFormateurEcriture(&memoire));
  if (!formateur) return NouvelleErreur(NetFichier_RS_AucuneClasseEcriture.Texte());
  IPtr<IResultat> erreurs;
  formateur->EcrireEntete();
  for (TCustomNetDonnee* donnee : donnees_)
    ChainerSous(formateur->EcrireDonnee(donnee).get(), erreurs, Format(NetFichier_RS_ErreurEcriture_S.Texte(), {nom_}));
  // Emptying first leaves no tail of the old content: 500 bytes written over 800 would otherwise
  // keep the last 300. By now the new content is complete in memory.
  flux_->SetSize(0);
  flux_->SetPosition(0);
  memoire.SetPosition(0);
  if (flux_->CopyFrom(memoire, memoire.Size()) != memoire.Size())
    LeverErreurNet<EExceptionEcritureFichier>(Format(NetFichier_RS_ErreurEcriture_S.Texte(), {nom_}));
  ViderTampons();
  return erreurs;
}

// ---- TNetFichierParametres -------------------------------------------------------------

IPtr<IResultat> TNetFichierParametres::LireParametres(IFormatter* formateur) {
  TDictionnaireParametresBase* dictionnaire = Base() ? Base()->DictionnaireParametres() : nullptr;
  if (!dictionnaire) return nullptr;
  // Same index order as in EcrireParametres; changing one loop alone would read the sets in
  // another order than they were written.
  for (int32_t i = 0; i < dictionnaire->NombreElements(); ++i)
    dictionnaire->Parametres(dictionnaire->CleA(i))->LireNom(formateur);
  return nullptr;
}

IPtr<IResultat> TNetFichierParametres::EcrireParametres(IFormatter* formateur) {
  TDictionnaireParametresBase* dictionnaire = Base() ? Base()->DictionnaireParametres() : nullptr;
  if (!dictionnaire) return nullptr;
  for (int32_t i = 0; i < dictionnaire->NombreElements(); ++i)
    dictionnaire->Parametres(dictionnaire->CleA(i))->EcrireNom(formateur);
  return nullptr;
}

}  // namespace vt

namespace vt {

bool TNetFichierParametres::ControleActif() { return Base() && Base()->ControleActif(); }
void TNetFichierParametres::DefinirControleActif(bool valeur) {
  if (Base()) Base()->DefinirControleActif(valeur);
}
bool TNetFichierParametres::ModeClientServeur() { return Base() && Base()->ModeClientServeur(); }
void TNetFichierParametres::DefinirModeClientServeur(bool valeur) {
  if (Base()) Base()->DefinirModeClientServeur(valeur);
}

}  // namespace vt
