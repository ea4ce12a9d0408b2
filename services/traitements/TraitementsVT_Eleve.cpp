/*
 * Turns student edits into calls on IServiceEleve and reduces the outcome to a bool. Creation goes
 * through CreerParMethode with the table name, while the field macros define the numbered setters
 * and their Courant twins, which take the number from ArticleCourantDe(DonneeEleve). The
 * handwritten array functions return early on an empty list, prepare their text outside the lambda
 * and then go through AppelerService. Array changes written here go on after an error, whereas
 * deleting the whole set of students stops at the first refusal.
 */
#include "services/traitements/TraitementsVT_Eleve.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

// Supplies DonneeEleve, the table name that the creation and the ArticleCourantDe arguments below
// rely on, so it has to come before them.
VT_DONNEE_TRAITEMENTS(Eleve, "ELEVE")

bool CreerEleve(const std::string& nom, const std::string& prenom, TDateTime dateNaissance) {
  // The widths match the Nom and Prenom wrappers below: a 30-character name is cut to 25 both here
  // and in a later rename.
  return CreerParMethode<&IServiceEleve::Creer>(DonneeEleve, TexteCourt(nom, 25), TexteCourt(prenom, 25), dateNaissance);
}

// One macro line covers both declarations of the header, ModifierNomEleve and
// ModifierNomEleveCourant. The number is the text width, and the last argument gives the student
// number for the Courant form.
VT_ENVELOPPES_TEXTE(Eleve, Nom, 25, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, NomJF, 25, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Prenom, 25, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, NumeroNational, 16, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Date, TDateTime, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Lieu, uint32_t, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Pays, uint32_t, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Sexe, bool, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Cursus, 60, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Redoublant, bool, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, ModaliteAdmission, uint32_t, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Email, 60, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Adresse1, 60, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Adresse2, 60, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, CodePostal, 5, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Ville, uint32_t, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, TelephoneFixe, 20, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, TelephonePortable, 20, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, TelephonePortableIndicatif, 20, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, ReceptionSMS, bool, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_TEXTE(Eleve, Identifiant, 80, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPES_CHAMP(Eleve, Publication, bool, Courant, ArticleCourantDe(DonneeEleve))

VT_ENVELOPPE_TABLEAU(ModifierSexeTableauEleves, &IServiceEleve::ModifierSexeTableau, bool)

bool ModifierTelephonePortableIndicatifTableauEleves(const TCardinalDynArray& eleves, const std::string& indicatif) {
  // Nothing to change counts as success, and the service is not obtained.
  if (eleves.empty()) return true;
  // Cut once before the call, to the same 20 as the single-student wrapper, so both routes send
  // the same text.
  const std::string court = TexteCourt(indicatif, 20);
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.ModifierTelephonePortableIndicatifTableau(eleves, court, OOT_ContinuerSiErreur); });
}

VT_ENVELOPPE_TABLEAU(ModifierReceptionSMSTableauEleves, &IServiceEleve::ModifierReceptionSMSTableau, bool)

bool EffacerIdentifiantTableauEleves(const TCardinalDynArray& eleves) {
  // An empty selection answers true without a call.
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.EffacerIdentifiantTableau(eleves, OOT_ContinuerSiErreur); });
}

VT_ENVELOPPE_TABLEAU(ModifierPublicationTableauEleves, &IServiceEleve::ModifierPublicationTableau, bool)

VT_ENVELOPPE_SUPPRESSION(SupprimerTableauEleves, &IServiceEleve::SupprimerTableau)

bool ModifierProprioTableauEleves(const TCardinalDynArray& eleves, const TypeReferenceUtilisateur& proprietaire) {
  if (eleves.empty()) return true;
  // The service takes the owner as text. The string is a named local because the lambda captures
  // it by reference and it must live until the call returns.
  const std::string nom = proprietaire.EnChaine();
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.ModifierProprioTableau(eleves, nom, OOT_ContinuerSiErreur); });
}

bool SupprimerTousLesEleves() {
  // Unlike the array functions, this one uses OOT_AnnulerSiErreur, so a student that cannot be
  // deleted ends the operation.
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) { return s.SupprimerTous(OOT_AnnulerSiErreur); });
}

}  // namespace vt
