/*
 * Finds letter models in the base's table and passes changes on to the model service. A lookup
 * either reads one record by number through Lire or walks the table through Parcourir, and file
 * names come from joining a record's FichierExterne with the external file table. Changes are not
 * written to the table here: each wrapper hands a lambda to a service helper and returns its
 * verdict. When the table or the base is not available, lookups answer with an empty, zero or
 * false result. CreerLettreMotDePasseParDefaut uses both halves, checking by lookup before
 * creating.
 */
#include "messaging/rules/LettresTypes.h"

#include <fstream>
#include <iterator>

#include "base/temps/Jours.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/FluxSerialisable.h"
#include "database/xi/Xi.h"
#include "foundation/text/Collation.h"
#include "messaging/rules/CourrierStructure.h"
#include "services/contrats/ServiceVT_Courrier.h"

namespace vt {

namespace {
// Null when no base is open, so each caller tests the result before using it.
TNetFichierExterne* Fichiers() {
  TNetBase* base = NetBaseApplication(0);
  return base ? TableFichiersExternes(base) : nullptr;
}

// Every model in index order, each read into l; true stops.
template <class F>
void Parcourir(F&& f) {
  // With the table closed the callback is never called, so callers keep the empty or zero result
  // they started with.
  if (!XiLettreType) return;
  TPositionXi position(XiLettreType);
  // Zeroed because the same record is first handed to the seek as its key, then refilled at each
  // step.
  TypeLettreTypeXi l{};
  TypeCurseurXi curseur;
  XiCurseurChercher(curseur, XiLettreType, IndexLettreTypeDestinataire, &l);
  while (XiCurseurSuivantLire(curseur, &l))
    if (f(curseur.article, l)) break;
}
}  // namespace

bool TLettreType::Lire(uint32_t numero, TypeLettreTypeXi& lettre) {
  // The tests run in this order so that the record is read only once the table is open, the number
  // is not 0 and the record is known to exist.
  return XiLettreType && numero && XiExiste(XiLettreType, numero) && LireLettreType(numero, lettre);
}

std::string TLettreType::Libelle(uint32_t numero) {
  TypeLettreTypeXi l{};
  return Lire(numero, l) ? l.Libelle.Texte() : std::string();
}

std::string TLettreType::LibelleCategorie(uint32_t numero) {
  TypeLettreTypeXi l{};
  return Lire(numero, l) ? LibelleCategorieCourrier(l.Categorie) : std::string();
}

std::string TLettreType::NomFichier(uint32_t numero) {
  TypeLettreTypeXi l{};
  TNetFichierExterne* f = Fichiers();
  return f && Lire(numero, l) ? f->NomFichier(l.FichierExterne) : std::string();
}

uint32_t TLettreType::NumeroParFichierExterne(uint32_t fichier) {
  // Stays 0 when no model uses the file; when several do, the first in index order wins.
  uint32_t trouve = 0;
  Parcourir([&](uint32_t n, const TypeLettreTypeXi& l) {
    if (l.FichierExterne != fichier) return false;
    trouve = n;
    return true;
  });
  return trouve;
}

TCardinalDynArray TLettreType::ListeParDestinataireEtCategorie(int32_t genre, int32_t categorie) {
  TCardinalDynArray numeros;
  Parcourir([&](uint32_t n, const TypeLettreTypeXi& l) {
    if (l.Destinataire == genre && l.Categorie == categorie) numeros.push_back(n);
    // Returning false keeps the walk going, as every match is wanted.
    return false;
  });
  return numeros;
}

TCardinalDynArray TLettreType::Liste() {
  TCardinalDynArray numeros;
  Parcourir([&](uint32_t n, const TypeLettreTypeXi&) {
    numeros.push_back(n);
    return false;
  });
  return numeros;
}

bool TLettreType::FichierPresent(uint32_t numero) {
  const std::string nom = NomFichier(numero);
  return !nom.empty() && FichierNommePresent(nom);
}

bool TLettreType::FichierNommePresent(const std::string& nom) {
  TNetFichierExterne* f = Fichiers();
  return f && !nom.empty() && f->FichierExiste(GFE_LettreType, nom);
}

bool TLettreType::EstNonModifiable(uint32_t numero) {
  TypeLettreTypeXi l{};
  return Lire(numero, l) && !l.EstModifiable;
}

bool TLettreType::ExisteNonModifiable(const std::string& libelle, int32_t genre) {
  bool existe = false;
  Parcourir([&](uint32_t, const TypeLettreTypeXi& l) {
    // Assigned afresh for each record, which is why the walk has to stop at the first match: the
    // next record would overwrite a true with false.
    existe = l.Destinataire == genre && !l.EstModifiable && TextesEgauxSansCasse(l.Libelle.Texte(), libelle);
    return existe;
  });
  return existe;
}

bool TLettreType::ExisteDefautPresent(int32_t genre, int32_t categorie) {
  // The numbers are gathered before any record is read again, so no walk is in progress during the
  // reads. A default model whose file is missing does not count, which lets a new model take its
  // place.
  for (uint32_t n : ListeParDestinataireEtCategorie(genre, categorie)) {
    TypeLettreTypeXi l{};
    if (Lire(n, l) && l.EstDefaut && FichierPresent(n)) return true;
  }
  return false;
}

std::string TLettreType::RepertoireFichiers() {
  TNetFichierExterne* f = Fichiers();
  return f ? f->DossierGenre(GFE_LettreType) : std::string();
}

// Translates obsolete files into the models that use them. A file without a model gives 0 and is
// dropped. The set is empty both when nothing is obsolete and when the service call fails, so a
// caller cannot tell the two apart. Each file costs a walk of the table.
std::set<uint32_t> TLettreType::ModelesObsoletes() {
  std::set<uint32_t> modeles;
  TCardinalDynArray fichiers;
  if (!FichiersObsoletes(fichiers)) return modeles;
  for (uint32_t f : fichiers)
    if (const uint32_t n = NumeroParFichierExterne(f)) modeles.insert(n);
  return modeles;
}

bool TLettreType::Creer(const std::string& nomFichier, const std::string& flux, const std::string& libelle,
                        int32_t categorie, int32_t genre, TDateTime date, bool modifiable, bool defaut,
                        uint32_t& numero) {
  // The first lambda creates the model, the second tells the helper whether a given number can be
  // read from the local table. A result of 0 means failure, and numero is overwritten in either
  // case.
  numero = CreerNumeroParService<IServiceLettreType>(
      [&](IServiceLettreType& s, uint32_t& n) {
        TFluxSerialisable contenu(flux);
        return s.Creer(nomFichier, &contenu, libelle, categorie, genre, date, modifiable, defaut, n);
      },
      [](uint32_t n) { return XiLettreType && XiLire(XiLettreType, n); });
  return numero != 0;
}

bool TLettreType::Supprimer(uint32_t numero, bool forcer) {
  return AppelerService<IServiceLettreType>([&](IServiceLettreType& s) { return s.Supprimer(numero, forcer); });
}

bool TLettreType::ModifierNomFichier(uint32_t numero, const std::string& nom) {
  return AppelerService<IServiceLettreType>([&](IServiceLettreType& s) { return s.ModifierNomFichier(numero, nom); });
}

bool TLettreType::ModifierEstDefaut(uint32_t numero, bool defaut) {
  return AppelerService<IServiceLettreType>([&](IServiceLettreType& s) { return s.ModifierEstDefaut(numero, defaut); });
}

bool TLettreType::ModifierEstDefautTableau(const TCardinalDynArray& modeles, bool defaut) {
  // An empty list is a success without a service call.
  if (modeles.empty()) return true;
  return AppelerService<IServiceLettreType>(
      [&](IServiceLettreType& s) { return s.ModifierEstDefautTableau(modeles, defaut, OOT_ContinuerSiErreur); });
}

bool TLettreType::ModifierFichier(uint32_t numero, const std::string& flux) {
  return AppelerService<IServiceLettreType>([&](IServiceLettreType& s) {
    TFluxSerialisable contenu(flux);
    return s.ModifierFichier(numero, &contenu);
  });
}

bool TLettreType::RecupererStreamFichier(uint32_t numero, std::string& flux) {
  TFluxSerialisable contenu;
  if (!AppelerService<IServiceLettreType>(
          [&](IServiceLettreType& s) { return s.RecupererStreamFichier(numero, &contenu); }))
    return false;
  // Reached only after a successful call, so a failure leaves the caller's flux as it was.
  flux = contenu.Octets();
  return true;
}

bool TLettreType::FichiersObsoletes(TCardinalDynArray& fichiers) {
  return AppelerService<IServiceLettreType>(
      [&](IServiceLettreType& s) { return s.RecupererFichiersObsoletesDuGenre(GFE_LettreType, fichiers); });
}

bool TLettreType::RestaurerTableauModeles(const TCardinalDynArray& modeles) {
  if (modeles.empty()) return true;
  return AppelerService<IServiceLettreType>(
      [&](IServiceLettreType& s) { return s.RestaurerTableauModeles(modeles, OOT_ContinuerSiErreur); });
}

void CreerLettreMotDePasseParDefaut(const std::string& dossierModeles) {
  const std::string titre = SupLettreTypeDefautMotDePasse;
  // The model is created as non-modifiable under this same title, so once it exists this test
  // makes later calls do nothing.
  if (!XiLettreType || TLettreType::ExisteNonModifiable(titre, DestinataireEnseignant)) return;
  std::ifstream f(dossierModeles + "/" + FichierLettreMotDePasse, std::ios::binary);
  if (!f) return;
  // The extra parentheses around the first iterator keep the line from being parsed as a function
  // declaration.
  const std::string flux((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Tested after the read, so that neither a file that fails midway nor an empty one becomes a
  // model.
  if (f.bad() || flux.empty()) return;
  uint32_t numero = 0;
  TLettreType::Creer(FichierLettreMotDePasse, flux, titre, CategorieCourrierMotDePasse, DestinataireEnseignant,
                     Maintenant(), false, !TLettreType::ExisteDefautPresent(DestinataireEnseignant, CategorieCourrierMotDePasse), numero);
}

}  // namespace vt
