/*
 * Carries curriculum requests from plain arguments to the contracts and turns the outcome into a
 * bool. Macros and CreerParMethode write the regular wrappers; those that need a temporary object,
 * a list of failures or the new number for the caller spell the call out in a lambda. A creation
 * ends in RelireArticle, which moves the cursor of the kind's table, and the current-article
 * wrappers read that cursor through ArticleCourantDe, so the last positioning decides what they
 * act on. The unit keeps no state of its own between calls.
 */
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "services/traitements/TraitementsProgrammes.h"

#include "database/model/Possede.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_RelationRessources.h"
#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

namespace {
// These names must be the ones the base knows its tables by. With an unknown name HandleDe gives
// nil, so ArticleCourantDe answers 0 and RelireArticle false, and a creation is then reported as
// failed although the service accepted it.
constexpr std::string_view Apports = "APPORTMATIERE";
constexpr std::string_view Cursus = "CURSUS";
constexpr std::string_view Modules = "MODULE";
constexpr std::string_view Personnalisations = "RELATIONAPPORTPERIODE";
constexpr std::string_view Programmes = "PRO";

// The element and its kind travel as a temporary object, freed in every case.
TPossede<TNumeroEtGenreApport> Element(uint32_t element, TypeGenreApport genre) {
  // The number alone does not tell what kind of article it designates, so the two are bound in one
  // object before they reach the contract.
  return TPossede<TNumeroEtGenreApport>(Nouveau<TNumeroEtGenreApport>(element, genre));
}
}  // namespace

// ---- Subjects ----

namespace {
constexpr std::string_view Matieres = "MATIERE";
}  // namespace

bool CreerMatiere(const std::string& code, const std::string& libelle) {
  // A code of 20 characters reaches the service as its first 16. On success the MATIERE cursor is
  // on the new subject, so a Courante wrapper called next acts on it.
  return CreerParMethode<&IServiceMatiere::Creer>(Matieres, TexteCourt(code, 16), TexteCourt(libelle, 30));
}

bool ModifierChampsImportationMatiere(uint32_t matiere, const std::string& code, const std::string& libelle,
                                      const std::string& libelleLong, uint32_t maxHeuresJour, uint32_t maxHeuresHebdo,
                                      const std::string& identifiant) {
  // The cuts are made before the contract is called, and the lambda refers to these locals. The
  // widths are those of the single-field wrappers below: 16 for the code, 30 for the label, 65 for
  // the long label, 80 for the identifier.
  const std::string i = TexteCourt(identifiant, 80), n = TexteCourt(libelleLong, 65), l = TexteCourt(libelle, 30),
                    c = TexteCourt(code, 16);
  return AppelerService<IServiceMatiere>([&](IServiceMatiere& s) {
    // Code, label and long label are three strings in a row, and the two hour limits two numbers
    // in a row: the compiler would accept them swapped.
    return s.ModifierChampsImportation(matiere, c, l, n, maxHeuresJour, maxHeuresHebdo, i);
  });
}
bool ModifierChampsImportationMatiereCourante(const std::string& code, const std::string& libelle,
                                              const std::string& libelleLong, uint32_t maxHeuresJour,
                                              uint32_t maxHeuresHebdo, const std::string& identifiant) {
  // The cursor is read once, at the call. Without a MATIERE table the number is 0, and it goes to
  // the contract as it is.
  return ModifierChampsImportationMatiere(ArticleCourantDe(Matieres), code, libelle, libelleLong, maxHeuresJour,
                                          maxHeuresHebdo, identifiant);
}
// The names are pasted from the arguments: this line gives ModifierCodeMatiere on
// IServiceMatiere::ModifierCode. The width is written again in CreerMatiere and in the import
// wrapper, and nothing ties them together, so a change of width must be made in all three.
VT_ENVELOPPE_TEXTE(Matiere, Code, 16)
VT_ENVELOPPE_TEXTE(Matiere, Libelle, 30)
VT_ENVELOPPE_TEXTE(Matiere, NomComplet, 65)
VT_ENVELOPPES_TEXTE(Matiere, Identifiant, 80, Courante, ArticleCourantDe(Matieres))
VT_ENVELOPPES_CHAMP(Matiere, Coeff, uint32_t, Courante, ArticleCourantDe(Matieres))
VT_ENVELOPPE_TABLEAU(ModifierMHJDuTableauMatieres, &IServiceMatiere::ModifierMHJDuTableau, uint32_t)
VT_ENVELOPPE_TABLEAU(ModifierMHHDuTableauMatieres, &IServiceMatiere::ModifierMHHDuTableau, uint32_t)
VT_ENVELOPPE_CHAMP(Matiere, MaxHeuresJour, uint32_t)
VT_ENVELOPPE_CHAMP(Matiere, MaxHeuresHebdo, uint32_t)
VT_ENVELOPPE_CHAMP(Matiere, Couleur, TColor)
VT_ENVELOPPE_TABLEAU(ModifierCouleurTableauMatieres, &IServiceMatiere::ModifierCouleurTableau, TColor)
VT_ENVELOPPES_CHAMP(Matiere, Publication, bool, Courante, ArticleCourantDe(Matieres))
VT_ENVELOPPE_TABLEAU(ModifierPublicationTableauMatieres, &IServiceMatiere::ModifierPublicationTableau, bool)
VT_ENVELOPPES_CHAMP(Matiere, NonImprimable, bool, Courante, ArticleCourantDe(Matieres))
VT_ENVELOPPE_TABLEAU(ModifierProprioTableauMatieres, &IServiceMatiere::ModifierProprioTableau, const std::string&)
bool EffacerIdentifiantTableauMatieres(const TCardinalDynArray& matieres) {
  // The service goes on past a subject that fails, so a false result can still leave other
  // subjects without their identifier.
  return AppelerServiceSurTableau<IServiceMatiere>(
      matieres, [&](IServiceMatiere& s) { return s.EffacerIdentifiantTableau(matieres, OOT_ContinuerSiErreur); });
}
bool SupprimerTableauMatieres(const TCardinalDynArray& matieres, TCardinalDynArray* echecs) {
  // Leaves before the failure array is made; `echecs` keeps what it held.
  if (matieres.empty()) return true;
  // Working array for the numbers that fail, in the type the failure-collecting call takes; its
  // owner frees it on return.
  TPossede<TArrayOfNumero> tableauEchecs(TArrayOfNumero::Create(false, false));
  const bool ok = AppelerServiceAvecEchecs<IServiceMatiere>(
      [&](IServiceMatiere& s) { return s.SupprimerTableau(matieres, OOT_ContinuerSiErreur); }, tableauEchecs.get());
  // The list is copied on failure alone, so a caller must test the result before reading it.
  // Clearing first keeps numbers of an earlier call out: with 4, 7 and 9 to delete and 7 reported
  // as failed, `echecs` ends as 7 whatever it held.
  if (!ok && echecs) {
    echecs->clear();
    for (int32_t i = 0; i < tableauEchecs->GetNombreElements(); ++i) echecs->push_back(tableauEchecs->Element(i));
  }
  return ok;
}

// ---- Subject contributions ----

bool AjouterApportALaMatierePourLElementDuGenre(int32_t quotite, uint32_t matiere, uint32_t element,
                                                TypeGenreApport genre, bool avecAjout, uint32_t type) {
  // Held in a local of the wrapper, outside the lambda, so that the bare pointer given to the
  // service stays valid for the whole call.
  auto temporaire = Element(element, genre);
  // CreerParMethode does not fit here: it passes the new number last, while this contract method
  // takes it before the type. Both are uint32_t, so a swap would compile.
  return CreerParService<IServiceApportMatiere>(
      [&](IServiceApportMatiere& s, uint32_t& n) {
        return s.AjouterApportALaMatierePourLElementDuGenre(quotite, matiere, temporaire.get(), avecAjout, n, type);
      },
      [](uint32_t n) { return RelireArticle(Apports, n); });
}

bool ModifierApportMatiere(uint32_t apport, int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                           uint32_t type) {
  // The same temporary as for an addition, but no number comes back and the table is not read
  // again here.
  auto temporaire = Element(element, genre);
  return AppelerService<IServiceApportMatiere>(
      [&](IServiceApportMatiere& s) { return s.Modifier(apport, quotite, matiere, temporaire.get(), type); });
}
bool ModifierApportMatiereCourant(int32_t quotite, uint32_t matiere, uint32_t element, TypeGenreApport genre,
                                  uint32_t type) {
  return ModifierApportMatiere(ArticleCourantDe(Apports), quotite, matiere, element, genre, type);
}

// Gives ModifierQuotiteApportMatiere(apport, quotite) and
// ModifierQuotiteApportMatiereCourant(quotite); the second finds the number under the
// APPORTMATIERE cursor, then calls the first.
VT_ENVELOPPES_CHAMP(ApportMatiere, Quotite, int32_t, Courant, ArticleCourantDe(Apports))

VT_ENVELOPPES_CHAMP(ApportMatiere, Type, uint32_t, Courant, ArticleCourantDe(Apports))

bool SupprimerApportMatiere(uint32_t apport) {
  return AppelerService<IServiceApportMatiere>([&](IServiceApportMatiere& s) { return s.Supprimer(apport); });
}
bool SupprimerApportMatiereCourant() { return SupprimerApportMatiere(ArticleCourantDe(Apports)); }

// Goes on past a contribution that cannot be deleted; false therefore does not mean that nothing
// was deleted.
VT_ENVELOPPE_SUPPRESSION(SupprimerTableauApportsMatiere, &IServiceApportMatiere::SupprimerTableau)

// ---- Cursus ----

bool CreerCursus(const std::string& code, const std::string& libelle) {
  // The contract takes the label before the code, the reverse of this wrapper's parameters. Both
  // are strings, so the widths, 50 and 20, are what shows which is which.
  return CreerParMethode<&IServiceCursus::Creer>(Cursus, TexteCourt(libelle, 50), TexteCourt(code, 20));
}

// The first Cursus is a piece of the pasted names, as in IServiceCursus; the one inside
// ArticleCourantDe is the table-name constant above.
VT_ENVELOPPES_TEXTE(Cursus, Libelle, 50, Courant, ArticleCourantDe(Cursus))

VT_ENVELOPPES_TEXTE(Cursus, Code, 20, Courant, ArticleCourantDe(Cursus))

VT_ENVELOPPE_SUPPRESSION(SupprimerTableauCursus, &IServiceCursus::SupprimerTableau)

bool AjouterModuleAuCursus(uint32_t cursus, uint32_t module) {
  // The new number is that of the link between cursus and module, so it is read back on the link's
  // own table and not on Cursus or Modules.
  return CreerParService<IServiceCursus>(
      [&](IServiceCursus& s, uint32_t& n) { return s.AjouterModule(cursus, module, n); },
      [](uint32_t n) { return RelireArticle("RELATIONCURSUSMODULE", n); });
}

bool EnleverTableauModulesDuCursus(uint32_t cursus, const TCardinalDynArray& modules) {
  // The cursus is fixed and the array holds modules; a module that fails does not stop the others.
  return AppelerServiceSurTableau<IServiceCursus>(
      modules, [&](IServiceCursus& s) { return s.EnleverTableauModule(cursus, modules, OOT_ContinuerSiErreur); });
}

// ---- Modules ----

bool CreerModule(const std::string& libelle) {
  return CreerParMethode<&IServiceModule::Creer>(Modules, TexteCourt(libelle, 50));
}

bool CreerModuleAvecCode(const std::string& code, const std::string& libelle) {
  // Label first, then code, as in CreerCursus.
  return CreerParMethode<&IServiceModule::CreerAvecCode>(Modules, TexteCourt(libelle, 50), TexteCourt(code, 20));
}

VT_ENVELOPPES_TEXTE(Module, Libelle, 50, Courant, ArticleCourantDe(Modules))

VT_ENVELOPPES_TEXTE(Module, Code, 20, Courant, ArticleCourantDe(Modules))

VT_ENVELOPPE_SUPPRESSION(SupprimerTableauModules, &IServiceModule::SupprimerTableau)

// ---- Cursus personalisations ----

bool CreerOuModifierPersonnalisationCursus(uint32_t ressource, uint32_t apport, uint32_t calendrier, uint32_t periode) {
  // The table is positioned on whatever number the service sets in n, so the Courante wrappers
  // below can follow this call directly.
  return CreerParService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s, uint32_t& n) {
        // Four numbers of the same type in a row: their order is the contract's and the compiler
        // does not check it.
        return s.CreerOuModifier(ressource, apport, calendrier, periode, n);
      },
      [](uint32_t n) { return RelireArticle(Personnalisations, n); });
}

bool CreerOuModifierCochePersonnalisationCursus(uint32_t ressource, uint32_t apport, bool coche) {
  // The number comes last in this method, so CreerParMethode can supply it.
  return CreerParMethode<&IServicePersonnalisationCursus::CreerOuModifierCoche>(Personnalisations,
                                                                                ressource, apport, coche);
}

bool MettreA0CalendrierPersonnalisationCursus(uint32_t personnalisation) {
  return AppelerService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s) { return s.MettreA0Calendrier(personnalisation); });
}
bool MettreA0CalendrierPersonnalisationCursusCourante() {
  return MettreA0CalendrierPersonnalisationCursus(ArticleCourantDe(Personnalisations));
}

bool SupprimerPersonnalisationCursus(uint32_t personnalisation) {
  return AppelerService<IServicePersonnalisationCursus>(
      [&](IServicePersonnalisationCursus& s) { return s.Supprimer(personnalisation); });
}
bool SupprimerPersonnalisationCursusCourante() {
  return SupprimerPersonnalisationCursus(ArticleCourantDe(Personnalisations));
}

// ---- Programmes ----

bool CreerProgramme(uint32_t ressource, const std::string& nom, uint32_t& programme) {
  // Cleared first, so that a refusal by the service leaves 0 and not the caller's earlier value.
  programme = 0;
  const std::string n40 = TexteCourt(nom, 40);
  // CreerParMethode would hand the new number to RelireArticle alone; the caller wants it too,
  // hence the two lambdas.
  return CreerParService<IServiceProgramme>(
      [&](IServiceProgramme& s, uint32_t& n) { return s.Creer(ressource, n40, n); },
      [&](uint32_t n) {
        programme = n;
        return RelireArticle(Programmes, n);
      });
}

// The same 40 characters as in CreerProgramme.
VT_ENVELOPPE_TEXTE(Programme, Nom, 40)

VT_ENVELOPPE_NUMEROS(SupprimerTableauProgrammes, &IServiceProgramme::SupprimerTableau)

bool ModifierDeploiement(uint32_t programme, bool estDeploye) {
  // Declared with EnleverLeServiceAssocie in TraitementsProgrammes.h, not in the curriculum
  // header.
  return AppelerService<IServiceProgramme>(
      [&](IServiceProgramme& s) { return s.ModifierDeploiement(programme, estDeploye); });
}

bool EnleverLeServiceAssocie(uint32_t programme) {
  return AppelerService<IServiceProgramme>([&](IServiceProgramme& s) { return s.EnleverLeServiceAssocie(programme); });
}

// ---- Partitions ----

bool CreerPartition(const std::string& nom, uint32_t classe) {
  return CreerParMethode<&IServicePartition::Creer>("PARTITION", TexteCourt(nom, 30), classe);
}

bool CreerPartitionPourTableauClasse(const std::string& nom, TArrayOfNumero* classes) {
  // Nil is tested together with empty, and both count as success.
  if (TableauVide(classes)) return true;
  // One class that fails stops the others, unlike the array deletions here, which go on.
  return AppelerService<IServicePartition>(
      [&](IServicePartition& s) { return s.CreerPourTableauClasse(nom, classes, OOT_AnnulerSiErreur); });
}

bool ModifierNomPartitionPourTableauClasses(TArrayOfNumero* classes, const std::string& ancienNom,
                                            const std::string& nouveauNom) {
  if (TableauVide(classes)) return true;
  // Same option as the creation over several classes: the renaming stops at the first class that
  // fails.
  return AppelerService<IServicePartition>([&](IServicePartition& s) {
    return s.ModifierNomPourTableauClasses(classes, ancienNom, nouveauNom, OOT_AnnulerSiErreur);
  });
}

// Deletion goes on past a partition that fails, and a nil or empty array succeeds without a call.
VT_ENVELOPPE_NUMEROS(SupprimerTableauPartitions, &IServicePartition::SupprimerTableau)

// ---- Resource relations ----

bool SupprimerRelationRessources(uint32_t relation) {
  return AppelerService<IServiceRelationRessources>(
      [&](IServiceRelationRessources& s) { return s.Supprimer(relation); });
}
bool SupprimerRelationRessourcesCourante() {
  return SupprimerRelationRessources(ArticleCourantDe("RELATIONRESSOURCES"));
}

}  // namespace vt
