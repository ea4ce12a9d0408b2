#pragma once
// The line handling of the two person kinds of the manual import: teachers
// and students. Both find a person by identifier, then by name with finer
// rules than the other kinds: a line that matches a person of the same name
// only in part creates a second one, a homonym.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ressources/TableRessources.h"
#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportErreurLigneIgnoreeEleveIdentVide, "Le nom et l'identifiant de l'étudiant sont vides")

// The subjects a teacher's line names, walked as parallel lists of names,
// codes and identifiers, and added to the teacher. An identifier names its
// subject (an item whose label, or whose code when given, differs from it is
// skipped); otherwise the subject of this code and label (of this label
// alone for an item without a code), else a new one
// when `CreerMatieres`. Answers how many subjects the teacher was given.
struct TReglesMatieresProfesseur {
  bool CreerMatieres = true;
  // A subject created takes the item's identifier.
  bool IdentifiantSurCreation = true;
  // An item without a code names the subject of its label whatever that
  // subject's code, rather than making a second subject of that label.
  bool LibelleSansCode = true;
};
int32_t AppliquerMatieresProfesseur(TBaseImport& base, uint32_t professeur, const std::string& noms,
                                    const std::string& codes, const std::string& identifiants,
                                    const TReglesMatieresProfesseur& regles, int32_t* matieresCreees);

// The twelve texts of a teacher's record beside the fields of the same name
// of the import's teachers (a line of the file, the automatic import's
// record): one list for reading, comparing, cutting and writing them. `f` is
// called with the record's field, then with that field of each teacher given.
template <class F, class... Personnes>
void PourTextesProfesseur(F&& f, Personnes&... p) {
  f(&TypeRessourceXi::identifiant, p.Identifiant...);
  f(&TypeRessourceXi::code, p.Code...);
  f(&TypeRessourceXi::nom, p.Nom...);
  f(&TypeRessourceXi::prenom, p.Prenom...);
  f(&TypeRessourceXi::nomJF, p.NomJeuneFille...);
  f(&TypeRessourceXi::email, p.EMail...);
  f(&TypeRessourceXi::adresse1, p.Adresse1...);
  f(&TypeRessourceXi::adresse2, p.Adresse2...);
  f(&TypeRessourceXi::codePostal, p.CodePostal...);
  f(&TypeRessourceXi::telephoneFixe, p.TelFixe...);
  f(&TypeRessourceXi::telephonePortableNumero, p.TelPortable...);
  f(&TypeRessourceXi::motDePasse, p.MotDePasse...);
}

// The width of a record's text field.
template <unsigned N, class Enregistrement>
constexpr size_t Capacite(TypeChaineCourte<N> Enregistrement::*) {
  return N;
}

void FinDeLigneProfesseur(TExecutionImport& execution);
void FinDeLigneEleve(TExecutionImport& execution);

std::vector<int32_t> NombresRapportProfesseurs(const TCompteursImport& c);
std::vector<int32_t> NombresRapportEleves(const TCompteursImport& c);

}  // namespace vt
