/*
 * Tests the services of families, sub-families, places, countries, weightings, programmes,
 * programme contents and course types by calling them and reading the stored records back. The
 * deletion tests show three different rules. Deleting a family or sub-family takes its relations
 * with it; deleting a place or country leaves the records that used it and resets their reference
 * to the default; deleting a weighting or course type is refused while it is in use. Tests of the
 * last rule therefore create a use, expect the refusal, move the use elsewhere and delete again.
 */
#include "diagnostics/servicetests/rules/TestServiceVT_Famille.h"

#include "data/civilites/SupPonderation.h"
#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "data/eleves/SupEleve.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "data/lieux/SupLieu.h"
#include "data/lieux/SupPays.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/model/Possede.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Eleve.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_Lieu.h"
#include "services/contrats/ServiceVT_Pays.h"
#include "services/contrats/ServiceVT_Ponderation.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_SousFamille.h"
#include "services/contrats/ServiceVT_TypologieCours.h"

namespace vt {

namespace {

// The default place and country: none in this edition.
constexpr uint32_t LieuParDefaut = 0;
// These two constants are what the deletion tests of places and countries expect to find in the
// surviving records. If an edition had a real default place or country, its number would belong
// here.
constexpr uint32_t PaysParDefaut = 0;

// Range of weeks 1 to 52, passed to each change of weighting in
// TTestServicePonderation::TesterSupprimer. Setting and replacing a weighting must cover the same
// weeks, or some weeks could keep the old one and still count as a use.
const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Plage(1, 52);

}  // namespace

// ---- Families ---------------------------------------------------------------------------------

void TTestServiceFamille::TesterCreer() {
  // The kind and the name are the same on each run of the lambda, the name being drawn once
  // outside it, so the second creation is a true duplicate.
  IPtr<IServiceFamille> service = ServiceFamille();
  const std::string nom = Mot(30);
  EtapesCreationEtDoublon("FAMILLE",
                          [&](uint32_t& n) { return service->Creer(TypeGenresFamilles{GF_Matieres}, nom, n); });
}

void TTestServiceFamille::TesterModifierNom() {
  GarderModification([&] {
    // Both families have the kind GF_Matieres, so the clash of names that ModifierTexteUnique
    // looks for is between two families of the same kind.
    const uint32_t premiere = NouvelleFamille(GF_Matieres);
    const uint32_t seconde = NouvelleFamille(GF_Matieres);
    ModifierTexteUnique("FAMILLE", premiere, seconde, 30, Operation(ServiceFamille(), &IServiceFamille::ModifierNom),
                        &TypeFamilleXi::Nom);
  });
}

// A sub-family of the family linked to a new resource, as subjects are.
static uint32_t Lier(uint32_t sousFamille, uint32_t ressource) {
  // The kind is fixed here, so callers must pass a sub-family created with GF_Matieres, as both
  // deletion tests do. The relation's number is returned so that the caller can look for it after
  // the deletion.
  TNumeroEtGenreFamille element(ressource, GF_Matieres);
  uint32_t relation = 0;
  Exiger(ServiceFamille()->AjouterSousFamilleAElement(sousFamille, &element, relation));
  return relation;
}

void TTestServiceFamille::TesterSupprimer() {
  // The relation is attached to the sub-family and not to the family itself. Its disappearance
  // therefore shows that deleting the family reaches down through the sub-family to the links
  // below it.
  GarderSuppression([&] {
    const uint32_t famille = NouvelleFamille(GF_Matieres);
    const uint32_t sousFamille = NouvelleSousFamille(famille, GF_Matieres);
    const uint32_t relation = Lier(sousFamille, NouvelleRessource());
    Exiger(ServiceFamille()->Supprimer(famille));
    Check(!Existe("FAMILLE", famille), "Référence LNumeroFamille non supprimée");
    Check(!Existe("RELATIONFAMILLE", relation), "Référence LNumeroRelation1 non supprimée");
  });
}

// ---- Sub-families -----------------------------------------------------------------------------

void TTestServiceSousFamille::SetUp() {
  TTestServiceVT::SetUp();
  for (uint32_t& famille : familles_) famille = NouvelleFamille(GF_Matieres);
}

void TTestServiceSousFamille::TesterCreer() {
  // Both creations go to the same parent, familles_[0], with the same name; the pair is what the
  // second one repeats.
  IPtr<IServiceSousFamille> service = ServiceSousFamille();
  const std::string nom = Mot(30);
  EtapesCreationEtDoublon("SOUSFAMILLE", [&](uint32_t& n) { return service->Creer(nom, familles_[0], n); });
}

void TTestServiceSousFamille::TesterModifierNom() {
  GarderModification([&] {
    const uint32_t sousFamille = NouvelleSousFamille(0, GF_Matieres);
    // A second sub-family of the same kind stands beside the first during the rename. Its number
    // is dropped because nothing later needs it.
    NouvelleSousFamille(0, GF_Matieres);
    ModifierTexte("SOUSFAMILLE", sousFamille, 30, Operation(ServiceSousFamille(), &IServiceSousFamille::ModifierNom),
                  &TypeSousFamilleXi::Nom);
  });
}

void TTestServiceSousFamille::TesterSupprimer() {
  // Starts one level lower than the family test: the sub-family holding the relation is deleted
  // directly, and the relation must go with it.
  GarderSuppression([&] {
    const uint32_t sousFamille = NouvelleSousFamille(0, GF_Matieres);
    const uint32_t relation = Lier(sousFamille, NouvelleRessource());
    Exiger(ServiceSousFamille()->Supprimer(sousFamille));
    Check(!Existe("SOUSFAMILLE", sousFamille), "Référence LNumeroSousFamille non supprimée");
    Check(!Existe("RELATIONFAMILLE", relation), "Référence LNumeroRelation1 non supprimée");
  });
}

// ---- Places -----------------------------------------------------------------------------------

void TTestServiceLieu::SetUp() {
  TTestServiceVT::SetUp();
  for (uint32_t& pays : pays_) pays = NouveauPays();
}

void TTestServiceLieu::TesterCreer() {
  IPtr<IServiceLieu> service = ServiceLieu();
  const std::string libelle = Mot(30);
  // Two creators are passed because the second attempt is not a plain repeat: it uses the same
  // label in another country, pays_[1] instead of pays_[0]. Its refusal shows that a label must be
  // unique across countries and not just within one.
  EtapesCreationEtDoublon(
      "LIEU", [&](uint32_t& n) { return service->Creer(libelle, pays_[0], n); },
      [&](uint32_t& n) { return service->Creer(libelle, pays_[1], n); });
}

void TTestServiceLieu::TesterModifierLibelle() {
  GarderModification([&] {
    // Two places are needed: one receives the new label, and the other serves for the clash on
    // that label.
    const uint32_t premier = NouveauLieu();
    const uint32_t second = NouveauLieu();
    ModifierTexteUnique("LIEU", premier, second, 30, Operation(ServiceLieu(), &IServiceLieu::ModifierLibelle),
                        &TypeLieuXi::Libelle);
  });
}

void TTestServiceLieu::TesterModifierPays() {
  GarderModification([&] {
    const uint32_t lieu = NouveauLieu();
    // Made after the place, which therefore cannot refer to it yet; the number read back can come
    // from ModifierPays alone.
    const uint32_t pays = NouveauPays();
    Exiger(ServiceLieu()->ModifierPays(lieu, pays));
    Check(Existe("LIEU", lieu), "Modification impossible");
    Check(uint32_t(Article<TypeLieuXi>("LIEU", lieu).Pays) == pays, "Modification impossible");
  });
}

void TTestServiceLieu::TesterSupprimer() {
  // Deleting a place must not delete the people who refer to it. One student has it as birthplace
  // and another as town of residence, so each of the two references is tested on its own record.
  GarderSuppression([&] {
    const uint32_t lieu = NouveauLieu();
    const uint32_t natif = NouvelEleve();
    const uint32_t habitant = NouvelEleve();
    Exiger(ServiceEleve()->ModifierLieu(natif, lieu));
    Exiger(ServiceEleve()->ModifierVille(habitant, lieu));
    Exiger(ServiceLieu()->Supprimer(lieu));
    Check(!Existe("LIEU", lieu), "Référence LNumeroLieu non supprimée");
    // The presence test comes first and && stops there if it fails, so the article is read just
    // when the student still exists. Both halves matter: the student survives and its birthplace
    // is back to the default, 0.
    Check(Existe("ELEVE", natif) &&
              uint32_t(Article<TypeEleveXi>("ELEVE", natif).NaissanceLieu) == LieuParDefaut,
          "Référence InfoNaissance.NumeroLieu non affectée au défaut");
    Check(Existe("ELEVE", habitant) && uint32_t(Article<TypeEleveXi>("ELEVE", habitant).Lieu) == LieuParDefaut,
          "Référence Adresse.Ville non affectée au défaut");
  });
}

// ---- Countries --------------------------------------------------------------------------------

void TTestServicePays::TesterCreer() {
  IPtr<IServicePays> service = ServicePays();
  const std::string nom = Mot(30), nationalite = Mot(30), code = Mot(3);
  // The second creator keeps the nationality and draws another name and another code. The refusal
  // can then come from the nationality alone, which shows that it must be unique by itself.
  // Reusing nom or code there would leave the cause in doubt.
  EtapesCreationEtDoublon(
      "PAYS", [&](uint32_t& n) { return service->Creer(nom, nationalite, code, n); },
      [&](uint32_t& n) {
        const std::string autreNom = Mot(30), autreCode = Mot(3);
        return service->Creer(autreNom, nationalite, autreCode, n);
      });
}

void TTestServicePays::TesterModifierNom() {
  GarderModification([&] {
    const uint32_t premier = NouveauPays();
    const uint32_t second = NouveauPays();
    ModifierTexteUnique("PAYS", premier, second, 30, Operation(ServicePays(), &IServicePays::ModifierNom),
                        &TypePaysXi::Nom);
  });
}

void TTestServicePays::TesterModifierNationalite() {
  // Changing a nationality obeys the same uniqueness as creating a country, so this test takes two
  // countries, like the one for names.
  GarderModification([&] {
    const uint32_t premier = NouveauPays();
    const uint32_t second = NouveauPays();
    ModifierTexteUnique("PAYS", premier, second, 30, Operation(ServicePays(), &IServicePays::ModifierNationalite),
                        &TypePaysXi::Nationalite);
  });
}

void TTestServicePays::TesterModifierCode() {
  // The code is tested with a single country and a width of 3: the change and its reading back,
  // without a clash between two codes.
  GarderModification([&] {
    ModifierTexte("PAYS", NouveauPays(), 3, Operation(ServicePays(), &IServicePays::ModifierCode), &TypePaysXi::Code);
  });
}

void TTestServicePays::TesterSupprimer() {
  // Two different tables refer to a country: students by NaissancePays and places by Pays. Both
  // references are first set to the new country, so finding the default in them afterwards shows
  // that the deletion reset them. The student and the place themselves must remain.
  GarderSuppression([&] {
    const uint32_t pays = NouveauPays();
    const uint32_t eleve = NouvelEleve();
    const uint32_t lieu = NouveauLieu();
    Exiger(ServiceEleve()->ModifierPays(eleve, pays));
    Exiger(ServiceLieu()->ModifierPays(lieu, pays));
    Exiger(ServicePays()->Supprimer(pays));
    Check(!Existe("PAYS", pays), "Référence LNumeroPays non supprimée");
    Check(Existe("ELEVE", eleve) && uint32_t(Article<TypeEleveXi>("ELEVE", eleve).NaissancePays) == PaysParDefaut,
          "Référence InfoNaissance.Nationalite non affectée au défaut");
    Check(Existe("LIEU", lieu) && uint32_t(Article<TypeLieuXi>("LIEU", lieu).Pays) == PaysParDefaut,
          "Référence NumeroPays non affectée au défaut");
  });
}

// ---- Weightings -------------------------------------------------------------------------------

void TTestServicePonderation::TesterCreer() {
  IPtr<IServicePonderation> service = ServicePonderation();
  // A weighting has no name; its value identifies it. The same literal on both runs therefore
  // makes the second creation a duplicate.
  EtapesCreationEtDoublon("PONDERATION", [&](uint32_t& n) { return service->Creer(74859, n); });
}

void TTestServicePonderation::TesterModifierValeur() {
  GarderModification([&] {
    const uint32_t premiere = NouvellePonderation();
    const uint32_t seconde = NouvellePonderation();
    IPtr<IServicePonderation> service = ServicePonderation();
    // One value serves for both weightings: the first must take it and give it back, and the
    // second must then be refused it. The steps are written out because the value is a number,
    // whereas ModifierTexteUnique works on texts.
    const uint32_t valeur = uint32_t(Nombre(36001, 85000));
    Exiger(service->ModifierValeur(premiere, valeur));
    Check(Existe("PONDERATION", premiere), "Modification impossible");
    Check(uint32_t(Article<TypePonderationXi>("PONDERATION", premiere).Valeur) == valeur, "Modification impossible");
    EtapeRefusee("Problème d'unicité", [&] { Exiger(service->ModifierValeur(seconde, valeur)); });
  });
}

void TTestServicePonderation::TesterSupprimer() {
  // A weighting can be attached to a course by two separate operations, so the test uses one
  // course for each. The sequence is attach, refused deletion, replacement, accepted deletion; the
  // refusal would prove nothing if the weighting were not in use at that point.
  GarderSuppression([&] {
    const uint32_t ponderation = NouvellePonderation();
    const uint32_t cours1 = NouveauCours();
    const uint32_t cours2 = NouveauCours();
    IPtr<IServiceCours> cours = ServiceCours();
    TCardinalDynArray dest;
    Exiger(cours->ModifierPonderationTableau({cours1}, ponderation, Annee, dest, OOT_AnnulerSiErreur));
    Exiger(cours->ModifierPonderationT2Tableau({cours2}, ponderation, Annee, dest, OOT_AnnulerSiErreur));
    EtapeRefusee("Référence LNumeroPonderation supprimée malgré son usage",
                 [&] { Exiger(ServicePonderation()->Supprimer(ponderation)); });
    // Each course gets another new weighting through the same operation and over the same weeks as
    // before. Both replacements must precede the second attempt, because a use left on either side
    // would still refer to the weighting being deleted.
    Exiger(cours->ModifierPonderationTableau({cours1}, NouvellePonderation(), Annee, dest, OOT_AnnulerSiErreur));
    Exiger(cours->ModifierPonderationT2Tableau({cours2}, NouvellePonderation(), Annee, dest, OOT_AnnulerSiErreur));
    Exiger(ServicePonderation()->Supprimer(ponderation));
    Check(!Existe("PONDERATION", ponderation), "Référence LNumeroPonderation non supprimée");
  });
}

// ---- Programmes -------------------------------------------------------------------------------

void TTestServiceProgramme::SetUp() {
  TTestServiceVT::SetUp();
  // The resources are used as owners of programmes: TesterCreer takes the first one for both of
  // its creations.
  for (uint32_t& ressource : ressources_) ressource = NouvelleRessource();
  for (uint32_t& matiere : matieres_) matiere = NouvelleMatiere();
}

void TTestServiceProgramme::TesterCreer() {
  IPtr<IServiceProgramme> service = ServiceProgramme();
  const std::string nom = Mot(40);
  // The owner and the name are unchanged from one run to the next, so the second creation repeats
  // the first.
  EtapesCreationEtDoublon("PRO", [&](uint32_t& n) { return service->Creer(ressources_[0], nom, n); });
}

void TTestServiceProgramme::TesterModifierNom() {
  GarderModification([&] {
    ModifierTexte("PRO", NouveauProgramme(), 40, Operation(ServiceProgramme(), &IServiceProgramme::ModifierNom),
                  &TypeProgrammeXi::Nom);
  });
}

void TTestServiceProgramme::TesterSupprimerTableau() {
  GarderSuppression([&] {
    const uint32_t programme = NouveauProgramme();
    // The array of one stays owned by the TPossede object, and the service works on the pointer
    // lent by get().
    TPossede<TArrayOfNumero> tableau = Tableau({programme});
    Exiger(ServiceProgramme()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    Check(!Existe("PRO", programme), "Suppression impossible");
  });
}

// Shared by the tests of association and removal, so both begin with a verified association. It
// creates a programme, a subject, a class and a teacher, associates them and checks the subject
// stored in the programme. The argument is an output: it is overwritten with the new subject
// before use, whatever the caller put in it.
uint32_t TTestServiceProgramme::ProgrammeAssocie(uint32_t& matiere) {
  const uint32_t programme = NouveauProgramme();
  matiere = NouvelleMatiere();
  TPossede<TArrayOfNumero> classes = Tableau({NouvelleClasse()});
  TPossede<TArrayOfNumero> professeurs = Tableau({NouveauProfesseur()});
  Exiger(ServiceProgramme()->AssocierUnService(programme, classes.get(), professeurs.get(), matiere));
  Check(uint32_t(Article<TypeProgrammeXi>("PRO", programme).Matiere) == matiere, "Association impossible");
  // Asks for exactly the same association again, which must be refused. The two arrays are still
  // owned by this method, so they can be lent a second time.
  EtapeRefusee("Problème d'unicité", [&] {
    Exiger(ServiceProgramme()->AssocierUnService(programme, classes.get(), professeurs.get(), matiere));
  });
  return programme;
}

void TTestServiceProgramme::TesterAssocierUnService() {
  // All the checks are in ProgrammeAssocie; the subject it hands back is not needed here.
  Garder("Problème sur test association", [&] {
    uint32_t matiere = 0;
    ProgrammeAssocie(matiere);
  });
}

void TTestServiceProgramme::TesterEnleverLeServiceAssocie() {
  Garder("Problème sur test enlever", [&] {
    uint32_t matiere = 0;
    const uint32_t programme = ProgrammeAssocie(matiere);
    Exiger(ServiceProgramme()->EnleverLeServiceAssocie(programme));
    // The helper has already checked that the subject was stored, so a zero here shows that it was
    // removed. The programme itself must remain, since its article is read again.
    Check(uint32_t(Article<TypeProgrammeXi>("PRO", programme).Matiere) == 0, "Association impossible");
  });
}

// ---- Programme contents -----------------------------------------------------------------------

void TTestServiceProgrammeContenu::SetUp() {
  TTestServiceVT::SetUp();
  for (uint32_t& programme : programmes_) programme = NouveauProgramme();
}

void TTestServiceProgrammeContenu::TesterCreer() {
  IPtr<IServiceProgrammeContenu> service = ServiceProgrammeContenu();
  const std::string nom = Mot(20);
  // Both runs aim at the same programme, programmes_[0], with the same name.
  EtapesCreationEtDoublon("CTN", [&](uint32_t& n) { return service->Creer(programmes_[0], nom, n); });
}

void TTestServiceProgrammeContenu::TesterModifierNom() {
  GarderModification([&] {
    ModifierTexte("CTN", NouveauProgrammeContenu(), 20,
                  Operation(ServiceProgrammeContenu(), &IServiceProgrammeContenu::ModifierNom),
                  &TypeProgrammeContenuXi::Nom);
  });
}

void TTestServiceProgrammeContenu::TesterModifierDescription() {
  GarderModification([&] {
    // The description has its own width, 80, against 20 for the name of the same record; each
    // bound has to follow its own field.
    ModifierTexte("CTN", NouveauProgrammeContenu(), 80,
                  Operation(ServiceProgrammeContenu(), &IServiceProgrammeContenu::ModifierDescription),
                  &TypeProgrammeContenuXi::Description);
  });
}

void TTestServiceProgrammeContenu::TesterModifierNoOrdre() {
  GarderModification([&] {
    const uint32_t contenu = NouveauProgrammeContenu();
    // Zero is sent as a plain value and must come back as zero, as in the test of the number of
    // sessions below.
    Exiger(ServiceProgrammeContenu()->ModifierNoOrdre(contenu, 0, true));
    Check(Existe("CTN", contenu), "Modification impossible");
    Check(int32_t(Article<TypeProgrammeContenuXi>("CTN", contenu).NoOrdre) == 0, "Modification impossible");
  });
}

void TTestServiceProgrammeContenu::TesterModifierNbSeance() {
  GarderModification([&] {
    const uint32_t contenu = NouveauProgrammeContenu();
    Exiger(ServiceProgrammeContenu()->ModifierNbSeance(contenu, 0));
    Check(Existe("CTN", contenu), "Modification impossible");
    Check(int32_t(Article<TypeProgrammeContenuXi>("CTN", contenu).NbSeance) == 0, "Modification impossible");
  });
}

void TTestServiceProgrammeContenu::TesterSupprimerTableau() {
  GarderSuppression([&] {
    const uint32_t contenu = NouveauProgrammeContenu();
    // One number is enough to go through the deletion by array, and nothing else refers to this
    // new content.
    TPossede<TArrayOfNumero> tableau = Tableau({contenu});
    Exiger(ServiceProgrammeContenu()->SupprimerTableau(tableau.get(), OOT_AnnulerSiErreur));
    Check(!Existe("CTN", contenu), "Suppression impossible");
  });
}

// ---- Course types -----------------------------------------------------------------------------

void TTestServiceTypologieCours::TesterCreer() {
  IPtr<IServiceTypologieCours> service = ServiceTypologieCours();
  const std::string nom = Mot(13);
  // The structure is ST_Aucune both times and the name was drawn beforehand, so nothing
  // distinguishes the second course type from the first.
  EtapesCreationEtDoublon("TYPOLOGIECOURS",
                          [&](uint32_t& n) { return service->Creer(nom, TypeStructureTypologie::ST_Aucune, n); });
}

void TTestServiceTypologieCours::TesterModifierNom() {
  GarderModification([&] {
    // The two course types have different structures, ST_Classe and ST_Td, and the clash of names
    // is still expected. A name is thus unique over all course types and not within one structure.
    const uint32_t premiere = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));
    const uint32_t seconde = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Td));
    ModifierTexteUnique("TYPOLOGIECOURS", premiere, seconde, 13, Operation(ServiceTypologieCours(), &IServiceTypologieCours::ModifierNom),
                        &TypeTypologieCoursXi::Nom);
  });
}

// One field of a course type of structure "class" changed, then compared.
#define VT_CHAMP_TYPOLOGIE_(Test, Appel, Condition)                                                   \
  void TTestServiceTypologieCours::Test() {                                                            \
    GarderModification([&] {                                                                           \
      const uint32_t typologie = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));  \
      Exiger(ServiceTypologieCours()->Appel);                                                          \
      Check(Existe("TYPOLOGIECOURS", typologie), "Modification impossible");                          \
      const auto t = Article<TypeTypologieCoursXi>("TYPOLOGIECOURS", typologie);                      \
      Check(Condition, "Modification impossible");                                                     \
    });                                                                                                \
  }
// The call and the condition are pasted into the generated body, so they can use its local names:
// typologie for the new record and t for the article read back. Renaming either in the macro
// breaks these lines. In the structure test the type starts as ST_Classe and is changed to ST_Td,
// so equality with ST_Td proves that the change was stored.
VT_CHAMP_TYPOLOGIE_(TesterModifierDuree, ModifierDuree(typologie, 0), int32_t(t.Duree) == 0)
VT_CHAMP_TYPOLOGIE_(TesterModifierStructure, ModifierStructure(typologie, TypeStructureTypologie::ST_Td),
                    TypeStructureTypologie(t.Structure) == TypeStructureTypologie::ST_Td)
// The system colour of scroll bars.
VT_CHAMP_TYPOLOGIE_(TesterModifierCouleur, ModifierCouleur(typologie, TColor(0x80000000)),
                    uint32_t(t.Couleur) == 0x80000000u)
#undef VT_CHAMP_TYPOLOGIE_

void TTestServiceTypologieCours::TesterSupprimer() {
  // The use that blocks the deletion is a contribution of a subject to a curriculum, whose type is
  // the course type under test. The test creates that contribution, expects the refusal, gives the
  // contribution another type and then deletes.
  GarderSuppression([&] {
    const uint32_t typologie = NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe));
    const uint32_t matiere = NouvelleMatiere();
    const uint32_t cursus = NouveauCursus();
    // The element names the curriculum and its kind. TPossede owns it for the rest of the lambda,
    // and the service receives the pointer lent by get().
    TPossede<TNumeroEtGenreApport> element(Nouveau<TNumeroEtGenreApport>(cursus, TNumeroEtGenreApport::GA_Cursus));
    element->SetCollecte(false);
    IPtr<IServiceApportMatiere> apports = ServiceApportMatiere();
    uint32_t apport = 0;
    Exiger(apports->AjouterApportALaMatierePourLElementDuGenre(0, matiere, element.get(), true, apport, typologie));
    // The contribution must really exist before the refusal is tested, since it is the reason for
    // that refusal.
    Check(Existe("APPORTMATIERE", apport), "Problème référencement LNumeroApport1");
    EtapeRefusee("Référence LNumeroTypologieCours supprimée malgré son usage",
                 [&] { Exiger(ServiceTypologieCours()->Supprimer(typologie)); });
    // The replacement is a new course type of the same structure, so the contribution remains and
    // just stops referring to the old type. After that the same deletion call must succeed.
    Exiger(apports->ModifierType(apport, NouvelleTypologieCours(uint8_t(TypeStructureTypologie::ST_Classe))));
    Exiger(ServiceTypologieCours()->Supprimer(typologie));
    Check(!Existe("TYPOLOGIECOURS", typologie), "Pb suppression");
  });
}

}  // namespace vt
