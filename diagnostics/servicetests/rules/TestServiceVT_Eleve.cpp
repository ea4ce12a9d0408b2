/*
 * Tests the services of attached documents, students, establishments and kinds of establishment by
 * writing through a service and reading the stored record back. A typical test makes a fresh
 * record with a helper of the base class, passes the service call to Exiger, then compares the
 * table's article with the value sent. Most bodies are lambdas handed to the inherited Garder,
 * GarderModification or GarderSuppression. Tests that differ just by operation and field are
 * generated by macros. Where SetUp is overridden, it runs the base set-up first and then prepares
 * records of its own.
 */
#include "diagnostics/servicetests/rules/TestServiceVT_Eleve.h"

#include "services/contrats/ServiceVT_GenreEtablissement.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/familles/SupRelationFamille.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "data/programmes/SupDocumentJoint.h"
#include "database/model/Possede.h"
#include "foundation/object/MetaInfo.h"
#include "foundation/text/Aleatoire.h"
#include "services/contrats/ServiceVT_DocumentJoint.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Programme.h"

namespace vt {

namespace {

// The same size and the same digest of the whole content.
bool FluxEgaux(TStream& a, TStream& b) { return a.Size() == b.Size() && ChecksumFlux(a) == ChecksumFlux(b); }

}  // namespace

// ---- Attached documents -----------------------------------------------------------------------

void TTestServiceDocumentJoint::SetUp() {
  // The base set-up runs before the teacher is created. That teacher owns the documents that
  // TesterCreer and TesterRecupererDocumentJointClient create directly.
  TTestServiceVT::SetUp();
  professeur_ = NouveauProfesseur();
}

// The name is drawn once, outside the lambda, so running the lambda again repeats the same teacher
// and the same name, which is what makes the second creation a duplicate. Mot(255) is evaluated
// inside the lambda on each run, so that text plays no part in the clash. Moving the name into the
// lambda would turn the duplicate into an ordinary creation.
void TTestServiceDocumentJoint::TesterCreer() {
  IPtr<IServiceDocumentJoint> service = ServiceDocumentJoint();
  TFluxSerialisable flux;
  FluxImage(flux);
  const std::string nom = Mot(20);
  EtapesCreationEtDoublon("DOJ", [&](uint32_t& n) { return service->Creer(professeur_, nom, Mot(255), &flux, 0, n); });
}

// Replaces both the name and the content of an existing document, then fetches the content into a
// second stream. The stream that was sent must stay as it was until the comparison, since
// FluxEgaux measures the fetched one against it: sizes first, and the digests only when the sizes
// agree.
void TTestServiceDocumentJoint::TesterModifierDocumentJoint() {
  GarderModification([&] {
    const uint32_t document = NouveauDocumentJoint();
    IPtr<IServiceDocumentJoint> service = ServiceDocumentJoint();
    TFluxSerialisable flux, relu;
    FluxImage(flux);
    Exiger(service->ModifierDocumentJoint(document, Mot(15), &flux));
    Exiger(service->RecupererDocumentJointClient(document, &relu));
    Check(Existe("DOJ", document) && FluxEgaux(flux, relu), "Modification impossible");
  });
}

// Shows that a name can be changed and that it cannot be held by two documents of one teacher. The
// steps depend on each other: the first document takes the name, then the second asks for the same
// one.
void TTestServiceDocumentJoint::TesterModifierNom() {
  GarderModification([&] {
    const uint32_t premier = NouveauDocumentJoint();
    const auto d = Article<TypeDocumentJointXi>("DOJ", premier);
    IPtr<IServiceDocumentJoint> service = ServiceDocumentJoint();
    TFluxSerialisable flux;
    FluxImage(flux);
    uint32_t second = 0;
    // The teacher is read from the first document's record, so both documents have the same owner.
    // With another owner, the refusal expected at the end would no longer test two names of one
    // teacher.
    Exiger(service->Creer(uint32_t(d.Professeur), Mot(20), Mot(255), &flux, 0, second));
    // A name drawn apart from the fixed sequence of the test's words.
    Randomize();
    const std::string nom = Mot(20);
    Exiger(service->ModifierNom(premier, nom));
    Check(TDocumentJoint::Nom(premier) == nom, "Modification impossible");
    // The refusal has a meaning only after the first rename has been stored and checked. The same
    // word is reused here on purpose; a newly drawn one would be a legitimate name.
    EtapeRefusee("Problème d'unicité", [&] { Exiger(service->ModifierNom(second, nom)); });
  });
}

// The document is created directly with Creer, not with NouveauDocumentJoint, because the
// comparison needs the very stream that was stored, and the helper hands back just a number.
void TTestServiceDocumentJoint::TesterRecupererDocumentJointClient() {
  GarderModification([&] {
    IPtr<IServiceDocumentJoint> service = ServiceDocumentJoint();
    TFluxSerialisable flux, relu;
    FluxImage(flux);
    uint32_t document = 0;
    Exiger(service->Creer(professeur_, Mot(20), Mot(255), &flux, 0, document));
    Exiger(service->RecupererDocumentJointClient(document, &relu));
    Check(Existe("DOJ", document) && FluxEgaux(flux, relu), "Modification impossible");
  });
}

// The service deletes by array, so the single number is wrapped in an array of one. The TPossede
// object keeps ownership until the lambda ends; get() lends the array to the service for the call.
void TTestServiceDocumentJoint::TesterSupprimerTableau() {
  GarderSuppression([&] {
    const uint32_t document = NouveauDocumentJoint();
    TPossede<TArrayOfNumero> tableau = Tableau({document});
    Exiger(ServiceDocumentJoint()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    Check(!Existe("DOJ", document), "Suppression impossible");
  });
}

// Each step feeds the next: the document's teacher owns the new programme, the programme's number
// creates the content, and the content's number receives the document. The teacher comes from the
// stored record and not from professeur_, so the helper suits a document whoever its teacher is.
uint32_t TTestServiceDocumentJoint::AjouterAUnContenu(uint32_t document) {
  const auto d = Article<TypeDocumentJointXi>("DOJ", document);
  uint32_t programme = 0, contenu = 0;
  Exiger(ServiceProgramme()->Creer(uint32_t(d.Professeur), Mot(40), programme));
  Exiger(ServiceProgrammeContenu()->Creer(programme, Mot(20), contenu));
  Exiger(ServiceDocumentJoint()->AjouterAuProgrammeContenu(document, contenu));
  return contenu;
}

void TTestServiceDocumentJoint::TesterAjouterAuProgrammeContenu() {
  Garder("Problème sur test AjouterAuProgrammeContenu", [&] {
    const uint32_t document = NouveauDocumentJoint();
    const uint32_t contenu = AjouterAUnContenu(document);
    TCardinalDynArray documents;
    DocumentsDuContenu(contenu, documents);
    // The content has just been created and received one document, so that document is expected at
    // index 0. Emptiness is tested first because documents[0] must not be read from an empty
    // array.
    Check(!documents.empty() && documents[0] == document, "AjouterAuProgrammeContenu impossible");
  });
}

// Uses the same helper as the test of the addition, so there is a real link to remove. The content
// was new and got this one document, so an empty list afterwards is enough to show that the link
// is gone.
void TTestServiceDocumentJoint::TesterEnleverAuProgrammeContenu() {
  Garder("Problème sur test EnleverAuProgrammeContenu", [&] {
    const uint32_t document = NouveauDocumentJoint();
    const uint32_t contenu = AjouterAUnContenu(document);
    Exiger(ServiceDocumentJoint()->EnleverAuProgrammeContenu(document, contenu));
    TCardinalDynArray documents;
    DocumentsDuContenu(contenu, documents);
    Check(documents.empty(), "EnleverAuProgrammeContenu impossible");
  });
}

// ---- Students ---------------------------------------------------------------------------------

void TTestServiceEleve::SetUp() {
  TTestServiceVT::SetUp();
  for (int i = 0; i < 2; ++i) lieux_[i] = NouveauLieu();
  for (int i = 0; i < 2; ++i) pays_[i] = NouveauPays();
  for (int i = 0; i < 2; ++i) modalites_[i] = NouvelleModaliteAdmission();
}

// Name and first name are drawn once and captured, and the date is today's on each call, so a
// second run of the lambda asks for the same student again. Drawing either word inside the lambda
// would lose the duplicate.
void TTestServiceEleve::TesterCreer() {
  IPtr<IServiceEleve> service = ServiceEleve();
  const std::string nom = Mot(25), prenom = Mot(25);
  EtapesCreationEtDoublon("ELEVE", [&](uint32_t& n) { return service->Creer(nom, prenom, Aujourdhui(), n); });
}

// Generates a whole test for one text field. Operation binds the service to the member function
// that writes, and the pointer to the TypeEleveXi member tells ModifierTexte which field to read
// back. Borne is the width of the field: the CodePostal line, for example, tests
// ModifierCodePostal on a new student with a bound of 5. If a stored width changes, its bound here
// has to follow.
#define VT_TEXTE_ELEVE_(Test, Methode, Borne, Champ)                                                     \
  void TTestServiceEleve::Test() {                                                                        \
    GarderModification(                                                                                   \
        [&] { ModifierTexte("ELEVE", NouvelEleve(), Borne, Operation(ServiceEleve(), &IServiceEleve::Methode), &TypeEleveXi::Champ); }); \
  }
// The last argument names the stored field, which need not match the operation:
// ModifierTelephonePortable is checked against TelephonePortableNumero, since the dialling prefix
// has a field and a test of its own.
VT_TEXTE_ELEVE_(TesterModifierNom, ModifierNom, 25, Nom)
VT_TEXTE_ELEVE_(TesterModifierNomJF, ModifierNomJF, 25, NomJF)
VT_TEXTE_ELEVE_(TesterModifierPrenom, ModifierPrenom, 25, Prenom)
VT_TEXTE_ELEVE_(TesterModifierNumeroNational, ModifierNumeroNational, 16, NumeroNational)
VT_TEXTE_ELEVE_(TesterModifierCursus, ModifierCursus, 60, Cursus)
VT_TEXTE_ELEVE_(TesterModifierEmail, ModifierEmail, 60, Email)
VT_TEXTE_ELEVE_(TesterModifierAdresse1, ModifierAdresse1, 60, Adresse1)
VT_TEXTE_ELEVE_(TesterModifierAdresse2, ModifierAdresse2, 60, Adresse2)
VT_TEXTE_ELEVE_(TesterModifierCodePostal, ModifierCodePostal, 5, CodePostal)
VT_TEXTE_ELEVE_(TesterModifierTelephoneFixe, ModifierTelephoneFixe, 20, TelephoneFixe)
VT_TEXTE_ELEVE_(TesterModifierTelephonePortable, ModifierTelephonePortable, 20, TelephonePortableNumero)
VT_TEXTE_ELEVE_(TesterModifierTelephonePortableIndicatif, ModifierTelephonePortableIndicatif, 20,
                TelephonePortableIndicatif)
VT_TEXTE_ELEVE_(TesterModifierIdentifiant, ModifierIdentifiant, 80, Identifiant)
#undef VT_TEXTE_ELEVE_

void TTestServiceEleve::TesterModifierProprio() {
  GarderModification([&] {
    const uint32_t eleve = NouvelEleve();
    // The word is put in ASCII capitals before it is sent, and the text given by EnChaine must
    // then equal it exactly. Sending mixed case would make the result depend on how the reference
    // treats letters.
    const std::string proprietaire = MajusculesAscii(Mot(3));
    Exiger(ServiceEleve()->ModifierProprio(eleve, proprietaire));
    Check(Existe("ELEVE", eleve), "Modification impossible");
    const auto e = Article<TypeEleveXi>("ELEVE", eleve);
    const TypeReferenceUtilisateur reference = e.Proprietaire;
    Check(reference.EnChaine() == proprietaire, "Modification impossible");
  });
}

void TTestServiceEleve::TesterModifierDate() {
  GarderModification([&] {
    const uint32_t eleve = NouvelEleve();
    const TDateTime date = Aujourdhui();
    Exiger(ServiceEleve()->ModifierDate(eleve, date));
    Check(Existe("ELEVE", eleve), "Modification impossible");
    // The stored date is converted to double and compared for strict equality with the value sent,
    // with no tolerance, so storage has to keep the date without rounding it.
    Check(double(Article<TypeEleveXi>("ELEVE", eleve).NaissanceDate) == date, "Modification impossible");
  });
}

// A reference of the student changed to a new record of the kind, read back.
#define VT_REFERENCE_ELEVE_(Test, Methode, Creer, Champ)                                                 \
  void TTestServiceEleve::Test() {                                                                        \
    GarderModification([&] {                                                                              \
      const uint32_t eleve = NouvelEleve();                                                               \
      const uint32_t valeur = Creer();                                                                    \
      Exiger(ServiceEleve()->Methode(eleve, valeur));                                                     \
      Check(Existe("ELEVE", eleve), "Modification impossible");                                          \
      Check(uint32_t(Article<TypeEleveXi>("ELEVE", eleve).Champ) == valeur, "Modification impossible"); \
    });                                                                                                   \
  }
// Creer is the name of a base helper, called after the student has been created. The student
// therefore cannot already point to that record, and finding its number proves the change.
// ModifierLieu and ModifierVille both take a place but write different fields: NaissanceLieu for
// the birthplace and Lieu for the address.
VT_REFERENCE_ELEVE_(TesterModifierLieu, ModifierLieu, NouveauLieu, NaissanceLieu)
VT_REFERENCE_ELEVE_(TesterModifierPays, ModifierPays, NouveauPays, NaissancePays)
VT_REFERENCE_ELEVE_(TesterModifierVille, ModifierVille, NouveauLieu, Lieu)
VT_REFERENCE_ELEVE_(TesterModifierModaliteAdmission, ModifierModaliteAdmission, NouvelleModaliteAdmission,
                    ModaliteAdmission)
#undef VT_REFERENCE_ELEVE_

// A flag of the student set to false, read back.
#define VT_DRAPEAU_ELEVE_(Test, Methode, Champ)                                                        \
  void TTestServiceEleve::Test() {                                                                      \
    GarderModification([&] {                                                                            \
      const uint32_t eleve = NouvelEleve();                                                             \
      Exiger(ServiceEleve()->Methode(eleve, false));                                                    \
      Check(Existe("ELEVE", eleve), "Modification impossible");                                        \
      Check(uint8_t(Article<TypeEleveXi>("ELEVE", eleve).Champ) == 0, "Modification impossible");     \
    });                                                                                                 \
  }
VT_DRAPEAU_ELEVE_(TesterModifierSexe, ModifierSexe, NaissanceSexe)
VT_DRAPEAU_ELEVE_(TesterModifierRedoublant, ModifierRedoublant, Redoublant)
VT_DRAPEAU_ELEVE_(TesterModifierReceptionSMS, ModifierReceptionSMS, AvecReceptionSMS)
VT_DRAPEAU_ELEVE_(TesterModifierPublication, ModifierPublication, EstPublie)
#undef VT_DRAPEAU_ELEVE_

void TTestServiceEleve::TesterSupprimer() {
  // Deleting a student must also remove the two records that tie it to others: its membership of a
  // class and its attachment to a sub-family. The test builds both ties, deletes the student
  // alone, and expects all three records to be gone.
  GarderSuppression([&] {
    const uint32_t eleve = NouvelEleve();
    const uint32_t classe = NouvelleClasse();
    uint32_t relation1 = 0, relation2 = 0;
    Exiger(ServiceEleve()->InsererDansLaRessource(eleve, classe, relation1));
    // Presence is checked before the deletion, here and for the second relation. Without that, a
    // relation that was never stored would pass for one that had been removed.
    Check(Existe("RelationRessourceEleve", relation1), "Problème référencement LNumeroRelation1");
    const uint32_t sousFamille = NouvelleSousFamille(0, GF_Eleves);
    // The element carries the number and its kind, because a family relation can concern records
    // of several kinds. GF_Eleves must agree with the kind given to the sub-family just above.
    TNumeroEtGenreFamille element(eleve, GF_Eleves);
    Exiger(ServiceFamille()->AjouterSousFamilleAElement(sousFamille, &element, relation2));
    Check(Existe("RELATIONFAMILLE", relation2), "Problème référencement LNumeroRelation2");
    Exiger(ServiceEleve()->Supprimer(eleve));
    Check(!Existe("ELEVE", eleve), "Référence LNumeroEleve non supprimée");
    Check(!Existe("RelationRessourceEleve", relation1), "Référence LNumeroRelation1 non supprimée");
    Check(!Existe("RELATIONFAMILLE", relation2), "Référence LNumeroRelation2 non supprimée");
  });
}

void TTestServiceEleve::TesterInsererDansLaRessource() {
  GarderModification([&] {
    const uint32_t eleve = NouvelEleve();
    const uint32_t classe = NouvelleClasse();
    uint32_t relation = 0;
    Exiger(ServiceEleve()->InsererDansLaRessource(eleve, classe, relation));
    Check(Existe("RelationRessourceEleve", relation), "Modification impossible");
    // The class is passed as the resource, and both ends of the stored relation are compared.
    // Checking one end alone would miss a relation attached to the wrong student or the wrong
    // class.
    const auto r = Article<TypeRelationRessourceEleveXi>("RelationRessourceEleve", relation);
    Check(uint32_t(r.Ressource) == classe && uint32_t(r.Eleve) == eleve, "Modification impossible");
  });
}

// ---- Establishments ---------------------------------------------------------------------------

void TTestServiceEtablissement::SetUp() {
  TTestServiceVT::SetUp();
  for (uint32_t& genre : genres_) genre = NouveauGenreEtablissement();
}

// Runs a creation step without the refused duplicate that follows it for students or kinds of
// establishment. The number is declared outside the lambda and filled by Creer, then used at once
// to look the record up.
void TTestServiceEtablissement::TesterCreer() {
  uint32_t cree = 0;
  EtapeCreation([&] {
    Exiger(ServiceEtablissement()->Creer(1, Mot(8), cree));
    Check(Existe("ETABLISSEMENT", cree));
  });
}

// Works like the macro for student texts, with the establishment's service and record type. A new
// establishment is made for each generated test, so the tests do not depend on the order in which
// they run.
#define VT_TEXTE_ETABLISSEMENT_(Test, Methode, Borne, Champ)                                                  \
  void TTestServiceEtablissement::Test() {                                                                     \
    GarderModification([&] {                                                                                   \
      ModifierTexte("ETABLISSEMENT", NouvelEtablissement(), Borne,                                           \
                    Operation(ServiceEtablissement(), &IServiceEtablissement::Methode), &TypeEtablissementXi::Champ);    \
    });                                                                                                        \
  }
VT_TEXTE_ETABLISSEMENT_(TesterModifierNom, ModifierNom, 255, Nom)
VT_TEXTE_ETABLISSEMENT_(TesterModifierAdresse, ModifierAdresse, 255, Adresse)
VT_TEXTE_ETABLISSEMENT_(TesterModifierNumeroRNE, ModifierNumeroRNE, 8, NumeroRNE)
VT_TEXTE_ETABLISSEMENT_(TesterModifierTelSecretariat, ModifierTelSecretariat, 20, TelSecretariat)
VT_TEXTE_ETABLISSEMENT_(TesterModifierFax, ModifierFax, 20, Fax)
#undef VT_TEXTE_ETABLISSEMENT_

void TTestServiceEtablissement::TesterModifierVille() {
  GarderModification([&] {
    IPtr<IServiceEtablissement> service = ServiceEtablissement();
    ModifierTexte(
        "ETABLISSEMENT", NouvelEtablissement(), 30,
        [service](uint32_t n, const std::string& v) { return service->ModifierVille(n, v); },
        &TypeEtablissementXi::Ville);
  });
}

// Fields whose stored form is not compared: the record must stay readable.
void TTestServiceEtablissement::TesterModifierCP() {
  GarderModification([&] {
    const uint32_t etablissement = NouvelEtablissement();
    // The word goes through the five-character string type before it is sent, so the service
    // receives a text already held to that width. The check is then limited to the record's
    // presence.
    Exiger(ServiceEtablissement()->ModifierCP(etablissement, TypeChaineCourte5::De(Mot(5)).Texte()));
    Check(Existe("ETABLISSEMENT", etablissement), "Modification impossible");
  });
}

void TTestServiceEtablissement::TesterModifierCheminExportVerdane() {
  GarderModification([&] {
    const uint32_t etablissement = NouvelEtablissement();
    // Same approach as for ModifierCP, with the 255-character string type for the path.
    Exiger(ServiceEtablissement()->ModifierCheminExportVerdane(etablissement,
                                                               TypeChaineCourte255::De(Mot(255)).Texte()));
    Check(Existe("ETABLISSEMENT", etablissement), "Modification impossible");
  });
}

void TTestServiceEtablissement::TesterModifierRangEtablissement() {
  GarderModification([&] {
    const uint32_t etablissement = NouvelEtablissement();
    // Zero is sent as an ordinary rank: the service has to accept it and the record has to give it
    // back.
    Exiger(ServiceEtablissement()->ModifierRangEtablissement(etablissement, 0));
    Check(Existe("ETABLISSEMENT", etablissement), "Modification impossible");
    Check(uint32_t(Article<TypeEtablissementXi>("ETABLISSEMENT", etablissement).RangEtablissement) == 0,
          "Modification impossible");
  });
}

void TTestServiceEtablissement::TesterModifierOrigineConstruction() {
  GarderModification([&] {
    const uint32_t etablissement = NouvelEtablissement();
    Exiger(ServiceEtablissement()->ModifierOrigineConstruction(etablissement,
                                                               TypeOrigineConstruction::OC_NouvelleBase));
    Check(Existe("ETABLISSEMENT", etablissement), "Modification impossible");
    // Initialising a variable of the enumerated type converts the stored field, so the comparison
    // below is between two values of the same type.
    const TypeOrigineConstruction origine =
        Article<TypeEtablissementXi>("ETABLISSEMENT", etablissement).OrigineConstruction;
    Check(origine == TypeOrigineConstruction::OC_NouvelleBase, "Modification impossible");
  });
}

void TTestServiceEtablissement::TesterModifierGenreEtablissement() {
  GarderModification([&] {
    const uint32_t etablissement = NouvelEtablissement();
    // Created after the establishment, which therefore cannot already have this kind; equality
    // below shows that the service wrote it.
    const uint32_t genre = NouveauGenreEtablissement();
    Exiger(ServiceEtablissement()->ModifierGenreEtablissement(etablissement, genre));
    Check(Existe("ETABLISSEMENT", etablissement), "Modification impossible");
    Check(uint32_t(Article<TypeEtablissementXi>("ETABLISSEMENT", etablissement).GenreEtablissement) == genre,
          "Modification impossible");
  });
}

// ---- Kinds of establishment -------------------------------------------------------------------

void TTestServiceGenreEtablissement::TesterCreer() {
  // The label is the sole value given to Creer, so repeating it is enough to make the second
  // creation a duplicate.
  IPtr<IServiceGenreEtablissement> service = ServiceGenreEtablissement();
  const std::string libelle = Mot(25);
  EtapesCreationEtDoublon("GENREETABLISSEMENT", [&](uint32_t& n) { return service->Creer(libelle, n); });
}

void TTestServiceGenreEtablissement::TesterSupprimer() {
  // The kind is new and the test gives it to no establishment, so the deletion is tried on a
  // record that nothing here uses.
  GarderSuppression([&] {
    const uint32_t genre = NouveauGenreEtablissement();
    Exiger(ServiceGenreEtablissement()->Supprimer(genre, false));
    Check(!Existe("GENREETABLISSEMENT", genre), "Référence LNumeroGenreEtablissement non supprimée");
  });
}

void TTestServiceGenreEtablissement::TesterModifierLibelle() {
  // The new label is checked against the field's width of 25 with one record; the clash between
  // two labels is covered by TesterCreer.
  GarderModification([&] {
    ModifierTexte("GENREETABLISSEMENT", NouveauGenreEtablissement(), 25,
                  Operation(ServiceGenreEtablissement(), &IServiceGenreEtablissement::ModifierLibelle),
                  &TypeGenreEtablissementXi::Libelle);
  });
}

}  // namespace vt
